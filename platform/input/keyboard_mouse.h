// Keys and mouse buttons as the event sheets see them: two tables of at most 16 entries, each
// entry living through one pressed tick, any number of held ticks and one released tick.
// Key codes are SDL key codes; the sheets name keys by Windows virtual-key codes and translate
// them with vk_to_sdl_key.
#pragma once

#include <cstdint>

// The queries read the Manager's key and mouse-button tables, which the event pump fills
// (Manager::add_key, Manager::add_mouse_button) and the main loop ages once per tick.
// Down: pressed this tick or held; false for a negative code or one not in the table.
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
