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

// The text of the first row naming `function` across `tables` in order (ended by a table with
// null rows), else "unknown". A plain scan: it runs only after a wait table overflowed.
const char* find_event_function_name(const EventFunctionRows* tables, WaitFunction function);

// The central list of row arrays, ended by {nullptr, 0}.
extern const EventFunctionRows event_function_tables[];
