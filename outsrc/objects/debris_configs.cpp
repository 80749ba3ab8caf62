// Debris (object type 464): the chunks thrown off when something breaks, one animation per
// material; row 1 is the one the events create. Number 0 is the gravity (the creation trigger
// redraws it), number 1 keeps a chunk that leaves the screen. Boss4PartL (462) and Boss4PartM
// (468): two shaded pieces of the final boss.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Small triangles about the origin; a few frames have shapes of their own.
const float chip[] = {0.0000004172325f, -0.16666701f, 0.0000004172325f, 0.16666698f, -0.14285761f, 0.0f};
const float chip_wide[] = {0.16666698f, -0.16666701f, 0.16666698f, 0.16666698f, -0.16666701f, 0.0f};
const float chip_square[] = {-0.071429014f, -0.071429014f, 0.071429014f, -0.071429014f,
                             0.071429014f,  0.071429014f,  -0.071429014f, 0.071429014f};
const float spark[] = {0.14285743f, -0.2f, 0.14285743f, 0.20000002f, -0.14285761f, 0.0f};
const float ember[] = {0.0625f, -0.0625f, 0.064453006f, 0.0625f, -0.0625f, 0.0f};
#define TRI(id, shape) {id, 6, 0, 1.0f, nullptr, shape}
#define QUAD(id, shape) {id, 8, 0, 1.0f, nullptr, shape}
const AnimationFrame dirt_frames[] = {TRI(7523, chip), TRI(7524, chip), TRI(7525, chip_wide)};
const AnimationFrame dirt_2_frames[] = {TRI(7526, chip), TRI(7527, chip), TRI(7528, chip)};
const AnimationFrame dirt_4_frames[] = {TRI(7529, chip), TRI(7530, chip), TRI(7531, chip)};
const AnimationFrame dirt_5_frames[] = {TRI(7532, chip), TRI(7533, chip), TRI(7534, chip)};
const AnimationFrame stone_2_frames[] = {TRI(7535, chip), TRI(7536, chip), TRI(7537, chip)};
const AnimationFrame stone_frames[] = {TRI(7538, chip), TRI(7539, chip), TRI(7540, chip), TRI(7541, chip)};
const AnimationFrame stone_3_frames[] = {TRI(7542, chip), TRI(7543, chip), TRI(7544, chip)};
const AnimationFrame stone_5_frames[] = {TRI(7545, chip), TRI(7546, chip), TRI(7547, chip), TRI(7548, chip)};
const AnimationFrame b_stone_frames[] = {TRI(7549, chip), TRI(7550, chip), QUAD(7551, chip_square)};
const AnimationFrame bone_frames[] = {TRI(7552, chip), TRI(7553, chip), TRI(7554, chip)};
const AnimationFrame pumpkin_frames[] = {TRI(7555, chip), TRI(7556, chip), TRI(7557, chip)};
const AnimationFrame wood_frames[] = {TRI(7558, chip), TRI(7559, chip), TRI(7560, chip)};
const AnimationFrame big_wood_frames[] = {TRI(7561, chip), TRI(7562, chip), TRI(7563, chip)};
const AnimationFrame water_frames[] = {TRI(7564, chip), TRI(7565, chip), TRI(7566, chip)};
const AnimationFrame foam_frames[] = {TRI(7567, chip), TRI(7568, chip), TRI(7569, chip)};
const AnimationFrame big_dirt_frames[] = {TRI(7570, chip), TRI(7571, chip), TRI(7572, chip)};
const AnimationFrame chainlinks_frames[] = {TRI(7573, chip), TRI(7574, chip), TRI(7575, chip)};
const AnimationFrame glass_frames[] = {TRI(7576, chip), TRI(7577, chip), TRI(7578, chip)};
const AnimationFrame brn_glass_frames[] = {TRI(7579, chip), TRI(7580, chip), TRI(7581, chip)};
const AnimationFrame b_stone_o_g_frames[] = {TRI(7582, chip), TRI(7583, chip), TRI(7584, chip)};
const AnimationFrame soup_frames[] = {TRI(7585, chip), TRI(7586, chip), TRI(7587, chip), TRI(7588, chip), TRI(7589, chip)};
const AnimationFrame machine_frames[] = {TRI(7590, chip), TRI(7591, chip), TRI(7592, chip), TRI(7593, chip)};
const AnimationFrame pot_blue_frames[] = {TRI(7594, chip), TRI(7595, chip), TRI(7596, chip), TRI(7597, chip)};
const AnimationFrame tools_frames[] = {TRI(7598, chip)};
const AnimationFrame ore_frames[] = {TRI(7599, chip), TRI(7600, chip), TRI(7601, chip)};
const AnimationFrame steak_frames[] = {TRI(7602, chip), TRI(7603, chip), TRI(7604, chip)};
const AnimationFrame red_paint_frames[] = {TRI(7605, chip), TRI(7606, chip), TRI(7607, chip)};
const AnimationFrame weakpoint_frames[] = {TRI(7608, spark), TRI(7609, spark), TRI(7610, spark), TRI(7611, spark), TRI(7612, spark), TRI(7613, spark)};
const AnimationFrame jelly_frames[] = {TRI(7614, chip), TRI(7615, chip), TRI(7616, chip)};
const AnimationFrame lava_1_frames[] = {TRI(7617, chip), TRI(7618, chip), TRI(7619, chip), TRI(7620, chip), TRI(7621, chip), TRI(7622, chip)};
const AnimationFrame lava_frames[] = {TRI(7623, ember), TRI(7624, ember), TRI(7625, ember), TRI(7626, ember)};
const AnimationFrame naro_frames[] = {TRI(7627, spark), TRI(7628, spark), TRI(7629, spark), TRI(7630, spark), TRI(7612, spark), TRI(7631, spark)};
#undef TRI
#undef QUAD
const AnimationEntry debris_animations[] = {
    {"Dirt", 0, 0.0f, 1, 0, 3, dirt_frames},
    {"Dirt2", 0, 0.0f, 1, 0, 3, dirt_2_frames},
    {"Dirt4", 0, 0.0f, 1, 0, 3, dirt_4_frames},
    {"Dirt5", 0, 0.0f, 1, 0, 3, dirt_5_frames},
    {"Stone2", 0, 0.0f, 1, 0, 3, stone_2_frames},
    {"Stone", 0, 0.0f, 1, 0, 4, stone_frames},
    {"Stone3", 0, 0.0f, 1, 0, 3, stone_3_frames},
    {"Stone5", 0, 0.0f, 1, 0, 4, stone_5_frames},
    {"BStone", 0, 0.0f, 1, 0, 3, b_stone_frames},
    {"Bone", 0, 0.0f, 1, 0, 3, bone_frames},
    {"Pumpkin", 0, 0.0f, 1, 0, 3, pumpkin_frames},
    {"Wood", 0, 0.0f, 1, 0, 3, wood_frames},
    {"BigWood", 0, 0.0f, 1, 0, 3, big_wood_frames},
    {"Water", 0, 0.0f, 1, 0, 3, water_frames},
    {"Foam", 0, 0.0f, 1, 0, 3, foam_frames},
    {"BigDirt", 0, 0.0f, 1, 0, 3, big_dirt_frames},
    {"Chainlinks", 0, 0.0f, 1, 0, 3, chainlinks_frames},
    {"Glass", 0, 0.0f, 1, 0, 3, glass_frames},
    {"BrnGlass", 0, 0.0f, 1, 0, 3, brn_glass_frames},
    {"BStoneOG", 0, 0.0f, 1, 0, 3, b_stone_o_g_frames},
    {"Soup", 0, 0.0f, 1, 0, 5, soup_frames},
    {"Machine", 0, 0.0f, 1, 0, 4, machine_frames},
    {"PotBlue", 0, 0.0f, 1, 0, 4, pot_blue_frames},
    {"Tools", 0, 0.0f, 1, 0, 1, tools_frames},
    {"Ore", 0, 5.0f, 1, 0, 3, ore_frames},
    {"Steak", 0, 5.0f, 1, 0, 3, steak_frames},
    {"RedPaint", 0, 0.0f, 1, 0, 3, red_paint_frames},
    {"Weakpoint", 0, 16.0f, -1, 0, 6, weakpoint_frames},
    {"Jelly", 0, 0.0f, 1, 0, 3, jelly_frames},
    {"Lava1", 0, 12.0f, -1, 0, 6, lava_1_frames},
    {"Lava", 0, 12.0f, -1, 0, 4, lava_frames},
    {"Naro", 0, 16.0f, -1, 0, 6, naro_frames},
};
const int32_t debris_families[] = {family_Actors, 0};
const double keep[] = {650, 1};
const double drop[] = {650, 0};
// Gravity 700, turned to the angle of motion, running; fades out from 3.5 s, gone at 4 s.
const BulletSettings slow_chip = {.speed = 10, .gravity = 700, .set_angle = true, .enabled = true};
const BulletSettings fast_chip = {.speed = 200, .gravity = 700, .set_angle = true, .enabled = true};
const FadeSettings chip_fade = {.wait = 3.5f, .fade_out = 0.5f, .destroy_at_end = true, .active = true};
const BehaviourSlot slow_slots[] = {{SlotKind::bullet, &slow_chip}, {SlotKind::fade, &chip_fade}};
const BehaviourSlot fast_slots[] = {{SlotKind::bullet, &fast_chip}, {SlotKind::fade, &chip_fade}};

const int32_t point_1[] = {17};  // "imagepoint 1"
const float part_l_box[] = {0.31914902f, 0.45833403f, -0.053191006f, -0.194444f, 0.489362f, 0.23611099f, 0.489362f, -0.194444f};
const float part_m_box[] = {1.1698114f, 0.4583333f, 0.16981132f, 0.4583333f, 0.16981132f, -0.5416667f, 1.1698114f, -0.5416667f};
const AnimationFrame part_l_frames[] = {{6979, 8, 1, 1.0f, point_1, part_l_box}};
const AnimationFrame part_m_frames[] = {{7086, 8, 1, 1.0f, point_1, part_m_box}};
const AnimationEntry part_l_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, part_l_frames}};
const AnimationEntry part_m_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, part_m_frames}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

}  // namespace

// "Default" names no animation of the table: a chunk starts on "Dirt".
const SpriteTypeInfo Debris_type_info = {type_Debris, 32, debris_animations, debris_families};
#define CHIP(start, w, h, turn, values, slots)                                                    \
    {.type = &Debris_type_info, .animation = &text_Default, .frame = start, .width = w, .height = h, \
     .angle = turn, .number_count = 2, .numbers = values, .behaviour_count = 2, .behaviours = slots}
const SpriteConfig Debris_configs[Debris_config_count] = {
    CHIP(2, 6, 6, 56.6559f, keep, slow_slots),  // 1
    CHIP(2, 6, 6, 107.043f, keep, slow_slots),  // 2
    CHIP(0, 7, 6, -78.6562f, keep, slow_slots),  // 3
    CHIP(0, 7, 6, 0.0f, drop, fast_slots),  // 4
    CHIP(0, 7, 6, 76.5025f, keep, slow_slots),  // 5
    CHIP(1, 8, 7, 102.6334f, keep, slow_slots),  // 6
    CHIP(1, 8, 7, 111.5331f, keep, slow_slots),  // 7
};
#undef CHIP

const SpriteTypeInfo Boss4PartL_type_info = {type_Boss4PartL, 1, part_l_animations, naro_parts};
const SpriteConfig Boss4PartL_configs[Boss4PartL_config_count] = {
    {.type = &Boss4PartL_type_info, .animation = &text_Default, .width = 94, .height = 72, .opacity = 0.9f,
     .angle = 90, .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white},
};
const SpriteTypeInfo Boss4PartM_type_info = {type_Boss4PartM, 1, part_m_animations, naro_parts};
const SpriteConfig Boss4PartM_configs[Boss4PartM_config_count] = {
    {.type = &Boss4PartM_type_info, .animation = &text_Default, .width = 53, .height = 48, .opacity = 0.95f,
     .angle = 180, .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white},
};
