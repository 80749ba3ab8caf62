// RuntimeString: the one text type of the runtime and the generated game code.
//
// A 64-byte value with two forms, told apart by bit 0 of the first byte:
//   short form (bit clear): byte 0 = length << 1 (0..62), bytes 1..62 the text, byte 63 room for
//                           the NUL after 62 characters;
//   long form (bit set):    u32 (capacity << 1) | 1, u32 length, pointer to a malloc'd buffer of
//                           capacity + 1 bytes.
// The byte after the text is always NUL. A string never goes back from the long form to the
// short one and its capacity never shrinks (a moved-from string is the one exception: it is
// left empty and short). Text is bytes; nothing here interprets UTF-8.
//
// Copies are deep; moves steal the heap buffer. Every operation that takes bytes accepts bytes
// that lie inside the same string (the source is read before any reallocation frees it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class RuntimeString {
public:
    static constexpr uint32_t short_capacity = 62;
    // Largest capacity whose capacity word (capacity << 1) | 1 fits in 32 bits.
    static constexpr uint32_t max_capacity = 0x7FFFFFFFu;
    static constexpr uint32_t npos = 0xFFFFFFFFu;

    // The empty short-form string: exactly two bytes written.
    RuntimeString() noexcept
    {
        bytes_[0] = 0;
        bytes_[1] = 0;
    }
    explicit RuntimeString(const char* cstr);
    RuntimeString(const char* bytes, uint32_t count);
    explicit RuntimeString(std::string_view text);
    RuntimeString(const RuntimeString& other);
    RuntimeString(RuntimeString&& other) noexcept;
    RuntimeString& operator=(const RuntimeString& other);
    RuntimeString& operator=(RuntimeString&& other) noexcept;
    constexpr ~RuntimeString()
    {
        if ((bytes_[0] & 1u) != 0) {
            free_heap();
        }
    }

    // A short text fixed at compile time, for constants that must exist before any dynamic
    // initialiser runs (constinit). Texts over 62 bytes do not compile.
    static constexpr RuntimeString short_literal(const char* text, uint32_t count)
    {
        return RuntimeString(ShortTag{}, text, count);
    }

    static RuntimeString from_cstr(const char* cstr) { return RuntimeString(cstr); }

    // Makes this string a copy of source (same as assignment; never leaks a heap buffer).
    void copy_from(const RuntimeString& source) { assign(source); }
    // Frees the heap buffer of the long form and leaves the empty short string, so that calling
    // it before the destructor is harmless.
    void destroy() noexcept;

    bool is_long() const noexcept { return (bytes_[0] & 1u) != 0; }
    uint32_t length() const noexcept { return is_long() ? long_length() : uint32_t(bytes_[0] >> 1); }
    uint32_t size() const noexcept { return length(); }
    bool empty() const noexcept { return length() == 0; }
    uint32_t capacity() const noexcept { return is_long() ? capacity_word() >> 1 : short_capacity; }

    char* data() noexcept { return is_long() ? heap() : reinterpret_cast<char*>(bytes_ + 1); }
    const char* data() const noexcept
    {
        return is_long() ? heap() : reinterpret_cast<const char*>(bytes_ + 1);
    }
    const char* c_str() const noexcept { return data(); }
    // Points at the NUL after the last character.
    char* end() noexcept { return data() + length(); }
    const char* end() const noexcept { return data() + length(); }
    std::string_view view() const noexcept { return std::string_view(data(), length()); }
    char operator[](uint32_t index) const noexcept { return data()[index]; }

    // Sets the length, growing the capacity when needed, writes the NUL at the new end and
    // returns a pointer to it. Characters between the old and the new length are whatever was
    // in the buffer: the caller fills them. Writes nothing when the length does not change.
    char* resize(uint32_t new_length);
    // Makes the capacity at least the argument; length and text stay the same.
    void reserve(uint32_t new_capacity);
    void clear() noexcept
    {
        if (length() != 0) {
            set_length(0);
        }
    }

    void assign(const RuntimeString& source);
    void assign(const char* bytes, uint32_t count);
    void assign(std::string_view text) { assign(text.data(), checked_count(text.size())); }
    void assign_cstr(const char* cstr) { assign(cstr, checked_count(std::strlen(cstr))); }

    void append(const char* bytes, uint32_t count);
    void append(const RuntimeString& text) { append(text.data(), text.length()); }
    void append(std::string_view text) { append(text.data(), checked_count(text.size())); }
    void append_cstr(const char* cstr) { append(cstr, checked_count(std::strlen(cstr))); }
    void push_back(char c);

    void prepend(const char* bytes, uint32_t count);
    void prepend(const RuntimeString& text) { prepend(text.data(), text.length()); }

    // Three-way bytewise comparison (unsigned bytes); on a common prefix the shorter is first.
    // Returns -1, 0 or 1.
    int compare(const RuntimeString& other) const noexcept;
    // Index of the first occurrence of needle at or after start, folding only 'A'..'Z';
    // npos when there is none.
    uint32_t find_nocase(uint32_t start, const RuntimeString& needle) const noexcept;
    // Replaces, in place and left to right, every case-insensitive occurrence of find by
    // replacement; a replacement is never searched again. An empty find changes nothing.
    void replace_all(const RuntimeString& find, const RuntimeString& replacement);
    // 'A'..'Z' become 'a'..'z'; every other byte stays.
    void to_lower() noexcept;

    // Reads a 32-bit integer by the simple rule of the number text module: skips whitespace
    // and '0's, one sign, then digits with 32-bit wrap-around (see number_text.cpp).
    int32_t to_int() const noexcept;

    friend bool operator==(const RuntimeString& a, const RuntimeString& b) noexcept
    {
        const uint32_t n = a.length();
        return n == b.length() && std::memcmp(a.data(), b.data(), n) == 0;
    }
    friend bool operator==(const RuntimeString& a, std::string_view b) noexcept
    {
        const uint32_t n = a.length();
        return n == b.size() && std::memcmp(a.data(), b.data(), n) == 0;
    }
    friend bool operator<(const RuntimeString& a, const RuntimeString& b) noexcept
    {
        return a.compare(b) < 0;
    }

    // Aborts with a message: lengths are 32-bit and capacities below 2^31.
    static uint32_t checked_count(size_t count);

private:
    struct ShortTag {};
    constexpr RuntimeString(ShortTag, const char* text, uint32_t count) : bytes_{}
    {
        if (count > short_capacity) {
            throw "short_literal: text longer than 62 bytes";
        }
        bytes_[0] = static_cast<unsigned char>(count << 1);
        for (uint32_t i = 0; i < count; ++i) {
            bytes_[1 + i] = static_cast<unsigned char>(text[i]);
        }
    }
    void free_heap() noexcept;

    uint32_t capacity_word() const noexcept
    {
        uint32_t w;
        std::memcpy(&w, bytes_, 4);
        return w;
    }
    uint32_t long_length() const noexcept
    {
        uint32_t n;
        std::memcpy(&n, bytes_ + 4, 4);
        return n;
    }
    char* heap() const noexcept
    {
        char* p;
        std::memcpy(&p, bytes_ + 8, sizeof p);
        return p;
    }
    void set_long(uint32_t capacity, uint32_t length, char* buffer) noexcept
    {
        const uint32_t w = (capacity << 1) | 1u;
        std::memcpy(bytes_, &w, 4);
        std::memcpy(bytes_ + 4, &length, 4);
        std::memcpy(bytes_ + 8, &buffer, sizeof buffer);
    }
    // Stores the length and writes the NUL; capacity must already suffice.
    void set_length(uint32_t n) noexcept
    {
        if (is_long()) {
            std::memcpy(bytes_ + 4, &n, 4);
            heap()[n] = '\0';
        } else {
            bytes_[0] = static_cast<unsigned char>(n << 1);
            bytes_[1 + n] = 0;
        }
    }
    void grow(uint64_t needed);
    bool holds(const char* p) const noexcept;

    alignas(8) unsigned char bytes_[64];
};

static_assert(sizeof(RuntimeString) == 64, "RuntimeString is exactly 64 bytes");
static_assert(alignof(RuntimeString) == 8);

// out = a copy of source with every case-insensitive occurrence of find replaced.
void replace_text(RuntimeString& out, const RuntimeString& source, const RuntimeString& find,
                  const RuntimeString& replacement);

// Built before main; the generated code passes them wherever an empty text or a line feed is
// wanted.
extern constinit const RuntimeString empty_string;
extern constinit const RuntimeString line_feed_string;
