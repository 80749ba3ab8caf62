// Scenery sprites: BgLandmark (object type 318, large background pieces), Tent (332, flapping
// tents and stalls, every animation looping), DoorOverlay (327, drawn source-atop over the door
// it is pinned to at the start of a layout) and WorldMapDecor (333, a strip of the world map).
// Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t overlay_points[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
const float gen_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const AnimationFrame landmark_frames_0[] = {
    {4429, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4430, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame landmark_frames_1[] = {
    {4431, 6, 0, 1.0f, nullptr, gen_poly_3}, {4432, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4433, 6, 0, 1.0f, nullptr, gen_poly_3}, {4434, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4435, 6, 0, 1.0f, nullptr, gen_poly_3}, {4436, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4437, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame landmark_frames_2[] = {
    {4438, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4439, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4440, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4441, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame landmark_frames_3[] = {
    {4442, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame landmark_frames_4[] = {
    {4443, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4444, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4445, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4446, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4447, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry landmark_animations[] = {
    {"Ruins", 0, 0.0f, 1, 0, 2, landmark_frames_0},
    {"Wood", 0, 0.0f, 1, 0, 7, landmark_frames_1},
    {"Headstone", 0, 1.0f, 1, 0, 4, landmark_frames_2},
    {"Mountain", 0, 5.0f, 1, 0, 1, landmark_frames_3},
    {"DivingBell", 0, 0.0f, 1, 0, 5, landmark_frames_4},
};
const AnimationFrame tent_frames_0[] = {
    {4898, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4899, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4900, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4901, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4902, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4903, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4904, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_1[] = {
    {4905, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4906, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4907, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4908, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4909, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4910, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4911, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_2[] = {
    {4912, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4913, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4914, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4915, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4916, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4917, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4918, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_3[] = {
    {4919, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4920, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4922, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4923, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4924, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4925, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_4[] = {
    {4926, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4927, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4928, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4929, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4930, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4931, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4932, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_5[] = {
    {4933, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4934, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4935, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4936, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4937, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4938, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4939, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_6[] = {
    {4940, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4941, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4942, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4943, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4944, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4945, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4946, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_7[] = {
    {4947, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4948, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4949, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4950, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4951, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4952, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4953, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_8[] = {
    {4954, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4955, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4956, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4957, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4958, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4959, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4960, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame tent_frames_9[] = {
    {4961, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4962, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4963, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4964, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4965, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4966, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4967, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry tent_animations[] = {
    {"Default", 0, 8.0f, -1, 0, 7, tent_frames_0}, {"Tent", 0, 8.0f, -1, 0, 7, tent_frames_1},
    {"Tent2", 0, 8.0f, -1, 0, 7, tent_frames_2},   {"W2", 0, 8.0f, -1, 0, 7, tent_frames_3},
    {"W2Tent", 0, 8.0f, -1, 0, 7, tent_frames_4},  {"W2TentS", 0, 8.0f, -1, 0, 7, tent_frames_5},
    {"W3Tent", 0, 8.0f, -1, 0, 7, tent_frames_6},  {"W3Tent2", 0, 8.0f, -1, 0, 7, tent_frames_7},
    {"W3Tent3", 0, 8.0f, -1, 0, 7, tent_frames_8}, {"W3Tent4", 0, 8.0f, -1, 0, 7, tent_frames_9},
};
const AnimationFrame overlay_frames_0[] = {
    {8979, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {8980, 8, 2, 1.0f, overlay_points, sprite_rect_polygon},
    {8981, 8, 2, 1.0f, overlay_points, sprite_rect_polygon},
};
const AnimationFrame overlay_frames_1[] = {
    {8982, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry overlay_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, overlay_frames_0},
    {"Flip", 0, 0.0f, 1, 0, 1, overlay_frames_1},
};
const AnimationFrame map_decor_frames_0[] = {
    {3729, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3730, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3731, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry map_decor_animations[] = {
    {"Default", 0, 10.0f, -1, 0, 3, map_decor_frames_0},
};
const BehaviourSlot overlay_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo BgLandmark_type_info = {type_BgLandmark, 5, landmark_animations};
// animation, frame, width, height, angle (number 0 stays 0)
#define LANDMARK(anim, f, w, h, turn)                                                           \
    {                                                                                           \
        .type = &BgLandmark_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .angle = turn                                                                           \
    }
const SpriteConfig BgLandmark_configs[BgLandmark_config_count] = {
    LANDMARK(text_Mountain, 0, -256, 256, 0),  // 1
    LANDMARK(text_Wood, 0, -185, 353, 0),      // 2
    LANDMARK(text_Wood, 1, -177, 352, 0),      // 3
    LANDMARK(text_Wood, 2, -158, 62, 0),       // 4
    LANDMARK(text_Wood, 4, -93, 308, 0),       // 5
    LANDMARK(text_Default, 0, -89, 334, 0),    // 6
    LANDMARK(text_Default, 1, -89, 334, 0),    // 7
    LANDMARK(text_Wood, 6, -88, 66, 0),        // 8
    LANDMARK(text_Wood, 6, -88, 66, 90),       // 9
    LANDMARK(text_Wood, 3, -79, 312, 0),       // 10
    LANDMARK(text_Wood, 5, -37, 191, -90),     // 11
    LANDMARK(text_Wood, 5, -37, 191, 0),       // 12
    LANDMARK(text_Wood, 5, 37, 191, -90),      // 13
    LANDMARK(text_Wood, 5, 37, 191, 0),        // 14
    LANDMARK(text_Wood, 5, 37, 191, 90),       // 15
    LANDMARK(text_Wood, 3, 79, 312, 0),        // 16
    LANDMARK(text_Wood, 6, 88, 66, 0),         // 17
    LANDMARK(text_Default, 0, 89, 334, 0),     // 18
    LANDMARK(text_Default, 1, 89, 334, 0),     // 19
    // 20: drawn, never overlapped.
    {.type = &BgLandmark_type_info,
     .animation = &text_DivingBell,
     .frame = 0,
     .width = 162,
     .height = 161,
     .collisions = false},
    // 21: erases what lies behind it.
    {.type = &BgLandmark_type_info,
     .animation = &text_DivingBell,
     .frame = 1,
     .width = 192,
     .height = 160,
     .effect_bits = 8},
    LANDMARK(text_Mountain, 0, 256, 256, 0),   // 22
    LANDMARK(text_Headstone, 0, 680, 519, 0),  // 23
};
#undef LANDMARK

const SpriteTypeInfo Tent_type_info = {type_Tent, 10, tent_animations};
#define TENT(anim, f, w, h) \
    { .type = &Tent_type_info, .animation = &anim, .frame = f, .width = w, .height = h }
const SpriteConfig Tent_configs[Tent_config_count] = {
    TENT(text_W2Tent, 0, -219, 208),   // 1
    TENT(text_Tent2, 2, -147, 171),    // 2
    TENT(text_Tent2, 3, -147, 171),    // 3
    TENT(text_W3Tent, 3, -147, 171),   // 4
    TENT(text_W3Tent2, 1, -147, 171),  // 5
    TENT(text_W3Tent2, 0, -146, 171),  // 6
    TENT(text_W2TentS, 0, -124, 86),   // 7
    TENT(text_W3Tent3, 3, 121, 117),   // 8
    TENT(text_W3Tent4, 3, 121, 117),   // 9
    TENT(text_W2TentS, 0, 124, 86),    // 10
    TENT(text_Tent, 0, 146, 171),      // 11
    TENT(text_W3Tent, 0, 146, 171),    // 12
    TENT(text_W3Tent, 3, 147, 171),    // 13
    TENT(text_W2Tent, 0, 219, 208),    // 14
    TENT(text_Default, 0, 446, 313),   // 15
    TENT(text_W2, 0, 446, 313),        // 16
};
#undef TENT

const SpriteTypeInfo DoorOverlay_type_info = {type_DoorOverlay, 2, overlay_animations};
#define OVERLAY(anim, f, w, h, turn)                                                             \
    {                                                                                            \
        .type = &DoorOverlay_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .angle = turn, .effect_bits = 9, .behaviour_count = 1, .behaviours = overlay_slots       \
    }
const SpriteConfig DoorOverlay_configs[DoorOverlay_config_count] = {
    OVERLAY(text_Flip, 0, 71, 30, 0),        // 1
    OVERLAY(text_Default, 1, 149, 77, 0),    // 2
    OVERLAY(text_Default, 0, 172, 34, 0),    // 3
    OVERLAY(text_Default, 0, 172, 34, 180),  // 4
};
#undef OVERLAY

const SpriteTypeInfo WorldMapDecor_type_info = {type_WorldMapDecor, 1, map_decor_animations};
const SpriteConfig WorldMapDecor_configs[WorldMapDecor_config_count] = {
    {.type = &WorldMapDecor_type_info, .animation = &text_Default, .width = 320, .height = 46},
    {.type = &WorldMapDecor_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 320,
     .height = 46},
};
