// The final boss's Boss4Part, NaroSpell and Boss4Overlay: the quoted rows build what their
// configurations say, the part draws six times, and the light column is centred and fading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
constexpr double pi = 3.141592653589793;

class NaroPieces : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&Boss4Part_type_info, &NaroSpell_type_info})
            for (uint32_t a = 0; a < t->animation_count; ++a)
                for (uint32_t f = 0; f < t->animations[a].frame_count; ++f)
                    images.add(t->animations[a].frames[f].image_id, 20, 10, 10, 5);
        saved_seed = random_seed;
        random_seed = 99u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    FrameObject& make(FrameObject* (*c)(double, double), double x = 0, double y = 0) {
        made.push_back(c(x, y));
        return *made.back();
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(NaroPieces, ThePartStartsOnItsLastDefaultFrameAndBobsAndDrifts) {
    uint32_t seed = random_seed;
    for (int i = 0; i < 6; ++i) seed = lcg(seed);
    auto& part = static_cast<SpriteObject&>(make(create_Boss4Part_1));
    EXPECT_EQ(random_seed, seed);
    EXPECT_STREQ(part.animation->name, "Default");
    EXPECT_EQ(part.frame, 3);
    EXPECT_EQ(part.families[0], family_NaroPartsAll);
    EXPECT_EQ(part.effect_bits, 0x20u);
    auto* bob = dynamic_cast<WaveBehaviour*>(part.behaviours[0]);
    auto* drift = dynamic_cast<WaveBehaviour*>(part.behaviours[1]);
    ASSERT_TRUE(bob && drift);
    EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
    EXPECT_FLOAT_EQ(bob->phase, float(pi));
    EXPECT_EQ(bob->magnitude, 16.0f);
    EXPECT_EQ(drift->movement, WaveBehaviour::horizontal);
    EXPECT_EQ(drift->phase, 0.0f);
    EXPECT_EQ(drift->magnitude, 32.0f);
    const AnimationEntry& death = Boss4Part_type_info.animations[2];
    EXPECT_EQ(death.repeat_to, 9);
    EXPECT_EQ(death.frames[9].duration, 2.0f);
    EXPECT_EQ(Boss4Part_type_info.animations[3].frames[3].duration, 8.0f);
    EXPECT_EQ(Boss4Part_type_info.animations[4].frames[0].image_point_count, 4);
}

TEST_F(NaroPieces, SpellsAddTheirLightAndColumnsFadeOut) {
    const uint32_t before = random_seed;
    auto& spell = static_cast<SpriteObject&>(make(create_NaroSpell_1));
    EXPECT_EQ(random_seed, before);
    EXPECT_EQ(spell.effect_bits, 1u);
    EXPECT_EQ(spell.width, 96);
    EXPECT_EQ(spell.height, 300);
    EXPECT_NE(spell.on_frame_changed, nullptr);
    const AnimationEntry& lightning = NaroSpell_type_info.animations[3];
    ASSERT_EQ(lightning.frame_count, 25u);
    EXPECT_EQ(lightning.frames[7].image_id, 6939);
    EXPECT_EQ(lightning.frames[12].duration, 3.0f);
    EXPECT_EQ(lightning.frames[16].duration, 2.0f);
    EXPECT_EQ(lightning.frames[19].image_id, 6944);
    const AnimationEntry& barrage = NaroSpell_type_info.animations[4];
    EXPECT_EQ(barrage.frames[0].duration, 10.0f);
    EXPECT_EQ(barrage.frames[5].image_point_count, 12);
    EXPECT_EQ(barrage.frames[5].polygon_floats, 10);

    auto& column = static_cast<TiledBackground&>(make(create_Boss4Overlay_1, 500, 300));
    EXPECT_EQ(column.get_type_id(), type_Boss4Overlay);
    EXPECT_EQ(column.effect_bits, 1u);
    EXPECT_EQ(column.opacity, 0.6f);
    EXPECT_NEAR(column.collision.left, 452, 0.01);
    EXPECT_NEAR(column.collision.top, 0, 0.01);
    EXPECT_NEAR(column.collision.bottom, 600, 0.01);
    auto* fade = dynamic_cast<FadeBehaviour*>(column.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_in, 1.0f);
    EXPECT_EQ(fade->wait, 1.0f);
    EXPECT_EQ(fade->fade_out, 0.2f);
    EXPECT_EQ(fade->flags & (FadeBehaviour::destroy_at_end | FadeBehaviour::active),
              FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    EXPECT_FLOAT_EQ(fade->target_opacity, 60.0f);
}

}  // namespace

namespace {

TEST_F(NaroPieces, TheCarrierBreathesAndSwellsWithSixDraws) {
    TestImages more;
    for (uint16_t id : {1493, 1494, 1495}) more.add(id, 20, 10, 10, 5);
    uint32_t seed = random_seed;
    for (int i = 0; i < 6; ++i) seed = lcg(seed);
    auto& carrier = static_cast<SpriteObject&>(make(create_EnemyCarrier_1));
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(carrier.families[0], family_Enemies);
    EXPECT_EQ(carrier.values->numbers[0], 120.0);
    EXPECT_EQ(carrier.effect_bits, 0x20u);
    EXPECT_EQ(carrier.width, 266);
    EXPECT_FALSE(carrier.animation_flags & animation_stopped);
    auto* breath = dynamic_cast<WaveBehaviour*>(carrier.behaviours[0]);
    auto* swell = dynamic_cast<WaveBehaviour*>(carrier.behaviours[1]);
    ASSERT_TRUE(breath && swell);
    EXPECT_EQ(breath->movement, WaveBehaviour::value_only);
    EXPECT_EQ(breath->phase, 0.0f);
    EXPECT_EQ(swell->movement, WaveBehaviour::width);
    EXPECT_FLOAT_EQ(swell->phase, float(0.4 * 2 * pi));
    EXPECT_EQ(swell->initial_value, 266.0f);
    EXPECT_EQ(carrier.current_frame_record()->image_point_count, 3);
}

}  // namespace

#include "outsrc/frames/layout_setup.h"
#include "services/dictionary/dictionary_object.h"

namespace {

TEST(SettingsDictionary, IsTruncatedKeptEmptyAndGivesItsSlotBack) {
    FrameObject* o = create_Settings_1(0.9, -0.9);
    auto* d = dynamic_cast<DictionaryObject*>(o);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_type_id(), type_Settings);
    EXPECT_EQ(d->x, 0.0);
    EXPECT_EQ(d->y, 0.0);
    EXPECT_NE(d->flags & flag_global, 0u);
    EXPECT_TRUE(d->is_empty());
    d->release();
    FrameObject* next = create_Settings_1(0, 0);
    EXPECT_EQ(next, o);
    next->release();
}

}  // namespace
