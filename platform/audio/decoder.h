// Decoders of the sound data: WAV (16-bit PCM) by our own parser, Ogg Vorbis through the reference
// decoder (libvorbisfile) reading from memory. Both produce interleaved 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/byte_source.h"


enum SoundFormat : uint32_t { kSoundFormatWav = 1, kSoundFormatOgg = 2 };

class Decoder {
public:
  virtual ~Decoder() = default;
  // Writes up to count samples (all channels) to out; answers the samples written.
  virtual uint32_t read(int16_t* out, uint32_t count) = 0;
  virtual void seek_seconds(double t) = 0;
  virtual void seek_samples(uint32_t s) = 0;
  virtual void compute_length() {}

  bool opened() const { return opened_; }

  uint64_t length = 0;  // samples over all channels; 0 until known
  uint32_t sample_rate = 0;
  uint8_t channels = 0;

protected:
  bool opened_ = false;
};

// 16-bit PCM WAV over any byte source: positioned at the start of the RIFF header.
class WavDecoder final : public Decoder {
public:
  explicit WavDecoder(ByteSource& source);
  uint32_t read(int16_t* out, uint32_t count) override;
  void seek_seconds(double t) override;
  void seek_samples(uint32_t s) override;

  uint32_t bits_per_sample = 0;
  uint32_t block_align = 0;
  uint64_t data_offset = 0;  // position of the first data byte in the source
  uint64_t data_size = 0;    // bytes
  uint64_t bytes_remaining = 0;

private:
  void seek_bytes(uint64_t byte_offset);
  ByteSource& source_;
};

// The decoder of a preloaded WAV sound, reading from memory; and of a streamed one, reading from
// its own archive window.
class WavMemoryDecoder final : public Decoder {
public:
  WavMemoryDecoder(const uint8_t* data, size_t size);
  uint32_t read(int16_t* out, uint32_t count) override { return wav_.read(out, count); }
  void seek_seconds(double t) override { wav_.seek_seconds(t); }
  void seek_samples(uint32_t s) override { wav_.seek_samples(s); }

private:
  MemorySource memory_;
  WavDecoder wav_;
};

class WavFileDecoder final : public Decoder {
public:
  explicit WavFileDecoder(std::unique_ptr<ByteSource> file);
  uint32_t read(int16_t* out, uint32_t count) override { return wav_.read(out, count); }
  void seek_seconds(double t) override { wav_.seek_seconds(t); }
  void seek_samples(uint32_t s) override { wav_.seek_samples(s); }

private:
  std::unique_ptr<ByteSource> file_;
  WavDecoder wav_;
};

// Damaged streams are refused at open or end early while decoding; the log lines and error codes
// keep the numbering of the earlier stb_vorbis decoder (10 no data, 30 not Ogg Vorbis, ...).
class OggDecoder final : public Decoder {
public:
  // Decodes from memory owned by the caller (a preloaded sound's part of the raw block).
  OggDecoder(const uint8_t* data, size_t size);
  // Reads size bytes from the source into a copy of its own (a streamed sound).
  OggDecoder(ByteSource& source, uint64_t size);
  ~OggDecoder() override;

  uint32_t read(int16_t* out, uint32_t count) override;
  void seek_seconds(double t) override;
  void seek_samples(uint32_t s) override;
  void compute_length() override;

  struct Stream;  // the vorbisfile state and its read cursor over the data

private:
  void open(const uint8_t* data, size_t size, const char* failure_text);
  // 0 on success, else the error code the log shows.
  int seek_frame(int64_t frame);

  std::unique_ptr<Stream> stream_;
  std::vector<uint8_t> copy_;
};

// The decoder of a streamed sound: file positioned at the sound's data. Null for an unknown
// format or a decoder that did not open ("Could not load sound" is logged).
std::unique_ptr<Decoder> open_sound_decoder(std::unique_ptr<ByteSource> file, uint32_t format,
                                            uint64_t size);
