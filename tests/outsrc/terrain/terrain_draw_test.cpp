// A stretch of level 1-1's rock drawn with the default archive's placeholder tileset and read
// back: every pixel clear of an outline's edge is covered exactly where the cell's collision
// outline (its tile's shape in the cell's orientation) lies, so the screen shows the terrain as
// it collides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "outsrc/terrain/compiled_terrain.h"
#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/layers/layer.h"
#include "tools/default_archive/tileset_images.h"

namespace {

using render_test::Pixel;

bool inside(const float* p, uint32_t n, float x, float y) {
    bool in = false;
    for (uint32_t i = 0, j = n - 2; i < n; j = i, i += 2) {
        if ((p[i + 1] > y) != (p[j + 1] > y) &&
            x < (p[j] - p[i]) * (y - p[i + 1]) / (p[j + 1] - p[i + 1]) + p[i])
            in = !in;
    }
    return in;
}

float edge_distance(const float* p, uint32_t n, float x, float y) {
    float best = 1e9f;
    for (uint32_t i = 0, j = n - 2; i < n; j = i, i += 2) {
        const float dx = p[i] - p[j], dy = p[i + 1] - p[j + 1];
        const float len2 = dx * dx + dy * dy;
        const float t = len2 > 0 ? std::clamp(((x - p[j]) * dx + (y - p[j + 1]) * dy) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, std::hypot(x - (p[j] + t * dx), y - (p[j + 1] + t * dy)));
    }
    return best;
}

class TerrainDraw : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

TEST_F(TerrainDraw, TheStartOfLevel11ShowsItsRockAsItCollides) {
    const auto item = default_archive::tileset_image(default_archive::kRockTilesetImage);
    ASSERT_TRUE(item.has_value());
    std::vector<uint32_t> texels(item->pixels.size() / 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint8_t* p = &item->pixels[i * 4];
        texels[i] = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    auto tileset = draw_test::make_image(item->width, item->height, texels);

    // The view: 640 x 360 pixels of the level from (320, 2560), around the player's start.
    constexpr int w = 640, h = 360, left = 320, top = 2560;
    const CompiledTilemap& m = compiled_CommonTilemap_16;
    const CompiledShapeSet& shapes = *m.shapes;
    Layer view;
    view.view_left = 0;
    view.view_top = 0;
    view.view_right = w;
    view.view_bottom = h;
    Tilemap map(-left, -top, 1);
    map.layer = &view;
    map.image = tileset.get();
    map.grid = TileGridView{32, 32, m.columns, m.rows, m.tiles, m.flags, nullptr, 0};
    map.width = 13000;
    map.height = 3168;

    render::RenderTarget target;
    begin_target(target, w, h, 0);
    map.draw();
    const std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    map.layer = nullptr;

    int covered = 0, open = 0;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            const float wx = static_cast<float>(x + left) + 0.5f, wy = static_cast<float>(y + top) + 0.5f;
            const int c = static_cast<int>(wx) / 32, r = static_cast<int>(wy) / 32;
            const float lx = wx - static_cast<float>(c * 32), ly = wy - static_cast<float>(r * 32);
            const size_t cell = static_cast<size_t>(r) * m.columns + c;
            bool solid = false;
            if (m.tiles[cell] != 0xFFFF) {
                const float* outline = shapes.points[m.tiles[cell]][m.flags[cell]];
                const uint32_t n = shapes.float_counts[m.tiles[cell]];
                if (edge_distance(outline, n, lx, ly) < 2.0f) continue;  // the edge's own pixels
                solid = inside(outline, n, lx, ly);
            }
            const Pixel& p = px[static_cast<size_t>(y) * w + x];
            ASSERT_EQ(p.a != 0, solid) << "pixel (" << x << ", " << y << ") of cell (" << c << ", " << r
                                       << "), tile " << m.tiles[cell] << " orientation "
                                       << int(m.flags[cell]);
            (solid ? covered : open) += 1;
        }
    }
    EXPECT_GT(covered, 1000);  // the view holds ground and open air both
    EXPECT_GT(open, 1000);
}

}  // namespace
