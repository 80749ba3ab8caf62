// The hits, death and results group of the "Global" sheet: the level-end outro, the gates of the
// results screen and the tally panels, the death sequence with its restart, the hurt blink with
// the health-meter shake, and the drill afterimages.
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/objects/instance_list.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

FrameObject* create_Gib_1(double x, double y);
FrameObject* create_DrillGhost_1(double x, double y);

namespace {

struct HitsEvents {
    int32_t once_ghost_burst = -2;     // event 11
    int32_t once_ghost_follow = -2;    // event 3 of the afterimage sub-group
    double ghost_last = -9999999.0;    // every 0.1 s of the afterimage countdown
    double ghost_interval = 0.1;
    int32_t once_death = -2;           // event 5
    int32_t once_hurt_sounds = -2;     // the hit sounds of the hurt blink
    double hurt_last = -9999999.0;     // every 0.2 s of the hurt blink
    double hurt_interval = 0.2;
};
SheetState<HitsEvents> hits_events(sheet_Global);

// Value slots.
constexpr int32_t menu_window_pause_lock = 3;
constexpr int32_t health_meter_scale = 0;
constexpr int32_t health_meter_death_cancelled = 1;
constexpr int32_t curtain_phase = 0;
constexpr int32_t checkpoint_reached = 0;

// Local storage slots written at death.
constexpr uint32_t slot_timer = 0;
constexpr uint32_t slot_game_time = 8;
constexpr uint32_t slot_settings = 9;

double dt() { return the_manager.dt; }
double& num(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
double state_of(FrameObject& p) { return p.values->numbers[player_value::State]; }

void set_visible(FrameObject& o, bool visible) {
    if (visible) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~static_cast<uint32_t>(flag_visible);
    }
}
void hide_all(Frames& f, int32_t type) {
    Pick all(f, type);
    all.each([](FrameObject& o) { set_visible(o, false); });
}

PlatformBehaviour* platform_of(FrameObject& o) {
    return dynamic_cast<PlatformBehaviour*>(o.behaviours[0]);
}
BulletBehaviour* bullet_of(FrameObject& o) { return dynamic_cast<BulletBehaviour*>(o.behaviours[0]); }

// The colour effect of the player's chain ("red", "green", "blue"), or -1 without one.
int32_t colour_effect(FrameObject& o) {
    return o.effect_params != nullptr ? effect_position_a(o.effect_params->chain_id) : -1;
}
void set_colour(FrameObject& o, double r, double g, double b) {
    int32_t p = colour_effect(o);
    if (p < 0) return;
    set_effect_param(o.effect_params, 0 * 65536 + p, r);
    set_effect_param(o.effect_params, 1 * 65536 + p, g);
    set_effect_param(o.effect_params, 2 * 65536 + p, b);
}
void set_colour_on(FrameObject& o, bool on) {
    int32_t p = colour_effect(o);
    if (p < 0) return;
    uint64_t bit = uint64_t{1} << (9 + p);
    o.effect_bits = on ? (o.effect_bits | bit) : (o.effect_bits & ~bit);
}

// "PlayerHit1" or "PlayerHit2" from one draw.
void player_hit_sound(RuntimeString& out) { concat_number(out, text_PlayerHit, random_bit() ? 2 : 1); }

// One afterimage per drill, at the drill's origin with its angle.
void afterimage_burst(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    drills.each([&](FrameObject& d) {
        create_action(f, create_DrillGhost_1, d.x, d.y, core_layer::Stage, nullptr,
                      with_angle_of(d));
    });
}

// ---- Outro -------------------------------------------------------------------------------------

void outro_start(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return state_of(p) == player_state::LevelOver; })) return;
    if (!players.where([](FrameObject& p) {
            PlatformBehaviour* b = platform_of(p);
            return b != nullptr && b->is_on_floor();
        })) {
        return;
    }
    if (!players.where([](FrameObject& p) { return !as_sprite(p).is_animation_playing(text_Outro0); })) {
        return;
    }
    if (!players.where([](FrameObject& p) { return !as_sprite(p).is_animation_playing(text_Outro1); })) {
        return;
    }
    if (string_equals(f.current_frame->name, text_4_Boss)) return;
    players.each([](FrameObject& p) { as_sprite(p).set_flipped(false); });
    players.each([](FrameObject& p) { p.set_angle(0); });
    players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Outro0, 1); });
    hide_all(f, type_QuimboDrill);
    hide_all(f, type_GrappleChain);
}

void level_end_hold(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return state_of(p) == player_state::LevelOver; })) return;
    Pick drills(f, type_QuimboDrill);
    uint32_t k = 0;
    drills.each([&](FrameObject& d) {
        FrameObject& p = players.paired(k++);
        if (p.is_null()) return;
        double hx, hy;
        as_sprite(p).get_image_point_at(1, hx, hy);
        d.set_position(hx, hy);
    });
    drills.each([](FrameObject& d) {
        if (BulletBehaviour* b = bullet_of(d)) b->set_enabled(false);
    });
    drills.each([](FrameObject& d) { d.set_collisions_enabled(false); });
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* b = platform_of(p)) b->set_enabled(true);
    });
    float factor = static_cast<float>(30 * dt());
    players.each([&](FrameObject& p) {
        float a = p.get_angle();
        float w = (0 - a) - 360 * std::floor((0 - a) / 360);
        float d = w > 180 ? w - 360 : w;
        p.set_angle(d * factor + a);
    });
    hide_all(f, type_GrappleChain);
    Global_outro_idle(f);
}

// ---- Death -------------------------------------------------------------------------------------

void death_start(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (!(s.Health <= 0)) return;
    if (!trigger_once(f, hits_events->once_death)) return;
    local_storage().set_item_number(slot_timer, s.Timer);
    local_storage().set_item_number(slot_game_time, s.GameTime);
    if (DictionaryObject* settings = settings_dictionary()) {
        if (const RuntimeString* json = settings->to_json()) local_storage().set_item(slot_settings, *json);
    }
    the_manager.set_time_scale(1.0f);
    {
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { num(w, menu_window_pause_lock) = 1; });
    }
    {
        Pick meters(f, type_HealthMeter);
        meters.each([](FrameObject& m) { num(m, health_meter_death_cancelled) = 0; });
    }
    {
        Pick particles(f, type_DrillParticles);
        particles.each([](FrameObject& o) { static_cast<Particles&>(o).set_spraying(false); });
    }
    hide_all(f, type_GrappleChain);
    play_sound(f, text_drillatk1, 0, text_Die1);
    play_sound(f, text_drillchink, 0, text_Die2);
    RuntimeString grunt;
    player_hit_sound(grunt);
    play_sound(f, grunt, -4, text_DieGrunt);
    stop_tag(text_Drill);
    {
        Pick cameras(f, type_Camera);
        cameras.each([&](FrameObject& c) { shake(c, static_cast<float>(s.Screenshake * 20), 0.4f); });
    }
    double vibe = settings_number(f, text_OptVibe);
    call_vibrate(f, 0, 300, vibe, vibe);
    Global_player_death(f);
}

void music_after_death(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (!(s.Health <= 0)) return;
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) {
        double& rate = num(p, player_value::MusicRate);
        rate = rate + 0.7 * dt() * (0.1 - rate);
    });
    FrameObject& first = players.first();
    double rate = first.values != nullptr ? num(first, player_value::MusicRate) : 0.0;
    set_rate(text_BGM, static_cast<float>(rate));
    double target = music_volume(f, -60);
    double now = g_media.get_volume(text_BGM);
    g_media.set_volume(text_BGM, static_cast<float>(now + (target - now) * 0.2 * dt()));
}

// Two gibs per player: the body, then the drill piece; `aim` gives each gib's angle of motion
// from its paired source and one spread draw.
template <typename Aim>
void make_gib(Frames& f, Pick& players, Pick& gibs, const RuntimeString& animation, Aim aim) {
    gibs.none();
    players.each([&](FrameObject& p) {
        create_action(f, create_Gib_1, p.x, p.y, core_layer::Stage, nullptr, with_angle_of(p));
    });
    gibs.each([&](FrameObject& g) { as_sprite(g).set_animation(animation, 1); });
    uint32_t k = 0;
    gibs.each([&](FrameObject& g) {
        if (BulletBehaviour* b = bullet_of(g)) b->set_angle_of_motion(aim(k));
        ++k;
    });
}

void death_closing(Frames& f, Pick& players, Pick& gibs) {
    gibs.each([](FrameObject& g) {
        if (BulletBehaviour* b = bullet_of(g)) b->gravity = 800;
    });
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* b = platform_of(p)) b->set_enabled(false);
    });
    players.each([](FrameObject& p) { p.set_collisions_enabled(false); });
    players.each([](FrameObject& p) { set_visible(p, false); });
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) {
        if (BulletBehaviour* b = bullet_of(d)) b->set_enabled(false);
    });
    drills.each([](FrameObject& d) { d.set_collisions_enabled(false); });
    drills.each([](FrameObject& d) { set_visible(d, false); });
}

float moving_angle(FrameObject& p) {
    PlatformBehaviour* b = platform_of(p);
    return b != nullptr ? b->get_moving_angle() : 0.0f;
}
float motion_angle(FrameObject& o) {
    BulletBehaviour* b = bullet_of(o);
    return b != nullptr ? b->get_angle_of_motion() : 0.0f;
}

void death_on_foot(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            double st = state_of(p);
            return st == player_state::OnFoot || st == player_state::DrivingMachine ||
                   st == player_state::Grappling || st == player_state::GrappleHang;
        })) {
        return;
    }
    Pick gibs(f, type_Gib);
    make_gib(f, players, gibs, text_Player,
             [&](uint32_t k) { return moving_angle(players.paired(k)) + 30.0f * random_unit() - 15; });
    gibs.each([](FrameObject& g) {
        if (BulletBehaviour* b = bullet_of(g)) b->set_speed(100 + 100.0f * random_unit());
    });
    make_gib(f, players, gibs, text_Drill,
             [&](uint32_t k) { return moving_angle(players.paired(k)) + 40.0f * random_unit() - 20; });
    gibs.each([](FrameObject& g) {
        if (BulletBehaviour* b = bullet_of(g)) b->set_speed(500 - 400.0f * random_unit());
    });
    death_closing(f, players, gibs);
}

void death_drilling(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return state_of(p) == player_state::Drilling; })) return;
    Pick drills(f, type_QuimboDrill);
    Pick gibs(f, type_Gib);
    make_gib(f, players, gibs, text_Player,
             [&](uint32_t k) { return motion_angle(drills.paired(k)) + 30.0f * random_unit() - 15; });
    make_gib(f, players, gibs, text_Drill,
             [&](uint32_t k) { return motion_angle(drills.paired(k)) + 40.0f * random_unit() - 20; });
    death_closing(f, players, gibs);
    if (is_tag_playing(text_Drill)) {
        play_sound(f, text_drill2, -10, text_Drill2);
        set_rate(text_Drill2, 0.85f);
        stop_tag(text_Drill);
    }
}

const int32_t keep_health_meters[] = {type_HealthMeter, -1};
const int32_t keep_players[] = {type_QuimboPlayer, -1};

// ---- Hurt blink ----------------------------------------------------------------------------------

void hurt_meter_shake(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return num(p, player_value::Hurt) > 0.5; })) {
            Pick meters(f, type_HealthMeter);
            meters.each([](FrameObject& m) {
                float dy = random_unit();
                float dx = random_unit();
                m.set_position(24 + dx, 22 + dy);
            });
            meters.each([](FrameObject& m) { num(m, health_meter_scale) = random_range(1.0f, 1.1f); });
        }
    }
    f.commit_instances();
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return num(p, player_value::Hurt) <= 0.5; })) {
            Pick meters(f, type_HealthMeter);
            meters.each([](FrameObject& m) { m.set_position(24, 22); });
        }
    }
    f.commit_instances();
    Pick players(f, type_QuimboPlayer);
    if (players.where([](FrameObject& p) { return num(p, player_value::Hurt) == 0; })) {
        players.each([](FrameObject& p) { set_colour_on(p, true); });
    }
}

}  // namespace

// ---- The group -----------------------------------------------------------------------------------

void Global_hits_death_and_results(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    outro_start(f);
    f.commit_instances();
    {
        Pick panels(f, type_HudPanel);
        if (panels.where([](FrameObject& p) {
                auto& panel = as_sprite(p);
                return panel.is_animation_playing(text_Top) || panel.is_animation_playing(text_TopBoss);
            }) &&
            panels.where([](FrameObject& p) { return instance_visible(p); }) && s.TimeAttack == 1) {
            Global_time_attack_results(f);
        }
    }
    f.commit_instances();
    {
        Pick panels(f, type_HudPanel);
        if (panels.where([](FrameObject& p) { return instance_visible(p); })) Global_tally_panels(f);
    }
    f.commit_instances();
    level_end_hold(f);
    f.commit_instances();
    death_start(f);
    f.commit_instances();
    music_after_death(f);
    f.commit_instances();
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return num(p, player_value::Hurt) > 0; })) {
            Global_player_hurt(f);
        }
    }
    f.commit_instances();
    hurt_meter_shake(f);
    f.commit_instances();
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                return num(p, player_value::GhostTime) == num(p, player_value::GhostStart);
            }) &&
            trigger_once(f, hits_events->once_ghost_burst)) {
            afterimage_burst(f);
        }
    }
    f.commit_instances();
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return num(p, player_value::GhostTime) > 0; })) {
            Pick ghosts(f, type_DrillGhost);
            Pick drills(f, type_QuimboDrill);
            if (drills.any()) {
                uint32_t k = 0;
                ghosts.each([&](FrameObject& g) {
                    FrameObject& d = drills.paired(k++);
                    g.set_position(d.x, d.y);
                });
                k = 0;
                ghosts.each([&](FrameObject& g) { g.set_angle(drills.paired(k++).get_angle()); });
                k = 0;
                ghosts.each([&](FrameObject& g) { g.move_in_front_of(&drills.paired(k++)); });
            }
            Global_drill_ghost(f);
        }
    }
    f.commit_instances();
}

void Global_outro_idle(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            auto& s = as_sprite(p);
            return !s.is_animation_playing(text_Outro0) && !s.is_animation_playing(text_Outro1);
        })) {
        return;
    }
    players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Idle, 1); });
}

void Global_drill_ghost(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return as_sprite(d).is_flipped(); })) {
            Pick ghosts(f, type_DrillGhost);
            ghosts.each([](FrameObject& g) { as_sprite(g).set_flipped(true); });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return !as_sprite(d).is_flipped(); })) {
            Pick ghosts(f, type_DrillGhost);
            ghosts.each([](FrameObject& g) { as_sprite(g).set_flipped(false); });
        }
    }
    if (trigger_once(f, hits_events->once_ghost_follow)) {
        Pick ghosts(f, type_DrillGhost);
        ghosts.none();
        afterimage_burst(f);
    }
    if (every_seconds(f, hits_events->ghost_last, hits_events->ghost_interval)) {
        hits_events->ghost_interval = 0.1;
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) {
            double& t = num(p, player_value::GhostTime);
            double v = t - 0.1;
            t = 0 > v ? 0 : (1 < v ? 1 : v);
        });
    }
}

void Global_player_death(Frames& f) {
    death_on_foot(f);
    death_drilling(f);
    wait_then(f, 2.0, Global_player_death_after_wait, nullptr);
}

void Global_player_death_after_wait(Frames& f) { Global_death_curtain(f); }

void Global_death_curtain(Frames& f) {
    {
        Pick meters(f, type_HealthMeter);
        if (meters.where([](FrameObject& m) { return num(m, health_meter_death_cancelled) == 0; })) {
            Pick curtains(f, type_Curtain);
            curtains.each([](FrameObject& c) { num(c, curtain_phase) = 2; });
            wait_then(f, 0.5, Global_death_curtain_after_wait, keep_health_meters);
        }
    }
    Pick meters(f, type_HealthMeter);
    if (meters.where([](FrameObject& m) { return num(m, health_meter_death_cancelled) == 1; })) {
        meters.each([](FrameObject& m) { num(m, health_meter_death_cancelled) = 0; });
    }
}

void Global_death_curtain_after_wait(Frames& f) {
    Pick meters(f, type_HealthMeter);
    GeneratedFrameState& s = frame_state(f);
    local_storage().set_item_number(slot_timer, s.Timer);
    local_storage().set_item_number(slot_game_time, s.GameTime);
    Global_death_restart(f);
}

void Global_death_restart(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    {
        bool from_start = !any_instance_of(type_CheckpointTrigger);
        Pick checkpoints(f, type_CheckpointTrigger);
        if (!from_start) {
            from_start = checkpoints.where([](FrameObject& c) { return num(c, checkpoint_reached) == 0; });
        }
        if (from_start) {
            Pick meters(f, type_HealthMeter);
            if (meters.where([](FrameObject& m) { return num(m, health_meter_death_cancelled) == 0; })) {
                Pick windows(f, type_MenuWindow);
                windows.each([](FrameObject& w) { num(w, menu_window_pause_lock) = 0; });
                if (f.requested_frame == -1) {
                    f.requested_frame = f.frame_index;
                    set_persistent_flags(f);
                }
                s.Gold = 0;
                s.Zoom = 1;
                s.Health = 4;
            }
        }
    }
    Pick checkpoints(f, type_CheckpointTrigger);
    if (!checkpoints.where([](FrameObject& c) { return num(c, checkpoint_reached) == 1; })) return;
    Pick meters(f, type_HealthMeter);
    if (!meters.where([](FrameObject& m) { return num(m, health_meter_death_cancelled) == 0; })) return;
    log_cstr(LogStream{}, "schedule load state...\n");
    f.requested_frame = f.frame_index;
    set_persistent_flags(f);
    g_media.stop_all();
    s.state_load_requested = 1;
}

// ---- Hurt blink ----------------------------------------------------------------------------------

void Global_player_hurt(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return num(p, player_value::Hurt) == 1; }) &&
            trigger_once(f, hits_events->once_hurt_sounds)) {
            RuntimeString hit;
            player_hit_sound(hit);
            play_sound(f, hit, -8, text_PlayerHit);
            set_rate(text_PlayerHit, random_range(1.0f, 1.3f));
            play_sound(f, text_drillatk1, -12, text_PlayerHitPop);
            set_rate(text_PlayerHitPop, random_range(1.0f, 1.3f));
            double vibe = 0.4 * settings_number(f, text_OptVibe);
            call_vibrate_Quimbo(f, 0, 200, vibe, vibe);
        }
    }
    if (!every_seconds(f, hits_events->hurt_last, hits_events->hurt_interval)) return;
    hits_events->hurt_interval = 0.2;
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) {
        double& hurt = num(p, player_value::Hurt);
        double v = hurt - 0.2;
        hurt = 0 > v ? 0 : (1.5 < v ? 1.5 : v);
    });
    players.each([](FrameObject& p) { set_colour(p, 1, 1, 1); });
    players.each([](FrameObject& p) { set_colour_on(p, false); });
    wait_then(f, 0.05, Global_hurt_flash_after_wait, keep_players);
}

void Global_hurt_flash_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) { set_colour(p, 1, 0, 0); });
    wait_then(f, 0.05, Global_hurt_flash_end_after_wait, keep_players);
}

void Global_hurt_flash_end_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) { set_colour_on(p, true); });
}
