// Collision tests between instances, against segments, and the overlap conditions of the event
// sheets. Boxes are compared first (mapped across layers that differ in parallax or scale), then
// the shapes: box, sprite polygon, rotated box or tile map. An instance never meets itself and an
// instance with collisions disabled (flag 0x2000) meets nothing.
#pragma once

#include <cstdint>

#include "runtime/collision/collision_base.h"

class FrameObject;
class InstanceList;
class Layer;

// Consecutive (x, y) float pairs; count is the number of points.
struct CollisionPolygon {
    const float* points = nullptr;
    uint32_t count = 0;
};

// Inclusive: boxes sharing an edge touch.
bool boxes_touch(const CollisionBase& p, const CollisionBase& q);
// Even-odd rule; a polygon without points contains nothing.
bool point_in_polygon(const CollisionPolygon& a, float x, float y);
// Does an edge of a cross an edge of b moved by (dx, dy)? Collinear edges whose extents meet
// count as crossing.
bool polygon_edges_intersect(const CollisionPolygon& a, const CollisionPolygon& b, float dx,
                             float dy);
// 1: b's first point moved by (dx, dy) lies in a; 2: a's first point moved back lies in b;
// 3: edges cross; 0: none of these.
int polygon_overlaps_polygon(const CollisionPolygon& a, const CollisionPolygon& b, float dx,
                             float dy);
// Cell-by-cell walk of a segment relative to the tile map (tile units tw x th); true when no
// tile's polygon meets the segment.
bool tilemap_segment_walk(float x1, float y1, float x2, float y2, int32_t tile_width,
                          int32_t tile_height, const TileGridView& grid);

// The shape points of an instance relative to its position: the sprite polygon (flag 0x40000)
// or the rotated box's corners (flag 0x80000); no points otherwise.
CollisionPolygon shape_points(FrameObject* o);

// The offset that maps a's box into the layer, as the overlap test maps it; false (offset 0)
// when the layer shows a's layer's coordinates unchanged.
bool layer_mapping_offset(const FrameObject* a, const Layer* layer, int32_t& ox, int32_t& oy);
// a's collision box as seen from the layer: the box the grid searches of that layer use, so a
// search finds what the overlap test would accept whatever the layers' parallax.
CollisionBase mapped_box(const FrameObject* a, const Layer* layer);

// The first instance of the type (0 to 542) or family (543 and above) that o overlaps. Below 10
// selected instances only the current selection level is scanned; from 10 on, the layers' grids
// are asked and every filed instance of the id counts, selected or not.
FrameObject* find_overlapping(FrameObject* o, int32_t id);
constexpr uint32_t find_overlapping_grid_threshold = 10;

// Overlap conditions: each narrows the selections and answers whether anything stays selected.
bool pick_overlapping(InstanceList& a, InstanceList& b);
bool pick_overlapping_at(InstanceList& a, InstanceList& b, int32_t dx, int32_t dy);
bool pick_overlapping_object(InstanceList& list, FrameObject* o);
bool pick_overlapping_object_at(InstanceList& list, FrameObject* o, int32_t dx, int32_t dy);
bool pick_overlapped_by(FrameObject* o, InstanceList& list);
bool pick_overlapped_by_at(FrameObject* o, InstanceList& list, int32_t dx, int32_t dy);
