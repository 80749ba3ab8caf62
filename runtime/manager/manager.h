// The one Manager: the main loop, its input tables and the time step of each tick.
#pragma once

#include <cstdint>

#include "runtime/manager/frame_timer.h"

class Frames;

constexpr int input_table_size = 16;

// States of key and mouse-button table entries.
enum : uint8_t {
    input_pressed = 0,   // went down since the last step
    input_held = 1,
    input_released = 2,  // went up since the last step
};

struct KeyTableEntry {
    int32_t code;
    uint8_t state;
};

// A table of at most 16 codes, aged once per step.
struct InputTable {
    int32_t count = 0;
    KeyTableEntry entries[input_table_size] = {};

    // Records a code that went down; a 17th code is not recorded. A code already in the table
    // is set to pressed again.
    void press(int32_t code);
    // Marks a code released (it is removed at the next aging).
    void release(int32_t code);
    // Drops released entries (the last entry moves into the gap and is aged itself); every
    // other entry becomes held.
    void age();
    // The state of a code, or -1 when it is not in the table.
    int32_t state_of(int32_t code) const;
};

class Manager {
public:
    int32_t run();
    bool step();
    int32_t update();
    // Leaves the current frame and makes frame `index` current (-2 restarts the game). An index
    // outside 0..57 other than -2 is logged and refused, keeping the current frame: false.
    bool set_frame(int32_t index);
    void set_fullscreen(bool on);
    void set_time_scale(float scale) { time_scale = scale; }
    // value x 1 / max(30, 1 / frame duration); the time scale is not applied.
    double scale_by_frame_time(float value) const;
    void detect_language();
    // A key went down (pressed) or up: the last key and the game state's key of this tick follow
    // a press; a 17th key down is not recorded.
    void add_key(int32_t code, bool pressed);
    void add_mouse_button(int32_t button, bool pressed);

    Frames* frames = nullptr;
    FrameTimer frame_timer;
    bool window_created = false;
    bool fullscreen = false;
    int32_t mouse_x = 0, mouse_y = 0;
    int32_t restart_count = 1;
    double dt = 0.0;  // seconds, time scale applied
    float time_scale = 1.0f;
    int32_t last_key = -1;
    InputTable keys;
    int32_t last_mouse_button = -1;
    InputTable mouse_buttons;
    uint32_t controller_held = 0;
    uint32_t controller_pressed = 0;
    uint32_t controller_released = 0;

    // The first update runs the first frame's layout initialiser; reset for tests.
    bool first_update_done = false;
};

extern Manager the_manager;

// The game's shared random seed; each draw steps seed = seed x 214013 + 2531011.
extern uint32_t random_seed;
// Next draw in [0, 1): ((seed >> 16) & 0x7FFF) / 32768.
double random_draw();

// The program's command line, kept for the flag lookups of the platform layer.
extern int program_argc;
extern char** program_argv;
