// The builder of every row-only sprite configuration, and the creators produced from the rows.
#include "outsrc/objects/sprite_configs.h"

#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "runtime/objects/effect_params.h"

const float sprite_rect_polygon[8] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

namespace {

void build_rest(SpriteObject& s, const SpriteConfig& row) {
    const SpriteTypeInfo& type = *row.type;
    s.families = type.families;

    AlterableValues& v = *s.values;
    for (uint32_t i = 0; i < row.number_count; ++i) v.numbers[i] = row.numbers[i];
    if (row.text_0 != nullptr) v.texts[0].assign(*row.text_0);
    if (row.text_1 != nullptr) v.texts[1].assign(*row.text_1);

    s.effect_bits = row.effect_bits;
    if (s.effect_params == nullptr) s.effect_params = alloc_effect_params();
    s.effect_params->chain_id = static_cast<int32_t>(row.effect_bits >> 4);
    for (uint32_t i = 0; i < row.effect_param_count; ++i) {
        set_effect_param(s.effect_params, row.effect_params[i].key, row.effect_params[i].value);
    }

    s.animation_count = type.animation_count;
    s.animations = type.animations;
    if (row.visible) {
        s.flags |= flag_visible;
    } else {
        s.flags &= ~flag_visible;
    }
    // Stored before the animation is chosen, so that the setter keeps it (clamped).
    s.frame = row.frame;
    s.set_animation(*row.animation, 0);
    // The sizes scale against the current image, so they follow the animation.
    s.set_width(row.width);
    s.set_height(row.height);
    s.opacity = row.opacity;
    s.set_angle(row.angle);
    if (!row.collisions) s.set_collisions_enabled(false);
    // Stored after the animation is set, so creating the instance never raises it.
    s.on_frame_changed = row.on_frame_changed;
    s.stop_if_static();

    if (type.attach_behaviours != nullptr) type.attach_behaviours(s);
}

}  // namespace

SpriteObject* construct_sprite_config(void* slot, double x, double y, const SpriteConfig& row) {
    auto* s = new (slot) SpriteObject(x, y, row.type->type_id);
    try {
        build_rest(*s, row);
    } catch (...) {
        s->~SpriteObject();
        throw;
    }
    return s;
}

FrameObject* create_sprite_config(const SpriteConfig& row, double x, double y) {
    void* slot = sprite_pool().take();
    try {
        return construct_sprite_config(slot, x, y, row);
    } catch (...) {
        // A configuration that fails to build gives its slot back rather than losing it.
        sprite_pool().give_back(slot);
        throw;
    }
}

#define SPRITE_CONFIG_CREATOR(type, k)                                              \
    static_assert((k) >= 1 && (k) <= type##_config_count, #type " has no row " #k); \
    FrameObject* create_##type##_##k(double x, double y) {                          \
        return create_sprite_config(type##_configs[(k) - 1], x, y);                 \
    }
#include "outsrc/objects/sprite_config_creators.inc"
#undef SPRITE_CONFIG_CREATOR

const BuiltCreatorEntry sprite_config_creators[] = {
#define SPRITE_CONFIG_CREATOR(type, k) {"create_" #type "_" #k, &create_##type##_##k, type_##type},
#include "outsrc/objects/sprite_config_creators.inc"
#undef SPRITE_CONFIG_CREATOR
};
const uint32_t sprite_config_creator_count = std::size(sprite_config_creators);
