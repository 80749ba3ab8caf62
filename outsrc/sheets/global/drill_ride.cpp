// The drill ride: the player glued to his flying drill, the drill's speed in the ground, steering
// in the open and while digging, the boost, the flip of the rider and the knock-back from hard
// terrain.
#include <algorithm>
#include <cmath>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"

namespace {

struct DrillRideEvents {
    int32_t plunge_once = -2;
};
SheetState<DrillRideEvents> ride_events(sheet_Global);

const int32_t keep_player_drill[] = {type_QuimboPlayer, type_QuimboDrill, -1};

int32_t layer_index_of(const FrameObject& o) { return o.layer != nullptr ? o.layer->index : -1; }

bool playing(FrameObject& o, const RuntimeString& animation) {
    return sprite_of(o).is_animation_playing(animation);
}

void flip_right_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (players.where(
            [](FrameObject& p) { return sprite_of(p).is_flipped() && playing(p, text_Drill); })) {
        players.each([](FrameObject& p) { sprite_of(p).set_animation(text_DrillFlip, 1); });
    }
}

void flip_left_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (players.where(
            [](FrameObject& p) { return !sprite_of(p).is_flipped() && playing(p, text_Drill); })) {
        players.each([](FrameObject& p) { sprite_of(p).set_animation(text_DrillFlip, 1); });
    }
}

// The picked drills turn towards `target` at rate(angle) per second while within the window.
template <typename Target>
void air_steer(Frames& f, float centre, float window, float away_from, double per_second,
               Target target) {
    Pick drills(f, type_QuimboDrill);
    if (!drills.where(
            [&](FrameObject& d) { return within_degrees(d.get_angle(), centre, window); })) {
        return;
    }
    double dt = tick_seconds();
    drills.each([&](FrameObject& d) {
        float a = d.get_angle();
        d.set_angle(turn_towards(a, target(), angle_diff(a, away_from) / per_second * dt));
    });
}

// The digging events, shared by tile maps and breakables; `boost` is the kind's boost group.
void dig(Frames& f, void (*boost)(Frames&)) {
    GeneratedFrameState& s = frame_state(f);
    {
        Pick steering(f, type_QuimboPlayer);
        if (steering.where(
                [](FrameObject& p) { return value_of(p, player_value::DigSteer) == 1; })) {
            Global_drill_dig_turn(f);
        }
    }
    Pick drills(f, type_QuimboDrill);
    if (s.P1Lstick == 1) {
        drills.each([](FrameObject& d) { value_of(d, drill_value::TargetAngle) = stick_angle(); });
    }
    if (s.FakeLstick == 1) {
        drills.each([&](FrameObject& d) { value_of(d, drill_value::TargetAngle) = s.FakeAnalog; });
    }
    if (s.P1Lstick == 0 && s.FakeLstick == 0) {
        drills.each([](FrameObject& d) { value_of(d, drill_value::TargetAngle) = d.get_angle(); });
    }
    int32_t jump = settings_code(f, text_GpJump, 15);
    if (jump >= 0 && Gamepad::is_button_pressed(1, jump)) boost(f);
    bool released = false;
    for (const RuntimeString* key : {&text_GpUp, &text_GpDown, &text_GpLeft, &text_GpRight}) {
        int32_t b = settings_code(f, *key, 15);
        if (b >= 0 && Gamepad::is_button_released(1, b)) {
            released = true;
            break;
        }
    }
    if (released && s.FakeLstick == 0) {
        drills.each([](FrameObject& d) { value_of(d, drill_value::TargetAngle) = d.get_angle(); });
    }
}

// The boost: Boost 30, shake, "drill2", a charge prompt per drill and a rumble.
void drill_boost(Frames& f, bool check_blocked,
                 double (*vibrate)(Frames&, double, double, double, double)) {
    if (layer_shown(f, drill_layer::Pause)) return;
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (!players.where([](FrameObject& p) { return value_of(p, player_value::Boost) <= 1; }))
        return;
    if (check_blocked &&
        !drills.where([](FrameObject& d) { return value_of(d, drill_value::BoostBlocked) != 1; })) {
        return;
    }
    if (!pick_not_overlapping(f, drills, family_SolidStructures) ||
        !pick_not_overlapping(f, drills, family_TerrainTilemaps)) {
        return;
    }
    players.each([](FrameObject& p) { value_of(p, player_value::Boost) = 30; });
    float m = static_cast<float>(2 * frame_state(f).Screenshake);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, 0.6f); });
    play_sound(f, text_drill2, -5, text_Boost);
    set_rate(text_Boost, random_range(0.9f, 1.1f));
    {
        Pick prompts(f, type_MashPrompt);
        prompts.none();
        drills.each([&](FrameObject& d) {
            create_action(f, create_MashPrompt_1, d.x, d.y, drill_layer::Stage, nullptr,
                          with_angle_of(d));
        });
        prompts.each([](FrameObject& o) {
            SpriteObject& prompt = sprite_of(o);
            prompt.set_animation(text_Charge, 1);
            prompt.set_flipped(true);
            prompt.effect_bits = (prompt.effect_bits & ~uint64_t{0xF}) | 1;
            prompt.opacity = 1.0f;
        });
    }
    double o = settings_number(f, text_OptVibe);
    vibrate(f, 0, 500, 0.5 * o, 0.5 * o);
}

}  // namespace

void Global_drill_ride(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where(
                [](FrameObject& p) { return player_state_of(p) == player_state::Drilling; }) &&
            game_running()) {
            Pick drills(f, type_QuimboDrill);
            uint32_t k = 0;
            players.each([&](FrameObject& p) {
                FrameObject& d = drills.paired(k++);
                if (!d.is_null()) p.set_position(d.x, d.y);
            });
            players.each([](FrameObject& p) {
                if (PlatformBehaviour* pb = player_platform(p)) pb->set_enabled(false);
            });
            drills.each([](FrameObject& d) {
                if (BulletBehaviour* b = drill_bullet(d)) b->set_enabled(true);
            });
            double factor = 9 * tick_seconds();
            k = 0;
            players.each([&](FrameObject& p) {
                FrameObject& d = drills.paired(k++);
                p.set_angle(turn_towards(p.get_angle(), d.get_angle(), factor));
            });
            players.each([](FrameObject& p) { sprite_of(p).set_mirrored(false); });
            Pick emitters(f, type_DrillParticles);
            emitters.each([](FrameObject& e) {
                if (auto* pe = dynamic_cast<Particles*>(&e)) pe->set_spraying(true);
            });
            k = 0;
            emitters.each([&](FrameObject& e) {
                FrameObject& d = drills.paired(k++);
                if (d.is_null()) return;
                double px, py;
                sprite_of(d).get_image_point_at(2, px, py);
                e.set_position_raw(px, py);
            });
            Pick cannons(f, type_Cannon);
            k = 0;
            cannons.each([&](FrameObject& c) {
                FrameObject& d = drills.paired(k++);
                if (!d.is_null()) c.set_position(d.x, d.y);
            });
            k = 0;
            cannons.each([&](FrameObject& c) { c.set_angle(drills.paired(k++).get_angle()); });
            Global_drill_ride_events(f);
        }
    }
    {
        // Speed in diggable ground, ridden or not.
        Pick drills(f, type_QuimboDrill);
        Pick ground(f, family_DrillTilemaps);
        Pick breakables(f, family_Breakables);
        if (pick_overlapping_either(drills, ground, breakables)) {
            Pick players(f, type_QuimboPlayer);
            double dt = tick_seconds();
            uint32_t k = 0;
            drills.each([&](FrameObject& d) {
                FrameObject& p = players.paired(k++);
                BulletBehaviour* b = drill_bullet(d);
                if (b == nullptr) return;
                b->gravity = 0.0f;
                double v = b->speed;
                b->set_speed(static_cast<float>(v + (200 - v) * (12 * dt) +
                                                value_of(p, player_value::Boost) * 60 * dt));
            });
            Global_drill_dig_debris(f);
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where(
                [](FrameObject& p) { return player_state_of(p) != player_state::Drilling; })) {
            players.each([](FrameObject& p) { value_of(p, player_value::Boost) = 0; });
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { value_of(d, drill_value::SkipJump) = 0; });
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        Pick breakables(f, family_Breakables);
        Pick ground(f, family_DrillTilemaps);
        if (pick_overlapping_either(players, breakables, ground)) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { value_of(d, drill_value::SkipJump) = 0; });
        }
    }
    {
        // Plunge into a pool: slowed once.
        Pick drills(f, type_QuimboDrill);
        Pick pools(f, type_Water);
        Pick players(f, type_QuimboPlayer);
        if (pick_overlapping(drills, pools) && pick_not_overlapping(f, players, type_WaterTiles) &&
            pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables)) {
            uint32_t k = 0;
            std::vector<FrameObject*> deep;
            drills.each([&](FrameObject& d) {
                if (d.y > pools.paired(k++).y + 4) deep.push_back(&d);
            });
            if (drills.where([&](FrameObject& d) {
                    return std::find(deep.begin(), deep.end(), &d) != deep.end();
                }) &&
                trigger_once(f, ride_events->plunge_once)) {
                drills.each([](FrameObject& d) {
                    if (BulletBehaviour* b = drill_bullet(d)) b->set_speed(b->speed / 1.5f);
                });
            }
        }
    }
}

void Global_drill_ride_events(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    {
        Pick posing(f, type_QuimboPlayer);
        if (posing.where([](FrameObject& p) {
                return !playing(p, text_DrillFlip) && !playing(p, text_DrillSpin);
            })) {
            posing.each([](FrameObject& p) { sprite_of(p).set_animation(text_Drill, 1); });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick aiming(f, type_QuimboPlayer);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
            pick_not_overlapping(f, drills, family_Breakables) &&
            aiming.where([](FrameObject& p) { return value_of(p, player_value::CanAim) == 1; })) {
            if (s.P1Lstick == 1) Global_drill_air_steering_stick(f);
            if (s.FakeLstick == 1) Global_drill_air_steering_virtual(f);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick ground(f, family_DrillTilemaps);
        Pick players(f, type_QuimboPlayer);
        if (pick_overlapping(drills, ground) && pick_overlapping(players, ground)) {
            Global_drill_dig_tilemap(f);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick breakables(f, family_Breakables);
        Pick players(f, type_QuimboPlayer);
        if (pick_overlapping(drills, breakables) && pick_overlapping(players, breakables)) {
            Global_drill_dig_breakable(f);
        }
    }
    Global_drill_flip(f);
    {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        if (players.where([](FrameObject& p) { return playing(p, text_DrillFlip); }) &&
            drills.where(
                [](FrameObject& d) { return within_degrees(d.get_angle(), 270.0f, 3.0f); }) &&
            drills.where([](FrameObject& d) {
                BulletBehaviour* b = drill_bullet(d);
                return b != nullptr && b->speed < 10;
            }) &&
            pick_not_overlapping(f, drills, type_AxisCannon)) {
            drills.each(
                [](FrameObject& d) { d.set_angle(random_choose(2) == 0 ? 266.0f : 274.0f); });
        }
    }
    {
        Pick bodies(f, type_WaterBody);
        if (bodies.where([](FrameObject& w) { return w.is_on_screen(); })) {
            FrameObject* chosen = nullptr;
            bodies.each([&](FrameObject& w) {
                if (chosen == nullptr || w.z_key > chosen->z_key ||
                    layer_index_of(w) > layer_index_of(*chosen)) {
                    chosen = &w;
                }
            });
            bodies.only(*chosen);
            Global_drill_water_surface(f);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick pools(f, type_Water);
        Pick players(f, type_QuimboPlayer);
        if (pick_overlapping(drills, pools) && pick_not_overlapping(f, drills, type_WaterTiles) &&
            pick_not_overlapping(f, players, type_WaterTiles)) {
            Global_drill_water_dive(f);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) {
                BulletBehaviour* b = drill_bullet(d);
                return b != nullptr && b->speed > 1500;
            })) {
            drills.each([](FrameObject& d) { drill_bullet(d)->set_speed(1500.0f); });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick terrain(f, family_TerrainTilemaps);
        Pick solids(f, family_SolidStructures);
        if (pick_overlapping_either(drills, terrain, solids)) Global_drill_hard_hit(f);
    }
}

void Global_drill_flip(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where(
                [](FrameObject& d) { return within_degrees(d.get_angle(), 0.0f, 90.0f); })) {
            wait_then(f, 0.001, flip_right_after_wait, keep_player_drill);
        }
    }
    Pick drills(f, type_QuimboDrill);
    if (drills.where([](FrameObject& d) { return within_degrees(d.get_angle(), 180.0f, 90.0f); })) {
        wait_then(f, 0.001, flip_left_after_wait, keep_player_drill);
    }
}

void Global_drill_hard_hit(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    if (!pick_not_overlapping(f, drills, family_DrillTilemaps) ||
        !pick_not_overlapping(f, drills, family_Breakables)) {
        return;
    }
    Pick players(f, type_QuimboPlayer);
    float m = static_cast<float>(8 * frame_state(f).Screenshake);
    players.each([&](FrameObject& p) { shake(container_member(p, type_CameraFocus), m, 0.3f); });
    call_screenshake_TerrainTilemaps(f, 0.0022);
    call_cancel_player_action_TerrainTilemaps(f);
}

// ---- Air steering
// ---------------------------------------------------------------------------------

void Global_drill_air_steering_stick(Frames& f) {
    air_steer(f, 270.0f, 60.0f, 90.0f, 110.0, [] { return stick_angle(); });
    air_steer(f, 90.0f, 25.0f, 270.0f, 100.0, [] { return stick_angle(); });
}

void Global_drill_air_steering_virtual(Frames& f) {
    float t = static_cast<float>(frame_state(f).FakeAnalog);
    air_steer(f, 270.0f, 30.0f, 90.0f, 110.0, [t] { return t; });
    air_steer(f, 90.0f, 20.0f, 270.0f, 100.0, [t] { return t; });
}

// ---- Digging ------------------------------------------------------------------------------------

void Global_drill_dig_tilemap(Frames& f) { dig(f, Global_drill_boost_tilemap); }
void Global_drill_dig_breakable(Frames& f) { dig(f, Global_drill_boost_breakable); }

void Global_drill_dig_turn(Frames& f) {
    double dt = tick_seconds();
    auto turn = [&](Pick& drills, double rate) {
        drills.each([&](FrameObject& d) {
            d.set_angle(turn_towards(d.get_angle(),
                                     static_cast<float>(value_of(d, drill_value::TargetAngle)),
                                     rate * dt));
        });
    };
    auto box_in_solid = [&](FrameObject& p, int32_t box_type) {
        FrameObject& box = container_member(p, box_type);
        return &box != &p && overlaps_any(f, box, family_SolidStructures);
    };
    {
        Pick clear(f, type_QuimboPlayer);
        if (clear.where([&](FrameObject& p) { return !box_in_solid(p, type_QuimboBox); }) &&
            clear.where([&](FrameObject& p) { return !box_in_solid(p, type_QuimboBox2); })) {
            Pick drills(f, type_QuimboDrill);
            turn(drills, 7);
        }
    }
    Pick tight(f, type_QuimboPlayer);
    if (tight.where([&](FrameObject& p) {
            return box_in_solid(p, type_QuimboBox) || box_in_solid(p, type_QuimboBox2);
        })) {
        Pick drills(f, type_QuimboDrill);
        turn(drills, 3);
    }
}

void Global_drill_boost_tilemap(Frames& f) { drill_boost(f, true, call_vibrate_DrillTilemaps); }
void Global_drill_boost_breakable(Frames& f) { drill_boost(f, false, call_vibrate_Breakables); }
