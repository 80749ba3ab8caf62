// The hits, death and results group on level "1-1": the hurt blink and the health-meter shake,
// the death sequence from the gibs to the restart of the level, the level-end hold and the drill
// afterimages, each checked as a player would see it over fixed ticks of 1/64 s.
#include <gtest/gtest.h>

#include <cmath>

#include "outsrc/sheets/global/player_values.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/effect_params.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_HealthMeter_1(double x, double y);

namespace {

struct Hits : GlobalScene {
    FrameObject* p = nullptr;
    void SetUp() override {
        GlobalScene::SetUp();
        p = &player();
        s.Health = 4;
    }
    double& value(int32_t slot) { return p->values->numbers[slot]; }
    int32_t count(int32_t type) { return instance_lists[type].instance_count; }
    bool colour_on() {
        int32_t pos = effect_position_a(p->effect_params->chain_id);
        return ((p->effect_bits >> (9 + pos)) & 1) != 0;
    }
    double colour(int32_t param) {
        int32_t pos = effect_position_a(p->effect_params->chain_id);
        return p->effect_params->get(param * 65536 + pos, -1);
    }
};

TEST_F(Hits, AHitBlinksThePlayerCountsDownAndShakesTheHealthMeter) {
    ASSERT_NE(p->effect_params, nullptr);
    ASSERT_EQ(effect_position_a(p->effect_params->chain_id), 4);
    FrameObject& meter = create_action(f, create_HealthMeter_1, 100, 100, 43, nullptr);
    f.commit_instances();
    value(player_value::Hurt) = 1;
    tick();
    EXPECT_DOUBLE_EQ(value(player_value::Hurt), 0.8);  // the first step is due at once
    EXPECT_FALSE(colour_on());
    EXPECT_EQ(colour(0), 1);
    EXPECT_EQ(colour(1), 1);
    EXPECT_EQ(colour(2), 1);
    EXPECT_GE(meter.x, 24);
    EXPECT_LT(meter.x, 25);
    EXPECT_GE(meter.y, 22);
    EXPECT_LT(meter.y, 23);
    ticks(4);  // past 0.05 s: red only
    EXPECT_EQ(colour(1), 0);
    EXPECT_FALSE(colour_on());
    ticks(4);  // past 0.1 s: on again
    EXPECT_TRUE(colour_on());
    ticks(64);  // Hurt has run down to 0; the meter rests
    EXPECT_EQ(value(player_value::Hurt), 0);
    EXPECT_EQ(meter.x, 24);
    EXPECT_EQ(meter.y, 22);
    EXPECT_TRUE(colour_on());
}

TEST_F(Hits, DeathBurstsThePlayerIntoTwoGibsAndRestartsTheLevelAfterTwoAndAHalfSeconds) {
    value(player_value::State) = player_state::OnFoot;
    int32_t gibs_before = count(type_Gib);
    s.Gold = 12;
    s.Health = 0;
    tick();
    EXPECT_EQ(count(type_Gib), gibs_before + 2);
    EXPECT_FALSE(instance_visible(*p));
    EXPECT_FALSE(p->are_collisions_enabled());
    EXPECT_EQ(the_manager.time_scale, 1.0f);
    ticks(2 * 64);  // the curtain closes at 2 s
    EXPECT_EQ(s.Health, 0);
    ticks(40);  // 2.5 s: the level starts again, fresh (1-1 has no checkpoint reached)
    EXPECT_EQ(s.Health, 4);
    EXPECT_EQ(s.Gold, 0);
    EXPECT_EQ(f.frame_index, frame_1_1);
    EXPECT_EQ(count(type_Gib), gibs_before);
}

TEST_F(Hits, LevelOverTurnsTheAirbornePlayerUprightAndHoldsTheDrillAtHisHand) {
    auto& player_sprite = as_sprite(*p);
    FrameObject& drill = *instance_lists[type_QuimboDrill].storage[1].instance;
    value(player_value::State) = player_state::LevelOver;
    p->set_angle(90);
    tick();
    float factor = static_cast<float>(30 * dt);
    EXPECT_FLOAT_EQ(p->get_angle(), -90 * factor + 90);
    EXPECT_FALSE(drill.are_collisions_enabled());
    EXPECT_TRUE(player_sprite.is_animation_playing(text_Idle));
}

TEST_F(Hits, AfterimagesBurstOncePerDrillAndCountDown) {
    int32_t before = count(type_DrillGhost);
    value(player_value::GhostStart) = 0.4;
    value(player_value::GhostTime) = 0.4;
    tick();
    EXPECT_EQ(count(type_DrillGhost), before + 2);  // event 11 and the follow group's first tick
    EXPECT_NEAR(value(player_value::GhostTime), 0.3, 1e-12);
    tick();
    EXPECT_EQ(count(type_DrillGhost), before + 2);
    ticks(64);
    EXPECT_EQ(value(player_value::GhostTime), 0);
}

}  // namespace
