// Shared by the fake platform libraries: a call record and settable knobs, both reached by the
// tests through the exported fake_calls() and fake_set().
#pragma once

#include <map>
#include <string>


// Internal linkage on purpose: each fake is one file, and inline (unique) variables would be
// shared by every loaded copy of every fake.
namespace fake {

static std::string calls;
static std::map<std::string, std::string> knobs;

[[maybe_unused]] static void record(const std::string& line) { calls += line + "\n"; }

[[maybe_unused]] static std::string knob(const std::string& key, const std::string& fallback) {
    auto it = knobs.find(key);
    return it == knobs.end() ? fallback : it->second;
}

[[maybe_unused]] static int knob_int(const std::string& key, int fallback) {
    auto it = knobs.find(key);
    return it == knobs.end() ? fallback : std::stoi(it->second);
}

[[maybe_unused]] static std::string text(const char* s) { return s == nullptr ? "(null)" : s; }

}  // namespace fake

#define FAKE_EXPORT_RECORD_AND_KNOBS                                               \
    extern "C" const char* fake_calls() { return fake::calls.c_str(); }            \
    extern "C" void fake_set(const char* key, const char* value) {                 \
        fake::knobs[key] = value;                                                  \
    }
