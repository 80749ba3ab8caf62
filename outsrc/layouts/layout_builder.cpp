#include "outsrc/layouts/layout_builder.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/layout_setup.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/effect_params.h"
#include "runtime/objects/frame_object.h"

namespace {

// Child slots of an instance: a container links at most this many members.
constexpr int32_t max_container_members = frame_object_slots;

// An instance the layout created, with the On created trigger to run for it once every
// instance and every container link exists.
struct BuiltInstance {
    FrameObject* instance;
    LayoutTrigger on_created;
};

float clamped_opacity(float opacity) {
    // NaN counts as fully transparent rather than reaching the draw as an undefined byte.
    if (!(opacity > 0.0f)) return 0.0f;
    return opacity > 1.0f ? 1.0f : opacity;
}

// Step 1: everything the frame itself holds. Frames::reset left the remap table at -1.
void write_frame_settings(Frames& f, const LayoutDesc& d) {
    for (int32_t i = 0; i < d.layer_count; ++i) {
        const int32_t id = d.layers[i].id;
        assert(id >= 0 && id < layer_id_count);
        if (id >= 0 && id < layer_id_count) f.layer_remap[id] = i;
    }
    f.frame_index = d.frame_index;
    f.width = d.width;
    f.height = d.height;
    f.grid_left = d.left;
    f.grid_top = d.top;
    f.grid_right = d.right;
    f.grid_bottom = d.bottom;
    f.unbounded_scrolling = d.unbounded_scrolling;
    f.layout_effect_bits = 0;
    if (f.layout_effect_params == nullptr) f.layout_effect_params = alloc_effect_params();
    // The pool leaves the chain id of the block's last owner.
    f.layout_effect_params->chain_id = 0;
}

// Steps 2 and 3: the layers in index order, each built completely before the next.
void build_layers(Frames& f, const LayoutDesc& d) {
    while (f.layer_count() < d.layer_count) f.add_layer();
    for (int32_t i = 0; i < d.layer_count; ++i) {
        const LayoutLayer& row = d.layers[i];
        Layer& layer = f.layer(i);
        // Layer::init drops the block pointer without freeing it; a fresh layer has none, and a
        // layer left over by a caller that skipped the reset must not leak its block.
        free_effect_params(layer.effect_params);
        layer.effect_params = nullptr;
        layer.init(i, row.scale_rate, row.parallax_x, row.parallax_y, row.visible);
        layer.name.assign_cstr(row.name != nullptr ? row.name : "");
        layer.opacity = clamped_opacity(row.opacity);
        layer.force_own_texture = row.own_texture ? 1 : 0;
        if (row.has_background) {
            layer.background_red = row.background_r;
            layer.background_green = row.background_g;
            layer.background_blue = row.background_b;
            layer.background_alpha = 255;
        }
        layer.effect_key = row.effect_key;
        layer.effect_params = alloc_effect_params();
        layer.effect_params->chain_id = row.effect_chain;
        for (int32_t p = 0; p < row.effect_param_count; ++p) {
            const LayoutEffectParam& param = row.effect_params[p];
            set_effect_param(layer.effect_params, param.position | (param.index << 16), param.value);
        }
    }
}

// A run's layer index within the layout's layers (a table error lands on the nearest layer, as
// run-time creation does).
Layer* run_layer(Frames& f, int32_t index) {
    assert(index >= 0 && index < f.layer_count());
    if (f.layer_count() == 0) return nullptr;
    return &f.layer(std::clamp(index, 0, f.layer_count() - 1));
}

// Step 7: each placement is created and put on its layer before the next one is created.
void place_runs(Frames& f, const LayoutDesc& d, std::vector<BuiltInstance>& built) {
    for (int32_t r = 0; r < d.run_count; ++r) {
        const LayoutRun& run = d.runs[r];
        Layer* layer = run_layer(f, run.layer);
        if (layer == nullptr) continue;  // a layout without layers has nowhere to put them
        for (size_t k = 0; k < run.count; ++k) {
            const LayoutPlacement& p = run.placements[k];
            FrameObject* o = p.create(p.x, p.y);
            if (o == nullptr) continue;
            built.push_back({f.add_instance(o, layer), p.on_created});
        }
    }
}

// One group of a container: its placed members by member slot (indices into `built`, or
// `missing`) and the earliest of them, at whose position and on whose layer the rest are made.
struct ContainerGroup {
    const LayoutContainer* container;
    size_t member[max_container_members];
    size_t anchor;
};
constexpr size_t missing = static_cast<size_t>(-1);

// Pairs the n-th instance of each member type among built[0, placed) into group n, in group
// order. Only the layout's own placements pair; a tail never pairs again.
void collect_groups(const LayoutContainer& c, const std::vector<BuiltInstance>& built,
                    size_t placed, std::vector<ContainerGroup>& out) {
    const int32_t members = std::min(c.member_count, max_container_members);
    assert(c.member_count <= max_container_members);
    if (members <= 0) return;
    std::vector<size_t> of_member[max_container_members];
    for (size_t i = 0; i < placed; ++i) {
        const int32_t type = built[i].instance->type_id;
        for (int32_t m = 0; m < members; ++m) {
            if (c.members[m].type_id == type) {
                of_member[m].push_back(i);
                break;
            }
        }
    }
    size_t groups = 0;
    for (int32_t m = 0; m < members; ++m) groups = std::max(groups, of_member[m].size());
    for (size_t g = 0; g < groups; ++g) {
        ContainerGroup group{&c, {}, placed};
        for (int32_t m = 0; m < max_container_members; ++m) {
            group.member[m] = m < members && g < of_member[m].size() ? of_member[m][g] : missing;
            // The first placed member is the one placed earliest, whichever member type it has.
            if (group.member[m] != missing) group.anchor = std::min(group.anchor, group.member[m]);
        }
        out.push_back(group);
    }
}

// Step 8 for one group: creates its missing members (configuration 1, at the position and on
// the layer of the group's first placed member) and links every member to the whole group in
// member order.
void complete_group(Frames& f, const ContainerGroup& group, std::vector<BuiltInstance>& built) {
    const LayoutContainer& c = *group.container;
    const int32_t members = std::min(c.member_count, max_container_members);
    const FrameObject* anchor = built[group.anchor].instance;
    FrameObject* linked[max_container_members] = {};
    for (int32_t m = 0; m < members; ++m) {
        if (group.member[m] != missing) {
            linked[m] = built[group.member[m]].instance;
            continue;
        }
        const ContainerMember& member = c.members[m];
        if (member.create_1 == nullptr) continue;
        FrameObject* o = member.create_1(anchor->x, anchor->y);
        if (o == nullptr) continue;
        linked[m] = f.add_instance(o, anchor->layer);
        built.push_back({linked[m], member.on_created});
    }
    for (int32_t m = 0; m < members; ++m) {
        if (linked[m] == nullptr) continue;
        for (int32_t slot = 0; slot < members; ++slot) linked[m]->children[slot] = linked[slot];
    }
}

// Step 8: container by container, each container's groups in order; or, for a layout that asks
// for it, every group of every container in the placement order of its first placed member.
void link_containers(Frames& f, const LayoutDesc& d, std::vector<BuiltInstance>& built) {
    std::vector<ContainerGroup> groups;
    if (!d.groups_in_placement_order) {
        for (int32_t k = 0; k < d.container_count; ++k) {
            groups.clear();
            collect_groups(*d.containers[k], built, built.size(), groups);
            for (const ContainerGroup& g : groups) complete_group(f, g, built);
        }
        return;
    }
    const size_t placed = built.size();
    for (int32_t k = 0; k < d.container_count; ++k) {
        collect_groups(*d.containers[k], built, placed, groups);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ContainerGroup& a, const ContainerGroup& b) { return a.anchor < b.anchor; });
    for (const ContainerGroup& g : groups) complete_group(f, g, built);
}

// Step 9: every trigger sees the finished layout, container links included.
void run_created_triggers(Frames& f, const std::vector<BuiltInstance>& built) {
    GeneratedFrameState& s = frame_state(f);
    for (const BuiltInstance& b : built) {
        if (b.on_created == nullptr) continue;
        s.trigger_instance = b.instance;
        if (created_trigger_observer != nullptr) created_trigger_observer(b.on_created, b.instance);
        b.on_created(f);
    }
}

}  // namespace

void build_layout(Frames& f, const LayoutDesc& d) {
    write_frame_settings(f, d);
    build_layers(f, d);
    begin_layout_setup(f);
    if (d.include_sheet != nullptr) d.include_sheet(f);
    f.restore_global_instances();

    std::vector<BuiltInstance> built;
    place_runs(f, d, built);
    link_containers(f, d, built);
    run_created_triggers(f, built);

    run_start_of_layout_events(f);

    GeneratedFrameState& s = frame_state(f);
    s.state_loaded = s.state_load_requested;
    if (s.state_loaded != 0) load_state_at_start(f);
    s.state_load_requested = 0;
}
