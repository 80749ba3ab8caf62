// The inline events of the "Global" sheet body from the every-tick layout event on: companions
// kept on the player and the drill, the zoom of the play layers, the HUD scale easing, the gate
// of the player controller, the cannon reset, the safe position and the hazard zones.
#include <cstdint>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"

namespace {

constexpr int32_t container_player_slot = 1;  // child slot of the player in his container
constexpr int32_t safe_x = 0;                 // SpeedTimerEnd value slots
constexpr int32_t safe_y = 1;
constexpr int32_t health_meter_scale = 0;     // HealthMeter value slot
constexpr int32_t crush_zone_active = 0;      // CrushZone value slot

// The play layers that zoom with the camera, in the order they are scaled.
constexpr int32_t zoomed_layers[] = {
    core_layer::Overlay, core_layer::Water, core_layer::Jelly,  core_layer::Stage,
    core_layer::Earth,   core_layer::Lava,  core_layer::Smoke,  core_layer::StageBG,
    core_layer::StageBG2, core_layer::OceanBG, core_layer::PX1, core_layer::PX2,
    core_layer::PX3,     core_layer::PX4,   core_layer::PX5,    core_layer::PX51,
    core_layer::PX52,    core_layer::PX53,  core_layer::PX54,   core_layer::PX6,
    core_layer::PX60,    core_layer::PX61,  core_layer::PX62,   core_layer::PX7};
static_assert(std::size(zoomed_layers) == 24);

// The member of o's player container that is the player, or null when the link is empty.
FrameObject* container_player(FrameObject& o) {
    FrameObject* p = o.children[container_player_slot];
    return p != nullptr && !p->is_null() ? p : nullptr;
}

// Clamping as the events do it: the lower bound wins when the bounds cross.
double clamp_to(double v, double lo, double hi) { return lo > v ? lo : (hi < v ? hi : v); }

// Takes the angle, then the position, of the paired drill (no drill: angle 0, no move).
void follow_drill(Frames& f, int32_t type_id, bool position_first) {
    Pick followers(f, type_id);
    Pick drills(f, type_QuimboDrill);
    bool any_drill = drills.any();
    auto angle = [&] {
        uint32_t n = 0;
        followers.each([&](FrameObject& o) { o.set_angle(drills.paired(n++).get_angle()); });
    };
    auto position = [&] {
        if (!any_drill) return;
        uint32_t n = 0;
        followers.each([&](FrameObject& o) {
            FrameObject& d = drills.paired(n++);
            o.set_position(d.x, d.y);
        });
    };
    if (position_first) {
        position();
        angle();
    } else {
        angle();
        position();
    }
}

}  // namespace

// Entry 25, every tick.
void Global_every_tick_layout(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    {
        Pick markers(f, type_SpeedTimerEnd);
        markers.each([](FrameObject& m) {
            if (FrameObject* p = container_player(m)) m.set_position(p->x, p->y);
        });
    }
    follow_drill(f, type_QuimboBox, false);
    follow_drill(f, type_QuimboBox2, false);
    follow_drill(f, type_MashPrompt, true);
    {
        Pick particles(f, type_CommonParticlesB);
        particles.each([&](FrameObject& o) { o.set_position_raw(f.scroll_x, f.scroll_y); });
    }
    for (int32_t id : zoomed_layers) {
        if (Layer* layer = layer_of(f, id)) layer->set_scale(static_cast<float>(s.Zoom));
    }
    if (Layer* sky = layer_of(f, core_layer::Sky)) {
        sky->set_scale(static_cast<float>(s.Zoom * 0.5 + 0.5));
    }
    {
        Pick meters(f, type_HealthMeter);
        double dt = the_manager.dt;
        meters.each([&](FrameObject& m) {
            double& scale = m.values->numbers[health_meter_scale];
            scale = scale + 4 * dt * (1 - scale);
        });
        meters.each([](FrameObject& m) {
            as_sprite(m).set_scale(static_cast<float>(m.values->numbers[health_meter_scale]));
        });
    }
    {
        Pick chunks(f, type_DirtChunk);
        chunks.each([](FrameObject& c) { as_sprite(c).set_scale(c.opacity); });
    }
    {
        Pick numbers(f, type_NumberText);
        Pick players(f, type_QuimboPlayer);
        uint32_t n = 0;
        numbers.each([&](FrameObject& t) {
            FrameObject& p = players.paired(n++);
            double y = clamp_to(t.y, p.y - 18, p.y + 18);
            double x = clamp_to(t.x, p.x - 20, p.x + 20);
            t.set_position(x, y);
        });
    }
    Global_hud(f);
}

// Entry 34: the player controller stands still while the game is paused.
void Global_player_controller_gate(Frames& f) {
    if (game_running()) Global_player_controller(f);
}

// Entry 35: a cannon shot ends once the player stops drilling or his drill is in the ground.
void Global_cannons_end(Frames& f) {
    bool end = false;
    {
        Pick players(f, type_QuimboPlayer);
        end = players.where([](FrameObject& p) {
            return p.values->numbers[player_value::State] != player_state::Drilling;
        });
    }
    for (int32_t ground : {static_cast<int32_t>(family_Breakables),
                           static_cast<int32_t>(family_DrillTilemaps)}) {
        if (end) break;
        Pick drills(f, type_QuimboDrill);
        Pick others(f, ground);
        end = pick_overlapping(drills.list(), others.list());
    }
    if (!end) return;
    Pick cannons(f, type_Cannon);
    cannons.each([](FrameObject& c) { as_sprite(c).set_animation(text_End, 1); });
}

// Entries 36 and 37: the player's marker remembers the last spot clear of solids and puts the
// player back there when he ends up inside one.
void Global_safe_position_stored(Frames& f) {
    Pick markers(f, type_SpeedTimerEnd);
    if (!markers.where([&](FrameObject& m) { return !inside_solid_ground(f, m); })) return;
    markers.each([](FrameObject& m) {
        m.values->numbers[safe_x] = m.x;
        m.values->numbers[safe_y] = m.y;
    });
}

void Global_safe_position_restored(Frames& f) {
    Pick markers(f, type_SpeedTimerEnd);
    if (!markers.where([&](FrameObject& m) { return overlaps_solid_ground(m); })) return;
    markers.each([](FrameObject& m) {
        if (FrameObject* p = container_player(m)) {
            p->set_position(m.values->numbers[safe_x], m.values->numbers[safe_y]);
        }
    });
}

// Entry 40.
void Global_launched_player_lands(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (players.where([](FrameObject& p) { return p.values->numbers[player_value::Launched] > 0; })) {
        Global_player_landed(f);
    }
}

// Entry 53.
void Global_respawn_zones_marked(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick zones(f, type_RespawnZone);
    if (pick_overlapping(players.list(), zones.list())) Global_respawn_zone_marks(f);
}

// Entry 54: a fall into a pit ends what the player was doing.
void Global_pit_zones(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick pits(f, type_PitZone);
    if (!pick_overlapping(players.list(), pits.list())) return;
    players.each([](FrameObject& p) { p.values->numbers[player_value::HazardHit] = 0; });
    call_cancel_player_action_PitZone(f);
    Global_pit_fall(f);
}

// Entry 55.
void Global_crush_zones_hurt(Frames& f) {
    if (!(frame_state(f).Health > 0)) return;
    Pick players(f, type_QuimboPlayer);
    Pick zones(f, type_CrushZone);
    if (pick_overlapping(players.list(), zones.list())) Global_crush(f);
}

// Entry 56.
void Global_active_crush_zones(Frames& f) {
    Pick zones(f, type_CrushZone);
    if (zones.where([](FrameObject& z) { return z.values->numbers[crush_zone_active] == 1; })) {
        Global_crush_zone_check(f);
    }
}

// Entry 57: brambles hurt a player who is not drilling inside earth or a breakable.
void Global_brambles_hurt_player(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.FlyMode != 0 || !(s.Health > 0)) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return p.values->numbers[player_value::Hurt] == 0; })) {
        return;
    }
    Pick brambles(f, type_Bramble);
    if (!pick_overlapping(players.list(), brambles.list())) return;
    if (!players.where([&](FrameObject& p) { return !overlaps_any_of(f, p, family_Breakables); })) {
        return;
    }
    if (!players.where([&](FrameObject& p) { return !overlaps_any_of(f, p, family_DrillTilemaps); })) {
        return;
    }
    s.Health -= 1;
    players.each([](FrameObject& p) {
        p.values->numbers[player_value::Hurt] = 1;
        p.values->numbers[player_value::HazardHit] = 1;
    });
    call_cancel_player_action_Bramble(f);
    call_screenshake_QuimboPlayer_Bramble(f, 0.0022);
    Global_bramble_hit(f);
}

// Entry 58.
void Global_brambles_on_screen(Frames& f) {
    Pick brambles(f, type_Bramble);
    if (!brambles.where([](FrameObject& b) { return b.is_on_screen(); })) return;
    if (frame_state(f).FlyMode == 0) Global_bramble_sound(f);
}

// Entry 59.
void Global_for_each_bramble(Frames& f) {
    Pick brambles(f, type_Bramble);
    for_each_instance(f, brambles, [&](FrameObject& b) { Global_bramble_wave_off(f, b); });
}

// Entry 60: in fly mode brambles stop shaking.
void Global_brambles_in_fly_mode(Frames& f) {
    if (!(frame_state(f).FlyMode > 0)) return;
    Pick brambles(f, type_Bramble);
    brambles.each([](FrameObject& b) {
        if (auto* shake = dynamic_cast<WaveBehaviour*>(b.behaviours[1])) shake->set_enabled(false);
    });
}

// Entry 109.
void Global_critters_on_screen(Frames& f) {
    Pick critters(f, type_Critter);
    if (critters.where([](FrameObject& c) { return c.is_on_screen(); })) Global_critters(f);
}
