// The registry of object types: id, canonical name, kind, and the other names the layouts and
// sheets use for the same type. Every name resolves to exactly one id.
#pragma once

#include <cstdint>
#include <string_view>

enum ObjectTypeId : int32_t {
    type_ParallaxBgW4E = 0,
    type_DriftBgW3 = 1,
    type_Breakable = 2,
};

enum class ObjectKind : uint8_t {
    sprite,
    tiled_background,
    tile_map,
    particles,
    nine_patch,
    sprite_font,
    text,
    dictionary,
};

struct ObjectTypeInfo {
    int32_t id;
    const char* name;
    ObjectKind kind;
    uint8_t behaviour_count;  // occupied behaviour slots, first to last
};

// Another name for a type, and why it resolves to that id.
struct ObjectTypeAlias {
    const char* name;
    int32_t id;
    const char* resolved_by;
};

extern const ObjectTypeInfo object_types[];
extern const uint32_t registered_type_count;
extern const ObjectTypeAlias object_type_aliases[];
extern const uint32_t registered_alias_count;

// The id of a canonical name or an alias (exact spelling); -1 for an unknown name.
int32_t object_type_id_of(std::string_view name);
// The registry row of an id; null when the id is not registered.
const ObjectTypeInfo* object_type_info(int32_t id);
