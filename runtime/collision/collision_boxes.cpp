#include <algorithm>
#include <cmath>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"

namespace {
constexpr double degrees_per_radian = 57.29577951308232;

void order(float& a, float& b) {
    if (b < a) std::swap(a, b);
}

// Position sums are formed in double precision and stored as floats.
float at(double position, float offset) {
    return static_cast<float>(position + static_cast<double>(offset));
}
}  // namespace

CollisionBase::~CollisionBase() { remove_from_grid(); }

void CollisionBase::refresh_grid() {
    if (broadphase_handle == -1 || owner == nullptr || owner->layer == nullptr) return;
    owner->layer->grid.move(broadphase_handle, *this);
}

void CollisionBase::remove_from_grid() {
    if (broadphase_handle == -1) return;
    if (owner != nullptr && owner->layer != nullptr) owner->layer->grid.remove(broadphase_handle);
    broadphase_handle = -1;
}

BoxCollision::BoxCollision() {
    collision_flags = collision_flag_not_sprite;
    collision_kind = collision_kind_other;
    shape = CollisionShape::box;
}

BoxCollision::~BoxCollision() { remove_from_grid(); }

void BoxCollision::update_bbox() {
    if (owner == nullptr) return;
    float w = owner->width;
    float h = owner->height;
    float l = -hotspot_x * w;
    float t = -hotspot_y * h;
    float r = l + w;
    float b = t + h;
    if (angle == 0.0f) {
        const float c[8] = {l, t, r, t, r, b, l, b};
        std::copy(std::begin(c), std::end(c), corners);
        left = at(owner->x, l);
        right = at(owner->x, r);
        top = at(owner->y, t);
        bottom = at(owner->y, b);
        order(left, right);
        order(top, bottom);
    } else {
        double a = -static_cast<double>(angle);
        float cs = (a == 90.0 || a == 270.0)
                       ? 0.0f
                       : static_cast<float>(std::cos(static_cast<float>(a / degrees_per_radian)));
        float sn = a == 180.0
                       ? 0.0f
                       : static_cast<float>(std::sin(static_cast<float>(a / degrees_per_radian)));
        const float src[8] = {l, t, r, t, r, b, l, b};
        float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
        for (int i = 0; i < 4; ++i) {
            float px = src[2 * i], py = src[2 * i + 1];
            float nx = px * cs + py * sn;
            float ny = py * cs - px * sn;
            corners[2 * i] = nx;
            corners[2 * i + 1] = ny;
            if (i == 0) {
                min_x = max_x = nx;
                min_y = max_y = ny;
            } else {
                min_x = std::min(min_x, nx);
                max_x = std::max(max_x, nx);
                min_y = std::min(min_y, ny);
                max_y = std::max(max_y, ny);
            }
        }
        left = at(owner->x, min_x);
        right = at(owner->x, max_x);
        top = at(owner->y, min_y);
        bottom = at(owner->y, max_y);
    }
    refresh_grid();
}

SpriteCollision::SpriteCollision() {
    collision_flags = 0;
    collision_kind = collision_kind_sprite_plain;
    shape = CollisionShape::sprite;
}

SpriteCollision::~SpriteCollision() { remove_from_grid(); }

void SpriteCollision::update_shape() {
    collision_flags &= ~collision_flag_polygon_valid;
    float iw = image != nullptr ? static_cast<float>(image->width) : 0.0f;
    float ih = image != nullptr ? static_cast<float>(image->height) : 0.0f;
    if (scale_x == 1.0f && scale_y == 1.0f && angle == 0.0f) {
        box_width = iw;
        box_height = ih;
        hotspot_in_box_x = hotspot_x;
        hotspot_in_box_y = hotspot_y;
        box_offset_x = box_offset_y = 0.0f;
        collision_kind = (collision_flags & collision_flag_not_sprite)
                             ? collision_kind_sprite_plain_flagged
                             : collision_kind_sprite_plain;
    } else {
        collision_kind = collision_kind_sprite_transformed;
        float sw = iw * scale_x;
        float sh = ih * scale_y;
        if (angle == 0.0f) {
            box_offset_x = box_offset_y = 0.0f;
            box_width = sw;
            box_height = sh;
            hotspot_in_box_x = scale_x * hotspot_x;
            hotspot_in_box_y = scale_y * hotspot_y;
        } else {
            float x0 = std::min(sw, 0.0f), y0 = std::min(sh, 0.0f);
            float x1 = std::max(sw, 0.0f), y1 = std::max(sh, 0.0f);
            const float pts[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
            float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
            for (int i = 0; i < 4; ++i) {
                float px = pts[2 * i], py = pts[2 * i + 1];
                float nx = cosine * px + sine * py;
                float ny = cosine * py - sine * px;
                if (i == 0) {
                    min_x = max_x = nx;
                    min_y = max_y = ny;
                } else {
                    min_x = std::min(min_x, nx);
                    max_x = std::max(max_x, nx);
                    min_y = std::min(min_y, ny);
                    max_y = std::max(max_y, ny);
                }
            }
            box_offset_x = min_x;
            box_offset_y = min_y;
            box_width = max_x - min_x;
            box_height = max_y - min_y;
            float hx = scale_x * hotspot_x;
            float hy = scale_y * hotspot_y;
            hotspot_in_box_x = cosine * hx + sine * hy - box_offset_x;
            hotspot_in_box_y = cosine * hy - sine * hx - box_offset_y;
        }
    }
    update_bbox();
}

void SpriteCollision::update_bbox() {
    if (owner == nullptr) return;
    left = static_cast<float>(owner->x - static_cast<double>(hotspot_in_box_x));
    right = left + box_width;
    top = static_cast<float>(owner->y - static_cast<double>(hotspot_in_box_y));
    bottom = top + box_height;
    order(left, right);
    order(top, bottom);
    refresh_grid();
}

const float* SpriteCollision::transform_polygon(const float* polygon, uint32_t floats) {
    if (collision_flags & collision_flag_polygon_valid) return polygon_cache;
    collision_flags |= collision_flag_polygon_valid;
    // The cache holds 9 vertices: a longer polygon is cut there rather than overrunning it.
    uint32_t n = std::min(floats, polygon_max_floats) & ~1u;
    float iw = image != nullptr ? static_cast<float>(image->width) : 0.0f;
    float ih = image != nullptr ? static_cast<float>(image->height) : 0.0f;
    for (uint32_t i = 0; polygon != nullptr && i < n; i += 2) {
        float b = iw * scale_x * polygon[i];
        float a = ih * scale_y * polygon[i + 1];
        polygon_cache[i] = b * cosine + a * sine;
        polygon_cache[i + 1] = a * cosine - b * sine;
    }
    return polygon_cache;
}

SpriteFontCollision::SpriteFontCollision() {
    collision_flags = collision_flag_not_sprite;
    collision_kind = collision_kind_other;
    shape = CollisionShape::sprite_font;
}

SpriteFontCollision::~SpriteFontCollision() { remove_from_grid(); }

void SpriteFontCollision::update_bbox() {
    if (owner == nullptr) return;
    float w = owner->width;
    float h = owner->height;
    left = at(owner->x, -hotspot_x * w);
    top = at(owner->y, -hotspot_y * h);
    right = left + w;
    bottom = top + h;
    order(left, right);
    order(top, bottom);
    refresh_grid();
}

TilemapCollision::TilemapCollision() {
    collision_flags = collision_flag_not_sprite;
    collision_kind = collision_kind_other;
    shape = CollisionShape::tilemap;
}

TilemapCollision::~TilemapCollision() { remove_from_grid(); }

void TilemapCollision::update_bbox() {
    if (owner == nullptr) return;
    left = static_cast<float>(owner->x);
    top = static_cast<float>(owner->y);
    right = at(owner->x, owner->width);
    bottom = at(owner->y, owner->height);
    order(left, right);
    order(top, bottom);
    refresh_grid();
}
