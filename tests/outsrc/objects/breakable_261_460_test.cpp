// Breakable configurations 261 to 460: what is particular to this range (the shared checks of
// every range are in breakable_ranges_test.cpp): the rows' bounds, the lookup, the first
// configuration and the quoted rows' values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr uint32_t first = 261;
constexpr uint32_t last = 460;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

// What the rows of this range hold beyond what the shared range tests check (their settings,
// animations, debris and counts): the lookup reaches this table, every height is positive, the
// alterable numbers stay within their stated bounds, and only the candles the "4-4" sheet burns
// have number 12.
TEST(BreakableRange261, RowsKeepTheirStatedBounds) {
    std::vector<uint32_t> burned_candles;
    for (uint32_t k = first; k <= last; ++k) {
        SCOPED_TRACE("configuration " + std::to_string(k));
        const BreakableConfig& r = breakable_config(k);
        EXPECT_EQ(&r, &breakable_configs_261_460[k - first]);
        EXPECT_GT(r.height, 0.0f);
        if (r.settings.number_12 != 0) {
            EXPECT_EQ(r.settings.number_12, 1.0);
            burned_candles.push_back(k);
        }
        EXPECT_TRUE(r.numbers[0] == 0 || r.numbers[0] == 1 || r.numbers[0] == 2);
        EXPECT_TRUE(r.numbers[1] >= -180 && r.numbers[1] <= 270);
        EXPECT_TRUE(r.numbers[2] >= 0 && r.numbers[2] <= 10);
        EXPECT_TRUE(r.numbers[3] >= 0 && r.numbers[3] <= 3);
        EXPECT_TRUE(r.numbers[4] >= 0 && r.numbers[4] <= 2);
        EXPECT_TRUE(r.numbers[5] == 0 || r.numbers[5] == 1);
        EXPECT_EQ(r.numbers[6], 0.0);
    }
    EXPECT_EQ(burned_candles,
              (std::vector<uint32_t>{271, 274, 277, 278, 280, 282, 337, 338, 341, 343, 344}));
}

TEST(BreakableRange261, LookupRejectsNumbersNoTableHolds) {
    EXPECT_EQ(&breakable_config(1), &breakable_configs[0]);
    EXPECT_EQ(&breakable_config(260), &breakable_configs[259]);
    EXPECT_EQ(&breakable_config(261), &breakable_configs_261_460[0]);
    EXPECT_EQ(&breakable_config(460), &breakable_configs_261_460[199]);
    EXPECT_EQ(&breakable_config(461), &breakable_configs_461_660[0]);
    EXPECT_EQ(&breakable_config(660), &breakable_configs_461_660[199]);
    for (uint32_t k : {0u, 661u, 100000u}) {
        EXPECT_THROW(breakable_config(k), std::out_of_range) << k;
    }
}

class BreakableRange261Build : public ::testing::Test {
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
    SpriteObject& make_k(uint32_t k) {
        FrameObject* o = create_breakable(k, 0, 0);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(BreakableRange261Build, FirstConfigurationOfTheRangeHasItsProperties) {
    random_seed = 777;
    SpriteObject& b = make(create_Breakable_261, 100, 200);
    EXPECT_EQ(b.get_type_id(), type_Breakable);
    EXPECT_EQ(b.x, 100.0);
    EXPECT_EQ(b.y, 200.0);
    EXPECT_STREQ(b.animation->name, "Skull");
    EXPECT_EQ(b.frame, 8);
    EXPECT_NE(b.animation_flags & animation_stopped, 0);
    EXPECT_FLOAT_EQ(b.scale_x, -12.0f / 32.0f);  // mirrored
    EXPECT_FLOAT_EQ(b.scale_y, 11.0f / 32.0f);
    for (int i = 0; i < alterable_number_count; ++i) {
        EXPECT_EQ(b.values->numbers[i], i == 2 ? 1.0 : 0.0) << "number " << i;
    }
    EXPECT_EQ(str(b.values->texts[0]), "Dirt2");
    auto* wave = static_cast<WaveBehaviour*>(b.behaviours[1]);
    EXPECT_EQ(wave->enabled, 0);
    EXPECT_EQ(wave->movement, wave_moves_angle);
    EXPECT_EQ(wave->period, 4.0f);
    EXPECT_GE(wave->magnitude, 2.0f);
    EXPECT_LT(wave->magnitude, 3.0f);
    EXPECT_GE(wave->phase, 0.0f);
    EXPECT_LT(wave->phase, 2.0f * static_cast<float>(M_PI));
    EXPECT_EQ(random_seed, lcg(lcg(lcg(777))));
    EXPECT_TRUE(b.are_collisions_enabled());
    EXPECT_NE(b.flags & flag_visible, 0u);
}

// Instance values the rows quote, checked on the built instance (all others are 0).
struct ValuesCase {
    uint32_t k;
    std::map<int, double> numbers;
    const char* debris;
};

TEST_F(BreakableRange261Build, QuotedRowsStoreTheirValues) {
    const ValuesCase cases[] = {
        {268, {{0, 2}, {1, -10}, {2, 1}}, "Dirt"},
        {271, {{12, 1}}, "Smoke"},
        {296, {{0, 2}, {1, -180}, {2, 1}}, "Dirt"},  // not normalised
        {306, {{0, 1}, {1, 240}, {2, 1}}, "Dirt"},
        {366, {{0, 1}, {1, 270}}, "Dirt"},
        {390, {{3, 1}}, "Steam"},
        {391, {{1, -175}, {2, 5}}, "Dirt"},
        {435, {{0, 2}, {1, 185}, {2, 2}, {5, 1}}, "Dirt"},
        {447, {{2, 8}, {3, 3}, {4, 2}, {5, 1}}, "Dirt"},
        {453, {}, "Dirt"},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE("configuration " + std::to_string(c.k));
        SpriteObject& b = make_k(c.k);
        for (int i = 0; i < alterable_number_count; ++i) {
            auto it = c.numbers.find(i);
            EXPECT_EQ(b.values->numbers[i], it == c.numbers.end() ? 0.0 : it->second) << i;
        }
        EXPECT_EQ(str(b.values->texts[0]), c.debris);
    }
}

TEST_F(BreakableRange261Build, AnUnknownNumberGivesItsSlotBack) {
    FrameObject* probe = create_breakable(first, 0, 0);
    probe->release();
    EXPECT_THROW(create_breakable(661, 0, 0), std::out_of_range);
    FrameObject* next = create_breakable(first, 0, 0);
    made.push_back(next);
    EXPECT_EQ(next, probe);  // the slot the failed call took came back to the pool
}

}  // namespace
