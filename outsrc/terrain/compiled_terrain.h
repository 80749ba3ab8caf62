// The tile arrays the level compiler makes from the layouts' terrain text (outsrc/terrain/*.terrain,
// tools/level_compiler/README.md), and the collision outlines of their tilesets.
#pragma once

#include <cstdint>

// One tileset's outlines: per tile index, its float count (x, y pairs) and its points in each of
// the eight orientations.
struct CompiledShapeSet {
    uint32_t count;
    const uint32_t* float_counts;
    const float (*points)[8][12];
};

struct CompiledTilemap {
    int32_t columns, rows;
    const uint16_t* tiles;  // columns x rows, row-major; 0xFFFF empty
    const uint8_t* flags;   // orientation 0-7 per cell
    uint32_t shape_count;   // highest tile index used + 1
    const CompiledShapeSet* shapes;
};

extern const CompiledShapeSet compiled_shapes_common;
extern const CompiledShapeSet compiled_shapes_earth;

// The maps compiled so far, by configuration.
extern const CompiledTilemap compiled_CommonTilemap_1;
extern const CompiledTilemap compiled_CommonTilemap_16;
extern const CompiledTilemap compiled_GroundW1_14;
extern const CompiledTilemap compiled_CommonTilemap_13;
extern const CompiledTilemap compiled_GroundW1_15;
extern const CompiledTilemap compiled_CommonTilemap_7;
extern const CompiledTilemap compiled_GroundW1_8;
extern const CompiledTilemap compiled_CommonTilemap_8;
extern const CompiledTilemap compiled_GroundW1_1;
extern const CompiledTilemap compiled_CommonTilemap_15;
extern const CompiledTilemap compiled_GroundW1_12;
extern const CompiledTilemap compiled_CommonTilemap_17;
extern const CompiledTilemap compiled_GroundW1_16;
extern const CompiledTilemap compiled_CommonTilemap_11;
extern const CompiledTilemap compiled_GroundW1_10;
extern const CompiledTilemap compiled_CommonTilemap_9;
extern const CompiledTilemap compiled_GroundW1_7;
extern const CompiledTilemap compiled_CommonTilemap_10;
extern const CompiledTilemap compiled_GroundW1_9;
extern const CompiledTilemap compiled_CommonTilemap_14;
extern const CompiledTilemap compiled_GroundW1_13;
