// Doors (object type 312: solid sliding slabs the doors-and-keys events drive through numbers 0-7),
// the level's flag (type 326, whose frame changes lift the goal flag) and the respawn zones
// (type 391: invisible regions whose numbers 1 and 2 hold a respawn point).
// Frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// polygon (fractions of the displayed size from the hotspot).
#include "outsrc/objects/flag_events.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Image points "imagepoint 1" and "imagepoint 2".
const int32_t two_points[] = {17, 18};

// ---- Door -----------------------------------------------------------------------------------

// The hotspot is at one end of the slab, halfway across its thickness.
const float door_poly_0[] = {0, 0.3684f, 0, -0.3684f, 0.9753f, -0.3684f, 0.9753f, 0.3684f};
const float door_poly_1[] = {0.9394f, -0.4412f, 0.9394f, 0.4412f,
                             0.0121f, 0.4412f,  0.0121f, -0.4412f};
const float door_poly_2[] = {0.9267f,  -0.4231f, 0.9267f,  0.4423f,
                             -0.0067f, 0.4423f,  -0.0067f, -0.4231f};
const float door_poly_metal[] = {0, 0.35f, 0, -0.35f, 0.9753f, -0.35f, 0.9753f, 0.35f};
const AnimationFrame door_default_frames[] = {
    {8974, 8, 0, 1.0f, nullptr, door_poly_0},
    {8975, 8, 2, 1.0f, two_points, door_poly_1},
    {8976, 8, 2, 1.0f, two_points, door_poly_2},
};
const AnimationFrame door_metal_frames[] = {{8977, 8, 0, 1.0f, nullptr, door_poly_metal}};
const AnimationFrame door_stone_frames[] = {{8978, 8, 2, 1.0f, two_points, door_poly_1}};
const AnimationEntry door_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, door_default_frames},
    {"Metal", 0, 0.0f, 1, 0, 1, door_metal_frames},
    {"Stone", 0, 0.0f, 1, 0, 1, door_stone_frames},
};
const int32_t door_families[] = {family_SolidStructures, 0};
const SolidSettings door_solid = {};
const BehaviourSlot door_slots[] = {{SlotKind::solid, &door_solid}};
// Numbers 0-7: state (0 closed), closed x and y, open x and y, unused, lock number, speed
// (pixels per second). A position of 0 leaves that axis alone.
const double door_numbers[][8] = {
    {0, 0, 647, 0, 647, 0, 113, 180},          // 1
    {0, 5964, 0, 6064, 0, 0, 111, 280},        // 2
    {0, 6482, 0, 6382, 0, 0, 111, 280},        // 3
    {0, 0, 0, 0, 820, 0, 1, 180},              // 4
    {0, 0, 647, 0, 711, 0, 111, 180},          // 5
    {0, 0, 448, 0, 291, 0, 116, 180},          // 6
    {0, 0, 2560, 0, 2707, 0, 113, 180},        // 7
    {0, 0, 2560, 0, 2707, 0, 114, 180},        // 8
    {0, 0, 2560, 0, 2707, 0, 117, 180},        // 9
    {0, 0, 2707, 0, 2560, 0, 116, 180},        // 10
    {0, 6743, 1380, 6673, 1310, 0, 113, 180},  // 11
    {0, 1016, 0, 1067, 0, 0, 111, 180},        // 12
};

// ---- Flag -----------------------------------------------------------------------------------

const float flag_poly[] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define FLAG_FRAME(id) \
    { id, 6, 2, 1.0f, two_points, flag_poly }
const AnimationFrame flag_stop_frames[] = {FLAG_FRAME(2114)};
const AnimationFrame flag_up_frames[] = {
    FLAG_FRAME(2115), FLAG_FRAME(2116), FLAG_FRAME(2117), FLAG_FRAME(2118),
    FLAG_FRAME(2115), FLAG_FRAME(2119), FLAG_FRAME(2117), FLAG_FRAME(2120),
};
const AnimationFrame flag_break_frames[] = {FLAG_FRAME(2121), FLAG_FRAME(2122), FLAG_FRAME(2123)};
#undef FLAG_FRAME
const AnimationEntry flag_animations[] = {
    {"Stop", 0, 5.0f, 1, 0, 1, flag_stop_frames},
    {"Up", 0, 30.0f, -1, 0, 8, flag_up_frames},
    {"Break", 0, 5.0f, 1, 0, 3, flag_break_frames},
};

// ---- RespawnZone ----------------------------------------------------------------------------

const AnimationFrame zone_frames[] = {{5682, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry zone_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, zone_frames}};
const int32_t zone_families[] = {family_InvisibleHelpers, 0};
// Numbers 0-3: the current-zone mark, the respawn point x and y, and a number the boss fight sets.
const double zone_numbers[][4] = {
    {0, 7264, 742, 0},    // 1
    {0, 7264, 742, 0},    // 2
    {0, 3792, 2832, 0},   // 3
    {0, 3696, 2854, 0},   // 4
    {0, 7264, 742, 0},    // 5
    {0, 7264, 742, 0},    // 6
    {0, 7264, 742, 0},    // 7
    {0, 7264, 742, 0},    // 8
    {0, 18960, 1894, 0},  // 9
    {0, 7264, 742, 0},    // 10
    {0, 7264, 742, 0},    // 11
    {0, 7264, 742, 0},    // 12
    {0, 7264, 742, 0},    // 13
    {0, 7264, 742, 0},    // 14
    {0, 9920, 672, 0},    // 15
    {0, 7264, 742, 0},    // 16
    {0, 7264, 742, 0},    // 17
    {0, 7264, 742, 0},    // 18
    {0, 7264, 742, 0},    // 19
    {0, 7264, 742, 0},    // 20
    {0, 7264, 742, 0},    // 21
    {0, 7264, 742, 0},    // 22
    {0, 7264, 742, 0},    // 23
};

}  // namespace

const SpriteTypeInfo Door_type_info = {type_Door, 3, door_animations, door_families};
#define DOOR(anim, f, w, h, turn, k)                                                            \
    {                                                                                           \
        .type = &Door_type_info, .animation = &anim, .frame = f, .width = w, .height = h,       \
        .angle = turn, .number_count = 8, .numbers = door_numbers[(k)-1], .behaviour_count = 1, \
        .behaviours = door_slots                                                                \
    }
const SpriteConfig Door_configs[Door_config_count] = {
    DOOR(text_Default, 2, 150, 52, -90, 1),  DOOR(text_Default, 0, 162, -19, 0, 2),
    DOOR(text_Default, 0, 162, -19, 180, 3), DOOR(text_Default, 0, 162, 19, -90, 4),
    DOOR(text_Default, 0, 162, 19, -90, 5),  DOOR(text_Metal, 0, 162, 20, -90, 6),
    DOOR(text_Metal, 0, 162, 20, -90, 7),    DOOR(text_Metal, 0, 162, 20, -90, 8),
    DOOR(text_Metal, 0, 162, 20, -90, 9),    DOOR(text_Metal, 0, 162, 20, -90, 10),
    DOOR(text_Metal, 0, 162, 20, 45, 11),    DOOR(text_Stone, 0, 165, -68, 0, 12),
};
#undef DOOR

const SpriteTypeInfo Flag_type_info = {type_Flag, 3, flag_animations};
const SpriteConfig Flag_configs[Flag_config_count] = {
    {.type = &Flag_type_info,
     .animation = &text_Stop,
     .width = 45,
     .height = 160,
     .on_frame_changed = frame_callback_Flag},
};

const SpriteTypeInfo RespawnZone_type_info = {type_RespawnZone, 1, zone_animations, zone_families};
#define ZONE(w, h, k)                                                                        \
    {                                                                                        \
        .type = &RespawnZone_type_info, .animation = &text_Default, .width = w, .height = h, \
        .opacity = 0.2f, .visible = false, .number_count = 4, .numbers = zone_numbers[(k)-1] \
    }
const SpriteConfig RespawnZone_configs[RespawnZone_config_count] = {
    ZONE(28, 96, 1),   ZONE(28, 128, 2),  ZONE(30, 148, 3),  ZONE(32, 128, 4),  ZONE(32, 128, 5),
    ZONE(32, 166, 6),  ZONE(42, 264, 7),  ZONE(45, 160, 8),  ZONE(48, 160, 9),  ZONE(49, 32, 10),
    ZONE(58, 40, 11),  ZONE(60, 96, 12),  ZONE(60, 160, 13), ZONE(60, 192, 14), ZONE(62, 96, 15),
    ZONE(62, 128, 16), ZONE(62, 151, 17), ZONE(62, 160, 18), ZONE(62, 166, 19), ZONE(62, 183, 20),
    ZONE(62, 192, 21), ZONE(62, 224, 22), ZONE(62, 416, 23),
};
#undef ZONE
