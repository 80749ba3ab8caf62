// Tile maps: the visible tile range, the columns that fit the drawn width, empty tiles, and the
// corner orders of mirrored, flipped and diagonal tiles, read back pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/layers/layer.h"

namespace {

using render_test::Pixel;

class TilemapTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

TEST_F(TilemapTest, OnlyTheTilesUnderTheViewAreVisited) {
    auto tileset = draw_test::make_image(64, 32, std::vector<uint32_t>(64 * 32, 0xFFFFFFFF));
    std::vector<uint16_t> tiles(406 * 94, empty_tile);
    Layer view;
    view.view_top = 0;
    view.view_bottom = 360;
    const struct {
        float view_left, view_right, width;
        int first_col, end_col, end_row;
    } cases[] = {
        {1000, 1640, 406 * 32, 31, 52, 12},
        {0, 640, 100, 0, 3, 12},           // the drawn width holds 3 whole columns
        {-200, 440, 406 * 32, 0, 14, 12},  // view left of the map
        {13000, 13640, 406 * 32, 406, 406, 12},  // view right of the map: nothing
    };
    for (const auto& c : cases) {
        Tilemap map(0, 0, 1);
        map.layer = &view;
        map.image = tileset.get();
        map.grid.tile_width = map.grid.tile_height = 32;
        map.grid.columns = 406;
        map.grid.rows = 94;
        map.grid.tiles = tiles.data();
        map.width = c.width;
        map.height = 94 * 32;
        view.view_left = c.view_left;
        view.view_right = c.view_right;
        map.draw();
        EXPECT_EQ(map.drawn_first_column, c.first_col) << c.view_left;
        EXPECT_EQ(map.drawn_end_column, c.end_col) << c.view_left;
        EXPECT_EQ(map.drawn_first_row, 0);
        EXPECT_EQ(map.drawn_end_row, c.end_row);
        map.layer = nullptr;
    }
}

TEST_F(TilemapTest, FlagsMirrorFlipAndTurnTilesAboutTheirDiagonal) {
    // Tile 0 of a 2-tile set of 4 x 4 pixels: every pixel different (red = 60 x column,
    // green = 60 x row); tile 1 solid blue.
    std::vector<uint32_t> set(8 * 4);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            set[static_cast<size_t>(row * 8 + col)] =
                col < 4 ? 0xFF000000u | static_cast<uint32_t>(60 * col) | static_cast<uint32_t>(60 * row) << 8
                        : 0xFFFF0000u;
        }
    }
    auto tileset = draw_test::make_image(8, 4, set);
    // One row of six tiles: flags 0, 1, 2, 4, 5 of tile 0, then an empty cell.
    const uint16_t tiles[6] = {0, 0, 0, 0, 0, empty_tile};
    const uint8_t tile_flags[6] = {0, 1, 2, 4, 5, 0};
    Layer view;
    view.view_right = 24;
    view.view_bottom = 4;
    Tilemap map(0, 0, 1);
    map.layer = &view;
    map.image = tileset.get();
    map.grid = TileGridView{4, 4, 6, 1, tiles, tile_flags, nullptr, 0};
    map.width = 24;
    map.height = 4;

    render::RenderTarget target;
    begin_target(target, 24, 4, 0);
    map.draw();
    std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    map.layer = nullptr;
    draw_test::expect_golden("tile_flags", px, 24, 4);

    // Where each drawn pixel (x, y) of a tile reads its source pixel from.
    struct Source {
        int sx, sy;
    };
    auto source_of = [](int flags, int x, int y) -> Source {
        switch (flags) {
            case 1: return {3 - x, y};
            case 2: return {x, 3 - y};
            case 4: return {y, x};
            case 5: return {y, 3 - x};  // the mirror first, then the diagonal
            default: return {x, y};
        }
    };
    for (int cell = 0; cell < 5; ++cell) {
        for (int yy = 0; yy < 4; ++yy) {
            for (int xx = 0; xx < 4; ++xx) {
                Source s = source_of(tile_flags[cell], xx, yy);
                Pixel want{static_cast<uint8_t>(60 * s.sx), static_cast<uint8_t>(60 * s.sy), 0, 255};
                EXPECT_EQ(px[static_cast<size_t>(yy * 24 + cell * 4 + xx)], want)
                    << "flags " << int(tile_flags[cell]) << " at " << xx << "," << yy;
            }
        }
    }
    for (int yy = 0; yy < 4; ++yy) {
        for (int xx = 20; xx < 24; ++xx) EXPECT_EQ(px[static_cast<size_t>(yy * 24 + xx)], (Pixel{0, 0, 0, 0}));
    }
}

}  // namespace
