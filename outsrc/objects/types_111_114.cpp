// Configurations of object types 111, 112 and 114: the final boss's spawn marker, the 2-3 tiles
// and the slime bubble. One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const AnimationFrame marker_frames[] = {{7185, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry marker_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, marker_frames}};

const float arm_polygon[] = {0.61600006f, 0.36842102f,  0.19999999f, 0.13157898f,
                             -0.008000001f, 0.31578898f, -0.096f, 0.0f,
                             -0.008000001f, -0.31578898f, 0.192f, -0.157895f,
                             0.61600006f, -0.394737f};
const AnimationFrame bubble_arm_frames[] = {{10101, 14, 0, 1.0f, nullptr, arm_polygon}};
const AnimationFrame bubble_frames[] = {{10102, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry bubble_animations[] = {
    {"Arm", 0, 0.0f, 1, 0, 1, bubble_arm_frames},
    {"Bubble", 0, 0.0f, 1, 0, 1, bubble_frames},
};
const int32_t breakables[] = {family_Breakables, 0};
// Number 4 is the scale factor the slime events ease towards 0.
const double bubble_numbers[] = {0, 0, 0, 0, 1};

// From the top-left corner, 9 high.
const TiledBackgroundConfig stage23_tiles[] = {
    {.type_id = type_Stage23Tiles, .image_id = 4801, .width = 526, .height = 9},
    {.type_id = type_Stage23Tiles, .image_id = 4801, .width = 543, .height = 9},
};

}  // namespace

const SpriteTypeInfo Boss4SpawnMarker_type_info = {type_Boss4SpawnMarker, 1, marker_animations};
const SpriteConfig Boss4SpawnMarker_configs[Boss4SpawnMarker_config_count] = {
    // Hidden; the events use only its position.
    {.type = &Boss4SpawnMarker_type_info, .animation = &text_Default, .width = 32, .height = 32,
     .opacity = 0.3f, .visible = false},
};

const SpriteTypeInfo SlimeBubble_type_info = {type_SlimeBubble, 2, bubble_animations, breakables};
const SpriteConfig SlimeBubble_configs[SlimeBubble_config_count] = {
    {.type = &SlimeBubble_type_info, .animation = &text_Bubble, .width = 28, .height = 28,
     .angle = 180, .number_count = 5, .numbers = bubble_numbers},
};

FrameObject* create_Stage23Tiles_1(double x, double y) {
    return create_tiled_background_config(stage23_tiles[0], x, y);
}
FrameObject* create_Stage23Tiles_2(double x, double y) {
    return create_tiled_background_config(stage23_tiles[1], x, y);
}
