// The kind of every instance list (object types 0-542, families 543-562), which decides the null
// instance the list hands out when nothing is selected.
#pragma once

#include <cstdint>

#include "runtime/objects/instance_list.h"

class FrameObject;

enum class ListKind : uint8_t {
    sprite,
    tiled_background,
    particles,
    nine_patch,
    tilemap,
    sprite_font,
    dictionary,
    text,
    unused,  // type 204: no configuration and no user; it gets the plain null instance
};
constexpr int32_t list_kind_count = 9;

// Kind of list `id`; unused for ids outside the table.
ListKind list_kind(int32_t id);
// The static null instance of a kind.
FrameObject* kind_null_instance(ListKind kind);
