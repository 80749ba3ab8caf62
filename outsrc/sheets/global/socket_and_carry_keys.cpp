// Bound keys of the Global sheet's fourth tick-begin pass: the jump key out of a socket (flag,
// elevator, wheel, cart, pump), the cancel key that drops a carried item, and the mecha suit's
// and the NarMobile's keys.
#include <utility>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/keyboard_mouse.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

// Player values as the key blocks name them (the same slots as the controller's State,
// DrillAttached, LateJump and Launched).
constexpr int32_t Mode = 1;
constexpr int32_t Carrying = 5;
constexpr int32_t PendingJump = 16;
constexpr int32_t SocketLock = 25;

constexpr int32_t cart_group = 5;  // group-active flag of the cart group

// The key whose virtual-key code Settings holds under `key` went down this tick.
bool pressed(Frames& f, const RuntimeString& key) {
    int32_t vk = settings_code(f, key, 0x1FF);
    return vk > 0 && is_key_pressed(vk_to_sdl_key(vk));
}

bool not_paused(Frames& f) { return !layer_shown(f, drill_layer::Pause); }

PlatformBehaviour* platform_of(FrameObject& o) {
    for (Behaviour* b : o.behaviours) {
        if (auto* pb = dynamic_cast<PlatformBehaviour*>(b)) return pb;
    }
    return nullptr;
}

void jump_up(FrameObject& p) {
    if (PlatformBehaviour* pb = player_platform(p)) pb->set_vector_y(-pb->jump_strength);
}

void shake_cameras(Frames& f) {
    float m = static_cast<float>(frame_state(f).Screenshake * 2);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, 0.4f); });
}

void release_sound(Frames& f) {
    play_sound(f, text_drillchink, 0, text_DrillChink);
    set_rate(text_DrillChink, random_range(1.0f, 1.1f));
}

// Each picked mechanism moves just behind its paired player.
void behind_players(Pick& mechanisms, Pick& players) {
    uint32_t k = 0;
    mechanisms.each([&](FrameObject& m) { m.move_behind(&players.paired(k++)); });
}

// "Tag" followed by the reference text of the instance.
RuntimeString tag_of(const RuntimeString& word, FrameObject& o) {
    RuntimeString ref;
    number_to_text(ref, encode_instance_ref(&o));
    RuntimeString tag;
    string_concat_moved(tag, word, std::move(ref));
    return tag;
}

// Players plugged in (mode 2) and the mechanisms of `type` engaged (mode slot = 1).
bool socket_picks(Pick& players, Pick& mechanisms, int32_t mode_slot) {
    return players.where([](FrameObject& p) { return value_of(p, Mode) == 2; }) &&
           mechanisms.where([&](FrameObject& m) { return value_of(m, mode_slot) == 1; });
}

// One member of the drop family: the item, its tag and vibrate thunk, the group run after.
struct DropRow {
    int32_t item_type;
    bool time_scale_first;  // the lock-on drill tests the time scale before the modes
    bool plays_default;
    const RuntimeString* tag;
    double (*vibrate)(Frames&, double, double, double, double);
    void (*then)(Frames&);
};

void drop_item(Frames& f, const DropRow& row) {
    Pick items(f, row.item_type);
    if (!items.where([](FrameObject& o) { return value_of(o, 0) == 1; })) return;
    Pick reticles(f, type_GrappleReticle);
    if (!reticles.where([](FrameObject& r) { return !instance_visible(r); })) return;
    Pick players(f, type_QuimboPlayer);
    if (row.time_scale_first && !game_running()) return;
    if (!players.where([](FrameObject& p) { return value_of(p, Mode) != 33; }) ||
        !players.where([](FrameObject& p) { return value_of(p, Mode) != 3; })) {
        return;
    }
    if (!row.time_scale_first && !game_running()) return;
    if (!pressed(f, text_KbCancel)) return;
    items.each([&](FrameObject& o) {
        value_of(o, 0) = 0;
        if (row.plays_default) sprite_of(o).set_animation(text_Default, 1);
        if (PlatformBehaviour* pb = platform_of(o)) {
            pb->set_enabled(true);
            pb->set_vector_y(-30.0f);
        }
        value_of(o, 1) = 1;
    });
    players.each([](FrameObject& p) { value_of(p, Carrying) = 0; });
    behind_players(items, players);
    play_sound(f, text_drillchink, -4, *row.tag);
    double o = settings_number(f, text_OptVibe);
    row.vibrate(f, 0, 180, o * 0.02, o * 0.02);
    row.then(f);
}

}  // namespace

// ---- Jumping out of a socket ----------------------------------------------------------------

void tick_begin_Global_64(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick sockets(f, type_FlagSocket);
    if (!socket_picks(players, sockets, 1) || !not_paused(f) || !pressed(f, text_KbJump)) return;
    stop_tag(text_FlagUp);
    behind_players(sockets, players);
    uint32_t k = 0;
    each_instance_of(type_Flag,
                     [&](FrameObject& flag) { flag.move_in_front_of(&sockets.paired(k++)); });
    sockets.each([](FrameObject& s) { value_of(s, 2) = value_of(s, 3); });
    sockets.each([](FrameObject& s) { value_of(s, 1) = 0; });
    players.each([](FrameObject& p) { value_of(p, Mode) = 0; });
    players.each([](FrameObject& p) { value_of(p, SocketLock) = 1; });
    players.each([](FrameObject& p) { p.move_at_angle(270, 1); });
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* pb = player_platform(p)) pb->set_enabled(true);
    });
    players.each([](FrameObject& p) { jump_up(p); });
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* pb = player_platform(p)) pb->set_vector_x(0.0f);
    });
    shake_cameras(f);
    Global_flag_release(f);
}

void tick_begin_Global_65(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick elevators(f, type_Elevator);
    if (!socket_picks(players, elevators, 1) || !pressed(f, text_KbJump)) return;
    players.each([](FrameObject& p) { value_of(p, SocketLock) = 1; });
    behind_players(elevators, players);
    uint32_t k = 0;
    elevators.each([&](FrameObject& e) {
        FrameObject& lift = container_member(e, type_Lift);
        FrameObject& p = players.paired(k++);
        if (&lift != &e) lift.move_behind(&p);
    });
    elevators.each([](FrameObject& e) { value_of(e, 2) = value_of(e, 3); });
    elevators.each([](FrameObject& e) { value_of(e, 1) = 2; });
    players.each([](FrameObject& p) { value_of(p, Mode) = 0; });
    players.each([](FrameObject& p) { p.move_at_angle(270, 1); });
    players.each([](FrameObject& p) { jump_up(p); });
    players.each([](FrameObject& p) { value_of(p, PendingJump) = 1; });
    shake_cameras(f);
    stop_tag(tag_of(text_ElevatorUp, elevators.first()));
    release_sound(f);
    Global_socket_release_nudge(f);
}

void tick_begin_Global_66(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick wheels(f, type_WheelSocket);
    if (!socket_picks(players, wheels, 0) || !not_paused(f) || !pressed(f, text_KbJump)) return;
    behind_players(wheels, players);
    wheels.each([](FrameObject& w) { value_of(w, 1) = 0.2; });
    wheels.each([](FrameObject& w) { value_of(w, 0) = 2; });
    players.each([](FrameObject& p) { value_of(p, Mode) = 0; });
    players.each([](FrameObject& p) { value_of(p, SocketLock) = 1; });
    players.each([](FrameObject& p) { jump_up(p); });
    shake_cameras(f);
    release_sound(f);
    Global_socket_release_nudge(f);
}

void tick_begin_Global_67(Frames& f) {
    if (frame_state(f).group_active[cart_group] == 0) return;
    Pick players(f, type_QuimboPlayer);
    Pick carts(f, type_Cart);
    if (!socket_picks(players, carts, 4) || !not_paused(f) || !pressed(f, text_KbJump)) return;
    stop_tag(tag_of(text_CartForward, carts.first()));
    carts.each([](FrameObject& c) { value_of(c, 5) = value_of(c, 6); });
    carts.each([](FrameObject& c) { value_of(c, 4) = 0; });
    players.each([](FrameObject& p) { value_of(p, Mode) = 0; });
    players.each([](FrameObject& p) { value_of(p, SocketLock) = 1; });
    players.each([](FrameObject& p) { p.set_angle(0); });
    players.each([](FrameObject& p) { jump_up(p); });
    shake_cameras(f);
    players.each([](FrameObject& p) { p.move_to_front(); });
    each_instance_of(type_QuimboDrill, [](FrameObject& d) { d.move_to_front(); });
    each_instance_of(type_DropThrough, [](FrameObject& d) { value_of(d, 1) = 1; });
}

void tick_begin_Global_68(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick pumps(f, type_PumpSwitch);
    if (!socket_picks(players, pumps, 1) || !pressed(f, text_KbJump)) return;
    behind_players(pumps, players);
    pumps.each([](FrameObject& s) { value_of(s, 2) = value_of(s, 3); });
    pumps.each([](FrameObject& s) { value_of(s, 1) = 0; });
    players.each([](FrameObject& p) { value_of(p, Mode) = 0; });
    players.each([](FrameObject& p) { value_of(p, SocketLock) = 1; });
    players.each([](FrameObject& p) { p.move_at_angle(270, 1); });
    players.each([](FrameObject& p) { jump_up(p); });
    shake_cameras(f);
    stop_tag(text_Pump);
    release_sound(f);
    Global_socket_release_nudge(f);
}

void Global_socket_release_nudge(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) {
        if (!sprite_of(p).is_mirrored()) p.set_x(p.x - 6);
    });
    players.each([](FrameObject& p) {
        if (sprite_of(p).is_mirrored()) p.set_x(p.x + 6);
    });
}

// ---- Dropping carried items, mecha suit and NarMobile keys -----------------------------------

void tick_begin_Global_69(Frames& f) {
    drop_item(f, {type_RocketLauncher, false, true, &text_RocketDrop, call_vibrate_RocketLauncher,
                  Global_rocket_launcher_dropped});
}

void tick_begin_Global_70(Frames& f) {
    drop_item(f, {type_LockonDrill, true, false, &text_MGDrop, call_vibrate_LockonDrill,
                  Global_lockon_drill_dropped});
}

void tick_begin_Global_71(Frames& f) {
    if (pressed(f, text_KbCancel)) Global_mecha_cancel(f);
}

void tick_begin_Global_72(Frames& f) {
    Pick suits(f, type_MechaSuit);
    if (!suits.where([](FrameObject& m) { return value_of(m, 0) == 1; }) ||
        !pressed(f, text_KbDrill)) {
        return;
    }
    if (suits.where([](FrameObject& m) { return value_of(m, 2) <= 0; })) Global_mecha_drill(f);
}

void tick_begin_Global_73(Frames& f) {
    drop_item(f, {type_Key, false, false, &text_KeyDrop, call_vibrate_Key, Global_key_dropped});
}

void tick_begin_Global_74(Frames& f) {
    Pick bodies(f, type_NarMobileBody);
    if (bodies.where([](FrameObject& b) { return value_of(b, 1) == 1; }) &&
        pressed(f, text_KbCancel)) {
        Global_narmobile_leave(f);
    }
}

void tick_begin_Global_75(Frames& f) {
    Pick bodies(f, type_NarMobileBody);
    if (bodies.where([](FrameObject& b) { return value_of(b, 1) == 1; }) &&
        pressed(f, text_KbJump)) {
        Global_narmobile_leave(f);
    }
}
