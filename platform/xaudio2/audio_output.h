// The output side of the audio engine: the engine thread that feeds the XAudio2 voice (or the
// null output when there is no device), the mix pass, and the stream thread that keeps the rings
// of the streamed samples filled.
#pragma once

#include <cstdint>

#include "platform/xaudio2/xaudio2.h"

// One mix pass of bytes / 4 floats of interleaved stereo at 44100 Hz into buffer.
void mix_output(float* buffer, uint32_t bytes);

// Seams of the output, for tests and for the platform layer. Any field left null keeps its
// default: the FAudio engine, the monotonic clock, a real sleep, no tap.
struct AudioOutputHooks {
  HRESULT (*create_engine)(IXAudio2** engine) = nullptr;
  double (*now)() = nullptr;             // seconds
  void (*sleep)(double seconds) = nullptr;
  // Sees every buffer the null output mixes, before it is discarded.
  void (*null_tap)(const float* buffer, uint32_t floats) = nullptr;
};

void set_audio_output_hooks(const AudioOutputHooks& hooks);

// The thread bodies, started by Media::open_device.
void audio_engine_thread();
void audio_stream_thread();
// One pass of the stream thread over the stream pool; answers whether it made progress.
bool stream_pass();
void run_null_output();
