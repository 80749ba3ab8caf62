#include "outsrc/sheets/trigger_core.h"

#include <cassert>

#include "runtime/layers/layer.h"

namespace {
// Types held by running events, innermost last. Entries below held_base belong to events outside
// the trigger that runs now (a Create or Destroy action presented them as all instances).
std::vector<int32_t> held_types;
size_t held_base = 0;

bool valid_list_id(int32_t id) { return id >= 0 && id < instance_list_count; }
}  // namespace

TriggerScope::TriggerScope(Frames& f)
    : f_(f),
      saved_depth_(f.event_depth),
      saved_trigger_(frame_state(f).trigger_instance),
      saved_loop_index_(frame_state(f).loop_index),
      saved_in_loop_(frame_state(f).in_loop) {
    f.event_depth = saved_depth_ + 1;
}

TriggerScope::~TriggerScope() {
    TriggerFrameState& s = frame_state(f_);
    f_.event_depth = saved_depth_;
    s.trigger_instance = saved_trigger_;
    s.loop_index = saved_loop_index_;
    s.in_loop = saved_in_loop_;
}

bool TriggerScope::sheet(int32_t sheet_id) {
    f_.event_depth = saved_depth_ + 1;
    return frame_state(f_).is_sheet_included(sheet_id);
}

CreatedTriggerObserver created_trigger_observer = nullptr;

void run_created_trigger(Frames& f, FrameObject* instance, CreatedTrigger on_created) {
    if (on_created == nullptr) return;
    if (created_trigger_observer != nullptr) created_trigger_observer(on_created, instance);
    TriggerFrameState& s = frame_state(f);
    FrameObject* saved = s.trigger_instance;
    s.trigger_instance = instance;
    on_created(f);
    s.trigger_instance = saved;
}

void run_destroy_hook(FrameObject* instance, int flag, DestroyHookBody body) {
    if (flag != 0 || instance == nullptr || instance->frames == nullptr) return;
    Frames& f = *instance->frames;
    TriggerFrameState& s = frame_state(f);
    FrameObject* saved = s.trigger_instance;
    s.trigger_instance = instance;
    body(f);
    s.trigger_instance = saved;
}

void attach_destroy_hook(FrameObject* instance, DestroyHook& node) {
    assert(node.next == nullptr && "a shared hook node never links further nodes");
    DestroyHook** link = &instance->destroy_hooks;
    while (*link != nullptr) {
        if (*link == &node) return;
        link = &(*link)->next;
    }
    *link = &node;
}

Pick::Pick(Frames&, int32_t type_id) : type_id_(type_id) {
    assert(valid_list_id(type_id) && "object type or family id");
    list_ = valid_list_id(type_id) ? &instance_lists[type_id] : &scratch_instance_list;
    saved_ = list_->save();
    list_->push_copy();
    held_types.push_back(type_id);
}

Pick::~Pick() {
    list_->pop(saved_);
    held_types.pop_back();
}

void Pick::only(FrameObject& instance) { list_->select_one(&instance); }

void Pick::none() {
    InstanceList& l = *list_;
    l.resize(l.level_base + 1);
    l.current_count = 1;
    l.current[0] = {l.null_instance, 0};
    l.first_selected = l.null_instance;
}

FrameObject& Pick::first() const {
    if (list_->has_selection()) return *list_->current[list_->current[0].next].instance;
    return list_->null_instance != nullptr ? *list_->null_instance : null_frame_object();
}

FrameObject& Pick::paired(uint32_t k) const {
    uint32_t n = count();
    if (n == 0) return first();
    uint32_t want = k % n;
    for (uint32_t e = list_->current[0].next; e != 0; e = list_->current[e].next) {
        if (want-- == 0) return *list_->current[e].instance;
    }
    return first();
}

bool is_held(int32_t type_id) {
    for (size_t i = held_base; i < held_types.size(); ++i) {
        if (held_types[i] == type_id) return true;
    }
    return false;
}

HeldAsAll::HeldAsAll() : saved_base_(held_base) {
    for (size_t i = held_base; i < held_types.size(); ++i) {
        int32_t id = held_types[i];
        bool seen = false;
        for (const Level& l : levels_) seen = seen || l.type_id == id;
        if (seen || !valid_list_id(id)) continue;
        InstanceList& list = instance_lists[id];
        levels_.push_back({id, list.save()});
        list.select_all();
    }
    held_base = held_types.size();
}

HeldAsAll::~HeldAsAll() {
    held_base = saved_base_;
    for (size_t i = levels_.size(); i-- > 0;) {
        instance_lists[levels_[i].type_id].pop(levels_[i].saved);
    }
}

FrameObject& place_created(Frames& f, Creator make, double x, double y, int32_t layer_id) {
    FrameObject* o = make(x, y);
    f.create_instance(o, f.get_layer_index(layer_id, missing_layer_index));
    return *o;
}

void finish_create(Frames& f, FrameObject& o, CreatedTrigger on_created) {
    if (on_created != nullptr) {
        HeldAsAll presented;
        run_created_trigger(f, &o, on_created);
    }
    int32_t id = o.type_id;
    if (valid_list_id(id) && is_held(id)) instance_lists[id].append_selection(&o);
}

FrameObject& create_action(Frames& f, Creator make, double x, double y, int32_t layer_id,
                           CreatedTrigger on_created) {
    FrameObject& o = place_created(f, make, x, y, layer_id);
    finish_create(f, o, on_created);
    return o;
}

namespace {
// Runs, with flag 0, the hooks of the queue entries [first, end) that one action added. Entries
// that hooks add further belong to the actions inside those hooks, which run their own.
void run_added_hooks(Frames& f, size_t first) {
    size_t end = f.destroy_queue.size();
    if (end == first) return;
    HeldAsAll presented;
    for (size_t i = first; i < end; ++i) {
        FrameObject* o = f.destroy_queue[i];
        for (DestroyHook* h = o->destroy_hooks; h != nullptr; h = h->next) h->callback(o, h->data, 0);
    }
}
}  // namespace

void destroy_action(Frames& f, Pick& pick) {
    size_t first = f.destroy_queue.size();
    pick.each([](FrameObject& o) { o.destroy(); });
    run_added_hooks(f, first);
}

void destroy_action(Frames& f, FrameObject& instance) {
    size_t first = f.destroy_queue.size();
    instance.destroy();
    run_added_hooks(f, first);
}
