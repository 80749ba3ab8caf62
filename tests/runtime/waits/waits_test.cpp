#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/manager/platform_seams.h"
#include "runtime/waits/wait_report.h"
#include "runtime/support/test_scene.h"

namespace {

int runs = 0;
std::vector<std::vector<FrameObject*>> seen;  // selections of type 80 at each run
FrameObject* first_selected_81 = nullptr;

void record_continuation(Frames&) {
    ++runs;
    std::vector<FrameObject*> sel;
    instance_lists[80].for_each_selected([&](FrameObject* o) { sel.push_back(o); });
    seen.push_back(sel);
    first_selected_81 = instance_lists[81].first_selected;
}

void schedules_again(Frames& f) {
    ++runs;
    f.schedule_wait(record_continuation, 0.05, -1, nullptr, false);
}

const int32_t types_80[] = {80, -1};
const int32_t types_80_81[] = {80, 81, -1};

struct WaitsTest : ::testing::Test {
    Frames& f = make_scene(1);
    PlatformSeams saved_seams = platform_seams;
    float saved_scale = the_manager.time_scale;
    void SetUp() override {
        runs = 0;
        seen.clear();
        first_selected_81 = nullptr;
        f.wait_count = 0;
        f.wait_object_fill = 0;
    }
    void TearDown() override {
        platform_seams = saved_seams;
        the_manager.time_scale = saved_scale;
        f.wait_count = 0;
        f.wait_object_fill = 0;
    }
    // Passes until the wait ran; the number of the pass that ran it.
    int passes_until_run(double dt) {
        for (int pass = 1; pass <= 100; ++pass) {
            f.run_waits(dt);
            if (runs > 0) return pass;
        }
        return -1;
    }
};

TEST_F(WaitsTest, DelaysCountDownByRepeatedSubtraction) {
    struct Case { double dt; int pass; };
    for (Case c : {Case{0.025, 20}, Case{1.0 / 60, 31}}) {
        runs = 0;
        ASSERT_NE(f.schedule_wait(record_continuation, 0.5, -1, nullptr, false), nullptr);
        EXPECT_EQ(passes_until_run(c.dt), c.pass) << c.dt;
        EXPECT_EQ(f.wait_count, 0u);
    }
}

TEST_F(WaitsTest, AWaitScheduledByAContinuationStartsCountingAtTheNextPass) {
    f.schedule_wait(schedules_again, 0.01, -1, nullptr, false);
    f.run_waits(0.02);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(f.wait_count, 1u);
    EXPECT_EQ(f.waits[0].seconds_left, 0.05);
    f.run_waits(0.02);
    f.run_waits(0.02);
    EXPECT_EQ(runs, 1);
    f.run_waits(0.02);
    EXPECT_EQ(runs, 2);
}

TEST_F(WaitsTest, SpecialIds) {
    EXPECT_EQ(f.schedule_wait(record_continuation, 1.0, -2, nullptr, false), nullptr);
    WaitEvent* next_tick = f.schedule_wait(record_continuation, 5.0, -3, nullptr, false);
    ASSERT_NE(next_tick, nullptr);
    EXPECT_EQ(next_tick->id, -1);
    WaitEvent* held = f.schedule_wait(record_continuation, 0.7, -3, nullptr, true);
    ASSERT_NE(held, nullptr);
    f.run_waits(0.0);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 100; ++i) f.run_waits(0.1);
    EXPECT_EQ(runs, 1) << "an id other than -1 is never counted down";
    EXPECT_EQ(f.wait_count, 1u);
}

TEST_F(WaitsTest, TheContinuationSeesTheSnapshotLessDestroyedInstances) {
    Thing* a = place(f, 80);
    Thing* b = place(f, 80);
    Thing* c = place(f, 80);
    Thing* later = place(f, 80);
    InstanceList& list = instance_lists[80];
    SelectionSave s = list.save();
    list.push_copy();
    list.filter([&](FrameObject* o) { return o != later; });
    WaitEvent* w = f.schedule_wait(record_continuation, 0.1, -1, types_80_81, false);
    list.pop(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->snapshot_counts[0], 3);
    EXPECT_EQ(w->snapshot_counts[1], 0);
    EXPECT_EQ(w->object_count, 3);

    b->destroy();
    f.commit_instances();
    Thing* reuse = place(f, 80);  // may take b's slot: a new life, not selected
    f.run_waits(0.2);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(seen[0], (std::vector<FrameObject*>{a, c}));
    EXPECT_EQ(first_selected_81, instance_lists[81].null_instance);
    // The selection is back to every instance afterwards.
    std::vector<FrameObject*> all;
    list.for_each_selected([&](FrameObject* o) { all.push_back(o); });
    EXPECT_EQ(all, (std::vector<FrameObject*>{a, c, later, reuse}));
    EXPECT_EQ(list.level_base, 0u);
}

TEST_F(WaitsTest, DuplicatesAreSkippedOnlyWhileTimeStands) {
    place(f, 80);
    struct Case { float scale; uint32_t scheduled; };
    for (Case c : {Case{0.0f, 1}, Case{1.0f, 2}}) {
        f.wait_count = 0;
        f.wait_object_fill = 0;
        the_manager.time_scale = c.scale;
        f.schedule_wait(record_continuation, 1.0, -1, types_80, false);
        f.schedule_wait(record_continuation, 1.0, -1, types_80, false);
        EXPECT_EQ(f.wait_count, c.scheduled) << c.scale;
    }
    EXPECT_EQ(f.wait_object_fill, 2u);
}

TEST_F(WaitsTest, TooManyTypesAreRefused) {
    static const int32_t seven[] = {1, 2, 3, 4, 5, 6, 7, -1};
    EXPECT_EQ(f.schedule_wait(record_continuation, 1.0, -1, seven, false), nullptr);
    EXPECT_EQ(f.wait_count, 0u);
}

std::string box_caption, box_text;

struct WaitReportTest : WaitsTest {
    char dir_template[64] = "/tmp/waitlogXXXXXX";
    std::string old_cwd;
    void SetUp() override {
        WaitsTest::SetUp();
        char buf[4096];
        old_cwd = getcwd(buf, sizeof buf);
        ASSERT_NE(mkdtemp(dir_template), nullptr);
        ASSERT_EQ(chdir(dir_template), 0);
        box_caption.clear();
        box_text.clear();
        platform_seams.show_info_box = [](const char* caption, const char* text) {
            box_caption = caption;
            box_text = text;
        };
    }
    void TearDown() override {
        std::remove((std::string(dir_template) + "/waitlog.txt").c_str());
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
        rmdir(dir_template);
        WaitsTest::TearDown();
    }
};

TEST_F(WaitReportTest, AFullTableWritesTheReportAndShowsTheBox) {
    for (uint32_t i = 0; i < wait_capacity; ++i) {
        ASSERT_NE(f.schedule_wait(record_continuation, 1.0, -1, nullptr, false), nullptr);
    }
    EXPECT_EQ(f.schedule_wait(record_continuation, 1.0, -1, nullptr, false), nullptr);
    std::ifstream in("waitlog.txt");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), "unknown: count 16384, obj count 0\n");
    EXPECT_EQ(box_caption, "Internal error");
    const std::string expected =
        "Max wait events exceeded.\n"
        "Top 3 event counts:\n  unknown: 16384\n\n"
        "Top 3 object counts:\n  unknown: 0\n\n"
        "Please report this to the developers and include the following file after exiting the game:\n" +
        std::string(dir_template) + "/waitlog.txt";
    EXPECT_EQ(box_text, expected);
    EXPECT_EQ(f.wait_count, wait_capacity);
}

TEST_F(WaitReportTest, AFullObjectTableIsReportedAndNothingIsWritten) {
    for (int i = 0; i < 3; ++i) place(f, 80);
    uint32_t accepted = 0;
    while (f.schedule_wait(record_continuation, 1.0, -1, types_80, false) != nullptr) ++accepted;
    EXPECT_EQ(accepted, (wait_capacity - 1) / 3);
    EXPECT_LT(f.wait_object_fill, wait_capacity);
    EXPECT_EQ(box_text.rfind("Max wait objects exceeded.\n", 0), 0u);
}

TEST_F(WaitReportTest, AnUnwritableReportSaysSoInTheBox) {
    f.wait_count = wait_capacity;
    for (uint32_t i = 0; i < wait_capacity; ++i) {
        f.waits[i] = WaitEvent{record_continuation, 1.0, -1, nullptr, {}, 0, 0, 0};
    }
    ASSERT_EQ(mkdir("waitlog.txt", 0700), 0);  // a folder in the file's place
    EXPECT_EQ(f.schedule_wait(record_continuation, 1.0, -1, nullptr, false), nullptr);
    EXPECT_EQ(box_text.find("include the following file"), std::string::npos);
    EXPECT_NE(box_text.find("could not be written"), std::string::npos);
    rmdir("waitlog.txt");
}
}  // namespace
