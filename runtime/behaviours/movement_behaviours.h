// Bullet, step movement and rotate: behaviours that move or turn their instance every tick by
// its own time step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/behaviours/behaviours.h"


class BulletBehaviour : public SavedStateBehaviour<BulletBehaviour, 56> {
public:
    void init(FrameObject* o);
    void update(FrameObject* o);
    void bounce_off(FrameObject* o, FrameObject* other);
    void set_speed(float v);
    void set_acceleration(float v) { acceleration = v; }
    void set_enabled(bool on) { enabled = on ? 1 : 0; }
    void set_angle_of_motion(float degrees);
    float get_angle_of_motion() const;  // degrees in (-180, 180]

    float speed = 0.0f;         // units per second; never negative after a step
    float angle = 0.0f;         // of motion, radians
    float acceleration = 0.0f;  // along the motion, units per second squared
    float gravity = 0.0f;       // downward, units per second squared
    uint8_t bounce_off_solids = 0;
    uint8_t set_angle = 0;  // keep the instance's angle on the angle of motion
    uint8_t enabled = 0;
    float last_instance_angle = 0.0f;  // degrees; notices turns made by events
    float distance_travelled = 0.0f;
    double last_x = 0.0, last_y = 0.0;  // position before the last move
};

// Direction after bouncing off the obstacle (null: any solid), in radians, for an instance that
// moved from (x0, y0) to where it stands; the direction of motion when nothing is hit.
double solid_bounce_angle(FrameObject* o, double x0, double y0, FrameObject* obstacle);

// Result of the step movement's on-step callback: 0 continue, 1 undo the last step and stop,
// 2 stop. Set to 0 at the start of each stepped move.
extern int32_t step_result;

class StepMovementBehaviour : public PooledBehaviour<StepMovementBehaviour> {
public:
    void init(FrameObject* o);
    void update(FrameObject* o);
    void accelerate(FrameObject* o, int32_t kind, float a);
    void push_out_solid(FrameObject* o, int32_t mode);
    void set_enabled(bool on) { enabled = on ? 1 : 0; }
    void set_dx(float v) { dx = v; }
    void set_dy(float v) { dy = v; }

    uint8_t enabled = 0;
    uint8_t step_size = 0;  // units
    uint8_t stepping = 0;   // 0: one move per tick
    float dx = 0.0f, dy = 0.0f;  // units per second
    BehaviourCallback on_step = nullptr;
};

// Most sub-steps one stepped move makes.
constexpr int32_t step_movement_max_steps = 4096;

class RotateBehaviour : public PooledBehaviour<RotateBehaviour> {
public:
    void update(FrameObject* o);
    void set_speed(float v) { speed = v; }
    void set_acceleration(float v) { acceleration = v; }

    float acceleration = 0.0f;  // degrees per second squared
    float speed = 0.0f;         // degrees per second
    uint8_t enabled = 0;
};
