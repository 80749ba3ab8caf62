// The scripted hero's triggers: its landing and its frame changes, with the events of the Main
// Menu sheet (the fall into the ground that ends in the first level, the footsteps) and of the
// last boss's sheet (the running steps, the coin bursts of the palace freak-outs).
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"

FrameObject* create_Gib_1(double x, double y);
FrameObject* create_Debris_1(double x, double y);
FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_EffectPuff_1(double x, double y);

namespace {

constexpr int32_t frame_1_1 = 8;
constexpr int32_t layer_stage_bg = 9;
constexpr int32_t layer_stage = 11;

template <typename T>
T* behaviour_of(FrameObject& o, int slot) {
    Behaviour* b = o.behaviours[slot];
    return b != nullptr ? dynamic_cast<T*>(b) : nullptr;
}

void shake_cameras(Frames& f, double magnitude, double seconds) {
    Pick cameras(f, type_Camera);
    cameras.each([&](FrameObject& c) { shake(c, static_cast<float>(magnitude), static_cast<float>(seconds)); });
}

const int32_t keep_chain[] = {type_Gib, type_DustPuff, type_QuimboActor, type_Debris, -1};

void step_sound(Frames& f, double offset, float rate) {
    play_sound(f, text_step1, offset, text_quimbostep);
    set_rate(text_quimbostep, rate);
}

}  // namespace

// ---- Landing ------------------------------------------------------------------------------------

void on_landed_QuimboActor(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_MainMenuES) && t.values->numbers[1] == 3) {
        SpriteObject& actor = as_sprite(t);
        actor.set_animation(text_LandHands, 1);
        if (auto* platform = behaviour_of<PlatformBehaviour>(t, 0)) platform->set_enabled(false);
        play_sound(f, text_drillchink, 0, empty_string);
        play_sound(f, text_playergrunt2, 0, empty_string);
        shake_cameras(f, frame_state(f).Screenshake * 2, 0.2);
        on_landed_QuimboActor_MainMenuES_1_1(f, t);
    }
    if (scope.sheet(sheet_4_BossES)) {
        play_sound(f, text_bounce, -6, text_step);
        set_rate(text_step, random_range(0.7f, 0.9f));
        play_sound(f, text_chain3, -10, text_step2);
        set_rate(text_step2, random_range(1.0f, 1.2f));
    }
}

void on_landed_QuimboActor_MainMenuES_1_1(Frames& f, FrameObject& t) {
    {
        Pick solids(f, type_Solid);
        if (solids.where([&](FrameObject& s) { return FrameObject::overlaps_at(&t, &s, 0, 5); })) {
            destroy_action(f, solids);
        }
    }
    Pick self(f, type_QuimboActor);
    self.only(t);
    static const int32_t keep[] = {type_QuimboActor, -1};
    wait_then(f, 0.5, on_landed_QuimboActor_MainMenuES_wait1, keep);
}

void on_landed_QuimboActor_MainMenuES_wait1(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.flags &= ~flag_visible; });
    Pick gibs(f, type_Gib);
    gibs.none();
    actors.each([&](FrameObject& a) {
        FrameObject& gib = create_action(f, create_Gib_1, a.x, a.y, layer_stage, nullptr, with_angle_of(a));
        as_sprite(gib).set_animation(text_QuimboIntro, 1);
        if (auto* bullet = behaviour_of<BulletBehaviour>(gib, 0)) bullet->set_angle_of_motion(190);
        if (auto* rotate = behaviour_of<RotateBehaviour>(gib, 1)) {
            rotate->set_speed(0);
            rotate->set_acceleration(-800);
        }
    });
    play_sound(f, text_plonk, -6, empty_string);
    play_sound(f, text_crunch, -3, empty_string);
    play_sound(f, text_earthcrumble, -8, empty_string);
    shake_cameras(f, frame_state(f).Screenshake * 3, 0.2);
    struct Piece {
        double x, y;
        const RuntimeString* animation;
        int frame;  // -1: as the On-created trigger left it
        float angle, speed;
    };
    static const Piece pieces[] = {
        {1611, 993, &text_Stone, -1, 250, 130},
        {1604, 998, &text_Bone, 3, 220, 150},
        {1607, 999, &text_Bone, 3, 210, 200},
        {1614, 1000, &text_Stone, 1, 200, 100},
    };
    Pick debris(f, type_Debris);
    debris.none();
    FrameObject* last_piece = nullptr;
    for (const Piece& p : pieces) {
        FrameObject& piece = create_action(f, create_Debris_1, p.x, p.y, layer_stage, on_created_Debris);
        piece.set_collisions_enabled(false);
        as_sprite(piece).set_animation(*p.animation, 1);
        if (p.frame >= 0) as_sprite(piece).set_frame(p.frame);
        if (auto* bullet = behaviour_of<BulletBehaviour>(piece, 0)) {
            bullet->set_angle_of_motion(p.angle);
            bullet->set_speed(p.speed);
        }
        last_piece = &piece;
    }
    Pick dust(f, type_DustPuff);
    dust.none();
    FrameObject& puff = create_action(f, create_DustPuff_1, 1610, 1000, layer_stage, on_created_DustPuff);
    as_sprite(puff).set_animation(text_Default, 1);
    as_sprite(puff).set_angle(220);
    repeat(f, 7, [&] { on_landed_QuimboActor_MainMenuES_wait1_2(f); });
    {
        Pick props(f, type_SceneryProp);
        if (props.where([](FrameObject& p) { return as_sprite(p).is_animation_playing(text_Drill); })) {
            destroy_action(f, props);
        }
    }
    dust.only(puff);
    if (last_piece != nullptr) debris.only(*last_piece);
    wait_then(f, 0.1, on_landed_QuimboActor_MainMenuES_wait2, keep_chain);
}

void on_landed_QuimboActor_MainMenuES_wait1_2(Frames& f) {
    const float x = random_range(1610, 1618);
    const float y = random_range(994, 1003);
    Pick puffs(f, type_EffectPuff);
    puffs.none();
    FrameObject& puff = create_action(f, create_EffectPuff_1, x, y, layer_stage_bg, on_created_EffectPuff);
    as_sprite(puff).set_animation(text_Stone, 1);
    if (auto* bullet = behaviour_of<BulletBehaviour>(puff, 1)) bullet->set_angle_of_motion(random_range(180, 240));
}

void on_landed_QuimboActor_MainMenuES_wait2(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[1] = 4; });
    play_sound(f, text_playerhit2, 0, text_quimbofall);
    g_media.add_delay_effect_c2(text_quimbofall, 0.4f, -3.0f, 16.0f);
    wait_then(f, 0.2, on_landed_QuimboActor_MainMenuES_wait3, keep_chain);
}

void on_landed_QuimboActor_MainMenuES_wait3(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[1] = 4; });
    wait_then(f, 3.0, on_landed_QuimboActor_MainMenuES_wait4, keep_chain);
}

void on_landed_QuimboActor_MainMenuES_wait4(Frames& f) { on_landed_QuimboActor_MainMenuES_wait4_1(f); }

void on_landed_QuimboActor_MainMenuES_wait4_1(Frames& f) {
    for (int frame : {0, 1}) {
        Pick curtains(f, type_Curtain);
        if (curtains.where([&](FrameObject& c) { return as_sprite(c).frame == frame; })) {
            curtains.each([](FrameObject& c) { c.values->numbers[0] = 2; });
        }
    }
    wait_then(f, 1.0, on_landed_QuimboActor_MainMenuES_wait5, keep_chain);
}

void on_landed_QuimboActor_MainMenuES_wait5(Frames& f) {
    if (f.requested_frame == -1) f.requested_frame = frame_1_1;
    static const RuntimeString* const tags[] = {&text_BGM, &text_BGM2, &text_ocean, &text_waves, &text_birds};
    for (const RuntimeString* tag : tags) stop_tag(*tag);
    stop_tag(empty_string);
}

// ---- Frame changes --------------------------------------------------------------------------------

void on_frame_changed_QuimboActor(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    SpriteObject& actor = as_sprite(t);
    const int frame = actor.frame;
    if (scope.sheet(sheet_MainMenuES)) {
        on_frame_changed_QuimboActor_MainMenuES(f, actor);
        if (t.values->numbers[1] == 3 && actor.is_animation_playing(text_ShockFall) && frame == 1) {
            play_sound(f, text_playerhit1, -2, text_quimbofall1);
        }
    }
    if (scope.sheet(sheet_4_BossES)) {
        on_frame_changed_QuimboActor_4_BossES(f, actor);
        if (actor.is_animation_playing(text_PalaceFreakout2)) {
            if (frame == 11) {
                int32_t index = f.get_layer_index(layer_stage_bg, -1);
                if (index >= 0) t.set_layer(index);
            }
            if (frame == 12) {
                play_sound(f, text_coin0, 0, empty_string);
                repeat(f, 7, [&] { on_frame_changed_QuimboActor_4_BossES_2_1(f, actor); });
            }
        }
        on_frame_changed_QuimboActor_4_BossES_3(f, actor);
    }
}

void on_frame_changed_QuimboActor_MainMenuES(Frames& f, SpriteObject& actor) {
    const int frame = actor.frame;
    if (actor.is_animation_playing(text_Stand) && frame == 4) play_sound(f, text_playergrunt2, -8, empty_string);
    if (actor.is_animation_playing(text_Stand) && (frame == 8 || frame == 21)) step_sound(f, -8, random_range(0.8f, 1.1f));
    if (actor.is_animation_playing(text_Shock) && frame == 3) step_sound(f, -4, 0.9f);
    if (actor.is_animation_playing(text_RunHands) && (frame == 2 || frame == 6)) step_sound(f, -8, random_range(0.8f, 1.1f));
    if (actor.is_animation_playing(text_Stumble) && frame == 4) step_sound(f, -4, 1.1f);
    if (actor.is_animation_playing(text_Stumble) && (frame == 2 || frame == 6)) step_sound(f, -6, random_range(0.8f, 1.1f));
}

void on_frame_changed_QuimboActor_4_BossES(Frames& f, SpriteObject& actor) {
    if (!actor.is_animation_playing(text_PalaceRunHands)) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return as_sprite(p).frame == 3 || as_sprite(p).frame == 7; })) return;
    play_sound(f, text_step1, -4, text_step);
    set_rate(text_step, random_range(0.8f, 1.1f));
}

void on_frame_changed_QuimboActor_4_BossES_2_1(Frames& f, SpriteObject& actor) {
    const float x = static_cast<float>(actor.x) + random_range(-6, 6);
    Pick gibs(f, type_Gib);
    gibs.none();
    FrameObject& coin = create_action(f, create_Gib_1, x, actor.y + 10, layer_stage_bg, nullptr);
    coin.set_collisions_enabled(false);
    as_sprite(coin).set_animation(text_Coin, 1);
    as_sprite(coin).set_frame(random_choose(7));
    coin.values->numbers[1] = 0;
    if (auto* bullet = behaviour_of<BulletBehaviour>(coin, 0)) {
        bullet->set_angle_of_motion(random_range(260, 280));
        bullet->set_speed(random_range(120, 240));
    }
}

void on_frame_changed_QuimboActor_4_BossES_3(Frames& f, SpriteObject& actor) {
    if (!actor.is_animation_playing(text_PalaceFreakout3)) return;
    const int frame = actor.frame;
    if (frame == 3 || frame == 0) {
        const float volume = random_range(-8, -2);
        RuntimeString name;
        concat_number(name, text_Coin, random_choose(2));
        play_sound(f, name, volume, text_coinswim);
        set_rate(text_coinswim, random_range(0.8f, 1.1f));
    }
    if (frame == 3 || frame == 4) actor.set_position(actor.x + 1, actor.y - 1.5);
}
