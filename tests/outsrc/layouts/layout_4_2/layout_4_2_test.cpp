// Layout "4-2" entered through the frame switch: destroying a group member. The frame settings,
// the layers, entering again, the group links, the On created triggers, what each layer holds, the
// rows the level fixes and the container tail (its testdata) are checked for every level in
// level_layouts_test.cpp.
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
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

constexpr int32_t stage_layer = 19;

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
};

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
