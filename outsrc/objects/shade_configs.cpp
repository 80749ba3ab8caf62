// Shade (object type 363): a plank in three shades and four shapes that rests at its angle until
// the drill strikes it, then turns to its target angle. Numbers: 0 any touch sets it turning (else
// only a touch while the drill is not idle), 1 the swing state (0 at rest), 2 the target angle in
// degrees. Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// One outline per frame, whatever the shade.
const float shade_poly_0[] = {-0.21333337f, -0.285714f, 0.7733333f,   -0.107143015f,
                              0.7733333f,   0.178572f,  -0.07333368f, 0.428571f};
const float shade_poly_1[] = {0.82666665f,  0.25f,         -0.13333362f, 0.178572f,
                              -0.16000023f, -0.107143015f, 0.82666665f,  -0.285714f};
const float shade_poly_2[] = {-0.013333367f, -0.17857113f, 0.97333336f, -1.4901161e-07f,
                              0.97333336f,   0.28571486f,  0.12666632f, 0.53571385f};
const float shade_poly_3[] = {-0.013333367f, -0.3571426f,  0.97333336f, -0.3571426f,
                              0.97333336f,   -0.07142758f, 0.12666632f, 0.3571424f};
const AnimationFrame shade_frames_0[] = {
    {9787, 8, 0, 1.0f, nullptr, shade_poly_0},
    {9788, 8, 0, 1.0f, nullptr, shade_poly_1},
    {9789, 8, 0, 1.0f, nullptr, shade_poly_2},
    {9790, 8, 0, 1.0f, nullptr, shade_poly_3},
};
const AnimationFrame shade_frames_1[] = {
    {9791, 8, 0, 1.0f, nullptr, shade_poly_0},
    {9792, 8, 0, 1.0f, nullptr, shade_poly_1},
    {9793, 8, 0, 1.0f, nullptr, shade_poly_2},
    {9794, 8, 0, 1.0f, nullptr, shade_poly_3},
};
const AnimationFrame shade_frames_2[] = {
    {9795, 8, 0, 1.0f, nullptr, shade_poly_0},
    {9796, 8, 0, 1.0f, nullptr, shade_poly_1},
    {9797, 8, 0, 1.0f, nullptr, shade_poly_2},
    {9798, 8, 0, 1.0f, nullptr, shade_poly_3},
};
const AnimationEntry shade_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 4, shade_frames_0},
    {"Dark", 0, 0.0f, 1, 0, 4, shade_frames_1},
    {"Darker", 0, 0.0f, 1, 0, 4, shade_frames_2},
};
const double shade_numbers_0[] = {0.0, 0.0, 195.0};
const double shade_numbers_1[] = {0.0, 0.0, 225.0};
const double shade_numbers_2[] = {0.0, 0.0, 249.0};
const double shade_numbers_3[] = {0.0, 0.0, 290.0};
const double shade_numbers_4[] = {0.0, 0.0, 60.0};
const double shade_numbers_5[] = {0.0, 0.0, 70.0};
const double shade_numbers_6[] = {0.0, 0.0, 80.0};
const double shade_numbers_7[] = {0.0, 0.0, 106.0};
const double shade_numbers_8[] = {0.0, 0.0, 145.0};
const double shade_numbers_9[] = {0.0, 0.0, 200.0};
const double shade_numbers_10[] = {0.0, 0.0, 196.0};
const double shade_numbers_11[] = {0.0, 0.0, 215.0};
const double shade_numbers_12[] = {1.0, 0.0, 152.0};
const double shade_numbers_13[] = {0.0, 0.0, 205.0};
const double shade_numbers_14[] = {1.0, 0.0, 160.0};
const double shade_numbers_15[] = {0.0, 0.0, 160.0};
const double shade_numbers_16[] = {0.0, 0.0, 136.0};
const double shade_numbers_17[] = {0.0, 0.0, 152.0};
const double shade_numbers_18[] = {0.0, 0.0, 264.0};
const double shade_numbers_19[] = {0.0, 0.0, 350.0};
const double shade_numbers_20[] = {0.0, 0.0, 300.0};
const double shade_numbers_21[] = {0.0, 0.0, 322.0};
const double shade_numbers_22[] = {0.0, 0.0, 50.0};
const double shade_numbers_23[] = {0.0, 0.0, 255.0};
const double shade_numbers_24[] = {0.0, 0.0, 295.0};
const double shade_numbers_25[] = {0.0, 0.0, 310.0};
const double shade_numbers_26[] = {0.0, 0.0, 330.0};
const double shade_numbers_27[] = {0.0, 0.0, -47.0};
const double shade_numbers_28[] = {0.0, 0.0, -30.0};
const double shade_numbers_29[] = {0.0, 0.0, -20.0};
const double shade_numbers_30[] = {0.0, 0.0, 16.0};
const double shade_numbers_31[] = {0.0, 0.0, 45.0};
const double shade_numbers_32[] = {1.0, 0.0, 47.0};
const double shade_numbers_33[] = {0.0, 0.0, 38.0};
const double shade_numbers_34[] = {0.0, 0.0, 47.0};
const double shade_numbers_35[] = {0.0, 0.0, 340.0};
const double shade_numbers_36[] = {1.0, 0.0, 15.0};
const double shade_numbers_37[] = {0.0, 0.0, 15.0};
const double shade_numbers_38[] = {0.0, 0.0, 343.0};
const double shade_numbers_39[] = {0.0, 0.0, 120.0};

}  // namespace

const SpriteTypeInfo Shade_type_info = {type_Shade, 3, shade_animations};
// animation, frame, height, angle, collisions, numbers 0-2
#define SHADE(anim, f, h, turn, coll, n)                                                     \
    {                                                                                        \
        .type = &Shade_type_info, .animation = &anim, .frame = f, .width = 150, .height = h, \
        .angle = turn, .collisions = coll, .number_count = 3, .numbers = n                   \
    }
const SpriteConfig Shade_configs[Shade_config_count] = {
    SHADE(text_Default, 2, -28, -160.1761f, true, shade_numbers_0),  // 1
    SHADE(text_Default, 0, -28, -140.6739f, true, shade_numbers_1),  // 2
    SHADE(text_Default, 1, -28, -90, true, shade_numbers_2),         // 3
    SHADE(text_Default, 1, -28, -90, true, shade_numbers_3),         // 4
    SHADE(text_Default, 1, -28, 90, true, shade_numbers_4),          // 5
    SHADE(text_Default, 1, -28, 90, true, shade_numbers_5),          // 6
    SHADE(text_Default, 1, -28, 90, true, shade_numbers_6),          // 7
    SHADE(text_Default, 0, -28, 90, true, shade_numbers_7),          // 8
    SHADE(text_Default, 0, -28, 163.807f, true, shade_numbers_8),    // 9
    SHADE(text_Dark, 2, -28, 170, true, shade_numbers_9),            // 10
    SHADE(text_Default, 2, -28, 180, true, shade_numbers_0),         // 11
    SHADE(text_Default, 2, -28, 180, true, shade_numbers_10),        // 12
    SHADE(text_Default, 2, -28, 180, true, shade_numbers_11),        // 13
    SHADE(text_Darker, 2, -28, 180, true, shade_numbers_12),         // 14
    SHADE(text_Default, 3, -28, 180, true, shade_numbers_0),         // 15
    SHADE(text_Default, 3, -28, 180, true, shade_numbers_10),        // 16
    SHADE(text_Default, 3, -28, 180, true, shade_numbers_13),        // 17
    SHADE(text_Default, 3, -28, 180, true, shade_numbers_11),        // 18
    SHADE(text_Darker, 3, -28, 180, true, shade_numbers_14),         // 19
    SHADE(text_Default, 1, -28, 180, true, shade_numbers_15),        // 20
    SHADE(text_Darker, 1, -28, 180, true, shade_numbers_14),         // 21
    SHADE(text_Default, 0, -28, 180, true, shade_numbers_16),        // 22
    SHADE(text_Default, 0, -28, 180, true, shade_numbers_8),         // 23
    SHADE(text_Default, 0, -28, 180, true, shade_numbers_17),        // 24
    SHADE(text_Default, 0, -28, 180, true, shade_numbers_1),         // 25
    SHADE(text_Default, 1, 28, -111.6239f, true, shade_numbers_18),  // 26
    SHADE(text_Default, 2, 28, -90, true, shade_numbers_19),         // 27
    SHADE(text_Default, 1, 28, -90, true, shade_numbers_20),         // 28
    SHADE(text_Default, 1, 28, -90, true, shade_numbers_21),         // 29
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_22),         // 30
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_23),         // 31
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_24),         // 32
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_20),         // 33
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_25),         // 34
    SHADE(text_Default, 0, 28, -90, true, shade_numbers_21),         // 35
    SHADE(text_Default, 0, 28, -10.9589f, true, shade_numbers_26),   // 36
    SHADE(text_Default, 2, 28, 0, true, shade_numbers_27),           // 37
    SHADE(text_Default, 2, 28, 0, true, shade_numbers_28),           // 38
    SHADE(text_Default, 3, 28, 0, true, shade_numbers_29),           // 39
    SHADE(text_Default, 3, 28, 0, true, shade_numbers_30),           // 40
    SHADE(text_Default, 3, 28, 0, true, shade_numbers_31),           // 41
    SHADE(text_Darker, 3, 28, 0, true, shade_numbers_32),            // 42
    SHADE(text_Default, 1, 28, 0, true, shade_numbers_33),           // 43
    SHADE(text_Default, 1, 28, 0, true, shade_numbers_34),           // 44
    SHADE(text_Default, 1, 28, 0, true, shade_numbers_35),           // 45
    SHADE(text_Darker, 1, 28, 0, true, shade_numbers_36),            // 46
    SHADE(text_Default, 0, 28, 0, true, shade_numbers_37),           // 47
    SHADE(text_Default, 0, 28, 0, false, shade_numbers_3),           // 48
    SHADE(text_Default, 0, 28, 0, true, shade_numbers_26),           // 49
    SHADE(text_Darker, 0, 28, 0, true, shade_numbers_36),            // 50
    SHADE(text_Dark, 3, 28, 10, true, shade_numbers_38),             // 51
    SHADE(text_Default, 2, 28, 90, true, shade_numbers_4),           // 52
    SHADE(text_Default, 1, 28, 90, false, shade_numbers_4),          // 53
    SHADE(text_Default, 1, 28, 90, true, shade_numbers_39),          // 54
};
#undef SHADE
