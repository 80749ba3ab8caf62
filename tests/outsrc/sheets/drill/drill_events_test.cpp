// The drill's events played on level "1-1" (frame 8): its earth and rock tile maps, its player
// and drill. Ticks of 1/64 s; the drill key goes through the manager's key table, and the Global
// sheet's player controller runs the drill groups in its order.
#include "outsrc/sheets/global/drill_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "platform/images/image_bank.h"
#include "platform/input/keyboard_mouse.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

namespace {

constexpr double dt = 1.0 / 64.0;
constexpr int32_t frame_1_1 = 8;
constexpr int32_t drill_vk = 75;  // K, the default drill key

// Cells of 1-1 (32 pixels): a shaft of earth at columns 56 to 62, rows 72 to 87, open for four
// rows above it; a ledge of rock at row 81, columns 42 to 54, open at columns 40 and 41.
constexpr double earth_x = 59 * 32 + 16;  // middle of the earth shaft
constexpr double earth_top = 72 * 32;     // top of the earth
constexpr double open_y = 69 * 32 + 16;   // open air above the shaft
constexpr double rock_x = 48 * 32 + 16, rock_y = 81 * 32 + 16;


// Without the archive every sprite frame gets one 16 x 16 image with its origin in the middle,
// so that each instance takes the size its configuration gives it and collides as a box.
render::Image* square_image(uint32_t) {
    static render::Image image;
    image.width = 16;
    image.height = 16;
    image.hotspot_x = 8;
    image.hotspot_y = 8;
    return &image;
}

FrameObject& first_of(int32_t type) {
    InstanceList& list = instance_lists[type];
    return list.instance_count > 1 ? *list.storage[1].instance : *list.null_instance;
}

struct DrillOn11 : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        set_sprite_image_lookup(&square_image);
        the_manager.frames = &f;
        the_manager.dt = dt;
        the_manager.keys = InputTable{};
        ASSERT_TRUE(the_manager.set_frame(frame_1_1));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame_1_1);
        // The options dictionary is made by the first layout of a run; here it is made at once.
        if (settings_dictionary() == nullptr) {
            f.add_instance(create_Settings_1(0, 0), &f.layer(0));
            f.commit_instances();
        }
        DictionaryObject* settings = settings_dictionary();
        ASSERT_NE(settings, nullptr);
        settings->add_key_number(text_KbDrill, drill_vk);
        settings->set_number(text_KbDrill, drill_vk);
        s.Health = 4;
        s.P1Lstick = 0;
        s.FakeLstick = 0;
        ASSERT_FALSE(player().is_null());
        ASSERT_FALSE(drill().is_null());
        value_of(player(), player_value::State) = 0;
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
        set_sprite_image_lookup(nullptr);
    }

    FrameObject& player() { return first_of(type_QuimboPlayer); }
    FrameObject& drill() { return first_of(type_QuimboDrill); }
    BulletBehaviour& bullet() { return *drill_bullet(drill()); }
    double state() { return value_of(player(), player_value::State); }
    bool drill_plays(const char* name) {
        RuntimeString n;
        sprite_of(drill()).get_animation_name(n);
        return n.view() == name;
    }

    void hold_drill(bool down) { the_manager.add_key(vk_to_sdl_key(drill_vk), down); }
    void tick() {
        f.update(dt);
        f.commit_instances();
        the_manager.keys.age();
    }
    // Puts the drill at (x, y) pointing `angle`, the player just behind it, both at rest.
    void place(double x, double y, float angle) {
        drill().set_position(x, y);
        drill().set_angle(angle);
        bullet().set_speed(0);
        bullet().gravity = 0;
        player().set_position(x - 10 * std::cos(angle / 57.29577951308232),
                              y - 10 * std::sin(angle / 57.29577951308232));
    }
    bool drill_in_earth() { return overlaps_any(f, drill(), family_DrillTilemaps); }
};

TEST_F(DrillOn11, TheEarthShaftIsDiggableAndTheRockIsNot) {
    place(earth_x, earth_top + 64, 270);
    EXPECT_TRUE(drill_in_earth());
    EXPECT_FALSE(overlaps_any(f, drill(), family_TerrainTilemaps));
    place(rock_x, rock_y, 0);
    EXPECT_FALSE(drill_in_earth());
    EXPECT_TRUE(overlaps_any(f, drill(), family_TerrainTilemaps));
}

// Holding the drill key with the drill in earth: the player drills, rides the drill up the
// shaft at a speed easing towards 200, breaks out into the open at 400 with the steering window
// open, arcs under gravity and lands on the earth again, where the released button ends the ride.
TEST_F(DrillOn11, DrillDigsUpTheShaftBreaksOutAndLandsOnFoot) {
    place(earth_x, earth_top + 200, 270);
    hold_drill(true);
    tick();
    ASSERT_EQ(state(), 1);
    EXPECT_TRUE(drill_plays("Drill"));
    EXPECT_TRUE(bullet().enabled);
    double start_y = drill().y;
    int32_t ticks = 0;
    float speed_in_ground = 0;
    while (drill_in_earth() && ticks < 200) {
        speed_in_ground = bullet().speed;
        tick();
        ++ticks;
        ASSERT_EQ(state(), 1) << "tick " << ticks;
        EXPECT_DOUBLE_EQ(player().x, drill().x);
    }
    ASSERT_LT(ticks, 200) << "the drill never left the earth";
    EXPECT_LT(drill().y, start_y);
    EXPECT_GT(speed_in_ground, 150.0f);
    EXPECT_LE(speed_in_ground, 200.0f);
    // The first tick out of the ground was the breakout.
    EXPECT_EQ(bullet().gravity, 750.0f);
    EXPECT_FLOAT_EQ(bullet().speed, 400.0f) << "player still in the earth: 400 + 3 x boost 0";
    EXPECT_EQ(value_of(drill(), drill_value::SteerWindow), 1);
    EXPECT_TRUE(drill_plays("DrillSm"));
    hold_drill(false);
    for (int32_t i = 0; i < 10; ++i) tick();
    EXPECT_EQ(value_of(drill(), drill_value::SteerWindow), 0) << "the window closes after 0.1 s";
    double peak = drill().y;
    for (int32_t i = 0; i < 200 && state() == 1; ++i) {
        tick();
        peak = std::min(peak, drill().y);
    }
    EXPECT_EQ(state(), 0) << "touching the earth with the button up ends the ride";
    EXPECT_LT(peak, earth_top - 60) << "a 400 px/s launch against 750 px/s^2 rises about 100 px";
}

// Drill entry needs the drill in earth and clear of rock, the game not paused, health and no
// attached drill.
struct EntryCase {
    const char* name;
    double x, y;
    double health;
    double attached;
    bool paused;
    bool enters;
};

class DrillEntry : public DrillOn11, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DrillEntry, HoldingTheDrillKey) {
    const EntryCase& c = GetParam();
    place(c.x, c.y, 270);
    s.Health = c.health;
    value_of(player(), player_value::DrillAttached) = c.attached;
    if (c.paused) f.layer(f.layer_remap[drill_layer::Pause]).visible = 1;
    hold_drill(true);
    f.update(dt);
    Global_drill_entry(f);
    EXPECT_EQ(state() == 1, c.enters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrillEntry,
    ::testing::Values(EntryCase{"earth", earth_x, earth_top + 64, 4, 0, false, true},
                      EntryCase{"air", earth_x, open_y, 4, 0, false, false},
                      EntryCase{"rock", rock_x, rock_y, 4, 0, false, false},
                      EntryCase{"no_health", earth_x, earth_top + 64, 0, 0, false, false},
                      EntryCase{"attached", earth_x, earth_top + 64, 4, 1, false, false},
                      EntryCase{"paused", earth_x, earth_top + 64, 4, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillOn11, EntryRefusedInStatesThatExcludeIt) {
    place(earth_x, earth_top + 64, 270);
    hold_drill(true);
    f.update(dt);
    for (double st : {2.0, 3.0, 6.0, 110.0, 111.0, 666.0}) {
        value_of(player(), player_value::State) = st;
        Global_drill_entry(f);
        EXPECT_EQ(state(), st);
    }
}

// In the earth the virtual stick sets the target and the drill turns towards it at 7 per second;
// the jump button is not needed for that.
TEST_F(DrillOn11, DiggingTurnsTowardsTheVirtualStick) {
    place(earth_x, earth_top + 300, 270);
    hold_drill(true);
    tick();
    ASSERT_EQ(state(), 1);
    value_of(player(), player_value::DigSteer) = 1;
    // The bound "right" key: the direction bindings make the virtual stick point at 0.
    the_manager.add_key(vk_to_sdl_key(static_cast<int32_t>(settings_number(f, text_KbRight))), true);
    tick();  // stores the target
    ASSERT_EQ(s.FakeLstick, 1);
    ASSERT_EQ(s.FakeAnalog, 0);
    float before = drill().get_angle();
    tick();
    float after = drill().get_angle();
    float d = turn_towards(before, 0.0f, 1.0) - before;  // the folded difference
    EXPECT_NEAR(after - before, d * 7 * dt, 1e-3);
    EXPECT_GT(after, before) << "270 turns towards 360";
}

// Air steering: straight up turns at 180 / 110 per second towards the virtual stick; a drill
// pointing sideways is not turned.
TEST_F(DrillOn11, AirSteeringOnlyNearTheVertical) {
    place(earth_x, open_y, 270);
    value_of(player(), player_value::State) = 1;
    value_of(player(), player_value::CanAim) = 1;
    s.FakeLstick = 1;
    s.FakeAnalog = 0;
    Global_drill_ride(f);
    EXPECT_NEAR(drill().get_angle(), 270 + 90 * (180.0 / 110.0) * dt, 1e-3);
    drill().set_angle(0);
    Global_drill_ride(f);
    EXPECT_EQ(drill().get_angle(), 0.0f);
}

// The speed a breakout gives, for the cases 1-1 offers (no water): the player in the earth gives
// LaunchBonus + 400 + 3 x Boost; a player out of it leaves the speed as it was.
TEST_F(DrillOn11, BreakoutSpeedFollowsBonusAndBoost) {
    place(earth_x, earth_top - 20, 270);
    player().set_position(earth_x, earth_top + 20);  // still in the earth
    value_of(player(), player_value::State) = 1;
    value_of(player(), player_value::Boost) = 10;
    value_of(drill(), drill_value::LaunchBonus) = 50;
    bullet().set_speed(123);
    f.update(dt);
    Global_drill_breakout(f);
    EXPECT_FLOAT_EQ(bullet().speed, 480.0f);
    EXPECT_EQ(value_of(drill(), drill_value::LaunchBonus), 0);
    EXPECT_EQ(value_of(drill(), drill_value::SteerWindow), 1);
    // Next run of breakout ticks, the player in the open: gravity only.
    Global_drill_ride(f);
    f.update(dt);
    f.update(dt);
    player().set_position(earth_x, open_y);
    value_of(drill(), drill_value::SteerWindow) = 0;
    bullet().set_speed(123);
    Global_drill_breakout(f);
    EXPECT_FLOAT_EQ(bullet().speed, 123.0f);
    EXPECT_EQ(bullet().gravity, 750.0f);
    EXPECT_EQ(value_of(drill(), drill_value::SteerWindow), 0);
}

// Flying into rock with nothing diggable around ends the ride with the drill's momentum.
TEST_F(DrillOn11, RockStopsTheRideWithTheDrillsMomentum) {
    place(40 * 32 + 20, rock_y, 0);
    ASSERT_FALSE(overlaps_any(f, drill(), family_TerrainTilemaps));
    value_of(player(), player_value::State) = 1;
    bullet().set_speed(300);
    bullet().set_angle_of_motion(0);
    int32_t ticks = 0;
    while (state() == 1 && ticks < 64) {
        tick();
        ++ticks;
    }
    ASSERT_EQ(state(), 0);
    EXPECT_EQ(value_of(player(), player_value::LateJump), 1);
    // The drill's momentum when the ride ended: 300 px/s along 0 degrees.
    EXPECT_NEAR(player_platform(player())->get_vector_x(), 300.0f, 1e-2);
    EXPECT_EQ(player_platform(player())->get_vector_y(), 0.0f);
}

// A player showing "Fall" inside rock, his drill stuck with him, is pulled to the drill's free
// point at 800 px/s by the fall pull-back and again by the stuck pull-back.
TEST_F(DrillOn11, StuckPlayerIsPulledBackToTheFreePoint) {
    place(rock_x, rock_y, 0);
    player().set_position(rock_x, rock_y);
    value_of(drill(), drill_value::FreeX) = rock_x;
    value_of(drill(), drill_value::FreeY) = rock_y - 300;
    sprite_of(player()).set_animation_now(text_Fall, 1);
    double before = player().y;
    {
        Pick players(f, type_QuimboPlayer);
        Pick ground(f, family_DrillTilemaps);
        Pick terrain(f, family_TerrainTilemaps);
        ASSERT_TRUE(pick_overlapping_either(players, ground, terrain));
        Global_fall_pull_back(f);
    }
    Global_ground_stuck(f);
    EXPECT_NEAR(before - player().y, 2 * 800 * dt, 1e-6);
    EXPECT_NEAR(player().x, rock_x, 1e-3);
}

TEST_F(DrillOn11, ReleasingTheKeyOnFootWindsTheDrillDown) {
    place(earth_x, open_y, 0);
    hold_drill(true);
    tick();
    EXPECT_TRUE(drill_plays("DrillSm")) << "spinning in the open with the key held";
    EXPECT_EQ(state(), 0);
    hold_drill(false);
    tick();
    EXPECT_TRUE(drill_plays("Idle"));
}

}  // namespace

namespace {

// Live instances of a type, committed or created this tick.
int32_t live(Frames& f, int32_t type) {
    int32_t n = 0;
    each_instance_of(type, [&](FrameObject&) { ++n; });
    for (FrameObject* o : f.pending_creations) {
        if (o->type_id == type && (o->flags & flag_destroyed) == 0) ++n;
    }
    return n;
}

struct BurstCase {
    const char* name;
    void (*burst)(Frames&);
    int32_t debris, sparks, puffs;
};

class DrillBursts : public DrillOn11, public ::testing::WithParamInterface<BurstCase> {};

// One drill and one player in the earth: each burst throws its counts of debris, sparks and puffs.
TEST_P(DrillBursts, ThrowTheirCounts) {
    const BurstCase& c = GetParam();
    place(earth_x, earth_top + 100, 270);
    f.update(dt);
    int32_t debris = live(f, type_Debris), sparks = live(f, type_SparkEffect),
            puffs = live(f, type_EffectPuff);
    c.burst(f);
    EXPECT_EQ(live(f, type_Debris) - debris, c.debris);
    EXPECT_EQ(live(f, type_SparkEffect) - sparks, c.sparks);
    EXPECT_EQ(live(f, type_EffectPuff) - puffs, c.puffs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrillBursts,
    ::testing::Values(BurstCase{"dig_in", Global_drill_dig_in_burst, 7, 16, 15},
                      BurstCase{"breakout", Global_breakout_burst, 11, 10, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillOn11, BreakoutStartsTheDustTrailAndThrowsDebrisBehindTheEarth) {
    place(earth_x, earth_top + 100, 270);
    f.update(dt);
    Global_breakout_burst(f);
    EXPECT_EQ(value_of(player(), player_value::DustTrail), 20);
    int32_t stage_bg = f.layer_remap[9];
    ASSERT_GE(stage_bg, 0);
    for (FrameObject* o : f.pending_creations) {
        if (o->type_id == type_Debris) {
            EXPECT_EQ(o->layer, &f.layer(stage_bg));
        }
    }
}

// The start sparks come only when the drill is in the open.
TEST_F(DrillOn11, StartSparksOnlyInTheOpen) {
    place(earth_x, earth_top + 100, 270);
    f.update(dt);
    int32_t before = live(f, type_SparkEffect);
    Global_drill_start_in_air(f);
    EXPECT_EQ(live(f, type_SparkEffect), before);
    place(earth_x, open_y, 270);
    Global_drill_start_in_air(f);
    EXPECT_EQ(live(f, type_SparkEffect), before + 12);
}

// Digging sheds dirt chunks in front of the earth; those in the earth are shown, those left in
// the open are cleared by the chunks' own group of the sheet body.
TEST_F(DrillOn11, DiggingShedsChunksThatShowInTheEarth) {
    place(earth_x, earth_top + 400, 270);
    hold_drill(true);
    for (int32_t i = 0; i < 16; ++i) tick();
    ASSERT_EQ(state(), 1);
    int32_t chunks = 0, shown = 0;
    each_instance_of(type_DirtChunk, [&](FrameObject& c) {
        ++chunks;
        if ((c.flags & flag_visible) != 0) ++shown;
        EXPECT_TRUE(overlaps_any(f, c, family_DrillTilemaps));
    });
    EXPECT_GE(chunks, 8) << "two chunks every 0.03 s";
    EXPECT_GE(shown, 1);
    // A chunk carried into the open is gone after the next run of the group.
    FrameObject* c = nullptr;
    each_instance_of(type_DirtChunk, [&](FrameObject& o) { c = &o; });
    ASSERT_NE(c, nullptr);
    c->set_position(earth_x, open_y - 64);
    const uint32_t serial = c->get_serial();
    hold_drill(false);
    tick();
    // Gone: no live chunk is that instance any more (its slot may hold a new one).
    bool still_there = false;
    each_instance_of(type_DirtChunk, [&](FrameObject& o) {
        if (&o == c && o.get_serial() == serial) still_there = true;
    });
    EXPECT_FALSE(still_there);
}

// A dash whose one side box meets rock turns by 20 degrees and slows to 50; both boxes in the
// rock bounce it and take the boost away.
TEST_F(DrillOn11, DashDeflectsOffRock) {
    double x = 62 * 32 + 16, y = 72 * 32 + 16;  // last earth column; rock at column 63
    place(x, y, 0);
    value_of(player(), player_value::State) = 1;
    bullet().set_speed(200);
    FrameObject& box = container_member(player(), type_QuimboBox);
    FrameObject& box2 = container_member(player(), type_QuimboBox2);
    ASSERT_NE(&box, &player());
    ASSERT_NE(&box2, &player());
    box.set_position(63 * 32 + 16, y);
    box2.set_position(59 * 32 + 16, y);
    {
        Pick players(f, type_QuimboPlayer);
        Global_dash_in_ground(f);
    }
    EXPECT_NEAR(drill().get_angle(), 20.0f, 1e-4);
    EXPECT_EQ(bullet().speed, 50.0f);
    value_of(player(), player_value::Boost) = 30;
    box2.set_position(63 * 32 + 20, y);
    drill().set_angle(0);
    bullet().set_speed(200);
    double x0 = drill().x;
    {
        Pick players(f, type_QuimboPlayer);
        Global_dash_in_ground(f);
    }
    EXPECT_EQ(value_of(player(), player_value::Boost), 0);
    EXPECT_FLOAT_EQ(bullet().speed, 50.0f) << "a quarter of 200";
    float a = drill().get_angle();
    EXPECT_TRUE(std::fabs(a - 15) < 1e-3 || std::fabs(a - 345) < 1e-3) << a;
    EXPECT_LT(drill().x, x0) << "pushed back along its path";
}

// The breakout's hit pause: with the option on and the player ready, the game slows to 0.04
// for 0.002 s of game time, then the game-speed option comes back.
TEST_F(DrillOn11, BreakoutHitPauseSlowsTheGameBriefly) {
    DictionaryObject* settings = settings_dictionary();
    settings->add_key_number(text_OptScreenshake, 1);
    settings->add_key_number(text_OptGameSpeed, 1);
    place(earth_x, open_y, 270);
    value_of(player(), player_value::State) = 1;
    value_of(player(), 24) = 1;
    s.Gamespeed = 1;
    f.update(dt);
    Global_drill_breakout(f);
    EXPECT_FLOAT_EQ(the_manager.time_scale, 0.04f);
    EXPECT_EQ(value_of(player(), 24), 0);
    for (int32_t i = 0; i < 10 && the_manager.time_scale != 1.0f; ++i) {
        the_manager.dt = dt * the_manager.time_scale;
        f.update(the_manager.dt);
    }
    EXPECT_EQ(the_manager.time_scale, 1.0f);
}

}  // namespace

namespace {

struct DiveCase {
    const char* name;
    double depth;   // drill below the pool's top
    float heading;  // drill angle
    bool button;    // drill key held
    bool ends;
};

class DrillDive : public DrillOn11, public ::testing::WithParamInterface<DiveCase> {};

// The ride ends in a pool by depth, heading and the drill button.
TEST_P(DrillDive, EndsTheRideByDepth) {
    const DiveCase& c = GetParam();
    FrameObject* pool = create_Water_1(earth_x, open_y - c.depth);
    f.add_instance(pool, &f.layer(0));
    f.commit_instances();
    place(earth_x, open_y, c.heading);
    value_of(player(), player_value::State) = 1;
    hold_drill(c.button);
    {
        Pick pools(f, type_Water);
        pools.only(*pool);
        Global_drill_water_dive(f);
    }
    EXPECT_EQ(state() == 0, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrillDive,
                         ::testing::Values(DiveCase{"at_8", 8, 0, false, false},
                                           DiveCase{"at_10", 10, 0, false, true},
                                           DiveCase{"flat_at_12_no_button", 12, 0, false, false},
                                           DiveCase{"steep_at_12_no_button", 12, 170, false, true},
                                           DiveCase{"flat_at_12_button", 12, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

constexpr int32_t jump_vk = 32, cancel_vk = 88;  // space, X

struct KeyBlocks : DrillOn11 {
    void SetUp() override {
        DrillOn11::SetUp();
        DictionaryObject* settings = settings_dictionary();
        settings->add_key_number(text_KbJump, jump_vk);
        settings->add_key_number(text_KbCancel, cancel_vk);
    }
    FrameObject& add(FrameObject* o) {
        f.add_instance(o, &f.layer(f.layer_remap[drill_layer::Stage]));
        f.commit_instances();
        return *o;
    }
    // One tick with the key going down in it: the tick-begin blocks see the press.
    void press(int32_t vk) {
        the_manager.add_key(vk_to_sdl_key(vk), true);
        f.update(dt);
        the_manager.add_key(vk_to_sdl_key(vk), false);
        the_manager.keys.age();
    }
};

// The jump key frees a player plugged into an engaged flag socket: the socket's countdown
// restarts, the player jumps out on foot.
TEST_F(KeyBlocks, JumpLeavesAnEngagedFlagSocket) {
    FrameObject& socket = add(create_FlagSocket_1(earth_x, open_y));
    value_of(socket, 1) = 1;
    value_of(socket, 3) = 2.5;
    value_of(player(), 1) = 2;
    press(jump_vk);
    EXPECT_EQ(value_of(socket, 1), 0);
    EXPECT_EQ(value_of(socket, 2), 2.5);
    EXPECT_EQ(value_of(player(), 1), 0);
    EXPECT_EQ(value_of(player(), 25), 1);
    PlatformBehaviour* pb = player_platform(player());
    EXPECT_LT(pb->get_vector_y(), -pb->jump_strength + 20) << "jumped, one tick of gravity later";
}

TEST_F(KeyBlocks, JumpLeavesNoSocketThatIsNotEngaged) {
    FrameObject& socket = add(create_FlagSocket_1(earth_x, open_y));
    value_of(socket, 1) = 0;
    value_of(player(), 1) = 2;
    press(jump_vk);
    EXPECT_EQ(value_of(player(), 1), 2);
}

// The cancel key drops a held rocket launcher, unless the grapple reticle shows.
TEST_F(KeyBlocks, CancelDropsTheLauncherWhileTheReticleIsHidden) {
    FrameObject& launcher = add(create_RocketLauncher_1(earth_x, open_y));
    FrameObject& reticle = add(create_GrappleMarker_1(earth_x, open_y));
    value_of(launcher, 0) = 1;
    value_of(player(), 5) = 1;
    each_instance_of(type_GrappleReticle, [](FrameObject& r) { r.flags |= flag_visible; });
    press(cancel_vk);
    EXPECT_EQ(value_of(launcher, 0), 1) << "the reticle shows";
    reticle.flags &= ~flag_visible;
    press(cancel_vk);
    EXPECT_EQ(value_of(launcher, 0), 0);
    EXPECT_EQ(value_of(launcher, 1), 1);
    EXPECT_EQ(value_of(player(), 5), 0);
}

}  // namespace

namespace {

// The sixteen blocks in the dispatcher's order (the fourth is listed twice).
void (*const mecha_blocks[])(Frames&, SpriteObject&) = {
    anim_finished_Global_MechaSuit_1,  anim_finished_Global_MechaSuit_2,
    anim_finished_Global_MechaSuit_3,  anim_finished_Global_MechaSuit_4,
    anim_finished_Global_MechaSuit_5,  anim_finished_Global_MechaSuit_6,
    anim_finished_Global_MechaSuit_7,  anim_finished_Global_MechaSuit_8,
    anim_finished_Global_MechaSuit_9,  anim_finished_Global_MechaSuit_10,
    anim_finished_Global_MechaSuit_4,  anim_finished_Global_MechaSuit_11,
    anim_finished_Global_MechaSuit_12, anim_finished_Global_MechaSuit_13,
    anim_finished_Global_MechaSuit_14, anim_finished_Global_MechaSuit_15};

struct MechaChains : DrillOn11 {
    SpriteObject& suit() {
        if (suit_ == nullptr) {
            suit_ = static_cast<SpriteObject*>(create_MechaSuit_1(earth_x, open_y));
            f.add_instance(suit_, &f.layer(f.layer_remap[drill_layer::Stage]));
            f.commit_instances();
        }
        return *suit_;
    }
    void finish(const char* animation) {
        suit().finished_animation = animation;
        for (auto block : mecha_blocks) block(f, suit());
        suit().finished_animation = nullptr;
    }
    SpriteObject* suit_ = nullptr;
};

// "Startup" ending powers the suit (with a creak: two draws), and the later "Startup" shutdown
// block then finds it powered.
TEST_F(MechaChains, StartupPowersTheSuitWithACreak) {
    value_of(suit(), 0) = 0;
    uint64_t draws = event_random_draws;
    finish("STARTUP");
    EXPECT_EQ(value_of(suit(), 0), 1);
    EXPECT_EQ(event_random_draws - draws, 2u);
}

TEST_F(MechaChains, OtherEndingsLeaveThePowerAlone) {
    for (const char* a : {"Stand", "Land", "Turn", "RunToIdle"}) {
        value_of(suit(), 0) = 0;
        uint64_t draws = event_random_draws;
        finish(a);
        EXPECT_EQ(value_of(suit(), 0), 0) << a;
        EXPECT_EQ(event_random_draws, draws) << a;
    }
}

}  // namespace

namespace {

// A fixed seed and the same input give the same per-tick digest twice in one run: the dig up the
// shaft, the breakout and the landing, hashed over the player's and the drill's positions,
// angles, speed and state and the count of chunks and sparks.
std::vector<uint64_t> dig_digest(DrillOn11& t) {
    std::vector<uint64_t> out;
    random_seed = 12345;
    t.place(earth_x, earth_top + 200, 270);
    t.hold_drill(true);
    for (int32_t i = 0; i < 120; ++i) {
        if (i == 40) t.hold_drill(false);
        t.tick();
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](double v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        };
        mix(t.player().x);
        mix(t.player().y);
        mix(t.drill().x);
        mix(t.drill().y);
        mix(t.drill().get_angle());
        mix(t.bullet().speed);
        mix(t.state());
        mix(live(t.f, type_DirtChunk));
        mix(live(t.f, type_SparkEffect));
        out.push_back(h);
    }
    return out;
}

TEST_F(DrillOn11, SameSeedAndInputGiveTheSameDigest) {
    std::vector<uint64_t> first = dig_digest(*this);
    TearDown();
    SetUp();
    std::vector<uint64_t> second = dig_digest(*this);
    EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// The boost in the earth: Boost 30 and a charge prompt per drill, refused while the boost is
// above 1 or the drill is blocked; the next tick's speed eases towards 200 plus 60 x dt x Boost.
TEST_F(DrillOn11, BoostInTheEarthSpeedsTheDrill) {
    place(earth_x, earth_top + 300, 270);
    value_of(player(), player_value::State) = 1;
    f.update(dt);
    value_of(drill(), drill_value::BoostBlocked) = 1;
    Global_drill_boost_tilemap(f);
    EXPECT_EQ(value_of(player(), player_value::Boost), 0) << "blocked in tile maps";
    Global_drill_boost_breakable(f);
    EXPECT_EQ(value_of(player(), player_value::Boost), 30) << "not blocked in breakables";
    value_of(drill(), drill_value::BoostBlocked) = 0;
    int32_t prompts = live(f, type_MashPrompt);
    Global_drill_boost_tilemap(f);
    EXPECT_EQ(live(f, type_MashPrompt), prompts) << "boost above 1: no second boost";
    value_of(player(), player_value::Boost) = 1;
    Global_drill_boost_tilemap(f);
    EXPECT_EQ(value_of(player(), player_value::Boost), 30);
    EXPECT_EQ(live(f, type_MashPrompt), prompts + 1);
    bullet().set_speed(100);
    Global_drill_ride(f);
    EXPECT_NEAR(bullet().speed, 100 + 100 * 12 * dt + 30 * 60 * dt, 1e-3);
}

}  // namespace
