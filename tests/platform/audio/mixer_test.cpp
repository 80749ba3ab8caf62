#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

#include "audio_test_support.h"
#include "platform/audio/sample.h"

using namespace audio_test;

namespace {

// A memory sample over the given PCM, playing, outside the pools.
struct TestSample {
  std::vector<int16_t> pcm;
  MemorySample s;

  TestSample(std::vector<int16_t> data, uint32_t channels, uint32_t rate, bool loop = false)
      : pcm(std::move(data)) {
    s.reset_fields();
    s.data = pcm.data();
    s.buffer_length = s.length = uint32_t(pcm.size());
    s.channels = channels;
    s.sample_rate = rate;
    s.update_step();
    s.set_loop(loop);
    s.alive = true;
    s.play();
  }
  std::vector<float> mix(uint32_t frames, float master = 1.0f) {
    std::vector<float> out(frames * 2, 0.0f);
    s.mix(out.data(), uint32_t(out.size()), master);
    return out;
  }
};

constexpr float k = 1.0f / 32768.0f;

TEST(SampleMix, StereoAddsEachSideWithItsGainAndStopsAtTheEnd) {
  // Values that are exact in float after scaling, so every output sample can be compared exactly.
  TestSample t({4096, -8192, 16384, 2048, -4096, 1024}, 2, 44100);
  t.s.gain = 0.5f;
  t.s.left_gain = 1.0f;
  t.s.right_gain = 0.5f;
  std::vector<float> out(8, 0.25f);  // mixing adds to what is there
  t.s.mix(out.data(), 8, 0.5f);
  const float expected[8] = {0.25f + 4096 * k * 0.25f,  0.25f - 8192 * k * 0.125f,
                             0.25f + 16384 * k * 0.25f, 0.25f + 2048 * k * 0.125f,
                             0.25f - 4096 * k * 0.25f,  0.25f + 1024 * k * 0.125f,
                             0.25f,                     0.25f};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(out[i], expected[i]) << i;
  }
  EXPECT_FALSE(t.s.playing);
  EXPECT_EQ(t.s.get_state(), 0);
  EXPECT_DOUBLE_EQ(t.s.get_position(), 3.0 / 44100);  // a finished one-shot: its whole duration
}

TEST(SampleMix, MonoGoesToBothSides) {
  TestSample t({8192, -16384}, 1, 44100);
  auto out = t.mix(2);
  EXPECT_EQ(out, (std::vector<float>{0.25f, 0.25f, -0.5f, -0.5f}));
}

TEST(SampleMix, LoopWrapsToTheFirstSampleAndPositionStaysInTheLoop) {
  TestSample t({1024, 2048, 4096}, 1, 44100, true);
  auto out = t.mix(7);
  const float v[3] = {1024 * k, 2048 * k, 4096 * k};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(out[2 * i], v[i % 3]) << i;
  }
  EXPECT_TRUE(t.s.playing);
  EXPECT_DOUBLE_EQ(t.s.get_position(), 1.0 / 44100);  // 7 mod 3
}

TEST(SampleMix, OutputShorterThanTheSoundResumesWhereItLeftOff) {
  TestSample t(make_pcm(10, 2, [](uint32_t i, uint32_t c) { return int(i * 1024 + c * 512); }), 2,
               44100);
  auto a = t.mix(4);
  auto b = t.mix(4);
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_EQ(b[0], 4 * 1024 * k);
  EXPECT_EQ(b[1], (4 * 1024 + 512) * k);
  EXPECT_TRUE(t.s.playing);
}

struct StepCase {
  uint32_t rate;
  float playback_rate;
  bool resample;
  uint32_t step;
};

TEST(SampleStep, FollowsSampleRateTimesPlaybackRate) {
  const StepCase cases[] = {
      {44100, 1.0f, false, 0},     {22050, 1.0f, true, 2048},  {44100, 4.0f, true, 16384},
      {11025, 1.0f, true, 1024},   {44100, 0.0f, true, 1},     {44100, 1000.0f, true, 0xFF000},
      {22050, 2.0f, false, 0},
  };
  for (const auto& c : cases) {
    MemorySample s;
    s.reset_fields();
    s.sample_rate = c.rate;
    s.rate = c.playback_rate;
    s.update_step();
    SCOPED_TRACE(testing::Message() << c.rate << " x " << c.playback_rate);
    EXPECT_EQ(s.resample.load(), c.resample);
    if (c.resample) {
      EXPECT_EQ(s.step.load(), c.step);
    }
  }
}

TEST(SampleResample, HalfRateInterpolatesMidpoints) {
  TestSample t({0, 4096, 8192, 16384}, 1, 22050);
  auto out = t.mix(8);
  // Last frame interpolates towards silence (one-shot).
  const float expected[8] = {0, 2048 * k, 4096 * k, 6144 * k, 8192 * k, 12288 * k, 16384 * k,
                             8192 * k};
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;
    EXPECT_FLOAT_EQ(out[2 * i + 1], expected[i]) << i;
  }
  EXPECT_FALSE(t.s.playing);
  std::vector<float> after(4, 0.0f);
  t.s.mix(after.data(), 4, 1.0f);
  EXPECT_EQ(after, std::vector<float>(4, 0.0f));
}

TEST(SampleResample, LoopInterpolatesTheLastFrameAgainstTheFirst) {
  TestSample t(make_pcm(3, 2, [](uint32_t i, uint32_t c) { return int((i + 1) * 4096 * (c ? -1 : 1)); }),
               2, 22050, true);
  auto out = t.mix(7);
  // Source frames 1, 2, 3 (x 4096), then back to 1: midpoints between neighbours.
  const float left[7] = {4096 * k,  6144 * k, 8192 * k,  10240 * k,
                         12288 * k, 8192 * k, 4096 * k};
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], left[i]) << i;
    EXPECT_FLOAT_EQ(out[2 * i + 1], -left[i]) << i;
  }
  EXPECT_TRUE(t.s.playing);
}

TEST(SampleResample, FourTimesRateTakesEveryFourthFrame) {
  TestSample t(make_pcm(16, 1, [](uint32_t i, uint32_t) { return int(i * 1024); }), 1, 44100);
  t.s.rate = 4.0f;
  t.s.update_step();
  auto out = t.mix(5);
  const float expected[5] = {0, 4 * 1024 * k, 8 * 1024 * k, 12 * 1024 * k, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;
  }
  EXPECT_FALSE(t.s.playing);
}

TEST(SampleResample, LongSoundAcrossChunksMatchesInterpolation) {
  // More than one 4096-sample chunk, with a step that does not divide it.
  const uint32_t frames = 10000;
  TestSample t(make_pcm(frames, 1, [](uint32_t i, uint32_t) { return int(i % 2000) * 8; }), 1,
               30000);
  const uint32_t step = t.s.step;
  ASSERT_EQ(step, uint32_t(std::trunc(30000.0f / 44100.0f * 4096.0f)));
  auto out = t.mix(6000);
  for (uint32_t j = 0; j < 6000; ++j) {
    uint64_t p = uint64_t(j) * step;
    uint32_t i = uint32_t(p >> 12);
    float a = float(t.pcm[i]) * k, b = float(t.pcm[i + 1]) * k;
    float want = a + (b - a) * float(p & 4095) / 4096.0f;
    ASSERT_NEAR(out[2 * j], want, 1e-6f) << j;
  }
}

TEST(SampleSeek, OneShotClampsToItsEndAndLoopWraps) {
  TestSample once({0, 1, 2, 3, 4, 5, 6, 7}, 2, 4);  // 4 frames at 4 Hz: one second
  once.s.seek(0.5);
  EXPECT_EQ(once.s.pending_read_position.load(), 4);
  EXPECT_DOUBLE_EQ(once.s.get_position(), 0.5);
  once.s.seek(3.0);
  EXPECT_EQ(once.s.pending_read_position.load(), 8);
  EXPECT_DOUBLE_EQ(once.s.get_position(), 1.0);

  TestSample looped({0, 1, 2, 3, 4, 5, 6, 7}, 2, 4, true);
  looped.s.seek(2.25);  // frame 9 -> sample 18 -> 18 mod 8
  EXPECT_EQ(looped.s.pending_read_position.load(), 2);
  EXPECT_DOUBLE_EQ(looped.s.get_position(), 0.25);
}

TEST(SampleSeek, NonFiniteTimesStayInsideTheSound) {
  const double inf = std::numeric_limits<double>::infinity();
  for (bool loop : {false, true}) {
    TestSample t({0, 1, 2, 3, 4, 5, 6, 7}, 2, 4, loop);
    t.s.seek(std::nan(""));
    EXPECT_EQ(t.s.pending_read_position.load(), 0);
    t.s.seek(-inf);
    EXPECT_EQ(t.s.pending_read_position.load(), 0);
    t.s.seek(inf);
    int32_t p = t.s.pending_read_position.load();
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 8);
    t.mix(8);  // reads nothing outside the data
  }
}

TEST(SampleSeek, MixerStartsFromTheSoughtSample) {
  TestSample t({1024, 2048, 4096, 8192}, 1, 44100);
  t.s.seek(2.0 / 44100);
  auto out = t.mix(2);
  EXPECT_EQ(out[0], 4096 * k);
  EXPECT_EQ(out[2], 8192 * k);
}

TEST(SampleMix, EmptySoundIsSilentAndEndsAtOnce) {
  for (bool loop : {false, true}) {
    for (uint32_t rate : {0u, 44100u, 22050u}) {
      SCOPED_TRACE(testing::Message() << "loop " << loop << " rate " << rate);
      TestSample t({}, 1, rate, loop);
      auto out = t.mix(64);
      EXPECT_EQ(out, std::vector<float>(128, 0.0f));
      EXPECT_FALSE(t.s.playing);
      t.s.seek(1.0);
      EXPECT_EQ(t.s.get_position(), 0.0);
    }
  }
}

// ---- Low-pass filter ----------------------------------------------------------------------------

struct Coefficients {
  double b0, b1, b2, a1, a2;
};

Coefficients coefficients_of(const Sample& s) {
  const auto& c = s.coefficients[s.coefficient_index.load()];
  return {c.b0.load(), c.b1.load(), c.b2.load(), c.a1.load(), c.a2.load()};
}

double response(const Coefficients& c, double hz) {
  std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * hz / 44100.0);
  std::complex<double> z2 = z1 * z1;
  return std::abs((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2));
}

TEST(LowPass, CoefficientsAtTheLimits) {
  MemorySample s;
  s.reset_fields();
  s.set_lowpass(22050, 0, 1, 1);
  Coefficients pass = coefficients_of(s);
  EXPECT_EQ(pass.b0, 1.0);
  EXPECT_EQ(pass.b1, 0.0);
  EXPECT_EQ(pass.b2, 0.0);
  EXPECT_EQ(pass.a1, 0.0);
  EXPECT_EQ(pass.a2, 0.0);
  EXPECT_EQ(s.effect_kind.load(), 1u);

  for (float f : {0.0f, -5.0f}) {
    s.set_lowpass(f, 0, 1, 1);
    Coefficients none = coefficients_of(s);
    EXPECT_EQ(none.b0, 0.0);
    EXPECT_EQ(none.a1, 0.0);
  }

  s.set_lowpass(10000, 0, 1, 1);
  Coefficients direct = coefficients_of(s);
  s.set_lowpass(5000, 1200, 1, 1);  // one octave up
  Coefficients detuned = coefficients_of(s);
  EXPECT_NEAR(detuned.b0, direct.b0, 1e-12);
  EXPECT_NEAR(detuned.a1, direct.a1, 1e-12);
  EXPECT_NEAR(detuned.a2, direct.a2, 1e-12);
}

TEST(LowPass, CoefficientsFollowTheFormula) {
  MemorySample s;
  s.reset_fields();
  s.set_lowpass(350, 0, 1, 0.5f);
  // The formula worked by hand for 350 Hz and Q 1 dB.
  double c = 350.0 / 22050.0;
  double g = std::pow(10.0, 0.05);
  double d = std::sqrt((4 - std::sqrt(16 - 16 / (g * g))) / 2);
  double sn = 0.5 * d * std::sin(std::numbers::pi * c);
  double beta = 0.5 * (1 - sn) / (1 + sn);
  double gamma = (0.5 + beta) * std::cos(std::numbers::pi * c);
  double alpha = 0.25 * (0.5 + beta - gamma);
  Coefficients got = coefficients_of(s);
  EXPECT_DOUBLE_EQ(got.b0, 2 * alpha);
  EXPECT_DOUBLE_EQ(got.b1, 4 * alpha);
  EXPECT_DOUBLE_EQ(got.a1, -2 * gamma);
  EXPECT_DOUBLE_EQ(got.a2, 2 * beta);
  // A low-pass: unity at DC, steep above the cutoff.
  EXPECT_NEAR(response(got, 0), 1.0, 1e-9);
  EXPECT_LT(response(got, 3500), 0.02);
  EXPECT_EQ(s.mix_fraction.load(), 0.5f);
}

// Steady-state amplitude of a filtered sine measured from the mixed output.
double measured_gain(float cutoff, double hz, float mix) {
  const uint32_t frames = 44100;
  TestSample t(make_pcm(frames, 1,
                        [&](uint32_t i, uint32_t) {
                          return int(std::lround(16000 * std::sin(2 * std::numbers::pi * hz * i / 44100)));
                        }),
               1, 44100);
  t.s.set_lowpass(cutoff, 0, 0, mix);
  auto out = t.mix(frames);
  double peak = 0;
  for (uint32_t i = frames / 2; i < frames; ++i) {  // after the filter settled
    peak = std::max(peak, std::abs(double(out[2 * i])));
  }
  return peak / (16000.0 / 32768.0);
}

TEST(LowPass, MixedOutputFollowsTheFilterResponse) {
  MemorySample probe;
  probe.reset_fields();
  probe.set_lowpass(1000, 0, 0, 1);
  Coefficients c = coefficients_of(probe);
  for (double hz : {100.0, 1000.0, 3000.0, 8000.0}) {
    SCOPED_TRACE(hz);
    EXPECT_NEAR(measured_gain(1000, hz, 1.0f), response(c, hz), 0.01);
  }
  // Half wet, half dry at a frequency the filter removes: the dry half remains.
  EXPECT_NEAR(measured_gain(1000, 8000, 0.5f), 0.5 + 0.5 * response(c, 8000), 0.02);
  // A filter of 0 Hz passes nothing wet.
  EXPECT_NEAR(measured_gain(0, 440, 1.0f), 0.0, 1e-9);
}

TEST(LowPass, WetSignalMatchesTheDifferenceEquationSampleForSample) {
  auto pcm = make_pcm(300, 2, [](uint32_t i, uint32_t c) { return int((i * 977 + c * 5000) % 20000) - 10000; });
  TestSample t(pcm, 2, 44100);
  t.s.set_lowpass(2000, 0, 3, 0.75f);
  Coefficients c = coefficients_of(t.s);
  auto out = t.mix(300);
  double st[2][4] = {};
  for (uint32_t i = 0; i < 600; ++i) {
    double* z = st[i & 1];
    float x = float(pcm[i]) * k;
    float y = float(c.b0 * x + c.b1 * z[0] + c.b2 * z[1] - c.a1 * z[2] - c.a2 * z[3]);
    z[1] = z[0];
    z[0] = x;
    z[3] = z[2];
    z[2] = y;
    ASSERT_EQ(out[i], 0.25f * x + 0.75f * y) << i;
  }
}

}  // namespace
