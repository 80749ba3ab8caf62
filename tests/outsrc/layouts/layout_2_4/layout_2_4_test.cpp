// Layout "2-4" entered through the frame switch: the 22 layers with their effects, instances per
// layer and type, the rows the level fixes at their exact places, the pairings the sheets rely on
// (coins and blobs, pumps and switches, wheel bits and arms, respawn zones and points) and the
// container tail. The frame settings, entering again, the group links and the On created triggers
// are checked for every level in level_layouts_test.cpp.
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

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    uint64_t effect_key;
    int32_t chain;
    int32_t param_count;
};

const LayerExpect layers[] = {
    {"Sky", 41, 0.25, 0.25, true, 1.0f, false, 0, 0, 0},
    {"PX7", 55, 0.34999999404, 0.34999999404, true, 1.0f, false, 128, 8, 6},
    {"PX6", 46, 0.40000000596, 0.40000000596, true, 1.0f, false, 128, 8, 6},
    {"PX5", 47, 0.449999988079, 0.449999988079, true, 1.0f, false, 0, 0, 0},
    {"PX4", 48, 0.850000023842, 0.850000023842, true, 1.0f, false, 0, 0, 0},
    {"PX3", 49, 0.939999997616, 0.949999988079, true, 1.0f, false, 0, 0, 0},
    {"PX2", 50, 0.959999978542, 0.97000002861, true, 1.0f, false, 0, 0, 0},
    {"PX1", 51, 0.980000019073, 0.990000009537, true, 1.0f, true, 0, 0, 0},
    {"StageBG", 9, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Smoke", 52, 1, 1, true, 0.75f, false, 0, 0, 0},
    {"Lava", 56, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Earth", 10, 1, 1, true, 1.0f, true, 0, 0, 0},
    {"StageBG2", 58, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Stage", 11, 1, 1, true, 1.0f, true, 0, 0, 0},
    {"Overlay", 54, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Mask", 42, 0, 0, true, 0.4f, false, 16, 1, 0},
    {"UI", 43, 0, 0, true, 1.0f, false, 0, 0, 0},
    {"Pause", 44, 0, 0, false, 1.0f, false, 0, 0, 0},
    {"OptionsBase", 26, 0, 0, false, 1.0f, false, 0, 0, 0},
    {"Options", 27, 0, 0, true, 1.0f, true, 0, 0, 0},
    {"Controls", 28, 0, 0, true, 1.0f, false, 0, 0, 0},
    {"InputConfirm", 29, 0, 0, false, 1.0f, false, 0, 0, 0},
};

constexpr int32_t stage_bg = 8, lava = 10, earth = 11, stage_bg2 = 12, stage = 13, overlay = 14;
constexpr int32_t first_overlay_layer = 15;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
// Placements per layer 0 to 14, the tail left out.
constexpr int32_t placed_per_layer[] = {3,   12,  18,  8,  2,  38,  25, 147,
                                        537, 0,   127, 363, 50, 117, 262};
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

TEST_F(Layout24Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 22);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("stagebg2")], 12);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("stage")], 13);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("inputconfirm")], 21);
    for (int32_t i = 0; i < 22; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-641, -199) to (13088, 4878): below the layout's bottom edge too.
        EXPECT_EQ(l.grid.columns(), 54);
        EXPECT_EQ(l.grid.rows(), 20);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (i == 0) {
            EXPECT_EQ(l.background_red, 102);
            EXPECT_EQ(l.background_green, 102);
            EXPECT_EQ(l.background_blue, 153);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), e.param_count);
    }
    // "warp": freqX, freqY, ampX, ampY, speedX, speedY on "PX7" and "PX6".
    const double warp[2][6] = {{80, 50, 0.6, 0.4, 1, 1}, {120, 90, 0.7, 0.4, 3, 3}};
    for (int32_t k = 0; k < 2; ++k) {
        for (int32_t p = 0; p < 6; ++p) {
            EXPECT_EQ(f.layer(1 + k).effect_params->get(p << 16, -1.0), warp[k][p])
                << "layer " << 1 + k << ", parameter " << p;
        }
    }
}

TEST_F(Layout24Test, EachLayerHoldsItsTypesInTheirNumbersAndFirstAppearanceOrder) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        const size_t tail = i == stage ? stage_tail : 0;
        ASSERT_EQ(in_z_order(f.layer(i)).size(), placed_per_layer[i] + tail) << "layer " << i;
        std::vector<FrameObject*> on_layer = placed(i);
        std::vector<int32_t> expected, seen;
        for (const TypeCount& row : counts) {
            if (row.layer != i) continue;
            expected.push_back(row.type);
            EXPECT_EQ(of_type(on_layer, row.type).size(), static_cast<size_t>(row.count))
                << "layer " << i << ", type " << row.type;
        }
        for (FrameObject* o : on_layer) {
            if (std::find(seen.begin(), seen.end(), o->type_id) == seen.end()) {
                seen.push_back(o->type_id);
            }
        }
        EXPECT_EQ(seen, expected) << "layer " << i;
    }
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
    // The interface layers hold the overlay set's runs; "UI" adds one sticker per image.
    for (int32_t j = 0; j < 7; ++j) {
        const int32_t index = first_overlay_layer + j;
        const LayoutRun run = level_overlay_run(overlay_order[j], index);
        EXPECT_EQ(run.count, overlay_run_sizes[j]);
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(index));
        const size_t stickers = overlay_order[j] == OverlayLayer::UI ? 3 : 0;
        EXPECT_EQ(of_type(on_layer, type_Sticker).size(), stickers);
        ASSERT_EQ(on_layer.size(), run.count + stickers) << "layer " << index;
        for (size_t k = 0; k < run.count; ++k) {
            EXPECT_EQ(on_layer[k]->x, stands_at(on_layer[k], run.placements[k].x)) << "layer " << index << " row " << k;
            EXPECT_EQ(on_layer[k]->y, stands_at(on_layer[k], run.placements[k].y)) << "layer " << index << " row " << k;
        }
    }
    EXPECT_EQ(all_in_order().size(), 1959u);
}

TEST_F(Layout24Test, FixedRowsStandAtTheirPlaces) {
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    for (const Placed& p : telling) {
        const std::vector<FrameObject*>& on_layer = by_layer[p.layer];
        ASSERT_LE(p.position, static_cast<int32_t>(on_layer.size()));
        const FrameObject* o = on_layer[p.position - 1];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y),
                  std::make_tuple(p.type, stands_at(o, p.x), stands_at(o, p.y)))
            << "layer " << p.layer << ", position " << p.position;
    }
    // The fractional positions are the stored doubles, not rounded.
    const std::vector<FrameObject*> e = placed(earth);
    EXPECT_EQ(e[360]->x, 6360.35986328);
    EXPECT_EQ(e[362]->y, 1561.92260742);
    const std::vector<FrameObject*> o = placed(overlay);
    EXPECT_EQ(o[1631 - 1448]->x, 12164.5292969);
    EXPECT_EQ(o[1632 - 1448]->y, 856.626586914);
}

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

TEST_F(Layout24Test, TheTailComesLastOnItsLayersAtItsPlacedMembers) {
    // Groups in the order of their placed members: the soldier (placement 1400) comes between
    // the cooks 1395 and 1401.
    std::vector<FrameObject*> on_stage = in_z_order(f.layer(stage));
    ASSERT_EQ(on_stage.size(), 129u);
    const std::tuple<int32_t, double, double> stage_tail_rows[] = {
        {type_CameraFocus, 300, 2451},       {type_SpeedTimerEnd, 300, 2451},
        {type_QuimboBox, 300, 2451},         {type_QuimboBox2, 300, 2451},
        {type_CarriedProp, 6798, 1910},      {type_CarriedProp, 1361, 2487},
        {type_CarriedProp, 12275, 1718},     {type_CarriedProp, 9592, 1718},
        {type_CopterParticles, 12204, 1562}, {type_CarriedProp, 4731, 2378},
        {type_CarriedProp, 4528, 2346},      {type_GrappleChain, 318, 2373}};
    for (size_t i = 0; i < stage_tail; ++i) {
        const FrameObject* o = on_stage[117 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), stage_tail_rows[i]) << i;
    }
    std::vector<FrameObject*> ui = in_z_order(f.layer(16));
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
