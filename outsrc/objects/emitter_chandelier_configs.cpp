// Swinging chandeliers, bobbing platforms, the translucent boss part, the Sb13 strips and the
// particle emitters of object types 8 to 54: animation tables and rows. One frame row: image id,
// polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (fractions of the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {0,       -0.5f,    0.4755f, -0.1545f, 0.2939f,
                           0.4045f, -0.2939f, 0.4045f, -0.4755f, -0.1545f};
const float polygon_1[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const int32_t points_17_18_19_20_28[] = {17, 18, 19, 20, 28};
const int32_t points_17[] = {17};
const double numbers_0[] = {5};
const double numbers_1[] = {0};
const SpriteEffectParam effect_params_0[] = {{0x0, 1}, {0x10000, 1}, {0x20000, 1}};
const SpriteEffectParam effect_params_1[] = {{0x0, 40},    {0x10000, 40},  {0x20000, 2},
                                             {0x30000, 2}, {0x40000, 100}, {0x50000, 100}};
const WaveSettings wave_settings_0 = {
    .movement = 5, .period = 2, .period_offset = 0, .magnitude = 3};
const PlatformSettings platform_settings_1 = {.max_speed = 330,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 0,
                                              .gravity = 1500,
                                              .max_fall_speed = 1000,
                                              .enabled = false};
const BehaviourSlot chandelier_slots_2[] = {{SlotKind::wave, &wave_settings_0},
                                            {SlotKind::pin},
                                            {SlotKind::platform, &platform_settings_1}};
const JumpThruSettings jump_thru_settings_3 = {};
const WaveSettings wave_settings_4 = {
    .enabled = 0, .movement = 1, .period = 3, .period_offset = 0.5, .magnitude = 0};
const BehaviourSlot bobbing_slots_5[] = {{SlotKind::jump_thru, &jump_thru_settings_3},
                                         {SlotKind::wave, &wave_settings_4}};
const WaveSettings wave_settings_6 = {
    .enabled = 1, .movement = 1, .period = 3, .period_offset = 0.5, .magnitude = 3};
const BehaviourSlot bobbing_slots_7[] = {{SlotKind::jump_thru, &jump_thru_settings_3},
                                         {SlotKind::wave, &wave_settings_6}};

const AnimationFrame chandelier_frames_0[] = {
    {10227, 10, 0, 1, nullptr, polygon_0},
};
const AnimationFrame chandelier_frames_1[] = {
    {10228, 8, 5, 1, points_17_18_19_20_28, sprite_rect_polygon},
};
const AnimationFrame chandelier_frames_2[] = {
    {10229, 10, 0, 1, nullptr, polygon_0},
};
const AnimationEntry chandelier_animations[] = {
    {"Default", 0, 0, 1, 0, 1, chandelier_frames_0},
    {"Break", 0, 0, 1, 0, 1, chandelier_frames_1},
    {"Default2", 0, 0, 1, 0, 1, chandelier_frames_2},
};

}  // namespace

const SpriteTypeInfo FallingChandelier_type_info = {type_FallingChandelier, 3,
                                                    chandelier_animations};

const SpriteConfig FallingChandelier_configs[FallingChandelier_config_count] = {
    {.type = &FallingChandelier_type_info,
     .animation = &text_Default,
     .width = -96,
     .height = 96,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = chandelier_slots_2},  // 1
    {.type = &FallingChandelier_type_info,
     .animation = &text_Default2,
     .width = 96,
     .height = 96,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = chandelier_slots_2},  // 2
    {.type = &FallingChandelier_type_info,
     .animation = &text_Default2,
     .width = 96,
     .height = 96,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = chandelier_slots_2},  // 3
    {.type = &FallingChandelier_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = chandelier_slots_2},  // 4
    {.type = &FallingChandelier_type_info,
     .animation = &text_Default,
     .width = 96,
     .height = 96,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 3,
     .behaviours = chandelier_slots_2},  // 5
};

namespace {

const AnimationFrame bobbing_frames_0[] = {
    {9973, 6, 0, 1, nullptr, polygon_1},
    {9974, 6, 0, 1, nullptr, polygon_1},
    {9975, 6, 0, 1, nullptr, polygon_1},
};
const AnimationEntry bobbing_animations[] = {
    {"Default", 0, 0, 1, 0, 3, bobbing_frames_0},
};

const int32_t platforms[] = {family_Platforms, 0};

}  // namespace

const SpriteTypeInfo Stage33Post_type_info = {type_Stage33Post, 1, bobbing_animations, platforms};

const SpriteConfig Stage33Post_configs[Stage33Post_config_count] = {
    {.type = &Stage33Post_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 84,
     .height = 160,
     .angle = -90,
     .number_count = 1,
     .numbers = numbers_1,
     .behaviour_count = 2,
     .behaviours = bobbing_slots_5},  // 1
    {.type = &Stage33Post_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 84,
     .height = 160,
     .number_count = 1,
     .numbers = numbers_1,
     .behaviour_count = 2,
     .behaviours = bobbing_slots_7},  // 2
    {.type = &Stage33Post_type_info,
     .animation = &text_Default,
     .frame = 2,
     .width = 84,
     .height = 160,
     .number_count = 1,
     .numbers = numbers_1,
     .behaviour_count = 2,
     .behaviours = bobbing_slots_7},  // 3
};

namespace {

const AnimationFrame translucent_frames_0[] = {
    {7089, 8, 1, 1, points_17, sprite_rect_polygon},
};
const AnimationEntry translucent_animations[] = {
    {"Default", 0, 5, 1, 0, 1, translucent_frames_0},
};

const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};

}  // namespace

const SpriteTypeInfo Boss4TranslucentPart_type_info = {type_Boss4TranslucentPart, 1,
                                                       translucent_animations, naro_parts};

const SpriteConfig Boss4TranslucentPart_configs[Boss4TranslucentPart_config_count] = {
    {.type = &Boss4TranslucentPart_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 78,
     .opacity = 0.62f,
     .angle = 90,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = effect_params_0},  // 1
};

namespace {

const TiledBackgroundConfig Sb13Tiles_rows[] = {
    {.type_id = type_Sb13Tiles, .image_id = 5375, .width = 1216, .height = 121},  // 1
    {.type_id = type_Sb13Tiles, .image_id = 5375, .width = 1922, .height = 121},  // 2
    {.type_id = type_Sb13Tiles, .image_id = 5375, .width = 4465, .height = 121},  // 3
    {.type_id = type_Sb13Tiles, .image_id = 5375, .width = 4748, .height = 131},  // 4
};

const ParticlesConfig StreakParticles_rows[] = {
    {.type_id = type_StreakParticles,
     .image_id = 8908,
     .rate = 20,
     .one_shot = 0,
     .spray_cone = 6,
     .speed = 250,
     .size = 5,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 200,
     .y_randomiser = 600,
     .speed_randomiser = 150,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 286.4789123535156f,
     .speed_wander = 200,
     .opacity_wander = 15,
     .destroy_mode = 0,
     .timeout = 8,
     .opacity = 0.7f,
     .width = 128,
     .height = 128,
     .emit_angle = 180},  // 1
    {.type_id = type_StreakParticles,
     .image_id = 8908,
     .rate = 20,
     .one_shot = 0,
     .spray_cone = 6,
     .speed = 250,
     .size = 5,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 200,
     .y_randomiser = 600,
     .speed_randomiser = 150,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 286.4789123535156f,
     .speed_wander = 200,
     .opacity_wander = 15,
     .destroy_mode = 0,
     .timeout = 8,
     .width = 128,
     .height = 128,
     .emit_angle = 180},  // 2
};

const ParticlesConfig Stage22Particles_rows[] = {
    {.type_id = type_Stage22Particles,
     .image_id = 9932,
     .rate = 3,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 12,
     .size = 3,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 300,
     .y_randomiser = 300,
     .speed_randomiser = 0,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734130859375f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 6,
     .width = 32,
     .height = 32,
     .effect_bits = 1},  // 1
    {.type_id = type_Stage22Particles,
     .image_id = 9932,
     .rate = 3,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 12,
     .size = 3,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 660,
     .y_randomiser = 380,
     .speed_randomiser = 0,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734130859375f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 6,
     .width = 32,
     .height = 32,
     .effect_bits = 1},  // 2
    {.type_id = type_Stage22Particles,
     .image_id = 9932,
     .rate = 7,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 12,
     .size = 3,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 649,
     .y_randomiser = 800,
     .speed_randomiser = 0,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734130859375f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 6,
     .width = 32,
     .height = 32,
     .effect_bits = 1},  // 3
};

const ParticlesConfig MechaDrillParticles_rows[] = {
    {.type_id = type_MechaDrillParticles,
     .image_id = 2543,
     .rate = 420,
     .one_shot = 0,
     .spray_cone = 50,
     .speed = 100,
     .size = 12,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 0,
     .y_randomiser = 30,
     .speed_randomiser = 0,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = -100,
     .gravity = 0,
     .angle_wander = 1718.8734130859375f,
     .speed_wander = 800,
     .opacity_wander = 10,
     .destroy_mode = 0,
     .timeout = 0.8f,
     .width = 128,
     .height = 128,
     .emit_angle = 180,
     .effect_bits = 1},  // 1
};

const ParticlesConfig Boss4EraserParticles_rows[] = {
    {.type_id = type_Boss4EraserParticles,
     .image_id = 7311,
     .rate = 80,
     .one_shot = 0,
     .spray_cone = 20,
     .speed = 250,
     .size = 16,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 250,
     .y_randomiser = 0,
     .speed_randomiser = 0,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 0,
     .speed_wander = 800,
     .opacity_wander = 40,
     .destroy_mode = 1,
     .timeout = 2,
     .width = 128,
     .height = 128,
     .emit_angle = -90,
     .effect_bits = 8},  // 1
};

const ParticlesConfig DrillParticles_rows[] = {
    {.type_id = type_DrillParticles,
     .image_id = 8594,
     .rate = 100,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 100,
     .size = 16,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 16,
     .y_randomiser = 16,
     .speed_randomiser = 50,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = -150,
     .gravity = 0,
     .angle_wander = 6875.4937f,
     .speed_wander = 800,
     .opacity_wander = 0,
     .destroy_mode = 0,
     .timeout = 0.3f,
     .width = 128,
     .height = 128,
     .effect_bits = 0x60,
     .effect_param_count = 6,
     .effect_params = effect_params_1},  // 1
};

const ParticlesConfig Stage42Particles_rows[] = {
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 4,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 40,
     .y_randomiser = 70,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .opacity = 0.5f,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 1
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 5,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 60,
     .y_randomiser = 90,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .opacity = 0.6f,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 2
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 3,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 52,
     .y_randomiser = 60,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 3
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 5,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 60,
     .y_randomiser = 90,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 4
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 5,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 90,
     .y_randomiser = 60,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 1718.8734f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 5
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 5,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 5,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 650,
     .y_randomiser = 90,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = 0,
     .angle_wander = 3437.7468f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 6
    {.type_id = type_Stage42Particles,
     .image_id = 10209,
     .rate = 60,
     .one_shot = 0,
     .spray_cone = 360,
     .speed = 40,
     .size = 7,
     .particle_opacity = 1,
     .grow_rate = 0,
     .x_randomiser = 650,
     .y_randomiser = 3,
     .speed_randomiser = 10,
     .size_randomiser = 0,
     .grow_randomiser = 0,
     .acceleration = 0,
     .gravity = -40,
     .angle_wander = 5156.62f,
     .speed_wander = 10,
     .opacity_wander = 20,
     .destroy_mode = 0,
     .timeout = 1,
     .width = 32,
     .height = 32,
     .effect_bits = 1,
     .number_count = 4},  // 7
};
}  // namespace

#define SB13TILES_CREATOR(k)                                                \
    FrameObject* create_Sb13Tiles_##k(double x, double y) {                 \
        return create_tiled_background_config(Sb13Tiles_rows[(k)-1], x, y); \
    }
SB13TILES_CREATOR(1)
SB13TILES_CREATOR(2)
SB13TILES_CREATOR(3)
SB13TILES_CREATOR(4)
#undef SB13TILES_CREATOR
#define STREAKPARTICLES_CREATOR(k)                                         \
    FrameObject* create_StreakParticles_##k(double x, double y) {          \
        return create_particles_config(StreakParticles_rows[(k)-1], x, y); \
    }
STREAKPARTICLES_CREATOR(1)
STREAKPARTICLES_CREATOR(2)
#undef STREAKPARTICLES_CREATOR
#define STAGE22PARTICLES_CREATOR(k)                                         \
    FrameObject* create_Stage22Particles_##k(double x, double y) {          \
        return create_particles_config(Stage22Particles_rows[(k)-1], x, y); \
    }
STAGE22PARTICLES_CREATOR(1)
STAGE22PARTICLES_CREATOR(2)
STAGE22PARTICLES_CREATOR(3)
#undef STAGE22PARTICLES_CREATOR
#define MECHADRILLPARTICLES_CREATOR(k)                                         \
    FrameObject* create_MechaDrillParticles_##k(double x, double y) {          \
        return create_particles_config(MechaDrillParticles_rows[(k)-1], x, y); \
    }
MECHADRILLPARTICLES_CREATOR(1)
#undef MECHADRILLPARTICLES_CREATOR
#define BOSS4ERASERPARTICLES_CREATOR(k)                                         \
    FrameObject* create_Boss4EraserParticles_##k(double x, double y) {          \
        return create_particles_config(Boss4EraserParticles_rows[(k)-1], x, y); \
    }
BOSS4ERASERPARTICLES_CREATOR(1)
#undef BOSS4ERASERPARTICLES_CREATOR
#define DRILLPARTICLES_CREATOR(k)                                         \
    FrameObject* create_DrillParticles_##k(double x, double y) {          \
        return create_particles_config(DrillParticles_rows[(k)-1], x, y); \
    }
DRILLPARTICLES_CREATOR(1)
#undef DRILLPARTICLES_CREATOR
#define STAGE42PARTICLES_CREATOR(k)                                         \
    FrameObject* create_Stage42Particles_##k(double x, double y) {          \
        return create_particles_config(Stage42Particles_rows[(k)-1], x, y); \
    }
STAGE42PARTICLES_CREATOR(1)
STAGE42PARTICLES_CREATOR(2)
STAGE42PARTICLES_CREATOR(3)
STAGE42PARTICLES_CREATOR(4)
STAGE42PARTICLES_CREATOR(5)
STAGE42PARTICLES_CREATOR(6)
STAGE42PARTICLES_CREATOR(7)
#undef STAGE42PARTICLES_CREATOR
