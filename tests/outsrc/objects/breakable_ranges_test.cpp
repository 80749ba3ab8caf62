// What every range of Breakable configurations shares, said once over a table of the three
// ranges: the rows hold the settings written here, every creator builds its row with three
// draws, the starting frames, and how the platform presets fall. The expected values are written
// out here (and in testdata/breakable_presets.inc), apart from the tables the builder reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

#include "testdata/breakable_presets.inc"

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

// The settings of configuration k; the runs must cover 1 to 660 in order, each once.
const PresetSettings& preset_of(uint32_t k) {
    uint32_t next = 1;
    const PresetSettings* found = nullptr;
    for (const PresetRun& r : preset_runs) {
        EXPECT_EQ(r.first, next);
        EXPECT_LE(r.first, r.last);
        EXPECT_LT(static_cast<size_t>(r.preset), std::size(preset_settings));
        next = r.last + 1;
        if (k >= r.first && k <= r.last) found = &preset_settings[r.preset];
    }
    EXPECT_EQ(next, 661u);
    if (found == nullptr) {
        ADD_FAILURE() << "no preset for configuration " << k;
        return preset_settings[0];
    }
    return *found;
}

using Span = std::pair<uint32_t, uint32_t>;  // first and last configuration
bool in(const std::vector<Span>& spans, uint32_t k) {
    for (const Span& s : spans) {
        if (k >= s.first && k <= s.second) return true;
    }
    return false;
}

using Creator = FrameObject* (*)(double, double);
#define BREAKABLE_CREATOR(k) &create_Breakable_##k,
const Creator creators[] = {
    BREAKABLE_CONFIG_NUMBERS(BREAKABLE_CREATOR)
    BREAKABLE_CONFIG_NUMBERS_261_460(BREAKABLE_CREATOR)
    BREAKABLE_CONFIG_NUMBERS_461_660(BREAKABLE_CREATOR)
};
#undef BREAKABLE_CREATOR
static_assert(std::size(creators) == 660);

// One range of configurations with what its rows say, as written.
struct RangeCase {
    const char* name;
    uint32_t first, last;
    std::map<std::string, int> animations;  // rows per animation text
    std::map<std::string, int> debris;      // rows per debris text
    double number_sums[13];                 // each alterable number summed over the range
    std::vector<uint32_t> collisions_off;
    std::map<uint32_t, float> opacity;  // the rows not at 1
    std::map<uint32_t, float> angle;    // the rows not at 0, degrees as written
    std::vector<Span> invisible;
    std::vector<Span> mirrored;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// Only 567 starts with its step movement off.
constexpr uint32_t step_off = 567;

const RangeCase ranges[] = {
    {"1To260", 1, 260,
     {{"Crate", 1}, {"CrateStack", 17}, {"HeartRoot", 1}, {"Mandragora", 4}, {"OreBarrel", 6},
      {"Orebarrel", 5}, {"Parsnip", 5}, {"ParsnipBundle", 3}, {"Pots", 110}, {"Pumpkin", 3},
      {"Skull", 60}, {"WoodFrntr", 45}},
     {{"Dirt", 182}, {"Dirt2", 22}, {"Dirt4", 13}, {"Dirt5", 13}, {"Stone", 30}},
     {26, 227, 864, 77, 37, 35, 2667, 0, 0, 0, 0, 0, 0},
     {64, 97, 189, 247},
     {{31, 0.7f}, {100, 0.8f}},
     {{122, -90}, {123, -90}, {124, -90}, {129, 90}, {130, 90}, {131, 180}, {132, 180}, {138, -90},
      {142, -90}, {143, -90}, {153, 90}, {154, 180}, {158, -120}, {159, -55}, {160, -44.8333f},
      {161, -35}, {187, 30}, {188, -150}, {195, 90}, {196, -90}, {245, -90}, {246, -90},
      {247, -23.1777f}},
     {},
     {{1, 260}}},
    {"261To460", 261, 460,
     {{"Bottle", 40}, {"Candle1", 5}, {"Candle2", 10}, {"Candle3", 8}, {"Medal", 3},
      {"PaintPot", 1}, {"Paintpot", 2}, {"Pots", 56}, {"Pumpkin", 5}, {"Skul", 1}, {"Skull", 28},
      {"Skulltr", 1}, {"WoodFrntr", 40}},
     {{"Dirt", 133}, {"Dirt2", 22}, {"Dirt4", 4}, {"Dirt5", 5}, {"Smoke", 18}, {"Steam", 2},
      {"Stone", 16}},
     {43, 4092, 368, 36, 12, 11, 0, 0, 0, 0, 0, 0, 11},
     {264, 272, 275, 276, 290, 292, 294, 321, 339, 345, 348, 350, 353, 379},
     {{369, 0.7f}, {378, 0.6f}, {379, 0.7f}, {390, 0.9f}, {430, 0.9f}, {450, 0.5f}},
     {{299, 90}, {300, 90}, {301, 90}, {302, 90}, {303, 90}, {304, 170}, {306, -120}, {307, -90},
      {308, -90}, {309, -90}, {310, -90}, {311, -90}, {312, -90}, {313, -90}, {314, -90},
      {315, -90}, {326, 90}, {348, -31.7268f}, {349, -30}, {368, 16}, {369, 90}, {370, 90},
      {371, 90}, {372, 90}, {375, -90}, {376, -90}, {377, -90}, {388, 85}, {389, -35}, {390, -20},
      {429, 24.5545f}, {430, 27.9656f}, {431, 90}, {432, 90}, {433, 90}, {434, 175}, {435, 180}},
     {},
     {{261, 304}}},
    {"461To660", 461, 660,
     {{"Crate", 8}, {"CrateStack", 20}, {"HeartRoot", 2}, {"Heartroot", 4}, {"OreBarrel", 10},
      {"Orebarrel", 5}, {"Parsnip", 5}, {"ParsnipBundle", 6}, {"Pots", 31}, {"Skull", 40},
      {"WoodFrntr", 69}},
     {{"Dirt", 152}, {"Dirt2", 13}, {"Dirt5", 13}, {"Steam", 2}, {"Stone", 20}},
     {26, 1058, 542, 63, 23, 18, 2001, 0, 0, 0, 0, 0, 0},
     {488},
     {{493, 0.9f}, {495, 0.7f}, {525, 0.9f}, {569, 0.5f}, {570, 0.8f}, {646, 0.5f}, {651, 0.5f},
      {652, 0.5f}, {653, 0.5f}, {654, 0.5f}, {655, 0.5f}, {656, 0.5f}, {657, 0.5f}, {658, 0.5f},
      {659, 0.5f}, {660, 0.5f}},
     {{481, 90}, {482, 90}, {483, 90}, {493, -20.0091f}, {494, -15}, {525, 22.54f}, {526, -90},
      {527, -90}, {531, 90}, {532, 90}, {533, 180}, {546, -35}, {573, 180}, {652, -90}, {653, 90},
      {654, -90}, {655, -90}, {656, -112.8942f}, {657, -90}, {660, 90}},
     {{646, 646}, {651, 660}},
     {}},
};

// Builds with images for every frame of the type's animations, each instance released after.
class BreakableBuilds : public ::testing::Test {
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
    SpriteObject& make(uint32_t k, double x = 10, double y = 20) {
        FrameObject* o = creators[k - 1](x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

class BreakableRange : public BreakableBuilds, public ::testing::WithParamInterface<RangeCase> {};

// Every row holds the settings written here, and its creator builds it with them, taking three
// draws from the shared generator (also where the wave is off or a random part is 0), so one
// seed gives one level.
TEST_P(BreakableRange, EveryConfigurationHoldsAndBuildsItsWrittenSettings) {
    const RangeCase& c = GetParam();
    random_seed = 0x5EED000u + c.first;
    std::map<std::string, int> animations, debris, built_debris;
    std::vector<double> sums(13, 0.0), built_sums(13, 0.0);
    std::vector<uint32_t> collisions_off;
    std::map<uint32_t, float> opacity, angle;
    for (uint32_t k = c.first; k <= c.last; ++k) {
        SCOPED_TRACE("configuration " + std::to_string(k));
        const PresetSettings& p = preset_of(k);

        // The row.
        const BreakableConfig& r = breakable_config(k);
        const BreakableSettings& s = r.settings;
        ++animations[str(*r.animation)];
        ++debris[str(*r.debris_puff)];
        for (int i = 0; i < 7; ++i) sums[i] += r.numbers[i];
        sums[12] += s.number_12;
        if (s.collisions_disabled) collisions_off.push_back(k);
        if (s.opacity != 1.0f) opacity[k] = s.opacity;
        if (s.angle != 0.0f) angle[k] = s.angle;
        EXPECT_EQ(s.visible, !in(c.invisible, k));
        EXPECT_EQ(r.width < 0.0f, in(c.mirrored, k));
        EXPECT_EQ(s.step_enabled, k != step_off);
        EXPECT_EQ(s.sine_active, p.wave_active);
        EXPECT_EQ(s.wave_movement, p.movement);
        EXPECT_EQ(s.period, p.period);
        EXPECT_EQ(s.period_random, 0.0f);
        EXPECT_EQ(s.period_offset, p.offset);
        EXPECT_EQ(s.period_offset_random, p.offset_random);
        EXPECT_EQ(s.magnitude, p.magnitude);
        EXPECT_EQ(s.magnitude_random, p.magnitude_random);
        EXPECT_EQ(s.platform_enabled, p.platform_enabled);
        EXPECT_EQ(s.jump_strength, p.jump_strength);
        EXPECT_EQ(s.gravity, p.gravity);
        EXPECT_EQ(s.max_fall, p.max_fall);

        // The instance its creator builds.
        const uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& b = make(k);
        EXPECT_EQ(random_seed, s3);
        EXPECT_EQ(b.get_type_id(), type_Breakable);
        EXPECT_EQ(b.x, 10.0);
        EXPECT_EQ(b.y, 20.0);
        for (int i = 0; i < 13; ++i) built_sums[i] += b.values->numbers[i];
        ++built_debris[str(b.values->texts[0])];

        auto* step = static_cast<StepMovementBehaviour*>(b.behaviours[0]);
        auto* wave = static_cast<WaveBehaviour*>(b.behaviours[1]);
        auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
        EXPECT_EQ(step->enabled, k == step_off ? 0 : 1);
        EXPECT_EQ(wave->enabled, p.wave_active ? 1 : 0);
        EXPECT_EQ(wave->waveform, WaveBehaviour::sine);
        EXPECT_EQ(wave->movement, p.movement);
        EXPECT_EQ(wave->period, p.period);  // whatever the first draw was
        const double phase =
            2.0 * M_PI * (p.offset + draw_of(s2) * p.offset_random) / p.period;
        EXPECT_NEAR(wave->phase, phase, 1e-5);
        if (p.offset == 0.0f && p.offset_random == 0.0f) {
            EXPECT_EQ(wave->phase, 0.0f);  // such swayers all start in step
        }
        EXPECT_EQ(wave->magnitude, draw_of(s3) * p.magnitude_random + p.magnitude);
        if (p.movement == wave_moves_x) {
            EXPECT_EQ(wave->initial_value, 10.0f);  // the x it was made at
        }
        EXPECT_EQ(platform->enabled, p.platform_enabled ? 1 : 0);
        EXPECT_EQ(platform->jump_strength, p.jump_strength);
        EXPECT_EQ(platform->gravity, p.gravity);
        EXPECT_EQ(platform->max_fall_speed, p.max_fall);
        EXPECT_EQ(platform->max_speed, 330.0f);
        EXPECT_EQ(platform->double_jump_allowed, 0);

        const auto faded = c.opacity.find(k);
        const auto turned = c.angle.find(k);
        const float degrees = turned == c.angle.end() ? 0.0f : turned->second;
        EXPECT_EQ((b.flags & flag_visible) != 0, !in(c.invisible, k));
        EXPECT_EQ(b.is_mirrored(), in(c.mirrored, k));
        EXPECT_EQ(b.are_collisions_enabled(),
                  std::find(c.collisions_off.begin(), c.collisions_off.end(), k) ==
                      c.collisions_off.end());
        EXPECT_EQ(b.opacity, faded == c.opacity.end() ? 1.0f : faded->second);
        // The sprite reports its angle within [0, 360).
        EXPECT_FLOAT_EQ(b.get_angle(), std::fmod(degrees + 360.0f, 360.0f));
        ASSERT_NE(b.animation, nullptr);
        EXPECT_LT(b.frame, b.animation->frame_count);
    }
    const std::vector<double> written_sums(c.number_sums, c.number_sums + 13);
    EXPECT_EQ(animations, c.animations);
    EXPECT_EQ(debris, c.debris);
    EXPECT_EQ(built_debris, c.debris);
    EXPECT_EQ(sums, written_sums);
    EXPECT_EQ(built_sums, written_sums);
    EXPECT_EQ(collisions_off, c.collisions_off);
    EXPECT_EQ(opacity, c.opacity);
    EXPECT_EQ(angle, c.angle);
}

INSTANTIATE_TEST_SUITE_P(Ranges, BreakableRange, ::testing::ValuesIn(ranges),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    uint32_t k;
    const char* animation;  // entry reached
    uint16_t frame;
    bool playing;
    float angle;        // as read back, in [0, 360)
    uint16_t image_id;  // 0: the entry's image for the frame
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "configuration " << c.k; }

class BreakableStart : public BreakableBuilds, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BreakableStart, ShowsItsStartingFrameAndAngle) {
    const StartCase& c = GetParam();
    SpriteObject& b = make(c.k);
    EXPECT_STREQ(b.animation->name, c.animation);
    EXPECT_EQ(b.frame, c.frame);
    EXPECT_EQ(b.current_frame_record(), &b.animation->frames[c.frame]);
    EXPECT_EQ(b.current_frame_record()->image_id,
              c.image_id != 0 ? c.image_id : entry(c.animation).frames[c.frame].image_id);
    EXPECT_EQ((b.animation_flags & animation_stopped) == 0, c.playing);
    EXPECT_NEAR(b.get_angle(), c.angle, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BreakableStart,
    ::testing::Values(StartCase{3, "OreBarrel", 0, false, 0, 9664},  // "Orebarrel", case folded
                      StartCase{9, "OreBarrel", 1, false, 0, 9665},
                      StartCase{155, "Pumpkin", 1, false, 0, 9629},  // frame 3 clamped
                      StartCase{156, "Pumpkin", 1, false, 0, 9629},
                      StartCase{65, "HeartRoot", 2, false, 0, 9625},
                      StartCase{116, "Crate", 0, true, 0, 9680},  // the one that plays
                      StartCase{270, "Candle2", 3, true, 0, 0},      // candles play on
                      StartCase{283, "Medal", 1, true, 0, 0},
                      StartCase{284, "PaintPot", 0, false, 0, 0},  // "Paintpot", case folded
                      StartCase{313, "Bottle", 2, false, 270, 0},  // frame 8 clamped; -90
                      StartCase{306, "Bottle", 0, false, 240, 0},  // -120
                      StartCase{348, "Skull", 0, false, 328.2732f, 0},
                      StartCase{352, "Skull", 0, false, 0, 0},  // "Skulltr": no entry
                      StartCase{359, "Skull", 0, false, 0, 0},  // "Skul": no entry
                      StartCase{373, "Skull", 8, false, 0, 0},
                      StartCase{389, "Pots", 0, false, 325, 0},
                      StartCase{435, "Pots", 0, false, 180, 0},
                      StartCase{448, "Pumpkin", 1, false, 0, 0},  // frame 3 clamped
                      StartCase{450, "WoodFrntr", 3, false, 0, 0},
                      StartCase{493, "WoodFrntr", 8, false, 339.9909f, 0},
                      StartCase{494, "WoodFrntr", 8, false, 345.0f, 0},
                      StartCase{513, "Crate", 2, true, 0.0f, 0},
                      StartCase{520, "Crate", 4, true, 0.0f, 0},  // frame 8 limited to the last
                      StartCase{526, "Skull", 5, false, 270.0f, 0},
                      StartCase{539, "HeartRoot", 0, false, 0.0f, 0},  // "Heartroot", case folded
                      StartCase{542, "HeartRoot", 5, false, 0.0f, 0},
                      StartCase{546, "WoodFrntr", 12, false, 325.0f, 0},
                      StartCase{631, "OreBarrel", 0, false, 0.0f, 0},  // "Orebarrel"
                      StartCase{645, "HeartRoot", 3, false, 0.0f, 0},
                      StartCase{656, "WoodFrntr", 8, false, 247.1058f, 0}),
    [](const auto& info) { return "k" + std::to_string(info.param.k); });

// The platform presets as a player sees them over 2 s of ticks with nothing below: a disabled
// platform stays where it was placed; an enabled one falls, never faster than its maximum fall
// speed.
struct FallCase {
    uint32_t k;
    double min_drop;  // pixels after 120 ticks
    double max_drop;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << "configuration " << c.k; }

class BreakableFall : public BreakableBuilds, public ::testing::WithParamInterface<FallCase> {
protected:
    void SetUp() override {
        BreakableBuilds::SetUp();
        f = &make_behaviour_scene();
    }
    void TearDown() override {
        make_scene(0);  // the layout ends: it releases the instances it holds
        made.clear();
        BreakableBuilds::TearDown();
    }
    Frames* f = nullptr;
};

TEST_P(BreakableFall, FallsAsItsPresetSays) {
    const FallCase& c = GetParam();
    SpriteObject& b = make(c.k, 300, 100);
    f->add_instance(&b, &f->layer(0));
    auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
    for (int i = 0; i < 60; ++i) platform->update(&b);
    const double after_one_second = b.y;
    for (int i = 0; i < 60; ++i) platform->update(&b);
    EXPECT_GE(b.y - 100.0, c.min_drop);
    EXPECT_LE(b.y - 100.0, c.max_drop);
    // The second second: at most its maximum fall speed.
    EXPECT_LE(b.y - after_one_second, preset_of(c.k).max_fall * 1.01);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, BreakableFall,
    ::testing::Values(FallCase{330, 0.0, 0.0},       // P1
                      FallCase{329, 600.0, 1200.0},  // P2: 1000 px/s^2, capped at 600 px/s
                      FallCase{462, 0.0, 0.0},       // P1
                      FallCase{505, 600.0, 1200.0},  // P2
                      FallCase{499, 20.0, 40.0},     // P3: 70 px/s^2, capped at 20 px/s
                      FallCase{619, 30.0, 60.0}),    // gravity 100, capped at 30 px/s
    [](const auto& info) { return "k" + std::to_string(info.param.k); });

}  // namespace
