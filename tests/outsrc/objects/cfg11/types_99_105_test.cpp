// Object types 99 to 105: the hidden charge meter, the main-menu window's opening, the second
// sway piece, the tinted boss part, the skull partner, the fish and its bullet, the link follower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double pi = 3.141592653589793;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

class Types99To105 : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&ChargeMeter_type_info,    &MainMenuWindow_type_info,
                                         &SpawnerSwayC_type_info,   &NaroPart102_type_info,
                                         &NaroSkullPartner_type_info, &Fish_type_info,
                                         &WormLinkFollower_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 8u;
        saved_dt = the_manager.dt;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
        the_manager.dt = saved_dt;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
    double saved_dt = 0.0;
};

TEST_F(Types99To105, MeterStartsHiddenOnItsFirstAnimation) {
    SpriteObject& m = make(create_ChargeMeter_1);
    EXPECT_EQ(m.type_id, type_ChargeMeter);
    EXPECT_STREQ(m.animation->name, "Empty");
    EXPECT_EQ(m.current_frame_record()->image_id, 2836);
    EXPECT_EQ(m.flags & flag_visible, 0u);
    EXPECT_EQ(m.scale_x, 62.0f / 20.0f);
    EXPECT_EQ(m.animations[1].frame_count, 31u);
    EXPECT_EQ(m.animations[3].frames[2].polygon[5], 0.15789509f);
    EXPECT_EQ(random_seed, 8u);
}

TEST_F(Types99To105, WindowOpensFromFrameFiveThenCyclesItsLastTwo) {
    SpriteObject& w = make(create_MainMenuWindow_1);
    EXPECT_STREQ(w.animation->name, "Open3");
    EXPECT_EQ(w.current_frame_record()->image_id, 3425);
    // Frames 5 to 7 last one unit each at 10 a second.
    the_manager.dt = 0.1;
    const int expected[] = {3426, 3427, 3426, 3427, 3426};
    for (int image : expected) {
        w.update_animation();
        EXPECT_EQ(w.current_frame_record()->image_id, image);
    }
    EXPECT_EQ(w.animations[1].frames[0].duration, 0.5f);
}

TEST_F(Types99To105, SwayCAndSkullPartnerAndFollower) {
    uint32_t seed = random_seed;
    SpriteObject& sway = make(create_SpawnerSwayPart3_1);
    for (int i = 0; i < 3; ++i) seed = lcg(seed);
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(sway.type_id, type_SpawnerSwayC);
    EXPECT_EQ(sway.scale_y, 26.0f / 10.0f);
    EXPECT_EQ(static_cast<WaveBehaviour*>(sway.behaviours[0])->magnitude, 3.0f);
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_SpawnerSwayC_1(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);

    SpriteObject& part = make(create_NaroPart102_1);
    EXPECT_EQ(part.frame, 8);
    EXPECT_EQ(part.current_frame_record()->image_id, 7123);
    EXPECT_EQ(part.current_frame_record()->image_point_count, 4);
    EXPECT_EQ(part.get_angle(), 110.0f);
    EXPECT_EQ(part.effect_bits, 0x20u);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->get(0x20000, -1), 1.0);
    EXPECT_EQ(part.families[1], family_NaroParts);

    SpriteObject& partner = make(create_NaroSkullGlow_1);
    EXPECT_EQ(partner.type_id, type_NaroSkullPartner);
    EXPECT_EQ(partner.effect_bits, 1u);
    EXPECT_EQ(partner.opacity, 0.6f);
    EXPECT_EQ(partner.current_frame_record()->polygon_floats, 16);

    SpriteObject& follower = make(create_ObjectType105_1);
    EXPECT_EQ(follower.type_id, type_WormLinkFollower);
    EXPECT_EQ(follower.get_angle(), 90.0f);
    EXPECT_FALSE(follower.are_collisions_enabled());
}

TEST_F(Types99To105, FishSwimAlongTheirAngleAtTwoHundred) {
    const struct {
        FrameObject* (*create)(double, double);
        float height, angle;
        const char* direction;
        double marker;
    } cases[] = {{create_Fish_1, -80, 180, "Left", 3},
                 {create_Fish_3, -80, 180, "Left", 5},
                 {create_Fish_4, 80, 0, "Right", 1},
                 {create_Fish_8, 80, 0, "Right", 5}};
    for (const auto& c : cases) {
        SpriteObject& f = make(c.create, 100, 50);
        EXPECT_EQ(f.type_id, type_Fish);
        EXPECT_STREQ(f.animation->name, "Swim");
        EXPECT_EQ(f.current_frame_record()->image_id, 1332);
        EXPECT_EQ(f.scale_y, c.height / 10.0f);
        EXPECT_EQ(f.get_angle(), c.angle);
        EXPECT_EQ(str(f.values->texts[0]), c.direction);
        EXPECT_EQ(f.values->numbers[0], 0.0);
        EXPECT_EQ(f.values->numbers[1], 0.0);
        EXPECT_EQ(f.values->numbers[2], c.marker);
        EXPECT_EQ(f.families[0], family_Enemies);
        EXPECT_NE(f.on_frame_changed, nullptr);
        auto* bullet = dynamic_cast<BulletBehaviour*>(f.behaviours[0]);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->speed, 200.0f);
        EXPECT_EQ(bullet->set_angle, 1);
        EXPECT_EQ(bullet->enabled, 1);
        EXPECT_EQ(bullet->bounce_off_solids, 0);
        EXPECT_FLOAT_EQ(bullet->angle, static_cast<float>(c.angle * pi / 180.0));
        EXPECT_EQ(bullet->last_x, 100.0);
    }
    EXPECT_EQ(Fish_type_info.animations[1].frames[0].image_point_count, 1);
    EXPECT_EQ(Fish_type_info.animations[1].frames[2].polygon_floats, 10);
    EXPECT_EQ(Fish_type_info.animations[2].frames[9].polygon_floats, 12);
    for (uint32_t k = 1; k <= 8; ++k) EXPECT_EQ(Fish_configs[k - 1].width, 160.0f) << k;
    EXPECT_EQ(random_seed, 8u);
}

}  // namespace
