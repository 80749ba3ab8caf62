// Layer ids of the level layouts that the Global sheet's events name (positions in the
// layer-name table; a layout without the layer answers "not shown").
#pragma once

#include <cstdint>

namespace global_layer {
constexpr int32_t OptionsBase = 26;   // the options window of the pause menu
constexpr int32_t Options = 27;
constexpr int32_t Controls = 28;
constexpr int32_t InputConfirm = 29;  // a confirmation prompt over the menus
constexpr int32_t Pause = 44;
}  // namespace global_layer

namespace global_layer {
constexpr int32_t Earth = 10;
constexpr int32_t UI = 43;
constexpr int32_t Overlay = 54;
}  // namespace global_layer
