// Layout "3-1" entered through the frame switch: the 20 layers, instances per layer and type, the
// rows the level fixes at their exact places, the coins and their jelly blobs and the container
// tail. The frame settings, entering again, the group links and the On created triggers are
// checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_3_1.h"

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

#include "testdata/layout_3_1_expect.inc"

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax;
    bool visible;
    float opacity;
    bool own_texture;
};

const LayerExpect layers[] = {
    {"Sky", 41, 0.0299999993294, true, 1.0f, false},
    {"PX7", 55, 0.0500000007451, true, 1.0f, false},
    {"PX6", 46, 0.10000000149, true, 1.0f, false},
    {"PX5", 47, 0.15000000596, true, 1.0f, false},
    {"PX4", 48, 0.300000011921, true, 1.0f, false},
    {"PX3", 49, 0.75, true, 1.0f, true},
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

constexpr int32_t stage_layer = 11;
constexpr int32_t first_overlay_layer = 13;
constexpr int32_t ui_layer = 14;
constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
// Placements per layer 0 to 12, the tail left out.
constexpr int32_t placed_per_layer[] = {5, 3, 12, 14, 1, 6, 41, 74, 1057, 0, 132, 125, 121};

struct Layout31Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 22;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 22);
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

TEST_F(Layout31Test, LayersHoldTheirSettings) {
    ASSERT_EQ(f.layer_count(), 20);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("SkyMask")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("STAGEbg")], 8);
    for (int32_t i = 0; i < 20; ++i) {
        const LayerExpect& e = layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        // 256-unit cells over (-3418, -3694) to (8386, 10080).
        EXPECT_EQ(l.grid.columns(), 47);
        EXPECT_EQ(l.grid.rows(), 54);
        EXPECT_EQ(l.parallax_x, e.parallax);
        EXPECT_EQ(l.parallax_y, e.parallax);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (i == 0) {
            EXPECT_EQ(l.background_red, 120);
            EXPECT_EQ(l.background_green, 145);
            EXPECT_EQ(l.background_blue, 153);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        // Only "Mask" draws through an effect: 1, without parameters.
        const bool mask = i == first_overlay_layer;
        EXPECT_EQ(l.effect_key, mask ? 16u : 0u);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, mask ? 1 : 0);
        EXPECT_EQ(l.effect_params->used_count(), 0);
    }
}

TEST_F(Layout31Test, EachLayerHoldsItsTypesInTheirNumbersAndFirstAppearanceOrder) {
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
    EXPECT_EQ(all_in_order().size(), 1831u);
    EXPECT_EQ(f.layer(9).instance_count, 0);  // "Smoke" is set up and stays empty
    // Collectibles: 241 on "StageBG" and 126 buried in "Earth".
    EXPECT_EQ(of_type(in_z_order(f.layer(8)), type_Collectible).size(), 241u);
    EXPECT_EQ(of_type(in_z_order(f.layer(10)), type_Collectible).size(), 126u);
}

TEST_F(Layout31Test, FixedRowsStandAtTheirPlaces) {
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
    // The fractional positions stay exactly as written, the rain sheet of "PX5" at the grid's
    // top-left corner in its first cell.
    const std::vector<FrameObject*>& px7 = by_layer[1];
    EXPECT_EQ(px7[0]->x, -229.260375977);
    EXPECT_EQ(px7[0]->y, 385.329650879);
    const FrameObject* sheet = by_layer[3][0];
    EXPECT_EQ(std::make_tuple(sheet->type_id, sheet->x, sheet->y),
              std::make_tuple(int32_t{type_RainSheet}, -3418.0, -3694.0));
    const std::vector<FrameObject*> overlay = by_layer[12];
    EXPECT_EQ(overlay[61]->type_id, type_PitZone);
    EXPECT_EQ(overlay[61]->x, 6121.82617188);
    EXPECT_EQ(overlay[61]->y, 2613.03344727);
}

TEST_F(Layout31Test, CoinsAndTheirJellyBlobs) {
    // Every jelly blob of "StageBG" stands 4 or 5 above a coin at its x and is drawn over it:
    // the next placement after its coin, but for the blob of the coin at (4788, 4009), which
    // comes eleven placements later.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(8));
    int32_t blobs = 0, late = 0;
    for (size_t i = 0; i < stage_bg.size(); ++i) {
        const FrameObject* blob = stage_bg[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        const FrameObject* coin = stage_bg[i - 1];
        if (blob->x == 4788 && blob->y == 4004) {
            ++late;
            ASSERT_GE(i, 11u);
            coin = stage_bg[i - 11];
        }
        EXPECT_EQ(coin->type_id, type_Collectible) << i;
        EXPECT_EQ(blob->x, coin->x) << i;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i << ": " << blob->x << ", " << blob->y;
    }
    EXPECT_EQ(blobs, 236);
    EXPECT_EQ(late, 1);
    // The skull coins 1 to 5 have no blob: the placement after each is no jelly blob.
    for (size_t i = 0; i + 1 < stage_bg.size(); ++i) {
        const FrameObject* o = stage_bg[i];
        const bool skull = o->type_id == type_Collectible &&
                           ((o->x == 4240 && o->y == 2332) || (o->x == 7280 && o->y == 1199) ||
                            (o->x == 7040 && o->y == 5903) || (o->x == 4864 && o->y == 4317) ||
                            (o->x == 1676 && o->y == 8820));
        if (skull) {
            EXPECT_NE(stage_bg[i + 1]->type_id, type_JellyBlob) << o->x << ", " << o->y;
        }
    }
    // Buried collectibles lie 26 to 53 from their nearest neighbour within a vein; the coin
    // at (5024, 4338) is a vein of its own.
    const std::vector<FrameObject*> buried = of_type(in_z_order(f.layer(10)), type_Collectible);
    for (const FrameObject* a : buried) {
        if (a->x == 5024 && a->y == 4338) continue;
        double nearest = 1e9;
        for (const FrameObject* b : buried) {
            if (b != a) nearest = std::min(nearest, std::hypot(a->x - b->x, a->y - b->y));
        }
        EXPECT_TRUE(nearest >= 26 && nearest <= 53) << a->x << ", " << a->y << ": " << nearest;
    }
}

TEST_F(Layout31Test, EveryPlacementLiesInsideTheGrid) {
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= -3418 && o->y >= -3694 && o->x <= 8386 && o->y <= 10080)
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
    // Beyond the layout's area on "StageBG": the rain sheet, the checkpoint set at x -61 and the
    // props beside it, the platform at y -1561, the glacier piece at the upper band's right end
    // (x 8114) and the ring of coins with its grapple point and decoration right of x 8000.
    int32_t outside = 0;
    for (const FrameObject* o : in_z_order(f.layer(8))) {
        outside += o->x < 0 || o->y < 0 || o->x > 8000 || o->y > 9984;
    }
    EXPECT_EQ(outside, 1 + 5 + 4 + 1 + 1 + 20);
}

TEST_F(Layout31Test, TheTailComesLastOnItsLayersAtItsPlacedMembers) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    ASSERT_EQ(stage.size(), 127u);
    const std::tuple<int32_t, double, double> stage_tail[] = {{type_SpeedTimerEnd, 307, 9690},
                                                              {type_GrappleChain, 321, 9630}};
    for (int32_t i = 0; i < 2; ++i) {
        const FrameObject* o = stage[125 + i];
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
