#include "tools/default_archive/placeholder_images.h"

#include <cstdlib>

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

archive_writer::ImageItem placeholder_image(uint32_t id, int width, int height) {
    archive_writer::ImageItem image;
    image.width = image.rect_width = int16_t(width);
    image.height = image.rect_height = int16_t(height);
    image.hot_x = float(width) / 2;
    image.hot_y = float(height) / 2;
    image.format = 0;
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    Rgb fill = placeholder_colour(id);
    int cx = width / 2, cy = height / 2;  // the pixel right and below the hot spot
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &image.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            Rgb c = fill;
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Two pixels thick, so it is centred on the hot spot of an even-sized image.
            bool cross = ((x == cx || x == cx - 1) && std::abs(y - cy) <= 4) ||
                         ((y == cy || y == cy - 1) && std::abs(x - cx) <= 4);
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
