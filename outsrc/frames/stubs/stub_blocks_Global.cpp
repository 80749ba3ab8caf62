// Empty entries of the "Global" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

void tick_begin_Global_61(Frames&) {}
void tick_begin_Global_62(Frames&) {}
void tick_begin_Global_63(Frames&) {}
void tick_Global_1(Frames&) {}
void tick_Global_2(Frames&) {}
void tick_Global_3(Frames&) {}
void tick_Global_4(Frames&) {}
void tick_Global_5(Frames&) {}
void tick_Global_6(Frames&) {}
void tick_Global_7(Frames&) {}
void start_of_layout_Global_event_1(Frames&) {}
void start_of_layout_Global_events_2_16(Frames&) {}
void start_of_layout_Global_setup(Frames&) {}
void start_of_layout_Global_event_17(Frames&) {}
void start_of_layout_Global_lifts(Frames&) {}
void start_of_layout_Global_event_18(Frames&) {}
void start_of_layout_Global_cannons(Frames&) {}
void start_of_layout_Global_events_19_21(Frames&) {}
void start_of_layout_Global_wheels(Frames&) {}
void start_of_layout_Global_events_22_23(Frames&) {}
void start_of_layout_Global_type507(Frames&) {}
void start_of_layout_Global_type274(Frames&) {}
void start_of_layout_Global_event_24(Frames&) {}
void start_of_layout_Global_event_25(Frames&) {}
void start_of_layout_Global_event_26(Frames&) {}
void start_of_layout_Global_events_27_28(Frames&) {}
void start_of_layout_Global_boats(Frames&) {}
void start_of_layout_Global_events_29_30(Frames&) {}
void start_of_layout_Global_nar_planes(Frames&) {}
void start_of_layout_Global_turrets(Frames&) {}
void start_of_layout_Global_event_31(Frames&) {}
void start_of_layout_Global_type203(Frames&) {}
void start_of_layout_Global_events_32_33(Frames&) {}
void start_of_layout_Global_pins(Frames&) {}
void start_of_layout_Collectible_block(Frames&) {}
void start_of_layout_Global_type144(Frames&) {}
void start_of_layout_Global_event_34(Frames&) {}
void start_of_layout_Global_breakables(Frames&) {}
void start_of_layout_Global_bracket_tiles(Frames&) {}
void start_of_layout_Global_narling_pins(Frames&) {}
void start_of_layout_Global_events_35_37(Frames&) {}
void start_of_layout_Global_chains(Frames&) {}
void start_of_layout_Global_heat_blocks(Frames&) {}
void start_of_layout_Global_event_38(Frames&) {}
void start_of_layout_Global_events_39_43(Frames&) {}
void start_of_layout_Global_nests(Frames&) {}
void start_of_layout_Global_event_44(Frames&) {}
void start_of_layout_Global_dev_position(Frames&) {}
void start_of_layout_Global_type536(Frames&) {}
void start_of_layout_Global_beetles(Frames&) {}
void start_of_layout_Global_narlings(Frames&) {}
void start_of_layout_Global_type402(Frames&) {}
void start_of_layout_Global_airships(Frames&) {}
void start_of_layout_Global_falling_blocks(Frames&) {}
void on_function_bronze_ding_Global(Frames&) {}
void on_function_bullet_pop_Global(Frames&) {}
void on_function_completion_unlocks_Global(Frames&) {}
void on_function_award_sticker_Global(Frames&) {}
void on_function_gold_ding_Global(Frames&) {}
void on_function_back_Global(Frames&) {}
void on_function_confirm_Global(Frames&) {}
void on_function_knockback_left_Global(Frames&) {}
void on_function_knockback_right_Global(Frames&) {}
void on_function_stage_clear_Global(Frames&) {}
void on_function_boss_stage_clear_Global(Frames&) {}
void on_function_menu_down_Global(Frames&) {}
void on_function_menu_left_Global(Frames&) {}
void on_function_menu_right_Global(Frames&) {}
void on_function_menu_up_Global(Frames&) {}
void on_function_waiting_narling_defeat_Global(Frames&) {}
void on_function_waiting_narling_flash_Global(Frames&) {}
void on_function_start_throw_Global(Frames&) {}
void on_function_narmobile_hop_Global(Frames&) {}
void on_function_nar_plane_shot_Global(Frames&) {}
void on_function_bullet_function_Global(Frames&) {}
void on_function_load_language_Global(Frames&) {}
void on_function_pipe_enemy_deflect_Global(Frames&) {}
void on_function_pipe_enemy_flash_Global(Frames&) {}
void on_function_pipe_enemy_defeat_Global(Frames&) {}
void on_function_apply_hair_Global(Frames&) {}
void anim_finished_Global_Beetle_1(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_2(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_3(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_4(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_5(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_6(Frames&, SpriteObject&) {}
void anim_finished_Global_Beetle_7(Frames&, SpriteObject&) {}
void anim_finished_Global_Narling_1(Frames&, SpriteObject&) {}
void anim_finished_Global_Narling_2(Frames&, SpriteObject&) {}
void anim_finished_Global_Narling_3(Frames&, SpriteObject&) {}
void anim_finished_Global_Narling_4(Frames&, SpriteObject&) {}
void anim_finished_Global_WaitingNarling_1(Frames&, SpriteObject&) {}
void anim_finished_Global_Narcrow_1(Frames&, SpriteObject&) {}
void anim_finished_Global_Narcrow_3(Frames&, SpriteObject&) {}
void anim_finished_Global_PipeEnemy_1(Frames&, SpriteObject&) {}
void anim_finished_Global_BreakableBoat_1(Frames&, SpriteObject&) {}
void anim_finished_Global_NarCook_3(Frames&, SpriteObject&) {}
void anim_finished_Global_KnifeCook_1(Frames&, SpriteObject&) {}
void anim_finished_Global_PalaceCook_1(Frames&, SpriteObject&) {}
void anim_finished_Global_PalaceCook_2(Frames&, SpriteObject&) {}
void anim_finished_Global_DrillRocket_2(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_1(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_2(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_3(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_4(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_5(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_6(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_7(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_8(Frames&, SpriteObject&) {}
void anim_finished_Global_IceBlock_9(Frames&, SpriteObject&) {}
void anim_finished_Global_Bird_1(Frames&, SpriteObject&) {}
void anim_finished_Global_Bird_2(Frames&, SpriteObject&) {}
void anim_finished_Global_Bird_3(Frames&, SpriteObject&) {}
void anim_finished_Global_QuimboPlayer_7(Frames&, SpriteObject&) {}
