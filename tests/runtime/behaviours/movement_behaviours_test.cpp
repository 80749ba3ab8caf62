#include <gtest/gtest.h>

#include <cmath>

#include "runtime/behaviours/movement_behaviours.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

// Degrees apart, the short way round.
double angle_apart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class Movement : public ::testing::Test {
protected:
    void SetUp() override { f = &make_behaviour_scene(); }

    BulletBehaviour* add_bullet(Block* o, float speed, float angle_degrees) {
        o->angle_degrees = angle_degrees;
        auto* b = attach_behaviour<BulletBehaviour>(o);
        b->speed = speed;
        b->enabled = 1;
        return b;
    }
    Frames* f = nullptr;
};

TEST_F(Movement, NegativeBulletSpeedFliesTheOtherWayAndTurnsTheInstance) {
    Block* o = add_block(*f, 500, 300, 4, 4);
    BulletBehaviour* b = add_bullet(o, -300, 0);
    b->set_angle = 1;
    b->init(o);
    EXPECT_EQ(b->speed, 300.0f);
    EXPECT_NEAR(o->angle_degrees, 180.0f, 1e-4);
    for (int i = 0; i < 60; ++i) b->update(o);
    EXPECT_NEAR(o->x, 200.0, 0.05);
    EXPECT_NEAR(o->y, 300.0, 0.05);
    EXPECT_LT(angle_apart(b->get_angle_of_motion(), 180.0), 1e-3);
    EXPECT_NEAR(b->distance_travelled, 300.0f, 0.05);
}

TEST_F(Movement, DeceleratingBulletStopsAndStaysStill) {
    Block* o = add_block(*f, 100, 100, 4, 4);
    BulletBehaviour* b = add_bullet(o, 100, 0);
    b->acceleration = -400;
    b->init(o);
    for (int i = 0; i < 15; ++i) b->update(o);  // 0.25 s
    EXPECT_NEAR(b->speed, 0.0f, 1e-3);
    const double stopped_at = o->x;
    EXPECT_NEAR(stopped_at, 100.0 + 12.5, 1.0);  // v^2 / 2a
    for (int i = 0; i < 30; ++i) b->update(o);
    EXPECT_EQ(b->speed, 0.0f);
    EXPECT_NEAR(o->x, stopped_at, 1e-3);
}

TEST_F(Movement, GravityBendsABulletAtRestStraightDown) {
    Block* o = add_block(*f, 100, 100, 4, 4);
    BulletBehaviour* b = add_bullet(o, 0, 0);
    b->gravity = 500;
    b->init(o);
    b->update(o);
    EXPECT_NEAR(b->get_angle_of_motion(), 90.0f, 1e-4);
    EXPECT_GT(o->y, 100.0);
    EXPECT_EQ(o->x, 100.0);
}

TEST_F(Movement, AngleOfMotionIsReportedWithinMinus180To180) {
    BulletBehaviour b;
    for (auto [set, expected] : {std::pair{270.0f, -90.0f}, {-90.0f, -90.0f}, {450.0f, 90.0f},
                                 {0.0f, 0.0f}, {-270.0f, 90.0f}, {720.0f, 0.0f}}) {
        b.set_angle_of_motion(set);
        EXPECT_NEAR(b.get_angle_of_motion(), expected, 1e-3) << set;
    }
    // Half a turn lands on either end: the stored radians are single precision.
    b.set_angle_of_motion(180.0f);
    EXPECT_NEAR(std::fabs(b.get_angle_of_motion()), 180.0f, 1e-3);
}

struct BounceCase {
    const char* name;
    float angle;  // degrees of motion before the hit
    double wall_x, wall_y, wall_w, wall_h;
    float expected_angle;  // after the bounce
};

class Bounce : public Movement, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, BulletBouncesOffWallsAndFloorsAtTheMirroredAngle) {
    const BounceCase& c = GetParam();
    Block* wall = add_solid(*f, c.wall_x, c.wall_y, static_cast<float>(c.wall_w),
                            static_cast<float>(c.wall_h));
    Block* o = add_block(*f, 200, 200, 4, 4);
    BulletBehaviour* b = add_bullet(o, 300, c.angle);
    b->bounce_off_solids = 1;
    b->init(o);
    bool hit = false;
    for (int i = 0; i < 60 && !hit; ++i) {
        o->last_solid_contact = nullptr;
        b->update(o);
        hit = o->last_solid_contact == wall;
    }
    ASSERT_TRUE(hit);
    EXPECT_LT(angle_apart(b->get_angle_of_motion(), c.expected_angle), 6.0);
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
    for (int i = 0; i < 10; ++i) b->update(o);
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bounce,
    ::testing::Values(BounceCase{"RightIntoAWall", 0, 240, 0, 20, 600, 180},
                      BounceCase{"DiagonallyIntoAFloor", 45, 0, 240, 600, 20, -45},
                      BounceCase{"UpIntoACeiling", -90, 0, 160, 600, 20, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Movement, StepMovementWithStepSizeZeroMovesInOneStep) {
    static int steps = 0;
    steps = 0;
    for (uint8_t step_size : {uint8_t{0}, uint8_t{1}, uint8_t{8}}) {
        Block* o = add_block(*f, 0, 0, 4, 4);
        auto* s = attach_behaviour<StepMovementBehaviour>(o);
        s->init(o);
        s->enabled = 1;
        s->stepping = 1;
        s->step_size = step_size;
        s->dx = 60;
        s->dy = -120;
        s->on_step = [](Frames&, FrameObject*) { ++steps; };
        steps = 0;
        s->update(o);
        EXPECT_EQ(steps, 1) << int(step_size);
        EXPECT_NEAR(o->x, 1.0, 1e-6);
        EXPECT_NEAR(o->y, -2.0, 1e-6);
    }
}

TEST_F(Movement, StepResultUndoesOrStopsTheSteppedMove) {
    the_manager.dt = 0.5;  // floor(0.5 / 1 + 0.5): one sub-step of 5 units
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* s = attach_behaviour<StepMovementBehaviour>(o);
    s->init(o);
    s->enabled = 1;
    s->stepping = 1;
    s->step_size = 1;
    s->dx = 10;
    s->on_step = [](Frames&, FrameObject*) { step_result = 1; };
    s->update(o);
    EXPECT_EQ(o->x, 0.0);  // undone back to the start
    s->on_step = [](Frames&, FrameObject*) { step_result = 2; };
    s->update(o);
    EXPECT_EQ(o->x, 5.0);  // stopped after the step, which stays
}

TEST_F(Movement, StepMovementAcceleratesAndPushesOutOfSolids) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* s = attach_behaviour<StepMovementBehaviour>(o);
    s->init(o);
    s->dx = 3;
    s->dy = 4;
    s->accelerate(o, 0, 300);  // 5 units per second more along the motion
    EXPECT_NEAR(s->dx, 6.0f, 1e-5);
    EXPECT_NEAR(s->dy, 8.0f, 1e-5);
    s->accelerate(o, 1, 60);
    EXPECT_NEAR(s->dx, 7.0f, 1e-5);
    s->accelerate(o, 2, -60);
    EXPECT_NEAR(s->dy, 7.0f, 1e-5);

    add_solid(*f, 2, -10, 20, 20);
    s->dx = 1;
    s->dy = 0;
    s->push_out_solid(o, 0);  // against the motion: to the left
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
    EXPECT_LT(o->x, -2.0);
}

TEST_F(Movement, RotateTurnsByItsAcceleratingSpeed) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* r = attach_behaviour<RotateBehaviour>(o);
    r->enabled = 1;
    r->acceleration = 60;
    r->update(o);
    EXPECT_NEAR(r->speed, 1.0f, 1e-6);
    EXPECT_NEAR(o->angle_degrees, 1.0f / 60.0f, 1e-6);
    r->enabled = 0;
    r->update(o);
    EXPECT_NEAR(r->speed, 1.0f, 1e-6);
}

}  // namespace
