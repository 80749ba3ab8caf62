// The player's entrance in "1-1" (run here by hand: entry 24 does not run it yet): the view
// waits zoomed at the start point with the pause locked while the player drops in. And the
// curtain panels' motion.
#include <SDL2/SDL.h>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/instance_list.h"

namespace {

using EntranceTest = GlobalLevelTest;

double state(FrameObject& p) { return p.values->numbers[player_value::State]; }

TEST_F(EntranceTest, ThePlayerDropsInWithThePauseLockedAndTheViewZoomedOnTheStart) {
    set_setting("OptGameSpeed", 0.5);
    FrameObject& player = first(type_QuimboPlayer);
    ASSERT_EQ(state(player), player_state::LevelStart);
    Global_player_entrance(f);
    EXPECT_EQ(first(type_MenuWindow).values->numbers[3], 1) << "pause locked";
    EXPECT_EQ(s.Zoom, 1.7);
    EXPECT_EQ(the_manager.time_scale, 1.0f);
    tick_pressing(SDLK_ESCAPE);
    tick();
    EXPECT_FALSE(layer_visible(44)) << "no pause during the entrance";
    first(type_MenuWindow).values->numbers[3] = 0;
    tick_pressing(SDLK_ESCAPE);
    EXPECT_TRUE(layer_visible(44)) << "the lock was all that kept it shut";
    FrameObject& drill = first(type_QuimboDrill);
    EXPECT_TRUE(drill.flags & flag_no_collisions) << "the drill rides in the hand";
}

TEST_F(EntranceTest, CurtainsCloseInTenTicksAndOpenOffTheScreen) {
    InstanceList& curtains = instance_lists[type_Curtain];
    ASSERT_EQ(curtains.current_count, 3u);
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        auto& c = as_sprite(*curtains.current[i].instance);
        c.set_x(c.frame == 0 ? -640 : 1280);
    }
    for (int32_t n = 0; n < 12; ++n) Global_curtain_close(f);
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        auto& c = as_sprite(*curtains.current[i].instance);
        EXPECT_EQ(c.x, c.frame == 0 ? 0 : 640) << "closed and not beyond";
    }
    Global_curtain_open(f);
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        auto& c = as_sprite(*curtains.current[i].instance);
        EXPECT_EQ(c.x, c.frame == 0 ? -48 : 688);
    }
}

}  // namespace
