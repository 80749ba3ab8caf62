// Small groups of the "Main Menu" body's scene: the extra dirt chunk of the drill, debris and
// surface pieces leaving the sea, decorations shaking when a character brushes them, the
// portraits' re-roll, and the bridge scene (the rival's arrival, the walk over the swaying
// bridge, the chest runners, the falling deck).
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

FrameObject* create_Debris_1(double x, double y);

namespace {

struct GroupState {
    double every_bridge_creak = -9999999.0;
    double every_fall_creak = -9999999.0;
    int32_t once_fall = -2;
};
SheetState<GroupState> state(sheet_MainMenuES);

double tick_dt() { return the_manager.dt; }
double value(FrameObject& o, int k) { return o.values->numbers[k]; }

template <typename T>
T* behaviour_of(FrameObject& o, int slot) {
    Behaviour* b = o.behaviours[slot];
    return b != nullptr ? dynamic_cast<T*>(b) : nullptr;
}

bool overlaps_any(Frames& f, FrameObject& o, int32_t type_or_family) {
    Pick others(f, type_or_family);
    bool any = false;
    others.each([&](FrameObject& other) { any = any || (&other != &o && FrameObject::overlaps(&o, &other)); });
    return any;
}

// The unsigned distance between two angles on the circle, 0..180.
float angle_distance(float a, float b) { return std::fabs(angle_difference(a, b)); }

void creak(Frames& f, float volume_range, float rate_base) {
    const float volume = -random_unit() * volume_range;
    RuntimeString name;
    concat_number(name, text_Rope, std::floor(random_unit() * 2));
    play_sound(f, name, volume, text_ropebridge);
    set_rate(text_ropebridge, rate_base + random_unit() * 0.3f);
}

void new_spin(FrameObject& p) {
    const float a = 40 + random_unit() * 25;
    const float b = random_unit() * 25 - 65;
    const bool c = std::floor(random_unit() * 2) == 1;
    if (auto* rotate = behaviour_of<RotateBehaviour>(p, 0)) rotate->set_speed(c ? a : b);
}

void new_facing(SpriteObject& p) {
    const float w = p.get_width();
    const bool c = std::floor(random_unit() * 2) == 1;
    p.set_width(c ? w : -w);
}

void set_sway_period(FrameObject& p, double period) {
    if (auto* wave = behaviour_of<WaveBehaviour>(p, 1)) wave->set_period(static_cast<float>(period));
}

bool playing_one_of(SpriteObject& s, std::initializer_list<const RuntimeString*> names) {
    for (const RuntimeString* n : names) {
        if (s.is_animation_playing(*n)) return true;
    }
    return false;
}

}  // namespace

// ---- Debris and the sea -------------------------------------------------------------------------

void mainmenu_extra_drill_debris(Frames& f, FrameObject& drill) {
    if (std::floor(random_unit() * 2) != 0) return;
    SpriteObject& d = as_sprite(drill);
    Pick chunks(f, type_Debris);
    chunks.none();
    FrameObject& chunk = create_action(f, create_Debris_1, d.get_image_point_x_at(1), d.get_image_point_y_at(1),
                                       layer_Title, on_created_Debris);
    SpriteObject& s = as_sprite(chunk);
    s.set_angle(155 + random_unit() * 75);
    if (auto* bullet = behaviour_of<BulletBehaviour>(chunk, 0)) bullet->set_speed(700 + random_unit() * 100);
    s.set_animation(text_BigDirt, 1);
    s.set_frame(static_cast<int>(std::floor(random_unit() * 3)));
    if (auto* bullet = behaviour_of<BulletBehaviour>(chunk, 0)) bullet->gravity = 1200;
}

void mainmenu_debris_in_water(Frames& f, Pick& debris) {
    if (!debris.where([](FrameObject& d) {
            return as_sprite(d).is_animation_playing(text_Water) || as_sprite(d).is_animation_playing(text_Foam);
        })) {
        return;
    }
    destroy_action(f, debris);
}

void mainmenu_water_surface_cleanup(Frames& f, Pick& pieces) {
    if (!pieces.where([&](FrameObject& p) {
            return overlaps_any(f, p, family_DrillTilemaps) || overlaps_any(f, p, family_TerrainTilemaps) ||
                   overlaps_any(f, p, type_WaterTiles) ||
                   (!overlaps_any(f, p, type_Water) &&
                    !any_pending(f, type_Water, [&](FrameObject& w) { return FrameObject::overlaps(&p, &w); })) ||
                   !p.is_on_screen();
        })) {
        return;
    }
    destroy_action(f, pieces);
}

// ---- Decorations -----------------------------------------------------------------------------------

// A character brushing the decoration shakes it: five times its resting sway at seven times its
// resting speed, held for as long as the contact lasts (the body eases it back afterwards).
void mainmenu_scenery_touch(Frames& f, FrameObject& scenery) {
    for (int32_t type : {type_QuimboActor, type_Mint, type_Townsfolk}) {
        Pick characters(f, type);
        bool touching = false;
        characters.each([&](FrameObject& a) {
            touching = touching || (&a != &scenery && (a.last_solid_contact == &scenery ||
                                                      scenery.last_solid_contact == &a ||
                                                      FrameObject::overlaps(&a, &scenery)));
        });
        if (!touching) continue;
        if (auto* wave = behaviour_of<WaveBehaviour>(scenery, 0)) {
            wave->set_magnitude(static_cast<float>(value(scenery, 0) * 5));
            wave->set_period(static_cast<float>(value(scenery, 1) / 7));
        }
    }
}

// ---- Portraits -------------------------------------------------------------------------------------

void credits_portrait_reroll(Frames&, FrameObject& portrait) {
    SpriteObject& p = as_sprite(portrait);
    const bool hero = playing_one_of(p, {&text_Quimbo1, &text_Quimbo2, &text_Quimbo3, &text_Quimbo4});
    const bool folk = playing_one_of(p, {&text_Mole, &text_Shopkeep});
    const bool treasure = playing_one_of(p, {&text_Treasure1, &text_Treasure2, &text_Treasure3, &text_Treasure4});
    if (!hero && !folk && !treasure) {
        const int n = static_cast<int>(std::floor(random_unit() * 21));
        const int k = n <= 1 ? 0 : (n <= 14 ? n - 1 : n - 2);
        RuntimeString name;
        concat_number(name, RuntimeString("p"), k);
        p.set_animation(name, 1);
        p.set_frame(static_cast<int>(std::floor(random_unit() * static_cast<float>(p.get_frame_count()))));
        set_sway_period(p, 6 + random_unit() * 3);
        new_spin(p);
        return;
    }
    if (hero) {
        new_spin(p);
        new_facing(p);
        return;
    }
    if (folk) {
        p.set_animation(std::floor(random_unit() * 2) == 1 ? text_Shopkeep : text_Mole, 1);
        set_sway_period(p, 16 + random_unit() * 8);
        new_spin(p);
        new_facing(p);
        return;
    }
    const int m = static_cast<int>(std::floor(random_unit() * 6));
    static const int digits[] = {1, 1, 1, 2, 3, 4};
    RuntimeString name;
    concat_number(name, text_Treasure, digits[m]);
    p.set_animation(name, 1);
    set_sway_period(p, 5 + random_unit() * 3);
    new_spin(p);
    new_facing(p);
}

// ---- The bridge scene -------------------------------------------------------------------------------

void mainmenu_mint_arrival(Frames& f, Pick& mints) {
    {
        bool any = false;
        mints.each([&](FrameObject& m) { any = any || m.x > 580; });
        if (any) {
            Pick actors(f, type_QuimboActor);
            actors.each([](FrameObject& a) { as_sprite(a).set_animation(text_Stand, 1); });
        }
    }
    mints.each([](FrameObject& m) {
        if (m.x <= 700) return;
        m.values->numbers[2] = 2;
        as_sprite(m).set_mirrored(true);
        m.set_position(1651, 888);
        as_sprite(m).set_animation(text_SwordIdle, 1);
    });
}

void mainmenu_bridge_run(Frames& f, Pick& actors) {
    actors.each([](FrameObject& a) {
        SpriteObject& s = as_sprite(a);
        if (s.is_animation_playing(text_Stumble)) return;
        s.set_animation(text_RunHands, 1);
        auto* platform = behaviour_of<PlatformBehaviour>(a, 0);
        if (platform != nullptr && platform->is_falling() && a.x > 900 && a.x < 1100) {
            s.set_animation(text_Stumble, 1);
            platform->set_max_speed(30);
        }
    });
    bool on_bridge = false;
    uint32_t k = 0;
    Pick decks(f, type_MainMenuPlatform);
    Pick art(f, type_MainMenuFloater);
    actors.each([&](FrameObject& a) {
        if (a.x <= 1346) return;
        on_bridge = true;
        if (auto* platform = behaviour_of<PlatformBehaviour>(a, 0)) platform->set_max_speed(100);
        a.values->numbers[2] = value(a, 2) + (1 - value(a, 2)) * 4 * tick_dt();
        decks.each([&](FrameObject& d) {
            if (auto* w = behaviour_of<WaveBehaviour>(d, 1)) w->set_magnitude(static_cast<float>(value(a, 2)));
        });
        art.each([&](FrameObject& b) {
            if (auto* w = behaviour_of<WaveBehaviour>(b, 0)) w->set_magnitude(static_cast<float>(value(a, 2)));
        });
        k = 0;
        art.each([&](FrameObject& b) {
            auto* w = behaviour_of<WaveBehaviour>(b, 0);
            b.set_y((decks.any() ? decks.paired(k).y : b.y) + (w != nullptr ? w->get_value() : 0.0f));
            ++k;
        });
    });
    if (on_bridge && every_seconds(f, state->every_bridge_creak, 0.7)) creak(f, 20, 0.8f);
    bool threat = false;
    actors.each([&](FrameObject& a) { threat = threat || a.x > 1548; });
    if (threat) {
        Pick mints(f, type_Mint);
        mints.each([](FrameObject& m) { as_sprite(m).set_animation(text_SwordThreat, 1); });
    }
    actors.each([](FrameObject& a) {
        if (a.x <= 1570) return;
        a.values->numbers[1] = 2;
        as_sprite(a).set_animation(text_Stumble, 1);
    });
}

void mainmenu_chest_runners(Frames& f, Pick& folk) {
    folk.each([](FrameObject& t) {
        if (!as_sprite(t).is_animation_playing(text_ChestRun)) return;
        t.values->numbers[0] = 0;
        as_sprite(t).set_animation(text_ChestIdle, 1);
        as_sprite(t).set_mirrored(true);
        t.set_position(1710, 890);
    });
    if (folk.where([](FrameObject& t) { return as_sprite(t).is_animation_playing(text_Run1); })) destroy_action(f, folk);
}

void mainmenu_bridge_fall(Frames& f, Pick& decks) {
    if (trigger_once(f, state->once_fall)) {
        decks.each([](FrameObject& d) {
            if (auto* rotate = behaviour_of<RotateBehaviour>(d, 2)) rotate->set_acceleration(80);
        });
    }
    bool level = false;
    decks.each([&](FrameObject& d) { level = level || angle_distance(d.get_angle(), 0) <= 80; });
    if (level && every_seconds(f, state->every_fall_creak, 0.3)) {
        const float volume = -random_unit() * 24;
        RuntimeString name;
        concat_number(name, text_Rope, std::floor(random_unit() * 2));
        play_sound(f, name, volume, text_ropebridge);
        set_rate(text_ropebridge, 0.7f + random_unit() * 0.3f);
    }
    decks.each([](FrameObject& d) {
        if (angle_distance(d.get_angle(), 180) > 90 || value(d, 0) >= 3) return;
        d.set_angle(89);
        if (auto* rotate = behaviour_of<RotateBehaviour>(d, 2)) rotate->set_speed(-(rotate->speed * 0.5f));
        d.values->numbers[0] = value(d, 0) + 1;
    });
    decks.each([](FrameObject& d) {
        if (value(d, 0) < 3) return;
        if (auto* rotate = behaviour_of<RotateBehaviour>(d, 2)) {
            rotate->set_acceleration(0);
            rotate->set_speed(0);
        }
        const float angle = d.get_angle();
        d.set_angle(angle + angle_difference(angle, 90) * 2 * static_cast<float>(tick_dt()));
        as_sprite(d).set_animation_speed(8);
    });
}
