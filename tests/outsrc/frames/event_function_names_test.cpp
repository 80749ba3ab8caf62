#include <gtest/gtest.h>

#include <map>
#include <string>

#include "outsrc/frames/event_function_names.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/title_cards_sheet.h"

namespace {

void first_event(Frames&) {}
void shared_event(Frames&) {}
void unlisted_event(Frames&) {}

TEST(EventFunctionNames, AddressesNoRowNamesAreUnknown) {
    EXPECT_STREQ(event_function_name(nullptr), "unknown");
    EXPECT_STREQ(event_function_name(unlisted_event), "unknown");
    // A function of the same shape that is no event: the instance-list set-up.
    EXPECT_STREQ(event_function_name(generated_frames_ops().init_lists), "unknown");
}

TEST(EventFunctionNames, ASharedFunctionReportsItsFirstRowAcrossAllTables) {
    const EventFunctionRow boss_rows[] = {
        {shared_event, sheet_line_texts[sheet_1_BossES]},
        {first_event, sheet_line_texts[sheet_Global]},
    };
    const EventFunctionRow book_rows[] = {
        {shared_event, sheet_line_texts[sheet_StickerbookES]},
        {nullptr, sheet_line_texts[sheet_ShopES]},
    };
    const EventFunctionRows tables[] = {{boss_rows, 2}, {book_rows, 2}, {nullptr, 0}};
    EXPECT_STREQ(find_event_function_name(tables, shared_event), "1-BossES - Line -1");
    EXPECT_STREQ(find_event_function_name(tables, first_event), "Global - Line -1");
    EXPECT_STREQ(find_event_function_name(tables, unlisted_event), "unknown");
    // A null continuation never matches a row, whatever a row holds.
    EXPECT_STREQ(find_event_function_name(tables, nullptr), "unknown");
}

TEST(EventFunctionNames, TheSheetTextsEndInTheLineMarkAndOnlyTwoSheetsHaveNone) {
    int32_t texts = 0;
    for (int32_t sheet = 0; sheet < sheet_count; ++sheet) {
        const char* t = sheet_line_texts[sheet];
        if (t == nullptr) {
            EXPECT_TRUE(sheet == sheet_Base || sheet == sheet_3_3ES) << sheet;
            continue;
        }
        ++texts;
        std::string s = t;
        ASSERT_GT(s.size(), 10u) << sheet;
        EXPECT_EQ(s.substr(s.size() - 10), " - Line -1") << sheet;
    }
    EXPECT_EQ(texts, 26);
}

TEST(EventFunctionNames, TheTableHasTheRowsOfEverySheetAndEachNamesAFunction) {
    // Rows per returned text.
    const std::map<std::string, size_t> expected = {
        {"DataSetup - Line -1", 2},        {"TitleCardsES - Line -1", 11},
        {"MainMenuES - Line -1", 91},      {"World MapES - Line -1", 69},
        {"Global - Line -1", 1057},        {"1-1ES - Line -1", 19},
        {"1-3ES - Line -1", 8},            {"1-BossES - Line -1", 61},
        {"ShopES - Line -1", 14},          {"2-2ES - Line -1", 2},
        {"2-AES - Line -1", 15},           {"2-BossES - Line -1", 125},
        {"3-4ES - Line -1", 10},           {"3-AES - Line -1", 2},
        {"3-BossES - Line -1", 133},       {"4-1ES - Line -1", 13},
        {"4-2ES - Line -1", 2},            {"4-3ES - Line -1", 10},
        {"4-4ES - Line -1", 45},           {"4-BossES - Line -1", 229},
        {"1-4ES - Line -1", 2},            {"DevMenuES - Line -1", 5},
        {"StickerbookES - Line -1", 112},  {"Animation TestES - Line -1", 1},
        {"CreditsES - Line -1", 11},       {"DemoEndES - Line -1", 11},
    };
    std::map<std::string, size_t> rows;
    size_t total = 0;
    for (const EventFunctionRows* t = event_function_tables; t->rows != nullptr; ++t) {
        for (size_t i = 0; i < t->count; ++i) {
            ++total;
            EXPECT_NE(t->rows[i].function, nullptr) << t->rows[i].sheet_text;
            ++rows[t->rows[i].sheet_text];
        }
    }
    EXPECT_EQ(total, 2060u);
    EXPECT_EQ(rows, expected);
}

TEST(EventFunctionNames, BuiltEventsAndTheEntriesOfSheetsNotBuiltNameTheirSheets) {
    struct Case {
        WaitFunction function;
        const char* text;
    };
    const Case cases[] = {
        {titlecards_to_main_menu, "TitleCardsES - Line -1"},   // a wait continuation
        {titlecards_detect_controller, "TitleCardsES - Line -1"},  // called by the body
        {start_of_layout_DataSetup, "DataSetup - Line -1"},
        // Sheets not built yet answer through their registered entry.
        {sheet_Global_run, "Global - Line -1"},
        {sheet_Animation_TestES_run, "Animation TestES - Line -1"},
        {sheet_3_AES_run, "3-AES - Line -1"},
        {sheet_4_BossES_run, "4-BossES - Line -1"},
        // The sheets without rows.
        {sheet_Base_run, "unknown"},
        {sheet_3_3ES_run, "unknown"},
    };
    for (const Case& c : cases) EXPECT_STREQ(event_function_name(c.function), c.text) << c.text;
}

}  // namespace
