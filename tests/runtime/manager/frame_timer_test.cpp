#include <gtest/gtest.h>

#include <vector>

#include "runtime/manager/frame_timer.h"
#include "runtime/manager/platform_seams.h"

namespace {

// A clock that only moves when the timer sleeps or spins.
struct FakeClock {
    double now = 100.0;
    double oversleep = 0.0;    // added to every positive sleep
    double spin_step = 0.0001;  // time one yield takes
    int sleeps = 0;
    int yields = 0;
    std::vector<double> sleep_lengths;
};
FakeClock clock_state;

struct FrameTimerTest : ::testing::Test {
    PlatformSeams saved = platform_seams;
    FrameTimer timer;
    void SetUp() override {
        clock_state = FakeClock{};
        platform_seams.get_time = [] { return clock_state.now; };
        platform_seams.sleep_seconds = [](double s) {
            if (s > 0) {
                ++clock_state.sleeps;
                clock_state.sleep_lengths.push_back(s);
                clock_state.now += s + clock_state.oversleep;
            } else {
                ++clock_state.yields;
                clock_state.now += clock_state.spin_step;
            }
        };
        platform_seams.window_hidden_or_minimised = [] { return false; };
        platform_seams.presentation_interval_not_one = [] { return false; };
        platform_seams.pacing_latched = [] { return false; };
        platform_seams.is_window_shown = [] { return true; };
        timer.init();
        timer.set_fps(60);
    }
    void TearDown() override { platform_seams = saved; }
};

TEST_F(FrameTimerTest, PresentationPacedWaitOnlyMeasures) {
    clock_state.now += 0.004;
    timer.wait();
    EXPECT_EQ(clock_state.sleeps + clock_state.yields, 0);
    EXPECT_NEAR(timer.frame_duration, 0.004, 1e-9);
    timer.set_fps(144);
    double t = clock_state.now;
    timer.wait();
    EXPECT_DOUBLE_EQ(timer.deadline, t + 1.0 / 144);
    EXPECT_EQ(timer.frame_duration, 0.0) << "two waits at the same time";
}

TEST_F(FrameTimerTest, PacedWaitSleepsThenSpinsToTheDeadline) {
    timer.rate_override = 100;
    timer.sleep_margin = 0.002;
    timer.wait();  // sets the deadline 10 ms ahead
    clock_state.sleeps = clock_state.yields = 0;
    clock_state.sleep_lengths.clear();
    clock_state.now += 0.003;  // the frame's work
    timer.wait();
    ASSERT_EQ(clock_state.sleeps, 1);
    EXPECT_NEAR(clock_state.sleep_lengths[0], 0.010 - 0.003 - 0.002, 1e-12);
    EXPECT_GT(clock_state.yields, 0);
    EXPECT_GE(timer.last_time, 100.0 + 0.010);
    EXPECT_EQ(timer.sleep_margin, 0.002) << "spinning was needed: margin kept";
}

TEST_F(FrameTimerTest, OversleepingGrowsTheMarginUpToItsCeiling) {
    timer.rate_override = 60;
    clock_state.oversleep = 0.006;
    timer.wait();
    for (int i = 0; i < 499; ++i) timer.wait();
    EXPECT_LT(timer.sleep_margin, 0.005);
    EXPECT_GT(timer.sleep_margin, 0.00498);
    for (int i = 0; i < 100; ++i) timer.wait();
    EXPECT_EQ(timer.sleep_margin, 0.005);
    EXPECT_EQ(clock_state.yields, 0);
}

TEST_F(FrameTimerTest, PassedDeadlineNeitherSleepsNorSpins) {
    timer.rate_override = 60;
    timer.wait();
    clock_state.now += 0.1;
    clock_state.sleeps = clock_state.yields = 0;
    timer.wait();
    EXPECT_EQ(clock_state.sleeps + clock_state.yields, 0);
    EXPECT_EQ(timer.sleep_margin, 0.0);
}

TEST_F(FrameTimerTest, MinimisedWindowSleepsTheWholeRemainder) {
    platform_seams.window_hidden_or_minimised = [] { return true; };
    platform_seams.is_window_shown = [] { return false; };
    timer.sleep_margin = 0.004;
    clock_state.oversleep = 0.0001;
    timer.wait();
    clock_state.sleep_lengths.clear();
    timer.wait();
    ASSERT_EQ(clock_state.sleep_lengths.size(), 1u);
    EXPECT_NEAR(clock_state.sleep_lengths[0], 1.0 / 60, 1e-12);
    EXPECT_DOUBLE_EQ(timer.sleep_margin, 0.00001);
}

TEST_F(FrameTimerTest, BackwardsClockGivesAMillisecond) {
    timer.wait();
    clock_state.now -= 1.0;
    timer.wait();
    EXPECT_EQ(timer.frame_duration, 0.001);
}

TEST_F(FrameTimerTest, RatesAreHeldToSixtyToThreeHundredSixty) {
    struct Case { int32_t in, rate; };
    for (Case c : {Case{0, 60}, Case{-5, 60}, Case{30, 60}, Case{144, 144}, Case{1000, 360}}) {
        timer.set_fps(c.in);
        EXPECT_EQ(timer.rate, c.rate) << c.in;
    }
    timer.rate = -1;
    EXPECT_EQ(timer.effective_rate(), 60);
    timer.rate_override = 30;
    EXPECT_EQ(timer.effective_rate(), 30);
}

TEST(RealClock, SleepZeroYieldsAndTheClockAdvances) {
    double a = monotonic_seconds();
    sleep_seconds(0.0);
    sleep_seconds(0.0005);
    EXPECT_GT(monotonic_seconds(), a);
}
}  // namespace
