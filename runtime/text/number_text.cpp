#include "runtime/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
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
    // p is at 'e', then a sign and two or three digits.
    const bool negative_exponent = p[1] == '-';
    int exponent = 0;
    for (const char* q = p + 2; q < end; ++q) {
        exponent = exponent * 10 + (*q - '0');
    }
    if (negative_exponent) {
        exponent = -exponent;
    }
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

namespace {

inline unsigned char lower_ascii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// True when [p, end) starts with word (lower-case), ignoring ASCII case.
bool starts_with_nocase(const char* p, const char* end, const char* word)
{
    for (; *word != '\0'; ++p, ++word) {
        if (p >= end || lower_ascii(static_cast<unsigned char>(*p)) != static_cast<unsigned char>(*word)) {
            return false;
        }
    }
    return true;
}

inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr long max_exponent_text = 999999;

// Reads the longest number at p (no leading whitespace). Returns the end of the number, or p
// when there is none; value receives the correctly rounded double.
const char* scan_number(const char* p, const char* end, double& value)
{
    const char* const start = p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const double sign = negative ? -1.0 : 1.0;
    if (p < end && !is_digit(*p) && *p != '.') {
        if (starts_with_nocase(p, end, "infinity")) {
            value = sign * std::numeric_limits<double>::infinity();
            return p + 8;
        }
        if (starts_with_nocase(p, end, "inf")) {
            value = sign * std::numeric_limits<double>::infinity();
            return p + 3;
        }
        if (starts_with_nocase(p, end, "nan")) {
            value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
            p += 3;
            if (p < end && *p == '(') {
                const char* q = p + 1;
                while (q < end && (is_digit(*q) || *q == '_' || ((*q | 32) >= 'a' && (*q | 32) <= 'z'))) {
                    ++q;
                }
                if (q < end && *q == ')') {
                    p = q + 1;
                }
            }
            return p;
        }
        return start;
    }
    const char* const mantissa = p;
    const char* first_nonzero = nullptr;
    long point_shift = 0;  // decimal exponent of the first non-zero digit, relative to e+0
    long int_digits = 0;
    while (p < end && is_digit(*p)) {
        if (first_nonzero == nullptr && *p != '0') {
            first_nonzero = p;
        }
        if (first_nonzero != nullptr) {
            ++int_digits;
        }
        ++p;
    }
    bool any_digit = p != mantissa;
    if (p < end && *p == '.') {
        const char* q = p + 1;
        long zeros_after_point = 0;
        while (q < end && is_digit(*q)) {
            if (first_nonzero == nullptr) {
                if (*q != '0') {
                    first_nonzero = q;
                } else {
                    ++zeros_after_point;
                }
            }
            ++q;
        }
        if (q != p + 1 || any_digit) {
            any_digit = any_digit || q != p + 1;
            p = q;  // '5.' takes the point with it
        }
        if (int_digits == 0) {
            point_shift = -zeros_after_point;
        }
    }
    if (!any_digit) {
        return start;
    }
    const char* const mantissa_end = p;
    long exponent = 0;
    bool exponent_clamped = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exp_negative = false;
        if (q < end && (*q == '+' || *q == '-')) {
            exp_negative = *q == '-';
            ++q;
        }
        if (q < end && is_digit(*q)) {
            while (q < end && is_digit(*q)) {
                if (exponent <= max_exponent_text) {
                    exponent = exponent * 10 + (*q - '0');
                }
                ++q;
            }
            if (exponent > max_exponent_text) {
                exponent = max_exponent_text;
                exponent_clamped = true;
            }
            if (exp_negative) {
                exponent = -exponent;
            }
            p = q;
        }
    }
    if (first_nonzero == nullptr) {
        value = negative ? -0.0 : 0.0;
        return p;
    }
    // Decimal position of the leading digit: value is about 10^magnitude.
    const long magnitude = (int_digits > 0 ? int_digits - 1 : point_shift - 1) + exponent;
    if (magnitude > 400) {
        value = sign * std::numeric_limits<double>::infinity();
        return p;
    }
    if (magnitude < -400) {
        value = negative ? -0.0 : 0.0;
        return p;
    }
    double v = 0.0;
    std::from_chars_result res;
    if (!exponent_clamped) {
        res = std::from_chars(mantissa, p, v, std::chars_format::general);
    } else {
        // Only reachable with a mantissa hundreds of thousands of digits long.
        std::string text(mantissa, mantissa_end);
        text += 'e';
        text += std::to_string(exponent);
        res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    }
    if (res.ec == std::errc::result_out_of_range) {
        v = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    value = negative ? -v : v;
    return p;
}

} // namespace

double parse_number(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end && is_space(static_cast<unsigned char>(*p))) {
        ++p;
    }
    double value = 0.0;
    if (scan_number(p, end, value) == p) {
        return 0.0;
    }
    return value;
}

double parse_number_strict(const char* begin, const char* end)
{
    if (begin == end) {
        return 0.0;
    }
    const char* p = begin;
    while (p < end && is_space(static_cast<unsigned char>(*p))) {
        ++p;
    }
    double value = 0.0;
    const char* q = scan_number(p, end, value);
    if (q == p) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    while (q < end && is_space(static_cast<unsigned char>(*q))) {
        ++q;
    }
    return q == end ? value : std::numeric_limits<double>::quiet_NaN();
}

namespace {

struct UpperRow {
    uint32_t from;
    uint32_t to;
};

constexpr UpperRow upper_rows[] = {
#include "runtime/text/upper_case_table.inc"
};

} // namespace

uint32_t to_upper_codepoint(uint32_t codepoint)
{
    if (codepoint < 0x80) {
        return (codepoint >= 'a' && codepoint <= 'z') ? codepoint - 32 : codepoint;
    }
    size_t lo = 0;
    size_t hi = std::size(upper_rows);
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (upper_rows[mid].from < codepoint) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo < std::size(upper_rows) && upper_rows[lo].from == codepoint) {
        return upper_rows[lo].to;
    }
    return codepoint;
}
