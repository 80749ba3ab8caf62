// Bitmap-font text: a UTF-8 text laid out into lines inside the instance's rectangle (line
// feeds, wrapping by word or by character), aligned, scaled, optionally turned, and drawn glyph
// by glyph from a font image cut into equal cells.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

constexpr uint16_t no_glyph = 0xFFFF;
constexpr int32_t glyph_count = 1112;
using GlyphMap = uint16_t (*)(uint32_t code_point);

// The 93-glyph Latin font: "A"-"Z", "a"-"z", "0"-"9", then 31 signs; no glyph for the rest.
uint16_t latin_glyph_map(uint32_t code_point);

struct TextSegment {
    uint32_t start;   // byte offset in the text
    uint32_t length;  // bytes
    uint8_t red_factor = 255, green_factor = 255, blue_factor = 255;
};

struct TextLine {
    uint32_t first_segment;
    uint32_t segment_count;
    double visible_width;  // up to the right edge of the last glyph
    double advance_width;  // including the last glyph's spacing
    float height = 0.0f;   // unused by bitmap text
};

struct TextLayout {
    boost::container::small_vector<TextSegment, 8> segments;
    boost::container::small_vector<TextLine, 4> lines;
    uint32_t code_points = 0;
};

class SpriteFont : public FrameObject {
public:
    SpriteFont(int32_t x, int32_t y, int32_t type_id);
    ~SpriteFont() override;
    void release() override;
    float get_angle() override { return collision.angle; }
    void set_angle(float degrees) override { collision.angle = degrees; }
    void set_size(float w, float h) override;
    float get_width() override { return get_stored_width(); }
    void set_width(float w) override;   // truncated to a whole number
    float get_height() override { return get_stored_height(); }
    void set_height(float h) override;  // truncated to a whole number
    void draw() override;

    void set_glyph_map(GlyphMap map);
    void set_character_width(const RuntimeString& characters, int32_t w);
    // Takes effect on glyph advances at once; line breaks keep the old spacing until the next
    // relayout.
    void set_character_spacing(int32_t spacing) { character_spacing = static_cast<int16_t>(spacing); }
    void set_text(const RuntimeString& new_text);
    void set_scale(float s);
    float get_scale() const { return text_scale; }
    float get_text_width();
    void layout(double wrap_width, int wrap_by_char, const RuntimeString& source, TextLayout& out);

    SpriteFontCollision collision;
    bool layout_dirty = false;
    float horizontal_align = 0.0f;  // share of a line's free width before it
    float vertical_align = 0.0f;    // share of the free height above the text block
    float text_scale = 1.0f;
    int16_t character_width = 0;  // cell size in the font image, pixels
    int16_t character_height = 0;
    int16_t line_height = 0;  // extra pixels between lines
    int16_t character_spacing = 0;
    render::Image* image = nullptr;
    RuntimeString text;
    uint8_t glyph_widths[glyph_count] = {};
    uint8_t space_width = 0;
    uint8_t wrap_by_character = 0;
    TextLayout text_layout;
    GlyphMap glyph_map = nullptr;
    void* pool_next = nullptr;

private:
    // Glyph of a code point, or no_glyph when the map has none or gives an index outside the
    // width table.
    uint16_t glyph_of(uint32_t code_point) const;
    // Advance width in pixels before scaling and spacing.
    int32_t width_of(uint32_t code_point) const;
};

Pool<SpriteFont>& sprite_font_pool();
// The kind's null instance: built on first use, made null, kept for the run.
SpriteFont& null_sprite_font();
