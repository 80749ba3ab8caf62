// Program entry: keeps the command line, switches the debug log on when asked, starts the crash
// reporter and the store services, connects the main loop's seams to the platform, renderer,
// audio and service layers, and runs the game until its window is closed or it quits.
//
// Every thread beside the main one is stopped before main returns: the audio threads by the
// media shut-down inside Manager::run, the death-report sender here, and the log writer by the
// log's own exit handler after the last line below.
#include <cstdlib>

#include "platform/audio/audio_seams.h"
#include "platform/render/renderer.h"
#include "platform/render/seams.h"
#include "platform/window/platform.h"
#include "platform/window/seams.h"
#include "runtime/frames/frames.h"
#include "runtime/language/language.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "services/ajax/ajax.h"
#include "services/crash/crash_reporter.h"
#include "services/reports/death_reports.h"
#include "services/storage/local_storage.h"
#include "services/store/store_services.h"

namespace {

// Clears the canvas to the frame's background colour; the frame's layers are drawn over it.
void draw_current_frame() { render::clear_target(the_frames.background_colour); }

// The seams no layer installs itself: the service hooks of the tick, the frame drawing pass and
// the user-interface language the platform logs at start-up.
void connect_remaining_seams() {
    PlatformSeams& s = platform_seams;
    s.ajax_complete_requests = ajax_complete_requests;
    s.local_storage_update = local_storage_update;
    s.ajax_current_tag = ajax_current_tag;
    s.ajax_set_current_tag = ajax_set_current_tag;
    s.draw_frame = draw_current_frame;
    platform_hooks().ui_language = [] {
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
    tarvokin::start_crash_reporter();
    tarvokin::pick_store_backend(argc, argv);
    tarvokin::connect_store_services();
    death_reports_install();

    install_platform_seams();
    install_audio_seams(platform_seams);
    connect_remaining_seams();
    // Last: it wraps the drawing pass and the platform's shut-down installed above.
    render::install_renderer_seams();

    int32_t code = the_manager.run();

    death_reports_shutdown();
    log_flush();
    return code;
}
