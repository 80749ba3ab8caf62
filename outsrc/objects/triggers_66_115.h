// Trigger dispatchers that configurations of object types 66 to 115 store in their instances:
// (game state, instance). The runtime calls them later; a creator never does.
#pragma once

#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

// Pyro: the fire and footstep handlers on frame changes, the stomp on landing.
void on_frame_changed_Pyro(Frames& f, FrameObject& t);
void on_landed_Pyro(Frames& f, FrameObject& t);
// Mortar: the unmasking events while "Unmask" plays.
void on_frame_changed_Mortar(Frames& f, FrameObject& t);
// PumpElevator: sprays water and plays a step sound on every frame change.
void on_frame_changed_PumpElevator(Frames& f, FrameObject& t);
// Fish: completes a turn and speeds up in water on its frame changes.
void on_frame_changed_Fish(Frames& f, FrameObject& t);
