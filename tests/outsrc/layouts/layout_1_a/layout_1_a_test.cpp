// Layout "1-A" (frame 11) entered through the frame switch: the rows the level fixes at their
// exact places, the coins in their jelly blobs and the container tail (the tether and cargo pairs
// across two layers among them). The frame settings, the layers, entering again, the group links,
// the On created triggers and what each layer holds (its testdata) are checked for every level in
// level_layouts_test.cpp.
#include "outsrc/layouts/layout_1_a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_1_a_expect.inc"

constexpr int32_t frame_1_a = 11;

// The layout's own instances of a layer, back to front (kept instances left out).
std::vector<FrameObject*> placed_on(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

struct Layout1ATest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        the_manager.frames = &f;
        enter();
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    // What a carried-out frame switch does: end the old layout, reset, start frame 11, commit.
    void enter() {
        ASSERT_TRUE(the_manager.set_frame(frame_1_a));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame_1_a);
    }
    std::vector<FrameObject*> on(int32_t layer) const { return placed_on(f.layer(layer)); }
};


// Unbounded scrolling: the view may leave the layout.
TEST_F(Layout1ATest, TheViewMayLeaveTheLayout) {
    f.set_scroll_x(100);
    EXPECT_EQ(f.scroll_x, 100);
}

TEST_F(Layout1ATest, TellingRowsStandAtTheirPlaceInDrawOrder) {
    for (const TellingRow& t : telling) {
        const std::vector<FrameObject*> here = on(t.layer);
        ASSERT_LT(static_cast<size_t>(t.index), here.size()) << t.layer << " / " << t.index;
        const FrameObject* o = here[static_cast<size_t>(t.index)];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), std::make_tuple(t.type, t.x, t.y))
            << "layer " << t.layer << ", index " << t.index;
    }
}

TEST_F(Layout1ATest, EveryStageBackgroundCoinRidesInItsOwnBlob) {
    const std::vector<FrameObject*> back = on(8);
    ASSERT_EQ(back.size(), 985u);
    std::vector<FrameObject*> coins, blobs;
    int32_t four = 0, five = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        if (back[i]->type_id == type_Collectible) coins.push_back(back[i]);
        if (back[i]->type_id != type_JellyBlob) continue;
        blobs.push_back(back[i]);
        if (i == 909) {  // skull coin 1's blob, 902 placements after its coin
            EXPECT_EQ(std::make_tuple(back[i]->x, back[i]->y), std::make_tuple(3608.0, 682.0));
            continue;
        }
        ASSERT_EQ(back[i - 1]->type_id, type_Collectible) << i;
        EXPECT_EQ(back[i]->x, back[i - 1]->x) << i;
        const double above = back[i - 1]->y - back[i]->y;
        four += above == 4;
        five += above == 5;
    }
    EXPECT_EQ(coins.size(), 189u);
    EXPECT_EQ(blobs.size(), 185u);
    EXPECT_EQ(four, 136);
    EXPECT_EQ(five, 48);
    // The start-of-layout pin takes the nearest blob: for every coin other than skull coins 2
    // to 5 that is its own, and no Earth coin has a blob within 50 units.
    auto nearest = [&](const FrameObject* c) {
        return *std::min_element(blobs.begin(), blobs.end(), [&](FrameObject* a, FrameObject* b) {
            return std::hypot(a->x - c->x, a->y - c->y) < std::hypot(b->x - c->x, b->y - c->y);
        });
    };
    for (size_t i = 0; i + 1 < back.size(); ++i) {
        if (i == 908) continue;  // skull coin 5, just before skull coin 1's blob
        if (back[i]->type_id == type_Collectible && back[i + 1]->type_id == type_JellyBlob) {
            EXPECT_EQ(nearest(back[i]), back[i + 1]) << i;
        }
    }
    EXPECT_EQ(nearest(back[7]), back[909]);  // skull coin 1
    for (FrameObject* c : of_type(on(10), type_Collectible)) {
        const FrameObject* b = nearest(c);
        EXPECT_GE(std::hypot(b->x - c->x, b->y - c->y), 50) << c->x << ", " << c->y;
    }
}

// Every member holds its whole group in slot order; the slots past the group stay empty.
void expect_group(const std::vector<FrameObject*>& group) {
    for (FrameObject* member : group) {
        for (size_t slot = 0; slot < frame_object_slots; ++slot) {
            FrameObject* want = slot < group.size() ? group[slot] : nullptr;
            EXPECT_EQ(member->children[slot], want)
                << "member " << member->type_id << ", slot " << slot;
        }
    }
}

TEST_F(Layout1ATest, TheTailCompletesEveryGroupInFrontOfItsLayer) {
    const std::vector<FrameObject*> stage = on(11);
    ASSERT_EQ(stage.size(), 277u + 38u);
    for (const TellingRow& t : stage_tail) {
        const FrameObject* o = stage[static_cast<size_t>(t.index)];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), std::make_tuple(t.type, t.x, t.y))
            << "index " << t.index;
    }
    const std::vector<FrameObject*> ui = on(14);
    ASSERT_EQ(ui.size(), 98u);
    const double stickers[3][2] = {{459, 151}, {343, 146}, {236, 156}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(std::make_tuple(ui[95 + k]->type_id, ui[95 + k]->x, ui[95 + k]->y),
                  std::make_tuple(type_Sticker, stickers[k][0], stickers[k][1]));
    }
    // The first tether (on "Stage") and the first cargo (on "Earth", placed long before).
    const FrameObject* tether = of_type(on(11), type_CargoTether)[0];
    EXPECT_EQ(std::make_tuple(tether->x, tether->y), std::make_tuple(15481.0, 345.0));
    EXPECT_EQ(std::make_tuple(tether->children[1]->x, tether->children[1]->y),
              std::make_tuple(15479.0, 467.0));
    EXPECT_EQ(tether->children[1]->layer, &f.layer(10));
    // The player's five: camera focus, player, speed-timer end and the two boxes. (The pairs of
    // every container, by placement order, are checked with every level's containers.)
    FrameObject* player = of_type(stage, type_QuimboPlayer)[0];
    expect_group({stage[304], player, stage[305], stage[306], stage[307]});
}

TEST_F(Layout1ATest, DestroyingOneMemberTakesItsWholeGroupOnly) {
    const std::vector<FrameObject*> stage = on(11);
    std::vector<FrameObject*> soldiers = of_type(stage, type_CopterSoldier);
    stage[277]->destroy();  // the first soldier's emitter
    EXPECT_NE(soldiers[0]->flags & flag_destroyed, 0u);
    EXPECT_EQ(soldiers[1]->flags & flag_destroyed, 0u);
    EXPECT_EQ(stage[278]->flags & flag_destroyed, 0u);
    stage[307]->destroy();  // the player's second box
    for (FrameObject* o : of_type(stage, type_QuimboPlayer)) {
        EXPECT_NE(o->flags & flag_destroyed, 0u);
    }
    for (size_t k : {304u, 305u, 306u}) EXPECT_NE(stage[k]->flags & flag_destroyed, 0u) << k;
    EXPECT_EQ(stage[308]->flags & flag_destroyed, 0u);  // the grapple chain
}

}  // namespace
