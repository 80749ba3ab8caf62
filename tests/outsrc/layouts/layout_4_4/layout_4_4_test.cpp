// Layout "4-4" entered through the frame switch: the crowds, runs and draw keys and the On created
// triggers. The frame settings, entering again, the group links, the layers, the rows the level
// fixes, what each layer holds and the container tail (its testdata) are checked for every level
// in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_4.h"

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
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"

namespace {

#include "testdata/layout_4_4_expect.inc"

constexpr int32_t stage_layer = 19;
constexpr int32_t water_layer = 20;
constexpr int32_t first_overlay_layer = 23;
static_assert(std::size(placed_per_layer) == first_overlay_layer);

struct Layout44Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(32));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 32);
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

TEST_F(Layout44Test, CrowdsRunsAndDrawKeysStandInTheirOrder) {
    for (int32_t empty : {0, 4, 7, 9, 17, 20, 22}) {
        EXPECT_EQ(in_z_order(f.layer(empty)).size(), 0u) << "layer " << empty;
    }
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < first_overlay_layer; ++i) by_layer.push_back(in_z_order(f.layer(i)));
    // The 62 collectibles of "StageBG" stand at four orders from 869 on, then at every second
    // order from 1289 to 1323 and from 1383 to 1461 (the layer starts at order 831).
    std::vector<int32_t> collectible_orders;
    for (int32_t o = 869; o <= 872; ++o) collectible_orders.push_back(o);
    for (int32_t o = 1289; o <= 1323; o += 2) collectible_orders.push_back(o);
    for (int32_t o = 1383; o <= 1461; o += 2) collectible_orders.push_back(o);
    ASSERT_EQ(collectible_orders.size(), 62u);
    std::vector<int32_t> seen_orders;
    for (size_t k = 0; k < by_layer[16].size(); ++k) {
        if (by_layer[16][k]->type_id == type_Collectible) {
            seen_orders.push_back(831 + static_cast<int32_t>(k));
        }
    }
    EXPECT_EQ(seen_orders, collectible_orders);
    // "Stage" (from order 1494) in its runs: the wall blocks, the horde around its leader, the
    // Narlings between orders 1718 and 1805, the eleven copter soldiers in two runs.
    struct Run {
        int32_t first, last;  // placement orders
        int32_t type;
    };
    const Run stage_runs[] = {
        {1499, 1524, type_BreakableWall}, {1538, 1637, type_BreakableWall},
        {1704, 1706, type_CopterSoldier}, {1720, 1727, type_Narling},
        {1732, 1737, type_NarvogNpc},     {1738, 1738, type_NarHorde},
        {1739, 1772, type_NarvogNpc},     {1806, 1813, type_CopterSoldier},
    };
    const std::vector<FrameObject*>& stage = by_layer[stage_layer];
    for (const Run& r : stage_runs) {
        for (int32_t o = r.first; o <= r.last; ++o) {
            EXPECT_EQ(stage[o - 1494]->type_id, r.type) << "order " << o;
        }
    }
    std::vector<int32_t> narling_orders;
    for (size_t k = 0; k < stage.size(); ++k) {
        if (stage[k]->type_id == type_Narling) narling_orders.push_back(1494 + int32_t(k));
    }
    ASSERT_EQ(narling_orders.size(), 17u);
    EXPECT_EQ(narling_orders.front(), 1718);
    EXPECT_EQ(narling_orders.back(), 1805);
    // "PX52": after its panel, four copies of one set of eleven crowd figures with the same y,
    // the copies 192 left, 191 right and 385 right of the first; the fourth copy has an extra
    // figure at (6498, 254) before its last.
    const std::vector<FrameObject*>& px52 = by_layer[10];
    ASSERT_EQ(px52.size(), 65u);
    const double shifts[] = {-192, 191, 385};
    for (size_t c = 0; c < 3; ++c) {
        for (size_t k = 0; k < 11; ++k) {
            const FrameObject* a = px52[1 + k];
            const FrameObject* b = px52[1 + 11 * (c + 1) + k + (c == 2 && k == 10 ? 1 : 0)];
            EXPECT_EQ(std::make_tuple(b->type_id, b->x, b->y),
                      std::make_tuple(a->type_id, a->x + shifts[c], a->y))
                << "copy " << c << ", figure " << k;
        }
    }
    EXPECT_EQ(std::make_pair(px52[44]->x, px52[44]->y), std::make_pair(6498.0, 254.0));
    // "PX5": the 110 crowd figures (placements 4 to 113) stand between y 240 and 248, in nine
    // blocks by their left edges 5425, 5515, 5337, 5250, 5603, 5691, 5779, 5155 and 5869.
    const std::vector<FrameObject*>& px5 = by_layer[8];
    for (size_t k = 3; k < 113; ++k) {
        EXPECT_EQ(px5[k]->type_id, type_NarvogCrowd) << k;
        EXPECT_TRUE(px5[k]->y >= 240 && px5[k]->y <= 248) << k;
        const double edges[] = {5425, 5515, 5337, 5250, 5603, 5691, 5779, 5155, 5869};
        const double left = edges[(k - 3) / 13];
        EXPECT_TRUE(px5[k]->x >= left && px5[k]->x < left + 87) << k << ": " << px5[k]->x;
    }
    // The crowd figure with the fractional position keeps the doubles as written; the two
    // silhouettes at one point on "PX60" draw the wider one, created second, in front.
    const FrameObject* figure = by_layer[8][4];
    EXPECT_EQ(figure->x, 5475.79003906);
    EXPECT_EQ(figure->y, 244.014877319);
    const FrameObject* back = by_layer[3][0];
    const FrameObject* front = by_layer[3][1];
    EXPECT_EQ(std::make_pair(back->x, back->y), std::make_pair(front->x, front->y));
    EXPECT_LT(back->z_key, front->z_key);
    // Nothing is kept into a fresh run: each layer's first placement gets the back key.
    EXPECT_EQ(by_layer[1][0]->z_key, 0x7FFFFFFFu);
    EXPECT_EQ(by_layer[1][1]->z_key, 0x7FFFFFFFu + 100000u);
    EXPECT_EQ(by_layer[16].back()->z_key, 0x7FFFFFFFu + 633u * 100000u);
}

TEST_F(Layout44Test, OnCreatedTriggersRunInPlacementOrder) {
    // Collectibles of "StageBG" then "Earth", the Narlings and the drill of "Stage", then the
    // overlay set's glyphs: 134 in all; no container member has one.
    const LayoutDesc& d = layout_desc_4_4();
    std::vector<LayoutTrigger> order;
    for (int32_t r = 0; r < d.run_count; ++r) {
        for (size_t k = 0; k < d.runs[r].count; ++k) {
            if (LayoutTrigger t = d.runs[r].placements[k].on_created) order.push_back(t);
        }
    }
    ASSERT_EQ(order.size(), 134u);
    auto count = [&](LayoutTrigger t) { return std::count(order.begin(), order.end(), t); };
    EXPECT_EQ(count(on_created_Collectible), 81);
    EXPECT_EQ(count(on_created_Narling), 17);
    EXPECT_EQ(count(on_created_QuimboDrill), 1);
    EXPECT_EQ(count(on_created_InputGlyph), 35);
    // Every collectible comes before the first playfield enemy, every glyph after the last.
    const auto last_collectible = std::find(order.rbegin(), order.rend(), on_created_Collectible);
    const auto first_glyph = std::find(order.begin(), order.end(), on_created_InputGlyph);
    EXPECT_EQ(order.rend() - last_collectible, 81);
    EXPECT_EQ(first_glyph - order.begin(), 99);
    for (int32_t k = 0; k < d.container_count; ++k) {
        for (int32_t m = 0; m < d.containers[k]->member_count; ++m) {
            EXPECT_EQ(d.containers[k]->members[m].on_created, nullptr);
        }
    }
    const FrameObject* last = frame_state(f).trigger_instance;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type_id, type_InputGlyph);
    EXPECT_EQ(last->layer, &f.layer(29));  // the glyph of order 2206 on "InputConfirm"
    EXPECT_FALSE(frame_state(f).state_loaded);
}

}  // namespace
