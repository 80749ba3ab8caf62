// Fade covers, the pause buttons' backing, the first boss's gun, background walkers, volcanoes,
// airship sails, the drill and sticker-book meters and the other pieces of object types 126 to
// 141: animation tables and one row per configuration. One frame row: image id, polygon floats,
// image-point count, relative duration, image-point ids, collision polygon (fractions of the
// image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.315f, -0.5f, 0.31f, -0.5f, 0.31f, 0.5f, -0.315f, 0.5f};
const float polygon_1[] = {-0.125f, -0.125f, 0.125f, -0.125f, 0.125f, 0.125f, -0.125f, 0.125f};
const float polygon_2[] = {-0.115384616f, -0.009524003f, 0.88461536f,
                           -0.1333333f,   0.88461536f,   0.48571503f};
const float polygon_3[] = {0.11538483f, 0.266666f, 0.8076928f, -0.06666601f, 0.8076928f, 0.533334f};
const float polygon_4[] = {0.11538483f, 0.39999968f, 0.8076928f,
                           0.06666666f, 0.8076928f,  0.6666677f};
const float polygon_5[] = {0.15384638f, 0.4666657f,  0.84615433f,
                           0.13333367f, 0.84615433f, 0.73333365f};
const float polygon_6[] = {-0.1f, -0.1530613f, 0.9f, -0.2857143f, 0.9f, 0.3775517f};
const float polygon_7[] = {0.266667f, 0.21428527f, 0.866667f, -0.1428568f, 0.866667f, 0.5000003f};
const float polygon_8[] = {0.266667f, 0.2142857f, 0.866667f, -0.1428573f, 0.866667f, 0.5000007f};
const float polygon_9[] = {0.266667f, 0.21428514f, 0.866667f, -0.14285687f, 0.866667f, 0.5000001f};
const float polygon_10[] = {0.266667f,    0.07142812f, 0.866667f,
                            -0.28571397f, 0.866667f,   0.35714316f};
const float polygon_11[] = {0.266667f,   -0.071429014f, 0.866667f,
                            -0.4285711f, 0.866667f,     0.21428603f};
const float polygon_12[] = {0.266667f,    0.06666666f, 0.866667f,
                            -0.26666635f, 0.866667f,   0.33333364f};
const float polygon_13[] = {0.266667f, 0.0625f, 0.866667f, -0.2499997f, 0.866667f, 0.3125f};
const float polygon_14[] = {0.266667f, 0.0625f, 0.866667f, -0.25f, 0.866667f, 0.31249994f};
const float polygon_15[] = {0.2580648f, 0.0625f, 0.83870983f, -0.25f, 0.83870983f, 0.31249994f};
const float polygon_16[] = {0.266667f,    0.058823287f, 0.866667f,
                            -0.23529372f, 0.866667f,    0.29411831f};
const float polygon_17[] = {0.2580648f, 0.0625f, 0.83870983f, -0.25f, 0.83870983f, 0.3125f};
const float polygon_18[] = {0.2413792f,    0.17647031f, 0.7931032f,
                            -0.117646724f, 0.7931032f,  0.4117653f};
const float polygon_19[] = {0.28571513f,  0.19999966f, 0.89285713f,
                            -0.13333334f, 0.89285713f, 0.46666768f};
const float polygon_20[] = {0.29629686f, 0.2f, 0.8518518f, -0.133333f, 0.8518518f, 0.466667f};
const float polygon_21[] = {0.13961694f, 0, 0.42086694f, -0.078125f, 0.42086694f, 0.0625f};
const float polygon_22[] = {0.275863f,    0.16666621f, 0.86206895f,
                            -0.11111079f, 0.86206895f, 0.3888902f};
const float polygon_23[] = {-0.5f, -0.375f, 0.5f, -0.375f, 0.5f, 0.625f, -0.5f, 0.625f};
const float polygon_24[] = {-0.08571429f, -0.5833333f, 0.9142857f,   -0.5833333f,
                            0.9142857f,   0.4166667f,  -0.08571429f, 0.4166667f};
const float polygon_25[] = {-0.3125f, -0.46875f, 0.3125f,  -0.46875f,
                            0.3125f,  0.03125f,  -0.3125f, 0.03125f};
const float polygon_26[] = {-0.3125f, -0.5f, 0.3125f, -0.5f, 0.3125f, 0, -0.3125f, 0};
const float polygon_27[] = {-0.3571427f, -0.6785717f,  0.39285728f, -0.6785717f,
                            0.39285728f, -0.10714275f, -0.3571427f, -0.10714376f};
const float polygon_28[] = {-0.3571427f, -0.89285743f, 0.39285728f, -0.89285743f,
                            0.39285728f, -0.32142848f, -0.3571427f, -0.3214295f};
const float polygon_29[] = {-0.3571427f, -1.0000002f,  0.39285728f, -1.0000002f,
                            0.39285728f, -0.42857128f, -0.3571427f, -0.4285723f};
const float polygon_30[] = {-0.492f,     -0.9919355f,  0.50799996f, -0.9919355f,
                            0.50799996f, 0.008064508f, -0.492f,     0.008064508f};
const float polygon_31[] = {-0.492f, -0.5774652f,   0.508f,  -0.5774652f,
                            0.508f,  0.0046948195f, -0.492f, 0.0046948195f};
const float polygon_32[] = {-0.492f, -0.3993503f,   0.508f,  -0.3993503f,
                            0.508f,  0.0032467246f, -0.492f, 0.0032467246f};
const float polygon_33[] = {-0.5f, -0.672f, 0.5f, -0.672f, 0.5f, 0.328f, -0.5f, 0.328f};
const float polygon_34[] = {-0.13749999f, -0.275f,     0.13749999f,  -0.27499902f,
                            0.13749999f,  0.27499998f, -0.13749999f, 0.27499998f};
const float polygon_35[] = {-0.22f, -0.275f,     0.22f,  -0.27499902f,
                            0.22f,  0.27499998f, -0.22f, 0.27499998f};
const float polygon_36[] = {-0.2727275f,   -0.25f,     -0.056818455f, -0.324999f,
                            0.3409095f,    -0.174999f, 0.3409095f,    0.17500001f,
                            -0.056818455f, 0.325f,     -0.2727275f,   0.25f};
const float polygon_37[] = {-0.2727275f,   -0.27499998f, -0.056818455f, -0.34999898f,
                            0.3409095f,    -0.19999897f, 0.3409095f,    0.15000004f,
                            -0.056818455f, 0.3f,         -0.2727275f,   0.22500002f};
const float polygon_38[] = {-0.275f,     -0.275f,     0.27499998f, -0.27499902f,
                            0.27499998f, 0.27499998f, -0.275f,     0.27499998f};
const float polygon_39[] = {-0.261905f, -0.2619047f, 0.261905f,  -0.26190367f,
                            0.261905f,  0.2619043f,  -0.261905f, 0.2619043f};
const float polygon_40[] = {-0.26190448f, -0.275f,     0.2619045f,   -0.27499902f,
                            0.2619045f,   0.27499998f, -0.26190448f, 0.27499998f};
const float polygon_41[] = {-0.261905f, -0.275f,     0.261905f,  -0.27499902f,
                            0.261905f,  0.27499998f, -0.261905f, 0.27499998f};
const float polygon_42[] = {0, -0.1105f, 0.5641f, 0.8895f, -0.4359f, 0.8895f};
const float polygon_43[] = {-0.0242f, -0.096f, 0.3604f, 0.772f, -0.3215f, 0.772f};
const float polygon_44[] = {-0.4f, -0.4f, 0.4f, -0.4f, 0.4f, 0.4f, -0.4f, 0.4f};
const float polygon_45[] = {-0.4444f, -0.5f, 0.4444f, -0.5f, 0.4444f, 0.5f, -0.4444f, 0.5f};
const int32_t points_17[] = {17};
const int32_t points_17_18_19_10_20[] = {17, 18, 19, 10, 20};
const int32_t points_17_18_19_10[] = {17, 18, 19, 10};
const int32_t points_17_18[] = {17, 18};
const double numbers_0[] = {0};
const double numbers_1[] = {0, 0};
const double numbers_2[] = {0, 1};
const double numbers_3[] = {3};
const double numbers_4[] = {6};
const double numbers_5[] = {7};
const double numbers_6[] = {9};
const double numbers_7[] = {1};
const double numbers_8[] = {2};
const double numbers_9[] = {4};
const double numbers_10[] = {5};
const double numbers_11[] = {8};
const double numbers_12[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
const SpriteEffectParam effect_params_0[] = {{0x0, 0.5}, {0x10000, 1}, {0x20000, 1}};
const SpriteEffectParam effect_params_1[] = {{0x0, 0}, {0x10000, 1}, {0x20000, 1}};
const WaveSettings wave_settings_0 = {
    .enabled = 1, .movement = 7, .period = 0.8, .period_offset = 0, .magnitude = 2};
const BehaviourSlot boss_gun_slots_1[] = {{SlotKind::wave, &wave_settings_0}};
const FadeSettings fade_settings_2 = {.fade_out = 0.5f, .destroy_at_end = true};
const WaveSettings wave_settings_3 = {.enabled = 1,
                                      .movement = 7,
                                      .period = 2,
                                      .period_offset = 0,
                                      .period_offset_random = 2,
                                      .magnitude = 4};
const WaveSettings wave_settings_4 = {.enabled = 1,
                                      .movement = 7,
                                      .period = 0.7,
                                      .period_offset = 0,
                                      .period_offset_random = 0.7,
                                      .magnitude = 2};
const BehaviourSlot boss4_fx_slots_5[] = {{SlotKind::fade, &fade_settings_2},
                                          {SlotKind::wave, &wave_settings_3},
                                          {SlotKind::wave, &wave_settings_4}};
const PlatformSettings platform_settings_6 = {.max_speed = 330,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 650,
                                              .gravity = 1500,
                                              .max_fall_speed = 1000};
const WaveSettings wave_settings_7 = {
    .enabled = 0, .movement = 7, .period = 4, .period_offset = 0, .magnitude = 50};
const BehaviourSlot test_decor_c_slots_8[] = {{SlotKind::platform, &platform_settings_6},
                                              {SlotKind::wave, &wave_settings_7}};
const WaveSettings wave_settings_9 = {
    .enabled = 1, .movement = 7, .period = 8, .period_offset = 0, .magnitude = 3};
const BehaviourSlot airship_sail_slots_10[] = {{SlotKind::wave, &wave_settings_9}, {SlotKind::pin}};
const WaveSettings wave_settings_11 = {
    .enabled = 1, .movement = 7, .period = 8, .period_offset = 1, .magnitude = 3};
const BehaviourSlot airship_sail_slots_12[] = {{SlotKind::wave, &wave_settings_11},
                                               {SlotKind::pin}};

const TiledBackgroundConfig FadeCover_rows[] = {
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 602,
     .height = 476,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 1
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 680,
     .height = 400,
     .opacity = 0.7f,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 2
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 680,
     .height = 400,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 3
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 700,
     .height = 420,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 4
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 704,
     .height = 416,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 5
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 1500,
     .height = 368,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 6
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 1860,
     .height = 1180,
     .opacity = 0.7f,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 7
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 2502,
     .height = 776,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 8
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 2601,
     .height = 1285,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 9
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 2870,
     .height = 1285,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 10
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 4277,
     .height = 776,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 11
    {.type_id = type_FadeCover,
     .image_id = 4306,
     .width = 5669,
     .height = 1670,
     .effect_bits = 0x30,
     .number_count = 1,
     .numbers = numbers_0,
     .effect_param_count = 3,
     .effect_params = effect_params_1},  // 12
};

const AnimationFrame pause_back_frames_0[] = {
    {2926, 8, 1, 0.5f, points_17, polygon_0}, {2927, 8, 1, 0.5f, points_17, polygon_0},
    {2928, 8, 1, 1, points_17, polygon_0},    {3190, 8, 1, 1, points_17, polygon_0},
    {3191, 8, 1, 1, points_17, polygon_0},    {3192, 8, 1, 1, points_17, polygon_0},
    {2932, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_1[] = {
    {2933, 8, 1, 0.5f, points_17, polygon_0}, {2934, 8, 1, 0.5f, points_17, polygon_0},
    {2935, 8, 1, 0.5f, points_17, polygon_0}, {3193, 8, 1, 1, points_17, polygon_0},
    {3194, 8, 1, 1, points_17, polygon_0},    {3195, 8, 1, 1, points_17, polygon_0},
    {2939, 8, 1, 1, points_17, polygon_0},    {3196, 8, 1, 1, points_17, polygon_0},
    {3197, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_2[] = {
    {2942, 8, 1, 0.5f, points_17, polygon_0}, {2943, 8, 1, 0.5f, points_17, polygon_0},
    {2944, 8, 1, 0.5f, points_17, polygon_0}, {2945, 8, 1, 1, points_17, polygon_0},
    {2946, 8, 1, 0.5f, points_17, polygon_0}, {3198, 8, 1, 1, points_17, polygon_0},
    {3199, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_3[] = {
    {3200, 8, 1, 0.5f, points_17, polygon_0}, {3201, 8, 1, 0.5f, points_17, polygon_0},
    {2951, 8, 1, 0.5f, points_17, polygon_0}, {3202, 8, 1, 0.5f, points_17, polygon_0},
    {3203, 8, 1, 0.5f, points_17, polygon_0}, {3204, 8, 1, 1, points_17, polygon_0},
    {3205, 8, 1, 1, points_17, polygon_0},    {2956, 8, 1, 1, points_17, polygon_0},
    {3206, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_4[] = {
    {2958, 8, 1, 0.5f, points_17, polygon_0}, {2959, 8, 1, 0.5f, points_17, polygon_0},
    {2960, 8, 1, 0.5f, points_17, polygon_0}, {3207, 8, 1, 1, points_17, polygon_0},
    {3208, 8, 1, 1, points_17, polygon_0},    {2963, 8, 1, 1, points_17, polygon_0},
    {3209, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_5[] = {
    {2965, 8, 1, 0.5f, points_17, polygon_0}, {2966, 8, 1, 0.5f, points_17, polygon_0},
    {2967, 8, 1, 0.5f, points_17, polygon_0}, {2968, 8, 1, 0.5f, points_17, polygon_0},
    {3210, 8, 1, 0.5f, points_17, polygon_0}, {3211, 8, 1, 1, points_17, polygon_0},
    {2971, 8, 1, 1, points_17, polygon_0},    {3212, 8, 1, 1, points_17, polygon_0},
    {3213, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_6[] = {
    {2974, 8, 1, 0.5f, points_17, polygon_0}, {2975, 8, 1, 0.5f, points_17, polygon_0},
    {2976, 8, 1, 1, points_17, polygon_0},    {2977, 8, 1, 1, points_17, polygon_0},
    {3214, 8, 1, 1, points_17, polygon_0},    {2979, 8, 1, 1, points_17, polygon_0},
    {3215, 8, 1, 1, points_17, polygon_0},
};
const AnimationFrame pause_back_frames_7[] = {
    {2981, 8, 1, 0.5f, points_17, polygon_0}, {2982, 8, 1, 0.5f, points_17, polygon_0},
    {2983, 8, 1, 0.5f, points_17, polygon_0}, {2984, 8, 1, 1, points_17, polygon_0},
    {2985, 8, 1, 1, points_17, polygon_0},    {2986, 8, 1, 1, points_17, polygon_0},
    {2987, 8, 1, 1, points_17, polygon_0},    {3216, 8, 1, 1, points_17, polygon_0},
    {3217, 8, 1, 1, points_17, polygon_0},
};
const AnimationEntry pause_back_animations[] = {
    {"Default0", 0, 10, -1, 4, 7, pause_back_frames_0},
    {"Selected0", 0, 10, -1, 6, 9, pause_back_frames_1},
    {"Default1", 0, 10, -1, 4, 7, pause_back_frames_2},
    {"Selected1", 0, 10, -1, 6, 9, pause_back_frames_3},
    {"Default2", 0, 10, -1, 4, 7, pause_back_frames_4},
    {"Selected2", 0, 10, -1, 6, 9, pause_back_frames_5},
    {"Default3", 0, 10, -1, 4, 7, pause_back_frames_6},
    {"Selected3", 0, 10, -1, 6, 9, pause_back_frames_7},
};

}  // namespace

const SpriteTypeInfo PauseMenuButtonBack_type_info = {type_PauseMenuButtonBack, 8,
                                                      pause_back_animations};

const SpriteConfig PauseMenuButtonBack_configs[PauseMenuButtonBack_config_count] = {
    {.type = &PauseMenuButtonBack_type_info,
     .animation = &text_Default0,
     .width = 200,
     .height = 28,
     .number_count = 2,
     .numbers = numbers_1},  // 1
    {.type = &PauseMenuButtonBack_type_info,
     .animation = &text_Default1,
     .width = 200,
     .height = 28,
     .number_count = 2,
     .numbers = numbers_1},  // 2
    {.type = &PauseMenuButtonBack_type_info,
     .animation = &text_Default2,
     .width = 200,
     .height = 28,
     .number_count = 2,
     .numbers = numbers_1},  // 3
    {.type = &PauseMenuButtonBack_type_info,
     .animation = &text_Default3,
     .width = 200,
     .height = 28,
     .number_count = 2,
     .numbers = numbers_1},  // 4
};

namespace {

const AnimationFrame options_backdrop_frames_0[] = {
    {10054, 8, 0, 1, nullptr, polygon_1},
    {10055, 8, 0, 1, nullptr, polygon_1},
};
const AnimationEntry options_backdrop_animations[] = {
    {"Default", 0, 30, 1, 0, 2, options_backdrop_frames_0},
};

}  // namespace

const SpriteTypeInfo OptionsBackdrop_type_info = {type_OptionsBackdrop, 1,
                                                  options_backdrop_animations};

const SpriteConfig OptionsBackdrop_configs[OptionsBackdrop_config_count] = {
    {.type = &OptionsBackdrop_type_info, .animation = &text_Default, .width = 8, .height = 8},  // 1
};

namespace {

const AnimationFrame boss_gun_frames_0[] = {
    {4000, 6, 1, 1, points_17, polygon_2},
    {4001, 6, 1, 1, points_17, polygon_3},
    {4002, 6, 1, 1, points_17, polygon_4},
    {4003, 6, 1, 1, points_17, polygon_5},
};
const AnimationFrame boss_gun_frames_1[] = {
    {4004, 6, 1, 1, points_17, polygon_6},
    {4005, 6, 1, 1, points_17, polygon_7},
    {4006, 6, 1, 1, points_17, polygon_8},
    {4007, 6, 1, 1, points_17, polygon_9},
};
const AnimationFrame boss_gun_frames_2[] = {
    {4008, 6, 1, 1, points_17, polygon_10}, {4009, 6, 1, 1, points_17, polygon_11},
    {4010, 6, 1, 1, points_17, polygon_10}, {4011, 6, 1, 1, points_17, polygon_10},
    {4012, 6, 1, 1, points_17, polygon_12}, {4013, 6, 1, 1, points_17, polygon_13},
    {4014, 6, 1, 1, points_17, polygon_14}, {4015, 6, 1, 1, points_17, polygon_15},
    {4013, 6, 1, 1, points_17, polygon_13}, {4016, 6, 1, 1, points_17, polygon_16},
    {4017, 6, 1, 1, points_17, polygon_17}, {4018, 6, 1, 1, points_17, polygon_18},
    {4019, 6, 1, 1, points_17, polygon_19}, {4020, 6, 1, 1, points_17, polygon_20},
    {4021, 6, 1, 1, points_17, polygon_6},
};
const AnimationFrame boss_gun_frames_3[] = {
    {4008, 6, 1, 1, points_17, polygon_10}, {4009, 6, 1, 1, points_17, polygon_11},
    {4010, 6, 1, 1, points_17, polygon_10}, {4011, 6, 1, 1, points_17, polygon_10},
    {4012, 6, 1, 1, points_17, polygon_12}, {4013, 6, 1, 1, points_17, polygon_13},
    {4014, 6, 1, 1, points_17, polygon_14}, {4015, 6, 1, 1, points_17, polygon_15},
    {4013, 6, 1, 1, points_17, polygon_13}, {4016, 6, 1, 1, points_17, polygon_16},
    {4017, 6, 1, 1, points_17, polygon_17}, {4018, 6, 1, 1, points_17, polygon_18},
    {4019, 6, 1, 1, points_17, polygon_19}, {4017, 6, 1, 1, points_17, polygon_17},
    {4018, 6, 1, 1, points_17, polygon_18}, {4019, 6, 1, 1, points_17, polygon_19},
    {4017, 6, 1, 1, points_17, polygon_17}, {4018, 6, 1, 1, points_17, polygon_18},
    {4019, 6, 1, 1, points_17, polygon_19}, {4017, 6, 1, 1, points_17, polygon_17},
    {4018, 6, 1, 1, points_17, polygon_18}, {4019, 6, 1, 1, points_17, polygon_19},
    {4017, 6, 1, 1, points_17, polygon_17}, {4018, 6, 1, 1, points_17, polygon_18},
    {4019, 6, 1, 1, points_17, polygon_19}, {4020, 6, 1, 1, points_17, polygon_20},
    {4021, 6, 1, 1, points_17, polygon_6},
};
const AnimationFrame boss_gun_frames_4[] = {
    {4008, 6, 1, 1, points_17, polygon_10}, {4009, 6, 1, 1, points_17, polygon_11},
    {4022, 6, 1, 1, points_17, polygon_10}, {4023, 6, 1, 1, points_17, polygon_10},
    {4024, 6, 1, 1, points_17, polygon_12}, {4025, 6, 1, 1, points_17, polygon_13},
    {4026, 6, 1, 1, points_17, polygon_14}, {4027, 6, 1, 1, points_17, polygon_15},
    {4028, 6, 1, 1, points_17, polygon_13}, {4029, 6, 1, 1, points_17, polygon_16},
    {4030, 6, 1, 1, points_17, polygon_21}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4033, 6, 1, 1, points_17, polygon_20},
    {4021, 6, 1, 1, points_17, polygon_6},
};
const AnimationFrame boss_gun_frames_5[] = {
    {4008, 6, 1, 1, points_17, polygon_10}, {4009, 6, 1, 1, points_17, polygon_11},
    {4022, 6, 1, 1, points_17, polygon_10}, {4023, 6, 1, 1, points_17, polygon_10},
    {4024, 6, 1, 1, points_17, polygon_12}, {4025, 6, 1, 1, points_17, polygon_13},
    {4026, 6, 1, 1, points_17, polygon_14}, {4027, 6, 1, 1, points_17, polygon_15},
    {4028, 6, 1, 1, points_17, polygon_13}, {4029, 6, 1, 1, points_17, polygon_16},
    {4034, 6, 1, 1, points_17, polygon_17}, {4031, 6, 1, 1, points_17, polygon_18},
    {4035, 6, 1, 1, points_17, polygon_22}, {4031, 6, 1, 1, points_17, polygon_18},
    {4035, 6, 1, 1, points_17, polygon_22}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4031, 6, 1, 1, points_17, polygon_18},
    {4032, 6, 1, 1, points_17, polygon_19}, {4033, 6, 1, 1, points_17, polygon_20},
    {4021, 6, 1, 1, points_17, polygon_6},
};
const AnimationEntry boss_gun_animations[] = {
    {"Idle", 0, 12, -1, 0, 4, boss_gun_frames_0},
    {"Default", 0, 12, -1, 0, 4, boss_gun_frames_1},
    {"Fire", 0, 20, 1, 0, 15, boss_gun_frames_2},
    {"Rapidfire", 0, 16, 1, 0, 27, boss_gun_frames_3},
    {"Ghostfire", 0, 20, 1, 0, 15, boss_gun_frames_4},
    {"GhostRapidFire", 0, 12, 1, 0, 27, boss_gun_frames_5},
};

void bossgun_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_BossGun(*f, *s);
}

}  // namespace

const SpriteTypeInfo BossGun_type_info = {type_BossGun, 6, boss_gun_animations};

const SpriteConfig BossGun_configs[BossGun_config_count] = {
    {.type = &BossGun_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = -14,
     .angle = 180,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_1,
     .on_frame_changed = bossgun_frame_changed,
     .behaviour_count = 1,
     .behaviours = boss_gun_slots_1},  // 1
};

namespace {

const AnimationFrame naro_body_box_frames_0[] = {
    {6902, 8, 0, 1, nullptr, polygon_23},
};
const AnimationEntry naro_body_box_animations[] = {
    {"Default", 0, 5, 1, 0, 1, naro_body_box_frames_0},
};

const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo NaroBodyBox_type_info = {type_NaroBodyBox, 1, naro_body_box_animations,
                                              invisible_helpers};

const SpriteConfig NaroBodyBox_configs[NaroBodyBox_config_count] = {
    {.type = &NaroBodyBox_type_info,
     .animation = &text_Default,
     .width = 50,
     .height = 56,
     .opacity = 0.4f,
     .visible = false},  // 1
};

namespace {

const AnimationFrame worm_link_frames_0[] = {
    {5776, 8, 1, 1, points_17, polygon_24},
};
const AnimationEntry worm_link_animations[] = {
    {"Default", 0, 0, 1, 0, 1, worm_link_frames_0},
};

}  // namespace

const SpriteTypeInfo WormLink_type_info = {type_WormLink, 1, worm_link_animations};

const SpriteConfig WormLink_configs[WormLink_config_count] = {
    {.type = &WormLink_type_info,
     .animation = &text_Default,
     .width = 70,
     .height = 24,
     .angle = -20,
     .collisions = false},  // 1
};

namespace {

const AnimationFrame bg_walker_frames_0[] = {
    {1206, 8, 5, 1, points_17_18_19_10_20, polygon_25},
    {1207, 8, 4, 1, points_17_18_19_10, polygon_25},
    {1208, 8, 4, 1, points_17_18_19_10, polygon_26},
    {1209, 8, 4, 1, points_17_18_19_10, polygon_25},
    {1210, 8, 4, 1, points_17_18_19_10, polygon_25},
    {1211, 8, 4, 1, points_17_18_19_10, polygon_25},
    {1212, 8, 4, 1, points_17_18_19_10, polygon_26},
    {1213, 8, 4, 1, points_17_18_19_10, polygon_25},
};
const AnimationFrame bg_walker_frames_1[] = {
    {1214, 8, 4, 1, points_17_18_19_10, polygon_27},
    {1215, 8, 4, 1, points_17_18_19_10, polygon_28},
    {1216, 8, 4, 1, points_17_18_19_10, polygon_29},
};
const AnimationEntry bg_walker_animations[] = {
    {"0Walk", 0, 12, -1, 0, 8, bg_walker_frames_0},
    {"Wave", 0, 16, 1, 0, 3, bg_walker_frames_1},
};

const int32_t actors[] = {family_Actors, 0};

}  // namespace

const SpriteTypeInfo BgWalker_type_info = {type_BgWalker, 2, bg_walker_animations, actors};

const SpriteConfig BgWalker_configs[BgWalker_config_count] = {
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = -127.4634f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 1
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = -120.6699f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 2
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -24,
     .height = 24,
     .angle = -90,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 3
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = -24,
     .height = 24,
     .angle = -20.9142f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 4
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = -7.1483f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 5
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = 13.2253f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 6
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = 36.5902f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 7
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = -24,
     .height = 24,
     .angle = 132.3711f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 8
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -24,
     .height = 24,
     .angle = 132.7157f,
     .number_count = 2,
     .numbers = numbers_2,
     .text_0 = &text_left},  // 9
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = -170.9764f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 10
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 30,
     .height = 30,
     .angle = -135,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 11
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = -131.9788f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 12
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = -71.7627f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 13
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = -35,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 14
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = 12.1237f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 15
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = 48.1449f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 16
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 30,
     .height = 30,
     .angle = 48.1449f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 17
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = 48.974f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 18
    {.type = &BgWalker_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 30,
     .angle = 139.9851f,
     .number_count = 2,
     .numbers = numbers_1,
     .text_0 = &text_right},  // 19
};

namespace {

const AnimationFrame volcano_frames_0[] = {
    {5308, 8, 1, 1, points_17, polygon_30},
};
const AnimationFrame volcano_frames_1[] = {
    {5309, 8, 1, 1, points_17, polygon_31}, {5310, 8, 1, 1, points_17, polygon_31},
    {5311, 8, 1, 1, points_17, polygon_32}, {5312, 8, 1, 1, points_17, polygon_32},
    {5313, 8, 1, 1, points_17, polygon_32}, {5314, 8, 1, 1, points_17, polygon_31},
    {5315, 8, 1, 1, points_17, polygon_31}, {5316, 8, 1, 1, points_17, polygon_31},
    {5309, 8, 1, 1, points_17, polygon_31},
};
const AnimationEntry volcano_animations[] = {
    {"Default", 0, 5, 1, 0, 1, volcano_frames_0},
    {"Erupt", 0, 16, 1, 0, 9, volcano_frames_1},
};

}  // namespace

const SpriteTypeInfo Volcano_type_info = {type_Volcano, 2, volcano_animations};

const SpriteConfig Volcano_configs[Volcano_config_count] = {
    {.type = &Volcano_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = -250,
     .height = 124},                                                                        // 1
    {.type = &Volcano_type_info, .animation = &text_Default, .width = 250, .height = 124},  // 2
    {.type = &Volcano_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 250,
     .height = 124},  // 3
};

namespace {

const AnimationFrame boss4_fx_frames_0[] = {
    {7231, 8, 0, 1, nullptr, polygon_33},
    {7232, 8, 0, 1, nullptr, polygon_33},
    {7233, 8, 0, 1, nullptr, polygon_33},
};
const AnimationEntry boss4_fx_animations[] = {
    {"Default", 0, 12, -1, 0, 3, boss4_fx_frames_0},
};

}  // namespace

const SpriteTypeInfo Boss4BreakableFx_type_info = {type_Boss4BreakableFx, 1, boss4_fx_animations};

const SpriteConfig Boss4BreakableFx_configs[Boss4BreakableFx_config_count] = {
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_3,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 1
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_4,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 2
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = -250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_5,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 3
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = -250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_6,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 4
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_7,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 5
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_8,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 6
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_9,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 7
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_10,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 8
    {.type = &Boss4BreakableFx_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_11,
     .behaviour_count = 3,
     .behaviours = boss4_fx_slots_5},  // 9
};

namespace {

const AnimationFrame test_decor_c_frames_0[] = {
    {1183, 8, 2, 1, points_17_18, polygon_34},
    {1184, 8, 2, 1, points_17_18, polygon_34},
    {1185, 8, 2, 1, points_17_18, polygon_34},
    {1186, 8, 2, 1, points_17_18, polygon_34},
};
const AnimationFrame test_decor_c_frames_1[] = {
    {1127, 8, 2, 1, points_17_18, polygon_35}, {1128, 8, 2, 1, points_17_18, polygon_35},
    {1129, 8, 2, 1, points_17_18, polygon_35}, {1130, 8, 2, 1, points_17_18, polygon_35},
    {1131, 8, 2, 1, points_17_18, polygon_35}, {1132, 8, 2, 1, points_17_18, polygon_35},
    {1133, 8, 2, 1, points_17_18, polygon_35}, {1134, 8, 2, 1, points_17_18, polygon_35},
};
const AnimationFrame test_decor_c_frames_2[] = {
    {1135, 12, 2, 1, points_17_18, polygon_36}, {1136, 12, 2, 1, points_17_18, polygon_36},
    {1137, 12, 2, 1, points_17_18, polygon_37}, {1138, 12, 2, 1, points_17_18, polygon_37},
    {16, 12, 2, 1, points_17_18, polygon_36},   {1139, 12, 2, 1, points_17_18, polygon_36},
    {1140, 12, 2, 1, points_17_18, polygon_37}, {1141, 12, 2, 1, points_17_18, polygon_37},
};
const AnimationFrame test_decor_c_frames_3[] = {
    {1142, 8, 2, 1, points_17_18, polygon_38},    {1143, 8, 2, 1.5f, points_17_18, polygon_38},
    {1144, 8, 2, 1.5f, points_17_18, polygon_38}, {1145, 8, 2, 1.5f, points_17_18, polygon_38},
    {1146, 8, 2, 1.5f, points_17_18, polygon_38}, {1147, 8, 2, 1, points_17_18, polygon_38},
    {1148, 8, 2, 1, points_17_18, polygon_38},    {1149, 8, 2, 1, points_17_18, polygon_39},
    {1150, 8, 2, 1, points_17_18, polygon_40},    {1151, 8, 2, 1, points_17_18, polygon_40},
    {1152, 8, 2, 1, points_17_18, polygon_41},    {1153, 8, 2, 1, points_17_18, polygon_40},
    {1154, 8, 2, 1, points_17_18, polygon_40},    {1155, 8, 2, 1, points_17_18, polygon_40},
    {1154, 8, 2, 1, points_17_18, polygon_40},    {1156, 8, 2, 1, points_17_18, polygon_40},
    {1157, 8, 2, 1, points_17_18, polygon_40},    {1158, 8, 2, 1, points_17_18, polygon_40},
    {1159, 8, 2, 1, points_17_18, polygon_38},
};
const AnimationFrame test_decor_c_frames_4[] = {
    {1160, 8, 2, 1, points_17_18, polygon_38},
    {1161, 8, 2, 1, points_17_18, polygon_38},
    {1162, 8, 2, 1, points_17_18, polygon_38},
    {1163, 8, 2, 1, points_17_18, polygon_38},
};
const AnimationEntry test_decor_c_animations[] = {
    {"Idle", 0, 8, -1, 0, 4, test_decor_c_frames_0},
    {"Run", 0, 16, -1, 0, 8, test_decor_c_frames_1},
    {"Burrow", 0, 20, -1, 0, 8, test_decor_c_frames_2},
    {"Dive", 0, 16, 1, 0, 19, test_decor_c_frames_3},
    {"Jump", 0, 8, -1, 0, 4, test_decor_c_frames_4},
};

const int32_t enemies_and_actors[] = {family_Enemies, family_Actors, 0};

}  // namespace

const SpriteTypeInfo TestStageDecorC_type_info = {type_TestStageDecorC, 5, test_decor_c_animations,
                                                  enemies_and_actors};

const SpriteConfig TestStageDecorC_configs[TestStageDecorC_config_count] = {
    {.type = &TestStageDecorC_type_info,
     .animation = &text_Default,
     .width = -80,
     .height = 40,
     .number_count = 9,
     .numbers = numbers_12,
     .behaviour_count = 2,
     .behaviours = test_decor_c_slots_8},  // 1
};

namespace {

const AnimationFrame airship_sail_frames_0[] = {
    {8861, 6, 1, 1, points_17, polygon_42},
    {8862, 6, 1, 1, points_17, polygon_43},
};
const AnimationEntry airship_sail_animations[] = {
    {"Default", 0, 0, 1, 0, 2, airship_sail_frames_0},
};

}  // namespace

const SpriteTypeInfo AirshipSail_type_info = {type_AirshipSail, 1, airship_sail_animations};

const SpriteConfig AirshipSail_configs[AirshipSail_config_count] = {
    {.type = &AirshipSail_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -121,
     .height = 198,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = airship_sail_slots_10},  // 1
    {.type = &AirshipSail_type_info,
     .animation = &text_Default,
     .width = -78,
     .height = 172,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = airship_sail_slots_10},  // 2
    {.type = &AirshipSail_type_info,
     .animation = &text_Default,
     .width = 78,
     .height = 172,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = airship_sail_slots_12},  // 3
};

namespace {

const AnimationFrame drill_meter_frames_0[] = {
    {2619, 8, 0, 1, nullptr, polygon_44}, {2620, 8, 0, 1, nullptr, polygon_44},
    {2621, 8, 0, 1, nullptr, polygon_44}, {2622, 8, 0, 1, nullptr, polygon_44},
    {2623, 8, 0, 1, nullptr, polygon_44}, {2624, 8, 0, 1, nullptr, polygon_44},
    {2625, 8, 0, 1, nullptr, polygon_44}, {2626, 8, 0, 1, nullptr, polygon_44},
    {2627, 8, 0, 1, nullptr, polygon_44}, {2628, 8, 0, 1, nullptr, polygon_44},
    {2629, 8, 0, 1, nullptr, polygon_44}, {2630, 8, 0, 1, nullptr, polygon_44},
    {2631, 8, 0, 1, nullptr, polygon_44}, {2632, 8, 0, 1, nullptr, polygon_44},
    {2633, 8, 0, 1, nullptr, polygon_44}, {2634, 8, 0, 1, nullptr, polygon_44},
    {2635, 8, 0, 1, nullptr, polygon_44}, {2636, 8, 0, 1, nullptr, polygon_44},
    {2637, 8, 0, 1, nullptr, polygon_44},
};
const AnimationEntry drill_meter_animations[] = {
    {"Default", 0, 0, 1, 0, 19, drill_meter_frames_0},
};

}  // namespace

const SpriteTypeInfo DrillMeter_type_info = {type_DrillMeter, 1, drill_meter_animations};

const SpriteConfig DrillMeter_configs[DrillMeter_config_count] = {
    {.type = &DrillMeter_type_info, .animation = &text_Default, .width = 20, .height = 20},  // 1
};

namespace {

const AnimationFrame book_meter_frames_0[] = {
    {6445, 8, 0, 1, nullptr, polygon_45}, {6446, 8, 0, 1, nullptr, polygon_45},
    {6447, 8, 0, 1, nullptr, polygon_45}, {6448, 8, 0, 1, nullptr, polygon_45},
    {6449, 8, 0, 1, nullptr, polygon_45}, {6450, 8, 0, 1, nullptr, polygon_45},
    {6451, 8, 0, 1, nullptr, polygon_45}, {6452, 8, 0, 1, nullptr, polygon_45},
    {6453, 8, 0, 1, nullptr, polygon_45},
};
const AnimationEntry book_meter_animations[] = {
    {"Default", 0, 5, 1, 0, 9, book_meter_frames_0},
};

}  // namespace

const SpriteTypeInfo StickerbookMeter_type_info = {type_StickerbookMeter, 1, book_meter_animations};

const SpriteConfig StickerbookMeter_configs[StickerbookMeter_config_count] = {
    {.type = &StickerbookMeter_type_info,
     .animation = &text_Default,
     .width = 72,
     .height = 12},  // 1
};

namespace {}  // namespace

#define FADECOVER_CREATOR(k)                                                \
    FrameObject* create_FadeCover_##k(double x, double y) {                 \
        return create_tiled_background_config(FadeCover_rows[(k)-1], x, y); \
    }
FADECOVER_CREATOR(1)
FADECOVER_CREATOR(2)
FADECOVER_CREATOR(3)
FADECOVER_CREATOR(4)
FADECOVER_CREATOR(5)
FADECOVER_CREATOR(6)
FADECOVER_CREATOR(7)
FADECOVER_CREATOR(8)
FADECOVER_CREATOR(9)
FADECOVER_CREATOR(10)
FADECOVER_CREATOR(11)
FADECOVER_CREATOR(12)
#undef FADECOVER_CREATOR
