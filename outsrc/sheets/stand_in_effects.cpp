#include "outsrc/sheets/stand_in_effects.h"

#include "platform/input/controllers.h"

namespace {
void controller_rumble(int32_t controller, double milliseconds, double low, double high) {
    Gamepad::vibrate(controller, static_cast<float>(milliseconds), static_cast<float>(high),
                     static_cast<float>(low));
}
}  // namespace

void (*stand_in_scroll_shake)(Behaviour*, float, float, int32_t) = nullptr;
void (*stand_in_vibrate)(int32_t, double, double, double) = controller_rumble;
