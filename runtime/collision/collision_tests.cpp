#include "runtime/collision/collision_tests.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/renderer.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {
enum class Shape { box, polygon, rotated_box, tilemap };

Shape shape_of(const FrameObject* o) {
    const CollisionBase* c = o->collision;
    uint32_t f = o->flags;
    if ((f & flag_polygon_collision) && c->shape == CollisionShape::sprite) return Shape::polygon;
    if ((f & flag_box_collision) && c->shape == CollisionShape::box) return Shape::rotated_box;
    if ((f & flag_tilemap_collision) && c->shape == CollisionShape::tilemap) return Shape::tilemap;
    return Shape::box;
}

// Truncation toward zero that stays defined for NaN and out-of-range values.
int32_t trunc_int(float v) {
    constexpr float limit = 2147483520.0f;  // largest float below 2^31
    if (std::isnan(v)) return 0;
    if (v >= limit) return 2147483520;
    if (v <= -limit) return -2147483520;
    return static_cast<int32_t>(v);
}

struct LayerView {
    double parallax_x = 1.0, parallax_y = 1.0;
    float scale = 1.0f;
};

LayerView view_of(const FrameObject* o) {
    LayerView v;
    if (o->layer != nullptr) {
        v.parallax_x = o->layer->parallax_x;
        v.parallax_y = o->layer->parallax_y;
        v.scale = o->layer->scale;
    }
    return v;
}

LayerView view_of(const Layer* l) {
    LayerView v;
    if (l != nullptr) {
        v.parallax_x = l->parallax_x;
        v.parallax_y = l->parallax_y;
        v.scale = l->scale;
    }
    return v;
}

bool same_view(const LayerView& va, const LayerView& vb) {
    return va.parallax_x == vb.parallax_x && va.parallax_y == vb.parallax_y && va.scale == vb.scale;
}

bool same_mapping(const FrameObject* a, const FrameObject* b) {
    return a->layer == b->layer || same_view(view_of(a), view_of(b));
}

// The offset that moves a's box (a on layer view la, moved by dx, dy) into layer view lb: the
// layers' scroll offsets differ by their parallax, and their scales move the box's centre about
// the view centre.
void mapping_offset(const FrameObject* a, const LayerView& la, const LayerView& lb, int32_t dx,
                    int32_t dy, int32_t& ox, int32_t& oy) {
    const Frames* f = a->frames != nullptr ? a->frames : &the_frames;
    const CollisionBase& ba = *a->collision;
    float ga = static_cast<float>(f->view_left * la.parallax_x);
    float ea = static_cast<float>(f->view_top * la.parallax_y);
    float gb = static_cast<float>(f->view_left * lb.parallax_x);
    float eb = static_cast<float>(f->view_top * lb.parallax_y);
    ox = trunc_int(gb - ga + static_cast<float>(dx));
    oy = trunc_int(eb - ea + static_cast<float>(dy));
    // A layer of scale 0 shows nothing to map from; its instances keep the unscaled offset.
    if (lb.scale == 0.0f) return;
    float c = la.scale / lb.scale;
    if (c == 1.0f) return;
    float cx = (ba.left + ba.right) / 2.0f;
    float cy = (ba.top + ba.bottom) / 2.0f;
    ox = trunc_int((cx - (ga + 320.0f)) * c + (ga + 320.0f) - cx + static_cast<float>(ox));
    oy = trunc_int((cy - (ea + 180.0f)) * c + (ea + 180.0f) - cy + static_cast<float>(oy));
}

// Points of a against points of b, a moved by (dx, dy).
bool shapes_meet(FrameObject* a, const CollisionPolygon& pa, FrameObject* b,
                 const CollisionPolygon& pb, int32_t dx, int32_t dy) {
    if (pa.count == 0 || pb.count == 0) return false;
    float d = static_cast<float>(b->x - (dx + a->x));
    float e = static_cast<float>(b->y - (dy + a->y));
    return point_in_polygon(pa, pb.points[0] + d, pb.points[1] + e) ||
           point_in_polygon(pb, pa.points[0] - d, pa.points[1] - e) ||
           polygon_edges_intersect(pa, pb, d, e);
}

bool refine(FrameObject* a, FrameObject* b, int32_t ox, int32_t oy) {
    Shape sa = shape_of(a), sb = shape_of(b);
    switch (sa) {
        case Shape::box:
            if (sb == Shape::polygon) return FrameObject::overlaps_polygon_rect(b, a, -ox, -oy);
            return FrameObject::overlaps_box(a, b, ox, oy);
        case Shape::polygon:
            switch (sb) {
                case Shape::box: return FrameObject::overlaps_polygon_rect(a, b, ox, oy);
                case Shape::polygon: return shapes_meet(a, shape_points(a), b, shape_points(b), ox, oy);
                case Shape::rotated_box: return FrameObject::overlaps_polygon_box(a, b, ox, oy);
                case Shape::tilemap: return FrameObject::overlaps_tilemap(a, b, ox, oy);
            }
            return false;
        case Shape::rotated_box:
            switch (sb) {
                case Shape::polygon: return FrameObject::overlaps_polygon_box(b, a, -ox, -oy);
                case Shape::rotated_box:
                    return shapes_meet(a, shape_points(a), b, shape_points(b), ox, oy);
                default: return FrameObject::overlaps_box(a, b, ox, oy);
            }
        case Shape::tilemap:
            switch (sb) {
                case Shape::box: return FrameObject::overlaps_box(a, b, ox, oy);
                case Shape::polygon: return FrameObject::overlaps_tilemap(b, a, -ox, -oy);
                default: return false;  // a tile map never meets a rotated box or a tile map
            }
    }
    return false;
}

float min_of(float a, float b) { return b < a ? b : a; }
float max_of(float a, float b) { return a < b ? b : a; }
}  // namespace

bool boxes_touch(const CollisionBase& p, const CollisionBase& q) {
    return p.right >= q.left && p.bottom >= q.top && q.right >= p.left && q.bottom >= p.top;
}

bool point_in_polygon(const CollisionPolygon& a, float x, float y) {
    if (a.count < 1 || a.points == nullptr) return false;
    bool inside = false;
    const float* p = a.points;
    for (uint32_t i = 0, j = a.count - 1; i < a.count; j = i++) {
        float xi = p[2 * i], yi = p[2 * i + 1];
        float xj = p[2 * j], yj = p[2 * j + 1];
        if ((y < yi) != (y < yj) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool polygon_edges_intersect(const CollisionPolygon& a, const CollisionPolygon& b, float dx,
                             float dy) {
    if (a.count == 0 || b.count == 0 || a.points == nullptr || b.points == nullptr) return false;
    const float* pa = a.points;
    const float* pb = b.points;
    for (uint32_t i = 0, pi = a.count - 1; i < a.count; pi = i++) {
        float ax0 = pa[2 * pi], ay0 = pa[2 * pi + 1];  // previous vertex
        float ax1 = pa[2 * i], ay1 = pa[2 * i + 1];    // current vertex
        float a_min_x = min_of(ax0, ax1), a_max_x = max_of(ax0, ax1);
        float a_min_y = min_of(ay0, ay1), a_max_y = max_of(ay0, ay1);
        for (uint32_t k = 0, pk = b.count - 1; k < b.count; pk = k++) {
            float bx0 = pb[2 * pk] + dx, by0 = pb[2 * pk + 1] + dy;
            float bx1 = pb[2 * k] + dx, by1 = pb[2 * k + 1] + dy;
            if (min_of(bx0, bx1) > a_max_x || max_of(bx0, bx1) < a_min_x) continue;
            if (min_of(by0, by1) > a_max_y || max_of(by0, by1) < a_min_y) continue;
            float dax = ax0 - ax1, day = ay0 - ay1;
            float dbx = bx0 - bx1, dby = by0 - by1;
            float mx = (bx0 + bx1) - (ax0 + ax1);
            float my = (by0 + by1) - (ay0 + ay1);
            float d = dbx * day - dby * dax;
            float n1 = dbx * my - dby * mx;
            float n2 = dax * my - day * mx;
            float ad = std::fabs(d);
            if (std::fabs(n1) <= ad && std::fabs(n2) <= ad) return true;
        }
    }
    return false;
}

int polygon_overlaps_polygon(const CollisionPolygon& a, const CollisionPolygon& b, float dx,
                             float dy) {
    if (a.count == 0 || b.count == 0) return 0;
    if (point_in_polygon(a, b.points[0] + dx, b.points[1] + dy)) return 1;
    if (point_in_polygon(b, a.points[0] - dx, a.points[1] - dy)) return 2;
    if (polygon_edges_intersect(a, b, dx, dy)) return 3;
    return 0;
}

bool layer_mapping_offset(const FrameObject* a, const Layer* layer, int32_t& ox, int32_t& oy) {
    ox = oy = 0;
    if (a->collision == nullptr || a->layer == layer) return false;
    LayerView la = view_of(a), lb = view_of(layer);
    if (same_view(la, lb)) return false;
    mapping_offset(a, la, lb, 0, 0, ox, oy);
    return true;
}

CollisionPolygon shape_points(FrameObject* o) {
    CollisionPolygon p;
    if (o->collision == nullptr) return p;
    Shape s = shape_of(o);
    if (s == Shape::polygon) {
        auto* sc = static_cast<SpriteCollision*>(o->collision);
        uint32_t floats = std::min(sc->frame_polygon_floats, SpriteCollision::polygon_max_floats);
        if (sc->frame_polygon == nullptr || floats < 2) return p;
        p.points = sc->transform_polygon(sc->frame_polygon, sc->frame_polygon_floats);
        p.count = floats / 2;
    } else if (s == Shape::rotated_box) {
        p.points = static_cast<BoxCollision*>(o->collision)->corners;
        p.count = 4;
    }
    return p;
}

bool FrameObject::overlaps(FrameObject* a, FrameObject* b) { return overlaps_at(a, b, 0, 0); }

bool FrameObject::overlaps_at(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy) {
    if (a == b || a == nullptr || b == nullptr) return false;
    if (((a->flags | b->flags) & flag_no_collisions) != 0) return false;
    if (a->collision == nullptr || b->collision == nullptr) return false;
    const CollisionBase& ba = *a->collision;
    const CollisionBase& bb = *b->collision;
    if (dx == 0 && dy == 0 && same_mapping(a, b)) {
        if (!boxes_touch(ba, bb)) return false;
        return refine(a, b, 0, 0);
    }
    int32_t ox, oy;
    mapping_offset(a, view_of(a), view_of(b), dx, dy, ox, oy);
    if (!overlaps_box(a, b, ox, oy)) return false;
    return refine(a, b, ox, oy);
}

bool FrameObject::overlaps_box(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy) {
    const CollisionBase& p = *a->collision;
    const CollisionBase& q = *b->collision;
    float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    return q.left <= p.right + fx && p.bottom + fy >= q.top && p.left + fx <= q.right &&
           p.top + fy <= q.bottom;
}

bool FrameObject::overlaps_polygon_box(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy) {
    return shapes_meet(a, shape_points(a), b, shape_points(b), dx, dy);
}

bool FrameObject::overlaps_polygon_rect(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy) {
    if (!overlaps_box(a, b, dx, dy)) return false;
    const CollisionBase& q = *b->collision;
    float l = static_cast<float>(q.left - b->x), r = static_cast<float>(q.right - b->x);
    float t = static_cast<float>(q.top - b->y), bt = static_cast<float>(q.bottom - b->y);
    const float corners[8] = {l, t, r, t, r, bt, l, bt};
    return shapes_meet(a, shape_points(a), b, CollisionPolygon{corners, 4}, dx, dy);
}

bool FrameObject::overlaps_tilemap(FrameObject* a, FrameObject* t, int32_t dx, int32_t dy) {
    if (t->collision == nullptr || t->collision->shape != CollisionShape::tilemap) return false;
    const TileGridView* g = static_cast<TilemapCollision*>(t->collision)->grid;
    if (g == nullptr || g->tiles == nullptr || g->tile_width <= 0 || g->tile_height <= 0 ||
        g->columns <= 0 || g->rows <= 0) {
        return false;
    }
    CollisionPolygon pa = shape_points(a);
    if (pa.count == 0) return false;
    const CollisionBase& box_a = *a->collision;
    const CollisionBase& box_t = *t->collision;
    float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    float tw = static_cast<float>(g->tile_width), th = static_cast<float>(g->tile_height);

    int32_t first_row = trunc_int(std::ceil((max_of(box_t.top, box_a.top + fy) - box_t.top) / th - 1.0f));
    first_row = std::clamp(first_row, 0, g->rows - 1);
    int32_t end_row = trunc_int(std::floor((min_of(box_t.bottom, box_a.bottom + fy) - box_t.top) / th + 1.0f));
    end_row = std::max(std::min(end_row, g->rows), 1);
    int32_t first_col = trunc_int(std::ceil((max_of(box_t.left, box_a.left + fx) - box_t.left) / tw - 1.0f));
    first_col = std::clamp(first_col, 0, g->columns - 1);
    int32_t end_col = trunc_int(std::floor((min_of(box_t.right, box_a.right + fx) - box_t.left) / tw + 1.0f));
    end_col = std::max(std::min(end_col, g->columns), 1);

    for (int32_t i = first_row; i < end_row; ++i) {
        for (int32_t j = first_col; j < end_col; ++j) {
            size_t cell = static_cast<size_t>(i) * static_cast<size_t>(g->columns) + static_cast<size_t>(j);
            uint16_t index = g->tiles[cell];
            if (index == empty_tile) continue;
            // A tile whose shape the table lacks has nothing to collide with.
            if (g->shapes == nullptr || index >= g->shape_count) continue;
            uint8_t fl = g->tile_flags != nullptr ? (g->tile_flags[cell] & 7) : 0;
            const TileShape& shape = g->shapes[index];
            CollisionPolygon pb{shape.polygons[fl], shape.float_count / 2};
            if (pb.points == nullptr || pb.count == 0) continue;
            float s = static_cast<float>(j * g->tile_width + (t->x - (dx + a->x)));
            float u = static_cast<float>(i * g->tile_height + (t->y - (dy + a->y)));
            if (point_in_polygon(pa, pb.points[0] + s, pb.points[1] + u) ||
                point_in_polygon(pb, pa.points[0] - s, pa.points[1] - u) ||
                polygon_edges_intersect(pa, pb, s, u)) {
                return true;
            }
        }
    }
    return false;
}

bool tilemap_segment_walk(float x1, float y1, float x2, float y2, int32_t tile_width,
                          int32_t tile_height, const TileGridView& g) {
    if (tile_width <= 0 || tile_height <= 0 || g.tiles == nullptr) return true;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return true;
    }
    const float segment[4] = {x1, y1, x2, y2};
    CollisionPolygon seg{segment, 2};
    float tw = static_cast<float>(tile_width), th = static_cast<float>(tile_height);
    float fx = std::floor(x1 / tw), fy = std::floor(y1 / th);
    int64_t column = static_cast<int64_t>(std::clamp(fx, -1.0e9f, 1.0e9f));
    int64_t row = static_cast<int64_t>(std::clamp(fy, -1.0e9f, 1.0e9f));
    float dx = x2 - x1, dy = y2 - y1;
    int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    float step_x = 0.0f, next_x = INFINITY, step_y = 0.0f, next_y = INFINITY;
    if (dx != 0.0f) {
        step_x = tw / std::fabs(dx);
        next_x = dx < 0 ? (x1 / tw - fx) * step_x : (1.0f - x1 / tw + fx) * step_x;
    }
    if (dy != 0.0f) {
        step_y = th / std::fabs(dy);
        next_y = dy < 0 ? (y1 / th - fy) * step_y : (1.0f - y1 / th + fy) * step_y;
    }
    // The walk crosses at most this many cell borders; the bound also ends walks whose steps are
    // too small to move the float counters.
    double max_steps = std::fabs(static_cast<double>(dx)) / tw + std::fabs(static_cast<double>(dy)) / th + 4.0;
    int64_t steps_left = static_cast<int64_t>(std::min(max_steps, 1.0e7));
    for (;; --steps_left) {
        if (steps_left < 0) return true;
        if (column >= 0 && row >= 0 && column < g.columns && row < g.rows) {
            size_t cell = static_cast<size_t>(row) * static_cast<size_t>(g.columns) + static_cast<size_t>(column);
            uint16_t index = g.tiles[cell];
            if (index != empty_tile && g.shapes != nullptr && index < g.shape_count) {
                uint8_t fl = g.tile_flags != nullptr ? (g.tile_flags[cell] & 7) : 0;
                const TileShape& shape = g.shapes[index];
                CollisionPolygon pb{shape.polygons[fl], shape.float_count / 2};
                if (pb.points != nullptr && pb.count > 0 &&
                    polygon_overlaps_polygon(seg, pb, static_cast<float>(column) * tw,
                                             static_cast<float>(row) * th) != 0) {
                    return false;
                }
            }
        }
        if (next_x >= 1.0f && next_y >= 1.0f) return true;
        if (next_y <= next_x) {
            row += sy;
            next_y += step_y;
        } else {
            column += sx;
            next_x += step_x;
        }
    }
}

bool FrameObject::intersects_segment(FrameObject* o, float x1, float y1, float x2, float y2) {
    if (o == nullptr || (o->flags & flag_no_collisions) != 0 || o->collision == nullptr) return false;
    const CollisionBase& b = *o->collision;
    if (b.right == b.left || b.bottom == b.top) return false;
    if (!(b.right >= min_of(x1, x2) && b.bottom >= min_of(y1, y2) && b.left <= max_of(x1, x2) &&
          b.top <= max_of(y1, y2))) {
        return false;
    }
    float sx, sy, ex, ey;
    switch (shape_of(o)) {
        case Shape::box:
            return render::clip_segment_to_rect(b.left, b.top, b.right, b.bottom, x1, y1, x2, y2,
                                                &sx, &sy, &ex, &ey);
        case Shape::polygon:
        case Shape::rotated_box: {
            CollisionPolygon p = shape_points(o);
            if (p.count == 0) return false;
            if (point_in_polygon(p, static_cast<float>(x1 - o->x), static_cast<float>(y1 - o->y))) {
                return true;
            }
            const float segment[4] = {x1, y1, x2, y2};
            return polygon_edges_intersect(CollisionPolygon{segment, 2}, p,
                                           static_cast<float>(o->x), static_cast<float>(o->y));
        }
        case Shape::tilemap: {
            const TileGridView* g = static_cast<TilemapCollision*>(o->collision)->grid;
            if (g == nullptr) return false;
            if (!render::clip_segment_to_rect(b.left, b.top, b.right, b.bottom, x1, y1, x2, y2,
                                              &sx, &sy, &ex, &ey)) {
                return false;
            }
            float tx = static_cast<float>(o->x), ty = static_cast<float>(o->y);
            return !tilemap_segment_walk(sx - tx, sy - ty, ex - tx, ey - ty, g->tile_width,
                                         g->tile_height, *g);
        }
    }
    return false;
}

CollisionBase mapped_box(const FrameObject* o, const Layer* layer) {
    CollisionBase box;
    box.left = o->collision->left;
    box.top = o->collision->top;
    box.right = o->collision->right;
    box.bottom = o->collision->bottom;
    int32_t ox, oy;
    if (layer_mapping_offset(o, layer, ox, oy)) {
        box.left += static_cast<float>(ox);
        box.right += static_cast<float>(ox);
        box.top += static_cast<float>(oy);
        box.bottom += static_cast<float>(oy);
    }
    return box;
}

FrameObject* find_overlapping(FrameObject* o, int32_t id) {
    if (o == nullptr || id < 0 || id >= instance_list_count) return nullptr;
    InstanceList& list = instance_lists[id];
    uint32_t n = list.current_count > 0 ? list.current_count - 1 : 0;
    if (n == 0) return nullptr;
    if (n < find_overlapping_grid_threshold) {
        for (uint32_t i = 1; i < list.current_count; ++i) {
            FrameObject* candidate = list.current[i].instance;
            if (candidate != nullptr && FrameObject::overlaps(o, candidate)) return candidate;
        }
        return nullptr;
    }
    if (o->collision == nullptr) return nullptr;
    Frames* f = o->frames != nullptr ? o->frames : &the_frames;
    for (Layer& layer : f->layers) {
        FrameObject* hit = nullptr;
        if (!layer.grid.query(mapped_box(o, &layer), o, id, hit)) return hit;
    }
    return nullptr;
}

namespace {
// One bit per entry of a selection level; on the stack for levels of up to 2048 entries.
class EntryBits {
public:
    explicit EntryBits(uint32_t count) {
        size_t words = (static_cast<size_t>(count) + 31) / 32;
        if (words > std::size(inline_)) {
            heap_.assign(words, 0);
            bits_ = heap_.data();
        } else {
            std::fill(std::begin(inline_), std::end(inline_), 0u);
            bits_ = inline_;
        }
    }
    void set(uint32_t i) { bits_[i / 32] |= 1u << (i % 32); }
    bool test(uint32_t i) const { return (bits_[i / 32] >> (i % 32)) & 1u; }

private:
    uint32_t inline_[64];
    std::vector<uint32_t> heap_;
    uint32_t* bits_;
};

// Unlinks the selected entries of the list's current level failing keep(entry index).
template <typename Keep>
bool unlink_failing(InstanceList& list, Keep keep) {
    bool any = false;
    uint32_t prev = 0;
    for (uint32_t e = list.current[0].next; e != 0;) {
        uint32_t next = list.current[e].next;
        if (keep(e)) {
            prev = e;
            any = true;
        } else {
            list.current[prev].next = next;
        }
        e = next;
    }
    return any;
}
}  // namespace

bool pick_overlapping(InstanceList& a, InstanceList& b) { return pick_overlapping_at(a, b, 0, 0); }

bool pick_overlapping_at(InstanceList& a, InstanceList& b, int32_t dx, int32_t dy) {
    if (b.current_count < 2 || !b.has_selection() || a.current_count < 2 || !a.has_selection()) {
        return false;
    }
    EntryBits hit(b.current_count);
    bool any_pair = unlink_failing(a, [&](uint32_t ea) {
        FrameObject* x = a.current[ea].instance;
        bool found = false;
        for (uint32_t eb = b.current[0].next; eb != 0; eb = b.current[eb].next) {
            if (FrameObject::overlaps_at(x, b.current[eb].instance, dx, dy)) {
                hit.set(eb);
                found = true;
            }
        }
        return found;
    });
    if (!any_pair) return false;
    unlink_failing(b, [&](uint32_t eb) { return hit.test(eb); });
    return true;
}

bool pick_overlapping_object(InstanceList& list, FrameObject* o) {
    return pick_overlapping_object_at(list, o, 0, 0);
}

bool pick_overlapping_object_at(InstanceList& list, FrameObject* o, int32_t dx, int32_t dy) {
    if (list.current_count < 2 || !list.has_selection()) return false;
    return list.filter([&](FrameObject* x) { return FrameObject::overlaps_at(x, o, dx, dy); });
}

bool pick_overlapped_by(FrameObject* o, InstanceList& list) {
    return pick_overlapped_by_at(o, list, 0, 0);
}

bool pick_overlapped_by_at(FrameObject* o, InstanceList& list, int32_t dx, int32_t dy) {
    if (list.current_count < 2 || !list.has_selection()) return false;
    return list.filter([&](FrameObject* x) { return FrameObject::overlaps_at(o, x, dx, dy); });
}
