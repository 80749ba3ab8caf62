// A built creator by name, so that checks can walk every table of creators.
#pragma once

#include <cstdint>

#include "runtime/objects/frame_object.h"

struct BuiltCreatorEntry {
    const char* name;
    FrameObject* (*create)(double x, double y);
    int32_t type_id;
};
