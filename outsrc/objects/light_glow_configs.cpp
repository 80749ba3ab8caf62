// LightGlow (object type 199): still glow pictures, mostly additive, that the events jitter around
// their anchor (numbers 0 and 1), flicker around a brightness in percent (number 2) and fade from
// houses (number 3 = 10). Slots: a wave (one of four sets, some off), an unpinned pin and a fade
// that waits for an event. One row: animation, starting frame, width, height, angle, opacity,
// numbers, blend mode, collisions, wave set, wave on or off.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Squares of half-size n about the hotspot, as fractions of the image.
#define SQUARE(name, n) const float name[] = {-(n), -(n), (n), -(n), (n), (n), -(n), (n)};
SQUARE(square_3_32, 3.0f / 32)
SQUARE(square_1_32, 1.0f / 32)
SQUARE(square_1_64, 1.0f / 64)
SQUARE(square_3_64, 3.0f / 64)
SQUARE(square_half, 0.5f)
#undef SQUARE
const float lamp_cone[] = {11.0f / 97, -3.0f / 98,  57.0f / 97,  29.0f / 49,
                           -40.0f / 97, 79.0f / 98, -12.0f / 97, -1.0f / 392};
const float lamp_wedge[] = {-1.0f / 117, -1.0f / 26, 59.0f / 117, 3.0f / 13, -58.0f / 117, 20.0f / 39};
#define GLOW_FRAME(id, poly) {id, 8, 0, 1.0f, nullptr, poly}
const AnimationFrame default_frames[] = {GLOW_FRAME(7770, square_3_32), GLOW_FRAME(7771, square_3_32)};
const AnimationFrame med_frames[] = {GLOW_FRAME(7772, square_1_32), GLOW_FRAME(7773, square_1_32),
                                     GLOW_FRAME(7774, square_1_32)};
const AnimationFrame lrg_frames[] = {
    GLOW_FRAME(7775, square_1_64), GLOW_FRAME(7776, square_1_64), GLOW_FRAME(7777, square_1_64),
    GLOW_FRAME(7778, square_1_64), GLOW_FRAME(7779, square_1_64), GLOW_FRAME(7780, square_1_64),
    GLOW_FRAME(7781, square_half), GLOW_FRAME(7782, square_half), GLOW_FRAME(7783, square_1_64),
    GLOW_FRAME(7784, square_1_64)};
const AnimationFrame blue_frames[] = {GLOW_FRAME(7785, square_half)};
const AnimationFrame fire_frames[] = {GLOW_FRAME(7786, square_3_64)};
const AnimationFrame lamp_frames[] = {GLOW_FRAME(7787, lamp_cone),
                                      {7788, 6, 0, 1.0f, nullptr, lamp_wedge},
                                      GLOW_FRAME(7789, square_half)};
#undef GLOW_FRAME
// All still: the starting frame picks the picture.
const AnimationEntry glow_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, default_frames}, {"Med", 0, 0.0f, 1, 0, 3, med_frames},
    {"Lrg", 0, 0.0f, 1, 0, 10, lrg_frames},        {"Blue", 0, 0.0f, 1, 0, 1, blue_frames},
    {"Fire", 0, 0.0f, 1, 0, 1, fire_frames},       {"Lamp", 0, 0.0f, 1, 0, 3, lamp_frames},
};

// W1 and W2 rock a lamp by half a degree ten times a second, W2 a third of a cycle on; W3 and W4
// only offer their value to the events.
#define WAVES(on, enable)                                                                          \
    const WaveSettings w1_##on = {.enabled = enable, .movement = 5, .period = 0.1, .magnitude = 0.5}; \
    const WaveSettings w2_##on = {.enabled = enable, .movement = 5, .period = 0.1,                 \
                                  .period_offset = 0.03, .magnitude = 0.5};                        \
    const WaveSettings w3_##on = {.enabled = enable, .movement = 7, .period = 4,                   \
                                  .period_random = 2, .period_offset_random = 4, .magnitude = 6,   \
                                  .magnitude_random = 6};                                          \
    const WaveSettings w4_##on = {.enabled = enable, .movement = 7, .period = 4,                   \
                                  .period_random = 2, .period_offset_random = 4, .magnitude = 10,  \
                                  .magnitude_random = 10};
WAVES(on, 1)
WAVES(off, 0)
#undef WAVES
// Waits for an event to start it: 0.2 s in, 0.5 s held, 0.5 s out, then gone.
const FadeSettings glow_fade = {.fade_in = 0.2f, .wait = 0.5f, .fade_out = 0.5f, .destroy_at_end = true};
#define SLOTS(set, on)                                                                 \
    const BehaviourSlot set##_##on##_slots[] = {{SlotKind::wave, &set##_##on}, {SlotKind::pin}, \
                                                {SlotKind::fade, &glow_fade}};
SLOTS(w1, on)
SLOTS(w2, on)
SLOTS(w3, on)
SLOTS(w4, on)
SLOTS(w4, off)
#undef SLOTS

const double glow_10_0[] = {0, 0, 10, 0};
const double glow_15_0[] = {0, 0, 15, 0};
const double glow_20_0[] = {0, 0, 20, 0};
const double glow_30_0[] = {0, 0, 30, 0};
const double glow_40_0[] = {0, 0, 40, 0};
const double glow_40_10[] = {0, 0, 40, 10};
const double glow_50_0[] = {0, 0, 50, 0};
const double glow_60_0[] = {0, 0, 60, 0};
const double glow_6_0[] = {0, 0, 6, 0};

}  // namespace

const SpriteTypeInfo LightGlow_type_info = {type_LightGlow, 6, glow_animations};

#define GLOW(anim, start, w, h, a, alpha, nums, blend, collide, set, on)                        \
    {.type = &LightGlow_type_info, .animation = &anim, .frame = start, .width = w, .height = h, \
     .opacity = alpha, .angle = a, .collisions = collide, .effect_bits = blend,                 \
     .number_count = 4, .numbers = glow_##nums, .behaviour_count = 3,                           \
     .behaviours = set##_##on##_slots}
const SpriteConfig LightGlow_configs[LightGlow_config_count] = {
    GLOW(text_Lamp, 0, -97, 98, 0, 0.06f, 6_0, 1, true, w1, on),  // 1
    GLOW(text_Lamp, 0, -97, 98, 0, 0.06f, 6_0, 1, true, w2, on),  // 2
    GLOW(text_Lamp, 0, -97, 98, 180, 0.06f, 6_0, 1, true, w1, on),  // 3
    GLOW(text_Lamp, 0, -97, 98, 180, 0.06f, 6_0, 1, true, w2, on),  // 4
    GLOW(text_Med, 0, 64, 64, 0, 0.15f, 60_0, 1, false, w3, on),  // 5
    GLOW(text_Default, 0, 64, 64, 0, 0.2f, 20_0, 1, false, w4, on),  // 6
    GLOW(text_Med, 0, 64, 64, 0, 0.4f, 40_0, 1, false, w3, on),  // 7
    GLOW(text_Med, 0, 90, 90, 0, 0.3f, 30_0, 1, true, w4, off),  // 8
    GLOW(text_Lamp, 0, 97, 98, 0, 0.06f, 6_0, 1, true, w1, on),  // 9
    GLOW(text_Lamp, 0, 97, 98, 0, 0.06f, 6_0, 1, true, w2, on),  // 10
    GLOW(text_Lamp, 0, 97, 98, 180, 0.06f, 6_0, 1, true, w1, on),  // 11
    GLOW(text_Lamp, 0, 97, 98, 180, 0.06f, 6_0, 1, true, w2, on),  // 12
    GLOW(text_Lrg, 6, 128, 128, 0, 0.2f, 20_0, 1, true, w4, off),  // 13
    GLOW(text_Blue, 0, 128, 128, 0, 0.5f, 50_0, 1, true, w3, on),  // 14
    GLOW(text_Lamp, 2, 128, 207, -175, 0.4f, 40_0, 1, true, w4, on),  // 15
    GLOW(text_Lamp, 2, 128, 207, -10, 0.3f, 30_0, 1, true, w4, on),  // 16
    GLOW(text_Lrg, 3, 128, 207, -5, 0.4f, 40_0, 1, true, w4, on),  // 17
    GLOW(text_Lamp, 3, 128, 207, -5, 0.5f, 50_0, 1, true, w4, on),  // 18
    GLOW(text_Lamp, 2, 128, 207, -5, 0.5f, 60_0, 1, true, w4, on),  // 19
    GLOW(text_Lamp, 2, 128, 207, 5, 0.3f, 30_0, 1, true, w4, on),  // 20
    GLOW(text_Lamp, 2, 128, 207, 10, 0.3f, 30_0, 1, true, w4, on),  // 21
    GLOW(text_Lrg, 3, 128, 207, 10, 0.3f, 30_0, 1, true, w4, on),  // 22
    GLOW(text_Lrg, 3, 128, 207, 10, 0.4f, 40_0, 1, true, w4, on),  // 23
    GLOW(text_Lamp, 2, 128, 207, 170, 0.4f, 40_0, 1, true, w4, on),  // 24
    GLOW(text_LRG, 0, 170, 170, 0, 0.3f, 30_0, 1, true, w4, on),  // 25
    GLOW(text_LRG, 0, 170, 170, 0, 0.4f, 40_0, 1, true, w4, on),  // 26
    GLOW(text_LRG, 1, 170, 170, 0, 0.4f, 40_0, 1, true, w4, on),  // 27
    GLOW(text_LRG, 1, 170, 170, 0, 0.5f, 60_0, 1, true, w4, on),  // 28
    GLOW(text_Lrg, 3, 180, 180, 0, 0.1f, 10_0, 1, true, w4, off),  // 29
    GLOW(text_Lrg, 5, 180, 180, 0, 0.1f, 10_0, 1, true, w4, off),  // 30
    GLOW(text_Lrg, 8, 180, 180, 0, 0.2f, 10_0, 1, false, w4, off),  // 31
    GLOW(text_Lrg, 1, 180, 180, 0, 0.2f, 20_0, 1, true, w4, off),  // 32
    GLOW(text_Lrg, 9, 180, 180, 0, 0.2f, 20_0, 1, true, w4, off),  // 33
    GLOW(text_Lrg, 1, 180, 180, 0, 0.3f, 30_0, 1, true, w4, off),  // 34
    GLOW(text_Lrg, 9, 180, 180, 0, 0.3f, 30_0, 1, true, w4, off),  // 35
    GLOW(text_Lrg, 0, 180, 180, 0, 0.4f, 40_0, 1, true, w4, off),  // 36
    GLOW(text_Lrg, 1, 180, 180, 0, 0.4f, 40_0, 1, true, w4, off),  // 37
    GLOW(text_Lrg, 3, 180, 180, 0, 0.4f, 40_0, 1, true, w4, off),  // 38
    GLOW(text_Lrg, 5, 180, 180, 0, 0.4f, 40_0, 1, true, w4, off),  // 39
    GLOW(text_Lrg, 9, 180, 180, 0, 0.4f, 40_0, 1, true, w4, off),  // 40
    GLOW(text_Lrg, 0, 180, 180, 0, 0.4f, 40_10, 1, true, w4, off),  // 41
    GLOW(text_Lrg, 1, 180, 180, 0, 0.5f, 50_0, 1, true, w4, off),  // 42
    GLOW(text_Lrg, 2, 180, 210, 7, 0.3f, 30_0, 1, true, w4, off),  // 43
    GLOW(text_Lrg, 6, 180, 451, 0, 0.2f, 20_0, 1, true, w4, off),  // 44
    GLOW(text_Lrg, 7, 248, 248, 0, 0.15f, 15_0, 1, false, w4, on),  // 45
    GLOW(text_Lrg, 7, 248, 248, 0, 0.3f, 30_0, 1, false, w4, on),  // 46
    GLOW(text_Lrg, 3, 256, 256, 0, 0.18f, 60_0, 9, false, w4, on),  // 47
    GLOW(text_Lrg, 2, 256, 256, 0, 0.2f, 20_0, 1, false, w4, on),  // 48
    GLOW(text_Lrg, 0, 256, 256, 0, 0.3f, 30_0, 1, false, w4, on),  // 49
    GLOW(text_Lrg, 1, 256, 256, 0, 0.3f, 30_0, 1, false, w4, on),  // 50
    GLOW(text_Lrg, 6, 256, 256, 0, 0.3f, 30_0, 1, false, w4, on),  // 51
    GLOW(text_Lrg, 8, 256, 256, 0, 0.3f, 30_0, 1, false, w4, on),  // 52
    GLOW(text_Lrg, 9, 256, 256, 0, 0.3f, 30_0, 1, false, w4, on),  // 53
    GLOW(text_Lrg, 2, 256, 256, 0, 0.3f, 60_0, 1, false, w4, on),  // 54
    GLOW(text_Lrg, 6, 256, 256, 0, 0.4f, 30_0, 1, false, w4, on),  // 55
    GLOW(text_Lrg, 1, 256, 256, 0, 0.5f, 20_0, 1, false, w4, on),  // 56
    GLOW(text_Lrg, 6, 256, 256, 0, 0.5f, 30_0, 1, false, w4, on),  // 57
    GLOW(text_Lrg, 5, 256, 256, 0, 0.5f, 40_0, 1, false, w4, on),  // 58
    GLOW(text_Lrg, 0, 256, 256, 0, 0.5f, 50_0, 1, false, w4, on),  // 59
    GLOW(text_Lrg, 0, 256, 256, 0, 0.5f, 60_0, 1, false, w4, on),  // 60
    GLOW(text_Lrg, 0, 256, 256, 0, 0.5f, 60_0, 1, true, w4, on),  // 61
    GLOW(text_Lrg, 1, 256, 256, 0, 0.5f, 60_0, 1, false, w4, on),  // 62
    GLOW(text_Lrg, 5, 256, 256, 0, 0.5f, 60_0, 1, false, w4, on),  // 63
    GLOW(text_Lrg, 3, 256, 256, 0, 0.5f, 60_0, 8, false, w4, on),  // 64
    GLOW(text_Lrg, 2, 256, 256, 0, 1, 60_0, 1, false, w4, on),  // 65
};
#undef GLOW
