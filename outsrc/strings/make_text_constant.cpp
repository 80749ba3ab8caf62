#include <cstring>

#include "outsrc/strings/text_constants.h"

RuntimeString make_text_constant(const char* bytes, uint32_t length) {
    RuntimeString s;
    s.resize(length);
    std::memcpy(s.data(), bytes, length);
    return s;
}
