// Bitmap-font text: line breaks, strict and non-strict overflow, word and character wrap, the
// layout cache, alignment, and glyph drawing read back from a render target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/sprite_font/sprite_font.h"

namespace {

using render_test::Pixel;

// A font of 18-pixel cells with spacing -4 on the Latin map, `width` wide.
void set_up_font(SpriteFont& f, float width) {
    f.set_size(width, 100);
    f.character_width = f.character_height = 18;
    f.character_spacing = -4;
    f.set_glyph_map(latin_glyph_map);
}

std::vector<std::string> lines_of(SpriteFont& f) {
    f.get_text_width();
    std::vector<std::string> out;
    for (const TextLine& l : f.text_layout.lines) {
        const TextSegment& s = f.text_layout.segments[l.first_segment];
        out.emplace_back(f.text.data() + s.start, s.length);
    }
    return out;
}

TEST(SpriteFontLayout, BreaksAndWrapsAsTheTextAsks) {
    const struct {
        const char* text;
        float width;
        uint8_t by_character;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 50, 0, {}},
        {"AB\r\nC", 500, 0, {"AB", "C"}},
        {"AB\rC", 500, 0, {"AB", "C"}},
        {"AB\n\nC", 500, 0, {"AB", "", "C"}},
        {"AAA BBB", 50, 0, {"AAA", "BBB"}},
        {"AAA   BBB", 50, 0, {"AAA", "BBB"}},  // the whole run of spaces is dropped
        {"AAAAA", 50, 1, {"AAAA", "A"}},      // the glyph that passes the width stays
        // No space to break at: the word is split after the glyph that passes the width, and a
        // line is started after it even at the end of the text.
        {"AAAAAAAA", 50, 0, {"AAAA", "AAAA", ""}},
        {"AAAA", 56, 0, {"AAAA"}},             // short text without line feed: strict
        {"AAAA\nB", 56, 0, {"AAAA", "", "B"}},  // a line feed makes the test non-strict
        {"A BBBBBBB", 50, 0, {"A", "BBBB", "BBB"}},
    };
    for (const auto& c : cases) {
        SpriteFont f(0, 0, 1);
        set_up_font(f, c.width);
        f.wrap_by_character = c.by_character;
        f.set_text(RuntimeString(c.text));
        EXPECT_EQ(lines_of(f), c.lines) << "\"" << c.text << "\" in " << c.width;
    }
}

TEST(SpriteFontLayout, LinesKeepTheirWidthsBeforeTheDroppedSpaces) {
    SpriteFont f(0, 0, 1);
    set_up_font(f, 50);
    f.set_text(RuntimeString("AAA BBB"));
    EXPECT_EQ(f.get_text_width(), 46.0f);
    const TextLine& first = f.text_layout.lines[0];
    EXPECT_EQ(first.visible_width, 46.0);
    EXPECT_EQ(first.advance_width, 42.0);
    EXPECT_EQ(f.text_layout.code_points, 6u);
}

TEST(SpriteFontLayout, CacheIsKeptForEqualTextAndScale) {
    SpriteFont f(0, 0, 1);
    set_up_font(f, 500);
    f.set_text(RuntimeString("AB"));
    f.get_text_width();
    f.set_text(RuntimeString("AB"));
    f.set_scale(1.0f);
    EXPECT_FALSE(f.layout_dirty);
    f.set_scale(2.0f);
    EXPECT_TRUE(f.layout_dirty);
    EXPECT_EQ(f.get_text_width(), 64.0f);  // (14 + 18) x 2
    f.set_character_width(RuntimeString("A "), 10);
    EXPECT_TRUE(f.layout_dirty);
    EXPECT_EQ(f.get_text_width(), 48.0f);  // (6 + 18) x 2
    f.set_character_spacing(0);            // advances change at once; layout stays
    EXPECT_FALSE(f.layout_dirty);
}

TEST(LatinGlyphMap, CoversLettersDigitsAndSigns) {
    const struct {
        uint32_t cp;
        uint16_t glyph;
    } cases[] = {{'A', 0}, {'z', 51}, {'0', 52}, {'9', 61}, {'.', 62}, {'>', 92},
                 {0xB0, 84}, {0xA3, 89}, {0x20AC, 90}, {' ', no_glyph}, {0xE9, no_glyph}};
    for (const auto& c : cases) EXPECT_EQ(latin_glyph_map(c.cp), c.glyph) << c.cp;
}

class SpriteFontDrawTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

// Glyphs of 2 x 2 pixels: A red, B green (first row), C blue, D white (second row); "Z" maps to
// an index past the glyph table.
uint16_t tiny_map(uint32_t cp) {
    if (cp == 'Z') return 5000;
    return cp >= 'A' && cp <= 'D' ? static_cast<uint16_t>(cp - 'A') : no_glyph;
}

TEST_F(SpriteFontDrawTest, GlyphsAreDrawnFromTheirCellsAndAligned) {
    constexpr uint32_t R = 0xFF0000FF, G = 0xFF00FF00, B = 0xFFFF0000, W = 0xFFFFFFFF;
    auto font = draw_test::make_image(4, 4, {R, R, G, G, R, R, G, G, B, B, W, W, B, B, W, W});
    SpriteFont f(0, 0, 1);
    f.set_size(12, 4);
    f.character_width = f.character_height = 2;
    f.set_glyph_map(tiny_map);
    f.image = font.get();
    f.horizontal_align = 0.5f;
    f.vertical_align = 1.0f;
    // "AZB C": Z has no glyph inside the table: nothing drawn, one cell of advance.
    f.set_text(RuntimeString("AZB C\nD"));
    render::RenderTarget target;
    begin_target(target, 12, 4, 0);
    f.draw();
    std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    draw_test::expect_golden("glyphs", px, 12, 4);
    const Pixel r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255}, w{255, 255, 255, 255}, o{0, 0, 0, 0};
    // First line 10 wide, centred in 12: starts at 1. Second line 2 wide: starts at 5.
    const std::vector<Pixel> row0 = {o, r, r, o, o, g, g, o, o, b, b, o};
    const std::vector<Pixel> row2 = {o, o, o, o, o, w, w, o, o, o, o, o};
    EXPECT_EQ(std::vector<Pixel>(px.begin(), px.begin() + 12), row0);
    EXPECT_EQ(std::vector<Pixel>(px.begin() + 24, px.begin() + 36), row2);
}

TEST_F(SpriteFontDrawTest, EmptyTextDrawsNothing) {
    auto font = draw_test::make_image(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
    SpriteFont f(0, 0, 1);
    f.set_size(4, 4);
    f.character_width = f.character_height = 2;
    f.set_glyph_map(tiny_map);
    f.image = font.get();
    render::RenderTarget target;
    begin_target(target, 4, 4, 0);
    f.draw();
    std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    EXPECT_EQ(px, std::vector<Pixel>(16, Pixel{0, 0, 0, 0}));
    EXPECT_EQ(f.get_text_width(), 0.0f);
}

}  // namespace
