// Selection and commit costs of the object model: one filter pass over a large selection, and
// one commit that lists 500 new instances and releases 500 destroyed ones.
#include <benchmark/benchmark.h>

#include <new>
#include <vector>

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"

namespace {

struct BenchThing : FrameObject {
    BenchThing(double x0, double y0, int32_t type) : FrameObject(x0, y0, type) {}
    void release() override {
        this->~BenchThing();
        pool().give_back(this);
    }
    static Pool<BenchThing>& pool() {
        static Pool<BenchThing> p;
        return p;
    }
    static BenchThing* make(double x0, double y0, int32_t type) {
        return new (pool().take()) BenchThing(x0, y0, type);
    }
};

constexpr int32_t bench_type = 100;

Frames& fresh_scene() {
    Frames& f = the_frames;
    the_manager.frames = &f;
    f.reset(true);
    f.init_lists();
    f.width = 4000;
    f.height = 4000;
    f.add_layer().init(0, 1.0, 1.0, 1.0, true);
    return f;
}

void BM_FilterHalfOf2000(benchmark::State& state) {
    Frames& f = fresh_scene();
    for (int i = 0; i < 2000; ++i) f.add_instance(BenchThing::make(i, 0, bench_type), &f.layer(0));
    InstanceList& list = instance_lists[bench_type];
    for (auto _ : state) {
        SelectionSave saved = list.save();
        list.push_copy();
        bool any = list.filter([](FrameObject* o) { return (static_cast<int>(o->x) & 1) == 0; });
        benchmark::DoNotOptimize(any);
        list.pop(saved);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    f.reset(true);
}
BENCHMARK(BM_FilterHalfOf2000);

void BM_Commit500Creations500Destructions(benchmark::State& state) {
    Frames& f = fresh_scene();
    std::vector<FrameObject*> live;
    for (int i = 0; i < 500; ++i) live.push_back(f.add_instance(BenchThing::make(i, 0, bench_type), &f.layer(0)));
    std::vector<FrameObject*> created;
    for (auto _ : state) {
        state.PauseTiming();
        created.clear();
        for (int i = 0; i < 500; ++i) {
            created.push_back(f.create_instance(BenchThing::make(i, 1, bench_type), 0));
        }
        for (FrameObject* o : live) o->destroy();
        state.ResumeTiming();
        f.commit_instances();
        live.swap(created);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    f.reset(true);
}
BENCHMARK(BM_Commit500Creations500Destructions);

void BM_PoolTakeAndRelease(benchmark::State& state) {
    for (auto _ : state) {
        BenchThing* t = BenchThing::make(0, 0, bench_type);
        benchmark::DoNotOptimize(t);
        t->release();
    }
}
BENCHMARK(BM_PoolTakeAndRelease);

}  // namespace
