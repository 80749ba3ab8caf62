// The last boss's part glows, the sticker-book map markers, the grapple latch, the swaying
// attachment, the engines, the test stage's still picture, a world-map decoration and the last
// boss's anchors and marker, the treasure sparkle (object types 16, 18, 27, 32, 49, 50, 55, 60,
// 61 and 64): animation tables and one row per configuration. One frame row: image id, polygon
// floats, image-point count, relative duration, image-point ids, collision polygon (fractions of
// the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const int32_t points_17[] = {17};
const int32_t points_17_18_19_20[] = {17, 18, 19, 20};
const double numbers_0[] = {18};
const double numbers_1[] = {15};
const double numbers_2[] = {12};
const double numbers_3[] = {105};
const double numbers_4[] = {106};
const double numbers_5[] = {9};
const double numbers_6[] = {101};
const double numbers_7[] = {102};
const double numbers_8[] = {103};
const double numbers_9[] = {104};
const double numbers_10[] = {6};
const double numbers_11[] = {3};
const double numbers_12[] = {1};
const double numbers_13[] = {2};
const double numbers_14[] = {4};
const double numbers_15[] = {0};
const SpriteEffectParam effect_params_0[] = {{0x0, 1}, {0x10000, 1}, {0x20000, 1}};
const WaveSettings wave_settings_0 = {
    .movement = 5, .period = 2, .period_offset = 0, .period_offset_random = 2, .magnitude = 3};
const BehaviourSlot sway_slots_1[] = {{SlotKind::wave, &wave_settings_0}};
const WaveSettings wave_settings_2 = {.movement = 5,
                                      .period = 0.5,
                                      .period_offset = 0,
                                      .period_offset_random = 0.5,
                                      .magnitude = 15,
                                      .magnitude_random = 5};
const BehaviourSlot chest_slots_3[] = {{SlotKind::wave, &wave_settings_2}};

const AnimationFrame part_glow_frames_0[] = {
    {7308, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7309, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7310, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry part_glow_animations[] = {
    {"Default", 0, 12, -1, 0, 3, part_glow_frames_0},
};

}  // namespace

const SpriteTypeInfo Boss4PartGlow_type_info = {type_Boss4PartGlow, 1, part_glow_animations};

const SpriteConfig Boss4PartGlow_configs[Boss4PartGlow_config_count] = {
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.3f,
     .number_count = 1,
     .numbers = numbers_0},  // 1
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 250,
     .height = 250,
     .opacity = 0.4f,
     .number_count = 1,
     .numbers = numbers_1},  // 2
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_2},  // 3
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_3},  // 4
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_4},  // 5
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.6f,
     .number_count = 1,
     .numbers = numbers_5},  // 6
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.6f,
     .number_count = 1,
     .numbers = numbers_6},  // 7
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.6f,
     .number_count = 1,
     .numbers = numbers_7},  // 8
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 250,
     .height = 250,
     .opacity = 0.6f,
     .number_count = 1,
     .numbers = numbers_8},  // 9
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 250,
     .height = 250,
     .opacity = 0.6f,
     .number_count = 1,
     .numbers = numbers_9},  // 10
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 250,
     .height = 250,
     .opacity = 0.7f,
     .number_count = 1,
     .numbers = numbers_10},  // 11
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 250,
     .height = 250,
     .opacity = 0.8f,
     .number_count = 1,
     .numbers = numbers_11},  // 12
    {.type = &Boss4PartGlow_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 250,
     .opacity = 0.9f,
     .number_count = 1,
     .numbers = numbers_12},  // 13
};

namespace {

const AnimationFrame book_map_frames_0[] = {
    {6085, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry book_map_animations[] = {
    {"Default", 0, 5, 1, 0, 1, book_map_frames_0},
};

}  // namespace

const SpriteTypeInfo StickerbookMap_type_info = {type_StickerbookMap, 1, book_map_animations};

const SpriteConfig StickerbookMap_configs[StickerbookMap_config_count] = {
    {.type = &StickerbookMap_type_info,
     .animation = &text_Default,
     .width = 13,
     .height = 13,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_12},  // 1
    {.type = &StickerbookMap_type_info,
     .animation = &text_Default,
     .width = 13,
     .height = 13,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_13},  // 2
    {.type = &StickerbookMap_type_info,
     .animation = &text_Default,
     .width = 13,
     .height = 13,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_11},  // 3
    {.type = &StickerbookMap_type_info,
     .animation = &text_Default,
     .width = 13,
     .height = 13,
     .visible = false,
     .number_count = 1,
     .numbers = numbers_14},  // 4
};

namespace {

const AnimationFrame test_decor_b_frames_0[] = {
    {9948, 8, 0, 1, nullptr, sprite_rect_polygon}, {9949, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9950, 8, 0, 1, nullptr, sprite_rect_polygon}, {9951, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9952, 8, 0, 1, nullptr, sprite_rect_polygon}, {9953, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame test_decor_b_frames_1[] = {
    {9954, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry test_decor_b_animations[] = {
    {"Default", 0, 0, 1, 0, 6, test_decor_b_frames_0},
    {"Player", 0, 0, 1, 0, 1, test_decor_b_frames_1},
};

}  // namespace

const SpriteTypeInfo TestStageDecorB_type_info = {type_TestStageDecorB, 2, test_decor_b_animations};

const SpriteConfig TestStageDecorB_configs[TestStageDecorB_config_count] = {
    {.type = &TestStageDecorB_type_info,
     .animation = &text_Default,
     .width = 64,
     .height = 64,
     .collisions = false},  // 1
};

namespace {

const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

const AnimationFrame grapple_latch_frames_0[] = {
    {9055, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry grapple_latch_animations[] = {
    {"Default", 0, 0, 1, 0, 1, grapple_latch_frames_0},
};

}  // namespace

const SpriteTypeInfo GrappleLatch_type_info = {type_GrappleLatch, 1, grapple_latch_animations};

const SpriteConfig GrappleLatch_configs[GrappleLatch_config_count] = {
    {.type = &GrappleLatch_type_info,
     .animation = &text_Default,
     .width = 18,
     .height = 18,
     .visible = false},  // 1
};

namespace {

const AnimationFrame sway_frames_0[] = {
    {1115, 6, 0, 1, nullptr, polygon_0},
    {1116, 6, 0, 1, nullptr, polygon_0},
    {1117, 6, 0, 1, nullptr, polygon_0},
};
const AnimationEntry sway_animations[] = {
    {"Default", 1, 10, -1, 0, 3, sway_frames_0},
};

const int32_t actors[] = {family_Actors, 0};

}  // namespace

const SpriteTypeInfo SwayAttachment_type_info = {type_SwayAttachment, 1, sway_animations, actors};

const SpriteConfig SwayAttachment_configs[SwayAttachment_config_count] = {
    {.type = &SwayAttachment_type_info,
     .animation = &text_Default,
     .width = 11,
     .height = 30,
     .behaviour_count = 1,
     .behaviours = sway_slots_1},  // 1
};

namespace {

const AnimationFrame engine_frames_0[] = {
    {323, 8, 4, 1, points_17_18_19_20, sprite_rect_polygon},
    {324, 8, 4, 1, points_17_18_19_20, sprite_rect_polygon},
    {325, 8, 4, 1, points_17_18_19_20, sprite_rect_polygon},
};
const AnimationEntry engine_animations[] = {
    {"Engine", 0, 8, -1, 0, 3, engine_frames_0},
};

const int32_t family_546[] = {family_Family546, 0};

}  // namespace

const SpriteTypeInfo Engine_type_info = {type_Engine, 1, engine_animations, family_546};

const SpriteConfig Engine_configs[Engine_config_count] = {
    {.type = &Engine_type_info,
     .animation = &text_Default,
     .width = -118,
     .height = 49,
     .collisions = false},  // 1
    {.type = &Engine_type_info,
     .animation = &text_Default,
     .width = 118,
     .height = 49,
     .collisions = false},  // 2
};

namespace {

const AnimationFrame map_decor_b_frames_0[] = {
    {3764, 8, 0, 1, nullptr, sprite_rect_polygon},
    {3765, 8, 0, 1, nullptr, sprite_rect_polygon},
    {3766, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry map_decor_b_animations[] = {
    {"Default", 0, 8, -1, 0, 3, map_decor_b_frames_0},
};

}  // namespace

const SpriteTypeInfo WorldMapDecorB_type_info = {type_WorldMapDecorB, 1, map_decor_b_animations};

const SpriteConfig WorldMapDecorB_configs[WorldMapDecorB_config_count] = {
    {.type = &WorldMapDecorB_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 90,
     .number_count = 1,
     .numbers = numbers_15},  // 1
};

namespace {

const AnimationFrame anchor_frames_0[] = {
    {6986, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry anchor_animations[] = {
    {"Default", 0, 5, 1, 0, 1, anchor_frames_0},
};

const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};

}  // namespace

const SpriteTypeInfo Boss4Anchor_type_info = {type_Boss4Anchor, 1, anchor_animations, naro_parts};

const SpriteConfig Boss4Anchor_configs[Boss4Anchor_config_count] = {
    {.type = &Boss4Anchor_type_info,
     .animation = &text_Default,
     .width = 48,
     .height = 78,
     .opacity = 0.75f,
     .angle = 90,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 1
};

namespace {

const AnimationFrame boss4_marker_frames_0[] = {
    {6903, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry boss4_marker_animations[] = {
    {"Default", 0, 5, 1, 0, 1, boss4_marker_frames_0},
};

}  // namespace

const SpriteTypeInfo Boss4Marker_type_info = {type_Boss4Marker, 1, boss4_marker_animations,
                                              invisible_helpers};

const SpriteConfig Boss4Marker_configs[Boss4Marker_config_count] = {
    {.type = &Boss4Marker_type_info,
     .animation = &text_Default,
     .width = 16,
     .height = 16,
     .opacity = 0.4f,
     .visible = false},  // 1
};

namespace {

const AnimationFrame chest_frames_0[] = {
    {8128, 8, 0, 1, nullptr, sprite_rect_polygon}, {8129, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8130, 8, 0, 1, nullptr, sprite_rect_polygon}, {8131, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8132, 8, 0, 1, nullptr, sprite_rect_polygon}, {8133, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8134, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry chest_animations[] = {
    {"Default", 0, 16, 1, 0, 7, chest_frames_0},
};

}  // namespace

const SpriteTypeInfo TreasureChest_type_info = {type_TreasureChest, 1, chest_animations};

const SpriteConfig TreasureChest_configs[TreasureChest_config_count] = {
    {.type = &TreasureChest_type_info,
     .animation = &text_Default,
     .width = 34,
     .height = 34,
     .effect_bits = 1,
     .behaviour_count = 1,
     .behaviours = chest_slots_3},  // 1
};

namespace {}  // namespace
