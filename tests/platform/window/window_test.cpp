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
