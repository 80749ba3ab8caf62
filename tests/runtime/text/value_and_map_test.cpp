#include "runtime/text/string_map.h"
#include "runtime/text/value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string str(const RuntimeString& s)
{
    return std::string(s.data(), s.length());
}

TEST(Value, DefaultIsTheNumberZero)
{
    Value v;
    EXPECT_TRUE(v.is_number());
    EXPECT_EQ(v.number(), 0.0);
}

TEST(Value, ResetFreesALongTextAndReadsAsZero)
{
    Value v(RuntimeString(std::string(100, 't')));
    ASSERT_TRUE(v.is_text());
    v.reset();  // LSan reports the 100-character buffer if it is not freed
    EXPECT_EQ(v.kind(), Value::number_kind);
    EXPECT_EQ(v.number(), 0.0);
}

TEST(Value, AssignCoversEveryKindPair)
{
    const Value long_text(RuntimeString(std::string(80, 'a')));
    const Value short_text(RuntimeString("b"));
    const Value number(2.5);
    const Value* sources[] = {&long_text, &short_text, &number};
    for (const Value* dst_init : sources) {
        for (const Value* src : sources) {
            Value dst(*dst_init);
            dst.assign(*src);
            ASSERT_EQ(dst.kind(), src->kind());
            if (src->is_text()) {
                EXPECT_EQ(dst.text(), src->text());
                EXPECT_NE(dst.text().data(), src->text().data());
            } else {
                EXPECT_EQ(dst.number(), src->number());
            }
            // copy and move construction and assignment agree with assign
            Value copy(dst);
            Value moved(std::move(copy));
            Value target(*dst_init);
            target = std::move(moved);
            EXPECT_EQ(target.kind(), src->kind());
            if (src->is_text()) {
                EXPECT_EQ(target.text(), src->text());
            }
            target = target;
            EXPECT_EQ(target.kind(), src->kind());
        }
    }
}

TEST(Value, TextOverTextKeepsTheDestinationBuffer)
{
    Value dst(RuntimeString(std::string(200, 'x')));
    const char* buffer = dst.text().data();
    dst.assign(Value(RuntimeString("short")));
    EXPECT_EQ(dst.text().data(), buffer);
    EXPECT_EQ(str(dst.text()), "short");
}

TEST(StringMap, HashIsFnv1a64)
{
    EXPECT_EQ(string_hash(empty_string), 0xcbf29ce484222325ull);
    // Published FNV-1a 64 test vectors.
    EXPECT_EQ(string_hash(RuntimeString("a")), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(string_hash(RuntimeString("foobar")), 0x85944171f73967e8ull);
}

TEST(StringMap, StartsWithEightBucketsAndLoadFactorOne)
{
    StringMap<int> map;
    EXPECT_GE(map.bucket_count(), 8u);
    EXPECT_EQ(map.max_load_factor(), 1.0f);
}

TEST(StringMap, TryEmplaceZeroInitialisesAndFindTakesAPrecomputedHash)
{
    StringMap<Value> map;
    std::vector<RuntimeString> keys;
    for (int i = 0; i < 500; ++i) {
        // Short and long keys, and keys differing only in length.
        keys.emplace_back(std::string(size_t(i % 90), 'k') + std::to_string(i));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        auto [it, inserted] = map.try_emplace(keys[i]);
        ASSERT_TRUE(inserted);
        EXPECT_TRUE(it->second.is_number());
        EXPECT_EQ(it->second.number(), 0.0);
        it->second = Value(double(i));
    }
    auto [again, inserted_again] = map.try_emplace(keys[7]);
    EXPECT_FALSE(inserted_again);
    EXPECT_EQ(again->second.number(), 7.0);
    EXPECT_LE(map.load_factor(), 1.0f);
    for (size_t i = 0; i < keys.size(); ++i) {
        auto it = map.find(keys[i], string_hash(keys[i]));
        ASSERT_NE(it, map.end());
        EXPECT_EQ(it->second.number(), double(i));
    }
    const RuntimeString missing("not a key");
    EXPECT_EQ(map.find(missing, string_hash(missing)), map.end());
    EXPECT_EQ(map.find(missing), map.end());
}

} // namespace
