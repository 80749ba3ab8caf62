// Configurations of object types 82 to 91: the grapple marker, two tinted final-boss parts, the
// mortar, the after-boss dust, the worm drill glows, the rocking Sb12 decoration, the wheel
// platform, the 2-x tiles and the final boss's twin part. One frame row: image id, polygon
// floats, image-point count, relative duration, image-point ids, collision polygon (fractions of
// the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_66_115.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// "imagepoint 1", and "imagepoint 1" with "imagepoint 2".
const int32_t one_image_point[] = {17};
const int32_t two_image_points[] = {17, 18};

const float grapple_polygon_0[] = {
    -0.357142f,  -0.357142f,  0.0f, -0.321429f, 0.35714298f, -0.357142f,  0.28571397f, 0.0f,
    0.35714298f, 0.35714298f, 0.0f, 0.25f,      -0.357142f,  0.35714298f, -0.285714f,  0.0f};
const float grapple_polygon_1[] = {
    -0.384615f, -0.384615f, 0.0f, -0.346154f,  0.384615f,  -0.384615f, 0.307692f,  0.0f,
    0.384615f,  0.384615f,  0.0f, 0.26923102f, -0.384615f, 0.384615f,  -0.307692f, 0.0f};
const float grapple_polygon_2[] = {
    -0.4166662f, -0.4166662f, 0.0f, -0.375f,     0.41666597f, -0.4166662f, 0.33333302f,  0.0f,
    0.41666597f, 0.41666597f, 0.0f, 0.29166698f, -0.4166662f, 0.41666597f, -0.33333302f, 0.0f};
const AnimationFrame grapple_default_frames[] = {
    {8735, 16, 0, 1.0f, nullptr, grapple_polygon_0},  // 0
    {8736, 16, 0, 1.0f, nullptr, grapple_polygon_1},  // 1
    {8737, 16, 0, 1.0f, nullptr, grapple_polygon_2},  // 2
};
const AnimationEntry grapple_animations[] = {
    {"Default", 0, 10.0f, -1, 0, 3, grapple_default_frames},
};

const float naro83_polygon_0[] = {-0.48623854f, 0.40625f,  -0.48623854f, -0.40625f,
                                  0.51376146f,  -0.40625f, 0.51376146f,  0.40625f};
const AnimationFrame naro83_default_frames[] = {
    {6984, 8, 1, 1.0f, one_image_point, naro83_polygon_0},  // 0
};
const AnimationEntry naro83_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, naro83_default_frames},
};

const float mortar_polygon_0[] = {-0.27868864f, -0.687499f,      0.21311337f,  -0.687499f,
                                  0.21311337f,  -5.9604645e-08f, -0.27868864f, -5.9604645e-08f};
const float mortar_polygon_1[] = {-0.27419376f, -0.687499f,      0.20967627f,  -0.687499f,
                                  0.20967627f,  -5.9604645e-08f, -0.27419376f, -5.9604645e-08f};
const float mortar_polygon_2[] = {-0.27419376f, -0.6470575f,     0.20967627f,  -0.6470575f,
                                  0.20967627f,  -4.7683716e-07f, -0.27419376f, -4.7683716e-07f};
const float mortar_polygon_3[] = {-0.20000021f, -0.687499f,      0.299999f,    -0.687499f,
                                  0.299999f,    -5.9604645e-08f, -0.20000021f, -5.9604645e-08f};
const float mortar_polygon_4[] = {-0.54999965f,   0.16666698f,  -0.54999965f,   -0.28333402f,
                                  3.5762787e-07f, -0.28333402f, 3.5762787e-07f, 0.16666698f};
const float mortar_polygon_5[] = {-0.23333351f, -0.687499f,      0.21666598f,  -0.687499f,
                                  0.21666598f,  -5.9604645e-08f, -0.23333351f, -5.9604645e-08f};
const float mortar_polygon_6[] = {-0.30645165f, -0.92f, 0.67741936f,  -0.92f,
                                  0.67741936f,  -0.92f, -0.30645165f, -0.92f};
const float mortar_polygon_7[] = {-0.22222234f, -0.6346147f,    0.20634863f,  -0.6346147f,
                                  0.20634863f,  2.9802322e-07f, -0.22222234f, 2.9802322e-07f};
const float mortar_polygon_8[] = {-0.22222234f, -0.687499f,      0.20634863f,  -0.687499f,
                                  0.20634863f,  -5.9604645e-08f, -0.22222234f, -5.9604645e-08f};
const AnimationFrame mortar_idle0_frames[] = {
    {504, 8, 2, 1.0f, two_image_points, mortar_polygon_0},  // 0
    {505, 8, 2, 1.0f, two_image_points, mortar_polygon_0},  // 1
    {506, 8, 2, 1.0f, two_image_points, mortar_polygon_0},  // 2
    {507, 8, 2, 1.0f, two_image_points, mortar_polygon_0},  // 3
};
const AnimationFrame mortar_idle1_frames[] = {
    {508, 8, 2, 1.0f, two_image_points, mortar_polygon_0},  // 0
};
const AnimationFrame mortar_unmask_frames[] = {
    {509, 8, 2, 1.0f, two_image_points, mortar_polygon_1},  // 0
    {510, 8, 2, 1.0f, two_image_points, mortar_polygon_1},  // 1
    {511, 8, 2, 2.0f, two_image_points, mortar_polygon_2},  // 2
    {512, 8, 2, 3.0f, two_image_points, mortar_polygon_1},  // 3
    {513, 8, 2, 1.0f, two_image_points, mortar_polygon_1},  // 4
    {514, 8, 2, 1.0f, two_image_points, mortar_polygon_1},  // 5
};
const AnimationFrame mortar_idle0old_frames[] = {
    {515, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 0
    {516, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 1
    {517, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 2
    {518, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 3
};
const AnimationFrame mortar_idle1old_frames[] = {
    {519, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 0
    {520, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 1
    {521, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 2
    {522, 8, 2, 1.0f, two_image_points, mortar_polygon_3},  // 3
};
const AnimationFrame mortar_scratch_frames[] = {
    {523, 8, 1, 1.0f, one_image_point, mortar_polygon_4},  // 0
};
const AnimationFrame mortar_animation2_frames[] = {
    {524, 8, 2, 1.0f, two_image_points, mortar_polygon_5},  // 0
    {525, 8, 2, 1.0f, two_image_points, mortar_polygon_5},  // 1
    {526, 8, 2, 2.0f, two_image_points, mortar_polygon_6},  // 2
    {527, 8, 2, 3.0f, two_image_points, mortar_polygon_7},  // 3
    {528, 8, 2, 1.0f, two_image_points, mortar_polygon_8},  // 4
    {529, 8, 2, 1.0f, two_image_points, mortar_polygon_5},  // 5
    {530, 8, 2, 1.0f, two_image_points, mortar_polygon_5},  // 6
};
const AnimationEntry mortar_animations[] = {
    {"Idle0", 0, 8.0f, -1, 0, 4, mortar_idle0_frames},
    {"Idle1", 0, 8.0f, -1, 0, 1, mortar_idle1_frames},
    {"Unmask", 0, 8.0f, 1, 0, 6, mortar_unmask_frames},
    {"Idle0Old", 0, 8.0f, -1, 0, 4, mortar_idle0old_frames},
    {"Idle1Old", 0, 8.0f, -1, 0, 4, mortar_idle1old_frames},
    {"scratch", 0, 8.0f, -1, 0, 1, mortar_scratch_frames},
    {"Animation2", 0, 8.0f, 1, 0, 7, mortar_animation2_frames},
};

const float naro86_polygon_0[] = {-0.10000001f, 0.5128205f,  -0.10000001f, -0.4871795f,
                                  0.7f,         -0.4871795f, 0.7f,         0.5128205f};
const AnimationFrame naro86_default_frames[] = {
    {7229, 8, 1, 1.0f, one_image_point, naro86_polygon_0},  // 0
};
const AnimationEntry naro86_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, naro86_default_frames},
};

const float glow_polygon_0[] = {-0.046875f, -0.046875f, 0.046875f,  -0.046875f,
                                0.046875f,  0.046875f,  -0.046875f, 0.046875f};
const AnimationFrame glow_lrg_frames[] = {
    {5764, 8, 0, 1.0f, nullptr, glow_polygon_0},  // 0
};
const AnimationEntry glow_animations[] = {
    {"Lrg", 0, 0.0f, 1, 0, 1, glow_lrg_frames},
};

const float sb12_polygon_0[] = {-0.29761943f, 1.074989f,   0.45238057f,
                                1.074989f,    0.07738057f, 1.10742f};
const float sb12_polygon_1[] = {-0.40476227f, 0.5608977f,    0.34523773f,
                                0.5608977f,   -0.029762268f, 0.6399307f};
const AnimationFrame sb12_default_frames[] = {
    {9859, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 0
};
const AnimationFrame sb12_fall_frames[] = {
    {9860, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 0
    {9861, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 1
    {9862, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 2
    {9863, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 3
    {9864, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 4
    {9865, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 5
    {9866, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 6
    {9867, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 7
    {9868, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 8
    {9869, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 9
    {9870, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 10
    {9871, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 11
    {9872, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 12
    {9873, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 13
    {9874, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 14
    {9873, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 15
};
const AnimationFrame sb12_idle_frames[] = {
    {9875, 6, 1, 1.0f, one_image_point, sb12_polygon_1},  // 0
};
const AnimationFrame sb12_animation2_frames[] = {
    {9876, 6, 1, 1.0f, one_image_point, sb12_polygon_0},  // 0
};
const AnimationEntry sb12_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, sb12_default_frames},
    {"Fall", 0, 20.0f, 1, 0, 16, sb12_fall_frames},
    {"Idle", 0, 6.0f, -1, 0, 1, sb12_idle_frames},
    {"Animation2", 0, 0.0f, 1, 0, 1, sb12_animation2_frames},
};

const float wheel_polygon_0[] = {-0.4021739f, -0.7972958f, -0.222826f,  -1.1486489f, -0.0027169883f,
                                 -1.2702701f, 0.222826f,   -1.1486489f, 0.39674002f, -0.7972958f,
                                 0.47282702f, -0.4594528f, -0.4728261f, -0.4594528f};
const float wheel_polygon_1[] = {-0.4545455f, -0.1739133f, -0.30303f,   -0.5217393f,
                                 0.0f,        -0.673913f,  0.30303f,    -0.5217393f,
                                 0.45454502f, -0.1739133f, 0.45454502f, 0.21739167f,
                                 0.0f,        -0.4565213f, -0.4545455f, 0.21739167f};
const float wheel_polygon_2[] = {-0.4021739f,    -0.7972958f, -0.222826f,  -1.1486489f,
                                 -0.0027169883f, -1.2702701f, 0.222826f,   -1.1486489f,
                                 0.39674002f,    -0.7972958f, 0.47282702f, -0.4594528f,
                                 0.0f,           -0.7297228f, -0.4728261f, -0.4594528f};
const AnimationFrame wheel_default_frames[] = {
    {2063, 14, 0, 1.0f, nullptr, wheel_polygon_0},  // 0
    {2064, 16, 0, 1.0f, nullptr, wheel_polygon_1},  // 1
    {2065, 16, 0, 1.0f, nullptr, wheel_polygon_2},  // 2
};
const AnimationFrame wheel_on_frames[] = {
    {2066, 14, 0, 1.0f, nullptr, wheel_polygon_0},  // 0
    {2067, 16, 0, 1.0f, nullptr, wheel_polygon_1},  // 1
    {2068, 16, 0, 1.0f, nullptr, wheel_polygon_2},  // 2
};
const AnimationEntry wheel_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, wheel_default_frames},
    {"On", 0, 0.0f, 1, 0, 3, wheel_on_frames},
};

const float twin_polygon_0[] = {-0.5f, -0.055555556f, 0.5f,  -0.055555556f,
                                0.5f,  0.9444444f,    -0.5f, 0.9444444f};
const float twin_polygon_1[] = {-0.5f, -0.021276595f, 0.5f,  -0.021276595f,
                                0.5f,  0.9787234f,    -0.5f, 0.9787234f};
const float twin_polygon_2[] = {-0.5f, -0.020833334f, 0.5f,  -0.020833334f,
                                0.5f,  0.9791667f,    -0.5f, 0.9791667f};
const float twin_polygon_3[] = {-0.5102041f, -0.02f, 0.48979592f, -0.02f,
                                0.48979592f, 0.98f,  -0.5102041f, 0.98f};
const float twin_polygon_4[] = {-0.56f, -0.01923077f, 0.44f,  -0.01923077f,
                                0.44f,  0.9807692f,   -0.56f, 0.9807692f};
const float twin_polygon_5[] = {-0.59183675f, -0.018867925f, 0.40816325f,  -0.018867925f,
                                0.40816325f,  0.9811321f,    -0.59183675f, 0.9811321f};
const float twin_polygon_6[] = {-0.6122449f, -0.018518519f, 0.3877551f,  -0.018518519f,
                                0.3877551f,  0.9814815f,    -0.6122449f, 0.9814815f};
const float twin_polygon_7[] = {-0.63265306f, -0.018867925f, 0.36734694f,  -0.018867925f,
                                0.36734694f,  0.9811321f,    -0.63265306f, 0.9811321f};
const float twin_polygon_8[] = {-0.66f,      -0.02f, 0.33999997f, -0.02f,
                                0.33999997f, 0.98f,  -0.66f,      0.98f};
const float twin_polygon_9[] = {-0.6862745f, -0.021276595f, 0.31372547f, -0.021276595f,
                                0.31372547f, 0.9787234f,    -0.6862745f, 0.9787234f};
const float twin_polygon_10[] = {-0.7058824f, -0.02173913f, 0.29411763f, -0.02173913f,
                                 0.29411763f, 0.9782609f,   -0.7058824f, 0.9782609f};
const float twin_polygon_11[] = {-0.64f, -0.020833334f, 0.36f,  -0.020833334f,
                                 0.36f,  0.9791667f,    -0.64f, 0.9791667f};
const float twin_polygon_12[] = {-0.5882353f, -0.020408163f, 0.41176468f, -0.020408163f,
                                 0.41176468f, 0.97959185f,   -0.5882353f, 0.97959185f};
const float twin_polygon_13[] = {-0.56f, -0.020408163f, 0.44f,  -0.020408163f,
                                 0.44f,  0.97959185f,   -0.56f, 0.97959185f};
const float twin_polygon_14[] = {-0.54f,      0.020833334f, 0.45999998f, 0.020833334f,
                                 0.45999998f, 1.0208334f,   -0.54f,      1.0208334f};
const float twin_polygon_15[] = {-0.52f,      0.06521739f, 0.48000002f, 0.06521739f,
                                 0.48000002f, 1.0652174f,  -0.52f,      1.0652174f};
const float twin_polygon_16[] = {-0.5f, 0.11363637f, 0.5f,  0.11363637f,
                                 0.5f,  1.1136364f,  -0.5f, 1.1136364f};
const float twin_polygon_17[] = {-0.5f, 0.16666667f, 0.5f,  0.16666667f,
                                 0.5f,  1.1666666f,  -0.5f, 1.1666666f};
const float twin_polygon_18[] = {-0.49056605f, 0.2f, 0.5094339f,   0.2f,
                                 0.5094339f,   1.2f, -0.49056605f, 1.2f};
const float twin_polygon_19[] = {-0.49056605f, 0.20512821f, 0.5094339f,   0.20512821f,
                                 0.5094339f,   1.2051282f,  -0.49056605f, 1.2051282f};
const float twin_polygon_20[] = {-0.5925926f, 0.15789473f, 0.4074074f,  0.15789473f,
                                 0.4074074f,  1.1578947f,  -0.5925926f, 1.1578947f};
const float twin_polygon_21[] = {-0.6981132f, 0.10526316f, 0.3018868f,  0.10526316f,
                                 0.3018868f,  1.1052631f,  -0.6981132f, 1.1052631f};
const float twin_polygon_22[] = {-0.6981132f, 0.15f, 0.3018868f,  0.15f,
                                 0.3018868f,  1.15f, -0.6981132f, 1.15f};
const float twin_polygon_23[] = {-0.6666667f, 0.23255815f, 0.3333333f,  0.23255815f,
                                 0.3333333f,  1.2325581f,  -0.6666667f, 1.2325581f};
const float twin_polygon_24[] = {-0.62f, 0.29166666f, 0.38f,  0.29166666f,
                                 0.38f,  1.2916666f,  -0.62f, 1.2916666f};
const float twin_polygon_25[] = {-0.5510204f, 0.3018868f, 0.44897962f, 0.3018868f,
                                 0.44897962f, 1.3018868f, -0.5510204f, 1.3018868f};
const float twin_polygon_26[] = {-0.6458333f, 0.2857143f, 0.3541667f,  0.2857143f,
                                 0.3541667f,  1.2857143f, -0.6458333f, 1.2857143f};
const float twin_polygon_27[] = {-0.9777778f, 0.22033899f, 0.02222222f, 0.22033899f,
                                 0.02222222f, 1.220339f,   -0.9777778f, 1.220339f};
const float twin_polygon_28[] = {-1.3488373f,  0.2f, -0.34883726f, 0.2f,
                                 -0.34883726f, 1.2f, -1.3488373f,  1.2f};
const float twin_polygon_29[] = {-1.5476191f, 0.20338982f, -0.5476191f, 0.20338982f,
                                 -0.5476191f, 1.2033899f,  -1.5476191f, 1.2033899f};
const float twin_polygon_30[] = {-0.5f, -0.0754717f, 0.5f,  -0.0754717f,
                                 0.5f,  0.9245283f,  -0.5f, 0.9245283f};
const float twin_polygon_31[] = {-0.5f, -0.083333336f, 0.5f,  -0.083333336f,
                                 0.5f,  0.9166667f,    -0.5f, 0.9166667f};
const float twin_polygon_32[] = {-0.5f, -0.075f, 0.5f, -0.075f, 0.5f, 0.925f, -0.5f, 0.925f};
const float twin_polygon_33[] = {-0.5f, -0.12903225f, 0.5f,  -0.12903225f,
                                 0.5f,  0.87096775f,  -0.5f, 0.87096775f};
const float twin_polygon_34[] = {-0.5f, -0.14285715f, 0.5f,  -0.14285715f,
                                 0.5f,  0.85714287f,  -0.5f, 0.85714287f};
const float twin_polygon_35[] = {-0.5f, -0.2580645f, 0.5f,  -0.2580645f,
                                 0.5f,  0.7419355f,  -0.5f, 0.7419355f};
const float twin_polygon_36[] = {-0.5f, -0.3529412f, 0.5f,  -0.3529412f,
                                 0.5f,  0.6470588f,  -0.5f, 0.6470588f};
const float twin_polygon_37[] = {-0.5f, -0.34285715f, 0.5f,  -0.34285715f,
                                 0.5f,  0.6571428f,   -0.5f, 0.6571428f};
const float twin_polygon_38[] = {-0.5f, -0.37142858f, 0.5f,  -0.37142858f,
                                 0.5f,  0.62857145f,  -0.5f, 0.62857145f};
const AnimationFrame twin_default_frames[] = {
    {7045, 8, 0, 1.0f, nullptr, twin_polygon_0},  // 0
};
const AnimationFrame twin_death_frames[] = {
    {7046, 8, 0, 1.0f, nullptr, twin_polygon_1},   // 0
    {7047, 8, 0, 1.0f, nullptr, twin_polygon_2},   // 1
    {7048, 8, 0, 1.0f, nullptr, twin_polygon_3},   // 2
    {7049, 8, 0, 1.0f, nullptr, twin_polygon_4},   // 3
    {7050, 8, 0, 1.0f, nullptr, twin_polygon_5},   // 4
    {7051, 8, 0, 1.0f, nullptr, twin_polygon_6},   // 5
    {7052, 8, 0, 1.0f, nullptr, twin_polygon_7},   // 6
    {7053, 8, 0, 1.0f, nullptr, twin_polygon_8},   // 7
    {7054, 8, 0, 1.0f, nullptr, twin_polygon_9},   // 8
    {7055, 8, 0, 1.0f, nullptr, twin_polygon_10},  // 9
    {7056, 8, 0, 1.0f, nullptr, twin_polygon_9},   // 10
};
const AnimationFrame twin_death1_frames[] = {
    {7051, 8, 0, 1.0f, nullptr, twin_polygon_6},   // 0
    {7052, 8, 0, 1.0f, nullptr, twin_polygon_7},   // 1
    {7053, 8, 0, 1.0f, nullptr, twin_polygon_8},   // 2
    {7054, 8, 0, 1.0f, nullptr, twin_polygon_9},   // 3
    {7055, 8, 0, 1.0f, nullptr, twin_polygon_10},  // 4
    {7056, 8, 0, 1.0f, nullptr, twin_polygon_9},   // 5
    {7053, 8, 0, 1.0f, nullptr, twin_polygon_8},   // 6
    {7057, 8, 0, 1.0f, nullptr, twin_polygon_6},   // 7
};
const AnimationFrame twin_death2_frames[] = {
    {7058, 8, 0, 1.0f, nullptr, twin_polygon_11},  // 0
    {7059, 8, 0, 1.0f, nullptr, twin_polygon_12},  // 1
    {7060, 8, 0, 1.0f, nullptr, twin_polygon_13},  // 2
    {7061, 8, 0, 1.0f, nullptr, twin_polygon_14},  // 3
    {7062, 8, 0, 1.0f, nullptr, twin_polygon_15},  // 4
    {7063, 8, 0, 1.0f, nullptr, twin_polygon_16},  // 5
    {7064, 8, 0, 1.0f, nullptr, twin_polygon_17},  // 6
    {7065, 8, 0, 1.0f, nullptr, twin_polygon_18},  // 7
    {7066, 8, 0, 1.0f, nullptr, twin_polygon_19},  // 8
    {7067, 8, 0, 1.0f, nullptr, twin_polygon_20},  // 9
    {7068, 8, 0, 1.0f, nullptr, twin_polygon_21},  // 10
    {7069, 8, 0, 1.0f, nullptr, twin_polygon_22},  // 11
    {7070, 8, 0, 1.0f, nullptr, twin_polygon_23},  // 12
    {7071, 8, 0, 1.0f, nullptr, twin_polygon_24},  // 13
};
const AnimationFrame twin_death3_frames[] = {
    {7072, 8, 0, 1.0f, nullptr, twin_polygon_25},  // 0
    {7073, 8, 0, 1.0f, nullptr, twin_polygon_26},  // 1
    {7074, 8, 0, 1.0f, nullptr, twin_polygon_27},  // 2
    {7075, 8, 0, 1.0f, nullptr, twin_polygon_28},  // 3
    {7076, 8, 0, 1.0f, nullptr, twin_polygon_29},  // 4
};
const AnimationFrame twin_animation3_frames[] = {
    {7045, 8, 0, 1.0f, nullptr, twin_polygon_0},   // 0
    {7077, 8, 0, 1.0f, nullptr, twin_polygon_30},  // 1
    {7078, 8, 0, 1.0f, nullptr, twin_polygon_31},  // 2
    {7079, 8, 0, 1.0f, nullptr, twin_polygon_32},  // 3
    {7080, 8, 0, 1.0f, nullptr, twin_polygon_33},  // 4
    {7081, 8, 0, 1.0f, nullptr, twin_polygon_34},  // 5
    {7082, 8, 0, 1.0f, nullptr, twin_polygon_35},  // 6
    {7083, 8, 0, 1.0f, nullptr, twin_polygon_36},  // 7
    {7084, 8, 0, 1.0f, nullptr, twin_polygon_37},  // 8
    {7085, 8, 0, 1.0f, nullptr, twin_polygon_38},  // 9
};
const AnimationEntry twin_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, twin_default_frames},
    {"Death", 0, 0.0f, 1, 0, 11, twin_death_frames},
    {"Death1", 0, 0.0f, 1, 0, 8, twin_death1_frames},
    {"Death2", 0, 0.0f, 1, 0, 14, twin_death2_frames},
    {"Death3", 0, 0.0f, 1, 0, 5, twin_death3_frames},
    {"Animation3", 0, 0.0f, 1, 0, 10, twin_animation3_frames},
};

// The colour tint (effect set 2, chain 2) at full red, green and blue.
constexpr uint64_t tint_effect = 0x20;
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
const int32_t naro_parts_all[] = {family_NaroPartsAll, 0};                // 561
const int32_t enemies_and_actors[] = {family_Enemies, family_Actors, 0};  // 545, 554
const int32_t solid_structures[] = {family_SolidStructures, 0};           // 544

// Mortar: number 0 is 0; numbers 1 to 3 go to its three shots, 0 being no shot.
const double mortar_shots_1[] = {0, 4946, 4976, 4960};
const double mortar_shots_2[] = {0, 5824, 5856, 5888};
const double mortar_shots_3[] = {0, 10844, 10902, 10988};
const double mortar_shots_4[] = {0, 11514, 11586, 11662};
const double mortar_shots_5[] = {0, 0, 0, 0};
const double mortar_shots_6[] = {0, 10138, 10176, 10208};

void mortar_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Mortar(*f, *s);
}

// WormDrillGlow: number 0 pairs the glow with a drill.
const double glow_drill_1[] = {1};
const double glow_drill_2[] = {2};

// Sb12Decor: rocks 2 degrees either way every 4 s from phase 0; a pin in slot 1.
const double sb12_numbers[] = {0};
const WaveSettings sb12_rock = {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 2};
const BehaviourSlot sb12_slots[] = {{SlotKind::wave, &sb12_rock}, {SlotKind::pin}};

const SolidSettings wheel_solid = {};
const BehaviourSlot wheel_slots[] = {{SlotKind::solid, &wheel_solid}};

}  // namespace

const SpriteTypeInfo GrappleMarker_type_info = {type_GrappleMarker, 1, grapple_animations};
const SpriteConfig GrappleMarker_configs[GrappleMarker_config_count] = {
    // Hidden until the grapple events find a target.
    {.type = &GrappleMarker_type_info,
     .animation = &text_Default,
     .width = 28,
     .height = 28,
     .visible = false},
};

const SpriteTypeInfo NaroPart83_type_info = {type_NaroPart83, 1, naro83_animations, naro_parts};
const SpriteConfig NaroPart83_configs[NaroPart83_config_count] = {
    {.type = &NaroPart83_type_info,
     .animation = &text_Default,
     .width = 109,
     .height = 96,
     .opacity = 0.85f,
     .angle = 90,
     .effect_bits = tint_effect,
     .effect_param_count = 3,
     .effect_params = tint_white},
};

const SpriteTypeInfo Mortar_type_info = {type_Mortar, 7, mortar_animations, enemies_and_actors};
// "Default" is not in the table: those start on "Idle0".
#define MORTAR(name, w, shots)                                                        \
    {                                                                                 \
        .type = &Mortar_type_info, .animation = &name, .width = w, .height = 48,      \
        .number_count = 4, .numbers = shots, .on_frame_changed = mortar_frame_changed \
    }
const SpriteConfig Mortar_configs[Mortar_config_count] = {
    MORTAR(text_Idle0, -61, mortar_shots_1),   MORTAR(text_Idle0, -61, mortar_shots_2),
    MORTAR(text_Default, -61, mortar_shots_3), MORTAR(text_Default, -61, mortar_shots_4),
    MORTAR(text_Default, 61, mortar_shots_5),  MORTAR(text_Default, 61, mortar_shots_6),
};
#undef MORTAR

const SpriteTypeInfo NaroPart86_type_info = {type_NaroPart86, 1, naro86_animations, naro_parts};
const SpriteConfig NaroPart86_configs[NaroPart86_config_count] = {
    {.type = &NaroPart86_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 78,
     .opacity = 0.58f,
     .angle = 90,
     .effect_bits = tint_effect,
     .effect_param_count = 3,
     .effect_params = tint_white},
};

const SpriteTypeInfo WormDrillGlow_type_info = {type_WormDrillGlow, 1, glow_animations};
// Additive; "Default" is not in the table, so "Lrg".
#define GLOW(drill)                                                                                \
    {                                                                                              \
        .type = &WormDrillGlow_type_info, .animation = &text_Default, .width = 256, .height = 256, \
        .opacity = 0.3f, .effect_bits = 1, .number_count = 1, .numbers = drill                     \
    }
const SpriteConfig WormDrillGlow_configs[WormDrillGlow_config_count] = {GLOW(glow_drill_1),
                                                                        GLOW(glow_drill_2)};
#undef GLOW

const SpriteTypeInfo Sb12Decor_type_info = {type_Sb12Decor, 4, sb12_animations};
#define SB12(turn)                                                                         \
    {                                                                                      \
        .type = &Sb12Decor_type_info, .animation = &text_Idle, .width = 84, .height = 119, \
        .angle = turn, .number_count = 1, .numbers = sb12_numbers, .behaviour_count = 2,   \
        .behaviours = sb12_slots                                                           \
    }
const SpriteConfig Sb12Decor_configs[Sb12Decor_config_count] = {SB12(-90), SB12(0)};
#undef SB12

const SpriteTypeInfo WheelPlatform_type_info = {type_WheelPlatform, 2, wheel_animations,
                                                solid_structures};
const SpriteConfig WheelPlatform_configs[WheelPlatform_config_count] = {
    {.type = &WheelPlatform_type_info,
     .animation = &text_Default,
     .width = 184,
     .height = 74,
     .behaviour_count = 1,
     .behaviours = wheel_slots},
};

const SpriteTypeInfo Boss4PartTwin_type_info = {type_Boss4PartTwin, 6, twin_animations,
                                                naro_parts_all};
const SpriteConfig Boss4PartTwin_configs[Boss4PartTwin_config_count] = {
    {.type = &Boss4PartTwin_type_info,
     .animation = &text_Default,
     .width = 52,
     .height = 54,
     .effect_bits = tint_effect,
     .effect_param_count = 3,
     .effect_params = tint_white},
};

// ---- AfterBossParticles and Stage22TilesB ----------------------------------------------------

namespace {

// Sprays from creation; the 4-Boss start-of-layout events switch it off.
const ParticlesConfig after_boss_particles = {.type_id = type_AfterBossParticles,
                                              .image_id = 10240,
                                              .rate = 90,
                                              .one_shot = 0,
                                              .spray_cone = 360,
                                              .speed = 0,
                                              .size = 3,
                                              .particle_opacity = 0.9f,
                                              .grow_rate = 0,
                                              .x_randomiser = 720,
                                              .y_randomiser = 70,
                                              .speed_randomiser = 0,
                                              .size_randomiser = 0,
                                              .grow_randomiser = 0,
                                              .acceleration = 0,
                                              .gravity = 0,
                                              .angle_wander = 0,
                                              .speed_wander = 0,
                                              .opacity_wander = 20,
                                              .destroy_mode = 0,
                                              .timeout = 0.5f,
                                              .width = 128,
                                              .height = 128};

// From the top-left corner, 512 high.
constexpr TiledBackgroundConfig stage22_tiles(float width) {
    return {.type_id = type_Stage22TilesB, .image_id = 4969, .width = width, .height = 512};
}
const TiledBackgroundConfig stage22_tiles_b[] = {stage22_tiles(1487), stage22_tiles(1519),
                                                 stage22_tiles(2480), stage22_tiles(5390)};

}  // namespace

FrameObject* create_AfterBossParticles_1(double x, double y) {
    return create_particles_config(after_boss_particles, x, y);
}
#define STAGE22_TILES(k)                                                     \
    FrameObject* create_Stage22TilesB_##k(double x, double y) {              \
        return create_tiled_background_config(stage22_tiles_b[(k)-1], x, y); \
    }
STAGE22_TILES(1)
STAGE22_TILES(2)
STAGE22_TILES(3)
STAGE22_TILES(4)
#undef STAGE22_TILES
