// StickerbookText (object type 520): a text that draws nothing, tagged "Stickerbook"; the sticker
// book's events write the progress dictionary's JSON into it.
#include <cmath>
#include <new>

#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/objects/effect_params.h"

FrameObject* create_StickerbookText_1(double x, double y) {
    void* slot = text_object_pool().take();
    TextObject* t = nullptr;
    try {
        t = new (slot) TextObject(static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y)),
                                  type_StickerbookText);
        t->values->texts[0].assign(text_Stickerbook);
        t->effect_bits = 0;
        if (t->effect_params == nullptr) t->effect_params = alloc_effect_params();
        t->effect_params->chain_id = 0;
        t->red = 0.0f;
        t->green = 0.8f;
        t->blue = 0.0f;
        t->opacity = 1.0f;
        // Stored as they are: the box is not refreshed.
        t->width = 244.0f;
        t->height = 226.0f;
        t->set_text(text_Dictionary);
        t->flags &= ~static_cast<uint32_t>(flag_visible);
    } catch (...) {
        if (t != nullptr) t->~TextObject();
        text_object_pool().give_back(slot);
        throw;
    }
    return t;
}
