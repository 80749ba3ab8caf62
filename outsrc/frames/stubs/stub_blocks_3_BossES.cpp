// Empty entries of the "3_BossES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_3_BossES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_3_BossES_1(Frames&) {}
void tick_begin_3_BossES_2(Frames&) {}
void tick_begin_3_BossES_3(Frames&) {}
void tick_begin_3_BossES_4(Frames&) {}
void start_of_layout_3_BossES_events(Frames&) {}
void start_of_layout_3Boss(Frames&) {}
void on_function_3Boss_mint_drill_entry_3_BossES(Frames&) {}
void on_function_3Boss_mint_rev_3_BossES(Frames&) {}
void on_function_3Boss_mint_face_player_3_BossES(Frames&) {}
void on_function_rummage_3_BossES(Frames&) {}
void on_function_mint_boost_3_BossES(Frames&) {}
void on_function_mint_boost_toward_player_3_BossES(Frames&) {}
void anim_finished_3_BossES_QuimboPlayer_3(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_4(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Townsfolk_1(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Townsfolk_2(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_7(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_8(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_9(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_10(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_13(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_QuimboPlayer_4(Frames&, SpriteObject&) {}
void anim_finished_3_BossES_Mint_16(Frames&, SpriteObject&) {}
