// Bullets, the NarMobile body, the crow, explosions, bones and cannons (object types 45, 46, 51,
// 52, 59 and 65): animation tables and one row per configuration. One frame row: image id,
// polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {0,       -0.5f,    0.4755f, -0.1545f, 0.2939f,
                           0.4045f, -0.2939f, 0.4045f, -0.4755f, -0.1545f};
const float polygon_1[] = {0, -0.5f, 0.3536f,  -0.3536f, 0.5f,  0, 0.3536f,  0.3536f,
                           0, 0.5f,  -0.3536f, 0.3536f,  -0.5f, 0, -0.3536f, -0.3536f};
const int32_t points_17_18_19_20_28[] = {17, 18, 19, 20, 28};
const int32_t points_17[] = {17};
const double numbers_0[] = {0};
const double numbers_1[] = {0, 0, 0, 0, 0};
const double numbers_2[] = {1, 0, 0, 0, 100};
const double numbers_3[] = {1, 0, 0, 0, 101};
const double numbers_4[] = {1, 0, 0, 0, 102};
const double numbers_5[] = {1, 0};
const BulletSettings bullet_settings_0 = {
    .speed = 300, .acceleration = -400, .set_angle = true, .enabled = true};
const BehaviourSlot bullet_slots_1[] = {{SlotKind::bullet, &bullet_settings_0}};
const WaveSettings wave_settings_2 = {
    .movement = 5, .period = 1, .period_offset = 0, .magnitude = 2};
const BehaviourSlot narcrow_slots_3[] = {{SlotKind::wave, &wave_settings_2}};
const BehaviourSlot pin_slots_4[] = {{SlotKind::pin}};

const AnimationFrame bullet_frames_0[] = {
    {297, 8, 0, 1, nullptr, sprite_rect_polygon},
    {298, 8, 0, 1, nullptr, sprite_rect_polygon},
    {299, 8, 0, 1, nullptr, sprite_rect_polygon},
    {300, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_1[] = {
    {301, 8, 0, 1, nullptr, sprite_rect_polygon},
    {302, 8, 0, 1, nullptr, sprite_rect_polygon},
    {303, 8, 0, 1, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_2[] = {
    {305, 8, 0, 1, nullptr, sprite_rect_polygon},
    {306, 8, 0, 1, nullptr, sprite_rect_polygon},
    {307, 8, 0, 1, nullptr, sprite_rect_polygon},
    {308, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_3[] = {
    {301, 8, 0, 1, nullptr, sprite_rect_polygon},
    {309, 8, 0, 1, nullptr, sprite_rect_polygon},
    {310, 8, 0, 1, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_4[] = {
    {311, 8, 0, 1, nullptr, sprite_rect_polygon},
    {312, 8, 0, 1, nullptr, sprite_rect_polygon},
    {313, 8, 0, 4, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_5[] = {
    {314, 8, 0, 1, nullptr, sprite_rect_polygon},
    {315, 8, 0, 1, nullptr, sprite_rect_polygon},
    {316, 8, 0, 1, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_6[] = {
    {317, 8, 0, 1, nullptr, sprite_rect_polygon},
    {318, 8, 0, 1, nullptr, sprite_rect_polygon},
    {319, 8, 0, 1, nullptr, sprite_rect_polygon},
    {320, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame bullet_frames_7[] = {
    {301, 8, 0, 1, nullptr, sprite_rect_polygon},
    {321, 8, 0, 1, nullptr, sprite_rect_polygon},
    {322, 8, 0, 1, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry bullet_animations[] = {
    {"Bullet", 0, 12, 12, 1, 4, bullet_frames_0},
    {"BulletPop", 0, 16, 1, 0, 4, bullet_frames_1},
    {"GhostBullet", 0, 12, 12, 1, 4, bullet_frames_2},
    {"GhostBulletPop", 0, 16, 1, 0, 4, bullet_frames_3},
    {"Shot", 0, 12, 1, 0, 3, bullet_frames_4},
    {"ShotPop", 0, 16, 1, 0, 4, bullet_frames_5},
    {"Soup", 0, 12, 12, 1, 4, bullet_frames_6},
    {"SoupPop", 0, 16, 1, 0, 4, bullet_frames_7},
};

void bullet_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Bullet(*f, *s);
}

const int32_t actors[] = {family_Actors, 0};

}  // namespace

const SpriteTypeInfo Bullet_type_info = {type_Bullet, 8, bullet_animations, actors};

const SpriteConfig Bullet_configs[Bullet_config_count] = {
    {.type = &Bullet_type_info,
     .animation = &text_Default,
     .width = 24,
     .height = 24,
     .number_count = 1,
     .numbers = numbers_0,
     .on_frame_changed = bullet_frame_changed,
     .behaviour_count = 1,
     .behaviours = bullet_slots_1},  // 1
};

namespace {

const AnimationFrame nar_mobile_frames_0[] = {
    {1217, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1218, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1219, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1220, 10, 5, 1, points_17_18_19_20_28, polygon_0},
};
const AnimationFrame nar_mobile_frames_1[] = {
    {1221, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1222, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1223, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1224, 10, 5, 1, points_17_18_19_20_28, polygon_0},
};
const AnimationFrame nar_mobile_frames_2[] = {
    {1225, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1226, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1227, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1228, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1229, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1230, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1227, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1231, 10, 5, 1, points_17_18_19_20_28, polygon_0},
    {1232, 10, 5, 1, points_17_18_19_20_28, polygon_0},
};
const AnimationFrame nar_mobile_frames_3[] = {
    {1233, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
};
const AnimationFrame nar_mobile_frames_4[] = {
    {1233, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1234, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1235, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1236, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
};
const AnimationFrame nar_mobile_frames_5[] = {
    {1233, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1237, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1238, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1239, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
};
const AnimationFrame nar_mobile_frames_6[] = {
    {1240, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1241, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1242, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1243, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1244, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1245, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1242, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1241, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
    {1246, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
};
const AnimationEntry nar_mobile_animations[] = {
    {"Idle", 0, 8, -1, 0, 4, nar_mobile_frames_0},
    {"Drive", 0, 12, -1, 0, 4, nar_mobile_frames_1},
    {"Turn", 0, 12, 1, 0, 9, nar_mobile_frames_2},
    {"Socket0", 0, 16, -1, 0, 1, nar_mobile_frames_3},
    {"Socket1", 0, 16, -1, 0, 4, nar_mobile_frames_4},
    {"SocketDrive", 0, 16, -1, 0, 4, nar_mobile_frames_5},
    {"SocketTurn", 0, 12, 1, 0, 9, nar_mobile_frames_6},
};

void narmobilebody_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_NarMobileBody(*f, *s);
}

}  // namespace

const SpriteTypeInfo NarMobileBody_type_info = {type_NarMobileBody, 7, nar_mobile_animations};

const SpriteConfig NarMobileBody_configs[NarMobileBody_config_count] = {
    {.type = &NarMobileBody_type_info,
     .animation = &text_Default,
     .width = -95,
     .height = 53,
     .number_count = 5,
     .numbers = numbers_1,
     .text_0 = &text_Idle,
     .on_frame_changed = narmobilebody_frame_changed},  // 1
    {.type = &NarMobileBody_type_info,
     .animation = &text_Default,
     .width = 95,
     .height = 53,
     .number_count = 5,
     .numbers = numbers_1,
     .text_0 = &text_Idle,
     .on_frame_changed = narmobilebody_frame_changed},  // 2
    {.type = &NarMobileBody_type_info,
     .animation = &text_Default,
     .width = 95,
     .height = 53,
     .number_count = 5,
     .numbers = numbers_2,
     .text_0 = &text_Idle,
     .on_frame_changed = narmobilebody_frame_changed},  // 3
    {.type = &NarMobileBody_type_info,
     .animation = &text_Default,
     .width = 95,
     .height = 53,
     .number_count = 5,
     .numbers = numbers_3,
     .text_0 = &text_Idle,
     .on_frame_changed = narmobilebody_frame_changed},  // 4
    {.type = &NarMobileBody_type_info,
     .animation = &text_Default,
     .width = 95,
     .height = 53,
     .number_count = 5,
     .numbers = numbers_4,
     .text_0 = &text_Idle,
     .on_frame_changed = narmobilebody_frame_changed},  // 5
};

namespace {

const AnimationFrame explosion_frames_0[] = {
    {8656, 16, 0, 1, nullptr, polygon_1},          {8657, 16, 0, 1, nullptr, polygon_1},
    {8658, 16, 0, 1, nullptr, polygon_1},          {8659, 16, 0, 1, nullptr, polygon_1},
    {8660, 8, 0, 1, nullptr, sprite_rect_polygon}, {8661, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8662, 8, 0, 1, nullptr, sprite_rect_polygon}, {8663, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8664, 8, 0, 1, nullptr, sprite_rect_polygon}, {8665, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8666, 8, 0, 1, nullptr, sprite_rect_polygon}, {8667, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8668, 8, 0, 1, nullptr, sprite_rect_polygon}, {8669, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8670, 8, 0, 1, nullptr, sprite_rect_polygon}, {8671, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8672, 8, 0, 1, nullptr, sprite_rect_polygon}, {8673, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8674, 8, 0, 1, nullptr, sprite_rect_polygon}, {8675, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8676, 8, 0, 1, nullptr, sprite_rect_polygon}, {8677, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8678, 8, 0, 1, nullptr, sprite_rect_polygon}, {8679, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8680, 8, 0, 1, nullptr, sprite_rect_polygon}, {8681, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8682, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame explosion_frames_1[] = {
    {8683, 16, 0, 1, nullptr, polygon_1},          {8684, 16, 0, 1, nullptr, polygon_1},
    {8685, 16, 0, 1, nullptr, polygon_1},          {8686, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8687, 8, 0, 1, nullptr, sprite_rect_polygon}, {8688, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8689, 8, 0, 1, nullptr, sprite_rect_polygon}, {8690, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8691, 8, 0, 1, nullptr, sprite_rect_polygon}, {8692, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8693, 8, 0, 1, nullptr, sprite_rect_polygon}, {8694, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8695, 8, 0, 1, nullptr, sprite_rect_polygon}, {8696, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8676, 8, 0, 1, nullptr, sprite_rect_polygon}, {8677, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8678, 8, 0, 1, nullptr, sprite_rect_polygon}, {8679, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8680, 8, 0, 1, nullptr, sprite_rect_polygon}, {8681, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8682, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame explosion_frames_2[] = {
    {8683, 16, 0, 1, nullptr, polygon_1},          {8684, 16, 0, 1, nullptr, polygon_1},
    {8697, 16, 0, 1, nullptr, polygon_1},          {8698, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8699, 8, 0, 1, nullptr, sprite_rect_polygon}, {8700, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8701, 8, 0, 1, nullptr, sprite_rect_polygon}, {8702, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8703, 8, 0, 1, nullptr, sprite_rect_polygon}, {8704, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8705, 8, 0, 1, nullptr, sprite_rect_polygon}, {8706, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8707, 8, 0, 1, nullptr, sprite_rect_polygon}, {8708, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8709, 8, 0, 1, nullptr, sprite_rect_polygon}, {8710, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8711, 8, 0, 1, nullptr, sprite_rect_polygon}, {8712, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8713, 8, 0, 1, nullptr, sprite_rect_polygon}, {8714, 8, 0, 1, nullptr, sprite_rect_polygon},
    {8715, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry explosion_animations[] = {
    {"Default", 0, 24, 1, 0, 27, explosion_frames_0},
    {"Small", 0, 24, 1, 0, 21, explosion_frames_1},
    {"Naro", 0, 24, 1, 0, 21, explosion_frames_2},
};

void explosion_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Explosion(*f, *s);
}

const int32_t actors_and_hazards[] = {family_Actors, family_Hazards, 0};

}  // namespace

const SpriteTypeInfo Explosion_type_info = {type_Explosion, 3, explosion_animations,
                                            actors_and_hazards};

const SpriteConfig Explosion_configs[Explosion_config_count] = {
    {.type = &Explosion_type_info,
     .animation = &text_Default,
     .width = 124,
     .height = 124,
     .collisions = false,
     .number_count = 2,
     .numbers = numbers_5,
     .on_frame_changed = explosion_frame_changed},  // 1
};

namespace {

const AnimationFrame narcrow_frames_0[] = {
    {263, 10, 1, 1, points_17, polygon_0}, {264, 10, 1, 1, points_17, polygon_0},
    {265, 10, 1, 1, points_17, polygon_0}, {266, 10, 1, 1, points_17, polygon_0},
    {267, 10, 1, 1, points_17, polygon_0},
};
const AnimationFrame narcrow_frames_1[] = {
    {268, 10, 1, 1, points_17, polygon_0}, {269, 10, 1, 1, points_17, polygon_0},
    {270, 10, 1, 1, points_17, polygon_0}, {271, 10, 1, 1, points_17, polygon_0},
    {272, 10, 1, 1, points_17, polygon_0},
};
const AnimationFrame narcrow_frames_2[] = {
    {273, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationFrame narcrow_frames_3[] = {
    {274, 10, 1, 1, points_17, polygon_0}, {275, 10, 1, 1, points_17, polygon_0},
    {276, 10, 1, 1, points_17, polygon_0}, {277, 10, 1, 1, points_17, polygon_0},
    {278, 10, 1, 1, points_17, polygon_0},
};
const AnimationFrame narcrow_frames_4[] = {
    {279, 10, 1, 1, points_17, polygon_0}, {280, 10, 1, 1, points_17, polygon_0},
    {281, 10, 1, 1, points_17, polygon_0}, {282, 10, 1, 1, points_17, polygon_0},
    {283, 10, 1, 1, points_17, polygon_0},
};
const AnimationFrame narcrow_frames_5[] = {
    {284, 10, 1, 1, points_17, polygon_0}, {285, 10, 1, 2, points_17, polygon_0},
    {279, 10, 1, 1, points_17, polygon_0}, {286, 10, 1, 1, points_17, polygon_0},
    {287, 10, 1, 2, points_17, polygon_0}, {288, 10, 1, 1, points_17, polygon_0},
    {289, 10, 1, 1, points_17, polygon_0},
};
const AnimationFrame narcrow_frames_6[] = {
    {290, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry narcrow_animations[] = {
    {"Default", 1, 12, 1, 0, 5, narcrow_frames_0},
    {"DefaultB", 1, 12, 1, 0, 5, narcrow_frames_1},
    {"Dead", 1, 12, -1, 0, 1, narcrow_frames_2},
    {"Default2", 1, 12, 1, 0, 5, narcrow_frames_3},
    {"Default2b", 1, 16, 1, 0, 5, narcrow_frames_4},
    {"Default2c", 0, 16, 1, 0, 7, narcrow_frames_5},
    {"Dead2", 1, 12, -1, 0, 1, narcrow_frames_6},
};

const int32_t enemies[] = {family_Enemies, 0};

}  // namespace

const SpriteTypeInfo Narcrow_type_info = {type_Narcrow, 7, narcrow_animations, enemies};

const SpriteConfig Narcrow_configs[Narcrow_config_count] = {
    {.type = &Narcrow_type_info,
     .animation = &text_Default2,
     .width = -39,
     .height = 88,
     .collisions = false,
     .behaviour_count = 1,
     .behaviours = narcrow_slots_3},  // 1
};

namespace {

const AnimationFrame bone_frames_0[] = {
    {9800, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry bone_animations[] = {
    {"Default", 0, 5, 1, 0, 1, bone_frames_0},
};

}  // namespace

const SpriteTypeInfo Bone_type_info = {type_Bone, 1, bone_animations};

const SpriteConfig Bone_configs[Bone_config_count] = {
    {.type = &Bone_type_info,
     .animation = &text_Default,
     .width = 28,
     .height = 19,
     .behaviour_count = 1,
     .behaviours = pin_slots_4},  // 1
};

namespace {

const AnimationFrame cannon_frames_0[] = {
    {10252, 10, 0, 1, nullptr, polygon_0},
};
const AnimationFrame cannon_frames_1[] = {
    {10253, 10, 0, 1, nullptr, polygon_0},
    {10254, 10, 0, 1, nullptr, polygon_0},
};
const AnimationEntry cannon_animations[] = {
    {"Default", 0, 5, 1, 0, 1, cannon_frames_0},
    {"End", 0, 30, 1, 0, 2, cannon_frames_1},
};

}  // namespace

const SpriteTypeInfo Cannon_type_info = {type_Cannon, 2, cannon_animations};

const SpriteConfig Cannon_configs[Cannon_config_count] = {
    {.type = &Cannon_type_info, .animation = &text_Default, .width = 30, .height = 20},  // 1
};

namespace {}  // namespace
