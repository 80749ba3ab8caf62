// Regenerates the upper-case table of to_upper_codepoint:
//   make_upper_table [UCD folder, default /usr/share/unicode] > runtime/text/upper_case_table.inc
#include <cstdio>
#include <exception>

#include "tools/unicode/upper_table_gen.h"

int main(int argc, char** argv)
{
    try {
        const std::string table = upper_table::make_upper_table(argc > 1 ? argv[1] : "/usr/share/unicode");
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_upper_table: %s\n", e.what());
        return 1;
    }
}
