// The checkpoint snapshot and its load on a small scene of stand-in sprites: a layout is
// "restarted" by building the same placements again, so creation numbers repeat as they do
// after a real restart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/state_snapshot.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/sheet_runs.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/support/test_scene.h"

namespace {

const AnimationFrame three_frames[] = {{0, 0, 0, 1.0f, nullptr, nullptr},
                                       {0, 0, 0, 1.0f, nullptr, nullptr},
                                       {0, 0, 0, 1.0f, nullptr, nullptr}};
const AnimationEntry animations[] = {
    {"Idle", 0, 5.0f, -1, 0, 3, three_frames},
    {"Walk", 0, 5.0f, -1, 0, 3, three_frames},
    {"Roar", 0, 5.0f, -1, 0, 3, three_frames},
    {"RoarEnd", 0, 5.0f, -1, 0, 3, three_frames},
    {"SkullCollected", 0, 5.0f, -1, 0, 3, three_frames},
};

// Every frame shows one 16 x 10 image, so sizes can be set.
render::Image& test_image() {
    static render::Image image;
    image.width = 16;
    image.height = 10;
    return image;
}

std::string animation_of(const SpriteObject& s) {
    return s.animation != nullptr ? s.animation->name : "";
}

struct StateSnapshotTest : ::testing::Test {
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);
    SavedState kept = std::move(saved_state());

    void SetUp() override {
        set_sprite_image_lookup([](uint32_t) { return &test_image(); });
    }
    void TearDown() override {
        set_sprite_image_lookup(nullptr);
        saved_state() = std::move(kept);
        s.state_loaded = 0;
        make_scene(0);
    }

    // A fresh layout of three layers; the placed sprites in placement order.
    SpriteObject* place(int32_t type, double x, double y, int32_t layer = 0) {
        auto* o = static_cast<SpriteObject*>(create_stub_instance(type, x, y));
        o->animations = animations;
        o->animation_count = std::size(animations);
        o->animation = &animations[0];
        o->apply_frame(nullptr);
        o->flags |= flag_visible;
        f.add_instance(o, &f.layer(layer));
        return o;
    }
    void restart() {
        make_scene(3);
        f.commit_instances();
    }
    static SpriteObject* live(int32_t type, uint32_t i) {
        InstanceList& l = instance_lists[type];
        return i + 1 < l.current_count ? static_cast<SpriteObject*>(l.current[i + 1].instance)
                                       : nullptr;
    }
    static uint32_t live_count(int32_t type) { return instance_lists[type].current_count - 1; }
};

TEST_F(StateSnapshotTest, ALoadPutsBackEverySavedFieldOfTheRestartedInstances) {
    restart();
    SpriteObject* a = place(type_Narling, 10, 10);
    place(type_Narling, 20, 20);
    f.commit_instances();
    auto* wave = attach_behaviour<WaveBehaviour>(a);
    ASSERT_NE(wave, nullptr);

    // The play state at the checkpoint.
    a->set_position(300, -40);
    a->set_layer(2);
    a->set_angle(33.3f);
    a->set_size(48, 20);
    a->red = 0.5f;
    a->opacity = 0.25f;
    a->flags &= ~flag_visible;
    a->set_animation(RuntimeString("Walk"), 1);
    a->set_frame(2);
    a->stop_animation();
    a->values->numbers[0] = 5;
    a->values->numbers[1] = std::numeric_limits<double>::quiet_NaN();
    a->values->numbers[2] = -std::numeric_limits<double>::infinity();
    a->values->numbers[3] = encode_instance_ref(a);  // names an instance of this run only
    a->values->numbers[34] = 1.5;
    a->values->texts[0].assign_cstr("checkpoint");
    a->values->texts[1].assign_cstr(std::string(100, 'x').c_str());  // longer than inline
    wave->phase = 1.25f;
    wave->magnitude = 9.0f;
    f.set_scroll(700, 500);
    s.Gold = 120;
    s.Health = 2;
    snapshot_state(f);
    ASSERT_EQ(saved_state().counts.size(), snapshot_type_count);

    // Play goes on, then the checkpoint is loaded into the restarted layout.
    s.Gold = 999;
    s.Health = 4;
    restart();
    SpriteObject* b = place(type_Narling, 10, 10);
    place(type_Narling, 20, 20);
    f.commit_instances();
    auto* fresh_wave = attach_behaviour<WaveBehaviour>(b);
    b->values->numbers[3] = 7;
    f.rerun_requested = false;
    load_state_at_start(f);

    ASSERT_EQ(live_count(type_Narling), 2u);
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, -40);
    EXPECT_EQ(b->layer, &f.layer(2));
    EXPECT_EQ(b->get_angle(), 33.3f);
    EXPECT_EQ(b->width, 48);
    EXPECT_EQ(b->height, 20);
    EXPECT_EQ(b->red, 0.5f);
    EXPECT_EQ(b->opacity, 0.25f);
    EXPECT_EQ(b->flags & flag_visible, 0u);
    EXPECT_EQ(animation_of(*b), "Walk");
    EXPECT_EQ(b->frame, 2);
    EXPECT_NE(b->animation_flags & animation_stopped, 0);
    EXPECT_EQ(b->values->numbers[0], 5);
    EXPECT_TRUE(std::isnan(b->values->numbers[1]));
    EXPECT_EQ(b->values->numbers[2], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(b->values->numbers[3], 7) << "an instance reference is not loaded back";
    EXPECT_EQ(b->values->numbers[34], 1.5);
    EXPECT_STREQ(b->values->texts[0].c_str(), "checkpoint");
    EXPECT_EQ(std::string(b->values->texts[1].c_str()), std::string(100, 'x'));
    EXPECT_EQ(fresh_wave->phase, 1.25f);
    EXPECT_EQ(fresh_wave->magnitude, 9.0f);
    EXPECT_EQ(live(type_Narling, 1)->x, 20) << "the untouched instance stays as placed";
    EXPECT_EQ(f.scroll_x, 700);
    EXPECT_EQ(s.Gold, 120);
    EXPECT_EQ(s.Health, 2);
    EXPECT_TRUE(f.rerun_requested) << "one more update runs before the next draw";

    // The snapshot is not used up: a second restart loads it again.
    restart();
    SpriteObject* c = place(type_Narling, 10, 10);
    place(type_Narling, 20, 20);
    f.commit_instances();
    load_state_at_start(f);
    EXPECT_EQ(c->x, 300);
    EXPECT_STREQ(c->values->texts[0].c_str(), "checkpoint");
}

TEST_F(StateSnapshotTest, RecordsPairByCreationNumberAndUnpairedInstancesAreDestroyed) {
    restart();
    place(type_Narling, 0, 0);       // number 0: destroyed before the checkpoint
    place(type_Narling, 10, 0);      // number 1: kept
    place(type_Bullet, 0, 0);        // no bullet left at the checkpoint
    f.commit_instances();
    live(type_Narling, 0)->destroy();
    live(type_Bullet, 0)->destroy();
    f.commit_instances();
    place(type_Narling, 77, 0);      // number 2: created during play
    place(type_Narling, 88, 0);      // number 3: created during play
    f.commit_instances();
    snapshot_state(f);
    EXPECT_EQ(saved_state().instances.size(), 3u);

    // The restarted layout places two Narlings; a start-of-layout block creates a third
    // (number 2) that takes the record of the one created during play.
    restart();
    place(type_Narling, 0, 0);
    place(type_Narling, 10, 0);
    place(type_Narling, 5, 5);
    place(type_Bullet, 0, 0);
    f.commit_instances();
    load_state_at_start(f);
    ASSERT_EQ(live_count(type_Narling), 2u);
    EXPECT_EQ(live(type_Narling, 0)->creation_number, 1);
    EXPECT_EQ(live(type_Narling, 0)->x, 10);
    EXPECT_EQ(live(type_Narling, 1)->creation_number, 2);
    EXPECT_EQ(live(type_Narling, 1)->x, 77);
    EXPECT_EQ(live_count(type_Bullet), 0u) << "a type with no record loses every instance";
}

TEST_F(StateSnapshotTest, TwoRecordsWithOneNumberRestoreTheFirstInstanceAndTheLaterWins) {
    restart();
    place(type_Narling, 0, 0);
    place(type_Narling, 0, 0);
    f.commit_instances();
    live(type_Narling, 1)->creation_number = 0;
    SavedState& st = saved_state();
    st = SavedState{};
    st.counts.push_back({static_cast<uint32_t>(type_Narling), 2});
    for (double x : {1.0, 2.0}) {
        SavedInstance& r = st.instances.emplace_back();
        make_saved_instance(r, *live(type_Narling, 0));
        r.x = x;
    }
    load_state_at_start(f);
    ASSERT_EQ(live_count(type_Narling), 1u);
    EXPECT_EQ(live(type_Narling, 0)->x, 2);
}

TEST_F(StateSnapshotTest, RoarComesBackAsItsEndAndACollectedSkullKeepsItsLook) {
    restart();
    SpriteObject* roaring = place(type_Narling, 0, 0);
    SpriteObject* skull = place(type_Narling, 0, 0);
    f.commit_instances();
    roaring->set_animation(RuntimeString("Roar"), 1);
    roaring->set_frame(2);
    skull->set_animation(RuntimeString("Walk"), 1);
    skull->set_position(64, 32);
    snapshot_state(f);

    restart();
    roaring = place(type_Narling, 0, 0);
    skull = place(type_Narling, 0, 0);
    f.commit_instances();
    skull->set_animation(RuntimeString("SkullCollected"), 1);
    skull->set_frame(1);
    load_state_at_start(f);
    EXPECT_EQ(animation_of(*roaring), "RoarEnd");
    EXPECT_EQ(roaring->frame, 0);
    EXPECT_EQ(animation_of(*skull), "SkullCollected");
    EXPECT_EQ(skull->frame, 1);
    EXPECT_EQ(skull->x, 64) << "the rest of a collected skull is restored";
}

// Damaged states: refused whole, with a log line, and the layout runs as started.
struct Damage {
    const char* what;
    void (*apply)(SavedState&);
};
const Damage damages[] = {
    {"a count beyond the records", [](SavedState& s) { s.counts[0].count += 5; }},
    {"a negative count", [](SavedState& s) { s.counts.back().count = -1; }},
    {"records beyond the counts",
     [](SavedState& s) { s.instances.emplace_back(); }},
    {"an unknown type", [](SavedState& s) { s.counts[1].type_id = 100000; }},
};

TEST_F(StateSnapshotTest, ADamagedStateIsRefusedAndTheLayoutStartsFresh) {
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        restart();
        place(type_Narling, 10, 0);
        f.commit_instances();
        live(type_Narling, 0)->set_x(500);
        s.Gold = 3;
        snapshot_state(f);
        d.apply(saved_state());

        restart();
        place(type_Narling, 10, 0);
        f.commit_instances();
        s.state_loaded = 1;
        s.Gold = 0;
        LogCapture log;
        load_state_at_start(f);
        EXPECT_NE(log.text().find("saved state is damaged"), std::string::npos);
        EXPECT_EQ(live(type_Narling, 0)->x, 10);
        EXPECT_EQ(s.Gold, 0);
        EXPECT_EQ(s.state_loaded, 0);
    }
}

TEST_F(StateSnapshotTest, WithoutASnapshotALoadTouchesNothing) {
    saved_state() = SavedState{};
    f.view_snapshot = ViewState{};
    restart();
    place(type_Narling, 10, 0);
    f.commit_instances();
    f.set_layout_scale(2.0f);
    f.set_scroll(400, 300);
    load_state_at_start(f);
    EXPECT_EQ(live_count(type_Narling), 1u);
    EXPECT_EQ(f.layout_scale, 2.0f);
    EXPECT_EQ(f.scroll_x, 400);
}

TEST_F(StateSnapshotTest, TheSnapshotListIsEverySpriteTypeButSixAndRequestsAreAnsweredOnce) {
    std::set<int32_t> listed(snapshot_type_ids, snapshot_type_ids + snapshot_type_count);
    EXPECT_EQ(listed.size(), snapshot_type_count) << "no type twice";
    const std::set<int32_t> left_out = {26, 44, 265, 393, 402, 439};
    for (uint32_t i = 0; i < registered_type_count; ++i) {
        const ObjectTypeInfo& t = object_type_rows[i];
        bool sprite = t.kind == ObjectKind::sprite;
        EXPECT_EQ(listed.count(t.id) == 1, sprite && left_out.count(t.id) == 0) << t.name;
    }
    EXPECT_EQ(snapshot_type_ids[0], 209);
    EXPECT_EQ(snapshot_type_ids[snapshot_type_count - 1], 223);

    // A wrapper that runs its sheet answers a pending request and clears it; one that its guard
    // skips leaves the request for the next run.
    restart();
    place(type_Narling, 10, 0);
    f.commit_instances();
    saved_state() = SavedState{};
    s.run_guard[sheet_Base] = -1;
    s.snapshot_requested = 1;
    sheet_Base_run(f);
    EXPECT_EQ(s.snapshot_requested, 0);
    EXPECT_EQ(saved_state().counts.size(), snapshot_type_count);
    EXPECT_EQ(saved_state().instances.size(), 1u);
    s.snapshot_requested = 1;
    sheet_Base_run(f);  // the same tick: the guard skips it
    EXPECT_EQ(s.snapshot_requested, 1);
    s.snapshot_requested = 0;
}

}  // namespace
