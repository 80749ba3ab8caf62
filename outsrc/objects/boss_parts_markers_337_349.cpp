// Final-boss parts B, C and D (object types 337, 345, 349: drawn through effect chain 2 with its
// three colour parameters at 1), the second boss's WormJoint (340, hidden) and WormAttackMarker
// (342, never overlapped), and the world map's LevelNodeBacking (348, one under every level node).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t marker_point[] = {17};  // "imagepoint 1"
const float gen_poly_8[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f,  -0.5f, 0.5f,  0,
                            0.5f,  0.5f,  0, 0.5f,  -0.5f, 0.5f,  -0.5f, 0};
const AnimationFrame part_bd_frames_0[] = {
    {6987, 8, 1, 1.0f, marker_point, sprite_rect_polygon},
};
const AnimationEntry part_bd_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, part_bd_frames_0},
};
const AnimationFrame part_c_frames_0[] = {
    {6981, 8, 1, 1.0f, marker_point, sprite_rect_polygon},
};
const AnimationEntry part_c_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, part_c_frames_0},
};
const AnimationFrame joint_frames_0[] = {
    {5782, 8, 1, 1.0f, marker_point, sprite_rect_polygon},
};
const AnimationEntry joint_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, joint_frames_0},
};
const AnimationFrame attack_frames_0[] = {
    {5777, 8, 1, 1.0f, marker_point, sprite_rect_polygon},
};
const AnimationEntry attack_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, attack_frames_0},
};
const AnimationFrame backing_frames_0[] = {
    {3701, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3702, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3703, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3704, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {3705, 16, 0, 1.0f, nullptr, gen_poly_8},
    {3706, 16, 0, 1.0f, nullptr, gen_poly_8},
    {3707, 16, 0, 1.0f, nullptr, gen_poly_8},
    {3708, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry backing_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 8, backing_frames_0},
};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
// Red, green and blue of the colour effect at position 0 of chain 2.
const SpriteEffectParam white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

}  // namespace

const SpriteTypeInfo Boss4PartB_type_info = {type_Boss4PartB, 1, part_bd_animations, naro_parts};
const SpriteTypeInfo Boss4PartC_type_info = {type_Boss4PartC, 1, part_c_animations, naro_parts};
const SpriteTypeInfo Boss4PartD_type_info = {type_Boss4PartD, 1, part_bd_animations, naro_parts};
#define PART(part, w, h, alpha)                                                         \
    {                                                                                   \
        .type = &part##_type_info, .animation = &text_Default, .width = w, .height = h, \
        .opacity = alpha, .angle = 90, .effect_bits = 0x20, .effect_param_count = 3,    \
        .effect_params = white                                                          \
    }
const SpriteConfig Boss4PartB_configs[Boss4PartB_config_count] = {PART(Boss4PartB, 30, 78, 0.66f)};
const SpriteConfig Boss4PartC_configs[Boss4PartC_config_count] = {PART(Boss4PartC, 112, 98, 1)};
const SpriteConfig Boss4PartD_configs[Boss4PartD_config_count] = {PART(Boss4PartD, 30, 78, 0.69f)};
#undef PART

const SpriteTypeInfo WormJoint_type_info = {type_WormJoint, 1, joint_animations, invisible_helpers};
const SpriteConfig WormJoint_configs[WormJoint_config_count] = {
    {.type = &WormJoint_type_info,
     .animation = &text_Default,
     .width = 8,
     .height = 8,
     .opacity = 0.5f,
     .angle = 90,
     .visible = false},
};

const SpriteTypeInfo WormAttackMarker_type_info = {type_WormAttackMarker, 1, attack_animations};
const SpriteConfig WormAttackMarker_configs[WormAttackMarker_config_count] = {
    {.type = &WormAttackMarker_type_info,
     .animation = &text_Default,
     .width = 70,
     .height = 24,
     .angle = -160,
     .collisions = false},
};

const SpriteTypeInfo LevelNodeBacking_type_info = {type_LevelNodeBacking, 1, backing_animations};
const SpriteConfig LevelNodeBacking_configs[LevelNodeBacking_config_count] = {
    {.type = &LevelNodeBacking_type_info,
     .animation = &text_Default,
     .frame = 7,
     .width = 12,
     .height = 12},
};
