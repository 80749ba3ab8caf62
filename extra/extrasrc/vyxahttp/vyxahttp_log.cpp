#include "extra/extrasrc/vyxahttp/vyxahttp_log.h"

#include <cstdio>

void vyxahttp_log_text(const char* prefix, std::string_view text) {
  std::printf("%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void vyxahttp_log_uint(const char* prefix, unsigned value) { std::printf("%s%u\n", prefix, value); }
