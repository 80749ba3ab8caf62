// Tile-map configurations built from the level compiler's tile arrays (outsrc/terrain): one row a
// configuration, one creator for all.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "outsrc/terrain/compiled_terrain.h"

struct TerrainTilemapConfig {
    const char* name;  // creator name
    int32_t type_id;
    const CompiledTilemap* map;
    uint16_t image;       // tileset image
    float width, height;  // the box, pixels
    const int32_t* families;
};

extern const TerrainTilemapConfig terrain_tilemap_configs[];
extern const uint32_t terrain_tilemap_config_count;
extern const BuiltCreatorEntry terrain_tilemap_creators[];

FrameObject* create_terrain_tilemap(const TerrainTilemapConfig& c, double x, double y);
