// Narlings 1 to 23 and the cart switch: each configuration starts in the animation, frame, size
// and values the levels place it with; a Narling carries the setcolor effect at full colour, its
// frame-change callback and four behaviours, and draws three random numbers; the switch draws none.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

class NarlingBuild : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&Narling_type_info, &CartSwitch_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) images.add(e.frames[f].image_id, 40, 40, 20, 20);
            }
        }
        saved_seed = random_seed;
        random_seed = 12345u;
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

struct NarlingCase {
    int k;
    FrameObject* (*create)(double, double);
    double state, variant, value_6, value_8;
    const char* debris;
    bool platform_enabled;
    const char* animation;  // the entry it starts in
    uint16_t frame;
    float width, height, angle;
};

const NarlingCase narling_cases[] = {
    {1, create_Narling_1, 11, 0, 0, 0, "Dirt", true, "Sleep", 0, -50, 50, 0},
    {2, create_Narling_2, 0, 0, 0, 0, "Dirt", false, "PaintIdle", 0, -40, 40, 0},
    {3, create_Narling_3, 0, 0, 0, 0, "Dirt", true, "Idle0", 0, -40, 40, 0},
    {6, create_Narling_6, 0, 0, 0, 0, "Dirt1", true, "Jump0", 1, -40, 40, 0},
    {8, create_Narling_8, 0, 0, 3, 0, "Dirt4", true, "Jump0", 0, -40, 40, 0},
    {9, create_Narling_9, 0, 2, 0, 0, "Dirt1", true, "Idle2", 0, -40, 40, 0},
    {10, create_Narling_10, 11, 0, 0, 0, "Dirt", false, "PaintIdle", 0, -40, 40, 0},
    {11, create_Narling_11, 0, 0, 0, 0, "Dirt1", true, "Idle0", 0, 40, 40, 0},
    {13, create_Narling_13, 0, 0, 0, 0, "Dirt1", true, "Jump0", 3, 40, 40, 0},
    {16, create_Narling_16, 5, 0, 0, 0, "Dirt", true, "Burrow0", 0, 44, 40, 90},
    {19, create_Narling_19, 5, 0, 0, 2, "Dirt", true, "Burrow0", 4, 44, 40, 180},
    {20, create_Narling_20, 5, 0, 0, 3, "Dirt", true, "Burrow0", 0, 44, 40, 180},
    {21, create_Narling_21, 5, 0, 0, 7, "Dirt", true, "Burrow0", 0, 44, 40, 180},
    {22, create_Narling_22, 5, 0, 0, 8, "Dirt", true, "Burrow0", 0, 44, 40, 180},
    // "Run" is not in the table: the first entry, at the stored frame, platform off.
    {23, create_Narling_23, 5, 0, 0, 0, "Dirt", false, "Idle0", 2, 80, 80, 0},
};

TEST_F(NarlingBuild, ConfigurationsStartAsPlaced) {
    for (const NarlingCase& c : narling_cases) {
        SCOPED_TRACE("Narling " + std::to_string(c.k));
        SpriteObject& n = make(c.create, 100, 200);
        EXPECT_EQ(n.get_type_id(), type_Narling);
        EXPECT_NE(n.flags & flag_visible, 0u);
        ASSERT_NE(n.animation, nullptr);
        EXPECT_STREQ(n.animation->name, c.animation);
        EXPECT_EQ(n.frame, c.frame);
        EXPECT_EQ(n.animation_flags & animation_stopped, 0);
        EXPECT_EQ(n.get_width(), c.width);
        EXPECT_EQ(n.is_mirrored(), c.width < 0);
        EXPECT_EQ(n.get_height(), c.height);
        EXPECT_EQ(n.get_angle(), c.angle);
        EXPECT_EQ(n.opacity, 1.0f);
        const double numbers[9] = {2, c.state, 0, 0, 0, c.variant, c.value_6, 1, c.value_8};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(n.values->numbers[i], numbers[i]) << i;
        EXPECT_EQ(str(n.values->texts[0]), "0");
        EXPECT_EQ(str(n.values->texts[1]), c.debris);
        ASSERT_NE(n.families, nullptr);
        EXPECT_EQ(n.families[0], family_Enemies);
        EXPECT_EQ(n.families[1], 546);
        EXPECT_EQ(n.families[2], family_Actors);
        EXPECT_EQ(n.families[3], 0);
        // setcolor at full colour.
        EXPECT_EQ(n.effect_bits, 32u);
        ASSERT_NE(n.effect_params, nullptr);
        EXPECT_EQ(n.effect_params->chain_id, 2);
        EXPECT_EQ(n.effect_params->used_count(), 3);
        EXPECT_NE(n.on_frame_changed, nullptr);

        auto* platform = dynamic_cast<PlatformBehaviour*>(n.behaviours[0]);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->enabled, c.platform_enabled ? 1 : 0);
        EXPECT_EQ(platform->max_speed, 120.0f);
        EXPECT_EQ(platform->jump_strength, 300.0f);
        EXPECT_EQ(platform->gravity, 1000.0f);
        ASSERT_NE(dynamic_cast<WaveBehaviour*>(n.behaviours[1]), nullptr);
        auto* bullet = dynamic_cast<BulletBehaviour*>(n.behaviours[2]);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->enabled, 0);
        EXPECT_EQ(bullet->speed, 120.0f);
        EXPECT_EQ(bullet->set_angle, 1);
        // Its motion takes the Narling's angle (half turns may read as -180).
        EXPECT_NEAR(std::remainder(bullet->get_angle_of_motion() - c.angle, 360.0f), 0.0f, 1e-3f);
        auto* pin = dynamic_cast<PinBehaviour*>(n.behaviours[3]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->owner, &n);
        EXPECT_EQ(n.behaviours[4], nullptr);
    }
}

// Only the phase depends on the draws: a random point of the 2-second cycle from the second.
TEST_F(NarlingBuild, EachNarlingDrawsThreeNumbersForItsWavePhase) {
    for (uint32_t seed : {0u, 7u, 0xFFFFFFFFu}) {
        random_seed = seed;
        const uint32_t s1 = lcg(seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& n = make(create_Narling_2);
        EXPECT_EQ(random_seed, s3);
        auto& wave = *static_cast<WaveBehaviour*>(n.behaviours[1]);
        EXPECT_EQ(wave.enabled, 1);
        EXPECT_EQ(wave.movement, WaveBehaviour::value_only);
        EXPECT_EQ(wave.period, 2.0f);
        EXPECT_EQ(wave.magnitude, 10.0f);
        EXPECT_EQ(wave.phase, static_cast<float>(2 * (pi * ((draw_of(s2) * 2.0f) / 2.0f))));
    }
}

TEST_F(NarlingBuild, TheAnimationTableHasItsEighteenEntries) {
    const SpriteTypeInfo& t = Narling_type_info;
    ASSERT_EQ(t.animation_count, 18u);
    auto entry = [&](const char* name) -> const AnimationEntry& {
        for (uint32_t a = 0; a < t.animation_count; ++a)
            if (std::string(t.animations[a].name) == name) return t.animations[a];
        ADD_FAILURE() << name;
        return t.animations[0];
    };
    const AnimationEntry& dive = entry("Dive");
    ASSERT_EQ(dive.frame_count, 16u);
    EXPECT_EQ(dive.repeat_count, 1);
    EXPECT_EQ(dive.frames[11].image_id, 33);
    EXPECT_EQ(dive.frames[15].image_id, 38);
    EXPECT_EQ(dive.frames[1].duration, 3.0f);
    const AnimationEntry& emerge = entry("Emerge");
    ASSERT_EQ(emerge.frame_count, 15u);
    EXPECT_EQ(emerge.frames[13].image_id, 116);
    EXPECT_EQ(emerge.frames[14].image_id, 115);
    EXPECT_EQ(emerge.frames[3].polygon_floats, 8);
    EXPECT_EQ(emerge.frames[4].polygon_floats, 12);
    EXPECT_EQ(emerge.frames[4].duration, 0.5f);
    EXPECT_EQ(emerge.frames[12].duration, 3.0f);
    const AnimationEntry& sleep = entry("Sleep");
    EXPECT_EQ(sleep.frames[3].duration, 5.0f);
    EXPECT_EQ(sleep.frames[0].image_point_count, 3);
    EXPECT_EQ(sleep.frames[0].image_point_ids[2], image_point_index_of_name("imagepoint 3"));
    EXPECT_EQ(entry("Idle0").frames[0].image_point_ids[0], image_point_index_of_name("imagepoint 1"));
    EXPECT_EQ(entry("Guard").frames[2].image_id, 94);
    EXPECT_EQ(entry("Getup").frames[4].image_id, 38);
    EXPECT_EQ(entry("Burrow2").frames[0].polygon_floats, 12);
    EXPECT_EQ(entry("Reanimate").speed, 12.0f);
}

TEST_F(NarlingBuild, TheCartSwitchStartsOffAndRunningWithoutDrawing) {
    const uint32_t seed = random_seed;
    SpriteObject& s = make(create_CartSwitch_1, 30, 40);
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(s.get_type_id(), type_CartSwitch);
    ASSERT_NE(s.animation, nullptr);
    EXPECT_STREQ(s.animation->name, "Off");
    EXPECT_EQ(s.image->id, 2154);
    EXPECT_EQ(s.animation_flags & animation_stopped, 0);
    EXPECT_NE(s.flags & flag_visible, 0u);
    EXPECT_EQ(s.get_width(), 125);
    EXPECT_EQ(s.get_height(), 79);
    const double numbers[8] = {1, 1, 96, 50, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.values->numbers[i], numbers[i]) << i;
    EXPECT_EQ(s.families[0], family_Actors);
    EXPECT_EQ(s.families[1], 0);
    EXPECT_EQ(s.effect_params->chain_id, 0);
    EXPECT_EQ(s.effect_params->used_count(), 0);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(s.behaviours[b], nullptr);
    EXPECT_EQ(CartSwitch_type_info.animations[1].frame_count, 8u);
    EXPECT_EQ(CartSwitch_type_info.animations[1].frames[7].image_id, 2162);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A Narling that fails part way gives its sprite slot back and draws nothing.
TEST(NarlingFailure, AFailedConstructionGivesItsSlotBack) {
    FrameObject* probe = create_stub_instance(type_Narling, 0, 0);
    probe->release();
    const uint32_t seed = random_seed;
    set_sprite_image_lookup(&failing_image_lookup);
    EXPECT_THROW(create_Narling_3(0, 0), std::bad_alloc);
    set_sprite_image_lookup(nullptr);
    EXPECT_EQ(random_seed, seed);
    TestImages images;
    images.add(0, 40, 40, 20, 20);
    FrameObject* next = create_Narling_3(0, 0);
    EXPECT_EQ(next, probe);
    next->release();
}

TEST(NarlingRows, NoStandInIsLeftForTheBuiltConfigurations) {
    for (uint32_t s = 0; s < stub_creator_count; ++s) {
        const std::string name = stub_creators[s].name;
        EXPECT_NE(name, "create_CartSwitch_1");
        EXPECT_NE(name.rfind("create_Narling_", 0), 0u) << name;
    }
}

}  // namespace
