// The builder of every row-only sprite configuration, and the creators produced from the rows.
#include "outsrc/objects/sprite_configs.h"

#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/manager/manager.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/objects/effect_params.h"

const float sprite_rect_polygon[8] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;

// A cleared behaviour of kind T from its pool, in the given slot.
template <typename T>
T& take_behaviour(FrameObject& s, int slot) {
    T* b = new (behaviour_pool<T>().take()) T();
    s.behaviours[slot] = b;
    return *b;
}

float next_draw() { return static_cast<float>(random_draw()); }

// Period, phase, magnitude: the products of a draw and a range are single precision, the rest
// double precision stored as single.
void draw_wave(WaveBehaviour& wave, const WaveSettings& w) {
    float r1 = next_draw();
    wave.period = static_cast<float>(static_cast<double>(r1 * w.period_random) + w.period);
    double phase = 0.0;
    if (wave.period != 0.0f) {
        phase = w.period_offset / wave.period * two_pi;
        float r2 = next_draw();
        phase += static_cast<double>(r2) * w.period_offset_random / wave.period * two_pi;
    }
    wave.phase = static_cast<float>(phase);
    float r3 = next_draw();
    wave.magnitude = static_cast<float>(static_cast<double>(r3 * w.magnitude_random) + w.magnitude);
}

void fill_slot(FrameObject& s, int slot, const BehaviourSlot& b) {
    switch (b.kind) {
        case SlotKind::pin: {
            auto& pin = take_behaviour<PinBehaviour>(s, slot);
            pin.target = nullptr;
            pin.target_serial = -1;
            pin.destroy_with_target = 0;
            pin.init(&s);
            break;
        }
        case SlotKind::wave: {
            const auto& w = *static_cast<const WaveSettings*>(b.settings);
            auto& wave = take_behaviour<WaveBehaviour>(s, slot);
            wave.enabled = w.enabled;
            wave.waveform = w.waveform;
            wave.movement = w.movement;
            draw_wave(wave, w);
            wave.init(&s);
            break;
        }
        case SlotKind::rotate: {
            const auto& r = *static_cast<const RotateSettings*>(b.settings);
            auto& rotate = take_behaviour<RotateBehaviour>(s, slot);
            rotate.speed = r.speed;
            rotate.acceleration = r.acceleration;
            rotate.enabled = r.enabled ? 1 : 0;
            break;
        }
        case SlotKind::fade: {
            const auto& f = *static_cast<const FadeSettings*>(b.settings);
            auto& fade = take_behaviour<FadeBehaviour>(s, slot);
            fade.fade_in = f.fade_in;
            fade.wait = f.wait;
            fade.fade_out = f.fade_out;
            fade.flags = static_cast<uint8_t>((f.destroy_at_end ? FadeBehaviour::destroy_at_end : 0) |
                                              (f.active ? FadeBehaviour::active : 0));
            fade.restart(&s);
            break;
        }
        case SlotKind::solid: {
            const auto& o = *static_cast<const SolidSettings*>(b.settings);
            auto& solid = take_behaviour<SolidBehaviour>(s, slot);
            SolidBehaviour::set_enabled(&solid, &s, o.enabled);
            SolidBehaviour::init(&solid, &s);
            break;
        }
        case SlotKind::jump_thru: {
            const auto& o = *static_cast<const JumpThruSettings*>(b.settings);
            auto& jump_thru = take_behaviour<JumpThruBehaviour>(s, slot);
            JumpThruBehaviour::set_enabled(&jump_thru, &s, o.enabled);
            // Files the instance as an obstacle, as for a solid.
            SolidBehaviour::init(&jump_thru, &s);
            break;
        }
        case SlotKind::platform: {
            const auto& p = *static_cast<const PlatformSettings*>(b.settings);
            auto& platform = take_behaviour<PlatformBehaviour>(s, slot);
            platform.max_speed = p.max_speed;
            platform.acceleration = p.acceleration;
            platform.deceleration = p.deceleration;
            platform.jump_strength = p.jump_strength;
            platform.gravity = p.gravity;
            platform.max_fall_speed = p.max_fall_speed;
            platform.double_jump_allowed = p.double_jump ? 1 : 0;
            platform.enabled = p.enabled ? 1 : 0;
            platform.jump_sustain = p.jump_sustain;
            platform.on_jump = p.on_jump;
            platform.on_landed = p.on_landed;
            platform.init(&s);
            break;
        }
        case SlotKind::step: {
            const auto& o = *static_cast<const StepSettings*>(b.settings);
            auto& step = take_behaviour<StepMovementBehaviour>(s, slot);
            step.enabled = o.enabled ? 1 : 0;
            step.step_size = o.step_size;
            step.stepping = o.stepping;
            step.dx = o.dx;
            step.dy = o.dy;
            step.on_step = nullptr;
            step.init(&s);
            break;
        }
        case SlotKind::line_of_sight: {
            const auto& o = *static_cast<const LineOfSightSettings*>(b.settings);
            auto& sight = take_behaviour<LineOfSightBehaviour>(s, slot);
            sight.obstacle_mode = o.obstacle_mode;
            sight.range = o.range;
            sight.cone = o.cone;
            sight.init(&s);
            break;
        }
        case SlotKind::scroll_to: {
            const auto& o = *static_cast<const ScrollToSettings*>(b.settings);
            auto& scroll = take_behaviour<ScrollToBehaviour>(s, slot);
            scroll.enabled = o.enabled ? 1 : 0;
            scroll.init(&s);
            break;
        }
        case SlotKind::bullet: {
            const auto& o = *static_cast<const BulletSettings*>(b.settings);
            auto& bullet = take_behaviour<BulletBehaviour>(s, slot);
            bullet.speed = o.speed;
            bullet.acceleration = o.acceleration;
            bullet.gravity = o.gravity;
            bullet.bounce_off_solids = o.bounce_off_solids ? 1 : 0;
            bullet.set_angle = o.set_angle ? 1 : 0;
            bullet.enabled = o.enabled ? 1 : 0;
            bullet.init(&s);
            break;
        }
    }
}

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
    if (type.destroy_hook != nullptr) attach_destroy_hook(&s, *type.destroy_hook());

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

    attach_slot_behaviours(s, row.behaviour_count, row.behaviours);
    if (type.attach_behaviours != nullptr) type.attach_behaviours(s);
    if (row.attach_behaviours != nullptr) row.attach_behaviours(s);
}

}  // namespace

void attach_slot_behaviours(FrameObject& o, uint8_t count, const BehaviourSlot* slots) {
    for (int i = 0; i < count; ++i) fill_slot(o, i, slots[i]);
}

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

void attach_wave_to_slot(FrameObject& o, int slot, const WaveSettings& w) {
    auto* wave = new (behaviour_pool<WaveBehaviour>().take()) WaveBehaviour();
    o.behaviours[slot] = wave;
    wave->enabled = w.enabled;
    wave->waveform = w.waveform;
    wave->movement = w.movement;
    draw_wave(*wave, w);
    wave->init(&o);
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

#define SPRITE_CONFIG_CONSTRUCTOR(type, k)                                  \
    SpriteObject* construct_##type##_##k(void* slot, double x, double y) { \
        return construct_sprite_config(slot, x, y, type##_configs[(k) - 1]); \
    }
#include "outsrc/objects/sprite_config_constructors.inc"
#undef SPRITE_CONFIG_CONSTRUCTOR

const BuiltCreatorEntry sprite_config_creators[] = {
#define SPRITE_CONFIG_CREATOR(type, k) {"create_" #type "_" #k, &create_##type##_##k, type_##type},
#include "outsrc/objects/sprite_config_creators.inc"
#undef SPRITE_CONFIG_CREATOR
};
const uint32_t sprite_config_creator_count = std::size(sprite_config_creators);
