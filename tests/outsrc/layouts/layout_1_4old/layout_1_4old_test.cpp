// Layout "1-4Old" entered through the frame switch: the layers whose make-up the level fixes and
// the container tail in the placement order of its groups. The frame settings, the layers,
// entering again, the group links, the On created triggers, what each layer holds and the rows the
// level fixes (its testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_1_4old.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"

namespace {

struct Layout14OldTest : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(36));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 36);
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

// The collectibles lie on "StageBG" and "Earth" only; "Mask", "UI" and "Pause" carry the level
// overlay set's runs as they stand; the seven shading pieces close "PX2"; the rain sheets keep
// their creation order.
TEST_F(Layout14OldTest, CoinsOverlayRunsShadingAndRainKeepTheirPlaces) {
    // (Their number and the glyphs' are counted over the layout by the level table.)
    for (const FrameObject* o : of_type(all_in_order(), type_Collectible)) {
        EXPECT_TRUE(o->layer == &f.layer(9) || o->layer == &f.layer(11));
    }
    // "Mask", "UI" and "Pause" carry the level overlay set's runs as they stand.
    const LayoutDesc& d = layout_desc_1_4Old();
    const std::tuple<OverlayLayer, int32_t> overlay[] = {
        {OverlayLayer::Mask, 16}, {OverlayLayer::UI, 17}, {OverlayLayer::Pause, 18}};
    for (const auto& [which, layer] : overlay) {
        const LayoutRun shared = level_overlay_run(which, layer);
        int32_t found = 0;
        for (int32_t r = 0; r < d.run_count; ++r) {
            if (d.runs[r].layer != layer) continue;
            ++found;
            EXPECT_EQ(d.runs[r].placements, shared.placements) << "layer " << layer;
            EXPECT_EQ(d.runs[r].count, shared.count) << "layer " << layer;
        }
        EXPECT_EQ(found, 1) << "layer " << layer;
    }
    // The seven shading pieces close "PX2", drawn over every other row of that layer.
    const std::vector<FrameObject*> px2 = in_z_order(f.layer(7));
    ASSERT_EQ(px2.size(), 97u);
    for (size_t i = 0; i < px2.size(); ++i) {
        EXPECT_EQ(px2[i]->type_id == type_GroundFill, i >= 90) << "row " << i + 1;
    }
    // The 16 rain sheets hold consecutive creation numbers in row order.
    const std::vector<FrameObject*> rain = in_z_order(f.layer(0));
    for (size_t i = 1; i < rain.size(); ++i) {
        EXPECT_EQ(rain[i]->creation_number, rain[i - 1]->creation_number + 1);
    }
}

TEST_F(Layout14OldTest, TheTailFollowsThePlacementOrderOfItsGroups) {
    const std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    ASSERT_EQ(stage.size(), 594u);
    // Wheel gate 1, the spawner's three parts, the grapple chain, wheel gate 2, the player's four.
    const int32_t tail_types[] = {
        type_WheelPlatform,  type_WheelPlatformB,    type_SpawnerSwayPart2, type_SpawnerSwayPart3,
        type_SpawnerSwayPart1, type_GrappleChain,    type_WheelPlatform,    type_WheelPlatformB,
        type_CameraFocus,    type_SpeedTimerEnd,     type_QuimboBox,        type_QuimboBox2};
    for (size_t i = 0; i < std::size(tail_types); ++i) {
        EXPECT_EQ(stage[582 + i]->type_id, tail_types[i]) << "tail " << i;
    }
    // Group order fixes creation numbers: the platforms of gate 1 before those of gate 2.
    EXPECT_EQ(stage[582]->creation_number + 1, stage[588]->creation_number);
    EXPECT_EQ(stage[583]->creation_number + 1, stage[589]->creation_number);
    const double at_player[2] = {428, 1674};
    for (size_t i = 590; i < 594; ++i) {
        EXPECT_EQ(stage[i]->x, at_player[0]);
        EXPECT_EQ(stage[i]->y, at_player[1]);
    }
    EXPECT_EQ(stage[587]->x, 393.412902832);
    EXPECT_EQ(stage[587]->y, 1710.97277832);
    const std::vector<FrameObject*> ui = in_z_order(f.layer(17));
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
