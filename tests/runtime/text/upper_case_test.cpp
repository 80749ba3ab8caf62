#include "runtime/text/number_text.h"
#include "tools/unicode/upper_table_gen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(ToUpperCodepoint, SimpleMappingsOfUnicode13)
{
    struct Case {
        uint32_t from;
        uint32_t want;
    } cases[] = {
        {'a', 'A'},       {'z', 'Z'},       {'A', 'A'},       {'{', '{'},       {0x00E9, 0x00C9},
        {0x00FF, 0x0178}, {0x0131, 'I'},    {0x00DF, 0x00DF},  // sharp s: no one-to-one mapping
        {0x03C3, 0x03A3}, {0x03C2, 0x03A3}, {0x0451, 0x0401}, {0x1F600, 0x1F600},
        {0x10428, 0x10400},                                    // Deseret, outside the BMP
        {0xA7C8, 0xA7C7},                                      // added in 13.0
        {0xA7C1, 0xA7C1},                                      // added in 14.0: not applied
        {0x2C5F, 0x2C5F},                                      // added in 14.0: not applied
        {0x110000, 0x110000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_upper_codepoint(c.from), c.want) << std::hex << c.from;
    }
    EXPECT_EQ(identity(0xDEADBEEF), 0xDEADBEEFu);
}

TEST(ToUpperCodepoint, CommittedTableMatchesTheGenerator)
{
    const std::string ucd = "/usr/share/unicode";
    if (!std::filesystem::exists(ucd + "/UnicodeData.txt")) {
        GTEST_SKIP() << "unicode-data is not installed";
    }
    std::ifstream in(std::string(TARVOKIN_SOURCE_ROOT) + "/runtime/text/upper_case_table.inc");
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), upper_table::make_upper_table(ucd))
        << "regenerate with: cmake --build <build> --target regenerate_upper_table";
}

} // namespace
