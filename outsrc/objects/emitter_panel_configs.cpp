// Configurations of four particle emitters (the second boss's spray, the mecha's exhaust, the
// checkpoint's one-shot burst and the copters' wash) and of the 2-3 panel, a nine-patch.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

// Sizes in pixels before the spawn area is added; angle randomisers in degrees per second.
const ParticlesConfig boss2_spray = {.type_id = type_Boss2Particles,
                                     .image_id = 5794,
                                     .rate = 0,  // silent until the 2-Boss events raise it
                                     .one_shot = 0,
                                     .spray_cone = 60,
                                     .speed = 240,
                                     .size = 5,
                                     .particle_opacity = 1,
                                     .grow_rate = 0,
                                     .x_randomiser = 260,
                                     .y_randomiser = 12,
                                     .speed_randomiser = 200,
                                     .size_randomiser = 0,
                                     .grow_randomiser = 0,
                                     .acceleration = -150,
                                     .gravity = 300,
                                     .angle_wander = 114.59156f,
                                     .speed_wander = 800,
                                     .opacity_wander = 30,
                                     .destroy_mode = 0,
                                     .timeout = 1,
                                     .width = 128,
                                     .height = 128,
                                     .emit_angle = -90,
                                     .effect_bits = 1};
const ParticlesConfig mecha_exhaust = {.type_id = type_MechaParticles,
                                       .image_id = 2499,
                                       .rate = 3,
                                       .one_shot = 0,
                                       .spray_cone = 24,
                                       .speed = 80,
                                       .size = 5,
                                       .particle_opacity = 1,
                                       .grow_rate = 0,
                                       .x_randomiser = 6,
                                       .y_randomiser = 2,
                                       .speed_randomiser = 0,
                                       .size_randomiser = 0,
                                       .grow_randomiser = 0,
                                       .acceleration = -80,
                                       .gravity = -30,
                                       .angle_wander = 2291.8313f,
                                       .speed_wander = 200,
                                       .opacity_wander = 0,
                                       .destroy_mode = 0,
                                       .timeout = 1,
                                       .width = 128,
                                       .height = 128,
                                       .emit_angle = 0,
                                       .effect_bits = 1};
// All 80 particles on the first tick; the emitter goes when the last has faded.
const ParticlesConfig checkpoint_burst = {.type_id = type_CheckpointParticles,
                                          .image_id = 9467,
                                          .rate = 80,
                                          .one_shot = 1,
                                          .spray_cone = 360,
                                          .speed = 80,
                                          .size = 2,
                                          .particle_opacity = 0.5f,
                                          .grow_rate = 0,
                                          .x_randomiser = 10,
                                          .y_randomiser = 10,
                                          .speed_randomiser = 0,
                                          .size_randomiser = 0,
                                          .grow_randomiser = 0,
                                          .acceleration = -80,
                                          .gravity = 0,
                                          .angle_wander = 2864.789f,
                                          .speed_wander = 800,
                                          .opacity_wander = 0,
                                          .destroy_mode = 0,
                                          .timeout = 1,
                                          .width = 128,
                                          .height = 128,
                                          .emit_angle = 0,
                                          .effect_bits = 1};
// Its particles vanish after 0.18 s without fading.
const ParticlesConfig copter_wash = {.type_id = type_CopterParticles,
                                     .image_id = 488,
                                     .rate = 10,
                                     .one_shot = 0,
                                     .spray_cone = 140,
                                     .speed = 180,
                                     .size = 3,
                                     .particle_opacity = 1,
                                     .grow_rate = 0,
                                     .x_randomiser = 0,
                                     .y_randomiser = 0,
                                     .speed_randomiser = 0,
                                     .size_randomiser = 0,
                                     .grow_randomiser = 0,
                                     .acceleration = -150,
                                     .gravity = 10,
                                     .angle_wander = 2578.31f,
                                     .speed_wander = 100,
                                     .opacity_wander = 60,
                                     .destroy_mode = 1,
                                     .timeout = 0.18f,
                                     .width = 24,
                                     .height = 24,
                                     .emit_angle = 90,
                                     .effect_bits = 1};

// The bottom row's source is one pixel high, so it stretches; the rest repeat.
constexpr NinePatchConfig panel(float width) {
    return {.type_id = type_Stage23PanelB,
            .image_id = 4800,
            .left_margin = 120,
            .right_margin = 120,
            .top_margin = 124,
            .bottom_margin = 1,
            .width = width,
            .height = 202};
}
const NinePatchConfig panels[] = {panel(322), panel(570)};

}  // namespace

FrameObject* create_Boss2Particles_1(double x, double y) { return create_particles_config(boss2_spray, x, y); }
FrameObject* create_MechaParticles_1(double x, double y) { return create_particles_config(mecha_exhaust, x, y); }
FrameObject* create_CheckpointParticles_1(double x, double y) {
    return create_particles_config(checkpoint_burst, x, y);
}
FrameObject* create_CopterParticles_1(double x, double y) { return create_particles_config(copter_wash, x, y); }
FrameObject* create_Stage23PanelB_1(double x, double y) { return create_nine_patch_config(panels[0], x, y); }
FrameObject* create_Stage23PanelB_2(double x, double y) { return create_nine_patch_config(panels[1], x, y); }
