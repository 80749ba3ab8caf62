#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/support/test_scene.h"

namespace {

std::vector<std::string> calls;

// Frame i's layout initialiser builds `layers_for[i]` layers and may request another frame.
int32_t layers_for[frame_count];
int32_t request_from_start[frame_count];

struct ScriptedFrame : Frame {
    int32_t index = 0;
    void on_start(Frames& f) override {
        calls.push_back("start " + std::to_string(index));
        f.frame_index = index;
        for (int i = 0; i < layers_for[index]; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
        f.restore_global_instances();
        if (request_from_start[index] != -1) f.requested_frame = request_from_start[index];
    }
    void on_started(Frames&) override { calls.push_back("started " + std::to_string(index)); }
    void on_end(Frames&) override { calls.push_back("end " + std::to_string(index)); }
    void run_events(Frames&) override { calls.push_back("events " + std::to_string(index)); }
    void tick_begin(Frames&, double) override { calls.push_back("tick_begin"); }
};
ScriptedFrame scripted[frame_count];

const FramesOps scripted_ops = {
    [](Frames&) { calls.push_back("behaviours"); },
    [](Frames&) { calls.push_back("late"); },
    [](Frames& f, int32_t i) { f.current_frame = &scripted[i]; },
    [](Frames&) {},
    [](Frames& f) { generated_frames_ops().init_lists(f); },
};

struct FramesTest : ::testing::Test {
    const FramesOps* saved_ops = the_frames.ops;
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override {
        calls.clear();
        for (int i = 0; i < frame_count; ++i) {
            scripted[i].index = i;
            layers_for[i] = 1;
            request_from_start[i] = -1;
        }
        f.ops = &scripted_ops;
        the_manager.frames = &f;
        the_manager.set_frame(0);
        f.current_frame->on_start(f);
        calls.clear();
    }
    void TearDown() override {
        f.ops = saved_ops;
        f.frame_index = -1;
        the_manager = saved_manager;
        make_scene(0);
    }
};

TEST_F(FramesTest, ATickRunsItsStepsInOrderAndCounts) {
    uint32_t ticks = f.total_ticks;
    EXPECT_TRUE(f.update(0.25));
    EXPECT_EQ(calls, (std::vector<std::string>{"tick_begin", "behaviours", "events 0", "late"}));
    EXPECT_EQ(f.total_ticks, ticks + 1);
    EXPECT_EQ(f.ticks_in_frame, 1u);
    EXPECT_EQ(f.time_in_frame, 0.25);
    f.quit = true;
    EXPECT_FALSE(f.update(0.25));
    f.quit = false;
}

TEST_F(FramesTest, ALayoutThatRequestsAnotherFrameIsFollowedBeforeTheEvents) {
    request_from_start[3] = 5;
    f.requested_frame = 3;
    f.update(0.1);
    const std::vector<std::string> expected = {
        "tick_begin", "behaviours", "end 0", "start 3", "started 3",
        "end 3", "start 5", "started 5", "events 5", "late"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(f.frame_index, 5);
    EXPECT_EQ(f.ticks_in_frame, 1u);
}

TEST_F(FramesTest, KeptInstancesCrossTheFrameAndLandOnTheNearestLayer) {
    layers_for[0] = 3;
    layers_for[1] = 2;
    make_scene(0);
    the_manager.set_frame(0);
    f.current_frame->on_start(f);
    Thing* a = place(f, 70, 0);
    Thing* b = place(f, 71, 1);
    Thing* kept = place(f, 72, 2);
    kept->flags |= flag_global;
    f.requested_frame = 1;
    f.update(0.1);
    EXPECT_EQ(instance_type_id(a), -1);
    EXPECT_EQ(instance_type_id(b), -1);
    EXPECT_EQ(instance_type_id(kept), 72);
    EXPECT_EQ(kept->layer, &f.layer(1));
    EXPECT_EQ(instance_lists[72].first_selected, kept);
    EXPECT_EQ(kept->creation_number, 0);
    EXPECT_TRUE(f.kept_instances.empty());
}

TEST_F(FramesTest, KeptInstancesComeBackInUnsignedZOrder) {
    Thing* low = place(f, 73, 0);
    Thing* high = place(f, 73, 0);
    low->flags |= flag_global;
    high->flags |= flag_global;
    low->z_key = 2147483647u;
    high->z_key = 2147483648u;
    std::swap(instance_lists[73].current[1].instance, instance_lists[73].current[2].instance);
    f.reset(false);
    ASSERT_EQ(f.kept_instances.size(), 2u);
    f.add_layer().init(0, 1.0, 1.0, 1.0, true);
    f.restore_global_instances();
    EXPECT_EQ(f.layer(0).back(), low);
    EXPECT_EQ(f.layer(0).front(), high);
}

TEST_F(FramesTest, FullResetReleasesEverythingButLeavesParkedInstances) {
    Thing* kept = place(f, 74, 0);
    kept->flags |= flag_global;
    Thing* other = place(f, 74, 0);
    f.reset(false);
    EXPECT_EQ(instance_type_id(other), -1);
    f.reset(true);
    EXPECT_EQ(f.kept_instances.size(), 1u);
    EXPECT_EQ(instance_type_id(kept), 74);
    EXPECT_EQ(f.layer_count(), 0);
    EXPECT_EQ(f.scroll_x, 320.0);
    EXPECT_TRUE(f.unbounded_scrolling);
    for (int32_t id : {0, 74, 542, 562}) EXPECT_EQ(instance_lists[id].instance_count, 1);
}

TEST_F(FramesTest, ScrollingIsClampedToTheLayoutUnlessUnbounded) {
    struct Case { int32_t width; bool unbounded; double x; double scroll; float view_left; };
    const Case cases[] = {
        {1280, false, 100, 320, 0.5f}, {1280, false, 5000, 960, 640.5f},
        {400, false, 0, 80, -239.5f}, {400, false, 9000, 80, -239.5f},
        {1280, true, -50, -50, -369.5f},
    };
    for (const Case& c : cases) {
        f.width = c.width;
        f.unbounded_scrolling = c.unbounded;
        EXPECT_EQ(f.set_scroll_x(c.x), c.view_left) << c.x;
        EXPECT_EQ(f.scroll_x, c.scroll) << c.x;
    }
    f.height = 720;
    f.unbounded_scrolling = false;
    EXPECT_EQ(f.set_scroll(0, 1000), 360.5f);
    EXPECT_EQ(f.scroll_y, 540.0);
}

TEST(FrameNames, LookupIsExactIgnoringCase) {
    struct Case { const char* name; int32_t index; };
    const Case cases[] = {
        {"1-1", 8}, {"1-boss", 12}, {"1-BOSS", 12}, {"Title Cards", 0}, {"DemoEnd", 57},
        {"sb16", 54}, {"Sb1", 39}, {"", -1}, {"1-X1", -1}, {"1x1", -1}, {"1-Bxss", -1}, {"Title Cards ", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(frame_index_of_name(c.name), c.index) << c.name;
    EXPECT_EQ(frame_index_of_name(RuntimeString("2-4planes")), 18);
}

TEST_F(FramesTest, CanvasSizeHalvesTheLayoutScaleAndSetsTheDisplayScaleOnce) {
    PlatformSeams saved = platform_seams;
    static std::vector<int32_t> display_scales;
    display_scales.clear();
    platform_seams.set_display_scale = [](int32_t s) { display_scales.push_back(s); };
    f.layout_scale = 1.0f;
    f.set_canvas_size(1280, 720);
    EXPECT_EQ(f.layout_scale, 0.5f);
    f.set_canvas_size(1280, 720);
    EXPECT_EQ(f.layout_scale, 0.25f);
    EXPECT_EQ(display_scales, (std::vector<int32_t>{2}));
    platform_seams = saved;
}

TEST_F(FramesTest, ViewSnapshotRestoresOnlyTheLayersBothHave) {
    PlatformSeams saved = platform_seams;
    static int plays = 0;
    plays = 0;
    platform_seams.find_bgm = [](PlatformSeams::Music&) { return false; };
    platform_seams.play_music = [](const PlatformSeams::Music&, const char*) {
        ++plays;
        return int32_t{0};
    };
    for (int i = 1; i < 3; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
    f.layer(1).visible = 0;
    f.scroll_x = 500;
    f.layout_scale = 2.0f;
    ViewState& s = f.view_snapshot;
    f.save_view_state(s);
    EXPECT_EQ(s.layer_count, 3);
    EXPECT_EQ(s.music_tag.length(), 0u);

    // A frame with more layers than the snapshot: the extra ones are left alone.
    make_scene(5);
    f.ops = &scripted_ops;
    for (int i = 0; i < 5; ++i) f.layer(i).set_visible(i != 4);
    f.load_view_state(s);
    EXPECT_TRUE(f.rerun_requested);
    EXPECT_EQ(f.layout_scale, 2.0f);
    EXPECT_EQ(f.scroll_x, 500);
    EXPECT_EQ(f.layer(1).visible, 0);
    EXPECT_EQ(f.layer(2).visible, 1);
    EXPECT_EQ(f.layer(4).visible, 0);
    EXPECT_EQ(plays, 0) << "no music was playing";
    f.rerun_requested = false;
    platform_seams = saved;
}
}  // namespace
