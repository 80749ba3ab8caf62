// The player controller of the Global sheet: the gate of body entry 34, the controller group and
// its main body of 32 events. The main body owns the drill's life around diggable ground (dig-in,
// breakout, dust trail, contact), the drill's shader effect, facing and the boost decay; the
// drilling, on-foot and riding logic proper lives in the sub-groups it calls.
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

FrameObject* create_EffectPuff_1(double x, double y);
FrameObject* create_DirtChunk_1(double x, double y);

namespace {

struct PlayerMainEvents {
    double every_dust_trail = -9999999.0;  // event 4, 0.03 s
    double every_puff = -9999999.0;        // event 7, 0.0001 s
    double every_rumble = -9999999.0;      // event 12, 0.16 s
    double every_prompts = -9999999.0;     // event 13, 1 - Boost / 50 s
    int32_t once_drill_start = -2;         // event 8
    int32_t once_dig_in = -2;              // event 9
    int32_t once_no_drill_sound = -2;      // event 16
};
SheetState<PlayerMainEvents> main_events(sheet_Global);

// Event 13's interval is computed when the event is first reached after the program starts and
// again each time it fires; it is program state, not layout state.
double prompts_interval = -1.0;

bool with_state(FrameObject& p, double state) {
    return value(p, player_value::State) == state;
}

// Every Camera shaken with magnitude m x Screenshake.
void shake_cameras(Frames& f, float magnitude, float seconds) {
    Pick cameras(f, type_Camera);
    const float m = static_cast<float>(magnitude * frame_state(f).Screenshake);
    cameras.each([&](FrameObject& c) { shake(c, m, seconds); });
}

// Bit 9 + k of the effect bits switches off effect k of the instance's chain.
void set_effect_enabled(FrameObject& o, int32_t effect, bool on) {
    const uint64_t bit = uint64_t{1} << (9 + effect);
    if (on) {
        o.effect_bits &= ~bit;
    } else {
        o.effect_bits |= bit;
    }
}

void keep_animation_frame(SpriteObject& s, const RuntimeString& name) {
    s.set_animation(name, 0);
}

// Event 7's puff at the first picked player.
void dust_trail_puff(Frames& f, Pick& players) {
    FrameObject& p = players.first();
    Pick puffs(f, type_EffectPuff);
    puffs.none();
    FrameObject& puff = create_action(f, create_EffectPuff_1, p.x, p.y, layer_id_Smoke,
                                      on_created_EffectPuff);
    keep_animation_frame(as_sprite(puff), p.values->texts[player_value::GroundMaterialText]);
    const float r1 = random_range(0.0f, 1.0f);
    const float r2 = random_range(0.0f, 360.0f);
    puff.move_at_angle(r2, 2 + r1 + value(p, player_value::DustTrail) / 10);
    {
        Pick drills(f, type_QuimboDrill);
        BulletBehaviour* drill_bullet = bullet_of(drills.first());
        auto* puff_bullet = puff.behaviours[1] != nullptr
                                ? dynamic_cast<BulletBehaviour*>(puff.behaviours[1])
                                : nullptr;
        if (drill_bullet != nullptr && puff_bullet != nullptr) {
            puff_bullet->set_angle_of_motion(drill_bullet->get_angle_of_motion());
        }
    }
    Global_dust_puff_frame(f);
}

// Event 9: the drill digs in.
void drill_digs_in(Frames& f, Pick& drills) {
    drills.each([](FrameObject& d) { value(d, drill_value::TargetAngle) = d.get_angle(); });
    shake_cameras(f, 4, 0.4f);
    Pick players(f, type_QuimboPlayer);
    Pick chunks(f, type_DirtChunk);
    // First batch: in front of the diggable tile map.
    chunks.none();
    std::vector<FrameObject*> drill_list;
    drills.each([&](FrameObject& d) { drill_list.push_back(&d); });
    for (FrameObject* d : drill_list) {
        double px, py;
        as_sprite(*d).get_image_point_at(1, px, py);
        create_action(f, create_DirtChunk_1, px, py, layer_id_Earth, on_created_DirtChunk,
                      with_angle_of(*d));
    }
    uint32_t k = 0;
    chunks.each([&](FrameObject& c) {
        keep_animation_frame(as_sprite(c), players.paired(k++).values->texts[0]);
    });
    chunks.each([](FrameObject& c) { as_sprite(c).set_frame(2); });
    chunks.each([](FrameObject& c) { c.set_position(std::trunc(c.x), std::trunc(c.y)); });
    {
        Pick maps(f, family_DrillTilemaps);
        k = 0;
        chunks.each([&](FrameObject& c) {
            FrameObject& m = maps.paired(k++);
            if (!m.is_null()) c.move_in_front_of(&m);
        });
    }
    // Second batch: stays where it was created.
    chunks.none();
    for (FrameObject* d : drill_list) {
        double px, py;
        as_sprite(*d).get_image_point_at(1, px, py);
        create_action(f, create_DirtChunk_1, px, py, layer_id_Earth, on_created_DirtChunk,
                      with_angle_of(*d));
    }
    k = 0;
    chunks.each([&](FrameObject& c) {
        keep_animation_frame(as_sprite(c), players.paired(k++).values->texts[0]);
    });
    chunks.each([](FrameObject& c) {
        static const int32_t frames[] = {0, 0, 0, 1, 0};
        as_sprite(c).set_frame(frames[random_choose(5)]);
    });
    chunks.each([](FrameObject& c) { c.set_position(std::trunc(c.x), std::trunc(c.y)); });
    play_sound(f, text_earthcrumble, -8, text_DrillEntry);
    Global_drill_dig_in_burst(f);
}

bool drill_button_held(Frames& f) {
    return settings_button_down(f, text_GpDrill, 1) || settings_key_down(f, text_KbDrill);
}

// "angle within A of B" as events 29 and 30 compute it.
bool within_of(float a, float target, float limit) {
    const float diff = target - a;
    const float s = diff < 0.0f ? 1.0f : -1.0f;
    const float m = s * diff + 180.0f;
    const float folded = m - 360.0f * std::floor(m / 360.0f);
    return std::fabs(folded * s - 180.0f * s) <= limit;
}

}  // namespace

void Global_player_controller(Frames& f) {
    Global_player_main(f);
    Global_on_foot(f);
    Global_drill_ride(f);
}

void Global_drill_buried(Frames& f) {
    for (int32_t family : {family_DrillTilemaps, family_Breakables}) {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        Pick ground(f, family);
        if (!pick_overlapping(drills, ground)) continue;
        if (!pick_overlapping(players, ground)) continue;
        players.each([](FrameObject& p) { value(p, player_value::DustTrail) = 0; });
        drills.each([](FrameObject& d) { value(d, drill_value::LaunchBonus) = 0; });
    }
}

void Global_dust_puff_frame(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value(p, player_value::DustTrail) < 16; })) {
        return;
    }
    const double trail = value(players.first(), player_value::DustTrail);
    Pick puffs(f, type_EffectPuff);
    puffs.each([&](FrameObject& puff) {
        as_sprite(puff).set_frame(static_cast<int>(std::trunc(18 - trail - 4)));
    });
}

void Global_player_main(Frames& f) {
    PlayerMainEvents& ev = *main_events;
    // 1. Breakout test.
    {
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables) && game_running()) {
            Global_drill_breakout(f);
        }
    }
    // 2. Steering window.
    {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); }) &&
            drills.where([](FrameObject& d) { return value(d, drill_value::SteerWindow) == 1; })) {
            Global_drill_steer(f);
        }
    }
    // 3.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !with_state(p, player_state::Drilling); })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { value(d, drill_value::SteerWindow) = 0; });
        }
    }
    // 4. The dust trail counts down.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::DustTrail) > 0; }) &&
            every_seconds(f, ev.every_dust_trail, 0.03)) {
            players.each([](FrameObject& p) { value(p, player_value::DustTrail) -= 1; });
        }
    }
    // 5.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return !with_state(p, player_state::Drilling); })) {
            players.each([](FrameObject& p) { value(p, player_value::DustTrail) = 0; });
        }
    }
    // 6.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); })) {
            Global_drill_buried(f);
        }
    }
    // 7. Dust trail puffs.
    if (game_running()) {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::DustTrail) > 0; }) &&
            every_seconds(f, ev.every_puff, 0.0001)) {
            dust_trail_puff(f, players);
        }
    }
    // 8. Drill start.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); }) &&
            trigger_once(f, ev.once_drill_start)) {
            shake_cameras(f, 1.5f, 0.2f);
            Global_drill_start_in_air(f);
        }
    }
    // 9. The drill digs in.
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return as_sprite(d).is_animation_playing(text_Drill); }) &&
            trigger_once(f, ev.once_dig_in)) {
            drill_digs_in(f, drills);
        }
    }
    // 10.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); })) {
            Global_drilling_sparks(f);
        }
    }
    // 11. Drill button.
    if (drill_button_held(f)) Global_drill_entry(f);
    // 12.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); }) &&
            every_seconds(f, ev.every_rumble, 0.16)) {
            Global_drilling_rumble(f);
        }
    }
    // 13. Every (1 - Boost / 50) seconds; the interval takes effect from the next test.
    {
        if (prompts_interval < 0.0) {
            Pick players(f, type_QuimboPlayer);
            prompts_interval = 1 - value(players.first(), player_value::Boost) / 50;
        }
        if (every_seconds(f, ev.every_prompts, prompts_interval)) {
            Pick players(f, type_QuimboPlayer);
            prompts_interval = 1 - value(players.first(), player_value::Boost) / 50;
            Global_drill_prompts(f);
        }
    }
    // 14.
    if (pause_hidden(f)) Global_drill_spin(f);
    // 15, 16.
    if (is_tag_playing(text_Drill)) Global_drill_sound_mix(f);
    if (!is_tag_playing(text_Drill) && trigger_once(f, ev.once_no_drill_sound)) {
        g_media.remove_effects_c2(text_Drill);
    }
    // 17.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::DrivingMachine); })) {
            set_rate(text_Drill, 0.7f);
            Global_drill_loop_state2(f);
        }
    }
    // 18. Contact with diggable ground or a breakable, noticed 0.1 s later.
    {
        Pick drills(f, type_QuimboDrill);
        Pick maps(f, family_DrillTilemaps);
        Pick breakables(f, family_Breakables);
        bool any = false;
        std::vector<FrameObject*> kept;
        drills.each([&](FrameObject& d) {
            bool on_map = overlaps_selected(d, family_DrillTilemaps);
            bool on_breakable = overlaps_selected(d, family_Breakables);
            if (on_map || on_breakable) kept.push_back(&d);
        });
        if (!kept.empty()) {
            any = true;
            drills.where([&](FrameObject& d) {
                for (FrameObject* k : kept) {
                    if (k == &d) return true;
                }
                return false;
            });
            maps.where([&](FrameObject& m) {
                for (FrameObject* d : kept) {
                    if (FrameObject::overlaps(d, &m)) return true;
                }
                return false;
            });
            breakables.where([&](FrameObject& b) {
                for (FrameObject* d : kept) {
                    if (FrameObject::overlaps(d, &b)) return true;
                }
                return false;
            });
        }
        if (any) {
            static const int32_t keep_types[] = {type_QuimboDrill, family_Breakables,
                                                 family_DrillTilemaps, -1};
            wait_then(f, 0.1, Global_drill_contact_after_wait, keep_types);
        }
    }
    // 19.
    {
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables)) {
            Pick players(f, type_QuimboPlayer);
            players.each([](FrameObject& p) { value(p, player_value::DrillContact) = 0; });
        }
    }
    // 20. Drill cancels.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                const double s = value(p, player_value::State);
                return s > 0 && s != player_state::DropThroughSeat && s != player_state::LevelOver &&
                       value(p, player_value::DrillContact) == 0;
            })) {
            Global_drill_cancels(f);
        }
    }
    // 21. Standing on a floor on foot ends the drill lock.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                PlatformBehaviour* pb = platform_of(p);
                return pb != nullptr && pb->is_on_floor() && with_state(p, player_state::OnFoot) &&
                       value(p, player_value::DrillLock) == 1;
            })) {
            players.each([](FrameObject& p) { value(p, player_value::DrillLock) = 0; });
        }
    }
    // 22, 23. The drill's first shader effect follows the lock.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::DrillLock) == 1; })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { set_effect_enabled(d, 0, false); });
            drills.each([](FrameObject& d) {
                if (d.effect_params == nullptr) d.effect_params = alloc_effect_params();
                set_effect_param(d.effect_params, 0, 0.8);
            });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::DrillLock) == 0; })) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { set_effect_enabled(d, 0, true); });
        }
    }
    // 24. The drill's last free position.
    {
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, family_SolidStructures) &&
            pick_not_overlapping(f, drills, family_TerrainTilemaps)) {
            drills.each([](FrameObject& d) { value(d, drill_value::FreeX) = d.x; });
            drills.each([](FrameObject& d) { value(d, drill_value::FreeY) = d.y; });
        }
    }
    // 25.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return with_state(p, player_state::Drilling); })) {
            Global_dash_in_ground(f);
        }
    }
    // 26 to 28: an OR of two overlap tests each.
    auto either_overlap = [&](int32_t x_type, int32_t a_family, int32_t b_family, void (*run)(Frames&)) {
        Pick xs(f, x_type);
        Pick as(f, a_family);
        Pick bs(f, b_family);
        std::vector<FrameObject*> kept_x, kept_a, kept_b;
        xs.each([&](FrameObject& x) {
            bool hit = false;
            as.each([&](FrameObject& a) {
                if (FrameObject::overlaps(&x, &a)) {
                    hit = true;
                    kept_a.push_back(&a);
                }
            });
            bs.each([&](FrameObject& b) {
                if (FrameObject::overlaps(&x, &b)) {
                    hit = true;
                    kept_b.push_back(&b);
                }
            });
            if (hit) kept_x.push_back(&x);
        });
        if (kept_x.empty()) return;
        auto in = [](const std::vector<FrameObject*>& v, FrameObject& o) {
            for (FrameObject* p : v) {
                if (p == &o) return true;
            }
            return false;
        };
        xs.where([&](FrameObject& o) { return in(kept_x, o); });
        as.where([&](FrameObject& o) { return in(kept_a, o); });
        bs.where([&](FrameObject& o) { return in(kept_b, o); });
        run(f);
    };
    either_overlap(type_QuimboPlayer, family_DrillTilemaps, family_TerrainTilemaps,
                   Global_fall_pull_back);
    either_overlap(type_QuimboDrill, family_DrillTilemaps, family_TerrainTilemaps,
                   Global_ground_stuck);
    either_overlap(type_QuimboDrill, family_SolidStructures, family_TerrainTilemaps,
                   Global_solid_stuck);
    // 29, 30. Facing follows the drill.
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return within_of(d.get_angle(), 0.0f, 89.0f); })) {
            drills.each([](FrameObject& d) { as_sprite(d).set_flipped(false); });
            Pick players(f, type_QuimboPlayer);
            players.each([](FrameObject& p) { as_sprite(p).set_mirrored(false); });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return within_of(d.get_angle(), 180.0f, 89.0f); })) {
            drills.each([](FrameObject& d) { as_sprite(d).set_flipped(true); });
            Pick players(f, type_QuimboPlayer);
            players.each([](FrameObject& p) { as_sprite(p).set_mirrored(true); });
        }
    }
    // 31.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                return !with_state(p, player_state::Drilling) &&
                       !with_state(p, player_state::DropThroughSeat);
            })) {
            players.each([](FrameObject& p) { value(p, player_value::CanAim) = 1; });
        }
    }
    // 32. The boost decays.
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value(p, player_value::Boost) > 0; }) &&
            game_running()) {
            players.each([&](FrameObject& p) {
                value(p, player_value::Boost) -= 60 * tick_dt();
            });
        }
    }
}
