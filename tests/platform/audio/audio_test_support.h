// Helpers shared by the audio tests: captured log lines, WAV bytes built in memory, fixture files
// and an in-memory sound archive.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_log.h"
#include "platform/audio/byte_source.h"
#include "platform/audio/sound.h"

namespace audio_test {

inline std::mutex& log_mutex() {
  static std::mutex m;
  return m;
}
inline std::vector<std::string>& log_lines() {
  static std::vector<std::string> lines;
  return lines;
}

// Captures audio log lines while it lives.
class LogCapture {
public:
  LogCapture() {
    clear();
    set_audio_log_sink([](std::string_view line) {
      std::lock_guard lock(log_mutex());
      log_lines().emplace_back(line);
    });
  }
  ~LogCapture() { set_audio_log_sink(nullptr); }
  static void clear() {
    std::lock_guard lock(log_mutex());
    log_lines().clear();
  }
  static std::vector<std::string> lines() {
    std::lock_guard lock(log_mutex());
    return log_lines();
  }
  static bool has(std::string_view line) {
    auto l = lines();
    return std::find(l.begin(), l.end(), std::string(line)) != l.end();
  }
  static bool has_prefix(std::string_view prefix) {
    for (const auto& l : lines()) {
      if (l.compare(0, prefix.size(), prefix) == 0) {
        return true;
      }
    }
    return false;
  }
};

inline void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, uint16_t(v));
  put16(b, uint16_t(v >> 16));
}
inline void put_chunk(std::vector<uint8_t>& b, const char* id, const std::vector<uint8_t>& body,
                      bool pad = true) {
  b.insert(b.end(), id, id + 4);
  put32(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (pad && (body.size() & 1)) {
    b.push_back(0);
  }
}

struct WavFormat {
  uint16_t format_tag = 1;
  uint16_t channels = 2;
  uint32_t rate = 44100;
  uint16_t block_align = 0;  // 0: channels * 2
  uint16_t bits = 16;
};

inline std::vector<uint8_t> fmt_body(const WavFormat& s) {
  std::vector<uint8_t> f;
  put16(f, s.format_tag);
  put16(f, s.channels);
  put32(f, s.rate);
  uint16_t align = s.block_align ? s.block_align : uint16_t(s.channels * 2);
  put32(f, s.rate * align);
  put16(f, align);
  put16(f, s.bits);
  return f;
}

inline std::vector<uint8_t> pcm_bytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> d;
  for (int16_t v : samples) {
    put16(d, uint16_t(v));
  }
  return d;
}

// RIFF/WAVE around the given chunks.
inline std::vector<uint8_t> riff(const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  put32(b, uint32_t(chunks.size() + 4));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

inline std::vector<uint8_t> make_wav(const WavFormat& format, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "fmt ", fmt_body(format));
  put_chunk(chunks, "data", pcm_bytes(samples));
  return riff(chunks);
}

inline std::string testdata_path(const char* name) {
  return std::string(AUDIO_TESTDATA) + "/" + name;
}

inline std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A sound archive held in memory: the encoded sounds one after another, as in the real archive.
class MemoryArchive final : public SoundArchive {
public:
  // Adds one sound's bytes; answers its offset.
  uint64_t add(const std::vector<uint8_t>& bytes) {
    offsets_.push_back(bytes_.size() + kBase);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return offsets_.back();
  }
  uint64_t sound_offset(uint32_t index) const override { return offsets_.at(index); }
  uint64_t block_end() const override { return kBase + bytes_.size(); }
  std::unique_ptr<ByteSource> open_window(uint64_t offset, uint64_t size) const override {
    if (offset < kBase || offset - kBase > bytes_.size()) {
      return nullptr;
    }
    uint64_t start = offset - kBase;
    uint64_t len = std::min<uint64_t>(size, bytes_.size() - start);
    return std::make_unique<MemorySource>(bytes_.data() + start, size_t(len));
  }

private:
  // The sound block does not start at the archive's first byte.
  static constexpr uint64_t kBase = 4096;
  std::vector<uint8_t> bytes_;
  std::vector<uint64_t> offsets_;
};

// A sound table and archive built together.
struct FixtureBank {
  MemoryArchive archive;
  std::vector<SoundRow> rows;
  std::vector<std::string> name_storage;
  std::vector<const char*> names;

  void add(const std::string& name, uint8_t format, uint8_t channels, uint32_t rate,
           uint32_t length, const std::vector<uint8_t>& bytes) {
    archive.add(bytes);
    rows.push_back(SoundRow{format, channels, 0, rate, length, uint32_t(bytes.size())});
    name_storage.push_back(name);
  }
  void add_wav(const std::string& name, const WavFormat& format, const std::vector<int16_t>& pcm) {
    add(name, 1, uint8_t(format.channels), format.rate, uint32_t(pcm.size()), make_wav(format, pcm));
  }
  SoundBankSource source(uint64_t budget = 0x1F400000) {
    names.clear();
    for (auto& n : name_storage) {
      names.push_back(n.c_str());
    }
    return SoundBankSource{SoundTable{rows, names}, &archive, budget};
  }
};

// Interleaved samples: value(frame, channel).
template <class F>
std::vector<int16_t> make_pcm(uint32_t frames, uint32_t channels, F value) {
  std::vector<int16_t> v;
  for (uint32_t i = 0; i < frames; ++i) {
    for (uint32_t c = 0; c < channels; ++c) {
      v.push_back(int16_t(value(i, c)));
    }
  }
  return v;
}

}  // namespace audio_test
