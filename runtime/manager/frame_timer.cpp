#include "runtime/manager/frame_timer.h"

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

#include "runtime/manager/platform_seams.h"

double monotonic_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void sleep_seconds(double seconds) {
    if (!(seconds > 0.0)) {
        sched_yield();
        return;
    }
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(seconds);
    ts.tv_nsec = static_cast<long>((seconds - static_cast<double>(ts.tv_sec)) * 1e9);
    if (ts.tv_nsec >= 1000000000L) ts.tv_nsec = 999999999L;
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &ts, &ts) == EINTR) {
    }
}

bool needs_timer_pacing() {
    return platform_seams.window_hidden_or_minimised() ||
           platform_seams.presentation_interval_not_one() || platform_seams.pacing_latched();
}

void FrameTimer::init() {
    last_time = platform_seams.get_time();
    deadline = last_time;
}

void FrameTimer::set_fps(int32_t new_rate) {
    // Refresh rates outside 60..360 (and unknown rates, 0 or less) are held to that range.
    int32_t r = new_rate <= 0 ? 60 : std::clamp(new_rate, 60, 360);
    if (r != rate) rate = r;
}

int32_t FrameTimer::effective_rate() const {
    if (rate_override > 0) return rate_override;
    return rate > 0 ? rate : 60;
}

void FrameTimer::wait() {
    double now = platform_seams.get_time();
    bool pace = needs_timer_pacing() || rate_override > 0;
    double margin = platform_seams.is_window_shown() ? sleep_margin : 0.0;
    double remaining = std::max(0.0, deadline - now);
    if (pace && remaining > 0.0) {
        if (remaining - margin > 0.0) platform_seams.sleep_seconds(remaining - margin);
        int spins = 0;
        for (;;) {
            now = platform_seams.get_time();
            if (now >= deadline) break;
            platform_seams.sleep_seconds(0.0);
            ++spins;
        }
        if (spins == 0) sleep_margin = std::min(margin + sleep_margin_step, sleep_margin_ceiling);
    }
    int32_t r = effective_rate();
    frame_duration = now - last_time;
    last_time = now;
    deadline = now + 1.0 / r;
    if (frame_duration < 0.0) frame_duration = negative_duration_value;
}
