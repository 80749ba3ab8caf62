#include "outsrc/frames/behaviour_passes.h"

#include <cassert>

#include "runtime/objects/behaviour.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {

InstanceList* list_of(std::span<InstanceList> lists, int32_t type_id) {
    if (type_id < 0 || static_cast<size_t>(type_id) >= lists.size()) return nullptr;
    return &lists[static_cast<size_t>(type_id)];
}

// Calls visit(instance) for every instance of the list's base level, head entry skipped, in
// storage order. The base level is walked whatever selection level a trigger left pushed. Its
// entry count is read once, so instances listed during the walk are not visited; each entry is
// read through the storage afresh, since a step may grow (and move) it; and a commit inside a
// step that shrinks the list ends the walk at the new end instead of reading stale entries.
template <typename Visit>
void visit_instances(InstanceList& list, Visit visit) {
    const uint32_t count = static_cast<uint32_t>(list.instance_count);
    for (uint32_t i = 1; i < count; ++i) {
        if (i >= static_cast<uint32_t>(list.instance_count)) return;
        FrameObject* o = list.storage[i].instance;
        if (o == nullptr) continue;  // an entry of the destroy pass waiting for compaction
        visit(*o);
    }
}

// Runs one listed step on the instance; false when the instance has ended its life (released
// by a commit inside a step), so the rest of its steps must not run.
bool run_slot_step(BehaviourStepExecutor& executor, FrameObject& o, int slot, BehaviourStep step) {
    assert(slot >= 0 && slot < frame_object_slots);
    Behaviour* b = o.behaviours[slot];
    const bool held = b != nullptr && b != &empty_behaviour &&
                      executor.holds(behaviour_kind_of(step), *b);
    assert(held && "behaviour slot does not hold the kind the behaviour table names");
    if (!held) return true;
    const uint32_t serial = instance_serial(&o);
    executor.run_step(step, *b, o);
    return instance_serial(&o) == serial;
}

void run_step_list(BehaviourStepExecutor& executor, FrameObject& o, const SlotStep* steps) {
    o.last_solid_contact = nullptr;
    for (int k = 0; k < frame_object_slots && steps[k].slot >= 0; ++k) {
        if (!run_slot_step(executor, o, steps[k].slot, steps[k].step)) return;
    }
}

bool has_steps(const SlotStep* steps) { return steps[0].slot >= 0; }

// One loop per row that has steps in the list `steps_of` picks, in table order.
template <typename StepsOf>
void run_list_phase(const BehaviourPassTables& tables, std::span<InstanceList> lists,
                    BehaviourStepExecutor& executor, StepsOf steps_of) {
    for (const BehaviourRow& row : tables.rows) {
        const SlotStep* steps = steps_of(row);
        if (!has_steps(steps)) continue;
        InstanceList* list = list_of(lists, row.type_id);
        if (list == nullptr) continue;
        visit_instances(*list, [&](FrameObject& o) { run_step_list(executor, o, steps); });
    }
}

}  // namespace

void run_early_behaviour_pass(const BehaviourPassTables& tables, std::span<InstanceList> lists,
                              BehaviourStepExecutor& executor) {
    run_list_phase(tables, lists, executor, [](const BehaviourRow& row) { return row.early; });

    for (const BehaviourRow& row : tables.rows) {
        if (row.platform_slot < 0) continue;
        InstanceList* list = list_of(lists, row.type_id);
        if (list == nullptr) continue;
        visit_instances(*list, [&](FrameObject& o) {
            o.last_solid_contact = nullptr;
            run_slot_step(executor, o, row.platform_slot, BehaviourStep::platform);
        });
    }

    for (const TypeOrderEntry& entry : tables.order) {
        if (entry.kind != DrawableKind::sprite && entry.kind != DrawableKind::particles) continue;
        InstanceList* list = list_of(lists, entry.type_id);
        if (list == nullptr) continue;
        if (entry.kind == DrawableKind::sprite) {
            visit_instances(*list, [&](FrameObject& o) { executor.update_animation(o); });
        } else {
            visit_instances(*list, [&](FrameObject& o) { executor.update_particles(o); });
        }
    }
}

void run_late_behaviour_pass(const BehaviourPassTables& tables, std::span<InstanceList> lists,
                             BehaviourStepExecutor& executor) {
    run_list_phase(tables, lists, executor, [](const BehaviourRow& row) { return row.late; });
}

BehaviourPassTables game_behaviour_tables() {
    return {std::span<const TypeOrderEntry>(project_type_order),
            std::span<const BehaviourRow>(behaviour_table)};
}

void frames_update_behaviors(Frames&) {
    run_early_behaviour_pass(game_behaviour_tables(), instance_lists, game_step_executor());
}

void frames_update_behaviors_late(Frames&) {
    run_late_behaviour_pass(game_behaviour_tables(), instance_lists, game_step_executor());
}
