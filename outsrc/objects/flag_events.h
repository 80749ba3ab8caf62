// The frame-change callback of every Flag configuration.
#pragma once

class Frames;
class SpriteObject;

// With the Global sheet included and some FlagSocket whose number 1 is 1, every GoalFlag rises
// 2 pixels, held between the flag's image point "imagepoint 1" (the top) and the flag's own y.
void frame_callback_Flag(Frames* f, SpriteObject* flag);
