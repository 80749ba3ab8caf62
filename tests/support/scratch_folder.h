// A fresh folder under /tmp that a test works in: the constructor makes it the working
// directory (so "./Assets.dat" and other relative names land there), the destructor goes back
// and removes it. CTest runs test cases of one binary in parallel in one folder; each case
// gets its own scratch folder this way.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/tarvokin-test-XXXXXX";
        char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
        previous_ = std::filesystem::current_path();
        if (made) std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::filesystem::path previous_;
};
