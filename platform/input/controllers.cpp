#include "platform/input/controllers.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "platform/files/file.h"
#include "platform/log_bridge.h"

namespace {

struct ControllerState {
    std::vector<JoystickRecord*> list;
    JoystickRecord* active = nullptr;
    std::vector<uint32_t> ignore_list;
    std::vector<uint32_t> except_list;
};

ControllerState& state() {
    static ControllerState s;
    return s;
}

const char* type_name_of(SDL_GameControllerType type) {
    switch (static_cast<int>(type)) {
    case 1: return "Xbox 360 Controller";
    case 2: return "Xbox One Controller";
    case 3: return "PS3 Controller";
    case 4: return "PS4 Controller";
    case 5: return "Nintendo Switch Pro Controller";
    case 7: return "PS5 Controller";
    case 11: return "Nintendo Switch Joy-Con (L)";
    case 12: return "Nintendo Switch Joy-Con (R)";
    case 13: return "Nintendo Switch Joy-Con (LR)";
    default: return "";
    }
}

bool contains(const std::vector<uint32_t>& list, uint32_t word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

bool is_ignored(uint32_t vendor_product) {
    const ControllerState& s = state();
    if (s.ignore_list.empty() && s.except_list.empty()) return false;
    if (SDL_GetHintBoolean("SDL_GAMECONTROLLER_ALLOW_STEAM_VIRTUAL_GAMEPAD", SDL_FALSE)) return false;
    if (!s.ignore_list.empty()) return contains(s.ignore_list, vendor_product);
    return !contains(s.except_list, vendor_product);
}

JoystickRecord* find_record(int32_t instance_id) {
    for (JoystickRecord* r : state().list)
        if (r->instance_id == instance_id) return r;
    return nullptr;
}

// A device becomes the active controller when it is not ignored, or when every device is.
void apply_activity_rule(JoystickRecord* record) {
    if (!record) return;
    ControllerState& s = state();
    bool all_ignored = std::all_of(s.list.begin(), s.list.end(), [](const JoystickRecord* r) { return r->ignored; });
    if (!record->ignored || all_ignored) s.active = record;
}

// A list file larger than this holds no list of devices: it is refused, not read.
constexpr uint64_t kMaxIdListFileBytes = 1 << 20;

}  // namespace

bool JoystickRecord::is_button_down(int32_t n) const {
    if (n < 0) return false;
    if (controller) return SDL_GameControllerGetButton(controller, SDL_GameControllerButton(n)) == 1;
    static constexpr uint8_t kHatBits[4] = {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT};
    if (n >= 11 && n <= 14) return hat_count > 0 && (SDL_JoystickGetHat(joystick, 0) & kHatBits[n - 11]);
    if (n > 10) n -= 4;
    if (n < button_count) return SDL_JoystickGetButton(joystick, n) == 1;
    int32_t k = n - button_count;
    if (k / 4 >= hat_count) return false;
    return (SDL_JoystickGetHat(joystick, k / 4) & kHatBits[k % 4]) != 0;
}

const std::vector<JoystickRecord*>& joystick_list() { return state().list; }
JoystickRecord* active_controller() { return state().active; }

void parse_vid_pid_text(const char* text, std::vector<uint32_t>& list) {
    const char* p = SDL_strstr(text, "0x");
    while (p) {
        char* end = nullptr;
        long vendor = SDL_strtol(p, &end, 0);
        p = SDL_strstr(end, "0x");
        if (!p) return;  // a vendor without a product ends the list
        long product = SDL_strtol(p, &end, 0);
        list.push_back(uint32_t(vendor) << 16 | (uint32_t(product) & 0xFFFF));
        p = SDL_strstr(end, "0x");
    }
}

void parse_vid_pid_list(const char* hint_name, std::vector<uint32_t>& list) {
    const char* value = SDL_GetHint(hint_name);
    if (!value) return;
    if (value[0] == '@') {
        // Through the file layer: a FIFO or a device is refused rather than waited on.
        File file;
        if (!file.open(value + 1, "r")) return;
        uint64_t size = file.size();
        if (size > kMaxIdListFileBytes) {
            platform_log({"Controller list file too large: ", value + 1});
            return;
        }
        std::string text(size_t(size), '\0');
        text.resize(size_t(file.read(text.data(), size)));
        parse_vid_pid_text(text.c_str(), list);
        return;
    }
    parse_vid_pid_text(value, list);
}

void read_controller_filters() {
    ControllerState& s = state();
    parse_vid_pid_list("SDL_GAMECONTROLLER_IGNORE_DEVICES", s.ignore_list);
    parse_vid_pid_list("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", s.except_list);
    SDL_SetHintWithPriority("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority("SDL_GAMECONTROLLER_IGNORE_DEVICES", "", SDL_HINT_OVERRIDE);
}

void open_joystick(int32_t device_index) {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
    if (SDL_IsGameController(device_index)) {
        controller = SDL_GameControllerOpen(device_index);
        if (controller) joystick = SDL_GameControllerGetJoystick(controller);
    }
    if (!controller) joystick = SDL_JoystickOpen(device_index);
    if (!joystick) {
        platform_log_number("Could not open joystick: ", device_index);
        if (controller) SDL_GameControllerClose(controller);
        return;
    }
    ControllerState& s = state();
    for (JoystickRecord* r : s.list) {
        if (r->joystick == joystick) {
            // SDL counts opens: this drops only the reference taken above.
            if (controller) SDL_GameControllerClose(controller);
            else SDL_JoystickClose(joystick);
            return;
        }
    }
    auto* r = new JoystickRecord;
    r->joystick = joystick;
    r->controller = controller;
    r->device_index = device_index;
    r->instance_id = SDL_JoystickInstanceID(joystick);
    const char* name = SDL_JoystickName(joystick);
    r->joystick_name = name ? name : "";
    Uint16 vendor = 0, product = 0;
    SDL_GetJoystickGUIDInfo(SDL_JoystickGetDeviceGUID(device_index), &vendor, &product, nullptr, nullptr);
    r->vendor_product = uint32_t(vendor) << 16 | product;
    r->ignored = is_ignored(r->vendor_product);
    if (controller) {
        const char* cname = SDL_GameControllerName(controller);
        r->controller_name = cname ? cname : "";
        r->type_name = type_name_of(SDL_GameControllerGetType(controller));
    } else {
        r->button_count = SDL_JoystickNumButtons(joystick);
        r->hat_count = SDL_JoystickNumHats(joystick);
    }
    std::string line = "Create joystick: " + std::to_string(device_index) + " " +
                       std::to_string(r->instance_id) + " " + r->joystick_name + " " +
                       r->controller_name + " " + std::to_string(r->vendor_product) + " " +
                       (r->ignored ? "1" : "0");
    platform_log({line.c_str()});
    s.list.push_back(r);
    s.active = r;
    platform_log({"Add joystick: ", r->joystick_name.c_str()});
}

void on_joystick_removed(int32_t instance_id) {
    platform_log_number("Device removed: ", instance_id);
    ControllerState& s = state();
    if (s.active && s.active->instance_id == instance_id) s.active = nullptr;
    auto it = std::find_if(s.list.begin(), s.list.end(),
                           [&](const JoystickRecord* r) { return r->instance_id == instance_id; });
    if (it == s.list.end()) return;
    JoystickRecord* r = *it;
    platform_log_number("Removing joystick (device index): ", r->device_index);
    if (r->controller) SDL_GameControllerClose(r->controller);
    else SDL_JoystickClose(r->joystick);
    s.list.erase(it);
    delete r;
}

void on_joystick_button(int32_t instance_id) {
    JoystickRecord* r = find_record(instance_id);
    if (r && !r->controller) apply_activity_rule(r);
}

void on_controller_button(int32_t instance_id) { apply_activity_rule(find_record(instance_id)); }

void on_controller_axis(int32_t instance_id, int32_t axis, int32_t value) {
    if (axis != 0 && axis != 1) return;
    float v = float(value) / 32767.0f;
    if (v <= -0.7f || v >= 0.7f) apply_activity_rule(find_record(instance_id));
}

void close_all_joysticks() {
    ControllerState& s = state();
    for (JoystickRecord* r : s.list) delete r;
    s.list.clear();
    s.active = nullptr;
    s.ignore_list.clear();
    s.except_list.clear();
}

bool is_pad_connected(int32_t pad) { return pad == 1 && state().active != nullptr; }

float get_pad_axis(int32_t pad, int32_t axis) {
    if (!is_pad_connected(pad)) return 0;
    const JoystickRecord* r = state().active;
    if (r->controller) {
        if (axis < 1 || axis > 6) return 0;
        return float(SDL_GameControllerGetAxis(r->controller, SDL_GameControllerAxis(axis - 1))) / 32767.0f;
    }
    if (axis < 1 || axis > SDL_JoystickNumAxes(r->joystick)) return 0;
    return float(SDL_JoystickGetAxis(r->joystick, axis - 1)) / 32767.0f;
}

bool is_pad_button_down(int32_t pad, int32_t button) {
    if (!is_pad_connected(pad)) return false;
    const JoystickRecord* r = state().active;
    if (r->controller && button > 21) return false;
    return r->is_button_down(button - 1);
}

RuntimeString get_pad_name(int32_t pad) {
    if (!is_pad_connected(pad)) return RuntimeString();
    const JoystickRecord* r = state().active;
    const std::string& name = !r->type_name.empty() ? r->type_name : r->controller ? r->controller_name : r->joystick_name;
    return RuntimeString(std::string_view(name));
}

void rumble_pad(int32_t pad, int32_t low_percent, int32_t high_percent, uint32_t duration_ms) {
    if (!is_pad_connected(pad)) return;
    auto strength = [](int32_t percent) {
        double f = std::clamp(double(percent) / 100.0, 0.0, 1.0);
        return Uint16(f * 65535.0);
    };
    const JoystickRecord* r = state().active;
    if (r->controller) SDL_GameControllerRumble(r->controller, strength(low_percent), strength(high_percent), duration_ms);
    else SDL_JoystickRumble(r->joystick, strength(low_percent), strength(high_percent), duration_ms);
}

uint32_t controller_buttons() {
    if (!is_pad_connected(1)) return 0;
    auto dead_zone = [](float v) {
        float out = 0.0f;
        if (v > 0.15f) out = (v - 0.15f) * 1.1764705f + 0.01f;
        else if (v < -0.15f) out = (v + 0.15f) * 1.1764705f - 0.01f;
        return std::clamp(out, -1.0f, 1.0f);
    };
    float x = dead_zone(get_pad_axis(1, 1));
    float u = -dead_zone(get_pad_axis(1, 2));
    uint32_t mask = 0;
    if (x > 0.4f) mask |= 8;
    if (x < -0.4f) mask |= 4;
    if (u > 0.4f) mask |= 1;
    if (u < -0.4f) mask |= 2;
    for (int32_t n = 1; n <= 15; ++n)
        if (is_pad_button_down(1, n)) mask |= 1u << (4 + n - 1);
    return mask;
}

namespace Gamepad {
namespace {

constexpr int32_t kPads = 16;

struct PadState {
    uint32_t held = 0;
    uint32_t pressed = 0;
    uint32_t released = 0;
    int32_t last_button = -1;
    float axes[6] = {};
};

struct GamepadState {
    PadState pads[kPads];
    int32_t connected = 0;
    bool connected_this_tick = false;
    bool disconnected_this_tick = false;
};

GamepadState g_pads;

// Controller button (SDL numbering) behind each pad bit; -1 for the two trigger bits.
constexpr int32_t kBitSource[16] = {0, 1, 2, 3, 9, 10, -1, -1, 4, 6, 7, 8, 11, 12, 13, 14};

bool valid(int32_t pad) { return pad >= 1 && pad <= kPads; }

}  // namespace

void update() {
    int32_t connected = 0;
    for (int32_t pad = 1; pad <= kPads; ++pad) {
        PadState& p = g_pads.pads[pad - 1];
        std::fill(std::begin(p.axes), std::end(p.axes), 0.0f);
        uint32_t held = 0;
        p.last_button = -1;
        if (is_pad_connected(pad)) {
            ++connected;
            for (int32_t a = 0; a < 6; ++a) p.axes[a] = get_pad_axis(pad, a + 1);
            for (int32_t bit = 0; bit < 16; ++bit) {
                bool down = kBitSource[bit] >= 0 ? is_pad_button_down(pad, kBitSource[bit] + 1)
                                                 : p.axes[bit == 6 ? 4 : 5] > 0.5f;
                if (down) {
                    held |= 1u << bit;
                    p.last_button = bit;
                }
            }
        }
        p.pressed = held & ~p.held;
        p.released = p.held & ~held;
        p.held = held;
    }
    g_pads.connected_this_tick = connected > g_pads.connected;
    g_pads.disconnected_this_tick = connected < g_pads.connected;
    g_pads.connected = connected;
}

bool is_button_down(int32_t pad, int32_t button) {
    return valid(pad) && button >= 0 && button < 16 && (g_pads.pads[pad - 1].held >> button & 1);
}

bool is_button_pressed(int32_t pad, int32_t button) {
    return valid(pad) && button >= 0 && button < 16 && (g_pads.pads[pad - 1].pressed >> button & 1);
}

bool is_button_released(int32_t pad, int32_t button) {
    return valid(pad) && button >= 0 && button < 16 && (g_pads.pads[pad - 1].released >> button & 1);
}

bool any_button_pressed(int32_t pad) { return valid(pad) && g_pads.pads[pad - 1].pressed != 0; }

int32_t last_button(int32_t pad) { return valid(pad) ? g_pads.pads[pad - 1].last_button : 0; }

float get_axis(int32_t pad, int32_t index) {
    if (!valid(pad) || index < 0 || index > 3) return 0;
    return g_pads.pads[pad - 1].axes[index] * 100.0f;
}

bool connected_this_frame() { return g_pads.connected_this_tick; }
bool disconnected_this_frame() { return g_pads.disconnected_this_tick; }

void vibrate(int32_t pad, float duration_ms, float high_percent, float low_percent) {
    // Truncated toward zero; values beyond the integer range (or NaN) saturate instead of
    // overflowing the conversion.
    auto whole = [](float v) -> int32_t {
        if (!(v > -2147483648.0f)) return v != v ? 0 : INT32_MIN;
        if (v >= 2147483648.0f) return INT32_MAX;
        return int32_t(v);
    };
    int32_t duration = whole(duration_ms);
    rumble_pad(pad + 1, whole(low_percent), whole(high_percent), uint32_t(duration < 0 ? 0 : duration));
}

void reset() { g_pads = GamepadState{}; }

}  // namespace Gamepad
