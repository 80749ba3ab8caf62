// The Global sheet's input bindings in "1-1": the emulated stick from the keyboard and pad
// direction bindings (rebinding applies at once), pad 1's stick flag around the dead zone, the
// controller family of a name, and the confirmation prompt's glyphs of the pad bindings.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/global_core.h"
#include "outsrc/sheets/global/global_layers.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/function_thunks.h"
#include "runtime/objects/instance_list.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "services/dictionary/dictionary_object.h"

namespace {

using InputTest = GlobalLevelTest;

TEST_F(InputTest, TheLevelStartsWithTheDefaultBindingsAndAStickAtRest) {
    EXPECT_EQ(settings_number(f, text_KbUp), 87);
    EXPECT_EQ(settings_number(f, text_KbJump), 32);
    EXPECT_EQ(settings_number(f, text_GpDrill), 7);
    EXPECT_FALSE(settings().has_key(text_GpConfirm)) << "no event stores GpConfirm";
    tick();
    EXPECT_EQ(s.FakeLstick, 0);
    EXPECT_EQ(s.P1Lstick, 0);
}

struct KeyDirectionCase {
    const char* name;
    std::vector<int32_t> held;  // SDL keys, pressed in this order in one tick
    double analog;
};

struct KeyDirections : InputTest, ::testing::WithParamInterface<KeyDirectionCase> {};

TEST_P(KeyDirections, HeldKeysSteerTheEmulatedStick) {
    const KeyDirectionCase& c = GetParam();
    for (int32_t key : c.held) press(key);
    tick();
    EXPECT_EQ(s.InputType, 1) << "a key went down";
    EXPECT_EQ(s.FakeLstick, 1);
    EXPECT_EQ(s.FakeAnalog, c.analog);
    tick();
    EXPECT_EQ(s.FakeAnalog, c.analog) << "still held";
}

const KeyDirectionCase key_direction_cases[] = {
    {"up", {SDLK_w}, 270},
    {"down", {SDLK_s}, 90},
    {"left", {SDLK_a}, 180},
    {"right", {SDLK_d}, 0},
    {"up_and_down_down_wins", {SDLK_w, SDLK_s}, 90},
    {"left_and_right_right_wins", {SDLK_a, SDLK_d}, 0},
    {"up_left", {SDLK_w, SDLK_a}, 225},
    {"up_left_down", {SDLK_w, SDLK_a, SDLK_s}, 135},
    {"up_right", {SDLK_d, SDLK_w}, 315},
    {"down_right", {SDLK_s, SDLK_d}, 45},
};
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyDirections, ::testing::ValuesIn(key_direction_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, LettingGoClearsTheFlagAndKeepsTheLastAngle) {
    press(SDLK_a);
    tick();
    ASSERT_EQ(s.FakeAnalog, 180);
    release(SDLK_a);
    tick();
    EXPECT_EQ(s.FakeLstick, 0);
    EXPECT_EQ(s.FakeAnalog, 180);
}

TEST_F(InputTest, ARebindingActsOnTheNextTickAndTheOldKeyNoLongerSteers) {
    set_setting("KbUp", 38);  // the Up arrow
    press(SDLK_w);
    tick();
    EXPECT_EQ(s.FakeLstick, 0) << "W is no longer bound";
    release(SDLK_w);
    tick();
    press(SDLK_UP);
    tick();
    EXPECT_EQ(s.FakeLstick, 1);
    EXPECT_EQ(s.FakeAnalog, 270);
}

TEST_F(InputTest, BindingsTruncateAndOutOfRangeValuesNeverSteer) {
    struct Case {
        double stored;
        int32_t key;
        bool steers;
    };
    const Case cases[] = {
        {87.9, SDLK_w, true},   // truncated to 87, W
        {0, SDLK_w, false},     // no key
        {-1, SDLK_w, false},
        {1e12, SDLK_w, false},  // no key code that large
    };
    for (const Case& c : cases) {
        set_setting("KbUp", c.stored);
        press(c.key);
        tick();
        EXPECT_EQ(s.FakeLstick == 1, c.steers) << "KbUp = " << c.stored;
        release(c.key);
        tick();
    }
}

// The pad's single directions go right, down, left, up: up beats down, left beats right.
TEST_F(InputTest, PadDirectionsFollowTheirOwnOrder) {
    attach_pad();
    s.InputType = 0;
    struct Case {
        std::vector<SDL_GameControllerButton> held;
        double analog;
    };
    const Case cases[] = {
        {{SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN}, 270},
        {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 180},
        {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 45},
        {{SDL_CONTROLLER_BUTTON_DPAD_LEFT}, 180},
    };
    for (const Case& c : cases) {
        for (auto b : c.held) set_pad_button(b, true);
        tick();
        EXPECT_EQ(s.FakeLstick, 1);
        EXPECT_EQ(s.FakeAnalog, c.analog);
        for (auto b : c.held) set_pad_button(b, false);
        tick();
        EXPECT_EQ(s.FakeLstick, 0);
    }
}

TEST_F(InputTest, AHeldPadDirectionKeepsTheFlagWhileTheKeyboardIsInUse) {
    attach_pad();
    set_pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    tick();  // the press makes the pad the device in use
    // Then a key makes the keyboard the device in use while the pad button stays held.
    s.InputType = 1;
    s.FakeAnalog = 45;
    s.FakeLstick = 1;
    ticks(2);
    EXPECT_EQ(s.FakeLstick, 1) << "the release test sees the held button";
    EXPECT_EQ(s.FakeAnalog, 45) << "the keyboard list does not read the pad";
}

TEST_F(InputTest, TheStickFlagNeedsATravelBeyondTheDeadZone) {
    attach_pad();
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 19661);  // just over 60 %
    tick();
    EXPECT_EQ(s.P1Lstick, 1);
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTY, -19660);  // just under 60 % up
    tick();
    EXPECT_EQ(s.P1Lstick, 0);
    // Exactly at the dead zone is still inside it.
    s.P1Deadzone = -Gamepad::get_axis(1, 1);
    tick();
    EXPECT_EQ(s.P1Lstick, 0);
    s.P1Deadzone = 30;
    tick();
    EXPECT_EQ(s.P1Lstick, 1);
}

TEST(ControllerFamily, NamesGiveTheButtonArtOfTheirFamily) {
    struct Case {
        const RuntimeString* name;
        int32_t type;
    };
    const Case cases[] = {
        {&text_Xbox_360_Controller, 4},       {&text_Nintendo_Switch_Pro_Controller, 1},
        {&text_Nintendo_Switch_Joy_Con_LR, 1}, {&text_PS5_Controller, 2},
        {&text_PS4_Controller, 2},             {&text_PS3_Controller, 3},
        {&text_Debug, 0},                      {&empty_string, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(button_type_of_controller(*c.name), c.type) << c.name->view();
    }
}

TEST_F(InputTest, PromptGlyphsShowThePadBindingsAndTheFamilyFrame) {
    // One glyph of each role on the prompt's layer, one elsewhere.
    Layer* prompt = layer_of(f, global_layer::InputConfirm);
    ASSERT_NE(prompt, nullptr);
    s.ButtonType = 2;
    set_setting("GpJump", 3);
    set_setting("GpCancel", 1);
    std::vector<SpriteObject*> glyphs;
    for (uint32_t i = 1; i < instance_lists[type_InputGlyph].current_count; ++i) {
        glyphs.push_back(static_cast<SpriteObject*>(instance_lists[type_InputGlyph].current[i].instance));
    }
    ASSERT_GE(glyphs.size(), 1u) << "1-1 places input glyphs";
    SpriteObject& g = *glyphs[0];
    g.layer = prompt;
    g.values->numbers[0] = 301;
    {
        Pick picked(f, type_InputGlyph);
        picked.only(g);
        Global_input_glyph(f);
    }
    EXPECT_TRUE(g.is_animation_playing(text_g3)) << "GpJump 3";
    g.values->numbers[0] = 303;
    {
        Pick picked(f, type_InputGlyph);
        picked.only(g);
        Global_input_glyph(f);
        Global_input_glyph(f);
    }
    EXPECT_TRUE(g.is_animation_playing(text_g1)) << "GpCancel 1";
    EXPECT_EQ(g.frame, 2) << "the family frame once the animation stands";
    f.Platform = text_nx;
    {
        Pick picked(f, type_InputGlyph);
        picked.only(g);
        Global_input_glyph(f);
    }
    EXPECT_EQ(g.frame, 1);
}

TEST_F(InputTest, TheControlsPageShowsTheBindingsAfterARefresh) {
    set_setting("KbUp", 38);
    set_setting("GpJump", 3);
    auto glyph_with = [](double code) -> SpriteObject* {
        InstanceList& glyphs = instance_lists[type_InputGlyph];
        for (uint32_t i = 1; i < glyphs.current_count; ++i) {
            if (glyphs.current[i].instance->values->numbers[0] == code) {
                return static_cast<SpriteObject*>(glyphs.current[i].instance);
            }
        }
        return nullptr;
    };
    SpriteObject* up_key = glyph_with(601);
    SpriteObject* jump_button = glyph_with(505);
    ASSERT_NE(up_key, nullptr);
    ASSERT_NE(jump_button, nullptr);
    RuntimeString k38, g3;
    concat_number(k38, text_k, 38);
    concat_number(g3, text_g, 3);
    call_refresh_bindings(f);
    EXPECT_FALSE(up_key->is_animation_playing(k38)) << "the options page is closed";
    s.PauseMenu = 2;
    set_layer_visible(f, global_layer::Pause, true);
    set_layer_visible(f, global_layer::OptionsBase, true);
    call_refresh_bindings(f);
    EXPECT_TRUE(up_key->is_animation_playing(k38));
    EXPECT_TRUE(jump_button->is_animation_playing(g3));
}

}  // namespace
