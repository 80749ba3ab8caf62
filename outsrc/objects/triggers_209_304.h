// Trigger dispatchers that configurations of object types 209 to 304 store in their instances:
// (game state, instance). The runtime calls them later; a creator never does.
#pragma once

#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

// ShopWinch: counts the winch's frames while the winch switch runs.
void on_frame_changed_ShopWinch(Frames& f, FrameObject& t);
// WaitingNarling, PanicNarling, PalaceCook: the enemies' frame handlers.
void on_frame_changed_WaitingNarling(Frames& f, FrameObject& t);
void on_frame_changed_PanicNarling(Frames& f, FrameObject& t);
void on_frame_changed_PalaceCook(Frames& f, FrameObject& t);
// PanicNarling: back to "Idle" on landing unless it panics.
void on_landed_PanicNarling(Frames& f, FrameObject& t);
// Chain: opens the chain's doors and arms its hazards when it goes.
void on_destroyed_Chain(Frames& f);
// NarMobile: its jump and landing handlers.
void on_jump_NarMobile(Frames& f, FrameObject& t);
void on_landed_NarMobile(Frames& f, FrameObject& t);
// MechaSwitch: the On destroyed trigger.
void on_destroyed_MechaSwitch(Frames& f);
// CyclopsHead: its crunch handlers on frame changes.
void on_frame_changed_CyclopsHead(Frames& f, FrameObject& t);
// BreakableDropBlock: its landing handler, which does nothing.
void landed_callback_BreakableDropBlock(Frames& f, FrameObject* t);
// Naro, GrabHand, KnifeCook: their frame handlers.
void frame_callback_Naro(Frames& f, FrameObject& t);
void frame_callback_GrabHand(Frames& f, FrameObject& t);
void frame_callback_KnifeCook(Frames& f, FrameObject& t);
