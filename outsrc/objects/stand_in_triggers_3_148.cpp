// Stand-ins for dispatchers of triggers_3_148.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_3_148.h"

void on_frame_changed_KeyLock(Frames&, FrameObject&) {}
void on_frame_changed_BossGun(Frames&, FrameObject&) {}
void on_frame_changed_Mint(Frames&, FrameObject&) {}
void on_landed_Mint(Frames&, FrameObject&) {}
void on_frame_changed_Bullet(Frames&, FrameObject&) {}
void on_frame_changed_NarMobileBody(Frames&, FrameObject&) {}
void on_frame_changed_Explosion(Frames&, FrameObject&) {}
