#include "runtime/text/runtime_string.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

std::string str(const RuntimeString& s)
{
    return std::string(s.data(), s.length());
}

// The invariants every operation must leave behind.
void expect_well_formed(const RuntimeString& s)
{
    EXPECT_EQ(s.data()[s.length()], '\0');
    EXPECT_EQ(s.end(), s.data() + s.length());
    EXPECT_LE(s.length(), s.capacity());
    if (!s.is_long()) {
        EXPECT_LE(s.length(), 62u);
        EXPECT_EQ(s.capacity(), 62u);
    }
}

TEST(RuntimeString, DefaultIsEmptyShortFormWithNul)
{
    RuntimeString s;
    EXPECT_FALSE(s.is_long());
    EXPECT_EQ(s.length(), 0u);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_EQ(empty_string.length(), 0u);
    EXPECT_EQ(str(line_feed_string), "\n");
}

TEST(RuntimeString, EqualityComparesLengthThenBytes)
{
    EXPECT_TRUE(RuntimeString("abc") == RuntimeString("abc"));
    EXPECT_FALSE(RuntimeString("abc") == RuntimeString("abd"));
    EXPECT_FALSE(RuntimeString("ab") == RuntimeString("abc"));
    EXPECT_TRUE(RuntimeString(std::string_view("a\0b", 3)) == std::string_view("a\0b", 3));
    EXPECT_FALSE(RuntimeString(std::string_view("a\0b", 3)) == "a");
    EXPECT_TRUE(RuntimeString(std::string(100, 'x')) == std::string(100, 'x'));
}

struct GrowthCase {
    const char* name;
    uint32_t reserve_first;  // 0: none
    uint32_t start_length;
    uint32_t new_length;
    bool want_long;
    uint32_t want_capacity;
};

class Growth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(Growth, FormAndCapacityFollowTheDoublingRule)
{
    const GrowthCase& c = GetParam();
    RuntimeString s;
    if (c.reserve_first != 0) {
        s.reserve(c.reserve_first);
    }
    std::string model(c.start_length, 'x');
    for (uint32_t i = 0; i < c.start_length; ++i) {
        model[i] = char('a' + i % 26);
    }
    s.assign(model);
    const uint32_t cap_before = s.capacity();
    char* nul = s.resize(c.new_length);
    EXPECT_EQ(nul, s.end());
    EXPECT_EQ(s.is_long(), c.want_long);
    EXPECT_EQ(s.capacity(), c.want_capacity);
    EXPECT_GE(s.capacity(), cap_before) << "capacity never shrinks";
    // The kept prefix survives any move to the heap.
    const uint32_t kept = std::min(c.start_length, c.new_length);
    EXPECT_EQ(std::string(s.data(), kept), model.substr(0, kept));
    expect_well_formed(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Growth,
    ::testing::Values(GrowthCase{"sixty_two_stays_short", 0, 10, 62, false, 62},
                      GrowthCase{"sixty_third_goes_long_at_124", 0, 62, 63, true, 124},
                      GrowthCase{"big_jump_takes_request", 0, 5, 1000, true, 1000},
                      GrowthCase{"cap200_to_250_doubles", 200, 200, 250, true, 400},
                      GrowthCase{"cap200_to_500_takes_request", 200, 200, 500, true, 500},
                      GrowthCase{"shrinking_long_keeps_form", 200, 150, 5, true, 200},
                      GrowthCase{"shrinking_short", 0, 40, 3, false, 62}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuntimeString, ShrinkingALongStringLeavesNulAtNewEnd)
{
    RuntimeString s(std::string(100, 'q'));
    s.resize(5);
    EXPECT_TRUE(s.is_long());
    EXPECT_EQ(s.data()[5], '\0');
    EXPECT_EQ(s.capacity(), 124u);
}

TEST(RuntimeString, AbsurdSizesAbortInsteadOfWrapping)
{
    RuntimeString s("abc");
    EXPECT_DEATH(s.reserve(0x80000000u), "longer than");
    EXPECT_DEATH(s.resize(0xFFFFFFFFu), "longer than");
}

// Every operation whose source lies inside the target string, across the short-to-long switch
// and a heap reallocation: ASan reports any read of a freed or overwritten source.
struct AliasCase {
    const char* name;
    uint32_t length;
};

class Aliasing : public ::testing::TestWithParam<AliasCase> {};

TEST_P(Aliasing, SelfSourcesReadTheOldText)
{
    const uint32_t n = GetParam().length;
    std::string model;
    for (uint32_t i = 0; i < n; ++i) {
        model.push_back(char('A' + i % 26));
    }
    {
        RuntimeString s(model);
        s.append(s.data(), s.length());
        EXPECT_EQ(str(s), model + model);
        expect_well_formed(s);
    }
    {
        RuntimeString s(model);
        s.append(s);
        EXPECT_EQ(str(s), model + model);
    }
    {
        RuntimeString s(model);
        s.prepend(s.data() + 1, s.length() - 1);
        EXPECT_EQ(str(s), model.substr(1) + model);
        expect_well_formed(s);
    }
    {
        RuntimeString s(model);
        s.assign(s.data() + 1, s.length() - 1);  // overlapping tail: the NUL must not clobber it
        EXPECT_EQ(str(s), model.substr(1));
        s.assign(s);
        EXPECT_EQ(str(s), model.substr(1));
        s = s;
        EXPECT_EQ(str(s), model.substr(1));
    }
    {
        RuntimeString s(model);
        RuntimeString doubled(model + model);
        s.replace_all(s, doubled);  // find is the string itself
        EXPECT_EQ(str(s), model + model);
        s.replace_all(RuntimeString(model), s);  // replacement is the string itself
        EXPECT_EQ(str(s), model + model + model + model);
        expect_well_formed(s);
    }
    {
        RuntimeString s(model);
        replace_text(s, s, RuntimeString("A"), s);
        std::string want;
        for (char c : model) {
            want += (c == 'A') ? model : std::string(1, c);
        }
        EXPECT_EQ(str(s), want);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Aliasing,
                         ::testing::Values(AliasCase{"short_stays_short", 20},
                                           AliasCase{"short_goes_long", 40},
                                           AliasCase{"long_reallocates", 124},
                                           AliasCase{"large", 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuntimeString, CopiesAreDeepAndMovesSteal)
{
    const std::string long_text(300, 'L');
    RuntimeString a(long_text);
    RuntimeString b(a);
    EXPECT_NE(a.data(), b.data());
    b.data()[0] = 'x';
    EXPECT_EQ(a.data()[0], 'L');

    const char* buffer = a.data();
    RuntimeString c(std::move(a));
    EXPECT_EQ(c.data(), buffer);
    EXPECT_EQ(a.length(), 0u);  // NOLINT: a moved-from string is empty and usable
    a.append("again", 5);
    EXPECT_EQ(str(a), "again");

    // Long into long: the target's old buffer is freed (LSan), the source's taken.
    RuntimeString d(std::string(200, 'd'));
    d = std::move(c);
    EXPECT_EQ(d.data(), buffer);

    // Short into long: the target keeps its buffer and capacity.
    const uint32_t cap = d.capacity();
    d = RuntimeString("tiny");
    EXPECT_TRUE(d.is_long());
    EXPECT_EQ(d.capacity(), cap);
    EXPECT_EQ(str(d), "tiny");

    // Copy assignment into a long string reuses its buffer.
    const char* dbuf = d.data();
    d = RuntimeString("other");
    d = b;
    EXPECT_EQ(d.data(), dbuf);
    EXPECT_EQ(str(d), str(b));

    // destroy() before the destructor is harmless.
    RuntimeString e(long_text);
    e.destroy();
    EXPECT_EQ(e.length(), 0u);
}

TEST(RuntimeString, CompareIsBytewiseUnsignedThenByLength)
{
    struct Case {
        const char* a;
        const char* b;
        int want;
    } cases[] = {
        {"abc", "abcd", -1}, {"abd", "abcd", 1}, {"", "", 0},      {"abc", "abc", 0},
        {"", "a", -1},       {"\xC3\xA9", "z", 1}, {"Z", "a", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeString(c.a).compare(RuntimeString(c.b)), c.want) << c.a << " vs " << c.b;
        EXPECT_EQ(RuntimeString(c.b).compare(RuntimeString(c.a)), -c.want) << c.b << " vs " << c.a;
    }
}

TEST(RuntimeString, FindNocaseFoldsOnlyAsciiLetters)
{
    struct Case {
        const char* text;
        uint32_t start;
        const char* needle;
        uint32_t want;
    } cases[] = {
        {"HeLLo", 0, "lo", 3},
        {"HeLLo", 4, "lo", RuntimeString::npos},
        {"HeLLo", 5, "", 5},
        {"HeLLo", 6, "", RuntimeString::npos},
        {"HeLLo", 6, "o", RuntimeString::npos},
        {"HeLLo", 0, "HELLO!", RuntimeString::npos},
        {"\xC3\x89t\xC3\xA9", 0, "\xC3\xA9", 3},  // UTF-8 bytes are not folded: É is not é
        {"a[b", 0, "{", RuntimeString::npos},     // '[' and '{' differ by 32 but are not letters
        {"xxAbab", 1, "ABAB", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeString(c.text).find_nocase(c.start, RuntimeString(c.needle)), c.want)
            << c.needle << " in " << c.text << " from " << c.start;
    }
}

TEST(RuntimeString, ReplaceAllIsCaseInsensitiveAndNeverRescans)
{
    struct Case {
        std::string text;
        std::string find;
        std::string repl;
        std::string want;
    } cases[] = {
        {"Aa", "a", "aa", "aaaa"},
        {"hello", "", "x", "hello"},
        {"aaa", "aa", "b", "ba"},
        {"Level 1-1", "1", "", "Level -"},
        {"abcABC", "abc", "<abc>", "<abc><abc>"},
        {"x", "x", std::string(100, 'y'), std::string(100, 'y')},
        {std::string(70, 'z'), "zz", "z", std::string(35, 'z')},
    };
    for (const Case& c : cases) {
        RuntimeString s(c.text);
        s.replace_all(RuntimeString(c.find), RuntimeString(c.repl));
        EXPECT_EQ(str(s), c.want) << c.text << " / " << c.find << " -> " << c.repl;
        expect_well_formed(s);
        RuntimeString out("previous contents");
        replace_text(out, RuntimeString(c.text), RuntimeString(c.find), RuntimeString(c.repl));
        EXPECT_EQ(str(out), c.want);
    }
}

TEST(RuntimeString, PrependMovesTheOldTextUp)
{
    RuntimeString s(std::string(60, 'b'));
    s.prepend("aaaa", 4);  // crosses into the long form
    EXPECT_EQ(str(s), "aaaa" + std::string(60, 'b'));
    expect_well_formed(s);
}

TEST(RuntimeString, ToLowerChangesOnlyAsciiCapitals)
{
    RuntimeString s("BGM Tag-\xC3\x89[Z]");
    s.to_lower();
    EXPECT_EQ(str(s), "bgm tag-\xC3\x89[z]");
}

TEST(RuntimeString, ShortLiteralIsAConstantShortString)
{
    constexpr const char text[] = "constant";
    static constinit const RuntimeString k = RuntimeString::short_literal(text, 8);
    EXPECT_EQ(str(k), "constant");
    EXPECT_FALSE(k.is_long());
}

} // namespace
