// Layout "4-1" entered through the frame switch: the trigger slot, the ship's halves and the
// groups of the container tail (boats, pipe enemies, cooks, the player, the grapple pair and the
// stickers). The frame settings, the layers with the water's effect parameters, entering again,
// the On created triggers, what each layer holds, the rows the level fixes and the members the
// tail adds last (its testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

#include "testdata/layout_4_1_expect.inc"

constexpr int32_t stage_layer = 12;
constexpr int32_t ui_layer = 15;

// Creation order of the first placement of each layer 0 to 21, then one past the last of the
// 1,751 placements.
constexpr std::array<int32_t, 23> first_order = [] {
    std::array<int32_t, 23> out{};
    constexpr size_t below = std::size(placed_per_layer);
    out[0] = 1;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        out[i + 1] = out[i] + (i < below ? placed_per_layer[i]
                                         : static_cast<int32_t>(overlay_run_sizes[i - below]));
    }
    return out;
}();
static_assert(first_order[22] == 1752);

struct Layout41Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 29;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 29);
    }
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
    // The placement of creation order `order` (1 to 1751) on its layer.
    FrameObject* placed(int32_t order) {
        int32_t layer = 0;
        while (first_order[layer + 1] <= order) ++layer;
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(layer));
        const size_t at = static_cast<size_t>(order - first_order[layer]);
        return at < on_layer.size() ? on_layer[at] : nullptr;
    }
};

TEST_F(Layout41Test, TheTriggerSlotAndTheShipHalvesStandWhereTheyArePlaced) {
    // The trigger slot keeps the glyph placed last (the triggers are checked with every level's).
    EXPECT_EQ(frame_state(f).trigger_instance, placed(1749));
    // The back half of the ship comes first in the type's list, on "StageBG".
    const std::vector<FrameObject*> ships = of_type(all_in_order(), type_SinkingShip);
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_EQ(ships[0]->layer, &f.layer(9));
    EXPECT_EQ(ships[1]->layer, &f.layer(stage_layer));
}

TEST_F(Layout41Test, JellyBlobsWrapThePickUpPlacedJustBeforeThem) {
    // Every blob on "StageBG" follows its Collectible at once, at its point or a unit or four
    // beside it, so the start-of-layout events pin the pick-up to it.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(9));
    int32_t blobs = 0;
    for (size_t i = 1; i < stage_bg.size(); ++i) {
        const FrameObject* blob = stage_bg[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        const FrameObject* coin = stage_bg[i - 1];
        ASSERT_EQ(coin->type_id, type_Collectible) << i;
        const double dx = blob->x - coin->x, dy = blob->y - coin->y;
        EXPECT_TRUE((dx == 0 || dx == 1) && (dy == 0 || dy == -1 || dy == -4))
            << blob->x << ", " << blob->y;
    }
    EXPECT_EQ(blobs, 116);
    // The first pair of the jelly stretch and the one blob a unit above its coin.
    const std::tuple<int32_t, int32_t, double, double> pairs[] = {
        {654, type_Collectible, 1150, 1573}, {655, type_JellyBlob, 1151, 1573},
        {804, type_Collectible, 8410, 2539}, {805, type_JellyBlob, 8410, 2538},
        {883, type_JellyBlob, 10829, 1530},  {887, type_Collectible, 11044, 1640},
        {888, type_JellyBlob, 11044, 1640}};
    for (const auto& [order, type, x, y] : pairs) {
        const FrameObject* o = placed(order);
        ASSERT_NE(o, nullptr) << order;
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), std::make_tuple(type, x, y)) << order;
    }
}

TEST_F(Layout41Test, RingMinesCircleTheirHubs) {
    // Ring A's hub (order 440) gets eight mines at 511 to 518 and a ninth at 545; rings B and
    // C follow their hubs at once. Every ring mine stands 89.9 to 94.2 from its hub's point and
    // is drawn in front of it.
    struct Ring {
        int32_t hub;
        std::vector<int32_t> mines;
    };
    const Ring rings[] = {{440, {511, 512, 513, 514, 515, 516, 517, 518, 545}},
                          {519, {520, 521, 522, 523, 524, 525, 526, 527}},
                          {528, {529, 530, 531, 532, 533, 534, 535, 536}}};
    for (const Ring& r : rings) {
        const FrameObject* hub = placed(r.hub);
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->type_id, type_SceneryProp) << r.hub;
        for (int32_t order : r.mines) {
            const FrameObject* mine = placed(order);
            ASSERT_NE(mine, nullptr);
            EXPECT_EQ(mine->type_id, type_ContactMine) << order;
            const double d = std::hypot(mine->x - hub->x, mine->y - hub->y);
            EXPECT_TRUE(d >= 89.9 && d <= 94.2) << order << ": " << d;
        }
    }
}

TEST_F(Layout41Test, BuriedPickUpsLieInTheGroundPatches) {
    // The seven patches of diggable ground on "Earth" (x from, x to, y from, y to).
    const double patches[7][4] = {{608, 832, 1536, 1632},   {2336, 2528, 1504, 1632},
                                   {3776, 4000, 1632, 1792}, {4096, 4224, 1664, 1792},
                                   {4320, 4640, 1632, 1792}, {6240, 6688, 1344, 1696},
                                   {10560, 10816, 1344, 1536}};
    const std::vector<FrameObject*> buried = of_type(in_z_order(f.layer(11)), type_Collectible);
    ASSERT_EQ(buried.size(), 36u);
    for (const FrameObject* o : buried) {
        bool inside = false;
        for (const auto& p : patches) {
            inside = inside || (o->x >= p[0] && o->x <= p[1] && o->y >= p[2] && o->y <= p[3]);
        }
        EXPECT_TRUE(inside) << o->x << ", " << o->y;
    }
    // The gem of the second patch comes first; 1103 and 1106 are one coin placed twice.
    EXPECT_EQ(std::make_tuple(buried[0]->x, buried[0]->y), std::make_tuple(2463.0, 1578.0));
    EXPECT_EQ(std::make_tuple(placed(1106)->x, placed(1106)->y),
              std::make_tuple(placed(1103)->x, placed(1103)->y));
}

TEST_F(Layout41Test, MinesHangAtTheirChains) {
    // (chain order, mine order, mine's offset from the chain's point): most mines follow their
    // chain at once; the chains of orders 302 and 411 get theirs later, and order 421 hangs
    // 102 down the chain of order 419.
    const std::tuple<int32_t, int32_t, double, double> hung[] = {
        {302, 465, 1, 0}, {411, 416, 0, 0}, {412, 413, 2, 0}, {419, 420, 2, 0},
        {419, 421, 0, 102}, {430, 431, 0, 0}, {438, 439, 2, 0}};
    for (const auto& [chain_order, mine_order, dx, dy] : hung) {
        const FrameObject* chain = placed(chain_order);
        const FrameObject* mine = placed(mine_order);
        ASSERT_NE(chain, nullptr);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(chain->type_id, type_Chain) << chain_order;
        EXPECT_EQ(mine->type_id, type_ContactMine) << mine_order;
        EXPECT_EQ(mine->x - chain->x, dx) << mine_order;
        EXPECT_EQ(mine->y - chain->y, dy) << mine_order;
    }
}

TEST_F(Layout41Test, ContainerMembersHoldTheirWholeGroupInSlotOrder) {
    struct Group {
        std::vector<int32_t> members;  // creation orders in slot order; 0: the tail's
        std::vector<int32_t> types;
    };
    const std::vector<int32_t> boat = {type_BreakableBoat, type_Engine, type_BoatGunner};
    const std::vector<int32_t> player = {type_CameraFocus, type_QuimboPlayer,
                                         type_SpeedTimerEnd, type_QuimboBox, type_QuimboBox2};
    const Group groups[] = {
        {{1271, 1269, 1268}, boat}, {{1280, 1278, 1277}, boat},
        {{1287, 1286, 1285}, boat}, {{1310, 1305, 1304}, boat},
        {{1318, 1316, 0, 1314, 1313}, player},
    };
    for (const Group& g : groups) {
        std::vector<FrameObject*> members;
        for (int32_t order : g.members) members.push_back(order ? placed(order) : nullptr);
        // The player's SpeedTimerEnd is the tail's ninth member on "Stage".
        for (FrameObject*& m : members) {
            if (m == nullptr) m = in_z_order(f.layer(stage_layer))[229];
        }
        for (size_t m = 0; m < members.size(); ++m) {
            ASSERT_NE(members[m], nullptr);
            EXPECT_EQ(members[m]->type_id, g.types[m]) << g.members[0] << " member " << m;
            for (size_t slot = 0; slot < frame_object_slots; ++slot) {
                const FrameObject* expected = slot < members.size() ? members[slot] : nullptr;
                EXPECT_EQ(members[m]->children[slot], expected)
                    << "group of " << g.members[0] << ", member " << m << ", slot " << slot;
            }
        }
    }
    // Pairs completed by the tail: the n-th pipe enemy, cook and sticker image each with the
    // n-th tail member of its partner type; the grapple pair likewise.
    const std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    const std::vector<FrameObject*> ui = in_z_order(f.layer(ui_layer));
    const std::tuple<FrameObject*, FrameObject*> pairs[] = {
        {stage[221], placed(1283)}, {stage[222], placed(1284)}, {stage[223], placed(1294)},
        {stage[224], placed(1295)}, {stage[225], placed(1296)}, {placed(1307), stage[226]},
        {placed(1308), stage[227]}, {placed(1309), stage[228]}, {stage[230], placed(1322)},
        {placed(1605), ui[95]},     {placed(1606), ui[96]},     {placed(1607), ui[97]}};
    for (size_t i = 0; i < std::size(pairs); ++i) {
        const auto [first, second] = pairs[i];
        for (const FrameObject* m : {first, second}) {
            EXPECT_EQ(m->children[0], first) << i;
            EXPECT_EQ(m->children[1], second) << i;
            EXPECT_EQ(m->children[2], nullptr) << i;
        }
    }
    // The boats' decks and crew and the drill belong to no group.
    for (int32_t order : {1272, 1273, 1279, 1315}) {
        EXPECT_EQ(placed(order)->children[0], nullptr) << order;
    }
}

TEST_F(Layout41Test, DestroyingOneMemberTakesItsWholeGroupOnly) {
    auto destroyed = [](const FrameObject* o) { return (o->flags & flag_destroyed) != 0; };
    // The engine of the boat at 7145: its hull and gunner go with it; the crew member, the
    // decks and the other boats stay.
    placed(1286)->destroy();
    for (int32_t order : {1285, 1286, 1287}) EXPECT_TRUE(destroyed(placed(order))) << order;
    for (int32_t order : {1268, 1269, 1271, 1277, 1288, 1289, 1290, 1304}) {
        EXPECT_FALSE(destroyed(placed(order))) << order;
    }
    // A sticker takes its image only.
    const std::vector<FrameObject*> ui = in_z_order(f.layer(ui_layer));
    ui[96]->destroy();
    EXPECT_TRUE(destroyed(ui[89]));
    for (size_t k : {88u, 90u, 95u, 97u}) EXPECT_FALSE(destroyed(ui[k])) << k;
}

}  // namespace
