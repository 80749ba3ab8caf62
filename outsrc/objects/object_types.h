// The registry of object types and families: id, canonical name, kind, and the other names the
// layouts and sheets use for the same type. Every name resolves to exactly one id. The rows are
// in object_types.inc, object_families.inc and object_type_aliases.inc.
#pragma once

#include <cstdint>
#include <string_view>

enum class ObjectKind : uint8_t {
    sprite,
    tiled_background,
    tile_map,
    particles,
    nine_patch,
    sprite_font,
    text,
    dictionary,
    unresolved,  // no configuration built yet states the kind
};

// type_<Name> for every canonical name and every alias; family_<Name> for every family.
enum ObjectTypeId : int32_t {
#define OBJECT_TYPE(id, name, kind) type_##name = id,
#include "outsrc/objects/object_types.inc"
#undef OBJECT_TYPE
#define OBJECT_TYPE_ALIAS(alias, canonical, how) type_##alias = type_##canonical,
#include "outsrc/objects/object_type_aliases.inc"
#undef OBJECT_TYPE_ALIAS
};

enum ObjectFamilyId : int32_t {
#define OBJECT_FAMILY(id, name) family_##name = id,
#include "outsrc/objects/object_families.inc"
#undef OBJECT_FAMILY
};

struct ObjectTypeInfo {
    int32_t id;
    const char* name;
    ObjectKind kind;
};

struct ObjectFamilyInfo {
    int32_t id;
    const char* name;
};

// Another name for a type, and where the pairing of name and id was read.
struct ObjectTypeAlias {
    const char* name;
    int32_t id;
    const char* resolved_by;
};

extern const ObjectTypeInfo object_type_rows[];
extern const uint32_t registered_type_count;
extern const ObjectFamilyInfo object_family_rows[];
extern const uint32_t registered_family_count;
extern const ObjectTypeAlias object_type_aliases[];
extern const uint32_t registered_alias_count;

// The id of a canonical type name, an alias or a family name (exact spelling); -1 when unknown.
int32_t object_type_id_of(std::string_view name);
// The registry row of a type id; null when the id is not registered.
const ObjectTypeInfo* object_type_info(int32_t id);
