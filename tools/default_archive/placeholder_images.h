// Placeholder images of the default archive: one per image id, RGBA (format 0), 32x32 with the
// hot spot at the centre unless the animation tables give the image a size (frame_sizes.h). Each is filled with a colour made from its id, framed by a dark 1-pixel border and
// marked with a white cross at the hot spot, so that images can be told apart on screen.
#pragma once

#include <cstdint>

#include "tools/archive_writer/archive_writer.h"

namespace default_archive {

constexpr uint32_t kImageCount = 10256;
constexpr int kPlaceholderSize = 32;  // pixels, both ways

struct Rgb {
    uint8_t r, g, b;
};

// The fill colour of an image id: hues spread by the golden ratio, so neighbouring ids differ.
Rgb placeholder_colour(uint32_t id);

struct PlaceholderShape;

// The placeholder of image `id` at `shape`'s size, hot spot and mark; the default shape when
// none is given.
archive_writer::ImageItem placeholder_image(uint32_t id);
archive_writer::ImageItem placeholder_image(uint32_t id, const PlaceholderShape& shape);

}  // namespace default_archive
