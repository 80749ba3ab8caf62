// The start-of-tick passes over sprites whose animation just ended, and the load-complete group
// of the tick-begin dispatcher, run through the real dispatchers on small scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/sheet_runs.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_fixture.h"

namespace {

constexpr float square[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
constexpr AnimationFrame one_frame[] = {{10, 8, 0, 1.0f, nullptr, square},
                                        {10, 8, 0, 1.0f, nullptr, square}};
// Every animation name the scenes use, two frames each.
constexpr AnimationEntry anims[] = {
    {"Shot", 0, 10.0f, 0, 0, 2, one_frame},     {"Pop", 0, 10.0f, 0, 0, 2, one_frame},
    {"Bullet", 0, 10.0f, 0, 0, 2, one_frame},   {"BulletPop", 0, 10.0f, 0, 0, 2, one_frame},
    {"MMGesture", 0, 10.0f, 0, 0, 2, one_frame}, {"MuscleMole", 0, 10.0f, 0, 0, 2, one_frame},
    {"Default2b", 0, 10.0f, 0, 0, 2, one_frame}, {"Default2", 0, 10.0f, 0, 0, 2, one_frame},
    {"Idle", 0, 10.0f, 0, 0, 2, one_frame},
};
constexpr uint32_t anim_count = sizeof(anims) / sizeof(anims[0]);

std::vector<std::string> calls;

struct PerTickBlocks : ::testing::Test {
    static void SetUpTestSuite() {
        // Storage requests never touch the player's preference folder here.
        static char program[] = "test";
        static char flag[] = "--resetls";
        static char* argv[] = {program, flag, nullptr};
        keep_command_line(2, argv);
    }
    TestImages images;
    Frames& f = make_scene(1);
    void SetUp() override {
        images.add(10, 16, 16, 8, 8);
        frame_state(f) = GeneratedFrameState{};
        calls.clear();
        block_observer = [](const char* name) { calls.emplace_back(name); };
    }
    void TearDown() override {
        block_observer = nullptr;
        frame_state(f) = GeneratedFrameState{};
        make_scene(0);
    }
    void include(std::initializer_list<SheetId> sheets) {
        for (SheetId s : sheets) frame_state(f).include_sheet(s);
    }
    SpriteObject* sprite(int32_t type, const char* showing, const char* finished = nullptr) {
        SpriteObject* s = make_sprite(anims, anim_count, 0, 0, type, showing);
        f.add_instance(s, &f.layer(0));
        s->finished_animation = finished;
        return s;
    }
    size_t count(const std::string& name) const {
        size_t n = 0;
        for (const std::string& c : calls) n += c == name;
        return n;
    }
};

TEST_F(PerTickBlocks, AFinishedAnimationMovesItsSpriteOnAtTheNextStepAndDestroysOneShots) {
    include({sheet_Global});
    SpriteObject* shot = sprite(type_BossBullet, "Shot", "Shot");
    SpriteObject* still = sprite(type_BossBullet, "Bullet");  // its animation did not end
    SpriteObject* bullet = sprite(type_Bullet, "BulletPop", "BulletPop");
    const uint8_t still_flags = still->animation_flags;

    run_start_of_tick_events(f);

    EXPECT_EQ(count("anim_finished_Global_BossBullet_4"), 1u);
    EXPECT_EQ(count("anim_finished_Global_BossBullet_1"), 1u) << "every block of the row, once";
    EXPECT_TRUE(shot->is_animation_playing(text("Pop"))) << "the request answers at once";
    EXPECT_EQ(std::string(shot->animation->name), "Shot") << "shown from the next step";
    const float a = shot->get_angle();
    EXPECT_TRUE(a == 0.0f || a == 90.0f || a == 180.0f || a == 270.0f) << a;
    EXPECT_EQ(shot->animation_flags & 0x20, 0) << "the in-callback bit is cleared again";
    EXPECT_EQ(still->animation_flags, still_flags);
    EXPECT_TRUE(still->is_animation_playing(text("Bullet")));
    // The destroyed bullet left its list at the pass's final commit.
    EXPECT_EQ(instance_lists[type_Bullet].current_count, 1u);
    (void)bullet;

    shot->update_animation();
    EXPECT_EQ(std::string(shot->animation->name), "Pop");
}

TEST_F(PerTickBlocks, NamesCompareWithoutCaseAndExcludedSheetsReactToNothing) {
    SpriteObject* crow = sprite(type_Narcrow, "Default2b", "Default2b");
    run_start_of_tick_events(f);
    EXPECT_TRUE(calls.empty()) << "Global is not included";
    EXPECT_TRUE(crow->is_animation_playing(text("Default2b")));

    include({sheet_Global});
    run_start_of_tick_events(f);
    EXPECT_TRUE(crow->is_animation_playing(text("Default2")));
}

TEST_F(PerTickBlocks, ASharedBlockRunsOnceUnderEachIncludedSheet) {
    // Layout "1-4Old" includes Global and 1-4, which share the gesture block.
    include({sheet_Base, sheet_DataSetup, sheet_Global, sheet_1_4ES});
    sprite(type_NpcCharacter, "MMGesture", "MMGesture");
    SpriteObject* other = sprite(type_NpcCharacter, "MuscleMole");
    run_start_of_tick_events(f);
    EXPECT_EQ(count("anim_finished_Global_NpcCharacter_2"), 2u);
    EXPECT_TRUE(other->is_animation_playing(text("MuscleMole")));
}

// ---- Load complete ----------------------------------------------------------------------------

struct LoadComplete : PerTickBlocks {
    void load_restored_layout(bool restored) {
        frame_state(f).state_loaded = restored ? 1 : 0;
        f.ticks_in_frame = 1;
    }
    SpriteObject* naro(double state, double health) {
        SpriteObject* n = sprite(type_Naro, "Idle");
        n->values->numbers[0] = state;
        n->values->numbers[6] = health;
        n->values->numbers[7] = 9;
        return n;
    }
};

TEST_F(LoadComplete, AFourBossRestoreRunsBothMusicRestoresThenResetsEveryNaro) {
    include({sheet_Base, sheet_DataSetup, sheet_Global, sheet_4_BossES});
    SpriteObject* phase1 = naro(1, 5);
    SpriteObject* phase2 = naro(2, 0);
    load_restored_layout(true);

    run_tick_begin_events(f);

    std::vector<std::string> group6(calls.end() - 5, calls.end());
    EXPECT_EQ(group6, (std::vector<std::string>{"tick_begin_Global_87", "tick_begin_Global_88",
                                                "tick_begin_4_BossES_6",
                                                "tick_begin_4_BossES_load_music",
                                                "tick_begin_4_BossES_load_naro_reset"}));
    EXPECT_EQ(phase1->values->numbers[7], 0);
    EXPECT_EQ(phase2->values->numbers[7], 0);
}

TEST_F(LoadComplete, WithoutARestoreOrAfterItsFirstTickNothingActs) {
    include({sheet_Base, sheet_DataSetup, sheet_Global, sheet_4_BossES});
    SpriteObject* n = naro(1, 5);
    load_restored_layout(false);
    run_tick_begin_events(f);
    EXPECT_EQ(n->values->numbers[7], 9);

    load_restored_layout(true);
    f.ticks_in_frame = 2;
    run_tick_begin_events(f);
    EXPECT_EQ(n->values->numbers[7], 9);
    f.ticks_in_frame = 0;
}

TEST_F(LoadComplete, TheCheckpointRestoreMovesCurtainsAndPlayerAndWaitsForTheCurtain) {
    include({sheet_Base, sheet_DataSetup, sheet_Global});
    SpriteObject* trigger = sprite(type_CheckpointTrigger, "Idle");
    trigger->values->numbers[0] = 1;
    SpriteObject* left = sprite(type_Curtain, "Idle");
    SpriteObject* right = sprite(type_Curtain, "Idle");
    SpriteObject* later = sprite(type_Curtain, "Idle");
    left->set_position(100, 100);
    right->set_frame(1);
    right->set_position(100, 100);
    later->set_position(100, 100);
    later->frame = 2;  // a frame the restore does not move
    SpriteObject* player = sprite(type_QuimboPlayer, "Idle");
    player->values->numbers[1] = 7;
    sprite(type_QuimboDrill, "Idle");  // in no mecha suit
    SpriteObject* post = sprite(type_CheckpointPost, "Idle");
    post->set_position(300, 200);
    frame_state(f).Health = 1;
    const uint32_t waits = f.wait_count;
    load_restored_layout(true);

    run_tick_begin_events(f);

    EXPECT_EQ(left->x, 0);
    EXPECT_EQ(right->x, 640);
    EXPECT_EQ(later->x, 100);
    EXPECT_EQ(player->values->numbers[1], 0);
    EXPECT_EQ(frame_state(f).Health, 4);
    EXPECT_EQ(player->x, 300);
    EXPECT_EQ(player->y, 200);
    ASSERT_EQ(f.wait_count, waits + 1);
    f.run_waits(0.25);
    EXPECT_EQ(later->values->numbers[0], 1) << "every curtain, moved or not";
}

TEST_F(LoadComplete, ADrillInsideAMechaSuitKeepsThePlayerButTheCurtainsStillMove) {
    include({sheet_Base, sheet_DataSetup, sheet_Global});
    sprite(type_CheckpointTrigger, "Idle")->values->numbers[0] = 1;
    SpriteObject* drill = sprite(type_QuimboDrill, "Idle");
    SpriteObject* suit = sprite(type_MechaSuit, "Idle");
    drill->set_position(50, 50);
    suit->set_position(52, 50);
    ASSERT_TRUE(FrameObject::overlaps(drill, suit));
    SpriteObject* player = sprite(type_QuimboPlayer, "Idle");
    player->values->numbers[1] = 7;
    SpriteObject* curtain = sprite(type_Curtain, "Idle");
    curtain->set_position(100, 100);
    frame_state(f).Health = 1;
    load_restored_layout(true);
    run_tick_begin_events(f);
    EXPECT_EQ(player->values->numbers[1], 7);
    EXPECT_EQ(frame_state(f).Health, 1);
    EXPECT_EQ(curtain->x, 0);
}

TEST_F(LoadComplete, NoArmedCheckpointMeansNoRestore) {
    include({sheet_Base, sheet_DataSetup, sheet_Global});
    sprite(type_CheckpointTrigger, "Idle");  // value 0 is 0
    SpriteObject* curtain = sprite(type_Curtain, "Idle");
    curtain->set_position(100, 100);
    const uint32_t waits = f.wait_count;
    load_restored_layout(true);
    run_tick_begin_events(f);
    EXPECT_EQ(curtain->x, 100);
    EXPECT_EQ(f.wait_count, waits);
}

}  // namespace
