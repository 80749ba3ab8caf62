// The early and late behaviour passes: one generic routine over the behaviour table and the
// project type order, handing each step to an executor that knows the behaviour kinds.
#pragma once

#include <span>

#include "outsrc/frames/behaviour_table.h"

class Behaviour;
class FrameObject;
class Frames;
class InstanceList;

// Runs the steps the passes hand out. The game's executor calls the behaviours' own steps;
// tests record the calls.
class BehaviourStepExecutor {
public:
    virtual ~BehaviourStepExecutor() = default;
    // True when `behaviour` is of `kind` (the kind tag of its class). A slot that holds another
    // kind than the table names is skipped.
    virtual bool holds(BehaviourKind kind, const Behaviour& behaviour) const = 0;
    virtual void run_step(BehaviourStep step, Behaviour& behaviour, FrameObject& instance) = 0;
    virtual void update_animation(FrameObject& sprite) = 0;
    virtual void update_particles(FrameObject& emitter) = 0;
};

struct BehaviourPassTables {
    std::span<const TypeOrderEntry> order;
    std::span<const BehaviourRow> rows;
};

// The game's tables.
BehaviourPassTables game_behaviour_tables();
// The executor that calls the behaviours' steps, the sprite animation step and the particle
// step.
BehaviourStepExecutor& game_step_executor();

// Early pass: behaviour steps, then platform steps, then animation and particle steps. `lists`
// is indexed by object type id; a type outside it is skipped.
void run_early_behaviour_pass(const BehaviourPassTables& tables, std::span<InstanceList> lists,
                              BehaviourStepExecutor& executor);
// Late pass: pin, timer re-arm and scroll-to steps.
void run_late_behaviour_pass(const BehaviourPassTables& tables, std::span<InstanceList> lists,
                             BehaviourStepExecutor& executor);

// Slots 0 and 1 of the game state's generated operations: the passes over the game's tables,
// the global instance lists and the game's executor.
void frames_update_behaviors(Frames& f);
void frames_update_behaviors_late(Frames& f);
