// The HTTP client's lines in the debug log.
#pragma once

#include <string_view>

// Writes prefix, text and a newline as one line.
void vyxahttp_log_text(const char* prefix, std::string_view text);
// Writes prefix, the number in decimal with its sign and a newline as one line (mbedtls error
// codes are negative and are read as such).
void vyxahttp_log_int(const char* prefix, int value);
