// Trigger dispatchers that configurations of object types 149 to 207 store in their instances.
// The runtime calls them later; a creator never does.
#pragma once

class Frames;
class FrameObject;
class SpriteObject;

// Lava: on frame 1 a random flip and hiding inside earth blocks; the fire sounds near the view.
void on_animation_frame_Lava(Frames* f, SpriteObject* t);
// SecretWall: the hook node's callback, and the On-destroyed events it runs (flag 0 only).
void on_destroyed_hook_SecretWall(FrameObject* instance, void* data, int flag);
void on_destroyed_SecretWall(Frames& f);
// IceBlock: the shattering events while the "Break" of its shape plays.
void on_animation_frame_IceBlock(Frames* f, SpriteObject* t);
// Townsfolk: the Main Menu sheet's footsteps, coin, sword and chest sounds on frame changes.
void on_frame_change_Townsfolk(Frames* f, SpriteObject* t);
// BreakableHouse: the hook node's callback, and the On-destroyed events it runs (flag 0 only).
void on_destroyed_hook_BreakableHouse(FrameObject* instance, void* data, int flag);
void on_destroyed_BreakableHouse(Frames& f);
// BossHand: the 4-Boss sheet's grab and crunch events on its frame changes.
void on_animation_frame_BossHand(Frames* f, SpriteObject* t);
// CyclopsWalker: the step events of the 1-1 and 3-4 sheets, and the waving walk of 3-4.
void on_animation_frame_CyclopsWalker(Frames* f, SpriteObject* t);
// WormHead: the 2-Boss sheet's death sequence once its number 0 is 5.
void on_frame_change_WormHead(Frames* f, SpriteObject* t);
// LockonDrill: the Global sheet's landing events (bounce stage, drop through thin floors).
void on_landed_LockonDrill(Frames& f, FrameObject& t);
