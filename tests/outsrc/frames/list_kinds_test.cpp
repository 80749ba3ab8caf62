#include <gtest/gtest.h>

#include "outsrc/frames/list_kinds.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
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

}  // namespace
