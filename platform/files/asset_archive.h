// The asset archive "./Assets.dat": a header of six offset tables (one per kind) and six
// block-end words, then the item data. Items are addressed by kind and index only.
//
// Header, little-endian, at offset 0:
//   kind 0 images   10256 entries of 8 bytes   at 0
//   kind 1 sounds     267 entries              at 82048
//   kind 2 (empty)                             at 84184
//   kind 3 shaders     19 entries              at 84184
//   kinds 4, 5 (empty)                         at 84336
//   six u32 block ends, kinds 0 to 5           at 84336
//   item data from 84360
// An entry is (u32 absolute offset of the item's first byte, u32 the item's length). A block
// end is the absolute file offset just past the kind's last item, in the writer and in every
// reader; an empty kind's end repeats the end of the kind before it.
#pragma once

#include <cstdint>
#include <string>

class File;

enum AssetKind : uint32_t {
    kAssetImage = 0,
    kAssetSound = 1,
    kAssetShader = 3,
};

constexpr uint32_t kAssetKindCount = 6;
constexpr uint32_t kAssetEntryBytes = 8;
constexpr uint32_t kAssetCounts[kAssetKindCount] = {10256, 267, 0, 19, 0, 0};
constexpr uint32_t kAssetTableBytes = (10256 + 267 + 19) * kAssetEntryBytes;  // 84336
constexpr uint32_t kAssetHeaderBytes = kAssetTableBytes + kAssetKindCount * 4;  // 84360
static_assert(kAssetHeaderBytes == 84360);

constexpr const char* kAssetArchiveName = "./Assets.dat";

// Reads the header from `file` at offset 0 (the file is seeked there first, whatever its
// position). The header counts as read only when all of it came in; a failed read is tried
// again by the next caller. Returns whether the header is (now) read.
bool read_assets_header(File& file);

// The item's absolute file offset; 0 for an index or kind outside the tables or when the
// header cannot be read. Reads the header from "./Assets.dat" on first use.
uint32_t asset_offset(uint32_t index, uint32_t kind);

// The kind's block end, an absolute file offset; 0 when the header cannot be read.
uint32_t asset_block_end(uint32_t kind);

// Reads the header from `file` when it is not read yet, then seeks `file` to the item.
// False when the header cannot be read, the index is outside the table, or the item lies
// beyond the end of the file (the file is then left at its end, where reads give nothing).
bool seek_asset(File& file, uint32_t index, uint32_t kind);

// `File::open` of "./Assets.dat" for reading.
bool open_assets(File& file);

// Checks that `path` can serve as the archive: present, at least a header long, every item
// offset and every block end inside the file, and no item of kinds 0 and 1 past its kind's
// block end. On failure `message` says what is wrong and names the path (in full).
bool check_asset_archive(const char* path, std::string* message);

// The same checks on a header already in memory (kAssetHeaderBytes bytes) of a file of
// `file_size` bytes: null when it can be trusted, else what is wrong.
const char* check_asset_header(const uint8_t* header_bytes, uint64_t file_size);

// Forgets the header and the archive mapping, so that the next use reads "./Assets.dat" again
// (tests switch archives). No stream over the old mapping may be in use.
void forget_asset_archive_for_tests();
