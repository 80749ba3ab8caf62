// Layout "4-A" entered through the frame switch: the 24 layers, instances per layer and type, the
// rows the level fixes at their exact places, the coins and their jelly blobs and the container
// tail. The frame settings, entering again, the group links and the On created triggers are
// checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_a.h"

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

#include "testdata/layout_4_a_expect.inc"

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
    {"PX5", 47, 0.449999988079, true, 1.0f, false},
    {"distcolor", 66, 1, true, 0.5f, false},
    {"PX4", 48, 0.800000011921, true, 1.0f, false},
    {"PX3", 49, 0.850000023842, true, 1.0f, false},
    {"PX2", 50, 0.939999997616, true, 1.0f, false},
    {"PX1", 51, 0.959999978542, true, 1.0f, true},
    {"StageBG", 9, 1, true, 1.0f, false},
    {"Smoke", 52, 1, true, 0.75f, false},
    {"Lava", 56, 1, true, 1.0f, true},
    {"Earth", 10, 1, true, 1.0f, true},
    {"Stage", 11, 1, true, 1.0f, true},
    {"Jelly", 74, 1, true, 0.7f, false},
    {"Overlay", 54, 1, true, 1.0f, false},
    {"UI", 43, 0, true, 1.0f, false},
    {"Mask", 42, 0, true, 0.4f, false},
    {"Pause", 44, 0, false, 1.0f, false},
    {"OptionsBase", 26, 0, false, 1.0f, false},
    {"Options", 27, 0, true, 1.0f, true},
    {"Controls", 28, 0, true, 1.0f, false},
    {"InputConfirm", 29, 0, false, 1.0f, false},
    {"Layer 0", 1, 1, true, 1.0f, false},
};

constexpr int32_t stage_layer = 13;
constexpr int32_t first_overlay_layer = 16;
constexpr int32_t ui_layer = 16;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::UI,          OverlayLayer::Mask,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {95, 1, 29, 7, 50, 46, 7};
// Placements per layer 0 to 15, the tail left out.
constexpr int32_t placed_per_layer[] = {0, 9, 2, 0, 0, 33, 69, 64, 37, 531, 0, 179, 182, 145, 12, 184};

struct Layout4ATest : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 33;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 33);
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

TEST_F(Layout4ATest, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 24);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("bg")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("STAGE")], 13);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("stage")], 13);
    for (int32_t i = 0; i < 24; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-1403, -478) to (13182, 3921).
        EXPECT_EQ(l.grid.columns(), 57);
        EXPECT_EQ(l.grid.rows(), 18);
        EXPECT_EQ(l.parallax_x, e.parallax);
        EXPECT_EQ(l.parallax_y, e.parallax);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (i == 0) {
            EXPECT_EQ(std::make_tuple(l.background_red, l.background_green, l.background_blue),
                      std::make_tuple(139, 185, 154));
            EXPECT_EQ(l.background_alpha, 255);
        } else if (i == 4) {
            EXPECT_EQ(std::make_tuple(l.background_red, l.background_green, l.background_blue),
                      std::make_tuple(148, 185, 183));
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        // "Jelly" blends additively (mode 1, no effect); "Mask" draws through effect 1.
        const uint64_t key = i == 14 ? 1u : i == 17 ? 16u : 0u;
        EXPECT_EQ(l.effect_key, key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, i == 17 ? 1 : 0);
        EXPECT_EQ(l.effect_params->used_count(), 0);
    }
}

TEST_F(Layout4ATest, EachLayerHoldsItsTypesInTheirNumbersAndFirstAppearanceOrder) {
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (const TypeCount& row : counts) listed[row.layer] += row.count;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(listed[i], placed_per_layer[i]) << "layer " << i;
        // "Stage" ends with the speed-timer end marker and the grapple chain of the tail.
        const size_t tail = i == stage_layer ? 2 : 0;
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
        const size_t stickers = index == ui_layer ? 3 : 0;
        EXPECT_EQ(of_type(on_layer, type_Sticker).size(), stickers);
        ASSERT_EQ(on_layer.size(), run.count + stickers) << "layer " << index;
        for (size_t k = 0; k < run.count; ++k) {
            EXPECT_EQ(on_layer[k]->x, stands_at(on_layer[k], run.placements[k].x)) << "layer " << index << " row " << k;
            EXPECT_EQ(on_layer[k]->y, stands_at(on_layer[k], run.placements[k].y)) << "layer " << index << " row " << k;
        }
    }
    EXPECT_EQ(all_in_order().size(), 1687u);
    for (int32_t empty : {0, 3, 4, 10, 23}) {
        EXPECT_EQ(in_z_order(f.layer(empty)).size(), 0u) << "layer " << empty;
    }
    // Collectibles: 73 on "StageBG" and 166 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(9)), type_Collectible).size(), 73u);
    EXPECT_EQ(of_type(in_z_order(f.layer(12)), type_Collectible).size(), 166u);
}

TEST_F(Layout4ATest, FixedRowsStandAtTheirPlaces) {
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
    // The two camera zones turned by 45 degrees keep their fractional positions as written.
    const std::vector<FrameObject*>& overlay = by_layer[15];
    EXPECT_EQ(overlay[102]->x, 10204.9902344);
    EXPECT_EQ(overlay[102]->y, 417.330993652);
    EXPECT_EQ(overlay[104]->x, 10267.7382812);
    EXPECT_EQ(overlay[104]->y, 480.261657715);
}

TEST_F(Layout4ATest, CoinsAndTheirJellyBlobs) {
    // Every jelly blob of "StageBG" is the placement right after a coin, at its x and 4 or 5
    // above it, so that it is drawn over it.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(9));
    int32_t blobs = 0, four = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        const FrameObject* blob = stage_bg[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        const FrameObject* coin = stage_bg[i - 1];
        EXPECT_EQ(coin->type_id, type_Collectible) << i;
        EXPECT_EQ(blob->x, coin->x) << i;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i << ": " << blob->x << ", " << blob->y;
        four += rise == 4;
    }
    EXPECT_EQ(blobs, 63);
    EXPECT_EQ(four, 38);
    // The four skull coins stand alone: the placement after each is no jelly blob.
    for (int32_t at : {15, 16, 17, 18}) {
        EXPECT_EQ(stage_bg[at]->type_id, type_Collectible);
        EXPECT_NE(stage_bg[at + 1]->type_id, type_JellyBlob) << at;
    }
    // Buried collectibles stand in trails and rings, 36 to 60 from their nearest neighbour,
    // within the Earth layer's extents.
    const std::vector<FrameObject*> buried = of_type(in_z_order(f.layer(12)), type_Collectible);
    ASSERT_EQ(buried.size(), 166u);
    for (const FrameObject* a : buried) {
        double nearest = 1e9;
        for (const FrameObject* b : buried) {
            if (b != a) nearest = std::min(nearest, std::hypot(a->x - b->x, a->y - b->y));
        }
        EXPECT_TRUE(nearest >= 36 && nearest <= 60) << a->x << ", " << a->y << ": " << nearest;
        EXPECT_TRUE(a->x >= 1485 && a->x <= 11763 && a->y >= 198 && a->y <= 1535)
            << a->x << ", " << a->y;
    }
}

TEST_F(Layout4ATest, BreakableWallsFillThreeStaggeredLatticesOnStage) {
    // Each block: origin, pitch across and down, the parity of i + j its walls take, and the
    // number of walls it holds; eight walls lie off the lattices beside a block's edge.
    struct Block {
        double x0, y0, across, down;
        int32_t parity;
        int32_t walls;
    };
    const Block blocks[] = {{5908, 1073, 29, 17, 1, 40},
                            {10005, 808, 17, 29, 1, 26},
                            {10734, 728, 29, 17, 0, 54}};
    const double off_lattice[][2] = {{6062, 1260},  {6041, 1261},  {10158, 962}, {10158, 942},
                                     {10878, 973},  {10895, 964},  {10912, 955}, {10956, 946}};
    int32_t per_block[3] = {0, 0, 0};
    int32_t off = 0;
    const std::vector<FrameObject*> walls =
        of_type(in_z_order(f.layer(stage_layer)), type_BreakableWall);
    ASSERT_EQ(walls.size(), 120u);
    for (const FrameObject* w : walls) {
        bool placed = false;
        for (const auto& p : off_lattice) {
            if (w->x == p[0] && w->y == p[1]) placed = true;
        }
        if (placed) {
            ++off;
            continue;
        }
        for (int32_t b = 0; b < 3 && !placed; ++b) {
            const Block& k = blocks[b];
            const double i = (w->x - k.x0) / k.across, j = (w->y - k.y0) / k.down;
            if (i < 0 || j < 0 || i != std::floor(i) || j != std::floor(j)) continue;
            if ((static_cast<int32_t>(i + j) & 1) != k.parity) continue;
            ++per_block[b];
            placed = true;
        }
        EXPECT_TRUE(placed) << w->x << ", " << w->y;
    }
    EXPECT_EQ(off, 8);
    // Off-lattice walls: two in block 1, two in block 2, four in block 3.
    EXPECT_EQ(per_block[0] + 2, blocks[0].walls);
    EXPECT_EQ(per_block[1] + 2, blocks[1].walls);
    EXPECT_EQ(per_block[2] + 4, blocks[2].walls);
    // No two walls share a point.
    for (size_t a = 0; a < walls.size(); ++a) {
        for (size_t b = a + 1; b < walls.size(); ++b) {
            EXPECT_FALSE(walls[a]->x == walls[b]->x && walls[a]->y == walls[b]->y)
                << walls[a]->x << ", " << walls[a]->y;
        }
    }
}

TEST_F(Layout4ATest, TheTailComesLastOnItsLayersAtItsPlacedMembers) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    ASSERT_EQ(stage.size(), 147u);
    const std::tuple<int32_t, double, double> stage_tail[] = {{type_SpeedTimerEnd, 371, 1321},
                                                              {type_GrappleChain, 321, 1293}};
    for (int32_t i = 0; i < 2; ++i) {
        const FrameObject* o = stage[145 + i];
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
