// Stand-ins for dispatchers of triggers_209_304.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_209_304.h"

void on_frame_changed_ShopWinch(Frames&, FrameObject&) {}
void on_frame_changed_WaitingNarling(Frames&, FrameObject&) {}
void on_frame_changed_PanicNarling(Frames&, FrameObject&) {}
void on_frame_changed_PalaceCook(Frames&, FrameObject&) {}
void on_landed_PanicNarling(Frames&, FrameObject&) {}
void on_jump_NarMobile(Frames&, FrameObject&) {}
void on_landed_NarMobile(Frames&, FrameObject&) {}
void on_frame_changed_CyclopsHead(Frames&, FrameObject&) {}
void frame_callback_Naro(Frames&, FrameObject&) {}
void frame_callback_GrabHand(Frames&, FrameObject&) {}
void frame_callback_KnifeCook(Frames&, FrameObject&) {}
