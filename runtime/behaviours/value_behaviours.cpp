#include "runtime/behaviours/value_behaviours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
constexpr double pi = 3.141592653589793;
constexpr double two_pi = 6.283185307179586;
constexpr double half_pi = pi / 2.0;
}  // namespace

float wave_sine(double phase) {
    // Round half away from zero to the nearest whole turn, leaving -pi..pi.
    double x = phase - two_pi * std::round(phase / two_pi);
    if (x > half_pi) {
        x = pi - x;
    } else if (x < -half_pi) {
        x = -pi - x;
    }
    const float f = static_cast<float>(x);
    const float f2 = f * f;
    return f * (0.9999966f + f2 * (-0.16664828f + f2 * (0.008306325f - 0.00018363654f * f2)));
}

void WaveBehaviour::init(FrameObject* o) {
    last_offset = 0.0f;
    switch (movement) {
        case horizontal: initial_value = static_cast<float>(o->x); break;
        case vertical: initial_value = static_cast<float>(o->y); break;
        case size: {
            const float w = o->get_width();
            const float h = o->get_height();
            initial_value = w;
            size_ratio = w != 0.0f && h != 0.0f ? h / w : 1.0f;
            break;
        }
        case width: initial_value = o->get_stored_width(); break;
        case height: initial_value = o->get_stored_height(); break;
        case angle: initial_value = o->get_angle(); break;
        case opacity: initial_value = o->opacity * 100.0f; break;
        case z_elevation: initial_value = static_cast<float>(o->get_z()); break;
        default: initial_value = 0.0f; break;
    }
}

float WaveBehaviour::waveform_value(double x) const {
    switch (waveform) {
        case triangle:
            if (x <= half_pi) return static_cast<float>(x / half_pi);
            if (x <= 3.0 * half_pi) return static_cast<float>(1.0 - (x - half_pi) * 2.0 / pi);
            return static_cast<float>((x - 3.0 * half_pi) / half_pi - 1.0);
        case sawtooth: return static_cast<float>(x / pi - 1.0);
        case reverse_sawtooth: return static_cast<float>(1.0 - x / pi);
        case square: return x < pi ? -1.0f : 1.0f;
        default: return wave_sine(x);
    }
}

void WaveBehaviour::update(FrameObject* o) {
    if (!enabled) return;
    if (period != 0.0f) {
        const double p = phase + static_cast<double>(o->get_dt()) / period * two_pi;
        phase = static_cast<float>(p - std::floor(p / 6.2831855) * 6.2831855);
    } else {
        phase = 0.0f;
    }
    apply(o);
}

void WaveBehaviour::apply(FrameObject* o) {
    const float value = waveform_value(phase) * magnitude;
    const float delta = value - last_offset;
    switch (movement) {
        case horizontal: o->set_x(o->x + delta); break;
        case vertical: o->set_y(o->y + delta); break;
        case size: {
            const float w = o->get_width() + delta;
            o->set_size(w, w * size_ratio);
            break;
        }
        case width: o->set_width(o->get_width() + delta); break;
        case height: o->set_height(o->get_height() + delta); break;
        case angle: o->set_angle(o->get_angle() + delta); break;
        case opacity: o->opacity = std::clamp((value + initial_value) / 100.0f, 0.0f, 1.0f); break;
        case forwards_backwards: {
            const float a = o->get_angle();
            o->set_position(o->x + cos_degrees(a) * delta, o->y + sin_degrees(a) * delta);
            break;
        }
        case z_elevation: o->set_z(o->get_z() + delta); break;
        default: break;
    }
    last_offset = value;
}

void WaveBehaviour::set_movement(FrameObject* o, int32_t kind) {
    movement = static_cast<uint8_t>(kind);
    init(o);
}

void WaveBehaviour::set_cycle_position(FrameObject* o, float position) {
    phase = static_cast<float>(position * two_pi);
    apply(o);
}

float WaveBehaviour::get_cycle_position() const { return static_cast<float>(phase / two_pi); }

void FadeBehaviour::restart(FrameObject* o) {
    elapsed = 0.0f;
    flags &= static_cast<uint8_t>(~(fade_in_finished | fade_out_finished | wait_finished));
    target_opacity = o->opacity * 100.0f;
}

void FadeBehaviour::start(FrameObject* o) {
    if (flags & active) return;
    flags |= active;
    target_opacity = o->opacity * 100.0f;
}

void FadeBehaviour::restart_fade() {
    flags |= active;
    elapsed = 0.0f;
}

void FadeBehaviour::update(FrameObject* o) {
    flags &= static_cast<uint8_t>(~(fade_in_finished | fade_out_finished | wait_finished));
    if (!(flags & active)) return;
    const float a = fade_in;
    const float b = a + wait;
    const float c = b + fade_out;
    auto phase_of = [&](float t) { return t >= c ? 3 : t >= b ? 2 : t >= a ? 1 : 0; };
    const int old_phase = phase_of(elapsed);
    elapsed += o->get_dt();
    const int new_phase = phase_of(elapsed);
    static constexpr uint8_t finished_bit[3] = {fade_in_finished, wait_finished, fade_out_finished};
    for (int p = old_phase; p < new_phase; ++p) flags |= finished_bit[p];
    float value = 0.0f;
    switch (new_phase) {
        case 0: value = elapsed / fade_in * target_opacity / 100.0f; break;
        case 1: value = target_opacity / 100.0f; break;
        case 2: value = (1.0f - (elapsed - b) / fade_out) * target_opacity / 100.0f; break;
        default: value = fade_out > 0.0f ? 0.0f : target_opacity / 100.0f; break;
    }
    o->opacity = std::clamp(value, 0.0f, 1.0f);
    if (new_phase == 3) {
        flags &= static_cast<uint8_t>(~active);
        if (flags & destroy_at_end) o->destroy_notify();
    }
}

TimerBehaviour::~TimerBehaviour() {
    if (timers != inline_timers) std::free(timers);
}

TimerRecord* TimerBehaviour::find(int32_t tag) const {
    for (uint32_t i = 0; i < count; ++i) {
        if (timers[i].tag == tag) return &timers[i];
    }
    return nullptr;
}

void TimerBehaviour::start_timer(float time, int32_t type, int32_t tag) {
    if (std::isnan(time)) time = 0.0f;
    TimerRecord* t = find(tag);
    if (t == nullptr) {
        if (capacity < count + 1) {
            const uint32_t grown = (count * 8 + 8) / 5;
            auto* block = static_cast<TimerRecord*>(std::malloc(grown * sizeof(TimerRecord)));
            if (block == nullptr) throw std::bad_alloc();
            std::copy(timers, timers + count, block);
            if (timers != inline_timers) std::free(timers);
            timers = block;
            capacity = grown;
        }
        t = &timers[count++];
    }
    t->tag = tag;
    t->remaining = time;
    t->duration = time;
    t->elapsed = 0.0f;
    t->flags = type == 1 ? timer_regular : 0;
}

bool TimerBehaviour::on_timer(int32_t tag) const {
    const TimerRecord* t = find(tag);
    return t != nullptr && t->remaining < 0.0f;
}

void TimerBehaviour::update(FrameObject* o) {
    const float dt = o->get_dt();
    for (uint32_t i = 0; i < count; ++i) {
        TimerRecord& t = timers[i];
        if (t.flags & timer_paused) continue;
        t.elapsed += dt;
        if (t.remaining >= 0.0f) t.remaining -= dt;
    }
}

void TimerBehaviour::post_update(FrameObject*) {
    for (uint32_t i = 0; i < count;) {
        TimerRecord& t = timers[i];
        if (t.remaining < 0.0f) {
            if (t.flags & timer_regular) {
                t.remaining += t.duration;  // the overshoot carries into the next period
            } else {
                t = timers[--count];
                continue;  // the moved timer is examined next
            }
        }
        ++i;
    }
}
