// The main loop's audio entries over the global Media.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio/audio_seams.h"
#include "platform/audio/media.h"
#include "platform/xaudio2/audio_output.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

using namespace audio_test;

namespace {

class AudioSeams : public testing::Test {
protected:
  void SetUp() override {
    bank.add_wav("jingle", WavFormat{1, 1, 44100},
                 make_pcm(44100, 1, [](uint32_t i, uint32_t) { return int(i % 1000) * 16; }));
    source_ = bank.source();
    g_media.output_mode = AudioOutputMode::manual;
    g_media.load_sound_bank(source_);
    install_audio_seams(seams);
  }
  void TearDown() override { seams.media_shutdown(); }

  LogCapture log;
  FixtureBank bank;
  PlatformSeams seams;

private:
  SoundBankSource source_;
};

TEST_F(AudioSeams, MusicTaggedBgmIsSavedAndRestartedWhereItWas) {
  PlatformSeams::Music m{};
  EXPECT_FALSE(seams.find_bgm(m));
  int ch = g_media.play_by_name("jingle", false, true, -6, "BGM", 0);
  seams.media_update();
  g_media.set_playback_rate("bgm", 1.5f);
  g_media.set_muted("bgm", true);
  std::vector<float> out(2048);
  mix_output(out.data(), 8192);  // 1024 frames at rate 1.5
  ASSERT_TRUE(seams.find_bgm(m));
  EXPECT_EQ(m.sound, 0);
  EXPECT_EQ(m.volume, -6.0);
  EXPECT_EQ(m.rate, 1.5);
  EXPECT_TRUE(m.loop);
  EXPECT_TRUE(m.muted);
  EXPECT_DOUBLE_EQ(m.position, 1536.0 / 44100);

  seams.media_stop_all();
  EXPECT_FALSE(seams.is_bgm_playing());
  int again = seams.play_music(m, "bgm");
  ASSERT_GE(again, 0);
  const Channel& c = g_media.channels[again];
  EXPECT_DOUBLE_EQ(c.get_position(), 1536.0 / 44100);
  EXPECT_EQ(c.rate, 1.5);
  EXPECT_TRUE(c.muted);
  EXPECT_TRUE(c.loop);
  EXPECT_EQ(c.sample->gain.load(), 0.0f);
  seams.media_update();
  EXPECT_TRUE(seams.is_bgm_playing());
  (void)ch;
}

TEST_F(AudioSeams, UpdateRampsWithTheMeasuredFrameTime) {
  g_media.add_filter_effect_c2("fx", 0, 1000, 0, 0, 0, 0);
  g_media.play_by_name("jingle", false, true, 0, "fx", 0);
  seams.media_update();
  g_media.set_effect_param_c2("fx", 0, 0, 100, 1, 1.0f);
  the_manager.frame_timer.frame_duration = 0.25;
  seams.media_update();
  EXPECT_FLOAT_EQ(g_media.tag_effects["fx"].mix, 0.25f);
  the_manager.frame_timer.frame_duration = 0.0;
}

}  // namespace
