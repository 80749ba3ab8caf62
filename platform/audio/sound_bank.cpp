// Building the sound bank: the shorter sounds are decoded into memory by three workers from one
// read of the raw sound block; the rest are streamed.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/audio_log.h"
#include "platform/audio/media.h"

namespace {

double seconds_now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Media::build_sound_entry(const SoundBankSource& source, uint32_t row, uint32_t preloaded,
                              const uint8_t* raw, uint64_t raw_base) {
  const SoundRow& r = source.table.rows[row];
  if (row < preloaded) {
    auto sound = std::make_unique<PreloadedSound>(row);
    const uint8_t* encoded = raw + (source.archive->sound_offset(row) - raw_base);
    std::unique_ptr<Decoder> decoder;
    if (r.format == kSoundFormatWav) {
      decoder = std::make_unique<WavMemoryDecoder>(encoded, r.size);
    } else if (r.format == kSoundFormatOgg) {
      decoder = std::make_unique<OggDecoder>(encoded, r.size);
    }
    if (!decoder || !decoder->opened()) {
      // The sound stays empty: a play of it is silent and ends at once.
      AudioLine() << "Could not load sound";
    } else {
      sound->sample_rate = decoder->sample_rate;
      sound->channels = std::max<uint32_t>(decoder->channels, 1);
      if (decoder->length == 0) {
        decoder->compute_length();
      }
      // Bounded by the 32-bit sample counters of the mixer. The length an Ogg stream claims comes
      // from its last page and sizes nothing by itself: samples are read in pieces, and the
      // buffer holds what the data really decodes to. Room is kept ahead for at most 32 samples
      // per encoded byte, far more than Vorbis gives, so a true length is read without regrowth.
      const uint64_t claimed = std::min<uint64_t>(decoder->length, 0x7FFFFFFF);
      constexpr uint64_t kPiece = 1 << 16;  // samples, a whole number of frames
      sound->pcm.reserve(size_t(std::min<uint64_t>(claimed, uint64_t(r.size) * 32)));
      uint64_t count = 0;
      while (count < claimed) {
        const uint64_t want = std::min(kPiece, claimed - count);
        sound->pcm.resize(size_t(count + want));
        const uint32_t got = decoder->read(sound->pcm.data() + count, uint32_t(want));
        count += got;
        if (got < want) {
          break;
        }
      }
      sound->pcm.resize(size_t(count));
      sound->count = uint32_t(count) - uint32_t(count % sound->channels);
    }
    sounds[row] = std::move(sound);
    return;
  }
  auto sound = std::make_unique<StreamedSound>(row);
  sound->format = r.format;
  sound->archive_offset = source.archive->sound_offset(row);
  sound->length = r.length;
  sound->sample_rate = r.sample_rate;
  sound->channels = uint8_t(std::clamp<int>(r.channels, 1, 2));
  sound->size = r.size;
  sound->archive = source.archive;
  sounds[row] = std::move(sound);
}

void Media::preload_worker(const SoundBankSource& source, uint32_t start, uint32_t preloaded,
                           const uint8_t* raw, uint64_t raw_base, std::atomic<int32_t>* claims) {
  uint32_t row = start;
  for (uint32_t attempt = 0; attempt < preloaded; ++attempt) {
    if (claims[row].exchange(1, std::memory_order_acq_rel) != 0) {
      return;  // another worker has this row and the ones after it
    }
    build_sound_entry(source, row, preloaded, raw, raw_base);
    row = row + 1 == preloaded ? 0 : row + 1;
  }
}

void Media::load_sound_bank(const SoundBankSource& source) {
  open_device();
  master_volume_db = -3;
  update_master_gain();

  const double start = seconds_now();
  const auto& rows = source.table.rows;
  const uint32_t total = uint32_t(rows.size());
  AudioLine() << "Use threaded preload!\n";
  AudioLine() << "Number of sounds: " << total;

  sounds.clear();
  sounds.resize(total);
  sound_names.clear();
  index_by_name_.clear();
  for (uint32_t i = 0; i < total; ++i) {
    std::string name = i < source.table.names.size() ? source.table.names[i] : "";
    sound_names.push_back(name);
    if (!name.empty()) {
      index_by_name_.emplace(lower_tag(name), int32_t(i));
    }
  }
  if (!source.archive || total == 0) {
    AudioLine() << "Sound bank took " << seconds_now() - start;
    return;
  }

  const uint32_t n = preload_count(rows, source.preload_budget);
  if (n > 0) {
    AudioLine() << "Longest preloaded: " << float(rows[n - 1].length) / 44100.0f;
  }
  const uint64_t raw_base = source.archive->sound_offset(0);
  const uint64_t raw_end = n == total ? source.archive->block_end() : source.archive->sound_offset(n);
  std::vector<uint8_t> raw;
  if (n > 0 && raw_end > raw_base) {
    if (auto reader = source.archive->open_window(raw_base, raw_end - raw_base)) {
      raw.resize(size_t(raw_end - raw_base));
      raw.resize(reader->read(raw.data(), raw.size()));
    }
  }
  AudioLine() << "Startup data read took " << seconds_now() - start;
  AudioLine() << "Startup data size: " << uint64_t(raw.size() >> 20) << "MB\n";
  AudioLine() << "Num to preload: " << n;

  // A row whose data lies outside what was read is left empty rather than read out of bounds.
  uint32_t readable = 0;
  while (readable < n && source.archive->sound_offset(readable) >= raw_base &&
         source.archive->sound_offset(readable) - raw_base + rows[readable].size <= raw.size()) {
    ++readable;
  }
  if (readable < n) {
    AudioLine() << "Sound data out of range from row " << readable;
  }
  const uint32_t workable = readable;
  auto claims = std::make_unique<std::atomic<int32_t>[]>(n);
  for (uint32_t i = 0; i < n; ++i) {
    claims[i].store(i < workable ? 0 : 1);
  }
  if (workable > 0) {
    std::thread workers[3];
    const uint32_t starts[3] = {0, workable / 3, 2 * workable / 3};
    for (int w = 0; w < 3; ++w) {
      workers[w] = std::thread(&Media::preload_worker, this, std::cref(source), starts[w],
                               workable, raw.data(), raw_base, claims.get());
    }
    for (auto& t : workers) {
      t.join();
    }
  }
  for (uint32_t i = workable; i < n; ++i) {
    sounds[i] = std::make_unique<PreloadedSound>(i);  // empty: silent, ends at once
  }
  raw = {};
  claims.reset();
  for (uint32_t i = n; i < total; ++i) {
    build_sound_entry(source, i, n, nullptr, raw_base);
  }
  AudioLine() << "Sound bank took " << seconds_now() - start;
}
