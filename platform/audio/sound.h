// The sound bank: one Sound per row of the sound table, either decoded completely into memory at
// start-up or streamed from the archive while it plays.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/byte_source.h"
#include "platform/audio/sample.h"

// One row of the sound table; rows are in ascending order of length, the row number being the
// sound index.
struct SoundRow {
  uint8_t format;  // 1 WAV, 2 Ogg Vorbis
  uint8_t channels;
  uint16_t reserved;
  uint32_t sample_rate;
  uint32_t length;  // 16-bit samples over all channels
  uint32_t size;    // bytes of encoded data in the archive
};

struct SoundTable {
  std::span<const SoundRow> rows;
  std::span<const char* const> names;  // lower case, one per row
};

// What the bank is built from. The game supplies the real table and the asset archive; tests
// supply a small table, an in-memory archive and a smaller budget.
struct SoundBankSource {
  SoundTable table;
  const SoundArchive* archive = nullptr;
  uint64_t preload_budget = 0x1F400000;  // bytes of 16-bit PCM decoded at start-up
};

class Sound {
public:
  explicit Sound(uint32_t index) : sound_index(index) {}
  virtual ~Sound() = default;
  // A new playing-sound object, or null when none could be had.
  virtual Sample* create_sample() const = 0;

  uint32_t sound_index;
};

class PreloadedSound final : public Sound {
public:
  using Sound::Sound;
  Sample* create_sample() const override;

  std::vector<int16_t> pcm;  // interleaved
  uint32_t count = 0;        // samples decoded
  uint32_t sample_rate = 0;
  uint32_t channels = 1;
};

class StreamedSound final : public Sound {
public:
  using Sound::Sound;
  Sample* create_sample() const override;

  uint32_t format = 0;
  uint64_t archive_offset = 0;
  uint32_t length = 0;
  uint32_t sample_rate = 0;
  uint8_t channels = 1;
  uint32_t size = 0;
  const SoundArchive* archive = nullptr;
};

// The number of leading rows whose running PCM size stays below the budget.
uint32_t preload_count(std::span<const SoundRow> rows, uint64_t budget);
