// The Global sheet's bodies of three functions the player's events call through thunks: the
// controller rumble, the hit pause and the end of the player's drill action.
#include <algorithm>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

constexpr int32_t hit_pause_ready = 24;  // player value: 1 while a hit pause may start

void hit_pause_over(Frames& f) {
    the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
}

}  // namespace

// Hit pause for `seconds` of game time: the game slows to 0.04 while the players and cameras
// keep their own pace, then the game-speed option comes back.
void on_function_screenshake_Global(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (!game_running() || s.Gamespeed != the_manager.time_scale) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value_of(p, hit_pause_ready) == 1; })) return;
    if (!(settings_number(f, text_OptScreenshake) > 0)) return;
    players.each([](FrameObject& p) { value_of(p, hit_pause_ready) = 0; });
    the_manager.set_time_scale(0.04f);
    each_instance_of(type_QuimboPlayer, [](FrameObject& p) { p.own_time_scale = 1.0f; });
    each_instance_of(type_Camera, [](FrameObject& c) { c.own_time_scale = 1.0f; });
    static const int32_t keep_types[] = {type_QuimboPlayer, -1};
    wait_then(f, function_param_number(f, 0), hit_pause_over, keep_types);
}

// Cancel player action: a player busy with a drill action (state above 0, not 6 or 666) whose
// drill has not settled in diggable ground faces the drill; out of the ground he leaves the ride
// on foot with the drill's momentum.
void on_function_drill_launch_Global(Frames& f) {
    if (!game_running()) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            double st = player_state_of(p);
            return st > 0 && st != player_state::DropThroughSeat && st != player_state::LevelOver &&
                   value_of(p, player_value::DrillContact) == 0;
        })) {
        return;
    }
    Pick drills(f, type_QuimboDrill);
    bool right = false, left = false;
    drills.each([&](FrameObject& d) {
        right = right || within_degrees(d.get_angle(), 0.0f, 90.0f);
        left = left || within_degrees(d.get_angle(), 180.0f, 90.0f);
    });
    if (right) players.each([](FrameObject& p) { sprite_of(p).set_mirrored(false); });
    if (left) players.each([](FrameObject& p) { sprite_of(p).set_mirrored(true); });
    {
        Pick leaving(f, type_QuimboPlayer);
        if (leaving.where([&](FrameObject& p) {
                return player_state_of(p) == player_state::Drilling &&
                       !overlaps_any(f, p, family_DrillTilemaps) &&
                       !overlaps_any(f, p, family_Breakables);
            })) {
            leaving.each([](FrameObject& p) {
                value_of(p, player_value::State) = player_state::OnFoot;
                value_of(p, player_value::LateJump) = 1;
            });
            each_instance_of(type_Camera, [&](FrameObject& c) {
                shake(c, static_cast<float>(2 * frame_state(f).Screenshake), 0.2f);
            });
            uint32_t k = 0;
            leaving.each([&](FrameObject& p) {
                FrameObject& d = drills.paired(k++);
                PlatformBehaviour* pb = player_platform(p);
                BulletBehaviour* bullet = drill_bullet(d);
                if (pb == nullptr) return;
                pb->set_vector_y(0.0f);
                float speed = bullet != nullptr ? bullet->speed : 0.0f;
                pb->set_vector_x(speed * degree_cos(d.get_angle()));
            });
            repeat(f, 4, [&] { Global_drilling_spark(f); });
        }
    }
    Pick swimmers(f, type_QuimboPlayer);
    if (swimmers.where([&](FrameObject& p) {
            return overlaps_any(f, p, type_Water) && !overlaps_any(f, p, type_WaterTiles);
        })) {
        uint32_t k = 0;
        swimmers.each([&](FrameObject& p) {
            FrameObject& d = drills.paired(k++);
            PlatformBehaviour* pb = player_platform(p);
            if (pb == nullptr) return;
            pb->set_vector_x(600.0f * degree_cos(d.get_angle()));
            pb->set_vector_y(600.0f * degree_sin(d.get_angle()));
        });
    }
}
