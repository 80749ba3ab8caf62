// Texts: the bitmap-font ones built from rows by the one text builder (the MenuText, DebugText and
// NumberText rows against the labels the menus, the overlay, the shops, the credits and the
// developer tools show, each type's font set-up and behaviours, where a label's text lands, no
// random draws, and a failed construction that gives its slot back), and the sticker book's
// text store.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/debug_text.h"
#include "outsrc/objects/menu_text.h"
#include "outsrc/objects/number_text.h"
#include "outsrc/objects/object_types.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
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

class MenuTextBuild : public ::testing::Test {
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

TEST_F(MenuTextBuild, RowsCarryTheirLabelsBoxesAlignmentAndVisibility) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* tag;
        const char* text;
        float w, h;
        float hx, hy, ax, ay;
        int spacing;
        int wrap;
        bool visible;
        float scale;
    } cases[] = {
        {create_MenuText_1, "GameSpeed", "1x", 80, 30, 0.5f, 0.5f, 0, 0, -4, 0, true, 1},
        {create_MenuText_9, "ControlDrill", "Pause", 100, 30, 0.5f, 0.5f, 1, 0, -4, 0, true, 1},
        {create_MenuText_16, "TallyGold", "$0000", 100, 30, 0.5f, 0.5f, 0.5f, 0, 0, 0, false, 1},
        {create_MenuText_30, "Timer", "|0:00", 122, 30, 0.5f, 0.5f, 0, 0, 0, 0, false, 1},
        {create_MenuText_31, "MashPrompt", "HOLD", 139, 30, 0, 0.5f, 0, 0.5f, -4, 0, false, 1},
        {create_MenuText_55, "SubConfirm", "Exit Stage", 220, 47, 0.5f, 0.5f, 0.5f, 1, -4, 0, true, 1},
        {create_MenuText_58, "Sticker1", "@Sticker", 224, 18, 0, 0.5f, 0, 0, -4, 0, true, 1},
        {create_MenuText_68, "SFXLabel", "-SFX Volume-", 230, 30, 0.5f, 0.5f, 0, 0, -4, 0, true, 1},
        {create_MenuText_69, "ShakeLabel", "-Screenshake-", 230, 30, 0.5f, 0.5f, 0, 0, -4, 0, true, 1},
        {create_MenuText_76, "999", "0000", 250, 30, 1, 0, 1, 0, 0, 0, false, 1},
        {create_MenuText_77, "Gold", "0000", 250, 30, 1, 0, 1, 0, 0, 0, true, 1},
        {create_MenuText_93, "Test", "雜藍鯊魚靈觸軀貨閃霊", 288, 64, 0, 0, 0, 0, 0, 1, true, 1},
        {create_MenuText_94, "StageClear", "STAGE CLEAR!", 310, 30, 0.5f, 0.5f, 0.5f, 0, -4, 0, false, 1},
        {create_MenuText_120, "qr", "wishlist on steam!", 399, 30, 0.5f, 0.5f, 0, 0, -4, 0, true, 1},
        {create_MenuText_137, "22", nullptr, 620, 37, 0.5f, 0, 0.5f, 0, -4, 0, true, 1},
        {create_MenuText_139, "27", "French", 620, 37, 0.5f, 0, 0.5f, 0, -4, 0, true, 1},
        {create_MenuText_165, "66", "00000000Key Art00000000 000000000000000000000 ", 620, 51, 0.5f, 0,
         0.5f, 0, -4, 0, true, 1},
        {create_MenuText_168, "comingsoon", "Coming soon to PC and Switch.", 640, 24, 0.5f, 0.5f, 0.5f, 0,
         -4, 0, true, 1},
        {create_MenuText_170, "thanks", "THANKS FOR PLAYING!", 640, 49, 0.5f, 0.5f, 0.5f, 0.5f, -4, 0,
         true, 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        random_seed = 4321;
        SpriteFont& t = make(c.create, 10.7, -3.7);
        EXPECT_EQ(random_seed, 4321u);  // a label draws nothing
        EXPECT_EQ(t.type_id, type_MenuText);
        EXPECT_EQ(t.x, 10.0);
        EXPECT_EQ(t.y, -3.0);
        EXPECT_EQ(str(t.values->texts[0]), c.tag);
        if (c.text != nullptr) {
            EXPECT_EQ(str(t.text), c.text);
        }
        EXPECT_EQ(t.values->numbers[0], 0.0);
        EXPECT_EQ(t.values->numbers[1], 0.0);
        EXPECT_EQ(t.values->numbers[2], 1.0);
        EXPECT_EQ(t.width, c.w);
        EXPECT_EQ(t.height, c.h);
        EXPECT_EQ(t.collision.hotspot_x, c.hx);
        EXPECT_EQ(t.collision.hotspot_y, c.hy);
        EXPECT_EQ(t.collision.left, 10.0 - c.hx * c.w);
        EXPECT_EQ(t.collision.top, -3.0 - c.hy * c.h);
        EXPECT_EQ(t.horizontal_align, c.ax);
        EXPECT_EQ(t.vertical_align, c.ay);
        EXPECT_EQ(t.character_spacing, c.spacing);
        EXPECT_EQ(t.wrap_by_character, c.wrap);
        EXPECT_EQ((t.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(t.text_scale, c.scale);
        // The shared font set-up.
        EXPECT_EQ(t.character_width, 18);
        EXPECT_EQ(t.character_height, 18);
        EXPECT_EQ(t.line_height, 0);
        EXPECT_EQ(t.glyph_map, &glyph_index_full);
        EXPECT_EQ(t.glyph_widths[0], 18);
        EXPECT_EQ(t.space_width, 18);
        EXPECT_TRUE(t.layout_dirty);
        EXPECT_EQ(t.image, render::get_image(menu_text_font_image));
        EXPECT_EQ(t.effect_bits, 0u);
        ASSERT_NE(t.effect_params, nullptr);
        EXPECT_EQ(t.effect_params->chain_id, 0);
        auto* pin = dynamic_cast<PinBehaviour*>(t.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->owner, &t);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->target_serial, -1);
        EXPECT_EQ(t.behaviours[1], nullptr);
    }
}

TEST(MenuTextRows, CountsAndTheLongTextsAreWhole) {
    static_assert(menu_text_config_count == 170);
    // Four labels start invisible among 1 to 68, two among 69 to 137, none after.
    int hidden = 0, by_character = 0;
    for (const TextConfig& r : menu_text_configs) {
        hidden += r.visible ? 0 : 1;
        by_character += r.wrap_by_character;
    }
    EXPECT_EQ(hidden, 6);
    EXPECT_EQ(by_character, 2);
    const std::string zero_run = "000000000000000000000 ";
    std::string runs46;
    for (int i = 0; i < 46; ++i) runs46 += zero_run;
    EXPECT_EQ(menu_text_configs[119 - 1].text, runs46);
    EXPECT_EQ(std::string(menu_text_configs[119 - 1].text).size(), 1012u);
    EXPECT_EQ(std::string(menu_text_configs[123 - 1].text).size(), 904u);
    const std::string wide = menu_text_configs[89 - 1].text;
    EXPECT_EQ(wide.size(), 629u);
    EXPECT_EQ(wide, menu_text_configs[90 - 1].text);
    // The two font test labels between them hold every glyph once, in glyph order.
    const std::string all = std::string(menu_text_configs[124 - 1].text) + menu_text_configs[93 - 1].text;
    EXPECT_EQ(std::string(menu_text_configs[124 - 1].text).size(), 3000u);
    const std::u32string cps = code_points(all);
    ASSERT_EQ(cps.size(), 1112u);
    for (uint32_t g = 0; g < cps.size(); ++g) EXPECT_EQ(glyph_index_full(cps[g]), g) << g;
}

TEST_F(MenuTextBuild, TextLandsWhereBoxHotSpotAndAlignmentPutIt) {
    // Configuration 1 at (320, 100): box from (280, 85); "1x" is one 32-pixel line at the left.
    SpriteFont& speed = make(create_MenuText_1, 320, 100);
    EXPECT_EQ(speed.collision.left, 280.0);
    EXPECT_EQ(speed.collision.top, 85.0);
    EXPECT_EQ(speed.get_text_width(), 32.0f);
    // Configuration 72: "Delete Profile?" is 214 wide (14 advances of 14, then 18) on one line.
    SpriteFont& confirm = make(create_MenuText_72, 0, 0);
    EXPECT_EQ(confirm.get_text_width(), 214.0f);
    ASSERT_EQ(confirm.text_layout.lines.size(), 1u);
    // Configuration 77's "0000" ends at the position: the box lies left of it.
    SpriteFont& gold = make(create_MenuText_77, 500, 40);
    EXPECT_EQ(gold.collision.right, 500.0);
    EXPECT_EQ(gold.get_text_width(), 72.0f);
    // The character-set label has no plain space, so it breaks after the glyph that passes 505.
    SpriteFont& glyphs = make(create_MenuText_124, 0, 0);
    glyphs.get_text_width();
    EXPECT_GT(glyphs.text_layout.lines.size(), 20u);
    for (const TextLine& line : glyphs.text_layout.lines) EXPECT_LE(line.visible_width, 505.0 + 18.0);
}

struct ThrowingImageSource : render::ImageSource {
    bool read_block(std::vector<uint8_t>*) override { throw std::bad_alloc(); }
    int64_t record_offset(uint32_t) override { throw std::bad_alloc(); }
    size_t read_record(uint32_t, size_t, size_t, uint8_t*) override { throw std::bad_alloc(); }
    uint64_t record_room(uint32_t) override { throw std::bad_alloc(); }
};

// A construction that fails at the font image lookup tears the label down and gives its slot
// back, so the next label takes the same slot.
TEST(MenuTextFailure, AFailedConstructionGivesBackItsSlot) {
    for (FrameObject* (*create)(double, double) :
         {create_MenuText_5, create_MenuText_124, create_MenuText_170, create_DebugText_83, create_NumberText_1}) {
        FrameObject* probe = create_MenuText_2(0, 0);
        probe->release();
        render::set_image_source(std::make_shared<ThrowingImageSource>());
        EXPECT_THROW(create(0, 0), std::bad_alloc);
        render::set_image_source(nullptr);
        FrameObject* next = create(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

TEST_F(MenuTextBuild, DebugTextRowsUseTheSmallFontWithoutBehaviours) {
    static_assert(debug_text_config_count == 84);
    const struct {
        FrameObject* (*create)(double, double);
        const char* tag;
        const char* text;
        float w, h, hx, hy, ax, ay;
        int wrap;
        bool visible;
    } cases[] = {
        {create_DebugText_1, "Position", "X: 000 Y: 000", 140, 9, 0.5f, 0.5f, 0.5f, 0.5f, 1, false},
        {create_DebugText_5, "0", "Menus", 142, 9, 0, 0.5f, 0, 0.5f, 0, true},
        {create_DebugText_51, "9", "SB10", 142, 9, 0, 0.5f, 0, 0.5f, 0, true},
        {create_DebugText_55, "ImgMem", "ImgMemoryUse: 00.00", 179.2736f, 9, 0, 0.5f, 0, 0.5f, 1, false},
        {create_DebugText_63, "Dictionary", "Dictionary", 244, 146, 0, 0.5f, 0, 1, 0, false},
        {create_DebugText_83, "ImportLabel", "C://users/User/AppData\\Local\\QuimboZarvickDev\\import\"",
         322, 42, 0, 0, 0, 0, 1, true},
        {create_DebugText_84, "RenderDetail", "RenderDetail", 620, 9, 0, 0.5f, 0, 0.5f, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        random_seed = 99;
        SpriteFont& t = make(c.create, 10.9, -4.5);
        EXPECT_EQ(random_seed, 99u);
        EXPECT_EQ(t.type_id, type_DebugText);
        EXPECT_EQ(t.x, 10.0);
        EXPECT_EQ(t.y, -4.0);
        EXPECT_EQ(str(t.values->texts[0]), c.tag);
        EXPECT_EQ(str(t.text), c.text);
        EXPECT_EQ(t.values->numbers[2], 0.0);
        EXPECT_EQ(t.width, c.w);
        EXPECT_EQ(t.height, c.h);
        EXPECT_EQ(t.collision.hotspot_x, c.hx);
        EXPECT_EQ(t.collision.hotspot_y, c.hy);
        EXPECT_EQ(t.horizontal_align, c.ax);
        EXPECT_EQ(t.vertical_align, c.ay);
        EXPECT_EQ(t.wrap_by_character, c.wrap);
        EXPECT_EQ((t.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(t.character_width, 8);
        EXPECT_EQ(t.character_height, 8);
        EXPECT_EQ(t.character_spacing, 0);
        EXPECT_EQ(t.glyph_map, &latin_glyph_map);
        EXPECT_EQ(t.glyph_widths[0], 8);
        EXPECT_EQ(t.image, render::get_image(debug_text_font_image));
        for (Behaviour* b : t.behaviours) EXPECT_EQ(b, nullptr);
    }
    // Every character of every row other than the space draws a glyph.
    for (const TextConfig& r : debug_text_configs) {
        for (char32_t cp : code_points(r.text)) {
            if (cp != U' ') {
                EXPECT_NE(latin_glyph_map(cp), no_glyph) << r.text;
            }
        }
    }
    // "X: 000 Y: 000" is 104 wide, centred in the 140-pixel box.
    SpriteFont& pos = make(create_DebugText_1, 320, 180);
    EXPECT_EQ(pos.get_text_width(), 104.0f);
    EXPECT_EQ(pos.collision.left, 250.0);
    // The three notes that break: 60 and 82 by word, 83 by character.
    for (auto* create : {create_DebugText_60, create_DebugText_82, create_DebugText_83}) {
        SpriteFont& note = make(create, 0, 0);
        note.get_text_width();
        EXPECT_EQ(note.text_layout.lines.size(), 2u);
    }
    for (auto* create : {create_DebugText_61, create_DebugText_81}) {
        SpriteFont& note = make(create, 0, 0);
        note.get_text_width();
        EXPECT_EQ(note.text_layout.lines.size(), 1u);
    }
}

TEST_F(MenuTextBuild, NumberTextShowsItsDigitsAndFadesWithoutDying) {
    random_seed = 5;
    SpriteFont& t = make(create_NumberText_1, -10.7, 10.7);
    EXPECT_EQ(random_seed, 5u);
    EXPECT_EQ(t.type_id, type_NumberText);
    EXPECT_EQ(t.x, -10.0);
    EXPECT_EQ(t.y, 10.0);
    EXPECT_EQ(str(t.values->texts[0]), "");
    EXPECT_EQ(str(t.text), "0123456789.,");
    EXPECT_EQ(t.width, 200.0f);
    EXPECT_EQ(t.height, 16.0f);
    EXPECT_EQ(t.character_width, 16);
    EXPECT_EQ(t.character_spacing, -10);
    EXPECT_EQ(t.glyph_map, &latin_glyph_map);
    EXPECT_EQ(t.space_width, 16);
    EXPECT_EQ(t.image, render::get_image(number_text_font_image));
    EXPECT_NE(t.flags & flag_visible, 0u);
    // Twelve glyphs of 6-pixel advances: 11 x 6 + 16, centred in the box.
    EXPECT_EQ(t.get_text_width(), 82.0f);
    auto* fade = dynamic_cast<FadeBehaviour*>(t.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_in, 0.001f);
    EXPECT_EQ(fade->wait, 1.6f);
    EXPECT_EQ(fade->fade_out, 0.3f);
    EXPECT_EQ(fade->flags, FadeBehaviour::active);  // not destroyed at the end
    EXPECT_EQ(fade->target_opacity, 100.0f);
    EXPECT_EQ(fade->elapsed, 0.0f);
    EXPECT_EQ(t.behaviours[1], nullptr);
}

TEST(StickerbookTextBuild, AHiddenTaggedStoreOfItsOwnPool) {
    TextObject* t = dynamic_cast<TextObject*>(create_StickerbookText_1(126.9, -174.9));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->type_id, type_StickerbookText);
    EXPECT_EQ(t->x, 126.0);
    EXPECT_EQ(t->y, -174.0);
    EXPECT_EQ(str(t->values->texts[0]), "Stickerbook");
    EXPECT_EQ(str(t->text), "Dictionary");
    EXPECT_TRUE(t->text_changed);
    EXPECT_EQ(t->flags & flag_visible, 0u);
    EXPECT_EQ(t->green, 0.8f);
    EXPECT_EQ(t->red, 0.0f);
    EXPECT_EQ(t->get_stored_width(), 244.0f);
    EXPECT_EQ(t->get_stored_height(), 226.0f);
    ASSERT_NE(t->effect_params, nullptr);
    EXPECT_EQ(t->effect_params->chain_id, 0);
    // Released, its slot is the next one its pool gives.
    t->release();
    FrameObject* again = create_StickerbookText_1(0, 0);
    EXPECT_EQ(again, t);
    again->release();
}

}  // namespace
