// One layer of the current layout: its instances in z order (a ring through the instances'
// layer links), visibility, parallax, scale and angle, tint, background fill, effect and
// broadphase grid. Layers never move in memory once created: instances and the ring point into
// them.
#pragma once

#include <cstdint>

#include "runtime/layers/broadphase_grid.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

class Frames;
namespace render {
class RenderTarget;
}

// The layout view is 640 x 360 layout units, centred on the scroll position.
constexpr float view_width = 640.0f;
constexpr float view_height = 360.0f;
constexpr int32_t layer_id_count = 99;
// The fallback layer index generated code passes for a layer the frame lacks.
constexpr int32_t missing_layer_index = 0xffff;

class Layer {
public:
    Layer();
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    void init(int32_t new_index, double new_scale_rate, double new_parallax_x,
              double new_parallax_y, bool new_visible);

    // Z order (runtime/layers/z_order.cpp).
    void add_instance(FrameObject* instance);
    void renumber();
    void unlink(FrameObject* instance);
    FrameObject* front() const;  // null when empty
    FrameObject* back() const;   // null when empty
    bool is_ring_end(const FrameObject* o) const { return o == &ring_head_; }
    FrameObject* ring_head() { return &ring_head_; }

    // Draws the instances in view into `target`, or onto the current target when null
    // (runtime/draw/draw_pass.cpp). False when nothing was drawn.
    bool draw(render::RenderTarget* target);

    void update_view();
    float get_view_left();
    float get_view_top();
    float get_view_right();
    float get_view_bottom();
    // S: the layer scale and the layout scale weighed by the scale rate, in single precision.
    float effective_scale() const;

    void layer_to_screen(float& px, float& py) const;
    float layer_to_screen_x(float px, float py) const;
    float layer_to_screen_y(float px, float py) const;
    void screen_to_layer(float& px, float& py) const;
    float screen_to_layer_x(float px, float py) const;
    float screen_to_layer_y(float px, float py) const;

    void set_visible(bool v);
    void set_scale(float s) { scale = s; }

    int32_t offset_x = 0;
    int32_t offset_y = 0;

private:
    FrameObject ring_head_;

public:
    int32_t instance_count = 0;
    uint8_t visible = 0;
    double parallax_x = 1.0;
    double parallax_y = 1.0;
    double scale_rate = 1.0;
    int32_t index = 0;
    BroadphaseGrid grid;
    float red = 1.0f, green = 1.0f, blue = 1.0f, opacity = 1.0f;
    uint64_t effect_key = 0;
    float view_left = 0.0f, view_top = 0.0f, view_right = 0.0f, view_bottom = 0.0f;
    float scale = 1.0f;
    float angle = 0.0f;
    EffectParams* effect_params = nullptr;  // owned
    uint8_t force_own_texture = 0;
    uint8_t background_red = 0, background_green = 0, background_blue = 0, background_alpha = 0;
    RuntimeString name;
    // The game state whose scroll and scale this layer follows; set when the frame creates it.
    Frames* owner = nullptr;

private:
    void view_centre(float& cx, float& cy) const;
};

// The layer null instances stand on; outside any frame.
extern Layer null_layer;

// Layer id (0 to 98) of a layer name, ASCII case ignored; -1 for any other name.
int32_t layer_id_of_name(const RuntimeString& name);
int32_t layer_id_of_name(const char* name);
