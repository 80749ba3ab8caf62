// Layout "1-3" entered through the frame switch: the screen mask, the placed rows' extents and
// structures and the container tail completed in the placement order of its groups. The frame
// settings, the layers, entering again, the group links, the On created triggers, what each layer
// holds and the rows the level fixes (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_1_3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

class FrameObject;
FrameObject* create_Collectible_29(double x, double y);
FrameObject* create_Collectible_88(double x, double y);
FrameObject* create_SceneryProp_318(double x, double y);
FrameObject* create_SceneryProp_319(double x, double y);
FrameObject* create_SceneryProp_320(double x, double y);
FrameObject* create_SceneryProp_321(double x, double y);

namespace {

#include "testdata/layout_1_3_expect.inc"

constexpr int32_t first_overlay_layer = static_cast<int32_t>(std::size(placed_per_layer));

struct Layout13Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(10));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 10);
    }
};

// The screen mask is alone on "Mask", with the key of an empty layer's first instance; the
// check of every level's second entry finds it so again, key and all.
TEST_F(Layout13Test, TheScreenMaskIsAloneOnItsLayer) {
    std::vector<FrameObject*> mask = in_z_order(f.layer(13));
    ASSERT_EQ(mask.size(), 1u);
    EXPECT_EQ(mask[0]->type_id, type_ScreenMask);
}

TEST_F(Layout13Test, PlacedRowsKeepTheirLayersExtentsAndStructures) {
    // Every row of the scrolling layers lies inside the layout (the rain sheet of "PX5" starts
    // 16 left of it).
    for (int32_t i = 2; i < first_overlay_layer; ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            if (o->type_id == type_RainTiles) continue;
            EXPECT_TRUE(o->x >= 0 && o->x <= 3000 && o->y >= 0 && o->y <= 12992)
                << "layer " << i << " (" << o->x << ", " << o->y << ")";
        }
    }
    // Every jelly blob of the stage background follows its collectible, 5 higher.
    const std::vector<FrameObject*> back = in_z_order(f.layer(8));
    int32_t blobs = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        if (back[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(back[i - 1]->type_id, type_Collectible) << i + 1;
        EXPECT_EQ(back[i]->x, back[i - 1]->x) << i + 1;
        EXPECT_EQ(back[i]->y, back[i - 1]->y - 5) << i + 1;
    }
    EXPECT_EQ(blobs, 37);
    // The stage background climbs in three stretches: rows 41 to 352 mostly at the bottom (285
    // at y 10000 to 12899, 23 at 8000 to 9999, four higher), 321 of rows 353 to 704 between y
    // 6200 and 10000, rows 705 to 1018 all in the upper level; every row at x 736 to 1988, y
    // 3706 to 12900.
    auto count_y = [&](size_t from, size_t to, double lo, double hi) {
        return std::count_if(back.begin() + from - 1, back.begin() + to,
                             [&](FrameObject* o) { return o->y >= lo && o->y <= hi; });
    };
    // The 17 "Machine" parts of the bottom stretch stand at the hinges of swing gates.
    const LayoutRun& back_run = layout_desc_1_3().runs[8];
    ASSERT_EQ(back_run.layer, 8);
    const std::vector<FrameObject*> gates = of_type(in_z_order(f.layer(11)), type_SwingGate);
    int32_t machines = 0;
    for (size_t i = 0; i < 352; ++i) {
        const LayoutCreator c = back_run.placements[i].create;
        if (c != create_SceneryProp_318 && c != create_SceneryProp_319 &&
            c != create_SceneryProp_320 && c != create_SceneryProp_321) {
            continue;
        }
        ++machines;
        EXPECT_TRUE(std::any_of(gates.begin(), gates.end(), [&](FrameObject* g) {
            return g->x == back[i]->x && g->y == back[i]->y;
        })) << "row " << i + 1;
    }
    EXPECT_EQ(machines, 17);
    EXPECT_EQ(count_y(41, 352, 10000, 12899), 285);
    EXPECT_EQ(count_y(41, 352, 8000, 9999.5), 23);
    EXPECT_EQ(count_y(353, 704, 6200, 10000), 321);
    EXPECT_EQ(count_y(705, 1018, 3710, 6196), 314);
    EXPECT_EQ(count_y(1, 1057, 3706, 12900), 1057);
    EXPECT_TRUE(std::all_of(back.begin(), back.end(),
                            [](FrameObject* o) { return o->x >= 736 && o->x <= 1988; }));
    // The coins of "Earth" (its two coin configurations):
    // 148 of the 180 lie in trails of 2 to 8 consecutive rows, each 29 to 58 from the one
    // before, the two configurations alternating.
    const std::vector<FrameObject*> earth = in_z_order(f.layer(10));
    const LayoutDesc& d = layout_desc_1_3();
    const LayoutRun& earth_run = d.runs[9];
    ASSERT_EQ(earth_run.layer, 10);
    ASSERT_EQ(earth_run.count, earth.size());
    auto is_coin = [&](size_t i) {
        const LayoutCreator c = earth_run.placements[i].create;
        return (c == create_Collectible_88 || c == create_Collectible_29) &&
               earth[i]->type_id == type_Collectible && earth[i]->x >= 1088 &&
               earth[i]->x <= 1795 && earth[i]->y >= 3994 && earth[i]->y <= 12895;
    };
    int32_t coins = 0, in_trails = 0, trail = 0, longest = 0;
    for (size_t i = 0; i < earth.size(); ++i) {
        const bool coin = is_coin(i);
        coins += coin;
        const bool links = coin && i > 0 && is_coin(i - 1) &&
                           earth_run.placements[i].create != earth_run.placements[i - 1].create &&
                           std::hypot(earth[i]->x - earth[i - 1]->x,
                                      earth[i]->y - earth[i - 1]->y) >= 29 &&
                           std::hypot(earth[i]->x - earth[i - 1]->x,
                                      earth[i]->y - earth[i - 1]->y) <= 58;
        if (links) {
            trail = trail == 0 ? 2 : trail + 1;
        } else {
            if (trail >= 2) in_trails += trail;
            longest = std::max(longest, trail);
            trail = 0;
        }
    }
    if (trail >= 2) in_trails += trail;
    longest = std::max(longest, trail);
    EXPECT_EQ(coins, 180);
    EXPECT_EQ(in_trails, 148);
    EXPECT_LE(longest, 8);
    // The wall decals of "Stage" by band of 1000 pixels from y 4000; none at 11000 to 11999.
    int32_t decals[9] = {};
    for (FrameObject* o : of_type(in_z_order(f.layer(11)), type_WallDecal)) {
        const int32_t band = static_cast<int32_t>(o->y / 1000) - 4;
        ASSERT_TRUE(band >= 0 && band < 9) << o->y;
        ++decals[band];
    }
    EXPECT_EQ(std::vector<int32_t>(std::begin(decals), std::end(decals)),
              (std::vector<int32_t>{4, 5, 9, 7, 9, 5, 10, 0, 9}));
    // The breakable walls of "Stage" lie in their five piles.
    const std::vector<FrameObject*> stage = in_z_order(f.layer(11));
    const double piles[5][4] = {{1221, 1323, 3710, 3838},
                                {1783, 1828, 3724, 3818},
                                {1139, 1276, 7313, 7587},
                                {1754, 1841, 8796, 9045},
                                {1184, 1272, 11273, 11333}};
    int32_t in_piles[5] = {};
    for (FrameObject* o : of_type(stage, type_BreakableWall)) {
        for (int32_t k = 0; k < 5; ++k) {
            if (o->x >= piles[k][0] && o->x <= piles[k][1] && o->y >= piles[k][2] &&
                o->y <= piles[k][3]) {
                ++in_piles[k];
                break;
            }
        }
    }
    EXPECT_EQ(std::vector<int32_t>(std::begin(in_piles), std::end(in_piles)),
              (std::vector<int32_t>{12, 8, 37, 31, 10}));
    // Each block lies 8 to 32 from its nearest neighbour; no two share a position.
    const std::vector<FrameObject*> walls = of_type(stage, type_BreakableWall);
    for (FrameObject* w : walls) {
        double nearest = 1e9;
        for (FrameObject* o : walls) {
            if (o != w) nearest = std::min(nearest, std::hypot(o->x - w->x, o->y - w->y));
        }
        EXPECT_TRUE(nearest >= 8 && nearest <= 32) << "(" << w->x << ", " << w->y << ")";
    }
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    // Stored as given, not rounded.
    EXPECT_EQ(by_layer[12][0]->x, 831.938171387);
    EXPECT_EQ(by_layer[8][1054]->x, 1213.29162598);
    EXPECT_EQ(by_layer[8][1054]->y, 3821.34326172);
    EXPECT_EQ(by_layer[10][254]->y, 6003.35400391);
}

TEST_F(Layout13Test, ParallaxRockMeetsItsCountsPerHeightBand) {
    // Rows of one type per band of 1000 pixels of the layer's own coordinates, y 3000 to 12999.
    struct Bands {
        int32_t layer;
        int32_t type;
        int32_t per_band[10];
    };
    const Bands cases[] = {
        {4, type_ThemeDecor, {2, 5, 10, 8, 11, 4, 10, 5, 4, 0}},
        {5, type_ThemeDecor, {2, 8, 17, 12, 24, 15, 14, 18, 11, 8}},
        {5, type_SceneryProp, {5, 4, 5, 9, 4, 1, 4, 3, 5, 0}},
        {6, type_ThemeDecor, {1, 22, 25, 22, 28, 27, 15, 20, 16, 14}},
        {6, type_GroundFill, {1, 7, 12, 14, 20, 16, 4, 9, 10, 8}},
        {6, type_WallDecal, {0, 0, 0, 0, 4, 6, 3, 1, 4, 0}},
    };
    for (const Bands& c : cases) {
        int32_t seen[10] = {};
        for (FrameObject* o : of_type(in_z_order(f.layer(c.layer)), c.type)) {
            const int32_t band = static_cast<int32_t>(o->y / 1000) - 3;
            ASSERT_TRUE(band >= 0 && band < 10) << "layer " << c.layer << " y " << o->y;
            ++seen[band];
        }
        EXPECT_EQ(std::vector<int32_t>(std::begin(seen), std::end(seen)),
                  std::vector<int32_t>(std::begin(c.per_band), std::end(c.per_band)))
            << "layer " << c.layer << ", type " << c.type;
    }
    // No two rows of "PX2" stand at one point.
    const std::vector<FrameObject*> px2 = in_z_order(f.layer(6));
    std::vector<std::pair<double, double>> points;
    for (FrameObject* o : px2) points.emplace_back(o->x, o->y);
    std::sort(points.begin(), points.end());
    EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
}

TEST_F(Layout13Test, TheTailFollowsThePlacementOrderOfItsGroups) {
    // Copter particles for soldiers 1 to 6, the three lifts' elevators, particles for the other
    // eight, the player's four and the grapple chain at its base: each at its placed member.
    std::vector<FrameObject*> stage = in_z_order(f.layer(11));
    ASSERT_EQ(stage.size(), 345u);
    for (const Placed& p : stage_tail) {
        const FrameObject* o = stage[p.position - 1];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), std::make_tuple(p.type, p.x, p.y))
            << "position " << p.position;
    }
    // Creation numbers follow the group order: particles 0 to 13, elevators 0 to 2.
    int32_t particles = 0, elevators = 0;
    for (size_t i = 323; i < stage.size(); ++i) {
        if (stage[i]->type_id == type_CopterParticles) {
            EXPECT_EQ(stage[i]->creation_number, particles++);
        }
        if (stage[i]->type_id == type_Elevator) EXPECT_EQ(stage[i]->creation_number, elevators++);
    }
    EXPECT_EQ(particles, 14);
    EXPECT_EQ(elevators, 3);
    std::vector<FrameObject*> ui = in_z_order(f.layer(14));
    ASSERT_EQ(ui.size(), 98u);
    const double sticker_points[3][2] = {{459, 151}, {343, 146}, {236, 156}};
    for (int32_t i = 0; i < 3; ++i) {
        const FrameObject* o = ui[95 + i];
        EXPECT_EQ(o->type_id, type_Sticker);
        EXPECT_EQ(o->x, sticker_points[i][0]);
        EXPECT_EQ(o->y, sticker_points[i][1]);
    }
}

}  // namespace
