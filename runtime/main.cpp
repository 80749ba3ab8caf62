// Program entry: keeps the command line, switches the debug log on when asked, and connects the
// main loop's seams to the platform, renderer, audio and service layers. The main loop
// (Manager::run) is started from here once the generated frame tables and the drawing pass are
// part of the build; until then the program ends after its set-up.
#include <cstdlib>
#include <string>

#include "platform/audio/asset_sound_archive.h"
#include "platform/audio/media.h"
#include "platform/images/image_bank.h"
#include "platform/input/controllers.h"
#include "platform/input/input_queue.h"
#include "platform/render/presentation.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/language/language.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "services/ajax/ajax.h"
#include "services/storage/local_storage.h"
#include "services/store/store_services.h"

namespace {

void install_platform_seams() {
    PlatformSeams& s = platform_seams;
    s.platform_init = platform_init;
    s.platform_shutdown = platform_shutdown;
    s.load_sound_bank = [] { g_media.load_sound_bank(game_sound_bank_source()); };
    s.decode_image_bank = render::preload_image_bank;
    s.create_window = create_window;
    s.request_fullscreen = request_fullscreen;
    s.show_cursor = show_cursor;
    s.hide_cursor = hide_cursor;
    s.get_calendar_time = [] { return static_cast<uint64_t>(get_calendar_time()); };
    s.media_shutdown = [] { g_media.shutdown(); };
    s.media_stop_all = [] { g_media.stop_all(); };

    s.age_input = age_input_queues;
    s.pump_events = pump_events;
    s.gamepad_update = Gamepad::update;
    s.ajax_complete_requests = ajax_complete_requests;
    s.local_storage_update = local_storage_update;
    s.map_mouse_position = map_mouse_position;
    s.is_update_suspended = is_update_suspended;
    s.is_quit_requested = is_quit_requested;
    s.media_update = [] { g_media.update(the_manager.frame_timer.frame_duration); };
    s.is_window_shown = is_window_shown;
    s.present = render::end_frame;

    s.get_time = get_time;
    s.window_hidden_or_minimised = [] { return !is_window_shown(); };
    s.pacing_latched = is_pacing_latched;
    s.set_display_scale = [](int32_t scale) { set_display_scale(static_cast<uint32_t>(scale)); };
    s.show_info_box = [](const char* caption, const char* text) { show_info_box(caption, text, 0); };
    s.store_backend_language = [] {
        static std::string language;
        language = tarvokin::get_services().get_backend_language();
        return language.c_str();
    };
    s.ajax_current_tag = ajax_current_tag;
    s.ajax_set_current_tag = ajax_set_current_tag;
    s.find_bgm = [](PlatformSeams::Music&) { return false; };
    s.is_bgm_playing = [] { return g_media.is_tag_playing("bgm"); };

    input_state().on_key_down = [](int32_t key) {
        the_manager.last_key = key;
        the_frames.key_pressed_this_tick = key;
    };

    PlatformHooks& hooks = platform_hooks();
    hooks.set_fps = [](int32_t fps) { the_manager.frame_timer.set_fps(fps); };
    hooks.frame_time = [] { return the_manager.frame_timer.frame_duration; };
    hooks.ui_language = [] {
        static RuntimeString language;
        language = get_os_language();
        return language.c_str();
    };
}

}  // namespace

int main(int argc, char** argv) {
    program_argc = argc;
    program_argv = argv;
    keep_command_line(argc, argv);
    if (std::getenv("TARVOKIN_SHOW_DEBUGGER") != nullptr) {
        // Standard output is already the terminal here; nothing needs reopening.
        log_set_enabled(true);
    }
    install_platform_seams();
    return 0;
}
