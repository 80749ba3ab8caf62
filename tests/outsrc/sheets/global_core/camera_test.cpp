// The camera of the Global sheet on level "1-1" and in the "HUD" room (the one with a Camera
// object), played headless. Headless sprites carry no image, so no player stands in a camera
// zone here: these cases drive the free camera and the conditions that stop every camera event.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "outsrc/sheets/global/player_values.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

namespace {

struct Camera : GlobalScene {
    FrameObject* p_ = nullptr;
    FrameObject* focus_ = nullptr;
    FrameObject* drill_ = nullptr;
    void SetUp() override {
        GlobalScene::SetUp();
        p_ = &player();
        focus_ = p_->children[0];
        drill_ = &first(type_QuimboDrill);
    }

    static FrameObject& first(int32_t type) {
        InstanceList& list = instance_lists[type];
        EXPECT_GT(list.instance_count, 1);
        return *list.storage[1].instance;
    }
    void set_state(double state) { p_->values->numbers[player_value::State] = state; }
    double& lead() { return focus_->values->numbers[camera_focus_value::LeadX]; }
};

struct StillCase {
    const char* name;
    double health;
    float time_scale;
    double state;
};
struct CameraStill : Camera, ::testing::WithParamInterface<StillCase> {};

TEST_P(CameraStill, NothingMoves) {
    FrameObject& p = *p_;
    FrameObject& focus = *focus_;
    const StillCase& c = GetParam();
    ASSERT_EQ(focus.type_id, type_CameraFocus);
    s.Health = c.health;
    the_manager.time_scale = c.time_scale;
    set_state(c.state);
    focus.set_position(p.x - 300, p.y - 200);
    lead() = 10;
    s.Zoom = 1;
    double fx = focus.x, fy = focus.y;
    tick();
    EXPECT_EQ(focus.x, fx);
    EXPECT_EQ(focus.y, fy);
    EXPECT_EQ(lead(), 10);
    EXPECT_EQ(s.Zoom, 1);
}

const StillCase still_cases[] = {
    {"dead", 0, 1.0f, player_state::OnFoot},
    {"paused", 4, 0.0f, player_state::OnFoot},
    {"level_start", 4, 1.0f, player_state::LevelStart},
};
INSTANTIATE_TEST_SUITE_P(Cases, CameraStill, ::testing::ValuesIn(still_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Camera, ZoomEasesToOnePointTwoOutsideZonesExceptInFlyMode) {
    s.Health = 4;
    set_state(player_state::OnFoot);
    s.Zoom = 1;
    tick();
    EXPECT_DOUBLE_EQ(s.Zoom, 1 + 0.2 * 1.5 * dt);
    s.FlyMode = 1;
    double z = s.Zoom;
    tick();
    EXPECT_EQ(s.Zoom, z);
}

TEST_F(Camera, LeadDecaysToAWholeNumberAndSmallLeadsVanish) {
    struct Row {
        double before, after;
    };
    const Row rows[] = {{10, 8}, {-10, -8}, {0.9, 0}, {100, 87}};
    s.Health = 4;
    set_state(player_state::OnFoot);
    for (const Row& row : rows) {
        lead() = row.before;
        tick();
        EXPECT_EQ(lead(), row.after) << row.before;
    }
}

TEST_F(Camera, OnFootFocusEasesTowardsThePlayerPlusTheAimLead) {
    FrameObject& p = *p_;
    FrameObject& focus = *focus_;
    FrameObject& drill = *drill_;
    struct Row {
        float drill_angle;
        double aim_cos;
    };
    // Straight down gives a cosine of exactly 0.
    const Row rows[] = {{0.0f, 1.0}, {90.0f, 0.0}, {180.0f, -1.0}};
    s.Health = 4;
    set_state(player_state::OnFoot);
    p.values->numbers[player_value::CameraLead] = 50;
    for (const Row& row : rows) {
        drill.set_angle(row.drill_angle);
        lead() = 0;
        focus.set_x(p.x - 100);
        double before = focus.x;
        tick();
        double target = p.x + row.aim_cos * 50;
        EXPECT_NEAR(focus.x, before + (target - before) * 6 * dt, 1e-6) << row.drill_angle;
    }
}

TEST_F(Camera, DrillingPinsTheFocusToThePlayer) {
    FrameObject& p = *p_;
    FrameObject& focus = *focus_;
    s.Health = 4;
    set_state(player_state::Drilling);
    lead() = 0;
    focus.set_position(p.x - 100, p.y - 50);
    const double seen_x = p.x, seen_y = p.y;
    tick();
    // Pinned where the camera saw him; the player controller runs after the camera in the tick
    // and carries him on with his drill by a few pixels.
    EXPECT_NEAR(focus.x, seen_x, 8.0);
    EXPECT_NEAR(focus.values->numbers[camera_focus_value::AnchorY], seen_y, 8.0);
    EXPECT_NEAR(focus.x, p.x, 8.0);
}

struct HudCamera : GlobalScene {
    void SetUp() override {
        GlobalScene::SetUp();
        enter(frame_HUD);
    }
};

TEST_F(HudCamera, DrillingCameraLeadsAtMostOneHundredFortyPixelsAheadOfTheDrill) {
    FrameObject& hud_player = player();
    FrameObject& drill = Camera::first(type_QuimboDrill);
    FrameObject& camera = Camera::first(type_Camera);
    auto* bullet = dynamic_cast<BulletBehaviour*>(drill.behaviours[0]);
    ASSERT_NE(bullet, nullptr);
    s.Health = 4;
    hud_player.values->numbers[player_value::State] = player_state::Drilling;
    drill.set_angle(0.0f);
    bullet->set_speed(250);
    camera.set_position(hud_player.x, hud_player.y);
    double cx = camera.x, cy = camera.y;
    // Where the camera sees him: the player controller runs after the camera in the tick.
    const double px = hud_player.x, py = hud_player.y;
    const double rate = bullet->speed / 50;
    tick();
    EXPECT_NEAR(camera.x, cx + (px + 140 - cx) * rate * dt, 1e-6);
    // (his platform movement may nudge him a little before the camera reads him)
    EXPECT_NEAR(camera.y, cy + (py - cy) * rate * dt, 0.05);
    // Outside every zone the Camera keeps its own scrolling.
    auto* scroll = dynamic_cast<ScrollToBehaviour*>(camera.behaviours[0]);
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(scroll->enabled, 0);
}

}  // namespace
