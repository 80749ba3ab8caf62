// The camera of the "Global" sheet: every tick it moves each player's CameraFocus (whose scroll
// behaviour the runtime follows) and the layout's Camera object, and eases Zoom. Inside a camera
// zone the nearest zone gives the zoom, offsets and limits; outside every zone the focus follows
// the player freely. Each regime branches on the player's movement state.
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/instance_list.h"

namespace {

// CameraZone value slots.
constexpr int32_t zone_zoom = 2;
constexpr int32_t zone_min_x = 5;
constexpr int32_t zone_max_x = 6;
constexpr int32_t zone_min_y = 7;
constexpr int32_t zone_max_y = 8;
constexpr int32_t zone_offset_x = 9;
constexpr int32_t zone_offset_y = 10;
constexpr int32_t zoom_zone_zoom = 0;      // ZoomZone value slot
constexpr int32_t mecha_mode = 0;          // MechaSuit value slot
constexpr int32_t cart_switch_lead = 4;    // CartSwitch value slot
constexpr int32_t cart_switch_member = 3;  // child slot of a cart's switch
constexpr int32_t image_point_camera = 4;  // image-point id "camera"
constexpr int32_t free_y_band_rate = 20;

double dt() { return the_manager.dt; }

double ease(double value, double target, double rate) { return value + (target - value) * (rate * dt()); }

// The lower bound wins when the bounds cross.
double bound(double v, double lo, double hi) { return lo > v ? lo : (hi < v ? hi : v); }

double value(FrameObject& o, int32_t slot) {
    return o.values != nullptr ? o.values->numbers[slot] : 0.0;
}

// Aim terms of an angle in degrees: exactly 0 where the direction is straight up, down or back.
double cos_term(float a) {
    if (a == 90.0f || a == 270.0f) return 0.0;
    return std::cos(static_cast<float>(a / 57.29577951308232));
}
double sin_term(float a) {
    if (a == 180.0f) return 0.0;
    return std::sin(static_cast<float>(a / 57.29577951308232));
}

// The player's CameraFocus: the first member of his container.
FrameObject* focus_of(FrameObject& p) {
    FrameObject* c = p.children[0];
    return c != nullptr && !c->is_null() ? c : nullptr;
}
double& anchor_y(FrameObject& focus) { return focus.values->numbers[camera_focus_value::AnchorY]; }
double& lead_x(FrameObject& focus) { return focus.values->numbers[camera_focus_value::LeadX]; }

void decay_lead(FrameObject& focus) {
    double& lead = lead_x(focus);
    lead = std::trunc(lead + (0 - lead) * 8 * dt());
}

PlatformBehaviour* platform_of(FrameObject& p) {
    return dynamic_cast<PlatformBehaviour*>(p.behaviours[0]);
}
bool on_floor(FrameObject& p) {
    PlatformBehaviour* b = platform_of(p);
    return b != nullptr && b->is_on_floor();
}
double vector_x(FrameObject& p) {
    PlatformBehaviour* b = platform_of(p);
    return b != nullptr ? b->get_vector_x() : 0.0;
}
double vector_y(FrameObject& p) {
    PlatformBehaviour* b = platform_of(p);
    return b != nullptr ? b->get_vector_y() : 0.0;
}
bool moving(FrameObject& p) {
    PlatformBehaviour* b = platform_of(p);
    return b != nullptr && b->is_moving();
}
double bullet_speed(FrameObject& o) {
    auto* b = dynamic_cast<BulletBehaviour*>(o.behaviours[0]);
    return b != nullptr ? b->speed : 0.0;
}
double wave_value(FrameObject& zone) {
    auto* w = dynamic_cast<WaveBehaviour*>(zone.behaviours[1]);
    return w != nullptr ? w->get_value() : 0.0;
}

bool player_state_is(FrameObject& p, double state) {
    return p.values->numbers[player_value::State] == state;
}

// Floor or water (an either-or condition: positive overlaps see committed instances only).
bool grounded_or_swimming(FrameObject& p) {
    return on_floor(p) || find_overlapping(&p, type_Water) != nullptr;
}

// The horizontal input of the free camera: the bound keys, then the left stick past the dead zone
// (the pad's bound d-pad buttons do not count).
bool horizontal_input_held(Frames& f) {
    if (settings_key_down(f, text_KbLeft) || settings_key_down(f, text_KbRight)) return true;
    double dead_zone = frame_state(f).P1Deadzone;
    double axis = Gamepad::get_axis(1, 0);
    return axis < -dead_zone || axis > dead_zone;
}

// For each picked player, in pick order, with its index and focus (players without a focus are
// skipped by the focus actions).
template <typename Body>
void each_player(Pick& players, Body body) {
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        uint32_t index = k++;
        if (FrameObject* focus = focus_of(p)) body(p, *focus, index);
    });
}

// For each Camera, with the picked player paired with it.
template <typename Body>
void each_camera(Frames& f, Pick& players, Body body) {
    Pick cameras(f, type_Camera);
    uint32_t k = 0;
    cameras.each([&](FrameObject& c) { body(c, players.paired(k++)); });
}

// The instance of `list` nearest to (x, y); only a strictly smaller distance replaces the choice.
FrameObject* nearest(Pick& candidates, double x, double y) {
    FrameObject* best = nullptr;
    double best_d = 0;
    candidates.each([&](FrameObject& o) {
        double dx = o.x - x, dy = o.y - y;
        double d = dx * dx + dy * dy;
        if (best == nullptr || d < best_d) {
            best = &o;
            best_d = d;
        }
    });
    return best;
}

// ---- Inside a camera zone ----------------------------------------------------------------------

struct Zone {
    double min_x, max_x, min_y, max_y, offset_x, offset_y, wave;
    explicit Zone(FrameObject& z)
        : min_x(value(z, zone_min_x)), max_x(value(z, zone_max_x)), min_y(value(z, zone_min_y)),
          max_y(value(z, zone_max_y)), offset_x(value(z, zone_offset_x)),
          offset_y(value(z, zone_offset_y)), wave(wave_value(z)) {}
    double x(double target) const { return bound(target, min_x, max_x); }
    double y(double target) const { return bound(target, min_y, max_y); }
};

void in_zone_on_foot(Frames& f, const Zone& z) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::OnFoot); })) return;
    Pick drills(f, type_QuimboDrill);
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
        decay_lead(focus);
        double lead = p.values->numbers[player_value::CameraLead];
        double target = lead_x(focus) + p.x + cos_term(drills.paired(k).get_angle()) * lead + z.offset_x;
        focus.set_x(ease(focus.x, z.x(target), 6));
    });
    {
        Pick grounded(f, type_QuimboPlayer);
        if (grounded.where(grounded_or_swimming)) {
            each_player(grounded, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
                anchor_y(focus) = p.y + z.offset_y;
                double lead = p.values->numbers[player_value::CameraLead];
                double target = z.y(p.y + z.offset_y + sin_term(drills.paired(k).get_angle()) * lead);
                focus.set_y(ease(focus.y, target + z.wave, 6));
            });
        }
    }
    Pick airborne(f, type_QuimboPlayer);
    if (!airborne.where([&](FrameObject& p) {
            return !on_floor(p) && !overlaps_any_of(f, p, type_Water);
        })) {
        return;
    }
    each_player(airborne, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        double band = bound(anchor_y(focus), p.y - 16 + z.offset_y, p.y + 120);
        focus.set_y(ease(focus.y, z.y(band) + z.wave, std::fabs(vector_y(p)) / 70));
    });
}

void in_zone_mecha(Frames& f, const Zone& z) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return player_state_is(p, player_state::Drilling) ||
                   player_state_is(p, player_state::DropThroughSeat);
        })) {
        return;
    }
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        decay_lead(focus);
        anchor_y(focus) = z.offset_y + p.y;
    });
    bool follow_player = !any_instance_of(type_MechaSuit);
    if (!follow_player) {
        Pick suits(f, type_MechaSuit);
        follow_player = suits.where([](FrameObject& m) { return value(m, mecha_mode) == 0; });
    }
    if (follow_player) {
        each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
            focus.set_x(ease(focus.x, z.x(lead_x(focus) + p.x + z.offset_x), 8));
            double band = bound(focus.y, p.y - 10 + z.offset_y, p.y + 10 + z.offset_y);
            focus.set_y(ease(focus.y, z.y(band) + z.wave, 8));
        });
    }
    Pick suits(f, type_MechaSuit);
    if (!suits.where([](FrameObject& m) { return value(m, mecha_mode) == 1; })) return;
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
        auto& suit = as_sprite(suits.paired(k));
        double cx = suit.get_image_point_x(image_point_camera);
        focus.set_x(ease(focus.x, z.x(cx + lead_x(focus) + z.offset_x), 8));
        double band = bound(focus.y, p.y - 10 + z.offset_y, p.y + 10);
        focus.set_y(ease(focus.y, z.y(band) + z.wave, 8));
    });
}

void in_zone_machine(Frames& f, const Zone& z) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::DrivingMachine); })) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
        decay_lead(focus);
        anchor_y(focus) = z.offset_y + p.y;
        focus.set_x(ease(focus.x, z.x(lead_x(focus) + p.x + z.offset_x), 6));
        double lead = p.values->numbers[player_value::CameraLead];
        double target = z.y(z.offset_y + p.y + sin_term(drills.paired(k).get_angle()) * lead);
        focus.set_y(ease(focus.y, target + z.wave, 6));
        anchor_y(focus) = p.y + z.offset_y;
    });
}

void in_zone_grapple_hang(Frames& f, const Zone& z) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::GrappleHang); })) {
        return;
    }
    Pick grappleables(f, family_Grappleables);
    FrameObject* g = nearest(grappleables, players.first().x, players.first().y);
    if (g == nullptr) return;
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        lead_x(focus) = (g->x - p.x) * 0.5;
        anchor_y(focus) = z.offset_y + g->y;
        focus.set_x(ease(focus.x, z.x(lead_x(focus) + p.x + z.offset_x), 4));
        // The reticle sits on the grapple target.
        double band = bound(anchor_y(focus), g->y - 16 + z.offset_y, p.y + 120);
        focus.set_y(ease(focus.y, z.y(band), 4));
    });
}

void in_zone_grapple(Frames& f, const Zone& z) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::Grappling); })) {
        return;
    }
    {
        Pick hooks(f, type_GrappleHook);
        Pick points(f, type_GrapplePoint);
        if (pick_overlapping(hooks.list(), points.list())) {
            each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
                (void)p;
                FrameObject& q = points.paired(k);
                lead_x(focus) = 0;
                anchor_y(focus) = q.y + z.offset_y;
                focus.set_x(ease(focus.x, z.x(z.offset_x + q.x), 0.5));
                focus.set_y(ease(focus.y, z.y(z.offset_y + q.y), 5));
            });
        }
    }
    bool anchored = false;
    for (int32_t anchor : {static_cast<int32_t>(type_GrappleAnchor),
                           static_cast<int32_t>(type_GrappleAnchor2)}) {
        Pick hooks(f, type_GrappleHook);
        Pick anchors(f, anchor);
        anchored = pick_overlapping(hooks.list(), anchors.list()) || anchored;
    }
    if (!anchored) return;
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        decay_lead(focus);
        anchor_y(focus) = p.y + z.offset_y;
        focus.set_x(ease(focus.x, z.x(lead_x(focus) + p.x + z.offset_x), 6));
        focus.set_y(ease(focus.y, z.y(p.y + z.offset_y), 5));
    });
}

// ---- Outside camera zones ----------------------------------------------------------------------

void free_zoom(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([&](FrameObject& p) { return !overlaps_any_of(f, p, type_ZoomZone); }) &&
            s.FlyMode != 1) {
            s.Zoom = ease(s.Zoom, 1.2, 1.5);
        }
    }
    Pick players(f, type_QuimboPlayer);
    Pick zones(f, type_ZoomZone);
    if (pick_overlapping(players.list(), zones.list())) {
        s.Zoom = ease(s.Zoom, value(zones.first(), zoom_zone_zoom), 1.5);
    }
}

// Events 4.2 and 4.4: the Camera catches up horizontally, and the airborne band.
void free_camera_catch_up(Frames& f, Pick& players) {
    Pick cameras(f, type_Camera);
    uint32_t k = 0;
    if (cameras.where([&](FrameObject& c) {
            FrameObject& p = players.paired(k++);
            return c.x > p.x + 75 || c.x < p.x - 75;
        })) {
        k = 0;
        cameras.each([&](FrameObject& c) {
            FrameObject& p = players.paired(k++);
            c.set_x(ease(c.x, p.x + 0.7 * vector_x(p), 2));
        });
    }
}

void free_airborne(Frames& f, Pick& players) {
    Pick airborne(f, type_QuimboPlayer);
    if (!airborne.where([&](FrameObject& p) {
            return !on_floor(p) && !overlaps_any_of(f, p, type_Water);
        })) {
        return;
    }
    each_player(airborne, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        focus.set_y(ease(focus.y, bound(anchor_y(focus), p.y - 16, p.y + 120), free_y_band_rate));
    });
    each_camera(f, airborne, [&](FrameObject& c, FrameObject& p) {
        FrameObject* focus = focus_of(p);
        double anchor = focus != nullptr ? anchor_y(*focus) : 0.0;
        c.set_y(ease(c.y, bound(anchor - 32, p.y - 48, p.y + 120), free_y_band_rate));
    });
    (void)players;
}

void free_on_foot(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::OnFoot); })) return;
    {
        Pick drills(f, type_QuimboDrill);
        each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
            decay_lead(focus);
            double lead = p.values->numbers[player_value::CameraLead];
            double target = lead_x(focus) + p.x + cos_term(drills.paired(k).get_angle()) * lead;
            focus.set_x(ease(focus.x, target, 6));
        });
    }
    if (horizontal_input_held(f)) {
        Pick movers(f, type_QuimboPlayer);
        if (movers.where(moving)) {
            each_camera(f, movers, [](FrameObject& c, FrameObject& p) {
                c.set_x(ease(c.x, p.x + 0.7 * vector_x(p), 3));
            });
        }
    }
    free_camera_catch_up(f, players);
    {
        Pick grounded(f, type_QuimboPlayer);
        if (grounded.where(grounded_or_swimming)) {
            Pick drills(f, type_QuimboDrill);
            each_player(grounded, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
                anchor_y(focus) = p.y;
                double lead = p.values->numbers[player_value::CameraLead];
                double target = p.y + sin_term(drills.paired(k).get_angle()) * lead;
                focus.set_y(ease(focus.y, target, 6));
            });
            each_camera(f, grounded, [](FrameObject& c, FrameObject& p) {
                c.set_y(ease(c.y, p.y - 32, 3));
            });
        }
    }
    free_airborne(f, players);
}

void free_drilling(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::Drilling); })) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
        decay_lead(focus);
        focus.set_x(lead_x(focus) + p.x);
        double s = bullet_speed(drills.paired(k));
        focus.set_y(ease(focus.y, bound(focus.y, p.y - 10, p.y + 10), s / 60));
        anchor_y(focus) = p.y;
    });
    Pick cameras(f, type_Camera);
    uint32_t k = 0;
    cameras.each([&](FrameObject& c) {
        FrameObject& d = drills.paired(k);
        FrameObject& p = players.paired(k++);
        double s = bullet_speed(d);
        double lead = bound(0.7 * s, 0, 140);
        float a = d.get_angle();
        c.set_position(ease(c.x, p.x + lead * cos_term(a), s / 50),
                       ease(c.y, p.y + lead * sin_term(a), s / 50));
    });
}

void free_drop_through_seat(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::DropThroughSeat); })) {
        return;
    }
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        decay_lead(focus);
        focus.set_x(lead_x(focus) + p.x);
        focus.set_y(ease(focus.y, p.y, 6));
        anchor_y(focus) = p.y;
    });
    each_camera(f, players, [](FrameObject& c, FrameObject& p) {
        c.set_x(ease(c.x, p.x, 3));
        c.set_y(ease(c.y, p.y - 32, 6));
    });
}

void free_machine(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::DrivingMachine); })) {
        return;
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([&](FrameObject& d) { return !overlaps_any_of(f, d, type_Cart); })) {
            each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
                decay_lead(focus);
                focus.set_x(lead_x(focus) + p.x);
                focus.set_y(ease(focus.y, p.y, 6));
            });
            each_camera(f, players, [](FrameObject& c, FrameObject& p) {
                c.set_x(ease(c.x, p.x, 3));
                c.set_y(ease(c.y, p.y - 32, 6));
            });
            each_player(players, [](FrameObject& p, FrameObject& focus, uint32_t) { anchor_y(focus) = p.y; });
        }
    }
    Pick drills(f, type_QuimboDrill);
    Pick carts(f, type_Cart);
    if (!pick_overlapping(drills.list(), carts.list())) return;
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        decay_lead(focus);
        focus.set_x(lead_x(focus) + p.x);
        focus.set_y(ease(focus.y, bound(focus.y, p.y - 10, p.y + 10), 8));
    });
    Pick cameras(f, type_Camera);
    uint32_t k = 0;
    cameras.each([&](FrameObject& c) {
        FrameObject* sw = carts.paired(k++).children[cart_switch_member];
        if (sw == nullptr || sw->is_null()) return;
        double lead = bound(value(*sw, cart_switch_lead), 0, 200);
        double px, py;
        as_sprite(*sw).get_image_point_at(3, px, py);
        float a = sw->get_angle();
        c.set_position(ease(c.x, px + lead * cos_term(a), 12), ease(c.y, py + lead * sin_term(a), 12));
    });
    each_player(players, [](FrameObject& p, FrameObject& focus, uint32_t) { anchor_y(focus) = p.y; });
}

void free_grapple_hang(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::GrappleHang); })) {
        return;
    }
    Pick grappleables(f, family_Grappleables);
    FrameObject* g = nearest(grappleables, players.first().x, players.first().y);
    if (g == nullptr) return;
    each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t) {
        lead_x(focus) = (g->x - p.x) * 0.5;
        focus.set_position(ease(focus.x, lead_x(focus) + p.x, 6), ease(focus.y, g->y, 6));
        anchor_y(focus) = g->y;
    });
    Pick cameras(f, type_Camera);
    cameras.each([&](FrameObject& c) { c.set_position(ease(c.x, g->x, 8), ease(c.y, g->y, 2)); });
}

void free_grapple(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return player_state_is(p, player_state::Grappling); })) {
        return;
    }
    // The returning hook head.
    {
        Pick heads(f, type_GrappleHook);
        Pick points(f, type_GrapplePoint);
        if (pick_overlapping(heads.list(), points.list())) {
            each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
                FrameObject& q = points.paired(k);
                lead_x(focus) = (q.x - p.x) * 0.5;
                focus.set_position(lead_x(focus) + p.x, ease(focus.y, q.y, 2));
                anchor_y(focus) = q.y;
            });
            Pick cameras(f, type_Camera);
            uint32_t k = 0;
            cameras.each([&](FrameObject& c) {
                FrameObject& q = points.paired(k++);
                c.set_position(ease(c.x, q.x, 8), ease(c.y, q.y, 2));
            });
        }
    }
    {
        Pick heads(f, type_GrappleHook);
        Pick points(f, type_GrapplePoint);
        Pick anchors(f, type_GrappleAnchor);
        if (pick_overlapping(heads.list(), points.list()) &&
            pick_overlapping(heads.list(), anchors.list())) {
            Pick zones(f, type_CameraZone);
            Pick drills(f, type_QuimboDrill);
            each_player(players, [&](FrameObject& p, FrameObject& focus, uint32_t k) {
                FrameObject& c = zones.paired(k);
                decay_lead(focus);
                anchor_y(focus) = value(c, zone_offset_y) + p.y;
                double lead = p.values->numbers[player_value::CameraLead];
                double target = lead_x(focus) + p.x + cos_term(drills.paired(k).get_angle()) * lead +
                                value(c, zone_offset_x);
                focus.set_x(ease(focus.x, bound(target, value(c, zone_min_x), value(c, zone_max_x)), 6));
            });
            each_camera(f, players, [](FrameObject& c, FrameObject& p) {
                c.set_position(ease(c.x, p.x, 8), ease(c.y, p.y, 2));
            });
        }
    }
    Pick heads(f, type_GrappleHook);
    Pick anchors(f, type_GrappleAnchor2);
    if (!pick_overlapping(heads.list(), anchors.list())) return;
    each_player(players, [](FrameObject& p, FrameObject& focus, uint32_t) {
        decay_lead(focus);
        focus.set_x(lead_x(focus) + p.x);
    });
    if (horizontal_input_held(f)) {
        each_camera(f, players, [](FrameObject& c, FrameObject& p) {
            c.set_x(ease(c.x, p.x + 0.7 * vector_x(p), 3));
        });
    }
    free_camera_catch_up(f, players);
    {
        Pick grounded(f, type_QuimboPlayer);
        if (grounded.where(grounded_or_swimming)) {
            each_player(grounded, [](FrameObject& p, FrameObject& focus, uint32_t) {
                anchor_y(focus) = p.y;
                focus.set_y(ease(focus.y, p.y, 6));
            });
            each_camera(f, grounded, [](FrameObject& c, FrameObject& p) {
                c.set_y(ease(c.y, p.y - 32, 3));
            });
        }
    }
    free_airborne(f, players);
}

}  // namespace

// Entry 28: the players outside state 111, while alive and unpaused, in or out of the zones.
void Global_camera(Frames& f) {
    if (!(frame_state(f).Health > 0) || !game_running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return !player_state_is(p, player_state::LevelStart); })) {
        return;
    }
    {
        Pick inside(f, type_QuimboPlayer);
        Pick zones(f, type_CameraZone);
        if (pick_overlapping(inside.list(), zones.list())) {
            FrameObject* zone = nearest(zones, inside.first().x, inside.first().y);
            zones.only(*zone);
            GeneratedFrameState& s = frame_state(f);
            s.Zoom = ease(s.Zoom, value(*zone, zone_zoom), 3);
            Pick cameras(f, type_Camera);
            cameras.each([](FrameObject& c) {
                if (auto* scroll = dynamic_cast<ScrollToBehaviour*>(c.behaviours[0])) {
                    scroll->set_enabled(false);
                }
            });
            Global_camera_in_zone(f);
        }
    }
    Pick outside(f, type_QuimboPlayer);
    if (outside.where([&](FrameObject& p) { return !overlaps_any_of(f, p, type_CameraZone); })) {
        Global_camera_free(f);
    }
}

// The picks: the players inside and the one nearest zone.
void Global_camera_in_zone(Frames& f) {
    Pick zones(f, type_CameraZone);
    const Zone z(zones.first());
    in_zone_on_foot(f, z);
    in_zone_mecha(f, z);
    in_zone_machine(f, z);
    in_zone_grapple_hang(f, z);
    in_zone_grapple(f, z);
}

// The picks: the players outside every camera zone.
void Global_camera_free(Frames& f) {
    free_zoom(f);
    free_on_foot(f);
    free_drilling(f);
    free_drop_through_seat(f);
    free_machine(f);
    free_grapple_hang(f);
    free_grapple(f);
}
