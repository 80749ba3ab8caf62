// The tiled-background configurations of object types 0 and 1 and a few single types, built by
// the one tiled-background builder (kind_configs.h), and their creators.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/tiled_background_configs.h"
#include "outsrc/objects/tiled_backgrounds.h"

namespace {

// Type 1 carries values 0 to 3 (home x, home y, drift step, water-clip mode); type 0 none.
TiledBackground* build_tiled(int32_t type_id, double x, double y, uint16_t image_id, float width,
                             float height, float angle, const DriftBgConfig* drift,
                             uint64_t effect_bits = 0, float opacity = 1.0f) {
    TiledBackgroundConfig row{.type_id = type_id,
                              .image_id = image_id,
                              .width = width,
                              .height = height,
                              .angle = angle,
                              .opacity = opacity,
                              .effect_bits = effect_bits};
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    if (drift != nullptr) {
        values[2] = drift->drift_step;
        values[3] = drift->water_clip_mode;
        row.number_count = 4;
        row.numbers = values;
    }
    return static_cast<TiledBackground*>(create_tiled_background_config(row, x, y));
}

}  // namespace

FrameObject* create_parallax_bg(uint32_t k, double x, double y) {
    const ParallaxBgConfig& r = parallax_bg_configs[k - 1];
    return build_tiled(type_ParallaxBgW4E, x, y, parallax_bg_image_id, r.width, r.height, 0.0f,
                       nullptr);
}

FrameObject* create_drift_bg(uint32_t k, double x, double y) {
    const DriftBgConfig& r = drift_bg_configs[k - 1];
    return build_tiled(type_DriftBgW3, x, y, drift_bg_image_id, r.width, r.height, r.angle, &r);
}

FrameObject* create_common_tiles_c(uint32_t k, double x, double y) {
    return build_tiled(type_CommonTilesC, x, y, common_tiles_c_image_id, 642.0f, 362.0f, 0.0f,
                       nullptr, common_tiles_c_effect_bits, common_tiles_c_opacity[k - 1]);
}

FrameObject* create_boss1_tiles(uint32_t k, double x, double y) {
    return build_tiled(type_Boss1Tiles, x, y, boss1_tiles_image_id, boss1_tiles_width[k - 1],
                       232.0f, 0.0f, nullptr);
}

FrameObject* create_Boss1Tiles_1(double x, double y) { return create_boss1_tiles(1, x, y); }
FrameObject* create_Boss1Tiles_2(double x, double y) { return create_boss1_tiles(2, x, y); }
FrameObject* create_sb6_tiles(uint32_t k, double x, double y) {
    return build_tiled(type_Sb6Tiles, x, y, sb6_tiles_image_id, sb6_tiles_width[k - 1], 277.0f,
                       0.0f, nullptr);
}

FrameObject* create_Sb6Tiles_1(double x, double y) { return create_sb6_tiles(1, x, y); }
FrameObject* create_Sb6Tiles_2(double x, double y) { return create_sb6_tiles(2, x, y); }
FrameObject* create_CommonTilesC_1(double x, double y) { return create_common_tiles_c(1, x, y); }
FrameObject* create_CommonTilesC_2(double x, double y) { return create_common_tiles_c(2, x, y); }

#define TILED_BG_DEFINE_PARALLAX(k)                               \
    FrameObject* create_ParallaxBgW4E_##k(double x, double y) { \
        return create_parallax_bg(k, x, y);                       \
    }
#define TILED_BG_DEFINE_DRIFT(k)                              \
    FrameObject* create_DriftBgW3_##k(double x, double y) { \
        return create_drift_bg(k, x, y);                      \
    }
PARALLAX_BG_NUMBERS(TILED_BG_DEFINE_PARALLAX)
DRIFT_BG_NUMBERS(TILED_BG_DEFINE_DRIFT)
#undef TILED_BG_DEFINE_PARALLAX
#undef TILED_BG_DEFINE_DRIFT
