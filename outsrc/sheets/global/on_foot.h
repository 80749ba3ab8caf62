// The on-foot share of the player controller: the groups that `Global_on_foot` runs, and the two
// the keyboard blocks of the tick start also run (the jump and the crusher start). Every group
// acts on the picks of its caller.
#pragma once

class Frames;

void Global_on_foot_events(Frames& f);
// Walking, jumping and the late jump.
void Global_walk_input(Frames& f);
void Global_jump_pressed(Frames& f);
void Global_late_jump(Frames& f);
// Floor poses.
void Global_floor_animations(Frames& f);
void Global_idle_pose(Frames& f);
// Airborne poses, the late-jump window and the crusher phases.
void Global_airborne(Frames& f);
void Global_crusher_windup(Frames& f);
void Global_crusher_dive_pose(Frames& f);
void Global_crusher_landed(Frames& f);
void Global_late_jump_expired_after_wait(Frames& f);
void Global_crusher_launch_after_wait(Frames& f);
// Crusher input chains and the start action (land and wet copies).
void Global_crusher_down(Frames& f);
void Global_crusher_buttons(Frames& f);
void Global_crusher_start(Frames& f);
void Global_crusher_wet(Frames& f);
void Global_crusher_down_wet(Frames& f);
void Global_crusher_buttons_wet(Frames& f);
void Global_crusher_start_wet(Frames& f);
void Global_crusher_dust_facing(Frames& f);
// Drill aim: the stick, the virtual stick and neither.
void Global_drill_aim_stick(Frames& f);
void Global_swim_launch_stick(Frames& f);
void Global_drill_aim_stick_air(Frames& f);
void Global_drill_swim_stick(Frames& f);
void Global_drill_aim_virtual(Frames& f);
void Global_swim_launch_virtual(Frames& f);
void Global_drill_aim_virtual_air(Frames& f);
void Global_drill_swim_virtual(Frames& f);
void Global_drill_swim_effects(Frames& f);
void Global_drill_swim_effects_virtual(Frames& f);
void Global_drill_aim_buttons(Frames& f);
void Global_drill_rest_facing(Frames& f);
void Global_drill_aim_buttons_air(Frames& f);
void Global_drill_rest_facing_lockon(Frames& f);
// Water-surface splashes: the two On-collision triggers of the on-foot events and their bodies
// (player, surface); the effects take the new splash as the only picked one.
class FrameObject;
void Global_water_surface_collisions(Frames& f);
void Global_water_entry_splash(Frames& f, FrameObject& p, FrameObject& w);
void Global_surface_splash(Frames& f, FrameObject& p, FrameObject& w);
void Global_splash_effects(Frames& f, FrameObject& p, FrameObject& w);
void Global_surface_splash_effects(Frames& f, FrameObject& p, FrameObject& w);
void Global_splash_droplets(Frames& f, FrameObject& p, FrameObject& w);
void Global_splash_droplet(Frames& f, FrameObject& p, FrameObject& w);
void Global_splash_debris(Frames& f, FrameObject& p, FrameObject& w);
void Global_splash_exit_after_wait(Frames& f);
