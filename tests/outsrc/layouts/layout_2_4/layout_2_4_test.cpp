// Layout "2-4" entered through the frame switch: the pairings the sheets rely on (coins and blobs,
// pumps and switches, wheel bits and arms, respawn zones and points). The frame settings, entering
// again, the group links, the On created triggers, the layers, the rows the level fixes, what each
// layer holds and the container tail (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_2_4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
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

#include "testdata/layout_2_4_expect.inc"

constexpr int32_t stage_bg = 8, lava = 10, earth = 11, stage_bg2 = 12, stage = 13, overlay = 14;
constexpr int32_t first_overlay_layer = 15;
constexpr size_t stage_tail = 12;

struct Layout24Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 17;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 17);
    }
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
    // The layer's placements without the tail.
    std::vector<FrameObject*> placed(int32_t layer) {
        std::vector<FrameObject*> out = in_z_order(f.layer(layer));
        out.resize(std::min(out.size(), static_cast<size_t>(placed_per_layer[layer])));
        return out;
    }
};

TEST_F(Layout24Test, PlacementsStayWithinTheLevelsRanges) {
    // (layer, left, top, right, bottom) of every placement on the layer.
    const double bounds[][5] = {{5, -234, 849, 7865, 2604},   {6, -94, 544, 12451, 2573},
                                {7, -65, 363, 12800, 2724},   {8, -50, 564, 12991, 2593},
                                {10, 480, 1782, 12256, 2683}, {11, 0, 0, 12452, 2683},
                                {12, 912, 766, 12408, 2512},  {13, 0, 0, 12932, 2531},
                                {14, 0, 560, 12912, 2720}};
    for (const auto& b : bounds) {
        const int32_t layer = static_cast<int32_t>(b[0]);
        double lo_x = 1e9, lo_y = 1e9, hi_x = -1e9, hi_y = -1e9;
        for (const FrameObject* o : placed(layer)) {
            lo_x = std::min(lo_x, o->x), lo_y = std::min(lo_y, o->y);
            hi_x = std::max(hi_x, o->x), hi_y = std::max(hi_y, o->y);
        }
        EXPECT_GE(lo_x, b[1]) << "layer " << layer;
        EXPECT_GE(lo_y, b[2]) << "layer " << layer;
        EXPECT_LE(hi_x, b[3]) << "layer " << layer;
        EXPECT_LE(hi_y, b[4]) << "layer " << layer;
    }
    // Spacing: each instance of a kind lies min to max from its nearest neighbour of that kind.
    const struct {
        int32_t layer, type;
        size_t from, count;  // positions on the layer, from 0
        double min, max;
    } spacing[] = {{overlay, type_LightGlow, 0, 262, 45, 151},
                   {stage, type_BreakableWall, 5, 49, 16, 35}};  // the first wall cluster
    for (const auto& sp : spacing) {
        std::vector<FrameObject*> on_layer = placed(sp.layer);
        on_layer = std::vector<FrameObject*>(on_layer.begin() + sp.from,
                                             on_layer.begin() + sp.from + sp.count);
        const std::vector<FrameObject*> of = of_type(on_layer, sp.type);
        ASSERT_GT(of.size(), 1u);
        for (const FrameObject* a : of) {
            double nearest = 1e9;
            for (const FrameObject* b : of) {
                if (a != b) nearest = std::min(nearest, std::hypot(a->x - b->x, a->y - b->y));
            }
            EXPECT_TRUE(nearest >= sp.min && nearest <= sp.max)
                << "layer " << sp.layer << " at (" << a->x << ", " << a->y << "): " << nearest;
        }
    }
    // "StageBG": the four instances left of the layout are the only ones with a negative x.
    const std::vector<FrameObject*> bg = placed(stage_bg);
    for (size_t i = 0; i < bg.size(); ++i) EXPECT_EQ(bg[i]->x < 0, i >= 30 && i <= 33) << i;
    // The fractional positions are the stored doubles, not rounded.
    const std::vector<FrameObject*> e = placed(earth);
    EXPECT_EQ(e[360]->x, 6360.35986328);
    EXPECT_EQ(e[362]->y, 1561.92260742);
    const std::vector<FrameObject*> o = placed(overlay);
    EXPECT_EQ(o[1631 - 1448]->x, 12164.5292969);
    EXPECT_EQ(o[1632 - 1448]->y, 856.626586914);
    // The level's census of the busiest types.
    const std::tuple<int32_t, int32_t, size_t> census[] = {
        {7, type_ThemeDecor, 130},          {stage_bg, type_SceneryProp, 153},
        {stage_bg, type_Scenery, 121},      {stage_bg, type_Breakable, 60},
        {stage_bg, type_Collectible, 56},   {stage_bg, type_JellyBlob, 52},
        {stage_bg, type_PumpSprinkler, 17}, {lava, type_Lava, 67},
        {lava, type_LavaSurface, 38},       {earth, type_Collectible, 258},
        {earth, type_EarthBlock, 90},       {stage, type_BreakableWall, 79},
        {overlay, type_LightGlow, 98},      {overlay, type_CameraZone, 87},
        {overlay, type_RespawnZone, 32},    {overlay, type_RespawnPoint, 32}};
    for (const auto& [layer, type, count] : census) {
        EXPECT_EQ(of_type(placed(layer), type).size(), count) << "layer " << layer << " type "
                                                               << type;
    }
}

TEST_F(Layout24Test, PartnersTheSheetsPairStandTogether) {
    // Each jelly blob follows its coin at the same x, 4 or 5 units higher.
    const std::vector<FrameObject*> bg = placed(stage_bg);
    int32_t blobs = 0;
    for (size_t i = 0; i < bg.size(); ++i) {
        if (bg[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(bg[i - 1]->type_id, type_Collectible) << i;
        EXPECT_EQ(bg[i]->x, bg[i - 1]->x) << i;
        const double rise = bg[i - 1]->y - bg[i]->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i;
    }
    EXPECT_EQ(blobs, 52);
    // Each pump switch stands 39 beside the pump of its number (right of the mirrored one).
    const std::vector<FrameObject*> pumps = of_type(bg, type_Pump);
    const std::vector<FrameObject*> switches = of_type(placed(stage), type_PumpSwitch);
    ASSERT_EQ(pumps.size(), 5u);
    ASSERT_EQ(switches.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const double side = i == 4 ? 39 : -39;
        EXPECT_EQ(switches[i]->x, pumps[i]->x + side) << i;
        EXPECT_LE(std::abs(switches[i]->y - pumps[i]->y), 2) << i;
    }
    // Each wheel bit is at the far end of its arm, placed right after it or two after it.
    const std::vector<FrameObject*> sb2 = placed(stage_bg2);
    const double lengths_angles[25][2] = {
        {90, -90}, {90, -90}, {90, 0},    {88, 90},  {88, 90},   {92, 180},  {92, 0},
        {88, 90},  {108, -90}, {108, 0},  {88, 90},  {92, 90},   {108, 0},   {108, 180},
        {108, 0},  {108, 180}, {112, -150}, {112, -30}, {88, 90}, {88, 85}, {88, -175},
        {88, -40}, {88, -140}, {88, -35}, {88, 145}};
    std::vector<FrameObject*> bits = of_type(sb2, type_Wheelbit);
    std::vector<FrameObject*> arms = of_type(sb2, type_RotatingArm);
    ASSERT_EQ(bits.size(), 25u);
    ASSERT_EQ(arms.size(), 25u);
    for (size_t i = 0; i < 25; ++i) {
        const double a = lengths_angles[i][1] * M_PI / 180;
        EXPECT_NEAR(bits[i]->x, arms[i]->x + lengths_angles[i][0] * std::cos(a), 2) << i;
        EXPECT_NEAR(bits[i]->y, arms[i]->y + lengths_angles[i][0] * std::sin(a), 2) << i;
    }
    // Each respawn point follows its zone, within half the zone's width to the side.
    const std::vector<FrameObject*> ov = placed(overlay);
    int32_t pairs = 0;
    for (size_t i = 0; i < ov.size(); ++i) {
        if (ov[i]->type_id != type_RespawnZone) continue;
        ++pairs;
        ASSERT_LT(i + 1, ov.size());
        EXPECT_EQ(ov[i + 1]->type_id, type_RespawnPoint) << i;
        EXPECT_LE(std::abs(ov[i + 1]->x - ov[i]->x), 32) << i;
        EXPECT_TRUE(ov[i + 1]->y - ov[i]->y <= 6 && ov[i]->y - ov[i + 1]->y <= 68) << i;
    }
    EXPECT_EQ(pairs, 32);
}

}  // namespace
