// The player character's three triggers: the jump and landing callbacks of his platform movement
// (sounds, dust, the owed jump, the "Land" pose) and his frame-change callback (intro music, the
// drill's start-up sparks, the outro sparks, footsteps and the drill flip).
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/frames/frame.h"

FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_SparkEffect_1(double x, double y);

namespace {

void puff_at(Frames& f, FrameObject& p, const RuntimeString& animation, float height) {
    Pick puffs(f, type_DustPuff);
    puffs.none();
    create_action(f, create_DustPuff_1, p.x, p.y + 9, layer_id_Stage, on_created_DustPuff);
    puffs.each([&](FrameObject& o) {
        SpriteObject& puff = as_sprite(o);
        puff.set_animation(animation, 1);
        puff.set_height(height);
        puff.move_in_front_of(&p);
    });
}

// shake(m, d) through the scroll behaviour of P's camera focus (child slot 0).
void shake_own_camera(Frames& f, FrameObject& p, float factor, float seconds) {
    FrameObject* focus = p.children[0];
    if (focus == nullptr || focus->is_null()) return;
    shake(*focus, static_cast<float>(frame_state(f).Screenshake * factor), seconds);
}

// The spark steps on every picked spark, each step over all of them before the next.
void spark_animation(Pick& sparks) {
    sparks.each([](FrameObject& o) {
        RuntimeString name;
        concat_number(name, text_A, random_choose(3));
        as_sprite(o).set_animation(name, 1);
    });
}
void spark_back_off(Pick& sparks) {
    sparks.each([](FrameObject& o) { o.move_at_angle(o.get_angle(), -random_range(0, 12)); });
}
void spark_flight(Pick& sparks, float low, float high) {
    sparks.each([](FrameObject& o) {
        if (BulletBehaviour* b = bullet_of(o)) b->set_angle_of_motion(o.get_angle() + 180);
    });
    sparks.each([&](FrameObject& o) {
        if (BulletBehaviour* b = bullet_of(o)) b->set_speed(random_range(low, high));
    });
    sparks.each([](FrameObject& o) {
        if (BulletBehaviour* b = bullet_of(o)) b->set_acceleration(-2 * b->speed);
    });
}

// One spark per drill at its image point 2 with its angle; the sparks are the pick afterwards.
void sparks_at_drills(Frames& f, Pick& sparks) {
    Pick drills(f, type_QuimboDrill);
    std::vector<FrameObject*> list;
    drills.each([&](FrameObject& d) { list.push_back(&d); });
    sparks.none();
    for (FrameObject* d : list) {
        double px, py;
        as_sprite(*d).get_image_point_at(2, px, py);
        create_action(f, create_SparkEffect_1, px, py, layer_id_Stage, on_created_SparkEffect,
                      with_angle_of(*d));
    }
}

bool layout_named(Frames& f, const RuntimeString& name) {
    return f.current_frame != nullptr && string_equals(f.current_frame->name, name);
}

}  // namespace

// ---- Jump --------------------------------------------------------------------------------------

void on_jump_QuimboPlayer_Global(Frames& f, FrameObject& p) {
    (void)p;
    if (!pause_hidden(f)) return;
    play_sound(f, text_step1, -2, text_jump);
    set_rate(text_jump, random_range(1.0f, 1.2f));
    RuntimeString grunt;
    concat_number(grunt, text_PlayerGrunt, random_choose(2) + 1);
    play_sound(f, grunt, -8, text_jump2);
    set_rate(text_jump2, random_range(0.9f, 1.1f));
}

void on_jump_QuimboPlayer(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) on_jump_QuimboPlayer_Global(f, t);
}

// ---- Landing -----------------------------------------------------------------------------------

void on_landed_QuimboPlayer_Global_2_1(Frames& f, FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    if (Gamepad::get_axis(1, 1) > frame_state(f).P1Deadzone ||
        settings_button_down(f, text_GpDown, 1) || settings_key_down(f, text_KbDown)) {
        Pick drops(f, family_DropThroughs);
        drops.each([](FrameObject& d) { value(d, 1) = 0; });
        if (pb != nullptr) pb->fall_through();
    }
    if (pb != nullptr && pb->is_on_floor()) puff_at(f, p, text_Jump, 14);
    if (pb != nullptr) pb->simulate_control(PlatformBehaviour::control_jump);
}

void on_landed_QuimboPlayer_Global(Frames& f, FrameObject& p) {
    const bool on_foot = value(p, player_value::State) == player_state::OnFoot;
    // 1. Sounds.
    if (pause_hidden(f)) {
        play_sound(f, text_bounce, -6, text_step);
        set_rate(text_step, random_range(0.7f, 0.9f));
        play_sound(f, text_chain3, -10, text_step2);
        set_rate(text_step2, random_range(1.0f, 1.2f));
    }
    // 2. The owed jump.
    if (game_running() && on_foot && pause_hidden(f) && value(p, player_value::JumpRequest) == 1) {
        value(p, 17) = 0;
        value(p, player_value::JumpRequest) = 0;
        on_landed_QuimboPlayer_Global_2_1(f, p);
    }
    // 3. Landing dust.
    if (game_running() && value(p, player_value::State) == player_state::OnFoot && pause_hidden(f)) {
        puff_at(f, p, text_Land, 8);
    }
    // 4. The "Land" pose when standing still.
    if (game_running() && value(p, player_value::State) == player_state::OnFoot && pause_hidden(f)) {
        PlatformBehaviour* pb = platform_of(p);
        if (pb != nullptr && pb->is_on_floor() && !pb->is_moving() &&
            !overlaps_any(f, p, type_Boss3TilesB, 0, 1)) {
            as_sprite(p).set_animation(text_Land, 0);
        }
    }
}

void on_landed_QuimboPlayer_2_BossES(Frames& f, FrameObject& p) {
    Pick platforms(f, type_JumpThruPlatform);
    if (platforms.where([&](FrameObject& j) { return FrameObject::overlaps_at(&p, &j, 0, 2); })) {
        play_sound(f, text_metalcreak1, -10, text_platform);
        set_rate(text_Platform, random_range(0.8f, 1.1f));
    }
}

void on_landed_QuimboPlayer(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) on_landed_QuimboPlayer_Global(f, t);
    if (scope.sheet(sheet_2_BossES)) on_landed_QuimboPlayer_2_BossES(f, t);
}

// ---- Frame changes -----------------------------------------------------------------------------

void on_frame_changed_QuimboPlayer_Global_4_1(Frames& f, FrameObject& p) {
    (void)p;
    Pick sparks(f, type_SparkEffect);
    sparks_at_drills(f, sparks);
    {
        Pick drills(f, type_QuimboDrill);
        uint32_t k = 0;
        sparks.each([&](FrameObject& s) {
            const float turn = random_range(-30, 30);
            s.set_angle(drills.paired(k++).get_angle() + turn);
        });
    }
    spark_animation(sparks);
    spark_back_off(sparks);
    spark_flight(sparks, 50, 400);
}

void on_frame_changed_QuimboPlayer_Global_3_1(Frames& f, FrameObject& p) {
    SpriteObject& s = as_sprite(p);
    if (s.frame == 7) {
        play_sound(f, text_kickstart1, 0, text_kickstart1);
        Pick sparks(f, type_SparkEffect);
        sparks_at_drills(f, sparks);
        {
            Pick drills(f, type_QuimboDrill);
            uint32_t k = 0;
            sparks.each([&](FrameObject& o) { o.set_angle(drills.paired(k++).get_angle() - 10); });
        }
        spark_animation(sparks);
        spark_back_off(sparks);
        spark_flight(sparks, 100, 250);
    }
    if (s.frame == 8) {
        shake_own_camera(f, p, 3, 0.2f);
        rumble(f, 0, 200, 0.4, 0.4);
    }
}

// The drill start-up of "Intro1", shared by the Global and boss handlers.
void drill_start_up(Frames& f, FrameObject& p, void (*burst)(Frames&, FrameObject&)) {
    SpriteObject& s = as_sprite(p);
    if (!s.is_animation_playing(text_Intro1)) return;
    if (s.frame == 3) {
        play_sound(f, text_kickstart2, 0, text_kickstart2);
        play_sound(f, text_drillidlefade, 0, empty_string);
    }
    if (s.frame == 4) {
        shake_own_camera(f, p, 5, 0.5f);
        rumble(f, 0, 600, 0.8, 0.8);
    }
    if (s.frame >= 3 && s.frame <= 6) repeat(f, 3, [&] { burst(f, p); });
}

void on_frame_changed_QuimboPlayer_Global_4(Frames& f, FrameObject& p) {
    if (value(p, player_value::State) != player_state::LevelStart) return;
    drill_start_up(f, p, on_frame_changed_QuimboPlayer_Global_4_1);
}

void on_frame_changed_QuimboPlayer_Global_5_1(Frames& f, FrameObject& p) {
    Pick sparks(f, type_SparkEffect);
    sparks.none();
    double px, py;
    as_sprite(p).get_image_point_at(2, px, py);
    create_action(f, create_SparkEffect_1, px, py, layer_id_Stage, on_created_SparkEffect,
                  with_angle_of(p));
    sparks.each([](FrameObject& o) { o.set_angle(random_range(-24, 24) + 90); });
    spark_animation(sparks);
    spark_flight(sparks, 100, 250);
    play_sound(f, text_drillchink, 0, text_outro);
}

void on_frame_changed_QuimboPlayer_Global_7_1(Frames& f, FrameObject& p) {
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return angle_distance(d.get_angle(), 0) <= 90; })) {
            as_sprite(p).set_flipped(false);
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return angle_distance(d.get_angle(), 180) <= 90; })) {
            as_sprite(p).set_flipped(true);
        }
    }
}

void on_frame_changed_QuimboPlayer_Global(Frames& f, FrameObject& p) {
    SpriteObject& s = as_sprite(p);
    GeneratedFrameState& st = frame_state(f);
    const bool intro = value(p, player_value::State) == player_state::LevelStart;
    // 1, 2. Intro music of two levels.
    struct IntroMusic {
        const RuntimeString* layout;
        double offset;
        const RuntimeString* music;
    };
    const IntroMusic intros[] = {{&text_1_1, -6, &text_wobbix_1_1_molemines_intro},
                                 {&text_1_A, -8, &text_wobbix_1_a_dnbairy_intro}};
    for (const IntroMusic& m : intros) {
        if (st.group_active[3] != 0 && layout_named(f, *m.layout) && !is_tag_playing(text_BGM) &&
            intro && s.is_animation_playing(text_Intro1) && s.frame == 4) {
            st.BGMoffset = m.offset;
            play_music(f, *m.music, st.BGMoffset);
        }
    }
    // 3. "Intro0".
    if (intro && s.is_animation_playing(text_Intro0)) on_frame_changed_QuimboPlayer_Global_3_1(f, p);
    // 4. "Intro1": the drill starts up.
    on_frame_changed_QuimboPlayer_Global_4(f, p);
    // 5. "Outro0".
    if (s.is_animation_playing(text_Outro0)) {
        if (s.frame == 3) play_sound(f, text_playergrunt4, 0, text_outro);
        if (s.frame == 4) repeat(f, 5, [&] { on_frame_changed_QuimboPlayer_Global_5_1(f, p); });
    }
    // 6. Footsteps.
    if (pause_hidden(f) && s.is_animation_playing(text_Run) && (s.frame == 3 || s.frame == 7)) {
        play_sound(f, text_step1, -4, text_step);
        set_rate(text_step, random_range(0.8f, 1.1f));
    }
    // 7. Drill flip.
    if (game_running() && value(p, player_value::State) == player_state::Drilling &&
        s.is_animation_playing(text_DrillFlip) && s.frame == 4) {
        on_frame_changed_QuimboPlayer_Global_7_1(f, p);
    }
}

// The 1-Boss burst: the same sparks as the Global one.
void on_frame_changed_QuimboPlayer_1_BossES_1(Frames& f, FrameObject& p) {
    on_frame_changed_QuimboPlayer_Global_4_1(f, p);
}

void on_frame_changed_QuimboPlayer_1_BossES(Frames& f, FrameObject& p) {
    Pick brutes(f, type_Boss1Brute);
    if (!brutes.where([](FrameObject& b) { return value(b, 2) == 0; })) return;
    drill_start_up(f, p, on_frame_changed_QuimboPlayer_1_BossES_1);
}

// The 3-Boss burst: one spark from the player's drill tip, at an absolute angle.
void on_frame_changed_QuimboPlayer_3_BossES_1(Frames& f, FrameObject& p) {
    Pick sparks(f, type_SparkEffect);
    sparks.none();
    double px, py;
    as_sprite(p).get_image_point_at(2, px, py);
    create_action(f, create_SparkEffect_1, px, py, layer_id_Stage, on_created_SparkEffect,
                  with_angle_of(p));
    sparks.each([](FrameObject& o) { o.set_angle(random_range(-30, 30) + 35); });
    spark_animation(sparks);
    spark_back_off(sparks);
    spark_flight(sparks, 50, 400);
}

void on_frame_changed_QuimboPlayer_3_BossES(Frames& f, FrameObject& p) {
    drill_start_up(f, p, on_frame_changed_QuimboPlayer_3_BossES_1);
}

// 4-Boss event 3: the record scratch and the menu music of the last outro.
void on_frame_changed_QuimboPlayer_4_BossES_3(Frames& f, FrameObject& p) {
    SpriteObject& s = as_sprite(p);
    if (!s.is_animation_playing(text_Outro2)) return;
    if (s.frame == 1) {
        play_sound(f, text_recordscratch, -8, empty_string);
        stop_tag(text_BGM2);
        stop_tag(text_BGM);
    }
    if (s.frame == 7) play_sound(f, text_playerhit1, 0, empty_string);
    if (s.frame == 13) play_music(f, text_wobbix_profileselect, 0);
}

void on_frame_changed_QuimboPlayer_2_BossES_2(Frames& f, FrameObject& p) {
    drill_start_up(f, p, on_frame_changed_QuimboPlayer_Global_4_1);
}

void on_frame_changed_QuimboPlayer_4_BossES_2(Frames& f, FrameObject& p) {
    drill_start_up(f, p, on_frame_changed_QuimboPlayer_Global_4_1);
}

void on_frame_changed_QuimboPlayer(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) on_frame_changed_QuimboPlayer_Global(f, t);
    if (scope.sheet(sheet_1_BossES)) on_frame_changed_QuimboPlayer_1_BossES(f, t);
    if (scope.sheet(sheet_2_BossES)) {
        if (as_sprite(t).is_animation_playing(text_Intro0)) on_frame_changed_QuimboPlayer_Global_3_1(f, t);
        on_frame_changed_QuimboPlayer_2_BossES_2(f, t);
    }
    if (scope.sheet(sheet_3_BossES)) on_frame_changed_QuimboPlayer_3_BossES(f, t);
    if (scope.sheet(sheet_4_BossES)) {
        if (as_sprite(t).is_animation_playing(text_Intro0)) on_frame_changed_QuimboPlayer_Global_3_1(f, t);
        on_frame_changed_QuimboPlayer_4_BossES_2(f, t);
        on_frame_changed_QuimboPlayer_4_BossES_3(f, t);
    }
}
