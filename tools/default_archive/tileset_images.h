// Placeholder tileset images of the terrain tile maps: each tile draws its own collision outline
// (filled, with a bright edge), rock and earth in two colours, so a run shows the terrain exactly
// as it collides. Tiles sit 8 to a row, tile index t at column t mod 8, row t div 8.
#pragma once

#include <cstdint>
#include <optional>

#include "tools/archive_writer/archive_writer.h"

namespace default_archive {

constexpr uint32_t kRockTilesetImage = 7790;
constexpr uint32_t kEarthTilesetImage = 7791;

// The tileset image of `id`, or nothing when `id` is no terrain tileset.
std::optional<archive_writer::ImageItem> tileset_image(uint32_t id);

}  // namespace default_archive
