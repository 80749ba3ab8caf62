#include "platform/window/platform.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/files/asset_archive.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/log_bridge.h"
#include "runtime/log/log.h"
#include "runtime/manager/frame_timer.h"
#include "runtime/manager/manager.h"

namespace {

// Window flags as the game asks for them (high-DPI, resizable; fullscreen adds the desktop
// fullscreen bits); SDL_WINDOW_OPENGL is added for the renderer's GL context.
constexpr uint32_t kWindowedFlags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;  // 8224
constexpr uint32_t kFullscreenFlags = kWindowedFlags | SDL_WINDOW_FULLSCREEN_DESKTOP;  // 12321
static_assert(kWindowedFlags == 8224 && kFullscreenFlags == 12321);

constexpr int32_t kF11 = 0x40000044;

struct PlatformState {
    SDL_Window* window = nullptr;
    uint32_t window_id = 0;
    bool fullscreen = false;
    bool mode_switch = false;
    int32_t scale_type = 0;
    bool cursor_hidden = false;
    bool quit = false;
    bool alt_return = false;
    int32_t backbuffer_width = 0;
    int32_t backbuffer_height = 0;
    bool sdl_started = false;
};

PlatformState g;
PlatformHooks g_hooks;
PacingLatch g_latch;
double (*g_time_source)() = nullptr;
double g_start_seconds = -1;
MessageBoxFunction g_message_box = nullptr;
// Owned copies of the arguments given to keep_command_line.
std::vector<std::string> g_argument_texts;
std::vector<char*> g_argument_pointers;

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool headless() {
    if (env_set("TARVOKIN_HEADLESS") || env_set("CI")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

MessageBoxChoice default_message_box(const char* caption, const char* text, const char* buttons,
                                     const char* icon, bool first_default) {
    if (headless()) {
        platform_log({"Message box (not shown): ", caption, ": ", text});
        return MessageBoxChoice::kNone;
    }
    uint32_t flags = SDL_MESSAGEBOX_INFORMATION;
    if (icon && std::strcmp(icon, "warning") == 0) flags = SDL_MESSAGEBOX_WARNING;
    if (icon && std::strcmp(icon, "error") == 0) flags = SDL_MESSAGEBOX_ERROR;
    bool two = buttons && (std::strcmp(buttons, "okcancel") == 0 || std::strcmp(buttons, "yesno") == 0);
    bool yesno = two && std::strcmp(buttons, "yesno") == 0;
    // data[0] is the first button (OK or Yes), data[1] the second (Cancel or No).
    SDL_MessageBoxButtonData data[2] = {};
    data[0] = {0, int(yesno ? MessageBoxChoice::kYes : MessageBoxChoice::kOk), yesno ? "Yes" : "OK"};
    data[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
               int(yesno ? MessageBoxChoice::kNo : MessageBoxChoice::kCancel), yesno ? "No" : "Cancel"};
    int count = two ? 2 : 1;
    data[two && !first_default ? 1 : 0].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    SDL_MessageBoxData box{flags, nullptr, caption, text, count, data, nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        platform_log({"Could not show message box: ", caption, ": ", text, " (", SDL_GetError(), ")"});
        return MessageBoxChoice::kNone;
    }
    return chosen < 0 ? MessageBoxChoice::kNone : MessageBoxChoice(chosen);
}

int32_t remap_key(int32_t key, bool down) {
    if (key == SDLK_RETURN) {
        if (down && (SDL_GetModState() & KMOD_ALT)) {
            g.alt_return = true;
            return kF11;
        }
        if (!down && g.alt_return) {
            g.alt_return = false;
            return kF11;
        }
        return key;
    }
    switch (key) {
    case SDLK_RCTRL: return SDLK_LCTRL;
    case SDLK_RSHIFT: return SDLK_LSHIFT;
    case SDLK_RALT: return SDLK_LALT;
    default: return key;
    }
}

void handle_event(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        platform_log({"SDL quit called"});
        g.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != g.window_id || !g.window) break;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            std::string line = (e.window.event == SDL_WINDOWEVENT_RESIZED ? "Resized: " : "Size changed: ") +
                               std::to_string(e.window.data1) + " " + std::to_string(e.window.data2);
            platform_log({line.c_str()});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) break;
        the_manager.add_key(remap_key(e.key.keysym.sym, e.type == SDL_KEYDOWN), e.key.state == SDL_PRESSED);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        the_manager.add_mouse_button(e.button.button, e.button.state == SDL_PRESSED);
        break;
    case SDL_JOYDEVICEADDED: open_joystick(e.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: on_joystick_removed(e.jdevice.which); break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: on_joystick_button(e.jbutton.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: on_controller_button(e.cbutton.which); break;
    case SDL_CONTROLLERAXISMOTION: on_controller_axis(e.caxis.which, e.caxis.axis, e.caxis.value); break;
    default: break;
    }
}

void sdl_log_to_debug_log(void* user, int category, SDL_LogPriority priority, const char* message) {
    sdl_log_output(user, category, int(priority), message);
}

}  // namespace

PlatformHooks& platform_hooks() { return g_hooks; }
PacingLatch& pacing_latch() { return g_latch; }
bool is_pacing_latched() { return g_latch.latched; }
SDL_Window* platform_window() { return g.window; }
bool& mode_switch_requested() { return g.mode_switch; }

void platform_init() {
    const char* language = g_hooks.ui_language ? g_hooks.ui_language() : "";
    platform_log({"locale lang: ", language});
    static const char* const kHints[][2] = {
        {"SDL_APP_NAME", "QuimboZarvick"},
        {"SDL_TOUCH_MOUSE_EVENTS", "0"},
        {"SDL_WINDOWS_DPI_SCALING", "0"},
        {"SDL_WINDOWS_DPI_AWARENESS", "permonitorv2"},
        {"SDL_JOYSTICK_HIDAPI_PS4_RUMBLE", "1"},
        {"SDL_JOYSTICK_HIDAPI_PS5_RUMBLE", "1"},
        {"SDL_GAMECONTROLLER_USE_BUTTON_LABELS", "0"},
        {"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"},
        {"SDL_ACCELEROMETER_AS_JOYSTICK", "0"},
    };
    for (const auto& hint : kHints) SDL_SetHint(hint[0], hint[1]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) < 0) {
        platform_log({"SDL could not be initialized: ", SDL_GetError()});
        return;
    }
    g.sdl_started = true;
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    g_start_seconds = frame_clock_seconds();
    read_controller_filters();
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromFile("gamecontrollerdb.txt", "rb"), 1);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Read last, so its entries replace the first file's for the same controller.
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromFile("gamecontrollerdb-override.txt", "rb"), 1);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open_joystick(i);
    if (env_set("TARVOKIN_SDL_DEBUG")) {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    } else if (env_set("TARVOKIN_SDL_LOG")) {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    } else {
        return;
    }
    SDL_LogSetOutputFunction(sdl_log_to_debug_log, nullptr);
}

void create_window(bool fullscreen) {
    g.fullscreen = fullscreen;
    uint32_t flags = fullscreen ? kFullscreenFlags : kWindowedFlags;
    std::string line = "Create window: " + std::to_string(kInitialWindowWidth) + " " +
                       std::to_string(kInitialWindowHeight) + " " + std::to_string(flags);
    platform_log({line.c_str()});
    g.window = SDL_CreateWindow("QuimboZarvick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kInitialWindowWidth, kInitialWindowHeight, flags | SDL_WINDOW_OPENGL);
    if (!g.window) {
        platform_log({"Could not open window: ", SDL_GetError()});
        std::exit(1);
    }
    g.window_id = SDL_GetWindowID(g.window);
    apply_window_mode();
    if (g_hooks.create_device && !g_hooks.create_device(g.window)) {
        show_info_box("D3D error",
                      "Could not create a Direct3D9 context.\nThis usually means you need to update your GPU drivers.",
                      0);
        std::exit(1);
    }
    if (g.cursor_hidden) SDL_ShowCursor(0);
}

bool is_window_shown() {
    if (!g.window) return false;
    return (SDL_GetWindowFlags(g.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool is_quit_requested() { return g.quit || !g.window; }

bool is_update_suspended() { return false; }

int32_t clamp_refresh_rate(int32_t hz) {
    if (hz <= 0) return 60;
    return hz < 60 ? 60 : hz > 360 ? 360 : hz;
}

void PacingLatch::on_frame(double d, int32_t rate) {
    if (rate <= 0) return;
    // Compared in single precision, as the thresholds are.
    if (float(d / (1.0 / 60.0)) > 1.08f) return;  // slow frame: the score stays
    if (float(d / (1.0 / 360.0)) < 0.9259259f) {
        score += 1.0 / rate;
        if (score > 2.0) {
            score = 0;
            latched = true;
        }
        return;
    }
    score -= 0.25 / rate;
    if (score < 0) score = 0;
}

void pump_events() {
    if (is_window_shown()) {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(g.window);
        int rate = 60;
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) rate = mode.refresh_rate;
        rate = clamp_refresh_rate(rate);
        if (g_hooks.set_fps) g_hooks.set_fps(rate);
        if (g_hooks.frame_time) g_latch.on_frame(g_hooks.frame_time(), rate);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
    if (g_hooks.store_tick) g_hooks.store_tick();
}

void map_window_to_game(int32_t mouse_x, int32_t mouse_y, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, int32_t& x, int32_t& y) {
    // An empty letterbox (none computed yet) would divide by zero: that side maps to 0.
    x = right != left ? int32_t(std::trunc(double(kGameWidth) / (right - left) * (mouse_x - left))) : 0;
    y = bottom != top ? int32_t(std::trunc(double(kGameHeight) / (bottom - top) * (mouse_y - top))) : 0;
}

void map_mouse_position(int32_t& x, int32_t& y) {
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (!g_hooks.letterbox || !g_hooks.letterbox(left, top, right, bottom)) {
        // No renderer yet: the whole window is the picture.
        left = top = 0;
        if (g.window) SDL_GetWindowSize(g.window, &right, &bottom);
    }
    map_window_to_game(mx, my, left, top, right, bottom, x, y);
}

void hide_cursor() {
    g.cursor_hidden = true;
    SDL_ShowCursor(0);
}

void show_cursor() {
    g.cursor_hidden = false;
    SDL_ShowCursor(1);
}

void set_display_scale(uint32_t scale) {
    if (scale == 0 || !g.window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(g.window, &w, &h);
    int nw = int(kGameWidth * scale), nh = int(kGameHeight * scale);
    if (w == nw && h == nh) return;
    std::string line = "Set display scale: " + std::to_string(scale) + " " + std::to_string(w) + "," +
                       std::to_string(h) + " -> " + std::to_string(nw) + "," + std::to_string(nh);
    platform_log({line.c_str()});
    SDL_SetWindowSize(g.window, nw, nh);
    int display = SDL_GetWindowDisplayIndex(g.window);
    int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
    SDL_SetWindowPosition(g.window, centred, centred);
}

void request_fullscreen(bool on) {
    platform_log({"set fullscreen: ", on ? "true" : "false"});
    if (on != g.fullscreen) {
        g.fullscreen = on;
        g.mode_switch = true;
    }
}

bool is_fullscreen_mode() { return g.fullscreen; }

void set_fullscreen_scale_type(int32_t type) {
    platform_log_number("Set fullscreen scale type: ", type);
    g.scale_type = type;
}

int32_t fullscreen_scale_type() { return g.scale_type; }

void apply_window_mode() {
    if (!g.window) return;
    SDL_SetWindowFullscreen(g.window, g.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int w = 0, h = 0;
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(g.window);
    if (g.fullscreen && display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    } else {
        SDL_GetWindowSize(g.window, &w, &h);
    }
    g.backbuffer_width = w;
    g.backbuffer_height = h;
}

void get_window_size(int32_t& width, int32_t& height) {
    width = g.backbuffer_width;
    height = g.backbuffer_height;
}

void platform_shutdown() {
    close_all_joysticks();
    Gamepad::reset();
    if (g.window) SDL_DestroyWindow(g.window);
    if (g.sdl_started) SDL_Quit();
    g = PlatformState{};
    g_latch = PacingLatch{};
}

double get_time() {
    if (g_time_source) return g_time_source();
    if (g_start_seconds < 0) g_start_seconds = frame_clock_seconds();
    return frame_clock_seconds() - g_start_seconds;
}

void set_time_source(double (*source)()) { g_time_source = source; }

int64_t get_calendar_time() { return int64_t(std::time(nullptr)); }

void set_message_box_function(MessageBoxFunction function) { g_message_box = function; }

bool show_message_box(const char* caption, const char* text, const char* buttons, const char* icon,
                      bool first_default) {
    MessageBoxFunction show = g_message_box ? g_message_box : default_message_box;
    MessageBoxChoice choice = show(caption, text, buttons, icon, first_default);
    if (buttons && std::strcmp(buttons, "okcancel") == 0) return choice == MessageBoxChoice::kOk;
    if (buttons && std::strcmp(buttons, "yesno") == 0) return choice == MessageBoxChoice::kYes;
    return true;
}

bool show_info_box(const RuntimeString& caption, const RuntimeString& text, int32_t kind) {
    return show_info_box(caption.c_str(), text.c_str(), kind);
}

void open_url(const RuntimeString& url) { open_url(url.c_str()); }

bool show_info_box(const char* caption, const char* text, int32_t kind) {
    const char* buttons = kind == 1 ? "okcancel" : kind == 2 ? "yesno" : "ok";
    return show_message_box(caption, text, buttons, "info", true);
}

void open_url(const char* url) {
    if (g_hooks.store_open_url && g_hooks.store_open_url(url)) return;
    // The URL goes to the system's handler as one argument; nothing is run through a shell.
    if (SDL_OpenURL(url) != 0) platform_log({"Could not open URL: ", url, " (", SDL_GetError(), ")"});
}

void keep_command_line(int argc, char** argv) {
    g_argument_texts.clear();
    for (int i = 0; i < argc; ++i) g_argument_texts.emplace_back(argv[i] ? argv[i] : "");
    g_argument_pointers.clear();
    for (std::string& text : g_argument_texts) g_argument_pointers.push_back(text.data());
    g_argument_pointers.push_back(nullptr);
    program_argc = argc;
    program_argv = g_argument_pointers.data();
}

bool has_command_line_flag(const char* name) {
    std::string flag = std::string("--") + name;
    for (int i = 0; i < program_argc; ++i)
        if (program_argv[i] && flag == program_argv[i]) return true;
    return false;
}

void require_asset_archive() {
    std::string message;
    if (check_asset_archive(kAssetArchiveName, &message)) return;
    platform_log({message.c_str()});
    show_message_box("Assets error", message.c_str(), "ok", "error", true);
    std::exit(1);
}
