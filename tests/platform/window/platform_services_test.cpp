#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/asset_archive.h"
#include "platform/window/platform.h"
#include "platform/window/seams.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "support/scratch_folder.h"
#include "tools/archive_writer/archive_writer.h"

// The mouse in 640x360 coordinates for a letterbox in window pixels, truncated toward zero.
TEST(MouseMapping, ScalesTheLetterboxToTheGameResolution) {
    struct Case {
        const char* what;
        int32_t mx, my, left, top, right, bottom;
        int32_t x, y;
    } cases[] = {
        {"1280x720 centre", 640, 360, 0, 0, 1280, 720, 320, 180},
        {"1280x720 last pixel", 1279, 719, 0, 0, 1280, 720, 639, 359},
        {"letterbox left edge", 100, 0, 100, 0, 740, 360, 0, 0},
        {"one pixel left of a 640 box", 99, 0, 100, 0, 740, 360, -1, 0},
        {"one pixel left of a wider box", 99, 0, 100, 0, 1380, 720, 0, 0},
        {"odd window 1001x563 with bars", 500, 300, 0, 1, 1001, 564, 319, 191},
        {"odd pillarbox 1000x700", 12, 699, 12, 68, 988, 617, 0, 413},
        {"empty letterbox", 50, 60, 0, 0, 0, 0, 0, 0},
        {"empty height only", 640, 60, 0, 5, 1280, 5, 320, 0},
    };
    for (const Case& c : cases) {
        int32_t x = -99, y = -99;
        map_window_to_game(c.mx, c.my, c.left, c.top, c.right, c.bottom, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST(RefreshRate, HeldBetween60And360) {
    struct Case {
        int32_t hz, fps;
    } cases[] = {{0, 60}, {-1, 60}, {30, 60}, {59, 60}, {60, 60}, {144, 144}, {360, 360}, {500, 360}};
    for (const Case& c : cases) EXPECT_EQ(clamp_refresh_rate(c.hz), c.fps) << c.hz;
}

// Only frames far faster than any display latch the frame timer; normal frames drain the
// score and slow frames leave it alone.
TEST(PacingLatch, LatchesOnlyOnSustainedFastFrames) {
    PacingLatch at144;
    for (int i = 0; i < 5000; ++i) at144.on_frame(1.0 / 144, 144);
    EXPECT_EQ(at144.score, 0.0);
    EXPECT_FALSE(at144.latched);

    PacingLatch fast;
    int frames = 0;
    while (!fast.latched && frames < 10000) {
        fast.on_frame(0.001, 360);
        ++frames;
    }
    EXPECT_EQ(frames, 721);
    EXPECT_EQ(fast.score, 0.0);

    PacingLatch mixed;
    for (int i = 0; i < 100; ++i) mixed.on_frame(0.001, 360);
    double score = mixed.score;
    for (int i = 0; i < 1000; ++i) mixed.on_frame(1.09 / 60, 360);  // slow: unchanged
    EXPECT_EQ(mixed.score, score);
    mixed.on_frame(1.0 / 60, 360);  // normal: drains 0.25/rate
    EXPECT_DOUBLE_EQ(mixed.score, score - 0.25 / 360);
    for (int i = 0; i < 1000; ++i) mixed.on_frame(1.0 / 60, 360);
    EXPECT_EQ(mixed.score, 0.0);
    EXPECT_FALSE(mixed.latched);
}

TEST(CommandLine, FlagIsTwoDashesAndTheWholeName) {
    std::vector<std::string> texts = {"/game/run", "-resetlsx", "--resetlsx", "-resetls", "--other"};
    texts.reserve(8);  // argv points into these texts
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    keep_command_line(int(argv.size()), argv.data());
    EXPECT_FALSE(has_command_line_flag("resetls"));
    EXPECT_TRUE(has_command_line_flag("other"));
    texts.push_back("--resetls");
    argv.push_back(texts.back().data());
    keep_command_line(int(argv.size()), argv.data());
    EXPECT_TRUE(has_command_line_flag("resetls"));
    keep_command_line(0, nullptr);
    EXPECT_FALSE(has_command_line_flag("resetls"));
    // The command line main keeps is read as it stands.
    char path[] = "/game/run", flag[] = "--resetls";
    char* kept[] = {path, flag, nullptr};
    program_argc = 2;
    program_argv = kept;
    EXPECT_TRUE(has_command_line_flag("resetls"));
    program_argc = 0;
    program_argv = nullptr;
}

namespace {

struct BoxCall {
    std::string caption, text, buttons, icon;
    bool first_default;
};
std::vector<BoxCall> g_boxes;
MessageBoxChoice g_answer = MessageBoxChoice::kNone;

MessageBoxChoice record_box(const char* caption, const char* text, const char* buttons, const char* icon,
                            bool first_default) {
    g_boxes.push_back({caption, text, buttons ? buttons : "", icon ? icon : "", first_default});
    return g_answer;
}

MessageBoxChoice box_to_stderr(const char* caption, const char* text, const char*, const char*, bool) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return MessageBoxChoice::kOk;
}

}  // namespace

// The answer is true only for the affirmative button of two-button boxes; a box that could not
// be shown (no choice) is never taken as OK or Yes.
TEST(MessageBoxes, ChoicesBecomeResults) {
    set_message_box_function(record_box);
    struct Case {
        int32_t kind;
        MessageBoxChoice answer;
        const char* buttons;
        bool result;
    } cases[] = {
        {0, MessageBoxChoice::kOk, "ok", true},          {0, MessageBoxChoice::kNone, "ok", true},
        {1, MessageBoxChoice::kOk, "okcancel", true},    {1, MessageBoxChoice::kCancel, "okcancel", false},
        {1, MessageBoxChoice::kNone, "okcancel", false}, {2, MessageBoxChoice::kYes, "yesno", true},
        {2, MessageBoxChoice::kNo, "yesno", false},      {2, MessageBoxChoice::kNone, "yesno", false},
    };
    for (const Case& c : cases) {
        g_boxes.clear();
        g_answer = c.answer;
        EXPECT_EQ(show_info_box("Caption", "Text", c.kind), c.result) << c.kind << " " << int(c.answer);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].buttons, c.buttons);
        EXPECT_EQ(g_boxes[0].icon, "info");
        EXPECT_TRUE(g_boxes[0].first_default);
    }
    set_message_box_function(nullptr);
}

// A headless run never blocks on a box: it is logged and answered with no choice.
TEST(MessageBoxes, HeadlessRunsDoNotShowBoxes) {
    setenv("TARVOKIN_HEADLESS", "1", 1);
    set_message_box_function(nullptr);
    EXPECT_FALSE(show_message_box("Caption", "Text", "yesno", "question", false));
    EXPECT_TRUE(show_message_box("Caption", "Text", "ok", "error", true));
}

// Start-up refuses an archive it cannot trust: exit code 1 and a box naming the file.
TEST(ArchiveAtStartUp, BadArchiveEndsTheProgram) {
    ScratchFolder folder;
    set_message_box_function(box_to_stderr);
    forget_asset_archive_for_tests();
    EXPECT_EXIT(require_asset_archive(), ::testing::ExitedWithCode(1),
                "Could not open " + folder.path() + "/Assets.dat");
    std::FILE* f = std::fopen("Assets.dat", "wb");
    std::fputs("short", f);
    std::fclose(f);
    EXPECT_EXIT(require_asset_archive(), ::testing::ExitedWithCode(1), "shorter than its header");
    std::string error;
    ASSERT_TRUE(archive_writer::ArchiveWriter().write("Assets.dat", &error)) << error;
    require_asset_archive();  // returns
    set_message_box_function(nullptr);
}

// Through the main loop's seams, start-up checks the archive right after the platform starts.
TEST(ArchiveAtStartUp, MainLoopStartUpChecksTheArchive) {
    ScratchFolder folder;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    set_message_box_function(box_to_stderr);
    forget_asset_archive_for_tests();
    PlatformSeams saved = platform_seams;
    install_platform_seams();
    EXPECT_EXIT(platform_seams.platform_init(), ::testing::ExitedWithCode(1), "\\[Assets error\\] Could not open");
    platform_seams = saved;
    set_message_box_function(nullptr);
}
