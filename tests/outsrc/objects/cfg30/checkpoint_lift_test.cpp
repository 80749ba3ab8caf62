// Checkpoint strips, turret zones, checkpoint posts, lifts and the winch switch.
#include <cmath>

#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

class CheckpointLift : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        use({&CheckpointTrigger_type_info, &TurretZone_type_info, &CheckpointPost_type_info,
             &Lift_type_info, &WinchSwitch_type_info});
    }
};

TEST_F(CheckpointLift, CheckpointStripsAreHiddenAndUnreached) {
    const struct {
        FrameObject* (*create)(double, double);
        float height;
        double value_1;
        bool collisions;
    } cases[] = {{create_CheckpointTrigger_1, 8, 0, false},  {create_CheckpointTrigger_2, 8, 0, true},
                 {create_CheckpointTrigger_9, 160, 0, true}, {create_CheckpointTrigger_16, 227, 0, true},
                 {create_CheckpointTrigger_24, 385, 0, true}, {create_CheckpointTrigger_25, 836, 1, true}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& t = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(t.type_id, type_CheckpointTrigger);
        EXPECT_FALSE(t.flags & flag_visible);
        EXPECT_TRUE(t.has_family(family_InvisibleHelpers));
        EXPECT_EQ(t.scale_x, 8.0f / 20.0f);
        EXPECT_EQ(t.scale_y, c.height / 10.0f) << c.height;
        EXPECT_EQ(t.values->numbers[0], 0.0) << "not reached";
        EXPECT_EQ(t.values->numbers[1], c.value_1);
        EXPECT_EQ(t.are_collisions_enabled(), c.collisions) << c.height;
        EXPECT_EQ(t.behaviours[0] == nullptr || t.behaviours[0] == &empty_behaviour, true);
    }
    // Heights never fall from one configuration to the next.
    for (uint32_t k = 1; k < CheckpointTrigger_config_count; ++k)
        EXPECT_LE(CheckpointTrigger_configs[k - 1].height, CheckpointTrigger_configs[k].height) << k + 1;
}

TEST_F(CheckpointLift, TurretZonesAreFaintAndHidden) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height;
    } cases[] = {{create_TurretZone_1, 317, 192}, {create_TurretZone_4, 928, 288}, {create_TurretZone_5, 1208, 288}};
    for (const auto& c : cases) {
        SpriteObject& z = make(c.create);
        EXPECT_FALSE(z.flags & flag_visible);
        EXPECT_EQ(z.opacity, 0.2f);
        EXPECT_TRUE(z.are_collisions_enabled());
        EXPECT_EQ(z.scale_x, c.width / 20.0f);
        EXPECT_EQ(z.scale_y, c.height / 10.0f);
        EXPECT_EQ(z.values->numbers[0], 0.0);
    }
}

TEST_F(CheckpointLift, PostsSwayButTheMenusPostLiesStill) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        float width, height, angle;
        bool sways;
    } cases[] = {{create_CheckpointPost_1, "Default", -9, 21, 0, true},
                 {create_CheckpointPost_2, "Back", -7, 8, 0, true},
                 {create_CheckpointPost_3, "Back", 7, 8, 0, true},
                 {create_CheckpointPost_4, "Default", 9, 21, 270, false},
                 {create_CheckpointPost_5, "Default", 9, 21, 0, true}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& p = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 3)) << c.width << ": three draws, swaying or not";
        EXPECT_STREQ(p.animation->name, c.shown);
        EXPECT_EQ(p.scale_x, c.width / 20.0f) << "a negative width mirrors";
        EXPECT_EQ(p.scale_y, c.height / 10.0f);
        EXPECT_NEAR(std::remainder(p.get_angle() - c.angle, 360.0), 0.0, 1e-4);
        auto* wave = dynamic_cast<WaveBehaviour*>(p.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, c.sways ? 1 : 0);
        EXPECT_EQ(wave->movement, WaveBehaviour::angle);
        EXPECT_EQ(wave->period, 1.5f);
        EXPECT_EQ(wave->magnitude, 2.0f);
        EXPECT_EQ(wave->phase, 0.0f);
    }
    // The separate construction entry builds the same post in a given slot.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_CheckpointPost_4(slot, 3, 4);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_NEAR(std::remainder(built->get_angle() + 90.0, 360.0), 0.0, 1e-4);
}

TEST_F(CheckpointLift, LiftsAreJumpThruPlatformsStartingUp) {
    const struct {
        FrameObject* (*create)(double, double);
        float width;
        double top, travel;
    } cases[] = {{create_Lift_1, -72, 0, 160}, {create_Lift_2, -72, 7224, 160}, {create_Lift_3, -72, 7224, 402},
                 {create_Lift_4, 72, 0, 160},  {create_Lift_8, 72, 0, 660}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& l = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_STREQ(l.animation->name, "Up") << "names Default, which the table lacks";
        EXPECT_EQ(l.frame, 0);
        EXPECT_EQ(l.scale_x, c.width / 20.0f);
        EXPECT_EQ(l.scale_y, 18.0f / 10.0f);
        EXPECT_TRUE(l.has_family(family_Platforms));
        EXPECT_TRUE(l.has_family(family_Actors));
        EXPECT_EQ(l.values->numbers[0], 0.0);
        EXPECT_EQ(l.values->numbers[1], c.top);
        EXPECT_EQ(l.values->numbers[2], c.travel);
        EXPECT_NE(dynamic_cast<JumpThruBehaviour*>(l.behaviours[0]), nullptr);
        EXPECT_TRUE(l.flags & flag_jump_thru);
        EXPECT_TRUE(l.flags & flag_obstacle);
    }
    // "Down" plays "Up" backwards.
    const AnimationEntry& up = Lift_type_info.animations[0];
    const AnimationEntry& down = Lift_type_info.animations[1];
    for (uint32_t f = 0; f < 8; ++f) EXPECT_EQ(down.frames[f].image_id, up.frames[7 - f].image_id) << f;
}

TEST_F(CheckpointLift, TheWinchSwitchStartsStoppedAndUnpinned) {
    SpriteObject& w = make(create_WinchSwitch_1);
    EXPECT_STREQ(w.animation->name, "Stop");
    EXPECT_EQ(w.scale_x, 26.0f / 20.0f);
    EXPECT_EQ(w.scale_y, 24.0f / 10.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.values->numbers[i], 0.0);
    auto* pin = dynamic_cast<PinBehaviour*>(w.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
}

}  // namespace
