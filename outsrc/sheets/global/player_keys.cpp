// The player's keyboard moves at the start of a tick (the drop-through hop, the jump, the crusher
// on land and in water, the boost out of ground or a breakable) and the player's animation chains (intro, outro, landing, drill flip and
// spin), run by the dispatcher tables.
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/global/on_foot.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"

namespace {

bool running() { return game_running(); }

// Players with State 0 while the game runs and the pause layer is hidden; false when none.
bool pick_on_foot_players(Frames& f, Pick& players) {
    return running() &&
           players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::OnFoot; }) &&
           pause_hidden(f);
}

void crusher_key(Frames& f, bool wet) {
    Pick players(f, type_QuimboPlayer);
    if (!pick_on_foot_players(f, players)) return;
    if (!players.where([](FrameObject& p) {
            PlatformBehaviour* pb = platform_of(p);
            return pb != nullptr && !pb->is_on_floor();
        }) ||
        !players.where([](FrameObject& p) { return value(p, player_value::DrillAttached) != 1; }) ||
        !(frame_state(f).Health > 0)) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    if (!wet) {
        if (!pick_not_overlapping(f, drills, type_Water) ||
            !pick_not_overlapping(f, drills, type_JumpThruPlatform)) {
            return;
        }
    } else {
        Pick water(f, type_Water);
        if (!pick_overlapping(drills, water) ||
            !pick_not_overlapping(f, drills, type_JumpThruPlatform) ||
            !drills.where([](FrameObject& d) {
                return overlaps_selected(d, type_WaterTiles) || overlaps_selected(d, type_ShipSink);
            })) {
            return;
        }
    }
    if (!settings_key_down(f, text_KbDown) || !settings_key_pressed(f, text_KbJump) ||
        !settings_key_down(f, text_KbDrill)) {
        return;
    }
    if (!players.where([](FrameObject& p) { return value(p, player_value::CrusherPhase) == 0; })) {
        return;
    }
    if (wet) {
        Global_crusher_start_wet(f);
    } else {
        Global_crusher_start(f);
    }
}

}  // namespace

// The hop off a drop-through seat.
void Global_dropthrough_hop(Frames& f) {
    if (!pause_hidden(f)) return;
    Pick players(f, type_QuimboPlayer);
    Pick drops(f, type_DropThrough);
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* pb = platform_of(p)) pb->set_enabled(true);
        value(p, player_value::State) = player_state::OnFoot;
        p.set_angle(0);
        if (PlatformBehaviour* pb = platform_of(p)) pb->set_vector_y(-400);
    });
    drops.each([&](FrameObject& d) {
        bool touched = false;
        players.each([&](FrameObject& p) { touched = touched || FrameObject::overlaps(&p, &d); });
        if (touched) value(d, 1) = 0;
    });
}

void tick_begin_Global_54(Frames& f) {
    Pick drops(f, type_DropThrough);
    Pick players(f, type_QuimboPlayer);
    if (drops.where([](FrameObject& d) { return value(d, 1) == 1; }) &&
        players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::DropThroughSeat; }) &&
        settings_key_pressed(f, text_KbJump)) {
        Global_dropthrough_hop(f);
    }
}

void tick_begin_Global_55(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!pick_on_foot_players(f, players) || !settings_key_pressed(f, text_KbJump)) return;
    // The request is owed only for a press in the air: a press on the floor jumps now, and owing
    // it as well would throw the player up again at the landing.
    players.each([](FrameObject& p) {
        PlatformBehaviour* pb = platform_of(p);
        if (pb == nullptr || !pb->is_on_floor()) value(p, player_value::JumpRequest) = 1;
    });
    Global_jump_pressed(f);
}

void tick_begin_Global_60(Frames& f) {
    if (!running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::Drilling; }) ||
        !running()) {
        return;
    }
    Pick surfaces(f, type_WaterBody);
    if (!surfaces.where([](FrameObject& w) { return w.is_on_screen(); })) return;
    // The front-most surface on screen: a later one replaces the choice unless the choice is on
    // a layer at least as high with a z key at least as great.
    FrameObject* chosen = nullptr;
    surfaces.each([&](FrameObject& w) {
        if (chosen == nullptr) {
            chosen = &w;
            return;
        }
        const int32_t lc = chosen->layer != nullptr ? chosen->layer->index : 0;
        const int32_t lw = w.layer != nullptr ? w.layer->index : 0;
        if (!(lc >= lw && chosen->z_key >= w.z_key)) chosen = &w;
    });
    if (!settings_key_pressed(f, text_KbJump)) return;
    const double y = players.first().y;
    const double w = chosen->y;
    if (w - 16 <= y && y <= w + 4) {
        Pick drills(f, type_QuimboDrill);
        drills.each([](FrameObject& d) { value(d, drill_value::SkipJump) = 1; });
    }
}

namespace {

// The keyboard boost out of diggable ground (58) or a breakable (59): a drilling player whose
// drill overlaps that ground, and who overlaps what the drill does, presses jump.
void boost_key(Frames& f, int32_t ground_family, void (*boost)(Frames&)) {
    if (!running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value(p, player_value::State) == player_state::Drilling; }) ||
        !running()) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    Pick ground(f, ground_family);
    if (!pick_overlapping(drills, ground) || !pick_overlapping(players, ground)) return;
    if (settings_key_pressed(f, text_KbJump)) boost(f);
}

}  // namespace

void tick_begin_Global_58(Frames& f) { boost_key(f, family_DrillTilemaps, Global_drill_boost_tilemap); }
void tick_begin_Global_59(Frames& f) { boost_key(f, family_Breakables, Global_drill_boost_breakable); }

void tick_begin_Global_56(Frames& f) { crusher_key(f, false); }
void tick_begin_Global_57(Frames& f) { crusher_key(f, true); }

// ---- Animation chains --------------------------------------------------------------------------

void anim_finished_Global_QuimboPlayer_1(Frames&, SpriteObject& t) {
    if (value(t, player_value::State) == player_state::LevelStart && t.animation_finished(text_Intro0)) {
        t.set_animation(text_Intro1, 1);
    }
}

void anim_finished_Global_QuimboPlayer_2(Frames& f, SpriteObject& t) {
    if (value(t, player_value::State) != player_state::LevelStart || !t.animation_finished(text_Intro1)) {
        return;
    }
    value(t, player_value::State) = player_state::OnFoot;
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) {
        d.set_collisions_enabled(true);
        d.flags |= flag_visible;
        as_sprite(d).set_animation(text_Idle, 1);
        d.set_angle(0);
    });
    the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) { value(w, 3) = 0; });
}

void anim_finished_Global_QuimboPlayer_3(Frames&, SpriteObject& t) {
    if (t.animation_finished(text_Outro0)) t.set_animation(text_Outro1, 1);
}

void anim_finished_Global_QuimboPlayer_4(Frames& f, SpriteObject& t) {
    if (!running() || value(t, player_value::State) != player_state::OnFoot || !pause_hidden(f)) return;
    PlatformBehaviour* pb = platform_of(t);
    if (pb == nullptr || !pb->is_on_floor() || pb->is_moving()) return;
    if (overlaps_any(f, t, type_Boss3TilesB, 0, 1)) return;
    if (t.animation_finished(text_Land)) t.set_animation(text_Idle, 0);
}

void anim_finished_Global_QuimboPlayer_5(Frames&, SpriteObject& t) {
    if (running() && value(t, player_value::State) == player_state::Drilling &&
        t.animation_finished(text_DrillFlip)) {
        t.set_animation(text_Drill, 1);
    }
}

void anim_finished_Global_QuimboPlayer_6(Frames&, SpriteObject& t) {
    if (running() && value(t, player_value::State) == player_state::Drilling &&
        t.animation_finished(text_DrillSpin)) {
        t.set_animation(text_Drill, 1);
    }
}
