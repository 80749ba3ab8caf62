// The "Main Menu" sheet's parts of the menu functions: confirm (start, quit, save slots, erase,
// options entry, new-game prompt), back, the slot prompt, the options cursor and values, and the
// language request.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/ajax/ajax.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

FrameObject* create_DustPuff_1(double x, double y);

namespace {

constexpr int32_t frame_1_1 = 8;
constexpr int32_t frame_Credits = 56;
constexpr uint32_t storage_profile = 2;  // "ProfileData"
constexpr uint32_t language_request_tag = 2;

void request_frame_once(Frames& f, int32_t frame) {
    if (f.requested_frame == -1) f.requested_frame = frame;
}

bool scroll_y_in(Frames& f, double low, double high) {
    return f.scroll_y >= low && f.scroll_y <= high;
}

double value(FrameObject& o, int k) { return o.values->numbers[k]; }

// Some MainMenuWindow plays `animation` with its frame past `after` (kept picked in `windows`).
bool window_past(Pick& windows, const RuntimeString& animation, int32_t after) {
    return windows.where([&](FrameObject& w) {
        SpriteObject& s = as_sprite(w);
        return s.is_animation_playing(animation) && static_cast<int32_t>(s.frame) > after;
    });
}

bool selector_is(Pick& selectors, double entry) {
    return selectors.where([&](FrameObject& o) { return value(o, 0) == entry; });
}

void save_settings(Frames& f) {
    Pick settings(f, type_Settings);
    if (!settings.any()) return;
    local_storage().set_item(storage_profile, *static_cast<DictionaryObject&>(settings.first()).to_json());
}

// ---- Save slots --------------------------------------------------------------------------------

struct SlotKeys {
    const RuntimeString* save_key;
    const RuntimeString* name_key;
    const RuntimeString* summary_keys[4];  // time, gold, skull coins, item count
    uint32_t save_storage;
    uint32_t stickerbook_storage;
    const RuntimeString* filename;
    const RuntimeString* time_label;
    const RuntimeString* gold_label;
    const RuntimeString* skull_label;
    const RuntimeString* completion_label;
};
const SlotKeys slot_keys[] = {
    {&text_Slot1Save, &text_Slot1Name, {&text_Slot1Time, &text_Slot1Gold, &text_Slot1Skulls, &text_Slot1Percent},
     1, 3, &text_Filename1, &text_Time1, &text_Gold1, &text_SkullCoins1, &text_Completion1},
    {&text_Slot2Save, &text_Slot2Name, {&text_Slot2Time, &text_Slot2Gold, &text_Slot2Skulls, &text_Slot2Percent},
     6, 4, &text_Filename2, &text_Time2, &text_Gold2, &text_SkullCoins2, &text_Completion2},
    {&text_Slot3Save, &text_Slot3Name, {&text_Slot3Time, &text_Slot3Gold, &text_Slot3Skulls, &text_Slot3Percent},
     7, 5, &text_Filename3, &text_Time3, &text_Gold3, &text_SkullCoins3, &text_Completion3},
};
static_assert(std::size(slot_keys) == 3);

void confirm_slot(Frames& f, const SlotKeys& slot, WaitFunction after) {
    {
        Pick settings(f, type_Settings);
        if (settings.where([&](FrameObject& o) { return static_cast<DictionaryObject&>(o).has_key(*slot.save_key); })) {
            play_sound(f, text_drillchink, -6, empty_string);
            local_storage().get_item(slot.save_storage);
            local_storage().get_item(slot.stickerbook_storage);
        }
    }
    Pick settings(f, type_Settings);
    if (settings.where([&](FrameObject& o) { return !static_cast<DictionaryObject&>(o).has_key(*slot.save_key); })) {
        static const int32_t keep[] = {type_MainMenuWindow, type_Settings, type_MainMenuHighlight, -1};
        wait_then(f, 0.001, after, keep);
    }
}

void start_new_slot(Frames& f, const SlotKeys& slot) {
    Pick settings(f, type_Settings);
    settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).add_key_int(*slot.save_key, 1); });
    save_settings(f);
    GeneratedFrameState& s = frame_state(f);
    s.MenuScreen = 2;
    play_sound(f, text_drillchink, -6, empty_string);
    s.Health = 4;
}

void set_font(FrameObject& o, const RuntimeString& text) { static_cast<SpriteFont&>(o).set_text(text); }

// The erase refresh: each labelled text from the Settings paired with it.
template <typename Write>
void erase_label(Frames& f, int32_t type, const RuntimeString& label, Write write) {
    Pick texts(f, type);
    if (!texts.where([&](FrameObject& t) { return string_equals(t.values->texts[0], label); })) return;
    Pick settings(f, type_Settings);
    uint32_t k = 0;
    texts.each([&](FrameObject& t) {
        RuntimeString text;
        if (settings.any()) write(text, static_cast<DictionaryObject&>(settings.paired(k)));
        ++k;
        set_font(t, text);
    });
}

void erase_slot_texts(Frames& f, const SlotKeys& slot) {
    erase_label(f, type_MenuText, *slot.filename, [&](RuntimeString& out, DictionaryObject& d) {
        const Value* v = d.get(*slot.name_key);
        if (v->is_text()) {
            out = v->text();
        } else {
            number_to_text(out, v->number());
        }
    });
    erase_label(f, type_UIText, *slot.time_label, [](RuntimeString& out, DictionaryObject&) { out = RuntimeString("| ----"); });
    erase_label(f, type_UIText, *slot.gold_label, [&](RuntimeString& out, DictionaryObject& d) {
        zero_pad_value(out, *d.get(*slot.summary_keys[1]), 7);
    });
    erase_label(f, type_UIText, *slot.skull_label, [&](RuntimeString& out, DictionaryObject& d) {
        zero_pad_value(out, *d.get(*slot.summary_keys[2]), 3);
    });
    erase_label(f, type_UIText, *slot.completion_label, [&](RuntimeString& out, DictionaryObject& d) {
        double p = std::clamp(std::floor(value_to_number(*d.get(*slot.summary_keys[3])) / 3.26), 0.0, 100.0);
        number_to_text(out, p);
        RuntimeString percent("~");
        string_concat_moved(out, out, std::move(percent));
    });
}

void erase_one_slot(Frames& f, const SlotKeys& slot) {
    {
        Pick settings(f, type_Settings);
        Pick texts(f, type_TextDictionary);
        uint32_t i = 0;
        settings.each([&](FrameObject& o) {
            static const Value empty;
            const Value* name = texts.any() ? static_cast<DictionaryObject&>(texts.paired(i)).get(text_NewGame) : &empty;
            static_cast<DictionaryObject&>(o).set_value(*slot.name_key, *name);
            ++i;
        });
        for (const RuntimeString* key : slot.summary_keys) {
            settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).set_int(*key, 0); });
        }
        settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).delete_key(*slot.save_key); });
    }
    local_storage().remove_item(slot.save_storage);
    local_storage().remove_item(slot.stickerbook_storage);
    erase_slot_texts(f, slot);
}

void erase_slot_puff(Frames& f) {
    Pick selectors(f, type_MainMenuHighlight);
    const double x = 200 + random_unit() * 230;
    const double y = random_unit() * 84 - 42 + selectors.first().y;
    Pick puffs(f, type_DustPuff);
    puffs.none();
    FrameObject& puff = create_action(f, create_DustPuff_1, x, y, layer_Menus, on_created_DustPuff);
    static const RuntimeString* const animations[] = {&text_Default, &text_Big, &text_Deflect};
    as_sprite(puff).set_animation(*animations[random_choose(3)], 1);
    as_sprite(puff).set_angle(random_unit() * 360.0f);
}

// ---- Options page ------------------------------------------------------------------------------

// Settings[key] := change(old) on every Settings instance (existing keys only).
template <typename Change>
void adjust(Frames& f, const RuntimeString& key, Change change) {
    Pick settings(f, type_Settings);
    settings.each([&](FrameObject& o) {
        auto& d = static_cast<DictionaryObject&>(o);
        d.set_number(key, change(value_to_number(*d.get(key))));
    });
}

void tilt_icons(Frames& f, const RuntimeString& icon, float angle) {
    Pick icons(f, type_UiIcon);
    if (!icons.where([&](FrameObject& i) { return as_sprite(i).is_animation_playing(icon); })) return;
    icons.each([&](FrameObject& i) { as_sprite(i).set_angle(angle); });
}

// One direction of the options page: sign -1 left, +1 right.
void options_step(Frames& f, Pick& windows, int sign) {
    const float tilt = sign < 0 ? -20.0f : 20.0f;
    auto row = [&](double r) {
        return windows.where([&](FrameObject& w) { return value(w, 0) == r; });
    };
    auto on_row = [&](double r, auto actions) {
        Pick level(f, type_MenuWindow);  // each row event starts from the dispatcher's pick
        if (level.where([&](FrameObject& w) { return value(w, 0) == r; })) actions(level);
    };
    (void)row;
    on_row(0, [&](Pick& level) {
        if (sign > 0) level.each([](FrameObject& w) { w.values->numbers[1] = 1; });
    });
    on_row(1, [&](Pick&) {
        adjust(f, text_OptLanguage, [&](double v) { return v + sign; });
        call_load_language(f);
        tilt_icons(f, text_Language, tilt);
    });
    on_row(2, [&](Pick&) {
        adjust(f, text_OptResMode, [&](double v) { return v + sign; });
        tilt_icons(f, text_Resolution, tilt);
    });
    on_row(3, [&](Pick&) {
        adjust(f, text_OptDisplay, [&](double v) { return v + sign; });
        tilt_icons(f, text_Display, tilt);
    });
    // Volumes are attenuations: right (louder) lowers them.
    on_row(4, [&](Pick&) {
        adjust(f, text_OptVolSFX, [&](double v) { return std::min(25.0, std::max(0.0, v - 2.5 * sign)); });
        tilt_icons(f, text_SFX, tilt);
    });
    on_row(5, [&](Pick&) {
        adjust(f, text_OptVolBGM, [&](double v) { return std::min(25.0, std::max(0.0, v - 2.5 * sign)); });
        GeneratedFrameState& s = frame_state(f);
        g_media.set_volume(text_BGM2, static_cast<float>(s.BGMoffset - settings_number(f, text_OptVolBGM) - s.MuteBGM));
        tilt_icons(f, text_BGM, tilt);
    });
    on_row(6, [&](Pick&) {
        adjust(f, text_OptScreenshake, [&](double v) { return std::min(1.0, std::max(0.0, v + 0.1 * sign)); });
        const double strength = settings_number(f, text_OptScreenshake);
        Pick cameras(f, type_Camera);
        cameras.each([&](FrameObject& c) { shake(c, static_cast<float>(3 * strength), 0.4f); });
        tilt_icons(f, text_Screenshake, tilt);
    });
    on_row(7, [&](Pick&) {
        adjust(f, text_OptVibe, [&](double v) { return std::min(1.0, std::max(0.0, v + 0.1 * sign)); });
        const double strength = settings_number(f, text_OptVibe);
        call_vibrate(f, 0, 300, strength, strength);
        tilt_icons(f, text_Vibe, tilt);
    });
    on_row(8, [&](Pick&) {
        adjust(f, text_OptGameSpeed, [&](double v) {
            return std::floor(100 * std::min(1.0, std::max(0.5, v + 0.05 * sign)) + 0.5) / 100;
        });
        tilt_icons(f, text_GameSpeed, tilt);
    });
    on_row(9, [&](Pick&) {
        adjust(f, text_OptMashSwitch, [&](double v) { return v + sign; });
        tilt_icons(f, text_MashSwitch, tilt);
    });
}

// Left and right on the controls page switch columns (rows 1-4 and 5-8).
void controls_columns(Pick& windows) {
    windows.each([](FrameObject& w) {
        double& row = w.values->numbers[0];
        double& pending = w.values->numbers[7];
        if (row >= 1 && row <= 4 && pending == 1) {
            row += 4;
            pending = 0;
        }
    });
    windows.each([](FrameObject& w) {
        double& row = w.values->numbers[0];
        double& pending = w.values->numbers[7];
        if (row >= 5 && row <= 8 && pending == 1) {
            row -= 4;
            pending = 0;
        }
    });
}

void menu_left_right(Frames& f, int sign) {
    if (!layer_shown(f, layer_OptionsBase)) return;
    const float rate = static_cast<float>((sign < 0 ? 0.8 : 1.0));
    const RuntimeString& tag = sign < 0 ? text_MenuLeft : text_MenuRight;
    {
        Pick windows(f, type_MenuWindow);
        if (windows.where([](FrameObject& w) { return value(w, 4) == 0; }) &&
            !layer_shown(f, layer_InputConfirm) &&
            windows.where([](FrameObject& w) { return value(w, 1) == 0; })) {
            play_sound(f, text_drillchink, -6, tag);
            set_rate(tag, rate + 0.2f * random_unit());
            options_step(f, windows, sign);
        }
    }
    Pick windows(f, type_MenuWindow);
    if (!layer_shown(f, layer_OptionsBase)) return;
    if (!windows.where([](FrameObject& w) { return value(w, 4) == 0; })) return;
    if (layer_shown(f, layer_InputConfirm)) return;
    if (!windows.where([](FrameObject& w) { return value(w, 1) == 1; })) return;
    play_sound(f, sign < 0 ? text_map1 : text_map2, -4, empty_string);
    windows.each([](FrameObject& w) { w.values->numbers[7] = 1; });
    if (sign < 0) {
        windows.each([](FrameObject& w) {
            if (value(w, 0) == 0) {
                w.values->numbers[1] = 0;
                w.values->numbers[7] = 0;
            }
        });
    }
    controls_columns(windows);
}

void menu_up_down(Frames& f, int sign) {
    {
        Pick windows(f, type_MenuWindow);
        if (layer_shown(f, layer_OptionsBase) && windows.where([](FrameObject& w) { return value(w, 4) == 0; })) {
            play_sound(f, sign > 0 ? text_map1 : text_map2, -4, empty_string);
            windows.each([](FrameObject& w) { w.values->numbers[7] = 1; });
            const bool nx = string_equals(f.Platform, text_nx);
            // Options page.
            windows.each([&](FrameObject& w) {
                if (value(w, 1) != 0 || value(w, 7) != 1) return;
                w.values->numbers[0] += sign;
                if (sign > 0 && nx && value(w, 0) == 2) w.values->numbers[0] = 4;
                if (sign < 0 && nx && value(w, 0) == 3) w.values->numbers[0] = 1;
                w.values->numbers[7] = 0;
            });
            // Controls page.
            windows.each([&](FrameObject& w) {
                if (value(w, 1) != 1 || value(w, 7) != 1) return;
                double& row = w.values->numbers[0];
                if (sign > 0) {
                    row = row == 4 ? 9 : row + 1;
                } else if (row == 5) {
                    row = 0;
                } else if (row == 9) {
                    row = 4;
                } else {
                    row -= 1;
                }
                w.values->numbers[7] = 0;
            });
        }
    }
    if (!layer_shown(f, layer_OptionsBase)) return;
    Pick windows(f, type_MenuWindow);
    if (!windows.where([](FrameObject& w) { return value(w, 1) == 0; })) return;
    Pick cursors(f, type_MenuCursor);
    if (!cursors.where([&](FrameObject& c) { return sign > 0 ? c.y > 173 : c.y < 173; })) return;
    windows.each([&](FrameObject& w) {
        w.values->numbers[6] = std::clamp(value(w, 6) - 38 * sign, -192.0, 0.0);
    });
}

}  // namespace

// ---- Confirm -------------------------------------------------------------------------------------

void on_function_confirm_MainMenuES(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    // 1: the title screen starts the save-slot menu.
    {
        Pick markers(f, type_EventZone);
        if (s.MenuScreen == 0 && scroll_y_in(f, 160, 200) &&
            markers.where([](FrameObject& m) { return m.x >= 439; }) &&
            (layer_shown(f, layer_Start) || s.DevHUD > 0) && !layer_shown(f, layer_InputConfirm)) {
            s.MenuScreen = 1;
            play_sound(f, text_drillchink, -6, empty_string);
            set_layer_visible(f, layer_Start, false);
        }
    }
    // 2: the title screen's quit prompt is confirmed.
    {
        Pick markers(f, type_EventZone);
        if (s.MenuScreen == 0 && scroll_y_in(f, 160, 200) &&
            markers.where([](FrameObject& m) { return m.x >= 439; }) && layer_shown(f, layer_InputConfirm)) {
            static const int32_t keep[] = {type_EventZone, -1};
            wait_then(f, 0.01, on_function_confirm_quit, keep);
        }
    }
    // 3: the credits row of the options page.
    {
        Pick windows(f, type_MenuWindow);
        if (layer_shown(f, layer_OptionsBase) && windows.where([](FrameObject& w) { return value(w, 1) == 0; }) &&
            windows.where([](FrameObject& w) { return value(w, 0) == 10; }) && f.DemoSwitch == 0) {
            s.CreditsSwitch = 0;
            request_frame_once(f, frame_Credits);
        }
    }
    // 4: the controls page.
    {
        Pick windows(f, type_MenuWindow);
        if (layer_shown(f, layer_OptionsBase) && windows.where([](FrameObject& w) { return value(w, 1) == 1; })) {
            on_function_confirm_controls_MainMenu(f);
        }
    }
    // 5: the controls page's reset prompt is confirmed.
    if (layer_shown(f, layer_OptionsBase) && layer_shown(f, layer_InputConfirm)) {
        wait_then(f, 0.001, on_function_confirm_reset_controls, nullptr);
    }
    const bool slot_menu = s.MenuScreen == 1 && scroll_y_in(f, 520, 560) && !layer_shown(f, layer_OptionsBase);
    // 6: the closed window reopens on a slot entry.
    {
        Pick windows(f, type_MainMenuWindow);
        Pick selectors(f, type_MainMenuHighlight);
        if (slot_menu && window_past(windows, text_Close3, 3) &&
            selectors.where([](FrameObject& o) { return value(o, 0) != 3; })) {
            windows.each([](FrameObject& w) { as_sprite(w).set_animation(text_Open3, 1); });
            play_sound(f, text_drillchink, -6, empty_string);
        }
    }
    // 7 to 9: a slot entry of the open window.
    static const WaitFunction slot_bodies[] = {on_function_confirm_slot1, on_function_confirm_slot2,
                                               on_function_confirm_slot3};
    for (int32_t entry = 0; entry < 3; ++entry) {
        Pick windows(f, type_MainMenuWindow);
        Pick selectors(f, type_MainMenuHighlight);
        if (!(s.MenuScreen == 1 && scroll_y_in(f, 520, 560) && !layer_shown(f, layer_OptionsBase))) break;
        if (!window_past(windows, text_Open3, 4) || !selector_is(selectors, entry)) continue;
        if (entry > 0 && f.DemoSwitch != 0) continue;
        if (layer_shown(f, layer_InputConfirm)) continue;
        Pick settings(f, type_Settings);
        settings.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).set_int(text_CurrentSlot, entry + 1); });
        slot_bodies[entry](f);
    }
    // 10: the erase prompt is confirmed.
    if (s.MenuScreen == 1 && layer_shown(f, layer_InputConfirm) && !layer_shown(f, layer_OptionsBase)) {
        on_function_confirm_erase_slot(f);
    }
    // 11: the options entry.
    {
        Pick selectors(f, type_MainMenuHighlight);
        if (s.MenuScreen == 1 && selector_is(selectors, 3) && scroll_y_in(f, 520, 560) &&
            !layer_shown(f, layer_OptionsBase) && !layer_shown(f, layer_InputConfirm)) {
            play_sound(f, text_drillchink, -3, empty_string);
            static const int32_t keep[] = {type_MainMenuHighlight, -1};
            wait_then(f, 0.001, on_function_confirm_open_options, keep);
        }
    }
    // 12 and 13: the new game's prompt, then the first level.
    if (s.MenuScreen == 2 && !layer_shown(f, layer_InputConfirm)) {
        wait_then(f, 0.001, on_function_confirm_show_prompt_MainMenu, nullptr);
    }
    if (s.MenuScreen == 2 && layer_shown(f, layer_InputConfirm)) {
        request_frame_once(f, frame_1_1);
        for (const RuntimeString* tag : {&text_BGM, &text_BGM2, &text_BGM3, &text_ocean, &text_waves, &text_birds}) {
            stop_tag(*tag);
        }
        stop_tag(empty_string);
    }
}

void on_function_confirm_quit(Frames& f) {
    the_manager.set_fullscreen(false);
    f.quit = true;
}

void on_function_confirm_open_options(Frames& f) {
    set_layer_visible(f, layer_Menus, false);
    set_layer_visible(f, layer_OptionsBase, true);
}

void on_function_confirm_show_prompt_MainMenu(Frames& f) {
    Pick covers(f, type_FadeCover);
    covers.each([](FrameObject& c) { c.flags &= ~flag_visible; });
    set_layer_visible(f, layer_InputConfirm, true);
    wait_then(f, 4.0, on_function_confirm_hide_prompt, nullptr);
}

void on_function_confirm_hide_prompt(Frames& f) { set_layer_visible(f, layer_InputConfirm, false); }

void on_function_confirm_slot1(Frames& f) { confirm_slot(f, slot_keys[0], on_function_confirm_slot1_after_1); }
void on_function_confirm_slot2(Frames& f) { confirm_slot(f, slot_keys[1], on_function_confirm_slot2_after_1); }
void on_function_confirm_slot3(Frames& f) { confirm_slot(f, slot_keys[2], on_function_confirm_slot3_after_1); }
void on_function_confirm_slot1_after_1(Frames& f) { start_new_slot(f, slot_keys[0]); }
void on_function_confirm_slot2_after_1(Frames& f) { start_new_slot(f, slot_keys[1]); }
void on_function_confirm_slot3_after_1(Frames& f) { start_new_slot(f, slot_keys[2]); }

void on_function_confirm_erase_slot(Frames& f) {
    for (int32_t entry = 0; entry < 3; ++entry) {
        Pick selectors(f, type_MainMenuHighlight);
        if (selector_is(selectors, entry)) erase_one_slot(f, slot_keys[entry]);
    }
    save_settings(f);
    set_layer_visible(f, layer_InputConfirm, false);
    play_sound(f, text_drillchink, -6, empty_string);
    play_sound(f, text_crunch, 0, empty_string);
    play_sound(f, text_deflect, 0, empty_string);
    on_function_confirm_erase_slot_close(f);
}

void on_function_confirm_erase_slot_close(Frames& f) {
    {
        Pick windows(f, type_MainMenuWindow);
        if (windows.where([](FrameObject& w) { return as_sprite(w).is_animation_playing(text_Open3); })) {
            windows.each([](FrameObject& w) { as_sprite(w).set_animation(text_Close3, 1); });
        }
    }
    repeat(f, 17, [&] { erase_slot_puff(f); });
}

// ---- Back -----------------------------------------------------------------------------------------

void on_function_back_MainMenuES(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    {  // 1
        Pick markers(f, type_EventZone);
        if (s.MenuScreen == 0 && scroll_y_in(f, 160, 200) &&
            markers.where([](FrameObject& m) { return m.x >= 439; }) && layer_shown(f, layer_InputConfirm)) {
            set_layer_visible(f, layer_InputConfirm, false);
        }
    }
    if (layer_shown(f, layer_OptionsBase) && layer_shown(f, layer_InputConfirm)) {  // 2
        wait_then(f, 0.001, on_function_back_close_prompt, nullptr);
    }
    {  // 3
        Pick windows(f, type_MainMenuWindow);
        if (s.MenuScreen == 1 && scroll_y_in(f, 520, 560) && !layer_shown(f, layer_OptionsBase) &&
            window_past(windows, text_Close3, 3)) {
            s.MenuScreen = 0;
            play_sound(f, text_map2, 0, empty_string);
        }
    }
    {  // 4
        Pick windows(f, type_MainMenuWindow);
        if (s.MenuScreen == 1 && scroll_y_in(f, 520, 560) && !layer_shown(f, layer_OptionsBase) &&
            window_past(windows, text_Open3, 4) && !layer_shown(f, layer_InputConfirm)) {
            windows.each([](FrameObject& w) { as_sprite(w).set_animation(text_Close3, 1); });
            play_sound(f, text_map2, 0, empty_string);
        }
    }
    if (s.MenuScreen == 1 && layer_shown(f, layer_InputConfirm) && !layer_shown(f, layer_OptionsBase)) {  // 5
        set_layer_visible(f, layer_InputConfirm, false);
        play_sound(f, text_map2, 0, empty_string);
    }
    {  // 6
        Pick selectors(f, type_MainMenuHighlight);
        if (s.MenuScreen == 1 && selector_is(selectors, 3) && scroll_y_in(f, 520, 560) &&
            !layer_shown(f, layer_InputConfirm) && layer_shown(f, layer_OptionsBase)) {
            play_sound(f, text_drillchink, -3, empty_string);
            save_settings(f);
            static const int32_t keep[] = {type_MainMenuHighlight, -1};
            wait_then(f, 0.001, on_function_back_close_options, keep);
        }
    }
    if (s.MenuScreen == 2 && layer_shown(f, layer_InputConfirm)) {  // 7
        set_layer_visible(f, layer_InputConfirm, false);
    }
}

void on_function_back_close_prompt(Frames& f) {
    set_layer_visible(f, layer_InputConfirm, false);
    Pick windows(f, type_MenuWindow);
    windows.each([](FrameObject& w) { w.values->numbers[4] = 0; });
}

void on_function_back_close_options(Frames& f) {
    {
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { w.values->numbers[0] = 0; });
        windows.each([](FrameObject& w) { w.values->numbers[1] = 0; });
    }
    set_layer_visible(f, layer_Menus, true);
    set_layer_visible(f, layer_Controls, false);
    set_layer_visible(f, layer_Options, false);
    set_layer_visible(f, layer_OptionsBase, false);
    Pick selectors(f, type_MainMenuHighlight);
    selectors.each([](FrameObject& o) { o.values->numbers[0] = 3; });
}

// ---- Slot prompt ------------------------------------------------------------------------------------

void on_function_open_input_confirm_MainMenuES(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    for (int32_t entry = 0; entry < 3; ++entry) {
        if (s.MenuScreen != 1 || !scroll_y_in(f, 520, 560) || layer_shown(f, layer_OptionsBase)) return;
        Pick windows(f, type_MainMenuWindow);
        if (!window_past(windows, text_Open3, 4)) return;
        Pick selectors(f, type_MainMenuHighlight);
        if (!selector_is(selectors, entry)) continue;
        if (entry > 0 && f.DemoSwitch != 0) continue;
        set_layer_visible(f, layer_InputConfirm, true);
    }
}

// ---- Options cursor and values -------------------------------------------------------------------

void on_function_menu_down_MainMenuES(Frames& f) { menu_up_down(f, 1); }
void on_function_menu_up_MainMenuES(Frames& f) { menu_up_down(f, -1); }
void on_function_menu_left_MainMenuES(Frames& f) { menu_left_right(f, -1); }
void on_function_menu_right_MainMenuES(Frames& f) { menu_left_right(f, 1); }

// ---- Language ---------------------------------------------------------------------------------------

void load_language_requests(Frames& f) {
    static const RuntimeString* const files[] = {
        &text_english_txt,           &text_spanish_txt,     &text_latamspanish_txt,
        &text_portuguesebr_txt,      &text_italian_txt,     &text_french_txt,
        &text_german_txt,            &text_turkish_txt,     &text_polish_txt,
        &text_russian_txt,           &text_simplifiedchinese_txt, &text_traditionalchinese_txt,
        &text_japanese_txt,          &text_korean_txt,
    };
    static_assert(std::size(files) == 14);
    for (size_t n = 0; n < std::size(files); ++n) {
        Pick settings(f, type_Settings);
        if (!settings.where([&](FrameObject& o) {
                const Value* v = static_cast<DictionaryObject&>(o).get(text_OptLanguage);
                double number = v->number();
                if (v->is_text()) number = parse_number_strict(v->text().data(), v->text().data() + v->text().length());
                return number == static_cast<double>(n);
            })) {
            continue;
        }
        ajax().request(language_request_tag, *files[n]);
    }
}

void on_function_load_language_MainMenuES(Frames& f) { load_language_requests(f); }
