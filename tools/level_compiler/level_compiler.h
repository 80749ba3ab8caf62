// The level compiler: reads a layout's terrain text (one character a cell, see README.md) and
// turns it into tile arrays for the tile-map configurations it declares, auto-tiling each cell
// onto its tile set's collision shapes and meeting the counts the map declares exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace level_compiler {

// One tile set: the base (orientation 0) outline of each tile index, in tile pixels 0-32.
struct TileSet {
    std::string name;
    std::vector<std::vector<float>> base;  // x, y pairs per tile index
};
const TileSet* find_tile_set(std::string_view name);

// The outline of tile `base` in orientation `o` (bit 2 swaps x and y, then bit 0 mirrors, then
// bit 1 flips), vertices in their stored order.
std::vector<float> oriented(const std::vector<float>& base, int o);

struct CompiledMap {
    std::string name;      // configuration, e.g. "CommonTilemap_16"
    std::string tile_set;  // "common" or "earth"
    int32_t columns = 0, rows = 0;
    uint32_t shape_count = 0;
    std::vector<uint16_t> tiles;  // columns x rows, row-major; 0xFFFF empty
    std::vector<uint8_t> flags;   // orientation 0-7 per cell
};

struct Result {
    std::vector<CompiledMap> maps;
    std::string error;  // empty on success; else "<source>:<line>: <what>"
};

Result compile(std::string_view text, std::string_view source_name);

// C++ definitions of the compiled maps and the shape tables of the tile sets they use.
std::string emit_cpp(const std::vector<CompiledMap>& maps);

}  // namespace level_compiler
