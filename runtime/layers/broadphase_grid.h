// Per-layer index of collision boxes. This is the interface the object model uses to register,
// move and drop boxes; the cell structure lives behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BroadphaseGrid {
public:
    struct Entry {
        float left, top, right, bottom;
        bool obstacle;
        bool used;
    };

    // Covers the given area (layout pixels); drops every entry.
    void init(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void clear();
    int32_t insert(float left, float top, float right, float bottom);
    int32_t insert_obstacle(float left, float top, float right, float bottom);
    void move(int32_t handle, float left, float top, float right, float bottom);
    void remove(int32_t handle);

    int32_t entry_count() const;  // entries in use
    const Entry* entry(int32_t handle) const;
    bool is_set_up() const { return set_up_; }

private:
    int32_t add(float left, float top, float right, float bottom, bool obstacle);

    std::vector<Entry> entries_;
    std::vector<int32_t> free_;
    int32_t bounds_[4] = {0, 0, 0, 0};
    bool set_up_ = false;
};
