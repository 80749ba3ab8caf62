// PalaceProp (object type 81): the pieces of the final-boss palace, one sprite whose frames are
// the pieces. Number 0 is the piece's group for the 4-Boss events (0 in 4-4), number 1 is 1. Each
// piece carries one sine wave whose phase is drawn over the whole cycle: three draws a creation.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// "imagepoint 1".
const int32_t pillar_image_point[] = {17};

const float palace_polygon_0[] = {-0.4871795f, -0.49710983f, 0.5128205f,  -0.49710983f,
                                  0.5128205f,  0.50289017f,  -0.4871795f, 0.50289017f};
const float palace_polygon_1[] = {0.25f,      0.5033113f,   -0.253333f, 0.5033113f,
                                  -0.253333f, -0.49668875f, 0.25f,      -0.49668875f};
const float palace_polygon_2[] = {-0.0068965517f, -0.5f, 0.99310344f,    -0.5f,
                                  0.99310344f,    0.5f,  -0.0068965517f, 0.5f};
const float palace_polygon_3[] = {-0.5185185f, -0.5f, 0.4814815f,  -0.5f,
                                  0.4814815f,  0.5f,  -0.5185185f, 0.5f};
const float palace_polygon_4[] = {-0.49425286f, -0.4973262f, 0.50574714f,  -0.4973262f,
                                  0.50574714f,  0.5026738f,  -0.49425286f, 0.5026738f};
const float palace_polygon_5[] = {-0.5136612f, -0.7663044f, 0.4863388f,  -0.7663044f,
                                  0.4863388f,  -0.7663044f, 0.4863388f,  0.23369563f,
                                  0.4863388f,  0.23369563f, 0.4863388f,  0.23369563f,
                                  -0.5136612f, 0.23369563f, -0.5136612f, 0.23369563f};
const float palace_polygon_6[] = {-0.5180723f, -0.4973262f, 0.4819277f,  -0.4973262f,
                                  0.4819277f,  0.5026738f,  -0.5180723f, 0.5026738f};
const float palace_polygon_7[] = {0.75f, -0.49565217f, 1.75f, -0.49565217f,
                                  1.75f, 0.50434786f,  0.75f, 0.50434786f};
const float palace_polygon_8[] = {
    0.7625f,    -0.48375002f, 1.25f, -0.28125f,    1.68625f, -0.4325f,    1.5425f,  0.0037499964f,
    1.2850001f, 0.038750023f, 1.25f, 0.118750006f, 0.895f,   0.35875002f, 0.77625f, 0.0037499964f};
const float palace_polygon_9[] = {-0.50427353f, -0.79545456f, 0.49572647f,  -0.79545456f,
                                  0.49572647f,  0.00454545f,  -0.50427353f, 0.00454545f};
const float palace_polygon_10[] = {-0.5f, -0.5472637f, 0.5f,  -0.5472637f,
                                   0.5f,  0.45273632f, -0.5f, 0.45273632f};
const float palace_polygon_11[] = {-0.48333332f, -0.06918239f, 0.51666665f,  -0.06918239f,
                                   0.51666665f,  0.9308176f,   -0.48333332f, 0.9308176f};
const float palace_polygon_12[] = {-0.3717945f, -0.9519231f,  0.39743552f, -0.9519231f,
                                   0.39743552f, 0.048076928f, -0.3717945f, 0.048076928f};
const float palace_polygon_13[] = {-0.4375f, -0.23076923f, 0.5625f,  -0.23076923f,
                                   0.5625f,  0.7692308f,   -0.4375f, 0.7692308f};
const float palace_polygon_14[] = {-0.20588231f, 0.466667f, -0.20588231f, -0.5f,
                                   0.7352939f,   -0.5f,     0.7352939f,   0.466667f};
const AnimationFrame palace_default_frames[] = {
    {5381, 8, 0, 1.0f, nullptr, palace_polygon_0},   // 0
    {5382, 8, 0, 1.0f, nullptr, palace_polygon_0},   // 1
    {5383, 8, 0, 1.0f, nullptr, palace_polygon_0},   // 2
    {5384, 8, 0, 1.0f, nullptr, palace_polygon_0},   // 3
    {5385, 8, 0, 1.0f, nullptr, palace_polygon_1},   // 4
    {5386, 8, 0, 1.0f, nullptr, palace_polygon_2},   // 5
    {5387, 8, 0, 1.0f, nullptr, palace_polygon_3},   // 6
    {5388, 8, 0, 1.0f, nullptr, palace_polygon_4},   // 7
    {5389, 8, 0, 1.0f, nullptr, palace_polygon_4},   // 8
    {5390, 8, 0, 1.0f, nullptr, palace_polygon_4},   // 9
    {5391, 8, 0, 1.0f, nullptr, palace_polygon_2},   // 10
    {5392, 16, 0, 1.0f, nullptr, palace_polygon_5},  // 11
    {5393, 8, 0, 1.0f, nullptr, palace_polygon_6},   // 12
    {5394, 8, 0, 1.0f, nullptr, palace_polygon_7},   // 13
    {5395, 16, 0, 1.0f, nullptr, palace_polygon_8},  // 14
};
const AnimationFrame palace_throne_frames[] = {
    {5396, 8, 0, 1.0f, nullptr, palace_polygon_9},  // 0
};
const AnimationFrame palace_door_frames[] = {
    {5397, 8, 0, 1.0f, nullptr, palace_polygon_10},  // 0
};
const AnimationFrame palace_brokenpillar_frames[] = {
    {5398, 8, 0, 1.0f, nullptr, palace_polygon_11},             // 0
    {5399, 8, 1, 1.0f, pillar_image_point, palace_polygon_12},  // 1
    {5400, 8, 0, 1.0f, nullptr, palace_polygon_13},             // 2
    {5401, 8, 0, 1.0f, nullptr, palace_polygon_11},             // 3
    {5402, 8, 1, 1.0f, pillar_image_point, palace_polygon_12},  // 4
    {5403, 8, 0, 1.0f, nullptr, palace_polygon_11},             // 5
    {5404, 8, 1, 1.0f, pillar_image_point, palace_polygon_12},  // 6
    {5405, 8, 0, 1.0f, nullptr, palace_polygon_14},             // 7
};
const AnimationEntry palace_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 15, palace_default_frames},
    {"Throne", 0, 0.0f, 1, 0, 1, palace_throne_frames},
    {"Door", 0, 0.0f, 1, 0, 1, palace_door_frames},
    {"BrokenPillar", 0, 0.0f, 1, 0, 8, palace_brokenpillar_frames},
};

const double palace_group_0[] = {0, 1};
const double palace_group_1[] = {1, 1};
const double palace_group_2[] = {2, 1};
const double palace_group_3[] = {3, 1};
const double palace_group_4[] = {4, 1};
const double palace_group_5[] = {5, 1};
const double palace_group_6[] = {6, 1};
const double palace_group_7[] = {7, 1};
const double palace_group_8[] = {8, 1};
const double palace_group_9[] = {9, 1};
const double palace_group_11[] = {11, 1};

// A 4 s period starting anywhere in its cycle; the 4-Boss events read the value of the first,
// the second moves the piece up and down by at most one unit.
const WaveSettings palace_value = {
    .movement = WaveBehaviour::value_only, .period = 4, .period_offset_random = 4, .magnitude = 5};
const WaveSettings palace_vertical = {
    .movement = WaveBehaviour::vertical, .period = 4, .period_offset_random = 4, .magnitude = 1};
const BehaviourSlot palace_value_wave[] = {{SlotKind::wave, &palace_value}};
const BehaviourSlot palace_bob[] = {{SlotKind::wave, &palace_vertical}};

}  // namespace

const SpriteTypeInfo PalaceProp_type_info = {type_PalaceProp, 4, palace_animations};

#define PALACE_PROP(name, start_frame, w, h, group, slots, ...)                              \
    {                                                                                        \
        .type = &PalaceProp_type_info, .animation = &name, .frame = start_frame, .width = w, \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 2, .numbers = group,         \
        .behaviour_count = 1, .behaviours = slots                                            \
    }
const SpriteConfig PalaceProp_configs[PalaceProp_config_count] = {
    PALACE_PROP(text_Default, 5, -145, 36, palace_group_0, palace_value_wave,
                .opacity = 0.8f),                                                    // 1: "4-4"
    PALACE_PROP(text_Default, 5, -145, 36, palace_group_0, palace_value_wave),       // 2: "4-4"
    PALACE_PROP(text_Default, 10, -145, 36, palace_group_0, palace_value_wave),      // 3: "4-4"
    PALACE_PROP(text_Default, 7, -87, 187, palace_group_0, palace_value_wave),       // 4: "4-4"
    PALACE_PROP(text_BrokenPillar, 6, -78, 208, palace_group_1, palace_value_wave),  // 5: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 4, -78, 208, palace_group_5, palace_value_wave),  // 6: "4-Boss"
    PALACE_PROP(text_Default, 0, -78, 346, palace_group_0, palace_value_wave),       // 7: "4-4"
    PALACE_PROP(text_Default, 2, -78, 346, palace_group_0, palace_value_wave),       // 8: "4-4"
    PALACE_PROP(text_BrokenPillar, 0, -60, 159, palace_group_2, palace_value_wave),  // 9: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 3, -60, 159, palace_group_6, palace_value_wave),  // 10: "4-Boss"
    PALACE_PROP(text_Default, 6, -27, 64, palace_group_0, palace_value_wave),        // 11: "4-4"
    PALACE_PROP(text_Default, 6, -27, 64, palace_group_0, palace_value_wave,
                .angle = 90),  // 12: "4-4"
    PALACE_PROP(text_Default, 6, 27, 64, palace_group_0, palace_value_wave,
                .angle = -90),                                                     // 13: "4-4"
    PALACE_PROP(text_Default, 6, 27, 64, palace_group_0, palace_value_wave),       // 14: "4-4"
    PALACE_PROP(text_BrokenPillar, 2, 32, 26, palace_group_9, palace_value_wave),  // 15: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 2, 32, 26, palace_group_11, palace_bob,
                .angle = 180),  // 16: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 7, 34, -30, palace_group_11, palace_bob,
                .angle = 90),                                                       // 17: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 0, 60, 159, palace_group_4, palace_value_wave),  // 18: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 3, 60, 159, palace_group_8, palace_value_wave),  // 19: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 1, 78, 208, palace_group_3, palace_value_wave),  // 20: "4-Boss"
    PALACE_PROP(text_BrokenPillar, 4, 78, 208, palace_group_7, palace_value_wave),  // 21: "4-Boss"
    PALACE_PROP(text_Default, 1, 78, 346, palace_group_0, palace_value_wave),       // 22: "4-4"
    PALACE_PROP(text_Default, 2, 78, 346, palace_group_0, palace_value_wave),   // 23: "4-4", "Sb16"
    PALACE_PROP(text_Default, 3, 78, 346, palace_group_0, palace_value_wave),   // 24: "4-4", "Sb16"
    PALACE_PROP(text_Default, 12, 83, 187, palace_group_0, palace_value_wave),  // 25: "4-4"
    PALACE_PROP(text_Default, 8, 87, 187, palace_group_0, palace_value_wave,
                .opacity = 0.1f),  // 26: "4-4"
    PALACE_PROP(text_Default, 8, 87, 187, palace_group_0, palace_value_wave,
                .opacity = 0.3f),  // 27: "4-4"
    PALACE_PROP(text_Default, 8, 87, 187, palace_group_0, palace_value_wave,
                .opacity = 0.5f),                                              // 28: "4-4"
    PALACE_PROP(text_Default, 7, 87, 187, palace_group_0, palace_value_wave),  // 29: "4-4"
    PALACE_PROP(text_Default, 8, 87, 187, palace_group_0, palace_value_wave),  // 30: "4-4"
    PALACE_PROP(text_Default, 9, 87, 187, palace_group_0, palace_value_wave),  // 31: "4-4"
    PALACE_PROP(text_Default, 5, 145, 36, palace_group_0, palace_value_wave,
                .opacity = 0.8f),                                                // 32: "4-4"
    PALACE_PROP(text_Default, 5, 145, 36, palace_group_0, palace_value_wave),    // 33: "4-4"
    PALACE_PROP(text_Default, 10, 145, 36, palace_group_0, palace_value_wave),   // 34: "4-4"
    PALACE_PROP(text_Door, 0, 178, 201, palace_group_0, palace_value_wave),      // 35: "4-4"
    PALACE_PROP(text_Default, 11, 183, 184, palace_group_0, palace_value_wave),  // 36: "4-4"
    PALACE_PROP(text_Default, 4, 300, 151, palace_group_0, palace_value_wave),   // 37: "4-4"
};
#undef PALACE_PROP
