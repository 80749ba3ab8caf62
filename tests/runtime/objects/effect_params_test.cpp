#include <gtest/gtest.h>

#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"

namespace {

TEST(EffectParams, KeysFillInOrderAndRewritesKeepOneEntry) {
    EffectParams* p = alloc_effect_params();
    for (const EffectParamEntry& e : p->entries) EXPECT_EQ(e.key, -1);
    set_effect_param(p, 65536, 1.0);
    set_effect_param(p, 65536, 2.0);
    EXPECT_EQ(p->used_count(), 1);
    EXPECT_EQ(p->get(65536), 2.0);
    set_effect_param(p, 1, 3.0);
    set_effect_param(p, effect_key_time, 4.0);
    EXPECT_EQ(p->entries[1].key, 1);
    EXPECT_EQ(p->entries[2].key, effect_key_time);
    // Freed and taken again: every key empty again.
    free_effect_params(p);
    EffectParams* q = alloc_effect_params();
    EXPECT_EQ(q, p);
    EXPECT_EQ(q->used_count(), 0);
    free_effect_params(q);
    free_effect_params(nullptr);
}

TEST(EffectParams, AThirtyThirdKeyIsDroppedWithoutDisturbingTheOthers) {
    struct Guarded {
        EffectParams block;
        uint64_t after;
    };
    // The block sits right before a guard word; a write past the 32 entries would reach it.
    Guarded g{};
    g.after = 0xA5A5A5A5A5A5A5A5ull;
    for (EffectParamEntry& e : g.block.entries) e.key = -1;
    for (int k = 0; k < 32; ++k) set_effect_param(&g.block, k, k * 1.5);
    LogCapture log;
    set_effect_param(&g.block, 99, 7.0);
    set_effect_param(&g.block, 100, 8.0);
    EXPECT_EQ(log.text(), "Effect parameter table full, key dropped: 99\n") << "logged once";
    EXPECT_EQ(g.after, 0xA5A5A5A5A5A5A5A5ull);
    EXPECT_EQ(g.block.used_count(), 32);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(g.block.get(k, -1), k * 1.5);
    EXPECT_EQ(g.block.get(99, -1), -1);
    // An existing key can still be rewritten.
    set_effect_param(&g.block, 31, 0.25);
    EXPECT_EQ(g.block.get(31), 0.25);
}

TEST(EffectParams, EffectPositionsPerChain) {
    using Lookup = int32_t (*)(int32_t);
    struct Row { Lookup f; int32_t chain; int32_t position; };
    const Row rows[] = {
        {effect_position_a, 2, 0}, {effect_position_a, 5, 4}, {effect_position_a, 9, 1},
        {effect_position_b, 13, 0}, {effect_position_c, 9, 0}, {effect_position_c, 11, 0},
        {effect_position_d, 8, 0}, {effect_position_e, 17, 0}, {effect_position_f, 3, 0},
        {effect_position_f, 15, 0}, {effect_position_g, 5, 2}, {effect_position_g, 7, 2},
        {effect_position_h, 5, 3}, {effect_position_h, 7, 3}, {effect_position_i, 4, 0},
        {effect_position_i, 5, 0}, {effect_position_i, 7, 0}, {effect_position_j, 4, 1},
        {effect_position_j, 5, 1}, {effect_position_j, 7, 1},
        {effect_position_a, 0, -1}, {effect_position_e, 5, -1}, {effect_position_j, 18, -1},
    };
    for (const Row& r : rows) EXPECT_EQ(r.f(r.chain), r.position) << r.chain;
    for (Lookup f : {effect_position_a, effect_position_b, effect_position_c, effect_position_d,
                     effect_position_e, effect_position_f, effect_position_g, effect_position_h,
                     effect_position_i, effect_position_j}) {
        EXPECT_EQ(f(0), -1);
    }
}
}  // namespace
