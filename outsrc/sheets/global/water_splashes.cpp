// Splashes where the player on foot crosses a water surface fast enough: the shake, the splash
// sprite on the surface, droplets and foam, and the entry or exit sounds. Two On-collision
// triggers between the player and the surface strips run them (the last two on-foot events).
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/global/on_foot.h"
#include "outsrc/sheets/global/player_events.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"

FrameObject* create_Splash_1(double x, double y);
FrameObject* create_Droplet_1(double x, double y);
FrameObject* create_Debris_1(double x, double y);

namespace {

namespace water_body_value {
constexpr int32_t Kind = 0;
constexpr int32_t Splashes = 1;
}  // namespace water_body_value

struct SplashEvents {
    int32_t collision_a = -1;  // last evaluation of trigger A
    int32_t collision_b = -1;  // of trigger B
};
SheetState<SplashEvents> splash_events(sheet_Global);

float rnd(float n) { return random_unit() * n; }

float speed_of(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr ? pb->get_speed() : 0.0f;
}
float moving_angle(FrameObject& p) {
    PlatformBehaviour* pb = platform_of(p);
    return pb != nullptr ? pb->get_moving_angle() : 0.0f;
}

}  // namespace

void Global_splash_droplet(Frames& f, FrameObject& p, FrameObject& w) {
    Pick droplets(f, type_Droplet);
    droplets.none();
    const float dx = rnd(6) - 3;
    FrameObject& d = create_action(f, create_Droplet_1, p.x + dx, w.y + 6, layer_id_Water,
                                   on_created_Droplet);
    as_sprite(d).set_frame(static_cast<int>(rnd(2)));
    const float a = rnd(30);
    const float b = rnd(20);
    const int32_t pick = random_choose(4);
    d.move_at_angle(moving_angle(p), a + (pick == 3 ? b : 0.0f));
}

void Global_splash_droplets(Frames& f, FrameObject& p, FrameObject& w) {
    repeat(f, 11, [&] { Global_splash_droplet(f, p, w); });
}

void Global_splash_debris(Frames& f, FrameObject& p, FrameObject& w) {
    struct Piece {
        float spread;
        const RuntimeString* animation;
        float speed;
    };
    const Piece pieces[] = {{8, &text_Water, 200}, {4, &text_Foam, 220}};
    for (const Piece& piece : pieces) {
        Pick debris(f, type_Debris);
        debris.none();
        const float dx = rnd(piece.spread) - piece.spread / 2;
        FrameObject& d = create_action(f, create_Debris_1, p.x + dx, w.y - 5, layer_id_Water,
                                       on_created_Debris);
        as_sprite(d).set_animation(*piece.animation, 0);
        d.set_angle(270 + rnd(2) - 1);
        if (BulletBehaviour* b = bullet_of(d)) b->set_speed(piece.speed + rnd(60));
    }
}

void Global_splash_exit_after_wait(Frames& f) {
    play_sound(f, text_splashexit, 0, text_Splash);
    set_rate(text_Splash, random_range(1.0f, 1.2f));
}

// Global_splash_effects and Global_surface_splash_effects hold the same events.
void Global_splash_effects(Frames& f, FrameObject& p, FrameObject& w) {
    if (p.y < w.y + 2) {
        if (PlatformBehaviour* pb = platform_of(p)) pb->set_vector_y(pb->get_vector_y() * 0.5f);
        Global_splash_droplets(f, p, w);
    }
    repeat(f, 7, [&] { Global_splash_debris(f, p, w); });
    if (w.y > p.y) {
        play_sound(f, text_splashenter, 0, text_Splish);
        set_rate(text_Splish, random_range(0.9f, 1.1f));
    }
    if (p.y > w.y) {
        play_sound(f, text_splashexit, -8, text_Splash);
        set_rate(text_Splash, random_range(1.1f, 1.3f));
        static const int32_t keep[] = {type_QuimboPlayer, type_Splash, type_WaterBody, -1};
        Pick players(f, type_QuimboPlayer);
        players.only(p);
        Pick surfaces(f, type_WaterBody);
        surfaces.only(w);
        wait_then(f, 0.3, Global_splash_exit_after_wait, keep);
    }
}
void Global_surface_splash_effects(Frames& f, FrameObject& p, FrameObject& w) {
    Global_splash_effects(f, p, w);
}

namespace {

// The actions both triggers share before their effects.
void splash_at(Frames& f, FrameObject& p, FrameObject& w) {
    Pick cameras(f, type_Camera);
    const float m = static_cast<float>(frame_state(f).Screenshake);
    cameras.each([&](FrameObject& c) { shake(c, m, 0.2f); });
    Pick splashes(f, type_Splash);
    splashes.none();
    FrameObject& s = create_action(f, create_Splash_1, p.x, w.y, layer_id_Water, nullptr);
    const float width = s.get_width();
    s.set_width(random_choose(2) == 0 ? width : -width);
}

}  // namespace

void Global_water_entry_splash(Frames& f, FrameObject& p, FrameObject& w) {
    if (value(w, water_body_value::Splashes) != 1 || !(speed_of(p) > 50) ||
        overlaps_any(f, p, type_WaterTiles) || overlaps_any(f, p, type_ShipSink)) {
        return;
    }
    splash_at(f, p, w);
    Global_splash_effects(f, p, w);
}

void Global_surface_splash(Frames& f, FrameObject& p, FrameObject& w) {
    if (value(w, water_body_value::Kind) != 0 || value(w, water_body_value::Splashes) != 1 ||
        !(speed_of(p) > 50)) {
        return;
    }
    splash_at(f, p, w);
    Global_surface_splash_effects(f, p, w);
}

void Global_water_surface_collisions(Frames& f) {
    SplashEvents& ev = *splash_events;
    {
        Pick players(f, type_QuimboPlayer);
        on_collision(f, ev.collision_a, players, type_WaterBody, 3, 0,
                     [&](FrameObject& p, FrameObject& w) { Global_water_entry_splash(f, p, w); });
    }
    {
        Pick players(f, type_QuimboPlayer);
        on_collision(f, ev.collision_b, players, type_WaterBody, 4, 1,
                     [&](FrameObject& p, FrameObject& w) { Global_surface_splash(f, p, w); });
    }
}
