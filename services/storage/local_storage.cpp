#include "services/storage/local_storage.h"

#include <SDL.h>

#include <cassert>
#include <cstdio>
#include <string_view>
#include <utility>

#include "runtime/log/log.h"
#include "runtime/text/number_text.h"
#include "platform/window/platform.h"
#include "services/storage/atomic_file.h"

namespace {

// Application name of the preference folder; the organisation is none.
constexpr const char* save_application_name = "QuimboZarvick";
constexpr const char* save_file_name = "savedata.dat";

void log_view(std::string_view text) {
  log_write(log_stream, text.data(), RuntimeString::checked_count(text.size()));
}

// Repeated failures are logged on the first and then every 64th try, so a save folder that
// stays unwritable does not flood the log at the tick rate.
bool worth_logging(uint32_t failures) { return failures <= 1 || failures % 64 == 0; }

}  // namespace

LocalStorage::LocalStorage() = default;

LocalStorage::LocalStorage(Settings settings) : settings_(std::move(settings)) {}

int32_t LocalStorage::key_index(const RuntimeString& key) { return save_slot_index(key.view()); }

const std::string& LocalStorage::save_path() {
  if (save_path_.empty()) {
    std::string folder = settings_.save_folder;
    if (folder.empty()) {
      char* pref = SDL_GetPrefPath(nullptr, save_application_name);
      folder = pref ? pref : "./";
      SDL_free(pref);
    }
    if (folder.back() != '/') folder += '/';
    save_path_ = folder + save_file_name;
  }
  return save_path_;
}

void LocalStorage::load() {
  if (loaded_) return;
  loaded_ = true;
  if (settings_.has_flag && settings_.has_flag("resetls")) {
    log_cstr(log_stream, "Skipping local storage\n");
    return;
  }
  std::string bytes, error;
  const FileReadStatus status = read_whole_file_bounded(save_path(), bytes, &error, save_file_max_bytes);
  if (status == FileReadStatus::too_large) {
    refuse_save_file("larger than 64 MiB");
    return;
  }
  if (status != FileReadStatus::ok) {
    log_cstr(log_stream, "No storage file ");
    log_view(save_path());
    log_char(log_stream, '\n');
    if (status == FileReadStatus::failed) {
      log_cstr(log_stream, "LocalStorage: ");
      log_view(error);
      log_char(log_stream, '\n');
    }
    return;
  }
  const SaveFileContents contents = decode_save_file(bytes);
  if (contents.too_many_records) {
    refuse_save_file("more than 65536 records");
    return;
  }
  for (std::string_view name : contents.unknown_names) {
    log_cstr(log_stream, "invalid ls key: ");
    log_view(name);
    log_char(log_stream, '\n');
  }
  for (uint32_t index : contents.bad_indexes) {
    log_cstr(log_stream, "invalid ls index: ");
    log_uint(log_stream, index);
    log_char(log_stream, '\n');
  }
  if (contents.truncated) {
    log_cstr(log_stream, "LocalStorage: save file is cut short; only its whole records were read\n");
  }
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (!contents.set[i]) continue;
    slots_[i].value.assign(contents.values[i]);
    slots_[i].set = true;
  }
}

// A save file far beyond any real one is damage: the run starts with empty slots, and the file
// is moved aside rather than replaced by the next save, so nothing of it is lost.
void LocalStorage::refuse_save_file(const char* reason) {
  const std::string kept = save_path() + ".refused";
  log_cstr(log_stream, "LocalStorage: save file refused, ");
  log_cstr(log_stream, reason);
  if (std::rename(save_path().c_str(), kept.c_str()) == 0) {
    log_cstr(log_stream, "; kept as ");
    log_view(kept);
  } else {
    log_cstr(log_stream, "; it could not be moved aside");
  }
  log_char(log_stream, '\n');
}

void LocalStorage::get_item(uint32_t slot) {
  load();
  log_cstr(log_stream, "Local storage: Request: ");
  log_uint(log_stream, slot);
  log_char(log_stream, '\n');
  if (slot >= save_slot_count || !slots_[slot].set) {
    log_cstr(log_stream, "Missing LS index: ");
    log_uint(log_stream, slot);
    log_char(log_stream, '\n');
    return;
  }
  slots_[slot].get_pending = true;
}

void LocalStorage::set_item(uint32_t slot, const RuntimeString& text) {
  load();
  if (slot >= save_slot_count) {
    log_cstr(log_stream, "Cannot set LS index: ");
    log_uint(log_stream, slot);
    log_char(log_stream, '\n');
    return;
  }
  slots_[slot].value.assign(text);
  slots_[slot].set = true;
  write_state_ = 1;
}

void LocalStorage::set_item_number(uint32_t slot, double number) {
  RuntimeString text;
  number_to_string(text, number);
  set_item(slot, text);
}

void LocalStorage::remove_item(uint32_t slot) {
  load();
  assert(slot < save_slot_count);
  if (slot >= save_slot_count) return;
  slots_[slot].value.clear();
  slots_[slot].set = false;
}

void LocalStorage::clear() {
  loaded_ = true;
  for (Slot& s : slots_) {
    s.value.clear();
    s.set = false;
  }
  cleared_pending_ = true;
}

bool LocalStorage::on_item_get(uint32_t slot) {
  assert(slot < save_slot_count);
  if (slot >= save_slot_count) return false;
  current_slot_ = slot;
  return slots_[slot].get_latch;
}

bool LocalStorage::on_item_missing(uint32_t slot) {
  assert(slot < save_slot_count);
  if (slot >= save_slot_count) return false;
  current_slot_ = slot;
  return slots_[slot].exists_result == 2;
}

const RuntimeString& LocalStorage::item_value() const { return slots_[current_slot_].value; }

bool LocalStorage::write_data() {
  const bool log_this = worth_logging(failed_writes_ + 1);
  if (log_this) log_cstr(log_stream, "LocalStorage::write_data\n");
  std::array<std::string_view, save_slot_count> values{};
  std::array<bool, save_slot_count> set{};
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    values[i] = slots_[i].value.view();
    set[i] = slots_[i].set;
  }
  std::string error;
  if (!write_file_atomically(save_path(), encode_save_file(values, set), &error)) {
    ++failed_writes_;
    if (log_this) {
      log_cstr(log_stream, "LocalStorage: save not written, trying again next tick: ");
      log_view(error);
      log_char(log_stream, '\n');
    }
    return false;
  }
  failed_writes_ = 0;
  return true;
}

void LocalStorage::update() {
  if (write_state_ == 1) {
    if (write_data()) write_state_ = 2;
  } else if (write_state_ == 2) {
    write_state_ = 0;
  }
  for (Slot& s : slots_) {
    s.get_latch = std::exchange(s.get_pending, false);
    s.exists_result = s.exists_pending ? (s.set ? 1 : 2) : 0;
    s.exists_pending = false;
  }
  cleared_latch_ = std::exchange(cleared_pending_, false);
}

LocalStorage& local_storage() {
  static LocalStorage storage({std::string(), has_command_line_flag});
  return storage;
}

void local_storage_update() { local_storage().update(); }
