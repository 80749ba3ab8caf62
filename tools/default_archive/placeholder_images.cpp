#include "tools/default_archive/placeholder_images.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/default_archive/frame_sizes.h"

namespace default_archive {

Rgb placeholder_colour(uint32_t id) {
    // Integer hue in 1/1536 turns (six sectors of 256), stepped by the golden ratio.
    uint32_t hue = uint32_t((uint64_t(id) * 949) % 1536);
    uint32_t sector = hue / 256, f = hue % 256;
    // Value and saturation alternate a little with the id so equal hues still differ.
    uint32_t v = 200 + (id % 3) * 25;
    uint32_t low = v * (3 + (id / 3) % 3) / 10;
    uint32_t up = low + (v - low) * f / 255, down = v - (v - low) * f / 255;
    uint32_t r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = v, g = up, b = low; break;
    case 1: r = down, g = v, b = low; break;
    case 2: r = low, g = v, b = up; break;
    case 3: r = low, g = down, b = v; break;
    case 4: r = up, g = low, b = v; break;
    default: r = v, g = low, b = down; break;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b)};
}

archive_writer::ImageItem placeholder_image(uint32_t id) { return placeholder_image(id, default_shape()); }

archive_writer::ImageItem placeholder_image(uint32_t id, const PlaceholderShape& shape) {
    const int width = shape.width, height = shape.height;
    archive_writer::ImageItem image;
    image.width = image.rect_width = int16_t(width);
    image.height = image.rect_height = int16_t(height);
    image.hot_x = shape.hot_x;
    image.hot_y = shape.hot_y;
    image.format = 0;
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    Rgb fill = placeholder_colour(id);
    // The pixels either side of the hot spot on each axis: two when it lies on a pixel edge, one
    // when it lies in a pixel's middle.
    auto mark_span = [](float hot, int size, int& low, int& high) {
        low = std::clamp(int(std::floor(hot - 0.5f)), 0, size - 1);
        high = std::clamp(int(std::ceil(hot - 0.5f)), 0, size - 1);
    };
    int x0, x1, y0, y1;
    mark_span(shape.hot_x, width, x0, x1);
    mark_span(shape.hot_y, height, y0, y1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &image.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            Rgb c = fill;
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Arms of four pixels beyond the centre pixels, so it is centred on the hot spot.
            bool cross = (x >= x0 && x <= x1 && y >= y0 - 4 && y <= y1 + 4) ||
                         (y >= y0 && y <= y1 && x >= x0 - 4 && x <= x1 + 4);
            if (border) c = {uint8_t(fill.r / 4), uint8_t(fill.g / 4), uint8_t(fill.b / 4)};
            if (cross) c = {255, 255, 255};
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = 255;
        }
    }
    return image;
}

}  // namespace default_archive
