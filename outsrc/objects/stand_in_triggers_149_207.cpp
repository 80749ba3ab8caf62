// Stand-ins for dispatchers of triggers_149_207.h, until the sheets that handle them land; they
// run no events. Delete a line here when its dispatcher is built.
#include "outsrc/objects/triggers_149_207.h"

void on_animation_frame_Lava(Frames*, SpriteObject*) {}
void on_animation_frame_IceBlock(Frames*, SpriteObject*) {}
void on_frame_change_Townsfolk(Frames*, SpriteObject*) {}
void on_animation_frame_BossHand(Frames*, SpriteObject*) {}
void on_animation_frame_CyclopsWalker(Frames*, SpriteObject*) {}
void on_frame_change_WormHead(Frames*, SpriteObject*) {}
void on_landed_LockonDrill(Frames&, FrameObject&) {}
