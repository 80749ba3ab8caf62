// The one table of routine names: where one routine is called by two names, the name the
// code defines and the other name, which is kept here as a pointer to the same routine so that
// both stay findable. ROUTINE_NAME(other name, name defined, where the other name is used).
#pragma once

#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/global/on_foot.h"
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

#define ROUTINE_OTHER_NAME(other, defined, where) inline constexpr auto other = &defined;
ROUTINE_NAMES(ROUTINE_OTHER_NAME)
#undef ROUTINE_OTHER_NAME
