// Single props: Boss4PartG and Boss4PartH (object types 373, 381; final-boss pieces drawn through
// effect chain 2 with three parameters at 1), AirCannon (379, pinned to its airship), RocketSpawner
// (387), MechaJumpBlast (388, an additive blast that fades out and goes after 0.6 s) and MapLock
// (386, the world map's padlocks; number 1 the world, text 0 the bonus level behind it).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t single_point[] = {17};  // "imagepoint 1"
const AnimationFrame boss_part_frames_0[] = {
    {7229, 8, 1, 1.0f, single_point, sprite_rect_polygon},
};
const AnimationEntry boss_part_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, boss_part_frames_0},
};
const AnimationFrame cannon_frames_0[] = {
    {9925, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9926, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9927, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9928, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9929, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9930, 8, 1, 1.0f, single_point, sprite_rect_polygon},
    {9931, 8, 1, 1.0f, single_point, sprite_rect_polygon},
};
const AnimationEntry cannon_animations[] = {
    {"Default", 0, 16.0f, -1, 3, 7, cannon_frames_0},
};
const AnimationFrame spawner_frames_0[] = {
    {2523, 8, 1, 1.0f, single_point, sprite_rect_polygon},
};
const AnimationEntry spawner_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, spawner_frames_0},
};
const AnimationFrame blast_frames_0[] = {
    {2540, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2541, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2542, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry blast_animations[] = {
    {"Default", 0, 12.0f, -1, 0, 3, blast_frames_0},
};
const AnimationFrame lock_frames_0[] = {
    {3710, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame lock_frames_1[] = {
    {3711, 8, 0, 10.0f, nullptr, sprite_rect_polygon},
    {3712, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3713, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3714, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3715, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3716, 8, 0, 3.0f, nullptr, sprite_rect_polygon},
    {3717, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3718, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3719, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3720, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3721, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3722, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3723, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3724, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3725, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3726, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3727, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame lock_frames_2[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame lock_frames_3[] = {
    {3728, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry lock_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, lock_frames_0},
    {"Unlock", 0, 8.0f, 1, 0, 19, lock_frames_1},
    {"Unlocked", 0, 8.0f, 1, 0, 1, lock_frames_2},
    {"u", 0, 8.0f, 1, 0, 1, lock_frames_3},
};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
const int32_t map_objects[] = {family_WorldMapObjects, 0};
// "setcolor" parameters 0, 1 and 2 of the first effect of chain 2.
const SpriteEffectParam set_colour_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
const BehaviourSlot pin_slot[] = {{SlotKind::pin}};
const FadeSettings blast_fade = {
    .wait = 0.5f, .fade_out = 0.1f, .destroy_at_end = true, .active = true};
const BehaviourSlot blast_slots[] = {{SlotKind::fade, &blast_fade}};
// Numbers 0-1: 0, the world number.
const double lock_world[4][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};

void lock_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_MapLock(*f, *s);
}

}  // namespace

const SpriteTypeInfo Boss4PartG_type_info = {type_Boss4PartG, 1, boss_part_animations, naro_parts};
const SpriteTypeInfo Boss4PartH_type_info = {type_Boss4PartH, 1, boss_part_animations, naro_parts};
#define BOSS_PART(part)                                                                   \
    {                                                                                     \
        .type = &part##_type_info, .animation = &text_Default, .width = 30, .height = 78, \
        .opacity = 0.58f, .angle = 90, .effect_bits = 0x20, .effect_param_count = 3,      \
        .effect_params = set_colour_white                                                 \
    }
const SpriteConfig Boss4PartG_configs[Boss4PartG_config_count] = {BOSS_PART(Boss4PartG)};
const SpriteConfig Boss4PartH_configs[Boss4PartH_config_count] = {BOSS_PART(Boss4PartH)};
#undef BOSS_PART

const SpriteTypeInfo AirCannon_type_info = {type_AirCannon, 1, cannon_animations};
const SpriteConfig AirCannon_configs[AirCannon_config_count] = {
    {.type = &AirCannon_type_info,
     .animation = &text_Default,
     .width = 101,
     .height = 50,
     .behaviour_count = 1,
     .behaviours = pin_slot},
};

const SpriteTypeInfo RocketSpawner_type_info = {type_RocketSpawner, 1, spawner_animations};
const SpriteConfig RocketSpawner_configs[RocketSpawner_config_count] = {
    {.type = &RocketSpawner_type_info, .animation = &text_Default, .width = 66, .height = 66},
};

const SpriteTypeInfo MechaJumpBlast_type_info = {type_MechaJumpBlast, 1, blast_animations};
const SpriteConfig MechaJumpBlast_configs[MechaJumpBlast_config_count] = {
    {.type = &MechaJumpBlast_type_info,
     .animation = &text_Default,
     .width = 180,
     .height = 180,
     .effect_bits = 1,
     .behaviour_count = 1,
     .behaviours = blast_slots},
};

const SpriteTypeInfo MapLock_type_info = {type_MapLock, 4, lock_animations, map_objects};
#define LOCK(k, level)                                                                       \
    {                                                                                        \
        .type = &MapLock_type_info, .animation = &text_Default, .width = 23, .height = 31,   \
        .number_count = 2, .numbers = lock_world[(k)-1], .text_0 = &level,                   \
        .on_frame_changed = lock_frame_changed, .behaviour_count = 1, .behaviours = pin_slot \
    }
const SpriteConfig MapLock_configs[MapLock_config_count] = {
    LOCK(1, text_1_A),
    LOCK(2, text_2_A),
    LOCK(3, text_3_A),
    LOCK(4, text_4_A),
};
#undef LOCK
