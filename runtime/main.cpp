// Program entry: starts the services, connects the main loop's seams to the platform, renderer,
// audio and service layers, and runs the game until its window is closed or it quits. Every
// thread beside the main one is stopped before main returns.
#include "runtime/program_start.h"

int main(int argc, char** argv) {
    program::start(argc, argv);
    program::connect_seams();
    int32_t code = the_manager.run();
    program::stop();
    return code;
}
