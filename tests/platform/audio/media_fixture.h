// A Media over a small in-memory sound bank, with no output thread: the test runs the mix passes.
#pragma once

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/media.h"
#include "platform/xaudio2/audio_output.h"

namespace audio_test {

constexpr float kScale = 1.0f / 32768.0f;

class MediaTest : public testing::Test {
protected:
  // Subclasses add sounds to bank before calling load().
  void load(uint64_t budget = 0x1F400000) {
    source_ = bank.source(budget);
    media.output_mode = AudioOutputMode::manual;
    media.load_sound_bank(source_);
    // Unity master gain keeps the mixed samples exact; the start-up value is checked on its own.
    start_master_gain = audio_state().master_gain.load();
    media.master_volume_db = 0;
    media.update_master_gain();
    LogCapture::clear();
  }
  void TearDown() override { media.shutdown(); }

  // One mix pass of the given frames, as the output thread would run it.
  std::vector<float> mix(uint32_t frames) {
    std::vector<float> out(frames * 2);
    mix_output(out.data(), frames * 8);
    return out;
  }
  void update(double frame_seconds = 1.0 / 60) { media.update(frame_seconds); }

  LogCapture log;
  float start_master_gain = 0;
  FixtureBank bank;
  Media media;

private:
  SoundBankSource source_;
};

}  // namespace audio_test
