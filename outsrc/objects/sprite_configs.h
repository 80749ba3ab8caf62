// Sprite configurations as rows: what every configuration of a sprite type shares
// (`SpriteTypeInfo`) and what one configuration sets (`SpriteConfig`), read by one builder.
// Types whose configurations are only these fields, plus a per-type behaviour set-up, are built
// here; `sprite_config_creators.inc` lists their creators.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "runtime/kinds/sprite/sprite_object.h"

class Frames;
class RuntimeString;

// The whole image as a four-corner collision polygon, for centred images (fractions of the
// image size about its hotspot).
extern const float sprite_rect_polygon[8];

// One shader-effect parameter: key (parameter index << 16) | position of the effect in the chain.
struct SpriteEffectParam {
    int32_t key;
    double value;
};

// Settings of one behaviour slot. A wave draws three times from the shared random state (period,
// phase, magnitude; twice when its period comes out 0), whatever its random ranges are.
struct WaveSettings {
    uint8_t enabled = 1;
    uint8_t waveform = 0;  // WaveBehaviour::Waveform
    uint8_t movement = 7;  // WaveBehaviour::Movement; 7 moves nothing, the events read the value
    // Seconds. Period and magnitude bases are doubles: a base that is no exact float is added to
    // its random part in double precision.
    double period = 0.0;
    float period_random = 0.0f;
    double period_offset = 0.0;  // seconds
    double period_offset_random = 0.0;
    double magnitude = 0.0;
    float magnitude_random = 0.0f;
};
struct RotateSettings {
    float speed;  // degrees per second; negative turns the other way
    float acceleration = 0.0f;
    bool enabled = true;
};
struct FadeSettings {
    float fade_in = 0.0f;  // seconds
    float wait = 0.0f;
    float fade_out = 0.0f;
    bool destroy_at_end = false;
    bool active = false;  // off: it runs once an event starts it
};
struct SolidSettings {
    bool enabled = true;
};

struct JumpThruSettings {
    bool enabled = true;
};
// A platform mover's callbacks: (game state, the mover); the same shape as BehaviourCallback.
using PlatformCallback = void (*)(Frames&, FrameObject*);
struct PlatformSettings {
    // Units per second (squared for the accelerations).
    float max_speed = 0.0f;
    float acceleration = 0.0f;
    float deceleration = 0.0f;
    float jump_strength = 0.0f;
    float gravity = 0.0f;
    float max_fall_speed = 0.0f;
    bool double_jump = false;
    bool enabled = true;
    float jump_sustain = 0.0f;  // seconds
    PlatformCallback on_jump = nullptr;
    PlatformCallback on_landed = nullptr;
};
struct StepSettings {
    bool enabled = true;
    uint8_t step_size = 0;  // pixels
    uint8_t stepping = 0;   // 0: one move per tick
    float dx = 0.0f, dy = 0.0f;  // units per second
};
struct LineOfSightSettings {
    int32_t obstacle_mode = 0;  // 0: solids
    float range = 0.0f;
    float cone = 0.0f;  // degrees
};
struct ScrollToSettings {
    bool enabled = true;
};
struct BulletSettings {
    float speed = 0.0f;  // units per second; the angle of motion is the instance's angle
    float acceleration = 0.0f;
    float gravity = 0.0f;
    bool bounce_off_solids = false;
    bool set_angle = false;
    bool enabled = false;
};

enum class SlotKind : uint8_t {
    pin, wave, rotate, fade, solid, jump_thru, platform, step, line_of_sight, scroll_to, bullet
};
// One filled behaviour slot; slots are filled from 0 in row order. Pins start unpinned and take
// no settings.
struct BehaviourSlot {
    SlotKind kind;
    // WaveSettings, RotateSettings, FadeSettings, SolidSettings, JumpThruSettings,
    // PlatformSettings, StepSettings, LineOfSightSettings, ScrollToSettings or BulletSettings,
    // after the kind.
    const void* settings = nullptr;
};

// Shared by every configuration of one sprite type.
struct SpriteTypeInfo {
    int32_t type_id;
    uint32_t animation_count;
    const AnimationEntry* animations;
    const int32_t* families = nullptr;  // zero-terminated, or null for a type in no family
    // For behaviour kinds a row cannot describe: fills further slots after the row's own.
    void (*attach_behaviours)(SpriteObject& s) = nullptr;
    // The destroy hook node every instance of the type links (shared by its configurations), or
    // null for a type that reports no destruction.
    DestroyHook* (*destroy_hook)() = nullptr;
};

// One configuration; a row lists only what differs from these defaults.
struct SpriteConfig {
    const SpriteTypeInfo* type;
    const RuntimeString* animation;  // initial animation; a name the table lacks gives entry 0
    uint16_t frame = 0;              // clamped to the animation's last frame
    float width = 0.0f;              // pixels; negative mirrors
    float height = 0.0f;             // pixels; negative flips
    float opacity = 1.0f;            // 0 to 1
    float angle = 0.0f;              // degrees
    bool visible = true;             // instance flag bit 0
    bool collisions = true;          // false sets the collisions-disabled flag
    uint64_t effect_bits = 0;        // blend mode in bits 0-3, effect chain id in bits 4-8
    uint8_t effect_param_count = 0;
    const SpriteEffectParam* effect_params = nullptr;
    uint8_t number_count = 0;  // numbers 0 .. count - 1; the others stay 0
    const double* numbers = nullptr;
    const RuntimeString* text_0 = nullptr;  // null leaves the text empty
    const RuntimeString* text_1 = nullptr;
    FrameChangedCallback on_frame_changed = nullptr;
    uint8_t behaviour_count = 0;  // slots 0 .. count - 1
    const BehaviourSlot* behaviours = nullptr;
    // For one configuration whose behaviours differ from its type's: runs after the type's own.
    void (*attach_behaviours)(SpriteObject& s) = nullptr;
};

// Fills behaviour slots 0 .. count - 1 of any instance from the rows, in slot order (waves draw
// from random_seed as they are built).
void attach_slot_behaviours(FrameObject& o, uint8_t count, const BehaviourSlot* slots);

// Builds the configuration as a sprite in raw sprite storage. If a step after the sprite
// constructor fails, the half-built sprite is torn down before the failure propagates.
SpriteObject* construct_sprite_config(void* slot, double x, double y, const SpriteConfig& row);
// Takes a sprite slot and builds the configuration in it; on failure the slot goes back to the
// sprite pool.
FrameObject* create_sprite_config(const SpriteConfig& row, double x, double y);

// A wave behaviour with these settings in behaviour slot `slot` of any kind of instance, its
// period, phase and magnitude drawn as a row's wave draws them.
void attach_wave_to_slot(FrameObject& o, int slot, const WaveSettings& w);

// The animation tables and the configuration rows of each type built here: row k - 1 of
// `<Type>_configs` is configuration k.
#define SPRITE_CONFIG_TYPE(type, count)                              \
    constexpr uint32_t type##_config_count = count;                 \
    extern const SpriteTypeInfo type##_type_info;                   \
    extern const SpriteConfig type##_configs[type##_config_count];
#include "outsrc/objects/sprite_config_types.inc"
#undef SPRITE_CONFIG_TYPE

// construct_<Type>_<k> (slot, x, y) where a configuration has a separate construction entry.
#define SPRITE_CONFIG_CONSTRUCTOR(type, k) \
    SpriteObject* construct_##type##_##k(void* slot, double x, double y);
#include "outsrc/objects/sprite_config_constructors.inc"
#undef SPRITE_CONFIG_CONSTRUCTOR

// create_<Type>_<k> for every row: declared in built_creators.h. Every one, by name, for checks.
extern const BuiltCreatorEntry sprite_config_creators[];
extern const uint32_t sprite_config_creator_count;
