// Our declarations of the crash-reporting library's C functions that the reporter calls.
// Values are an 8-byte union in the library; a struct of one 64-bit word is passed the same
// way (in one integer register).
#pragma once

#include <cstdint>

namespace tarvokin::sentry {

struct Options;  // opaque

struct Value {
    std::uint64_t bits;
};

using OptionsNewFn = Options* (*)();
using OptionsSetTextFn = void (*)(Options*, const char*);
using OptionsSetIntFn = void (*)(Options*, int);
using InitFn = int (*)(Options*);
using ValueSetByKeyFn = int (*)(Value, const char*, Value);
using ValueNewStringFn = Value (*)(const char*);
using SetUserFn = void (*)(Value);
using ValueNewObjectFn = Value (*)();

}  // namespace tarvokin::sentry
