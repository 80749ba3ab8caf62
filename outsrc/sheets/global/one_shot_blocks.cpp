// Animation-finished block of the "Global" sheet for the wobble platform: it stops on its last
// frame (the cannon's and the key lock's are with the other animation chains).
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"

void anim_finished_Global_WobbleBlock_1(Frames&, SpriteObject& t) {
    if (t.finished_animation == nullptr || t.finished_animation[0] == '\0') return;
    t.stop_animation();
}
