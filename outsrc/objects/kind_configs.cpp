// The builders of nine-patch, particle-emitter and tiled-background rows.
#include "outsrc/objects/kind_configs.h"

#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "platform/images/image_bank.h"
#include "runtime/objects/effect_params.h"

namespace {

void set_effects(FrameObject& o, uint64_t effect_bits) {
    o.effect_bits = effect_bits;
    if (o.effect_params == nullptr) o.effect_params = alloc_effect_params();
    o.effect_params->chain_id = static_cast<int32_t>(effect_bits >> 4);
}

}  // namespace

FrameObject* create_nine_patch_config(const NinePatchConfig& row, double x, double y) {
    void* slot = nine_patch_pool().take();
    NinePatch* p = nullptr;
    try {
        p = new (slot) NinePatch(static_cast<int32_t>(x), static_cast<int32_t>(y), row.type_id);
        set_effects(*p, row.effect_bits);
        p->image = render::get_image(row.image_id);
        p->left_margin = row.left_margin;
        p->right_margin = row.right_margin;
        p->top_margin = row.top_margin;
        p->bottom_margin = row.bottom_margin;
        p->edge_fill = row.edge_mode;
        p->centre_fill = row.fill_mode;
        // Stored directly, not through the setters, which round to whole pixels.
        p->width = row.width;
        p->height = row.height;
        p->collision.hotspot_x = row.hotspot_x;
        p->collision.hotspot_y = row.hotspot_y;
        p->collision.update_bbox();
        if (!row.visible) p->flags &= ~flag_visible;
        p->opacity = row.opacity;
        p->set_angle(row.angle);
    } catch (...) {
        if (p != nullptr) p->~NinePatch();
        nine_patch_pool().give_back(slot);
        throw;
    }
    return p;
}

FrameObject* create_particles_config(const ParticlesConfig& row, double x, double y) {
    void* slot = particles_pool().take();
    Particles* p = nullptr;
    try {
        p = new (slot) Particles(static_cast<int32_t>(x), static_cast<int32_t>(y), row.type_id);
        for (uint32_t i = 0; i < row.number_count; ++i)
            p->values->numbers[i] = row.numbers != nullptr ? row.numbers[i] : 0.0;
        set_effects(*p, row.effect_bits);
        for (uint32_t i = 0; i < row.effect_param_count; ++i) {
            set_effect_param(p->effect_params, row.effect_params[i].key,
                             row.effect_params[i].value);
        }
        p->rate = row.rate;
        p->burst = row.one_shot;
        p->spray_cone = row.spray_cone;
        p->initial_speed = row.speed;
        p->initial_size = row.size;
        p->initial_opacity = row.particle_opacity;
        p->grow_rate = row.grow_rate;
        p->x_randomiser = row.x_randomiser;
        p->y_randomiser = row.y_randomiser;
        p->speed_randomiser = row.speed_randomiser;
        p->size_randomiser = row.size_randomiser;
        p->grow_randomiser = row.grow_randomiser;
        p->acceleration = row.acceleration;
        p->gravity = row.gravity;
        p->angle_randomiser = row.angle_wander;
        p->speed_wander = row.speed_wander;
        p->opacity_wander = row.opacity_wander;
        p->destroy_mode = row.destroy_mode;
        p->timeout = row.timeout;
        p->image = render::get_image(row.image_id);
        p->opacity = row.opacity;
        p->width = row.width;
        p->height = row.height;
        p->set_angle(row.emit_angle);
        // Last: it widens the stored size by the spawn area.
        p->pad_size();
    } catch (...) {
        if (p != nullptr) p->~Particles();
        particles_pool().give_back(slot);
        throw;
    }
    return p;
}

FrameObject* construct_tiled_background_config(void* slot, const TiledBackgroundConfig& row,
                                               double x, double y) {
    TiledBackground* t = nullptr;
    try {
        t = new (slot) TiledBackground(x, y, row.type_id);
        for (uint32_t i = 0; i < row.number_count; ++i) t->values->numbers[i] = row.numbers[i];
        set_effects(*t, row.effect_bits);
        for (uint32_t i = 0; i < row.effect_param_count; ++i) {
            set_effect_param(t->effect_params, row.effect_params[i].key,
                             row.effect_params[i].value);
        }
        t->image = render::get_image(row.image_id);
        // Stored directly: the box is brought up to date just below.
        t->width = row.width;
        t->height = row.height;
        t->collision.hotspot_x = row.hotspot_x;
        t->collision.hotspot_y = row.hotspot_y;
        t->collision.update_bbox();
        t->set_angle(row.angle);
        if (row.visible) {
            t->flags |= flag_visible;
        } else {
            t->flags &= ~flag_visible;
        }
        t->opacity = row.opacity;
        attach_slot_behaviours(*t, row.behaviour_count, row.behaviours);
    } catch (...) {
        if (t != nullptr) t->~TiledBackground();
        throw;
    }
    return t;
}

FrameObject* create_tiled_background_config(const TiledBackgroundConfig& row, double x, double y) {
    void* slot = tiled_background_pool().take();
    try {
        return construct_tiled_background_config(slot, row, x, y);
    } catch (...) {
        tiled_background_pool().give_back(slot);
        throw;
    }
}

const BuiltCreatorEntry types_66_115_kind_creators[] = {
#define KIND_CONFIG_CREATOR(type, k) {"create_" #type "_" #k, &create_##type##_##k, type_##type},
#include "outsrc/objects/types_66_115_kind_creators.inc"
#undef KIND_CONFIG_CREATOR
};
const uint32_t types_66_115_kind_creator_count = std::size(types_66_115_kind_creators);
