// PalaceBackdrop: each piece shows the frame it names, mirrored, flipped or turned as its row says.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class PalaceBackdropBuild : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t id = 10083; id <= 10095; ++id) images.add(id, 20, 10, 10, 5);
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
    }
    SpriteObject& make(FrameObject* (*creator)(double, double)) {
        FrameObject* o = creator(0, 0);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
};

TEST_F(PalaceBackdropBuild, EachPieceShowsItsStillFrame) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        int image;
        float width, height, angle;
    } cases[] = {
        {create_PalaceBackdrop_1, "Default", 1, 10084, -256, 256, 0},
        {create_PalaceBackdrop_2, "PalaceHalf", 1, 10091, -157, 63, 270},
        {create_PalaceBackdrop_5, "PalaceHalf", 4, 10094, -106, 224, 0},
        {create_PalaceBackdrop_7, "PalaceHalf", 5, 10095, 157, -42, 90},
        {create_PalaceBackdrop_10, "Palace", 3, 10089, 245, 252, 0},
        {create_PalaceBackdrop_13, "Default", 2, 10085, 256, 256, 0},
        {create_PalaceBackdrop_18, "Palace", 2, 10088, 256, 256, 180},
    };
    const uint32_t seed = random_seed;
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_PalaceBackdrop);
        EXPECT_STREQ(s.animation->name, c.shown);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, c.image);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_NE(s.flags & flag_visible, 0u);
        EXPECT_EQ(s.behaviours[0], nullptr);
        EXPECT_EQ(s.families, nullptr);
    }
    EXPECT_EQ(random_seed, seed);
}

}  // namespace
