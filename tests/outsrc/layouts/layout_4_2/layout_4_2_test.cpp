// Layout "4-2" entered through the frame switch: the 29 layers with the "Water" effect and
// instances per layer and type. The frame settings, entering again, the group links, the On created
// triggers, the rows the level fixes and the container tail (its testdata) are checked for every
// level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_2.h"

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

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t placed;  // placements, the container tail left out
};

const LayerExpect layers[] = {
    {"Sky", 41, 0, 0, true, 1.0f, false, 0},
    {"PX8", 64, 0.0500000007451, 0.0500000007451, true, 1.0f, false, 16},
    {"PX7", 55, 0.070000000298, 0.449999988079, true, 1.0f, false, 2},
    {"PX6", 46, 0.10000000149, 0.5, true, 1.0f, false, 8},
    {"PX54", 65, 0.25, 0.600000023842, true, 1.0f, false, 6},
    {"PX53", 59, 0.300000011921, 0.649999976158, true, 1.0f, false, 2},
    {"PX52", 60, 0.40000000596, 0.75, true, 1.0f, false, 7},
    {"distcolor", 66, 1, 1, true, 0.4f, false, 0},
    {"PX5", 47, 0.449999988079, 0.800000011921, true, 1.0f, false, 27},
    {"PX51", 67, 0.699999988079, 0.699999988079, true, 1.0f, false, 23},
    {"OceanBG", 61, 1, 1, true, 1.0f, false, 5},
    {"distcolor2", 68, 1, 1, true, 0.1f, false, 0},
    {"PX4", 48, 0.800000011921, 0.800000011921, true, 1.0f, false, 19},
    {"PX3", 49, 0.850000023842, 0.850000023842, true, 1.0f, false, 28},
    {"PX2", 50, 0.939999997616, 0.939999997616, true, 1.0f, false, 131},
    {"PX1", 51, 0.959999978542, 0.959999978542, true, 1.0f, false, 85},
    {"StageBG", 9, 1, 1, true, 1.0f, false, 879},
    {"Smoke", 52, 1, 1, true, 0.75f, false, 0},
    {"Earth", 10, 1, 1, true, 1.0f, true, 88},
    {"Stage", 11, 1, 1, true, 1.0f, true, 288},
    {"Water", 53, 1, 1, true, 1.0f, false, 5},
    {"Overlay", 54, 1, 1, true, 1.0f, false, 183},
    {"UI", 43, 0, 0, true, 1.0f, false, 95},
    {"Mask", 42, 0, 0, true, 0.4f, false, 1},
    {"Pause", 44, 0, 0, false, 1.0f, false, 29},
    {"OptionsBase", 26, 0, 0, false, 1.0f, false, 7},
    {"Options", 27, 0, 0, true, 1.0f, true, 50},
    {"Controls", 28, 0, 0, true, 1.0f, false, 46},
    {"InputConfirm", 29, 0, 0, false, 1.0f, false, 7},
};

constexpr int32_t stage_layer = 19;
constexpr int32_t ui_layer = 22;

struct Layout42Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 30;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 30);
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

TEST_F(Layout42Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 29);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Lava")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("DISTCOLOR2")], 11);
    const std::tuple<int32_t, uint8_t, uint8_t, uint8_t> backgrounds[] = {
        {0, 124, 148, 132}, {7, 32, 63, 52}, {11, 102, 204, 204}};
    for (int32_t i = 0; i < 29; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-641, -199) to (18976, 3008).
        EXPECT_EQ(l.grid.columns(), 77);
        EXPECT_EQ(l.grid.rows(), 13);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        const auto* bg = std::find_if(std::begin(backgrounds), std::end(backgrounds),
                                      [&](const auto& b) { return std::get<0>(b) == i; });
        if (bg != std::end(backgrounds)) {
            EXPECT_EQ(l.background_red, std::get<1>(*bg));
            EXPECT_EQ(l.background_green, std::get<2>(*bg));
            EXPECT_EQ(l.background_blue, std::get<3>(*bg));
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        // "Water" draws through chain 15 with twelve parameters, "Mask" through chain 1.
        const uint64_t key = i == 20 ? 0xF0u : i == 23 ? 0x10u : 0u;
        EXPECT_EQ(l.effect_key, key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, static_cast<int32_t>(key >> 4));
        EXPECT_EQ(l.effect_params->used_count(), i == 20 ? 12 : 0);
    }
}

TEST_F(Layout42Test, EachLayerHoldsItsPlacementsAndTheTail) {
    int32_t total = 0;
    for (int32_t i = 0; i < 29; ++i) {
        const size_t tail = i == stage_layer ? 17 : i == ui_layer ? 3 : 0;
        EXPECT_EQ(in_z_order(f.layer(i)).size(), layers[i].placed + tail) << layers[i].name;
        total += layers[i].placed;
    }
    EXPECT_EQ(total, 2037);
    EXPECT_EQ(all_in_order().size(), 2057u);
    // Per type, on the layers whose make-up the level fixes.
    const std::tuple<int32_t, int32_t, size_t> per_type[] = {
        {13, type_FissureWall, 6},       {13, type_TallHouse, 6},
        {9, type_ParallaxWindow, 23},    {12, type_ParallaxWindow, 19},
        {1, type_Rain, 16},              {10, type_Stage42Panel, 5},
        {18, type_Collectible, 55},      {18, type_WoodenPost, 29},
        {19, type_BreakableWall, 101},   {19, type_BuildingPart, 41},
        {19, type_BreakableHouse, 24},   {19, type_Narling, 17},
        {19, type_PanicNarling, 17},     {19, type_PipeEnemy, 15},
        {19, type_FallingBlock, 13},     {19, type_FissureWall, 13},
        {19, type_NarPlane, 12},         {19, type_CarrierArm, 12},
        {19, type_FloatingDeck, 3},      {19, type_SecretTreasure, 2},
        {19, type_PipeEnemyAim, 15},     {19, type_SpeedTimerEnd, 1},
        {19, type_GrappleChain, 1},      {22, type_Sticker, 3},
        {22, type_InputGlyph, 3},
    };
    for (const auto& [layer, type, count] : per_type) {
        EXPECT_EQ(of_type(in_z_order(f.layer(layer)), type).size(), count)
            << "layer " << layer << ", type " << type;
    }
    // Layers 22 to 28 carry the level overlay set's runs as they stand.
    const OverlayLayer overlay[] = {OverlayLayer::UI,      OverlayLayer::Mask,
                                    OverlayLayer::Pause,   OverlayLayer::OptionsBase,
                                    OverlayLayer::Options, OverlayLayer::Controls,
                                    OverlayLayer::InputConfirm};
    for (int32_t j = 0; j < 7; ++j) {
        const int32_t index = 22 + j;
        const LayoutRun run = level_overlay_run(overlay[j], index);
        const std::vector<FrameObject*> on_layer = in_z_order(f.layer(index));
        ASSERT_EQ(run.count, static_cast<size_t>(layers[index].placed));
        for (size_t k = 0; k < run.count; ++k) {
            EXPECT_EQ(on_layer[k]->x, stands_at(on_layer[k], run.placements[k].x)) << "layer " << index << " row " << k;
            EXPECT_EQ(on_layer[k]->y, stands_at(on_layer[k], run.placements[k].y)) << "layer " << index << " row " << k;
        }
    }
    // Every instance lies within the broadphase extent.
    for (int32_t i = 0; i < 22; ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= -641 && o->y >= -199 && o->x <= 18976 && o->y <= 3008)
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
}

TEST_F(Layout42Test, DestroyingAMemberTakesItsWholeGroupAndNothingElse) {
    const std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    const std::vector<FrameObject*> enemies = of_type(stage, type_PipeEnemy);
    const std::vector<FrameObject*> aims = of_type(stage, type_PipeEnemyAim);
    ASSERT_EQ(enemies.size(), 15u);
    ASSERT_EQ(aims.size(), 15u);
    enemies[3]->destroy();
    for (size_t i = 0; i < 15; ++i) {
        const bool gone = i == 3;
        EXPECT_EQ((enemies[i]->flags & flag_destroyed) != 0, gone) << i;
        EXPECT_EQ((aims[i]->flags & flag_destroyed) != 0, gone) << i;
    }
    // Any player-group member takes all five; the drill beside them stays.
    of_type(stage, type_QuimboBox)[0]->destroy();
    for (int32_t type : {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox,
                         type_QuimboBox2}) {
        EXPECT_NE(of_type(stage, type)[0]->flags & flag_destroyed, 0u) << type;
    }
    EXPECT_EQ(of_type(stage, type_QuimboDrill)[0]->flags & flag_destroyed, 0u);
}

}  // namespace
