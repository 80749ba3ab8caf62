// The controller's main body in level 1-1: the boost decay, the drill lock and the drill's
// shader effect, facing after the drill, the dust trail after a breakout, the drill's free point
// and the aim flag; and the player's animation chains of the intro and the landing.
#include "tests/outsrc/sheets/player/player_scene.h"

#include "outsrc/sheets/global_groups.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/objects/effect_params.h"

#include <string>

namespace player_test {
namespace {

using PlayerMain = Level11Player;

uint32_t live_count(int32_t type) {
    uint32_t n = 0;
    InstanceList& l = instance_lists[type];
    for (uint32_t i = 1; i < l.current_count; ++i) {
        FrameObject* o = l.storage[i].instance;
        if (o != nullptr && (o->flags & flag_destroyed) == 0) ++n;
    }
    return n;
}

bool effect_on(FrameObject& o, int32_t k) { return (o.effect_bits & (uint64_t{1} << (9 + k))) == 0; }

// The main body alone, as the controller runs it each tick: the ride that follows it ends the
// boost of a player who is not drilling, so the decay is watched on the body by itself.
void run_main(Frames& f, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        Global_player_main(f);
        f.commit_instances();
        f.time_in_frame += the_manager.dt;  // the layout clock, as a tick advances it
    }
}

TEST_F(PlayerMain, TheBoostFallsBySixtyASecond) {
    ASSERT_TRUE(settle());
    value(*player, player_value::Boost) = 60;
    run_main(f, 32);
    EXPECT_DOUBLE_EQ(pvalue(player_value::Boost), 30.0);
    run_main(f, 32);
    EXPECT_NEAR(pvalue(player_value::Boost), 0.0, 1e-9);
    run_main(f, 8);
    EXPECT_LE(pvalue(player_value::Boost), 1e-9);  // no further once at or below 0
    EXPECT_GT(pvalue(player_value::Boost), -1.0);
}

TEST_F(PlayerMain, TheDrillLockEndsOnTheFloorAndSwitchesTheDrillEffect) {
    ASSERT_TRUE(settle());
    // Out of state 0 the lock stays and the drill's first effect is off at 0.8.
    value(*player, player_value::State) = player_state::LevelStart;
    value(*player, player_value::DrillLock) = 1;
    tick();
    EXPECT_EQ(pvalue(player_value::DrillLock), 1);
    EXPECT_FALSE(effect_on(*drill, 0));
    ASSERT_NE(drill->effect_params, nullptr);
    EXPECT_EQ(drill->effect_params->get(0), 0.8);
    // On foot and on the floor it is cleared and the effect comes back.
    value(*player, player_value::State) = player_state::OnFoot;
    tick();
    EXPECT_EQ(pvalue(player_value::DrillLock), 0);
    tick();
    EXPECT_TRUE(effect_on(*drill, 0));
}

struct FacingCase {
    float drill_angle;
    bool mirrored;  // the player afterwards, starting not mirrored
};

class Facing : public Level11Player, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, ThePlayerFacesWhereTheDrillPoints) {
    ASSERT_TRUE(settle());
    value(*player, player_value::State) = player_state::LevelStart;  // the drill is left alone
    drill->set_angle(GetParam().drill_angle);
    tick();
    EXPECT_EQ(player->is_mirrored(), GetParam().mirrored);
    EXPECT_EQ(drill->is_flipped(), GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(Angles, Facing,
                         ::testing::Values(FacingCase{0, false}, FacingCase{89, false},
                                           FacingCase{91, true}, FacingCase{180, true},
                                           FacingCase{269, true}, FacingCase{90, false},
                                           FacingCase{271, false}, FacingCase{359, false}),
                         [](const ::testing::TestParamInfo<FacingCase>& i) {
                             return "drill_at_" + std::to_string(static_cast<int>(i.param.drill_angle));
                         });

TEST_F(PlayerMain, TheDustTrailCountsDownAndLeavesAPuffEachTick) {
    ASSERT_TRUE(settle());
    value(*player, player_value::State) = player_state::Drilling;
    value(*player, player_value::DustTrail) = 20;
    // The body alone: the drill cancels of the same controller would end the drilling state of a
    // player standing on the floor.
    const uint32_t puffs = live_count(type_EffectPuff);
    run_main(f, 1);
    EXPECT_EQ(live_count(type_EffectPuff), puffs + 1);
    run_main(f, 1);
    EXPECT_EQ(live_count(type_EffectPuff), puffs + 2);
    // Every 0.03 s: 20 steps take 0.6 s, 38 to 40 ticks of 1/64 s.
    run_main(f, 34);
    EXPECT_GT(pvalue(player_value::DustTrail), 0);
    run_main(f, 8);
    EXPECT_EQ(pvalue(player_value::DustTrail), 0);
    // Leaving the drilling state stops a running trail at once.
    value(*player, player_value::DustTrail) = 20;
    value(*player, player_value::State) = player_state::OnFoot;
    tick();
    EXPECT_EQ(pvalue(player_value::DustTrail), 0);
}

TEST_F(PlayerMain, TheDrillsFreePointAndTheAimFlagFollowEveryTick) {
    ASSERT_TRUE(settle());
    value(*player, player_value::CanAim) = 0;
    tick();
    EXPECT_EQ(pvalue(player_value::CanAim), 1);
    // The drill held in the open is clear of rock: its free point is where it was at the test.
    const double x = drill->x;
    tick();
    EXPECT_EQ(value(*drill, drill_value::FreeX), x);
}

TEST_F(PlayerMain, TheIntroChainEndsInStateZeroAndTheLandingPoseInIdle) {
    ASSERT_TRUE(settle());
    value(*player, player_value::State) = player_state::LevelStart;
    player->set_animation(text_Intro0, 1);
    const int32_t sparks = f.creation_counters[type_SparkEffect];
    bool saw_intro1 = false;
    for (int32_t i = 0; i < 256 && pvalue(player_value::State) != player_state::OnFoot; ++i) {
        tick();
        saw_intro1 = saw_intro1 || playing("Intro1");
    }
    EXPECT_TRUE(saw_intro1);
    // The drill's start-up throws sparks: one at frame 7 of "Intro0", then three bursts on each
    // of the frames 3 to 6 of "Intro1", one spark per drill each.
    EXPECT_EQ(f.creation_counters[type_SparkEffect] - sparks, 1 + 4 * 3);
    EXPECT_EQ(pvalue(player_value::State), player_state::OnFoot);
    EXPECT_TRUE(drill->are_collisions_enabled());
    EXPECT_NE(drill->flags & flag_visible, 0u);
    // The landing pose gives way to "Idle" when it ends on the floor.
    player->set_animation(text_Land, 1);
    ticks(2);
    EXPECT_TRUE(playing("Land"));
    ticks(40);
    EXPECT_TRUE(playing("Idle"));
}

}  // namespace
}  // namespace player_test
