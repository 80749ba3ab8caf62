#include "outsrc/sheets/sheet_includes.h"

#include <algorithm>

#include "outsrc/sheets/title_cards_sheet.h"
#include "runtime/frames/frames.h"

namespace {

// What a sheet's include routine includes and puts back. Counts of sheets whose events are not
// written yet are 0 until they are.
struct IncludeRule {
    SheetId sheet;
    SheetId includes[2];  // in order; sheet_count ends the list
    int32_t trigger_once;
    int32_t collision_memory;
    int32_t every_seconds;
    bool loops;             // the for-each loop index and in-loop flag go back to 0
    bool dictionary_loop;   // the dictionary loop's key and value go back to their empty forms
};
constexpr SheetId none = static_cast<SheetId>(sheet_count);
#define ON_GLOBAL(id) {sheet_##id, {sheet_Global, none}, 0, 0, 0, false, false}
constexpr IncludeRule include_rules[sheet_count] = {
    {sheet_Base, {none, none}, 0, 0, 0, false, false},
    {sheet_DataSetup, {none, none}, 0, 0, 0, false, false},
    {sheet_TitleCardsES, {sheet_Base, sheet_DataSetup}, 0, 0, 0, false, false},
    {sheet_MainMenuES, {sheet_DataSetup, none}, 0, 0, 0, true, true},
    {sheet_World_MapES, {sheet_DataSetup, sheet_Base}, 0, 0, 0, false, false},
    {sheet_Global, {sheet_DataSetup, sheet_Base}, 0, 0, 0, false, false},
    ON_GLOBAL(1_1ES),
    ON_GLOBAL(1_3ES),
    ON_GLOBAL(1_BossES),
    ON_GLOBAL(ShopES),
    ON_GLOBAL(2_2ES),
    ON_GLOBAL(2_AES),
    ON_GLOBAL(2_BossES),
    ON_GLOBAL(3_3ES),
    ON_GLOBAL(3_4ES),
    ON_GLOBAL(3_AES),
    ON_GLOBAL(3_BossES),
    ON_GLOBAL(4_1ES),
    ON_GLOBAL(4_2ES),
    ON_GLOBAL(4_3ES),
    ON_GLOBAL(4_4ES),
    {sheet_4_BossES, {sheet_Global, none}, 95, 9, 42, true, false},
    {sheet_1_4ES, {sheet_Global, none}, 0, 2, 0, false, false},
    {sheet_DevMenuES, {sheet_DataSetup, sheet_Base}, 6, 0, 0, true, false},
    {sheet_StickerbookES, {sheet_DataSetup, sheet_Base}, 11, 0, 7, true, true},
    {sheet_Animation_TestES, {none, none}, 1, 0, 0, false, false},
    {sheet_CreditsES, {sheet_DataSetup, none}, 1, 0, 0, true, false},
    {sheet_DemoEndES, {sheet_DataSetup, sheet_Base}, 1, 0, 0, true, false},
};
#undef ON_GLOBAL

constexpr bool rules_in_sheet_order() {
    for (int32_t i = 0; i < sheet_count; ++i) {
        if (include_rules[i].sheet != i) return false;
    }
    return true;
}
static_assert(rules_in_sheet_order());

struct StateReset {
    SheetId sheet;
    void (*reset)(void*);
    void* state;
};
std::vector<StateReset>& state_resets() {
    static std::vector<StateReset> resets;
    return resets;
}

SheetConditions* make_conditions() {
    auto* all = new SheetConditions[sheet_count];
    for (const IncludeRule& rule : include_rules) {
        SheetConditions& c = all[rule.sheet];
        c.trigger_once.assign(static_cast<size_t>(rule.trigger_once), -2);
        c.collision_memory.assign(static_cast<size_t>(rule.collision_memory), -1);
        c.every_seconds.assign(static_cast<size_t>(rule.every_seconds), -9999999.0);
    }
    return all;
}

// The rule of every include routine: nothing when the bit is set already; else the run guard
// -1 and the bit, the included sheets' routines in order, then the sheet's condition state.
void include_sheet_routine(Frames& f, SheetId sheet) {
    GeneratedFrameState& s = frame_state(f);
    if (s.is_sheet_included(sheet)) return;
    s.run_guard[sheet] = -1;
    s.include_sheet(sheet);
    const IncludeRule& rule = include_rules[sheet];
    for (SheetId included : rule.includes) {
        if (included != none) include_sheet_routine(f, included);
    }
    SheetConditions& c = sheet_conditions(sheet);
    std::fill(c.trigger_once.begin(), c.trigger_once.end(), -2);
    std::fill(c.collision_memory.begin(), c.collision_memory.end(), -1);
    std::fill(c.every_seconds.begin(), c.every_seconds.end(), -9999999.0);
    if (rule.loops) {
        s.loop_index = 0;
        s.in_loop = 0;
    }
    if (rule.dictionary_loop) {
        s.loop_key = &empty_string;
        s.loop_value = &empty_loop_value;
    }
    if (sheet == sheet_TitleCardsES) title_cards_reset_event_state(f);
    for (const StateReset& r : state_resets()) {
        if (r.sheet == sheet) r.reset(r.state);
    }
}

}  // namespace

void register_sheet_state_reset(SheetId sheet, void (*reset)(void*), void* state) {
    state_resets().push_back({sheet, reset, state});
}

SheetConditions& sheet_conditions(SheetId sheet) {
    static SheetConditions* const all = make_conditions();
    return all[sheet];
}

#define DEFINE_SHEET_INCLUDE(id) \
    void sheet_##id##_include(Frames& f) { include_sheet_routine(f, sheet_##id); }
SHEET_INCLUDE_TABLE(DEFINE_SHEET_INCLUDE)
#undef DEFINE_SHEET_INCLUDE
