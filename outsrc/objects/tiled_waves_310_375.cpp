// Waving tiled backgrounds of object types 310, 367 and 375, each a row of an X-macro table with
// a constructor and creator pair per configuration:
// - Stage12Tiles (310): a band of image 9799 that pulses in opacity (a 6 s wave of magnitude 100
//   percent) and drifts 4 pixels along x and y (8 s waves); nine draws per band.
// - Stage22Tiles (367): a band of image 5290 sliding 280 pixels either way along x (reverse
//   sawtooth) and bobbing along y; six draws.
// - Water (375): a body of water (image 8135) whose value-only wave steers the droplets and whose
//   second wave moves it up and down; number 0 links its water bodies; six draws.
// The position is the top-left corner; the angle turns the band about it.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// Stage12Tiles: k, width, height, angle, then the opacity wave's offset and offset range, the x
// wave's offset and offset range and the y wave's offset range (seconds).
#define STAGE12_ROWS(X) \
    X(1, 47, 435, -90, 0, 1.5, 0, 8, 8) \
    X(2, 84, 417, -90, 0, 1.5, 0, 8, 8) \
    X(3, 90, 425, 90, 4.5, 0, 0, 8, 8) \
    X(4, 102, 510, 90, 4.5, 0, 0, 8, 8) \
    X(5, 113, 522, -90, 0, 1.5, 0, 8, 8) \
    X(6, 172, 1596, 90, 4.5, 0, 0, 8, 8) \
    X(7, 182, 1756, -90, 0, 1.5, 0, 8, 8) \
    X(8, 241, 1352, 90, 4.5, 0, 0, 8, 8) \
    X(9, 245, 1510, -90, 0, 1.5, 0, 8, 8) \
    X(10, 422, 82, 180, 3, 0, 0, 8, 8) \
    X(11, 425, 54, 0, 0, 0, 0, 8, 8) \
    X(12, 425, 75, 0, 0, 0, 0, 8, 8) \
    X(13, 451, 58, 180, 3, 0, 0, 8, 8) \
    X(14, 523, 117, 180, 3, 0, 0, 8, 8) \
    X(15, 533, 118, 0, 0, 0, 0, 8, 8) \
    X(16, 680, 145, 0, 0, 0, 0, 8, 8) \
    X(17, 699, 108, 0, 0, 0, 0, 8, 8) \
    X(18, 716, 122, 0, 4, 0, 0, 6, 4) \
    X(19, 717, 141, 0, 4, 0, 0, 8, 8) \
    X(20, 755, 134, 0, 2, 0, 0, 8, 8) \
    X(21, 1298, 190, 0, 4, 0, 0, 6, 4) \
    X(22, 1401, 215, 0, 4, 0, 0, 6, 4) \
    X(23, 1457, 247, 180, 3, 0, 0, 8, 8) \
    X(24, 1567, 250, 0, 0, 0, 0, 8, 8) \
    X(25, 1721, 181, 180, 3, 0, 0, 8, 8) \
    X(26, 1810, 181, 0, 0, 0, 0, 8, 8) \
    X(27, 8586, 1451, 0, 0, 0, 0, 8, 8) \
    X(28, 10816, 1265, 0, 4, 0, 0, 6, 4) \
    X(29, 11997, 1391, 0, 0, 1.5, 3.5, 8, 2) \
    X(30, 12992, 270, 0, 4, 0, 0, 8, 8) \
    X(31, 12992, 308, 0, 2, 0, 0, 8, 8) \
    X(32, 12992, 322, 0, 0, 0, 0, 8, 8)

// Stage22Tiles: k, width, height, angle, opacity, x period and offset, y period, offset and
// magnitude.
#define STAGE22_ROWS(X) \
    X(1, 1529, 165, 180, 0.3f, 210, 90, 10, 6, 3) \
    X(2, 1529, 280, 0, 0.3f, 240, 75, 12, 3, 4) \
    X(3, 1529, 280, 0, 0.3f, 270, 113, 10, 6, 3) \
    X(4, 1838, 280, 0, 0.2f, 180, 43, 10, 3, 3) \
    X(5, 1838, 280, 0, 0.8f, 140, 120, 10, 3, 3) \
    X(6, 1838, 280, 0, 1.0f, 160, 0, 10, 0, 3) \
    X(7, 8028, 280, 0, 0.2f, 180, 43, 10, 3, 3) \
    X(8, 8028, 280, 0, 0.8f, 140, 120, 10, 3, 3) \
    X(9, 8028, 280, 0, 1.0f, 160, 0, 10, 0, 3)

// Water: k, width, height, link number (number 0), the value wave's magnitude, then the rise and
// fall's period, offset, magnitude and magnitude range.
#define WATER_ROWS(X) \
    X(1, 32, 32, 0, 8, 4, 0, 2, 2) \
    X(2, 78, 40, 0, 8, 4, 0, 2, 2) \
    X(3, 480, 138, 2, 4, 3, 0, 3, 0) \
    X(4, 483, 86, 5, 4, 3, 0, 3, 0) \
    X(5, 704, 225, 1, 4, 3, 1, 3, 0) \
    X(6, 768, 160, 1, 4, 3, 0, 3, 0) \
    X(7, 768, 199, 1, 4, 3, 0, 3, 0) \
    X(8, 966, 225, 1, 4, 3, 0, 3, 0) \
    X(9, 1632, 256, 4, 4, 3, 0, 3, 0) \
    X(10, 1840, 224, 1, 4, 3, 1, 3, 0) \
    X(11, 1919, 223, 3, 4, 3, 0, 3, 0) \
    X(12, 8395, 1455, 1, 4, 3, 1, 3, 0) \
    X(13, 12710, 1455, 1, 4, 3, 1, 3, 0) \
    X(14, 12992, 398, 1, 4, 3, 0, 3, 0) \
    X(15, 12992, 2142, 1, 4, 3, 0, 3, 0) \
    X(16, 17150, 1455, 1, 4, 3, 1, 3, 0)

#define STAGE12(k, w, h, turn, pulse_offset, pulse_range, x_offset, x_range, y_range)                         \
    const WaveSettings stage12_pulse_##k = {.movement = WaveBehaviour::opacity, .period = 6,                   \
                                            .period_offset = pulse_offset, .period_offset_random = pulse_range, \
                                            .magnitude = 100};                                                 \
    const WaveSettings stage12_x_##k = {.movement = WaveBehaviour::horizontal, .period = 8,                    \
                                        .period_offset = x_offset, .period_offset_random = x_range,            \
                                        .magnitude = 4};                                                       \
    const WaveSettings stage12_y_##k = {.movement = WaveBehaviour::vertical, .period = 8,                      \
                                        .period_offset_random = y_range, .magnitude = 4};                      \
    const BehaviourSlot stage12_slots_##k[] = {{SlotKind::wave, &stage12_pulse_##k},                           \
                                               {SlotKind::wave, &stage12_x_##k},                               \
                                               {SlotKind::wave, &stage12_y_##k}};                              \
    const TiledBackgroundConfig stage12_row_##k = {.type_id = type_Stage12Tiles, .image_id = 9799,             \
                                                   .width = w, .height = h, .angle = turn,                     \
                                                   .behaviour_count = 3, .behaviours = stage12_slots_##k};
STAGE12_ROWS(STAGE12)
#undef STAGE12

#define STAGE22(k, w, h, turn, alpha, x_period, x_offset, y_period, y_offset, y_magnitude)                  \
    const WaveSettings stage22_x_##k = {.waveform = WaveBehaviour::reverse_sawtooth,                        \
                                        .movement = WaveBehaviour::horizontal, .period = x_period,          \
                                        .period_offset = x_offset, .magnitude = 280};                       \
    const WaveSettings stage22_y_##k = {.movement = WaveBehaviour::vertical, .period = y_period,            \
                                        .period_offset = y_offset, .magnitude = y_magnitude};               \
    const BehaviourSlot stage22_slots_##k[] = {{SlotKind::wave, &stage22_x_##k},                            \
                                               {SlotKind::wave, &stage22_y_##k}};                           \
    const TiledBackgroundConfig stage22_row_##k = {.type_id = type_Stage22Tiles, .image_id = 5290,          \
                                                   .width = w, .height = h, .angle = turn, .opacity = alpha, \
                                                   .behaviour_count = 2, .behaviours = stage22_slots_##k};
STAGE22_ROWS(STAGE22)
#undef STAGE22

#define WATER(k, w, h, link, value_magnitude, rise_period, rise_offset, rise_magnitude, rise_range)        \
    const double water_numbers_##k[] = {link, 0, 0};                                                     \
    const WaveSettings water_value_##k = {.movement = WaveBehaviour::value_only, .period = 2,            \
                                          .period_offset_random = 2, .magnitude = value_magnitude,       \
                                          .magnitude_random = 3};                                        \
    const WaveSettings water_rise_##k = {.movement = WaveBehaviour::vertical, .period = rise_period,     \
                                         .period_offset = rise_offset, .magnitude = rise_magnitude,      \
                                         .magnitude_random = rise_range};                                \
    const BehaviourSlot water_slots_##k[] = {{SlotKind::wave, &water_value_##k},                         \
                                             {SlotKind::wave, &water_rise_##k}};                         \
    const TiledBackgroundConfig water_row_##k = {.type_id = type_Water, .image_id = 8135, .width = w,    \
                                                 .height = h, .number_count = 3,                         \
                                                 .numbers = water_numbers_##k, .behaviour_count = 2,     \
                                                 .behaviours = water_slots_##k};
WATER_ROWS(WATER)
#undef WATER

}  // namespace

// construct_<Type>_<k> builds the row in a tiled-background slot; create_<Type>_<k> takes the slot
// (and gives it back if the construction fails).
#define CONSTRUCT_AND_CREATE(Type, row, k)                                                  \
    FrameObject* construct_##Type##_##k(void* slot, double x, double y);                   \
    FrameObject* construct_##Type##_##k(void* slot, double x, double y) {                  \
        return construct_tiled_background_config(slot, row##_##k, x, y);                  \
    }                                                                                      \
    FrameObject* create_##Type##_##k(double x, double y) {                                 \
        return create_tiled_background_config(row##_##k, x, y);                            \
    }
#define STAGE12(k, ...) CONSTRUCT_AND_CREATE(Stage12Tiles, stage12_row, k)
STAGE12_ROWS(STAGE12)
#undef STAGE12
#define STAGE22(k, ...) CONSTRUCT_AND_CREATE(Stage22Tiles, stage22_row, k)
STAGE22_ROWS(STAGE22)
#undef STAGE22
#define WATER(k, ...) CONSTRUCT_AND_CREATE(Water, water_row, k)
WATER_ROWS(WATER)
#undef WATER
#undef CONSTRUCT_AND_CREATE
