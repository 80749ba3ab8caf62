// Tiled backdrops of worlds 2, 3 and 4 and the rain sheets, as rows of tiled_rows.h: the 3-A
// backdrop, two 4-Boss strips, the streaming rain, the tinted and the rippling world-4 strips
// and the drifting, bobbing bands of world 2.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/tiled_rows.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// Rain: values 0 and 1 the start position, value 2 = 1 fades in.
const double rain_values[2][3] = {{0, 0, 0}, {0, 0, 1}};
// ParallaxBgW4C's configuration 2 blends by destination alpha (mode 9) on chain 10.
const TiledRowType w4c_blended_type = {type_ParallaxBgW4C, 5632, 169};
// Warp: freqX 50, freqY 25, ampX 0.2, ampY 0, speedX 6, speedY 1.
const SpriteEffectParam w4b_warp[] = {{(0 << 16) | 0, 50}, {(1 << 16) | 0, 25}, {(2 << 16) | 0, 0.2},
                                      {(3 << 16) | 0, 0},  {(4 << 16) | 0, 6},  {(5 << 16) | 0, 1}};
// The drift of configuration k, row k - 1: a reverse sawtooth 280 pixels either side.
const WaveSettings band_drifts[] = {
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 120, .magnitude = 280},  // 1
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 60, .magnitude = 280},  // 2
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 87, .magnitude = 280},  // 3
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 120, .magnitude = 280},  // 4
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 60, .magnitude = 280},  // 5
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 100, .period_offset = 0, .magnitude = 280},  // 6
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 180, .period_offset = 60, .magnitude = 280},  // 7
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 200, .period_offset = 60, .magnitude = 280},  // 8
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 200, .period_offset = 80, .magnitude = 280},  // 9
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 120, .magnitude = 280},  // 10
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 160, .period_offset = 60, .magnitude = 280},  // 11
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 100, .period_offset = 0, .magnitude = 280},  // 12
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 180, .period_offset = 60, .magnitude = 280},  // 13
};
// The bob: 3 pixels up and down, its start spread over 10 s.
const WaveSettings band_bobs[] = {
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 1
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 2
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 3
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 4
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 5
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 6
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 7
    {.movement = WaveBehaviour::vertical, .period = 12, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 8
    {.movement = WaveBehaviour::vertical, .period = 12, .period_offset = 4, .period_offset_random = 10, .magnitude = 3},  // 9
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 10
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 11
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 12
    {.movement = WaveBehaviour::vertical, .period = 10, .period_offset = 0, .period_offset_random = 10, .magnitude = 3},  // 13
};

}  // namespace

const TiledRowType ParallaxBgW3A_tiled_type = {type_ParallaxBgW3A, 5528, 0};
const TiledRowType Boss4TilesD_tiled_type = {type_Boss4TilesD, 5645, 0};
const TiledRowType RainSheet_tiled_type = {type_RainSheet, 4887, 0};
const TiledRowType ParallaxBgW4C_tiled_type = {type_ParallaxBgW4C, 5632, 160};  // chain 10, no parameter
const TiledRowType ParallaxBgW4D_tiled_type = {type_ParallaxBgW4D, 5636, 0};
const TiledRowType ParallaxBgW4B_tiled_type = {type_ParallaxBgW4B, 5374, 0x80};  // chain 8, "warp"
const TiledRowType ParallaxBgW2C_tiled_type = {type_ParallaxBgW2C, 5283, 0};

#define RAIN(w, h, fade, value_2)                                                                 \
    {                                                                                             \
        .type = &RainSheet_tiled_type, .width = w, .height = h, .opacity = fade, .number_count = 3, \
        .numbers = rain_values[value_2]                                                           \
    }
#define BAND(k, w, fade)                                                                           \
    {                                                                                              \
        .type = &ParallaxBgW2C_tiled_type, .width = w, .height = 280, .opacity = fade,             \
        .wave = &band_drifts[(k) - 1], .wave_2 = &band_bobs[(k) - 1]                               \
    }
const TiledRow ParallaxBgW3A_configs[ParallaxBgW3A_config_count] = {
    {&ParallaxBgW3A_tiled_type, 3694, 1073},  // 1: "3-A"
};
const TiledRow Boss4TilesD_configs[Boss4TilesD_config_count] = {
    {&Boss4TilesD_tiled_type, 1024, 256},  // 1: "4-Boss"
    {&Boss4TilesD_tiled_type, 1182, 256},  // 2: "4-Boss"
};
// Values 0 and 1 are filled in by the start-of-layout events; value 2 = 1 fades the sheet in.
const TiledRow RainSheet_configs[RainSheet_config_count] = {
    RAIN(1300, 1300, 0.25f, 0),  // 1: "Sb12", "Sb13", "Sb14", "Sb15"
    RAIN(1300, 1300, 0.5f, 0),  // 2: "Sb12", "Sb13", "Sb14", "Sb15"
    RAIN(2113, 6945, 1.0f, 0),  // 3: "1-3"
    RAIN(2276, 2207, 0.5f, 0),  // 4: "4-3"
    RAIN(2561, 2235, 0.5f, 0),  // 5: "4-3"
    RAIN(7432, 2519, 1.0f, 1),  // 6: "1-4Old"
    RAIN(8349, 3300, 0.5f, 0),  // 7: "4-4"
    RAIN(8652, 3300, 0.5f, 0),  // 8: "4-4"
    RAIN(8945, 3300, 0.5f, 0),  // 9: "4-4"
    RAIN(13277, 1100, 0.5f, 0),  // 10: "4-1"
    RAIN(13277, 1674, 0.5f, 0),  // 11: "4-1"
    RAIN(13277, 1799, 0.5f, 0),  // 12: "4-1"
    RAIN(13277, 3300, 0.5f, 0),  // 13: "Empty W4", "4-A", "4-Boss"
};
const TiledRow ParallaxBgW4C_configs[ParallaxBgW4C_config_count] = {
    {&ParallaxBgW4C_tiled_type, 826, 371, 0, 0.7f},  // 1: "4-4", "Sb16"
    {&w4c_blended_type, 870, 371, 0, 0.4f},  // 2: "4-4", "Sb16"
    {&ParallaxBgW4C_tiled_type, 906, 371, 0, 0.6f},  // 3: "4-4", "Sb16"
};
const TiledRow ParallaxBgW4B_configs[ParallaxBgW4B_config_count] = {
    {&ParallaxBgW4B_tiled_type, 1216, 256, 0, 1.0f, 6, w4b_warp},  // 1: Sb13, Sb14
    {&ParallaxBgW4B_tiled_type, 1922, 256, 0, 1.0f, 6, w4b_warp},  // 2: 4-Shop (layer "PX6")
    {&ParallaxBgW4B_tiled_type, 4465, 256, 0, 1.0f, 6, w4b_warp},  // 3: 4-1, 4-3, 4-A (layer "PX6"), Empty W4, Sb12
    {&ParallaxBgW4B_tiled_type, 4748, 256, 0, 1.0f, 6, w4b_warp},  // 4: 4-2 (layer "PX6")
};
// Width, opacity; the waves by k.
const TiledRow ParallaxBgW2C_configs[ParallaxBgW2C_config_count] = {
    BAND(1, 1923, 0.3f),  // Sb5, Sb8
    BAND(2, 1923, 0.9f),  // Sb5, Sb8
    BAND(3, 1923, 0.9f),  // Sb5, Sb8
    BAND(4, 2700, 0.3f),  // 2-Boss (layer "PX5")
    BAND(5, 2700, 0.9f),  // 2-Boss (layer "PX5")
    BAND(6, 2700, 1.0f),  // 2-Boss (layer "PX5")
    BAND(7, 2700, 1.0f),  // 2-Boss (layer "PX5")
    BAND(8, 2751, 0.7f),  // 2-4 (layer "PX7")
    BAND(9, 2751, 1.0f),  // 2-4 (layer "PX7")
    BAND(10, 6730, 0.3f),  // 2-1, 2-3, 2-4, 2-4Planes (layer "PX5"), Empty W2
    BAND(11, 6730, 0.9f),  // 2-1, 2-3, 2-4, 2-4Planes (layer "PX5"), Empty W2
    BAND(12, 6730, 1.0f),  // 2-1, 2-3, 2-4, 2-4Planes (layer "PX5"), Empty W2
    BAND(13, 6730, 1.0f),  // 2-1, 2-3, 2-4, 2-4Planes (layer "PX5"), Empty W2
};
const TiledRow ParallaxBgW4D_configs[ParallaxBgW4D_config_count] = {
    {&ParallaxBgW4D_tiled_type, 1140, 1015},  // 1: 4-4
};
#undef RAIN
#undef BAND
