// Configurations of the pivot arms: hidden arms that turn about their origin and carry planes,
// Narlings and cargo at their image point 1. Slot 0 turns the arm, slot 1 swings or slides it,
// slot 2 slides it sideways. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const int32_t helpers[] = {family_InvisibleHelpers, 0};  // 550
const int32_t one_image_point[] = {17};                   // "imagepoint 1"
// From the pivot along the arm, half the height either side.
const float arm_polygon[] = {0.0f, -0.5f, 1.0f, -0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
const AnimationFrame arm_frames[] = {{5678, 8, 1, 1.0f, one_image_point, arm_polygon}};
const AnimationEntry arm_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, arm_frames}};

// Rows 1 to 27 keep their slide switched off.
#define SLIDE_OFF                                                                           \
    {                                                                                       \
        .enabled = 0, .waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, \
        .period = 4, .magnitude = 50                                                        \
    }
// Value 0, the link number, of configuration k, row k - 1.
const double arm_numbers[][1] = {
    {3}, {0}, {1}, {2}, {7}, {8}, {0}, {0}, {0}, {0}, {0}, {0},
    {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0},
    {0}, {0}, {1}, {1}, {2}, {4}, {5}, {3}, {6}, {6}, {6}, {6},
    {6}, {6}, {6}, {6}, {6}, {6}, {6},
};
// Slot 0: degrees per second.
const RotateSettings arm_spins[] = {
    {.speed = 120},  // 1
    {.speed = 160},  // 2
    {.speed = 0},  // 3
    {.speed = 0},  // 4
    {.speed = 0},  // 5
    {.speed = 0},  // 6
    {.speed = -100},  // 7
    {.speed = 100},  // 8
    {.speed = 100},  // 9
    {.speed = -100},  // 10
    {.speed = -100},  // 11
    {.speed = 0},  // 12
    {.speed = 0},  // 13
    {.speed = 100},  // 14
    {.speed = -100},  // 15
    {.speed = -150},  // 16
    {.speed = 100},  // 17
    {.speed = -150},  // 18
    {.speed = 0},  // 19
    {.speed = 0},  // 20
    {.speed = 0},  // 21
    {.speed = 100},  // 22
    {.speed = 100},  // 23
    {.speed = 100},  // 24
    {.speed = 0},  // 25
    {.speed = 0},  // 26
    {.speed = 0},  // 27
    {.speed = 0},  // 28
    {.speed = 0},  // 29
    {.speed = 0},  // 30
    {.speed = 0},  // 31
    {.speed = 0},  // 32
    {.speed = 0},  // 33
    {.speed = 0},  // 34
    {.speed = 0},  // 35
    {.speed = 0},  // 36
    {.speed = 0},  // 37
    {.speed = 0},  // 38
    {.speed = 0},  // 39
    {.speed = 0},  // 40
    {.speed = 0},  // 41
    {.speed = 0},  // 42
    {.speed = 0},  // 43
};
// Slot 1: the swing (angle) or slide.
const WaveSettings arm_swings[] = {
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 3, .magnitude = 90},  // 1
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 5.5, .magnitude = 90},  // 2
    {.movement = WaveBehaviour::angle, .period = 5, .magnitude = 90},  // 3
    {.movement = WaveBehaviour::angle, .period = 5, .period_offset = 1, .magnitude = 90},  // 4
    {.movement = WaveBehaviour::angle, .period = 5, .period_offset = 1, .magnitude = 90},  // 5
    {.movement = WaveBehaviour::angle, .period = 5, .magnitude = 90},  // 6
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 7
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 8
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 9
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 10
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 11
    {.movement = WaveBehaviour::horizontal, .period = 4, .magnitude = 100},  // 12
    {.movement = WaveBehaviour::vertical, .period = 4, .period_offset = 2, .magnitude = 188},  // 13
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 14
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 15
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 16
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 17
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 18
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 90},  // 19
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 90},  // 20
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1.75, .magnitude = 90},  // 21
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 22
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 23
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 50},  // 24
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 35},  // 25
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 2, .magnitude = 35},  // 26
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 5, .magnitude = 90},  // 27
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 70},  // 28
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::angle, .period = 4, .magnitude = 70},  // 29
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 70},  // 30
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::angle, .period = 4, .period_offset = 3, .magnitude = 80},  // 31
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::angle, .period = 4, .period_offset = 2, .magnitude = 80},  // 32
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 4, .period_offset = 2, .magnitude = 80},  // 33
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .magnitude = 90},  // 34
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 1, .magnitude = 90},  // 35
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 1.6, .magnitude = 90},  // 36
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 2, .magnitude = 90},  // 37
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 3, .magnitude = 90},  // 38
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 4, .magnitude = 90},  // 39
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 4.5, .magnitude = 90},  // 40
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 5, .magnitude = 90},  // 41
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 6, .magnitude = 90},  // 42
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::angle, .period = 8, .period_offset = 7, .magnitude = 90},  // 43
};
// Slot 2: the sideways slide.
const WaveSettings arm_slides[] = {
    SLIDE_OFF,  // 1
    SLIDE_OFF,  // 2
    SLIDE_OFF,  // 3
    SLIDE_OFF,  // 4
    SLIDE_OFF,  // 5
    SLIDE_OFF,  // 6
    SLIDE_OFF,  // 7
    SLIDE_OFF,  // 8
    SLIDE_OFF,  // 9
    SLIDE_OFF,  // 10
    SLIDE_OFF,  // 11
    SLIDE_OFF,  // 12
    SLIDE_OFF,  // 13
    SLIDE_OFF,  // 14
    SLIDE_OFF,  // 15
    SLIDE_OFF,  // 16
    SLIDE_OFF,  // 17
    SLIDE_OFF,  // 18
    SLIDE_OFF,  // 19
    SLIDE_OFF,  // 20
    SLIDE_OFF,  // 21
    SLIDE_OFF,  // 22
    SLIDE_OFF,  // 23
    SLIDE_OFF,  // 24
    SLIDE_OFF,  // 25
    SLIDE_OFF,  // 26
    SLIDE_OFF,  // 27
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .period_offset = 1, .magnitude = 200},  // 28
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .magnitude = 400},  // 29
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .period_offset = 1, .magnitude = 400},  // 30
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .period_offset = 3, .magnitude = 400},  // 31
    {.waveform = WaveBehaviour::sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .period_offset = 2, .magnitude = 400},  // 32
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 4, .period_offset = 2, .magnitude = 400},  // 33
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .magnitude = 460},  // 34
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 1, .magnitude = 460},  // 35
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 1.6, .magnitude = 460},  // 36
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 2, .magnitude = 460},  // 37
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 3, .magnitude = 460},  // 38
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 4, .magnitude = 460},  // 39
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 4, .magnitude = 460},  // 40
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 5, .magnitude = 460},  // 41
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 6, .magnitude = 460},  // 42
    {.waveform = WaveBehaviour::reverse_sawtooth, .movement = WaveBehaviour::horizontal, .period = 8, .period_offset = 7, .magnitude = 460},  // 43
};
#undef SLIDE_OFF
#define ARM_SLOTS(k) \
    {{SlotKind::rotate, &arm_spins[k]}, {SlotKind::wave, &arm_swings[k]}, {SlotKind::wave, &arm_slides[k]}}
const BehaviourSlot arm_slots[][3] = {
    ARM_SLOTS(0),
    ARM_SLOTS(1),
    ARM_SLOTS(2),
    ARM_SLOTS(3),
    ARM_SLOTS(4),
    ARM_SLOTS(5),
    ARM_SLOTS(6),
    ARM_SLOTS(7),
    ARM_SLOTS(8),
    ARM_SLOTS(9),
    ARM_SLOTS(10),
    ARM_SLOTS(11),
    ARM_SLOTS(12),
    ARM_SLOTS(13),
    ARM_SLOTS(14),
    ARM_SLOTS(15),
    ARM_SLOTS(16),
    ARM_SLOTS(17),
    ARM_SLOTS(18),
    ARM_SLOTS(19),
    ARM_SLOTS(20),
    ARM_SLOTS(21),
    ARM_SLOTS(22),
    ARM_SLOTS(23),
    ARM_SLOTS(24),
    ARM_SLOTS(25),
    ARM_SLOTS(26),
    ARM_SLOTS(27),
    ARM_SLOTS(28),
    ARM_SLOTS(29),
    ARM_SLOTS(30),
    ARM_SLOTS(31),
    ARM_SLOTS(32),
    ARM_SLOTS(33),
    ARM_SLOTS(34),
    ARM_SLOTS(35),
    ARM_SLOTS(36),
    ARM_SLOTS(37),
    ARM_SLOTS(38),
    ARM_SLOTS(39),
    ARM_SLOTS(40),
    ARM_SLOTS(41),
    ARM_SLOTS(42),
};
#undef ARM_SLOTS

}  // namespace

const SpriteTypeInfo PivotArm_type_info = {type_PivotArm, 1, arm_animations, helpers};
#define ARM(k, w, ...)                                                                            \
    {                                                                                             \
        .type = &PivotArm_type_info, .animation = &text_Default, .width = w,                      \
        .height = 16, .opacity = 0.4f __VA_OPT__(, ) __VA_ARGS__, .visible = false,               \
        .number_count = 1, .numbers = arm_numbers[(k) - 1], .behaviour_count = 3,                 \
        .behaviours = arm_slots[(k) - 1]                                                          \
    }
// k, length (width), angle; the comment names the layouts that place it.
const SpriteConfig PivotArm_configs[PivotArm_config_count] = {
    ARM(1, 32, .angle = 90),  // "1-2"
    ARM(2, 40),  // "1-2"
    ARM(3, 50, .angle = 90),  // "1-2"
    ARM(4, 50, .angle = 90),  // "1-2", "2-A"
    ARM(5, 50, .angle = 90),  // "1-2"
    ARM(6, 50, .angle = 90),  // "1-2"
    ARM(7, 88, .angle = -175),  // "2-4"
    ARM(8, 88, .angle = -140),  // "2-4"
    ARM(9, 88, .angle = -40),  // "2-4"
    ARM(10, 88, .angle = -35),  // "2-4"
    ARM(11, 88, .angle = 85),  // "2-4"
    ARM(12, 88, .angle = 90),  // "2-4"
    ARM(13, 88, .angle = 90),  // "2-4"
    ARM(14, 88, .angle = 90),  // "2-4"
    ARM(15, 88, .angle = 145),  // "2-4"
    ARM(16, 90, .angle = -90),  // "2-4"
    ARM(17, 90, .angle = -90),  // "2-4"
    ARM(18, 90),  // "2-4"
    ARM(19, 92),  // "2-4"
    ARM(20, 92, .angle = 90),  // "2-4"
    ARM(21, 92, .angle = 180),  // "2-4"
    ARM(22, 108, .angle = -90),  // "2-4"
    ARM(23, 108),  // "2-4"
    ARM(24, 108, .angle = 180),  // "2-4"
    ARM(25, 112, .angle = -150),  // "2-4"
    ARM(26, 112, .angle = -30),  // "2-4"
    ARM(27, 154, .angle = 180),  // "3-Boss"
    ARM(28, 379, .angle = 90),  // "2-4Planes"
    ARM(29, 379, .angle = 90),  // "2-4Planes"
    ARM(30, 379, .angle = 90),  // "2-4Planes"
    ARM(31, 435, .angle = 90),  // "2-4Planes"
    ARM(32, 438, .angle = 90),  // "2-4Planes"
    ARM(33, 438, .angle = 90),  // "2-4Planes"
    ARM(34, 438, .angle = 90),  // "4-2"
    ARM(35, 438, .angle = 90),  // "4-2"
    ARM(36, 438, .angle = 90),  // "4-2"
    ARM(37, 438, .angle = 90),  // "4-2"
    ARM(38, 438, .angle = 90),  // "4-2"
    ARM(39, 438, .angle = 90),  // "4-2"
    ARM(40, 438, .angle = 90),  // "4-2"
    ARM(41, 438, .angle = 90),  // "4-2"
    ARM(42, 438, .angle = 90),  // "4-2"
    ARM(43, 438, .angle = 90),  // "4-2"
};
#undef ARM
