// Overlap questions the core events of the "Global" sheet ask of one instance.
#include "outsrc/sheets/global/zone_checks.h"

#include "outsrc/sheets/global/collision_marks.h"

#include "outsrc/objects/object_types.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {

const int32_t solid_ground[] = {family_SolidStructures, family_TerrainTilemaps, type_WobbleBlock};

bool is_of(const FrameObject& o, int32_t id) {
    return o.type_id == id || (id >= object_type_count && o.has_family(id));
}

}  // namespace

bool overlaps_any_of(Frames& f, FrameObject& o, int32_t id) {
    if (find_overlapping(&o, id) != nullptr) return true;
    for (FrameObject* p : f.pending_creations) {
        if ((p->flags & flag_destroyed) == 0 && p != &o && is_of(*p, id) &&
            FrameObject::overlaps(&o, p)) {
            return true;
        }
    }
    return false;
}

bool inside_solid_ground(Frames& f, FrameObject& o) {
    for (int32_t id : solid_ground) {
        if (overlaps_any_of(f, o, id)) return true;
    }
    return false;
}

bool overlaps_solid_ground(FrameObject& o) {
    for (int32_t id : solid_ground) {
        if (find_overlapping(&o, id) != nullptr) return true;
    }
    return false;
}

bool any_instance_of(int32_t type_id) { return instance_lists[type_id].instance_count > 1; }

