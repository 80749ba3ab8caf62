// Per-layer uniform grid of 256 x 256 unit cells over the layout's grid bounds. Every instance of
// the layer with a collision box is filed in the cells its box covers. Obstacles (solid and
// jump-thru instances) stand at the front of each cell's list so obstacle queries read only that
// part. Entries live in one array shared by all grids, addressed by handle; a query visits each
// entry once by stamping it with the grid's query counter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/collision/collision_base.h"

class FrameObject;

constexpr int32_t broadphase_cell_size = 256;

// One filed collision box.
struct BroadphaseEntry {
    FrameObject* instance = nullptr;  // null while the entry is free
    int32_t raw_x0 = 0, raw_y0 = 0, raw_x1 = 0, raw_y1 = 0;  // unclamped cells of the box edges
    int32_t start_column = 0, start_row = 0;
    int32_t end_column = 0, end_row = 0;  // exclusive
    uint32_t stamp = 0;
    uint8_t obstacle = 0;
    // The box as last filed (layout coordinates); kept for inspection only.
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct BroadphaseCell {
    uint32_t obstacle_count = 0;   // the first so many handles are obstacle entries
    std::vector<int32_t> handles;  // obstacles first, then the others, each part unordered
};

// A ray piece for the line-of-sight queries.
struct SegmentQuery {
    // When use_obstacle_lists is set, a candidate counts when its type id is among
    // obstacle_type_ids or one of obstacle_family_ids is in its family list (each up to five,
    // ending at -1); otherwise only solids count.
    bool use_obstacle_lists = false;
    int32_t obstacle_type_ids[5] = {-1, -1, -1, -1, -1};
    int32_t obstacle_family_ids[5] = {-1, -1, -1, -1, -1};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;                  // the piece
    float ray_x1 = 0, ray_y1 = 0, ray_x2 = 0, ray_y2 = 0;  // the whole ray
    FrameObject* result = nullptr;
};

class BroadphaseGrid {
public:
    BroadphaseGrid() { init(); }
    ~BroadphaseGrid() { destroy(); }
    BroadphaseGrid(const BroadphaseGrid&) = delete;
    BroadphaseGrid& operator=(const BroadphaseGrid&) = delete;

    // Empty grid without cells.
    void init();
    // Covers the grid bounds (layout units, right and bottom exclusive): origin (left, top),
    // ceil-divided into cells. Anything still filed is released first. At least one cell each
    // way; at most max_cells_per_axis.
    void setup(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Releases every entry still filed and frees the cells.
    void destroy();

    int32_t insert(FrameObject* instance, const CollisionBase& box);
    int32_t insert_obstacle(FrameObject* instance, const CollisionBase& box);
    void move(int32_t handle, const CollisionBase& box);
    void move(int32_t handle, float left, float top, float right, float bottom);
    void remove(int32_t handle);

    // The first instance of the type (id 0 to 542) or family (above 542) filed under the box
    // that `self` overlaps; false when one was found (stored in result), true otherwise.
    bool query(const CollisionBase& box, FrameObject* self, int32_t id, FrameObject*& result);
    // Appends the visible instances on a visible layer, not destroyed, whose boxes overlap the
    // rectangle strictly. Always true.
    bool collect(float left, float top, float right, float bottom, std::vector<FrameObject*>& out);
    // Ray-piece queries over the rectangle (the piece's bounds): the whole lists, or the
    // obstacle parts only. False when a candidate met the piece (stored in query.result).
    bool query_segment(float left, float top, float right, float bottom, SegmentQuery& query);
    bool query_segment_solids(float left, float top, float right, float bottom,
                              SegmentQuery& query);

    // Obstacle part of a query: calls visit(instance) for each obstacle entry under the box
    // once; stops when visit returns false. Returns false when stopped.
    template <typename Visit>
    bool visit_obstacles(const CollisionBase& box, Visit visit);

    int32_t entry_count() const { return entry_count_; }
    int32_t obstacle_count() const { return obstacle_count_; }
    int32_t columns() const { return columns_; }
    int32_t rows() const { return rows_; }
    float origin_x() const { return origin_x_; }
    float origin_y() const { return origin_y_; }
    const BroadphaseCell* cell(int32_t column, int32_t row) const;
    // The entry of a handle, or null for a free or unknown handle.
    static const BroadphaseEntry* entry(int32_t handle);

    static constexpr int32_t max_cells_per_axis = 4096;

    struct Range {
        int32_t start_column, start_row, end_column, end_row;
    };
    Range range_of(float left, float top, float right, float bottom) const;

private:
    void cell_range(float left, float top, float right, float bottom, BroadphaseEntry& e) const;
    int32_t file(FrameObject* instance, const CollisionBase& box, bool obstacle);
    void put(BroadphaseCell& c, int32_t handle, bool obstacle);
    void take(BroadphaseCell& c, int32_t handle, bool obstacle);
    BroadphaseCell& at(int32_t column, int32_t row) {
        return cells_[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(columns_)];
    }
    bool segment_pass(float left, float top, float right, float bottom, SegmentQuery& query,
                      bool obstacles_only);

    float origin_x_ = 0.0f;
    float origin_y_ = 0.0f;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<BroadphaseCell> cells_;
    uint32_t query_stamp_ = 0;
    int32_t obstacle_count_ = 0;
    int32_t entry_count_ = 0;
};

// The shared entry array (never freed: grids of static layers are torn down at exit).
std::vector<BroadphaseEntry>& broadphase_entries();

template <typename Visit>
bool BroadphaseGrid::visit_obstacles(const CollisionBase& box, Visit visit) {
    if (obstacle_count_ == 0 || cells_.empty()) return true;
    ++query_stamp_;
    Range r = range_of(box.left, box.top, box.right, box.bottom);
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    for (int32_t row = r.start_row; row < r.end_row; ++row) {
        for (int32_t col = r.start_column; col < r.end_column; ++col) {
            BroadphaseCell& c = at(col, row);
            for (uint32_t i = 0; i < c.obstacle_count && i < c.handles.size(); ++i) {
                BroadphaseEntry& e = entries[static_cast<size_t>(c.handles[i])];
                if (e.stamp == query_stamp_) continue;
                e.stamp = query_stamp_;
                if (e.instance == nullptr) continue;
                if (!visit(e.instance)) return false;
            }
        }
    }
    return true;
}
