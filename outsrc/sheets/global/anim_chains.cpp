// Animation chains of the Global sheet outside the player: props, cannons, the goal flag, the
// rocket launcher and the lock-on drill, the key lock, bullets and the copter soldiers. Each block
// runs for one instance whose animation has just finished and starts the next link.
#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frame.h"

namespace {

// "music_group_active": the level-music group's flag.
constexpr int32_t music_group_flag = 3;

bool drill_control_held(Frames& f) {
    return settings_button_down(f, text_GpDrill, 1) || settings_key_down(f, text_KbDrill);
}

}  // namespace

void anim_finished_Global_LockonDrill_1(Frames& f, SpriteObject& t) {
    GeneratedFrameState& s = frame_state(f);
    if (s.group_active[music_group_flag] == 0) return;
    if (f.current_frame == nullptr || !string_equals(f.current_frame->name, text_4_3)) return;
    if (is_tag_playing(text_BGM) || !t.animation_finished(text_Lockon)) return;
    s.BGMoffset = -3;
    play_music(f, text_wobbix_4_3_trumpetbass, s.BGMoffset);
}

void anim_finished_Global_SkullCoinSocket_1(Frames&, SpriteObject& t) {
    if (t.animation_finished(text_Socket)) t.set_animation(text_MapFull, 1);
}

void anim_finished_Global_Cannon_1(Frames& f, SpriteObject& t) {
    if (t.animation_finished(text_End)) destroy_action(f, t);
}

void anim_finished_Global_GoalFlag_1(Frames&, SpriteObject& t) {
    if (t.animation_finished(text_Unfurl)) t.set_animation(text_Default, 1);
}

void anim_finished_Global_AxisCannon_1(Frames&, SpriteObject& t) {
    if (t.animation_finished(text_Fire)) t.set_animation(text_Off, 1);
}

void anim_finished_Global_RocketLauncher_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Lockon)) return;
    t.set_animation(text_Default, 1);
    play_sound(f, text_grapple, -4, text_RocketLockon);
    rumble(f, 0, 180, 0.3, 0.3);
}

void anim_finished_Global_RocketLauncher_2(Frames& f, SpriteObject& t) {
    if (value(t, 0) == 1 && drill_control_held(f) && !t.is_animation_playing(text_Lockon) &&
        t.animation_finished(text_Charge0)) {
        t.set_animation(text_Charge1, 1);
    }
}

void anim_finished_Global_LockonDrill_2(Frames& f, SpriteObject& t) {
    if (value(t, 0) != 1 || !t.animation_finished(text_Lockon)) return;
    t.set_animation(text_Default, 1);
    play_sound(f, text_grapple, -4, empty_string);
}

void anim_finished_Global_KeyLock_1(Frames& f, SpriteObject& t) {
    if (t.animation_finished(text_Open)) destroy_action(f, t);
}

void anim_finished_Global_Bullet_1(Frames&, SpriteObject& t) {
    if (!t.animation_finished(text_Bullet)) return;
    t.set_animation(text_BulletPop, 1);
    if (BulletBehaviour* b = bullet_of(t)) b->set_speed(0);
}

void anim_finished_Global_Bullet_2(Frames&, SpriteObject& t) {
    if (!t.animation_finished(text_GhostBullet)) return;
    t.set_animation(text_GhostBulletPop, 1);
    if (BulletBehaviour* b = bullet_of(t)) b->set_speed(0);
}

// Copter soldiers: value 0 the weapon (0 thrower, 2 rifle), 1 the cycle count, 3 the cycles
// between rifle shots.
void anim_finished_Global_CopterSoldier_1(Frames&, SpriteObject& t) {
    if (value(t, 0) != 0) return;
    double& cycles = value(t, 1);
    if (t.is_on_screen()) cycles += 1;
    if (!t.is_on_screen()) cycles = 5;
    if (cycles < 12) t.set_animation(text_Idle, 1);
    if (cycles == 12) {
        t.set_animation(text_Throw, 1);
        cycles = 0;
    }
}

void anim_finished_Global_CopterSoldier_2(Frames& f, SpriteObject& t) {
    if (value(t, 0) != 2 || overlaps_any(f, t, type_IntervalMarker)) return;
    double& cycles = value(t, 1);
    cycles += 1;
    if (value(t, 3) > cycles) t.set_animation(text_RifleIdle, 1);
    if (cycles == value(t, 3)) {
        t.set_animation(text_RifleFire, 1);
        cycles = 0;
    }
}

void anim_finished_Global_CopterSoldier_3(Frames&, SpriteObject& t) {
    if (value(t, 0) == 2) t.set_animation(text_RifleIdle, 1);
}
