// The ridden drill and water: hitting a surface strip from above (splash, droplets, spray), the
// skip off the surface with up and the drill button held (and the jump out of it when armed),
// and the dive into a pool that ends the ride.
#include <algorithm>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

constexpr int32_t layer_Water = 53;

// The trigger-once slots of one copy of the entry sub-group and its skip.
struct EntrySlots {
    int32_t entry_once = -2;
    int32_t skip_once = -2;
};

struct DrillWaterEvents {
    EntrySlots entry;        // any surface, player out of water tile maps
    EntrySlots entry_kind0;  // surfaces of kind 0
};
SheetState<DrillWaterEvents> water_events(sheet_Global);

double vibe(Frames& f) { return settings_number(f, text_OptVibe); }

void shake_cameras(Frames& f, double magnitude, float seconds) {
    float m = static_cast<float>(magnitude * frame_state(f).Screenshake);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, seconds); });
}

FrameObject& surface(Frames& f) {
    Pick bodies(f, type_WaterBody);
    return bodies.first();
}

void droplet(Frames& f, FrameObject& w) {
    Pick drills(f, type_QuimboDrill);
    FrameObject& d = drills.first();
    BulletBehaviour* motion = drill_bullet(d);
    float heading = motion != nullptr ? motion->get_angle_of_motion() : 0.0f;
    float dx = random_range(0.0f, 12.0f) - 6.0f;
    FrameObject& o =
        create_action(f, create_Droplet_1, d.x + dx, w.y + 6, layer_Water, on_created_Droplet);
    sprite_of(o).set_frame(random_choose(2));
    float near = random_range(0.0f, 30.0f);
    float far = random_range(0.0f, 20.0f);
    float extra = random_choose(4) == 3 ? far : 0.0f;
    float angle = heading + (random_range(0.0f, 20.0f) - 10.0f);
    o.move_at_angle(angle, near + extra);
}

void spray_piece(Frames& f, FrameObject& d, FrameObject& w, float spread, const RuntimeString& look,
                 float speed) {
    float dx = random_range(0.0f, 2 * spread) - spread;
    FrameObject& o =
        create_action(f, create_Debris_1, d.x + dx, w.y - 5, layer_Water, on_created_Debris);
    sprite_of(o).set_animation(look, 0);
    o.set_angle(269.0f + random_range(0.0f, 2.0f));
    float v = speed + random_range(0.0f, 60.0f);
    if (BulletBehaviour* b = dynamic_cast<BulletBehaviour*>(o.behaviours[0])) b->set_speed(v);
}

void spray(Frames& f, FrameObject& w) {
    Pick drills(f, type_QuimboDrill);
    FrameObject& d = drills.first();
    spray_piece(f, d, w, 4, text_Water, 200);
    spray_piece(f, d, w, 2, text_Foam, 220);
}

void skip_sparks(Frames& f, float side) {
    Pick drills(f, type_QuimboDrill);
    Pick sparks(f, type_SparkEffect);
    sparks.none();
    drills.each([&](FrameObject& d) {
        double px, py;
        sprite_of(d).get_image_point_at(2, px, py);
        create_action(f, create_SparkEffect_1, px, py, drill_layer::Stage, on_created_SparkEffect,
                      with_angle_of(d));
    });
    uint32_t k = 0;
    sparks.each([&](FrameObject& s) {
        s.set_angle(drills.paired(k++).get_angle() + side * random_range(0.0f, 20.0f));
    });
    sparks.each([](FrameObject& s) { sprite_of(s).set_animation(text_BoostAir, 1); });
    auto bullet = [](FrameObject& s) { return dynamic_cast<BulletBehaviour*>(s.behaviours[0]); };
    sparks.each([&](FrameObject& s) {
        if (BulletBehaviour* b = bullet(s)) b->set_angle_of_motion(s.get_angle() + 180.0f);
    });
    sparks.each([&](FrameObject& s) {
        float v = 50.0f + random_range(0.0f, 150.0f);
        if (BulletBehaviour* b = bullet(s)) b->set_speed(v);
    });
    sparks.each([&](FrameObject& s) {
        if (BulletBehaviour* b = bullet(s)) b->set_acceleration(-2 * b->speed);
    });
}

// One direction of a skip: sparks, then the jump out when it was armed.
void skip_side(Frames& f, FrameObject& w, float side, float jump_heading, bool splash_mirrored) {
    repeat(f, random_choose(4), [&] { skip_sparks(f, side); });
    Pick armed(f, type_QuimboDrill);
    if (!armed.where([](FrameObject& d) { return value_of(d, drill_value::SkipJump) == 1; }))
        return;
    armed.each([&](FrameObject& d) { d.set_angle(jump_heading); });
    armed.each([](FrameObject& d) { value_of(d, drill_value::SkipJump) = 0; });
    Pick splashes(f, type_Splash);
    splashes.none();
    FrameObject& s = create_action(f, create_Splash_1, armed.first().x, w.y, layer_Water, nullptr);
    sprite_of(s).set_animation(text_Angled, 1);
    sprite_of(s).set_mirrored(splash_mirrored);
    play_sound(f, text_drillwaterskip, 0, text_Skip);
    set_rate(text_Skip, 1.1f);
    play_sound(f, text_drill2, 0, text_Boost);
    set_rate(text_Boost, random_range(1.1f, 1.2f));
}

void skip_direction(Frames& f, FrameObject& w) {
    {
        Pick right(f, type_QuimboDrill);
        if (right.where(
                [](FrameObject& d) { return within_degrees(d.get_angle(), 0.0f, 90.0f); })) {
            right.each([](FrameObject& d) { d.set_angle(2.0f); });
            each_instance_of(type_Splash, [](FrameObject& s) { sprite_of(s).set_mirrored(false); });
            skip_side(f, w, 1.0f, 320.0f, true);
        }
    }
    {
        Pick left(f, type_QuimboDrill);
        if (left.where(
                [](FrameObject& d) { return within_degrees(d.get_angle(), 180.0f, 90.0f); })) {
            left.each([](FrameObject& d) { d.set_angle(178.0f); });
            each_instance_of(type_Splash, [](FrameObject& s) { sprite_of(s).set_mirrored(true); });
            skip_side(f, w, -1.0f, 220.0f, false);
        }
    }
    if (random_choose(2) != 1) return;
    Pick drills(f, type_QuimboDrill);
    Pick prompts(f, type_MashPrompt);
    prompts.none();
    drills.each([&](FrameObject& d) {
        create_action(f, create_MashPrompt_1, d.x, d.y, drill_layer::Stage, nullptr,
                      with_angle_of(d));
    });
    prompts.each([](FrameObject& o) { sprite_of(o).set_animation(text_Charge, 1); });
    prompts.each([](FrameObject& o) {
        float h = o.get_height();
        o.set_height(random_choose(2) == 0 ? -h : h);
    });
    prompts.each([](FrameObject& o) { o.effect_bits = (o.effect_bits & ~uint64_t{0xF}) | 1; });
    prompts.each([](FrameObject& o) { o.opacity = 1.0f; });
}

void skip(Frames& f, FrameObject& w, int32_t& once) {
    if (!trigger_once(f, once)) return;
    shake_cameras(f, 3, 0.4f);
    each_instance_of(type_Splash,
                     [](FrameObject& s) { sprite_of(s).set_animation(text_Angled, 1); });
    Pick drills(f, type_QuimboDrill);
    drills.each([&](FrameObject& d) { d.set_y(w.y - 15); });
    drills.each([](FrameObject& d) {
        if (BulletBehaviour* b = drill_bullet(d))
            b->set_speed(std::clamp(b->speed + 30.0f, 0.0f, 500.0f));
    });
    play_sound(f, text_drillwaterskip, 0, text_Skip);
    set_rate(text_Skip, random_range(0.9f, 1.1f));
    call_vibrate_WaterBody(f, 0, 200, 0.4 * vibe(f), 0.4 * vibe(f));
    skip_direction(f, w);
}

bool up_held(Frames& f) {
    if (settings_key_down(f, text_KbUp)) return true;
    if (settings_button_down(f, text_GpUp, 1)) return true;
    return Gamepad::get_axis(1, 1) < -3;
}

void skip_input(Frames& f, FrameObject& w, int32_t& once) {
    if (up_held(f) && drill_button_down(f)) skip(f, w, once);
}

void water_splash(Frames& f, FrameObject& w) {
    {
        Pick steep(f, type_QuimboDrill);
        if (steep.where(
                [](FrameObject& d) { return within_degrees(d.get_angle(), 90.0f, 40.0f); })) {
            play_sound(f, text_splashenter, 0, text_Splish);
            set_rate(text_Splish, random_range(0.9f, 1.1f));
        }
    }
    {
        Pick above(f, type_QuimboDrill);
        if (above.where([&](FrameObject& d) { return d.y < w.y; })) {
            repeat(f, 15, [&] { droplet(f, w); });
        }
    }
    repeat(f, 7, [&] { spray(f, w); });
}

void water_entry(Frames& f, FrameObject& w, EntrySlots& slots) {
    if (trigger_once(f, slots.entry_once)) {
        shake_cameras(f, 2, 0.2f);
        Pick drills(f, type_QuimboDrill);
        Pick splashes(f, type_Splash);
        splashes.none();
        FrameObject& s =
            create_action(f, create_Splash_1, drills.first().x, w.y, layer_Water, nullptr);
        float width = s.get_width();
        s.set_width(random_choose(2) == 0 ? width : -width);
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { value_of(p, player_value::DustTrail) = 0; });
        call_vibrate_WaterBody(f, 0, 200, 0.4 * vibe(f), 0.4 * vibe(f));
        water_splash(f, w);
    }
    Pick players(f, type_QuimboPlayer);
    Pick drills(f, type_QuimboDrill);
    if (players.where([&](FrameObject& p) { return p.y < w.y + 4; }) &&
        drills.where([](FrameObject& d) { return !within_degrees(d.get_angle(), 90.0f, 40.0f); })) {
        skip_input(f, w, slots.skip_once);
    }
}

// The drills overlapping the surface, clear of diggable ground and breakables.
bool drills_on_surface(Frames& f, Pick& drills, FrameObject& w) {
    return drills.where([&](FrameObject& d) { return FrameObject::overlaps(&d, &w); }) &&
           pick_not_overlapping(f, drills, family_DrillTilemaps) &&
           pick_not_overlapping(f, drills, family_Breakables);
}

// The depth of each picked drill below its paired pool's top.
template <typename Keep>
bool pick_by_depth(Pick& drills, Pick& pools, Keep keep) {
    std::vector<double> depth;
    uint32_t k = 0;
    drills.each([&](FrameObject& d) { depth.push_back(d.y - pools.paired(k++).y); });
    size_t i = 0;
    return drills.where([&](FrameObject&) { return keep(depth[i++]); });
}

}  // namespace

void Global_drill_water_surface(Frames& f) {
    FrameObject& w = surface(f);
    Pick players(f, type_QuimboPlayer);
    int32_t jump = settings_code(f, text_GpJump, 15);
    if (jump >= 0 && Gamepad::is_button_pressed(1, jump)) {
        double py = players.first().y;
        if (py >= w.y - 16 && py <= w.y + 4) {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) { value_of(d, drill_value::SkipJump) = 1; });
        }
    }
    {
        Pick drills(f, type_QuimboDrill);
        Pick dry(f, type_QuimboPlayer);
        if (drills_on_surface(f, drills, w) && pick_not_overlapping(f, dry, type_WaterTiles)) {
            Global_drill_water_entry(f);
        }
    }
    Pick drills(f, type_QuimboDrill);
    if (drills.where([&](FrameObject& d) { return FrameObject::overlaps(&d, &w); }) &&
        value_of(w, 0) == 0 && pick_not_overlapping(f, drills, family_DrillTilemaps) &&
        pick_not_overlapping(f, drills, family_Breakables)) {
        Global_drill_water_entry_kind0(f);
    }
}

void Global_drill_water_entry(Frames& f) { water_entry(f, surface(f), water_events->entry); }
void Global_drill_water_entry_kind0(Frames& f) {
    water_entry(f, surface(f), water_events->entry_kind0);
}

void Global_drill_water_dive(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        Pick pools(f, type_Water);
        if (pick_by_depth(drills, pools, [](double d) { return d > 8; }) &&
            pick_by_depth(drills, pools, [](double d) { return d < 12; })) {
            call_cancel_player_action_Water(f);
        }
    }
    bool button = drill_button_down(f);
    Pick drills(f, type_QuimboDrill);
    Pick pools(f, type_Water);
    if (!button) {
        if (pick_by_depth(drills, pools, [](double d) { return d >= 12; }) &&
            drills.where([](FrameObject& d) { return angle_diff(d.get_angle(), 90.0f) <= 80; })) {
            call_cancel_player_action_Water(f);
        }
        return;
    }
    if (pick_by_depth(drills, pools, [](double d) { return d >= 12; }))
        call_cancel_player_action_Water(f);
}
