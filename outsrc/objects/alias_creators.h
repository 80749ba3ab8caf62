// Creators that layouts and sheets call by another name of a built type; each forwards to the
// creator of the same configuration under the canonical name.
#pragma once

#include <cstdint>

#include "runtime/objects/frame_object.h"

#define ALIAS_CREATOR(alias, k, canonical) FrameObject* create_##alias##_##k(double x, double y);
#include "outsrc/objects/alias_creators.inc"
#undef ALIAS_CREATOR

struct AliasCreatorEntry {
    const char* name;
    FrameObject* (*create)(double x, double y);
    int32_t type_id;
};
extern const AliasCreatorEntry alias_creators[];
extern const uint32_t alias_creator_count;
