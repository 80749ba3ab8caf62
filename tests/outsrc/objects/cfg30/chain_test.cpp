// Hanging chains 1 to 207: a strip hanging from its position, a wave, a pin and the type's hook.
#include <gtest/gtest.h>

#include <cmath>

#include "outsrc/objects/chains.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

constexpr double pi = 3.141592653589793;

class Chains : public ::testing::Test {
protected:
    void SetUp() override {
        saved_seed = random_seed;
        random_seed = 12345u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    TiledBackground& make(FrameObject* (*creator)(double, double), double x = 100, double y = 200) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<TiledBackground*>(o);
    }
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(Chains, AChainHangsFromItsPositionAndSways) {
    const struct {
        FrameObject* (*create)(double, double);
        float height;
        double v0, v1, v2, v6;
        bool enabled;
        uint8_t movement;
        float magnitude;
    } cases[] = {
        {create_Chain_1, 27, 0, 5046, 0, 0, true, WaveBehaviour::angle, 1},
        {create_Chain_5, 36, 1, 7736, 0, 0, true, WaveBehaviour::value_only, -1},  // random magnitude
        {create_Chain_6, 40, 0, 0, 0, 0, false, WaveBehaviour::vertical, 3},
        {create_Chain_28, 53, 0, 5046, 0, 0, false, WaveBehaviour::angle, 1},
        {create_Chain_61, 70, 0, 0, 0, 1, true, WaveBehaviour::angle, 2},
        {create_Chain_110, 115, 0, 5046, 0, 0, true, WaveBehaviour::angle, 8},
        {create_Chain_117, 120, 1, 7736, 0, 0, true, WaveBehaviour::value_only, -1},
        {create_Chain_118, 123, 1, 2000, 0, 0, true, WaveBehaviour::value_only, -1},
        {create_Chain_139, 161.23096f, 0, 5046, 4799, 0, true, WaveBehaviour::angle, 2},
        {create_Chain_164, 204, 0, 0, 0, 2, true, WaveBehaviour::angle, 2},
        {create_Chain_198, 340, 3, 999999999, -176, 116, true, WaveBehaviour::horizontal, 0.5f},
        {create_Chain_207, 1448, 0, 0, 0, 0, false, WaveBehaviour::vertical, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        uint32_t seed = random_seed;
        TiledBackground& t = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 3)) << "three draws, enabled or not";
        EXPECT_EQ(t.get_type_id(), type_Chain);
        EXPECT_EQ(t.image, render::get_image(8716));
        EXPECT_TRUE(t.flags & flag_visible);
        EXPECT_EQ(t.families, nullptr);
        // x - 5 to x + 5 across, y to y + height down.
        EXPECT_NEAR(t.collision.left, 95, 0.01);
        EXPECT_NEAR(t.collision.right, 105, 0.01);
        EXPECT_NEAR(t.collision.top, 200, 0.01);
        EXPECT_NEAR(t.collision.bottom, 200 + c.height, 0.01);
        EXPECT_EQ(t.values->numbers[0], c.v0);
        EXPECT_EQ(t.values->numbers[1], c.v1);
        EXPECT_EQ(t.values->numbers[2], c.v2);
        EXPECT_EQ(t.values->numbers[6], c.v6);
        auto* wave = dynamic_cast<WaveBehaviour*>(t.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, c.enabled ? 1 : 0);
        EXPECT_EQ(wave->movement, c.movement);
        if (c.magnitude >= 0) {
            EXPECT_EQ(wave->magnitude, c.magnitude);
        } else {
            EXPECT_GE(wave->magnitude, 4.0f);
            EXPECT_LT(wave->magnitude, 6.0f);
        }
        auto* pin = dynamic_cast<PinBehaviour*>(t.behaviours[1]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        ASSERT_NE(t.destroy_hooks, nullptr);
        EXPECT_EQ(t.destroy_hooks->next, nullptr);
    }
}

TEST_F(Chains, PhasesFollowTheirOffsetsAndDraws) {
    // Configuration 2: 0.3 s of a 2 s period, whatever the draws.
    TiledBackground& two = make(create_Chain_2);
    EXPECT_NEAR(static_cast<WaveBehaviour*>(two.behaviours[0])->phase, 0.3 / 2 * 2 * pi, 1e-5);
    // Configuration 1: a random offset of up to 1.3 s, from the second draw.
    uint32_t seed = advance(random_seed, 2);
    float u2 = static_cast<float>((seed >> 16) & 0x7FFF) / 32768.0f;
    TiledBackground& one = make(create_Chain_1);
    EXPECT_NEAR(static_cast<WaveBehaviour*>(one.behaviours[0])->phase,
                static_cast<double>(u2 * 1.3f) / 2 * 2 * pi, 1e-5);
}

TEST_F(Chains, EveryChainSharesTheTypesHookAndTheLengthsRise) {
    TiledBackground& a = make(create_Chain_3);
    TiledBackground& b = make(create_Chain_90);
    EXPECT_EQ(a.destroy_hooks, b.destroy_hooks);
    for (uint32_t k = 2; k <= 207; ++k) EXPECT_LE(chain_row(k - 1).height, chain_row(k).height) << k;
    EXPECT_EQ(chain_creator_count, 207u);
}

// The door-carried chains (role 3): always x target 0, 180 pixels a second, a y target and a door.
TEST_F(Chains, DoorCarriedChainsHoldTheirTargetsAndDoor) {
    int carried = 0;
    for (uint32_t k = 1; k <= 207; ++k) {
        const double* v = chain_row(k).numbers;
        if (v[0] != 3) continue;
        ++carried;
        EXPECT_GE(k, 118u);
        EXPECT_EQ(v[3], 0) << k;
        EXPECT_EQ(v[5], 180) << k;
        EXPECT_NE(v[4], 0) << k;
        EXPECT_NE(v[6], 0) << k;
    }
    EXPECT_EQ(carried, 10);
    TiledBackground& t = make(create_Chain_124);
    EXPECT_EQ(t.values->numbers[4], 2253);
    EXPECT_EQ(t.values->numbers[6], 113);
    // Value-only waves come exactly with number 0 = 1.
    for (uint32_t k = 1; k <= 207; ++k)
        EXPECT_EQ(chain_row(k).numbers[0] == 1, chain_row(k).wave->movement == WaveBehaviour::value_only) << k;
}

}  // namespace
