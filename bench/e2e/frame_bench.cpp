// One drawn frame (begin, the frame's drawing pass, present) of the large synthetic scene in the
// game's window, through the same seams the main loop calls, beside a drawn frame of the same
// frame with no instances. Run from the game folder (it opens the default archive's image bank)
// under a display:   cd build/rel/game && xvfb-run -a ../bench/e2e/frame_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/e2e/scene.h"
#include "runtime/program_start.h"

namespace {

// The window, the device and the image bank, made once as the game's start-up makes them.
bool open_game_window() {
    static bool open = [] {
        if (!std::filesystem::exists("Assets.dat")) {
            std::fprintf(stderr, "run from the game folder: no ./Assets.dat here\n");
            return false;
        }
        setenv("TARVOKIN_HEADLESS", "1", 0);
        program::connect_seams();
        the_manager.frames = &the_frames;
        the_frames.reset(true);
        platform_seams.platform_init();
        the_manager.set_fullscreen(false);
        platform_seams.decode_image_bank();
        std::atexit([] { platform_seams.platform_shutdown(); });
        return true;
    }();
    return open;
}

void draw_one_frame() {
    if (platform_seams.begin_frame()) {
        platform_seams.draw_frame();
        platform_seams.reset_draw_offset();
        platform_seams.present();
    }
}

void run(benchmark::State& state, int sprites) {
    if (!open_game_window()) {
        state.SkipWithError("no game folder");
        return;
    }
    bench_scene::Scene scene(sprites, false);
    draw_one_frame();  // first uploads and shader compiles
    for (auto _ : state) draw_one_frame();
    state.SetItemsProcessed(state.iterations() * sprites);
}

void BM_DrawnFrameOf2000SpritesOn20Layers(benchmark::State& state) {
    run(state, bench_scene::kSprites);
}
BENCHMARK(BM_DrawnFrameOf2000SpritesOn20Layers)->Unit(benchmark::kMillisecond);

void BM_DrawnFrameOfTheSameFrameEmpty(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_DrawnFrameOfTheSameFrameEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
