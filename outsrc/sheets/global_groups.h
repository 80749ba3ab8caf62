// The "Global" sheet: its body runs 113 top-level entries in a fixed order (the included
// DataSetup and Base sheets, then groups and inline events); the groups live in files of their
// own. Every group and inline event is a routine over the current picks: it starts from the
// picks its caller holds (all instances at the top level).
#pragma once

#include <cstdint>

class Frames;

// ---- Top-level entries 3 to 113 of the body, in order ----------------------------------------

void Global_left_stick(Frames& f);  // entry 3
void Global_direction_bindings(Frames& f);  // entry 4
void Global_pad_sets_input_type(Frames& f);  // entry 5, inline event
void Global_control_tips(Frames& f);  // entry 6
void Global_clock_step(Frames& f);  // entry 7, inline event
void Global_debug_overlay(Frames& f);  // entry 8
void Global_player_emitter_follows(Frames& f);  // entry 9, inline event
void Global_player_emitter_hidden(Frames& f);  // entry 10, inline event
void Global_confirm_prompt_placed(Frames& f);  // entry 11, inline event
void Global_level_music(Frames& f);  // entry 12, group-active flag 3
void Global_pause_menu(Frames& f);  // entry 13
void Global_controller_connected(Frames& f);  // entry 14, inline event
void Global_controller_disconnected(Frames& f);  // entry 15, inline event
void Global_for_each_input_glyph(Frames& f);  // entry 16, inline event
void Global_curtain_phase_open(Frames& f);  // entry 17, inline event
void Global_curtain_phase_close(Frames& f);  // entry 18, inline event
void Global_boss_intro_outro(Frames& f);  // entry 19
void Global_timer_text_event(Frames& f);  // entry 20, inline event
void Global_speed_timer_text_event(Frames& f);  // entry 21, inline event
void Global_speed_timer_toggle(Frames& f);  // entry 22, inline event
void Global_speed_timer_wrap(Frames& f);  // entry 23, inline event
void Global_level_start(Frames& f);  // entry 24
void Global_every_tick_layout(Frames& f);  // entry 25, inline event
void Global_checkpoints(Frames& f);  // entry 26
void Global_hits_death_and_results(Frames& f);  // entry 27
void Global_camera(Frames& f);  // entry 28
void Global_drill_meter(Frames& f);  // entry 29
void Global_ground_material(Frames& f);  // entry 30
void Global_gibs(Frames& f);  // entry 31
void Global_drop_through_ride(Frames& f);  // entry 32
void Global_dust_puffs(Frames& f);  // entry 33
void Global_player_controller_gate(Frames& f);  // entry 34, inline event
void Global_cannons_end(Frames& f);  // entry 35, inline event
void Global_safe_position_stored(Frames& f);  // entry 36, inline event
void Global_safe_position_restored(Frames& f);  // entry 37, inline event
void Global_dirt_chunks(Frames& f);  // entry 38
void Global_grapple(Frames& f);  // entry 39
void Global_launched_player_lands(Frames& f);  // entry 40, inline event
void Global_flags(Frames& f);  // entry 41
void Global_elevators(Frames& f);  // entry 42
void Global_axis_cannons(Frames& f);  // entry 43
void Global_wheel_sockets(Frames& f);  // entry 44
void Global_carts(Frames& f);  // entry 45, group-active flag 5
void Global_pumps(Frames& f);  // entry 46
void Global_flip_panels(Frames& f);  // entry 47
void Global_rocket_launcher(Frames& f);  // entry 48
void Global_lockon_drill(Frames& f);  // entry 49
void Global_mecha_suit(Frames& f);  // entry 50
void Global_doors_and_keys(Frames& f);  // entry 51
void Global_debris(Frames& f);  // entry 52
void Global_respawn_zones_marked(Frames& f);  // entry 53, inline event
void Global_pit_zones(Frames& f);  // entry 54, inline event
void Global_crush_zones_hurt(Frames& f);  // entry 55, inline event
void Global_active_crush_zones(Frames& f);  // entry 56, inline event
void Global_brambles_hurt_player(Frames& f);  // entry 57, inline event
void Global_brambles_on_screen(Frames& f);  // entry 58, inline event
void Global_for_each_bramble(Frames& f);  // entry 59, inline event
void Global_brambles_in_fly_mode(Frames& f);  // entry 60, inline event
void Global_lava_and_steam(Frames& f);  // entry 61, group-active flag 6
void Global_bullets(Frames& f);  // entry 62
void Global_beetles(Frames& f);  // entry 63, group-active flag 1
void Global_background_walkers(Frames& f);  // entry 64
void Global_narlings(Frames& f);  // entry 65, group-active flag 4
void Global_spawn_pipes(Frames& f);  // entry 66
void Global_narling_bombers(Frames& f);  // entry 67
void Global_narcrows(Frames& f);  // entry 68
void Global_panic_narlings(Frames& f);  // entry 69
void Global_pipe_enemies(Frames& f);  // entry 70
void Global_lookouts(Frames& f);  // entry 71
void Global_boats(Frames& f);  // entry 72
void Global_pyros(Frames& f);  // entry 73
void Global_soup_cooks(Frames& f);  // entry 74
void Global_knife_cooks(Frames& f);  // entry 75
void Global_palace_cooks(Frames& f);  // entry 76
void Global_copter_soldiers(Frames& f);  // entry 77
void Global_biplanes(Frames& f);  // entry 78
void Global_turrets(Frames& f);  // entry 79
void Global_mortars(Frames& f);  // entry 80
void Global_drill_rockets(Frames& f);  // entry 81
void Global_fish(Frames& f);  // entry 82
void Global_emerging_creatures(Frames& f);  // entry 83
void Global_narmobile(Frames& f);  // entry 84
void Global_mandragoras(Frames& f);  // entry 85
void Global_collectibles(Frames& f);  // entry 86
void Global_secret_walls(Frames& f);  // entry 87
void Global_wooden_posts(Frames& f);  // entry 88
void Global_breakable_props(Frames& f);  // entry 89
void Global_shade_heads(Frames& f);  // entry 90
void Global_breakable_houses(Frames& f);  // entry 91
void Global_health_pickups(Frames& f);  // entry 92
void Global_pumpkins(Frames& f);  // entry 93
void Global_effect_spawners(Frames& f);  // entry 94
void Global_sound_speakers(Frames& f);  // entry 95, group-active flag 7
void Global_breakable_walls(Frames& f);  // entry 96
void Global_bracket_tiles(Frames& f);  // entry 97
void Global_ice_blocks(Frames& f);  // entry 98
void Global_cracked_walls(Frames& f);  // entry 99
void Global_slime_bubbles(Frames& f);  // entry 100
void Global_rafts(Frames& f);  // entry 101
void Global_armed_traps(Frames& f);  // entry 102
void Global_effect_puff_drift(Frames& f);  // entry 103
void Global_heat_blocks(Frames& f);  // entry 104
void Global_flames(Frames& f);  // entry 105
void Global_wheel_bits(Frames& f);  // entry 106, group-active flag 2
void Global_airships(Frames& f);  // entry 107, group-active flag 0
void Global_fissures_and_falling_blocks(Frames& f);  // entry 108
void Global_critters_on_screen(Frames& f);  // entry 109, inline event
void Global_birds(Frames& f);  // entry 110
void Global_ropes_and_lamps(Frames& f);  // entry 111
void Global_nests(Frames& f);  // entry 112
void Global_copter_sound(Frames& f);  // entry 113

// ---- The player controller (entry 34) and the sub-groups its main body runs ----------------

void Global_player_controller(Frames& f);
void Global_player_main(Frames& f);
void Global_on_foot(Frames& f);
void Global_drill_ride(Frames& f);
void Global_drill_breakout(Frames& f);
void Global_drill_steer(Frames& f);
void Global_drill_buried(Frames& f);
void Global_dust_puff_frame(Frames& f);
void Global_drill_start_in_air(Frames& f);
void Global_drill_dig_in_burst(Frames& f);
void Global_drilling_sparks(Frames& f);
void Global_drill_entry(Frames& f);
void Global_drilling_rumble(Frames& f);
void Global_drill_prompts(Frames& f);
void Global_drill_spin(Frames& f);
void Global_drill_sound_mix(Frames& f);
void Global_drill_loop_state2(Frames& f);
void Global_drill_contact_after_wait(Frames& f);
void Global_drill_cancels(Frames& f);
void Global_dash_in_ground(Frames& f);
void Global_fall_pull_back(Frames& f);
void Global_ground_stuck(Frames& f);
void Global_solid_stuck(Frames& f);

// ---- Sub-groups of the drill's events ---------------------------------------------------------

void Global_drill_breakout_once(Frames& f);
void Global_breakout_launch_water(Frames& f);
void Global_breakout_launch_water_tiles(Frames& f);
void Global_breakout_launch_air(Frames& f);
void Global_breakout_burst(Frames& f);
void Global_drill_steer_after_wait(Frames& f);
void Global_dig_in_debris(Frames& f);
void Global_dig_in_sparks(Frames& f);
void Global_dig_in_puff(Frames& f);
void Global_dig_in_puff_trail(Frames& f);
void Global_breakout_debris(Frames& f);
void Global_breakout_sparks(Frames& f);
void Global_breakout_puff(Frames& f);
void Global_breakout_puff_trail(Frames& f);
void Global_drill_start_sparks(Frames& f);
void Global_drilling_spark(Frames& f);
void Global_dash_box_contacts(Frames& f);
void Global_box_deflect(Frames& f);
void Global_box2_deflect(Frames& f);
void Global_terrain_bounce(Frames& f);
void Global_solid_bounce(Frames& f);
void Global_grind_flash_after_wait(Frames& f);
void Global_earth_cancel(Frames& f);
void Global_crusher_dust(Frames& f);
void Global_stone_cancel(Frames& f);
void Global_stone_cancel_effects(Frames& f);
void Global_stone_crusher_dust(Frames& f);
void Global_platform_cancel(Frames& f);
void Global_ground_stuck_pull_back(Frames& f);
void Global_solid_stuck_pull_back(Frames& f);
void Global_drill_ride_events(Frames& f);
void Global_drill_air_steering_stick(Frames& f);
void Global_drill_air_steering_virtual(Frames& f);
void Global_drill_dig_tilemap(Frames& f);
void Global_drill_dig_breakable(Frames& f);
void Global_drill_dig_turn(Frames& f);
void Global_drill_boost_tilemap(Frames& f);
void Global_drill_boost_breakable(Frames& f);
void Global_drill_flip(Frames& f);
void Global_drill_hard_hit(Frames& f);
void Global_drill_water_surface(Frames& f);  // the chosen WaterBody alone picked
void Global_drill_water_entry(Frames& f);  // the chosen WaterBody alone picked
void Global_drill_water_entry_kind0(Frames& f);
void Global_drill_water_dive(Frames& f);
void Global_drill_dig_debris(Frames& f);
void Global_drill_dig_debris_timed(Frames& f);

// ---- Groups run by the socket and carry keys ------------------------------------------------

void Global_flag_release(Frames& f);
void Global_socket_release_nudge(Frames& f);
void Global_rocket_launcher_dropped(Frames& f);
void Global_lockon_drill_dropped(Frames& f);
void Global_key_dropped(Frames& f);
void Global_mecha_cancel(Frames& f);
void Global_mecha_drill(Frames& f);
void Global_narmobile_leave(Frames& f);

// ---- Sub-groups run from the entries above ----------------------------------------------------

class FrameObject;

void Global_hud(Frames& f);
// Run once per InputGlyph by entry 16, on the glyph picked by its loop.
void Global_input_glyph(Frames& f);
// ButtonType from pad 1's controller name (entry 14 and the start-of-layout block).
void Global_controller_button_type(Frames& f);
// Called by the key blocks of the Global sheet.
void Global_fly_warp_start(Frames& f);   // the view to the level's start and earlier checkpoints
void Global_fly_warp_end(Frames& f);     // the view to the end and later checkpoints
void Global_rocket_smoke_a(Frames& f);   // one smoke puff of a fired rocket launcher (repeat)
void Global_rocket_smoke_b(Frames& f);
void Global_rocket_fired_wait(Frames& f);  // the rumble after the launch
void Global_mecha_jump(Frames& f);       // the picked suits' charged jump
void Global_pause_open_wait(Frames& f);  // opens the pause menu (0.001 s after the key)
void Global_pause_close_timer_text(Frames& f);
void Global_options(Frames& f);
// The player's entrance, built for entry 24 (Global_level_start) and not yet run there.
void Global_player_entrance(Frames& f);
// The curtain panels picked by entries 17 (opening, on screen) and 18 (closing) move.
void Global_curtain_open(Frames& f);
void Global_curtain_close(Frames& f);
// The play clocks (GameTime and the level Timer), and the level-time labels picked by the
// caller: written every tick, shown or hidden by the timer mode.
void Global_play_timers(Frames& f);
void Global_level_timer(Frames& f);
void Global_timer_text(Frames& f);
void Global_speed_timer_visibility(Frames& f);
// Callees of the body's inline events and of the core groups (camera, drill meter, results,
// tally, checkpoints, death and hurt).
void Global_player_landed(Frames& f);
void Global_respawn_zone_marks(Frames& f);
void Global_pit_fall(Frames& f);
void Global_crush(Frames& f);
void Global_crush_zone_check(Frames& f);
void Global_bramble_hit(Frames& f);  // the bounce after entry 57's hit
void Global_bramble_sound(Frames& f);
void Global_bramble_wave_off(Frames& f, FrameObject& bramble);  // one Bramble of entry 59
void Global_critters(Frames& f);
void Global_camera_in_zone(Frames& f);  // entry 28 with the nearest camera zone picked
void Global_camera_free(Frames& f);        // entry 28 for the players outside every zone
void Global_drill_meter_running(Frames& f);  // entry 29 while the drill is not idle
void Global_time_attack_results(Frames& f);
void Global_tally_panels(Frames& f);
void Global_tally_top_panel(Frames& f);
void Global_tally_gold_counter(Frames& f);
void Global_tally_gold_count_up(Frames& f);
void Global_tally_skip(Frames& f);
void Global_tally_bottom_panel(Frames& f);
void Global_skull_counter_decrement(Frames& f);
void Global_drop_through_jump_off(Frames& f);  // the picked players leave their seat
// Run by the checkpoint group: a mecha suit starts to touch a checkpoint trigger.
void Global_checkpoint_mecha(Frames& f, FrameObject& trigger, FrameObject& suit);
void Global_checkpoint_mecha_reached(Frames& f, FrameObject& trigger, FrameObject& suit);
void Global_checkpoint_mecha_flag_swing(Frames& f, FrameObject& trigger, FrameObject& suit);
void Global_checkpoint_glow(Frames& f);  // the reached checkpoint triggers picked
void Global_outro_idle(Frames& f);
void Global_drill_ghost(Frames& f);
void Global_player_death(Frames& f);
void Global_death_curtain(Frames& f);
void Global_death_restart(Frames& f);
void Global_player_hurt(Frames& f);
// Wait continuations of the death sequence and the hurt blink.
void Global_player_death_after_wait(Frames& f);
void Global_death_curtain_after_wait(Frames& f);
void Global_hurt_flash_after_wait(Frames& f);
void Global_hurt_flash_end_after_wait(Frames& f);
void Global_skull_socket_after_wait(Frames& f);
void Global_save_icon_hide_after_wait(Frames& f);

// ---- Start-of-layout blocks of this share, run from the Global start-of-layout main block ----

// Sets the eight group-active flags from the instances the starting layout holds (other names:
// see routine_names.h).
void start_of_layout_Global_group_flags(Frames& f);

// One row of the body: the routine and the group-active flag tested before it (-1: none).
struct GlobalBodyEntry {
    int32_t number;
    void (*run)(Frames&);
    int8_t group_flag;
};
// Entries 3 to 113 (entries 1 and 2 run the included sheets).
extern const GlobalBodyEntry global_body_entries[111];

