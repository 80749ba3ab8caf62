#include "outsrc/frames/layout_helpers.h"

#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

#include <utility>

void layers_resize(Frames& f, uint32_t n) {
    while (static_cast<uint32_t>(f.layer_count()) < n) f.add_layer();
    while (static_cast<uint32_t>(f.layer_count()) > n && f.layers.back().instance_count == 0) {
        f.layers.pop_back();
    }
}

void string_move_assign(RuntimeString& target, RuntimeString& source) {
    target.destroy();  // a long target's text is freed, not reused
    if (&target == &source) {
        target = RuntimeString();
        return;
    }
    target = std::move(source);
    source = RuntimeString();
}

Layer& layer_by_index(Frames& f, int32_t index) { return f.layer(index); }

bool instance_visible_on_layer(const FrameObject& instance) {
    constexpr uint32_t visible_bits = 0x1u | 0x1000u;
    return (instance.flags & visible_bits) == visible_bits;
}

void layer_set_opacity(Layer& layer, float percent) {
    float opacity = percent / 100.0f;
    if (opacity < 0.0f) opacity = 0.0f;
    if (opacity > 1.0f) opacity = 1.0f;
    layer.opacity = opacity;
}
