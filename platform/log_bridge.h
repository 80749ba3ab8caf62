// One place where the platform layer writes its log lines, so that they reach the runtime's
// debug log. Each call writes the parts in order as one line (a newline is added).
#pragma once

#include <cstdint>
#include <initializer_list>

void platform_log(std::initializer_list<const char*> parts);
void platform_log_number(const char* text, int64_t number);
