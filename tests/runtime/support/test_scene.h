// Small helpers for runtime tests: a pooled test kind and a scene of layers on the one game
// state.
#pragma once

#include <mutex>
#include <new>
#include <string>

#include "runtime/log/log.h"

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"

// A minimal instance kind with its own pool, as every generated kind has.
template <int Tag>
struct PooledThing : FrameObject {
    PooledThing(double x0, double y0, int32_t type) : FrameObject(x0, y0, type) {}
    void release() override {
        this->~PooledThing();
        pool().give_back(this);
    }
    static Pool<PooledThing>& pool() {
        static Pool<PooledThing> p;
        return p;
    }
    static PooledThing* make(double x0, double y0, int32_t type) {
        return new (pool().take()) PooledThing(x0, y0, type);
    }
};
using Thing = PooledThing<0>;

// A collision box that follows the position with a fixed size.
struct TestBox : CollisionBase {
    FrameObject* owner = nullptr;
    float w = 10.0f, h = 10.0f;
    void update_bbox() override {
        left = static_cast<float>(owner->x);
        top = static_cast<float>(owner->y);
        right = left + w;
        bottom = top + h;
    }
};

// Empties the game state and gives it `layer_count` visible layers of a 1280 x 720 layout.
inline Frames& make_scene(int layer_count) {
    Frames& f = the_frames;
    the_manager.frames = &f;
    f.reset(true);
    for (FrameObject* o : f.kept_instances) o->release();
    f.kept_instances.clear();
    f.init_lists();
    f.width = 1280;
    f.height = 720;
    f.grid_right = 1280;
    f.grid_bottom = 720;
    for (int i = 0; i < layer_count; ++i) {
        Layer& l = f.add_layer();
        l.init(i, 1.0, 1.0, 1.0, true);
    }
    return f;
}

// Places a new Thing of `type` on layer `layer_index` while the layout is built.
inline Thing* place(Frames& f, int32_t type, int32_t layer_index = 0, double x = 0, double y = 0) {
    Thing* t = Thing::make(x, y, type);
    f.add_instance(t, &f.layer(layer_index));
    return t;
}

// Switches the debug log on and collects what it writes, for the life of the object.
class LogCapture {
public:
    LogCapture() {
        log_set_sink(&LogCapture::sink, this);
        log_set_enabled(true);
    }
    ~LogCapture() {
        log_flush();
        log_set_enabled(false);
        log_set_sink(nullptr, nullptr);
    }
    std::string text() {
        log_flush();
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }

private:
    static void sink(void* user, const char* bytes, size_t count) {
        auto* self = static_cast<LogCapture*>(user);
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->text_.append(bytes, count);
    }
    std::mutex mutex_;
    std::string text_;
};
