// The bitmap-font text builder.
#include "outsrc/objects/text_configs.h"

#include <cmath>
#include <cstring>
#include <new>

#include "platform/images/image_bank.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/objects/effect_params.h"

namespace {

void assign_bytes(RuntimeString& s, const char* utf8) {
    if (utf8 == nullptr) {
        s.clear();
    } else {
        s.assign_cstr(utf8);
    }
}

void build_rest(SpriteFont& t, const TextType& type, const TextConfig& row) {
    assign_bytes(t.values->texts[0], row.tag);
    for (uint8_t i = 0; i < type.number_count; ++i) t.values->numbers[i] = type.numbers[i];

    t.effect_bits = 0;
    if (t.effect_params == nullptr) t.effect_params = alloc_effect_params();
    t.effect_params->chain_id = 0;

    t.line_height = type.line_spacing;
    t.character_spacing = row.character_spacing;
    t.width = row.width;
    t.height = row.height;
    t.character_width = type.cell_width;
    t.character_height = type.cell_height;

    t.collision.hotspot_x = row.hotspot_x;
    t.collision.hotspot_y = row.hotspot_y;
    t.collision.update_bbox();

    assign_bytes(t.text, row.text);
    t.layout_dirty = true;
    t.horizontal_align = row.horizontal_align;
    t.vertical_align = row.vertical_align;
    t.wrap_by_character = row.wrap_by_character;

    t.image = render::get_image(type.font_image);
    // Resets every glyph width to the cell width stored above, also in a reused slot.
    t.set_glyph_map(type.glyph_map);
    if (row.scale != 1.0f) t.set_scale(row.scale);
    if (!row.visible) t.flags &= ~static_cast<uint32_t>(flag_visible);

    attach_slot_behaviours(t, type.behaviour_count, type.behaviours);
}

}  // namespace

SpriteFont* construct_text_config(void* slot, double x, double y, const TextType& type,
                                  const TextConfig& row) {
    auto* t = new (slot) SpriteFont(static_cast<int32_t>(std::trunc(x)),
                                    static_cast<int32_t>(std::trunc(y)), type.type_id);
    try {
        build_rest(*t, type, row);
    } catch (...) {
        t->~SpriteFont();
        throw;
    }
    return t;
}

SpriteFont* create_text_config(double x, double y, const TextType& type, const TextConfig& row) {
    void* slot = sprite_font_pool().take();
    try {
        return construct_text_config(slot, x, y, type, row);
    } catch (...) {
        sprite_font_pool().give_back(slot);
        throw;
    }
}
