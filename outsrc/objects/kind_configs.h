// Nine-patch, particle-emitter and tiled-background configurations as rows, each read by one
// builder, as sprite_configs.h does for sprites (every tiled background of the game is built by
// create_tiled_background_config). Nine-patches and emitters truncate their position toward
// zero; tiled backgrounds keep it.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"

struct SpriteEffectParam;
struct BehaviourSlot;

struct NinePatchConfig {
    int32_t type_id;
    uint16_t image_id;
    int32_t left_margin, right_margin, top_margin, bottom_margin;  // image pixels
    float width, height;                                           // layout pixels
    float hotspot_x = 0.0f;  // fractions of the size; (0, 0) is the top-left corner
    float hotspot_y = 0.0f;
    uint8_t edge_mode = 0;  // 0 tiles the slice at the image's own size, else stretches
    uint8_t fill_mode = 0;  // the same for the centre slice
    bool visible = true;
    float opacity = 1.0f;
    float angle = 0.0f;  // degrees
    uint64_t effect_bits = 0;
};

// Builds the row in a slot of the nine-patch pool; on failure the slot goes back.
FrameObject* create_nine_patch_config(const NinePatchConfig& row, double x, double y);

// Emitter settings in the order the builder stores them; sizes in pixels, times in seconds,
// randomisers are ranges centred on their base, the last three per second.
struct ParticlesConfig {
    int32_t type_id;
    uint16_t image_id;
    float rate;          // particles per second, or the count of a one-shot burst
    uint8_t one_shot;    // 0 sprays on; else one burst, then the emitter goes
    float spray_cone;    // degrees about the emit angle
    float speed;
    float size;
    float particle_opacity;  // 0 to 1
    float grow_rate;
    float x_randomiser, y_randomiser;
    float speed_randomiser, size_randomiser, grow_randomiser;
    float acceleration, gravity;
    float angle_wander, speed_wander, opacity_wander;  // per second
    uint32_t destroy_mode;  // 0 fade over the timeout, 1 die at it, 2 die when stopped
    float timeout;
    float opacity = 1.0f;
    float width = 0.0f, height = 0.0f;  // before the spawn area is added
    float emit_angle = 0.0f;            // degrees; 90 sprays downwards
    uint64_t effect_bits = 0;
    uint8_t number_count = 0;  // numbers 0 .. count - 1, all 0 where set
    uint8_t effect_param_count = 0;  // written in row order after the chain id
    const SpriteEffectParam* effect_params = nullptr;
    const double* numbers = nullptr;  // their values; null leaves them 0
};

// Builds the row in a slot of the particles pool; on failure the slot goes back.
FrameObject* create_particles_config(const ParticlesConfig& row, double x, double y);

// One repeated image over a rectangle; hotspot fractions as for nine-patches.
struct TiledBackgroundConfig {
    int32_t type_id;
    uint16_t image_id;
    float width, height;  // layout pixels
    float hotspot_x = 0.0f, hotspot_y = 0.0f;
    float angle = 0.0f;  // degrees
    bool visible = true;
    float opacity = 1.0f;
    uint64_t effect_bits = 0;  // blend mode in bits 0-3, effect chain id in bits 4-8
    uint8_t number_count = 0;  // numbers 0 .. count - 1; the others stay 0
    const double* numbers = nullptr;
    uint8_t effect_param_count = 0;  // written in row order after the chain id
    const SpriteEffectParam* effect_params = nullptr;
    uint8_t behaviour_count = 0;  // slots 0 .. count - 1, filled last
    const BehaviourSlot* behaviours = nullptr;
};

// Builds the row in a slot of the tiled-background pool; on failure the slot goes back.
FrameObject* create_tiled_background_config(const TiledBackgroundConfig& row, double x, double y);
// Builds the row in raw tiled-background storage; a half-built instance is torn down before a
// failure goes on (the slot stays the caller's).
FrameObject* construct_tiled_background_config(void* slot, const TiledBackgroundConfig& row,
                                               double x, double y);

// Creators of object types 66 to 115 that are neither sprites nor row-built sprite types, by
// name, for checks.
extern const BuiltCreatorEntry types_66_115_kind_creators[];
extern const uint32_t types_66_115_kind_creator_count;
