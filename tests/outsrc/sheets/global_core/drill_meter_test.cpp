// The HUD's drill meter on level "1-1": its frame follows the player's state and the drill's
// speed, falls back one frame a tick while the drill idles, and shakes from frame 16 on.
#include <gtest/gtest.h>

#include <string>

#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

namespace {

struct DrillMeter : GlobalScene {
    SpriteObject* meter = nullptr;
    SpriteObject* drill = nullptr;
    BulletBehaviour* bullet = nullptr;
    FrameObject* p = nullptr;
    void SetUp() override {
        GlobalScene::SetUp();
        ASSERT_GT(instance_lists[type_DrillMeter].instance_count, 1);
        meter = &as_sprite(*instance_lists[type_DrillMeter].storage[1].instance);
        drill = &as_sprite(*instance_lists[type_QuimboDrill].storage[1].instance);
        bullet = dynamic_cast<BulletBehaviour*>(drill->behaviours[0]);
        ASSERT_NE(bullet, nullptr);
        p = &player();
        s.Health = 4;
    }
    void drill_busy() {
        drill->set_animation_now(text_Drill, 1);
        ASSERT_FALSE(drill->is_animation_playing(text_Idle));
    }
};

TEST_F(DrillMeter, FallsOneFrameATickWhileTheDrillIdles) {
    drill->set_animation_now(text_Idle, 1);
    ASSERT_TRUE(drill->is_animation_playing(text_Idle));
    meter->set_frame(10);
    tick();
    EXPECT_EQ(meter->frame, 9);
    ticks(20);
    EXPECT_EQ(meter->frame, 0);  // never below 0
}

struct SpeedCase {
    const char* name;
    double state, speed, boost;
    int lowest;  // the meter shows lowest or lowest + 1
};
struct DrillMeterSpeed : DrillMeter, ::testing::WithParamInterface<SpeedCase> {};

TEST_P(DrillMeterSpeed, ShowsTheStateOrTheDrillSpeed) {
    const SpeedCase& c = GetParam();
    for (int i = 0; i < 8; ++i) {
        // Put back before each tick: the meter reads them before the player controller of the
        // same tick changes the drill and the boost.
        drill_busy();
        p->values->numbers[player_value::State] = c.state;
        p->values->numbers[player_value::Boost] = c.boost;
        bullet->set_speed(static_cast<float>(c.speed));
        tick();
        ASSERT_GE(meter->frame, c.lowest);
        ASSERT_LE(meter->frame, c.lowest + 1);
        bool shaking = meter->frame >= 16;
        if (!shaking) {
            EXPECT_EQ(meter->x, 46);
            EXPECT_EQ(meter->y, 36);
        } else {
            EXPECT_GE(meter->x, 45);
            EXPECT_LT(meter->x, 47);
            EXPECT_GE(meter->y, 35);
            EXPECT_LT(meter->y, 37);
        }
    }
}

const SpeedCase speed_cases[] = {
    {"on_foot", player_state::OnFoot, 0, 0, 4},
    {"machine", player_state::DrivingMachine, 0, 0, 8},
    {"drilling_250", player_state::Drilling, 250, 0, 8},
    {"drilling_slow_is_at_least_4", player_state::Drilling, 60, 0, 4},
    {"drilling_fast_boosted_tops_out", player_state::Drilling, 300, 10, 17},
};
INSTANTIATE_TEST_SUITE_P(Cases, DrillMeterSpeed, ::testing::ValuesIn(speed_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillMeter, PauseStopsTheDrillingReadingAndTheShake) {
    ASSERT_NE(layer_of(f, core_layer::Pause), nullptr);
    drill_busy();
    p->values->numbers[player_value::State] = player_state::Drilling;
    bullet->set_speed(300);
    p->values->numbers[player_value::Boost] = 10;
    tick();
    ASSERT_GE(meter->frame, 17);
    set_layer_visible(f, core_layer::Pause, true);
    meter->set_frame(3);
    meter->set_position(46, 36);
    tick();
    EXPECT_EQ(meter->frame, 3);
    EXPECT_EQ(meter->x, 46);
}

}  // namespace
