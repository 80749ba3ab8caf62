#include <gtest/gtest.h>

#include <vector>

#include "runtime/collision/collision_tests.h"
#include "runtime/kinds/sprite/sprite_fixture.h"

namespace {
// A diamond touching the middle of each edge of its 20 x 20 image, hotspot in the centre.
constexpr float diamond[] = {0.0f, -0.5f, 0.5f, 0.0f, 0.0f, 0.5f, -0.5f, 0.0f};
constexpr float small_square[] = {-0.1f, -0.1f, 0.1f, -0.1f, 0.1f, 0.1f, -0.1f, 0.1f};
constexpr AnimationFrame diamond_frame[] = {{1, 8, 0, 1.0f, nullptr, diamond}};
constexpr AnimationFrame small_frame[] = {{1, 8, 0, 1.0f, nullptr, small_square}};
constexpr AnimationFrame empty_frame[] = {{1, 0, 0, 1.0f, nullptr, nullptr}};
constexpr AnimationEntry diamond_table[] = {{"A", 0, 0.0f, -1, 0, 1, diamond_frame}};
constexpr AnimationEntry small_table[] = {{"A", 0, 0.0f, -1, 0, 1, small_frame}};
constexpr AnimationEntry empty_table[] = {{"A", 0, 0.0f, -1, 0, 1, empty_frame}};

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        images.add(1, 20, 20, 10, 10);
        f = &make_scene(3);
        f->view_left = f->view_top = 0.0f;
    }
    void TearDown() override { f->reset(true); }

    BoxThing* box(float x, float y, float w, float h, int32_t type = 1, int layer = 0) {
        BoxThing* b = BoxThing::make(x, y, type, w, h);
        f->add_instance(b, &f->layer(layer));
        return b;
    }
    SpriteObject* sprite(const AnimationEntry* table, double x, double y, int32_t type = 2,
                         int layer = 0) {
        SpriteObject* s = make_sprite(table, 1, x, y, type);
        f->add_instance(s, &f->layer(layer));
        return s;
    }
    TestImages images;
    Frames* f = nullptr;
};

TEST_F(CollisionTest, BoxesTouchingAtAnEdgeOverlapAndAGapDoesNot) {
    struct Case {
        float bx, by;
        int32_t dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {10, 0, 0, 0, true},    // shared vertical edge
        {11, 0, 0, 0, false},   // one unit apart
        {0, 11, 0, 0, false},
        {10, 10, 0, 0, true},   // shared corner
        {11, 0, 1, 0, true},    // the offset closes the gap
        {10, 0, -1, 0, false},  // and opens one
        {5, 5, 0, 0, true},
    };
    BoxThing* a = box(0, 0, 10, 10);
    for (const Case& c : cases) {
        BoxThing* b = box(c.bx, c.by, 10, 10);
        EXPECT_EQ(FrameObject::overlaps_at(a, b, c.dx, c.dy), c.hit) << c.bx << "," << c.by;
        b->destroy();
        f->commit_instances();
    }
}

TEST_F(CollisionTest, SelfDisabledAndDestroyedInstances) {
    BoxThing* a = box(0, 0, 10, 10);
    BoxThing* b = box(5, 5, 10, 10);
    EXPECT_FALSE(FrameObject::overlaps(a, a));
    b->flags |= flag_destroyed;  // flagged, not yet released: still collides
    EXPECT_TRUE(FrameObject::overlaps(a, b));
    b->set_collisions_enabled(false);
    EXPECT_FALSE(FrameObject::overlaps(a, b));
    EXPECT_FALSE(FrameObject::overlaps(b, a));
    EXPECT_FALSE(FrameObject::intersects_segment(b, 0, 10, 20, 10));
}

TEST_F(CollisionTest, SpritePolygonsAgainstBoxesAndPolygons) {
    SpriteObject* d = sprite(diamond_table, 100, 100);  // diamond spans 90..110
    // A box in the bounding box's corner misses the diamond; one over its tip meets it.
    BoxThing* corner = box(90, 90, 4, 4);
    BoxThing* tip = box(108, 98, 4, 4);
    EXPECT_FALSE(FrameObject::overlaps(d, corner));
    EXPECT_FALSE(FrameObject::overlaps(corner, d));
    EXPECT_TRUE(FrameObject::overlaps(d, tip));
    EXPECT_TRUE(FrameObject::overlaps(tip, d));
    // A polygon wholly inside another has no crossing edge: the containment tests find it.
    SpriteObject* inner = sprite(small_table, 101, 100);
    EXPECT_TRUE(FrameObject::overlaps(d, inner));
    EXPECT_TRUE(FrameObject::overlaps(inner, d));
    SpriteObject* outside = sprite(small_table, 108, 92);  // in the bounds, outside the diamond
    EXPECT_FALSE(FrameObject::overlaps(d, outside));
}

TEST_F(CollisionTest, APolygonWithoutPointsMeetsNothing) {
    SpriteObject* none = sprite(empty_table, 100, 100);
    SpriteObject* d = sprite(diamond_table, 100, 100);
    BoxThing* b = box(95, 95, 10, 10);
    EXPECT_FALSE(FrameObject::overlaps(none, d));
    EXPECT_FALSE(FrameObject::overlaps(d, none));
    EXPECT_FALSE(FrameObject::overlaps(b, none));
    EXPECT_FALSE(FrameObject::intersects_segment(none, 90, 100, 110, 100));
    EXPECT_EQ(point_in_polygon(CollisionPolygon{}, 0, 0), false);
    EXPECT_EQ(polygon_overlaps_polygon(CollisionPolygon{}, CollisionPolygon{diamond, 4}, 0, 0), 0);
}

TEST_F(CollisionTest, RotatedBoxesCompareTheirTurnedCorners) {
    BoxThing* a = box(100, 100, 40, 4);
    a->box.hotspot_x = a->box.hotspot_y = 0.5f;
    a->set_angle(45);
    BoxThing* b = box(100, 100, 40, 4);
    b->box.hotspot_x = b->box.hotspot_y = 0.5f;
    b->set_angle(-45);
    EXPECT_TRUE(FrameObject::overlaps(a, b));  // an X through the same centre
    // Parallel and beside it, the other bar's bounds still overlap a's, the bars do not.
    b->set_angle(45);
    b->set_position(106, 94);
    ASSERT_TRUE(boxes_touch(a->box, b->box));
    EXPECT_FALSE(FrameObject::overlaps(a, b));
    // The diamond sprite against a turned bar.
    SpriteObject* d = sprite(diamond_table, 121, 108);
    EXPECT_FALSE(FrameObject::overlaps(d, a));
    d->set_position(115, 115);
    EXPECT_TRUE(FrameObject::overlaps(d, a));
    EXPECT_TRUE(FrameObject::overlaps(a, d));
}

TEST_F(CollisionTest, ParallaxLayersMapTheFirstBoxIntoTheSecondsLayer) {
    f->layer(1).parallax_x = 0.5;
    f->view_left = 1000.5f;
    BoxThing* a = box(1100, 0, 10, 10, 1, 0);
    BoxThing* far = box(605, 0, 10, 10, 2, 1);  // trunc(500.25 - 1000.5) = -500
    BoxThing* near = box(1100, 0, 10, 10, 2, 1);
    EXPECT_TRUE(FrameObject::overlaps(a, far));
    EXPECT_FALSE(FrameObject::overlaps(a, near));
    // The same layers with an offset of 0 but equal parallax take the direct path.
    f->layer(1).parallax_x = 1.0;
    EXPECT_TRUE(FrameObject::overlaps(a, near));
    // A layer of scale 0 does not scale the mapping.
    f->layer(1).set_scale(0.0f);
    EXPECT_TRUE(FrameObject::overlaps(a, near));
    f->layer(1).set_scale(2.0f);  // c = 0.5: a's centre moves halfway to the view centre
    f->view_left = 0.0f;
    EXPECT_FALSE(FrameObject::overlaps(a, near));
    BoxThing* scaled = box(710, 87, 10, 10, 2, 1);  // a's centre (1105, 5) maps to (713, 92)
    EXPECT_TRUE(FrameObject::overlaps(a, scaled));
}

// A 4 x 2 map of 32-pixel tiles: full squares, one empty cell, one index the shape table lacks.
struct TileFixture {
    static constexpr float full[] = {0, 0, 32, 0, 32, 32, 0, 32};
    static constexpr TileShape shapes[] = {{8, {full, full, full, full, full, full, full, full}}};
    uint16_t tiles[8] = {0, empty_tile, 0, 7, 0, 0, 0, 0};
    uint8_t flags[8] = {};
    TileGridView view() const {
        TileGridView v;
        v.tile_width = v.tile_height = 32;
        v.columns = 4;
        v.rows = 2;
        v.tiles = tiles;
        v.tile_flags = flags;
        v.shapes = shapes;
        v.shape_count = 1;
        return v;
    }
};

TEST_F(CollisionTest, TileMapsCollideTileByTileWithPolygonsOnly) {
    TileFixture fixture;
    TileGridView grid = fixture.view();
    TileThing* map = TileThing::make(0, 0, 3, &grid);
    f->add_instance(map, &f->layer(0));
    // The 4 x 4 square sprite (0.1 of 20 each way) inside cell (1, 0), which is empty.
    SpriteObject* over_empty = sprite(small_table, 48, 16);
    EXPECT_FALSE(FrameObject::overlaps(over_empty, map));
    EXPECT_FALSE(FrameObject::overlaps(map, over_empty));
    SpriteObject* over_full = sprite(small_table, 16, 16);
    EXPECT_TRUE(FrameObject::overlaps(over_full, map));
    EXPECT_TRUE(FrameObject::overlaps(map, over_full));
    SpriteObject* over_unknown = sprite(small_table, 112, 16);  // index 7: no shape
    EXPECT_FALSE(FrameObject::overlaps(over_unknown, map));
    // Boxes are judged by the map's whole box; rotated boxes and other maps never collide.
    BoxThing* plain = box(46, 14, 4, 4);
    EXPECT_TRUE(FrameObject::overlaps(plain, map));
    EXPECT_TRUE(FrameObject::overlaps(map, plain));
    BoxThing* turned = box(20, 20, 10, 10);
    turned->set_angle(30);
    EXPECT_FALSE(FrameObject::overlaps(map, turned));
    TileThing* other = TileThing::make(10, 10, 3, &grid);
    f->add_instance(other, &f->layer(0));
    EXPECT_FALSE(FrameObject::overlaps(map, other));

    // Segments walk the cells: through the empty cell alone no tile is met.
    EXPECT_FALSE(FrameObject::intersects_segment(map, 40, 5, 60, 25));
    EXPECT_TRUE(FrameObject::intersects_segment(map, 40, 5, 70, 25));
    EXPECT_TRUE(FrameObject::intersects_segment(map, 48, -10, 48, 40));  // down into row 1
    EXPECT_FALSE(FrameObject::intersects_segment(map, 200, 5, 300, 5));
    EXPECT_TRUE(tilemap_segment_walk(40, 5, 60, 25, 32, 32, grid));
    EXPECT_TRUE(tilemap_segment_walk(40, 5, 60, 25, 0, 32, grid));  // no tile size: no walk
}

TEST_F(CollisionTest, SegmentsMeetBoxesAndPolygons) {
    BoxThing* b = box(100, 100, 20, 20);
    struct Case {
        float x1, y1, x2, y2;
        bool hit;
    };
    const Case box_cases[] = {
        {100, 0, 100, 300, true},    // along the left edge
        {99, 0, 99, 300, false},
        {0, 110, 300, 110, true},
        {130, 90, 90, 130, true},    // diagonal through a corner region
        {50, 50, 90, 90, false},     // stops short
        {110, 110, 110, 110, true},  // a point inside
    };
    for (const Case& c : box_cases) {
        EXPECT_EQ(FrameObject::intersects_segment(b, c.x1, c.y1, c.x2, c.y2), c.hit)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    SpriteObject* d = sprite(diamond_table, 200, 200);
    const Case polygon_cases[] = {
        {201, 201, 201, 201, true},  // length 0 inside: the containment test
        {180, 200, 220, 200, true},  // straight through
        {191, 191, 191, 191, false}, // in the bounds, outside the diamond
        {190, 180, 190, 220, true},  // touches the left tip
        {189, 180, 189, 220, false},
    };
    for (const Case& c : polygon_cases) {
        EXPECT_EQ(FrameObject::intersects_segment(d, c.x1, c.y1, c.x2, c.y2), c.hit)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    b->width = 0;
    b->box.update_bbox();
    EXPECT_FALSE(FrameObject::intersects_segment(b, 100, 0, 100, 300));  // zero width
}

TEST_F(CollisionTest, FindOverlappingScansTheLevelBelowTenAndAsksTheGridsFromTen) {
    constexpr int32_t type = 7;
    BoxThing* probe = box(500, 500, 10, 10, 1);
    BoxThing* hidden = box(505, 505, 10, 10, type);  // overlaps, but not in the level
    std::vector<FrameObject*> others;
    for (int i = 0; i < 10; ++i) others.push_back(box(20.0f * static_cast<float>(i), 0, 10, 10, type));
    InstanceList& list = instance_lists[type];
    for (size_t n : {9u, 10u}) {
        SelectionSave saved = list.save();
        list.push_empty();
        for (size_t i = 0; i < n; ++i) list.append_selection(others[i]);
        FrameObject* found = find_overlapping(probe, type);
        EXPECT_EQ(found, n < 10 ? nullptr : hidden) << n;
        list.pop(saved);
    }
    // With every instance in the level both paths find the same one.
    for (size_t keep : {8u, 9u}) {  // levels of 9 and 10 entries
        SelectionSave saved = list.save();
        list.push_empty();
        list.append_selection(hidden);
        for (size_t i = 0; i < keep; ++i) list.append_selection(others[i]);
        EXPECT_EQ(find_overlapping(probe, type), hidden) << keep;
        list.pop(saved);
    }
    probe->set_collisions_enabled(false);
    EXPECT_EQ(find_overlapping(probe, type), nullptr);
    EXPECT_EQ(find_overlapping(probe, instance_list_count), nullptr);
    EXPECT_EQ(find_overlapping(probe, -1), nullptr);
}

TEST_F(CollisionTest, FindOverlappingByFamilyThroughTheGrid) {
    static constexpr int32_t families[] = {550, 0};
    BoxThing* probe = box(500, 500, 10, 10, 1);
    BoxThing* member = nullptr;
    for (int i = 0; i < 12; ++i) {
        BoxThing* b = BoxThing::make(20.0 * i + (i == 11 ? 400.0 : 0.0), i == 11 ? 500.0 : 0.0, 9, 10, 10);
        b->families = families;
        f->add_instance(b, &f->layer(1));
        if (i == 11) member = b;
    }
    EXPECT_EQ(find_overlapping(probe, 550), nullptr);
    member->set_position(505, 495);
    EXPECT_EQ(find_overlapping(probe, 550), member);
    EXPECT_EQ(find_overlapping(probe, 551), nullptr);
}

TEST_F(CollisionTest, PickFiltersKeepEveryOverlappedInstance) {
    // a1 overlaps b1 and b2, a2 overlaps b3, a3 overlaps nothing; b4 is overlapped by none.
    BoxThing* a1 = box(0, 0, 30, 10, 11);
    BoxThing* a2 = box(100, 0, 10, 10, 11);
    BoxThing* a3 = box(500, 500, 10, 10, 11);
    BoxThing* b1 = box(5, 5, 5, 5, 12);
    BoxThing* b2 = box(25, 5, 5, 5, 12);
    BoxThing* b3 = box(105, 5, 5, 5, 12);
    BoxThing* b4 = box(300, 300, 5, 5, 12);
    InstanceList& A = instance_lists[11];
    InstanceList& B = instance_lists[12];
    auto selected = [](InstanceList& l) {
        std::vector<FrameObject*> out;
        l.for_each_selected([&](FrameObject* o) { out.push_back(o); });
        return out;
    };
    SelectionSave sa = A.save(), sb = B.save();
    A.push_copy();
    B.push_copy();
    EXPECT_TRUE(pick_overlapping(A, B));
    EXPECT_EQ(selected(A), (std::vector<FrameObject*>{a1, a2}));
    EXPECT_EQ(selected(B), (std::vector<FrameObject*>{b1, b2, b3}));
    A.pop(sa);
    B.pop(sb);

    A.push_copy();
    B.push_copy();
    EXPECT_FALSE(pick_overlapping_at(A, B, 1000, 1000));
    EXPECT_FALSE(A.has_selection());
    A.pop(sa);
    B.pop(sb);

    B.push_copy();
    EXPECT_TRUE(pick_overlapping_object_at(B, a3, 198, 198));  // b4 moved onto a3's corner
    EXPECT_EQ(selected(B), std::vector<FrameObject*>{b4});
    B.pop(sb);

    B.push_copy();
    EXPECT_TRUE(pick_overlapped_by_at(a3, B, -200, -200));  // a3 moved onto b4
    EXPECT_EQ(selected(B), std::vector<FrameObject*>{b4});
    B.pop(sb);

    B.push_empty();
    EXPECT_FALSE(pick_overlapped_by(a1, B));
    B.pop(sb);
}
}  // namespace
