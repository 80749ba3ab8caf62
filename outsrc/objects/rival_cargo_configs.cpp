// The rival, the world-4 rock band, combo zones, cyclops parts, breakable boats and the convoy's
// cargo (object types 130 and 143 to 147): animation tables and one row per configuration. One
// frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.3571426f,  -0.7857139f,   0.3571434f,    -0.7857139f, 0.3571434f,
                           -0.19047588f, 0.0000004172f, 0.0000000596f, -0.3571426f, -0.19047588f};
const float polygon_1[] = {-0.3571426f,  -0.74999964f,  0.3571434f,    -0.74999964f, 0.3571434f,
                           -0.18181765f, 0.0000004172f, 0.0000003576f, -0.3571426f,  -0.18181765f};
const float polygon_2[] = {-0.28571358f, -0.7857139f,   0.3333344f,    -0.7857139f,  0.3333344f,
                           -0.19047588f, 0.0000004172f, 0.0000000596f, -0.28571358f, -0.19047588f};
const float polygon_3[] = {-0.3571416f,  -0.7857139f,   0.3095234f,    -0.7857139f, 0.3095234f,
                           -0.19047588f, 0.0000004172f, 0.0000000596f, -0.3571416f, -0.19047588f};
const float polygon_4[] = {-0.35714155f, -0.7857139f,   0.35714346f,   -0.7857139f,  0.35714346f,
                           -0.19047588f, 0.0000004768f, 0.0000000596f, -0.35714155f, -0.19047588f};
const float polygon_5[] = {-0.3571426f,  -0.7857139f,   0.3571424f,    -0.7857139f, 0.3571434f,
                           -0.19047588f, 0.0000004172f, 0.0000000596f, -0.3571426f, -0.19047588f};
const float polygon_6[] = {-0.1875f,      -0.4125f, 0.18749994f,    -0.4125f, 0.18749994f,
                           -0.100000024f, 0,        -0.0000000596f, -0.1875f, -0.100000024f};
const float polygon_7[] = {0.078125f,   0.2857144f, 0.25f,       0.047619402f, 0.078125f,
                           -0.1904766f, -0.1875f,   -0.2619046f, -0.1875f,     0.3571434f};
const float polygon_8[] = {-0.31666666f,  -0.43333367f,  -0.01666665f, -0.54999965f,
                           0.28333336f,   -0.43333367f,  0.28333336f,  -0.099999666f,
                           0.0000003576f, 0.0000003576f, -0.31666666f, -0.116666675f};
const float polygon_9[] = {-0.4523806f, -0.7857139f,   0.33333337f, -0.7857139f,
                           0.33333337f, 0.0000000596f, -0.4523806f, 0.0000000596f};
const float polygon_10[] = {-0.23750001f, -0.4125f,       0.17500001f,  -0.4125f,
                            0.17500001f,  -0.0000000596f, -0.23750001f, -0.0000000596f};
const float polygon_11[] = {-0.078125f, 0.40476137f, -0.078125f, -0.2619056f,
                            -0.359375f, -0.2619046f, -0.359375f, 0.4047624f};
const float polygon_12[] = {-0.078125f, 0.5476185f,   -0.078125f, -0.11904845f,
                            -0.359375f, -0.11904743f, -0.359375f, 0.5476196f};
const float polygon_13[] = {-0.078125f, 0.45238042f,  -0.078125f, -0.21428657f,
                            -0.359375f, -0.21428555f, -0.359375f, 0.45238143f};
const float polygon_14[] = {-0.785713f,  -0.40476155f, -0.119048f,  -0.40476155f, -0.119048f,
                            0.19047648f, -0.428571f,   0.38095242f, -0.785713f,   0.19047648f};
const float polygon_15[] = {-0.785713f,  -0.39534873f, -0.119048f,  -0.39534873f, -0.119048f,
                            0.18604726f, -0.428571f,   0.37209326f, -0.785713f,   0.18604726f};
const float polygon_16[] = {-0.24999966f, -0.7857139f,   0.29166737f,   -0.7857139f,  0.29166737f,
                            -0.19047588f, 0.0000003576f, 0.0000000596f, -0.24999966f, -0.19047588f};
const float polygon_17[] = {-0.24999966f, -0.780952f,    0.29166737f,  -0.780952f,   0.29166737f,
                            -0.18571395f, 0.0000003576f, 0.004761994f, -0.24999966f, -0.18571395f};
const float polygon_18[] = {-0.21428543f, -0.7857139f,   0.25000057f,   -0.7857139f,  0.25000057f,
                            -0.19047588f, 0.0000005662f, 0.0000000596f, -0.21428543f, -0.19047588f};
const float polygon_19[] = {-0.245833f,   -0.7857139f,   0.29583403f,   -0.7857139f, 0.29583403f,
                            -0.19047588f, 0.0041670203f, 0.0000000596f, -0.245833f,  -0.19047588f};
const float polygon_20[] = {-0.309523f, -0.74999964f, 0.309524f, -0.74999964f,
                            0.309524f,  -0.18181765f, 0,         0.0000003576f,
                            -0.309523f, -0.18181765f};
const float polygon_21[] = {-0.245833f,    -0.4124998f,   0.29583403f, -0.4124998f, 0.29583403f,
                            -0.099999994f, 0.0041670203f, 0,           -0.245833f,  -0.099999994f};
const float polygon_22[] = {-0.16666609f, -0.76744175f, 0.1944449f,     -0.76744175f,
                            0.1944449f,   -0.18604678f, -0.0000001192f, 0.0000002384f,
                            -0.16666609f, -0.18604678f};
const float polygon_23[] = {-0.35416666f, -0.9047619f, 0.6458333f,   -0.9047619f,
                            0.6458333f,   0.09523809f, -0.35416666f, 0.09523809f};
const float polygon_24[] = {-0.31249964f, -0.7857139f,   0.22916737f,   -0.7857139f,  0.22916737f,
                            -0.19047588f, -0.062499642f, 0.0000000596f, -0.31249964f, -0.19047588f};
const float polygon_25[] = {-0.09523839f, 0.38636416f, -0.09523839f, -0.24999982f,
                            -0.3809524f,  -0.2500008f, -0.3809524f,  0.3863632f};
const float polygon_26[] = {-0.299999f, -0.5156247f, 0.26000002f, -0.5156247f, 0.26000002f,
                            -0.125f,    0,           0,           -0.299999f,  -0.125f};
const float polygon_27[] = {-0.52272725f, -0.9375f,     0.37878877f,    -0.9375f,     0.37878877f,
                            -0.25000006f, -0.15151426f, -0.0000000596f, -0.52272725f, -0.25000006f};
const float polygon_28[] = {-0.54545456f, -0.9375f,     0.37878942f,    -0.9375f,     0.37878942f,
                            -0.25000006f, -0.15151456f, -0.0000000596f, -0.54545456f, -0.25000006f};
const float polygon_29[] = {-0.4999987f,  -0.7857139f,  0.21428633f,   -0.7857139f, 0.21428633f,
                            -0.19047588f, -0.14285666f, 0.0000000596f, -0.4999987f, -0.19047588f};
const float polygon_30[] = {-0.364582f,   -0.7857139f,   0.349703f,     -0.7857139f, 0.349703f,
                            -0.19047588f, -0.007439971f, 0.0000000596f, -0.364582f,  -0.19047588f};
const float polygon_31[] = {-0.027f, -0.03f, 0.027f, -0.03f, 0.027f, 0.03f, -0.027f, 0.03f};
const float polygon_32[] = {-0.5f, -0.5f, 0, -0.5f, 0, 0.5f, -0.5f, 0.5f};
const float polygon_33[] = {-0.5f, -0.2f, 0.5f,  -0.2f, 0.5f,  0.1f,
                            0.3f,  0.5f,  -0.3f, 0.5f,  -0.5f, 0.1f};
const float polygon_34[] = {-0.5f, -0.2f, -0.2f, -0.5f, 0.2f, -0.5f, 0.5f, -0.2f, 0.5f,
                            0.1f,  0.3f,  0.5f,  0,     0.5f, -0.3f, 0.5f, -0.5f, 0.1f};
const int32_t points_17[] = {17};
const int32_t points_17_18[] = {17, 18};
const int32_t points_17_18_19_20[] = {17, 18, 19, 20};
const int32_t points_17_18_19[] = {17, 18, 19};
const int32_t points_17_18_12_13[] = {17, 18, 12, 13};
const double numbers_0[] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const double numbers_1[] = {20, 0, 0, 0, 0, 0, 0, 0, 270, 0, 0, 0};
const double numbers_2[] = {2, 0};
const double numbers_3[] = {3, 0};
const double numbers_4[] = {5, 0};
const double numbers_5[] = {6, 0};
const double numbers_6[] = {1, 0};
const double numbers_7[] = {4, 0};
const double numbers_8[] = {7, 0};
const double numbers_9[] = {8, 0};
const double numbers_10[] = {41, 0};
const double numbers_11[] = {0, 0};
const double numbers_12[] = {0, 0, 0, 0};
const double numbers_13[] = {0, 0, 0, 2};
const double numbers_14[] = {0, 0, 0, 3};
const double numbers_15[] = {0, 0, 0, 1};
const SpriteEffectParam effect_params_0[] = {{0x0, 1}, {0x10000, 0}, {0x20000, 0}};
const SpriteEffectParam effect_params_1[] = {{0x0, 1}, {0x10000, 1}, {0x20000, 1}};
const PlatformSettings platform_settings_0 = {.max_speed = 150,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 450,
                                              .gravity = 6000,
                                              .max_fall_speed = 6000,
                                              .enabled = true,
                                              .on_landed = platform_trigger<on_landed_Mint>};
const BulletSettings bullet_settings_1 = {.set_angle = true};
const BehaviourSlot mint_slots_2[] = {{SlotKind::platform, &platform_settings_0},
                                      {SlotKind::bullet, &bullet_settings_1}};
const PlatformSettings platform_settings_3 = {.max_speed = 150,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 450,
                                              .gravity = 6000,
                                              .max_fall_speed = 6000,
                                              .enabled = false,
                                              .on_landed = platform_trigger<on_landed_Mint>};
const BehaviourSlot mint_slots_4[] = {{SlotKind::platform, &platform_settings_3},
                                      {SlotKind::bullet, &bullet_settings_1}};
const BulletSettings bullet_settings_5 = {.set_angle = false};
const BehaviourSlot mint_slots_6[] = {{SlotKind::platform, &platform_settings_3},
                                      {SlotKind::bullet, &bullet_settings_5}};
const BehaviourSlot pin_slots_7[] = {{SlotKind::pin}};
const SolidSettings solid_settings_8 = {};
const BehaviourSlot solid_slots_9[] = {{SlotKind::solid, &solid_settings_8}};
const WaveSettings wave_settings_10 = {
    .enabled = 0, .movement = 1, .period = 0.2, .period_offset = 0.04, .magnitude = 1};
const BehaviourSlot cargo_slots_11[] = {{SlotKind::wave, &wave_settings_10}, {SlotKind::pin}};
const WaveSettings wave_settings_12 = {
    .enabled = 0, .movement = 1, .period = 0.2, .period_offset = 0, .magnitude = 1};
const BehaviourSlot cargo_slots_13[] = {{SlotKind::wave, &wave_settings_12}, {SlotKind::pin}};
const WaveSettings wave_settings_14 = {
    .enabled = 1, .movement = 1, .period = 0.2, .period_offset = 0, .magnitude = 1};
const BehaviourSlot cargo_slots_15[] = {{SlotKind::wave, &wave_settings_14}, {SlotKind::pin}};
const WaveSettings wave_settings_16 = {
    .enabled = 1, .movement = 1, .period = 0.2, .period_offset = 0.02, .magnitude = 1};
const BehaviourSlot cargo_slots_17[] = {{SlotKind::wave, &wave_settings_16}, {SlotKind::pin}};
const WaveSettings wave_settings_18 = {
    .enabled = 1, .movement = 1, .period = 0.2, .period_offset = 0.04, .magnitude = 1};
const BehaviourSlot cargo_slots_19[] = {{SlotKind::wave, &wave_settings_18}, {SlotKind::pin}};

const AnimationFrame mint_frames_0[] = {
    {733, 10, 0, 1, nullptr, polygon_0}, {734, 10, 0, 1, nullptr, polygon_0},
    {735, 10, 0, 1, nullptr, polygon_0}, {736, 10, 0, 1, nullptr, polygon_0},
    {737, 10, 0, 1, nullptr, polygon_0},
};
const AnimationFrame mint_frames_1[] = {
    {738, 10, 0, 1, nullptr, polygon_1}, {739, 10, 0, 1, nullptr, polygon_1},
    {740, 10, 0, 1, nullptr, polygon_1}, {741, 10, 0, 1, nullptr, polygon_1},
    {742, 10, 0, 1, nullptr, polygon_1}, {743, 10, 0, 1, nullptr, polygon_1},
    {744, 10, 0, 1, nullptr, polygon_1}, {745, 10, 0, 1, nullptr, polygon_1},
};
const AnimationFrame mint_frames_2[] = {
    {733, 10, 0, 1, nullptr, polygon_2}, {746, 10, 0, 1, nullptr, polygon_2},
    {747, 10, 0, 1, nullptr, polygon_2}, {747, 10, 0, 1, nullptr, polygon_2},
    {746, 10, 0, 1, nullptr, polygon_2}, {733, 10, 0, 1, nullptr, polygon_2},
};
const AnimationFrame mint_frames_3[] = {
    {748, 10, 0, 1, nullptr, polygon_3},   {749, 10, 0, 1, nullptr, polygon_3},
    {750, 10, 0, 2, nullptr, polygon_3},   {751, 10, 0, 1, nullptr, polygon_3},
    {752, 10, 0, 2, nullptr, polygon_3},   {753, 10, 0, 2, nullptr, polygon_3},
    {754, 10, 1, 1, points_17, polygon_3}, {755, 10, 1, 3, points_17, polygon_3},
    {756, 10, 1, 2, points_17, polygon_3}, {757, 10, 0, 1, nullptr, polygon_3},
    {758, 10, 0, 1, nullptr, polygon_3},   {748, 10, 0, 1, nullptr, polygon_3},
};
const AnimationFrame mint_frames_4[] = {
    {759, 10, 0, 1, nullptr, polygon_4},    {760, 10, 0, 1, nullptr, polygon_4},
    {761, 10, 0, 2, nullptr, polygon_4},    {762, 10, 0, 0.5f, nullptr, polygon_4},
    {763, 10, 0, 0.5f, nullptr, polygon_4}, {764, 10, 0, 1, nullptr, polygon_4},
};
const AnimationFrame mint_frames_5[] = {
    {765, 10, 0, 1, nullptr, polygon_5},
    {766, 10, 0, 1, nullptr, polygon_5},
    {767, 10, 0, 1, nullptr, polygon_5},
    {768, 10, 0, 1, nullptr, polygon_5},
};
const AnimationFrame mint_frames_6[] = {
    {769, 10, 2, 1, points_17_18, polygon_6}, {770, 10, 2, 1, points_17_18, polygon_6},
    {771, 10, 2, 1, points_17_18, polygon_6}, {772, 10, 2, 1, points_17_18, polygon_6},
    {773, 10, 2, 1, points_17_18, polygon_6}, {774, 10, 2, 1.5f, points_17_18, polygon_6},
    {775, 10, 2, 1, points_17_18, polygon_6}, {776, 10, 2, 1, points_17_18, polygon_6},
};
const AnimationFrame mint_frames_7[] = {
    {777, 10, 2, 2, points_17_18, polygon_6}, {778, 10, 2, 2, points_17_18, polygon_6},
    {779, 10, 2, 2, points_17_18, polygon_6}, {780, 10, 2, 1, points_17_18, polygon_6},
    {781, 10, 2, 1, points_17_18, polygon_6}, {782, 10, 2, 1, points_17_18, polygon_6},
};
const AnimationFrame mint_frames_8[] = {
    {783, 10, 1, 1, points_17, polygon_7}, {784, 10, 1, 1, points_17, polygon_7},
    {785, 10, 1, 1, points_17, polygon_7}, {786, 10, 1, 1, points_17, polygon_7},
    {787, 10, 1, 1, points_17, polygon_7}, {788, 10, 1, 1, points_17, polygon_7},
};
const AnimationFrame mint_frames_9[] = {
    {789, 12, 4, 1, points_17_18_19_20, polygon_8}, {790, 12, 4, 1, points_17_18_19_20, polygon_8},
    {791, 12, 4, 1, points_17_18_19_20, polygon_8}, {792, 12, 4, 1, points_17_18_19_20, polygon_8},
    {793, 12, 4, 1, points_17_18_19_20, polygon_8}, {794, 12, 4, 1, points_17_18_19_20, polygon_8},
    {795, 12, 4, 1, points_17_18_19_20, polygon_8}, {796, 12, 4, 1, points_17_18_19_20, polygon_8},
};
const AnimationFrame mint_frames_10[] = {
    {769, 10, 2, 1, points_17_18, polygon_6}, {770, 10, 2, 1, points_17_18, polygon_6},
    {771, 10, 2, 1, points_17_18, polygon_6}, {772, 10, 2, 1, points_17_18, polygon_6},
    {773, 10, 2, 1, points_17_18, polygon_6}, {774, 10, 2, 1.5f, points_17_18, polygon_6},
    {775, 10, 2, 1, points_17_18, polygon_6}, {776, 10, 2, 1, points_17_18, polygon_6},
};
const AnimationFrame mint_frames_11[] = {
    {797, 8, 0, 1, nullptr, polygon_9},
    {798, 8, 0, 1, nullptr, polygon_9},
    {799, 8, 0, 1, nullptr, polygon_9},
    {800, 8, 0, 1, nullptr, polygon_9},
};
const AnimationFrame mint_frames_12[] = {
    {801, 8, 2, 1, points_17_18, polygon_10},    {802, 8, 2, 1, points_17_18, polygon_10},
    {803, 8, 2, 1, points_17_18, polygon_10},    {804, 8, 2, 1, points_17_18, polygon_10},
    {805, 8, 2, 1, points_17_18, polygon_10},    {806, 8, 2, 1, points_17_18, polygon_10},
    {807, 8, 2, 1, points_17_18, polygon_10},    {808, 8, 2, 1.5f, points_17_18, polygon_10},
    {809, 8, 2, 0.5f, points_17_18, polygon_10}, {810, 8, 2, 1, points_17_18, polygon_10},
    {811, 8, 2, 1, points_17_18, polygon_10},    {812, 8, 2, 1, points_17_18, polygon_10},
    {813, 8, 2, 1, points_17_18, polygon_10},    {814, 8, 2, 1, points_17_18, polygon_10},
    {815, 8, 2, 1, points_17_18, polygon_10},    {816, 8, 2, 1, points_17_18, polygon_10},
};
const AnimationFrame mint_frames_13[] = {
    {817, 10, 3, 1, points_17_18_19, polygon_7}, {818, 10, 3, 1, points_17_18_19, polygon_7},
    {819, 10, 3, 1, points_17_18_19, polygon_7}, {820, 10, 3, 1, points_17_18_19, polygon_7},
    {821, 10, 3, 1, points_17_18_19, polygon_7}, {822, 10, 3, 1, points_17_18_19, polygon_7},
};
const AnimationFrame mint_frames_14[] = {
    {823, 10, 3, 1, points_17_18_19, polygon_7}, {824, 10, 3, 1, points_17_18_19, polygon_7},
    {825, 10, 3, 1, points_17_18_19, polygon_7}, {826, 10, 3, 1, points_17_18_19, polygon_7},
    {827, 10, 3, 1, points_17_18_19, polygon_7}, {828, 10, 3, 1, points_17_18_19, polygon_7},
};
const AnimationFrame mint_frames_15[] = {
    {829, 10, 3, 1, points_17_18_19, polygon_7}, {830, 10, 3, 1, points_17_18_19, polygon_7},
    {831, 8, 3, 1, points_17_18_19, polygon_11}, {832, 8, 3, 1, points_17_18_19, polygon_11},
    {833, 8, 3, 1, points_17_18_19, polygon_11}, {834, 8, 3, 1, points_17_18_19, polygon_11},
    {835, 8, 3, 1, points_17_18_19, polygon_11}, {836, 8, 3, 1, points_17_18_19, polygon_11},
    {834, 8, 3, 1, points_17_18_19, polygon_11}, {835, 8, 3, 1, points_17_18_19, polygon_11},
    {836, 8, 3, 1, points_17_18_19, polygon_11}, {834, 8, 3, 1, points_17_18_19, polygon_11},
    {835, 8, 3, 1, points_17_18_19, polygon_11}, {836, 8, 3, 1, points_17_18_19, polygon_11},
    {834, 8, 3, 1, points_17_18_19, polygon_11}, {835, 8, 3, 1.5f, points_17_18_19, polygon_11},
    {836, 8, 3, 2, points_17_18_19, polygon_11}, {834, 8, 3, 2, points_17_18_19, polygon_11},
    {835, 8, 3, 2, points_17_18_19, polygon_11},
};
const AnimationFrame mint_frames_16[] = {
    {837, 8, 3, 2, points_17_18_19, polygon_11},    {838, 8, 3, 1, points_17_18_19, polygon_11},
    {839, 8, 3, 1.5f, points_17_18_19, polygon_11}, {840, 8, 3, 2, points_17_18_19, polygon_12},
    {841, 8, 3, 3, points_17_18_19, polygon_12},    {842, 8, 3, 1, points_17_18_19, polygon_12},
    {843, 8, 3, 1, points_17_18_19, polygon_13},    {844, 8, 3, 1, points_17_18_19, polygon_13},
    {845, 8, 3, 2, points_17_18_19, polygon_13},
};
const AnimationFrame mint_frames_17[] = {
    {846, 10, 3, 2, points_17_18_19, polygon_14}, {847, 10, 3, 1, points_17_18_19, polygon_14},
    {848, 10, 3, 2, points_17_18_19, polygon_14}, {849, 10, 3, 2, points_17_18_19, polygon_14},
    {850, 10, 3, 2, points_17_18_19, polygon_14}, {851, 10, 3, 3, points_17_18_19, polygon_14},
    {852, 10, 3, 4, points_17_18_19, polygon_14}, {853, 10, 3, 3, points_17_18_19, polygon_15},
    {854, 10, 3, 1, points_17_18_19, polygon_14}, {855, 10, 3, 1, points_17_18_19, polygon_14},
    {856, 10, 3, 1, points_17_18_19, polygon_14}, {857, 10, 3, 1, points_17_18_19, polygon_14},
    {858, 10, 3, 1, points_17_18_19, polygon_14},
};
const AnimationFrame mint_frames_18[] = {
    {859, 10, 1, 1, points_17, polygon_16},
    {860, 10, 1, 1, points_17, polygon_16},
    {861, 10, 1, 1, points_17, polygon_16},
    {862, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_19[] = {
    {863, 10, 1, 1, points_17, polygon_16}, {864, 10, 1, 1, points_17, polygon_16},
    {865, 10, 1, 1, points_17, polygon_16}, {866, 10, 1, 2, points_17, polygon_16},
    {867, 10, 1, 2, points_17, polygon_16}, {868, 10, 1, 2, points_17, polygon_16},
    {869, 10, 1, 1, points_17, polygon_16}, {870, 10, 1, 1, points_17, polygon_16},
    {871, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_20[] = {
    {872, 10, 1, 1, points_17, polygon_16}, {873, 10, 1, 1, points_17, polygon_16},
    {874, 10, 1, 1, points_17, polygon_16}, {875, 10, 1, 1, points_17, polygon_16},
    {876, 10, 1, 1, points_17, polygon_16}, {877, 10, 1, 2, points_17, polygon_17},
    {878, 10, 1, 2, points_17, polygon_17}, {879, 10, 1, 1, points_17, polygon_17},
    {880, 10, 1, 1, points_17, polygon_16}, {881, 10, 1, 1, points_17, polygon_16},
    {882, 10, 1, 2, points_17, polygon_17}, {883, 10, 1, 2, points_17, polygon_17},
    {884, 10, 1, 1, points_17, polygon_16}, {885, 10, 1, 1, points_17, polygon_16},
    {886, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_21[] = {
    {887, 10, 1, 1, points_17, polygon_16}, {888, 10, 1, 1, points_17, polygon_16},
    {889, 10, 1, 1, points_17, polygon_16}, {890, 10, 1, 1, points_17, polygon_18},
    {891, 10, 1, 1, points_17, polygon_18}, {892, 10, 1, 1, points_17, polygon_18},
    {893, 10, 1, 1, points_17, polygon_18}, {894, 10, 1, 1, points_17, polygon_18},
    {895, 10, 1, 1, points_17, polygon_18}, {896, 10, 1, 1, points_17, polygon_18},
    {897, 10, 1, 1, points_17, polygon_18}, {896, 10, 1, 1, points_17, polygon_18},
    {898, 10, 1, 1, points_17, polygon_16}, {899, 10, 1, 1, points_17, polygon_16},
    {900, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_22[] = {
    {901, 10, 1, 1, points_17, polygon_16}, {902, 10, 1, 1, points_17, polygon_16},
    {903, 10, 1, 1, points_17, polygon_19}, {904, 10, 1, 1, points_17, polygon_19},
    {905, 10, 1, 1, points_17, polygon_19}, {906, 10, 1, 1, points_17, polygon_19},
    {907, 10, 1, 1, points_17, polygon_16}, {908, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_23[] = {
    {909, 10, 0, 1, nullptr, polygon_20}, {910, 10, 0, 1, nullptr, polygon_20},
    {911, 10, 0, 1, nullptr, polygon_20}, {912, 10, 0, 1, nullptr, polygon_20},
    {913, 10, 0, 1, nullptr, polygon_20}, {914, 10, 0, 1, nullptr, polygon_20},
    {915, 10, 0, 1, nullptr, polygon_20}, {916, 10, 0, 1, nullptr, polygon_20},
};
const AnimationFrame mint_frames_24[] = {
    {917, 10, 1, 1, points_17, polygon_19},
    {918, 10, 1, 1, points_17, polygon_19},
    {919, 10, 1, 1, points_17, polygon_19},
    {920, 10, 1, 1, points_17, polygon_19},
};
const AnimationFrame mint_frames_25[] = {
    {921, 10, 1, 1, points_17, polygon_19}, {922, 10, 1, 1, points_17, polygon_19},
    {923, 10, 1, 1, points_17, polygon_19}, {924, 10, 1, 1, points_17, polygon_19},
    {925, 10, 1, 1, points_17, polygon_19}, {922, 10, 1, 1, points_17, polygon_19},
    {923, 10, 1, 1, points_17, polygon_19}, {924, 10, 1, 1, points_17, polygon_19},
    {925, 10, 1, 1, points_17, polygon_19}, {921, 10, 1, 1, points_17, polygon_19},
    {926, 10, 1, 1, points_17, polygon_19},
};
const AnimationFrame mint_frames_26[] = {
    {927, 10, 1, 1, points_17, polygon_21}, {928, 10, 1, 0.5f, points_17, polygon_21},
    {929, 10, 1, 1, points_17, polygon_21}, {930, 10, 1, 1, points_17, polygon_21},
    {931, 10, 1, 1, points_17, polygon_21}, {932, 10, 1, 1, points_17, polygon_21},
    {933, 10, 1, 1, points_17, polygon_21}, {934, 10, 1, 1, points_17, polygon_21},
    {935, 10, 1, 1, points_17, polygon_21}, {936, 10, 1, 1, points_17, polygon_21},
    {937, 10, 1, 1, points_17, polygon_21}, {938, 10, 1, 1, points_17, polygon_21},
};
const AnimationFrame mint_frames_27[] = {
    {939, 10, 1, 1, points_17, polygon_16},
    {940, 10, 1, 1, points_17, polygon_16},
    {941, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_28[] = {
    {942, 10, 1, 1, points_17, polygon_22},    {943, 10, 1, 1, points_17, polygon_22},
    {944, 10, 1, 1, points_17, polygon_22},    {945, 10, 1, 1, points_17, polygon_22},
    {946, 10, 1, 1, points_17, polygon_22},    {947, 10, 1, 1, points_17, polygon_22},
    {948, 10, 1, 1, points_17, polygon_22},    {949, 10, 1, 1, points_17, polygon_22},
    {950, 10, 1, 1, points_17, polygon_22},    {951, 10, 2, 1, points_17_18, polygon_22},
    {952, 10, 2, 1, points_17_18, polygon_22}, {953, 10, 2, 1, points_17_18, polygon_22},
};
const AnimationFrame mint_frames_29[] = {
    {954, 10, 1, 1, points_17, polygon_16},
    {955, 10, 1, 1, points_17, polygon_16},
    {956, 10, 1, 1, points_17, polygon_16},
    {957, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_30[] = {
    {958, 10, 0, 1, nullptr, polygon_20}, {959, 10, 0, 1, nullptr, polygon_20},
    {960, 10, 0, 1, nullptr, polygon_20}, {961, 10, 0, 1, nullptr, polygon_20},
    {962, 10, 0, 1, nullptr, polygon_20}, {963, 10, 0, 1, nullptr, polygon_20},
    {964, 10, 0, 1, nullptr, polygon_20}, {965, 10, 0, 1, nullptr, polygon_20},
};
const AnimationFrame mint_frames_31[] = {
    {966, 10, 1, 1, points_17, polygon_19}, {967, 10, 1, 1, points_17, polygon_19},
    {968, 10, 1, 1, points_17, polygon_19}, {969, 10, 1, 1, points_17, polygon_19},
    {970, 10, 1, 1, points_17, polygon_19}, {971, 10, 1, 1, points_17, polygon_19},
    {972, 10, 1, 1, points_17, polygon_19}, {973, 10, 1, 1, points_17, polygon_19},
    {974, 10, 1, 1, points_17, polygon_19}, {975, 10, 1, 1, points_17, polygon_19},
    {976, 10, 1, 1, points_17, polygon_19},
};
const AnimationFrame mint_frames_32[] = {
    {977, 10, 1, 1, points_17, polygon_19}, {978, 10, 1, 1, points_17, polygon_19},
    {979, 10, 1, 1, points_17, polygon_19}, {980, 10, 1, 1, points_17, polygon_19},
    {981, 10, 1, 1, points_17, polygon_19}, {982, 10, 1, 1, points_17, polygon_19},
    {979, 10, 1, 1, points_17, polygon_19}, {983, 10, 1, 1, points_17, polygon_19},
};
const AnimationFrame mint_frames_33[] = {
    {984, 10, 1, 1, points_17, polygon_16}, {985, 10, 1, 1, points_17, polygon_16},
    {986, 10, 1, 1, points_17, polygon_16}, {987, 10, 1, 1, points_17, polygon_16},
    {988, 10, 1, 1, points_17, polygon_16}, {989, 8, 1, 1, points_17, polygon_23},
    {990, 10, 1, 1, points_17, polygon_16}, {991, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_34[] = {
    {992, 10, 1, 1, points_17, polygon_16}, {993, 10, 1, 1, points_17, polygon_16},
    {994, 10, 1, 1, points_17, polygon_16}, {995, 10, 1, 2, points_17, polygon_24},
    {996, 10, 1, 1, points_17, polygon_16}, {997, 10, 1, 1, points_17, polygon_16},
    {998, 10, 1, 1, points_17, polygon_16}, {999, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_35[] = {
    {1000, 8, 3, 2, points_17_18_19, polygon_25},
    {1001, 8, 3, 1, points_17_18_19, polygon_25},
};
const AnimationFrame mint_frames_36[] = {
    {1002, 10, 0, 1, nullptr, polygon_26},   {1003, 10, 0, 1, nullptr, polygon_26},
    {1004, 10, 0, 2, nullptr, polygon_26},   {1005, 10, 0, 1, nullptr, polygon_26},
    {1006, 10, 0, 1, nullptr, polygon_26},   {1007, 10, 0, 1, nullptr, polygon_26},
    {1008, 10, 1, 1, points_17, polygon_26}, {1009, 10, 0, 1, nullptr, polygon_26},
    {1010, 10, 0, 1, nullptr, polygon_26},   {1011, 10, 0, 1, nullptr, polygon_26},
    {1012, 10, 0, 1, nullptr, polygon_26},   {1013, 10, 0, 1, nullptr, polygon_26},
    {1014, 10, 0, 1, nullptr, polygon_26},   {1015, 10, 0, 1, nullptr, polygon_26},
    {1016, 10, 0, 1, nullptr, polygon_26},   {1017, 10, 0, 1, nullptr, polygon_26},
};
const AnimationFrame mint_frames_37[] = {
    {984, 10, 1, 1, points_17, polygon_16},  {985, 10, 1, 1, points_17, polygon_16},
    {986, 10, 1, 1, points_17, polygon_16},  {987, 10, 1, 1, points_17, polygon_16},
    {1018, 10, 1, 1, points_17, polygon_16}, {1019, 10, 1, 1, points_17, polygon_16},
    {1020, 10, 1, 1, points_17, polygon_16}, {1021, 10, 1, 1, points_17, polygon_16},
};
const AnimationFrame mint_frames_38[] = {
    {1022, 10, 1, 1, points_17, polygon_27},
    {1023, 10, 1, 1, points_17, polygon_27},
    {1024, 10, 1, 1, points_17, polygon_28},
    {1025, 10, 1, 1, points_17, polygon_28},
};
const AnimationFrame mint_frames_39[] = {
    {1026, 10, 0, 1, nullptr, polygon_4},
    {1027, 10, 0, 1, nullptr, polygon_4},
    {1028, 10, 0, 2, nullptr, polygon_4},
};
const AnimationFrame mint_frames_40[] = {
    {1029, 10, 0, 2, nullptr, polygon_29},
    {1030, 10, 0, 1, nullptr, polygon_30},
    {1031, 10, 0, 1, nullptr, polygon_30},
    {1032, 10, 0, 1, nullptr, polygon_30},
};
const AnimationFrame mint_frames_41[] = {
    {1033, 10, 0, 2, nullptr, polygon_30}, {1034, 10, 0, 2, nullptr, polygon_30},
    {1035, 10, 0, 1, nullptr, polygon_30}, {1036, 10, 0, 1, nullptr, polygon_30},
    {1037, 10, 0, 2, nullptr, polygon_30}, {1038, 10, 0, 1, nullptr, polygon_30},
    {1039, 10, 0, 3, nullptr, polygon_30}, {1040, 10, 0, 1, nullptr, polygon_30},
    {1041, 10, 0, 1, nullptr, polygon_30}, {1042, 10, 0, 1, nullptr, polygon_30},
};
const AnimationFrame mint_frames_42[] = {
    {1014, 10, 0, 1, nullptr, polygon_26}, {1015, 10, 0, 1, nullptr, polygon_26},
    {1016, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
    {1014, 10, 0, 1, nullptr, polygon_26}, {1015, 10, 0, 1, nullptr, polygon_26},
    {1016, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
    {1043, 10, 0, 1, nullptr, polygon_26}, {1044, 10, 0, 1, nullptr, polygon_26},
    {1045, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
    {1046, 10, 0, 1, nullptr, polygon_26}, {1044, 10, 0, 1, nullptr, polygon_26},
    {1047, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
    {1046, 10, 0, 1, nullptr, polygon_26}, {1044, 10, 0, 1, nullptr, polygon_26},
    {1047, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
    {1014, 10, 0, 1, nullptr, polygon_26}, {1015, 10, 0, 1, nullptr, polygon_26},
    {1016, 10, 0, 1, nullptr, polygon_26}, {1017, 10, 0, 1, nullptr, polygon_26},
};
const AnimationEntry mint_animations[] = {
    {"Idle", 0, 8, -1, 0, 5, mint_frames_0},
    {"Run", 0, 16, -1, 0, 8, mint_frames_1},
    {"Turn", 0, 12, 1, 0, 6, mint_frames_2},
    {"ThrowGem", 0, 8, 1, 0, 12, mint_frames_3},
    {"Jump", 0, 16, 1, 0, 6, mint_frames_4},
    {"Fall", 0, 12, -1, 0, 4, mint_frames_5},
    {"Land", 0, 16, 1, 0, 8, mint_frames_6},
    {"Rev", 0, 16, 1, 0, 6, mint_frames_7},
    {"Drill", 0, 30, -1, 0, 6, mint_frames_8},
    {"Spin", 0, 30, -1, 0, 8, mint_frames_9},
    {"Hit", 0, 16, 1, 0, 8, mint_frames_10},
    {"IntroFall", 0, 8, -1, 0, 4, mint_frames_11},
    {"IntroLand", 0, 8, 1, 0, 16, mint_frames_12},
    {"Clash1", 0, 30, -1, 0, 6, mint_frames_13},
    {"Clash2", 0, 30, -1, 0, 6, mint_frames_14},
    {"Clash3", 0, 16, 1, 0, 19, mint_frames_15},
    {"Defeat", 0, 16, 1, 0, 9, mint_frames_16},
    {"Escape", 0, 16, 1, 0, 13, mint_frames_17},
    {"SwordIdle", 0, 8, -1, 0, 4, mint_frames_18},
    {"SwordCall", 0, 8, 1, 0, 9, mint_frames_19},
    {"SwordCall2", 0, 12, 1, 0, 15, mint_frames_20},
    {"SwordThreat", 0, 12, 1, 0, 15, mint_frames_21},
    {"SwordSlash", 0, 8, 1, 0, 8, mint_frames_22},
    {"SwordRun", 0, 16, -1, 0, 8, mint_frames_23},
    {"SwordCrouch", 0, 12, -1, 0, 4, mint_frames_24},
    {"SwordCrouchLook", 0, 12, 1, 0, 11, mint_frames_25},
    {"SwordCrouchThrow", 0, 12, 1, 0, 12, mint_frames_26},
    {"SwordTurn", 0, 12, 1, 0, 3, mint_frames_27},
    {"Backup", 0, 8, 1, 0, 12, mint_frames_28},
    {"PalaceIdle", 0, 8, -1, 0, 4, mint_frames_29},
    {"PalaceRun", 0, 16, -1, 0, 8, mint_frames_30},
    {"PalaceKneel", 0, 7, -1, 8, 11, mint_frames_31},
    {"PalaceExplain", 0, 8, 1, 0, 8, mint_frames_32},
    {"PalaceExplain2", 0, 8, -1, 3, 8, mint_frames_33},
    {"PalaceExplain3", 0, 8, 1, 4, 8, mint_frames_34},
    {"PalaceHit", 0, 16, -1, 0, 2, mint_frames_35},
    {"PalaceSit", 0, 8, -1, 13, 16, mint_frames_36},
    {"Animation2", 0, 8, -1, 3, 8, mint_frames_37},
    {"PalaceCrouch", 0, 12, -1, 0, 4, mint_frames_38},
    {"PalaceJump", 0, 16, 1, 0, 3, mint_frames_39},
    {"PalaceClimb1", 0, 16, 1, 0, 4, mint_frames_40},
    {"PalaceClimb2", 0, 12, -1, 0, 10, mint_frames_41},
    {"PalaceSit2", 0, 8, -1, 20, 24, mint_frames_42},
};

void mint_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Mint(*f, *s);
}

const int32_t enemies[] = {family_Enemies, 0};

}  // namespace

const SpriteTypeInfo Mint_type_info = {type_Mint, 43, mint_animations, enemies};

const SpriteConfig Mint_configs[Mint_config_count] = {
    {.type = &Mint_type_info,
     .animation = &text_SwordIdle,
     .width = -48,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_2},  // 1
    {.type = &Mint_type_info,
     .animation = &text_SwordIdle,
     .width = -48,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_1,
     .number_count = 12,
     .numbers = numbers_1,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_2},  // 2
    {.type = &Mint_type_info,
     .animation = &text_SwordIdle,
     .width = -24,
     .height = 21,
     .collisions = false,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 3
    {.type = &Mint_type_info,
     .animation = &text_Default,
     .width = 42,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 4
    {.type = &Mint_type_info,
     .animation = &text_Fall,
     .width = 42,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 5
    {.type = &Mint_type_info,
     .animation = &text_Run,
     .width = 42,
     .height = 44,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 6
    {.type = &Mint_type_info,
     .animation = &text_PalaceExplain2,
     .width = 48,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_6},  // 7
    {.type = &Mint_type_info,
     .animation = &text_Spin,
     .width = 60,
     .height = 60,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 8
    {.type = &Mint_type_info,
     .animation = &text_Drill,
     .width = 64,
     .height = 42,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 12,
     .numbers = numbers_0,
     .text_0 = &text_idle,
     .on_frame_changed = mint_frame_changed,
     .behaviour_count = 2,
     .behaviours = mint_slots_4},  // 9
};

namespace {

const TiledBackgroundConfig Stage44TilesD_rows[] = {
    {.type_id = type_Stage44TilesD, .image_id = 5531, .width = 971, .height = 529},   // 1
    {.type_id = type_Stage44TilesD, .image_id = 5531, .width = 1022, .height = 529},  // 2
    {.type_id = type_Stage44TilesD, .image_id = 5531, .width = 2359, .height = 529},  // 3
    {.type_id = type_Stage44TilesD, .image_id = 5531, .width = 2447, .height = 529},  // 4
    {.type_id = type_Stage44TilesD, .image_id = 5531, .width = 4141, .height = 529},  // 5
};

const AnimationFrame combo_zone_frames_0[] = {
    {5679, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry combo_zone_animations[] = {
    {"Default", 0, 5, 1, 0, 1, combo_zone_frames_0},
};

const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo ComboZone_type_info = {type_ComboZone, 1, combo_zone_animations,
                                            invisible_helpers};

const SpriteConfig ComboZone_configs[ComboZone_config_count] = {
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2},  // 1
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_3},  // 2
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_4},  // 3
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_5},  // 4
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 112,
     .height = 112,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2},  // 5
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_6},  // 6
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2},  // 7
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_3},  // 8
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_7},  // 9
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_4},  // 10
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_5},  // 11
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_8},  // 12
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_9},  // 13
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 128,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_10},  // 14
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 143,
     .height = 142,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_5},  // 15
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 160,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_6},  // 16
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 160,
     .height = 128,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2},  // 17
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 160,
     .height = 160,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2},  // 18
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 192,
     .height = 160,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_3},  // 19
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 210,
     .height = 160,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_6},  // 20
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 224,
     .height = 224,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_6},  // 21
    {.type = &ComboZone_type_info,
     .animation = &text_Default,
     .width = 224,
     .height = 224,
     .opacity = 0.2f,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_3},  // 22
};

namespace {

const AnimationFrame cyclops_part_frames_0[] = {
    {5364, 8, 1, 1, points_17, polygon_31},
    {5365, 8, 1, 1, points_17, polygon_31},
};
const AnimationFrame cyclops_part_frames_1[] = {
    {5366, 8, 1, 1, points_17, polygon_31},
    {5367, 8, 1, 1, points_17, polygon_31},
};
const AnimationFrame cyclops_part_frames_2[] = {
    {5364, 8, 1, 1, points_17, polygon_32},
    {5365, 8, 1, 1, points_17, polygon_32},
};
const AnimationEntry cyclops_part_animations[] = {
    {"Ear", 1, 0, -1, 0, 2, cyclops_part_frames_0},
    {"Mask", 1, 0, -1, 0, 2, cyclops_part_frames_1},
    {"StkrBk", 1, 0, -1, 0, 2, cyclops_part_frames_2},
};

}  // namespace

const SpriteTypeInfo CyclopsPart_type_info = {type_CyclopsPart, 3, cyclops_part_animations};

const SpriteConfig CyclopsPart_configs[CyclopsPart_config_count] = {
    {.type = &CyclopsPart_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 73,
     .height = 69,
     .number_count = 2,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 1
    {.type = &CyclopsPart_type_info,
     .animation = &text_Mask,
     .frame = 1,
     .width = 73,
     .height = 69,
     .number_count = 2,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 2
    {.type = &CyclopsPart_type_info,
     .animation = &text_StkrBk,
     .frame = 1,
     .width = 73,
     .height = 69,
     .number_count = 2,
     .numbers = numbers_6,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 3
    {.type = &CyclopsPart_type_info,
     .animation = &text_Default,
     .width = 74,
     .height = 65,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 4
    {.type = &CyclopsPart_type_info,
     .animation = &text_Mask,
     .width = 74,
     .height = 65,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 5
    {.type = &CyclopsPart_type_info,
     .animation = &text_StkrBk,
     .width = 74,
     .height = 65,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 1,
     .behaviours = pin_slots_7},  // 6
};

namespace {

const AnimationFrame boat_frames_0[] = {
    {167, 12, 4, 1, points_17_18_12_13, polygon_33},
};
const AnimationFrame boat_frames_1[] = {
    {168, 18, 4, 1, points_17_18_12_13, polygon_34},
    {169, 18, 4, 1, points_17_18_12_13, polygon_34},
    {170, 18, 4, 1, points_17_18_12_13, polygon_34},
};
const AnimationFrame boat_frames_2[] = {
    {167, 12, 4, 1, points_17_18_12_13, polygon_33},
    {171, 12, 4, 1, points_17_18_12_13, polygon_33},
    {172, 12, 4, 1, points_17_18_12_13, polygon_33},
};
const AnimationEntry boat_animations[] = {
    {"Idle", 0, 1, 1, 0, 1, boat_frames_0},
    {"Orig", 0, 8, -1, 0, 3, boat_frames_1},
    {"Destroy", 0, 4, 1, 0, 3, boat_frames_2},
};

const int32_t breakables[] = {family_Breakables, family_Family546, 0};

}  // namespace

const SpriteTypeInfo BreakableBoat_type_info = {type_BreakableBoat, 3, boat_animations, breakables};

const SpriteConfig BreakableBoat_configs[BreakableBoat_config_count] = {
    {.type = &BreakableBoat_type_info,
     .animation = &text_Idle,
     .width = -188,
     .height = 77,
     .number_count = 4,
     .numbers = numbers_12,
     .behaviour_count = 1,
     .behaviours = solid_slots_9},  // 1
    {.type = &BreakableBoat_type_info,
     .animation = &text_Idle,
     .width = -188,
     .height = 77,
     .number_count = 4,
     .numbers = numbers_13,
     .behaviour_count = 1,
     .behaviours = solid_slots_9},  // 2
    {.type = &BreakableBoat_type_info,
     .animation = &text_Idle,
     .width = -188,
     .height = 77,
     .number_count = 4,
     .numbers = numbers_14,
     .behaviour_count = 1,
     .behaviours = solid_slots_9},  // 3
    {.type = &BreakableBoat_type_info,
     .animation = &text_Idle,
     .width = 188,
     .height = 77,
     .number_count = 4,
     .numbers = numbers_15,
     .behaviour_count = 1,
     .behaviours = solid_slots_9},  // 4
};

namespace {

const AnimationFrame cargo_frames_0[] = {
    {9976, 8, 0, 1, nullptr, sprite_rect_polygon}, {9977, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9978, 8, 0, 1, nullptr, sprite_rect_polygon}, {9979, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9980, 8, 0, 1, nullptr, sprite_rect_polygon}, {9981, 8, 0, 1, nullptr, sprite_rect_polygon},
    {9982, 8, 0, 1, nullptr, sprite_rect_polygon}, {9983, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame cargo_frames_1[] = {
    {9984, 8, 1, 1, points_17, sprite_rect_polygon},
    {9985, 8, 1, 1, points_17, sprite_rect_polygon},
    {9986, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry cargo_animations[] = {
    {"Default", 0, 0, 1, 0, 8, cargo_frames_0},
    {"Tarped", 0, 12, -1, 0, 3, cargo_frames_1},
};

}  // namespace

const SpriteTypeInfo ConvoyCargo_type_info = {type_ConvoyCargo, 2, cargo_animations};

const SpriteConfig ConvoyCargo_configs[ConvoyCargo_config_count] = {
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 7,
     .width = 233,
     .height = 80,
     .angle = 10.5087f,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 1
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 261.53394f,
     .height = 115.074936f,
     .angle = -35,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 2
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 291.73462f,
     .height = 128.36324f,
     .angle = 65,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 3
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 340,
     .height = 144,
     .angle = -49.3978f,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_13},  // 4
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 340,
     .height = 144,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_15},  // 5
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 3,
     .width = 340,
     .height = 144,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_17},  // 6
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 340,
     .height = 163,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 7
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Tarped,
     .width = 340,
     .height = 172,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_19},  // 8
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Tarped,
     .width = 340,
     .height = 172,
     .number_count = 2,
     .numbers = numbers_6,
     .behaviour_count = 2,
     .behaviours = cargo_slots_19},  // 9
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 5,
     .width = 350,
     .height = 154,
     .angle = -65,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 10
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 350,
     .height = 154,
     .angle = 10.5087f,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 11
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 5,
     .width = 350,
     .height = 154,
     .angle = 15,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_11},  // 12
    {.type = &ConvoyCargo_type_info,
     .animation = &text_Default,
     .frame = 4,
     .width = 389,
     .height = 120,
     .number_count = 2,
     .numbers = numbers_11,
     .behaviour_count = 2,
     .behaviours = cargo_slots_19},  // 13
};

namespace {}  // namespace

#define STAGE44TILESD_CREATOR(k)                                                \
    FrameObject* create_Stage44TilesD_##k(double x, double y) {                 \
        return create_tiled_background_config(Stage44TilesD_rows[(k)-1], x, y); \
    }
STAGE44TILESD_CREATOR(1)
STAGE44TILESD_CREATOR(2)
STAGE44TILESD_CREATOR(3)
STAGE44TILESD_CREATOR(4)
STAGE44TILESD_CREATOR(5)
#undef STAGE44TILESD_CREATOR
