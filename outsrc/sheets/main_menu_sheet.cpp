// The "Main Menu" sheet: the body and its groups (input prompts, pad buttons and debug keys, the
// title reveal, the start screen, the camera, curtains, masks and music of each screen, the
// save-slot cursor and prompts), its start-of-layout blocks, key blocks and storage blocks.
#include "outsrc/sheets/main_menu_sheet.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/window/platform.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

namespace {

SheetState<MainMenuEventState> state(sheet_MainMenuES);

constexpr int32_t frame_World_Map = 2;
constexpr int32_t frame_DevMenu = 37;

// Pad 1's buttons in the runtime's numbering.
constexpr int32_t button_y = 3;
constexpr int32_t button_right_shoulder = 5;
constexpr int32_t button_back = 8;
constexpr int32_t button_start = 9;
constexpr int32_t button_dpad_up = 12;
constexpr int32_t button_dpad_down = 13;

constexpr uint32_t storage_profile = 2;  // "ProfileData"
constexpr int32_t group_music = 3;        // the Global sheet's level-music group

double tick_dt() { return the_manager.dt; }

// a eased towards b at rate r for this tick.
double eased(double a, double b, double rate) { return a + (b - a) * rate * tick_dt(); }

void ease_tag(const RuntimeString& tag, double target, double rate) {
    double v = g_media.get_volume(tag);
    g_media.set_volume(tag, static_cast<float>(eased(v, target, rate)));
}

// Layer opacity in percent, eased; the stored fraction is clamped to 0..1.
void ease_layer(Frames& f, int32_t layer_id, double target_percent, double rate) {
    Layer* layer = layer_of(f, layer_id);
    if (layer == nullptr) return;
    double percent = layer->opacity * 100.0;
    set_layer_opacity(f, layer_id, static_cast<float>(eased(percent, target_percent, rate) / 100.0));
}

// An angle turned towards b at rate r (single precision).
float turned(float a, float b, double rate) {
    float d = b - a;
    d = d - 360.0f * std::floor(d / 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + static_cast<float>(d * rate * tick_dt());
}

void request_frame_once(Frames& f, int32_t frame) {
    if (f.requested_frame == -1) f.requested_frame = frame;
}

bool scroll_y_in(Frames& f, double low, double high) {
    return f.scroll_y >= low && f.scroll_y <= high;
}

double value0(FrameObject& o) { return o.values->numbers[0]; }

void set_visible_bit(FrameObject& o, bool on) {
    if (on) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~flag_visible;
    }
}

WaveBehaviour* wave_in(FrameObject& o, int slot) {
    Behaviour* b = o.behaviours[slot];
    return b != nullptr ? dynamic_cast<WaveBehaviour*>(b) : nullptr;
}
float wave_value(FrameObject& o, int slot) {
    WaveBehaviour* w = wave_in(o, slot);
    return w != nullptr ? w->get_value() : 0.0f;
}
void wave_value_only(FrameObject& o, int slot) {
    if (WaveBehaviour* w = wave_in(o, slot)) w->set_movement(&o, WaveBehaviour::value_only);
}

// A binding of Settings named as a pad button (truncated towards zero), pressed on pad 1.
bool binding_pressed(Frames& f, const RuntimeString& key) {
    double v = settings_number(f, key);
    if (!(v > -1.0 && v < 16.0)) return false;
    return Gamepad::is_button_pressed(1, static_cast<int32_t>(std::trunc(v)));
}

// The key a binding names (a Windows virtual-key code) went down this tick.
bool bound_key_pressed(Frames& f, const RuntimeString& key) {
    double v = std::trunc(settings_number(f, key));
    if (!(v > 0.0 && v < 65536.0)) return false;
    return is_key_pressed(vk_to_sdl_key(static_cast<int32_t>(v)));
}

// The start screen's condition: MenuScreen 0, the view on the title, the reveal done.
bool on_title(Frames& f) {
    if (frame_state(f).MenuScreen != 0 || !scroll_y_in(f, 160, 200)) return false;
    Pick zones(f, type_EventZone);
    return zones.where([](FrameObject& z) { return z.x >= 439; });
}

bool some_window_at_rest(Frames& f) {
    Pick windows(f, type_MenuWindow);
    return windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; });
}

// A text value of a dictionary as the text a label shows.
void value_text(RuntimeString& out, const Value& v) {
    if (v.is_text()) {
        out = v.text();
    } else {
        number_to_text(out, v.number());
    }
}

const Value& text_dictionary_value(Frames& f, const RuntimeString& key, uint32_t k) {
    static const Value empty;
    Pick texts(f, type_TextDictionary);
    if (!texts.any()) return empty;
    return *static_cast<DictionaryObject&>(texts.paired(k)).get(key);
}

void set_font_text(FrameObject& o, const RuntimeString& text) {
    static_cast<SpriteFont&>(o).set_text(text);
}

// ---- Input prompts ---------------------------------------------------------------------------

void glyph_binding(Frames& f, FrameObject& g, const RuntimeString& prefix,
                   const RuntimeString& key) {
    DictionaryObject* settings = settings_dictionary();
    RuntimeString value;
    if (settings != nullptr) value_text(value, *settings->get(key));
    RuntimeString name;
    string_concat_moved(name, prefix, std::move(value));
    (void)f;
    as_sprite(g).set_animation(name, 1);
}

template <size_t N>
bool role_in(FrameObject& g, const int (&roles)[N]) {
    double v = value0(g);
    return std::any_of(std::begin(roles), std::end(roles), [v](int r) { return v == r; });
}

void for_glyph_roles(Frames& f, std::initializer_list<int> roles, void (*act)(Frames&, FrameObject&)) {
    Pick glyphs(f, type_InputGlyph);
    if (!glyphs.where([&](FrameObject& g) {
            return std::find(roles.begin(), roles.end(), value0(g)) != roles.end();
        })) {
        return;
    }
    glyphs.each([&](FrameObject& g) { act(f, g); });
}

}  // namespace

// ---- Input prompts ---------------------------------------------------------------------------

void mainmenu_pad_glyphs(Frames& f) {
    for_glyph_roles(f, {101}, [](Frames& f, FrameObject& g) {
        if (string_equals(f.Platform, text_pc)) g.set_y(297);
        if (string_equals(f.Platform, text_nx)) g.set_y(325);
    });
    for_glyph_roles(f, {102}, [](Frames& f, FrameObject& g) {
        as_sprite(g).set_animation(text_Select, 1);
        if (string_equals(f.Platform, text_pc)) set_visible_bit(g, true);
        if (string_equals(f.Platform, text_nx)) set_visible_bit(g, false);
    });
    for_glyph_roles(f, {101, 201, 409, 510, 701}, [](Frames& f, FrameObject& g) {
        glyph_binding(f, g, text_g, f.SwapAB == 1 ? text_GpCancel : text_GpJump);
    });
    for_glyph_roles(f, {301}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpJump); });
    for_glyph_roles(f, {203, 410, 411, 702}, [](Frames& f, FrameObject& g) {
        glyph_binding(f, g, text_g, f.SwapAB == 1 ? text_GpJump : text_GpCancel);
    });
    for_glyph_roles(f, {303}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpCancel); });
    {
        Pick icons(f, type_UiIcon);
        const bool swapped = f.SwapAB == 1;
        icons.each([&](FrameObject& i) {
            if (value0(i) == 69) as_sprite(i).set_animation(swapped ? text_BackSymbol : text_ConfirmSymbol, 1);
            if (value0(i) == 96) as_sprite(i).set_animation(swapped ? text_ConfirmSymbol : text_BackSymbol, 1);
        });
    }
    for_glyph_roles(f, {202}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpGrapple); });
    for_glyph_roles(f, {401}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpUp); });
    for_glyph_roles(f, {402}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpDown); });
    for_glyph_roles(f, {403}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpLeft); });
    for_glyph_roles(f, {404}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_g, text_GpRight); });
}

void mainmenu_key_glyphs(Frames& f) {
    for_glyph_roles(f, {102}, [](Frames&, FrameObject& g) { as_sprite(g).set_animation(text_k27, 1); });
    for_glyph_roles(f, {101, 201, 301, 409, 510, 701},
                    [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbConfirm); });
    for_glyph_roles(f, {203, 303, 410, 411, 702},
                    [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbCancel); });
    for_glyph_roles(f, {202}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbGrapple); });
    for_glyph_roles(f, {401}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbUp); });
    for_glyph_roles(f, {402}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbDown); });
    for_glyph_roles(f, {403}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbLeft); });
    for_glyph_roles(f, {404}, [](Frames& f, FrameObject& g) { glyph_binding(f, g, text_k, text_KbRight); });
}

void mainmenu_detect_controller(Frames& f) {
    struct Family {
        const RuntimeString* name;
        double button_type;
    };
    static const Family families[] = {
        {&text_Xbox_360_Controller, 4},
        {&text_Nintendo_Switch_Pro_Controller, 1},
        {&text_Nintendo_Switch_Joy_Con_L, 1},
        {&text_Nintendo_Switch_Joy_Con_R, 1},
        {&text_Nintendo_Switch_Joy_Con_LR, 1},
        {&text_PS4_Controller, 2},
        {&text_PS5_Controller, 2},
        {&text_PS3_Controller, 3},
    };
    RuntimeString name = get_pad_name(1);
    double type = 0;
    for (const Family& family : families) {
        if (string_equals(name, *family.name)) type = family.button_type;
    }
    frame_state(f).ButtonType = type;
}

// ---- Pad buttons and debug keys --------------------------------------------------------------

void mainmenu_pad_confirm(Frames& f) {
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; })) return;
    if (f.SwapAB == 0) call_menu_confirm(f);
    if (f.SwapAB == 1) call_menu_back(f);
}

void mainmenu_pad_cancel(Frames& f) {
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; })) return;
    if (f.SwapAB == 0) call_menu_back(f);
    if (f.SwapAB == 1) call_menu_confirm(f);
}

void mainmenu_pad_delete(Frames& f) {
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; })) return;
    call_slot_prompt(f);
}

void mainmenu_debug_keys(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (Gamepad::is_button_down(1, button_right_shoulder) && Gamepad::is_button_down(1, button_back) &&
        f.DemoSwitch == 0 && trigger_once(f, state->once_dev_menu)) {
        g_media.stop_all();
        request_frame_once(f, frame_DevMenu);
    }
    if (Gamepad::is_button_pressed(1, button_y) && Gamepad::is_button_down(1, button_right_shoulder)) {
        s.group_active[group_music] = 1;
        stop_tag(text_BGM);
        stop_tag(text_BGM2);
    }
    s.ToggleBGM = s.group_active[group_music] != 0 ? 0 : 1;
}

// ---- Title reveal --------------------------------------------------------------------------------

namespace {

void mainmenu_title_bloom(Frames& f, Pick& zones, Pick& blooms) {
    auto zone_in = [&](double low, double high) {
        bool any = false;
        zones.each([&](FrameObject& z) { any = any || (z.x >= low && z.x < high); });
        return any;
    };
    if (zone_in(220, 400)) {
        blooms.each([](FrameObject& b) {
            if (b.opacity * 100.0 >= 30.0) return;
            set_visible_bit(b, true);
            b.opacity = static_cast<float>(std::clamp(b.opacity * 100.0 + 0.25, 0.0, 100.0) / 100.0);
        });
    }
    if (zone_in(400, 439)) {
        blooms.each([](FrameObject& b) {
            if (b.opacity * 100.0 >= 30.0) return;
            b.opacity = static_cast<float>(std::clamp(b.opacity * 100.0 + 0.25, 0.0, 100.0) / 100.0);
        });
    }
    if (zone_in(439, 1e300)) {
        blooms.each([](FrameObject& b) {
            b.opacity = static_cast<float>(std::clamp(b.opacity * 100.0 - 2.0, 30.0, 100.0) / 100.0);
        });
    }
    (void)f;
}

void set_drill_wobble(Frames& f, float magnitude) {
    Pick art(f, type_TitleArt);
    if (!art.where([](FrameObject& a) { return as_sprite(a).is_animation_playing(text_Drill); })) return;
    art.each([&](FrameObject& a) {
        if (WaveBehaviour* w = wave_in(a, 2)) w->set_magnitude(magnitude);
    });
}

}  // namespace

void mainmenu_title_reveal(Frames& f) {
    Pick zones(f, type_EventZone);
    zones.each([&](FrameObject& z) {
        if (z.x < 220) z.set_x(eased(z.x, 440, 6));
    });
    {
        bool any = false;
        zones.each([&](FrameObject& z) {
            if (z.x >= 220 && z.x < 400) {
                z.set_x(eased(z.x, 440, 1));
                any = true;
            }
        });
        if (any) set_drill_wobble(f, 8);
    }
    {
        Pick blooms(f, type_TitleArt);
        if (blooms.where([](FrameObject& a) { return as_sprite(a).is_animation_playing(text_Bloom); })) {
            mainmenu_title_bloom(f, zones, blooms);
        }
    }
    {
        bool any = false;
        zones.each([&](FrameObject& z) {
            if (z.x >= 400 && z.x < 439) {
                z.set_x(eased(z.x, 440, 6));
                any = true;
            }
        });
        if (any) set_drill_wobble(f, 1);
    }
}

namespace {

void mainmenu_title_piece(Frames& f, FrameObject& t) {
    Pick zones(f, type_EventZone);
    const double* v = t.values->numbers;
    if (v[0] != 0 && zones.any()) t.set_x(zones.first().x + v[0] + wave_value(t, 0));
    if (v[1] == 0 || v[2] == 0) return;
    auto zone_in = [&](auto test) {
        bool any = false;
        zones.each([&](FrameObject& z) { any = any || test(z.x); });
        return any;
    };
    auto settle = [&](double move_rate, double turn_rate, bool jitter) {
        double tx = wave_value(t, 0) + v[1];
        double ty = wave_value(t, 1) + v[2];
        t.set_position(eased(t.x, tx, move_rate), eased(t.y, ty, move_rate));
        SpriteObject& s = as_sprite(t);
        float angle = turned(s.get_angle(), wave_value(t, 2), turn_rate);
        if (jitter) angle += random_unit() * 6.0f - 3.0f;
        s.set_angle(angle);
        for (int slot = 0; slot < 3; ++slot) wave_value_only(t, slot);
    };
    if (zone_in([](double x) { return x > 230 && x < 400; })) {
        set_visible_bit(t, true);
        settle(4, 8, true);
    }
    if (zone_in([](double x) { return x >= 400 && x < 439; })) settle(16, 30, false);
    if (zone_in([](double x) { return x >= 439; })) settle(30, 60, false);
}

}  // namespace

// ---- Start screen --------------------------------------------------------------------------------

void mainmenu_start_screen(Frames& f) {
    const bool pc = string_equals(f.Platform, text_pc);
    const bool nx = string_equals(f.Platform, text_nx);
    if (pc || nx) {
        Pick icons(f, type_ControlIcon);
        for_each_instance(f, icons, [&](FrameObject& i) {
            if (value0(i) == 0) i.set_y(pc ? 313 : 341);
            if (value0(i) == 1.5) set_visible_bit(i, pc);
        });
        Pick texts(f, type_MenuText);
        for_each_instance(f, texts, [&](FrameObject& t) {
            if (string_equals(t.values->texts[0], text_sStart)) t.set_y(pc ? 305 : 335);
            if (string_equals(t.values->texts[0], text_sExit)) set_visible_bit(t, pc);
        });
    }
    if (!layer_shown(f, layer_Start)) {
        static const int32_t keep[] = {type_EventZone, -1};
        wait_then(f, 0.001, mainmenu_show_start_layer, keep);
    }
    GeneratedFrameState& s = frame_state(f);
    if (s.DevHUD > 0 || layer_shown(f, layer_Start)) {
        Pick prompts(f, type_ConfirmPrompt);
        prompts.each([](FrameObject& p) { p.set_y(180); });
        if (!layer_shown(f, layer_InputConfirm) && Gamepad::is_button_pressed(1, button_back) &&
            !Gamepad::is_button_down(1, button_right_shoulder) && pc) {
            set_layer_visible(f, layer_InputConfirm, true);
        }
    }
    if (layer_shown(f, layer_InputConfirm)) {
        Pick texts(f, type_MenuText);
        if (texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_InputConfirm); })) {
            uint32_t k = 0;
            texts.each([&](FrameObject& t) {
                RuntimeString text;
                value_text(text, text_dictionary_value(f, text_ExitGame, k++));
                set_font_text(t, text);
            });
        }
    }
}

void mainmenu_show_start_layer(Frames& f) {
    if (frame_state(f).DevHUD == 0) set_layer_visible(f, layer_Start, true);
    if (f.DemoSwitch == 1 && !string_equals(f.Platform, text_nx)) set_layer_visible(f, layer_QR, true);
}

// ---- Save-slot window prompts -----------------------------------------------------------------

void mainmenu_delete_prompt_text(Frames& f) {
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_InputConfirm); })) return;
    uint32_t k = 0;
    texts.each([&](FrameObject& t) {
        RuntimeString text;
        value_text(text, text_dictionary_value(f, text_DeleteProfile, k++));
        set_font_text(t, text);
    });
}

namespace {

void set_slot_glyphs(Frames& f, bool on) {
    {
        Pick glyphs(f, type_InputGlyph);
        if (glyphs.where([](FrameObject& g) { return value0(g) == 701 || value0(g) == 702; })) {
            glyphs.each([&](FrameObject& g) { set_visible_bit(g, on); });
        }
    }
    Pick icons(f, type_ControlIcon);
    if (icons.where([](FrameObject& i) { return value0(i) == 601 || value0(i) == 602; })) {
        icons.each([&](FrameObject& i) { set_visible_bit(i, on); });
    }
}

void set_slot_options(Frames& f, bool on) {
    for (int role : {201, 202, 203}) {
        Pick glyphs(f, type_InputGlyph);
        if (glyphs.where([&](FrameObject& g) { return value0(g) == role; })) {
            glyphs.each([&](FrameObject& g) { set_visible_bit(g, on); });
        }
    }
    for (int role : {201, 202, 203}) {
        Pick icons(f, type_UiIcon);
        if (icons.where([&](FrameObject& i) { return value0(i) == role; })) {
            icons.each([&](FrameObject& i) { set_visible_bit(i, on); });
        }
    }
    for (const RuntimeString* label : {&text_Select, &text_Delete, &text_Cancel}) {
        Pick texts(f, type_MenuText);
        if (texts.where([&](FrameObject& t) { return string_equals(t.values->texts[0], *label); })) {
            texts.each([&](FrameObject& t) { set_visible_bit(t, on); });
        }
    }
}

// Some MainMenuWindow plays `animation` and its frame passes `test`.
template <typename Test>
bool window_in(Frames& f, const RuntimeString& animation, Test test) {
    Pick windows(f, type_MainMenuWindow);
    return windows.where([&](FrameObject& w) {
        SpriteObject& s = as_sprite(w);
        return s.is_animation_playing(animation) && test(static_cast<int32_t>(s.frame));
    });
}

}  // namespace

void mainmenu_hide_slot_glyphs(Frames& f) { set_slot_glyphs(f, false); }
void mainmenu_show_slot_glyphs(Frames& f) { set_slot_glyphs(f, true); }
void mainmenu_hide_slot_options(Frames& f) { set_slot_options(f, false); }

void mainmenu_show_slot_options(Frames& f) {
    set_slot_options(f, true);
    if (trigger_once(f, state->once_slot_options_sound)) {
        play_sound(f, text_map1, -6, empty_string);
    }
}

// ---- Save-slot cursor --------------------------------------------------------------------------

void mainmenu_save_slot_cursor(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    const bool options_hidden = !layer_shown(f, layer_OptionsBase);
    Pick cursors(f, type_MainMenuHighlight);
    auto step = [&](double by, const RuntimeString& sound) {
        cursors.each([&](FrameObject& c) { c.values->numbers[0] += by; });
        play_sound(f, sound, 0, empty_string);
    };
    if (options_hidden && window_in(f, text_Close3, [](int32_t frame) { return frame > 3; })) {
        if (Gamepad::is_button_pressed(1, button_dpad_up)) step(-1, text_map1);
        // The stick condition is evaluated (and its trigger-once slot written) only here.
        if (Gamepad::get_axis(1, 1) < -s.P1Deadzone && trigger_once(f, state->once_stick_up)) {
            step(-1, text_map1);
        }
        if (Gamepad::is_button_pressed(1, button_dpad_down)) step(1, text_map2);
        if (Gamepad::get_axis(1, 1) > s.P1Deadzone && trigger_once(f, state->once_stick_down)) {
            step(1, text_map2);
        }
    }
    cursors.each([](FrameObject& c) {
        if (c.values->numbers[0] < 0) c.values->numbers[0] = 3;
    });
    cursors.each([](FrameObject& c) {
        if (c.values->numbers[0] > 3) c.values->numbers[0] = 0;
    });
    if (f.DemoSwitch == 1) {
        cursors.each([](FrameObject& c) {
            if (c.values->numbers[0] == 1) c.values->numbers[0] = 3;
        });
        cursors.each([](FrameObject& c) {
            if (c.values->numbers[0] == 2) c.values->numbers[0] = 0;
        });
    }
    static const double row_y[] = {444, 530, 614, 683};
    uint32_t k = 0;
    cursors.each([&](FrameObject& c) {
        int32_t row = static_cast<int32_t>(c.values->numbers[0]);
        bool whole = c.values->numbers[0] == row && row >= 0 && row <= 3;
        if (!whole || !options_hidden) {
            ++k;
            return;
        }
        double target = row_y[row];
        if (row == 0 && f.DemoSwitch == 1) target = 530;
        if (row == 0 && f.DemoSwitch != 0 && f.DemoSwitch != 1) {
            ++k;
            return;
        }
        c.set_y(c.y + (target - c.y) * 20 * tick_dt());
        {
            Pick windows(f, type_MainMenuWindow);
            if (windows.any()) windows.paired(k).set_y(c.y - 4);
        }
        {
            Pick prompts(f, type_ConfirmPrompt);
            if (prompts.any()) prompts.paired(k).set_y(c.y);
        }
        ++k;
    });
    if (cursors.any()) {
        double y = cursors.first().y;
        const RuntimeString& animation = (y >= 666 && y <= 700) ? text_Alt2 : text_Alt;
        cursors.each([&](FrameObject& c) { as_sprite(c).set_animation(animation, 1); });
    }
}

// ---- Curtains ------------------------------------------------------------------------------------

void mainmenu_curtain_open(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (!curtains.where([](FrameObject& c) { return value0(c) == 1; })) return;
    curtains.each([](FrameObject& c) {
        if (as_sprite(c).frame == 0) c.set_x(c.x - 48);
    });
    curtains.each([](FrameObject& c) {
        if (as_sprite(c).frame == 1) c.set_x(c.x + 48);
    });
}

void mainmenu_curtain_close(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) {
        if (as_sprite(c).frame == 0 && c.x < 0) c.set_x(std::clamp(c.x + 64, -640.0, 0.0));
    });
    curtains.each([](FrameObject& c) {
        if (as_sprite(c).frame == 1 && c.x > 640) c.set_x(std::clamp(c.x - 64, 640.0, 1280.0));
    });
}

// ---- Body ------------------------------------------------------------------------------------------

namespace {

void screen_camera(Frames& f, double target_x, double target_y) {
    Pick cameras(f, type_Camera);
    const double x = eased(f.scroll_x, target_x, 5);
    const double y = eased(f.scroll_y, target_y, 5);
    cameras.each([&](FrameObject& c) { c.set_position(x, y); });
}

void start_screen_mix(Frames& f) {
    screen_camera(f, 320, 180);
    ease_layer(f, layer_Mask1, 110, 3);
    ease_layer(f, layer_SceneMask, -10, 3);
    ease_tag(text_BGM, music_volume(f, 0), 6);
    ease_tag(text_BGM2, music_volume(f, -60), 1);
    ease_tag(text_Ocean, sfx_volume(f, -40), 2);
}

void slot_screen_mix(Frames& f) {
    {
        Pick cameras(f, type_Camera);
        const double y = eased(f.scroll_y, 540, 5);
        cameras.each([&](FrameObject& c) { c.set_position(320, y); });
    }
    ease_layer(f, layer_Mask1, 50, 3);
    ease_layer(f, layer_SceneMask, 110, 3);
    ease_tag(text_BGM, music_volume(f, -60), 0.4);
    ease_tag(text_BGM2, music_volume(f, -2), 7);
    ease_tag(text_Ocean, sfx_volume(f, -40), 2);
}

void opening_scene_mix(Frames& f) {
    ease_layer(f, layer_Mask1, -10, 3);
    ease_layer(f, layer_SceneMask, 110, 3);
    stop_tag(text_BGM);
    ease_tag(text_BGM2, music_volume(f, -60), 0.2);
    {
        Pick actors(f, type_QuimboActor);
        actors.each([](FrameObject& a) { a.values->numbers[3] = eased(a.values->numbers[3], 0.1, 0.7); });
        if (actors.any()) set_rate(text_BGM2, static_cast<float>(actors.first().values->numbers[3]));
    }
    {
        Pick waves(f, type_Wave);
        Pick waters(f, type_Water);
        if (waters.any()) {
            uint32_t k = 0;
            waves.each([&](FrameObject& w) { w.set_y(waters.paired(k++).y + 2); });
        }
    }
    ease_layer(f, layer_Menus, 0, 3);
}

}  // namespace

void sheet_MainMenuES_body(Frames& f) {
    int32_t saved_depth = f.event_depth;
    ++f.event_depth;
    GeneratedFrameState& s = frame_state(f);

    sheet_DataSetup_run(f);  // 1
    f.commit_instances();
    if (Gamepad::any_button_pressed(1)) s.InputType = 0;  // 2
    f.commit_instances();
    if (s.InputType == 0) mainmenu_pad_glyphs(f);  // 3
    f.commit_instances();
    if (s.InputType == 1) mainmenu_key_glyphs(f);  // 4
    f.commit_instances();
    if (string_equals(f.BuildType, text_Debug)) mainmenu_debug_keys(f);  // 5
    f.commit_instances();
    if (Gamepad::connected_this_frame()) mainmenu_detect_controller(f);  // 6
    f.commit_instances();
    if (Gamepad::disconnected_this_frame()) s.ButtonType = 0;  // 7
    f.commit_instances();
    {  // 8
        Pick glyphs(f, type_InputGlyph);
        for_each_instance(f, glyphs, [&](FrameObject& g) {
            SpriteObject& sprite = as_sprite(g);
            if (sprite.is_animation_playing(text_Empty)) return;
            if (string_equals(f.Platform, text_pc)) sprite.set_frame(static_cast<int>(s.ButtonType));
            if (string_equals(f.Platform, text_nx)) sprite.set_frame(1);
        });
    }
    f.commit_instances();
    {  // 9
        Pick zones(f, type_EventZone);
        if (zones.where([](FrameObject& z) { return value0(z) == 1; })) mainmenu_title_reveal(f);
    }
    f.commit_instances();
    {  // 10
        Pick art(f, type_TitleArt);
        for_each_instance(f, art, [&](FrameObject& t) { mainmenu_title_piece(f, t); });
    }
    f.commit_instances();
    if (local_storage().is_write_pending()) {  // 11
        Pick notices(f, type_SaveIndicator);
        notices.each([](FrameObject& n) { set_visible_bit(n, true); });
    }
    f.commit_instances();
    {  // 12
        Pick curtains(f, type_Curtain);
        if (curtains.where([](FrameObject& c) { return c.is_on_screen(); })) {
            mainmenu_curtain_open(f);
            if (s.MenuScreen == 0) {
                Pick cameras(f, type_Camera);
                cameras.each([](FrameObject& c) { c.set_position(320, 180); });
            }
        }
    }
    f.commit_instances();
    {  // 13
        Pick curtains(f, type_Curtain);
        if (curtains.where([](FrameObject& c) { return value0(c) == 2; })) {
            ease_tag(text_BGM, music_volume(f, -40), 2);
            ease_tag(text_BGM2, music_volume(f, -40), 2);
            mainmenu_curtain_close(f);
        }
    }
    f.commit_instances();
    if (Gamepad::is_button_pressed(1, button_start) || binding_pressed(f, text_GpJump)) {  // 14
        mainmenu_pad_confirm(f);
    }
    f.commit_instances();
    if (binding_pressed(f, text_GpGrapple)) mainmenu_pad_delete(f);  // 15
    f.commit_instances();
    if (binding_pressed(f, text_GpCancel)) mainmenu_pad_cancel(f);  // 16
    f.commit_instances();
    if (on_title(f)) {  // 17
        Pick zones(f, type_EventZone);
        zones.where([](FrameObject& z) { return z.x >= 439; });
        mainmenu_start_screen(f);
    }
    f.commit_instances();
    mainmenu_options_tick(f);  // 18
    f.commit_instances();
    if (s.MenuScreen == 1 && layer_shown(f, layer_InputConfirm) &&
        !layer_shown(f, layer_OptionsBase)) {  // 19
        mainmenu_delete_prompt_text(f);
    }
    f.commit_instances();
    if (window_in(f, text_Open3, [](int32_t) { return true; }) || layer_shown(f, layer_InputConfirm)) {
        mainmenu_hide_slot_glyphs(f);  // 20
    }
    f.commit_instances();
    if (window_in(f, text_Close3, [](int32_t) { return true; }) && !layer_shown(f, layer_InputConfirm)) {
        mainmenu_show_slot_glyphs(f);  // 21
    }
    f.commit_instances();
    if (s.MenuScreen == 0) start_screen_mix(f);  // 22
    f.commit_instances();
    if (s.MenuScreen == 1) {  // 23
        slot_screen_mix(f);
        mainmenu_save_slot_cursor(f);
    }
    f.commit_instances();
    if (s.MenuScreen == 2) {  // 24
        opening_scene_mix(f);
        mainmenu_opening_scene(f);
    }
    f.commit_instances();
    if (layer_shown(f, layer_Slide1)) mainmenu_slide1_coin(f);  // 25
    f.commit_instances();
    if (layer_shown(f, layer_Slide2)) mainmenu_slide2_beach(f);  // 26
    f.commit_instances();
    mainmenu_scene_actors(f);  // 27 to 35
    if (window_in(f, text_Close3, [](int32_t frame) { return frame != 0; })) {
        mainmenu_hide_slot_options(f);  // 36
    }
    f.commit_instances();
    if (window_in(f, text_Open3, [](int32_t frame) { return frame > 4; })) {
        mainmenu_show_slot_options(f);  // 37
    }
    f.commit_instances();
    mainmenu_scene_effects(f);  // 38 to 56
    if (layer_shown(f, layer_InputConfirm)) {  // 58
        Pick prompts(f, type_ConfirmPrompt);
        prompts.each([](FrameObject& p) { p.set_y(180); });
    }
    f.commit_instances();

    f.event_depth = saved_depth;
}

// ---- Start of layout -------------------------------------------------------------------------------

void start_of_layout_MainMenuES_events_1(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    s.MenuScreen = 0;
    s.Gold = 0;
    s.GoldTotal = 0;
    s.GameTime = 0;
    {
        Pick cameras(f, type_Camera);
        cameras.each([](FrameObject& c) { c.set_position(320, 180); });
    }
    f.set_scroll(320, 180);
    {
        Pick saves(f, type_SaveDictionary);
        saves.each([](FrameObject& d) { static_cast<DictionaryObject&>(d).clear(); });
        Pick progress(f, type_GameProgress);
        progress.each([](FrameObject& d) { static_cast<DictionaryObject&>(d).clear(); });
    }
    g_media.stop_all();
    g_media.remove_effects_c2(text_BGM);
    show_cursor();
    for (int32_t layer : {layer_Start, layer_InputConfirm, layer_OptionsBase, layer_Options, layer_Controls}) {
        set_layer_visible(f, layer, false);
    }
    set_layer_visible(f, layer_Slide0, true);
    set_layer_visible(f, layer_Slide1, false);
    set_layer_visible(f, layer_Slide2, false);
    set_layer_visible(f, layer_Menus, true);
    set_layer_opacity(f, layer_Menus, 1.0f);
    set_layer_opacity(f, layer_Black, 0.0f);
    hide_cursor();
}

namespace {

PinBehaviour* pin_of(FrameObject& o) {
    for (Behaviour* b : o.behaviours) {
        if (auto* pin = b != nullptr ? dynamic_cast<PinBehaviour*>(b) : nullptr) return pin;
    }
    return nullptr;
}

// Pins `o` (its Pin behaviour, mode 1) to the first instance of `type` it overlaps that passes
// `keep`; false when there is none.
template <typename Keep>
bool pin_to_first(Frames& f, FrameObject& o, int32_t type, Keep keep) {
    Pick targets(f, type);
    FrameObject* target = nullptr;
    targets.each([&](FrameObject& t) {
        if (target == nullptr && keep(t) && FrameObject::overlaps(&o, &t)) target = &t;
    });
    if (target == nullptr) return false;
    if (PinBehaviour* pin = pin_of(o)) pin->pin_to(target, 1);
    return true;
}
bool pin_to_first(Frames& f, FrameObject& o, int32_t type) {
    return pin_to_first(f, o, type, [](FrameObject&) { return true; });
}

// Pins `o` to the first `SaveSlotFrame` playing `frame_animation`, overlapping or not.
void pin_to_slot_frame(Frames& f, FrameObject& o, const RuntimeString& frame_animation) {
    Pick frames(f, type_SaveSlotFrame);
    if (!frames.where([&](FrameObject& s) { return as_sprite(s).is_animation_playing(frame_animation); })) return;
    if (PinBehaviour* pin = pin_of(o)) pin->pin_to(&frames.first(), 1);
}

bool text_is_one_of(FrameObject& t, std::initializer_list<const RuntimeString*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const RuntimeString* n) { return string_equals(t.values->texts[0], *n); });
}

void start_of_layout_MainMenuES_hide_demo_slots(Frames& f, FrameObject& text) {
    if (text_is_one_of(text, {&text_Filename2, &text_Filename3})) set_visible_bit(text, false);
    Pick labels(f, type_UIText);
    if (labels.where([](FrameObject& t) {
            return text_is_one_of(t, {&text_Time2, &text_Gold2, &text_SkullCoins2, &text_Completion2, &text_Time3,
                                      &text_Gold3, &text_SkullCoins3, &text_Completion3});
        })) {
        labels.each([](FrameObject& t) { set_visible_bit(t, false); });
    }
}

void start_of_layout_MainMenuES_hide_slot_frames(Frames& f, FrameObject& frame) {
    SpriteObject& s = as_sprite(frame);
    if (!s.is_animation_playing(text_Frame2) && !s.is_animation_playing(text_Frame3)) return;
    set_visible_bit(frame, false);
    Pick icons(f, type_UiIcon);
    const Layer* menus = layer_of(f, layer_Menus);
    if (icons.where([&](FrameObject& i) { return i.layer == menus && FrameObject::overlaps(&i, &frame); })) {
        icons.each([](FrameObject& i) { set_visible_bit(i, false); });
    }
}

void start_of_layout_MainMenuES_pin_glyph(Frames& f, FrameObject& g) {
    pin_to_first(f, g, type_ControlIcon);
    if (pin_to_first(f, g, type_MenuWindow)) set_visible_bit(g, false);
    pin_to_first(f, g, type_ConfirmPrompt);
    pin_to_first(f, g, type_MainMenuWindow);
}

void start_of_layout_MainMenuES_pin_icon(Frames& f, FrameObject& i) {
    for (int32_t type : {type_ControlIcon, type_SaveSlotFrame, type_MenuWindow, type_ConfirmPrompt,
                         type_MainMenuWindow}) {
        pin_to_first(f, i, type);
    }
}

void start_of_layout_MainMenuES_pin_slot_text(Frames& f, FrameObject& t) {
    if (t.y >= 400 && t.y <= 480) pin_to_slot_frame(f, t, text_Frame1);
    if (t.y >= 490 && t.y <= 570) pin_to_slot_frame(f, t, text_Frame2);
    if (t.y >= 580 && t.y <= 650) pin_to_slot_frame(f, t, text_Frame3);
}

void start_of_layout_MainMenuES_pin_menu_text(Frames& f, FrameObject& t) {
    if (text_is_one_of(t, {&text_Filename1})) pin_to_slot_frame(f, t, text_Frame1);
    if (text_is_one_of(t, {&text_Filename2})) pin_to_slot_frame(f, t, text_Frame2);
    if (text_is_one_of(t, {&text_Filename3})) pin_to_slot_frame(f, t, text_Frame3);
    if (text_is_one_of(t, {&text_Options})) pin_to_slot_frame(f, t, text_Option);
    if (text_is_one_of(t, {&text_Select, &text_Delete, &text_Cancel})) {
        Pick windows(f, type_MainMenuWindow);
        PinBehaviour* pin = pin_of(t);
        if (windows.any() && pin != nullptr) pin->pin_to(&windows.first(), 1);
    }
    if (text_is_one_of(t, {&text_InputConfirm})) {
        Pick prompts(f, type_ConfirmPrompt);
        PinBehaviour* pin = pin_of(t);
        if (prompts.any() && pin != nullptr) pin->pin_to(&prompts.first(), 1);
    }
}

}  // namespace

void start_of_layout_MainMenuES_setup(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (string_equals(f.Platform, text_nx)) set_layer_visible(f, layer_QR, false);
    if (f.DemoSwitch == 0) {
        set_layer_visible(f, layer_QR, false);
        Pick art(f, type_TitleArt);
        if (art.where([](FrameObject& a) { return as_sprite(a).is_animation_playing(text_Demo); })) {
            destroy_action(f, art);
        }
    }
    if (f.DemoSwitch == 1) {
        Pick art(f, type_TitleArt);
        if (art.where([](FrameObject& a) { return as_sprite(a).is_animation_playing(text_Demo); })) {
            art.each([](FrameObject& a) { set_visible_bit(a, true); });
        }
    }
    if (s.ToggleBGM == 0) {
        g_media.play_by_name(text_wobbix_titletheme_intro, true, false, 0, text_BGM, 0.0f);
        g_media.play_by_name(text_wobbix_mainmenu, true, true, -100, text_BGM2, 0.0f);
        set_rate(text_BGM, 1.0f);
        set_rate(text_BGM2, 1.0f);
    }
    local_storage().get_item(storage_profile);
    static const int32_t keep_curtains[] = {type_Curtain, -1};
    {
        Pick curtains(f, type_Curtain);
        if (curtains.where([](FrameObject& c) { return as_sprite(c).frame == 0; })) {
            curtains.each([](FrameObject& c) { c.set_position(0, 0); });
            wait_then(f, 1.8, curtain_left_ready, keep_curtains);
        }
    }
    {
        Pick curtains(f, type_Curtain);
        if (curtains.where([](FrameObject& c) { return as_sprite(c).frame == 1; })) {
            curtains.each([](FrameObject& c) { c.set_position(640, 0); });
            wait_then(f, 1.8, curtain_right_ready, keep_curtains);
        }
    }
    if (f.DemoSwitch == 1) {
        Pick texts(f, type_MenuText);
        for_each_instance(f, texts, [&](FrameObject& t) { start_of_layout_MainMenuES_hide_demo_slots(f, t); });
        Pick frames(f, type_SaveSlotFrame);
        for_each_instance(f, frames, [&](FrameObject& o) { start_of_layout_MainMenuES_hide_slot_frames(f, o); });
    }
    {
        Pick glyphs(f, type_InputGlyph);
        for_each_instance(f, glyphs, [&](FrameObject& g) { start_of_layout_MainMenuES_pin_glyph(f, g); });
    }
    {
        Pick icons(f, type_UiIcon);
        const Layer* options = layer_of(f, layer_Options);
        if (icons.where([&](FrameObject& i) { return i.layer != options; })) {
            for_each_instance(f, icons, [&](FrameObject& i) { start_of_layout_MainMenuES_pin_icon(f, i); });
        }
    }
    {
        Pick labels(f, type_UIText);
        for_each_instance(f, labels, [&](FrameObject& t) { start_of_layout_MainMenuES_pin_slot_text(f, t); });
        Pick texts(f, type_MenuText);
        for_each_instance(f, texts, [&](FrameObject& t) { start_of_layout_MainMenuES_pin_menu_text(f, t); });
    }
    if (f.DemoSwitch == 1) {
        Pick frames(f, type_SaveSlotFrame);
        if (frames.where([](FrameObject& o) { return as_sprite(o).is_animation_playing(text_Frame1); })) {
            frames.each([](FrameObject& o) { o.set_y(530); });
        }
    }
    {
        Pick windows(f, type_MainMenuWindow);
        if (windows.where([](FrameObject& w) { return as_sprite(w).is_animation_playing(text_Open3); })) {
            windows.each([](FrameObject& w) {
                as_sprite(w).set_animation(text_Close3, 1);
                as_sprite(w).set_frame(4);
            });
        }
    }
    {
        Pick art(f, type_TitleArt);
        Pick markers(f, type_EventZone);
        for_each_instance(f, art, [&](FrameObject& t) {
            if (t.layer != layer_of(f, layer_Title)) return;
            FrameObject* marker = nullptr;
            markers.each([&](FrameObject& m) {
                if (marker == nullptr && FrameObject::overlaps(&t, &m)) marker = &m;
            });
            if (marker == nullptr) return;
            t.values->numbers[0] = t.x - marker->x;
            wave_value_only(t, 0);
            if (as_sprite(t).is_animation_playing(text_Bloom)) {
                t.opacity = 0.0f;
                set_visible_bit(t, false);
            }
        });
        markers.each([](FrameObject& m) { m.set_x(-160); });
    }
    wait_then(f, 2.0, start_of_layout_MainMenuES_anchors_ready, nullptr);
}

void start_of_layout_MainMenuES_anchors_ready(Frames& f) {
    Pick markers(f, type_EventZone);
    markers.each([](FrameObject& m) { m.values->numbers[0] = 1; });
}

void curtain_left_ready(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) { c.values->numbers[0] = 1; });
}
void curtain_right_ready(Frames& f) { curtain_left_ready(f); }

void start_of_layout_MainMenuES_art_fade(Frames& f) {
    Pick art(f, type_TitleArt);
    art.each([](FrameObject& a) { a.opacity = 0.8f; });
}

void start_of_layout_MainMenuES_events_2(Frames& f) {
    {
        Pick art(f, type_TitleArt);
        if (art.where([](FrameObject& a) { return as_sprite(a).is_animation_playing(text_Bloom); })) {
            static const int32_t keep[] = {type_TitleArt, -1};
            wait_then(f, 5.5, start_of_layout_MainMenuES_art_fade, keep);
        }
    }
    Pick scenery(f, type_Scenery);
    scenery.each([](FrameObject& o) {
        WaveBehaviour* w = wave_in(o, 0);
        o.values->numbers[0] = w != nullptr ? w->get_magnitude() : 0.0;
    });
    scenery.each([](FrameObject& o) {
        WaveBehaviour* w = wave_in(o, 0);
        o.values->numbers[1] = w != nullptr ? w->get_period() : 0.0;
    });
}

// ---- Tick begin -------------------------------------------------------------------------------------

void tick_begin_MainMenuES_title_music(Frames& f) {
    if (!g_media.has_tag_ended(text_BGM)) return;
    g_media.play_by_name(text_wobbix_titletheme, true, true, music_volume(f, 0), text_BGM, 0.0f);
    if (frame_state(f).MenuScreen > 0) {
        g_media.set_volume(text_BGM, static_cast<float>(music_volume(f, -60)));
    }
}

void tick_begin_MainMenuES_music_key(Frames& f) {
    if (!string_equals(f.BuildType, text_Debug) || !is_key_pressed(SDLK_F8)) return;
    frame_state(f).group_active[group_music] = 1;
    stop_tag(text_BGM);
    stop_tag(text_BGM2);
}

void tick_begin_MainMenuES_fullscreen_key(Frames& f) {
    if (!is_key_pressed(SDLK_F11)) return;
    if (!is_fullscreen_mode()) {
        wait_then(f, 0.001, MainMenuES_fullscreen_on_wait, nullptr);
    } else {
        wait_then(f, 0.001, MainMenuES_fullscreen_off_wait, nullptr);
    }
}

void MainMenuES_fullscreen_on_wait(Frames&) {
    if (DictionaryObject* settings = settings_dictionary()) settings->set_int(text_OptDisplay, 1);
    the_manager.set_fullscreen(true);
    set_fullscreen_scale_type(0);
}

void MainMenuES_fullscreen_off_wait(Frames&) {
    if (DictionaryObject* settings = settings_dictionary()) settings->set_int(text_OptDisplay, 0);
    the_manager.set_fullscreen(false);
}

void tick_begin_MainMenuES_enter_key(Frames& f) {
    if (is_key_pressed(SDLK_RETURN) && some_window_at_rest(f)) call_menu_confirm(f);
}

void tick_begin_MainMenuES_escape_key(Frames& f) {
    if (is_key_pressed(SDLK_ESCAPE) && some_window_at_rest(f)) call_menu_back(f);
}

void tick_begin_MainMenuES_quit_prompt(Frames& f) {
    if (!on_title(f)) return;
    if (!(frame_state(f).DevHUD > 0 || layer_shown(f, layer_Start))) return;
    if (layer_shown(f, layer_InputConfirm) || !is_key_pressed(SDLK_ESCAPE)) return;
    if (Gamepad::is_button_down(1, button_right_shoulder) || !string_equals(f.Platform, text_pc)) return;
    set_layer_visible(f, layer_InputConfirm, true);
}

namespace {

// The bound menu keys: the key went down and a MenuWindow is at rest.
void bound_menu_key(Frames& f, const RuntimeString& key, double (*thunk)(Frames&)) {
    if (!bound_key_pressed(f, key)) return;
    Pick windows(f, type_MenuWindow);
    if (windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; })) thunk(f);
}

// The options window's direction keys: the window shown, at rest, no prompt over it.
void options_key(Frames& f, const RuntimeString& key, double (*thunk)(Frames&)) {
    if (!layer_shown(f, layer_OptionsBase)) return;
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return w.values->numbers[4] == 0; })) return;
    if (layer_shown(f, layer_InputConfirm) || !bound_key_pressed(f, key)) return;
    thunk(f);
}

void slot_key(Frames& f, const RuntimeString& key, double step, const RuntimeString& sound) {
    if (frame_state(f).MenuScreen != 1 || layer_shown(f, layer_OptionsBase)) return;
    if (!window_in(f, text_Close3, [](int32_t frame) { return frame > 3; })) return;
    if (!bound_key_pressed(f, key)) return;
    Pick cursors(f, type_MainMenuHighlight);
    cursors.each([&](FrameObject& c) { c.values->numbers[0] += step; });
    play_sound(f, sound, 0, empty_string);
}

}  // namespace

void tick_begin_MainMenuES_confirm(Frames& f) { bound_menu_key(f, text_KbConfirm, call_menu_confirm); }
void tick_begin_MainMenuES_grapple(Frames& f) { bound_menu_key(f, text_KbGrapple, call_slot_prompt); }
void tick_begin_MainMenuES_cancel(Frames& f) { bound_menu_key(f, text_KbCancel, call_menu_back); }
void tick_begin_MainMenuES_options_up(Frames& f) { options_key(f, text_KbUp, call_menu_previous); }
void tick_begin_MainMenuES_options_down(Frames& f) { options_key(f, text_KbDown, call_menu_next); }
void tick_begin_MainMenuES_options_left(Frames& f) { options_key(f, text_KbLeft, call_menu_left); }
void tick_begin_MainMenuES_options_right(Frames& f) { options_key(f, text_KbRight, call_menu_right); }
void tick_begin_MainMenuES_slot_up(Frames& f) { slot_key(f, text_KbUp, -1, text_map1); }
void tick_begin_MainMenuES_slot_down(Frames& f) { slot_key(f, text_KbDown, 1, text_map2); }

// ---- Storage blocks ---------------------------------------------------------------------------------

void tick_start_MainMenuES_save_done(Frames& f) {
    if (local_storage().is_write_done()) wait_then(f, 1.0, Global_save_done_wait, nullptr);
}

void Global_save_done_wait(Frames& f) {
    Pick notices(f, type_SaveIndicator);
    notices.each([](FrameObject& n) { set_visible_bit(n, false); });
}

namespace {

// A Settings key compared as the storage blocks compare: a number directly, a text only when it
// is one number as a whole; a missing key reads as 0.
double settings_compare_value(Frames& f, const RuntimeString& key) {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return std::nan("");
    const Value* v = settings->get(key);
    if (v->is_text()) return parse_number_strict(v->text().data(), v->text().data() + v->text().length());
    return v->number();
}

struct SlotRow {
    const RuntimeString* save_key;
    const RuntimeString* time_key;
    const RuntimeString* gold_key;
    const RuntimeString* skull_key;
    const RuntimeString* percent_key;
    const RuntimeString* filename;
    const RuntimeString* time_label;
    const RuntimeString* gold_label;
    const RuntimeString* skull_label;
    const RuntimeString* completion_label;
};
const SlotRow slot_rows[] = {
    {&text_Slot1Save, &text_Slot1Time, &text_Slot1Gold, &text_Slot1Skulls, &text_Slot1Percent,
     &text_Filename1, &text_Time1, &text_Gold1, &text_SkullCoins1, &text_Completion1},
    {&text_Slot2Save, &text_Slot2Time, &text_Slot2Gold, &text_Slot2Skulls, &text_Slot2Percent,
     &text_Filename2, &text_Time2, &text_Gold2, &text_SkullCoins2, &text_Completion2},
    {&text_Slot3Save, &text_Slot3Time, &text_Slot3Gold, &text_Slot3Skulls, &text_Slot3Percent,
     &text_Filename3, &text_Time3, &text_Gold3, &text_SkullCoins3, &text_Completion3},
};
static_assert(std::size(slot_rows) == 3);

// Every text of `type` labelled `label` gets write(text, settings paired with it).
template <typename Write>
void label_texts(Frames& f, int32_t type, const RuntimeString& label, Write write) {
    Pick texts(f, type);
    if (!texts.where([&](FrameObject& t) { return string_equals(t.values->texts[0], label); })) return;
    Pick settings(f, type_Settings);
    uint32_t k = 0;
    texts.each([&](FrameObject& t) {
        if (!settings.any()) return;
        auto& dictionary = static_cast<DictionaryObject&>(settings.paired(k++));
        RuntimeString text;
        write(text, dictionary);
        set_font_text(t, text);
    });
}

void completion_text(RuntimeString& out, double items) {
    double p = std::clamp(std::floor(items / 3.26), 0.0, 100.0);
    number_to_text(out, p);
    RuntimeString percent("~");
    string_concat_moved(out, out, std::move(percent));
}

}  // namespace

void mainmenu_slot_texts(Frames& f, int32_t n) {
    const SlotRow& row = slot_rows[n - 1];
    label_texts(f, type_MenuText, *row.filename, [&](RuntimeString& out, DictionaryObject& d) {
        if (d.has_key(*row.save_key)) {
            RuntimeString digit;
            number_to_text(digit, n);
            RuntimeString space(" ");
            string_concat_moved(space, space, std::move(digit));
            RuntimeString adventure;
            value_text(adventure, text_dictionary_value(f, text_Adventure, 0));
            string_concat_moved(out, adventure, std::move(space));
        } else {
            value_text(out, text_dictionary_value(f, text_NewGame, 0));
        }
    });
    label_texts(f, type_UIText, *row.time_label, [&](RuntimeString& out, DictionaryObject& d) {
        double t = value_to_number(*d.get(*row.time_key));
        RuntimeString hours, minutes, seconds;
        number_to_text(hours, std::floor(t / 3600));
        zero_pad_int(minutes, static_cast<int32_t>(std::fmod(std::floor(t / 60), 60)), 2);
        zero_pad_int(seconds, static_cast<int32_t>(std::fmod(std::floor(t), 60)), 2);
        out = RuntimeString("|");
        string_concat_moved(out, out, std::move(hours));
        RuntimeString colon(":");
        string_concat_moved(out, out, std::move(colon));
        string_concat_moved(out, out, std::move(minutes));
        RuntimeString colon2(":");
        string_concat_moved(out, out, std::move(colon2));
        string_concat_moved(out, out, std::move(seconds));
        if (string_equals(out, RuntimeString("|0:00:00"))) out = RuntimeString("|-----");
    });
    label_texts(f, type_UIText, *row.gold_label, [&](RuntimeString& out, DictionaryObject& d) {
        zero_pad_value(out, *d.get(*row.gold_key), 7);
    });
    label_texts(f, type_UIText, *row.skull_label, [&](RuntimeString& out, DictionaryObject& d) {
        zero_pad_value(out, *d.get(*row.skull_key), 3);
    });
    label_texts(f, type_UIText, *row.completion_label, [&](RuntimeString& out, DictionaryObject& d) {
        completion_text(out, value_to_number(*d.get(*row.percent_key)));
    });
}

void tick_start_MainMenuES_profile_loaded(Frames& f) {
    if (!local_storage().on_item_get(storage_profile)) return;
    {
        const RuntimeString& profile = local_storage().item_value();
        Pick all(f, type_Settings);
        all.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).load_json(profile); });
    }
    DictionaryObject* settings = settings_dictionary();
    frame_state(f).Screenshake = settings != nullptr ? value_to_number(*settings->get(text_OptScreenshake)) : 0.0;
    call_load_language(f);
    MainMenuES_profile_apply(f);
}

void MainMenuES_profile_apply(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    const double display = settings_compare_value(f, text_OptDisplay);
    if (display == 0) the_manager.set_fullscreen(false);
    if (display == 1) {
        the_manager.set_fullscreen(true);
        set_fullscreen_scale_type(0);
    }
    const double music = settings_compare_value(f, text_OptVolBGM);
    if (music == 25) s.MuteBGM = 100;
    if (music < 25) s.MuteBGM = 0;
    const double effects = settings_compare_value(f, text_OptVolSFX);
    if (effects == 25) s.MuteSFX = 100;
    if (effects < 25) s.MuteSFX = 0;
    struct Resolution {
        float scale;
        int32_t width, height;
    };
    static const Resolution resolutions[] = {{1, 640, 360}, {2, 1280, 720}, {3, 1920, 1080}, {6, 3840, 2160}};
    const double mode = settings_compare_value(f, text_OptResMode);
    for (size_t m = 0; m < std::size(resolutions); ++m) {
        if (mode != static_cast<double>(m)) continue;
        f.set_layout_scale(resolutions[m].scale);
        f.set_canvas_size(resolutions[m].width, resolutions[m].height);
    }
    for (int32_t n = 1; n <= 3; ++n) mainmenu_slot_texts(f, n);
}

namespace {

void load_into(Frames& f, uint32_t slot, int32_t type) {
    if (!local_storage().on_item_get(slot)) return;
    const RuntimeString& text = local_storage().item_value();
    Pick all(f, type);
    all.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).load_json(text); });
}

void slot_loaded(Frames& f, uint32_t slot) {
    if (!local_storage().on_item_get(slot)) return;
    GeneratedFrameState& s = frame_state(f);
    if (s.MenuScreen == 2) return;
    {
        const RuntimeString& text = local_storage().item_value();
        Pick saves(f, type_SaveDictionary);
        saves.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).load_json(text); });
        if (saves.any()) {
            auto& save = static_cast<DictionaryObject&>(saves.first());
            s.GameTime = value_to_number(*save.get(text_TimeTotal));
            s.Health = value_to_number(*save.get(text_RestartHealth));
        }
    }
    for (int frame : {0, 1}) {
        Pick curtains(f, type_Curtain);
        if (curtains.where([&](FrameObject& c) { return as_sprite(c).frame == frame; })) {
            curtains.each([](FrameObject& c) {
                c.values->numbers[0] = 2;
                c.values->numbers[1] = 1;
            });
        }
    }
    wait_then(f, 1.0, MainMenuES_enter_map_wait, nullptr);
}

}  // namespace

void tick_start_MainMenuES_stickerbook1_loaded(Frames& f) { load_into(f, 3, type_GameProgress); }
void tick_start_MainMenuES_stickerbook2_loaded(Frames& f) { load_into(f, 4, type_GameProgress); }
void tick_start_MainMenuES_stickerbook3_loaded(Frames& f) { load_into(f, 5, type_GameProgress); }
void tick_start_MainMenuES_slot1_loaded(Frames& f) { slot_loaded(f, 1); }
void tick_start_MainMenuES_slot2_loaded(Frames& f) { slot_loaded(f, 6); }
void tick_start_MainMenuES_slot3_loaded(Frames& f) { slot_loaded(f, 7); }

void MainMenuES_enter_map_wait(Frames& f) {
    request_frame_once(f, frame_World_Map);
    stop_tag(text_BGM);
}
