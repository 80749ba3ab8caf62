#include "runtime/draw/draw_pass.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/presentation.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"

namespace {

// Shared by every layer; made on the first drawn frame and refitted to the canvas before each use.
std::unique_ptr<render::RenderTarget> layer_target;
// Emptied at the start of each layer; keeps its capacity so a frame allocates nothing.
std::vector<FrameObject*> visible_list;

uint32_t to_byte(float unit) { return static_cast<uint32_t>(static_cast<int32_t>(unit * 255.0f)) & 0xFFu; }

void canvas_size(int32_t& w, int32_t& h) {
    const render::DisplayLayout& layout = render::get_display_layout();
    w = layout.canvas_width;
    h = layout.canvas_height;
}

}  // namespace

void apply_draw_transform(float scale, float angle) { set_draw_transform(scale, angle); }

bool layer_effect_needs_pass(uint64_t key) {
    if ((key & 0xFu) != 0) return true;
    return key != 0 && key != 544 && key != 688 && key != 720 && key != 1680;
}

float display_scale_of(int32_t canvas_width, int32_t canvas_height) {
    float by_height = static_cast<float>(canvas_height - 1) / 359.0f;
    float by_width = static_cast<float>(canvas_width - 1) / 639.0f;
    float d = std::max(by_height, by_width);
    if (d != std::floor(d)) d *= 1.0001f;
    return d;
}

bool Layer::draw(render::RenderTarget* target) {
    if (!visible) return false;
    int32_t w = 640, h = 360;
    canvas_size(w, h);
    double scroll_x = owner != nullptr ? owner->scroll_x : 320.0;
    double scroll_y = owner != nullptr ? owner->scroll_y : 180.0;
    float display_scale = owner != nullptr ? owner->display_scale : 1.0f;
    float ax = static_cast<float>((scroll_x - 320.0) * parallax_x) - static_cast<float>((w - 640) / 2);
    float ay = static_cast<float>((scroll_y - 180.0) * parallax_y) - static_cast<float>((h - 360) / 2);

    update_view();
    visible_list.clear();
    grid.collect(view_left, view_top, view_right, view_bottom, visible_list);
    std::stable_sort(visible_list.begin(), visible_list.end(),
                     [](const FrameObject* a, const FrameObject* b) { return a->z_key < b->z_key; });

    if (visible_list.empty() && background_alpha != 255) return false;
    if (target != nullptr) target->push();
    if (background_alpha == 255) {
        render::clear_target(background_red | (background_green << 8) | (background_blue << 16) |
                             0xFF000000u);
    } else if (target != nullptr) {
        render::clear_target(0);
    }
    render::renderer().view_x = -ax;
    render::renderer().view_y = -ay;
    apply_draw_transform(effective_scale() * display_scale, angle);
    for (FrameObject* o : visible_list) o->draw();
    apply_draw_transform(1.0f, 0.0f);
    if (target != nullptr) target->pop();
    return true;
}

void draw_frame(Frames& frames) {
    int32_t w = 640, h = 360;
    canvas_size(w, h);
    frames.display_scale = display_scale_of(w, h);
    render::set_viewport(0, 0, w, h);
    render::clear_target(frames.background_colour);
    if (!layer_target) layer_target = std::make_unique<render::RenderTarget>();

    render::RendererState& rs = render::renderer();
    for (int32_t i = 0; i < frames.layer_count(); ++i) {
        Layer& layer = frames.layer(i);
        uint32_t alpha = static_cast<uint32_t>(static_cast<int32_t>(layer.opacity * 255.0f)) & 0xFFu;
        if (alpha == 0 || !layer.visible) continue;
        bool needs_effect = layer_effect_needs_pass(layer.effect_key);
        if (alpha == 255 && !needs_effect && layer.force_own_texture == 0) {
            layer.draw(nullptr);
            continue;
        }
        // An effected layer composites even with nothing in view (its effect may draw from the
        // background alone), except the one named exactly "Water".
        bool draw_when_empty = needs_effect && !(layer.name == "Water");
        layer_target->fit_canvas(1.0f);
        bool drawn = layer.draw(layer_target.get());
        uint32_t source = layer_target->texture_slot;
        if (!drawn) {
            if (!draw_when_empty) continue;
            source = render::kTransparentTexture;
        }
        float tw = static_cast<float>(layer_target->width);
        float th = static_cast<float>(layer_target->height);

        rs.view_x = 0.0f;
        rs.view_y = 0.0f;
        draw_transform.scale = layer.scale * frames.layout_scale * frames.display_scale;
        EffectParamsView params(layer.effect_params);
        render::begin_effect(layer.effect_key, 0, &params, tw, th);
        rs.effect_width = tw;
        rs.effect_height = th;
        draw_transform.scale = 1.0f;

        render::set_quad_rect(0.0f, 0.0f, tw, th);
        uint32_t colour = (alpha << 24) | (to_byte(layer.red) << 16) | (to_byte(layer.green) << 8) |
                          to_byte(layer.blue);
        static constexpr float us[6] = {0, 1, 1, 1, 0, 0};
        static constexpr float vs[6] = {0, 0, 1, 1, 1, 0};
        render::QuadVertex* q = render::quad_vertices();
        for (int k = 0; k < 6; ++k) {
            q[k].colour = colour;
            q[k].u = us[k];
            q[k].v = vs[k];
        }
        render::draw_vertices(source);
        rs.current_effect = 0;
    }
}

void draw_current_frame() { draw_frame(the_frames); }

void release_draw_pass() {
    layer_target.reset();
    visible_list = {};
}
