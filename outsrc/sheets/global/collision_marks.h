// The "On collision" condition of the core events of the "Global" sheet: a pair fires when it
// starts touching, and every touching pair fires again after a tick on which the event did not
// run. Each event keeps its own marks (one per instance and side) and the tick it last ran.
#pragma once

#include <cstdint>
#include <iterator>
#include <unordered_map>

#include "outsrc/sheets/overlap_picks.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

struct CollisionMarks {
    int32_t last_tick = -1;
    // Marked instances by the serial of the life that was marked (a reused slot is unmarked).
    std::unordered_map<const FrameObject*, uint32_t> a_side;
    std::unordered_map<const FrameObject*, uint32_t> b_side;
};


// Walks the selected instances of `as` and `bs` in list order; for each touching pair that
// starts touching (or whose event did not run last tick) both are marked and fire(a, b) runs.
// Instances that touched nothing lose their mark.
template <typename ForEachA, typename ForEachB, typename Fire>
void on_collision(Frames& f, CollisionMarks& marks, ForEachA each_a, ForEachB each_b, Fire fire) {
    int32_t tick = static_cast<int32_t>(f.ticks_in_frame);
    bool ran_last_tick = marks.last_tick == tick - 1;
    marks.last_tick = tick;
    auto marked = [](std::unordered_map<const FrameObject*, uint32_t>& side, FrameObject& o) {
        auto it = side.find(&o);
        return it != side.end() && it->second == o.get_serial();
    };
    std::unordered_map<const FrameObject*, uint32_t> touched_b;
    each_a([&](FrameObject& a) {
        bool touched = false;
        each_b([&](FrameObject& b) {
            if (!instances_touch(a, b)) return;
            touched = true;
            touched_b[&b] = b.get_serial();
            if (ran_last_tick && marked(marks.a_side, a) && marked(marks.b_side, b)) return;
            marks.a_side[&a] = a.get_serial();
            marks.b_side[&b] = b.get_serial();
            fire(a, b);
        });
        if (!touched) marks.a_side.erase(&a);
    });
    for (auto it = marks.b_side.begin(); it != marks.b_side.end();) {
        it = touched_b.count(it->first) == 0 ? marks.b_side.erase(it) : std::next(it);
    }
}
