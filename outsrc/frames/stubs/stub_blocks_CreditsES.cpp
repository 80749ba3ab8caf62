// Empty entries of the "CreditsES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_CreditsES_body(Frames& f) { sheet_DataSetup_run(f); }
void tick_begin_CreditsES_1(Frames&) {}
void tick_begin_CreditsES_2(Frames&) {}
void start_of_layout_CreditsES_events(Frames&) {}
void start_of_layout_Credits(Frames&) {}
void on_function_back_CreditsES(Frames&) {}
void on_function_confirm_CreditsES(Frames&) {}
