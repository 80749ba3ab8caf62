// Configurations of the final-boss background: the small fliers that trace a figure of eight and
// flicker, and the large turning swirls of the parallax layers. One frame row: image id, polygon
// floats, image-point count, relative duration, image-point ids, collision polygon (fractions of
// the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

constexpr AnimationFrame still(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon}; }
const AnimationFrame spin_frames[] = {still(10244), still(10245), still(10246), still(10247),
                                      still(10248), still(10249), still(10250), still(10251)};
const AnimationEntry flier_animations[] = {{"Spin", 0, 8.0f, -1, 0, 8, spin_frames}};
const AnimationFrame swirl_frames[] = {still(7297), still(7298), still(7299), still(7300), still(7301),
                                       still(7302), still(7303), still(7304), still(7305), still(7306)};
const AnimationEntry swirl_animations[] = {{"Default", 1, 8.0f, -1, 0, 10, swirl_frames}};  // to and fro
const double two_zeros[] = {0, 0};
const RotateSettings spin_left = {.speed = -60};
const RotateSettings spin_right = {.speed = 60};
const BehaviourSlot spin_left_slots[] = {{SlotKind::rotate, &spin_left}};
const BehaviourSlot spin_right_slots[] = {{SlotKind::rotate, &spin_right}};

// The figure of eight of configuration k, row k - 1: 150 pixels across over 16 s, 50 up and down over 8 s.
const WaveSettings flier_sways[] = {
    {.movement = WaveBehaviour::horizontal, .period = 16, .magnitude = 150},  // 1
    {.movement = WaveBehaviour::horizontal, .period = 16, .period_offset = 1, .magnitude = 150},  // 2
    {.movement = WaveBehaviour::horizontal, .period = 16, .period_offset = 3, .magnitude = 150},  // 3
    {.movement = WaveBehaviour::horizontal, .period = 16, .period_offset = 5, .magnitude = 150},  // 4
    {.movement = WaveBehaviour::horizontal, .period = 16, .period_offset = 6, .magnitude = 150},  // 5
    {.movement = WaveBehaviour::horizontal, .period = 16, .period_offset = 7, .magnitude = 150},  // 6
};
const WaveSettings flier_bobs[] = {
    {.movement = WaveBehaviour::vertical, .period = 8, .magnitude = 50},  // 1
    {.movement = WaveBehaviour::vertical, .period = 8, .period_offset = 1, .magnitude = 50},  // 2
    {.movement = WaveBehaviour::vertical, .period = 8, .period_offset = 3, .magnitude = 50},  // 3
    {.movement = WaveBehaviour::vertical, .period = 8, .period_offset = 5, .magnitude = 50},  // 4
    {.movement = WaveBehaviour::vertical, .period = 8, .period_offset = 6, .magnitude = 50},  // 5
    {.movement = WaveBehaviour::vertical, .period = 8, .period_offset_random = 7, .magnitude = 50},  // 6
};
// The flicker the sheet turns into opacity: a random start within its 4 s.
const WaveSettings flier_flicker = {.movement = WaveBehaviour::value_only, .period = 4, .period_offset_random = 4, .magnitude = 10};
#define FLIER(i) {{SlotKind::wave, &flier_sways[i]}, {SlotKind::wave, &flier_bobs[i]}, {SlotKind::wave, &flier_flicker}}
const BehaviourSlot flier_slots[][3] = {FLIER(0), FLIER(1), FLIER(2), FLIER(3), FLIER(4), FLIER(5)};
#undef FLIER
const double swirl_values[][2] = {
    {1101, 1100},  // 1
    {1323, 772},  // 2
    {680, 1050},  // 3
    {630, 960},  // 4
    {1361, 1600},  // 5
    {1699, 1398},  // 6
    {870, 1276},  // 7
    {920, 1607},  // 8
    {1733, 1607},  // 9
    {1062, 1950},  // 10
    {2010, 1946},  // 11
    {1434, 1979},  // 12
};

}  // namespace

const SpriteTypeInfo Boss4Flier_type_info = {type_Boss4Flier, 1, flier_animations};
// Names "Default": "Spin" from frame 0. Nine draws each.
#define FLIER(k)                                                                                   \
    {                                                                                              \
        .type = &Boss4Flier_type_info, .animation = &text_Default, .width = 44, .height = 40,      \
        .number_count = 2, .numbers = two_zeros, .behaviour_count = 3, .behaviours = flier_slots[(k) - 1] \
    }
const SpriteConfig Boss4Flier_configs[Boss4Flier_config_count] = {FLIER(1), FLIER(2), FLIER(3),
                                                                  FLIER(4), FLIER(5), FLIER(6)};
#undef FLIER

const SpriteTypeInfo Boss4Swirl_type_info = {type_Boss4Swirl, 1, swirl_animations};
#define SWIRL(k, start_frame, size, fade, turn, spin)                                              \
    {                                                                                              \
        .type = &Boss4Swirl_type_info, .animation = &text_Default, .frame = start_frame,            \
        .width = size, .height = size, .opacity = fade, .angle = turn, .number_count = 2,          \
        .numbers = swirl_values[(k) - 1], .behaviour_count = 1, .behaviours = spin##_slots         \
    }
// k, frame, size, opacity, angle, turning; the comment is the layer (the deeper, the smaller).
const SpriteConfig Boss4Swirl_configs[Boss4Swirl_config_count] = {
    SWIRL(1, 6, 330.33316f, 0.3f, -90, spin_left),  // "PX5"
    SWIRL(2, 2, 330.33316f, 0.3f, -90, spin_right),  // "PX5"
    SWIRL(3, 0, 330.33316f, 0.3f, 0, spin_left),  // "PX5"
    SWIRL(4, 4, 330.33316f, 0.3f, 90, spin_right),  // "PX5"
    SWIRL(5, 2, 400, 0.6f, 0, spin_right),  // "PX4"
    SWIRL(6, 0, 400, 0.6f, 0, spin_left),  // "PX4"
    SWIRL(7, 5, 400, 0.6f, 90, spin_left),  // "PX4"
    SWIRL(8, 5, 400, 0.6f, 90, spin_left),  // "PX4"
    SWIRL(9, 5, 400, 0.6f, 90, spin_left),  // "PX4"
    SWIRL(10, 2, 455.6095f, 0.7f, -90, spin_right),  // "StageBG"
    SWIRL(11, 4, 455.6095f, 0.7f, -90, spin_left),  // "StageBG"
    SWIRL(12, 7, 455.6095f, 0.7f, 180, spin_right),  // "StageBG"
};
#undef SWIRL
