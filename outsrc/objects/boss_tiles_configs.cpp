// Tiled backgrounds of object types 422 and 424. Boss4TilesB: three rippling additive bands of the
// final-boss arena (chain 8: frequencies, amplitudes and speeds on both axes), hidden until the
// 4-Boss sheet shows them; number 0 tells them apart. Boss3TilesB: the long floor band of 3-Boss.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"

namespace {

// Chain 8 at position 0: "freqX", "freqY", "ampX", "ampY", "speedX", "speedY".
const SpriteEffectParam ripple[] = {{0x00000, 25}, {0x10000, 25}, {0x20000, 2},
                                    {0x30000, 2},  {0x40000, 3},  {0x50000, 3}};
const double band_220[] = {220, 0};
const double band_120[] = {120, 0};
const double band_300[] = {300, 0};
// Effect bits 129: additive blending, shader chain 8.
#define BAND(n, w, h, a)                                                                         \
    {.type_id = type_Boss4TilesB, .image_id = 7227, .width = w, .height = h, .angle = a,          \
     .visible = false, .effect_bits = 129, .number_count = 2, .numbers = band_##n,                \
     .effect_param_count = 6, .effect_params = ripple}
const TiledBackgroundConfig Boss4TilesB_rows[] = {
    BAND(220, 960, 1529, 180),  // 1
    BAND(120, 1083, 1582, 0),   // 2
    BAND(300, 1145, 1599, 0),   // 3
};
#undef BAND
const TiledBackgroundConfig Boss3TilesB_row = {.type_id = type_Boss3TilesB, .image_id = 9997, .width = 7424,
                                               .height = 96};

}  // namespace

FrameObject* create_Boss4TilesB_1(double x, double y) {
    return create_tiled_background_config(Boss4TilesB_rows[0], x, y);
}
FrameObject* create_Boss4TilesB_2(double x, double y) {
    return create_tiled_background_config(Boss4TilesB_rows[1], x, y);
}
FrameObject* create_Boss4TilesB_3(double x, double y) {
    return create_tiled_background_config(Boss4TilesB_rows[2], x, y);
}
FrameObject* create_Boss3TilesB_1(double x, double y) { return create_tiled_background_config(Boss3TilesB_row, x, y); }
