// Per-owner shader-effect parameters and per-instance alterable values: two small pooled records.
#pragma once

#include <cstdint>

#include "runtime/objects/pool.h"
#include "runtime/text/runtime_string.h"

// Parameter key: (parameter index << 16) | position of the effect in the chain.
constexpr int32_t effect_key_time = 0x7FFFFFFF;   // seconds into the current frame
constexpr int32_t effect_key_scale = 0x7FFFFFFE;  // current draw scale ("layer_scale")
constexpr int32_t effect_param_slots = 32;

struct EffectParamEntry {
    int32_t key;  // -1: empty; used entries always form a prefix
    double value;
};

struct EffectParams {
    int32_t chain_id;  // effect chain of the owner, set by its creator
    EffectParamEntry entries[effect_param_slots];

    // The value stored under `key`, or `fallback` when the key is not set.
    double get(int32_t key, double fallback = 0.0) const;
    int32_t used_count() const;
};

// Takes a block from the pool with every key -1. The chain id keeps what the slot held.
EffectParams* alloc_effect_params();
// Gives a block back; null is ignored.
void free_effect_params(EffectParams* block);
// Stores the value under the key: an equal key is overwritten, else the first empty entry is
// used. A key that finds neither (all 32 entries hold other keys) is dropped; the first such
// drop of a run is logged.
void set_effect_param(EffectParams* block, int32_t key, double value);

Pool<EffectParams>& effect_params_pool();

// Position of one effect in an effect chain, -1 when the chain lacks it.
int32_t effect_position_a(int32_t chain_id);
int32_t effect_position_b(int32_t chain_id);
int32_t effect_position_c(int32_t chain_id);
int32_t effect_position_d(int32_t chain_id);
int32_t effect_position_e(int32_t chain_id);
int32_t effect_position_f(int32_t chain_id);
int32_t effect_position_g(int32_t chain_id);
int32_t effect_position_h(int32_t chain_id);
int32_t effect_position_i(int32_t chain_id);
int32_t effect_position_j(int32_t chain_id);

constexpr int alterable_text_count = 2;
constexpr int alterable_number_count = 35;

// An instance's own variables; creators and event code read and write the fields directly.
struct AlterableValues {
    RuntimeString texts[alterable_text_count];
    double numbers[alterable_number_count];
};

// Takes a block and constructs it: both texts empty, all numbers 0.
AlterableValues* alloc_alterable_values();
// Destroys the texts and gives the block back; null is ignored.
void free_alterable_values(AlterableValues* block);
Pool<AlterableValues>& alterable_values_pool();
