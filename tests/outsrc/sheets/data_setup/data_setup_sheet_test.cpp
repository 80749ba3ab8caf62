// The DataSetup block on small scenes: the save dictionary's defaults (what is added, what is
// kept, what is always written back) and the glyph widths it gives the menu fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/ui_text.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite_font/full_character_set.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

namespace {

const char* const medal_levels[] = {"1-1", "1-2", "1-3", "1-A", "1-Boss", "2-1", "2-2", "2-3",
                                    "2-4", "2-A", "2-Boss", "3-1", "3-2", "3-3", "3-4", "3-A",
                                    "3-Boss", "4-1", "4-2", "4-3", "4-4", "4-A", "4-Boss"};

struct DataSetupTest : ::testing::Test {
    Frames& f = make_scene(1);

    DictionaryObject& place_dictionary(FrameObject* (*create)(double, double)) {
        FrameObject* o = create(0, 0);
        f.add_instance(o, &f.layer(0));
        f.commit_instances();
        return static_cast<DictionaryObject&>(*o);
    }
    void TearDown() override { make_scene(0); }

    static double number(const DictionaryObject& d, const std::string& key) {
        const Value* v = d.lookup(RuntimeString(key.c_str()));
        EXPECT_NE(v, nullptr) << key;
        EXPECT_FALSE(v == nullptr || v->is_text()) << key;
        return v != nullptr && !v->is_text() ? v->number() : -1;
    }
    static std::string text(const DictionaryObject& d, const std::string& key) {
        const Value* v = d.lookup(RuntimeString(key.c_str()));
        EXPECT_TRUE(v != nullptr && v->is_text()) << key;
        return v != nullptr && v->is_text() ? std::string(v->text().c_str()) : "";
    }
};

TEST_F(DataSetupTest, AnEmptySaveDictionaryGetsEveryCounterParTimeAndPrize) {
    DictionaryObject& save = place_dictionary(create_SaveDictionary_1);
    start_of_layout_DataSetup(f);
    EXPECT_EQ(save.size(), 151u);
    for (const char* counter : {"GoldTotal", "SkullTotal", "SkullCompletion", "TimeTotal",
                                "Completion", "MapPosition", "GoldKeyTotal", "GoldKey1",
                                "GoldKey2", "GoldKey3", "GoldKey4", "GoldKey5"}) {
        EXPECT_EQ(number(save, counter), 0) << counter;
    }
    EXPECT_EQ(number(save, "RestartHealth"), 4);
    for (const char* level : medal_levels) {
        std::string l = level;
        double gold = number(save, l + "GoldPar");
        double silver = number(save, l + "SilverPar");
        double bronze = number(save, l + "BronzePar");
        EXPECT_LT(gold, silver) << l;
        EXPECT_LT(silver, bronze) << l;
        EXPECT_EQ(text(save, l + "GPrize").rfind("Sticker", 0), 0u) << l;
        EXPECT_EQ(text(save, l + "SPrize").rfind("StickerBGM", 0), 0u) << l;
        EXPECT_EQ(text(save, l + "BPrize").rfind("Sticker", 0), 0u) << l;
    }
    // Rows as the table gives them, first, middle and last.
    EXPECT_EQ(number(save, "1-1GoldPar"), 95);
    EXPECT_EQ(number(save, "1-3BronzePar"), 165);
    EXPECT_EQ(number(save, "4-BossGoldPar"), 125);
    EXPECT_EQ(text(save, "1-1GPrize"), "Sticker9");
    EXPECT_EQ(text(save, "3-ASPrize"), "StickerBGM018");
    EXPECT_EQ(text(save, "4-BossBPrize"), "Sticker80");
}

TEST_F(DataSetupTest, PresentKeysStayButTheFirstTwoLevelsParTimesAreWrittenBack) {
    DictionaryObject& save = place_dictionary(create_SaveDictionary_1);
    save.add_key_int(text_1_1GoldPar, 80);
    save.add_key_string(text_1_2BronzePar, text_Sticker9);  // another kind: still replaced
    save.add_key_int(text_1_3GoldPar, 80);
    save.add_key_int(text_RestartHealth, 0);
    save.add_key_int(text_2_2GPrize, 7);  // a number where the default is a text: untouched
    save.add_key_string(text_4_BossSPrize, RuntimeString(""));

    start_of_layout_DataSetup(f);
    EXPECT_EQ(number(save, "1-1GoldPar"), 95);
    EXPECT_EQ(number(save, "1-2BronzePar"), 130);
    EXPECT_EQ(number(save, "1-3GoldPar"), 80);
    EXPECT_EQ(number(save, "RestartHealth"), 0);
    EXPECT_EQ(number(save, "2-2GPrize"), 7);
    EXPECT_EQ(text(save, "4-BossSPrize"), "");
    EXPECT_EQ(save.size(), 151u);

    // A second run changes nothing more.
    save.add_key_int(text_1_1SilverPar, 1);
    start_of_layout_DataSetup(f);
    EXPECT_EQ(number(save, "1-1SilverPar"), 110);
    EXPECT_EQ(number(save, "1-3GoldPar"), 80);
    EXPECT_EQ(number(save, "2-2GPrize"), 7);
    EXPECT_EQ(save.size(), 151u);
}

// ---- Glyph widths ----------------------------------------------------------------------------

struct GlyphCase {
    char32_t character;
    int menu_text;  // -1: the configured width
    int ui_text;
};
const GlyphCase glyph_cases[] = {
    {U'w', 14, -1}, {U'i', 12, 12}, {U'I', 12, 12}, {U'f', 13, 13}, {U'E', 15, 15},
    {U'M', 16, 16}, {U'0', 14, 14}, {U'!', 8, 8},   {U'q', -1, -1}, {U'İ', 12, 12},
    {U'Ą', 16, -1}, {U'ù', 14, -1}, {U'Ж', 16, 16}, {U'ж', 14, 14}, {U'ł', 13, 13},
    {U'–', 20, 20}, {U'。', 20, 20}, {U'中', 20, 20}, {U'한', 20, 20}, {U'Ş', 16, 16},
};

TEST_F(DataSetupTest, MenuAndInterfaceFontsGetTheirGlyphWidthsOnEveryInstance) {
    // Fonts of the full character set; the menu fonts are built as interface fonts retyped.
    std::vector<SpriteFont*> menu, ui;
    for (int i = 0; i < 2; ++i) {
        auto* m = static_cast<SpriteFont*>(create_UIText_1(0, 0));
        m->type_id = type_MenuText;
        f.add_instance(m, &f.layer(0));
        menu.push_back(m);
        auto* u = static_cast<SpriteFont*>(create_UIText_1(0, 0));
        f.add_instance(u, &f.layer(0));
        ui.push_back(u);
    }
    // A menu-font configuration not built yet is an inert instance, passed over.
    f.add_instance(create_stub_instance(type_MenuText, 0, 0), &f.layer(0));
    f.commit_instances();
    const int configured = ui[0]->glyph_widths[glyph_index_full(U'q')];

    start_of_layout_DataSetup(f);
    for (const GlyphCase& c : glyph_cases) {
        uint16_t g = glyph_index_full(c.character);
        ASSERT_LT(g, glyph_count) << static_cast<uint32_t>(c.character);
        for (SpriteFont* m : menu) {
            EXPECT_EQ(m->glyph_widths[g], c.menu_text < 0 ? configured : c.menu_text)
                << "MenuText U+" << std::hex << static_cast<uint32_t>(c.character);
        }
        for (SpriteFont* u : ui) {
            EXPECT_EQ(u->glyph_widths[g], c.ui_text < 0 ? configured : c.ui_text)
                << "UIText U+" << std::hex << static_cast<uint32_t>(c.character);
        }
    }
    EXPECT_EQ(frame_state(f).in_loop, 0) << "the loops put their flag back";
}

}  // namespace
