// Stand-ins for dispatchers of triggers_66_115.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_66_115.h"

void on_frame_changed_Pyro(Frames&, FrameObject&) {}
void on_landed_Pyro(Frames&, FrameObject&) {}
void on_frame_changed_Mortar(Frames&, FrameObject&) {}
void on_frame_changed_PumpElevator(Frames&, FrameObject&) {}
void on_frame_changed_Fish(Frames&, FrameObject&) {}
