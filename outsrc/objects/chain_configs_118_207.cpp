// Chain configurations 118 to 207, the long chains (lengths rising with k). Values as for 1 to
// 117; role 3 (number 0) marks the chains that a door's opening carries towards (number 3, number
// 4) at number 5 pixels a second, number 6 naming the door.
#include "outsrc/objects/chains.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// The value sets, numbers 0 to 6.
const double chain_values[][7] = {
    {0, 0, 0, 0, 0, 0, 0},  // 0
    {0, 5046, 0, 0, 0, 0, 0},  // 1
    {0, 5046, 4799, 0, 0, 0, 0},  // 2
    {1, 7736, 0, 0, 0, 0, 0},  // 3
    {0, 999999999, 0, 0, 0, 0, 0},  // 4
    {1, 2000, 0, 0, 0, 0, 0},  // 5
    {0, 0, 0, 0, 0, 0, 2},  // 6
    {0, 0, 0, 0, 0, 0, 3},  // 7
    {0, 0, 0, 0, 0, 0, 4},  // 8
    {0, 0, 0, 0, 0, 0, 5},  // 9
    {0, 0, 0, 0, 0, 0, 6},  // 10
    {3, 1000, 0, 0, 2253, 180, 113},  // 11
    {3, 1000, 0, 0, 400, 180, 113},  // 12
    {3, 5046, 0, 0, 135, 180, 1},  // 13
    {3, 1000, 0, 0, 2707, 180, 113},  // 14
    {3, 1000, 0, 0, 2707, 180, 114},  // 15
    {3, 1408, 0, 0, 1408, 180, 113},  // 16
    {3, 1000, 0, 0, 2102, 180, 114},  // 17
    {3, 2240, 0, 0, 2102, 180, 117},  // 18
    {3, 999999999, -176, 0, -176, 180, 116},  // 19
    {3, 999999999, 0, 0, 2153, 180, 116},  // 20
};
// The wave settings; period and offsets in seconds, magnitude in degrees for the angle, in pixels
// for the vertical and horizontal movements.
const WaveSettings chain_waves[] = {
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.2, .magnitude = 1},  // 0
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 1, .magnitude = 1},  // 1
    {.movement = WaveBehaviour::angle, .period = 2, .magnitude = 2},  // 2
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.3, .magnitude = 3},  // 3
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 0.8, .magnitude = 3},  // 4
    {.movement = WaveBehaviour::angle, .period = 2, .period_offset = 1.6, .magnitude = 3},  // 5
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset_random = 4, .magnitude = 0.5},  // 6
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 1},  // 7
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 1},  // 8
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 2, .magnitude = 1},  // 9
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 3, .magnitude = 1},  // 10
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 1.5},  // 11
    {.movement = WaveBehaviour::angle, .period = 4, .magnitude = 2},  // 12
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1, .magnitude = 2},  // 13
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 1.6, .magnitude = 2},  // 14
    {.movement = WaveBehaviour::angle, .period = 4, .period_offset = 3, .magnitude = 2},  // 15
    {.movement = WaveBehaviour::angle, .period = 6, .period_offset = 1, .magnitude = 1},  // 16
    {.movement = WaveBehaviour::angle, .period = 6, .period_offset = 3.7, .magnitude = 1},  // 17
    {.movement = WaveBehaviour::angle, .period = 6, .magnitude = 1.15},  // 18
    {.movement = WaveBehaviour::angle, .period = 6, .magnitude = 2},  // 19
    {.movement = WaveBehaviour::angle, .period = 6, .period_offset = 1, .magnitude = 2},  // 20
    {.movement = WaveBehaviour::angle, .period = 6, .period_offset = 4, .magnitude = 2},  // 21
    {.movement = WaveBehaviour::angle, .period = 6, .period_offset = 4.5, .magnitude = 2},  // 22
    {.movement = WaveBehaviour::vertical, .period = 3, .period_offset = 0.5, .magnitude = 3},  // 23
    {.movement = WaveBehaviour::horizontal, .period = 2, .magnitude = 0.5},  // 24
    {.movement = WaveBehaviour::horizontal, .period = 2, .period_offset = 1.3, .magnitude = 0.5},  // 25
    {.movement = WaveBehaviour::horizontal, .period = 2, .magnitude = 1},  // 26
    {.movement = WaveBehaviour::value_only, .period = 4, .period_random = 1.0f, .period_offset_random = 4, .magnitude = 4, .magnitude_random = 2.0f},  // 27
    {.enabled = 0, .movement = WaveBehaviour::angle, .period = 2, .magnitude = 1},  // 28
    {.enabled = 0, .movement = WaveBehaviour::vertical, .period = 3, .period_offset = 0.5, .magnitude = 3},  // 29
};

}  // namespace

#define CHAIN(height, values, wave) {height, chain_values[values], &chain_waves[wave]}
// Row k - 118 is configuration k.
const ChainRow chain_rows_118_207[chain_row_count_118_207] = {
    CHAIN(123, 5, 27),  // 118
    CHAIN(125, 2, 15),  // 119
    CHAIN(126, 0, 3),  // 120
    CHAIN(127, 0, 14),  // 121
    CHAIN(127, 1, 14),  // 122
    CHAIN(128, 2, 13),  // 123
    CHAIN(128, 11, 19),  // 124
    CHAIN(130, 1, 28),  // 125
    CHAIN(130, 1, 1),  // 126
    CHAIN(130, 4, 4),  // 127
    CHAIN(130, 4, 6),  // 128
    CHAIN(133, 2, 12),  // 129
    CHAIN(142, 2, 12),  // 130
    CHAIN(143, 1, 28),  // 131
    CHAIN(143, 1, 0),  // 132
    CHAIN(149, 3, 27),  // 133
    CHAIN(155, 1, 8),  // 134
    CHAIN(157, 1, 7),  // 135
    CHAIN(157, 2, 12),  // 136
    CHAIN(158, 1, 9),  // 137
    CHAIN(159, 3, 27),  // 138
    CHAIN(161.23096f, 2, 12),  // 139
    CHAIN(163, 0, 23),  // 140
    CHAIN(163, 0, 5),  // 141
    CHAIN(165, 3, 27),  // 142
    CHAIN(166, 1, 8),  // 143
    CHAIN(166, 1, 9),  // 144
    CHAIN(168, 1, 7),  // 145
    CHAIN(169, 5, 27),  // 146
    CHAIN(170, 1, 10),  // 147
    CHAIN(172, 1, 25),  // 148
    CHAIN(175, 1, 9),  // 149
    CHAIN(176, 1, 14),  // 150
    CHAIN(176, 4, 6),  // 151
    CHAIN(177, 2, 15),  // 152
    CHAIN(181, 0, 2),  // 153
    CHAIN(181, 1, 10),  // 154
    CHAIN(188, 2, 13),  // 155
    CHAIN(192, 0, 28),  // 156
    CHAIN(194, 7, 22),  // 157
    CHAIN(194, 12, 24),  // 158
    CHAIN(194, 13, 24),  // 159
    CHAIN(195, 0, 23),  // 160
    CHAIN(199, 0, 28),  // 161
    CHAIN(199, 1, 28),  // 162
    CHAIN(203, 2, 13),  // 163
    CHAIN(204, 6, 21),  // 164
    CHAIN(204, 5, 27),  // 165
    CHAIN(205, 0, 28),  // 166
    CHAIN(205, 1, 28),  // 167
    CHAIN(208, 2, 12),  // 168
    CHAIN(218, 0, 28),  // 169
    CHAIN(218, 1, 28),  // 170
    CHAIN(229, 0, 28),  // 171
    CHAIN(230, 0, 28),  // 172
    CHAIN(231, 0, 28),  // 173
    CHAIN(231, 2, 11),  // 174
    CHAIN(250, 2, 15),  // 175
    CHAIN(253, 3, 27),  // 176
    CHAIN(254, 8, 20),  // 177
    CHAIN(256, 0, 28),  // 178
    CHAIN(260, 14, 24),  // 179
    CHAIN(260, 15, 24),  // 180
    CHAIN(268, 0, 28),  // 181
    CHAIN(268, 1, 28),  // 182
    CHAIN(270, 3, 27),  // 183
    CHAIN(284, 2, 10),  // 184
    CHAIN(285, 10, 17),  // 185
    CHAIN(290, 2, 12),  // 186
    CHAIN(290, 16, 24),  // 187
    CHAIN(298, 0, 23),  // 188
    CHAIN(303.09644f, 0, 18),  // 189
    CHAIN(309, 2, 12),  // 190
    CHAIN(311, 2, 7),  // 191
    CHAIN(313, 4, 24),  // 192
    CHAIN(322, 17, 26),  // 193
    CHAIN(322, 18, 26),  // 194
    CHAIN(325, 9, 16),  // 195
    CHAIN(334, 0, 18),  // 196
    CHAIN(334, 1, 18),  // 197
    CHAIN(340, 19, 24),  // 198
    CHAIN(340, 20, 24),  // 199
    CHAIN(344, 0, 28),  // 200
    CHAIN(368, 0, 28),  // 201
    CHAIN(372, 0, 28),  // 202
    CHAIN(372, 1, 28),  // 203
    CHAIN(379, 0, 28),  // 204
    CHAIN(379, 1, 28),  // 205
    CHAIN(386, 0, 28),  // 206
    CHAIN(1448, 0, 29),  // 207
};
#undef CHAIN
