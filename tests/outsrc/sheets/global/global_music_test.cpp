// The level music of "1-1" heard through a small in-memory sound bank: the intro waits for the
// player's entrance to end, the ambient loop starts at once, the looping track comes back when
// "BGM" has ended, the volumes follow the options and the mutes; and the play clocks and the
// level-time labels.
#include <string>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/function_thunks.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/objects/instance_list.h"
#include "tests/platform/audio/audio_test_support.h"

namespace {

struct MusicTest : GlobalLevelTest {
    audio_test::FixtureBank bank;

    void SetUp() override {
        audio_test::WavFormat mono{.channels = 1};
        for (const char* name : {"wobbix_1-1_molemines_intro", "wobbix_1-1_molemines", "ambient1",
                                 "rubble_stone", "narvogstep0", "narvogstep1", "narvogstep2", "ding"}) {
            bank.add_wav(name, mono, audio_test::make_pcm(44100, 1, [](uint32_t, uint32_t) { return 0; }));
        }
        g_media.output_mode = AudioOutputMode::manual;
        g_media.load_sound_bank(bank.source());
        GlobalLevelTest::SetUp();
        set_setting("OptVolBGM", 5);
        set_setting("OptVolSFX", 2);
    }
    void TearDown() override {
        g_media.stop_all();
        g_media.shutdown();
        GlobalLevelTest::TearDown();
    }
    FrameObject& player() { return first(type_QuimboPlayer); }
};

TEST_F(MusicTest, TheIntroWaitsForTheEntranceAndTheAmbienceStartsAtOnce) {
    tick();
    EXPECT_FALSE(g_media.is_tag_playing(text_BGM)) << "the player is still entering";
    EXPECT_TRUE(g_media.is_tag_playing(text_Ambient1));
    EXPECT_EQ(s.AmbientOffset, -8);
    EXPECT_FLOAT_EQ(g_media.get_volume(text_Ambient1), -8 - 2);

    player().values->numbers[player_value::State] = 0;
    s.MuteBGM = 100;
    tick();
    EXPECT_TRUE(g_media.is_tag_playing(text_BGM));
    EXPECT_EQ(s.BGMoffset, -6);
    EXPECT_FLOAT_EQ(g_media.get_volume(text_BGM), -6 - 5 - 100);
}

TEST_F(MusicTest, TheLevelLoopComesBackOnlyWhenBgmHasJustEnded) {
    s.BGMoffset = -4;
    tick();
    ASSERT_FALSE(g_media.is_tag_playing(text_BGM));
    RuntimeString bgm;
    bgm.assign(std::string_view("bgm"));
    g_media.ended_tags.push_back(bgm);
    tick();
    EXPECT_TRUE(g_media.is_tag_playing(text_BGM));
    EXPECT_FLOAT_EQ(g_media.get_volume(text_BGM), -4 - 5);

    // With the music group switched off nothing restarts.
    g_media.stop(text_BGM);
    s.group_active[3] = 0;
    tick();
    EXPECT_FALSE(g_media.is_tag_playing(text_BGM));
}

TEST_F(MusicTest, DebrisStrikesInStoneOrSquelchAndTheSilverDingComesATenthLater) {
    FrameObject& debris = create_action(f, create_Debris_1, 100, 100, 11, nullptr);
    f.commit_instances();
    RuntimeString rubble, ding;
    rubble.assign(std::string_view("rubble1"));
    ding.assign(std::string_view("SilverDing"));
    for (const RuntimeString* animation : {&text_Stone, &text_Pumpkin}) {
        g_media.stop(rubble);
        as_sprite(debris).set_animation_now(*animation, 1);
        uint64_t draws = event_random_draws;
        call_debris_sound(f, Value(encode_instance_ref(&debris)));
        EXPECT_TRUE(g_media.is_tag_playing(rubble)) << animation->view();
        EXPECT_EQ(event_random_draws - draws, animation == &text_Stone ? 2u : 3u);
    }
    g_media.stop(rubble);
    call_debris_sound(f, Value(0.0));
    EXPECT_FALSE(g_media.is_tag_playing(rubble)) << "no instance named";

    call_silver_ding(f);
    EXPECT_FALSE(g_media.is_tag_playing(ding));
    ticks(7);  // 0.109 s
    EXPECT_TRUE(g_media.is_tag_playing(ding));
}

// ---- Clocks and labels ------------------------------------------------------------------------

using ClockTest = GlobalLevelTest;

TEST_F(ClockTest, TheLevelTimerRunsOnlyWhileThePlayerIsInControl) {
    s.Timer = 0;
    s.GameTime = 0;
    FrameObject& p = first(type_QuimboPlayer);
    p.values->numbers[player_value::State] = player_state::LevelStart;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, 0) << "entering";
    EXPECT_EQ(s.GameTime, the_manager.dt);
    p.values->numbers[player_value::State] = 0;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, the_manager.dt);
    s.Timer = 3599.99;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, 3599.999) << "the clock stops one millisecond short of an hour";
    s.TimeAttack = 2;
    s.Timer = -1;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, -1) << "no level clock in this mode";
    s.TimeAttack = 0;
    s.Health = 0;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, -1);
    s.Health = 4;
    Global_play_timers(f);
    EXPECT_EQ(s.Timer, 0) << "a negative time comes back to 0";
}

TEST_F(ClockTest, TimerLabelsShowMinutesSecondsAndInTimeAttackTheMilliseconds) {
    struct Case {
        double timer, time_attack, speed_timer;
        const char* text;
    };
    const Case cases[] = {
        {75.5, 0, 0, "|01:15"},     {75.5, 1, 0, "|01:15.500"},  {3599.999, 0, 0, "|59:59"},
        {3599.999, 1, 0, "|59:59.999"}, {0, 0, 1, "|00:00.000"}, {61.0004, 1, 0, "|01:01.000"},
    };
    for (const Case& c : cases) {
        s.Timer = c.timer;
        s.TimeAttack = c.time_attack;
        s.SpeedTimer = c.speed_timer;
        Pick labels(f, type_MenuText);
        labels.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_Timer); });
        ASSERT_TRUE(labels.any());
        Global_timer_text(f);
        FrameObject& label = labels.first();
        EXPECT_EQ(std::string(static_cast<SpriteFont&>(label).text.view()), c.text) << c.timer;
        if (c.time_attack == 0) {
            EXPECT_EQ((label.flags & flag_visible) != 0, c.speed_timer == 1) << c.timer;
        }
    }
}

}  // namespace
