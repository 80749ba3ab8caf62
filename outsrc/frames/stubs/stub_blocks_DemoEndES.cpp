// Empty entries of the "DemoEndES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_DemoEndES_body(Frames& f) { sheet_DataSetup_run(f); sheet_Base_run(f); }
void tick_begin_DemoEndES_1(Frames&) {}
void tick_DemoEndES_1(Frames&) {}
void tick_DemoEndES_2(Frames&) {}
void start_of_layout_DemoEnd(Frames&) {}
void start_of_layout_DemoEnd_curtain(Frames&) {}
