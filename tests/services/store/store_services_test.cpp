#include "services/store/store_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/fakes/scratch_game_folder.h"
#include "platform/window/platform.h"
#include "runtime/log/log.h"
#include "runtime/manager/platform_seams.h"
#include "services/store/platform_library.h"
#include "services/store/service_log.h"
#include "services/store/store_backends.h"

namespace tarvokin {
namespace {

using testing::LogCapture;
using testing::ScratchGameFolder;

enum Lib { kSteam, kGalaxy, kEos };

std::string str(const RuntimeString& text) { return std::string(text.view()); }
RuntimeString rs(const char* text) { return RuntimeString(text); }

struct FakeLib {
    const char* fake_file;
    const char* installed_name;
};
constexpr FakeLib kFakes[] = {
    {"libfake_steam.so", kSteamLibraryName},
    {"libfake_galaxy.so", kGalaxyLibraryName},
    {"libfake_eos.so", kEosLibraryName},
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        setup.library_folder = game.path();
        setup.arguments = {"/games/qz/game"};
        setup.gog_client_id = "12345678901234567";
        setup.gog_client_secret = std::string(64, 'a');
        setup.eos_product_id = std::string(32, 'b');
        setup.eos_client_id = "xyzClient";
        setup.eos_client_secret = "secretSecret";
        setup.eos_sandboxes = {{"p-default", "deploy-1"}, {"p-beta", "deploy-2"},
                               {std::string(32, 'c'), "deploy-3"}};
        setup.steam_store_url = "https://store.example";
        setup.os_language = [] { return std::string("German"); };
        setup.language_name_of_iso = [](const char* code) { return std::string("iso ") + code; };
        setup.open_url = [this](const std::string& url) { opened.push_back(url); };
        setup.sleep_seconds = [this](double s) {
            clock += s;
            ++sleeps;
        };
        setup.now = [this] { return clock; };
    }

    ~StoreTest() override {
        // Leave the empty backend active, holding nothing of this fixture.
        StoreSetup none;
        none.backend_name = "none";
        pick_store_backend(none);
    }

    void install(Lib lib, const char* fake_file = nullptr) {
        game.install(fake_file != nullptr ? fake_file : kFakes[lib].fake_file, kFakes[lib].installed_name);
    }
    void knob(Lib lib, const char* key, const char* value) {
        game.set_knob(kFakes[lib].installed_name, key, value);
    }
    std::string calls(Lib lib) const { return game.fake_calls(kFakes[lib].installed_name); }
    int pick(const char* slot) {
        setup.backend_name = slot;
        return pick_store_backend(setup);
    }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    ScratchGameFolder game;
    LogCapture log;
    StoreSetup setup;
    std::vector<std::string> opened;
    double clock = 0;
    int sleeps = 0;
};

struct PickCase {
    const char* slot;
    std::vector<Lib> present;
    int result;
    const char* backend;
};

TEST_F(StoreTest, PicksTheBackendBySlotAndPresentLibraries) {
    const PickCase cases[] = {
        {"", {kSteam, kGalaxy, kEos}, 0, "Steam"},
        {"", {kGalaxy, kEos}, 0, "GOG"},
        {"", {kEos}, 0, "EOS"},
        {"", {}, 1, ""},
        {"Steam", {kSteam, kGalaxy, kEos}, 0, "Steam"},
        {"Steam", {kGalaxy, kEos}, 1, ""},
        {"GOG", {kSteam, kGalaxy, kEos}, 0, "GOG"},
        {"GOG", {kSteam, kEos}, 1, ""},
        {"EOS", {kSteam, kGalaxy, kEos}, 0, "EOS"},
        {"EOS", {kSteam, kGalaxy}, 1, ""},
        {"Xbox", {kSteam, kGalaxy, kEos}, 1, ""},
        {"steam", {kSteam}, 1, ""},
    };
    for (const PickCase& c : cases) {
        ScratchGameFolder folder;
        for (Lib lib : c.present) folder.install(kFakes[lib].fake_file, kFakes[lib].installed_name);
        setup.library_folder = folder.path();
        EXPECT_EQ(pick(c.slot), c.result) << "slot '" << c.slot << "', " << c.present.size() << " libraries";
        EXPECT_EQ(str(get_services().get_name()), c.backend) << "slot '" << c.slot << "'";
        EXPECT_EQ(get_services().is_steam_backend(), std::string(c.backend) == "Steam");
    }
}

TEST_F(StoreTest, AFailedSteamStartFallsThroughToTheNextStore) {
    struct Case {
        const char* what;
        const char* steam_file;  // nullptr: no Steam library
        const char* init_result;
        const char* expected_log_start;
    };
    const Case cases[] = {
        {"no library", nullptr, "0", "Could not find DLL: libsteam_api.so\n"},
        {"missing function", "libfake_steam_no_run_callbacks.so", "0",
         "Could not load Steam func: SteamAPI_RunCallbacks\n"},
        {"init refused", "libfake_steam.so", "1", "Could not initialize Steam API\n"},
    };
    for (const Case& c : cases) {
        ScratchGameFolder folder;
        folder.install("libfake_galaxy.so", kGalaxyLibraryName);
        if (c.steam_file != nullptr) {
            folder.install(c.steam_file, kSteamLibraryName);
            folder.set_knob(kSteamLibraryName, "init_result", c.init_result);
        }
        setup.library_folder = folder.path();
        log.clear();
        EXPECT_EQ(pick(""), 0) << c.what;
        EXPECT_EQ(str(get_services().get_name()), "GOG") << c.what;
        EXPECT_EQ(log.text().rfind(c.expected_log_start, 0), 0u) << c.what << ": " << log.text();
    }
    // Without the library its reason and the Steam line follow the name.
    ScratchGameFolder bare;
    setup.library_folder = bare.path();
    log.clear();
    pick("Steam");
    std::string text = log.text();
    EXPECT_EQ(text.rfind("Could not find DLL: libsteam_api.so\n", 0), 0u);
    std::size_t reason_end = text.find('\n', std::strlen("Could not find DLL: libsteam_api.so\n"));
    ASSERT_NE(reason_end, std::string::npos);
    EXPECT_EQ(text.substr(reason_end + 1), "Could not load Steam DLL\n");
}

TEST_F(StoreTest, NeverLoadsAStoreLibraryFromTheWorkingDirectory) {
    ScratchGameFolder empty_game;
    for (Lib lib : {kSteam, kGalaxy, kEos}) install(lib);
    std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(game.path());
    for (const char* folder : {"", "./", empty_game.path().c_str()}) {
        setup.library_folder = folder;
        EXPECT_EQ(pick(""), 1) << "folder '" << folder << "'";
    }
    std::filesystem::current_path(old_dir);
    EXPECT_EQ(str(get_services().get_name()), "");
}

TEST_F(StoreTest, SteamStartsInOrderAndLogsItsLanguage) {
    // TARVOKIN_DEBUG_ACHIEVEMENTS resets stats and achievements before they are requested.
    for (bool debug : {false, true}) {
        ScratchGameFolder folder;
        folder.install("libfake_steam.so", kSteamLibraryName);
        setup.library_folder = folder.path();
        setup.debug_achievements = debug;
        log.clear();
        ASSERT_EQ(pick("Steam"), 0);
        EXPECT_EQ(folder.fake_calls(kSteamLibraryName),
                  std::string("Init 27 SteamUtils010 .. STEAMVIDEO_INTERFACE_V002\n"
                              "FindOrCreateUserInterface 7 STEAMAPPS_INTERFACE_VERSION008\n"
                              "FindOrCreateUserInterface 7 SteamFriends017\n"
                              "FindOrCreateUserInterface 7 SteamUser023\n"
                              "FindOrCreateUserInterface 7 STEAMUSERSTATS_INTERFACE_VERSION012\n"
                              "FindOrCreateUserInterface 0 SteamUtils010\n"
                              "RegisterCallback 1101 id field 1101\n") +
                      (debug ? "ResetAllStats 1\n" : "") + "RequestCurrentStats\n")
            << "debug " << debug;
        EXPECT_EQ(log.text(), "Initialized Steam API\nDetected Steam language: English\n");
    }
}

TEST_F(StoreTest, SteamLogsFailedStatsCallsAndGoesOn) {
    install(kSteam);
    knob(kSteam, "reset_fails", "1");
    knob(kSteam, "request_fails", "1");
    setup.debug_achievements = true;
    ASSERT_EQ(pick(""), 0);
    EXPECT_EQ(log.text(),
              "Initialized Steam API\nCould not reset stats\nCould not request Steam stats\n"
              "Detected Steam language: English\n");
    EXPECT_EQ(str(get_services().get_name()), "Steam");
}

TEST_F(StoreTest, SteamLanguageIsMappedAndLowerCasedOnce) {
    struct Case {
        const char* steam;
        const char* backend;
        const char* language;
    };
    const Case cases[] = {
        {"koreana", "Korean", "korean"},   {"schinese", "Chinese", "schinese"},
        {"tchinese", "TChinese", "tchinese"}, {"", "English", "english"},
        {"french", "French", "french"},    {"brazilian", "Brazilian", "brazilian"},
    };
    for (const Case& c : cases) {
        ScratchGameFolder folder;
        folder.install("libfake_steam.so", kSteamLibraryName);
        folder.set_knob(kSteamLibraryName, "language", c.steam);
        setup.library_folder = folder.path();
        ASSERT_EQ(pick("Steam"), 0);
        log.clear();
        EXPECT_EQ(str(get_services().get_backend_language()), c.backend) << c.steam;
        EXPECT_EQ(str(get_services().get_language()), c.language) << c.steam;
        EXPECT_EQ(str(get_services().get_language()), c.language) << c.steam;
        EXPECT_EQ(log.text(), std::string("get language: ") + c.language + "\n") << "logged once";
    }
}

TEST_F(StoreTest, TheEmptyBackendAndGalaxySpeakTheSystemLanguage) {
    ASSERT_EQ(pick("none"), 1);
    EXPECT_EQ(str(get_services().get_backend_language()), "German");
    EXPECT_EQ(str(get_services().get_language()), "german");
    install(kGalaxy);
    ASSERT_EQ(pick("GOG"), 0);
    EXPECT_EQ(str(get_services().get_backend_language()), "German");

    // The empty backend answers the neutral values.
    ASSERT_EQ(pick("none"), 1);
    StoreServices& none = get_services();
    EXPECT_EQ(str(none.get_name()), "");
    EXPECT_EQ(none.get_user_id(), 0);
    EXPECT_TRUE(none.are_stats_ready());
    EXPECT_TRUE(none.is_initialised());
    EXPECT_FALSE(none.is_achievement_unlocked(rs("a")));
    EXPECT_FALSE(none.open_overlay_url(rs("https://example.org")));
}

TEST_F(StoreTest, SteamUnlocksEachAchievementOnceAndClearsOnRequest) {
    install(kSteam);
    ASSERT_EQ(pick("Steam"), 0);
    StoreServices& steam = get_services();
    std::string before = calls(kSteam);
    steam.unlock_achievement(rs("BEAT_BOSS_1"));
    steam.unlock_achievement(rs("BEAT_BOSS_1"));
    steam.clear_achievement(rs("BEAT_BOSS_1"));
    steam.unlock_achievement(rs("BEAT_BOSS_1"));  // cleared names stay in the set
    steam.unlock_achievement(rs("reset_all_achievements"));
    steam.unlock_achievement(rs("reset_all_achievements"));
    steam.clear_achievement(rs("reset_all_achievements"));
    EXPECT_EQ(calls(kSteam).substr(before.size()),
              "SetAchievement BEAT_BOSS_1\nStoreStats\n"
              "ClearAchievement BEAT_BOSS_1\nStoreStats\n"
              "ResetAllStats 1\nStoreStats\n"
              "ResetAllStats 1\nStoreStats\n"
              "ResetAllStats 1\nStoreStats\n");
}

TEST_F(StoreTest, SteamStatsBecomeReadyWhenTheirCallbackNamesThisGame) {
    for (const char* game_id : {"480", "999"}) {
        ScratchGameFolder folder;
        folder.install("libfake_steam.so", kSteamLibraryName);
        folder.set_knob(kSteamLibraryName, "stats_game_id", game_id);
        setup.library_folder = folder.path();
        ASSERT_EQ(pick("Steam"), 0);
        EXPECT_FALSE(get_services().are_stats_ready());
        get_services().tick();
        EXPECT_EQ(get_services().are_stats_ready(), std::string(game_id) == "480") << game_id;
    }
}

TEST_F(StoreTest, SteamAnswersUserBranchAndAchievementQueries) {
    install(kSteam);
    knob(kSteam, "steam_id", "76561198012345678");  // low 32 bits: 0x02F5ABCE... computed below
    knob(kSteam, "beta", "public-test");
    knob(kSteam, "achieved", "FOUND_KEY");
    ASSERT_EQ(pick("Steam"), 0);
    StoreServices& steam = get_services();
    EXPECT_EQ(steam.get_user_id(),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(76561198012345678ull)));
    EXPECT_EQ(str(steam.get_branch_name()), "public-test");
    knob(kSteam, "beta", "changed");
    EXPECT_EQ(str(steam.get_branch_name()), "public-test") << "asked once";
    EXPECT_EQ(count(calls(kSteam), "GetCurrentBetaName 256\n"), 1);
    EXPECT_TRUE(steam.is_achievement_unlocked(rs("FOUND_KEY")));
    EXPECT_FALSE(steam.is_achievement_unlocked(rs("OTHER")));
    steam.set_stat(rs("distance"), 1.5f);
    steam.open_overlay(6);
    steam.open_overlay(7);
    steam.open_overlay(-1);
    std::string tail = calls(kSteam);
    EXPECT_TRUE(has(tail, "SetStatFloat distance 1.500000\nActivateGameOverlay Achievements\n")) << tail;
    EXPECT_EQ(count(tail, "ActivateGameOverlay "), 1) << "out-of-range dialogs open nothing";
    EXPECT_FALSE(has(tail, "WRONG INTERFACE")) << tail;
}

TEST_F(StoreTest, SteamStorePageUsesTheOverlayOrTheWebPage) {
    install(kSteam);
    ASSERT_EQ(pick("Steam"), 0);
    log.clear();
    get_services().show_store_page(1234560);
    EXPECT_TRUE(has(calls(kSteam), "ActivateGameOverlayToStore 1234560 2\n"));
    EXPECT_TRUE(opened.empty());

    knob(kSteam, "overlay", "0");
    get_services().show_store_page(42);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app/42"});
    EXPECT_EQ(log.text(), "Show store for 1234560\nShow store for 42\n");
}

TEST_F(StoreTest, SteamOverlayTakesAddressesOnlyInBigPicture) {
    install(kSteam);
    ASSERT_EQ(pick("Steam"), 0);
    EXPECT_FALSE(get_services().open_overlay_url(rs("https://example.org/a")));
    knob(kSteam, "big_picture", "1");
    EXPECT_TRUE(get_services().open_overlay_url(rs("https://example.org/b")));
    knob(kSteam, "overlay", "0");
    EXPECT_FALSE(get_services().open_overlay_url(rs("https://example.org/c")));
    std::string text = calls(kSteam);
    EXPECT_EQ(count(text, "ActivateGameOverlayToWebPage"), 1);
    EXPECT_TRUE(has(text, "ActivateGameOverlayToWebPage https://example.org/b 0\n"));
}

TEST_F(StoreTest, GalaxyStartsSignsInAndUnlocksOnceAfterSignIn) {
    install(kGalaxy);
    ASSERT_EQ(pick("GOG"), 0);
    EXPECT_EQ(log.text(), "Init Galaxy\nListen Galaxy auth\nSign in Galaxy\nDone\n");
    EXPECT_EQ(calls(kGalaxy), "Init 12345678901234567 " + std::string(64, 'a') +
                                  " . (null) 0\nRegister 7\nSignInGalaxy 0 0 no listener\n");

    StoreServices& gog = get_services();
    gog.unlock_achievement(rs("EARLY"));  // not signed in yet: nothing reaches the store
    log.clear();
    gog.tick();
    EXPECT_EQ(log.text(), "auth success\n");
    gog.unlock_achievement(rs("SECRET_WALL"));
    gog.unlock_achievement(rs("SECRET_WALL"));
    EXPECT_EQ(log.text(), "auth success\nUnlock GOG achievement: SECRET_WALL\n");
    std::string text = calls(kGalaxy);
    EXPECT_TRUE(has(text, "ProcessData\nRequestUserStatsAndAchievements user 0 no listener\n"
                          "SetAchievement SECRET_WALL\nStoreStatsAndAchievements no listener\n"))
        << text;
    EXPECT_EQ(count(text, "SetAchievement"), 1);
    EXPECT_FALSE(has(text, "EARLY"));
}

TEST_F(StoreTest, GalaxyLogsAuthFailureLossAndAMissingRegistrar) {
    struct Case {
        const char* auth;
        const char* no_registrar;
        const char* log;
    };
    const Case cases[] = {
        {"failure", "0", "Init Galaxy\nListen Galaxy auth\nSign in Galaxy\nDone\nauth failure: 2\n"},
        {"lost", "0", "Init Galaxy\nListen Galaxy auth\nSign in Galaxy\nDone\nauth lost\n"},
        {"success", "1",
         "Init Galaxy\nListen Galaxy auth\ncould not register listener\nSign in Galaxy\nDone\n"},
    };
    for (const Case& c : cases) {
        ScratchGameFolder folder;
        folder.install("libfake_galaxy.so", kGalaxyLibraryName);
        folder.set_knob(kGalaxyLibraryName, "auth", c.auth);
        folder.set_knob(kGalaxyLibraryName, "no_registrar", c.no_registrar);
        setup.library_folder = folder.path();
        log.clear();
        ASSERT_EQ(pick("GOG"), 0);
        get_services().tick();
        get_services().unlock_achievement(rs("A"));
        EXPECT_EQ(log.text(), c.log) << c.auth;
    }
}

TEST_F(StoreTest, GalaxyWithoutItsLibraryOrAFunctionLeavesNoStore) {
    struct Case {
        const char* fake;  // nullptr: no library
        const char* log_end;
    };
    const Case cases[] = {
        {nullptr, "libGalaxy64.so not found\nGalaxy DLL not found\n"},
        {"libfake_galaxy_no_process_data.so", "GOG func galaxy::api::ProcessData not found\nGalaxy DLL not found\n"},
    };
    for (const Case& c : cases) {
        ScratchGameFolder folder;
        if (c.fake != nullptr) folder.install(c.fake, kGalaxyLibraryName);
        setup.library_folder = folder.path();
        log.clear();
        EXPECT_EQ(pick("GOG"), 1);
        EXPECT_EQ(str(get_services().get_name()), "");
        const std::string& text = log.text();
        ASSERT_GE(text.size(), std::strlen(c.log_end));
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.log_end)), c.log_end) << text;
        if (c.fake == nullptr) {
            EXPECT_EQ(text.rfind("Could not find DLL: libGalaxy64.so\n", 0), 0u);
        }
    }
    // Without a client id or secret the store stays off and its library is never loaded.
    setup.gog_client_secret.clear();
    install(kGalaxy);
    setup.library_folder = game.path();
    log.clear();
    EXPECT_EQ(pick("GOG"), 1);
    EXPECT_EQ(log.text(), "GOG client id or secret not set\n");
    EXPECT_EQ(calls(kGalaxy), "(not loaded)");
}

TEST(LauncherArguments, AreReadFromDashedPairsWithoutLoggingTheLogInCode) {
    LogCapture log;
    auto map = read_launcher_arguments({"-prog=x", "plain", "-nokey", "--double=dash", "-a=1",
                                        "-a=2", "-AUTH_PASSWORD=one-time-code", "-eq=a=b", "-=v"});
    EXPECT_EQ(map.at("prog"), "x");
    EXPECT_EQ(map.at("-double"), "dash");
    EXPECT_EQ(map.at("a"), "2");
    EXPECT_EQ(map.at("AUTH_PASSWORD"), "one-time-code");
    EXPECT_EQ(map.at("eq"), "a=b");
    EXPECT_EQ(map.at(""), "v");
    EXPECT_EQ(map.count("nokey"), 0u);
    EXPECT_EQ(map.count("plain"), 0u);
    EXPECT_EQ(log.text(),
              "eos arg: \"prog\" -> \"x\"\n"
              "eos arg: \"-double\" -> \"dash\"\n"
              "eos arg: \"a\" -> \"1\"\n"
              "eos arg: \"a\" -> \"2\"\n"
              "eos arg: \"eq\" -> \"a=b\"\n"
              "eos arg: \"\" -> \"v\"\n");
    EXPECT_EQ(log.text().find("one-time-code"), std::string::npos);
}

TEST_F(StoreTest, EosSignsInWithTheLauncherCodeAndUnlocksOnce) {
    install(kEos);
    setup.arguments = {"/games/qz/game", "-AUTH_PASSWORD=code-123", "-epicsandboxid=p-beta"};
    ASSERT_EQ(pick("EOS"), 0);
    std::string text = calls(kEos);
    EXPECT_EQ(text,
              "Initialize v4 QuimboZarvick 1.0\n"
              "SetLogLevel 2147483647 300\n"
              "Platform_Create v13 product " + std::string(32, 'b') +
                  " sandbox p-beta deployment deploy-2 client xyzClient secret secretSecret"
                  " server 0 flags 16 budget 5\n"
              "Auth_Login v3 scope 1 credentials v4 type 1 id (null) token code-123\n"
              "Tick\n"
              "CopyIdToken v1 account\n"
              "Connect_Login v2 credentials v1 type 16 token jwt-abc no info\n"
              "IdToken_Release\n"
              "Tick\n"
              "AddNotifyAuthExpiration v1\n");
    EXPECT_EQ(sleeps, 2);
    EXPECT_EQ(log.text(),
              "eos arg: \"epicsandboxid\" -> \"p-beta\"\n"
              "EOS: platform made (LogEOS, level 300)\n");

    StoreServices& eos = get_services();
    eos.unlock_achievement(rs("DRILL_MASTER"));
    eos.unlock_achievement(rs("DRILL_MASTER"));
    EXPECT_EQ(count(calls(kEos), "UnlockAchievements v1 user DRILL_MASTER\n"), 1);
    EXPECT_TRUE(has(log.text(), "Unlock EOS achievement: DRILL_MASTER\n"));
    EXPECT_EQ(count(log.text(), "Unlock EOS achievement"), 1);
    eos.tick();  // the completion does nothing
}

TEST_F(StoreTest, EosLogInOutcomes) {
    struct Case {
        const char* what;
        const char* knob;
        const char* value;
        int result;
        const char* expect_call;  // a call that must appear
    };
    const Case cases[] = {
        {"account portal", "auth_result", "0", 0, "type 6 id (null) token (null)"},
        {"new player", "connect_result", "3", 0, "Connect_CreateUser v1 token\n"},
        {"auth refused", "auth_result", "2", 1, "Auth_Login"},
        {"no id token", "copy_result", "2", 1, "CopyIdToken"},
        {"connect refused", "connect_result", "5", 1, "Connect_Login"},
    };
    for (const Case& c : cases) {
        ScratchGameFolder folder;
        folder.install("libfake_eos.so", kEosLibraryName);
        folder.set_knob(kEosLibraryName, c.knob, c.value);
        setup.library_folder = folder.path();
        EXPECT_EQ(pick("EOS"), c.result) << c.what;
        std::string text = folder.fake_calls(kEosLibraryName);
        EXPECT_TRUE(has(text, c.expect_call)) << c.what << "\n" << text;
        EXPECT_EQ(str(get_services().get_name()), c.result == 0 ? "EOS" : "") << c.what;
        if (c.result != 0) {
            EXPECT_TRUE(has(text, "Platform_Release\nShutdown\n")) << c.what;
        }
    }
    // A new player whose account cannot be made is not signed in.
    ScratchGameFolder folder;
    folder.install("libfake_eos.so", kEosLibraryName);
    folder.set_knob(kEosLibraryName, "connect_result", "3");
    folder.set_knob(kEosLibraryName, "create_result", "2");
    setup.library_folder = folder.path();
    EXPECT_EQ(pick("EOS"), 1);
}

TEST_F(StoreTest, EosGivesUpALogInThatNeverFinishes) {
    install(kEos);
    knob(kEos, "never_complete", "1");
    setup.eos_login_timeout = 30;
    EXPECT_EQ(pick("EOS"), 1);
    EXPECT_TRUE(has(log.text(), "EOS log-in timed out\n"));
    EXPECT_NEAR(clock, 30.0, 0.2);
    EXPECT_EQ(str(get_services().get_name()), "");
}

TEST_F(StoreTest, EosRefusesASandboxThatIsNotConfigured) {
    install(kEos);
    setup.arguments = {"/games/qz/game", "-epicsandboxid=p-unknown"};
    EXPECT_EQ(pick("EOS"), 1);
    EXPECT_TRUE(has(log.text(), "Could not find matching sandbox ID: p-unknown\n")) << log.text();
    EXPECT_FALSE(has(calls(kEos), "Platform_Create"));
}

TEST_F(StoreTest, EosWithoutAFunctionOrSettingsLeavesNoStore) {
    install(kEos, "libfake_eos_no_platform_tick.so");
    EXPECT_EQ(pick("EOS"), 1);
    EXPECT_EQ(log.text(), "EOS func Platform_Tick not found\n");

    setup.eos_product_id.clear();
    log.clear();
    EXPECT_EQ(pick("EOS"), 1);
    EXPECT_EQ(log.text(), "EOS product settings not set\n");
}

TEST_F(StoreTest, EosLanguageComesFromTheLocaleCode) {
    for (const char* locale : {"pt-BR", "fail"}) {
        ScratchGameFolder folder;
        folder.install("libfake_eos.so", kEosLibraryName);
        folder.set_knob(kEosLibraryName, "locale", locale);
        setup.library_folder = folder.path();
        ASSERT_EQ(pick("EOS"), 0);
        std::string expected = std::string(locale) == "fail" ? "English" : "iso pt-BR";
        EXPECT_EQ(str(get_services().get_backend_language()), expected);
        EXPECT_TRUE(has(folder.fake_calls(kEosLibraryName), "GetActiveLocaleCode account room 10\n"));
    }
}

TEST_F(StoreTest, EosSignsInAgainWhenTheConnectLogInExpires) {
    install(kEos);
    ASSERT_EQ(pick("EOS"), 0);
    auto expire = reinterpret_cast<void (*)()>(game.fake_function(kEosLibraryName, "fake_expire_auth"));
    ASSERT_NE(expire, nullptr);
    std::string before = calls(kEos);
    expire();
    get_services().tick();
    EXPECT_EQ(calls(kEos).substr(before.size()),
              "CopyIdToken v1 account\n"
              "Connect_Login v2 credentials v1 type 16 token jwt-abc no info\n"
              "IdToken_Release\n"
              "Tick\n");
    get_services().unlock_achievement(rs("STILL_SIGNED_IN"));
    EXPECT_TRUE(has(calls(kEos), "UnlockAchievements v1 user STILL_SIGNED_IN\n"));
}

TEST(BackendSlot, ReadsTheNameWrittenAfterTheMarker) {
    struct Case {
        const char* written;
        const char* name;
    };
    const Case cases[] = {
        {"", ""}, {"GOG", "GOG"}, {"EOS", "EOS"}, {"Steam", "Steam"},
        {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVW"},
        // A full 24-byte name has no zero behind it: the read stops at the slot's end.
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
    };
    for (const Case& c : cases) {
        char slot[64] = {};
        std::memcpy(slot, "TARVOKIN_BACKEND_PICKER=", 24);
        std::memcpy(slot + 24, c.written, std::strlen(c.written));
        std::memset(slot + 48, 'Z', 16);  // whatever follows the slot is never read
        EXPECT_EQ(read_backend_slot(slot), c.name);
    }
    EXPECT_EQ(read_backend_slot(), "") << "an unpackaged build names no store";
}

TEST(BackendSlot, LiesInTheExecutableAsMarkerAndZeros) {
    // The packaging step finds the slot by its marker in the executable file.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string pattern = std::string("TARVOKIN_BACKEND") + "_PICKER=" + std::string(24, '\0');
    EXPECT_NE(image.find(pattern), std::string::npos);
}

}  // namespace
}  // namespace tarvokin

namespace tarvokin {
namespace {

void append_block(void* user, const char* bytes, size_t count) {
    static_cast<std::string*>(user)->append(bytes, count);
}

TEST(ServiceLog, ReachesTheDebugLogUnlessATestTakesIt) {
    std::string written;
    log_set_enabled(true);
    log_set_sink(append_block, &written);
    set_service_log_sink(nullptr);
    service_log("Could not find DLL: x\nreason\n");
    log_flush();
    log_set_sink(nullptr, nullptr);
    log_set_enabled(false);
    EXPECT_EQ(written, "Could not find DLL: x\nreason\n");
}

}  // namespace
}  // namespace tarvokin

namespace tarvokin {
namespace {

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
        if (value != nullptr) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) setenv(it->name, it->value.c_str(), 1); else unsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

TEST(StoreSettings, ComeFromTheEnvironmentAndAreEmptyByDefault) {
    const char* names[] = {"TARVOKIN_GOG_CLIENT_ID", "TARVOKIN_GOG_CLIENT_SECRET",
                           "TARVOKIN_EOS_PRODUCT_ID", "TARVOKIN_EOS_CLIENT_ID",
                           "TARVOKIN_EOS_CLIENT_SECRET", "TARVOKIN_EOS_SANDBOXES",
                           "TARVOKIN_STEAM_STORE_URL", "TARVOKIN_DEBUG_ACHIEVEMENTS"};
    {
        ScopedEnv env;
        for (const char* name : names) env.set(name, nullptr);
        char arg0[] = "/games/qz/game";
        char* argv[] = {arg0, nullptr};
        StoreSetup setup = default_store_setup(1, argv);
        EXPECT_EQ(setup.arguments, std::vector<std::string>{"/games/qz/game"});
        EXPECT_TRUE(setup.gog_client_id.empty());
        EXPECT_TRUE(setup.gog_client_secret.empty());
        EXPECT_TRUE(setup.eos_product_id.empty());
        EXPECT_TRUE(setup.eos_sandboxes.empty());
        EXPECT_FALSE(setup.debug_achievements);
        EXPECT_EQ(setup.steam_store_url, "https://store.steampowered.com");
        EXPECT_EQ(setup.library_folder, executable_folder());
    }
    ScopedEnv env;
    env.set("TARVOKIN_GOG_CLIENT_ID", "12345678901234567");
    env.set("TARVOKIN_EOS_SANDBOXES", "p-one:d1,bad-entry,:d9,p-two:d2, ,p-three:");
    env.set("TARVOKIN_STEAM_STORE_URL", "https://store.example//");
    env.set("TARVOKIN_DEBUG_ACHIEVEMENTS", "");
    StoreSetup setup = default_store_setup(0, nullptr);
    EXPECT_EQ(setup.gog_client_id, "12345678901234567");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(setup.eos_sandboxes, (Pairs{{"p-one", "d1"}, {"p-two", "d2"}}));
    EXPECT_EQ(setup.steam_store_url, "https://store.example");
    EXPECT_TRUE(setup.debug_achievements) << "set to anything, even empty";
}

}  // namespace
}  // namespace tarvokin

namespace tarvokin {
namespace {

TEST_F(StoreTest, ConnectsTheActiveBackendToThePumpTheUrlOpenerAndTheLanguage) {
    PlatformHooks saved_hooks = platform_hooks();
    PlatformSeams saved_seams = platform_seams;
    install(kSteam);
    knob(kSteam, "language", "koreana");
    knob(kSteam, "big_picture", "1");
    ASSERT_EQ(pick("Steam"), 0);
    connect_store_services();

    std::string before = calls(kSteam);
    platform_hooks().store_tick();
    EXPECT_TRUE(platform_hooks().store_open_url("https://example.org/news"));
    EXPECT_EQ(calls(kSteam).substr(before.size()),
              "RunCallbacks\nActivateGameOverlayToWebPage https://example.org/news 0\n");
    EXPECT_STREQ(platform_seams.store_backend_language(), "Korean");

    platform_hooks() = saved_hooks;
    platform_seams = saved_seams;
}

}  // namespace
}  // namespace tarvokin
