// Object type 480, the bitmap-font labels of the menus, the overlay, the shops, the sticker book,
// the credits and the demo's end: one row per configuration (menu_text_rows.inc), built by the
// one text builder (text_configs.h). Each carries its label id in text 0 and the counting
// labels' shown value, pulse countdown and pulse scale in numbers 0 to 2.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/text_configs.h"

// Font image, 18 x 18 cells, the full character set, numbers 0, 0, 1 and an idle pin.
extern const TextType menu_text_type;
constexpr uint32_t menu_text_font_image = 2591;

constexpr uint32_t menu_text_config_count = 170;
// Row k - 1 is configuration k.
extern const TextConfig menu_text_configs[menu_text_config_count];

#include "outsrc/objects/menu_text_numbers.inc"

// create_MenuText_<k> takes a slot from the SpriteFont pool and runs construct_MenuText_<k> in
// it, giving the slot back when the construction fails.
#define MENU_TEXT_DECLARE(k) SpriteFont* construct_MenuText_##k(void* slot, double x, double y);
MENU_TEXT_CONFIG_NUMBERS(MENU_TEXT_DECLARE)
#undef MENU_TEXT_DECLARE

// Every MenuText creator, by name, for checks.
extern const BuiltCreatorEntry menu_text_creators[menu_text_config_count];
