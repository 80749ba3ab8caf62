// Overlap conditions of the event code: "X is overlapping Y" narrows both picks, "X is not
// overlapping Y" keeps the X that no Y touches, counting Y created this tick and not committed.
// A type id or a family id may be given for Y.
#pragma once

#include <cstdint>
#include <vector>

#include "outsrc/sheets/trigger_core.h"

// `o`, moved by (dx, dy), overlaps an instance that Y's current selection holds, or an instance
// of Y created this tick and not yet committed.
bool overlaps_any(Frames& f, FrameObject& o, int32_t y_id, int32_t dx = 0, int32_t dy = 0);
// The same without the pending instances (positive overlap tests see committed instances only).
bool overlaps_selected(FrameObject& o, int32_t y_id, int32_t dx = 0, int32_t dy = 0);

// "xs is overlapping ys": xs keeps the instances overlapping a selected Y, ys keeps the Y they
// overlap. True when any pair overlaps.
bool pick_overlapping(Pick& xs, Pick& ys, int32_t dx = 0, int32_t dy = 0);
// "xs is not overlapping Y": true when any X is left.
bool pick_not_overlapping(Frames& f, Pick& xs, int32_t y_id, int32_t dx = 0, int32_t dy = 0);

// ---- On collision ------------------------------------------------------------------------------

// Two different instances touch when they overlap or when either is the other's last solid
// contact.
bool instances_touch(FrameObject& a, FrameObject& b);
// Collision-trigger memory bits 0 to 23 of an instance.
bool collision_bit(const FrameObject& o, int32_t bit);
void set_collision_bit(FrameObject& o, int32_t bit, bool on);

// An On-collision condition between the picked X and every selected instance of `y_type`:
// `last_tick` is the condition's record (-1 at layout start), x_bit and y_bit its memory bits.
// body(x, y) runs once when a pair starts touching, and for every touching pair after a tick on
// which the condition was not reached.
template <typename Body>
void on_collision(Frames& f, int32_t& last_tick, Pick& xs, int32_t y_type, int32_t x_bit,
                  int32_t y_bit, Body body) {
    const int32_t now = static_cast<int32_t>(f.ticks_in_frame);
    const int32_t prev = last_tick + 1;
    last_tick = now;
    std::vector<FrameObject*> ys;
    instance_lists[y_type].for_each_selected([&](FrameObject* y) { ys.push_back(y); });
    std::vector<uint8_t> touched(ys.size(), 0);
    std::vector<FrameObject*> players;
    xs.each([&](FrameObject& x) { players.push_back(&x); });
    for (FrameObject* x : players) {
        bool any = false;
        for (size_t i = 0; i < ys.size(); ++i) {
            FrameObject* y = ys[i];
            if (!instances_touch(*x, *y)) continue;
            any = true;
            touched[i] = 1;
            if (now <= prev && collision_bit(*x, x_bit) && collision_bit(*y, y_bit)) continue;
            set_collision_bit(*x, x_bit, true);
            set_collision_bit(*y, y_bit, true);
            body(*x, *y);
        }
        if (!any) set_collision_bit(*x, x_bit, false);
    }
    for (size_t i = 0; i < ys.size(); ++i) {
        if (!touched[i]) set_collision_bit(*ys[i], y_bit, false);
    }
}
