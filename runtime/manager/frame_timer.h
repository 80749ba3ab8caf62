// Measures each displayed frame and, when presentation cannot pace the loop, holds frames to a
// target rate: sleep until just before the deadline, then spin with processor yields.
#pragma once

#include <cstdint>

constexpr double sleep_margin_step = 0.00001;    // seconds
constexpr double sleep_margin_ceiling = 0.005;   // seconds
constexpr double negative_duration_value = 0.001;  // seconds, for a clock that went backwards

class FrameTimer {
public:
    void init();
    void set_fps(int32_t new_rate);
    void wait();
    // The rate in force: the override when above 0, else the rate, 60 when that is 0 or less.
    int32_t effective_rate() const;

    int32_t rate = -1;
    int32_t rate_override = -1;
    double last_time = 0.0;
    double deadline = 0.0;
    double frame_duration = 0.0;  // seconds; never negative
    double sleep_margin = 0.0;    // seconds, 0 to sleep_margin_ceiling
};

// True when presentation cannot pace the loop: window hidden or minimised, presentation
// interval not one, or the pacing latch set.
bool needs_timer_pacing();
// Sleeps on the monotonic clock; 0 or less yields the processor.
void sleep_seconds(double seconds);
// Seconds on the monotonic clock (CLOCK_MONOTONIC); both names are in use.
double monotonic_seconds();
inline double frame_clock_seconds() { return monotonic_seconds(); }
