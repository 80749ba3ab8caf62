#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "outsrc/strings/text_constants.h"

namespace {

std::string_view view(const RuntimeString& s) { return {s.data(), s.length()}; }

bool is_long(const RuntimeString& s) { return s.is_long(); }
uint32_t capacity(const RuntimeString& s) { return s.capacity(); }

const TextConstantEntry* find(const char* name) {
    for (uint32_t i = 0; i < text_constants_first_count; ++i)
        if (std::strcmp(text_constants_first[i].name, name) == 0) return &text_constants_first[i];
    for (uint32_t i = 0; i < text_constants_second_count; ++i)
        if (std::strcmp(text_constants_second[i].name, name) == 0) return &text_constants_second[i];
    return nullptr;
}

}  // namespace

TEST(TextConstants, CountsAndUniqueNamesAndTexts) {
    EXPECT_EQ(text_constants_first_count, 2000u);
    EXPECT_EQ(text_constants_second_count, 690u);
    std::set<std::string> names;
    std::set<std::string> texts;
    auto add = [&](const TextConstantEntry& e) {
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate name " << e.name;
        EXPECT_TRUE(texts.insert(std::string(view(*e.value))).second) << "duplicate text in " << e.name;
        EXPECT_EQ(e.value->length(), e.length) << e.name;
        EXPECT_EQ(e.value->data()[e.length], '\0') << e.name;
    };
    for (uint32_t i = 0; i < text_constants_first_count; ++i) add(text_constants_first[i]);
    for (uint32_t i = 0; i < text_constants_second_count; ++i) add(text_constants_second[i]);
    EXPECT_EQ(names.size(), 2690u);
}

TEST(TextConstants, NamesFollowTheSlugRule) {
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"text_0", "0"},
        {"text_0_26", "0~"},          // same slug as "0": numbered
        {"text_334", "-"},            // empty slug: numbered
        {"text_346", "/"},
        {"text_0000_16", "0000"},
        {"text_0123456789_22", "0123456789"},
        {"text_ABCDGHIJKLMNOPQRSTUVWXYZ_352", "ABCDGHIJKLMNOPQRSTUVWXYZ\xC5\x9E\xC4\x9E\xC5\xBB-\xC5\x9A\xC5\xB9\xC5\x83"},
        {"text_AButton", "AButton"},
        {"text_StickerBGM008", "StickerBGM008"},
        {"text_english_txt", "english.txt"},
    };
    for (const Case& c : cases) {
        const TextConstantEntry* e = find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(view(*e->value), std::string_view(c.text)) << c.name;
    }
    EXPECT_EQ(std::string(text_constants_first[349].name).substr(std::strlen(text_constants_first[349].name) - 4), "_350");
    EXPECT_STREQ(text_constants_first[353].name, "text_credits_354");
    EXPECT_EQ(&text_0, text_constants_first[24].value);
}

TEST(TextConstants, LongTextsUseTheHeapFormWithTheirCapacity) {
    // The two longest character sets of the first file and the inline "A" beside them.
    EXPECT_TRUE(is_long(*text_constants_first[347].value));
    EXPECT_TRUE(is_long(*text_constants_first[348].value));
    EXPECT_FALSE(is_long(*text_constants_first[346].value));
    EXPECT_EQ(view(*text_constants_first[346].value), "A");

    uint32_t long_first = 0;
    for (uint32_t i = 0; i < text_constants_first_count; ++i) {
        const RuntimeString& s = *text_constants_first[i].value;
        EXPECT_EQ(is_long(s), s.length() > 62) << text_constants_first[i].name;
        if (is_long(s)) {
            ++long_first;
            EXPECT_EQ(capacity(s), std::max<uint32_t>(s.length(), 124)) << text_constants_first[i].name;
        }
    }
    EXPECT_EQ(long_first, 25u);

    std::set<uint32_t> long_lengths;
    for (uint32_t i = 0; i < text_constants_second_count; ++i) {
        const RuntimeString& s = *text_constants_second[i].value;
        if (is_long(s)) {
            long_lengths.insert(s.length());
            EXPECT_EQ(capacity(s), std::max<uint32_t>(s.length(), 124));
        }
    }
    EXPECT_EQ(long_lengths, (std::set<uint32_t>{66, 85, 92, 109, 114, 2334}));
}

TEST(TextConstants, LengthsCountBytes) {
    struct Case { const char* text; uint32_t bytes; };
    const Case cases[] = {
        {"\xC2\xA3---", 5},   // pound sign and three dashes
        {"f\xC5\x82", 3},
        {"\xC2\xA3 ", 3},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (uint32_t i = 0; i < text_constants_second_count; ++i) {
            if (view(*text_constants_second[i].value) == c.text) {
                EXPECT_EQ(text_constants_second[i].value->length(), c.bytes);
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.text;
    }
    uint32_t non_ascii = 0;
    for (uint32_t i = 0; i < text_constants_first_count; ++i) {
        std::string_view t = view(*text_constants_first[i].value);
        for (unsigned char ch : t)
            if (ch > 0x7F) { ++non_ascii; break; }
    }
    EXPECT_EQ(non_ascii, 20u);
}

TEST(TextConstants, SecondFileIsInAscendingByteOrder) {
    for (uint32_t i = 1; i < text_constants_second_count; ++i) {
        EXPECT_LT(text_constants_second[i - 1].value->compare(*text_constants_second[i].value), 0)
            << text_constants_second[i - 1].name << " / " << text_constants_second[i].name;
    }
    EXPECT_EQ(view(*text_constants_second[0].value), "StickerBGM008");
}

TEST(TextConstants, CaseOnlyPairsStayDistinct) {
    const char* pairs[][2] = {{"ThroneRoomLook", "ThroneroomLook"}, {"W3B", "W3b"}, {"X", "x"}};
    for (auto& p : pairs) {
        const RuntimeString* a = nullptr;
        const RuntimeString* b = nullptr;
        for (uint32_t i = 0; i < text_constants_second_count; ++i) {
            if (view(*text_constants_second[i].value) == p[0]) a = text_constants_second[i].value;
            if (view(*text_constants_second[i].value) == p[1]) b = text_constants_second[i].value;
        }
        ASSERT_NE(a, nullptr) << p[0];
        ASSERT_NE(b, nullptr) << p[1];
        EXPECT_NE(a, b);
    }
}
