// The trigger core of the event sheets: how a dispatcher runs the handler events of the included
// sheets, how handler events pick instances, the Create and Destroy actions with their held
// types, destroy-hook callbacks and Repeat loops. Every sheet's trigger code is written with
// these; see outsrc/README.md for two worked events.
//
// Invariants kept by every helper here, on every path out: the nesting depth, the trigger slot,
// the loop index and running flag, and the selection levels of every instance list are what
// they were before the helper ran (scopes restore them in their destructors).
#pragma once

#include <cstdint>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

// ---- Dispatchers -------------------------------------------------------------------------------

// Opened first by every trigger dispatcher, On-created trigger and destroy-hook body: raises the
// nesting depth by one and puts back the depth, trigger slot and loop state when it ends.
//
//   void on_landed_X(Frames& f, FrameObject& t) {
//       TriggerScope scope(f);
//       if (scope.sheet(sheet_Global)) on_landed_X_Global(f, t);
//       if (scope.sheet(sheet_2_BossES)) on_landed_X_2_BossES(f, t);
//   }
class TriggerScope {
public:
    explicit TriggerScope(Frames& f);
    ~TriggerScope();
    TriggerScope(const TriggerScope&) = delete;
    TriggerScope& operator=(const TriggerScope&) = delete;

    // Before each sheet's handlers: the depth is set to the raised value again, then the sheet's
    // bit in the included-sheet set is tested.
    bool sheet(int32_t sheet_id);

private:
    Frames& f_;
    int32_t saved_depth_;
    FrameObject* saved_trigger_;
    int32_t saved_loop_index_;
    uint8_t saved_in_loop_;
};

// A jump or landed dispatcher: (game state, the platform mover). Dispatchers open a TriggerScope
// like every other.
using InstanceTrigger = void (*)(Frames&, FrameObject&);

// The callback a configuration constructor stores in a platform behaviour's on_jump or on_landed
// (the runtime passes the mover by pointer):
//
//   pb->on_jump = platform_trigger<on_jump_Player>;
//   pb->on_landed = platform_trigger<on_landed_Player>;
//
// A null mover runs nothing.
template <InstanceTrigger Dispatcher>
void platform_trigger(Frames& f, FrameObject* instance) {
    if (instance != nullptr) Dispatcher(f, *instance);
}

// The instance an On-created trigger or destroy-hook body runs for.
inline FrameObject& trigger_instance(Frames& f) {
    FrameObject* t = frame_state(f).trigger_instance;
    return t != nullptr ? *t : null_frame_object();
}

// Runs an On-created trigger for `instance`: the trigger slot holds it for the call. Used by
// layout initialisers for each placed instance (no held types there).
using CreatedTrigger = void (*)(Frames&);
void run_created_trigger(Frames& f, FrameObject* instance, CreatedTrigger on_created);
// Told of every trigger run_created_trigger runs, before it runs; null tells nobody. Tests use
// it to see which triggers a layout ran and in what order.
using CreatedTriggerObserver = void (*)(CreatedTrigger trigger, FrameObject* instance);
extern CreatedTriggerObserver created_trigger_observer;

// ---- Destroy hooks -----------------------------------------------------------------------------

using DestroyHookBody = void (*)(Frames&);

// The work of every on_destroyed_<Type> callback: nothing unless flag is 0; then the trigger slot
// holds the instance while `body` runs on the instance's game state.
//
//   void on_destroyed_X(FrameObject* o, void*, int flag) {
//       run_destroy_hook(o, flag, on_destroyed_X_Global);
//   }
void run_destroy_hook(FrameObject* instance, int flag, DestroyHookBody body);

// The one hook node that every configuration of a type shares: user data empty, next empty,
// built once on first use (thread-safe static initialisation).
template <void (*Callback)(FrameObject*, void*, int)>
DestroyHook& destroy_hook_node() {
    static DestroyHook node{nullptr, Callback, nullptr};
    return node;
}

// Links a shared node at the end of the instance's hook list (the list is empty when a
// constructor calls this, so the node is the only one). A shared node is never linked twice on
// one instance, and its own next link is never written.
void attach_destroy_hook(FrameObject* instance, DestroyHook& node);

// ---- Picking ---------------------------------------------------------------------------------

// A selection level of one type held by the running event: pushes a copy of the type's current
// selection, pops it when the scope ends. While it lives the type is held (see create_action and
// destroy_action).
class Pick {
public:
    Pick(Frames& f, int32_t type_id);
    ~Pick();
    Pick(const Pick&) = delete;
    Pick& operator=(const Pick&) = delete;

    int32_t type_id() const { return type_id_; }
    InstanceList& list() { return *list_; }

    // Keeps the selected instances for which keep(instance) holds; true when any is left.
    template <typename Pred>
    bool where(Pred keep) {
        return list_->filter([&](FrameObject* o) { return keep(*o); });
    }
    // The level becomes exactly this instance (sol_select_only).
    void only(FrameObject& instance);
    // The level becomes empty (sol_select_none): what an event does before creating into it.
    void none();
    // Calls f(instance) for every selected instance, in selection order.
    template <typename F>
    void each(F f) {
        list_->for_each_selected([&](FrameObject* o) { f(*o); });
    }
    bool any() const { return list_->has_selection(); }
    uint32_t count() const { return list_->selected_count(); }
    // The first selected instance, or the type's null instance when none is.
    FrameObject& first() const;
    // Selected instance k modulo the number selected (pairing of one type's k-th instance with
    // another's); the null instance when none is selected.
    FrameObject& paired(uint32_t k) const;

private:
    int32_t type_id_;
    InstanceList* list_;
    SelectionSave saved_;
};

// True while the running event or an event enclosing it holds a level of this type (since the
// last Create or Destroy action that presented the held types as all instances).
bool is_held(int32_t type_id);

// Presents every held type as all of its instances for the life of the scope (a level selecting
// all of them is pushed per held type), and starts a fresh set of held types for the trigger that
// runs inside it.
class HeldAsAll {
public:
    HeldAsAll();
    ~HeldAsAll();
    HeldAsAll(const HeldAsAll&) = delete;
    HeldAsAll& operator=(const HeldAsAll&) = delete;

private:
    struct Level {
        int32_t type_id;
        SelectionSave saved;
    };
    std::vector<Level> levels_;
    size_t saved_base_;
};

// ---- Create and Destroy actions --------------------------------------------------------------

// A configuration's creator: the new instance at (x, y), not yet on a layer.
using Creator = FrameObject* (*)(double x, double y);

// The create action. The instance is built by `make` and put on the layer with that layer id
// (a layer the layout lacks destroys it at once); `setup` (for example the angle) runs next. When
// `on_created` is given it runs with the held types presented as all instances and the new
// instance in the trigger slot. Then, when the created type is held, the new instance is appended
// to the event's level of it. Returns the new instance.
template <typename Setup>
FrameObject& create_action(Frames& f, Creator make, double x, double y, int32_t layer_id,
                           CreatedTrigger on_created, Setup setup);
FrameObject& create_action(Frames& f, Creator make, double x, double y, int32_t layer_id,
                           CreatedTrigger on_created);

// Steps shared by both forms (placement; trigger and selection update).
FrameObject& place_created(Frames& f, Creator make, double x, double y, int32_t layer_id);
void finish_create(Frames& f, FrameObject& instance, CreatedTrigger on_created);

template <typename Setup>
FrameObject& create_action(Frames& f, Creator make, double x, double y, int32_t layer_id,
                           CreatedTrigger on_created, Setup setup) {
    FrameObject& o = place_created(f, make, x, y, layer_id);
    setup(o);
    finish_create(f, o, on_created);
    return o;
}

// The set-up of a create action that gives the new instance the angle of `source`.
inline auto with_angle_of(FrameObject& source) {
    return [&source](FrameObject& o) { o.set_angle(source.get_angle()); };
}

// True when an instance of the type created this tick and not yet committed (so in no selection)
// satisfies keep(instance); conditions that must also see those instances add this test.
template <typename Pred>
bool any_pending(Frames& f, int32_t type_id, Pred keep) {
    for (FrameObject* o : f.pending_creations) {
        if (o->type_id == type_id && (o->flags & flag_destroyed) == 0 && keep(*o)) return true;
    }
    return false;
}

// The destroy action on every instance the pick selects, or on one instance: marks them (and
// their children) destroyed, then runs the hook lists of everything this action added to the
// destroy queue, in queue order, with flag 0 and the held types presented as all instances. An
// instance already destroyed adds nothing and so runs no hook.
void destroy_action(Frames& f, Pick& pick);
void destroy_action(Frames& f, FrameObject& instance);

// ---- Loops -------------------------------------------------------------------------------------

// Repeat count times: the loop index runs 0..count-1 and the running flag is 1; a body that
// clears the flag (stop_loop) ends the loop after that pass. Both are restored afterwards.
template <typename Body>
void repeat(Frames& f, int32_t count, Body body) {
    TriggerFrameState& s = frame_state(f);
    int32_t saved_index = s.loop_index;
    uint8_t saved_flag = s.in_loop;
    s.in_loop = 1;
    for (int32_t i = 0; i < count; ++i) {
        s.loop_index = i;
        body();
        if (s.in_loop == 0) break;
    }
    s.loop_index = saved_index;
    s.in_loop = saved_flag;
}
// For each instance the pick selects when the loop starts, in selection order: the loop index is
// the pass number (0, 1, ...) and the running flag 1; while body(instance) runs, the type's
// selection is a level of that instance alone, popped after the pass, so the pick's own level is
// what it was between passes. Instances the body creates or selects are not visited. A body that
// clears the flag (stop_loop) ends the loop after that pass. Index and flag are restored.
template <typename Body>
void for_each_instance(Frames& f, Pick& pick, Body body) {
    std::vector<FrameObject*> visit;
    visit.reserve(pick.count());
    pick.each([&visit](FrameObject& o) { visit.push_back(&o); });
    TriggerFrameState& s = frame_state(f);
    int32_t saved_index = s.loop_index;
    uint8_t saved_flag = s.in_loop;
    s.in_loop = 1;
    InstanceList& list = pick.list();
    for (size_t i = 0; i < visit.size(); ++i) {
        s.loop_index = static_cast<int32_t>(i);
        SelectionSave level = list.save();
        list.push_copy();
        list.select_one(visit[i]);
        body(*visit[i]);
        list.pop(level);
        if (s.in_loop == 0) break;
    }
    s.loop_index = saved_index;
    s.in_loop = saved_flag;
}
inline void stop_loop(Frames& f) { frame_state(f).in_loop = 0; }
inline int32_t loop_index(Frames& f) { return frame_state(f).loop_index; }

// The handler events' null event: the body of every empty event.
inline void empty_event(Frames&) {}
inline void empty_event(Frames&, FrameObject&) {}
// The same, as a platform behaviour callback (an on-landed that handles nothing).
inline void empty_event(Frames&, FrameObject*) {}
