// The parallax strips of worlds 1, 2 and 4 and the main menu's backdrop.
#include <gtest/gtest.h>

#include <cmath>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/tiled_rows.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

constexpr double pi = 3.141592653589793;

TEST(ParallaxStrips, StripsHangFromTheirCorner) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type_id;
        uint16_t image;
        float left, top, right, bottom;  // box relative to the position
    } cases[] = {
        {create_ParallaxBgW1A_1, type_ParallaxBgW1A, 4309, 0, 0, 231, 508},
        {create_ParallaxBgW1A_3, type_ParallaxBgW1A, 4309, -382, -391, 0, 0},  // turned
        {create_ParallaxBgW1B_15, type_ParallaxBgW1B, 5263, 0, 0, 644.999f, 247},
        {create_ParallaxBgW1B_19, type_ParallaxBgW1B, 5263, 0, 0, 1382, 247},
        {create_ParallaxBgW2A_5, type_ParallaxBgW2A, 4968, 0, 0, 5988, 495},
        {create_ParallaxBgW2B_2, type_ParallaxBgW2B, 5291, 0, -24, 3288, 0},  // negative height
        {create_MenuBackdrop_2, type_MenuBackdrop, 3317, 0, 0, 1080, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        uint32_t seed = random_seed;
        auto* t = dynamic_cast<TiledBackground*>(c.create(100, 200));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(t->get_type_id(), c.type_id);
        EXPECT_EQ(t->image, render::get_image(c.image));
        EXPECT_TRUE(t->flags & flag_visible);
        EXPECT_NEAR(t->collision.left, 100 + c.left, 0.01);
        EXPECT_NEAR(t->collision.top, 200 + c.top, 0.01);
        EXPECT_NEAR(t->collision.right, 100 + c.right, 0.01);
        EXPECT_NEAR(t->collision.bottom, 200 + c.bottom, 0.01);
        t->release();
    }
}

TEST(ParallaxStrips, WorldFourStripsRippleAndSway) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, opacity;
        double phase, ripple_2;
    } cases[] = {{create_ParallaxBgW4A_1, 866, 0.4f, 2 * pi * 3.5 / 8, 3},
                 {create_ParallaxBgW4A_2, 866, 0.5f, 0, 1.5},
                 {create_ParallaxBgW4A_9, 4390, 0.6f, 0, 3}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        auto* t = dynamic_cast<TiledBackground*>(c.create(0, 0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(random_seed, advance(seed, 3));
        EXPECT_EQ(t->opacity, c.opacity);
        EXPECT_EQ(t->effect_bits, 128u);
        EXPECT_EQ(t->effect_params->chain_id, 8);
        EXPECT_EQ(t->effect_params->get((0 << 16) | 0), 200.0);
        EXPECT_EQ(t->effect_params->get((2 << 16) | 0), c.ripple_2);
        auto* wave = dynamic_cast<WaveBehaviour*>(t->behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::horizontal);
        EXPECT_EQ(wave->magnitude, 20.0f);
        EXPECT_NEAR(wave->phase, c.phase, 1e-5);
        EXPECT_NEAR(t->collision.right - t->collision.left, c.width, 0.01);
        t->release();
    }
    EXPECT_EQ(ParallaxBgW4A_config_count, 9u);
    EXPECT_EQ(RainSheet_config_count, 13u);
    EXPECT_EQ(ParallaxBgW2C_config_count, 13u);
    EXPECT_EQ(ParallaxBgW4B_config_count, 4u);
    EXPECT_EQ(ParallaxBgW1B_config_count, 19u);
    EXPECT_EQ(ParallaxBgW1A_config_count, 15u);
}

TEST(ParallaxStrips, RainTintAndWarp) {
    auto* rain = dynamic_cast<TiledBackground*>(create_RainSheet_6(0, 0));
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->values->numbers[2], 1.0) << "fades in";
    EXPECT_EQ(rain->opacity, 1.0f);
    rain->release();
    auto* sheet = dynamic_cast<TiledBackground*>(create_RainSheet_13(0, 0));
    EXPECT_EQ(sheet->values->numbers[2], 0.0);
    EXPECT_EQ(sheet->opacity, 0.5f);
    EXPECT_NEAR(sheet->collision.right, 13277, 0.01);
    sheet->release();

    const struct {
        FrameObject* (*create)(double, double);
        uint64_t bits;
    } tints[] = {{create_ParallaxBgW4C_1, 160}, {create_ParallaxBgW4C_2, 169}, {create_ParallaxBgW4C_3, 160}};
    for (const auto& c : tints) {
        FrameObject* t = c.create(0, 0);
        EXPECT_EQ(t->effect_bits, c.bits);
        EXPECT_EQ(t->effect_params->chain_id, 10);
        EXPECT_EQ(t->effect_params->used_count(), 0) << "colorblend reads no parameter";
        t->release();
    }

    uint32_t seed = random_seed;
    FrameObject* warp = create_ParallaxBgW4B_3(0, 0);
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(warp->effect_params->chain_id, 8);
    EXPECT_EQ(warp->effect_params->used_count(), 6);
    EXPECT_EQ(warp->effect_params->get((4 << 16) | 0), 6.0);
    EXPECT_EQ(warp->effect_params->get((4 << 16) | 1, -1.0), -1.0) << "nothing at other positions";
    warp->release();
}

TEST(ParallaxStrips, BandsDriftAndBob) {
    random_seed = 99u;
    uint32_t seed = random_seed;
    void* slot = tiled_background_pool().take();
    auto* band = static_cast<TiledBackground*>(construct_ParallaxBgW2C_1(slot, 0, 0));
    EXPECT_EQ(random_seed, advance(seed, 6)) << "three draws per wave";
    auto* drift = dynamic_cast<WaveBehaviour*>(band->behaviours[0]);
    auto* bob = dynamic_cast<WaveBehaviour*>(band->behaviours[1]);
    ASSERT_NE(drift, nullptr);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(drift->waveform, WaveBehaviour::reverse_sawtooth);
    EXPECT_EQ(drift->movement, WaveBehaviour::horizontal);
    EXPECT_NEAR(drift->phase, 120.0 / 160 * 2 * pi, 1e-5) << "three quarters through";
    EXPECT_EQ(drift->magnitude, 280.0f);
    EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
    EXPECT_EQ(bob->magnitude, 3.0f);
    float u5 = static_cast<float>((advance(seed, 5) >> 16) & 0x7FFF) / 32768.0f;
    EXPECT_NEAR(bob->phase, static_cast<double>(u5 * 10.0f) / 10 * 2 * pi, 1e-5);
    EXPECT_EQ(band->opacity, 0.3f);
    const float drift_phase = drift->phase;
    band->release();
    // The same configuration again: the drift starts alike, the bob elsewhere.
    FrameObject* again = create_ParallaxBgW2C_1(0, 0);
    EXPECT_EQ(static_cast<WaveBehaviour*>(again->behaviours[0])->phase, drift_phase);
    again->release();
}

}  // namespace
