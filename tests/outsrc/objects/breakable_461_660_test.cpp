#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr uint32_t first = breakable_config_first_461_660;
constexpr uint32_t last = first + breakable_config_count_461_660 - 1;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

const BreakableConfig& row(uint32_t k) { return breakable_config_461_660(k); }

// Configurations of the range whose row satisfies `pred`.
template <typename Pred>
std::vector<uint32_t> where(Pred pred) {
    std::vector<uint32_t> out;
    for (uint32_t k = first; k <= last; ++k) {
        if (pred(row(k))) out.push_back(k);
    }
    return out;
}

std::vector<uint32_t> span(uint32_t a, uint32_t b) {
    std::vector<uint32_t> out;
    for (uint32_t k = a; k <= b; ++k) out.push_back(k);
    return out;
}

std::vector<uint32_t> join(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- The rows -----------------------------------------------------------------------------

// What the rows of this range hold beyond what the shared range tests check (their settings,
// animations, debris, counts and the rows that are invisible, faded, turned or without
// collisions), as lists of the rows that depart from the rest.
TEST(BreakableRows461To660, KeepTheirStatedDistributions) {
    for (uint32_t k = first; k <= last; ++k) {
        const BreakableConfig& r = row(k);
        SCOPED_TRACE("configuration " + std::to_string(k));
        EXPECT_GT(r.width, 0.0f);  // none of this range is mirrored
        EXPECT_EQ(r.settings.period_random, 0.0f);
        EXPECT_TRUE(r.settings.period == 4.0f || r.settings.period == 2.0f);
        for (int i = 2; i <= 5; ++i) EXPECT_GE(r.numbers[i], 0.0) << "number " << i;
    }
    EXPECT_EQ(where([](auto& r) { return str(*r.debris_puff) == "Steam"; }),
              (std::vector<uint32_t>{493, 525}));

    // The rows that depart from the shared settings, each listed where it is the only kind.
    EXPECT_EQ(where([](auto& r) { return !r.settings.step_enabled; }),
              (std::vector<uint32_t>{567}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[6] == 666; }),
              (std::vector<uint32_t>{470, 476, 481}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[6] == 1; }),
              (std::vector<uint32_t>{514, 516, 594}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[0] != 0; }),
              join({span(464, 467), {491, 492}, span(513, 524)}));
    // Platform presets by jump / gravity / max fall, and which start enabled.
    using Fall = std::vector<uint32_t>;
    EXPECT_EQ(where([](auto& r) { return r.settings.gravity == 1000; }),
              (Fall{461, 505, 571, 572}));
    EXPECT_EQ(where([](auto& r) { return r.settings.gravity == 70; }), (Fall{499, 508}));
    EXPECT_EQ(where([](auto& r) { return r.settings.gravity == 100; }), (Fall{619, 621}));
    for (uint32_t k = first; k <= last; ++k) {
        const BreakableSettings& s = row(k).settings;
        EXPECT_EQ(s.platform_enabled, s.gravity != 1500) << k;
        EXPECT_EQ(s.jump_strength, s.platform_enabled ? 0.0f : 650.0f) << k;
    }

    // Waves: what each moves, and the rows that rock at period 2.
    EXPECT_EQ(where([](auto& r) { return r.settings.wave_movement == wave_moves_x; }),
              (std::vector<uint32_t>{474, 640, 641, 642}));
    EXPECT_EQ(where([](auto& r) { return r.settings.wave_movement == wave_moves_nothing; }),
              (std::vector<uint32_t>{461, 464, 465, 466, 467, 499, 505, 508, 511, 512, 513, 521,
                                     522, 523, 524, 571, 572, 619, 621, 625}));
    EXPECT_EQ(where([](auto& r) { return r.settings.period == 2.0f; }),
              join({span(551, 566), {581, 599, 602}}));
    EXPECT_EQ(where([](auto& r) { return !r.settings.sine_active; }).size(), 124u);
}

TEST(BreakableRows461To660, QuotedRowsHoldEveryValue) {
    const BreakableConfig& r493 = row(493);
    EXPECT_EQ(std::vector<double>(r493.numbers, r493.numbers + 7),
              (std::vector<double>{0, 0, 5, 1, 0, 0, 0}));
    EXPECT_EQ(str(*r493.animation), "WoodFrntr");
    EXPECT_EQ(r493.frame, 8);
    EXPECT_EQ(r493.width, 22.0f);
    EXPECT_EQ(r493.height, 18.0f);
    EXPECT_EQ(r493.settings.angle, -20.0091f);
    EXPECT_EQ(r493.settings.opacity, 0.9f);

    const BreakableConfig& r637 = row(637);
    EXPECT_EQ(std::vector<double>(r637.numbers, r637.numbers + 7),
              (std::vector<double>{0, 0, 6, 3, 2, 1, 0}));
    EXPECT_EQ(str(*r637.animation), "Orebarrel");

    const BreakableConfig& r656 = row(656);
    EXPECT_EQ(r656.settings.angle, -112.8942f);
    EXPECT_EQ(r656.width, 105.0f);
    EXPECT_FALSE(r656.settings.visible);
    EXPECT_EQ(r656.settings.opacity, 0.5f);

    const BreakableSettings& s641 = row(641).settings;
    EXPECT_TRUE(s641.sine_active);
    EXPECT_EQ(s641.period_offset, 1.0f);
    EXPECT_EQ(s641.period_offset_random, 0.0f);
    EXPECT_EQ(s641.magnitude, 2.0f);
    EXPECT_EQ(s641.magnitude_random, 0.0f);
    EXPECT_EQ(row(625).numbers[1], 16.0);
    EXPECT_EQ(row(513).numbers[1], -30.0);
}

// ---- Built instances ----------------------------------------------------------------------

class Breakable461To660 : public ::testing::Test {
protected:
    void SetUp() override {
        for (const AnimationEntry& a : breakable_animations) {
            for (uint32_t f = 0; f < a.frame_count; ++f) {
                images.add(a.frames[f].image_id, 32, 32, 16, 16, {{4, 4}, {28, 28}});
            }
        }
        saved_seed = random_seed;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// A wave with no random parts puts every instance of its row at the same point of the cycle.
TEST_F(Breakable461To660, FixedWavesRepeatAndRandomOnesDiffer) {
    random_seed = 99;
    SpriteObject& a = make(create_Breakable_640);
    SpriteObject& b = make(create_Breakable_640);
    auto* wa = static_cast<WaveBehaviour*>(a.behaviours[1]);
    auto* wb = static_cast<WaveBehaviour*>(b.behaviours[1]);
    EXPECT_EQ(wa->phase, wb->phase);
    EXPECT_FLOAT_EQ(wa->phase, static_cast<float>(1.5 * M_PI));  // three quarters of a cycle
    EXPECT_EQ(wa->magnitude, 2.0f);
    EXPECT_FLOAT_EQ(static_cast<WaveBehaviour*>(make(create_Breakable_641).behaviours[1])->phase,
                    static_cast<float>(0.5 * M_PI));

    SpriteObject& c = make(create_Breakable_611);
    SpriteObject& d = make(create_Breakable_611);
    auto* wc = static_cast<WaveBehaviour*>(c.behaviours[1]);
    auto* wd = static_cast<WaveBehaviour*>(d.behaviours[1]);
    EXPECT_NE(wc->phase, wd->phase);
    EXPECT_NE(wc->magnitude, wd->magnitude);
}

// The constructor builds in a slot the caller owns; an invisible piece still takes part in
// collisions, and the construct and create entry points give the same instance.
TEST_F(Breakable461To660, ConstructorBuildsInTheGivenSlot) {
    void* slot = sprite_pool().take();
    SpriteObject* s = construct_Breakable_658(slot, 5, 6);
    made.push_back(s);
    EXPECT_EQ(static_cast<void*>(s), slot);
    EXPECT_EQ(s->flags & flag_visible, 0u);
    EXPECT_TRUE(s->are_collisions_enabled());
    EXPECT_EQ(s->opacity, 0.5f);
    EXPECT_FLOAT_EQ(s->get_width(), 105.0f);
    EXPECT_FLOAT_EQ(s->get_height(), 18.0f);
}

}  // namespace

