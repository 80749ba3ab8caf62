// One outlet for the lines that the store backends and the crash reporter write to the debug
// log. Each call hands over whole text (normally one line ending in a newline), so a test can
// swap the outlet and read back the exact lines.
#pragma once

#include <string>
#include <string_view>

namespace tarvokin {

using ServiceLogSink = void (*)(std::string_view text);

// Writes text to the current outlet (the debug log unless a test replaced it).
void service_log(std::string_view text);

// Replaces the outlet; nullptr goes back to the debug log. Main thread only.
void set_service_log_sink(ServiceLogSink sink);

}  // namespace tarvokin
