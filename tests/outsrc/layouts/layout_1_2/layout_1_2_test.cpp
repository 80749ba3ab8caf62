// Layout "1-2" entered through the frame switch: the jelly blobs and water critters, the stage
// background's spread and the near background rows. The frame settings, entering again, the group
// links, the On created triggers, the layers, what each layer holds, the rows the level fixes and
// the container tail (its testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_1_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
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

#include "testdata/layout_1_2_expect.inc"

constexpr int32_t first_overlay_layer = static_cast<int32_t>(std::size(placed_per_layer));

struct Layout12Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = 9;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, 9);
    }
};

TEST_F(Layout12Test, JellyBlobsHoldTheirCoinsAndCrittersSwimInTheFirstFourWaterBodies) {
    const std::vector<FrameObject*> back = in_z_order(f.layer(8));
    int32_t blobs = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        if (back[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(back[i - 1]->type_id, type_Collectible) << i;
        EXPECT_EQ(back[i]->x, back[i - 1]->x) << i;
        EXPECT_EQ(back[i]->y, back[i - 1]->y - 5) << i;
    }
    EXPECT_EQ(blobs, 82);
    // Water bodies 1 to 4 (left, top, width, height) from the "Water" rows.
    const double bodies[4][4] = {{416, 1530, 704, 225},
                                 {1472, 1558, 480, 138},
                                 {5313, 2352, 1919, 223},
                                 {7264, 928, 1632, 256}};
    for (int32_t type : {type_AmbientCritter, type_EffectSpawner}) {
        for (FrameObject* o : of_type(back, type)) {
            const bool inside =
                std::any_of(std::begin(bodies), std::end(bodies), [&](const double* b) {
                    return o->x >= b[0] && o->x <= b[0] + b[2] && o->y >= b[1] &&
                           o->y <= b[1] + b[3];
                });
            EXPECT_TRUE(inside) << "type " << type << " at (" << o->x << ", " << o->y << ")";
        }
    }
}

TEST_F(Layout12Test, StageBackgroundSpreadsItsTypesOverTheSequence) {
    // Rows per hundred positions of "StageBG": brambles, collectibles, jelly blobs, breakables,
    // critters, bubble spawners, scenery sprites, scenery props.
    const int32_t types[] = {type_Bramble,   type_Collectible,    type_JellyBlob,
                             type_Breakable, type_AmbientCritter, type_EffectSpawner,
                             type_Scenery,   type_SceneryProp};
    const int32_t per_hundred[11][8] = {
        {46, 0, 0, 10, 6, 0, 14, 12}, {34, 0, 0, 4, 11, 12, 35, 3}, {0, 2, 0, 0, 3, 0, 93, 1},
        {7, 9, 8, 9, 5, 1, 47, 5},    {9, 27, 28, 5, 10, 1, 19, 0}, {20, 4, 4, 1, 1, 0, 70, 0},
        {27, 0, 0, 2, 0, 0, 40, 7},   {6, 12, 11, 1, 0, 0, 58, 6},  {37, 13, 13, 1, 0, 0, 15, 3},
        {27, 12, 12, 7, 4, 2, 30, 0}, {6, 7, 6, 6, 0, 0, 73, 1}};
    std::vector<FrameObject*> back = in_z_order(f.layer(8));
    ASSERT_EQ(back.size(), 1102u);
    for (int32_t b = 0; b < 11; ++b) {
        const std::vector<FrameObject*> block(back.begin() + b * 100,
                                              back.begin() + std::min(b * 100 + 100, 1099));
        for (int32_t k = 0; k < 8; ++k) {
            EXPECT_EQ(of_type(block, types[k]).size(), static_cast<size_t>(per_hundred[b][k]))
                << "positions from " << b * 100 + 1 << ", type " << types[k];
        }
    }
    // 372 runs of one type; the last fourteen rows are scenery sprites.
    int32_t runs = 1;
    for (size_t i = 1; i < 1099; ++i) runs += back[i]->type_id != back[i - 1]->type_id;
    EXPECT_EQ(runs, 372);
    for (size_t i = 1085; i < 1099; ++i) EXPECT_EQ(back[i]->type_id, type_Scenery) << i + 1;
}

TEST_F(Layout12Test, NearBackgroundRowsCrowdTheMiddleAndShareNoPoint) {
    // Most "PX2" and "PX1" rows lie between x 5000 and 7000; only two "PX1" rows lie below the
    // layout, and no row of either layer stands at the point of another row of the layout.
    std::vector<std::pair<double, double>> others;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        if (i == 0 || i == 1 || i == 6 || i == 7) continue;  // the screen-fixed sky layers too
        for (FrameObject* o : in_z_order(f.layer(i))) others.emplace_back(o->x, o->y);
    }
    std::vector<std::pair<double, double>> near;
    const int32_t in_middle[] = {82, 148};
    for (int32_t k = 0; k < 2; ++k) {
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(6 + k));
        EXPECT_EQ(std::count_if(on_layer.begin(), on_layer.end(),
                                [](FrameObject* o) { return o->x >= 5000 && o->x <= 7000; }),
                  in_middle[k]);
        EXPECT_EQ(std::count_if(on_layer.begin(), on_layer.end(),
                                [](FrameObject* o) { return o->y > 3008; }),
                  k == 0 ? 0 : 2);
        for (FrameObject* o : on_layer) near.emplace_back(o->x, o->y);
    }
    std::sort(near.begin(), near.end());
    EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
    for (const auto& point : others) {
        EXPECT_FALSE(std::binary_search(near.begin(), near.end(), point))
            << "(" << point.first << ", " << point.second << ")";
    }
}

}  // namespace
