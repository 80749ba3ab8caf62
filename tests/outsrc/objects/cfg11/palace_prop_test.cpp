// PalaceProp: each piece's frame, size, group and wave, and the three draws of every creation.
#include <gtest/gtest.h>

#include <cmath>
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

class PalacePropBuild : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t id = 5381; id <= 5405; ++id) images.add(id, 20, 10, 10, 5);
        saved_seed = random_seed;
        random_seed = 2024u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(PalacePropBuild, EachPieceShowsItsFrameAndCarriesItsGroup) {
    const struct {
        int k;
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        int image;
        float width, height, opacity, angle;
        double group;
        uint8_t movement;
        float magnitude;
    } cases[] = {
        {1, create_PalaceProp_1, "Default", 5, 5386, -145, 36, 0.8f, 0, 0,
         WaveBehaviour::value_only, 5},
        {5, create_PalaceProp_5, "BrokenPillar", 6, 5404, -78, 208, 1, 0, 1,
         WaveBehaviour::value_only, 5},
        {13, create_PalaceProp_13, "Default", 6, 5387, 27, 64, 1, 270, 0,
         WaveBehaviour::value_only, 5},
        {16, create_PalaceProp_16, "BrokenPillar", 2, 5400, 32, 26, 1, 180, 11,
         WaveBehaviour::vertical, 1},
        {17, create_PalaceProp_17, "BrokenPillar", 7, 5405, 34, -30, 1, 90, 11,
         WaveBehaviour::vertical, 1},
        {25, create_PalaceProp_25, "Default", 12, 5393, 83, 187, 1, 0, 0,
         WaveBehaviour::value_only, 5},
        {26, create_PalaceProp_26, "Default", 8, 5389, 87, 187, 0.1f, 0, 0,
         WaveBehaviour::value_only, 5},
        {35, create_PalaceProp_35, "Door", 0, 5397, 178, 201, 1, 0, 0, WaveBehaviour::value_only,
         5},
        {37, create_PalaceProp_37, "Default", 4, 5385, 300, 151, 1, 0, 0,
         WaveBehaviour::value_only, 5},
    };
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create, 7, 8);
        seed = lcg(seed);
        const float r2 = draw_of(seed = lcg(seed));
        seed = lcg(seed);
        EXPECT_EQ(random_seed, seed) << c.k << ": three draws";
        EXPECT_EQ(s.type_id, type_PalaceProp) << c.k;
        EXPECT_EQ(s.families, nullptr) << c.k;
        EXPECT_STREQ(s.animation->name, c.shown) << c.k;
        EXPECT_EQ(s.frame, c.frame) << c.k;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.k;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.k;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.k;
        EXPECT_EQ(s.opacity, c.opacity) << c.k;
        EXPECT_EQ(s.get_angle(), c.angle) << c.k;
        EXPECT_NE(s.flags & flag_visible, 0u) << c.k;
        EXPECT_NE(s.animation_flags & animation_stopped, 0) << c.k;
        EXPECT_EQ(s.values->numbers[0], c.group) << c.k;
        EXPECT_EQ(s.values->numbers[1], 1.0) << c.k;
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr) << c.k;
        EXPECT_EQ(wave->movement, c.movement) << c.k;
        EXPECT_EQ(wave->period, 4.0f) << c.k;
        EXPECT_EQ(wave->magnitude, c.magnitude) << c.k;
        // The random offset spreads the start over the whole cycle.
        EXPECT_FLOAT_EQ(wave->phase,
                        static_cast<float>(static_cast<double>(r2) * 4.0 / 4.0 * two_pi))
            << c.k;
        EXPECT_EQ(s.behaviours[1], nullptr) << c.k;
    }
}

TEST_F(PalacePropBuild, ValueWavesNeverMoveAPiece) {
    SpriteObject& s = make(create_PalaceProp_25, 100, 200);
    auto* wave = static_cast<WaveBehaviour*>(s.behaviours[0]);
    const double saved_dt = the_manager.dt;
    the_manager.dt = 0.1;
    for (int tick = 0; tick < 50; ++tick) {
        wave->update(&s);
        EXPECT_LE(std::abs(wave->get_value()), 5.0f);
    }
    the_manager.dt = saved_dt;
    EXPECT_EQ(s.x, 100.0);
    EXPECT_EQ(s.y, 200.0);
    EXPECT_EQ(s.frame, 12);

    // Groups 1 to 9 and 11 in 4-Boss; none has 10.
    std::vector<int> per_group(12, 0);
    for (uint32_t k = 1; k <= PalaceProp_config_count; ++k) {
        ++per_group[static_cast<int>(PalaceProp_configs[k - 1].numbers[0])];
    }
    EXPECT_EQ(per_group[10], 0);
    EXPECT_EQ(per_group[11], 2);
    for (int g = 1; g <= 9; ++g) EXPECT_EQ(per_group[g], 1) << g;

    void* slot = sprite_pool().take();
    SpriteObject* built = construct_PalaceProp_36(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(built->current_frame_record()->polygon_floats, 16);
}

}  // namespace
