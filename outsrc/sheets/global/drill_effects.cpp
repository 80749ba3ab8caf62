// The drill's sprays: the bursts of debris, sparks and puffs when it digs in, breaks out or starts
// in the open, the sparks and shakes while it drills, the rumble pulses and the prompt puffs.
// Each kind of spawner is one routine read from a row of its table.
#include <iterator>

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
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

constexpr int32_t layer_StageBG = 9;

struct DrillEffectEvents {
    double sparks_last = -9999999.0;        // every 0.08 s
    double hard_shake_last = -9999999.0;    // every 0.05 s
    double boost_sparks_last = -9999999.0;  // every 0.01 s
};
SheetState<DrillEffectEvents> effect_events(sheet_Global);

BulletBehaviour* bullet_in(FrameObject& o, int slot) {
    return dynamic_cast<BulletBehaviour*>(o.behaviours[slot]);
}

RuntimeString& ground_material(FrameObject& player) {
    return player.values->texts[player_value::GroundMaterialText];
}

// One spark of a spray: where its animation comes from and how it flies.
struct SparkRow {
    const RuntimeString* letter;   // animation letter + choose(0, 1, 2); null: `fixed`
    const RuntimeString* fixed;    // animation when there is no letter
    const RuntimeString* then;     // played at once after the first animation, or null
    float half_cone;               // degrees either side of the drill's angle
    float speed_range;             // speed 50 + random(range)
    bool backwards;                // moved back by up to 12 pixels
    const RuntimeString* boosted;  // played when a picked player's boost is above 1, or null
};

// Each picked drill spawns one spark at its tip on "Stage"; the following actions run on all new
// sparks, action by action, the k-th spark reading the k-th drill and player.
void spark_spray(Frames& f, const SparkRow& row) {
    Pick drills(f, type_QuimboDrill);
    Pick players(f, type_QuimboPlayer);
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
        float a = drills.paired(k++).get_angle();
        s.set_angle(a + (random_range(0.0f, 2 * row.half_cone) - row.half_cone));
    });
    sparks.each([&](FrameObject& s) {
        if (row.letter != nullptr) {
            RuntimeString name;
            concat_number(name, *row.letter, random_choose(3));
            sprite_of(s).set_animation(name, 1);
        } else {
            sprite_of(s).set_animation(*row.fixed, 1);
        }
    });
    if (row.then != nullptr)
        sparks.each([&](FrameObject& s) { sprite_of(s).set_animation(*row.then, 1); });
    if (row.backwards) {
        sparks.each(
            [](FrameObject& s) { s.move_at_angle(s.get_angle(), -random_range(0.0f, 12.0f)); });
    }
    sparks.each([](FrameObject& s) {
        if (BulletBehaviour* b = bullet_in(s, 0)) b->set_angle_of_motion(s.get_angle() + 180.0f);
    });
    sparks.each([&](FrameObject& s) {
        float v = random_range(0.0f, row.speed_range) + 50.0f;
        if (BulletBehaviour* b = bullet_in(s, 0)) b->set_speed(v);
    });
    sparks.each([](FrameObject& s) {
        if (BulletBehaviour* b = bullet_in(s, 0)) b->set_acceleration(-2 * b->speed);
    });
    if (row.boosted != nullptr) {
        Pick boosted(f, type_QuimboPlayer);
        if (boosted.where([](FrameObject& p) { return value_of(p, player_value::Boost) > 1; })) {
            sparks.each([&](FrameObject& s) { sprite_of(s).set_animation(*row.boosted, 1); });
        }
    }
}

const SparkRow burst_sparks = {&text_A, nullptr, nullptr, 20, 350, true, nullptr};
const SparkRow drilling_spark = {&text_B, nullptr, nullptr, 10, 150, false, &text_Boost};
const SparkRow spray_open = {&text_B, nullptr, nullptr, 10, 150, false, &text_BoostAir};
const SparkRow spray_boost = {nullptr, &text_BoostAir, nullptr, 10, 150, false, nullptr};
const SparkRow spray_boost_open = {&text_C, nullptr, &text_Boost, 10, 150, false, nullptr};

// Debris pieces thrown from an image point of each picked drill onto "Earth".
void debris(Frames& f, bool breakout) {
    Pick drills(f, type_QuimboDrill);
    Pick players(f, type_QuimboPlayer);
    Pick pieces(f, type_Debris);
    pieces.none();
    drills.each([&](FrameObject& d) {
        double px, py;
        sprite_of(d).get_image_point_at(breakout ? 1 : 3, px, py);
        create_action(f, create_Debris_1, px, py, drill_layer::Earth, on_created_Debris,
                      with_angle_of(d));
    });
    uint32_t k = 0;
    auto drill_k = [&](uint32_t i) -> FrameObject& { return drills.paired(i); };
    auto player_k = [&](uint32_t i) -> FrameObject& { return players.paired(i); };
    if (breakout) {
        k = 0;
        pieces.each([&](FrameObject& o) {
            o.set_angle(drill_k(k++).get_angle() + (random_range(0.0f, 60.0f) - 30.0f));
        });
        k = 0;
        pieces.each(
            [&](FrameObject& o) { sprite_of(o).set_animation(ground_material(player_k(k++)), 0); });
        int32_t index = f.layer_remap[layer_StageBG];
        if (index >= 0) pieces.each([&](FrameObject& o) { o.set_layer(index); });
        return;
    }
    k = 0;
    pieces.each(
        [&](FrameObject& o) { sprite_of(o).set_animation(ground_material(player_k(k++)), 0); });
    k = 0;
    pieces.each([&](FrameObject& o) { o.move_at_angle(drill_k(k++).get_angle() + 180.0f, 4); });
    k = 0;
    pieces.each([&](FrameObject& o) {
        o.set_angle(drill_k(k++).get_angle() + 180.0f + (random_range(0.0f, 60.0f) - 30.0f));
    });
}

// One puff thrown from the first picked player onto "Smoke".
struct PuffRow {
    bool random_frame;  // frame choose(0, 1, 2)
    float distance_base, distance_range;
    bool angle_from_drill;  // A from the drill's angle (else from the motion)
    float angle_offset;     // added to the base of A: 180 for the dig-in puffs
    float angle_range;      // A = base + random(range) - range / 2 (360: random(360) alone)
    float motion_offset;    // M = motion + offset
    float gravity_base, gravity_range;
    float speed_base, speed_range;
};

const PuffRow breakout_puff = {true, 4, 20, true, 0, 60, 0, 20, 40, 20, 20};
const PuffRow breakout_puff_trail = {true, 4, 20, false, 0, 16, 0, 20, 40, 20, 20};
const PuffRow dig_in_puff = {false, 4, 6, false, 0, 360, 180, 30, 50, 10, 10};
const PuffRow dig_in_puff_trail = {false, 8, 8, false, 180, 16, 180, 30, 50, 10, 10};

void puff(Frames& f, const PuffRow& row) {
    Pick drills(f, type_QuimboDrill);
    Pick players(f, type_QuimboPlayer);
    FrameObject& p = players.first();
    FrameObject& d = drills.first();
    BulletBehaviour* drill_motion = drill_bullet(d);
    float motion = drill_motion != nullptr ? drill_motion->get_angle_of_motion() : 0.0f;
    Pick puffs(f, type_EffectPuff);
    puffs.none();
    FrameObject& o =
        create_action(f, create_EffectPuff_1, p.x, p.y, drill_layer::Smoke, on_created_EffectPuff);
    SpriteObject& s = sprite_of(o);
    s.set_animation(ground_material(p), 0);
    if (row.random_frame) s.set_frame(random_choose(3));
    float distance = row.distance_base + random_range(0.0f, row.distance_range);
    float base = (row.angle_from_drill ? d.get_angle() : motion) + row.angle_offset;
    float angle = row.angle_range == 360
                      ? random_range(0.0f, 360.0f)
                      : base + (random_range(0.0f, row.angle_range) - row.angle_range / 2);
    o.move_at_angle(angle, distance);
    BulletBehaviour* b = bullet_in(o, 1);
    float m = motion + row.motion_offset + (random_range(0.0f, 16.0f) - 8.0f);
    float g = row.gravity_base + random_range(0.0f, row.gravity_range);
    float v = row.speed_base + random_range(0.0f, row.speed_range);
    if (b != nullptr) {
        b->set_angle_of_motion(m);
        b->gravity = g;
        b->set_speed(v);
    }
}

bool none_of_the_soft_breakables(Frames& f, Pick& pick, bool wooden_post) {
    return pick_not_overlapping(f, pick, type_CarvablePumpkin) &&
           (!wooden_post || pick_not_overlapping(f, pick, type_WoodenPost)) &&
           pick_not_overlapping(f, pick, type_BreakableBoat) &&
           pick_not_overlapping(f, pick, type_Nest);
}

void shake_cameras(Frames& f, double magnitude) {
    float m = static_cast<float>(magnitude * frame_state(f).Screenshake);
    each_instance_of(type_Camera, [&](FrameObject& c) { shake(c, m, 0.08f); });
}

void spawn_prompts(Frames& f, Pick& drills, Pick& prompts) {
    prompts.none();
    drills.each([&](FrameObject& d) {
        create_action(f, create_MashPrompt_1, d.x, d.y, drill_layer::Stage, nullptr,
                      with_angle_of(d));
    });
}

}  // namespace

// ---- Bursts -------------------------------------------------------------------------------------

void Global_drill_dig_in_burst(Frames& f) {
    repeat(f, 7, [&] { Global_dig_in_debris(f); });
    repeat(f, 16, [&] { Global_dig_in_sparks(f); });
    Pick drills(f, type_QuimboDrill);
    if (pick_not_overlapping(f, drills, type_CarvablePumpkin) &&
        pick_not_overlapping(f, drills, type_BreakableBoat) &&
        pick_not_overlapping(f, drills, type_Nest)) {
        repeat(f, 10, [&] { Global_dig_in_puff(f); });
        repeat(f, 5, [&] { Global_dig_in_puff_trail(f); });
    }
}

void Global_breakout_burst(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        if (none_of_the_soft_breakables(f, players, true)) {
            players.each([](FrameObject& p) { value_of(p, player_value::DustTrail) = 20; });
        }
    }
    repeat(f, 11, [&] { Global_breakout_debris(f); });
    repeat(f, 10, [&] { Global_breakout_sparks(f); });
    Pick players(f, type_QuimboPlayer);
    if (none_of_the_soft_breakables(f, players, false)) {
        repeat(f, 10, [&] { Global_breakout_puff(f); });
        repeat(f, 5, [&] { Global_breakout_puff_trail(f); });
    }
}

void Global_drill_start_in_air(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    if (pick_not_overlapping(f, drills, family_DrillTilemaps) &&
        pick_not_overlapping(f, drills, family_Breakables) &&
        pick_not_overlapping(f, drills, type_AxisCannon)) {
        repeat(f, 12, [&] { Global_drill_start_sparks(f); });
    }
}

void Global_dig_in_debris(Frames& f) { debris(f, false); }
void Global_breakout_debris(Frames& f) { debris(f, true); }
void Global_dig_in_sparks(Frames& f) { spark_spray(f, burst_sparks); }
void Global_breakout_sparks(Frames& f) { spark_spray(f, burst_sparks); }
void Global_drill_start_sparks(Frames& f) { spark_spray(f, burst_sparks); }
void Global_drilling_spark(Frames& f) { spark_spray(f, drilling_spark); }
void Global_dig_in_puff(Frames& f) { puff(f, dig_in_puff); }
void Global_dig_in_puff_trail(Frames& f) { puff(f, dig_in_puff_trail); }
void Global_breakout_puff(Frames& f) { puff(f, breakout_puff); }
void Global_breakout_puff_trail(Frames& f) { puff(f, breakout_puff_trail); }

// ---- Sparks and shakes while drilling (the drilling players picked) ---------------------------

void Global_drilling_sparks(Frames& f) {
    if (every_seconds(f, effect_events->sparks_last, 0.08)) {
        {
            Pick drills(f, type_QuimboDrill);
            Pick ground(f, family_DrillTilemaps);
            if (pick_overlapping(drills, ground)) {
                repeat(f, random_choose(4), [&] { Global_drilling_spark(f); });
            }
        }
        Pick drills(f, type_QuimboDrill);
        if (pick_not_overlapping(f, drills, family_DrillTilemaps)) {
            int32_t k = random_choose(5);
            repeat(f, k - 2, [&] { spark_spray(f, spray_open); });
        }
    }
    if (every_seconds(f, effect_events->hard_shake_last, 0.05)) {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value_of(p, player_value::Boost) > 25; })) {
            shake_cameras(f, 4);
            Pick drills(f, type_QuimboDrill);
            Pick ground(f, family_DrillTilemaps);
            if (pick_overlapping(drills, ground)) {
                repeat(f, random_choose(4), [&] { spark_spray(f, spray_boost); });
            }
        }
    }
    if (every_seconds(f, effect_events->boost_sparks_last, 0.01)) {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) { return value_of(p, player_value::Boost) > 1; })) {
            {
                Pick drills(f, type_QuimboDrill);
                if (pick_not_overlapping(f, drills, family_Breakables) &&
                    pick_not_overlapping(f, drills, family_DrillTilemaps)) {
                    repeat(f, random_choose(4), [&] { spark_spray(f, spray_boost_open); });
                }
            }
            Pick drills(f, type_QuimboDrill);
            Pick breakables(f, family_Breakables);
            Pick ground(f, family_DrillTilemaps);
            if (pick_overlapping_either(drills, breakables, ground)) shake_cameras(f, 1);
        }
    }
}

// ---- Rumble pulses and prompt puffs -------------------------------------------------------------

void Global_drilling_rumble(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    Pick breakables(f, family_Breakables);
    Pick ground(f, family_DrillTilemaps);
    if (pick_overlapping_either(drills, breakables, ground)) {
        double o = settings_number(f, text_OptVibe);
        call_vibrate_Breakables_DrillTilemaps(f, 0, 140, 0.16 * o, 0.14 * o);
    }
}

void Global_drill_prompts(Frames& f) {
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) {
                return sprite_of(d).is_animation_playing(text_Drill) ||
                       sprite_of(d).is_animation_playing(text_DrillSwim);
            }) &&
            random_choose(4) != 0) {
            Pick prompts(f, type_MashPrompt);
            spawn_prompts(f, drills, prompts);
        }
    }
    if (random_choose(3) == 0) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) { return value_of(p, player_value::Boost) > 20; }))
        return;
    Pick drills(f, type_QuimboDrill);
    Pick prompts(f, type_MashPrompt);
    spawn_prompts(f, drills, prompts);
    prompts.each([](FrameObject& o) { sprite_of(o).set_animation(text_Charge, 1); });
    prompts.each([](FrameObject& o) { sprite_of(o).set_flipped(true); });
    prompts.each([](FrameObject& o) { o.effect_bits = (o.effect_bits & ~uint64_t{0xF}) | 1; });
}
