// Object types 82 to 91: each sprite configuration against its row, the tint parameters, the
// mortar's shots, the rocking decoration's wave, the after-boss dust and the 2-x tiles.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

class Types82To91 : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&GrappleMarker_type_info, &NaroPart83_type_info,
                                         &Mortar_type_info,        &NaroPart86_type_info,
                                         &WormDrillGlow_type_info, &Sb12Decor_type_info,
                                         &WheelPlatform_type_info, &Boss4PartTwin_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 31u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    template <typename T = SpriteObject>
    T& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<T*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

struct Expected {
    const char* what;
    FrameObject* (*create)(double, double);
    int32_t type;
    const char* shown;
    int image;
    float width, height, opacity, angle;
    bool visible;
    uint64_t effect_bits;
    int32_t chain;
    int32_t family_0, family_1;  // 0 = none
    bool stopped;
};

const Expected cases[] = {
    {"GrappleMarker_1 hidden", create_GrappleMarker_1, 82, "Default", 8735, 28, 28, 1, 0, false,
     0, 0, 0, 0, false},
    {"GrappleReticle_1", create_GrappleReticle_1, 82, "Default", 8735, 28, 28, 1, 0, false, 0, 0,
     0, 0, false},
    {"NaroPartH_1 tinted", create_NaroPartH_1, 83, "Default", 6984, 109, 96, 0.85f, 90, true,
     0x20, 2, 561, 562, true},
    {"Mortar_1", create_Mortar_1, 84, "Idle0", 504, -61, 48, 1, 0, true, 0, 0, 545, 554, false},
    {"Mortar_3 asks for Default", create_Mortar_3, 84, "Idle0", 504, -61, 48, 1, 0, true, 0, 0,
     545, 554, false},
    {"Mortar_6", create_Mortar_6, 84, "Idle0", 504, 61, 48, 1, 0, true, 0, 0, 545, 554, false},
    {"NaroPart86_1", create_NaroPart86_1, 86, "Default", 7229, 30, 78, 0.58f, 90, true, 0x20, 2,
     561, 562, true},
    {"ObjectType87_2 additive", create_ObjectType87_2, 87, "Lrg", 5764, 256, 256, 0.3f, 0, true,
     1, 0, 0, 0, true},
    {"WheelPlatform_1", create_WheelPlatform_1, 89, "Default", 2063, 184, 74, 1, 0, true, 0, 0,
     544, 0, true},
    {"NaroCore_1", create_NaroCore_1, 91, "Default", 7045, 52, 54, 1, 0, true, 0x20, 2, 561, 0,
     true},
};

TEST_F(Types82To91, EachSpriteConfigurationStartsAsGiven) {
    for (const Expected& c : cases) {
        SpriteObject& s = make(c.create, 10.5, 20.5);
        EXPECT_EQ(random_seed, 31u) << c.what;
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_EQ(s.x, 10.5) << c.what;
        EXPECT_STREQ(s.animation->name, c.shown) << c.what;
        EXPECT_EQ(s.frame, 0) << c.what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.what;
        EXPECT_EQ(s.opacity, c.opacity) << c.what;
        EXPECT_EQ(s.get_angle(), c.angle) << c.what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_TRUE(s.are_collisions_enabled()) << c.what;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << c.what;
        EXPECT_EQ(s.effect_params->chain_id, c.chain) << c.what;
        if (c.chain == 2) {
            EXPECT_EQ(s.effect_params->used_count(), 3) << c.what;
            for (int32_t key : {0x00000, 0x10000, 0x20000}) {
                EXPECT_EQ(s.effect_params->get(key, -1), 1.0) << c.what << " " << key;
            }
        }
        if (c.family_0 == 0) {
            EXPECT_EQ(s.families, nullptr) << c.what;
        } else {
            ASSERT_NE(s.families, nullptr) << c.what;
            EXPECT_EQ(s.families[0], c.family_0) << c.what;
            EXPECT_EQ(s.families[1], c.family_1) << c.what;
        }
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.what;
    }
}

TEST_F(Types82To91, MortarHandsItsShotsNumbersAndUnmasksInNineEighths) {
    const struct {
        FrameObject* (*create)(double, double);
        double shots[3];
    } cases[] = {{create_Mortar_1, {4946, 4976, 4960}},
                 {create_Mortar_4, {11514, 11586, 11662}},
                 {create_Mortar_5, {0, 0, 0}}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.values->numbers[i + 1], c.shots[i]) << i;
        EXPECT_NE(s.on_frame_changed, nullptr);
        EXPECT_EQ(s.behaviours[0], nullptr);
    }
    const AnimationEntry& unmask = Mortar_type_info.animations[2];
    ASSERT_STREQ(unmask.name, "Unmask");
    float frames = 0;
    for (uint32_t f = 0; f < unmask.frame_count; ++f) frames += unmask.frames[f].duration;
    EXPECT_EQ(frames / unmask.speed, 9.0f / 8.0f);
    EXPECT_EQ(unmask.repeat_count, 1);
    EXPECT_EQ(Mortar_type_info.animations[5].frames[0].image_point_count, 1);  // "scratch"
}

TEST_F(Types82To91, Sb12DecorRocksTwoDegreesFromPhaseZero) {
    const struct {
        FrameObject* (*create)(double, double);
        float angle;
    } decor[] = {{create_Sb12Decor_1, 270.0f}, {create_Sb12Decor_2, 0.0f}};
    for (const auto& [create, angle] : decor) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed) << "period, phase and magnitude are drawn";
        EXPECT_STREQ(s.animation->name, "Idle");
        EXPECT_EQ(s.current_frame_record()->image_id, 9875);
        EXPECT_EQ(s.get_angle(), angle);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::angle);
        EXPECT_EQ(wave->period, 4.0f);
        EXPECT_EQ(wave->phase, 0.0f);
        EXPECT_EQ(wave->magnitude, 2.0f);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[1]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
    }
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_Sb12Decor_1(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);

    SpriteObject& wheel = make(create_WheelPlatform_1);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(wheel.behaviours[0]), nullptr);
    EXPECT_NE(wheel.flags & flag_solid, 0u);
    EXPECT_EQ(wheel.current_frame_record()->polygon_floats, 14);
    EXPECT_EQ(WheelPlatform_type_info.animations[1].frames[1].polygon_floats, 16);
}

TEST_F(Types82To91, AfterBossDustAndTwoXTiles) {
    Particles& p = make<Particles>(create_Boss4ParticlesC_1, 10.7, -0.5);
    EXPECT_EQ(p.type_id, type_AfterBossParticles);
    EXPECT_EQ(p.x, 10.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.get_width(), 948.0f);
    EXPECT_EQ(p.get_height(), 298.0f);
    EXPECT_EQ(p.rate, 90.0f);
    EXPECT_EQ(p.spray_cone, 360.0f);
    EXPECT_EQ(p.initial_opacity, 0.9f);
    EXPECT_EQ(p.opacity_wander, 20.0f);
    EXPECT_EQ(p.timeout, 0.5f);
    EXPECT_EQ(p.spraying, 1);
    EXPECT_EQ(p.get_angle(), 0.0f);
    EXPECT_EQ(p.image, render::get_image(10240));

    const float widths[] = {1487, 1519, 2480, 5390};
    FrameObject* (*const creators[])(double, double) = {create_Stage22TilesB_1,
                                                         create_Stage22TilesB_2,
                                                         create_Stage22TilesB_3,
                                                         create_Stage22TilesB_4};
    for (int i = 0; i < 4; ++i) {
        TiledBackground& t = make<TiledBackground>(creators[i], 5.5, 6.5);
        EXPECT_EQ(t.type_id, type_Stage22TilesB) << i;
        EXPECT_EQ(t.x, 5.5) << i;
        EXPECT_EQ(t.get_width(), widths[i]) << i;
        EXPECT_EQ(t.get_height(), 512.0f) << i;
        EXPECT_EQ(t.image, render::get_image(4969)) << i;
        EXPECT_NE(t.flags & flag_visible, 0u) << i;
        EXPECT_FLOAT_EQ(t.collision.left, 5.5f) << i;
        EXPECT_FLOAT_EQ(t.collision.right, 5.5f + widths[i]) << i;
        EXPECT_FLOAT_EQ(t.collision.bottom, 518.5f) << i;
    }
    EXPECT_EQ(random_seed, 31u);
}

}  // namespace
