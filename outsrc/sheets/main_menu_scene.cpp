// The "Main Menu" sheet's scene: the opening scene of a new game (the glide to the shore, the big
// wave, the slides between fades), the slides' own events, the scene actors' moves and the rope
// bridge's sway, and the backdrop effects (specks, drill dirt, scrolling strips, water).
#include <algorithm>
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/on_functions.h"
#include "platform/input/controllers.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* create_MenuStreak_1(double x, double y);
FrameObject* create_Debris_1(double x, double y);
FrameObject* create_WaterSurface_1(double x, double y);
FrameObject* create_Droplet_1(double x, double y);

namespace {

struct SceneState {
    int32_t once_slide1_swap = -2;
    int32_t once_step3_hold = -2;
    int32_t once_slide2_swap = -2;
    int32_t once_first_tick = -2;
    double every_wave_sound = -9999999.0;
    int32_t once_slide1_coin = -2;
    int32_t once_slide2_music = -2;
    double every_speck_bg = -9999999.0;
    double every_speck_scene = -9999999.0;
    double every_drill_dirt = -9999999.0;
    double every_splash = -9999999.0;
    int32_t once_portrait = -2;
};
SheetState<SceneState> state(sheet_MainMenuES);

double tick_dt() { return the_manager.dt; }
double value(FrameObject& o, int k) { return o.values->numbers[k]; }

template <typename T>
T* behaviour_of(FrameObject& o, int slot) {
    Behaviour* b = o.behaviours[slot];
    return b != nullptr ? dynamic_cast<T*>(b) : nullptr;
}
template <typename T>
T* first_behaviour(FrameObject& o) {
    for (Behaviour* b : o.behaviours) {
        if (auto* t = b != nullptr ? dynamic_cast<T*>(b) : nullptr) return t;
    }
    return nullptr;
}

void ease_tag(const RuntimeString& tag, double target, double rate) {
    double v = g_media.get_volume(tag);
    g_media.set_volume(tag, static_cast<float>(v + (target - v) * rate * tick_dt()));
}

double black_percent(Frames& f) {
    Layer* black = layer_of(f, layer_Black);
    return black != nullptr ? black->opacity * 100.0 : 0.0;
}

void fade_black(Frames& f, double target_percent, double rate) {
    Layer* black = layer_of(f, layer_Black);
    if (black == nullptr) return;
    double o = black->opacity * 100.0;
    set_layer_opacity(f, layer_Black, static_cast<float>((o + (target_percent - o) * rate * tick_dt()) / 100.0));
}

// The actors of the scene at `step` (the actor's value 0) are kept in `actors`.
bool actors_at(Pick& actors, double step) {
    return actors.where([&](FrameObject& a) { return value(a, 0) == step; });
}

void place_cameras(Frames& f, double x, double y) {
    Pick cameras(f, type_Camera);
    cameras.each([&](FrameObject& c) { c.set_position(x, y); });
}

void start_loop_unless_playing(Frames& f, const RuntimeString& name, const RuntimeString& tag, double offset) {
    if (g_media.is_tag_playing(tag)) return;
    g_media.play_by_name(name, false, true, sfx_volume(f, offset), tag, 0.0f);
}

}  // namespace

// ---- Opening scene -------------------------------------------------------------------------------

void set_skip_scene_prompt_text(Frames& f) {
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) { return string_equals(t.values->texts[0], text_InputConfirm); })) return;
    Pick dictionaries(f, type_TextDictionary);
    uint32_t k = 0;
    texts.each([&](FrameObject& t) {
        RuntimeString text;
        if (dictionaries.any()) {
            const Value* v = static_cast<DictionaryObject&>(dictionaries.paired(k)).get(text_SkipScene);
            if (v->is_text()) {
                text = v->text();
            } else {
                number_to_text(text, v->number());
            }
        }
        ++k;
        static_cast<SpriteFont&>(t).set_text(text);
    });
}

void mainmenu_opening_scene(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    static const int32_t keep_actors[] = {type_QuimboActor, -1};
    if (layer_shown(f, layer_InputConfirm)) {  // 0
        Pick prompts(f, type_ConfirmPrompt);
        prompts.each([](FrameObject& p) { p.set_y(180); });
        set_skip_scene_prompt_text(f);
    }
    {  // 1
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 0)) {
            s.Zoom = 1;
            place_cameras(f, 320, f.scroll_y + (900 - f.scroll_y) * 1.5 * tick_dt());
            ease_tag(text_birds, sfx_volume(f, 0), 2);
            start_loop_unless_playing(f, text_ambientbirds2, text_birds, -40);
        }
    }
    {  // 2
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 0) >= 2; })) {
            for (int32_t layer : {layer_SceneMask, 15, layer_Slide0, layer_Slide1, layer_Slide2, 11, 10, 9, 8, 7}) {
                if (Layer* l = layer_of(f, layer)) l->set_scale(static_cast<float>(s.Zoom));
            }
            ease_tag(text_BGM3, music_volume(f, -10), 0.5);
            if (actors.where([](FrameObject& a) { return value(a, 0) < 7; })) {
                s.Zoom = s.Zoom + (1.4 - s.Zoom) * 0.08 * tick_dt();
                place_cameras(f, f.scroll_x + (400 - f.scroll_x) * 0.08 * tick_dt(),
                              f.scroll_y + (920 - f.scroll_y) * 0.08 * tick_dt());
            }
        }
    }
    {  // 3
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 1)) {
            fade_black(f, 100, 5);
            ease_tag(text_birds, sfx_volume(f, -6), 2);
            if (black_percent(f) >= 99 && trigger_once(f, state->once_slide1_swap)) {
                set_layer_opacity(f, layer_Black, 1.0f);
                set_layer_visible(f, layer_Slide0, false);
                set_layer_visible(f, layer_Slide1, true);
                wait_then(f, 0.5, opening_to_step2, keep_actors);
            }
        }
    }
    {  // 4
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 2)) {
            fade_black(f, 0, 1);
            if (black_percent(f) <= 1) {
                set_layer_opacity(f, layer_Black, 0.0f);
                actors.each([](FrameObject& a) { a.values->numbers[0] = 3; });
            }
        }
    }
    {  // 5
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 3) && trigger_once(f, state->once_step3_hold)) {
            wait_then(f, 3.0, opening_to_step4, keep_actors);
        }
    }
    {  // 6
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 4)) {
            fade_black(f, 100, 5);
            if (black_percent(f) >= 99 && trigger_once(f, state->once_slide2_swap)) {
                set_layer_opacity(f, layer_Black, 1.0f);
                set_layer_visible(f, layer_Slide1, false);
                set_layer_visible(f, layer_Slide2, true);
                wait_then(f, 0.5, opening_to_step5, keep_actors);
            }
        }
    }
    {  // 7
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 5)) {
            fade_black(f, 0, 2);
            if (black_percent(f) <= 2) {
                set_layer_opacity(f, layer_Black, 0.0f);
                actors.each([](FrameObject& a) { a.values->numbers[0] = 6; });
            }
        }
    }
    {  // 8
        Pick actors(f, type_QuimboActor);
        if (actors_at(actors, 6)) {
            ease_tag(text_birds, sfx_volume(f, -16), 2);
            start_loop_unless_playing(f, text_ambient1, text_wind, -60);
        }
    }
    {  // 9
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 0) < 7; })) ease_tag(text_Ocean, sfx_volume(f, 0), 2);
    }
    start_loop_unless_playing(f, text_ocean, text_ocean, -40);  // 10
    if (every_seconds(f, state->every_wave_sound, 4.0)) {  // 11
        if (f.scroll_x < 580) {
            RuntimeString name;
            concat_number(name, text_Wave, std::floor(random_unit() * 3.0f));
            play_sound(f, name, -20, text_waves);
        }
        Pick waves(f, type_Wave);
        if (waves.where([](FrameObject& w) { return as_sprite(w).is_animation_playing(text_Small); })) {
            waves.each([](FrameObject& w) { as_sprite(w).set_animation(text_Small, 1); });
        }
    }
    if (trigger_once(f, state->once_first_tick)) {  // 12
        Pick waves(f, type_Wave);
        if (waves.where([](FrameObject& w) { return as_sprite(w).is_animation_playing(text_Default); })) {
            static const int32_t keep_waves[] = {type_Wave, -1};
            wait_then(f, 6.0, opening_waves_start, keep_waves);
        }
    }
}

void opening_to_step2(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[0] = 2; });
}
void opening_to_step4(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[0] = 4; });
}
void opening_to_step5(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[0] = 5; });
}

void opening_waves_start(Frames& f) {
    Pick waves(f, type_Wave);
    {
        Pick actors(f, type_QuimboActor);
        actors.each([](FrameObject& a) { a.flags &= ~flag_visible; });
    }
    waves.each([](FrameObject& w) { as_sprite(w).set_animation(text_Default, 1); });
    play_sound(f, text_Wave1, 0, text_waves);
    static const int32_t keep_waves[] = {type_Wave, -1};
    wait_then(f, 5.0, opening_begin, keep_waves);
}

void opening_begin(Frames& f) {
    Pick actors(f, type_QuimboActor);
    actors.each([](FrameObject& a) { a.values->numbers[0] = 1; });
}

// ---- Slides -------------------------------------------------------------------------------------

void mainmenu_slide1_coin(Frames& f) {
    if (black_percent(f) <= 5) {
        Pick folk(f, type_Townsfolk);
        const Layer* slide1 = layer_of(f, layer_Slide1);
        if (folk.where([&](FrameObject& t) { return t.layer == slide1 && as_sprite(t).is_animation_playing(text_Idle1); }) &&
            trigger_once(f, state->once_slide1_coin)) {
            folk.each([](FrameObject& t) { as_sprite(t).set_animation(text_FindCoin1, 1); });
        }
    }
    Pick folk(f, type_Townsfolk);
    if (!folk.where([](FrameObject& t) { return as_sprite(t).is_animation_playing(text_FindCoin1); })) return;
    Pick coins(f, type_Collectible);
    bool any = false;
    coins.where([&](FrameObject& c) {
        bool hit = false;
        folk.each([&](FrameObject& t) { hit = hit || FrameObject::overlaps(&t, &c); });
        any = any || hit;
        return hit;
    });
    if (any) destroy_action(f, coins);
}

void mainmenu_slide2_beach(Frames& f) {
    {
        // A piece splashes once, when it first meets the sea, and is gone with the splash.
        Pick gibs(f, type_Gib);
        Pick waters(f, type_Water);
        gibs.each([&](FrameObject& g) {
            bool touches = false;
            waters.each([&](FrameObject& w) { touches = touches || FrameObject::overlaps(&g, &w); });
            if (!touches) return;
            play_sound(f, text_splashenter, -4, empty_string);
            destroy_action(f, g);
        });
    }
    if (trigger_once(f, state->once_slide2_music)) {
        if (frame_state(f).ToggleBGM == 0) {
            g_media.play_by_name(text_wobbix_cutscenes_beached, true, false, music_volume(f, -20), text_BGM3, 0.0f);
        }
        wait_then(f, 5.0, slide2_sword_call, nullptr);
    }
}

void slide2_sword_call(Frames& f) {
    Pick mints(f, type_Mint);
    mints.each([](FrameObject& m) { as_sprite(m).set_animation(text_SwordCall, 1); });
}

// ---- Scene actors --------------------------------------------------------------------------------

void mainmenu_scene_actors(Frames& f) {
    {  // 27
        Pick folk(f, type_Townsfolk);
        if (folk.where([](FrameObject& t) { return value(t, 0) == 1; })) {
            folk.each([](FrameObject& t) {
                as_sprite(t).set_animation(text_Run1, 1);
                as_sprite(t).set_mirrored(false);
                if (auto* p = behaviour_of<PlatformBehaviour>(t, 2)) {
                    p->set_enabled(true);
                    p->simulate_control(PlatformBehaviour::control_right);
                }
            });
        }
    }
    f.commit_instances();
    {  // 28
        Pick folk(f, type_Townsfolk);
        if (folk.where([](FrameObject& t) { return value(t, 0) == 2; })) {
            folk.each([](FrameObject& t) {
                as_sprite(t).set_animation(text_ChestRun, 1);
                if (auto* p = behaviour_of<PlatformBehaviour>(t, 2)) {
                    p->set_enabled(true);
                    p->simulate_control(PlatformBehaviour::control_right);
                }
            });
        }
    }
    f.commit_instances();
    {  // 29
        Pick mints(f, type_Mint);
        if (mints.where([](FrameObject& m) { return value(m, 2) == 1; })) {
            mints.each([](FrameObject& m) {
                if (auto* p = behaviour_of<PlatformBehaviour>(m, 0)) p->simulate_control(PlatformBehaviour::control_right);
                as_sprite(m).set_mirrored(false);
                as_sprite(m).set_animation(text_SwordRun, 1);
            });
            mainmenu_mint_arrival(f, mints);
        }
    }
    f.commit_instances();
    {  // 30
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 1) == 1; })) {
            actors.each([](FrameObject& a) {
                if (auto* p = behaviour_of<PlatformBehaviour>(a, 0)) {
                    p->set_enabled(true);
                    p->simulate_control(PlatformBehaviour::control_right);
                }
            });
            mainmenu_bridge_run(f, actors);
        }
    }
    f.commit_instances();
    {  // 31
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 1) == 2; })) {
            actors.each([](FrameObject& a) {
                a.values->numbers[2] = value(a, 2) + (1 - value(a, 2)) * 4 * tick_dt();
            });
            Pick decks(f, type_MainMenuPlatform);
            Pick art(f, type_MainMenuFloater);
            uint32_t k = 0;
            decks.each([&](FrameObject& d) {
                if (auto* w = behaviour_of<WaveBehaviour>(d, 1)) w->set_magnitude(static_cast<float>(value(actors.paired(k), 2)));
                ++k;
            });
            k = 0;
            art.each([&](FrameObject& a) {
                if (auto* w = behaviour_of<WaveBehaviour>(a, 0)) w->set_magnitude(static_cast<float>(value(actors.paired(k), 2)));
                ++k;
            });
            k = 0;
            art.each([&](FrameObject& a) {
                auto* w = behaviour_of<WaveBehaviour>(a, 0);
                a.set_y((decks.any() ? decks.paired(k).y : a.y) + (w != nullptr ? w->get_value() : 0.0f));
                ++k;
            });
        }
    }
    f.commit_instances();
    {  // 32
        Pick folk(f, type_Townsfolk);
        if (folk.where([](FrameObject& t) { return t.x > 1290; })) mainmenu_chest_runners(f, folk);
    }
    f.commit_instances();
    {  // 33
        Pick decks(f, type_MainMenuPlatform);
        if (decks.where([](FrameObject& d) { return as_sprite(d).is_animation_playing(text_Fall); })) {
            mainmenu_bridge_fall(f, decks);
        }
    }
    f.commit_instances();
    {  // 34
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 1) == 3; })) {
            actors.each([](FrameObject& a) { a.set_x(a.x + (1604 - a.x) * 4 * tick_dt()); });
        }
    }
    f.commit_instances();
    {  // 35
        Pick actors(f, type_QuimboActor);
        if (actors.where([](FrameObject& a) { return value(a, 1) == 4; })) fade_black(f, 100, 1);
    }
    f.commit_instances();
}

// ---- Backdrop effects ------------------------------------------------------------------------------

void mainmenu_scene_effects(Frames& f) {
    const int32_t bg = 5;        // "BG"
    const int32_t scene_bg = 6;  // "SceneBG"
    if (every_seconds(f, state->every_speck_bg, 0.1)) {  // 38
        const double a = 230 + random_unit() * 46;
        const double b = 100 + random_unit() * 40;
        const bool high = std::trunc(random_unit() * 2) == 1;
        Pick specks(f, type_MenuStreak);
        specks.none();
        FrameObject& speck = create_action(f, create_MenuStreak_1, 640, high ? a : b, bg, nullptr);
        static const float angles[] = {0, 90, 180, 270};
        as_sprite(speck).set_angle(angles[static_cast<int>(std::trunc(random_unit() * 4))]);
        if (auto* bullet = behaviour_of<BulletBehaviour>(speck, 0)) {
            bullet->set_angle_of_motion(180);
            bullet->set_speed(700 + random_unit() * 200);
        }
        Pick backdrops(f, type_MenuBackdrop);
        if (backdrops.any()) speck.move_behind(&backdrops.first());
    }
    f.commit_instances();
    if (every_seconds(f, state->every_speck_scene, 0.3)) {  // 39
        Pick specks(f, type_MenuStreak);
        specks.none();
        FrameObject& speck = create_action(f, create_MenuStreak_1, 660, 60 + random_unit() * 240, scene_bg, nullptr);
        if (auto* bullet = behaviour_of<BulletBehaviour>(speck, 0)) {
            bullet->set_angle_of_motion(180 + random_unit() * 6 - 3);
            bullet->set_speed(1800 + random_unit() * 1000);
        }
        as_sprite(speck).set_frame(1);
    }
    f.commit_instances();
    if (frame_state(f).MenuScreen == 0) {  // 40
        Pick drills(f, type_TitleArt);
        if (drills.where([](FrameObject& t) { return as_sprite(t).is_animation_playing(text_Drill); }) &&
            every_seconds(f, state->every_drill_dirt, 0.1)) {
            SpriteObject& drill = as_sprite(drills.first());
            const double x = drill.get_image_point_x_at(1);
            const double y = drill.get_image_point_y_at(1);
            Pick all_art(f, type_TitleArt);
            Pick chunks(f, type_Debris);
            chunks.none();
            FrameObject& chunk = create_action(f, create_Debris_1, x, y, layer_Title, on_created_Debris);
            SpriteObject& s = as_sprite(chunk);
            s.set_angle(155 + random_unit() * 75);
            if (auto* bullet = behaviour_of<BulletBehaviour>(chunk, 0)) bullet->set_speed(700 + random_unit() * 100);
            s.set_animation(text_BigDirt, 1);
            s.set_frame(static_cast<int>(std::trunc(random_unit() * 3)));
            if (auto* bullet = behaviour_of<BulletBehaviour>(chunk, 0)) bullet->gravity = 1600;
            mainmenu_extra_drill_debris(f, drills.first());
        }
    }
    f.commit_instances();
    {  // 41
        Pick debris(f, type_Debris);
        if (debris.where([](FrameObject& d) { return !d.is_on_screen(); })) destroy_action(f, debris);
    }
    f.commit_instances();
    {  // 42
        Pick debris(f, type_Debris);
        if (debris.where([](FrameObject& d) { return d.y > 370 && as_sprite(d).is_animation_playing(text_BigDirt); })) {
            destroy_action(f, debris);
        }
    }
    f.commit_instances();
    {  // 43
        Pick backdrops(f, type_MenuBackdrop);
        backdrops.each([](FrameObject& b) { b.set_x(b.x - 1080 * tick_dt()); });
        Pick tiles(f, type_MainMenuTiles);
        Pick art(f, type_TitleArt);
        if (backdrops.any()) {
            uint32_t k = 0;
            tiles.each([&](FrameObject& t) { t.set_x(backdrops.paired(k++).x - 190); });
        }
        if (art.any()) {
            uint32_t k = 0;
            tiles.each([&](FrameObject& t) {
                auto* w = behaviour_of<WaveBehaviour>(art.paired(k++), 3);
                t.set_y(w != nullptr ? w->get_value() : 0.0);
            });
        }
        Pick strips(f, type_MenuScrollStrip);
        strips.each([](FrameObject& s) { s.set_x(s.x - 1400 * tick_dt()); });
    }
    f.commit_instances();
    {  // 44
        Pick backdrops(f, type_MenuBackdrop);
        if (backdrops.where([](FrameObject& b) { return b.x <= -360; })) {
            backdrops.each([](FrameObject& b) { b.set_x(0); });
        }
    }
    f.commit_instances();
    {  // 45
        Pick strips(f, type_MenuScrollStrip);
        if (strips.where([](FrameObject& s) { return s.x <= -512; })) strips.each([](FrameObject& s) { s.set_x(0); });
    }
    f.commit_instances();
    {  // 46
        Pick bodies(f, type_WaterBody);
        for_each_instance(f, bodies, [&](FrameObject& body) {
            Pick waters(f, type_Water);
            if (waters.where([&](FrameObject& w) { return value(w, 0) == value(body, 0); })) body.set_y(waters.first().y);
        });
    }
    f.commit_instances();
    if (every_seconds(f, state->every_splash, 0.07)) {  // 47
        Pick waters(f, type_Water);
        const int32_t scene_water = 15;
        for_each_instance(f, waters, [&](FrameObject& water) {
            if (!water.is_on_screen()) return;
            const float x = static_cast<float>(water.x) + random_unit() * water.get_width();
            Pick splashes(f, type_WaterSurface);
            splashes.none();
            FrameObject& splash = create_action(f, create_WaterSurface_1, x, water.y, scene_water, nullptr);
            static const int frames[] = {0, 1, 1, 2};
            as_sprite(splash).set_frame(frames[static_cast<int>(std::trunc(random_unit() * 4))]);
            splash.move_in_front_of(&water);
        });
    }
    f.commit_instances();
    {  // 48
        Pick splashes(f, type_WaterSurface);
        for_each_instance(f, splashes, [&](FrameObject& s) {
            if (!as_sprite(s).is_animation_playing(text_Water)) return;
            Pick waters(f, type_Water);
            if (waters.where([&](FrameObject& w) { return FrameObject::overlaps(&s, &w); })) s.set_y(waters.first().y);
        });
    }
    f.commit_instances();
    {  // 49
        Pick pieces(f, type_WaterSurface);
        if (pieces.where([](FrameObject& p) { return as_sprite(p).is_animation_playing(text_Water); })) {
            mainmenu_water_surface_cleanup(f, pieces);
        }
    }
    f.commit_instances();
    {  // 50: droplets out of the open water are gone
        Pick droplets(f, type_Droplet);
        auto over = [&](FrameObject& d, int32_t type_or_family) {
            Pick others(f, type_or_family);
            bool any = false;
            others.each([&](FrameObject& o) { any = any || FrameObject::overlaps(&d, &o); });
            return any;
        };
        if (droplets.where([&](FrameObject& d) {
                const bool in_water =
                    over(d, type_Water) || any_pending(f, type_Water, [&](FrameObject& w) { return FrameObject::overlaps(&d, &w); });
                return !in_water || over(d, type_WaterBody) || over(d, type_WaterTiles) ||
                       over(d, family_TerrainTilemaps) || over(d, family_SolidStructures);
            })) {
            destroy_action(f, droplets);
        }
    }
    f.commit_instances();
    {  // 51
        Pick droplets(f, type_Droplet);
        droplets.each([](FrameObject& d) {
            auto* bullet = behaviour_of<BulletBehaviour>(d, 0);
            if (bullet != nullptr && bullet->speed > 50) bullet->set_speed(50);
        });
    }
    f.commit_instances();
    {  // 52: droplets drift with the water's wave and jitter
        Pick droplets(f, type_Droplet);
        Pick waters(f, type_Water);
        uint32_t k = 0;
        droplets.each([&](FrameObject& d) {
            const float jitter = std::trunc(random_unit() * 2) == 1 ? 10.0f : -10.0f;
            auto* bullet = behaviour_of<BulletBehaviour>(d, 0);
            if (bullet == nullptr) return;
            WaveBehaviour* wave = waters.any() ? behaviour_of<WaveBehaviour>(waters.paired(k), 0) : nullptr;
            ++k;
            const float motion = bullet->get_angle_of_motion();
            float diff = motion + (wave != nullptr ? wave->get_value() : 0.0f) + jitter - motion;
            diff = diff - 360.0f * std::floor(diff / 360.0f);
            if (diff > 180.0f) diff -= 360.0f;
            bullet->set_angle_of_motion(motion + 0.1f * diff);
        });
    }
    f.commit_instances();
    {  // 53: debris pointing into the lower half collides again
        Pick debris(f, type_Debris);
        if (debris.where([](FrameObject& d) { return std::fabs(angle_difference(d.get_angle(), 90)) <= 90; })) {
            debris.each([](FrameObject& d) { d.set_collisions_enabled(true); });
        }
    }
    f.commit_instances();
    {  // 54
        Pick debris(f, type_Debris);
        Pick waters(f, type_Water);
        Pick tiles(f, type_WaterTiles);
        auto over = [](FrameObject& d, Pick& others) {
            bool any = false;
            others.each([&](FrameObject& o) { any = any || FrameObject::overlaps(&d, &o); });
            return any;
        };
        if (debris.where([&](FrameObject& d) { return over(d, waters); }) &&
            debris.where([&](FrameObject& d) { return !over(d, tiles); })) {
            mainmenu_debris_in_water(f, debris);
        }
    }
    f.commit_instances();
    {  // 55
        Pick scenery(f, type_Scenery);
        for_each_instance(f, scenery, [&](FrameObject& t) {
            SpriteObject& s = as_sprite(t);
            if (s.is_animation_playing(text_Trees) || s.is_animation_playing(text_Mine)) return;
            if (auto* wave = behaviour_of<WaveBehaviour>(t, 0)) {
                wave->set_magnitude(static_cast<float>(wave->get_magnitude() + (value(t, 0) - wave->get_magnitude()) * tick_dt()));
                wave->set_period(static_cast<float>(wave->get_period() + (value(t, 1) - wave->get_period()) * tick_dt()));
            }
            mainmenu_scenery_touch(f, t);
        });
    }
    f.commit_instances();
    {  // 56
        Pick puffs(f, type_EffectPuff);
        if (puffs.where([](FrameObject& p) { return !p.is_on_screen(); })) destroy_action(f, puffs);
    }
    f.commit_instances();
    {  // 57: one trigger-once stamp for the whole event, tested for each portrait past x 700
        Pick portraits(f, type_CreditsPortrait);
        for_each_instance(f, portraits, [&](FrameObject& p) {
            if (p.x > 700 && trigger_once(f, state->once_portrait)) credits_portrait_reroll(f, p);
        });
    }
    f.commit_instances();
}

// ---- Trees and vibration -------------------------------------------------------------------------

void start_of_layout_MainMenuES_tree_scenery(Frames& f) {
    Pick scenery(f, type_Scenery);
    if (!scenery.where([](FrameObject& o) { return as_sprite(o).is_animation_playing(text_Trees); })) return;
    scenery.each([](FrameObject& o) { o.set_collisions_enabled(false); });
}

void on_function_vibrate_MainMenuES(Frames& f) {
    // Parameters: controller, milliseconds, low and high strength as fractions.
    if (!(settings_number(f, text_OptVibe) > 0)) return;
    const double low = function_param_number(f, 2) * 100;
    const double high = function_param_number(f, 3) * 100;
    rumble_pad(static_cast<int32_t>(function_param_number(f, 0)) + 1, static_cast<int32_t>(low),
               static_cast<int32_t>(high), static_cast<uint32_t>(function_param_number(f, 1)));
}

// ---- Wave splashes (frame changes of the breaking waves) ------------------------------------------

namespace {

constexpr int32_t layer_stage = 11;

void wave_droplet(Frames& f, double x0, double x_range) {
    const double x = x0 + random_unit() * x_range;
    const double y = 1000 + random_unit() * 8;
    Pick droplets(f, type_Droplet);
    droplets.none();
    create_action(f, create_Droplet_1, x, y, layer_stage, on_created_Droplet);
}

struct Foam {
    double x0, angle, angle_range, speed, speed_range, gravity;
};

void wave_foam(Frames& f, const Foam& c) {
    const double x = c.x0 + random_unit() * 20;
    const double y = 990 + random_unit() * 4;
    Pick pieces(f, type_Debris);
    pieces.none();
    FrameObject& piece = create_action(f, create_Debris_1, x, y, layer_stage, on_created_Debris);
    piece.set_collisions_enabled(false);
    SpriteObject& s = as_sprite(piece);
    s.set_animation(text_Foam, 1);
    s.set_frame(static_cast<int>(std::floor(random_unit() * 3)));
    s.set_angle(static_cast<float>(c.angle + random_unit() * c.angle_range));
    auto* bullet = behaviour_of<BulletBehaviour>(piece, 0);
    const double speed = c.speed + random_unit() * c.speed_range;
    if (bullet != nullptr) bullet->set_speed(static_cast<float>(speed));
    piece.values->numbers[0] = c.gravity + random_unit() * 100;
    if (bullet != nullptr) bullet->gravity = static_cast<float>(piece.values->numbers[0]);
    if (std::floor(random_unit() * 2) == 1) s.set_width(-s.get_width());
}

const Foam small_foam = {365, 290, 50, 50, 100, 450};
const Foam big_foam = {360, 280, 60, 50, 150, 650};

}  // namespace

void mainmenu_wave_small_foam(Frames& f) { wave_foam(f, small_foam); }
void mainmenu_wave_default_foam(Frames& f) { wave_foam(f, big_foam); }
void mainmenu_wave_small_droplet(Frames& f) { wave_droplet(f, 300, 80); }
void mainmenu_wave_default_droplet(Frames& f) { wave_droplet(f, 280, 100); }

void mainmenu_wave_small_frame(Frames& f, SpriteObject& wave) {
    const int frame = wave.frame;
    if (frame > 10) repeat(f, static_cast<int32_t>(std::ceil(frame * 0.125)), [&] { mainmenu_wave_small_droplet(f); });
    if (frame >= 7 && frame <= 10) {
        repeat(f, static_cast<int32_t>(std::ceil(frame * 0.0625)), [&] { mainmenu_wave_small_foam(f); });
    }
}

void mainmenu_wave_default_frame(Frames& f, SpriteObject& wave) {
    const int frame = wave.frame;
    if (frame > 5) repeat(f, static_cast<int32_t>(std::ceil(frame * 0.125)), [&] { mainmenu_wave_default_droplet(f); });
    if (frame > 4) repeat(f, static_cast<int32_t>(std::ceil(frame * 0.25)), [&] { mainmenu_wave_default_foam(f); });
    if (frame == 4) {
        Pick actors(f, type_QuimboActor);
        actors.each([](FrameObject& a) {
            a.flags |= flag_visible;
            as_sprite(a).set_animation(text_washup, 1);
        });
    }
}
