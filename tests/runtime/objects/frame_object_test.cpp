#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/support/test_scene.h"

namespace {

TEST(FrameObject, NewInstanceHasBaseStateAndEmptyValues) {
    Thing* t = Thing::make(1.5, -2.5, 7);
    EXPECT_EQ(t->flags, 5u);
    EXPECT_EQ(instance_type_id(t), 7);
    EXPECT_EQ(t->creation_number, -1);
    EXPECT_FLOAT_EQ(t->opacity, 1.0f);
    EXPECT_EQ(t->own_time_scale, -1.0f);
    ASSERT_NE(t->values, nullptr);
    EXPECT_EQ(t->values->texts[0].length(), 0u);
    EXPECT_EQ(t->values->texts[1].length(), 0u);
    for (double n : t->values->numbers) EXPECT_EQ(n, 0.0);
    // A reused alterable-values block is cleared again.
    t->values->numbers[34] = 9.0;
    t->release();
    Thing* u = Thing::make(0, 0, 7);
    for (double n : u->values->numbers) EXPECT_EQ(n, 0.0);
    u->release();
}

TEST(FrameObject, GetXAndYTruncateTowardZero) {
    struct Case { double x; int32_t expected; };
    for (Case c : {Case{-3.7, -3}, Case{-2.7, -2}, Case{2.7, 2}, Case{0.999, 0}}) {
        Thing* t = Thing::make(c.x, c.x, 1);
        EXPECT_EQ(t->get_x(), c.expected) << c.x;
        EXPECT_EQ(t->get_y(), c.expected) << c.x;
        t->release();
    }
}

TEST(FrameObject, MoveAtRightAnglesIsExact) {
    struct Case { double angle, dx, dy; };
    for (Case c : {Case{0, 10, 0}, Case{90, 0, 10}, Case{180, -10, 0}, Case{270, 0, -10}}) {
        Thing* t = Thing::make(100, 50, 1);
        t->move_at_angle(c.angle, 10);
        EXPECT_EQ(t->x, 100 + c.dx) << c.angle;
        EXPECT_EQ(t->y, 50 + c.dy) << c.angle;
        t->release();
    }
}

TEST(FrameObject, MovingShiftsTheBoxAndTellsTheGridOnlyWhenThePositionChanges) {
    Frames& f = make_scene(1);
    Thing* t = Thing::make(10, 20, 3);
    TestBox box;
    box.owner = t;
    t->collision = &box;
    f.add_instance(t, &f.layer(0));
    ASSERT_NE(box.broadphase_handle, -1);
    const BroadphaseEntry* e = f.layer(0).grid.entry(box.broadphase_handle);
    ASSERT_NE(e, nullptr);

    t->set_position(10, 20);
    EXPECT_EQ(box.left, 10.0f);

    t->set_position(15, 25);
    EXPECT_EQ(box.left, 15.0f);
    EXPECT_EQ(box.bottom, 35.0f);
    EXPECT_EQ(e->left, 15.0f);
    EXPECT_EQ(e->bottom, 35.0f);
    t->set_x(5);
    t->set_y(0);
    EXPECT_EQ(box.right, 15.0f);
    EXPECT_EQ(box.top, 0.0f);
    EXPECT_EQ(e->right, 15.0f);

    // Raw writes move the position only: box and grid stay where they were.
    t->set_position_raw(100, 200);
    EXPECT_EQ(t->x, 100.0);
    EXPECT_EQ(t->y, 200.0);
    EXPECT_EQ(t->set_x_raw(-3), 100.0);
    EXPECT_EQ(t->set_y_raw(7), 200.0);
    EXPECT_EQ(t->x, -3.0);
    EXPECT_EQ(t->y, 7.0);
    EXPECT_EQ(box.right, 15.0f);
    EXPECT_EQ(e->right, 15.0f);

    t->destroy();
    f.commit_instances();
}

TEST(FrameObject, BoxEdgesAddTheLayerOffset) {
    Frames& f = make_scene(1);
    f.layer(0).offset_x = 3;
    f.layer(0).offset_y = -2;
    Thing* t = place(f, 6, 0, 10.25, 20.5);
    t->width = 4.0f;
    t->height = 8.0f;
    const float without_box[4] = {13.25f, 18.5f, 17.25f, 26.5f};
    for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(t->get_box_edge(edge), without_box[edge]) << edge;
    TestBox box;
    box.owner = t;
    box.left = 1;
    box.top = 2;
    box.right = 5;
    box.bottom = 9;
    t->collision = &box;
    const float with_box[4] = {4, 0, 8, 7};
    for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(t->get_box_edge(edge), with_box[edge]) << edge;
    t->collision = nullptr;
    f.layer(0).offset_x = f.layer(0).offset_y = 0;
}

TEST(FrameObject, FamiliesAnswerOnlyForLiveInstancesThatListThem) {
    static const int32_t families[] = {550, 560, 0};
    Thing* t = Thing::make(0, 0, 4);
    EXPECT_FALSE(t->has_family(550)) << "no family list";
    t->families = families;
    EXPECT_TRUE(t->has_family(550));
    EXPECT_TRUE(t->has_family(560));
    EXPECT_FALSE(t->has_family(551));
    t->release();
}

TEST(FrameObject, NullInstanceReadsAsNothingAndCannotBeDestroyed) {
    Frames& f = make_scene(1);
    FrameObject& n = null_frame_object();
    EXPECT_TRUE(n.is_null());
    EXPECT_EQ(n.layer, &null_layer);
    EXPECT_EQ(n.opacity, 0.0f);
    EXPECT_EQ(n.get_stored_width(), 0.0f);
    for (int i = 0; i < frame_object_slots; ++i) {
        EXPECT_EQ(n.children[i], &n);
        EXPECT_EQ(n.behaviours[i], &empty_behaviour);
    }
    n.frames = &f;
    n.destroy();
    n.destroy_notify();
    n.move_to_front();
    n.move_to_back();
    n.set_layer(0);
    EXPECT_TRUE(f.destroy_queue.empty());
    EXPECT_EQ(n.flags & flag_destroyed, 0u);
    EXPECT_EQ(f.layer(0).instance_count, 0);
    FrameObject* out = &n;
    instance_or_null(&n, out);
    EXPECT_EQ(out, nullptr);
    n.frames = nullptr;
}

TEST(FrameObject, ReferenceNumbersDecodeOnlyToLivePooledInstances) {
    Thing* t = Thing::make(0, 0, 5);
    double ref = encode_instance_ref(t);
    EXPECT_GE(ref, 0x1p513);
    EXPECT_LT(ref, 0x1p514);
    EXPECT_EQ(decode_instance_ref_number(ref), t);

    // Not a reference, not a slot start, not pooled memory, a stale life.
    EXPECT_EQ(decode_instance_ref_number(42.0), nullptr);
    EXPECT_EQ(decode_instance_ref(RuntimeString("42")), nullptr);
    EXPECT_EQ(decode_instance_ref_number(encode_instance_ref(reinterpret_cast<FrameObject*>(
                  reinterpret_cast<char*>(t) + 8))), nullptr);
    EXPECT_EQ(decode_instance_ref_number(encode_instance_ref(&null_frame_object())), nullptr);
    EXPECT_EQ(decode_instance_ref_number(DBL_MAX), nullptr);
    EXPECT_EQ(decode_instance_ref_number(std::nan("")), nullptr);
    std::mt19937_64 rng(7);
    for (int i = 0; i < 1000; ++i) {
        uint64_t bits = 0x6000000000000000ull | (rng() & 0x000FFFFFFFFFFFFFull);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        FrameObject* o = decode_instance_ref_number(d);
        EXPECT_TRUE(o == nullptr || o == t) << std::hex << bits;
    }
    t->release();
    EXPECT_EQ(decode_instance_ref_number(ref), nullptr);
}

TEST(FrameObject, ScaledTimeStepFollowsOwnTimeScale) {
    struct Case { float own; float game_scale; double duration; double expected; };
    const Case cases[] = {
        {-1.0f, 0.5f, 0.01, 0.005},        // the manager's dt, time scale applied
        {1.0f, 0.5f, 0.01, 0.01},          // own scale ignores the game's
        {0.0f, 1.0f, 0.01, 0.0},
        {2.0f, 1.0f, 0.05, 2.0 / 30.0},    // capped at 1/30 s per tick
        {2.0f, 1.0f, 0.01, 0.02},
        {-0.5f, 1.0f, 0.01, -0.005},
    };
    Manager saved = the_manager;
    for (const Case& c : cases) {
        the_manager.frame_timer.frame_duration = c.duration;
        the_manager.time_scale = c.game_scale;
        the_manager.dt = 1.0 / std::max(30.0, 1.0 / c.duration) * c.game_scale;
        Thing* t = Thing::make(0, 0, 1);
        t->own_time_scale = c.own;
        EXPECT_FLOAT_EQ(t->get_scaled_dt(), static_cast<float>(c.expected)) << c.own;
        t->release();
    }
    Thing* t = Thing::make(0, 0, 1);
    t->own_time_scale = std::nanf("");
    EXPECT_TRUE(std::isnan(t->get_scaled_dt()));
    t->release();
    the_manager = saved;
}

TEST(FrameObject, DrawTransformUsesExactZerosAtRightAngles) {
    set_draw_transform(2.0f, 90.0f);
    EXPECT_EQ(draw_transform.cos, 0.0f);
    EXPECT_EQ(draw_transform.scale_sin, 2.0f);
    set_draw_transform(1.0f, 180.0f);
    EXPECT_EQ(draw_transform.sin, 0.0f);
    EXPECT_EQ(draw_transform.cos, -1.0f);
    set_draw_transform(1.0f, 0.0f);
}
}  // namespace
