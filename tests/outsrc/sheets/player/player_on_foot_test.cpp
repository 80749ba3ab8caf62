// The player on foot in level 1-1, driven by the bound keys: standing with the drill at hand,
// walking, the jump and its poses, the late jump off the edge of the first gap, the jump owed to
// a press in the air, the crusher started from the keyboard, the pause, and a repeatable digest.
#include "tests/outsrc/sheets/player/player_scene.h"

#include <string>
#include <vector>

#include "runtime/frames/frame.h"
#include "runtime/layers/layer.h"
#include "tools/headless_run/headless_run.h"

namespace player_test {
namespace {

using PlayerOnFoot = Level11Player;

uint32_t live_count(int32_t type) {
    uint32_t n = 0;
    InstanceList& l = instance_lists[type];
    for (uint32_t i = 1; i < l.current_count; ++i) {
        FrameObject* o = l.storage[i].instance;
        if (o != nullptr && (o->flags & flag_destroyed) == 0) ++n;
    }
    return n;
}

TEST_F(PlayerOnFoot, StandsIdleWithTheDrillAtHisHand) {
    ASSERT_TRUE(settle());
    ticks(64);  // the landing pose plays out
    EXPECT_TRUE(on_floor());
    EXPECT_TRUE(playing("Idle"));
    EXPECT_EQ(pvalue(player_value::LateJump), 1);
    EXPECT_EQ(pvalue(player_value::CanAim), 1);
    double px, py;
    player->get_image_point_at(1, px, py);
    EXPECT_DOUBLE_EQ(drill->x, px);
    EXPECT_DOUBLE_EQ(drill->y, py);
    // Facing right the drill rests one degree above the horizontal.
    EXPECT_NEAR(angle_distance(drill->get_angle(), 359.0f), 0.0f, 0.5f);
    EXPECT_FALSE(player->is_mirrored());
}

TEST_F(PlayerOnFoot, WalksWithTheBoundKeysAndRunsOnTheFloor) {
    ASSERT_TRUE(settle());
    ticks(64);
    const double x0 = player->x;
    hold(key_right);
    ticks(12);
    EXPECT_GT(player->x, x0 + 10);
    EXPECT_TRUE(on_floor());
    EXPECT_TRUE(playing("Run"));
    release(key_right);
    const double xr = player->x;
    hold(key_left);
    ticks(24);
    EXPECT_LT(player->x, xr - 5);  // turned round, still on the ledge (x 544 to 640)
    release(key_left);
    ticks(40);
    EXPECT_TRUE(on_floor());
    EXPECT_EQ(platform().get_vector_x(), 0.0f);
    EXPECT_TRUE(playing("Idle")) << animation();
}

TEST_F(PlayerOnFoot, JumpsRisesFallsAndLandsWithItsPoses) {
    ASSERT_TRUE(settle());
    ticks(64);
    const double y0 = player->y;
    const uint32_t puffs = live_count(type_DustPuff);
    // Jump held for the whole jump (letting go early cuts it short).
    hold(key_jump);
    tick();
    EXPECT_LT(platform().get_vector_y(), 0.0f);
    tick();
    EXPECT_GT(live_count(type_DustPuff), puffs);  // the jump puff
    EXPECT_TRUE(playing("Jump"));
    double top = player->y;
    bool fell = false;
    for (int32_t i = 0; i < 128 && !on_floor(); ++i) {
        tick();
        top = std::min(top, player->y);
        if (platform().get_vector_y() > 0) fell = fell || playing("Fall");
    }
    release(key_jump);
    EXPECT_TRUE(fell);
    ASSERT_TRUE(on_floor());
    // Jump strength 300 against gravity 1000: about 45 pixels.
    EXPECT_NEAR(y0 - top, 45.0, 3.0);
    EXPECT_NEAR(player->y, y0, 0.5);
    tick();
    EXPECT_TRUE(playing("Land"));
    // A press on the floor is not owed again: he stays down after the landing.
    EXPECT_EQ(pvalue(player_value::JumpRequest), 0);
    ticks(16);
    EXPECT_TRUE(on_floor());
}

TEST_F(PlayerOnFoot, InTheAirTheDrillSlowlyFollowsHisMotion) {
    ASSERT_TRUE(settle());
    ticks(64);
    const float rest = angle_distance(drill->get_angle(), 270);
    tap(key_jump);  // straight up: the motion points at 270
    ticks(8);
    const float rising = angle_distance(drill->get_angle(), 270);
    EXPECT_LT(rising, rest - 5);
    EXPECT_GT(rising, 45);  // rate 2 a second: a slow turn
}

// Walks right off the first ledge (x 640) and returns the tick count he is off the floor.
struct Ledge : PlayerOnFoot {
    void walk_off() {
        ASSERT_TRUE(settle());
        hold(key_right);
        for (int32_t i = 0; i < 200 && on_floor(); ++i) tick();
        release(key_right);
        ASSERT_FALSE(on_floor());
        ASSERT_EQ(pvalue(player_value::LateJump), 1);
    }
};

struct LateJumpCase {
    int32_t ticks_off_floor;  // before the press
    bool jumps;
};

class LateJump : public Ledge, public ::testing::WithParamInterface<LateJumpCase> {};

TEST_P(LateJump, OnlyInTheFirstFifthOfASecondOfTheFall) {
    walk_off();
    ticks(GetParam().ticks_off_floor);
    const uint32_t puffs = live_count(type_DustPuff);
    tap(key_jump);
    if (GetParam().jumps) {
        // Minus the jump strength, then one step of gravity in the same tick.
        EXPECT_EQ(platform().get_vector_y(), -300.0f + 1000.0f / 64.0f);
        EXPECT_EQ(pvalue(player_value::LateJump), 0);
        EXPECT_EQ(live_count(type_DustPuff), puffs + 1);
        // One late jump per fall.
        ticks(24);
        tap(key_jump);
        EXPECT_GT(platform().get_vector_y(), -300.0f + 1.0f);
    } else {
        EXPECT_GT(platform().get_vector_y(), 0.0f);
        EXPECT_EQ(pvalue(player_value::LateJump), 0);
    }
}

// 0.2 s is 12.8 ticks of 1/64 s: the window closes at the 13th tick off the floor.
INSTANTIATE_TEST_SUITE_P(Ticks, LateJump,
                         ::testing::Values(LateJumpCase{1, true}, LateJumpCase{6, true},
                                           LateJumpCase{11, true}, LateJumpCase{16, false},
                                           LateJumpCase{30, false}),
                         [](const ::testing::TestParamInfo<LateJumpCase>& i) {
                             return "press_after_" + std::to_string(i.param.ticks_off_floor) + "_ticks";
                         });

TEST_F(Ledge, APressLateInTheFallIsAJumpAtTheLanding) {
    walk_off();
    ticks(20);
    tap(key_jump);
    EXPECT_EQ(pvalue(player_value::JumpRequest), 1);
    for (int32_t i = 0; i < 128 && platform().get_vector_y() >= 0; ++i) tick();
    // He touched down and went up again at once.
    EXPECT_LT(platform().get_vector_y(), 0.0f);
    EXPECT_EQ(pvalue(player_value::JumpRequest), 0);
    EXPECT_GT(player->y, 2800.0);  // below the ledge: he did land first
}

TEST_F(PlayerOnFoot, TheKeyboardCrusherWindsUpLaunchesAndDives) {
    ASSERT_TRUE(settle());
    ticks(64);
    tap(key_jump);
    ticks(8);
    ASSERT_FALSE(on_floor());
    // Down and drill held, jump going down.
    hold(key_down);
    hold(key_drill);
    tap(key_jump);
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 1);
    EXPECT_EQ(pvalue(player_value::LateJump), 0);
    tick();
    EXPECT_EQ(platform().get_vector_y(), -120.0f);  // held there every airborne tick
    EXPECT_EQ(player->get_angle(), 60.0f);
    // 0.1 s later the launch: drilling, boost 40, the dive pose.
    for (int32_t i = 0; i < 16 && pvalue(player_value::CrusherPhase) != 3; ++i) tick();
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 3);
    EXPECT_EQ(pvalue(player_value::State), player_state::Drilling);
    EXPECT_NEAR(pvalue(player_value::Boost), 40.0, 2.0);
    // The drill points down at 80; the aim events of the same tick already ease it a little
    // towards his motion, and the ride holds him at the drill's angle.
    EXPECT_NEAR(drill->get_angle(), 80.0f, 8.0f);
    EXPECT_NEAR(player->get_angle(), 80.0f, 8.0f);
    release(key_down);
    release(key_drill);
}

TEST_F(PlayerOnFoot, DownJumpAndNoDrillStartsNoCrusher) {
    ASSERT_TRUE(settle());
    ticks(64);
    tap(key_jump);
    ticks(8);
    hold(key_down);
    tap(key_jump);
    release(key_down);
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 0);
}

TEST_F(PlayerOnFoot, ALevelPlayerStillInHisEntranceStateIgnoresTheKeys) {
    ASSERT_TRUE(settle());
    value(*player, player_value::State) = player_state::LevelStart;
    const double x0 = player->x;
    hold(key_right);
    ticks(16);
    tap(key_jump);
    ticks(4);
    release(key_right);
    EXPECT_EQ(player->x, x0);
    EXPECT_TRUE(on_floor());
    EXPECT_EQ(pvalue(player_value::JumpRequest), 0);
}

TEST_F(PlayerOnFoot, NothingMovesHimWhileThePauseLayerShows) {
    ASSERT_TRUE(settle());
    ticks(64);
    const double x0 = player->x;
    Layer* pause = layer_of(f, layer_id_Pause);
    ASSERT_NE(pause, nullptr);
    pause->visible = 1;
    hold(key_right);
    ticks(16);
    tap(key_jump);
    ticks(4);
    release(key_right);
    EXPECT_EQ(player->x, x0);
    EXPECT_TRUE(on_floor());
    pause->visible = 0;
}

TEST_F(PlayerOnFoot, AFixedSeedAndInputGiveTheSameDigestTwice) {
    auto run = [&] {
        random_seed = 7;
        ASSERT_TRUE(the_manager.set_frame(frame_1_1));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        player = first_of(type_QuimboPlayer);
        drill = first_of(type_QuimboDrill);
        value(*player, player_value::State) = player_state::OnFoot;
    };
    std::vector<uint64_t> digests[2];
    for (auto& d : digests) {
        run();
        the_manager.keys = InputTable{};
        for (int32_t i = 0; i < 160; ++i) {
            if (i == 20) hold(key_right);
            if (i == 40 || i == 90) tap(key_jump);
            if (i == 120) release(key_right);
            tick();
            d.push_back(headless::state_hash(f));
        }
        release(key_right);
        tick();
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_NE(digests[0].front(), digests[0].back());
}

}  // namespace
}  // namespace player_test
