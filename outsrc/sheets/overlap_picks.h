// Overlap conditions of the event code: "X is overlapping Y" narrows both picks, "X is not
// overlapping Y" keeps the X that no Y touches, counting Y created this tick and not committed.
// A type id or a family id may be given for Y.
#pragma once

#include <cstdint>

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
