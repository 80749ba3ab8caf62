// The dispatcher tables against the rows the game's event sheets define: every pass in order,
// row by row, with the names the rows give their blocks; and the real dispatchers walking them
// for the sheet sets the layouts include, a commit after each group.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"
#include "runtime/frames/frames.h"
#include "runtime/support/test_scene.h"

namespace {

struct ExpectedRow {
    int32_t group;
    SheetId sheet;
    int32_t type_id;
    const char* blocks;
};

// Tick-begin rows: group, sheet, blocks ("a_1..3" stands for a_1, a_2, a_3).
const ExpectedRow tick_begin_expected[] = {
    {1, sheet_MainMenuES, -1, "tick_begin_MainMenuES_1"},
    {1, sheet_World_MapES, -1, "tick_begin_World_MapES_1..2"},
    {1, sheet_Global, -1, "tick_begin_Global_1..19"},
    {1, sheet_1_BossES, -1, "tick_begin_1_BossES_1"},
    {1, sheet_2_BossES, -1, "tick_begin_2_BossES_1"},
    {1, sheet_3_BossES, -1, "tick_begin_3_BossES_1"},
    {1, sheet_4_4ES, -1, "tick_begin_4_4ES_1"},
    {1, sheet_4_BossES, -1, "tick_begin_4_BossES_1"},
    {1, sheet_StickerbookES, -1, "tick_begin_StickerbookES_1..2"},
    {1, sheet_CreditsES, -1, "tick_begin_CreditsES_1"},
    {2, sheet_TitleCardsES, -1, "tick_begin_TitleCardsES_1"},
    {2, sheet_MainMenuES, -1, "tick_begin_TitleCardsES_1, tick_begin_MainMenuES_2"},
    {2, sheet_World_MapES, -1, "tick_begin_TitleCardsES_1"},
    {2, sheet_Global, -1, "tick_begin_TitleCardsES_1, tick_begin_Global_20..21"},
    {2, sheet_StickerbookES, -1, "tick_begin_TitleCardsES_1"},
    {2, sheet_CreditsES, -1, "tick_begin_TitleCardsES_1"},
    {3, sheet_TitleCardsES, -1, "tick_begin_TitleCardsES_2..4"},
    {3, sheet_MainMenuES, -1, "tick_begin_TitleCardsES_2, tick_begin_MainMenuES_3..7"},
    {3, sheet_World_MapES, -1, "tick_begin_World_MapES_3..22"},
    {3, sheet_Global, -1, "tick_begin_Global_22..39, tick_begin_World_MapES_16..18, tick_begin_World_MapES_7, tick_begin_Global_40, tick_begin_World_MapES_3"},
    {3, sheet_3_BossES, -1, "tick_begin_3_BossES_2..3"},
    {3, sheet_4_BossES, -1, "tick_begin_4_BossES_2"},
    {3, sheet_DevMenuES, -1, "tick_begin_DevMenuES_1..19"},
    {3, sheet_StickerbookES, -1, "tick_begin_World_MapES_9, tick_begin_StickerbookES_3..18"},
    {3, sheet_CreditsES, -1, "tick_begin_World_MapES_9, tick_begin_CreditsES_2"},
    {3, sheet_DemoEndES, -1, "tick_begin_DemoEndES_1"},
    {4, sheet_TitleCardsES, -1, "tick_begin_TitleCardsES_5"},
    {4, sheet_MainMenuES, -1, "tick_begin_MainMenuES_8..16"},
    {4, sheet_World_MapES, -1, "tick_begin_World_MapES_23..33"},
    {4, sheet_Global, -1, "tick_begin_Global_41..75"},
    {4, sheet_1_BossES, -1, "tick_begin_1_BossES_2..3"},
    {4, sheet_ShopES, -1, "tick_begin_ShopES_1..4"},
    {4, sheet_2_BossES, -1, "tick_begin_2_BossES_2"},
    {4, sheet_3_BossES, -1, "tick_begin_3_BossES_4"},
    {4, sheet_4_BossES, -1, "tick_begin_TitleCardsES_5, tick_begin_4_BossES_3..5"},
    {4, sheet_StickerbookES, -1, "tick_begin_StickerbookES_19"},
    {4, sheet_CreditsES, -1, "tick_begin_TitleCardsES_5, tick_begin_4_BossES_3"},
    {5, sheet_Global, -1, "tick_begin_Global_76..86"},
    {6, sheet_Global, -1, "tick_begin_Global_87..88"},
    {6, sheet_1_BossES, -1, "tick_begin_1_BossES_load_music"},
    {6, sheet_4_4ES, -1, "tick_begin_4_4ES_load_music"},
    {6, sheet_4_BossES, -1, "tick_begin_4_BossES_6, tick_begin_4_BossES_load_music, tick_begin_4_BossES_load_naro_reset"},
};
const ExpectedRow start_of_tick_expected[] = {
    {1, sheet_MainMenuES, -1, "tick_MainMenuES_1"},
    {1, sheet_World_MapES, -1, "tick_World_MapES_1"},
    {1, sheet_Global, -1, "tick_Global_1"},
    {1, sheet_DemoEndES, -1, "tick_DemoEndES_1..2"},
    {2, sheet_World_MapES, -1, "tick_World_MapES_2..3"},
    {2, sheet_DevMenuES, -1, "tick_DevMenuES_1"},
    {3, sheet_TitleCardsES, -1, "tick_TitleCardsES_1"},
    {3, sheet_MainMenuES, -1, "tick_MainMenuES_2..8"},
    {3, sheet_Global, -1, "tick_Global_2..7"},
    {4, sheet_TitleCardsES, -1, "tick_TitleCardsES_2"},
    {5, sheet_StickerbookES, -1, "tick_StickerbookES_1..3"},
};
const ExpectedRow pass_a_expected[] = {
    {0, sheet_MainMenuES, 360, "anim_finished_destroy"},  // DustPuff
    {0, sheet_MainMenuES, 376, "anim_finished_destroy"},  // EffectPuff
    {0, sheet_World_MapES, 183, "anim_finished_destroy"},  // MapClearMarker
    {0, sheet_Global, 360, "anim_finished_destroy"},  // DustPuff
    {0, sheet_Global, 412, "anim_finished_destroy_unless_paused"},  // MashPrompt
    {0, sheet_Global, 507, "anim_finished_Global_WobbleBlock_1"},  // WobbleBlock
    {0, sheet_Global, 431, "anim_finished_destroy"},  // SparkEffect
    {0, sheet_Global, 356, "anim_finished_Global_CopterSoldier_1..3"},  // CopterSoldier
    {0, sheet_Global, 245, "anim_finished_destroy"},  // DefeatFx
    {0, sheet_Global, 32, "anim_finished_destroy"},  // TreasureChest
    {0, sheet_Global, 175, "anim_finished_destroy"},  // SecretStone
    {0, sheet_Global, 52, "anim_finished_destroy"},  // Explosion
    {0, sheet_Global, 376, "anim_finished_destroy_unless_paused"},  // EffectPuff
    {0, sheet_Global, 450, "anim_finished_destroy"},  // Splash
    {0, sheet_ShopES, 426, "anim_finished_ShopES_NpcCharacter_1"},  // NpcCharacter
    {0, sheet_4_BossES, 490, "anim_finished_4_BossES_Boss4DrillFx_1"},  // Boss4DrillFx
    {0, sheet_4_BossES, 328, "anim_finished_destroy"},  // NaroSpell
    {0, sheet_StickerbookES, 376, "anim_finished_destroy"},  // EffectPuff
};
const ExpectedRow pass_b_expected[] = {
    {0, sheet_MainMenuES, 453, "anim_finished_MainMenuES_QuimboActor_1"},  // QuimboActor
    {0, sheet_MainMenuES, 182, "anim_finished_MainMenuES_Townsfolk_1"},  // Townsfolk
    {0, sheet_MainMenuES, 130, "anim_finished_MainMenuES_Mint_1..3"},  // Mint
    {0, sheet_MainMenuES, 182, "anim_finished_MainMenuES_Townsfolk_2..5"},  // Townsfolk
    {0, sheet_MainMenuES, 453, "anim_finished_MainMenuES_QuimboActor_2..5"},  // QuimboActor
    {0, sheet_MainMenuES, 130, "anim_finished_MainMenuES_Mint_4..5"},  // Mint
    {0, sheet_MainMenuES, 453, "anim_finished_MainMenuES_QuimboActor_6"},  // QuimboActor
    {0, sheet_MainMenuES, 522, "anim_finished_MainMenuES_CreditsPortrait_1..4"},  // CreditsPortrait
    {0, sheet_World_MapES, 386, "anim_finished_World_MapES_MapLock_1"},  // MapLock
    {0, sheet_World_MapES, 438, "anim_finished_World_MapES_WorldMapScenery_1..4"},  // WorldMapScenery
    {0, sheet_Global, 196, "anim_finished_Global_LockonDrill_1"},  // LockonDrill
    {0, sheet_Global, 38, "anim_finished_Global_QuimboPlayer_1..2"},  // QuimboPlayer
    {0, sheet_Global, 26, "anim_finished_Global_SkullCoinSocket_1"},  // SkullCoinSocket
    {0, sheet_Global, 38, "anim_finished_Global_QuimboPlayer_3..6"},  // QuimboPlayer
    {0, sheet_Global, 65, "anim_finished_Global_Cannon_1"},  // Cannon
    {0, sheet_Global, 201, "anim_finished_Global_GoalFlag_1"},  // GoalFlag
    {0, sheet_Global, 433, "anim_finished_Global_AxisCannon_1"},  // AxisCannon
    {0, sheet_Global, 383, "anim_finished_Global_RocketLauncher_1..2"},  // RocketLauncher
    {0, sheet_Global, 196, "anim_finished_Global_LockonDrill_2"},  // LockonDrill
    {0, sheet_Global, 324, "anim_finished_Global_MechaSuit_1..10, anim_finished_Global_MechaSuit_4, anim_finished_Global_MechaSuit_11..15"},  // MechaSuit
    {0, sheet_Global, 117, "anim_finished_Global_KeyLock_1"},  // KeyLock
    {0, sheet_Global, 45, "anim_finished_Global_Bullet_1..7"},  // Bullet
    {0, sheet_Global, 266, "anim_finished_Global_BossBullet_1..9"},  // BossBullet
    {0, sheet_Global, 461, "anim_finished_Global_Beetle_1..8"},  // Beetle
    {0, sheet_Global, 209, "anim_finished_Global_Narling_1..5"},  // Narling
    {0, sheet_Global, 187, "anim_finished_Global_NarlingSpawner_1..2"},  // NarlingSpawner
    {0, sheet_Global, 234, "anim_finished_Global_WaitingNarling_1"},  // WaitingNarling
    {0, sheet_Global, 51, "anim_finished_Global_Narcrow_1..5"},  // Narcrow
    {0, sheet_Global, 237, "anim_finished_Global_PanicNarling_1"},  // PanicNarling
    {0, sheet_Global, 509, "anim_finished_Global_PipeEnemy_1..2"},  // PipeEnemy
    {0, sheet_Global, 244, "anim_finished_Global_Lookout_1"},  // Lookout
    {0, sheet_Global, 416, "anim_finished_Global_Lookout_1, anim_finished_Global_PipeEnemy_2"},  // NarlingGunner
    {0, sheet_Global, 146, "anim_finished_Global_BreakableBoat_1"},  // BreakableBoat
    {0, sheet_Global, 77, "anim_finished_Global_PanicNarling_1, anim_finished_Global_Pyro_1"},  // Pyro
    {0, sheet_Global, 496, "anim_finished_Global_NarCook_1..4"},  // NarCook
    {0, sheet_Global, 297, "anim_finished_Global_KnifeCook_1..3"},  // KnifeCook
    {0, sheet_Global, 227, "anim_finished_Global_PalaceCook_1..4"},  // PalaceCook
    {0, sheet_Global, 356, "anim_finished_Global_CopterSoldier_4..5"},  // CopterSoldier
    {0, sheet_Global, 20, "anim_finished_Global_PipeEnemy_2"},  // Turret
    {0, sheet_Global, 84, "anim_finished_Global_Mortar_1"},  // Mortar
    {0, sheet_Global, 322, "anim_finished_Global_DrillRocket_1..2"},  // DrillRocket
    {0, sheet_Global, 104, "anim_finished_Global_Fish_1..2"},  // Fish
    {0, sheet_Global, 203, "anim_finished_Global_EmergingHazard_1"},  // EmergingHazard
    {0, sheet_Global, 46, "anim_finished_Global_NarMobileBody_1..2"},  // NarMobileBody
    {0, sheet_Global, 165, "anim_finished_Global_IceBlock_1..3"},  // IceBlock
    {0, sheet_Global, 205, "anim_finished_Global_BreakableHouse_1..2"},  // BreakableHouse
    {0, sheet_Global, 361, "anim_finished_Global_BracketPlatform_1"},  // BracketPlatform
    {0, sheet_Global, 165, "anim_finished_Global_IceBlock_4..9"},  // IceBlock
    {0, sheet_Global, 519, "anim_finished_Global_CollapsingBlock_1..2"},  // CollapsingBlock
    {0, sheet_Global, 516, "anim_finished_Global_WanderingCritter_1"},  // WanderingCritter
    {0, sheet_Global, 400, "anim_finished_Global_Bird_1..3"},  // Bird
    {0, sheet_Global, 38, "anim_finished_Global_QuimboPlayer_7"},  // QuimboPlayer
    {0, sheet_Global, 426, "anim_finished_Global_NpcCharacter_1..3"},  // NpcCharacter
    {0, sheet_1_1ES, 426, "anim_finished_1_1ES_NpcCharacter_1"},  // NpcCharacter
    {0, sheet_1_BossES, 524, "anim_finished_1_BossES_Rider_1..3"},  // Rider
    {0, sheet_1_BossES, 38, "anim_finished_1_BossES_QuimboPlayer_1"},  // QuimboPlayer
    {0, sheet_1_BossES, 380, "anim_finished_1_BossES_Boss1Brute_1..5"},  // Boss1Brute
    {0, sheet_1_BossES, 524, "anim_finished_1_BossES_Rider_4..6"},  // Rider
    {0, sheet_1_BossES, 129, "anim_finished_Global_PipeEnemy_2, anim_finished_1_BossES_BossGun_1..2"},  // BossGun
    {0, sheet_1_BossES, 524, "anim_finished_1_BossES_Rider_7..11"},  // Rider
    {0, sheet_ShopES, 182, "anim_finished_ShopES_Townsfolk_1..2"},  // Townsfolk
    {0, sheet_2_AES, 134, "anim_finished_2_AES_Volcano_1"},  // Volcano
    {0, sheet_2_BossES, 200, "anim_finished_2_BossES_WormHead_1..2"},  // WormHead
    {0, sheet_2_BossES, 130, "anim_finished_2_BossES_Mint_1"},  // Mint
    {0, sheet_2_BossES, 38, "anim_finished_2_BossES_QuimboPlayer_1..3"},  // QuimboPlayer
    {0, sheet_3_4ES, 156, "anim_finished_3_4ES_WavingWalker_1"},  // WavingWalker
    {0, sheet_3_4ES, 213, "anim_finished_3_4ES_CyclopsEye_1"},  // CyclopsEye
    {0, sheet_3_4ES, 427, "anim_finished_3_4ES_CyclopsFace_1..3"},  // CyclopsFace
    {0, sheet_3_4ES, 264, "anim_finished_3_4ES_CyclopsHead_1"},  // CyclopsHead
    {0, sheet_3_4ES, 427, "anim_finished_3_4ES_CyclopsFace_4"},  // CyclopsFace
    {0, sheet_3_AES, 426, "anim_finished_3_AES_NpcCharacter_1..4"},  // NpcCharacter
    {0, sheet_3_BossES, 130, "anim_finished_3_BossES_Mint_1..2"},  // Mint
    {0, sheet_3_BossES, 38, "anim_finished_3_BossES_QuimboPlayer_1..3"},  // QuimboPlayer
    {0, sheet_3_BossES, 130, "anim_finished_3_BossES_Mint_3..6"},  // Mint
    {0, sheet_3_BossES, 182, "anim_finished_3_BossES_Townsfolk_1..2"},  // Townsfolk
    {0, sheet_3_BossES, 130, "anim_finished_3_BossES_Mint_7..14"},  // Mint
    {0, sheet_3_BossES, 38, "anim_finished_3_BossES_QuimboPlayer_4"},  // QuimboPlayer
    {0, sheet_3_BossES, 130, "anim_finished_3_BossES_Mint_15..16"},  // Mint
    {0, sheet_4_BossES, 130, "anim_finished_4_BossES_Mint_1"},  // Mint
    {0, sheet_4_BossES, 227, "anim_finished_4_BossES_PalaceCook_1..2"},  // PalaceCook
    {0, sheet_4_BossES, 130, "anim_finished_4_BossES_Mint_2"},  // Mint
    {0, sheet_4_BossES, 227, "anim_finished_4_BossES_PalaceCook_3..4"},  // PalaceCook
    {0, sheet_4_BossES, 130, "anim_finished_4_BossES_Mint_3"},  // Mint
    {0, sheet_4_BossES, 227, "anim_finished_4_BossES_PalaceCook_5..6"},  // PalaceCook
    {0, sheet_4_BossES, 299, "anim_finished_2_BossES_QuimboPlayer_2, anim_finished_4_BossES_Naro_1"},  // Naro
    {0, sheet_4_BossES, 38, "anim_finished_4_BossES_QuimboPlayer_1..2"},  // QuimboPlayer
    {0, sheet_4_BossES, 299, "anim_finished_4_BossES_Naro_2..4"},  // Naro
    {0, sheet_4_BossES, 38, "anim_finished_2_BossES_QuimboPlayer_2, anim_finished_4_BossES_QuimboPlayer_3"},  // QuimboPlayer
    {0, sheet_4_BossES, 299, "anim_finished_4_BossES_Naro_5..51"},  // Naro
    {0, sheet_4_BossES, 154, "anim_finished_4_BossES_NaroGhost_1"},  // NaroGhost
    {0, sheet_4_BossES, 166, "anim_finished_4_BossES_BossHand_1"},  // BossHand
    {0, sheet_4_BossES, 295, "anim_finished_4_BossES_GrabHand_1"},  // GrabHand
    {0, sheet_4_BossES, 130, "anim_finished_4_BossES_Mint_4"},  // Mint
    {0, sheet_4_BossES, 328, "anim_finished_4_BossES_NaroSpell_1"},  // NaroSpell
    {0, sheet_4_BossES, 166, "anim_finished_4_BossES_BossHand_2"},  // BossHand
    {0, sheet_4_BossES, 295, "anim_finished_4_BossES_BossHand_2"},  // GrabHand
    {0, sheet_4_BossES, 321, "anim_finished_4_BossES_Boss4Part_1"},  // Boss4Part
    {0, sheet_4_BossES, 38, "anim_finished_4_BossES_QuimboPlayer_4"},  // QuimboPlayer
    {0, sheet_4_BossES, 130, "anim_finished_4_BossES_QuimboPlayer_4"},  // Mint
    {0, sheet_4_BossES, 38, "anim_finished_4_BossES_QuimboPlayer_5"},  // QuimboPlayer
    {0, sheet_4_BossES, 453, "anim_finished_4_BossES_QuimboActor_1..3"},  // QuimboActor
    {0, sheet_4_BossES, 299, "anim_finished_4_BossES_Naro_52..63"},  // Naro
    {0, sheet_4_BossES, 493, "anim_finished_4_BossES_NaroSkull_1..3"},  // NaroSkull
    {0, sheet_4_BossES, 299, "anim_finished_4_BossES_Naro_64"},  // Naro
    {0, sheet_4_BossES, 227, "anim_finished_4_BossES_PalaceCook_7"},  // PalaceCook
    {0, sheet_4_BossES, 459, "anim_finished_4_BossES_NarvogCrowd_1..2"},  // NarvogCrowd
    {0, sheet_1_4ES, 426, "anim_finished_Global_NpcCharacter_2"},  // NpcCharacter
    {0, sheet_StickerbookES, 516, "anim_finished_Global_WanderingCritter_1"},  // WanderingCritter
    {0, sheet_StickerbookES, 400, "anim_finished_Global_Bird_1..3"},  // Bird
    {0, sheet_StickerbookES, 427, "anim_finished_StickerbookES_CyclopsFace_1..3"},  // CyclopsFace
    {0, sheet_Animation_TestES, 38, "anim_finished_Animation_TestES_QuimboPlayer_1"},  // QuimboPlayer
    {0, sheet_CreditsES, 522, "anim_finished_MainMenuES_CreditsPortrait_1..4"},  // CreditsPortrait
    {0, sheet_DemoEndES, 522, "anim_finished_MainMenuES_CreditsPortrait_1..4"},  // CreditsPortrait
};
const ExpectedRow start_of_layout_expected[] = {
    {0, sheet_Base, -1, "start_of_layout_Base"},
    {0, sheet_DataSetup, -1, "start_of_layout_DataSetup"},
    {0, sheet_TitleCardsES, -1, "update_button_type_TitleCards, start_of_layout_TitleCards_events, start_of_layout_TitleCards_language"},
    {0, sheet_MainMenuES, -1, "start_of_layout_MainMenuES_events_1, call_load_language, start_of_layout_MainMenu_block, update_button_type, start_of_layout_MainMenuES_events_2, start_of_layout_trees_no_collisions"},
    {0, sheet_World_MapES, -1, "start_of_layout_World_MapES_events, call_check_completion, start_of_layout_World_Map_storage_cleanup, start_of_layout_World_Map_block, update_button_type, start_of_layout_World_Map_dev_position, start_of_layout_World_Map_map_lock, start_of_layout_World_Map_scenery"},
    {0, sheet_Global, -1, "start_of_layout_Global_event_1, start_of_layout_Global_events_2_16, start_of_layout_Global_setup, update_button_type, start_of_layout_Global_event_17, start_of_layout_Global_lifts, start_of_layout_Global_event_18, start_of_layout_Global_cannons, start_of_layout_Global_events_19_21, start_of_layout_Global_wheels, start_of_layout_Global_events_22_23, start_of_layout_Global_type507, start_of_layout_Global_type274, start_of_layout_Global_event_24, start_of_layout_Global_event_25, start_of_layout_Global_event_26, start_of_layout_Global_events_27_28, start_of_layout_Global_boats, start_of_layout_Global_events_29_30, start_of_layout_Global_nar_planes, start_of_layout_Global_turrets, start_of_layout_Global_event_31, start_of_layout_Global_type203, start_of_layout_Global_events_32_33, start_of_layout_Global_pins, start_of_layout_Collectible_block, start_of_layout_Global_type144, start_of_layout_Global_event_34, start_of_layout_Global_breakables, start_of_layout_Global_bracket_tiles, start_of_layout_Global_narling_pins, start_of_layout_Global_events_35_37, start_of_layout_Global_chains, start_of_layout_Global_heat_blocks, start_of_layout_Global_event_38, start_of_layout_Global_events_39_43, start_of_layout_Global_nests, start_of_layout_Global_event_44"},
    {0, sheet_1_1ES, -1, "start_of_layout_1_1ES_events, start_of_layout_1_1"},
    {0, sheet_1_3ES, -1, "start_of_layout_1_3ES_events"},
    {0, sheet_1_BossES, -1, "start_of_layout_1_BossES_events"},
    {0, sheet_ShopES, -1, "start_of_layout_ShopES_events, call_check_sticker_pages, call_collect_stickers, start_of_layout_Shop"},
    {0, sheet_2_2ES, -1, "start_of_layout_2_2ES_events"},
    {0, sheet_2_AES, -1, "start_of_layout_2_AES_events"},
    {0, sheet_2_BossES, -1, "start_of_layout_2_BossES_events, start_of_layout_2Boss"},
    {0, sheet_3_3ES, -1, ""},
    {0, sheet_3_4ES, -1, "start_of_layout_3_4ES_events"},
    {0, sheet_3_AES, -1, "start_of_layout_3_AES_events"},
    {0, sheet_3_BossES, -1, "start_of_layout_3_BossES_events, start_of_layout_3Boss"},
    {0, sheet_4_1ES, -1, "start_of_layout_4_1"},
    {0, sheet_4_2ES, -1, "start_of_layout_4_2ES_events"},
    {0, sheet_4_3ES, -1, "start_of_layout_4_3ES_events, start_of_layout_4_3"},
    {0, sheet_4_4ES, -1, "start_of_layout_4_4ES_events_1, start_of_layout_4_4, start_of_layout_4_4ES_events_2"},
    {0, sheet_4_BossES, -1, "start_of_layout_4_BossES_events, start_of_layout_4Boss"},
    {0, sheet_1_4ES, -1, "start_of_layout_1_4ES_events"},
    {0, sheet_DevMenuES, -1, "start_of_layout_DevMenuES_events"},
    {0, sheet_StickerbookES, -1, "start_of_layout_StickerbookES_events_1, start_of_layout_Stickerbook, update_button_type, start_of_layout_StickerbookES_events_2"},
    {0, sheet_Animation_TestES, -1, "start_of_layout_Animation_TestES_events"},
    {0, sheet_CreditsES, -1, "start_of_layout_CreditsES_events, start_of_layout_Credits, update_button_type"},
    {0, sheet_DemoEndES, -1, "start_of_layout_DemoEnd, start_of_layout_DemoEnd_curtain"},
};

// "a_1..3, b" -> a_1, a_2, a_3, b
std::vector<std::string> expand(const char* compact) {
    std::vector<std::string> out;
    std::stringstream in(compact);
    std::string item;
    while (std::getline(in, item, ',')) {
        item.erase(0, item.find_first_not_of(' '));
        if (item.empty()) continue;
        size_t dots = item.find("..");
        if (dots == std::string::npos) {
            out.push_back(item);
            continue;
        }
        size_t under = item.rfind('_', dots);
        std::string base = item.substr(0, under + 1);
        int first = std::stoi(item.substr(under + 1, dots - under - 1));
        int last = std::stoi(item.substr(dots + 2));
        for (int k = first; k <= last; ++k) out.push_back(base + std::to_string(k));
    }
    return out;
}

struct SeenRow {
    int32_t group;
    SheetId sheet;
    int32_t type_id;
    std::vector<std::string> names;
};

std::vector<SeenRow> rows_of(DispatchPass pass) {
    std::vector<SeenRow> rows;
    for_each_dispatch_row(
        pass,
        [](const DispatchRowView& row, void* out) {
            static_cast<std::vector<SeenRow>*>(out)->push_back(
                {row.group, row.sheet, row.type_id,
                 std::vector<std::string>(row.names, row.names + row.count)});
        },
        &rows);
    return rows;
}

template <size_t N>
void expect_rows(DispatchPass pass, const ExpectedRow (&expected)[N], const char* table) {
    std::vector<SeenRow> rows = rows_of(pass);
    ASSERT_EQ(rows.size(), N) << table;
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(std::string(table) + " row " + std::to_string(i));
        EXPECT_EQ(rows[i].group, expected[i].group);
        EXPECT_EQ(rows[i].sheet, expected[i].sheet);
        EXPECT_EQ(rows[i].type_id, expected[i].type_id);
        EXPECT_EQ(rows[i].names, expand(expected[i].blocks));
    }
}

TEST(DispatchTables, EveryPassRunsItsRowsInTheOrderTheSheetsDefine) {
    expect_rows(DispatchPass::tick_begin, tick_begin_expected, "tick begin");
    expect_rows(DispatchPass::start_of_tick, start_of_tick_expected, "start of tick");
    expect_rows(DispatchPass::animation_finished_any, pass_a_expected, "pass A");
    expect_rows(DispatchPass::animation_finished_named, pass_b_expected, "pass B");
    expect_rows(DispatchPass::start_of_layout, start_of_layout_expected, "start of layout");
}

TEST(DispatchTables, EndOfLayoutEventsRunForFourSheetsInBitOrder) {
    std::vector<SeenRow> rows = rows_of(DispatchPass::end_of_layout);
    std::vector<SheetId> sheets;
    for (const SeenRow& r : rows) sheets.push_back(r.sheet);
    EXPECT_EQ(sheets, (std::vector<SheetId>{sheet_MainMenuES, sheet_World_MapES, sheet_Global,
                                            sheet_2_BossES}));
}

// ---- The real dispatchers over the included sets of the layouts ----------------------------

std::vector<std::string> calls;

struct DispatchWalk : ::testing::Test {
    Frames& f = make_scene(1);
    void SetUp() override {
        calls.clear();
        block_observer = [](const char* name) { calls.emplace_back(name); };
        dispatch_observer = [](const char* name) { calls.push_back(std::string("> ") + name); };
    }
    void TearDown() override {
        block_observer = nullptr;
        dispatch_observer = nullptr;
        frame_state(f).included_sheets = 0;
        make_scene(0);
    }
    void include(std::initializer_list<SheetId> sheets) {
        frame_state(f).included_sheets = 0;
        for (SheetId s : sheets) frame_state(f).include_sheet(s);
    }
    // What the table says runs for the included sheets, with a commit marker after each group.
    template <size_t N>
    std::vector<std::string> expected_walk(const char* dispatcher, const ExpectedRow (&rows)[N],
                                           int32_t groups) {
        std::vector<std::string> out{std::string("> ") + dispatcher};
        for (int32_t g = 1; g <= groups; ++g) {
            for (const ExpectedRow& r : rows) {
                if (r.group != g || !frame_state(f).is_sheet_included(r.sheet)) continue;
                for (const std::string& n : expand(r.blocks)) out.push_back(n);
            }
        }
        return out;
    }
};

struct LayoutSet {
    const char* layout;
    std::initializer_list<SheetId> sheets;
};
const LayoutSet layout_sets[] = {
    {"Title Cards", {sheet_Base, sheet_DataSetup, sheet_TitleCardsES}},
    {"Main Menu", {sheet_DataSetup, sheet_MainMenuES}},
    {"World Map", {sheet_Base, sheet_DataSetup, sheet_World_MapES}},
    {"1-Boss", {sheet_Base, sheet_DataSetup, sheet_Global, sheet_1_BossES}},
    {"4-Boss", {sheet_Base, sheet_DataSetup, sheet_Global, sheet_4_BossES}},
    {"Sb3", {sheet_Base, sheet_DataSetup, sheet_StickerbookES}},
    {"Credits", {sheet_DataSetup, sheet_CreditsES}},
    {"DemoEnd", {sheet_Base, sheet_DataSetup, sheet_DemoEndES}},
};

TEST_F(DispatchWalk, TickBeginRunsTheRowsOfTheIncludedSheetsGroupByGroup) {
    for (const LayoutSet& set : layout_sets) {
        SCOPED_TRACE(set.layout);
        include(set.sheets);
        calls.clear();
        run_tick_begin_events(f);
        EXPECT_EQ(calls, expected_walk("run_tick_begin_events", tick_begin_expected, 6));
    }
}

TEST_F(DispatchWalk, StartOfTickRunsItsOncePerTickGroupsForTheIncludedSheets) {
    for (const LayoutSet& set : layout_sets) {
        SCOPED_TRACE(set.layout);
        include(set.sheets);
        calls.clear();
        run_start_of_tick_events(f);
        // No sprite has a finished animation here, so the passes call nothing.
        EXPECT_EQ(calls, expected_walk("run_start_of_tick_events", start_of_tick_expected, 5));
    }
}

// An instance created while group 1 runs is in its list when group 2 runs: every group ends with
// a commit.
TEST_F(DispatchWalk, EachGroupEndsWithACommit) {
    static Frames* frames = nullptr;
    static bool seen_in_group_2 = false;
    frames = &f;
    seen_in_group_2 = false;
    include({sheet_DataSetup, sheet_MainMenuES});
    block_observer = [](const char* name) {
        const std::string block(name);
        if (block == "tick_begin_MainMenuES_1") {
            frames->create_instance(Thing::make(0, 0, 60), 0);
        } else if (block == "tick_begin_TitleCardsES_1") {
            seen_in_group_2 = instance_lists[60].selected_count() == 1;
        }
    };
    run_tick_begin_events(f);
    EXPECT_TRUE(seen_in_group_2);
}

TEST_F(DispatchWalk, AnExcludedSheetRunsNothingAndTheDepthIsPutBack) {
    include({});
    calls.clear();
    f.event_depth = 3;
    run_tick_begin_events(f);
    run_start_of_tick_events(f);
    run_end_of_layout_events(f);
    EXPECT_EQ(calls, (std::vector<std::string>{"> run_tick_begin_events",
                                               "> run_start_of_tick_events",
                                               "> run_end_of_layout_events"}));
    EXPECT_EQ(f.event_depth, 3);
}

TEST_F(DispatchWalk, StartOfLayoutRunsEachIncludedSheetsSequenceInBitOrder) {
    // Sheets whose blocks are all still empty entries, so nothing but the walk is seen.
    include({sheet_Global, sheet_4_4ES, sheet_4_BossES});
    calls.clear();
    run_start_of_layout_events(f);
    std::vector<std::string> expected{"> run_start_of_layout_events"};
    for (SheetId s : {sheet_Global, sheet_4_4ES, sheet_4_BossES}) {
        for (const std::string& n : expand(start_of_layout_expected[s].blocks)) {
            expected.push_back(n);  // a for-each step is told once, whatever it loops over
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(f.event_depth, 0);
}

TEST_F(DispatchWalk, LeavingATwoBossLayoutEndsGlobalFirstThenStopsTheSounds) {
    include({sheet_Base, sheet_DataSetup, sheet_Global, sheet_2_BossES});
    calls.clear();
    run_end_of_layout_events(f);
    EXPECT_EQ(calls, (std::vector<std::string>{"> run_end_of_layout_events",
                                               "end_of_layout_Global_1", "end_of_layout_Global_2",
                                               "end_of_layout_2_BossES"}));
}

}  // namespace
