// Empty entries of the "4_4ES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_4_4ES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_4_4ES_1(Frames&) {}
void start_of_layout_4_4ES_events_1(Frames&) {}
void start_of_layout_4_4(Frames&) {}
void start_of_layout_4_4ES_events_2(Frames&) {}
void on_function_flash_hanging_platform_4_4ES(Frames&) {}
void on_function_4_4_narling_carrier_flash_4_4ES(Frames&) {}
void on_function_shatter_sequence_4_4ES(Frames&) {}
