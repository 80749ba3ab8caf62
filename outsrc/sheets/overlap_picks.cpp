#include "outsrc/sheets/overlap_picks.h"

#include <vector>

namespace {

bool of_list(const FrameObject& o, int32_t id) {
    return id < object_type_count ? o.type_id == id : o.has_family(id);
}

}  // namespace

bool overlaps_selected(FrameObject& o, int32_t y_id, int32_t dx, int32_t dy) {
    bool hit = false;
    instance_lists[y_id].for_each_selected([&](FrameObject* y) {
        if (!hit && y != &o && FrameObject::overlaps_at(&o, y, dx, dy)) hit = true;
    });
    return hit;
}

bool overlaps_any(Frames& f, FrameObject& o, int32_t y_id, int32_t dx, int32_t dy) {
    if (overlaps_selected(o, y_id, dx, dy)) return true;
    for (FrameObject* y : f.pending_creations) {
        if ((y->flags & flag_destroyed) != 0 || y == &o || !of_list(*y, y_id)) continue;
        if (FrameObject::overlaps_at(&o, y, dx, dy)) return true;
    }
    return false;
}

bool pick_overlapping(Pick& xs, Pick& ys, int32_t dx, int32_t dy) {
    std::vector<FrameObject*> hit_ys;
    bool any = xs.where([&](FrameObject& x) {
        bool hit = false;
        ys.each([&](FrameObject& y) {
            if (&y != &x && FrameObject::overlaps_at(&x, &y, dx, dy)) {
                hit = true;
                hit_ys.push_back(&y);
            }
        });
        return hit;
    });
    ys.where([&](FrameObject& y) {
        for (FrameObject* h : hit_ys) {
            if (h == &y) return true;
        }
        return false;
    });
    return any;
}

bool pick_not_overlapping(Frames& f, Pick& xs, int32_t y_id, int32_t dx, int32_t dy) {
    return xs.where([&](FrameObject& x) { return !overlaps_any(f, x, y_id, dx, dy); });
}

bool instances_touch(FrameObject& a, FrameObject& b) {
    if (&a == &b) return false;
    return a.last_solid_contact == &b || b.last_solid_contact == &a || FrameObject::overlaps(&a, &b);
}

// The trigger bytes are the low 24 bits of the instance's first word.
bool collision_bit(const FrameObject& o, int32_t bit) {
    return bit >= 0 && bit < 24 && (o.words[0] >> bit & 1u) != 0;
}

void set_collision_bit(FrameObject& o, int32_t bit, bool on) {
    if (bit < 0 || bit >= 24) return;
    if (on) {
        o.words[0] |= 1u << bit;
    } else {
        o.words[0] &= ~(1u << bit);
    }
}
