// Layout "3-A" entered through the frame switch: the collectibles and their jelly blobs, the
// repeated rows and the second "StageBG" band. The frame settings, entering again, the group links,
// the On created triggers, the layers, what each layer holds, the rows the level fixes and the
// container tail (its testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_3_a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

constexpr int32_t stage_bg_layer = 10;
constexpr int32_t earth_layer = 12;
constexpr int32_t stage_layer = 13;
constexpr int32_t ui_layer = 16;

struct Layout3ATest : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 26;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 26);
    }
};

TEST_F(Layout3ATest, EveryStageCollectibleHasItsJellyBlobRightAfterIt) {
    const std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    int32_t pairs = 0, five = 0;
    for (size_t i = 75; i < 75 + 222; i += 2) {
        const FrameObject* coin = stage[i];
        const FrameObject* blob = stage[i + 1];
        ASSERT_EQ(coin->type_id, type_Collectible) << i;
        ASSERT_EQ(blob->type_id, type_JellyBlob) << i;
        ++pairs;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << coin->x << ", " << coin->y;
        five += rise == 5;
        // Pair 59 alone has its blob one to the right.
        EXPECT_EQ(blob->x - coin->x, pairs == 59 ? 1 : 0) << "pair " << pairs;
    }
    EXPECT_EQ(pairs, 111);
    EXPECT_EQ(five, 33);
}

// Sets of rows the level builds by copying earlier rows with a fixed shift: positions on their
// layer, from 1.
struct Repeat {
    int32_t layer;
    int32_t first_repeat, first_model, count;
    double dx, dy;
};

const Repeat repeats[] = {
    // The east end of "Earth" repeats the westmost column of falling pieces.
    {earth_layer, 682 + 169, 7, 122, 12391, -166},
    // Column 1 of the first "Earth" band repeats the head of column B.
    {earth_layer, 333, 132, 7, 4999, 984},
    // The second checkpoint of "StageBG" copies the first whole.
    {stage_bg_layer, 190, 185, 5, 4853, -237},
};

TEST_F(Layout3ATest, RepeatedRowsCopyTheirModelsWithTheirShift) {
    for (const Repeat& r : repeats) {
        const std::vector<FrameObject*> on_layer = in_z_order(f.layer(r.layer));
        for (int32_t k = 0; k < r.count; ++k) {
            const FrameObject* a = on_layer.at(r.first_repeat - 1 + k);
            const FrameObject* m = on_layer.at(r.first_model - 1 + k);
            EXPECT_EQ(std::make_tuple(a->type_id, a->x, a->y),
                      std::make_tuple(m->type_id, m->x + r.dx, m->y + r.dy))
                << "layer " << r.layer << ", position " << r.first_repeat + k;
        }
    }
}

// Runs of rows of the second "StageBG" band (rows 298 to 593 of the layer) and the place they
// stand in.
struct PlaceRun {
    int32_t first, last;  // rows of the band, from 1
    double left, right, top, bottom;
};

const PlaceRun second_band_places[] = {
    {1, 5, 7427, 13079, 2347, 2509},      {20, 26, 7427, 13079, 2347, 2509},
    {34, 43, 7427, 13079, 2347, 2509},    {112, 118, 7427, 13079, 2347, 2509},
    {12, 19, 7216, 13535, 2844, 2928},    {27, 33, 7216, 13535, 2844, 2928},
    {102, 107, 7216, 13535, 2844, 2928},  {151, 153, 10505, 13162, 2535, 2757},
    {255, 270, 13035, 14307, 800, 1151},  {275, 288, 13035, 14307, 800, 1151},
    {177, 188, 160, 1277, 2264, 3059},    {191, 218, 160, 1277, 2264, 3059},
    {219, 226, 1305, 3154, 1526, 1723},   {227, 234, 3333, 4013, 2830, 3095},
    {168, 176, 5857, 6470, 2404, 2878},   {162, 162, 3516, 3516, 1353, 1353},
};

TEST_F(Layout3ATest, SecondStageBGBandRowsStandInTheirPlaces) {
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(stage_bg_layer));
    ASSERT_EQ(stage_bg.size(), 593u);
    for (const PlaceRun& p : second_band_places) {
        for (int32_t row = p.first; row <= p.last; ++row) {
            const FrameObject* o = stage_bg[297 + row - 1];
            EXPECT_TRUE(o->x >= p.left && o->x <= p.right && o->y >= p.top && o->y <= p.bottom)
                << "band row " << row << " at (" << o->x << ", " << o->y << ")";
        }
    }
    // Every placement lies inside the grid bounds.
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= -641 && o->y >= -199 && o->x <= 15475 && o->y <= 3306)
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
}

TEST_F(Layout3ATest, DestroyingOneMemberTakesItsWholeGroupOnly) {
    // "Stage" positions from 1: the boxes, drill, player, camera, camera focus, the grapple parts
    // and the reticle (298 to 307), then the speed-timer end and the grapple chain of the tail.
    const std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    ASSERT_EQ(stage.size(), 427u);
    auto destroyed = [&](size_t position) {
        return (stage.at(position - 1)->flags & flag_destroyed) != 0;
    };
    stage[298 - 1]->destroy();  // the player's second box
    for (size_t p : {298u, 299u, 301u, 303u, 426u}) EXPECT_TRUE(destroyed(p)) << p;
    // Not the drill, the camera, the grapple parts nor the grapple pair.
    for (size_t p : {300u, 302u, 304u, 305u, 306u, 307u, 427u}) EXPECT_FALSE(destroyed(p)) << p;
    stage[307 - 1]->destroy();  // the reticle takes its chain
    EXPECT_TRUE(destroyed(427));
    EXPECT_FALSE(destroyed(300));
    // One sticker takes its own image and neither other pair.
    const std::vector<FrameObject*> ui = in_z_order(f.layer(ui_layer));
    ui[96]->destroy();
    for (size_t k = 0; k < ui.size(); ++k) {
        const bool gone = (ui[k]->flags & flag_destroyed) != 0;
        EXPECT_EQ(gone, ui[k] == ui[96] || ui[k] == ui[96]->children[0]) << k;
    }
    EXPECT_EQ(ui[96]->children[0]->type_id, type_StickerImage);
}

}  // namespace
