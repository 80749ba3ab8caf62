// Particle emitters: copies of one image sprayed from the emitter in a cone, accelerated, pulled
// by gravity, grown, wandering and fading, until a timeout, a stop or a size below one pixel.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/objects/frame_object.h"

struct Particle {
    uint8_t alive;
    double x, y;  // layout coordinates
    float speed;  // pixels per second
    float angle;  // degrees
    float opacity;
    float grow_rate;
    float size;          // pixels
    float falling_speed;  // pixels per second
    float age;           // seconds
};

class Particles : public FrameObject {
public:
    static constexpr int32_t max_particles = 512;

    Particles(int32_t x, int32_t y, int32_t type_id);
    ~Particles() override;
    float get_dt() override;
    void release() override;
    float get_angle() override { return emit_angle; }
    void set_angle(float degrees) override { emit_angle = degrees; }
    void set_size(float w, float h) override {
        width = w;
        height = h;
    }
    float get_width() override { return get_stored_width(); }
    void set_width(float w) override { width = w; }
    float get_height() override { return get_stored_height(); }
    void set_height(float h) override { height = h; }
    void draw() override;

    // Grows the size by the spawn area and a margin; the creators call it last.
    void pad_size();
    void set_rate(float r) { rate = r; }
    void set_spraying(bool on) { spraying = on ? 1 : 0; }
    void set_speed_wander(float v) { speed_wander = v; }
    void set_x_randomiser(float v) { x_randomiser = v; }
    void set_y_randomiser(float v) { y_randomiser = v; }
    Particle& create_particle();
    // The per-tick step: emit, move, age and kill, then the bounding box.
    void update();
    int32_t particle_count() const { return static_cast<int32_t>(particles.size()); }

    CollisionBase collision;
    float spawn_accumulator = 0.0f;  // fraction of a particle carried to the next tick
    float emit_angle = 0.0f;         // degrees; 0 right, 90 down
    render::Image* image = nullptr;
    float rate = 0.0f;  // per second; for a burst, how many
    uint8_t burst = 0;
    uint8_t burst_done = 0;
    float spray_cone = 0.0f;  // degrees
    float initial_speed = 0.0f;
    float initial_size = 0.0f;
    float initial_opacity = 0.0f;
    float grow_rate = 0.0f;
    float x_randomiser = 0.0f, y_randomiser = 0.0f;
    float speed_randomiser = 0.0f, size_randomiser = 0.0f, grow_randomiser = 0.0f;
    float acceleration = 0.0f;
    float gravity = 0.0f;
    float angle_randomiser = 0.0f, speed_wander = 0.0f, opacity_wander = 0.0f;  // per second
    uint32_t destroy_mode = 0;  // 0 fade out over the timeout, 1 die at the timeout, 2 die when stopped
    float timeout = 0.0f;       // seconds
    uint8_t spraying = 1;
    boost::container::small_vector<Particle, 32> particles;
    void* pool_next = nullptr;
};

Pool<Particles>& particles_pool();
// The kind's null instance: built on first use, made null, kept for the run.
Particles& null_particles();
