#include "runtime/behaviours/platform_behaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"

namespace {
constexpr double degrees_per_radian = 57.29577951308232;

// Jump-thrus overlapping o, capped at platform_jumpthru_capacity. The two uses never nest, so
// each keeps one buffer for the whole run.
void collect_capped(FrameObject* o, std::vector<FrameObject*>& list) {
    list.clear();
    o->collect_jumpthrus(list);
    if (list.size() > platform_jumpthru_capacity) list.resize(platform_jumpthru_capacity);
}
}  // namespace

void PlatformBehaviour::init(FrameObject* o) {
    owner = o;
    jump_sustain_left = 0.0f;
    vector_x = vector_y = 0.0f;
    jump_control = left_control = right_control = 0;
    jump_last_step = 0;
    jumped = landed = stopped = fell = 0;
    down_x = 0.0f;
    down_y = gravity >= 0.0f ? 1.0f : -1.0f;
    right_x = 1.0f;
    right_y = 0.0f;
    first_step = 1;
    on_floor = moving = falling = 0;
    fall_through_steps = 0;
    inside_jump_thru = 0;
    double_jump_used = jump_released = 0;
    ignore_input = 0;
}

void PlatformBehaviour::simulate_control(int32_t control) {
    if (ignore_input) return;
    switch (control) {
        case control_left: left_control = 1; break;
        case control_right: right_control = 1; break;
        case control_jump: jump_control = 1; break;
        default: break;
    }
}

void PlatformBehaviour::set_enabled(bool on) {
    if (static_cast<bool>(enabled) == on) return;
    enabled = on ? 1 : 0;
    if (!on) floor = nullptr;
}

void PlatformBehaviour::set_gravity(int32_t v) {
    float g = static_cast<float>(v);
    if ((g < 0.0f) != (gravity < 0.0f)) {
        down_x = -down_x;
        down_y = -down_y;
    }
    gravity = g;
}

float PlatformBehaviour::get_speed() const { return std::sqrt(vector_x * vector_x + vector_y * vector_y); }

float PlatformBehaviour::get_moving_angle() const {
    return static_cast<float>(std::atan2(vector_y, vector_x) * degrees_per_radian);
}

bool PlatformBehaviour::is_on_floor() {
    return vector_y == 0.0f && owner != nullptr && find_floor(owner) != nullptr;
}

bool PlatformBehaviour::is_by_wall(int32_t side) { return owner != nullptr && by_wall(owner, side); }

void PlatformBehaviour::fall_through() {
    fall_through_steps = 3;
    floor = nullptr;
}

FrameObject* PlatformBehaviour::live_floor() const {
    if (floor == nullptr) return nullptr;
    return static_cast<int32_t>(instance_serial(floor)) == floor_serial ? floor : nullptr;
}

void PlatformBehaviour::remember_floor(FrameObject* f) {
    floor = f;
    floor_serial = static_cast<int32_t>(f->get_serial());
    floor_x = f->x;
    floor_y = f->y;
}

FrameObject* PlatformBehaviour::find_floor(FrameObject* o) {
    static std::vector<FrameObject*> list;
    const double px = o->x, py = o->y;
    move_to(o, px + down_x, py + down_y);
    FrameObject* s = o->test_overlap_solid();
    if (s != nullptr || fall_through_steps != 0) {
        move_to(o, px, py);
        // A solid the instance is already inside is not a floor.
        return s != nullptr && !FrameObject::overlaps(o, s) ? s : nullptr;
    }
    collect_capped(o, list);
    move_to(o, px, py);
    for (FrameObject* j : list) {
        if (j != nullptr && !FrameObject::overlaps(o, j)) return j;
    }
    return nullptr;
}

bool PlatformBehaviour::by_wall(FrameObject* o, int32_t side) {
    const double px = o->x, py = o->y;
    const float d = side == 0 ? -2.0f : 2.0f;
    const double wx = px + std::trunc(d * right_x);
    const double wy = py + std::trunc(d * right_y);
    move_to(o, wx, wy);
    bool wall = o->test_overlap_solid() != nullptr;
    if (wall) {
        // A step that can be climbed is not a wall.
        move_to(o, wx - 3.0 * down_x, wy - 3.0 * down_y);
        wall = o->test_overlap_solid() != nullptr;
    }
    move_to(o, px, py);
    return wall;
}

void PlatformBehaviour::update(FrameObject* o) {
    if (!enabled) return;
    if (o->collision != nullptr) {
        o->collision->update_bbox();
        o->collision->refresh_grid();
    }

    // Floor tracking: ride the remembered floor, then see whether it is still underfoot.
    FrameObject* start_floor = live_floor();
    FrameObject* candidate = nullptr;
    bool tracked = false;
    if (start_floor != nullptr && (start_floor->flags & (flag_solid | flag_jump_thru)) != 0) {
        const double fdx = start_floor->x - floor_x;
        const double fdy = start_floor->y - floor_y;
        floor_x = start_floor->x;
        floor_y = start_floor->y;
        if (vector_y == 0.0f && (fdx != 0.0 || fdy != 0.0)) move_to(o, o->x + fdx, o->y + fdy);
        const double px = o->x, py = o->y;
        move_to(o, px + 3.0 * down_x, py + 3.0 * down_y);
        if (!FrameObject::overlaps(o, start_floor)) floor = nullptr;
        move_to(o, px + down_x, py + down_y);
        FrameObject* c = FrameObject::overlaps(o, start_floor) ? start_floor : nullptr;
        move_to(o, px, py);
        if (c != nullptr) {
            if ((c->flags & flag_jump_thru) != 0 && FrameObject::overlaps(o, c)) {
                // The jump-thru rose into the instance: settle on its surface.
                o->refine_contact(-down_x, -down_y, c);
            }
            candidate = c;
            tracked = true;
        }
    }
    if (!tracked) candidate = find_floor(o);

    // Unsticking.
    if (FrameObject* s = o->test_overlap_solid()) {
        bool freed;
        if (first_step) {
            freed = o->push_out_solid(-down_x, -down_y, 4.0f);
        } else {
            const float h = std::fabs(o->get_height());
            const float w = std::fabs(o->get_width());
            freed = o->push_out_solid_both_ways(-down_x, -down_y, h / 8.0f) ||
                    o->push_out_solid_both_ways(right_x, right_y, w / 2.0f) ||
                    o->push_out_solid_both_ways(down_x, down_y, h / 2.0f) ||
                    o->push_out_solid_nearest(std::max(h, w) / 2.0f);
        }
        if (freed) o->last_solid_contact = s;
    }

    // Controls of this step.
    const bool jump = jump_control != 0;
    const bool left = left_control != 0;
    const bool right = right_control != 0;
    const bool jump_edge = jump && !jump_last_step;
    jump_last_step = jump ? 1 : 0;
    jump_control = left_control = right_control = 0;
    jumped = landed = 0;
    const float dt = o->own_time_scale == -1.0f
                         ? static_cast<float>(the_manager.dt)
                         : static_cast<float>(the_manager.scale_by_frame_time(o->own_time_scale));

    // Horizontal speed.
    if (left != right) {
        const float dir = left ? -1.0f : 1.0f;
        if (vector_x != 0.0f && (vector_x > 0.0f) == (dir > 0.0f)) {
            vector_x += dir * acceleration * dt;
        } else {
            vector_x += dir * (acceleration + deceleration) * dt;
        }
    } else if (vector_x > 0.0f) {
        vector_x = std::max(0.0f, vector_x - deceleration * dt);
    } else if (vector_x < 0.0f) {
        vector_x = std::min(0.0f, vector_x + deceleration * dt);
    }

    // Vertical speed.
    if (candidate == nullptr && jump && jump_sustain_left > 0.0f) {
        vector_y = -jump_strength;
        jump_sustain_left -= dt;
    } else {
        vector_y = std::min(max_fall_speed, vector_y + std::fabs(gravity) * dt);
        if (candidate == nullptr) {
            jump_sustain_left = 0.0f;
            if (!jump) jump_released = 1;
        } else if (vector_y >= 0.0f) {
            double_jump_used = jump_released = 0;
            vector_y = 0.0f;
            if (candidate != start_floor || falling) {
                o->refine_contact(down_x, down_y, candidate);
                o->last_solid_contact = candidate;
                remember_floor(candidate);
            }
        }
    }

    // Jump.
    const bool ground_jump = candidate != nullptr && jump_edge;
    const bool air_jump = candidate == nullptr && double_jump_allowed && jump && jump_released &&
                          !double_jump_used;
    if (ground_jump || air_jump) {
        if (on_jump != nullptr) on_jump(the_frames, o);
        vector_y = -jump_strength;
        jumped = 1;
        jump_sustain_left = jump_sustain;
        if (air_jump) double_jump_used = 1;
    }

    // Horizontal move, with steps and slopes climbed and walked down within the budget.
    vector_x = std::clamp(vector_x, -max_speed, max_speed);
    if (vector_x != 0.0f) {
        const double x0 = o->x, y0 = o->y;
        const double step = static_cast<double>(vector_x) * dt;
        const double x1 = x0 + step * right_x, y1 = y0 + step * right_y;
        move_to(o, x1, y1);
        FrameObject* s = o->test_overlap_solid();
        const int32_t n = static_cast<int32_t>(std::fabs(dt * vector_x) + 3.0f);
        bool met_jumpthru = false;
        FrameObject* climb_j = nullptr;
        if (s == nullptr && candidate != nullptr) {
            if (FrameObject* j = o->test_overlap_jumpthru()) {
                met_jumpthru = true;
                move_to(o, x0, y0);
                const bool was_inside = FrameObject::overlaps(o, j);
                move_to(o, x1, y1);
                if (!was_inside) climb_j = j;
            }
        }
        bool done = false;
        if (s != nullptr || climb_j != nullptr) {
            for (int32_t i = 1; i <= n && !done; ++i) {
                move_to(o, x1 - i * static_cast<double>(down_x), y1 - i * static_cast<double>(down_y));
                bool blocked = o->test_overlap_solid() != nullptr;
                if (!blocked && climb_j != nullptr) blocked = FrameObject::overlaps(o, climb_j);
                if (!blocked) done = true;
            }
            if (!done) {
                move_to(o, x1, y1);
                if (s != nullptr) {
                    o->last_solid_contact = s;
                    const double len = std::fabs(step);
                    float ux = static_cast<float>(step * right_x), uy = static_cast<float>(step * right_y);
                    if (len != 0.0) {
                        ux = static_cast<float>(ux / len);
                        uy = static_cast<float>(uy / len);
                    }
                    if (!o->push_out_solid(-ux, -uy, static_cast<float>(len))) move_to(o, x0, y0);
                    vector_x = 0.0f;
                    done = true;
                }
            }
        }
        if (!done && vector_y >= 0.0f && candidate != nullptr && n >= 1) {
            bool hit = false;
            for (int32_t i = 1; i <= n; ++i) {
                move_to(o, x1 + i * static_cast<double>(down_x), y1 + i * static_cast<double>(down_y));
                hit = met_jumpthru ? o->test_overlap_solid() != nullptr
                                   : o->test_overlap_obstacle() != nullptr;
                if (hit) {
                    move_to(o, x1 + (i - 1) * static_cast<double>(down_x),
                            y1 + (i - 1) * static_cast<double>(down_y));
                    break;
                }
            }
            if (!hit) move_to(o, x1, y1);  // walked off a ledge
        }
    }

    // Vertical move.
    if (vector_y != 0.0f) {
        static std::vector<FrameObject*> list;
        const double x0 = o->x, y0 = o->y;
        const double step = static_cast<double>(vector_y) * dt;
        move_to(o, x0 + step * down_x, y0 + step * down_y);
        if (FrameObject* s = o->test_overlap_solid()) {
            jump_sustain_left = 0.0f;
            o->last_solid_contact = s;
            if (vector_y > 0.0f) remember_floor(s);
            const double len = std::fabs(step);
            const float sign = step < 0.0 ? -1.0f : 1.0f;
            if (!o->push_out_solid(-sign * down_x, -sign * down_y, static_cast<float>(len))) {
                move_to(o, x0, y0);
            }
            vector_y = 0.0f;
        } else if (vector_y > 0.0f && fall_through_steps == 0) {
            collect_capped(o, list);
            if (!list.empty()) {
                if (inside_jump_thru) {
                    // Jump-thrus the instance was already inside are not landed on.
                    const double x1 = o->x, y1 = o->y;
                    move_to(o, x0, y0);
                    o->drop_overlapped_jumpthrus(list);
                    move_to(o, x1, y1);
                }
                const float dist = std::fabs(dt * vector_y * 2.5f + 10.0f);
                for (FrameObject* j : list) {
                    if (j == nullptr) continue;
                    if (!o->push_out_object(-down_x, -down_y, dist, j)) return;
                    o->last_solid_contact = j;
                    vector_y = 0.0f;
                    remember_floor(j);
                }
            }
        }
    }

    // State and events of this step.
    const bool was_on_floor = on_floor != 0;
    if (vector_y == 0.0f) {
        on_floor = find_floor(o) != nullptr ? 1 : 0;
        landed = on_floor && !was_on_floor && !first_step ? 1 : 0;
        if (landed && on_landed != nullptr) on_landed(the_frames, o);
    } else {
        on_floor = 0;
        landed = 0;
    }
    const bool was_moving = moving != 0;
    if (!on_floor || (vector_x != 0.0f && !by_wall(o, 0) && !by_wall(o, 1))) {
        moving = 1;
        stopped = 0;
    } else {
        moving = 0;
        stopped = was_moving ? 1 : 0;
    }
    const bool was_falling = falling != 0;
    falling = vector_y > 0.0f && !on_floor ? 1 : 0;
    fell = falling && !was_falling ? 1 : 0;
    first_step = 0;
    if (fall_through_steps != 0) --fall_through_steps;
    inside_jump_thru = o->test_overlap_jumpthru() != nullptr ? 1 : 0;
}
