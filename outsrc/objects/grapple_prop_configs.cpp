// The grapple hook and chain, the confirm prompt, the shop indicator, the worm arena's prop, the
// last boss's grab zone, the cyclops backdrop, the turrets, the raft and the balloon (object
// types 3 to 6, 9 to 11, 15, 19 and 20): animation
// tables and one row per configuration. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size about
// the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.5f, -0.5f, 0,    -0.5f, 0.5f, -0.25f, 0.5f,
                           0.25f, 0,     0.5f, -0.5f, 0.5f, -0.5f,  0};
const float polygon_1[] = {-0.5f, -0.25f, 0, -0.5f, 0.5f,  -0.25f,
                           0.5f,  0.25f,  0, 0.5f,  -0.5f, 0.25f};
const float polygon_2[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const int32_t points_17[] = {17};
const int32_t points_17_18[] = {17, 18};
const int32_t points_33[] = {33};
const double numbers_0[] = {0, 0, 0, 0};
const double numbers_1[] = {0, 0};
const double numbers_2[] = {0, 0, 2, 0};
const double numbers_3[] = {0, 0, 2, 1};
const double numbers_4[] = {2, 9999, 0, 1};
const WaveSettings wave_settings_0 = {
    .movement = 7, .period = 0.8, .period_offset = 0, .magnitude = 8};
const BehaviourSlot grapple_hook_slots_1[] = {{SlotKind::wave, &wave_settings_0}, {SlotKind::pin}};
const WaveSettings wave_settings_2 = {
    .movement = 1, .period = 2, .period_offset = 0, .magnitude = 1};
const BehaviourSlot shop_indicator_slots_3[] = {{SlotKind::wave, &wave_settings_2}};
const WaveSettings wave_settings_4 = {
    .movement = 7, .period = 2, .period_offset = 0, .magnitude = 1};
const WaveSettings wave_settings_5 = {
    .movement = 7, .period = 2, .period_offset = 0, .magnitude = 5};
const WaveSettings wave_settings_6 = {
    .movement = 4, .period = 4, .period_offset = 0, .magnitude = 8};
const BehaviourSlot cyclops_backdrop_slots_7[] = {{SlotKind::wave, &wave_settings_4},
                                                  {SlotKind::wave, &wave_settings_5},
                                                  {SlotKind::wave, &wave_settings_6}};
const WaveSettings wave_settings_8 = {
    .enabled = 0, .movement = 5, .period = 2, .period_offset = 0, .magnitude = 0};
const LineOfSightSettings line_of_sight_settings_9 = {
    .obstacle_mode = 1, .range = 1000, .cone = 30};
const BehaviourSlot turret_slots_10[] = {{SlotKind::wave, &wave_settings_8},
                                         {SlotKind::line_of_sight, &line_of_sight_settings_9},
                                         {SlotKind::pin}};
const JumpThruSettings jump_thru_settings_11 = {};
const WaveSettings wave_settings_12 = {
    .movement = 7, .period = 1.1, .period_offset = 0, .magnitude = 3};
const BehaviourSlot raft_slots_13[] = {{SlotKind::jump_thru, &jump_thru_settings_11},
                                       {SlotKind::wave, &wave_settings_12}};

const AnimationFrame grapple_hook_frames_0[] = {
    {9054, 14, 1, 1, points_17, polygon_0},
};
const AnimationEntry grapple_hook_animations[] = {
    {"Default", 0, 5, 1, 0, 1, grapple_hook_frames_0},
};

const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo GrappleHook_type_info = {type_GrappleHook, 1, grapple_hook_animations,
                                              invisible_helpers};

const SpriteConfig GrappleHook_configs[GrappleHook_config_count] = {
    {.type = &GrappleHook_type_info,
     .animation = &text_Default,
     .width = 64,
     .height = 16,
     .visible = false,
     .number_count = 4,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = grapple_hook_slots_1},  // 1
};

namespace {

const AnimationFrame confirm_frames_0[] = {
    {3017, 8, 0, 1, nullptr, sprite_rect_polygon},
    {3018, 8, 0, 1, nullptr, sprite_rect_polygon},
    {3019, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry confirm_animations[] = {
    {"Idle", 0, 10, -1, 0, 3, confirm_frames_0},
};

}  // namespace

const SpriteTypeInfo ConfirmPrompt_type_info = {type_ConfirmPrompt, 1, confirm_animations};

const SpriteConfig ConfirmPrompt_configs[ConfirmPrompt_config_count] = {
    {.type = &ConfirmPrompt_type_info, .animation = &text_Idle, .width = 233, .height = 95},  // 1
};

namespace {

const AnimationFrame shop_indicator_frames_0[] = {
    {5801, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5802, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5803, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry shop_indicator_animations[] = {
    {"Default", 0, 8, -1, 0, 3, shop_indicator_frames_0},
};

}  // namespace

const SpriteTypeInfo ShopIndicator_type_info = {type_ShopIndicator, 1, shop_indicator_animations};

const SpriteConfig ShopIndicator_configs[ShopIndicator_config_count] = {
    {.type = &ShopIndicator_type_info,
     .animation = &text_Default,
     .width = 250,
     .height = 90,
     .number_count = 2,
     .numbers = numbers_1,
     .behaviour_count = 1,
     .behaviours = shop_indicator_slots_3},  // 1
};

namespace {

const AnimationFrame arena_prop_frames_0[] = {
    {9558, 8, 0, 0.1f, nullptr, sprite_rect_polygon}, {9559, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9560, 8, 0, 1, nullptr, sprite_rect_polygon},    {9561, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9562, 8, 0, 1, nullptr, sprite_rect_polygon},    {9563, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9564, 8, 0, 1, nullptr, sprite_rect_polygon},    {9565, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9566, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame arena_prop_frames_1[] = {
    {9567, 8, 0, 1, nullptr, sprite_rect_polygon}, {9568, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9569, 8, 0, 1, nullptr, sprite_rect_polygon}, {9570, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9571, 8, 0, 1, nullptr, sprite_rect_polygon}, {9572, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry arena_prop_animations[] = {
    {"Default", 1, 16, 1, 0, 9, arena_prop_frames_0},
    {"L1", 1, 16, 1, 0, 6, arena_prop_frames_1},
};

}  // namespace

const SpriteTypeInfo Boss2ArenaProp_type_info = {type_Boss2ArenaProp, 2, arena_prop_animations};

const SpriteConfig Boss2ArenaProp_configs[Boss2ArenaProp_config_count] = {
    {.type = &Boss2ArenaProp_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 190,
     .height = 78},  // 1
};

namespace {

const AnimationFrame grab_zone_frames_0[] = {
    {6901, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry grab_zone_animations[] = {
    {"Default", 0, 5, 1, 0, 1, grab_zone_frames_0},
};

}  // namespace

const SpriteTypeInfo NaroGrabZone_type_info = {type_NaroGrabZone, 1, grab_zone_animations,
                                               invisible_helpers};

const SpriteConfig NaroGrabZone_configs[NaroGrabZone_config_count] = {
    {.type = &NaroGrabZone_type_info,
     .animation = &text_Default,
     .width = 50,
     .height = 34,
     .opacity = 0.4f,
     .visible = false},  // 1
};

namespace {

const AnimationFrame cyclops_backdrop_frames_0[] = {
    {5564, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5565, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5566, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5567, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5568, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5569, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5570, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5571, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5572, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5573, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5574, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5575, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5576, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5577, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5578, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5579, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5580, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5581, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5582, 8, 2, 1, points_17_18, sprite_rect_polygon},
    {5583, 8, 2, 1, points_17_18, sprite_rect_polygon},
};
const AnimationFrame cyclops_backdrop_frames_1[] = {
    {5584, 8, 0, 1, nullptr, sprite_rect_polygon}, {5585, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5586, 8, 0, 1, nullptr, sprite_rect_polygon}, {5587, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5588, 8, 0, 1, nullptr, sprite_rect_polygon}, {5589, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5590, 8, 0, 1, nullptr, sprite_rect_polygon}, {5591, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5592, 8, 0, 1, nullptr, sprite_rect_polygon}, {5593, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5594, 8, 0, 1, nullptr, sprite_rect_polygon}, {5595, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5596, 8, 0, 1, nullptr, sprite_rect_polygon}, {5597, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5598, 8, 0, 1, nullptr, sprite_rect_polygon}, {5599, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5600, 8, 0, 1, nullptr, sprite_rect_polygon}, {5601, 8, 0, 1, nullptr, sprite_rect_polygon},
    {5602, 8, 0, 1, nullptr, sprite_rect_polygon}, {5603, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry cyclops_backdrop_animations[] = {
    {"Default", 0, 0, 1, 0, 20, cyclops_backdrop_frames_0},
    {"Walk", 0, 10, -1, 0, 20, cyclops_backdrop_frames_1},
};

}  // namespace

const SpriteTypeInfo CyclopsBackdrop_type_info = {type_CyclopsBackdrop, 2,
                                                  cyclops_backdrop_animations};

const SpriteConfig CyclopsBackdrop_configs[CyclopsBackdrop_config_count] = {
    {.type = &CyclopsBackdrop_type_info,
     .animation = &text_Default,
     .width = 512,
     .height = 512,
     .behaviour_count = 3,
     .behaviours = cyclops_backdrop_slots_7},  // 1
};

namespace {

const AnimationFrame turret_frames_0[] = {
    {719, 12, 2, 1, points_17_18, polygon_1},
    {720, 12, 2, 1, points_17_18, polygon_1},
    {721, 12, 2, 1, points_17_18, polygon_1},
    {722, 12, 2, 1, points_17_18, polygon_1},
};
const AnimationFrame turret_frames_1[] = {
    {723, 12, 2, 1, points_17_18, polygon_1},
    {724, 12, 2, 1, points_17_18, polygon_1},
    {725, 12, 2, 1, points_17_18, polygon_1},
    {726, 12, 2, 1, points_17_18, polygon_1},
};
const AnimationFrame turret_frames_2[] = {
    {727, 12, 2, 1, points_17_18, polygon_1},
    {728, 12, 2, 1, points_17_18, polygon_1},
};
const AnimationFrame turret_frames_3[] = {
    {729, 12, 2, 1, points_17_18, polygon_1},
    {730, 12, 2, 1, points_17_18, polygon_1},
    {731, 12, 2, 1, points_17_18, polygon_1},
    {732, 12, 2, 1, points_17_18, polygon_1},
};
const AnimationEntry turret_animations[] = {
    {"Idle", 0, 8, -1, 0, 4, turret_frames_0},
    {"ReadyFire", 0, 8, 1, 0, 4, turret_frames_1},
    {"Fire", 0, 24, 1, 0, 2, turret_frames_2},
    {"Animation2", 0, 16, 1, 0, 4, turret_frames_3},
};

const int32_t enemies_and_actors[] = {family_Enemies, family_Actors, 0};

}  // namespace

const SpriteTypeInfo Turret_type_info = {type_Turret, 4, turret_animations, enemies_and_actors};

const SpriteConfig Turret_configs[Turret_config_count] = {
    {.type = &Turret_type_info,
     .animation = &text_Default,
     .width = 60,
     .height = -42,
     .angle = 180,
     .number_count = 4,
     .numbers = numbers_2,
     .behaviour_count = 3,
     .behaviours = turret_slots_10},  // 1
    {.type = &Turret_type_info,
     .animation = &text_Default,
     .width = 60,
     .height = -42,
     .angle = 180,
     .number_count = 4,
     .numbers = numbers_3,
     .behaviour_count = 3,
     .behaviours = turret_slots_10},  // 2
    {.type = &Turret_type_info,
     .animation = &text_Default,
     .width = 60,
     .height = 42,
     .number_count = 4,
     .numbers = numbers_2,
     .behaviour_count = 3,
     .behaviours = turret_slots_10},  // 3
};

namespace {

const AnimationFrame raft_frames_0[] = {
    {8717, 8, 1, 1, points_33, sprite_rect_polygon},
    {8718, 8, 1, 1, points_33, sprite_rect_polygon},
    {8719, 8, 1, 1, points_33, sprite_rect_polygon},
    {8720, 8, 1, 1, points_33, sprite_rect_polygon},
};
const AnimationFrame raft_frames_1[] = {
    {8721, 8, 0, 1, nullptr, sprite_rect_polygon}, {8722, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8723, 8, 0, 1, nullptr, sprite_rect_polygon}, {8724, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8725, 8, 0, 1, nullptr, sprite_rect_polygon}, {8726, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8727, 8, 0, 1, nullptr, sprite_rect_polygon}, {8728, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8729, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry raft_animations[] = {
    {"Default", 0, 0, 1, 0, 4, raft_frames_0},
    {"Raft", 0, 0, 1, 0, 9, raft_frames_1},
};

const int32_t platforms[] = {family_Platforms, 0};

}  // namespace

const SpriteTypeInfo Raft_type_info = {type_Raft, 2, raft_animations, platforms};

const SpriteConfig Raft_configs[Raft_config_count] = {
    {.type = &Raft_type_info,
     .animation = &text_Raft,
     .frame = 4,
     .width = 92,
     .height = 25,
     .number_count = 4,
     .numbers = numbers_4,
     .behaviour_count = 2,
     .behaviours = raft_slots_13},  // 1
};

namespace {

const AnimationFrame balloon_frames_0[] = {
    {8859, 6, 0, 1, nullptr, polygon_2},
    {8860, 6, 0, 1, nullptr, polygon_2},
};
const AnimationEntry balloon_animations[] = {
    {"Default", 0, 0, 1, 0, 2, balloon_frames_0},
};

}  // namespace

const SpriteTypeInfo Balloon_type_info = {type_Balloon, 1, balloon_animations};

const SpriteConfig Balloon_configs[Balloon_config_count] = {
    {.type = &Balloon_type_info,
     .animation = &text_Default,
     .width = 43,
     .height = 77,
     .effect_bits = 9},  // 1
};

namespace {

const TiledBackgroundConfig grapple_chain = {.type_id = type_GrappleChain,
                                             .image_id = 9396,
                                             .width = 53,
                                             .height = 4,
                                             .hotspot_y = 0.5f,
                                             .visible = false};

}  // namespace

FrameObject* create_GrappleChain_1(double x, double y) {
    return create_tiled_background_config(grapple_chain, x, y);
}
