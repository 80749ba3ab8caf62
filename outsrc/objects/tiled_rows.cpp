// The row-built tiled backgrounds, read by the one tiled-background builder (kind_configs.h),
// their rows, and the creators produced from the row numbers.
#include "outsrc/objects/tiled_rows.h"

#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"

FrameObject* construct_tiled_row(void* slot, double x, double y, const TiledRow& row) {
    const TiledRowType& type = *row.type;
    // Up to two waves, in slots 0 and 1.
    BehaviourSlot waves[2];
    uint8_t wave_count = 0;
    for (const WaveSettings* w : {row.wave, row.wave_2})
        if (w != nullptr) waves[wave_count++] = {SlotKind::wave, w};
    const TiledBackgroundConfig config{.type_id = type.type_id,
                                       .image_id = type.image_id,
                                       .width = row.width,
                                       .height = row.height,
                                       .angle = row.angle,
                                       .opacity = row.opacity,
                                       .effect_bits = type.effect_bits,
                                       .number_count = row.number_count,
                                       .numbers = row.numbers,
                                       .effect_param_count = row.effect_param_count,
                                       .effect_params = row.effect_params,
                                       .behaviour_count = wave_count,
                                       .behaviours = waves};
    return construct_tiled_background_config(slot, config, x, y);
}

FrameObject* create_tiled_row(const TiledRow& row, double x, double y) {
    void* slot = tiled_background_pool().take();
    try {
        return construct_tiled_row(slot, x, y, row);
    } catch (...) {
        tiled_background_pool().give_back(slot);
        throw;
    }
}

// Stage21Tiles: drawn through effect 16 (no blend bits, effect chain 1).
const TiledRowType Stage21Tiles_tiled_type = {type_Stage21Tiles, 9877, 16};
const TiledRow Stage21Tiles_configs[Stage21Tiles_config_count] = {
    {&Stage21Tiles_tiled_type, 95, 57},                    // 1: 2-1
    {&Stage21Tiles_tiled_type, 97, 37},                    // 2: 2-1
    {&Stage21Tiles_tiled_type, 144, 89},                   // 3: 2-4
    {&Stage21Tiles_tiled_type, 158, 62},                   // 4: 2-1
    {&Stage21Tiles_tiled_type, 259, 160, 180},             // 5: 2-1, the only turned one
    {&Stage21Tiles_tiled_type, 288, 160},                  // 6: 2-1
    {&Stage21Tiles_tiled_type, 334, 108},                  // 7: 2-1
    {&Stage21Tiles_tiled_type, 408, 192},                  // 8: 2-1
    {&Stage21Tiles_tiled_type, 608, 91, 0, 0.8f},          // 9: 2-4
    {&Stage21Tiles_tiled_type, 704, 91, 0, 0.8f},          // 10: 2-4
    {&Stage21Tiles_tiled_type, 800, 57},                   // 11: 2-4
    {&Stage21Tiles_tiled_type, 832, 91, 0, 0.8f},          // 12: 2-4
    {&Stage21Tiles_tiled_type, 1120, 91, 0, 0.8f},         // 13: 2-4
    {&Stage21Tiles_tiled_type, 1360, 122},                 // 14: 2-1
    {&Stage21Tiles_tiled_type, 1376, 57},                  // 15: 2-4
    {&Stage21Tiles_tiled_type, 1503, 91},                  // 16: 2-1
};

const TiledRowType Stage41TilesB_tiled_type = {type_Stage41TilesB, 4310, 0};
const TiledRow Stage41TilesB_configs[Stage41TilesB_config_count] = {
    {&Stage41TilesB_tiled_type, 88, 389},    // 1: 4-Shop
    {&Stage41TilesB_tiled_type, 216, 389},   // 2: 4-Shop
    {&Stage41TilesB_tiled_type, 507, 509},   // 3: 4-Shop x2
    {&Stage41TilesB_tiled_type, 509, 509},   // 4: 4-1
    {&Stage41TilesB_tiled_type, 510, 509},   // 5: 4-1 x6
    {&Stage41TilesB_tiled_type, 511, 509},   // 6: Sb12 x2
    {&Stage41TilesB_tiled_type, 707, 111},   // 7: Sb12
    {&Stage41TilesB_tiled_type, 889, 509},   // 8: 4-1
    {&Stage41TilesB_tiled_type, 953, 265},   // 9: 4-1 x2
    {&Stage41TilesB_tiled_type, 1000, 509},  // 10: 4-1, 4-Shop
    {&Stage41TilesB_tiled_type, 1020, 265},  // 11: 4-1
    {&Stage41TilesB_tiled_type, 1536, 509},  // 12: Empty W4
};

// CommonTilesD: the 3-Boss sheet scrolls and wraps them.
const TiledRowType CommonTilesD_tiled_type = {type_CommonTilesD, 5264, 0};
const TiledRow CommonTilesD_configs[CommonTilesD_config_count] = {
    {&CommonTilesD_tiled_type, 1024, 342},  // 1: Sb9, Sb10, Sb11
    {&CommonTilesD_tiled_type, 1278, 499},  // 2: 3-Shop, Empty W3, Test Stage
    {&CommonTilesD_tiled_type, 1836, 499},  // 3: 3-1
    {&CommonTilesD_tiled_type, 2032, 499},  // 4: 3-3
    {&CommonTilesD_tiled_type, 2365, 499},  // 5: 3-A
    {&CommonTilesD_tiled_type, 2624, 499},  // 6: 3-4
    {&CommonTilesD_tiled_type, 3564, 499},  // 7: 3-Boss
    {&CommonTilesD_tiled_type, 4241, 499},  // 8: 3-2
};

#define TILED_ROW_CONSTRUCTOR(type, k)                                      \
    FrameObject* construct_##type##_##k(void* slot, double x, double y) {   \
        return construct_tiled_row(slot, x, y, type##_configs[(k) - 1]);     \
    }
#include "outsrc/objects/tiled_row_constructors_209_304.inc"
#undef TILED_ROW_CONSTRUCTOR

#define TILED_ROW_CREATOR(type, k)                                                  \
    static_assert((k) >= 1 && (k) <= type##_config_count, #type " has no row " #k); \
    FrameObject* create_##type##_##k(double x, double y) {                          \
        return create_tiled_row(type##_configs[(k) - 1], x, y);                     \
    }
#include "outsrc/objects/tiled_row_creators.inc"
#undef TILED_ROW_CREATOR

const BuiltCreatorEntry tiled_row_creators[] = {
#define TILED_ROW_CREATOR(type, k) {"create_" #type "_" #k, &create_##type##_##k, type_##type},
#include "outsrc/objects/tiled_row_creators.inc"
#undef TILED_ROW_CREATOR
};
const uint32_t tiled_row_creator_count = std::size(tiled_row_creators);
