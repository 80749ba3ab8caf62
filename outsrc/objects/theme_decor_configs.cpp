// ThemeDecor (object type 394): the still scenery pictures of the level themes (cave, volcano,
// glacier and swamp pieces, stumps, trees, mole houses, tables, lattices, a reef). Every one is
// visible, stopped on its first frame for life and carries an unpinned pin in slot 0 that the
// start of a layout may pin to an airship hull. One row: animation as passed ("Default" matches
// no entry and so shows "Cave"), frame, width, height (negative mirrors or flips), angle,
// opacity, collisions.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Three-point outlines (a triangle with its apex at the top middle) on most frames; the whole
// image on "Volcano" 5 and 6, "Table" 2, 3, 5, 6 and the reef.
const float triangle[] = {0.00505051f, -0.5f, 0.50505054f, 0.5f, -0.4949495f, 0.5f};
const float whole[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const int32_t table_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
const int32_t roast_point[] = {17};            // "imagepoint 1"
#define TRI(id) {id, 6, 0, 1.0f, nullptr, triangle}
#define BOX(id) {id, 8, 0, 1.0f, nullptr, whole}
const AnimationFrame cave_frames[] = {TRI(4344), TRI(4345), TRI(4346), TRI(4347), TRI(4348), TRI(4349),
                                      TRI(4350), TRI(4351), TRI(4352), TRI(4353), TRI(4354), TRI(4355)};
const AnimationFrame volcano_frames[] = {TRI(4356), TRI(4357), TRI(4358), TRI(4359),
                                         TRI(4360), BOX(4361), BOX(4362)};
const AnimationFrame glacier_frames[] = {TRI(4363), TRI(4364), TRI(4365), TRI(4366), TRI(4367), TRI(4368),
                                         TRI(4369), TRI(4370), TRI(4371), TRI(4372), TRI(4373), TRI(4374),
                                         TRI(4375), TRI(4376), TRI(4377), TRI(4378), TRI(4379)};
const AnimationFrame trees_frames[] = {TRI(4380), TRI(4381), TRI(4382)};
const AnimationFrame stump_frames[] = {TRI(4383), TRI(4384), TRI(4385), TRI(4386), TRI(4387), TRI(4388),
                                       TRI(4389), TRI(4390), TRI(4391), TRI(4392), TRI(4393), TRI(4394)};
const AnimationFrame mole_frames[] = {TRI(4395), TRI(4396), TRI(4397), TRI(4398)};
#define TABLE_TOP(id) {id, 6, 3, 1.0f, table_points, triangle}
const AnimationFrame table_frames[] = {TRI(4399),       TRI(4400),       BOX(4401),       BOX(4402),
                                       TRI(4403),       BOX(4404),       BOX(4405),       TRI(4406),
                                       TABLE_TOP(4407), TABLE_TOP(4408), TABLE_TOP(4409), TRI(4410)};
#undef TABLE_TOP
const AnimationFrame lattice_frames[] = {TRI(4411), TRI(4412), TRI(4413), TRI(4414)};
#define ROAST(id) {id, 6, 1, 1.0f, roast_point, triangle}
const AnimationFrame roast_frames[] = {ROAST(4415), ROAST(4416), ROAST(4417), ROAST(4418), ROAST(4419),
                                       ROAST(4420), ROAST(4421), ROAST(4422), ROAST(4423)};
#undef ROAST
const AnimationFrame reef_frames[] = {BOX(4424)};
const AnimationFrame swamp_frames[] = {TRI(4425), TRI(4426), TRI(4427), TRI(4428)};
#undef TRI
#undef BOX

// Only the roasting spit moves (once, at 6 frames a second); nothing starts on it.
const AnimationEntry theme_decor_animations[] = {
    {"Cave", 0, 0.0f, 1, 0, 12, cave_frames},        {"Volcano", 0, 0.0f, 1, 0, 7, volcano_frames},
    {"Glacier", 0, 0.0f, 1, 0, 17, glacier_frames},  {"Trees", 0, 0.0f, 1, 0, 3, trees_frames},
    {"Stump", 0, 0.0f, 1, 0, 12, stump_frames},      {"MoleHouse1", 0, 0.0f, 1, 0, 4, mole_frames},
    {"Table", 0, 0.0f, 1, 0, 12, table_frames},      {"Lattice", 0, 0.0f, 1, 0, 4, lattice_frames},
    {"ParsnipRoast", 0, 6.0f, 1, 0, 9, roast_frames}, {"Reef", 0, 0.0f, 1, 0, 1, reef_frames},
    {"Swamp", 0, 0.0f, 1, 0, 4, swamp_frames},
};
static_assert(std::size(theme_decor_animations) == 11);

const BehaviourSlot decor_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo ThemeDecor_type_info = {type_ThemeDecor, 11, theme_decor_animations};

#define DECOR(anim, f, w, h, a, alpha, collide)                                                 \
    {.type = &ThemeDecor_type_info, .animation = &anim, .frame = f, .width = w, .height = h,     \
     .opacity = alpha, .angle = a, .collisions = collide, .behaviour_count = 1,                 \
     .behaviours = decor_slots}
const SpriteConfig ThemeDecor_configs[ThemeDecor_config_count] = {
    DECOR(text_Stump, 10, -439, 334, 0, 1, true),  // 1
    DECOR(text_Stump, 11, -439, 334, 0, 1, true),  // 2
    DECOR(text_Stump, 0, -439, 352, -90, 1, true),  // 3
    DECOR(text_Stump, 4, -439, 352, -90, 1, true),  // 4
    DECOR(text_Stump, 6, -439, 352, -90, 1, true),  // 5
    DECOR(text_Stump, 7, -439, 352, -90, 1, true),  // 6
    DECOR(text_Stump, 8, -439, 352, -90, 1, true),  // 7
    DECOR(text_Stump, 8, -439, 352, 0, 0.5f, true),  // 8
    DECOR(text_Stump, 0, -439, 352, 0, 1, true),  // 9
    DECOR(text_Stump, 4, -439, 352, 0, 1, true),  // 10
    DECOR(text_Stump, 6, -439, 352, 0, 1, true),  // 11
    DECOR(text_Stump, 7, -439, 352, 0, 1, true),  // 12
    DECOR(text_Stump, 8, -439, 352, 0, 1, true),  // 13
    DECOR(text_Stump, 9, -439, 352, 0, 1, true),  // 14
    DECOR(text_Stump, 0, -439, 352, 90, 1, true),  // 15
    DECOR(text_Stump, 4, -439, 352, 90, 1, true),  // 16
    DECOR(text_Stump, 6, -439, 352, 90, 1, true),  // 17
    DECOR(text_Stump, 7, -439, 352, 90, 1, true),  // 18
    DECOR(text_Stump, 8, -439, 352, 90, 1, true),  // 19
    DECOR(text_Stump, 5, -439, 352, 180, 1, true),  // 20
    DECOR(text_Stump, 6, -439, 352, 180, 1, true),  // 21
    DECOR(text_Stump, 7, -439, 352, 180, 1, true),  // 22
    DECOR(text_Stump, 8, -439, 352, 180, 1, true),  // 23
    DECOR(text_Stump, 1, -220, 169, -90, 1, true),  // 24
    DECOR(text_Stump, 3, -220, 169, -90, 1, true),  // 25
    DECOR(text_Stump, 1, -220, 169, 0, 1, true),  // 26
    DECOR(text_Stump, 1, -220, 169, 90, 1, true),  // 27
    DECOR(text_Stump, 3, -220, 169, 90, 1, true),  // 28
    DECOR(text_Stump, 1, -220, 169, 180, 1, true),  // 29
    DECOR(text_Stump, 3, -220, 169, 180, 1, true),  // 30
    DECOR(text_Glacier, 13, -190, 253, -90, 1, false),  // 31
    DECOR(text_Glacier, 13, -190, 253, 0, 0.9f, false),  // 32
    DECOR(text_Glacier, 11, -190, 253, 0, 1, false),  // 33
    DECOR(text_Glacier, 13, -190, 253, 0, 1, false),  // 34
    DECOR(text_Glacier, 15, -190, 253, 0, 1, false),  // 35
    DECOR(text_Glacier, 11, -190, 253, 90, 1, false),  // 36
    DECOR(text_Glacier, 13, -190, 253, 90, 1, false),  // 37
    DECOR(text_Glacier, 11, -190, 253, 180, 0.9f, false),  // 38
    DECOR(text_Glacier, 13, -190, 253, 180, 0.9f, false),  // 39
    DECOR(text_Glacier, 11, -190, 253, 180, 1, false),  // 40
    DECOR(text_Glacier, 13, -190, 253, 180, 1, false),  // 41
    DECOR(text_Trees, 2, -180, 368, 0, 1, false),  // 42
    DECOR(text_Glacier, 16, -175, 65, 0, 0.8f, false),  // 43
    DECOR(text_Table, 11, -170, 81, 0, 1, true),  // 44
    DECOR(text_Table, 4, -170, 146, 0, 1, true),  // 45
    DECOR(text_Table, 4, -170, 146, 90, 1, true),  // 46
    DECOR(text_Table, 8, -140, 89, 0, 1, true),  // 47
    DECOR(text_Table, 9, -140, 89, 0, 1, true),  // 48
    DECOR(text_Table, 10, -140, 89, 0, 1, true),  // 49
    DECOR(text_Default, 11, -124, 54, -90, 1, false),  // 50
    DECOR(text_Default, 12, -124, 54, -90, 1, false),  // 51
    DECOR(text_Glacier, 4, -124, 54, -90, 1, false),  // 52
    DECOR(text_Glacier, 4, -124, 54, 0, 1, false),  // 53
    DECOR(text_Default, 11, -124, 54, 90, 1, false),  // 54
    DECOR(text_Default, 12, -124, 54, 90, 1, false),  // 55
    DECOR(text_Glacier, 4, -124, 54, 90, 1, false),  // 56
    DECOR(text_Default, 11, -124, 54, 180, 1, false),  // 57
    DECOR(text_Table, 5, -114, 41, 0, 1, true),  // 58
    DECOR(text_Default, 8, -112, 260, 0, 1, false),  // 59
    DECOR(text_Default, 8, -112, 260, 180, 1, false),  // 60
    DECOR(text_Table, 2, -111, 40, 0, 1, true),  // 61
    DECOR(text_Table, 3, -111, 40, 0, 1, true),  // 62
    DECOR(text_Glacier, 12, -111, 175, -90, 0.8f, false),  // 63
    DECOR(text_Glacier, 12, -111, 175, -90, 0.85f, false),  // 64
    DECOR(text_Glacier, 12, -111, 175, -90, 1, false),  // 65
    DECOR(text_Glacier, 14, -111, 175, -90, 1, false),  // 66
    DECOR(text_Glacier, 14, -111, 175, 0, 0.8f, false),  // 67
    DECOR(text_Glacier, 12, -111, 175, 0, 0.9f, false),  // 68
    DECOR(text_Glacier, 12, -111, 175, 0, 1, false),  // 69
    DECOR(text_Glacier, 14, -111, 175, 0, 1, false),  // 70
    DECOR(text_Glacier, 14, -111, 175, 90, 0.8f, false),  // 71
    DECOR(text_Glacier, 12, -111, 175, 90, 0.9f, false),  // 72
    DECOR(text_Glacier, 14, -111, 175, 90, 0.9f, false),  // 73
    DECOR(text_Glacier, 12, -111, 175, 90, 1, false),  // 74
    DECOR(text_Glacier, 14, -111, 175, 90, 1, false),  // 75
    DECOR(text_Glacier, 12, -111, 175, 180, 0.8f, false),  // 76
    DECOR(text_Glacier, 14, -111, 175, 180, 0.8f, false),  // 77
    DECOR(text_Glacier, 12, -111, 175, 180, 0.85f, false),  // 78
    DECOR(text_Glacier, 12, -111, 175, 180, 0.9f, false),  // 79
    DECOR(text_Glacier, 14, -111, 175, 180, 0.9f, false),  // 80
    DECOR(text_Glacier, 12, -111, 175, 180, 0.95f, false),  // 81
    DECOR(text_Glacier, 14, -111, 175, 180, 0.95f, false),  // 82
    DECOR(text_Glacier, 12, -111, 175, 180, 1, false),  // 83
    DECOR(text_Glacier, 14, -111, 175, 180, 1, false),  // 84
    DECOR(text_Swamp, 2, -98, 104, -90, 1, false),  // 85
    DECOR(text_Swamp, 2, -98, 104, 0, 1, false),  // 86
    DECOR(text_Swamp, 2, -98, 104, 90, 1, false),  // 87
    DECOR(text_Swamp, 2, -98, 104, 180, 1, false),  // 88
    DECOR(text_Glacier, 0, -93, 259, -180, 1, false),  // 89
    DECOR(text_Glacier, 5, -93, 259, -90, 0.7f, false),  // 90
    DECOR(text_Glacier, 5, -93, 259, -90, 0.8f, false),  // 91
    DECOR(text_Default, 3, -93, 259, -90, 1, false),  // 92
    DECOR(text_Glacier, 0, -93, 259, -90, 1, false),  // 93
    DECOR(text_Glacier, 1, -93, 259, -90, 1, false),  // 94
    DECOR(text_Glacier, 5, -93, 259, 0, 0.6f, false),  // 95
    DECOR(text_Glacier, 6, -93, 259, 0, 0.6f, false),  // 96
    DECOR(text_Glacier, 5, -93, 259, 0, 0.7f, false),  // 97
    DECOR(text_Glacier, 5, -93, 259, 0, 0.8f, false),  // 98
    DECOR(text_Glacier, 5, -93, 259, 0, 0.95f, false),  // 99
    DECOR(text_Cave, 3, -93, 259, 0, 1, true),  // 100
    DECOR(text_Default, 3, -93, 259, 0, 1, false),  // 101
    DECOR(text_Default, 3, -93, 259, 0, 1, true),  // 102
    DECOR(text_Glacier, 0, -93, 259, 0, 1, false),  // 103
    DECOR(text_Glacier, 1, -93, 259, 0, 1, false),  // 104
    DECOR(text_Glacier, 5, -93, 259, 0, 1, false),  // 105
    DECOR(text_Glacier, 6, -93, 259, 0, 1, false),  // 106
    DECOR(text_Glacier, 5, -93, 259, 90, 0.7f, false),  // 107
    DECOR(text_Glacier, 5, -93, 259, 90, 0.95f, false),  // 108
    DECOR(text_Cave, 3, -93, 259, 90, 1, true),  // 109
    DECOR(text_Default, 3, -93, 259, 90, 1, false),  // 110
    DECOR(text_Default, 3, -93, 259, 90, 1, true),  // 111
    DECOR(text_Glacier, 0, -93, 259, 90, 1, false),  // 112
    DECOR(text_Glacier, 1, -93, 259, 90, 1, false),  // 113
    DECOR(text_Glacier, 6, -93, 259, 90, 1, false),  // 114
    DECOR(text_Glacier, 6, -93, 259, 180, 0.5f, false),  // 115
    DECOR(text_Glacier, 5, -93, 259, 180, 0.6f, false),  // 116
    DECOR(text_Glacier, 5, -93, 259, 180, 0.7f, false),  // 117
    DECOR(text_Glacier, 5, -93, 259, 180, 0.8f, false),  // 118
    DECOR(text_Default, 3, -93, 259, 180, 1, false),  // 119
    DECOR(text_Glacier, 0, -93, 259, 180, 1, false),  // 120
    DECOR(text_Glacier, 1, -93, 259, 180, 1, false),  // 121
    DECOR(text_Glacier, 5, -93, 259, 180, 1, false),  // 122
    DECOR(text_Glacier, 6, -93, 259, 180, 1, false),  // 123
    DECOR(text_Default, 7, -92, 81, -90, 1, false),  // 124
    DECOR(text_Glacier, 2, -92, 81, -90, 1, false),  // 125
    DECOR(text_Default, 7, -92, 81, 0, 1, false),  // 126
    DECOR(text_Glacier, 2, -92, 81, 0, 1, false),  // 127
    DECOR(text_Default, 7, -92, 81, 90, 1, false),  // 128
    DECOR(text_Glacier, 2, -92, 81, 90, 1, false),  // 129
    DECOR(text_Default, 7, -92, 81, 180, 1, false),  // 130
    DECOR(text_Glacier, 2, -92, 81, 180, 1, false),  // 131
    DECOR(text_Cave, 6, -92, 258, -90, 1, true),  // 132
    DECOR(text_Default, 6, -92, 258, -90, 1, false),  // 133
    DECOR(text_Cave, 6, -92, 258, 0, 1, true),  // 134
    DECOR(text_Default, 6, -92, 258, 0, 1, false),  // 135
    DECOR(text_Default, 6, -92, 258, 0, 1, true),  // 136
    DECOR(text_Cave, 6, -92, 258, 90, 1, true),  // 137
    DECOR(text_Default, 6, -92, 258, 90, 1, false),  // 138
    DECOR(text_Cave, 6, -92, 258, 180, 1, true),  // 139
    DECOR(text_Default, 6, -92, 258, 180, 1, false),  // 140
    DECOR(text_Default, 4, -91, -258, -90, 1, false),  // 141
    DECOR(text_Cave, 4, -91, -258, 180, 1, true),  // 142
    DECOR(text_Default, 4, -91, -258, 180, 1, false),  // 143
    DECOR(text_Default, 4, -91, 258, -90, 0.6f, false),  // 144
    DECOR(text_Cave, 4, -91, 258, -90, 1, true),  // 145
    DECOR(text_Default, 4, -91, 258, -90, 1, false),  // 146
    DECOR(text_Default, 4, -91, 258, -90, 1, true),  // 147
    DECOR(text_Default, 9, -91, 258, -90, 1, false),  // 148
    DECOR(text_Swamp, 0, -91, 258, -90, 1, false),  // 149
    DECOR(text_Swamp, 1, -91, 258, -90, 1, false),  // 150
    DECOR(text_Volcano, 0, -91, 258, -90, 1, false),  // 151
    DECOR(text_Volcano, 1, -91, 258, -90, 1, false),  // 152
    DECOR(text_Cave, 4, -91, 258, 0, 1, true),  // 153
    DECOR(text_Default, 4, -91, 258, 0, 1, false),  // 154
    DECOR(text_Default, 4, -91, 258, 0, 1, true),  // 155
    DECOR(text_Default, 5, -91, 258, 0, 1, false),  // 156
    DECOR(text_Default, 9, -91, 258, 0, 1, false),  // 157
    DECOR(text_Swamp, 0, -91, 258, 0, 1, false),  // 158
    DECOR(text_Swamp, 1, -91, 258, 0, 1, false),  // 159
    DECOR(text_Volcano, 0, -91, 258, 0, 1, false),  // 160
    DECOR(text_Volcano, 1, -91, 258, 0, 1, false),  // 161
    DECOR(text_Cave, 4, -91, 258, 90, 1, true),  // 162
    DECOR(text_Default, 4, -91, 258, 90, 1, false),  // 163
    DECOR(text_Default, 4, -91, 258, 90, 1, true),  // 164
    DECOR(text_Default, 5, -91, 258, 90, 1, false),  // 165
    DECOR(text_Default, 9, -91, 258, 90, 1, false),  // 166
    DECOR(text_Swamp, 0, -91, 258, 90, 1, false),  // 167
    DECOR(text_Volcano, 0, -91, 258, 90, 1, false),  // 168
    DECOR(text_Volcano, 1, -91, 258, 90, 1, false),  // 169
    DECOR(text_Default, 4, -91, 258, 180, 0.6f, false),  // 170
    DECOR(text_Cave, 4, -91, 258, 180, 1, true),  // 171
    DECOR(text_Default, 4, -91, 258, 180, 1, false),  // 172
    DECOR(text_Default, 4, -91, 258, 180, 1, true),  // 173
    DECOR(text_Default, 5, -91, 258, 180, 1, false),  // 174
    DECOR(text_Default, 9, -91, 258, 180, 1, false),  // 175
    DECOR(text_Swamp, 0, -91, 258, 180, 1, false),  // 176
    DECOR(text_Swamp, 1, -91, 258, 180, 1, false),  // 177
    DECOR(text_Volcano, 0, -91, 258, 180, 1, false),  // 178
    DECOR(text_Volcano, 1, -91, 258, 180, 1, false),  // 179
    DECOR(text_Default, 10, -82, 54, -90, 1, false),  // 180
    DECOR(text_Glacier, 3, -82, 54, -90, 1, false),  // 181
    DECOR(text_Default, 10, -82, 54, 0, 1, false),  // 182
    DECOR(text_Glacier, 3, -82, 54, 0, 1, false),  // 183
    DECOR(text_Default, 10, -82, 54, 90, 1, false),  // 184
    DECOR(text_Glacier, 3, -82, 54, 90, 1, false),  // 185
    DECOR(text_Default, 10, -82, 54, 180, 1, false),  // 186
    DECOR(text_Table, 7, -76, 134, 0, 1, true),  // 187
    DECOR(text_Volcano, 2, -75, 103, -90, 1, false),  // 188
    DECOR(text_Volcano, 2, -75, 103, 0, 1, false),  // 189
    DECOR(text_Volcano, 2, -75, 103, 90, 1, false),  // 190
    DECOR(text_Volcano, 2, -75, 103, 180, 1, false),  // 191
    DECOR(text_Glacier, 10, -72, 181, -180, 1, false),  // 192
    DECOR(text_Glacier, 10, -72, 181, 0, 0.9f, false),  // 193
    DECOR(text_Glacier, 10, -72, 181, 0, 1, false),  // 194
    DECOR(text_Glacier, 10, -72, 181, 180, 1, false),  // 195
    DECOR(text_Glacier, 9, -51, 181, -180, 1, false),  // 196
    DECOR(text_Glacier, 9, -51, 181, 0, 0.8f, false),  // 197
    DECOR(text_Glacier, 9, -51, 181, 0, 0.9f, false),  // 198
    DECOR(text_Glacier, 9, -51, 181, 0, 1, false),  // 199
    DECOR(text_Glacier, 9, -51, 181, 0.0001f, 1, false),  // 200
    DECOR(text_Glacier, 9, -51, 181, 180, 0.9f, false),  // 201
    DECOR(text_Glacier, 9, -51, 181, 180, 1, false),  // 202
    DECOR(text_Volcano, 3, -49, 200, -90, 1, false),  // 203
    DECOR(text_Swamp, 3, -49, 200, 0, 1, false),  // 204
    DECOR(text_Volcano, 3, -49, 200, 0, 1, false),  // 205
    DECOR(text_Swamp, 3, -49, 200, 180, 1, false),  // 206
    DECOR(text_Volcano, 3, -49, 200, 180, 1, false),  // 207
    DECOR(text_Reef, 0, -37, 39, -180, 1, false),  // 208
    DECOR(text_Reef, 0, -37, 39, -90, 1, false),  // 209
    DECOR(text_Reef, 0, -37, 39, 0, 1, false),  // 210
    DECOR(text_Reef, 0, -37, 39, 90, 1, false),  // 211
    DECOR(text_Reef, 0, -37, 39, 180, 1, false),  // 212
    DECOR(text_Reef, 0, 37, 39, -180, 1, false),  // 213
    DECOR(text_Reef, 0, 37, 39, -90, 1, false),  // 214
    DECOR(text_Reef, 0, 37, 39, 0, 1, false),  // 215
    DECOR(text_Reef, 0, 37, 39, 90, 1, false),  // 216
    DECOR(text_Reef, 0, 37, 39, 180, 1, false),  // 217
    DECOR(text_Table, 6, 38, 24, 0, 1, true),  // 218
    DECOR(text_Volcano, 3, 49, 200, -90, 1, false),  // 219
    DECOR(text_Swamp, 3, 49, 200, 0, 1, false),  // 220
    DECOR(text_Volcano, 3, 49, 200, 0, 1, false),  // 221
    DECOR(text_Volcano, 3, 49, 200, 90, 1, false),  // 222
    DECOR(text_Swamp, 3, 49, 200, 180, 1, false),  // 223
    DECOR(text_Volcano, 3, 49, 200, 180, 1, false),  // 224
    DECOR(text_Glacier, 9, 51, 181, -180, 1, false),  // 225
    DECOR(text_Glacier, 9, 51, 181, 0, 0.9f, false),  // 226
    DECOR(text_Glacier, 9, 51, 181, 0, 1, false),  // 227
    DECOR(text_Glacier, 9, 51, 181, 0.0001f, 1, false),  // 228
    DECOR(text_Glacier, 9, 51, 181, 180, 0.9f, false),  // 229
    DECOR(text_Glacier, 9, 51, 181, 180, 1, false),  // 230
    DECOR(text_Glacier, 8, 64, 135, 0, 1, false),  // 231
    DECOR(text_Glacier, 10, 72, 181, 0, 0.9f, false),  // 232
    DECOR(text_Glacier, 10, 72, 181, 0, 1, false),  // 233
    DECOR(text_Glacier, 10, 72, 181, 180, 1, false),  // 234
    DECOR(text_Table, 0, 74, 120, 0, 1, true),  // 235
    DECOR(text_Volcano, 2, 75, -103, 90, 1, false),  // 236
    DECOR(text_Volcano, 2, 75, -103, 180, 1, false),  // 237
    DECOR(text_Volcano, 2, 75, 103, -90, 1, false),  // 238
    DECOR(text_Volcano, 2, 75, 103, 0, 1, false),  // 239
    DECOR(text_Volcano, 2, 75, 103, 90, 1, false),  // 240
    DECOR(text_Volcano, 2, 75, 103, 180, 1, false),  // 241
    DECOR(text_Default, 10, 82, -54, -90, 1, false),  // 242
    DECOR(text_Glacier, 3, 82, -54, -90, 1, false),  // 243
    DECOR(text_Default, 10, 82, -54, 90, 1, false),  // 244
    DECOR(text_Default, 10, 82, -54, 180, 1, false),  // 245
    DECOR(text_Glacier, 3, 82, -54, 180, 1, false),  // 246
    DECOR(text_Default, 10, 82, 54, -90, 1, false),  // 247
    DECOR(text_Glacier, 3, 82, 54, -90, 1, false),  // 248
    DECOR(text_Default, 10, 82, 54, 0, 1, false),  // 249
    DECOR(text_Glacier, 3, 82, 54, 0, 1, false),  // 250
    DECOR(text_Default, 10, 82, 54, 90, 1, false),  // 251
    DECOR(text_Glacier, 3, 82, 54, 90, 1, false),  // 252
    DECOR(text_Default, 10, 82, 54, 180, 1, false),  // 253
    DECOR(text_Glacier, 3, 82, 54, 180, 1, false),  // 254
    DECOR(text_Cave, 4, 91, -258, -90, 1, true),  // 255
    DECOR(text_Default, 4, 91, -258, -90, 1, false),  // 256
    DECOR(text_Default, 9, 91, -258, -90, 1, false),  // 257
    DECOR(text_Cave, 4, 91, -258, 0, 1, true),  // 258
    DECOR(text_Cave, 5, 91, -258, 0, 1, true),  // 259
    DECOR(text_Default, 4, 91, -258, 0, 1, false),  // 260
    DECOR(text_Cave, 4, 91, -258, 90, 1, true),  // 261
    DECOR(text_Default, 4, 91, -258, 90, 1, false),  // 262
    DECOR(text_Default, 5, 91, -258, 90, 1, false),  // 263
    DECOR(text_Default, 9, 91, -258, 90, 1, false),  // 264
    DECOR(text_Volcano, 0, 91, -258, 90, 1, false),  // 265
    DECOR(text_Volcano, 1, 91, -258, 90, 1, false),  // 266
    DECOR(text_Cave, 4, 91, -258, 180, 1, true),  // 267
    DECOR(text_Default, 4, 91, -258, 180, 1, false),  // 268
    DECOR(text_Default, 5, 91, -258, 180, 1, false),  // 269
    DECOR(text_Default, 9, 91, -258, 180, 1, false),  // 270
    DECOR(text_Volcano, 0, 91, -258, 180, 1, false),  // 271
    DECOR(text_Volcano, 1, 91, -258, 180, 1, false),  // 272
    DECOR(text_Cave, 4, 91, 258, -90, 1, true),  // 273
    DECOR(text_Default, 4, 91, 258, -90, 1, false),  // 274
    DECOR(text_Default, 4, 91, 258, -90, 1, true),  // 275
    DECOR(text_Default, 5, 91, 258, -90, 1, false),  // 276
    DECOR(text_Default, 9, 91, 258, -90, 1, false),  // 277
    DECOR(text_Swamp, 1, 91, 258, -90, 1, false),  // 278
    DECOR(text_Volcano, 0, 91, 258, -90, 1, false),  // 279
    DECOR(text_Volcano, 1, 91, 258, -90, 1, false),  // 280
    DECOR(text_Cave, 4, 91, 258, 0, 1, true),  // 281
    DECOR(text_Cave, 5, 91, 258, 0, 1, true),  // 282
    DECOR(text_Default, 4, 91, 258, 0, 1, false),  // 283
    DECOR(text_Default, 4, 91, 258, 0, 1, true),  // 284
    DECOR(text_Default, 5, 91, 258, 0, 1, false),  // 285
    DECOR(text_Default, 9, 91, 258, 0, 1, false),  // 286
    DECOR(text_Swamp, 0, 91, 258, 0, 1, false),  // 287
    DECOR(text_Swamp, 1, 91, 258, 0, 1, false),  // 288
    DECOR(text_Volcano, 0, 91, 258, 0, 1, false),  // 289
    DECOR(text_Volcano, 1, 91, 258, 0, 1, false),  // 290
    DECOR(text_Cave, 4, 91, 258, 90, 1, true),  // 291
    DECOR(text_Default, 4, 91, 258, 90, 1, false),  // 292
    DECOR(text_Default, 4, 91, 258, 90, 1, true),  // 293
    DECOR(text_Default, 9, 91, 258, 90, 1, false),  // 294
    DECOR(text_Swamp, 0, 91, 258, 90, 1, false),  // 295
    DECOR(text_Swamp, 1, 91, 258, 90, 1, false),  // 296
    DECOR(text_Volcano, 0, 91, 258, 90, 1, false),  // 297
    DECOR(text_Volcano, 1, 91, 258, 90, 1, false),  // 298
    DECOR(text_Cave, 4, 91, 258, 180, 1, true),  // 299
    DECOR(text_Default, 4, 91, 258, 180, 1, false),  // 300
    DECOR(text_Default, 4, 91, 258, 180, 1, true),  // 301
    DECOR(text_Default, 5, 91, 258, 180, 1, false),  // 302
    DECOR(text_Default, 9, 91, 258, 180, 1, false),  // 303
    DECOR(text_Swamp, 0, 91, 258, 180, 1, false),  // 304
    DECOR(text_Swamp, 1, 91, 258, 180, 1, false),  // 305
    DECOR(text_Volcano, 0, 91, 258, 180, 1, false),  // 306
    DECOR(text_Volcano, 1, 91, 258, 180, 1, false),  // 307
    DECOR(text_Cave, 6, 92, -258, -90, 1, true),  // 308
    DECOR(text_Default, 6, 92, -258, -90, 1, false),  // 309
    DECOR(text_Default, 6, 92, -258, 0, 1, false),  // 310
    DECOR(text_Cave, 6, 92, -258, 90, 1, true),  // 311
    DECOR(text_Default, 6, 92, -258, 90, 1, false),  // 312
    DECOR(text_Default, 6, 92, -258, 180, 1, false),  // 313
    DECOR(text_Glacier, 2, 92, -81, -90, 1, false),  // 314
    DECOR(text_Default, 7, 92, -81, 90, 1, false),  // 315
    DECOR(text_Glacier, 7, 92, -81, 90, 1, false),  // 316
    DECOR(text_Default, 7, 92, -81, 180, 1, false),  // 317
    DECOR(text_Cave, 7, 92, 81, -90, 1, true),  // 318
    DECOR(text_Default, 7, 92, 81, -90, 1, false),  // 319
    DECOR(text_Glacier, 2, 92, 81, -90, 1, false),  // 320
    DECOR(text_Glacier, 7, 92, 81, -90, 1, false),  // 321
    DECOR(text_Cave, 7, 92, 81, 0, 1, true),  // 322
    DECOR(text_Default, 7, 92, 81, 0, 1, false),  // 323
    DECOR(text_Glacier, 2, 92, 81, 0, 1, false),  // 324
    DECOR(text_Default, 7, 92, 81, 90, 1, false),  // 325
    DECOR(text_Glacier, 2, 92, 81, 90, 1, false),  // 326
    DECOR(text_Glacier, 7, 92, 81, 90, 1, false),  // 327
    DECOR(text_Default, 7, 92, 81, 180, 1, false),  // 328
    DECOR(text_Glacier, 2, 92, 81, 180, 1, false),  // 329
    DECOR(text_Glacier, 7, 92, 81, 180, 1, false),  // 330
    DECOR(text_Cave, 6, 92, 258, -90, 1, true),  // 331
    DECOR(text_Default, 6, 92, 258, -90, 1, false),  // 332
    DECOR(text_Cave, 6, 92, 258, 0, 1, true),  // 333
    DECOR(text_Default, 6, 92, 258, 0, 1, false),  // 334
    DECOR(text_Cave, 6, 92, 258, 90, 1, true),  // 335
    DECOR(text_Default, 6, 92, 258, 90, 1, false),  // 336
    DECOR(text_Default, 6, 92, 258, 90, 1, true),  // 337
    DECOR(text_Cave, 6, 92, 258, 180, 1, true),  // 338
    DECOR(text_Default, 6, 92, 258, 180, 1, false),  // 339
    DECOR(text_Default, 3, 93, -259, 0, 1, false),  // 340
    DECOR(text_Glacier, 0, 93, -259, 0, 1, false),  // 341
    DECOR(text_Glacier, 5, 93, -259, 0, 1, false),  // 342
    DECOR(text_Glacier, 6, 93, -259, 0, 1, false),  // 343
    DECOR(text_Default, 3, 93, -259, 90, 1, false),  // 344
    DECOR(text_Default, 3, 93, -259, 180, 1, false),  // 345
    DECOR(text_Glacier, 0, 93, -259, 180, 1, false),  // 346
    DECOR(text_Glacier, 6, 93, -259, 180, 1, false),  // 347
    DECOR(text_Glacier, 5, 93, 259, -90, 0.9f, false),  // 348
    DECOR(text_Cave, 3, 93, 259, -90, 1, true),  // 349
    DECOR(text_Default, 3, 93, 259, -90, 1, false),  // 350
    DECOR(text_Glacier, 0, 93, 259, -90, 1, false),  // 351
    DECOR(text_Glacier, 1, 93, 259, -90, 1, false),  // 352
    DECOR(text_Glacier, 6, 93, 259, -90, 1, false),  // 353
    DECOR(text_Glacier, 0, 93, 259, -0.0f, 1, false),  // 354
    DECOR(text_Glacier, 5, 93, 259, 0, 0.6f, false),  // 355
    DECOR(text_Glacier, 5, 93, 259, 0, 0.7f, false),  // 356
    DECOR(text_Glacier, 5, 93, 259, 0, 0.8f, false),  // 357
    DECOR(text_Cave, 3, 93, 259, 0, 1, true),  // 358
    DECOR(text_Default, 3, 93, 259, 0, 1, false),  // 359
    DECOR(text_Glacier, 0, 93, 259, 0, 1, false),  // 360
    DECOR(text_Glacier, 5, 93, 259, 0, 1, false),  // 361
    DECOR(text_Glacier, 6, 93, 259, 0, 1, false),  // 362
    DECOR(text_Glacier, 5, 93, 259, 90, 0.7f, false),  // 363
    DECOR(text_Glacier, 5, 93, 259, 90, 0.8f, false),  // 364
    DECOR(text_Glacier, 5, 93, 259, 90, 0.9f, false),  // 365
    DECOR(text_Cave, 3, 93, 259, 90, 1, true),  // 366
    DECOR(text_Default, 3, 93, 259, 90, 1, false),  // 367
    DECOR(text_Glacier, 0, 93, 259, 90, 1, false),  // 368
    DECOR(text_Glacier, 1, 93, 259, 90, 1, false),  // 369
    DECOR(text_Glacier, 6, 93, 259, 90, 1, false),  // 370
    DECOR(text_Glacier, 6, 93, 259, 180, 0.6f, false),  // 371
    DECOR(text_Glacier, 5, 93, 259, 180, 0.7f, false),  // 372
    DECOR(text_Glacier, 5, 93, 259, 180, 0.8f, false),  // 373
    DECOR(text_Default, 3, 93, 259, 180, 1, false),  // 374
    DECOR(text_Glacier, 0, 93, 259, 180, 1, false),  // 375
    DECOR(text_Glacier, 1, 93, 259, 180, 1, false),  // 376
    DECOR(text_Glacier, 5, 93, 259, 180, 1, false),  // 377
    DECOR(text_Glacier, 6, 93, 259, 180, 1, false),  // 378
    DECOR(text_Swamp, 2, 98, 104, -90, 1, false),  // 379
    DECOR(text_Swamp, 2, 98, 104, 0, 1, false),  // 380
    DECOR(text_Swamp, 2, 98, 104, 90, 1, false),  // 381
    DECOR(text_Swamp, 2, 98, 104, 180, 1, false),  // 382
    DECOR(text_Glacier, 12, 111, -175, 90, 0.85f, false),  // 383
    DECOR(text_Table, 2, 111, 40, 0, 1, true),  // 384
    DECOR(text_Table, 3, 111, 40, 0, 1, true),  // 385
    DECOR(text_Glacier, 12, 111, 175, -90, 0.8f, false),  // 386
    DECOR(text_Glacier, 12, 111, 175, -90, 0.9f, false),  // 387
    DECOR(text_Glacier, 12, 111, 175, -90, 0.95f, false),  // 388
    DECOR(text_Glacier, 12, 111, 175, 0, 0.95f, false),  // 389
    DECOR(text_Glacier, 12, 111, 175, 0, 1, false),  // 390
    DECOR(text_Glacier, 14, 111, 175, 0, 1, false),  // 391
    DECOR(text_Glacier, 12, 111, 175, 90, 0.9f, false),  // 392
    DECOR(text_Glacier, 14, 111, 175, 90, 0.9f, false),  // 393
    DECOR(text_Glacier, 12, 111, 175, 90, 0.95f, false),  // 394
    DECOR(text_Glacier, 12, 111, 175, 90, 1, false),  // 395
    DECOR(text_Glacier, 12, 111, 175, 180, 0.8f, false),  // 396
    DECOR(text_Glacier, 12, 111, 175, 180, 0.9f, false),  // 397
    DECOR(text_Glacier, 12, 111, 175, 180, 0.95f, false),  // 398
    DECOR(text_Glacier, 14, 111, 175, 180, 0.95f, false),  // 399
    DECOR(text_Glacier, 12, 111, 175, 180, 1, false),  // 400
    DECOR(text_Glacier, 14, 111, 175, 180, 1, false),  // 401
    DECOR(text_Default, 8, 112, 260, 0, 1, false),  // 402
    DECOR(text_Default, 8, 112, 260, 180, 1, false),  // 403
    DECOR(text_Table, 5, 114, 41, 0, 1, true),  // 404
    DECOR(text_Table, 1, 115, 50, 0, 1, true),  // 405
    DECOR(text_Volcano, 5, 120, -120, -90, 1, false),  // 406
    DECOR(text_Volcano, 5, 120, -120, 0, 1, false),  // 407
    DECOR(text_Volcano, 5, 120, -120, 90, 1, false),  // 408
    DECOR(text_Lattice, 2, 120, 123, 0, 1, false),  // 409
    DECOR(text_Trees, 0, 123, 456, 0, 1, false),  // 410
    DECOR(text_Default, 11, 124, -54, -90, 1, false),  // 411
    DECOR(text_Glacier, 4, 124, -54, -90, 1, false),  // 412
    DECOR(text_Glacier, 4, 124, -54, 90, 1, false),  // 413
    DECOR(text_Default, 11, 124, 54, -90, 1, false),  // 414
    DECOR(text_Default, 12, 124, 54, -90, 1, false),  // 415
    DECOR(text_Glacier, 4, 124, 54, -90, 1, false),  // 416
    DECOR(text_Default, 11, 124, 54, 0, 1, false),  // 417
    DECOR(text_Default, 11, 124, 54, 90, 1, false),  // 418
    DECOR(text_Default, 12, 124, 54, 90, 1, false),  // 419
    DECOR(text_Glacier, 4, 124, 54, 90, 1, false),  // 420
    DECOR(text_Table, 9, 140, 89, 0, 1, true),  // 421
    DECOR(text_Table, 10, 140, 89, 0, 1, true),  // 422
    DECOR(text_Lattice, 0, 157, 236, 0, 1, false),  // 423
    DECOR(text_Table, 11, 170, 81, 0, 1, true),  // 424
    DECOR(text_Table, 4, 170, 146, 0, 1, true),  // 425
    DECOR(text_Table, 4, 170, 146, 180, 1, true),  // 426
    DECOR(text_Glacier, 16, 175, -65, -90, 1, false),  // 427
    DECOR(text_Glacier, 16, 175, -65, 180, 1, false),  // 428
    DECOR(text_Glacier, 16, 175, 65, -90, 0.8f, false),  // 429
    DECOR(text_Glacier, 16, 175, 65, 0, 0.8f, false),  // 430
    DECOR(text_Glacier, 16, 175, 65, 90, 0.8f, false),  // 431
    DECOR(text_Glacier, 16, 175, 65, 180, 0.6f, false),  // 432
    DECOR(text_Trees, 2, 180, 368, 0, 1, false),  // 433
    DECOR(text_Glacier, 11, 190, 253, -90, 0.9f, false),  // 434
    DECOR(text_Glacier, 11, 190, 253, -90, 0.95f, false),  // 435
    DECOR(text_Glacier, 11, 190, 253, -90, 1, false),  // 436
    DECOR(text_Glacier, 13, 190, 253, -90, 1, false),  // 437
    DECOR(text_Glacier, 11, 190, 253, 0, 0.9f, false),  // 438
    DECOR(text_Glacier, 11, 190, 253, 0, 0.95f, false),  // 439
    DECOR(text_Glacier, 13, 190, 253, 0, 0.95f, false),  // 440
    DECOR(text_Glacier, 11, 190, 253, 0, 1, false),  // 441
    DECOR(text_Glacier, 13, 190, 253, 0, 1, false),  // 442
    DECOR(text_Glacier, 15, 190, 253, 0, 1, false),  // 443
    DECOR(text_Glacier, 11, 190, 253, 90, 0.9f, false),  // 444
    DECOR(text_Glacier, 13, 190, 253, 90, 0.9f, false),  // 445
    DECOR(text_Glacier, 11, 190, 253, 90, 0.95f, false),  // 446
    DECOR(text_Glacier, 11, 190, 253, 90, 1, false),  // 447
    DECOR(text_Glacier, 13, 190, 253, 180, 0.8f, false),  // 448
    DECOR(text_Glacier, 11, 190, 253, 180, 0.85f, false),  // 449
    DECOR(text_Glacier, 11, 190, 253, 180, 0.9f, false),  // 450
    DECOR(text_Glacier, 13, 190, 253, 180, 0.9f, false),  // 451
    DECOR(text_Glacier, 11, 190, 253, 180, 0.95f, false),  // 452
    DECOR(text_Glacier, 13, 190, 253, 180, 0.95f, false),  // 453
    DECOR(text_Glacier, 13, 190, 253, 180, 1, false),  // 454
    DECOR(text_Stump, 3, 220, -169, -90, 1, true),  // 455
    DECOR(text_Stump, 3, 220, -169, 90, 1, true),  // 456
    DECOR(text_Stump, 3, 220, 169, -90, 1, true),  // 457
    DECOR(text_Stump, 2, 220, 169, 0, 1, true),  // 458
    DECOR(text_Stump, 3, 220, 169, 0, 1, true),  // 459
    DECOR(text_Stump, 3, 220, 169, 90, 1, true),  // 460
    DECOR(text_Stump, 3, 220, 169, 180, 1, true),  // 461
    DECOR(text_MoleHouse1, 2, 221, 153, 0, 1, false),  // 462
    DECOR(text_MoleHouse1, 11, 221, 153, 0, 1, false),  // 463
    DECOR(text_MoleHouse1, 0, 231, 156, 0, 1, false),  // 464
    DECOR(text_MoleHouse1, 1, 231, 160, 0, 1, false),  // 465
    DECOR(text_Lattice, 1, 245, 190, 0, 1, false),  // 466
    DECOR(text_Lattice, 3, 258, 182, 0, 1, false),  // 467
    DECOR(text_Trees, 1, 331, 470, 0, 1, false),  // 468
    DECOR(text_Stump, 8, 439, -352, -90, 1, false),  // 469
    DECOR(text_Stump, 8, 439, -352, 0, 1, false),  // 470
    DECOR(text_Stump, 4, 439, -352, 180, 1, false),  // 471
    DECOR(text_Stump, 7, 439, -352, 180, 1, false),  // 472
    DECOR(text_Stump, 8, 439, 352, -180, 1, true),  // 473
    DECOR(text_Stump, 8, 439, 352, -90, 0.75f, true),  // 474
    DECOR(text_Stump, 4, 439, 352, -90, 1, false),  // 475
    DECOR(text_Stump, 4, 439, 352, -90, 1, true),  // 476
    DECOR(text_Stump, 6, 439, 352, -90, 1, true),  // 477
    DECOR(text_Stump, 7, 439, 352, -90, 1, true),  // 478
    DECOR(text_Stump, 8, 439, 352, -90, 1, true),  // 479
    DECOR(text_Stump, 8, 439, 352, -0.0f, 1, true),  // 480
    DECOR(text_Stump, 8, 439, 352, 0, 0.5f, true),  // 481
    DECOR(text_Stump, 8, 439, 352, 0, 0.75f, true),  // 482
    DECOR(text_Stump, 0, 439, 352, 0, 1, true),  // 483
    DECOR(text_Stump, 4, 439, 352, 0, 1, false),  // 484
    DECOR(text_Stump, 4, 439, 352, 0, 1, true),  // 485
    DECOR(text_Stump, 6, 439, 352, 0, 1, true),  // 486
    DECOR(text_Stump, 7, 439, 352, 0, 1, false),  // 487
    DECOR(text_Stump, 7, 439, 352, 0, 1, true),  // 488
    DECOR(text_Stump, 8, 439, 352, 0, 1, false),  // 489
    DECOR(text_Stump, 8, 439, 352, 0, 1, true),  // 490
    DECOR(text_Stump, 0, 439, 352, 90, 1, true),  // 491
    DECOR(text_Stump, 4, 439, 352, 90, 1, true),  // 492
    DECOR(text_Stump, 6, 439, 352, 90, 1, true),  // 493
    DECOR(text_Stump, 7, 439, 352, 90, 1, true),  // 494
    DECOR(text_Stump, 8, 439, 352, 90, 1, true),  // 495
    DECOR(text_Stump, 6, 439, 352, 180, 1, true),  // 496
    DECOR(text_Stump, 7, 439, 352, 180, 1, true),  // 497
    DECOR(text_Stump, 8, 439, 352, 180, 1, true),  // 498
    DECOR(text_Glacier, 3, 82, -54, 0, 1, false),  // 499
};
#undef DECOR
