// Stand-ins for dispatchers of triggers_304_391.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_304_391.h"

void on_frame_changed_CopterSoldier(Frames&, FrameObject&) {}
void on_frame_MapLock(Frames&, FrameObject&) {}
void on_frame_EffectPuff(Frames&, FrameObject&) {}
void frame_callback_MechaSuit(Frames&, FrameObject&) {}
void landed_callback_MechaSuit(Frames&, FrameObject&) {}
void frame_callback_ShopWinder(Frames&, FrameObject&) {}
void frame_callback_DrillRocket(Frames&, FrameObject&) {}
void on_frame_Boss1Brute(Frames&, FrameObject&) {}
void on_landed_RocketLauncher(Frames&, FrameObject&) {}
void frame_callback_Boss4Part(Frames&, FrameObject&) {}
void frame_callback_NaroSpell(Frames&, FrameObject&) {}
