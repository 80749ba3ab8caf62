// The English texts of the text dictionary: the DataSetup section that adds them when missing,
// and the language file written from the same table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/strings/english_texts.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"
#include "tools/language_file/language_file.h"

namespace {

struct DataSetupTextsTest : ::testing::Test {
    Frames& f = make_scene(1);

    DictionaryObject& add_text_dictionary() {
        DictionaryObject* d = create_dictionary_object(0, 0, type_TextDictionary);
        f.add_instance(d, &f.layer(0));
        f.commit_instances();
        return *d;
    }
    void TearDown() override { make_scene(0); }
};

std::string text_of(DictionaryObject& d, const char* key) {
    const Value* v = d.get(RuntimeString(key));
    return v->is_text() ? std::string(v->text().view()) : "(number)";
}

// Every entry as key -> text, numbers marked.
std::map<std::string, std::string> entries(DictionaryObject& d) {
    std::map<std::string, std::string> out;
    DictionarySnapshot loop;
    d.begin_for_each(loop);
    for (; loop.position < loop.count(); ++loop.position) {
        const DictionarySnapshotRecord& r = loop.entries[loop.position];
        out[std::string(r.key->view())] =
            r.value->is_text() ? std::string(r.value->text().view()) : "(number)";
    }
    d.end_for_each(loop);
    return out;
}

TEST_F(DataSetupTextsTest, AnEmptyDictionaryGetsEveryEnglishText) {
    DictionaryObject& d = add_text_dictionary();
    data_setup_interface_texts(f);
    EXPECT_EQ(d.size(), 197u);
    struct Row {
        const char* key;
        const char* text;
    };
    const Row rows[] = {
        {"CurrentLanguage", "English"},
        {"Hold", "Hold"},
        {"HoldPrompt", "Hold"},
        {"Exit", "Exit"},
        {"ExitStage", "Exit"},
        {"Rocket Bit", "Rocket Bit"},
        {"DeleteProfile?", "Delete Profile?"},
        {"Vibration", "Rumble"},
        {"Sticker1", "Red Beetle"},
        {"Sticker3", "Narling"},
        {"Character2Narling", "Narling"},
        {"Sticker89", "Ectomold"},
        {"Sticker100", "Junk 2"},
        {"Sticker101", "Junk 3"},
        {"Sticker110", "Junk 4"},
        {"Aux", "Aux"},
        {"Stage1-A", "CANNONEER'S FOLLY"},
        {"Stage4-Shop", "CURIOSITY SHOP"},
        {"DemoEnd5", "Wishlist now on the Nintendo eShop!"},
    };
    for (const Row& r : rows) EXPECT_EQ(text_of(d, r.key), r.text) << r.key;
}

TEST_F(DataSetupTextsTest, PresentKeysKeepTheirValuesAndOnlyLackingDictionariesGetTheDefault) {
    DictionaryObject& translated = add_text_dictionary();
    DictionaryObject& empty = add_text_dictionary();
    translated.add_key_string(RuntimeString("GatlingBit"), RuntimeString("Gatling-Bohrer"));
    translated.add_key_string(RuntimeString("Sticker58"), RuntimeString("Schrott"));
    translated.add_key_string(RuntimeString("Sticker101"), RuntimeString("kept"));
    data_setup_interface_texts(f);
    EXPECT_EQ(text_of(translated, "GatlingBit"), "Gatling-Bohrer");
    EXPECT_EQ(text_of(empty, "GatlingBit"), "Gatling Bit");
    // Names built from sticker 58 follow the dictionary's own text; a present one stays.
    EXPECT_EQ(text_of(translated, "Sticker100"), "Schrott 2");
    EXPECT_EQ(text_of(translated, "Sticker101"), "kept");
    EXPECT_EQ(text_of(translated, "Sticker110"), "Schrott 4");
    EXPECT_EQ(text_of(empty, "Sticker110"), "Junk 4");
    EXPECT_EQ(translated.size(), 197u);

    // Run again at the next layout start: nothing changes.
    const auto before = entries(translated);
    data_setup_interface_texts(f);
    EXPECT_EQ(entries(translated), before);
}

TEST_F(DataSetupTextsTest, ANumberHeldByStickerFiftyEightIsWrittenAsDecimalText) {
    DictionaryObject& d = add_text_dictionary();
    d.add_key_number(RuntimeString("Sticker58"), 12.5);
    data_setup_sticker_names(f);
    EXPECT_EQ(text_of(d, "Sticker100"), "12.5 2");
    EXPECT_EQ(text_of(d, "Sticker110"), "12.5 4");
    EXPECT_EQ(d.size(), 89u + 3u) << "the sticker names alone";
}

TEST_F(DataSetupTextsTest, TheLanguageFileHoldsExactlyWhatTheSectionAddsInTheSameOrder) {
    DictionaryObject& defaults = add_text_dictionary();
    DictionaryObject& loaded = add_text_dictionary();
    data_setup_interface_texts(f);
    const std::string file = english_language_file();
    loaded.load_json(RuntimeString(file.c_str()));
    EXPECT_EQ(loaded.size(), 197u);
    EXPECT_EQ(entries(loaded), entries(defaults));
    // The file lists the keys in the order the section adds them: the sticker names between
    // the interface words and the control names.
    const size_t words = file.find("\"WishlistonSteam\":");
    const size_t first_sticker = file.find("\"Sticker1\":");
    const size_t last_sticker = file.find("\"Sticker110\":");
    const size_t controls = file.find("\"Up\":");
    EXPECT_LT(words, first_sticker);
    EXPECT_LT(first_sticker, last_sticker);
    EXPECT_LT(last_sticker, controls);
    EXPECT_EQ(file.substr(0, 29), "{\"c2dictionary\":true,\"data\":{");
    EXPECT_EQ(file.back(), '\n');
}

TEST(LanguageFile, TextsAreQuotedAsJsonStrings) {
    EXPECT_EQ(json_quoted("CANNONEER'S FOLLY"), "\"CANNONEER'S FOLLY\"");
    EXPECT_EQ(json_quoted("a \"b\" \\c"), "\"a \\\"b\\\" \\\\c\"");
    EXPECT_EQ(json_quoted("line\nbreak"), "\"line\\u000abreak\"");
}

}  // namespace
