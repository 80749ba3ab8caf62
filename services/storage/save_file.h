// The save file "savedata.dat": ten named text slots, decoded from and encoded to bytes.
// Pure functions over memory; reading and writing the file itself is in atomic_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint32_t save_file_magic = 0x10203040;  // little-endian bytes 40 30 20 10
inline constexpr uint32_t save_slot_count = 10;
// Far above any real save (ten slots of text): a larger file or more records is damage, refused
// before it takes memory.
inline constexpr uint64_t save_file_max_bytes = 64u << 20;
inline constexpr uint32_t save_file_max_records = 65536;

// Slot names in slot order; the writer emits them exactly so.
extern const std::array<std::string_view, save_slot_count> save_slot_names;

// Slot index 0..9 of the name equal to `key` ignoring ASCII case; -1 for no match.
int save_slot_index(std::string_view key);

// What a decoder found. Values are views into the decoded bytes.
struct SaveFileContents {
  std::array<std::string_view, save_slot_count> values{};
  std::array<bool, save_slot_count> set{};
  bool current_form = false;
  // Current-form names that are none of the ten, in file order (each record skipped).
  std::vector<std::string_view> unknown_names;
  // Older-form slot indexes above 9, in file order (each record skipped).
  std::vector<uint32_t> bad_indexes;
  // The count promised more records than the bytes hold, or a record ran past the end;
  // reading stopped there and the cut record was not applied.
  bool truncated = false;
  // The data holds more than save_file_max_records records: reading stopped there and nothing
  // of it should be used.
  bool too_many_records = false;
};

// Reads either form. Never reads past `data`, never loops past the data's end or past
// save_file_max_records records (the two diagnostic lists hold at most that many entries).
SaveFileContents decode_save_file(std::string_view data);

// The current form: magic, count of set slots, then one record per set slot in slot order.
std::string encode_save_file(const std::array<std::string_view, save_slot_count>& values,
                             const std::array<bool, save_slot_count>& set);
