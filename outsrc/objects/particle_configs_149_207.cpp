// Particle emitters of object types 149 to 207: WeatherParticles (object type 168), the large
// slow additive motes of many levels and menus, and Boss4RisingParticles (object type 179), the
// final boss's rising sparks. Numbers of WeatherParticles: 0 and 1 follow the view across and
// down, 2 and 3 the offsets from its centre.
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"

namespace {

// Born invisible, wandering in direction, speed and opacity; gone after 8 s. One row: rate,
// spray cone, speed, angle wander, x and y spawn spread, emit angle, instance opacity.
constexpr ParticlesConfig weather(float rate, float cone, float speed, float angle_wander,
                                  float x_spread, float y_spread, float emit_angle, float opacity) {
    return {.type_id = type_WeatherParticles,
            .image_id = 8869,
            .rate = rate,
            .one_shot = 0,
            .spray_cone = cone,
            .speed = speed,
            .size = 128,
            .particle_opacity = 0,
            .grow_rate = 0,
            .x_randomiser = x_spread,
            .y_randomiser = y_spread,
            .speed_randomiser = 40,
            .size_randomiser = 0,
            .grow_randomiser = 0,
            .acceleration = 0,
            .gravity = 0,
            .angle_wander = angle_wander,
            .speed_wander = 10,
            .opacity_wander = 10,
            .destroy_mode = 0,
            .timeout = 8,
            .opacity = opacity,
            .width = 128,
            .height = 128,
            .emit_angle = emit_angle,
            .effect_bits = 1,
            .number_count = 4};
}

const ParticlesConfig weather_particles[] = {
    weather(3, 360, 10, 1718.873f, 600, 400, -90, 0.5f),  // 1: 1-Shop
    weather(1, 30, 50, 916.7325f, 300, 200, -26.86818f, 1),  // 2: Main Menu
    weather(0.8f, 360, 10, 1718.873f, 100, 100, 0, 0.5f),  // 3: 1-4Old
    weather(2, 360, 10, 1718.873f, 400, 400, 0, 0.5f),  // 4: 2-Shop, 3-Shop
    weather(2, 360, 10, 1718.873f, 460, 100, 0, 0.5f),  // 5: 4-Shop
    weather(2, 360, 10, 1718.873f, 700, 180, 0, 0.5f),  // 6: 4-Boss
    weather(4, 360, 10, 1718.873f, 400, 300, 0, 0.5f),  // 7: 1-4Old
    weather(1, 360, 10, 1718.873f, 20, 40, 0, 1),  // 8: 3-4, Sb11
    weather(1, 360, 10, 1718.873f, 100, 100, 0, 1),  // 9: 1-2
    weather(1, 360, 10, 1718.873f, 100, 200, 0, 1),  // 10: 1-1
    weather(1, 360, 10, 1718.873f, 300, 100, 0, 1),  // 11: 1-1
    weather(1, 360, 10, 1718.873f, 300, 200, 0, 1),  // 12: 1-Boss
    weather(1, 360, 10, 1718.873f, 400, 200, 0, 1),  // 13: 1-1, 4-3
    weather(1, 360, 10, 1718.873f, 400, 400, 0, 1),  // 14: 1-1
    weather(2, 360, 10, 1718.873f, 400, 400, 0, 1),  // 15: 1-1, 1-2
    weather(2, 360, 10, 1718.873f, 500, 400, 0, 1),  // 16: 1-1
    weather(2, 360, 10, 1718.873f, 600, 200, 0, 1),  // 17: 1-1
    weather(2, 360, 10, 1718.873f, 800, 40, 0, 1),  // 18: 4-4, Sb16
    weather(3, 360, 10, 1718.873f, 1000, 200, 0, 1),  // 19: 1-1
    weather(4, 360, 10, 1718.873f, 1800, 300, 0, 1),  // 20: 1-1
    weather(5, 360, 10, 1718.873f, 100, 1200, 0, 1),  // 21: 1-1
    weather(5, 360, 10, 1718.873f, 400, 400, 0, 1),  // 22: 1-Boss
    weather(3, 360, 10, 1718.873f, 500, 600, 0, 1),  // 23: 1-3
    weather(1, 20, 10, 1718.873f, 10, 300, 90, 1),  // 24: 1-1
};
static_assert(std::size(weather_particles) == 24);

// Sprays straight up from an 800-wide band, within 5 degrees either side.
constexpr ParticlesConfig rising_sparks = {.type_id = type_Boss4RisingParticles,
                                           .image_id = 7312,
                                           .rate = 180,
                                           .one_shot = 0,
                                           .spray_cone = 10,
                                           .speed = 200,
                                           .size = 7,
                                           .particle_opacity = 1,
                                           .grow_rate = 0,
                                           .x_randomiser = 800,
                                           .y_randomiser = 0,
                                           .speed_randomiser = 0,
                                           .size_randomiser = 0,
                                           .grow_randomiser = 0,
                                           .acceleration = 0,
                                           .gravity = 0,
                                           .angle_wander = 458.36624f,
                                           .speed_wander = 800,
                                           .opacity_wander = 10,
                                           .destroy_mode = 0,
                                           .timeout = 3,
                                           .opacity = 1,
                                           .width = 128,
                                           .height = 128,
                                           .emit_angle = -90,
                                           .effect_bits = 1};

}  // namespace

#define WEATHER_PARTICLES(k)                                                 \
    FrameObject* create_WeatherParticles_##k(double x, double y) {           \
        return create_particles_config(weather_particles[(k) - 1], x, y);    \
    }
WEATHER_PARTICLES(1) WEATHER_PARTICLES(2) WEATHER_PARTICLES(3) WEATHER_PARTICLES(4)
WEATHER_PARTICLES(5) WEATHER_PARTICLES(6) WEATHER_PARTICLES(7) WEATHER_PARTICLES(8)
WEATHER_PARTICLES(9) WEATHER_PARTICLES(10) WEATHER_PARTICLES(11) WEATHER_PARTICLES(12)
WEATHER_PARTICLES(13) WEATHER_PARTICLES(14) WEATHER_PARTICLES(15) WEATHER_PARTICLES(16)
WEATHER_PARTICLES(17) WEATHER_PARTICLES(18) WEATHER_PARTICLES(19) WEATHER_PARTICLES(20)
WEATHER_PARTICLES(21) WEATHER_PARTICLES(22) WEATHER_PARTICLES(24)
#undef WEATHER_PARTICLES

// The one emitter that follows the view: vertically, 100 pixels above its centre.
FrameObject* create_WeatherParticles_23(double x, double y) {
    FrameObject* o = create_particles_config(weather_particles[22], x, y);
    o->values->numbers[1] = 1;
    o->values->numbers[3] = -100;
    return o;
}

FrameObject* create_Boss4RisingParticles_1(double x, double y) {
    return create_particles_config(rising_sparks, x, y);
}
