#include <gtest/gtest.h>

#include <cmath>

#include "runtime/behaviours/link_behaviours.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        f = &make_behaviour_scene(4000, 2000);
        scroll_accumulator = ScrollAccumulator{};
    }

    PinBehaviour* pin(Block* owner, Block* target, int32_t mode, bool destroy_with_target) {
        auto* p = attach_behaviour<PinBehaviour>(owner);
        p->init(owner);
        p->destroy_with_target = destroy_with_target ? 1 : 0;
        p->pin_to(target, mode);
        return p;
    }
    Frames* f = nullptr;
};

TEST_F(Links, PinnedOwnerFollowsATurningTarget) {
    Block* target = add_block(*f, 100, 100, 4, 4);
    Block* owner = add_block(*f, 150, 100, 4, 4);
    PinBehaviour* p = pin(owner, target, PinBehaviour::position_and_angle, false);
    EXPECT_FLOAT_EQ(p->distance, 50.0f);
    EXPECT_FLOAT_EQ(p->angle_offset, 0.0f);
    target->angle_degrees = 90.0f;
    p->update(owner);
    EXPECT_NEAR(owner->x, 100.0, 1e-4);
    EXPECT_NEAR(owner->y, 150.0, 1e-4);
    EXPECT_FLOAT_EQ(owner->angle_degrees, 90.0f);
    target->set_position(200, 0);
    p->update(owner);
    EXPECT_NEAR(owner->x, 200.0, 1e-4);
    EXPECT_NEAR(owner->y, 50.0, 1e-4);
    EXPECT_FLOAT_EQ(owner->angle_degrees, 90.0f);  // the target did not turn again
}

struct RopeCase {
    int32_t mode;
    double owner_distance;
    double expected_distance;
};

TEST_F(Links, RopeAndBarKeepTheirLength) {
    const RopeCase cases[] = {
        {PinBehaviour::rope, 80, 80},   // slack rope: not moved
        {PinBehaviour::rope, 150, 100},  // pulled in along the same direction
        {PinBehaviour::bar, 80, 100},    // a bar pushes out too
        {PinBehaviour::bar, 150, 100},
    };
    for (const RopeCase& c : cases) {
        Block* target = add_block(*f, 500, 500, 4, 4);
        Block* owner = add_block(*f, 600, 500, 4, 4);  // pinned at 100
        PinBehaviour* p = pin(owner, target, c.mode, false);
        const double ux = 0.6, uy = 0.8;
        owner->set_position(500 + ux * c.owner_distance, 500 + uy * c.owner_distance);
        p->update(owner);
        EXPECT_NEAR(owner->x, 500 + ux * c.expected_distance, 1e-3) << c.mode << " " << c.owner_distance;
        EXPECT_NEAR(owner->y, 500 + uy * c.expected_distance, 1e-3) << c.mode << " " << c.owner_distance;
    }
}

TEST_F(Links, DestroyingTheTargetDestroysAnOwnerPinnedWithDestroyWithTarget) {
    Block* target = add_block(*f, 0, 0, 4, 4);
    Block* with = add_block(*f, 10, 0, 4, 4);
    Block* without = add_block(*f, 20, 0, 4, 4);
    pin(with, target, PinBehaviour::position_only, true);
    PinBehaviour* loose = pin(without, target, PinBehaviour::position_only, false);
    target->destroy();
    f->process_destroy_queue();
    EXPECT_EQ(instance_type_id(with), -1);  // released in the same destroy pass
    EXPECT_NE(instance_type_id(without), -1);
    EXPECT_FALSE(loose->is_pinned());
    without->set_position(77, 0);
    loose->update(without);
    EXPECT_EQ(without->x, 77.0);  // just stops following
}

TEST_F(Links, ClearingDestroyWithTargetAfterLinkingLeavesNoHookBehind) {
    Block* target = add_block(*f, 0, 0, 4, 4);
    Block* other = add_block(*f, 50, 0, 4, 4);
    Block* owner = add_block(*f, 10, 0, 4, 4);
    PinBehaviour* p = pin(owner, target, PinBehaviour::position_only, true);
    ASSERT_NE(target->destroy_hooks, nullptr);
    p->destroy_with_target = 0;
    p->pin_to(other, PinBehaviour::position_only);
    EXPECT_EQ(target->destroy_hooks, nullptr);
    EXPECT_EQ(other->destroy_hooks, nullptr);

    p->destroy_with_target = 1;
    p->pin_to(target, PinBehaviour::position_only);
    ASSERT_NE(target->destroy_hooks, nullptr);
    p->destroy_with_target = 0;
    owner->destroy();
    f->process_destroy_queue();  // the pin's release unlinks the node
    EXPECT_EQ(target->destroy_hooks, nullptr);
    target->destroy();
    f->process_destroy_queue();  // would walk a dangling node otherwise (sanitizer)
}

TEST_F(Links, ScrollFollowsTheAverageOfItsInstances) {
    Block* a = add_block(*f, 100, 40, 4, 4);
    Block* b = add_block(*f, 300, 80, 4, 4);
    auto* sa = attach_behaviour<ScrollToBehaviour>(a);
    auto* sb = attach_behaviour<ScrollToBehaviour>(b);
    sa->init(a);
    sb->init(b);
    sa->enabled = sb->enabled = 1;
    f->unbounded_scrolling = true;
    sa->update(a);
    sb->update(b);
    EXPECT_EQ(ScrollToBehaviour::apply_scroll(), 2u);
    EXPECT_DOUBLE_EQ(f->scroll_x, 200.0);
    EXPECT_DOUBLE_EQ(f->scroll_y, 60.0);
    EXPECT_EQ(ScrollToBehaviour::apply_scroll(), 0u);  // nothing this tick: scroll left alone
    EXPECT_DOUBLE_EQ(f->scroll_x, 200.0);
}

TEST_F(Links, SeededShakeStaysWithinItsFadingBoundAndEnds) {
    Block* a = add_block(*f, 1000, 500, 4, 4);
    auto* s = attach_behaviour<ScrollToBehaviour>(a);
    s->init(a);
    s->enabled = 1;
    f->unbounded_scrolling = true;
    the_manager.time_scale = 2.0f;
    the_manager.dt = 2.0 * tick_seconds;  // manager time runs twice as fast
    random_seed = 99;
    s->shake(10.0f, 1.0f, 0);
    int shaken = 0;
    for (int i = 0; i < 60; ++i) {
        const float left_before = s->shake_time_left;
        s->update(a);
        ScrollToBehaviour::apply_scroll();
        const double off = std::hypot(f->scroll_x - 1000.0, f->scroll_y - 500.0);
        const double bound = 10.0 * std::max(0.0f, left_before) / 1.0;
        EXPECT_LE(off, bound + 1e-3) << "tick " << i;
        shaken += off > 0.0;
    }
    EXPECT_GT(shaken, 20);
    EXPECT_LE(shaken, 30);  // 1 s of manager time is 30 ticks here
    EXPECT_LE(s->shake_time_left, 0.0f);
    the_manager.time_scale = 1.0f;
}

class Sight : public Links {
protected:
    LineOfSightBehaviour* make_eye(Block* o, float range, float cone) {
        auto* l = attach_behaviour<LineOfSightBehaviour>(o);
        l->init(o);
        l->range = range;
        l->cone = cone;
        return l;
    }
};

struct SightCase {
    const char* name;
    double distance;
    double degrees_off;
    bool wall_between;
    bool expected;
};

class SightTable : public Sight, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightTable, SeesWithinRangeAndConeUnlessBlocked) {
    const SightCase& c = GetParam();
    Block* eye = add_block(*f, 100, 1000, 4, 4);
    LineOfSightBehaviour* l = make_eye(eye, 1000, 30);
    const double a = c.degrees_off * 3.141592653589793 / 180.0;
    Block* target = add_block(*f, 100 + std::cos(a) * c.distance, 1000 + std::sin(a) * c.distance, 4, 4);
    if (c.wall_between) add_solid(*f, 400, 900, 10, 300);
    EXPECT_EQ(l->has_line_of_sight(eye, target), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightTable,
    ::testing::Values(SightCase{"StraightAheadInRange", 600, 0, false, true},
                      SightCase{"JustBeyondRange", 1001, 0, false, false},
                      SightCase{"SixteenDegreesOff", 600, 16, false, false},
                      SightCase{"FourteenDegreesOff", 600, 14, false, true},
                      SightCase{"FourteenDegreesOffBehindAWall", 600, -14, true, false},
                      SightCase{"BehindAWall", 600, 0, true, false},
                      SightCase{"OnTheEye", 0, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sight, MirroredEyeLooksTheOtherWay) {
    Block* eye = add_block(*f, 500, 500, 4, 4);
    LineOfSightBehaviour* l = make_eye(eye, 1000, 30);
    Block* behind = add_block(*f, 300, 500, 4, 4);
    EXPECT_FALSE(l->has_line_of_sight(eye, behind));
    eye->width = -4;
    EXPECT_TRUE(l->has_line_of_sight(eye, behind));
    EXPECT_FALSE(l->has_line_of_sight(eye, eye));
}

TEST_F(Sight, CustomObstaclesAndUnboundedRanges) {
    Block* eye = add_block(*f, 100, 500, 4, 4);
    LineOfSightBehaviour* l = make_eye(eye, 1000, 360);
    Block* target = add_block(*f, 800, 500, 4, 4);
    add_solid(*f, 400, 400, 10, 200);
    Block* crate = add_block(*f, 600, 400, 10, 200, 7);
    EXPECT_FALSE(l->has_line_of_sight(eye, target));
    l->obstacle_mode = 1;  // both lists empty: sees through everything
    EXPECT_TRUE(l->has_line_of_sight(eye, target));
    l->obstacle_type_ids[0] = 7;
    EXPECT_FALSE(l->has_line_of_sight(eye, target));
    crate->set_position(600, 700);
    EXPECT_TRUE(l->has_line_of_sight(eye, target));

    l->range = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(l->has_line_of_sight(eye, target));
    l->range = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(l->has_line_of_sight(eye, target));
    EXPECT_FALSE(l->cast_ray(0, 0, 1e30, 0));
    EXPECT_FALSE(l->cast_ray(0, 0, std::numeric_limits<double>::infinity(), 0));
}

}  // namespace
