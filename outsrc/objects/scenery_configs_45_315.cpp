// Scenery (object type 149) configurations 45 to 315: swaying decoration sprites. One row:
// animation, starting frame, width, height, angle, opacity, collisions, rest values (number 0
// the rest magnitude, number 1 the rest period) and the wave set of its two behaviour slots (the
// wave, then an unpinned pin). Configurations run in ascending width, then height, then angle.
#include "outsrc/objects/scenery.h"
#include "outsrc/strings/text_constants.h"

namespace {

const double rest_3[] = {3, 0};
const double rest_1_5[] = {1.5, 0};
const double rest_5[] = {5, 0};

// Each wave turns the angle (movement 5) and draws period, phase and magnitude once.
const WaveSettings wave_0 = {.movement = 5, .period = 2, .period_offset_random = 2,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_0[] = {{SlotKind::wave, &wave_0}, {SlotKind::pin}};
const WaveSettings wave_1 = {.movement = 5, .period = 8, .period_offset_random = 8,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_1[] = {{SlotKind::wave, &wave_1}, {SlotKind::pin}};
const WaveSettings wave_2 = {.movement = 5, .period = 0.5, .period_offset_random = 0.5,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_2[] = {{SlotKind::wave, &wave_2}, {SlotKind::pin}};
const WaveSettings wave_3 = {.movement = 5, .period = 0.8, .period_offset_random = 2,
                             .magnitude = 1, .magnitude_random = 1};
const BehaviourSlot sway_3[] = {{SlotKind::wave, &wave_3}, {SlotKind::pin}};
const WaveSettings wave_4 = {.movement = 5, .period = 1, .period_offset = 1, .period_offset_random = 2,
                             .magnitude = 4};
const BehaviourSlot sway_4[] = {{SlotKind::wave, &wave_4}, {SlotKind::pin}};
const WaveSettings wave_5 = {.movement = 5, .period = 1.5, .period_offset_random = 1.5,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_5[] = {{SlotKind::wave, &wave_5}, {SlotKind::pin}};
const WaveSettings wave_6 = {.movement = 5, .period = 0.5, .period_offset = 1, .period_offset_random = 2,
                             .magnitude = 4};
const BehaviourSlot sway_6[] = {{SlotKind::wave, &wave_6}, {SlotKind::pin}};
const WaveSettings wave_7 = {.movement = 5, .period = 0.8, .period_offset_random = 2,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_7[] = {{SlotKind::wave, &wave_7}, {SlotKind::pin}};
const WaveSettings wave_8 = {.movement = 5, .period = 1, .period_offset_random = 2,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_8[] = {{SlotKind::wave, &wave_8}, {SlotKind::pin}};
const WaveSettings wave_9 = {.movement = 5, .period = 1.5, .period_offset_random = 2,
                             .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_9[] = {{SlotKind::wave, &wave_9}, {SlotKind::pin}};
const WaveSettings wave_10 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 1, .magnitude_random = 1};
const BehaviourSlot sway_10[] = {{SlotKind::wave, &wave_10}, {SlotKind::pin}};
const WaveSettings wave_11 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_11[] = {{SlotKind::wave, &wave_11}, {SlotKind::pin}};
const WaveSettings wave_12 = {.movement = 5, .period = 4, .period_offset_random = 4,
                              .magnitude = 2, .magnitude_random = 2};
const BehaviourSlot sway_12[] = {{SlotKind::wave, &wave_12}, {SlotKind::pin}};
const WaveSettings wave_13 = {.movement = 5, .period = 6, .magnitude = 1.5};
const BehaviourSlot sway_13[] = {{SlotKind::wave, &wave_13}, {SlotKind::pin}};
const WaveSettings wave_14 = {.movement = 5, .period = 2, .period_offset_random = 1,
                              .magnitude = 1};
const BehaviourSlot sway_14[] = {{SlotKind::wave, &wave_14}, {SlotKind::pin}};
const WaveSettings wave_15 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 2};
const BehaviourSlot sway_15[] = {{SlotKind::wave, &wave_15}, {SlotKind::pin}};
const WaveSettings wave_16 = {.movement = 5, .period = 3, .period_offset_random = 3,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_16[] = {{SlotKind::wave, &wave_16}, {SlotKind::pin}};
const WaveSettings wave_17 = {.movement = 5, .period = 0.8, .period_offset_random = 2,
                              .magnitude = 2, .magnitude_random = 2};
const BehaviourSlot sway_17[] = {{SlotKind::wave, &wave_17}, {SlotKind::pin}};
const WaveSettings wave_18 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 2, .magnitude_random = 2};
const BehaviourSlot sway_18[] = {{SlotKind::wave, &wave_18}, {SlotKind::pin}};
const WaveSettings wave_19 = {.movement = 5, .period = 2, .period_offset_random = 0.1,
                              .magnitude = 0.3};
const BehaviourSlot sway_19[] = {{SlotKind::wave, &wave_19}, {SlotKind::pin}};
const WaveSettings wave_20 = {.movement = 5, .period = 2, .magnitude = 0.3};
const BehaviourSlot sway_20[] = {{SlotKind::wave, &wave_20}, {SlotKind::pin}};
const WaveSettings wave_21 = {.movement = 5, .period = 3, .period_offset_random = 1,
                              .magnitude = 1.5};
const BehaviourSlot sway_21[] = {{SlotKind::wave, &wave_21}, {SlotKind::pin}};
const WaveSettings wave_22 = {.movement = 5, .period = 4, .period_offset = 1, .period_offset_random = 2,
                              .magnitude = 2};
const BehaviourSlot sway_22[] = {{SlotKind::wave, &wave_22}, {SlotKind::pin}};
const WaveSettings wave_23 = {.movement = 5, .period = 6, .period_offset_random = 1,
                              .magnitude = 3};
const BehaviourSlot sway_23[] = {{SlotKind::wave, &wave_23}, {SlotKind::pin}};
const WaveSettings wave_24 = {.movement = 5, .period = 8, .period_offset_random = 8,
                              .magnitude = 0.5, .magnitude_random = 0.5f};
const BehaviourSlot sway_24[] = {{SlotKind::wave, &wave_24}, {SlotKind::pin}};
const WaveSettings wave_25 = {.movement = 5, .period = 5, .period_offset_random = 1,
                              .magnitude = 3};
const BehaviourSlot sway_25[] = {{SlotKind::wave, &wave_25}, {SlotKind::pin}};
const WaveSettings wave_26 = {.movement = 5, .period = 4, .period_offset = 3, .magnitude = 2};
const BehaviourSlot sway_26[] = {{SlotKind::wave, &wave_26}, {SlotKind::pin}};
const WaveSettings wave_27 = {.movement = 5, .period = 4, .magnitude = 1};
const BehaviourSlot sway_27[] = {{SlotKind::wave, &wave_27}, {SlotKind::pin}};
const WaveSettings wave_28 = {.movement = 5, .period = 4, .period_offset = 2.5, .magnitude = 1.8};
const BehaviourSlot sway_28[] = {{SlotKind::wave, &wave_28}, {SlotKind::pin}};
const WaveSettings wave_29 = {.movement = 5, .period = 6, .magnitude = 3};
const BehaviourSlot sway_29[] = {{SlotKind::wave, &wave_29}, {SlotKind::pin}};
const WaveSettings wave_30 = {.movement = 5, .period = 4, .period_offset = 1, .magnitude = 1};
const BehaviourSlot sway_30[] = {{SlotKind::wave, &wave_30}, {SlotKind::pin}};
const WaveSettings wave_31 = {.movement = 5, .period = 5, .magnitude = 3};
const BehaviourSlot sway_31[] = {{SlotKind::wave, &wave_31}, {SlotKind::pin}};
const WaveSettings wave_32 = {.movement = 5, .period = 4, .period_offset = 0.75, .magnitude = 1};
const BehaviourSlot sway_32[] = {{SlotKind::wave, &wave_32}, {SlotKind::pin}};
const WaveSettings wave_33 = {.movement = 5, .period = 4, .period_offset = 2.5, .magnitude = 2};
const BehaviourSlot sway_33[] = {{SlotKind::wave, &wave_33}, {SlotKind::pin}};
const WaveSettings wave_34 = {.movement = 5, .period = 4, .magnitude = 2};
const BehaviourSlot sway_34[] = {{SlotKind::wave, &wave_34}, {SlotKind::pin}};
const WaveSettings wave_35 = {.movement = 5, .period = 1.5, .period_offset_random = 2,
                              .magnitude = 1, .magnitude_random = 1};
const BehaviourSlot sway_35[] = {{SlotKind::wave, &wave_35}, {SlotKind::pin}};
const WaveSettings wave_36 = {.movement = 5, .period = 1, .period_random = 1, .period_offset_random = 1,
                              .magnitude = 6, .magnitude_random = 6};
const BehaviourSlot sway_36[] = {{SlotKind::wave, &wave_36}, {SlotKind::pin}};
const WaveSettings wave_37 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 3};
const BehaviourSlot sway_37[] = {{SlotKind::wave, &wave_37}, {SlotKind::pin}};
const WaveSettings wave_38 = {.movement = 5, .period = 4, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 1.5f};
const BehaviourSlot sway_38[] = {{SlotKind::wave, &wave_38}, {SlotKind::pin}};
const WaveSettings wave_39 = {.movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 6, .magnitude_random = 3};
const BehaviourSlot sway_39[] = {{SlotKind::wave, &wave_39}, {SlotKind::pin}};
const WaveSettings wave_40 = {.movement = 5, .period = 3, .period_offset_random = 3,
                              .magnitude = 6, .magnitude_random = 3};
const BehaviourSlot sway_40[] = {{SlotKind::wave, &wave_40}, {SlotKind::pin}};
const WaveSettings wave_41 = {.movement = 5, .period = 3, .magnitude = 1.5};
const BehaviourSlot sway_41[] = {{SlotKind::wave, &wave_41}, {SlotKind::pin}};
const WaveSettings wave_42 = {.movement = 5, .period = 4, .period_offset_random = 2,
                              .magnitude = 1.5, .magnitude_random = 3};
const BehaviourSlot sway_42[] = {{SlotKind::wave, &wave_42}, {SlotKind::pin}};
const WaveSettings wave_43 = {.movement = 5, .period = 4, .period_offset_random = 4,
                              .magnitude = 2, .magnitude_random = 1};
const BehaviourSlot sway_43[] = {{SlotKind::wave, &wave_43}, {SlotKind::pin}};
const WaveSettings wave_44 = {.enabled = 0, .movement = 5, .period = 2, .period_offset_random = 2,
                              .magnitude = 3, .magnitude_random = 3};
const BehaviourSlot sway_44[] = {{SlotKind::wave, &wave_44}, {SlotKind::pin}};
const WaveSettings wave_45 = {.movement = 5, .period = 1, .period_offset = 0.25, .magnitude = 1};
const BehaviourSlot sway_45[] = {{SlotKind::wave, &wave_45}, {SlotKind::pin}};
const WaveSettings wave_46 = {.movement = 5, .period = 1, .period_offset = 0.75, .magnitude = 1};
const BehaviourSlot sway_46[] = {{SlotKind::wave, &wave_46}, {SlotKind::pin}};
const WaveSettings wave_47 = {.movement = 5, .period = 4, .period_offset_random = 4,
                              .magnitude = 8, .magnitude_random = 3};
const BehaviourSlot sway_47[] = {{SlotKind::wave, &wave_47}, {SlotKind::pin}};
const WaveSettings wave_48 = {.movement = 5, .period = 6, .period_offset_random = 6,
                              .magnitude = 8, .magnitude_random = 3};
const BehaviourSlot sway_48[] = {{SlotKind::wave, &wave_48}, {SlotKind::pin}};
const WaveSettings wave_49 = {.enabled = 0, .movement = 5, .period = 8, .period_offset_random = 8,
                              .magnitude = 0.5, .magnitude_random = 0.5f};
const BehaviourSlot sway_49[] = {{SlotKind::wave, &wave_49}, {SlotKind::pin}};
const WaveSettings wave_50 = {.movement = 5, .period = 8, .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_50[] = {{SlotKind::wave, &wave_50}, {SlotKind::pin}};
const WaveSettings wave_51 = {.movement = 5, .period = 8, .period_offset_random = 8,
                              .magnitude = 1, .magnitude_random = 1};
const BehaviourSlot sway_51[] = {{SlotKind::wave, &wave_51}, {SlotKind::pin}};
const WaveSettings wave_52 = {.movement = 5, .period = 8, .period_offset = 1,
                              .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_52[] = {{SlotKind::wave, &wave_52}, {SlotKind::pin}};
const WaveSettings wave_53 = {.movement = 5, .period = 8, .period_offset = 2,
                              .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_53[] = {{SlotKind::wave, &wave_53}, {SlotKind::pin}};
const WaveSettings wave_54 = {.movement = 5, .period = 8, .period_offset = 3.5,
                              .magnitude = 2, .magnitude_random = 0.5f};
const BehaviourSlot sway_54[] = {{SlotKind::wave, &wave_54}, {SlotKind::pin}};

}  // namespace

#define SC(anim, start, w, h, a, alpha, collide, rest, sway)                                   \
    {.type = &Scenery_type_info, .animation = &anim, .frame = start, .width = w, .height = h,   \
     .opacity = alpha, .angle = a, .collisions = collide, .number_count = 2, .numbers = rest,    \
     .behaviour_count = 2, .behaviours = sway_##sway}
const SpriteConfig scenery_configs_45_315[scenery_configs_45_315_count] = {
    SC(text_Default, 15, -11, 17, 0, 1, true, rest_3, 0),  // 45
    SC(text_Default, 10, -10, 53, 0, 0.6f, false, rest_3, 1),  // 46
    SC(text_Default, 16, -10, 53, 0, 0.7f, false, rest_3, 1),  // 47
    SC(text_Default, 10, -10, 53, 0, 0.8f, false, rest_3, 1),  // 48
    SC(text_Default, 10, -10, 53, 0, 1, false, rest_3, 1),  // 49
    SC(text_Default, 16, -10, 53, 0, 1, false, rest_3, 1),  // 50
    SC(text_Default, 2, -9, 13, -90, 1, true, rest_3, 2),  // 51
    SC(text_Default, 2, -9, 13, -90, 1, true, rest_3, 3),  // 52
    SC(text_Default, 2, -9, 13, -90, 1, true, rest_3, 4),  // 53
    SC(text_Default, 2, -9, 13, -90, 1, true, rest_3, 5),  // 54
    SC(text_Default, 2, -9, 13, -90, 1, true, rest_3, 0),  // 55
    SC(text_Dusty, 0, -9, 13, -90, 1, true, rest_3, 0),  // 56
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 2),  // 57
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 6),  // 58
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 3),  // 59
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 7),  // 60
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 8),  // 61
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 4),  // 62
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 5),  // 63
    SC(text_Default, 4, -9, 13, 0, 1, true, rest_3, 5),  // 64
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 9),  // 65
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 10),  // 66
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 11),  // 67
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 0),  // 68
    SC(text_Default, 4, -9, 13, 0, 1, true, rest_3, 0),  // 69
    SC(text_Dusty, 0, -9, 13, 0, 1, false, rest_3, 0),  // 70
    SC(text_Dusty, 0, -9, 13, 0, 1, true, rest_3, 0),  // 71
    SC(text_Default, 2, -9, 13, 0, 1, true, rest_3, 12),  // 72
    SC(text_Default, 2, -9, 13, 180, 1, true, rest_3, 0),  // 73
    SC(text_Default, 6, -9, 14, -90, 1, true, rest_3, 0),  // 74
    SC(text_DefDark, 6, -9, 14, 0, 1, false, rest_3, 0),  // 75
    SC(text_Default, 6, -9, 14, 0, 1, true, rest_3, 0),  // 76
    SC(text_Default, 17, -9, 26, 0, 1, false, rest_1_5, 13),  // 77
    SC(text_DefDark, 0, -9, 26, 0, 1, false, rest_3, 14),  // 78
    SC(text_Default, 0, -9, 26, 0, 1, true, rest_3, 15),  // 79
    SC(text_Default, 0, -9, 26, 0, 1, false, rest_3, 16),  // 80
    SC(text_Default, 0, -9, 26, 0, 1, true, rest_3, 16),  // 81
    SC(text_Default, 17, -9, 26, 0, 1, true, rest_3, 16),  // 82
    SC(text_Default, 0, -9, 26, 0, 1, true, rest_3, 12),  // 83
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 0),  // 84
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 2),  // 85
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 6),  // 86
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 3),  // 87
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 17),  // 88
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 7),  // 89
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 4),  // 90
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 5),  // 91
    SC(text_Default, 3, -8, 7, -90, 1, true, rest_3, 10),  // 92
    SC(text_Default, 3, -8, 7, -90, 1, false, rest_3, 0),  // 93
    SC(text_Dusty, 1, -8, 7, -90, 1, false, rest_3, 0),  // 94
    SC(text_Dusty, 1, -8, 7, -90, 1, true, rest_3, 0),  // 95
    SC(text_Dusty, 1, -8, 7, 0, 0.5f, false, rest_3, 0),  // 96
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 2),  // 97
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 6),  // 98
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 3),  // 99
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 17),  // 100
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 7),  // 101
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 8),  // 102
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 4),  // 103
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 5),  // 104
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 10),  // 105
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 18),  // 106
    SC(text_Default, 3, -8, 7, 0, 1, true, rest_3, 0),  // 107
    SC(text_Dusty, 1, -8, 7, 0, 1, false, rest_3, 0),  // 108
    SC(text_Dusty, 1, -8, 7, 0, 1, true, rest_3, 0),  // 109
    SC(text_Default, 3, -8, 7, 90, 1, true, rest_3, 7),  // 110
    SC(text_Default, 3, -8, 7, 90, 1, true, rest_3, 4),  // 111
    SC(text_Default, 3, -8, 7, 90, 1, true, rest_3, 10),  // 112
    SC(text_Dusty, 1, -8, 7, 90, 1, true, rest_3, 0),  // 113
    SC(text_Default, 3, -8, 7, 180, 1, true, rest_3, 2),  // 114
    SC(text_Default, 3, -8, 7, 180, 1, true, rest_3, 4),  // 115
    SC(text_Default, 3, -8, 7, 180, 1, true, rest_3, 5),  // 116
    SC(text_Default, 3, -8, 7, 180, 1, true, rest_3, 10),  // 117
    SC(text_Default, 3, -8, 7, 180, 1, true, rest_3, 0),  // 118
    SC(text_Mine, 2, -8, 177, -1, 1, false, rest_3, 19),  // 119
    SC(text_Mine, 2, -8, 177, 0, 1, false, rest_3, 20),  // 120
    SC(text_small, 0, -7, 9, 0, 0.6f, false, rest_3, 0),  // 121
    SC(text_Default, 12, -7, 12, -90, 1, true, rest_3, 0),  // 122
    SC(text_Default, 12, -7, 12, 0, 1, true, rest_3, 0),  // 123
    SC(text_Default, 12, -7, 12, 90, 1, true, rest_3, 0),  // 124
    SC(text_Default, 14, -7, 15, 0, 1, false, rest_3, 0),  // 125
    SC(text_Default, 14, -7, 15, 0, 1, true, rest_3, 0),  // 126
    SC(text_DefDark, 5, -7, 16, 0, 1, false, rest_3, 0),  // 127
    SC(text_Default, 5, -7, 16, 0, 1, true, rest_3, 0),  // 128
    SC(text_Default, 5, -7, 16, 90, 1, true, rest_3, 0),  // 129
    SC(text_Default, 18, -7, 26, 0, 1, false, rest_1_5, 13),  // 130
    SC(text_DefDark, 1, -7, 26, 0, 1, false, rest_3, 14),  // 131
    SC(text_Default, 1, -7, 26, 0, 1, true, rest_3, 16),  // 132
    SC(text_Default, 18, -7, 26, 0, 1, true, rest_3, 16),  // 133
    SC(text_Default, 1, -7, 26, 0, 1, true, rest_3, 12),  // 134
    SC(text_Mine, 0, -7, 66, 0, 1, false, rest_3, 14),  // 135
    SC(text_SwingRope, 2, -7, 66, 0, 1, false, rest_3, 14),  // 136
    SC(text_Mine, 7, -7, 66, 0, 1, false, rest_3, 21),  // 137
    SC(text_Mine, 0, -7, 66, 0, 1, false, rest_3, 22),  // 138
    SC(text_Mine, 0, -7, 66, 0, 1, true, rest_3, 22),  // 139
    SC(text_Mine, 0, -7, 66, 0, 1, false, rest_3, 23),  // 140
    SC(text_Mine, 0, -7, 66, 0, 1, false, rest_3, 24),  // 141
    SC(text_Mine, 0, -7, 66, 5, 1, false, rest_3, 25),  // 142
    SC(text_Mine, 0, -7, 66, 5, 1, false, rest_3, 23),  // 143
    SC(text_Phoneline, 0, -7, 95, 0, 1, false, rest_3, 26),  // 144
    SC(text_small, 1, -6, 7, -90, 0.6f, false, rest_3, 0),  // 145
    SC(text_small, 1, -6, 7, 0, 0.6f, false, rest_3, 0),  // 146
    SC(text_Phoneline, 1, -6, 59, 0, 1, false, rest_3, 27),  // 147
    SC(text_Phoneline, 1, -6, 59, 0, 1, false, rest_3, 28),  // 148
    SC(text_Phoneline, 2, -6, 63, 0, 1, false, rest_3, 26),  // 149
    SC(text_Mine, 4, -6, 97, 2, 1, false, rest_3, 29),  // 150
    SC(text_Mine, 4, -6, 97, 4, 1, false, rest_5, 23),  // 151
    SC(text_Default, 13, -5, 16, 0, 0.4f, true, rest_3, 0),  // 152
    SC(text_Default, 11, -5, 16, 0, 1, true, rest_3, 0),  // 153
    SC(text_Default, 13, -5, 16, 0, 1, false, rest_3, 0),  // 154
    SC(text_Default, 13, -5, 16, 0, 1, true, rest_3, 0),  // 155
    SC(text_Default, 13, 5, 16, 0, 0.8f, true, rest_3, 0),  // 156
    SC(text_Default, 11, 5, 16, 0, 1, true, rest_3, 0),  // 157
    SC(text_Default, 13, 5, 16, 0, 1, false, rest_3, 0),  // 158
    SC(text_Default, 13, 5, 16, 0, 1, true, rest_3, 0),  // 159
    SC(text_small, 1, 6, 7, 0, 0.6f, false, rest_3, 0),  // 160
    SC(text_small, 1, 6, 7, 90, 0.6f, false, rest_3, 0),  // 161
    SC(text_Phoneline, 1, 6, 59, 0, 1, false, rest_3, 30),  // 162
    SC(text_Mine, 10, 6, 97, 0, 1, false, rest_1_5, 13),  // 163
    SC(text_Mine, 8, 6, 97, 0, 1, false, rest_3, 21),  // 164
    SC(text_Mine, 4, 6, 97, 0, 1, false, rest_3, 29),  // 165
    SC(text_Mine, 4, 6, 97, 2, 1, false, rest_3, 29),  // 166
    SC(text_Mine, 4, 6, 97, 4, 1, false, rest_3, 31),  // 167
    SC(text_Mine, 4, 6, 97, 4, 1, false, rest_3, 29),  // 168
    SC(text_small, 0, 7, 9, 0, 0.6f, false, rest_3, 0),  // 169
    SC(text_Default, 12, 7, 12, -90, 1, true, rest_3, 0),  // 170
    SC(text_Default, 12, 7, 12, 0, 1, true, rest_3, 0),  // 171
    SC(text_Default, 12, 7, 12, 90, 1, true, rest_3, 0),  // 172
    SC(text_Default, 14, 7, 15, 0, 1, false, rest_3, 0),  // 173
    SC(text_Default, 14, 7, 15, 0, 1, true, rest_3, 0),  // 174
    SC(text_Default, 5, 7, 16, -90, 1, true, rest_3, 0),  // 175
    SC(text_DefDark, 5, 7, 16, 0, 1, false, rest_3, 0),  // 176
    SC(text_Default, 5, 7, 16, 0, 1, true, rest_3, 0),  // 177
    SC(text_Default, 18, 7, 26, 0, 1, false, rest_1_5, 13),  // 178
    SC(text_DefDark, 1, 7, 26, 0, 1, false, rest_3, 14),  // 179
    SC(text_Default, 1, 7, 26, 0, 1, true, rest_3, 15),  // 180
    SC(text_Default, 1, 7, 26, 0, 1, false, rest_3, 16),  // 181
    SC(text_Default, 1, 7, 26, 0, 1, true, rest_3, 16),  // 182
    SC(text_Default, 18, 7, 26, 0, 1, true, rest_3, 16),  // 183
    SC(text_Default, 1, 7, 26, 0, 1, true, rest_3, 12),  // 184
    SC(text_SwingRope, 0, 7, 66, 0, 0.5f, true, rest_3, 12),  // 185
    SC(text_Mine, 0, 7, 66, 0, 1, false, rest_1_5, 13),  // 186
    SC(text_Mine, 0, 7, 66, 0, 1, false, rest_3, 32),  // 187
    SC(text_Mine, 0, 7, 66, 0, 1, false, rest_3, 33),  // 188
    SC(text_Mine, 0, 7, 66, 2, 1, false, rest_3, 29),  // 189
    SC(text_Phoneline, 0, 7, 95, 0, 1, false, rest_3, 34),  // 190
    SC(text_Phoneline, 0, 7, 95, 0, 1, false, rest_3, 26),  // 191
    SC(text_Default, 3, 8, 7, -90, 1, true, rest_3, 4),  // 192
    SC(text_Default, 3, 8, 7, -90, 1, true, rest_3, 0),  // 193
    SC(text_Dusty, 1, 8, 7, 0, 0.5f, false, rest_3, 0),  // 194
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 2),  // 195
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 6),  // 196
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 3),  // 197
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 17),  // 198
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 7),  // 199
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 4),  // 200
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 5),  // 201
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 10),  // 202
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 11),  // 203
    SC(text_Default, 3, 8, 7, 0, 1, false, rest_3, 0),  // 204
    SC(text_Default, 3, 8, 7, 0, 1, true, rest_3, 0),  // 205
    SC(text_Dusty, 1, 8, 7, 0, 1, true, rest_3, 0),  // 206
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 0),  // 207
    SC(text_Dusty, 1, 8, 7, 90, 0.5f, false, rest_3, 0),  // 208
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 2),  // 209
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 6),  // 210
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 3),  // 211
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 7),  // 212
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 8),  // 213
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 4),  // 214
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 5),  // 215
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 10),  // 216
    SC(text_Default, 3, 8, 7, 90, 1, true, rest_3, 18),  // 217
    SC(text_Dusty, 1, 8, 7, 90, 1, false, rest_3, 0),  // 218
    SC(text_Dusty, 1, 8, 7, 90, 1, true, rest_3, 0),  // 219
    SC(text_Default, 3, 8, 7, 125, 1, true, rest_3, 8),  // 220
    SC(text_Default, 3, 8, 7, 180, 1, true, rest_3, 2),  // 221
    SC(text_Default, 3, 8, 7, 180, 1, true, rest_3, 5),  // 222
    SC(text_Default, 3, 8, 7, 180, 1, true, rest_3, 10),  // 223
    SC(text_Default, 3, 8, 7, 180, 1, true, rest_3, 0),  // 224
    SC(text_Mine, 2, 8, 177, -1, 1, false, rest_3, 20),  // 225
    SC(text_Mine, 9, 8, 177, 0, 1, false, rest_1_5, 13),  // 226
    SC(text_Mine, 2, 8, 177, 0, 1, false, rest_3, 20),  // 227
    SC(text_Mine, 2, 8, 177, 0, 1, false, rest_3, 29),  // 228
    SC(text_Mine, 2, 8, 177, 3, 1, false, rest_3, 29),  // 229
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 2),  // 230
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 3),  // 231
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 17),  // 232
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 4),  // 233
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 5),  // 234
    SC(text_Default, 4, 9, 13, 0, 1, true, rest_3, 5),  // 235
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 35),  // 236
    SC(text_Default, 2, 9, 13, 0, 1, true, rest_3, 0),  // 237
    SC(text_Default, 4, 9, 13, 0, 1, true, rest_3, 0),  // 238
    SC(text_Dusty, 0, 9, 13, 0, 1, true, rest_3, 0),  // 239
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 2),  // 240
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 7),  // 241
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 4),  // 242
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 5),  // 243
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 35),  // 244
    SC(text_Default, 2, 9, 13, 90, 1, false, rest_3, 0),  // 245
    SC(text_Default, 2, 9, 13, 90, 1, true, rest_3, 0),  // 246
    SC(text_Dusty, 0, 9, 13, 90, 1, true, rest_3, 0),  // 247
    SC(text_Default, 6, 9, 14, 0, 1, true, rest_3, 0),  // 248
    SC(text_Default, 6, 9, 14, 90, 1, true, rest_3, 0),  // 249
    SC(text_Default, 17, 9, 26, 0, 1, false, rest_1_5, 13),  // 250
    SC(text_DefDark, 0, 9, 26, 0, 1, false, rest_3, 14),  // 251
    SC(text_Default, 0, 9, 26, 0, 1, true, rest_3, 15),  // 252
    SC(text_Default, 0, 9, 26, 0, 1, false, rest_3, 16),  // 253
    SC(text_Default, 0, 9, 26, 0, 1, true, rest_3, 16),  // 254
    SC(text_Default, 17, 9, 26, 0, 1, true, rest_3, 16),  // 255
    SC(text_Default, 0, 9, 26, 0, 1, true, rest_3, 12),  // 256
    SC(text_Default, 10, 10, 53, 0, 0.5f, false, rest_3, 1),  // 257
    SC(text_Default, 10, 10, 53, 0, 0.6f, false, rest_3, 1),  // 258
    SC(text_Default, 16, 10, 53, 0, 0.7f, false, rest_3, 1),  // 259
    SC(text_Default, 10, 10, 53, 0, 1, false, rest_3, 1),  // 260
    SC(text_Default, 16, 10, 53, 0, 1, false, rest_3, 1),  // 261
    SC(text_Dusty, 3, 11, 16, 0, 1, false, rest_3, 36),  // 262
    SC(text_Dusty, 3, 11, 16, 0, 1, true, rest_3, 37),  // 263
    SC(text_Default, 8, 11, 16, 0, 1, false, rest_3, 11),  // 264
    SC(text_Default, 8, 11, 16, 0, 1, true, rest_3, 11),  // 265
    SC(text_Default, 8, 11, 16, 0, 1, true, rest_3, 0),  // 266
    SC(text_Dusty, 3, 11, 16, 0, 1, false, rest_3, 0),  // 267
    SC(text_Dusty, 3, 11, 16, 0, 1, true, rest_3, 0),  // 268
    SC(text_Dusty, 3, 11, 16, 0, 1, true, rest_3, 38),  // 269
    SC(text_Default, 9, 11, 17, 0, 1, true, rest_3, 0),  // 270
    SC(text_Default, 15, 11, 17, 0, 1, true, rest_3, 0),  // 271
    SC(text_Reef, 1, 12, 12, -90, 1, true, rest_3, 39),  // 272
    SC(text_Reef, 1, 12, 12, 0, 0.5f, true, rest_3, 39),  // 273
    SC(text_Reef, 1, 12, 12, 0, 0.7f, true, rest_3, 39),  // 274
    SC(text_Reef, 1, 12, 12, 0, 1, true, rest_3, 39),  // 275
    SC(text_Reef, 1, 12, 12, 0, 1, true, rest_3, 40),  // 276
    SC(text_Reef, 1, 12, 12, 90, 0.7f, true, rest_3, 39),  // 277
    SC(text_Reef, 1, 12, 12, 90, 1, true, rest_3, 39),  // 278
    SC(text_Reef, 1, 12, 12, 90, 1, true, rest_3, 40),  // 279
    SC(text_Reef, 1, 12, 12, 180, 1, true, rest_3, 39),  // 280
    SC(text_Dusty, 2, 13, 53, 0, 0.5f, false, rest_3, 41),  // 281
    SC(text_Dusty, 2, 13, 53, 0, 1, false, rest_3, 36),  // 282
    SC(text_Dusty, 2, 13, 53, 0, 1, false, rest_3, 37),  // 283
    SC(text_Dusty, 2, 13, 53, 0, 1, true, rest_3, 37),  // 284
    SC(text_Dusty, 2, 13, 53, 0, 1, true, rest_3, 38),  // 285
    SC(text_Dusty, 2, 13, 53, 0, 1, false, rest_3, 42),  // 286
    SC(text_Default, 7, 13, 53, 0, 1, false, rest_3, 43),  // 287
    SC(text_Default, 7, 13, 53, 0, 1, true, rest_3, 43),  // 288
    SC(text_Dusty, 2, 13, 53, 0, 1, false, rest_5, 36),  // 289
    SC(text_WallDeco, 3, 16, 24, 0, 1, true, rest_3, 0),  // 290
    SC(text_Streamer, 0, 17.711718f, 41.554413f, 0, 1, true, rest_3, 44),  // 291
    SC(text_Boat, 0, 18, 24, 0, 0.5f, true, rest_3, 12),  // 292
    SC(text_Streamer, 0, 18.01869f, 41.554413f, 0, 1, true, rest_3, 44),  // 293
    SC(text_WallDeco, 1, 19, 20, 0, 1, true, rest_3, 0),  // 294
    SC(text_Mine, 5, 21, 21, 0, 1, true, rest_3, 45),  // 295
    SC(text_Mine, 6, 21, 21, 0, 1, true, rest_3, 46),  // 296
    SC(text_GHook, 0, 22, 80, 0, 1, true, rest_3, 12),  // 297
    SC(text_Streamer, 1, 25, 61, 0, 1, true, rest_3, 44),  // 298
    SC(text_Streamer, 2, 27, 61, 0, 1, true, rest_3, 44),  // 299
    SC(text_Streamer, 4, 30, 58, 0, 1, true, rest_3, 44),  // 300
    SC(text_Reef, 0, 37, -39, 90, 1, false, rest_3, 47),  // 301
    SC(text_Reef, 0, 37, 39, 0, 1, false, rest_3, 47),  // 302
    SC(text_Reef, 0, 37, 39, 0, 1, false, rest_3, 48),  // 303
    SC(text_Reef, 0, 37, 39, 90, 1, false, rest_3, 47),  // 304
    SC(text_Reef, 0, 37, 39, 90, 1, false, rest_3, 48),  // 305
    SC(text_Mine, 1, 43, 188, 0, 1, false, rest_3, 29),  // 306
    SC(text_Trees, 0, 98, 203, 0, 1, false, rest_3, 49),  // 307
    SC(text_Trees, 0, 98, 203, 0, 1, false, rest_3, 24),  // 308
    SC(text_Trees, 1, 98, 203, 0, 1, false, rest_3, 24),  // 309
    SC(text_Trees, 2, 122, 184, 0, 1, false, rest_3, 50),  // 310
    SC(text_Trees, 3, 122, 184, 0, 1, false, rest_3, 50),  // 311
    SC(text_Trees, 2, 122, 184, 0, 1, false, rest_3, 51),  // 312
    SC(text_Trees, 2, 122, 184, 0, 1, false, rest_3, 52),  // 313
    SC(text_Trees, 2, 122, 184, 0, 1, false, rest_3, 53),  // 314
    SC(text_Trees, 2, 122, 184, 0, 1, false, rest_3, 54),  // 315
};
#undef SC
