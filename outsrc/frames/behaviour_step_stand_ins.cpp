// Stand-in for the game's step executor until the behaviour kinds, sprites and particle emitters
// land: every step does nothing, and any behaviour counts as the kind the table names (no kind
// class exists yet to check it against). When a kind lands, its step is called here and its kind
// check becomes a test of the behaviour's class; when all have landed this file becomes the
// game's executor and loses its stand-in name.
#include "outsrc/frames/behaviour_passes.h"

namespace {

class StandInStepExecutor final : public BehaviourStepExecutor {
public:
    bool holds(BehaviourKind, const Behaviour&) const override { return true; }
    void run_step(BehaviourStep, Behaviour&, FrameObject&) override {}
    void update_animation(FrameObject&) override {}
    void update_particles(FrameObject&) override {}
};

}  // namespace

BehaviourStepExecutor& game_step_executor() {
    static StandInStepExecutor executor;
    return executor;
}
