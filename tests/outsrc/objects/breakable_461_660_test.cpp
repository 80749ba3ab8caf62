#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outsrc/objects/breakable_configs_461_660.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "tests/runtime/behaviours/behaviour_scene.h"
#include "runtime/manager/manager.h"

namespace {

constexpr uint32_t first = breakable_config_first_461_660;
constexpr uint32_t last = first + breakable_config_count_461_660 - 1;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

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

TEST(BreakableRows461To660, KeepTheirStatedDistributions) {
    std::map<std::string, int> by_animation;
    std::map<std::string, int> by_puff;
    for (uint32_t k = first; k <= last; ++k) {
        const BreakableConfig& r = row(k);
        SCOPED_TRACE("configuration " + std::to_string(k));
        ++by_animation[str(*r.animation)];
        ++by_puff[str(*r.debris_puff)];
        EXPECT_GT(r.width, 0.0f);  // none of this range is mirrored
        EXPECT_EQ(r.settings.period_random, 0.0f);
        EXPECT_TRUE(r.settings.period == 4.0f || r.settings.period == 2.0f);
        for (int i = 2; i <= 5; ++i) EXPECT_GE(r.numbers[i], 0.0) << "number " << i;
    }
    EXPECT_EQ(by_animation, (std::map<std::string, int>{
                                {"WoodFrntr", 69}, {"Skull", 40}, {"Pots", 31},
                                {"CrateStack", 20}, {"OreBarrel", 10}, {"Orebarrel", 5},
                                {"Crate", 8}, {"ParsnipBundle", 6}, {"Parsnip", 5},
                                {"Heartroot", 4}, {"HeartRoot", 2}}));
    EXPECT_EQ(by_puff, (std::map<std::string, int>{
                           {"Dirt", 152}, {"Stone", 20}, {"Dirt5", 13}, {"Dirt2", 13},
                           {"Steam", 2}}));
    EXPECT_EQ(where([](auto& r) { return str(*r.debris_puff) == "Steam"; }),
              (std::vector<uint32_t>{493, 525}));

    // The rows that depart from the shared settings, each listed where it is the only kind.
    EXPECT_EQ(where([](auto& r) { return r.settings.collisions_disabled; }),
              (std::vector<uint32_t>{488}));
    EXPECT_EQ(where([](auto& r) { return !r.settings.step_enabled; }),
              (std::vector<uint32_t>{567}));
    EXPECT_EQ(where([](auto& r) { return !r.settings.visible; }),
              join({{646}, span(651, 660)}));
    EXPECT_EQ(where([](auto& r) { return r.settings.opacity != 1.0f; }),
              join({{493, 495, 525, 569, 570, 646}, span(651, 660)}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[6] == 666; }),
              (std::vector<uint32_t>{470, 476, 481}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[6] == 1; }),
              (std::vector<uint32_t>{514, 516, 594}));
    EXPECT_EQ(where([](auto& r) { return r.numbers[0] != 0; }),
              join({span(464, 467), {491, 492}, span(513, 524)}));
    EXPECT_EQ(where([](auto& r) { return r.settings.angle != 0.0f; }),
              (std::vector<uint32_t>{481, 482, 483, 493, 494, 525, 526, 527, 531, 532, 533, 546,
                                     573, 652, 653, 654, 655, 656, 657, 660}));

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

using Creator = FrameObject* (*)(double, double);
const Creator creators[] = {
#define BREAKABLE_CREATOR(k) &create_Breakable_##k,
    BREAKABLE_CONFIG_NUMBERS_461_660(BREAKABLE_CREATOR)
#undef BREAKABLE_CREATOR
};
static_assert(std::size(creators) == breakable_config_count_461_660);

// Each creator builds its own row, and each construction takes three draws from the shared
// generator (also where the wave is off or a random part is 0), so one seed gives one level.
TEST_F(Breakable461To660, EveryCreatorBuildsItsRowWithThreeDraws) {
    random_seed = 0x5EED461u;
    for (uint32_t k = first; k <= last; ++k) {
        SCOPED_TRACE("configuration " + std::to_string(k));
        const BreakableConfig& r = row(k);
        const BreakableSettings& s = r.settings;
        uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& b = make(creators[k - first], 10, 20);
        EXPECT_EQ(random_seed, s3);
        EXPECT_EQ(b.get_type_id(), type_Breakable);
        EXPECT_EQ(b.x, 10.0);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(b.values->numbers[i], r.numbers[i]);
        EXPECT_EQ(str(b.values->texts[0]), str(*r.debris_puff));

        auto* step = static_cast<StepMovementBehaviour*>(b.behaviours[0]);
        auto* wave = static_cast<WaveBehaviour*>(b.behaviours[1]);
        auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
        EXPECT_EQ(step->enabled, s.step_enabled ? 1 : 0);
        EXPECT_EQ(wave->enabled, s.sine_active ? 1 : 0);
        EXPECT_EQ(wave->movement, s.wave_movement);
        EXPECT_EQ(wave->period, s.period);
        double phase =
            2.0 * M_PI * (s.period_offset + draw_of(s2) * s.period_offset_random) / s.period;
        EXPECT_NEAR(wave->phase, phase, 1e-5);
        EXPECT_EQ(wave->magnitude, draw_of(s3) * s.magnitude_random + s.magnitude);
        EXPECT_EQ(platform->enabled, s.platform_enabled ? 1 : 0);
        EXPECT_EQ(platform->jump_strength, s.jump_strength);
        EXPECT_EQ(platform->gravity, s.gravity);
        EXPECT_EQ(platform->max_fall_speed, s.max_fall);

        EXPECT_EQ((b.flags & flag_visible) != 0, s.visible);
        EXPECT_EQ(b.are_collisions_enabled(), !s.collisions_disabled);
        EXPECT_EQ(b.opacity, s.opacity);
        EXPECT_FLOAT_EQ(b.get_angle(), std::fmod(s.angle + 360.0f, 360.0f));
        EXPECT_FALSE(b.is_mirrored());
        ASSERT_NE(b.animation, nullptr);
        EXPECT_LT(b.frame, b.animation->frame_count);
    }
}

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

struct StartCase {
    uint32_t k;
    const char* animation;  // entry reached
    uint16_t frame;
    bool playing;
    float angle;  // as read back, in [0, 360)
};

class Breakable461To660Start : public Breakable461To660,
                               public ::testing::WithParamInterface<StartCase> {};

TEST_P(Breakable461To660Start, ShowsItsStartingFrame) {
    const StartCase& c = GetParam();
    SpriteObject& b = make(creators[c.k - first]);
    EXPECT_STREQ(b.animation->name, c.animation);
    EXPECT_EQ(b.frame, c.frame);
    EXPECT_EQ(b.current_frame_record(), &b.animation->frames[c.frame]);
    EXPECT_EQ((b.animation_flags & animation_stopped) == 0, c.playing);
    EXPECT_FLOAT_EQ(b.get_angle(), c.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Breakable461To660Start,
    ::testing::Values(StartCase{493, "WoodFrntr", 8, false, 339.9909f},
                      StartCase{494, "WoodFrntr", 8, false, 345.0f},
                      StartCase{513, "Crate", 2, true, 0.0f},
                      StartCase{520, "Crate", 4, true, 0.0f},  // frame 8 limited to the last
                      StartCase{526, "Skull", 5, false, 270.0f},
                      StartCase{539, "HeartRoot", 0, false, 0.0f},  // "Heartroot", case folded
                      StartCase{542, "HeartRoot", 5, false, 0.0f},
                      StartCase{546, "WoodFrntr", 12, false, 325.0f},
                      StartCase{631, "OreBarrel", 0, false, 0.0f},  // "Orebarrel"
                      StartCase{645, "HeartRoot", 3, false, 0.0f},
                      StartCase{656, "WoodFrntr", 8, false, 247.1058f}),
    [](const auto& info) { return "k" + std::to_string(info.param.k); });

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

// ---- In a scene -----------------------------------------------------------------------------

// The platform presets as a player sees them over 2 s of ticks with nothing below: a P1 prop
// stays where it was placed, a P2 prop falls at up to 600 px/s and a P3 prop sinks at up to
// 20 px/s.
struct FallCase {
    uint32_t k;
    double min_drop;  // pixels after 120 ticks
    double max_drop;
};

class Breakable461To660Fall : public Breakable461To660,
                              public ::testing::WithParamInterface<FallCase> {
protected:
    void SetUp() override {
        Breakable461To660::SetUp();
        f = &make_behaviour_scene();
    }
    void TearDown() override {
        make_scene(0);  // the layout ends: it releases the instances it holds
        made.clear();
        Breakable461To660::TearDown();
    }
    Frames* f = nullptr;
};

TEST_P(Breakable461To660Fall, FallsAsItsPresetSays) {
    const FallCase& c = GetParam();
    SpriteObject& b = make(creators[c.k - first], 300, 100);
    f->add_instance(&b, &f->layer(0));
    auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
    for (int i = 0; i < 120; ++i) platform->update(&b);
    EXPECT_GE(b.y - 100.0, c.min_drop);
    EXPECT_LE(b.y - 100.0, c.max_drop);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, Breakable461To660Fall,
    ::testing::Values(FallCase{462, 0.0, 0.0},       // P1
                      FallCase{505, 600.0, 1200.0},  // P2: 1000 px/s^2, capped at 600 px/s
                      FallCase{499, 20.0, 40.0},     // P3: 70 px/s^2, capped at 20 px/s
                      FallCase{619, 30.0, 60.0}),    // gravity 100, capped at 30 px/s
    [](const auto& info) { return "k" + std::to_string(info.param.k); });
