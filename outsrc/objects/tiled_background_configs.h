// Object types 0 and 1, rectangles of one repeated image: their configuration rows. Each row is
// one configuration; row k - 1 is configuration k.
#pragma once

#include <cstdint>

// Type 0, scenery: image 5526.
struct ParallaxBgConfig {
    float width;   // pixels
    float height;  // pixels
};
// Type 1, a large drifting sheet of image 5267 moved by the events through its values.
struct DriftBgConfig {
    double drift_step;       // alterable number 2: pixels down per 0.01 s (half as many left)
    double water_clip_mode;  // alterable number 3: 0 none, 1 onto "PX3", 2 onto "PX4"
    float width;             // pixels
    float height;            // pixels
    float angle;             // degrees
};

// Type 401, a faint screen-sized sheet of image 6083 drawn additively (effect bits 1) over the
// title cards (configuration 1) and the sticker-book pages (configuration 2).
constexpr uint16_t common_tiles_c_image_id = 6083;
constexpr uint64_t common_tiles_c_effect_bits = 1;
constexpr float common_tiles_c_opacity[2] = {0.05f, 0.1f};

// Type 413, the stone wall of the first boss's arena: image 5272, 232 high.
constexpr uint16_t boss1_tiles_image_id = 5272;
constexpr float boss1_tiles_width[2] = {668.0f, 827.0f};

// Type 467, a 277-pixel strip of image 5292 (sticker page 6 and layout 2-2).
constexpr uint16_t sb6_tiles_image_id = 5292;
constexpr float sb6_tiles_width[2] = {1130.0f, 6989.0f};

constexpr uint16_t parallax_bg_image_id = 5526;
constexpr uint16_t drift_bg_image_id = 5267;
constexpr uint32_t parallax_bg_config_count = 16;
constexpr uint32_t drift_bg_config_count = 24;
extern const ParallaxBgConfig parallax_bg_configs[parallax_bg_config_count];
extern const DriftBgConfig drift_bg_configs[drift_bg_config_count];
