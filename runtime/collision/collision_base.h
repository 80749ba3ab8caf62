// Collision boxes: every instance embeds one. The box keeps the instance's axis-aligned bounding
// box in layout coordinates (what the broadphase grid files and the collision tests compare
// first) and, for sprites and rotated boxes, the shape the exact tests use.
#pragma once

#include <cstdint>

class FrameObject;
namespace render {
class Image;
}

// Which class a box is, so the collision tests can reach a kind's shape without a dynamic cast.
enum class CollisionShape : uint8_t { plain, box, sprite, sprite_font, tilemap };

// collision_kind values.
enum : uint32_t {
    collision_kind_sprite_plain = 2,   // sprite at scale (1, 1) and angle 0
    collision_kind_sprite_transformed = 3,
    collision_kind_sprite_plain_flagged = 4,
    collision_kind_other = 5,
};

// collision_flags bits.
enum : uint32_t {
    collision_flag_not_sprite = 0x1,
    collision_flag_polygon_valid = 0x10,
};

class CollisionBase {
public:
    CollisionBase() = default;
    virtual ~CollisionBase();
    // Recomputes the bounding box from the owner; the plain box keeps what its owner writes.
    virtual void update_bbox() {}

    // Refiles the box in the owner's layer grid when it is filed.
    void refresh_grid();
    // Takes the box out of its owner's layer grid when it is filed; the handle becomes -1.
    void remove_from_grid();

    // Layout coordinates; left <= right and top <= bottom after every update.
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    uint32_t collision_flags = 0;
    uint32_t collision_kind = collision_kind_other;
    FrameObject* owner = nullptr;
    int32_t broadphase_handle = -1;  // -1: not filed in a layer's grid
    CollisionShape shape = CollisionShape::plain;
};

// A rectangle of the owner's width and height placed by a hotspot and turned by an angle.
class BoxCollision : public CollisionBase {
public:
    BoxCollision();
    ~BoxCollision() override;
    void update_bbox() override;

    float hotspot_x = 0.0f;  // fractions of the owner's width and height
    float hotspot_y = 0.0f;
    float angle = 0.0f;  // degrees as set, not reduced
    // Top-left, top-right, bottom-right, bottom-left after rotation, relative to the owner.
    float corners[8] = {};
};

// A sprite's image rectangle, scaled and turned about the (nudged) hotspot, and its polygon.
class SpriteCollision : public CollisionBase {
public:
    static constexpr int polygon_cache_floats = 19;
    static constexpr uint32_t polygon_max_floats = 18;  // 9 vertices

    SpriteCollision();
    ~SpriteCollision() override;
    void update_bbox() override;
    // Recomputes the transformed rectangle from image, scales, hotspot and angle.
    void update_shape();
    // The polygon of `floats` floats (fractions of the image size, relative to the hotspot)
    // scaled and turned, relative to the owner's position; cached until the next shape change.
    // At most 9 vertices are kept.
    const float* transform_polygon(const float* polygon, uint32_t floats);

    render::Image* image = nullptr;
    float angle = 0.0f;  // the sprite's angle negated: -(a mod 360)
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    float hotspot_x = 0.0f;  // pixels from the image's top-left corner
    float hotspot_y = 0.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
    float box_offset_x = 0.0f;
    float box_offset_y = 0.0f;
    float box_width = 0.0f;  // negative when mirrored or flipped and not rotated
    float box_height = 0.0f;
    float hotspot_in_box_x = 0.0f;
    float hotspot_in_box_y = 0.0f;
    float polygon_cache[polygon_cache_floats] = {};
    // The current frame's polygon, as the sprite last applied it.
    const float* frame_polygon = nullptr;
    uint32_t frame_polygon_floats = 0;
};

// Bitmap text: placed by a hotspot; the angle does not turn the box.
class SpriteFontCollision : public CollisionBase {
public:
    SpriteFontCollision();
    ~SpriteFontCollision() override;
    void update_bbox() override;

    float hotspot_x = 0.0f;
    float hotspot_y = 0.0f;
    float angle = 0.0f;
};

// One tileset index's collision shape: the float count shared by its eight polygons, one per
// tile flags value (mirrors and diagonal), relative to the tile's top-left corner.
struct TileShape {
    uint32_t float_count;
    const float* polygons[8];
};

// The part of a tile map the collision tests read.
struct TileGridView {
    int32_t tile_width = 0;
    int32_t tile_height = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    const uint16_t* tiles = nullptr;  // columns x rows, row-major; 0xFFFF = empty
    const uint8_t* tile_flags = nullptr;
    const TileShape* shapes = nullptr;
    uint32_t shape_count = 0;
};
constexpr uint16_t empty_tile = 0xFFFF;

class TilemapCollision : public CollisionBase {
public:
    TilemapCollision();
    ~TilemapCollision() override;
    void update_bbox() override;

    // Set by the tile map kind; null: the map has no tiles to collide with.
    const TileGridView* grid = nullptr;
};
