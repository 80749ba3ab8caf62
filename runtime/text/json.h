// JSON reader (strict JSON, no options) and the JSON string writer.
//
// json_parse makes two passes: the first checks the whole syntax and adds up the size of the
// tree and its texts, the second fills one malloc'd block: the root JsonValue first, then the
// records depth first in text order, then the NUL-terminated texts of strings and numbers.
// The caller releases the whole tree with one free() of the returned pointer. Numbers keep
// their text exactly as written; the caller converts them. Nesting deeper than
// json_max_depth objects and arrays answers no value, like any other error.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"

enum JsonType : uint64_t {
    json_string = 0,
    json_number = 1,
    json_object = 2,
    json_array = 3,
    json_true = 4,
    json_false = 5,
    json_null = 6,
};

struct JsonValue {
    void* payload;  // the record for the type; nullptr for true, false and null
    uint64_t type;  // a JsonType
};

struct JsonString {
    const char* text;  // NUL-terminated; may hold NUL bytes from \u0000 escapes
    uint64_t length;   // bytes, NUL excluded
};

struct JsonNumber {
    const char* text;  // exactly as written, NUL-terminated
    uint64_t length;
};

struct JsonMember {
    JsonString* name;
    JsonValue* value;
    JsonMember* next;  // nullptr for the last
};

struct JsonObject {
    JsonMember* first;  // nullptr when empty; members in text order, duplicates kept
    uint64_t count;
};

struct JsonElement {
    JsonValue* value;
    JsonElement* next;  // nullptr for the last
};

struct JsonArray {
    JsonElement* first;  // nullptr when empty
    uint64_t count;
};

// Objects and arrays nested deeper than this are refused (no value), so hostile input cannot
// exhaust the stack. Saved dictionaries nest two levels.
inline constexpr uint32_t json_max_depth = 512;

// Parses exactly length bytes (never reads beyond them). nullptr for a null text, any syntax
// error, text left after the value, nesting beyond json_max_depth, or no memory.
JsonValue* json_parse(const char* text, uint64_t length);

// Typed views of a node's payload; nullptr when the node is of another type.
inline const JsonString* json_as_string(const JsonValue* v)
{
    return v != nullptr && v->type == json_string ? static_cast<const JsonString*>(v->payload) : nullptr;
}
inline const JsonNumber* json_as_number(const JsonValue* v)
{
    return v != nullptr && v->type == json_number ? static_cast<const JsonNumber*>(v->payload) : nullptr;
}
inline const JsonObject* json_as_object(const JsonValue* v)
{
    return v != nullptr && v->type == json_object ? static_cast<const JsonObject*>(v->payload) : nullptr;
}
inline const JsonArray* json_as_array(const JsonValue* v)
{
    return v != nullptr && v->type == json_array ? static_cast<const JsonArray*>(v->payload) : nullptr;
}

// Appends text to out as a quoted JSON string: backspace, tab, line feed, form feed, carriage
// return, double quote and backslash are escaped; every other byte is copied as it is.
void json_write_string(const RuntimeString& text, RuntimeString& out);
