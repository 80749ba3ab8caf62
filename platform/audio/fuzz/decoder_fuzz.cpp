// Fuzz entry for the sound decoders: the first byte picks WAV or Ogg Vorbis, the rest is the
// encoded sound. Decodes all of it through both the memory and the stream paths, with seeks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/decoder.h"

namespace {

void drain(Decoder& d) {
  std::vector<int16_t> buf(4096);
  // Bounded: a decoder never hands out more than its data holds, but the loop must end anyway.
  for (int i = 0; i < 10000 && d.read(buf.data(), uint32_t(buf.size())) > 0; ++i) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  const uint32_t format = (data[0] & 1) ? kSoundFormatOgg : kSoundFormatWav;
  const uint8_t* body = data + 1;
  const size_t n = size - 1;

  std::unique_ptr<Decoder> memory;
  if (format == kSoundFormatWav) {
    memory = std::make_unique<WavMemoryDecoder>(body, n);
  } else {
    memory = std::make_unique<OggDecoder>(body, n);
  }
  if (memory->opened()) {
    memory->compute_length();
    drain(*memory);
    memory->seek_seconds(0.01);
    memory->seek_samples(7);
    drain(*memory);
  }

  auto streamed = open_sound_decoder(std::make_unique<MemorySource>(body, n), format, n);
  if (streamed) {
    drain(*streamed);
    streamed->seek_seconds(0);
    drain(*streamed);
  }
  return 0;
}
