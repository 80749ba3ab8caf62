// Common decorations, pump switches and heat blocks (object types 39, 40 and 44): animation
// tables and one row per configuration. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size about
// the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t points_17_18[] = {17, 18};
const int32_t points_17[] = {17};
const double numbers_0[] = {4, 0, 0, 0};
const double numbers_1[] = {0, 0, 0, 0};
const double numbers_2[] = {1, 0, 0, 0};
const double numbers_3[] = {2, 0, 0, 0};
const double numbers_4[] = {3, 0, 0, 0};
const double numbers_5[] = {1, 0, 0, 2, 8};
const double numbers_6[] = {1.2, 0, 0, 1, 2};
const double numbers_7[] = {1.2, 0.3, 0, 1, 2};
const double numbers_8[] = {1.2, 0.6, 0, 1, 2};
const double numbers_9[] = {1.2, 0.9, 0, 1, 2};
const double numbers_10[] = {1.2, 1.2, 0, 1, 2};
const double numbers_11[] = {1.2, 1.5, 0, 1, 2};
const double numbers_12[] = {2, 0, 0, 2, 8};
const double numbers_13[] = {2, 2, 0, 1, 8};
const double numbers_14[] = {1.2, 0, 0, 2, 2};
const double numbers_15[] = {1.2, 0.3, 0, 2, 2};
const double numbers_16[] = {1.2, 0.6, 0, 2, 2};
const double numbers_17[] = {1.2, 0.9, 0, 2, 2};
const double numbers_18[] = {1.2, 1.2, 0, 2, 2};
const double numbers_19[] = {1.2, 1.5, 0, 2, 2};
const double numbers_20[] = {2, 0, 0, 1, 5};
const double numbers_21[] = {2, 0, 0, 2, 5};
const double numbers_22[] = {2, 1, 0, 0, 5};
const double numbers_23[] = {4, 0, 0, 0, 10};
const double numbers_24[] = {4, 1, 0, 0, 10};
const double numbers_25[] = {4, 1, 2, 0, 10};
const double numbers_26[] = {2, 0.5, 0, 2, 5};
const BehaviourSlot pin_slots_0[] = {{SlotKind::pin}};

const AnimationFrame common_decor_frames_0[] = {
    {7346, 8, 0, 1, nullptr, sprite_rect_polygon}, {7347, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7348, 8, 0, 1, nullptr, sprite_rect_polygon}, {7349, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7350, 8, 0, 1, nullptr, sprite_rect_polygon}, {7351, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7352, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame common_decor_frames_1[] = {
    {7353, 8, 0, 1, nullptr, sprite_rect_polygon}, {7347, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7348, 8, 0, 1, nullptr, sprite_rect_polygon}, {7349, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7350, 8, 0, 1, nullptr, sprite_rect_polygon}, {7351, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7354, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry common_decor_animations[] = {
    {"Default", 0, 0, 1, 0, 7, common_decor_frames_0},
    {"Shape", 0, 0, 1, 0, 7, common_decor_frames_1},
};

const int32_t solid_structures[] = {family_SolidStructures, 0};

}  // namespace

const SpriteTypeInfo CommonDecor_type_info = {type_CommonDecor, 2, common_decor_animations,
                                              solid_structures};

const SpriteConfig CommonDecor_configs[CommonDecor_config_count] = {
    {.type = &CommonDecor_type_info, .animation = &text_Default, .width = 16, .height = 16},  // 1
    {.type = &CommonDecor_type_info, .animation = &text_Shape, .width = 16, .height = 16},    // 2
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 19,
     .height = 39},  // 3
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 41,
     .height = 113},  // 4
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 61,
     .height = 121},  // 5
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 67,
     .height = 124},  // 6
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 72,
     .height = 231},  // 7
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 76,
     .height = 90},  // 8
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 76,
     .height = 158},  // 9
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 76,
     .height = 230},  // 10
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 79,
     .height = 314},  // 11
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 98,
     .height = 228},  // 12
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 106,
     .height = 68},  // 13
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 107,
     .height = 113},  // 14
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 133,
     .height = 230},                                                                           // 15
    {.type = &CommonDecor_type_info, .animation = &text_Default, .width = 142, .height = 45},  // 16
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 159,
     .height = 279},  // 17
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 216,
     .height = 427},  // 18
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 4,
     .width = 234,
     .height = 351},  // 19
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 237,
     .height = 210},  // 20
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 276,
     .height = 199},  // 21
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .width = 377,
     .height = 386},  // 22
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 443,
     .height = 336},  // 23
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 899,
     .height = 412},  // 24
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 1166,
     .height = 233},  // 25
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 2497,
     .height = 290},  // 26
    {.type = &CommonDecor_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 5988,
     .height = 290},  // 27
};

namespace {

const AnimationFrame pump_switch_frames_0[] = {
    {2069, 8, 2, 1, points_17_18, sprite_rect_polygon},
};
const AnimationFrame pump_switch_frames_1[] = {
    {2070, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2071, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2072, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2073, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2070, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2074, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2072, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2075, 8, 2, 1, points_17_18, sprite_rect_polygon},
};
const AnimationFrame pump_switch_frames_2[] = {
    {2075, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2072, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2074, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2070, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2073, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2072, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2084, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {2070, 8, 2, 1, points_17_18, sprite_rect_polygon},
};
const AnimationEntry pump_switch_animations[] = {
    {"Stop", 0, 32, -1, 0, 1, pump_switch_frames_0},
    {"On", 0, 32, -1, 0, 8, pump_switch_frames_1},
    {"Reverse", 0, 32, -1, 0, 8, pump_switch_frames_2},
};

}  // namespace

const SpriteTypeInfo PumpSwitch_type_info = {type_PumpSwitch, 3, pump_switch_animations};

const SpriteConfig PumpSwitch_configs[PumpSwitch_config_count] = {
    {.type = &PumpSwitch_type_info,
     .animation = &text_Default,
     .width = -26,
     .height = 24,
     .number_count = 4,
     .numbers = numbers_0,
     .behaviour_count = 1,
     .behaviours = pin_slots_0},  // 1
    {.type = &PumpSwitch_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 24,
     .number_count = 4,
     .numbers = numbers_1,
     .behaviour_count = 1,
     .behaviours = pin_slots_0},  // 2
    {.type = &PumpSwitch_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 24,
     .number_count = 4,
     .numbers = numbers_2,
     .behaviour_count = 1,
     .behaviours = pin_slots_0},  // 3
    {.type = &PumpSwitch_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 24,
     .number_count = 4,
     .numbers = numbers_3,
     .behaviour_count = 1,
     .behaviours = pin_slots_0},  // 4
    {.type = &PumpSwitch_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 24,
     .number_count = 4,
     .numbers = numbers_4,
     .behaviour_count = 1,
     .behaviours = pin_slots_0},  // 5
};

namespace {

const AnimationFrame heat_block_frames_0[] = {
    {8738, 8, 1, 1, points_17, sprite_rect_polygon},
    {8739, 8, 1, 1, points_17, sprite_rect_polygon},
    {8740, 8, 1, 1, points_17, sprite_rect_polygon},
    {8741, 8, 1, 1, points_17, sprite_rect_polygon},
    {8742, 8, 1, 1, points_17, sprite_rect_polygon},
    {8743, 8, 1, 1, points_17, sprite_rect_polygon},
    {8744, 8, 1, 1, points_17, sprite_rect_polygon},
    {8745, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationFrame heat_block_frames_1[] = {
    {8746, 8, 1, 1, points_17, sprite_rect_polygon},
    {8747, 8, 1, 1, points_17, sprite_rect_polygon},
    {8748, 8, 1, 1, points_17, sprite_rect_polygon},
    {8749, 8, 1, 1, points_17, sprite_rect_polygon},
    {8750, 8, 1, 1, points_17, sprite_rect_polygon},
    {8751, 8, 1, 1, points_17, sprite_rect_polygon},
    {8752, 8, 1, 1, points_17, sprite_rect_polygon},
    {8753, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry heat_block_animations[] = {
    {"Heat", 0, 16, 1, 0, 8, heat_block_frames_0},
    {"Cool", 0, 8, 1, 0, 8, heat_block_frames_1},
};

}  // namespace

const SpriteTypeInfo HeatBlock_type_info = {type_HeatBlock, 2, heat_block_animations};

const SpriteConfig HeatBlock_configs[HeatBlock_config_count] = {
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_5},  // 1
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_6},  // 2
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_7},  // 3
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_8},  // 4
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_9},  // 5
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_10},  // 6
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_11},  // 7
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_12},  // 8
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = -26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_13},  // 9
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_14},  // 10
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_15},  // 11
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_16},  // 12
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_17},  // 13
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_18},  // 14
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_19},  // 15
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_20},  // 16
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_21},  // 17
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_22},  // 18
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_23},  // 19
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_24},  // 20
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .number_count = 5,
     .numbers = numbers_25},  // 21
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .angle = 180,
     .number_count = 5,
     .numbers = numbers_20},  // 22
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .angle = 180,
     .number_count = 5,
     .numbers = numbers_26},  // 23
    {.type = &HeatBlock_type_info,
     .animation = &text_Cool,
     .frame = 7,
     .width = 26,
     .height = 28,
     .angle = 180,
     .number_count = 5,
     .numbers = numbers_22},  // 24
};

namespace {}  // namespace
