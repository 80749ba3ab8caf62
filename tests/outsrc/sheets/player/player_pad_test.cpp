// The controller paths of the player on foot in level 1-1, through a virtual SDL pad as pad 1
// (Settings: jump on A, drill on the right trigger, down on the d-pad): the jump press, the
// shorter jump on an early release, and the crusher started with down, jump and drill.
#include "tests/outsrc/sheets/player/player_scene.h"

#include <cstdlib>

#include "platform/input/controllers.h"
#include "platform/window/platform.h"

namespace player_test {
namespace {

struct PlayerPad : Level11Player {
    SDL_Joystick* pad = nullptr;

    void SetUp() override {
        Level11Player::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        platform_init();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.vendor_id = 0x1111;
        desc.product_id = 0x2222;
        desc.name = "Player pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (pad == nullptr) pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        pad_tick();
    }
    void TearDown() override {
        Level11Player::TearDown();
        platform_shutdown();
    }
    void pad_tick() {
        pump_events();
        Gamepad::update();
        tick();
    }
    void pad_ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) pad_tick();
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0); }
    void trigger(bool down) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down ? 32767 : -32768);
    }
    // Stands on the ledge, the landing pose played out.
    void stand() {
        for (int32_t i = 0; i < 256 && !(on_floor() && platform().get_vector_y() == 0.0f); ++i) pad_tick();
        ASSERT_TRUE(on_floor());
        pad_ticks(64);
    }
    // Jumps, holding A for `held` ticks; returns the height reached.
    double jump_holding(int32_t held) {
        const double y0 = player->y;
        double top = y0;
        button(SDL_CONTROLLER_BUTTON_A, true);
        for (int32_t i = 0; i < held; ++i) {
            pad_tick();
            top = std::min(top, player->y);
        }
        button(SDL_CONTROLLER_BUTTON_A, false);
        for (int32_t i = 0; i < 128 && !(on_floor() && platform().get_vector_y() == 0.0f); ++i) {
            pad_tick();
            top = std::min(top, player->y);
        }
        return y0 - top;
    }
};

TEST_F(PlayerPad, ALetGoEarlyCutsTheJumpShort) {
    stand();
    ASSERT_TRUE(is_pad_connected(1));
    const double full = jump_holding(40);
    EXPECT_NEAR(full, 45.0, 3.0);
    pad_ticks(64);
    const double cut = jump_holding(4);
    EXPECT_GT(cut, 5.0);
    EXPECT_LT(cut, full * 0.75);
}

TEST_F(PlayerPad, DownJumpAndDrillInTheAirStartTheCrusher) {
    stand();
    button(SDL_CONTROLLER_BUTTON_A, true);
    pad_tick();
    button(SDL_CONTROLLER_BUTTON_A, false);
    pad_ticks(8);
    ASSERT_FALSE(on_floor());
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    trigger(true);
    pad_tick();
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 0);  // jump not pressed yet
    button(SDL_CONTROLLER_BUTTON_A, true);
    pad_tick();
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 1);
    button(SDL_CONTROLLER_BUTTON_A, false);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    trigger(false);
    pad_ticks(12);
    EXPECT_EQ(pvalue(player_value::CrusherPhase), 3);
    EXPECT_EQ(pvalue(player_value::State), player_state::Drilling);
}

}  // namespace
}  // namespace player_test
