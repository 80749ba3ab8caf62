// GroundW3 (object type 106): the solid terrain tile maps of world 3, 32 x 32 tiles of the tile
// sheet image 9574. The cells are level data of ours: each map lays its cells as a ground band
// along the bottom of the part it draws, column heights differing by at most one cell, the
// bottom row first, left to right; cell i takes tile (13 i) mod entries and variant i mod 8, the
// last cell the highest tile, so the collision table runs from 0 to the highest tile used. Arrays
// are built at compile time and used in place.
#include <array>
#include <cstdint>
#include <new>
#include <utility>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr int32_t tile_size = 32;   // pixels
constexpr uint16_t tile_sheet = 9574;

// ---- Tile shapes: four outlines in tile pixels, each in its eight variants ------------------------

template <size_t N>
struct VariantPolygons {
    float v[8][N];
};

// Variant bits: 1 mirrored, 2 flipped, 4 rotated (x and y swapped before the other two).
template <size_t N>
constexpr VariantPolygons<N> all_variants(const std::array<float, N>& base) {
    VariantPolygons<N> out{};
    for (int variant = 0; variant < 8; ++variant) {
        for (size_t i = 0; i < N; i += 2) {
            float x = base[i];
            float y = base[i + 1];
            if ((variant & 4) != 0) std::swap(x, y);
            if ((variant & 1) != 0) x = tile_size - x;
            if ((variant & 2) != 0) y = tile_size - y;
            out.v[variant][i] = x;
            out.v[variant][i + 1] = y;
        }
    }
    return out;
}

constexpr VariantPolygons<8> square_shape =
    all_variants(std::array<float, 8>{0, 0, 32, 0, 32, 32, 0, 32});
constexpr VariantPolygons<6> slope_shape = all_variants(std::array<float, 6>{0, 32, 32, 0, 32, 32});
constexpr VariantPolygons<10> cut_shape =
    all_variants(std::array<float, 10>{0, 8, 8, 0, 32, 0, 32, 32, 0, 32});
constexpr VariantPolygons<12> bevel_shape =
    all_variants(std::array<float, 12>{0, 8, 8, 0, 24, 0, 32, 8, 32, 32, 0, 32});

template <size_t N>
constexpr TileShape shape_of(const VariantPolygons<N>& p) {
    return {N, {p.v[0], p.v[1], p.v[2], p.v[3], p.v[4], p.v[5], p.v[6], p.v[7]}};
}

// Tile t has outline t mod 4: square, slope, cut corner, bevel (8, 6, 10 and 12 coordinates).
constexpr uint32_t max_entries = 59;
constexpr std::array<TileShape, max_entries> make_shapes() {
    std::array<TileShape, max_entries> shapes{};
    for (uint32_t t = 0; t < max_entries; ++t) {
        switch (t % 4) {
            case 0: shapes[t] = shape_of(square_shape); break;
            case 1: shapes[t] = shape_of(slope_shape); break;
            case 2: shapes[t] = shape_of(cut_shape); break;
            default: shapes[t] = shape_of(bevel_shape); break;
        }
    }
    return shapes;
}
constexpr std::array<TileShape, max_entries> ground_shapes = make_shapes();

// ---- Cells ------------------------------------------------------------------------------------

template <int32_t Columns, int32_t Rows>
struct Cells {
    uint16_t tiles[Columns * Rows];
    uint8_t flags[Columns * Rows];
};

// `filled` cells over the first `drawn_columns` columns of the bottom `drawn_rows` rows.
template <int32_t Columns, int32_t Rows, int32_t DrawnColumns, int32_t DrawnRows, uint32_t Filled,
          uint32_t Entries>
constexpr Cells<Columns, Rows> ground_band() {
    Cells<Columns, Rows> c{};
    for (int32_t i = 0; i < Columns * Rows; ++i) c.tiles[i] = empty_tile;
    static_assert(Filled <= static_cast<uint32_t>(DrawnColumns * DrawnRows));
    static_assert(Filled == 0 || Entries > 0);
    const uint32_t base = Filled / DrawnColumns;
    const uint32_t extra = Filled % DrawnColumns;
    uint32_t placed = 0;
    for (int32_t level = 0; level < DrawnRows && placed < Filled; ++level) {
        const int32_t row = DrawnRows - 1 - level;
        for (int32_t col = 0; col < DrawnColumns && placed < Filled; ++col) {
            // The extra cells go to evenly spread columns, one level above the rest.
            const bool raised = (static_cast<uint32_t>(col) * extra) / DrawnColumns !=
                                (static_cast<uint32_t>(col + 1) * extra) / DrawnColumns;
            const uint32_t height = base + (raised ? 1 : 0);
            if (static_cast<uint32_t>(level) >= height) continue;
            const int32_t cell = col + Columns * row;
            const bool last = placed + 1 == Filled;
            const uint32_t entries = Entries == 0 ? 1 : Entries;  // no cells are placed then
            c.tiles[cell] = static_cast<uint16_t>(last ? Entries - 1 : (13 * placed) % entries);
            c.flags[cell] = static_cast<uint8_t>(placed % 8);
            ++placed;
        }
    }
    return c;
}

struct GroundW3Config {
    int32_t columns, rows;
    const uint16_t* tiles;
    const uint8_t* flags;
    uint32_t entries;  // tile collision table entries; 0 for a map without cells
    float width, height;
};

template <int32_t Columns, int32_t Rows, int32_t Width, int32_t Height, uint32_t Filled,
          uint32_t Entries>
struct GroundW3Map {
    static constexpr int32_t drawn_columns =
        Columns < static_cast<int32_t>(Width) / tile_size ? Columns
                                                          : static_cast<int32_t>(Width) / tile_size;
    static constexpr int32_t drawn_rows =
        Rows < static_cast<int32_t>(Height) / tile_size ? Rows
                                                        : static_cast<int32_t>(Height) / tile_size;
    static constexpr Cells<Columns, Rows> cells =
        ground_band<Columns, Rows, drawn_columns, drawn_rows, Filled, Entries>();
    static constexpr GroundW3Config config = {Columns, Rows,  cells.tiles, cells.flags,
                                              Entries, static_cast<float>(Width),
                                              static_cast<float>(Height)};
};

// Columns, rows, width, height, cells, collision table entries.
const GroundW3Config* const ground_w3_configs[] = {
    &GroundW3Map<407, 312, 672, 384, 0, 0>::config,           // 1: Sb10
    &GroundW3Map<407, 312, 672, 384, 41, 54>::config,         // 2: Sb9
    &GroundW3Map<407, 312, 704, 384, 51, 55>::config,         // 3: Sb11
    &GroundW3Map<938, 94, 5120, 3008, 693, 54>::config,       // 4: 3-2
    &GroundW3Map<187, 51, 6000, 1600, 136, 54>::config,       // 5: Test Stage
    &GroundW3Map<407, 312, 8000, 9984, 7255, 59>::config,     // 6: 3-1
    &GroundW3Map<407, 94, 13000, 1664, 473, 54>::config,      // 7: 3-Boss
    &GroundW3Map<407, 94, 13000, 3008, 270, 54>::config,      // 8: 3-Shop
    &GroundW3Map<407, 94, 13000, 3008, 148, 54>::config,      // 9: Empty W3
    &GroundW3Map<456, 98, 14592, 3136, 4291, 57>::config,     // 10: 3-A
    &GroundW3Map<496, 94, 15872, 3008, 3639, 59>::config,     // 11: 3-4
    &GroundW3Map<938, 94, 30016, 3008, 5845, 55>::config,     // 12: 3-2
};

const int32_t terrain_tilemaps[] = {family_TerrainTilemaps, 0};  // 551

}  // namespace

FrameObject* create_ground_w3(uint32_t k, double x, double y) {
    const GroundW3Config& c = *ground_w3_configs[k - 1];
    void* slot = tilemap_pool().take();
    Tilemap* t = nullptr;
    try {
        t = new (slot) Tilemap(static_cast<int32_t>(x), static_cast<int32_t>(y), type_GroundW3);
        t->families = terrain_tilemaps;
        t->effect_bits = 0;
        if (t->effect_params == nullptr) t->effect_params = alloc_effect_params();
        t->effect_params->chain_id = 0;
        t->image = render::get_image(tile_sheet);
        t->flags |= flag_visible;
        t->grid.tile_width = tile_size;
        t->grid.tile_height = tile_size;
        t->grid.columns = c.columns;
        t->grid.rows = c.rows;
        t->grid.tiles = c.tiles;
        t->grid.tile_flags = c.flags;
        t->grid.shapes = c.entries == 0 ? nullptr : ground_shapes.data();
        t->grid.shape_count = c.entries;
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

#define GROUND_W3_CREATOR(k) \
    FrameObject* create_GroundW3_##k(double x, double y) { return create_ground_w3(k, x, y); }
GROUND_W3_CREATOR(1)
GROUND_W3_CREATOR(2)
GROUND_W3_CREATOR(3)
GROUND_W3_CREATOR(4)
GROUND_W3_CREATOR(5)
GROUND_W3_CREATOR(6)
GROUND_W3_CREATOR(7)
GROUND_W3_CREATOR(8)
GROUND_W3_CREATOR(9)
GROUND_W3_CREATOR(10)
GROUND_W3_CREATOR(11)
GROUND_W3_CREATOR(12)
#undef GROUND_W3_CREATOR
