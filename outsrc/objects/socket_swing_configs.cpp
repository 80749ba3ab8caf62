// The swinging decorations of the last boss and the skull-coin sockets of the HUD and the world
// map (object types 22 and 26): animation tables and one row per configuration. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const double numbers_0[] = {1, 1};
const double numbers_1[] = {2, 0};
const double numbers_2[] = {3, 1};
const double numbers_3[] = {5, 0};
const double numbers_4[] = {6, 1};
const double numbers_5[] = {8, 0};
const double numbers_6[] = {9, 1};
const double numbers_7[] = {10, 0};
const double numbers_8[] = {1, 0};
const double numbers_9[] = {2, 1};
const double numbers_10[] = {3, 0};
const double numbers_11[] = {4, 0};
const double numbers_12[] = {4, 1};
const double numbers_13[] = {5, 1};
const double numbers_14[] = {6, 0};
const double numbers_15[] = {7, 0};
const double numbers_16[] = {7, 1};
const double numbers_17[] = {8, 1};
const double numbers_18[] = {9, 0};
const double numbers_19[] = {1};
const double numbers_20[] = {2};
const double numbers_21[] = {3};
const double numbers_22[] = {4};
const double numbers_23[] = {5};
const double numbers_24[] = {6};
const WaveSettings wave_settings_0 = {
    .movement = 5, .period = 2, .period_offset = 0, .period_offset_random = 2, .magnitude = 3};
const BehaviourSlot swing_decor_slots_1[] = {{SlotKind::wave, &wave_settings_0}};
const BehaviourSlot pin_slots_2[] = {{SlotKind::pin}};

const AnimationFrame swing_decor_frames_0[] = {
    {1112, 6, 0, 1, nullptr, polygon_0},
    {1113, 6, 0, 1, nullptr, polygon_0},
    {1114, 6, 0, 1, nullptr, polygon_0},
};
const AnimationFrame swing_decor_frames_1[] = {
    {7332, 6, 0, 1, nullptr, polygon_0},
    {7333, 6, 0, 1, nullptr, polygon_0},
    {7334, 6, 0, 1, nullptr, polygon_0},
};
const AnimationFrame swing_decor_frames_2[] = {
    {7335, 6, 0, 1, nullptr, polygon_0},
    {7336, 6, 0, 1, nullptr, polygon_0},
    {7337, 6, 0, 1, nullptr, polygon_0},
};
const AnimationFrame swing_decor_frames_3[] = {
    {7338, 6, 0, 1, nullptr, polygon_0},
    {7339, 6, 0, 1, nullptr, polygon_0},
    {7340, 6, 0, 1, nullptr, polygon_0},
};
const AnimationEntry swing_decor_animations[] = {
    {"D0", 1, 10, -1, 0, 3, swing_decor_frames_0},
    {"D1", 1, 10, -1, 0, 3, swing_decor_frames_1},
    {"D2", 1, 10, -1, 0, 3, swing_decor_frames_2},
    {"D3", 1, 10, -1, 0, 3, swing_decor_frames_3},
};

const int32_t actors[] = {family_Actors, 0};

}  // namespace

const SpriteTypeInfo Boss4SwingDecor_type_info = {type_Boss4SwingDecor, 4, swing_decor_animations,
                                                  actors};

const SpriteConfig Boss4SwingDecor_configs[Boss4SwingDecor_config_count] = {
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .frame = 1,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_0,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 1
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_1,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 2
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_2,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 3
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D2,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_3,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 4
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D1,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_4,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 5
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D1,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_5,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 6
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D0,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 7
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D0,
     .frame = 1,
     .width = -11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_7,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 8
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .frame = 1,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_8,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 9
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_9,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 10
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_10,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 11
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D3,
     .frame = 1,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 12
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D2,
     .frame = 1,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_12,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 13
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D2,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_13,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 14
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D2,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_14,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 15
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D1,
     .frame = 1,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_15,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 16
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D1,
     .frame = 1,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_16,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 17
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D0,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_17,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 18
    {.type = &Boss4SwingDecor_type_info,
     .animation = &text_D0,
     .frame = 2,
     .width = 11,
     .height = 20,
     .number_count = 2,
     .numbers = numbers_18,
     .behaviour_count = 1,
     .behaviours = swing_decor_slots_1},  // 19
};

namespace {

const AnimationFrame socket_frames_0[] = {
    {2604, 8, 0, 1, nullptr, sprite_rect_polygon}, {2604, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2604, 8, 0, 1, nullptr, sprite_rect_polygon}, {2604, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2605, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame socket_frames_1[] = {
    {2604, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame socket_frames_2[] = {
    {2606, 8, 0, 1, nullptr, sprite_rect_polygon}, {2607, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2608, 8, 0, 1, nullptr, sprite_rect_polygon}, {2609, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2610, 8, 0, 1, nullptr, sprite_rect_polygon}, {2611, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame socket_frames_3[] = {
    {2611, 8, 0, 1, nullptr, sprite_rect_polygon}, {2612, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2613, 8, 0, 1, nullptr, sprite_rect_polygon}, {2612, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2614, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame socket_frames_4[] = {
    {2615, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame socket_frames_5[] = {
    {2616, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2617, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2618, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry socket_animations[] = {
    {"MapEmpty", 0, 10, -1, 0, 5, socket_frames_0},  {"Ready", 0, 0, 1, 0, 1, socket_frames_1},
    {"Socket", 0, 20, 1, 0, 6, socket_frames_2},     {"MapFull", 1, 10, -1, 0, 5, socket_frames_3},
    {"BossEmpty", 1, 10, -1, 0, 1, socket_frames_4}, {"Boss", 1, 10, -1, 0, 3, socket_frames_5},
};

}  // namespace

const SpriteTypeInfo SkullCoinSocket_type_info = {type_SkullCoinSocket, 6, socket_animations};

const SpriteConfig SkullCoinSocket_configs[SkullCoinSocket_config_count] = {
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_19,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 1
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_MapEmpty,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_19,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 2
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_19,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 3
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_20,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 4
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_MapEmpty,
     .frame = 1,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_20,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 5
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_20,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 6
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_21,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 7
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_MapEmpty,
     .frame = 2,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_21,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 8
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_21,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 9
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_MapEmpty,
     .frame = 3,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 10
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 11
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_23,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 12
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_23,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 13
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_Default,
     .frame = 4,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_22,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 14
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_MapEmpty,
     .frame = 4,
     .width = 36,
     .height = 36,
     .number_count = 1,
     .numbers = numbers_23,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 15
    {.type = &SkullCoinSocket_type_info,
     .animation = &text_BossEmpty,
     .width = 132,
     .height = 39,
     .number_count = 1,
     .numbers = numbers_24,
     .behaviour_count = 1,
     .behaviours = pin_slots_2},  // 16
};

namespace {}  // namespace
