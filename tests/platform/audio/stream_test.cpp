#include <cmath>

#include "media_fixture.h"

using namespace audio_test;

namespace {

constexpr uint32_t kRate = 44100;

int16_t ramp_value(uint32_t i) { return int16_t(int(i * 7 % 30000) - 15000); }

std::vector<int16_t> ramp(uint32_t frames) {
  return make_pcm(frames, 1, [](uint32_t i, uint32_t) { return ramp_value(i); });
}

// Streamed sounds, with the test running both the mix passes and the stream thread's passes.
// Sounds: 0 "tick" (preloaded), 1 "long" 3 s, 2 "short" 1.5 s, 3 "tone" (Ogg), 4 "garbage"
// (an Ogg that does not open), 5 "empty" (a WAV without samples), 6 "longer" 6 s.
class StreamPlay : public MediaTest {
protected:
  void SetUp() override {
    bank.add_wav("tick", WavFormat{1, 1, kRate}, {1});
    bank.add_wav("long", WavFormat{1, 1, kRate}, ramp(3 * kRate));
    bank.add_wav("short", WavFormat{1, 1, kRate}, ramp(kRate * 3 / 2));
    tone = read_file(testdata_path("tone_1000hz_stereo.ogg"));
    bank.add("tone", 2, 2, kRate, 2 * 11025, tone);
    bank.add("garbage", 2, 2, kRate, 1000, std::vector<uint8_t>(300, 0x42));
    bank.add("empty", 1, 1, kRate, 0, make_wav(WavFormat{1, 1, kRate}, {}));
    bank.add_wav("longer", WavFormat{1, 1, kRate}, ramp(6 * kRate));
    load(4);  // only "tick" is preloaded
    ASSERT_TRUE(dynamic_cast<StreamedSound*>(media.sounds[1].get()));
  }

  // One output buffer, then the stream thread's work, as the threads would interleave.
  std::vector<float> pass(uint32_t frames = 1024) {
    auto out = mix(frames);
    while (stream_pass()) {
    }
    return out;
  }
  // Plays and lets the stream thread fill the ring; answers the channel.
  Channel& start(const char* name, bool loop, const char* tag) {
    int ch = media.play_by_name(name, false, loop, 0, tag, 0);
    EXPECT_GE(ch, 0);
    update();
    while (stream_pass()) {
    }
    return media.channels[ch < 0 ? 0 : ch];
  }

  std::vector<uint8_t> tone;
};

TEST_F(StreamPlay, OneShotStreamPlaysEverySampleThenReportsItsEnd) {
  start("long", false, "s");
  std::vector<float> left;
  for (int i = 0; i < 140 && left.size() < 3 * kRate + 2048; ++i) {
    auto out = pass();
    for (uint32_t f = 0; f < 1024; ++f) {
      left.push_back(out[2 * f]);
    }
  }
  for (uint32_t i = 0; i < 3 * kRate; ++i) {
    ASSERT_EQ(left[i], float(ramp_value(i)) * kScale) << i;
  }
  EXPECT_EQ(left[3 * kRate], 0.0f);
  update();
  EXPECT_TRUE(media.has_tag_ended("s"));
  EXPECT_FALSE(LogCapture::has_prefix("Audio: stream underrun"));
}

TEST_F(StreamPlay, LoopingStreamWrapsWithoutUnderrun) {
  Channel& ch = start("short", true, "loop");
  const uint32_t len = kRate * 3 / 2;
  uint32_t frame = 0;
  for (int i = 0; i < 300; ++i) {  // about 7 seconds
    auto out = pass();
    for (uint32_t f = 0; f < 1024; ++f, ++frame) {
      ASSERT_EQ(out[2 * f], float(ramp_value(frame % len)) * kScale) << frame;
    }
    update();
    ASSERT_FALSE(media.has_tag_ended("loop"));
  }
  EXPECT_FALSE(LogCapture::has_prefix("Audio: stream underrun"));
  EXPECT_NEAR(ch.get_position(), double(frame % len) / kRate, 1e-9);
}

TEST_F(StreamPlay, SeekRefillsFromTheTargetAndReportsItMeanwhile) {
  Channel& ch = start("long", false, "s");
  pass();  // the stream thread has now decoded the whole sound: the decoder is at its end
  media.seek("s", 2.0);
  // Until the stream thread has refilled, the position is the target.
  EXPECT_DOUBLE_EQ(ch.get_position(), 2.0);
  mix(256);
  EXPECT_DOUBLE_EQ(ch.get_position(), 2.0);
  while (stream_pass()) {
  }
  auto out = pass(4);
  for (uint32_t f = 0; f < 4; ++f) {
    EXPECT_EQ(out[2 * f], float(ramp_value(2 * kRate + f)) * kScale) << f;
  }
  EXPECT_DOUBLE_EQ(ch.get_position(), 2.0 + 4.0 / kRate);
}

TEST_F(StreamPlay, OggStreamMatchesThePreloadedDecode) {
  OggDecoder d(tone.data(), tone.size());
  d.compute_length();
  std::vector<int16_t> pcm(d.length);
  d.read(pcm.data(), uint32_t(pcm.size()));
  start("tone", false, "t");
  auto out = pass(2048);
  for (uint32_t i = 0; i < 4096; ++i) {
    ASSERT_EQ(out[i], float(pcm[i]) * kScale) << i;
  }
}

TEST_F(StreamPlay, UnderrunIsCountedThenLoggedAndPlaybackGoesOn) {
  int index = media.play_by_name("longer", false, false, 0, "s", 0);
  update();
  stream_pass();  // the first two seconds
  Channel& ch = media.channels[index];
  // Mixing on without the stream thread reaches the written end.
  for (int i = 0; i < 90; ++i) {
    mix(1024);
  }
  auto* s = static_cast<StreamSample*>(ch.sample);
  EXPECT_GT(s->underruns.load(), 0u);
  EXPECT_EQ(mix(16), std::vector<float>(32, 0.0f));  // nothing new to play
  while (stream_pass()) {
  }
  EXPECT_TRUE(LogCapture::has_prefix("Audio: stream underrun: "));
  auto out = pass(1);
  EXPECT_EQ(out[0], float(ramp_value(2 * kRate)) * kScale);  // goes on where it stopped
}

TEST_F(StreamPlay, StreamsWithoutDataEndInsteadOfPlayingForever) {
  for (const char* name : {"garbage", "empty"}) {
    SCOPED_TRACE(name);
    LogCapture::clear();
    start(name, true, "bad");
    EXPECT_EQ(pass(64), std::vector<float>(128, 0.0f));
    update();
    EXPECT_TRUE(media.has_tag_ended("bad"));
  }
}

TEST_F(StreamPlay, GarbageStreamLogsWhyItCouldNotOpen) {
  start("garbage", false, "bad");
  EXPECT_TRUE(LogCapture::has_prefix("stb_vorbis_open_file_section failed: "));
  EXPECT_TRUE(LogCapture::has("Could not load sound\n"));
}

TEST_F(StreamPlay, StoppedStreamSlotsComeBackThroughMixerAndStreamThread) {
  for (int i = 0; i < 300; ++i) {  // more plays than the pool has slots
    ASSERT_GE(media.play_by_name("long", true, false, 0, "s", 0), 0) << i;
    update();
    pass(64);
    media.stop("s");
    pass(64);
  }
  uint32_t used = 0;
  for (auto& f : sample_pools().stream_in_use) {
    used += f.load();
  }
  EXPECT_EQ(used, 0u);
}

}  // namespace
