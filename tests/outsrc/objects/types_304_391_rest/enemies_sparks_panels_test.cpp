// Burrower, NarlingGunner and SparkEffect (object types 397, 416, 431) and the nine-patch panels
// Stage12PanelB and Stage23Panel: the quoted rows build what their configurations say, the waves
// draw three times, the panels stand at their whole-pixel position, and a failed construction
// gives its slot back.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;
using Creator = FrameObject* (*)(double, double);

std::string name_of(const SpriteObject& s) { return s.animation != nullptr ? s.animation->name : ""; }

class EnemiesSparksPanels : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&Burrower_type_info, &NarlingGunner_type_info, &SparkEffect_type_info})
            for (uint32_t a = 0; a < t->animation_count; ++a)
                for (uint32_t f = 0; f < t->animations[a].frame_count; ++f)
                    images.add(t->animations[a].frames[f].image_id, 20, 10, 10, 5, {{10, 0}, {10, 10}, {0, 5}});
        saved_seed = random_seed;
        random_seed = 4242u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    FrameObject& make(Creator c, double x = 0, double y = 0) {
        made.push_back(c(x, y));
        return *made.back();
    }
    SpriteObject& sprite(Creator c) { return static_cast<SpriteObject&>(make(c)); }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(EnemiesSparksPanels, BurrowersWalkAndWaitToDive) {
    const uint32_t s2 = lcg(lcg(random_seed)), s3 = lcg(s2);
    SpriteObject& b = sprite(create_Burrower_1);
    EXPECT_EQ(random_seed, s3);
    EXPECT_EQ(b.type_id, type_Burrower);
    EXPECT_EQ(name_of(b), "Idle");
    EXPECT_EQ(b.width, -40);
    EXPECT_EQ(b.height, 40);
    EXPECT_EQ(b.families[0], family_Enemies);
    EXPECT_EQ(b.families[1], family_Actors);
    EXPECT_NE(b.on_frame_changed, nullptr);
    auto* walk = dynamic_cast<PlatformBehaviour*>(b.behaviours[0]);
    auto* wave = dynamic_cast<WaveBehaviour*>(b.behaviours[1]);
    auto* dive = dynamic_cast<BulletBehaviour*>(b.behaviours[2]);
    ASSERT_TRUE(walk && wave && dive);
    EXPECT_EQ(walk->max_speed, 120.0f);
    EXPECT_EQ(walk->jump_strength, 300.0f);
    EXPECT_EQ(walk->enabled, 1);
    EXPECT_EQ(wave->period, 2.0f);
    EXPECT_EQ(wave->magnitude, 10.0f);
    EXPECT_FLOAT_EQ(wave->phase, float(double(draw_of(s2) * 2.0f) / 2 * 2 * pi));
    EXPECT_EQ(dive->speed, 120.0f);
    EXPECT_EQ(dive->set_angle, 1);
    EXPECT_EQ(dive->enabled, 0);
    // "Dive": 19 frames, the second to fifth held 1.5; "Burrow" shows image 16 in its fifth frame.
    const AnimationEntry& d = Burrower_type_info.animations[3];
    ASSERT_EQ(d.frame_count, 19u);
    EXPECT_EQ(d.frames[1].duration, 1.5f);
    EXPECT_EQ(d.frames[4].duration, 1.5f);
    EXPECT_EQ(d.frames[14].image_id, 1154);
    EXPECT_EQ(Burrower_type_info.animations[2].frames[4].image_id, 16);
    EXPECT_EQ(Burrower_type_info.animations[0].frames[0].image_point_count, 3);
}

TEST_F(EnemiesSparksPanels, GunnersStandUprightEitherWayAndSparksNeverCollide) {
    SpriteObject& mirrored = sprite(create_NarlingGunner_1);
    const uint32_t before = random_seed;
    SpriteObject& upright = sprite(create_NarlingGunner_2);
    EXPECT_EQ(random_seed, lcg(lcg(lcg(before))));
    EXPECT_EQ(mirrored.height, -80);
    EXPECT_EQ(mirrored.get_angle(), 180.0f);
    EXPECT_EQ(upright.height, 80);
    EXPECT_EQ(upright.width, 61);
    EXPECT_EQ(name_of(upright), "Idle");
    EXPECT_EQ(upright.families[0], family_Enemies);
    auto* wave = dynamic_cast<WaveBehaviour*>(upright.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->phase, float(1.5 * pi));
    EXPECT_EQ(wave->magnitude, 2.0f);
    EXPECT_EQ(NarlingGunner_type_info.animations[2].ping_pong, 1);  // "Look"
    EXPECT_EQ(NarlingGunner_type_info.animations[1].frames[0].image_point_ids[0], 17);
    SpriteObject& alias = sprite(create_CannonNarling_2);
    EXPECT_EQ(alias.type_id, type_NarlingGunner);

    const uint32_t still = random_seed;
    SpriteObject& spark = sprite(create_SparkEffect_1);
    EXPECT_EQ(random_seed, still);
    EXPECT_EQ(name_of(spark), "A0");
    EXPECT_EQ(spark.effect_bits, 1u);
    EXPECT_FALSE(spark.are_collisions_enabled());
    auto* flight = dynamic_cast<BulletBehaviour*>(spark.behaviours[0]);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->speed, 200.0f);
    EXPECT_EQ(flight->acceleration, -400.0f);
    EXPECT_EQ(flight->enabled, 1);
    const AnimationEntry& water = SparkEffect_type_info.animations[12];
    EXPECT_STREQ(water.name, "Water");
    EXPECT_EQ(water.speed, 30.0f);
    EXPECT_EQ(water.frames[0].duration, 0.5f);
    EXPECT_EQ(water.frames[2].duration, 3.0f);
    EXPECT_EQ(SparkEffect_type_info.animations[5].frames[6].image_id, 7407);  // "B2" ends on 7407
}

TEST_F(EnemiesSparksPanels, PanelsStandAtTheirWholePixelPosition) {
    const struct {
        Creator create;
        int32_t type;
        float width, height;
        int32_t left, right, top, bottom;
    } rows[] = {
        {create_Stage12PanelB_1, type_Stage12PanelB, 450, 218, 0, 0, 80, 16},
        {create_Stage12PanelB_2, type_Stage12PanelB, 490, 123, 0, 0, 80, 16},
        {create_Stage12PanelB_10, type_Stage12PanelB, 4531, 218, 0, 0, 80, 16},
        {create_Stage23Panel_1, type_Stage23Panel, 486, 198, 102, 102, 124, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        auto& p = static_cast<NinePatch&>(make(r.create, 100.7, -3.5));
        EXPECT_EQ(p.get_type_id(), r.type);
        EXPECT_EQ(p.x, 100.0);
        EXPECT_EQ(p.y, -3.0);
        EXPECT_EQ(p.width, r.width);
        EXPECT_EQ(p.height, r.height);
    }
}

render::Image* failing_lookup(uint32_t) { throw std::bad_alloc(); }

TEST(EnemiesSparksFailure, AFailedConstructionGivesItsSlotBack) {
    for (Creator c : {create_Burrower_1, create_NarlingGunner_1, create_SparkEffect_1}) {
        FrameObject* probe = create_stub_instance(type_Gib, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_lookup);
        EXPECT_THROW(c(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        TestImages images;
        for (uint16_t id : {1123, 129, 7391}) images.add(id, 20, 10, 10, 5, {{10, 0}, {10, 10}, {0, 5}});
        FrameObject* next = c(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace

namespace {

TEST(Boss4ParticlesRows, NumberedOneToNineAndPaddedByTheirRandomisers) {
    const uint32_t before = random_seed;
    FrameObject* (*const creators[])(double, double) = {
        create_Boss4Particles_1, create_Boss4Particles_2, create_Boss4Particles_3,
        create_Boss4Particles_4, create_Boss4Particles_5, create_Boss4Particles_6,
        create_Boss4Particles_7, create_Boss4Particles_8, create_Boss4Particles_9};
    for (int k = 1; k <= 9; ++k) {
        FrameObject* o = creators[k - 1](50.9, -7.5);
        auto& p = static_cast<Particles&>(*o);
        EXPECT_EQ(p.type_id, type_Boss4Particles) << k;
        EXPECT_EQ(p.values->numbers[0], double(k));
        EXPECT_EQ(p.x, 50.0);
        EXPECT_EQ(p.y, -7.0);
        EXPECT_EQ(p.rate, 50.0f);
        EXPECT_EQ(p.gravity, -600.0f);
        EXPECT_EQ(p.speed_wander, 800.0f);
        EXPECT_FLOAT_EQ(p.get_width(), 324.0f);
        EXPECT_FLOAT_EQ(p.get_height(), 308.0f);
        EXPECT_FLOAT_EQ(p.get_angle(), -90.0f);
        o->release();
    }
    EXPECT_EQ(random_seed, before);  // emitters draw only when they spawn
}

}  // namespace
