#include "runtime/layers/layer.h"

#include <algorithm>
#include <cstring>

#include "runtime/frames/frames.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

Layer null_layer;

Layer::Layer() : ring_head_(FrameObject::RingHeadTag{}) {}

Layer::~Layer() {
    free_effect_params(effect_params);
    effect_params = nullptr;
    grid.destroy();
}

void Layer::init(int32_t new_index, double new_scale_rate, double new_parallax_x,
                 double new_parallax_y, bool new_visible) {
    offset_x = 0;
    offset_y = 0;
    effect_key = 0;
    force_own_texture = 0;
    effect_params = nullptr;
    background_alpha = 0;
    visible = new_visible ? 1 : 0;
    parallax_x = new_parallax_x;
    parallax_y = new_parallax_y;
    scale_rate = new_scale_rate;
    scale = 1.0f;
    angle = 0.0f;
    index = new_index;
    if (this != &null_layer && owner != nullptr) {
        grid.setup(owner->grid_left, owner->grid_top, owner->grid_right, owner->grid_bottom);
    }
}

FrameObject* Layer::front() const {
    return instance_count == 0 ? nullptr : ring_head_.next_in_layer;
}

FrameObject* Layer::back() const {
    return instance_count == 0 ? nullptr : ring_head_.prev_in_layer;
}

namespace {
struct ViewInputs {
    double scroll_x = 320.0, scroll_y = 180.0;
    float layout_scale = 1.0f;
    float display_scale = 1.0f;
};

ViewInputs inputs_of(const Frames* f) {
    ViewInputs in;
    if (f != nullptr) {
        in.scroll_x = f->scroll_x;
        in.scroll_y = f->scroll_y;
        in.layout_scale = f->layout_scale;
        in.display_scale = f->display_scale;
    }
    return in;
}

void canvas_size(float& w, float& h) {
    int32_t iw = 640, ih = 360;
    platform_seams.get_canvas_size(iw, ih);
    w = static_cast<float>(iw);
    h = static_cast<float>(ih);
}
}  // namespace

float Layer::effective_scale() const {
    ViewInputs in = inputs_of(owner);
    float product = scale * in.layout_scale;
    return static_cast<float>((static_cast<double>(product) - 1.0) * scale_rate + 1.0);
}

void Layer::view_centre(float& cx, float& cy) const {
    ViewInputs in = inputs_of(owner);
    cx = static_cast<float>((in.scroll_x - 320.0) * parallax_x + 320.0);
    cy = static_cast<float>((in.scroll_y - 180.0) * parallax_y + 180.0);
}

void Layer::update_view() {
    float s_scale = effective_scale();
    float c = degree_cos(angle) / s_scale;
    float s = degree_sin(angle) / s_scale;
    float cx, cy;
    view_centre(cx, cy);
    static constexpr float corners[4][2] = {{-320, -180}, {320, -180}, {-320, 180}, {320, 180}};
    for (int i = 0; i < 4; ++i) {
        float dx = corners[i][0], dy = corners[i][1];
        float px = c * dx - s * dy + cx;
        float py = s * dx + c * dy + cy;
        if (i == 0) {
            view_left = view_right = px;
            view_top = view_bottom = py;
        } else {
            view_left = std::min(view_left, px);
            view_right = std::max(view_right, px);
            view_top = std::min(view_top, py);
            view_bottom = std::max(view_bottom, py);
        }
    }
}

float Layer::get_view_left() { update_view(); return view_left; }
float Layer::get_view_top() { update_view(); return view_top; }
float Layer::get_view_right() { update_view(); return view_right; }
float Layer::get_view_bottom() { update_view(); return view_bottom; }

void Layer::layer_to_screen(float& px, float& py) const {
    ViewInputs in = inputs_of(owner);
    float k = effective_scale() * in.display_scale;
    float w, h;
    canvas_size(w, h);
    float cx = static_cast<float>((in.scroll_x - 320.0) * static_cast<float>(parallax_x) + 320.0);
    float cy = static_cast<float>((in.scroll_y - 180.0) * static_cast<float>(parallax_y) + 180.0);
    float e = px - cx;
    float f = py - cy;
    float c = degree_cos(angle);
    float s = degree_sin(angle);
    float nx = k * c * e - k * s * f + w / 2.0f;
    float ny = k * s * e + k * c * f + h / 2.0f;
    px = nx;
    py = ny;
}

float Layer::layer_to_screen_x(float px, float py) const {
    layer_to_screen(px, py);
    return px;
}

float Layer::layer_to_screen_y(float px, float py) const {
    layer_to_screen(px, py);
    return py;
}

void Layer::screen_to_layer(float& px, float& py) const {
    ViewInputs in = inputs_of(owner);
    float k = effective_scale() * in.display_scale;
    float w, h;
    canvas_size(w, h);
    float c = degree_cos(-static_cast<double>(angle)) / k;
    float s = degree_sin(-static_cast<double>(angle)) / k;
    float u = px - w / 2.0f;
    float v = py - h / 2.0f;
    double nx = (in.scroll_x - 320.0) * parallax_x - (w - 640.0f) / 2.0f + (c * u - s * v) + w / 2.0f;
    double ny = (in.scroll_y - 180.0) * parallax_y - (h - 360.0f) / 2.0f + (s * u + c * v) + h / 2.0f;
    px = static_cast<float>(nx);
    py = static_cast<float>(ny);
}

float Layer::screen_to_layer_x(float px, float py) const {
    screen_to_layer(px, py);
    return px;
}

float Layer::screen_to_layer_y(float px, float py) const {
    screen_to_layer(px, py);
    return py;
}

void Layer::set_visible(bool v) {
    uint8_t nv = v ? 1 : 0;
    if (nv == visible) return;
    visible = nv;
    for (FrameObject* o = ring_head_.next_in_layer; o != &ring_head_; o = o->next_in_layer) {
        if (v) {
            o->flags |= flag_on_visible_layer;
        } else {
            o->flags &= ~flag_on_visible_layer;
        }
    }
}

bool FrameObject::is_on_screen() {
    if (collision == nullptr || layer == nullptr) return false;
    layer->update_view();
    const CollisionBase& b = *collision;
    return !(b.left > layer->view_right || b.top > layer->view_bottom ||
             layer->view_left > b.right || layer->view_top > b.bottom);
}

bool FrameObject::is_outside_frame() {
    if (collision == nullptr || layer == nullptr) return false;
    int32_t w = frames != nullptr ? frames->width : 0;
    int32_t h = frames != nullptr ? frames->height : 0;
    float ox = static_cast<float>(layer->offset_x);
    float oy = static_cast<float>(layer->offset_y);
    const CollisionBase& b = *collision;
    return b.left + ox > static_cast<float>(w) || b.top + oy > static_cast<float>(h) ||
           b.right + ox < 0.0f || b.bottom + oy < 0.0f;
}

// Layer names by id, lower case.
namespace {
constexpr const char* kLayerNames[layer_id_count] = {
    "qelmut", "layer 0", "kv8", "hastrune", "seizurewarning", "bg", "scenebg", "scenepx2",
    "scenepx1", "stagebg", "earth", "stage", "slide2", "slide1", "slide0", "scenewater",
    "scenemask", "black", "title", "title2", "mask1", "floaties", "pxmask1", "pxmask2", "menus",
    "start", "optionsbase", "options", "controls", "inputconfirm", "qr", "curtain", "savenotif",
    "base", "objects", "pxmask", "sbpageselect", "cosmetics", "mapui", "playtype", "mapui2",
    "sky", "mask", "ui", "pause", "skymask", "px6", "px5", "px4", "px3", "px2", "px1", "smoke",
    "water", "overlay", "px7", "lava", "shop", "stagebg2", "px53", "px52", "oceanbg", "ice",
    "arenaback", "px8", "px54", "distcolor", "px51", "distcolor2", "px60", "distcolor3", "px61",
    "px62", "color", "jelly", "fg1", "fg2", "px21", "silhouette", "root", "info", "stages",
    "stickerbook", "bg2", "filter_chrma", "filter_scanlines", "filter_vignette", "filter_noise",
    "filter_hsl", "filter_color", "tools2", "catalog", "tools", "previs", "bg3", "bg4", "bg5",
    "backing", "credits",
};
static_assert(std::size(kLayerNames) == layer_id_count);

bool equals_folded(const char* a, size_t alen, const char* lower) {
    size_t blen = std::strlen(lower);
    if (alen != blen) return false;
    for (size_t i = 0; i < alen; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

int32_t layer_id_of(const char* text, size_t len) {
    if (len == 0) return -1;
    for (int32_t id = 0; id < layer_id_count; ++id) {
        if (equals_folded(text, len, kLayerNames[id])) return id;
    }
    return -1;
}
}  // namespace

int32_t layer_id_of_name(const RuntimeString& name) {
    return layer_id_of(name.data(), name.length());
}

int32_t layer_id_of_name(const char* name) {
    return name == nullptr ? -1 : layer_id_of(name, std::strlen(name));
}
