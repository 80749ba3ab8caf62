// Runs the decoder fuzz entry over damaged copies of the fixture files, so every test run
// (under the sanitizers) covers the readers' bounds even where no fuzzer is built.
#include <gtest/gtest.h>

#include <random>

#include "audio_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace audio_test;

namespace {

TEST(DecoderFuzzSmoke, DamagedFixturesNeitherCrashNorReadOutOfBounds) {
  struct Seed {
    const char* file;
    uint8_t format;  // first byte: 0 WAV, 1 Ogg
  };
  const Seed seeds[] = {{"stereo_ramp_44100.wav", 0},
                        {"mono_ramp_22050.wav", 0},
                        {"tone_1000hz_stereo.ogg", 1},
                        {"six_channels.ogg", 1}};
  std::mt19937 rng(12345);
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.file);
    std::vector<uint8_t> base = read_file(testdata_path(seed.file));
    ASSERT_FALSE(base.empty());
    base.insert(base.begin(), seed.format);
    for (int round = 0; round < 150; ++round) {
      std::vector<uint8_t> input = base;
      switch (round % 3) {
        case 0:  // flip a few bytes, often in the header
          for (int i = 0; i < 4; ++i) {
            size_t at = 1 + rng() % std::min<size_t>(input.size() - 1, round % 2 ? 64 : input.size());
            input[at] = uint8_t(rng());
          }
          break;
        case 1:  // cut short
          input.resize(1 + rng() % (input.size() - 1));
          break;
        case 2:  // a chunk or page size made huge
          if (input.size() > 48) {
            size_t at = 1 + 4 * (rng() % 12);
            input[at] = input[at + 1] = input[at + 2] = input[at + 3] = 0xFF;
          }
          break;
      }
      // Exact-size heap copy so the sanitizers see any read past the end.
      std::unique_ptr<uint8_t[]> exact(new uint8_t[input.size()]);
      std::copy(input.begin(), input.end(), exact.get());
      LogCapture quiet;
      LLVMFuzzerTestOneInput(exact.get(), input.size());
    }
  }
}

}  // namespace
