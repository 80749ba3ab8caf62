// The window side of the platform layer: SDL start-up, the one game window (OpenGL-capable,
// 1280x720 at start), the per-tick event pump with its refresh-rate hand-off and pacing latch,
// the mouse in 640x360 game coordinates, message boxes, URLs, command-line flags and clocks.
// Main thread only.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "runtime/text/runtime_string.h"

constexpr int32_t kGameWidth = 640;
constexpr int32_t kGameHeight = 360;
constexpr int32_t kInitialWindowWidth = 1280;
constexpr int32_t kInitialWindowHeight = 720;

// What the platform layer needs from the layers above it. Unset hooks are skipped.
struct PlatformHooks {
    // Frame timer: the rate to pace at, and the last measured frame time in seconds.
    void (*set_fps)(int32_t fps) = nullptr;
    double (*frame_time)() = nullptr;
    // Renderer: creates the device on the new window and everything drawn through it (canvas
    // included). False ends the program with the device error box and exit code 1.
    bool (*create_device)(SDL_Window* window) = nullptr;
    // Renderer: the letterbox rectangle of the last frame begin, in window pixels. False when
    // there is none yet.
    bool (*letterbox)(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) = nullptr;
    // Store services: the per-tick operation, and an offer to open a URL in the store overlay
    // (true when taken).
    void (*store_tick)() = nullptr;
    bool (*store_open_url)(const char* url) = nullptr;
    // The user-interface language name logged at start-up.
    const char* (*ui_language)() = nullptr;
};
PlatformHooks& platform_hooks();

void platform_init();
// Creates the window (and, through the hook, the renderer), or ends the program with exit
// code 1. The window carries SDL_WINDOW_OPENGL.
void create_window(bool fullscreen);
SDL_Window* platform_window();
bool is_window_shown();
bool is_quit_requested();
void pump_events();
bool is_update_suspended();
// The mouse in game coordinates (not clamped; outside the letterbox maps outside 0..639/0..359).
void map_mouse_position(int32_t& x, int32_t& y);
void hide_cursor();
void show_cursor();
void set_display_scale(uint32_t scale);
void request_fullscreen(bool on);
bool is_fullscreen_mode();
// Set when the requested mode differs from the current one; the renderer resets the device at
// its next frame begin (calling apply_window_mode) and clears it.
bool& mode_switch_requested();
void set_fullscreen_scale_type(int32_t type);
int32_t fullscreen_scale_type();
void apply_window_mode();
void get_window_size(int32_t& width, int32_t& height);
void platform_shutdown();

// Mouse mapping with an explicit letterbox: truncate(640 / (right - left) * (mouse - left)),
// likewise for y. An empty letterbox side maps that coordinate to 0.
void map_window_to_game(int32_t mouse_x, int32_t mouse_y, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, int32_t& x, int32_t& y);

// The display refresh rate the frame timer is given: 60 for 0 or less, else clamped to 60..360.
int32_t clamp_refresh_rate(int32_t hz);

// The fast-frame latch: once frames keep arriving far faster than any display shows them,
// the frame timer paces the game for the rest of the run.
struct PacingLatch {
    double score = 0;
    bool latched = false;
    // d: the measured frame time in seconds; rate: the frame timer's rate.
    void on_frame(double d, int32_t rate);
};
PacingLatch& pacing_latch();
// Read by the frame timer.
bool is_pacing_latched();

// Seconds since platform_init on a monotonic clock; the source can be replaced by tests.
double get_time();
void set_time_source(double (*source)());
int64_t get_calendar_time();

// Message boxes. Every box goes through one replaceable function; the default shows an SDL
// box unless the run is headless (SDL's dummy or offscreen video driver, or TARVOKIN_HEADLESS
// or CI set in the environment), where the box is only logged and answered "no".
enum class MessageBoxChoice { kNone, kOk, kCancel, kYes, kNo };
using MessageBoxFunction = MessageBoxChoice (*)(const char* caption, const char* text,
                                                const char* buttons, const char* icon,
                                                bool first_default);
void set_message_box_function(MessageBoxFunction function);  // null restores the default
// True when OK or Yes was chosen (for buttons other than "okcancel" and "yesno": true unless
// the box could not be shown).
bool show_message_box(const char* caption, const char* text, const char* buttons,
                      const char* icon, bool first_default);
// kind 0 ok, 1 ok/cancel, 2 yes/no; icon "info", first button default.
bool show_info_box(const char* caption, const char* text, int32_t kind);
bool show_info_box(const RuntimeString& caption, const RuntimeString& text, int32_t kind);

// Offered to the store overlay first, else handed to the system's default handler (no shell).
void open_url(const char* url);
void open_url(const RuntimeString& url);

// has_command_line_flag("resetls") is true when an argument of the command line the program's
// main kept (program_argc, program_argv), the program path included, is exactly "--resetls".
// keep_command_line replaces that command line with copies of the given arguments.
void keep_command_line(int argc, char** argv);
bool has_command_line_flag(const char* name);

// Checks "./Assets.dat" before anything reads it: on failure logs the reason, shows an error
// box naming the file and ends the program with exit code 1.
void require_asset_archive();
