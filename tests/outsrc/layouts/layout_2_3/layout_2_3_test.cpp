// Layout "2-3" entered through the frame switch: the container tail in the order its groups were
// placed. The frame settings, entering again, the group links, the On created triggers, the layers,
// the rows the level fixes and what each layer holds (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_2_3.h"

#include <gtest/gtest.h>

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
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_2_3_expect.inc"

constexpr int32_t first_overlay_layer = 14;

using Point = std::tuple<int32_t, double, double>;  // type, x, y

Point point_of(const FrameObject* o) { return {o->type_id, o->x, o->y}; }

struct Layout23Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(16));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 16);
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

TEST_F(Layout23Test, PlacementsStayWithinTheLevelsRanges) {
    // (layer, left, top, right, bottom) of every placement on the layer.
    const double bounds[][5] = {{4, 308, 2176, 7449, 2336},  {5, -234, 849, 9579, 2692},
                                {6, -94, 544, 9711, 2675},   {8, -50, 861, 10147, 2728},
                                {10, 768, 2592, 10496, 2683}, {11, 0, 0, 7834, 2667},
                                {12, 0, 0, 10272, 2649},      {13, 336, 1952, 10285, 2736}};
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
    EXPECT_EQ(blobs, 13);
    // Each spawner set is its three pieces, then the spawner, the pieces at fixed offsets.
    const std::vector<FrameObject*> spawners = of_type(stage_bg, type_NarlingSpawner);
    ASSERT_EQ(spawners.size(), 5u);
    for (size_t i = 3; i < stage_bg.size(); ++i) {
        const FrameObject* s = stage_bg[i];
        if (s->type_id != type_NarlingSpawner) continue;
        EXPECT_EQ(point_of(stage_bg[i - 3]), Point(type_SpawnerPiece2, s->x - 11, s->y + 83));
        EXPECT_EQ(point_of(stage_bg[i - 2]), Point(type_SpawnerPiece3, s->x + 2, s->y + 85));
        EXPECT_EQ(point_of(stage_bg[i - 1]), Point(type_SpawnerPiece4, s->x + 16, s->y + 79));
    }
    EXPECT_EQ(f.layer(9).instance_count, 0);  // "Smoke" is set up and stays empty
}

TEST_F(Layout23Test, TheTailFollowsTheOrderItsGroupsWerePlaced) {
    std::vector<FrameObject*> stage_bg = in_z_order(f.layer(8));
    ASSERT_EQ(stage_bg.size(), 542u);
    EXPECT_EQ(point_of(stage_bg[540]), Point(type_ChefKnife, 4099, 2596));
    EXPECT_EQ(point_of(stage_bg[541]), Point(type_ChefKnife, 3881, 2586));

    // Knives and copter particles interleave as their cooks and soldiers were placed.
    const Point stage_tail[] = {
        {type_ChefKnife, 1419, 2559},       {type_ChefKnife, 3226, 2591},
        {type_ChefKnife, 3434, 2419},       {type_ChefKnife, 3089, 2433},
        {type_ChefKnife, 3315, 2496},       {type_ChefKnife, 3537, 2591},
        {type_ChefKnife, 7183, 2364},       {type_ChefKnife, 7346, 2434},
        {type_CopterParticles, 6979, 2203}, {type_CopterParticles, 6794, 2200},
        {type_ChefKnife, 6678, 2275},       {type_ChefKnife, 6456, 2301},
        {type_CopterParticles, 8608, 2231}, {type_CopterParticles, 8842, 2397},
        {type_ChefKnife, 6575, 2590},       {type_ChefKnife, 6770, 2527},
        {type_ChefKnife, 7157, 2558},       {type_CameraFocus, 340, 2518},
        {type_SpeedTimerEnd, 340, 2518},    {type_QuimboBox, 340, 2518},
        {type_QuimboBox2, 340, 2518},       {type_GrappleChain, 343, 2450}};
    std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    ASSERT_EQ(stage.size(), 232u);
    for (size_t i = 0; i < std::size(stage_tail); ++i)
        EXPECT_EQ(point_of(stage[210 + i]), stage_tail[i]) << i;

    std::vector<FrameObject*> ui = in_z_order(f.layer(15));
    ASSERT_EQ(ui.size(), 98u);
    for (int32_t i = 0; i < 3; ++i) {
        const FrameObject* o = ui[95 + i];
        EXPECT_EQ(o->type_id, type_Sticker);
        // Each sticker stands at its picture, one of the three rows just before the stickers.
        EXPECT_EQ(o->x, ui[88 + i]->x);
        EXPECT_EQ(o->y, ui[88 + i]->y);
    }
}

}  // namespace
