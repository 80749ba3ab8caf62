// Placement of new instances, the deferred commit of creations, and the destroy pass.
#include <algorithm>

#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {
// Box update and grid registration shared by both placements.
void register_collision(FrameObject* o, Layer* layer) {
    CollisionBase* c = o->collision;
    if (c == nullptr) return;
    c->update_bbox();
    if (c->broadphase_handle == -1) {
        c->broadphase_handle = (o->flags & flag_obstacle)
                                   ? layer->grid.insert_obstacle(o, *c)
                                   : layer->grid.insert(o, *c);
    }
}

bool valid_list_id(int32_t id) { return id >= 0 && id < instance_list_count; }
}  // namespace

void FrameObject::add_to_lists() {
    if (valid_list_id(type_id)) instance_lists[type_id].add(this);
    if (families == nullptr) return;
    for (const int32_t* f = families; *f != 0; ++f) {
        if (valid_list_id(*f)) instance_lists[*f].add(this);
    }
}

FrameObject* Frames::add_instance(FrameObject* o, Layer* target) {
    o->frames = this;
    o->layer = target;
    target->add_instance(o);
    register_collision(o, target);
    o->add_to_lists();
    if (valid_list_id(o->type_id)) o->creation_number = creation_counters[o->type_id]++;
    return o;
}

FrameObject* Frames::create_instance(FrameObject* o, int32_t layer_index) {
    o->frames = this;
    if (layer_index == missing_layer_index) o->destroy();
    if (layers.empty()) {
        // No layer to stand on: the instance can never be placed, so it goes at the next commit
        // without touching any layer.
        o->layer = &null_layer;
        o->destroy();
        pending_creations.push_back(o);
        return o;
    }
    int32_t last = layer_count() - 1;
    int32_t index = std::clamp(layer_index, 0, last);
    Layer* target = &layer(index);
    o->layer = target;
    target->add_instance(o);
    register_collision(o, target);
    pending_creations.push_back(o);
    if (valid_list_id(o->type_id)) o->creation_number = creation_counters[o->type_id]++;
    return o;
}

void Frames::commit_instances() {
    if (!pending_creations.empty()) {
        for (FrameObject* o : pending_creations) {
            // An instance that never stood on a layer is only released.
            if (o->layer != &null_layer) o->add_to_lists();
        }
        pending_creations.clear();
    }
    process_destroy_queue();
}

void FrameObject::destroy() {
    // Null instances stand for "nothing selected": destroying one does nothing.
    if ((flags & (flag_destroyed | flag_null)) != 0 || frames == nullptr) return;
    flags |= flag_destroyed;
    frames->destroy_queue.push_back(this);
    for (FrameObject* child : children) {
        if (child == nullptr) break;
        child->destroy();
    }
}

void FrameObject::destroy_notify() {
    if (frames == nullptr) return;
    Frames* f = frames;
    size_t first = f->destroy_queue.size();
    destroy();
    // Only what this call queued: a hook that destroys others notifies them itself, and
    // re-reading the size here would run their hooks a second time.
    const size_t last = f->destroy_queue.size();
    for (size_t i = first; i < last; ++i) {
        FrameObject* o = f->destroy_queue[i];
        for (DestroyHook* h = o->destroy_hooks; h != nullptr; h = h->next) {
            h->callback(o, h->data, 0);
        }
    }
}

void Frames::process_destroy_queue() {
    if (destroy_queue.empty() || destroy_pass_running_) return;
    destroy_pass_running_ = true;

    // Hooks may destroy further instances; the queue is re-read so those join this pass.
    for (size_t i = 0; i < destroy_queue.size(); ++i) {
        FrameObject* o = destroy_queue[i];
        for (DestroyHook* h = o->destroy_hooks; h != nullptr; h = h->next) {
            h->callback(o, h->data, 1);
        }
    }

    destroy_spare_.clear();
    destroy_spare_.swap(destroy_queue);
    touched_lists_.clear();

    auto unlist = [this](FrameObject* o, int32_t id) {
        if (!valid_list_id(id)) return;
        InstanceList& list = instance_lists[id];
        if (list.current_count <= 1) return;
        for (uint32_t i = 1; i < list.current_count; ++i) {
            if (list.current[i].instance == o) {
                list.current[i].instance = nullptr;
                if (!list.compaction_mark) {
                    list.compaction_mark = 1;
                    touched_lists_.push_back(id);
                }
                return;
            }
        }
    };

    for (FrameObject* o : destroy_spare_) {
        unlist(o, o->type_id);
        if (o->families != nullptr) {
            for (const int32_t* f = o->families; *f != 0; ++f) unlist(o, *f);
        }
        if (o->layer != nullptr && o->layer != &null_layer) {
            if (o->collision != nullptr && o->collision->broadphase_handle != -1) {
                o->layer->grid.remove(o->collision->broadphase_handle);
                o->collision->broadphase_handle = -1;
            }
            o->layer->unlink(o);
        }
    }

    for (int32_t id : touched_lists_) {
        InstanceList& list = instance_lists[id];
        list.compaction_mark = 0;
        uint32_t k = 1;
        for (uint32_t i = 1; i < list.current_count; ++i) {
            if (list.current[i].instance != nullptr) list.current[k++].instance = list.current[i].instance;
        }
        list.resize(list.level_base + k);
        list.current_count = k;
        list.current[k - 1].next = 0;
        list.first_selected = k > 1 ? list.current[1].instance : list.null_instance;
        list.current[0].instance = list.first_selected;
        list.instance_count = static_cast<int32_t>(k);
    }

    for (FrameObject* o : destroy_spare_) o->release();
    destroy_spare_.clear();
    destroy_pass_running_ = false;
}

uint32_t Frames::count_instances() const {
    uint32_t n = 0;
    for (int32_t id = 0; id < object_type_count; ++id) {
        n += static_cast<uint32_t>(instance_lists[id].instance_count - 1);
    }
    return n;
}
