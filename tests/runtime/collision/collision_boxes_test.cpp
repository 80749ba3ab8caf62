#include <gtest/gtest.h>

#include "runtime/kinds/sprite/sprite_fixture.h"

namespace {
TEST(CollisionBoxes, RotatedBoxCornersAndBounds) {
    Thing* owner = Thing::make(0, 0, 1);
    owner->width = 40;
    owner->height = 20;
    BoxCollision box;
    box.owner = owner;
    box.hotspot_x = box.hotspot_y = 0.5f;
    box.update_bbox();
    const float flat[8] = {-20, -10, 20, -10, 20, 10, -20, 10};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(box.corners[i], flat[i]) << i;
    EXPECT_EQ(box.left, -20.0f);
    EXPECT_EQ(box.bottom, 10.0f);

    // A quarter turn uses the exact cosine 0, so the bounds are exact.
    box.angle = -90.0f;
    box.update_bbox();
    EXPECT_EQ(box.left, -10.0f);
    EXPECT_EQ(box.top, -20.0f);
    EXPECT_EQ(box.right, 10.0f);
    EXPECT_EQ(box.bottom, 20.0f);
    // -90 turns counter-clockwise on screen (y down): the top-left corner goes to the bottom left.
    EXPECT_EQ(box.corners[0], -10.0f);
    EXPECT_EQ(box.corners[1], 20.0f);
    box.owner = nullptr;
    owner->release();
}

TEST(CollisionBoxes, TextAndTileBoxesIgnoreTheAngleAndOrderTheirEdges) {
    Thing* owner = Thing::make(100, 50, 1);
    owner->width = -30;  // a negative size still gives ordered edges
    owner->height = 10;
    SpriteFontCollision text;
    text.owner = owner;
    text.hotspot_x = 0.5f;
    text.angle = 45;
    text.update_bbox();
    EXPECT_EQ(text.left, 85.0f);
    EXPECT_EQ(text.right, 115.0f);
    EXPECT_EQ(text.top, 50.0f);
    TilemapCollision tiles;
    tiles.owner = owner;
    tiles.update_bbox();
    EXPECT_EQ(tiles.left, 70.0f);
    EXPECT_EQ(tiles.right, 100.0f);
    EXPECT_EQ(tiles.bottom, 60.0f);
    text.owner = tiles.owner = nullptr;
    owner->release();
}

TEST(CollisionBoxes, UpdatesRefileTheBoxInTheGrid) {
    Frames& f = make_scene(1);
    BoxThing* b = BoxThing::make(100, 100, 1, 40, 20);
    f.add_instance(b, &f.layer(0));
    int32_t h = b->box.broadphase_handle;
    ASSERT_NE(h, -1);
    b->width = 400;
    b->box.update_bbox();
    const BroadphaseEntry* e = BroadphaseGrid::entry(h);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->start_column, 0);
    EXPECT_EQ(e->end_column, 2);  // 100..500 covers columns 0 and 1
    b->destroy();
    f.commit_instances();
    EXPECT_EQ(b->box.broadphase_handle, -1);
    EXPECT_EQ(f.layer(0).grid.entry_count(), 0);
    f.reset(true);
}
}  // namespace
