#include <gtest/gtest.h>

#include <string>

#include "outsrc/frames/event_function_names.h"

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

}  // namespace
