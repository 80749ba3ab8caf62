#include "tools/language_file/language_file.h"

#include <cstdio>
#include <cstring>

#include "outsrc/strings/english_texts.h"

std::string json_quoted(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p != 0; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

namespace {

const char* english_text_of(const char* key) {
    for (const EnglishText& row : english_sticker_names) {
        if (std::strcmp(row.key, key) == 0) return row.text;
    }
    return "";
}

void add_member(std::string& out, const char* key, const std::string& text) {
    if (out.back() != '{') out += ',';
    out += json_quoted(key);
    out += ':';
    out += json_quoted(text.c_str());
}

}  // namespace

std::string english_language_file() {
    std::string out = "{\"c2dictionary\":true,\"data\":{";
    for (const EnglishText& row : english_interface_texts_first) add_member(out, row.key, row.text);
    for (const EnglishText& row : english_sticker_names) add_member(out, row.key, row.text);
    const std::string base = english_text_of(english_derived_sticker_base);
    for (const DerivedStickerName& row : english_derived_sticker_names) {
        add_member(out, row.key, base + row.suffix);
    }
    for (const EnglishText& row : english_interface_texts_last) add_member(out, row.key, row.text);
    out += "}}\n";
    return out;
}
