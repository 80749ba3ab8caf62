// Burrower (object type 397): a mole-like enemy on a platform mover, its frame changes handed to
// the Global sheet; a value-only wave (three draws) and a bullet the events switch on for its
// dive. NarlingGunner (416, two): a cannon Narling whose "Fire" frame 2 fires (three draws).
// SparkEffect (431): the additive sparks and puffs of the drill and the bosses, slowing from 200
// px/s to a stop in half a second, never colliding. Stage12PanelB (399, ten) and Stage23Panel
// (311): tiled nine-patch panels whose top-left corner is their whole-pixel position.
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t point_1[] = {17};                      // "imagepoint 1"
const int32_t burrower_points[] = {17, 18, 19};      // "imagepoint 1" to "imagepoint 3"

// ---- Burrower --------------------------------------------------------------------------------

#define BURROWER(id, d, points) {id, 8, uint8_t(std::size(points)), d, points, sprite_rect_polygon}
const AnimationFrame burrower_frames_0[] = {
    BURROWER(1123, 1.0f, burrower_points), BURROWER(1124, 1.0f, burrower_points),
    BURROWER(1125, 1.0f, burrower_points), BURROWER(1126, 1.0f, burrower_points)
};
const AnimationFrame burrower_frames_1[] = {
    BURROWER(1127, 1.0f, burrower_points), BURROWER(1128, 1.0f, burrower_points),
    BURROWER(1129, 1.0f, burrower_points), BURROWER(1130, 1.0f, burrower_points),
    BURROWER(1131, 1.0f, burrower_points), BURROWER(1132, 1.0f, burrower_points),
    BURROWER(1133, 1.0f, burrower_points), BURROWER(1134, 1.0f, burrower_points)
};
const AnimationFrame burrower_frames_2[] = {
    BURROWER(1135, 1.0f, burrower_points), BURROWER(1136, 1.0f, burrower_points),
    BURROWER(1137, 1.0f, burrower_points), BURROWER(1138, 1.0f, burrower_points),
    BURROWER(16, 1.0f, burrower_points), BURROWER(1139, 1.0f, burrower_points),
    BURROWER(1140, 1.0f, burrower_points), BURROWER(1141, 1.0f, burrower_points)
};
const AnimationFrame burrower_frames_3[] = {
    BURROWER(1142, 1.0f, burrower_points), BURROWER(1143, 1.5f, burrower_points),
    BURROWER(1144, 1.5f, burrower_points), BURROWER(1145, 1.5f, burrower_points),
    BURROWER(1146, 1.5f, burrower_points), BURROWER(1147, 1.0f, burrower_points),
    BURROWER(1148, 1.0f, burrower_points), BURROWER(1149, 1.0f, burrower_points),
    BURROWER(1150, 1.0f, burrower_points), BURROWER(1151, 1.0f, burrower_points),
    BURROWER(1152, 1.0f, burrower_points), BURROWER(1153, 1.0f, burrower_points),
    BURROWER(1154, 1.0f, burrower_points), BURROWER(1155, 1.0f, burrower_points),
    BURROWER(1154, 1.0f, burrower_points), BURROWER(1156, 1.0f, burrower_points),
    BURROWER(1157, 1.0f, burrower_points), BURROWER(1158, 1.0f, burrower_points),
    BURROWER(1159, 1.0f, burrower_points)
};
const AnimationFrame burrower_frames_4[] = {
    BURROWER(1160, 1.0f, burrower_points), BURROWER(1161, 1.0f, burrower_points),
    BURROWER(1162, 1.0f, burrower_points), BURROWER(1163, 1.0f, burrower_points)
};
const AnimationFrame burrower_frames_5[] = {
    BURROWER(1164, 5.0f, burrower_points), BURROWER(1165, 1.0f, burrower_points),
    BURROWER(1166, 1.0f, burrower_points), BURROWER(1167, 5.0f, burrower_points),
    BURROWER(1168, 2.0f, burrower_points), BURROWER(1169, 1.0f, burrower_points),
    BURROWER(1170, 1.0f, burrower_points)
};
const AnimationEntry burrower_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 4, burrower_frames_0},
    {"Run", 0, 16.0f, -1, 0, 8, burrower_frames_1},
    {"Burrow", 0, 20.0f, -1, 0, 8, burrower_frames_2},
    {"Dive", 0, 16.0f, 1, 0, 19, burrower_frames_3},
    {"Jump", 0, 8.0f, -1, 0, 4, burrower_frames_4},
    {"Sleep", 0, 8.0f, -1, 0, 7, burrower_frames_5},
};
#undef BURROWER

void burrower_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Burrower(*f, *s);
}
const int32_t enemy_actors[] = {family_Enemies, family_Actors, 0};
const double burrower_numbers[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
const PlatformSettings burrower_walk = {.max_speed = 120, .acceleration = 1000, .deceleration = 1000,
                                        .jump_strength = 300, .gravity = 1000, .max_fall_speed = 1000};
const WaveSettings burrower_wave = {.movement = 7, .period = 2, .period_offset_random = 2, .magnitude = 10};
const BulletSettings burrower_dive = {.speed = 120, .set_angle = true, .enabled = false};
const BehaviourSlot burrower_slots[] = {
    {SlotKind::platform, &burrower_walk}, {SlotKind::wave, &burrower_wave}, {SlotKind::bullet, &burrower_dive}};

// ---- NarlingGunner ---------------------------------------------------------------------------

#define GUNNER(id, d, points) {id, 8, 1, d, points, sprite_rect_polygon}
const AnimationFrame gunner_frames_0[] = {
    GUNNER(129, 1.0f, point_1), GUNNER(130, 1.0f, point_1), GUNNER(131, 1.0f, point_1),
    GUNNER(132, 1.0f, point_1)
};
const AnimationFrame gunner_frames_1[] = {
    GUNNER(133, 2.0f, point_1), GUNNER(134, 1.0f, point_1), GUNNER(135, 2.0f, point_1),
    GUNNER(136, 2.0f, point_1), GUNNER(137, 1.0f, point_1), GUNNER(138, 1.0f, point_1)
};
const AnimationFrame gunner_frames_2[] = {
    GUNNER(139, 1.0f, point_1), GUNNER(140, 1.0f, point_1), GUNNER(141, 1.0f, point_1),
    GUNNER(142, 1.0f, point_1), GUNNER(143, 1.0f, point_1), GUNNER(144, 2.0f, point_1),
    GUNNER(145, 2.0f, point_1)
};
const AnimationFrame gunner_frames_3[] = {
    GUNNER(146, 1.0f, point_1)
};
const AnimationEntry gunner_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 4, gunner_frames_0},
    {"Fire", 0, 12.0f, 1, 0, 6, gunner_frames_1},
    {"Look", 1, 12.0f, 1, 0, 7, gunner_frames_2},
    {"Dead", 0, 8.0f, -1, 0, 1, gunner_frames_3},
};
#undef GUNNER

void gunner_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_NarlingGunner(*f, *s);
}
const int32_t enemies[] = {family_Enemies, 0};
const double gunner_numbers[] = {0, 0};
// Value only: period 4, starting three quarters into its cycle, amplitude 2.
const WaveSettings gunner_wave = {.movement = 7, .period = 4, .period_offset = 3, .magnitude = 2};
const BehaviourSlot gunner_slots[] = {{SlotKind::wave, &gunner_wave}};

// ---- SparkEffect -----------------------------------------------------------------------------

#define SPARK(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
#define SPARK_D(id, d) {id, 8, 0, d, nullptr, sprite_rect_polygon}
const AnimationFrame spark_frames_0[] = {
    SPARK(7391), SPARK_D(7392, 3.0f), SPARK(7391), SPARK(7393), SPARK(7394), SPARK(7395),
    SPARK_D(7396, 2.0f)
};
const AnimationFrame spark_frames_1[] = {
    SPARK(7397), SPARK_D(7398, 3.0f), SPARK(7397), SPARK(7399), SPARK(7400), SPARK(7401),
    SPARK_D(7396, 2.0f)
};
const AnimationFrame spark_frames_2[] = {
    SPARK(7402), SPARK_D(7403, 3.0f), SPARK(7402), SPARK(7404), SPARK(7405), SPARK(7406),
    SPARK_D(7407, 2.0f)
};
const AnimationFrame spark_frames_3[] = {
    SPARK(7408), SPARK_D(7409, 3.0f), SPARK(7408), SPARK(7410), SPARK(7411), SPARK(7412),
    SPARK_D(7396, 2.0f)
};
const AnimationFrame spark_frames_4[] = {
    SPARK(7413), SPARK_D(7414, 3.0f), SPARK(7413), SPARK(7415), SPARK(7416), SPARK(7417),
    SPARK_D(7396, 2.0f)
};
const AnimationFrame spark_frames_5[] = {
    SPARK(7418), SPARK_D(7419, 3.0f), SPARK(7418), SPARK(7420), SPARK(7421), SPARK(7422),
    SPARK_D(7407, 2.0f)
};
const AnimationFrame spark_frames_6[] = {
    SPARK(7423), SPARK_D(7424, 3.0f), SPARK(7423), SPARK(7425), SPARK(7426), SPARK(7427),
    SPARK_D(7428, 2.0f)
};
const AnimationFrame spark_frames_7[] = {
    SPARK(7429), SPARK_D(7430, 3.0f), SPARK(7429), SPARK(7431), SPARK(7432), SPARK(7433),
    SPARK_D(7428, 2.0f)
};
const AnimationFrame spark_frames_8[] = {
    SPARK(7434), SPARK_D(7435, 3.0f), SPARK(7434), SPARK(7436), SPARK(7437), SPARK(7438),
    SPARK_D(7439, 2.0f)
};
const AnimationFrame spark_frames_9[] = {
    SPARK(7440), SPARK(7441), SPARK(7442), SPARK(7443), SPARK(7444), SPARK(7427),
    SPARK_D(7428, 2.0f)
};
const AnimationFrame spark_frames_10[] = {
    SPARK(7445), SPARK(7446), SPARK(7447), SPARK(7448), SPARK(7449), SPARK(7450),
    SPARK_D(7428, 2.0f)
};
const AnimationFrame spark_frames_11[] = {
    SPARK(7451), SPARK(7452), SPARK(7453), SPARK(7454), SPARK(7455), SPARK(7456),
    SPARK_D(7457, 2.0f)
};
const AnimationFrame spark_frames_12[] = {
    SPARK_D(7458, 0.5f), SPARK(7459), SPARK_D(7460, 3.0f), SPARK(7461), SPARK(7462), SPARK(7463),
    SPARK(7464), SPARK_D(7465, 2.0f)
};
const AnimationFrame spark_frames_13[] = {
    SPARK(7466), SPARK_D(7467, 3.0f), SPARK(7466), SPARK(7468), SPARK(7469), SPARK(7470),
    SPARK_D(7471, 2.0f)
};
const AnimationFrame spark_frames_14[] = {
    SPARK(7472), SPARK(7473), SPARK(7474), SPARK(7475), SPARK(7476), SPARK(7477),
    SPARK_D(7478, 2.0f)
};
const AnimationFrame spark_frames_15[] = {
    SPARK(7479), SPARK_D(7480, 3.0f), SPARK(7479), SPARK(7481), SPARK(7482), SPARK(7483),
    SPARK_D(7484, 2.0f)
};
const AnimationEntry spark_animations[] = {
    {"A0", 0, 28.0f, 1, 0, 7, spark_frames_0},
    {"A1", 0, 28.0f, 1, 0, 7, spark_frames_1},
    {"A2", 0, 28.0f, 1, 0, 7, spark_frames_2},
    {"B0", 0, 28.0f, 1, 0, 7, spark_frames_3},
    {"B1", 0, 28.0f, 1, 0, 7, spark_frames_4},
    {"B2", 0, 28.0f, 1, 0, 7, spark_frames_5},
    {"C0", 0, 28.0f, 1, 0, 7, spark_frames_6},
    {"C1", 0, 28.0f, 1, 0, 7, spark_frames_7},
    {"C2", 0, 28.0f, 1, 0, 7, spark_frames_8},
    {"D0", 0, 32.0f, 1, 0, 7, spark_frames_9},
    {"D1", 0, 32.0f, 1, 0, 7, spark_frames_10},
    {"D2", 0, 32.0f, 1, 0, 7, spark_frames_11},
    {"Water", 0, 30.0f, 1, 0, 8, spark_frames_12},
    {"Boost", 0, 28.0f, 1, 0, 7, spark_frames_13},
    {"BoostAir", 0, 32.0f, 1, 0, 7, spark_frames_14},
    {"Air", 0, 28.0f, 1, 0, 7, spark_frames_15},
};
#undef SPARK
#undef SPARK_D

const BulletSettings spark_flight = {.speed = 200, .acceleration = -400, .enabled = true};
const BehaviourSlot spark_slots[] = {{SlotKind::bullet, &spark_flight}};

// ---- Panels ----------------------------------------------------------------------------------

// Image 4311, margins 0, 0, 80, 16; every part tiled.
#define PANEL_B(w, h) {.type_id = type_Stage12PanelB, .image_id = 4311, .left_margin = 0, .right_margin = 0, \
                       .top_margin = 80, .bottom_margin = 16, .width = w, .height = h}
const NinePatchConfig stage12_panel_b_rows[] = {
    PANEL_B(450, 218),   // 1
    PANEL_B(490, 123),   // 2
    PANEL_B(662, 218),   // 3
    PANEL_B(702, 218),   // 4
    PANEL_B(1370, 218),  // 5
    PANEL_B(1478, 218),  // 6
    PANEL_B(1767, 218),  // 7
    PANEL_B(1813, 218),  // 8
    PANEL_B(2866, 218),  // 9
    PANEL_B(4531, 218),  // 10
};
#undef PANEL_B
// Image 5107, margins 102, 102, 124, 1: the bottom band comes from a 1-pixel strip, so it stretches.
const NinePatchConfig stage23_panel_row = {.type_id = type_Stage23Panel, .image_id = 5107, .left_margin = 102,
                                           .right_margin = 102, .top_margin = 124, .bottom_margin = 1,
                                           .width = 486, .height = 198};

}  // namespace

// "Default" names no animation of these tables: each type starts on its first entry.
const SpriteTypeInfo Burrower_type_info = {type_Burrower, std::size(burrower_animations), burrower_animations,
                                           enemy_actors};
const SpriteConfig Burrower_configs[Burrower_config_count] = {
    {.type = &Burrower_type_info, .animation = &text_Default, .width = -40, .height = 40, .number_count = 9,
     .numbers = burrower_numbers, .on_frame_changed = burrower_frame_changed, .behaviour_count = 3,
     .behaviours = burrower_slots},  // 1
};
const SpriteTypeInfo NarlingGunner_type_info = {type_NarlingGunner, std::size(gunner_animations),
                                                gunner_animations, enemies};
const SpriteConfig NarlingGunner_configs[NarlingGunner_config_count] = {
    // Flipped and turned half round: upright and mirrored.
    {.type = &NarlingGunner_type_info, .animation = &text_Default, .width = 61, .height = -80, .angle = 180,
     .number_count = 2, .numbers = gunner_numbers, .on_frame_changed = gunner_frame_changed,
     .behaviour_count = 1, .behaviours = gunner_slots},  // 1
    {.type = &NarlingGunner_type_info, .animation = &text_Default, .width = 61, .height = 80,
     .number_count = 2, .numbers = gunner_numbers, .on_frame_changed = gunner_frame_changed,
     .behaviour_count = 1, .behaviours = gunner_slots},  // 2
};
const SpriteTypeInfo SparkEffect_type_info = {type_SparkEffect, std::size(spark_animations), spark_animations};
const SpriteConfig SparkEffect_configs[SparkEffect_config_count] = {
    {.type = &SparkEffect_type_info, .animation = &text_Default, .width = 19, .height = 6, .collisions = false,
     .effect_bits = 1, .behaviour_count = 1, .behaviours = spark_slots},  // 1
};
static_assert(std::size(spark_animations) == 16);

#define PANEL_B_CREATOR(k)                                                  \
    FrameObject* create_Stage12PanelB_##k(double x, double y) {             \
        return create_nine_patch_config(stage12_panel_b_rows[(k) - 1], x, y); \
    }
PANEL_B_CREATOR(1)
PANEL_B_CREATOR(2)
PANEL_B_CREATOR(3)
PANEL_B_CREATOR(4)
PANEL_B_CREATOR(5)
PANEL_B_CREATOR(6)
PANEL_B_CREATOR(7)
PANEL_B_CREATOR(8)
PANEL_B_CREATOR(9)
PANEL_B_CREATOR(10)
#undef PANEL_B_CREATOR
static_assert(std::size(stage12_panel_b_rows) == 10);

FrameObject* create_Stage23Panel_1(double x, double y) { return create_nine_patch_config(stage23_panel_row, x, y); }
