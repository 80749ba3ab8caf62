#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/layers/layer.h"
#include "runtime/support/test_scene.h"

namespace {

// Back to front, checking the ring both ways and the count.
std::vector<FrameObject*> back_to_front(Layer& l) {
    std::vector<FrameObject*> out;
    for (FrameObject* o = l.back(); o != nullptr && !l.is_ring_end(o); o = o->prev_in_layer) {
        out.push_back(o);
    }
    std::vector<FrameObject*> forward;
    for (FrameObject* o = l.front(); o != nullptr && !l.is_ring_end(o); o = o->next_in_layer) {
        forward.insert(forward.begin(), o);
    }
    EXPECT_EQ(out, forward);
    EXPECT_EQ(static_cast<int32_t>(out.size()), l.instance_count);
    return out;
}

void expect_keys_increase(Layer& l) {
    std::vector<FrameObject*> order = back_to_front(l);
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_LT(order[i - 1]->z_key, order[i]->z_key) << "position " << i;
    }
}

TEST(ZOrder, KeysStartAtTheMiddleAndStepByOneHundredThousand) {
    Frames& f = make_scene(1);
    Thing* a = place(f, 60);
    Thing* b = place(f, 60);
    EXPECT_EQ(a->z_key, 0x7FFFFFFFu);
    EXPECT_EQ(b->z_key, 0x7FFFFFFFu + 100000u);
    EXPECT_EQ(a->get_z_index(), 1);
    EXPECT_EQ(b->get_z_index(), 2);
    a->move_to_front();
    EXPECT_EQ(back_to_front(f.layer(0)), (std::vector<FrameObject*>{b, a}));
    EXPECT_EQ(a->z_key, b->z_key + 100000u);
}

TEST(ZOrder, AddingPastTheTopOfTheKeySpaceRenumbers) {
    Frames& f = make_scene(1);
    Thing* a = place(f, 61);
    Thing* b = place(f, 61);
    b->z_key = 0xFFFE7960u;
    Thing* c = place(f, 61);
    EXPECT_EQ(a->z_key, 0x7FFFFFFFu);
    EXPECT_EQ(b->z_key, 0x7FFFFFFFu + 100000u);
    EXPECT_EQ(c->z_key, 0x7FFFFFFFu + 200000u);
    EXPECT_EQ(f.layer(0).front(), c);
}

TEST(ZOrder, OnlyInstanceMovedToTheBackKeepsTheFirstKey) {
    Frames& f = make_scene(1);
    Thing* a = place(f, 62);
    a->move_to_back();
    EXPECT_EQ(a->z_key, 0x7FFFFFFFu);
    EXPECT_EQ(f.layer(0).instance_count, 1);
}

TEST(ZOrder, MovingBehindIntoAFullGapRenumbers) {
    Frames& f = make_scene(1);
    Thing* n = place(f, 63);
    Thing* o = place(f, 63);
    Thing* x = place(f, 63);
    o->z_key = n->z_key + 1;
    x->move_behind(o);
    EXPECT_EQ(back_to_front(f.layer(0)), (std::vector<FrameObject*>{n, x, o}));
    EXPECT_EQ(n->z_key, 0x7FFFFFFFu);
    EXPECT_EQ(x->z_key, 0x7FFFFFFFu + 100000u);
    expect_keys_increase(f.layer(0));
}

TEST(ZOrder, MovesToWhereTheInstanceAlreadyIsLeaveKeysAlone) {
    Frames& f = make_scene(1);
    Thing* x = place(f, 64);
    Thing* o = place(f, 64);
    Thing* p = place(f, 64);
    std::vector<uint32_t> keys = {x->z_key, o->z_key, p->z_key};
    x->move_behind(o);
    p->move_in_front_of(o);
    x->move_behind(x);
    EXPECT_EQ((std::vector<uint32_t>{x->z_key, o->z_key, p->z_key}), keys);
}

TEST(ZOrder, BackgroundObjectsStayWhereTheyAre) {
    Frames& f = make_scene(2);
    Thing* bg = place(f, 65);
    Thing* other = place(f, 65);
    bg->flags |= flag_background;
    LogCapture log;
    bg->move_to_front();
    EXPECT_EQ(f.layer(0).front(), other);
    other->move_to_front();
    bg->move_to_back();
    bg->set_layer(1);
    EXPECT_EQ(bg->layer, &f.layer(0));
    EXPECT_EQ(log.text(), "Cannot move background object layer\n");
    other->move_behind(bg);
    EXPECT_EQ(back_to_front(f.layer(0)), (std::vector<FrameObject*>{other, bg}));
}

TEST(ZOrder, SetLayerClampsAndIgnoresTheMissingLayer) {
    Frames& f = make_scene(3);
    Thing* t = place(f, 66);
    TestBox box;
    box.owner = t;
    t->collision = &box;
    box.update_bbox();
    box.broadphase_handle = f.layer(0).grid.insert(t, box);
    t->set_layer(missing_layer_index);
    EXPECT_EQ(t->layer, &f.layer(0));
    t->set_layer(7);
    EXPECT_EQ(t->layer, &f.layer(2));
    EXPECT_EQ(f.layer(0).instance_count, 0);
    EXPECT_EQ(f.layer(2).instance_count, 1);
    EXPECT_EQ(f.layer(0).grid.entry_count(), 0);
    EXPECT_EQ(f.layer(2).grid.entry_count(), 1);
    t->set_layer(-4);
    EXPECT_EQ(t->layer, &f.layer(0));
    // Moving in front of an instance on another layer moves it there first.
    Thing* o = place(f, 66, 1);
    t->move_in_front_of(o);
    EXPECT_EQ(back_to_front(f.layer(1)), (std::vector<FrameObject*>{o, t}));
    t->destroy();
    f.commit_instances();
}

TEST(ZOrder, RandomMovesKeepKeysStrictlyIncreasing) {
    Frames& f = make_scene(2);
    std::vector<Thing*> things;
    for (int i = 0; i < 60; ++i) things.push_back(place(f, 67, i % 2));
    std::mt19937 rng(3);
    for (int step = 0; step < 20000; ++step) {
        Thing* x = things[rng() % things.size()];
        Thing* o = things[rng() % things.size()];
        switch (rng() % 6) {
            case 0: x->move_to_front(); break;
            case 1: x->move_to_back(); break;
            case 2: x->move_behind(o); break;
            case 3: x->move_in_front_of(o); break;
            case 4: x->set_layer(static_cast<int32_t>(rng() % 2)); break;
            case 5: {
                // Crowd the keys so renumbering is exercised.
                Layer* l = x->layer;
                if (l->front() != nullptr && l->front()->z_key < 0xFFFE0000u) {
                    l->front()->z_key += (0xFFFE0000u - l->front()->z_key) / 2;
                }
                break;
            }
        }
        expect_keys_increase(f.layer(0));
        expect_keys_increase(f.layer(1));
        if (::testing::Test::HasFatalFailure()) return;
    }
    int32_t z1 = 0;
    for (FrameObject* o : back_to_front(f.layer(1))) EXPECT_EQ(o->get_z_index(), ++z1);
}

TEST(ZOrder, RenumberingMoreInstancesThanTheSpacingAllowsStaysOrdered) {
    Frames& f = make_scene(1);
    for (int i = 0; i < 22000; ++i) place(f, 68);
    f.layer(0).renumber();
    expect_keys_increase(f.layer(0));
    place(f, 68);
    f.layer(0).front()->move_to_back();
    expect_keys_increase(f.layer(0));
}
}  // namespace
