// Scenery (object type 149): the swaying decoration sprite of nearly every layout. Every
// configuration is a row of `SpriteConfig` with a wave in slot 0 (turning the angle) and an
// unpinned pin in slot 1; number 0 is the rest magnitude, number 1 the rest period.
#pragma once

#include <cstdint>

#include "outsrc/objects/scenery_numbers_1_44.inc"
#include "outsrc/objects/scenery_numbers_45_315.inc"
#include "outsrc/objects/sprite_configs.h"

extern const SpriteTypeInfo Scenery_type_info;

// The configurations come in two ranges: row k - 1 of the first is configuration k, row k - 45
// of the second is configuration k.
constexpr uint32_t scenery_configs_1_44_count = 44;
extern const SpriteConfig scenery_configs_1_44[scenery_configs_1_44_count];
constexpr uint32_t scenery_configs_45_315_count = 271;
extern const SpriteConfig scenery_configs_45_315[scenery_configs_45_315_count];
constexpr uint32_t scenery_config_count = scenery_configs_1_44_count + scenery_configs_45_315_count;
// Configuration k, 1 to 315; any other k throws std::out_of_range.
const SpriteConfig& scenery_config(uint32_t k);

#define SCENERY_CONSTRUCTOR(k) SpriteObject* construct_Scenery_##k(void* slot, double x, double y);
SCENERY_CONFIG_NUMBERS_1_44(SCENERY_CONSTRUCTOR)
SCENERY_CONFIG_NUMBERS_45_315(SCENERY_CONSTRUCTOR)
#undef SCENERY_CONSTRUCTOR

// create_Scenery_<k> is declared in built_creators.h; every one, by name, for checks.
extern const BuiltCreatorEntry scenery_creators[];
extern const uint32_t scenery_creator_count;
