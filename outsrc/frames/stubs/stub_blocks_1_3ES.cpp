// Empty entries of the "1_3ES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_1_3ES_body(Frames& f) { sheet_Global_run(f); }
void start_of_layout_1_3ES_events(Frames&) {}
