// The one builder of bitmap-font texts: every SpriteFont configuration is a row (`TextConfig`)
// of a type that shares its font, cells, glyph map and values (`TextType`), and goes through
// `construct_text_config`.
#pragma once

#include <cstdint>

#include "runtime/kinds/sprite_font/sprite_font.h"

struct BehaviourSlot;

// What every configuration of one bitmap-font type shares.
struct TextType {
    int32_t type_id;
    uint32_t font_image;
    int16_t cell_width;
    int16_t cell_height;
    int16_t line_spacing;
    GlyphMap glyph_map;
    // Number values 0 .. number_count - 1, stored after text 0.
    uint8_t number_count = 0;
    double numbers[3] = {};
    // Behaviour slots 0 .. behaviour_count - 1 (sprite_configs.h rows: an idle pin, a fade).
    uint8_t behaviour_count = 0;
    const BehaviourSlot* behaviours = nullptr;
};

// One configuration. Texts are UTF-8 bytes; a null tag leaves text 0 empty.
struct TextConfig {
    const char* tag;
    const char* text;
    float width;   // the box the text is laid out and aligned in, pixels
    float height;
    int16_t character_spacing;
    float hotspot_x;  // fractions of the box at the instance position
    float hotspot_y;
    float horizontal_align;  // 0 left, 0.5 centred, 1 right
    float vertical_align;    // 0 top, 0.5 middle, 1 bottom
    uint8_t wrap_by_character = 0;  // 0 breaks at the last space
    bool visible = true;            // false: placed invisible
    float scale = 1.0f;             // other than 1: set after the glyph map
};

// Builds the row in raw SpriteFont storage; the position is truncated toward zero. Order: text
// 0, numbers, effect block, spacing, box, cells, hot spot (then the collision box), text,
// alignment, wrap, font image, glyph map (which resets every glyph width to the cell width),
// scale, visibility, behaviours. A step after the constructor that fails tears the text down before
// the failure propagates.
SpriteFont* construct_text_config(void* slot, double x, double y, const TextType& type,
                                  const TextConfig& row);
// Takes a slot from the SpriteFont pool and builds the row in it; a failure gives the slot back.
SpriteFont* create_text_config(double x, double y, const TextType& type, const TextConfig& row);
