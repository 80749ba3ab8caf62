// AJAX: request-by-tag reduced to local files. A request reads "./" + the URL at once into the
// tag's slot; the sheet's completion handler for the tag runs at the start of the next tick,
// reading the text through last_data. A URL already held by the tag's slot is not read again.
// Only relative paths inside the game folder are read: absolute paths, "..", backslashes, drive
// letters and NUL bytes are refused and complete with empty text, like a missing file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/text/runtime_string.h"

class Frames;

// A sheet's handler for a finished request; takes the game state.
using AjaxHandler = void (*)(Frames* game);
// Reads a whole file into out; false (with out empty) when it cannot.
using AjaxFileReader = bool (*)(const RuntimeString& path, RuntimeString& out);

// True for a URL that names a file inside the game folder: not empty, relative, no ".." part,
// no backslash, no drive letter, no NUL byte.
bool ajax_url_is_local(const RuntimeString& url);

class AJAX {
 public:
  static constexpr uint32_t slot_count = 128;  // tags are below this
  static constexpr uint32_t any_tag = 1;       // the "__any__" handler's tag

  explicit AJAX(AjaxFileReader read_file = nullptr);

  // Handler tables indexed by tag (count entries, null for none); both may be null.
  void set_handlers(const AjaxHandler* completion, const AjaxHandler* error, uint32_t count, Frames* game);

  void request(uint32_t tag, const RuntimeString& url);
  // The result text of the current tag's slot (empty for a tag out of range).
  const RuntimeString& last_data() const;
  uint32_t current_tag() const { return current_tag_; }
  void set_current_tag(uint32_t tag) { current_tag_ = tag; }

  // The main-loop hook: takes posted results, then runs the completion handlers of the tags
  // requested since the last call, in request order, then the error handlers. Requests made
  // by a handler complete at the next call.
  void complete_requests();

  // Any thread: hands over a result for a tag; it completes at the next complete_requests.
  void post_result(uint32_t tag, std::string data, bool error);

 private:
  struct Slot {
    RuntimeString last_url;
    bool has_result = false;
    RuntimeString result;
  };
  struct Posted {
    uint32_t tag;
    std::string data;
    bool error;
  };

  void drain_posted_results();
  void run_handlers(std::vector<uint32_t>& tags, const AjaxHandler* table);

  AjaxFileReader read_file_;
  Slot slots_[slot_count];
  uint32_t current_tag_ = 0;
  std::vector<uint32_t> completions_;
  std::vector<uint32_t> errors_;
  const AjaxHandler* completion_handlers_ = nullptr;
  const AjaxHandler* error_handlers_ = nullptr;
  uint32_t handler_count_ = 0;
  Frames* game_ = nullptr;
  std::mutex posted_mutex_;
  std::vector<Posted> posted_;
};

// The process-wide instance that the event sheets, the wait scheduler and the main loop use.
AJAX& ajax();

// The process-wide instance's hooks as plain functions, for the main loop's and the wait
// scheduler's function-pointer seams.
void ajax_complete_requests();
uint32_t ajax_current_tag();
void ajax_set_current_tag(uint32_t tag);
