// EarthBlock: each configuration's animation, mirroring, turn, numbers and solid behaviour.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class EarthBlockBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // 40 x 40 images with the origin in the middle.
        for (uint16_t id = 7485; id <= 7522; ++id) images.add(id, 40, 40, 20, 20);
        saved_seed = random_seed;
        random_seed = 77u;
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

struct Expected {
    int k;
    FrameObject* (*create)(double, double);
    const char* shown;
    int image;
    float width, height, angle;
    double controller, controller_state, steam_off;
};

const Expected cases[] = {
    {1, create_EarthBlock_1, "Top2", 7513, -100, 77, 0, 0, 0, 0},
    {4, create_EarthBlock_4, "Default", 7485, -40, 40, 0, 1, 0, 0},
    {9, create_EarthBlock_9, "Top0", 7495, -40, 40, 0, 4, 1, 0},
    // Names the table lacks start on "Default".
    {10, create_EarthBlock_10, "Default", 7485, 40, 40, 0, 0, 0, 0},
    {11, create_EarthBlock_11, "Default", 7485, 40, 40, 0, 0, 0, 0},
    {18, create_EarthBlock_18, "Top1", 7504, 40, 40, 0, 1, 0, 1},
    {34, create_EarthBlock_34, "Default", 7485, 40, 40, 0, 4, 1, 0},
    {52, create_EarthBlock_52, "Default", 7485, 40, 40, 0, 17, 0, 1},
    {60, create_EarthBlock_60, "Top1", 7504, 40, 40, 0, 69, 0, 0},
    {61, create_EarthBlock_61, "Top1", 7504, 40, 40, 180, 4, 1, 0},
    {64, create_EarthBlock_64, "Top2", 7513, 100, 77, 0, 4, 0, 0},
};

TEST_F(EarthBlockBuild, EachConfigurationStartsSolidWithItsNumbers) {
    for (const Expected& c : cases) {
        SpriteObject& s = make(c.create, 100, 200);
        EXPECT_EQ(random_seed, 77u) << c.k << ": no configuration draws";
        EXPECT_EQ(s.type_id, type_EarthBlock) << c.k;
        EXPECT_EQ(s.y, 200.0) << c.k;
        ASSERT_NE(s.families, nullptr) << c.k;
        EXPECT_EQ(s.families[0], family_Breakables) << c.k;
        EXPECT_EQ(s.families[1], 0) << c.k;
        EXPECT_STREQ(s.animation->name, c.shown) << c.k;
        EXPECT_EQ(s.frame, 0) << c.k;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.k;
        EXPECT_EQ(s.scale_x, c.width / 40.0f) << c.k;
        EXPECT_EQ(s.scale_y, c.height / 40.0f) << c.k;
        EXPECT_EQ(s.get_angle(), c.angle) << c.k;
        EXPECT_EQ(s.opacity, 1.0f) << c.k;
        EXPECT_NE(s.flags & flag_visible, 0u) << c.k;
        EXPECT_TRUE(s.are_collisions_enabled()) << c.k;
        EXPECT_EQ(s.effect_bits, 0u) << c.k;
        EXPECT_EQ(s.effect_params->chain_id, 0) << c.k;
        EXPECT_NE(s.animation_flags & animation_stopped, 0) << c.k;
        EXPECT_EQ(s.on_frame_changed, nullptr) << c.k;
        const double numbers[7] = {c.controller, 10, 0, 0, c.controller_state, c.steam_off, 0};
        for (int n = 0; n < 7; ++n) EXPECT_EQ(s.values->numbers[n], numbers[n]) << c.k << " " << n;
        EXPECT_EQ(s.values->numbers[7], 0.0) << c.k;
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s.behaviours[0]), nullptr) << c.k;
        EXPECT_EQ(s.behaviours[1], nullptr) << c.k;
        EXPECT_NE(s.flags & flag_solid, 0u) << c.k;
        EXPECT_NE(s.flags & flag_obstacle, 0u) << c.k;
    }
}

TEST_F(EarthBlockBuild, TableHoldsTogether) {
    // Only the four "2-Boss" blocks start with their controller on; 2-A blocks have steam off.
    std::vector<int> controller_on;
    int mirrored = 0;
    int steam_off = 0;
    for (uint32_t k = 1; k <= EarthBlock_config_count; ++k) {
        const SpriteConfig& r = EarthBlock_configs[k - 1];
        if (r.numbers[4] != 0) controller_on.push_back(static_cast<int>(k));
        if (r.width < 0) ++mirrored;
        if (r.numbers[5] != 0) ++steam_off;
        EXPECT_EQ(r.numbers[1], 10.0) << k;
    }
    EXPECT_EQ(controller_on, (std::vector<int>{9, 34, 35, 61}));
    EXPECT_EQ(mirrored, 9);
    EXPECT_EQ(steam_off, 34);

    // Frame 9 of "Top0" and "Top1" is the broken "Default" block.
    for (uint32_t a = 0; a < 3; ++a) {
        EXPECT_EQ(EarthBlock_type_info.animations[a].frames[9].image_id, 7494) << a;
    }
    EXPECT_EQ(EarthBlock_type_info.animations[3].frames[9].image_id, 7522);
    EXPECT_EQ(EarthBlock_type_info.animations[3].frames[0].polygon_floats, 14);

    // Speed 0: the frame the events set stays.
    SpriteObject& s = make(create_EarthBlock_13);
    s.set_frame(20);
    EXPECT_EQ(s.frame, 9);
    EXPECT_EQ(s.current_frame_record()->image_id, 7494);
    s.update_animation();
    EXPECT_EQ(s.frame, 9);
}

}  // namespace
