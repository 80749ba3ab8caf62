// Platform libraries (store SDKs, the crash-reporting library) are loaded by file name from the
// game's own folder only. A bare name would let the loader try the working directory's
// neighbours and the search path, so a library planted there could run inside the game.
#pragma once

#include <string>

namespace tarvokin {

// The folder of the running executable, ending in "/"; empty when it cannot be told.
std::string executable_folder();

class PlatformLibrary {
public:
    PlatformLibrary() = default;
    ~PlatformLibrary();
    PlatformLibrary(const PlatformLibrary&) = delete;
    PlatformLibrary& operator=(const PlatformLibrary&) = delete;

    // Loads folder + file_name and answers whether it is loaded; on failure error() tells why.
    // A folder that is not absolute refuses without asking the loader. Opening an already open
    // library answers true and does nothing.
    bool open(const std::string& folder, const char* file_name);

    // Why the last open failed (SDL's error text).
    const std::string& error() const { return error_; }

    // The exported symbol, or nullptr (also when nothing is loaded).
    void* find(const char* name) const;

    bool is_open() const { return handle_ != nullptr; }

    // The looked-up function, cast to its declared type.
    template <typename Fn>
    bool find_as(const char* name, Fn& out) const {
        out = reinterpret_cast<Fn>(find(name));
        return out != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace tarvokin
