// Stand-in for the Narling's frame-change dispatcher until the Global sheet's Narling events
// land; it runs no events. Delete it when the dispatcher is built.
#include "outsrc/objects/narling_triggers.h"

void on_frame_changed_Narling(Frames&, FrameObject&) {}
