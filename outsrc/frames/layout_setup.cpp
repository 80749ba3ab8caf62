#include "outsrc/frames/layout_setup.h"

#include <algorithm>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"

const Value empty_loop_value;

GeneratedFrameState& frame_state(Frames&) {
    // There is one game state, so one generated state beside it.
    static GeneratedFrameState state;
    return state;
}

#define GLOBAL_NUMBER_ROW(name, initial, owner) {#name, false},
#define GLOBAL_TEXT_ROW(name, initial, owner) {#name, true},
const GlobalVariableRow global_variable_rows[] = {
    GLOBAL_VARIABLES(GLOBAL_NUMBER_ROW, GLOBAL_TEXT_ROW)};
#undef GLOBAL_NUMBER_ROW
#undef GLOBAL_TEXT_ROW
static_assert(std::size(global_variable_rows) == global_variable_count);

namespace {
struct GlobalDictionaryRow {
    GlobalDictionary slot;
    int32_t type_id;
    FrameObject* (*create)(double x, double y);
};

// Creation order of the dictionaries that live across frames.
constexpr GlobalDictionaryRow global_dictionaries[] = {
    {dictionary_Settings, 320, create_Settings_1},
    {dictionary_UnusedDictionaryA, 497, create_UnusedDictionaryA_1},
    {dictionary_UnusedDictionaryB, 458, create_UnusedDictionaryB_1},
    {dictionary_TextDictionary, 113, create_TextDictionary_1},
    {dictionary_GameProgress, 420, create_GameProgress_1},
    {dictionary_SaveDictionary, 56, create_SaveDictionary_1},
};
static_assert(std::size(global_dictionaries) == global_dictionary_count);

void reset_frame_event_state(GeneratedFrameState& s) {
    s.included_sheets &= ~sheet_bits_mask;
    s.loop_index = 0;
    s.in_loop = 0;
    s.loop_key = &empty_string;
    s.loop_value = &empty_loop_value;
    s.last_key_code = 0;
    std::fill(std::begin(s.trigger_once), std::end(s.trigger_once), -2);
    std::fill(std::begin(s.every_seconds_last), std::end(s.every_seconds_last), -9999999.0);
    s.grapple_local = 0.0;
    s.vehicle_local = 0.8;
}
}  // namespace

void begin_layout_setup(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    reset_frame_event_state(s);
    const int32_t run = the_manager.restart_count;
    if (s.restart_generation == run) {
        // Same run: globals and flags carry over. Only a dictionary left due by a layout
        // without layers is still made here; every other one is skipped by its generation.
        create_global_dictionaries(f);
        return;
    }
    s.restart_generation = run;
    reset_global_variables(f);
    set_persistent_flags(f);
    create_global_dictionaries(f);
}

void reset_global_variables(Frames& f) {
#define GLOBAL_NUMBER_RESET(name, initial, owner) GLOBAL_VARIABLE(f, name, owner) = initial;
#define GLOBAL_TEXT_RESET(name, initial, owner) GLOBAL_VARIABLE(f, name, owner).assign(initial);
    GLOBAL_VARIABLES(GLOBAL_NUMBER_RESET, GLOBAL_TEXT_RESET)
#undef GLOBAL_NUMBER_RESET
#undef GLOBAL_TEXT_RESET
    the_manager.detect_language();
}

void set_persistent_flags(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    std::fill(std::begin(s.group_active), std::end(s.group_active), uint8_t{1});
}

void create_global_dictionaries(Frames& f) {
    Layer* first = f.layer_at(0);
    if (first == nullptr) {
        // Nowhere to stand: they stay due for the next layout start that has a layer.
        log_cstr(LogStream{}, "No layer for the global dictionaries\n");
        return;
    }
    const int32_t run = the_manager.restart_count;
    for (const GlobalDictionaryRow& row : global_dictionaries) {
        int32_t& made_in = frame_state(f).dictionary_generations[row.slot];
        if (made_in == run) continue;
        made_in = run;
        f.add_instance(row.create(0.0, 0.0), first);
    }
}
