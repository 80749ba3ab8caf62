// Layout "2-1" entered through the frame switch. The frame settings, entering again, the group
// links, the On created triggers, the layers, the rows the level fixes, what each layer holds and
// the container tail (its testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_2_1.h"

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

#include "testdata/layout_2_1_expect.inc"

constexpr int32_t first_overlay_layer = 14;

struct Layout21Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 14;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 14);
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

TEST_F(Layout21Test, PlacementsStayWithinTheLevelsRanges) {
    // (layer, left, top, right, bottom) of every placement on the layer.
    const double bounds[][5] = {{5, 209, 816, 11416, 2700},   {7, 178, 773, 11873, 2771},
                                {8, 197, 817, 12100, 2711},   {10, 768, 1412, 11921, 2648},
                                {11, 0, 0, 11710, 2640},      {12, 0, 0, 11951, 2677},
                                {13, 416, 784, 11936, 2704}};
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
    for (int32_t i = 0; i < 8; ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) points.emplace_back(i, o->x, o->y);
    }
    std::sort(points.begin(), points.end());
    EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
    // Each jelly blob follows its coin at the same x, 4 or 5 units higher.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(8));
    int32_t blobs = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        if (stage_bg[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(stage_bg[i - 1]->type_id, type_Collectible) << i;
        EXPECT_EQ(stage_bg[i]->x, stage_bg[i - 1]->x) << i;
        const double rise = stage_bg[i - 1]->y - stage_bg[i]->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i;
    }
    EXPECT_EQ(blobs, 40);
    // Every collectible of the level lies on "StageBG" or "Earth": 45 and 201.
    EXPECT_EQ(of_type(in_z_order(f.layer(8)), type_Collectible).size(), 45u);
    EXPECT_EQ(of_type(in_z_order(f.layer(11)), type_Collectible).size(), 201u);
}

}  // namespace
