#include "runtime/kinds/tilemap/tilemap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/effects.h"
#include "platform/render/renderer.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/layers/layer.h"

Tilemap::Tilemap(int32_t x0, int32_t y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    collision.grid = &grid;
    FrameObject::collision = &collision;
    flags |= flag_tilemap_collision;
}

Tilemap::~Tilemap() { collision.remove_from_grid(); }

void Tilemap::release() {
    this->~Tilemap();
    tilemap_pool().give_back(this);
}

void Tilemap::draw() {
    drawn_first_column = drawn_end_column = drawn_first_row = drawn_end_row = 0;
    uint32_t texture = ensure_texture(image);
    if (texture == render::kNoTexture || grid.tiles == nullptr || grid.tile_width <= 0 ||
        grid.tile_height <= 0 || image->rect_width <= 0 || image->rect_height <= 0) {
        return;
    }
    if (render::TextureEntry* e = render::texture_entry(texture)) e->address = D3DTADDRESS_CLAMP;
    const float rw = static_cast<float>(image->rect_width);
    const float rh = static_cast<float>(image->rect_height);
    const int32_t ox = image->rect_x, oy = image->rect_y;
    const int32_t per_row = image->width / grid.tile_width;
    if (per_row <= 0) return;
    const float tw = static_cast<float>(grid.tile_width);
    const float th = static_cast<float>(grid.tile_height);

    const int32_t cols = static_cast<int32_t>(std::min(static_cast<float>(grid.columns), width / tw));
    const int32_t rws = static_cast<int32_t>(std::min(static_cast<float>(grid.rows), height / th));
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    Layer* l = layer != nullptr ? layer : &null_layer;
    const int32_t first_col = std::max(0, static_cast<int32_t>(std::floor((std::max(fx, l->view_left) - fx) / tw)));
    const int32_t end_col = std::min(cols, static_cast<int32_t>(std::ceil((std::min(fx + tw * static_cast<float>(cols), l->view_right) - fx) / tw)));
    const int32_t first_row = std::max(0, static_cast<int32_t>(std::floor((std::max(fy, l->view_top) - fy) / th)));
    const int32_t end_row = std::min(rws, static_cast<int32_t>(std::ceil((std::min(fy + th * static_cast<float>(rws), l->view_bottom) - fy) / th)));
    drawn_first_column = first_col;
    drawn_end_column = end_col;
    drawn_first_row = first_row;
    drawn_end_row = end_row;

    EffectParamsView params(effect_params);
    render::begin_effect(effect_bits, flags, &params, rw, rh);
    // A 1/32-pixel inset keeps neighbouring tileset cells from bleeding in.
    constexpr float inset = 0.03125f;
    for (int32_t r = first_row; r < end_row; ++r) {
        for (int32_t c = first_col; c < end_col; ++c) {
            size_t cell = static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c);
            uint16_t t = grid.tiles[cell];
            if (t == empty_tile) continue;
            uint8_t tile_flags = grid.tile_flags != nullptr ? grid.tile_flags[cell] : 0;
            float sx = static_cast<float>(grid.tile_width * (t % per_row) - ox);
            float sy = static_cast<float>(grid.tile_height * (t / per_row) - oy);
            float ul = (sx + inset) / rw, ur = (sx + tw - inset) / rw;
            float vt = (sy + inset) / rh, vb = (sy + th - inset) / rh;
            float left = static_cast<float>(x + static_cast<double>(grid.tile_width) * c);
            float top = static_cast<float>(y + static_cast<double>(grid.tile_height) * r);
            float right = left + tw, bottom = top + th;
            if (tile_flags & tile_mirrored) std::swap(left, right);
            if (tile_flags & tile_flipped) std::swap(top, bottom);
            if (tile_flags & tile_diagonal) {
                render::set_quad_corners(left, top, left, bottom, right, bottom, right, top);
            } else {
                render::set_quad_rect(left, top, right, bottom);
            }
            const float uv[8] = {ul, vt, ur, vt, ur, vb, ul, vb};
            set_quad_corner_uvs(uv);
            set_quad_corner_colours(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
            render::draw_vertices(texture);
        }
    }
    render::end_effect(effect_bits, flags);
}

Pool<Tilemap>& tilemap_pool() {
    static Pool<Tilemap> pool;
    return pool;
}

Tilemap& null_tilemap() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static Tilemap* instance = [] {
        auto* o = new Tilemap(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}
