#include "runtime/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

} // namespace
