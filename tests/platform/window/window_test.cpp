#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/input/keyboard_mouse.h"
#include "platform/window/platform.h"
#include "support/keep_libraries_loaded.h"

namespace {

int g_fps = 0;
void record_fps(int32_t fps) { g_fps = fps; }
double fast_frame() { return 0.001; }
bool g_device_made = false;
bool make_device(SDL_Window* window) {
    g_device_made = (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0;
    return true;
}

// A real window under the X server the test command provides (Xvfb).
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
        unsetenv("SDL_VIDEODRIVER");
        platform_hooks() = PlatformHooks{};
        platform_hooks().set_fps = record_fps;
        platform_hooks().frame_time = fast_frame;
        platform_hooks().create_device = make_device;
        platform_init();
        create_window(false);
    }
    void TearDown() override {
        platform_shutdown();
        platform_hooks() = PlatformHooks{};
    }
};

}  // namespace

TEST_F(Window, OpensAnOpenGLWindowOf1280x720) {
    ASSERT_NE(platform_window(), nullptr);
    EXPECT_TRUE(g_device_made);
    int w = 0, h = 0;
    SDL_GetWindowSize(platform_window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    int32_t bw = 0, bh = 0;
    get_window_size(bw, bh);
    EXPECT_EQ(bw, 1280);
    EXPECT_EQ(bh, 720);
    EXPECT_TRUE(is_window_shown());
    EXPECT_FALSE(is_quit_requested());
    // A GL context can be made on it.
    SDL_GLContext context = SDL_GL_CreateContext(platform_window());
    EXPECT_NE(context, nullptr) << SDL_GetError();
    if (context) SDL_GL_DeleteContext(context);
}

TEST_F(Window, PumpHandsTheRefreshRateOverAndKeepsQuit) {
    pump_events();
    EXPECT_GE(g_fps, 60);
    EXPECT_LE(g_fps, 360);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    pump_events();
    EXPECT_TRUE(is_quit_requested());
    pump_events();
    EXPECT_TRUE(is_quit_requested());
}

TEST_F(Window, DisplayScaleAndFullscreenRequests) {
    set_display_scale(2);  // already 1280x720
    set_display_scale(0);
    int w = 0, h = 0;
    SDL_GetWindowSize(platform_window(), &w, &h);
    EXPECT_EQ(w, 1280);
    set_display_scale(1);
    SDL_GetWindowSize(platform_window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    request_fullscreen(false);
    EXPECT_FALSE(mode_switch_requested());
    request_fullscreen(true);
    EXPECT_TRUE(mode_switch_requested());
    EXPECT_TRUE(is_fullscreen_mode());
}

// Applying the mode sizes the back buffer: the desktop in fullscreen, the window otherwise.
TEST_F(Window, AppliedModeSetsTheBackBufferSize) {
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    set_display_scale(1);  // a window smaller than the desktop
    request_fullscreen(true);
    apply_window_mode();
    int32_t w = 0, h = 0;
    get_window_size(w, h);
    EXPECT_EQ(w, desktop.w);
    EXPECT_EQ(h, desktop.h);
    request_fullscreen(false);
    apply_window_mode();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(platform_window(), &ww, &wh);
    get_window_size(w, h);
    EXPECT_EQ(w, ww);
    EXPECT_EQ(h, wh);
}

// Without a renderer letterbox the whole window is the picture.
TEST_F(Window, MouseMapsThroughTheWindowWithoutALetterbox) {
    SDL_WarpMouseInWindow(platform_window(), 640, 360);
    pump_events();
    int32_t x = -1, y = -1;
    map_mouse_position(x, y);
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    int32_t ex = 0, ey = 0;
    map_window_to_game(mx, my, 0, 0, 1280, 720, ex, ey);
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);
}

// With the renderer's letterbox the mouse maps through the picture, bars excluded.
TEST_F(Window, MouseMapsThroughTheRendererLetterbox) {
    platform_hooks().letterbox = [](int32_t& l, int32_t& t, int32_t& r, int32_t& b) {
        l = 160, t = 0, r = 1120, b = 540;  // 960x540 picture with bars left and right
        return true;
    };
    SDL_WarpMouseInWindow(platform_window(), 160 + 480, 270);
    pump_events();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    if (mx != 640 || my != 270) GTEST_SKIP() << "the display did not move the pointer";
    int32_t x = -1, y = -1;
    map_mouse_position(x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 180);
}
