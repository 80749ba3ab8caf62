// Cost of the mix against real time: 64 playing channels, half of them streamed Ogg Vorbis, for
// one second of output. "mix_to_real" is mix time over the duration of the sound mixed; below 1
// the mixer keeps up, and 0.01 means one percent of a core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/audio/audio_log.h"
#include "platform/audio/media.h"
#include "platform/xaudio2/audio_output.h"

namespace {

constexpr uint32_t kPasses = 43;  // 43 x 1024 frames: one second at 44100 Hz
constexpr double kAudioSeconds = kPasses * 1024.0 / 44100.0;

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v);
  put16(b, v >> 16);
}

std::vector<uint8_t> sine_wav(uint32_t rate, uint32_t channels, uint32_t frames, double hz) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  put32(b, 16);
  put16(b, 1);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * channels * 2);
  put16(b, channels * 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, frames * channels * 2);
  for (uint32_t i = 0; i < frames * channels; ++i) {
    put16(b, uint16_t(int16_t(8000 * std::sin(6.283185307 * hz * (i / channels) / rate))));
  }
  return b;
}

class BenchArchive final : public SoundArchive {
public:
  void add(const std::vector<uint8_t>& bytes) {
    offsets_.push_back(data_.size());
    data_.insert(data_.end(), bytes.begin(), bytes.end());
  }
  uint64_t sound_offset(uint32_t i) const override { return offsets_[i]; }
  uint64_t block_end() const override { return data_.size(); }
  std::unique_ptr<ByteSource> open_window(uint64_t offset, uint64_t size) const override {
    return std::make_unique<MemorySource>(data_.data() + offset,
                                          size_t(std::min<uint64_t>(size, data_.size() - offset)));
  }

private:
  std::vector<uint8_t> data_;
  std::vector<uint64_t> offsets_;
};

struct Scene {
  BenchArchive archive;
  std::vector<SoundRow> rows;
  std::vector<const char*> names;
  Media media;

  Scene() {
    set_audio_log_sink([](std::string_view) {});
    // 32 preloaded sounds: 2 s each, a mix of rates and channel counts (the resampler runs on
    // the 22050 Hz ones), then 32 streamed: the Ogg fixture, looping.
    static const char* kNames[64];
    static std::string storage[64];
    for (int i = 0; i < 32; ++i) {
      uint32_t rate = i % 4 == 3 ? 22050 : 44100;
      uint32_t ch = i % 2 ? 2 : 1;
      auto wav = sine_wav(rate, ch, rate * 2, 200 + i * 37);
      archive.add(wav);
      rows.push_back(SoundRow{1, uint8_t(ch), 0, rate, rate * 2 * ch, uint32_t(wav.size())});
    }
    std::ifstream f(std::string(AUDIO_TESTDATA) + "/tone_1000hz_stereo.ogg", std::ios::binary);
    std::vector<uint8_t> ogg{std::istreambuf_iterator<char>(f), {}};
    for (int i = 0; i < 32; ++i) {
      archive.add(ogg);
      rows.push_back(SoundRow{2, 2, 0, 44100, 0x7FFFFFFF, uint32_t(ogg.size())});
    }
    for (int i = 0; i < 64; ++i) {
      storage[i] = "s" + std::to_string(i);
      kNames[i] = storage[i].c_str();
    }
    names.assign(kNames, kNames + 64);
    media.output_mode = AudioOutputMode::manual;
    media.load_sound_bank(SoundBankSource{SoundTable{rows, names}, &archive, 32ull * 1000000});
    for (int i = 0; i < 64; ++i) {
      media.play_sound(i, false, true, -12, i % 8 == 0 ? "fx" : "", 0);
    }
    media.add_filter_effect_c2("fx", 0, 800, 0, 1, 0, 50);
    media.update(1.0 / 60);
    while (stream_pass()) {
    }
  }
  ~Scene() {
    media.shutdown();
    set_audio_log_sink(nullptr);
  }
};

// The mix passes alone (what the output thread does).
void BM_Mix64Channels(benchmark::State& state) {
  Scene scene;
  std::vector<float> buffer(2048);
  for (auto _ : state) {
    for (uint32_t p = 0; p < kPasses; ++p) {
      mix_output(buffer.data(), 8192);
      state.PauseTiming();
      while (stream_pass()) {
      }
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["mix_to_real"] = benchmark::Counter(
      kAudioSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix64Channels)->Unit(benchmark::kMillisecond);

// The mix passes together with the decoding of the 32 streams (output and stream threads).
void BM_Mix64ChannelsWithStreaming(benchmark::State& state) {
  Scene scene;
  std::vector<float> buffer(2048);
  for (auto _ : state) {
    for (uint32_t p = 0; p < kPasses; ++p) {
      mix_output(buffer.data(), 8192);
      while (stream_pass()) {
      }
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["mix_to_real"] = benchmark::Counter(
      kAudioSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix64ChannelsWithStreaming)->Unit(benchmark::kMillisecond);

}  // namespace
