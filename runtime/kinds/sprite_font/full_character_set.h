// The game's full character set: 1112 glyphs (ASCII, Latin-1, Polish and Turkish letters,
// Cyrillic, kana, Hangul, the CJK ideographs of the translations and a few symbols), numbered
// in the order of the font sheets' cells.
#pragma once

#include <cstdint>

constexpr uint32_t full_character_set_glyphs = 1112;

// The glyph (0 to 1111) of a code point, or 0xFFFF when the set lacks it.
uint16_t glyph_index_full(uint32_t code_point);
