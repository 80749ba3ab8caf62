// Layout "2-3" entered through the frame switch: the 21 layers with their effects, instances per
// layer and type, the rows the level fixes at their exact places and the container tail in the
// order its groups were placed. The frame settings, entering again, the group links and the On
// created triggers are checked for every level in level_layouts_test.cpp.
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
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_2_3_expect.inc"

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

// Parallax values other than 0, 1 and 0.25 are single-precision values widened to double.
const LayerExpect layers[] = {
    {"Sky", 41, 0.25, 0.25, true, 1.0f, false, 0, 0, 0},
    {"PX7", 55, double{0.35f}, double{0.35f}, true, 1.0f, false, 128, 8, 6},
    {"PX6", 46, double{0.4f}, double{0.4f}, true, 1.0f, false, 128, 8, 6},
    {"PX5", 47, double{0.45f}, double{0.45f}, true, 1.0f, false, 0, 0, 0},
    {"PX4", 48, double{0.85f}, double{0.85f}, true, 1.0f, false, 0, 0, 0},
    {"PX3", 49, double{0.94f}, double{0.95f}, true, 1.0f, false, 0, 0, 0},
    {"PX2", 50, double{0.96f}, double{0.97f}, true, 1.0f, true, 0, 0, 0},
    {"PX1", 51, double{0.98f}, double{0.99f}, true, 1.0f, true, 0, 0, 0},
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
// Placements per layer 0 to 13 and the tail each of them gets.
constexpr int32_t placed_per_layer[] = {3, 1, 27, 8, 29, 38, 113, 23, 540, 0, 62, 42, 210, 128};
constexpr int32_t tail_per_layer[] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 22, 0};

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
        f.requested_frame = 16;
        f.update(1.0 / 60.0);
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

TEST_F(Layout23Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 21);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("stagebg2")], -1);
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

TEST_F(Layout23Test, EachLayerHoldsItsTypesInTheirNumbers) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(i));
        ASSERT_EQ(on_layer.size(), static_cast<size_t>(placed_per_layer[i] + tail_per_layer[i]))
            << "layer " << i;
        on_layer.resize(placed_per_layer[i]);
        for (const TypeCount& row : counts) {
            if (row.layer != i) continue;
            EXPECT_EQ(of_type(on_layer, row.type).size(), static_cast<size_t>(row.count))
                << "layer " << i << ", type " << row.type;
        }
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
    EXPECT_EQ(all_in_order().size(), 1486u);
    EXPECT_EQ(f.layer(9).instance_count, 0);  // "Smoke" is set up and stays empty
}

TEST_F(Layout23Test, FixedRowsStandAtTheirPlaces) {
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    for (const Placed& p : telling) {
        const std::vector<FrameObject*>& on_layer = by_layer[p.layer];
        ASSERT_LE(p.position, static_cast<int32_t>(on_layer.size()));
        const FrameObject* o = on_layer[p.position - 1];
        EXPECT_EQ(point_of(o), Point(p.type, p.x, p.y))
            << "layer " << p.layer << ", position " << p.position;
    }
}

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
