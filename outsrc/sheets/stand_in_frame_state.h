// Access to the generated part of the game state (sheet set, loop and trigger state, and the
// globals the event helpers read) through frame_state(f). While the generated state is not in
// the tree, a stand-in with the same field names takes its place; the stand-in is deleted once
// the generated state is everywhere.
#pragma once

#if __has_include("outsrc/frames/frame_state.h")

#include "outsrc/frames/frame_state.h"
#include "runtime/frames/frames.h"

using TriggerFrameState = GeneratedFrameState;
inline TriggerFrameState& frame_state(Frames& f) { return f; }

#else

#include <cstdint>

class Frames;
class FrameObject;

constexpr int32_t sheet_count = 28;  // bits 0-27 of the included-sheet set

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

struct TriggerFrameState {
    uint32_t included_sheets = 0;  // bit k: sheet k
    int32_t loop_index = 0;        // the innermost Repeat or For-each loop
    uint8_t in_loop = 0;
    // The instance an On-created trigger or a destroy-hook body runs for.
    FrameObject* trigger_instance = nullptr;
    double MuteSFX = 0.0;  // dB taken off every sound effect
    double MuteBGM = 0.0;  // dB taken off the music
    double Screenshake = 1.0;

    bool is_sheet_included(int32_t sheet) const {
        return sheet >= 0 && sheet < sheet_count && ((included_sheets >> sheet) & 1u) != 0;
    }
    void include_sheet(int32_t sheet) {
        if (sheet >= 0 && sheet < sheet_count) included_sheets |= 1u << sheet;
    }
};

// The generated state of the one game state.
TriggerFrameState& frame_state(Frames& f);

#endif
