// FissureWall (object type 309): the cracked facades of the world-4 buildings and the cracks
// themselves. Number 0 is the crack a "Setup" marker becomes, number 1 marks a fissure over a
// house. Slot 0 is an unpinned pin, slot 1 an inactive fade that removes the fissure over 0.1 s
// once started. Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Rectangles from the top left, clockwise.
const float fissure_poly_0[] = {-0.5f, -0.4889f, 0.5f, -0.4889f, 0.5f, 0.5111f, -0.5f, 0.5111f};
const float fissure_poly_1[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float fissure_poly_2[] = {-0.5f, -0.55f, 0.5f, -0.55f, 0.5f, 0.45f, -0.5f, 0.45f};
const float fissure_poly_3[] = {-0.5f, -0.6f, 0.5f, -0.6f, 0.5f, 0.4f, -0.5f, 0.4f};
const float fissure_poly_4[] = {-0.5f, -0.4615f, 0.5f, -0.4615f, 0.5f, 0.5385f, -0.5f, 0.5385f};
const float fissure_poly_5[] = {-0.4921f, -0.4f, 0.5079f, -0.4f, 0.5079f, 0.6f, -0.4921f, 0.6f};
const float fissure_poly_6[] = {-0.4921f, -0.375f, 0.5079f,  -0.375f,
                                0.5079f,  0.625f,  -0.4921f, 0.625f};
const float fissure_poly_7[] = {-0.4921f, -0.3333f, 0.5079f,  -0.3333f,
                                0.5079f,  0.6667f,  -0.4921f, 0.6667f};
const float fissure_poly_8[] = {-0.8f, -0.5f, 0.2f, -0.5f, 0.2f, 0.5f, -0.8f, 0.5f};
const float fissure_poly_9[] = {-0.5f, -0.4898f, 0.5f, -0.4898f, 0.5f, 0.5102f, -0.5f, 0.5102f};
const float fissure_poly_10[] = {-0.5135f, -0.4412f, 0.4865f,  -0.4412f,
                                 0.4865f,  0.5588f,  -0.5135f, 0.5588f};
const float fissure_poly_11[] = {-0.3913f, -0.4f,   0.3913f,  -0.4f,
                                 0.3913f,  0.4167f, -0.3913f, 0.4167f};
const float fissure_poly_12[] = {-0.5f, -0.5039f, 0.5f, -0.5039f, 0.5f, 0.4961f, -0.5f, 0.4961f};
const AnimationFrame fissure_frames_0[] = {
    {10057, 8, 0, 1.0f, nullptr, fissure_poly_0},
    {10058, 8, 0, 1.0f, nullptr, fissure_poly_1},
    {10059, 8, 0, 1.0f, nullptr, fissure_poly_1},
    {10060, 8, 0, 1.0f, nullptr, fissure_poly_2},
};
const AnimationFrame fissure_frames_1[] = {
    {10061, 8, 0, 1.0f, nullptr, fissure_poly_1},
};
const AnimationFrame fissure_frames_2[] = {
    {10062, 8, 0, 1.0f, nullptr, fissure_poly_1},
};
const AnimationFrame fissure_frames_3[] = {
    {10063, 8, 0, 1.0f, nullptr, fissure_poly_3}, {10064, 8, 0, 1.0f, nullptr, fissure_poly_4},
    {10065, 8, 0, 1.0f, nullptr, fissure_poly_5}, {10066, 8, 0, 1.0f, nullptr, fissure_poly_6},
    {10067, 8, 0, 1.0f, nullptr, fissure_poly_6}, {10068, 8, 0, 1.0f, nullptr, fissure_poly_7},
};
const AnimationFrame fissure_frames_4[] = {
    {10069, 8, 0, 1.0f, nullptr, fissure_poly_8},
};
const AnimationFrame fissure_frames_5[] = {
    {10070, 8, 0, 1.0f, nullptr, fissure_poly_8},
    {10071, 8, 0, 1.0f, nullptr, fissure_poly_8},
    {10072, 8, 0, 1.0f, nullptr, fissure_poly_8},
};
const AnimationFrame fissure_frames_6[] = {
    {10073, 8, 0, 1.0f, nullptr, fissure_poly_9},  {10074, 8, 0, 1.0f, nullptr, fissure_poly_10},
    {10075, 8, 0, 1.0f, nullptr, fissure_poly_11}, {10076, 8, 0, 1.0f, nullptr, fissure_poly_9},
    {10077, 8, 0, 1.0f, nullptr, fissure_poly_9},  {10078, 8, 0, 1.0f, nullptr, fissure_poly_10},
};
const AnimationFrame fissure_frames_7[] = {
    {10079, 8, 0, 1.0f, nullptr, fissure_poly_12},
    {10080, 8, 0, 1.0f, nullptr, fissure_poly_12},
};
const AnimationFrame fissure_frames_8[] = {
    {10081, 8, 0, 1.0f, nullptr, fissure_poly_1},
    {10082, 8, 0, 1.0f, nullptr, fissure_poly_1},
};
const AnimationEntry fissure_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 4, fissure_frames_0},
    {"Setup", 0, 0.0f, 1, 0, 1, fissure_frames_1},
    {"Fissure1", 0, 0.0f, 1, 0, 1, fissure_frames_2},
    {"Fissure1a", 0, 12.0f, 1, 0, 6, fissure_frames_3},
    {"Fissure2", 0, 12.0f, 1, 0, 1, fissure_frames_4},
    {"Fissure2a", 0, 12.0f, 1, 0, 3, fissure_frames_5},
    {"Outside", 0, 0.0f, 1, 0, 6, fissure_frames_6},
    {"Warehouse", 0, 0.0f, 1, 0, 2, fissure_frames_7},
    {"Palace", 0, 0.0f, 1, 0, 2, fissure_frames_8},
};
// Fades out over 0.1 s and destroys the fissure, once an event starts it.
const FadeSettings fissure_fade = {.fade_out = 0.1f, .destroy_at_end = true, .active = false};
const BehaviourSlot fissure_slots[] = {{SlotKind::pin}, {SlotKind::fade, &fissure_fade}};
const double fissure_crack_1[] = {1.0};

}  // namespace

const SpriteTypeInfo FissureWall_type_info = {type_FissureWall, 9, fissure_animations};
// animation, frame, width, height, opacity, blend mode, collisions
#define FISSURE(anim, f, w, h, alpha, blend, coll)                                               \
    {                                                                                            \
        .type = &FissureWall_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .opacity = alpha, .collisions = coll, .effect_bits = blend, .behaviour_count = 2,        \
        .behaviours = fissure_slots                                                              \
    }
const SpriteConfig FissureWall_configs[FissureWall_config_count] = {
    FISSURE(text_Warehouse, 0, -72, 127, 1, 0, true),  // 1
    FISSURE(text_Warehouse, 1, -72, 127, 1, 8, true),  // 2
    FISSURE(text_Outside, 2, -46, 60, 0.7f, 0, true),  // 3
    FISSURE(text_Outside, 2, -46, 60, 1, 0, true),     // 4
    FISSURE(text_Outside, 1, -37, 34, 0.7f, 0, true),  // 5
    FISSURE(text_Outside, 1, -37, 34, 1, 0, true),     // 6
    FISSURE(text_Outside, 0, -36, 49, 0.5f, 0, true),  // 7
    FISSURE(text_Outside, 0, -36, 49, 1, 0, true),     // 8
    FISSURE(text_Outside, 3, -36, 49, 1, 0, true),     // 9
    FISSURE(text_Outside, 4, -36, 49, 1, 0, true),     // 10
    FISSURE(text_Default, 0, -32, 45, 1, 0, true),     // 11
    FISSURE(text_Default, 1, -24, 36, 1, 8, true),     // 12
    // 13: a marker that becomes "Fissure1".
    {.type = &FissureWall_type_info,
     .animation = &text_Setup,
     .frame = 2,
     .width = -8,
     .height = 8,
     .opacity = 1,
     .collisions = true,
     .effect_bits = 8,
     .number_count = 1,
     .numbers = fissure_crack_1,
     .behaviour_count = 2,
     .behaviours = fissure_slots},
    FISSURE(text_Default, 3, 24, 20, 1, 8, true),      // 14
    FISSURE(text_Default, 1, 24, 36, 1, 8, true),      // 15
    FISSURE(text_Default, 0, 32, 45, 1, 0, true),      // 16
    FISSURE(text_Palace, 0, 32, 126, 1, 0, true),      // 17
    FISSURE(text_Palace, 1, 32, 126, 1, 8, true),      // 18
    FISSURE(text_Default, 2, 34, 34, 1, 0, true),      // 19
    FISSURE(text_Outside, 0, 36, 49, 0.5f, 0, true),   // 20
    FISSURE(text_Outside, 0, 36, 49, 1, 0, true),      // 21
    FISSURE(text_Outside, 3, 36, 49, 1, 0, true),      // 22
    FISSURE(text_Outside, 4, 36, 49, 1, 0, true),      // 23
    FISSURE(text_Outside, 1, 37, 34, 0.5f, 0, true),   // 24
    FISSURE(text_Outside, 1, 37, 34, 1, 0, true),      // 25
    FISSURE(text_Outside, 2, 46, 60, 0.2f, 0, true),   // 26
    FISSURE(text_Outside, 2, 46, 60, 0.5f, 0, false),  // 27
    FISSURE(text_Outside, 2, 46, 60, 0.5f, 0, true),   // 28
};
#undef FISSURE
