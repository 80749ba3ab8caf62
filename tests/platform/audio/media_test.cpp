#include <cmath>

#include "media_fixture.h"

using namespace audio_test;

namespace {

// Sounds: 0 "snowstep2" mono 4 frames, 1 "drillchink" stereo 8 frames, 2 "music" mono 1000 frames,
// 3 "slow" mono 22050 Hz, 4 "broken" (a WAV that does not open).
class MediaPlay : public MediaTest {
protected:
  void SetUp() override {
    bank.add_wav("snowstep2", WavFormat{1, 1, 44100}, {4096, 8192, -4096, 2048});
    bank.add_wav("drillchink", WavFormat{1, 2, 44100},
                 make_pcm(8, 2, [](uint32_t i, uint32_t c) { return int((i + 1) * 1024 * (c ? -1 : 1)); }));
    bank.add_wav("music", WavFormat{1, 1, 44100},
                 make_pcm(1000, 1, [](uint32_t i, uint32_t) { return int(i % 100) * 256; }));
    bank.add_wav("slow", WavFormat{1, 1, 22050}, {0, 4096, 8192, 12288});
    auto broken = make_wav(WavFormat{1, 1, 44100, 1, 8}, {1, 2});
    bank.add("broken", 1, 1, 44100, 2, broken);
    load();
  }
};

TEST_F(MediaPlay, NamesAreFoundInAnyLetterCase) {
  EXPECT_EQ(media.sound_index_of("SnowStep2"), 0);
  EXPECT_EQ(media.sound_index_of("DRILLCHINK"), 1);
  EXPECT_EQ(media.play_by_name("SnowStep2", false, false, 0, "", 0), 0);
  for (const char* name : {"snowstep", "", "snowstep22", "music "}) {
    SCOPED_TRACE(name);
    LogCapture::clear();
    EXPECT_EQ(media.play_by_name(name, false, false, 0, "", 0), -1);
    EXPECT_TRUE(LogCapture::has(std::string("Invalid name: ") + name + "\n"));
  }
}

TEST_F(MediaPlay, SoundIndexOutsideTheBankIsRefused) {
  for (int index : {-1, 5, 267, 1 << 30}) {
    EXPECT_EQ(media.play_sound(index, false, false, 0, "x", 0), -1);
  }
  for (const Channel& c : media.channels) {
    EXPECT_TRUE(c.idle);
  }
}

TEST_F(MediaPlay, SoundStartsAtTheNextUpdateWithItsVolume) {
  EXPECT_EQ(media.play_by_name("snowstep2", false, false, -6.0206, "step", 0), 0);
  EXPECT_EQ(mix(4), std::vector<float>(8, 0.0f));  // not started yet
  update();
  auto out = mix(5);
  const float g = gain_from_db(-6.0206);
  const float src[4] = {4096, 8192, -4096, 2048};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(out[2 * i], src[i] * kScale * g) << i;
    EXPECT_EQ(out[2 * i + 1], src[i] * kScale * g) << i;
  }
  EXPECT_EQ(out[8], 0.0f);
  EXPECT_NEAR(g, 0.5f, 1e-4);
}

TEST_F(MediaPlay, OneShotReportsItsTagForExactlyOneFrame) {
  media.play_by_name("snowstep2", false, false, 0, "Step", 0);
  update();
  EXPECT_TRUE(media.is_tag_playing("STEP"));
  mix(16);  // the sound ends inside this pass
  EXPECT_TRUE(media.is_tag_playing("step"));  // until the next update sees it
  EXPECT_FALSE(media.has_tag_ended("step"));
  update();
  EXPECT_TRUE(media.has_tag_ended("sTeP"));
  EXPECT_FALSE(media.is_tag_playing("step"));
  update();
  EXPECT_FALSE(media.has_tag_ended("step"));
}

TEST_F(MediaPlay, LoopNeverEndsAndStopReportsNoEnd) {
  media.play_by_name("snowstep2", false, true, 0, "loop", 0);
  update();
  for (int i = 0; i < 5; ++i) {
    auto out = mix(5);
    EXPECT_EQ(out[2 * ((4 - i) % 4)], 4096 * kScale);  // the first sample comes round again
    update();
    EXPECT_FALSE(media.has_tag_ended("loop"));
  }
  EXPECT_TRUE(media.is_tag_playing("loop"));
  media.stop("LOOP");
  EXPECT_FALSE(media.is_tag_playing("loop"));
  EXPECT_EQ(mix(4), std::vector<float>(8, 0.0f));
  update();
  EXPECT_FALSE(media.has_tag_ended("loop"));
}

TEST_F(MediaPlay, ChannelChoiceSharesRestartsAndFillsUp) {
  // A non-unique sound twice in one frame shares a channel; in the next frame it takes another.
  EXPECT_EQ(media.play_by_name("music", false, false, 0, "a", 0), 0);
  EXPECT_EQ(media.play_by_name("music", false, false, 0, "a", 0), 0);
  update();
  EXPECT_EQ(media.play_by_name("music", false, false, 0, "a", 0), 1);
  update();
  // A unique play restarts the playing copy on its own channel.
  EXPECT_EQ(media.play_by_name("music", true, false, 0, "a", 0), 0);
  update();
  for (int i = 2; i < kChannelCount; ++i) {
    ASSERT_EQ(media.play_by_name("drillchink", false, true, 0, "fill", 0), i);
    update();
  }
  LogCapture::clear();
  EXPECT_EQ(media.play_by_name("snowstep2", false, false, 0, "", 0), -1);
  EXPECT_TRUE(LogCapture::has("no free channels for snowstep2\n"));
}

TEST_F(MediaPlay, PanIsLoggedAndPlaysCentred) {
  media.play_by_name("snowstep2", false, false, 0, "p", 0.5f);
  EXPECT_TRUE(LogCapture::has("Stereo panning not supported: 0.5\n"));
  update();
  auto out = mix(1);
  EXPECT_EQ(out[0], out[1]);
  EXPECT_EQ(out[0], 4096 * kScale);
}

TEST(MediaGain, DecibelsToGain) {
  struct Case {
    double db;
    float gain;
  };
  const Case cases[] = {{6, 1.0f}, {0, 1.0f}, {-6, 0.50118723f}, {-100, 0.00001f},
                        {-3, 0.7079458f}, {-1000, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(gain_from_db(c.db), c.gain) << c.db;
  }
}

TEST_F(MediaPlay, VolumeMuteAndUnmuteFollowTheLatestVolume) {
  media.play_by_name("music", false, true, 0, "bgm", 0);
  update();
  Sample* s = media.channels[0].sample;
  media.set_volume("BGM", -6);
  EXPECT_FLOAT_EQ(s->gain, gain_from_db(-6));
  EXPECT_FLOAT_EQ(media.get_volume("bgm"), -6.0f);
  media.set_muted("bgm", true);
  EXPECT_EQ(s->gain.load(), 0.0f);
  media.set_volume("bgm", -12);  // stays silent while muted
  EXPECT_EQ(s->gain.load(), 0.0f);
  mix(8);
  EXPECT_EQ(mix(8), std::vector<float>(16, 0.0f));
  media.set_muted("bgm", false);
  EXPECT_FLOAT_EQ(s->gain, gain_from_db(-12));
  EXPECT_FLOAT_EQ(media.get_volume("nothing"), 0.0f);
}

TEST(MediaVolume, EmptyTagBeforeAnyPlayAnswersTheInitialVolume) {
  Media m;
  EXPECT_FLOAT_EQ(m.get_volume(""), 100.0f);
}

TEST_F(MediaPlay, PlaybackRateIsHeldToZeroToFour) {
  media.play_by_name("music", false, true, 0, "r", 0);
  update();
  Sample* s = media.channels[0].sample;
  media.set_playback_rate("r", 10);
  EXPECT_EQ(media.channels[0].rate, 4.0);
  EXPECT_EQ(s->step.load(), 16384u);
  media.set_playback_rate("r", -1);
  EXPECT_EQ(media.channels[0].rate, 0.0);
  EXPECT_EQ(s->step.load(), 1u);
  media.set_playback_rate("r", std::nanf(""));
  EXPECT_EQ(media.channels[0].rate, 0.0);
  media.set_playback_rate("r", 2);
  auto out = mix(3);
  // Every second sample of the music ramp (value i * 256).
  EXPECT_FLOAT_EQ(out[2], 2 * 256 * kScale);
  EXPECT_FLOAT_EQ(out[4], 4 * 256 * kScale);
}

TEST_F(MediaPlay, SeekByTagMovesThePlayback) {
  media.play_by_name("music", false, false, 0, "m", 0);
  update();
  media.seek("M", 10.0 / 44100);
  auto out = mix(2);
  EXPECT_EQ(out[0], 10 * 256 * kScale);
  EXPECT_EQ(out[2], 11 * 256 * kScale);
  EXPECT_DOUBLE_EQ(media.channels[0].get_position(), 12.0 / 44100);
}

TEST_F(MediaPlay, LowRateSoundIsResampled) {
  media.play_by_name("slow", false, false, 0, "s", 0);
  update();
  auto out = mix(3);
  EXPECT_FLOAT_EQ(out[0], 0);
  EXPECT_FLOAT_EQ(out[2], 2048 * kScale);
  EXPECT_FLOAT_EQ(out[4], 4096 * kScale);
}

TEST_F(MediaPlay, SilentModeAndToggle) {
  AudioState& st = audio_state();
  EXPECT_FLOAT_EQ(start_master_gain, 0.7079458f);  // -3 dB after the bank is loaded
  media.master_volume_db = -3;
  media.update_master_gain();
  media.set_silent(2);
  EXPECT_EQ(st.master_gain.load(), 0.0f);
  media.set_silent(2);
  EXPECT_FLOAT_EQ(st.master_gain, 0.7079458f);
  media.set_silent(0);
  EXPECT_EQ(st.master_gain.load(), 0.0f);
  media.play_by_name("snowstep2", false, false, 0, "", 0);
  update();
  EXPECT_EQ(mix(4), std::vector<float>(8, 0.0f));
  media.set_silent(7);  // any other mode: not silent
  EXPECT_FLOAT_EQ(st.master_gain, 0.7079458f);
}

TEST_F(MediaPlay, BrokenSoundIsSilentAndEndsAtOnce) {
  EXPECT_EQ(media.play_by_name("broken", false, true, 0, "b", 0), 0);
  update();
  EXPECT_EQ(mix(64), std::vector<float>(128, 0.0f));
  update();
  EXPECT_TRUE(media.has_tag_ended("b"));
  media.seek("b", 1.0);
  EXPECT_EQ(media.channels[0].get_position(), 0.0);
}

TEST_F(MediaPlay, FullPoolIgnoresThePlayWhenNothingFreesASlot) {
  // Hold every memory slot; no mix pass runs, so none comes free.
  std::vector<Sample*> held;
  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    held.push_back(media.sounds[0]->create_sample());
    ASSERT_TRUE(held.back());
  }
  LogCapture::clear();
  EXPECT_EQ(media.play_by_name("snowstep2", false, false, 0, "late", 0), 0);
  EXPECT_TRUE(LogCapture::has("Could not allocate sound, waiting for deallocation...\n"));
  EXPECT_TRUE(LogCapture::has("Ignored play\n"));
  EXPECT_FALSE(media.channels[0].idle);
  update();
  EXPECT_TRUE(media.has_tag_ended("late"));
  for (Sample* s : held) {
    s->alive = false;
    s->release_requested = true;
  }
  mix(1);  // the mixer gives the slots back
  EXPECT_EQ(media.play_by_name("snowstep2", false, false, 0, "again", 0), 0);
  EXPECT_TRUE(media.channels[0].sample);
}

TEST_F(MediaPlay, ReplacedAndStoppedSamplesReturnToThePool) {
  for (int i = 0; i < 600; ++i) {
    ASSERT_GE(media.play_by_name("music", true, false, 0, "m", 0), 0);
    if (i % 3 == 0) {
      media.stop("m");
    }
    update();
    mix(4);
  }
  uint32_t used = 0;
  for (auto& f : sample_pools().memory_in_use) {
    used += f.load();
  }
  EXPECT_LE(used, 2u);
}

// ---- Effects per tag ------------------------------------------------------------------------

class MediaEffects : public MediaPlay {};

TEST_F(MediaEffects, UnsupportedEffectsAreLoggedAndChangeNothing) {
  media.play_by_name("music", false, true, 0, "BGM", 0);
  update();
  media.add_filter_effect_c2("BGM", 1, 350, 0, 1, 0, 50);
  EXPECT_TRUE(LogCapture::has("Media::add_filter_effect_c2: BGM 1 350 0 1 0 50\n"));
  media.add_delay_effect_c2("BGM", 0.25f, -6, 40);
  EXPECT_TRUE(LogCapture::has("Media::add_delay_effect_c2: BGM 0.25 -6 40\n"));
  media.set_effect_param_c2("BGM", 1, 0, 10, 0, 0);
  EXPECT_TRUE(LogCapture::has("Media::set_effect_param_c2: BGM 1 0 10 0 0\n"));
  EXPECT_EQ(media.channels[0].sample->effect_kind.load(), 0u);
  EXPECT_TRUE(media.tag_effects.empty());
}

TEST_F(MediaEffects, LowPassAppliesToPlayingAndLaterSoundsOfTheTag) {
  media.play_by_name("music", false, true, 0, "Music", 0);
  update();
  media.add_filter_effect_c2("MUSIC", 0, 350, 0, 1, 0, 50);
  Sample* playing = media.channels[0].sample;
  EXPECT_EQ(playing->effect_kind.load(), 1u);
  EXPECT_EQ(playing->mix_fraction.load(), 0.5f);
  // A new play with the tag is filtered from its first frame.
  int ch = media.play_by_name("drillchink", false, false, 0, "music", 0);
  Sample* fresh = media.channels[ch].sample;
  EXPECT_EQ(fresh->effect_kind.load(), 1u);
  EXPECT_EQ(fresh->mix_fraction.load(), 0.5f);
  media.stop("music");
  update();
  ch = media.play_by_name("snowstep2", false, false, 0, "music", 0);
  update();
  auto out = mix(1);
  // First frame: b0 x wet, x dry.
  Sample* s = media.channels[ch].sample;
  const auto& c = s->coefficients[s->coefficient_index];
  float x = 4096 * kScale;
  EXPECT_EQ(out[0], 0.5f * x + 0.5f * float(c.b0.load() * x));
}

TEST_F(MediaEffects, RampReachesItsTargetInItsTimeWhateverTheChannelCount) {
  media.add_filter_effect_c2("fx", 0, 1000, 0, 0, 0, 50);
  media.play_by_name("music", false, true, 0, "fx", 0);
  media.play_by_name("drillchink", false, true, 0, "fx", 0);
  update();
  media.set_effect_param_c2("fx", 0, 0, 100, 1, 0.5f);
  float expected = 0.5f;
  for (int frame = 0; frame < 5; ++frame) {
    update(0.1);
    expected = std::min(expected + 0.1f, 1.0f);
    EXPECT_NEAR(media.tag_effects["fx"].mix, expected, 1e-6) << frame;
    EXPECT_EQ(media.channels[0].sample->mix_fraction.load(), media.tag_effects["fx"].mix);
    EXPECT_EQ(media.channels[1].sample->mix_fraction.load(), media.tag_effects["fx"].mix);
  }
  update(0.1);
  EXPECT_EQ(media.tag_effects["fx"].mix, 1.0f);
  EXPECT_EQ(media.tag_effects["fx"].mix_rate, 0.0f);
}

TEST_F(MediaEffects, FilterChangeDuringARampKeepsTheRamp) {
  media.add_filter_effect_c2("fx", 0, 1000, 0, 0, 0, 0);
  media.play_by_name("music", false, true, 0, "fx", 0);
  update();
  media.set_effect_param_c2("fx", 0, 0, 100, 1, 1.0f);
  update(0.25);
  media.add_filter_effect_c2("fx", 0, 5000, 0, 0, 0, 80);
  TagEffect& e = media.tag_effects["fx"];
  EXPECT_EQ(e.frequency, 5000.0);
  EXPECT_FLOAT_EQ(e.mix, 0.25f);
  EXPECT_FLOAT_EQ(e.mix_rate, 1.0f);
  EXPECT_FLOAT_EQ(media.channels[0].sample->mix_fraction, 0.25f);
}

TEST_F(MediaEffects, MixWithoutRampOrWithoutRampTimeIsSetAtOnce) {
  media.add_filter_effect_c2("fx", 0, 1000, 0, 0, 0, 50);
  media.play_by_name("music", false, true, 0, "fx", 0);
  update();
  Sample* s = media.channels[0].sample;
  media.set_effect_param_c2("fx", 0, 0, 0, 0, 0);
  EXPECT_EQ(s->mix_fraction.load(), 0.0f);
  EXPECT_EQ(s->effect_kind.load(), 1u);  // the filter stays in place
  for (float time : {0.0f, -1.0f, std::nanf("")}) {
    media.set_effect_param_c2("fx", 0, 0, 70, 1, time);
    EXPECT_FLOAT_EQ(s->mix_fraction, 0.7f) << time;
    EXPECT_EQ(media.tag_effects["fx"].mix_rate, 0.0f);
    media.set_effect_param_c2("fx", 0, 0, 10, 0, 0);
  }
}

TEST_F(MediaEffects, RemovingEffectsUnfiltersPlayingAndLaterSounds) {
  media.add_filter_effect_c2("fx", 0, 0, 0, 0, 0, 100);  // wet: silence
  media.play_by_name("music", false, true, 0, "fx", 0);
  update();
  mix(4);
  media.remove_effects_c2("FX");
  EXPECT_EQ(media.channels[0].sample->effect_kind.load(), 0u);
  auto out = mix(1);
  EXPECT_EQ(out[0], 4 * 256 * kScale);
  int ch = media.play_by_name("drillchink", false, false, 0, "fx", 0);
  EXPECT_EQ(media.channels[ch].sample->effect_kind.load(), 0u);
}

TEST_F(MediaEffects, MixSetOnATagWithoutFilterStartsLaterPlaysWithAClosedFilter) {
  media.set_effect_param_c2("quiet", 0, 0, 100, 0, 0);
  media.play_by_name("snowstep2", false, false, 0, "quiet", 0);
  update();
  EXPECT_EQ(media.channels[0].sample->effect_kind.load(), 1u);
  EXPECT_EQ(mix(4), std::vector<float>(8, 0.0f));
}

// ---- Sound bank -------------------------------------------------------------------------------

TEST(SoundBank, PreloadCountStopsAtTheRowThatReachesTheBudget) {
  std::vector<SoundRow> rows(5, SoundRow{1, 1, 0, 44100, 100, 0});
  EXPECT_EQ(preload_count(rows, 1000), 4u);  // 200 bytes each: 1000 is reached at row 4
  EXPECT_EQ(preload_count(rows, 1001), 5u);
  EXPECT_EQ(preload_count(rows, 200), 0u);
  EXPECT_EQ(preload_count({}, 200), 0u);
}

class SoundBankLoad : public MediaTest {};

TEST_F(SoundBankLoad, ShortSoundsArePreloadedAndTheRestStreamed) {
  for (int i = 0; i < 10; ++i) {
    bank.add_wav("s" + std::to_string(i), WavFormat{1, 1, 44100},
                 make_pcm(100 + i, 1, [i](uint32_t f, uint32_t) { return int(f + i * 1000); }));
  }
  // Running PCM bytes: 200, 402, ... the seventh row reaches 1400.
  load(1400);
  ASSERT_EQ(media.sounds.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    if (i < 6) {
      auto* p = dynamic_cast<PreloadedSound*>(media.sounds[i].get());
      ASSERT_TRUE(p);
      EXPECT_EQ(p->count, uint32_t(100 + i));
      EXPECT_EQ(p->pcm[5], 5 + i * 1000);
    } else {
      auto* s = dynamic_cast<StreamedSound*>(media.sounds[i].get());
      ASSERT_TRUE(s);
      EXPECT_EQ(s->archive_offset, bank.archive.sound_offset(i));
      EXPECT_EQ(s->length, uint32_t(100 + i));
    }
  }
}

TEST_F(SoundBankLoad, EveryRowFitsAndEachIsBuiltOnce) {
  for (int i = 0; i < 100; ++i) {
    bank.add_wav("s" + std::to_string(i), WavFormat{1, 2, 44100},
                 make_pcm(10, 2, [i](uint32_t f, uint32_t c) { return int(i * 100 + f * 2 + c); }));
  }
  load();
  for (int i = 0; i < 100; ++i) {
    auto* p = dynamic_cast<PreloadedSound*>(media.sounds[i].get());
    ASSERT_TRUE(p) << i;
    EXPECT_EQ(p->sound_index, uint32_t(i));
    EXPECT_EQ(p->channels, 2u);
    ASSERT_EQ(p->count, 20u);
    EXPECT_EQ(p->pcm[19], i * 100 + 19);  // the last sound's data reaches the block end
  }
}

}  // namespace
