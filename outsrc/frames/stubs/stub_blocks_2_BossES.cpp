// Empty entries of the "2_BossES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_2_BossES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_2_BossES_1(Frames&) {}
void tick_begin_2_BossES_2(Frames&) {}
void start_of_layout_2_BossES_events(Frames&) {}
void start_of_layout_2Boss(Frames&) {}
void on_function_worm_drill2_slow_2_BossES(Frames&) {}
void on_function_worm_drill2_fast_2_BossES(Frames&) {}
void on_function_worm_drill_slow_2_BossES(Frames&) {}
void on_function_worm_drill_fast_2_BossES(Frames&) {}
void on_function_worm_drill_strike_2_BossES(Frames&) {}
void on_function_2Boss_worm_slam_2_BossES(Frames&) {}
void on_function_2Boss_worm_fire_2_BossES(Frames&) {}
void anim_finished_2_BossES_WormHead_2(Frames&, SpriteObject&) {}
void anim_finished_2_BossES_Mint_1(Frames&, SpriteObject&) {}
void anim_finished_2_BossES_QuimboPlayer_3(Frames&, SpriteObject&) {}
