// Tiled-background types whose configurations are rows read by one builder: Stage21Tiles (534),
// Stage41TilesB (535) and CommonTilesD (539). Each repeats one image over a rectangle whose
// top-left corner is the position.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"

struct SpriteEffectParam;
struct WaveSettings;

// Shared by every configuration of one type.
struct TiledRowType {
    int32_t type_id;
    uint16_t image_id;
    uint64_t effect_bits;  // blend mode in bits 0-3, effect chain id in bits 4-8
};

// One configuration; a row lists only what differs from these defaults.
struct TiledRow {
    const TiledRowType* type;
    float width;   // pixels
    float height;  // pixels
    float angle = 0.0f;    // degrees; non-zero turns on the rotated-box collision
    float opacity = 1.0f;  // 0 to 1
    uint8_t effect_param_count = 0;  // set in row order after the effect chain id
    const SpriteEffectParam* effect_params = nullptr;
    const WaveSettings* wave = nullptr;  // a wave in slot 0, drawn as a sprite row's wave
    const WaveSettings* wave_2 = nullptr;  // a second wave, in slot 1, drawn after the first
    uint8_t number_count = 0;  // numbers 0 .. count - 1; the others stay 0
    const double* numbers = nullptr;
};

// Builds the row in raw tiled-background storage; if a step after the constructor fails, the
// half-built instance is torn down before the failure propagates.
FrameObject* construct_tiled_row(void* slot, double x, double y, const TiledRow& row);
// Takes a tiled-background slot and builds the row in it, visible; on failure the slot goes back
// to the pool.
FrameObject* create_tiled_row(const TiledRow& row, double x, double y);

// Row k - 1 of `<Type>_configs` is configuration k.
#define TILED_ROW_TYPE(type, count)                   \
    constexpr uint32_t type##_config_count = count;  \
    extern const TiledRowType type##_tiled_type;     \
    extern const TiledRow type##_configs[type##_config_count];
#include "outsrc/objects/tiled_row_types.inc"
#undef TILED_ROW_TYPE

// construct_<Type>_<k> (slot, x, y) where a configuration has a separate construction entry.
#define TILED_ROW_CONSTRUCTOR(type, k) FrameObject* construct_##type##_##k(void* slot, double x, double y);
#include "outsrc/objects/tiled_row_constructors_209_304.inc"
#undef TILED_ROW_CONSTRUCTOR

// create_<Type>_<k> for every row: declared in built_creators.h. Every one, by name, for checks.
extern const BuiltCreatorEntry tiled_row_creators[];
extern const uint32_t tiled_row_creator_count;
