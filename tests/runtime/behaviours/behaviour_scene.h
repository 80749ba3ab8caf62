// A small scene for behaviour tests: one layer, blocks with a plain collision box (top-left at
// the position), solids and jump-thrus made by their markers, and a fixed manager step.
#pragma once

#include <cmath>
#include <vector>

#include "runtime/behaviours/behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "tests/runtime/support/test_scene.h"

struct Block : FrameObject {
    CollisionBase box;
    float angle_degrees = 0.0f;

    Block(double x0, double y0, float w, float h, int32_t type) : FrameObject(x0, y0, type) {
        width = w;
        height = h;
        box.owner = this;
        fit_box();
        collision = &box;
    }
    void fit_box() {
        box.left = static_cast<float>(x);
        box.top = static_cast<float>(y);
        box.right = static_cast<float>(x) + width;
        box.bottom = static_cast<float>(y) + height;
    }
    void release() override {
        this->~Block();
        pool().give_back(this);
    }
    float get_width() override { return width; }
    float get_height() override { return height; }
    void set_width(float w) override { set_size(w, height); }
    void set_height(float h) override { set_size(width, h); }
    void set_size(float w, float h) override {
        width = w;
        height = h;
        fit_box();
        box.refresh_grid();
    }
    float get_angle() override { return angle_degrees; }
    void set_angle(float degrees) override { angle_degrees = degrees; }

    static Pool<Block>& pool() {
        static Pool<Block> p;
        return p;
    }
};

constexpr int32_t block_type = 1;
constexpr int32_t solid_type = 2;
constexpr int32_t jumpthru_type = 3;
constexpr double tick_seconds = 1.0 / 60.0;

// One-layer layout of the given size; manager step 1/60 s; seed fixed.
inline Frames& make_behaviour_scene(int32_t width = 1280, int32_t height = 720) {
    Frames& f = make_scene(0);
    f.width = width;
    f.height = height;
    f.grid_left = 0;
    f.grid_top = 0;
    f.grid_right = width;
    f.grid_bottom = height;
    Layer& l = f.add_layer();
    l.init(0, 1.0, 1.0, 1.0, true);
    the_manager.dt = tick_seconds;
    the_manager.time_scale = 1.0f;
    random_seed = 12345;
    return f;
}

inline Block* add_block(Frames& f, double x, double y, float w, float h,
                        int32_t type = block_type) {
    Block* b = new (Block::pool().take()) Block(x, y, w, h, type);
    f.add_instance(b, &f.layer(0));
    return b;
}

inline Block* add_solid(Frames& f, double x, double y, float w, float h) {
    Block* b = new (Block::pool().take()) Block(x, y, w, h, solid_type);
    auto* s = attach_behaviour<SolidBehaviour>(b);
    SolidBehaviour::init(s, b);
    SolidBehaviour::set_enabled(s, b, true);
    f.add_instance(b, &f.layer(0));
    return b;
}

inline Block* add_jumpthru(Frames& f, double x, double y, float w, float h) {
    Block* b = new (Block::pool().take()) Block(x, y, w, h, jumpthru_type);
    auto* s = attach_behaviour<JumpThruBehaviour>(b);
    SolidBehaviour::init(s, b);
    JumpThruBehaviour::set_enabled(s, b, true);
    f.add_instance(b, &f.layer(0));
    return b;
}
