#include "runtime/manager/one_tick_triggers.h"

void OneTickTriggers::reset() {
    values[0] = values[1] = -1.0;
    bits = 0;
    for (int32_t i = 0; i < 2; ++i) {
        if (countdowns[i] > 0) {
            bits |= 1u << i;
            --countdowns[i];
        }
    }
}

OneTickTriggers& one_tick_triggers() {
    static OneTickTriggers triggers;
    return triggers;
}

void reset_one_tick_triggers() { one_tick_triggers().reset(); }
