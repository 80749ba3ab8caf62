#include <gtest/gtest.h>

#include <set>
#include <string>

#include "outsrc/objects/object_types.h"

// Every canonical name and every alias names exactly one registered id, and no name is used
// twice, so a layout or sheet that calls a type by any of its names reaches the same type.
TEST(ObjectTypeRegistry, EveryNameResolvesToOneRegisteredId) {
    std::set<std::string> names;
    std::set<int32_t> ids;
    for (uint32_t i = 0; i < registered_type_count; ++i) {
        const ObjectTypeInfo& t = object_types[i];
        EXPECT_TRUE(names.insert(t.name).second) << "type name used twice: " << t.name;
        EXPECT_TRUE(ids.insert(t.id).second) << "type id used twice: " << t.id;
        EXPECT_EQ(object_type_id_of(t.name), t.id) << t.name;
        EXPECT_EQ(object_type_info(t.id), &t) << t.name;
    }
    for (uint32_t i = 0; i < registered_alias_count; ++i) {
        const ObjectTypeAlias& a = object_type_aliases[i];
        EXPECT_TRUE(names.insert(a.name).second) << "alias also used as a name: " << a.name;
        EXPECT_NE(object_type_info(a.id), nullptr) << "alias of an unregistered id: " << a.name;
        EXPECT_EQ(object_type_id_of(a.name), a.id) << a.name;
        EXPECT_NE(std::string(a.resolved_by), "") << a.name;
    }
}

TEST(ObjectTypeRegistry, UnknownNamesAndIdsResolveToNothing) {
    EXPECT_EQ(object_type_id_of(""), -1);
    EXPECT_EQ(object_type_id_of("breakable"), -1);  // names are exact
    EXPECT_EQ(object_type_id_of("Breakable2"), -1);
    EXPECT_EQ(object_type_info(-1), nullptr);
    EXPECT_EQ(object_type_info(100000), nullptr);
}

TEST(ObjectTypeRegistry, FirstTypesHaveTheirKinds) {
    EXPECT_EQ(object_type_info(type_Breakable)->kind, ObjectKind::sprite);
    EXPECT_EQ(object_type_info(type_ParallaxBgW4E)->kind, ObjectKind::tiled_background);
    EXPECT_EQ(object_type_info(type_DriftBgW3)->kind, ObjectKind::tiled_background);
    EXPECT_EQ(object_type_id_of("DriftingBackdrop"), type_DriftBgW3);
}
