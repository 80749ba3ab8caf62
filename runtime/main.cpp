// Program entry: keeps the command line, switches the debug log on when asked, and connects the
// main loop's seams to the platform, audio and service layers. The main loop (Manager::run) is
// started from here once the generated frame tables and the drawing pass are part of the build;
// until then the program ends after its set-up.
#include <cstdlib>

#include "platform/audio/audio_seams.h"
#include "platform/d3d9/d3d9_device.h"
#include "platform/images/image_bank.h"
#include "platform/render/presentation.h"
#include "platform/window/platform.h"
#include "platform/window/seams.h"
#include "runtime/language/language.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "services/ajax/ajax.h"
#include "services/storage/local_storage.h"
#include "services/store/store_services.h"

namespace {

// The seams no layer installs itself: the image bank, the service hooks of the tick, and the
// user-interface language the platform logs at start-up.
void connect_remaining_seams() {
    PlatformSeams& s = platform_seams;
    s.decode_image_bank = render::preload_image_bank;
    s.ajax_complete_requests = ajax_complete_requests;
    s.local_storage_update = local_storage_update;
    s.ajax_current_tag = ajax_current_tag;
    s.ajax_set_current_tag = ajax_set_current_tag;
    s.begin_frame = render::begin_frame;
    s.present = render::end_frame;
    s.clear_to_black_and_present = [] {
        if (!render::begin_frame()) return;
        render::device()->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        render::end_frame();
    };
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
    install_platform_seams();
    install_audio_seams(platform_seams);
    tarvokin::connect_store_services();
    connect_remaining_seams();
    return 0;
}
