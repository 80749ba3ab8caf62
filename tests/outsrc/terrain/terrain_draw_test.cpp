// A stretch of each layout's terrain drawn with the default archive's placeholder tilesets and
// read back: every pixel clear of an outline's edge is covered exactly where the cell's collision
// outline (its tile's shape in the cell's orientation) lies, so the screen shows the terrain as
// it collides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

// One view of a layout's tile map: the map, its box and position, and the view's top-left corner
// in layout pixels (640 x 360 around the player's start).
struct View {
    const char* name;
    const CompiledTilemap* map;
    uint32_t tileset;
    float width, height;
    int map_x, map_y;
    int left, top;
};

void PrintTo(const View& v, std::ostream* os) { *os << v.name; }

const View views[] = {
    {"L1_1_rock", &compiled_CommonTilemap_16, default_archive::kRockTilesetImage, 13000, 3168, 0, 0, 320, 2560},
    {"L1_2_rock", &compiled_CommonTilemap_15, default_archive::kRockTilesetImage, 13000, 3008, 0, 0, 262, 1159},
    {"L1_2_earth", &compiled_GroundW1_12, default_archive::kEarthTilesetImage, 13000, 3008, 0, 0, 6464, 2112},
    {"L1_3_rock", &compiled_CommonTilemap_9, default_archive::kRockTilesetImage, 3000, 12992, 0, 0, 357, 12516},
    {"L1_3_earth", &compiled_GroundW1_7, default_archive::kEarthTilesetImage, 3000, 12992, 0, 0, 1200, 12400},
    {"L1_A_rock", &compiled_CommonTilemap_17, default_archive::kRockTilesetImage, 17984, 1856, 0, 0, 0, 574},
    {"L1_4Old_rock", &compiled_CommonTilemap_11, default_archive::kRockTilesetImage, 7432, 2528, 0, 0, 108, 1494},
    {"TestStage_rock", &compiled_CommonTilemap_10, default_archive::kRockTilesetImage, 6375, 1747, 12, 13, 3669, -100},
};

class TerrainDraw : public render_test::RenderTest, public ::testing::WithParamInterface<View> {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

// Each view is drawn with the placeholder tileset and read back: every pixel clear of an
// outline's edge is covered exactly where its cell's outline lies.
TEST_P(TerrainDraw, ShowsTheTerrainAsItCollides) {
    const View& v = GetParam();
    const auto item = default_archive::tileset_image(v.tileset);
    ASSERT_TRUE(item.has_value());
    std::vector<uint32_t> texels(item->pixels.size() / 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint8_t* p = &item->pixels[i * 4];
        texels[i] = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    auto tileset = draw_test::make_image(item->width, item->height, texels);

    constexpr int w = 640, h = 360;
    const CompiledTilemap& m = *v.map;
    const CompiledShapeSet& shapes = *m.shapes;
    Layer view;
    view.view_left = 0;
    view.view_top = 0;
    view.view_right = w;
    view.view_bottom = h;
    Tilemap map(v.map_x - v.left, v.map_y - v.top, 1);
    map.layer = &view;
    map.image = tileset.get();
    map.grid = TileGridView{32, 32, m.columns, m.rows, m.tiles, m.flags, nullptr, 0};
    map.width = v.width;
    map.height = v.height;

    render::RenderTarget target;
    begin_target(target, w, h, 0);
    map.draw();
    const std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    map.layer = nullptr;

    const int drawn_c = std::min(m.columns, static_cast<int>(v.width) / 32);
    const int drawn_r = std::min(m.rows, static_cast<int>(v.height) / 32);
    int covered = 0, open = 0;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            // The pixel's centre in the map's own pixels.
            const float wx = static_cast<float>(x + v.left - v.map_x) + 0.5f;
            const float wy = static_cast<float>(y + v.top - v.map_y) + 0.5f;
            if (wx < 0 || wy < 0) continue;
            const int c = static_cast<int>(wx) / 32, r = static_cast<int>(wy) / 32;
            if (c >= drawn_c || r >= drawn_r) continue;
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
            ASSERT_EQ(p.a != 0, solid) << v.name << " pixel (" << x << ", " << y << ") of cell (" << c << ", "
                                       << r << "), tile " << m.tiles[cell] << " orientation "
                                       << int(m.flags[cell]);
            (solid ? covered : open) += 1;
        }
    }
    EXPECT_GT(covered, 1000) << v.name;  // the view holds ground and open air both
    EXPECT_GT(open, 1000) << v.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, TerrainDraw, ::testing::ValuesIn(views),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
