// The one-tick state of an extension, reset by the main loop before every update: two values
// that hold for the tick in which they were set (-1 otherwise), and two trigger bits that hold
// for as many updates as their countdowns ask.
#pragma once

#include <cstdint>

struct OneTickTriggers {
    double values[2] = {-1.0, -1.0};
    uint32_t bits = 0;                // bit i is trigger i
    int32_t countdowns[2] = {0, 0};  // updates for which trigger i is still to be set

    // Values back to -1, bits cleared; then each bit whose countdown is above zero is set again
    // and its countdown goes down by one.
    void reset();
    // Trigger i set for the next `updates` updates.
    void fire(int32_t i, int32_t updates) { countdowns[i & 1] = updates; }
    bool is_set(int32_t i) const { return (bits >> (i & 1)) & 1u; }
};

OneTickTriggers& one_tick_triggers();
// The main loop's hook: one_tick_triggers().reset().
void reset_one_tick_triggers();
