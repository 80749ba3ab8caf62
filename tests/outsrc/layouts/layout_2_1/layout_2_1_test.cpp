// Layout "2-1" entered through the frame switch: the 21 layers with their effects, instances per
// layer and type, the rows the level fixes at their exact places and the container tail. The frame
// settings, entering again, the group links and the On created triggers are checked for every
// level in level_layouts_test.cpp.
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

constexpr int32_t first_overlay_layer = 14;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
// Placements per layer 0 to 13, the tail left out.
constexpr int32_t placed_per_layer[] = {3,   1, 27,  8,   0,   89,  10,
                                        129, 653, 0, 220, 228, 132, 219};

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

TEST_F(Layout21Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 21);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("px7")], 1);
    for (int32_t i = 0; i < 21; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-641, -199) to (13000, 3008).
        EXPECT_EQ(l.grid.columns(), 54);
        EXPECT_EQ(l.grid.rows(), 13);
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

TEST_F(Layout21Test, EachLayerHoldsItsTypesInTheirNumbersAndFirstAppearanceOrder) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        // "Stage" ends with the five partners of the tail.
        const size_t tail = i == 12 ? 5 : 0;
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(i));
        ASSERT_EQ(on_layer.size(), placed_per_layer[i] + tail) << "layer " << i;
        on_layer.resize(placed_per_layer[i]);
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
    EXPECT_EQ(all_in_order().size(), 1962u);
    // Every collectible of the level lies on "StageBG" or "Earth": 45 and 201.
    EXPECT_EQ(of_type(in_z_order(f.layer(8)), type_Collectible).size(), 45u);
    EXPECT_EQ(of_type(in_z_order(f.layer(11)), type_Collectible).size(), 201u);
}

TEST_F(Layout21Test, FixedRowsStandAtTheirPlaces) {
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
}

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
}

TEST_F(Layout21Test, TheTailComesLastOnItsLayersAtItsPlacedMembers) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    ASSERT_EQ(stage.size(), 137u);
    const std::tuple<int32_t, double, double> stage_tail[] = {
        {type_CameraFocus, 300, 783}, {type_SpeedTimerEnd, 300, 783},
        {type_QuimboBox, 300, 783},   {type_QuimboBox2, 300, 783},
        {type_GrappleChain, 307, 668}};
    for (int32_t i = 0; i < 5; ++i) {
        const FrameObject* o = stage[132 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), stage_tail[i]) << i;
    }
    std::vector<FrameObject*> ui = in_z_order(f.layer(15));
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
