// Chain configurations 1 to 117, their lengths rising with k. Values: 0 is 1 for the chains
// that bob with the water (their wave only gives a value), 1 and 2 the bottom and top the water
// events keep, 6 the door a chain belongs to.
#include "outsrc/objects/chains.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// The value sets, numbers 0 to 6.
const double chain_values[][7] = {
    {0, 5046, 0, 0, 0, 0, 0},  // 0
    {0, 5046, 4799, 0, 0, 0, 0},  // 1
    {0, 0, 0, 0, 0, 0, 0},  // 2
    {1, 7736, 0, 0, 0, 0, 0},  // 3
    {0, 999999999, 0, 0, 0, 0, 0},  // 4
    {1, 2000, 0, 0, 0, 0, 0},  // 5
    {0, 0, 0, 0, 0, 0, 1},  // 6
};
// The wave settings; period and offsets in seconds, magnitude in degrees for the angle.
const WaveSettings chain_waves[] = {
    {.movement = WaveBehaviour::angle, .period = 2, .magnitude = 1},  // 0
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset_random = 0.2, .magnitude = 1},  // 1
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset_random = 1.3, .magnitude = 1},  // 2
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.3, .magnitude = 1},  // 3
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.4, .magnitude = 1},  // 4
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.5, .magnitude = 1},  // 5
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.6, .magnitude = 1},  // 6
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.8, .magnitude = 1},  // 7
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 1, .magnitude = 1},  // 8
    {.movement = WaveBehaviour::angle, .period = 2, .magnitude = 2},  // 9
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.5, .magnitude = 2},  // 10
    {.movement = WaveBehaviour::angle, .period = 2, .magnitude = 3},  // 11
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.3, .magnitude = 3},  // 12
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.8, .magnitude = 3},  // 13
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 1.6, .magnitude = 3},  // 14
    {.movement = WaveBehaviour::angle, .period = 3, .magnitude = 2},  // 15
    {.movement = WaveBehaviour::angle, .period = 3, .period_offset = 1, .magnitude = 2},  // 16
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 1},  // 17
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset_random = 4, .magnitude = 1.5},  // 18
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 2},  // 19
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 2},  // 20
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 3, .magnitude = 2},  // 21
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 0.6, .magnitude = 5},  // 22
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 0.8, .magnitude = 5},  // 23
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1.6, .magnitude = 6},  // 24
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 8},  // 25
    {.movement = WaveBehaviour::angle, .period = 6, .magnitude = 2},  // 26
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 2, .magnitude = 1},  // 27
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 2, .period_offset = 1, .magnitude = 1},  // 28
    {.movement = WaveBehaviour::value_only, .period = 4, .period_random = 1.0f, .period_offset_random = 4, .magnitude = 4, .magnitude_random = 2.0f},  // 29
    {.enabled = 0, .movement = WaveBehaviour::vertical, .period = 3, .period_offset = 0.5, .magnitude = 3},  // 30
};

}  // namespace

#define CHAIN(height, values, wave) {height, chain_values[values], &chain_waves[wave]}
// Length, value set, wave.
const ChainRow chain_rows_1_117[chain_row_count_1_117] = {
    CHAIN(27, 0, 2),  // 1
    CHAIN(27, 0, 3),  // 2
    CHAIN(27, 0, 8),  // 3
    CHAIN(35, 0, 3),  // 4
    CHAIN(36, 3, 29),  // 5
    CHAIN(40, 2, 30),  // 6
    CHAIN(40, 2, 11),  // 7
    CHAIN(40, 2, 10),  // 8
    CHAIN(40, 0, 0),  // 9
    CHAIN(40, 0, 11),  // 10
    CHAIN(40, 0, 3),  // 11
    CHAIN(40, 0, 6),  // 12
    CHAIN(40, 0, 7),  // 13
    CHAIN(40, 1, 20),  // 14
    CHAIN(40, 1, 21),  // 15
    CHAIN(43, 3, 29),  // 16
    CHAIN(44, 3, 29),  // 17
    CHAIN(47, 1, 20),  // 18
    CHAIN(47, 5, 29),  // 19
    CHAIN(48, 0, 0),  // 20
    CHAIN(48, 1, 20),  // 21
    CHAIN(49, 1, 19),  // 22
    CHAIN(50, 1, 20),  // 23
    CHAIN(51, 1, 19),  // 24
    CHAIN(51, 5, 29),  // 25
    CHAIN(52, 1, 20),  // 26
    CHAIN(53, 2, 11),  // 27
    CHAIN(53, 0, 27),  // 28
    CHAIN(53, 0, 0),  // 29
    CHAIN(53, 0, 11),  // 30
    CHAIN(53, 0, 1),  // 31
    CHAIN(53, 0, 4),  // 32
    CHAIN(53, 0, 5),  // 33
    CHAIN(53, 0, 8),  // 34
    CHAIN(53, 1, 19),  // 35
    CHAIN(53, 4, 11),  // 36
    CHAIN(53, 4, 13),  // 37
    CHAIN(53, 5, 29),  // 38
    CHAIN(54, 0, 0),  // 39
    CHAIN(54, 1, 19),  // 40
    CHAIN(54, 3, 29),  // 41
    CHAIN(55, 1, 19),  // 42
    CHAIN(56, 2, 24),  // 43
    CHAIN(56, 0, 24),  // 44
    CHAIN(56, 1, 20),  // 45
    CHAIN(59, 1, 19),  // 46
    CHAIN(59, 1, 20),  // 47
    CHAIN(60, 1, 19),  // 48
    CHAIN(62, 4, 15),  // 49
    CHAIN(62, 4, 16),  // 50
    CHAIN(62, 3, 29),  // 51
    CHAIN(63, 1, 20),  // 52
    CHAIN(64, 1, 19),  // 53
    CHAIN(65, 1, 20),  // 54
    CHAIN(66, 2, 9),  // 55
    CHAIN(66, 0, 0),  // 56
    CHAIN(66, 0, 3),  // 57
    CHAIN(66, 1, 21),  // 58
    CHAIN(66, 4, 18),  // 59
    CHAIN(66, 3, 29),  // 60
    CHAIN(70, 6, 26),  // 61
    CHAIN(71, 1, 20),  // 62
    CHAIN(74, 1, 20),  // 63
    CHAIN(78, 4, 11),  // 64
    CHAIN(79, 2, 11),  // 65
    CHAIN(79, 2, 12),  // 66
    CHAIN(79, 0, 0),  // 67
    CHAIN(79, 0, 11),  // 68
    CHAIN(79, 0, 8),  // 69
    CHAIN(79, 1, 19),  // 70
    CHAIN(80, 2, 25),  // 71
    CHAIN(80, 0, 25),  // 72
    CHAIN(81, 1, 20),  // 73
    CHAIN(82, 1, 19),  // 74
    CHAIN(82, 1, 20),  // 75
    CHAIN(85, 0, 23),  // 76
    CHAIN(87, 0, 8),  // 77
    CHAIN(87, 0, 24),  // 78
    CHAIN(87, 5, 29),  // 79
    CHAIN(90, 1, 19),  // 80
    CHAIN(91, 0, 0),  // 81
    CHAIN(91, 0, 4),  // 82
    CHAIN(91, 0, 8),  // 83
    CHAIN(91, 4, 18),  // 84
    CHAIN(92, 0, 28),  // 85
    CHAIN(92, 1, 20),  // 86
    CHAIN(93, 1, 20),  // 87
    CHAIN(94, 1, 20),  // 88
    CHAIN(98, 1, 19),  // 89
    CHAIN(98, 5, 29),  // 90
    CHAIN(99, 0, 0),  // 91
    CHAIN(99, 1, 19),  // 92
    CHAIN(101, 1, 20),  // 93
    CHAIN(103, 1, 19),  // 94
    CHAIN(104, 2, 14),  // 95
    CHAIN(104, 0, 0),  // 96
    CHAIN(104, 0, 8),  // 97
    CHAIN(104, 1, 19),  // 98
    CHAIN(104, 1, 20),  // 99
    CHAIN(104, 1, 21),  // 100
    CHAIN(104, 4, 11),  // 101
    CHAIN(106, 3, 29),  // 102
    CHAIN(107, 2, 22),  // 103
    CHAIN(112, 0, 8),  // 104
    CHAIN(113, 1, 20),  // 105
    CHAIN(114, 0, 28),  // 106
    CHAIN(114, 3, 29),  // 107
    CHAIN(115, 2, 17),  // 108
    CHAIN(115, 0, 17),  // 109
    CHAIN(115, 0, 25),  // 110
    CHAIN(115, 3, 29),  // 111
    CHAIN(116, 1, 19),  // 112
    CHAIN(117, 2, 11),  // 113
    CHAIN(117, 0, 0),  // 114
    CHAIN(117, 1, 19),  // 115
    CHAIN(119, 3, 29),  // 116
    CHAIN(120, 3, 29),  // 117
};
#undef CHAIN
