// Trigger dispatchers that configurations of object types 3 to 148 store in their instances:
// (game state, instance). The runtime calls them later; a creator never does.
#pragma once

#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

// QuimboPlayer: intro and outro cues, footsteps and the drill flip on frame changes; the jump
// sound and grunt; the landing sounds, dust and landing sub-event.
void on_frame_changed_QuimboPlayer(Frames& f, FrameObject& t);
void on_jump_QuimboPlayer(Frames& f, FrameObject& t);
void on_landed_QuimboPlayer(Frames& f, FrameObject& t);
// KeyLock: at frame 2 of "Open" the lock lifts, drops its chest and opens its doors.
void on_frame_changed_KeyLock(Frames& f, FrameObject& t);
// BossGun: the shots and the sweep of the first boss's gun.
void on_frame_changed_BossGun(Frames& f, FrameObject& t);
// Mint: the rival's frame-change handlers of the menu and boss sheets, and its landings.
void on_frame_changed_Mint(Frames& f, FrameObject& t);
void on_landed_Mint(Frames& f, FrameObject& t);
// Bullet: at frame 1 the shot turns its collisions on after a short wait.
void on_frame_changed_Bullet(Frames& f, FrameObject& t);
// NarMobileBody: mirrors the body halfway through a turn.
void on_frame_changed_NarMobileBody(Frames& f, FrameObject& t);
// Explosion: the blast's events at frame 1 and its smoke on frames 5 to 20.
void on_frame_changed_Explosion(Frames& f, FrameObject& t);
// ShatterBlock: the On destroyed trigger of the shatter blocks, run by their shared hook node.
void on_destroyed_ShatterBlock(Frames& f);
void hook_on_destroyed_ShatterBlock(FrameObject* instance, void* data, int flag);
