#include "runtime/objects/effect_params.h"

#include <new>

#include "runtime/log/log.h"

Pool<EffectParams>& effect_params_pool() {
    static Pool<EffectParams> pool;
    return pool;
}

Pool<AlterableValues>& alterable_values_pool() {
    static Pool<AlterableValues> pool;
    return pool;
}

EffectParams* alloc_effect_params() {
    // The slot is raw pool memory; EffectParams is an aggregate of plain fields, so writing the
    // keys in place is enough (the chain id is left as the slot held it).
    EffectParams* block = static_cast<EffectParams*>(effect_params_pool().take());
    for (EffectParamEntry& e : block->entries) {
        e.key = -1;
    }
    return block;
}

void free_effect_params(EffectParams* block) {
    if (block == nullptr) return;
    effect_params_pool().give_back(block);
}

void set_effect_param(EffectParams* block, int32_t key, double value) {
    if (block == nullptr) return;
    for (EffectParamEntry& e : block->entries) {
        if (e.key == key) {
            e.value = value;
            return;
        }
        if (e.key == -1) {
            e.key = key;
            e.value = value;
            return;
        }
    }
    static bool logged = false;
    if (!logged) {
        logged = true;
        log_cstr(LogStream{}, "Effect parameter table full, key dropped: ");
        log_int(LogStream{}, key);
        log_cstr(LogStream{}, "\n");
    }
}

double EffectParams::get(int32_t key, double fallback) const {
    for (const EffectParamEntry& e : entries) {
        if (e.key == -1) break;
        if (e.key == key) return e.value;
    }
    return fallback;
}

int32_t EffectParams::used_count() const {
    int32_t n = 0;
    while (n < effect_param_slots && entries[n].key != -1) ++n;
    return n;
}

namespace {
struct ChainPosition {
    int32_t chain;
    int32_t position;
};

template <size_t N>
int32_t lookup(const ChainPosition (&table)[N], int32_t chain_id) {
    for (const ChainPosition& row : table) {
        if (row.chain == chain_id) return row.position;
    }
    return -1;
}

constexpr ChainPosition kEffectA[] = {{2, 0}, {5, 4}, {9, 1}};
constexpr ChainPosition kEffectB[] = {{13, 0}};
constexpr ChainPosition kEffectC[] = {{9, 0}, {11, 0}};
constexpr ChainPosition kEffectD[] = {{8, 0}};
constexpr ChainPosition kEffectE[] = {{17, 0}};
constexpr ChainPosition kEffectF[] = {{3, 0}, {15, 0}};
constexpr ChainPosition kEffectG[] = {{5, 2}, {7, 2}};
constexpr ChainPosition kEffectH[] = {{5, 3}, {7, 3}};
constexpr ChainPosition kEffectI[] = {{4, 0}, {5, 0}, {7, 0}};
constexpr ChainPosition kEffectJ[] = {{4, 1}, {5, 1}, {7, 1}};
}  // namespace

int32_t effect_position_a(int32_t c) { return lookup(kEffectA, c); }
int32_t effect_position_b(int32_t c) { return lookup(kEffectB, c); }
int32_t effect_position_c(int32_t c) { return lookup(kEffectC, c); }
int32_t effect_position_d(int32_t c) { return lookup(kEffectD, c); }
int32_t effect_position_e(int32_t c) { return lookup(kEffectE, c); }
int32_t effect_position_f(int32_t c) { return lookup(kEffectF, c); }
int32_t effect_position_g(int32_t c) { return lookup(kEffectG, c); }
int32_t effect_position_h(int32_t c) { return lookup(kEffectH, c); }
int32_t effect_position_i(int32_t c) { return lookup(kEffectI, c); }
int32_t effect_position_j(int32_t c) { return lookup(kEffectJ, c); }

AlterableValues* alloc_alterable_values() {
    void* slot = alterable_values_pool().take();
    AlterableValues* block = new (slot) AlterableValues;
    for (double& n : block->numbers) n = 0.0;
    return block;
}

void free_alterable_values(AlterableValues* block) {
    if (block == nullptr) return;
    alterable_values_pool().release(block);
}
