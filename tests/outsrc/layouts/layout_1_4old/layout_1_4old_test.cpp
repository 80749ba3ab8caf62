// Layout "1-4Old" entered through the frame switch: the layer-name table, the 19 layers with the
// water shader's parameters, instances per layer and type and the container tail in the placement
// order of its groups. The frame settings, entering again, the group links, the On created triggers
// and the rows the level fixes (its testdata) are checked for every level in
// level_layouts_test.cpp.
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

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    uint64_t effect_key;
    int32_t chain;
    int32_t placed;  // rows the layout places on it
    int32_t tail;    // container members it adds after them
};

const LayerExpect layers[] = {
    {"Sky", 41, 0, 0, true, 1.0f, false, 0, 0, 16, 0},
    {"SkyMask", 45, 0, 0, true, 1.0f, false, 0, 0, 1, 0},
    {"PX7", 55, 0.300000011921, 0.300000011921, true, 1.0f, false, 0, 0, 4, 0},
    {"PX6", 46, 0.40000000596, 0.40000000596, true, 1.0f, false, 0, 0, 5, 0},
    {"PX5", 47, 0.600000023842, 0.600000023842, true, 1.0f, false, 0, 0, 11, 0},
    {"PX4", 48, 0.850000023842, 0.850000023842, true, 1.0f, false, 0, 0, 0, 0},
    {"PX3", 49, 0.939999997616, 0.949999988079, true, 1.0f, false, 0, 0, 1, 0},
    {"PX2", 50, 0.959999978542, 0.97000002861, true, 1.0f, true, 0, 0, 97, 0},
    {"PX1", 51, 0.980000019073, 0.990000009537, true, 1.0f, true, 0, 0, 219, 0},
    {"StageBG", 9, 1, 1, true, 1.0f, false, 0, 0, 764, 0},
    {"Smoke", 52, 1, 1, true, 0.75f, false, 0, 0, 0, 0},
    {"Earth", 10, 1, 1, true, 1.0f, true, 0, 0, 241, 0},
    {"Stage", 11, 1, 1, true, 1.0f, true, 0, 0, 582, 12},
    {"Water", 53, 1, 1, true, 1.0f, false, 224, 14, 65, 0},
    {"Overlay", 54, 1, 1, true, 1.0f, false, 0, 0, 54, 0},
    {"Silhouette", 78, 1, 1, true, 1.0f, false, 0, 0, 0, 0},
    {"Mask", 42, 0, 0, true, 0.4f, false, 16, 1, 1, 0},
    {"UI", 43, 0, 0, true, 1.0f, false, 0, 0, 95, 3},
    {"Pause", 44, 0, 0, false, 1.0f, false, 0, 0, 29, 0},
};

// Row counts per layer and object type that the level fixes.
const TypeCount type_counts[] = {
    {0, type_Rain, 16},          {1, type_ScreenMask, 1},    {2, type_Stage14OldDecor, 4},
    {3, type_Stage14OldDecor, 5}, {4, type_Stage14OldDecor, 11}, {6, type_DriftTiles, 1},
    {7, type_ThemeDecor, 83},    {7, type_GroundFill, 7},    {7, type_SceneryProp, 3},
    {7, type_CommonDecor, 3},    {7, type_Scenery, 1},       {8, type_ThemeDecor, 106},
    {8, type_GroundFill, 66},    {8, type_WallDecal, 25},    {8, type_SceneryProp, 14},
    {8, type_CommonDecor, 8},    {12, type_WheelSocket, 2},  {12, type_NarlingSpawner, 1},
    {12, type_QuimboPlayer, 1},  {12, type_QuimboDrill, 1},  {12, type_Camera, 1},
    {12, type_CommonTilemap, 1}, {12, type_BreakableWall, 52}, {12, type_Beetle, 5},
    {12, type_PathLine, 10},     {12, type_PatrolZone, 10},  {16, type_ScreenMask, 1},
    {17, type_StickerImage, 3},
};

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

TEST_F(Layout14OldTest, LayersAndTheLayerNameTable) {
    ASSERT_EQ(f.layer_count(), 19);
    for (int32_t i = 0; i < 19; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-641, -590) to (7521, 2550).
        EXPECT_EQ(l.grid.columns(), 32);
        EXPECT_EQ(l.grid.rows(), 13);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (i == 0) {
            EXPECT_EQ(l.background_red, 89);
            EXPECT_EQ(l.background_green, 104);
            EXPECT_EQ(l.background_blue, 114);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), i == 13 ? 9 : 0);
    }
    // "Water" carries the nine inputs of its shader at chain position 0.
    const double water[] = {0.1, 0.3, 0.3, 3, 4, 7, 180, 400, 0.3};
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(f.layer(13).effect_params->get(k << 16), water[k]) << "parameter " << k;
    }
    EXPECT_EQ(f.get_layer_index(53, 0xffff), 13);
    EXPECT_EQ(f.get_layer_index(26, 0xffff), 0xffff);  // no options layers here
    RuntimeString silhouette;
    silhouette.assign_cstr("SILHOUETTE");
    EXPECT_EQ(f.find_layer_index(silhouette, -1), 15);
    silhouette.destroy();
}

TEST_F(Layout14OldTest, EachLayerHoldsItsRowsAndItsTypesInTheirNumbers) {
    for (int32_t i = 0; i < 19; ++i) {
        EXPECT_EQ(static_cast<int32_t>(in_z_order(f.layer(i)).size()),
                  layers[i].placed + layers[i].tail)
            << layers[i].name;
    }
    for (const TypeCount& row : type_counts) {
        EXPECT_EQ(of_type(in_z_order(f.layer(row.layer)), row.type).size(),
                  static_cast<size_t>(row.count))
            << "layer " << row.layer << ", type " << row.type;
    }
    // The 229 collectibles lie on "StageBG" and "Earth" only.
    const std::vector<FrameObject*> all = all_in_order();
    const std::vector<FrameObject*> collectibles = of_type(all, type_Collectible);
    EXPECT_EQ(collectibles.size(), 229u);
    for (const FrameObject* o : collectibles) {
        EXPECT_TRUE(o->layer == &f.layer(9) || o->layer == &f.layer(11));
    }
    EXPECT_EQ(of_type(all, type_InputGlyph).size(), 5u);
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
