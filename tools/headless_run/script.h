// Input scripts of the headless runner: what to run (layout, seed, tick length, tick count), the
// inputs to give by tick or by condition, the values to print every tick and the conditions that
// must hold by a tick. The format is described in README.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

// A number read from the running game; `type_id` and `instance` name the instance for the
// per-instance ones.
struct Quantity {
    enum Kind : uint8_t { tick, frame, count, x, y, angle, value, scroll_x, scroll_y, shown, anim, global };
    Kind kind = tick;
    int32_t type_id = -1;
    uint32_t instance = 0;  // position among the type's live instances, from 0
    int32_t slot = 0;       // value slot for `value`
    std::string text;       // as written, for the digest lines
    std::string name;       // the layer of `shown`, the variable of `global`
};

// quantity OP number; `frame` may be compared with a layout name, which stands for its index.
struct Comparison {
    enum Op : uint8_t { eq, ne, lt, le, gt, ge };
    Quantity left;
    Op op = eq;
    double right = 0.0;
};

// All of its comparisons hold ("and"); an empty condition always holds.
struct Condition {
    std::vector<Comparison> all;
};

struct Input {
    enum Device : uint8_t { key, pad };
    Device device = key;
    int32_t code = 0;  // SDL key code, or SDL game-controller button
    std::string text;
};

// One line: when it starts (a tick, or the first tick a condition holds) and what it does. A
// rule runs once.
struct Rule {
    enum Action : uint8_t { press, release, tap, hold_for, hold_until };
    uint32_t at_tick = 0;
    bool by_condition = false;
    Condition when;
    Action action = tap;
    Input input;
    uint32_t hold_ticks = 0;  // hold_for
    Condition until;          // hold_until
    int line = 0;
};

// A condition that must have held on some tick up to `by_tick`, else the run fails.
struct Expectation {
    Condition condition;
    uint32_t by_tick = 0;
    std::string text;
    int line = 0;
};

// A storage item the run starts with, as a save file would hold it: slot key and text.
struct StoredItem {
    std::string key;
    std::string text;
};

struct Script {
    std::string layout = "Title Cards";
    uint32_t seed = 1;
    double dt = 1.0 / 60.0;
    uint32_t ticks = 300;
    std::vector<Rule> rules;
    std::vector<Quantity> watches;
    std::vector<Expectation> expectations;
    std::vector<StoredItem> storage;
    bool uses_pad = false;
};

// Parses a whole script; false with "line N: what" in `error` at the first bad line.
bool parse_script(const std::string& text, Script& out, std::string& error);
// One condition as written after "when" or "until" (for tools and tests).
bool parse_condition(const std::string& text, Condition& out, std::string& error);

}  // namespace headless
