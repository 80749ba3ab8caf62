// Fuzz target: the save-file reader on arbitrary bytes. Every value it finds lies inside the
// input, and what it finds survives an encode and a second decode unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/storage/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const SaveFileContents first = decode_save_file(input);
  if (first.unknown_names.size() + first.bad_indexes.size() > size / 8) std::abort();
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (!first.set[i]) continue;
    const std::string_view v = first.values[i];
    if (v.data() < input.data() || v.data() + v.size() > input.data() + input.size()) std::abort();
  }
  const std::string again = encode_save_file(first.values, first.set);
  const SaveFileContents second = decode_save_file(again);
  if (!second.current_form || second.truncated || second.set != first.set) std::abort();
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (first.set[i] && first.values[i] != second.values[i]) std::abort();
  }
  return 0;
}
