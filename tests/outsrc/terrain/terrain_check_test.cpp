// The static checks of the compiled terrain: each tile map its creator builds holds the stated
// array, box, tileset, shape table and cell counts, its cells stay inside the drawn part, and the
// outlines follow the orientation rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/terrain_tilemaps.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/tilemap/tilemap.h"

namespace {

struct Range {
    int32_t first = -1, last = -1;  // -1: not stated
};

struct Stated {
    const char* name;
    FrameObject* (*create)(double, double);
    int32_t type_id, family;
    uint32_t image;
    int32_t columns, rows;
    float width, height;
    int32_t filled;    // -1: not stated
    int32_t distinct;  // -1: not stated
    uint32_t shapes;
    int32_t oriented;  // -1: not stated
    Range rows_used, columns_used;
    std::set<int> tiles;  // the tile indices used, when stated
    int32_t unturned = -1, turned_min = -1, turned_max = -1;  // orientation histogram, when stated
    int32_t counted_tile = -1, counted_cells = -1;  // cells of one tile, when stated
};

std::set<int> span(int a, int b) {
    std::set<int> s;
    for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}
std::set<int> join(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const Stated maps[] = {
    {"HUD", create_CommonTilemap_1, type_CommonTilemap, family_TerrainTilemaps, 7790, 40, 31, 640, 384,
     128, 1, 5, 0, {0, 11}, {0, 19}, {4}},
    {"1-1 rock", create_CommonTilemap_16, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 100,
     13000, 3168, 6106, 53, 57, 2909, {}, {}, {}},
    {"1-1 earth", create_GroundW1_14, type_GroundW1, family_DrillTilemaps, 7791, 406, 94, 13000, 3008,
     1118, 21, 24, 787, {9, 92}, {49, 324}, join(join(span(0, 10), {13}), span(15, 23)), 331, 71, 149},
    {"1-Boss rock", create_CommonTilemap_13, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 94,
     13000, 3008, 1074, 42, 57, 408, {}, {}, {}},
    {"1-Boss earth", create_GroundW1_15, type_GroundW1, family_DrillTilemaps, 7791, 406, 94, 13000, 3008,
     161, 17, 24, 80, {12, 36}, {31, 49}, join(join(span(2, 5), {7, 9, 10, 13}), span(15, 23)), -1, 1, -1},
    {"1-Shop rock", create_CommonTilemap_7, type_CommonTilemap, family_TerrainTilemaps, 7790, 156, 75, 1248,
     640, 452, 17, 36, 95, {}, {}, {}},
    {"1-Shop earth", create_GroundW1_8, type_GroundW1, family_DrillTilemaps, 7791, 156, 75, 5000, 2336, 0, 0,
     0, 0, {}, {}, {}},
    {"Main Menu rock", create_CommonTilemap_8, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 94, 1760,
     384, 173, 28, 57, 120, {}, {}, {}},
    {"Main Menu earth", create_GroundW1_1, type_GroundW1, family_DrillTilemaps, 7791, 406, 94, 640, 384, 41, -1,
     24, -1, {}, {}, {}},
    {"1-2 rock", create_CommonTilemap_15, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 94, 13000,
     3008, 5212, 50, 55, 2757, {}, {}, {}},
    {"1-2 earth", create_GroundW1_12, type_GroundW1, family_DrillTilemaps, 7791, 406, 94, 13000, 3008, 1406, -1,
     24, -1, {}, {}, {}, -1, 1, -1},
    {"1-A rock", create_CommonTilemap_17, type_CommonTilemap, family_TerrainTilemaps, 7790, 563, 94, 17984,
     1856, 3335, 52, 57, 2107, {7, 57}, {0, 561}, {}},
    {"1-A earth", create_GroundW1_16, type_GroundW1, family_DrillTilemaps, 7791, 562, 94, 17984, 1856, 313, 18,
     24, -1, {12, 54}, {48, 525}, join(join(join(span(2, 5), span(7, 10)), {12}), join(span(14, 21), {23})), -1, 1,
     -1},
    {"1-4Old rock", create_CommonTilemap_11, type_CommonTilemap, family_TerrainTilemaps, 7790, 232, 79, 7432,
     2528, 5793, 46, 48, 2822, {}, {}, {}},
    {"1-4Old earth", create_GroundW1_10, type_GroundW1, family_DrillTilemaps, 7791, 232, 79, 7432, 2528, 1480,
     -1, 24, -1, {}, {}, {}, -1, 1, -1},
    {"1-3 rock", create_CommonTilemap_9, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 406, 3000,
     12992, 5964, 55, 57, 2410, {115, 405}, {16, 64}, join(span(0, 11), span(14, 56)), -1, -1, -1, 53, 3383},
    {"1-3 earth", create_GroundW1_7, type_GroundW1, family_DrillTilemaps, 7791, 406, 406, 3000, 12992, 1217, 23,
     24, 944, {123, 404}, {33, 57}, join({0}, span(2, 23)), 273, 1, 944},
    {"Test Stage rock", create_CommonTilemap_10, type_CommonTilemap, family_TerrainTilemaps, 7790, 205, 54,
     6375, 1747, 3515, 50, 54, 1793, {}, {}, {}},
    {"Test Stage earth", create_GroundW1_9, type_GroundW1, family_DrillTilemaps, 7791, 195, 54, 6269, 1735, 1290,
     -1, 24, -1, {}, {}, {}, -1, 1, -1},
    {"Empty W1 rock", create_CommonTilemap_14, type_CommonTilemap, family_TerrainTilemaps, 7790, 406, 94, 13000,
     3008, 0, 0, 0, 0, {}, {}, {}},
    {"Empty W1 earth", create_GroundW1_13, type_GroundW1, family_DrillTilemaps, 7791, 406, 94, 13000, 3008, 0, 0,
     0, 0, {}, {}, {}},
};

void PrintTo(const Stated& s, std::ostream* os) { *os << s.name; }

class TerrainMaps : public ::testing::TestWithParam<Stated> {};

TEST_P(TerrainMaps, HoldTheStatedArrayBoxAndCounts) {
    const Stated& s = GetParam();
    auto* t = static_cast<Tilemap*>(s.create(10.9, -3.7));
    EXPECT_EQ(t->get_type_id(), s.type_id);
    EXPECT_EQ(t->x, 10.0);
    EXPECT_EQ(t->y, -3.0);
    ASSERT_NE(t->families, nullptr);
    EXPECT_EQ(t->families[0], s.family);
    EXPECT_EQ(t->families[1], 0);
    EXPECT_NE(t->flags & flag_visible, 0u);
    EXPECT_EQ(t->image, render::get_image(s.image));
    EXPECT_EQ(t->behaviours[0], nullptr);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(t->behaviours[1]), nullptr);
    const TileGridView& g = t->grid;
    ASSERT_EQ(g.columns, s.columns);
    ASSERT_EQ(g.rows, s.rows);
    EXPECT_EQ(g.tile_width, 32);
    EXPECT_EQ(g.tile_height, 32);
    EXPECT_EQ(t->get_stored_width(), s.width);
    EXPECT_EQ(t->get_stored_height(), s.height);
    EXPECT_EQ(g.shape_count, s.shapes);
    EXPECT_EQ(g.shapes == nullptr, s.shapes == 0) << s.name << ": a map without cells has no table";

    const int32_t drawn_c = std::min(g.columns, static_cast<int32_t>(s.width / 32));
    const int32_t drawn_r = std::min(g.rows, static_cast<int32_t>(s.height / 32));
    uint32_t filled = 0, oriented = 0;
    std::set<int> tiles;
    std::map<int, int32_t> histogram;
    Range rows, cols;
    for (int32_t r = 0; r < g.rows; ++r) {
        for (int32_t c = 0; c < g.columns; ++c) {
            const size_t i = static_cast<size_t>(r) * g.columns + c;
            if (g.tiles[i] == empty_tile) {
                EXPECT_EQ(g.tile_flags[i], 0) << s.name << " empty cell (" << c << ", " << r << ")";
                continue;
            }
            ASSERT_LT(c, drawn_c) << s.name << " cell (" << c << ", " << r << ") is not drawn";
            ASSERT_LT(r, drawn_r) << s.name << " cell (" << c << ", " << r << ") is not drawn";
            ASSERT_LT(g.tiles[i], g.shape_count) << s.name << " cell (" << c << ", " << r << ")";
            ASSERT_LT(g.tile_flags[i], 8) << s.name << " cell (" << c << ", " << r << ")";
            ++filled;
            tiles.insert(g.tiles[i]);
            ++histogram[g.tile_flags[i]];
            if (g.tile_flags[i] != 0) ++oriented;
            if (rows.first < 0) rows.first = r;
            rows.last = r;
            cols.first = cols.first < 0 ? c : std::min(cols.first, c);
            cols.last = std::max(cols.last, c);
        }
    }
    if (s.filled >= 0) {
        EXPECT_EQ(filled, static_cast<uint32_t>(s.filled)) << s.name;
    } else {
        EXPECT_GT(filled, 0u) << s.name;
    }
    if (s.distinct >= 0) {
        EXPECT_EQ(tiles.size(), static_cast<size_t>(s.distinct)) << s.name;
    }
    const uint32_t highest = tiles.empty() ? 0 : *tiles.rbegin() + 1u;
    EXPECT_EQ(highest, s.shapes) << s.name << ": the shape count is the highest tile + 1";
    if (s.oriented >= 0) {
        EXPECT_EQ(oriented, static_cast<uint32_t>(s.oriented)) << s.name;
    }
    if (s.rows_used.first >= 0) {
        EXPECT_EQ(rows.first, s.rows_used.first) << s.name;
        EXPECT_EQ(rows.last, s.rows_used.last) << s.name;
        EXPECT_EQ(cols.first, s.columns_used.first) << s.name;
        EXPECT_EQ(cols.last, s.columns_used.last) << s.name;
    }
    if (!s.tiles.empty()) {
        EXPECT_EQ(tiles, s.tiles) << s.name;
    }
    if (s.unturned < 0 && s.turned_min > 0) {
        for (int o = 0; o < 8; ++o) {
            EXPECT_GE(histogram[o], s.turned_min) << s.name << " orientation " << o;
        }
    }
    if (s.counted_tile >= 0) {
        EXPECT_EQ(std::count(g.tiles, g.tiles + static_cast<size_t>(g.columns) * g.rows, s.counted_tile),
                  s.counted_cells)
            << s.name << " tile " << s.counted_tile;
    }
    if (s.unturned >= 0) {
        EXPECT_EQ(histogram[0], s.unturned) << s.name;
        for (int o = 1; o < 8; ++o) {
            EXPECT_GE(histogram[o], s.turned_min) << s.name << " orientation " << o;
            EXPECT_LE(histogram[o], s.turned_max) << s.name << " orientation " << o;
        }
    }
    t->release();
}

INSTANTIATE_TEST_SUITE_P(Layouts, TerrainMaps, ::testing::ValuesIn(maps), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
});

TEST(TerrainMaps, HudFrameIsTwoRowsAboveThreeBelowAndTwoColumnsEachSide) {
    auto* t = static_cast<Tilemap*>(create_CommonTilemap_1(0, 0));
    for (int r = 0; r < t->grid.rows; ++r) {
        for (int c = 0; c < t->grid.columns; ++c) {
            const bool frame = r < 12 && c < 20 && (r < 2 || r > 8 || c < 2 || c > 17);
            const uint16_t tile = t->grid.tiles[static_cast<size_t>(r) * t->grid.columns + c];
            EXPECT_EQ(tile, frame ? 4 : empty_tile) << "cell (" << c << ", " << r << ")";
        }
    }
    t->release();
}

struct Outline {
    const CompiledShapeSet* set;
    int tile;
    std::vector<float> base;
};

TEST(TerrainShapes, StatedOutlinesTurnByTheOrientationRule) {
    const float e = 29.999998f;
    const Outline rows[] = {
        {&compiled_shapes_common, 4, {0, 0, 32, 0, 32, 32, 0, 32}},
        {&compiled_shapes_common, 11, {2, 23, 18, 15, 32, 2, 32, 32, 2, 32}},
        {&compiled_shapes_common, 24, {32, 2, 32, 32, 2, 32, 2, 2}},
        {&compiled_shapes_common, 55, {2, 2, 26, 2, e, 6, e, 26, 26, e, 2, e}},
        {&compiled_shapes_common, 56, {0, 24, e, 24, e, 32, 0, 32}},
        {&compiled_shapes_earth, 10, {0, 24, 32, 2, 32, 32, 0, 32}},
        {&compiled_shapes_earth, 17, {0, 2, 8, 2, 8, 32, 0, 32}},
        {&compiled_shapes_earth, 23, {0, 0, 32, 0, 32, 32, 0, 32}},
    };
    EXPECT_EQ(compiled_shapes_common.count, 57u);
    EXPECT_EQ(compiled_shapes_earth.count, 24u);
    for (const Outline& r : rows) {
        ASSERT_EQ(r.set->float_counts[r.tile], r.base.size()) << "tile " << r.tile;
        for (int o = 0; o < 8; ++o) {
            for (size_t i = 0; i + 1 < r.base.size(); i += 2) {
                float x = r.base[i], y = r.base[i + 1];
                if (o & 4) std::swap(x, y);
                if (o & 1) x = 32.0f - x;
                if (o & 2) y = 32.0f - y;
                EXPECT_EQ(r.set->points[r.tile][o][i], x) << "tile " << r.tile << " orientation " << o;
                EXPECT_EQ(r.set->points[r.tile][o][i + 1], y) << "tile " << r.tile << " orientation " << o;
            }
        }
    }
}

}  // namespace
