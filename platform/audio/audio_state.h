// Audio-wide state shared by the main thread, the output (engine) thread and the stream thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

struct AudioState {
  std::atomic<bool> shutdown{false};
  std::atomic<bool> restart{false};
  // Master gain for the mixer, written by the main thread.
  std::atomic<float> master_gain{1.0f};
  // A thread runs mix passes (and so frees memory-pool slots); and the stream thread runs.
  std::atomic<bool> mixer_running{false};
  std::atomic<bool> stream_running{false};

  // Only the stream thread waits here; others set the wake flag and notify.
  std::mutex stream_mutex;
  std::condition_variable stream_cv;
  bool stream_wake = false;  // guarded by stream_mutex
};

AudioState& audio_state();
