// The generated part of the game state: the game's 50 global variables and the event state that
// belongs to no single sheet, as plain fields of the one object frame_state(f) returns
// (`frame_state(f).Health`, `frame_state(f).included_sheets`). Five globals are fields of
// `Frames` itself, because the runtime's language detection writes them: `f.Platform`,
// `f.BuildType`, `f.SwapAB`, `f.DemoSwitch`, `f.SystemLanguage`. Nothing looks a field up by
// name. Static construction leaves numbers 0 and texts empty; the values a layout sees come from
// begin_layout_setup and reset_global_variables.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"
#include "runtime/text/value.h"

class FrameObject;
class Frames;

// The global variables in declared order: NUMBER(name, initial, owner) for a double,
// TEXT(name, initial text constant, owner) for a RuntimeString; owner is `state` for a field of
// frame_state(f) and `frames` for a field of Frames. GLOBAL_VARIABLE(f, name, owner) names the
// field either way.
#define GLOBAL_VARIABLES(NUMBER, TEXT) \
    NUMBER(BGM2Rate, 1, state) \
    NUMBER(CreditsSwitch, 0, state) \
    NUMBER(ButtonType, 0, state) \
    NUMBER(AmbientOffset, 0, state) \
    TEXT(Platform, text_pc, frames) \
    TEXT(BuildType, text_Debug, frames) \
    NUMBER(SwapAB, 0, frames) \
    NUMBER(DemoSwitch, 0, frames) \
    NUMBER(Clock, 0, state) \
    TEXT(CurrentLevelName, empty_string, state) \
    NUMBER(DevCamX, 0, state) \
    NUMBER(DevCamY, 0, state) \
    NUMBER(DevHUD, 0, state) \
    NUMBER(DevPosX, 0, state) \
    NUMBER(DevPosY, 0, state) \
    NUMBER(Display, 0, state) \
    NUMBER(FakeAnalog, 0, state) \
    NUMBER(FakeLstick, 0, state) \
    NUMBER(FireVol, -30, state) \
    NUMBER(FlyMode, 0, state) \
    NUMBER(Gamespeed, 1, state) \
    NUMBER(GameTime, 0, state) \
    NUMBER(Gold, 0, state) \
    NUMBER(GoldCombo, 0, state) \
    NUMBER(GoldTotal, 0, state) \
    NUMBER(GoldKeyTotal, 0, state) \
    NUMBER(Health, 4, state) \
    NUMBER(InputType, 0, state) \
    NUMBER(BGMoffset, 0, state) \
    NUMBER(ToggleBGM, 0, state) \
    NUMBER(VolBGM, 0, state) \
    NUMBER(VolSFX, 0, state) \
    NUMBER(P1Lstick, 0, state) \
    NUMBER(P1Deadzone, 60, state) \
    NUMBER(PauseMenu, 0, state) \
    NUMBER(ResMode, 2, state) \
    NUMBER(Screenshake, 1, state) \
    TEXT(Theme, text_Cave, state) \
    NUMBER(Timer, 0, state) \
    NUMBER(SpeedTimer, 0, state) \
    NUMBER(TimeAttack, 0, state) \
    NUMBER(Zoom, 1, state) \
    NUMBER(MapPosition, 0, state) \
    NUMBER(MapReveal, 0, state) \
    NUMBER(MenuScreen, 0, state) \
    NUMBER(MuteSFX, 0, state) \
    NUMBER(MuteBGM, 0, state) \
    NUMBER(List1, 0, state) \
    NUMBER(List2, 0, state) \
    TEXT(SystemLanguage, text_english, frames) \

constexpr int32_t global_variable_count = 50;
constexpr int32_t sheet_count = 28;            // bits 0-27 of the included-sheet set
constexpr uint32_t sheet_bits_mask = 0x0FFFFFFFu;
constexpr int32_t trigger_once_count = 14;
constexpr int32_t every_seconds_count = 2;
constexpr int32_t group_flag_count = 8;
constexpr int32_t global_dictionary_count = 6;

// Sheet numbers: bit k of the included-sheet set is set while sheet k is included.
enum SheetId : int32_t {
    sheet_Base = 0,
    sheet_DataSetup = 1,
    sheet_TitleCardsES = 2,
    sheet_MainMenuES = 3,
    sheet_World_MapES = 4,
    sheet_Global = 5,
    sheet_1_1ES = 6,
    sheet_1_3ES = 7,
    sheet_1_BossES = 8,
    sheet_ShopES = 9,
    sheet_2_2ES = 10,
    sheet_2_AES = 11,
    sheet_2_BossES = 12,
    sheet_3_3ES = 13,
    sheet_3_4ES = 14,
    sheet_3_AES = 15,
    sheet_3_BossES = 16,
    sheet_4_1ES = 17,
    sheet_4_2ES = 18,
    sheet_4_3ES = 19,
    sheet_4_4ES = 20,
    sheet_4_BossES = 21,
    sheet_1_4ES = 22,
    sheet_DevMenuES = 23,
    sheet_StickerbookES = 24,
    sheet_Animation_TestES = 25,
    sheet_CreditsES = 26,
    sheet_DemoEndES = 27,
};

// Owners of the trigger-once memories (indices into trigger_once).
enum TriggerOnceSlot : int32_t {
    once_explosion_frame_first = 0,   // three conditions of the Explosion frame handler
    once_boss4_function_first = 3,    // three conditions in each of three 4-Boss functions
    once_boss4_part_frame = 12,       // the Boss4Part frame handler
    once_global_layout_start = 13,    // a start-of-layout block of the Global sheet
};

// Owners of the every-0.05-seconds last times (indices into every_seconds_last).
enum EverySecondsSlot : int32_t {
    every_worm_head_frame = 0,  // the 2-Boss sheet's WormHead frame handler
    every_boss4_part_frame = 1, // the 4-Boss sheet's Boss4Part frame handler
};

// The six dictionaries that live across frames, in creation order (indices into
// dictionary_generations).
enum GlobalDictionary : int32_t {
    dictionary_Settings = 0,
    dictionary_UnusedDictionaryA = 1,
    dictionary_UnusedDictionaryB = 2,
    dictionary_TextDictionary = 3,
    dictionary_GameProgress = 4,
    dictionary_SaveDictionary = 5,
};

// The value a dictionary for-each loop reads before any loop ran: shared, never null.
extern const Value empty_loop_value;

struct GeneratedFrameState {
#define GLOBAL_NUMBER_FIELD_state(name) double name = 0.0;
#define GLOBAL_TEXT_FIELD_state(name) RuntimeString name;
#define GLOBAL_NUMBER_FIELD_frames(name)
#define GLOBAL_TEXT_FIELD_frames(name)
#define GLOBAL_NUMBER_FIELD(name, initial, owner) GLOBAL_NUMBER_FIELD_##owner(name)
#define GLOBAL_TEXT_FIELD(name, initial, owner) GLOBAL_TEXT_FIELD_##owner(name)
    GLOBAL_VARIABLES(GLOBAL_NUMBER_FIELD, GLOBAL_TEXT_FIELD)
#undef GLOBAL_NUMBER_FIELD
#undef GLOBAL_TEXT_FIELD
#undef GLOBAL_NUMBER_FIELD_state
#undef GLOBAL_TEXT_FIELD_state
#undef GLOBAL_NUMBER_FIELD_frames
#undef GLOBAL_TEXT_FIELD_frames

    // Frame-scope event state, put back by begin_layout_setup on every layout start.
    uint32_t included_sheets = 0;  // bit k: sheet k; the four high bits are spare
    int32_t loop_index = 0;        // the innermost Repeat or For-each loop
    uint8_t in_loop = 0;
    const RuntimeString* loop_key = &empty_string;  // current dictionary for-each entry
    const Value* loop_value = &empty_loop_value;
    int32_t last_key_code = 0;  // the key taken from the manager's queue by a key-press block
    // Per sheet: the tick count (ticks_in_frame) at which the sheet's handler wrapper last ran
    // its body; the include routine writes -1, a value the tick count never takes.
    int32_t run_guard[sheet_count] = {};
    // Tick count (ticks_in_frame) at the last evaluation; -2 makes the first one hold on tick 0.
    int32_t trigger_once[trigger_once_count] = {};
    // Seconds (time_in_frame) of the last run; -9999999 makes the first evaluation hold.
    double every_seconds_last[every_seconds_count] = {};
    double grapple_local = 0.0;
    double vehicle_local = 0.0;

    // The instance an On-created trigger or a destroy-hook body runs for.
    FrameObject* trigger_instance = nullptr;

    // Saved-state loading across a layout start. The Global sheet's load-state action sets the
    // request (and asks to re-enter the current layout); the layout initialiser copies it into
    // state_loaded, loads the saved state when it is set, then clears the request. state_loaded
    // keeps its value for the whole visit: per-tick events read it on the layout's first tick.
    uint8_t state_load_requested = 0;
    uint8_t state_loaded = 0;
    // Set by the "save state" action; the next handler wrapper that runs its body answers it
    // after the body's commit (snapshot_state) and clears it.
    uint8_t snapshot_requested = 0;

    // Non-zero while the Global sheet runs the matching optional event group.
    uint8_t group_active[group_flag_count] = {};
    // Written by the Global sheet's start-of-layout block on every layout start.
    uint8_t beetles_present = 0;
    uint8_t narling_group_active = 0;

    // The Manager's restart count when the globals and each dictionary were last set up; 0 until
    // the first layout, so the first layout of a run always sets up.
    int32_t restart_generation = 0;
    int32_t dictionary_generations[global_dictionary_count] = {};

    bool is_sheet_included(int32_t sheet) const {
        return sheet >= 0 && sheet < sheet_count && ((included_sheets >> sheet) & 1u) != 0;
    }
    void include_sheet(int32_t sheet) {
        if (sheet >= 0 && sheet < sheet_count) included_sheets |= 1u << sheet;
    }
};

// The name the trigger core uses for the same state.
using TriggerFrameState = GeneratedFrameState;

// The generated state of the one game state.
GeneratedFrameState& frame_state(Frames& f);

#define GLOBAL_VARIABLE_IN_state(f, name) frame_state(f).name
#define GLOBAL_VARIABLE_IN_frames(f, name) (f).name
#define GLOBAL_VARIABLE(f, name, owner) GLOBAL_VARIABLE_IN_##owner(f, name)
