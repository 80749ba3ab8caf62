// The inline events of the "Global" sheet body played on level "1-1" (frame 8): entered through
// the frame switch, then fixed ticks of 1/64 s through the frame's own event slot. Checks what a
// player would see: the clock, the zoom of the layers, the HUD meter easing, the number text kept
// near the player, cannons, the speed-run clock and the group flags. (Headless sprites carry no
// image, so their boxes are empty and overlap events are not exercised here.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/instance_list.h"
#include "runtime/support/test_scene.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_NumberText_1(double x, double y);
FrameObject* create_HealthMeter_1(double x, double y);
FrameObject* create_Cannon_1(double x, double y);
FrameObject* create_MenuText_1(double x, double y);

namespace {


using GlobalBody = GlobalScene;

TEST_F(GlobalBody, ClockStepsOncePerTenthOfASecondFromTheFirstTickAndWrapsAtTwenty) {
    s.Clock = 0;
    tick();
    EXPECT_EQ(s.Clock, 1);  // the first tick of a layout fires
    ticks(63);              // layout time 1/64 .. 63/64 s: nine more steps
    EXPECT_EQ(s.Clock, 10);
    s.Clock = 19;
    ticks(7);
    EXPECT_EQ(s.Clock, 0);
}

TEST_F(GlobalBody, ZoomScalesThePlayLayersAndTheSkyHalfAsMuch) {
    s.Zoom = 2;
    tick();
    EXPECT_FLOAT_EQ(layer_scale(core_layer::Stage), 2.0f);
    EXPECT_FLOAT_EQ(layer_scale(core_layer::Earth), 2.0f);
    EXPECT_FLOAT_EQ(layer_scale(core_layer::Sky), 1.5f);
    EXPECT_FLOAT_EQ(layer_scale(core_layer::UI), 1.0f);  // menus and HUD keep their size
    s.Zoom = 1;
    tick();
    EXPECT_FLOAT_EQ(layer_scale(core_layer::Stage), 1.0f);
    EXPECT_FLOAT_EQ(layer_scale(core_layer::Sky), 1.0f);
}

TEST_F(GlobalBody, HealthMeterScaleEasesBackToOne) {
    FrameObject& meter = place(create_HealthMeter_1, 40, 40, core_layer::UI);
    meter.values->numbers[0] = 2;
    tick();
    EXPECT_DOUBLE_EQ(meter.values->numbers[0], 2 + 4 * dt * (1 - 2));
    ticks(200);
    EXPECT_NEAR(meter.values->numbers[0], 1.0, 1e-3);
}

TEST_F(GlobalBody, NumberTextIsPulledToWithinTwentyPixelsOfThePlayer) {
    FrameObject& p = player();
    FrameObject& text = place(create_NumberText_1, p.x + 50, p.y - 60, core_layer::Overlay);
    tick();
    // The text follows where the player stood when the every-tick event ran.
    EXPECT_NEAR(text.x - p.x, 20, 8);
    EXPECT_NEAR(text.y - p.y, -18, 8);
}

TEST_F(GlobalBody, CannonsShowTheirEndWhileThePlayerIsNotDrilling) {
    FrameObject& cannon = place(create_Cannon_1, 300, 300, core_layer::Stage);
    FrameObject& p = player();
    p.values->numbers[player_value::State] = player_state::Drilling;
    as_sprite(cannon).set_animation_now(text_Default, 1);
    tick();
    EXPECT_FALSE(as_sprite(cannon).is_animation_playing(text_End));
    p.values->numbers[player_value::State] = player_state::OnFoot;
    tick();
    EXPECT_TRUE(as_sprite(cannon).is_animation_playing(text_End));
}

TEST_F(GlobalBody, SpeedRunClockShowsThePlayTime) {
    struct Row {
        double game_time;
        const char* text;
    };
    const Row rows[] = {{3725.5, "|1:02:05.500"}, {59.25, "|0:00:59.250"}, {0, "|0:00:00.000"}};
    auto& clock = static_cast<SpriteFont&>(place(create_MenuText_1, 20, 20, core_layer::UI));
    clock.values->texts[0] = text_SpeedTimer;
    for (const Row& row : rows) {
        s.GameTime = row.game_time;
        tick();
        EXPECT_EQ(std::string(clock.text.data(), clock.text.length()), row.text);
        EXPECT_EQ(clock.character_spacing, -3);
    }
}

TEST_F(GlobalBody, SpeedTimerWrapsBackToHiddenInTheSameTick) {
    s.SpeedTimer = 2;
    tick();
    EXPECT_EQ(s.SpeedTimer, 0);
}

// The group flags follow what the starting layout holds.
// The count of a list holds its head entry too.
bool exists(int32_t type) { return instance_lists[type].instance_count > 1; }

TEST_F(GlobalBody, GroupFlagsFollowTheObjectsOfTheStartingLayout) {
    for (int32_t frame : {frame_1_1, frame_4_1}) {
        enter(frame);
        std::fill(std::begin(s.group_active), std::end(s.group_active), uint8_t{9});
        start_of_layout_Global_group_flags(f);
        SCOPED_TRACE(frame);
        EXPECT_EQ(s.group_active[0], exists(type_Airship));
        EXPECT_EQ(s.group_active[1], exists(type_Beetle));
        EXPECT_EQ(s.group_active[2], exists(type_WheelBit));
        EXPECT_EQ(s.group_active[3], 9);  // the music flag is left alone
        bool narlings = exists(type_Narling) || exists(type_Burrower) ||
                        exists(type_NarlingSpawner) || exists(type_BoatNarling) ||
                        exists(type_KnifeCook) || exists(type_Lookout) || exists(type_Mint);
        EXPECT_EQ(s.group_active[4], narlings || frame != frame_4_1 ? 1 : 0);
        EXPECT_EQ(s.group_active[5], exists(type_CartSwitch));
        EXPECT_EQ(s.group_active[6], exists(type_LavaHazard) || exists(type_EarthBlock));
        EXPECT_EQ(s.group_active[7], exists(type_SoundSpeaker));
        EXPECT_EQ(s.beetles_present, s.group_active[1]);
        EXPECT_EQ(s.narling_group_active, s.group_active[4]);
    }
}

}  // namespace
