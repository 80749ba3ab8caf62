#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#undef STB_VORBIS_HEADER_ONLY

#include "platform/audio/decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_log.h"

namespace {

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

WavDecoder::WavDecoder(ByteSource& source) : source_(source) {
  uint8_t head[12];
  if (source_.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    AudioLine() << "WAV: Invalid header";
    return;
  }
  bool have_format = false;
  bool have_data = false;
  for (;;) {
    uint8_t id[4];
    if (source_.read(id, 4) != 4) {
      break;
    }
    uint8_t size_bytes[4];
    uint32_t n = source_.read(size_bytes, 4) == 4 ? le32(size_bytes) : 0;
    // Chunks are word aligned: an odd size is followed by one pad byte.
    uint64_t padded = uint64_t(n) + (n & 1);
    if (std::memcmp(id, "fmt ", 4) == 0 && n >= 16) {
      uint8_t f[16];
      if (source_.read(f, 16) != 16) {
        break;
      }
      uint16_t tag = le16(f);
      if (tag != 1 && tag != 3) {
        AudioLine() << "WAV: Invalid type";
        return;
      }
      uint16_t ch = le16(f + 2);
      sample_rate = le32(f + 4);
      block_align = le16(f + 12);
      bits_per_sample = le16(f + 14);
      if (block_align == 0) {
        AudioLine() << "WAV: Invalid blockalign";
        return;
      }
      if (bits_per_sample != 16) {
        AudioLine() << "WAV: Invalid sample size";
        return;
      }
      // The mixer reads one or two interleaved channels of whole frames.
      if (ch == 0 || ch > 2) {
        AudioLine() << "WAV: Invalid channel count";
        return;
      }
      if (block_align != ch * 2u) {
        AudioLine() << "WAV: Invalid blockalign";
        return;
      }
      channels = uint8_t(ch);
      have_format = true;
      source_.skip(padded - 16);
    } else if (std::memcmp(id, "data", 4) == 0) {
      data_offset = source_.tell();
      data_size = std::min<uint64_t>(n, source_.size() - data_offset);
      have_data = true;
      break;
    } else {
      if (!source_.skip(padded)) {
        break;
      }
    }
  }
  if (!have_data) {
    return;
  }
  if (!have_format) {
    // A data chunk before any format: the sample size is unknown.
    AudioLine() << "WAV: Invalid sample size";
    return;
  }
  // Whole frames only, so the two channels never swap.
  data_size -= data_size % block_align;
  opened_ = data_offset > 0;
  if (!opened_) {
    return;
  }
  length = data_size / (bits_per_sample / 8);
  bytes_remaining = data_size;
  source_.seek(data_offset);
}

uint32_t WavDecoder::read(int16_t* out, uint32_t count) {
  if (!opened_) {
    return 0;
  }
  uint64_t bytes = uint64_t(count) * (bits_per_sample / 8);
  bytes = std::min(bytes, bytes_remaining);
  bytes -= bytes % block_align;
  size_t got = source_.read(out, size_t(bytes));
  got -= got % block_align;
  bytes_remaining -= got;
  return uint32_t(got / (bits_per_sample / 8));
}

void WavDecoder::seek_bytes(uint64_t byte_offset) {
  byte_offset = std::min(byte_offset, data_size);
  byte_offset -= byte_offset % block_align;
  source_.seek(data_offset + byte_offset);
  bytes_remaining = data_size - byte_offset;
}

void WavDecoder::seek_seconds(double t) {
  if (!opened_) {
    return;
  }
  double b = std::trunc(t * sample_rate * (bits_per_sample / 8) * channels);
  seek_bytes(b > 0 ? (b < double(data_size) ? uint64_t(b) : data_size) : 0);
}

void WavDecoder::seek_samples(uint32_t s) {
  if (!opened_) {
    return;
  }
  seek_bytes(uint64_t(s) * (bits_per_sample / 8));
}

namespace {

void copy_wav_info(Decoder& to, const WavDecoder& from) {
  to.length = from.length;
  to.sample_rate = from.sample_rate;
  to.channels = from.channels;
}

}  // namespace

WavMemoryDecoder::WavMemoryDecoder(const uint8_t* data, size_t size)
    : memory_(data, size), wav_(memory_) {
  copy_wav_info(*this, wav_);
  opened_ = wav_.opened();
}

WavFileDecoder::WavFileDecoder(std::unique_ptr<ByteSource> file)
    : file_(std::move(file)), wav_(*file_) {
  copy_wav_info(*this, wav_);
  opened_ = wav_.opened();
}

OggDecoder::OggDecoder(const uint8_t* data, size_t size) {
  open(data, size, "stb_vorbis_open_memory failed: ");
}

OggDecoder::OggDecoder(ByteSource& source, uint64_t size) {
  copy_.resize(size_t(std::min<uint64_t>(size, source.size() - source.tell())));
  copy_.resize(source.read(copy_.data(), copy_.size()));
  open(copy_.data(), copy_.size(), "stb_vorbis_open_file_section failed: ");
}

void OggDecoder::open(const uint8_t* data, size_t size, const char* failure_text) {
  int error = VORBIS_unexpected_eof;  // no data at all
  if (data && size > 0 && size <= size_t(INT32_MAX)) {
    stb_vorbis_alloc alloc{reinterpret_cast<char*>(work_), int(sizeof work_)};
    vorbis_ = stb_vorbis_open_memory(data, int(size), &error, &alloc);
  }
  if (!vorbis_) {
    AudioLine() << failure_text << error;
    return;
  }
  stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
  sample_rate = info.sample_rate;
  // More than two channels are mixed down to stereo by the decoder.
  channels = uint8_t(std::clamp(info.channels, 1, 2));
  opened_ = true;
}

OggDecoder::~OggDecoder() {
  if (vorbis_) {
    stb_vorbis_close(vorbis_);
  }
}

uint32_t OggDecoder::read(int16_t* out, uint32_t count) {
  if (!vorbis_) {
    return 0;
  }
  uint32_t produced = 0;
  while (produced < count) {
    uint32_t room = count - produced;
    int frames = stb_vorbis_get_samples_short_interleaved(
        vorbis_, channels, out + produced, int(std::min<uint32_t>(room, INT32_MAX)));
    if (frames <= 0) {
      break;
    }
    produced += uint32_t(frames) * channels;
  }
  return produced;
}

void OggDecoder::seek_seconds(double t) {
  if (!vorbis_) {
    return;
  }
  double frame = std::trunc(sample_rate * std::max(t, 0.0));
  unsigned target = frame < 4294967295.0 ? unsigned(frame) : 4294967295u;
  if (!stb_vorbis_seek(vorbis_, target)) {
    AudioLine() << "Seek failed: " << 0 << " " << stb_vorbis_get_error(vorbis_) << " with time "
                << t;
  }
}

void OggDecoder::seek_samples(uint32_t s) {
  if (!vorbis_) {
    return;
  }
  if (!stb_vorbis_seek(vorbis_, s / channels)) {
    AudioLine() << "Seek samples failed: " << 0 << " " << stb_vorbis_get_error(vorbis_)
                << " with time " << s;
  }
}

void OggDecoder::compute_length() {
  if (vorbis_) {
    length = uint64_t(stb_vorbis_stream_length_in_samples(vorbis_)) * channels;
  }
}

std::unique_ptr<Decoder> open_sound_decoder(std::unique_ptr<ByteSource> file, uint32_t format,
                                            uint64_t size) {
  if (!file) {
    return nullptr;
  }
  std::unique_ptr<Decoder> decoder;
  if (format == kSoundFormatWav) {
    decoder = std::make_unique<WavFileDecoder>(std::move(file));
  } else if (format == kSoundFormatOgg) {
    decoder = std::make_unique<OggDecoder>(*file, size);
  } else {
    return nullptr;
  }
  if (!decoder->opened()) {
    AudioLine() << "Could not load sound";
    return nullptr;
  }
  return decoder;
}
