// Object types 111, 112 and 114: the hidden spawn marker, the 2-3 tiles and the slime bubble.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class Types111To114 : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t id : {7185, 10101, 10102}) images.add(id, 20, 10, 10, 5);
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
    }
    template <typename T = SpriteObject>
    T& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<T*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
};

TEST_F(Types111To114, MarkerBubbleAndTiles) {
    SpriteObject& marker = make(create_Boss4SpawnMarker_1, 300, 200);
    EXPECT_EQ(marker.type_id, type_Boss4SpawnMarker);
    EXPECT_EQ(marker.flags & flag_visible, 0u);
    EXPECT_EQ(marker.opacity, 0.3f);
    EXPECT_EQ(marker.scale_x, 1.6f);
    EXPECT_EQ(marker.x, 300.0);
    EXPECT_EQ(marker.families, nullptr);

    SpriteObject& bubble = make(create_SlimeBubble_1);
    EXPECT_EQ(bubble.type_id, type_SlimeBubble);
    EXPECT_STREQ(bubble.animation->name, "Bubble");
    EXPECT_EQ(bubble.current_frame_record()->image_id, 10102);
    EXPECT_EQ(bubble.get_angle(), 180.0f);
    EXPECT_NE(bubble.animation_flags & animation_stopped, 0);
    ASSERT_NE(bubble.families, nullptr);
    EXPECT_EQ(bubble.families[0], family_Breakables);
    const double numbers[] = {0, 0, 0, 0, 1, 0};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(bubble.values->numbers[n], numbers[n]) << n;
    EXPECT_EQ(SlimeBubble_type_info.animations[0].frames[0].polygon_floats, 14);

    const float widths[] = {526, 543};
    FrameObject* (*const creators[])(double, double) = {create_Stage23Tiles_1,
                                                         create_Stage23Tiles_2};
    for (int i = 0; i < 2; ++i) {
        TiledBackground& t = make<TiledBackground>(creators[i], 1.5, 2.5);
        EXPECT_EQ(t.type_id, type_Stage23Tiles);
        EXPECT_EQ(t.x, 1.5);
        EXPECT_EQ(t.get_width(), widths[i]);
        EXPECT_EQ(t.get_height(), 9.0f);
        EXPECT_EQ(t.image, render::get_image(4801));
        EXPECT_FLOAT_EQ(t.collision.bottom, 11.5f);
    }
}

}  // namespace
