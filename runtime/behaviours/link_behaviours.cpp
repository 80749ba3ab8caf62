#include "runtime/behaviours/link_behaviours.h"

#include <algorithm>
#include <cmath>

#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

ScrollAccumulator scroll_accumulator;

namespace {
constexpr double degrees_per_radian = 57.29577951308232;
constexpr double two_pi = 6.283185307179586;

bool alive(const FrameObject* o, uint32_t serial) {
    return o != nullptr && instance_serial(o) == serial;
}
}  // namespace

PinBehaviour::~PinBehaviour() { unlink_hook(); }

void PinBehaviour::init(FrameObject* o) {
    owner = o;
    mode = position_and_angle;
    image_point_index = -1;
    image_point_id = -1;
}

void PinBehaviour::unlink_hook() {
    if (hooked != nullptr && alive(hooked, hooked_serial)) {
        for (DestroyHook** p = &hooked->destroy_hooks; *p != nullptr; p = &(*p)->next) {
            if (*p == &destroy_hook) {
                *p = destroy_hook.next;
                break;
            }
        }
    }
    hooked = nullptr;
    destroy_hook.next = nullptr;
}

void PinBehaviour::link(FrameObject* new_target) {
    // The node is taken out of the old target's list whenever it is in one, even when the
    // destroy-with-target option was cleared since it was put there.
    unlink_hook();
    if (destroy_with_target) {
        destroy_hook.data = this;
        destroy_hook.callback = &PinBehaviour::on_target_destroyed;
        destroy_hook.next = new_target->destroy_hooks;
        new_target->destroy_hooks = &destroy_hook;
        hooked = new_target;
        hooked_serial = new_target->get_serial();
    }
    target = new_target;
    target_serial = static_cast<int32_t>(new_target->get_serial());
}

void PinBehaviour::pin_to(FrameObject* new_target, int32_t new_mode) {
    if (new_target == nullptr || new_target->is_null()) return;
    image_point_index = -1;
    image_point_id = -1;
    mode = static_cast<uint8_t>(new_mode);
    link(new_target);
    last_target_angle = new_target->get_angle();
    angle_offset = static_cast<float>(
        std::atan2(owner->y - new_target->y, owner->x - new_target->x) * degrees_per_radian -
        last_target_angle);
    const float dx = static_cast<float>(owner->x - new_target->x);
    const float dy = static_cast<float>(owner->y - new_target->y);
    distance = std::sqrt(dx * dx + dy * dy);
}

void PinBehaviour::unpin() {
    unlink_hook();
    target = nullptr;
}

bool PinBehaviour::is_pinned() const {
    return target != nullptr && static_cast<int32_t>(instance_serial(target)) == target_serial;
}

void PinBehaviour::on_target_destroyed(FrameObject*, void* behaviour, int flag) {
    auto* b = static_cast<PinBehaviour*>(behaviour);
    if (flag != 0 && b->destroy_with_target && b->target != nullptr) b->owner->destroy_notify();
}

void PinBehaviour::update(FrameObject* o) {
    if (!is_pinned()) {
        if (destroy_with_target && target != nullptr) o->destroy_notify();
        return;
    }
    FrameObject* t = target;
    const float a = t->get_angle();
    double nx = t->x, ny = t->y;
    auto follow_angle = [&] {
        o->set_angle(o->get_angle() + (a - last_target_angle));
        last_target_angle = a;
    };
    auto orbit = [&] {
        nx += distance * cos_degrees(a + angle_offset);
        ny += distance * sin_degrees(a + angle_offset);
    };
    switch (mode) {
        case position_and_angle:
            follow_angle();
            orbit();
            break;
        case position_only: orbit(); break;
        case angle_only: follow_angle(); break;
        case rope:
        case bar: {
            const double dx = o->x - t->x, dy = o->y - t->y;
            const double e = std::sqrt(dx * dx + dy * dy);
            if (mode == rope && e <= distance) return;  // slack: not moved
            if (e > 0.0) {
                nx += dx / e * distance;
                ny += dy / e * distance;
            }
            break;
        }
        case image_point: {
            if (options & option_angle) follow_angle();
            auto* sprite = dynamic_cast<SpriteObject*>(t);
            if (image_point_index == -1 && image_point_id == -1) {
                if ((options & (option_x | option_y)) == (option_x | option_y)) {
                    orbit();
                } else {
                    nx = (options & option_x) ? t->x + x_offset : o->x;
                    ny = (options & option_y) ? t->y + y_offset : o->y;
                }
            } else if (sprite != nullptr) {
                if (image_point_id != -1) {
                    sprite->get_image_point(image_point_id, nx, ny);
                } else {
                    sprite->get_image_point_at(image_point_index, nx, ny);
                }
            }
            if (options & option_width_difference) {
                const float w = t->get_width();
                o->set_width(o->get_width() + (w - width_value));
                width_value = w;
            } else if (options & option_width_ratio) {
                o->set_width(t->get_width() * width_value);
            }
            if (options & option_height_difference) {
                const float h = t->get_height();
                o->set_height(o->get_height() + (h - height_value));
                height_value = h;
            } else if (options & option_height_ratio) {
                o->set_height(t->get_height() * height_value);
            }
            break;
        }
        default: break;
    }
    o->set_position(nx, ny);
}

void ScrollToBehaviour::init(FrameObject*) {
    shake_time_left = 0.0f;
    the_frames.scroll_hook = [](Frames&) { ScrollToBehaviour::apply_scroll(); };
}

void ScrollToBehaviour::shake(float magnitude, float duration, int32_t mode) {
    shake_magnitude = magnitude;
    shake_duration = duration;
    shake_mode = mode;
    shake_time_left = duration;
}

void ScrollToBehaviour::update(FrameObject* o) {
    if (!enabled) return;
    ScrollAccumulator& acc = scroll_accumulator;
    acc.count += 1;
    acc.sum_x += o->x;
    acc.sum_y += o->y;
    if (shake_time_left > 0.0f) {
        shake_time_left -= static_cast<float>(the_manager.dt);
        float f = std::min(the_manager.time_scale, 1.0f) * shake_magnitude;
        if (shake_mode == 0) f *= shake_time_left / shake_duration;
        const double turn = random_draw() * two_pi;
        const double length = random_draw() * f;
        acc.shake_x += static_cast<float>(std::cos(turn) * length);
        acc.shake_y += static_cast<float>(std::sin(turn) * length);
    }
}

uint32_t ScrollToBehaviour::apply_scroll() {
    ScrollAccumulator& acc = scroll_accumulator;
    const uint32_t n = acc.count;
    if (n != 0) {
        the_frames.set_scroll_x(static_cast<float>(acc.sum_x / n) + acc.shake_x);
        the_frames.set_scroll_y(acc.shake_y + acc.sum_y / n);
    }
    acc = ScrollAccumulator{};
    return n;
}

void LineOfSightBehaviour::init(FrameObject*) {
    std::fill(std::begin(obstacle_type_ids), std::end(obstacle_type_ids), -1);
    std::fill(std::begin(obstacle_family_ids), std::end(obstacle_family_ids), -1);
}

bool LineOfSightBehaviour::has_line_of_sight(FrameObject* o, FrameObject* t) {
    if (o == t || o == nullptr || t == nullptr) return false;
    // A range that is not a finite number sees nothing.
    if (!std::isfinite(range)) return false;
    const float dx = static_cast<float>(t->x - o->x);
    const float dy = static_cast<float>(t->y - o->y);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d <= range)) return false;
    if (d <= 0.0f) return true;
    double facing = o->get_angle();
    if (o->get_width() < 0.0f) facing += 180.0;  // a mirrored sprite looks the other way
    const double delta = std::atan2(t->y - o->y, t->x - o->x) * degrees_per_radian - facing;
    const double s = delta < 0.0 ? 1.0 : -1.0;
    const double u = s * delta + 180.0;
    const double off = std::fabs((u - std::floor(u / 360.0) * 360.0) * s - s * 180.0);
    if (off > cone / 2.0) return false;
    return cast_ray(o->x, o->y, t->x, t->y);
}

bool LineOfSightBehaviour::cast_ray(double x1, double y1, double x2, double y2) {
    const bool custom = obstacle_mode != 0;
    if (custom && obstacle_type_ids[0] == -1 && obstacle_family_ids[0] == -1) return true;
    const float gx = static_cast<float>(x2 - x1), gy = static_cast<float>(y2 - y1);
    const float g = std::sqrt(gx * gx + gy * gy);
    if (!std::isfinite(g)) return false;
    if (g <= 0.0f) return true;
    const double pieces_wanted = std::ceil(g / line_of_sight_piece);
    if (pieces_wanted > line_of_sight_max_pieces) return false;  // longer than any layout
    const int32_t pieces = std::max(1, static_cast<int32_t>(pieces_wanted));
    const double ux = gx / g, uy = gy / g;
    SegmentQuery q;
    q.use_obstacle_lists = custom;
    std::copy(std::begin(obstacle_type_ids), std::end(obstacle_type_ids), q.obstacle_type_ids);
    std::copy(std::begin(obstacle_family_ids), std::end(obstacle_family_ids),
              q.obstacle_family_ids);
    q.ray_x1 = static_cast<float>(x1);
    q.ray_y1 = static_cast<float>(y1);
    q.ray_x2 = static_cast<float>(x2);
    q.ray_y2 = static_cast<float>(y2);
    const double end = g / line_of_sight_piece;
    for (int32_t i = 0; i < pieces; ++i) {
        const double a = line_of_sight_piece * i;
        const double b = line_of_sight_piece * std::min<double>(i + 1, end);
        q.x1 = static_cast<float>(x1 + a * ux);
        q.y1 = static_cast<float>(y1 + a * uy);
        q.x2 = static_cast<float>(x1 + b * ux);
        q.y2 = static_cast<float>(y1 + b * uy);
        const float left = std::min(q.x1, q.x2), right = std::max(q.x1, q.x2);
        const float top = std::min(q.y1, q.y2), bottom = std::max(q.y1, q.y2);
        for (int32_t l = 0; l < the_frames.layer_count(); ++l) {
            BroadphaseGrid& grid = the_frames.layer(l).grid;
            const bool clear = custom ? grid.query_segment(left, top, right, bottom, q)
                                      : grid.query_segment_solids(left, top, right, bottom, q);
            if (!clear) return false;
        }
    }
    return true;
}
