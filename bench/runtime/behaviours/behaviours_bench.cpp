// One tick of the behaviour steps on large scenes: platform movers over a level of solids, and
// wave and bullet movers.
#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

// A 32000-unit level: 1000 floor tiles of 32 x 32 and 1000 bumps 4 units high, 2000 solids in
// all, with 500 platform movers walking on it and turning every two seconds.
void PlatformTick(benchmark::State& state) {
    Frames& f = make_behaviour_scene(32000, 720);
    for (int i = 0; i < 1000; ++i) add_solid(f, i * 32.0, 600, 32, 32);
    for (int i = 0; i < 1000; ++i) add_solid(f, i * 32.0 + 8, 596, 16, 4);
    std::vector<std::pair<Block*, PlatformBehaviour*>> movers;
    for (int i = 0; i < 500; ++i) {
        Block* o = add_block(f, 40.0 + i * 63.0, 560, 20, 30);
        auto* p = attach_behaviour<PlatformBehaviour>(o);
        p->max_speed = 330;
        p->acceleration = 1500;
        p->deceleration = 1500;
        p->jump_strength = 650;
        p->gravity = 1500;
        p->max_fall_speed = 1000;
        p->enabled = 1;
        p->init(o);
        movers.emplace_back(o, p);
    }
    int tick = 0;
    for (auto _ : state) {
        const int32_t control = (tick / 120) % 2 == 0 ? PlatformBehaviour::control_right
                                                      : PlatformBehaviour::control_left;
        for (auto& [o, p] : movers) {
            o->last_solid_contact = nullptr;
            p->simulate_control(control);
            if (tick % 50 == 0) p->simulate_control(PlatformBehaviour::control_jump);
            p->update(o);
        }
        ++tick;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(movers.size()));
    f.reset(true);
}
BENCHMARK(PlatformTick)->Unit(benchmark::kMicrosecond);

void WaveTick(benchmark::State& state) {
    Frames& f = make_behaviour_scene(4000, 4000);
    std::vector<std::pair<Block*, WaveBehaviour*>> movers;
    for (int i = 0; i < 2000; ++i) {
        Block* o = add_block(f, (i % 50) * 80.0, (i / 50) * 90.0, 16, 16);
        auto* w = attach_behaviour<WaveBehaviour>(o);
        w->enabled = 1;
        w->waveform = static_cast<uint8_t>(i % 5);
        w->movement = static_cast<uint8_t>(i % 2);
        w->period = 1.0f + (i % 7) * 0.25f;
        w->magnitude = 20.0f;
        w->init(o);
        movers.emplace_back(o, w);
    }
    for (auto _ : state) {
        for (auto& [o, w] : movers) w->update(o);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(movers.size()));
    f.reset(true);
}
BENCHMARK(WaveTick)->Unit(benchmark::kMicrosecond);

void BulletTick(benchmark::State& state) {
    Frames& f = make_behaviour_scene(4000, 4000);
    std::vector<std::pair<Block*, BulletBehaviour*>> movers;
    for (int i = 0; i < 2000; ++i) {
        Block* o = add_block(f, 2000, 2000, 4, 4);
        o->angle_degrees = static_cast<float>(i % 360);
        auto* b = attach_behaviour<BulletBehaviour>(o);
        b->enabled = 1;
        b->speed = 120.0f;
        b->gravity = (i % 3) * 100.0f;
        b->init(o);
        movers.emplace_back(o, b);
    }
    int tick = 0;
    for (auto _ : state) {
        // Every 10 s of game time the bullets go back to the centre so they stay in the layout.
        if (++tick % 600 == 0) {
            for (auto& [o, b] : movers) o->set_position(2000, 2000);
        }
        for (auto& [o, b] : movers) b->update(o);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(movers.size()));
    f.reset(true);
}
BENCHMARK(BulletTick)->Unit(benchmark::kMicrosecond);

}  // namespace
