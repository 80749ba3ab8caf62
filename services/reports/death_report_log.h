// Death-report lines in the debug log.
#pragma once

#include <string_view>

// Writes prefix, text and a newline as one line.
void death_report_log(const char* prefix, std::string_view text);
