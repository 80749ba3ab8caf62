// What happens where the drill meets the world: the breakout from diggable ground with its
// launch speed and steering window, the cancels on touching earth, stone and platforms, and the
// pull-back of a drill stuck in the ground to the last point it was free.
#include <cmath>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

// The remembered contacts of one On-collision event: the tick it last ran and the instances
// whose flag is set, on the drill's side and on the other side.
struct CollisionMemory {
    struct Flag {
        FrameObject* instance;
        uint32_t serial;
    };
    int32_t tick = -1;
    std::vector<Flag> drills;
    std::vector<Flag> others;
};

struct DrillContactEvents {
    int32_t breakout_once = -2;
    CollisionMemory earth, breakable, solid, terrain, raft, ledge;
};
SheetState<DrillContactEvents> contact_events(sheet_Global);

const int32_t keep_player_drill[] = {type_QuimboPlayer, type_QuimboDrill, -1};

double vibe(Frames& f) { return settings_number(f, text_OptVibe); }

void shake_cameras(Frames& f, double magnitude, float seconds) {
    float m = static_cast<float>(magnitude * frame_state(f).Screenshake);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, seconds); });
}

bool flagged(const std::vector<CollisionMemory::Flag>& flags, FrameObject& o) {
    for (const CollisionMemory::Flag& k : flags) {
        if (k.instance == &o && k.serial == o.get_serial()) return true;
    }
    return false;
}
void set_flag(std::vector<CollisionMemory::Flag>& flags, FrameObject& o) {
    if (!flagged(flags, o)) flags.push_back({&o, o.get_serial()});
}
void clear_flag(std::vector<CollisionMemory::Flag>& flags, FrameObject& o) {
    std::erase_if(flags, [&](const CollisionMemory::Flag& k) { return k.instance == &o; });
}

bool touching(FrameObject& a, FrameObject& b) {
    return &a != &b && (FrameObject::overlaps(&a, &b) || a.last_solid_contact == &b ||
                        b.last_solid_contact == &a);
}

// On collision of the picked drills with the picked instances of `other_list`: `body` runs with
// the drill and the other alone picked, once when a pair starts touching and again after the
// pair was apart or the event did not run for a tick.
template <typename Body>
void on_collision(Frames& f, CollisionMemory& memory, int32_t other_list, Body body) {
    int32_t tick = static_cast<int32_t>(f.ticks_in_frame);
    bool fresh_run = memory.tick != tick - 1;
    memory.tick = tick;
    Pick drills(f, type_QuimboDrill);
    Pick others(f, other_list);
    std::vector<FrameObject*> drill_list, other_list_now, touched_others;
    drills.each([&](FrameObject& d) { drill_list.push_back(&d); });
    others.each([&](FrameObject& o) { other_list_now.push_back(&o); });
    for (FrameObject* d : drill_list) {
        bool any = false;
        for (FrameObject* o : other_list_now) {
            if (!touching(*d, *o)) continue;
            any = true;
            touched_others.push_back(o);
            if (fresh_run || !flagged(memory.drills, *d) || !flagged(memory.others, *o)) {
                set_flag(memory.drills, *d);
                set_flag(memory.others, *o);
                Pick one_drill(f, type_QuimboDrill);
                one_drill.only(*d);
                Pick one_other(f, other_list);
                one_other.only(*o);
                body(*d, *o);
            }
        }
        if (!any) clear_flag(memory.drills, *d);
    }
    for (FrameObject* o : other_list_now) {
        bool hit = false;
        for (FrameObject* t : touched_others) hit = hit || t == o;
        if (!hit) clear_flag(memory.others, *o);
    }
}

// L(base): the picked drills fly at LaunchBonus + base + 3 x Boost of the paired player; then
// every picked drill's bonus is spent.
void launch(Frames& f, double base) {
    Pick drills(f, type_QuimboDrill);
    Pick players(f, type_QuimboPlayer);
    uint32_t k = 0;
    drills.each([&](FrameObject& d) {
        FrameObject& p = players.paired(k++);
        double speed =
            value_of(d, drill_value::LaunchBonus) + base + 3 * value_of(p, player_value::Boost);
        if (BulletBehaviour* b = drill_bullet(d)) b->set_speed(static_cast<float>(speed));
    });
    drills.each([](FrameObject& d) { value_of(d, drill_value::LaunchBonus) = 0; });
}

void steer_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) { value_of(d, drill_value::SteerWindow) = 0; });
}

void cancel_player_action(Frames& f) { call_cancel_player_action(f); }

void cancel_sound(Frames& f, double volume, const RuntimeString& tag, float rate_low,
                  float rate_high) {
    play_sound(f, text_drillchink, volume, tag);
    set_rate(tag, random_range(rate_low, rate_high));
}

}  // namespace

// A drill under a boosted fall pointing down throws a "DrillCrusher" dust burst.
void Global_crusher_dust(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (!players.where([](FrameObject& p) { return value_of(p, player_value::Boost) > 5; }) ||
        !drills.where([](FrameObject& d) { return within_degrees(d.get_angle(), 90.0f, 30.0f); })) {
        return;
    }
    Pick puffs(f, type_DustPuff);
    puffs.none();
    drills.each([&](FrameObject& d) {
        double px, py;
        sprite_of(d).get_image_point_at(1, px, py);
        create_action(f, create_DustPuff_1, px, py, drill_layer::Stage, on_created_DustPuff,
                      with_angle_of(d));
    });
    puffs.each([](FrameObject& o) {
        sprite_of(o).set_animation(text_DrillCrusher, 1);
        o.set_angle(90.0f);
    });
}

void Global_stone_crusher_dust(Frames& f) { Global_crusher_dust(f); }

void Global_earth_cancel(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where(
            [](FrameObject& p) { return player_state_of(p) != player_state::DrivingMachine; })) {
        return;
    }
    cancel_sound(f, -10, text_EarthCancel, 0.6f, 0.8f);
    call_vibrate_Quimbo(f, 0, 300, 0.4 * vibe(f), 0.4 * vibe(f));
    Global_crusher_dust(f);
}

void Global_stone_cancel_effects(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where(
            [](FrameObject& p) { return player_state_of(p) != player_state::DrivingMachine; })) {
        return;
    }
    cancel_sound(f, -5, text_StoneCancel, 1.0f, 1.3f);
    call_vibrate_Quimbo(f, 0, 300, 0.6 * vibe(f), 0.6 * vibe(f));
    Global_stone_crusher_dust(f);
}

void Global_stone_cancel(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        Pick players(f, type_QuimboPlayer);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables) &&
            pick_not_overlapping(f, players, family_DrillTilemaps) &&
            pick_not_overlapping(f, players, family_Breakables)) {
            cancel_player_action(f);
            Global_stone_cancel_effects(f);
        }
    }
    Pick players(f, type_QuimboPlayer);
    Pick platforms(f, family_Platforms);
    if (pick_overlapping(players, platforms)) {
        players.each([](FrameObject& p) {
            if (PlatformBehaviour* pb = player_platform(p)) pb->fall_through();
        });
    }
}

void Global_platform_cancel(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    if (!pick_not_overlapping(f, drills, family_DrillTilemaps) ||
        !pick_not_overlapping(f, drills, family_Breakables)) {
        return;
    }
    cancel_player_action(f);
    Pick players(f, type_QuimboPlayer);
    if (players.where(
            [](FrameObject& p) { return player_state_of(p) != player_state::DrivingMachine; })) {
        cancel_sound(f, -5, text_StoneCancel, 1.0f, 1.3f);
    }
}

namespace {

void earth_touch(Frames& f) {
    if (settings_button_down(f, text_GpDrill, 1) || settings_key_down(f, text_KbDrill)) return;
    cancel_player_action(f);
    Global_earth_cancel(f);
}

// Moves the instance towards (x, y) by 800 px/s, without shortening the step near the point.
void pull_towards(FrameObject& o, double x, double y) {
    double degrees = std::atan2(y - o.y, x - o.x) * 57.29577951308232;
    o.move_at_angle(degrees, 800 * tick_seconds());
}

void pull_drills_and_players(Pick& drills, Pick& players) {
    drills.each([](FrameObject& d) {
        pull_towards(d, value_of(d, drill_value::FreeX), value_of(d, drill_value::FreeY));
    });
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        FrameObject& d = drills.paired(k++);
        pull_towards(p, value_of(d, drill_value::FreeX), value_of(d, drill_value::FreeY));
    });
}

// Pulls the players that pass `state_test` and their drills back to the free point; once the
// first player is within 5 pixels of it the drills are pushed out of solids.
template <typename StateTest>
void stuck_pull_back(Frames& f, StateTest state_test) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where(state_test)) return;
    Pick drills(f, type_QuimboDrill);
    pull_drills_and_players(drills, players);
    FrameObject& p = players.first();
    FrameObject& d = drills.first();
    double fx = value_of(d, drill_value::FreeX), fy = value_of(d, drill_value::FreeY);
    if (p.x >= fx - 5 && p.x <= fx + 5 && p.y >= fy - 5 && p.y <= fy + 5) {
        drills.each([](FrameObject& o) {
            if (StepMovementBehaviour* step = drill_step(o)) step->push_out_solid(&o, 0);
        });
    }
}

}  // namespace

// ---- Breakout and steering window ------------------------------------------------------------

void Global_drill_breakout(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where(
            [](FrameObject& p) { return player_state_of(p) == player_state::Drilling; })) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) {
        if (BulletBehaviour* b = drill_bullet(d)) b->gravity = 750.0f;
    });
    if (!trigger_once(f, contact_events->breakout_once)) return;
    call_screenshake_QuimboDrill(f, 0.002);
    shake_cameras(f, 2, 0.4f);
    call_vibrate_QuimboDrill(f, 0, 200, 0.5 * vibe(f), 0.5 * vibe(f));
    Global_drill_breakout_once(f);
}

void Global_drill_breakout_once(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        Pick water(f, type_Water);
        if (pick_overlapping(drills, water) && pick_not_overlapping(f, drills, type_WaterTiles)) {
            launch(f, 330);
            Global_breakout_launch_water(f);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick water(f, type_Water);
        Pick tiles(f, type_WaterTiles);
        if (pick_overlapping(drills, water) && pick_overlapping(drills, tiles)) {
            launch(f, 330);
            Global_breakout_launch_water_tiles(f);
        }
    }
    {
        // OR: drills out of every water body, or drills in a water tile map.
        Pick drills(f, type_QuimboDrill);
        Pick tiles(f, type_WaterTiles);
        std::vector<FrameObject*> keep_drills, keep_tiles;
        drills.each([&](FrameObject& d) {
            bool pass = !overlaps_any(f, d, type_Water);
            tiles.each([&](FrameObject& t) {
                if (FrameObject::overlaps(&d, &t)) {
                    pass = true;
                    keep_tiles.push_back(&t);
                }
            });
            if (pass) keep_drills.push_back(&d);
        });
        auto in = [](const std::vector<FrameObject*>& v, FrameObject& o) {
            for (FrameObject* k : v) {
                if (k == &o) return true;
            }
            return false;
        };
        if (drills.where([&](FrameObject& d) { return in(keep_drills, d); })) {
            tiles.where([&](FrameObject& t) { return in(keep_tiles, t); });
            Global_breakout_launch_air(f);
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        Pick ground(f, family_DrillTilemaps);
        Pick breakables(f, family_Breakables);
        if (pick_overlapping_either(players, ground, breakables)) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { value_of(d, drill_value::SteerWindow) = 1; });
            Global_breakout_burst(f);
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        Pick ground(f, family_DrillTilemaps);
        if (pick_overlapping(players, ground) && !is_tag_playing(text_Crumble)) {
            play_sound(f, text_earthcrumble, -15, text_Crumble);
            set_rate(text_Crumble, random_range(1.2f, 1.4f));
        }
    }
}

void Global_breakout_launch_water(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick breakables(f, family_Breakables);
    Pick ground(f, family_DrillTilemaps);
    if (pick_overlapping_either(players, breakables, ground)) launch(f, 330);
}

void Global_breakout_launch_water_tiles(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick breakables(f, family_Breakables);
    Pick ground(f, family_DrillTilemaps);
    if (pick_overlapping_either(players, breakables, ground)) launch(f, 400);
}

void Global_breakout_launch_air(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        Pick breakables(f, family_Breakables);
        Pick ground(f, family_DrillTilemaps);
        if (pick_overlapping_either(players, breakables, ground)) launch(f, 400);
    }
    Pick players(f, type_QuimboPlayer);
    Pick water(f, type_Water);
    Pick tiles(f, type_WaterTiles);  // the caller's pick: only those are looked at
    if (pick_overlapping(players, water) &&
        players.where([&](FrameObject& p) { return !overlaps_picked(p, tiles); })) {
        launch(f, 330);
    }
}

void Global_drill_steer(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    double k = 4 * tick_seconds();
    Pick drills(f, type_QuimboDrill);
    if (s.P1Lstick == 1) {
        drills.each(
            [&](FrameObject& d) { d.set_angle(turn_towards(d.get_angle(), stick_angle(), k)); });
    }
    if (s.FakeLstick == 1) {
        float t = static_cast<float>(s.FakeAnalog);
        drills.each([&](FrameObject& d) { d.set_angle(turn_towards(d.get_angle(), t, k)); });
    }
    wait_then(f, 0.1, steer_after_wait, keep_player_drill);
}

void Global_drill_steer_after_wait(Frames& f) { steer_after_wait(f); }

// ---- Drill contact and cancels ------------------------------------------------------------------

void Global_drill_contact_after_wait(Frames& f) {
    each_instance_of(type_QuimboPlayer,
                     [](FrameObject& p) { value_of(p, player_value::DrillContact) = 1; });
}

void Global_drill_cancels(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    on_collision(f, contact_events->earth, family_DrillTilemaps,
                 [&](FrameObject&, FrameObject&) { earth_touch(f); });
    on_collision(f, contact_events->breakable, family_Breakables,
                 [&](FrameObject&, FrameObject&) { earth_touch(f); });
    on_collision(f, contact_events->solid, family_SolidStructures,
                 [&](FrameObject&, FrameObject&) { Global_stone_cancel(f); });
    on_collision(f, contact_events->terrain, family_TerrainTilemaps,
                 [&](FrameObject&, FrameObject&) { Global_stone_cancel(f); });
    on_collision(f, contact_events->raft, family_Platforms, [&](FrameObject& d, FrameObject& p) {
        float a = d.get_angle();
        if (p.y - 8 > d.y && value_of(p, 0) == 2 && !within_degrees(a, 0.0f, 20.0f) &&
            !within_degrees(a, 180.0f, 20.0f)) {
            Global_platform_cancel(f);
        }
    });
    on_collision(f, contact_events->ledge, family_Platforms, [&](FrameObject& d, FrameObject& p) {
        if (p.y - 8 > d.y && value_of(p, 0) == 0) Global_platform_cancel(f);
    });
    Pick fallen(f, type_QuimboPlayer);
    if (fallen.where([](FrameObject& p) {
            return player_state_of(p) == player_state::OnFoot &&
                   sprite_of(p).is_animation_playing(text_Drill);
        })) {
        fallen.each([](FrameObject& p) { sprite_of(p).set_animation(text_Fall, 1); });
    }
}

// ---- Pull-back to the free point
// -----------------------------------------------------------------

void Global_fall_pull_back(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where(
            [](FrameObject& p) { return sprite_of(p).is_animation_playing(text_Fall); })) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    pull_drills_and_players(drills, players);
}

void Global_ground_stuck(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick ground(f, family_DrillTilemaps);
    Pick terrain(f, family_TerrainTilemaps);
    if (pick_overlapping_either(players, ground, terrain)) Global_ground_stuck_pull_back(f);
}

void Global_ground_stuck_pull_back(Frames& f) {
    stuck_pull_back(f, [](FrameObject& p) { return player_state_of(p) != player_state::Drilling; });
}

void Global_solid_stuck(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick solids(f, family_SolidStructures);
    Pick terrain(f, family_TerrainTilemaps);
    if (pick_overlapping_either(players, solids, terrain)) Global_solid_stuck_pull_back(f);
}

void Global_solid_stuck_pull_back(Frames& f) {
    stuck_pull_back(f, [](FrameObject& p) { return player_state_of(p) == player_state::Drilling; });
}
