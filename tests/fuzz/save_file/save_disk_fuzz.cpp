// Fuzz target: the save file as the game meets it on disk. The input is written as
// "savedata.dat" in a folder of its own, LocalStorage loads it and is asked for every slot, then
// saves one slot; the new file must read back whole with what was kept and what was set.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "services/storage/atomic_file.h"
#include "services/storage/local_storage.h"
#include "services/storage/save_file.h"

namespace {

const std::string& folder() {
  static const std::string path = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    static std::string made = base + "/fuzz_save_XXXXXX";
    if (!mkdtemp(made.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(made); });
    return made + "/";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = folder() + "savedata.dat";
  std::remove((path + ".refused").c_str());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  LocalStorage storage({folder(), nullptr});
  for (uint32_t slot = 0; slot < save_slot_count; ++slot) storage.get_item(slot);
  storage.update();
  std::string kept[save_slot_count];
  bool had[save_slot_count] = {};
  for (uint32_t slot = 0; slot < save_slot_count; ++slot) {
    had[slot] = storage.on_item_get(slot);
    if (had[slot]) kept[slot] = std::string(storage.item_value().view());
  }
  storage.set_item(0, RuntimeString("fuzz"));
  storage.update();
  if (!storage.is_write_done()) std::abort();

  std::string bytes;
  if (read_whole_file_bounded(path, bytes) != FileReadStatus::ok) std::abort();
  const SaveFileContents saved = decode_save_file(bytes);
  if (!saved.current_form || saved.truncated || !saved.set[0] || saved.values[0] != "fuzz") std::abort();
  for (uint32_t slot = 1; slot < save_slot_count; ++slot)
    if (saved.set[slot] != had[slot] || (had[slot] && saved.values[slot] != kept[slot])) std::abort();
  return 0;
}
