// Layout "4-A" entered through the frame switch: the coins and their jelly blobs. The frame
// settings, entering again, the group links, the On created triggers, the layers, the rows the
// level fixes, what each layer holds and the container tail (its testdata) are checked for every
// level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_4_a_expect.inc"

constexpr int32_t stage_layer = 13;
constexpr int32_t first_overlay_layer = 16;
constexpr int32_t ui_layer = 16;

struct Layout4ATest : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 33;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 33);
    }
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
};

TEST_F(Layout4ATest, CoinsAndTheirJellyBlobs) {
    // Every jelly blob of "StageBG" is the placement right after a coin, at its x and 4 or 5
    // above it, so that it is drawn over it.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(9));
    int32_t blobs = 0, four = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        const FrameObject* blob = stage_bg[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        const FrameObject* coin = stage_bg[i - 1];
        EXPECT_EQ(coin->type_id, type_Collectible) << i;
        EXPECT_EQ(blob->x, coin->x) << i;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i << ": " << blob->x << ", " << blob->y;
        four += rise == 4;
    }
    EXPECT_EQ(blobs, 63);
    EXPECT_EQ(four, 38);
    // The four skull coins stand alone: the placement after each is no jelly blob.
    for (int32_t at : {15, 16, 17, 18}) {
        EXPECT_EQ(stage_bg[at]->type_id, type_Collectible);
        EXPECT_NE(stage_bg[at + 1]->type_id, type_JellyBlob) << at;
    }
    // Buried collectibles stand in trails and rings, 36 to 60 from their nearest neighbour,
    // within the Earth layer's extents.
    const std::vector<FrameObject*> buried = of_type(in_z_order(f.layer(12)), type_Collectible);
    ASSERT_EQ(buried.size(), 166u);
    for (const FrameObject* a : buried) {
        double nearest = 1e9;
        for (const FrameObject* b : buried) {
            if (b != a) nearest = std::min(nearest, std::hypot(a->x - b->x, a->y - b->y));
        }
        EXPECT_TRUE(nearest >= 36 && nearest <= 60) << a->x << ", " << a->y << ": " << nearest;
        EXPECT_TRUE(a->x >= 1485 && a->x <= 11763 && a->y >= 198 && a->y <= 1535)
            << a->x << ", " << a->y;
    }
    for (int32_t empty : {0, 3, 4, 10, 23}) {
        EXPECT_EQ(in_z_order(f.layer(empty)).size(), 0u) << "layer " << empty;
    }
    // Collectibles: 73 on "StageBG" and 166 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(9)), type_Collectible).size(), 73u);
    EXPECT_EQ(of_type(in_z_order(f.layer(12)), type_Collectible).size(), 166u);
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    // The two camera zones turned by 45 degrees keep their fractional positions as written.
    const std::vector<FrameObject*>& overlay = by_layer[15];
    EXPECT_EQ(overlay[102]->x, 10204.9902344);
    EXPECT_EQ(overlay[102]->y, 417.330993652);
    EXPECT_EQ(overlay[104]->x, 10267.7382812);
    EXPECT_EQ(overlay[104]->y, 480.261657715);
}

TEST_F(Layout4ATest, BreakableWallsFillThreeStaggeredLatticesOnStage) {
    // Each block: origin, pitch across and down, the parity of i + j its walls take, and the
    // number of walls it holds; eight walls lie off the lattices beside a block's edge.
    struct Block {
        double x0, y0, across, down;
        int32_t parity;
        int32_t walls;
    };
    const Block blocks[] = {{5908, 1073, 29, 17, 1, 40},
                            {10005, 808, 17, 29, 1, 26},
                            {10734, 728, 29, 17, 0, 54}};
    const double off_lattice[][2] = {{6062, 1260},  {6041, 1261},  {10158, 962}, {10158, 942},
                                     {10878, 973},  {10895, 964},  {10912, 955}, {10956, 946}};
    int32_t per_block[3] = {0, 0, 0};
    int32_t off = 0;
    const std::vector<FrameObject*> walls =
        of_type(in_z_order(f.layer(stage_layer)), type_BreakableWall);
    ASSERT_EQ(walls.size(), 120u);
    for (const FrameObject* w : walls) {
        bool placed = false;
        for (const auto& p : off_lattice) {
            if (w->x == p[0] && w->y == p[1]) placed = true;
        }
        if (placed) {
            ++off;
            continue;
        }
        for (int32_t b = 0; b < 3 && !placed; ++b) {
            const Block& k = blocks[b];
            const double i = (w->x - k.x0) / k.across, j = (w->y - k.y0) / k.down;
            if (i < 0 || j < 0 || i != std::floor(i) || j != std::floor(j)) continue;
            if ((static_cast<int32_t>(i + j) & 1) != k.parity) continue;
            ++per_block[b];
            placed = true;
        }
        EXPECT_TRUE(placed) << w->x << ", " << w->y;
    }
    EXPECT_EQ(off, 8);
    // Off-lattice walls: two in block 1, two in block 2, four in block 3.
    EXPECT_EQ(per_block[0] + 2, blocks[0].walls);
    EXPECT_EQ(per_block[1] + 2, blocks[1].walls);
    EXPECT_EQ(per_block[2] + 4, blocks[2].walls);
    // No two walls share a point.
    for (size_t a = 0; a < walls.size(); ++a) {
        for (size_t b = a + 1; b < walls.size(); ++b) {
            EXPECT_FALSE(walls[a]->x == walls[b]->x && walls[a]->y == walls[b]->y)
                << walls[a]->x << ", " << walls[a]->y;
        }
    }
}

}  // namespace
