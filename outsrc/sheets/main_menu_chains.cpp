// The "Main Menu" sheet's animation chains: when an actor of the menu's scene (the hero, the
// townsfolk, the rival) or the hero's portrait finishes an animation, the next one starts,
// sometimes with a sound, a value change or a short wait.
#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

bool ended(SpriteObject& t, const RuntimeString& name) { return t.animation_finished(name); }

void play(SpriteObject& t, const RuntimeString& name) { t.set_animation(name, 1); }

// "Stick" or "Quimbo" followed by a digit.
void play_numbered(SpriteObject& t, const RuntimeString& stem, int digit) {
    RuntimeString name;
    concat_number(name, stem, digit);
    play(t, name);
}

template <typename T>
T* first_behaviour(FrameObject& o) {
    for (Behaviour* b : o.behaviours) {
        if (auto* t = b != nullptr ? dynamic_cast<T*>(b) : nullptr) return t;
    }
    return nullptr;
}

}  // namespace

void tick_start_MainMenuES_washup_end(Frames&, SpriteObject& t) {
    if (ended(t, text_washup)) play(t, text_Sleep);
}

void tick_start_MainMenuES_findcoin_end(Frames& f, SpriteObject& t) {
    if (layer_shown(f, layer_Slide1) && ended(t, text_FindCoin1)) play(t, text_FindCoin2);
}

void tick_start_MainMenuES_swordcall_end(Frames& f, SpriteObject& t) {
    if (!ended(t, text_SwordCall)) return;
    play(t, text_SwordCall2);
    Pick folk(f, type_Townsfolk);
    if (folk.where([](FrameObject& o) {
            SpriteObject& s = as_sprite(o);
            return s.is_animation_playing(text_Stick1) || s.is_animation_playing(text_Stick2);
        })) {
        folk.each([](FrameObject& o) { play(as_sprite(o), text_Stick3); });
    }
}

void tick_start_MainMenuES_swordcall2_end(Frames& f, SpriteObject& t) {
    if (!ended(t, text_SwordCall2)) return;
    play(t, text_SwordIdle);
    MainMenuES_swordcall2_chest(f, t);
}

void MainMenuES_swordcall2_chest(Frames& f, SpriteObject& mint) {
    {
        Pick folk(f, type_Townsfolk);
        if (folk.where([](FrameObject& o) { return as_sprite(o).is_animation_playing(text_ChestIdleAlt); })) {
            folk.each([](FrameObject& o) { o.values->numbers[0] = 2; });
        }
    }
    Pick self(f, type_Mint);
    self.only(mint);
    static const int32_t keep[] = {type_Mint, -1};
    wait_then(f, 2.0, MainMenuES_mint_backup_wait, keep);
}

void MainMenuES_mint_backup_wait(Frames& f) {
    Pick mints(f, type_Mint);
    mints.each([](FrameObject& m) { play(as_sprite(m), text_Backup); });
}

void tick_start_MainMenuES_backup_end(Frames&, SpriteObject& t) {
    if (!ended(t, text_Backup)) return;
    t.set_x(t.get_image_point_x_at(2));
    t.values->numbers[2] = 1;
}

void tick_start_MainMenuES_stick1_end(Frames&, SpriteObject& t) {
    if (ended(t, text_Stick1)) play(t, text_Stick2);
}

void tick_start_MainMenuES_stick2_end(Frames&, SpriteObject& t) {
    if (ended(t, text_Stick2)) play(t, text_Stick2);
}

void tick_start_MainMenuES_stick2_random(Frames&, SpriteObject& t) {
    if (!ended(t, text_Stick2)) return;
    static const int digits[] = {1, 1, 2};
    play_numbered(t, text_Stick, digits[random_choose(3)]);
}

void tick_start_MainMenuES_stick3_end(Frames&, SpriteObject& t) {
    if (ended(t, text_Stick3)) t.values->numbers[0] = 1;
}

void tick_start_MainMenuES_stand_end(Frames& f, SpriteObject& t) {
    if (!ended(t, text_Stand)) return;
    play(t, text_Shock);
    play_sound(f, text_playerhit1, -8, empty_string);
    play_sound(f, text_step1, -4, text_quimbostep);
    set_rate(text_quimbostep, 1.1f);
}

void tick_start_MainMenuES_shock_end(Frames&, SpriteObject& t) {
    if (!ended(t, text_Shock)) return;
    t.values->numbers[1] = 1;
    t.values->numbers[0] = 7;
}

void tick_start_MainMenuES_stumble_run(Frames& f, SpriteObject& t) {
    if (t.values->numbers[1] != 1 || !ended(t, text_Stumble)) return;
    play(t, text_RunHands);
    if (auto* platform = first_behaviour<PlatformBehaviour>(t)) platform->set_max_speed(120);
    Pick bridges(f, type_MainMenuFloater);
    bridges.each([](FrameObject& b) {
        if (auto* wave = first_behaviour<WaveBehaviour>(b)) wave->set_magnitude(0.1f);
    });
}

void tick_start_MainMenuES_stumble_idle(Frames& f, SpriteObject& t) {
    if (t.values->numbers[1] != 2 || !ended(t, text_Stumble)) return;
    play(t, text_IdleHands);
    Pick self(f, type_QuimboActor);
    self.only(t);
    static const int32_t keep[] = {type_QuimboActor, -1};
    wait_then(f, 1.0, MainMenuES_mint_slash_wait, keep);
}

void MainMenuES_mint_slash_wait(Frames& f) {
    {
        Pick mints(f, type_Mint);
        mints.each([](FrameObject& m) { play(as_sprite(m), text_SwordSlash); });
    }
    play_sound(f, text_PlayerGrunt3, 0, text_Mint2);
    g_media.add_filter_effect_c2(text_Mint2, 0, 350, 10, 1, 0, 30);
    set_rate(text_Mint2, 0.8f);
}

void tick_start_MainMenuES_swordthreat_end(Frames&, SpriteObject& t) {
    if (ended(t, text_SwordThreat)) play(t, text_SwordIdle);
}

void tick_start_MainMenuES_swordslash_end(Frames&, SpriteObject& t) {
    if (ended(t, text_SwordSlash)) play(t, text_SwordIdle);
}

void tick_start_MainMenuES_shockfall_end(Frames&, SpriteObject& t) {
    if (t.values->numbers[1] == 3 && ended(t, text_ShockFall)) play(t, text_FallHands);
}

// ---- The hero's portrait: two idle loops with an occasional variation ----------------------------

void tick_start_MainMenuES_portrait_1(Frames&, SpriteObject& t) {
    static const int digits[] = {1, 1, 2};
    if (ended(t, text_Quimbo1)) play_numbered(t, text_Quimbo, digits[random_choose(3)]);
}

void tick_start_MainMenuES_portrait_2(Frames&, SpriteObject& t) {
    if (ended(t, text_Quimbo2)) play(t, text_Quimbo3);
}

void tick_start_MainMenuES_portrait_3(Frames&, SpriteObject& t) {
    static const int digits[] = {3, 3, 4};
    if (ended(t, text_Quimbo3)) play_numbered(t, text_Quimbo, digits[random_choose(3)]);
}

void tick_start_MainMenuES_portrait_4(Frames&, SpriteObject& t) {
    if (ended(t, text_Quimbo4)) play(t, text_Quimbo1);
}
