#include "services/crash/crash_reporter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <cstring>

#include "services/fakes/scratch_game_folder.h"

namespace tarvokin {
namespace {

using testing::LogCapture;
using testing::read_text_file;
using testing::ScratchGameFolder;
using testing::write_text_file;

constexpr const char* kDsn = "https://0123456789abcdef0123456789abcdef@ingest.example.org/42";

class CrashReporterStart : public ::testing::Test {
protected:
    CrashReporterSetup setup_with(const char* fake) {
        if (fake != nullptr) game.install(fake, kCrashLibraryName);
        CrashReporterSetup setup;
        setup.dsn = kDsn;
        setup.library_folder = game.path();
        setup.data_folder = game.make_folder("data");
        return setup;
    }

    ScratchGameFolder game;
    LogCapture log;
};

TEST_F(CrashReporterStart, CallsTheLibraryInOrderAndLogsTheResult) {
    CrashReporterSetup setup = setup_with("libfake_sentry.so");
    write_text_file(setup.data_folder + "uuid.txt", "user-7");
    start_crash_reporter(setup);

    EXPECT_EQ(game.fake_calls(kCrashLibraryName),
              "options_new\n"
              "set_dsn " + std::string(kDsn) + "\n"
              "set_database_path " + setup.data_folder + "\n"
              "set_release QuimboZarvick@Debug\n"
              "set_auto_session_tracking 0\n"
              "set_handler_path " + game.path() + "crashpad_handler\n"
              "value_new_object v1\n"
              "value_new_string v2 user-7\n"
              "value_set_by_key v1 id v2\n"
              "set_user v1\n"
              "init\n");
    EXPECT_EQ(log.text(), "sentry_init: 0\n");
}

TEST_F(CrashReporterStart, LogsAFailingInitAsASignedNumber) {
    CrashReporterSetup setup = setup_with("libfake_sentry.so");
    // Loading first gives the fake's knob; start-up reuses nothing of this load but the file.
    ASSERT_TRUE(load_crash_reporter(setup));
    auto set_result = reinterpret_cast<void (*)(int)>(
        game.fake_function(kCrashLibraryName, "fake_set_init_result"));
    ASSERT_NE(set_result, nullptr);
    set_result(-1);
    start_crash_reporter(setup);
    EXPECT_EQ(log.text(), "sentry_init: -1\n");
}

TEST_F(CrashReporterStart, WithoutTheLibraryLogsNotFoundAndCallsNothing) {
    CrashReporterSetup setup = setup_with(nullptr);
    start_crash_reporter(setup);
    const std::string& text = log.text();
    EXPECT_EQ(text.rfind("libsentry.so not found\n", 0), 0u) << text;
    EXPECT_GT(text.size(), std::strlen("libsentry.so not found\n") + 1) << "SDL's reason";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_FALSE(std::filesystem::exists(setup.data_folder + "uuid.txt"));
}

TEST_F(CrashReporterStart, AMissingFunctionStopsBeforeAnyCall) {
    CrashReporterSetup setup = setup_with("libfake_sentry_no_session_tracking.so");
    start_crash_reporter(setup);
    EXPECT_EQ(log.text(), "Sentry func sentry_options_set_auto_session_tracking not found\n");
    // Unloaded again, or still mapped with nothing recorded: either way nothing was called.
    std::string calls = game.fake_calls(kCrashLibraryName);
    EXPECT_TRUE(calls.empty() || calls == "(not loaded)") << calls;
}

TEST_F(CrashReporterStart, AnEmptyDsnLeavesTheLibraryUnloaded) {
    CrashReporterSetup setup = setup_with("libfake_sentry.so");
    setup.dsn.clear();
    start_crash_reporter(setup);
    EXPECT_EQ(game.fake_calls(kCrashLibraryName), "(not loaded)");
    EXPECT_EQ(log.text(), "Crash reporter off: no DSN set\n");
}

TEST_F(CrashReporterStart, NeverLoadsFromTheWorkingDirectory) {
    // The library lies in the working directory, but the game folder is elsewhere and empty.
    ScratchGameFolder elsewhere;
    game.install("libfake_sentry.so", kCrashLibraryName);
    std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(game.path());
    CrashReporterSetup setup;
    setup.dsn = kDsn;
    setup.data_folder = elsewhere.make_folder("data");
    for (const char* folder : {"", "./", elsewhere.path().c_str()}) {
        setup.library_folder = folder;
        EXPECT_FALSE(load_crash_reporter(setup)) << "folder '" << folder << "'";
    }
    std::filesystem::current_path(old_dir);
    EXPECT_EQ(game.fake_calls(kCrashLibraryName), "(not loaded)");
}

TEST_F(CrashReporterStart, UsesThePreferenceFolderByDefault) {
    CrashReporterSetup setup = setup_with("libfake_sentry.so");
    setup.data_folder.clear();
    std::string xdg = game.make_folder("xdg");
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    start_crash_reporter(setup);
    if (old != nullptr) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");

    std::string folder = xdg + "QuimboZarvick Crash Reporter/";
    EXPECT_NE(game.fake_calls(kCrashLibraryName).find("set_database_path " + folder + "\n"),
              std::string::npos);
    EXPECT_EQ(read_text_file(folder + "uuid.txt").size(), 32u);
}

TEST(CrashUserId, SurvivesARestartAndIsRemadeWhenDeleted) {
    ScratchGameFolder game;
    std::string first = read_or_make_crash_user_id(game.path());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(read_text_file(game.path() + "uuid.txt"), first);
    EXPECT_EQ(read_or_make_crash_user_id(game.path()), first);

    std::filesystem::remove(game.path() + "uuid.txt");
    std::string second = read_or_make_crash_user_id(game.path());
    EXPECT_NE(second, first);
    EXPECT_EQ(read_or_make_crash_user_id(game.path()), second);
}

TEST(CrashUserId, IsTheWholeFileWhateverItsForm) {
    ScratchGameFolder game;
    for (const char* text : {"not a uuid at all\nsecond line\n", ""}) {
        write_text_file(game.path() + "uuid.txt", text);
        EXPECT_EQ(read_or_make_crash_user_id(game.path()), text);
    }
}

TEST(CrashUserId, AnUnwritableFolderGivesAFreshIdEachRun) {
    ScratchGameFolder game;
    std::string missing = game.path() + "no-such-folder/";
    std::string first = read_or_make_crash_user_id(missing);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(read_or_make_crash_user_id(missing), first);
}

}  // namespace
}  // namespace tarvokin
