#include <gtest/gtest.h>

#include "outsrc/objects/tiled_background_configs.h"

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
