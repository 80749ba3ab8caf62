// Object type 92, the artwork of the title screen and the credits: skull parts, title text, the
// drill, tunnel masks, blooms, flag masks and the demo badge. Every piece jitters on three waves
// (x, y, angle) and carries a fourth whose value the events read; each creation draws twelve
// times. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t image_point_1[] = {17};  // "imagepoint 1", where the drill's effects spawn

const float art_skullparts_poly_0[] = {-0.446281f, -1.0708661f,  0.553719f,  -1.0708661f,
                                       0.553719f,  -0.07086611f, -0.446281f, -0.07086611f};
const float art_skullparts_poly_1[] = {-0.03f, 0.20754717f, 0.97f,  0.20754717f,
                                       0.97f,  1.2075472f,  -0.03f, 1.2075472f};
const float art_skullparts_poly_2[] = {-1.6428572f, -0.61904764f, -0.6428572f, -0.61904764f,
                                       -0.6428572f, 0.38095236f,  -1.6428572f, 0.38095236f};
const float art_skullparts_poly_3[] = {0.005882353f, -1.0985916f,   1.0058824f,   -1.0985916f,
                                       1.0058824f,   -0.098591566f, 0.005882353f, -0.098591566f};
const float art_skullparts_poly_4[] = {1.1551725f, -0.29166663f,  1.7327585f, -0.29166663f,
                                       1.7327585f, -0.041666627f, 1.1551725f, -0.041666627f};
const float art_skullparts_poly_5[] = {0.37349397f, -0.53333336f, 1.3734939f,  -0.53333336f,
                                       1.3734939f,  0.46666664f,  0.37349397f, 0.46666664f};
const float art_skullparts_poly_6[] = {0.3137255f, -0.78640777f, 1.3137255f, -0.78640777f,
                                       1.3137255f, 0.21359223f,  0.3137255f, 0.21359223f};
const float art_skullparts_poly_7[] = {0.20930232f, -0.6666667f, 1.2093023f,  -0.6666667f,
                                       1.2093023f,  0.3333333f,  0.20930232f, 0.3333333f};
const float art_skullparts_poly_8[] = {0.2f, -1.2435898f,  1.2f, -1.2435898f,
                                       1.2f, -0.24358976f, 0.2f, -0.24358976f};
const AnimationFrame art_skullparts_frames[] = {
    {3219, 8, 0, 1.0f, nullptr, art_skullparts_poly_0},
    {3220, 8, 0, 1.0f, nullptr, art_skullparts_poly_1},
    {3221, 8, 0, 1.0f, nullptr, art_skullparts_poly_2},
    {3222, 8, 0, 1.0f, nullptr, art_skullparts_poly_3},
    {3223, 8, 0, 1.0f, nullptr, art_skullparts_poly_4},
    {3224, 8, 0, 1.0f, nullptr, art_skullparts_poly_5},
    {3225, 8, 0, 1.0f, nullptr, art_skullparts_poly_6},
    {3226, 8, 0, 1.0f, nullptr, art_skullparts_poly_7},
    {3227, 8, 0, 1.0f, nullptr, art_skullparts_poly_8},
};
const float art_text_poly_0[] = {-1.0126582f, -0.952f,      -0.1392405f, -0.952f,
                                 -0.1392405f, -0.13600004f, -1.0126582f, -0.13600004f};
const float art_text_poly_1[] = {0.14492753f, -1.057971f, 1.1449275f,  -1.057971f,
                                 1.1449275f,  -0.057971f, 0.14492753f, -0.057971f};
const float art_text_poly_2[] = {0.9583333f, -1.1346154f,  1.9583334f, -1.1346154f,
                                 1.9583334f, -0.13461542f, 0.9583333f, -0.13461542f};
const float art_text_poly_3[] = {-0.08955224f, -0.902439f, 0.9104478f,   -0.902439f,
                                 0.9104478f,   0.097561f,  -0.08955224f, 0.097561f};
const float art_text_poly_4[] = {-0.67479676f, -0.4698795f, 0.32520324f,  -0.4698795f,
                                 0.32520324f,  0.5301205f,  -0.67479676f, 0.5301205f};
const float art_text_poly_5[] = {-0.4186851f, -0.43209878f, 0.5813149f,  -0.43209878f,
                                 0.5813149f,  0.56790125f,  -0.4186851f, 0.56790125f};
const float art_text_poly_6[] = {-0.40686274f, -0.60227275f, 0.59313726f,  -0.60227275f,
                                 0.59313726f,  0.39772725f,  -0.40686274f, 0.39772725f};
const float art_text_poly_7[] = {-0.4683908f, -0.64220184f, 0.53160924f, -0.64220184f,
                                 0.53160924f, 0.35779816f,  -0.4683908f, 0.35779816f};
const AnimationFrame art_text_frames[] = {
    {3228, 8, 0, 1.0f, nullptr, art_text_poly_0}, {3229, 8, 0, 1.0f, nullptr, art_text_poly_1},
    {3230, 8, 0, 1.0f, nullptr, art_text_poly_2}, {3231, 8, 0, 1.0f, nullptr, art_text_poly_3},
    {3232, 8, 0, 1.0f, nullptr, art_text_poly_4}, {3233, 8, 0, 1.0f, nullptr, art_text_poly_5},
    {3234, 8, 0, 1.0f, nullptr, art_text_poly_6}, {3235, 8, 0, 1.0f, nullptr, art_text_poly_7},
};
const float art_drill_poly_0[] = {-0.5092025f, -0.62f,       -0.07975447f, -0.62f,      0.49079752f,
                                  -0.406667f,  0.030673504f, 0.38f,        -0.5092025f, 0.38f};
const float art_drill_poly_1[] = {-0.50764525f, -0.6666667f,  -0.07819724f, -0.6666667f,
                                  0.49235475f,  -0.45333368f, 0.032230735f, 0.3333333f,
                                  -0.50764525f, 0.3333333f};
const float art_drill_poly_2[] = {-0.50914633f, -0.67142856f, -0.079698324f, -0.67142856f,
                                  0.49085367f,  -0.45809555f, 0.030729651f,  0.32857144f,
                                  -0.50914633f, 0.32857144f};
const float art_drill_poly_3[] = {-0.50914633f, -0.615942f, -0.079698324f, -0.615942f,
                                  0.49085367f,  -0.402609f, 0.030729651f,  0.384058f,
                                  -0.50914633f, 0.384058f};
const float art_drill_poly_4[] = {-0.50609756f, -0.62416106f, -0.07664955f, -0.62416106f,
                                  0.49390244f,  -0.41082805f, 0.03377843f,  0.37583894f,
                                  -0.50609756f, 0.37583894f};
const float art_drill_poly_5[] = {-0.51057404f, -0.6689189f, -0.081126034f, -0.6689189f,
                                  0.48942596f,  -0.4555859f, 0.029301941f,  0.3310811f,
                                  -0.51057404f, 0.3310811f};
const float art_drill_poly_6[] = {-0.50755286f, -0.67375886f, -0.07810485f, -0.67375886f,
                                  0.49244714f,  -0.46042585f, 0.032323122f, 0.32624114f,
                                  -0.50755286f, 0.32624114f};
const float art_drill_poly_7[] = {-0.5060606f, -0.6099291f,  -0.07661259f, -0.6099291f,
                                  0.4939394f,  -0.39659607f, 0.033815384f, 0.39007092f,
                                  -0.5060606f, 0.39007092f};
const float art_drill_poly_8[] = {-0.50609756f, -0.6013514f,  -0.07664955f, -0.6013514f,
                                  0.49390244f,  -0.38801837f, 0.03377843f,  0.39864862f,
                                  -0.50609756f, 0.39864862f};
const float art_drill_poly_9[] = {-0.50609756f, -0.6357616f, -0.07664955f, -0.6357616f,
                                  0.49390244f,  -0.4224286f, 0.03377843f,  0.36423838f,
                                  -0.50609756f, 0.36423838f};
const float art_drill_poly_10[] = {-0.506135f, -0.66433567f, -0.07668698f, -0.66433567f,
                                   0.493865f,  -0.45100266f, 0.033740997f, 0.33566433f,
                                   -0.506135f, 0.33566433f};
const float art_drill_poly_11[] = {-0.50773996f, -0.6013986f,  -0.07829195f, -0.6013986f,
                                   0.49226004f,  -0.38806558f, 0.032136023f, 0.3986014f,
                                   -0.50773996f, 0.3986014f};
const float art_drill_poly_12[] = {-0.5109718f, -0.62416106f, -0.081523776f, -0.62416106f,
                                   0.48902822f, -0.41082805f, 0.0289042f,    0.37583894f,
                                   -0.5109718f, 0.37583894f};
const float art_drill_poly_13[] = {-0.50931674f, -0.6533333f, -0.079868734f, -0.6533333f,
                                   0.49068326f,  -0.4400003f, 0.030559242f,  0.3466667f,
                                   -0.50931674f, 0.3466667f};
const float art_drill_poly_14[] = {-0.506135f, -0.67142856f, -0.07668698f, -0.67142856f,
                                   0.493865f,  -0.45809555f, 0.033740997f, 0.32857144f,
                                   -0.506135f, 0.32857144f};
const float art_drill_poly_15[] = {-0.50769234f, -0.6115108f, -0.07824433f, -0.6115108f,
                                   0.49230766f,  -0.3981778f, 0.032183647f, 0.3884892f,
                                   -0.50769234f, 0.3884892f};
const float art_drill_poly_16[] = {-0.5092593f, -0.6308725f,  -0.079811275f, -0.6308725f,
                                   0.49074072f, -0.41753948f, 0.0306167f,    0.3691275f,
                                   -0.5092593f, 0.3691275f};
const float art_drill_poly_17[] = {-0.50764525f, -0.64666665f, -0.07819724f, -0.64666665f,
                                   0.49235475f,  -0.43333364f, 0.032230735f, 0.35333335f,
                                   -0.50764525f, 0.35333335f};
const float art_drill_poly_18[] = {-0.506135f, -0.67142856f, -0.07668698f, -0.67142856f,
                                   0.493865f,  -0.45809555f, 0.033740997f, 0.32857144f,
                                   -0.506135f, 0.32857144f};
const float art_drill_poly_19[] = {-0.5092025f, -0.60431653f, -0.07975447f, -0.60431653f,
                                   0.49079752f, -0.39098352f, 0.030673504f, 0.39568347f,
                                   -0.5092025f, 0.39568347f};
const AnimationFrame art_drill_frames[] = {
    {3236, 10, 1, 1.0f, image_point_1, art_drill_poly_0},
    {3237, 10, 1, 1.0f, image_point_1, art_drill_poly_1},
    {3238, 10, 1, 1.0f, image_point_1, art_drill_poly_2},
    {3239, 10, 1, 1.0f, image_point_1, art_drill_poly_3},
    {3240, 10, 1, 1.0f, image_point_1, art_drill_poly_4},
    {3241, 10, 1, 1.0f, image_point_1, art_drill_poly_5},
    {3242, 10, 1, 1.0f, image_point_1, art_drill_poly_6},
    {3243, 10, 1, 1.0f, image_point_1, art_drill_poly_7},
    {3244, 10, 1, 1.0f, image_point_1, art_drill_poly_8},
    {3245, 10, 1, 1.0f, image_point_1, art_drill_poly_9},
    {3246, 10, 1, 1.0f, image_point_1, art_drill_poly_10},
    {3247, 10, 1, 1.0f, image_point_1, art_drill_poly_11},
    {3248, 10, 1, 1.0f, image_point_1, art_drill_poly_12},
    {3249, 10, 1, 1.0f, image_point_1, art_drill_poly_13},
    {3250, 10, 1, 1.0f, image_point_1, art_drill_poly_14},
    {3251, 10, 1, 1.0f, image_point_1, art_drill_poly_15},
    {3252, 10, 1, 1.0f, image_point_1, art_drill_poly_16},
    {3253, 10, 1, 1.0f, image_point_1, art_drill_poly_17},
    {3254, 10, 1, 1.0f, image_point_1, art_drill_poly_18},
    {3255, 10, 1, 1.0f, image_point_1, art_drill_poly_19},
};
const float art_tunnelmask_poly_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_1[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_2[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_4[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_5[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_6[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_7[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_8[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_9[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask_poly_10[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame art_tunnelmask_frames[] = {
    {3256, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_0},
    {3257, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_1},
    {3258, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_2},
    {3259, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_3},
    {3260, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_4},
    {3261, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_5},
    {3262, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_6},
    {3263, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_7},
    {3264, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_8},
    {3265, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_9},
    {3266, 8, 0, 1.0f, nullptr, art_tunnelmask_poly_10},
};
const float art_tunnelmask2_poly_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_1[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_2[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_4[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_5[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_6[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_7[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_8[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_9[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_tunnelmask2_poly_10[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame art_tunnelmask2_frames[] = {
    {3267, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_0},
    {3268, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_1},
    {3269, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_2},
    {3270, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_3},
    {3271, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_4},
    {3272, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_5},
    {3273, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_6},
    {3274, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_7},
    {3275, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_8},
    {3276, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_9},
    {3277, 8, 0, 1.0f, nullptr, art_tunnelmask2_poly_10},
};
const float art_tunnelmaskend_poly_0[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_1[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_2[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_3[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_4[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_5[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_6[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_7[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_8[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_9[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend_poly_10[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const AnimationFrame art_tunnelmaskend_frames[] = {
    {3278, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_0},
    {3279, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_1},
    {3280, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_2},
    {3281, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_3},
    {3282, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_4},
    {3283, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_5},
    {3284, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_6},
    {3285, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_7},
    {3286, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_8},
    {3287, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_9},
    {3288, 8, 0, 1.0f, nullptr, art_tunnelmaskend_poly_10},
};
const float art_tunnelmaskend2_poly_0[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_1[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_2[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_3[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_4[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_5[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_6[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_7[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_8[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_9[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend2_poly_10[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const AnimationFrame art_tunnelmaskend2_frames[] = {
    {3289, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_0},
    {3290, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_1},
    {3291, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_2},
    {3292, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_3},
    {3293, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_4},
    {3294, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_5},
    {3295, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_6},
    {3296, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_7},
    {3297, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_8},
    {3298, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_9},
    {3299, 8, 0, 1.0f, nullptr, art_tunnelmaskend2_poly_10},
};
const float art_tunnelmaskend3_poly_0[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_1[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_2[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_3[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_4[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_5[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_6[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_7[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_8[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_9[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const float art_tunnelmaskend3_poly_10[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
const AnimationFrame art_tunnelmaskend3_frames[] = {
    {3300, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_0},
    {3301, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_1},
    {3302, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_2},
    {3303, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_3},
    {3304, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_4},
    {3305, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_5},
    {3306, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_6},
    {3307, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_7},
    {3308, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_8},
    {3309, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_9},
    {3310, 8, 0, 1.0f, nullptr, art_tunnelmaskend3_poly_10},
};
const float art_bloom_poly_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float art_bloom_poly_1[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame art_bloom_frames[] = {
    {3311, 8, 0, 1.0f, nullptr, art_bloom_poly_0},
    {3312, 8, 0, 1.0f, nullptr, art_bloom_poly_1},
};
const float art_flagmask_poly_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame art_flagmask_frames[] = {
    {3313, 8, 0, 1.0f, nullptr, art_flagmask_poly_0},
};
const float art_demo_poly_0[] = {0.5416667f, -0.69014084f, 1.5416666f, -0.69014084f,
                                 1.5416666f, 0.30985916f,  0.5416667f, 0.30985916f};
const AnimationFrame art_demo_frames[] = {
    {3314, 8, 0, 1.0f, nullptr, art_demo_poly_0},
};
const AnimationEntry title_art_animations[] = {
    {"SkullParts", 0, 0.0f, 1, 0, 9, art_skullparts_frames},
    {"Text", 0, 0.0f, 1, 0, 8, art_text_frames},
    {"Drill", 0, 24.0f, -1, 0, 20, art_drill_frames},
    {"TunnelMask", 0, 32.0f, -1, 0, 11, art_tunnelmask_frames},
    {"TunnelMask2", 0, 32.0f, -1, 0, 11, art_tunnelmask2_frames},
    {"TunnelMaskEnd", 0, 32.0f, -1, 0, 11, art_tunnelmaskend_frames},
    {"TunnelMaskEnd2", 0, 32.0f, -1, 0, 11, art_tunnelmaskend2_frames},
    {"TunnelMaskEnd3", 0, 32.0f, -1, 0, 11, art_tunnelmaskend3_frames},
    {"Bloom", 0, 0.0f, 1, 0, 2, art_bloom_frames},
    {"Flagmask", 0, 32.0f, -1, 0, 1, art_flagmask_frames},
    {"Demo", 0, 0.0f, 1, 0, 1, art_demo_frames},
};

// Waves: movement 0 x, 1 y, 5 angle, 7 value only; period, phase offset and magnitude, each a
// base plus a drawn share of a range.
const WaveSettings art_wave_0 = {.enabled = 1,
                                 .movement = 0,
                                 .period = 0.1f,
                                 .period_random = 0.1f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.4,
                                 .magnitude = 1.0f,
                                 .magnitude_random = 1.0f};
const WaveSettings art_wave_1 = {.enabled = 1,
                                 .movement = 1,
                                 .period = 0.1f,
                                 .period_random = 0.1f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.2,
                                 .magnitude = 0.5f,
                                 .magnitude_random = 0.5f};
const WaveSettings art_wave_2 = {.enabled = 1,
                                 .movement = 5,
                                 .period = 0.1f,
                                 .period_random = 1.0f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 1.1,
                                 .magnitude = 1.0f,
                                 .magnitude_random = 1.0f};
const WaveSettings art_wave_3 = {.enabled = 1,
                                 .movement = 7,
                                 .period = 0.5f,
                                 .period_random = 0.5f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.0,
                                 .magnitude = 10.0f,
                                 .magnitude_random = 10.0f};
const WaveSettings art_wave_4 = {.enabled = 1,
                                 .movement = 0,
                                 .period = 0.2f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.1,
                                 .period_offset_random = 0.0,
                                 .magnitude = 1.1f,
                                 .magnitude_random = 0.0f};
const WaveSettings art_wave_5 = {.enabled = 1,
                                 .movement = 1,
                                 .period = 0.1f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.0,
                                 .magnitude = 1.5f,
                                 .magnitude_random = 0.0f};
const WaveSettings art_wave_6 = {.enabled = 1,
                                 .movement = 5,
                                 .period = 0.7f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.7,
                                 .period_offset_random = 0.0,
                                 .magnitude = 1.2f,
                                 .magnitude_random = 0.0f};
const WaveSettings art_wave_7 = {.enabled = 1,
                                 .movement = 0,
                                 .period = 0.3f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.0,
                                 .magnitude = 1.0f,
                                 .magnitude_random = 1.0f};
const WaveSettings art_wave_8 = {.enabled = 1,
                                 .movement = 1,
                                 .period = 0.1f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.0,
                                 .magnitude = 0.8f,
                                 .magnitude_random = 0.0f};
const WaveSettings art_wave_9 = {.enabled = 1,
                                 .movement = 5,
                                 .period = 0.8f,
                                 .period_random = 0.0f,
                                 .period_offset = 0.0,
                                 .period_offset_random = 0.4,
                                 .magnitude = 1.5f,
                                 .magnitude_random = 0.0f};
const WaveSettings art_wave_10 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.2f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.4,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 1.0f};
const WaveSettings art_wave_11 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.14f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.1,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_12 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_13 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.3f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.32,
                                  .period_offset_random = 0.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_14 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.05,
                                  .magnitude = 1.5f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_15 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.05,
                                  .magnitude = 0.7f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_16 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.8f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.7,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.1f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_17 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.7f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_18 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.07,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.3f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_19 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.03,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.6f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_20 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 1.0f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.9,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_21 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.12f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.1,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.6f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_22 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.1f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_23 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.5f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_24 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.7f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_25 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.8f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.3,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.1f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_26 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.02,
                                  .period_offset_random = 0.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_27 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.07f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.8f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_28 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.1f,
                                  .period_random = 1.0f,
                                  .period_offset = 0.04,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_29 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.3f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.1,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.3f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_30 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.13f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.4,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_31 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.6f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.5,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.8f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_32 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_33 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.7f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_34 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.2f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.2,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.9f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_35 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.3f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.1,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.6f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_36 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.2,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.6f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_37 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.4f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.4f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_38 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 1.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 1.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 6.0f};
const WaveSettings art_wave_39 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.1f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.2,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 1.0f};
const WaveSettings art_wave_40 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.5f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.1,
                                  .period_offset_random = 0.0,
                                  .magnitude = 5.1f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_41 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.3f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_42 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.3f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_43 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.4f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_44 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.13f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.6f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_45 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.5f,
                                  .period_random = 0.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_46 = {.enabled = 1,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 0.2f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_47 = {.enabled = 1,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.1f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 0.5f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_48 = {.enabled = 1,
                                  .movement = 5,
                                  .period = 0.1f,
                                  .period_random = 1.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 0.0f};
const WaveSettings art_wave_49 = {.enabled = 0,
                                  .movement = 0,
                                  .period = 0.2f,
                                  .period_random = 1.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 1.0,
                                  .magnitude = 2.0f,
                                  .magnitude_random = 6.0f};
const WaveSettings art_wave_50 = {.enabled = 0,
                                  .movement = 1,
                                  .period = 0.1f,
                                  .period_random = 0.1f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.2,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 1.0f};
const WaveSettings art_wave_51 = {.enabled = 0,
                                  .movement = 5,
                                  .period = 0.1f,
                                  .period_random = 1.0f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 1.1,
                                  .magnitude = 1.0f,
                                  .magnitude_random = 1.0f};
const WaveSettings art_wave_52 = {.enabled = 0,
                                  .movement = 7,
                                  .period = 0.5f,
                                  .period_random = 0.5f,
                                  .period_offset = 0.0,
                                  .period_offset_random = 0.0,
                                  .magnitude = 10.0f,
                                  .magnitude_random = 10.0f};
const BehaviourSlot art_slots_0[] = {{SlotKind::wave, &art_wave_0},
                                     {SlotKind::wave, &art_wave_1},
                                     {SlotKind::wave, &art_wave_2},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_1[] = {{SlotKind::wave, &art_wave_4},
                                     {SlotKind::wave, &art_wave_5},
                                     {SlotKind::wave, &art_wave_6},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_2[] = {{SlotKind::wave, &art_wave_7},
                                     {SlotKind::wave, &art_wave_8},
                                     {SlotKind::wave, &art_wave_9},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_3[] = {{SlotKind::wave, &art_wave_10},
                                     {SlotKind::wave, &art_wave_1},
                                     {SlotKind::wave, &art_wave_2},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_4[] = {{SlotKind::wave, &art_wave_11},
                                     {SlotKind::wave, &art_wave_12},
                                     {SlotKind::wave, &art_wave_13},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_5[] = {{SlotKind::wave, &art_wave_14},
                                     {SlotKind::wave, &art_wave_15},
                                     {SlotKind::wave, &art_wave_16},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_6[] = {{SlotKind::wave, &art_wave_17},
                                     {SlotKind::wave, &art_wave_18},
                                     {SlotKind::wave, &art_wave_19},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_7[] = {{SlotKind::wave, &art_wave_20},
                                     {SlotKind::wave, &art_wave_21},
                                     {SlotKind::wave, &art_wave_22},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_8[] = {{SlotKind::wave, &art_wave_23},
                                     {SlotKind::wave, &art_wave_24},
                                     {SlotKind::wave, &art_wave_25},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_9[] = {{SlotKind::wave, &art_wave_26},
                                     {SlotKind::wave, &art_wave_27},
                                     {SlotKind::wave, &art_wave_28},
                                     {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_10[] = {{SlotKind::wave, &art_wave_29},
                                      {SlotKind::wave, &art_wave_30},
                                      {SlotKind::wave, &art_wave_31},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_11[] = {{SlotKind::wave, &art_wave_32},
                                      {SlotKind::wave, &art_wave_33},
                                      {SlotKind::wave, &art_wave_34},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_12[] = {{SlotKind::wave, &art_wave_35},
                                      {SlotKind::wave, &art_wave_36},
                                      {SlotKind::wave, &art_wave_37},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_13[] = {{SlotKind::wave, &art_wave_38},
                                      {SlotKind::wave, &art_wave_39},
                                      {SlotKind::wave, &art_wave_2},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_14[] = {{SlotKind::wave, &art_wave_40},
                                      {SlotKind::wave, &art_wave_41},
                                      {SlotKind::wave, &art_wave_42},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_15[] = {{SlotKind::wave, &art_wave_43},
                                      {SlotKind::wave, &art_wave_44},
                                      {SlotKind::wave, &art_wave_45},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_16[] = {{SlotKind::wave, &art_wave_46},
                                      {SlotKind::wave, &art_wave_47},
                                      {SlotKind::wave, &art_wave_48},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_17[] = {{SlotKind::wave, &art_wave_49},
                                      {SlotKind::wave, &art_wave_50},
                                      {SlotKind::wave, &art_wave_51},
                                      {SlotKind::wave, &art_wave_3}};
const BehaviourSlot art_slots_18[] = {{SlotKind::wave, &art_wave_49},
                                      {SlotKind::wave, &art_wave_39},
                                      {SlotKind::wave, &art_wave_51},
                                      {SlotKind::wave, &art_wave_52}};
const double title_art_numbers[TitleArt_config_count][3] = {
    {0, 291, 209}, {0, 231, 81},  {0, 218, 184}, {0, 275, 204}, {0, 289, 217}, {0, 289, 217},
    {0, 329, 324}, {0, 277, 201}, {0, 277, 201}, {0, 215, 94},  {0, 275, 201}, {0, 279, 211},
    {0, 273, 202}, {0, 275, 202}, {0, 330, 291}, {0, 281, 205}, {0, 215, 115}, {0, 332, 289},
    {0, 329, 292}, {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 332, 291}, {0, 0, 0},
    {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 0, 0},
    {0, 0, 0},
};

}  // namespace

const SpriteTypeInfo TitleArt_type_info = {type_TitleArt, 11, title_art_animations};
// "Default" is no entry (the first, "SkullParts", keeping the frame); "FlagMask" finds
// "Flagmask".
const SpriteConfig TitleArt_configs[TitleArt_config_count] = {
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 14,
     .height = 21,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[0],
     .behaviour_count = 4,
     .behaviours = art_slots_0},  // 1
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 2,
     .width = 42.262913f,
     .height = 45.784824f,
     .number_count = 3,
     .numbers = title_art_numbers[1],
     .behaviour_count = 4,
     .behaviours = art_slots_1},  // 2
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 0,
     .width = 66.87065f,
     .height = 105.808f,
     .number_count = 3,
     .numbers = title_art_numbers[2],
     .behaviour_count = 4,
     .behaviours = art_slots_2},  // 3
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 5,
     .width = 83,
     .height = 90,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[3],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 4
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 87.8893f,
     .height = 46.581326f,
     .angle = -7.5226f,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[4],
     .behaviour_count = 4,
     .behaviours = art_slots_4},  // 5
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 87.8893f,
     .height = 46.581326f,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[5],
     .behaviour_count = 4,
     .behaviours = art_slots_4},  // 6
    {.type = &TitleArt_type_info,
     .animation = &text_Demo,
     .frame = 6,
     .width = 99.97301f,
     .height = 62.53105f,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[6],
     .behaviour_count = 4,
     .behaviours = art_slots_5},  // 7
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 0,
     .width = 106.880974f,
     .height = 112.180855f,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[7],
     .behaviour_count = 4,
     .behaviours = art_slots_6},  // 8
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 0,
     .width = 106.880974f,
     .height = 112.180855f,
     .angle = 44.6368f,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[8],
     .behaviour_count = 4,
     .behaviours = art_slots_6},  // 9
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 1,
     .width = 114.78676f,
     .height = 57.39338f,
     .number_count = 3,
     .numbers = title_art_numbers[9],
     .behaviour_count = 4,
     .behaviours = art_slots_7},  // 10
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 8,
     .width = 115,
     .height = 78,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[10],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 11
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 4,
     .width = 116,
     .height = 24,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[11],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 12
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 7,
     .width = 129,
     .height = 138,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[12],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 13
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 153,
     .height = 103,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[13],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 14
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 6,
     .width = 169.95412f,
     .height = 77.50327f,
     .number_count = 3,
     .numbers = title_art_numbers[14],
     .behaviour_count = 4,
     .behaviours = art_slots_8},  // 15
    {.type = &TitleArt_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 170,
     .height = 71,
     .visible = false,
     .number_count = 3,
     .numbers = title_art_numbers[15],
     .behaviour_count = 4,
     .behaviours = art_slots_9},  // 16
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 3,
     .width = 172.88774f,
     .height = 70.53132f,
     .number_count = 3,
     .numbers = title_art_numbers[16],
     .behaviour_count = 4,
     .behaviours = art_slots_10},  // 17
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 4,
     .width = 203.6061f,
     .height = 68.696365f,
     .number_count = 3,
     .numbers = title_art_numbers[17],
     .behaviour_count = 4,
     .behaviours = art_slots_11},  // 18
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 5,
     .width = 233.95161f,
     .height = 61.289364f,
     .number_count = 3,
     .numbers = title_art_numbers[18],
     .behaviour_count = 4,
     .behaviours = art_slots_12},  // 19
    {.type = &TitleArt_type_info,
     .animation = &text_TunnelMask,
     .frame = 0,
     .width = 250,
     .height = 250,
     .number_count = 3,
     .numbers = title_art_numbers[19],
     .behaviour_count = 4,
     .behaviours = art_slots_13},  // 20
    {.type = &TitleArt_type_info,
     .animation = &text_TunnelMask2,
     .frame = 6,
     .width = 250,
     .height = 250,
     .number_count = 3,
     .numbers = title_art_numbers[20],
     .behaviour_count = 4,
     .behaviours = art_slots_13},  // 21
    {.type = &TitleArt_type_info,
     .animation = &text_Drill,
     .frame = 0,
     .width = 278.25348f,
     .height = 128.03075f,
     .number_count = 3,
     .numbers = title_art_numbers[21],
     .behaviour_count = 4,
     .behaviours = art_slots_14},  // 22
    {.type = &TitleArt_type_info,
     .animation = &text_Text,
     .frame = 7,
     .width = 295.44858f,
     .height = 91.54892f,
     .number_count = 3,
     .numbers = title_art_numbers[22],
     .behaviour_count = 4,
     .behaviours = art_slots_15},  // 23
    {.type = &TitleArt_type_info,
     .animation = &text_Bloom,
     .frame = 1,
     .width = 500,
     .height = 500,
     .opacity = 0.2f,
     .effect_bits = 1,
     .number_count = 3,
     .numbers = title_art_numbers[23],
     .behaviour_count = 4,
     .behaviours = art_slots_16},  // 24
    {.type = &TitleArt_type_info,
     .animation = &text_Bloom,
     .frame = 0,
     .width = 500,
     .height = 500,
     .opacity = 0.3f,
     .effect_bits = 1,
     .number_count = 3,
     .numbers = title_art_numbers[24],
     .behaviour_count = 4,
     .behaviours = art_slots_3},  // 25
    {.type = &TitleArt_type_info,
     .animation = &text_TunnelMaskEnd,
     .frame = 0,
     .width = 512,
     .height = 250,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[25],
     .behaviour_count = 4,
     .behaviours = art_slots_13},  // 26
    {.type = &TitleArt_type_info,
     .animation = &text_TunnelMaskEnd2,
     .frame = 6,
     .width = 512,
     .height = 250,
     .number_count = 3,
     .numbers = title_art_numbers[26],
     .behaviour_count = 4,
     .behaviours = art_slots_13},  // 27
    {.type = &TitleArt_type_info,
     .animation = &text_TunnelMaskEnd3,
     .frame = 1,
     .width = 512,
     .height = 250,
     .number_count = 3,
     .numbers = title_art_numbers[27],
     .behaviour_count = 4,
     .behaviours = art_slots_13},  // 28
    {.type = &TitleArt_type_info,
     .animation = &text_FlagMask,
     .frame = 0,
     .width = 640,
     .height = 148,
     .number_count = 3,
     .numbers = title_art_numbers[28],
     .behaviour_count = 4,
     .behaviours = art_slots_17},  // 29
    {.type = &TitleArt_type_info,
     .animation = &text_Flagmask,
     .frame = 0,
     .width = 716,
     .height = 79,
     .collisions = false,
     .number_count = 3,
     .numbers = title_art_numbers[29],
     .behaviour_count = 4,
     .behaviours = art_slots_18},  // 30
    {.type = &TitleArt_type_info,
     .animation = &text_Flagmask,
     .frame = 0,
     .width = 716,
     .height = 360,
     .number_count = 3,
     .numbers = title_art_numbers[30],
     .behaviour_count = 4,
     .behaviours = art_slots_18},  // 31
};
