// Layout "2-A" entered through the frame switch: the 22 layers with their effects, instances per
// layer and type, the rows the level fixes at their exact places, the earth layer's spans and the
// container tail. The frame settings, entering again, the group links and the On created triggers
// are checked for every level in level_layouts_test.cpp.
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
    {"Sky", 41, 0.10000000149, 0.20000000298, true, 1.0f, false, 0, 0, 0},
    {"SkyMask", 45, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"PX7", 55, 0.0799999982119, 0.77999997139, true, 1.0f, false, 0, 0, 0},
    {"PX6", 46, 0.10000000149, 0.829999983311, true, 1.0f, false, 0, 0, 0},
    {"PX5", 47, 0.15000000596, 0.850000023842, true, 1.0f, false, 0, 0, 0},
    {"PX4", 48, 0.850000023842, 0.850000023842, true, 1.0f, false, 0, 0, 0},
    {"PX3", 49, 0.920000016689, 0.920000016689, true, 1.0f, false, 0, 0, 0},
    {"PX2", 50, 0.959999978542, 0.97000002861, true, 1.0f, true, 0, 0, 0},
    {"PX1", 51, 0.980000019073, 0.990000009537, true, 1.0f, true, 0, 0, 0},
    {"StageBG", 9, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Smoke", 52, 1, 1, true, 0.75f, false, 0, 0, 0},
    {"Earth", 10, 1, 1, true, 1.0f, true, 0, 0, 0},
    {"Stage", 11, 1, 1, true, 1.0f, true, 0, 0, 0},
    {"Water", 53, 1, 1, true, 1.0f, false, 224, 14, 9},
    {"Overlay", 54, 1, 1, true, 1.0f, false, 0, 0, 0},
    {"Mask", 42, 0, 0, true, 0.4f, false, 16, 1, 0},
    {"UI", 43, 0, 0, true, 1.0f, false, 0, 0, 0},
    {"Pause", 44, 0, 0, false, 1.0f, false, 0, 0, 0},
    {"OptionsBase", 26, 0, 0, false, 1.0f, false, 0, 0, 0},
    {"Options", 27, 0, 0, true, 1.0f, true, 0, 0, 0},
    {"Controls", 28, 0, 0, true, 1.0f, false, 0, 0, 0},
    {"InputConfirm", 29, 0, 0, false, 1.0f, false, 0, 0, 0},
};

constexpr int32_t first_overlay_layer = 15;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
// Placements per layer 0 to 14, the tail left out.
constexpr int32_t placed_per_layer[] = {0,   1, 3,   9, 8,   3,   50, 199,
                                        142, 489, 0, 288, 114, 6, 56};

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

TEST_F(Layout2ATest, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 22);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("wAtEr")], 13);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Lava")], -1);
    for (int32_t i = 0; i < 22; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-790, -266) to (25586, 1722).
        EXPECT_EQ(l.grid.columns(), 104);
        EXPECT_EQ(l.grid.rows(), 8);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (i == 0) {
            EXPECT_EQ(l.background_red, 109);
            EXPECT_EQ(l.background_green, 167);
            EXPECT_EQ(l.background_blue, 175);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), e.param_count);
    }
    // The water shader: speed, speed_x, speed_y, intensity, frequency, angle, delta, intence,
    // emboss, as exact doubles.
    const double water[9] = {0.1, 0.3, 0.3, 2, 4, 7, 180, 400, 0.3};
    for (int32_t p = 0; p < 9; ++p) {
        EXPECT_EQ(f.layer(13).effect_params->get(p << 16, -1.0), water[p]) << "parameter " << p;
    }
}

TEST_F(Layout2ATest, EachLayerHoldsItsTypesInTheirNumbersAndFirstAppearanceOrder) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        // "Stage" ends with the twelve members of the tail.
        const size_t tail = i == 12 ? 12 : 0;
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
    EXPECT_EQ(all_in_order().size(), 1618u);
}

TEST_F(Layout2ATest, FixedRowsStandAtTheirPlaces) {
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

TEST_F(Layout2ATest, TheTailComesLastOnItsLayersAtItsPlacedMembers) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    ASSERT_EQ(stage.size(), 126u);
    const std::tuple<int32_t, double, double> stage_tail[] = {
        {type_CopterParticles, 5696, 485},  {type_CopterParticles, 10822, 914},
        {type_CopterParticles, 10606, 944}, {type_CopterParticles, 7829, 1068},
        {type_CopterParticles, 7899, 1068}, {type_CopterParticles, 7971, 1068},
        {type_CopterParticles, 7756, 1068}, {type_CameraFocus, 496, 1086},
        {type_SpeedTimerEnd, 496, 1086},    {type_QuimboBox, 496, 1086},
        {type_QuimboBox2, 496, 1086},       {type_GrappleChain, 462, 1083}};
    for (int32_t i = 0; i < 12; ++i) {
        const FrameObject* o = stage[114 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), stage_tail[i]) << i;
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
