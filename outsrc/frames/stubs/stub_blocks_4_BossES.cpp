// Empty entries of the "4_BossES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_4_BossES_body(Frames& f) { sheet_Global_run(f); }
void tick_begin_4_BossES_1(Frames&) {}
void tick_begin_4_BossES_2(Frames&) {}
void tick_begin_4_BossES_3(Frames&) {}
void tick_begin_4_BossES_4(Frames&) {}
void tick_begin_4_BossES_5(Frames&) {}
void start_of_layout_4_BossES_events(Frames&) {}
void start_of_layout_4Boss(Frames&) {}
void on_function_back_4_BossES(Frames&) {}
void on_function_confirm_4_BossES(Frames&) {}
void on_function_boss_hit_flash_4_BossES(Frames&) {}
void on_function_naro_grab_rush_4_BossES(Frames&) {}
void on_function_naro_punch_4_BossES(Frames&) {}
void on_function_naro_punch_pivot_4_BossES(Frames&) {}
void on_function_break_sign_2_4_BossES(Frames&) {}
void on_function_break_sign_3_4_BossES(Frames&) {}
void on_function_break_sign_4_4_BossES(Frames&) {}
void on_function_apply_cloak_4_BossES(Frames&) {}
void on_function_apply_hair_4_BossES(Frames&) {}
void anim_finished_4_BossES_Boss4DrillFx_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Mint_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_2(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Mint_2(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_3(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_4(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Mint_3(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_5(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_PalaceCook_6(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboPlayer_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboPlayer_2(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_2(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_4(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboPlayer_3(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_5(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_7(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_15(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_24(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_26(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_37(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_42(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_50(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_NaroGhost_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_BossHand_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_GrabHand_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Mint_4(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_NaroSpell_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_BossHand_2(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Boss4Part_1(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboPlayer_4(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboPlayer_5(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_QuimboActor_3(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_Naro_59(Frames&, SpriteObject&) {}
void anim_finished_4_BossES_NaroSkull_3(Frames&, SpriteObject&) {}
