// Test fixtures for sprites and box kinds: an in-memory image table in place of the image bank,
// small animation tables, and placement on the one game state.
#pragma once

#include <map>
#include <memory>
#include <new>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

// Images by id, made by the test; the sprites find them through the image lookup seam.
class TestImages {
public:
    TestImages() {
        table() = this;
        set_sprite_image_lookup(&TestImages::lookup);
    }
    ~TestImages() {
        set_sprite_image_lookup(nullptr);
        table() = nullptr;
    }
    // An image of w x h pixels with its hotspot and up to 12 points.
    render::Image& add(uint16_t id, int16_t w, int16_t h, float hx, float hy,
                       std::initializer_list<render::ImagePoint> points = {}) {
        auto& slot = images_[id];
        slot.image = std::make_unique<render::Image>();
        slot.image->id = id;
        slot.image->width = w;
        slot.image->height = h;
        slot.image->hotspot_x = hx;
        slot.image->hotspot_y = hy;
        int i = 0;
        for (const render::ImagePoint& p : points) slot.points[i++] = p;
        slot.image->points = slot.points;
        return *slot.image;
    }

private:
    struct Slot {
        std::unique_ptr<render::Image> image;
        render::ImagePoint points[render::kImagePoints] = {};
    };
    static TestImages*& table() {
        static TestImages* t = nullptr;
        return t;
    }
    static render::Image* lookup(uint32_t id) {
        TestImages* t = table();
        if (t == nullptr) return nullptr;
        auto it = t->images_.find(id);
        return it == t->images_.end() ? nullptr : it->second.image.get();
    }
    std::map<uint32_t, Slot> images_;
};

// A sprite built the way the generated creators build one, not yet on a layer.
inline SpriteObject* make_sprite(const AnimationEntry* table, uint32_t count, double x = 0,
                                 double y = 0, int32_t type = 1, const char* first = nullptr) {
    auto* s = new (sprite_pool().take()) SpriteObject(x, y, type);
    s->animations = table;
    s->animation_count = count;
    s->frame = 0;
    RuntimeString name;
    name.assign_cstr(first != nullptr ? first : table[0].name);
    s->set_animation(name, 0);
    return s;
}

inline RuntimeString text(const char* s) {
    RuntimeString r;
    r.assign_cstr(s);
    return r;
}

// A rectangle kind with a BoxCollision, as tiled backgrounds are: size from the FrameObject,
// hotspot and angle in the box.
struct BoxThing : FrameObject {
    BoxCollision box;
    BoxThing(double x0, double y0, int32_t type, float w, float h) : FrameObject(x0, y0, type) {
        width = w;
        height = h;
        box.owner = this;
        collision = &box;
    }
    ~BoxThing() override { box.remove_from_grid(); }
    void release() override {
        this->~BoxThing();
        pool().give_back(this);
    }
    void set_angle(float degrees) override {
        box.angle = degrees;
        if (degrees != 0.0f) {
            flags |= flag_box_collision;
        } else {
            flags &= ~flag_box_collision;
        }
        box.update_bbox();
    }
    static Pool<BoxThing>& pool() {
        static Pool<BoxThing> p;
        return p;
    }
    static BoxThing* make(double x0, double y0, int32_t type, float w, float h) {
        return new (pool().take()) BoxThing(x0, y0, type, w, h);
    }
};

// A tile map's collision: the box spans the grid; the tiles come from the view.
struct TileThing : FrameObject {
    TilemapCollision box;
    TileThing(double x0, double y0, int32_t type, const TileGridView* grid) : FrameObject(x0, y0, type) {
        width = static_cast<float>(grid->columns * grid->tile_width);
        height = static_cast<float>(grid->rows * grid->tile_height);
        box.owner = this;
        box.grid = grid;
        collision = &box;
        flags |= flag_tilemap_collision;
    }
    ~TileThing() override { box.remove_from_grid(); }
    void release() override {
        this->~TileThing();
        pool().give_back(this);
    }
    static Pool<TileThing>& pool() {
        static Pool<TileThing> p;
        return p;
    }
    static TileThing* make(double x0, double y0, int32_t type, const TileGridView* grid) {
        return new (pool().take()) TileThing(x0, y0, type, grid);
    }
};
