#include "services/reports/death_report_log.h"

#include <cstdio>

void death_report_log(const char* prefix, std::string_view text) {
  std::printf("%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
