// The per-tick entry points of the sheets: the handler wrappers that run a sheet's body at most
// once per tick, the block dispatchers' tables, and the On functions that several sheets share.
#pragma once

#include <cstdint>

#include "outsrc/frames/frame_state.h"

class Frames;

// ---- Handler wrappers ------------------------------------------------------------------------

using SheetBody = void (*)(Frames&);

// The steps every handler wrapper shares: nothing when the sheet's run guard holds this tick's
// count; otherwise the guard takes the count (before the body, so the body cannot run the sheet
// again this tick), the body runs (none for an empty sheet), the created instances are
// committed, and a pending snapshot request is answered and cleared.
void run_sheet_once(Frames& f, SheetId sheet, SheetBody body);

// The wrappers of the two sheets without events (their bodies are empty, but they commit).
void sheet_Base_run(Frames& f);
void sheet_DataSetup_run(Frames& f);

// ---- Block dispatchers ------------------------------------------------------------------------
// run_tick_begin_events, run_start_of_tick_events and run_start_of_layout_events (declared with
// the frame table) walk the block tables of sheet_runs.cpp: rows per (group, sheet) in sheet-bit
// order, a row running only while its sheet is included when the row is reached. A sheet that
// lands adds its rows there and its On-function bodies to the function tables.

// Told the dispatcher's name ("run_tick_begin_events", "run_start_of_tick_events",
// "run_start_of_layout_events") as each of the three starts; null (the default) tells nobody.
// For tests that check where the dispatchers run.
using DispatchObserver = void (*)(const char* dispatcher);
extern DispatchObserver dispatch_observer;

// ---- On functions ----------------------------------------------------------------------------

// The confirm function of the menus: runs, in sheet order, the confirm events of every included
// sheet that has some.
void on_function_confirm(Frames& f);
// Its call without parameters and without pushed selections; the result slot (always 0).
double call_confirm(Frames& f);
