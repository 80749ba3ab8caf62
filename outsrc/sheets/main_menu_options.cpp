// The "Main Menu" sheet's options window: the per-tick window events (tabs, row layout, cursor,
// value bars, pad navigation, row wrap, ranges, settings applied), the controls page's confirm
// and binding reset, the binding glyphs, and the capture of a new key or pad button.
#include <algorithm>
#include <cmath>
#include <iterator>

#include <SDL2/SDL_keycode.h>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/text/value.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* create_DustPuff_1(double x, double y);

namespace {

struct OptionsState {
    int32_t once_stick_up = -2;
    int32_t once_stick_down = -2;
    int32_t once_stick_left = -2;
    int32_t once_stick_right = -2;
    int32_t once_controls_refresh = -2;
    int32_t once_options_first_tick = -2;
    int32_t once_options_tab_order = -2;
    int32_t once_res_mode[4] = {-2, -2, -2, -2};
    int32_t once_windowed = -2;
    int32_t once_fullscreen = -2;
    int32_t once_music_muted = -2;
    int32_t once_music_on = -2;
};
SheetState<OptionsState> state(sheet_MainMenuES);

constexpr int32_t button_left_shoulder = 4;
constexpr int32_t button_right_shoulder = 5;

double value(FrameObject& o, int k) { return o.values->numbers[k]; }

void set_visible_bit(FrameObject& o, bool on) {
    if (on) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~flag_visible;
    }
}

bool tag_is(FrameObject& o, const RuntimeString& tag) { return string_equals(o.values->texts[0], tag); }

// A Settings value compared as the window's events compare: a number directly, a text only when
// it is one number as a whole (else NaN, which equals nothing); a missing key is 0.
double compared(const Value& v) {
    if (v.is_text()) return parse_number_strict(v.text().data(), v.text().data() + v.text().length());
    return v.number();
}
double settings_compared(const RuntimeString& key) {
    DictionaryObject* settings = settings_dictionary();
    return settings != nullptr ? compared(*settings->get(key)) : std::nan("");
}

// The pad button a binding names, pressed on pad 1 this tick (0..15 only).
bool binding_pressed(Frames& f, const RuntimeString& key) {
    double v = std::trunc(settings_number(f, key));
    if (!(v >= 0.0 && v <= 15.0)) return false;
    return Gamepad::is_button_pressed(1, static_cast<int32_t>(v));
}

void move_to_layer(Frames& f, FrameObject& o, int32_t layer_id) {
    int32_t index = f.get_layer_index(layer_id, -1);
    if (index >= 0) o.set_layer(index);
}

// ---- Row layout of the options tab ---------------------------------------------------------------

struct RowPieces {
    const RuntimeString* label;
    const RuntimeString* value_text;  // null: none
    bool bar;
    double icon_y[2], label_y[2], value_y[2], bar_y[2];  // pc, nx
};
const RowPieces option_rows[] = {
    {&text_Language, &text_CurrentLanguage, false, {97, 99}, {92, 94}, {112, 114}, {0, 0}},
    {&text_ResLabel, &text_Resolution, false, {135, 141}, {132, 136}, {148, 156}, {0, 0}},
    {&text_DispLabel, &text_Displaymode, false, {173, 185}, {168, 180}, {187, 200}, {0, 0}},
    {&text_SFXLabel, nullptr, true, {211, 153}, {208, 148}, {0, 0}, {217, 161}},
    {&text_MusicLabel, nullptr, true, {249, 197}, {246, 192}, {0, 0}, {255, 205}},
    {&text_ShakeLabel, nullptr, true, {287, 241}, {284, 236}, {0, 0}, {293, 249}},
    {&text_VibeLabel, nullptr, true, {325, 285}, {322, 280}, {0, 0}, {331, 293}},
    {&text_SpeedLabel, &text_GameSpeed, true, {363, 329}, {360, 324}, {376, 344}, {369, 334}},
    {&text_MashLabel, &text_MashSwitch, false, {401, 373}, {396, 368}, {416, 388}, {0, 0}},
    {&text_CreditsLabel, nullptr, false, {439, 417}, {448, 428}, {0, 0}, {0, 0}},
};
static_assert(std::size(option_rows) == 10);

void options_rows(Frames& f, Pick& windows, int platform) {
    uint32_t k = 0;
    auto scroll_for = [&]() { return value(windows.paired(k++), 5); };
    for (int row = 1; row <= 10; ++row) {
        const RowPieces& r = option_rows[row - 1];
        auto demo_rule = [&](FrameObject& o, bool applies) {
            if (!applies) return;
            if (f.DemoSwitch == 0) set_visible_bit(o, true);
            if (f.DemoSwitch == 1) set_visible_bit(o, false);
        };
        {
            Pick icons(f, type_UiIcon);
            if (icons.where([&](FrameObject& o) { return value(o, 0) == row; })) {
                k = 0;
                icons.each([&](FrameObject& o) {
                    o.set_y(r.icon_y[platform] + scroll_for());
                    demo_rule(o, row >= 9);
                });
            }
        }
        {
            Pick labels(f, type_MenuText);
            if (labels.where([&](FrameObject& o) { return tag_is(o, *r.label); })) {
                k = 0;
                labels.each([&](FrameObject& o) {
                    o.set_y(r.label_y[platform] + scroll_for());
                    if (row == 10 && platform == 0) set_visible_bit(o, true);
                    demo_rule(o, row >= 9);
                });
            }
        }
        if (r.value_text != nullptr) {
            Pick texts(f, type_MenuText);
            if (texts.where([&](FrameObject& o) { return tag_is(o, *r.value_text); })) {
                k = 0;
                texts.each([&](FrameObject& o) {
                    o.set_y(r.value_y[platform] + scroll_for());
                    demo_rule(o, row == 9);
                });
            }
        }
        if (r.bar) {
            for (double id : {static_cast<double>(row), row * 10.0}) {
                Pick bars(f, type_OptionsBar);
                if (bars.where([&](FrameObject& o) { return value(o, 0) == id; })) {
                    k = 0;
                    bars.each([&](FrameObject& o) { o.set_y(r.bar_y[platform] + scroll_for()); });
                }
            }
        }
    }
}

void options_tab_order(Frames& f) {
    auto each_tagged = [&](int32_t type, const RuntimeString& tag, bool front) {
        Pick xs(f, type);
        if (!xs.where([&](FrameObject& o) { return tag_is(o, tag); })) return;
        xs.each([&](FrameObject& o) { front ? o.move_to_front() : o.move_to_back(); });
    };
    each_tagged(type_OptionsTab, text_OptionTab, true);
    each_tagged(type_MenuText, text_OptionTab, true);
    each_tagged(type_MenuText, text_ControlTab, false);
    each_tagged(type_OptionsTab, text_ControlTab, false);
    Pick cursors(f, type_MenuCursor);
    cursors.each([](FrameObject& c) { c.move_to_front(); });
}

void controls_tab_to_front(Frames& f) {
    auto each_tagged = [&](int32_t type, const RuntimeString& tag, bool front) {
        Pick xs(f, type);
        if (!xs.where([&](FrameObject& o) { return tag_is(o, tag); })) return;
        xs.each([&](FrameObject& o) { front ? o.move_to_front() : o.move_to_back(); });
    };
    each_tagged(type_MenuText, text_OptionTab, false);
    each_tagged(type_OptionsTab, text_OptionTab, false);
    each_tagged(type_OptionsTab, text_ControlTab, true);
    each_tagged(type_MenuText, text_ControlTab, true);
    Pick cursors(f, type_MenuCursor);
    cursors.each([](FrameObject& c) { c.move_to_front(); });
}

void credits_prompt(Frames& f, bool on) {
    for (int32_t type : {type_InputGlyph, type_ControlIcon}) {
        Pick xs(f, type);
        if (xs.where([](FrameObject& o) { return value(o, 0) == 409; })) {
            xs.each([&](FrameObject& o) { set_visible_bit(o, on); });
        }
    }
}

}  // namespace

void options_row_layout(Frames& f, Pick& windows) {
    if (trigger_once(f, state->once_options_first_tick)) {
        Pick cursors(f, type_MenuCursor);
        cursors.each([](FrameObject& c) { c.values->numbers[0] = 0; });
        windows.each([](FrameObject& w) {
            w.values->numbers[6] = 0;
            w.values->numbers[5] = 0;
        });
    }
    {
        Pick bands(f, type_MenuBand);
        if (bands.where([](FrameObject& b) { return b.y == 372; })) {
            Pick cursors(f, type_MenuCursor);
            uint32_t k = 0;
            cursors.each([&](FrameObject& c) { c.move_behind(&bands.paired(k++)); });
        }
    }
    if (string_equals(f.Platform, text_pc)) options_rows(f, windows, 0);
    if (string_equals(f.Platform, text_nx)) options_rows(f, windows, 1);
    bool tab_row = false;
    bool other_row = false;
    windows.each([&](FrameObject& w) { (value(w, 0) == 0 ? tab_row : other_row) = true; });
    if (tab_row) {
        f.set_scroll(320, 540);
        Pick cursors(f, type_MenuCursor);
        cursors.each([](FrameObject& c) { c.set_position(136, 52); });
    }
    if (other_row) {
        Pick rows(f, type_MenuWindow);
        rows.where([](FrameObject& w) { return value(w, 0) != 0; });
        Pick icons(f, type_UiIcon);
        uint32_t k = 0;
        if (icons.where([&](FrameObject& i) {
                bool hit = value(i, 0) == value(rows.paired(k), 0) && value(i, 0) != 0;
                ++k;
                return hit;
            })) {
            Pick cursors(f, type_MenuCursor);
            uint32_t n = 0;
            cursors.each([&](FrameObject& c) {
                FrameObject& icon = icons.paired(n++);
                c.set_position(icon.x - 24, icon.y);
            });
        }
    }
    if (trigger_once(f, state->once_options_tab_order)) options_tab_order(f);
    bool credits = false;
    bool not_credits = false;
    windows.each([&](FrameObject& w) { (value(w, 0) == 10 ? credits : not_credits) = true; });
    if (credits) credits_prompt(f, true);
    if (not_credits) credits_prompt(f, false);
}

namespace {

void controls_tab_layout(Frames& f, Pick& windows) {
    bool tab_row = false;
    bool other_row = false;
    windows.each([&](FrameObject& w) { (value(w, 0) == 0 ? tab_row : other_row) = true; });
    if (tab_row) {
        f.set_scroll(320, 540);
        Pick cursors(f, type_MenuCursor);
        cursors.each([](FrameObject& c) { c.set_position(328, 52); });
    }
    if (other_row) {
        Pick rows(f, type_ControlBindingRow);
        const double selected = value(windows.first(), 0);
        if (rows.where([&](FrameObject& r) { return value(r, 0) == selected; })) {
            Pick cursors(f, type_MenuCursor);
            uint32_t k = 0;
            cursors.each([&](FrameObject& c) {
                FrameObject& row = rows.paired(k++);
                c.set_position(row.x - 90, row.y);
            });
        }
    }
    if (trigger_once(f, state->once_controls_refresh)) {
        call_refresh_bindings(f);
        controls_tab_to_front(f);
    }
}

void tab_switch(Frames& f) {
    {
        Pick windows(f, type_MenuWindow);
        if (windows.where([](FrameObject& w) { return value(w, 1) == 0; })) {
            set_layer_visible(f, layer_Options, true);
            set_layer_visible(f, layer_Controls, false);
            Pick cursors(f, type_MenuCursor);
            cursors.each([&](FrameObject& c) { move_to_layer(f, c, layer_Options); });
            options_row_layout(f, windows);
        }
    }
    Pick windows(f, type_MenuWindow);
    if (windows.where([](FrameObject& w) { return value(w, 1) == 1; })) {
        set_layer_visible(f, layer_Options, false);
        set_layer_visible(f, layer_Controls, true);
        Pick cursors(f, type_MenuCursor);
        cursors.each([&](FrameObject& c) { move_to_layer(f, c, layer_Controls); });
        controls_tab_layout(f, windows);
    }
}

void value_bars(Frames& f) {
    struct Bar {
        int row;
        const RuntimeString* key;
        double scale, offset;
    };
    static const Bar bars[] = {
        {4, &text_OptVolSFX, -4, 100}, {5, &text_OptVolBGM, -4, 100}, {6, &text_OptScreenshake, 100, 0},
        {7, &text_OptVibe, 100, 0},    {8, &text_OptGameSpeed, 100, 0},
    };
    for (const Bar& b : bars) {
        Pick knobs(f, type_OptionsBar);
        if (!knobs.where([&](FrameObject& o) { return value(o, 0) == b.row; })) continue;
        const double fill = std::clamp(settings_number(f, *b.key) * b.scale + b.offset, 0.0, 100.0);
        knobs.each([&](FrameObject& o) {
            o.values->numbers[2] = fill;
            o.set_x(b.row == 8 ? 2 * fill + value(o, 1) - 100 : value(o, 1) + fill);
        });
    }
}

void tab_shoulder(Frames& f, double from_tab, double to_tab, int32_t button, float rate_base) {
    Pick windows(f, type_MenuWindow);
    if (!windows.where([&](FrameObject& w) { return value(w, 1) == from_tab; })) return;
    if (!Gamepad::is_button_pressed(1, button)) return;
    windows.each([&](FrameObject& w) {
        w.values->numbers[1] = to_tab;
        w.values->numbers[0] = 0;
    });
    play_sound(f, text_drillchink, -6, text_MenuRight);
    set_rate(text_MenuRight, rate_base + random_unit() * 0.2f);
}

void navigation(Frames& f) {
    auto ready = [&] {
        Pick windows(f, type_MenuWindow);
        return windows.where([](FrameObject& w) { return value(w, 4) == 0; }) && !layer_shown(f, layer_InputConfirm);
    };
    const float vertical = Gamepad::get_axis(1, 1);
    const float horizontal = Gamepad::get_axis(1, 0);
    if (ready()) {
        if (binding_pressed(f, text_GpUp)) call_menu_previous(f);
        if (vertical < -30 && trigger_once(f, state->once_stick_up)) call_menu_previous(f);
        if (binding_pressed(f, text_GpDown)) call_menu_next(f);
        if (vertical > 30 && trigger_once(f, state->once_stick_down)) call_menu_next(f);
    }
    if (ready()) {
        if (binding_pressed(f, text_GpLeft)) call_menu_left(f);
        if (horizontal < -30 && trigger_once(f, state->once_stick_left)) call_menu_left(f);
        tab_shoulder(f, 1, 0, button_left_shoulder, 0.8f);
    }
    if (ready()) {
        if (binding_pressed(f, text_GpRight)) call_menu_right(f);
        if (horizontal > 30 && trigger_once(f, state->once_stick_right)) call_menu_right(f);
        tab_shoulder(f, 0, 1, button_right_shoulder, 1.0f);
    }
}

void row_wrap(Frames& f) {
    {
        Pick windows(f, type_MenuWindow);
        if (windows.where([](FrameObject& w) { return value(w, 1) == 0; })) {
            const double dt = the_manager.dt;
            windows.each([&](FrameObject& w) {
                w.values->numbers[5] = value(w, 5) + (value(w, 6) - value(w, 5)) * 8 * dt;
            });
            windows.each([&](FrameObject& w) {
                double* v = w.values->numbers;
                if (v[0] < 0) {
                    if (f.DemoSwitch == 0) v[0] = 10, v[6] = -192;
                    if (f.DemoSwitch == 1) v[0] = 8, v[6] = -116;
                }
                if (v[0] > 8 && f.DemoSwitch == 1) v[0] = 0, v[6] = 0;
                if (v[0] > 10) v[0] = 0, v[6] = 0;
            });
        }
    }
    Pick windows(f, type_MenuWindow);
    if (windows.where([](FrameObject& w) { return value(w, 1) == 1; })) {
        windows.each([](FrameObject& w) {
            if (value(w, 0) < 0) w.values->numbers[0] = 9;
            if (value(w, 0) > 9) w.values->numbers[0] = 0;
        });
    }
}

void range_enforcement(Frames& f) {
    struct Range {
        const RuntimeString* key;
        bool below;  // the test: below `limit`, else above it
        double limit;
        int32_t replacement;
        bool reload_language;
    };
    static const Range ranges[] = {
        {&text_OptLanguage, true, 0, 13, true},  {&text_OptLanguage, false, 13, 0, true},
        {&text_OptResMode, true, 0, 3, false},   {&text_OptResMode, false, 3, 0, false},
        {&text_OptDisplay, true, 0, 1, false},   {&text_OptDisplay, false, 1, 0, false},
        {&text_OptScreenshake, false, 1, 1, false}, {&text_OptScreenshake, true, 0, 0, false},
        {&text_OptVibe, false, 1, 1, false},     {&text_OptVibe, true, 0, 0, false},
        {&text_OptMashSwitch, false, 2, 0, false}, {&text_OptMashSwitch, true, 0, 2, false},
    };
    static_assert(std::size(ranges) == 12);
    for (const Range& r : ranges) {
        Pick settings(f, type_Settings);
        if (!settings.where([&](FrameObject& o) {
                double v = compared(*static_cast<DictionaryObject&>(o).get(*r.key));
                return r.below ? v < r.limit : v > r.limit;
            })) {
            continue;
        }
        settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).set_int(*r.key, r.replacement); });
        if (r.reload_language) call_load_language_1(f);
    }
}

// ---- Pad button capture ----------------------------------------------------------------------

const RuntimeString* const pad_binding_keys[] = {&text_GpUp,   &text_GpDown,  &text_GpLeft,    &text_GpRight,
                                                 &text_GpJump, &text_GpDrill, &text_GpGrapple, &text_GpCancel};
const RuntimeString* const key_binding_keys[] = {&text_KbUp,   &text_KbDown,  &text_KbLeft,    &text_KbRight,
                                                 &text_KbJump, &text_KbDrill, &text_KbGrapple, &text_KbCancel};

// The swap pass and the assignment: every binding of the family (keys containing `family`)
// that holds `code` takes the old value of `key`; then `key` := code.
void bind_with_swap(Frames& f, const RuntimeString& key, const RuntimeString& family, int32_t code) {
    Pick settings(f, type_Settings);
    if (!settings.any()) return;
    auto& first = static_cast<DictionaryObject&>(settings.first());
    DictionarySnapshot snapshot;
    first.begin_for_each(snapshot);
    for (size_t i = 0; i < snapshot.entries.size(); ++i) {
        const DictionarySnapshotRecord& record = snapshot.entries[i];
        if (record.deleted != 0) continue;
        if (record.key->find_nocase(0, family) == RuntimeString::npos) continue;
        if (compared(*record.value) != code) continue;
        const RuntimeString entry_key = *record.key;
        settings.each([&](FrameObject& o) {
            auto& d = static_cast<DictionaryObject&>(o);
            const Value old = *d.get(key);
            d.set_value(entry_key, old);
        });
    }
    first.end_for_each(snapshot);
    settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).set_int(key, code); });
}

void capture_trigger(Frames& f) {
    static const int32_t bindable[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15};
    bool pressed = std::any_of(std::begin(bindable), std::end(bindable),
                               [](int32_t b) { return Gamepad::is_button_pressed(1, b); });
    if (!pressed) return;
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return value(w, 4) == 1; })) return;
    static const int32_t keep[] = {type_MenuWindow, -1};
    wait_then(f, 0.001, bind_capture_wait, keep);
}

}  // namespace

void bind_capture_wait(Frames& f) {
    Pick windows(f, type_MenuWindow);
    const int32_t button = Gamepad::last_button(1);
    const double row = value(windows.first(), 0);
    // A button let go before the capture runs leaves no button held (-1): nothing is bound, so
    // no action is left without a button; the wait still ends.
    if (windows.any() && row >= 1 && row <= 8 && button >= 0) {
        bind_with_swap(f, *pad_binding_keys[static_cast<int>(row) - 1], text_Gp, button);
    }
    call_refresh_bindings(f);
    play_sound(f, text_drillchink, 0, empty_string);
    static const int32_t keep[] = {type_MenuWindow, -1};
    wait_then(f, 0.002, bind_capture_done, keep);
}

void bind_capture_done(Frames& f) {
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) { w.values->numbers[4] = 0; });
}

// ---- Labels -------------------------------------------------------------------------------------

namespace {

const Value& dictionary_text(const RuntimeString& key) {
    static const Value empty;
    Frames& f = the_frames;
    Pick texts(f, type_TextDictionary);
    return texts.any() ? *static_cast<DictionaryObject&>(texts.first()).get(key) : empty;
}

void shortest(RuntimeString& out, const RuntimeString& key) { value_to_text_shortest(out, dictionary_text(key)); }

void rounded(RuntimeString& out, const RuntimeString& key) {
    const Value& v = dictionary_text(key);
    if (v.is_text()) {
        out = v.text();
    } else {
        number_to_text(out, v.number());
    }
}

// "-" + the text of `key` + "-".
void dashed(RuntimeString& out, const RuntimeString& key) {
    RuntimeString word;
    rounded(word, key);
    RuntimeString dash("-");
    string_concat_moved(word, word, std::move(dash));
    RuntimeString lead("-");
    string_concat_moved(out, lead, std::move(word));
}

// Sets every MenuText tagged `tag` to `text`; false when there is none.
bool set_tagged(Frames& f, const RuntimeString& tag, const RuntimeString& text) {
    Pick texts(f, type_MenuText);
    if (!texts.where([&](FrameObject& t) { return tag_is(t, tag); })) return false;
    texts.each([&](FrameObject& t) { static_cast<SpriteFont&>(t).set_text(text); });
    return true;
}

void set_tagged_opacity_zero(Frames& f, const RuntimeString& tag) {
    Pick texts(f, type_MenuText);
    if (!texts.where([&](FrameObject& t) { return tag_is(t, tag); })) return;
    texts.each([](FrameObject& t) { t.opacity = 0.0f; });
}

void options_icon_settle(FrameObject& icon) {
    SpriteObject& s = as_sprite(icon);
    float angle = angle_rotate_toward(s.get_angle(), 0.0f, 1.0f);
    s.set_angle(angle);
    s.set_scale(1.0f + std::fabs(angle_difference(angle, 0.0f)) / 100.0f);
}

void options_labels(Frames& f) {
    {
        Pick icons(f, type_UiIcon);
        for_each_instance(f, icons, [](FrameObject& i) { options_icon_settle(i); });
    }
    {
        const double language = settings_compared(text_OptLanguage);
        const int32_t spacing = language == 9 ? -2 : (language >= 10 && language <= 13 && language == std::floor(language)) ? 0 : -4;
        Pick texts(f, type_MenuText);
        for_each_instance(f, texts, [&](FrameObject& t) { static_cast<SpriteFont&>(t).set_character_spacing(spacing); });
    }
    struct Label {
        const RuntimeString* tag;
        const RuntimeString* key;
        enum Form : uint8_t { dashed, plain, joined } form;
    };
    static const Label labels[] = {
        {&text_OptionTab, &text_Options, Label::dashed},
        {&text_ControlTab, &text_Controls, Label::dashed},
        {&text_Language, &text_Language, Label::dashed},
        {&text_CurrentLanguage, &text_CurrentLanguage, Label::plain},
        {&text_ResLabel, &text_Resolution, Label::dashed},
        {&text_DispLabel, &text_Display, Label::dashed},
        {&text_SFXLabel, &text_SFXVolume, Label::dashed},
        {&text_MusicLabel, &text_MusicVolume, Label::dashed},
        {&text_ShakeLabel, &text_Screenshake, Label::dashed},
        {&text_VibeLabel, &text_Vibration, Label::dashed},
        {&text_SpeedLabel, &text_GameSpeed, Label::dashed},
        {&text_MashLabel, &text_ButtonMashing, Label::dashed},
        {&text_CreditsLabel, &text_Credits, Label::dashed},
        {&text_ControlUp, &text_Up, Label::plain},
        {&text_ControlDown, &text_Down, Label::plain},
        {&text_ControlLeft, &text_Left, Label::plain},
        {&text_ControlRight, &text_Right, Label::plain},
        {&text_ControlJump, &text_Jump, Label::joined},
        {&text_ControlDrill, &text_Drill, Label::plain},
        {&text_ControlGrapple, &text_Grapple, Label::joined},
        {&text_ControlGrapple2, &text_Aux, Label::plain},
        {&text_ControlDefault, &text_Default, Label::plain},
    };
    for (const Label& l : labels) {
        RuntimeString text;
        if (l.form == Label::dashed) dashed(text, *l.key);
        if (l.form == Label::plain) shortest(text, *l.key);
        if (l.form == Label::joined) {
            rounded(text, *l.key);
            RuntimeString slash("/");
            string_concat_moved(text, text, std::move(slash));
        }
        set_tagged(f, *l.tag, text);
    }
    {
        int32_t width = 0, height = 0;
        get_window_size(width, height);
        RuntimeString w, h;
        number_to_text(w, width);
        number_to_text(h, height);
        RuntimeString by(" x ");
        string_concat_moved(by, by, std::move(h));
        string_concat_moved(w, w, std::move(by));
        set_tagged(f, text_Resolution, w);
    }
    {
        const double display = settings_compared(text_OptDisplay);
        RuntimeString text;
        if (display == 0 || display == 1) {
            shortest(text, display == 0 ? text_Windowed : text_Fullscreen);
            set_tagged(f, text_Displaymode, text);
        }
    }
    {
        const double speed = std::floor(settings_number(f, text_OptGameSpeed) * 100 + 0.5) / 100;
        RuntimeString number;
        number_to_text(number, speed);
        RuntimeString text;
        if (settings_compared(text_OptLanguage) == 7) {
            string_concat_moved(text, RuntimeString("x"), std::move(number));
        } else {
            RuntimeString x("x");
            string_concat_moved(text, number, std::move(x));
        }
        set_tagged(f, text_GameSpeed, text);
    }
    {
        const double mash = settings_compared(text_OptMashSwitch);
        static const RuntimeString* const modes[] = {&text_Manual, &text_Hold, &text_Automatic};
        for (int m = 0; m < 3; ++m) {
            if (mash != m) continue;
            RuntimeString text;
            shortest(text, *modes[m]);
            set_tagged(f, text_MashSwitch, text);
        }
        if (f.DemoSwitch == 1) set_tagged_opacity_zero(f, text_MashSwitch);
    }
    if (f.DemoSwitch == 1) set_tagged_opacity_zero(f, text_CreditsLabel);
    const bool pc = string_equals(f.Platform, text_pc);
    const bool nx = string_equals(f.Platform, text_nx);
    if (pc || nx) {
        RuntimeString jump, cancel;
        shortest(jump, pc ? text_Confirm : text_Cancel);
        shortest(cancel, pc ? text_Cancel : text_Confirm);
        set_tagged(f, text_ControlJump2, jump);
        set_tagged(f, text_ControlCancel, cancel);
    }
}

}  // namespace

// ---- Per-tick window events --------------------------------------------------------------------

void options_menu_events(Frames& f) {
    options_labels(f);
    f.commit_instances();
    tab_switch(f);
    f.commit_instances();
    value_bars(f);
    f.commit_instances();
    navigation(f);
    f.commit_instances();
    row_wrap(f);
    f.commit_instances();
    range_enforcement(f);
    f.commit_instances();
    if (layer_shown(f, layer_InputConfirm)) {
        Pick prompts(f, type_ConfirmPrompt);
        prompts.each([](FrameObject& p) { p.set_y(180); });
        RuntimeString text;
        shortest(text, text_RestoreDefaults);
        set_tagged(f, text_InputConfirm, text);
    }
    f.commit_instances();
    capture_trigger(f);
    f.commit_instances();
}

void mainmenu_options_tick(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (layer_shown(f, layer_OptionsBase)) {
        s.Gamespeed = settings_number(f, text_OptGameSpeed);
        Pick cursors(f, type_MainMenuHighlight);
        cursors.each([](FrameObject& c) { c.values->numbers[0] = 3; });
        options_menu_events(f);
    }
    struct Resolution {
        float scale;
        int32_t width, height;
    };
    static const Resolution resolutions[] = {{1, 640, 360}, {2, 1280, 720}, {3, 1920, 1080}, {6, 3840, 2160}};
    const double mode = settings_compared(text_OptResMode);
    for (int m = 0; m < 4; ++m) {
        if (mode != m) continue;
        if (!trigger_once(f, state->once_res_mode[m])) continue;
        f.set_layout_scale(resolutions[m].scale);
        f.set_canvas_size(resolutions[m].width, resolutions[m].height);
    }
    const double display = settings_compared(text_OptDisplay);
    if (display == 0 && trigger_once(f, state->once_windowed)) the_manager.set_fullscreen(false);
    if (display == 1 && trigger_once(f, state->once_fullscreen)) {
        the_manager.set_fullscreen(true);
        set_fullscreen_scale_type(0);
    }
    const double music = settings_compared(text_OptVolBGM);
    auto music_volume_now = [&] {
        g_media.set_volume(text_BGM2, static_cast<float>(s.BGMoffset - settings_number(f, text_OptVolBGM) - s.MuteBGM));
    };
    if (music == 25) {
        s.MuteBGM = 100;
        if (trigger_once(f, state->once_music_muted) && layer_shown(f, layer_Options)) music_volume_now();
    }
    if (music < 25) {
        s.MuteBGM = 0;
        if (trigger_once(f, state->once_music_on) && layer_shown(f, layer_Options)) music_volume_now();
    }
    const double effects = settings_compared(text_OptVolSFX);
    if (effects == 25) s.MuteSFX = 100;
    if (effects < 25) s.MuteSFX = 0;
}

// ---- Binding glyphs ----------------------------------------------------------------------------

void on_function_refresh_bindings_MainMenuES(Frames& f) {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return;
    for (int n = 0; n < 8; ++n) {
        for (int family = 0; family < 2; ++family) {
            const double role = (family == 0 ? 501 : 601) + n;
            const RuntimeString& key = family == 0 ? *pad_binding_keys[n] : *key_binding_keys[n];
            Pick glyphs(f, type_InputGlyph);
            if (!glyphs.where([&](FrameObject& g) { return value(g, 0) == role; })) continue;
            RuntimeString code;
            const Value* v = settings->get(key);
            if (v->is_text()) {
                code = v->text();
            } else {
                number_to_text(code, v->number());
            }
            RuntimeString name;
            string_concat_moved(name, family == 0 ? text_g : text_k, std::move(code));
            glyphs.each([&](FrameObject& g) { as_sprite(g).set_animation(name, 1); });
        }
    }
}

// ---- Controls page confirm and binding reset ---------------------------------------------------

void on_function_confirm_controls_MainMenu(Frames& f) {
    {
        Pick windows(f, type_MenuWindow);
        if (windows.where([](FrameObject& w) { return value(w, 0) != 0 && value(w, 0) != 9; })) {
            static const int32_t keep[] = {type_MenuWindow, -1};
            wait_then(f, 0.001, on_function_confirm_rebind_after_1, keep);
        }
    }
    Pick windows(f, type_MenuWindow);
    if (windows.where([](FrameObject& w) { return value(w, 0) == 9; }) && !layer_shown(f, layer_InputConfirm)) {
        static const int32_t keep[] = {type_MenuWindow, -1};
        wait_then(f, 0.001, show_input_confirm, keep);
    }
}

void show_input_confirm(Frames& f) { set_layer_visible(f, layer_InputConfirm, true); }

void on_function_confirm_rebind_after_1(Frames& f) {
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) { w.values->numbers[4] = 1; });
    const double input = frame_state(f).InputType;
    if (input != 0 && input != 1) return;
    // The glyph of the binding being set shows "Empty" until the capture: pad glyphs while the
    // pad is the input, key glyphs while the keyboard is.
    const double base = input == 0 ? 500 : 600;
    windows.each([&](FrameObject& w) {
        const double row = value(w, 0);
        if (row < 1 || row > 8) return;
        Pick glyphs(f, type_InputGlyph);
        if (glyphs.where([&](FrameObject& g) { return value(g, 0) == base + row; })) {
            glyphs.each([](FrameObject& g) { as_sprite(g).set_animation(text_Empty, 1); });
        }
    });
}

void on_function_confirm_reset_controls(Frames& f) {
    {
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { w.values->numbers[4] = 1; });
    }
    struct Binding {
        const RuntimeString* key;
        int32_t code;
    };
    static const Binding defaults[] = {
        {&text_GpUp, 12},      {&text_GpDown, 13},   {&text_GpLeft, 14},    {&text_GpRight, 15},
        {&text_GpGrapple, 2},  {&text_GpJump, 0},    {&text_GpDrill, 7},    {&text_GpCancel, 1},
        {&text_KbUp, 87},      {&text_KbDown, 83},   {&text_KbLeft, 65},    {&text_KbRight, 68},
        {&text_KbGrapple, 74}, {&text_KbJump, 32},   {&text_KbDrill, 75},   {&text_KbConfirm, 32},
        {&text_KbCancel, 76},
    };
    static_assert(std::size(defaults) == 17);
    {
        Pick settings(f, type_Settings);
        settings.each([&](FrameObject& o) {
            for (const Binding& b : defaults) static_cast<DictionaryObject&>(o).set_int(*b.key, b.code);
        });
    }
    on_function_refresh_bindings(f);
    wait_then(f, 0.001, on_function_confirm_reset_controls_after_1, nullptr);
}

void on_function_confirm_reset_controls_after_1(Frames& f) {
    set_layer_visible(f, layer_InputConfirm, false);
    {
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { w.values->numbers[4] = 0; });
    }
    play_sound(f, text_drillchink, -6, empty_string);
    play_sound(f, text_crunch, 0, empty_string);
    play_sound(f, text_deflect, 0, empty_string);
    Pick rows(f, type_ControlBindingRow);
    for_each_instance(f, rows, [&](FrameObject& row) { on_function_confirm_reset_puffs(f, row); });
}

void on_function_confirm_reset_puffs(Frames& f, FrameObject& row) {
    SpriteObject& r = as_sprite(row);
    double x = 0, y = 0;
    r.get_image_point_at(0, x, y);
    for (int puff = 0; puff < 3; ++puff) {
        Pick puffs(f, type_DustPuff);
        puffs.none();
        FrameObject& p = create_action(f, create_DustPuff_1, x, y, layer_Controls, on_created_DustPuff,
                                       with_angle_of(row));
        SpriteObject& s = as_sprite(p);
        if (puff == 0) {
            s.set_animation(random_unit() * 2.0f >= 1.0f ? text_Big : text_Default, 1);
            s.set_angle(random_unit() * 360.0f);
        } else {
            s.set_animation(text_Deflect, 1);
            s.set_angle((puff == 1 ? 60.0f : 100.0f) + random_unit() * 20.0f);
        }
    }
}

// ---- Key rebinding -----------------------------------------------------------------------------

namespace {

bool reserved_key_down() {
    static const int32_t reserved[] = {
        SDLK_ESCAPE, SDLK_BACKQUOTE, SDLK_CAPSLOCK, SDLK_LGUI, SDLK_RGUI, SDLK_APPLICATION,
        SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK, SDLK_PAUSE, SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,
        SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12,
    };
    return std::any_of(std::begin(reserved), std::end(reserved), [](int32_t k) { return is_key_down(k); });
}

}  // namespace

void tick_begin_MainMenuES_rebind_keys(Frames& f) {
    if (!layer_shown(f, layer_OptionsBase)) return;
    GeneratedFrameState& s = frame_state(f);
    const InputTable& keys = the_manager.keys;
    for (int32_t i = 0; i < keys.count; ++i) {
        if (keys.entries[i].state != 0) continue;
        s.last_key_code = sdl_key_to_vk(keys.entries[i].code);
        MainMenuES_rebind_key_event(f);
    }
}

void MainMenuES_rebind_key_event(Frames& f) {
    if (reserved_key_down()) return;
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return value(w, 4) == 1; })) return;
    static const int32_t keep[] = {type_MenuWindow, -1};
    wait_then(f, 0.001, MainMenuES_rebind_wait, keep);
}

void MainMenuES_rebind_wait(Frames& f) { MainMenuES_rebind_apply(f); }

void MainMenuES_rebind_apply(Frames& f) {
    const int32_t code = frame_state(f).last_key_code;
    for (int row = 1; row <= 8; ++row) {
        Pick windows(f, type_MenuWindow);
        if (!windows.where([&](FrameObject& w) { return value(w, 0) == row; })) continue;
        bind_with_swap(f, *key_binding_keys[row - 1], text_Kb, code);
        if (row == 5) {
            // The jump key also confirms.
            Pick settings(f, type_Settings);
            settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).set_int(text_KbConfirm, code); });
        }
    }
    call_refresh_bindings(f);
    play_sound(f, text_drillchink, 0, empty_string);
    static const int32_t keep[] = {type_MenuWindow, -1};
    wait_then(f, 0.002, MainMenuES_rebind_done_wait, keep);
}

void MainMenuES_rebind_done_wait(Frames& f) { bind_capture_done(f); }
