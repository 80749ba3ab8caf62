// Global bodies of two small functions: the debris impact sound and the silver-award ding.
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

// Debris that lands soft or wet squelches; anything else sounds like stone.
const RuntimeString* const soft_debris[] = {&text_Foam, &text_Water, &text_Soup,
                                            &text_RedPaint, &text_Steak, &text_Pumpkin};

bool soft(SpriteObject& debris) {
    for (const RuntimeString* name : soft_debris) {
        if (debris.is_animation_playing(*name)) return true;
    }
    return false;
}

// -20 to -5 dB before the settings, from one draw.
double impact_volume() { return static_cast<double>(random_unit() * 15.0f - 20.0f); }
float impact_rate() { return 0.7f + 0.6f * random_unit(); }

void silver_ding_step(Frames& f) {
    play_sound(f, text_ding, -6, text_SilverDing);
    set_rate(text_SilverDing, 1.0f);
}

}  // namespace

// Parameter 0 names the Debris instance that struck something.
void on_function_debris_sound_Global(Frames& f) {
    const Value& ref = function_param_value(f, 0);
    FrameObject* o = ref.is_text() ? decode_instance_ref(ref.text()) : decode_instance_ref_number(ref.number());
    if (o == nullptr || o->type_id != type_Debris) return;
    SpriteObject& debris = as_sprite(*o);
    if (!soft(debris)) {
        play_sound(f, text_rubble_stone, impact_volume(), text_rubble1);
        set_rate(text_rubble1, impact_rate());
    }
    if (soft(debris)) {
        double volume = impact_volume();
        RuntimeString name;
        concat_number(name, text_NarvogStep, random_choose(3));
        play_sound(f, name, volume, text_rubble1);
        set_rate(text_rubble1, impact_rate());
    }
}

void on_function_silver_ding_Global(Frames& f) { wait_then(f, 0.1, silver_ding_step, nullptr); }
