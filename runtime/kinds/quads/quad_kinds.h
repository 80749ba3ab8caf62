// Rectangle kinds placed by a hotspot and turned by an angle: a repeated image (TiledBackground),
// an image cut into nine cells (NinePatch) and a text holder that is never drawn (TextObject);
// and the quad helpers the drawing kinds share.
#pragma once

#include <cstdint>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/runtime_string.h"

// The texture of an image, decoded and uploaded on first use; kNoTexture when it has none.
uint32_t ensure_texture(render::Image* image);
// Colour bytes (red lowest, then green, blue, opacity) of unit values, each truncated.
uint32_t pack_unit_colour(float red, float green, float blue, float opacity);
// Stores four corner colours (red lowest byte) on the current quad's six vertices, corners
// 0, 1, 2, 2, 3, 0, as the renderer's vertex colour.
void set_quad_corner_colours(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3);
// Texture coordinates of the corners top-left, top-right, bottom-right, bottom-left, in the same
// vertex order.
void set_quad_corner_uvs(const float uv[8]);

class TiledBackground : public FrameObject {
public:
    TiledBackground(double x, double y, int32_t type_id);
    ~TiledBackground() override;
    float get_dt() override;
    void release() override;
    float get_angle() override { return collision.angle; }
    void set_angle(float degrees) override;
    void set_size(float w, float h) override;
    float get_width() override { return get_stored_width(); }
    void set_width(float w) override;
    float get_height() override { return get_stored_height(); }
    void set_height(float h) override;
    void draw() override;

    BoxCollision collision;
    render::Image* image = nullptr;
    float image_offset_x = 0.0f;  // pixels
    float image_offset_y = 0.0f;
    void* pool_next = nullptr;
};

class NinePatch : public FrameObject {
public:
    NinePatch(int32_t x, int32_t y, int32_t type_id);
    ~NinePatch() override;
    float get_dt() override;
    void release() override;
    float get_angle() override { return collision.angle; }
    void set_angle(float degrees) override;
    void set_size(float w, float h) override;
    float get_width() override { return get_stored_width(); }
    void set_width(float w) override;  // truncated to a whole number
    float get_height() override { return get_stored_height(); }
    void set_height(float h) override;  // truncated to a whole number
    void draw() override;

    render::Image* image = nullptr;
    // Cut lines in image pixels from the left, right, top and bottom edges.
    int32_t left_margin = 0, right_margin = 0, top_margin = 0, bottom_margin = 0;
    uint8_t edge_fill = 0;    // eight outer cells: 0 repeat, else stretch
    uint8_t centre_fill = 0;  // centre cell: 0 repeat, else stretch
    BoxCollision collision;
    void* pool_next = nullptr;
};

class TextObject : public FrameObject {
public:
    TextObject(int32_t x, int32_t y, int32_t type_id);
    ~TextObject() override;
    void release() override;
    void draw() override {}
    // Copies the text even when equal and marks it changed.
    void set_text(const RuntimeString& new_text);

    BoxCollision collision;
    RuntimeString text;
    bool text_changed = false;
};

Pool<TiledBackground>& tiled_background_pool();
Pool<NinePatch>& nine_patch_pool();
Pool<TextObject>& text_object_pool();

// The null instances of the three kinds: built on first use, made null, kept for the run.
TiledBackground& null_tiled_background();
NinePatch& null_nine_patch();
TextObject& null_text_object();
