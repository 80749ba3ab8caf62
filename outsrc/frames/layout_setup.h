// What every layout start runs after its layers exist and before its sheet is included, and the
// reset of the global variables that event actions also run.
#pragma once

#include <cstdint>

#include "outsrc/frames/frame_state.h"

class Frames;
class FrameObject;

// Puts back the frame-scope event state; on the first layout of a run (and after each restart)
// also resets the global variables, sets the group flags and creates the global dictionaries.
void begin_layout_setup(Frames& f);
// Writes the 50 initial values, then runs the language detection (which rewrites Platform,
// SystemLanguage, SwapAB, DemoSwitch and BuildType).
void reset_global_variables(Frames& f);
// Sets the eight group-active flags.
void set_persistent_flags(Frames& f);
// Creates each of the six dictionaries not yet made in this run and places it on the first
// layer. On a layout without layers nothing is created and the dictionaries stay due for the
// next layout start.
void create_global_dictionaries(Frames& f);

// Creators of the six dictionaries, each returning a new instance marked kept between frames and
// not yet placed.
FrameObject* create_Settings_1(double x, double y);
FrameObject* create_UnusedDictionaryA_1(double x, double y);
FrameObject* create_UnusedDictionaryB_1(double x, double y);
FrameObject* create_TextDictionary_1(double x, double y);
FrameObject* create_GameProgress_1(double x, double y);
FrameObject* create_SaveDictionary_1(double x, double y);

// The global variables' declared order, for checks and tools.
struct GlobalVariableRow {
    const char* name;
    bool is_text;
};
extern const GlobalVariableRow global_variable_rows[];
