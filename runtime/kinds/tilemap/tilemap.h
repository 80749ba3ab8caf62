// A grid of tiles from a tileset image: drawn for the part under the layer's view, and offered
// to the collision tests through its grid view.
#pragma once

#include <cstdint>

#include "platform/images/image_bank.h"
#include "runtime/collision/collision_base.h"
#include "runtime/objects/frame_object.h"

// Tile flag bits: applied mirror first, then flip, then the diagonal swap of x and y.
enum : uint8_t {
    tile_mirrored = 0x1,
    tile_flipped = 0x2,
    tile_diagonal = 0x4,
};

class Tilemap : public FrameObject {
public:
    Tilemap(int32_t x, int32_t y, int32_t type_id);
    ~Tilemap() override;
    void release() override;
    void draw() override;

    // Tile size in pixels, grid size in tiles, the static tile and flag arrays (row by row,
    // `columns` per row; tileset index 0xFFFF is empty) and the per-index collision shapes.
    TileGridView grid;
    TilemapCollision collision;
    render::Image* image = nullptr;  // the tileset; index t sits at column t mod per row
    void* pool_next = nullptr;

    // The tile range the last draw visited: columns and rows [first, end).
    int32_t drawn_first_column = 0, drawn_end_column = 0, drawn_first_row = 0, drawn_end_row = 0;
};

Pool<Tilemap>& tilemap_pool();
// The kind's null instance: built on first use, made null, kept for the run.
Tilemap& null_tilemap();
