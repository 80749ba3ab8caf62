#include "services/ajax/ajax.h"

#include <string_view>
#include <utility>

#include "runtime/log/log.h"
#include "platform/files/file.h"

namespace {

// The file layer's whole-file read (it logs a file it cannot open). Binary: the text gets
// exactly the file's bytes, with no extra terminator counted in its length.
bool read_game_file(const RuntimeString& path, RuntimeString& out) {
  if (read_whole_file(path.c_str(), out, true)) return true;
  out.clear();
  return false;
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool ajax_url_is_local(const RuntimeString& url) {
  const std::string_view u = url.view();
  if (u.empty() || u.front() == '/') return false;
  if (u.find('\\') != std::string_view::npos || u.find('\0') != std::string_view::npos) return false;
  if (u.size() >= 2 && is_ascii_letter(u[0]) && u[1] == ':') return false;
  size_t start = 0;
  while (start <= u.size()) {
    size_t end = u.find('/', start);
    if (end == std::string_view::npos) end = u.size();
    if (u.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

AJAX::AJAX(AjaxFileReader read_file) : read_file_(read_file ? read_file : read_game_file) {}

void AJAX::set_handlers(const AjaxHandler* completion, const AjaxHandler* error, uint32_t count, Frames* game) {
  completion_handlers_ = completion;
  error_handlers_ = error;
  handler_count_ = count;
  game_ = game;
}

void AJAX::request(uint32_t tag, const RuntimeString& url) {
  if (tag >= slot_count) {
    log_cstr(log_stream, "AJAX: tag out of range: ");
    log_uint(log_stream, tag);
    log_char(log_stream, '\n');
    return;
  }
  current_tag_ = tag;
  log_cstr(log_stream, "AJAX: Request file: ");
  log_uint(log_stream, tag);
  log_char(log_stream, ' ');
  log_string(log_stream, url);
  log_char(log_stream, '\n');
  completions_.push_back(tag);

  Slot& slot = slots_[tag];
  if (slot.has_result && slot.last_url == url) return;
  slot.last_url.assign(url);
  slot.has_result = true;
  slot.result.clear();
  if (!ajax_url_is_local(url)) {
    log_cstr(log_stream, "AJAX: refused file outside the game folder: ");
    log_string(log_stream, url);
    log_char(log_stream, '\n');
    return;
  }
  RuntimeString path("./");
  path.append(url);
  read_file_(path, slot.result);
}

const RuntimeString& AJAX::last_data() const {
  return current_tag_ < slot_count ? slots_[current_tag_].result : empty_string;
}

void AJAX::post_result(uint32_t tag, std::string data, bool error) {
  std::lock_guard<std::mutex> lock(posted_mutex_);
  posted_.push_back({tag, std::move(data), error});
}

void AJAX::drain_posted_results() {
  std::vector<Posted> taken;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    taken.swap(posted_);
  }
  for (Posted& p : taken) {
    if (p.tag >= slot_count) {
      log_cstr(log_stream, "AJAX: tag out of range: ");
      log_uint(log_stream, p.tag);
      log_char(log_stream, '\n');
      continue;
    }
    log_cstr(log_stream, "AJAX: Got result for ");
    log_uint(log_stream, p.tag);
    log_char(log_stream, '\n');
    Slot& slot = slots_[p.tag];
    slot.result.assign(p.data);
    slot.has_result = true;
    (p.error ? errors_ : completions_).push_back(p.tag);
  }
}

void AJAX::run_handlers(std::vector<uint32_t>& tags, const AjaxHandler* table) {
  // Handlers may request again; those requests wait for the next tick's list.
  std::vector<uint32_t> due;
  due.swap(tags);
  for (uint32_t tag : due) {
    current_tag_ = tag;
    if (!table) continue;
    if (tag < handler_count_ && table[tag]) table[tag](game_);
    if (any_tag < handler_count_ && table[any_tag]) table[any_tag](game_);
  }
}

void AJAX::complete_requests() {
  drain_posted_results();
  run_handlers(completions_, completion_handlers_);
  run_handlers(errors_, error_handlers_);
}

AJAX& ajax() {
  static AJAX instance;
  return instance;
}

void ajax_complete_requests() { ajax().complete_requests(); }
uint32_t ajax_current_tag() { return ajax().current_tag(); }
void ajax_set_current_tag(uint32_t tag) { ajax().set_current_tag(tag); }
