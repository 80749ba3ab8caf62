// The drill bites: starting to drill with the drill button (into diggable ground, a breakable,
// or out of the water the player floats in), and the drill's spin, its sounds and its idle pose.
#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

struct DrillEntryEvents {
    int32_t bite_once = -2;         // drill bites ground or a breakable
    int32_t float_once = -2;        // floating, drill out of the water
    int32_t float_tiles_once = -2;  // floating, drill in a water tile map
    int32_t wind_down_a = -2;       // button let go in state 0 or 3
    int32_t wind_down_b = -2;       // drill lock in state 0
    int32_t spin_rumble = -2;       // first tick of a spin in the open
    int32_t spin_start = -2;        // start effects on foot
};
SheetState<DrillEntryEvents> entry_events(sheet_Global);

const int32_t keep_player_drill[] = {type_QuimboPlayer, type_QuimboDrill, -1};

double vibe(Frames& f) { return settings_number(f, text_OptVibe); }

void bite_rumble_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    call_vibrate_21(f, 0, 500, 0.05 * vibe(f), 0.05 * vibe(f));
}
void float_rumble_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    call_vibrate_22(f, 0, 500, 0.05 * vibe(f), 0.05 * vibe(f));
}
void float_tiles_rumble_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    call_vibrate_23(f, 0, 500, 0.05 * vibe(f), 0.05 * vibe(f));
}

// The drill is clear of hard terrain, solid structures and wobble blocks.
bool drill_clear_of_hard(Frames& f, Pick& drills) {
    return pick_not_overlapping(f, drills, family_TerrainTilemaps) &&
           pick_not_overlapping(f, drills, family_SolidStructures) &&
           pick_not_overlapping(f, drills, type_WobbleBlock);
}

// Nothing solid, breakable or of the player's own objects lies within 16 pixels below him.
bool nothing_below(Frames& f, Pick& players) {
    for (int32_t list :
         {static_cast<int32_t>(family_SolidStructures),
          static_cast<int32_t>(family_TerrainTilemaps), static_cast<int32_t>(family_Breakables),
          static_cast<int32_t>(family_QuimboForms)}) {
        if (!players.where([&](FrameObject& p) { return !overlaps_any(f, p, list, 0, 16); })) {
            return false;
        }
    }
    return true;
}

bool playing(FrameObject& o, const RuntimeString& animation) {
    return sprite_of(o).is_animation_playing(animation);
}

void set_players_drilling(Pick& players) {
    players.each([](FrameObject& p) { value_of(p, player_value::State) = player_state::Drilling; });
}

void wind_down_after_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    stop_tag(text_Drill);
    Pick water(f, type_Water);
    if (pick_overlapping(drills, water) && pick_not_overlapping(f, players, type_WaterTiles)) {
        g_media.set_volume(text_Drill2, static_cast<float>(sfx_volume(f, -12)));
    }
}

// Back to "Idle" with the wind-down sound; the loop stops 0.01 s later.
void wind_down(Frames& f, Pick& drills, int32_t& once) {
    drills.each([](FrameObject& d) {
        if (!playing(d, text_Idle)) sprite_of(d).set_animation(text_Idle, 1);
    });
    if (!trigger_once(f, once)) return;
    play_sound(f, text_drill2, -10, text_Drill2);
    set_rate(text_Drill2, 0.85f);
    wait_then(f, 0.01, wind_down_after_wait, keep_player_drill);
}

struct RunFramePose {
    int32_t first, last;  // run frames
    int32_t drill_frame;
    double aim_offset;
};
constexpr RunFramePose run_poses[] = {
    {1, 2, 12, -4}, {0, 0, 13, 4}, {3, 4, 13, 4}, {7, 7, 13, 4}, {5, 6, 14, -4}};

}  // namespace

void Global_drill_entry(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (layer_shown(f, drill_layer::Pause) || !(s.Health > 0)) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            double st = player_state_of(p);
            return st != 2 && st != 3 && st != 110 && st != 111 && st != 6 && st != 666;
        }) ||
        !players.where(
            [](FrameObject& p) { return value_of(p, player_value::DrillAttached) != 1; })) {
        return;
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drill_clear_of_hard(f, drills)) {
            Pick ground(f, family_DrillTilemaps);
            Pick breakables(f, family_Breakables);
            if (pick_overlapping_either(drills, ground, breakables)) {
                set_players_drilling(players);
                if (trigger_once(f, entry_events->bite_once)) {
                    call_vibrate_21(f, 0, 80, vibe(f), vibe(f));
                    wait_then(f, 0.1, bite_rumble_after_wait, keep_player_drill);
                }
            }
        }
    }
    Pick drills(f, type_QuimboDrill);
    if (!drill_clear_of_hard(f, drills)) return;
    {
        // Floating, the drill out of the water he floats in.
        Pick floating(f, type_QuimboPlayer);
        Pick drills_out(f, type_QuimboDrill);
        Pick water(f, type_Water);
        if (floating.where([](FrameObject& p) { return playing(p, text_Float); }) &&
            pick_overlapping(floating, water) &&
            drills_out.where([&](FrameObject& d) { return !overlaps_picked(d, water); }) &&
            pick_not_overlapping(f, floating, type_WaterTiles) && nothing_below(f, floating)) {
            set_players_drilling(floating);
            if (trigger_once(f, entry_events->float_once)) {
                call_vibrate_22(f, 0, 0.8, 0.8 * vibe(f), 0.8 * vibe(f));
                wait_then(f, 0.08, float_rumble_after_wait, keep_player_drill);
            }
        }
    }
    {
        // Floating, the drill in a water tile map he is not in.
        Pick floating(f, type_QuimboPlayer);
        Pick drills_in(f, type_QuimboDrill);
        Pick water(f, type_Water);
        Pick tiles(f, type_WaterTiles);
        if (floating.where([](FrameObject& p) { return playing(p, text_Float); }) &&
            pick_overlapping(floating, water) && pick_overlapping(drills_in, tiles) &&
            floating.where([&](FrameObject& p) { return !overlaps_picked(p, tiles); }) &&
            nothing_below(f, floating)) {
            set_players_drilling(floating);
            if (trigger_once(f, entry_events->float_tiles_once)) {
                floating.each([](FrameObject& p) {
                    p.set_y(p.y - 6);
                    value_of(p, player_value::State) = player_state::Drilling;
                });
                call_vibrate_23(f, 0, 0.8, 0.8 * vibe(f), 0.8 * vibe(f));
                wait_then(f, 0.08, float_tiles_rumble_after_wait, keep_player_drill);
            }
        }
    }
}

void Global_drill_spin(Frames& f) {
    bool button = drill_button_down(f);
    if (!button) {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        if (players.where([](FrameObject& p) {
                double st = player_state_of(p);
                return st == player_state::OnFoot || st == player_state::Grappling;
            })) {
            wind_down(f, drills, entry_events->wind_down_a);
        }
    }
    {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        if (players.where([](FrameObject& p) {
                return value_of(p, player_value::DrillLock) == 1 &&
                       player_state_of(p) == player_state::OnFoot;
            })) {
            wind_down(f, drills, entry_events->wind_down_b);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where(
                [](FrameObject& d) { return playing(d, text_Idle) && sprite_of(d).frame >= 11; })) {
            drills.each([](FrameObject& d) { sprite_of(d).stop_animation(); });
            {
                Pick standing(f, type_QuimboPlayer);
                if (standing.where([](FrameObject& p) { return !playing(p, text_Run); })) {
                    drills.each([](FrameObject& d) {
                        sprite_of(d).set_frame(13);
                        value_of(d, drill_value::AimOffset) = 0;
                    });
                }
            }
            Pick walkers(f, type_QuimboPlayer);
            if (walkers.where([](FrameObject& p) { return playing(p, text_Run); })) {
                for (const RunFramePose& pose : run_poses) {
                    Pick at(f, type_QuimboPlayer);
                    if (at.where([&](FrameObject& p) {
                            int32_t fr = sprite_of(p).frame;
                            return fr >= pose.first && fr <= pose.last;
                        })) {
                        drills.each([&](FrameObject& d) {
                            sprite_of(d).set_frame(pose.drill_frame);
                            value_of(d, drill_value::AimOffset) = pose.aim_offset;
                        });
                    }
                }
            }
        }
    }
    if (!(frame_state(f).Health > 0)) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            double st = player_state_of(p);
            return st != 2 && st != 110 && st != 111 && st != 6 && st != 666;
        })) {
        return;
    }
    {
        // OR: a drilling player, or the drill button held.
        Pick drilling(f, type_QuimboPlayer);
        bool any_drilling = drilling.where(
            [](FrameObject& p) { return player_state_of(p) == player_state::Drilling; });
        if (any_drilling || settings_button_down(f, text_GpDrill, 1) ||
            settings_key_down(f, text_KbDrill)) {
            {
                Pick drills(f, type_QuimboDrill);
                if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
                    pick_not_overlapping(f, drills, family_Breakables)) {
                    set_rate(text_Drill, 0.9f);
                    {
                        Pick dry(f, type_QuimboDrill);
                        if (pick_not_overlapping(f, dry, type_Water)) {
                            dry.each([](FrameObject& d) {
                                sprite_of(d).set_animation(text_DrillSm, 1);
                            });
                        }
                    }
                    {
                        Pick wet(f, type_QuimboDrill);
                        Pick water(f, type_Water);
                        if (pick_overlapping(wet, water)) {
                            wet.each([](FrameObject& d) {
                                sprite_of(d).set_animation(text_DrillSwim, 1);
                            });
                        }
                    }
                    if (!is_tag_playing(text_Drill) && game_running()) {
                        g_media.play_by_name(text_drill1, false, true, sfx_volume(f, -7),
                                             text_Drill, 0.0f);
                    }
                    if (trigger_once(f, entry_events->spin_rumble)) {
                        call_vibrate_20(f, 0, 200, 0.4 * vibe(f), 0.4 * vibe(f));
                    }
                }
            }
            {
                Pick drills(f, type_QuimboDrill);
                Pick ground(f, family_DrillTilemaps);
                Pick breakables(f, family_Breakables);
                if (pick_overlapping_either(drills, ground, breakables)) {
                    drills.each([](FrameObject& d) { sprite_of(d).set_animation(text_Drill, 1); });
                    set_rate(text_Drill, 0.7f);
                    if (!is_tag_playing(text_Drill) && game_running()) {
                        g_media.play_by_name(text_drill1, false, true, sfx_volume(f, -8),
                                             text_Drill, 0.0f);
                    }
                }
            }
        }
    }
    {
        // The drill starts spinning while the player is on foot.
        Pick drills(f, type_QuimboDrill);
        Pick on_foot(f, type_QuimboPlayer);
        if (drills.where([](FrameObject& d) { return playing(d, text_DrillSm); }) &&
            on_foot.where(
                [](FrameObject& p) { return player_state_of(p) == player_state::OnFoot; }) &&
            trigger_once(f, entry_events->spin_start)) {
            {
                Pick prompts(f, type_MashPrompt);
                prompts.none();
                drills.each([&](FrameObject& d) {
                    create_action(f, create_MashPrompt_1, d.x, d.y, drill_layer::Stage, nullptr,
                                  with_angle_of(d));
                });
            }
            static const RuntimeString no_tag;
            play_sound(f, text_drillchink, -5, no_tag);
            play_sound(f, text_drillstart, -2, text_drillstart);
            set_rate(text_drillstart, random_range(0.9f, 1.3f));
        }
    }
}
