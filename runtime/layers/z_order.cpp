// Z keys inside a layer: strictly increasing from the back to the front of the ring, 100000
// apart after a renumbering, starting at 0x7FFFFFFF.
#include <algorithm>

#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/log/log.h"

namespace {
constexpr uint32_t key_step = 100000;
constexpr uint32_t first_key = 0x7FFFFFFF;
constexpr uint32_t front_limit = 0xFFFFFFFFu - key_step;  // 0xFFFE795F: last key with room above
// Instances a renumbering can key 100000 apart from first_key without passing 2^32.
constexpr uint64_t spaced_capacity = (0xFFFFFFFFull - first_key) / key_step + 1;

void link_between(FrameObject* x, FrameObject* front_side, FrameObject* back_side) {
    // front_side is towards the front (its next is back_side), back_side towards the back.
    x->prev_in_layer = front_side;
    x->next_in_layer = back_side;
    front_side->next_in_layer = x;
    back_side->prev_in_layer = x;
}

bool movable(const FrameObject* x) {
    return x != nullptr && !x->is_null() && x->layer != nullptr && x->layer != &null_layer;
}
}  // namespace

void Layer::unlink(FrameObject* x) {
    x->prev_in_layer->next_in_layer = x->next_in_layer;
    x->next_in_layer->prev_in_layer = x->prev_in_layer;
    x->next_in_layer = nullptr;
    x->prev_in_layer = nullptr;
    --instance_count;
}

void Layer::renumber() {
    uint64_t n = static_cast<uint64_t>(instance_count);
    // Past spaced_capacity the usual spacing would wrap the keys; spread them over the whole
    // key space instead so they stay strictly increasing.
    uint64_t key = first_key;
    uint64_t step = key_step;
    if (n > spaced_capacity) {
        key = 0;
        step = std::max<uint64_t>(1, 0xFFFFFFFFull / n);
    }
    for (FrameObject* o = ring_head_.prev_in_layer; o != &ring_head_; o = o->prev_in_layer) {
        o->z_key = static_cast<uint32_t>(key);
        key += step;
    }
}

void Layer::add_instance(FrameObject* x) {
    if (visible) {
        x->flags |= flag_on_visible_layer;
    } else {
        x->flags &= ~flag_on_visible_layer;
    }
    bool renumber_after = false;
    if (instance_count > 0) {
        uint32_t f = ring_head_.next_in_layer->z_key;
        if (f > front_limit) {
            x->z_key = 0;
            renumber_after = true;
        } else {
            x->z_key = f + key_step;
        }
    } else {
        x->z_key = first_key;
    }
    link_between(x, &ring_head_, ring_head_.next_in_layer);
    ++instance_count;
    if (renumber_after) renumber();
}

void FrameObject::move_to_front() {
    if (!movable(this) || (flags & flag_background)) return;
    Layer* l = layer;
    l->unlink(this);
    l->add_instance(this);
}

void FrameObject::move_to_back() {
    if (!movable(this) || (flags & flag_background)) return;
    Layer* l = layer;
    l->unlink(this);
    if (l->instance_count == 0) {
        l->add_instance(this);
        return;
    }
    FrameObject* b = l->back();
    uint32_t bk = b->z_key;
    bool renumber_after = bk < key_step;
    z_key = renumber_after ? 0 : bk - key_step;
    link_between(this, b, l->ring_head());
    ++l->instance_count;
    if (renumber_after) l->renumber();
}

namespace {
// Steps 1 and 2 shared by move_behind and move_in_front_of: false when nothing more happens.
bool join_layer_of(FrameObject* x, FrameObject* o) {
    if (!movable(x) || !movable(o) || x == o) return false;
    if (x->layer != o->layer) {
        x->set_layer(o->layer->index);
        if (x->layer != o->layer) return false;
    }
    return true;
}
}  // namespace

void FrameObject::move_behind(FrameObject* o) {
    if (!join_layer_of(this, o)) return;
    Layer* l = layer;
    uint32_t a = o->z_key;
    bool renumber_after = false;
    uint32_t new_key;
    if (o->next_in_layer == l->ring_head()) {
        renumber_after = a < key_step;
        new_key = renumber_after ? 0 : a - key_step;
    } else {
        FrameObject* n = o->next_in_layer;
        if (n == this) return;
        new_key = n->z_key + 1;
        renumber_after = a == n->z_key || a == n->z_key + 1;
    }
    l->unlink(this);
    ++l->instance_count;
    z_key = new_key;
    link_between(this, o, o->next_in_layer);
    if (renumber_after) l->renumber();
}

void FrameObject::move_in_front_of(FrameObject* o) {
    if (!join_layer_of(this, o)) return;
    Layer* l = layer;
    uint32_t a = o->z_key;
    FrameObject* p = o->prev_in_layer;
    if (p == this) return;
    bool renumber_after = false;
    uint32_t new_key;
    if (p == l->ring_head()) {
        renumber_after = a > front_limit;
        new_key = renumber_after ? 0 : a + key_step;
    } else {
        new_key = p->z_key - 1;
        renumber_after = a == p->z_key || a == p->z_key - 1;
    }
    l->unlink(this);
    ++l->instance_count;
    z_key = new_key;
    link_between(this, o->prev_in_layer, o);
    if (renumber_after) l->renumber();
}

void FrameObject::set_layer(int32_t index) {
    if (index == missing_layer_index || !movable(this) || frames == nullptr) return;
    if (flags & flag_background) {
        log_cstr(LogStream{}, "Cannot move background object layer\n");
        return;
    }
    int32_t count = frames->layer_count();
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    Layer* target = &frames->layer(index);
    if (target == layer) return;
    Layer* old = layer;
    old->unlink(this);
    if (collision != nullptr && collision->broadphase_handle != -1) {
        old->grid.remove(collision->broadphase_handle);
        collision->broadphase_handle = -1;
    }
    target->add_instance(this);
    layer = target;
    if (collision != nullptr && collision->broadphase_handle == -1) {
        CollisionBase& c = *collision;
        c.broadphase_handle = (flags & flag_obstacle)
                                  ? target->grid.insert_obstacle(this, c)
                                  : target->grid.insert(this, c);
    }
}

int32_t FrameObject::get_z_index() {
    if (!movable(this)) return 0;
    int32_t position = 1;
    for (FrameObject* o = layer->back(); o != nullptr && !layer->is_ring_end(o);
         o = o->prev_in_layer) {
        if (o == this) return position;
        ++position;
    }
    return 0;
}
