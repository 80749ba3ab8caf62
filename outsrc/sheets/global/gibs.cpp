// The gibs group of the "Global" sheet: loose pieces thrown by defeats and breakages bounce off
// the ground with a sound, sink or float in water, are blown by explosions, spin with their
// motion and vanish once they leave the layout. A mandragora root that lands becomes a running
// Mandragora; in "1-3" a beetle shell caught by an explosion drifts down on a parachute.
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/collision_marks.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

FrameObject* create_Mandragora_1(double x, double y);

namespace {

struct GibEvents {
    CollisionMarks splash;
    CollisionMarks drill_ground;
    CollisionMarks terrain;
};
SheetState<GibEvents> gib_events(sheet_Global);

// Gib value slots.
constexpr int32_t gib_bounces = 0;
constexpr int32_t gib_spin_mode = 1;
constexpr int32_t gib_floats = 2;
constexpr int32_t gib_gravity = 4;

double dt() { return the_manager.dt; }
double& num(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
BulletBehaviour* bullet_of(FrameObject& o) { return dynamic_cast<BulletBehaviour*>(o.behaviours[0]); }
RotateBehaviour* rotate_of(FrameObject& o) { return dynamic_cast<RotateBehaviour*>(o.behaviours[1]); }
WaveBehaviour* wave_of(FrameObject& o) { return dynamic_cast<WaveBehaviour*>(o.behaviours[2]); }

double bound(double v, double lo, double hi) { return lo > v ? lo : (hi < v ? hi : v); }

bool overlaps(FrameObject& o, int32_t id) { return find_overlapping(&o, id) != nullptr; }

void set_gravity(FrameObject& g, double gravity) {
    if (BulletBehaviour* b = bullet_of(g)) b->gravity = static_cast<float>(gravity);
}

// The air rule of events 1 and 4: out of every Water, or inside WaterTiles (which count as air).
bool in_air(Frames& f, FrameObject& g) {
    return !overlaps_any_of(f, g, type_Water) || overlaps(g, type_WaterTiles);
}

void bounce_sounds(Frames& f, FrameObject& g) {
    auto& s = as_sprite(g);
    if (!g.is_on_screen() || !s.is_animation_playing(text_NarBones)) return;
    if (!in_air(f, g)) return;
    if (s.frame == 0 || s.frame == 8) {
        play_sound(f, text_skullbounce, -6, text_skbounce);
        set_rate(text_skbounce, 0.8f + 0.3f * random_unit());
    }
    play_sound(f, text_bonebounce, -8 - 4.0f * random_unit(), text_bnbounce);
    set_rate(text_bnbounce, 0.7f + 0.3f * random_unit());
}

// Events 6 and 7: a gib that starts touching the ground bounces; a mandragora root turns into a
// Mandragora.
void bounce_off_ground(Frames& f, CollisionMarks& marks, int32_t ground) {
    Pick gibs(f, type_Gib);
    Pick grounds(f, ground);
    on_collision(
        f, marks, [&](auto visit) { gibs.each(visit); }, [&](auto visit) { grounds.each(visit); },
        [&](FrameObject& g, FrameObject& tiles) {
            if (BulletBehaviour* b = bullet_of(g)) {
                b->bounce_off(&g, &tiles);
                b->set_speed(b->speed / 2);
            }
            num(g, gib_bounces) += 1;
            if (as_sprite(g).is_animation_playing(text_Mandragora)) {
                Pick roots(f, type_Mandragora);
                roots.none();
                FrameObject& root = create_action(f, create_Mandragora_1, g.x, g.y, core_layer::Stage,
                                                  on_created_Mandragora, with_angle_of(g));
                root.set_angle(0);
                if (auto* platform = dynamic_cast<PlatformBehaviour*>(root.behaviours[0])) {
                    platform->set_vector_y(-60);
                }
                destroy_action(f, g);
            }
            bounce_sounds(f, g);
        });
}

void spin(Frames& f, FrameObject& g) {
    BulletBehaviour* b = bullet_of(g);
    RotateBehaviour* r = rotate_of(g);
    double mode = num(g, gib_spin_mode);
    float motion = b != nullptr ? b->get_angle_of_motion() : 0.0f;
    if (mode == 0 && r != nullptr && b != nullptr) {
        auto& s = as_sprite(g);
        double size_factor = 7 - (std::fabs(s.get_width()) + std::fabs(s.get_height())) / 300;
        if (angle_within(motion, 0, 90)) {
            r->set_speed(static_cast<float>(bound(b->speed * size_factor, 10, 200)));
        }
        if (angle_within(motion, 180, 90)) {
            r->set_speed(static_cast<float>(bound(-b->speed * size_factor, -200, -10)));
        }
    }
    if (mode == 1) {
        if (r != nullptr) r->set_speed(0);
        float a = g.get_angle();
        g.set_angle(static_cast<float>(a + angle_difference(a, motion) * 9 * dt()));
    }
    if (mode == 2 && r != nullptr) r->set_speed(0);
    if (as_sprite(g).is_animation_playing(text_Beetle0) && overlaps(g, type_Explosion) &&
        string_equals(f.current_frame->name, text_1_3)) {
        as_sprite(g).set_animation(text_BeetlePara, 1);
        g.set_layer(f.get_layer_index(core_layer::StageBG, missing_layer_index));
        g.set_collisions_enabled(false);
        g.set_y(g.y - 64);
    }
}

}  // namespace

void Global_gibs(Frames& f) {
    {
        Pick gibs(f, type_Gib);
        if (gibs.where([&](FrameObject& g) {
                return !overlaps_any_of(f, g, type_Water) || overlaps(g, type_WaterTiles) ||
                       overlaps(g, type_ShipSink);
            }) &&
            gibs.where([](FrameObject& g) { return num(g, gib_bounces) < 2; })) {
            gibs.each([](FrameObject& g) { set_gravity(g, num(g, gib_gravity)); });
        }
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        Pick explosions(f, type_Explosion);
        if (pick_overlapping(gibs.list(), explosions.list())) {
            uint32_t k = 0;
            gibs.each([&](FrameObject& g) {
                FrameObject& e = explosions.paired(k++);
                float away = static_cast<float>(std::atan2(g.y - e.y, g.x - e.x) * 57.29577951308232);
                if (BulletBehaviour* b = bullet_of(g)) b->set_angle_of_motion(away + 20.0f * random_unit() - 10);
            });
            gibs.each([](FrameObject& g) {
                if (BulletBehaviour* b = bullet_of(g)) b->set_speed(b->speed + 60);
            });
        }
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        Pick waters(f, type_Water);
        if (pick_overlapping(gibs.list(), waters.list()) &&
            gibs.where([&](FrameObject& g) {
                return !overlaps_any_of(f, g, type_WaterTiles) && !overlaps_any_of(f, g, type_ShipSink);
            })) {
            {
                Pick sinking(f, type_Gib);
                if (sinking.where([](FrameObject& g) { return num(g, gib_floats) == 0; })) {
                    sinking.each([](FrameObject& g) { set_gravity(g, 100); });
                }
            }
            Pick floating(f, type_Gib);
            if (floating.where([](FrameObject& g) { return num(g, gib_floats) == 1; })) {
                floating.each([](FrameObject& g) { num(g, gib_spin_mode) = 2; });
                floating.each([](FrameObject& g) {
                    float a = g.get_angle();
                    g.set_angle(static_cast<float>(a + angle_difference(a, 0) * 3 * dt()));
                });
                floating.each([](FrameObject& g) {
                    if (BulletBehaviour* b = bullet_of(g)) {
                        b->set_speed(static_cast<float>(b->speed + (0 - b->speed) * 10 * dt()));
                    }
                });
                uint32_t k = 0;
                floating.each([&](FrameObject& g) {
                    FrameObject& w = waters.paired(k++);
                    g.set_y(g.y + 10 * dt() * ((w.y - 6) - g.y));
                });
            }
        }
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        if (gibs.where([&](FrameObject& g) { return in_air(f, g); })) {
            gibs.each([](FrameObject& g) { set_gravity(g, num(g, gib_gravity)); });
        }
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        Pick waters(f, type_Water);
        on_collision(
            f, gib_events->splash, [&](auto visit) { gibs.each(visit); },
            [&](auto visit) { waters.each(visit); },
            [&](FrameObject& g, FrameObject&) {
                if (overlaps_any_of(f, g, type_WaterTiles)) return;
                if (BulletBehaviour* b = bullet_of(g)) b->set_speed(b->speed / 2);
            });
    }
    f.commit_instances();
    bounce_off_ground(f, gib_events->drill_ground, family_DrillTilemaps);
    f.commit_instances();
    bounce_off_ground(f, gib_events->terrain, family_TerrainTilemaps);
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        if (gibs.where([](FrameObject& g) { return num(g, gib_bounces) >= 2; })) {
            gibs.each([](FrameObject& g) { g.set_collisions_enabled(false); });
        }
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        for_each_instance(f, gibs, [&](FrameObject& g) { spin(f, g); });
    }
    f.commit_instances();
    {
        Pick gibs(f, type_Gib);
        if (gibs.where([](FrameObject& g) { return as_sprite(g).is_animation_playing(text_BeetlePara); })) {
            gibs.each([](FrameObject& g) {
                if (WaveBehaviour* w = wave_of(g)) g.set_angle(w->get_value());
            });
            gibs.each([](FrameObject& g) { num(g, gib_spin_mode) = 2; });
            gibs.each([](FrameObject& g) {
                if (BulletBehaviour* b = bullet_of(g)) b->set_speed(30);
            });
        }
    }
    f.commit_instances();
    Pick gibs(f, type_Gib);
    if (gibs.where([](FrameObject& g) { return g.is_outside_frame() && !g.is_on_screen(); })) {
        destroy_action(f, gibs);
    }
}
