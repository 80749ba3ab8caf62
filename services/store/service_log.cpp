#include "services/store/service_log.h"

#include "runtime/log/log.h"

namespace tarvokin {

namespace {

void write_to_debug_log(std::string_view text) {
    if (!log_enabled()) return;
    log_write(log_stream, text.data(), static_cast<uint32_t>(text.size()));
}

ServiceLogSink current_sink = nullptr;

}  // namespace

void service_log(std::string_view text) {
    if (current_sink != nullptr) {
        current_sink(text);
        return;
    }
    write_to_debug_log(text);
}

void set_service_log_sink(ServiceLogSink sink) { current_sink = sink; }

}  // namespace tarvokin
