#include <gtest/gtest.h>

#include <cstring>

#include "runtime/behaviours/platform_behaviour.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

// A 20 x 20 player on a long floor whose top is at y = 100.
class PlatformScene : public ::testing::Test {
protected:
    void SetUp() override {
        f = &make_behaviour_scene();
        floor = add_solid(*f, 0, 100, 1200, 40);
    }

    void add_player(double x, double y) {
        player = add_block(*f, x, y, 20, 20);
        pb = attach_behaviour<PlatformBehaviour>(player);
        pb->max_speed = 330;
        pb->acceleration = 1500;
        pb->deceleration = 1500;
        pb->jump_strength = 650;
        pb->gravity = 1500;
        pb->max_fall_speed = 1000;
        pb->enabled = 1;
        pb->init(player);
    }

    // Runs ticks with the controls held: any of 'L', 'R', 'J'.
    void run(int ticks, const char* controls = "") {
        for (int i = 0; i < ticks; ++i) {
            if (std::strchr(controls, 'L')) pb->simulate_control(PlatformBehaviour::control_left);
            if (std::strchr(controls, 'R')) pb->simulate_control(PlatformBehaviour::control_right);
            if (std::strchr(controls, 'J')) pb->simulate_control(PlatformBehaviour::control_jump);
            player->last_solid_contact = nullptr;
            pb->update(player);
            f->process_destroy_queue();
            ASSERT_EQ(player->test_overlap_solid(), nullptr) << "inside a solid at tick " << i;
        }
    }

    // Drops the player onto whatever is below and lets it settle.
    void settle() {
        for (int i = 0; i < 120 && !pb->on_floor; ++i) run(1);
        run(2);
        ASSERT_TRUE(pb->on_floor);
    }

    double bottom() const { return player->y + 20.0; }

    Frames* f = nullptr;
    Block* floor = nullptr;
    Block* player = nullptr;
    PlatformBehaviour* pb = nullptr;
};

TEST_F(PlatformScene, StandingOnAFloorHoldsStillWithoutRepeatedLandings) {
    add_player(100, 60);
    int landings = 0;
    for (int i = 0; i < 120; ++i) {
        run(1);
        landings += pb->landed;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(pb->is_on_floor());
    EXPECT_EQ(pb->get_vector_y(), 0.0f);
    EXPECT_NEAR(bottom(), 100.0, 1.0 / 16.0 + 1e-9);
    EXPECT_LE(bottom(), 100.0);
    EXPECT_EQ(player->last_solid_contact, nullptr);  // cleared each tick, no new contact
}

struct SpeedCase {
    const char* name;
    float start_vector_x;
    const char* controls;
    int ticks;
    float expected;
};

class PlatformSpeed : public PlatformScene, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlatformSpeed, AcceleratesAndDeceleratesAlongTheFloor) {
    const SpeedCase& c = GetParam();
    add_player(100, 60);
    settle();
    pb->set_vector_x(c.start_vector_x);
    run(c.ticks, c.controls);
    EXPECT_NEAR(pb->get_vector_x(), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformSpeed,
    ::testing::Values(SpeedCase{"RightFromRestOneTick", 0, "R", 1, 50},
                      SpeedCase{"RightFromRestTwoTicks", 0, "R", 2, 75},
                      SpeedCase{"ReleasedAt100OneTick", 100, "", 1, 75},
                      SpeedCase{"ReleasedAt100StopsAtZero", 100, "", 4, 0},
                      SpeedCase{"ReleasedAtMinus100StopsAtZero", -100, "", 5, 0},
                      SpeedCase{"TurningAddsDeceleration", 100, "L", 1, 50},
                      SpeedCase{"BothControlsDecelerate", 100, "LR", 1, 75},
                      SpeedCase{"CappedAtMaxSpeed", 0, "R", 60, 330}),
    [](const auto& info) { return std::string(info.param.name); });

struct FallCase {
    const char* name;
    float gravity;         // units per second squared
    float max_fall_speed;  // units per second
    int ticks;             // long enough to reach the cap and fall on at it
};

class PlatformFall : public PlatformScene, public ::testing::WithParamInterface<FallCase> {};

// Far above the floor the mover speeds up until its fall speed reaches the cap, then falls on at
// the cap: never faster, in speed or in distance per tick.
TEST_P(PlatformFall, FallSpeedStopsAtItsMaximum) {
    const FallCase& c = GetParam();
    add_player(100, -5000);
    pb->gravity = c.gravity;
    pb->max_fall_speed = c.max_fall_speed;
    pb->init(player);
    double last_y = player->y;
    int ticks_at_cap = 0;
    for (int i = 0; i < c.ticks; ++i) {
        run(1);
        ASSERT_FALSE(pb->on_floor) << "tick " << i;
        EXPECT_LE(pb->get_vector_y(), c.max_fall_speed) << "tick " << i;
        EXPECT_LE(player->y - last_y, c.max_fall_speed * tick_seconds + 1e-3) << "tick " << i;
        ticks_at_cap += pb->get_vector_y() == c.max_fall_speed;
        last_y = player->y;
    }
    EXPECT_EQ(pb->get_vector_y(), c.max_fall_speed);
    EXPECT_GE(ticks_at_cap, c.ticks / 4);  // fell a good while at the cap
    // A tick at the cap moves by exactly the capped speed.
    run(1);
    EXPECT_NEAR(player->y - last_y, c.max_fall_speed * tick_seconds, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, PlatformFall,
    ::testing::Values(FallCase{"Player", 1500, 1000, 120},
                      FallCase{"SlowSinker", 70, 20, 60},
                      FallCase{"HeavyProp", 1000, 600, 90}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloorCase {
    const char* name;
    double player_y;   // the 20 x 20 player's top, at x = 100
    double box[4];     // x, y, w, h of the extra block; w 0 for none
    bool jump_thru;    // the extra block is a jump-thru rather than a solid
    const char* floor;  // "floor", "block" or "" for none
};

class PlatformFloor : public PlatformScene, public ::testing::WithParamInterface<FloorCase> {};

// What the mover stands on, asked where it was put: only a solid or jump-thru that one more unit
// down would touch counts; one it is already inside does not.
TEST_P(PlatformFloor, StandsOnlyOnWhatIsJustBelowItsFeet) {
    const FloorCase& c = GetParam();
    Block* block = nullptr;
    if (c.box[2] > 0) {
        block = c.jump_thru ? add_jumpthru(*f, c.box[0], c.box[1], c.box[2], c.box[3])
                            : add_solid(*f, c.box[0], c.box[1], c.box[2], c.box[3]);
    }
    add_player(100, c.player_y);
    const FrameObject* expected = std::strcmp(c.floor, "floor") == 0   ? floor
                                  : std::strcmp(c.floor, "block") == 0 ? block
                                                                       : nullptr;
    EXPECT_EQ(pb->find_floor(player), expected);
    EXPECT_EQ(pb->is_on_floor(), expected != nullptr);
    EXPECT_EQ(player->y, c.player_y);  // asking moves nothing
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformFloor,
    ::testing::Values(
        FloorCase{"OnTheFloor", 79.5, {0, 0, 0, 0}, false, "floor"},
        FloorCase{"AboveTheFloor", 78, {0, 0, 0, 0}, false, ""},
        FloorCase{"OnASolid", 29.5, {90, 50, 40, 10}, false, "block"},
        FloorCase{"InsideASolid", 30, {90, 40, 40, 30}, false, ""},
        FloorCase{"OnAJumpThru", 29.5, {90, 50, 40, 8}, true, "block"},
        FloorCase{"InsideAJumpThru", 30, {90, 45, 40, 8}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformScene, JumpsOnlyOnThePressedEdgeAndNotAgainWhileHeld) {
    add_player(100, 60);
    settle();
    int jumps = 0;
    int on_jump_calls = 0;
    static int* calls = nullptr;
    calls = &on_jump_calls;
    pb->on_jump = [](Frames&, FrameObject*) { ++*calls; };
    for (int i = 0; i < 150; ++i) {
        run(1, "J");
        jumps += pb->jumped;
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(on_jump_calls, 1);
    EXPECT_TRUE(pb->on_floor);  // landed again and stayed, jump still held
    run(1);
    run(1, "J");
    EXPECT_EQ(pb->jumped, 1);
    EXPECT_EQ(pb->get_vector_y(), -650.0f);
}

TEST_F(PlatformScene, SustainedJumpKeepsTheJumpSpeedWhileHeld) {
    add_player(100, 60);
    settle();
    pb->jump_sustain = 0.19f;
    run(1, "J");
    ASSERT_EQ(pb->jumped, 1);
    // 0.19 s of sustain lasts 12 ticks of 1/60 s after the jump tick.
    for (int i = 0; i < 12; ++i) {
        run(1, "J");
        EXPECT_EQ(pb->get_vector_y(), -650.0f) << "tick " << i;
    }
    run(1, "J");
    EXPECT_GT(pb->get_vector_y(), -650.0f);

    // Without holding, gravity acts from the first airborne tick.
    add_player(300, 60);
    settle();
    pb->jump_sustain = 0.2f;
    run(1, "J");
    run(1);
    EXPECT_GT(pb->get_vector_y(), -650.0f);
}

struct StepCase {
    float step_height;
    bool climbs;
};

class PlatformStep : public PlatformScene, public ::testing::WithParamInterface<StepCase> {};

// At 330 units per second and 1/60 s the slope budget is trunc(5.5 + 3) = 8 units.
TEST_P(PlatformStep, ClimbsStepsWithinTheSlopeBudget) {
    const StepCase& c = GetParam();
    Block* step = add_solid(*f, 200, 100 - c.step_height, 200, c.step_height);
    add_player(100, 60);
    settle();
    pb->set_vector_x(330);
    run(40, "R");
    if (c.climbs) {
        EXPECT_GT(player->x, 220.0);
        EXPECT_NEAR(bottom(), step->y, 1.0);
        EXPECT_LE(bottom(), step->y);
        EXPECT_TRUE(pb->on_floor);
    } else {
        EXPECT_LE(player->x + 20.0, 200.0);
        EXPECT_GT(player->x + 20.0, 199.0);
        EXPECT_EQ(pb->get_vector_x(), 0.0f);  // stopped by the wall every tick
        EXPECT_TRUE(pb->is_by_wall(1));
        EXPECT_FALSE(pb->is_by_wall(0));
        EXPECT_EQ(player->last_solid_contact, step);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, PlatformStep,
                         ::testing::Values(StepCase{4, true}, StepCase{12, false}));

struct LedgeCase {
    float drop;
    bool stays_on_ground;
};

class PlatformLedge : public PlatformScene, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(PlatformLedge, WalksDownSmallDropsAndFallsOffLargeOnes) {
    const LedgeCase& c = GetParam();
    floor->set_size(200, 40);  // the upper floor ends at x = 200
    add_solid(*f, 200, 100 + c.drop, 400, 40);
    add_player(150, 60);
    settle();
    pb->set_vector_x(330);
    bool fell = false;
    double level = bottom();
    double y_when_left = 0;
    for (int i = 0; i < 20 && player->x < 210.0; ++i) {
        run(1, "R");
        if (pb->fell && !fell) {
            fell = true;
            y_when_left = bottom();
        }
    }
    ASSERT_GE(player->x, 210.0);
    if (c.stays_on_ground) {
        EXPECT_FALSE(fell);
        EXPECT_TRUE(pb->on_floor);
        EXPECT_NEAR(bottom(), 100.0 + c.drop, 1.0);
    } else {
        EXPECT_TRUE(fell);
        EXPECT_NEAR(y_when_left, level, 1.0);  // stays level on the tick it walks off
        EXPECT_FALSE(pb->on_floor);
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, PlatformLedge,
                         ::testing::Values(LedgeCase{3, true}, LedgeCase{10, false}));

TEST_F(PlatformScene, JumpsUpThroughAJumpThruAndLandsOnItFromAbove) {
    Block* ledge = add_jumpthru(*f, 50, 40, 200, 8);
    add_player(100, 60);
    settle();
    ASSERT_GT(player->y, ledge->y);  // under the jump-thru, not on it
    run(1, "J");
    bool passed_inside = false;
    for (int i = 0; i < 120; ++i) {
        run(1);
        passed_inside |= FrameObject::overlaps(player, ledge) != 0;
    }
    EXPECT_TRUE(passed_inside);
    EXPECT_TRUE(pb->on_floor);
    EXPECT_NEAR(bottom(), ledge->y, 1.0);
    EXPECT_LE(bottom(), ledge->y);
    EXPECT_EQ(pb->floor, ledge);
}

TEST_F(PlatformScene, FallThroughDropsBelowTheJumpThruUnderfoot) {
    Block* ledge = add_jumpthru(*f, 50, 40, 200, 8);
    add_player(100, 0);
    settle();
    ASSERT_NEAR(bottom(), ledge->y, 1.0);
    run(30);
    ASSERT_NEAR(bottom(), ledge->y, 1.0);  // a floor while not falling through
    pb->fall_through();
    run(60);
    EXPECT_NEAR(bottom(), 100.0, 1.0);
    EXPECT_TRUE(pb->on_floor);
    EXPECT_EQ(pb->floor, floor);
}

TEST_F(PlatformScene, FlippedGravityFallsUpAndLandsOnTheCeiling) {
    Block* ceiling = add_solid(*f, 0, 0, 1200, 20);
    add_player(100, 60);
    settle();
    pb->set_gravity(-1500);
    EXPECT_EQ(pb->down_y, -1.0f);
    run(60);
    EXPECT_TRUE(pb->on_floor);
    EXPECT_NEAR(player->y, ceiling->y + 20.0, 1.0);
    EXPECT_GE(player->y, ceiling->y + 20.0);
    // Back to positive gravity: down again.
    pb->set_gravity(1500);
    EXPECT_EQ(pb->down_y, 1.0f);
    run(60);
    EXPECT_NEAR(bottom(), 100.0, 1.0);
}

TEST_F(PlatformScene, FloorDestroyedUnderfootIsForgottenAndThePlayerFalls) {
    Block* ledge = add_solid(*f, 50, 50, 100, 10);
    add_player(80, 0);
    settle();
    ASSERT_EQ(pb->floor, ledge);
    ledge->destroy();
    f->process_destroy_queue();
    // A new instance may take the freed slot; the serial tells it apart.
    Block* other = add_block(*f, 500, 500, 5, 5);
    (void)other;
    run(1);
    EXPECT_FALSE(pb->on_floor);
    EXPECT_GT(pb->get_vector_y(), 0.0f);
    run(60);
    EXPECT_NEAR(bottom(), 100.0, 1.0);
}

TEST_F(PlatformScene, MovingPlatformCarriesTheStandingPlayer) {
    Block* lift = add_solid(*f, 50, 60, 100, 10);
    add_player(80, 0);
    settle();
    ASSERT_EQ(pb->floor, lift);
    const double dx0 = player->x - lift->x;
    for (int i = 0; i < 30; ++i) {
        lift->set_position(lift->x + 2.0, lift->y - 1.0);  // rising and sliding right
        run(1);
        EXPECT_NEAR(player->x - lift->x, dx0, 1e-9) << "tick " << i;
        EXPECT_NEAR(bottom(), lift->y, 1.0) << "tick " << i;
        EXPECT_TRUE(pb->on_floor);
    }
}

TEST_F(PlatformScene, DisabledBehaviourDoesNothingAndSolidMarkerCanBeSwitchedOff) {
    add_player(100, 0);
    pb->set_enabled(false);
    run(30);
    EXPECT_EQ(player->y, 0.0);
    pb->set_enabled(true);
    SolidBehaviour::set_enabled(floor->behaviours[0], floor, false);
    EXPECT_NE(floor->flags & flag_obstacle, 0u);
    run(60);
    EXPECT_GT(player->y, 100.0);  // fell through the disabled floor
}

TEST_F(PlatformScene, StuckPlayerIsPushedUpOnTheFirstStep) {
    add_player(100, 83);  // 3 units into the floor
    run(1);
    EXPECT_LE(bottom(), 100.0);
    EXPECT_EQ(player->last_solid_contact, floor);
}

TEST_F(PlatformScene, SolidAppearingInsideThePlayerPushesItOutOnLaterSteps) {
    add_player(100, 60);
    settle();
    Block* crate = add_solid(*f, 90, bottom() - 2.0, 40, 2);  // 2 units into the player's feet
    run(1);
    EXPECT_EQ(player->test_overlap_solid(), nullptr);
    EXPECT_LE(bottom(), crate->y);
    EXPECT_GT(bottom(), crate->y - 1.0);
}

TEST_F(PlatformScene, LandsOnAPileOfMoreJumpThrusThanTheListHolds) {
    std::vector<Block*> pile;
    for (size_t i = 0; i < platform_jumpthru_capacity + 4; ++i) {
        pile.push_back(add_jumpthru(*f, 50, 60, 200, 8));
    }
    add_player(100, 0);
    settle();
    EXPECT_NEAR(bottom(), 60.0, 1.0);
    EXPECT_LE(bottom(), 60.0);
}

}  // namespace
