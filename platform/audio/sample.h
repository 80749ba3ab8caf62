// Playing-sound objects: one per play, taken from two fixed pools (memory and stream), mixed by
// the output thread into interleaved stereo float at 44100 Hz.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/decoder.h"

class PreloadedSound;
class StreamedSound;
class SoundArchive;

constexpr uint32_t kOutputRate = 44100;
constexpr uint32_t kPoolSlots = 256;

// Low-pass biquad coefficients. The main thread writes the set the mixer is not reading and then
// publishes it by flipping an index, so a mix pass always reads one whole set.
struct FilterCoefficients {
  std::atomic<double> b0{0}, b1{0}, b2{0}, a1{0}, a2{0};
};

struct FilterSide {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // previous two inputs and outputs
};

class Sample {
public:
  virtual ~Sample() = default;
  virtual int get_state() const = 0;  // 2 while playing, else 0
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool get_loop() const = 0;
  virtual void set_loop(bool loop) = 0;
  virtual void seek(double seconds) = 0;
  virtual double get_position() const = 0;

  // Recomputes the resampling step from the sample rate and the playback rate.
  void update_step();
  // Adds n floats of interleaved stereo; master is the pass's master gain.
  void mix(float* out, uint32_t n, float master);
  void mix_direct(float* out, uint32_t n, float master);
  void mix_filtered(float* out, uint32_t n, float master);
  // frequency in Hz, detune in cents, q in dB, mix the wet fraction.
  void set_lowpass(float frequency, float detune, float q, float mix);
  // Takes a pending read position set by a seek (mixer thread).
  void take_pending_read_position();

  // Resets every field to its free-slot value.
  void reset_fields();

  std::atomic<bool> alive{false};
  std::atomic<bool> loop{false};  // wrap at the end of data
  std::atomic<bool> stream_loop{false};
  std::atomic<bool> playing{false};
  std::atomic<bool> release_requested{false};
  std::atomic<bool> release_handed_over{false};
  std::atomic<bool> resample{false};
  std::atomic<bool> filling{false};
  std::atomic<bool> stopped{false};
  // The mixer is inside this sample's mix; a refill from the start waits for it to leave.
  std::atomic<bool> mixing{false};
  std::atomic<float> left_gain{1}, right_gain{1};
  std::atomic<float> gain{1};  // 0 to 1
  std::atomic<float> rate{1};
  uint32_t channels = 1;
  std::atomic<uint32_t> step{4096};  // source frames per output frame, in 1/4096
  std::atomic<uint32_t> fraction{0};  // 12 bits; written by the mixer
  uint32_t sample_rate = 0;
  std::atomic<uint32_t> position{0};  // source samples played, modulo 2 x length
  std::atomic<uint32_t> position_frozen{0};
  std::atomic<uint32_t> underruns{0};
  std::atomic<uint32_t> effect_kind{0};  // 0 none, 1 low-pass
  FilterSide filter_state[2];            // left, right; mixer thread only
  FilterCoefficients coefficients[2];
  std::atomic<uint32_t> coefficient_index{0};
  std::atomic<float> mix_fraction{0};  // the filter's wet fraction
  int16_t* data = nullptr;
  std::atomic<int32_t> pending_read_position{-1};
  std::atomic<uint32_t> read_position{0};
  uint32_t buffer_length = 0;
  std::atomic<int32_t> valid_limit{-1};
  std::atomic<int32_t> end_mark{-1};
  uint32_t length = 0;

private:
  enum class LimitKind { end_mark, valid_limit, buffer_end };
  LimitKind read_limit(uint32_t rp, uint32_t& limit) const;
  void advance_position(uint32_t consumed);
  void mix_resampled(float* out, uint32_t n, float master);
  double position_seconds(bool looping) const;

  friend class MemorySample;
  friend class StreamSample;
};

class MemorySample final : public Sample {
public:
  int get_state() const override;
  void play() override;
  void stop() override;
  bool get_loop() const override;
  void set_loop(bool loop) override;
  void seek(double seconds) override;
  double get_position() const override;

  const PreloadedSound* sound = nullptr;
};

class StreamSample final : public Sample {
public:
  ~StreamSample() override;
  int get_state() const override;
  void play() override;
  void stop() override;
  bool get_loop() const override;
  void set_loop(bool loop) override;
  void seek(double seconds) override;
  double get_position() const override;

  void init_stream();
  void open_decoder();
  // Fills n one-second blocks from the next block on; answers whether the end mark is set.
  bool fill_blocks(int n);
  // Frees the ring and the decoder (stream thread, when the slot is given back).
  void release_resources();

  std::unique_ptr<Decoder> decoder;
  std::atomic<bool> active{false};
  std::atomic<bool> fill_requested{false};
  std::atomic<double> pending_seek_time{-1};
  int32_t next_block = 0;
  uint32_t block_size = 0;
  uint32_t format = 0;
  uint64_t size = 0;
  uint64_t archive_offset = 0;
  const SoundArchive* archive = nullptr;
  bool decoder_failed = false;  // stream thread only: the decoder did not open
};

// The two fixed pools. A slot is taken by the main thread and given back by the thread that mixes
// (memory pool) or feeds (stream pool) it.
struct SamplePools {
  MemorySample memory[kPoolSlots];
  std::atomic<uint8_t> memory_in_use[kPoolSlots];
  StreamSample stream[kPoolSlots];
  std::atomic<uint8_t> stream_in_use[kPoolSlots];
};

SamplePools& sample_pools();

// Takes a free slot; when the pool is full it logs once and scans again until a slot comes free,
// or gives up (null) when no thread is there to free one.
MemorySample* alloc_memory_sample();
StreamSample* alloc_stream_sample();

// Wakes the stream thread (no-op when it is not running).
void notify_stream_thread();

// Gain from decibels: 10^(dB/20) in single precision, held to 0..1.
float gain_from_db(double db);
