// Creators of configurations not built yet. Each builds an inert instance of the right object
// type at the position, so that layouts and sheets link and run; rows leave stub_creators.inc
// as their configurations land. The creators already built come with it (built_creators.h,
// alias_creators.h), so callers need this one header.
#pragma once

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/built_creators.h"
#include "runtime/objects/frame_object.h"

#define STUB_CREATOR(type, k, canonical) FrameObject* create_##type##_##k(double x, double y);
#include "outsrc/objects/stub_creators.inc"
#include "outsrc/objects/stub_dictionary_creators.inc"
#undef STUB_CREATOR

// The instance every stub creator returns, not visible: a sprite without animations for a sprite
// type, else a plain base instance with no collision shape. The caller adds it to a layer as it
// would the built one.
FrameObject* create_stub_instance(int32_t type_id, double x, double y);

struct StubCreatorEntry {
    const char* name;
    FrameObject* (*create)(double x, double y);
    int32_t type_id;
};
extern const StubCreatorEntry stub_creators[];
extern const uint32_t stub_creator_count;
