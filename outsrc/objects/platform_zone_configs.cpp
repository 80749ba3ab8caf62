// Jump-thru platforms, event zones, key locks and the worm drill's overlays: animation tables and
// one row per configuration. One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.4722222f, -0.14285715f, 0.47222197f, -0.14285715f,
                           0.47222197f, 0.71428484f,  -0.4722222f, 0.71428484f};
const float polygon_1[] = {-0.25f, -0.03125f, 0.25f, -0.03125f, 0.25f, 0.46875f, -0.25f, 0.46875f};
const float polygon_2[] = {-0.25f, -0.020832986f, 0.25f,  -0.020832986f,
                           0.25f,  0.31249994f,   -0.25f, 0.31249994f};
const float polygon_3[] = {-0.36363602f, -0.03999999f, 0.36363602f,  -0.03999999f,
                           0.36363602f,  0.59999996f,  -0.36363602f, 0.59999996f};
const float polygon_4[] = {-0.36363602f, -0.033333004f, 0.36363602f,  -0.033333004f,
                           0.36363602f,  0.5f,          -0.36363602f, 0.5f};
const float polygon_5[] = {-0.020618556f, -0.47826087f, 0.97938144f,   -0.47826087f,
                           0.97938144f,   0.5217391f,   -0.020618556f, 0.5217391f};
const float polygon_6[] = {-0.020618556f, -0.5217391f, 0.97938144f,   -0.5217391f,
                           0.97938144f,   0.47826087f, -0.020618556f, 0.47826087f};
const float polygon_7[] = {-0.4423077f, -1.6391277e-07f, 0.442308f,   -1.6391277e-07f,
                           0.442308f,   0.38461584f,     -0.4423077f, 0.38461584f};
const float polygon_8[] = {-0.4545455f, -1.6391277e-07f, 0.45454502f, -1.6391277e-07f,
                           0.45454502f, 0.38461584f,     -0.4545455f, 0.38461584f};
const float polygon_9[] = {-0.46296299f, -1.6391277e-07f, 0.444444f,    -1.6391277e-07f,
                           0.444444f,    0.38461584f,     -0.46296299f, 0.38461584f};
const float polygon_10[] = {-0.474359f,  4.0978193e-08f, 0.47435898f, 4.0978193e-08f,
                            0.47435898f, 0.06172844f,    -0.474359f,  0.06172844f};
const float polygon_11[] = {-0.49374998f, -0.012048185f, 0.462502f,    -0.012048185f,
                            0.462502f,    0.060241014f,  -0.49374998f, 0.060241014f};
const float polygon_12[] = {-0.49374998f, -0.012345659f, 0.462502f,    -0.012345659f,
                            0.462502f,    0.06172844f,   -0.49374998f, 0.06172844f};
const float polygon_13[] = {-0.4693878f, -0.012345659f, 0.469388f,   -0.012345659f,
                            0.469388f,   0.06172844f,   -0.4693878f, 0.06172844f};
const float polygon_14[] = {-0.4423077f, -1.3038516e-08f, 0.442308f,   -1.3038516e-08f,
                            0.442308f,   0.032467585f,    -0.4423077f, 0.032467585f};
const float polygon_15[] = {-0.4423077f, -7.4505806e-08f, 0.442308f,   -7.4505806e-08f,
                            0.442308f,   0.17857143f,     -0.4423077f, 0.17857143f};
const float polygon_16[] = {-0.49374998f, -0.125f, 0.462502f,    -0.125f,
                            0.462502f,    0.625f,  -0.49374998f, 0.625f};
const float polygon_17[] = {-0.4423077f, 0,         0.442308f,   0,
                            0.442308f,   0.953125f, -0.4423077f, 0.953125f};
const float polygon_18[] = {-0.86956537f,   4.4703484e-08f, 2.3841858e-07f, 4.4703484e-08f,
                            2.3841858e-07f, 0.13513495f,    -0.86956537f,   0.13513495f};
const float polygon_19[] = {-0.42857146f, -6.7055225e-07f, 0.38095242f,  -6.7055225e-07f,
                            0.38095242f,  0.41666734f,     -0.42857146f, 0.41666734f};
const float polygon_20[] = {-0.3125f, -1.6391277e-07f, 0.3125f,  -1.6391277e-07f,
                            0.3125f,  0.38461584f,     -0.3125f, 0.38461584f};
const float polygon_21[] = {-0.4761905f, -1.6391277e-07f, 0.47619098f, -1.6391277e-07f,
                            0.47619098f, 0.38461584f,     -0.4761905f, 0.38461584f};
const float polygon_22[] = {-0.4761905f, -3.1664968e-08f, 0.47619098f, -3.1664968e-08f,
                            0.47619098f, 0.075757965f,    -0.4761905f, 0.075757965f};
const float polygon_23[] = {-0.4423077f, 0,         0.442308f,   0,
                            0.442308f,   0.078125f, -0.4423077f, 0.078125f};
const float polygon_24[] = {-0.4423077f, -1.8626451e-08f, 0.442308f,   -1.8626451e-08f,
                            0.442308f,   0.03355708f,     -0.4423077f, 0.03355708f};
const float polygon_25[] = {-0.7931037f,    -3.1664968e-08f, 2.9802322e-07f, -3.1664968e-08f,
                            2.9802322e-07f, 0.076922774f,    -0.7931037f,    0.076922774f};
const float polygon_26[] = {-0.4423077f, -2.7939677e-08f, 0.442308f,   -2.7939677e-08f,
                            0.442308f,   0.959459f,       -0.4423077f, 0.959459f};
const float polygon_27[] = {-0.4318182f, -4.8428774e-08f, 0.43181902f, -4.8428774e-08f,
                            0.43181902f, 0.9318174f,      -0.4318182f, 0.9318174f};
const float polygon_28[] = {-0.4423077f, -1.1920929e-07f, 0.442308f,   -1.1920929e-07f,
                            0.442308f,   0.17241448f,     -0.4423077f, 0.17241448f};
const float polygon_29[] = {-0.5f, -0.125f, 0.5f, -0.125f, 0.5f, 0.875f, -0.5f, 0.875f};
const float polygon_30[] = {-0.5f, 0, 0.5f, 0, 0.5f, 1, -0.5f, 1};
const int32_t points_17[] = {17};
const double numbers_0[] = {0};
const double numbers_1[] = {114};
const double numbers_2[] = {1};
const double numbers_3[] = {113};
const double numbers_4[] = {117};
const double numbers_5[] = {9, 0, 0};
const double numbers_6[] = {0, 0, 0};
const double numbers_7[] = {6, 0, 0};
const double numbers_8[] = {201, 0, 0};
const double numbers_9[] = {202, 0, 0};
const double numbers_10[] = {203, 0, 0};
const double numbers_11[] = {11, 0, 0};
const double numbers_12[] = {5, 0, 0};
const double numbers_13[] = {12.1, 0, 0};
const double numbers_14[] = {1.1, 0, 0};
const double numbers_15[] = {10, 0, 0};
const double numbers_16[] = {7, 0, 0};
const double numbers_17[] = {7.1, 0, 0};
const double numbers_18[] = {11.1, 0, 0};
const double numbers_19[] = {12, 0, 0};
const double numbers_20[] = {111, 0, 0};
const double numbers_21[] = {116, 0, 0};
const double numbers_22[] = {112, 1, 0};
const double numbers_23[] = {112, 0, 0};
const double numbers_24[] = {2};
const JumpThruSettings jump_thru_settings_0 = {};
const BehaviourSlot jump_thru_slots_1[] = {{SlotKind::jump_thru, &jump_thru_settings_0}};
const WaveSettings wave_settings_2 = {
    .enabled = 1, .movement = 5, .period = 2, .period_offset = 0, .magnitude = 6};
const BehaviourSlot key_lock_slots_3[] = {{SlotKind::wave, &wave_settings_2}};
const WaveSettings wave_settings_4 = {
    .enabled = 1, .movement = 5, .period = 2, .period_offset = 0, .magnitude = 4};
const BehaviourSlot key_lock_slots_5[] = {{SlotKind::wave, &wave_settings_4}};
const BehaviourSlot pin_slots_6[] = {{SlotKind::pin}};
const WaveSettings wave_settings_7 = {
    .enabled = 0, .movement = 0, .period = 4, .period_offset = 0, .magnitude = 0};
const BehaviourSlot jump_thru_platform_slots_8[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                    {SlotKind::wave, &wave_settings_7},
                                                    {SlotKind::pin}};
const WaveSettings wave_settings_9 = {
    .enabled = 0, .movement = 7, .period = 4, .period_offset = 0, .magnitude = 0};
const BehaviourSlot jump_thru_platform_slots_10[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_9},
                                                     {SlotKind::pin}};
const WaveSettings wave_settings_11 = {
    .enabled = 1, .movement = 0, .period = 4, .period_offset = 0, .magnitude = 2};
const BehaviourSlot jump_thru_platform_slots_12[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_11},
                                                     {SlotKind::pin}};
const WaveSettings wave_settings_13 = {
    .enabled = 1, .movement = 0, .period = 4, .period_offset = 2, .magnitude = 2};
const BehaviourSlot jump_thru_platform_slots_14[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_13},
                                                     {SlotKind::pin}};
const WaveSettings wave_settings_15 = {
    .enabled = 1, .movement = 0, .period = 4, .period_offset = 3, .magnitude = 2};
const BehaviourSlot jump_thru_platform_slots_16[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_15},
                                                     {SlotKind::pin}};
const WaveSettings wave_settings_17 = {
    .enabled = 1, .movement = 0, .period = 6, .period_offset = 3, .magnitude = 6};
const BehaviourSlot jump_thru_platform_slots_18[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_17},
                                                     {SlotKind::pin}};
const WaveSettings wave_settings_19 = {
    .enabled = 1, .movement = 0, .period = 4, .period_offset = 1, .magnitude = 2};
const BehaviourSlot jump_thru_platform_slots_20[] = {{SlotKind::jump_thru, &jump_thru_settings_0},
                                                     {SlotKind::wave, &wave_settings_19},
                                                     {SlotKind::pin}};

const AnimationFrame stage32_decor_b_frames_0[] = {
    {2521, 8, 1, 1, points_17, polygon_0},
};
const AnimationEntry stage32_decor_b_animations[] = {
    {"Default", 0, 5, 1, 0, 1, stage32_decor_b_frames_0},
};

const int32_t platforms_and_helpers[] = {family_Platforms, family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo Stage32DecorB_type_info = {type_Stage32DecorB, 1, stage32_decor_b_animations,
                                                platforms_and_helpers};

const SpriteConfig Stage32DecorB_configs[Stage32DecorB_config_count] = {
    {.type = &Stage32DecorB_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 7,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 1,
     .behaviours = jump_thru_slots_1},  // 1
};

namespace {

const AnimationFrame key_lock_frames_0[] = {
    {9028, 8, 1, 5, points_17, polygon_1},
};
const AnimationFrame key_lock_frames_1[] = {
    {9029, 8, 1, 1, points_17, polygon_1}, {9030, 8, 1, 1, points_17, polygon_2},
    {9031, 8, 1, 1, points_17, polygon_2}, {9030, 8, 1, 1, points_17, polygon_2},
    {9031, 8, 1, 1, points_17, polygon_2}, {9030, 8, 1, 1, points_17, polygon_2},
    {9031, 8, 1, 1, points_17, polygon_2},
};
const AnimationFrame key_lock_frames_2[] = {
    {9032, 8, 1, 1, points_17, polygon_3}, {9033, 8, 1, 1, points_17, polygon_3},
    {9034, 8, 1, 1, points_17, polygon_3}, {9035, 8, 1, 1, points_17, polygon_3},
    {9036, 8, 1, 1, points_17, polygon_3},
};
const AnimationFrame key_lock_frames_3[] = {
    {9037, 8, 1, 1, points_17, polygon_3}, {9038, 8, 0, 1, nullptr, polygon_4},
    {9039, 8, 0, 1, nullptr, polygon_4},   {9038, 8, 0, 1, nullptr, polygon_4},
    {9039, 8, 0, 1, nullptr, polygon_4},   {9038, 8, 0, 1, nullptr, polygon_4},
    {9039, 8, 0, 1, nullptr, polygon_4},
};
const AnimationEntry key_lock_animations[] = {
    {"Default", 0, 12, -1, 0, 1, key_lock_frames_0},
    {"Open", 0, 12, 1, 0, 7, key_lock_frames_1},
    {"Animation2", 0, 12, -1, 0, 5, key_lock_frames_2},
    {"Animation3", 0, 12, 1, 0, 7, key_lock_frames_3},
};

void key_lock_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_KeyLock(*f, *s);
}

}  // namespace

const SpriteTypeInfo KeyLock_type_info = {type_KeyLock, 4, key_lock_animations};

const SpriteConfig KeyLock_configs[KeyLock_config_count] = {
    {.type = &KeyLock_type_info,
     .animation = &text_Default,
     .width = -32,
     .height = 32,
     .number_count = 1,
     .numbers = numbers_1,
     .on_frame_changed = key_lock_frame_changed,
     .behaviour_count = 1,
     .behaviours = key_lock_slots_3},  // 1
    {.type = &KeyLock_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 32,
     .number_count = 1,
     .numbers = numbers_0,
     .on_frame_changed = key_lock_frame_changed,
     .behaviour_count = 1,
     .behaviours = key_lock_slots_5},  // 2
    {.type = &KeyLock_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 32,
     .number_count = 1,
     .numbers = numbers_2,
     .on_frame_changed = key_lock_frame_changed,
     .behaviour_count = 1,
     .behaviours = key_lock_slots_3},  // 3
    {.type = &KeyLock_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 32,
     .number_count = 1,
     .numbers = numbers_3,
     .on_frame_changed = key_lock_frame_changed,
     .behaviour_count = 1,
     .behaviours = key_lock_slots_3},  // 4
    {.type = &KeyLock_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 32,
     .number_count = 1,
     .numbers = numbers_4,
     .on_frame_changed = key_lock_frame_changed,
     .behaviour_count = 1,
     .behaviours = key_lock_slots_3},  // 5
};

namespace {

const AnimationFrame event_zone_frames_0[] = {
    {5672, 8, 0, 1, nullptr, sprite_rect_polygon}, {5673, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5674, 8, 0, 1, nullptr, sprite_rect_polygon}, {5675, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5676, 8, 0, 1, nullptr, sprite_rect_polygon}, {5677, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry event_zone_animations[] = {
    {"Default", 0, 0, 1, 0, 6, event_zone_frames_0},
};

const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo EventZone_type_info = {type_EventZone, 1, event_zone_animations,
                                            invisible_helpers};

const SpriteConfig EventZone_configs[EventZone_config_count] = {
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 6,
     .height = 78,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_5,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 1
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 16,
     .height = 16,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 2
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 22,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_7,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 3
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 46,
     .height = 40,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_8,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 4
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 46,
     .height = 40,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_9,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 5
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 46,
     .height = 40,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_10,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 6
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 51,
     .height = 60,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 7
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 87,
     .height = 64,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_12,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 8
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_7,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 9
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 104,
     .height = 416,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_13,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 10
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_14,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 11
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_15,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 12
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 192,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_16,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 13
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 192,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_17,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 14
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 224,
     .height = 30,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_18,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 15
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 224,
     .height = 30,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_19,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 16
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 224,
     .height = 32,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 17
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 256,
     .height = 288,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_20,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 18
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 320,
     .height = 112,
     .opacity = 0.2f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_21,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 19
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 320,
     .height = 320,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 20
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 352,
     .height = 144,
     .opacity = 0.2f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_21,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 21
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .width = 352,
     .height = 144,
     .opacity = 0.4f,
     .angle = 90,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_20,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 22
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 352,
     .height = 352,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_23,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 23
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 352,
     .height = 493,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 24
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 420,
     .height = 420,
     .opacity = 0.4f,
     .angle = -45,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 25
    {.type = &EventZone_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 544,
     .height = 383,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 3,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_6},  // 26
};

namespace {

const AnimationFrame drill_overlay_frames_0[] = {
    {5787, 8, 0, 1, nullptr, polygon_5},
    {5788, 8, 0, 1, nullptr, polygon_5},
    {5789, 8, 0, 1, nullptr, polygon_6},
    {5790, 8, 0, 1, nullptr, polygon_6},
};
const AnimationEntry drill_overlay_animations[] = {
    {"Default", 0, 16, -1, 0, 4, drill_overlay_frames_0},
};

}  // namespace

const SpriteTypeInfo WormDrillOverlay_type_info = {type_WormDrillOverlay, 1,
                                                   drill_overlay_animations};

const SpriteConfig WormDrillOverlay_configs[WormDrillOverlay_config_count] = {
    {.type = &WormDrillOverlay_type_info,
     .animation = &text_Default,
     .width = 97,
     .height = 69,
     .angle = 90,
     .visible = false,
     .collisions = false,
     .effect_bits = 9,
     .number_count = 1,
     .numbers = numbers_2},  // 1
    {.type = &WormDrillOverlay_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 97,
     .height = 69,
     .angle = 90,
     .visible = false,
     .collisions = false,
     .effect_bits = 9,
     .number_count = 1,
     .numbers = numbers_24},  // 2
};

namespace {

const AnimationFrame jump_thru_platform_frames_0[] = {
    {8214, 8, 0, 1, nullptr, polygon_7},  {8215, 8, 0, 1, nullptr, polygon_8},
    {8216, 8, 0, 1, nullptr, polygon_9},  {8217, 8, 0, 1, nullptr, polygon_10},
    {8218, 8, 0, 1, nullptr, polygon_10}, {8219, 8, 0, 1, nullptr, polygon_11},
    {8220, 8, 0, 1, nullptr, polygon_12}, {8221, 8, 0, 1, nullptr, polygon_13},
};
const AnimationFrame jump_thru_platform_frames_1[] = {
    {8222, 8, 0, 1, nullptr, polygon_7},  {8223, 8, 0, 1, nullptr, polygon_8},
    {8224, 8, 0, 1, nullptr, polygon_9},  {8225, 8, 0, 1, nullptr, polygon_10},
    {8226, 8, 0, 1, nullptr, polygon_10}, {8227, 8, 0, 1, nullptr, polygon_12},
    {8228, 8, 0, 1, nullptr, polygon_12}, {8229, 8, 0, 1, nullptr, polygon_13},
    {8230, 8, 0, 1, nullptr, polygon_14}, {8231, 8, 0, 1, nullptr, polygon_15},
    {8232, 8, 0, 1, nullptr, polygon_16}, {8233, 8, 0, 1, nullptr, polygon_17},
    {8234, 8, 0, 1, nullptr, polygon_18}, {8235, 8, 0, 1, nullptr, polygon_19},
};
const AnimationFrame jump_thru_platform_frames_2[] = {
    {8236, 8, 0, 1, nullptr, polygon_20}, {8237, 8, 0, 1, nullptr, polygon_7},
    {8238, 8, 0, 1, nullptr, polygon_8},  {8239, 8, 0, 1, nullptr, polygon_21},
    {8240, 8, 0, 1, nullptr, polygon_22}, {8241, 8, 0, 1, nullptr, polygon_23},
    {8242, 8, 0, 1, nullptr, polygon_24}, {8243, 8, 0, 1, nullptr, polygon_25},
    {8244, 8, 0, 1, nullptr, polygon_26}, {8245, 8, 0, 1, nullptr, polygon_27},
    {8246, 8, 0, 1, nullptr, polygon_28},
};
const AnimationFrame jump_thru_platform_frames_3[] = {
    {8247, 8, 0, 1, nullptr, polygon_29},
    {8248, 8, 0, 1, nullptr, polygon_30},
    {8249, 8, 0, 1, nullptr, polygon_30},
};
const AnimationFrame jump_thru_platform_frames_4[] = {
    {8250, 8, 0, 1, nullptr, polygon_7},  {8251, 8, 0, 1, nullptr, polygon_8},
    {8252, 8, 0, 1, nullptr, polygon_9},  {8253, 8, 0, 1, nullptr, polygon_10},
    {8254, 8, 0, 1, nullptr, polygon_10}, {8255, 8, 0, 1, nullptr, polygon_12},
    {8256, 8, 0, 1, nullptr, polygon_12}, {8257, 8, 0, 1, nullptr, polygon_13},
    {8258, 8, 0, 1, nullptr, polygon_14}, {8259, 8, 0, 1, nullptr, polygon_15},
    {8260, 8, 0, 1, nullptr, polygon_16}, {8261, 8, 0, 1, nullptr, polygon_17},
    {8262, 8, 0, 1, nullptr, polygon_18}, {8263, 8, 0, 1, nullptr, polygon_19},
};
const AnimationEntry jump_thru_platform_animations[] = {
    {"Default", 0, 0, 1, 0, 8, jump_thru_platform_frames_0},
    {"NoShadow", 0, 0, 1, 0, 14, jump_thru_platform_frames_1},
    {"Metal", 0, 0, 1, 0, 11, jump_thru_platform_frames_2},
    {"Invis", 0, 0, 1, 0, 3, jump_thru_platform_frames_3},
    {"Old", 0, 0, 1, 0, 14, jump_thru_platform_frames_4},
};

const int32_t platforms[] = {family_Platforms, 0};

}  // namespace

const SpriteTypeInfo JumpThruPlatform_type_info = {type_JumpThruPlatform, 5,
                                                   jump_thru_platform_animations, platforms};

const SpriteConfig JumpThruPlatform_configs[JumpThruPlatform_config_count] = {
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 10,
     .width = -160,
     .height = 8,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 1
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = -160,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 2
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 5,
     .width = -160,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 3
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 6,
     .width = -160,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 4
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 5,
     .width = -160,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 5
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 5,
     .width = -160,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 6
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 6,
     .width = -160,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 7
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 4,
     .width = -126,
     .height = 66,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 8
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 7,
     .width = -98,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 9
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 7,
     .width = -98,
     .height = 81,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 10
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = -78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 11
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 3,
     .width = -78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 12
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 4,
     .width = -78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 13
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = -66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 14
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 1,
     .width = -66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 15
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .width = -52,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 16
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .width = -52,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 17
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Old,
     .width = -52,
     .height = 13,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 18
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .width = -52,
     .height = 13,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 19
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 9,
     .width = -52,
     .height = 28,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 20
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 9,
     .width = -52,
     .height = 28,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 21
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 11,
     .width = -52,
     .height = 64,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 22
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 8,
     .width = -52,
     .height = 154,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 23
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 8,
     .width = -52,
     .height = 154,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 24
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 8,
     .width = -52,
     .height = 154,
     .angle = 180,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 25
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 9,
     .width = -44,
     .height = 44,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 26
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .width = 16,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 27
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 13,
     .width = 21,
     .height = 12,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 28
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 12,
     .width = 23,
     .height = 37,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 29
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 7,
     .width = 29,
     .height = 65,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 30
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Invis,
     .frame = 2,
     .width = 44,
     .height = 8,
     .opacity = 0.5f,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 31
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .width = 52,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 32
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 1,
     .width = 52,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 33
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .width = 52,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 34
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Old,
     .width = 52,
     .height = 13,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 35
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 9,
     .width = 52,
     .height = 28,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 36
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 9,
     .width = 52,
     .height = 28,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 37
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 10,
     .width = 52,
     .height = 29,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 38
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 5,
     .width = 52,
     .height = 64,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 39
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 11,
     .width = 52,
     .height = 64,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 40
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 8,
     .width = 52,
     .height = 74,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 41
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 6,
     .width = 52,
     .height = 149,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 42
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 6,
     .width = 52,
     .height = 149,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 43
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 8,
     .width = 52,
     .height = 154,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 44
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 8,
     .width = 52,
     .height = 154,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 45
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 54,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 46
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Invis,
     .frame = 1,
     .width = 62,
     .height = 8,
     .opacity = 0.5f,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 47
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 48
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 49
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 1,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 50
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_10},  // 51
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_12},  // 52
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_14},  // 53
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_16},  // 54
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 2,
     .width = 66,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_18},  // 55
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Invis,
     .width = 78,
     .height = 16,
     .opacity = 0.4f,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 56
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 57
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Default,
     .frame = 4,
     .width = 78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 58
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 3,
     .width = 78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 59
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 4,
     .width = 78,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 60
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 3,
     .width = 78,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 61
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 7,
     .width = 98,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 62
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 3,
     .width = 126,
     .height = 13,
     .collisions = false,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 63
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 3,
     .width = 126,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 64
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 3,
     .width = 126,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_12},  // 65
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 3,
     .width = 126,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_20},  // 66
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 3,
     .width = 126,
     .height = 13,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_18},  // 67
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_Metal,
     .frame = 4,
     .width = 126,
     .height = 66,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 68
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 10,
     .width = 160,
     .height = 8,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 69
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 5,
     .width = 160,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 70
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 6,
     .width = 160,
     .height = 81,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 71
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 5,
     .width = 160,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 72
    {.type = &JumpThruPlatform_type_info,
     .animation = &text_NoShadow,
     .frame = 6,
     .width = 160,
     .height = 83,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = jump_thru_platform_slots_8},  // 73
};

namespace {}  // namespace
