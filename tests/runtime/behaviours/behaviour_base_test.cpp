#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

class BehaviourBase : public ::testing::Test {
protected:
    void SetUp() override { f = &make_behaviour_scene(); }
    Frames* f = nullptr;
};

TEST_F(BehaviourBase, SavingWritesEachSlotsStateInItsOwnAreaOnly) {
    Block* o = add_block(*f, 10, 20, 8, 8);
    auto* bullet = attach_behaviour<BulletBehaviour>(o);
    attach_behaviour<RotateBehaviour>(o);  // no saved state
    auto* wave = attach_behaviour<WaveBehaviour>(o);
    bullet->speed = 120.0f;
    bullet->last_x = 33.0;
    wave->phase = 1.25f;
    wave->size_ratio = 0.5f;

    uint8_t area[behaviour_state_area_size];
    std::memset(area, 0xAB, sizeof area);
    o->save_behaviour_state(area);
    EXPECT_EQ(std::memcmp(area, bullet, 56), 0);
    EXPECT_EQ(std::memcmp(area + 128, wave, 40), 0);
    for (uint32_t i = 0; i < sizeof area; ++i) {
        bool written = i < 56 || (i >= 128 && i < 168);
        if (!written) {
            ASSERT_EQ(area[i], 0xAB) << "byte " << i;
        }
    }

    // Loading restores the fields and never the table pointer.
    bullet->speed = 0.0f;
    bullet->last_x = 0.0;
    wave->phase = 0.0f;
    std::memset(area, 0x5A, sizeof(void*));
    std::memset(area + 128, 0x5A, sizeof(void*));
    o->load_behaviour_state(area);
    EXPECT_EQ(bullet->speed, 120.0f);
    EXPECT_EQ(bullet->last_x, 33.0);
    EXPECT_EQ(wave->phase, 1.25f);
    EXPECT_EQ(wave->size_ratio, 0.5f);
    EXPECT_EQ(bullet->state_size(), 56u);  // still a working bullet: its table is intact
    EXPECT_EQ(wave->state_size(), 40u);
}

TEST_F(BehaviourBase, TimerStateIsNeverCopiedAndItsHeapBlockIsFreedOnRelease) {
    Block* o = add_block(*f, 0, 0, 8, 8);
    auto* timer = attach_behaviour<TimerBehaviour>(o);
    EXPECT_EQ(timer->state_size(), 0u);
    for (int tag = 0; tag < 9; ++tag) timer->start_timer(1.0f, 0, tag);
    uint8_t area[behaviour_state_area_size];
    std::memset(area, 0xCD, sizeof area);
    o->save_behaviour_state(area);
    for (uint8_t byte : area) ASSERT_EQ(byte, 0xCD);
    o->destroy();
    f->process_destroy_queue();  // releases the timer's heap block (checked by the sanitizer)
}

TEST_F(BehaviourBase, ReleasedBehavioursGoBackToTheirKindsPoolAndComeBackCleared) {
    Block* o = add_block(*f, 0, 0, 8, 8);
    auto* w = attach_behaviour<WaveBehaviour>(o);
    w->magnitude = 5.0f;
    o->destroy();
    f->process_destroy_queue();
    Block* p = add_block(*f, 0, 0, 8, 8);
    auto* again = attach_behaviour<WaveBehaviour>(p);
    EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(w));  // last released, first taken
    EXPECT_EQ(again->magnitude, 0.0f);
}

TEST_F(BehaviourBase, DisabledSolidStaysFiledButIsNoSolid) {
    Block* wall = add_solid(*f, 100, 0, 20, 100);
    Block* o = add_block(*f, 105, 10, 8, 8);
    EXPECT_EQ(o->test_overlap_solid(), wall);
    SolidBehaviour::set_enabled(wall->behaviours[0], wall, false);
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
    EXPECT_EQ(f->layer(0).grid.obstacle_count(), 1);
    SolidBehaviour::set_enabled(wall->behaviours[0], wall, true);
    EXPECT_EQ(o->test_overlap_solid(), wall);
}

TEST_F(BehaviourBase, PushOutHelpersPutTheInstanceBackWhenNothingIsFree) {
    add_solid(*f, -500, -500, 1000, 1000);  // nothing is ever free
    Block* o = add_block(*f, 0, 0, 8, 8);

    EXPECT_FALSE(o->push_out_solid_both_ways(1, 0, 4));
    EXPECT_EQ(o->x, 0.0);
    EXPECT_FALSE(o->push_out_solid(0, -1, 0.5f));
    EXPECT_EQ(o->y, 0.0);
    EXPECT_FALSE(o->push_out_solid_nearest(1.5f));
    EXPECT_EQ(o->x, 0.0);
    EXPECT_FALSE(o->push_out_solid_nearest(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(o->push_out_solid(1, 0, std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(BehaviourBase, PushOutBelowOneUnitTriesOnlyTheFractionalDistance) {
    Block* floor = add_solid(*f, 0, 100, 200, 20);
    Block* o = add_block(*f, 50, 80.25, 20, 20);  // 0.25 into the floor
    ASSERT_EQ(o->test_overlap_solid(), floor);
    EXPECT_TRUE(o->push_out_solid(0, -1, 0.5f));
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
    EXPECT_GT(o->y, 79.75 - 1e-9);
    o->set_position(50, 80.75);  // 0.75 in: half a unit is not enough
    EXPECT_FALSE(o->push_out_solid(0, -1, 0.5f));
    EXPECT_EQ(o->y, 80.75);
}

struct BothWaysCase {
    const char* name;
    double wall_left;  // a 4-wide solid at x = wall_left .. wall_left + 4; o is 8 wide at x = 0
    double expected_side;  // -1: freed to the left, +1: to the right
};

class BothWays : public BehaviourBase, public ::testing::WithParamInterface<BothWaysCase> {};

TEST_P(BothWays, TriesTheNegativeSideFirstAtEachDistance) {
    const BothWaysCase& c = GetParam();
    Block* wall = add_solid(*f, c.wall_left, -20, 4, 48);
    Block* o = add_block(*f, 0, 0, 8, 8);
    ASSERT_EQ(o->test_overlap_solid(), wall);
    ASSERT_TRUE(o->push_out_solid_both_ways(1, 0, 20));
    EXPECT_EQ(o->test_overlap_solid(), nullptr);
    if (c.expected_side < 0) {
        EXPECT_LT(o->x + 8, wall->x);
        EXPECT_GT(o->x + 8, wall->x - 1.0 / 16 - 1e-9);
    } else {
        EXPECT_GT(o->x, wall->x + 4);
        EXPECT_LT(o->x, wall->x + 4 + 1.0 / 16 + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BothWays,
    ::testing::Values(BothWaysCase{"WallOnTheRightGoesLeft", 6, -1},
                      BothWaysCase{"WallOnTheLeftGoesRight", -2, 1},
                      BothWaysCase{"CentredWallGoesLeftFirst", 2, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BehaviourBase, RefineContactSettlesWithinASixteenthAndIgnoresNull) {
    Block* floor = add_solid(*f, 0, 100, 200, 20);
    Block* o = add_block(*f, 50, 80.5, 20, 20);  // 0.5 into the floor
    o->refine_contact(0, 1, nullptr);
    EXPECT_EQ(o->y, 80.5);
    o->set_position(50, 79.0);  // 1 unit above contact
    o->refine_contact(0, 1, floor);
    EXPECT_FALSE(FrameObject::overlaps(o, floor));
    EXPECT_GE(o->y, 80.0 - 1.0 / 16 - 1e-9);
    EXPECT_LT(o->y, 80.0);
}

}  // namespace
