#include "outsrc/objects/wave_sounds.h"

#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

// Sound names match without regard to case: "Wave0" plays "wave0".
void splash(Frames& f, SpriteObject& t) {
    if (!t.is_animation_playing(text_SmallLoop) || t.frame != 1 || !t.is_on_screen()) return;
    RuntimeString name;
    concat_number(name, text_Wave, random_choose(3));
    play_sound(f, name, -26, text_waves);
}

}  // namespace

// The Main Menu sheet's own wave frame events (droplets) come first in sheet order; they join
// this dispatcher with that sheet.
void on_frame_changed_Wave(Frames* f, SpriteObject* t) {
    TriggerScope scope(*f);
    if (scope.sheet(sheet_Global)) splash(*f, *t);
    if (scope.sheet(sheet_StickerbookES)) splash(*f, *t);
}
