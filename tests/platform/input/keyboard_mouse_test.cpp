#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/input/keyboard_mouse.h"
#include "platform/window/platform.h"
#include "runtime/manager/manager.h"

namespace {

struct Seen {
    bool pressed, down, released;
};

void expect_seen(int32_t key, Seen want, const char* what) {
    EXPECT_EQ(is_key_pressed(key), want.pressed) << what << ": pressed";
    EXPECT_EQ(is_key_down(key), want.down) << what << ": down";
    EXPECT_EQ(is_key_released(key), want.released) << what << ": released";
}

// The key queries over the Manager's table, filled through Manager::add_key.
class KeyQueries : public ::testing::Test {
protected:
    void SetUp() override { the_manager.keys = InputTable{}; }
    void TearDown() override { the_manager.keys = InputTable{}; }
    static void age() { the_manager.keys.age(); }
    static void add(int32_t key, bool pressed) { the_manager.add_key(key, pressed); }
};

}  // namespace

TEST_F(KeyQueries, EntriesLiveThroughPressedHeldAndReleasedTicks) {
    add(65, true);
    expect_seen(65, {true, true, false}, "pressed tick");
    age();
    expect_seen(65, {false, true, false}, "held tick");
    age();
    expect_seen(65, {false, true, false}, "still held");
    add(65, false);
    expect_seen(65, {false, false, true}, "released tick");
    age();
    expect_seen(65, {false, false, false}, "gone");
    EXPECT_EQ(the_manager.keys.count, 0);
    EXPECT_EQ(the_manager.last_key, 65);
}

TEST_F(KeyQueries, ChangesWithinOneTick) {
    add(1, true);
    add(1, false);
    expect_seen(1, {false, false, true}, "pressed and released in one tick");
    age();
    add(2, true);
    age();
    add(2, false);
    add(2, true);
    expect_seen(2, {true, true, false}, "released and pressed again in one tick");
    EXPECT_FALSE(is_key_down(-1));
}

// Two released entries at any positions leave at the same aging, and the entry moved into a
// gap is aged too.
TEST_F(KeyQueries, AgingRemovesEveryReleasedEntry) {
    for (int32_t k = 10; k < 15; ++k) add(k, true);
    age();
    add(10, false);
    add(14, false);
    add(20, true);
    age();
    EXPECT_EQ(the_manager.keys.count, 4);
    for (int32_t k : {11, 12, 13, 20}) expect_seen(k, {false, true, false}, "kept");
    for (int32_t k : {10, 14}) expect_seen(k, {false, false, false}, "removed");
}

TEST_F(KeyQueries, SeventeenthKeyIsDroppedAndItsReleaseIgnored) {
    for (int32_t k = 0; k < 17; ++k) add(100 + k, true);
    EXPECT_EQ(the_manager.keys.count, 16);
    EXPECT_FALSE(is_key_down(116));
    EXPECT_EQ(the_manager.last_key, 116);
    add(116, false);
    EXPECT_FALSE(is_key_released(116));
    EXPECT_EQ(the_manager.keys.count, 16);
}

TEST(KeyCodes, VirtualKeysTranslateToSdlKeys) {
    struct Case {
        int32_t vk, sdl;
    } cases[] = {
        {65, 97},          {90, 122},          {0x141, 0x41},      {0, 0},           {-5, 0},
        {255, -1},         {1, 1},             {2, 3},             {4, 2},           {6, 5},
        {16, 0x400000E1},  {161, 0x400000E5},  {112, 0x4000003A},  {123, 0x40000045}, {124, 0x40000068},
        {135, 0x40000073}, {96, 0x40000062},   {105, 0x40000061},  {46, 127},        {192, 96},
        {223, 96},         {220, 92},          {226, 92},          {57, 57},         {110, 0x400000DC},
    };
    for (const Case& c : cases) EXPECT_EQ(vk_to_sdl_key(c.vk), c.sdl) << "vk " << c.vk;
}

TEST(KeyCodes, SdlKeysTranslateBackToVirtualKeys) {
    struct Case {
        int32_t sdl, vk;
    } cases[] = {
        {0x40000058, 13}, {0x400000E1, 160}, {0x4000003B, 113}, {96, 223}, {92, 226},
        {2, 4},           {3, 2},            {0, -1},           {-1, -1},  {0x400000E0, 162},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl_key_to_vk(c.sdl), c.vk) << "sdl " << c.sdl;
    // Every translatable virtual key, and any SDL key outside the table, survives a round trip.
    for (int32_t vk = 1; vk < 256; ++vk) {
        int32_t sdl = vk_to_sdl_key(vk);
        if (sdl > 0) {
            EXPECT_EQ(vk_to_sdl_key(sdl_key_to_vk(sdl)), sdl) << "vk " << vk;
        }
    }
    EXPECT_EQ(vk_to_sdl_key(sdl_key_to_vk(0x4000007F)), 0x4000007F);
}

namespace {

// The event pump over SDL's dummy video driver: events pushed with SDL_PushEvent come back
// through pump_events into the queues.
class EventPump : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        the_manager.keys = InputTable{};
        the_manager.mouse_buttons = InputTable{};
        platform_init();
    }
    void TearDown() override {
        SDL_SetModState(KMOD_NONE);
        platform_shutdown();
    }

    static void key(SDL_Keycode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    static void tick() {
        the_manager.keys.age();
        the_manager.mouse_buttons.age();
        pump_events();
    }
};

}  // namespace

TEST_F(EventPump, KeysAgeThroughTicks) {
    key(SDLK_a, true);
    tick();
    EXPECT_TRUE(is_key_pressed('a'));
    key(SDLK_a, true, /*repeat=*/true);
    tick();
    EXPECT_FALSE(is_key_pressed('a'));
    EXPECT_TRUE(is_key_down('a'));
    key(SDLK_a, false);
    tick();
    EXPECT_TRUE(is_key_released('a'));
    EXPECT_FALSE(is_key_down('a'));
    tick();
    EXPECT_EQ(the_manager.keys.count, 0);
}

// Alt+Return reaches the sheets as F11, down and up, even when Alt goes up first; right-hand
// modifiers arrive as left-hand ones; a plain Return stays Return.
TEST_F(EventPump, AltReturnBecomesF11AndRightModifiersBecomeLeft) {
    const int32_t f11 = vk_to_sdl_key(122);
    SDL_SetModState(KMOD_LALT);
    key(SDLK_RETURN, true);
    tick();
    EXPECT_TRUE(is_key_pressed(f11));
    EXPECT_FALSE(is_key_down(SDLK_RETURN));
    SDL_SetModState(KMOD_NONE);
    key(SDLK_RETURN, false);
    tick();
    EXPECT_TRUE(is_key_released(f11));
    key(SDLK_RETURN, true);
    key(SDLK_RSHIFT, true);
    key(SDLK_RCTRL, true);
    key(SDLK_RALT, true);
    tick();
    EXPECT_TRUE(is_key_pressed(SDLK_RETURN));
    EXPECT_TRUE(is_key_pressed(SDLK_LSHIFT));
    EXPECT_TRUE(is_key_pressed(SDLK_LCTRL));
    EXPECT_TRUE(is_key_pressed(SDLK_LALT));
    EXPECT_FALSE(is_key_down(SDLK_RSHIFT));
    EXPECT_FALSE(is_key_released(f11));
}

TEST_F(EventPump, MouseButtonsQueueAndTouchIsIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&e);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&e);
    tick();
    EXPECT_TRUE(is_mouse_pressed(3));
    EXPECT_FALSE(is_mouse_down(1));
    EXPECT_EQ(the_manager.last_mouse_button, 3);
}
