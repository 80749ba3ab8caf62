// Jump and landed triggers driven by a real platform behaviour: which sheets' handlers run, in
// which order, at which depth, and what the dispatchers put back around each step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "outsrc/sheets/trigger_core.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

constexpr int32_t kCrate = 7;  // a type the handlers pick

std::vector<std::string> calls;
FrameObject* mover = nullptr;
float jump_strength_from_handler = 0.0f;  // 0: the handler leaves the strength alone

PlatformBehaviour& platform_of(FrameObject& o) {
    return *static_cast<PlatformBehaviour*>(o.behaviours[0]);
}

// Records what it sees, then disturbs everything a dispatcher must put back (the slot, the
// loop state and the depth), as a careless handler could.
void record(Frames& f, FrameObject& t, const char* what) {
    std::string entry = std::string(what) + "@" + std::to_string(f.event_depth);
    if (&t != mover) entry += " on another instance";
    calls.push_back(entry);
    TriggerFrameState& s = frame_state(f);
    s.trigger_instance = &t;
    s.loop_index = 42;
    s.in_loop = 0;
    f.event_depth = 99;
}

void on_jump_Mover_Global(Frames& f, FrameObject& t) {
    {
        Pick crates(f, kCrate);
        crates.where([](FrameObject& o) { return o.x > 500.0; });
        if (crates.count() != 1) {
            calls.push_back("crate pick saw " + std::to_string(crates.count()));
        }
    }
    if (jump_strength_from_handler != 0.0f) {
        platform_of(t).jump_strength = jump_strength_from_handler;
    }
    record(f, t, "jump:Global");
}
void on_jump_Mover_2_BossES(Frames& f, FrameObject& t) { record(f, t, "jump:2-Boss"); }
void on_jump_Mover(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) on_jump_Mover_Global(f, t);
    if (scope.sheet(sheet_2_BossES)) on_jump_Mover_2_BossES(f, t);
}

void on_landed_Mover_Global(Frames& f, FrameObject& t) {
    // The triggering type's selection made the triggering instance alone, as handlers that wait
    // or loop over it do.
    Pick own(f, block_type);
    own.only(t);
    if (own.count() != 1 || &own.first() != &t) calls.push_back("own pick is not the mover");
    record(f, t, "landed:Global");
}
void on_landed_Mover_4_BossES(Frames& f, FrameObject& t) { record(f, t, "landed:4-Boss"); }
void on_landed_Mover(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) on_landed_Mover_Global(f, t);
    if (scope.sheet(sheet_4_BossES)) on_landed_Mover_4_BossES(f, t);
}

struct Outer {
    int32_t depth;
    FrameObject* trigger;
    int32_t loop_index;
    uint8_t in_loop;
    uint32_t block_level, crate_level;
    bool operator==(const Outer&) const = default;
};

class PlatformTriggers : public ::testing::Test {
protected:
    void SetUp() override {
        f = &make_behaviour_scene();
        frame_state(*f) = TriggerFrameState{};
        calls.clear();
        jump_strength_from_handler = 0.0f;
        add_solid(*f, 0, 100, 1200, 40);
        add_block(*f, 600, 0, 10, 10, kCrate);
        add_block(*f, 300, 0, 10, 10, kCrate);
        player = add_block(*f, 100, 60, 20, 20);  // 20 units above the floor
        mover = player;
        pb = attach_behaviour<PlatformBehaviour>(player);
        pb->max_speed = 330;
        pb->acceleration = pb->deceleration = 1500;
        pb->jump_strength = 650;
        pb->gravity = 1500;
        pb->max_fall_speed = 1000;
        pb->enabled = 1;
        pb->init(player);
        pb->on_jump = platform_trigger<on_jump_Mover>;
        pb->on_landed = platform_trigger<on_landed_Mover>;
        // The pass runs inside some outer state that every step must leave as it was.
        f->event_depth = 2;
        TriggerFrameState& s = frame_state(*f);
        s.trigger_instance = player;
        s.loop_index = 5;
        s.in_loop = 1;
    }
    void TearDown() override { mover = nullptr; }

    Outer outer() const {
        TriggerFrameState& s = frame_state(*f);
        return {f->event_depth, s.trigger_instance, s.loop_index, s.in_loop,
                instance_lists[block_type].level_base, instance_lists[kCrate].level_base};
    }

    // One platform step per tick, the jump control held on the ticks asked; the outer state is
    // checked after each step.
    void run(int ticks, bool jump = false) {
        const Outer before = outer();
        for (int i = 0; i < ticks; ++i) {
            if (jump) pb->simulate_control(PlatformBehaviour::control_jump);
            player->last_solid_contact = nullptr;
            pb->update(player);
            ASSERT_EQ(outer(), before) << "after step " << i;
        }
    }

    Frames* f = nullptr;
    Block* player = nullptr;
    PlatformBehaviour* pb = nullptr;
};

TEST_F(PlatformTriggers, HandlersOfTheIncludedSheetsRunOncePerJumpAndLandingAndPutTheStateBack) {
    struct Case {
        std::vector<int32_t> included;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{sheet_1_BossES}, {}},
        {{sheet_Global}, {"landed:Global@3", "jump:Global@3", "landed:Global@3"}},
        {{sheet_2_BossES}, {"jump:2-Boss@3"}},
        {{sheet_4_BossES, sheet_2_BossES, sheet_Global},
         {"landed:Global@3", "landed:4-Boss@3", "jump:Global@3", "jump:2-Boss@3",
          "landed:Global@3", "landed:4-Boss@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sheets included: " + std::to_string(c.included.size()));
        TearDown();
        SetUp();
        for (int32_t sheet : c.included) frame_state(*f).include_sheet(sheet);
        run(60);  // falls onto the floor and stands: one landing
        ASSERT_TRUE(pb->on_floor);
        run(1, true);
        ASSERT_TRUE(pb->jumped);
        run(120);  // up, down, one landing, then standing
        ASSERT_TRUE(pb->on_floor);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(PlatformTriggers, AnOnJumpHandlerThatChangesTheStrengthChangesTheJumpStarting) {
    frame_state(*f).include_sheet(sheet_Global);
    run(60);
    jump_strength_from_handler = 300.0f;
    run(1, true);
    ASSERT_TRUE(pb->jumped);
    // -300 plus at most one step of gravity (1500 / 60); the old strength would give about -625.
    EXPECT_GE(pb->get_vector_y(), -300.0f);
    EXPECT_LE(pb->get_vector_y(), -300.0f + 1500.0f / 60.0f);
}

TEST_F(PlatformTriggers, AMoverPlacedOnTheFloorDoesNotLandInItsFirstStep) {
    frame_state(*f).include_sheet(sheet_Global);
    player->y = 80.0;  // bottom on the floor's top
    player->fit_box();
    player->box.refresh_grid();
    pb->init(player);
    run(30);
    EXPECT_TRUE(pb->on_floor);
    EXPECT_EQ(calls, std::vector<std::string>{});
}

TEST(PlatformTrigger, ANullMoverRunsNoHandler) {
    Frames& f = make_behaviour_scene();
    frame_state(f) = TriggerFrameState{};
    frame_state(f).include_sheet(sheet_Global);
    calls.clear();
    BehaviourCallback jump = platform_trigger<on_jump_Mover>;
    jump(f, nullptr);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
