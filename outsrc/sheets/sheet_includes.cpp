#include "outsrc/sheets/sheet_includes.h"

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "runtime/frames/frames.h"

namespace {

// Sets the sheet's bit once per layout start and makes its handler wrapper run on the next tick
// whatever the tick count; false when the bit was already set (nothing is reset then).
bool include_once(Frames& f, SheetId sheet) {
    GeneratedFrameState& s = frame_state(f);
    if (s.is_sheet_included(sheet)) return false;
    s.run_guard[sheet] = -1;
    s.include_sheet(sheet);
    return true;
}

void include_with(Frames& f, SheetId sheet, void (*first)(Frames&), void (*second)(Frames&)) {
    if (!include_once(f, sheet)) return;
    if (first != nullptr) first(f);
    if (second != nullptr) second(f);
}

}  // namespace

void sheet_Base_include(Frames& f) { include_once(f, sheet_Base); }
void sheet_DataSetup_include(Frames& f) { include_once(f, sheet_DataSetup); }
// Includes Base and DataSetup itself (the same steps as their routines), then puts the
// sheet's event state back.
void sheet_TitleCardsES_include(Frames& f) {
    if (!include_once(f, sheet_TitleCardsES)) return;
    include_once(f, sheet_Base);
    include_once(f, sheet_DataSetup);
    title_cards_reset_event_state(f);
}
void sheet_MainMenuES_include(Frames& f) {
    if (!include_once(f, sheet_MainMenuES)) return;
    sheet_DataSetup_include(f);
    GeneratedFrameState& s = frame_state(f);
    s.in_loop = 0;
    s.loop_index = 0;
    s.loop_key = &empty_string;
    s.loop_value = &empty_loop_value;
}
void sheet_World_MapES_include(Frames& f) {
    include_with(f, sheet_World_MapES, sheet_DataSetup_include, sheet_Base_include);
}
void sheet_Global_include(Frames& f) {
    include_with(f, sheet_Global, sheet_DataSetup_include, sheet_Base_include);
}
void sheet_DevMenuES_include(Frames& f) {
    include_with(f, sheet_DevMenuES, sheet_DataSetup_include, sheet_Base_include);
}
void sheet_StickerbookES_include(Frames& f) {
    include_with(f, sheet_StickerbookES, sheet_DataSetup_include, sheet_Base_include);
}
void sheet_Animation_TestES_include(Frames& f) { include_once(f, sheet_Animation_TestES); }
void sheet_CreditsES_include(Frames& f) {
    include_with(f, sheet_CreditsES, sheet_DataSetup_include, nullptr);
}
void sheet_DemoEndES_include(Frames& f) {
    include_with(f, sheet_DemoEndES, sheet_DataSetup_include, sheet_Base_include);
}

#define GLOBAL_BASED(id) \
    void sheet_##id##_include(Frames& f) { include_with(f, sheet_##id, sheet_Global_include, nullptr); }
GLOBAL_BASED(1_1ES)
GLOBAL_BASED(1_3ES)
GLOBAL_BASED(1_BossES)
GLOBAL_BASED(ShopES)
GLOBAL_BASED(2_2ES)
GLOBAL_BASED(2_AES)
GLOBAL_BASED(2_BossES)
GLOBAL_BASED(3_3ES)
GLOBAL_BASED(3_4ES)
GLOBAL_BASED(3_AES)
GLOBAL_BASED(3_BossES)
GLOBAL_BASED(4_1ES)
GLOBAL_BASED(4_2ES)
GLOBAL_BASED(4_3ES)
GLOBAL_BASED(4_4ES)
GLOBAL_BASED(4_BossES)
GLOBAL_BASED(1_4ES)
#undef GLOBAL_BASED
