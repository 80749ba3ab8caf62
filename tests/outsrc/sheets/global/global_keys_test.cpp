// The pause menu of "1-1" by keyboard and controller (open, cursor, rows, the restart and exit
// dialogs and the exit's completion behind the curtain), and the developer keys.
#include <SDL2/SDL.h>

#include <string>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "platform/input/controllers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/global_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/instance_list.h"
#include "services/dictionary/dictionary_object.h"

namespace {

using namespace global_layer;

struct PauseTest : GlobalLevelTest {
    void SetUp() override {
        GlobalLevelTest::SetUp();
        set_setting("OptGameSpeed", 1);
        // In play: the entrance holds the pause lock while the player is coming in.
        first(type_QuimboPlayer).values->numbers[player_value::State] = 0;
    }
    SpriteObject& menu_frame() { return static_cast<SpriteObject&>(first(type_MenuFrame)); }
    FrameObject& text_labelled(const RuntimeString& label) {
        InstanceList& texts = instance_lists[type_MenuText];
        for (uint32_t i = 1; i < texts.current_count; ++i) {
            FrameObject* t = texts.current[i].instance;
            if (string_equals(t->values->texts[0], label)) return *t;
        }
        ADD_FAILURE() << "no MenuText " << label.view();
        return first(type_MenuText);
    }
    std::string shown_text(const RuntimeString& label) {
        return std::string(static_cast<SpriteFont&>(text_labelled(label)).text.view());
    }
    void open_pause() {
        tick_pressing(SDLK_ESCAPE);
        ASSERT_TRUE(layer_visible(Pause)) << "opened by the wait of the same tick";
    }
    // Ticks until the pause window's dialog has opened past frame 5 (at most 2 s).
    void until_dialog_open() {
        for (int32_t i = 0; i < 128 && menu_frame().frame <= 5; ++i) tick();
        ASSERT_GT(menu_frame().frame, 5);
    }
};

TEST_F(PauseTest, ThePauseKeyOpensTheMenuOverAFrozenGameAndClosesItAgain) {
    tick();
    s.PauseMenu = 2;
    open_pause();
    EXPECT_EQ(the_manager.time_scale, 0.0f);
    EXPECT_EQ(s.PauseMenu, 0) << "the cursor starts on Continue";
    EXPECT_TRUE(menu_frame().is_animation_playing(text_Close));
    EXPECT_EQ(menu_frame().own_time_scale, 1.0f) << "the menu keeps animating";
    EXPECT_EQ(shown_text(text_PauseContinue), "CONTINUE");
    EXPECT_TRUE(text_labelled(text_Timer).flags & flag_visible);

    set_setting("OptGameSpeed", 0.75);
    tick_pressing(SDLK_ESCAPE);
    EXPECT_FALSE(layer_visible(Pause));
    EXPECT_EQ(the_manager.time_scale, 0.75f);
    EXPECT_FALSE(text_labelled(text_Timer).flags & flag_visible);
}

TEST_F(PauseTest, TheMenuStaysShutWhileLockedSavingOrInTheDeveloperOverlay) {
    struct Case {
        const char* name;
        void (*lock)(PauseTest&);
    };
    const Case cases[] = {
        {"pause lock", [](PauseTest& t) { t.first(type_MenuWindow).values->numbers[3] = 1; }},
        {"save icon", [](PauseTest& t) { t.first(type_SaveIndicator).flags |= flag_visible; }},
        {"overlay", [](PauseTest& t) { t.s.DevHUD = 3; }},
        {"level over",
         [](PauseTest& t) {
             t.first(type_QuimboPlayer).values->numbers[player_value::State] = 666;
         }},
    };
    for (const Case& c : cases) {
        enter(frame_1_1);
        c.lock(*this);
        tick_pressing(SDLK_ESCAPE);
        EXPECT_FALSE(layer_visible(Pause)) << c.name;
        EXPECT_EQ(the_manager.time_scale, 1.0f) << c.name;
    }
}

TEST_F(PauseTest, TheCursorWrapsAndConfirmOnOptionsShowsTheOptionsPage) {
    open_pause();
    tick_pressing(SDLK_w);  // the bound up key
    EXPECT_EQ(s.PauseMenu, 3) << "up from Continue wraps to Exit stage";
    tick_pressing(SDLK_s);
    EXPECT_EQ(s.PauseMenu, 0);
    tick_pressing(SDLK_s);
    tick_pressing(SDLK_s);
    ASSERT_EQ(s.PauseMenu, 2);
    InstanceList& buttons = instance_lists[type_PauseMenuButton];
    for (uint32_t i = 1; i < buttons.current_count; ++i) {
        auto* b = static_cast<SpriteObject*>(buttons.current[i].instance);
        RuntimeString want;
        concat_number(want, b->values->numbers[0] == 2 ? text_Selected : text_Default,
                      b->values->numbers[0]);
        EXPECT_TRUE(b->is_animation_playing(want)) << want.view();
    }
    tick_pressing(SDLK_SPACE);  // the bound jump key
    EXPECT_TRUE(layer_visible(OptionsBase));
    tick_pressing(SDLK_s);
    EXPECT_EQ(s.PauseMenu, 2) << "the list's cursor is off while the options page shows";
}

TEST_F(PauseTest, ContinueResumesAtOnceAndHidesTheMenuAfterTheWait) {
    open_pause();
    tick_pressing(SDLK_SPACE);
    EXPECT_EQ(the_manager.time_scale, 1.0f);
    EXPECT_FALSE(layer_visible(Pause));
}

TEST_F(PauseTest, ConfirmedRestartGivesBackTheHealthOfTheLevelStart) {
    static_cast<DictionaryObject&>(first(type_SaveDictionary)).add_key_int(text_RestartHealth, 2);
    s.Gold = 37;
    open_pause();
    tick_pressing(SDLK_s);
    ASSERT_EQ(s.PauseMenu, 1);
    tick_pressing(SDLK_SPACE);
    EXPECT_TRUE(menu_frame().is_animation_playing(text_Open2));
    EXPECT_EQ(menu_frame().y, 169);
    EXPECT_EQ(f.requested_frame, -1) << "the box is still opening";
    until_dialog_open();
    tick();
    EXPECT_TRUE(text_labelled(text_SubConfirm).flags & flag_visible);
    press(SDLK_SPACE);  // held: the restart takes a key that is down
    tick();
    EXPECT_EQ(f.requested_frame, frame_1_1);
    EXPECT_EQ(s.Gold, 0);
    EXPECT_EQ(s.Health, 2);
    EXPECT_EQ(layer_of(f, Pause)->opacity, 0.0f);
}

TEST_F(PauseTest, CancelClosesTheExitDialogAndConfirmStartsTheCurtains) {
    open_pause();
    tick_pressing(SDLK_w);
    ASSERT_EQ(s.PauseMenu, 3);
    tick_pressing(SDLK_SPACE);
    EXPECT_EQ(menu_frame().y, 229);
    until_dialog_open();
    tick_pressing(SDLK_l);  // the bound cancel key
    EXPECT_TRUE(menu_frame().is_animation_playing(text_Close2));

    tick_pressing(SDLK_SPACE);  // the list again: choose Exit stage anew
    until_dialog_open();
    InstanceList& curtains = instance_lists[type_Curtain];
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        curtains.current[i].instance->set_x(-2000);  // opened off the screen
    }
    tick_pressing(SDLK_SPACE);
    EXPECT_EQ(f.requested_frame, -1) << "the curtains have yet to come in";
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        FrameObject* c = curtains.current[i].instance;
        EXPECT_EQ(c->values->numbers[0], 2) << "closing";
        EXPECT_EQ(c->values->numbers[1], 1) << "an exit under way";
        EXPECT_EQ(c->own_time_scale, 1.0f);
    }
    // Once the first curtain is over the screen the world map follows.
    s.Health = 1;
    curtains.current[1].instance->set_x(320);
    tick();
    EXPECT_EQ(f.requested_frame, 2) << "the world map";
    EXPECT_EQ(s.Health, 4);
}

TEST_F(PauseTest, TheControllerStartsAndMovesTheMenu) {
    attach_pad();
    set_pad_button(SDL_CONTROLLER_BUTTON_START, true);
    tick();
    set_pad_button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(layer_visible(Pause)) << "the body's opening waits for the next wait pass";
    tick();
    ASSERT_TRUE(layer_visible(Pause));
    // The button and the stick in the same tick move twice.
    set_pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    tick();
    EXPECT_EQ(s.PauseMenu, 2);
    set_pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    tick();
    EXPECT_EQ(s.PauseMenu, 2) << "a held stick moves once";
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    tick();
    set_pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    tick();
    EXPECT_EQ(s.PauseMenu, 3);
    set_pad_button(SDL_CONTROLLER_BUTTON_B, true);  // the bound cancel button: back closes
    tick();
    EXPECT_FALSE(layer_visible(Pause));
}

TEST_F(PauseTest, SkippingTheTallyShowsTheGoldPadded) {
    s.Gold = 37;
    FrameObject& panel = first(type_HudPanel);
    static_cast<SpriteObject&>(panel).set_animation(text_Top, 1);
    panel.flags |= flag_visible;
    panel.set_y(200);
    tick_pressing(SDLK_SPACE);
    // The skip writes the HUD's gold as "0000"; the HUD's own count-up of the same tick then
    // carries it on towards the gold, four digits padded.
    const std::string hud = shown_text(text_Gold);
    EXPECT_EQ(hud.size(), 4u);
    EXPECT_LE(hud, "0037");
    EXPECT_EQ(shown_text(text_TallyGold), "$0037");
    s.Gold = 12345;
    tick_pressing(SDLK_SPACE);
    EXPECT_EQ(shown_text(text_TallyGold), "$12345");
}

// ---- Developer keys ------------------------------------------------------------------------

struct DevKeysTest : GlobalLevelTest {
    void SetUp() override {
        GlobalLevelTest::SetUp();
        f.BuildType = text_Debug;  // a development build
        first(type_QuimboPlayer).values->numbers[player_value::State] = 0;  // in play
    }
    void shift_pressing(int32_t key) {
        press(SDLK_LSHIFT);
        tick_pressing(key);
        release(SDLK_LSHIFT);
        tick();
    }
};

TEST_F(DevKeysTest, TabStepsTheOverlayAndShiftKeysKeepHealthInRange) {
    for (double want : {1.0, 2.0, 3.0, 0.0}) {
        tick_pressing(SDLK_TAB);
        EXPECT_EQ(s.DevHUD, want);
    }
    s.Health = 8;
    shift_pressing(SDLK_p);
    EXPECT_EQ(s.Health, 8);
    s.Health = 0;
    shift_pressing(SDLK_o);
    EXPECT_EQ(s.Health, 0);
    s.Health = 8.5;
    shift_pressing(SDLK_p);
    EXPECT_EQ(s.Health, 8);
    tick_pressing(SDLK_p);
    EXPECT_EQ(s.Health, 8) << "P alone does nothing";
}

TEST_F(DevKeysTest, FreezeAndStepHoldTheGameAndReleaseBuildsIgnoreThem) {
    tick_pressing(SDLK_F6);
    EXPECT_EQ(the_manager.time_scale, 0.0f) << "frozen by the wait of the same tick";
    EXPECT_EQ(s.Gamespeed, 0);
    tick_pressing(SDLK_F6);
    EXPECT_EQ(the_manager.time_scale, 1.0f);
    EXPECT_EQ(s.Gamespeed, 1);

    f.BuildType = text_Release;
    tick_pressing(SDLK_F6);
    tick_pressing(SDLK_TAB);
    tick_pressing(SDLK_F7);
    EXPECT_EQ(the_manager.time_scale, 1.0f);
    EXPECT_EQ(s.DevHUD, 0);
    EXPECT_EQ(s.FlyMode, 0);
}

TEST_F(DevKeysTest, FlyModeWarpsTheViewBetweenWarpPoints) {
    tick_pressing(SDLK_F7);
    ASSERT_EQ(s.FlyMode, 1);
    FrameObject& player = first(type_QuimboPlayer);
    player.values->numbers[player_value::WarpIndex] = 0;
    // The warp keys move the view at the start of the tick (the camera takes it over later in
    // the tick outside this test): run the right block with the key in the table.
    press(SDLK_LEFT);
    double x = f.scroll_x;
    tick_begin_Global_34(f);
    EXPECT_EQ(f.scroll_x, x) << "no warp point -1: the view stays";
    release(SDLK_LEFT);
    tick();
    FrameObject* next = nullptr;
    InstanceList& warps = instance_lists[type_WarpPoint];
    for (uint32_t i = 1; i < warps.current_count && next == nullptr; ++i) {
        if (warps.current[i].instance->values->numbers[0] == 1) next = warps.current[i].instance;
    }
    ASSERT_NE(next, nullptr);
    press(SDLK_RIGHT);
    tick_begin_Global_35(f);
    EXPECT_EQ(f.scroll_x, next->x);
    EXPECT_EQ(f.scroll_y, next->y);
    release(SDLK_RIGHT);
    tick();
    tick_pressing(SDLK_k);
    EXPECT_EQ(s.FlyMode, 0);
}

TEST_F(DevKeysTest, TheLastKeyReadOutShowsTheCode) {
    s.DevHUD = 1;
    InstanceList& texts = instance_lists[type_DebugText];
    FrameObject* readout = nullptr;
    for (uint32_t i = 1; i < texts.current_count && readout == nullptr; ++i) {
        if (string_equals(texts.current[i].instance->values->texts[0], text_LastInput)) {
            readout = texts.current[i].instance;
        }
    }
    if (readout == nullptr) GTEST_SKIP() << "no read-out in 1-1";
    tick_pressing(SDLK_z);
    EXPECT_EQ(std::string(static_cast<SpriteFont*>(readout)->text.view()), "Last Key 90");
}

}  // namespace
