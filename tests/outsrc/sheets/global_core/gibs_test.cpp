// Gibs on level "1-1": gravity back in the air, settled pieces stop colliding, the spin follows
// the motion, and pieces that leave the layout are removed.
#include <gtest/gtest.h>

#include <string>

#include "outsrc/sheets/global/core_layers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_Gib_1(double x, double y);

namespace {

struct Gibs : GlobalScene {
    FrameObject& gib(double x, double y) {
        FrameObject& g = create_action(f, create_Gib_1, x, y, core_layer::Stage, nullptr);
        f.commit_instances();
        return g;
    }
    static BulletBehaviour& bullet(FrameObject& g) {
        return *dynamic_cast<BulletBehaviour*>(g.behaviours[0]);
    }
    static RotateBehaviour& rotate(FrameObject& g) {
        return *dynamic_cast<RotateBehaviour*>(g.behaviours[1]);
    }
};

TEST_F(Gibs, InTheAirAGibFallsWithItsOwnGravityAndASettledOneStopsColliding) {
    FrameObject& g = gib(300, 100);
    ASSERT_NE(dynamic_cast<BulletBehaviour*>(g.behaviours[0]), nullptr);
    bullet(g).gravity = 5;
    g.values->numbers[4] = 650;
    tick();
    EXPECT_EQ(bullet(g).gravity, 650.0f);
    EXPECT_TRUE(g.are_collisions_enabled());
    g.values->numbers[0] = 2;
    tick();
    EXPECT_FALSE(g.are_collisions_enabled());
}

struct SpinCase {
    const char* name;
    float motion;
    float speed;
    float rotate_speed;  // headless pieces have no image, so size adds nothing
};
struct GibSpin : Gibs, ::testing::WithParamInterface<SpinCase> {};

TEST_P(GibSpin, FollowsTheMotion) {
    const SpinCase& c = GetParam();
    FrameObject& g = gib(300, 100);
    bullet(g).set_angle_of_motion(c.motion);
    bullet(g).set_speed(c.speed);
    bullet(g).gravity = 0;
    g.values->numbers[4] = 0;
    tick();
    EXPECT_FLOAT_EQ(rotate(g).speed, c.rotate_speed);
}

const SpinCase spin_cases[] = {
    {"right_fast_is_capped", 0, 100, 200},
    {"right_slow_has_a_floor", 0, 1, 10},
    {"left_fast", 180, 100, -200},
    {"straight_down_counts_as_left", 90, 1, -10},
};
INSTANTIATE_TEST_SUITE_P(Cases, GibSpin, ::testing::ValuesIn(spin_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gibs, APieceThatLeftTheLayoutIsRemoved) {
    int32_t before = instance_lists[type_Gib].instance_count;
    gib(-5000, -5000);
    ASSERT_EQ(instance_lists[type_Gib].instance_count, before + 1);
    tick();
    f.commit_instances();
    EXPECT_EQ(instance_lists[type_Gib].instance_count, before);
}

}  // namespace
