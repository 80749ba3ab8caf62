// Layer ids the core events of the "Global" sheet name (positions in the layer-name table).
#pragma once

#include <cstdint>

namespace core_layer {
constexpr int32_t StageBG = 9;
constexpr int32_t Earth = 10;
constexpr int32_t Stage = 11;
constexpr int32_t InputConfirm = 29;
constexpr int32_t Sky = 41;
constexpr int32_t UI = 43;
constexpr int32_t Pause = 44;
constexpr int32_t PX6 = 46;
constexpr int32_t PX5 = 47;
constexpr int32_t PX4 = 48;
constexpr int32_t PX3 = 49;
constexpr int32_t PX2 = 50;
constexpr int32_t PX1 = 51;
constexpr int32_t Smoke = 52;
constexpr int32_t Water = 53;
constexpr int32_t Overlay = 54;
constexpr int32_t PX7 = 55;
constexpr int32_t Lava = 56;
constexpr int32_t StageBG2 = 58;
constexpr int32_t PX53 = 59;
constexpr int32_t PX52 = 60;
constexpr int32_t OceanBG = 61;
constexpr int32_t PX54 = 65;
constexpr int32_t PX51 = 67;
constexpr int32_t PX60 = 69;
constexpr int32_t PX61 = 71;
constexpr int32_t PX62 = 72;
constexpr int32_t Jelly = 74;
}  // namespace core_layer
