#include <gtest/gtest.h>

#include <vector>

#include "runtime/objects/pool.h"
#include "runtime/support/test_scene.h"

namespace {
struct Small {
    int value;
};

TEST(Pool, GrowsBy32ThenByHalfOfWhatItHas) {
    Pool<Small> pool;
    std::vector<int32_t> capacities;
    std::vector<void*> taken;
    for (int i = 0; i < 73; ++i) {
        taken.push_back(pool.take());
        if (capacities.empty() || capacities.back() != pool.capacity()) capacities.push_back(pool.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{32, 48, 72, 108}));
    // The first block's slots are handed out in address order.
    for (int i = 1; i < 32; ++i) {
        EXPECT_EQ(static_cast<char*>(taken[i]) - static_cast<char*>(taken[i - 1]),
                  static_cast<ptrdiff_t>(sizeof(Pool<Small>::Slot)));
    }
    EXPECT_EQ(Pool<Small>::grown_capacity(243), 364);
}

TEST(Pool, FreshSlotsAreZeroAndReleaseIsLastInFirstOut) {
    Pool<Small> pool;
    Small* a = new (pool.take()) Small;
    Small* b = new (pool.take()) Small;
    EXPECT_EQ(a->value, 0);
    a->value = 7;
    pool.give_back(a);
    pool.give_back(b);
    EXPECT_EQ(pool.take(), b);
    Small* again = static_cast<Small*>(pool.take());
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->value, 7) << "a released slot keeps its fields";
    EXPECT_EQ(pool.capacity(), 32);
}

// Built with optimisation: the serial increment in the destructor and the read after the next
// construction must both survive.
using SerialThing = PooledThing<1>;

TEST(Pool, SerialRunsOnAcrossReuseOfOneSlot) {
    SerialThing* first = SerialThing::make(0, 0, 1);
    EXPECT_EQ(instance_serial(first), 0u);
    std::vector<uint32_t> serials;
    SerialThing* current = first;
    for (int round = 0; round < 3; ++round) {
        serials.push_back(instance_serial(current));
        current->release();
        current = SerialThing::make(1, 1, 1);
        ASSERT_EQ(current, first) << "the released slot is taken again";
    }
    serials.push_back(instance_serial(current));
    EXPECT_EQ(serials, (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(instance_type_id(current), 1);
    current->release();
}

TEST(Pool, SavedReferenceFailsAfterDestructionEvenWhileSlotIsFree) {
    SerialThing* t = SerialThing::make(0, 0, 2);
    uint32_t saved = instance_serial(t);
    t->release();
    EXPECT_NE(instance_serial(t), saved);
    EXPECT_EQ(instance_type_id(t), -1);
    SerialThing* reused = SerialThing::make(0, 0, 2);
    EXPECT_EQ(reused, t);
    EXPECT_NE(instance_serial(reused), saved);
    reused->release();
}
}  // namespace
