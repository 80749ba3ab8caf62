// The grapple's objects: GrappleArc (object type 313, the throw's swoosh), GrappleAnchor (319, an
// invisible point the hook catches), GrapplePoint (323, visible rings in six orientations) and
// GrappleHookFollower (325, hidden until the grapple shows it on the hook). Anchors and points
// carry an unpinned pin and the Grappleables destroy hook. Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/post_heart_events.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t grapple_point[] = {17};  // "imagepoint 1"
const AnimationFrame arc_frames_0[] = {
    {9397, 8, 1, 2.0f, grapple_point, sprite_rect_polygon},
    {9398, 8, 1, 1.8f, grapple_point, sprite_rect_polygon},
    {9399, 8, 1, 1.6f, grapple_point, sprite_rect_polygon},
    {9400, 8, 1, 1.4f, grapple_point, sprite_rect_polygon},
    {9401, 8, 1, 1.2f, grapple_point, sprite_rect_polygon},
    {9402, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9403, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9403, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
};
const AnimationFrame arc_frames_1[] = {
    {9404, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9398, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9405, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9399, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9406, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9400, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9401, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9402, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
    {9407, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
};
const AnimationFrame arc_frames_2[] = {
    {9408, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
};
const AnimationEntry arc_animations[] = {
    {"Throw", 0, 45.0f, 1, 0, 8, arc_frames_0},
    {"Animation2", 0, 45.0f, 1, 0, 9, arc_frames_1},
    {"Arc", 0, 45.0f, 1, 0, 1, arc_frames_2},
};
const AnimationFrame anchor_frames_0[] = {
    {531, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry anchor_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, anchor_frames_0},
};
const AnimationFrame ring_frames_0[] = {
    {8730, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {8731, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {8732, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {8733, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry ring_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 4, ring_frames_0},
};
const AnimationFrame follower_frames_0[] = {
    {9056, 8, 1, 1.0f, grapple_point, sprite_rect_polygon},
};
const AnimationEntry follower_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, follower_frames_0},
};
const int32_t arc_families[] = {family_Actors, 0};
const int32_t anchor_families[] = {family_Enemies, family_GrappleAnchors, family_Grappleables, 0};
const int32_t ring_families[] = {family_GrappleAnchors, family_Grappleables, 0};
const double anchor_numbers[] = {1.0};
const BehaviourSlot pin_slot[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo GrappleArc_type_info = {type_GrappleArc, 3, arc_animations, arc_families};
const SpriteConfig GrappleArc_configs[GrappleArc_config_count] = {
    {.type = &GrappleArc_type_info, .animation = &text_Default, .width = 43, .height = 40},
};

const SpriteTypeInfo GrappleAnchor_type_info = {type_GrappleAnchor, 1, anchor_animations,
                                                anchor_families, attach_destroy_hook_Grappleables};
const SpriteConfig GrappleAnchor_configs[GrappleAnchor_config_count] = {
    {.type = &GrappleAnchor_type_info,
     .animation = &text_Default,
     .width = 16,
     .height = 16,
     .visible = false,
     .number_count = 1,
     .numbers = anchor_numbers,
     .behaviour_count = 1,
     .behaviours = pin_slot},
};

const SpriteTypeInfo GrapplePoint_type_info = {type_GrapplePoint, 1, ring_animations, ring_families,
                                               attach_destroy_hook_Grappleables};
// frame, width, height, angle
#define RING(f, w, h, turn)                                                                  \
    {                                                                                        \
        .type = &GrapplePoint_type_info, .animation = &text_Default, .frame = f, .width = w, \
        .height = h, .angle = turn, .number_count = 1, .numbers = anchor_numbers,            \
        .behaviour_count = 1, .behaviours = pin_slot                                         \
    }
const SpriteConfig GrapplePoint_configs[GrapplePoint_config_count] = {
    RING(1, -19, 18, 90),   // 1
    RING(2, 18, -19, 0),    // 2
    RING(0, 18, 19, 0),     // 3
    RING(2, 18, 19, 180),   // 4
    RING(1, 19, -18, -90),  // 5
    RING(1, 19, 18, -90),   // 6
};
#undef RING

const SpriteTypeInfo GrappleHookFollower_type_info = {type_GrappleHookFollower, 1,
                                                      follower_animations};
const SpriteConfig GrappleHookFollower_configs[GrappleHookFollower_config_count] = {
    {.type = &GrappleHookFollower_type_info,
     .animation = &text_Default,
     .width = 18,
     .height = 18,
     .visible = false},
};
