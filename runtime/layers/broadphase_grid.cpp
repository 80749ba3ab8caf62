#include "runtime/layers/broadphase_grid.h"

#include <algorithm>
#include <cmath>

#include "runtime/collision/collision_base.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {
std::vector<int32_t>& free_handles() {
    static auto* stack = new std::vector<int32_t>;
    return *stack;
}

// A cell coordinate from a float, truncated toward zero. NaN files at 0 and huge or infinite
// values are held far outside any grid, so the conversion is always defined and +1 cannot
// overflow.
int32_t cell_of(float v) {
    constexpr float limit = 1073741824.0f;  // 2^30
    if (std::isnan(v)) return 0;
    if (v >= limit) return 1 << 30;
    if (v <= -limit) return -(1 << 30);
    return static_cast<int32_t>(v);
}

bool valid_handle(int32_t handle) {
    return handle >= 0 && static_cast<size_t>(handle) < broadphase_entries().size();
}
}  // namespace

std::vector<BroadphaseEntry>& broadphase_entries() {
    static auto* entries = new std::vector<BroadphaseEntry>;
    return *entries;
}

const BroadphaseEntry* BroadphaseGrid::entry(int32_t handle) {
    if (!valid_handle(handle)) return nullptr;
    const BroadphaseEntry& e = broadphase_entries()[static_cast<size_t>(handle)];
    return e.instance != nullptr ? &e : nullptr;
}

void BroadphaseGrid::init() {
    origin_x_ = origin_y_ = 0.0f;
    columns_ = rows_ = 0;
    cells_.clear();
    query_stamp_ = 0;
    obstacle_count_ = 0;
    entry_count_ = 0;
}

void BroadphaseGrid::setup(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    destroy();
    origin_x_ = static_cast<float>(left);
    origin_y_ = static_cast<float>(top);
    int64_t cols = (static_cast<int64_t>(right) - left + (broadphase_cell_size - 1)) / broadphase_cell_size;
    int64_t rws = (static_cast<int64_t>(bottom) - top + (broadphase_cell_size - 1)) / broadphase_cell_size;
    columns_ = static_cast<int32_t>(std::clamp<int64_t>(cols, 1, max_cells_per_axis));
    rows_ = static_cast<int32_t>(std::clamp<int64_t>(rws, 1, max_cells_per_axis));
    cells_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), BroadphaseCell{});
    obstacle_count_ = 0;
    entry_count_ = 0;
}

void BroadphaseGrid::destroy() {
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    for (BroadphaseCell& c : cells_) {
        for (int32_t h : c.handles) {
            BroadphaseEntry& e = entries[static_cast<size_t>(h)];
            if (e.instance != nullptr) {
                e.instance = nullptr;
                free_handles().push_back(h);
            }
        }
    }
    cells_.clear();
    cells_.shrink_to_fit();
    columns_ = rows_ = 0;
    obstacle_count_ = 0;
    entry_count_ = 0;
}

BroadphaseGrid::Range BroadphaseGrid::range_of(float left, float top, float right,
                                               float bottom) const {
    constexpr float k = 1.0f / 256.0f;
    int32_t x0 = cell_of((left - origin_x_) * k);
    int32_t y0 = cell_of((top - origin_y_) * k);
    int32_t x1 = cell_of((right - origin_x_) * k);
    int32_t y1 = cell_of((bottom - origin_y_) * k);
    Range r;
    r.start_column = std::max(std::min(x0, columns_ - 1), 0);
    r.start_row = std::max(std::min(y0, rows_ - 1), 0);
    r.end_column = std::max(std::min(x1 + 1, columns_), 1);
    r.end_row = std::max(std::min(y1 + 1, rows_), 1);
    return r;
}

void BroadphaseGrid::cell_range(float left, float top, float right, float bottom,
                                BroadphaseEntry& e) const {
    constexpr float k = 1.0f / 256.0f;
    e.raw_x0 = cell_of((left - origin_x_) * k);
    e.raw_y0 = cell_of((top - origin_y_) * k);
    e.raw_x1 = cell_of((right - origin_x_) * k);
    e.raw_y1 = cell_of((bottom - origin_y_) * k);
    Range r = range_of(left, top, right, bottom);
    e.start_column = r.start_column;
    e.start_row = r.start_row;
    e.end_column = r.end_column;
    e.end_row = r.end_row;
}

const BroadphaseCell* BroadphaseGrid::cell(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &cells_[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(columns_)];
}

void BroadphaseGrid::put(BroadphaseCell& c, int32_t handle, bool obstacle) {
    if (!obstacle) {
        c.handles.push_back(handle);
        return;
    }
    size_t n = c.obstacle_count;
    if (c.handles.size() == n) {
        c.handles.push_back(handle);
    } else {
        c.handles.push_back(c.handles[n]);
        c.handles[n] = handle;
    }
    ++c.obstacle_count;
}

void BroadphaseGrid::take(BroadphaseCell& c, int32_t handle, bool obstacle) {
    size_t n = std::min<size_t>(c.obstacle_count, c.handles.size());
    if (obstacle) {
        for (size_t i = 0; i < n; ++i) {
            if (c.handles[i] != handle) continue;
            c.handles[i] = c.handles[n - 1];
            if (c.handles.size() > n) c.handles[n - 1] = c.handles.back();
            c.handles.pop_back();
            --c.obstacle_count;
            return;
        }
    } else {
        for (size_t i = n; i < c.handles.size(); ++i) {
            if (c.handles[i] != handle) continue;
            c.handles[i] = c.handles.back();
            c.handles.pop_back();
            return;
        }
    }
}

int32_t BroadphaseGrid::file(FrameObject* instance, const CollisionBase& box, bool obstacle) {
    if (cells_.empty()) setup(0, 0, 0, 0);  // a grid used before its layout set it up
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    int32_t handle;
    if (!free_handles().empty()) {
        handle = free_handles().back();
        free_handles().pop_back();
    } else {
        entries.emplace_back();
        handle = static_cast<int32_t>(entries.size() - 1);
    }
    BroadphaseEntry& e = entries[static_cast<size_t>(handle)];
    e.instance = instance;
    e.stamp = query_stamp_;
    e.obstacle = obstacle ? 1 : 0;
    e.left = box.left;
    e.top = box.top;
    e.right = box.right;
    e.bottom = box.bottom;
    cell_range(box.left, box.top, box.right, box.bottom, e);
    for (int32_t row = e.start_row; row < e.end_row; ++row) {
        for (int32_t col = e.start_column; col < e.end_column; ++col) put(at(col, row), handle, obstacle);
    }
    ++entry_count_;
    if (obstacle) ++obstacle_count_;
    return handle;
}

int32_t BroadphaseGrid::insert(FrameObject* instance, const CollisionBase& box) {
    return file(instance, box, false);
}

int32_t BroadphaseGrid::insert_obstacle(FrameObject* instance, const CollisionBase& box) {
    return file(instance, box, true);
}

void BroadphaseGrid::remove(int32_t handle) {
    if (!valid_handle(handle)) return;
    BroadphaseEntry& e = broadphase_entries()[static_cast<size_t>(handle)];
    if (e.instance == nullptr) return;
    --entry_count_;
    if (e.obstacle) --obstacle_count_;
    if (!cells_.empty()) {
        for (int32_t row = e.start_row; row < e.end_row && row < rows_; ++row) {
            for (int32_t col = e.start_column; col < e.end_column && col < columns_; ++col) {
                take(at(col, row), handle, e.obstacle != 0);
            }
        }
    }
    e.instance = nullptr;
    free_handles().push_back(handle);
}

void BroadphaseGrid::move(int32_t handle, const CollisionBase& box) {
    move(handle, box.left, box.top, box.right, box.bottom);
}

void BroadphaseGrid::move(int32_t handle, float left, float top, float right, float bottom) {
    if (!valid_handle(handle) || cells_.empty()) return;
    BroadphaseEntry& e = broadphase_entries()[static_cast<size_t>(handle)];
    if (e.instance == nullptr) return;
    e.left = left;
    e.top = top;
    e.right = right;
    e.bottom = bottom;
    BroadphaseEntry n = e;
    cell_range(left, top, right, bottom, n);
    if (n.raw_x0 == e.raw_x0 && n.raw_y0 == e.raw_y0 && n.raw_x1 == e.raw_x1 && n.raw_y1 == e.raw_y1) {
        return;
    }
    e.raw_x0 = n.raw_x0;
    e.raw_y0 = n.raw_y0;
    e.raw_x1 = n.raw_x1;
    e.raw_y1 = n.raw_y1;
    if (n.start_column == e.start_column && n.start_row == e.start_row &&
        n.end_column == e.end_column && n.end_row == e.end_row) {
        return;
    }
    auto inside = [](int32_t col, int32_t row, const BroadphaseEntry& r) {
        return col >= r.start_column && col < r.end_column && row >= r.start_row && row < r.end_row;
    };
    bool obstacle = e.obstacle != 0;
    for (int32_t row = e.start_row; row < e.end_row; ++row) {
        for (int32_t col = e.start_column; col < e.end_column; ++col) {
            if (!inside(col, row, n)) take(at(col, row), handle, obstacle);
        }
    }
    for (int32_t row = n.start_row; row < n.end_row; ++row) {
        for (int32_t col = n.start_column; col < n.end_column; ++col) {
            if (!inside(col, row, e)) put(at(col, row), handle, obstacle);
        }
    }
    e.start_column = n.start_column;
    e.start_row = n.start_row;
    e.end_column = n.end_column;
    e.end_row = n.end_row;
}

bool BroadphaseGrid::query(const CollisionBase& box, FrameObject* self, int32_t id,
                           FrameObject*& result) {
    if (entry_count_ == 0 || cells_.empty()) return true;
    ++query_stamp_;
    Range r = range_of(box.left, box.top, box.right, box.bottom);
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    for (int32_t row = r.start_row; row < r.end_row; ++row) {
        for (int32_t col = r.start_column; col < r.end_column; ++col) {
            for (int32_t h : at(col, row).handles) {
                BroadphaseEntry& e = entries[static_cast<size_t>(h)];
                if (e.stamp == query_stamp_) continue;
                e.stamp = query_stamp_;
                FrameObject* o = e.instance;
                if (o == nullptr) continue;
                if (id >= object_type_count) {
                    // Instances flagged destroyed but not yet released still count.
                    if (o->is_released() || !o->has_family(id)) continue;
                } else if (o->type_id != id) {
                    continue;
                }
                if (FrameObject::overlaps(self, o)) {
                    result = o;
                    return false;
                }
            }
        }
    }
    return true;
}

bool BroadphaseGrid::collect(float left, float top, float right, float bottom,
                             std::vector<FrameObject*>& out) {
    if (entry_count_ == 0 || cells_.empty()) return true;
    ++query_stamp_;
    Range r = range_of(left, top, right, bottom);
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    for (int32_t row = r.start_row; row < r.end_row; ++row) {
        for (int32_t col = r.start_column; col < r.end_column; ++col) {
            for (int32_t h : at(col, row).handles) {
                BroadphaseEntry& e = entries[static_cast<size_t>(h)];
                if (e.stamp == query_stamp_) continue;
                e.stamp = query_stamp_;
                FrameObject* o = e.instance;
                if (o == nullptr || o->collision == nullptr) continue;
                if ((o->flags & (flag_visible | flag_on_visible_layer | flag_destroyed)) !=
                    (flag_visible | flag_on_visible_layer)) {
                    continue;
                }
                const CollisionBase& b = *o->collision;
                if (b.right > left && b.bottom > top && right > b.left && bottom > b.top) {
                    out.push_back(o);
                }
            }
        }
    }
    return true;
}

namespace {
bool accepts(const SegmentQuery& q, FrameObject* o) {
    if (!q.use_obstacle_lists) return (o->flags & flag_solid) != 0;
    for (int32_t id : q.obstacle_type_ids) {
        if (id == -1) break;
        if (o->type_id == id) return true;
    }
    for (int32_t id : q.obstacle_family_ids) {
        if (id == -1) break;
        if (o->has_family(id)) return true;
    }
    return false;
}
}  // namespace

bool BroadphaseGrid::segment_pass(float left, float top, float right, float bottom,
                                  SegmentQuery& query, bool obstacles_only) {
    if (cells_.empty()) return true;
    if (obstacles_only ? obstacle_count_ == 0 : entry_count_ == 0) return true;
    ++query_stamp_;
    Range r = range_of(left, top, right, bottom);
    std::vector<BroadphaseEntry>& entries = broadphase_entries();
    for (int32_t row = r.start_row; row < r.end_row; ++row) {
        for (int32_t col = r.start_column; col < r.end_column; ++col) {
            BroadphaseCell& c = at(col, row);
            size_t n = obstacles_only ? std::min<size_t>(c.obstacle_count, c.handles.size())
                                      : c.handles.size();
            for (size_t i = 0; i < n; ++i) {
                BroadphaseEntry& e = entries[static_cast<size_t>(c.handles[i])];
                if (e.stamp == query_stamp_) continue;
                e.stamp = query_stamp_;
                FrameObject* o = e.instance;
                if (o == nullptr || !accepts(query, o)) continue;
                if (FrameObject::intersects_segment(o, query.x1, query.y1, query.x2, query.y2)) {
                    query.result = o;
                    return false;
                }
            }
        }
    }
    return true;
}

bool BroadphaseGrid::query_segment(float left, float top, float right, float bottom,
                                   SegmentQuery& query) {
    return segment_pass(left, top, right, bottom, query, false);
}

bool BroadphaseGrid::query_segment_solids(float left, float top, float right, float bottom,
                                          SegmentQuery& query) {
    return segment_pass(left, top, right, bottom, query, true);
}

// Obstacle queries over every layer of the instance's frame.

namespace {
template <typename Visit>
void for_obstacles(FrameObject* self, Visit visit) {
    if (self->collision == nullptr) return;
    Frames* f = self->frames != nullptr ? self->frames : &the_frames;
    for (Layer& layer : f->layers) {
        if (layer.grid.obstacle_count() == 0) continue;
        if (!layer.grid.visit_obstacles(mapped_box(self, &layer), visit)) return;
    }
}

FrameObject* first_obstacle(FrameObject* self, uint32_t accept) {
    FrameObject* found = nullptr;
    for_obstacles(self, [&](FrameObject* o) {
        if ((o->flags & accept) == 0 || !FrameObject::overlaps(self, o)) return true;
        found = o;
        return false;
    });
    return found;
}
}  // namespace

FrameObject* FrameObject::test_overlap_solid() { return first_obstacle(this, flag_solid); }

FrameObject* FrameObject::test_overlap_obstacle() {
    return first_obstacle(this, flag_solid | flag_jump_thru);
}

FrameObject* FrameObject::test_overlap_jumpthru() { return first_obstacle(this, flag_jump_thru); }

void FrameObject::collect_jumpthrus(std::vector<FrameObject*>& list) {
    for_obstacles(this, [&](FrameObject* o) {
        if ((o->flags & flag_jump_thru) != 0 && FrameObject::overlaps(this, o)) list.push_back(o);
        return true;
    });
}

void FrameObject::drop_overlapped_jumpthrus(std::vector<FrameObject*>& list) {
    for_obstacles(this, [&](FrameObject* o) {
        if ((o->flags & flag_jump_thru) == 0 || !FrameObject::overlaps(this, o)) return true;
        for (FrameObject*& entry : list) {
            if (entry == o) entry = nullptr;
        }
        return true;
    });
}
