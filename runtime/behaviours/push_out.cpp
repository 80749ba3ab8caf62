// Push-out helpers shared by the moving behaviours, and the behaviour state of the five slots.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "runtime/behaviours/behaviours.h"
#include "runtime/frames/frames.h"

namespace {
// Unit probes beyond this are not made: a non-finite or absurd bound from a caller would
// otherwise loop for ever.
constexpr double max_probe_distance = 1.0e6;

bool sane_bound(float max) { return std::isfinite(max) && max <= max_probe_distance; }
}  // namespace

void FrameObject::refine_contact(float dx, float dy, FrameObject* other) {
    if (other == nullptr) return;
    const double px = x, py = y;
    double free_t = 0.0;  // p itself counts as free
    double t = 0.0;
    double h = 1.0;
    double s = 1.0;
    bool overlapped = false;
    for (int i = 0; i < 4; ++i) {
        h *= 0.5;
        t += h * s;
        set_position(px + t * dx, py + t * dy);
        overlapped = overlaps(this, other);
        if (!overlapped) free_t = t;
        s = overlapped ? -1.0 : 1.0;
    }
    if (overlapped) set_position(px + free_t * dx, py + free_t * dy);
}

bool FrameObject::push_out_object(float dx, float dy, float max, FrameObject* other) {
    const double px = x, py = y;
    if (!sane_bound(max)) return false;
    const int32_t n = static_cast<int32_t>(max);
    for (int32_t i = 1; i <= n; ++i) {
        set_position(px + i * static_cast<double>(dx), py + i * static_cast<double>(dy));
        if (!overlaps(this, other)) {
            refine_contact(-dx, -dy, other);
            return true;
        }
    }
    set_position(px + static_cast<double>(max) * dx, py + static_cast<double>(max) * dy);
    if (overlaps(this, other)) {
        set_position(px, py);
        return false;
    }
    refine_contact(-dx, -dy, other);
    return true;
}

bool FrameObject::push_out_solid(float dx, float dy, float max) {
    const double px = x, py = y;
    if (!sane_bound(max)) return false;
    FrameObject* last = test_overlap_solid();
    const int32_t n = static_cast<int32_t>(max);
    for (int32_t i = 1; i <= n; ++i) {
        set_position(px + i * static_cast<double>(dx), py + i * static_cast<double>(dy));
        FrameObject* s = test_overlap_solid();
        if (s == nullptr) {
            refine_contact(-dx, -dy, last);
            return true;
        }
        last = s;
    }
    set_position(px + static_cast<double>(max) * dx, py + static_cast<double>(max) * dy);
    if (test_overlap_solid() != nullptr) {
        set_position(px, py);
        return false;
    }
    refine_contact(-dx, -dy, last);
    return true;
}

bool FrameObject::push_out_solid_both_ways(float dx, float dy, float distance) {
    const double px = x, py = y;
    if (!sane_bound(distance)) return false;
    // The solid to refine back toward is the one met last on the same side: refining toward
    // one met on the other side would leave the instance inside the nearer one.
    FrameObject* const start = test_overlap_solid();
    FrameObject* last_negative = start;
    FrameObject* last_positive = start;
    auto probe = [&](double d) {
        set_position(px + d * dx, py + d * dy);
        FrameObject* s = test_overlap_solid();
        FrameObject*& last = d < 0 ? last_negative : last_positive;
        if (s == nullptr) {
            // Back toward the solid just left: against the probe's direction.
            float sign = d < 0 ? 1.0f : -1.0f;
            refine_contact(sign * dx, sign * dy, last);
            return true;
        }
        last = s;
        return false;
    };
    const int32_t n = static_cast<int32_t>(distance);
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (probe(-i) || probe(i)) return true;
    }
    if (probe(-static_cast<double>(distance)) || probe(distance)) return true;
    set_position(px, py);
    return false;
}

bool FrameObject::push_out_solid_nearest(float max) {
    static constexpr int directions[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                             {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    const double px = x, py = y;
    if (!(max > 0.0f) || !sane_bound(max)) return false;
    // One last solid per direction, for the same reason as in push_out_solid_both_ways.
    FrameObject* last[8];
    std::fill(std::begin(last), std::end(last), test_overlap_solid());
    for (int32_t i = 1;; ++i) {
        for (int k = 0; k < 8; ++k) {
            const auto& d = directions[k];
            set_position(std::floor(px + i * d[0]), std::floor(py + i * d[1]));
            FrameObject* s = test_overlap_solid();
            if (s == nullptr) {
                refine_contact(static_cast<float>(-d[0]), static_cast<float>(-d[1]), last[k]);
                return true;
            }
            last[k] = s;
        }
        if (!(max > static_cast<float>(i))) break;
    }
    set_position(px, py);
    return false;
}

void FrameObject::save_behaviour_state(uint8_t* area) {
    for (int k = 0; k < frame_object_slots; ++k) {
        Behaviour* b = behaviours[k];
        if (b == nullptr) continue;
        if (b->state_size() < behaviour_state_slot_size) {
            b->save_state(area + k * behaviour_state_slot_size);
        }
    }
}

void FrameObject::load_behaviour_state(const uint8_t* area) {
    for (int k = 0; k < frame_object_slots; ++k) {
        Behaviour* b = behaviours[k];
        if (b == nullptr) continue;
        if (b->state_size() < behaviour_state_slot_size) {
            b->load_state(area + k * behaviour_state_slot_size);
        }
    }
}

void SolidBehaviour::init(Behaviour*, FrameObject* o) { o->flags |= flag_obstacle; }

void SolidBehaviour::set_enabled(Behaviour*, FrameObject* o, bool on) {
    if (on) {
        o->flags |= flag_solid;
    } else {
        o->flags &= ~flag_solid;
    }
}

void JumpThruBehaviour::set_enabled(Behaviour*, FrameObject* o, bool on) {
    if (on) {
        o->flags |= flag_jump_thru;
    } else {
        o->flags &= ~flag_jump_thru;
    }
}

double sin_degrees(double degrees) { return degree_sin(degrees); }
double cos_degrees(double degrees) { return degree_cos(degrees); }

uint32_t clear_dynamic_timers() {
    uint32_t n = the_frames.dynamic_timer_count;
    the_frames.dynamic_timer_count = 0;
    return n;
}
