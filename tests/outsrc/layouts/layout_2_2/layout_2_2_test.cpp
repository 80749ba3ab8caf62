// Layout "2-2" entered through the frame switch: the rows the level fixes at their exact places,
// the rows outside the layout and the jelly blobs. The frame settings, the layers, entering again,
// the group links, the On created triggers, what each layer holds and the container tail (its
// testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_2_2.h"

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
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_2_2_expect.inc"

constexpr int32_t first_overlay_layer = static_cast<int32_t>(std::size(placed_per_layer));

// The rows the layout places on layer i, the tail left out.
size_t placed_rows(int32_t i) {
    return i < first_overlay_layer ? static_cast<size_t>(placed_per_layer[i])
                                   : overlay_run_sizes[i - first_overlay_layer];
}

// Rows the level fixes, by placement number over the whole layout (from 1, in creation order).
struct Fixed {
    int32_t placement;
    int32_t type;
    double x, y;
};
const Fixed fixed_rows[] = {
    {1, type_Sb6TilesC, -1, -63},  // first placement, above and left of the layout
    {2, type_Sb6TilesC, -10, 554},
    {9, type_Sb6TilesB, -404, 476},  // smallest x of the back layers
    {37, type_Stage22Tiles, 4453, 673},
    {38, type_Stage22Tiles, 4453, 659},
    {40, type_Stage22Tiles, -253, 554},  // three strips at one x, in creation order
    {41, type_Stage22Tiles, -253, 547},
    {42, type_Stage22Tiles, -253, 567},
    {43, type_SceneryProp, 11200, 1087},
    {154, type_SceneryProp, 15930, 2623},  // "PX2" row 74
    {315, type_ThemeDecor, 6408.47607422, 1456.97583008},
    {317, type_ThemeDecor, 6485.29443359, 1401.21313477},
    {318, type_SceneryProp, 16234, 1959},  // first row of "StageBG"
    {333, type_SceneryProp, 1196, 1079},
    {374, type_Collectible, 15915, 1734},  // skull coin 5
    {376, type_SceneryProp, 13474, 673},   // the rope
    {429, type_Scenery, -9, 930},
    {431, type_Breakable, -50, 925},
    {448, type_PatrolZone, 5286, 1094},
    {449, type_PatrolZone, 5332, 1094},
    {462, type_Collectible, 5181, 1210},
    {463, type_JellyBlob, 5181, 1206},
    {602, type_Collectible, 2383, 1061},
    {603, type_JellyBlob, 2383, 1057},
    {641, type_Chain, 7839, 1674},
    {642, type_Collectible, 7929, 1325},
    {669, type_JellyBlob, 7600, 1686},  // the one blob a pixel right of its coin
    {689, type_GrapplePoint, 10970, 1329},
    {712, type_WarpPoint, 416, 1664},  // marker 0, "Start"
    {786, type_WarpPoint, 16112, 2791},
    {831, type_CheckpointPost, 6624, 1664},
    {832, type_SceneryProp, 6633, 1698},
    {833, type_CheckpointPost, 6624, 1664},
    {844, type_WarpPoint, 11204, 782},  // marker 11, after markers 12 to 17
    {845, type_Checkpoint, 6624, 1672},
    {965, type_Scenery, 12528, 838},
    {966, type_Scenery, 12544, 838},
    {1024, type_JellyBlob, 15915, 1725},  // covers skull coin 5
    {1087, type_Collectible, 1520, 1362},
    {1281, type_GrapplePoint, 10970, 1329},  // on the one of placement 689
    {1289, type_JellyBlob, 10927, 1261},
    {1290, type_Collectible, 11076, 1206},
    {1419, type_Scenery, 9885, 1566},
    {1613, type_SceneryProp, 16633, 1798},  // last row of "StageBG", right of the layout
    {1614, type_Stage22Particles, 10995, 1321},
    {1618, type_DirtW2, 0, 0},
    {1619, type_EffectFill, 0, 0},
    {1620, type_CommonParticlesB, 256, 1593},
    {1621, type_Collectible, 7776, 1632},
    {1735, type_Collectible, 5888, 1448},
    {1741, type_Collectible, 6623, 1462},
    {1742, type_GroundW2, 0, 0},
    {1743, type_BreakableWall, 1495, 1321},
    {1804, type_EffectFill, 0, 0},
    {1860, type_FlagSocket, 16144, 2850},
    {1861, type_Flag, 16144, 2850},
    {1862, type_GoalFlag, 16140, 2798},
    {1868, type_PalaceCook, 10770, 1591},
    {1871, type_Scenery, 6639.79931641, 1371.95874023},
    {1925, type_BreakableWall, 6697, 1309},
    {1926, type_QuimboDrill, 307, 1608},
    {1927, type_QuimboPlayer, 300, 1608},
    {1931, type_GrappleMarker, 256, 1608},  // the grapple claw
    {1948, type_Solid, 13632, 320},
    {1949, type_AmbienceZone, 10960, 544},
    {1953, type_CameraZone, 384, 1520},
    {1977, type_CameraZone, 6427.41015625, 1693.12329102},
    {2023, type_RespawnZone, 1662, 1152},
    {2024, type_RespawnPoint, 1598, 1144},
    {2110, type_CameraZone, 6608, 1408},
    {2111, type_ScreenMask, 0, 0},
};

struct Layout22Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(15));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 15);
    }
};

TEST_F(Layout22Test, FixedRowsStandAtTheirPlacementNumbers) {
    // Placement numbers run over the layers in index order; a layer's rows follow the last row
    // of the layer before it.
    std::vector<FrameObject*> placed;
    for (int32_t i = 0; i < 21; ++i) {
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(i));
        placed.insert(placed.end(), on_layer.begin(), on_layer.begin() + placed_rows(i));
    }
    ASSERT_EQ(placed.size(), 2345u);
    for (const Fixed& p : fixed_rows) {
        const FrameObject* o = placed[p.placement - 1];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y),
                  std::make_tuple(p.type, stands_at(o, p.x), stands_at(o, p.y)))
            << "placement " << p.placement;
    }
}

TEST_F(Layout22Test, RowsOutsideTheLayoutAreKeptWhereTheyArePlaced) {
    // The back layers: eleven rows left of or above the layout, none right of x 15930 or below
    // y 2880. "StageBG": four rows left of the layout and its last row right of it.
    int32_t outside = 0;
    double right = 0, bottom = 0;
    for (int32_t i = 0; i < 8; ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            outside += o->x < 0 || o->y < 0;
            right = std::max(right, o->x);
            bottom = std::max(bottom, o->y);
        }
    }
    EXPECT_EQ(outside, 11);
    EXPECT_EQ(right, 15930);
    EXPECT_EQ(bottom, 2880);
    const std::vector<FrameObject*> back = in_z_order(f.layer(8));
    std::vector<double> left_of_layout;
    for (FrameObject* o : back) {
        if (o->x < 0) left_of_layout.push_back(o->x);
    }
    EXPECT_EQ(left_of_layout, (std::vector<double>{-9, -28, -50, -30}));
    EXPECT_EQ(back.back()->x, 16633);
    EXPECT_GT(back.back()->x, f.width);
}

TEST_F(Layout22Test, JellyBlobsCoverTheCollectibleBeforeThem) {
    // On "StageBG" every blob follows its collectible at its x, 4 or 5 pixels higher; the
    // exceptions are the blob a pixel right of its coin and the blob over skull coin 5, which
    // stands with the coins of its ring.
    const std::vector<FrameObject*> back = in_z_order(f.layer(8));
    int32_t blobs = 0, covering = 0;
    for (size_t i = 1; i < back.size(); ++i) {
        if (back[i]->type_id != type_JellyBlob) continue;
        ++blobs;
        const FrameObject* c = back[i - 1];
        if (c->type_id == type_Collectible && back[i]->x == c->x &&
            (back[i]->y == c->y - 4 || back[i]->y == c->y - 5)) {
            ++covering;
        }
    }
    EXPECT_EQ(blobs, 67 + 44 + 146 + 21);
    EXPECT_EQ(covering, blobs - 2);
}

}  // namespace
