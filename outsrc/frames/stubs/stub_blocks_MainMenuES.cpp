// Empty entries of the "MainMenuES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

void start_of_layout_trees_no_collisions(Frames&) {}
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
