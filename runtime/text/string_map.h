// StringMap: the standard unordered map keyed by RuntimeString, hashed with 64-bit FNV-1a.
// It starts with at least 8 buckets and a maximum load factor of 1.0; growth and bucket choice
// are the standard library's, so iteration order is unspecified and nothing may rely on it.
// Callers that already hold a key's hash pass it to find(key, hash) and skip the hashing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "runtime/text/runtime_string.h"

inline constexpr uint64_t fnv1a_offset_basis = 0xcbf29ce484222325ull;
inline constexpr uint64_t fnv1a_prime = 0x100000001b3ull;

inline uint64_t string_hash(const char* bytes, size_t count) noexcept
{
    uint64_t h = fnv1a_offset_basis;
    for (size_t i = 0; i < count; ++i) {
        h = (h ^ static_cast<unsigned char>(bytes[i])) * fnv1a_prime;
    }
    return h;
}
inline uint64_t string_hash(const RuntimeString& s) noexcept
{
    return string_hash(s.data(), s.length());
}

// A key with its hash already computed.
struct HashedStringKey {
    const RuntimeString& key;
    uint64_t hash;
};

struct RuntimeStringHash {
    using is_transparent = void;
    size_t operator()(const RuntimeString& s) const noexcept { return string_hash(s); }
    size_t operator()(std::string_view s) const noexcept { return string_hash(s.data(), s.size()); }
    size_t operator()(const HashedStringKey& k) const noexcept { return k.hash; }
};

struct RuntimeStringEqual {
    using is_transparent = void;
    static bool same(std::string_view a, std::string_view b) noexcept
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
    }
    bool operator()(const RuntimeString& a, const RuntimeString& b) const noexcept { return a == b; }
    bool operator()(const RuntimeString& a, std::string_view b) const noexcept { return same(a.view(), b); }
    bool operator()(std::string_view a, const RuntimeString& b) const noexcept { return same(a, b.view()); }
    bool operator()(const RuntimeString& a, const HashedStringKey& b) const noexcept { return a == b.key; }
    bool operator()(const HashedStringKey& a, const RuntimeString& b) const noexcept { return a.key == b; }
};

template <class V>
class StringMap : public std::unordered_map<RuntimeString, V, RuntimeStringHash, RuntimeStringEqual> {
    using Base = std::unordered_map<RuntimeString, V, RuntimeStringHash, RuntimeStringEqual>;

public:
    StringMap() : Base(8) { this->max_load_factor(1.0f); }

    using Base::find;
    typename Base::iterator find(const RuntimeString& key, uint64_t hash)
    {
        return Base::find(HashedStringKey{key, hash});
    }
    typename Base::const_iterator find(const RuntimeString& key, uint64_t hash) const
    {
        return Base::find(HashedStringKey{key, hash});
    }
};
