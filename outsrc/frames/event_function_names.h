// Names the sheet an event function belongs to, for the wait-overflow report. Each subsystem of
// event code exports one array of rows; the central list in event_function_names.cpp names them.
#pragma once

#include <cstddef>

#include "outsrc/frames/frame_state.h"
#include "runtime/frames/frames.h"

struct EventFunctionRow {
    WaitFunction function;
    const char* sheet_text;  // static, never freed
};

struct EventFunctionRows {
    const EventFunctionRow* rows;
    size_t count;
};

// The text a row gives for each sheet (indexed by SheetId); Base and the 3-3 sheet have no rows.
inline constexpr const char* sheet_line_texts[sheet_count] = {
    nullptr,
    "DataSetup - Line -1",
    "TitleCardsES - Line -1",
    "MainMenuES - Line -1",
    "World MapES - Line -1",
    "Global - Line -1",
    "1-1ES - Line -1",
    "1-3ES - Line -1",
    "1-BossES - Line -1",
    "ShopES - Line -1",
    "2-2ES - Line -1",
    "2-AES - Line -1",
    "2-BossES - Line -1",
    nullptr,
    "3-4ES - Line -1",
    "3-AES - Line -1",
    "3-BossES - Line -1",
    "4-1ES - Line -1",
    "4-2ES - Line -1",
    "4-3ES - Line -1",
    "4-4ES - Line -1",
    "4-BossES - Line -1",
    "1-4ES - Line -1",
    "DevMenuES - Line -1",
    "StickerbookES - Line -1",
    "Animation TestES - Line -1",
    "CreditsES - Line -1",
    "DemoEndES - Line -1",
};

// Rows each sheet has in the table: 2,060 in all; Base and the 3-3 sheet have none.
inline constexpr size_t sheet_event_row_counts[sheet_count] = {
    0,  2,   11, 91, 69, 1057, 19,  8, 61, 14, 2, 15, 125, 0,
    10, 2, 133, 13, 2,  10,   45, 229, 2,  5, 112, 1, 11, 11,
};
inline constexpr size_t event_function_row_count = 2060;
static_assert([] {
    size_t sum = 0;
    for (size_t n : sheet_event_row_counts) sum += n;
    return sum;
}() == event_function_row_count);

// The sheets not built yet: their rows stand in (stubs/stub_event_function_rows.cpp), each naming
// the sheet's registered entry, sheet_<id>_run. A sheet that lands leaves this list.
#define STAND_IN_EVENT_ROW_SHEETS(X) \
    X(MainMenuES)                    \
    X(World_MapES)                   \
    X(Global)                        \
    X(1_1ES)                         \
    X(1_3ES)                         \
    X(1_BossES)                      \
    X(ShopES)                        \
    X(2_2ES)                         \
    X(2_AES)                         \
    X(2_BossES)                      \
    X(3_4ES)                         \
    X(3_AES)                         \
    X(3_BossES)                      \
    X(4_1ES)                         \
    X(4_2ES)                         \
    X(4_3ES)                         \
    X(4_4ES)                         \
    X(4_BossES)                      \
    X(1_4ES)                         \
    X(DevMenuES)                     \
    X(StickerbookES)                 \
    X(Animation_TestES)              \
    X(CreditsES)                     \
    X(DemoEndES)

// The text of the first row naming `function` across `tables` in order (ended by a table with
// null rows), else "unknown". A plain scan: it runs only after a wait table overflowed.
const char* find_event_function_name(const EventFunctionRows* tables, WaitFunction function);

// The central list of row arrays, ended by {nullptr, 0}.
extern const EventFunctionRows event_function_tables[];
