// The one table of routine names: where one routine is called by two names, the name the
// code defines and the other name, which is kept here as a pointer to the same routine so that
// both stay findable. ROUTINE_NAME(other name, name defined, where the other name is used).
#pragma once

#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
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
    ROUTINE_NAME(call_confirm_MenuWindow, call_menu_confirm, "the main menu key blocks") \
    ROUTINE_NAME(call_cancel_MenuWindow, call_menu_back, "the main menu key blocks") \
    ROUTINE_NAME(call_grapple_MenuWindow, call_slot_prompt, "the main menu key blocks") \
    ROUTINE_NAME(call_open_input_confirm, call_slot_prompt, "the slot prompt") \
    ROUTINE_NAME(call_up_MenuWindow, call_menu_previous, "the main menu key blocks") \
    ROUTINE_NAME(call_down_MenuWindow, call_menu_next, "the main menu key blocks") \
    ROUTINE_NAME(call_left_MenuWindow, call_menu_left, "the main menu key blocks") \
    ROUTINE_NAME(call_right_MenuWindow, call_menu_right, "the main menu key blocks") \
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
