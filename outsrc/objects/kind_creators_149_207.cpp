// Every creator of object types 149 to 207 of a kind other than a row-built sprite, by name.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"

const BuiltCreatorEntry types_149_207_kind_creators[] = {
#define KIND_CREATOR_149_207(type, k) {"create_" #type "_" #k, &create_##type##_##k, type_##type},
#include "outsrc/objects/types_149_207_kind_creators.inc"
#undef KIND_CREATOR_149_207
};
const uint32_t types_149_207_kind_creator_count = std::size(types_149_207_kind_creators);
