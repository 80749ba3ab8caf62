// The level compiler on small cell maps: the exact tiles a map compiles to, the declared counts
// met through slack cells and interchangeable tiles, and the errors that name the faulty line.
#include "tools/level_compiler/level_compiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace lc = level_compiler;

namespace {

struct Expected {
    int column, row, tile, orientation;
};

TEST(LevelCompiler, AutoTilesLipsCornersAndSlopesExactly) {
    const char* text =
        "// a ledge with a slope, on a floor\n"
        "map Fix_1 tiles common material rock columns 5 rows 3 width 160 height 96\n"
        "grid 5 3\n"
        ".....\n"
        ".##/.\n"
        "#####\n";
    const lc::Result r = lc::compile(text, "fixture");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.maps.size(), 1u);
    const lc::CompiledMap& m = r.maps[0];
    EXPECT_EQ(m.name, "Fix_1");
    EXPECT_EQ(m.columns, 5);
    EXPECT_EQ(m.rows, 3);
    // Open top and left: the corner lip; open top: the top lip; the 45-degree ramp; below the
    // ledge's open corners the cut corner, turned to face the open diagonal; inside, the square.
    const Expected cells[] = {
        {1, 1, 0, 0},  {2, 1, 13, 0}, {3, 1, 8, 2},  {0, 2, 13, 0},
        {1, 2, 2, 1},  {2, 2, 4, 0},  {3, 2, 2, 0},  {4, 2, 13, 0},
    };
    std::set<int> filled;
    for (const Expected& e : cells) {
        const size_t i = static_cast<size_t>(e.row) * 5 + e.column;
        filled.insert(static_cast<int>(i));
        EXPECT_EQ(m.tiles[i], e.tile) << "cell (" << e.column << ", " << e.row << ")";
        EXPECT_EQ(m.flags[i], e.orientation) << "cell (" << e.column << ", " << e.row << ")";
    }
    for (size_t i = 0; i < m.tiles.size(); ++i) {
        if (filled.count(static_cast<int>(i)) == 0) {
            EXPECT_EQ(m.tiles[i], 0xFFFF) << "cell " << i;
        }
    }
    EXPECT_EQ(m.shape_count, 14u);
}

struct Counts {
    size_t filled = 0;
    std::set<int> tiles;
    size_t oriented = 0;
};

Counts count(const lc::CompiledMap& m) {
    Counts c;
    for (size_t i = 0; i < m.tiles.size(); ++i) {
        if (m.tiles[i] == 0xFFFF) continue;
        ++c.filled;
        c.tiles.insert(m.tiles[i]);
        if (m.flags[i] != 0) ++c.oriented;
    }
    return c;
}

TEST(LevelCompiler, MeetsDeclaredCountsWithSlackAndInterchangeableTiles) {
    // 13 solid cells and 3 slack ones; 14 wanted: the lowest, leftmost slack cell fills.
    const char* text =
        "map Rock_1 tiles common material rock columns 8 rows 5 width 256 height 160 "
        "filled 14 distinct 9 shapes 53 oriented 11\n"
        "map Dirt_1 tiles earth material dirt columns 8 rows 5 width 256 height 160 "
        "filled 4 distinct 4 oriented 4 avoid 11 12 14\n"
        "grid 8 5\n"
        "........\n"
        "..+.....\n"
        "..++.%%.\n"
        "#####%%.\n"
        "########\n";
    const lc::Result r = lc::compile(text, "fixture");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.maps.size(), 2u);
    const lc::CompiledMap& rock = r.maps[0];
    const Counts rc = count(rock);
    EXPECT_EQ(rc.filled, 14u);
    EXPECT_EQ(rc.tiles.size(), 9u);
    EXPECT_EQ(*rc.tiles.rbegin(), 52);
    EXPECT_EQ(rock.shape_count, 53u);
    EXPECT_EQ(rc.oriented, 11u);
    EXPECT_NE(rock.tiles[2 * 8 + 2], 0xFFFF);  // the lowest slack cells fill first, left first
    EXPECT_EQ(rock.tiles[2 * 8 + 3], 0xFFFF);
    EXPECT_EQ(rock.tiles[1 * 8 + 2], 0xFFFF);
    const Counts dc = count(r.maps[1]);
    EXPECT_EQ(dc.filled, 4u);
    EXPECT_EQ(dc.tiles.size(), 4u);
    EXPECT_EQ(dc.oriented, 4u);
    for (int t : {11, 12, 14}) EXPECT_EQ(dc.tiles.count(t), 0u) << "avoided tile " << t;
    EXPECT_EQ(rock.tiles[3 * 8 + 5], 0xFFFF);  // each map holds only its own material
}

TEST(LevelCompiler, CountedTileHoldsExactlyItsCellsAndKeepsThemFromTheDistinctSpread) {
    // 24 squares: four on tile 53, the others spread over five more square tiles.
    const char* text =
        "map Rock_2 tiles common material rock columns 6 rows 4 width 192 height 128 "
        "filled 24 distinct 6 count 53 4\n"
        "grid 6 4\n"
        "######\n"
        "######\n"
        "######\n"
        "######\n";
    const lc::Result r = lc::compile(text, "fixture");
    ASSERT_EQ(r.error, "");
    const Counts c = count(r.maps[0]);
    EXPECT_EQ(c.tiles.size(), 6u);
    EXPECT_EQ(std::count(r.maps[0].tiles.begin(), r.maps[0].tiles.end(), 53), 4);
    const lc::Result none = lc::compile(
        "map Rock_3 tiles common material rock columns 3 rows 1 width 96 height 32 count 53 4\ngrid 3 1\n###\n",
        "f.terrain");
    EXPECT_NE(none.error.find("f.terrain:1: Rock_3: holds 3 cells of tile 53, declared 4"), std::string::npos)
        << none.error;
}

TEST(LevelCompiler, OverridesPlaceATileTheOutlinesWouldNotChoose) {
    const char* text =
        "map Dirt_2 tiles earth material dirt columns 3 rows 2 width 96 height 64\n"
        "grid 3 2\n"
        "...\n"
        "%%%\n"
        "set Dirt_2 1 1 17 3\n";
    const lc::Result r = lc::compile(text, "fixture");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.maps[0].tiles[4], 17);
    EXPECT_EQ(r.maps[0].flags[4], 3);
}

struct BadCase {
    const char* what;
    const char* text;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class LevelCompilerErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(LevelCompilerErrors, NameTheLineAndTheFault) {
    const lc::Result r = lc::compile(GetParam().text, "f.terrain");
    EXPECT_TRUE(r.maps.empty());
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCompilerErrors,
    ::testing::Values(
        BadCase{"unknown_cell", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n...\n#x#\n",
                "f.terrain:4: unknown cell 'x' in column 1"},
        BadCase{"short_row", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n..\n###\n",
                "f.terrain:3: grid row is 2 wide, not 3"},
        BadCase{"missing_rows", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n...\n",
                "the grid ends after 1 rows"},
        BadCase{"too_few_cells", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64 filled 5\ngrid 3 2\n...\n#+#\n",
                "f.terrain:1: M_1: 2 solid and 1 slack cells cannot make 5"},
        BadCase{"outside_window", "map M_1 tiles common material rock columns 3 rows 2 width 64 height 64\ngrid 3 2\n...\n###\n",
                "cell (2, 1) lies outside the drawn window"},
        BadCase{"distinct_unreachable", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64 distinct 12\ngrid 3 2\n...\n###\n",
                "reaches only"},
        BadCase{"highest_tile_unfit", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64 shapes 12\ngrid 3 2\n...\n###\n",
                "no cell can take tile 11"},
        BadCase{"oriented_unreachable", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64 oriented 4\ngrid 3 2\n...\n###\n",
                "declared 4"},
        BadCase{"override_on_empty", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n...\n###\nset M_1 0 0 4 0\n",
                "f.terrain:5: cell (0, 0) does not hold this map's material"},
        BadCase{"override_unknown_map", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n...\n###\nset N_1 0 1 4 0\n",
                "f.terrain:5: set names no declared map 'N_1'"},
        BadCase{"unknown_tile_set", "map M_1 tiles lava material rock columns 3 rows 2 width 96 height 64\ngrid 3 2\n...\n###\n",
                "unknown tile set 'lava'"},
        BadCase{"no_grid", "map M_1 tiles common material rock columns 3 rows 2 width 96 height 64\n", "no grid"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LevelCompiler, EmittedOutlinesFollowTheOrientationRule) {
    // Orientation 5 transposes, then mirrors: tile 9's wedge (32, 24) (32, 32) (2, 32) becomes
    // (8, 32) (0, 32) (0, 2).
    const auto p = lc::oriented(lc::find_tile_set("common")->base[9], 5);
    const std::vector<float> want = {8, 32, 0, 32, 0, 2};
    EXPECT_EQ(p, want);
    lc::CompiledMap m;
    m.name = "M_1";
    m.tile_set = "common";
    m.columns = 1;
    m.rows = 1;
    m.tiles = {9};
    m.flags = {5};
    m.shape_count = 10;
    const std::string cpp = lc::emit_cpp({m});
    EXPECT_NE(cpp.find("{8.0f,32.0f,0.0f,32.0f,0.0f,2.0f,}"), std::string::npos);
    EXPECT_NE(cpp.find("const CompiledTilemap compiled_M_1 = {1, 1, tiles_M_1, flags_M_1, 10, "
                       "&compiled_shapes_common};"),
              std::string::npos);
}

}  // namespace
