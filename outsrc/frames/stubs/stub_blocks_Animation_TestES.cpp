// Empty entries of the "Animation_TestES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

void sheet_Animation_TestES_body(Frames&) {}
void start_of_layout_Animation_TestES_events(Frames&) {}
