// LocalStorage: ten named text slots kept between runs in "savedata.dat" in the user's
// preference folder. The event sheets set and ask for slots by number; the file is read once,
// on the first get, set or remove, and rewritten whole by the per-tick hook after a tick in
// which a slot was set. Main thread only.
//
// Ticks: a get in tick T raises on_item_get for that slot throughout T+1; a set in tick T is
// written at the start of T+1, where is_write_done is true when the write succeeded. A failed
// write leaves the old file whole, keeps is_write_pending true and is tried again next tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/text/runtime_string.h"
#include "services/storage/save_file.h"

class LocalStorage {
 public:
  // Command-line flag reader: true when the program was started with "--<name>".
  using FlagReader = bool (*)(const char* name);

  struct Settings {
    // Folder of the save file, ending in '/'. Empty: the preference folder for the game's
    // application name (created by SDL), or "./" when there is none.
    std::string save_folder;
    // Null: no flags are set.
    FlagReader has_flag = nullptr;
  };

  LocalStorage();
  explicit LocalStorage(Settings settings);

  // Slot index 0..9 of the slot name equal to key ignoring ASCII case; -1 for none.
  static int32_t key_index(const RuntimeString& key);
  static int32_t key_index_of(const RuntimeString& key) { return key_index(key); }

  void get_item(uint32_t slot);
  void set_item(uint32_t slot, const RuntimeString& text);
  void set_item_number(uint32_t slot, double number);
  void remove_item(uint32_t slot);
  void clear();

  bool on_item_get(uint32_t slot);
  bool on_item_missing(uint32_t slot);
  // The value of the slot last named by on_item_get or on_item_missing.
  const RuntimeString& item_value() const;
  bool is_write_pending() const { return write_state_ == 1; }
  bool is_write_done() const { return write_state_ == 2; }
  bool on_cleared() const { return cleared_latch_; }

  // The per-tick hook, run by the main loop before the frame's update.
  void update();
  // Reads the file once per run (later calls return at once).
  void load();
  // Writes every set slot to the file; false (and logged) when the file could not be replaced.
  bool write_data();

  // Folder plus "savedata.dat"; built on first use.
  const std::string& save_path();

 private:
  void refuse_save_file(const char* reason);
  struct Slot {
    RuntimeString value;
    bool set = false;
    bool get_pending = false;
    bool get_latch = false;
    bool exists_pending = false;
    int32_t exists_result = 0;  // 0 none, 1 exists, 2 missing
  };

  Settings settings_;
  std::array<Slot, save_slot_count> slots_;
  bool loaded_ = false;
  int32_t write_state_ = 0;  // 0 idle, 1 a slot was set and is not on disk yet, 2 written by the last hook
  bool cleared_pending_ = false;
  bool cleared_latch_ = false;
  uint32_t current_slot_ = 0;
  std::string save_path_;
  uint32_t failed_writes_ = 0;  // in a row; limits the log to the first and every 64th
};

// The process-wide storage that the game's event code and the main loop use: the preference
// folder, and the command line that the program's main kept.
LocalStorage& local_storage();

// The process-wide storage's per-tick hook as a plain function, for the main loop's seam.
void local_storage_update();
