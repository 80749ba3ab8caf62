// The on-foot group of the player controller: the drill held at the hand, the jump button, floor
// and air bookkeeping, land and water movement values, and the walk, jump, floor-pose, airborne,
// crusher and drill-aim groups it runs. The platform movement itself walks and jumps.
#include "outsrc/sheets/global/on_foot.h"

#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "runtime/kinds/particles/particles.h"

FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_Droplet_1(double x, double y);
FrameObject* create_MashPrompt_1(double x, double y);

namespace {

struct OnFootEvents {
    int32_t once_on_land = -2;          // event 11: leaving the water
    int32_t once_under_water = -2;      // event 12: entering the water
    int32_t once_late_jump_timer = -2;  // airborne event 3
    int32_t once_windup_wait = -2;      // crusher wind-up event 3
    int32_t once_launch = -2;           // airborne event 7
    double every_droplet = -9999999.0;  // swim effects, stick mode
    double every_puff = -9999999.0;
    double every_droplet_virtual = -9999999.0;  // swim effects, virtual-stick mode
    double every_puff_virtual = -9999999.0;
};
SheetState<OnFootEvents> foot_events(sheet_Global);

// random(n): one draw scaled to [0, n) in single precision.
float rnd(float n) { return random_unit() * n; }

bool on_floor(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr && pb->is_on_floor();
}
float vy_of(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr ? pb->get_vector_y() : 0.0f;
}

// The angle of the platform vector in degrees; 0 for an instance without one.
float moving_angle(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr ? pb->get_moving_angle() : 0.0f;
}
bool is_moving(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr && pb->is_moving();
}

double axis(int32_t index) { return Gamepad::get_axis(1, index); }
double deadzone(Frames& f) { return frame_state(f).P1Deadzone; }

// The stick angle of pad 1 in degrees, single precision.
float stick_angle() {
    return static_cast<float>(std::atan2(static_cast<double>(Gamepad::get_axis(1, 1)),
                                         static_cast<double>(Gamepad::get_axis(1, 0))) *
                              57.29577951308232);
}

// A dust puff at the first picked player: "Jump", 14 high, just in front of him.
void jump_puff(Frames& f, FrameObject& p) {
    Pick puffs(f, type_DustPuff);
    puffs.none();
    create_action(f, create_DustPuff_1, p.x, p.y + 9, layer_id_Stage, on_created_DustPuff);
    puffs.each([&](FrameObject& o) {
        SpriteObject& puff = as_sprite(o);
        puff.set_animation(text_Jump, 1);
        puff.set_height(14);
        puff.move_in_front_of(&p);
    });
}

// "Under water": overlapping Water, and neither a WaterTiles nor a ShipSink. Narrows the players.
bool pick_under_water(Frames& f, Pick& players) {
    Pick water(f, type_Water);
    return pick_overlapping(players, water) &&
           pick_not_overlapping(f, players, type_WaterTiles) &&
           pick_not_overlapping(f, players, type_ShipSink);
}
// The OR block of the three land conditions.
bool pick_on_land(Frames& f, Pick& players) {
    return players.where([&](FrameObject& p) {
        return !overlaps_any(f, p, type_Water) || overlaps_selected(p, type_WaterTiles) ||
               overlaps_selected(p, type_ShipSink);
    });
}

void set_movement(FrameObject& p, int32_t gravity, int32_t jump, int32_t fall, int32_t speed) {
    PlatformBehaviour* pb = platform_of(p);
    if (pb == nullptr) return;
    pb->set_gravity(gravity);
    pb->set_jump_strength(jump);
    pb->set_max_fall_speed(fall);
    pb->set_max_speed(speed);
}

bool playing(FrameObject& o, const RuntimeString& name) {
    return as_sprite(o).is_animation_playing(name);
}

}  // namespace

// ---- The group -------------------------------------------------------------------------------

void Global_on_foot(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::OnFoot; })) {
        return;
    }
    if (!pause_hidden(f)) return;
    {
        Pick drills(f, type_QuimboDrill);
        uint32_t k = 0;
        drills.each([&](FrameObject& d) {
            FrameObject& p = players.paired(k++);
            if (p.is_null()) return;
            double px, py;
            as_sprite(p).get_image_point_at(1, px, py);
            d.set_position(px, py);
        });
        drills.each([](FrameObject& d) { value(d, drill_value::LaunchBonus) = 0; });
        drills.each([](FrameObject& d) {
            if (BulletBehaviour* b = bullet_of(d)) b->set_enabled(false);
        });
    }
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* pb = platform_of(p)) pb->set_enabled(true);
    });
    const float k = static_cast<float>(30 * tick_dt());
    players.each([&](FrameObject& p) { p.set_angle(ease_angle(p.get_angle(), 0.0f, k)); });
    players.each([](FrameObject& p) { as_sprite(p).set_flipped(false); });
    {
        Pick emitters(f, type_DrillParticles);
        emitters.each([](FrameObject& e) { static_cast<Particles&>(e).set_spraying(false); });
    }
    {
        Pick drills(f, type_QuimboDrill);
        drills.each([](FrameObject& d) {
            if (BulletBehaviour* b = bullet_of(d)) b->set_speed(250);
        });
    }
    Global_on_foot_events(f);
}

void Global_on_foot_events(Frames& f) {
    OnFootEvents& ev = *foot_events;
    // 1. Walk input.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::LockedOn) == 0; })) {
            Global_walk_input(f);
        }
    }
    // 2. Jump pressed on the controller (the keyboard comes through the tick start).
    if (settings_button_pressed(f, text_GpJump, 1)) Global_jump_pressed(f);
    // 3. Jump released: the rise is cut in half.
    if (settings_button_released(f, text_GpJump, 1)) {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                PlatformBehaviour* pb = platform_of(p);
                return pb != nullptr && pb->is_jumping();
            })) {
            players.each([](FrameObject& p) {
                PlatformBehaviour* pb = platform_of(p);
                pb->set_vector_y(pb->get_vector_y() * 0.5f);
            });
        }
    }
    // 4. On the floor.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where(on_floor)) {
            const double rate = 6 * tick_dt();
            players.each([&](FrameObject& p) {
                value(p, player_value::LateJump) = 1;
                value(p, player_value::LockedOn) = 0;
                double& c = value(p, player_value::CameraLead);
                c = c + (0 - c) * rate;
            });
            Global_floor_animations(f);
        }
    }
    // 5. Stuck in the fall pose.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return playing(p, text_Fall); }) &&
            vy_of(players.first()) == 0.0f) {
            players.each([](FrameObject& p) { p.set_y(p.y - 2); });
        }
    }
    // 6. Off the floor.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !on_floor(p); })) Global_airborne(f);
    }
    // 7. Crusher dive ended.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::CrusherPhase) == 3; })) {
            players.each([](FrameObject& p) {
                value(p, player_value::CanAim) = 0;
                value(p, player_value::LateJump) = 0;
            });
            Global_crusher_landed(f);
        }
    }
    // 8 to 10. Drill aim.
    const GeneratedFrameState& s = frame_state(f);
    if (s.P1Lstick == 1) Global_drill_aim_stick(f);
    if (s.FakeLstick == 1) Global_drill_aim_virtual(f);
    if (s.P1Lstick == 0 && s.FakeLstick == 0) Global_drill_aim_buttons(f);
    // 11. Not under water.
    {
        Pick players(f, type_QuimboPlayer);
        if (pick_on_land(f, players)) {
            players.each([](FrameObject& p) { set_movement(p, 1000, 300, 1000, 150); });
            if (trigger_once(f, ev.once_on_land)) {
                stop_tag(text_Underwater);
                g_media.set_volume(text_Ambient1, static_cast<float>(sfx_volume(f, -8)));
            }
        }
    }
    // 12. Under water.
    {
        Pick players(f, type_QuimboPlayer);
        if (pick_under_water(f, players)) {
            players.each([](FrameObject& p) { set_movement(p, 500, 275, 100, 100); });
            if (trigger_once(f, ev.once_under_water)) {
                players.each([](FrameObject& p) { platform_of(p)->set_vector_y(0); });
            }
            if (!is_tag_playing(text_Underwater)) {
                g_media.play_by_name(text_underwater, false, true, sfx_volume(f, 0), text_Underwater,
                                     0);
                g_media.set_volume(text_Ambient1, static_cast<float>(sfx_volume(f, -16)));
            }
        }
    }    // 13, 14. Water-surface collisions.
    Global_water_surface_collisions(f);
}

// ---- Walk, jump, late jump ---------------------------------------------------------------------

void Global_walk_input(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    const double dz = deadzone(f);
    if (axis(0) < -dz || settings_button_down(f, text_GpLeft, 1) ||
        settings_key_down(f, text_KbLeft)) {
        players.each([](FrameObject& p) {
            if (PlatformBehaviour* pb = platform_of(p)) pb->simulate_control(PlatformBehaviour::control_left);
        });
    }
    if (axis(0) > dz || settings_button_down(f, text_GpRight, 1) ||
        settings_key_down(f, text_KbRight)) {
        players.each([](FrameObject& p) {
            if (PlatformBehaviour* pb = platform_of(p)) pb->simulate_control(PlatformBehaviour::control_right);
        });
    }
}

void Global_jump_pressed(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    // 1. Drop through.
    if (axis(1) > deadzone(f) || settings_button_down(f, text_GpDown, 1) ||
        settings_key_down(f, text_KbDown)) {
        Pick drops(f, family_DropThroughs);
        drops.each([](FrameObject& d) { value(d, 1) = 0; });
        players.each([](FrameObject& p) {
            if (PlatformBehaviour* pb = platform_of(p)) pb->fall_through();
        });
    }
    // 2. Jump puff.
    {
        Pick standing(f, type_QuimboPlayer);
        if (standing.where(on_floor)) jump_puff(f, standing.first());
    }
    // 3. Jump.
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* pb = platform_of(p)) pb->simulate_control(PlatformBehaviour::control_jump);
    });
    Global_late_jump(f);
}

void Global_late_jump(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            PlatformBehaviour* pb = platform_of(p);
            return pb != nullptr && pb->is_falling() && value(p, player_value::LateJump) == 1;
        })) {
        return;
    }
    players.each([](FrameObject& p) {
        PlatformBehaviour* pb = platform_of(p);
        pb->set_vector_y(-pb->jump_strength);
        value(p, player_value::LateJump) = 0;
        // The late jump answers the press: no second jump is owed on landing.
        value(p, player_value::JumpRequest) = 0;
    });
    jump_puff(f, players.first());
}

// ---- Floor poses -------------------------------------------------------------------------------

void Global_floor_animations(Frames& f) {
    // 1. Running.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return is_moving(p); }) &&
            players.where([&](FrameObject& p) { return !overlaps_any(f, p, family_DropThroughs, 0, 3); })) {
            players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Run, 1); });
        }
    }
    // 2. Standing.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !is_moving(p); }) &&
            players.where([&](FrameObject& p) { return !overlaps_any(f, p, type_Boss3TilesB, 0, 1); }) &&
            players.where([](FrameObject& p) { return !playing(p, text_Land); })) {
            Global_idle_pose(f);
        }
    }
    // 3. Standing on a Boss3TilesB.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !is_moving(p); }) &&
            players.where([](FrameObject& p) { return overlaps_selected(p, type_Boss3TilesB, 0, 1); })) {
            players.each([](FrameObject& p) {
                as_sprite(p).set_animation(text_Run, 0);
                as_sprite(p).set_mirrored(false);
            });
        }
    }
}

void Global_idle_pose(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    auto pose = [&](const RuntimeString& name) {
        players.each([&](FrameObject& p) { as_sprite(p).set_animation(name, 0); });
    };
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return angle_distance(d.get_angle(), 270) <= 60; })) {
            pose(text_IdleUp);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) {
                return angle_distance(d.get_angle(), 270) > 60 && angle_distance(d.get_angle(), 90) > 60;
            })) {
            pose(text_Idle);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return angle_distance(d.get_angle(), 90) <= 60; })) {
            pose(text_IdleDown);
        }
    }
}

// ---- Airborne and the crusher phases ---------------------------------------------------------

void Global_late_jump_expired_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) { value(p, player_value::LateJump) = 0; });
}

void Global_crusher_launch_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) { value(p, player_value::CrusherPhase) = 2; });
}

void Global_airborne(Frames& f) {
    OnFootEvents& ev = *foot_events;
    static const int32_t keep_players[] = {type_QuimboPlayer, -1};
    // 1. Jump pose.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return vy_of(p) < 0; }) &&
            players.where([](FrameObject& p) { return !playing(p, text_Float); })) {
            players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Jump, 1); });
        }
    }
    // 2. Fall pose.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return vy_of(p) > 0; })) {
            players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Fall, 0); });
        }
    }
    // 3. The late-jump window closes 0.2 s after leaving the floor.
    if (trigger_once(f, ev.once_late_jump_timer)) {
        Pick players(f, type_QuimboPlayer);
        wait_then(f, 0.2, Global_late_jump_expired_after_wait, keep_players);
    }
    // 4, 5. Crusher input, drill out of the water / in water.
    for (int32_t wet = 0; wet < 2; ++wet) {
        Pick players(f, type_QuimboPlayer);
        if (!players.where([](FrameObject& p) { return value(p, player_value::DrillAttached) != 1; }) ||
            !(frame_state(f).Health > 0)) {
            continue;
        }
        Pick drills(f, type_QuimboDrill);
        if (wet == 0) {
            if (pick_not_overlapping(f, drills, type_Water) &&
                pick_not_overlapping(f, drills, type_JumpThruPlatform)) {
                Global_crusher_down(f);
            }
        } else {
            Pick water(f, type_Water);
            if (pick_overlapping(drills, water) &&
                pick_not_overlapping(f, drills, type_JumpThruPlatform)) {
                Global_crusher_wet(f);
            }
        }
    }
    // 6. Wind-up.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::CrusherPhase) == 1; })) {
            players.each([](FrameObject& p) {
                platform_of(p)->set_vector_y(-120);
                platform_of(p)->set_vector_x(0);
                as_sprite(p).set_animation(text_Fall, 1);
            });
            Global_crusher_windup(f);
        }
    }
    // 7. Launch.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::CrusherPhase) == 2; }) &&
            trigger_once(f, ev.once_launch)) {
            players.each([](FrameObject& p) {
                value(p, player_value::State) = player_state::Drilling;
                value(p, player_value::LateJump) = 0;
                value(p, player_value::Boost) = 40;
            });
            {
                Pick drills(f, type_QuimboDrill);
                uint32_t k = 0;
                drills.each([&](FrameObject& d) {
                    FrameObject& p = players.paired(k++);
                    if (BulletBehaviour* b = bullet_of(d)) {
                        b->set_speed(static_cast<float>(value(p, player_value::Boost) + 250));
                    }
                });
            }
            RuntimeString grunt;
            concat_number(grunt, text_PlayerGrunt, random_choose(4) + 1);
            play_sound(f, grunt, -5, text_DrillCrusher);
            players.each([](FrameObject& p) { value(p, player_value::CrusherPhase) = 3; });
            Global_crusher_dive_pose(f);
        }
    }
}

void Global_crusher_windup(Frames& f) {
    OnFootEvents& ev = *foot_events;
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !as_sprite(p).is_mirrored(); })) {
            players.each([](FrameObject& p) { p.set_angle(60); });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return as_sprite(p).is_mirrored(); })) {
            players.each([](FrameObject& p) { p.set_angle(120); });
        }
    }
    if (trigger_once(f, ev.once_windup_wait)) {
        static const int32_t keep_players[] = {type_QuimboPlayer, -1};
        Pick players(f, type_QuimboPlayer);
        wait_then(f, 0.1, Global_crusher_launch_after_wait, keep_players);
    }
}

void Global_crusher_dive_pose(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !as_sprite(p).is_mirrored(); })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { d.set_angle(80); });
            players.each([](FrameObject& p) { p.set_angle(80); });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return as_sprite(p).is_mirrored(); })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { d.set_angle(100); });
            players.each([](FrameObject& p) {
                as_sprite(p).set_mirrored(false);
                as_sprite(p).set_flipped(true);
                p.set_angle(100);
            });
        }
    }
}

void Global_crusher_landed(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::OnFoot; }) &&
        players.where(on_floor)) {
        players.each([](FrameObject& p) { value(p, player_value::CrusherPhase) = 0; });
    }
}

// ---- Crusher start -----------------------------------------------------------------------------

namespace {

bool down_held(Frames& f) {
    return settings_button_down(f, text_GpDown, 1) || axis(1) > deadzone(f);
}

bool crusher_buttons(Frames& f, Pick& players) {
    return settings_button_pressed(f, text_GpJump, 1) && settings_button_down(f, text_GpDrill, 1) &&
           players.where([](FrameObject& p) { return value(p, player_value::CrusherPhase) == 0; });
}

void crusher_start(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (!pick_not_overlapping(f, drills, family_DrillTilemaps) ||
        !pick_not_overlapping(f, drills, family_Breakables)) {
        return;
    }
    players.each([](FrameObject& p) {
        value(p, player_value::CrusherPhase) = 1;
        value(p, player_value::LateJump) = 0;
    });
    play_sound(f, text_drillstart, 0, text_Crusher);
    set_rate(text_Crusher, 1.3f);
    Pick puffs(f, type_DustPuff);
    puffs.none();
    std::vector<FrameObject*> acting;
    players.each([&](FrameObject& p) { acting.push_back(&p); });
    for (FrameObject* p : acting) {
        create_action(f, create_DustPuff_1, p->x, p->y, layer_id_Stage, on_created_DustPuff,
                      with_angle_of(*p));
    }
    puffs.each([](FrameObject& o) { as_sprite(o).set_animation(text_Big, 1); });
    puffs.each([](FrameObject& o) { o.set_angle(270); });
    rumble(f, 0, 200, 0.4, 0.4);
    Global_crusher_dust_facing(f);
}

}  // namespace

void Global_crusher_down(Frames& f) {
    if (down_held(f)) Global_crusher_buttons(f);
}
void Global_crusher_down_wet(Frames& f) {
    if (down_held(f)) Global_crusher_buttons_wet(f);
}
void Global_crusher_buttons(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (crusher_buttons(f, players)) Global_crusher_start(f);
}
void Global_crusher_buttons_wet(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (crusher_buttons(f, players)) Global_crusher_start_wet(f);
}
void Global_crusher_wet(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    if (drills.where([](FrameObject& d) {
            return overlaps_selected(d, type_WaterTiles) || overlaps_selected(d, type_ShipSink);
        })) {
        Global_crusher_down_wet(f);
    }
}
void Global_crusher_start(Frames& f) { crusher_start(f); }
void Global_crusher_start_wet(Frames& f) { crusher_start(f); }

void Global_crusher_dust_facing(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !as_sprite(p).is_mirrored(); })) {
            Pick puffs(f, type_DustPuff);
            puffs.each([](FrameObject& o) { as_sprite(o).set_flipped(true); });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return as_sprite(p).is_mirrored(); })) {
            Pick puffs(f, type_DustPuff);
            puffs.each([](FrameObject& o) { as_sprite(o).set_flipped(false); });
        }
    }
}

// ---- Drill aim -----------------------------------------------------------------------------------

namespace {

// Mode-specific parts of the twin aim groups.
struct AimMode {
    bool virtual_stick;
};

float aim_target(Frames& f, const AimMode& m) {
    return m.virtual_stick ? static_cast<float>(frame_state(f).FakeAnalog) : stick_angle();
}

void aim_all_drills(Frames& f, float target, float rate, bool with_offset) {
    Pick drills(f, type_QuimboDrill);
    drills.each([&](FrameObject& d) { value(d, drill_value::TargetAngle) = target; });
    const float k = static_cast<float>(rate * tick_dt());
    drills.each([&](FrameObject& d) {
        float t = static_cast<float>(value(d, drill_value::TargetAngle));
        if (with_offset) t = static_cast<float>(value(d, drill_value::AimOffset) + t);
        d.set_angle(ease_angle(d.get_angle(), t, k));
    });
}

void swim_launch(Frames& f, const AimMode& m) {
    Pick players(f, type_QuimboPlayer);
    if (!pick_under_water(f, players)) return;
    Pick drills(f, type_QuimboDrill);
    if (!drills.where([](FrameObject& d) { return playing(d, text_DrillSwim); }) ||
        !drills.where([](FrameObject& d) { return angle_distance(d.get_angle(), 270) <= 90; })) {
        return;
    }
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        FrameObject& d = drills.paired(k++);
        const float vy = m.virtual_stick ? -100.0f : -angle_distance(d.get_angle(), 90);
        platform_of(p)->set_vector_y(vy);
    });
}

void drill_swim(Frames& f, const AimMode& m) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (!drills.where([](FrameObject& d) { return playing(d, text_DrillSwim); })) return;
    const double rate = 10 * tick_dt();
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        float s, c;
        sprite_angle_sin_cos(drills.paired(k++).get_angle(), s, c);
        PlatformBehaviour* pb = platform_of(p);
        double vx = pb->get_vector_x();
        pb->set_vector_x(static_cast<float>(vx + (200.0 * c - vx) * rate));
    });
    k = 0;
    players.each([&](FrameObject& p) {
        float s, c;
        sprite_angle_sin_cos(drills.paired(k++).get_angle(), s, c);
        PlatformBehaviour* pb = platform_of(p);
        double vy = pb->get_vector_y();
        pb->set_vector_y(static_cast<float>(vy + (200.0 * s - vy) * rate));
    });
    k = 0;
    drills.each([&](FrameObject& d) {
        value(d, drill_value::TargetAngle) =
            m.virtual_stick ? moving_angle(players.paired(k++)) : stick_angle();
    });
    const float ease = static_cast<float>(7 * tick_dt());
    drills.each([&](FrameObject& d) {
        d.set_angle(ease_angle(d.get_angle(), static_cast<float>(value(d, drill_value::TargetAngle)), ease));
    });
    if (m.virtual_stick) {
        Global_drill_swim_effects_virtual(f);
    } else {
        Global_drill_swim_effects(f);
    }
}

void aim_air(Frames& f, const AimMode& m) {
    {
        Pick players(f, type_QuimboPlayer);
        if (pick_on_land(f, players)) aim_all_drills(f, aim_target(f, m), 7, false);
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (pick_under_water(f, players)) {
            aim_all_drills(f, aim_target(f, m), 7, false);
            drill_swim(f, m);
        }
    }
}

void aim_entry(Frames& f, const AimMode& m) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where(on_floor)) {
            aim_all_drills(f, aim_target(f, m), 14, !m.virtual_stick);
            swim_launch(f, m);
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !on_floor(p); })) {
            if (m.virtual_stick) {
                Global_drill_aim_virtual_air(f);
            } else {
                Global_drill_aim_stick_air(f);
            }
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (pick_under_water(f, players)) {
            Pick drills(f, type_QuimboDrill);
            if (drills.where([](FrameObject& d) { return playing(d, text_DrillSwim); })) {
                players.each([](FrameObject& p) { platform_of(p)->fall_through(); });
            }
        }
    }
}

void swim_effects(Frames& f, double& every_droplet, double& every_puff, bool puffs_in_front) {
    Pick drills(f, type_QuimboDrill);
    {
        Pick up(f, type_QuimboDrill);
        if (up.where([](FrameObject& d) { return angle_distance(d.get_angle(), 270) <= 90; })) {
            Pick players(f, type_QuimboPlayer);
            players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Float, 1); });
        }
    }
    std::vector<FrameObject*> acting;
    drills.each([&](FrameObject& d) { acting.push_back(&d); });
    if (every_seconds(f, every_droplet, 0.04) && static_cast<int32_t>(rnd(2)) == 0) {
        Pick droplets(f, type_Droplet);
        droplets.none();
        for (FrameObject* d : acting) {
            create_action(f, create_Droplet_1, d->x, d->y, layer_id_Stage, on_created_Droplet,
                          with_angle_of(*d));
        }
        uint32_t k = 0;
        droplets.each([&](FrameObject& o) { o.move_in_front_of(&drills.paired(k++)); });
        droplets.each([&](FrameObject& o) {
            const float distance = rnd(10);
            const float angle = rnd(360);
            o.move_at_angle(angle, distance);
        });
    }
    if (every_seconds(f, every_puff, 0.3)) {
        Pick puffs(f, type_MashPrompt);
        puffs.none();
        for (FrameObject* d : acting) {
            create_action(f, create_MashPrompt_1, d->x, d->y, layer_id_Stage, nullptr,
                          with_angle_of(*d));
        }
        if (puffs_in_front) {
            uint32_t k = 0;
            puffs.each([&](FrameObject& o) { o.move_in_front_of(&drills.paired(k++)); });
        }
    }
}

}  // namespace

void Global_drill_aim_stick(Frames& f) { aim_entry(f, AimMode{false}); }
void Global_drill_aim_virtual(Frames& f) { aim_entry(f, AimMode{true}); }
void Global_swim_launch_stick(Frames& f) { swim_launch(f, AimMode{false}); }
void Global_swim_launch_virtual(Frames& f) { swim_launch(f, AimMode{true}); }
void Global_drill_aim_stick_air(Frames& f) { aim_air(f, AimMode{false}); }
void Global_drill_aim_virtual_air(Frames& f) { aim_air(f, AimMode{true}); }
void Global_drill_swim_stick(Frames& f) { drill_swim(f, AimMode{false}); }
void Global_drill_swim_virtual(Frames& f) { drill_swim(f, AimMode{true}); }
void Global_drill_swim_effects(Frames& f) {
    swim_effects(f, foot_events->every_droplet, foot_events->every_puff, false);
}
void Global_drill_swim_effects_virtual(Frames& f) {
    swim_effects(f, foot_events->every_droplet_virtual, foot_events->every_puff_virtual, true);
}

void Global_drill_aim_buttons(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where(on_floor)) Global_drill_rest_facing(f);
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !on_floor(p); })) Global_drill_aim_buttons_air(f);
    }
}

void Global_drill_rest_facing(Frames& f) {
    const float k = static_cast<float>(14 * tick_dt());
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return as_sprite(p).is_mirrored(); })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([&](FrameObject& d) { d.set_angle(ease_angle(d.get_angle(), 181, k)); });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !as_sprite(p).is_mirrored(); })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([&](FrameObject& d) { d.set_angle(ease_angle(d.get_angle(), -1, k)); });
        }
    }
}

void Global_drill_rest_facing_lockon(Frames& f) { Global_drill_rest_facing(f); }

void Global_drill_aim_buttons_air(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, type_LockonDrill)) {
            uint32_t k = 0;
            drills.each([&](FrameObject& d) {
                value(d, drill_value::TargetAngle) = moving_angle(players.paired(k++));
            });
            const float ease = static_cast<float>(2 * tick_dt());
            drills.each([&](FrameObject& d) {
                d.set_angle(ease_angle(d.get_angle(), static_cast<float>(value(d, drill_value::TargetAngle)), ease));
            });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick lockons(f, type_LockonDrill);
        if (pick_overlapping(drills, lockons)) Global_drill_rest_facing_lockon(f);
    }
}
