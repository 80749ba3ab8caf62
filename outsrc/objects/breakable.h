// Object type 2, the breakable prop: its animation table, its configuration rows and the
// creators built from them. Every configuration is one row read by one builder.
#pragma once

#include <cstdint>

#include "runtime/kinds/sprite/sprite_object.h"

class Frames;
class RuntimeString;

constexpr uint32_t breakable_animation_count = 22;
extern const AnimationEntry breakable_animations[breakable_animation_count];

// Properties the moving wave drives.
enum : uint8_t {
    wave_moves_x = 0,
    wave_moves_angle = 5,
    wave_moves_nothing = 7,  // the events read the value alone
};

// Settings that most rows share; a row names only those it changes.
struct BreakableSettings {
    float opacity = 1.0f;  // 0 to 1
    float angle = 0.0f;    // degrees
    bool collisions_disabled = false;
    bool sine_active = false;
    uint8_t wave_movement = wave_moves_angle;
    float period = 4.0f;  // seconds
    float period_random = 0.0f;
    float period_offset = 0.0f;         // seconds
    float period_offset_random = 4.0f;  // seconds
    float magnitude = 2.0f;
    float magnitude_random = 1.0f;
    bool platform_enabled = false;
    float jump_strength = 650.0f;  // pixels per second
    float gravity = 1500.0f;       // pixels per second squared
    float max_fall = 1000.0f;      // pixels per second
    double number_12 = 0.0;        // alterable number 12: 1 marks a candle a layout's sheet burns
    bool visible = true;           // instance flag bit 0
    bool step_enabled = true;      // the step-movement behaviour of slot 0
};

// One configuration: alterable numbers 0 to 6 (7 to 12 are always 0), the debris-puff text
// (alterable text 0), the starting animation and frame, and the size in pixels (a negative
// width mirrors the sprite).
struct BreakableConfig {
    double numbers[7];
    const RuntimeString* debris_puff;
    const RuntimeString* animation;
    uint16_t frame;
    float width;
    float height;
    BreakableSettings settings;
};

constexpr uint32_t breakable_config_count = 260;
// Row k - 1 is configuration k.
extern const BreakableConfig breakable_configs[breakable_config_count];
// Configurations 261 to 460: row k - 261 is configuration k.
constexpr uint32_t breakable_configs_261_460_count = 200;
extern const BreakableConfig breakable_configs_261_460[breakable_configs_261_460_count];
// The row of configuration k (1-based) from whichever table holds it; throws std::out_of_range
// for a number no table holds.
const BreakableConfig& breakable_config(uint32_t k);

// Builds configuration `row` as a Breakable in raw sprite storage. If a step after the sprite
// constructor fails, the half-built sprite is torn down (its values and behaviours go back to
// their pools) before the failure propagates.
SpriteObject* construct_breakable(void* slot, double x, double y, const BreakableConfig& row);
// Takes a sprite slot and builds configuration k (1-based) in it; on failure the slot goes back
// to the sprite pool.
FrameObject* create_breakable(uint32_t k, double x, double y);

// The hook every Breakable carries: with flag 0 it runs the type's On destroyed trigger with
// the instance in the trigger slot; any other flag does nothing.
void on_destroyed_hook_Breakable(FrameObject* instance, void* data, int flag);
// The On destroyed trigger of the type.
void on_destroyed_Breakable(Frames& f);

// create_Breakable_<k> (x, y) and construct_Breakable_<k> (slot, x, y) for every configuration.
#define BREAKABLE_DECLARE(k)                                  \
    FrameObject* create_Breakable_##k(double x, double y); \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y);
#include "outsrc/objects/breakable_numbers.inc"
BREAKABLE_CONFIG_NUMBERS(BREAKABLE_DECLARE)
#include "outsrc/objects/breakable_numbers_261_460.inc"
BREAKABLE_CONFIG_NUMBERS_261_460(BREAKABLE_DECLARE)
#undef BREAKABLE_DECLARE
