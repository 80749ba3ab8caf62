// Fade covers, pause-button backings, the boss gun, walkers, volcanoes, sails and meters.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;
uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

class CoverWalkers : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&PauseMenuButtonBack_type_info,
                                         &OptionsBackdrop_type_info,
                                         &BossGun_type_info,
                                         &NaroBodyBox_type_info,
                                         &WormLink_type_info,
                                         &BgWalker_type_info,
                                         &Volcano_type_info,
                                         &Boss4BreakableFx_type_info,
                                         &TestStageDecorC_type_info,
                                         &AirshipSail_type_info,
                                         &DrillMeter_type_info,
                                         &StickerbookMeter_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 4321u;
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
    // The creation's draws from the shared generator.
    template <typename T = SpriteObject>
    T& make_drawing(FrameObject* (*creator)(double, double), int draws,
                    std::vector<float>* values = nullptr) {
        uint32_t seed = random_seed;
        T& made_one = make<T>(creator);
        for (int i = 0; i < draws; ++i) {
            seed = lcg(seed);
            if (values != nullptr) values->push_back(draw_of(seed));
        }
        EXPECT_EQ(random_seed, seed) << draws << " draws";
        return made_one;
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(CoverWalkers, EveryTypeHasItsNumberOfConfigurations) {
    const struct {
        uint32_t count, expected;
    } cases[] = {{PauseMenuButtonBack_config_count, 4},
                 {OptionsBackdrop_config_count, 1},
                 {BossGun_config_count, 1},
                 {NaroBodyBox_config_count, 1},
                 {WormLink_config_count, 1},
                 {BgWalker_config_count, 19},
                 {Volcano_config_count, 3},
                 {Boss4BreakableFx_config_count, 9},
                 {TestStageDecorC_config_count, 1},
                 {AirshipSail_config_count, 3},
                 {DrillMeter_config_count, 1},
                 {StickerbookMeter_config_count, 1}};
    for (const auto& c : cases) EXPECT_EQ(c.count, c.expected);
    uint32_t covers = 0;
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i)
        covers += types_66_115_kind_creators[i].type_id == type_FadeCover;
    EXPECT_EQ(covers, 12u);
}

TEST_F(CoverWalkers, FadeCoversTurnTheirHue) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, opacity;
        double hue;
    } cases[] = {{create_FadeCover_1, 602, 476, 1, 0.5},
                 {create_FadeCover_2, 680, 400, 0.7f, 0},
                 {create_FadeCover_7, 1860, 1180, 0.7f, 0},
                 {create_FadeCover_12, 5669, 1670, 1, 0}};
    for (const auto& c : cases) {
        auto& t = make<TiledBackground>(c.create, -20, -20);
        EXPECT_EQ(t.type_id, type_FadeCover);
        EXPECT_EQ(t.get_width(), c.width);
        EXPECT_EQ(t.get_height(), c.height);
        EXPECT_EQ(t.opacity, c.opacity);
        EXPECT_EQ(t.effect_bits, 0x30u);
        EXPECT_EQ(t.effect_params->chain_id, 3);
        EXPECT_EQ(t.effect_params->used_count(), 3);
        EXPECT_EQ(t.effect_params->get(0, -1), c.hue);
        EXPECT_EQ(t.effect_params->get(0x20000, -1), 1.0);
        EXPECT_EQ(t.collision.hotspot_x, 0.0f);
        EXPECT_EQ(t.flags & flag_box_collision, 0u);
    }
}

TEST_F(CoverWalkers, PauseBackingsPlayTheirButtonsLook) {
    FrameObject* (*creators[])(double, double) = {
        create_PauseMenuButtonBack_1, create_PauseMenuButtonBack_2, create_PauseMenuButtonBack_3,
        create_PauseMenuButtonBack_4};
    for (int k = 0; k < 4; ++k) {
        SpriteObject& s = make(creators[k]);
        EXPECT_EQ(std::string(s.animation->name), "Default" + std::to_string(k));
        EXPECT_EQ(s.animation->repeat_to, 4);
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.scale_x, 200.0f / 20.0f);
    }
    const AnimationEntry& d1 = PauseMenuButtonBack_type_info.animations[2];
    EXPECT_STREQ(d1.name, "Default1");
    const float durations[] = {0.5f, 0.5f, 0.5f, 1, 0.5f, 1, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d1.frames[i].duration, durations[i]);
    EXPECT_EQ(PauseMenuButtonBack_type_info.animations[7].frames[8].image_id, 3217);

    SpriteObject& backdrop = make(create_OptionsBackdrop_1);
    EXPECT_EQ(backdrop.animation_flags & animation_stopped, 0);
}

TEST_F(CoverWalkers, BossGunIsHiddenFlippedAndDraws) {
    SpriteObject& gun = make_drawing(create_BossGun_1, 3);
    EXPECT_EQ(gun.type_id, type_BossGun);
    EXPECT_STREQ(gun.animation->name, "Default");
    EXPECT_EQ(gun.scale_y, -14.0f / 10.0f);
    EXPECT_EQ(gun.get_angle(), 180.0f);
    EXPECT_EQ(gun.flags & flag_visible, 0u);
    EXPECT_NE(gun.on_frame_changed, nullptr);
    auto* wave = dynamic_cast<WaveBehaviour*>(gun.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->movement, WaveBehaviour::value_only);
    EXPECT_EQ(wave->period, 0.8f);
    EXPECT_EQ(wave->magnitude, 2.0f);
    // The long volleys repeat their images and shapes.
    const AnimationEntry& ghost = BossGun_type_info.animations[5];
    EXPECT_STREQ(ghost.name, "GhostRapidFire");
    EXPECT_EQ(ghost.frame_count, 27u);
    EXPECT_EQ(ghost.frames[12].image_id, 4035);
    EXPECT_EQ(ghost.frames[12].polygon[0], 0.275863f);  // P21
    EXPECT_EQ(ghost.frames[24].image_id, 4032);
    EXPECT_EQ(ghost.frames[26].image_id, 4021);
    const AnimationEntry& rapid = BossGun_type_info.animations[3];
    EXPECT_EQ(rapid.frame_count, 27u);
    EXPECT_EQ(rapid.frames[13].image_id, 4017);
    EXPECT_EQ(rapid.frames[22].image_id, 4017);
    EXPECT_EQ(rapid.frames[25].polygon_floats, 6);
}

TEST_F(CoverWalkers, WalkersFaceTheirWay) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, angle;
        uint16_t frame;
        const char* text;
        double facing;
    } cases[] = {{create_BgWalker_1, -24, 360 - 127.4634f, 0, "left", 1},
                 {create_BgWalker_3, -24, 270, 1, "left", 1},
                 {create_BgWalker_10, 30, 360 - 170.9764f, 0, "right", 0},
                 {create_BgWalker_17, 30, 48.1449f, 2, "right", 0}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_STREQ(s.animation->name, "0Walk");
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(std::string(s.values->texts[0].data(), s.values->texts[0].length()), c.text);
        EXPECT_EQ(s.values->numbers[1], c.facing);
        EXPECT_EQ(s.families[0], family_Actors);
    }
    EXPECT_EQ(BgWalker_type_info.animations[0].frames[0].image_point_count, 5);
    EXPECT_EQ(BgWalker_type_info.animations[0].frames[1].image_point_count, 4);

    SpriteObject& volcano = make(create_Volcano_1);
    EXPECT_EQ(volcano.frame, 0);  // "Default" has one frame
    SpriteObject& box = make(create_NaroBodyBox_1);
    EXPECT_EQ(box.flags & flag_visible, 0u);
    EXPECT_TRUE(box.are_collisions_enabled());
    SpriteObject& link = make(create_WormLink_1);
    EXPECT_FALSE(link.are_collisions_enabled());
    EXPECT_EQ(link.get_angle(), 340.0f);
    EXPECT_EQ(random_seed, 4321u);
}

// Six draws: the fade draws none, each wave three; only the offsets take the draws.
TEST_F(CoverWalkers, BreakableFxWaitsForItsFadeAndDrawsSix) {
    std::vector<float> r;
    SpriteObject& fx = make_drawing(create_Boss4BreakableFx_3, 6, &r);
    EXPECT_EQ(fx.values->numbers[0], 7.0);
    EXPECT_EQ(fx.frame, 2);
    EXPECT_EQ(fx.opacity, 0.5f);
    auto* fade = dynamic_cast<FadeBehaviour*>(fx.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end);
    EXPECT_EQ(fade->fade_out, 0.5f);
    auto* first = dynamic_cast<WaveBehaviour*>(fx.behaviours[1]);
    auto* second = dynamic_cast<WaveBehaviour*>(fx.behaviours[2]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->period, 2.0f);
    EXPECT_FLOAT_EQ(first->phase,
                    static_cast<float>(static_cast<double>(r[1]) * 2.0 / 2.0 * two_pi));
    EXPECT_EQ(second->period, 0.7f);
    EXPECT_FLOAT_EQ(second->phase,
                    static_cast<float>(static_cast<double>(r[4]) * 0.7 / 0.7f * two_pi));
    EXPECT_EQ(second->magnitude, 2.0f);
}

TEST_F(CoverWalkers, TestCreatureAndSailsDrawThree) {
    SpriteObject& c = make_drawing(create_TestStageDecorC_1, 3);
    EXPECT_STREQ(c.animation->name, "Idle");
    auto* platform = dynamic_cast<PlatformBehaviour*>(c.behaviours[0]);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->max_speed, 330.0f);
    EXPECT_EQ(platform->jump_strength, 650.0f);
    EXPECT_EQ(platform->enabled, 1);
    EXPECT_EQ(platform->on_landed, nullptr);
    auto* wave = dynamic_cast<WaveBehaviour*>(c.behaviours[1]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->enabled, 0);
    EXPECT_EQ(wave->magnitude, 50.0f);
    EXPECT_EQ(TestStageDecorC_type_info.animations[2].frames[4].image_id, 16);
    EXPECT_EQ(TestStageDecorC_type_info.animations[3].frames[2].duration, 1.5f);

    SpriteObject& sail = make_drawing(create_AirshipSail_3, 3);
    auto* sway = dynamic_cast<WaveBehaviour*>(sail.behaviours[0]);
    ASSERT_NE(sway, nullptr);
    EXPECT_FLOAT_EQ(sway->phase, static_cast<float>(two_pi / 8.0));
    EXPECT_NE(dynamic_cast<PinBehaviour*>(sail.behaviours[1]), nullptr);
    EXPECT_EQ(sail.current_frame_record()->polygon_floats, 6);
    SpriteObject& mirrored = make_drawing(create_AirshipSail_1, 3);
    EXPECT_EQ(mirrored.frame, 1);
    EXPECT_EQ(mirrored.scale_x, -121.0f / 20.0f);
}

TEST_F(CoverWalkers, MetersStartOnTheirFirstReading) {
    SpriteObject& drill = make(create_DrillMeter_1);
    EXPECT_NE(drill.animation_flags & animation_stopped, 0);
    EXPECT_EQ(drill.animation->frame_count, 19u);
    SpriteObject& book = make(create_StickerbookMeter_1);
    EXPECT_EQ(book.animation_flags & animation_stopped, 0);
    EXPECT_EQ(book.animation->frame_count, 9u);
    EXPECT_EQ(book.current_frame_record()->polygon[0], -0.4444f);
}

}  // namespace
