#include "platform/window/seams.h"

#include "platform/input/controllers.h"
#include "platform/window/platform.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

void install_platform_seams() {
    PlatformSeams& s = platform_seams;
    s.platform_init = [] {
        platform_init();
        // The sound bank reads the archive next: check it before anyone trusts it.
        require_asset_archive();
    };
    s.platform_shutdown = platform_shutdown;
    s.create_window = create_window;
    s.request_fullscreen = request_fullscreen;
    s.show_cursor = show_cursor;
    s.hide_cursor = hide_cursor;
    s.get_calendar_time = [] { return uint64_t(get_calendar_time()); };
    s.pump_events = pump_events;
    s.controller_buttons = controller_buttons;
    s.gamepad_update = Gamepad::update;
    s.map_mouse_position = map_mouse_position;
    s.is_update_suspended = is_update_suspended;
    s.is_quit_requested = is_quit_requested;
    s.is_window_shown = is_window_shown;
    s.window_hidden_or_minimised = [] { return !is_window_shown(); };
    s.pacing_latched = is_pacing_latched;
    s.set_display_scale = [](int32_t scale) { set_display_scale(scale < 0 ? 0u : uint32_t(scale)); };
    s.show_info_box = [](const char* caption, const char* text) { show_info_box(caption, text, 0); };

    PlatformHooks& h = platform_hooks();
    h.set_fps = [](int32_t fps) { the_manager.frame_timer.set_fps(fps); };
    h.frame_time = [] { return the_manager.frame_timer.frame_duration; };
}
