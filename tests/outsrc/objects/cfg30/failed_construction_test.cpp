// A construction that runs out of memory part way, at any of its allocations, gives its pool
// slot back and leaks nothing: the next creation takes the same slot and builds in full. Checked
// for each builder of these types: the chain, the tiled strip, the emitter, the nine-patch panel
// and the sprite row. The allocation to fail is armed through this program's operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "outsrc/objects/stub_creators.h"
#include "runtime/objects/frame_object.h"

namespace {

// Allocations left before the armed one fails; negative: none armed.
long allocations_until_failure = -1;

}  // namespace

void* operator new(std::size_t size) {
    if (allocations_until_failure == 0) {
        allocations_until_failure = -1;
        throw std::bad_alloc();
    }
    if (allocations_until_failure > 0) --allocations_until_failure;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct BuilderCase {
    const char* builder;
    FrameObject* (*create)(double, double);
};

const BuilderCase builder_cases[] = {
    {"chain", create_Chain_1},
    {"tiled strip with waves", create_ParallaxBgW2C_1},
    {"emitter", create_Boss2Particles_1},
    {"nine-patch panel", create_Stage23PanelB_1},
    {"sprite row", create_Narling_3},
};

TEST(FailedConstruction, EveryAllocationThatFailsGivesTheSlotBack) {
    for (const BuilderCase& c : builder_cases) {
        SCOPED_TRACE(c.builder);
        FrameObject* probe = c.create(0, 0);
        ASSERT_NE(probe, nullptr);
        probe->release();
        int failures = 0;
        for (long n = 0; n < 200; ++n) {
            allocations_until_failure = n;
            FrameObject* made = nullptr;
            bool threw = false;
            try {
                made = c.create(0, 0);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            allocations_until_failure = -1;
            if (!threw) {
                EXPECT_EQ(made, probe) << "after " << failures << " failed constructions";
                made->release();
                break;
            }
            ++failures;
            FrameObject* next = c.create(0, 0);
            EXPECT_EQ(next, probe) << "allocation " << n << " failed";
            next->release();
        }
        EXPECT_GT(failures, 0) << "the construction allocates";
    }
}

}  // namespace
