// The pause menu of every level (entry 13 of the Global body): placement by language, the
// Start toggle, the opening continuation, the list with its cursor, labels and buttons, the
// restart and exit dialogs, the exit's completion behind the curtain, and the Global bodies of
// the pause menu's confirm and back functions.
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
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "services/dictionary/dictionary_object.h"

namespace {

using namespace global_layer;

constexpr int32_t pad1 = 1;
constexpr int32_t button_start = 9;
constexpr double level_end_state = 666;
constexpr int32_t frame_World_Map = 2;
constexpr double dialog_glyph_confirm = 101;  // number 0 of the dialog's glyphs and icons
constexpr double dialog_glyph_back = 102;

namespace menu_window {
constexpr int32_t Row = 0, Page = 1, Locked = 3, AwaitKey = 4, Scroll = 5, ScrollTarget = 6,
                  CursorMoved = 7;
}

// Trigger-once memories of the stick moving the cursor.
struct PauseEvents {
    int32_t once_stick_up = -2;
    int32_t once_stick_down = -2;
};
SheetState<PauseEvents> pause_events(sheet_Global);

double& value(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
bool label_is(FrameObject& t, const RuntimeString& label) {
    return string_equals(t.values->texts[0], label);
}

void menu_sound(Frames& f, const RuntimeString& name, double base, const RuntimeString& tag) {
    g_media.play_by_name(name, false, false, sfx_volume(f, base), tag, 0.0f);
}

bool language_is(Frames& f, int32_t n) {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return n == 0;
    const Value* v = settings->get(text_OptLanguage);
    if (v->is_text()) return text_equals_number(v->text(), n);
    return v->number() == n;
}

// A text of the translated texts: a text as it is, a number in its decimal form; "0" missing.
void translated(Frames& f, RuntimeString& out, const RuntimeString& key) {
    Pick dictionaries(f, type_TextDictionary);
    const Value* v = nullptr;
    if (dictionaries.any()) v = static_cast<DictionaryObject&>(dictionaries.first()).get(key);
    if (v != nullptr && v->is_text()) {
        out = v->text();
    } else {
        number_to_text(out, v != nullptr ? v->number() : 0.0);
    }
}

void set_font_text(FrameObject& t, const RuntimeString& text) {
    static_cast<SpriteFont&>(t).set_text(text);
}

void make_visible(FrameObject& o, bool visible) {
    if (visible) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~flag_visible;
    }
}

void reset_menu_windows(Frames& f) {
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) {
        value(w, menu_window::CursorMoved) = 0;
        value(w, menu_window::AwaitKey) = 0;
        value(w, menu_window::Page) = 0;
        value(w, menu_window::Scroll) = 0;
        value(w, menu_window::ScrollTarget) = 0;
    });
}

void hide_pause_layers(Frames& f) {
    for (int32_t layer : {Pause, Controls, Options, OptionsBase}) set_layer_visible(f, layer, false);
}

void apply_game_speed(Frames& f) {
    the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
}

void music_filter(float value, float seconds) {
    g_media.set_effect_param_c2(text_BGM, 0, 0, value, 1, seconds);
}

template <typename Pred>
void each_of(Frames& f, int32_t type, Pred keep, void (*act)(FrameObject&)) {
    Pick xs(f, type);
    if (xs.where(keep)) xs.each(act);
}

void set_own_time_scale_of(Frames& f, int32_t type) {
    Pick xs(f, type);
    xs.each([](FrameObject& o) { o.own_time_scale = 1.0f; });
}

// ---- Placement and spacing by language ---------------------------------------------------------

void pause_menu_layout(Frames& f) {
    for (int32_t language = 0; language <= 13; ++language) {
        if (!language_is(f, language)) continue;
        double frame_x = language == 5 ? 110 : language == 7 ? 125 : language == 9 ? 145 : 100;
        {
            Pick frames(f, type_MenuFrame);
            frames.each([&](FrameObject& m) { m.set_x(frame_x); });
        }
        Pick buttons(f, type_PauseMenuButton);
        buttons.each([&](FrameObject& b) { b.set_x(frame_x - 20); });
    }
}

void menu_text_spacing(Frames& f, FrameObject& t) {
    int32_t spacing = -4;
    if (language_is(f, 9)) spacing = -2;
    for (int32_t language : {10, 11, 12, 13}) {
        if (language_is(f, language)) spacing = 0;
    }
    static_cast<SpriteFont&>(t).set_character_spacing(spacing);
}

// ---- The list ----------------------------------------------------------------------------------

// Row r's labels stand at image point 1 of the row's button (n-th label with n-th button).
void row_label_x(Frames& f, Pick& labels, double row) {
    Pick buttons(f, type_PauseMenuButton);
    if (!buttons.where([&](FrameObject& b) { return value(b, 0) == row; })) return;
    uint32_t k = 0;
    labels.each([&](FrameObject& t) {
        double px, py;
        as_sprite(buttons.paired(k++)).get_image_point_at(1, px, py);
        t.set_x(px);
    });
}

void level_name_frame(Frames& f, Pick& names) {
    uint32_t k = 0;
    auto width_of_next = [&] {
        return static_cast<double>(static_cast<SpriteFont&>(names.paired(k++)).get_text_width());
    };
    Pick icons(f, type_UiIcon);
    icons.each([&](FrameObject& o) {
        SpriteObject& icon = as_sprite(o);
        if (icon.is_animation_playing(text_LevelName0)) {
            icon.set_width(static_cast<float>(width_of_next() - 20));
        }
    });
    k = 0;
    icons.each([&](FrameObject& o) {
        SpriteObject& icon = as_sprite(o);
        if (icon.is_animation_playing(text_LevelName1)) {
            double x = 320 - width_of_next() / 2;
            icon.set_x(x < 0 ? 0 : x > 275 ? 275 : x);
        }
    });
    k = 0;
    icons.each([&](FrameObject& o) {
        SpriteObject& icon = as_sprite(o);
        if (icon.is_animation_playing(text_LevelName2)) {
            double x = 320 + width_of_next() / 2;
            icon.set_x(x < 365 ? 365 : x > 640 ? 640 : x);
        }
    });
}

void upper_label(Frames& f, const RuntimeString& label, const RuntimeString& key, double row) {
    Pick labels(f, type_MenuText);
    if (!labels.where([&](FrameObject& t) { return label_is(t, label); })) return;
    RuntimeString text;
    translated(f, text, key);
    RuntimeString upper;
    text_to_upper(upper, text);
    labels.each([&](FrameObject& t) { set_font_text(t, upper); });
    row_label_x(f, labels, row);
}

void pause_labels(Frames& f) {
    {
        Pick names(f, type_MenuText);
        if (names.where([](FrameObject& t) { return label_is(t, text_LevelName); })) {
            RuntimeString key;
            key.append(text_Stage);
            if (f.current_frame != nullptr) key.append(f.current_frame->name);
            RuntimeString text;
            translated(f, text, key);
            names.each([&](FrameObject& t) { set_font_text(t, text); });
            level_name_frame(f, names);
        }
    }
    upper_label(f, text_PauseContinue, text_Continue, 0);
    upper_label(f, text_PauseRestart, text_Restart, 1);
    upper_label(f, text_PauseOptions, text_Options, 2);
    upper_label(f, text_PauseExit, text_ExitStage, 3);
}

bool dialog_piece(FrameObject& o) {
    return value(o, 0) == dialog_glyph_confirm || value(o, 0) == dialog_glyph_back;
}

void pause_dialog_hide(Frames& f) {
    each_of(f, type_MenuText, [](FrameObject& t) { return label_is(t, text_SubConfirm); },
            [](FrameObject& o) { make_visible(o, false); });
    each_of(f, type_InputGlyph, dialog_piece, [](FrameObject& o) { make_visible(o, false); });
    each_of(f, type_UiIcon, dialog_piece, [](FrameObject& o) { make_visible(o, false); });
}

void pause_cursor(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (settings_button_pressed(f, text_GpUp, pad1)) {
        s.PauseMenu -= 1;
        menu_sound(f, text_map2, -4, empty_string);
    }
    if (Gamepad::get_axis(pad1, 1) < -30 && trigger_once(f, pause_events->once_stick_up)) {
        s.PauseMenu -= 1;
        menu_sound(f, text_map2, -4, empty_string);
    }
    if (settings_button_pressed(f, text_GpDown, pad1)) {
        s.PauseMenu += 1;
        menu_sound(f, text_map1, -4, empty_string);
    }
    if (Gamepad::get_axis(pad1, 1) > 30 && trigger_once(f, pause_events->once_stick_down)) {
        s.PauseMenu += 1;
        menu_sound(f, text_map1, -4, empty_string);
    }
    each_of(f, type_MenuCursor, [](FrameObject&) { return true; },
            [](FrameObject& o) { make_visible(o, false); });
    pause_dialog_hide(f);
}

void pause_buttons(Frames& f) {
    double row = frame_state(f).PauseMenu;
    Pick buttons(f, type_PauseMenuButton);
    buttons.each([&](FrameObject& b) {
        RuntimeString name;
        concat_number(name, value(b, 0) == row ? text_Selected : text_Default, value(b, 0));
        as_sprite(b).set_animation(name, 1);
    });
}

// ---- Dialogs -----------------------------------------------------------------------------------

void dialog_icons(Frames& f, bool swapped) {
    Pick icons(f, type_UiIcon);
    icons.each([&](FrameObject& o) {
        if (value(o, 0) == dialog_glyph_confirm) {
            as_sprite(o).set_animation(swapped ? text_BackSymbol : text_ConfirmSymbol, 1);
        }
        if (value(o, 0) == dialog_glyph_back) {
            as_sprite(o).set_animation(swapped ? text_ConfirmSymbol : text_BackSymbol, 1);
        }
    });
}

// The glyph shows the binding of the device in use; a text binding is used as it stands.
void binding_glyph(Frames& f, SpriteObject& glyph, const RuntimeString& pad_key,
                   const RuntimeString& key_key) {
    GeneratedFrameState& s = frame_state(f);
    auto show = [&](const RuntimeString& prefix, const RuntimeString& key) {
        DictionaryObject* settings = settings_dictionary();
        const Value* v = settings != nullptr ? settings->get(key) : nullptr;
        RuntimeString number;
        if (v != nullptr && v->is_text()) {
            number = v->text();
        } else {
            number_to_text(number, v != nullptr ? v->number() : 0.0);
        }
        RuntimeString name;
        string_concat_moved(name, prefix, std::move(number));
        glyph.set_animation(name, 1);
    };
    if (s.InputType == 0) show(text_g, pad_key);
    if (s.InputType == 1) show(text_k, key_key);
}

// Shows the question, the glyphs and the icons of a dialog; `nx_frames`: on "nx" the glyphs
// show frame 1.
void dialog_content(Frames& f, const RuntimeString& question, bool nx_frames) {
    each_of(f, type_MenuText,
            [](FrameObject& t) { return label_is(t, text_SubConfirm) || label_is(t, text_SubCancel); },
            [](FrameObject& o) { make_visible(o, true); });
    {
        Pick lines(f, type_MenuText);
        if (lines.where([](FrameObject& t) { return label_is(t, text_SubConfirm); })) {
            RuntimeString text;
            translated(f, text, question);
            lines.each([&](FrameObject& t) { set_font_text(t, text); });
        }
    }
    const RuntimeString* pad_keys[] = {&text_GpJump, &text_GpCancel};
    const RuntimeString* key_keys[] = {&text_KbJump, &text_KbCancel};
    for (int32_t i = 0; i < 2; ++i) {
        double role = i == 0 ? dialog_glyph_confirm : dialog_glyph_back;
        Pick glyphs(f, type_InputGlyph);
        if (!glyphs.where([&](FrameObject& g) { return value(g, 0) == role; })) continue;
        glyphs.each([&](FrameObject& g) {
            make_visible(g, true);
            binding_glyph(f, as_sprite(g), *pad_keys[i], *key_keys[i]);
            if (nx_frames && string_equals(f.Platform, text_nx)) as_sprite(g).set_frame(1);
        });
    }
    each_of(f, type_UiIcon, dialog_piece, [](FrameObject& o) { make_visible(o, true); });
}

void restart_level(Frames& f) {
    set_layer_opacity(f, Pause, 0.0f);
    menu_sound(f, text_drillchink, -6, text_Map);
    GeneratedFrameState& s = frame_state(f);
    s.Gold = 0;
    {
        Pick saves(f, type_SaveDictionary);
        s.Health = saves.any()
                       ? value_to_number(*static_cast<DictionaryObject&>(saves.first()).get(text_RestartHealth))
                       : 0.0;
    }
    if (f.requested_frame == -1) {
        f.requested_frame = f.frame_index;
        set_persistent_flags(f);
    }
}

void start_exit(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) {
        c.own_time_scale = 1.0f;
        value(c, 0) = 2;  // closing
        value(c, 1) = 1;  // an exit under way
    });
    set_layer_opacity(f, Pause, 0.0f);
    menu_sound(f, text_drillchink, -6, text_Map);
}

// Closes the restart dialog once it has opened, unless an exit is already under way.
void pause_dialog_close(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (!curtains.where([](FrameObject& c) { return value(c, 1) == 0; })) return;
    Pick frames(f, type_MenuFrame);
    if (!frames.where([](FrameObject& m) { return as_sprite(m).frame > 5; })) return;
    frames.each([](FrameObject& m) { as_sprite(m).set_animation(text_Close2, 1); });
    menu_sound(f, text_map2, -6, empty_string);
}

void restart_dialog(Frames& f) {
    if (settings_key_down(f, text_KbCancel)) pause_dialog_close(f);
    Pick frames(f, type_MenuFrame);
    if (!frames.where([](FrameObject& m) { return as_sprite(m).frame > 5; })) return;
    dialog_content(f, text_RestartStage, true);
    if (f.SwapAB == 0) dialog_icons(f, false);
    if (f.SwapAB == 1) dialog_icons(f, true);
    if (settings_key_down(f, text_KbJump)) restart_level(f);
}

void exit_dialog(Frames& f) {
    dialog_content(f, text_ExitStage_824, false);
    if (string_equals(f.Platform, text_pc)) dialog_icons(f, false);
    if (string_equals(f.Platform, text_nx)) dialog_icons(f, true);
}

// The first Curtain has come over the screen: the one drawn on top decides whether the exit
// goes on to the world map.
void exit_completion(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (!curtains.any()) return;
    FrameObject& lead = curtains.first();
    if (lead.x < -5 || lead.x > 645) return;
    FrameObject* top = nullptr;
    curtains.each([&](FrameObject& c) {
        if (top == nullptr || c.get_z_index() > top->get_z_index() ||
            c.layer->index > top->layer->index) {
            top = &c;
        }
    });
    if (value(*top, 1) != 1) return;
    g_media.stop_all();
    if (f.requested_frame == -1) f.requested_frame = frame_World_Map;
    GeneratedFrameState& s = frame_state(f);
    s.Zoom = 1;
    s.Gold = 0;
    if (s.Health < 4) s.Health = 4;
}

bool showing_open2(FrameObject& m) { return as_sprite(m).is_animation_playing(text_Open2); }

void pause_options(Frames& f) {
    Pick windows(f, type_MenuWindow);
    bool unlocked = false;
    windows.each([&](FrameObject& w) { unlocked = unlocked || value(w, menu_window::AwaitKey) == 0; });
    if (unlocked) {
        bool confirm = settings_button_pressed(f, text_GpJump, pad1);
        bool cancel = settings_button_pressed(f, text_GpCancel, pad1);
        if (f.SwapAB == 1) std::swap(confirm, cancel);
        if (confirm) call_menu_confirm_1(f);
        if (cancel) call_menu_back(f);
    }
    Global_options(f);
}

void pause_menu_body(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    for (int32_t type : {static_cast<int32_t>(type_MenuText), static_cast<int32_t>(type_UIText)}) {
        Pick texts(f, type);
        texts.each([&](FrameObject& t) { menu_text_spacing(f, t); });
    }
    if (settings_button_pressed(f, text_GpJump, pad1)) {
        if (f.SwapAB == 0) call_pause_select(f);
        if (f.SwapAB == 1) call_pause_back(f);
    }
    if (settings_button_pressed(f, text_GpCancel, pad1)) {
        if (f.SwapAB == 0) call_pause_back(f);
        if (f.SwapAB == 1) call_pause_select(f);
    }
    pause_labels(f);
    {
        Pick frames(f, type_MenuFrame);
        if (frames.where([](FrameObject& m) { return !showing_open2(m); }) &&
            !layer_shown(f, OptionsBase)) {
            pause_cursor(f);
        }
    }
    if (s.PauseMenu < 0) s.PauseMenu = 3;
    if (s.PauseMenu > 3) s.PauseMenu = 0;
    pause_buttons(f);
    if (s.PauseMenu == 1) {
        Pick frames(f, type_MenuFrame);
        if (frames.where(showing_open2)) restart_dialog(f);
    }
    if (s.PauseMenu == 2 && layer_shown(f, OptionsBase)) {
        Layer* base = layer_of(f, OptionsBase);
        Pick windows(f, type_MenuWindow);
        if (windows.where([&](FrameObject& w) { return w.layer == base; })) {
            each_of(f, type_MenuCursor, [](FrameObject&) { return true; },
                    [](FrameObject& o) { make_visible(o, true); });
            s.Gamespeed = settings_number(f, text_OptGameSpeed);
            pause_options(f);
        }
    }
    if (s.PauseMenu == 3) {
        Layer* pause = layer_of(f, Pause);
        Pick frames(f, type_MenuFrame);
        if (frames.where(showing_open2) &&
            frames.where([&](FrameObject& m) { return m.layer == pause; }) &&
            frames.where([](FrameObject& m) { return as_sprite(m).frame > 5; })) {
            exit_dialog(f);
        }
    }
}

}  // namespace

// ---- The group -----------------------------------------------------------------------------

void Global_pause_menu(Frames& f) {
    pause_menu_layout(f);
    f.commit_instances();
    if (Gamepad::is_button_pressed(pad1, button_start)) Global_pause_toggle(f);
    f.commit_instances();
    if (layer_shown(f, Pause)) {
        set_own_time_scale_of(f, type_OptionsBackdrop);
        pause_menu_body(f);
    }
    f.commit_instances();
    exit_completion(f);
    f.commit_instances();
}

// Opens the menu through a 0.001 s wait (never while the save icon shows or a sequence holds
// the pause lock), or closes it at once unless a prompt is up.
void Global_pause_toggle(Frames& f) {
    if (!layer_shown(f, Pause)) {
        static const int32_t keep[] = {type_QuimboPlayer, type_MenuWindow, type_SaveIndicator, -1};
        Pick players(f, type_QuimboPlayer);
        Pick windows(f, type_MenuWindow);
        Pick icons(f, type_SaveIndicator);
        if (players.where([](FrameObject& p) {
                return p.values->numbers[player_value::State] != level_end_state;
            }) &&
            windows.where([](FrameObject& w) { return value(w, menu_window::Locked) == 0; }) &&
            icons.where([](FrameObject& i) { return !instance_visible(i); }) &&
            frame_state(f).DevHUD != 3) {
            wait_then(f, 0.001, Global_pause_open_wait, keep);
        }
        return;  // an opening leaves "Pause" hidden for the close event
    }
    if (layer_shown(f, InputConfirm)) return;
    reset_menu_windows(f);
    hide_pause_layers(f);
    apply_game_speed(f);
    music_filter(0.0f, 0.5f);
    Global_pause_close_timer_text(f);
}

// The wait continuation of an opening, with the picks the toggle kept.
void Global_pause_open_wait(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    Pick windows(f, type_MenuWindow);
    Pick icons(f, type_SaveIndicator);
    frame_state(f).PauseMenu = 0;
    set_layer_visible(f, Pause, true);
    set_layer_opacity(f, Pause, 1.0f);
    the_manager.set_time_scale(0.0f);
    set_own_time_scale_of(f, type_OptionsBackdrop);
    players.each([](FrameObject& p) {
        FrameObject* focus = p.children[0];
        if (focus != nullptr) focus->own_time_scale = 1.0f;
    });
    for (int32_t type : {type_SkullCoinSocket, type_UiIcon, type_InputGlyph, type_PauseMenuButton}) {
        set_own_time_scale_of(f, type);
    }
    windows.each([](FrameObject& w) {
        value(w, menu_window::Row) = 0;
        value(w, menu_window::Scroll) = 0;
        value(w, menu_window::ScrollTarget) = 0;
        w.own_time_scale = 1.0f;
    });
    set_own_time_scale_of(f, type_MenuFrame);
    set_own_time_scale_of(f, type_MenuCursor);
    {
        Pick frames(f, type_MenuFrame);
        frames.each([](FrameObject& m) {
            as_sprite(m).set_animation(text_Close, 1);
            as_sprite(m).set_frame(9);
        });
    }
    music_filter(75.0f, 0.1f);
    for (const RuntimeString* tag : {&text_Drill, &text_AirvogIdle, &text_NarMobile}) {
        if (g_media.is_tag_playing(*tag)) g_media.stop(*tag);
    }
    each_of(f, type_MenuText, [](FrameObject& t) { return label_is(t, text_Timer); },
            [](FrameObject& o) { make_visible(o, true); });
}

// Closing by Start or the pause key keeps the level timer while a timer mode runs.
void Global_pause_close_timer_text(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick texts(f, type_MenuText);
    if (texts.where([](FrameObject& t) { return label_is(t, text_Timer); }) && s.TimeAttack == 0 &&
        s.SpeedTimer == 0) {
        texts.each([](FrameObject& t) { make_visible(t, false); });
    }
}

// ---- On functions --------------------------------------------------------------------------

void on_function_pause_back_Global(Frames& f) {
    {
        Pick frames(f, type_MenuFrame);
        if (layer_shown(f, Pause) && frames.where([](FrameObject& m) { return !showing_open2(m); }) &&
            !layer_shown(f, OptionsBase) && !layer_shown(f, InputConfirm)) {
            reset_menu_windows(f);
            hide_pause_layers(f);
            apply_game_speed(f);
            music_filter(0.0f, 0.5f);
            Global_pause_continue_timer_text(f);
        }
    }
    GeneratedFrameState& s = frame_state(f);
    {
        Pick frames(f, type_MenuFrame);
        if (layer_shown(f, Pause) && s.PauseMenu == 1 && frames.where(showing_open2)) {
            pause_dialog_close(f);
        }
    }
    Layer* pause = layer_of(f, Pause);
    Pick frames(f, type_MenuFrame);
    if (layer_shown(f, Pause) && s.PauseMenu == 3 && frames.where(showing_open2) &&
        frames.where([&](FrameObject& m) { return m.layer == pause; })) {
        Global_exit_prompt_close(f);
    }
}

void on_function_pause_confirm_Global(Frames& f) {
    Layer* pause = layer_of(f, Pause);
    {
        Pick frames(f, type_MenuFrame);
        if (layer_shown(f, Pause) && frames.where([](FrameObject& m) { return !showing_open2(m); }) &&
            !layer_shown(f, OptionsBase) &&
            frames.where([&](FrameObject& m) { return m.layer == pause; })) {
            Global_pause_select_item(f);
        }
    }
    GeneratedFrameState& s = frame_state(f);
    auto open_past_5 = [](FrameObject& m) { return showing_open2(m) && as_sprite(m).frame > 5; };
    {
        Pick frames(f, type_MenuFrame);
        if (layer_shown(f, Pause) && s.PauseMenu == 1 && frames.where(open_past_5)) restart_level(f);
    }
    Pick frames(f, type_MenuFrame);
    if (layer_shown(f, Pause) && s.PauseMenu == 3 && frames.where(open_past_5) &&
        frames.where([&](FrameObject& m) { return m.layer == pause; })) {
        start_exit(f);
    }
}

// What the highlighted row does (the picked MenuFrame instances are the pause window).
void Global_pause_select_item(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick frames(f, type_MenuFrame);
    if (s.PauseMenu == 0) {
        static const int32_t keep[] = {type_MenuFrame, -1};
        reset_menu_windows(f);
        apply_game_speed(f);
        wait_then(f, 0.001, Global_pause_continue_wait, keep);
    }
    auto open_dialog = [&](double y) {
        frames.each([&](FrameObject& m) {
            as_sprite(m).set_animation(text_Open2, 1);
            m.set_y(y);
        });
        menu_sound(f, text_map1, -4, empty_string);
    };
    if (s.PauseMenu == 1) open_dialog(169);
    if (s.PauseMenu == 2) {
        menu_sound(f, text_map1, -4, empty_string);
        set_layer_visible(f, OptionsBase, true);
    }
    if (s.PauseMenu == 3) open_dialog(229);
}

void Global_exit_dialog_accept(Frames& f) { start_exit(f); }

// ---- Continuations and closes shared with the key blocks -----------------------------------

void Global_pause_continue_wait(Frames& f) {
    hide_pause_layers(f);
    music_filter(0.0f, 0.5f);
    Global_pause_continue_timer_text(f);
}

void Global_pause_continue_timer_text(Frames& f) {
    Pick texts(f, type_MenuText);
    if (texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_Timer); }) &&
        frame_state(f).TimeAttack == 0) {
        texts.each([](FrameObject& t) { t.flags &= ~flag_visible; });
    }
}

// Closes the exit dialog once it has opened, unless the curtains already close.
void Global_exit_prompt_close(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (!curtains.where([](FrameObject& c) { return c.values->numbers[1] == 0; })) return;
    Pick frames(f, type_MenuFrame);
    if (!frames.where([](FrameObject& m) { return as_sprite(m).frame > 5; })) return;
    frames.each([](FrameObject& m) { as_sprite(m).set_animation(text_Close2, 1); });
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) { value(w, menu_window::Scroll) = 0; });
    windows.each([](FrameObject& w) { value(w, menu_window::ScrollTarget) = 0; });
    menu_sound(f, text_map2, -6, empty_string);
}
