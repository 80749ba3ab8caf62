// The frame-change trigger of every Wave configuration.
#pragma once

class Frames;
class SpriteObject;

// Runs the wave frame events of the included sheets. The Global and Stickerbook sheets each
// splash: a "SmallLoop" wave that reaches frame 1 on screen plays "wave0", "wave1" or "wave2"
// (one draw) at -26 dB under the tag "waves".
void on_frame_changed_Wave(Frames* f, SpriteObject* t);
