// Stand-ins for dispatchers of triggers_391_455.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_391_455.h"

void on_frame_changed_WorldMapScenery(Frames&, FrameObject&) {}
void on_frame_changed_AxisCannon(Frames&, FrameObject&) {}
void on_landed_Key(Frames&, FrameObject&) {}
void on_frame_changed_NpcCharacter(Frames&, FrameObject&) {}
void on_frame_changed_Burrower(Frames&, FrameObject&) {}
void on_frame_changed_NarlingGunner(Frames&, FrameObject&) {}
