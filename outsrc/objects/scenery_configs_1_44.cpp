// Scenery (object type 149) configurations 1 to 44: the mirrored rows with the widest sprites,
// from -122 to -11 pixels. One row: animation, starting frame, width, height, angle, opacity,
// collisions, rest values (number 0 the rest magnitude, number 1 the rest period) and the wave
// set of its two behaviour slots (the wave, then an unpinned pin). Configurations run in
// ascending width, then height, then angle.
#include "outsrc/objects/scenery.h"
#include "outsrc/strings/text_constants.h"

namespace {

const double rest_3[] = {3, 0};
const double rest_5[] = {5, 0};

// Each wave turns the angle (movement 5) and draws period, phase and magnitude once.
const WaveSettings wave_0 = {.movement = 5, .period = 8, .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_0[] = {{SlotKind::wave, &wave_0}, {SlotKind::pin}};
const WaveSettings wave_1 = {.movement = 5, .period = 8, .period_offset = 1.5,
                             .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_1[] = {{SlotKind::wave, &wave_1}, {SlotKind::pin}};
const WaveSettings wave_2 = {.movement = 5, .period = 8, .period_offset = 2,
                             .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_2[] = {{SlotKind::wave, &wave_2}, {SlotKind::pin}};
const WaveSettings wave_3 = {.movement = 5, .period = 8, .period_offset = 2.5,
                             .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_3[] = {{SlotKind::wave, &wave_3}, {SlotKind::pin}};
const WaveSettings wave_4 = {.movement = 5, .period = 8, .period_offset = 3,
                             .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_4[] = {{SlotKind::wave, &wave_4}, {SlotKind::pin}};
const WaveSettings wave_5 = {.enabled = 0, .movement = 5, .period = 8, .period_offset_random = 8,
                             .magnitude = 0.5, .magnitude_random = 0.5f};
const BehaviourSlot sway_5[] = {{SlotKind::wave, &wave_5}, {SlotKind::pin}};
const WaveSettings wave_6 = {.movement = 5, .period = 8, .period_offset_random = 8,
                             .magnitude = 0.5, .magnitude_random = 0.5f};
const BehaviourSlot sway_6[] = {{SlotKind::wave, &wave_6}, {SlotKind::pin}};
const WaveSettings wave_7 = {.movement = 5, .period = 6, .period_offset = 2, .magnitude = 3};
const BehaviourSlot sway_7[] = {{SlotKind::wave, &wave_7}, {SlotKind::pin}};
const WaveSettings wave_8 = {.movement = 5, .period = 4, .period_offset_random = 4,
                             .magnitude = 8, .magnitude_random = 3};
const BehaviourSlot sway_8[] = {{SlotKind::wave, &wave_8}, {SlotKind::pin}};
const WaveSettings wave_9 = {.movement = 5, .period = 6, .period_offset_random = 6,
                             .magnitude = 8, .magnitude_random = 3};
const BehaviourSlot sway_9[] = {{SlotKind::wave, &wave_9}, {SlotKind::pin}};
const WaveSettings wave_10 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_10[] = {{SlotKind::wave, &wave_10}, {SlotKind::pin}};
const WaveSettings wave_11 = {.movement = 5, .period = 3, .period_offset_random = 3,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_11[] = {{SlotKind::wave, &wave_11}, {SlotKind::pin}};
const WaveSettings wave_12 = {.movement = 5, .period = 3, .period_offset_random = 3,
                              .magnitude = 1.5};
const BehaviourSlot sway_12[] = {{SlotKind::wave, &wave_12}, {SlotKind::pin}};
const WaveSettings wave_13 = {.movement = 5, .period = 3, .period_offset = 1, .magnitude = 1.5};
const BehaviourSlot sway_13[] = {{SlotKind::wave, &wave_13}, {SlotKind::pin}};
const WaveSettings wave_14 = {.movement = 5, .period = 1, .period_random = 1, .period_offset_random = 1,
                              .magnitude = 6, .magnitude_random = 6};
const BehaviourSlot sway_14[] = {{SlotKind::wave, &wave_14}, {SlotKind::pin}};
const WaveSettings wave_15 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 3};
const BehaviourSlot sway_15[] = {{SlotKind::wave, &wave_15}, {SlotKind::pin}};
const WaveSettings wave_16 = {.movement = 5, .period = 4, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 1.5f};
const BehaviourSlot sway_16[] = {{SlotKind::wave, &wave_16}, {SlotKind::pin}};
const WaveSettings wave_17 = {.movement = 5, .period = 4, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 3};
const BehaviourSlot sway_17[] = {{SlotKind::wave, &wave_17}, {SlotKind::pin}};
const WaveSettings wave_18 = {.movement = 5, .period = 4, .period_offset_random = 2,
                              .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_18[] = {{SlotKind::wave, &wave_18}, {SlotKind::pin}};
const WaveSettings wave_19 = {.movement = 5, .period = 4, .period_offset_random = 4,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_19[] = {{SlotKind::wave, &wave_19}, {SlotKind::pin}};
const WaveSettings wave_20 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 6, .magnitude_random = 3};
const BehaviourSlot sway_20[] = {{SlotKind::wave, &wave_20}, {SlotKind::pin}};
const WaveSettings wave_21 = {.movement = 5, .period = 3, .period_offset_random = 3,
                              .magnitude = 6, .magnitude_random = 3};
const BehaviourSlot sway_21[] = {{SlotKind::wave, &wave_21}, {SlotKind::pin}};
const WaveSettings wave_22 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_22[] = {{SlotKind::wave, &wave_22}, {SlotKind::pin}};

}  // namespace

#define SC(anim, start, w, h, a, alpha, collide, rest, sway)                                   \
    {.type = &Scenery_type_info, .animation = &anim, .frame = start, .width = w, .height = h,   \
     .opacity = alpha, .angle = a, .collisions = collide, .number_count = 2, .numbers = rest,    \
     .behaviour_count = 2, .behaviours = sway_##sway}
const SpriteConfig scenery_configs_1_44[scenery_configs_1_44_count] = {
    SC(text_Trees, 2, -122, 184, 0, 1, false, rest_3, 0),  // 1
    SC(text_Trees, 3, -122, 184, 0, 1, false, rest_3, 0),  // 2
    SC(text_Trees, 2, -122, 184, 0, 1, false, rest_3, 1),  // 3
    SC(text_Trees, 2, -122, 184, 0, 1, false, rest_3, 2),  // 4
    SC(text_Trees, 2, -122, 184, 0, 1, true, rest_3, 2),  // 5
    SC(text_Trees, 3, -122, 184, 0, 1, false, rest_3, 2),  // 6
    SC(text_Trees, 2, -122, 184, 0, 1, false, rest_3, 3),  // 7
    SC(text_Trees, 2, -122, 184, 0, 1, false, rest_3, 4),  // 8
    SC(text_Trees, 0, -98, 203, 0, 1, false, rest_3, 5),  // 9
    SC(text_Trees, 1, -98, 203, 0, 1, false, rest_3, 5),  // 10
    SC(text_Trees, 0, -98, 203, 0, 1, false, rest_3, 6),  // 11
    SC(text_Trees, 1, -98, 203, 0, 1, false, rest_3, 6),  // 12
    SC(text_Mine, 3, -43, 188, 0, 1, false, rest_3, 7),  // 13
    SC(text_Reef, 0, -37, 39, -90, 1, false, rest_3, 8),  // 14
    SC(text_Reef, 0, -37, 39, 0, 1, false, rest_3, 8),  // 15
    SC(text_Reef, 0, -37, 39, 0, 1, false, rest_3, 9),  // 16
    SC(text_Reef, 0, -37, 39, 90, 1, false, rest_3, 8),  // 17
    SC(text_Reef, 0, -37, 39, 180, 1, false, rest_3, 8),  // 18
    SC(text_WallDeco, 5, -27, 25, 0, 1, true, rest_3, 10),  // 19
    SC(text_Skulls, 1, -18, 35, 0, 1, true, rest_3, 11),  // 20
    SC(text_Dusty, 2, -13, 53, 0, 0.5f, false, rest_3, 12),  // 21
    SC(text_Dusty, 2, -13, 53, 0, 0.5f, false, rest_3, 13),  // 22
    SC(text_Dusty, 2, -13, 53, 0, 1, false, rest_3, 14),  // 23
    SC(text_Dusty, 2, -13, 53, 0, 1, false, rest_3, 15),  // 24
    SC(text_Dusty, 2, -13, 53, 0, 1, true, rest_3, 15),  // 25
    SC(text_Dusty, 2, -13, 53, 0, 1, true, rest_3, 16),  // 26
    SC(text_Dusty, 2, -13, 53, 0, 1, false, rest_3, 17),  // 27
    SC(text_Dusty, 2, -13, 53, 0, 1, false, rest_3, 18),  // 28
    SC(text_Default, 7, -13, 53, 0, 1, false, rest_3, 19),  // 29
    SC(text_Default, 7, -13, 53, 0, 1, true, rest_3, 19),  // 30
    SC(text_Dusty, 2, -13, 53, 0, 1, false, rest_5, 14),  // 31
    SC(text_Reef, 1, -12, 12, -90, 1, true, rest_3, 20),  // 32
    SC(text_Reef, 1, -12, 12, 0, 1, true, rest_3, 20),  // 33
    SC(text_Reef, 1, -12, 12, 0, 1, true, rest_3, 21),  // 34
    SC(text_Reef, 1, -12, 12, 90, 1, true, rest_3, 20),  // 35
    SC(text_Reef, 1, -12, 12, 180, 1, true, rest_3, 20),  // 36
    SC(text_Dusty, 3, -11, 16, 0, 1, false, rest_3, 14),  // 37
    SC(text_Default, 8, -11, 16, 0, 1, false, rest_3, 22),  // 38
    SC(text_Default, 8, -11, 16, 0, 1, true, rest_3, 22),  // 39
    SC(text_Default, 8, -11, 16, 0, 1, true, rest_3, 10),  // 40
    SC(text_Dusty, 3, -11, 16, 0, 1, false, rest_3, 10),  // 41
    SC(text_Dusty, 3, -11, 16, 0, 1, true, rest_3, 10),  // 42
    SC(text_Dusty, 3, -11, 16, 0, 1, true, rest_3, 16),  // 43
    SC(text_Default, 9, -11, 17, 0, 1, true, rest_3, 10),  // 44
};
#undef SC
