// Switches the debug log on for one test and collects what it writes.
#pragma once

#include <string>

#include "runtime/log/log.h"

class LogCapture {
 public:
  LogCapture() {
    log_set_sink(&LogCapture::sink, this);
    log_set_enabled(true);
  }
  ~LogCapture() {
    log_flush();
    log_set_enabled(false);
    log_set_sink(nullptr, nullptr);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Everything logged so far; clears the collected text.
  std::string take() {
    log_flush();
    std::string out;
    out.swap(text_);
    return out;
  }

  static size_t count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  }

 private:
  static void sink(void* user, const char* bytes, size_t count) {
    static_cast<LogCapture*>(user)->text_.append(bytes, count);
  }
  std::string text_;
};
