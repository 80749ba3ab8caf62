// Particle emitters: LavaSpray (object type 378, sparks rising from lava; numbers 0-2 let the
// Global sheet keep a spray under the view between two limits) and CommonParticles (390, a
// screen-wide field of faint motes). Rows of kind_configs.h; every emitter starts at its position
// truncated toward zero.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

// Follows the view between x 9150 and 11360.
const double lava_follow[] = {1.0, 9150.0, 11360.0};

// width, height, rate, cone, speed, size, particle opacity, x and y randomisers, speed
// randomiser, angle and speed randomisers per second, timeout, opacity, emit angle, blend
#define LAVA(w, h, r, cone, v, sz, alpha0, rx, ry, rv, wander_a, wander_v, life, alpha, turn,      \
             blend, nums)                                                                          \
    {                                                                                              \
        .type_id = type_LavaSpray, .image_id = 7639, .rate = r, .one_shot = 0, .spray_cone = cone, \
        .speed = v, .size = sz, .particle_opacity = alpha0, .grow_rate = 0, .x_randomiser = rx,    \
        .y_randomiser = ry, .speed_randomiser = rv, .size_randomiser = 0, .grow_randomiser = 0,    \
        .acceleration = 0, .gravity = 0, .angle_wander = wander_a, .speed_wander = wander_v,       \
        .opacity_wander = 20, .destroy_mode = 0, .timeout = life, .opacity = alpha, .width = w,    \
        .height = h, .emit_angle = turn, .effect_bits = blend, .number_count = 3, .numbers = nums  \
    }
const ParticlesConfig lava_rows[] = {
    LAVA(11.313708f, 11.313708f, 1, 180, 4, 2, 1, 3, 3, 0, 1718.8734f, 10, 6, 0.5f, -90, 0,
         nullptr),  // 1
    LAVA(11.313708f, 11.313708f, 1, 180, 4, 3, 1, 3, 3, 0, 1718.8734f, 10, 6, 0.5f, -90, 0,
         nullptr),  // 2
    LAVA(11.313708f, 11.313708f, 0.5f, 180, 4, 2, 1, 3, 3, 0, 1718.8734f, 10, 6, 1, -90, 0,
         nullptr),  // 3
    LAVA(11.313708f, 11.313708f, 30, 120, 12, 3, 1, 850, 3, 0, 1718.8734f, 10, 6, 1, -90, 0,
         nullptr),                                                                             // 4
    LAVA(12, 12, 60, 90, 60, 3, 1.6f, 64, 64, 100, 1718.8734f, 60, 3, 1, -135, 0, nullptr),    // 5
    LAVA(12, 12, 30, 45, 30, 3, 1.6f, 64, 64, 30, 343.7747f, 60, 8, 1, -100, 0, nullptr),      // 6
    LAVA(12, 12, 4, 120, 12, 3, 1, 70, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),           // 7
    LAVA(12, 12, 4, 120, 20, 3, 1, 120, 3, 0, 1145.9156f, 10, 5, 1, -90, 0, nullptr),          // 8
    LAVA(12, 12, 16, 120, 12, 3, 1, 500, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 9
    LAVA(12, 12, 18, 120, 12, 3, 1, 200, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 10
    LAVA(12, 12, 20, 120, 12, 3, 1, 260, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 11
    LAVA(12, 12, 20, 120, 12, 3, 1, 610, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 12
    LAVA(12, 12, 20, 120, 20, 3, 1, 120, 3, 0, 1145.9156f, 10, 5, 1, -90, 0, nullptr),         // 13
    LAVA(12, 12, 24, 120, 12, 3, 1, 480, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 14
    LAVA(12, 12, 30, 120, 12, 3, 1, 500, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 15
    LAVA(12, 12, 30, 120, 12, 3, 1, 700, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 16
    LAVA(12, 12, 30, 120, 12, 3, 1, 730, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 17
    LAVA(12, 12, 32, 120, 12, 3, 1, 760, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 18
    LAVA(12, 12, 32, 120, 12, 3, 1, 830, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 19
    LAVA(12, 12, 33, 120, 12, 3, 1, 760, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 20
    LAVA(12, 12, 33, 120, 12, 3, 1, 930, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 21
    LAVA(12, 12, 33, 120, 12, 3, 1, 940, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),         // 22
    LAVA(12, 12, 46, 120, 12, 3, 1, 1450, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),        // 23
    LAVA(12, 12, 70, 120, 12, 3, 1, 1460, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, nullptr),        // 24
    LAVA(12, 12, 20, 120, 14, 3, 1, 750, 3, 0, 1718.8734f, 10, 6, 1, -90, 0, lava_follow),     // 25
    LAVA(12, 12, 27, 120, 12, 3, 1, 640, 3, 0, 1718.8734f, 10, 6, 1, -90, 1, nullptr),         // 26
    LAVA(12, 12, 32, 120, 12, 3, 1, 830, 3, 0, 1718.8734f, 10, 6, 1, -89.99999f, 0, nullptr),  // 27
    LAVA(12, 12, 60, 90, 60, 3, 1.6f, 64, 64, 100, 1718.8734f, 60, 3, 1, -45, 0, nullptr),     // 28
    LAVA(32, 32, 20, 40, 30, 3, 1, 720, 64, 30, 1718.8734f, 30, 6, 0.5f, -90, 0, nullptr),     // 29
    LAVA(32, 32, 2, 30, 2, 3, 1, 16, 1, 0, 916.7325f, 5, 12, 1, -90, 0, nullptr),              // 30
    LAVA(32, 32, 4, 30, 2, 3, 1, 32, 1, 0, 916.7325f, 5, 9, 1, -90, 0, nullptr),               // 31
    LAVA(32, 32, 7, 360, 12, 3, 1, 300, 300, 0, 1718.8734f, 10, 6, 1, 0, 0, nullptr),          // 32
    LAVA(32, 32, 7, 360, 12, 3, 1, 640, 800, 0, 1718.8734f, 10, 6, 1, 0, 0, nullptr),          // 33
};
#undef LAVA

const ParticlesConfig common_particles = {.type_id = type_CommonParticles,
                                          .image_id = 9802,
                                          .rate = 60,
                                          .one_shot = 0,
                                          .spray_cone = 360,
                                          .speed = 0,
                                          .size = 9,
                                          .particle_opacity = 0,
                                          .grow_rate = 0,
                                          .x_randomiser = 680,
                                          .y_randomiser = 380,
                                          .speed_randomiser = 0,
                                          .size_randomiser = 0,
                                          .grow_randomiser = 0,
                                          .acceleration = 0,
                                          .gravity = 0,
                                          .angle_wander = 0,
                                          .speed_wander = 0,
                                          .opacity_wander = 25,
                                          .destroy_mode = 0,
                                          .timeout = 5,
                                          .opacity = 1,
                                          .width = 128,
                                          .height = 128,
                                          .emit_angle = 0,
                                          .effect_bits = 9};

}  // namespace

FrameObject* create_LavaSpray_1(double x, double y) {
    return create_particles_config(lava_rows[0], x, y);
}
FrameObject* create_LavaSpray_2(double x, double y) {
    return create_particles_config(lava_rows[1], x, y);
}
FrameObject* create_LavaSpray_3(double x, double y) {
    return create_particles_config(lava_rows[2], x, y);
}
FrameObject* create_LavaSpray_4(double x, double y) {
    return create_particles_config(lava_rows[3], x, y);
}
FrameObject* create_LavaSpray_5(double x, double y) {
    return create_particles_config(lava_rows[4], x, y);
}
FrameObject* create_LavaSpray_6(double x, double y) {
    return create_particles_config(lava_rows[5], x, y);
}
FrameObject* create_LavaSpray_7(double x, double y) {
    return create_particles_config(lava_rows[6], x, y);
}
FrameObject* create_LavaSpray_8(double x, double y) {
    return create_particles_config(lava_rows[7], x, y);
}
FrameObject* create_LavaSpray_9(double x, double y) {
    return create_particles_config(lava_rows[8], x, y);
}
FrameObject* create_LavaSpray_10(double x, double y) {
    return create_particles_config(lava_rows[9], x, y);
}
FrameObject* create_LavaSpray_11(double x, double y) {
    return create_particles_config(lava_rows[10], x, y);
}
FrameObject* create_LavaSpray_12(double x, double y) {
    return create_particles_config(lava_rows[11], x, y);
}
FrameObject* create_LavaSpray_13(double x, double y) {
    return create_particles_config(lava_rows[12], x, y);
}
FrameObject* create_LavaSpray_14(double x, double y) {
    return create_particles_config(lava_rows[13], x, y);
}
FrameObject* create_LavaSpray_15(double x, double y) {
    return create_particles_config(lava_rows[14], x, y);
}
FrameObject* create_LavaSpray_16(double x, double y) {
    return create_particles_config(lava_rows[15], x, y);
}
FrameObject* create_LavaSpray_17(double x, double y) {
    return create_particles_config(lava_rows[16], x, y);
}
FrameObject* create_LavaSpray_18(double x, double y) {
    return create_particles_config(lava_rows[17], x, y);
}
FrameObject* create_LavaSpray_19(double x, double y) {
    return create_particles_config(lava_rows[18], x, y);
}
FrameObject* create_LavaSpray_20(double x, double y) {
    return create_particles_config(lava_rows[19], x, y);
}
FrameObject* create_LavaSpray_21(double x, double y) {
    return create_particles_config(lava_rows[20], x, y);
}
FrameObject* create_LavaSpray_22(double x, double y) {
    return create_particles_config(lava_rows[21], x, y);
}
FrameObject* create_LavaSpray_23(double x, double y) {
    return create_particles_config(lava_rows[22], x, y);
}
FrameObject* create_LavaSpray_24(double x, double y) {
    return create_particles_config(lava_rows[23], x, y);
}
FrameObject* create_LavaSpray_25(double x, double y) {
    return create_particles_config(lava_rows[24], x, y);
}
FrameObject* create_LavaSpray_26(double x, double y) {
    return create_particles_config(lava_rows[25], x, y);
}
FrameObject* create_LavaSpray_27(double x, double y) {
    return create_particles_config(lava_rows[26], x, y);
}
FrameObject* create_LavaSpray_28(double x, double y) {
    return create_particles_config(lava_rows[27], x, y);
}
FrameObject* create_LavaSpray_29(double x, double y) {
    return create_particles_config(lava_rows[28], x, y);
}
FrameObject* create_LavaSpray_30(double x, double y) {
    return create_particles_config(lava_rows[29], x, y);
}
FrameObject* create_LavaSpray_31(double x, double y) {
    return create_particles_config(lava_rows[30], x, y);
}
FrameObject* create_LavaSpray_32(double x, double y) {
    return create_particles_config(lava_rows[31], x, y);
}
FrameObject* create_LavaSpray_33(double x, double y) {
    return create_particles_config(lava_rows[32], x, y);
}
FrameObject* create_CommonParticles_1(double x, double y) {
    return create_particles_config(common_particles, x, y);
}
