// Boss1Brute, RocketLauncher and Sticker: the quoted rows build what their configurations say,
// none draws a random number, and a failed construction gives its slot back.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

using Creator = FrameObject* (*)(double, double);
std::string name_of(const SpriteObject& s) { return s.animation != nullptr ? s.animation->name : ""; }
std::string text_of(const RuntimeString& t) { return std::string(t.data(), t.size()); }

class BruteLauncherSticker : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&Boss1Brute_type_info, &RocketLauncher_type_info, &Sticker_type_info})
            for (uint32_t a = 0; a < t->animation_count; ++a)
                for (uint32_t f = 0; f < t->animations[a].frame_count; ++f)
                    images.add(t->animations[a].frames[f].image_id, 20, 10, 10, 5);
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
    }
    SpriteObject& make(Creator c) {
        made.push_back(c(0, 0));
        return *static_cast<SpriteObject*>(made.back());
    }
    TestImages images;
    std::vector<FrameObject*> made;
};

TEST_F(BruteLauncherSticker, EachStartsAsItsConfigurationSaysAndDrawsNothing) {
    const uint32_t before = random_seed;
    SpriteObject& brute = make(create_Boss1Brute_1);
    SpriteObject& launcher = make(create_RocketLauncher_1);
    SpriteObject& sticker = make(create_Sticker_1);
    EXPECT_EQ(random_seed, before);

    EXPECT_EQ(name_of(brute), "IntroIdle");
    EXPECT_EQ(brute.width, 300);
    EXPECT_EQ(brute.families[0], family_Actors);
    EXPECT_EQ(brute.values->numbers[4], 0.0);
    EXPECT_EQ(brute.values->numbers[5], 1.0);
    EXPECT_EQ(text_of(brute.values->texts[0]), "null");
    EXPECT_NE(brute.on_frame_changed, nullptr);
    EXPECT_EQ(brute.behaviours[0], nullptr);

    EXPECT_EQ(name_of(launcher), "Default");
    EXPECT_TRUE(launcher.animation_flags & animation_stopped);
    EXPECT_EQ(launcher.families[0], family_DrillAttachables);
    EXPECT_EQ(launcher.values->numbers[3], 100.0);
    auto* p = dynamic_cast<PlatformBehaviour*>(launcher.behaviours[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->max_speed, 330.0f);
    EXPECT_EQ(p->gravity, 1500.0f);
    EXPECT_EQ(p->jump_strength, 650.0f);
    EXPECT_NE(p->on_landed, nullptr);

    EXPECT_EQ(name_of(sticker), "Sticker1");
    EXPECT_TRUE(sticker.animation_flags & animation_stopped);
    EXPECT_EQ(sticker.effect_bits, 9u);
    EXPECT_EQ(sticker.width, 35);
    EXPECT_EQ(sticker.height, 27);
    auto* pin = dynamic_cast<PinBehaviour*>(sticker.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
}

TEST(BruteLauncherStickerTables, QuotedEntries) {
    const AnimationEntry* b = Boss1Brute_type_info.animations;
    EXPECT_STREQ(b[2].name, "Slam1x");
    EXPECT_EQ(b[2].frames[8].duration, 0.5f);
    EXPECT_EQ(b[2].frames[9].image_point_ids[1], image_point_index_of_name("slam"));
    EXPECT_EQ(b[1].frames[8].image_point_count, 3);
    EXPECT_EQ(b[1].frames[7].image_point_count, 2);
    EXPECT_EQ(b[5].frames[12].image_point_count, 4);
    EXPECT_EQ(b[6].repeat_count, 6);
    EXPECT_EQ(b[9].frame_count, 19u);
    for (uint32_t a = 0; a < 10; ++a) EXPECT_EQ(b[a].frames[0].polygon_floats, 12) << b[a].name;

    const AnimationEntry& fire = RocketLauncher_type_info.animations[4];
    EXPECT_EQ(fire.repeat_to, 4);
    EXPECT_EQ(fire.frame_count, 8u);
    EXPECT_EQ(fire.frames[4].image_id, 9853);
    EXPECT_EQ(fire.frames[3].polygon_floats, 6);
    EXPECT_EQ(fire.frames[4].polygon_floats, 8);
    EXPECT_EQ(RocketLauncher_type_info.animations[1].frames[0].duration, 3.0f);
}

}  // namespace

namespace {

TEST(StickerTable, EveryStickerIsStillAndShowsItsPictures) {
    const AnimationEntry* s = Sticker_type_info.animations;
    ASSERT_EQ(Sticker_type_info.animation_count, 119u);
    EXPECT_STREQ(s[0].name, "Sticker1");
    EXPECT_EQ(s[40].frames[3].image_id, 6249);
    EXPECT_STREQ(s[41].name, "heartroot");
    EXPECT_EQ(s[41].frames[1].image_id, 5897);
    EXPECT_STREQ(s[53].name, "Animation2");
    EXPECT_STREQ(s[60].name, "Sticker59");
    EXPECT_EQ(s[60].frames[0].polygon_floats, 14);
    EXPECT_EQ(s[61].frames[0].polygon_floats, 16);
    EXPECT_STREQ(s[107].name, "Sticker106");
    EXPECT_EQ(s[107].frames[3].image_id, 6427);
    EXPECT_EQ(s[113].frames[0].image_id, 6443);
    EXPECT_STREQ(s[118].name, "letmelive");
    for (uint32_t a = 0; a < 119; ++a) {
        EXPECT_EQ(s[a].speed, 0.0f) << s[a].name;
        EXPECT_EQ(s[a].repeat_count, 1) << s[a].name;
    }
}

render::Image* failing_lookup(uint32_t) { throw std::bad_alloc(); }

TEST(BruteLauncherStickerFailure, AFailedConstructionGivesItsSlotBack) {
    for (Creator c : {create_Boss1Brute_1, create_RocketLauncher_1, create_Sticker_1}) {
        FrameObject* probe = create_stub_instance(type_Gib, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_lookup);
        EXPECT_THROW(c(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        TestImages images;
        for (uint16_t id : {4171, 9841, 6086}) images.add(id, 20, 10, 10, 5);
        FrameObject* next = c(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
