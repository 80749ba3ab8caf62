// The rival, the world-4 band, combo zones, cyclops parts, breakable boats and the convoy cargo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

class RivalCargo : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&Mint_type_info, &ComboZone_type_info,
                                         &CyclopsPart_type_info, &BreakableBoat_type_info,
                                         &ConvoyCargo_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 8u;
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

TEST_F(RivalCargo, EveryTypeHasItsNumberOfConfigurations) {
    EXPECT_EQ(Mint_config_count, 9u);
    EXPECT_EQ(ComboZone_config_count, 22u);
    EXPECT_EQ(CyclopsPart_config_count, 6u);
    EXPECT_EQ(BreakableBoat_config_count, 4u);
    EXPECT_EQ(ConvoyCargo_config_count, 13u);
    uint32_t bands = 0;
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i)
        bands += types_66_115_kind_creators[i].type_id == type_Stage44TilesD;
    EXPECT_EQ(bands, 5u);
}

TEST_F(RivalCargo, RivalsDifferInPoseTintAndMovement) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        float width, height;
        bool collisions, moves, set_angle;
        double number_0, number_8, green;
    } cases[] = {{create_Mint_1, "SwordIdle", -48, 42, true, true, true, 10, 0, 0},
                 {create_Mint_2, "SwordIdle", -48, 42, true, true, true, 20, 270, 1},
                 {create_Mint_3, "SwordIdle", -24, 21, false, false, true, 10, 0, 0},
                 {create_Mint_4, "Idle", 42, 42, true, false, true, 10, 0, 0},
                 {create_Mint_7, "PalaceExplain2", 48, 42, true, false, false, 10, 0, 0},
                 {create_Mint_9, "Drill", 64, 42, true, false, true, 10, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        SpriteObject& m = make(c.create);
        EXPECT_EQ(m.type_id, type_Mint);
        EXPECT_STREQ(m.animation->name, c.animation);
        EXPECT_EQ(m.scale_x, c.width / 20.0f);
        EXPECT_EQ(m.scale_y, c.height / 10.0f);
        EXPECT_EQ(m.are_collisions_enabled(), c.collisions);
        EXPECT_EQ(m.families[0], family_Enemies);
        EXPECT_EQ(m.values->numbers[0], c.number_0);
        EXPECT_EQ(m.values->numbers[8], c.number_8);
        EXPECT_EQ(m.values->numbers[11], 0.0);
        EXPECT_EQ(std::string(m.values->texts[0].data(), m.values->texts[0].length()), "idle");
        EXPECT_EQ(m.effect_bits, 0x20u);
        EXPECT_EQ(m.effect_params->chain_id, 2);
        EXPECT_EQ(m.effect_params->get(0, -1), 1.0);
        EXPECT_EQ(m.effect_params->get(0x10000, -1), c.green);
        EXPECT_NE(m.on_frame_changed, nullptr);
        auto* platform = dynamic_cast<PlatformBehaviour*>(m.behaviours[0]);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->enabled, c.moves ? 1 : 0);
        EXPECT_EQ(platform->gravity, 6000.0f);
        EXPECT_EQ(platform->jump_strength, 450.0f);
        EXPECT_EQ(platform->on_jump, nullptr);
        EXPECT_NE(platform->on_landed, nullptr);
        auto* bullet = dynamic_cast<BulletBehaviour*>(m.behaviours[1]);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->enabled, 0);
        EXPECT_EQ(bullet->set_angle, c.set_angle ? 1 : 0);
        EXPECT_EQ(bullet->speed, 0.0f);
    }
    EXPECT_EQ(random_seed, 8u);
}

// Rows of the 43-animation table that share or repeat frames.
TEST_F(RivalCargo, RivalAnimationTableKeepsItsSharedFrames) {
    const AnimationEntry* a = Mint_type_info.animations;
    EXPECT_STREQ(a[10].name, "Hit");
    for (uint32_t f = 0; f < 8; ++f) {
        EXPECT_EQ(a[10].frames[f].image_id, a[6].frames[f].image_id);
        EXPECT_EQ(a[10].frames[f].duration, a[6].frames[f].duration);
    }
    EXPECT_EQ(a[6].frames[5].duration, 1.5f);
    EXPECT_EQ(a[3].frames[6].image_point_count, 1);
    EXPECT_EQ(a[3].frames[9].image_point_count, 0);
    EXPECT_EQ(a[15].frames[18].image_id, 835);
    EXPECT_EQ(a[15].frames[1].polygon_floats, 10);
    EXPECT_EQ(a[15].frames[2].polygon_floats, 8);
    EXPECT_EQ(a[9].frames[0].image_point_count, 4);
    EXPECT_EQ(a[31].repeat_to, 8);
    EXPECT_EQ(a[36].frames[6].image_point_count, 1);
    EXPECT_EQ(a[42].frame_count, 24u);
    EXPECT_EQ(a[42].frames[9].image_id, 1044);
    EXPECT_EQ(a[42].frames[12].image_id, 1046);
    EXPECT_EQ(a[17].frames[7].polygon[1], -0.39534873f);
}

TEST_F(RivalCargo, ZonesPartsAndBoats) {
    SpriteObject& zone = make(create_ComboZone_14);
    EXPECT_EQ(zone.values->numbers[0], 41.0);
    EXPECT_EQ(zone.values->numbers[1], 0.0);
    EXPECT_EQ(zone.flags & flag_visible, 0u);
    EXPECT_EQ(zone.opacity, 0.2f);
    EXPECT_NE(zone.animation_flags & animation_stopped, 0);
    SpriteObject& wide = make(create_ComboZone_15);
    EXPECT_EQ(wide.scale_x, 143.0f / 20.0f);
    EXPECT_EQ(wide.scale_y, 142.0f / 10.0f);

    SpriteObject& ear = make(create_CyclopsPart_1);
    EXPECT_STREQ(ear.animation->name, "Ear");
    EXPECT_EQ(ear.frame, 1);
    EXPECT_EQ(ear.values->numbers[0], 1.0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(ear.behaviours[0]), nullptr);
    SpriteObject& book = make(create_CyclopsPart_6);
    EXPECT_STREQ(book.animation->name, "StkrBk");
    EXPECT_EQ(book.frame, 0);

    SpriteObject& boat = make(create_BreakableBoat_2);
    EXPECT_EQ(boat.scale_x, -188.0f / 20.0f);
    EXPECT_EQ(boat.values->numbers[3], 2.0);
    EXPECT_NE(boat.flags & flag_solid, 0u);
    EXPECT_EQ(boat.families[1], family_Family546);
    EXPECT_EQ(boat.animation_flags & animation_stopped, 0);          // three animations
    EXPECT_EQ(boat.current_frame_record()->image_point_ids[3], 13);  // "exhaust"

    auto& band = make<TiledBackground>(create_Stage44TilesD_5);
    EXPECT_EQ(band.get_width(), 4141.0f);
    EXPECT_EQ(band.get_height(), 529.0f);
    EXPECT_EQ(random_seed, 8u);
}

TEST_F(RivalCargo, CargoShakesFromItsOffsetAndDrawsThree) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        float width, angle;
        bool collisions, wave_on;
        float phase;
        double detached;
    } cases[] = {{create_ConvoyCargo_1, "Default", 7, 233, 10.5087f, false, false, 1.2566371f, 0},
                 {create_ConvoyCargo_2, "Default", 6, 261.53394f, 325, false, false, 1.2566371f, 0},
                 {create_ConvoyCargo_4, "Default", 2, 340, 360 - 49.3978f, true, false, 0, 0},
                 {create_ConvoyCargo_6, "Default", 3, 340, 0, true, true, 0.62831855f, 0},
                 {create_ConvoyCargo_9, "Tarped", 0, 340, 0, true, true, 1.2566371f, 1},
                 {create_ConvoyCargo_13, "Default", 4, 389, 0, true, true, 1.2566371f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions);
        EXPECT_EQ(s.values->numbers[0], c.detached);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, c.wave_on ? 1 : 0);
        EXPECT_EQ(wave->movement, WaveBehaviour::vertical);
        EXPECT_EQ(wave->period, 0.2f);
        EXPECT_FLOAT_EQ(wave->phase, c.phase);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[1]), nullptr);
    }
}

}  // namespace
