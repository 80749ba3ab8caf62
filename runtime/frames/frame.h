// One layout of the game. Each generated frame class overrides the seven operations; the base
// versions do nothing.
#pragma once

#include "runtime/text/runtime_string.h"

class Frames;

class Frame {
public:
    Frame() = default;
    virtual ~Frame() = default;

    // Operations in table order.
    virtual void unused(Frames&) {}
    virtual void on_start(Frames&) {}    // the layout initialiser
    virtual void on_started(Frames&) {}  // after on_start on a frame switch
    virtual void on_end(Frames&) {}      // before the frame is left
    virtual void on_quit(Frames&) {}     // once at shut-down
    virtual void run_events(Frames&) {}  // once per tick
    virtual void tick_begin(Frames&, double /*dt*/) {}

    RuntimeString name;
};

constexpr int32_t frame_count = 58;
// Frame index that restarts the game through Manager::set_frame.
constexpr int32_t restart_frame_index = -2;
