// AxisCannon (object type 433): the barrel cannons the player's drill climbs into. Numbers 0-8:
// launch speed bonus, state, cool-down left and its length (2 s), a ready flag, aim angle, rest
// angle and home x and y (the layout start fills the last three); text 0 the axis it slides on
// ("X" or "Y"). Slot 0 an unpinned pin; slot 1 a value-only wave the cannon events read (three
// draws). Every row starts on "Off" (frame 1 held to 0), 93 wide. One row: angle, height, axis,
// wave, numbers.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t three_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
const float off_box[] = {-0.37634405f, -0.2916669f, 0.06451625f, -0.2916669f,
                         0.06451723f,  0.2916671f,  -0.37634405f, 0.2916671f};
const float on_box[] = {-0.34782612f, -0.2916659f, 0.48913106f, -0.2916659f,
                        0.48913106f,  0.2916661f,  -0.34782612f, 0.2916661f};
const float fire_box[] = {-0.3555556f, -0.291666f, 0.49999902f, -0.291666f,
                          0.49999902f, 0.29166597f, -0.3555556f, 0.29166597f};
const float fired_box[] = {-0.3666667f, -0.291666f, 0.4888879f, -0.291666f,
                           0.4888879f,  0.29166597f, -0.3666667f, 0.29166597f};
#define C(id, d, box) {id, 8, 3, d, three_points, box}
const AnimationFrame off_frames[] = {C(2092, 1.0f, off_box)};
const AnimationFrame on_frames[] = {C(2093, 1.0f, on_box), C(2094, 1.0f, on_box), C(2095, 1.0f, on_box),
                                    C(2096, 1.0f, on_box), C(2093, 1.0f, on_box), C(2097, 1.0f, on_box),
                                    C(2095, 1.0f, on_box), C(2096, 1.0f, on_box)};
// Frame 9 holds for a second before the last.
const AnimationFrame fire_frames[] = {
    C(2098, 1.0f, fire_box),   C(2099, 1.0f, fire_box),   C(2100, 1.0f, fire_box),  C(2101, 1.0f, fire_box),
    C(2102, 1.0f, fire_box),   C(2103, 1.0f, fire_box),   C(2104, 1.0f, fire_box),  C(2105, 1.0f, fire_box),
    C(2106, 1.0f, fired_box),  C(2107, 24.0f, fired_box), C(2107, 1.0f, fired_box)};
const AnimationFrame reset_frames[] = {C(2108, 1.0f, on_box), C(2109, 1.0f, on_box), C(2110, 1.0f, on_box),
                                       C(2111, 1.0f, on_box), C(2108, 1.0f, on_box), C(2109, 1.0f, on_box),
                                       C(2112, 1.0f, on_box), C(2111, 1.0f, on_box)};
#undef C
const AnimationEntry cannon_animations[] = {{"Off", 0, 5.0f, 1, 0, 1, off_frames},
                                            {"On", 0, 32.0f, -1, 0, 8, on_frames},
                                            {"Fire", 0, 24.0f, 1, 0, 11, fire_frames},
                                            {"Reset", 0, 16.0f, -1, 0, 8, reset_frames}};

const double cannon_numbers[][9] = {
    {350, 0, 0, 2, 1, -90, 0, 0, 0},  // 1
    {650, 0, 0, 2, 1, -90, 0, 0, 0},  // 2
    {650, 0, 0, 2, 1, 210, 0, 0, 0},  // 3
    {210, 0, 0, 2, 1, 245, 0, 0, 0},  // 4
    {400, 0, 0, 2, 1, 90, 0, 0, 0},  // 5
    {400, 0, 0, 2, 1, 185, 0, 0, 0},  // 6
    {500, 0, 0, 2, 1, 190, 0, 0, 0},  // 7
    {520, 0, 0, 2, 1, 185, 0, 0, 0},  // 8
    {520, 0, 0, 2, 1, 190, 0, 0, 0},  // 9
    {650, 0, 0, 2, 1, 210, 0, 0, 0},  // 10
    {700, 0, 0, 2, 1, 100, 0, 0, 0},  // 11
    {700, 0, 0, 2, 1, 212, 0, 0, 0},  // 12
    {130, 0, 0, 2, 1, 315, 0, 0, 0},  // 13
    {650, 0, 0, 2, 1, -90, 0, 0, 0},  // 14
    {750, 0, 0, 2, 1, 0, 0, 0, 0},  // 15
    {600, 0, 0, 2, 1, 300, 0, 0, 0},  // 16
    {600, 0, 0, 2, 1, -50, 0, 0, 0},  // 17
    {400, 0, 0, 2, 1, -45, 0, 0, 0},  // 18
    {600, 0, 0, 2, 1, 0, 0, 0, 0},  // 19
    {650, 0, 0, 2, 1, -5, 0, 0, 0},  // 20
    {750, 0, 0, 2, 1, 0, 0, 0, 0},  // 21
    {450, 0, 0, 2, 1, 90, 0, 0, 0},  // 22
    {130, 0, 0, 2, 1, -55, 0, 0, 0},  // 23
    {370, 0, 0, 2, 1, -60, 0, 0, 0},  // 24
    {400, 0, 0, 2, 1, -1, 0, 0, 0},  // 25
    {520, 0, 0, 2, 1, -10, 0, 0, 0},  // 26
    {540, 0, 0, 2, 1, -5, 0, 0, 0},  // 27
    {550, 0, 0, 2, 1, -30, 0, 0, 0},  // 28
    {550, 0, 0, 2, 1, -8, 0, 0, 0},  // 29
    {550, 0, 0, 2, 1, 0, 0, 0, 0},  // 30
    {560, 0, 0, 2, 1, -3, 0, 0, 0},  // 31
    {560, 0, 0, 2, 1, 20, 0, 0, 0},  // 32
    {600, 0, 0, 2, 1, -36, 0, 0, 0},  // 33
    {630, 0, 0, 2, 1, -6, 0, 0, 0},  // 34
    {650, 0, 0, 2, 1, -80, 0, 0, 0},  // 35
    {650, 0, 0, 2, 1, -16, 0, 0, 0},  // 36
    {650, 0, 0, 2, 1, -12, 0, 0, 0},  // 37
    {650, 0, 0, 2, 1, -6, 0, 0, 0},  // 38
    {650, 0, 0, 2, 1, -5, 0, 0, 0},  // 39
    {650, 0, 0, 2, 1, -5, 0, 0, 0},  // 40
    {650, 0, 0, 2, 1, -5, 0, 0, 0},  // 41
    {650, 0, 0, 2, 1, -3, 0, 0, 0},  // 42
    {650, 0, 0, 2, 1, 45, 0, 0, 0},  // 43
    {690, 0, 0, 2, 1, -90, 0, 0, 0},  // 44
    {700, 0, 0, 2, 1, -45, 0, 0, 0},  // 45
    {750, 0, 0, 2, 0, -44, 0, 0, 0},  // 46
    {750, 0, 0, 2, 1, -90, 0, 0, 0},  // 47
    {750, 0, 0, 2, 1, -45, 0, 0, 0},  // 48
    {130, 0, 0, 2, 1, -55, 0, 0, 0},  // 49
    {130, 0, 0, 2, 1, 315, 0, 0, 0},  // 50
    {650, 0, 0, 2, 1, -45, 0, 0, 0},  // 51
    {130, 0, 0, 2, 1, -55, 0, 0, 0},  // 52
    {550, 0, 0, 2, 1, -5, 0, 0, 0},  // 53
    {380, 0, 0, 2, 1, -60, 0, 0, 0},  // 54
    {550, 0, 0, 2, 1, 0, 0, 0, 0},  // 55
    {650, 0, 0, 2, 1, -16, 0, 0, 0},  // 56
    {700, 0, 0, 2, 1, -87, 0, 0, 0},  // 57
};
static_assert(std::size(cannon_numbers) == 57);

// Value-only waves: disabled, 4 s, magnitude 64 unless a row says otherwise.
const WaveSettings wave_still = {.enabled = 0, .movement = 7, .period = 4, .magnitude = 64};
const WaveSettings wave_on_5_0_90 = {.enabled = 1, .movement = 7, .period = 5, .period_offset = 0, .magnitude = 90};
const WaveSettings wave_on_3_5_0_80 = {.enabled = 1, .movement = 7, .period = 3.5, .period_offset = 0, .magnitude = 80};
const WaveSettings wave_on_3_1_32 = {.enabled = 1, .movement = 7, .period = 3, .period_offset = 1, .magnitude = 32};
const WaveSettings wave_off_2_1_32 = {.enabled = 0, .movement = 7, .period = 2, .period_offset = 1, .magnitude = 32};
const WaveSettings wave_on_4_0_80 = {.enabled = 1, .movement = 7, .period = 4, .period_offset = 0, .magnitude = 80};
const WaveSettings wave_on_3_0_64 = {.enabled = 1, .movement = 7, .period = 3, .period_offset = 0, .magnitude = 64};
const WaveSettings wave_on_4_1_96 = {.enabled = 1, .movement = 7, .period = 4, .period_offset = 1, .magnitude = 96};
const WaveSettings wave_on_5_2_4_90 = {.enabled = 1, .movement = 7, .period = 5, .period_offset = 2.4, .magnitude = 90};
const BehaviourSlot wave_still_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_still}};
const BehaviourSlot wave_on_5_0_90_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_5_0_90}};
const BehaviourSlot wave_on_3_5_0_80_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_3_5_0_80}};
const BehaviourSlot wave_on_3_1_32_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_3_1_32}};
const BehaviourSlot wave_off_2_1_32_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_off_2_1_32}};
const BehaviourSlot wave_on_4_0_80_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_4_0_80}};
const BehaviourSlot wave_on_3_0_64_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_3_0_64}};
const BehaviourSlot wave_on_4_1_96_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_4_1_96}};
const BehaviourSlot wave_on_5_2_4_90_slots[] = {{SlotKind::pin}, {SlotKind::wave, &wave_on_5_2_4_90}};

void cannon_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_AxisCannon(*f, *s);
}

}  // namespace

const SpriteTypeInfo AxisCannon_type_info = {type_AxisCannon, 4, cannon_animations};

#define CANNON(a, h, axis, wave, k)                                                               \
    {.type = &AxisCannon_type_info, .animation = &text_Default, .frame = 1, .width = 93, .height = h, \
     .angle = a, .number_count = 9, .numbers = cannon_numbers[(k)-1], .text_0 = &axis,            \
     .on_frame_changed = cannon_frame_changed, .behaviour_count = 2, .behaviours = wave##_slots}
const SpriteConfig AxisCannon_configs[AxisCannon_config_count] = {
    CANNON(-90, -72, text_X, wave_still, 1),  // 1: "2-1"
    CANNON(-90, -72, text_X, wave_still, 2),  // 2: "3-1"
    CANNON(90, -72, text_X, wave_still, 3),  // 3: "3-1"
    CANNON(180, -72, text_Y_2279, wave_still, 4),  // 4: "4-4"
    CANNON(180, -72, text_Y_2279, wave_still, 5),  // 5: "4-4"
    CANNON(180, -72, text_X, wave_still, 6),  // 6: "3-1"
    CANNON(180, -72, text_X, wave_still, 7),  // 7: "3-1"
    CANNON(180, -72, text_X, wave_still, 8),  // 8: "3-1"
    CANNON(180, -72, text_X, wave_still, 9),  // 9: "3-1"
    CANNON(180, -72, text_X, wave_still, 10),  // 10: "3-1"
    CANNON(180, -72, text_X, wave_still, 11),  // 11: "3-1"
    CANNON(180, -72, text_X, wave_still, 12),  // 12: "1-A"
    CANNON(-90, 72, text_X, wave_on_5_0_90, 13),  // 13: "3-1"
    CANNON(-90, 72, text_X, wave_still, 14),  // 14: "3-1"
    CANNON(-90, 72, text_X, wave_still, 15),  // 15: "Test Stage"
    CANNON(-55, 72, text_X, wave_still, 16),  // 16: "3-1"
    CANNON(-50, 72, text_X, wave_still, 17),  // 17: "1-A"
    CANNON(-45, 72, text_X, wave_still, 18),  // 18: "3-1"
    CANNON(-45, 72, text_X, wave_still, 19),  // 19: "1-A"
    CANNON(-45, 72, text_Y_2279, wave_on_3_5_0_80, 20),  // 20: "1-A"
    CANNON(-45, 72, text_X, wave_still, 21),  // 21: "Test Stage"
    CANNON(-30, 72, text_X, wave_still, 22),  // 22: "1-A"
    CANNON(0, 72, text_X, wave_still, 23),  // 23: "3-1"
    CANNON(0, 72, text_Y_2279, wave_still, 24),  // 24: "4-4"
    CANNON(0, 72, text_Y_2279, wave_still, 25),  // 25: "4-4"
    CANNON(0, 72, text_X, wave_still, 26),  // 26: "3-1"
    CANNON(0, 72, text_X, wave_still, 27),  // 27: "1-A"
    CANNON(0, 72, text_X, wave_still, 28),  // 28: "1-A"
    CANNON(0, 72, text_X, wave_still, 29),  // 29: "1-A"
    CANNON(0, 72, text_X, wave_still, 30),  // 30: "1-A"
    CANNON(0, 72, text_Y_2279, wave_on_3_1_32, 31),  // 31: "1-A"
    CANNON(0, 72, text_Y_2279, wave_off_2_1_32, 32),  // 32: "1-A"
    CANNON(0, 72, text_X, wave_still, 33),  // 33: "1-A"
    CANNON(0, 72, text_X, wave_still, 34),  // 34: "1-A"
    CANNON(0, 72, text_X, wave_still, 35),  // 35: "3-1"
    CANNON(0, 72, text_X, wave_still, 36),  // 36: "1-A"
    CANNON(0, 72, text_X, wave_still, 37),  // 37: "3-1"
    CANNON(0, 72, text_X, wave_still, 38),  // 38: "1-A", "Test Stage"
    CANNON(0, 72, text_X, wave_still, 39),  // 39: "1-A"
    CANNON(0, 72, text_Y_2279, wave_still, 40),  // 40: "1-A"
    CANNON(0, 72, text_Y_2279, wave_on_4_0_80, 41),  // 41: "1-A", "3-1"
    CANNON(0, 72, text_Y_2279, wave_on_3_0_64, 42),  // 42: "1-A"
    CANNON(0, 72, text_Y_2279, wave_still, 43),  // 43: "1-A"
    CANNON(0, 72, text_X, wave_on_4_1_96, 44),  // 44: "1-A"
    CANNON(0, 72, text_X, wave_still, 45),  // 45: "1-1"
    CANNON(0, 72, text_X, wave_still, 46),  // 46: "1-4Old"
    CANNON(0, 72, text_X, wave_still, 47),  // 47: "Test Stage"
    CANNON(0, 72, text_X, wave_still, 48),  // 48: "Test Stage"
    CANNON(14, 72, text_Y_2279, wave_off_2_1_32, 49),  // 49: "1-A"
    CANNON(45, 72, text_X, wave_on_5_2_4_90, 50),  // 50: "3-1"
    CANNON(45, 72, text_Y_2279, wave_still, 51),  // 51: "1-A"
    CANNON(55, 72, text_X, wave_still, 52),  // 52: "1-A"
    CANNON(55, 72, text_X, wave_still, 53),  // 53: "1-A"
    CANNON(90, 72, text_Y_2279, wave_still, 54),  // 54: "4-4"
    CANNON(90, 72, text_X, wave_still, 55),  // 55: "1-A"
    CANNON(90, 72, text_X, wave_still, 56),  // 56: "3-1"
    CANNON(90, 72, text_X, wave_still, 57),  // 57: "3-1"
};
#undef CANNON
