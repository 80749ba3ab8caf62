// Object type 23, the bitmap-font texts of the menus, the world map and the title cards: one row
// per configuration, read by one builder. Each carries a tag in its text 0 that the events find
// it by.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "runtime/kinds/sprite_font/sprite_font.h"

class RuntimeString;

struct UITextConfig {
    const RuntimeString* tag;   // text 0; null leaves it empty (no tag selection picks it)
    const RuntimeString* text;  // UTF-8, shown until the events replace it
    float width;                // the box the text is laid out and aligned in, pixels
    float height;
    int16_t character_spacing;   // added to every glyph's advance
    float horizontal_align;      // 0 left, 0.5 centred
    float vertical_align;        // 0 top, 1 bottom
    float origin_x = 0.0f;       // fractions of the box at the instance position
    float origin_y = 0.0f;
    uint8_t wrap_by_character = 1;  // 0 breaks at the last space
};

// Every configuration shares the 18 x 18 cells of font image 3709 and the full character set.
constexpr uint32_t ui_text_font_image = 3709;
constexpr int16_t ui_text_cell = 18;

constexpr uint32_t ui_text_config_count = 26;
// Row k - 1 is configuration k.
extern const UITextConfig ui_text_configs[ui_text_config_count];

// Builds the configuration as a UIText in raw SpriteFont storage; the position is truncated
// toward zero. If a step after the constructor fails, the half-built text is torn down before
// the failure propagates.
SpriteFont* construct_ui_text(void* slot, double x, double y, const UITextConfig& row);

#include "outsrc/objects/ui_text_numbers.inc"

// create_UIText_<k> takes a slot from the SpriteFont pool and runs construct_UIText_<k> in it.
#define UI_TEXT_DECLARE(k)                                \
    FrameObject* create_UIText_##k(double x, double y); \
    SpriteFont* construct_UIText_##k(void* slot, double x, double y);
UI_TEXT_CONFIG_NUMBERS(UI_TEXT_DECLARE)
#undef UI_TEXT_DECLARE

// Every UIText creator, by name, for checks.
extern const BuiltCreatorEntry ui_text_creators[ui_text_config_count];
