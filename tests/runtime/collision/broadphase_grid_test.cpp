#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "runtime/collision/collision_tests.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/layers/broadphase_grid.h"

namespace {
// A scene with grid bounds of our own choosing.
Frames& scene(int layers, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Frames& f = the_frames;
    the_manager.frames = &f;
    f.reset(true);
    f.init_lists();
    f.grid_left = left;
    f.grid_top = top;
    f.grid_right = right;
    f.grid_bottom = bottom;
    f.view_left = f.view_top = 0.0f;
    for (int i = 0; i < layers; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
    return f;
}

BoxThing* add_box(Frames& f, int32_t type, float x, float y, float w, float h, int layer = 0,
                  uint32_t extra_flags = 0) {
    BoxThing* b = BoxThing::make(x, y, type, w, h);
    b->flags |= extra_flags;
    f.add_instance(b, &f.layer(layer));
    return b;
}

std::vector<int32_t> handles_in(const BroadphaseGrid& g, int col, int row) {
    const BroadphaseCell* c = g.cell(col, row);
    return c == nullptr ? std::vector<int32_t>{} : c->handles;
}

int32_t handle_of(FrameObject* o) { return o->collision->broadphase_handle; }

TEST(BroadphaseGrid, SetupCoversTheBoundsWithWholeCells) {
    struct Case {
        int32_t left, top, right, bottom;
        float ox, oy;
        int32_t columns, rows;
    };
    const Case cases[] = {
        {-264, -29, 904, 361, -264, -29, 5, 2},
        {0, 0, 27648, 15616, 0, 0, 108, 61},  // the largest layout: 6588 cells
        {0, 0, 256, 257, 0, 0, 1, 2},
        {0, 0, 0, 0, 0, 0, 1, 1},               // empty bounds still give one cell
        {100, 100, 0, 0, 100, 100, 1, 1},       // inverted bounds
        {0, 0, 2000000000, 10, 0, 0, BroadphaseGrid::max_cells_per_axis, 1},
    };
    for (const Case& c : cases) {
        BroadphaseGrid g;
        g.setup(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(g.origin_x(), c.ox);
        EXPECT_EQ(g.origin_y(), c.oy);
        EXPECT_EQ(g.columns(), c.columns) << c.right;
        EXPECT_EQ(g.rows(), c.rows) << c.bottom;
        EXPECT_NE(g.cell(c.columns - 1, c.rows - 1), nullptr);
    }
}

TEST(BroadphaseGrid, CellRangesClampIntoTheGrid) {
    BroadphaseGrid g;
    g.setup(0, 0, 1024, 512);  // 4 x 2
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float l, t, r, b;
        BroadphaseGrid::Range want;
    };
    const Case cases[] = {
        {-300, 10, -280, 20, {0, 0, 1, 1}},    // left of the grid: border column
        {255, 0, 256, 10, {0, 0, 2, 1}},       // touches the next cell
        {5000, 5000, 6000, 6000, {3, 1, 4, 2}},
        {-inf, -inf, inf, inf, {0, 0, 4, 2}},
        {nan, nan, nan, nan, {0, 0, 1, 1}},
        {-3e38f, 0, 3e38f, 0, {0, 0, 4, 1}},
    };
    for (const Case& c : cases) {
        BroadphaseGrid::Range r = g.range_of(c.l, c.t, c.r, c.b);
        EXPECT_EQ(r.start_column, c.want.start_column) << c.l;
        EXPECT_EQ(r.start_row, c.want.start_row) << c.t;
        EXPECT_EQ(r.end_column, c.want.end_column) << c.r;
        EXPECT_EQ(r.end_row, c.want.end_row) << c.b;
    }
}

TEST(BroadphaseGrid, ObstaclesStayAtTheFrontOfEachCell) {
    Frames& f = scene(1, 0, 0, 512, 256);
    BroadphaseGrid& g = f.layer(0).grid;
    BoxThing* a = add_box(f, 1, 10, 10, 5, 5);
    BoxThing* b = add_box(f, 1, 20, 10, 5, 5);
    BoxThing* solid = add_box(f, 2, 30, 10, 5, 5, 0, flag_obstacle | flag_solid);
    EXPECT_EQ(handles_in(g, 0, 0), (std::vector<int32_t>{handle_of(solid), handle_of(b), handle_of(a)}));
    EXPECT_EQ(g.cell(0, 0)->obstacle_count, 1u);
    EXPECT_EQ(g.obstacle_count(), 1);
    EXPECT_EQ(g.entry_count(), 3);

    BoxThing* solid2 = add_box(f, 2, 40, 10, 5, 5, 0, flag_obstacle | flag_jump_thru);
    EXPECT_EQ(g.cell(0, 0)->obstacle_count, 2u);
    EXPECT_EQ(handles_in(g, 0, 0)[1], handle_of(solid2));

    solid->destroy();
    solid2->destroy();
    f.commit_instances();
    EXPECT_EQ(g.cell(0, 0)->obstacle_count, 0u);
    std::vector<int32_t> left = handles_in(g, 0, 0);
    std::sort(left.begin(), left.end());
    std::vector<int32_t> plain{handle_of(a), handle_of(b)};
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(left, plain);
    EXPECT_EQ(g.obstacle_count(), 0);
    f.reset(true);
}

TEST(BroadphaseGrid, MovesTouchTheListsOnlyWhenTheCellsChange) {
    Frames& f = scene(1, 0, 0, 1024, 1024);
    BroadphaseGrid& g = f.layer(0).grid;
    BoxThing* a = add_box(f, 1, 10, 10, 5, 5);
    BoxThing* b = add_box(f, 1, 12, 12, 5, 5);
    std::vector<int32_t> before = handles_in(g, 0, 0);
    a->set_position(200, 200);  // same cell
    EXPECT_EQ(handles_in(g, 0, 0), before);
    a->set_position(254, 10);  // now spans columns 0 and 1
    EXPECT_EQ(handles_in(g, 1, 0), std::vector<int32_t>{handle_of(a)});
    EXPECT_EQ(handles_in(g, 0, 0).size(), 2u);
    a->set_position(600, 600);
    EXPECT_EQ(handles_in(g, 0, 0), std::vector<int32_t>{handle_of(b)});
    EXPECT_EQ(handles_in(g, 1, 0), std::vector<int32_t>{});
    EXPECT_EQ(handles_in(g, 2, 2), std::vector<int32_t>{handle_of(a)});
    // A box moved to NaN is filed in the first cell, not at an undefined one.
    a->set_position(std::nan(""), 0);
    EXPECT_EQ(handles_in(g, 2, 2), std::vector<int32_t>{});
    EXPECT_EQ(handles_in(g, 0, 0).size(), 2u);
    f.reset(true);
}

TEST(BroadphaseGrid, ASpanningBoxIsReportedOnce) {
    Frames& f = scene(1, 0, 0, 1024, 1024);
    BroadphaseGrid& g = f.layer(0).grid;
    BoxThing* wide = add_box(f, 1, 100, 100, 600, 600);  // 3 x 3 cells
    BoxThing* probe = add_box(f, 2, 0, 0, 1024, 1024);
    std::vector<FrameObject*> seen;
    g.collect(0, 0, 1024, 1024, seen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), wide), 1);
    EXPECT_EQ(seen.size(), 2u);
    FrameObject* hit = nullptr;
    EXPECT_FALSE(g.query(probe->box, probe, 1, hit));
    EXPECT_EQ(hit, wide);
    f.reset(true);
}

TEST(BroadphaseGrid, DestroyReleasesHandlesForReuse) {
    Frames& f = scene(1, 0, 0, 512, 512);
    BoxThing* a = add_box(f, 1, 10, 10, 5, 5);
    int32_t h = handle_of(a);
    f.reset(true);  // releases instances, then the layers and their grids
    EXPECT_EQ(BroadphaseGrid::entry(h), nullptr);
    Frames& g = scene(1, 0, 0, 512, 512);
    BoxThing* b = add_box(g, 1, 10, 10, 5, 5);
    EXPECT_EQ(handle_of(b), h);
    g.reset(true);
}

// Random boxes, moves and removals against a brute-force scan of the same boxes.
TEST(BroadphaseGrid, QueriesAgreeWithABruteForceScan) {
    for (uint32_t seed : {1u, 7u, 42u, 2024u, 99991u}) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> pos(-300.0f, 1500.0f);
        std::uniform_real_distribution<float> size(0.0f, 400.0f);
        Frames& f = scene(1, -100, -50, 1200, 900);
        BroadphaseGrid& g = f.layer(0).grid;
        std::vector<BoxThing*> boxes;
        for (int i = 0; i < 120; ++i) {
            uint32_t extra = (rng() % 4 == 0) ? flag_obstacle | flag_solid : 0;
            boxes.push_back(add_box(f, 1 + static_cast<int32_t>(rng() % 3), pos(rng), pos(rng),
                                    size(rng), size(rng), 0, extra));
        }
        for (int i = 0; i < 60; ++i) boxes[rng() % boxes.size()]->set_position(pos(rng), pos(rng));
        for (int i = 0; i < 20; ++i) {
            size_t k = rng() % boxes.size();
            boxes[k]->destroy();
            boxes.erase(boxes.begin() + static_cast<long>(k));
        }
        f.commit_instances();

        // Every entry is listed in exactly the cells of its range, obstacles in front.
        for (int row = 0; row < g.rows(); ++row) {
            for (int col = 0; col < g.columns(); ++col) {
                const BroadphaseCell* c = g.cell(col, row);
                for (size_t i = 0; i < c->handles.size(); ++i) {
                    const BroadphaseEntry* e = BroadphaseGrid::entry(c->handles[i]);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(e->obstacle != 0, i < c->obstacle_count) << seed;
                    EXPECT_TRUE(col >= e->start_column && col < e->end_column && row >= e->start_row &&
                                row < e->end_row);
                }
            }
        }

        for (int q = 0; q < 50; ++q) {
            float l = pos(rng), t = pos(rng);
            float r = l + size(rng), b = t + size(rng);
            std::vector<FrameObject*> got;
            g.collect(l, t, r, b, got);
            std::set<FrameObject*> want;
            for (BoxThing* o : boxes) {
                const CollisionBase& bb = o->box;
                if (bb.right > l && bb.bottom > t && r > bb.left && b > bb.top) want.insert(o);
            }
            EXPECT_EQ(std::set<FrameObject*>(got.begin(), got.end()), want) << seed;
            EXPECT_EQ(got.size(), want.size()) << seed;

            // Solid search from a probe instance.
            BoxThing* probe = BoxThing::make(l, t, 9, r - l, b - t);
            f.add_instance(probe, &f.layer(0));
            FrameObject* solid = probe->test_overlap_solid();
            bool any_solid = false;
            for (BoxThing* o : boxes) {
                if ((o->flags & flag_solid) && FrameObject::overlaps(probe, o)) any_solid = true;
            }
            EXPECT_EQ(solid != nullptr, any_solid) << seed;
            if (solid != nullptr) EXPECT_TRUE(FrameObject::overlaps(probe, solid));

            // Type search through the grids (every type has well over 10 instances).
            for (int32_t type = 1; type <= 3; ++type) {
                ASSERT_GE(instance_lists[type].current_count, 11u);
                FrameObject* found = find_overlapping(probe, type);
                bool any = false;
                for (BoxThing* o : boxes) {
                    if (o->type_id == type && FrameObject::overlaps(probe, o)) any = true;
                }
                EXPECT_EQ(found != nullptr, any) << seed << " type " << type;
                if (found != nullptr) EXPECT_EQ(found->type_id, type);
            }
            probe->destroy();
            f.commit_instances();
        }
        f.reset(true);
    }
}

TEST(BroadphaseGrid, SolidSearchMapsAcrossParallaxLayers) {
    Frames& f = scene(2, 0, 0, 2048, 512);
    f.layer(1).parallax_x = 0.5;
    f.view_left = 1000.5f;
    BoxThing* player = add_box(f, 1, 1100, 100, 10, 10, 0);
    // On the half-speed layer the player's box maps 500 units to the left, into another cell
    // than its own.
    BoxThing* far_wall = add_box(f, 2, 605, 100, 10, 10, 1, flag_obstacle | flag_solid);
    EXPECT_EQ(player->test_overlap_solid(), far_wall);
    EXPECT_EQ(player->test_overlap_jumpthru(), nullptr);
    far_wall->set_x(1100);
    EXPECT_EQ(player->test_overlap_solid(), nullptr);
    f.reset(true);
}

TEST(BroadphaseGrid, JumpThruListsCollectAndDrop) {
    Frames& f = scene(1, 0, 0, 512, 512);
    BoxThing* player = add_box(f, 1, 100, 100, 20, 20);
    BoxThing* j1 = add_box(f, 2, 110, 115, 50, 5, 0, flag_obstacle | flag_jump_thru);
    BoxThing* j2 = add_box(f, 2, 90, 98, 50, 5, 0, flag_obstacle | flag_jump_thru);
    add_box(f, 2, 300, 300, 50, 5, 0, flag_obstacle | flag_jump_thru);
    add_box(f, 3, 100, 100, 50, 50, 0, flag_obstacle | flag_solid);
    std::vector<FrameObject*> list;
    player->collect_jumpthrus(list);
    EXPECT_EQ(std::set<FrameObject*>(list.begin(), list.end()), (std::set<FrameObject*>{j1, j2}));
    EXPECT_NE(player->test_overlap_obstacle(), nullptr);
    j2->set_y(400);
    player->drop_overlapped_jumpthrus(list);
    EXPECT_EQ(std::count(list.begin(), list.end(), nullptr), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), j2), 1);
    f.reset(true);
}

TEST(BroadphaseGrid, SegmentQueriesAcceptSolidsOrListedTypes) {
    Frames& f = scene(1, 0, 0, 512, 512);
    BroadphaseGrid& g = f.layer(0).grid;
    BoxThing* wall = add_box(f, 4, 100, 0, 10, 200, 0, flag_obstacle | flag_solid);
    BoxThing* crate = add_box(f, 5, 200, 0, 10, 200);
    SegmentQuery q;
    q.x1 = 0, q.y1 = 50, q.x2 = 300, q.y2 = 50;
    EXPECT_FALSE(g.query_segment_solids(0, 50, 300, 50, q));
    EXPECT_EQ(q.result, wall);

    SegmentQuery typed;
    typed.use_obstacle_lists = true;
    typed.obstacle_type_ids[0] = 5;
    typed.x1 = 150, typed.y1 = 50, typed.x2 = 300, typed.y2 = 50;
    EXPECT_FALSE(g.query_segment(150, 50, 300, 50, typed));
    EXPECT_EQ(typed.result, crate);
    EXPECT_TRUE(g.query_segment_solids(150, 50, 300, 50, typed));  // crates are not obstacles
    f.reset(true);
}
}  // namespace
