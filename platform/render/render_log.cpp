#include "platform/render/render_log.h"

#include <cstdio>

namespace render {

namespace {

void default_log(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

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
