// The "Main Menu" sheet (MainMenuES): the title reveal, the start screen, the save-slot window,
// the options window, the camera, curtains, masks and music of each menu screen; its key blocks,
// storage blocks, start-of-layout blocks and its parts of the menu functions.
#pragma once

#include <cstdint>

class Frames;
class FrameObject;
class Pick;
class SpriteObject;

// Layer ids of "Main Menu" (ids of the layer-name table), back to front.
constexpr int32_t layer_Slide2 = 12;
constexpr int32_t layer_Slide1 = 13;
constexpr int32_t layer_Slide0 = 14;
constexpr int32_t layer_SceneMask = 16;
constexpr int32_t layer_Black = 17;
constexpr int32_t layer_Title = 18;
constexpr int32_t layer_Mask1 = 20;
constexpr int32_t layer_Menus = 24;
constexpr int32_t layer_Start = 25;
constexpr int32_t layer_OptionsBase = 26;
constexpr int32_t layer_Options = 27;
constexpr int32_t layer_Controls = 28;
constexpr int32_t layer_InputConfirm = 29;
constexpr int32_t layer_QR = 30;

// The sheet's event state (trigger-once slots, every-X-seconds times), put back by the include
// routine at each layout start.
struct MainMenuEventState {
    int32_t once_dev_menu = -2;
    int32_t once_stick_up = -2;
    int32_t once_stick_down = -2;
    int32_t once_slot_options_sound = -2;
};

// ---- Body and its groups -------------------------------------------------------------------
void sheet_MainMenuES_body(Frames& f);
void mainmenu_pad_glyphs(Frames& f);
void mainmenu_key_glyphs(Frames& f);
void mainmenu_detect_controller(Frames& f);
void mainmenu_debug_keys(Frames& f);
void mainmenu_title_reveal(Frames& f);
void mainmenu_pad_confirm(Frames& f);
void mainmenu_pad_cancel(Frames& f);
void mainmenu_pad_delete(Frames& f);
void mainmenu_start_screen(Frames& f);
void mainmenu_show_start_layer(Frames& f);
void mainmenu_delete_prompt_text(Frames& f);
void mainmenu_hide_slot_glyphs(Frames& f);
void mainmenu_show_slot_glyphs(Frames& f);
void mainmenu_hide_slot_options(Frames& f);
void mainmenu_show_slot_options(Frames& f);
void mainmenu_save_slot_cursor(Frames& f);
void mainmenu_curtain_open(Frames& f);
void mainmenu_curtain_close(Frames& f);

// ---- Start of layout -----------------------------------------------------------------------
void start_of_layout_MainMenuES_events_1(Frames& f);
void start_of_layout_MainMenuES_setup(Frames& f);
void start_of_layout_MainMenuES_anchors_ready(Frames& f);
void start_of_layout_MainMenuES_art_fade(Frames& f);
void curtain_left_ready(Frames& f);
void curtain_right_ready(Frames& f);
void start_of_layout_MainMenuES_events_2(Frames& f);

// ---- Tick begin ----------------------------------------------------------------------------
void tick_begin_MainMenuES_title_music(Frames& f);
void tick_begin_MainMenuES_music_key(Frames& f);
void tick_begin_MainMenuES_fullscreen_key(Frames& f);
void tick_begin_MainMenuES_enter_key(Frames& f);
void tick_begin_MainMenuES_escape_key(Frames& f);
void tick_begin_MainMenuES_quit_prompt(Frames& f);
void tick_begin_MainMenuES_confirm(Frames& f);
void tick_begin_MainMenuES_grapple(Frames& f);
void tick_begin_MainMenuES_cancel(Frames& f);
void tick_begin_MainMenuES_options_up(Frames& f);
void tick_begin_MainMenuES_options_down(Frames& f);
void tick_begin_MainMenuES_options_left(Frames& f);
void tick_begin_MainMenuES_options_right(Frames& f);
void tick_begin_MainMenuES_slot_up(Frames& f);
void tick_begin_MainMenuES_slot_down(Frames& f);
void MainMenuES_fullscreen_on_wait(Frames& f);
void MainMenuES_fullscreen_off_wait(Frames& f);

// ---- Start of tick (storage) ---------------------------------------------------------------
void tick_start_MainMenuES_save_done(Frames& f);
void tick_start_MainMenuES_profile_loaded(Frames& f);
void tick_start_MainMenuES_stickerbook1_loaded(Frames& f);
void tick_start_MainMenuES_stickerbook2_loaded(Frames& f);
void tick_start_MainMenuES_stickerbook3_loaded(Frames& f);
void tick_start_MainMenuES_slot1_loaded(Frames& f);
void tick_start_MainMenuES_slot2_loaded(Frames& f);
void tick_start_MainMenuES_slot3_loaded(Frames& f);
void MainMenuES_profile_apply(Frames& f);
void MainMenuES_enter_map_wait(Frames& f);
void Global_save_done_wait(Frames& f);

// ---- Options window (main_menu_options.cpp) ----------------------------------------------------
void mainmenu_options_tick(Frames& f);
void options_menu_events(Frames& f);
void options_row_layout(Frames& f, Pick& windows);
void bind_capture_wait(Frames& f);
void bind_capture_done(Frames& f);
void on_function_refresh_bindings_MainMenuES(Frames& f);
void on_function_confirm_controls_MainMenu(Frames& f);
void show_input_confirm(Frames& f);
void on_function_confirm_rebind_after_1(Frames& f);
void on_function_confirm_reset_controls(Frames& f);
void on_function_confirm_reset_controls_after_1(Frames& f);
void on_function_confirm_reset_puffs(Frames& f, FrameObject& row);
void tick_begin_MainMenuES_rebind_keys(Frames& f);
void MainMenuES_rebind_key_event(Frames& f);
void MainMenuES_rebind_wait(Frames& f);
void MainMenuES_rebind_apply(Frames& f);
void MainMenuES_rebind_done_wait(Frames& f);

// ---- Scene (main_menu_scene.cpp) -----------------------------------------------------------------
void mainmenu_opening_scene(Frames& f);
void set_skip_scene_prompt_text(Frames& f);
void opening_to_step2(Frames& f);
void opening_to_step4(Frames& f);
void opening_to_step5(Frames& f);
void opening_waves_start(Frames& f);
void opening_begin(Frames& f);
void mainmenu_slide1_coin(Frames& f);
void mainmenu_slide2_beach(Frames& f);
void slide2_sword_call(Frames& f);
// The body's scene-actor events (27 to 35) and backdrop-effect events (38 to 56).
void mainmenu_scene_actors(Frames& f);
void mainmenu_scene_effects(Frames& f);
void start_of_layout_MainMenuES_tree_scenery(Frames& f);
// The breaking waves' frame events (from the Wave frame-change dispatcher).
void mainmenu_wave_small_frame(Frames& f, SpriteObject& wave);
void mainmenu_wave_default_frame(Frames& f, SpriteObject& wave);
void mainmenu_wave_small_foam(Frames& f);
void mainmenu_wave_default_foam(Frames& f);
void mainmenu_wave_small_droplet(Frames& f);
void mainmenu_wave_default_droplet(Frames& f);
void on_function_vibrate_MainMenuES(Frames& f);

// ---- Animation chains (main_menu_chains.cpp) ----------------------------------------------------
void tick_start_MainMenuES_washup_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_findcoin_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_swordcall_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_swordcall2_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_backup_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stick1_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stick2_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stick2_random(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stick3_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stand_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_shock_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stumble_run(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_stumble_idle(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_swordthreat_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_swordslash_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_shockfall_end(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_portrait_1(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_portrait_2(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_portrait_3(Frames& f, SpriteObject& t);
void tick_start_MainMenuES_portrait_4(Frames& f, SpriteObject& t);
void MainMenuES_swordcall2_chest(Frames& f, SpriteObject& mint);
void MainMenuES_mint_backup_wait(Frames& f);
void MainMenuES_mint_slash_wait(Frames& f);

// ---- The scripted hero's triggers (quimbo_actor_triggers.cpp) -----------------------------------
void on_landed_QuimboActor_MainMenuES_1_1(Frames& f, FrameObject& actor);
void on_landed_QuimboActor_MainMenuES_wait1(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait1_2(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait2(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait3(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait4(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait4_1(Frames& f);
void on_landed_QuimboActor_MainMenuES_wait5(Frames& f);
void on_frame_changed_QuimboActor_MainMenuES(Frames& f, SpriteObject& actor);
void on_frame_changed_QuimboActor_4_BossES(Frames& f, SpriteObject& actor);
void on_frame_changed_QuimboActor_4_BossES_2_1(Frames& f, SpriteObject& actor);
void on_frame_changed_QuimboActor_4_BossES_3(Frames& f, SpriteObject& actor);

// ---- Scene groups (main_menu_scene_groups.cpp) ----------------------------------------------------
void mainmenu_extra_drill_debris(Frames& f, FrameObject& drill);
void mainmenu_debris_in_water(Frames& f, Pick& debris);
void mainmenu_water_surface_cleanup(Frames& f, Pick& pieces);
void mainmenu_scenery_touch(Frames& f, FrameObject& scenery);
void credits_portrait_reroll(Frames& f, FrameObject& portrait);
void mainmenu_mint_arrival(Frames& f, Pick& mints);
void mainmenu_bridge_run(Frames& f, Pick& actors);
void mainmenu_chest_runners(Frames& f, Pick& folk);
void mainmenu_bridge_fall(Frames& f, Pick& decks);

// ---- Menu functions (main_menu_functions.cpp) ------------------------------------------------
void on_function_confirm_MainMenuES(Frames& f);
void on_function_confirm_quit(Frames& f);
void on_function_confirm_open_options(Frames& f);
void on_function_confirm_show_prompt_MainMenu(Frames& f);
void on_function_confirm_hide_prompt(Frames& f);
void on_function_confirm_slot1(Frames& f);
void on_function_confirm_slot2(Frames& f);
void on_function_confirm_slot3(Frames& f);
void on_function_confirm_slot1_after_1(Frames& f);
void on_function_confirm_slot2_after_1(Frames& f);
void on_function_confirm_slot3_after_1(Frames& f);
void on_function_confirm_erase_slot(Frames& f);
void on_function_confirm_erase_slot_close(Frames& f);
void on_function_back_MainMenuES(Frames& f);
void on_function_back_close_prompt(Frames& f);
void on_function_back_close_options(Frames& f);
void on_function_open_input_confirm_MainMenuES(Frames& f);
void on_function_menu_down_MainMenuES(Frames& f);
void on_function_menu_up_MainMenuES(Frames& f);
void on_function_menu_left_MainMenuES(Frames& f);
void on_function_menu_right_MainMenuES(Frames& f);
void on_function_load_language_MainMenuES(Frames& f);
// The fourteen language-request sub-events (shared by the Global sheet's part).
void load_language_requests(Frames& f);
// The summary texts of save slot n (1 to 3) from Settings, as the storage block writes them.
void mainmenu_slot_texts(Frames& f, int32_t n);
