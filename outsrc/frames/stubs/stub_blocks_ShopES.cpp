// Empty entries of the "ShopES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_ShopES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_ShopES_1(Frames&) {}
void tick_begin_ShopES_2(Frames&) {}
void tick_begin_ShopES_3(Frames&) {}
void tick_begin_ShopES_4(Frames&) {}
void start_of_layout_ShopES_events(Frames&) {}
void start_of_layout_Shop(Frames&) {}
void on_function_award_sticker_ShopES(Frames&) {}
void anim_finished_ShopES_NpcCharacter_1(Frames&, SpriteObject&) {}
