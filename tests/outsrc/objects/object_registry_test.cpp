#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outsrc/frames/list_kinds.h"
#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/chains.h"
#include "outsrc/objects/breakable.h"
#include "outsrc/objects/camera_zones.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/scenery.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/terrain_tilemaps.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/tiled_rows.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/objects/debug_text.h"
#include "outsrc/objects/menu_text.h"
#include "outsrc/objects/types_391_455.h"
#include "outsrc/objects/ui_text.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/instance_list.h"
#include "support/source_path.h"

namespace {

std::vector<std::string> read_lines(const char* file) {
    std::string path = test_source_path(__FILE__);
    path = path.substr(0, path.find_last_of('/')) + "/testdata/" + file;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// Every canonical name, alias and family name names exactly one id in its range, and no name
// is used twice, so a layout or sheet that calls a type by any of its names reaches one type.
TEST(ObjectTypeRegistry, EveryNameResolvesToOneRegisteredId) {
    std::set<std::string> names;
    int32_t last_id = -1;
    for (uint32_t i = 0; i < registered_type_count; ++i) {
        const ObjectTypeInfo& t = object_type_rows[i];
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(names.insert(t.name).second) << "name used twice";
        EXPECT_GT(t.id, last_id) << "rows out of id order";
        last_id = t.id;
        EXPECT_LT(t.id, object_type_count);
        EXPECT_EQ(object_type_id_of(t.name), t.id);
        EXPECT_EQ(object_type_info(t.id), &t);
    }
    for (uint32_t i = 0; i < registered_alias_count; ++i) {
        const ObjectTypeAlias& a = object_type_aliases[i];
        SCOPED_TRACE(a.name);
        EXPECT_TRUE(names.insert(a.name).second) << "alias also used as a name";
        EXPECT_NE(object_type_info(a.id), nullptr) << "alias of an unregistered id";
        EXPECT_EQ(object_type_id_of(a.name), a.id);
        EXPECT_NE(std::string(a.resolved_by), "");
    }
    for (uint32_t i = 0; i < registered_family_count; ++i) {
        const ObjectFamilyInfo& f = object_family_rows[i];
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(names.insert(f.name).second) << "family name also names a type";
        EXPECT_GE(f.id, object_type_count);
        EXPECT_LT(f.id, instance_list_count);
        EXPECT_EQ(object_type_id_of(f.name), f.id);
    }
}

TEST(ObjectTypeRegistry, NamesAreExactAndUnknownIdsHaveNoRow) {
    EXPECT_EQ(object_type_id_of(""), -1);
    EXPECT_EQ(object_type_id_of("breakable"), -1);
    EXPECT_EQ(object_type_id_of("Breakable2"), -1);
    EXPECT_EQ(object_type_info(-1), nullptr);
    EXPECT_EQ(object_type_info(object_type_count), nullptr);
    EXPECT_EQ(object_type_info(type_Breakable)->kind, ObjectKind::sprite);
    EXPECT_EQ(object_type_info(type_ParallaxBgW4E)->kind, ObjectKind::tiled_background);
    EXPECT_EQ(object_type_info(type_DriftBgW3)->kind, ObjectKind::tiled_background);
    EXPECT_EQ(object_type_id_of("DriftingBackdrop"), type_DriftBgW3);
    EXPECT_EQ(type_DriftingBackdrop, type_DriftBgW3);
    EXPECT_EQ(family_InvisibleHelpers, 550);
}

// Every creator name that the game code calls is linked: a built configuration or a stub of
// the type its name resolves to; the names not yet paired with a type are listed apart.
TEST(CreatorNames, EveryCalledCreatorExistsForItsType) {
    // Creator name -> the type id it builds, over the stubs and the alias creators.
    std::map<std::string, int32_t> creators;
    for (uint32_t i = 0; i < stub_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(stub_creators[i].name, stub_creators[i].type_id).second)
            << stub_creators[i].name;
    }
    for (uint32_t i = 0; i < sprite_config_creator_count; ++i) {
        EXPECT_TRUE(creators
                        .emplace(sprite_config_creators[i].name, sprite_config_creators[i].type_id)
                        .second)
            << sprite_config_creators[i].name;
    }
    for (const BuiltCreatorEntry& e : ui_text_creators) {
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (const BuiltCreatorEntry& e : menu_text_creators) {
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (const BuiltCreatorEntry& e : debug_text_creators) {
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    EXPECT_TRUE(creators.emplace("create_NumberText_1", type_NumberText).second);
    EXPECT_TRUE(creators.emplace("create_StickerbookText_1", type_StickerbookText).second);
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i) {
        const BuiltCreatorEntry& e = types_66_115_kind_creators[i];
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (uint32_t i = 0; i < tiled_row_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(tiled_row_creators[i].name, tiled_row_creators[i].type_id).second)
            << tiled_row_creators[i].name;
    }
    for (uint32_t i = 0; i < camera_zone_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(camera_zone_creators[i].name, camera_zone_creators[i].type_id).second)
            << camera_zone_creators[i].name;
    }
    for (uint32_t i = 0; i < scenery_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(scenery_creators[i].name, scenery_creators[i].type_id).second)
            << scenery_creators[i].name;
    }
    for (uint32_t i = 0; i < types_149_207_kind_creator_count; ++i) {
        const BuiltCreatorEntry& e = types_149_207_kind_creators[i];
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (uint32_t i = 0; i < townsfolk_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(townsfolk_creators[i].name, townsfolk_creators[i].type_id).second)
            << townsfolk_creators[i].name;
    }
    for (uint32_t i = 0; i < types_391_455_range_creator_count; ++i) {
        const BuiltCreatorEntry& e = types_391_455_range_creators[i];
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (uint32_t i = 0; i < terrain_tilemap_config_count; ++i) {
        const BuiltCreatorEntry& e = terrain_tilemap_creators[i];
        EXPECT_TRUE(creators.emplace(e.name, e.type_id).second) << e.name;
    }
    for (uint32_t i = 0; i < alias_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(alias_creators[i].name, alias_creators[i].type_id).second)
            << alias_creators[i].name;
    }
    for (uint32_t i = 0; i < chain_creator_count; ++i) {
        EXPECT_TRUE(creators.emplace(chain_creators[i].name, chain_creators[i].type_id).second)
            << chain_creators[i].name;
    }
    // Three dictionary configurations have stand-ins of their own (outsrc/frames/stubs), which
    // keep their instances between frames.
    const std::set<std::string> dictionary_stand_ins = {
        "create_TextDictionary_1",
        "create_UnusedDictionaryA_1", "create_UnusedDictionaryB_1"};
    std::set<std::string> unresolved;
    for (const std::string& t : read_lines("unresolved_creator_types.txt")) unresolved.insert(t);

    std::vector<std::string> names = read_lines("creator_names.txt");
    EXPECT_GT(names.size(), 9000u);
    uint32_t built = 0;
    for (const std::string& name : names) {
        std::string rest = name.substr(7);  // after "create_"
        std::string type = rest.substr(0, rest.find_last_of('_'));
        int k = std::stoi(rest.substr(rest.find_last_of('_') + 1));
        if ((type == "Breakable" && k >= 1 && k <= static_cast<int>(breakable_config_count)) ||
            (type == "Breakable" && k >= 261 &&
             k < 261 + static_cast<int>(breakable_configs_261_460_count)) ||
            (type == "Breakable" && k >= 461 && k <= 668) ||
            (type == "ParallaxBgW4E" && k >= 1 && k <= 16) ||
            (type == "CommonTilesC" && k >= 1 && k <= 2) ||
            (type == "Boss1Tiles" && k >= 1 && k <= 2) ||
            (type == "Sb6Tiles" && k >= 1 && k <= 2) ||
            (type == "DriftBgW3" && k >= 1 && k <= 24)) {
            ++built;
            continue;
        }
        if (unresolved.count(type) || dictionary_stand_ins.count(name)) continue;
        auto it = creators.find(name);
        ASSERT_NE(it, creators.end()) << name << " has no creator";
        EXPECT_EQ(it->second, object_type_id_of(type)) << name;
    }
    EXPECT_GT(built, 0u);  // the built Breakable creators are among the names called
    for (const std::string& t : unresolved) EXPECT_EQ(object_type_id_of(t), -1) << t;
}

TEST(CreatorNames, StubBuildsAnInertInstanceOfItsType) {
    // A sprite type's stub is a sprite, so code that treats it as one stays sound.
    FrameObject* sprite = create_stub_instance(type_QuimboPlayer, 1, 2);
    ASSERT_NE(dynamic_cast<SpriteObject*>(sprite), nullptr);
    EXPECT_EQ(sprite->get_type_id(), type_QuimboPlayer);
    EXPECT_EQ(sprite->flags & flag_visible, 0u);
    static_cast<SpriteObject*>(sprite)->set_animation(RuntimeString(), 0);  // no table: no-op
    EXPECT_EQ(static_cast<SpriteObject*>(sprite)->animation, nullptr);
    sprite->release();

    FrameObject* o = create_stub_instance(type_DriftBgW3, 12.5, -4);
    EXPECT_EQ(o->get_type_id(), type_DriftBgW3);
    EXPECT_EQ(o->x, 12.5);
    EXPECT_EQ(o->y, -4.0);
    EXPECT_EQ(o->flags & flag_visible, 0u);
    EXPECT_EQ(o->collision, nullptr);
    uint32_t serial = o->get_serial();
    o->release();
    EXPECT_EQ(instance_serial(o), serial + 1);
    EXPECT_EQ(create_stub_instance(type_DriftBgW3, 0, 0), o);  // the slot went back to its pool
    o->release();
}

}  // namespace

namespace {

// The registry's kind of each type and the kind of its instance list (which picks the null
// instance a list hands out) come from separate tables; a type built as one kind but listed as
// another would hand event code the wrong null instance.
TEST(ObjectTypeRegistry, KindsAgreeWithTheInstanceListKinds) {
    auto as_list_kind = [](ObjectKind k) {
        switch (k) {
            case ObjectKind::sprite: return ListKind::sprite;
            case ObjectKind::tiled_background: return ListKind::tiled_background;
            case ObjectKind::tile_map: return ListKind::tilemap;
            case ObjectKind::particles: return ListKind::particles;
            case ObjectKind::nine_patch: return ListKind::nine_patch;
            case ObjectKind::sprite_font: return ListKind::sprite_font;
            case ObjectKind::text: return ListKind::text;
            case ObjectKind::dictionary: return ListKind::dictionary;
            case ObjectKind::unresolved: break;
        }
        return ListKind::unused;
    };
    for (uint32_t i = 0; i < registered_type_count; ++i) {
        const ObjectTypeInfo& t = object_type_rows[i];
        SCOPED_TRACE(t.name);
        // The one type without a kind is the one whose list is unused.
        EXPECT_EQ(as_list_kind(t.kind), list_kind(t.id));
    }
}

// Every instance list has a name: layouts and sheets may name any type or family.
TEST(ObjectTypeRegistry, EveryListIdHasARow) {
    EXPECT_EQ(registered_type_count, static_cast<uint32_t>(object_type_count));
    for (int32_t id = 0; id < object_type_count; ++id) {
        EXPECT_NE(object_type_info(id), nullptr) << id;
    }
    std::set<int32_t> families;
    for (uint32_t i = 0; i < registered_family_count; ++i) {
        families.insert(object_family_rows[i].id);
    }
    for (int32_t id = object_type_count; id < instance_list_count; ++id) {
        EXPECT_EQ(families.count(id), 1u) << id;
    }
    EXPECT_EQ(object_type_id_of("GrappleAnchors"), 553);
    EXPECT_EQ(object_type_id_of("GrappleMovers"), 555);
    EXPECT_EQ(object_type_info(type_Boss2TilesB)->kind, ObjectKind::tiled_background);
}

// The frame-start code of different layouts names the second and third global dictionaries
// differently; each pair of names must reach one type, and the stub creator under either name
// must build an instance of that type.
TEST(ObjectTypeRegistry, GlobalDictionaryNamesReachTheSameTypes) {
    struct Case {
        const char* name;
        FrameObject* (*create)(double, double);
        int32_t type;
    };
    const Case cases[] = {
        {"GlobalDictionary2", create_GlobalDictionary2_1, 497},
        {"SpareDictionaryB", create_SpareDictionaryB_1, 497},
        {"GlobalDictionary3", create_GlobalDictionary3_1, 458},
        {"SpareDictionaryA", create_SpareDictionaryA_1, 458},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(object_type_id_of(c.name), c.type);
        EXPECT_EQ(object_type_info(c.type)->kind, ObjectKind::dictionary);
        FrameObject* o = c.create(0, 0);
        EXPECT_EQ(o->get_type_id(), c.type);
        o->release();
    }
}

}  // namespace
