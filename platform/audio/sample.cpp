#include "platform/audio/sample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "platform/audio/audio_log.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/sound.h"

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;  // 2^-15
constexpr uint32_t kFilterChunk = 4096;          // floats per filtered chunk
constexpr uint32_t kResampleChunk = 4096;        // samples converted per resampler chunk

}  // namespace

AudioState& audio_state() {
  // Never destroyed: the global Media may shut the threads down during static destruction.
  static AudioState* state = new AudioState;
  return *state;
}

float gain_from_db(double db) {
  float db32 = float(db);
  float g = float(std::exp(double(db32) * 0.11512925464970228));
  if (!(g > 0.0f)) {
    return 0.0f;
  }
  return std::min(g, 1.0f);
}

void notify_stream_thread() {
  AudioState& s = audio_state();
  {
    std::lock_guard lock(s.stream_mutex);
    s.stream_wake = true;
  }
  s.stream_cv.notify_all();
}

// ---- Sample ----------------------------------------------------------------------------------

void Sample::reset_fields() {
  alive = false;
  loop = false;
  stream_loop = false;
  playing = false;
  release_requested = false;
  release_handed_over = false;
  resample = false;
  filling = false;
  stopped = false;
  mixing = false;
  left_gain = 1;
  right_gain = 1;
  gain = 1;
  rate = 1;
  channels = 1;
  step = 4096;
  fraction = 0;
  sample_rate = 0;
  position = 0;
  position_frozen = 0;
  underruns = 0;
  effect_kind = 0;
  filter_state[0] = {};
  filter_state[1] = {};
  mix_fraction = 0;
  data = nullptr;
  pending_read_position = -1;
  read_position = 0;
  buffer_length = 0;
  valid_limit = -1;
  end_mark = -1;
  length = 0;
}

void Sample::update_step() {
  float r = float(sample_rate) * rate.load(std::memory_order_relaxed);
  if (r == float(kOutputRate)) {
    resample.store(false, std::memory_order_relaxed);
    return;
  }
  float ratio = r / float(kOutputRate);
  uint32_t s;
  if (ratio > 255.0f) {
    s = 0xFF000;  // 255 source frames per output frame
  } else {
    s = ratio > 0.0f ? uint32_t(std::trunc(ratio * 4096.0f)) : 0;
  }
  step.store(s == 0 ? 1 : s, std::memory_order_relaxed);
  resample.store(true, std::memory_order_relaxed);
}

void Sample::take_pending_read_position() {
  int32_t p = pending_read_position.exchange(-1, std::memory_order_acq_rel);
  if (p >= 0) {
    read_position.store(uint32_t(p), std::memory_order_relaxed);
    fraction.store(0, std::memory_order_relaxed);
  }
}

void Sample::mix(float* out, uint32_t n, float master) {
  if (!playing.load(std::memory_order_acquire)) {
    return;
  }
  take_pending_read_position();
  if (effect_kind.load(std::memory_order_acquire) == 1) {
    mix_filtered(out, n, master);
  } else {
    mix_direct(out, n, master);
  }
}

Sample::LimitKind Sample::read_limit(uint32_t rp, uint32_t& limit) const {
  int32_t em = end_mark.load(std::memory_order_acquire);
  if (em >= 0 && rp <= uint32_t(em)) {
    limit = uint32_t(em);
    return LimitKind::end_mark;
  }
  int32_t vl = valid_limit.load(std::memory_order_acquire);
  if (vl >= 0 && rp <= uint32_t(vl)) {
    limit = uint32_t(vl);
    return LimitKind::valid_limit;
  }
  limit = buffer_length;
  return LimitKind::buffer_end;
}

void Sample::advance_position(uint32_t consumed) {
  if (consumed == 0 || length == 0 || position_frozen.load(std::memory_order_relaxed)) {
    return;
  }
  uint64_t wrap = uint64_t(length) * 2;
  uint32_t old = position.load(std::memory_order_relaxed);
  while (!position.compare_exchange_weak(old, uint32_t((uint64_t(old) + consumed) % wrap),
                                         std::memory_order_relaxed)) {
  }
}

void Sample::mix_direct(float* out, uint32_t n, float master) {
  if (resample.load(std::memory_order_relaxed)) {
    mix_resampled(out, n, master);
    return;
  }
  // A sound with no samples (its decoder failed) ends at once.
  if (buffer_length < channels || channels == 0 || !data) {
    playing.store(false, std::memory_order_release);
    return;
  }
  const float g = gain.load(std::memory_order_relaxed) * master;
  const float gl = g * left_gain.load(std::memory_order_relaxed);
  const float gr = g * right_gain.load(std::memory_order_relaxed);
  const bool wraps = loop.load(std::memory_order_relaxed);
  const uint32_t ch = channels;
  uint32_t rp = read_position.load(std::memory_order_relaxed);
  uint32_t done = 0;
  while (done < n) {
    uint32_t limit;
    LimitKind kind = read_limit(rp, limit);
    rp = std::min(rp, limit);
    uint32_t frames = std::min((limit - rp) / ch, (n - done) / 2);
    const int16_t* src = data + rp;
    float* dst = out + done;
    if (ch == 2) {
      for (uint32_t i = 0; i < frames; ++i) {
        dst[2 * i] += float(src[2 * i]) * kSampleScale * gl;
        dst[2 * i + 1] += float(src[2 * i + 1]) * kSampleScale * gr;
      }
    } else {
      for (uint32_t i = 0; i < frames; ++i) {
        float v = float(src[i]) * kSampleScale;
        dst[2 * i] += v * gl;
        dst[2 * i + 1] += v * gr;
      }
    }
    rp += frames * ch;
    done += frames * 2;
    advance_position(frames * ch);
    if (limit - rp < ch) {
      // Less than a whole frame left counts as the limit.
      if (kind == LimitKind::valid_limit) {
        underruns.fetch_add(1, std::memory_order_relaxed);
        break;
      }
      if (kind == LimitKind::buffer_end && wraps) {
        rp = 0;
        continue;
      }
      rp = limit;
      playing.store(false, std::memory_order_release);
      break;
    }
  }
  read_position.store(rp, std::memory_order_relaxed);
}

void Sample::mix_resampled(float* out, uint32_t n, float master) {
  if (buffer_length < channels || channels == 0 || channels > 2 || !data) {
    playing.store(false, std::memory_order_release);
    return;
  }
  const float g = gain.load(std::memory_order_relaxed) * master;
  const float gl = g * left_gain.load(std::memory_order_relaxed);
  const float gr = g * right_gain.load(std::memory_order_relaxed);
  const bool wraps = loop.load(std::memory_order_relaxed);
  const uint32_t st = step.load(std::memory_order_relaxed);
  const uint32_t ch = channels;
  const uint32_t chunk = kResampleChunk / ch;  // frames
  float s[kResampleChunk + 2];
  uint32_t rp = read_position.load(std::memory_order_relaxed);
  uint32_t frac = fraction.load(std::memory_order_relaxed);
  uint32_t done = 0;
  while (done < n) {
    uint32_t limit;
    LimitKind kind = read_limit(rp, limit);
    rp = std::min(rp, limit);
    uint32_t a = (limit - rp) / ch;
    uint32_t available;
    if (a < chunk) {
      for (uint32_t i = 0; i < a * ch; ++i) {
        s[i] = float(data[rp + i]) * kSampleScale;
      }
      // The last frame interpolates towards the first one when the sample wraps there, and
      // towards silence otherwise.
      bool wrap_here = wraps && kind == LimitKind::buffer_end;
      for (uint32_t c = 0; c < ch; ++c) {
        s[a * ch + c] = wrap_here ? float(data[c]) * kSampleScale : 0.0f;
      }
      available = a + 1;
    } else {
      for (uint32_t i = 0; i < chunk * ch; ++i) {
        s[i] = float(data[rp + i]) * kSampleScale;
      }
      available = chunk;
    }
    int64_t num = int64_t(available) * 4096 - frac + st - 4097;
    uint64_t k = num > 0 ? uint64_t(num) / st : 0;
    k = std::min<uint64_t>(k, (n - done) / 2);
    float* dst = out + done;
    for (uint64_t j = 0; j < k; ++j) {
      uint64_t p = frac + j * st;
      uint64_t i = p >> 12;
      float t = float(p & 4095) / 4096.0f;
      if (ch == 2) {
        float l0 = s[2 * i], l1 = s[2 * i + 2];
        float r0 = s[2 * i + 1], r1 = s[2 * i + 3];
        dst[2 * j] += (l0 + (l1 - l0) * t) * gl;
        dst[2 * j + 1] += (r0 + (r1 - r0) * t) * gr;
      } else {
        float v0 = s[i], v1 = s[i + 1];
        float v = v0 + (v1 - v0) * t;
        dst[2 * j] += v * gl;
        dst[2 * j + 1] += v * gr;
      }
    }
    uint64_t f = frac + k * st;
    uint32_t advance = uint32_t(f >> 12) * ch;
    rp += advance;
    advance_position(advance);
    frac = uint32_t(f & 4095);
    done += uint32_t(k) * 2;
    if (rp >= limit || limit - rp < ch) {
      if (kind == LimitKind::valid_limit) {
        underruns.fetch_add(1, std::memory_order_relaxed);
        rp = limit;
        break;
      }
      if (kind == LimitKind::buffer_end && wraps) {
        rp = rp >= limit ? rp % limit : 0;
        continue;
      }
      rp = limit;
      playing.store(false, std::memory_order_release);
      break;
    }
  }
  read_position.store(rp, std::memory_order_relaxed);
  fraction.store(frac, std::memory_order_relaxed);
}

void Sample::set_lowpass(float frequency, float detune, float q, float mix) {
  double c = double(frequency) / (double(kOutputRate) * 0.5);
  if (detune != 0.0f) {
    c *= std::pow(2.0, double(detune) / 1200.0);
  }
  c = std::min(c, 1.0);
  if (!(c > 0.0)) {
    c = 0.0;
  }
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  if (c == 1.0) {
    b0 = 1;
  } else if (c > 0.0) {
    double g = std::pow(10.0, 0.05 * std::max(double(q), 0.0));
    double d = std::sqrt((4.0 - std::sqrt(16.0 - 16.0 / (g * g))) / 2.0);
    double theta = std::numbers::pi * c;
    double sn = 0.5 * d * std::sin(theta);
    double beta = 0.5 * (1.0 - sn) / (1.0 + sn);
    double gamma = (0.5 + beta) * std::cos(theta);
    double alpha = 0.25 * (0.5 + beta - gamma);
    b0 = 2.0 * alpha;
    b1 = 4.0 * alpha;
    b2 = 2.0 * alpha;
    a1 = -2.0 * gamma;
    a2 = 2.0 * beta;
  }
  uint32_t next = coefficient_index.load(std::memory_order_relaxed) ^ 1u;
  FilterCoefficients& set = coefficients[next];
  set.b0.store(b0, std::memory_order_relaxed);
  set.b1.store(b1, std::memory_order_relaxed);
  set.b2.store(b2, std::memory_order_relaxed);
  set.a1.store(a1, std::memory_order_relaxed);
  set.a2.store(a2, std::memory_order_relaxed);
  coefficient_index.store(next, std::memory_order_release);
  mix_fraction.store(mix, std::memory_order_relaxed);
  effect_kind.store(1, std::memory_order_release);
}

void Sample::mix_filtered(float* out, uint32_t n, float master) {
  const FilterCoefficients& set = coefficients[coefficient_index.load(std::memory_order_acquire)];
  const double b0 = set.b0.load(std::memory_order_relaxed);
  const double b1 = set.b1.load(std::memory_order_relaxed);
  const double b2 = set.b2.load(std::memory_order_relaxed);
  const double a1 = set.a1.load(std::memory_order_relaxed);
  const double a2 = set.a2.load(std::memory_order_relaxed);
  const float wet = mix_fraction.load(std::memory_order_relaxed);
  float scratch[kFilterChunk];
  for (uint32_t start = 0; start < n; start += kFilterChunk) {
    uint32_t len = std::min(kFilterChunk, n - start);
    std::fill(scratch, scratch + len, 0.0f);
    if (playing.load(std::memory_order_relaxed)) {
      mix_direct(scratch, len, master);
    }
    for (uint32_t i = 0; i < len; ++i) {
      FilterSide& fs = filter_state[i & 1];
      double x = scratch[i];
      float y = float(b0 * x + b1 * fs.x1 + b2 * fs.x2 - a1 * fs.y1 - a2 * fs.y2);
      fs.x2 = fs.x1;
      fs.x1 = x;
      fs.y2 = fs.y1;
      fs.y1 = y;
      out[start + i] += (1.0f - wet) * scratch[i] + wet * y;
    }
  }
}

double Sample::position_seconds(bool looping) const {
  if (sample_rate == 0 || channels == 0 || length == 0) {
    return 0.0;
  }
  uint32_t pos = position.load(std::memory_order_relaxed);
  if (!looping && pos >= length) {
    return double(length) / sample_rate / channels;
  }
  return (double(pos % length) + double(fraction.load(std::memory_order_relaxed)) / 4096.0) /
         sample_rate / channels;
}

// ---- MemorySample --------------------------------------------------------------------------

int MemorySample::get_state() const { return playing.load(std::memory_order_acquire) ? 2 : 0; }

void MemorySample::play() { playing.store(true, std::memory_order_release); }

void MemorySample::stop() {
  stopped.store(true, std::memory_order_relaxed);
  playing.store(false, std::memory_order_release);
}

bool MemorySample::get_loop() const { return loop.load(std::memory_order_relaxed); }

void MemorySample::set_loop(bool l) { loop.store(l, std::memory_order_relaxed); }

void MemorySample::seek(double seconds) {
  double frames = std::trunc(double(sample_rate) * seconds);
  uint64_t s = frames > 0 ? (frames < 4294967295.0 ? uint64_t(frames) : 4294967295u) : 0;
  s *= channels;
  if (length == 0) {
    s = 0;
  } else if (loop.load(std::memory_order_relaxed)) {
    s %= length;
  } else {
    s = std::min<uint64_t>(s, length);
  }
  position.store(uint32_t(s), std::memory_order_relaxed);
  pending_read_position.store(int32_t(s), std::memory_order_release);
}

double MemorySample::get_position() const {
  return position_seconds(loop.load(std::memory_order_relaxed));
}

// ---- StreamSample --------------------------------------------------------------------------

StreamSample::~StreamSample() { release_resources(); }

void StreamSample::release_resources() {
  delete[] data;
  data = nullptr;
  decoder.reset();
}

int StreamSample::get_state() const {
  return playing.load(std::memory_order_acquire) || active.load(std::memory_order_acquire) ||
                 fill_requested.load(std::memory_order_acquire)
             ? 2
             : 0;
}

void StreamSample::play() {
  if (playing.load(std::memory_order_acquire)) {
    return;
  }
  fill_requested.store(true, std::memory_order_release);
  active.store(true, std::memory_order_release);
  notify_stream_thread();
}

void StreamSample::stop() {
  stopped.store(true, std::memory_order_relaxed);
  active.store(false, std::memory_order_release);
  playing.store(false, std::memory_order_release);
}

bool StreamSample::get_loop() const { return stream_loop.load(std::memory_order_relaxed); }

void StreamSample::set_loop(bool l) { stream_loop.store(l, std::memory_order_relaxed); }

void StreamSample::seek(double seconds) {
  // A sounding stream whose decoder already reached the end of its data is fed again from the
  // target; otherwise the seek would never be served and the position would stay frozen.
  if (playing.load(std::memory_order_acquire)) {
    active.store(true, std::memory_order_release);
  }
  position_frozen.store(1, std::memory_order_relaxed);
  double frames = std::trunc(double(sample_rate) * seconds);
  uint64_t s = frames > 0 ? (frames < 2147483647.0 ? uint64_t(frames) : 2147483647u) : 0;
  position.store(uint32_t(s * channels), std::memory_order_relaxed);
  pending_seek_time.store(seconds > 0 ? seconds : 0.0, std::memory_order_release);
  notify_stream_thread();
}

double StreamSample::get_position() const {
  return position_seconds(stream_loop.load(std::memory_order_relaxed));
}

void StreamSample::init_stream() {
  active = false;
  fill_requested = false;
  pending_seek_time = -1;
  decoder_failed = false;
  next_block = 0;
  loop = true;  // the ring wraps
  update_step();
  block_size = sample_rate * channels;  // one second
  buffer_length = block_size * 4;
  data = buffer_length ? new int16_t[buffer_length]() : nullptr;
}

void StreamSample::open_decoder() {
  if (!archive) {
    decoder_failed = true;
    return;
  }
  decoder = open_sound_decoder(archive->open_window(archive_offset, size), format, size);
  if (decoder) {
    decoder->length = length;
  } else {
    decoder_failed = true;
  }
}

bool StreamSample::fill_blocks(int n) {
  uint32_t p = uint32_t(next_block) * block_size;
  uint32_t wanted = uint32_t(n) * block_size;
  bool rewound = false;
  bool ended = false;
  while (wanted > 0) {
    uint32_t got = decoder ? decoder->read(data + p, wanted) : 0;
    p += got;
    wanted -= got;
    if (wanted == 0) {
      break;
    }
    if (got > 0) {
      rewound = false;
    }
    // A looping stream rewinds at its end; one that yields nothing right after a rewind has no
    // data and ends like a one-shot stream.
    if (decoder && stream_loop.load(std::memory_order_relaxed) && !rewound) {
      decoder->seek_seconds(0);
      rewound = true;
      continue;
    }
    end_mark.store(int32_t(p), std::memory_order_release);
    active.store(false, std::memory_order_release);
    ended = true;
    break;
  }
  next_block = (next_block + n) % 4;
  valid_limit.store(int32_t(p), std::memory_order_release);
  return ended;
}

// ---- Pools ---------------------------------------------------------------------------------

SamplePools& sample_pools() {
  // Never destroyed, for the same reason as the audio state.
  static SamplePools* pools = new SamplePools;
  return *pools;
}

MemorySample* alloc_memory_sample() {
  SamplePools& pools = sample_pools();
  AudioState& state = audio_state();
  bool logged = false;
  for (;;) {
    for (uint32_t i = 0; i < kPoolSlots; ++i) {
      if (pools.memory_in_use[i].exchange(1, std::memory_order_acq_rel) == 0) {
        MemorySample* s = &pools.memory[i];
        s->reset_fields();
        return s;
      }
    }
    if (!logged) {
      AudioLine() << "Could not allocate sound, waiting for deallocation...\n";
      logged = true;
    }
    // Only the mixer frees memory slots: without it the wait would never end.
    if (!state.mixer_running.load() || state.shutdown.load()) {
      return nullptr;
    }
    std::this_thread::yield();
  }
}

StreamSample* alloc_stream_sample() {
  SamplePools& pools = sample_pools();
  AudioState& state = audio_state();
  bool logged = false;
  for (;;) {
    for (uint32_t i = 0; i < kPoolSlots; ++i) {
      if (pools.stream_in_use[i].exchange(1, std::memory_order_acq_rel) == 0) {
        StreamSample* s = &pools.stream[i];
        s->release_resources();
        s->reset_fields();
        return s;
      }
    }
    if (!logged) {
      AudioLine() << "Could not allocate sound, waiting for deallocation...\n";
      logged = true;
    }
    // A stream slot comes back through the mixer and then the stream thread.
    if (!state.mixer_running.load() || !state.stream_running.load() || state.shutdown.load()) {
      return nullptr;
    }
    std::this_thread::yield();
  }
}
