// One tick of layout "1-1" with every dispatcher table complete (bodies as they stand), beside
// the two per-tick dispatchers alone on the same state: the second over the first is the share
// of the dispatchers in a tick. Run with --benchmark_repetitions to read medians.
#include <benchmark/benchmark.h>

#include "outsrc/frames/frame_table.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"

namespace {

constexpr int32_t frame_1_1 = 8;
constexpr double tick_seconds = 1.0 / 60.0;

// Enters "1-1" the way a carried-out frame switch does.
Frames& enter_1_1() {
    Frames& f = the_frames;
    the_manager.frames = &f;
    f.reset(true);
    for (FrameObject* o : f.kept_instances) o->release();
    f.kept_instances.clear();
    f.init_lists();
    the_manager.set_frame(frame_1_1);
    f.current_frame->on_start(f);
    f.current_frame->on_started(f);
    f.commit_instances();
    the_manager.dt = tick_seconds;
    return f;
}

void BM_TickOfLayout_1_1(benchmark::State& state) {
    Frames& f = enter_1_1();
    for (auto _ : state) benchmark::DoNotOptimize(f.update(tick_seconds));
    state.counters["instances"] = static_cast<double>(f.count_instances());
}
BENCHMARK(BM_TickOfLayout_1_1)->Unit(benchmark::kMicrosecond);

// What a tick spends in the tick-begin and start-of-tick dispatchers and the sheet's wrapper.
void BM_DispatchersOfLayout_1_1(benchmark::State& state) {
    Frames& f = enter_1_1();
    f.update(tick_seconds);
    for (auto _ : state) {
        run_tick_begin_events(f);
        run_start_of_tick_events(f);
        ++f.ticks_in_frame;  // the wrapper runs its body once per tick
        sheet_1_1ES_run(f);
    }
}
BENCHMARK(BM_DispatchersOfLayout_1_1)->Unit(benchmark::kMicrosecond);

}  // namespace
