// Number parsing: no read outside the input; a strict parse that succeeds agrees with the plain
// one; every parsed number prints and reads back bit-exact.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/text/number_text.h"

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> text(new char[size == 0 ? 1 : size]);
    std::memcpy(text.get(), data, size);
    const char* begin = text.get();
    const char* end = begin + size;
    const double loose = parse_number(begin, end);
    const double strict = parse_number_strict(begin, end);
    if (!std::isnan(strict)) {
        check(same(loose, strict));
    }
    RuntimeString out;
    number_to_string(out, loose);
    check(same(parse_number(out.data(), out.end()), loose));
    check(same(parse_number_strict(out.data(), out.end()), loose));
    number_to_string_rounded(out, loose);
    check(!out.empty());
    if (size <= 0xFFFFFFFFu) {
        (void)RuntimeString(begin, uint32_t(size)).to_int();
    }
    return 0;
}
