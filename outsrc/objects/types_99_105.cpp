// Configurations of object types 99 to 105: the charge meter, the main-menu window, the second
// swaying spawner piece, a tinted final-boss part, the flaming skull's partner, the fish and the
// worm link follower. One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_66_115.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// "imagepoint 1" to "imagepoint 4".
const int32_t one_image_point[] = {17};
const int32_t two_image_points[] = {17, 18};
const int32_t four_image_points[] = {17, 18, 19, 20};

const float meter_polygon_0[] = {-0.2741936f, -0.1875f, 0.2741934f,  -0.1875f,
                                 0.2741934f,  0.1875f,  -0.2741936f, 0.1875f};
const float meter_polygon_1[] = {-0.27419358f, -0.15f,      0.27419344f,  -0.15f,
                                 0.27419344f,  0.14999998f, -0.27419358f, 0.14999998f};
const float meter_polygon_2[] = {-0.27419358f, -0.15789491f, 0.27419344f,  -0.15789491f,
                                 0.27419344f,  0.15789509f,  -0.27419358f, 0.15789509f};
const float meter_polygon_3[] = {-0.27419358f, -0.1428573f, 0.27419344f,  -0.1428573f,
                                 0.27419344f,  0.14285669f, -0.27419358f, 0.14285669f};
const AnimationFrame meter_empty_frames[] = {
    {2836, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 0
};
const AnimationFrame meter_charge_frames[] = {
    {2836, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 0
    {2837, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 1
    {2838, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 2
    {2839, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 3
    {2840, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 4
    {2841, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 5
    {2842, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 6
    {2843, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 7
    {2844, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 8
    {2845, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 9
    {2846, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 10
    {2847, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 11
    {2848, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 12
    {2849, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 13
    {2850, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 14
    {2851, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 15
    {2852, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 16
    {2853, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 17
    {2854, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 18
    {2855, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 19
    {2856, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 20
    {2857, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 21
    {2858, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 22
    {2859, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 23
    {2860, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 24
    {2861, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 25
    {2862, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 26
    {2863, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 27
    {2864, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 28
    {2865, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 29
    {2866, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 30
};
const AnimationFrame meter_full_frames[] = {
    {2866, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 0
    {2867, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 1
    {2868, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 2
};
const AnimationFrame meter_pop_frames[] = {
    {2869, 8, 0, 1.0f, nullptr, meter_polygon_0},  // 0
    {2870, 8, 0, 1.0f, nullptr, meter_polygon_1},  // 1
    {2871, 8, 0, 1.0f, nullptr, meter_polygon_2},  // 2
    {2872, 8, 0, 1.0f, nullptr, meter_polygon_3},  // 3
};
const AnimationEntry meter_animations[] = {
    {"Empty", 0, 20.0f, 1, 0, 1, meter_empty_frames},
    {"Charge", 0, 30.0f, 1, 0, 31, meter_charge_frames},
    {"Full", 0, 16.0f, -1, 0, 3, meter_full_frames},
    {"Pop", 0, 16.0f, 1, 0, 4, meter_pop_frames},
};

const float window_polygon_0[] = {0.9516129f, -0.5f, 1.951613f,  -0.5f,
                                  1.951613f,  0.5f,  0.9516129f, 0.5f};
const float window_polygon_1[] = {0.48360655f, -0.5f, 1.4836066f,  -0.5f,
                                  1.4836066f,  0.5f,  0.48360655f, 0.5f};
const float window_polygon_2[] = {0.33908045f, -0.5f, 1.3390805f,  -0.5f,
                                  1.3390805f,  0.5f,  0.33908045f, 0.5f};
const float window_polygon_3[] = {0.2532189f, -0.51578945f, 1.2532189f, -0.51578945f,
                                  1.2532189f, 0.48421055f,  0.2532189f, 0.48421055f};
const AnimationFrame window_open3_frames[] = {
    {2990, 8, 0, 0.5f, nullptr, window_polygon_0},  // 0
    {3009, 8, 0, 0.5f, nullptr, window_polygon_1},  // 1
    {3422, 8, 0, 0.5f, nullptr, window_polygon_2},  // 2
    {3423, 8, 0, 0.5f, nullptr, window_polygon_3},  // 3
    {3424, 8, 0, 1.0f, nullptr, window_polygon_3},  // 4
    {3425, 8, 0, 1.0f, nullptr, window_polygon_3},  // 5
    {3426, 8, 0, 1.0f, nullptr, window_polygon_3},  // 6
    {3427, 8, 0, 1.0f, nullptr, window_polygon_3},  // 7
};
const AnimationFrame window_close3_frames[] = {
    {3016, 8, 0, 0.5f, nullptr, window_polygon_3},  // 0
    {2992, 8, 0, 0.5f, nullptr, window_polygon_2},  // 1
    {2991, 8, 0, 0.5f, nullptr, window_polygon_1},  // 2
    {2990, 8, 0, 0.5f, nullptr, window_polygon_0},  // 3
    {3008, 8, 0, 1.0f, nullptr, window_polygon_0},  // 4
};
const AnimationEntry window_animations[] = {
    {"Open3", 0, 10.0f, -1, 6, 8, window_open3_frames},
    {"Close3", 0, 20.0f, 1, 0, 5, window_close3_frames},
};

const float sway_c_polygon_0[] = {-4.768372e-07f, -0.03846158f, 0.5454545f,
                                  0.9182689f,     -0.4545455f,  0.9230769f};
const AnimationFrame sway_c_default_frames[] = {
    {1118, 6, 0, 1.0f, nullptr, sway_c_polygon_0},  // 0
    {1119, 6, 0, 1.0f, nullptr, sway_c_polygon_0},  // 1
    {1120, 6, 0, 1.0f, nullptr, sway_c_polygon_0},  // 2
};
const AnimationEntry sway_c_animations[] = {
    {"Default", 1, 10.0f, -1, 0, 3, sway_c_default_frames},
};

const float naro102_polygon_0[] = {-0.18181819f, -0.16949153f, 0.8181818f,   -0.16949153f,
                                   0.8181818f,   0.8305085f,   -0.18181819f, 0.8305085f};
const float naro102_polygon_1[] = {-0.1764706f, -0.1724138f, 0.8235294f,  -0.1724138f,
                                   0.8235294f,  0.82758623f, -0.1764706f, 0.82758623f};
const float naro102_polygon_2[] = {-0.16216215f, -0.1724138f, 0.8378378f,   -0.1724138f,
                                   0.8378378f,   0.82758623f, -0.16216215f, 0.82758623f};
const float naro102_polygon_3[] = {-0.14285715f, -0.18965517f, 0.85714287f,  -0.18965517f,
                                   0.85714287f,  0.8103448f,   -0.14285715f, 0.8103448f};
const float naro102_polygon_4[] = {-0.11764706f, -0.19642857f, 0.88235295f,  -0.19642857f,
                                   0.88235295f,  0.80357146f,  -0.11764706f, 0.80357146f};
const float naro102_polygon_5[] = {-0.0952381f, -0.21818182f, 0.9047619f,  -0.21818182f,
                                   0.9047619f,  0.78181815f,  -0.0952381f, 0.78181815f};
const float naro102_polygon_6[] = {-0.07692308f, -0.2264151f, 0.9230769f,   -0.2264151f,
                                   0.9230769f,   0.7735849f,  -0.07692308f, 0.7735849f};
const float naro102_polygon_7[] = {-0.06451613f, -0.23529412f, 0.9354839f,   -0.23529412f,
                                   0.9354839f,   0.7647059f,   -0.06451613f, 0.7647059f};
const float naro102_polygon_8[] = {-0.055045873f, -0.24489796f, 0.9449541f,    -0.24489796f,
                                   0.9449541f,    0.75510204f,  -0.055045873f, 0.75510204f};
const float naro102_polygon_9[] = {-0.04761905f, -0.27659574f, 0.95238096f,  -0.27659574f,
                                   0.95238096f,  0.7234043f,   -0.04761905f, 0.7234043f};
const float naro102_polygon_10[] = {-0.04195804f, -0.2888889f, 0.95804197f,  -0.2888889f,
                                    0.95804197f,  0.7111111f,  -0.04195804f, 0.7111111f};
const float naro102_polygon_11[] = {-0.03773585f, -0.3181818f, 0.9622641f,   -0.3181818f,
                                    0.9622641f,   0.6818182f,  -0.03773585f, 0.6818182f};
const float naro102_polygon_12[] = {-0.03448276f, -0.33333334f, 0.9655172f,   -0.33333334f,
                                    0.9655172f,   0.6666667f,   -0.03448276f, 0.6666667f};
const float naro102_polygon_13[] = {-0.031914894f, -0.36585367f, 0.9680851f,    -0.36585367f,
                                    0.9680851f,    0.63414633f,  -0.031914894f, 0.63414633f};
const float naro102_polygon_14[] = {-0.03482587f, -0.3846154f, 0.96517414f,  -0.3846154f,
                                    0.96517414f,  0.6153846f,  -0.03482587f, 0.6153846f};
const float naro102_polygon_15[] = {-0.033175357f, -0.39473686f, 0.96682465f,   -0.39473686f,
                                    0.96682465f,   0.6052632f,   -0.033175357f, 0.6052632f};
const float naro102_polygon_16[] = {-0.03181818f, -0.41666666f, 0.96818185f,  -0.41666666f,
                                    0.96818185f,  0.5833333f,   -0.03181818f, 0.5833333f};
const float naro102_polygon_17[] = {-0.030837005f, -0.42857143f, 0.969163f,     -0.42857143f,
                                    0.969163f,     0.57142854f,  -0.030837005f, 0.57142854f};
const float naro102_polygon_18[] = {-0.030172413f, -0.42424244f, 0.9698276f,    -0.42424244f,
                                    0.9698276f,    0.57575756f,  -0.030172413f, 0.57575756f};
const float naro102_polygon_19[] = {-0.025531914f, -0.40625f, 0.9744681f,    -0.40625f,
                                    0.9744681f,    0.59375f,  -0.025531914f, 0.59375f};
const float naro102_polygon_20[] = {-0.025316456f, -0.41935483f, 0.9746835f,    -0.41935483f,
                                    0.9746835f,    0.58064514f,  -0.025316456f, 0.58064514f};
const float naro102_polygon_21[] = {-0.029166667f, -0.41935483f, 0.97083336f,   -0.41935483f,
                                    0.97083336f,   0.58064514f,  -0.029166667f, 0.58064514f};
const float naro102_polygon_22[] = {-0.029045643f, -0.41935483f, 0.97095436f,   -0.41935483f,
                                    0.97095436f,   0.58064514f,  -0.029045643f, 0.58064514f};
const float naro102_polygon_23[] = {-0.029045643f, -0.4375f, 0.97095436f,   -0.4375f,
                                    0.97095436f,   0.5625f,  -0.029045643f, 0.5625f};
const AnimationFrame naro102_default_frames[] = {
    {7115, 8, 4, 1.0f, four_image_points, naro102_polygon_0},   // 0
    {7116, 8, 4, 1.0f, four_image_points, naro102_polygon_1},   // 1
    {7117, 8, 4, 1.0f, four_image_points, naro102_polygon_2},   // 2
    {7118, 8, 4, 1.0f, four_image_points, naro102_polygon_3},   // 3
    {7119, 8, 4, 1.0f, four_image_points, naro102_polygon_4},   // 4
    {7120, 8, 4, 1.0f, four_image_points, naro102_polygon_5},   // 5
    {7121, 8, 4, 1.0f, four_image_points, naro102_polygon_6},   // 6
    {7122, 8, 4, 1.0f, four_image_points, naro102_polygon_7},   // 7
    {7123, 8, 4, 1.0f, four_image_points, naro102_polygon_8},   // 8
    {7124, 8, 4, 1.0f, four_image_points, naro102_polygon_9},   // 9
    {7125, 8, 4, 1.0f, four_image_points, naro102_polygon_10},  // 10
    {7126, 8, 4, 1.0f, four_image_points, naro102_polygon_11},  // 11
    {7127, 8, 4, 1.0f, four_image_points, naro102_polygon_12},  // 12
    {7128, 8, 4, 1.0f, four_image_points, naro102_polygon_13},  // 13
    {7129, 8, 4, 1.0f, four_image_points, naro102_polygon_14},  // 14
    {7130, 8, 4, 1.0f, four_image_points, naro102_polygon_15},  // 15
    {7131, 8, 4, 1.0f, four_image_points, naro102_polygon_16},  // 16
    {7132, 8, 4, 1.0f, four_image_points, naro102_polygon_17},  // 17
    {7133, 8, 4, 1.0f, four_image_points, naro102_polygon_18},  // 18
    {7134, 8, 4, 1.0f, four_image_points, naro102_polygon_19},  // 19
    {7135, 8, 4, 1.0f, four_image_points, naro102_polygon_20},  // 20
    {7136, 8, 4, 1.0f, four_image_points, naro102_polygon_21},  // 21
    {7137, 8, 4, 1.0f, four_image_points, naro102_polygon_22},  // 22
    {7138, 8, 4, 1.0f, four_image_points, naro102_polygon_23},  // 23
    {7139, 8, 4, 1.0f, four_image_points, naro102_polygon_23},  // 24
};
const AnimationEntry naro102_animations[] = {
    {"Default", 0, 0.0f, -1, 0, 25, naro102_default_frames},
};

const float skull_partner_polygon_0[] = {
    -0.2f,      -0.2f,      0.0f, -0.279167f, 0.195833f,  -0.195833f, 0.270833f,  0.0f,
    0.1874999f, 0.1874999f, 0.0f, 0.266667f,  -0.191667f, 0.191667f,  -0.279167f, 0.0f};
const AnimationFrame skull_partner_default_frames[] = {
    {6978, 16, 0, 1.0f, nullptr, skull_partner_polygon_0},  // 0
};
const AnimationEntry skull_partner_animations[] = {
    {"Default", 0, 12.0f, 1, 0, 1, skull_partner_default_frames},
};

const float fish_polygon_0[] = {0.0f,         -0.275f,     0.212499f,   -0.225f,
                                0.187499f,    0.05000001f, 0.09999901f, 0.187496f,
                                -0.05625004f, 0.187496f,   -0.11875f,   -0.05000001f};
const float fish_polygon_1[] = {0.0f,          -0.275f,      0.21249902f,   -0.225f,
                                0.18749899f,   0.050000012f, 0.09999901f,   0.187496f,
                                -0.056250036f, 0.187496f,    -0.099999994f, -0.050000012f};
const float fish_polygon_2[] = {0.0f,          -0.275f,      0.21249902f,  -0.225f,
                                0.18749899f,   0.050000012f, 0.09999901f,  0.187496f,
                                -0.056250036f, 0.187496f,    -0.07499999f, -0.050000012f};
const float fish_polygon_3[] = {-0.03125f,    -0.3f,       0.19999897f, -0.23750001f,  0.18124902f,
                                0.050000012f, 0.09374899f, 0.18749994f, -0.043749988f, 0.21249598f};
const float fish_polygon_4[] = {-0.018750012f, -0.275f,   0.14999902f, -0.275f,       0.16249901f,
                                0.024999976f,  0.081249f, 0.21249598f, -0.056250036f, 0.187496f};
const float fish_polygon_5[] = {0.006250024f, -0.3f,        0.106248975f, -0.225f,
                                0.14999902f,  0.087499976f, 0.024999022f, 0.23749602f,
                                -0.07499999f, 0.012495995f};
const float fish_polygon_6[] = {-0.006250024f, -0.3f,       0.09374797f,   -0.15f,
                                0.11874902f,   0.13749999f, -0.031252027f, 0.249996f,
                                -0.099999994f, 0.09999597f};
const float fish_polygon_7[] = {-0.08124998f, -0.275f,      0.05624801f,   -0.15f,
                                0.031248033f, 0.087499976f, -0.043751955f, 0.199996f,
                                -0.17499998f, 0.08749598f};
const float fish_polygon_8[] = {-0.087499976f, -0.25f,      0.12499899f,  -0.19999999f,
                                0.09999901f,   0.07499999f, 0.012498975f, 0.21249598f,
                                -0.14375001f,  0.21249598f};
const float fish_polygon_9[] = {-0.018750012f, -0.275f,      0.19374901f,  -0.225f,
                                0.16874897f,   0.050000012f, 0.081249f,    0.187496f,
                                -0.07499999f,  0.187496f,    -0.10624999f, -0.050000012f};
const float fish_polygon_10[] = {0.0f,          -0.275f,      0.21249902f,   -0.225f,
                                 0.18749899f,   0.050000012f, 0.09999901f,   0.187496f,
                                 -0.056250036f, 0.187496f,    -0.115624994f, -0.043752015f};
const float fish_polygon_11[] = {0.0f,          -0.18085101f, 0.21249902f, -0.138298f,
                                 0.18749899f,   0.09574503f,  0.09999901f, 0.21276301f,
                                 -0.056250036f, 0.21276301f,  -0.125f,     0.010637999f};
const float fish_polygon_12[] = {0.0f,          -0.17021301f, 0.21249902f, -0.12766f,
                                 0.18749899f,   0.106383026f, 0.09999901f, 0.22340101f,
                                 -0.056250036f, 0.22340101f};
const float fish_polygon_13[] = {0.0f,        -0.159574f,  0.21249902f, -0.085105985f, 0.18749899f,
                                 0.09574503f, 0.09999901f, 0.21276301f, -0.056250036f, 0.21276301f};
const float fish_polygon_14[] = {-0.012499988f, -0.148936f,   0.21249902f, -0.042553008f,
                                 0.21249902f,   0.053191006f, 0.09999901f, 0.191486f,
                                 -0.056250036f, 0.21276301f};
const float fish_polygon_15[] = {0.0f,        -0.17021301f, 0.21249902f, -0.042553008f, 0.21249902f,
                                 0.07446802f, 0.09374994f,  0.15957099f, -0.056250036f, 0.202124f};
const float fish_polygon_16[] = {0.0f, -0.19148901f, 0.21249902f, -0.117020994f, 0.21249902f,
                                 0.0f, 0.09999901f,  0.12765598f, -0.056250036f, 0.15957099f};
const float fish_polygon_17[] = {0.0f,          -0.202128f,   0.21249902f, -0.095745f,
                                 0.21249902f,   0.010637999f, 0.09999901f, 0.12765598f,
                                 -0.056250036f, 0.15957099f};
const float fish_polygon_18[] = {0.0f,          -0.22340399f, 0.21249902f, -0.159574f,
                                 0.19999897f,   0.02127701f,  0.09999901f, 0.15957099f,
                                 -0.056250036f, 0.15957099f};
const float fish_polygon_19[] = {0.0f,          -0.234043f,   0.21249902f, -0.19148901f,
                                 0.18749899f,   0.042553008f, 0.09999901f, 0.15957099f,
                                 -0.056250036f, 0.15957099f};
const float fish_polygon_20[] = {0.0f,          -0.234043f,   0.21249902f, -0.19148901f,
                                 0.18749899f,   0.042553008f, 0.09999901f, 0.15957099f,
                                 -0.056250036f, 0.15957099f,  -0.15f,      -0.042553008f};
const AnimationFrame fish_swim_frames[] = {
    {1332, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 0
    {1333, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 1
    {1334, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 2
    {1335, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 3
    {1336, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 4
    {1337, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 5
    {1338, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 6
    {1339, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 7
    {1340, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 8
    {1341, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 9
    {1342, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 10
    {1343, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 11
    {1344, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 12
    {1345, 12, 2, 1.0f, two_image_points, fish_polygon_0},  // 13
};
const AnimationFrame fish_turn_frames[] = {
    {1346, 12, 1, 1.0f, one_image_point, fish_polygon_1},   // 0
    {1347, 12, 1, 1.0f, one_image_point, fish_polygon_2},   // 1
    {1348, 10, 1, 1.0f, one_image_point, fish_polygon_3},   // 2
    {1349, 10, 1, 1.0f, one_image_point, fish_polygon_4},   // 3
    {1350, 10, 1, 1.0f, one_image_point, fish_polygon_5},   // 4
    {1351, 10, 1, 1.0f, one_image_point, fish_polygon_6},   // 5
    {1352, 10, 1, 1.0f, one_image_point, fish_polygon_7},   // 6
    {1353, 10, 1, 1.0f, one_image_point, fish_polygon_8},   // 7
    {1354, 12, 1, 1.0f, one_image_point, fish_polygon_9},   // 8
    {1355, 12, 1, 1.0f, one_image_point, fish_polygon_10},  // 9
};
const AnimationFrame fish_spin_frames[] = {
    {1356, 12, 2, 1.0f, two_image_points, fish_polygon_11},  // 0
    {1357, 10, 2, 1.0f, two_image_points, fish_polygon_12},  // 1
    {1358, 10, 2, 1.0f, two_image_points, fish_polygon_13},  // 2
    {1359, 10, 2, 1.0f, two_image_points, fish_polygon_14},  // 3
    {1360, 10, 2, 1.0f, two_image_points, fish_polygon_15},  // 4
    {1361, 10, 2, 1.0f, two_image_points, fish_polygon_16},  // 5
    {1362, 10, 2, 1.0f, two_image_points, fish_polygon_17},  // 6
    {1363, 10, 2, 1.0f, two_image_points, fish_polygon_18},  // 7
    {1364, 10, 2, 1.0f, two_image_points, fish_polygon_19},  // 8
    {1365, 12, 2, 1.0f, two_image_points, fish_polygon_20},  // 9
};
const AnimationEntry fish_animations[] = {
    {"Swim", 0, 16.0f, -1, 0, 14, fish_swim_frames},
    {"Turn", 0, 16.0f, 1, 0, 10, fish_turn_frames},
    {"Spin", 0, 16.0f, 1, 0, 10, fish_spin_frames},
};

const float link_follower_polygon_0[] = {0.05f, -0.5f, 0.95f, -0.5f, 0.95f, 0.5f, 0.05f, 0.5f};
const AnimationFrame link_follower_default_frames[] = {
    {5784, 8, 0, 1.0f, nullptr, link_follower_polygon_0},  // 0
};
const AnimationEntry link_follower_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, link_follower_default_frames},
};

const int32_t actors[] = {family_Actors, 0};                              // 554
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
const int32_t enemies[] = {family_Enemies, 0};                            // 545

// SpawnerSwayC swings as SpawnerSwayA does: from a random point of its 2 s cycle.
const WaveSettings sway_c_wave = {
    .movement = WaveBehaviour::angle, .period = 2, .period_offset_random = 2, .magnitude = 3};
const BehaviourSlot sway_c_slots[] = {{SlotKind::wave, &sway_c_wave}};

// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

// Fish: number 0 the state, number 1 0, number 2 the interval marker it answers to; text 0 the
// direction it swims.
#define FISH_NUMBERS(marker) const double fish_marker_##marker[] = {0, 0, marker};
FISH_NUMBERS(1)
FISH_NUMBERS(2)
FISH_NUMBERS(3)
FISH_NUMBERS(4)
FISH_NUMBERS(5)
#undef FISH_NUMBERS

void fish_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Fish(*f, *s);
}

// 200 pixels a second along the fish's angle, which the bullet keeps on its motion. Slot 0; the
// rows have no bullet slot kind.
void attach_fish_bullet(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 200.0f;
    bullet->angle = 0.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 0.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 1;
    bullet->enabled = 1;
    bullet->init(&s);
}

}  // namespace

const SpriteTypeInfo ChargeMeter_type_info = {type_ChargeMeter, 4, meter_animations};
const SpriteConfig ChargeMeter_configs[ChargeMeter_config_count] = {
    // "Default" is not in the table: it starts on "Empty", hidden.
    {.type = &ChargeMeter_type_info,
     .animation = &text_Default,
     .width = 62,
     .height = 16,
     .visible = false},
};

const SpriteTypeInfo MainMenuWindow_type_info = {type_MainMenuWindow, 2, window_animations};
const SpriteConfig MainMenuWindow_configs[MainMenuWindow_config_count] = {
    // From frame 5 of the opening, then round frames 6 and 7.
    {.type = &MainMenuWindow_type_info,
     .animation = &text_Open3,
     .frame = 5,
     .width = 233,
     .height = 95},
};

const SpriteTypeInfo SpawnerSwayC_type_info = {type_SpawnerSwayC, 1, sway_c_animations, actors};
const SpriteConfig SpawnerSwayC_configs[SpawnerSwayC_config_count] = {
    {.type = &SpawnerSwayC_type_info,
     .animation = &text_Default,
     .width = 11,
     .height = 26,
     .behaviour_count = 1,
     .behaviours = sway_c_slots},
};

const SpriteTypeInfo NaroPart102_type_info = {type_NaroPart102, 1, naro102_animations, naro_parts};
const SpriteConfig NaroPart102_configs[NaroPart102_config_count] = {
    {.type = &NaroPart102_type_info,
     .animation = &text_Default,
     .frame = 8,
     .width = 109,
     .height = 49,
     .angle = 110,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = tint_white},
};

const SpriteTypeInfo NaroSkullPartner_type_info = {type_NaroSkullPartner, 1,
                                                   skull_partner_animations};
const SpriteConfig NaroSkullPartner_configs[NaroSkullPartner_config_count] = {
    // Additive.
    {.type = &NaroSkullPartner_type_info,
     .animation = &text_Default,
     .width = 64,
     .height = 64,
     .opacity = 0.6f,
     .effect_bits = 1},
};

const SpriteTypeInfo Fish_type_info = {type_Fish, 3, fish_animations, enemies, attach_fish_bullet};
// "Default" is not in the table: every fish starts on "Swim". A "Left" fish is turned round and
// flipped, so it swims leftwards upright.
#define FISH(h, turn, direction, marker)                                                         \
    {                                                                                            \
        .type = &Fish_type_info, .animation = &text_Default, .width = 160, .height = h,          \
        .angle = turn, .number_count = 3, .numbers = fish_marker_##marker, .text_0 = &direction, \
        .on_frame_changed = fish_frame_changed                                                   \
    }
const SpriteConfig Fish_configs[Fish_config_count] = {
    FISH(-80, 180, text_Left, 3), FISH(-80, 180, text_Left, 4), FISH(-80, 180, text_Left, 5),
    FISH(80, 0, text_Right, 1),   FISH(80, 0, text_Right, 2),   FISH(80, 0, text_Right, 3),
    FISH(80, 0, text_Right, 4),   FISH(80, 0, text_Right, 5),
};
#undef FISH

const SpriteTypeInfo WormLinkFollower_type_info = {type_WormLinkFollower, 1,
                                                   link_follower_animations};
const SpriteConfig WormLinkFollower_configs[WormLinkFollower_config_count] = {
    {.type = &WormLinkFollower_type_info,
     .animation = &text_Default,
     .width = 20,
     .height = 20,
     .angle = 90,
     .collisions = false},
};
