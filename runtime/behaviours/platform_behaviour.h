// Side-view platform movement: acceleration along the floor, gravity with a capped fall speed,
// ground, sustained and double jumps, slopes and steps, jump-thrus, being carried by a moving
// floor, and getting unstuck from solids. Driven one tick at a time by simulate_control.
#pragma once

#include <cstdint>

#include "runtime/behaviours/behaviours.h"

class PlatformBehaviour : public PooledBehaviour<PlatformBehaviour> {
public:
    enum Control : int32_t { control_left = 0, control_right = 1, control_jump = 2 };

    void init(FrameObject* o);
    void update(FrameObject* o);
    void simulate_control(int32_t control);
    void set_enabled(bool on);
    void set_max_speed(int32_t v) { max_speed = static_cast<float>(v); }
    void set_acceleration(int32_t v) { acceleration = static_cast<float>(v); }
    void set_deceleration(int32_t v) { deceleration = static_cast<float>(v); }
    void set_jump_strength(int32_t v) { jump_strength = static_cast<float>(v); }
    void set_max_fall_speed(int32_t v) { max_fall_speed = static_cast<float>(v); }
    void set_gravity(int32_t v);
    void set_vector_x(float v) { vector_x = v; }
    void set_vector_y(float v) { vector_y = v; }
    float get_vector_x() const { return vector_x; }
    float get_vector_y() const { return vector_y; }
    float get_speed() const;
    float get_moving_angle() const;  // degrees
    bool is_moving() const { return vector_x != 0.0f || vector_y != 0.0f; }
    bool is_falling() const { return vector_y > 0.0f && !on_floor; }
    bool is_jumping() const { return vector_y < 0.0f && !on_floor; }
    bool is_on_floor();
    bool is_by_wall(int32_t side);  // 0 left, 1 right
    void fall_through();
    FrameObject* find_floor(FrameObject* o);

    // Units per second (squared for the accelerations).
    float max_speed = 0.0f;
    float acceleration = 0.0f;
    float deceleration = 0.0f;
    float jump_strength = 0.0f;
    float gravity = 0.0f;  // |gravity| is the fall acceleration; its sign picks the down vector
    float max_fall_speed = 0.0f;
    uint8_t double_jump_used = 0;
    uint8_t jump_released = 0;  // airborne without the jump control
    uint8_t double_jump_allowed = 0;
    uint8_t enabled = 0;
    uint8_t jump_control = 0, left_control = 0, right_control = 0;  // for the next step only
    uint8_t jump_last_step = 0;
    uint8_t fall_through_steps = 0;  // while non-zero jump-thrus are no floors
    uint8_t inside_jump_thru = 0;
    float jump_sustain = 0.0f;  // seconds
    float jump_sustain_left = 0.0f;
    float down_x = 0.0f, down_y = 1.0f;
    float right_x = 1.0f, right_y = 0.0f;
    float vector_x = 0.0f, vector_y = 0.0f;  // along right and down, units per second
    uint8_t first_step = 1;
    uint8_t on_floor = 0;
    uint8_t moving = 0;
    uint8_t falling = 0;
    uint8_t jumped = 0, landed = 0, stopped = 0, fell = 0;  // events of the last step
    uint8_t ignore_input = 0;
    FrameObject* floor = nullptr;
    int32_t floor_serial = -1;
    double floor_x = 0.0, floor_y = 0.0;
    BehaviourCallback on_jump = nullptr;
    BehaviourCallback on_landed = nullptr;
    FrameObject* owner = nullptr;  // for the getters that probe; set by init

private:
    FrameObject* live_floor() const;
    void remember_floor(FrameObject* f);
    bool by_wall(FrameObject* o, int32_t side);
    void move_to(FrameObject* o, double x, double y) { o->set_position(x, y); }
};

// Room for the jump-thrus one probe collects before the rest are ignored. A handful at most
// meet one instance in practice.
constexpr size_t platform_jumpthru_capacity = 16;
