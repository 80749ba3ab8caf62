// Trigger dispatchers that Narling configurations store in their instances: (game state,
// instance). The runtime calls them later; a creator never does.
#pragma once

#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

// Narling: its AI steps, throws and digs on frame changes.
void on_frame_changed_Narling(Frames& f, FrameObject& t);
