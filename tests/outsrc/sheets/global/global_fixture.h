// Level "1-1" (frame 8) entered through the frame switch and played at fixed ticks of 1/64 s,
// with keys injected into the manager's key table and, where a test needs one, a virtual SDL
// controller as pad 1.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"

class DictionaryObject;
class FrameObject;
class SpriteObject;

struct GlobalLevelTest : ::testing::Test {
    static constexpr double dt = 1.0 / 64.0;
    static constexpr int32_t frame_1_1 = 8;

    Manager saved_manager = the_manager;
    Frames& f;
    GeneratedFrameState& s;
    SDL_Joystick* pad = nullptr;

    GlobalLevelTest();
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    void enter(int32_t frame);
    void tick();
    void ticks(int32_t n);
    // `key` goes down (SDL key code) and stays held until release().
    void press(int32_t key);
    void release(int32_t key);
    // One tick with `key` going down in it, then the key let go.
    void tick_pressing(int32_t key);

    // A virtual game controller as pad 1 (the platform layer started for it).
    void attach_pad(const char* name = "Test Pad");
    void set_pad_button(SDL_GameControllerButton button, bool down);
    void set_pad_axis(int32_t axis, int16_t value);

    DictionaryObject& settings();
    void set_setting(const char* key, double number);
    int32_t count(int32_t type);
    FrameObject& first(int32_t type);
    bool layer_visible(int32_t layer_id);
};
