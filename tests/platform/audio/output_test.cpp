#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <thread>
#include <unistd.h>

#include "audio_test_support.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/media.h"
#include "platform/xaudio2/audio_output.h"

using namespace audio_test;

namespace {

constexpr float kScale = 1.0f / 32768.0f;
constexpr double kPass = 1024.0 / 44100.0;

// Real-time waits in these tests are bounded; they only guard against a hang.
template <class Pred>
bool wait_until(Pred pred, double seconds = 10.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<int16_t> test_signal(uint32_t frames) {
  return make_pcm(frames, 2, [](uint32_t i, uint32_t c) {
    return int((i % 50) * 256 + 512) * (c ? -1 : 1);
  });
}

class OutputTest : public testing::Test {
protected:
  void SetUp() override { set_audio_output_hooks({}); }
  void TearDown() override {
    media.shutdown();
    set_audio_output_hooks({});
  }
  void load(AudioOutputMode mode) {
    source_ = bank.source();
    media.output_mode = mode;
    media.load_sound_bank(source_);
    media.master_volume_db = 0;
    media.update_master_gain();
  }

  LogCapture log;
  FixtureBank bank;
  Media media;

private:
  SoundBankSource source_;
};

// ---- Null output on an injected clock ---------------------------------------------------------

std::atomic<double> g_virtual_time{0};
std::mutex g_tap_mutex;
std::vector<float> g_tapped;

class NullOutput : public OutputTest {
protected:
  void SetUp() override {
    g_virtual_time = 0;
    g_tapped.clear();
    AudioOutputHooks hooks;
    hooks.now = [] { return g_virtual_time.load(); };
    hooks.sleep = [](double s) {
      g_virtual_time = g_virtual_time + s;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    hooks.null_tap = [](const float* b, uint32_t n) {
      std::lock_guard lock(g_tap_mutex);
      g_tapped.insert(g_tapped.end(), b, b + n);
    };
    hooks.create_engine = [](IXAudio2**) { return E_FAIL; };
    set_audio_output_hooks(hooks);
  }
};

TEST_F(NullOutput, NoEngineFallsBackToTheNullOutputWhichKeepsTime) {
  bank.add_wav("beep", WavFormat{1, 2, 44100}, test_signal(4410));  // 0.1 s
  load(AudioOutputMode::device);
  ASSERT_TRUE(wait_until([] { return LogCapture::has(
      "XAudio2 error (xaudio2_create((void**)&engine)), using null\n"); }));
  ASSERT_EQ(media.play_by_name("beep", false, false, 0, "beep", 0), 0);
  media.update(0);
  ASSERT_TRUE(wait_until([&] {
    media.update(0);
    return media.has_tag_ended("beep");
  }));

  std::lock_guard lock(g_tap_mutex);
  // One pass of 1024 frames per 1024/44100 s of the clock: the silent output keeps time.
  const double clock = g_virtual_time;
  const double mixed = double(g_tapped.size() / 2) / 44100.0;
  EXPECT_LE(mixed, clock + 1e-9);
  EXPECT_GE(mixed, clock - kPass - 0.02);
  // The discarded buffers held the whole sound, starting at a pass boundary, before its end was
  // reported.
  auto first = std::find_if(g_tapped.begin(), g_tapped.end(), [](float v) { return v != 0; });
  ASSERT_NE(first, g_tapped.end());
  size_t at = size_t(first - g_tapped.begin());
  EXPECT_EQ(at % 2048, 0u);
  auto pcm = test_signal(4410);
  ASSERT_GE(g_tapped.size(), at + pcm.size() + 2);
  for (size_t i = 0; i < pcm.size(); ++i) {
    ASSERT_EQ(g_tapped[at + i], float(pcm[i]) * kScale) << i;
  }
  EXPECT_EQ(g_tapped[at + pcm.size()], 0.0f);
}

// ---- The output loop against a scripted engine ---------------------------------------------

// A stand-in engine whose voice queues the submitted buffers until the test plays them.
struct ScriptedEngine {
  std::mutex m;
  std::deque<std::vector<float>> queue;
  IXAudio2VoiceCallback* voice_callback = nullptr;
  IXAudio2EngineCallback* engine_callback = nullptr;
  int engines_created = 0;
  int engines_released = 0;
  uint32_t max_queued = 0;
  bool fail_master = false;

  // Plays the oldest buffer: removes it and tells the loop, as a device does.
  std::vector<float> play_one() {
    std::vector<float> b;
    IXAudio2VoiceCallback* cb;
    {
      std::lock_guard lock(m);
      if (queue.empty()) {
        return b;
      }
      b = std::move(queue.front());
      queue.pop_front();
      cb = voice_callback;
    }
    cb->OnBufferEnd(nullptr);
    return b;
  }
  size_t queued() {
    std::lock_guard lock(m);
    return queue.size();
  }
};

ScriptedEngine* g_script = nullptr;

class ScriptedSource final : public IXAudio2SourceVoice {
public:
  HRESULT Start(uint32_t, uint32_t) override { return S_OK; }
  HRESULT Stop(uint32_t, uint32_t) override { return S_OK; }
  HRESULT SubmitSourceBuffer(const XAUDIO2_BUFFER* b) override {
    std::lock_guard lock(g_script->m);
    const float* f = reinterpret_cast<const float*>(b->pAudioData);
    g_script->queue.emplace_back(f, f + b->AudioBytes / 4);
    g_script->max_queued = std::max<uint32_t>(g_script->max_queued, uint32_t(g_script->queue.size()));
    return S_OK;
  }
  HRESULT FlushSourceBuffers() override {
    std::lock_guard lock(g_script->m);
    g_script->queue.clear();
    return S_OK;
  }
  void GetState(XAUDIO2_VOICE_STATE* s, uint32_t) override {
    std::lock_guard lock(g_script->m);
    *s = XAUDIO2_VOICE_STATE{nullptr, uint32_t(g_script->queue.size()), 0};
  }
  void DestroyVoice() override { delete this; }
};

class ScriptedMaster final : public IXAudio2MasteringVoice {
public:
  void DestroyVoice() override { delete this; }
};

class Scripted final : public IXAudio2 {
public:
  HRESULT RegisterForCallbacks(IXAudio2EngineCallback* cb) override {
    std::lock_guard lock(g_script->m);
    g_script->engine_callback = cb;
    return S_OK;
  }
  HRESULT CreateMasteringVoice(IXAudio2MasteringVoice** v, uint32_t channels, uint32_t rate,
                               uint32_t, const char16_t*, const void*, uint32_t) override {
    if (g_script->fail_master || channels != 2 || rate != 44100) {
      return XAUDIO2_E_DEVICE_INVALIDATED;
    }
    *v = new ScriptedMaster;
    return S_OK;
  }
  HRESULT CreateSourceVoice(IXAudio2SourceVoice** v, const WAVEFORMATEX* f, uint32_t flags, float,
                            IXAudio2VoiceCallback* cb, const void*, const void*) override {
    if (f->wFormatTag != WAVE_FORMAT_IEEE_FLOAT || f->nBlockAlign != 8 ||
        flags != (XAUDIO2_VOICE_NOSRC | XAUDIO2_VOICE_NOPITCH)) {
      return E_FAIL;
    }
    std::lock_guard lock(g_script->m);
    g_script->voice_callback = cb;
    *v = new ScriptedSource;
    return S_OK;
  }
  HRESULT StartEngine() override { return S_OK; }
  void StopEngine() override {}
  uint32_t Release() override {
    std::lock_guard lock(g_script->m);
    ++g_script->engines_released;
    delete this;
    return 0;
  }
};

class OutputLoop : public OutputTest {
protected:
  void SetUp() override {
    g_script = &script;
    AudioOutputHooks hooks;
    hooks.create_engine = [](IXAudio2** e) {
      std::lock_guard lock(g_script->m);
      ++g_script->engines_created;
      *e = new Scripted;
      return S_OK;
    };
    // A failed voice set-up falls to the null output: keep that one fast and quiet.
    hooks.sleep = [](double) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    set_audio_output_hooks(hooks);
  }
  void TearDown() override {
    OutputTest::TearDown();
    g_script = nullptr;
  }
  ScriptedEngine script;
};

TEST_F(OutputLoop, KeepsTwoBuffersQueuedAndFillsThemWithTheMix) {
  bank.add_wav("beep", WavFormat{1, 2, 44100}, test_signal(3000));
  load(AudioOutputMode::device);
  ASSERT_TRUE(wait_until([&] { return script.queued() == 2; }));
  ASSERT_EQ(media.play_by_name("beep", false, false, 0, "b", 0), 0);
  media.update(0);
  std::vector<float> played;
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(wait_until([&] { return script.queued() == 2; }));
    auto b = script.play_one();
    ASSERT_EQ(b.size(), 2048u);
    played.insert(played.end(), b.begin(), b.end());
  }
  {
    std::lock_guard lock(script.m);
    EXPECT_EQ(script.max_queued, 2u);
  }
  auto first = std::find_if(played.begin(), played.end(), [](float v) { return v != 0; });
  ASSERT_NE(first, played.end());
  size_t at = size_t(first - played.begin());
  auto pcm = test_signal(3000);
  ASSERT_GE(played.size(), at + pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    ASSERT_EQ(played[at + i], float(pcm[i]) * kScale) << i;
  }
  EXPECT_TRUE(LogCapture::has("XAudio: start\n"));
  EXPECT_TRUE(LogCapture::has("Starting XAudio loop\n"));
}

TEST_F(OutputLoop, VoiceAndCriticalErrorsRestartTheEngine) {
  load(AudioOutputMode::device);
  ASSERT_TRUE(wait_until([&] { return script.queued() == 2; }));
  script.voice_callback->OnVoiceError(nullptr, E_FAIL);
  ASSERT_TRUE(wait_until([&] {
    std::lock_guard lock(script.m);
    return script.engines_created == 2 && script.queue.size() == 2;
  }));
  EXPECT_TRUE(LogCapture::has("XAudio: voice error: 2147500037\n"));
  EXPECT_TRUE(LogCapture::has("Closed XAudio loop: true\n"));
  script.engine_callback->OnCriticalError(XAUDIO2_E_DEVICE_INVALIDATED);
  ASSERT_TRUE(wait_until([&] {
    std::lock_guard lock(script.m);
    return script.engines_created == 3;
  }));
  EXPECT_TRUE(LogCapture::has("XAudio: critical error: 2291531780\n"));
  media.shutdown();
  EXPECT_TRUE(LogCapture::has("Closed XAudio loop: false\n"));
  EXPECT_EQ(script.engines_released, 3);
  EXPECT_FALSE(audio_state().mixer_running.load());
}

TEST_F(OutputLoop, FailedVoiceSetUpRunsTheNullOutputUntilShutdown) {
  script.fail_master = true;
  bank.add_wav("beep", WavFormat{1, 2, 44100}, test_signal(441));
  load(AudioOutputMode::device);
  ASSERT_TRUE(wait_until([] {
    return LogCapture::has(
        "XAudio2 error (engine->CreateMasteringVoice(&master, 2, 44100)), using null\n");
  }));
  media.play_by_name("beep", false, false, 0, "b", 0);
  media.update(0);
  EXPECT_TRUE(wait_until([&] {
    media.update(0);
    return media.has_tag_ended("b");
  }));
  media.shutdown();
  EXPECT_EQ(script.engines_created, 1);
  EXPECT_EQ(script.engines_released, 1);
}

// ---- A real FAudio device through SDL's disk audio driver -------------------------------------

TEST_F(OutputTest, FAudioDevicePlaysTheMixedSamples) {
  std::string file = "/tmp/tarvokin_audio_disk_" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  auto pcm = test_signal(8820);  // 0.2 s
  bank.add_wav("tone", WavFormat{1, 2, 44100}, pcm);
  load(AudioOutputMode::device);
  ASSERT_TRUE(wait_until([] { return LogCapture::has("Starting XAudio loop\n"); }))
      << "no device opened";
  media.play_by_name("tone", false, false, 0, "t", 0);
  media.update(0);
  ASSERT_TRUE(wait_until([&] {
    media.update(0);
    return media.has_tag_ended("t");
  }));
  // The device writes in real time: wait until the whole sound has reached the file. The test
  // signal holds no zero, so silence the device inserted (a late buffer under load) is dropped
  // before comparing.
  auto pcm_floats = [&] {
    auto bytes = read_file(file);
    std::vector<float> nonzero;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      float v;
      std::memcpy(&v, bytes.data() + i, 4);
      if (v != 0) {
        nonzero.push_back(v);
      }
    }
    return nonzero;
  };
  EXPECT_TRUE(wait_until([&] { return pcm_floats().size() >= pcm.size(); }));
  media.shutdown();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto written = pcm_floats();
  std::remove(file.c_str());
  ASSERT_EQ(written.size(), pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    ASSERT_EQ(written[i], float(pcm[i]) * kScale) << i;
  }
}

// ---- Threads under load ---------------------------------------------------------------------

TEST_F(OutputTest, PlayStopStormWhileTheAudioThreadsRun) {
  bank.add_wav("a", WavFormat{1, 1, 44100}, make_pcm(2000, 1, [](uint32_t i, uint32_t) { return int(i); }));
  bank.add_wav("b", WavFormat{1, 2, 22050}, test_signal(3000));
  bank.add_wav("c", WavFormat{1, 1, 44100}, make_pcm(400000, 1, [](uint32_t i, uint32_t) { return int(i % 9000); }));
  bank.add_wav("d", WavFormat{1, 2, 44100}, test_signal(300000));
  SoundBankSource src = bank.source(20000);  // "c" and "d" are streamed
  media.output_mode = AudioOutputMode::null;
  media.load_sound_bank(src);
  ASSERT_TRUE(dynamic_cast<StreamedSound*>(media.sounds[3].get()));
  std::mt19937 rng(7);
  const char* names[] = {"a", "b", "c", "d"};
  const char* tags[] = {"x", "y", "BGM", ""};
  for (int i = 0; i < 4000; ++i) {
    const char* tag = tags[rng() % 4];
    switch (rng() % 8) {
      case 0:
      case 1:
      case 2:
        media.play_by_name(names[rng() % 4], rng() % 2, rng() % 2, -float(rng() % 20), tag, 0);
        break;
      case 3:
        media.stop(tag);
        break;
      case 4:
        media.seek(tag, (rng() % 300) / 100.0);
        break;
      case 5:
        media.set_playback_rate(tag, (rng() % 40) / 10.0f);
        break;
      case 6:
        media.add_filter_effect_c2(tag, 0, float(rng() % 20000), 0, 1, 0, 50);
        break;
      case 7:
        media.set_effect_param_c2(tag, 0, 0, float(rng() % 100), rng() % 2, 0.2f);
        break;
    }
    media.update(1.0 / 60);
    if (i % 200 == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  media.shutdown();
  EXPECT_FALSE(audio_state().mixer_running.load());
  EXPECT_FALSE(audio_state().stream_running.load());
  for (uint32_t i = 0; i < kPoolSlots; ++i) {
    ASSERT_EQ(sample_pools().memory_in_use[i].load(), 0);
    ASSERT_EQ(sample_pools().stream_in_use[i].load(), 0);
  }
}

TEST_F(OutputTest, ShutdownEndsEveryThreadEachTime) {
  bank.add_wav("a", WavFormat{1, 1, 44100}, make_pcm(100000, 1, [](uint32_t i, uint32_t) { return int(i % 1000); }));
  for (int round = 0; round < 3; ++round) {
    SoundBankSource src = bank.source(1000);  // streamed
    media.output_mode = AudioOutputMode::null;
    media.load_sound_bank(src);
    media.play_by_name("a", false, true, 0, "a", 0);
    media.update(0);
    audio_state().restart.store(true);  // a restart pending at shutdown changes nothing
    media.shutdown();
    EXPECT_FALSE(audio_state().mixer_running.load());
    EXPECT_FALSE(audio_state().stream_running.load());
  }
}

}  // namespace
