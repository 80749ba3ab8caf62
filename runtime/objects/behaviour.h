// Base of the behaviour objects attached to an instance (up to five slots). Each kind lives in a
// pool of its own and goes back to it through release. The base has no field but its table, so
// a kind's saved state (a byte image of the object's first state_size() bytes) starts with the
// table pointer; loading never writes that pointer back.
#pragma once

#include <cstdint>

class FrameObject;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    // Runs the kind's destructor and puts the object back on its pool. The base object is not
    // pooled: the static empty behaviour of the null instances must never be released.
    virtual void release() {}
    // Bytes of the object that make up its saved state, table pointer included; 0: none.
    virtual uint32_t state_size() const { return 0; }
    virtual void save_state(uint8_t* area) const { (void)area; }
    virtual void load_state(const uint8_t* area) { (void)area; }
};

// Fills the behaviour slots of every null instance.
extern Behaviour empty_behaviour;
