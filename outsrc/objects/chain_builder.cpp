// The chain builder, its destroy hook and the chain creators.
#include <iterator>
#include <new>

#include "outsrc/objects/chains.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/sheets/trigger_core.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr uint16_t chain_image = 8716;
constexpr float chain_width = 10.0f;  // pixels

void destroy_hook_Chain(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_Chain);
}

void build_chain(TiledBackground& t, const ChainRow& row) {
    for (int i = 0; i < 7; ++i) t.values->numbers[i] = row.numbers[i];
    t.effect_bits = 0;
    if (t.effect_params == nullptr) t.effect_params = alloc_effect_params();
    t.effect_params->chain_id = 0;
    attach_destroy_hook(&t, destroy_hook_node<destroy_hook_Chain>());
    t.image = render::get_image(chain_image);
    // Stored directly: the box is brought up to date just below.
    t.width = chain_width;
    t.height = row.height;
    t.collision.hotspot_x = 0.5f;
    t.collision.hotspot_y = 0.0f;
    t.collision.update_bbox();
    t.set_angle(0.0f);
    t.flags |= flag_visible;
    t.opacity = 1.0f;
    // Three draws, whether the wave starts enabled or not.
    attach_wave_to_slot(t, 0, *row.wave);
    auto* pin = new (behaviour_pool<PinBehaviour>().take()) PinBehaviour();
    t.behaviours[1] = pin;
    pin->target = nullptr;
    pin->target_serial = -1;
    pin->destroy_with_target = 0;
    pin->init(&t);
}

}  // namespace

FrameObject* construct_chain(void* slot, double x, double y, const ChainRow& row) {
    auto* t = new (slot) TiledBackground(x, y, type_Chain);
    try {
        build_chain(*t, row);
    } catch (...) {
        t->~TiledBackground();
        throw;
    }
    return t;
}

#define CHAIN_CREATOR(k)                                                          \
    static_assert((k) >= 1 && (k) <= chain_row_count_1_117 + chain_row_count_118_207, \
                  "no chain row " #k);                                            \
    FrameObject* construct_Chain_##k(void* slot, double x, double y) {            \
        return construct_chain(slot, x, y, chain_row(k));                          \
    }                                                                             \
    FrameObject* create_Chain_##k(double x, double y) {                           \
        void* slot = tiled_background_pool().take();                              \
        try {                                                                     \
            return construct_Chain_##k(slot, x, y);                               \
        } catch (...) {                                                           \
            tiled_background_pool().give_back(slot);                              \
            throw;                                                                \
        }                                                                         \
    }
#include "outsrc/objects/chain_creators.inc"
#undef CHAIN_CREATOR

const BuiltCreatorEntry chain_creators[] = {
#define CHAIN_CREATOR(k) {"create_Chain_" #k, &create_Chain_##k, type_Chain},
#include "outsrc/objects/chain_creators.inc"
#undef CHAIN_CREATOR
};
const uint32_t chain_creator_count = std::size(chain_creators);
