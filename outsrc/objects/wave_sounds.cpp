#include "outsrc/objects/wave_sounds.h"

#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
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

void on_frame_changed_Wave(Frames* f, SpriteObject* t) {
    TriggerScope scope(*f);
    if (scope.sheet(sheet_MainMenuES)) {
        if (t->is_animation_playing(text_Small)) mainmenu_wave_small_frame(*f, *t);
        if (t->is_animation_playing(text_Default)) mainmenu_wave_default_frame(*f, *t);
    }
    if (scope.sheet(sheet_Global)) splash(*f, *t);
    if (scope.sheet(sheet_StickerbookES)) splash(*f, *t);
}
