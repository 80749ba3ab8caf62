// The Global sheet's tick-begin blocks for the keyboard and the music: the level music loops,
// the last-key read-out and the rebinding capture, the developer and fly-mode keys, the pause
// menu, options window, exit prompt and results keys, and the key-release blocks. Each block
// keeps its dispatcher name (tick_begin_Global_<n>); the names that say what it does are in
// routine_names.h.
#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/global_core.h"
#include "outsrc/sheets/global/global_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

namespace {

using namespace global_layer;

constexpr int32_t music_group_flag = 3;  // the group-active flag of the level music
constexpr int32_t frame_Main_Menu = 1;
constexpr int32_t frame_DevMenu = 37;
constexpr int32_t rebind_timer_tag = 7;      // the MenuWindow timer that hands a captured key on
constexpr double level_end_state = 666;      // QuimboPlayer.Mode during the level's end
constexpr double results_panel_down_y = 140;  // a results panel below this has slid in

// MenuWindow values.
namespace menu_window {
constexpr int32_t Page = 1, Locked = 3, AwaitKey = 4, Scroll = 5, ScrollTarget = 6,
                  CursorMoved = 7;
}

bool is_debug_build(Frames& f) { return string_equals(f.BuildType, text_Debug); }
bool left_shift_held() { return is_key_down(SDLK_LSHIFT); }

// Go to layout n when no switch is pending; true when it was requested.
bool go_to_frame(Frames& f, int32_t n) {
    if (f.requested_frame != -1) return false;
    f.requested_frame = n;
    return true;
}

double& value(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }

bool current_layout_is(Frames& f, const RuntimeString& name) {
    return f.current_frame != nullptr && string_equals(f.current_frame->name, name);
}

// ---- Level music loops -------------------------------------------------------------------------

// A looping track under "BGM", restarted by its layout's block when the tag reports its end.
struct MusicLoopRow {
    const RuntimeString* layout;
    const RuntimeString* track;
    bool needs_player_above;  // a QuimboPlayer above y 7886 (the deep ends keep their own music)
    bool low_pass;            // a silent low-pass filter goes on with every start
    bool second_layer_idle;   // "BGM2" must not be playing either
};
constexpr double music_player_limit_y = 7886;

const MusicLoopRow music_rows[] = {
    {&text_1_1, &text_wobbix_1_1_molemines, false, true, false},
    {&text_1_2, &text_wobbix_1_2, false, false, false},
    {&text_1_3, &text_wobbix_1_3_cannonsaway, false, false, false},
    {&text_1_A, &text_wobbix_1_a_dnbairy, false, false, false},
    {&text_2_1, &text_wobbix_2_1_grabity, false, false, false},
    {&text_2_2, &text_wobbix_jungle1, false, false, false},
    {&text_2_3, &text_wobbix_2_3_hornhouse, false, false, false},
    {&text_2_4, &text_wobbix_2_4_main_loop, false, false, false},
    {&text_2_A, &text_wobbix_dnb_beachy, false, false, false},
    {&text_3_1, &text_wobbix_3_1_mainloop, true, false, false},
    {&text_3_2, &text_wobbix_3_2_newwave, false, false, true},
    {&text_3_3, &text_wobbix_3_3_analog, false, false, false},
    {&text_3_4, &text_wobbix_funkbassguitar_full, false, false, false},
    {&text_3_A, &text_wobbix_3_a_icefirehouse, false, false, false},
    {&text_4_1, &text_wobbix_4_1_main_loop, true, false, false},
    {&text_4_2, &text_wobbix_4_2_analogchop, false, false, false},
    {&text_4_3, &text_wobbix_4_3_trumpetbass, false, false, false},
    {&text_4_A, &text_wobbix_4_a_spookycove, true, false, false},
};
static_assert(std::size(music_rows) == 18);

void level_music_loop(Frames& f, const MusicLoopRow& row) {
    GeneratedFrameState& s = frame_state(f);
    if (s.group_active[music_group_flag] == 0) return;
    if (!current_layout_is(f, *row.layout)) return;
    if (g_media.is_tag_playing(text_BGM)) return;
    if (row.second_layer_idle && g_media.is_tag_playing(text_BGM2)) return;
    if (row.needs_player_above) {
        Pick players(f, type_QuimboPlayer);
        if (!players.where([](FrameObject& p) { return p.y < music_player_limit_y; })) return;
    }
    if (!g_media.has_tag_ended(text_BGM)) return;
    g_media.play_by_name(*row.track, true, true, music_volume(f, s.BGMoffset), text_BGM, 0.0f);
    if (row.low_pass) g_media.add_filter_effect_c2(text_BGM, 0, 30.0f, 12.0f, 3.0f, 250.0f, 0.0f);
}

// ---- Options page and rebinding ------------------------------------------------------------

// The pause menu's options page is open: its MenuWindow instances on "OptionsBase" are kept.
bool options_page_open(Frames& f, Pick& windows) {
    if (!layer_shown(f, Pause) || frame_state(f).PauseMenu != 2 || !layer_shown(f, OptionsBase)) {
        return false;
    }
    Layer* base = layer_of(f, OptionsBase);
    return windows.where([&](FrameObject& w) { return w.layer == base; });
}

// Keys that are never captured while one of them is down.
const int32_t reserved_keys[] = {
    SDLK_ESCAPE, SDLK_CAPSLOCK,   SDLK_LGUI, SDLK_RGUI, SDLK_APPLICATION, SDLK_NUMLOCKCLEAR,
    SDLK_SCROLLLOCK, SDLK_PAUSE, SDLK_F1,   SDLK_F2,   SDLK_F3,          SDLK_F4,
    SDLK_F5,     SDLK_F6,         SDLK_F7,   SDLK_F8,   SDLK_F9,          SDLK_F10,
    SDLK_F11,    SDLK_F12,
};

// Run with the block's MenuWindow pick.
void Global_rebind_capture_key(Frames& f) {
    if (std::any_of(std::begin(reserved_keys), std::end(reserved_keys), is_key_down)) return;
    Pick waiting(f, type_MenuWindow);
    if (!waiting.where([](FrameObject& w) { return value(w, menu_window::AwaitKey) == 1; })) {
        return;
    }
    waiting.each([](FrameObject& w) {
        if (auto* timer = dynamic_cast<TimerBehaviour*>(w.behaviours[0])) {
            timer->start_timer(0.001f, 0, rebind_timer_tag);
        }
    });
}

// ---- Developer keys ------------------------------------------------------------------------

void Global_pad_buttons_toggle(Frames& f) {
    static const int32_t keep_pad_buttons[] = {type_PadButton, -1};
    {
        Pick hidden(f, type_PadButton);
        if (hidden.where([](FrameObject& b) { return !instance_visible(b); })) {
            wait_then(f, 0.001, Global_pad_buttons_show_wait, keep_pad_buttons);
        }
    }
    Pick shown(f, type_PadButton);
    if (shown.where([](FrameObject& b) { return instance_visible(b); })) {
        wait_then(f, 0.001, Global_pad_buttons_hide_wait, keep_pad_buttons);
    }
}

void step_health(Frames& f, double step) {
    GeneratedFrameState& s = frame_state(f);
    s.Health = std::clamp(s.Health + step, 0.0, 8.0);
}

// ---- Fly mode ------------------------------------------------------------------------------

bool fly_key_allowed(Frames& f) {
    return is_debug_build(f) && frame_state(f).FlyMode == 1 && !left_shift_held();
}

bool fly_warp_allowed(Frames& f) {
    return fly_key_allowed(f) && !Gamepad::is_button_down(1, 5);
}

// The view jumps to the first warp point numbered the paired player's warp index + step.
void fly_warp_step(Frames& f, double step) {
    Pick players(f, type_QuimboPlayer);
    Pick warps(f, type_WarpPoint);
    uint32_t k = 0;
    bool any = warps.where([&](FrameObject& w) {
        FrameObject& p = players.paired(k++);
        return w.values->numbers[0] == p.values->numbers[player_value::WarpIndex] + step;
    });
    if (any) f.set_scroll(warps.first().x, warps.first().y);
}

// ---- Pause menu ------------------------------------------------------------------------------

void menu_sound(Frames& f, const RuntimeString& name, double base, const RuntimeString& tag) {
    g_media.play_by_name(name, false, false, sfx_volume(f, base), tag, 0.0f);
}

void apply_game_speed(Frames& f) {
    the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
}

bool pause_menu_idle(Frames& f, Pick& frames) {
    return layer_shown(f, Pause) &&
           frames.where([](FrameObject& m) { return !as_sprite(m).is_animation_playing(text_Open2); }) &&
           !layer_shown(f, OptionsBase);
}

// The exit prompt is open: the pause frame plays "Open2" on "Pause" while item 3 is chosen.
bool exit_prompt_open(Frames& f, Pick& frames) {
    Layer* pause = layer_of(f, Pause);
    return layer_shown(f, Pause) && frame_state(f).PauseMenu == 3 &&
           frames.where([](FrameObject& m) { return as_sprite(m).is_animation_playing(text_Open2); }) &&
           frames.where([&](FrameObject& m) { return m.layer == pause; });
}

// "0037": the whole part of n, left-padded with zeros to four digits.
void padded_amount(RuntimeString& out, const RuntimeString& prefix, double n) {
    RuntimeString digits;
    number_to_text(digits, std::trunc(n));
    RuntimeString padded;
    for (uint32_t i = digits.size(); i < 4; ++i) padded.append("0", 1);
    padded.append(digits);
    string_concat_moved(out, prefix, std::move(padded));
}

void tick_begin_Global_results_skip_tally(Frames& f) {
    {
        Pick texts(f, type_MenuText);
        if (texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_Gold); })) {
            texts.each([](FrameObject& t) {
                t.values->numbers[0] = 0;
                RuntimeString shown;
                padded_amount(shown, empty_string, t.values->numbers[0]);
                static_cast<SpriteFont&>(t).set_text(shown);
            });
        }
    }
    Pick texts(f, type_MenuText);
    if (texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_TallyGold); })) {
        double gold = frame_state(f).Gold;
        texts.each([&](FrameObject& t) {
            t.values->numbers[0] = gold;
            RuntimeString shown;
            padded_amount(shown, text_341, t.values->numbers[0]);
            static_cast<SpriteFont&>(t).set_text(shown);
        });
    }
}

// ---- Options window keys -------------------------------------------------------------------

using Thunk = double (*)(Frames&);

void options_confirm_or_cancel(Frames& f, const RuntimeString& key, Thunk thunk) {
    Pick windows(f, type_MenuWindow);
    if (!options_page_open(f, windows) || !settings_key_pressed(f, key)) return;
    Pick resting(f, type_MenuWindow);
    if (resting.where([](FrameObject& w) { return value(w, menu_window::AwaitKey) == 0; })) {
        thunk(f);
    }
}

void options_direction(Frames& f, const RuntimeString& key, Thunk thunk) {
    Pick windows(f, type_MenuWindow);
    if (!options_page_open(f, windows) || !layer_shown(f, OptionsBase)) return;
    if (!windows.where([](FrameObject& w) { return value(w, menu_window::AwaitKey) == 0; })) return;
    if (layer_shown(f, InputConfirm)) return;
    if (settings_key_pressed(f, key)) thunk(f);
}

// ---- Key releases ------------------------------------------------------------------------------

PlatformBehaviour* platform_of(FrameObject& o) {
    return dynamic_cast<PlatformBehaviour*>(o.behaviours[0]);
}

// A drill steered by a direction key keeps its heading when the key goes up, while it and the
// player overlap the dug family.
void drill_release(Frames& f, const RuntimeString& key, int32_t family) {
    if (!game_running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return p.values->numbers[player_value::State] == player_state::Drilling;
        }) ||
        !game_running()) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    Pick dug(f, family);
    // The drills that overlap an instance of the family, and of the family those overlapped.
    std::vector<FrameObject*> touched;
    bool any = drills.where([&](FrameObject& d) {
        bool hit = false;
        dug.each([&](FrameObject& t) {
            if (FrameObject::overlaps(&d, &t)) {
                hit = true;
                if (std::find(touched.begin(), touched.end(), &t) == touched.end()) touched.push_back(&t);
            }
        });
        return hit;
    });
    if (!any) return;
    dug.where([&](FrameObject& t) {
        return std::find(touched.begin(), touched.end(), &t) != touched.end();
    });
    if (!players.where([&](FrameObject& p) {
            bool hit = false;
            dug.each([&](FrameObject& t) { hit = hit || FrameObject::overlaps(&p, &t); });
            return hit;
        })) {
        return;
    }
    if (!settings_key_released(f, key)) return;
    if (frame_state(f).FakeLstick == 0) {
        drills.each([](FrameObject& d) {
            d.values->numbers[drill_value::TargetAngle] = as_sprite(d).get_angle();
        });
    }
}

void Global_rocket_release_fire(Frames& f) {
    {
        Pick launchers(f, type_RocketLauncher);
        if (launchers.where([](FrameObject& l) { return as_sprite(l).is_animation_playing(text_Charge0); })) {
            launchers.each([](FrameObject& l) { as_sprite(l).set_animation(text_Default, 1); });
        }
    }
    Pick launchers(f, type_RocketLauncher);
    if (!launchers.where([](FrameObject& l) { return as_sprite(l).is_animation_playing(text_Charge1); })) {
        return;
    }
    GeneratedFrameState& s = frame_state(f);
    {
        Pick cameras(f, type_CameraFocus);
        cameras.each([&](FrameObject& c) { shake(c, static_cast<float>(s.Screenshake), 0.4f); });
    }
    launchers.each([](FrameObject& l) {
        l.values->numbers[0] = 2;
        l.set_y(l.y - 6);
    });
    {
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { p.values->numbers[player_value::DrillAttached] = 0; });
    }
    play_sound(f, text_rocket1, 0, text_DrillRocket);
    repeat(f, 8, [&] { Global_rocket_smoke_a(f); });
    repeat(f, 8, [&] { Global_rocket_smoke_b(f); });
    wait_then(f, 0.01, Global_rocket_fired_wait, nullptr);
}

}  // namespace

// ---- Level music loops, in the order of the rows ----------------------------------------------

void tick_begin_Global_1(Frames& f) { level_music_loop(f, music_rows[0]); }
void tick_begin_Global_2(Frames& f) { level_music_loop(f, music_rows[1]); }
void tick_begin_Global_3(Frames& f) { level_music_loop(f, music_rows[2]); }
void tick_begin_Global_4(Frames& f) { level_music_loop(f, music_rows[3]); }
void tick_begin_Global_5(Frames& f) { level_music_loop(f, music_rows[4]); }
void tick_begin_Global_6(Frames& f) { level_music_loop(f, music_rows[5]); }
void tick_begin_Global_7(Frames& f) { level_music_loop(f, music_rows[6]); }
void tick_begin_Global_8(Frames& f) { level_music_loop(f, music_rows[7]); }
void tick_begin_Global_9(Frames& f) { level_music_loop(f, music_rows[8]); }
void tick_begin_Global_10(Frames& f) { level_music_loop(f, music_rows[9]); }
void tick_begin_Global_11(Frames& f) { level_music_loop(f, music_rows[10]); }

// The second layer of "3-2": restarted 28.75 s in whenever it ended, whatever "BGM" does.
void tick_begin_Global_12(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.group_active[music_group_flag] == 0 || !current_layout_is(f, text_3_2)) return;
    if (!g_media.has_tag_ended(text_BGM2)) return;
    g_media.play_by_name(text_wobbix_3_2_newwave_intro2a, true, true,
                         music_volume(f, s.BGMoffset - 6), text_BGM2, 0.0f);
    g_media.seek(text_BGM2, 28.75);
}

void tick_begin_Global_13(Frames& f) { level_music_loop(f, music_rows[11]); }
void tick_begin_Global_14(Frames& f) { level_music_loop(f, music_rows[12]); }
void tick_begin_Global_15(Frames& f) { level_music_loop(f, music_rows[13]); }
void tick_begin_Global_16(Frames& f) { level_music_loop(f, music_rows[14]); }
void tick_begin_Global_17(Frames& f) { level_music_loop(f, music_rows[15]); }
void tick_begin_Global_18(Frames& f) { level_music_loop(f, music_rows[16]); }
void tick_begin_Global_19(Frames& f) { level_music_loop(f, music_rows[17]); }

// ---- Any key: the read-out and the rebinding capture --------------------------------------------

void tick_begin_Global_20(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (!is_debug_build(f) || (s.DevHUD != 1 && s.DevHUD != 2)) return;
    Pick texts(f, type_DebugText);
    if (!texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_LastInput); })) {
        return;
    }
    const InputTable& keys = the_manager.keys;
    for (int32_t i = 0; i < keys.count; ++i) {
        if (keys.entries[i].state != 0) continue;
        s.last_key_code = sdl_key_to_vk(keys.entries[i].code);
        RuntimeString shown;
        concat_number(shown, text_Last_Key, s.last_key_code);
        texts.each([&](FrameObject& t) { static_cast<SpriteFont&>(t).set_text(shown); });
    }
}

void tick_begin_Global_21(Frames& f) {
    Pick windows(f, type_MenuWindow);
    if (!options_page_open(f, windows) || !layer_shown(f, OptionsBase)) return;
    GeneratedFrameState& s = frame_state(f);
    const InputTable& keys = the_manager.keys;
    for (int32_t i = 0; i < keys.count; ++i) {
        if (keys.entries[i].state != 0) continue;
        s.last_key_code = sdl_key_to_vk(keys.entries[i].code);
        Global_rebind_capture_key(f);
    }
}

// ---- Fixed keys --------------------------------------------------------------------------------

// F11: fullscreen on and off (no build test).
void tick_begin_Global_22(Frames& f) {
    if (is_key_pressed(SDLK_F11)) wait_then(f, 0.001, fullscreen_toggle_wait, nullptr);
}

// Left Shift + R: wipe the settings and the save data, back to the main menu.
void tick_begin_Global_23(Frames& f) {
    if (!is_debug_build(f) || !left_shift_held() || !is_key_pressed(SDLK_r)) return;
    for (int32_t type : {static_cast<int32_t>(type_Settings), static_cast<int32_t>(type_SaveDictionary)}) {
        Pick dictionaries(f, type);
        dictionaries.each([](FrameObject& d) { static_cast<DictionaryObject&>(d).clear(); });
    }
    local_storage().clear();
    go_to_frame(f, frame_Main_Menu);
}

// Backquote with left Shift: the on-screen pad buttons flip.
void tick_begin_Global_24(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_BACKQUOTE) || !left_shift_held()) return;
    Global_pad_buttons_toggle(f);
}

// Tab: the developer overlay steps 0, 1, 2, 3, 0.
void tick_begin_Global_25(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_TAB)) return;
    GeneratedFrameState& s = frame_state(f);
    s.DevHUD += 1;
    if (s.DevHUD == 4) s.DevHUD = 0;
}

// F2: the developer menu.
void tick_begin_Global_26(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F2)) return;
    g_media.stop_all();
    the_manager.set_time_scale(1.0f);
    GeneratedFrameState& s = frame_state(f);
    s.Gamespeed = 1;
    s.CurrentLevelName = empty_string;
    go_to_frame(f, frame_DevMenu);
}

// F3: restart the level.
void tick_begin_Global_27(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F3)) return;
    g_media.stop_all();
    wait_then(f, 0.001, Global_restart_wait, nullptr);
}

// F4: restart the level where the player and the camera are now.
void tick_begin_Global_28(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F4)) return;
    GeneratedFrameState& s = frame_state(f);
    {
        Pick players(f, type_QuimboPlayer);
        s.DevPosX = players.first().x;
        s.DevPosY = players.first().y;
    }
    {
        Pick cameras(f, type_Camera);
        s.DevCamX = cameras.first().x;
        s.DevCamY = cameras.first().y;
    }
    g_media.stop_all();
    wait_then(f, 0.001, Global_restart_here_wait, nullptr);
}

// F5: one step of a frozen game.
void tick_begin_Global_29(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F5)) return;
    the_manager.set_time_scale(1.0f);
    wait_then(f, 0.001, Global_freeze_wait, nullptr);
}

// F6: freeze, or run again.
void tick_begin_Global_30(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F6)) return;
    if (the_manager.time_scale > 0.0f) wait_then(f, 0.001, Global_freeze_wait, nullptr);
    if (the_manager.time_scale == 0.0f) {
        the_manager.set_time_scale(1.0f);
        frame_state(f).Gamespeed = 1;
    }
}

// F7: fly mode.
void tick_begin_Global_31(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_F7)) return;
    frame_state(f).FlyMode += 1;
}

// Fly mode, left Ctrl: the mecha suit comes to the view.
void tick_begin_Global_32(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_LCTRL) || frame_state(f).FlyMode != 1 ||
        left_shift_held()) {
        return;
    }
    Pick suits(f, type_MechaSuit);
    suits.each([&](FrameObject& m) { m.set_position(f.scroll_x, f.scroll_y); });
}

// Fly mode, K: back to play at the game speed of the options.
void tick_begin_Global_33(Frames& f) {
    if (!is_debug_build(f) || !is_key_pressed(SDLK_k) || frame_state(f).FlyMode != 1 ||
        left_shift_held()) {
        return;
    }
    frame_state(f).FlyMode = 0;
    apply_game_speed(f);
}

void tick_begin_Global_34(Frames& f) {
    if (fly_warp_allowed(f) && is_key_pressed(SDLK_LEFT)) fly_warp_step(f, -1);
}

void tick_begin_Global_35(Frames& f) {
    if (fly_warp_allowed(f) && is_key_pressed(SDLK_RIGHT)) fly_warp_step(f, 1);
}

void tick_begin_Global_36(Frames& f) {
    if (fly_warp_allowed(f) && is_key_pressed(SDLK_DOWN)) Global_fly_warp_start(f);
}

void tick_begin_Global_37(Frames& f) {
    if (fly_warp_allowed(f) && is_key_pressed(SDLK_UP)) Global_fly_warp_end(f);
}

// Left Shift + O / P: health down / up, within 0..8.
void tick_begin_Global_38(Frames& f) {
    if (is_debug_build(f) && left_shift_held() && is_key_pressed(SDLK_o)) step_health(f, -1);
}

void tick_begin_Global_39(Frames& f) {
    if (is_debug_build(f) && left_shift_held() && is_key_pressed(SDLK_p)) step_health(f, 1);
}

// Escape on the options page steps back, unless the window waits for a key.
void tick_begin_Global_40(Frames& f) {
    Pick windows(f, type_MenuWindow);
    if (!options_page_open(f, windows) || !is_key_pressed(SDLK_ESCAPE)) return;
    Pick resting(f, type_MenuWindow);
    if (resting.where([](FrameObject& w) { return value(w, menu_window::AwaitKey) == 0; })) {
        call_menu_back(f);
    }
}

// ---- Bound keys: pause menu, options window, exit prompt, results ---------------------------

void tick_begin_Global_41(Frames& f) {
    if (settings_key_pressed(f, text_KbPause)) Global_pause_toggle(f);
}

void tick_begin_Global_42(Frames& f) {
    Pick frames(f, type_MenuFrame);
    if (!pause_menu_idle(f, frames) || !settings_key_pressed(f, text_KbUp)) return;
    frame_state(f).PauseMenu -= 1;
    menu_sound(f, text_map2, -4, empty_string);
}

void tick_begin_Global_43(Frames& f) {
    Pick frames(f, type_MenuFrame);
    if (!pause_menu_idle(f, frames) || !settings_key_pressed(f, text_KbDown)) return;
    frame_state(f).PauseMenu += 1;
    menu_sound(f, text_map1, -4, empty_string);
}

void tick_begin_Global_44(Frames& f) {
    Pick frames(f, type_MenuFrame);
    if (!pause_menu_idle(f, frames) || !settings_key_pressed(f, text_KbJump)) return;
    Layer* pause = layer_of(f, Pause);
    if (frames.where([&](FrameObject& m) { return m.layer == pause; })) {
        Global_pause_select_item(f);
    }
}

void tick_begin_Global_45(Frames& f) { options_confirm_or_cancel(f, text_KbConfirm, call_menu_confirm_1); }
void tick_begin_Global_46(Frames& f) { options_confirm_or_cancel(f, text_KbCancel, call_menu_back); }
void tick_begin_Global_47(Frames& f) { options_direction(f, text_KbUp, call_menu_previous); }
void tick_begin_Global_48(Frames& f) { options_direction(f, text_KbDown, call_menu_next); }
void tick_begin_Global_49(Frames& f) { options_direction(f, text_KbLeft, call_menu_left); }
void tick_begin_Global_50(Frames& f) { options_direction(f, text_KbRight, call_menu_right); }

void tick_begin_Global_51(Frames& f) {
    Pick frames(f, type_MenuFrame);
    if (exit_prompt_open(f, frames) && settings_key_pressed(f, text_KbCancel)) {
        Global_exit_prompt_close(f);
    }
}

void tick_begin_Global_52(Frames& f) {
    Pick frames(f, type_MenuFrame);
    if (!exit_prompt_open(f, frames) ||
        !frames.where([](FrameObject& m) { return as_sprite(m).frame > 5; }) ||
        !settings_key_pressed(f, text_KbJump)) {
        return;
    }
    Global_exit_dialog_accept(f);
}

void tick_begin_Global_53(Frames& f) {
    Pick panels(f, type_HudPanel);
    if (!panels.where([](FrameObject& p) { return instance_visible(p); }) ||
        !panels.where([](FrameObject& p) {
            return as_sprite(p).is_animation_playing(text_Top) ||
                   as_sprite(p).is_animation_playing(text_TopBoss);
        }) ||
        !panels.where([](FrameObject& p) { return p.y > results_panel_down_y; }) ||
        !settings_key_pressed(f, text_KbJump)) {
        return;
    }
    tick_begin_Global_results_skip_tally(f);
}

// ---- Key releases ------------------------------------------------------------------------------

// A jump let go while rising is cut short.
void tick_begin_Global_76(Frames& f) {
    if (!game_running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return p.values->numbers[player_value::State] == player_state::OnFoot;
        }) ||
        layer_shown(f, Pause) || !settings_key_released(f, text_KbJump)) {
        return;
    }
    if (!players.where([](FrameObject& p) {
            PlatformBehaviour* platform = platform_of(p);
            return platform != nullptr && platform->is_jumping();
        })) {
        return;
    }
    players.each([](FrameObject& p) {
        PlatformBehaviour* platform = platform_of(p);
        platform->set_vector_y(platform->get_vector_y() * 0.5f);
    });
}

void tick_begin_Global_77(Frames& f) { drill_release(f, text_KbUp, family_DrillTilemaps); }
void tick_begin_Global_78(Frames& f) { drill_release(f, text_KbDown, family_DrillTilemaps); }
void tick_begin_Global_79(Frames& f) { drill_release(f, text_KbLeft, family_DrillTilemaps); }
void tick_begin_Global_80(Frames& f) { drill_release(f, text_KbRight, family_DrillTilemaps); }
void tick_begin_Global_81(Frames& f) { drill_release(f, text_KbUp, family_Breakables); }
void tick_begin_Global_82(Frames& f) { drill_release(f, text_KbDown, family_Breakables); }
void tick_begin_Global_83(Frames& f) { drill_release(f, text_KbLeft, family_Breakables); }
void tick_begin_Global_84(Frames& f) { drill_release(f, text_KbRight, family_Breakables); }

// A charged rocket launcher fires when the drill key goes up.
void tick_begin_Global_85(Frames& f) {
    Pick launchers(f, type_RocketLauncher);
    if (!launchers.where([](FrameObject& l) { return l.values->numbers[0] == 1; }) ||
        !settings_key_released(f, text_KbDrill)) {
        return;
    }
    {
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { p.values->numbers[player_value::LockedOn] = 0; });  // aiming
    }
    Global_rocket_release_fire(f);
}

// The powered mecha suit's charged jump goes off when jump goes up.
void tick_begin_Global_86(Frames& f) {
    Pick suits(f, type_MechaSuit);
    if (!suits.where([](FrameObject& m) { return m.values->numbers[0] == 1; }) ||
        !suits.where([](FrameObject& m) {
            PlatformBehaviour* platform = platform_of(m);
            return platform != nullptr && platform->is_on_floor();
        }) ||
        !suits.where([](FrameObject& m) { return m.values->numbers[2] <= 0; }) ||
        !settings_key_released(f, text_KbJump)) {
        return;
    }
    Global_mecha_jump(f);
}

// ---- Wait continuations ------------------------------------------------------------------------

void Global_pad_buttons_show_wait(Frames& f) {
    Pick buttons(f, type_PadButton);
    buttons.each([](FrameObject& b) { b.flags |= flag_visible; });
}

void Global_pad_buttons_hide_wait(Frames& f) {
    Pick buttons(f, type_PadButton);
    buttons.each([](FrameObject& b) { b.flags &= ~flag_visible; });
}

void Global_restart_wait(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    s.FlyMode = 0;
    if (go_to_frame(f, f.frame_index)) set_persistent_flags(f);
    s.Gold = 0;
    s.Zoom = 1;
    s.Health = 4;
    Pick cameras(f, type_Camera);
    Pick players(f, type_QuimboPlayer);
    uint32_t k = 0;
    cameras.each([&](FrameObject& c) {
        FrameObject& p = players.paired(k++);
        c.set_position(p.x, p.y - 90);
    });
}

void Global_restart_here_wait(Frames& f) {
    if (go_to_frame(f, f.frame_index)) set_persistent_flags(f);
}

void Global_freeze_wait(Frames& f) {
    the_manager.set_time_scale(0.0f);
    frame_state(f).Gamespeed = 0;
}
