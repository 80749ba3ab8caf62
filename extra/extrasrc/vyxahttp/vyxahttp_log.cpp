#include "extra/extrasrc/vyxahttp/vyxahttp_log.h"

#include "runtime/log/log.h"

void vyxahttp_log_text(const char* prefix, std::string_view text) {
  if (!log_enabled()) return;
  log_cstr(log_stream, prefix);
  log_write(log_stream, text.data(), static_cast<uint32_t>(text.size()));
  log_char(log_stream, '\n');
}

void vyxahttp_log_int(const char* prefix, int value) {
  if (!log_enabled()) return;
  log_cstr(log_stream, prefix);
  log_int(log_stream, value);
  log_char(log_stream, '\n');
}
