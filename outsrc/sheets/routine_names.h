// The one table of routine names: where one routine is called by two names, the name the
// code defines and the other name, which is kept here as a pointer to the same routine so that
// both stay findable. ROUTINE_NAME(other name, name defined, where the other name is used).
#pragma once

#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_blocks.h"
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
    ROUTINE_NAME(tick_start_Global_stop_when_done, anim_finished_Global_WobbleBlock_1, "the one-shot effect blocks") \
    ROUTINE_NAME(tick_start_Global_cannon_end, anim_finished_Global_Cannon_1, "the one-shot effect blocks") \
    ROUTINE_NAME(tick_start_Global_keylock_open, anim_finished_Global_KeyLock_1, "the one-shot effect blocks") \
    ROUTINE_NAME(Global_start_group_flags, start_of_layout_Global_group_flags, "the Global sheet body") \
    ROUTINE_NAME(on_function_cancel_player_action, on_function_drill_launch, "the hazard events of the Global body") \
    ROUTINE_NAME(start_of_layout_Global_sections, start_of_layout_Global_group_flags, "the start-of-layout order") \

#define ROUTINE_OTHER_NAME(other, defined, where) inline constexpr auto other = &defined;
ROUTINE_NAMES(ROUTINE_OTHER_NAME)
#undef ROUTINE_OTHER_NAME
