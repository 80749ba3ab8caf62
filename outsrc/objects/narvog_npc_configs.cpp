// NarvogNpc (object type 377): the townsfolk crowd of 4-4 riding on its carrier. Numbers: 0 the
// carrier point ridden (0 its position, 1-3 its image points), 1 and 2 the offset from it, 3 = 1
// releases a Narling when the crowd breaks up. Slot 0 swings the angle up to 20 degrees, slot 1
// bobs by value only, slot 2 spins the "Bite" figures; six draws per creation. Row k - 1 is
// configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t narvog_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
const float gen_poly_5[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame narvog_frames_0[] = {
    {1543, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1544, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1545, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1546, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1544, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_1[] = {
    {1547, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1548, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1549, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1550, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1551, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1552, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1553, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1554, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_2[] = {
    {1555, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1556, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1557, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1558, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1559, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1560, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1561, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1562, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1563, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1564, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1565, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1566, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_3[] = {
    {1567, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1568, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1569, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1570, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1571, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1572, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1573, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1574, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1575, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1576, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1577, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1578, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_4[] = {
    {1579, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1580, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1581, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1582, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_5[] = {
    {1583, 8, 0, 4.0f, nullptr, sprite_rect_polygon},
    {1584, 8, 0, 4.0f, nullptr, sprite_rect_polygon},
    {1585, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1586, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1587, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1588, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1589, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1590, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1591, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1592, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_6[] = {
    {1593, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1594, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_7[] = {
    {1595, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1596, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1597, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1598, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1599, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1600, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_8[] = {
    {1601, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1602, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1603, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1604, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {1605, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {1606, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1603, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1607, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1608, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1609, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_9[] = {
    {1610, 10, 0, 1.0f, nullptr, gen_poly_5}, {1611, 10, 0, 1.0f, nullptr, gen_poly_5},
    {1612, 10, 0, 1.0f, nullptr, gen_poly_5}, {1613, 10, 0, 1.0f, nullptr, gen_poly_5},
    {1614, 10, 0, 1.0f, nullptr, gen_poly_5}, {1615, 10, 0, 1.0f, nullptr, gen_poly_5},
    {1616, 10, 0, 1.0f, nullptr, gen_poly_5}, {1617, 10, 0, 1.0f, nullptr, gen_poly_5},
};
const AnimationFrame narvog_frames_10[] = {
    {1618, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1619, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1620, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1621, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1622, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1623, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_11[] = {
    {1624, 8, 0, 4.0f, nullptr, sprite_rect_polygon},
    {1625, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1626, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1627, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1628, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1629, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1630, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame narvog_frames_12[] = {
    {1631, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1632, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1633, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1634, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1635, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1636, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1637, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
    {1638, 8, 3, 1.0f, narvog_points, sprite_rect_polygon},
};
const AnimationEntry narvog_animations[] = {
    {"PanicRun", 0, 8.0f, -1, 0, 5, narvog_frames_0},
    {"IdlePanic1", 0, 12.0f, -1, 0, 8, narvog_frames_1},
    {"Bite", 0, 8.0f, -1, 0, 12, narvog_frames_2},
    {"Group1", 0, 8.0f, -1, 0, 12, narvog_frames_3},
    {"Group2", 0, 8.0f, -1, 0, 4, narvog_frames_4},
    {"NarvogFall", 0, 32.0f, -1, 2, 10, narvog_frames_5},
    {"Weapon", 0, 0.0f, 1, 0, 2, narvog_frames_6},
    {"Panic", 0, 12.0f, -1, 0, 6, narvog_frames_7},
    {"IdleLook1", 0, 8.0f, 1, 0, 10, narvog_frames_8},
    {"Run1", 0, 16.0f, -1, 0, 8, narvog_frames_9},
    {"Scrabble", 0, 8.0f, -1, 0, 6, narvog_frames_10},
    {"Sleep", 0, 4.0f, -1, 0, 7, narvog_frames_11},
    {"Conductor", 0, 8.0f, -1, 0, 8, narvog_frames_12},
};
const int32_t narvog_families[] = {family_Actors, 0};
const WaveSettings narvog_wave_0 = {.movement = 5,
                                    .period = 1.0,
                                    .period_random = 0.3f,
                                    .period_offset_random = 1.0,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_1 = {
    .movement = 7, .period = 1.0, .period_offset_random = 1.0, .magnitude = 6.0};
const WaveSettings narvog_wave_2 = {.movement = 5,
                                    .period = 0.8,
                                    .period_random = 0.2f,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_3 = {.movement = 5,
                                    .period = 0.6,
                                    .period_random = 1,
                                    .period_offset_random = 1.0,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_4 = {.movement = 5,
                                    .period = 0.8,
                                    .period_random = 0.4f,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_5 = {.movement = 5,
                                    .period = 0.3,
                                    .period_random = 0.5f,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_6 = {.enabled = 0,
                                    .movement = 5,
                                    .period = 0.3,
                                    .period_random = 0.5f,
                                    .period_offset = 0.2,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_7 = {
    .movement = 7, .period = 0.3, .period_offset_random = 0.3, .magnitude = 1.0};
const WaveSettings narvog_wave_8 = {.movement = 5,
                                    .period = 0.3,
                                    .period_random = 0.5f,
                                    .period_offset = 0.2,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_9 = {.movement = 5,
                                    .period = 0.3,
                                    .period_random = 0.5f,
                                    .period_offset = 0.6,
                                    .period_offset_random = 0.8,
                                    .magnitude = 20.0};
const WaveSettings narvog_wave_10 = {.movement = 5,
                                     .period = 0.8,
                                     .period_random = 0.4f,
                                     .period_offset_random = 1.0,
                                     .magnitude = 20.0};
const RotateSettings narvog_rotate_0 = {.speed = 0.0f};
const RotateSettings narvog_rotate_1 = {.speed = -300.0f};
const RotateSettings narvog_rotate_2 = {.speed = 260.0f};
const BehaviourSlot narvog_slots_0[] = {{SlotKind::wave, &narvog_wave_0},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_1[] = {{SlotKind::wave, &narvog_wave_2},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_2[] = {{SlotKind::wave, &narvog_wave_3},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_3[] = {{SlotKind::wave, &narvog_wave_4},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_4[] = {{SlotKind::wave, &narvog_wave_5},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_5[] = {{SlotKind::wave, &narvog_wave_6},
                                        {SlotKind::wave, &narvog_wave_7},
                                        {SlotKind::rotate, &narvog_rotate_1}};
const BehaviourSlot narvog_slots_6[] = {{SlotKind::wave, &narvog_wave_6},
                                        {SlotKind::wave, &narvog_wave_7},
                                        {SlotKind::rotate, &narvog_rotate_2}};
const BehaviourSlot narvog_slots_7[] = {{SlotKind::wave, &narvog_wave_8},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_8[] = {{SlotKind::wave, &narvog_wave_9},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
const BehaviourSlot narvog_slots_9[] = {{SlotKind::wave, &narvog_wave_10},
                                        {SlotKind::wave, &narvog_wave_1},
                                        {SlotKind::rotate, &narvog_rotate_0}};
// Numbers 0-3.
const double narvog_numbers_0[4] = {1.0, -5.0, 30.0};
const double narvog_numbers_1[4] = {3.0, -5.0, 15.0};
const double narvog_numbers_2[4] = {1.0, -40.0, 40.0};
const double narvog_numbers_3[4] = {1.0, -45.0, 25.0, 1.0};
const double narvog_numbers_4[4] = {3.0, -20.0, 5.0, 1.0};
const double narvog_numbers_5[4] = {1.0, 20.0, 10.0, 1.0};
const double narvog_numbers_6[4] = {1.0, -35.0, -10.0};
const double narvog_numbers_7[4] = {1.0, 0.0, -50.0};
const double narvog_numbers_8[4] = {3.0, 15.0, 45.0};
const double narvog_numbers_9[4] = {0.0, -20.0, -8.0};
const double narvog_numbers_10[4] = {0.0, 10.0, -22.0};
const double narvog_numbers_11[4] = {0.0, 60.0, -8.0};
const double narvog_numbers_12[4] = {0.0, 140.0, -8.0};
const double narvog_numbers_13[4] = {2.0, -10.0, 10.0};
const double narvog_numbers_14[4] = {2.0, -10.0, -20.0, 1.0};
const double narvog_numbers_15[4] = {0.0, -40.0, -8.0};
const double narvog_numbers_16[4] = {0.0, 40.0, -8.0};
const double narvog_numbers_17[4] = {0.0, 120.0, -8.0};
const double narvog_numbers_18[4] = {0.0, -80.0, -8.0};
const double narvog_numbers_19[4] = {0.0, -50.0, -22.0};
const double narvog_numbers_20[4] = {0.0, 0.0, -8.0};
const double narvog_numbers_21[4] = {0.0, 80.0, -8.0};
const double narvog_numbers_22[4] = {0.0, 110.0, -22.0};
const double narvog_numbers_23[4] = {2.0, 40.0, 10.0, 1.0};
const double narvog_numbers_24[4] = {2.0, 15.0, 20.0};
const double narvog_numbers_25[4] = {3.0, 50.0, 24.0};
const double narvog_numbers_26[4] = {0.0, -60.0, -8.0};
const double narvog_numbers_27[4] = {0.0, 20.0, -8.0};
const double narvog_numbers_28[4] = {0.0, 100.0, -8.0};
const double narvog_numbers_29[4] = {1.0, 10.0, -10.0};
const double narvog_numbers_30[4] = {1.0, -15.0, -20.0};
const double narvog_numbers_31[4] = {2.0, 20.0, 10.0};
const double narvog_numbers_32[4] = {3.0, 25.0, 15.0, 1.0};
const double narvog_numbers_33[4] = {2.0, 10.0, 10.0};
const double narvog_numbers_34[4] = {1.0, -15.0, -2.0, 1.0};
const double narvog_numbers_35[4] = {1.0, 2.0, -18.0};
const double narvog_numbers_36[4] = {1.0, 60.0, -20.0};
const double narvog_numbers_37[4] = {2.0, -20.0, 10.0, 1.0};

}  // namespace

const SpriteTypeInfo NarvogNpc_type_info = {type_NarvogNpc, 13, narvog_animations, narvog_families};
// animation, frame, width, height, angle, numbers 0-3, behaviour slots
#define NARVOG(anim, f, w, h, turn, n, slots)                                                     \
    {                                                                                             \
        .type = &NarvogNpc_type_info, .animation = &anim, .frame = f, .width = w, .height = h,    \
        .angle = turn, .number_count = 4, .numbers = n, .behaviour_count = 3, .behaviours = slots \
    }
const SpriteConfig NarvogNpc_configs[NarvogNpc_config_count] = {
    NARVOG(text_Group2, 0, -72, 54, 0, narvog_numbers_0, narvog_slots_0),               // 1
    NARVOG(text_Group2, 0, -72, 54, 0, narvog_numbers_1, narvog_slots_1),               // 2
    NARVOG(text_Weapon, 0, -69, 22, 55, narvog_numbers_2, narvog_slots_2),              // 3
    NARVOG(text_Weapon, 0, -69, 22, 112.0404f, narvog_numbers_0, narvog_slots_2),       // 4
    NARVOG(text_Group1, 4, -47, 44, -44.0824f, narvog_numbers_3, narvog_slots_0),       // 5
    NARVOG(text_Group1, 0, -47, 46, -78.4605f, narvog_numbers_4, narvog_slots_3),       // 6
    NARVOG(text_Group1, 0, -47, 46, 0, narvog_numbers_5, narvog_slots_1),               // 7
    NARVOG(text_Weapon, 1, -38, 12, 37.1167f, narvog_numbers_6, narvog_slots_2),        // 8
    NARVOG(text_PanicRun, 0, -36, 38, -20, narvog_numbers_7, narvog_slots_4),           // 9
    NARVOG(text_PanicRun, 0, -36, 38, 37.5774f, narvog_numbers_8, narvog_slots_4),      // 10
    NARVOG(text_Bite, 4, -29, 23, 173.5125f, narvog_numbers_9, narvog_slots_5),         // 11
    NARVOG(text_Bite, 4, -29, 23, 173.5125f, narvog_numbers_10, narvog_slots_6),        // 12
    NARVOG(text_Bite, 4, -29, 23, 173.5125f, narvog_numbers_11, narvog_slots_5),        // 13
    NARVOG(text_Bite, 4, -29, 23, 173.5125f, narvog_numbers_12, narvog_slots_5),        // 14
    NARVOG(text_IdlePanic1, 2, -27, 36, 102.3746f, narvog_numbers_13, narvog_slots_7),  // 15
    NARVOG(text_IdlePanic1, 4, -27, 39, 17.4353f, narvog_numbers_14, narvog_slots_7),   // 16
    NARVOG(text_Bite, 1, -25, 37, 50, narvog_numbers_15, narvog_slots_5),               // 17
    NARVOG(text_Bite, 1, -25, 37, 50, narvog_numbers_16, narvog_slots_5),               // 18
    NARVOG(text_Bite, 1, -25, 37, 50, narvog_numbers_17, narvog_slots_5),               // 19
    NARVOG(text_Bite, 0, 23, 34, -135, narvog_numbers_18, narvog_slots_5),              // 20
    NARVOG(text_Bite, 0, 23, 34, -135, narvog_numbers_19, narvog_slots_6),              // 21
    NARVOG(text_Bite, 0, 23, 34, -135, narvog_numbers_20, narvog_slots_5),              // 22
    NARVOG(text_Bite, 0, 23, 34, -135, narvog_numbers_21, narvog_slots_5),              // 23
    NARVOG(text_Bite, 0, 23, 34, -135, narvog_numbers_22, narvog_slots_6),              // 24
    NARVOG(text_Bite, 0, 23, 34, -7.9136f, narvog_numbers_23, narvog_slots_7),          // 25
    NARVOG(text_IdlePanic1, 0, 27, 38, -50, narvog_numbers_24, narvog_slots_8),         // 26
    NARVOG(text_IdlePanic1, 0, 27, 38, 10, narvog_numbers_25, narvog_slots_8),          // 27
    NARVOG(text_Bite, 2, 29, 27, -7.9136f, narvog_numbers_26, narvog_slots_5),          // 28
    NARVOG(text_Bite, 2, 29, 27, -7.9136f, narvog_numbers_27, narvog_slots_5),          // 29
    NARVOG(text_Bite, 2, 29, 27, -7.9136f, narvog_numbers_28, narvog_slots_5),          // 30
    NARVOG(text_PanicRun, 0, 36, 38, -104.345f, narvog_numbers_29, narvog_slots_4),     // 31
    NARVOG(text_Weapon, 1, 38, 12, -98.0287f, narvog_numbers_30, narvog_slots_2),       // 32
    NARVOG(text_Weapon, 1, 38, 12, -86.9739f, narvog_numbers_25, narvog_slots_8),       // 33
    NARVOG(text_Weapon, 1, 38, 12, -56.1287f, narvog_numbers_31, narvog_slots_2),       // 34
    NARVOG(text_Group1, 7, 43, 45, 0.487f, narvog_numbers_32, narvog_slots_0),          // 35
    NARVOG(text_Group1, 7, 43, 45, 50, narvog_numbers_33, narvog_slots_9),              // 36
    NARVOG(text_Group2, 2, 60, 50, -41.8724f, narvog_numbers_34, narvog_slots_2),       // 37
    NARVOG(text_Weapon, 0, 69, 22, -107.9587f, narvog_numbers_35, narvog_slots_2),      // 38
    NARVOG(text_Weapon, 0, 69, 22, -11.217f, narvog_numbers_36, narvog_slots_2),        // 39
    NARVOG(text_Group2, 4, 69, 53, 14.1597f, narvog_numbers_37, narvog_slots_7),        // 40
};
#undef NARVOG
