#include "runtime/text/json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FreeDeleter {
    void operator()(JsonValue* v) const { std::free(v); }
};
using Tree = std::unique_ptr<JsonValue, FreeDeleter>;

// Parses from a heap buffer of exactly the text's size, with no NUL after it, so ASan reports
// any read past the end.
Tree parse(const std::string& text)
{
    std::unique_ptr<char[]> exact(new char[text.size() == 0 ? 1 : text.size()]);
    std::memcpy(exact.get(), text.data(), text.size());
    return Tree(json_parse(exact.get(), text.size()));
}

std::string text_of(const JsonValue* v)
{
    if (const JsonString* s = json_as_string(v)) {
        return std::string(s->text, s->length);
    }
    if (const JsonNumber* n = json_as_number(v)) {
        return std::string(n->text, n->length);
    }
    return "<not a text>";
}

struct Case {
    std::string text;
    bool accepted;
    JsonType type;  // when accepted
    std::string stored = {};  // string or number text, when accepted
};

class JsonAcceptance : public ::testing::TestWithParam<Case> {};

TEST_P(JsonAcceptance, AcceptsExactlyStrictJson)
{
    const Case& c = GetParam();
    Tree t = parse(c.text);
    ASSERT_EQ(t != nullptr, c.accepted) << "'" << c.text << "'";
    if (!c.accepted) {
        return;
    }
    EXPECT_EQ(t->type, c.type);
    if (c.type == json_string || c.type == json_number) {
        EXPECT_EQ(text_of(t.get()), c.stored);
        const char* end = c.type == json_string ? json_as_string(t.get())->text : json_as_number(t.get())->text;
        EXPECT_EQ(end[c.stored.size()], '\0');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonAcceptance,
    ::testing::Values(
        Case{"", false, json_null}, Case{" \t\r\n", false, json_null},
        Case{"{}", true, json_object}, Case{"[ ]", true, json_array},
        Case{"[1,]", false, json_null}, Case{"{\"a\":1,}", false, json_null},
        Case{"[1 2]", false, json_null}, Case{"01", false, json_null},
        Case{"1.", false, json_null}, Case{".5", false, json_null}, Case{"+1", false, json_null},
        Case{"-0", true, json_number, "-0"}, Case{"[1e]", true, json_array},
        Case{"1e", true, json_number, "1e"}, Case{"-", true, json_number, "-"},
        Case{"-1.25E+3", true, json_number, "-1.25E+3"}, Case{" 1 ", true, json_number, "1"},
        Case{"1x", false, json_null}, Case{"1 x", false, json_null},
        Case{"true ", true, json_true}, Case{"truex", false, json_null},
        Case{"nul", false, json_null}, Case{"null", true, json_null}, Case{"false", true, json_false},
        Case{"True", false, json_null}, Case{"NaN", false, json_null},
        Case{"Infinity", false, json_null}, Case{"'a'", false, json_null},
        Case{"{a:1}", false, json_null}, Case{"{\"a\" 1}", false, json_null},
        Case{"{\"a\":1", false, json_null}, Case{"[", false, json_null},
        Case{"\"abc", false, json_null}, Case{"\"a\nb\"", false, json_null},
        Case{"\"a\rb\"", false, json_null}, Case{"\"\\u00e9\"", true, json_string, "\xC3\xA9"},
        Case{"\"\\u0041\\u07FF\\uFFFF\"", true, json_string, "A\xDF\xBF\xEF\xBF\xBF"},
        Case{"\"\\ud83d\\ude00\"", false, json_null}, Case{"\"\\u12\"", false, json_null},
        Case{"\"\\u1234", false, json_null}, Case{"\"\\", false, json_null},
        Case{"\"\\x\"", false, json_null},
        Case{"\"\\\"\\/\\\\\\b\\f\\n\\r\\t\"", true, json_string, "\"/\\\b\f\n\r\t"},
        Case{"\"tab\there\x01\xFF\"", true, json_string, "tab\there\x01\xFF"},
        Case{"[1] 2", false, json_null}, Case{"/*c*/1", false, json_null},
        Case{"[-]", false, json_null}, Case{"1.5e", true, json_number, "1.5e"},
        Case{"[0,-0.0,1e-5,2E+7]", true, json_array}));

TEST(Json, TreeKeepsTextOrderAndDuplicateNames)
{
    Tree t = parse(R"({"c2array":false,"size":[3,1],"data":{"b":"x","a":1.50,"b":null}})");
    ASSERT_NE(t, nullptr);
    const JsonObject* root = json_as_object(t.get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->count, 3u);
    const JsonMember* m = root->first;
    EXPECT_EQ(std::string(m->name->text, m->name->length), "c2array");
    EXPECT_EQ(m->value->type, json_false);
    EXPECT_EQ(m->value->payload, nullptr);
    m = m->next;
    const JsonArray* size = json_as_array(m->value);
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(size->count, 2u);
    EXPECT_EQ(text_of(size->first->value), "3");
    EXPECT_EQ(text_of(size->first->next->value), "1");
    EXPECT_EQ(size->first->next->next, nullptr);
    m = m->next;
    EXPECT_EQ(m->next, nullptr);
    const JsonObject* data = json_as_object(m->value);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->count, 3u);
    std::vector<std::string> names;
    for (const JsonMember* d = data->first; d != nullptr; d = d->next) {
        names.emplace_back(d->name->text, d->name->length);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(text_of(data->first->next->value), "1.50") << "numbers keep their text";
}

TEST(Json, EmptyContainersHaveNoFirstAndCountZero)
{
    Tree o = parse("{ }");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(json_as_object(o.get())->first, nullptr);
    EXPECT_EQ(json_as_object(o.get())->count, 0u);
    Tree a = parse("[]");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(json_as_array(a.get())->first, nullptr);
    EXPECT_EQ(json_as_array(a.get())->count, 0u);
    EXPECT_EQ(json_parse(nullptr, 5), nullptr);
}

TEST(Json, NestingIsBoundedInsteadOfOverflowingTheStack)
{
    auto nested = [](uint32_t depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    EXPECT_NE(parse(nested(json_max_depth, '[', ']')), nullptr);
    EXPECT_EQ(parse(nested(json_max_depth + 1, '[', ']')), nullptr);
    std::string objects;
    for (uint32_t i = 0; i < json_max_depth; ++i) {
        objects += "{\"k\":";
    }
    objects += "1" + std::string(json_max_depth, '}');
    EXPECT_NE(parse(objects), nullptr);
    // A bomb far deeper than any stack: unclosed and closed.
    EXPECT_EQ(parse(std::string(1000000, '[')), nullptr);
    EXPECT_EQ(parse(nested(200000, '[', ']')), nullptr);
}

TEST(JsonWriteString, EscapesOnlyTheSevenCharacters)
{
    RuntimeString out("prefix:");
    json_write_string(RuntimeString("a\"b\\\n"), out);
    EXPECT_EQ(std::string(out.view()), "prefix:\"a\\\"b\\\\\\n\"");
    RuntimeString tab;
    json_write_string(RuntimeString("\t\x01/\b\f\r"), tab);
    EXPECT_EQ(std::string(tab.view()), "\"\\t\x01/\\b\\f\\r\"");
    RuntimeString self("x\"");
    json_write_string(self, self);
    EXPECT_EQ(std::string(self.view()), "x\"\"x\\\"\"");
}

TEST(JsonWriteString, AllByteValuesRoundTripThroughTheReader)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(char(i));
    }
    RuntimeString text(bytes);
    RuntimeString json;
    json_write_string(text, json);
    Tree t = parse(std::string(json.view()));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text_of(t.get()), bytes);
    // And as a member name and value of an object, like a saved dictionary entry.
    RuntimeString obj("{");
    json_write_string(text, obj);
    obj.push_back(':');
    json_write_string(text, obj);
    obj.push_back('}');
    Tree o = parse(std::string(obj.view()));
    ASSERT_NE(o, nullptr);
    const JsonMember* m = json_as_object(o.get())->first;
    EXPECT_EQ(std::string(m->name->text, m->name->length), bytes);
    EXPECT_EQ(text_of(m->value), bytes);
}

} // namespace
