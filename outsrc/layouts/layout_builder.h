// Layouts as data: every layout initialiser is one call of build_layout over the layout's four
// tables (frame settings, layers, placements, container groups). build_layout runs the steps in
// the one order every layout follows: frame settings, layers, layout start set-up, the sheet
// include, the kept instances, the placements, the container groups, the On created triggers,
// the start-of-layout blocks and, on request, the saved state.
#pragma once

#include <cstddef>
#include <cstdint>

class Frames;
class FrameObject;

using LayoutCreator = FrameObject* (*)(double x, double y);
using LayoutTrigger = void (*)(Frames&);
using SheetInclude = void (*)(Frames&);

// One effect parameter of a layer: written with set_effect_param under the key
// position | index << 16.
struct LayoutEffectParam {
    int32_t position;
    int32_t index;
    double value;
};

struct LayoutLayer {
    int32_t id;        // layer id, 0 to 98 (the game-wide layer-name table)
    const char* name;  // exact
    double parallax_x = 1.0;
    double parallax_y = 1.0;
    double scale_rate = 1.0;
    bool visible = true;
    float opacity = 1.0f;  // as stored: clamp(percent / 100, 0, 1)
    bool own_texture = false;
    bool has_background = false;
    uint8_t background_r = 0, background_g = 0, background_b = 0;  // alpha 255 when set
    uint64_t effect_key = 0;
    int32_t effect_chain = 0;
    const LayoutEffectParam* effect_params = nullptr;
    int32_t effect_param_count = 0;
};

// One placed instance: its creator, its position and the On created trigger of its object type
// when it has one.
struct LayoutPlacement {
    LayoutCreator create;
    double x, y;
    LayoutTrigger on_created = nullptr;
};

// A run of placements onto one layer (index into the layout's layers). A layout's placements
// are its runs in order: usually one run per layer in index order, with the shared runs of the
// level overlay set (level_overlay.h) at their layers' turns.
struct LayoutRun {
    int32_t layer;
    const LayoutPlacement* placements;
    size_t count;
};

// One member type of a container: its object type id, the creator of its configuration 1 (used
// for members the layout does not place) and its On created trigger, if any.
struct ContainerMember {
    int32_t type_id;
    LayoutCreator create_1;
    LayoutTrigger on_created = nullptr;
};

// A container: its member types in child-slot order (at most five). Over the layout's
// placements, the n-th instance of each member type forms group n; a group's missing members
// are made by their configuration 1 at the current position of the group's earliest placed
// member and on its layer (the layout's tail); every member then holds the whole group in its
// child slots 0 to member_count - 1.
struct LayoutContainer {
    const ContainerMember* members;
    int32_t member_count;
};

struct LayoutDesc {
    int32_t frame_index;
    int32_t width, height;
    int32_t left, top, right, bottom;  // instance bounds
    bool unbounded_scrolling;
    const LayoutLayer* layers;
    int32_t layer_count;
    SheetInclude include_sheet;
    const LayoutRun* runs;
    int32_t run_count;
    // Containers whose groups this layout links, in the order the groups are handled: groups of
    // the first container first. Null / 0 for a layout without containers.
    const LayoutContainer* const* containers = nullptr;
    int32_t container_count = 0;
    // When set, the groups of all containers are completed together in the placement order of
    // their first placed members (so a tail interleaves containers as the placements do); when
    // clear, container by container in table order.
    bool groups_in_placement_order = false;
};

// Builds the layout into `f` (which Frames::reset has emptied).
void build_layout(Frames& f, const LayoutDesc& layout);
