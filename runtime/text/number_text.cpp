#include "runtime/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Digits of a finite non-zero magnitude: value = 0.d1d2...dk x 10^point.
struct Decimal {
    char digits[20];
    int count;
    int point;
};

Decimal shortest_digits(double magnitude)
{
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    // Shape: d[.ddd]e(+|-)xx
    Decimal d{};
    const char* p = buf;
    const char* const end = res.ptr;
    while (p < end && *p != 'e') {
        if (*p != '.') {
            d.digits[d.count++] = *p;
        }
        ++p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
    d.point = exponent + 1;
    return d;
}

void lay_out(RuntimeString& out, bool negative, const Decimal& d)
{
    // Longest text: sign, "0.", 6 zeros, 17 digits; or 17 digits, 17 - k zeros; or
    // scientific with a 3-digit exponent. 48 bytes cover them all.
    char buf[48];
    char* w = buf;
    if (negative) {
        *w++ = '-';
    }
    const int k = d.count;
    const int c = d.point;
    if (c >= -6 && c <= 17) {
        if (c >= k) {
            std::memcpy(w, d.digits, k);
            w += k;
            std::memset(w, '0', c - k);
            w += c - k;
        } else if (c >= 1) {
            std::memcpy(w, d.digits, c);
            w += c;
            *w++ = '.';
            std::memcpy(w, d.digits + c, k - c);
            w += k - c;
        } else {
            *w++ = '0';
            *w++ = '.';
            std::memset(w, '0', -c);
            w += -c;
            std::memcpy(w, d.digits, k);
            w += k;
        }
    } else {
        *w++ = d.digits[0];
        if (k > 1) {
            *w++ = '.';
            std::memcpy(w, d.digits + 1, k - 1);
            w += k - 1;
        }
        *w++ = 'e';
        int e = c - 1;
        *w++ = e < 0 ? '-' : '+';
        if (e < 0) {
            e = -e;
        }
        w = std::to_chars(w, buf + sizeof buf, e).ptr;
    }
    out.assign(buf, static_cast<uint32_t>(w - buf));
}

bool special_text(RuntimeString& out, double value)
{
    if (std::isnan(value)) {
        out.assign("nan", 3);
        return true;
    }
    if (std::isinf(value)) {
        if (value < 0) {
            out.assign("-inf", 4);
        } else {
            out.assign("inf", 3);
        }
        return true;
    }
    if (value == 0.0) {
        if (std::signbit(value)) {
            out.assign("-0", 2);
        } else {
            out.assign("0", 1);
        }
        return true;
    }
    return false;
}

} // namespace

void number_to_string(RuntimeString& out, double value)
{
    if (special_text(out, value)) {
        return;
    }
    lay_out(out, std::signbit(value), shortest_digits(std::fabs(value)));
}

void number_to_string_rounded(RuntimeString& out, double value)
{
    if (special_text(out, value)) {
        return;
    }
    Decimal d = shortest_digits(std::fabs(value));
    int e = d.point - d.count;  // value = m x 10^e
    if (e < -10) {
        uint64_t m = 0;
        for (int i = 0; i < d.count; ++i) {
            m = m * 10 + uint64_t(d.digits[i] - '0');
        }
        const int shift = -e - 10;
        uint64_t g = std::numeric_limits<uint64_t>::max();
        if (shift <= 19) {
            g = 1;
            for (int i = 0; i < shift; ++i) {
                g *= 10;
            }
        }
        m = (m + g / 2) / g;
        e = -10;
        if (m == 0) {
            out.assign("0", 1);
            return;
        }
        while (m % 10 == 0) {
            m /= 10;
            ++e;
        }
        const auto res = std::to_chars(d.digits, d.digits + sizeof d.digits, m);
        d.count = static_cast<int>(res.ptr - d.digits);
        d.point = d.count + e;
    }
    lay_out(out, std::signbit(value), d);
}

void int_to_string(RuntimeString& out, int32_t value)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.assign(buf, static_cast<uint32_t>(res.ptr - buf));
}

void int64_to_string(RuntimeString& out, int64_t value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.assign(buf, static_cast<uint32_t>(res.ptr - buf));
}

void Value::to_text_shortest(RuntimeString& out) const
{
    if (is_text()) {
        out.assign(text());
    } else {
        number_to_string(out, number());
    }
}

void value_to_text_shortest(RuntimeString& out, const Value& value)
{
    value.to_text_shortest(out);
}

uint32_t identity(uint32_t code)
{
    return code;
}

namespace {

inline bool is_space(unsigned char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

} // namespace

int32_t RuntimeString::to_int() const noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(data());
    const auto* const end = p + length();
    while (p < end && (is_space(*p) || *p == '0')) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Unsigned arithmetic: the 32-bit wrap-around is defined, never a signed overflow.
    uint32_t n = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        n = n * 10u + uint32_t(*p - '0');
        ++p;
    }
    if (negative) {
        n = 0u - n;
    }
    return static_cast<int32_t>(n);
}

void zero_pad(RuntimeString& out, const RuntimeString& text, int32_t width)
{
    const uint32_t n = text.length();
    if (width <= 0 || uint32_t(width) <= n) {
        out.assign(text);
        return;
    }
    const uint32_t zeros = uint32_t(width) - n;
    if (&out == &text) {
        out.prepend(std::string(zeros, '0').data(), zeros);
        return;
    }
    out.resize(uint32_t(width));
    std::memset(out.data(), '0', zeros);
    std::memcpy(out.data() + zeros, text.data(), n);
}

void zero_pad_int(RuntimeString& out, int32_t value, int32_t width)
{
    RuntimeString digits;
    int_to_string(digits, value);
    zero_pad(out, digits, width);
}

void zero_pad_value(RuntimeString& out, const Value& value, int32_t width)
{
    if (value.is_text()) {
        zero_pad(out, value.text(), width);
        return;
    }
    RuntimeString digits;
    number_to_string(digits, value.number());
    zero_pad(out, digits, width);
}
