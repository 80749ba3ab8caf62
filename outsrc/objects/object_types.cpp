#include "outsrc/objects/object_types.h"

#include <iterator>

// One row per object type, in id order.
const ObjectTypeInfo object_types[] = {
    {type_ParallaxBgW4E, "ParallaxBgW4E", ObjectKind::tiled_background, 0},
    {type_DriftBgW3, "DriftBgW3", ObjectKind::tiled_background, 0},
    {type_Breakable, "Breakable", ObjectKind::sprite, 5},
};
const uint32_t registered_type_count = std::size(object_types);

// Names used for a type besides its canonical one.
const ObjectTypeAlias object_type_aliases[] = {
    {"DriftingBackdrop", type_DriftBgW3, "a layout names object type 1 so"},
};
const uint32_t registered_alias_count = std::size(object_type_aliases);

int32_t object_type_id_of(std::string_view name) {
    for (const ObjectTypeInfo& t : object_types) {
        if (name == t.name) return t.id;
    }
    for (const ObjectTypeAlias& a : object_type_aliases) {
        if (name == a.name) return a.id;
    }
    return -1;
}

const ObjectTypeInfo* object_type_info(int32_t id) {
    for (const ObjectTypeInfo& t : object_types) {
        if (t.id == id) return &t;
    }
    return nullptr;
}
