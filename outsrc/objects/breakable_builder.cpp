// The builder of every Breakable configuration, and the creators produced from the row numbers.
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double two_pi = 2.0 * 3.14159265358979323846;

// One step of the shared generator, as a single-precision value in [0, 1).
float next_draw() {
    return static_cast<float>(random_draw());
}

// Period, phase and magnitude, always in this order and always three draws (the phase draw is
// skipped only for a zero period, which no row has), so one seed gives one level.
void draw_wave(WaveBehaviour& wave, const BreakableSettings& s) {
    float r1 = next_draw();
    wave.period = r1 * s.period_random + s.period;
    wave.phase = 0.0f;
    if (wave.period != 0.0f) {
        float offset = s.period_offset / wave.period;
        wave.phase = static_cast<float>(static_cast<double>(wave.phase) +
                                        static_cast<double>(offset) * two_pi);
        float r2 = next_draw();
        float extra = r2 * s.period_offset_random / wave.period;
        wave.phase = static_cast<float>(static_cast<double>(wave.phase) +
                                        static_cast<double>(extra) * two_pi);
    }
    float r3 = next_draw();
    wave.magnitude = r3 * s.magnitude_random + s.magnitude;
}

// A cleared behaviour of kind T from its pool, in the given slot.
template <typename T>
T& take_behaviour(SpriteObject& s, int slot) {
    T* b = new (behaviour_pool<T>().take()) T();
    s.behaviours[slot] = b;
    return *b;
}

void build_rest(SpriteObject& s, const BreakableConfig& row) {
    AlterableValues& v = *s.values;
    for (int i = 0; i < 7; ++i) v.numbers[i] = row.numbers[i];
    for (int i = 7; i <= 10; ++i) v.numbers[i] = 0.0;
    v.texts[0].assign(*row.debris_puff);
    v.numbers[11] = 0.0;
    v.numbers[12] = row.settings.number_12;

    s.effect_bits = 0;
    if (s.effect_params == nullptr) s.effect_params = alloc_effect_params();
    s.effect_params->chain_id = 0;

    attach_destroy_hook(&s, destroy_hook_node<on_destroyed_hook_Breakable>());

    s.animation_count = breakable_animation_count;
    s.animations = breakable_animations;
    if (row.settings.visible) {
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
    const BreakableSettings& set = row.settings;
    s.opacity = set.opacity;
    s.set_angle(set.angle);
    if (set.collisions_disabled) s.set_collisions_enabled(false);
    s.on_frame_changed = nullptr;
    s.stop_if_static();

    // Event code and the behaviour passes find each behaviour by its slot.
    auto& step = take_behaviour<StepMovementBehaviour>(s, 0);
    step.step_size = 5;
    step.stepping = 0;
    step.enabled = set.step_enabled ? 1 : 0;
    step.on_step = nullptr;
    step.init(&s);

    auto& wave = take_behaviour<WaveBehaviour>(s, 1);
    wave.enabled = set.sine_active ? 1 : 0;
    wave.waveform = WaveBehaviour::sine;
    wave.movement = set.wave_movement;
    draw_wave(wave, set);
    wave.init(&s);

    auto& pin = take_behaviour<PinBehaviour>(s, 2);
    pin.target = nullptr;
    pin.target_serial = -1;
    pin.destroy_with_target = 0;
    pin.init(&s);

    auto& solid = take_behaviour<SolidBehaviour>(s, 3);
    SolidBehaviour::set_enabled(&solid, &s, false);
    SolidBehaviour::init(&solid, &s);

    auto& platform = take_behaviour<PlatformBehaviour>(s, 4);
    platform.max_speed = 330.0f;
    platform.acceleration = 1500.0f;
    platform.deceleration = 1500.0f;
    platform.jump_strength = set.jump_strength;
    platform.gravity = set.gravity;
    platform.max_fall_speed = set.max_fall;
    platform.double_jump_allowed = 0;
    platform.enabled = set.platform_enabled ? 1 : 0;
    platform.jump_sustain = 0.0f;
    platform.on_jump = nullptr;
    platform.on_landed = nullptr;
    platform.init(&s);
}

}  // namespace

SpriteObject* construct_breakable(void* slot, double x, double y, const BreakableConfig& row) {
    auto* s = new (slot) SpriteObject(x, y, type_Breakable);
    try {
        build_rest(*s, row);
    } catch (...) {
        s->~SpriteObject();
        throw;
    }
    return s;
}

const BreakableConfig& breakable_config(uint32_t k) {
    if (k >= 1 && k <= breakable_config_count) return breakable_configs[k - 1];
    if (k >= 261 && k < 261 + breakable_configs_261_460_count) {
        return breakable_configs_261_460[k - 261];
    }
    if (k >= breakable_config_first_461_660 &&
        k < breakable_config_first_461_660 + breakable_config_count_461_660) {
        return breakable_config_461_660(k);
    }
    throw std::out_of_range("no Breakable configuration " + std::to_string(k));
}

FrameObject* create_breakable(uint32_t k, double x, double y) {
    void* slot = sprite_pool().take();
    try {
        return construct_breakable(slot, x, y, breakable_config(k));
    } catch (...) {
        // A configuration that fails to build gives its slot back rather than losing it.
        sprite_pool().give_back(slot);
        throw;
    }
}

void on_destroyed_hook_Breakable(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_Breakable);
}

#define BREAKABLE_DEFINE(k)                                                    \
    FrameObject* create_Breakable_##k(double x, double y) {                    \
        return create_breakable(k, x, y);                                      \
    }                                                                          \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y) {    \
        return construct_breakable(slot, x, y, breakable_configs[(k) - 1]);    \
    }
BREAKABLE_CONFIG_NUMBERS(BREAKABLE_DEFINE)
#undef BREAKABLE_DEFINE
