// WallDecal (object type 354): still pictures over walls and buildings (moss, leaves, cracks,
// paint, facades, snow, graffiti). Every animation has speed 0, so the configured frame stays;
// no behaviours and no values. Row k - 1 is configuration k: animation, frame, width, height,
// opacity, angle, blend mode (0, 1 additive or 9 source atop), collisions.
// Frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Frames no collision test reaches: a triangle over the image, a box for the graffiti.
const float decal_triangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const float decal_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
// The traced outlines of the moss pictures and of the crack that the drill leaves.
const float decal_cracks_1[] = {0.6757f, -0.6471f, 0.982f, 0.2549f, -0.018f, -0.0392f};
const float decal_moss_0[] = {-0.5122f, -0.3103f, 0.3902f, -0.3103f, 0.3902f, 0.5172f};
const float decal_moss_1[] = {-0.5167f, -0.375f, 0.45f, -0.375f, -0.0333f, 0.1667f};
const float decal_moss_2[] = {0.3529f, -0.5143f, 0.1471f, 0.1714f, -0.5588f, 0.3714f};
const float decal_moss_3[] = {0.4627f, -0.5366f, 0.1343f, 0.1463f, -0.5075f, 0.2683f};
const float decal_moss_4[] = {0.4324f, -0.4286f, 0.0541f, 0.2286f, -0.4595f, 0.2286f};
const float decal_moss_6[] = {-0.4595f, -0.2778f, 0.4865f, -0.2778f, 0, 0.3889f};
const float decal_moss_7[] = {-0.4545f, -0.2778f, 0.4545f, -0.2778f, 0, 0.3333f};

const AnimationFrame decal_frames_0[] = {
    {4529, 6, 0, 1.0f, nullptr, decal_moss_0}, {4530, 6, 0, 1.0f, nullptr, decal_moss_1},
    {4531, 6, 0, 1.0f, nullptr, decal_moss_2}, {4532, 6, 0, 1.0f, nullptr, decal_moss_3},
    {4533, 6, 0, 1.0f, nullptr, decal_moss_4}, {4534, 6, 0, 1.0f, nullptr, decal_triangle},
    {4535, 6, 0, 1.0f, nullptr, decal_moss_6}, {4536, 6, 0, 1.0f, nullptr, decal_moss_7},
};
const AnimationFrame decal_frames_1[] = {
    {4537, 6, 0, 1.0f, nullptr, decal_moss_0}, {4538, 6, 0, 1.0f, nullptr, decal_moss_1},
    {4539, 6, 0, 1.0f, nullptr, decal_moss_2}, {4540, 6, 0, 1.0f, nullptr, decal_moss_3},
    {4541, 6, 0, 1.0f, nullptr, decal_moss_4}, {4542, 6, 0, 1.0f, nullptr, decal_triangle},
    {4543, 6, 0, 1.0f, nullptr, decal_moss_6}, {4544, 6, 0, 1.0f, nullptr, decal_moss_7},
};
const AnimationFrame decal_frames_2[] = {
    {4545, 6, 0, 1.0f, nullptr, decal_triangle},
    {4546, 6, 0, 1.0f, nullptr, decal_triangle},
    {4547, 6, 0, 1.0f, nullptr, decal_triangle},
    {4548, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_3[] = {
    {4549, 6, 0, 1.0f, nullptr, decal_triangle}, {4550, 6, 0, 1.0f, nullptr, decal_cracks_1},
    {4551, 6, 0, 1.0f, nullptr, decal_triangle}, {4552, 6, 0, 1.0f, nullptr, decal_triangle},
    {4553, 6, 0, 1.0f, nullptr, decal_triangle}, {4554, 6, 0, 1.0f, nullptr, decal_triangle},
    {4555, 6, 0, 1.0f, nullptr, decal_triangle}, {4556, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_4[] = {
    {4557, 6, 0, 1.0f, nullptr, decal_triangle}, {4558, 6, 0, 1.0f, nullptr, decal_triangle},
    {4559, 6, 0, 1.0f, nullptr, decal_triangle}, {4560, 6, 0, 1.0f, nullptr, decal_triangle},
    {4561, 6, 0, 1.0f, nullptr, decal_triangle}, {4562, 6, 0, 1.0f, nullptr, decal_triangle},
    {4563, 6, 0, 1.0f, nullptr, decal_triangle}, {4564, 6, 0, 1.0f, nullptr, decal_triangle},
    {4565, 6, 0, 1.0f, nullptr, decal_triangle}, {4566, 6, 0, 1.0f, nullptr, decal_triangle},
    {4567, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_5[] = {
    {4568, 6, 0, 1.0f, nullptr, decal_triangle}, {4569, 6, 0, 1.0f, nullptr, decal_triangle},
    {4570, 6, 0, 1.0f, nullptr, decal_triangle}, {4571, 6, 0, 1.0f, nullptr, decal_triangle},
    {4572, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_6[] = {
    {4573, 6, 0, 1.0f, nullptr, decal_triangle},
    {4574, 6, 0, 1.0f, nullptr, decal_triangle},
    {4575, 6, 0, 1.0f, nullptr, decal_triangle},
    {4576, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_7[] = {
    {4577, 6, 0, 1.0f, nullptr, decal_triangle},
    {4577, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_8[] = {
    {4578, 6, 0, 1.0f, nullptr, decal_moss_0},   {4579, 6, 0, 1.0f, nullptr, decal_moss_1},
    {4580, 6, 0, 1.0f, nullptr, decal_moss_2},   {4581, 6, 0, 1.0f, nullptr, decal_moss_3},
    {4582, 6, 0, 1.0f, nullptr, decal_triangle}, {4583, 6, 0, 1.0f, nullptr, decal_triangle},
    {4584, 6, 0, 1.0f, nullptr, decal_moss_6},   {4585, 6, 0, 1.0f, nullptr, decal_moss_7},
};
const AnimationFrame decal_frames_9[] = {
    {4586, 6, 0, 1.0f, nullptr, decal_moss_0},   {4587, 6, 0, 1.0f, nullptr, decal_moss_1},
    {4588, 6, 0, 1.0f, nullptr, decal_moss_2},   {4589, 6, 0, 1.0f, nullptr, decal_moss_3},
    {4590, 6, 0, 1.0f, nullptr, decal_triangle}, {4591, 6, 0, 1.0f, nullptr, decal_triangle},
    {4592, 6, 0, 1.0f, nullptr, decal_moss_6},   {4593, 6, 0, 1.0f, nullptr, decal_moss_7},
};
const AnimationFrame decal_frames_10[] = {
    {4594, 6, 0, 1.0f, nullptr, decal_moss_0},   {4595, 6, 0, 1.0f, nullptr, decal_moss_1},
    {4531, 6, 0, 1.0f, nullptr, decal_moss_2},   {4532, 6, 0, 1.0f, nullptr, decal_moss_3},
    {4533, 6, 0, 1.0f, nullptr, decal_moss_4},   {4534, 6, 0, 1.0f, nullptr, decal_triangle},
    {4596, 6, 0, 1.0f, nullptr, decal_moss_6},   {4597, 6, 0, 1.0f, nullptr, decal_moss_7},
    {4598, 6, 0, 1.0f, nullptr, decal_triangle},
};
const AnimationFrame decal_frames_11[] = {
    {4599, 8, 0, 1.0f, nullptr, decal_box}, {4600, 8, 0, 1.0f, nullptr, decal_box},
    {4601, 8, 0, 1.0f, nullptr, decal_box}, {4602, 8, 0, 1.0f, nullptr, decal_box},
    {4603, 8, 0, 1.0f, nullptr, decal_box}, {4604, 8, 0, 1.0f, nullptr, decal_box},
    {4605, 8, 0, 1.0f, nullptr, decal_box}, {4606, 8, 0, 1.0f, nullptr, decal_box},
    {4607, 8, 0, 1.0f, nullptr, decal_box}, {4608, 8, 0, 1.0f, nullptr, decal_box},
    {4609, 8, 0, 1.0f, nullptr, decal_box},
};
const AnimationEntry decal_animations[] = {
    {"Moss", 0, 0.0f, 1, 0, 8, decal_frames_0},
    {"DeadMoss", 0, 0.0f, 1, 0, 8, decal_frames_1},
    {"Leaves", 0, 0.0f, 1, 0, 4, decal_frames_2},
    {"Cracks", 0, 0.0f, 1, 0, 8, decal_frames_3},
    {"Paint", 0, 0.0f, 1, 0, 11, decal_frames_4},
    {"Facade", 0, 0.0f, 1, 0, 5, decal_frames_5},
    {"Facade2", 0, 0.0f, 1, 0, 4, decal_frames_6},
    {"Facade4", 0, 0.0f, 1, 0, 2, decal_frames_7},
    {"DarkMoss", 0, 0.0f, 1, 0, 8, decal_frames_8},
    {"DarkMossNS", 0, 0.0f, 1, 0, 8, decal_frames_9},
    {"Snow", 0, 0.0f, 1, 0, 9, decal_frames_10},
    {"Graffiti", 0, 0.0f, 1, 0, 11, decal_frames_11},
};

}  // namespace

const SpriteTypeInfo WallDecal_type_info = {type_WallDecal, 12, decal_animations};

// animation, frame, width, height, opacity, angle, blend mode, collisions
#define DECAL(anim, f, w, h, alpha, turn, blend, coll)                                         \
    {                                                                                          \
        .type = &WallDecal_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .opacity = alpha, .angle = turn, .collisions = coll, .effect_bits = blend              \
    }
const SpriteConfig WallDecal_configs[WallDecal_config_count] = {
    DECAL(text_Cracks, 2, -202, 55, 1, -90, 9, false),       // 1
    DECAL(text_Cracks, 2, -202, 55, 0.5f, 0, 9, false),      // 2
    DECAL(text_Cracks, 2, -202, 55, 0.6f, 0, 9, false),      // 3
    DECAL(text_Cracks, 2, -202, 55, 0.8f, 0, 9, false),      // 4
    DECAL(text_Cracks, 2, -202, 55, 1, 0, 9, false),         // 5
    DECAL(text_Cracks, 2, -202, 55, 0.5f, 90, 9, false),     // 6
    DECAL(text_Cracks, 2, -202, 55, 0.8f, 90, 9, false),     // 7
    DECAL(text_Cracks, 2, -202, 55, 1, 90, 9, false),        // 8
    DECAL(text_Cracks, 2, -202, 55, 0.5f, 180, 9, false),    // 9
    DECAL(text_Cracks, 2, -202, 55, 1, 180, 9, false),       // 10
    DECAL(text_Paint, 0, -164, 91, 0.4f, 0, 9, false),       // 11
    DECAL(text_Paint, 0, -164, 91, 0.7f, 0, 9, false),       // 12
    DECAL(text_Cracks, 7, -161, 54, 0.5f, 0, 9, false),      // 13
    DECAL(text_Cracks, 7, -161, 54, 0.6f, 0, 9, false),      // 14
    DECAL(text_Cracks, 7, -161, 54, 0.7f, 0, 9, false),      // 15
    DECAL(text_Cracks, 7, -161, 54, 0.8f, 0, 9, false),      // 16
    DECAL(text_Paint, 4, -149, 41, 0.5f, 0, 9, false),       // 17
    DECAL(text_Paint, 4, -149, 41, 0.7f, 0, 9, false),       // 18
    DECAL(text_Paint, 8, -129, 27, 0.6f, 180, 9, false),     // 19
    DECAL(text_Paint, 1, -120, 196, 0.3f, -90, 9, false),    // 20
    DECAL(text_Paint, 1, -120, 196, 0.4f, -90, 9, false),    // 21
    DECAL(text_Paint, 1, -120, 196, 0.6f, -90, 9, false),    // 22
    DECAL(text_Paint, 1, -120, 196, 0.7f, -90, 9, false),    // 23
    DECAL(text_Paint, 1, -120, 196, 0.3f, 0, 9, false),      // 24
    DECAL(text_Paint, 1, -120, 196, 0.55f, 0, 9, false),     // 25
    DECAL(text_Paint, 1, -120, 196, 0.6f, 0, 9, false),      // 26
    DECAL(text_Paint, 1, -120, 196, 0.7f, 0, 9, false),      // 27
    DECAL(text_Paint, 1, -120, 196, 0.5f, 90, 9, false),     // 28
    DECAL(text_Paint, 1, -120, 196, 0.7f, 90, 9, false),     // 29
    DECAL(text_Paint, 1, -120, 196, 0.2f, 180, 9, false),    // 30
    DECAL(text_Paint, 1, -120, 196, 0.4f, 180, 9, false),    // 31
    DECAL(text_Paint, 1, -120, 196, 0.6f, 180, 9, false),    // 32
    DECAL(text_Paint, 1, -120, 196, 0.7f, 180, 9, false),    // 33
    DECAL(text_Cracks, 1, -111, 51, 0.5f, -90, 9, false),    // 34
    DECAL(text_Cracks, 1, -111, 51, 1, -90, 9, false),       // 35
    DECAL(text_Cracks, 1, -111, 51, 0.5f, 0, 9, false),      // 36
    DECAL(text_Cracks, 1, -111, 51, 0.6f, 0, 9, false),      // 37
    DECAL(text_Cracks, 1, -111, 51, 0.8f, 0, 9, false),      // 38
    DECAL(text_Cracks, 1, -111, 51, 1, 0, 9, false),         // 39
    DECAL(text_Cracks, 1, -111, 51, 0.5f, 90, 9, false),     // 40
    DECAL(text_Cracks, 1, -111, 51, 0.8f, 90, 9, false),     // 41
    DECAL(text_Cracks, 1, -111, 51, 1, 90, 9, false),        // 42
    DECAL(text_Graffiti, 5, -108, 53, 0.02f, 0, 1, false),   // 43
    DECAL(text_Graffiti, 5, -108, 53, 0.02f, 0, 9, false),   // 44
    DECAL(text_Graffiti, 5, -108, 53, 0.03f, 0, 9, false),   // 45
    DECAL(text_Graffiti, 5, -108, 53, 0.04f, 0, 1, false),   // 46
    DECAL(text_Graffiti, 5, -108, 53, 0.04f, 0, 9, false),   // 47
    DECAL(text_Graffiti, 5, -108, 53, 0.05f, 0, 9, false),   // 48
    DECAL(text_Graffiti, 5, -108, 53, 0.1f, 0, 9, false),    // 49
    DECAL(text_Graffiti, 5, -108, 53, 0.2f, 0, 9, false),    // 50
    DECAL(text_Graffiti, 5, -108, 53, 0.02f, 90, 1, false),  // 51
    DECAL(text_Graffiti, 5, -108, 53, 0.05f, 90, 9, false),  // 52
    DECAL(text_Graffiti, 9, -108, 180, 0.05f, 0, 1, false),  // 53
    DECAL(text_Cracks, 6, -104, 82, 0.5f, 0, 9, false),      // 54
    DECAL(text_Cracks, 6, -104, 82, 0.6f, 0, 9, false),      // 55
    DECAL(text_Cracks, 6, -104, 82, 0.7f, 0, 9, false),      // 56
    DECAL(text_Cracks, 6, -104, 82, 0.8f, 0, 9, false),      // 57
    DECAL(text_Cracks, 5, -95, 61, 0.6f, 0, 9, false),       // 58
    DECAL(text_Cracks, 5, -95, 61, 0.8f, 0, 9, false),       // 59
    DECAL(text_Paint, 6, -89, 93, 0.9f, -90, 9, false),      // 60
    DECAL(text_Paint, 6, -89, 93, 0.9f, 0, 9, false),        // 61
    DECAL(text_Paint, 6, -89, 93, 0.7f, 90, 9, false),       // 62
    DECAL(text_Paint, 6, -89, 93, 0.9f, 90, 9, false),       // 63
    DECAL(text_Paint, 6, -89, 93, 0.9f, 180, 9, false),      // 64
    DECAL(text_Paint, 9, -87, 27, 0.9f, 0, 9, false),        // 65
    DECAL(text_Graffiti, 10, -84, 54, 0.05f, 0, 9, false),   // 66
    DECAL(text_Graffiti, 10, -84, 54, 0.03f, 90, 9, false),  // 67
    DECAL(text_Cracks, 4, -75, 56, 0.8f, 0, 9, false),       // 68
    DECAL(text_Paint, 7, -69, 70, 0.7f, 90, 9, false),       // 69
    DECAL(text_Paint, 7, -69, 70, 0.9f, 90, 9, false),       // 70
    DECAL(text_DarkMoss, 3, -67, 41, 1, 0, 0, false),        // 71
    DECAL(text_DeadMoss, 3, -67, 41, 1, 0, 0, false),        // 72
    DECAL(text_Default, 3, -67, 41, 1, 0, 0, false),         // 73
    DECAL(text_Default, 3, -67, 41, 1, 0, 0, true),          // 74
    DECAL(text_Moss, 3, -67, 41, 1, 0, 0, false),            // 75
    DECAL(text_DarkMoss, 1, -60, 24, 1, 0, 0, false),        // 76
    DECAL(text_DeadMoss, 1, -60, 24, 1, 0, 0, false),        // 77
    DECAL(text_Default, 1, -60, 24, 1, 0, 0, false),         // 78
    DECAL(text_Default, 1, -60, 24, 1, 0, 0, true),          // 79
    DECAL(text_Moss, 1, -60, 24, 1, 0, 0, false),            // 80
    DECAL(text_Paint, 5, -55, 88, 0.9f, 0, 9, false),        // 81
    DECAL(text_Paint, 5, -55, 88, 0.9f, 90, 9, false),       // 82
    DECAL(text_Paint, 5, -55, 88, 0.6f, 180, 9, false),      // 83
    DECAL(text_Facade2, 2, -54, 60, 1, 0, 0, false),         // 84
    DECAL(text_Facade, 2, -52, 58, 1, 0, 0, false),          // 85
    DECAL(text_Facade, 2, -52, 58, 1, 0, 9, false),          // 86
    DECAL(text_Graffiti, 2, -46, 62, 0.7f, 0, 9, false),     // 87
    DECAL(text_DarkMoss, 0, -41, 29, 1, 0, 0, false),        // 88
    DECAL(text_DeadMoss, 0, -41, 29, 1, 0, 0, false),        // 89
    DECAL(text_Default, 0, -41, 29, 1, 0, 0, false),         // 90
    DECAL(text_Default, 0, -41, 29, 1, 0, 0, true),          // 91
    DECAL(text_Moss, 0, -41, 29, 1, 0, 0, false),            // 92
    DECAL(text_DarkMoss, 4, -38, 35, 1, 0, 0, false),        // 93
    DECAL(text_Graffiti, 0, -38, 40, 0.2f, 0, 1, false),     // 94
    DECAL(text_Graffiti, 0, -38, 40, 0.2f, 0, 9, false),     // 95
    DECAL(text_DarkMoss, 6, -37, 18, 1, 0, 0, false),        // 96
    DECAL(text_DeadMoss, 6, -37, 18, 1, 0, 0, false),        // 97
    DECAL(text_Default, 6, -37, 18, 1, 0, 0, false),         // 98
    DECAL(text_Default, 6, -37, 18, 1, 0, 0, true),          // 99
    DECAL(text_Snow, 6, -37, 18, 1, 0, 9, false),            // 100
    DECAL(text_DeadMoss, 6, -37, 18, 1, 180, 0, false),      // 101
    DECAL(text_DeadMoss, 4, -37, 35, 1, 0, 0, false),        // 102
    DECAL(text_Default, 4, -37, 35, 1, 0, 0, false),         // 103
    DECAL(text_Default, 4, -37, 35, 1, 0, 0, true),          // 104
    DECAL(text_Moss, 4, -37, 35, 1, 0, 0, false),            // 105
    DECAL(text_DarkMoss, 2, -34, 35, 1, 0, 0, false),        // 106
    DECAL(text_Default, 2, -34, 35, 1, 0, 0, false),         // 107
    DECAL(text_Moss, 2, -34, 35, 1, 0, 0, false),            // 108
    DECAL(text_Default, 5, -34, 68, 1, 0, 0, false),         // 109
    DECAL(text_Moss, 5, -34, 68, 1, 0, 0, false),            // 110
    DECAL(text_Facade, 3, -29, 62, 1, 0, 0, false),          // 111
    DECAL(text_Facade, 3, -29, 62, 1, 180, 0, false),        // 112
    DECAL(text_Graffiti, 4, -28, 42, 0.05f, 0, 1, false),    // 113
    DECAL(text_Facade, 0, -28, 51, 1, 0, 0, false),          // 114
    DECAL(text_Facade2, 1, -28, 51, 1, 0, 0, false),         // 115
    DECAL(text_Facade, 0, -28, 51, 1, 180, 0, false),        // 116
    DECAL(text_Facade, 1, -23, 49, 1, 0, 0, false),          // 117
    DECAL(text_Cracks, 3, -23, 80, 0.8f, 0, 9, false),       // 118
    DECAL(text_Cracks, 3, -23, 80, 1, 0, 9, false),          // 119
    DECAL(text_DarkMoss, 7, -22, 18, 1, 0, 0, false),        // 120
    DECAL(text_DarkMossNS, 7, -22, 18, 1, 0, 0, false),      // 121
    DECAL(text_DeadMoss, 7, -22, 18, 1, 0, 0, false),        // 122
    DECAL(text_Default, 7, -22, 18, 1, 0, 0, false),         // 123
    DECAL(text_Default, 7, -22, 18, 1, 0, 0, true),          // 124
    DECAL(text_Snow, 7, -22, 18, 1, 0, 9, false),            // 125
    DECAL(text_Snow, 8, -19, 16, 1, 0, 9, false),            // 126
    DECAL(text_Facade, 4, -18, 12, 1, 0, 0, false),          // 127
    DECAL(text_DarkMoss, 7, 22, 18, 1, 0, 0, false),         // 128
    DECAL(text_DeadMoss, 7, 22, 18, 1, 0, 0, false),         // 129
    DECAL(text_Default, 7, 22, 18, 1, 0, 0, false),          // 130
    DECAL(text_Default, 7, 22, 18, 1, 0, 0, true),           // 131
    DECAL(text_Cracks, 3, 23, -80, 1, -90, 9, false),        // 132
    DECAL(text_Facade, 1, 23, 49, 1, 0, 0, false),           // 133
    DECAL(text_Cracks, 3, 23, 80, 0.5f, 0, 9, false),        // 134
    DECAL(text_Cracks, 3, 23, 80, 1, 0, 9, false),           // 135
    DECAL(text_Graffiti, 4, 28, 42, 0.1f, 0, 0, false),      // 136
    DECAL(text_Facade, 0, 28, 51, 1, -90, 0, false),         // 137
    DECAL(text_Facade, 0, 28, 51, 1, 0, 0, false),           // 138
    DECAL(text_Facade2, 0, 28, 51, 1, 0, 0, false),          // 139
    DECAL(text_Facade2, 1, 28, 51, 1, 0, 0, false),          // 140
    DECAL(text_Facade, 0, 28, 51, 1, 90, 0, false),          // 141
    DECAL(text_Facade, 0, 28, 51, 1, 180, 0, false),         // 142
    DECAL(text_Facade, 3, 29, 62, 1, 0, 0, false),           // 143
    DECAL(text_Facade, 3, 29, 62, 1, 180, 0, false),         // 144
    DECAL(text_Graffiti, 1, 32, 39, 0.6f, 0, 0, false),      // 145
    DECAL(text_DeadMoss, 2, 34, 35, 1, 0, 0, false),         // 146
    DECAL(text_Default, 2, 34, 35, 1, 0, 0, true),           // 147
    DECAL(text_Moss, 2, 34, 35, 1, 0, 0, false),             // 148
    DECAL(text_Default, 5, 34, 68, 1, 0, 0, false),          // 149
    DECAL(text_Moss, 5, 34, 68, 1, 0, 0, false),             // 150
    DECAL(text_DarkMoss, 6, 37, 18, 1, 0, 0, false),         // 151
    DECAL(text_DeadMoss, 6, 37, 18, 1, 0, 0, false),         // 152
    DECAL(text_Default, 6, 37, 18, 1, 0, 0, false),          // 153
    DECAL(text_Default, 6, 37, 18, 1, 0, 0, true),           // 154
    DECAL(text_DeadMoss, 6, 37, 18, 1, 90, 0, false),        // 155
    DECAL(text_DeadMoss, 4, 37, 35, 1, 0, 0, false),         // 156
    DECAL(text_Default, 4, 37, 35, 1, 0, 0, false),          // 157
    DECAL(text_Default, 4, 37, 35, 1, 0, 0, true),           // 158
    DECAL(text_Moss, 4, 37, 35, 1, 0, 0, false),             // 159
    DECAL(text_DarkMoss, 4, 38, 35, 1, 0, 0, false),         // 160
    DECAL(text_DarkMoss, 0, 41, 29, 1, 0, 0, false),         // 161
    DECAL(text_DeadMoss, 0, 41, 29, 1, 0, 0, false),         // 162
    DECAL(text_Default, 0, 41, 29, 1, 0, 0, false),          // 163
    DECAL(text_Default, 0, 41, 29, 1, 0, 0, true),           // 164
    DECAL(text_Moss, 0, 41, 29, 1, 0, 0, false),             // 165
    DECAL(text_Graffiti, 3, 42, 36, 0.3f, 0, 9, false),      // 166
    DECAL(text_Graffiti, 8, 46, 65, 0.2f, 0, 1, false),      // 167
    DECAL(text_Cracks, 0, 51, 18, 1, 0, 9, false),           // 168
    DECAL(text_Facade, 2, 52, 58, 1, 0, 0, false),           // 169
    DECAL(text_Facade2, 2, 54, 60, 1, 0, 0, false),          // 170
    DECAL(text_Paint, 5, 55, -88, 0.9f, 0, 9, false),        // 171
    DECAL(text_Paint, 5, 55, -88, 0.9f, 90, 9, false),       // 172
    DECAL(text_Paint, 5, 55, 88, 0.9f, -90, 9, false),       // 173
    DECAL(text_Paint, 5, 55, 88, 0.9f, 0, 9, false),         // 174
    DECAL(text_Paint, 5, 55, 88, 0.9f, 90, 9, false),        // 175
    DECAL(text_Paint, 5, 55, 88, 0.9f, 180, 9, false),       // 176
    DECAL(text_Graffiti, 6, 58, 72, 0.1f, 0, 9, false),      // 177
    DECAL(text_DeadMoss, 1, 60, 24, 1, 0, 0, false),         // 178
    DECAL(text_Default, 1, 60, 24, 1, 0, 0, false),          // 179
    DECAL(text_Default, 1, 60, 24, 1, 0, 0, true),           // 180
    DECAL(text_Moss, 1, 60, 24, 1, 0, 0, false),             // 181
    DECAL(text_Graffiti, 7, 62, 66, 0.2f, 0, 1, false),      // 182
    DECAL(text_DarkMoss, 3, 67, 41, 1, 0, 0, false),         // 183
    DECAL(text_DeadMoss, 3, 67, 41, 1, 0, 0, false),         // 184
    DECAL(text_Default, 3, 67, 41, 1, 0, 0, false),          // 185
    DECAL(text_Default, 3, 67, 41, 1, 0, 0, true),           // 186
    DECAL(text_Moss, 3, 67, 41, 1, 0, 0, false),             // 187
    DECAL(text_Paint, 7, 69, 70, 0.9f, -90, 9, false),       // 188
    DECAL(text_Paint, 7, 69, 70, 0.9f, 0, 9, false),         // 189
    DECAL(text_Paint, 7, 69, 70, 0.9f, 90, 9, false),        // 190
    DECAL(text_Cracks, 4, 75, 56, 0.65f, 0, 9, false),       // 191
    DECAL(text_Cracks, 4, 75, 56, 0.8f, 0, 9, false),        // 192
    DECAL(text_Graffiti, 10, 84, 54, 0.3f, 0, 9, false),     // 193
    DECAL(text_Graffiti, 10, 84, 54, 0.4f, 0, 9, false),     // 194
    DECAL(text_Paint, 9, 87, 27, 0.9f, 0, 9, false),         // 195
    DECAL(text_Paint, 6, 89, 93, 0.9f, -90, 9, false),       // 196
    DECAL(text_Paint, 6, 89, 93, 0.9f, 0, 9, false),         // 197
    DECAL(text_Cracks, 5, 95, 61, 0.4f, 0, 9, false),        // 198
    DECAL(text_Cracks, 5, 95, 61, 0.6f, 0, 9, false),        // 199
    DECAL(text_Cracks, 5, 95, 61, 0.8f, 0, 9, false),        // 200
    DECAL(text_Cracks, 6, 104, 82, 0.6f, 0, 9, false),       // 201
    DECAL(text_Cracks, 6, 104, 82, 0.7f, 0, 9, false),       // 202
    DECAL(text_Cracks, 6, 104, 82, 0.8f, 0, 9, false),       // 203
    DECAL(text_Graffiti, 5, 108, 53, 0.02f, -90, 1, false),  // 204
    DECAL(text_Graffiti, 5, 108, 53, 0.03f, -90, 1, false),  // 205
    DECAL(text_Graffiti, 5, 108, 53, 0.05f, -90, 9, false),  // 206
    DECAL(text_Graffiti, 5, 108, 53, 0.02f, 0, 1, false),    // 207
    DECAL(text_Graffiti, 5, 108, 53, 0.03f, 0, 9, false),    // 208
    DECAL(text_Graffiti, 5, 108, 53, 0.04f, 0, 1, false),    // 209
    DECAL(text_Graffiti, 5, 108, 53, 0.05f, 0, 1, false),    // 210
    DECAL(text_Graffiti, 5, 108, 53, 0.05f, 0, 9, false),    // 211
    DECAL(text_Graffiti, 5, 108, 53, 0.2f, 0, 9, false),     // 212
    DECAL(text_Graffiti, 5, 108, 53, 0.4f, 0, 1, false),     // 213
    DECAL(text_Graffiti, 5, 108, 53, 0.02f, 90, 1, false),   // 214
    DECAL(text_Graffiti, 5, 108, 53, 0.05f, 90, 9, false),   // 215
    DECAL(text_Graffiti, 9, 108, 180, 0.4f, 0, 1, false),    // 216
    DECAL(text_Cracks, 1, 111, 51, 0.5f, -90, 9, false),     // 217
    DECAL(text_Cracks, 1, 111, 51, 0.5f, 0, 9, false),       // 218
    DECAL(text_Cracks, 1, 111, 51, 0.7f, 0, 9, false),       // 219
    DECAL(text_Cracks, 1, 111, 51, 0.8f, 0, 9, false),       // 220
    DECAL(text_Cracks, 1, 111, 51, 1, 0, 9, false),          // 221
    DECAL(text_Cracks, 1, 111, 51, 0.5f, 90, 9, false),      // 222
    DECAL(text_Cracks, 1, 111, 51, 1, 90, 9, false),         // 223
    DECAL(text_Paint, 1, 120, -196, 0.7f, 0, 9, false),      // 224
    DECAL(text_Paint, 1, 120, -196, 0.4f, 90, 9, false),     // 225
    DECAL(text_Paint, 1, 120, -196, 0.7f, 90, 9, false),     // 226
    DECAL(text_Paint, 1, 120, -196, 0.4f, 180, 9, false),    // 227
    DECAL(text_Paint, 1, 120, -196, 0.7f, 180, 9, false),    // 228
    DECAL(text_Paint, 1, 120, 196, 0.7f, -90, 9, false),     // 229
    DECAL(text_Paint, 1, 120, 196, 0.16f, 0, 9, false),      // 230
    DECAL(text_Paint, 1, 120, 196, 0.2f, 0, 9, false),       // 231
    DECAL(text_Paint, 1, 120, 196, 0.3f, 0, 9, false),       // 232
    DECAL(text_Paint, 1, 120, 196, 0.5f, 0, 9, false),       // 233
    DECAL(text_Paint, 1, 120, 196, 0.6f, 0, 9, false),       // 234
    DECAL(text_Paint, 1, 120, 196, 0.7f, 0, 9, false),       // 235
    DECAL(text_Paint, 1, 120, 196, 0.8f, 0, 9, false),       // 236
    DECAL(text_Paint, 1, 120, 196, 0.4f, 90, 9, false),      // 237
    DECAL(text_Paint, 1, 120, 196, 0.7f, 90, 9, false),      // 238
    DECAL(text_Paint, 1, 120, 196, 0.55f, 180, 9, false),    // 239
    DECAL(text_Paint, 1, 120, 196, 0.7f, 180, 9, false),     // 240
    DECAL(text_Paint, 8, 129, 27, 0.9f, 0, 9, false),        // 241
    DECAL(text_Paint, 4, 149, 41, 0.5f, 0, 9, false),        // 242
    DECAL(text_Cracks, 7, 161, 54, 0.6f, 0, 9, false),       // 243
    DECAL(text_Cracks, 7, 161, 54, 0.7f, 0, 9, false),       // 244
    DECAL(text_Cracks, 7, 161, 54, 0.8f, 0, 9, false),       // 245
    DECAL(text_Paint, 0, 164, 91, 0.65f, 0, 9, false),       // 246
    DECAL(text_Paint, 0, 164, 91, 0.7f, 0, 9, false),        // 247
    DECAL(text_Cracks, 2, 202, -55, 0.5f, -90, 9, false),    // 248
    DECAL(text_Cracks, 2, 202, -55, 1, -90, 9, false),       // 249
    DECAL(text_Cracks, 2, 202, -55, 1, 0, 9, false),         // 250
    DECAL(text_Cracks, 2, 202, -55, 1, 180, 9, false),       // 251
    DECAL(text_Cracks, 2, 202, 55, 0.5f, -90, 9, false),     // 252
    DECAL(text_Cracks, 2, 202, 55, 0.6f, -90, 9, false),     // 253
    DECAL(text_Cracks, 2, 202, 55, 1, -90, 9, false),        // 254
    DECAL(text_Cracks, 2, 202, 55, 0.5f, 0, 9, false),       // 255
    DECAL(text_Cracks, 2, 202, 55, 0.8f, 0, 9, false),       // 256
    DECAL(text_Cracks, 2, 202, 55, 1, 0, 9, false),          // 257
    DECAL(text_Cracks, 2, 202, 55, 1, 180, 9, false),        // 258
};
#undef DECAL
