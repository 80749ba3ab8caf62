// Animation chains of the Global sheet in level 1-1: the key lock goes when "Open" ends, the axis
// cannon goes back to "Off", and the copter soldier's throw cycle counts on screen and restarts
// off screen.
#include "tests/outsrc/sheets/player/player_scene.h"

#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

#include <string>

FrameObject* create_KeyLock_1(double x, double y);
FrameObject* create_AxisCannon_1(double x, double y);
FrameObject* create_CopterSoldier_1(double x, double y);

namespace player_test {
namespace {

using AnimChains = Level11Player;

SpriteObject& place(Frames& f, Creator make, double x, double y) {
    FrameObject& o = create_action(f, make, x, y, layer_id_Stage, nullptr);
    f.commit_instances();
    return as_sprite(o);
}

TEST_F(AnimChains, TheKeyLockGoesWhenItHasOpened) {
    SpriteObject& lock = place(f, create_KeyLock_1, 300, 200);
    const uint32_t serial = instance_serial(&lock);
    lock.set_animation(text_Open, 1);
    for (int32_t i = 0; i < 64 && instance_serial(&lock) == serial; ++i) tick();
    EXPECT_NE(instance_serial(&lock), serial);  // destroyed and released
}

TEST_F(AnimChains, TheAxisCannonTurnsOffAfterFiring) {
    SpriteObject& cannon = place(f, create_AxisCannon_1, 300, 200);
    cannon.set_animation(text_Fire, 1);
    ticks(80);  // 34 frame units at 24 a second
    EXPECT_TRUE(cannon.is_animation_playing(text_Fire));
    ticks(20);
    EXPECT_TRUE(cannon.is_animation_playing(text_Off));
}

struct ThrowCase {
    bool in_view;
    double cycles_before;
    double cycles_after;
    const char* animation;
};

class CopterThrow : public Level11Player, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(CopterThrow, CountsCyclesOnScreenAndRestartsOffScreen) {
    const ThrowCase& c = GetParam();
    ticks(2);  // the view settles on the camera focus
    const double x = c.in_view ? f.scroll_x : f.scroll_x + 9000;
    SpriteObject& soldier = place(f, create_CopterSoldier_1, x, f.scroll_y);
    value(soldier, 0) = 0;  // a thrower
    value(soldier, 1) = c.cycles_before;
    soldier.set_animation(text_Throw, 1);
    RuntimeString want;
    want.assign_cstr(c.animation);
    for (int32_t i = 0; i < 64 && value(soldier, 1) == c.cycles_before; ++i) tick();
    tick();  // the animation set in the finished pass shows at the next step
    EXPECT_EQ(value(soldier, 1), c.cycles_after);
    EXPECT_TRUE(soldier.is_animation_playing(want));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopterThrow,
                         ::testing::Values(ThrowCase{true, 3, 4, "Idle"},
                                           ThrowCase{true, 11, 0, "Throw"},
                                           ThrowCase{false, 11, 5, "Idle"}),
                         [](const ::testing::TestParamInfo<ThrowCase>& i) {
                             return "case_" + std::to_string(i.index);
                         });

}  // namespace
}  // namespace player_test
