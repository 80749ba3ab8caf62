// Wave, fade and timer: behaviours that animate a value of their instance over time.
#pragma once

#include <cstdint>

#include "runtime/behaviours/behaviours.h"

class WaveBehaviour : public SavedStateBehaviour<WaveBehaviour, 40> {
public:
    enum Waveform : uint8_t { sine = 0, triangle = 1, sawtooth = 2, reverse_sawtooth = 3, square = 4 };
    enum Movement : uint8_t {
        horizontal = 0, vertical = 1, size = 2, width = 3, height = 4, angle = 5, opacity = 6,
        value_only = 7, forwards_backwards = 8, z_elevation = 9,
    };

    void init(FrameObject* o);
    void update(FrameObject* o);
    void apply(FrameObject* o);
    float waveform_value(double phase) const;  // -1..1
    void set_enabled(bool on) { enabled = on ? 1 : 0; }
    void set_movement(FrameObject* o, int32_t kind);
    void set_cycle_position(FrameObject* o, float position);
    float get_cycle_position() const;
    void set_period(float v) { period = v; }
    float get_period() const { return period; }
    void set_magnitude(float v) { magnitude = v; }
    float get_magnitude() const { return magnitude; }
    float get_value() const { return waveform_value(phase) * magnitude; }

    uint8_t enabled = 0;
    uint8_t waveform = sine;
    uint8_t movement = horizontal;
    float initial_value = 0.0f;  // the property at set-up (the opacity movement adds to it)
    float phase = 0.0f;          // radians, 0..2 pi
    float period = 0.0f;         // seconds per cycle; 0 holds the phase at 0
    float magnitude = 0.0f;
    float last_offset = 0.0f;  // applied at the last step; only differences are applied
    float size_ratio = 1.0f;   // height / width for the size movement
};

// The sine of the wave, a single-precision polynomial on the folded phase.
float wave_sine(double phase);

class FadeBehaviour : public SavedStateBehaviour<FadeBehaviour, 32> {
public:
    enum : uint8_t {
        fade_in_finished = 0x1,
        fade_out_finished = 0x2,
        wait_finished = 0x4,
        destroy_at_end = 0x8,
        active = 0x10,
    };

    void restart(FrameObject* o);
    void start(FrameObject* o);
    void restart_fade();
    void update(FrameObject* o);

    float target_opacity = 0.0f;  // percent: the instance's opacity x 100 at the start
    float elapsed = 0.0f;         // seconds
    float fade_in = 0.0f, wait = 0.0f, fade_out = 0.0f;  // seconds
    uint8_t flags = 0;  // finished bits of this step, destroy at the end, active
};

struct TimerRecord {
    int32_t tag;
    float remaining;  // seconds; below 0 once fired
    float elapsed;    // seconds since started
    float duration;
    uint8_t flags;  // timer_regular, timer_paused
};
enum : uint8_t { timer_regular = 0x1, timer_paused = 0x2 };

// Named countdown timers. The timer list points into the object itself while it fits the inline
// room, so the object is never copied: it has no saved state and no copy operations.
class TimerBehaviour : public PooledBehaviour<TimerBehaviour> {
public:
    static constexpr uint32_t inline_capacity = 8;

    TimerBehaviour() : timers(inline_timers) {}
    ~TimerBehaviour() override;
    TimerBehaviour(const TimerBehaviour&) = delete;
    TimerBehaviour& operator=(const TimerBehaviour&) = delete;

    void start_timer(float time, int32_t type, int32_t tag);
    bool on_timer(int32_t tag) const;
    void update(FrameObject* o);
    void post_update(FrameObject* o);
    TimerRecord* find(int32_t tag) const;

    uint32_t count = 0;
    uint32_t capacity = inline_capacity;
    TimerRecord* timers;  // inline_timers while capacity <= 8, else an owned heap block
    TimerRecord inline_timers[inline_capacity] = {};
};
