// Configurations of object types 149 to 207 built as sprite rows: their rows and type infos are
// declared with the other row-built types (sprite_configs.h); the triggers they store are in
// triggers_149_207.h.
#pragma once

#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/townsfolk_numbers.inc"
#include "outsrc/objects/triggers_149_207.h"

// Townsfolk: a row (pin slot) plus the step movement and platform of slots 1 and 2.
extern const SpriteTypeInfo Townsfolk_type_info;
constexpr uint32_t Townsfolk_config_count = 25;
extern const SpriteConfig Townsfolk_configs[Townsfolk_config_count];
#define TOWNSFOLK_CONSTRUCTOR(k) SpriteObject* construct_Townsfolk_##k(void* slot, double x, double y);
TOWNSFOLK_CONFIG_NUMBERS(TOWNSFOLK_CONSTRUCTOR)
#undef TOWNSFOLK_CONSTRUCTOR
// Creators of particle emitters, nine-patches and tiled backgrounds (types_149_207_kind_creators.inc).
extern const BuiltCreatorEntry types_149_207_kind_creators[];
extern const uint32_t types_149_207_kind_creator_count;
extern const BuiltCreatorEntry townsfolk_creators[];
extern const uint32_t townsfolk_creator_count;

// The rows of one row-built type, for tools that walk every configuration (the placeholder
// archive sizes each image after the first configuration that shows it).
struct SpriteRowSet {
    const SpriteTypeInfo* type;
    const SpriteConfig* rows;
    uint32_t count;
};
extern const SpriteRowSet types_149_207_row_sets[];
extern const uint32_t types_149_207_row_set_count;
