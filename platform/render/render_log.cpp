#include "platform/render/render_log.h"

#include "platform/window/platform.h"
#include "runtime/log/log.h"

namespace render {

namespace {

void default_log(const std::string& text) {
  log_write(log_stream, text.data(), uint32_t(text.size()));
}

// The platform's box (global namespace); an unqualified call here would name render's own.
void default_info_box(const char* caption, const std::string& text, int kind) {
  if (kind == kErrorBox)
    ::show_message_box(caption, text.c_str(), "ok", "error", true);
  else
    ::show_info_box(caption, text.c_str(), kind);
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
