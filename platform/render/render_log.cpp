#include "platform/render/render_log.h"

#include <cstdio>

#include "platform/log_bridge.h"

namespace render {

namespace {

// The platform's log bridge adds the line end itself.
void default_log(const std::string& text) {
  std::string line = text;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  platform_log({line.c_str()});
}

void default_info_box(const char* caption, const std::string& text, int) {
  default_log(std::string(caption) + ": " + text + "\n");
}

LogSink g_log = default_log;
InfoBoxSink g_info_box = default_info_box;

}  // namespace

void set_log_sink(LogSink sink) { g_log = sink ? sink : default_log; }
void set_info_box_sink(InfoBoxSink sink) { g_info_box = sink ? sink : default_info_box; }
void log_text(const std::string& text) { g_log(text); }
void show_info_box(const char* caption, const std::string& text, int kind) {
  g_info_box(caption, text, kind);
}

}  // namespace render
