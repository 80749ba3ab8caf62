// One game tick (update only, nothing drawn) of the large synthetic scene (2000 animated sprites
// with behaviours on 20 layers); beside it the tick of the same frame with no instances, so the
// ratio shows what the instances cost.
#include <benchmark/benchmark.h>

#include "bench/e2e/scene.h"

namespace {

void BM_TickOf2000SpritesOn20Layers(benchmark::State& state) {
    bench_scene::Scene scene(bench_scene::kSprites, true);
    for (auto _ : state) benchmark::DoNotOptimize(the_manager.update());
    state.SetItemsProcessed(state.iterations() * bench_scene::kSprites);
}
BENCHMARK(BM_TickOf2000SpritesOn20Layers)->Unit(benchmark::kMicrosecond);

void BM_TickOfTheSameFrameEmpty(benchmark::State& state) {
    bench_scene::Scene scene(0, true);
    for (auto _ : state) benchmark::DoNotOptimize(the_manager.update());
}
BENCHMARK(BM_TickOfTheSameFrameEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
