// Empty entries of the "World_MapES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_World_MapES_body(Frames& f) { sheet_DataSetup_run(f); sheet_Base_run(f); }
void tick_begin_World_MapES_1(Frames&) {}
void tick_begin_World_MapES_2(Frames&) {}
void tick_begin_World_MapES_3(Frames&) {}
void tick_begin_World_MapES_4(Frames&) {}
void tick_begin_World_MapES_5(Frames&) {}
void tick_begin_World_MapES_6(Frames&) {}
void tick_begin_World_MapES_7(Frames&) {}
void tick_begin_World_MapES_8(Frames&) {}
void tick_begin_World_MapES_9(Frames&) {}
void tick_begin_World_MapES_10(Frames&) {}
void tick_begin_World_MapES_11(Frames&) {}
void tick_begin_World_MapES_12(Frames&) {}
void tick_begin_World_MapES_13(Frames&) {}
void tick_begin_World_MapES_14(Frames&) {}
void tick_begin_World_MapES_15(Frames&) {}
void tick_begin_World_MapES_16(Frames&) {}
void tick_begin_World_MapES_17(Frames&) {}
void tick_begin_World_MapES_18(Frames&) {}
void tick_begin_World_MapES_19(Frames&) {}
void tick_begin_World_MapES_20(Frames&) {}
void tick_begin_World_MapES_21(Frames&) {}
void tick_begin_World_MapES_22(Frames&) {}
void tick_begin_World_MapES_23(Frames&) {}
void tick_begin_World_MapES_24(Frames&) {}
void tick_begin_World_MapES_25(Frames&) {}
void tick_begin_World_MapES_26(Frames&) {}
void tick_begin_World_MapES_27(Frames&) {}
void tick_begin_World_MapES_28(Frames&) {}
void tick_begin_World_MapES_29(Frames&) {}
void tick_begin_World_MapES_30(Frames&) {}
void tick_begin_World_MapES_31(Frames&) {}
void tick_begin_World_MapES_32(Frames&) {}
void tick_begin_World_MapES_33(Frames&) {}
void tick_World_MapES_1(Frames&) {}
void tick_World_MapES_2(Frames&) {}
void tick_World_MapES_3(Frames&) {}
void start_of_layout_World_MapES_events(Frames&) {}
void start_of_layout_World_Map_block(Frames&) {}
void start_of_layout_World_Map_dev_position(Frames&) {}
void start_of_layout_World_Map_map_lock(Frames&) {}
void start_of_layout_World_Map_scenery(Frames&) {}
void collect_sticker_sets(Frames&) {}
void on_function_completion_unlocks_World_MapES(Frames&) {}
void on_function_close_confirm_World_MapES(Frames&) {}
void on_function_save_and_quit_World_MapES(Frames&) {}
void on_function_map_confirm_World_MapES(Frames&) {}
void on_function_open_sticker_page_World_MapES(Frames&) {}
void on_function_apply_cloak_World_MapES(Frames&) {}
void on_function_apply_cloak_World_MapES_2(Frames&) {}
void on_function_apply_hair_World_MapES(Frames&) {}
void on_function_apply_hair_World_MapES_2(Frames&) {}
void anim_finished_World_MapES_MapLock_1(Frames&, SpriteObject&) {}
void anim_finished_World_MapES_WorldMapScenery_1(Frames&, SpriteObject&) {}
void anim_finished_World_MapES_WorldMapScenery_2(Frames&, SpriteObject&) {}
void anim_finished_World_MapES_WorldMapScenery_3(Frames&, SpriteObject&) {}
void anim_finished_World_MapES_WorldMapScenery_4(Frames&, SpriteObject&) {}
