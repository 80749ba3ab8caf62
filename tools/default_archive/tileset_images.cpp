#include "tools/default_archive/tileset_images.h"

#include <algorithm>
#include <cmath>

#include "outsrc/terrain/compiled_terrain.h"

namespace default_archive {
namespace {

constexpr int kTile = 32;      // pixels
constexpr int kPerRow = 8;     // tiles
constexpr float kEdge = 1.5f;  // pixels from the outline drawn as its edge

struct Colours {
    uint8_t fill[4], edge[4];
};

bool inside(const float* p, uint32_t n, float x, float y) {
    bool in = false;
    for (uint32_t i = 0, j = n - 2; i < n; j = i, i += 2) {
        const float xi = p[i], yi = p[i + 1], xj = p[j], yj = p[j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

float edge_distance(const float* p, uint32_t n, float x, float y) {
    float best = 1e9f;
    for (uint32_t i = 0, j = n - 2; i < n; j = i, i += 2) {
        const float ax = p[j], ay = p[j + 1], bx = p[i], by = p[i + 1];
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}

archive_writer::ImageItem draw(const CompiledShapeSet& set, const Colours& c) {
    const int rows = int((set.count + kPerRow - 1) / kPerRow);
    archive_writer::ImageItem image;
    image.width = image.rect_width = int16_t(kPerRow * kTile);
    image.height = image.rect_height = int16_t(rows * kTile);
    image.hot_x = 0;
    image.hot_y = 0;
    image.format = 0;
    image.pixels.assign(size_t(image.width) * size_t(image.height) * 4, 0);  // clear: no tile
    for (uint32_t t = 0; t < set.count; ++t) {
        const float* p = set.points[t][0];
        const uint32_t n = set.float_counts[t];
        const int ox = int(t % kPerRow) * kTile, oy = int(t / kPerRow) * kTile;
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const bool in = inside(p, n, px, py);
                const bool edge = in && edge_distance(p, n, px, py) < kEdge;
                if (!in) continue;
                const uint8_t* col = edge ? c.edge : c.fill;
                uint8_t* out = &image.pixels[(size_t(oy + y) * size_t(image.width) + size_t(ox + x)) * 4];
                std::copy(col, col + 4, out);
            }
        }
    }
    return image;
}

}  // namespace

std::optional<archive_writer::ImageItem> tileset_image(uint32_t id) {
    const Colours rock = {{96, 104, 120, 255}, {208, 216, 232, 255}};  // grey stone, pale edge
    const Colours earth = {{120, 78, 40, 255}, {232, 176, 96, 255}};   // brown soil, sandy edge
    if (id == kRockTilesetImage) return draw(compiled_shapes_common, rock);
    if (id == kEarthTilesetImage) return draw(compiled_shapes_earth, earth);
    return std::nullopt;
}

}  // namespace default_archive
