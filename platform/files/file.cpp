#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/log_bridge.h"

namespace {

constexpr const char* kArchiveName = "./Assets.dat";

struct MappedTable {
    std::mutex lock;
    std::unordered_map<std::string, MappedFile> entries;
};

MappedTable& mapped_table() {
    // Never destroyed: streams over the mappings may be read by threads that outlive main.
    static MappedTable* table = new MappedTable;
    return *table;
}

}  // namespace

uint64_t FileStream::read(void*, uint64_t) { return 0; }
uint64_t FileStream::write(const void*, uint64_t) { return 0; }
bool FileStream::seek(int64_t, int) { return false; }
uint64_t FileStream::tell() { return 0; }
void FileStream::close() {}
bool FileStream::at_end() { return false; }

uint64_t MemoryStream::read(void* buffer, uint64_t count) {
    uint64_t n = std::min(count, size_ - position_);
    if (n > 0) std::memcpy(buffer, base_ + position_, n);
    position_ += n;
    return n;
}

uint64_t MemoryStream::write(const void*, uint64_t) { return 0; }

bool MemoryStream::seek(int64_t offset, int origin) {
    uint64_t base = 0;
    if (origin == 1) base = position_;
    else if (origin == 2) base = size_;
    uint64_t target = base + static_cast<uint64_t>(offset);
    position_ = std::min(target, size_);
    return position_ == target;
}

int open_regular_file(const char* name) {
    // Non-blocking for the open itself: opening a FIFO with no writer waits otherwise.
    int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

MappedFile map_asset_file(const char* name) {
    MappedTable& table = mapped_table();
    {
        std::lock_guard<std::mutex> hold(table.lock);
        auto it = table.entries.find(name);
        if (it != table.entries.end()) return it->second;
    }
    // The file work runs unlocked: two first opens at once may both map; the later entry wins
    // and both mappings stay valid for the life of the program.
    int fd = open_regular_file(name);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        ::close(fd);
        return {};
    }
    uint64_t size = static_cast<uint64_t>(st.st_size);
    void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    int error = errno;
    ::close(fd);  // the mapping keeps the file's pages
    if (base == MAP_FAILED) {
        platform_log_number("mmap failed: ", error);
        return {};
    }
    MappedFile mapped{static_cast<const uint8_t*>(base), size};
    std::lock_guard<std::mutex> hold(table.lock);
    table.entries[name] = mapped;
    return mapped;
}

void unmap_mapped_files_for_fuzzing() {
    MappedTable& table = mapped_table();
    std::lock_guard<std::mutex> hold(table.lock);
    for (auto& [name, mapped] : table.entries)
        ::munmap(const_cast<uint8_t*>(mapped.base), static_cast<size_t>(mapped.size));
    table.entries.clear();
}

void forget_mapped_files_for_tests() {
    MappedTable& table = mapped_table();
    std::lock_guard<std::mutex> hold(table.lock);
    table.entries.clear();
}

bool File::open(const char* name, const char* mode) {
    close();
    flags_ = 0;
    bool write = mode && mode[0] == 'w';
    if (write) flags_ |= kWrite;
    if (!write && std::strcmp(name, kArchiveName) == 0) {
        MappedFile mapped = map_asset_file(name);
        if (mapped.base) {
            stream_ = new MemoryStream(mapped.base, mapped.size);
            flags_ |= kMemoryStream;
            return true;
        }
    }
    fd_ = write ? ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : open_regular_file(name);
    if (fd_ < 0) {
        flags_ = kClosed;
        return false;
    }
    return true;
}

void File::close() {
    if (flags_ & kClosed) return;
    if (flags_ & kMemoryStream) {
        stream_->close();
        delete stream_;
        stream_ = nullptr;
    } else if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    flags_ = kClosed;
}

uint64_t File::read(void* buffer, uint64_t count) {
    if (flags_ & kClosed) return 0;
    if (flags_ & kMemoryStream) return stream_->read(buffer, count);
    uint64_t done = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (done < count) {
        size_t chunk = static_cast<size_t>(std::min<uint64_t>(count - done, 1u << 30));
        ssize_t n = ::read(fd_, out + done, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<uint64_t>(n);
    }
    return done;
}

uint64_t File::write(const void* data, uint64_t count) {
    if (flags_ & kClosed) return 0;
    if (flags_ & kMemoryStream) return stream_->write(data, count);
    uint64_t done = 0;
    const auto* in = static_cast<const uint8_t*>(data);
    while (done < count) {
        size_t chunk = static_cast<size_t>(std::min<uint64_t>(count - done, 1u << 30));
        ssize_t n = ::write(fd_, in + done, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<uint64_t>(n);
    }
    return done;
}

bool File::seek(int64_t offset, int origin) {
    if (flags_ & kClosed) return false;
    if (flags_ & kMemoryStream) return stream_->seek(offset, origin);
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return ::lseek(fd_, static_cast<off_t>(offset), whence) != static_cast<off_t>(-1);
}

uint64_t File::tell() {
    if (flags_ & kClosed) return 0;
    if (flags_ & kMemoryStream) return stream_->tell();
    off_t position = ::lseek(fd_, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<uint64_t>(position);
}

uint64_t File::size() {
    if (flags_ & kClosed) return 0;
    uint64_t position = tell();
    seek(0, 2);
    uint64_t end = tell();
    seek(static_cast<int64_t>(position), 0);
    return end;
}

bool read_whole_file_into(const char* name, bool binary, void* context,
                          char* (*resize)(void* context, uint64_t size)) {
    File file;
    if (!file.open(name, "r")) {
        platform_log({"Could not load file ", name});
        return false;
    }
    uint64_t size = file.size();
    char* data = resize(context, binary ? size : size + 1);
    if (!data) {
        platform_log({"Could not load file ", name});
        return false;
    }
    uint64_t got = file.read(data, size);
    if (!binary) data[size] = 0;
    if (got != size) {
        platform_log({"Could not read all of file ", name});
        return false;
    }
    return true;
}

uint32_t get_full_path(const char* name, uint32_t capacity, char* buffer) {
    std::string full;
    if (name[0] == '/') {
        full = name;
    } else {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return 0;
        full = cwd;
        if (full.empty() || full.back() != '/') full += '/';
        // "./x" reads better as "x" in a message.
        full += (name[0] == '.' && name[1] == '/') ? name + 2 : name;
    }
    if (capacity > 0 && buffer) {
        size_t n = std::min<size_t>(full.size(), capacity - 1);
        std::memcpy(buffer, full.data(), n);
        buffer[n] = 0;
    }
    return static_cast<uint32_t>(full.size());
}
