// Common decorations, pump switches and heat blocks.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class Decor : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t :
             {&CommonDecor_type_info, &PumpSwitch_type_info, &HeatBlock_type_info,
              &SkullCoinSocket_type_info, &Boss4SwingDecor_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 3u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        EXPECT_EQ(random_seed, expected_seed);
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double)) {
        made.push_back(creator(0, 0));
        return *static_cast<SpriteObject*>(made.back());
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
    uint32_t expected_seed = 3u;  // where no creation draws
};

TEST_F(Decor, StillPicturesKeepTheirStartFrame) {
    EXPECT_EQ(CommonDecor_config_count, 27u);
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t image;
        float width, height;
    } cases[] = {{create_CommonDecor_1, "Default", 7346, 16, 16},
                 {create_CommonDecor_2, "Shape", 7353, 16, 16},
                 {create_CommonDecor_18, "Default", 7349, 216, 427},
                 {create_CommonDecor_27, "Default", 7352, 5988, 290}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.current_frame_record()->image_id, c.image);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.families[0], family_SolidStructures);
    }
}

TEST_F(Decor, SwitchesAndHeatBlocks) {
    EXPECT_EQ(PumpSwitch_config_count, 5u);
    EXPECT_EQ(HeatBlock_config_count, 24u);
    SpriteObject& mirrored = make(create_PumpSwitch_1);
    EXPECT_STREQ(mirrored.animation->name, "Stop");
    EXPECT_EQ(mirrored.scale_x, -26.0f / 20.0f);
    EXPECT_EQ(mirrored.values->numbers[0], 4.0);
    auto* pin = dynamic_cast<PinBehaviour*>(mirrored.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_FALSE(pin->is_pinned());
    EXPECT_EQ(make(create_PumpSwitch_5).values->numbers[0], 3.0);
    EXPECT_EQ(PumpSwitch_type_info.animations[2].frames[6].image_id, 2084);

    const struct {
        FrameObject* (*create)(double, double);
        double values[5];
        float width, angle;
    } cases[] = {{create_HeatBlock_1, {1, 0, 0, 2, 8}, -26, 0},
                 {create_HeatBlock_7, {1.2, 1.5, 0, 1, 2}, -26, 0},
                 {create_HeatBlock_21, {4, 1, 2, 0, 10}, 26, 0},
                 {create_HeatBlock_23, {2, 0.5, 0, 2, 5}, 26, 180}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_STREQ(s.animation->name, "Cool");
        EXPECT_EQ(s.frame, 7);  // starts cooled down
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.values->numbers[i], c.values[i]) << i;
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
    }
}

TEST_F(Decor, SocketsBlinkAlongTheRow) {
    EXPECT_EQ(SkullCoinSocket_config_count, 16u);
    const struct {
        FrameObject* (*create)(double, double);
        double number;
        bool visible;
        uint16_t frame;
        const char* animation;
        float width;
    } cases[] = {{create_SkullCoinSocket_1, 1, true, 0, "MapEmpty", 36},
                 {create_SkullCoinSocket_4, 2, true, 2, "MapEmpty", 36},
                 {create_SkullCoinSocket_13, 5, false, 0, "MapEmpty", 36},
                 {create_SkullCoinSocket_16, 6, true, 0, "BossEmpty", 132}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.number);
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
    }
    EXPECT_EQ(SkullCoinSocket_type_info.animations[3].ping_pong, 1);
    EXPECT_EQ(SkullCoinSocket_type_info.animations[2].frames[5].image_id, 2611);
}

// Nineteen swinging pieces draw 57 values; each starts anywhere in its 2-second cycle.
TEST_F(Decor, SwingingPiecesDrawThreeEach) {
    EXPECT_EQ(Boss4SwingDecor_config_count, 19u);
    FrameObject* (*creators[])(double, double) = {
        create_Boss4SwingDecor_1, create_Boss4SwingDecor_8, create_Boss4SwingDecor_19};
    uint32_t seed = random_seed;
    for (auto* create : creators) {
        SpriteObject& s = make(create);
        seed = seed * 214013u + 2531011u;
        seed = seed * 214013u + 2531011u;
        const float r2 = static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f;
        seed = seed * 214013u + 2531011u;
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::angle);
        EXPECT_EQ(wave->magnitude, 3.0f);
        EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(r2 * 2.0 / 2.0 * 2.0 * 3.141592653589793));
        EXPECT_EQ(s.animation->ping_pong, 1);
    }
    EXPECT_EQ(random_seed, seed);
    expected_seed = seed;
    SpriteObject& last = *static_cast<SpriteObject*>(made.back());
    EXPECT_STREQ(last.animation->name, "D0");
    EXPECT_EQ(last.frame, 2);
    EXPECT_EQ(last.values->numbers[0], 9.0);
}

}  // namespace
