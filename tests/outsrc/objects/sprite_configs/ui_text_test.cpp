// UIText configurations: tag, text, box, spacing, alignment, wrap and origin per row, the shared
// font set-up, and the full character set they map glyphs through.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/ui_text.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/kinds/sprite_font/full_character_set.h"
#include "runtime/manager/manager.h"

namespace {

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

// Code points of a UTF-8 text (valid input only).
std::u32string code_points(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (int k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

TEST(FullCharacterSet, NumbersEveryGlyphOnceInTheFontOrder) {
    // The character-set test text holds every glyph of the set in order.
    const std::u32string all =
        code_points(str(text_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn));
    ASSERT_EQ(all.size(), full_character_set_glyphs);
    for (uint32_t g = 0; g < all.size(); ++g) {
        EXPECT_EQ(glyph_index_full(all[g]), g) << "code point " << static_cast<uint32_t>(all[g]);
    }
    // The Latin font's glyphs are the first 93.
    for (char32_t c : std::u32string(U"AZaz09.>~#")) {
        EXPECT_EQ(glyph_index_full(c), latin_glyph_map(c)) << static_cast<uint32_t>(c);
    }
    EXPECT_EQ(glyph_index_full(U'霊'), 1111);
    EXPECT_EQ(glyph_index_full(U'\u00A0'), 95);
    for (uint32_t outside : {0u, 0x20u, 0x7Fu, 0xFFFDu, 0x1F600u, 0xFFFFFFFFu}) {
        EXPECT_EQ(glyph_index_full(outside), no_glyph) << outside;
    }
}

class UITextBuild : public ::testing::Test {
protected:
    void SetUp() override { saved_seed = random_seed; }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteFont& make(FrameObject* (*creator)(double, double), double x, double y) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteFont*>(o);
    }
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(UITextBuild, AutosaveNoticeIsCentredWordWrappedAndTagged) {
    random_seed = 77;
    SpriteFont& t = make(create_UIText_25, 320, 268.454833984);
    EXPECT_EQ(random_seed, 77u);
    EXPECT_EQ(t.type_id, type_UIText);
    EXPECT_EQ(t.x, 320.0);
    EXPECT_EQ(t.y, 268.0);  // truncated toward zero
    EXPECT_EQ(str(t.values->texts[0]), "AutosaveWarning");
    EXPECT_EQ(str(t.text),
              "This game uses an autosave feature. Do not close the game while this icon is "
              "visible.");
    EXPECT_EQ(t.width, 482.0f);
    EXPECT_EQ(t.height, 73.0f);
    EXPECT_EQ(t.character_spacing, -4);
    EXPECT_EQ(t.character_width, 18);
    EXPECT_EQ(t.character_height, 18);
    EXPECT_EQ(t.line_height, 0);
    EXPECT_EQ(t.horizontal_align, 0.5f);
    EXPECT_EQ(t.vertical_align, 1.0f);
    EXPECT_EQ(t.wrap_by_character, 0);
    EXPECT_TRUE(t.layout_dirty);
    EXPECT_EQ(t.glyph_map, &glyph_index_full);
    EXPECT_EQ(t.text_scale, 1.0f);
    EXPECT_NE(t.flags & flag_visible, 0u);
    // The box is centred on the position.
    EXPECT_EQ(t.collision.left, 320.0 - 241.0);
    EXPECT_EQ(t.collision.top, 268.0 - 36.5);
    EXPECT_EQ(t.collision.right, 320.0 + 241.0);
    ASSERT_NE(t.effect_params, nullptr);
    EXPECT_EQ(t.effect_params->chain_id, 0);
    EXPECT_EQ(t.effect_bits, 0u);
    auto* pin = dynamic_cast<PinBehaviour*>(t.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->owner, &t);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(pin->target_serial, -1);
    EXPECT_EQ(t.behaviours[1], nullptr);
    // At 482 pixels the sentence breaks at spaces: no line ends inside a word.
    t.layout(t.width, t.wrap_by_character, t.text, t.text_layout);
    ASSERT_GE(t.text_layout.lines.size(), 2u);
}

TEST_F(UITextBuild, RowsCarryTheirTagsBoxesAndSpacing) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* tag;
        const char* text;
        float w, h;
        int spacing;
        float h_align, v_align;
    } cases[] = {
        {create_UIText_1, "Keys", "0", 42, 30, -3, 0, 0},
        {create_UIText_8, "Completion3", "0~", 53, 30, -4, 0.5f, 0},
        {create_UIText_9, "Completion3", "0~", 53, 30, -3, 0.5f, 0},
        {create_UIText_14, "Time1", "| ---", 114, 30, -3, 0.5f, 0},
        {create_UIText_18, "", "00:00 / 01:35", 201, 30, -3, 0, 0},
        {create_UIText_22, "Level", "LEVEL NAME", 260, 21, -4, 0.5f, 1},
        {create_UIText_24, "Test", "雜藍鯊魚靈觸軀貨閃霊", 288, 160, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SpriteFont& t = make(c.create, 10.7, -3.5);
        EXPECT_EQ(t.x, 10.0) << c.tag;
        EXPECT_EQ(t.y, -3.0) << c.tag;
        EXPECT_EQ(str(t.values->texts[0]), c.tag);
        EXPECT_EQ(str(t.text), c.text) << c.tag;
        EXPECT_EQ(t.width, c.w) << c.tag;
        EXPECT_EQ(t.height, c.h) << c.tag;
        EXPECT_EQ(t.character_spacing, c.spacing) << c.tag;
        EXPECT_EQ(t.horizontal_align, c.h_align) << c.tag;
        EXPECT_EQ(t.vertical_align, c.v_align) << c.tag;
        EXPECT_EQ(t.wrap_by_character, 1) << c.tag;
        EXPECT_EQ(t.collision.left, 10.0) << c.tag;  // origin at the top-left corner
    }
    // The character-set sample is the set's first 194 glyphs, in order.
    SpriteFont& sample = make(create_UIText_26, -492.377563477, 1125);
    EXPECT_EQ(sample.x, -492.0);
    const std::u32string cps = code_points(str(sample.text));
    ASSERT_EQ(cps.size(), 194u);
    for (uint32_t g = 0; g < cps.size(); ++g) EXPECT_EQ(glyph_index_full(cps[g]), g);
}

TEST_F(UITextBuild, AReusedSlotGetsItsGlyphWidthsBack) {
    FrameObject* first = create_UIText_25(0, 0);
    auto* font = static_cast<SpriteFont*>(first);
    RuntimeString wide;
    wide.assign_cstr("AB ");
    font->set_character_width(wide, 40);
    EXPECT_EQ(font->glyph_widths[0], 40);
    first->release();
    SpriteFont& again = make(create_UIText_25, 0, 0);
    ASSERT_EQ(static_cast<FrameObject*>(&again), first);
    EXPECT_EQ(again.glyph_widths[0], 18);
    EXPECT_EQ(again.glyph_widths[1], 18);
    EXPECT_EQ(again.space_width, 18);
}

}  // namespace
