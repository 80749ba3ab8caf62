// Layout "2-A" entered through the frame switch: the earth layer's spans. The frame settings,
// entering again, the group links, the On created triggers, the layers, the rows the level fixes,
// what each layer holds and the container tail (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_2_a.h"

#include <gtest/gtest.h>

#include <algorithm>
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

#include "testdata/layout_2_a_expect.inc"

constexpr int32_t first_overlay_layer = 15;

struct Layout2ATest : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 19;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 19);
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

TEST_F(Layout2ATest, EarthRunKeepsItsSpansOfBlocksAndCollectibles) {
    // (first, last position, type) of each span of the "Earth" run.
    const std::tuple<int32_t, int32_t, int32_t> spans[] = {
        {3, 5, type_Collectible},    {6, 10, type_EarthBlock},    {12, 32, type_Collectible},
        {33, 87, type_EarthBlock},   {88, 90, type_Collectible},  {91, 111, type_EarthBlock},
        {112, 117, type_Collectible}, {118, 201, type_EarthBlock}, {202, 240, type_Collectible},
        {241, 243, type_EarthBlock}, {244, 244, type_Collectible}, {245, 250, type_EarthBlock},
        {251, 260, type_Collectible}, {261, 262, type_EarthBlock}, {263, 288, type_Collectible}};
    const std::vector<FrameObject*> earth = in_z_order(f.layer(11));
    ASSERT_EQ(earth.size(), 288u);
    for (const auto& [first, last, type] : spans) {
        for (int32_t p = first; p <= last; ++p) {
            EXPECT_EQ(earth[p - 1]->type_id, type) << "position " << p;
        }
    }
    // The second field reaches below the tile map (y 1312); every row lies inside the layout.
    for (const FrameObject* o : earth) {
        EXPECT_TRUE(o->x >= 0 && o->y >= 0 && o->x <= 12992 && o->y <= 1568)
            << "type " << o->type_id << " at (" << o->x << ", " << o->y << ")";
    }
}

TEST_F(Layout2ATest, PlacementsStayWithinTheLevelsRanges) {
    // (layer, left, top, right, bottom) of every placement on the layer.
    const double bounds[][5] = {{6, 32, 589, 11946, 1437},   {7, 225, 614, 12415, 1465},
                                {8, 161, 683, 12450, 1527},  {9, 0, -44, 12883, 1418},
                                {12, 0, 0, 12806, 1401},     {14, 2224, 336, 12560, 1376}};
    for (const auto& b : bounds) {
        const int32_t layer = static_cast<int32_t>(b[0]);
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(layer));
        on_layer.resize(placed_per_layer[layer]);
        for (const FrameObject* o : on_layer) {
            EXPECT_TRUE(o->x >= b[1] && o->y >= b[2] && o->x <= b[3] && o->y <= b[4])
                << "layer " << layer << " type " << o->type_id << " at (" << o->x << ", "
                << o->y << ")";
        }
    }
    // No two placements of the backdrop layers share a point.
    std::vector<std::tuple<int32_t, double, double>> points;
    for (int32_t i = 1; i <= 8; ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) points.emplace_back(i, o->x, o->y);
    }
    std::sort(points.begin(), points.end());
    EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
    // On "StageBG" only the steam vents stand above the layout; each jelly blob follows its
    // coin at its x (or one left of it) and up to 5 units higher or 1 lower.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(9));
    int32_t blobs = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        if (stage_bg[i]->y < 0) EXPECT_EQ(stage_bg[i]->type_id, type_SteamVent) << i;
        if (stage_bg[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(stage_bg[i - 1]->type_id, type_Collectible) << i;
        const double dx = stage_bg[i]->x - stage_bg[i - 1]->x;
        const double dy = stage_bg[i]->y - stage_bg[i - 1]->y;
        EXPECT_TRUE(dx == 0 || dx == -1) << i;
        EXPECT_TRUE(dy >= -5 && dy <= 1) << i;
    }
    EXPECT_EQ(blobs, 49);
}

TEST_F(Layout2ATest, AStateLoadRequestHoldsForTheVisitAndIsCleared) {
    EXPECT_EQ(frame_state(f).state_loaded, 0);
    frame_state(f).state_load_requested = 1;
    enter();
    EXPECT_EQ(frame_state(f).state_loaded, 1);
    EXPECT_EQ(frame_state(f).state_load_requested, 0);
    // The load runs after every placement: the level is whole.
    EXPECT_EQ(all_in_order().size(), 1618u);
    enter();
    EXPECT_EQ(frame_state(f).state_loaded, 0);
}

}  // namespace
