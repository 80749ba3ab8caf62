#include "services/reports/death_report_log.h"

#include "runtime/log/log.h"

void death_report_log(const char* prefix, std::string_view text) {
  if (!log_enabled()) return;
  log_cstr(log_stream, prefix);
  log_write(log_stream, text.data(), static_cast<uint32_t>(text.size()));
  log_char(log_stream, '\n');
}
