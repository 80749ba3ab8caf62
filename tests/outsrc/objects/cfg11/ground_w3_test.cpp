// GroundW3: every map's size, cells, collision table and solid behaviour hold what the level data
// promises, and the drawn part covers its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/tilemap/tilemap.h"

namespace {

struct Expected {
    FrameObject* (*create)(double, double);
    int32_t columns, rows;
    uint32_t filled, entries;
    float width, height;
};

const Expected maps[] = {
    {create_GroundW3_1, 407, 312, 0, 0, 672, 384},
    {create_GroundW3_2, 407, 312, 41, 54, 672, 384},
    {create_GroundW3_3, 407, 312, 51, 55, 704, 384},
    {create_GroundW3_4, 938, 94, 693, 54, 5120, 3008},
    {create_GroundW3_5, 187, 51, 136, 54, 6000, 1600},
    {create_GroundW3_6, 407, 312, 7255, 59, 8000, 9984},
    {create_GroundW3_7, 407, 94, 473, 54, 13000, 1664},
    {create_GroundW3_8, 407, 94, 270, 54, 13000, 3008},
    {create_GroundW3_9, 407, 94, 148, 54, 13000, 3008},
    {create_GroundW3_10, 456, 98, 4291, 57, 14592, 3136},
    {create_GroundW3_11, 496, 94, 3639, 59, 15872, 3008},
    {create_GroundW3_12, 938, 94, 5845, 55, 30016, 3008},
};

TEST(GroundW3, EveryMapHoldsItsCellsTableAndSolid) {
    int k = 0;
    for (const Expected& m : maps) {
        ++k;
        auto* t = static_cast<Tilemap*>(m.create(10.9, -3.7));
        EXPECT_EQ(t->type_id, type_GroundW3) << k;
        EXPECT_EQ(t->x, 10.0) << k;
        EXPECT_EQ(t->y, -3.0) << k;
        ASSERT_NE(t->families, nullptr) << k;
        EXPECT_EQ(t->families[0], family_TerrainTilemaps) << k;
        EXPECT_EQ(t->families[1], 0) << k;
        EXPECT_NE(t->flags & flag_visible, 0u) << k;
        EXPECT_NE(t->flags & flag_tilemap_collision, 0u) << k;
        EXPECT_EQ(t->image, render::get_image(9574)) << k;
        EXPECT_EQ(t->grid.tile_width, 32) << k;
        EXPECT_EQ(t->grid.tile_height, 32) << k;
        EXPECT_EQ(t->grid.columns, m.columns) << k;
        EXPECT_EQ(t->grid.rows, m.rows) << k;
        EXPECT_EQ(t->get_stored_width(), m.width) << k;
        EXPECT_EQ(t->get_stored_height(), m.height) << k;
        EXPECT_EQ(t->grid.shape_count, m.entries) << k;
        EXPECT_EQ(t->grid.shapes == nullptr, m.entries == 0) << k;
        EXPECT_EQ(t->behaviours[0], nullptr) << k;
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(t->behaviours[1]), nullptr) << k;
        EXPECT_NE(t->flags & flag_solid, 0u) << k;

        // The cells: the promised count, every tile in the table, the highest tile the last,
        // and all of them inside the part that is drawn.
        const int32_t drawn_columns = std::min(m.columns, static_cast<int32_t>(m.width / 32));
        const int32_t drawn_rows = std::min(m.rows, static_cast<int32_t>(m.height / 32));
        uint32_t filled = 0;
        uint16_t highest = 0;
        std::set<uint8_t> variants;
        for (int32_t row = 0; row < m.rows; ++row) {
            for (int32_t col = 0; col < m.columns; ++col) {
                const int32_t cell = col + m.columns * row;
                const uint16_t tile = t->grid.tiles[cell];
                if (tile == empty_tile) continue;
                ++filled;
                EXPECT_LT(tile, m.entries) << k;
                highest = std::max(highest, tile);
                variants.insert(t->grid.tile_flags[cell]);
                EXPECT_LT(col, drawn_columns) << k;
                EXPECT_LT(row, drawn_rows) << k;
            }
        }
        EXPECT_EQ(filled, m.filled) << k;
        if (m.entries > 0) {
            EXPECT_EQ(highest, m.entries - 1) << k;
            EXPECT_EQ(variants.size(), 8u) << k;
            for (uint32_t e = 0; e < m.entries; ++e) {
                const TileShape& s = t->grid.shapes[e];
                EXPECT_TRUE(s.float_count == 6 || s.float_count == 8 || s.float_count == 10 ||
                            s.float_count == 12)
                    << k << " tile " << e;
                for (const float* p : s.polygons) {
                    ASSERT_NE(p, nullptr);
                    for (uint32_t i = 0; i < s.float_count; ++i) {
                        EXPECT_GE(p[i], 0.0f);
                        EXPECT_LE(p[i], 32.0f);
                    }
                }
            }
        }
        t->release();
    }
}

TEST(GroundW3, VariantsMirrorFlipAndTurnTheSlope) {
    auto* t = static_cast<Tilemap*>(create_GroundW3_2(0, 0));
    const TileShape& slope = t->grid.shapes[1];  // tile 1: the slope, (0,32) (32,0) (32,32)
    ASSERT_EQ(slope.float_count, 6u);
    const float* plain = slope.polygons[0];
    const float* mirrored = slope.polygons[1];
    const float* flipped = slope.polygons[2];
    const float* rotated = slope.polygons[4];
    EXPECT_EQ(plain[0], 0.0f);
    EXPECT_EQ(plain[1], 32.0f);
    EXPECT_EQ(mirrored[0], 32.0f);
    EXPECT_EQ(mirrored[1], 32.0f);
    EXPECT_EQ(flipped[1], 0.0f);
    EXPECT_EQ(rotated[0], 32.0f);
    EXPECT_EQ(rotated[1], 0.0f);
    t->release();
}

}  // namespace
