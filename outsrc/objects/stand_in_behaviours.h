// Stand-ins for the five behaviour kinds a Breakable carries, holding the settings its builder
// writes, until the behaviour kinds land in the runtime. Each lives in a pool of its own and goes
// back to it through release. Swap the namespace for the runtime's classes when they land.
#pragma once

#include <cstdint>

#include "runtime/objects/behaviour.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"

class Frames;

namespace stand_in {

using BehaviourCallback = void (*)(Frames* frames, FrameObject* instance);

class StepMovementBehaviour : public Behaviour {
public:
    void release() override;
    void init(FrameObject&) { dx = dy = 0.0f; }

    uint8_t enabled = 0;
    uint8_t step_size = 0;
    uint8_t stepping_mode = 0;  // 0: the whole tick's motion in one move
    float dx = 0.0f;            // pixels per second
    float dy = 0.0f;
    BehaviourCallback on_step = nullptr;
};

// Wave movements the Breakable rows use: 0 x, 5 angle, 7 nothing (value only).
class WaveBehaviour : public Behaviour {
public:
    void release() override;
    void init(FrameObject& o);

    uint8_t active = 0;
    uint8_t wave_form = 0;  // 0 sine
    uint8_t movement = 0;
    float initial_value = 0.0f;
    float phase = 0.0f;      // radians
    float period = 0.0f;     // seconds per cycle
    float magnitude = 0.0f;  // in the moved property's unit
    float last_value = 0.0f;
    float size_ratio = 0.0f;
};

class PinBehaviour : public Behaviour {
public:
    void release() override;
    void init(FrameObject& o) {
        owner = &o;
        mode = 0;
        image_point_ids[0] = image_point_ids[1] = -1;
    }

    FrameObject* owner = nullptr;
    uint8_t mode = 0;  // 0: follow the pinned object's position and angle
    int32_t image_point_ids[2] = {-1, -1};
    DestroyHook hook = {nullptr, nullptr, nullptr};
    FrameObject* pinned = nullptr;
    uint32_t pinned_serial = 0xFFFFFFFFu;
    uint8_t destroy_with_pinned = 0;
};

class SolidBehaviour : public Behaviour {
public:
    void release() override;
    void set_enabled(FrameObject& o, bool on) {
        if (on) {
            o.flags |= flag_solid;
        } else {
            o.flags &= ~flag_solid;
        }
    }
    void init(FrameObject& o) { o.flags |= flag_obstacle; }
};

class PlatformBehaviour : public Behaviour {
public:
    void release() override;
    // Resets the motion after the settings are written.
    void init(FrameObject&);

    float max_speed = 0.0f;     // pixels per second
    float acceleration = 0.0f;  // pixels per second squared
    float deceleration = 0.0f;
    float jump_strength = 0.0f;
    float gravity = 0.0f;   // its sign picks the down direction
    float max_fall = 0.0f;  // pixels per second
    float jump_sustain = 0.0f;  // seconds
    uint8_t double_jump = 0;
    uint8_t enabled = 0;
    float vector_x = 0.0f, vector_y = 0.0f;
    float right_x = 1.0f, right_y = 0.0f;
    float down_x = 0.0f, down_y = 1.0f;
    uint8_t first_tick = 1;
    BehaviourCallback on_jump = nullptr;
    BehaviourCallback on_landed = nullptr;
};

Pool<StepMovementBehaviour>& step_movement_behaviour_pool();
Pool<WaveBehaviour>& wave_behaviour_pool();
Pool<PinBehaviour>& pin_behaviour_pool();
Pool<SolidBehaviour>& solid_behaviour_pool();
Pool<PlatformBehaviour>& platform_behaviour_pool();

}  // namespace stand_in
