// The program's start and end around Manager::run, shared by the game's main and the start-up
// benchmark so both start the game the same way. Header only: it joins the layers above the
// runtime core, which the core library itself must not depend on.
#pragma once

#include <cstdlib>

#include "outsrc/audio/sound_table.h"
#include "platform/audio/asset_sound_archive.h"
#include "platform/audio/audio_seams.h"
#include "platform/render/seams.h"
#include "platform/window/platform.h"
#include "platform/window/seams.h"
#include "runtime/draw/draw_pass.h"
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

namespace program {

// Keeps the command line, switches the debug log on when TARVOKIN_SHOW_DEBUGGER is set, starts
// the crash reporter and the store services, and lets dictionaries hand over death reports.
inline void start(int argc, char** argv) {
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
}

// Fills the main loop's seams: platform, audio (with the game's sound table), the service hooks
// of the tick, the drawing pass and the user-interface language the platform logs at start-up,
// and last the renderer, which wraps the drawing pass and the platform's shut-down installed
// before it.
inline void connect_seams() {
    install_platform_seams();
    set_game_sound_table(game_sounds::table());
    install_audio_seams(platform_seams);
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
    render::install_renderer_seams();
    // The drawing pass's shared target goes before the device it lives on.
    static void (*device_shutdown)() = s.platform_shutdown;
    s.platform_shutdown = [] {
        release_draw_pass();
        device_shutdown();
    };
}

// After Manager::run: stops the death-report sender and writes the last log lines. The audio
// threads are stopped by the media shut-down inside Manager::run; the log writer stops at exit.
inline void stop() {
    death_reports_shutdown();
    log_flush();
}

}  // namespace program
