// The calls the main loop makes into the platform, renderer, audio, store and extension
// services, gathered in one table so the runtime builds and runs without them. Every entry
// starts as a no-op (or the documented neutral answer) unless the runtime owns it (the clock, the
// one-tick trigger reset); the program's entry installs the real ones, tests install recording
// fakes.
#pragma once

#include <cstdint>

#include "runtime/language/language.h"
#include "runtime/manager/frame_timer.h"
#include "runtime/manager/one_tick_triggers.h"

struct PlatformSeams {
    // Start-up and shut-down.
    void (*platform_init)() = [] {};
    void (*platform_shutdown)() = [] {};
    void (*load_sound_bank)() = [] {};
    void (*decode_image_bank)() = [] {};
    void (*create_window)(bool fullscreen) = [](bool) {};
    void (*request_fullscreen)(bool fullscreen) = [](bool) {};
    void (*show_cursor)() = [] {};
    void (*hide_cursor)() = [] {};
    uint64_t (*get_calendar_time)() = [] { return uint64_t{0}; };
    void (*media_shutdown)() = [] {};
    void (*media_stop_all)() = [] {};

    // One step of the main loop, in the order the step calls them. age_input runs first; null
    // ages the Manager's own key and mouse-button tables.
    void (*age_input)() = nullptr;
    void (*pump_events)() = [] {};
    uint32_t (*controller_buttons)() = [] { return 0u; };  // button mask of controller 1
    void (*gamepad_update)() = [] {};
    void (*ajax_complete_requests)() = [] {};
    void (*trigger_reset)() = reset_one_tick_triggers;  // the extension's one-tick state
    void (*local_storage_update)() = [] {};
    void (*map_mouse_position)(int32_t& x, int32_t& y) = [](int32_t&, int32_t&) {};
    bool (*is_update_suspended)() = [] { return false; };
    bool (*is_quit_requested)() = [] { return false; };
    void (*media_update)() = [] {};
    bool (*is_window_shown)() = [] { return true; };
    // False when the frame cannot begin: drawing and presenting are skipped for that step.
    bool (*begin_frame)() = [] { return true; };
    void (*draw_frame)() = [] {};  // layers and instances
    void (*reset_draw_offset)() = [] {};
    void (*present)() = [] {};
    void (*clear_to_black_and_present)() = [] {};  // restart: begin, clear 0xFF000000, present

    // Frame timer: a monotonic clock in seconds, a sleep (0 or less yields), and the pacing
    // inputs: window hidden or minimised, presentation interval not one, the pacing latch.
    double (*get_time)() = monotonic_seconds;
    void (*sleep_seconds)(double seconds) = ::sleep_seconds;
    bool (*window_hidden_or_minimised)() = [] { return false; };
    bool (*presentation_interval_not_one)() = [] { return false; };
    bool (*pacing_latched)() = [] { return false; };

    // Canvas size in pixels (the first two values of the renderer's display layout).
    void (*get_canvas_size)(int32_t& w, int32_t& h) = [](int32_t& w, int32_t& h) {
        w = 640;
        h = 360;
    };
    void (*set_display_scale)(int32_t scale) = [](int32_t) {};

    // Message box (kind 0: one OK button); waits for the player. Headless runs replace it.
    void (*show_info_box)(const char* caption, const char* text) = [](const char*, const char*) {};

    // Language: the store backend's language (empty: none known), the system's preferred locale
    // code such as "pt-BR" or "de_DE.UTF-8" (empty: unknown; LANGUAGE, LC_ALL, LANG are read).
    const char* (*store_backend_language)() = [] { return ""; };
    const char* (*preferred_locale)() = system_preferred_locale;

    // AJAX tag saved with a wait and restored for its continuation.
    uint32_t (*ajax_current_tag)() = [] { return 0u; };
    void (*ajax_set_current_tag)(uint32_t tag) = [](uint32_t) {};

    // Music channel tagged "bgm", for the view snapshot. find: true and the fields when such a
    // channel plays; play: starts the saved music, answers the channel or -1.
    struct Music {
        int32_t sound;
        double volume, rate, pan, position;
        bool muted, loop;
    };
    bool (*find_bgm)(Music& out) = [](Music&) { return false; };
    bool (*is_bgm_playing)() = [] { return false; };
    int32_t (*play_music)(const Music& m, const char* tag) = [](const Music&, const char*) {
        return int32_t{-1};
    };
};

extern PlatformSeams platform_seams;
