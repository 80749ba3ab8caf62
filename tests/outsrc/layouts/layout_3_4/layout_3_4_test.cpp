// Layout "3-4" entered through the frame switch: the fractional positions, the jelly field's coins
// and blobs and the container tail. The frame settings, the layers, entering again, the group
// links, the On created triggers, what each layer holds and the rows the level fixes (its
// testdata) are checked for every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_3_4.h"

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
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

#include "testdata/layout_3_4_expect.inc"


constexpr int32_t stage_bg_layer = 9;
constexpr int32_t stage_layer = 13;
// The layer's instances in z order without the eye backs, which their On created trigger moves
// from "Stage" to the back of "StageBG".
std::vector<FrameObject*> without_eye_backs(Layer& layer) {
    std::vector<FrameObject*> out = in_z_order(layer);
    std::erase_if(out, [](const FrameObject* o) { return o->type_id == type_CyclopsEyeBack; });
    return out;
}

struct Layout34Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(25));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 25);
    }
};

// Fractional positions stay exactly as written.
TEST_F(Layout34Test, FractionalPositionsStayExactlyAsWritten) {
    const std::vector<FrameObject*> stage = without_eye_backs(f.layer(stage_layer));
    ASSERT_GT(stage.size(), 145u);
    EXPECT_EQ(stage[139]->x, 9375.99902344);
    EXPECT_EQ(stage[140]->x, 9184.00097656);
    EXPECT_EQ(stage[145]->x, 9431.00097656);
    const std::vector<FrameObject*> px = in_z_order(f.layer(1));
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px[0]->y, 135.329650879);
}

TEST_F(Layout34Test, EveryJellyBlobStandsJustAboveACoin) {
    // On "StageBG" each blob is the next placement after its collectible, at its x and 4 or 5
    // above it, but for the two extra blobs that repeat the blob placed five rows before them.
    const std::vector<FrameObject*> all = without_eye_backs(f.layer(stage_bg_layer));
    int32_t blobs = 0, repeats = 0;
    for (size_t i = 1; i < all.size(); ++i) {
        const FrameObject* blob = all[i];
        if (blob->type_id != type_JellyBlob) continue;
        ++blobs;
        const FrameObject* coin = all[i - 1];
        if (coin->type_id == type_JellyBlob) {
            ++repeats;
            ASSERT_GE(i, 5u);
            EXPECT_EQ(std::make_tuple(blob->x, blob->y), std::make_tuple(all[i - 5]->x,
                                                                         all[i - 5]->y));
            continue;
        }
        EXPECT_EQ(coin->type_id, type_Collectible) << i;
        EXPECT_EQ(blob->x, coin->x) << i;
        const double rise = coin->y - blob->y;
        EXPECT_TRUE(rise == 4 || rise == 5) << i << ": " << blob->x << ", " << blob->y;
    }
    EXPECT_EQ(blobs, 128 + 14);
    EXPECT_EQ(repeats, 2);
}

// The tail of the containers and the eye backs at their places; the links of every group are
// checked with every level's containers.
TEST_F(Layout34Test, ContainerTailAndEyeBacksStandAtTheirPlaces) {
    const std::vector<FrameObject*> stage = without_eye_backs(f.layer(stage_layer));
    ASSERT_EQ(stage.size(), 159u);
    // The tail on "Stage", in the order of its groups' first placed members.
    const std::tuple<int32_t, double, double> stage_tail[] = {
        {type_CopterParticles, 2601, 1539}, {type_CopterParticles, 2348, 1544},
        {type_SpeedTimerEnd, 488, 2423},    {type_GrappleChain, 502, 2363},
        {type_CopterParticles, 6370, 1077}, {type_CopterParticles, 4694, 1052}};
    for (int32_t i = 0; i < 6; ++i) {
        const FrameObject* o = stage[153 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), stage_tail[i]) << i;
    }
    const std::vector<FrameObject*> stage_bg = without_eye_backs(f.layer(stage_bg_layer));
    ASSERT_EQ(stage_bg.size(), 826u);
    const std::tuple<int32_t, double, double> bg_tail[] = {{type_GrappleAnchor2, 6000, 1186},
                                                           {type_GrappleAnchor2, 5152, 1186}};
    for (int32_t i = 0; i < 2; ++i) {
        const FrameObject* o = stage_bg[824 + i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), bg_tail[i]) << i;
    }
    // The eye backs, made after the two western emitters' groups in the eyes' order, at their
    // eyes and on "Stage" or, once their trigger has moved them, "StageBG".
    std::vector<FrameObject*> backs = of_type(in_z_order(f.layer(stage_bg_layer)),
                                              type_CyclopsEyeBack);
    // Each trigger also puts its back at the back of "StageBG", so the last made stands first.
    std::reverse(backs.begin(), backs.end());
    if (backs.empty()) backs = of_type(in_z_order(f.layer(stage_layer)), type_CyclopsEyeBack);
    ASSERT_EQ(backs.size(), 3u);
    const double eyes[3][2] = {{3354, 1736}, {4222, 1736}, {15171, 1217}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(backs[i]->x, eyes[i][0]) << i;
        EXPECT_EQ(backs[i]->y, eyes[i][1]) << i;
    }
    // Each container: its members in slot order, and how many groups it has.
}

TEST_F(Layout34Test, DestroyingOneMemberOfThePlayerGroupDestroysAllFiveButNotTheDrill) {
    const std::vector<FrameObject*> stage = without_eye_backs(f.layer(stage_layer));
    const std::vector<FrameObject*> player = of_type(stage, type_QuimboPlayer);
    ASSERT_EQ(player.size(), 1u);
    of_type(stage, type_QuimboBox)[0]->destroy();
    for (int32_t type : {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox,
                         type_QuimboBox2}) {
        const std::vector<FrameObject*> members = of_type(stage, type);
        ASSERT_EQ(members.size(), 1u) << type;
        EXPECT_NE(members[0]->flags & flag_destroyed, 0u) << type;
    }
    EXPECT_EQ(of_type(stage, type_QuimboDrill)[0]->flags & flag_destroyed, 0u);
    EXPECT_EQ(of_type(stage, type_GrappleAim)[0]->flags & flag_destroyed, 0u);
}

}  // namespace
