// level_compiler <output.cpp> <terrain text>...: compiles every layout's terrain text into one
// C++ file of tile arrays. Exits 1 with the first error (file:line: what) and writes nothing then.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/level_compiler/level_compiler.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: level_compiler <output.cpp> <terrain text>...\n");
        return 2;
    }
    std::vector<level_compiler::CompiledMap> maps;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        level_compiler::Result r = level_compiler::compile(text, argv[i]);
        if (!r.error.empty()) {
            std::fprintf(stderr, "%s\n", r.error.c_str());
            return 1;
        }
        for (auto& m : r.maps) maps.push_back(std::move(m));
    }
    const std::string out = level_compiler::emit_cpp(maps);
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << out;
        if (!f.flush()) {
            std::fprintf(stderr, "%s: cannot write\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "%s: cannot rename into place\n", argv[1]);
        return 1;
    }
    return 0;
}
