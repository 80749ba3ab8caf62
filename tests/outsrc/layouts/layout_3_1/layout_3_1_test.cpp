// Layout "3-1" entered through the frame switch: the coins and their jelly blobs. The frame
// settings, entering again, the group links, the On created triggers, the layers, the rows the
// level fixes, what each layer holds and the container tail (its testdata) are checked for every
// level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_3_1.h"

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

#include "testdata/layout_3_1_expect.inc"

constexpr int32_t stage_layer = 11;
constexpr int32_t first_overlay_layer = 13;
constexpr int32_t ui_layer = 14;

struct Layout31Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 22;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 22);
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

TEST_F(Layout31Test, CoinsAndTheirJellyBlobs) {
    // Every jelly blob of "StageBG" stands 4 or 5 above a coin at its x and is drawn over it:
    // the next placement after its coin, but for the blob of the coin at (4788, 4009), which
    // comes eleven placements later.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(8));
    int32_t blobs = 0, late = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        const FrameObject* blob = stage_bg[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        const FrameObject* coin = stage_bg[i - 1];
        if (blob->x == 4788 && blob->y == 4004) {
            ++late;
            ASSERT_GE(i, 11u);
            coin = stage_bg[i - 11];
        }
        EXPECT_EQ(coin->type_id, type_Collectible) << i;
        EXPECT_EQ(blob->x, coin->x) << i;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i << ": " << blob->x << ", " << blob->y;
    }
    EXPECT_EQ(blobs, 236);
    EXPECT_EQ(late, 1);
    // The skull coins 1 to 5 have no blob: the placement after each is no jelly blob.
    for (size_t i = 0; i + 1 < stage_bg.size(); ++i) {
        const FrameObject* o = stage_bg[i];
        const bool skull = o->type_id == type_Collectible &&
                           ((o->x == 4240 && o->y == 2332) || (o->x == 7280 && o->y == 1199) ||
                            (o->x == 7040 && o->y == 5903) || (o->x == 4864 && o->y == 4317) ||
                            (o->x == 1676 && o->y == 8820));
        if (skull) {
            EXPECT_NE(stage_bg[i + 1]->type_id, type_JellyBlob) << o->x << ", " << o->y;
        }
    }
    // Buried collectibles lie 26 to 53 from their nearest neighbour within a vein; the coin
    // at (5024, 4338) is a vein of its own.
    const std::vector<FrameObject*> buried = of_type(in_z_order(f.layer(10)), type_Collectible);
    for (const FrameObject* a : buried) {
        if (a->x == 5024 && a->y == 4338) continue;
        double nearest = 1e9;
        for (const FrameObject* b : buried) {
            if (b != a) nearest = std::min(nearest, std::hypot(a->x - b->x, a->y - b->y));
        }
        EXPECT_TRUE(nearest >= 26 && nearest <= 53) << a->x << ", " << a->y << ": " << nearest;
    }
    EXPECT_EQ(f.layer(9).instance_count, 0);  // "Smoke" is set up and stays empty
    // Collectibles: 241 on "StageBG" and 126 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(8)), type_Collectible).size(), 241u);
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_Collectible).size(), 126u);
}

TEST_F(Layout31Test, EveryPlacementLiesInsideTheGrid) {
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= -3418 && o->y >= -3694 && o->x <= 8386 && o->y <= 10080)
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
    // Beyond the layout's area on "StageBG": the rain sheet, the checkpoint set at x -61 and the
    // props beside it, the platform at y -1561, the glacier piece at the upper band's right end
    // (x 8114) and the ring of coins with its grapple point and decoration right of x 8000.
    int32_t outside = 0;
    for (const FrameObject* o : in_z_order(f.layer(8))) {
        outside += o->x < 0 || o->y < 0 || o->x > 8000 || o->y > 9984;
    }
    EXPECT_EQ(outside, 1 + 5 + 4 + 1 + 1 + 20);
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    // The fractional positions stay exactly as written, the rain sheet of "PX5" at the grid's
    // top-left corner in its first cell.
    const std::vector<FrameObject*>& px7 = by_layer[1];
    EXPECT_EQ(px7[0]->x, -229.260375977);
    EXPECT_EQ(px7[0]->y, 385.329650879);
    const FrameObject* sheet = by_layer[3][0];
    EXPECT_EQ(std::make_tuple(sheet->type_id, sheet->x, sheet->y),
              std::make_tuple(int32_t{type_RainSheet}, -3418.0, -3694.0));
    const std::vector<FrameObject*> overlay = by_layer[12];
    EXPECT_EQ(overlay[61]->type_id, type_PitZone);
    EXPECT_EQ(overlay[61]->x, 6121.82617188);
    EXPECT_EQ(overlay[61]->y, 2613.03344727);
}

}  // namespace
