// The two tables the behaviour passes walk: the project type order (every object type of a
// drawable kind, in the order the animation and particle phase visits them) and the behaviour
// table (one row per object type whose behaviours have a per-tick step, in project type order).
#pragma once

#include <cstdint>

#include "runtime/objects/frame_object.h"

// Drawable kinds of the object types in the project type order. Only sprites and particle
// emitters have a per-kind step; the other three kinds are listed and get none.
enum class DrawableKind : uint8_t { sprite, tiled_background, particles, sprite_font, text };

// Behaviour kinds that have a per-tick step (solid, jump-thru and line of sight have none).
enum class BehaviourKind : uint8_t {
    platform,
    bullet,
    step_movement,
    rotate,
    wave,
    fade,
    timer,
    pin,
    scroll_to,
};
constexpr int behaviour_kind_count = 9;

// The per-tick steps. The early ones go into the early list of a row (platform has a column of
// its own); pin, timer re-arm and scroll-to go into the late list.
enum class BehaviourStep : uint8_t {
    none,
    platform,       // PlatformBehaviour::update
    bullet,         // BulletBehaviour::update
    step_movement,  // StepMovementBehaviour::update
    rotate,         // RotateBehaviour::update
    wave,           // WaveBehaviour::update
    fade,           // FadeBehaviour::update
    timer,          // TimerBehaviour::update
    pin,            // PinBehaviour::update
    timer_rearm,    // TimerBehaviour::post_update
    scroll_to,      // ScrollToBehaviour::update
};

// The kind of behaviour a step runs on; platform for none (never asked).
constexpr BehaviourKind behaviour_kind_of(BehaviourStep step) {
    switch (step) {
        case BehaviourStep::bullet: return BehaviourKind::bullet;
        case BehaviourStep::step_movement: return BehaviourKind::step_movement;
        case BehaviourStep::rotate: return BehaviourKind::rotate;
        case BehaviourStep::wave: return BehaviourKind::wave;
        case BehaviourStep::fade: return BehaviourKind::fade;
        case BehaviourStep::timer:
        case BehaviourStep::timer_rearm: return BehaviourKind::timer;
        case BehaviourStep::pin: return BehaviourKind::pin;
        case BehaviourStep::scroll_to: return BehaviourKind::scroll_to;
        case BehaviourStep::none:
        case BehaviourStep::platform: break;
    }
    return BehaviourKind::platform;
}

// Lower-case name of a step, for logs and test messages.
const char* behaviour_step_name(BehaviourStep step);

struct TypeOrderEntry {
    int16_t type_id;
    DrawableKind kind;
};

// One step of a row: the behaviour slot (0-4) and what runs on it. A list ends at the first
// entry whose slot is -1.
struct SlotStep {
    int8_t slot = -1;
    BehaviourStep step = BehaviourStep::none;
};

struct BehaviourRow {
    int16_t type_id;
    SlotStep early[frame_object_slots];  // phase 1, ascending slots
    int8_t platform_slot;                // phase 2; -1 when the type has no platform behaviour
    SlotStep late[frame_object_slots];   // late pass, ascending slots
    const char* name;                    // object type name; null where the type has none
};

constexpr int project_type_count = 509;
constexpr int behaviour_row_count = 199;

extern const TypeOrderEntry project_type_order[project_type_count];
extern const BehaviourRow behaviour_table[behaviour_row_count];

// The row of an object type; null for a type none of whose behaviours has a per-tick step. The
// creators of a type must fill the row's slots with the kinds it names.
const BehaviourRow* find_behaviour_row(int32_t type_id);
