// Text and number conversions. None depends on the locale: the decimal point is always '.',
// there are no thousands separators, and parsing never accepts hexadecimal.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"
#include "runtime/text/value.h"

// out = the shortest text that reads back as the same double: fixed notation when the decimal
// point falls 6 places before the first digit up to 17 after it, scientific ("1e-8", "1e+17")
// outside; "nan", "inf", "-inf", "0", "-0" for the special values.
void number_to_string(RuntimeString& out, double value);
// Like number_to_string after rounding the shortest digits to at most 10 places after the
// decimal point (half up). A value that rounds away entirely gives "0".
void number_to_string_rounded(RuntimeString& out, double value);
void int_to_string(RuntimeString& out, int32_t value);
void int64_to_string(RuntimeString& out, int64_t value);

// The number at the start of [begin, end) after leading whitespace (space, 9..13): sign, digits
// with an optional point, optional exponent, or "inf", "infinity", "nan" in any case; 0 when
// there is none. Correctly rounded; overflow gives a signed infinity, underflow a signed zero.
double parse_number(const char* begin, const char* end);
// The number that the whole text holds (whitespace around it allowed); NaN for anything else
// and for blank text; 0 for the empty text.
double parse_number_strict(const char* begin, const char* end);

// out = as many '0's as width exceeds the text's length, then the text (never cut).
void zero_pad(RuntimeString& out, const RuntimeString& text, int32_t width);
void zero_pad_int(RuntimeString& out, int32_t value, int32_t width);
// The value's text (text kind) or number_to_string of its number, padded.
void zero_pad_value(RuntimeString& out, const Value& value, int32_t width);

// Simple upper-case mapping of a code point (Unicode 13.0); multi-character mappings are not
// applied, so a code point without a one-to-one mapping maps to itself.
uint32_t to_upper_codepoint(uint32_t codepoint);
// The same code; used where a key code needs no mapping.
uint32_t identity(uint32_t code);
