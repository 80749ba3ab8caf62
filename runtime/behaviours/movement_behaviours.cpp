#include "runtime/behaviours/movement_behaviours.h"

#include <algorithm>
#include <cmath>

#include "runtime/frames/frames.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(BulletBehaviour, last_y) + sizeof(double) == 56,
              "the bullet's saved state ends with its last position");
#pragma GCC diagnostic pop

int32_t step_result = 0;

namespace {
constexpr double degrees_per_radian = 57.29577951308232;
constexpr double pi = 3.141592653589793;
constexpr double five_degrees = 0.08726646;

float reduce_degrees(double a) { return static_cast<float>(a - std::floor(a / 360.0) * 360.0); }
}  // namespace

void BulletBehaviour::init(FrameObject* o) {
    distance_travelled = 0.0f;
    last_instance_angle = o->get_angle();
    angle = static_cast<float>(last_instance_angle / degrees_per_radian);
    if (speed < 0.0f) {
        speed = -speed;
        angle = static_cast<float>(angle + pi);
        if (set_angle) {
            float a = reduce_degrees(angle * degrees_per_radian);
            o->set_angle(a);
            last_instance_angle = a;
        }
    }
    last_x = o->x;
    last_y = o->y;
}

void BulletBehaviour::set_speed(float v) {
    if (v < 0.0f) {
        speed = -v;
        angle = static_cast<float>(angle + pi);
    } else {
        speed = v;
    }
}

void BulletBehaviour::set_angle_of_motion(float degrees) {
    angle = static_cast<float>(degrees / degrees_per_radian);
}

float BulletBehaviour::get_angle_of_motion() const {
    double a = angle * degrees_per_radian;
    double u = 180.0 - a;
    return static_cast<float>(180.0 - (u - std::floor(u / 360.0) * 360.0));
}

void BulletBehaviour::update(FrameObject* o) {
    if (!enabled) return;
    if (set_angle) {
        float a = o->get_angle();
        if (a != last_instance_angle) {
            last_instance_angle = a;
            angle = static_cast<float>(a / degrees_per_radian);
        }
    }
    const float dt = o->get_dt();
    speed = std::max(0.0f, speed + acceleration * dt);
    const float vx = std::cos(angle) * speed;
    const float vy = std::sin(angle) * speed + gravity * dt;
    if (vx == 0.0f && vy == 0.0f) return;
    angle = std::atan2(vy, vx);
    speed = std::sqrt(vx * vx + vy * vy);
    distance_travelled += speed * dt;
    last_x = o->x;
    last_y = o->y;
    o->set_position(static_cast<float>(o->x + vx * dt), static_cast<float>(o->y + vy * dt));
    if (bounce_off_solids) {
        if (FrameObject* s = o->test_overlap_solid()) {
            o->last_solid_contact = s;
            angle = static_cast<float>(solid_bounce_angle(o, last_x, last_y, nullptr));
            o->set_position(o->x + std::cos(angle) * speed * dt, o->y + std::sin(angle) * speed * dt);
            if (set_angle) o->set_angle(reduce_degrees(angle * degrees_per_radian));
            if (o->test_overlap_solid() != nullptr &&
                !o->push_out_solid(std::cos(angle), std::sin(angle), 30.0f)) {
                o->push_out_solid_nearest(100.0f);
            }
        }
    }
    if (set_angle) {
        float a = reduce_degrees(angle * degrees_per_radian);
        o->set_angle(a);
        last_instance_angle = a;
    }
}

void BulletBehaviour::bounce_off(FrameObject* o, FrameObject* other) {
    angle = static_cast<float>(solid_bounce_angle(o, last_x, last_y, other));
    const float dt = o->get_dt();
    o->set_position(o->x + std::cos(angle) * speed * dt, o->y + std::sin(angle) * speed * dt);
    if (set_angle) o->set_angle(static_cast<float>(angle * degrees_per_radian));
    if (speed > 0.0f) {
        if (!bounce_off_solids) {
            o->push_out_object(std::cos(angle), std::sin(angle), 30.0f, other);
        } else if (o->test_overlap_solid() != nullptr &&
                   !o->push_out_solid(std::cos(angle), std::sin(angle), 30.0f)) {
            o->push_out_solid_nearest(100.0f);
        }
    }
}

double solid_bounce_angle(FrameObject* o, double x0, double y0, FrameObject* obstacle) {
    const double m = std::atan2(o->y - y0, o->x - x0);
    const double l = std::max(10.0, std::hypot(o->x - x0, o->y - y0));
    auto blocked = [&] {
        return obstacle != nullptr ? FrameObject::overlaps(o, obstacle)
                                   : o->test_overlap_solid() != nullptr;
    };
    if (!blocked()) return m;
    const double px = o->x, py = o->y;
    auto probe = [&](double sign) {
        for (int i = 1; i <= 35; ++i) {
            double t = m + sign * i * five_degrees;
            o->set_position(x0 + std::cos(t) * l, y0 + std::sin(t) * l);
            if (!blocked()) return t;
        }
        return m + pi;
    };
    const double r = probe(-1.0);
    const double q = probe(1.0);
    o->set_position(px, py);
    if (q == r) return q;
    const double w = std::remainder(r - q, 2.0 * pi);
    const double n = w > 0.0 ? q + std::fabs(w) / 2.0 : r + pi + std::fabs(w) / 2.0;
    const double dx = std::cos(m), dy = std::sin(m);
    const double nx = std::cos(n), ny = std::sin(n);
    const double dot = dx * nx + dy * ny;
    return std::atan2(dy - 2.0 * dot * ny, dx - 2.0 * dot * nx);
}

void StepMovementBehaviour::init(FrameObject*) { dx = dy = 0.0f; }

void StepMovementBehaviour::update(FrameObject* o) {
    if (!enabled || (dx == 0.0f && dy == 0.0f)) return;
    const float dt = o->get_dt();
    if (!(dt > 0.0f)) return;
    const double mx = static_cast<double>(dx) * dt, my = static_cast<double>(dy) * dt;
    if (!stepping) {
        o->set_position(o->x + mx, o->y + my);
        return;
    }
    step_result = 0;
    // The sub-step count comes from the time step; a step size of 0 means one step.
    int32_t k = 1;
    if (step_size != 0) {
        double steps = std::floor(static_cast<double>(dt) / step_size + 0.5);
        k = static_cast<int32_t>(std::clamp(steps, 1.0, static_cast<double>(step_movement_max_steps)));
    }
    const double sx = o->x, sy = o->y;
    for (int32_t i = 1; i <= k; ++i) {
        const double f = static_cast<double>(i) / k;
        o->set_position(sx + f * mx, sy + f * my);
        if (on_step != nullptr) on_step(the_frames, o);
        if (step_result == 1) {
            const double g = static_cast<double>(i - 1) / k;
            o->set_position(sx + g * mx, sy + g * my);
            return;
        }
        if (step_result == 2) return;
    }
}

void StepMovementBehaviour::accelerate(FrameObject* o, int32_t kind, float a) {
    const float d = a * o->get_dt();
    switch (kind) {
        case 0: {
            const float theta = std::atan2(dy, dx);
            dx += std::cos(theta) * d;
            dy += std::sin(theta) * d;
            break;
        }
        case 1: dx += d; break;
        case 2: dy += d; break;
        default: break;
    }
}

void StepMovementBehaviour::push_out_solid(FrameObject* o, int32_t mode) {
    if (o->test_overlap_solid() == nullptr) return;
    if (mode == 0) {
        const float theta = std::atan2(dy, dx);
        const float speed = std::sqrt(dx * dx + dy * dy);
        o->push_out_solid(-std::cos(theta), -std::sin(theta), std::max(100.0f, 3.0f * speed));
    } else if (mode == 1) {
        o->push_out_solid_nearest(100.0f);
    }
}

void RotateBehaviour::update(FrameObject* o) {
    if (!enabled) return;
    const float dt = o->get_dt();
    speed += acceleration * dt;
    if (speed != 0.0f) o->set_angle(o->get_angle() + dt * speed);
}
