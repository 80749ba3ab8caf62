// The game's step executor: the per-tick steps of the behaviour kinds, of sprites and of
// particle emitters, each checked against the class of the object it is given, so a slot that
// holds another kind than the table says (or the shared empty behaviour) is never stepped.
#include "outsrc/frames/behaviour_passes.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

template <class Kind>
Kind* as(Behaviour& b) {
    return dynamic_cast<Kind*>(&b);
}

template <class Kind>
bool is(const Behaviour& b) {
    return dynamic_cast<const Kind*>(&b) != nullptr;
}

class GameStepExecutor final : public BehaviourStepExecutor {
public:
    bool holds(BehaviourKind kind, const Behaviour& b) const override {
        switch (kind) {
        case BehaviourKind::platform: return is<PlatformBehaviour>(b);
        case BehaviourKind::bullet: return is<BulletBehaviour>(b);
        case BehaviourKind::step_movement: return is<StepMovementBehaviour>(b);
        case BehaviourKind::rotate: return is<RotateBehaviour>(b);
        case BehaviourKind::wave: return is<WaveBehaviour>(b);
        case BehaviourKind::fade: return is<FadeBehaviour>(b);
        case BehaviourKind::timer: return is<TimerBehaviour>(b);
        case BehaviourKind::pin: return is<PinBehaviour>(b);
        case BehaviourKind::scroll_to: return is<ScrollToBehaviour>(b);
        }
        return false;
    }

    // holds() has already checked the class for the step's kind.
    void run_step(BehaviourStep step, Behaviour& b, FrameObject& o) override {
        switch (step) {
        case BehaviourStep::none: return;
        case BehaviourStep::platform: as<PlatformBehaviour>(b)->update(&o); return;
        case BehaviourStep::bullet: as<BulletBehaviour>(b)->update(&o); return;
        case BehaviourStep::step_movement: as<StepMovementBehaviour>(b)->update(&o); return;
        case BehaviourStep::rotate: as<RotateBehaviour>(b)->update(&o); return;
        case BehaviourStep::wave: as<WaveBehaviour>(b)->update(&o); return;
        case BehaviourStep::fade: as<FadeBehaviour>(b)->update(&o); return;
        case BehaviourStep::timer: as<TimerBehaviour>(b)->update(&o); return;
        case BehaviourStep::pin: as<PinBehaviour>(b)->update(&o); return;
        case BehaviourStep::timer_rearm: as<TimerBehaviour>(b)->post_update(&o); return;
        case BehaviourStep::scroll_to: as<ScrollToBehaviour>(b)->update(&o); return;
        }
    }

    // Every instance of a sprite type is a sprite in the game; the check keeps an instance of
    // another class in such a list (a test's own kind) from being stepped as one.
    void update_animation(FrameObject& o) override {
        if (auto* sprite = dynamic_cast<SpriteObject*>(&o)) sprite->update_animation();
    }
    void update_particles(FrameObject& o) override {
        if (auto* emitter = dynamic_cast<Particles*>(&o)) emitter->update();
    }
};

}  // namespace

BehaviourStepExecutor& game_step_executor() {
    static GameStepExecutor executor;
    return executor;
}
