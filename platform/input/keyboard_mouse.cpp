#include "platform/input/keyboard_mouse.h"

#include "runtime/manager/manager.h"

#include <iterator>

namespace {

bool down(const InputTable& table, int32_t code) {
    int32_t state = code < 0 ? -1 : table.state_of(code);
    return state == input_pressed || state == input_held;
}

bool in_state(const InputTable& table, int32_t code, int32_t wanted) {
    return code >= 0 && table.state_of(code) == wanted;
}

}  // namespace

bool is_key_down(int32_t key) { return down(the_manager.keys, key); }
bool is_key_pressed(int32_t key) { return in_state(the_manager.keys, key, input_pressed); }
bool is_key_released(int32_t key) { return in_state(the_manager.keys, key, input_released); }
bool is_mouse_down(int32_t button) { return down(the_manager.mouse_buttons, button); }
bool is_mouse_pressed(int32_t button) { return in_state(the_manager.mouse_buttons, button, input_pressed); }

namespace {

// One row per virtual-key code that has an SDL key of its own. Where several virtual keys map
// to one SDL key, the first row is the one sdl_key_to_vk answers.
struct KeyRow {
    int32_t vk;
    int32_t sdl;
};

constexpr KeyRow kKeyRows[] = {
    {1, 1}, {2, 3}, {4, 2}, {5, 4}, {6, 5},  // mouse buttons
    {8, 8}, {9, 9}, {13, 13}, {27, 27}, {32, 32},
    {12, 0x4000009C},
    {160, 0x400000E1}, {16, 0x400000E1},
    {162, 0x400000E0}, {17, 0x400000E0},
    {164, 0x400000E2}, {18, 0x400000E2},
    {161, 0x400000E5}, {163, 0x400000E4}, {165, 0x400000E6},
    {19, 0x40000048}, {20, 0x40000039},
    {33, 0x4000004B}, {34, 0x4000004E}, {35, 0x4000004D}, {36, 0x4000004A},
    {37, 0x40000050}, {38, 0x40000052}, {39, 0x4000004F}, {40, 0x40000051},
    {45, 0x40000049}, {46, 127},
    {91, 0x400000E3}, {92, 0x400000E7}, {93, 0x40000076},
    {96, 0x40000062},
    {106, 0x40000055}, {107, 0x40000057}, {109, 0x40000056}, {110, 0x400000DC}, {111, 0x40000054},
    {144, 0x40000053}, {145, 0x40000047},
    {186, 59}, {187, 61}, {188, 44}, {189, 45}, {190, 46}, {191, 47},
    {223, 96}, {192, 96},
    {219, 91}, {221, 93}, {222, 39},
    {226, 92}, {220, 92},
};

// Runs of consecutive codes: vk first..first+n-1 -> sdl base..base+n-1.
struct KeyRun {
    int32_t vk;
    int32_t sdl;
    int32_t n;
};

constexpr KeyRun kKeyRuns[] = {
    {48, 48, 10},           // digits
    {65, 97, 26},           // letters, lower case
    {97, 0x40000059, 9},    // keypad 1 to 9
    {112, 0x4000003A, 12},  // F1 to F12
    {124, 0x40000068, 12},  // F13 to F24
};

}  // namespace

int32_t vk_to_sdl_key(int32_t vk) {
    if (vk <= 0) return 0;
    if (vk & 0x100) return vk & ~0x100;
    for (const KeyRow& row : kKeyRows)
        if (row.vk == vk) return row.sdl;
    for (const KeyRun& run : kKeyRuns)
        if (vk >= run.vk && vk < run.vk + run.n) return run.sdl + (vk - run.vk);
    return -1;
}

int32_t sdl_key_to_vk(int32_t key) {
    if (key <= 0) return -1;
    if (key == 0x40000058) return 13;  // keypad Enter
    for (const KeyRow& row : kKeyRows)
        if (row.sdl == key) return row.vk;
    for (const KeyRun& run : kKeyRuns)
        if (key >= run.sdl && key < run.sdl + run.n) return run.vk + (key - run.sdl);
    return key | 0x100;
}
