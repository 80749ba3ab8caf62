// Layout "4-2" entered through the frame switch: instances per layer and type. The frame settings, the layers, entering again, the group links, the On created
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

// Per layer: its placements, the container tail left out.
struct LayerPlaced {
    const char* name;
    int32_t placed;
};

const LayerPlaced layers[] = {
    {"Sky", 0},
    {"PX8", 16},
    {"PX7", 2},
    {"PX6", 8},
    {"PX54", 6},
    {"PX53", 2},
    {"PX52", 7},
    {"distcolor", 0},
    {"PX5", 27},
    {"PX51", 23},
    {"OceanBG", 5},
    {"distcolor2", 0},
    {"PX4", 19},
    {"PX3", 28},
    {"PX2", 131},
    {"PX1", 85},
    {"StageBG", 879},
    {"Smoke", 0},
    {"Earth", 88},
    {"Stage", 288},
    {"Water", 5},
    {"Overlay", 183},
    {"UI", 95},
    {"Mask", 1},
    {"Pause", 29},
    {"OptionsBase", 7},
    {"Options", 50},
    {"Controls", 46},
    {"InputConfirm", 7},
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
