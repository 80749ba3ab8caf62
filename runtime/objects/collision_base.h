// Collision box of an instance, as far as the object model needs it: the box in layout
// coordinates and the handle of its broadphase entry. The collision kinds (box, sprite polygon,
// sprite font, tile map) derive from it.
#pragma once

#include <cstdint>

class CollisionBase {
public:
    CollisionBase() = default;
    virtual ~CollisionBase() = default;
    // Recomputes the box from the owner's position and size; the base box is kept as it is.
    virtual void update_bbox() {}

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    int32_t broadphase_handle = -1;  // -1: not registered in a layer's grid
    uint32_t flags = 0;
};
