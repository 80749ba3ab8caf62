// One sprite's overlap search against 2000 instances of a type on one layer: through the layer's
// grid, and by testing every instance. The ratio benchmark reports brute-force time / grid time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <new>
#include <random>

#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "platform/images/image_bank.h"

namespace {
constexpr int32_t crowd_type = 5;
constexpr int crowd_size = 2000;

struct Crate : FrameObject {
    BoxCollision box;
    Crate(double x0, double y0) : FrameObject(x0, y0, crowd_type) {
        width = height = 24;
        box.owner = this;
        collision = &box;
    }
    void release() override {
        this->~Crate();
        pool().give_back(this);
    }
    static Pool<Crate>& pool() {
        static Pool<Crate> p;
        return p;
    }
};

render::Image probe_image;
render::Image* probe_lookup(uint32_t) { return &probe_image; }
constexpr float probe_polygon[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
constexpr AnimationFrame probe_frames[] = {{1, 8, 0, 1.0f, nullptr, probe_polygon}};
constexpr AnimationEntry probe_table[] = {{"Idle", 0, 0.0f, -1, 0, 1, probe_frames}};

struct Scene {
    SpriteObject* probe = nullptr;
    Scene() {
        Frames& f = the_frames;
        the_manager.frames = &f;
        f.reset(true);
        f.init_lists();
        f.grid_right = 4096;
        f.grid_bottom = 2048;
        f.add_layer().init(0, 1.0, 1.0, 1.0, true);
        std::mt19937 rng(12345);
        std::uniform_real_distribution<double> x(0, 4096), y(0, 2048);
        for (int i = 0; i < crowd_size; ++i) {
            auto* c = new (Crate::pool().take()) Crate(x(rng), y(rng));
            f.add_instance(c, &f.layer(0));
        }
        probe_image.width = probe_image.height = 32;
        probe_image.hotspot_x = probe_image.hotspot_y = 16;
        set_sprite_image_lookup(&probe_lookup);
        probe = new (sprite_pool().take()) SpriteObject(2000, 1000, 1);
        probe->animations = probe_table;
        probe->animation_count = 1;
        RuntimeString name;
        name.assign_cstr("Idle");
        probe->set_animation(name, 0);
        f.add_instance(probe, &f.layer(0));
        // Move the probe to a free spot so both searches run to their end.
        for (int tries = 0; tries < 1000 && find_overlapping(probe, crowd_type) != nullptr; ++tries) {
            probe->set_position(x(rng), y(rng));
        }
    }
};

Scene& scene() {
    static Scene* s = new Scene;
    return *s;
}

FrameObject* brute_force(FrameObject* probe) {
    InstanceList& list = instance_lists[crowd_type];
    for (uint32_t i = 1; i < list.current_count; ++i) {
        FrameObject* o = list.current[i].instance;
        if (o != nullptr && FrameObject::overlaps(probe, o)) return o;
    }
    return nullptr;
}

void BM_GridQuery(benchmark::State& state) {
    FrameObject* probe = scene().probe;
    for (auto _ : state) benchmark::DoNotOptimize(find_overlapping(probe, crowd_type));
}
BENCHMARK(BM_GridQuery);

void BM_BruteForceScan(benchmark::State& state) {
    FrameObject* probe = scene().probe;
    for (auto _ : state) benchmark::DoNotOptimize(brute_force(probe));
}
BENCHMARK(BM_BruteForceScan);

// Both searches timed side by side; the counter is how many times faster the grid is.
void BM_GridVsBruteForceRatio(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    FrameObject* probe = scene().probe;
    double grid_ns = 0, brute_ns = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(find_overlapping(probe, crowd_type));
        auto t1 = clock::now();
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(brute_force(probe));
        auto t2 = clock::now();
        grid_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
        brute_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double runs = static_cast<double>(state.iterations()) * 100.0;
    state.counters["grid_ns"] = grid_ns / runs;
    state.counters["brute_ns"] = brute_ns / runs;
    state.counters["brute_over_grid"] = grid_ns > 0 ? brute_ns / grid_ns : 0.0;
}
BENCHMARK(BM_GridVsBruteForceRatio);
}  // namespace
