#include "outsrc/objects/object_types.h"

#include <algorithm>

// One row per object type, in id order.
const ObjectTypeInfo object_type_rows[] = {
#define OBJECT_TYPE(id, name, kind) {id, #name, ObjectKind::kind},
#include "outsrc/objects/object_types.inc"
#undef OBJECT_TYPE
};
const uint32_t registered_type_count = std::size(object_type_rows);

const ObjectFamilyInfo object_family_rows[] = {
#define OBJECT_FAMILY(id, name) {id, #name},
#include "outsrc/objects/object_families.inc"
#undef OBJECT_FAMILY
};
const uint32_t registered_family_count = std::size(object_family_rows);

const ObjectTypeAlias object_type_aliases[] = {
#define OBJECT_TYPE_ALIAS(alias, canonical, how) {#alias, type_##canonical, how},
#include "outsrc/objects/object_type_aliases.inc"
#undef OBJECT_TYPE_ALIAS
};
const uint32_t registered_alias_count = std::size(object_type_aliases);

int32_t object_type_id_of(std::string_view name) {
    for (const ObjectTypeInfo& t : object_type_rows) {
        if (name == t.name) return t.id;
    }
    for (const ObjectTypeAlias& a : object_type_aliases) {
        if (name == a.name) return a.id;
    }
    for (const ObjectFamilyInfo& f : object_family_rows) {
        if (name == f.name) return f.id;
    }
    return -1;
}

const ObjectTypeInfo* object_type_info(int32_t id) {
    const ObjectTypeInfo* end = object_type_rows + registered_type_count;
    const ObjectTypeInfo* it = std::lower_bound(
        object_type_rows, end, id, [](const ObjectTypeInfo& t, int32_t v) { return t.id < v; });
    return it != end && it->id == id ? it : nullptr;
}
