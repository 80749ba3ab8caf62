#include "platform/log_bridge.h"

#include <cstdio>
#include <string>

// Until the debug log lands, lines go to standard error in one write each.
void platform_log(std::initializer_list<const char*> parts) {
    std::string line;
    for (const char* part : parts) line += part ? part : "";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void platform_log_number(const char* text, int64_t number) {
    platform_log({text, std::to_string(number).c_str()});
}
