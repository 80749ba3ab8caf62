// GroundFill (object type 393): tints drawn source-atop (blend mode 9) over what lies beneath, so
// they colour drawn ground and nothing else. Still, visible, collisions off, no values, no
// behaviours. "White" and "white" name no animation and show "Default". One row: animation as
// passed, frame, width, height (negative mirrors or flips), angle, opacity.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Collisions are off in every configuration: the outlines never meet a test.
const float triangle[] = {0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float whole[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define TRI(id) {id, 6, 0, 1.0f, nullptr, triangle}
const AnimationFrame default_frames[] = {TRI(4318), TRI(4319), TRI(4320), TRI(4321), TRI(4322)};
const AnimationFrame black_frames[] = {TRI(4323), TRI(4324), TRI(4325), TRI(4326), TRI(4327)};
const AnimationFrame black_red_frames[] = {TRI(4328), TRI(4329), TRI(4330), TRI(4331),
                                           {4332, 8, 0, 1.0f, nullptr, whole}};
const AnimationFrame green_frames[] = {TRI(4333), TRI(4334), TRI(4335), TRI(4336), TRI(4337)};
const AnimationFrame earth_frames[] = {TRI(4338), TRI(4339), TRI(4340)};
const AnimationFrame earth2_frames[] = {TRI(4341), TRI(4342), TRI(4343)};
#undef TRI
const AnimationEntry fill_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 5, default_frames}, {"Black", 0, 0.0f, 1, 0, 5, black_frames},
    {"BlackRed", 0, 0.0f, 1, 0, 5, black_red_frames}, {"Green", 0, 0.0f, 1, 0, 5, green_frames},
    {"Earth", 0, 0.0f, 1, 0, 3, earth_frames},     {"Earth2", 0, 0.0f, 1, 0, 3, earth2_frames},
};
static_assert(std::size(fill_animations) == 6);

}  // namespace

const SpriteTypeInfo GroundFill_type_info = {type_GroundFill, 6, fill_animations};

// Effect bits 9: blend mode 9 (source atop), no shader chain.
#define FILL(anim, f, w, h, a, alpha)                                                            \
    {.type = &GroundFill_type_info, .animation = &anim, .frame = f, .width = w, .height = h,      \
     .opacity = alpha, .angle = a, .collisions = false, .effect_bits = 9}
const SpriteConfig GroundFill_configs[GroundFill_config_count] = {
    FILL(text_Black, 4, -258, 125, -90, 0.1f),  // 1
    FILL(text_Black, 4, -258, 125, -90, 0.15f),  // 2
    FILL(text_Black, 4, -258, 125, -90, 0.16f),  // 3
    FILL(text_Black, 4, -258, 125, -90, 0.2f),  // 4
    FILL(text_Black, 4, -258, 125, 0, 0.1f),  // 5
    FILL(text_Black, 4, -258, 125, 90, 0.1f),  // 6
    FILL(text_Green, 4, -258, 125, 90, 0.1f),  // 7
    FILL(text_Black, 4, -258, 125, 90, 0.15f),  // 8
    FILL(text_Black, 4, -258, 125, 90, 0.16f),  // 9
    FILL(text_Black, 4, -258, 125, 90, 0.2f),  // 10
    FILL(text_Black, 4, -258, 125, 180, 0.1f),  // 11
    FILL(text_White, 4, -258, 125, 180, 0.1f),  // 12
    FILL(text_Black, 4, -258, 125, 180, 0.15f),  // 13
    FILL(text_white, 4, -258, 125, 180, 0.15f),  // 14
    FILL(text_Black, 4, -258, 125, 180, 0.16f),  // 15
    FILL(text_Black, 3, -256, 124, -90, 0.1f),  // 16
    FILL(text_Black, 3, -256, 124, 0, 0.1f),  // 17
    FILL(text_Black, 3, -256, 124, 0, 0.15f),  // 18
    FILL(text_Black, 3, -256, 124, 90, 0.1f),  // 19
    FILL(text_Green, 3, -256, 124, 90, 0.3f),  // 20
    FILL(text_Black, 3, -256, 124, 180, 0.1f),  // 21
    FILL(text_Black, 3, -256, 124, 180, 0.16f),  // 22
    FILL(text_Black, 0, -124, 124, -90, 0.1f),  // 23
    FILL(text_Black, 0, -124, 124, -90, 0.15f),  // 24
    FILL(text_Black, 0, -124, 124, -90, 0.16f),  // 25
    FILL(text_Black, 0, -124, 124, -90, 0.2f),  // 26
    FILL(text_Green, 0, -124, 124, -90, 0.3f),  // 27
    FILL(text_Black, 0, -124, 124, 0, 0.1f),  // 28
    FILL(text_Green, 0, -124, 124, 0, 0.1f),  // 29
    FILL(text_White, 0, -124, 124, 0, 0.1f),  // 30
    FILL(text_Black, 0, -124, 124, 90, 0.1f),  // 31
    FILL(text_White, 0, -124, 124, 90, 0.1f),  // 32
    FILL(text_Black, 0, -124, 124, 90, 0.14f),  // 33
    FILL(text_Black, 0, -124, 124, 90, 0.15f),  // 34
    FILL(text_Black, 0, -124, 124, 90, 0.3f),  // 35
    FILL(text_Black, 0, -124, 124, 180, 0.1f),  // 36
    FILL(text_Black, 0, -124, 124, 180, 0.15f),  // 37
    FILL(text_Black, 0, -124, 124, 180, 0.2f),  // 38
    FILL(text_Black, 1, -83, 126, -90, 0.1f),  // 39
    FILL(text_White, 1, -83, 126, -90, 0.1f),  // 40
    FILL(text_Black, 1, -83, 126, -90, 0.15f),  // 41
    FILL(text_Black, 1, -83, 126, -90, 0.2f),  // 42
    FILL(text_Green, 1, -83, 126, -90, 0.3f),  // 43
    FILL(text_Default, 1, -83, 126, 0, 0.05f),  // 44
    FILL(text_Black, 1, -83, 126, 0, 0.1f),  // 45
    FILL(text_Black, 1, -83, 126, 0, 0.13f),  // 46
    FILL(text_Black, 1, -83, 126, 0, 0.15f),  // 47
    FILL(text_Black, 1, -83, 126, 90, 0.1f),  // 48
    FILL(text_Black, 1, -83, 126, 90, 0.13f),  // 49
    FILL(text_Black, 1, -83, 126, 90, 0.15f),  // 50
    FILL(text_Black, 1, -83, 126, 180, 0.1f),  // 51
    FILL(text_White, 1, -83, 126, 180, 0.1f),  // 52
    FILL(text_Black, 1, -83, 126, 180, 0.15f),  // 53
    FILL(text_Black, 1, -83, 126, 180, 0.16f),  // 54
    FILL(text_Default, 2, -58, 126, -90, 0.05f),  // 55
    FILL(text_White, 2, -58, 126, -90, 0.05f),  // 56
    FILL(text_Black, 2, -58, 126, -90, 0.1f),  // 57
    FILL(text_Black, 2, -58, 126, -90, 0.15f),  // 58
    FILL(text_White, 2, -58, 126, 0, 0.07f),  // 59
    FILL(text_Black, 2, -58, 126, 0, 0.1f),  // 60
    FILL(text_Black, 2, -58, 126, 0, 0.15f),  // 61
    FILL(text_Black, 2, -58, 126, 0, 0.16f),  // 62
    FILL(text_Black, 2, -58, 126, 0, 0.2f),  // 63
    FILL(text_White, 2, -58, 126, 90, 0.07f),  // 64
    FILL(text_Black, 2, -58, 126, 90, 0.1f),  // 65
    FILL(text_Black, 2, -58, 126, 90, 0.15f),  // 66
    FILL(text_White, 2, -58, 126, 90, 0.15f),  // 67
    FILL(text_Black, 2, -58, 126, 90, 0.16f),  // 68
    FILL(text_Black, 2, -58, 126, 90, 0.2f),  // 69
    FILL(text_Black, 2, -58, 126, 180, 0.1f),  // 70
    FILL(text_Default, 2, -58, 126, 180, 0.1f),  // 71
    FILL(text_Black, 2, -58, 126, 180, 0.15f),  // 72
    FILL(text_Black, 2, -58, 126, 180, 0.2f),  // 73
    FILL(text_Earth, 0, 32, 32, -90, 1),  // 74
    FILL(text_Earth2, 0, 32, 32, -90, 1),  // 75
    FILL(text_Earth2, 0, 32, 32, 0, 1),  // 76
    FILL(text_Earth, 0, 32, 32, 90, 1),  // 77
    FILL(text_Black, 2, 58, -126, -90, 0.1f),  // 78
    FILL(text_White, 2, 58, -126, -90, 0.1f),  // 79
    FILL(text_Black, 2, 58, -126, 0, 0.1f),  // 80
    FILL(text_Black, 2, 58, -126, 0, 0.15f),  // 81
    FILL(text_White, 2, 58, -126, 0, 0.15f),  // 82
    FILL(text_Black, 2, 58, -126, 90, 0.1f),  // 83
    FILL(text_Black, 2, 58, -126, 180, 0.1f),  // 84
    FILL(text_Black, 2, 58, -126, 180, 0.15f),  // 85
    FILL(text_Black, 2, 58, -126, 180, 0.16f),  // 86
    FILL(text_Black, 2, 58, -126, 180, 0.25f),  // 87
    FILL(text_Black, 2, 58, 126, -90, 0.1f),  // 88
    FILL(text_Green, 2, 58, 126, -90, 0.1f),  // 89
    FILL(text_White, 2, 58, 126, -90, 0.1f),  // 90
    FILL(text_Black, 2, 58, 126, -90, 0.13f),  // 91
    FILL(text_White, 2, 58, 126, -90, 0.13f),  // 92
    FILL(text_Black, 2, 58, 126, -90, 0.15f),  // 93
    FILL(text_White, 2, 58, 126, -90, 0.15f),  // 94
    FILL(text_Black, 2, 58, 126, -90, 0.16f),  // 95
    FILL(text_Default, 2, 58, 126, 0, 0.08f),  // 96
    FILL(text_Black, 2, 58, 126, 0, 0.1f),  // 97
    FILL(text_Default, 2, 58, 126, 0, 0.1f),  // 98
    FILL(text_Black, 2, 58, 126, 0, 0.15f),  // 99
    FILL(text_Black, 2, 58, 126, 0, 0.2f),  // 100
    FILL(text_Black, 2, 58, 126, 90, 0.1f),  // 101
    FILL(text_White, 2, 58, 126, 90, 0.1f),  // 102
    FILL(text_Black, 2, 58, 126, 90, 0.13f),  // 103
    FILL(text_Black, 2, 58, 126, 90, 0.15f),  // 104
    FILL(text_White, 2, 58, 126, 90, 0.15f),  // 105
    FILL(text_Black, 2, 58, 126, 90, 0.16f),  // 106
    FILL(text_Black, 2, 58, 126, 180, 0.08f),  // 107
    FILL(text_Default, 2, 58, 126, 180, 0.08f),  // 108
    FILL(text_Black, 2, 58, 126, 180, 0.1f),  // 109
    FILL(text_Black, 2, 58, 126, 180, 0.15f),  // 110
    FILL(text_Black, 2, 58, 126, 180, 0.2f),  // 111
    FILL(text_Green, 2, 58, 126, 180, 0.2f),  // 112
    FILL(text_Black, 1, 83, -126, -90, 0.1f),  // 113
    FILL(text_Black, 1, 83, -126, 0, 0.1f),  // 114
    FILL(text_Black, 1, 83, -126, 0, 0.15f),  // 115
    FILL(text_Black, 1, 83, -126, 90, 0.1f),  // 116
    FILL(text_White, 1, 83, -126, 90, 0.1f),  // 117
    FILL(text_Black, 1, 83, -126, 180, 0.1f),  // 118
    FILL(text_Black, 1, 83, -126, 180, 0.15f),  // 119
    FILL(text_Black, 1, 83, 126, -90, 0.1f),  // 120
    FILL(text_White, 1, 83, 126, -90, 0.1f),  // 121
    FILL(text_Black, 1, 83, 126, -90, 0.13f),  // 122
    FILL(text_Black, 1, 83, 126, -90, 0.15f),  // 123
    FILL(text_Black, 1, 83, 126, -90, 0.3f),  // 124
    FILL(text_Black, 1, 83, 126, 0, 0.1f),  // 125
    FILL(text_White, 1, 83, 126, 0, 0.1f),  // 126
    FILL(text_Black, 1, 83, 126, 0, 0.15f),  // 127
    FILL(text_White, 1, 83, 126, 0, 0.15f),  // 128
    FILL(text_Black, 1, 83, 126, 0, 0.2f),  // 129
    FILL(text_Green, 1, 83, 126, 0, 0.3f),  // 130
    FILL(text_Black, 1, 83, 126, 90, 0.1f),  // 131
    FILL(text_White, 1, 83, 126, 90, 0.1f),  // 132
    FILL(text_Black, 1, 83, 126, 90, 0.15f),  // 133
    FILL(text_White, 1, 83, 126, 90, 0.15f),  // 134
    FILL(text_Black, 1, 83, 126, 180, 0.1f),  // 135
    FILL(text_Black, 1, 83, 126, 180, 0.15f),  // 136
    FILL(text_Black, 0, 124, -124, -90, 0.1f),  // 137
    FILL(text_Black, 0, 124, -124, -90, 0.15f),  // 138
    FILL(text_Black, 0, 124, -124, 0, 0.1f),  // 139
    FILL(text_Black, 0, 124, -124, 0, 0.15f),  // 140
    FILL(text_Black, 0, 124, -124, 90, 0.1f),  // 141
    FILL(text_White, 0, 124, -124, 90, 0.1f),  // 142
    FILL(text_Black, 0, 124, -124, 180, 0.1f),  // 143
    FILL(text_White, 0, 124, -124, 180, 0.1f),  // 144
    FILL(text_Black, 0, 124, -124, 180, 0.15f),  // 145
    FILL(text_Black, 0, 124, -124, 180, 0.2f),  // 146
    FILL(text_Black, 0, 124, 124, -90, 0.1f),  // 147
    FILL(text_Black, 0, 124, 124, -90, 0.15f),  // 148
    FILL(text_Black, 0, 124, 124, -90, 0.16f),  // 149
    FILL(text_Black, 0, 124, 124, 0, 0.08f),  // 150
    FILL(text_Black, 0, 124, 124, 0, 0.1f),  // 151
    FILL(text_White, 0, 124, 124, 0, 0.1f),  // 152
    FILL(text_Black, 0, 124, 124, 0, 0.15f),  // 153
    FILL(text_Black, 0, 124, 124, 0, 0.16f),  // 154
    FILL(text_Black, 0, 124, 124, 90, 0.1f),  // 155
    FILL(text_Black, 0, 124, 124, 90, 0.15f),  // 156
    FILL(text_Black, 0, 124, 124, 90, 0.16f),  // 157
    FILL(text_Black, 0, 124, 124, 180, 0.1f),  // 158
    FILL(text_Default, 0, 124, 124, 180, 0.1f),  // 159
    FILL(text_White, 0, 124, 124, 180, 0.1f),  // 160
    FILL(text_Black, 3, 256, -124, -90, 0.1f),  // 161
    FILL(text_Black, 3, 256, -124, -90, 0.15f),  // 162
    FILL(text_Black, 3, 256, -124, 0, 0.1f),  // 163
    FILL(text_Black, 3, 256, -124, 90, 0.1f),  // 164
    FILL(text_White, 3, 256, -124, 90, 0.15f),  // 165
    FILL(text_Black, 3, 256, -124, 180, 0.15f),  // 166
    FILL(text_Black, 3, 256, 124, -90, 0.1f),  // 167
    FILL(text_Black, 3, 256, 124, 0, 0.1f),  // 168
    FILL(text_Black, 3, 256, 124, 0, 0.12f),  // 169
    FILL(text_Black, 3, 256, 124, 90, 0.1f),  // 170
    FILL(text_Black, 3, 256, 124, 90, 0.15f),  // 171
    FILL(text_Green, 3, 256, 124, 90, 0.3f),  // 172
    FILL(text_White, 3, 256, 124, 180, 0.1f),  // 173
    FILL(text_Black, 3, 256, 124, 180, 0.12f),  // 174
    FILL(text_Black, 3, 256, 124, 180, 0.15f),  // 175
    FILL(text_Black, 3, 256, 124, 180, 0.16f),  // 176
    FILL(text_Green, 3, 256, 124, 180, 0.3f),  // 177
    FILL(text_Black, 4, 258, -125, -90, 0.1f),  // 178
    FILL(text_Black, 4, 258, -125, -90, 0.15f),  // 179
    FILL(text_Black, 4, 258, -125, -90, 0.16f),  // 180
    FILL(text_Black, 4, 258, -125, -90, 0.2f),  // 181
    FILL(text_Black, 4, 258, -125, 0, 0.1f),  // 182
    FILL(text_Black, 4, 258, -125, 0, 0.15f),  // 183
    FILL(text_Black, 4, 258, -125, 90, 0.1f),  // 184
    FILL(text_Black, 4, 258, -125, 90, 0.15f),  // 185
    FILL(text_Black, 4, 258, -125, 90, 0.16f),  // 186
    FILL(text_Black, 4, 258, -125, 90, 0.2f),  // 187
    FILL(text_Black, 4, 258, -125, 90, 0.25f),  // 188
    FILL(text_Black, 4, 258, -125, 180, 0.1f),  // 189
    FILL(text_Black, 4, 258, -125, 180, 0.15f),  // 190
    FILL(text_Black, 4, 258, -125, 180, 0.16f),  // 191
    FILL(text_Black, 4, 258, 125, -90, 0.1f),  // 192
    FILL(text_Green, 4, 258, 125, -90, 0.1f),  // 193
    FILL(text_White, 4, 258, 125, -90, 0.1f),  // 194
    FILL(text_Black, 4, 258, 125, -90, 0.15f),  // 195
    FILL(text_Black, 4, 258, 125, -90, 0.16f),  // 196
    FILL(text_Black, 4, 258, 125, -90, 0.2f),  // 197
    FILL(text_Green, 4, 258, 125, -90, 0.2f),  // 198
    FILL(text_Black, 4, 258, 125, -90, 0.25f),  // 199
    FILL(text_Black, 4, 258, 125, -0.0f, 0.1f),  // 200
    FILL(text_Black, 4, 258, 125, 0, 0.1f),  // 201
    FILL(text_Black, 4, 258, 125, 0, 0.15f),  // 202
    FILL(text_Black, 4, 258, 125, 0, 0.16f),  // 203
    FILL(text_Black, 4, 258, 125, 0, 0.2f),  // 204
    FILL(text_white, 4, 258, 125, 90, 0.08f),  // 205
    FILL(text_Black, 4, 258, 125, 90, 0.1f),  // 206
    FILL(text_Black, 4, 258, 125, 90, 0.15f),  // 207
    FILL(text_Black, 4, 258, 125, 90, 0.16f),  // 208
    FILL(text_Black, 4, 258, 125, 90, 0.2f),  // 209
    FILL(text_Black, 4, 258, 125, 90, 0.25f),  // 210
    FILL(text_Black, 4, 258, 125, 90.0001f, 0.1f),  // 211
    FILL(text_Black, 4, 258, 125, 180, 0.1f),  // 212
    FILL(text_White, 4, 258, 125, 180, 0.1f),  // 213
    FILL(text_Black, 4, 258, 125, 180, 0.15f),  // 214
    FILL(text_Black, 4, 258, 125, 180, 0.2f),  // 215
};
#undef FILL
