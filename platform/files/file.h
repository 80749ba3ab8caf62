// The file layer: every file the runtime reads or writes goes through `File`, either a POSIX
// descriptor or a read-only stream over the one shared mapping of the asset archive.
// Names are UTF-8 and used exactly as given (no slash conversion). Offsets and sizes are 64-bit.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"

// Abstract stream behind a `File` whose handle is not a descriptor. The base answers 0, false
// or nothing to everything.
class FileStream {
public:
    virtual ~FileStream() = default;
    virtual uint64_t read(void* buffer, uint64_t count);
    virtual uint64_t write(const void* data, uint64_t count);
    // origin: 0 from the start, 1 from the current position, 2 from the end.
    virtual bool seek(int64_t offset, int origin);
    virtual uint64_t tell();
    virtual void close();
    virtual bool at_end();
};

// Read-only view of bytes owned by someone else (the archive mapping, or a test buffer).
class MemoryStream final : public FileStream {
public:
    MemoryStream(const uint8_t* base, uint64_t size) : base_(base), size_(size) {}
    uint64_t read(void* buffer, uint64_t count) override;
    uint64_t write(const void* data, uint64_t count) override;
    // The position becomes min(target, size); a target before the start wraps to a huge
    // unsigned value, so it ends at the size. True only when the position equals the target.
    bool seek(int64_t offset, int origin) override;
    uint64_t tell() override { return position_; }
    void close() override {}
    bool at_end() override { return position_ == size_; }

private:
    const uint8_t* base_;
    uint64_t size_;
    uint64_t position_ = 0;
};

class File {
public:
    enum Flags : uint32_t { kClosed = 1, kWrite = 2, kMemoryStream = 4 };

    File() = default;
    File(const char* name, const char* mode) { open(name, mode); }
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // A moved-from file is closed.
    File(File&& other) noexcept : fd_(other.fd_), stream_(other.stream_), flags_(other.flags_) {
        other.fd_ = -1;
        other.stream_ = nullptr;
        other.flags_ = kClosed;
    }
    File& operator=(File&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = other.fd_;
            stream_ = other.stream_;
            flags_ = other.flags_;
            other.fd_ = -1;
            other.stream_ = nullptr;
            other.flags_ = kClosed;
        }
        return *this;
    }

    // mode "r": binary read; "w": binary write (created or truncated). Read mode on exactly
    // "./Assets.dat" is served from the shared mapping when the archive can be mapped.
    // Returns whether the file is open; on failure the file stays closed.
    bool open(const char* name, const char* mode);
    void close();
    bool is_open() const { return (flags_ & kClosed) == 0; }
    bool is_memory_stream() const { return (flags_ & kMemoryStream) != 0; }
    uint32_t flags() const { return flags_; }

    // Bytes transferred; short only at the end of the file or on an error; 0 on a closed file.
    uint64_t read(void* buffer, uint64_t count);
    uint64_t write(const void* data, uint64_t count);
    bool seek(int64_t offset, int origin);
    uint64_t tell();
    // The file's size; the position is left where it was.
    uint64_t size();

private:
    int fd_ = -1;
    FileStream* stream_ = nullptr;  // owned when kMemoryStream is set
    uint32_t flags_ = kClosed;
};

// The one shared read-only mapping of an archive name: (base, size), or (nullptr, 0) when the
// file is missing, empty or cannot be mapped. Mapped once per name for the life of the program;
// safe from any thread.
struct MappedFile {
    const uint8_t* base = nullptr;
    uint64_t size = 0;
};
MappedFile map_asset_file(const char* name);

// Drops every entry of the mapping table (the mappings themselves stay valid). Tests only.
void forget_mapped_files_for_tests();
// Drops every entry and unmaps it: no stream over a mapping may be alive. Fuzzing only, where a
// new archive each run would otherwise keep every old one mapped.
void unmap_mapped_files_for_fuzzing();

// Reads a whole file. `resize` makes the destination `size` bytes long and returns a pointer
// to its first byte (or nullptr when it cannot). A binary read makes the destination exactly
// the file's size; a text read makes it one byte longer and sets that last byte to 0.
// False, and "Could not load file <name>" in the log, when the file cannot be opened; false
// also when fewer bytes than the size could be read.
bool read_whole_file_into(const char* name, bool binary, void* context,
                          char* (*resize)(void* context, uint64_t size));

// Any text type with resize(n) and data(): RuntimeString, std::string.
template <class Text>
bool read_whole_file(const char* name, Text& out, bool binary) {
    return read_whole_file_into(name, binary, &out, [](void* context, uint64_t size) -> char* {
        Text& text = *static_cast<Text*>(context);
        if (size > 0xFFFFFFFEu) return nullptr;
        text.resize(static_cast<uint32_t>(size));
        return const_cast<char*>(text.data());
    });
}

template <class Text>
bool read_whole_file(const RuntimeString& name, Text& out, bool binary) {
    return read_whole_file(name.c_str(), out, binary);
}

// Opens `name` for reading, refusing anything but a regular file without waiting on it: a FIFO
// or a device would block or never end. Returns a blocking descriptor, or -1 with errno set
// (EISDIR for a folder, EINVAL for any other kind of file).
int open_regular_file(const char* name);

// The absolute form of `name` (relative to the working directory) in `buffer`, NUL-terminated
// and cut to `capacity` bytes. Returns the length of the full path, or 0 on failure.
uint32_t get_full_path(const char* name, uint32_t capacity, char* buffer);
