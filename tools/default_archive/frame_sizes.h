// The size and hot spot each placeholder image takes from the game's animation tables: an image
// that a sprite configuration shows gets that configuration's size, so the sprite draws at a
// scale of 1 and its collision polygon lands where the real image would put it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/kinds/sprite/sprite_object.h"

struct BreakableConfig;

namespace default_archive {

struct PlaceholderShape {
    int width;    // pixels
    int height;   // pixels
    float hot_x;  // pixels from the left, whole or half
    float hot_y;  // pixels from the top, whole or half
};

// The shape of an image no table sizes: 32x32, hot spot at the centre.
PlaceholderShape default_shape();

// One configuration of a sprite type as the sizing needs it: the animation it starts in (matched
// to the table's names as the runtime does, ignoring ASCII case), its starting frame and its size
// in pixels (a negative width mirrors and counts as its magnitude).
struct SizedStart {
    const char* animation;
    uint32_t animation_length;  // bytes
    uint32_t frame;
    float width;
    float height;
};

// Shapes for image ids 0 to `image_count` - 1. The first configuration that starts on a frame
// sizes that frame's image (a frame past the end counts as the last, as the runtime clamps it);
// a frame no configuration starts on takes the size of the nearest started frame of its
// animation, searching back first, so a looping animation keeps one size. The hot spot sits where the
// frame's collision polygon puts the origin when the polygon spans the whole image on an axis,
// at the centre otherwise. Images sized by no configuration keep the default shape; sizes beyond
// the image format's 16-bit range, or below a pixel, are ignored.
std::vector<PlaceholderShape> placeholder_shapes(uint32_t image_count,
                                                 std::span<const AnimationEntry> animations,
                                                 std::span<const SizedStart> starts);

// The shapes the game's own tables give (the breakable props, then the row-built sprite types;
// tiled backgrounds repeat their image over any rectangle, so their rectangle says nothing of the
// image and they keep the default).
std::vector<PlaceholderShape> game_placeholder_shapes(uint32_t image_count);

}  // namespace default_archive
