// The Scenery type (object type 149): its 17 picture catalogues and the creators of its
// configurations. Only "GHook" and "Streamer" play; every other animation is a still picture
// that the starting frame chooses. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include "outsrc/objects/scenery.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "outsrc/objects/object_types.h"

namespace {

const int32_t image_point_1[] = {17};  // "imagepoint 1"
// Hanging pictures: a triangle from the hotspot down the picture.
const float triangle[] = {0.0f, 0.0f, 0.3333f, 0.8462f, -0.2222f, 0.9231f};
// The hook, key and map pictures collide with their middle only.
const float part_rect[] = {-0.25f, -0.25f, 0.25f, -0.25f, 0.25f, 0.25f, -0.25f, 0.25f};

const AnimationFrame default_frames[] = {
    {4802, 6, 0, 1.0f, nullptr, triangle},
    {4803, 6, 0, 1.0f, nullptr, triangle},
    {4804, 6, 0, 1.0f, nullptr, triangle},
    {4805, 6, 0, 1.0f, nullptr, triangle},
    {4806, 6, 0, 1.0f, nullptr, triangle},
    {4807, 6, 0, 1.0f, nullptr, triangle},
    {4808, 6, 0, 1.0f, nullptr, triangle},
    {4809, 6, 0, 1.0f, nullptr, triangle},
    {4810, 6, 0, 1.0f, nullptr, triangle},
    {4811, 6, 0, 1.0f, nullptr, triangle},
    {4812, 6, 0, 1.0f, nullptr, triangle},
    {4813, 6, 0, 1.0f, nullptr, triangle},
    {4814, 6, 0, 1.0f, nullptr, triangle},
    {4815, 6, 0, 1.0f, nullptr, triangle},
    {4816, 6, 0, 1.0f, nullptr, triangle},
    {4817, 6, 0, 1.0f, nullptr, triangle},
    {4818, 6, 0, 1.0f, nullptr, triangle},
    {4819, 6, 0, 1.0f, nullptr, triangle},
    {4820, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame dusty_frames[] = {
    {4821, 6, 0, 1.0f, nullptr, triangle},
    {4822, 6, 0, 1.0f, nullptr, triangle},
    {4823, 6, 0, 1.0f, nullptr, triangle},
    {4824, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame boat_frames[] = {
    {4825, 6, 0, 1.0f, nullptr, triangle},
    {4826, 6, 1, 1.0f, image_point_1, triangle},
    {4827, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame trees_frames[] = {
    {4828, 6, 0, 1.0f, nullptr, triangle},
    {4829, 6, 0, 1.0f, nullptr, triangle},
    {4830, 6, 0, 1.0f, nullptr, triangle},
    {4831, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame mine_frames[] = {
    {4832, 6, 0, 1.0f, nullptr, triangle},
    {4833, 6, 0, 1.0f, nullptr, triangle},
    {4834, 6, 0, 1.0f, nullptr, triangle},
    {4835, 6, 0, 1.0f, nullptr, triangle},
    {4836, 6, 0, 1.0f, nullptr, triangle},
    {4837, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4838, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4839, 6, 0, 1.0f, nullptr, triangle},
    {4840, 6, 0, 1.0f, nullptr, triangle},
    {4841, 6, 0, 1.0f, nullptr, triangle},
    {4842, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame skulls_frames[] = {
    {4843, 6, 0, 1.0f, nullptr, triangle},
    {4844, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame ghook_frames[] = {
    {4845, 8, 0, 3.0f, nullptr, part_rect},
    {4846, 8, 0, 1.0f, nullptr, part_rect},
    {4847, 8, 0, 1.0f, nullptr, part_rect},
    {4848, 8, 0, 1.0f, nullptr, part_rect},
    {4849, 8, 0, 1.0f, nullptr, part_rect},
    {4850, 8, 0, 1.0f, nullptr, part_rect},
};
const AnimationFrame goldkey_frames[] = {
    {4851, 8, 0, 1.0f, nullptr, part_rect},
    {4852, 8, 0, 1.0f, nullptr, part_rect},
};
const AnimationFrame defdark_frames[] = {
    {4802, 6, 0, 1.0f, nullptr, triangle},
    {4803, 6, 0, 1.0f, nullptr, triangle},
    {4853, 6, 0, 1.0f, nullptr, triangle},
    {4854, 6, 0, 1.0f, nullptr, triangle},
    {4855, 6, 0, 1.0f, nullptr, triangle},
    {4856, 6, 0, 1.0f, nullptr, triangle},
    {4857, 6, 0, 1.0f, nullptr, triangle},
    {4858, 6, 0, 1.0f, nullptr, triangle},
    {4859, 6, 0, 1.0f, nullptr, triangle},
    {4860, 6, 0, 1.0f, nullptr, triangle},
    {4812, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame swingrope_frames[] = {
    {4861, 6, 1, 1.0f, image_point_1, triangle},
    {4834, 6, 0, 1.0f, nullptr, triangle},
    {4862, 6, 1, 1.0f, image_point_1, triangle},
    {4863, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame phoneline_frames[] = {
    {4864, 6, 0, 1.0f, nullptr, triangle},
    {4865, 6, 0, 1.0f, nullptr, triangle},
    {4866, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame small_frames[] = {
    {4867, 6, 0, 1.0f, nullptr, triangle},
    {4868, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame reef_frames[] = {
    {4869, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4870, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4871, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame map_frames[] = {
    {4872, 8, 0, 1.0f, nullptr, part_rect},
    {4873, 8, 0, 1.0f, nullptr, part_rect},
};
const AnimationFrame streamer_frames[] = {
    {4874, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4875, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4876, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4877, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4878, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4879, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame xmas_frames[] = {
    {4880, 6, 0, 1.0f, nullptr, triangle},
};
const AnimationFrame walldeco_frames[] = {
    {4628, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4881, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4882, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4883, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4884, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4885, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};

const AnimationEntry scenery_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 19, default_frames},
    {"Dusty", 0, 0.0f, 1, 0, 4, dusty_frames},
    {"Boat", 0, 0.0f, 1, 0, 3, boat_frames},
    {"Trees", 0, 0.0f, 1, 0, 4, trees_frames},
    {"Mine", 0, 0.0f, 1, 0, 11, mine_frames},
    {"Skulls", 0, 0.0f, 1, 0, 2, skulls_frames},
    {"GHook", 0, 10.0f, -1, 0, 6, ghook_frames},
    {"GoldKey", 0, 0.0f, 1, 0, 2, goldkey_frames},
    {"DefDark", 0, 0.0f, 1, 0, 11, defdark_frames},
    {"SwingRope", 0, 0.0f, 1, 0, 4, swingrope_frames},
    {"Phoneline", 0, 0.0f, 1, 0, 3, phoneline_frames},
    {"small", 0, 0.0f, 1, 0, 2, small_frames},
    {"Reef", 0, 0.0f, 1, 0, 3, reef_frames},
    {"Map", 0, 0.0f, 1, 0, 2, map_frames},
    {"Streamer", 0, 8.0f, -1, 0, 6, streamer_frames},
    {"Xmas", 0, 0.0f, 1, 0, 1, xmas_frames},
    {"WallDeco", 0, 0.0f, 1, 0, 6, walldeco_frames},
};
static_assert(std::size(scenery_animations) == 17);

}  // namespace

const SpriteTypeInfo Scenery_type_info = {type_Scenery, 17, scenery_animations};

const SpriteConfig& scenery_config(uint32_t k) {
    if (k >= 1 && k <= scenery_configs_1_44_count) return scenery_configs_1_44[k - 1];
    if (k < 45 || k >= 45 + scenery_configs_45_315_count) {
        throw std::out_of_range("no Scenery configuration " + std::to_string(k));
    }
    return scenery_configs_45_315[k - 45];
}

#define SCENERY_DEFINE(k)                                                       \
    SpriteObject* construct_Scenery_##k(void* slot, double x, double y) {       \
        return construct_sprite_config(slot, x, y, scenery_config(k));          \
    }                                                                           \
    FrameObject* create_Scenery_##k(double x, double y) {                       \
        return create_sprite_config(scenery_config(k), x, y);                   \
    }
SCENERY_CONFIG_NUMBERS_1_44(SCENERY_DEFINE)
SCENERY_CONFIG_NUMBERS_45_315(SCENERY_DEFINE)
#undef SCENERY_DEFINE

const BuiltCreatorEntry scenery_creators[] = {
#define SCENERY_ENTRY(k) {"create_Scenery_" #k, &create_Scenery_##k, type_Scenery},
    SCENERY_CONFIG_NUMBERS_1_44(SCENERY_ENTRY)
    SCENERY_CONFIG_NUMBERS_45_315(SCENERY_ENTRY)
#undef SCENERY_ENTRY
};
const uint32_t scenery_creator_count = std::size(scenery_creators);
static_assert(std::size(scenery_creators) == scenery_config_count);
