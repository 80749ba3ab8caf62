#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/kinds/sprite/sprite_fixture.h"

namespace {
// Square 16 x 16 polygon around the hotspot, in fractions of the image.
constexpr float square[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
constexpr int32_t point_ids_a[] = {11, 0};  // "center", "foot"

// Image ids 10..19: one per frame, so each frame change is visible as an image change.
constexpr AnimationFrame frames_3[] = {
    {10, 8, 2, 1.0f, point_ids_a, square},
    {11, 8, 2, 1.0f, point_ids_a, square},
    {12, 8, 2, 1.0f, point_ids_a, square},
};
constexpr AnimationFrame frames_8[] = {
    {10, 8, 0, 1.0f, nullptr, square}, {11, 8, 0, 1.0f, nullptr, square},
    {12, 8, 0, 1.0f, nullptr, square}, {13, 8, 0, 1.0f, nullptr, square},
    {14, 8, 0, 1.0f, nullptr, square}, {15, 8, 0, 1.0f, nullptr, square},
    {16, 8, 0, 1.0f, nullptr, square}, {17, 8, 0, 1.0f, nullptr, square},
};
constexpr AnimationFrame frames_zero_duration[] = {
    {10, 8, 0, 0.0f, nullptr, square},
    {11, 8, 0, 0.0f, nullptr, square},
    {12, 8, 0, 0.0f, nullptr, square},
};

constexpr AnimationEntry table[] = {
    {"Idle", 0, 10.0f, -1, 0, 8, frames_8},         // 0: loops from frame 0
    {"Run", 0, 100.0f, -1, 2, 3, frames_3},         // 1: loops from frame 2
    {"Once", 0, 10.0f, 1, 0, 3, frames_3},          // 2: plays once
    {"Bounce", 1, 10.0f, 2, 0, 3, frames_3},        // 3: ping-pong, two cycles
    {"Blink", 0, 10.0f, -1, 0, 3, frames_zero_duration},
    {"Still", 0, 0.0f, -1, 0, 3, frames_3},
};

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t id = 10; id < 18; ++id) images.add(id, 16, 16, 8, 8, {{8, 0}, {8, 16}});
        the_manager.dt = 0.1;
    }
    void TearDown() override {
        for (SpriteObject* s : made) s->release();
    }
    SpriteObject* sprite(const char* first = nullptr) {
        SpriteObject* s = make_sprite(table, std::size(table), 100, 50, 1, first);
        made.push_back(s);
        return s;
    }
    // Frames shown over n updates.
    static std::vector<int> run(SpriteObject* s, int n) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            s->update_animation();
            shown.push_back(s->frame);
        }
        return shown;
    }
    TestImages images;
    std::vector<SpriteObject*> made;
};

TEST_F(SpriteTest, SettingThePlayingAnimationKeepsFrameTimerAndCounter) {
    SpriteObject* s = sprite("Idle");
    s->frame = 5;
    s->frame_timer = 0.05f;
    s->repeat_counter = 3;
    s->set_animation(text("IDLE"), 1);
    EXPECT_EQ(s->frame, 5);
    EXPECT_EQ(s->frame_timer, 0.05f);
    EXPECT_EQ(s->repeat_counter, 3);

    // Stopped, the same name restarts it from the frame asked for, playing forwards.
    s->stop_animation();
    s->set_animation_speed(-10.0f);
    s->set_animation(text("idle"), 1);
    EXPECT_EQ(s->frame, 0);
    EXPECT_EQ(s->frame_timer, 0.0f);
    EXPECT_EQ(s->animation_flags & (animation_stopped | animation_backwards), 0);
}

TEST_F(SpriteTest, SwitchingNotFromTheBeginningClampsTheFrame) {
    SpriteObject* s = sprite("Idle");
    s->set_frame(7);
    ASSERT_EQ(s->image->id, 17);
    s->set_animation(text("Run"), 0);
    EXPECT_EQ(s->frame, 2);
    EXPECT_EQ(s->image->id, 12);

    // Unknown names keep the current animation; only letters A-Z fold.
    s->set_animation(text("Rün"), 0);
    EXPECT_STREQ(s->animation->name, "Run");
    s->set_animation(text("Runx"), 0);
    EXPECT_STREQ(s->animation->name, "Run");
}

TEST_F(SpriteTest, UnknownFirstAnimationTakesTheTableHead) {
    SpriteObject* s = sprite("Nope");
    EXPECT_STREQ(s->animation->name, "Idle");
}

TEST_F(SpriteTest, TimerAdvancesOneFrameAndCarriesTheRest) {
    SpriteObject* s = sprite("Run");
    the_manager.dt = 1.0 / 30.0;
    s->update_animation();
    EXPECT_EQ(s->frame, 1);
    EXPECT_NEAR(s->frame_timer, 1.0 / 30.0 - 0.01, 1e-6);
}

TEST_F(SpriteTest, LoopsRepeatsAndFinishes) {
    struct Case {
        const char* animation;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"Idle", {1, 2, 3, 4, 5, 6, 7, 0, 1}},
        {"Run", {1, 2, 2, 2}},          // repeat_to 2: the last frame is also the loop start
        {"Blink", {1, 2, 0, 1, 2, 0}},  // duration 0: one frame per tick
        {"Once", {1, 2, 2, 2}},
        {"Bounce", {1, 2, 1, 0, 1, 2, 1, 0, 0, 0}},
        {"Still", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SpriteObject* s = sprite(c.animation);
        the_manager.dt = 0.1;
        EXPECT_EQ(run(s, static_cast<int>(c.frames.size())), c.frames) << c.animation;
    }
}

TEST_F(SpriteTest, PlayOnceStopsOnTheLastFrameAndReportsFinishedUntilTheNextUpdate) {
    SpriteObject* s = sprite("Once");
    run(s, 2);
    EXPECT_FALSE(s->animation_finished(text("Once")));
    s->update_animation();  // passes the last frame
    EXPECT_EQ(s->frame, 2);
    EXPECT_TRUE(s->animation_flags & animation_stopped);
    EXPECT_TRUE(s->animation_finished(text("oNCE")));
    EXPECT_FALSE(s->animation_finished(text("Run")));
    EXPECT_EQ(s->repeat_counter, 0);
    s->update_animation();
    EXPECT_FALSE(s->animation_finished(text("Once")));
}

TEST_F(SpriteTest, PingPongFinishesOnFrameZeroPlayingForwards) {
    SpriteObject* s = sprite("Bounce");
    std::vector<int> shown{s->frame};
    for (int i = 0; i < 8; ++i) {
        s->update_animation();
        shown.push_back(s->frame);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0}));
    EXPECT_FALSE(s->animation_finished(text("Bounce")));
    s->update_animation();  // passes frame 0 at the end of the second cycle
    EXPECT_EQ(s->frame, 0);
    EXPECT_TRUE(s->animation_finished(text("Bounce")));
    EXPECT_EQ(s->animation_flags & animation_backwards, 0);
}

TEST_F(SpriteTest, NegativeSpeedPlaysBackwards) {
    SpriteObject* s = sprite("Idle");
    s->set_animation_speed(-10.0f);
    EXPECT_EQ(s->get_animation_speed(), 10.0f);
    EXPECT_TRUE(s->animation_flags & animation_backwards);
    s->set_frame(2);
    // Passing frame 0 backwards goes on from repeat_to, still backwards.
    EXPECT_EQ(run(s, 3), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(s->animation_flags & animation_backwards);
}

TEST_F(SpriteTest, StartAnimationKeepsDirectionAndRestartsWhenAsked) {
    SpriteObject* s = sprite("Idle");
    s->set_frame(4);
    s->set_animation_speed(-10.0f);
    s->stop_animation();
    s->start_animation(0);
    EXPECT_EQ(s->frame, 4);
    EXPECT_EQ(s->animation_flags & (animation_stopped | animation_backwards), animation_backwards);
    s->start_animation(1);
    EXPECT_EQ(s->frame, 0);
}

TEST_F(SpriteTest, StopIfStatic) {
    static constexpr AnimationEntry single[] = {{"One", 0, 5.0f, -1, 0, 1, frames_3}};
    SpriteObject* a = make_sprite(single, 1);
    made.push_back(a);
    a->stop_if_static();
    EXPECT_TRUE(a->animation_flags & animation_stopped);
    SpriteObject* b = sprite("Still");
    b->stop_if_static();
    EXPECT_TRUE(b->animation_flags & animation_stopped);
    SpriteObject* c = sprite("Idle");
    c->stop_if_static();
    EXPECT_FALSE(c->animation_flags & animation_stopped);
}

// The frame-change callback: requests made inside it wait for the next update, animation
// first, then frame, so a queued frame lands in the queued animation.
struct CallbackLog {
    static inline std::vector<int> frames_seen;
    static inline int requests = 0;
    static void on_change(Frames*, SpriteObject* s) {
        frames_seen.push_back(s->frame);
        EXPECT_TRUE(s->animation_flags & animation_in_callback);
        if (requests-- > 0) {
            s->set_animation(text("Bounce"), 1);
            s->set_frame(2);
        }
    }
};

TEST_F(SpriteTest, RequestsInsideTheFrameCallbackAreDeferred) {
    SpriteObject* s = sprite("Idle");
    CallbackLog::frames_seen.clear();
    CallbackLog::requests = 1;
    s->on_frame_changed = &CallbackLog::on_change;
    s->update_animation();  // Idle frame 1: callback queues Bounce, frame 2
    EXPECT_EQ(CallbackLog::frames_seen, std::vector<int>{1});
    EXPECT_STREQ(s->animation->name, "Idle");
    EXPECT_EQ(s->frame, 1);
    EXPECT_TRUE(s->is_animation_playing(text("bounce")));
    EXPECT_FALSE(s->is_animation_playing(text("Idle")));
    EXPECT_EQ(s->animation_flags & animation_in_callback, 0);

    the_manager.dt = 0.0;
    s->update_animation();
    EXPECT_STREQ(s->animation->name, "Bounce");
    EXPECT_EQ(s->frame, 2);
    EXPECT_EQ(s->pending_frame, -1);
    EXPECT_TRUE(s->pending_animation.empty());
    // Switching applied frame 0 of Bounce, then the queued frame 2.
    EXPECT_EQ(CallbackLog::frames_seen, (std::vector<int>{1, 0, 2}));
}

TEST_F(SpriteTest, AnglesReduceIntoATurnAndUseThePolynomial) {
    struct Case {
        float set;
        float angle;
    };
    SpriteObject* s = sprite();
    for (Case c : {Case{-90, 270}, Case{720, 0}, Case{0, 0}, Case{450, 90}}) {
        s->set_angle(c.set);
        EXPECT_EQ(s->get_angle(), c.angle) << c.set;
    }
    s->set_angle(0);
    EXPECT_EQ(s->collision.cosine, 1.0f);
    EXPECT_EQ(s->collision.sine, 0.0f);
    EXPECT_EQ(s->collision.collision_kind, collision_kind_sprite_plain);
    // A quarter turn gets the polynomial's near values, not exact 0 and 1.
    s->set_angle(90);
    EXPECT_NE(s->collision.cosine, 0.0f);
    EXPECT_NEAR(s->collision.cosine, 0.0f, 1e-4);
    EXPECT_NEAR(s->collision.sine, -1.0f, 1e-4);  // stored angle is -90
    EXPECT_EQ(s->collision.collision_kind, collision_kind_sprite_transformed);
    for (float deg = -720; deg <= 720; deg += 7.5f) {
        float sn, cs;
        sprite_angle_sin_cos(deg, sn, cs);
        double r = deg / 57.29577951308232;
        EXPECT_NEAR(sn, std::sin(r), 2e-5) << deg;
        EXPECT_NEAR(cs, std::cos(r), 2e-5) << deg;
    }
}

TEST_F(SpriteTest, WidthMirrorsAndScaleUnmirrors) {
    images.add(30, 21, 10, 0, 0);
    static constexpr AnimationFrame f30[] = {{30, 8, 0, 1.0f, nullptr, square}};
    static constexpr AnimationEntry t30[] = {{"A", 0, 0.0f, -1, 0, 1, f30}};
    SpriteObject* s = make_sprite(t30, 1);
    made.push_back(s);
    s->set_width(-42);
    EXPECT_EQ(s->scale_x, -2.0f);
    EXPECT_TRUE(s->is_mirrored());
    EXPECT_EQ(s->get_width(), -42.0f);
    EXPECT_EQ(s->collision.scale_x, -2.0f);
    s->set_scale(1);
    EXPECT_FALSE(s->is_mirrored());
    EXPECT_EQ(s->get_width(), 21.0f);
    s->set_flipped(true);
    EXPECT_TRUE(s->is_flipped());
    EXPECT_EQ(s->get_height(), -10.0f);
    s->set_mirrored(true);
    s->set_mirrored(true);
    EXPECT_EQ(s->scale_x, -1.0f);
}

TEST_F(SpriteTest, SizeChangesWithoutAnImageDoNothing) {
    static constexpr AnimationFrame missing[] = {{99, 8, 0, 1.0f, nullptr, square}};
    static constexpr AnimationEntry t[] = {{"A", 0, 0.0f, -1, 0, 1, missing}};
    images.add(40, 0, 12, 0, 0);  // an empty image record
    static constexpr AnimationFrame empty[] = {{40, 8, 0, 1.0f, nullptr, square}};
    static constexpr AnimationEntry t2[] = {{"B", 0, 0.0f, -1, 0, 1, empty}};
    for (SpriteObject* s : {make_sprite(t, 1), make_sprite(t2, 1)}) {
        made.push_back(s);
        EXPECT_EQ(s->image, nullptr);
        s->set_width(30);
        s->set_height(30);
        s->set_size(30, 30);
        EXPECT_EQ(s->scale_x, 1.0f);
        EXPECT_EQ(s->scale_y, 1.0f);
        EXPECT_EQ(s->get_width(), 0.0f);
        EXPECT_TRUE(std::isfinite(s->collision.left));
    }
}

TEST_F(SpriteTest, SpriteBoundingBoxFollowsScaleAndAngle) {
    images.add(50, 20, 10, 5, 5);
    static constexpr AnimationFrame f[] = {{50, 8, 0, 1.0f, nullptr, square}};
    static constexpr AnimationEntry t[] = {{"A", 0, 0.0f, -1, 0, 1, f}};
    SpriteObject* s = make_sprite(t, 1, 100, 50);
    made.push_back(s);
    const SpriteCollision& c = s->collision;
    // The hotspot is nudged a thousandth of a pixel where its fraction does not round back.
    EXPECT_NEAR(c.left, 95.0f, 0.002f);
    EXPECT_NEAR(c.top, 45.0f, 0.002f);
    EXPECT_NEAR(c.right, 115.0f, 0.002f);
    EXPECT_NEAR(c.bottom, 55.0f, 0.002f);
    EXPECT_EQ(c.collision_kind, collision_kind_sprite_plain);

    s->set_mirrored(true);
    EXPECT_EQ(c.box_width, -20.0f);
    EXPECT_NEAR(c.hotspot_in_box_x, -5.0f, 0.002f);
    EXPECT_NEAR(c.left, 85.0f, 0.002f);
    EXPECT_NEAR(c.right, 105.0f, 0.002f);
    EXPECT_EQ(c.collision_kind, collision_kind_sprite_transformed);

    s->set_mirrored(false);
    s->set_angle(90);
    EXPECT_NEAR(c.right - c.left, 10.0f, 0.01f);
    EXPECT_NEAR(c.bottom - c.top, 20.0f, 0.01f);
    EXPECT_NEAR(c.left, 95.0f, 0.01f);
    EXPECT_NEAR(c.top, 45.0f, 0.01f);
}

TEST_F(SpriteTest, PolygonCacheHoldsNineVerticesAtMost) {
    static constexpr float big[20] = {0, -0.5f, 0.5f, 0, 0, 0.5f, -0.5f, 0, 0, -0.4f,
                                      0.4f, 0, 0, 0.4f, -0.4f, 0, 0.1f, 0.1f, 0.2f, 0.2f};
    static constexpr AnimationFrame f[] = {{10, 20, 0, 1.0f, nullptr, big}};
    static constexpr AnimationEntry t[] = {{"A", 0, 0.0f, -1, 0, 1, f}};
    SpriteObject* s = make_sprite(t, 1);
    made.push_back(s);
    const float* frame_polygon = s->collision.frame_polygon;
    s->collision.polygon_cache[18] = 12345.0f;
    const float* p = s->collision.transform_polygon(big, 20);
    EXPECT_EQ(p[16], 1.6f);  // 16 x 0.1: the ninth vertex is kept
    EXPECT_EQ(s->collision.polygon_cache[18], 12345.0f);
    EXPECT_EQ(s->collision.frame_polygon, frame_polygon);
}

TEST_F(SpriteTest, ImagePointsByIdIndexAndName) {
    SpriteObject* s = sprite("Run");  // points (8, 0) "center" and (8, 16) "foot"; hotspot (8, 8)
    double x, y;
    s->get_image_point_at(0, x, y);
    EXPECT_EQ(x, 100.0);
    EXPECT_EQ(y, 50.0);
    s->get_image_point(0, x, y);  // "foot" is the second point
    EXPECT_NEAR(x, 100.0, 0.002);
    EXPECT_NEAR(y, 58.0, 0.002);
    EXPECT_NEAR(s->get_image_point_y_at(1), 42.0, 0.002);
    EXPECT_EQ(s->get_image_point_x(5), 100.0);  // the frame lacks id 5
    EXPECT_EQ(s->get_image_point_y_at(3), 50.0);
    EXPECT_NEAR(s->get_image_point_y_checked(2, 0), 58.0, 0.002);
    EXPECT_EQ(s->get_image_point_y_checked(2, 11), 50.0);

    // Scaled by -2 and turned: the point turns with the sprite about its hotspot.
    s->set_scale(2);
    EXPECT_NEAR(s->get_image_point_y(0), 66.0, 0.01);
    s->set_flipped(true);
    EXPECT_NEAR(s->get_image_point_y(0), 34.0, 0.01);
    s->set_flipped(false);
    s->set_angle(90);  // clockwise on screen: the foot below the hotspot swings to the left
    EXPECT_NEAR(s->get_image_point_x(0), 84.0, 0.01);
    EXPECT_NEAR(s->get_image_point_y(0), 50.0, 0.01);

    struct Name {
        const char* name;
        int32_t id;
    };
    for (Name n : {Name{"CENTER", 11}, Name{"imagepoint 1", 17}, Name{"sk1", 40}, Name{"", -1},
                   Name{"hand", -1}, Name{"imagepoint 13", -1}, Name{"foot ", -1}}) {
        EXPECT_EQ(image_point_index_of_name(text(n.name)), n.id) << n.name;
    }
}

TEST_F(SpriteTest, CopyStateTakesAnimationFrameStopAndCollisions) {
    static constexpr AnimationEntry roar[] = {{"Roar", 0, 10.0f, -1, 0, 3, frames_3},
                                              {"RoarEnd", 0, 10.0f, -1, 0, 3, frames_3},
                                              {"SkullCollected", 0, 10.0f, -1, 0, 3, frames_3},
                                              {"Run", 0, 10.0f, -1, 0, 3, frames_3}};
    SpriteObject* source = make_sprite(roar, 4, 0, 0, 1, "Run");
    SpriteObject* self = make_sprite(roar, 4, 0, 0, 1, "Roar");
    made.push_back(source);
    made.push_back(self);
    source->set_frame(2);
    source->stop_animation();
    source->set_collisions_enabled(false);
    copy_sprite_state(self, source);
    EXPECT_STREQ(self->animation->name, "Run");
    EXPECT_EQ(self->frame, 2);
    EXPECT_TRUE(self->animation_flags & animation_stopped);
    EXPECT_FALSE(self->are_collisions_enabled());

    source->set_animation(text("Roar"), 1);
    source->set_frame(1);
    copy_sprite_state(self, source);
    EXPECT_STREQ(self->animation->name, "RoarEnd");
    EXPECT_EQ(self->frame, 0);

    self->set_animation(text("SkullCollected"), 1);
    copy_sprite_state(self, source);
    EXPECT_STREQ(self->animation->name, "SkullCollected");
}

TEST_F(SpriteTest, TheNullSpriteAnswersEveryQuery) {
    SpriteObject& n = null_sprite_object();
    EXPECT_TRUE(n.is_null());
    n.update_animation();
    n.set_animation(text("Idle"), 1);
    n.set_frame(3);
    n.set_width(10);
    RuntimeString name;
    n.get_animation_name(name);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(n.get_frame_count(), 0u);
    EXPECT_FALSE(n.is_animation_playing(text("Idle")));
    EXPECT_EQ(n.get_image_point_x(0), 0.0);
    EXPECT_EQ(n.get_width(), 0.0f);
}

TEST_F(SpriteTest, DestroyingAFiledSpriteRemovesItsGridEntryOnce) {
    Frames& f = make_scene(1);
    SpriteObject* s = make_sprite(table, std::size(table), 100, 50);
    f.add_instance(s, &f.layer(0));
    int32_t handle = s->collision.broadphase_handle;
    ASSERT_NE(handle, -1);
    EXPECT_EQ(f.layer(0).grid.entry_count(), 1);
    s->destroy();
    f.commit_instances();
    EXPECT_EQ(f.layer(0).grid.entry_count(), 0);
    EXPECT_EQ(BroadphaseGrid::entry(handle), nullptr);
    f.reset(true);
}
}  // namespace
