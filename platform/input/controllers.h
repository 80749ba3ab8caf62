// Game controllers and plain joysticks: the list of open devices with one active controller
// (the most recently used), the controller filter lists, pad queries and rumble, and the
// per-tick `Gamepad` state the event sheets read. Main thread only.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text/runtime_string.h"

struct JoystickRecord {
    SDL_Joystick* joystick = nullptr;
    SDL_GameController* controller = nullptr;  // null for a plain joystick
    int32_t instance_id = -1;
    int32_t button_count = 0;  // plain joysticks only
    int32_t hat_count = 0;     // plain joysticks only
    int32_t device_index = -1;
    std::string joystick_name;
    std::string controller_name;
    std::string type_name;
    bool ignored = false;
    uint32_t vendor_product = 0;  // vendor << 16 | product

    // `n` in SDL's game-controller button numbering; plain joysticks map it onto their
    // buttons and hats. Negative numbers are never down.
    bool is_button_down(int32_t n) const;
};

// The open devices, in the order they were opened, and the active one (null when none).
const std::vector<JoystickRecord*>& joystick_list();
JoystickRecord* active_controller();

// Reads a vendor/product list from the hint `hint_name` ("@file" reads the file instead) and
// appends (vendor << 16 | product) words to `list`.
// A list file ("@file") larger than 1 MiB, or that is no regular file, is refused.
void parse_vid_pid_list(const char* hint_name, std::vector<uint32_t>& list);
// The words of a list's text: each "0x" number followed by another "0x" number is a vendor and
// its product; a vendor without a product ends the list.
void parse_vid_pid_text(const char* text, std::vector<uint32_t>& list);
// Reads both filter hints into the filter lists, then clears the hints so that SDL filters
// nothing itself.
void read_controller_filters();

void open_joystick(int32_t device_index);
// Event pump hooks.
void on_joystick_removed(int32_t instance_id);
void on_joystick_button(int32_t instance_id);
void on_controller_button(int32_t instance_id);
void on_controller_axis(int32_t instance_id, int32_t axis, int32_t value);
// Frees every record (SDL_Quit closes the handles) and forgets the filter lists.
void close_all_joysticks();

// Pads are 1-based; only pad 1 exists, and only while there is an active controller.
bool is_pad_connected(int32_t pad);
float get_pad_axis(int32_t pad, int32_t axis);       // axis 1 to 6
bool is_pad_button_down(int32_t pad, int32_t button);  // button 1.. = controller button + 1
// The type name when known, else the controller's or the joystick's name; empty for a pad
// that does not exist.
RuntimeString get_pad_name(int32_t pad);
void rumble_pad(int32_t pad, int32_t low_percent, int32_t high_percent, uint32_t duration_ms);

// The main loop's 19-bit mask of pad 1: bits 0 to 3 the left stick's direction (up 1, down 2,
// left 4, right 8, after a dead zone of 0.15 and a threshold of 0.4), bit 4 + n - 1 pad button
// n for n = 1 to 15. 0 without a pad.
uint32_t controller_buttons();

// The pad state the event sheets read, refreshed once per tick after the event pump.
// Buttons 0 to 15: A, B, X, Y, left and right shoulder, left and right trigger, back, start,
// left and right stick press, d-pad up, down, left, right.
namespace Gamepad {
void update();
bool is_button_down(int32_t pad, int32_t button);
bool is_button_pressed(int32_t pad, int32_t button);
bool is_button_released(int32_t pad, int32_t button);
bool any_button_pressed(int32_t pad);
int32_t last_button(int32_t pad);
float get_axis(int32_t pad, int32_t index);  // sticks only, index 0 to 3, times 100
bool connected_this_frame();
bool disconnected_this_frame();
// pad is 0-based here.
void vibrate(int32_t pad, float duration_ms, float high_percent, float low_percent);
void reset();
}  // namespace Gamepad
