#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/one_tick_triggers.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/support/test_scene.h"

namespace {

TEST(InputTable, AgingDropsReleasedEntriesAndHoldsTheRest) {
    InputTable t;
    t.press('A');
    t.press('B');
    t.press('C');
    t.age();
    t.release('A');
    t.entries[2].state = input_pressed;  // C went down again
    t.age();
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.entries[0].code, 'C');
    EXPECT_EQ(t.entries[0].state, input_held);
    EXPECT_EQ(t.entries[1].code, 'B');
    EXPECT_EQ(t.entries[1].state, input_held);
}

TEST(InputTable, PressAndReleaseWithinOneStepIsSeenOnlyAsReleased) {
    InputTable t;
    for (int k = 0; k < 17; ++k) t.press(100 + k);
    EXPECT_EQ(t.count, 16) << "a 17th key is dropped";
    EXPECT_EQ(t.state_of(116), -1);
    t.release(100);
    EXPECT_EQ(t.state_of(100), input_released);
    t.age();
    EXPECT_EQ(t.state_of(100), -1);
    EXPECT_EQ(t.count, 15);
    t.press(101);
    EXPECT_EQ(t.state_of(101), input_pressed) << "pressed again";
}

// Records every platform call and frame operation in order.
std::vector<std::string> calls;

struct RecordingFrame : Frame {
    void on_start(Frames&) override { calls.push_back("on_start"); }
    void on_started(Frames&) override { calls.push_back("on_started"); }
    void on_end(Frames&) override { calls.push_back("on_end"); }
    void on_quit(Frames&) override { calls.push_back("on_quit"); }
    void run_events(Frames& f) override {
        calls.push_back("events");
        if (quit_on_events) f.quit = true;
        if (load_state_on_events) {
            load_state_on_events = false;  // one load
            f.rerun_requested = true;
        }
    }
    void tick_begin(Frames&, double dt) override {
        calls.push_back("tick_begin");
        dts.push_back(dt);
    }
    bool quit_on_events = false;
    bool load_state_on_events = false;
    std::vector<double> dts;
};
RecordingFrame recording_frames[frame_count];

bool quit_requested = false;
bool window_shown = true;

const FramesOps recording_ops = {
    [](Frames&) { calls.push_back("behaviours"); },
    [](Frames&) { calls.push_back("late_behaviours"); },
    [](Frames& f, int32_t i) {
        calls.push_back("factory " + std::to_string(i));
        f.current_frame = &recording_frames[i];
        f.frame_index = i;
    },
    [](Frames&) {},
    [](Frames&) { calls.push_back("init_lists"); },
};

struct ManagerTest : ::testing::Test {
    PlatformSeams saved_seams = platform_seams;
    Manager saved_manager = the_manager;
    const FramesOps* saved_ops = the_frames.ops;

    void SetUp() override {
        calls.clear();
        quit_requested = false;
        window_shown = true;
        for (int i = 0; i < frame_count; ++i) {
            recording_frames[i] = RecordingFrame{};
            recording_frames[i].name = RuntimeString(frame_names[i]);
        }
        make_scene(1);
        the_frames.ops = &recording_ops;
        the_frames.quit = false;
        the_frames.current_frame = &recording_frames[0];
        the_frames.frame_index = 0;
        the_manager = Manager{};
        the_manager.frames = &the_frames;
        the_manager.first_update_done = true;
        the_manager.frame_timer.frame_duration = 1.0 / 60;
        PlatformSeams& s = platform_seams;
        s.platform_init = [] { calls.push_back("platform_init"); };
        s.platform_shutdown = [] { calls.push_back("platform_shutdown"); };
        s.load_sound_bank = [] { calls.push_back("sound_bank"); };
        s.decode_image_bank = [] { calls.push_back("image_bank"); };
        s.create_window = [](bool) { calls.push_back("create_window"); };
        s.show_cursor = [] { calls.push_back("show_cursor"); };
        s.media_shutdown = [] { calls.push_back("media_shutdown"); };
        s.get_calendar_time = [] { return uint64_t{0x1234567887654321ull}; };
        s.pump_events = [] { calls.push_back("pump"); };
        s.controller_buttons = [] { return 0x5u; };
        s.gamepad_update = [] { calls.push_back("gamepad"); };
        s.ajax_complete_requests = [] { calls.push_back("ajax"); };
        s.trigger_reset = [] { calls.push_back("trigger_reset"); };
        s.local_storage_update = [] { calls.push_back("storage"); };
        s.map_mouse_position = [](int32_t& x, int32_t& y) {
            calls.push_back("mouse");
            x = 12;
            y = 34;
        };
        s.is_quit_requested = [] { return quit_requested; };
        s.media_update = [] { calls.push_back("audio"); };
        s.is_window_shown = [] { return window_shown; };
        s.begin_frame = [] {
            calls.push_back("begin");
            return true;
        };
        s.draw_frame = [] { calls.push_back("draw"); };
        s.reset_draw_offset = [] { calls.push_back("offset"); };
        s.present = [] { calls.push_back("present"); };
        s.get_time = [] { calls.push_back("wait"); return 0.0; };
        s.sleep_seconds = [](double) {};
        s.store_backend_language = [] { return "English"; };
    }
    void TearDown() override {
        platform_seams = saved_seams;
        the_frames.ops = saved_ops;
        the_frames.quit = false;
        the_frames.current_frame = &recording_frames[0];
        the_frames.frame_index = -1;
        the_manager = saved_manager;
        make_scene(0);
    }
};

TEST_F(ManagerTest, OneStepRunsInOrder) {
    EXPECT_TRUE(the_manager.step());
    const std::vector<std::string> expected = {
        "pump", "gamepad", "ajax", "trigger_reset", "storage", "mouse",
        "tick_begin", "behaviours", "events", "late_behaviours",
        "audio", "begin", "draw", "offset", "present", "wait"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(the_manager.mouse_x, 12);
    EXPECT_EQ(the_manager.controller_pressed, 0x5u);
    EXPECT_TRUE(the_manager.step());
    EXPECT_EQ(the_manager.controller_pressed, 0u);
    EXPECT_EQ(the_manager.controller_held, 0x5u);
}

TEST_F(ManagerTest, EndingAndHiddenStepsSkipTheirTail) {
    struct Case {
        const char* name;
        bool quit_flag, quit_request, shown;
        bool result;
        std::vector<std::string> tail;  // calls after the late behaviours
    };
    const Case cases[] = {
        {"update answers 0", true, false, true, false, {}},
        {"window closed", false, true, true, false, {}},
        {"minimised", false, false, false, true, {"audio", "wait"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        the_frames.quit = false;
        recording_frames[0].quit_on_events = c.quit_flag;
        quit_requested = c.quit_request;
        window_shown = c.shown;
        EXPECT_EQ(the_manager.step(), c.result) << c.name;
        auto late = std::find(calls.begin(), calls.end(), "late_behaviours");
        ASSERT_NE(late, calls.end()) << c.name;
        EXPECT_EQ(std::vector<std::string>(late + 1, calls.end()), c.tail) << c.name;
    }
}

// What the events of each tick saw of the one-tick state.
struct TriggerView {
    double value0, value1;
    uint32_t bits;
    bool operator==(const TriggerView&) const = default;
};
std::vector<TriggerView> trigger_views;

struct TriggerWatchingFrame : RecordingFrame {
    void run_events(Frames&) override {
        const OneTickTriggers& t = one_tick_triggers();
        trigger_views.push_back({t.values[0], t.values[1], t.bits});
        // An event sets a value: it holds for the rest of this tick only.
        one_tick_triggers().values[1] = 7.0;
    }
};

TEST_F(ManagerTest, TheLoopClearsTheOneTickStateAndKeepsATriggerForItsCountdown) {
    platform_seams.trigger_reset = PlatformSeams{}.trigger_reset;  // the loop's own hook
    TriggerWatchingFrame watching;
    the_frames.current_frame = &watching;
    OneTickTriggers& t = one_tick_triggers();
    t = OneTickTriggers{};
    t.values[0] = 3.0;  // left over from before the first step
    t.bits = 0x3;
    t.fire(0, 3);
    t.fire(1, 1);
    trigger_views.clear();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(the_manager.step());
    const std::vector<TriggerView> expected = {
        {-1, -1, 0x3}, {-1, -1, 0x1}, {-1, -1, 0x1}, {-1, -1, 0x0}, {-1, -1, 0x0}};
    EXPECT_EQ(trigger_views, expected);
    EXPECT_EQ(t.values[1], 7.0) << "until the next step";
    the_frames.current_frame = &recording_frames[0];
    t = OneTickTriggers{};
}

TEST_F(ManagerTest, StateLoadRerunsTheUpdateWithTheSameTimeStep) {
    recording_frames[0].load_state_on_events = true;
    the_manager.frame_timer.frame_duration = 0.02;
    the_manager.step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "events"), 2);
    ASSERT_EQ(recording_frames[0].dts.size(), 2u);
    EXPECT_EQ(recording_frames[0].dts[0], recording_frames[0].dts[1]);
    EXPECT_FALSE(the_frames.rerun_requested);
}

TEST_F(ManagerTest, TimeStepIsCappedAndScaled) {
    struct Case { double duration; float scale; double dt; };
    const Case cases[] = {
        {0.01, 1.0f, 0.01}, {0.01, 0.5f, 0.005}, {0.05, 1.0f, 1.0 / 30},
        {0.05, 2.0f, 2.0 / 30}, {0.01, 0.0f, 0.0}, {0.0, 1.0f, 0.0},
    };
    for (const Case& c : cases) {
        the_manager.frame_timer.frame_duration = c.duration;
        the_manager.set_time_scale(c.scale);
        EXPECT_EQ(the_manager.update(), 1);
        EXPECT_DOUBLE_EQ(the_manager.dt, c.dt) << c.duration << " " << c.scale;
    }
    EXPECT_DOUBLE_EQ(the_manager.scale_by_frame_time(2.0f), 0.0);
}

TEST_F(ManagerTest, FirstUpdateStartsTheFirstFrameOnce) {
    the_manager.first_update_done = false;
    the_manager.update();
    the_manager.update();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "on_start"), 1);
    EXPECT_EQ(calls.front(), "on_start");
}

TEST_F(ManagerTest, FrameIndicesOutsideTheTableAreRefused) {
    LogCapture log;
    for (int32_t bad : {58, -1, -3, 1000}) {
        EXPECT_FALSE(the_manager.set_frame(bad)) << bad;
    }
    EXPECT_EQ(log.text(), "Cannot set frame: 58\nCannot set frame: -1\nCannot set frame: -3\n"
                          "Cannot set frame: 1000\n");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(the_frames.current_frame, &recording_frames[0]);

    the_frames.requested_frame = 99;
    EXPECT_EQ(the_manager.update(), 1);
    EXPECT_EQ(the_frames.current_frame, &recording_frames[0]);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "events"), 1);
}

TEST_F(ManagerTest, RestartCountsUpAndStartsAgainAtFrameZero) {
    int32_t before = the_manager.restart_count;
    the_frames.current_frame = &recording_frames[5];
    the_frames.frame_index = 5;
    LogCapture log;
    EXPECT_TRUE(the_manager.set_frame(restart_frame_index));
    EXPECT_NE(log.text().find("Setting frame: 0\nFrame set: Title Cards\n"), std::string::npos) << log.text();
    EXPECT_EQ(the_manager.restart_count, before + 1);
    EXPECT_EQ(the_frames.current_frame, &recording_frames[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"on_end", "factory 0"}));
}

TEST_F(ManagerTest, RunStartsUpLoopsAndShutsDown) {
    the_frames.frame_index = -1;
    the_manager.first_update_done = false;
    recording_frames[0].quit_on_events = true;
    EXPECT_EQ(the_manager.run(), 0);
    const std::vector<std::string> start = {"platform_init", "sound_bank", "show_cursor",
                                            "create_window", "image_bank", "init_lists", "wait",
                                            "factory 0", "pump"};
    ASSERT_GE(calls.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + start.size()), start);
    const std::vector<std::string> end = {"events", "late_behaviours", "on_quit", "on_end",
                                          "media_shutdown", "platform_shutdown"};
    EXPECT_EQ(std::vector<std::string>(calls.end() - end.size(), calls.end()), end);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "on_start"), 1);
    EXPECT_EQ(random_seed, 0x87654321u);
    EXPECT_EQ(the_frames.background_colour, 0xFF000000u);
    EXPECT_EQ(the_manager.frame_timer.rate, 60);
    EXPECT_TRUE(the_manager.window_created);
}
}  // namespace
