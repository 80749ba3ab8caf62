#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/objects/instance_list.h"
#include "runtime/support/test_scene.h"

namespace {

std::vector<FrameObject*> bottom_level(int32_t id) {
    std::vector<FrameObject*> out;
    instance_lists[id].for_each_selected([&](FrameObject* o) { out.push_back(o); });
    return out;
}

// Records hook calls as "name:flag".
std::vector<std::string> hook_log;
void record_hook(FrameObject*, void* data, int flag) {
    hook_log.push_back(std::string(static_cast<const char*>(data)) + ":" + std::to_string(flag));
}

TEST(Lifecycle, CreatedInstancesJoinTheListsAtCommitAndDestroyedOnesLeaveIt) {
    Frames& f = make_scene(2);
    Thing* a = Thing::make(0, 0, 20);
    Thing* b = Thing::make(0, 0, 20);
    Thing* c = Thing::make(0, 0, 20);
    for (Thing* t : {a, b, c}) f.create_instance(t, 1);
    EXPECT_TRUE(bottom_level(20).empty()) << "pending until the commit";
    EXPECT_EQ(f.layer(1).instance_count, 3) << "but already on the layer";
    EXPECT_EQ(a->creation_number, 0);
    EXPECT_EQ(b->creation_number, 1);
    EXPECT_EQ(c->creation_number, 2);
    f.commit_instances();
    EXPECT_EQ(bottom_level(20), (std::vector<FrameObject*>{a, b, c}));

    uint32_t b_serial = instance_serial(b);
    b->destroy();
    b->destroy();
    EXPECT_EQ(f.destroy_queue.size(), 1u);
    EXPECT_EQ(bottom_level(20).size(), 3u) << "flagged, still listed until the commit";
    f.commit_instances();
    EXPECT_EQ(bottom_level(20), (std::vector<FrameObject*>{a, c}));
    EXPECT_EQ(instance_lists[20].instance_count, 3);
    EXPECT_EQ(f.layer(1).instance_count, 2);
    EXPECT_EQ(instance_serial(b), b_serial + 1);
    EXPECT_EQ(instance_type_id(b), -1);

    a->destroy();
    c->destroy();
    f.commit_instances();
    EXPECT_EQ(instance_lists[20].instance_count, 1);
    EXPECT_EQ(instance_lists[20].first_selected, &null_frame_object());
    EXPECT_EQ(instance_lists[20].current[0].next, 0u);
}

TEST(Lifecycle, FamilyListsAreCompactedWithTheTypeList) {
    static const int32_t families[] = {555, 0};
    Frames& f = make_scene(1);
    // Families are read when the instance is listed, so they are set before placing.
    Thing* fam_a = Thing::make(0, 0, 23);
    fam_a->families = families;
    f.add_instance(fam_a, &f.layer(0));
    Thing* fam_b = Thing::make(0, 0, 24);
    fam_b->families = families;
    f.add_instance(fam_b, &f.layer(0));
    fam_a->destroy();
    f.commit_instances();
    EXPECT_EQ(bottom_level(555), (std::vector<FrameObject*>{fam_b}));
    EXPECT_EQ(instance_lists[555].first_selected, fam_b);
}

TEST(Lifecycle, MissingLayerIndexPlacesOnTheLastLayerAndReleasesAtTheNextCommit) {
    Frames& f = make_scene(3);
    hook_log.clear();
    static DestroyHook hook{const_cast<char*>("x"), record_hook, nullptr};
    Thing* t = Thing::make(0, 0, 30);
    t->destroy_hooks = &hook;
    f.create_instance(t, missing_layer_index);
    EXPECT_EQ(t->layer, &f.layer(2));
    EXPECT_NE(t->flags & flag_destroyed, 0u);
    f.commit_instances();
    EXPECT_TRUE(bottom_level(30).empty());
    EXPECT_EQ(hook_log, (std::vector<std::string>{"x:1"}));
    EXPECT_EQ(instance_type_id(t), -1);
    EXPECT_EQ(f.layer(2).instance_count, 0);
}

TEST(Lifecycle, CreationOnALayoutWithoutLayersTouchesNoLayer) {
    Frames& f = make_scene(0);
    Thing* t = Thing::make(0, 0, 31);
    f.create_instance(t, 0);
    EXPECT_EQ(t->layer, &null_layer);
    f.commit_instances();
    EXPECT_TRUE(bottom_level(31).empty());
    EXPECT_EQ(instance_type_id(t), -1);
    EXPECT_EQ(null_layer.instance_count, 0);
}

TEST(Lifecycle, ChildrenAreQueuedAfterTheirParentOnce) {
    Frames& f = make_scene(1);
    Thing* parent = place(f, 40);
    Thing* kids[3] = {place(f, 41), place(f, 41), place(f, 41)};
    for (int i = 0; i < 3; ++i) parent->children[i] = kids[i];
    kids[1]->destroy();
    parent->destroy();
    EXPECT_EQ(f.destroy_queue,
              (std::vector<FrameObject*>{kids[1], parent, kids[0], kids[2]}));
    f.commit_instances();
    EXPECT_TRUE(bottom_level(41).empty());
}

TEST(Lifecycle, HooksRunImmediatelyOnNotifyAndAgainInThePass) {
    Frames& f = make_scene(1);
    hook_log.clear();
    static DestroyHook parent_hook{const_cast<char*>("parent"), record_hook, nullptr};
    static DestroyHook child_hook{const_cast<char*>("child"), record_hook, nullptr};
    Thing* parent = place(f, 42);
    Thing* child = place(f, 42);
    parent->destroy_hooks = &parent_hook;
    child->destroy_hooks = &child_hook;
    parent->children[0] = child;
    parent->destroy_notify();
    EXPECT_EQ(hook_log, (std::vector<std::string>{"parent:0", "child:0"}));
    f.commit_instances();
    EXPECT_EQ(hook_log, (std::vector<std::string>{"parent:0", "child:0", "parent:1", "child:1"}));
}

// A hook body that destroys another instance notifies it itself; the outer call must not run
// that instance's hooks again.
Thing* notify_victim = nullptr;
void notify_victim_hook(FrameObject* o, void* data, int flag) {
    record_hook(o, data, flag);
    if (flag == 0 && notify_victim != nullptr) {
        FrameObject* v = notify_victim;
        notify_victim = nullptr;
        v->destroy_notify();
    }
}

TEST(Lifecycle, HooksOfInstancesDestroyedByAHookRunOnce) {
    Frames& f = make_scene(1);
    hook_log.clear();
    static DestroyHook first_hook{const_cast<char*>("first"), notify_victim_hook, nullptr};
    static DestroyHook second_hook{const_cast<char*>("second"), record_hook, nullptr};
    Thing* first = place(f, 43);
    Thing* second = place(f, 43);
    first->destroy_hooks = &first_hook;
    second->destroy_hooks = &second_hook;
    notify_victim = second;
    first->destroy_notify();
    EXPECT_EQ(hook_log, (std::vector<std::string>{"first:0", "second:0"}));
    f.commit_instances();
}

// A hook destroying another instance gets it released in the same pass; a destroy made while
// releasing waits for the next commit.
Thing* hook_victim = nullptr;
void destroy_victim_hook(FrameObject*, void*, int flag) {
    if (flag == 1 && hook_victim != nullptr) hook_victim->destroy();
}

struct DestroysOnRelease : FrameObject {
    FrameObject* target = nullptr;
    DestroysOnRelease(double x0, double y0, int32_t type) : FrameObject(x0, y0, type) {}
    void release() override {
        if (target != nullptr) target->destroy();
        this->~DestroysOnRelease();
        pool().give_back(this);
    }
    static Pool<DestroysOnRelease>& pool() {
        static Pool<DestroysOnRelease> p;
        return p;
    }
};

TEST(Lifecycle, DestroysFromHooksJoinThePassAndDestroysFromReleasesWait) {
    Frames& f = make_scene(1);
    static DestroyHook hook{nullptr, destroy_victim_hook, nullptr};
    Thing* first = place(f, 43);
    hook_victim = place(f, 43);
    first->destroy_hooks = &hook;
    first->destroy();
    f.commit_instances();
    EXPECT_EQ(instance_type_id(hook_victim), -1) << "released in the same pass";
    hook_victim = nullptr;

    auto* d = new (DestroysOnRelease::pool().take()) DestroysOnRelease(0, 0, 44);
    f.add_instance(d, &f.layer(0));
    Thing* later = place(f, 44);
    d->target = later;
    d->destroy();
    f.commit_instances();
    EXPECT_EQ(instance_type_id(later), 44) << "queued for the next commit";
    EXPECT_EQ(f.destroy_queue, (std::vector<FrameObject*>{later}));
    f.commit_instances();
    EXPECT_EQ(instance_type_id(later), -1);
}

TEST(Lifecycle, PlacementWhileBuildingListsAtOnceAndNumbersByType) {
    Frames& f = make_scene(1);
    Thing* a = place(f, 45);
    Thing* b = place(f, 46);
    Thing* c = place(f, 45);
    EXPECT_EQ(bottom_level(45), (std::vector<FrameObject*>{a, c}));
    EXPECT_EQ(a->creation_number, 0);
    EXPECT_EQ(b->creation_number, 0);
    EXPECT_EQ(c->creation_number, 1);
    EXPECT_EQ(a->frames, &f);
}
}  // namespace
