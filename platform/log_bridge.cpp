#include "platform/log_bridge.h"

#include "runtime/log/log.h"

void platform_log(std::initializer_list<const char*> parts) {
    if (!log_enabled()) return;
    for (const char* part : parts) log_cstr(log_stream, part ? part : "");
    log_char(log_stream, '\n');
}

void platform_log_number(const char* text, int64_t number) {
    if (!log_enabled()) return;
    log_cstr(log_stream, text);
    log_int64(log_stream, number);
    log_char(log_stream, '\n');
}
