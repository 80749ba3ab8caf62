// The drill's sound loop (its volume under water, its low-pass filter in the ground, the loop of
// a drill driving a machine) and the deflection of a dash whose rider meets hard ground.
#include <algorithm>
#include <cmath>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

constexpr int32_t setcolor_effect = 1;  // position of the tint in the drill's effect chain

struct DrillSoundDashEvents {
    int32_t filter_once = -2;
    int32_t into_ground_once = -2;
    int32_t out_of_ground_once = -2;
    double box_grind_last = -9999999.0;
    double box2_grind_last = -9999999.0;
    double terrain_grind_last = -9999999.0;
    double solid_grind_last = -9999999.0;
};
SheetState<DrillSoundDashEvents> sound_dash_events(sheet_Global);

// Bit 9 + i of the effect bits switches effect i of the chain off.
void set_effect_on(FrameObject& o, int32_t effect, bool on) {
    uint64_t bit = uint64_t{1} << (9 + effect);
    o.effect_bits = on ? (o.effect_bits & ~bit) : (o.effect_bits | bit);
}

void filter_mix(double to, double seconds) {
    g_media.set_effect_param_c2(text_Drill, 0, 0, static_cast<float>(to), 1,
                                static_cast<float>(seconds));
}

const int32_t keep_drills[] = {type_QuimboPlayer, type_QuimboDrill, -1};

void grind_flash_after_wait(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) { set_effect_on(d, setcolor_effect, false); });
}

// Every 0.2 s on its own timer: shake the cameras and flash the picked drills for 0.1 s.
void grind_effects(Frames& f, double& last) {
    if (!every_seconds(f, last, 0.2)) return;
    float m = static_cast<float>(4 * frame_state(f).Screenshake);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, 0.1f); });
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) { set_effect_on(d, setcolor_effect, true); });
    wait_then(f, 0.1, grind_flash_after_wait, keep_drills);
}

void push_back(Pick& drills, double ticks) {
    double dt = tick_seconds();
    drills.each([&](FrameObject& d) {
        BulletBehaviour* b = drill_bullet(d);
        double s = b != nullptr ? b->speed : 0.0;
        d.move_at_angle(d.get_angle() + 180.0, ticks * s * dt);
    });
}

void turn_drills(Pick& drills, float degrees) {
    drills.each([&](FrameObject& d) { d.set_angle(d.get_angle() + degrees); });
}

// The side a bounce takes from a stick angle: away from the stick's half.
void bounce_by_stick(Frames& f, float turn, float stick) {
    Pick drills(f, type_QuimboDrill);
    if (within_degrees(stick, drills.first().get_angle() - 90.0f, 90.0f))
        turn_drills(drills, -turn);
    if (within_degrees(stick, drills.first().get_angle() + 90.0f, 90.0f)) turn_drills(drills, turn);
}

// Both boxes in one kind of hard ground: turn, slow, push back, grind.
void bounce(Frames& f, Pick& ground, float turn, double speed_factor, double push_ticks,
            double& grind_last) {
    GeneratedFrameState& s = frame_state(f);
    Pick drills(f, type_QuimboDrill);
    if (s.P1Lstick == 0 && s.FakeLstick == 0) {
        drills.each([&](FrameObject& d) {
            d.set_angle(d.get_angle() + (random_choose(2) == 1 ? turn : -turn));
        });
    }
    if (s.P1Lstick == 1) bounce_by_stick(f, turn, stick_angle());
    if (s.FakeLstick == 1) bounce_by_stick(f, turn, static_cast<float>(s.FakeAnalog));
    if (speed_factor != 1) {
        drills.each([&](FrameObject& d) {
            if (BulletBehaviour* b = drill_bullet(d))
                b->set_speed(static_cast<float>(b->speed * speed_factor));
        });
    }
    push_back(drills, push_ticks);
    grind_effects(f, grind_last);
    Pick stuck(f, type_QuimboDrill);
    if (stuck.where([&](FrameObject& d) { return overlaps_picked(d, ground); }))
        push_back(stuck, 4);
}

// The picked players whose box (of `box_type`) overlaps a picked instance of the hard ground;
// the ground keeps what those boxes overlap.
bool box_touches(Pick& players, int32_t box_type, Pick& ground) {
    std::vector<FrameObject*> hit;
    bool any = players.where([&](FrameObject& p) {
        FrameObject& box = container_member(p, box_type);
        if (&box == &p) return false;
        bool touched = false;
        ground.each([&](FrameObject& g) {
            if (FrameObject::overlaps(&box, &g)) {
                touched = true;
                hit.push_back(&g);
            }
        });
        return touched;
    });
    ground.where(
        [&](FrameObject& g) { return std::find(hit.begin(), hit.end(), &g) != hit.end(); });
    return any;
}

// One box on hard ground, the other box clear of what it touches: turn 20 degrees, slow down.
void box_deflect(Frames& f, int32_t box_type, int32_t other_box, float turn, double& grind_last) {
    std::vector<FrameObject*> terrain_hit, solid_hit;
    Pick players(f, type_QuimboPlayer);
    Pick terrain(f, family_TerrainTilemaps);
    Pick solids(f, family_SolidStructures);
    // OR of the two box tests, each on fresh picks.
    std::vector<FrameObject*> kept;
    players.each([&](FrameObject& p) {
        FrameObject& box = container_member(p, box_type);
        if (&box == &p) return;
        bool any = false;
        terrain.each([&](FrameObject& g) {
            if (FrameObject::overlaps(&box, &g)) {
                any = true;
                terrain_hit.push_back(&g);
            }
        });
        solids.each([&](FrameObject& g) {
            if (FrameObject::overlaps(&box, &g)) {
                any = true;
                solid_hit.push_back(&g);
            }
        });
        if (any) kept.push_back(&p);
    });
    if (kept.empty()) return;
    auto in = [](const std::vector<FrameObject*>& v, FrameObject& o) {
        return std::find(v.begin(), v.end(), &o) != v.end();
    };
    players.where([&](FrameObject& p) { return in(kept, p); });
    terrain.where([&](FrameObject& g) { return in(terrain_hit, g); });
    solids.where([&](FrameObject& g) { return in(solid_hit, g); });
    {
        Pick clear(f, type_QuimboPlayer);
        if (clear.where([&](FrameObject& p) {
                return !overlaps_picked(container_member(p, other_box), terrain);
            }) &&
            clear.where([&](FrameObject& p) {
                return !overlaps_picked(container_member(p, other_box), solids);
            })) {
            Pick drills(f, type_QuimboDrill);
            turn_drills(drills, turn);
            drills.each([](FrameObject& d) {
                if (BulletBehaviour* b = drill_bullet(d)) b->set_speed(50.0f);
            });
        }
    }
    grind_effects(f, grind_last);
}

}  // namespace

// ---- The drill loop -----------------------------------------------------------------------------

void Global_drill_sound_mix(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        Pick players(f, type_QuimboPlayer);
        Pick tiles(f, type_WaterTiles);
        bool dry = false;
        drills.each([&](FrameObject& d) { dry = dry || !overlaps_any(f, d, type_Water); });
        bool in_tiles = false;
        players.each([&](FrameObject& p) { in_tiles = in_tiles || overlaps_picked(p, tiles); });
        if (dry || in_tiles) g_media.set_volume(text_Drill, static_cast<float>(sfx_volume(f, -7)));
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick players(f, type_QuimboPlayer);
        Pick water(f, type_Water);
        if (pick_overlapping(drills, water) && pick_not_overlapping(f, players, type_WaterTiles)) {
            g_media.set_volume(text_Drill, static_cast<float>(sfx_volume(f, -12)));
        }
    }
    if (trigger_once(f, sound_dash_events->filter_once)) {
        g_media.add_filter_effect_c2(text_Drill, 0, 350.0f, 20.0f, 1.0f, 0.0f, 0.0f);
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick ground(f, family_DrillTilemaps);
        Pick breakables(f, family_Breakables);
        if (pick_overlapping_either(drills, ground, breakables) &&
            trigger_once(f, sound_dash_events->into_ground_once)) {
            filter_mix(0, 0);
            filter_mix(70, 1);
        }
    }
    Pick drills(f, type_QuimboDrill);
    if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
        pick_not_overlapping(f, drills, family_Breakables) &&
        trigger_once(f, sound_dash_events->out_of_ground_once)) {
        filter_mix(0, 0);
        filter_mix(60, 1);
    }
}

void Global_drill_loop_state2(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables)) {
            drills.each([](FrameObject& d) { sprite_of(d).set_animation(text_DrillSm, 1); });
            set_rate(text_Drill, 0.7f);
        }
    }
    if (!is_tag_playing(text_Drill) && game_running()) {
        g_media.play_by_name(text_drill1, false, true, sfx_volume(f, -8), text_Drill, 0.0f);
    }
}

// ---- Dash deflection (players in state 1 picked) --------------------------------------------

void Global_dash_in_ground(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    Pick breakables(f, family_Breakables);
    Pick ground(f, family_DrillTilemaps);
    if (pick_overlapping_either(drills, breakables, ground)) Global_dash_box_contacts(f);
}

void Global_dash_box_contacts(Frames& f) {
    Global_box_deflect(f);
    Global_box2_deflect(f);
    {
        Pick players(f, type_QuimboPlayer);
        Pick terrain(f, family_TerrainTilemaps);
        if (box_touches(players, type_QuimboBox, terrain) &&
            box_touches(players, type_QuimboBox2, terrain)) {
            players.each([](FrameObject& p) { value_of(p, player_value::Boost) = 0; });
            Global_terrain_bounce(f);
        }
    }
    Pick players(f, type_QuimboPlayer);
    Pick solids(f, family_SolidStructures);
    if (box_touches(players, type_QuimboBox, solids) &&
        box_touches(players, type_QuimboBox2, solids)) {
        players.each([](FrameObject& p) { value_of(p, player_value::Boost) = 0; });
        Global_solid_bounce(f);
    }
}

void Global_box_deflect(Frames& f) {
    box_deflect(f, type_QuimboBox, type_QuimboBox2, 20.0f, sound_dash_events->box_grind_last);
}

void Global_box2_deflect(Frames& f) {
    box_deflect(f, type_QuimboBox2, type_QuimboBox, -20.0f, sound_dash_events->box2_grind_last);
}

void Global_terrain_bounce(Frames& f) {
    Pick terrain(f, family_TerrainTilemaps);
    bounce(f, terrain, 15.0f, 0.25, 4, sound_dash_events->terrain_grind_last);
}

void Global_solid_bounce(Frames& f) {
    Pick solids(f, family_SolidStructures);
    bounce(f, solids, 30.0f, 1.0, 2, sound_dash_events->solid_grind_last);
}

void Global_grind_flash_after_wait(Frames& f) { grind_flash_after_wait(f); }
