// Behaviour pools, attachment, the solid and jump-thru markers, and the shared helpers of the
// behaviour kinds. Every kind comes from its own pool and returns to it through release.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <new>

#include "runtime/objects/behaviour.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"

class Frames;

// Size of one slot's area in the behaviour state; the whole area holds five.
constexpr uint32_t behaviour_state_slot_size = 64;
constexpr uint32_t behaviour_state_area_size = behaviour_state_slot_size * frame_object_slots;

template <typename T>
Pool<T>& behaviour_pool() {
    static Pool<T> pool;
    return pool;
}

// Base of every pooled kind: release destroys the object and gives its slot back to the kind's
// pool. Adds no field, so the kind's fields follow the table pointer.
template <typename Derived>
class PooledBehaviour : public Behaviour {
public:
    void release() override {
        Derived* self = static_cast<Derived*>(this);
        self->~Derived();
        behaviour_pool<Derived>().give_back(self);
    }
};

// Base of the kinds with a saved state: the first StateBytes bytes of the object, table pointer
// included. Loading restores the bytes behind the table pointer only.
template <typename Derived, uint32_t StateBytes>
class SavedStateBehaviour : public PooledBehaviour<Derived> {
public:
    static_assert(StateBytes > sizeof(void*) && StateBytes < behaviour_state_slot_size);
    uint32_t state_size() const override { return StateBytes; }
    void save_state(uint8_t* area) const override {
        std::memcpy(area, static_cast<const void*>(this), StateBytes);
    }
    void load_state(const uint8_t* area) override {
        std::memcpy(reinterpret_cast<uint8_t*>(static_cast<void*>(this)) + sizeof(void*),
                    area + sizeof(void*), StateBytes - sizeof(void*));
    }
};

// Takes a cleared behaviour of kind T from its pool and stores it in the instance's first free
// slot. Null (and the object goes back to its pool) when all five slots are taken: a creator
// never attaches more than five.
template <typename T>
T* attach_behaviour(FrameObject* o) {
    for (Behaviour*& slot : o->behaviours) {
        if (slot == nullptr || slot == &empty_behaviour) {
            T* b = new (behaviour_pool<T>().take()) T();
            slot = b;
            return b;
        }
    }
    assert(!"every behaviour slot is taken");
    return nullptr;
}

// The first behaviour of kind T in the instance's slots, or null.
template <typename T>
T* find_behaviour(FrameObject* o) {
    for (Behaviour* b : o->behaviours) {
        if (T* t = dynamic_cast<T*>(b)) return t;
    }
    return nullptr;
}

// The obstacle markers. Set up before the instance is first filed in a grid, so it is filed as
// an obstacle; disabling only clears the solid or jump-thru flag, the grid entry stays.
class SolidBehaviour : public PooledBehaviour<SolidBehaviour> {
public:
    static void init(Behaviour* b, FrameObject* o);
    static void set_enabled(Behaviour* b, FrameObject* o, bool on);
};

class JumpThruBehaviour : public PooledBehaviour<JumpThruBehaviour> {
public:
    static void set_enabled(Behaviour* b, FrameObject* o, bool on);
};

// Sine in degrees, single precision, exactly 0 at 180.
double sin_degrees(double degrees);
// Cosine in degrees, single precision, exactly 0 at 90 and 270.
double cos_degrees(double degrees);

// Clears the frame's registry of dynamic timers and returns how many it held.
uint32_t clear_dynamic_timers();

// Trigger dispatchers of generated code: (game state, instance).
using BehaviourCallback = void (*)(Frames&, FrameObject*);
