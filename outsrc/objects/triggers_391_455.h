// Trigger dispatchers that configurations of object types 391 to 455 store in their instances.
// The runtime calls them later; a creator never does.
#pragma once

class Frames;
class FrameObject;

// QuimboActor: the scripted scenes' reactions to its frame changes and landings.
void on_frame_changed_QuimboActor(Frames& f, FrameObject& t);
void on_landed_QuimboActor(Frames& f, FrameObject& t);
// WorldMapScenery: the World Map sheet's turn of a wave at its last frame.
void on_frame_changed_WorldMapScenery(Frames& f, FrameObject& t);
// AxisCannon: the Global sheet's shot when "Fire" reaches frame 4.
void on_frame_changed_AxisCannon(Frames& f, FrameObject& t);
// Key: the Global sheet's bounce and landing count.
void on_landed_Key(Frames& f, FrameObject& t);
// NpcCharacter: the Shop and 3-A sheets' turn at the end of "ShopTurn" and "Turn2".
void on_frame_changed_NpcCharacter(Frames& f, FrameObject& t);
// Burrower: the Global sheet's burrower handlers on frame changes (image point 3 of "Idle").
void on_frame_changed_Burrower(Frames& f, FrameObject& t);
// NarlingGunner: on "Fire" frame 2, the shot from image point 1 and its dust.
void on_frame_changed_NarlingGunner(Frames& f, FrameObject& t);
