// Keys and mouse buttons as the event sheets see them: two queues of at most 16 entries, each
// entry living through one pressed tick, any number of held ticks and one released tick.
// Key codes are SDL key codes; the sheets name keys by Windows virtual-key codes and translate
// them with vk_to_sdl_key.
#pragma once

#include <cstdint>

enum InputEntryState : uint8_t {
    kInputPressed = 0,   // went down this tick
    kInputHeld = 1,
    kInputReleased = 2,  // went up this tick
};

struct InputEntry {
    int32_t code;
    uint8_t state;
};

struct InputQueue {
    static constexpr int32_t kCapacity = 16;

    int32_t count = 0;
    InputEntry entries[kCapacity] = {};
    int32_t last = -1;  // the code that last went down

    // A press re-arms an existing entry or appends one (dropped when 16 are held); a release
    // marks the first entry of the code, and does nothing without one.
    void add(int32_t code, bool pressed);
    // Start of a tick: released entries leave (the last entry moves into the gap and is
    // examined next), all others become held.
    void age();
    bool is_down(int32_t code) const;
    bool is_pressed(int32_t code) const;
    bool is_released(int32_t code) const;
    void clear() { *this = InputQueue{}; }

private:
    const InputEntry* find(int32_t code) const;
};

// The queues and mouse position that the event pump and the mouse mapping fill.
struct InputState {
    InputQueue keys;
    InputQueue mouse_buttons;
    int32_t mouse_x = 0;  // 640x360 game coordinates, not clamped
    int32_t mouse_y = 0;
    // Called with every key that goes down (the game state's key-this-tick field).
    void (*on_key_down)(int32_t key) = nullptr;
};

InputState& input_state();

// What the event pump calls for each key and mouse-button event.
void add_key(int32_t key, bool pressed);
void add_mouse_button(int32_t button, bool pressed);
// Ages both queues; once per tick, before the event pump.
void age_input_queues();

bool is_key_down(int32_t key);
bool is_key_pressed(int32_t key);
bool is_key_released(int32_t key);
bool is_mouse_down(int32_t button);
bool is_mouse_pressed(int32_t button);

// Windows virtual-key code -> SDL key code (or mouse-button number 1 to 5). 0 for 0 or
// negative codes; a code with bit 0x100 set is that code without the bit; -1 for unknown codes.
int32_t vk_to_sdl_key(int32_t vk);
// The inverse: -1 for 0 or negative codes; a code outside the table comes back with bit 0x100
// set, which vk_to_sdl_key turns into the same code again.
int32_t sdl_key_to_vk(int32_t key);
