// Empty entries of the "MainMenuES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_MainMenuES_body(Frames& f) { sheet_DataSetup_run(f); }
void tick_begin_MainMenuES_1(Frames&) {}
void tick_begin_MainMenuES_2(Frames&) {}
void tick_begin_MainMenuES_3(Frames&) {}
void tick_begin_MainMenuES_4(Frames&) {}
void tick_begin_MainMenuES_5(Frames&) {}
void tick_begin_MainMenuES_6(Frames&) {}
void tick_begin_MainMenuES_7(Frames&) {}
void tick_begin_MainMenuES_8(Frames&) {}
void tick_begin_MainMenuES_9(Frames&) {}
void tick_begin_MainMenuES_10(Frames&) {}
void tick_begin_MainMenuES_11(Frames&) {}
void tick_begin_MainMenuES_12(Frames&) {}
void tick_begin_MainMenuES_13(Frames&) {}
void tick_begin_MainMenuES_14(Frames&) {}
void tick_begin_MainMenuES_15(Frames&) {}
void tick_begin_MainMenuES_16(Frames&) {}
void tick_MainMenuES_1(Frames&) {}
void tick_MainMenuES_2(Frames&) {}
void tick_MainMenuES_3(Frames&) {}
void tick_MainMenuES_4(Frames&) {}
void tick_MainMenuES_5(Frames&) {}
void tick_MainMenuES_6(Frames&) {}
void tick_MainMenuES_7(Frames&) {}
void tick_MainMenuES_8(Frames&) {}
void start_of_layout_MainMenuES_events_1(Frames&) {}
void start_of_layout_MainMenu_block(Frames&) {}
void update_button_type(Frames&) {}
void start_of_layout_MainMenuES_events_2(Frames&) {}
void start_of_layout_trees_no_collisions(Frames&) {}
void on_function_back_MainMenuES(Frames&) {}
void on_function_confirm_MainMenuES(Frames&) {}
void on_function_open_input_confirm_MainMenuES(Frames&) {}
void on_function_menu_down_MainMenuES(Frames&) {}
void on_function_menu_left_MainMenuES(Frames&) {}
void on_function_menu_right_MainMenuES(Frames&) {}
void on_function_menu_up_MainMenuES(Frames&) {}
void on_function_refresh_bindings_MainMenuES(Frames&) {}
void on_function_load_language_MainMenuES(Frames&) {}
void on_function_vibrate_MainMenuES(Frames&) {}
void anim_finished_MainMenuES_QuimboActor_1(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Townsfolk_1(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Mint_1(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Mint_2(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Mint_3(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Townsfolk_2(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Townsfolk_3(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Townsfolk_4(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Townsfolk_5(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_QuimboActor_2(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_QuimboActor_3(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_QuimboActor_4(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_QuimboActor_5(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Mint_4(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_Mint_5(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_QuimboActor_6(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_CreditsPortrait_1(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_CreditsPortrait_2(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_CreditsPortrait_3(Frames&, SpriteObject&) {}
void anim_finished_MainMenuES_CreditsPortrait_4(Frames&, SpriteObject&) {}
