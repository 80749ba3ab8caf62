// The terrain tile maps whose cells come from the layouts' terrain text: the stage rock
// (CommonTilemap, tileset image 7790, family TerrainTilemaps) and the drillable earth of world 1
// (GroundW1, tileset image 7791, family DrillTilemaps). A row names the compiled map and the box.
#include "outsrc/objects/terrain_tilemaps.h"

#include <array>
#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/objects/effect_params.h"

namespace {

const int32_t terrain_tilemaps[] = {family_TerrainTilemaps, 0};
const int32_t drill_tilemaps[] = {family_DrillTilemaps, 0};

constexpr uint16_t rock_tileset = 7790;
constexpr uint16_t earth_tileset = 7791;

// The runtime's view of a compiled tileset's outlines, made once per tileset.
template <const CompiledShapeSet& Set, size_t N>
const TileShape* shapes_of() {
    static const std::array<TileShape, N> table = [] {
        std::array<TileShape, N> t{};
        for (size_t i = 0; i < N && i < Set.count; ++i) {
            t[i].float_count = Set.float_counts[i];
            for (int o = 0; o < 8; ++o) t[i].polygons[o] = Set.points[i][o];
        }
        return t;
    }();
    return table.data();
}

const TileShape* shapes_for(const CompiledShapeSet* set) {
    if (set == &compiled_shapes_common) return shapes_of<compiled_shapes_common, 57>();
    if (set == &compiled_shapes_earth) return shapes_of<compiled_shapes_earth, 24>();
    return nullptr;
}

// Rows of the table below, so each creator names its own.
enum TerrainRow : uint32_t {
    hud_rock,
    level_1_1_rock,
    level_1_1_earth,
    level_1_boss_rock,
    level_1_boss_earth,
    level_1_shop_rock,
    level_1_shop_earth,
    main_menu_rock,
    main_menu_earth,
    level_1_2_rock,
    level_1_2_earth,
    level_1_a_rock,
    level_1_a_earth,
    level_1_4old_rock,
    level_1_4old_earth,
    level_1_3_rock,
    level_1_3_earth,
    test_stage_rock,
    test_stage_earth,
    empty_w1_rock,
    empty_w1_earth,
    terrain_row_count
};

}  // namespace

const TerrainTilemapConfig terrain_tilemap_configs[] = {
    {"create_CommonTilemap_1", type_CommonTilemap, &compiled_CommonTilemap_1, rock_tileset, 640, 384,
     terrain_tilemaps},
    {"create_CommonTilemap_16", type_CommonTilemap, &compiled_CommonTilemap_16, rock_tileset, 13000, 3168,
     terrain_tilemaps},
    {"create_GroundW1_14", type_GroundW1, &compiled_GroundW1_14, earth_tileset, 13000, 3008, drill_tilemaps},
    {"create_CommonTilemap_13", type_CommonTilemap, &compiled_CommonTilemap_13, rock_tileset, 13000, 3008,
     terrain_tilemaps},
    {"create_GroundW1_15", type_GroundW1, &compiled_GroundW1_15, earth_tileset, 13000, 3008, drill_tilemaps},
    {"create_CommonTilemap_7", type_CommonTilemap, &compiled_CommonTilemap_7, rock_tileset, 1248, 640,
     terrain_tilemaps},
    {"create_GroundW1_8", type_GroundW1, &compiled_GroundW1_8, earth_tileset, 5000, 2336, drill_tilemaps},
    {"create_CommonTilemap_8", type_CommonTilemap, &compiled_CommonTilemap_8, rock_tileset, 1760, 384,
     terrain_tilemaps},
    {"create_GroundW1_1", type_GroundW1, &compiled_GroundW1_1, earth_tileset, 640, 384, drill_tilemaps},
    {"create_CommonTilemap_15", type_CommonTilemap, &compiled_CommonTilemap_15, rock_tileset, 13000, 3008,
     terrain_tilemaps},
    {"create_GroundW1_12", type_GroundW1, &compiled_GroundW1_12, earth_tileset, 13000, 3008, drill_tilemaps},
    {"create_CommonTilemap_17", type_CommonTilemap, &compiled_CommonTilemap_17, rock_tileset, 17984, 1856,
     terrain_tilemaps},
    {"create_GroundW1_16", type_GroundW1, &compiled_GroundW1_16, earth_tileset, 17984, 1856, drill_tilemaps},
    {"create_CommonTilemap_11", type_CommonTilemap, &compiled_CommonTilemap_11, rock_tileset, 7432, 2528,
     terrain_tilemaps},
    {"create_GroundW1_10", type_GroundW1, &compiled_GroundW1_10, earth_tileset, 7432, 2528, drill_tilemaps},
    {"create_CommonTilemap_9", type_CommonTilemap, &compiled_CommonTilemap_9, rock_tileset, 3000, 12992,
     terrain_tilemaps},
    {"create_GroundW1_7", type_GroundW1, &compiled_GroundW1_7, earth_tileset, 3000, 12992, drill_tilemaps},
    {"create_CommonTilemap_10", type_CommonTilemap, &compiled_CommonTilemap_10, rock_tileset, 6375, 1747,
     terrain_tilemaps},
    {"create_GroundW1_9", type_GroundW1, &compiled_GroundW1_9, earth_tileset, 6269, 1735, drill_tilemaps},
    {"create_CommonTilemap_14", type_CommonTilemap, &compiled_CommonTilemap_14, rock_tileset, 13000, 3008,
     terrain_tilemaps},
    {"create_GroundW1_13", type_GroundW1, &compiled_GroundW1_13, earth_tileset, 13000, 3008, drill_tilemaps},
};
const uint32_t terrain_tilemap_config_count = std::size(terrain_tilemap_configs);
static_assert(std::size(terrain_tilemap_configs) == terrain_row_count);

FrameObject* create_terrain_tilemap(const TerrainTilemapConfig& c, double x, double y) {
    void* slot = tilemap_pool().take();
    Tilemap* t = nullptr;
    try {
        t = new (slot) Tilemap(static_cast<int32_t>(x), static_cast<int32_t>(y), c.type_id);
        t->families = c.families;
        t->effect_bits = 0;
        if (t->effect_params == nullptr) t->effect_params = alloc_effect_params();
        t->effect_params->chain_id = 0;
        t->image = render::get_image(c.image);
        t->flags |= flag_visible;
        t->grid.tile_width = 32;
        t->grid.tile_height = 32;
        t->grid.columns = c.map->columns;
        t->grid.rows = c.map->rows;
        t->grid.tiles = c.map->tiles;
        t->grid.tile_flags = c.map->flags;
        t->grid.shape_count = c.map->shape_count;
        t->grid.shapes = c.map->shape_count == 0 ? nullptr : shapes_for(c.map->shapes);
        t->width = c.width;
        t->height = c.height;
        t->collision.update_bbox();
        // Slot 0 stays empty; the solid behaviour is in slot 1.
        auto* solid = new (behaviour_pool<SolidBehaviour>().take()) SolidBehaviour();
        t->behaviours[1] = solid;
        SolidBehaviour::set_enabled(solid, t, true);
        SolidBehaviour::init(solid, t);
    } catch (...) {
        if (t != nullptr) t->~Tilemap();
        tilemap_pool().give_back(slot);
        throw;
    }
    return t;
}

FrameObject* create_CommonTilemap_1(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[hud_rock], x, y);
}
FrameObject* create_CommonTilemap_16(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_1_rock], x, y);
}
FrameObject* create_GroundW1_14(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_1_earth], x, y);
}
FrameObject* create_CommonTilemap_13(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_boss_rock], x, y);
}
FrameObject* create_GroundW1_15(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_boss_earth], x, y);
}
FrameObject* create_CommonTilemap_7(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_shop_rock], x, y);
}
FrameObject* create_GroundW1_8(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_shop_earth], x, y);
}
FrameObject* create_CommonTilemap_8(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[main_menu_rock], x, y);
}
FrameObject* create_GroundW1_1(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[main_menu_earth], x, y);
}
FrameObject* create_CommonTilemap_15(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_2_rock], x, y);
}
FrameObject* create_GroundW1_12(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_2_earth], x, y);
}
FrameObject* create_CommonTilemap_17(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_a_rock], x, y);
}
FrameObject* create_GroundW1_16(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_a_earth], x, y);
}
FrameObject* create_CommonTilemap_11(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_4old_rock], x, y);
}
FrameObject* create_GroundW1_10(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_4old_earth], x, y);
}
FrameObject* create_CommonTilemap_9(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_3_rock], x, y);
}
FrameObject* create_GroundW1_7(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[level_1_3_earth], x, y);
}
FrameObject* create_CommonTilemap_10(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[test_stage_rock], x, y);
}
FrameObject* create_GroundW1_9(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[test_stage_earth], x, y);
}
FrameObject* create_CommonTilemap_14(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[empty_w1_rock], x, y);
}
FrameObject* create_GroundW1_13(double x, double y) {
    return create_terrain_tilemap(terrain_tilemap_configs[empty_w1_earth], x, y);
}

const BuiltCreatorEntry terrain_tilemap_creators[] = {
    {"create_CommonTilemap_1", create_CommonTilemap_1, type_CommonTilemap},
    {"create_CommonTilemap_16", create_CommonTilemap_16, type_CommonTilemap},
    {"create_GroundW1_14", create_GroundW1_14, type_GroundW1},
    {"create_CommonTilemap_13", create_CommonTilemap_13, type_CommonTilemap},
    {"create_GroundW1_15", create_GroundW1_15, type_GroundW1},
    {"create_CommonTilemap_7", create_CommonTilemap_7, type_CommonTilemap},
    {"create_GroundW1_8", create_GroundW1_8, type_GroundW1},
    {"create_CommonTilemap_8", create_CommonTilemap_8, type_CommonTilemap},
    {"create_GroundW1_1", create_GroundW1_1, type_GroundW1},
    {"create_CommonTilemap_15", create_CommonTilemap_15, type_CommonTilemap},
    {"create_GroundW1_12", create_GroundW1_12, type_GroundW1},
    {"create_CommonTilemap_17", create_CommonTilemap_17, type_CommonTilemap},
    {"create_GroundW1_16", create_GroundW1_16, type_GroundW1},
    {"create_CommonTilemap_11", create_CommonTilemap_11, type_CommonTilemap},
    {"create_GroundW1_10", create_GroundW1_10, type_GroundW1},
    {"create_CommonTilemap_9", create_CommonTilemap_9, type_CommonTilemap},
    {"create_GroundW1_7", create_GroundW1_7, type_GroundW1},
    {"create_CommonTilemap_10", create_CommonTilemap_10, type_CommonTilemap},
    {"create_GroundW1_9", create_GroundW1_9, type_GroundW1},
    {"create_CommonTilemap_14", create_CommonTilemap_14, type_CommonTilemap},
    {"create_GroundW1_13", create_GroundW1_13, type_GroundW1},
};
static_assert(std::size(terrain_tilemap_creators) == std::size(terrain_tilemap_configs));
