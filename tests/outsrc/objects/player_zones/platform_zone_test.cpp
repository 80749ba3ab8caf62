// Jump-thru platforms, event zones, key locks and the drill overlays as their creators build them.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;
uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

class PlatformZones : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&JumpThruPlatform_type_info, &EventZone_type_info,
                                         &KeyLock_type_info, &WormDrillOverlay_type_info,
                                         &Stage32DecorB_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 1234u;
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

TEST_F(PlatformZones, EveryTypeHasItsNumberOfConfigurations) {
    EXPECT_EQ(JumpThruPlatform_config_count, 73u);
    EXPECT_EQ(EventZone_config_count, 26u);
    EXPECT_EQ(KeyLock_config_count, 5u);
    EXPECT_EQ(WormDrillOverlay_config_count, 2u);
    EXPECT_EQ(Stage32DecorB_config_count, 1u);
}

// The first, the last and the unusual rows: mirrored, turned, hidden, without collisions, the
// hidden "Invis" pieces and the swinging platforms with their start phases.
TEST_F(PlatformZones, JumpThruPlatformsStartAsTheirRows) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, angle, opacity;
        const char* animation;
        uint16_t frame;
        bool visible, collisions, wave_on;
        uint8_t movement;
        float period, offset, magnitude;
    } cases[] = {
        {create_JumpThruPlatform_1, -160, 8, 0, 1, "NoShadow", 10, true, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_10, -98, 81, 180, 1, "NoShadow", 7, true, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_19, -52, 13, 0, 1, "NoShadow", 0, false, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_25, -52, 154, 180, 1, "NoShadow", 8, true, false, false, 0, 4, 0,
         0},
        {create_JumpThruPlatform_28, 21, 12, 0, 1, "NoShadow", 13, true, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_31, 44, 8, 0, 0.5f, "Invis", 2, false, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_35, 52, 13, 0, 1, "Old", 0, true, false, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_51, 66, 13, 0, 1, "Metal", 2, true, true, false, 7, 4, 0, 0},
        {create_JumpThruPlatform_54, 66, 13, 0, 1, "Metal", 2, true, true, true, 0, 4, 3, 2},
        {create_JumpThruPlatform_56, 78, 16, 0, 0.4f, "Invis", 0, false, true, false, 0, 4, 0, 0},
        {create_JumpThruPlatform_66, 126, 13, 0, 1, "Metal", 3, true, true, true, 0, 4, 1, 2},
        {create_JumpThruPlatform_67, 126, 13, 0, 1, "Metal", 3, true, true, true, 0, 6, 3, 6},
        {create_JumpThruPlatform_73, 160, 83, 0, 1, "NoShadow", 6, true, true, false, 0, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animation << " " << c.width << "x" << c.height);
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);  // period, phase and magnitude, whatever the spans
        EXPECT_EQ(s.type_id, type_JumpThruPlatform);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.families[0], family_Platforms);
        EXPECT_NE(dynamic_cast<JumpThruBehaviour*>(s.behaviours[0]), nullptr);
        EXPECT_NE(s.flags & flag_jump_thru, 0u);
        EXPECT_NE(s.flags & flag_obstacle, 0u);
        EXPECT_EQ(s.flags & flag_solid, 0u);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[1]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, c.wave_on ? 1 : 0);
        EXPECT_EQ(wave->movement, c.movement);
        EXPECT_EQ(wave->period, c.period);
        EXPECT_EQ(wave->magnitude, c.magnitude);
        EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(c.offset / c.period * two_pi));
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[2]);
        ASSERT_NE(pin, nullptr);
        EXPECT_FALSE(pin->is_pinned());
    }
}

// "Default" frame 5 has a rectangle of its own; the other "Default" frames and all of "Old" take
// those of "NoShadow".
TEST_F(PlatformZones, JumpThruRectanglesFollowTheShadowlessLook) {
    const AnimationEntry* a = JumpThruPlatform_type_info.animations;
    EXPECT_STREQ(a[1].name, "NoShadow");
    EXPECT_STREQ(a[4].name, "Old");
    for (uint32_t f = 0; f < 14; ++f) {
        for (int i = 0; i < 8; ++i) EXPECT_EQ(a[4].frames[f].polygon[i], a[1].frames[f].polygon[i]);
    }
    EXPECT_EQ(a[0].frames[4].polygon[5], a[1].frames[4].polygon[5]);
    EXPECT_EQ(a[0].frames[5].polygon[1], -0.012048185f);
    EXPECT_EQ(a[1].frames[5].polygon[1], -0.012345659f);
    EXPECT_EQ(a[1].frames[12].polygon[2], 2.3841858e-07f);
    EXPECT_EQ(a[3].frames[0].polygon[7], 0.875f);
}

TEST_F(PlatformZones, EventZonesAreHiddenStillFramesWithTheirIds) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, angle, opacity;
        uint16_t frame;
        double id, number_1;
    } cases[] = {{create_EventZone_1, 6, 78, 90, 0.4f, 0, 9, 0},
                 {create_EventZone_10, 104, 416, 90, 0.4f, 0, 12.1, 0},
                 {create_EventZone_14, 192, 32, 90, 0.4f, 0, 7.1, 0},
                 {create_EventZone_19, 320, 112, 90, 0.2f, 0, 116, 0},
                 {create_EventZone_20, 320, 320, 0, 0.4f, 2, 112, 1},
                 {create_EventZone_25, 420, 420, 315, 0.4f, 2, 112, 1},
                 {create_EventZone_26, 544, 383, 0, 0.2f, 2, 112, 1},
                 {create_TriggerZone_26, 544, 383, 0, 0.2f, 2, 112, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_EventZone);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, 5672 + c.frame);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        EXPECT_TRUE(s.are_collisions_enabled());
        EXPECT_EQ(s.values->numbers[0], c.id);
        EXPECT_EQ(s.values->numbers[1], c.number_1);
        EXPECT_EQ(s.families[0], family_InvisibleHelpers);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
    }
    EXPECT_EQ(random_seed, 1234u);  // a pin draws nothing
}

TEST_F(PlatformZones, KeyLocksSwingAndLinkTheirDoors) {
    const struct {
        FrameObject* (*create)(double, double);
        float width;
        double doors;
        float swing;
    } cases[] = {{create_KeyLock_1, -32, 114, 6},
                 {create_KeyLock_2, 32, 0, 4},
                 {create_KeyLock_5, 32, 117, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doors);
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, type_KeyLock);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.values->numbers[0], c.doors);
        EXPECT_NE(s.on_frame_changed, nullptr);
        // One frame, but four animations: it keeps running.
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::angle);
        EXPECT_EQ(wave->period, 2.0f);
        EXPECT_EQ(wave->phase, 0.0f);
        EXPECT_EQ(wave->magnitude, c.swing);
    }
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_KeyLock_3(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(built->values->numbers[0], 1.0);
}

TEST_F(PlatformZones, DrillOverlaysAndTheSmallPlatform) {
    SpriteObject& a = make(create_WormDrillOverlay_2);
    EXPECT_EQ(a.type_id, type_WormDrillOverlay);
    EXPECT_EQ(a.effect_bits, 9u);
    EXPECT_EQ(a.frame, 3);
    EXPECT_FALSE(a.are_collisions_enabled());
    EXPECT_EQ(a.flags & flag_visible, 0u);
    EXPECT_EQ(a.values->numbers[0], 2.0);
    EXPECT_EQ(a.animation_flags & animation_stopped, 0);
    EXPECT_EQ(make(create_ObjectType125_1).type_id, type_WormDrillOverlay);

    SpriteObject& p = make(create_Stage32DecorB_1);
    EXPECT_EQ(p.families[0], family_Platforms);
    EXPECT_EQ(p.families[1], family_InvisibleHelpers);
    EXPECT_NE(p.flags & flag_jump_thru, 0u);
    EXPECT_NE(p.animation_flags & animation_stopped, 0);
}

}  // namespace
