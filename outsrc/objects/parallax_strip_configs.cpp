// Tiled-background strips of the world 1, 2 and 4 levels and the main menu's scrolling backdrop,
// as rows of tiled_rows.h. The world-4 strips ripple through a warp and sway sideways.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/tiled_rows.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// Warp: strength 200, 100, then the ripple's four settings.
const SpriteEffectParam ripple_params[][6] = {
    {{(0 << 16) | 0, 200}, {(1 << 16) | 0, 100}, {(2 << 16) | 0, 3}, {(3 << 16) | 0, 0.5}, {(4 << 16) | 0, 4}, {(5 << 16) | 0, 2}},  // 0
    {{(0 << 16) | 0, 200}, {(1 << 16) | 0, 100}, {(2 << 16) | 0, 1.5}, {(3 << 16) | 0, 0.1}, {(4 << 16) | 0, 2}, {(5 << 16) | 0, 1}},  // 1
};
// Sideways by 20 pixels over 8 s; some strips start 3.5 s into the cycle.
const WaveSettings ripple = {.movement = WaveBehaviour::horizontal, .period = 8, .magnitude = 20};
const WaveSettings ripple_late = {
    .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 3.5, .magnitude = 20};

}  // namespace

const TiledRowType ParallaxBgW4A_tiled_type = {type_ParallaxBgW4A, 5523, 128};  // effect chain 8
const TiledRowType ParallaxBgW2B_tiled_type = {type_ParallaxBgW2B, 5291, 0};
const TiledRowType MenuBackdrop_tiled_type = {type_MenuBackdrop, 3317, 0};
const TiledRowType ParallaxBgW1B_tiled_type = {type_ParallaxBgW1B, 5263, 0};
const TiledRowType ParallaxBgW1A_tiled_type = {type_ParallaxBgW1A, 4309, 0};
const TiledRowType ParallaxBgW2A_tiled_type = {type_ParallaxBgW2A, 4968, 0};

#define W4A(w, h, fade, wave_settings, params)                                              \
    {                                                                                       \
        &ParallaxBgW4A_tiled_type, w, h, 0, fade, 6, ripple_params[params], &wave_settings \
    }
// Width, height, opacity, wave, ripple settings.
const TiledRow ParallaxBgW4A_configs[ParallaxBgW4A_config_count] = {
    W4A(866, 214, 0.4f, ripple_late, 0),  // 1: "4-2"
    W4A(866, 214, 0.5f, ripple, 1),  // 2: "4-2"
    W4A(866, 214, 0.6f, ripple, 0),  // 3: "4-2"
    W4A(866, 214, 0.8f, ripple, 0),  // 4: "Sb13"
    W4A(1066, 214, 0.5f, ripple, 1),  // 5: "4-2"
    W4A(1185, 214, 0.4f, ripple_late, 0),  // 6: "4-2"
    W4A(1185, 214, 0.6f, ripple, 0),  // 7: "4-2"
    W4A(4390, 214, 0.4f, ripple_late, 0),  // 8: "4-2"
    W4A(4390, 214, 0.6f, ripple, 0),  // 9: "4-2"
};
#undef W4A

// Width, height, angle (180 turns the strip up and left of its position).
const TiledRow ParallaxBgW2B_configs[ParallaxBgW2B_config_count] = {
    {&ParallaxBgW2B_tiled_type, 512, 326},  // 1: "2-2", "Sb6"
    {&ParallaxBgW2B_tiled_type, 3288, -24},  // 2: "4-3"
};

const TiledRow MenuBackdrop_configs[MenuBackdrop_config_count] = {
    {&MenuBackdrop_tiled_type, 1080, 40},  // 1: "Main Menu"
    {&MenuBackdrop_tiled_type, 1080, 360},  // 2: "Main Menu"
};

const TiledRow ParallaxBgW1B_configs[ParallaxBgW1B_config_count] = {
    {&ParallaxBgW1B_tiled_type, 78, 182},  // 1: "2-A"
    {&ParallaxBgW1B_tiled_type, 81, 182},  // 2: "2-A"
    {&ParallaxBgW1B_tiled_type, 91, 182},  // 3: "2-A"
    {&ParallaxBgW1B_tiled_type, 194, 182},  // 4: "Main Menu"
    {&ParallaxBgW1B_tiled_type, 201, 182},  // 5: "2-A"
    {&ParallaxBgW1B_tiled_type, 203, 182},  // 6: "2-A"
    {&ParallaxBgW1B_tiled_type, 216, 182},  // 7: "2-A"
    {&ParallaxBgW1B_tiled_type, 219, 182},  // 8: "Sb7"
    {&ParallaxBgW1B_tiled_type, 228, 247},  // 9: "1-2"
    {&ParallaxBgW1B_tiled_type, 327, 182},  // 10: "2-A"
    {&ParallaxBgW1B_tiled_type, 330, 182},  // 11: "Sb7"
    {&ParallaxBgW1B_tiled_type, 346, 182},  // 12: "2-A"
    {&ParallaxBgW1B_tiled_type, 590, 182},  // 13: "Main Menu"
    {&ParallaxBgW1B_tiled_type, 644, 182},  // 14: "Sb1"
    {&ParallaxBgW1B_tiled_type, 644.999f, 247},  // 15: "1-2"
    {&ParallaxBgW1B_tiled_type, 849, 247},  // 16: "1-2"
    {&ParallaxBgW1B_tiled_type, 886, 247},  // 17: "1-Shop"
    {&ParallaxBgW1B_tiled_type, 888, 196},  // 18: "1-1"
    {&ParallaxBgW1B_tiled_type, 1382, 247},  // 19: "1-2"
};

const TiledRow ParallaxBgW1A_configs[ParallaxBgW1A_config_count] = {
    {&ParallaxBgW1A_tiled_type, 231, 508},  // 1: "1-1"
    {&ParallaxBgW1A_tiled_type, 234, 508},  // 2: "1-1"
    {&ParallaxBgW1A_tiled_type, 382, 391, 180},  // 3: "1-1"
    {&ParallaxBgW1A_tiled_type, 511, 472},  // 4: "Sb3"
    {&ParallaxBgW1A_tiled_type, 530, 391},  // 5: "1-1"
    {&ParallaxBgW1A_tiled_type, 534, 508},  // 6: "1-1"
    {&ParallaxBgW1A_tiled_type, 589, 391},  // 7: "1-1"
    {&ParallaxBgW1A_tiled_type, 589, 455},  // 8: "1-1"
    {&ParallaxBgW1A_tiled_type, 595, 508},  // 9: "1-1"
    {&ParallaxBgW1A_tiled_type, 702, 508},  // 10: "1-1"
    {&ParallaxBgW1A_tiled_type, 804, 472},  // 11: "1-1"
    {&ParallaxBgW1A_tiled_type, 1052, 472, 180},  // 12: "Sb3"
    {&ParallaxBgW1A_tiled_type, 1092, 508},  // 13: "1-1"
    {&ParallaxBgW1A_tiled_type, 1092, 508, 180},  // 14: "1-1"
    {&ParallaxBgW1A_tiled_type, 1814, 409},  // 15: "1-1"
};

const TiledRow ParallaxBgW2A_configs[ParallaxBgW2A_config_count] = {
    {&ParallaxBgW2A_tiled_type, 1462, 508},  // 1: "2-2"
    {&ParallaxBgW2A_tiled_type, 1514, 495},  // 2: "Sb5", "Sb8"
    {&ParallaxBgW2A_tiled_type, 2497, 495},  // 3: "2-Boss"
    {&ParallaxBgW2A_tiled_type, 5988, 214, 180},  // 4: "2-4"
    {&ParallaxBgW2A_tiled_type, 5988, 495},  // 5: "Empty W2", "2-1", "2-3", "2-4", "2-4Planes"
};

