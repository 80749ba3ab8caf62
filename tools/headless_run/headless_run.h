// The headless runner: enters a layout by name, runs fixed-length ticks without a window or a
// sound device, gives the script's inputs, and writes one digest line per tick, the changes of
// the instance counts per type and the frame changes. Not part of the game.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/headless_run/script.h"

class Frames;

namespace headless {

// What a state hash covers beyond the instances' places, layers, visibility and values and the
// scroll and layers: the sprites' animations and frames, and the random state.
struct HashParts {
    bool animation_frames = true;
    bool random_state = true;
    // Only the object types a checkpoint snapshot records (the others start afresh on a load).
    bool snapshot_types_only = false;
    // Object types left out of the hash.
    std::vector<int32_t> skipped_types;
};

// A hash of the play state: every live instance of every object type in list order (type,
// position, layer, angle, visibility, values, for sprites the animation and frame, for sprite
// fonts the text), the scroll, the layers' visibility and the random state. Equal states give
// equal hashes; -0 and 0 count as one number.
uint64_t state_hash(Frames& f, HashParts parts = {});

// Live instances per object type id (0 for types without any).
std::vector<uint32_t> instance_counts();

// The value of a quantity now; false when it names an instance that does not exist.
bool read_quantity(Frames& f, const Quantity& q, uint32_t tick, double& out);
bool holds(Frames& f, const Condition& c, uint32_t tick);

class Runner {
public:
    explicit Runner(const Script& script, std::ostream& out);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Sets up the game state and enters the script's layout; false (with the reason written
    // out) when the layout is unknown or the pad cannot be made.
    bool start();
    // One tick: the due inputs, the main loop's per-tick hooks, the update, the digest lines.
    void tick();
    // start(), then every tick of the script; the exit status: 0, or 1 when an expectation
    // failed or the layout could not be entered.
    int run();

    uint32_t ticks_done() const { return tick_; }
    // An input given at the start of the next tick, before the script's (for tests that decide
    // their inputs as they go).
    void give_next_tick(const Input& in, bool down) { queued_.emplace_back(in, down); }

private:
    void give_inputs();
    void set_input(const Input& in, bool down);
    void write_digest();
    void check_expectations();

    const Script& script_;
    std::ostream& out_;
    uint32_t tick_ = 0;
    int32_t frame_ = -1;
    std::vector<uint32_t> counts_;
    std::vector<uint8_t> fired_;          // per rule
    std::vector<int64_t> release_at_;     // per rule: tick of the pending release, -1 none
    std::vector<uint8_t> holding_until_;  // per rule
    std::vector<uint8_t> met_;            // per expectation
    std::vector<std::pair<Input, bool>> queued_;  // give_next_tick
    void* pad_ = nullptr;                 // SDL_Joystick of the virtual pad
    int pad_device_ = -1;
    bool failed_ = false;
};

}  // namespace headless
