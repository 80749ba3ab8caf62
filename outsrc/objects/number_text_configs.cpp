// Object type 525, the number read-out that flashes up and fades: one row through the text
// builder, with a fade that holds it 1.6 seconds and fades it over 0.3 without destroying it.
#include "outsrc/objects/number_text.h"

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"

namespace {

const FadeSettings number_fade = {0.001f, 1.6f, 0.3f, false, true};
const BehaviourSlot number_slots[] = {{SlotKind::fade, &number_fade}};

}  // namespace

const TextType number_text_type = {type_NumberText, number_text_font_image, 16, 16, 0, &latin_glyph_map,
                                   0, {}, 1, number_slots};
const TextConfig number_text_config = {nullptr, "0123456789.,", 200, 16, -10, 0.5f, 0.5f, 0.5f, 0, 0};

SpriteFont* construct_NumberText_1(void* slot, double x, double y) {
    return construct_text_config(slot, x, y, number_text_type, number_text_config);
}

FrameObject* create_NumberText_1(double x, double y) {
    return create_text_config(x, y, number_text_type, number_text_config);
}
