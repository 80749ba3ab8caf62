// Breakable configurations 261 to 460: the rows, their starting frames, and the wave and
// platform presets each construction sets up from a fixed seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

constexpr uint32_t first = 261;
constexpr uint32_t last = 460;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

const AnimationEntry& entry(const char* name) {
    for (const AnimationEntry& a : breakable_animations) {
        if (std::string(a.name) == name) return a;
    }
    ADD_FAILURE() << "no animation " << name;
    return breakable_animations[0];
}

// The wave presets, by label, with what each sets up.
struct WavePreset {
    uint8_t enabled;
    uint8_t movement;
    float period;
    float offset_random;  // seconds
    float magnitude;
    float magnitude_random;
};
const std::map<char, WavePreset> wave_presets = {
    {'1', {0, wave_moves_angle, 4, 4, 2, 1}},   {'2', {1, wave_moves_nothing, 4, 4, 8, 4}},
    {'3', {1, wave_moves_angle, 2, 2, 2, 1}},   {'4', {1, wave_moves_x, 4, 0, 2, 0}},
    {'5', {1, wave_moves_angle, 4, 4, 2, 1}},   {'6', {1, wave_moves_angle, 3, 4, 2, 1}},
    {'7', {0, wave_moves_x, 4, 0, 2, 0}},
};

// Every configuration of the range not listed here has the still wave W1.
const std::map<uint32_t, char> waves_other_than_w1 = [] {
    std::map<uint32_t, char> m;
    for (uint32_t k : {268, 269, 292, 293, 294, 295, 296, 297, 298, 301, 302, 303, 304, 306,
                       311, 314, 315, 320, 321, 322, 323, 324, 325, 329, 331, 335, 367, 368,
                       376, 384, 387, 388, 391, 394, 434, 435, 439, 451, 452, 455}) {
        m[k] = '2';
    }
    for (uint32_t k : {357, 364, 406, 423, 442, 443}) m[k] = '4';
    for (uint32_t k : {356, 404, 422}) m[k] = '7';
    for (uint32_t k : {283, 346, 347}) m[k] = '6';
    m[312] = '5';
    return m;
}();
// The configurations with platform preset P2; the others have P1.
const std::set<uint32_t> falling_from_the_start = {329, 376, 384, 394, 439, 455};

char wave_of(uint32_t k) {
    auto it = waves_other_than_w1.find(k);
    return it == waves_other_than_w1.end() ? '1' : it->second;
}

TEST(BreakableRange261, RowsKeepTheirStatedDistributions) {
    std::map<std::string, int> by_animation;
    std::map<std::string, int> by_debris;
    std::vector<uint32_t> collisions_off;
    std::vector<uint32_t> mirrored;
    std::vector<uint32_t> burned_candles;
    std::map<uint32_t, float> faded;
    for (uint32_t k = first; k <= last; ++k) {
        SCOPED_TRACE("configuration " + std::to_string(k));
        const BreakableConfig& r = breakable_config(k);
        EXPECT_EQ(&r, &breakable_configs_261_460[k - first]);
        ++by_animation[str(*r.animation)];
        ++by_debris[str(*r.debris_puff)];
        if (r.settings.collisions_disabled) collisions_off.push_back(k);
        if (r.width < 0) mirrored.push_back(k);
        EXPECT_GT(r.height, 0.0f);
        if (r.settings.number_12 != 0) {
            EXPECT_EQ(r.settings.number_12, 1.0);
            burned_candles.push_back(k);
        }
        if (r.settings.opacity != 1.0f) faded[k] = r.settings.opacity;
        EXPECT_TRUE(r.numbers[0] == 0 || r.numbers[0] == 1 || r.numbers[0] == 2);
        EXPECT_TRUE(r.numbers[1] >= -180 && r.numbers[1] <= 270);
        EXPECT_TRUE(r.numbers[2] >= 0 && r.numbers[2] <= 10);
        EXPECT_TRUE(r.numbers[3] >= 0 && r.numbers[3] <= 3);
        EXPECT_TRUE(r.numbers[4] >= 0 && r.numbers[4] <= 2);
        EXPECT_TRUE(r.numbers[5] == 0 || r.numbers[5] == 1);
        EXPECT_EQ(r.numbers[6], 0.0);
        EXPECT_EQ(r.settings.period_random, 0.0f);
        EXPECT_EQ(r.settings.period_offset, 0.0f);
    }
    const std::map<std::string, int> expected = {
        {"Skull", 28},   {"Skulltr", 1},  {"Skul", 1},    {"WoodFrntr", 40}, {"Candle1", 5},
        {"Candle2", 10}, {"Candle3", 8},  {"Medal", 3},   {"Paintpot", 2},   {"PaintPot", 1},
        {"Bottle", 40},  {"Pots", 56},    {"Pumpkin", 5}};
    EXPECT_EQ(by_animation, expected);
    EXPECT_EQ(by_debris.size(), 7u);  // Dirt, Dirt2, Dirt4, Dirt5, Stone, Smoke, Steam
    EXPECT_EQ(by_debris["Steam"], 2);
    EXPECT_EQ(collisions_off, (std::vector<uint32_t>{264, 272, 275, 276, 290, 292, 294, 321,
                                                     339, 345, 348, 350, 353, 379}));
    EXPECT_EQ(mirrored.size(), 44u);  // 261 to 304
    EXPECT_EQ(mirrored.front(), 261u);
    EXPECT_EQ(mirrored.back(), 304u);
    EXPECT_EQ(burned_candles,
              (std::vector<uint32_t>{271, 274, 277, 278, 280, 282, 337, 338, 341, 343, 344}));
    EXPECT_EQ(faded, (std::map<uint32_t, float>{
                         {369, 0.7f}, {378, 0.6f}, {379, 0.7f}, {390, 0.9f}, {430, 0.9f},
                         {450, 0.5f}}));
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

TEST_F(BreakableRange261Build, EveryConfigurationTakesItsPresetsAndThreeDraws) {
    random_seed = 0xBEEF01u;
    for (uint32_t k = first; k <= last; ++k) {
        SCOPED_TRACE("configuration " + std::to_string(k));
        const WavePreset& w = wave_presets.at(wave_of(k));
        uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& b = make_k(k);
        EXPECT_EQ(random_seed, s3);
        auto* wave = static_cast<WaveBehaviour*>(b.behaviours[1]);
        EXPECT_EQ(wave->enabled, w.enabled);
        EXPECT_EQ(wave->waveform, WaveBehaviour::sine);
        EXPECT_EQ(wave->movement, w.movement);
        EXPECT_EQ(wave->period, w.period);  // whatever the first draw was
        EXPECT_NEAR(wave->phase, 2.0 * M_PI * draw_of(s2) * w.offset_random / w.period, 1e-5);
        EXPECT_EQ(wave->magnitude, draw_of(s3) * w.magnitude_random + w.magnitude);
        if (w.movement == wave_moves_x) {
            EXPECT_EQ(wave->phase, 0.0f);  // every horizontal swayer starts in step
        }

        auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
        bool falls = falling_from_the_start.count(k) != 0;
        EXPECT_EQ(platform->enabled, falls ? 1 : 0);
        EXPECT_EQ(platform->jump_strength, falls ? 0.0f : 650.0f);
        EXPECT_EQ(platform->gravity, falls ? 1000.0f : 1500.0f);
        EXPECT_EQ(platform->max_fall_speed, falls ? 600.0f : 1000.0f);
        EXPECT_EQ(platform->max_speed, 330.0f);
        EXPECT_EQ(platform->double_jump_allowed, 0);
        ASSERT_NE(b.animation, nullptr);
        EXPECT_LT(b.frame, b.animation->frame_count);
    }
}

struct StartCase {
    uint32_t k;
    const char* animation;  // entry reached
    uint16_t frame;
    bool playing;
    float angle;  // as read back, in [0, 360)
};

class BreakableRange261Start : public BreakableRange261Build,
                               public ::testing::WithParamInterface<StartCase> {};

TEST_P(BreakableRange261Start, ShowsItsStartingFrameAndAngle) {
    const StartCase& c = GetParam();
    SpriteObject& b = make_k(c.k);
    EXPECT_STREQ(b.animation->name, c.animation);
    EXPECT_EQ(b.frame, c.frame);
    EXPECT_EQ(b.current_frame_record()->image_id, entry(c.animation).frames[c.frame].image_id);
    EXPECT_EQ((b.animation_flags & animation_stopped) == 0, c.playing);
    EXPECT_NEAR(b.get_angle(), c.angle, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BreakableRange261Start,
    ::testing::Values(StartCase{270, "Candle2", 3, true, 0},      // candles play on
                      StartCase{283, "Medal", 1, true, 0},
                      StartCase{284, "PaintPot", 0, false, 0},    // "Paintpot", case folded
                      StartCase{313, "Bottle", 2, false, 270},    // frame 8 clamped; -90
                      StartCase{306, "Bottle", 0, false, 240},    // -120
                      StartCase{348, "Skull", 0, false, 328.2732f},
                      StartCase{352, "Skull", 0, false, 0},       // "Skulltr": no entry
                      StartCase{359, "Skull", 0, false, 0},       // "Skul": no entry
                      StartCase{373, "Skull", 8, false, 0},
                      StartCase{389, "Pots", 0, false, 325},
                      StartCase{435, "Pots", 0, false, 180},
                      StartCase{448, "Pumpkin", 1, false, 0},     // frame 3 clamped
                      StartCase{450, "WoodFrntr", 3, false, 0}),
    [](const auto& info) { return "k" + std::to_string(info.param.k); });

TEST_F(BreakableRange261Build, AnUnknownNumberGivesItsSlotBack) {
    FrameObject* probe = create_breakable(first, 0, 0);
    probe->release();
    EXPECT_THROW(create_breakable(661, 0, 0), std::out_of_range);
    FrameObject* next = create_breakable(first, 0, 0);
    made.push_back(next);
    EXPECT_EQ(next, probe);  // the slot the failed call took came back to the pool
}

// A P2 prop falls from its first tick; a P1 prop beside it stays where it was placed.
class BreakableRange261Scene : public BreakableRange261Build {
protected:
    void SetUp() override {
        BreakableRange261Build::SetUp();
        f = &make_behaviour_scene();
    }
    void TearDown() override {
        make_scene(0);
        made.clear();
        BreakableRange261Build::TearDown();
    }
    Frames* f = nullptr;
};

TEST_F(BreakableRange261Scene, FallingPresetDropsAtMostItsMaximumSpeed) {
    SpriteObject& still = make_k(330);
    SpriteObject& falling = make_k(329);
    still.set_position(100, 100);
    falling.set_position(200, 100);
    f->add_instance(&still, &f->layer(0));
    f->add_instance(&falling, &f->layer(0));
    auto run = [](SpriteObject& b, int ticks) {
        for (int i = 0; i < ticks; ++i) static_cast<PlatformBehaviour*>(b.behaviours[4])->update(&b);
    };
    run(still, 60);
    run(falling, 60);
    EXPECT_EQ(still.y, 100.0);
    EXPECT_GT(falling.y, 100.0);
    double before = falling.y;
    run(falling, 60);
    EXPECT_GT(falling.y, before);
    EXPECT_LE(falling.y - before, 600.0 * 1.01);  // one second at most 600 px/s
}

}  // namespace
