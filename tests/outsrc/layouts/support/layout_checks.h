// Small readers the layout tests share: a layer's placed instances in draw order and a filter by
// object type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

inline std::string text(const RuntimeString& s) { return std::string(s.data(), s.length()); }

// The layer's instances from back to front, which is placement order for a freshly built layout;
// the dictionaries kept between frames are left out.
inline std::vector<FrameObject*> in_z_order(Layer& layer) {
    std::vector<FrameObject*> out;
    for (FrameObject* o = layer.back(); o != nullptr && !layer.is_ring_end(o);
         o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

inline std::vector<FrameObject*> of_type(const std::vector<FrameObject*>& objects, int32_t type) {
    std::vector<FrameObject*> out;
    for (FrameObject* o : objects) {
        if (o->type_id == type) out.push_back(o);
    }
    return out;
}
