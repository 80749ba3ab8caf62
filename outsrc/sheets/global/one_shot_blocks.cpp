// Animation-finished blocks of the "Global" sheet for props that end with one named animation:
// a wobble platform stops on its last frame, a cannon goes once "End" has played, a key lock
// once "Open" has.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"

void anim_finished_Global_WobbleBlock_1(Frames&, SpriteObject& t) {
    if (t.finished_animation == nullptr || t.finished_animation[0] == '\0') return;
    t.stop_animation();
}

void anim_finished_Global_Cannon_1(Frames& f, SpriteObject& t) {
    if (t.animation_finished(text_End)) destroy_action(f, t);
}

void anim_finished_Global_KeyLock_1(Frames& f, SpriteObject& t) {
    if (t.animation_finished(text_Open)) destroy_action(f, t);
}
