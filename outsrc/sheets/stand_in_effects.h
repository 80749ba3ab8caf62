// Stand-ins for the camera shake of the scroll behaviour and the game's vibrate function until
// those land; deleted then, when shake and rumble call them directly.
#pragma once

#include <cstdint>

class Behaviour;

// The scroll behaviour's shake (behaviour, magnitude, seconds, mode 0). Null until the scroll
// behaviour exists: the shake is then logged once and skipped. Tests put a recorder here.
extern void (*stand_in_scroll_shake)(Behaviour* behaviour, float magnitude, float seconds,
                                     int32_t mode);
// The game's vibrate function (controller, milliseconds, low and high strength). Defaults to the
// controller layer's rumble; tests put a recorder here.
extern void (*stand_in_vibrate)(int32_t controller, double milliseconds, double low,
                                double high);
