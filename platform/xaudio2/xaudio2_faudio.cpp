// The XAudio2-shaped engine over FAudio. FAudio takes C callback tables; each voice keeps one
// whose first member is the table, so a callback finds its voice again.
#include <FAudio.h>

#include "platform/xaudio2/xaudio2.h"

namespace {

class FAudioSourceVoiceImpl;

struct VoiceCallbackBridge {
  FAudioVoiceCallback table;  // first: FAudio hands this pointer back
  IXAudio2VoiceCallback* target;
};

struct EngineCallbackBridge {
  FAudioEngineCallback table;  // first
  IXAudio2EngineCallback* target;
};

IXAudio2VoiceCallback* voice_target(FAudioVoiceCallback* cb) {
  return reinterpret_cast<VoiceCallbackBridge*>(cb)->target;
}

void FAUDIOCALL on_buffer_end(FAudioVoiceCallback* cb, void* context) {
  voice_target(cb)->OnBufferEnd(context);
}
void FAUDIOCALL on_buffer_start(FAudioVoiceCallback* cb, void* context) {
  voice_target(cb)->OnBufferStart(context);
}
void FAUDIOCALL on_loop_end(FAudioVoiceCallback* cb, void* context) {
  voice_target(cb)->OnLoopEnd(context);
}
void FAUDIOCALL on_stream_end(FAudioVoiceCallback* cb) { voice_target(cb)->OnStreamEnd(); }
void FAUDIOCALL on_voice_error(FAudioVoiceCallback* cb, void* context, uint32_t error) {
  voice_target(cb)->OnVoiceError(context, HRESULT(error));
}
void FAUDIOCALL on_pass_end(FAudioVoiceCallback* cb) {
  voice_target(cb)->OnVoiceProcessingPassEnd();
}
void FAUDIOCALL on_pass_start(FAudioVoiceCallback* cb, uint32_t bytes) {
  voice_target(cb)->OnVoiceProcessingPassStart(bytes);
}

IXAudio2EngineCallback* engine_target(FAudioEngineCallback* cb) {
  return reinterpret_cast<EngineCallbackBridge*>(cb)->target;
}
void FAUDIOCALL on_critical_error(FAudioEngineCallback* cb, uint32_t error) {
  engine_target(cb)->OnCriticalError(HRESULT(error));
}
void FAUDIOCALL on_engine_pass_end(FAudioEngineCallback* cb) {
  engine_target(cb)->OnProcessingPassEnd();
}
void FAUDIOCALL on_engine_pass_start(FAudioEngineCallback* cb) {
  engine_target(cb)->OnProcessingPassStart();
}

class MasteringVoice final : public IXAudio2MasteringVoice {
public:
  explicit MasteringVoice(FAudioMasteringVoice* v) : voice_(v) {}
  void DestroyVoice() override {
    FAudioVoice_DestroyVoice(voice_);
    delete this;
  }

private:
  FAudioMasteringVoice* voice_;
};

class SourceVoice final : public IXAudio2SourceVoice {
public:
  SourceVoice() = default;
  HRESULT Start(uint32_t flags, uint32_t set) override {
    return HRESULT(FAudioSourceVoice_Start(voice_, flags, set));
  }
  HRESULT Stop(uint32_t flags, uint32_t set) override {
    return HRESULT(FAudioSourceVoice_Stop(voice_, flags, set));
  }
  HRESULT SubmitSourceBuffer(const XAUDIO2_BUFFER* b) override {
    FAudioBuffer fb{};
    fb.Flags = b->Flags;
    fb.AudioBytes = b->AudioBytes;
    fb.pAudioData = b->pAudioData;
    fb.PlayBegin = b->PlayBegin;
    fb.PlayLength = b->PlayLength;
    fb.LoopBegin = b->LoopBegin;
    fb.LoopLength = b->LoopLength;
    fb.LoopCount = b->LoopCount;
    fb.pContext = b->pContext;
    return HRESULT(FAudioSourceVoice_SubmitSourceBuffer(voice_, &fb, nullptr));
  }
  HRESULT FlushSourceBuffers() override {
    return HRESULT(FAudioSourceVoice_FlushSourceBuffers(voice_));
  }
  void GetState(XAUDIO2_VOICE_STATE* state, uint32_t flags) override {
    FAudioVoiceState s{};
    FAudioSourceVoice_GetState(voice_, &s, flags);
    state->pCurrentBufferContext = s.pCurrentBufferContext;
    state->BuffersQueued = s.BuffersQueued;
    state->SamplesPlayed = s.SamplesPlayed;
  }
  void DestroyVoice() override {
    FAudioVoice_DestroyVoice(voice_);
    delete this;
  }

  FAudioSourceVoice* voice_ = nullptr;
  VoiceCallbackBridge bridge_{};
};

class Engine final : public IXAudio2 {
public:
  explicit Engine(FAudio* audio) : audio_(audio) {}

  HRESULT RegisterForCallbacks(IXAudio2EngineCallback* callback) override {
    bridge_.table.OnCriticalError = on_critical_error;
    bridge_.table.OnProcessingPassEnd = on_engine_pass_end;
    bridge_.table.OnProcessingPassStart = on_engine_pass_start;
    bridge_.target = callback;
    return HRESULT(FAudio_RegisterForCallbacks(audio_, &bridge_.table));
  }

  HRESULT CreateMasteringVoice(IXAudio2MasteringVoice** voice, uint32_t channels,
                               uint32_t sample_rate, uint32_t flags, const char16_t* device_id,
                               const void*, uint32_t category) override {
    FAudioMasteringVoice* v = nullptr;
    uint32_t hr = FAudio_CreateMasteringVoice8(
        audio_, &v, channels, sample_rate, flags,
        reinterpret_cast<uint16_t*>(const_cast<char16_t*>(device_id)), nullptr,
        FAudioStreamCategory(category));
    if (hr != 0 || !v) {
      return hr ? HRESULT(hr) : E_FAIL;
    }
    *voice = new MasteringVoice(v);
    return S_OK;
  }

  HRESULT CreateSourceVoice(IXAudio2SourceVoice** voice, const WAVEFORMATEX* format,
                            uint32_t flags, float max_ratio, IXAudio2VoiceCallback* callback,
                            const void*, const void*) override {
    auto* sv = new SourceVoice();
    FAudioVoiceCallback* table = nullptr;
    if (callback) {
      sv->bridge_.table = FAudioVoiceCallback{on_buffer_end, on_buffer_start, on_loop_end,
                                              on_stream_end, on_voice_error,  on_pass_end,
                                              on_pass_start};
      sv->bridge_.target = callback;
      table = &sv->bridge_.table;
    }
    FAudioWaveFormatEx f{format->wFormatTag,     format->nChannels,   format->nSamplesPerSec,
                         format->nAvgBytesPerSec, format->nBlockAlign, format->wBitsPerSample,
                         format->cbSize};
    uint32_t hr =
        FAudio_CreateSourceVoice(audio_, &sv->voice_, &f, flags, max_ratio, table, nullptr, nullptr);
    if (hr != 0 || !sv->voice_) {
      delete sv;
      return hr ? HRESULT(hr) : E_FAIL;
    }
    *voice = sv;
    return S_OK;
  }

  HRESULT StartEngine() override { return HRESULT(FAudio_StartEngine(audio_)); }
  void StopEngine() override { FAudio_StopEngine(audio_); }
  uint32_t Release() override {
    uint32_t left = FAudio_Release(audio_);
    if (left == 0) {
      delete this;
    }
    return left;
  }

private:
  FAudio* audio_;
  EngineCallbackBridge bridge_{};
};

}  // namespace

HRESULT XAudio2Create(IXAudio2** engine, uint32_t flags, uint32_t processor) {
  FAudio* audio = nullptr;
  uint32_t hr = FAudioCreate(&audio, flags, processor);
  if (hr != 0 || !audio) {
    return hr ? HRESULT(hr) : E_FAIL;
  }
  *engine = new Engine(audio);
  return S_OK;
}
