// The one table of routine names: where one routine is called by two names, the name the
// code defines and the other name, which is kept here as a pointer to the same routine so that
// both stay findable. ROUTINE_NAME(other name, name defined, where the other name is used).
#pragma once

#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/global/on_foot.h"
#include "outsrc/sheets/global/global_core.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/title_cards_sheet.h"

#define ROUTINE_NAMES(ROUTINE_NAME) \
    ROUTINE_NAME(tick_begin_TitleCardsES_1, tick_begin_Global_any_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_TitleCardsES_2, tick_begin_TitleCardsES_dev_menu_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_TitleCardsES_3, tick_begin_TitleCardsES_fullscreen_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_TitleCardsES_4, tick_begin_TitleCardsES_return_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_TitleCardsES_5, tick_begin_TitleCardsES_confirm, "the dispatcher tables") \
    ROUTINE_NAME(tick_TitleCardsES_1, tick_start_TitleCardsES_profile_loaded, "the dispatcher tables") \
    ROUTINE_NAME(start_of_layout_Base, start_of_layout_Base_apply_settings, "the start-of-layout table") \
    ROUTINE_NAME(update_button_type_TitleCards, titlecards_detect_controller, "the start-of-layout table") \
    ROUTINE_NAME(on_function_apply_settings, on_function_apply_options, "the thunk table") \
    ROUTINE_NAME(on_function_drill2_cycle_slow, on_function_worm_drill2_slow, "the thunk table") \
    ROUTINE_NAME(on_function_drill2_cycle_fast, on_function_worm_drill2_fast, "the thunk table") \
    ROUTINE_NAME(on_function_drill_cycle_slow, on_function_worm_drill_slow, "the thunk table") \
    ROUTINE_NAME(on_function_drill_cycle_fast, on_function_worm_drill_fast, "the thunk table") \
    ROUTINE_NAME(on_function_drill_grind, on_function_worm_drill_strike, "the thunk table") \
    ROUTINE_NAME(on_function_pop_bullet, on_function_bullet_pop, "the thunk table") \
    ROUTINE_NAME(on_function_flash_instance, on_function_flash_hanging_platform, "the thunk table") \
    ROUTINE_NAME(on_function_toggle_chrma, on_function_toggle_page_chrma, "the thunk table") \
    ROUTINE_NAME(on_function_check_completion, on_function_completion_unlocks, "the thunk table") \
    ROUTINE_NAME(on_function_worm_slam, on_function_2Boss_worm_slam, "the thunk table") \
    ROUTINE_NAME(on_function_drill_recoil, on_function_drill_launch, "the thunk table") \
    ROUTINE_NAME(on_function_hide_input_confirm, on_function_close_confirm, "the thunk table") \
    ROUTINE_NAME(on_function_slot_totals, on_function_save_and_quit, "the thunk table") \
    ROUTINE_NAME(on_function_worm_fire, on_function_2Boss_worm_fire, "the thunk table") \
    ROUTINE_NAME(on_function_rider_flash, on_function_1Boss_rider_flash, "the thunk table") \
    ROUTINE_NAME(on_function_horde_spawner_flash, on_function_4_4_narling_carrier_flash, "the thunk table") \
    ROUTINE_NAME(on_function_menu_back, on_function_back, "the thunk table") \
    ROUTINE_NAME(on_function_menu_confirm, on_function_confirm, "the thunk table") \
    ROUTINE_NAME(on_function_slot_prompt, on_function_open_input_confirm, "the thunk table") \
    ROUTINE_NAME(on_function_erupt_vent, on_function_vent_erupt, "the thunk table") \
    ROUTINE_NAME(on_function_pause_select, on_function_pause_confirm, "the thunk table") \
    ROUTINE_NAME(on_function_menu_next, on_function_menu_down, "the thunk table") \
    ROUTINE_NAME(on_function_menu_previous, on_function_menu_up, "the thunk table") \
    ROUTINE_NAME(on_function_mint_drill_in, on_function_3Boss_mint_drill_entry, "the thunk table") \
    ROUTINE_NAME(on_function_mint_rev, on_function_3Boss_mint_rev, "the thunk table") \
    ROUTINE_NAME(on_function_mint_face_player, on_function_3Boss_mint_face_player, "the thunk table") \
    ROUTINE_NAME(call_confirm, call_menu_confirm, "the title and menu key blocks") \
    ROUTINE_NAME(call_completion_unlocks, call_check_completion, "the start-of-layout table") \
    ROUTINE_NAME(call_background_unlocks, call_check_sticker_pages, "the start-of-layout table") \
    ROUTINE_NAME(sticker_pages_complete, award_unlock_bgs, "the Shop body of check_sticker_pages") \
    ROUTINE_NAME(tick_start_Global_destroy_when_done, anim_finished_destroy, "the one-shot effect blocks") \
    ROUTINE_NAME(tick_start_Global_destroy_when_done_running, anim_finished_destroy_unless_paused, "the one-shot effect blocks") \
    ROUTINE_NAME(value_equals_instance, value_is_instance_ref, "the function bodies") \
    ROUTINE_NAME(tick_begin_Global_dropthrough_jump, tick_begin_Global_54, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_jump, tick_begin_Global_55, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_crusher, tick_begin_Global_56, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_crusher_water, tick_begin_Global_57, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_water_jump, tick_begin_Global_60, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_boost_terrain, tick_begin_Global_58, "the tick-begin table") \
    ROUTINE_NAME(tick_begin_Global_boost_breakables, tick_begin_Global_59, "the tick-begin table") \
    ROUTINE_NAME(Global_player_boost_terrain, Global_drill_boost_tilemap, "the keyboard boost blocks") \
    ROUTINE_NAME(Global_player_boost_breakables, Global_drill_boost_breakable, "the keyboard boost blocks") \
    ROUTINE_NAME(Global_player_jump, Global_jump_pressed, "the keyboard jump block") \
    ROUTINE_NAME(Global_player_crusher, Global_crusher_start, "the keyboard crusher block") \
    ROUTINE_NAME(Global_player_crusher_water, Global_crusher_start_wet, "the keyboard crusher block") \
    ROUTINE_NAME(tick_start_Global_player_intro0, anim_finished_Global_QuimboPlayer_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_player_intro1, anim_finished_Global_QuimboPlayer_2, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_player_outro0, anim_finished_Global_QuimboPlayer_3, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_player_land, anim_finished_Global_QuimboPlayer_4, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_drill_flip, anim_finished_Global_QuimboPlayer_5, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_drill_spin, anim_finished_Global_QuimboPlayer_6, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_music_4_3, anim_finished_Global_LockonDrill_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_socket_full, anim_finished_Global_SkullCoinSocket_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_cannon_end, anim_finished_Global_Cannon_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_goal_flag, anim_finished_Global_GoalFlag_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_axis_cannon, anim_finished_Global_AxisCannon_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_rocket_lockon, anim_finished_Global_RocketLauncher_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_rocket_charge, anim_finished_Global_RocketLauncher_2, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_lockon_drill, anim_finished_Global_LockonDrill_2, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_keylock_open, anim_finished_Global_KeyLock_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_bullet_pop, anim_finished_Global_Bullet_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_ghost_bullet_pop, anim_finished_Global_Bullet_2, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_copter_throw, anim_finished_Global_CopterSoldier_1, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_copter_rifle, anim_finished_Global_CopterSoldier_2, "the animation-finished table") \
    ROUTINE_NAME(tick_start_Global_copter_rifle_idle, anim_finished_Global_CopterSoldier_3, "the animation-finished table") \
    ROUTINE_NAME(call_vibrate_QuimboDrill, call_vibrate_20, "the drill events") \
    ROUTINE_NAME(call_vibrate_Breakables_DrillTilemaps, call_vibrate_21, "the drill events") \
    ROUTINE_NAME(call_vibrate_Water, call_vibrate_22, "the drill events") \
    ROUTINE_NAME(call_vibrate_WaterTiles_Water, call_vibrate_23, "the drill events") \
    ROUTINE_NAME(call_vibrate_DrillTilemaps, call_vibrate_24, "the drill events") \
    ROUTINE_NAME(call_vibrate_Breakables, call_vibrate_25, "the drill events") \
    ROUTINE_NAME(call_screenshake_QuimboDrill, call_screenshake_40, "the drill events") \
    ROUTINE_NAME(call_screenshake_TerrainTilemaps, call_screenshake_41, "the drill events") \
    ROUTINE_NAME(call_cancel_player_action, call_drill_recoil_10, "the drill events") \
    ROUTINE_NAME(call_cancel_player_action_TerrainTilemaps, call_drill_recoil_23, "the drill events") \
    ROUTINE_NAME(call_vibrate_WaterBody, call_vibrate_26, "the drill events") \
    ROUTINE_NAME(call_cancel_player_action_Water, call_drill_recoil_11, "the drill events") \
    ROUTINE_NAME(on_function_cancel_player_action, on_function_drill_launch, "the drill events") \
    ROUTINE_NAME(tick_start_Global_mecha_startup, anim_finished_Global_MechaSuit_1, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_start_Global_mecha_shutdown_run, anim_finished_Global_MechaSuit_2, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_start_Global_mecha_shutdown_turn, anim_finished_Global_MechaSuit_3, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_start_Global_mecha_off, anim_finished_Global_MechaSuit_4, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_start_Global_mecha_crouch, anim_finished_Global_MechaSuit_11, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_start_Global_mecha_on, anim_finished_Global_MechaSuit_12, "the mecha suit's animation chains") \
    ROUTINE_NAME(tick_begin_Global_socket_flag, tick_begin_Global_64, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_socket_elevator, tick_begin_Global_65, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_socket_wheel, tick_begin_Global_66, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_socket_cart, tick_begin_Global_67, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_socket_pump, tick_begin_Global_68, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_drop_rocket_launcher, tick_begin_Global_69, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_drop_lockon_drill, tick_begin_Global_70, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_mecha_cancel, tick_begin_Global_71, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_mecha_drill, tick_begin_Global_72, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_drop_key, tick_begin_Global_73, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_narmobile_cancel, tick_begin_Global_74, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_narmobile_jump, tick_begin_Global_75, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_Global_music_1_1, tick_begin_Global_1, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_1_2, tick_begin_Global_2, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_1_3, tick_begin_Global_3, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_1_A, tick_begin_Global_4, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_2_1, tick_begin_Global_5, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_2_2, tick_begin_Global_6, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_2_3, tick_begin_Global_7, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_2_4, tick_begin_Global_8, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_2_A, tick_begin_Global_9, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_1, tick_begin_Global_10, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_2, tick_begin_Global_11, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_2_layer, tick_begin_Global_12, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_3, tick_begin_Global_13, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_4, tick_begin_Global_14, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_3_A, tick_begin_Global_15, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_4_1, tick_begin_Global_16, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_4_2, tick_begin_Global_17, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_4_3, tick_begin_Global_18, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_music_4_A, tick_begin_Global_19, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_last_key_readout, tick_begin_Global_20, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_rebind_capture, tick_begin_Global_21, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fullscreen_key, tick_begin_Global_22, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_reset_save_key, tick_begin_Global_23, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_pad_buttons_key, tick_begin_Global_24, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_devhud_key, tick_begin_Global_25, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_devmenu_key, tick_begin_Global_26, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_restart_key, tick_begin_Global_27, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_restart_here_key, tick_begin_Global_28, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_step_key, tick_begin_Global_29, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_freeze_key, tick_begin_Global_30, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_flymode_key, tick_begin_Global_31, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_mecha_key, tick_begin_Global_32, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_exit_key, tick_begin_Global_33, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_warp_back, tick_begin_Global_34, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_warp_next, tick_begin_Global_35, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_warp_down, tick_begin_Global_36, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_fly_warp_up, tick_begin_Global_37, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_health_down_key, tick_begin_Global_38, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_health_up_key, tick_begin_Global_39, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_back_key, tick_begin_Global_40, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_pause_key, tick_begin_Global_41, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_pause_up, tick_begin_Global_42, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_pause_down, tick_begin_Global_43, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_pause_select, tick_begin_Global_44, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_confirm, tick_begin_Global_45, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_cancel, tick_begin_Global_46, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_up, tick_begin_Global_47, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_down, tick_begin_Global_48, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_left, tick_begin_Global_49, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_options_right, tick_begin_Global_50, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_exit_prompt_cancel, tick_begin_Global_51, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_exit_prompt_accept, tick_begin_Global_52, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_results_skip, tick_begin_Global_53, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_jump_release, tick_begin_Global_76, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_up_tiles, tick_begin_Global_77, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_down_tiles, tick_begin_Global_78, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_left_tiles, tick_begin_Global_79, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_right_tiles, tick_begin_Global_80, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_up_breakables, tick_begin_Global_81, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_down_breakables, tick_begin_Global_82, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_left_breakables, tick_begin_Global_83, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_drill_release_right_breakables, tick_begin_Global_84, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_rocket_release, tick_begin_Global_85, "the Global key blocks") \
    ROUTINE_NAME(tick_begin_Global_mecha_jump_release, tick_begin_Global_86, "the Global key blocks") \
    ROUTINE_NAME(global_music_cues, Global_level_music, "the Global body") \
    ROUTINE_NAME(global_play_timers, Global_play_timers, "the Global body") \
    ROUTINE_NAME(global_level_timer, Global_level_timer, "the play timers") \
    ROUTINE_NAME(global_timer_text, Global_timer_text, "the Global body") \
    ROUTINE_NAME(global_player_entrance, Global_player_entrance, "the Global body") \
    ROUTINE_NAME(global_curtain_open, Global_curtain_open, "the Global body") \
    ROUTINE_NAME(global_curtain_close, Global_curtain_close, "the Global body") \
    ROUTINE_NAME(global_hud, Global_hud, "the Global body") \
    ROUTINE_NAME(global_checkpoints, Global_checkpoints, "the Global body") \
    ROUTINE_NAME(global_menus, Global_pause_menu, "the Global body") \
    ROUTINE_NAME(global_pause_toggle, Global_pause_toggle, "the Global body") \
    ROUTINE_NAME(tick_begin_Global_pause_toggle, Global_pause_toggle, "the pause key block") \
    ROUTINE_NAME(global_pause_open, Global_pause_open_wait, "the pause toggle") \
    ROUTINE_NAME(global_pause_timer_hide, Global_pause_close_timer_text, "the pause toggle") \
    ROUTINE_NAME(tick_begin_Global_pause_select_item, Global_pause_select_item, "the pause select key") \
    ROUTINE_NAME(on_function_pause_confirm_item, Global_pause_select_item, "the pause confirm function") \
    ROUTINE_NAME(on_function_pause_confirm_resume_after_1, Global_pause_continue_wait, "the pause confirm function") \
    ROUTINE_NAME(sheet_Global_hide_timer_text, Global_pause_continue_timer_text, "the pause back function") \
    ROUTINE_NAME(global_exit_dialog_close, Global_exit_prompt_close, "the pause back function") \
    ROUTINE_NAME(sheet_Global_pause_confirm_close_reset, Global_exit_prompt_close, "the pause back function") \
    ROUTINE_NAME(global_left_stick_flag, Global_left_stick, "the Global body") \
    ROUTINE_NAME(global_direction_inputs, Global_direction_bindings, "the Global and Stickerbook bodies") \
    ROUTINE_NAME(global_input_glyph_refresh, Global_input_glyph, "the Global body") \
    ROUTINE_NAME(call_cancel_MenuWindow, call_menu_back, "the options keys") \
    ROUTINE_NAME(call_confirm_MenuWindow, call_menu_confirm_1, "the options keys") \
    ROUTINE_NAME(call_up_MenuWindow, call_menu_previous, "the options keys") \
    ROUTINE_NAME(call_down_MenuWindow, call_menu_next, "the options keys") \
    ROUTINE_NAME(call_left_MenuWindow, call_menu_left, "the options keys") \
    ROUTINE_NAME(call_right_MenuWindow, call_menu_right, "the options keys") \
    ROUTINE_NAME(tick_start_Global_stop_when_done, anim_finished_Global_WobbleBlock_1, "the one-shot effect blocks") \
    ROUTINE_NAME(Global_start_group_flags, start_of_layout_Global_group_flags, "the Global sheet body") \
    ROUTINE_NAME(start_of_layout_Global_sections, start_of_layout_Global_group_flags, "the start-of-layout order") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_1, tick_start_MainMenuES_washup_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Townsfolk_1, tick_start_MainMenuES_findcoin_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Mint_1, tick_start_MainMenuES_swordcall_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Mint_2, tick_start_MainMenuES_swordcall2_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Mint_3, tick_start_MainMenuES_backup_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Townsfolk_2, tick_start_MainMenuES_stick1_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Townsfolk_3, tick_start_MainMenuES_stick2_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Townsfolk_4, tick_start_MainMenuES_stick2_random, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Townsfolk_5, tick_start_MainMenuES_stick3_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_2, tick_start_MainMenuES_stand_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_3, tick_start_MainMenuES_shock_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_4, tick_start_MainMenuES_stumble_run, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_5, tick_start_MainMenuES_stumble_idle, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Mint_4, tick_start_MainMenuES_swordthreat_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_Mint_5, tick_start_MainMenuES_swordslash_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_QuimboActor_6, tick_start_MainMenuES_shockfall_end, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_CreditsPortrait_1, tick_start_MainMenuES_portrait_1, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_CreditsPortrait_2, tick_start_MainMenuES_portrait_2, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_CreditsPortrait_3, tick_start_MainMenuES_portrait_3, "the animation-finished table") \
    ROUTINE_NAME(anim_finished_MainMenuES_CreditsPortrait_4, tick_start_MainMenuES_portrait_4, "the animation-finished table") \
    ROUTINE_NAME(start_of_layout_trees_no_collisions, start_of_layout_MainMenuES_tree_scenery, "the start-of-layout table") \
    ROUTINE_NAME(tick_begin_MainMenuES_2, tick_begin_MainMenuES_rebind_keys, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_1, tick_begin_MainMenuES_title_music, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_3, tick_begin_MainMenuES_music_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_4, tick_begin_MainMenuES_fullscreen_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_5, tick_begin_MainMenuES_enter_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_6, tick_begin_MainMenuES_escape_key, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_7, tick_begin_MainMenuES_quit_prompt, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_8, tick_begin_MainMenuES_confirm, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_9, tick_begin_MainMenuES_grapple, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_10, tick_begin_MainMenuES_cancel, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_11, tick_begin_MainMenuES_options_up, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_12, tick_begin_MainMenuES_options_down, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_13, tick_begin_MainMenuES_options_left, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_14, tick_begin_MainMenuES_options_right, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_15, tick_begin_MainMenuES_slot_up, "the dispatcher tables") \
    ROUTINE_NAME(tick_begin_MainMenuES_16, tick_begin_MainMenuES_slot_down, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_1, tick_start_MainMenuES_save_done, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_2, tick_start_MainMenuES_profile_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_3, tick_start_MainMenuES_stickerbook1_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_4, tick_start_MainMenuES_stickerbook2_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_5, tick_start_MainMenuES_stickerbook3_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_6, tick_start_MainMenuES_slot1_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_7, tick_start_MainMenuES_slot2_loaded, "the dispatcher tables") \
    ROUTINE_NAME(tick_MainMenuES_8, tick_start_MainMenuES_slot3_loaded, "the dispatcher tables") \
    ROUTINE_NAME(start_of_layout_MainMenu_block, start_of_layout_MainMenuES_setup, "the start-of-layout table") \
    ROUTINE_NAME(update_button_type, mainmenu_detect_controller, "the start-of-layout table") \
    ROUTINE_NAME(call_grapple_MenuWindow, call_slot_prompt, "the main menu key blocks") \
    ROUTINE_NAME(call_open_input_confirm, call_slot_prompt, "the slot prompt") \
    ROUTINE_NAME(call_option_left, call_menu_left, "the options window") \
    ROUTINE_NAME(call_option_right, call_menu_right, "the options window") \
    ROUTINE_NAME(call_menu_up, call_menu_previous, "the options window") \
    ROUTINE_NAME(call_menu_down, call_menu_next, "the options window") \
    ROUTINE_NAME(call_load_language_settings, call_load_language_1, "the options window") \
    ROUTINE_NAME(call_refresh_bindings_plain, call_refresh_bindings_1, "the controls page") \
    ROUTINE_NAME(on_function_option_left, on_function_menu_left, "the options window") \
    ROUTINE_NAME(on_function_option_right, on_function_menu_right, "the options window") \
    ROUTINE_NAME(bind_capture, bind_capture_wait, "the pad button capture") \
    ROUTINE_NAME(on_function_cancel, on_function_back, "the main menu key blocks") \
    ROUTINE_NAME(on_function_up, on_function_menu_up, "the main menu key blocks") \
    ROUTINE_NAME(on_function_down, on_function_menu_down, "the main menu key blocks") \
    ROUTINE_NAME(on_function_left, on_function_menu_left, "the main menu key blocks") \
    ROUTINE_NAME(on_function_right, on_function_menu_right, "the main menu key blocks") \
    ROUTINE_NAME(on_function_grapple, on_function_open_input_confirm, "the main menu key blocks") \

#define ROUTINE_OTHER_NAME(other, defined, where) inline constexpr auto other = &defined;
ROUTINE_NAMES(ROUTINE_OTHER_NAME)
#undef ROUTINE_OTHER_NAME
