// An XAudio2-shaped engine over FAudio: just the calls the output loop makes, with XAudio2's
// names, structures and HRESULT codes.
#pragma once

#include <cstdint>

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT XAUDIO2_E_DEVICE_INVALIDATED = HRESULT(0x88960004u);
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr uint32_t XAUDIO2_DEFAULT_PROCESSOR = 0xFFFFFFFFu;
constexpr uint32_t XAUDIO2_VOICE_NOPITCH = 0x0002;
constexpr uint32_t XAUDIO2_VOICE_NOSRC = 0x0004;
constexpr uint32_t XAUDIO2_VOICE_NOSAMPLESPLAYED = 0x0100;
constexpr uint32_t AudioCategory_GameEffects = 6;
constexpr uint16_t WAVE_FORMAT_IEEE_FLOAT = 3;

struct WAVEFORMATEX {
  uint16_t wFormatTag;
  uint16_t nChannels;
  uint32_t nSamplesPerSec;
  uint32_t nAvgBytesPerSec;
  uint16_t nBlockAlign;
  uint16_t wBitsPerSample;
  uint16_t cbSize;
};

struct XAUDIO2_BUFFER {
  uint32_t Flags;
  uint32_t AudioBytes;
  const uint8_t* pAudioData;
  uint32_t PlayBegin;
  uint32_t PlayLength;
  uint32_t LoopBegin;
  uint32_t LoopLength;
  uint32_t LoopCount;
  void* pContext;
};

struct XAUDIO2_VOICE_STATE {
  void* pCurrentBufferContext;
  uint32_t BuffersQueued;
  uint64_t SamplesPlayed;
};

class IXAudio2EngineCallback {
public:
  virtual void OnProcessingPassStart() {}
  virtual void OnProcessingPassEnd() {}
  virtual void OnCriticalError(HRESULT error) {}

protected:
  ~IXAudio2EngineCallback() = default;
};

class IXAudio2VoiceCallback {
public:
  virtual void OnVoiceProcessingPassStart(uint32_t bytes_required) {}
  virtual void OnVoiceProcessingPassEnd() {}
  virtual void OnStreamEnd() {}
  virtual void OnBufferStart(void* context) {}
  virtual void OnBufferEnd(void* context) {}
  virtual void OnLoopEnd(void* context) {}
  virtual void OnVoiceError(void* context, HRESULT error) {}

protected:
  ~IXAudio2VoiceCallback() = default;
};

class IXAudio2MasteringVoice {
public:
  virtual void DestroyVoice() = 0;

protected:
  virtual ~IXAudio2MasteringVoice() = default;
};

class IXAudio2SourceVoice {
public:
  virtual HRESULT Start(uint32_t flags, uint32_t operation_set) = 0;
  virtual HRESULT Stop(uint32_t flags, uint32_t operation_set) = 0;
  virtual HRESULT SubmitSourceBuffer(const XAUDIO2_BUFFER* buffer) = 0;
  virtual HRESULT FlushSourceBuffers() = 0;
  virtual void GetState(XAUDIO2_VOICE_STATE* state, uint32_t flags) = 0;
  virtual void DestroyVoice() = 0;

protected:
  virtual ~IXAudio2SourceVoice() = default;
};

class IXAudio2 {
public:
  virtual HRESULT RegisterForCallbacks(IXAudio2EngineCallback* callback) = 0;
  // device_id null: the default device.
  virtual HRESULT CreateMasteringVoice(IXAudio2MasteringVoice** voice, uint32_t channels,
                                       uint32_t sample_rate, uint32_t flags,
                                       const char16_t* device_id, const void* effect_chain,
                                       uint32_t stream_category) = 0;
  virtual HRESULT CreateSourceVoice(IXAudio2SourceVoice** voice, const WAVEFORMATEX* format,
                                    uint32_t flags, float max_frequency_ratio,
                                    IXAudio2VoiceCallback* callback, const void* send_list,
                                    const void* effect_chain) = 0;
  virtual HRESULT StartEngine() = 0;
  virtual void StopEngine() = 0;
  virtual uint32_t Release() = 0;

protected:
  virtual ~IXAudio2() = default;
};

// Creates an engine (FAudio underneath). The engine starts processing when created.
HRESULT XAudio2Create(IXAudio2** engine, uint32_t flags, uint32_t processor);
