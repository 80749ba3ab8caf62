#include "platform/files/asset_archive.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/files/file.h"

namespace {

constexpr uint32_t kTableStart[kAssetKindCount] = {
    0, 82048, 84184, 84184, 84336, 84336,
};
static_assert(kTableStart[1] == kAssetCounts[0] * kAssetEntryBytes);
static_assert(kTableStart[3] == kTableStart[1] + kAssetCounts[1] * kAssetEntryBytes);
static_assert(kTableStart[4] == kTableStart[3] + kAssetCounts[3] * kAssetEntryBytes);
static_assert(kTableStart[5] + 0 == kAssetTableBytes);

// The header as it lies in the file, decoded once.
struct Header {
    uint32_t offsets[kAssetTableBytes / kAssetEntryBytes];  // all kinds, in file order
    uint32_t block_end[kAssetKindCount];
};

Header g_header;
std::atomic<bool> g_header_read{false};
std::mutex g_header_lock;

uint32_t load_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void decode_header(const uint8_t* bytes, Header& out) {
    for (uint32_t i = 0; i < kAssetTableBytes / kAssetEntryBytes; ++i)
        out.offsets[i] = load_u32(bytes + i * kAssetEntryBytes);
    for (uint32_t k = 0; k < kAssetKindCount; ++k)
        out.block_end[k] = load_u32(bytes + kAssetTableBytes + k * 4);
}

// The slot of (index, kind) in Header::offsets, or -1 when outside the tables.
int64_t entry_slot(uint32_t index, uint32_t kind) {
    if (kind >= kAssetKindCount || index >= kAssetCounts[kind]) return -1;
    return kTableStart[kind] / kAssetEntryBytes + index;
}

bool read_header_locked(File& file) {
    if (g_header_read.load(std::memory_order_relaxed)) return true;
    std::vector<uint8_t> bytes(kAssetHeaderBytes);
    if (!file.seek(0, 0) || file.read(bytes.data(), bytes.size()) != bytes.size()) return false;
    decode_header(bytes.data(), g_header);
    g_header_read.store(true, std::memory_order_release);
    return true;
}

bool ensure_header() {
    if (g_header_read.load(std::memory_order_acquire)) return true;
    std::lock_guard<std::mutex> hold(g_header_lock);
    File file;
    if (!open_assets(file)) return false;
    return read_header_locked(file);
}

}  // namespace

bool read_assets_header(File& file) {
    if (g_header_read.load(std::memory_order_acquire)) return true;
    std::lock_guard<std::mutex> hold(g_header_lock);
    return read_header_locked(file);
}

uint32_t asset_offset(uint32_t index, uint32_t kind) {
    int64_t slot = entry_slot(index, kind);
    if (slot < 0 || !ensure_header()) return 0;
    return g_header.offsets[slot];
}

uint32_t asset_block_end(uint32_t kind) {
    if (kind >= kAssetKindCount || !ensure_header()) return 0;
    return g_header.block_end[kind];
}

bool seek_asset(File& file, uint32_t index, uint32_t kind) {
    int64_t slot = entry_slot(index, kind);
    if (slot < 0 || !read_assets_header(file)) return false;
    return file.seek(g_header.offsets[slot], 0);
}

bool open_assets(File& file) { return file.open(kAssetArchiveName, "r"); }

const char* check_asset_header(const uint8_t* header_bytes, uint64_t file_size) {
    if (file_size < kAssetHeaderBytes) return "Archive shorter than its header:";
    auto header = std::make_unique<Header>();
    decode_header(header_bytes, *header);
    for (uint32_t k = 0; k < kAssetKindCount; ++k) {
        if (header->block_end[k] > file_size) return "Archive block end beyond the file:";
    }
    for (uint32_t k = 0; k < kAssetKindCount; ++k) {
        // Kinds 0 and 1 are read as whole blocks up to their end; shaders item by item.
        uint64_t limit = (k == kAssetImage || k == kAssetSound) ? header->block_end[k] : file_size;
        for (uint32_t i = 0; i < kAssetCounts[k]; ++i) {
            uint32_t offset = header->offsets[entry_slot(i, k)];
            if (offset < kAssetHeaderBytes || offset > limit) return "Archive item offset outside the file:";
        }
    }
    return nullptr;
}

bool check_asset_archive(const char* path, std::string* message) {
    auto fail = [&](const char* what) {
        if (message) {
            char full[4096];
            get_full_path(path, sizeof full, full);
            *message = std::string(what) + " " + full;
        }
        return false;
    };
    File file;
    if (!file.open(path, "r")) return fail("Could not open");
    uint64_t size = file.size();
    std::vector<uint8_t> bytes(kAssetHeaderBytes);
    if (size < kAssetHeaderBytes || file.read(bytes.data(), bytes.size()) != bytes.size())
        return fail("Archive shorter than its header:");
    if (const char* reason = check_asset_header(bytes.data(), size)) return fail(reason);
    return true;
}

void forget_asset_archive_for_tests() {
    std::lock_guard<std::mutex> hold(g_header_lock);
    forget_mapped_files_for_tests();
    g_header_read.store(false, std::memory_order_release);
    g_header = Header{};
}
