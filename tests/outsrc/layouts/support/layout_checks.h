// What the layout tests share: the rows of their expected counts and fixed placements, a layer's
// placed instances in draw order and a filter by object type.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/sheets/sheet_runs.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

// Instances of one object type expected on one layer.
struct TypeCount {
    int32_t layer;
    int32_t type;
    int32_t count;
};

// An instance the layout places at a fixed place in its layer's order.
struct Placed {
    int32_t layer;
    int32_t position;  // on its layer, from 1, in placement order
    int32_t type;
    double x, y;
};

// One layer as a level sets it up.
struct LayerSettings {
    const char* name;
    int32_t id;
    double parallax_x, parallax_y;
    bool visible;  // at start
    float opacity;
    bool own_texture;
    uint64_t effect_key;
    int32_t chain;
    int32_t param_count;  // effect parameters in use
    int32_t background[3] = {-1, -1, -1};  // red, green, blue; -1: no fill
};

// The members a container tail adds after the placements of one layer.
struct TailOnLayer {
    int32_t layer;
    size_t instances;  // on the layer, the tail included
    std::vector<std::tuple<int32_t, double, double>> members;  // type, x, y, in order
};

// Where an instance placed at coordinate v stands: bitmap-font texts sit on whole units
// (truncated toward zero), every other kind where it was placed.
inline double stands_at(const FrameObject* o, double v) {
    return dynamic_cast<const SpriteFont*>(o) != nullptr ? std::trunc(v) : v;
}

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

// ---- Entering a layout as built -------------------------------------------------------------

namespace layout_checks_detail {
inline SheetId& sheet_left_out() {
    static SheetId sheet = static_cast<SheetId>(sheet_count);
    return sheet;
}
}  // namespace layout_checks_detail

// Enters `frame` as a tick's frame switch does and stops there, with the start-of-layout blocks
// of `sheet` left out (they pin, hide and reorder what the layout placed; the sheet is taken out
// of the included set while the start-of-layout dispatcher walks its rows), so that the checks
// see the layout as built.
inline bool enter_as_built(Frames& f, int32_t frame, SheetId sheet) {
    if (!the_manager.set_frame(frame)) return false;
    layout_checks_detail::sheet_left_out() = sheet;
    dispatch_observer = [](const char* name) {
        if (std::string(name) == "run_start_of_layout_events") {
            frame_state(*the_manager.frames).included_sheets &=
                ~(1u << layout_checks_detail::sheet_left_out());
        }
    };
    f.current_frame->on_start(f);
    dispatch_observer = nullptr;
    frame_state(f).included_sheets |= 1u << sheet;
    f.current_frame->on_started(f);
    f.commit_instances();
    return true;
}
