#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"
#include "outsrc/sheets/sheet_runs.h"
#include "runtime/frames/frames.h"
#include "runtime/support/test_scene.h"

namespace {

using Calls = std::vector<std::string>;

struct FrameCase {
    int32_t index;
    const char* name;
    const char* layout_init;
    const char* sheet_wrapper;
};

// Layout name, layout initialiser and the sheet wrapper its events run, per frame index.
const FrameCase frame_cases[] = {
    {0, "Title Cards", "layout_init_Title_Cards", "sheet_TitleCardsES_run"},
    {1, "Main Menu", "layout_init_Main_Menu", "sheet_MainMenuES_run"},
    {2, "World Map", "layout_init_World_Map", "sheet_World_MapES_run"},
    {3, "HUD", "layout_init_HUD", "sheet_Global_run"},
    {4, "Empty W1", "layout_init_Empty_W1", "sheet_Global_run"},
    {5, "Empty W2", "layout_init_Empty_W2", "sheet_Global_run"},
    {6, "Empty W3", "layout_init_Empty_W3", "sheet_Global_run"},
    {7, "Empty W4", "layout_init_Empty_W4", "sheet_Global_run"},
    {8, "1-1", "layout_init_1_1", "sheet_1_1ES_run"},
    {9, "1-2", "layout_init_1_2", "sheet_Global_run"},
    {10, "1-3", "layout_init_1_3", "sheet_1_3ES_run"},
    {11, "1-A", "layout_init_1_A", "sheet_Global_run"},
    {12, "1-Boss", "layout_init_1_Boss", "sheet_1_BossES_run"},
    {13, "1-Shop", "layout_init_1_Shop", "sheet_ShopES_run"},
    {14, "2-1", "layout_init_2_1", "sheet_Global_run"},
    {15, "2-2", "layout_init_2_2", "sheet_2_2ES_run"},
    {16, "2-3", "layout_init_2_3", "sheet_Global_run"},
    {17, "2-4", "layout_init_2_4", "sheet_Global_run"},
    {18, "2-4Planes", "layout_init_2_4Planes", "sheet_Global_run"},
    {19, "2-A", "layout_init_2_A", "sheet_2_AES_run"},
    {20, "2-Boss", "layout_init_2_Boss", "sheet_2_BossES_run"},
    {21, "2-Shop", "layout_init_2_Shop", "sheet_ShopES_run"},
    {22, "3-1", "layout_init_3_1", "sheet_Global_run"},
    {23, "3-2", "layout_init_3_2", "sheet_Global_run"},
    {24, "3-3", "layout_init_3_3", "sheet_3_3ES_run"},
    {25, "3-4", "layout_init_3_4", "sheet_3_4ES_run"},
    {26, "3-A", "layout_init_3_A", "sheet_3_AES_run"},
    {27, "3-Boss", "layout_init_3_Boss", "sheet_3_BossES_run"},
    {28, "3-Shop", "layout_init_3_Shop", "sheet_ShopES_run"},
    {29, "4-1", "layout_init_4_1", "sheet_4_1ES_run"},
    {30, "4-2", "layout_init_4_2", "sheet_4_2ES_run"},
    {31, "4-3", "layout_init_4_3", "sheet_4_3ES_run"},
    {32, "4-4", "layout_init_4_4", "sheet_4_4ES_run"},
    {33, "4-A", "layout_init_4_A", "sheet_Global_run"},
    {34, "4-Boss", "layout_init_4_Boss", "sheet_4_BossES_run"},
    {35, "4-Shop", "layout_init_4_Shop", "sheet_ShopES_run"},
    {36, "1-4Old", "layout_init_1_4Old", "sheet_1_4ES_run"},
    {37, "DevMenu", "layout_init_DevMenu", "sheet_DevMenuES_run"},
    {38, "Test Stage", "layout_init_Test_Stage", "sheet_Global_run"},
    {39, "Sb1", "layout_init_Sb1", "sheet_StickerbookES_run"},
    {40, "Sb2", "layout_init_Sb2", "sheet_StickerbookES_run"},
    {41, "Sb3", "layout_init_Sb3", "sheet_StickerbookES_run"},
    {42, "Sb4", "layout_init_Sb4", "sheet_StickerbookES_run"},
    {43, "Sb5", "layout_init_Sb5", "sheet_StickerbookES_run"},
    {44, "Sb6", "layout_init_Sb6", "sheet_StickerbookES_run"},
    {45, "Sb7", "layout_init_Sb7", "sheet_StickerbookES_run"},
    {46, "Sb8", "layout_init_Sb8", "sheet_StickerbookES_run"},
    {47, "Sb9", "layout_init_Sb9", "sheet_StickerbookES_run"},
    {48, "Sb10", "layout_init_Sb10", "sheet_StickerbookES_run"},
    {49, "Sb11", "layout_init_Sb11", "sheet_StickerbookES_run"},
    {50, "Sb12", "layout_init_Sb12", "sheet_StickerbookES_run"},
    {51, "Sb13", "layout_init_Sb13", "sheet_StickerbookES_run"},
    {52, "Sb14", "layout_init_Sb14", "sheet_StickerbookES_run"},
    {53, "Sb15", "layout_init_Sb15", "sheet_StickerbookES_run"},
    {54, "Sb16", "layout_init_Sb16", "sheet_StickerbookES_run"},
    {55, "Animation Test", "layout_init_Animation_Test", "sheet_Animation_TestES_run"},
    {56, "Credits", "layout_init_Credits", "sheet_CreditsES_run"},
    {57, "DemoEnd", "layout_init_DemoEnd", "sheet_DemoEndES_run"},
};
static_assert(std::size(frame_cases) == frame_count);

std::string text(const RuntimeString& s) { return std::string(s.data(), s.length()); }

// The sheet a wrapper's name belongs to ("sheet_1_1ES_run" -> sheet_1_1ES).
SheetId sheet_of_wrapper(const std::string& wrapper) {
    static const char* const ids[sheet_count] = {
        "Base", "DataSetup", "TitleCardsES", "MainMenuES", "World_MapES", "Global", "1_1ES",
        "1_3ES", "1_BossES", "ShopES", "2_2ES", "2_AES", "2_BossES", "3_3ES", "3_4ES", "3_AES",
        "3_BossES", "4_1ES", "4_2ES", "4_3ES", "4_4ES", "4_BossES", "1_4ES", "DevMenuES",
        "StickerbookES", "Animation_TestES", "CreditsES", "DemoEndES"};
    for (int32_t i = 0; i < sheet_count; ++i) {
        if (wrapper == std::string("sheet_") + ids[i] + "_run") return static_cast<SheetId>(i);
    }
    ADD_FAILURE() << wrapper;
    return sheet_Base;
}

struct FrameTableTest : ::testing::Test {
    Frames& f = make_scene(1);
    void SetUp() override {
        stand_in_calls().clear();
        dispatch_observer = [](const char* name) { stand_in_calls().emplace_back(name); };
    }
    void TearDown() override {
        dispatch_observer = nullptr;
        f.set_frame(0);
        make_scene(0);
    }
};

TEST_F(FrameTableTest, EveryFrameNamesItsLayoutAndRunsItsInitialiserAndSheet) {
    for (const FrameCase& c : frame_cases) {
        SCOPED_TRACE(c.name);
        f.set_frame(c.index);
        Frame* frame = f.current_frame;
        ASSERT_EQ(frame, frame_singleton(c.index));
        EXPECT_EQ(f.frame_index, c.index);
        EXPECT_EQ(text(frame->name), c.name);
        EXPECT_EQ(frame_index_of_name(frame->name), c.index);

        // The initialiser runs on an emptied game state, as after a frame switch. A stand-in
        // records its name first; a built layout records none and builds its layers.
        f.reset(false);
        stand_in_calls().clear();
        frame->on_start(f);
        const Calls& calls = stand_in_calls();
        if (std::find(calls.begin(), calls.end(), c.layout_init) != calls.end()) {
            EXPECT_EQ(calls.front(), c.layout_init);
        } else {
            for (const std::string& call : calls) EXPECT_NE(call.rfind("layout_init_", 0), 0u);
            EXPECT_GT(f.layer_count(), 0);
            EXPECT_EQ(f.frame_index, c.index);
        }

        // Slots 2 and 4 do nothing; the shared operations record their dispatchers through the
        // observer, and the sheet runner runs the frame's wrapper (its run guard takes the tick).
        stand_in_calls().clear();
        frame_state(f).run_guard[sheet_of_wrapper(c.sheet_wrapper)] = -1;
        frame->on_started(f);
        frame->on_quit(f);
        frame->tick_begin(f, 0.25);
        frame->run_events(f);
        EXPECT_EQ(frame_state(f).run_guard[sheet_of_wrapper(c.sheet_wrapper)],
                  static_cast<int32_t>(f.ticks_in_frame));
        frame->on_end(f);
        Calls expected = {"run_tick_begin_events", "run_start_of_tick_events",
                          "run_end_of_layout_events"};
        // A built sheet body may create instances whose On-created trigger is still a stand-in
        // (the Main Menu's drill throws dirt on its first tick); those calls are not dispatchers.
        Calls dispatchers;
        for (const std::string& call : stand_in_calls()) {
            if (call.rfind("on_created_", 0) != 0) dispatchers.push_back(call);
        }
        EXPECT_EQ(dispatchers, expected);
    }
}

TEST_F(FrameTableTest, FramesOfOneSheetShareOneRunner) {
    for (int32_t i : {13, 21, 28, 35}) EXPECT_EQ(frame_table[i].run_events, run_events_Shop) << i;
    for (int32_t i = 39; i <= 54; ++i) {
        EXPECT_EQ(frame_table[i].run_events, run_events_Stickerbook) << i;
    }
    EXPECT_EQ(frame_table[36].run_events, run_events_1_4);
    // Each runner belongs to one sheet: 26 distinct runners over the 58 frames.
    std::vector<FrameOperation> runners;
    for (const FrameRow& row : frame_table) {
        if (std::find(runners.begin(), runners.end(), row.run_events) == runners.end()) {
            runners.push_back(row.run_events);
        }
    }
    EXPECT_EQ(static_cast<int32_t>(runners.size()), sheet_runner_count);
}

TEST_F(FrameTableTest, AnIndexOutsideTheTableKeepsTheCurrentFrame) {
    f.set_frame(24);
    for (int32_t bad : {58, -1, -2, INT_MIN, INT_MAX}) {
        LogCapture log;
        f.set_frame(bad);
        EXPECT_EQ(f.current_frame, frame_singleton(24)) << bad;
        EXPECT_EQ(f.frame_index, 24) << bad;
        EXPECT_NE(log.text().find("Frame index out of range: " + std::to_string(bad)),
                  std::string::npos)
            << bad;
    }
}

TEST_F(FrameTableTest, AnIndexOutsideTheTableWithNoFrameYetSelectsTheFirstFrame) {
    Frame outside;
    f.current_frame = &outside;
    f.frame_index = -1;
    f.set_frame(58);
    EXPECT_EQ(f.current_frame, frame_singleton(0));
    EXPECT_EQ(f.frame_index, 0);
}

TEST_F(FrameTableTest, TheManagerSwitchesToATableFrameAndEndsTheOldOne) {
    Manager saved = the_manager;
    the_manager.frames = &f;
    f.set_frame(8);
    stand_in_calls().clear();
    LogCapture log;
    ASSERT_TRUE(the_manager.set_frame(24));
    EXPECT_EQ(f.current_frame, frame_singleton(24));
    EXPECT_EQ(stand_in_calls(), (Calls{"run_end_of_layout_events"}));
    EXPECT_NE(log.text().find("Frame set: 3-3\n"), std::string::npos);
    the_manager = saved;
}

}  // namespace
