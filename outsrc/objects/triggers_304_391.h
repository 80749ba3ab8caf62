// Trigger dispatchers that configurations of object types 304 to 391 store in their instances:
// (game state, instance). The runtime calls them later; a creator never does.
#pragma once

#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

// CopterSoldier: the rocket throw and the rifle shot on frame changes.
void on_frame_changed_CopterSoldier(Frames& f, FrameObject& t);
// MapLock: the unlock sounds while "Unlock" plays on the world map.
void on_frame_MapLock(Frames& f, FrameObject& t);
// WoodenPost: the On destroyed trigger (the sinking ship of 4-1 reads number 5).
void on_destroyed_WoodenPost(Frames& f);
// GrappleAnchor and GrapplePoint: the On destroyed trigger of the Grappleables family.
void on_destroyed_Grappleables(Frames& f);
// EffectPuff: raises the fire loop's volume while an on-screen "Fire1" puff shows frames 0-7.
void on_frame_EffectPuff(Frames& f, FrameObject& t);
// MechaSuit: the step sounds and dust puffs of the mecha handlers on frame changes.
void frame_callback_MechaSuit(Frames& f, FrameObject& t);
// MechaSuit: the landing handlers (splash, "Land", shake and rumble).
void landed_callback_MechaSuit(Frames& f, FrameObject& t);
// ShopWinder: counts frames and shakes the sticker displays while a shop elevator runs.
void frame_callback_ShopWinder(Frames& f, FrameObject& t);
// DrillRocket: hands number 2 to the Global sheet when "Destroy" reaches frame 2.
void frame_callback_DrillRocket(Frames& f, FrameObject& t);
// Boss1Brute: the 1-Boss sheet's frame handlers ("Walk", "Turn", "Slam1x", "Fall").
void on_frame_Boss1Brute(Frames& f, FrameObject& t);
// RocketLauncher: the Global sheet's landing handlers (bounces while number 1 is below 3).
void on_landed_RocketLauncher(Frames& f, FrameObject& t);
// Boss4Part: the 4-Boss sheet's handlers of its death animations.
void frame_callback_Boss4Part(Frames& f, FrameObject& t);
// NaroSpell: the lightning sounds and the spell's collisions switched at given frames.
void frame_callback_NaroSpell(Frames& f, FrameObject& t);
