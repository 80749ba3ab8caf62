// The path of a test's source file (its __FILE__), as one that opens from the test's own folder.
#pragma once

#include <cstdlib>
#include <string>

// A compiler cache may hand the compiler source paths relative to the build folder (so that work
// trees share one cache); those are resolved against the source root that the test command
// exports in TARVOKIN_SOURCE_DIR. An absolute path is kept as it is.
inline std::string test_source_path(const char* file) {
    std::string path = file;
    if (path.empty() || path[0] == '/') return path;
    const char* root = std::getenv("TARVOKIN_SOURCE_DIR");
    if (root == nullptr || *root == '\0') return path;
    size_t start = 0;
    while (path.compare(start, 3, "../") == 0) start += 3;
    return std::string(root) + "/" + path.substr(start);
}
