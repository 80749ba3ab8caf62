// The per-tick entry points of the sheets: the handler wrappers that run a sheet's body at most
// once per tick, and the block dispatchers that walk the tables of dispatch_tables.inc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "outsrc/frames/frame_state.h"

class Frames;
class SpriteObject;

// ---- Handler wrappers ------------------------------------------------------------------------

using SheetBody = void (*)(Frames&);

// The steps every handler wrapper shares: nothing when the sheet's run guard holds this tick's
// count; otherwise the guard takes the count (before the body, so the body cannot run the sheet
// again this tick), the body runs (none for an empty sheet), the created instances are
// committed, and a pending snapshot request is answered and cleared.
void run_sheet_once(Frames& f, SheetId sheet, SheetBody body);

// The 28 wrappers, sheet_<Sheet>_run, are declared with the frame table (frame_table.h); these
// two belong to the sheets without a frame of their own.
void sheet_Base_run(Frames& f);
void sheet_DataSetup_run(Frames& f);

// ---- Block dispatchers ------------------------------------------------------------------------
// run_tick_begin_events, run_start_of_tick_events, run_start_of_layout_events and
// run_end_of_layout_events are declared with the frame table. Each walks its rows in order; a row
// runs only while its sheet is included when the row is reached.

// Told the dispatcher's name as each of the four starts; null (the default) tells nobody.
using DispatchObserver = void (*)(const char* dispatcher);
extern DispatchObserver dispatch_observer;
// Told the name a dispatcher table gives each block just before the block runs (for a block of
// an animation-finished pass, once per instance it runs for; for an On function, each body it
// runs); null tells nobody. Tests use both to see where and in which order the dispatchers run.
using BlockObserver = void (*)(const char* block);
extern BlockObserver block_observer;

// Load complete: the first tick of a layout that was started to load the saved state (the tick
// count is 1 and state_loaded is set). The group-6 blocks of the tick-begin dispatcher test it.
bool load_complete(Frames& f);

// ---- Tables, read-only, for checks ---------------------------------------------------------------

struct DispatchRowView {
    int32_t group;      // 1..6 (tick-begin, start-of-tick once-per-tick groups), 0 otherwise
    SheetId sheet;
    int32_t type_id;    // the walked object type of an animation-finished row, -1 otherwise
    const char* const* names;
    size_t count;
};
enum class DispatchPass : int32_t {
    tick_begin,
    start_of_tick,
    animation_finished_any,    // pass A
    animation_finished_named,  // pass B
    start_of_layout,
    end_of_layout,
};
// Calls visit(row) for every row of the pass, in dispatch order; the names are those the
// tables give the blocks.
void for_each_dispatch_row(DispatchPass pass, void (*visit)(const DispatchRowView&, void*),
                           void* context);
