// Empty entries of the "1_BossES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_1_BossES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_1_BossES_1(Frames&) {}
void tick_begin_1_BossES_2(Frames&) {}
void tick_begin_1_BossES_3(Frames&) {}
void start_of_layout_1_BossES_events(Frames&) {}
void on_function_1Boss_rider_flash_1_BossES(Frames&) {}
void anim_finished_1_BossES_Rider_1(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_2(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_3(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_QuimboPlayer_1(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Boss1Brute_1(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Boss1Brute_2(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Boss1Brute_3(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Boss1Brute_4(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Boss1Brute_5(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_4(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_5(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_6(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_7(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_8(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_9(Frames&, SpriteObject&) {}
void anim_finished_1_BossES_Rider_10(Frames&, SpriteObject&) {}
