// Overlap questions the core events of the "Global" sheet ask of one instance.
#pragma once

#include <cstdint>

class FrameObject;
class Frames;

// o overlaps an instance of the type or family `id`, committed or created this tick and not yet
// committed (what a negated overlap condition must see). The type's current selection is
// searched, so callers hold no pick of `id`.
bool overlaps_any_of(Frames& f, FrameObject& o, int32_t id);
// o stands inside a solid structure, a terrain tile map or a wobble block, pending instances
// counted (the test of a spot that is clear).
bool inside_solid_ground(Frames& f, FrameObject& o);
// The same for committed instances only (the test of a spot that is not clear).
bool overlaps_solid_ground(FrameObject& o);
// At least one instance of the type is in its instance list (the list's count holds its head
// entry too).
bool any_instance_of(int32_t type_id);
