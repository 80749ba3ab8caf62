// The game's step executor: the per-tick steps of the behaviour kinds, of sprites and of
// particle emitters, each checked against the kind of the object it is given. Kinds that are not
// built yet are served by the stand-ins at the bottom of this file, which do nothing.
#include "outsrc/frames/behaviour_passes.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

// Stand-ins, until the behaviour kinds and particle emitters land. No behaviour class exists yet
// to check a slot against, so every behaviour counts as the kind the table names.
bool stand_in_holds_kind(BehaviourKind, const Behaviour&) { return true; }
void stand_in_behaviour_step(BehaviourStep, Behaviour&, FrameObject&) {}
void stand_in_update_particles(FrameObject&) {}

class GameStepExecutor final : public BehaviourStepExecutor {
public:
    bool holds(BehaviourKind kind, const Behaviour& b) const override {
        return stand_in_holds_kind(kind, b);
    }
    void run_step(BehaviourStep step, Behaviour& b, FrameObject& o) override {
        stand_in_behaviour_step(step, b, o);
    }
    // Every instance of a sprite type is a sprite in the game; the check keeps an instance of
    // another class in such a list (a test's own kind) from being stepped as one.
    void update_animation(FrameObject& o) override {
        if (auto* sprite = dynamic_cast<SpriteObject*>(&o)) sprite->update_animation();
    }
    void update_particles(FrameObject& o) override { stand_in_update_particles(o); }
};

}  // namespace

BehaviourStepExecutor& game_step_executor() {
    static GameStepExecutor executor;
    return executor;
}
