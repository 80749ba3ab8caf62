// Empty entries of the "DevMenuES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_DevMenuES_body(Frames& f) { sheet_DataSetup_run(f); sheet_Base_run(f); }
void tick_begin_DevMenuES_1(Frames&) {}
void tick_begin_DevMenuES_2(Frames&) {}
void tick_begin_DevMenuES_3(Frames&) {}
void tick_begin_DevMenuES_4(Frames&) {}
void tick_begin_DevMenuES_5(Frames&) {}
void tick_begin_DevMenuES_6(Frames&) {}
void tick_begin_DevMenuES_7(Frames&) {}
void tick_begin_DevMenuES_8(Frames&) {}
void tick_begin_DevMenuES_9(Frames&) {}
void tick_begin_DevMenuES_10(Frames&) {}
void tick_begin_DevMenuES_11(Frames&) {}
void tick_begin_DevMenuES_12(Frames&) {}
void tick_begin_DevMenuES_13(Frames&) {}
void tick_begin_DevMenuES_14(Frames&) {}
void tick_begin_DevMenuES_15(Frames&) {}
void tick_begin_DevMenuES_16(Frames&) {}
void tick_begin_DevMenuES_17(Frames&) {}
void tick_begin_DevMenuES_18(Frames&) {}
void tick_begin_DevMenuES_19(Frames&) {}
void tick_DevMenuES_1(Frames&) {}
void start_of_layout_DevMenuES_events(Frames&) {}
