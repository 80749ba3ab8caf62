// Empty entries of the "StickerbookES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_StickerbookES_body(Frames& f) { sheet_DataSetup_run(f); sheet_Base_run(f); }
void tick_begin_StickerbookES_1(Frames&) {}
void tick_begin_StickerbookES_2(Frames&) {}
void tick_begin_StickerbookES_3(Frames&) {}
void tick_begin_StickerbookES_4(Frames&) {}
void tick_begin_StickerbookES_5(Frames&) {}
void tick_begin_StickerbookES_6(Frames&) {}
void tick_begin_StickerbookES_7(Frames&) {}
void tick_begin_StickerbookES_8(Frames&) {}
void tick_begin_StickerbookES_9(Frames&) {}
void tick_begin_StickerbookES_10(Frames&) {}
void tick_begin_StickerbookES_11(Frames&) {}
void tick_begin_StickerbookES_12(Frames&) {}
void tick_begin_StickerbookES_13(Frames&) {}
void tick_begin_StickerbookES_14(Frames&) {}
void tick_begin_StickerbookES_15(Frames&) {}
void tick_begin_StickerbookES_16(Frames&) {}
void tick_begin_StickerbookES_17(Frames&) {}
void tick_begin_StickerbookES_18(Frames&) {}
void tick_begin_StickerbookES_19(Frames&) {}
void tick_StickerbookES_1(Frames&) {}
void tick_StickerbookES_2(Frames&) {}
void tick_StickerbookES_3(Frames&) {}
void start_of_layout_StickerbookES_events_1(Frames&) {}
void start_of_layout_Stickerbook(Frames&) {}
void start_of_layout_StickerbookES_events_2(Frames&) {}
void on_function_toggle_page_chrma_StickerbookES(Frames&) {}
void on_function_back_StickerbookES(Frames&) {}
void on_function_confirm_StickerbookES(Frames&) {}
void on_function_toggle_noise_StickerbookES(Frames&) {}
void on_function_toggle_scanlines_StickerbookES(Frames&) {}
void on_function_toggle_vignette_StickerbookES(Frames&) {}
