#include "runtime/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string str(const RuntimeString& s)
{
    return std::string(s.data(), s.length());
}

std::string shortest(double v)
{
    RuntimeString out("stale contents that must be replaced");
    number_to_string(out, v);
    return str(out);
}

std::string rounded(double v)
{
    RuntimeString out;
    number_to_string_rounded(out, v);
    return str(out);
}

TEST(NumberToString, LayoutTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* want;
    } cases[] = {
        {100, "100"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e-7, "0.0000001"},
        {1.5e-7, "0.00000015"},
        {1e-8, "1e-8"},
        {1.25e-20, "1.25e-20"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {1e21, "1e+21"},
        {std::ldexp(1.0, 60), "1.152921504606847e+18"},
        {1e100, "1e+100"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789, "123456789"},
        {9007199254740991.0, "9007199254740991"},
        {123456.789e3, "123456789"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {0.0, "0"},
        {-0.0, "-0"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::nan(""), "nan"},
        {-std::nan(""), "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortest(c.value), c.want) << c.want;
    }
}

TEST(NumberToStringRounded, RoundsToTenPlacesHalfUp)
{
    struct Case {
        double value;
        const char* want;
    } cases[] = {
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.6666666667"},
        {1.0 / 3.0, "0.3333333333"},
        {-2.0 / 3.0, "-0.6666666667"},
        {0.00000000005, "1e-10"},
        {0.5, "0.5"},
        {1e21, "1e+21"},
        {1e-10, "1e-10"},
        {123.45678901234, "123.4567890123"},
        {0.99999999999, "1"},
        {4e-11, "0"},  // rounds away entirely: no "0e-10"
        {-4e-11, "0"},
        {1e-300, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rounded(c.value), c.want) << c.want;
    }
}

TEST(IntToString, ExtremesAndSigns)
{
    RuntimeString out;
    int_to_string(out, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(str(out), "-2147483648");
    int_to_string(out, 0);
    EXPECT_EQ(str(out), "0");
    int64_to_string(out, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(str(out), "9223372036854775807");
}

double parse(const std::string& s)
{
    return parse_number(s.data(), s.data() + s.size());
}

double strict(const std::string& s)
{
    return parse_number_strict(s.data(), s.data() + s.size());
}

bool same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ParseNumber, ReadsTheLongestNumberAtTheStart)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double want;
    } cases[] = {
        {"  12.5abc", 12.5},
        {"abc", 0},
        {"", 0},
        {" \t\n\v\f\r", 0},
        {"-.5", -0.5},
        {"+7", 7},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"1e99999999999999999999", inf},
        {"Infinity", inf},
        {"-INF", -inf},
        {"infinit", inf},
        {"0x10", 0},
        {"1e", 1},
        {"1e+", 1},
        {"2E-3x", 0.002},
        {"5.e1", 50},
        {"1,5", 1},
        {"00012", 12},
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0},  // halfway: ties to even
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-320", 1e-320},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", inf},
        // more than 17 significant digits: exactly halfway between 0.1 and the next double goes
        // to the even one (0.1); a tail far beyond the 17th digit tips it up
        {"0.100000000000000012490009027033011079765856266021728515625", 0.1},
        {"0.1000000000000000124900090270330110797658562660217285156250000001", std::nextafter(0.1, 1.0)},
        {std::string("0.") + std::string(400, '0') + "1e420", 1e19},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same_bits(parse(c.text), c.want)) << c.text << " gave " << parse(c.text);
    }
    EXPECT_TRUE(std::isnan(parse("nan")));
    EXPECT_TRUE(std::isnan(parse("NaN(123)xyz")));
    EXPECT_TRUE(same_bits(parse("-0"), -0.0));
    EXPECT_TRUE(same_bits(parse("-0e5"), -0.0));
    EXPECT_TRUE(same_bits(parse("-1e-999"), -0.0));
}

TEST(ParseNumber, NeverReadsPastTheEnd)
{
    // The digits after the end must not be read: a text that is a prefix of a longer buffer.
    const char buffer[] = "12345e10";
    EXPECT_EQ(parse_number(buffer, buffer + 3), 123.0);
    EXPECT_EQ(parse_number(buffer, buffer + 5), 12345.0);
    EXPECT_EQ(parse_number(buffer, buffer + 6), 12345.0);
    EXPECT_EQ(parse_number_strict(buffer, buffer + 2), 12.0);
    const char word[] = "infinity";
    EXPECT_EQ(parse_number(word, word + 5), std::numeric_limits<double>::infinity());  // "infin"
}

TEST(ParseNumberStrict, TheWholeTextMustBeOneNumber)
{
    struct Case {
        std::string text;
        double want;  // NaN: must be NaN
    } cases[] = {
        {" 12 ", 12}, {"12a", NAN}, {"", 0},    {"   ", NAN}, {"+", NAN},   {"-3.25e2", -325},
        {"1 2", NAN}, {"0x10", NAN}, {"inf", INFINITY}, {"\t5.\n", 5}, {".", NAN}, {"e5", NAN},
    };
    for (const Case& c : cases) {
        const double got = strict(c.text);
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(got)) << "'" << c.text << "' gave " << got;
        } else {
            EXPECT_EQ(got, c.want) << "'" << c.text << "'";
        }
    }
}

TEST(NumberText, RandomDoublesRoundTripBitExact)
{
    std::mt19937_64 rng(12345);
    RuntimeString text;
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v)) {
            continue;
        }
        number_to_string(text, v);
        const double back = parse_number(text.data(), text.end());
        ASSERT_TRUE(same_bits(back, v)) << text.c_str();
        ASSERT_TRUE(same_bits(parse_number_strict(text.data(), text.end()), v)) << text.c_str();
    }
}

TEST(ParseNumber, AgreesWithCorrectlyRoundedReferenceOnLongDigitStrings)
{
    // glibc's strtod is correctly rounded in the C locale the tests run in.
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> exponent(-340, 320);
    for (int i = 0; i < 50000; ++i) {
        std::string s;
        const int n = length(rng);
        for (int k = 0; k < n; ++k) {
            s.push_back(char('0' + digit(rng)));
        }
        s.insert(size_t(rng() % (s.size() + 1)), ".");
        s += "e" + std::to_string(exponent(rng));
        if (s[0] == '.' && s[1] == 'e') {
            continue;
        }
        const double want = std::strtod(s.c_str(), nullptr);
        ASSERT_TRUE(same_bits(parse(s), want)) << s;
    }
}

TEST(ToInt, SimpleRuleWithWrapAround)
{
    struct Case {
        const char* text;
        int32_t want;
    } cases[] = {
        {" 007", 7},        {"-42x", -42},           {"-", 0},   {"3.9", 3},     {"", 0},
        {"+", 0},           {"x12", 0},              {"0", 0},   {"000-5", -5},  {"\t\n 12", 12},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", INT32_MIN},
        {"4294967297", 1},  {"99999999999999999999", int32_t(uint32_t(1661992959u))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeString(c.text).to_int(), c.want) << c.text;
    }
}

TEST(ZeroPad, ZerosGoInFrontOfTheWholeText)
{
    struct Case {
        const char* text;
        int32_t width;
        const char* want;
    } cases[] = {
        {"-5", 4, "00-5"}, {"1234", 3, "1234"}, {"7", 3, "007"}, {"", 2, "00"}, {"ab", 0, "ab"},
        {"x", -3, "x"},
    };
    RuntimeString out;
    for (const Case& c : cases) {
        zero_pad(out, RuntimeString(c.text), c.width);
        EXPECT_EQ(str(out), c.want) << c.text << " to " << c.width;
    }
    zero_pad_int(out, 7, 3);
    EXPECT_EQ(str(out), "007");
    zero_pad_int(out, 1234, 3);
    EXPECT_EQ(str(out), "1234");
    zero_pad_value(out, Value(2.5), 5);
    EXPECT_EQ(str(out), "002.5");
    zero_pad_value(out, Value(RuntimeString("ab")), 3);
    EXPECT_EQ(str(out), "0ab");
    RuntimeString self("9");
    zero_pad(self, self, 70);  // the text is the output, and the result moves to the heap
    EXPECT_EQ(str(self), std::string(69, '0') + "9");
}

} // namespace
