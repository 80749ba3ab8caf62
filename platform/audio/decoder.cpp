#include "platform/audio/decoder.h"

#include <vorbis/vorbisfile.h>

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

struct OggDecoder::Stream {
  OggVorbis_File file{};
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
};

namespace {

// Error codes as the log has always shown them (the numbering of stb_vorbis).
constexpr int kErrorUnexpectedEnd = 10;
constexpr int kErrorSeekInvalid = 11;
constexpr int kErrorInvalidSetup = 20;
constexpr int kErrorInvalidStream = 21;
constexpr int kErrorMissingCapture = 30;
constexpr int kErrorStructureVersion = 31;
constexpr int kErrorSeekFailed = 37;

int logged_error(int vorbisfile_code, int otherwise) {
  static constexpr struct {
    int vorbisfile;
    int logged;
  } kCodes[] = {{OV_EREAD, kErrorUnexpectedEnd},     {OV_EOF, kErrorUnexpectedEnd},
                {OV_ENOTVORBIS, kErrorMissingCapture}, {OV_EVERSION, kErrorStructureVersion},
                {OV_EBADHEADER, kErrorInvalidSetup},   {OV_ENOTAUDIO, kErrorInvalidSetup},
                {OV_EINVAL, kErrorSeekInvalid},        {OV_EBADPACKET, kErrorInvalidStream},
                {OV_EBADLINK, kErrorInvalidStream}};
  for (const auto& c : kCodes) {
    if (c.vorbisfile == vorbisfile_code) {
      return c.logged;
    }
  }
  return otherwise;
}

size_t memory_read(void* out, size_t size, size_t count, void* source) {
  auto* s = static_cast<OggDecoder::Stream*>(source);
  if (size == 0) {
    return 0;
  }
  size_t items = std::min(count, (s->size - s->position) / size);
  std::memcpy(out, s->data + s->position, items * size);
  s->position += items * size;
  return items;
}

int memory_seek(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<OggDecoder::Stream*>(source);
  int64_t base = whence == SEEK_CUR ? int64_t(s->position) : whence == SEEK_END ? int64_t(s->size) : 0;
  if (offset < -base || offset > int64_t(s->size) - base) {
    return -1;
  }
  s->position = size_t(base + offset);
  return 0;
}

long memory_tell(void* source) { return long(static_cast<OggDecoder::Stream*>(source)->position); }

int16_t to_short(float v) {
  if (std::isnan(v)) {
    return 0;
  }
  float scaled = v * 32768.0f;
  if (scaled <= -32768.0f) {
    return -32768;
  }
  return scaled >= 32767.0f ? 32767 : int16_t(std::lrint(scaled));
}

// Where each channel of a 3 to 6 channel stream goes when mixed down to stereo (Vorbis channel
// order): 1 left, 2 right, 3 both.
constexpr uint8_t kStereoPosition[7][6] = {
    {}, {3}, {1, 2}, {1, 3, 2}, {1, 2, 1, 2}, {1, 3, 2, 1, 2}, {1, 3, 2, 1, 2, 3},
};

}  // namespace

OggDecoder::OggDecoder(const uint8_t* data, size_t size) {
  open(data, size, "stb_vorbis_open_memory failed: ");
}

OggDecoder::OggDecoder(ByteSource& source, uint64_t size) {
  copy_.resize(size_t(std::min<uint64_t>(size, source.size() - source.tell())));
  copy_.resize(source.read(copy_.data(), copy_.size()));
  open(copy_.data(), copy_.size(), "stb_vorbis_open_file_section failed: ");
}

void OggDecoder::open(const uint8_t* data, size_t size, const char* failure_text) {
  if (!data || size == 0) {
    AudioLine() << failure_text << kErrorUnexpectedEnd;
    return;
  }
  auto stream = std::make_unique<Stream>();
  stream->data = data;
  stream->size = size;
  const ov_callbacks callbacks{memory_read, memory_seek, nullptr, memory_tell};
  // On failure the library has already cleared what it opened.
  int result = ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, callbacks);
  if (result != 0) {
    AudioLine() << failure_text << logged_error(result, kErrorInvalidStream);
    return;
  }
  stream_ = std::move(stream);
  vorbis_info* info = ov_info(&stream_->file, -1);
  sample_rate = info ? uint32_t(info->rate) : 0;
  // More than two channels are mixed down to stereo by the decoder.
  channels = uint8_t(std::clamp(info ? info->channels : 1, 1, 2));
  opened_ = true;
}

OggDecoder::~OggDecoder() {
  if (stream_) {
    ov_clear(&stream_->file);
  }
}

uint32_t OggDecoder::read(int16_t* out, uint32_t count) {
  if (!stream_) {
    return 0;
  }
  uint32_t produced = 0;
  // Whole frames only, so the two channels never swap.
  while (count - produced >= channels) {
    float** pcm = nullptr;
    int link = 0;
    int want = int(std::min<uint32_t>((count - produced) / channels, 4096));
    long frames = ov_read_float(&stream_->file, &pcm, want, &link);
    if (frames == OV_HOLE) {
      continue;  // a gap in damaged data: decoding resumes after it
    }
    if (frames <= 0) {
      break;
    }
    // A chained stream may change its channel count from one link to the next.
    vorbis_info* info = ov_info(&stream_->file, -1);
    int source_channels = info ? info->channels : 0;
    if (source_channels <= 0) {
      break;
    }
    int16_t* o = out + produced;
    for (long f = 0; f < frames; ++f) {
      if (channels == 1 || source_channels == 1) {
        for (int c = 0; c < channels; ++c) {
          o[f * channels + c] = to_short(pcm[0][f]);
        }
      } else if (source_channels == 2 || source_channels > 6) {
        o[2 * f] = to_short(pcm[0][f]);
        o[2 * f + 1] = to_short(pcm[1][f]);
      } else {
        float left = 0, right = 0;
        for (int c = 0; c < source_channels; ++c) {
          uint8_t to = kStereoPosition[source_channels][c];
          if (to & 1) left += pcm[c][f];
          if (to & 2) right += pcm[c][f];
        }
        o[2 * f] = to_short(left);
        o[2 * f + 1] = to_short(right);
      }
    }
    produced += uint32_t(frames) * channels;
  }
  return produced;
}

int OggDecoder::seek_frame(int64_t frame) {
  int result = ov_pcm_seek(&stream_->file, frame);
  return result == 0 ? 0 : logged_error(result, kErrorSeekFailed);
}

void OggDecoder::seek_seconds(double t) {
  if (!stream_) {
    return;
  }
  double frame = std::trunc(sample_rate * std::max(t, 0.0));
  int error = seek_frame(frame < 4294967295.0 ? int64_t(frame) : int64_t(4294967295u));
  if (error != 0) {
    AudioLine() << "Seek failed: " << 0 << " " << error << " with time " << t;
  }
}

void OggDecoder::seek_samples(uint32_t s) {
  if (!stream_) {
    return;
  }
  int error = seek_frame(s / channels);
  if (error != 0) {
    AudioLine() << "Seek samples failed: " << 0 << " " << error << " with time " << s;
  }
}

void OggDecoder::compute_length() {
  if (stream_) {
    ogg_int64_t frames = ov_pcm_total(&stream_->file, -1);
    length = frames > 0 ? uint64_t(frames) * channels : 0;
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
