// Object type 487, the developer tools' texts in the 8 x 8 monospaced font: the overlay's
// read-outs and key help (placed invisible) and the developer menu's lines. One row per
// configuration (debug_text_rows.inc), built by the one text builder (text_configs.h); the tag
// is text 0, and there are no behaviours.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/text_configs.h"

extern const TextType debug_text_type;
constexpr uint32_t debug_text_font_image = 3179;

constexpr uint32_t debug_text_config_count = 84;
// Row k - 1 is configuration k.
extern const TextConfig debug_text_configs[debug_text_config_count];

#include "outsrc/objects/debug_text_numbers.inc"

#define DEBUG_TEXT_DECLARE(k) SpriteFont* construct_DebugText_##k(void* slot, double x, double y);
DEBUG_TEXT_CONFIG_NUMBERS(DEBUG_TEXT_DECLARE)
#undef DEBUG_TEXT_DECLARE

// Every DebugText creator, by name, for checks.
extern const BuiltCreatorEntry debug_text_creators[debug_text_config_count];
