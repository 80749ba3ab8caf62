// Program entry: keeps the command line and switches the debug log on when asked. The main loop
// (Manager::run) starts here once the platform layer installs its calls in platform_seams;
// without a window or an event pump it would never see a quit request.
#include <cstdlib>

#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "platform/window/platform.h"

int main(int argc, char** argv) {
    program_argc = argc;
    program_argv = argv;
    keep_command_line(argc, argv);
    if (std::getenv("TARVOKIN_SHOW_DEBUGGER") != nullptr) {
        // Standard output is already the terminal here; nothing needs reopening.
        log_set_enabled(true);
    }
    return 0;
}
