#include "runtime/kinds/quads/quad_kinds.h"

#include <algorithm>
#include <cmath>

#include "platform/render/effects.h"
#include "platform/render/renderer.h"
#include "runtime/draw/draw_pass.h"

uint32_t ensure_texture(render::Image* image) {
    if (image == nullptr) return render::kNoTexture;
    if (image->texture == render::kNoTexture) {
        if (!image->pixels) image->load();
        image->upload();
    }
    return image->texture;
}

uint32_t pack_unit_colour(float red, float green, float blue, float opacity) {
    auto byte = [](float unit) { return static_cast<uint32_t>(static_cast<int32_t>(unit * 255.0f)) & 0xFFu; };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16) | (byte(opacity) << 24);
}

namespace {
constexpr int quad_corner[6] = {0, 1, 2, 2, 3, 0};

void set_texture_address(uint32_t slot, uint32_t address) {
    if (render::TextureEntry* e = render::texture_entry(slot)) e->address = address;
}
}  // namespace

void set_quad_corner_colours(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
    const uint32_t c[4] = {render::to_d3d_colour(c0), render::to_d3d_colour(c1),
                           render::to_d3d_colour(c2), render::to_d3d_colour(c3)};
    render::QuadVertex* q = render::quad_vertices();
    for (int i = 0; i < 6; ++i) q[i].colour = c[quad_corner[i]];
}

void set_quad_corner_uvs(const float uv[8]) {
    render::QuadVertex* q = render::quad_vertices();
    for (int i = 0; i < 6; ++i) {
        q[i].u = uv[quad_corner[i] * 2];
        q[i].v = uv[quad_corner[i] * 2 + 1];
    }
}

// ---- TiledBackground

TiledBackground::TiledBackground(double x0, double y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    FrameObject::collision = &collision;
    own_time_scale = -1.0f;
}

TiledBackground::~TiledBackground() { collision.remove_from_grid(); }

float TiledBackground::get_dt() { return get_scaled_dt(); }

void TiledBackground::release() {
    this->~TiledBackground();
    tiled_background_pool().give_back(this);
}

namespace {
// A non-zero angle makes the box collide as a rotated rectangle.
void store_box_angle(FrameObject& o, BoxCollision& box, float degrees) {
    box.angle = degrees;
    if (degrees != 0.0f) {
        o.flags |= flag_box_collision;
    } else {
        o.flags &= ~flag_box_collision;
    }
    box.update_bbox();
}
}  // namespace

void TiledBackground::set_angle(float degrees) { store_box_angle(*this, collision, degrees); }

void TiledBackground::set_size(float w, float h) {
    width = w;
    height = h;
    collision.update_bbox();
}

void TiledBackground::set_width(float w) {
    width = w;
    collision.update_bbox();
}

void TiledBackground::set_height(float h) {
    height = h;
    collision.update_bbox();
}

void TiledBackground::draw() {
    uint32_t texture = ensure_texture(image);
    if (texture == render::kNoTexture) return;
    set_texture_address(texture, D3DTADDRESS_WRAP);
    uint32_t colour = pack_unit_colour(red, green, blue, opacity);
    float c[8];
    for (int i = 0; i < 8; i += 2) {
        c[i] = static_cast<float>(x + collision.corners[i]);
        c[i + 1] = static_cast<float>(y + collision.corners[i + 1]);
    }
    float w = static_cast<float>(image->width);
    float h = static_cast<float>(image->height);
    float u0 = -image_offset_x / w;
    float v0 = -image_offset_y / h;
    float u1 = u0 + width / w;
    float v1 = v0 + height / h;
    const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};

    render::RendererState& rs = render::renderer();
    rs.suppress_expansion = true;
    EffectParamsView params(effect_params);
    render::begin_effect(effect_bits, flags, &params, w, h);
    render::set_quad_corners(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    set_quad_corner_colours(colour, colour, colour, colour);
    set_quad_corner_uvs(uv);
    render::draw_vertices(texture);
    render::end_effect(effect_bits, flags);
    rs.suppress_expansion = false;
}

// ---- NinePatch

NinePatch::NinePatch(int32_t x0, int32_t y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    FrameObject::collision = &collision;
    own_time_scale = -1.0f;
}

NinePatch::~NinePatch() { collision.remove_from_grid(); }

float NinePatch::get_dt() { return get_scaled_dt(); }

void NinePatch::release() {
    this->~NinePatch();
    nine_patch_pool().give_back(this);
}

void NinePatch::set_angle(float degrees) { store_box_angle(*this, collision, degrees); }

void NinePatch::set_size(float w, float h) {
    width = w;
    height = h;
    collision.update_bbox();
}

void NinePatch::set_width(float w) {
    width = std::trunc(w);
    collision.update_bbox();
}

void NinePatch::set_height(float h) {
    height = std::trunc(h);
    collision.update_bbox();
}

namespace {
struct PatchQuad {
    float x, y, cos, sin;  // turning centre and its cosine and sine
    float w, h, ox, oy, rw, rh;  // image size and stored rectangle
    uint32_t texture;

    // Draws destination (dx, dy, dw, dh) showing source pixels (sx, sy, sw, sh).
    void draw(float dx, float dy, float dw, float dh, float sx, float sy, float sw, float sh) const {
        float px[4] = {dx, dx + dw, dx + dw, dx};
        float py[4] = {dy, dy, dy + dh, dy + dh};
        float c[8];
        for (int i = 0; i < 4; ++i) {
            c[i * 2] = x + (px[i] - x) * cos - (py[i] - y) * sin;
            c[i * 2 + 1] = y + (px[i] - x) * sin + (py[i] - y) * cos;
        }
        float u0 = ((sx / w) - ox / w) * (w / rw);
        float u1 = (((sx + sw) / w) - ox / w) * (w / rw);
        float v0 = ((sy / h) - oy / h) * (h / rh);
        float v1 = (((sy + sh) / h) - oy / h) * (h / rh);
        const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
        render::set_quad_corners(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        set_quad_corner_uvs(uv);
    }
};
}  // namespace

void NinePatch::draw() {
    uint32_t texture = ensure_texture(image);
    if (texture == render::kNoTexture || image->rect_width <= 0 || image->rect_height <= 0) return;
    PatchQuad q;
    q.w = static_cast<float>(image->width);
    q.h = static_cast<float>(image->height);
    q.rw = static_cast<float>(image->rect_width);
    q.rh = static_cast<float>(image->rect_height);
    q.ox = static_cast<float>(image->rect_x);
    q.oy = static_cast<float>(image->rect_y);
    q.texture = texture;
    q.x = static_cast<float>(x);
    q.y = static_cast<float>(y);
    float a = collision.angle;
    q.cos = 1.0f;
    q.sin = 0.0f;
    if (a != 0.0f) {
        q.cos = (a == 90.0f || a == 270.0f) ? 0.0f : static_cast<float>(std::cos(a / 57.29577951308232));
        q.sin = a == 180.0f ? 0.0f : static_cast<float>(std::sin(a / 57.29577951308232));
    }
    uint32_t colour = pack_unit_colour(red, green, blue, opacity);

    EffectParamsView params(effect_params);
    render::begin_effect(effect_bits, flags, &params, q.rw, q.rh);
    const float src_x[4] = {0.0f, static_cast<float>(left_margin),
                            std::trunc(q.w - static_cast<float>(right_margin)), q.w};
    const float src_y[4] = {0.0f, static_cast<float>(top_margin),
                            std::trunc(q.h - static_cast<float>(bottom_margin)), q.h};
    float full_w = std::trunc(width);
    float full_h = std::trunc(height);
    // A rectangle smaller than its two margins would give a negative middle: it is drawn as
    // empty instead of mirrored.
    const float dst_w[3] = {static_cast<float>(left_margin),
                            std::max(0.0f, full_w - left_margin - right_margin),
                            static_cast<float>(right_margin)};
    const float dst_h[3] = {static_cast<float>(top_margin),
                            std::max(0.0f, full_h - top_margin - bottom_margin),
                            static_cast<float>(bottom_margin)};
    float col_x[3], row_y[3];
    col_x[0] = std::trunc(q.x - full_w * collision.hotspot_x);
    col_x[1] = std::trunc(col_x[0] + dst_w[0]);
    col_x[2] = std::trunc(col_x[1] + dst_w[1]);
    row_y[0] = std::trunc(q.y - full_h * collision.hotspot_y);
    row_y[1] = std::trunc(row_y[0] + dst_h[0]);
    row_y[2] = std::trunc(row_y[1] + dst_h[1]);

    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            float dw = dst_w[c], dh = dst_h[r];
            if (dw == 0.0f || dh == 0.0f) continue;
            float sx = src_x[c], sy = src_y[r];
            float sw = src_x[c + 1] - sx, sh = src_y[r + 1] - sy;
            uint8_t fill = (c == 1 && r == 1) ? centre_fill : edge_fill;
            if (fill != 0 || sw <= 2.0f || sh <= 2.0f) {
                if (sw <= 0.0f || sh <= 0.0f) continue;
                q.draw(col_x[c], row_y[r], dw, dh, sx, sy, sw, sh);
                set_quad_corner_colours(colour, colour, colour, colour);
                render::draw_vertices(texture);
                continue;
            }
            float right = col_x[c] + dw, bottom = row_y[r] + dh;
            for (float cx = col_x[c]; cx < right; cx += sw) {
                float cw = std::min(sw, right - cx);
                for (float cy = row_y[r]; cy < bottom; cy += sh) {
                    float ch = std::min(sh, bottom - cy);
                    q.draw(cx, cy, cw, ch, sx, sy, cw, ch);
                    set_quad_corner_colours(colour, colour, colour, colour);
                    render::draw_vertices(texture);
                }
            }
        }
    }
    render::end_effect(effect_bits, flags);
}

// ---- TextObject

TextObject::TextObject(int32_t x0, int32_t y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    FrameObject::collision = &collision;
}

TextObject::~TextObject() { collision.remove_from_grid(); }

void TextObject::release() {
    this->~TextObject();
    text_object_pool().give_back(this);
}

void TextObject::set_text(const RuntimeString& new_text) {
    text.assign(new_text);
    text_changed = true;
}

Pool<TiledBackground>& tiled_background_pool() {
    static Pool<TiledBackground> pool;
    return pool;
}

Pool<NinePatch>& nine_patch_pool() {
    static Pool<NinePatch> pool;
    return pool;
}

Pool<TextObject>& text_object_pool() {
    static Pool<TextObject> pool;
    return pool;
}

TiledBackground& null_tiled_background() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static TiledBackground* instance = [] {
        auto* o = new TiledBackground(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}

NinePatch& null_nine_patch() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static NinePatch* instance = [] {
        auto* o = new NinePatch(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}

TextObject& null_text_object() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static TextObject* instance = [] {
        auto* o = new TextObject(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}
