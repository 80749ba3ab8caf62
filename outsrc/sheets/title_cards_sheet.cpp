// The "Title Cards" sheet: start-of-layout blocks, tick-begin blocks, the body, the confirm
// events and the card sequence's wait continuations.
#include "outsrc/sheets/title_cards_sheet.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "outsrc/frames/event_function_names.h"
#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/ajax/ajax.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

namespace {

TitleCardsEventState title_cards_event_state;

constexpr uint32_t language_request_tag = 2;
constexpr uint32_t profile_storage_slot = 2;  // "ProfileData"
constexpr int32_t frame_Main_Menu = 1;
constexpr int32_t frame_DevMenu = 37;
constexpr double confirm_glyph_id = 101;  // number 0 of the warning's confirm prompt

// Pad 1's buttons in the runtime's numbering.
constexpr int32_t button_right_shoulder = 5;
constexpr int32_t button_back = 8;
constexpr int32_t button_start = 9;

double seconds_this_tick() { return the_manager.dt; }

// A settings value as the text the prompts append: a text as it is, a number in its decimal form.
void settings_text(RuntimeString& out, const RuntimeString& key) {
    DictionaryObject* settings = settings_dictionary();
    const Value* v = settings != nullptr ? settings->get(key) : nullptr;
    if (v != nullptr && v->is_text()) {
        out = v->text();
    } else {
        number_to_text(out, v != nullptr ? v->number() : 0.0);
    }
}

// The gamepad button a binding names (the value truncated toward zero), pressed on pad 1 this
// tick. A binding outside 0..15 names no button.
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

void request_frame_once(Frames& f, int32_t frame) {
    if (f.requested_frame == -1) f.requested_frame = frame;
}

void set_opacity_percent(FrameObject& o, double percent) {
    o.opacity = static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0);
}

// ---- Prompt glyph ----------------------------------------------------------------------------

void set_glyph_animation(Pick& glyphs, const RuntimeString& prefix, const RuntimeString& key) {
    RuntimeString name;
    RuntimeString value;
    settings_text(value, key);
    string_concat_moved(name, prefix, std::move(value));
    glyphs.each([&](FrameObject& g) { as_sprite(g).set_animation(name, 1); });
}

void titlecards_confirm_glyph_pad(Frames& f, Pick& glyphs) {
    if (f.SwapAB == 0) set_glyph_animation(glyphs, text_g, text_GpJump);
    if (f.SwapAB == 1) set_glyph_animation(glyphs, text_g, text_GpCancel);
}

void titlecards_confirm_glyph_pc(Frames& f, Pick& glyphs) {
    GeneratedFrameState& s = frame_state(f);
    if (s.InputType == 0) {
        int32_t family = static_cast<int32_t>(s.ButtonType);
        glyphs.each([&](FrameObject& g) { as_sprite(g).set_frame(family); });
        titlecards_confirm_glyph_pad(f, glyphs);
    }
    if (s.InputType == 1) set_glyph_animation(glyphs, text_k, text_KbConfirm);
}

void titlecards_confirm_glyph(Frames& f, Pick& glyphs) {
    if (string_equals(f.Platform, text_pc)) titlecards_confirm_glyph_pc(f, glyphs);
    if (string_equals(f.Platform, text_nx)) {
        glyphs.each([](FrameObject& g) { as_sprite(g).set_frame(1); });
        set_glyph_animation(glyphs, text_g, text_GpCancel);
    }
}

// ---- Card sequence ---------------------------------------------------------------------------

// Event 1: the warning is gone (confirmed, or timed out): the cards start, once.
void titlecards_sequence_start(Frames& f) {
    if (layer_shown(f, layer_SeizureWarning)) return;
    if (!trigger_once(f, title_cards_event_state.once_sequence_start)) return;
    wait_then(f, 4.0, titlecards_publisher_sound, nullptr);
}

void titlecards_studio_card(Frames& f) {
    TitleCardsEventState& s = title_cards_event_state;
    double dt = seconds_this_tick();
    // The overlay flickers: a random vertical jitter, then a faint random opacity.
    if (every_seconds(f, s.jitter_last, s.jitter_interval)) {
        s.jitter_interval = 0.2;
        Pick tiles(f, type_CommonTilesC);
        tiles.each([](FrameObject& t) {
            int32_t r = static_cast<int32_t>(std::floor(3.0 * random_unit()));
            t.set_y(r == 2 ? 0.5 : 0.0);
        });
        tiles.each([](FrameObject& t) { set_opacity_percent(t, 1.0 + 4.0 * random_unit()); });
    }
    {
        Pick logos(f, type_QelmutLogo);
        if (logos.where([](FrameObject& o) { return o.opacity * 100.0 < 100.0; })) {
            logos.each([&](FrameObject& o) {
                set_opacity_percent(o, o.opacity * 100.0 + 15 * dt);  // 15 % per second
            });
        }
    }
    {
        Pick masks(f, type_ScreenMask);
        if (masks.where([](FrameObject& o) { return o.opacity * 100.0 < 15.0; })) {
            masks.each([&](FrameObject& o) {
                set_opacity_percent(o, o.opacity * 100.0 + 3 * dt);  // 3 % per second
            });
        }
    }
    if (trigger_once(f, s.once_studio_first_tick)) {
        hide_cursor();
        g_media.stop_all();
        play_music(f, text_wobbix_shoptheme, -30);
        g_media.seek(text_BGM, 18.0);
        g_media.add_filter_effect_c2(text_BGM, 0, -360, 30, 1, 0, 50);
        GeneratedFrameState& g = frame_state(f);
        // The jingle and the glitch are attenuated by the music setting and the effects mute.
        double music_setting = settings_number(f, text_OptVolBGM);
        g_media.play_by_name(text_qelmut, false, false, -7 - music_setting - g.MuteSFX, text_Qelmut,
                             0.0f);
        g_media.play_by_name(text_glitch0, false, false, 0 - music_setting - g.MuteSFX,
                             text_Glitch, 0.0f);
        Pick logos(f, type_QelmutLogo);
        logos.each([](FrameObject& o) { o.opacity = 0.0f; });
        Pick masks(f, type_ScreenMask);
        masks.each([](FrameObject& o) { o.opacity = 0.0f; });
        wait_then(f, 4.0, titlecards_studio_glitch, nullptr);
    }
}

// Event 2: every tick of the studio card.
void titlecards_studio_card_event(Frames& f) {
    if (!layer_shown(f, layer_Qelmut)) return;
    // The music eases toward its card level with a time constant of one second.
    float v = g_media.get_volume(text_BGM);
    double target = music_volume(f, -10);
    g_media.set_volume(text_BGM, static_cast<float>(v + (target - v) * seconds_this_tick()));
    titlecards_studio_card(f);
}

// ---- Language ------------------------------------------------------------------------------

struct LanguageRow {
    const RuntimeString* system_name;
    const RuntimeString* file;
};
const LanguageRow language_rows[] = {
    {&text_english, &text_english_txt},
    {&text_spanish, &text_spanish_txt},
    {&text_latam, &text_latamspanish_txt},
    {&text_portuguesebr, &text_portuguesebr_txt},
    {&text_italian, &text_italian_txt},
    {&text_french, &text_french_txt},
    {&text_german, &text_german_txt},
    {&text_turkish, &text_turkish_txt},
    {&text_polish, &text_polish_txt},
    {&text_russian, &text_russian_txt},
    {&text_simplifiedchinese, &text_simplifiedchinese_txt},
    {&text_traditionalchinese, &text_traditionalchinese_txt},
    {&text_japanese, &text_japanese_txt},
    {&text_korean, &text_korean_txt},
};
static_assert(std::size(language_rows) == 14);

const int32_t keep_input_glyphs[] = {type_InputGlyph, -1};

const RuntimeString* const nintendo_names[] = {
    &text_Nintendo_Switch_Pro_Controller, &text_Nintendo_Switch_Joy_Con_L,
    &text_Nintendo_Switch_Joy_Con_R, &text_Nintendo_Switch_Joy_Con_LR};
const RuntimeString* const playstation_names[] = {&text_PS3_Controller, &text_PS4_Controller,
                                                  &text_PS5_Controller};

template <size_t N>
bool name_in(const RuntimeString& name, const RuntimeString* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const RuntimeString* n) { return string_equals(name, *n); });
}

}  // namespace

// ---- State -----------------------------------------------------------------------------------

TitleCardsEventState& title_cards_state() { return title_cards_event_state; }

void title_cards_reset_event_state(Frames&) { title_cards_event_state = TitleCardsEventState{}; }

// ---- Body --------------------------------------------------------------------------------------

void titlecards_detect_controller(Frames& f) {
    RuntimeString name = get_pad_name(1);
    bool nintendo = name_in(name, nintendo_names);
    bool playstation = name_in(name, playstation_names);
    GeneratedFrameState& s = frame_state(f);
    if (!nintendo && !playstation) s.ButtonType = 0;
    if (nintendo) s.ButtonType = 1;
    if (playstation) s.ButtonType = 2;
}

void sheet_TitleCardsES_body(Frames& f) {
    int32_t saved_depth = f.event_depth;
    ++f.event_depth;
    GeneratedFrameState& s = frame_state(f);

    sheet_Base_run(f);
    f.commit_instances();

    // The developer menu: right shoulder and Back held together in a debug build.
    if (string_equals(f.BuildType, text_Debug) &&
        Gamepad::is_button_down(1, button_right_shoulder) &&
        Gamepad::is_button_down(1, button_back) && f.DemoSwitch == 0 &&
        trigger_once(f, title_cards_event_state.once_dev_menu)) {
        g_media.stop_all();
        request_frame_once(f, frame_DevMenu);
    }
    f.commit_instances();

    if (Gamepad::any_button_pressed(1)) s.InputType = 0;
    f.commit_instances();
    if (Gamepad::connected_this_frame()) titlecards_detect_controller(f);
    f.commit_instances();
    if (Gamepad::disconnected_this_frame()) s.ButtonType = 0;
    f.commit_instances();

    {
        Pick glyphs(f, type_InputGlyph);
        if (glyphs.where([](FrameObject& g) { return g.values->numbers[0] == confirm_glyph_id; })) {
            titlecards_confirm_glyph(f, glyphs);
        }
    }
    f.commit_instances();

    sheet_DataSetup_run(f);
    f.commit_instances();

    if (Gamepad::is_button_pressed(1, button_start)) call_menu_confirm(f);
    f.commit_instances();
    if (binding_pressed(f, text_GpJump) && f.SwapAB == 0) call_menu_confirm(f);
    f.commit_instances();
    if (binding_pressed(f, text_GpCancel) && f.SwapAB == 1) call_menu_confirm(f);
    f.commit_instances();

    titlecards_sequence_start(f);
    f.commit_instances();
    titlecards_studio_card_event(f);
    f.commit_instances();

    f.event_depth = saved_depth;
}

// ---- Confirm -----------------------------------------------------------------------------------

void on_function_confirm_TitleCardsES(Frames& f) {
    if (!layer_shown(f, layer_SeizureWarning)) return;
    Pick glyphs(f, type_InputGlyph);
    if (!glyphs.where([](FrameObject& g) { return instance_visible(g); })) return;
    set_layer_visible(f, layer_SeizureWarning, false);
    set_layer_visible(f, layer_Hastrune, true);
    set_layer_opacity(f, layer_Hastrune, 1.0f);
}

// ---- Start of layout -------------------------------------------------------------------------

void start_of_layout_TitleCards_events(Frames& f) {
    {
        Pick saves(f, type_SaveDictionary);
        saves.each([](FrameObject& d) { static_cast<DictionaryObject&>(d).clear(); });
    }
    set_layer_visible(f, layer_SeizureWarning, true);
    set_layer_visible(f, layer_Hastrune, false);
    set_layer_visible(f, layer_KV8, false);
    set_layer_visible(f, layer_Layer_0, false);
    set_layer_visible(f, layer_Qelmut, false);
    g_media.remove_effects_c2(text_BGM);
    g_media.stop_all();
    hide_cursor();
    Pick logos(f, type_QelmutLogo);
    logos.each([](FrameObject& o) { as_sprite(o).set_scale(0.3f); });
}

void start_of_layout_TitleCards_language(Frames& f) {
    for (size_t n = 0; n < std::size(language_rows); ++n) {
        if (!string_equals(f.SystemLanguage, *language_rows[n].system_name)) continue;
        ajax().request(language_request_tag, *language_rows[n].file);
        Pick screens(f, type_LanguageScreen);
        screens.each([&](FrameObject& o) { as_sprite(o).set_frame(static_cast<int>(n)); });
        Pick all(f, type_Settings);
        all.each([&](FrameObject& o) {
            auto& settings = static_cast<DictionaryObject&>(o);
            settings.add_key_int(text_OptLanguage, static_cast<int32_t>(n));
        });
    }
    local_storage().get_item(profile_storage_slot);
    {
        Pick glyphs(f, type_InputGlyph);
        if (glyphs.where([](FrameObject& g) { return g.values->numbers[0] == confirm_glyph_id; })) {
            wait_then(f, 1.0, title_glyphs_show, keep_input_glyphs);
        }
    }
    wait_then(f, 40.0, title_warning_timeout, nullptr);
}

void title_glyphs_show(Frames& f) {
    Pick glyphs(f, type_InputGlyph);
    glyphs.each([](FrameObject& g) { g.flags |= flag_visible; });
}

void title_warning_timeout(Frames& f) {
    if (!layer_shown(f, layer_SeizureWarning)) return;
    set_layer_visible(f, layer_SeizureWarning, false);
    set_layer_visible(f, layer_Hastrune, true);
    set_layer_opacity(f, layer_Hastrune, 1.0f);
}

// ---- Saved profile -----------------------------------------------------------------------------

namespace {

// Some Settings holds `key` equal to (or below) `n`: a number compared directly, a text only
// when the whole text is one number; a missing key reads as 0.
template <typename Test>
bool settings_hold(Frames& f, const RuntimeString& key, Test test) {
    bool any = false;
    Pick all(f, type_Settings);
    all.each([&](FrameObject& o) {
        const Value* v = static_cast<DictionaryObject&>(o).get(key);
        double number = v->number();
        if (v->is_text()) {
            const RuntimeString& t = v->text();
            number = parse_number_strict(t.data(), t.data() + t.length());
        }
        if (test(number)) any = true;
    });
    return any;
}
bool settings_equal(Frames& f, const RuntimeString& key, double n) {
    return settings_hold(f, key, [n](double v) { return v == n; });
}
bool settings_below(Frames& f, const RuntimeString& key, double n) {
    return settings_hold(f, key, [n](double v) { return v < n; });
}

}  // namespace

void tick_start_TitleCardsES_profile_loaded(Frames& f) {
    if (!local_storage().on_item_get(profile_storage_slot)) return;
    {
        const RuntimeString& profile = local_storage().item_value();
        Pick all(f, type_Settings);
        all.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).load_json(profile); });
    }
    DictionaryObject* settings = settings_dictionary();
    frame_state(f).Screenshake =
        settings != nullptr ? value_to_number(*settings->get(text_OptScreenshake)) : 0.0;
    TitleCardsES_apply_profile(f);
}

void TitleCardsES_apply_profile(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (settings_equal(f, text_OptDisplay, 0)) the_manager.set_fullscreen(false);
    if (settings_equal(f, text_OptDisplay, 1)) {
        the_manager.set_fullscreen(true);
        set_fullscreen_scale_type(0);
    }
    // 25 dB is the bottom of the volume range: that setting mutes.
    if (settings_equal(f, text_OptVolBGM, 25)) {
        g_media.set_muted(text_BGM, true);
        s.MuteBGM = 100;
    }
    if (settings_below(f, text_OptVolBGM, 25)) {
        g_media.set_muted(text_BGM, false);
        s.MuteBGM = 0;
    }
    if (settings_equal(f, text_OptVolSFX, 25)) s.MuteSFX = 100;
    if (settings_below(f, text_OptVolSFX, 25)) s.MuteSFX = 0;
    struct Resolution {
        float scale;
        int32_t width, height;
    };
    static const Resolution resolutions[] = {
        {1, 640, 360}, {2, 1280, 720}, {3, 1920, 1080}, {6, 3840, 2160}};
    for (size_t mode = 0; mode < std::size(resolutions); ++mode) {
        if (!settings_equal(f, text_OptResMode, static_cast<double>(mode))) continue;
        f.set_layout_scale(resolutions[mode].scale);
        f.set_canvas_size(resolutions[mode].width, resolutions[mode].height);
    }
    bool any_filled = false;
    {
        Pick all(f, type_Settings);
        all.each([&](FrameObject& o) {
            if (!static_cast<DictionaryObject&>(o).is_empty()) any_filled = true;
        });
    }
    if (any_filled) TitleCardsES_load_language_file(f);
}

void TitleCardsES_load_language_file(Frames& f) {
    for (size_t n = 0; n < std::size(language_rows); ++n) {
        if (!settings_equal(f, text_OptLanguage, static_cast<double>(n))) continue;
        ajax().request(language_request_tag, *language_rows[n].file);
        Pick screens(f, type_LanguageScreen);
        screens.each([&](FrameObject& o) { as_sprite(o).set_frame(static_cast<int>(n)); });
    }
}

// ---- Tick begin --------------------------------------------------------------------------------

void tick_begin_Global_any_key(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    const InputTable& keys = the_manager.keys;
    for (int32_t i = 0; i < keys.count; ++i) {
        if (keys.entries[i].state != 0) continue;
        s.last_key_code = sdl_key_to_vk(keys.entries[i].code);
        s.InputType = 1;
    }
}

void tick_begin_TitleCardsES_dev_menu_key(Frames& f) {
    if (!string_equals(f.BuildType, text_Debug) || !is_key_pressed(SDLK_F2)) return;
    g_media.stop_all();
    request_frame_once(f, frame_DevMenu);
}

void tick_begin_TitleCardsES_fullscreen_key(Frames& f) {
    if (is_key_pressed(SDLK_F11)) wait_then(f, 0.001, fullscreen_toggle_wait, nullptr);
}

void tick_begin_TitleCardsES_return_key(Frames& f) {
    if (is_key_pressed(SDLK_RETURN)) call_menu_confirm(f);
}

void tick_begin_TitleCardsES_confirm(Frames& f) {
    if (bound_key_pressed(f, text_KbConfirm)) call_menu_confirm(f);
}

void fullscreen_toggle_wait(Frames&) {
    DictionaryObject* settings = settings_dictionary();
    bool was_fullscreen = is_fullscreen_mode();
    if (settings != nullptr) settings->set_int(text_OptDisplay, was_fullscreen ? 0 : 1);
    auto display_is = [&](int32_t mode) {
        if (settings == nullptr || !settings->has_key(text_OptDisplay)) return mode == 0;
        const Value* v = settings->get(text_OptDisplay);
        if (v->is_number()) return v->number() == mode;
        const RuntimeString& t = v->text();
        return parse_number_strict(t.data(), t.data() + t.length()) == mode;
    };
    if (display_is(0)) the_manager.set_fullscreen(false);
    if (display_is(1)) {
        the_manager.set_fullscreen(true);
        set_fullscreen_scale_type(0);
    }
}

// ---- Wait continuations of the cards ------------------------------------------------------------

void titlecards_publisher_sound(Frames& f) {
    if (frame_state(f).MuteSFX == 0) {
        g_media.play_by_name(text_narling2, false, false, sfx_volume(f, 0), empty_string, 0.0f);
    }
    wait_then(f, 1.0, titlecards_runtime_card, nullptr);
}

void titlecards_runtime_card(Frames& f) {
    set_layer_visible(f, layer_Hastrune, false);
    set_layer_visible(f, layer_KV8, true);
    wait_then(f, 4.0, titlecards_studio_card_on, nullptr);
}

void titlecards_studio_card_on(Frames& f) {
    set_layer_visible(f, layer_KV8, false);
    set_layer_visible(f, layer_Layer_0, true);
    set_layer_visible(f, layer_Qelmut, true);
}

void titlecards_studio_glitch(Frames& f) {
    if (DictionaryObject* settings = settings_dictionary()) {
        local_storage().set_item(profile_storage_slot, *settings->to_json());
    }
    double music_setting = settings_number(f, text_OptVolBGM);
    g_media.play_by_name(text_glitch2, false, false, 0 - music_setting - frame_state(f).MuteSFX,
                         text_Glitch, 0.0f);
    Pick logos(f, type_QelmutLogo);
    logos.each([](FrameObject& o) { o.opacity = 0.2f; });
    wait_then(f, 0.4, titlecards_studio_logo_full, nullptr);
}

void titlecards_studio_logo_full(Frames& f) {
    {
        Pick logos(f, type_QelmutLogo);
        logos.each([](FrameObject& o) { o.opacity = 1.0f; });
        Pick masks(f, type_ScreenMask);
        masks.each([](FrameObject& o) { o.opacity = 0.7f; });
    }
    g_media.set_effect_param_c2(text_BGM, 0, 0, 10, 0, 0);
    g_media.set_volume(text_BGM, static_cast<float>(music_volume(f, -5)));
    wait_then(f, 3.0, titlecards_studio_end, nullptr);
}

void titlecards_studio_end(Frames& f) {
    g_media.stop_all();
    g_media.remove_effects_c2(text_BGM);
    // This one step leaves the mute out: the last glitch plays even with effects muted.
    g_media.play_by_name(text_glitch1, false, false, 0 - settings_number(f, text_OptVolBGM),
                         text_Glitch, 0.0f);
    wait_then(f, 0.2, titlecards_to_main_menu, nullptr);
}

void titlecards_to_main_menu(Frames& f) { request_frame_once(f, frame_Main_Menu); }

// ---- Wait report -------------------------------------------------------------------------------

extern const EventFunctionRow title_cards_event_rows[] = {
    {title_glyphs_show, sheet_line_texts[sheet_TitleCardsES]},
    {title_warning_timeout, sheet_line_texts[sheet_TitleCardsES]},
    {fullscreen_toggle_wait, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_publisher_sound, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_runtime_card, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_studio_card_on, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_studio_glitch, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_studio_logo_full, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_studio_end, sheet_line_texts[sheet_TitleCardsES]},
    {titlecards_to_main_menu, sheet_line_texts[sheet_TitleCardsES]},
    // Called directly by the body when a pad connects.
    {titlecards_detect_controller, sheet_line_texts[sheet_TitleCardsES]},
};
extern const size_t title_cards_event_rows_count = std::size(title_cards_event_rows);
static_assert(std::size(title_cards_event_rows) == sheet_event_row_counts[sheet_TitleCardsES]);
