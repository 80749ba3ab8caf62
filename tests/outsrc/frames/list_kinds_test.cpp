#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

#include "outsrc/frames/list_kinds.h"
#include "runtime/frames/frames.h"
#include "runtime/collision/collision_base.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/behaviour.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

namespace {

void expect_every_list_holds_its_kinds_null_instance() {
    for (int32_t id = 0; id < instance_list_count; ++id) {
        const InstanceList& list = instance_lists[id];
        FrameObject* expected = kind_null_instance(list_kind(id));
        ASSERT_NE(expected, nullptr) << id;
        EXPECT_EQ(list.null_instance, expected) << "list " << id;
        EXPECT_EQ(list.first_selected, expected) << "list " << id;
        EXPECT_EQ(list.storage[0].instance, expected) << "list " << id;
        EXPECT_EQ(list.current_count, 1u) << "list " << id;
    }
}

TEST(InstanceListSetUp, EveryListHoldsItsKindsNullInstanceAfterSetUpAndAfterAReset) {
    Frames& f = make_scene(1);
    f.init_lists();
    expect_every_list_holds_its_kinds_null_instance();

    Thing* t = place(f, 70);
    ASSERT_EQ(instance_lists[70].first_selected, t);
    f.reset(false);
    expect_every_list_holds_its_kinds_null_instance();
    f.reset(true);
    expect_every_list_holds_its_kinds_null_instance();
}

TEST(InstanceListSetUp, KindsOfTheListsThatDifferFromTheirNeighbours) {
    struct Case {
        int32_t id;
        ListKind kind;
    };
    const Case cases[] = {
        {0, ListKind::tiled_background}, {2, ListKind::sprite},        {8, ListKind::particles},
        {13, ListKind::nine_patch},      {24, ListKind::tilemap},      {525, ListKind::sprite_font},
        {320, ListKind::dictionary},     {520, ListKind::text},        {542, ListKind::sprite},
        {543, ListKind::sprite},         {550, ListKind::sprite},      {551, ListKind::tilemap},
        {552, ListKind::tilemap},        {553, ListKind::sprite},      {562, ListKind::sprite},
        {204, ListKind::unused},
    };
    for (const Case& c : cases) EXPECT_EQ(list_kind(c.id), c.kind) << c.id;
}

TEST(InstanceListSetUp, UnusedTypeSpritesAndDictionariesGetTheirOwnNullInstances) {
    make_scene(0).init_lists();
    EXPECT_EQ(instance_lists[204].null_instance, &null_frame_object());
    EXPECT_EQ(instance_lists[204].first_selected, &null_frame_object());
    for (int32_t id : {2, 203, 543, 562}) {
        EXPECT_EQ(instance_lists[id].first_selected, &null_sprite_object()) << id;
    }
    EXPECT_NE(instance_lists[551].first_selected, &null_sprite_object());
    for (int32_t id : {56, 113, 320, 420, 458, 497}) {
        EXPECT_EQ(instance_lists[id].first_selected, &dictionary_null_instance()) << id;
    }
}

// What a null instance is: an instance of its list's own kind, with that kind's collision object
// and collision flag, turned null (flag 0x80, the null layer, no colour, no size, an empty box,
// empty behaviours, itself as every child).
template <class Kind, class Collision>
void expect_null_instance_of_kind(int32_t list_id, uint32_t kind_flag) {
    SCOPED_TRACE(list_id);
    FrameObject* o = instance_lists[list_id].null_instance;
    ASSERT_NE(o, nullptr);
    EXPECT_NE(dynamic_cast<Kind*>(o), nullptr) << "not of the list's kind";
    EXPECT_EQ(o->flags & (flag_null | flag_tilemap_collision | flag_polygon_collision),
              flag_null | kind_flag);
    EXPECT_EQ(o->layer, &null_layer);
    EXPECT_EQ(o->red + o->green + o->blue + o->opacity, 0.0f);
    EXPECT_EQ(o->width, 0.0f);
    EXPECT_EQ(o->height, 0.0f);
    ASSERT_NE(o->collision, nullptr);
    if constexpr (std::is_same_v<Collision, CollisionBase>) {
        EXPECT_EQ(typeid(*o->collision), typeid(CollisionBase)) << "the plain base object";
    } else {
        EXPECT_NE(dynamic_cast<Collision*>(o->collision), nullptr);
    }
    EXPECT_EQ(o->collision->left, 0.0f);
    EXPECT_EQ(o->collision->top, 0.0f);
    EXPECT_EQ(o->collision->right, 0.0f);
    EXPECT_EQ(o->collision->bottom, 0.0f);
    for (int i = 0; i < frame_object_slots; ++i) {
        EXPECT_EQ(o->children[i], o) << i;
        EXPECT_EQ(o->behaviours[i], &empty_behaviour) << i;
    }
    EXPECT_EQ(o->behaviours[0], &empty_behaviour);
}

TEST(InstanceListSetUp, EveryKindsListsHoldANullInstanceOfThatKind) {
    make_scene(0).init_lists();
    expect_null_instance_of_kind<SpriteObject, SpriteCollision>(2, flag_polygon_collision);
    expect_null_instance_of_kind<SpriteObject, SpriteCollision>(543, flag_polygon_collision);
    for (int32_t id : {0, 539}) expect_null_instance_of_kind<TiledBackground, BoxCollision>(id, 0);
    for (int32_t id : {8, 492}) expect_null_instance_of_kind<Particles, CollisionBase>(id, 0);
    for (int32_t id : {13, 530}) expect_null_instance_of_kind<NinePatch, BoxCollision>(id, 0);
    for (int32_t id : {24, 463, 551, 552}) {
        expect_null_instance_of_kind<Tilemap, TilemapCollision>(id, flag_tilemap_collision);
    }
    for (int32_t id : {23, 525}) expect_null_instance_of_kind<SpriteFont, SpriteFontCollision>(id, 0);
    expect_null_instance_of_kind<TextObject, BoxCollision>(520, 0);
    // One null instance per kind, shared by all its lists.
    EXPECT_EQ(instance_lists[0].null_instance, instance_lists[539].null_instance);
    EXPECT_EQ(instance_lists[24].null_instance, instance_lists[551].null_instance);
    EXPECT_NE(instance_lists[0].null_instance, instance_lists[13].null_instance);
}

}  // namespace
