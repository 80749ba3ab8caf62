#include <gtest/gtest.h>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/tiled_background_configs.h"
#include "outsrc/objects/tiled_backgrounds.h"
#include "platform/images/image_bank.h"

// The drifting sheets: only configuration 12 is turned, only 15 and 16 follow the water, and
// the rows run by width; the steps are the five the events expect.
TEST(TiledBackgroundTable, DriftRowsKeepTheirStatedValues) {
    for (uint32_t k = 1; k <= drift_bg_config_count; ++k) {
        const DriftBgConfig& r = drift_bg_configs[k - 1];
        SCOPED_TRACE("configuration " + std::to_string(k));
        EXPECT_EQ(r.angle, k == 12 ? 180.0f : 0.0f);
        EXPECT_EQ(r.water_clip_mode, k == 15 ? 2.0 : k == 16 ? 1.0 : 0.0);
        EXPECT_TRUE(r.drift_step == 0.15 || r.drift_step == 0.2 || r.drift_step == 0.25 ||
                    r.drift_step == 0.3 || r.drift_step == 0.5);
        if (k > 1) EXPECT_GE(r.width, drift_bg_configs[k - 2].width);
        EXPECT_EQ(r.width, static_cast<float>(static_cast<int>(r.width)));
    }
    EXPECT_EQ(drift_bg_configs[17].drift_step, 0.3);  // 18: the "PX4" sheet of one layout
    EXPECT_EQ(drift_bg_configs[17].width, 14149.0f);
    EXPECT_EQ(drift_bg_configs[23].width, 31321.0f);
}

TEST(TiledBackgroundTable, ParallaxRowsHaveTheirSizes) {
    EXPECT_EQ(parallax_bg_configs[0].width, 400.0f);
    EXPECT_EQ(parallax_bg_configs[0].height, 257.0f);
    EXPECT_EQ(parallax_bg_configs[6].width, 3410.0f);
    for (const ParallaxBgConfig& r : parallax_bg_configs) {
        EXPECT_TRUE(r.height == 252 || r.height == 257 || r.height == 358 || r.height == 442);
    }
}

// A built sheet: the position is the top-left corner, it is visible and plain, and only the
// turned configuration carries the rotated-box flag, covering the area up and left of (x, y).
struct TiledCase {
    bool drift;
    uint32_t k;
    int32_t type_id;
    uint16_t image_id;
    float left, top, right, bottom;  // box relative to the position
    bool rotated;
};

class TiledBackgroundBuild : public ::testing::TestWithParam<TiledCase> {};

TEST_P(TiledBackgroundBuild, HasItsImageSizeAndBox) {
    const TiledCase& c = GetParam();
    FrameObject* o = c.drift ? create_drift_bg(c.k, 100, 200) : create_parallax_bg(c.k, 100, 200);
    auto* t = dynamic_cast<TiledBackground*>(o);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->get_type_id(), c.type_id);
    EXPECT_EQ(t->image, render::get_image(c.image_id));
    EXPECT_NE(t->flags & flag_visible, 0u);
    EXPECT_EQ((t->flags & flag_box_collision) != 0, c.rotated);
    EXPECT_EQ(t->opacity, 1.0f);
    EXPECT_EQ(t->effect_bits, 0u);
    ASSERT_NE(t->effect_params, nullptr);
    EXPECT_EQ(t->effect_params->chain_id, 0);
    EXPECT_NEAR(t->collision.left, 100 + c.left, 0.01);
    EXPECT_NEAR(t->collision.top, 200 + c.top, 0.01);
    EXPECT_NEAR(t->collision.right, 100 + c.right, 0.01);
    EXPECT_NEAR(t->collision.bottom, 200 + c.bottom, 0.01);
    if (c.drift) {
        const DriftBgConfig& r = drift_bg_configs[c.k - 1];
        EXPECT_EQ(t->values->numbers[0], 0.0);
        EXPECT_EQ(t->values->numbers[1], 0.0);
        EXPECT_EQ(t->values->numbers[2], r.drift_step);
        EXPECT_EQ(t->values->numbers[3], r.water_clip_mode);
    } else {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t->values->numbers[i], 0.0);
    }
    t->release();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TiledBackgroundBuild,
    ::testing::Values(TiledCase{false, 1, type_ParallaxBgW4E, 5526, 0, 0, 400, 257, false},
                      TiledCase{true, 16, type_DriftBgW3, 5267, 0, 0, 13290, 1527, false},
                      TiledCase{true, 12, type_DriftBgW3, 5267, -13000, -2056, 0, 0, true}),
    [](const auto& info) {
        return std::string(info.param.drift ? "drift" : "parallax") + std::to_string(info.param.k);
    });

TEST(TiledBackgroundBuild, AliasCreatorsBuildTheCanonicalConfiguration) {
    FrameObject* o = create_DriftingBackdrop_18(0, 0);
    EXPECT_EQ(o->get_type_id(), type_DriftBgW3);
    EXPECT_EQ(o->get_stored_width(), 14149.0f);
    o->release();
}

// Type 401: a faint additive sheet over the screen, fainter on the title cards than on the
// sticker-book pages.
TEST(TiledBackgroundBuild, CommonTilesAreAdditiveAndFaint) {
    const float opacity[] = {0.05f, 0.1f};
    FrameObject* (*const creators[])(double, double) = {create_CommonTilesC_1,
                                                        create_CommonTilesC_2};
    for (uint32_t k = 1; k <= 2; ++k) {
        auto* t = dynamic_cast<TiledBackground*>(creators[k - 1](-1, -1));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->get_type_id(), type_CommonTilesC);
        EXPECT_EQ(t->image, render::get_image(6083));
        EXPECT_EQ(t->opacity, opacity[k - 1]) << k;
        EXPECT_EQ(t->effect_bits, 1u);
        EXPECT_EQ(t->effect_params->chain_id, 0);
        EXPECT_NE(t->flags & flag_visible, 0u);
        EXPECT_EQ(t->collision.left, -1.0);
        EXPECT_EQ(t->collision.top, -1.0);
        EXPECT_EQ(t->collision.right, 641.0);
        EXPECT_EQ(t->collision.bottom, 361.0);
        t->release();
    }
}

// Plain strips: a box from the position to the position plus their width and height.
TEST(TiledBackgroundBuild, PlainStripsHaveTheirImagesAndSizes) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type;
        uint16_t image;
        float width, height;
    } cases[] = {
        {create_Boss1Tiles_1, type_Boss1Tiles, 5272, 668, 232},
        {create_Boss1Tiles_2, type_Boss1Tiles, 5272, 827, 232},
        {create_Sb6Tiles_1, type_Sb6Tiles, 5292, 1130, 277},
        {create_Sb6Tiles_2, type_Sb6Tiles, 5292, 6989, 277},
    };
    for (const auto& c : cases) {
        auto* t = dynamic_cast<TiledBackground*>(c.create(10, 20));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->get_type_id(), c.type);
        EXPECT_EQ(t->image, render::get_image(c.image));
        EXPECT_EQ(t->opacity, 1.0f);
        EXPECT_EQ(t->effect_bits, 0u);
        EXPECT_NE(t->flags & flag_visible, 0u);
        EXPECT_EQ(t->collision.left, 10.0);
        EXPECT_EQ(t->collision.right, 10.0 + c.width) << c.type;
        EXPECT_EQ(t->collision.bottom, 20.0 + c.height) << c.type;
        t->release();
    }
}
