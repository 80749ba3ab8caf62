#include "runtime/layers/broadphase_grid.h"

void BroadphaseGrid::init(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    clear();
    bounds_[0] = left;
    bounds_[1] = top;
    bounds_[2] = right;
    bounds_[3] = bottom;
    set_up_ = true;
}

void BroadphaseGrid::clear() {
    entries_.clear();
    free_.clear();
    set_up_ = false;
}

int32_t BroadphaseGrid::add(float left, float top, float right, float bottom, bool obstacle) {
    Entry e{left, top, right, bottom, obstacle, true};
    if (!free_.empty()) {
        int32_t h = free_.back();
        free_.pop_back();
        entries_[static_cast<size_t>(h)] = e;
        return h;
    }
    entries_.push_back(e);
    return static_cast<int32_t>(entries_.size() - 1);
}

int32_t BroadphaseGrid::insert(float left, float top, float right, float bottom) {
    return add(left, top, right, bottom, false);
}

int32_t BroadphaseGrid::insert_obstacle(float left, float top, float right, float bottom) {
    return add(left, top, right, bottom, true);
}

void BroadphaseGrid::move(int32_t handle, float left, float top, float right, float bottom) {
    if (handle < 0 || static_cast<size_t>(handle) >= entries_.size()) return;
    Entry& e = entries_[static_cast<size_t>(handle)];
    if (!e.used) return;
    e.left = left;
    e.top = top;
    e.right = right;
    e.bottom = bottom;
}

void BroadphaseGrid::remove(int32_t handle) {
    if (handle < 0 || static_cast<size_t>(handle) >= entries_.size()) return;
    Entry& e = entries_[static_cast<size_t>(handle)];
    if (!e.used) return;
    e.used = false;
    free_.push_back(handle);
}

int32_t BroadphaseGrid::entry_count() const {
    return static_cast<int32_t>(entries_.size() - free_.size());
}

const BroadphaseGrid::Entry* BroadphaseGrid::entry(int32_t handle) const {
    if (handle < 0 || static_cast<size_t>(handle) >= entries_.size()) return nullptr;
    const Entry& e = entries_[static_cast<size_t>(handle)];
    return e.used ? &e : nullptr;
}
