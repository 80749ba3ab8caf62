// JSON reader: no crash, no read outside the input, a consistent tree, and every string it
// returns survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/text/json.h"

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

void check_string_round_trip(const char* text, uint64_t length)
{
    check(text[length] == '\0');
    RuntimeString s(text, uint32_t(length));
    RuntimeString json;
    json_write_string(s, json);
    JsonValue* again = json_parse(json.data(), json.length());
    check(again != nullptr);
    const JsonString* back = json_as_string(again);
    check(back != nullptr && back->length == length && std::memcmp(back->text, text, length) == 0);
    std::free(again);
}

void walk(const JsonValue* v)
{
    switch (v->type) {
    case json_string: {
        const JsonString* s = json_as_string(v);
        check_string_round_trip(s->text, s->length);
        break;
    }
    case json_number: {
        const JsonNumber* n = json_as_number(v);
        check(n->text[n->length] == '\0' && n->length > 0);
        break;
    }
    case json_object: {
        const JsonObject* o = json_as_object(v);
        uint64_t count = 0;
        for (const JsonMember* m = o->first; m != nullptr; m = m->next) {
            check_string_round_trip(m->name->text, m->name->length);
            walk(m->value);
            ++count;
        }
        check(count == o->count);
        break;
    }
    case json_array: {
        const JsonArray* a = json_as_array(v);
        uint64_t count = 0;
        for (const JsonElement* e = a->first; e != nullptr; e = e->next) {
            walk(e->value);
            ++count;
        }
        check(count == a->count);
        break;
    }
    default:
        check(v->type <= json_null && v->payload == nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size: no NUL after it to lean on.
    std::unique_ptr<char[]> text(new char[size == 0 ? 1 : size]);
    std::memcpy(text.get(), data, size);
    JsonValue* root = json_parse(text.get(), size);
    if (root != nullptr) {
        walk(root);
        std::free(root);
    }
    return 0;
}
