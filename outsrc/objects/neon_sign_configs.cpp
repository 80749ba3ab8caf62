// NeonSign (object type 338): the street lamps and signs of the world-4 town, lit on frame 0 and
// unlit on frame 1 as the Global sheet flickers them. Number 1 is the flicker chance in tenths
// (0 never flickers). Row k - 1 is configuration k: animation, width, height, number 1.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float gen_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const AnimationFrame neon_frames_0[] = {
    {5553, 6, 0, 1.0f, nullptr, gen_poly_3},
    {4643, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame neon_frames_1[] = {
    {4643, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame neon_frames_2[] = {
    {5554, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5555, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_3[] = {
    {5556, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_4[] = {
    {5557, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5558, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_5[] = {
    {5559, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_6[] = {
    {5560, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5561, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_7[] = {
    {5562, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame neon_frames_8[] = {
    {5563, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationEntry neon_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, neon_frames_0},  {"DefaultOff", 0, 0.0f, 1, 0, 1, neon_frames_1},
    {"Subway", 0, 0.0f, 1, 0, 2, neon_frames_2},   {"SubwayOff", 0, 0.0f, 1, 0, 1, neon_frames_3},
    {"Neon1", 0, 0.0f, 1, 0, 2, neon_frames_4},    {"Neon2", 0, 0.0f, 1, 0, 1, neon_frames_5},
    {"Neon3", 0, 0.0f, 1, 0, 2, neon_frames_6},    {"Neon4", 0, 0.0f, 1, 0, 1, neon_frames_7},
    {"CanLight", 0, 0.0f, 1, 0, 1, neon_frames_8},
};
const double neon_chance_0[] = {0.0, 0.0};
const double neon_chance_5[] = {0.0, 5.0};
const double neon_chance_6[] = {0.0, 6.0};

}  // namespace

const SpriteTypeInfo NeonSign_type_info = {type_NeonSign, 9, neon_animations};
#define NEON(anim, w, h, chance)                                                  \
    {                                                                             \
        .type = &NeonSign_type_info, .animation = &anim, .width = w, .height = h, \
        .number_count = 2, .numbers = neon_chance_##chance                        \
    }
const SpriteConfig NeonSign_configs[NeonSign_config_count] = {
    NEON(text_Neon1, -64, 128, 6),      // 1
    NEON(text_Default, -31, 30, 0),     // 2
    NEON(text_DefaultOff, -31, 30, 0),  // 3
    NEON(text_Default, -31, 30, 5),     // 4
    NEON(text_CanLight, -18, 24, 5),    // 5
    NEON(text_CanLight, 18, 24, 5),     // 6
    NEON(text_Subway, 29, 18, 5),       // 7
    NEON(text_SubwayOff, 29, 18, 5),    // 8
    NEON(text_Default, 31, 30, 0),      // 9
    NEON(text_Default, 31, 30, 5),      // 10
    NEON(text_Neon1, 64, 128, 6),       // 11
    NEON(text_Neon2, 78, 59, 6),        // 12
    NEON(text_Neon3, 78, 80, 6),        // 13
};
#undef NEON
