// Log and message-box seams of the renderer: where its fixed texts go. The program routes them to
// the debug log and the platform's information box; tests capture them.
#pragma once

#include <cstdint>
#include <string>

namespace render {

using LogSink = void (*)(const std::string& text);
// caption, text, kind (0 information, kErrorBox an error box with one button)
constexpr int kErrorBox = 0x10;
using InfoBoxSink = void (*)(const char* caption, const std::string& text, int kind);

void set_log_sink(LogSink sink);          // null restores the default (the debug log)
void set_info_box_sink(InfoBoxSink sink);  // null restores the default (show_info_box)

void log_text(const std::string& text);
void show_info_box(const char* caption, const std::string& text, int kind);

inline std::string num(int64_t v) { return std::to_string(v); }
inline std::string num_u(uint64_t v) { return std::to_string(v); }

}  // namespace render
