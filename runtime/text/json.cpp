#include "runtime/text/json.h"

#include <cstdlib>
#include <cstring>

namespace {

// One reader for both passes: with Build false it only checks the syntax and adds up sizes;
// with Build true (run only on text the first pass accepted) it fills the block.
template <bool Build>
class Reader {
public:
    Reader(const char* text, uint64_t length) : p_(text), end_(text + length) {}

    // Pass two only: where records and texts go.
    void set_block(char* records, char* data)
    {
        records_ = records;
        data_ = data;
    }

    uint64_t record_bytes() const { return record_bytes_; }
    uint64_t data_bytes() const { return data_bytes_; }
    const char* position() const { return p_; }

    void skip_whitespace()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n')) {
            ++p_;
        }
    }
    bool at_end() const { return p_ >= end_; }

    // Reads one value into node (which the caller has already placed).
    bool value(JsonValue* node, uint32_t depth)
    {
        if (p_ >= end_) {
            return false;
        }
        switch (*p_) {
        case '"':
            set(node, json_string, nullptr);
            return string(node);
        case '{':
            return object(node, depth + 1);
        case '[':
            return array(node, depth + 1);
        case 't':
            return word(node, "true", json_true);
        case 'f':
            return word(node, "false", json_false);
        case 'n':
            return word(node, "null", json_null);
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
                return number(node);
            }
            return false;
        }
    }

    JsonValue* new_value()
    {
        return take<JsonValue>();
    }

private:
    template <class T>
    T* take()
    {
        static_assert(sizeof(T) % 8 == 0);
        record_bytes_ += sizeof(T);
        if constexpr (Build) {
            T* r = reinterpret_cast<T*>(records_);
            records_ += sizeof(T);
            return r;
        } else {
            return nullptr;
        }
    }

    static void set(JsonValue* node, JsonType type, void* payload)
    {
        if constexpr (Build) {
            node->type = type;
            node->payload = payload;
        }
    }

    bool word(JsonValue* node, const char* w, JsonType type)
    {
        const size_t n = std::strlen(w);
        if (uint64_t(end_ - p_) < n || std::memcmp(p_, w, n) != 0) {
            return false;
        }
        p_ += n;
        set(node, type, nullptr);
        return true;
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    bool number(JsonValue* node)
    {
        const char* const start = p_;
        if (*p_ == '-') {
            ++p_;
            if (p_ == end_) {
                return finish_number(node, start);  // a lone minus sign ending the text
            }
        }
        if (p_ >= end_ || !is_digit(*p_)) {
            return false;
        }
        if (*p_ == '0') {
            ++p_;
            if (p_ < end_ && is_digit(*p_)) {
                return false;  // no leading zeros
            }
        } else {
            while (p_ < end_ && is_digit(*p_)) {
                ++p_;
            }
        }
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ >= end_ || !is_digit(*p_)) {
                return false;
            }
            while (p_ < end_ && is_digit(*p_)) {
                ++p_;
            }
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) {
                ++p_;
            }
            while (p_ < end_ && is_digit(*p_)) {
                ++p_;
            }
        }
        if (p_ < end_) {
            const char c = *p_;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ',' && c != ']' && c != '}') {
                return false;
            }
        }
        return finish_number(node, start);
    }

    bool finish_number(JsonValue* node, const char* start)
    {
        const uint64_t n = uint64_t(p_ - start);
        JsonNumber* rec = take<JsonNumber>();
        data_bytes_ += n + 1;
        if constexpr (Build) {
            std::memcpy(data_, start, n);
            data_[n] = '\0';
            rec->text = data_;
            rec->length = n;
            data_ += n + 1;
            set(node, json_number, rec);
        }
        return true;
    }

    static int hex(char c)
    {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }

    // At the opening quote. The string's record follows the caller's records.
    bool string(JsonValue* node)
    {
        JsonString* rec = take<JsonString>();
        if (!string_text(rec)) {
            return false;
        }
        set(node, json_string, rec);
        return true;
    }

    bool string_text(JsonString* rec)
    {
        ++p_;  // opening quote
        const char* const start = p_;
        char* out = nullptr;
        if constexpr (Build) {
            out = data_;
        }
        for (;;) {
            if (p_ >= end_) {
                return false;
            }
            const char c = *p_;
            if (c == '"') {
                break;
            }
            if (c == '\n' || c == '\r') {
                return false;
            }
            if (c != '\\') {
                if constexpr (Build) {
                    *out++ = c;
                }
                ++p_;
                continue;
            }
            ++p_;
            if (p_ >= end_) {
                return false;
            }
            char e = *p_++;
            switch (e) {
            case '"':
            case '/':
            case '\\':
                break;
            case 'b':
                e = '\b';
                break;
            case 'f':
                e = '\f';
                break;
            case 'n':
                e = '\n';
                break;
            case 'r':
                e = '\r';
                break;
            case 't':
                e = '\t';
                break;
            case 'u': {
                // Four hex digits and at least one more byte (the closing quote at the least).
                if (end_ - p_ < 5) {
                    return false;
                }
                uint32_t cp = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hex(p_[i]);
                    if (h < 0) {
                        return false;
                    }
                    cp = cp * 16 + uint32_t(h);
                }
                p_ += 4;
                if (cp >= 0xD800 && cp <= 0xDFFF) {
                    return false;
                }
                if constexpr (Build) {
                    if (cp < 0x80) {
                        *out++ = char(cp);
                    } else if (cp < 0x800) {
                        *out++ = char(0xC0 | (cp >> 6));
                        *out++ = char(0x80 | (cp & 0x3F));
                    } else {
                        *out++ = char(0xE0 | (cp >> 12));
                        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
                        *out++ = char(0x80 | (cp & 0x3F));
                    }
                }
                continue;
            }
            default:
                return false;
            }
            if constexpr (Build) {
                *out++ = e;
            }
        }
        // An escape never produces more bytes than it takes, so the raw length bounds the text.
        data_bytes_ += uint64_t(p_ - start) + 1;
        ++p_;  // closing quote
        if constexpr (Build) {
            *out = '\0';
            rec->text = data_;
            rec->length = uint64_t(out - data_);
            data_ = out + 1;
        }
        return true;
    }

    bool object(JsonValue* node, uint32_t depth)
    {
        if (depth > json_max_depth) {
            return false;
        }
        JsonObject* rec = take<JsonObject>();
        set(node, json_object, rec);
        ++p_;
        JsonMember** link = nullptr;
        uint64_t count = 0;
        if constexpr (Build) {
            rec->first = nullptr;
            link = &rec->first;
        }
        skip_whitespace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            finish_count(rec, 0);
            return true;
        }
        for (;;) {
            skip_whitespace();
            if (p_ >= end_ || *p_ != '"') {
                return false;
            }
            JsonMember* member = take<JsonMember>();
            JsonString* name = take<JsonString>();
            if (!string_text(name)) {
                return false;
            }
            skip_whitespace();
            if (p_ >= end_ || *p_ != ':') {
                return false;
            }
            ++p_;
            skip_whitespace();
            JsonValue* v = new_value();
            if constexpr (Build) {
                member->name = name;
                member->value = v;
                member->next = nullptr;
                *link = member;
                link = &member->next;
            }
            if (!value(v, depth)) {
                return false;
            }
            ++count;
            skip_whitespace();
            if (p_ >= end_) {
                return false;
            }
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == '}') {
                ++p_;
                finish_count(rec, count);
                return true;
            }
            return false;
        }
    }

    bool array(JsonValue* node, uint32_t depth)
    {
        if (depth > json_max_depth) {
            return false;
        }
        JsonArray* rec = take<JsonArray>();
        set(node, json_array, rec);
        ++p_;
        JsonElement** link = nullptr;
        uint64_t count = 0;
        if constexpr (Build) {
            rec->first = nullptr;
            link = &rec->first;
        }
        skip_whitespace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            finish_count(rec, 0);
            return true;
        }
        for (;;) {
            skip_whitespace();
            JsonElement* element = take<JsonElement>();
            JsonValue* v = new_value();
            if constexpr (Build) {
                element->value = v;
                element->next = nullptr;
                *link = element;
                link = &element->next;
            }
            if (!value(v, depth)) {
                return false;
            }
            ++count;
            skip_whitespace();
            if (p_ >= end_) {
                return false;
            }
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == ']') {
                ++p_;
                finish_count(rec, count);
                return true;
            }
            return false;
        }
    }

    template <class R>
    static void finish_count(R* rec, uint64_t count)
    {
        if constexpr (Build) {
            rec->count = count;
        }
    }

    const char* p_;
    const char* const end_;
    char* records_ = nullptr;
    char* data_ = nullptr;
    uint64_t record_bytes_ = 0;
    uint64_t data_bytes_ = 0;
};

} // namespace

JsonValue* json_parse(const char* text, uint64_t length)
{
    if (text == nullptr) {
        return nullptr;
    }
    Reader<false> check(text, length);
    check.new_value();  // the root
    check.skip_whitespace();
    if (!check.value(nullptr, 0)) {
        return nullptr;
    }
    check.skip_whitespace();
    if (!check.at_end()) {
        return nullptr;
    }
    const uint64_t records = check.record_bytes();
    const uint64_t total = records + check.data_bytes();
    char* block = static_cast<char*>(std::malloc(size_t(total)));
    if (block == nullptr) {
        return nullptr;
    }
    Reader<true> build(text, length);
    build.set_block(block, block + records);
    JsonValue* root = build.new_value();
    build.skip_whitespace();
    build.value(root, 0);
    return root;
}

void json_write_string(const RuntimeString& text, RuntimeString& out)
{
    if (&text == &out) {
        const RuntimeString copy(text);
        json_write_string(copy, out);
        return;
    }
    const uint32_t n = text.length();
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    // Room for the worst case (every byte escaped) so the loop writes without growing.
    const uint32_t start = out.length();
    out.reserve(RuntimeString::checked_count(uint64_t(start) + 2 * uint64_t(n) + 2));
    out.resize(start + 2 * n + 2);
    char* w = out.data() + start;
    *w++ = '"';
    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char c = src[i];
        char escaped = 0;
        switch (c) {
        case '\b': escaped = 'b'; break;
        case '\t': escaped = 't'; break;
        case '\n': escaped = 'n'; break;
        case '\f': escaped = 'f'; break;
        case '\r': escaped = 'r'; break;
        case '"': escaped = '"'; break;
        case '\\': escaped = '\\'; break;
        default: break;
        }
        if (escaped != 0) {
            *w++ = '\\';
            *w++ = escaped;
        } else {
            *w++ = char(c);
        }
    }
    *w++ = '"';
    out.resize(uint32_t(w - out.data()));
}
