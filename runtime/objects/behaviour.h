// Base of the behaviour objects attached to an instance (up to five slots). Each kind lives in a
// pool of its own and goes back to it through release.
#pragma once

class FrameObject;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    // Runs the kind's destructor and puts the object back on its pool. The base object is not
    // pooled: the static empty behaviour of the null instances must never be released.
    virtual void release() {}

    FrameObject* instance = nullptr;
};

// Fills the behaviour slots of every null instance.
extern Behaviour empty_behaviour;
