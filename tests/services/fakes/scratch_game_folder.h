// A temporary game folder for tests of the platform-library loaders: fake libraries built
// beside the test executable are copied in under the names the loaders look for.
#pragma once

#include <string>
#include <vector>

namespace tarvokin::testing {

class ScratchGameFolder {
public:
    ScratchGameFolder();
    ~ScratchGameFolder();
    ScratchGameFolder(const ScratchGameFolder&) = delete;
    ScratchGameFolder& operator=(const ScratchGameFolder&) = delete;

    // Absolute, ending in "/".
    const std::string& path() const { return path_; }

    // Copies the fake built beside the test executable (e.g. "libfake_sentry.so") into the
    // folder as installed_name.
    void install(const std::string& fake_file, const std::string& installed_name) const;

    // Makes a sub-folder and answers its path, ending in "/".
    std::string make_folder(const std::string& name) const;

    // Calls the fake's `const char* fake_calls()`; the library must be loaded already (by the
    // code under test), so the same instance answers.
    std::string fake_calls(const std::string& installed_name) const;

    // Looks a function of an installed fake up. The folder holds the library from then on, so a
    // knob set before the code under test loads it is kept.
    void* fake_function(const std::string& installed_name, const char* function);

    // Sets a knob of an installed fake (its `fake_set(key, value)`).
    void set_knob(const std::string& installed_name, const char* key, const char* value);

private:
    std::string path_;
    std::vector<void*> held_;
};

std::string read_text_file(const std::string& path);
void write_text_file(const std::string& path, const std::string& text);

// Collects service log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::string& text() const;
    void clear();
};

}  // namespace tarvokin::testing
