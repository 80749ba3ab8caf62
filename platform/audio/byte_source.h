// Readers the decoders and the sound bank take their bytes from: a block of memory, or a window
// of the asset archive. Every read is bounded by the source's own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteSource {
public:
  virtual ~ByteSource() = default;
  // Copies up to n bytes from the current position; answers the bytes copied (0 at the end).
  virtual size_t read(void* dst, size_t n) = 0;
  // Moves to pos, held to the end of the source; answers false when pos was beyond it.
  virtual bool seek(uint64_t pos) = 0;
  virtual uint64_t tell() const = 0;
  virtual uint64_t size() const = 0;

  // Skips n bytes; false when the end came first.
  bool skip(uint64_t n) { return seek(tell() + n); }
};

// A reader over bytes owned by someone else; they must outlive it.
class MemorySource final : public ByteSource {
public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t read(void* dst, size_t n) override;
  bool seek(uint64_t pos) override;
  uint64_t tell() const override { return pos_; }
  uint64_t size() const override { return size_; }
  const uint8_t* data() const { return data_; }

private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Where the encoded sounds live: the sound block of the asset archive, or a stand-in in tests.
// Offsets are absolute positions in the archive.
class SoundArchive {
public:
  virtual ~SoundArchive() = default;
  // Start of the encoded data of sound i (0 <= i < count), and end of the whole sound block.
  virtual uint64_t sound_offset(uint32_t index) const = 0;
  virtual uint64_t block_end() const = 0;
  // A reader of its own over [offset, offset + size), positioned at its start; null when the
  // archive cannot be opened. Used by each stream for its own file handle.
  virtual std::unique_ptr<ByteSource> open_window(uint64_t offset, uint64_t size) const = 0;
};
