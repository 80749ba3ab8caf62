// The 58 layouts as frames: one row per frame index (layout name, layout initialiser, event
// runner), one generic frame class that runs a row, and the generated operations of `Frames`.
#pragma once

#include <cstdint>

#include "runtime/frames/frame.h"

class Frames;
class FrameObject;

// FRAME(index, layout name, identifier, sheet runner identifier): the frame table in index
// order. The identifier names Frame_<id> and layout_init_<id>; the runner is run_events_<sheet>.
#define FRAME_TABLE(FRAME) \
    FRAME(0, "Title Cards", Title_Cards, TitleCards) \
    FRAME(1, "Main Menu", Main_Menu, MainMenu) \
    FRAME(2, "World Map", World_Map, World_Map) \
    FRAME(3, "HUD", HUD, Global) \
    FRAME(4, "Empty W1", Empty_W1, Global) \
    FRAME(5, "Empty W2", Empty_W2, Global) \
    FRAME(6, "Empty W3", Empty_W3, Global) \
    FRAME(7, "Empty W4", Empty_W4, Global) \
    FRAME(8, "1-1", 1_1, 1_1) \
    FRAME(9, "1-2", 1_2, Global) \
    FRAME(10, "1-3", 1_3, 1_3) \
    FRAME(11, "1-A", 1_A, Global) \
    FRAME(12, "1-Boss", 1_Boss, 1_Boss) \
    FRAME(13, "1-Shop", 1_Shop, Shop) \
    FRAME(14, "2-1", 2_1, Global) \
    FRAME(15, "2-2", 2_2, 2_2) \
    FRAME(16, "2-3", 2_3, Global) \
    FRAME(17, "2-4", 2_4, Global) \
    FRAME(18, "2-4Planes", 2_4Planes, Global) \
    FRAME(19, "2-A", 2_A, 2_A) \
    FRAME(20, "2-Boss", 2_Boss, 2_Boss) \
    FRAME(21, "2-Shop", 2_Shop, Shop) \
    FRAME(22, "3-1", 3_1, Global) \
    FRAME(23, "3-2", 3_2, Global) \
    FRAME(24, "3-3", 3_3, 3_3) \
    FRAME(25, "3-4", 3_4, 3_4) \
    FRAME(26, "3-A", 3_A, 3_A) \
    FRAME(27, "3-Boss", 3_Boss, 3_Boss) \
    FRAME(28, "3-Shop", 3_Shop, Shop) \
    FRAME(29, "4-1", 4_1, 4_1) \
    FRAME(30, "4-2", 4_2, 4_2) \
    FRAME(31, "4-3", 4_3, 4_3) \
    FRAME(32, "4-4", 4_4, 4_4) \
    FRAME(33, "4-A", 4_A, Global) \
    FRAME(34, "4-Boss", 4_Boss, 4_Boss) \
    FRAME(35, "4-Shop", 4_Shop, Shop) \
    FRAME(36, "1-4Old", 1_4Old, 1_4) \
    FRAME(37, "DevMenu", DevMenu, DevMenu) \
    FRAME(38, "Test Stage", Test_Stage, Global) \
    FRAME(39, "Sb1", Sb1, Stickerbook) \
    FRAME(40, "Sb2", Sb2, Stickerbook) \
    FRAME(41, "Sb3", Sb3, Stickerbook) \
    FRAME(42, "Sb4", Sb4, Stickerbook) \
    FRAME(43, "Sb5", Sb5, Stickerbook) \
    FRAME(44, "Sb6", Sb6, Stickerbook) \
    FRAME(45, "Sb7", Sb7, Stickerbook) \
    FRAME(46, "Sb8", Sb8, Stickerbook) \
    FRAME(47, "Sb9", Sb9, Stickerbook) \
    FRAME(48, "Sb10", Sb10, Stickerbook) \
    FRAME(49, "Sb11", Sb11, Stickerbook) \
    FRAME(50, "Sb12", Sb12, Stickerbook) \
    FRAME(51, "Sb13", Sb13, Stickerbook) \
    FRAME(52, "Sb14", Sb14, Stickerbook) \
    FRAME(53, "Sb15", Sb15, Stickerbook) \
    FRAME(54, "Sb16", Sb16, Stickerbook) \
    FRAME(55, "Animation Test", Animation_Test, Animation_Test) \
    FRAME(56, "Credits", Credits, Credits) \
    FRAME(57, "DemoEnd", DemoEnd, DemoEnd) \

// SHEET_RUNNER(runner identifier, wrapper identifier): run_events_<runner> runs the start-of-tick
// blocks and then sheet_<wrapper>_run.
#define SHEET_RUNNER_TABLE(SHEET_RUNNER) \
    SHEET_RUNNER(TitleCards, TitleCardsES) \
    SHEET_RUNNER(MainMenu, MainMenuES) \
    SHEET_RUNNER(World_Map, World_MapES) \
    SHEET_RUNNER(Global, Global) \
    SHEET_RUNNER(1_1, 1_1ES) \
    SHEET_RUNNER(1_3, 1_3ES) \
    SHEET_RUNNER(1_Boss, 1_BossES) \
    SHEET_RUNNER(Shop, ShopES) \
    SHEET_RUNNER(2_2, 2_2ES) \
    SHEET_RUNNER(2_A, 2_AES) \
    SHEET_RUNNER(2_Boss, 2_BossES) \
    SHEET_RUNNER(3_3, 3_3ES) \
    SHEET_RUNNER(3_4, 3_4ES) \
    SHEET_RUNNER(3_A, 3_AES) \
    SHEET_RUNNER(3_Boss, 3_BossES) \
    SHEET_RUNNER(4_1, 4_1ES) \
    SHEET_RUNNER(4_2, 4_2ES) \
    SHEET_RUNNER(4_3, 4_3ES) \
    SHEET_RUNNER(4_4, 4_4ES) \
    SHEET_RUNNER(4_Boss, 4_BossES) \
    SHEET_RUNNER(1_4, 1_4ES) \
    SHEET_RUNNER(DevMenu, DevMenuES) \
    SHEET_RUNNER(Stickerbook, StickerbookES) \
    SHEET_RUNNER(Animation_Test, Animation_TestES) \
    SHEET_RUNNER(Credits, CreditsES) \
    SHEET_RUNNER(DemoEnd, DemoEndES) \

constexpr int32_t sheet_runner_count = 26;

using FrameOperation = void (*)(Frames&);

// Entry points of the layouts and sheets.
#define DECLARE_LAYOUT_INIT(index, name, id, runner) void layout_init_##id(Frames& f);
FRAME_TABLE(DECLARE_LAYOUT_INIT)
#undef DECLARE_LAYOUT_INIT
#define DECLARE_SHEET_RUNNER(runner, wrapper) \
    void run_events_##runner(Frames& f);       \
    void sheet_##wrapper##_run(Frames& f);
SHEET_RUNNER_TABLE(DECLARE_SHEET_RUNNER)
#undef DECLARE_SHEET_RUNNER

// Block dispatchers run by every frame.
void run_start_of_tick_events(Frames& f);
void run_tick_begin_events(Frames& f);
void run_end_of_layout_events(Frames& f);
// Every included sheet's start-of-layout blocks, in sheet order, one nesting level deeper.
void run_start_of_layout_events(Frames& f);
// Loads the saved state into the layout just built (a layout start with the state-load request).
void load_state_at_start(Frames& f);
// Records the view state and the instance counts (a handler wrapper answering a snapshot request).
void snapshot_state(Frames& f);

// The operations every frame shares: the end-of-layout blocks when the frame is left, and the
// tick-begin blocks at the start of every tick (the time step is not passed on).
void frame_on_end(Frames& f);
void frame_tick_begin(Frames& f, double dt);

struct FrameRow {
    int32_t index;
    const char* name;  // the layout name, as event code compares it
    FrameOperation layout_init;
    FrameOperation run_events;
};

extern const FrameRow frame_table[frame_count];

// Every layout: on_start runs the row's layout initialiser, run_events its sheet runner;
// on_end and tick_begin are the shared operations.
class GeneratedFrame : public Frame {
public:
    explicit GeneratedFrame(const FrameRow& row);
    void on_start(Frames& f) override;
    void on_end(Frames& f) override;
    void run_events(Frames& f) override;
    void tick_begin(Frames& f, double dt) override;
    const FrameRow& row() const { return *row_; }

private:
    const FrameRow* row_;
};

template <int32_t Index>
class FrameAt final : public GeneratedFrame {
    static_assert(Index >= 0 && Index < frame_count);

public:
    FrameAt() : GeneratedFrame(frame_table[Index]) {}
};

#define DECLARE_FRAME_CLASS(index, name, id, runner) using Frame_##id = FrameAt<index>;
FRAME_TABLE(DECLARE_FRAME_CLASS)
#undef DECLARE_FRAME_CLASS

// The singleton of a frame index (building all 58 on first use); null outside 0..57.
Frame* frame_singleton(int32_t index);
// How many frame singletons have been constructed in this process (58 once any was asked for).
int32_t frames_constructed();

// The generated operations of `Frames`, in table order. The behaviour passes live beside the
// frame table in their own files.
void frames_update_behaviors(Frames& f);
void frames_update_behaviors_late(Frames& f);
// Makes frame `index` current. An index outside 0..57 is logged and keeps the current frame,
// or selects frame 0 when no frame of the table is current yet.
void frames_set_frame(Frames& f, int32_t index);
void frames_init_lists(Frames& f);
