#include "outsrc/objects/alias_creators.h"

#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/tiled_backgrounds.h"

#define ALIAS_CREATOR(alias, k, canonical)                  \
    FrameObject* create_##alias##_##k(double x, double y) { \
        return create_##canonical##_##k(x, y);              \
    }
#include "outsrc/objects/alias_creators.inc"
#undef ALIAS_CREATOR

const AliasCreatorEntry alias_creators[] = {
#define ALIAS_CREATOR(alias, k, canonical) \
    {"create_" #alias "_" #k, &create_##alias##_##k, type_##canonical},
#include "outsrc/objects/alias_creators.inc"
#undef ALIAS_CREATOR
};
const uint32_t alias_creator_count = std::size(alias_creators);
