// Configurations of object types 391 to 455 built as ranges of their own rather than through
// the shared sprite lists: respawn zones 24 to 156 (rows 1 to 23 are another range).
#pragma once

#include "outsrc/objects/respawn_zone_numbers_24_156.inc"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/types_149_207.h"

constexpr uint32_t respawn_zone_24_156_count = 133;
extern const SpriteConfig respawn_zone_configs_24_156[respawn_zone_24_156_count];
// Their creators by name, for checks, and their rows, for the placeholder archive.
extern const BuiltCreatorEntry types_391_455_range_creators[];
extern const uint32_t types_391_455_range_creator_count;
extern const SpriteRowSet types_391_455_row_sets[];
extern const uint32_t types_391_455_row_set_count;
