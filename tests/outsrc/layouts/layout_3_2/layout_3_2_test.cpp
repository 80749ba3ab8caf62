// Layout "3-2" entered through the frame switch: the interleaved container tail. The frame
// settings, entering again, the group links, the On created triggers, the layers, the rows the
// level fixes and what each layer holds (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_3_2.h"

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
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_3_2_expect.inc"

constexpr int32_t stage_layer = 13;
constexpr int32_t first_overlay_layer = 15;
constexpr int32_t ui_layer = 16;

struct Layout32Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(23));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 23);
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

TEST_F(Layout32Test, EveryGoldPieceSitsInTheJellyBlobPlacedRightAfterIt) {
    // 325 gold pieces on "StageBG", each followed at once by its blob at its x (or one unit
    // right) and 2 to 5 units higher; the five skull coins have no blob.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(10));
    const double skulls[5][2] = {
        {192, 1392}, {12130, 1826}, {19587, 1294}, {25456, 617}, {32710, 827}};
    int32_t pairs = 0, skull_coins = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        const FrameObject* o = stage_bg[i];
        if (o->type_id == type_JellyBlob) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(stage_bg[i - 1]->type_id, type_Collectible) << i;
            continue;
        }
        if (o->type_id != type_Collectible) continue;
        const bool skull = std::any_of(std::begin(skulls), std::end(skulls), [&](const double* p) {
            return o->x == p[0] && o->y == p[1];
        });
        ASSERT_LT(i + 1, stage_bg.size());
        const FrameObject* next = stage_bg[i + 1];
        if (skull) {
            ++skull_coins;
            EXPECT_NE(next->type_id, type_JellyBlob) << o->x << ", " << o->y;
            continue;
        }
        ++pairs;
        ASSERT_EQ(next->type_id, type_JellyBlob) << o->x << ", " << o->y;
        EXPECT_TRUE(next->x == o->x || next->x == o->x + 1) << o->x << ", " << o->y;
        const double rise = o->y - next->y;
        EXPECT_TRUE(rise >= 2 && rise <= 5) << o->x << ", " << o->y;
    }
    EXPECT_EQ(pairs, 325);
    EXPECT_EQ(skull_coins, 5);
    EXPECT_TRUE(in_z_order(f.layer(0)).empty());  // "Sky" only paints its colour
    EXPECT_EQ(f.layer(11).instance_count, 0);  // "Smoke" is set up and stays empty
    // Collectibles: 330 on "StageBG" and 280 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_Collectible).size(), 330u);
    EXPECT_EQ(of_type(in_z_order(f.layer(12)), type_Collectible).size(), 280u);
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_JellyBlob).size(), 325u);
}

TEST_F(Layout32Test, EveryPlacementLiesInsideTheGrid) {
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        if (f.layer(i).parallax_x == 0) continue;  // screen positions
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= -641 && o->y >= -199 && o->x <= 36004 && o->y <= 3028)
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    // The fractional positions stay exactly as written.
    EXPECT_EQ(by_layer[1][0]->x, -463.260253906);
    EXPECT_EQ(by_layer[1][0]->y, 135.329650879);
    EXPECT_EQ(by_layer[2][0]->x, -464.666992188);
    // "StageBG" opens with the flat guide and the drift sheet, and closes with the block sensors
    // around a switched block.
    const std::vector<FrameObject*>& stage_bg = by_layer[10];
    EXPECT_EQ(std::make_tuple(stage_bg[0]->type_id, stage_bg[0]->x, stage_bg[0]->y),
              std::make_tuple(int32_t{type_SlopeGuide}, 24584.0, 896.0));
    EXPECT_EQ(std::make_tuple(stage_bg[3]->type_id, stage_bg[3]->x, stage_bg[3]->y),
              std::make_tuple(int32_t{type_DriftTiles}, 0.0, -120.0));
    EXPECT_EQ(stage_bg[1442]->type_id, type_SolidSensor);
    EXPECT_EQ(stage_bg[1443]->type_id, type_Solid);
    EXPECT_EQ(std::make_tuple(stage_bg[1444]->type_id, stage_bg[1444]->x, stage_bg[1444]->y),
              std::make_tuple(int32_t{type_SolidSensor}, 16212.0, 1946.0));
    // The overlay drift sheet covers the layout from behind every region.
    EXPECT_EQ(std::make_tuple(by_layer[14][0]->type_id, by_layer[14][0]->x, by_layer[14][0]->y),
              std::make_tuple(int32_t{type_DriftTiles}, -20.0, -120.0));
}

TEST_F(Layout32Test, TheTailInterleavesItsGroupsInPlacementOrder) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    ASSERT_EQ(stage.size(), 42u);
    const std::tuple<int32_t, double, double> stage_tail[] = {
        {type_NarMobile, 2073, 1519},   {type_Stage32DecorB, 2073, 1519},
        {type_Stage32Decor, 2073, 1519}, {type_NarMobile, 7615, 1519},
        {type_Stage32DecorB, 7615, 1519}, {type_Stage32Decor, 7615, 1519},
        {type_NarMobile, 24881, 880},   {type_Stage32DecorB, 24881, 880},
        {type_Stage32Decor, 24881, 880}, {type_SpeedTimerEnd, 717, 1333},
        {type_GrappleChain, 731, 1273}, {type_NarMobile, 5297, 1519},
        {type_Stage32DecorB, 5297, 1519}, {type_Stage32Decor, 5297, 1519}};
    for (int32_t i = 0; i < 14; ++i) {
        const FrameObject* o = stage[28 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), stage_tail[i]) << i;
    }
    std::vector<FrameObject*> ui = in_z_order(f.layer(ui_layer));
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
