#include "services/storage/save_file.h"

const std::array<std::string_view, save_slot_count> save_slot_names = {
    "TimeScratch",      "Slot1", "ProfileData", "Slot1Stickerbook", "Slot2Stickerbook",
    "Slot3Stickerbook", "Slot2", "Slot3",       "GameTimeScratch",  "ProfileScratch",
};

namespace {

char fold_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold_ascii(a[i]) != fold_ascii(b[i])) return false;
  }
  return true;
}

// Weight of the fifth character in the perfect hash of the ten names.
int fifth_char_weight(char c) {
  switch (c) {
    case '3': case 'I': case 'i': return 0;
    case '2': case 'T': case 't': return 5;
    case '1': return 10;
    case 'S': case 's': return 14;
    default: return 27;
  }
}

// Bounded little-endian reader over the file's bytes.
struct ByteReader {
  std::string_view data;
  size_t pos = 0;

  size_t left() const { return data.size() - pos; }
  bool u32(uint32_t& out) {
    if (left() < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
    out = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    pos += 4;
    return true;
  }
  bool bytes(uint32_t n, std::string_view& out) {
    if (n > left()) return false;
    out = data.substr(pos, n);
    pos += n;
    return true;
  }
};

void put_u32(std::string& out, uint32_t v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                     char((v >> 24) & 0xFF)};
  out.append(b, 4);
}

}  // namespace

int save_slot_index(std::string_view key) {
  if (key.size() < 5) return -1;
  static constexpr int candidates[27] = {
      -1, -1, -1, -1, -1, 7, -1, -1, -1, -1, 6, 2, -1, -1, 9, 1, 5, -1, -1, -1, 8, 4, -1, -1, -1, 0, 3,
  };
  const size_t h = key.size() + static_cast<size_t>(fifth_char_weight(key[4]));
  if (h > 26) return -1;
  const int index = candidates[h];
  if (index < 0 || !equals_nocase(key, save_slot_names[static_cast<size_t>(index)])) return -1;
  return index;
}

SaveFileContents decode_save_file(std::string_view data) {
  SaveFileContents out;
  ByteReader in{data};
  uint32_t first = 0;
  if (!in.u32(first)) {
    out.truncated = !data.empty();
    return out;
  }
  uint32_t count = first;
  out.current_form = first == save_file_magic;
  if (out.current_form && !in.u32(count)) {
    out.truncated = true;
    return out;
  }
  // Every record takes at least 8 bytes, so the loop ends once the data is used up whatever
  // the count says.
  for (uint32_t i = 0; i < count; ++i) {
    if (in.left() == 0) {
      out.truncated = true;
      break;
    }
    if (i == save_file_max_records) {
      out.too_many_records = true;
      break;
    }
    if (out.current_form) {
      uint32_t name_len = 0, value_len = 0;
      std::string_view name, value;
      if (!in.u32(name_len) || !in.bytes(name_len, name) || !in.u32(value_len) ||
          !in.bytes(value_len, value)) {
        out.truncated = true;
        break;
      }
      const int slot = save_slot_index(name);
      if (slot < 0) {
        out.unknown_names.push_back(name);
        continue;
      }
      out.values[static_cast<size_t>(slot)] = value;
      out.set[static_cast<size_t>(slot)] = true;
    } else {
      uint32_t slot = 0, value_len = 0;
      std::string_view value;
      if (!in.u32(slot) || !in.u32(value_len) || !in.bytes(value_len, value)) {
        out.truncated = true;
        break;
      }
      if (slot >= save_slot_count) {
        out.bad_indexes.push_back(slot);
        continue;
      }
      out.values[slot] = value;
      out.set[slot] = true;
    }
  }
  return out;
}

std::string encode_save_file(const std::array<std::string_view, save_slot_count>& values,
                             const std::array<bool, save_slot_count>& set) {
  uint32_t count = 0;
  size_t size = 8;
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (!set[i]) continue;
    ++count;
    size += 8 + save_slot_names[i].size() + values[i].size();
  }
  std::string out;
  out.reserve(size);
  put_u32(out, save_file_magic);
  put_u32(out, count);
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (!set[i]) continue;
    put_u32(out, static_cast<uint32_t>(save_slot_names[i].size()));
    out.append(save_slot_names[i]);
    put_u32(out, static_cast<uint32_t>(values[i].size()));
    out.append(values[i]);
  }
  return out;
}
