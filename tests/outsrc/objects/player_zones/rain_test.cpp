// The rain and smoke sheets: still frames that drift by two waves, six draws per sheet.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;
uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

class RainSheets : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint32_t a = 0; a < Rain_type_info.animation_count; ++a) {
            const AnimationEntry& e = Rain_type_info.animations[a];
            for (uint32_t f = 0; f < e.frame_count; ++f)
                images.add(e.frames[f].image_id, 20, 10, 10, 5);
        }
        saved_seed = random_seed;
        random_seed = 31u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(RainSheets, SheetsDriftFromTheirRows) {
    EXPECT_EQ(Rain_config_count, 85u);
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        float width, height, opacity, angle;
        uint8_t waveform, movement;
        float period, magnitude;
        double offset, offset_random;  // of the first wave
        float bob_period, bob_magnitude;
        double bob_offset, bob_random;
    } cases[] = {
        {create_Rain_1, "Rain", 0, -601, 160, 0.3f, 0, 0, 8, 40, 10, 0, 40, 50, 10, 0, 50},
        {create_Rain_3, "Rain", 0, -601, 160, 1, 0, 0, 0, 60, 10, 37, 0, 50, 10, 17, 0},
        {create_Rain_20, "Rain", 2, 440, -200, 1, 180, 2, 8, 600, 440, 0, 0, 30, 10, 0, 30},
        {create_Rain_26, "Rain", 1, 440, -142, 1, 0, 0, 0, 60, 10, 0, 0, 50, 10, 0, 0},
        {create_Rain_49, "Smoke", 0, 441, -280, 1, 180, 2, 8, 600, 800, 400, 0, 50, 10, 0, 50},
        {create_Rain_80, "Smoke", 2, 602, -283, 0.9f, 0, 3, 8, 400, 500, 100, 0, 10, 3, 0, 10},
        {create_Rain_85, "Smoke", 1, 602, -283, 1, 180, 2, 8, 600, 800, 200, 0, 50, 10, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animation << " " << c.width << " " << c.offset);
        uint32_t seed = random_seed;
        FrameObject* o = c.create(0, 0);
        made.push_back(o);
        auto& s = *static_cast<SpriteObject*>(o);
        float r[6];
        for (float& v : r) v = draw_of(seed = lcg(seed));
        EXPECT_EQ(random_seed, seed);  // six draws, random parts 0 included
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        auto* drift = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        auto* bob = dynamic_cast<WaveBehaviour*>(s.behaviours[1]);
        ASSERT_NE(drift, nullptr);
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(drift->waveform, c.waveform);
        EXPECT_EQ(drift->movement, c.movement);
        EXPECT_EQ(drift->period, c.period);
        EXPECT_EQ(drift->magnitude, c.magnitude);
        EXPECT_FLOAT_EQ(drift->phase, static_cast<float>((c.offset + r[1] * c.offset_random) /
                                                         c.period * two_pi));
        EXPECT_EQ(bob->waveform, WaveBehaviour::sine);
        EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
        EXPECT_EQ(bob->period, c.bob_period);
        EXPECT_EQ(bob->magnitude, c.bob_magnitude);
        EXPECT_FLOAT_EQ(bob->phase, static_cast<float>((c.bob_offset + r[4] * c.bob_random) /
                                                       c.bob_period * two_pi));
    }
}

}  // namespace
