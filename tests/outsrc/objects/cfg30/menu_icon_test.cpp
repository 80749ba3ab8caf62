// The main menu's sunken decoration, the save-slot frames and the interface icons.
#include <cmath>

#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

constexpr double pi = 3.141592653589793;

class MenuIcon : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        use({&MainMenuDecorB_type_info, &SaveSlotFrame_type_info, &UiIcon_type_info, &StickerSlot_type_info});
    }
};

TEST_F(MenuIcon, TheDecorationBobsAndHoldsItsTiltBack) {
    uint32_t seed = random_seed;
    SpriteObject& d = make(create_MainMenuDecorB_1, 10, 20);
    EXPECT_EQ(random_seed, advance(seed, 6)) << "three draws per wave";
    EXPECT_STREQ(d.animation->name, "Sunken");
    EXPECT_EQ(d.values->numbers[0], 0.0);
    auto* bob = dynamic_cast<WaveBehaviour*>(d.behaviours[0]);
    auto* tilt = dynamic_cast<WaveBehaviour*>(d.behaviours[1]);
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(bob->enabled, 1);
    EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
    EXPECT_EQ(bob->magnitude, 1.0f);
    EXPECT_EQ(tilt->enabled, 0);
    EXPECT_EQ(tilt->movement, WaveBehaviour::angle);
    EXPECT_FLOAT_EQ(tilt->phase, static_cast<float>(2 * pi * 2 / 3));
}

TEST_F(MenuIcon, SaveSlotFramesSwayOutOfStep) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        float width, height;
        double phase;  // in units of pi
    } cases[] = {{create_SaveSlotFrame_1, "Option", 0, 201, 56, 1.6},
                 {create_SaveSlotFrame_2, "Frame3", 2, 306, 97, 1.2},
                 {create_SaveSlotFrame_3, "Frame1", 0, 306, 97, 0},
                 {create_SaveSlotFrame_4, "Frame2", 1, 306, 97, 0.4}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& f = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 3));
        EXPECT_STREQ(f.animation->name, c.shown);
        EXPECT_EQ(f.frame, c.frame) << c.shown << " plays on from its start frame";
        EXPECT_EQ(f.scale_x, c.width / 20.0f);
        EXPECT_EQ(f.scale_y, c.height / 10.0f);
        auto* sway = dynamic_cast<WaveBehaviour*>(f.behaviours[0]);
        ASSERT_NE(sway, nullptr);
        EXPECT_EQ(sway->movement, WaveBehaviour::horizontal);
        EXPECT_EQ(sway->period, 1.0f);
        EXPECT_EQ(sway->magnitude, 0.5f);
        EXPECT_NEAR(sway->phase, c.phase * pi, 1e-5) << c.shown;
    }
}

TEST_F(MenuIcon, IconsShowTheirPictureAndCarryTheirNumber) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        float width, height, angle;
        bool visible;
        double number;
    } cases[] = {
        {create_UiIcon_1, "SkullCoinUI", 0, -20, 20, 0, true, 3},     // mirrored
        {create_UiIcon_5, "CoinUI", 2, -13, 13, 0, true, 100},        // out of step with 3
        {create_UiIcon_15, "SkullCoinUI", 0, 20, 20, 0, false, 999},  // named in another case
        {create_UiIcon_33, "TimeGoldAlt", 2, 25, 26, 0, false, 900},
        {create_UiIcon_35, "StickerSlot", 0, 38, 38, -90, true, 903},
        {create_UiIcon_37, "StickerSlot", 0, 38, 38, 90, true, 902},
        {create_UiIcon_38, "Pause", 0, 66, 66, 0, true, 0},  // "Default" is not in the table
        {create_UiIcon_40, "RecordPlayer", 0, 81, 41, 0, true, 666},
        {create_UiIcon_43, "TimeBronzeR", 2, 86, 40, 0, false, 903},
        {create_UiIcon_47, "SKBack", 0, 224, 47, 0, true, 0},
    };
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& i = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(i.type_id, type_UiIcon);
        EXPECT_STREQ(i.animation->name, c.shown) << c.number;
        EXPECT_EQ(i.frame, c.frame) << c.shown;
        EXPECT_EQ(i.scale_x, c.width / 20.0f) << c.shown;
        EXPECT_EQ(i.scale_y, c.height / 10.0f) << c.shown;
        EXPECT_NEAR(std::remainder(i.get_angle() - c.angle, 360.0), 0.0, 1e-4) << c.shown;
        EXPECT_EQ(static_cast<bool>(i.flags & flag_visible), c.visible) << c.shown;
        EXPECT_EQ(i.values->numbers[0], c.number) << c.shown;
        auto* pin = dynamic_cast<PinBehaviour*>(i.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
    }
}

TEST_F(MenuIcon, StillIconsStopAndLoopingOnesPlay) {
    EXPECT_TRUE(make(create_UiIcon_36).animation_flags & animation_stopped) << "speed 0";
    EXPECT_TRUE(make(create_UiIcon_40).animation_flags & animation_stopped);
    EXPECT_FALSE(make(create_UiIcon_6).animation_flags & animation_stopped) << "the coin spins";
}

TEST(UiIconTable, ShapesFollowTheirPictures) {
    const AnimationEntry* a = UiIcon_type_info.animations;
    // "SFX" and "BGM" share a picture, as do "Confirm" and "Back".
    EXPECT_EQ(a[8].frames[0].image_id, a[9].frames[0].image_id);
    EXPECT_EQ(a[21].frames[0].image_id, a[22].frames[0].image_id);
    EXPECT_EQ(a[37].frames[0].image_id, 2835);
    // The level-name banner's shape runs right to left and bottom to top; its third has no width.
    const float* banner = a[2].frames[0].polygon;
    EXPECT_GT(banner[0], banner[2]);
    EXPECT_GT(banner[1], banner[5]);
    EXPECT_EQ(a[4].frames[1].polygon[0], a[4].frames[1].polygon[2]);
    // Each "SKBack" frame has its own box.
    EXPECT_NE(a[1].frames[0].polygon, a[1].frames[1].polygon);
    EXPECT_NE(a[1].frames[1].polygon, a[1].frames[2].polygon);
}

TEST_F(MenuIcon, StickerSlotsHoldTheirPictureAndName) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* sticker;
        uint16_t frame;
        float width, height, angle;
    } cases[] = {{create_StickerSlot_1, "StickerBGM011", 1, -96, 96, 0},  // mirrored
                 {create_StickerSlot_2, "Sticker57", 7, 61, -260, 180},   // flipped and turned
                 {create_StickerSlot_3, "Sticker84", 6, 68, -180, 0},
                 {create_StickerSlot_123, "Sticker82", 4, 150, 254, 180}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.values->texts[0].view(), c.sticker);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_TRUE(s.animation_flags & animation_stopped) << "keeps its picture";
        EXPECT_EQ(s.opacity, 0.9f);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_NEAR(std::remainder(s.get_angle() - c.angle, 360.0), 0.0, 1e-4);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
    }
    // One slot per sticker: no name twice, and every frame lies within the nine pictures.
    for (uint32_t i = 0; i < StickerSlot_config_count; ++i) {
        EXPECT_LT(StickerSlot_configs[i].frame, 9) << i + 1;
        for (uint32_t j = 0; j < i; ++j)
            EXPECT_NE(StickerSlot_configs[i].text_0->view(), StickerSlot_configs[j].text_0->view()) << i + 1;
    }
}

}  // namespace
