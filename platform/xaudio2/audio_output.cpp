#include "platform/xaudio2/audio_output.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/audio/audio_log.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/media.h"
#include "platform/audio/sample.h"

namespace {

constexpr uint32_t kBufferFrames = 1024;
constexpr uint32_t kBufferBytes = kBufferFrames * 2 * sizeof(float);  // 8192
constexpr double kPassSeconds = 0.023219954648526078;                 // 1024 / 44100

// An auto-reset event: a wait consumes the signal.
class AutoResetEvent {
public:
  void set() {
    {
      std::lock_guard lock(m_);
      signaled_ = true;
    }
    cv_.notify_one();
  }
  void reset() {
    std::lock_guard lock(m_);
    signaled_ = false;
  }
  void wait_for(std::chrono::milliseconds ms) {
    std::unique_lock lock(m_);
    cv_.wait_for(lock, ms, [this] { return signaled_; });
    signaled_ = false;
  }

private:
  std::mutex m_;
  std::condition_variable cv_;
  bool signaled_ = false;
};

// Never destroyed: callbacks and a late shutdown may signal it during static destruction.
AutoResetEvent& buffer_event() {
  static AutoResetEvent* event = new AutoResetEvent;
  return *event;
}

double default_now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void default_sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

HRESULT default_create_engine(IXAudio2** engine) {
  return XAudio2Create(engine, 0, XAUDIO2_DEFAULT_PROCESSOR);
}

AudioOutputHooks g_hooks;

class EngineCallback final : public IXAudio2EngineCallback {
public:
  void OnCriticalError(HRESULT error) override {
    AudioLine() << "XAudio: critical error: " << uint32_t(error);
    audio_state().restart.store(true);
    buffer_event().set();
  }
};

class VoiceCallback final : public IXAudio2VoiceCallback {
public:
  void OnBufferEnd(void*) override { buffer_event().set(); }
  void OnVoiceError(void*, HRESULT error) override {
    AudioLine() << "XAudio: voice error: " << uint32_t(error);
    audio_state().restart.store(true);
    buffer_event().set();
  }
};

EngineCallback g_engine_callback;
VoiceCallback g_voice_callback;

// Runs the output loop on one engine; answers whether a restart was asked for.
bool run_xaudio2(IXAudio2* engine) {
  AudioState& state = audio_state();
  AudioLine() << "XAudio: start\n";
  buffer_event().reset();

  IXAudio2MasteringVoice* master = nullptr;
  IXAudio2SourceVoice* source = nullptr;
  const char* failed = nullptr;
  if (FAILED(engine->RegisterForCallbacks(&g_engine_callback))) {
    failed = "XAudio2 error (engine->RegisterForCallbacks(&engine_callback)), using null\n";
  } else if (FAILED(engine->CreateMasteringVoice(&master, 2, 44100, 0, nullptr, nullptr,
                                                 AudioCategory_GameEffects))) {
    failed = "XAudio2 error (engine->CreateMasteringVoice(&master, 2, 44100)), using null\n";
  } else {
    WAVEFORMATEX f{WAVE_FORMAT_IEEE_FLOAT, 2, 44100, 352800, 8, 32, 0};
    if (FAILED(engine->CreateSourceVoice(&source, &f, XAUDIO2_VOICE_NOSRC | XAUDIO2_VOICE_NOPITCH,
                                         2.0f, &g_voice_callback, nullptr, nullptr))) {
      failed =
          "XAudio2 error (engine->CreateSourceVoice( &source, &f, XAUDIO2_VOICE_NOSRC | "
          "XAUDIO2_VOICE_NOPITCH, 2.0f, &voice_callback)), using null\n";
    } else if (FAILED(source->Start(0, 0))) {
      failed = "XAudio2 error (source->Start(0)), using null\n";
    }
  }
  if (failed) {
    AudioLine() << failed;
    if (source) {
      source->DestroyVoice();
    }
    if (master) {
      master->DestroyVoice();
    }
    engine->Release();
    run_null_output();
    return false;
  }

  std::vector<float> memory(3 * kBufferFrames * 2);
  XAUDIO2_BUFFER buffers[3];
  for (int i = 0; i < 3; ++i) {
    buffers[i] = XAUDIO2_BUFFER{};
    buffers[i].AudioBytes = kBufferBytes;
    buffers[i].pAudioData = reinterpret_cast<const uint8_t*>(memory.data() + i * kBufferFrames * 2);
  }
  AudioLine() << "Starting XAudio loop\n";

  bool restart = state.restart.exchange(false);
  int i = 0;
  while (!state.shutdown.load() && !restart) {
    mix_output(memory.data() + i * kBufferFrames * 2, kBufferBytes);
    XAUDIO2_VOICE_STATE vs{};
    source->GetState(&vs, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    bool leave = false;
    while (vs.BuffersQueued > 1) {
      buffer_event().wait_for(std::chrono::milliseconds(200));
      restart = state.restart.exchange(false);
      if (state.shutdown.load() || restart) {
        leave = true;
        break;
      }
      source->GetState(&vs, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    }
    if (leave) {
      break;
    }
    source->SubmitSourceBuffer(&buffers[i]);
    restart = restart || state.restart.exchange(false);
    i = (i + 1) % 3;
  }

  source->Stop(0, 0);
  source->FlushSourceBuffers();
  source->DestroyVoice();
  master->DestroyVoice();
  engine->StopEngine();
  engine->Release();
  AudioLine() << "Closed XAudio loop: " << restart;
  return restart;
}

}  // namespace

void set_audio_output_hooks(const AudioOutputHooks& hooks) { g_hooks = hooks; }

void mix_output(float* buffer, uint32_t bytes) {
  const uint32_t n = bytes / 4;
  std::memset(buffer, 0, size_t(n) * sizeof(float));
  const float master = audio_state().master_gain.load(std::memory_order_acquire);
  SamplePools& pools = sample_pools();

  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    if (!pools.memory_in_use[i].load(std::memory_order_acquire)) {
      continue;
    }
    MemorySample& s = pools.memory[i];
    if (s.release_requested.exchange(false, std::memory_order_acq_rel)) {
      s.reset_fields();
      pools.memory_in_use[i].store(0, std::memory_order_release);
    } else if (s.alive.load(std::memory_order_acquire)) {
      s.mix(buffer, n, master);
    }
  }

  bool handed_over = false;
  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    if (!pools.stream_in_use[i].load(std::memory_order_acquire)) {
      continue;
    }
    StreamSample& s = pools.stream[i];
    if (s.release_requested.exchange(false, std::memory_order_acq_rel)) {
      s.release_handed_over.store(true, std::memory_order_release);
      handed_over = true;
    } else if (s.alive.load(std::memory_order_acquire)) {
      // The stream thread refills a ring from its start only while no mix of it is under way.
      s.mixing.store(true, std::memory_order_seq_cst);
      if (!s.filling.load(std::memory_order_seq_cst)) {
        s.mix(buffer, n, master);
      }
      s.mixing.store(false, std::memory_order_release);
    }
  }
  if (handed_over) {
    notify_stream_thread();
  }
  for (uint32_t i = 0; i < n; ++i) {
    buffer[i] = std::clamp(buffer[i], -1.0f, 1.0f);
  }
}

void run_null_output() {
  AudioState& state = audio_state();
  auto now = g_hooks.now ? g_hooks.now : default_now;
  auto sleep = g_hooks.sleep ? g_hooks.sleep : default_sleep;
  float buffer[kBufferFrames * 2];
  double last = now();
  double accumulated = 0;
  while (!state.shutdown.load()) {
    sleep(0.01);
    double t = now();
    accumulated += t - last;
    last = t;
    if (accumulated >= kPassSeconds) {
      mix_output(buffer, kBufferBytes);
      if (g_hooks.null_tap) {
        g_hooks.null_tap(buffer, kBufferFrames * 2);
      }
      accumulated -= kPassSeconds;
    }
  }
}

void audio_engine_thread() {
  AudioState& state = audio_state();
  auto create = g_hooks.create_engine ? g_hooks.create_engine : default_create_engine;
  for (;;) {
    IXAudio2* engine = nullptr;
    HRESULT hr = create(&engine);
    if (FAILED(hr) || !engine) {
      AudioLine() << "XAudio2 error (xaudio2_create((void**)&engine)), using null\n";
      run_null_output();
      break;
    }
    if (!run_xaudio2(engine)) {
      break;
    }
  }
  (void)state;
}

bool stream_pass() {
  SamplePools& pools = sample_pools();
  bool progress = false;
  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    if (!pools.stream_in_use[i].load(std::memory_order_acquire)) {
      continue;
    }
    StreamSample& s = pools.stream[i];
    if (s.release_handed_over.exchange(false, std::memory_order_acq_rel)) {
      s.release_resources();
      s.reset_fields();
      pools.stream_in_use[i].store(0, std::memory_order_release);
      continue;
    }
    if (!s.alive.load(std::memory_order_acquire) || !s.active.load(std::memory_order_acquire)) {
      continue;
    }
    bool fill = s.fill_requested.exchange(false, std::memory_order_acq_rel);
    double first = fill ? -1.0 : s.pending_seek_time.exchange(-1.0, std::memory_order_acq_rel);
    if (fill || first >= 0) {
      if (!s.decoder && !s.decoder_failed) {
        s.open_decoder();
      }
      double again = s.pending_seek_time.exchange(-1.0, std::memory_order_acq_rel);
      double t = again >= 0 ? again : first;
      if (!s.decoder) {
        // Nothing to play: the stream ends, and its channel reports the end.
        s.end_mark.store(0, std::memory_order_release);
        s.valid_limit.store(0, std::memory_order_release);
        s.active.store(false, std::memory_order_release);
        s.position_frozen.store(0, std::memory_order_relaxed);
        continue;
      }
      if (t >= 0) {
        s.decoder->seek_seconds(t);
      }
      s.filling.store(true, std::memory_order_seq_cst);
      while (s.mixing.load(std::memory_order_seq_cst)) {
        std::this_thread::yield();
      }
      s.pending_read_position.store(0, std::memory_order_release);
      s.valid_limit.store(-1, std::memory_order_release);
      s.end_mark.store(-1, std::memory_order_release);
      s.next_block = 0;
      bool ended = s.fill_blocks(2);
      s.filling.store(false, std::memory_order_release);
      s.playing.store(true, std::memory_order_release);
      s.position_frozen.store(0, std::memory_order_relaxed);
      if (!ended) {
        progress = true;
      }
      continue;
    }
    if (s.playing.load(std::memory_order_acquire) &&
        s.end_mark.load(std::memory_order_acquire) < 0 && s.block_size > 0) {
      uint32_t under = s.underruns.exchange(0, std::memory_order_relaxed);
      if (under > 0) {
        AudioLine() << "Audio: stream underrun: " << under;
      }
      int32_t pending = s.pending_read_position.load(std::memory_order_acquire);
      uint32_t r = pending >= 0 ? uint32_t(pending) : s.read_position.load(std::memory_order_relaxed);
      if (r > 0) {
        --r;
      }
      int32_t reader_block = int32_t((r / s.block_size) % 4);
      if (reader_block != s.next_block) {
        int count = reader_block > s.next_block ? reader_block - s.next_block : 4 - s.next_block;
        s.fill_blocks(count);
        progress = true;
      }
    }
  }
  return progress;
}

void audio_stream_thread() {
  AudioState& state = audio_state();
  while (!state.shutdown.load()) {
    while (stream_pass() && !state.shutdown.load()) {
    }
    std::unique_lock lock(state.stream_mutex);
    state.stream_cv.wait_for(lock, std::chrono::milliseconds(100),
                             [&] { return state.stream_wake || state.shutdown.load(); });
    state.stream_wake = false;
  }
}

// ---- Media start-up and shut-down ------------------------------------------------------------

void Media::open_device() {
  AudioState& state = audio_state();
  state.master_gain.store(1.0f);
  AudioLine() << "Opening audio device\n";
  state.shutdown.store(false);
  state.restart.store(false);
  if (output_mode == AudioOutputMode::manual) {
    return;  // the caller runs mix_output and stream_pass itself
  }
  if (stream_thread_.joinable() || engine_thread_.joinable()) {
    return;  // already open
  }
  state.stream_running.store(true);
  stream_thread_ = std::thread(audio_stream_thread);
  state.mixer_running.store(true);
  engine_thread_ = std::thread(output_mode == AudioOutputMode::null ? run_null_output
                                                                     : audio_engine_thread);
}

void Media::shutdown() {
  AudioState& state = audio_state();
  stop_all();
  state.shutdown.store(true);
  buffer_event().set();
  notify_stream_thread();
  if (stream_thread_.joinable()) {
    stream_thread_.join();
  }
  if (engine_thread_.joinable()) {
    engine_thread_.join();
  }
  state.stream_running.store(false);
  state.mixer_running.store(false);
  // Every audio thread has ended: the slots still in use are given back here.
  SamplePools& pools = sample_pools();
  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    if (pools.memory_in_use[i].load()) {
      pools.memory[i].reset_fields();
      pools.memory_in_use[i].store(0);
    }
    if (pools.stream_in_use[i].load()) {
      pools.stream[i].release_resources();
      pools.stream[i].reset_fields();
      pools.stream_in_use[i].store(0);
    }
  }
  for (Channel& c : channels) {
    c = Channel{};
  }
  ended_tags.clear();
}
