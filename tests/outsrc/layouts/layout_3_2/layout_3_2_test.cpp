// Layout "3-2" entered through the frame switch: the 22 layers, instances per layer and type, the
// rows the level fixes at their exact places and the interleaved container tail. The frame
// settings, entering again, the group links and the On created triggers are checked for every
// level in level_layouts_test.cpp.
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
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_3_2_expect.inc"

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax;
    bool visible;
    float opacity;
    bool own_texture;
};

const LayerExpect layers[] = {
    {"Sky", 41, 0, true, 1.0f, false},
    {"PX7", 55, 0.0500000007451, true, 1.0f, false},
    {"PX6", 46, 0.10000000149, true, 1.0f, false},
    {"PX53", 59, 0.15000000596, true, 1.0f, false},
    {"PX52", 60, 0.25, true, 1.0f, false},
    {"PX5", 47, 0.449999988079, true, 1.0f, false},
    {"PX4", 48, 0.800000011921, true, 1.0f, false},
    {"PX3", 49, 0.850000023842, true, 1.0f, false},
    {"PX2", 50, 0.939999997616, true, 1.0f, true},
    {"PX1", 51, 0.959999978542, true, 1.0f, true},
    {"StageBG", 9, 1, true, 1.0f, true},
    {"Smoke", 52, 1, true, 0.75f, false},
    {"Earth", 10, 1, true, 1.0f, true},
    {"Stage", 11, 1, true, 1.0f, true},
    {"Overlay", 54, 1, true, 1.0f, false},
    {"Mask", 42, 0, true, 0.4f, false},
    {"UI", 43, 0, true, 1.0f, false},
    {"Pause", 44, 0, false, 1.0f, false},
    {"OptionsBase", 26, 0, false, 1.0f, false},
    {"Options", 27, 0, true, 1.0f, true},
    {"Controls", 28, 0, true, 1.0f, false},
    {"InputConfirm", 29, 0, false, 1.0f, false},
};

constexpr int32_t stage_layer = 13;
constexpr int32_t first_overlay_layer = 15;
constexpr int32_t ui_layer = 16;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
// Placements per layer 0 to 14, the tail left out.
constexpr int32_t placed_per_layer[] = {0,  1,   1, 1, 1, 1, 4, 52, 112, 89, 1445, 0, 1035, 28,
                                        104};

struct Layout32Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 23;
        f.update(1.0 / 60.0);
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

TEST_F(Layout32Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 22);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("sky")], 0);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("SKY")], 0);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("stage")], 13);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("inputconfirm")], 21);
    for (int32_t i = 0; i < 22; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-641, -199) to (36004, 3028).
        EXPECT_EQ(l.grid.columns(), 144);
        EXPECT_EQ(l.grid.rows(), 13);
        EXPECT_EQ(l.parallax_x, e.parallax);
        EXPECT_EQ(l.parallax_y, e.parallax);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        // The start-of-layout events hide the menu layers 17 to 21.
        if (i < 17) EXPECT_EQ(l.visible != 0, e.visible);
        if (i == 0) {
            EXPECT_EQ(l.background_red, 120);
            EXPECT_EQ(l.background_green, 145);
            EXPECT_EQ(l.background_blue, 153);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        // Only "Mask" draws through an effect: chain 1, without parameters.
        const bool mask = i == first_overlay_layer;
        EXPECT_EQ(l.effect_key, mask ? 16u : 0u);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, mask ? 1 : 0);
        EXPECT_EQ(l.effect_params->used_count(), 0);
    }
}

TEST_F(Layout32Test, EachLayerHoldsItsTypesInTheirNumbers) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        // "Stage" ends with the fourteen instances of the tail.
        const size_t tail = i == stage_layer ? 14 : 0;
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(i));
        ASSERT_EQ(on_layer.size(), placed_per_layer[i] + tail) << "layer " << i;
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
        const size_t stickers = index == ui_layer ? 3 : 0;
        EXPECT_EQ(of_type(on_layer, type_Sticker).size(), stickers);
        ASSERT_EQ(on_layer.size(), run.count + stickers) << "layer " << index;
        for (size_t k = 0; k < run.count; ++k) {
            EXPECT_EQ(on_layer[k]->x, stands_at(on_layer[k], run.placements[k].x)) << "layer " << index << " row " << k;
            EXPECT_EQ(on_layer[k]->y, stands_at(on_layer[k], run.placements[k].y)) << "layer " << index << " row " << k;
        }
    }
    EXPECT_EQ(all_in_order().size(), 3126u);
    EXPECT_TRUE(in_z_order(f.layer(0)).empty());  // "Sky" only paints its colour
    EXPECT_EQ(f.layer(11).instance_count, 0);  // "Smoke" is set up and stays empty
    // Collectibles: 330 on "StageBG" and 280 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_Collectible).size(), 330u);
    EXPECT_EQ(of_type(in_z_order(f.layer(12)), type_Collectible).size(), 280u);
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_JellyBlob).size(), 325u);
}

TEST_F(Layout32Test, FixedRowsStandAtTheirPlaces) {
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
