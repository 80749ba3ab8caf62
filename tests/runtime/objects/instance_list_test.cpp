#include <gtest/gtest.h>

#include <vector>

#include "runtime/objects/instance_list.h"
#include "runtime/support/test_scene.h"

namespace {

std::vector<FrameObject*> selected(InstanceList& list) {
    std::vector<FrameObject*> out;
    list.for_each_selected([&](FrameObject* o) { out.push_back(o); });
    return out;
}

TEST(InstanceList, ResizeGrowsByEightFifthsAndKeepsTheCurrentLevelValid) {
    struct Case { uint32_t from_capacity_of_1_to; uint32_t capacity; };
    for (Case c : {Case{1, 1}, Case{2, 3}, Case{10, 16}}) {
        InstanceList list;
        list.resize(c.from_capacity_of_1_to);
        EXPECT_EQ(list.capacity, c.capacity) << c.from_capacity_of_1_to;
        EXPECT_EQ(list.storage_count, c.from_capacity_of_1_to);
        EXPECT_EQ(list.current, list.storage + list.level_base);
    }
}

TEST(InstanceList, NewListSelectsOnlyItsNullInstance) {
    InstanceList list;
    list.set_null_instance(&null_frame_object());
    EXPECT_TRUE(selected(list).empty());
    EXPECT_EQ(list.first_selected, &null_frame_object());
    EXPECT_FALSE(list.filter([](FrameObject*) { return true; }));
}

TEST(InstanceList, AddingChainsTheBottomLevelInOrder) {
    Thing* a = Thing::make(0, 0, 1);
    Thing* b = Thing::make(0, 0, 1);
    Thing* c = Thing::make(0, 0, 1);
    InstanceList list;
    list.set_null_instance(&null_frame_object());
    for (Thing* t : {a, b, c}) list.add(t);
    EXPECT_EQ(list.instance_count, 4);
    EXPECT_EQ(list.first_selected, a);
    EXPECT_EQ(list.current[0].instance, a);
    EXPECT_EQ(list.current[0].next, 1u);
    EXPECT_EQ(list.current[1].next, 2u);
    EXPECT_EQ(list.current[2].next, 3u);
    EXPECT_EQ(list.current[3].next, 0u);
    for (Thing* t : {a, b, c}) t->release();
}

TEST(InstanceList, PushFilterPopRestoresTheBottomLevelExactly) {
    std::vector<Thing*> things;
    InstanceList list;
    list.set_null_instance(&null_frame_object());
    for (int i = 0; i < 20; ++i) {
        things.push_back(Thing::make(i, 0, 1));
        list.add(things.back());
    }
    std::vector<SelectionEntry> before(list.storage, list.storage + list.storage_count);
    SelectionSave outer = list.save();

    list.push_copy();
    EXPECT_TRUE(list.filter([](FrameObject* o) { return static_cast<int>(o->x) % 3 == 0; }));
    EXPECT_EQ(selected(list).size(), 7u);
    {
        // A nested level that selects nothing, then one that appends beyond the capacity.
        SelectionSave inner = list.save();
        list.push_copy();
        EXPECT_FALSE(list.filter([](FrameObject*) { return false; }));
        EXPECT_FALSE(list.has_selection());
        list.pop(inner);
        SelectionSave inner2 = list.save();
        list.push_empty();
        EXPECT_EQ(list.first_selected, &null_frame_object());
        for (Thing* t : things) list.append_selection(t);
        EXPECT_EQ(selected(list).size(), 20u);
        EXPECT_EQ(list.first_selected, things[0]);
        list.pop(inner2);
    }
    EXPECT_EQ(selected(list).size(), 7u);
    list.pop(outer);

    ASSERT_EQ(list.storage_count, before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(list.storage[i].instance, before[i].instance) << i;
        EXPECT_EQ(list.storage[i].next, before[i].next) << i;
    }
    EXPECT_EQ(list.first_selected, things[0]);
    EXPECT_EQ(selected(list).size(), 20u);
    for (Thing* t : things) t->release();
}

TEST(InstanceList, SelectOneAndSelectAll) {
    Thing* a = Thing::make(0, 0, 1);
    Thing* b = Thing::make(0, 0, 1);
    InstanceList list;
    list.set_null_instance(&null_frame_object());
    list.add(a);
    list.add(b);
    SelectionSave s = list.save();
    list.push_empty();
    list.select_one(b);
    EXPECT_EQ(selected(list), (std::vector<FrameObject*>{b}));
    EXPECT_EQ(list.first_selected, b);
    SelectionSave s2 = list.save();
    list.select_all();
    EXPECT_EQ(selected(list), (std::vector<FrameObject*>{a, b}));
    EXPECT_EQ(list.first_selected, a);
    list.pop(s2);
    EXPECT_EQ(selected(list), (std::vector<FrameObject*>{b}));
    list.pop(s);
    EXPECT_EQ(selected(list), (std::vector<FrameObject*>{a, b}));
    a->release();
    b->release();
}

TEST(InstanceList, CountInstancesCountsTypesNotFamilies) {
    static const int32_t families[] = {550, 551, 0};
    Frames& f = make_scene(1);
    Thing* t = Thing::make(0, 0, 9);
    t->families = families;
    f.add_instance(t, &f.layer(0));
    place(f, 10);
    EXPECT_EQ(f.count_instances(), 2u);
    EXPECT_EQ(instance_lists[550].instance_count, 2);
    EXPECT_EQ(instance_lists[551].first_selected, t);
}
}  // namespace
