#include "runtime/text/runtime_string.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void string_fatal(const char* message)
{
    std::fprintf(stderr, "RuntimeString: %s\n", message);
    std::fflush(stderr);
    std::abort();
}

} // namespace

// Constant-initialised, so that other static initialisers may read them.
constinit const RuntimeString empty_string = RuntimeString::short_literal("", 0);
constinit const RuntimeString line_feed_string = RuntimeString::short_literal("\n", 1);

uint32_t RuntimeString::checked_count(size_t count)
{
    if (count > max_capacity) {
        string_fatal("text longer than 2^31 - 1 bytes");
    }
    return static_cast<uint32_t>(count);
}

RuntimeString::RuntimeString(const char* cstr) : RuntimeString()
{
    assign(cstr, checked_count(std::strlen(cstr)));
}

RuntimeString::RuntimeString(const char* bytes, uint32_t count) : RuntimeString()
{
    assign(bytes, count);
}

RuntimeString::RuntimeString(std::string_view text) : RuntimeString()
{
    assign(text.data(), checked_count(text.size()));
}

RuntimeString::RuntimeString(const RuntimeString& other)
{
    if (!other.is_long()) {
        // A short string is all inline: one fixed-size copy.
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        return;
    }
    bytes_[0] = 0;
    bytes_[1] = 0;
    assign(other.data(), other.length());
}

RuntimeString::RuntimeString(RuntimeString&& other) noexcept
{
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.bytes_[0] = 0;
    other.bytes_[1] = 0;
}

RuntimeString& RuntimeString::operator=(const RuntimeString& other)
{
    if (this != &other) {
        assign(other.data(), other.length());
    }
    return *this;
}

RuntimeString& RuntimeString::operator=(RuntimeString&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    if (other.is_long()) {
        destroy();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    } else if (is_long()) {
        // Keep our own buffer (and capacity); the short text always fits.
        const uint32_t n = other.length();
        std::memcpy(heap(), other.data(), n);
        set_length(n);
    } else {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    }
    other.bytes_[0] = 0;
    other.bytes_[1] = 0;
    return *this;
}

void RuntimeString::free_heap() noexcept
{
    std::free(heap());
}

void RuntimeString::destroy() noexcept
{
    if (is_long()) {
        std::free(heap());
        bytes_[0] = 0;
        bytes_[1] = 0;
    }
}

bool RuntimeString::holds(const char* p) const noexcept
{
    const auto a = reinterpret_cast<uintptr_t>(p);
    const auto self = reinterpret_cast<uintptr_t>(bytes_);
    if (a >= self && a < self + sizeof bytes_) {
        return true;
    }
    if (is_long()) {
        const auto h = reinterpret_cast<uintptr_t>(heap());
        return a >= h && a <= h + capacity();
    }
    return false;
}

void RuntimeString::grow(uint64_t needed)
{
    const uint32_t cap = capacity();
    if (needed <= cap) {
        return;
    }
    if (needed > max_capacity) {
        string_fatal("text longer than 2^31 - 1 bytes");
    }
    uint64_t new_cap = uint64_t(cap) * 2;
    if (new_cap < needed) {
        new_cap = needed;
    }
    if (new_cap > max_capacity) {
        new_cap = max_capacity;
    }
    const uint32_t n = length();
    char* buffer;
    if (is_long()) {
        buffer = static_cast<char*>(std::realloc(heap(), size_t(new_cap) + 1));
    } else {
        buffer = static_cast<char*>(std::malloc(size_t(new_cap) + 1));
        if (buffer != nullptr) {
            std::memcpy(buffer, bytes_ + 1, size_t(n) + 1);
        }
    }
    if (buffer == nullptr) {
        string_fatal("out of memory");
    }
    set_long(static_cast<uint32_t>(new_cap), n, buffer);
}

char* RuntimeString::resize(uint32_t new_length)
{
    if (new_length == length()) {
        return end();
    }
    grow(new_length);
    set_length(new_length);
    return data() + new_length;
}

void RuntimeString::reserve(uint32_t new_capacity)
{
    grow(new_capacity);
}

void RuntimeString::assign(const RuntimeString& source)
{
    if (this != &source) {
        assign(source.data(), source.length());
    }
}

void RuntimeString::assign(const char* bytes, uint32_t count)
{
    if (count != 0 && holds(bytes)) {
        if (bytes == data() && count <= length()) {
            // Keeping a prefix of ourselves: only the length changes.
            resize(count);
            return;
        }
        const RuntimeString copy(bytes, count);
        assign(copy.data(), count);
        return;
    }
    resize(count);
    if (count != 0) {
        std::memcpy(data(), bytes, count);
    }
}

void RuntimeString::append(const char* bytes, uint32_t count)
{
    if (count == 0) {
        return;
    }
    if (holds(bytes)) {
        const RuntimeString copy(bytes, count);
        append(copy.data(), count);
        return;
    }
    const uint32_t old = length();
    grow(uint64_t(old) + count);
    resize(old + count);
    std::memcpy(data() + old, bytes, count);
}

void RuntimeString::push_back(char c)
{
    const uint32_t old = length();
    grow(uint64_t(old) + 1);
    resize(old + 1);
    data()[old] = c;
}

void RuntimeString::prepend(const char* bytes, uint32_t count)
{
    if (count == 0) {
        return;
    }
    if (holds(bytes)) {
        const RuntimeString copy(bytes, count);
        prepend(copy.data(), count);
        return;
    }
    const uint32_t old = length();
    grow(uint64_t(old) + count);
    resize(old + count);
    char* d = data();
    std::memmove(d + count, d, old);
    std::memcpy(d, bytes, count);
}

int RuntimeString::compare(const RuntimeString& other) const noexcept
{
    const uint32_t a = length();
    const uint32_t b = other.length();
    const int c = std::memcmp(data(), other.data(), a < b ? a : b);
    if (c != 0) {
        return c < 0 ? -1 : 1;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

namespace {

inline unsigned char fold_ascii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

} // namespace

uint32_t RuntimeString::find_nocase(uint32_t start, const RuntimeString& needle) const noexcept
{
    const uint32_t n = length();
    const uint32_t m = needle.length();
    if (start > n) {
        return npos;
    }
    if (m == 0) {
        return start;
    }
    const auto* text = reinterpret_cast<const unsigned char*>(data());
    const auto* pat = reinterpret_cast<const unsigned char*>(needle.data());
    const unsigned char first = fold_ascii(pat[0]);
    for (uint32_t p = start; n - p >= m; ++p) {
        if (fold_ascii(text[p]) != first) {
            continue;
        }
        uint32_t i = 1;
        while (i < m && fold_ascii(text[p + i]) == fold_ascii(pat[i])) {
            ++i;
        }
        if (i == m) {
            return p;
        }
    }
    return npos;
}

void RuntimeString::replace_all(const RuntimeString& find, const RuntimeString& replacement)
{
    if (find.empty()) {
        return;
    }
    if (&find == this || &replacement == this) {
        const RuntimeString f(find);
        const RuntimeString r(replacement);
        replace_all(f, r);
        return;
    }
    const uint32_t fl = find.length();
    const uint32_t rl = replacement.length();
    uint32_t pos = 0;
    for (;;) {
        const uint32_t p = find_nocase(pos, find);
        if (p == npos) {
            return;
        }
        const uint32_t old = length();
        const uint32_t tail = old - p - fl;
        if (rl > fl) {
            grow(uint64_t(old) + (rl - fl));
            resize(old + (rl - fl));
            char* d = data();
            std::memmove(d + p + rl, d + p + fl, tail);
        } else if (rl < fl) {
            char* d = data();
            std::memmove(d + p + rl, d + p + fl, tail);
            resize(old - (fl - rl));
        }
        std::memcpy(data() + p, replacement.data(), rl);
        pos = p + rl;
    }
}

void RuntimeString::to_lower() noexcept
{
    auto* d = reinterpret_cast<unsigned char*>(data());
    const uint32_t n = length();
    for (uint32_t i = 0; i < n; ++i) {
        d[i] = fold_ascii(d[i]);
    }
}

void replace_text(RuntimeString& out, const RuntimeString& source, const RuntimeString& find,
                  const RuntimeString& replacement)
{
    if (&out == &find || &out == &replacement) {
        RuntimeString result(source);
        result.replace_all(find, replacement);
        out = std::move(result);
        return;
    }
    out.assign(source);
    out.replace_all(find, replacement);
}
