// Cost of the two behaviour passes over the game's tables, with ten instances of every type in
// the behaviour table, set side by side with a flat loop that makes the same step calls from a
// prepared list: the passes should cost little more than the calls themselves.
#include <benchmark/benchmark.h>

#include <deque>
#include <new>
#include <vector>

#include "outsrc/frames/behaviour_passes.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"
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
};

struct BenchBehaviour : Behaviour {
    explicit BenchBehaviour(BehaviourKind k) : kind(k) {}
    BehaviourKind kind;
    uint64_t steps = 0;
};

class CountingExecutor final : public BehaviourStepExecutor {
public:
    bool holds(BehaviourKind kind, const Behaviour& b) const override {
        return static_cast<const BenchBehaviour&>(b).kind == kind;
    }
    void run_step(BehaviourStep, Behaviour& b, FrameObject&) override {
        ++static_cast<BenchBehaviour&>(b).steps;
    }
    void update_animation(FrameObject& o) override { o.x += 1.0; }
    void update_particles(FrameObject& o) override { o.y += 1.0; }
};

struct Scene {
    std::deque<BenchBehaviour> behaviours;
    struct Call {
        BehaviourStep step;
        Behaviour* behaviour;
        FrameObject* instance;
    };
    std::vector<Call> calls;  // every step call of one tick, in pass order
    std::vector<FrameObject*> animated;
};

constexpr int instances_per_type = 10;

void fill_slots(Scene& s, FrameObject* o, const BehaviourRow& row) {
    auto put = [&](int slot, BehaviourKind kind) {
        if (o->behaviours[slot] == nullptr) o->behaviours[slot] = &s.behaviours.emplace_back(kind);
    };
    for (const SlotStep& st : row.early) {
        if (st.slot >= 0) put(st.slot, behaviour_kind_of(st.step));
    }
    if (row.platform_slot >= 0) put(row.platform_slot, BehaviourKind::platform);
    for (const SlotStep& st : row.late) {
        if (st.slot >= 0) put(st.slot, behaviour_kind_of(st.step));
    }
}

Frames& build(Scene& s) {
    Frames& f = the_frames;
    the_manager.frames = &f;
    f.reset(true);
    f.init_lists();
    f.add_layer().init(0, 1.0, 1.0, 1.0, true);
    for (const BehaviourRow& row : behaviour_table) {
        for (int i = 0; i < instances_per_type; ++i) {
            auto* o = new (BenchThing::pool().take()) BenchThing(i, 0, row.type_id);
            fill_slots(s, o, row);
            f.add_instance(o, &f.layer(0));
        }
    }
    // The same calls as a flat list, for the baseline.
    auto list_calls = [&](const BehaviourRow& row, const SlotStep* steps) {
        InstanceList& list = instance_lists[row.type_id];
        for (int32_t e = 1; e < list.instance_count; ++e) {
            FrameObject* o = list.storage[e].instance;
            for (int k = 0; k < frame_object_slots && steps[k].slot >= 0; ++k) {
                s.calls.push_back({steps[k].step, o->behaviours[steps[k].slot], o});
            }
        }
    };
    for (const BehaviourRow& row : behaviour_table) list_calls(row, row.early);
    for (const BehaviourRow& row : behaviour_table) {
        if (row.platform_slot < 0) continue;
        SlotStep platform[frame_object_slots] = {{row.platform_slot, BehaviourStep::platform}};
        list_calls(row, platform);
    }
    for (const TypeOrderEntry& e : project_type_order) {
        InstanceList& list = instance_lists[e.type_id];
        for (int32_t i = 1; i < list.instance_count; ++i) s.animated.push_back(list.storage[i].instance);
    }
    for (const BehaviourRow& row : behaviour_table) list_calls(row, row.late);
    return f;
}

void BM_BothPassesOverTheGameTables(benchmark::State& state) {
    Scene s;
    Frames& f = build(s);
    CountingExecutor exec;
    for (auto _ : state) {
        run_early_behaviour_pass(game_behaviour_tables(), instance_lists, exec);
        run_late_behaviour_pass(game_behaviour_tables(), instance_lists, exec);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(s.calls.size() + s.animated.size()));
    f.reset(true);
}
BENCHMARK(BM_BothPassesOverTheGameTables);

void BM_SameCallsFromAFlatList(benchmark::State& state) {
    Scene s;
    Frames& f = build(s);
    CountingExecutor exec;
    // Called through the interface, as the passes call it: no inlining of the steps.
    BehaviourStepExecutor* e = &exec;
    benchmark::DoNotOptimize(e);
    for (auto _ : state) {
        for (const Scene::Call& c : s.calls) {
            c.instance->last_solid_contact = nullptr;
            e->run_step(c.step, *c.behaviour, *c.instance);
        }
        for (FrameObject* o : s.animated) e->update_animation(*o);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(s.calls.size() + s.animated.size()));
    f.reset(true);
}
BENCHMARK(BM_SameCallsFromAFlatList);

}  // namespace
