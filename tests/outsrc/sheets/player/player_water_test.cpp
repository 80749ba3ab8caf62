// Water-surface splashes of the player on foot in level 1-1: a surface strip placed just under a
// falling player, each trigger once per contact, the speed and kind conditions, and what a splash
// from above throws.
#include "tests/outsrc/sheets/player/player_scene.h"
#include "outsrc/sheets/sheet_blocks.h"

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/sheets/trigger_core.h"

#include <string>

namespace player_test {
namespace {

// A surface strip as the level's water bodies are: a tiled background 200 x 4, its wave in
// behaviour slot 0 moving nothing.
const WaveSettings still_wave = {};
const BehaviourSlot strip_slots[] = {{SlotKind::wave, &still_wave}};
const TiledBackgroundConfig strip = {.type_id = type_WaterBody, .image_id = 0, .width = 200,
                                     .height = 4, .behaviour_count = 1, .behaviours = strip_slots};
FrameObject* create_strip(double x, double y) { return create_tiled_background_config(strip, x, y); }

uint32_t live_count(int32_t type) {
    uint32_t n = 0;
    InstanceList& l = instance_lists[type];
    for (uint32_t i = 1; i < l.current_count; ++i) {
        FrameObject* o = l.storage[i].instance;
        if (o != nullptr && (o->flags & flag_destroyed) == 0) ++n;
    }
    return n;
}

struct SplashCase {
    double kind, splashes;
    float speed;          // downward, pixels per second, before the tick's step
    double below;         // the strip's top under his origin (his feet are 14 down)
    uint32_t splashes_made;
};

class WaterSurface : public Level11Player, public ::testing::WithParamInterface<SplashCase> {
protected:
    FrameObject* surface = nullptr;
    // A surface strip whose top lies `below` pixels under the player's origin.
    void place_surface(double kind, double splashes, double below) {
        surface = &create_action(f, create_strip, player->x - 100, player->y + below,
                                 layer_id_Water, nullptr);
        f.commit_instances();
        value(*surface, 0) = kind;
        value(*surface, 1) = splashes;
    }
};

TEST_P(WaterSurface, SplashesOncePerContactWhenFastEnough) {
    const SplashCase& c = GetParam();
    ASSERT_TRUE(settle());
    player->set_y(player->y - 60);  // in the air above the ledge
    tick();
    place_surface(c.kind, c.splashes, c.below);
    const uint32_t splashes = live_count(type_Splash);
    const uint32_t debris = live_count(type_Debris);
    platform().set_vector_y(c.speed);
    tick();
    EXPECT_EQ(live_count(type_Splash), splashes + c.splashes_made);
    EXPECT_EQ(live_count(type_Debris), debris + 14 * c.splashes_made);  // 7 water, 7 foam each
    // The contact goes on, faster now: no second splash.
    ticks(2);
    EXPECT_EQ(live_count(type_Splash), splashes + c.splashes_made);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSurface,
    ::testing::Values(SplashCase{0, 1, 200, 16, 2},  // both triggers hold
                      SplashCase{2, 1, 200, 16, 1},  // only the first: the second needs kind 0
                      SplashCase{0, 0, 200, 16, 0},  // a surface that does not splash
                      SplashCase{0, 1, 200, 12, 2},  // touching already, fast enough
                      // Touching at 20 + 15.6 pixels per second: too slow, and the contact
                      // stays remembered while he speeds up in it.
                      SplashCase{0, 1, 20, 12, 0}),
    [](const ::testing::TestParamInfo<SplashCase>& i) {
        return "case_" + std::to_string(i.index);
    });

TEST_F(WaterSurface, ASplashFromAboveHalvesTheFallAndThrowsDroplets) {
    ASSERT_TRUE(settle());
    player->set_y(player->y - 60);
    tick();
    place_surface(2, 1, 16);
    const uint32_t droplets = live_count(type_Droplet);
    platform().set_vector_y(300);
    tick();
    EXPECT_EQ(live_count(type_Droplet), droplets + 11);
    EXPECT_EQ(platform().get_vector_y(), (300.0f + 1000.0f / 64.0f) * 0.5f);
}

struct WaterJumpCase {
    double below;  // the surface's y minus the player's
    bool armed;
};

class WaterJumpWindow : public Level11Player, public ::testing::WithParamInterface<WaterJumpCase> {};

TEST_P(WaterJumpWindow, TheJumpKeyArmsTheLeapNearTheSurface) {
    ASSERT_TRUE(settle());
    value(*player, player_value::State) = player_state::Drilling;
    tick();  // the ride takes him to his drill
    create_action(f, create_strip, player->x - 100, player->y + GetParam().below, layer_id_Water,
                  nullptr);
    f.commit_instances();
    value(*drill, drill_value::SkipJump) = 0;
    // The key block alone: within the same tick the drill's water events act on the mark (the
    // leap) and clear it.
    hold(key_jump);
    tick_begin_Global_60(f);
    release(key_jump);
    EXPECT_EQ(value(*drill, drill_value::SkipJump), GetParam().armed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaterJumpWindow,
                         ::testing::Values(WaterJumpCase{10, true}, WaterJumpCase{16, true},
                                           WaterJumpCase{17, false}, WaterJumpCase{-4, true},
                                           WaterJumpCase{-5, false}),
                         [](const ::testing::TestParamInfo<WaterJumpCase>& i) {
                             return "case_" + std::to_string(i.index);
                         });

}  // namespace
}  // namespace player_test
