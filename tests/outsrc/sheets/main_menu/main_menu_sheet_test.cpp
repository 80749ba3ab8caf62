// "Main Menu" played headless through the runner library: the layout entered by name, ticks of
// 1/64 s with the main loop's per-tick hooks, keys and pad buttons given tick by tick. Checks
// what a player sees: the title reveal and the start screen, the glide to the save slots, the
// slot cursor, a new game, a continued game, erasing a slot, the quit prompt and the options.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/objects/wave_sounds.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/strings/text_constants.h"
#include "platform/window/platform.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/manager/manager.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"
#include "tools/headless_run/headless_run.h"
#include "tools/headless_run/script.h"

namespace {

constexpr int32_t frame_World_Map = 2;
constexpr int32_t frame_1_1 = 8;

// A profile holding a started slot 1 (what "ProfileData" keeps), and that slot's save.
const char* const profile_with_slot1 =
    R"({"c2dictionary":true,"data":{"CurrentSlot":1,"Slot1Save":1,"Slot1Name":"New Game",)"
    R"("Slot1Time":3725,"Slot1Gold":1234,"Slot1Skulls":7,"Slot1Percent":326,"Slot2Name":"New Game",)"
    R"("Slot2Time":0,"Slot2Gold":0,"Slot2Skulls":0,"Slot2Percent":0,"Slot3Name":"New Game",)"
    R"("Slot3Time":36000,"Slot3Gold":0,"Slot3Skulls":0,"Slot3Percent":100,"OptLanguage":0,)"
    R"("OptResMode":2,"OptDisplay":1,"OptVolSFX":0,"OptVolBGM":0,"OptScreenshake":1,"OptVibe":1,)"
    R"("OptGameSpeed":1,"OptMashSwitch":0,"KbUp":87,"KbDown":83,"KbLeft":65,"KbRight":68,)"
    R"("KbGrapple":74,"KbJump":32,"KbConfirm":32,"KbCancel":76,"GpUp":12,"GpDown":13,"GpLeft":14,)"
    R"("GpRight":15,"GpJump":0,"GpGrapple":2,"GpCancel":1}})";
const char* const slot1_save =
    R"({"c2dictionary":true,"data":{"TimeTotal":3725,"RestartHealth":3,"GoldTotal":1234}})";

struct MainMenuTest : ::testing::Test {
    std::ostringstream out;
    headless::Script script;
    std::unique_ptr<headless::Runner> runner;
    Frames& f = the_frames;

    static void SetUpTestSuite() {
        // The storage never reads or writes the player's preference folder here.
        static char program[] = "test";
        static char flag[] = "--resetls";
        static char* argv[] = {program, flag, nullptr};
        keep_command_line(2, argv);
    }
    void TearDown() override { runner.reset(); }

    void start(std::vector<headless::StoredItem> storage = {}, bool pad = false) {
        local_storage().clear();
        script.layout = "Main Menu";
        script.dt = 1.0 / 64.0;
        script.storage = std::move(storage);
        script.uses_pad = pad;
        runner = std::make_unique<headless::Runner>(script, out);
        ASSERT_TRUE(runner->start()) << out.str();
    }
    GeneratedFrameState& s() { return frame_state(f); }
    void tick() { runner->tick(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // One tick with the input going down in it, then one with it let go.
    void tap(headless::Input::Device device, int32_t code) {
        headless::Input in;
        in.device = device;
        in.code = code;
        runner->give_next_tick(in, true);
        tick();
        runner->give_next_tick(in, false);
        tick();
    }
    void key(const char* name) { tap(headless::Input::key, SDL_GetKeyFromName(name)); }
    void pad(SDL_GameControllerButton b) { tap(headless::Input::pad, b); }
    // Ticks until `done` holds (at most `limit`); the ticks it took.
    int until(const std::function<bool()>& done, int limit, const char* what) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            tick();
        }
        ADD_FAILURE() << "not within " << limit << " ticks: " << what;
        return limit;
    }
    bool shown(int32_t layer) { return layer_shown(f, layer); }
    FrameObject& first(int32_t type) {
        InstanceList& list = instance_lists[type];
        EXPECT_GE(list.current_count, 2u) << "no instance of type " << type;
        return *list.current[1].instance;
    }
    double zone_x() { return first(type_EventZone).x; }
    SpriteObject& window() { return static_cast<SpriteObject&>(first(type_MainMenuWindow)); }
    FrameObject& cursor() { return first(type_MainMenuHighlight); }
    DictionaryObject& settings() { return *settings_dictionary(); }
    bool window_open() { return window().is_animation_playing(text_Open3) && window().frame > 4; }

    void reach_start_screen() { until([&] { return shown(layer_Start); }, 600, "the Start layer"); }
    void reach_slot_screen() {
        reach_start_screen();
        key("Return");
        until([&] { return f.scroll_y >= 539; }, 200, "the view on the save slots");
    }
    void open_window() {
        key("Return");
        until([&] { return window_open(); }, 100, "the open slot window");
    }
    // The text of the first label of `type` named `label`.
    std::string label_text(int32_t type, const RuntimeString& label) {
        InstanceList& list = instance_lists[type];
        for (uint32_t i = 1; i < list.current_count; ++i) {
            FrameObject* o = list.current[i].instance;
            if (string_equals(o->values->texts[0], label)) {
                return std::string(static_cast<SpriteFont*>(o)->text.view());
            }
        }
        ADD_FAILURE() << "no label " << label.view();
        return {};
    }
    std::string stored(uint32_t slot) {
        local_storage().get_item(slot);
        local_storage().update();
        if (!local_storage().on_item_get(slot)) return "(missing)";
        return std::string(local_storage().item_value().view());
    }
};

TEST_F(MainMenuTest, TheTitleRevealsItselfAndTheStartPromptFollowsIt) {
    start();
    EXPECT_EQ(s().MenuScreen, 0);
    EXPECT_EQ(f.scroll_x, 320);
    EXPECT_EQ(f.scroll_y, 180);
    EXPECT_FALSE(shown(layer_Start));
    EXPECT_FALSE(shown(layer_InputConfirm));
    EXPECT_FALSE(shown(layer_OptionsBase));
    EXPECT_TRUE(shown(layer_Menus));
    EXPECT_EQ(zone_x(), -160) << "the sweep starts off screen";
    EXPECT_TRUE(window().is_animation_playing(text_Close3));
    EXPECT_EQ(window().frame, 4) << "the slot window starts closed";

    ticks(2 * 64 - 2);
    EXPECT_EQ(zone_x(), -160) << "nothing moves for two seconds";
    EXPECT_EQ(first(type_EventZone).values->numbers[0], 0);
    ticks(3);
    EXPECT_EQ(first(type_EventZone).values->numbers[0], 1);
    EXPECT_GT(zone_x(), -160);

    key("Return");
    EXPECT_EQ(s().MenuScreen, 0) << "a confirm before the reveal ends does nothing";

    int n = until([&] { return zone_x() >= 439; }, 400, "the zone at x 439");
    EXPECT_LT(n, 3 * 64) << "the sweep takes under three seconds";
    EXPECT_FALSE(shown(layer_Start));
    tick();
    tick();
    EXPECT_TRUE(shown(layer_Start)) << "the prompt shows the tick after the start screen runs";
    ticks(200);
    EXPECT_LT(zone_x(), 440) << "the zone settles just past 439";
    EXPECT_EQ(s().MenuScreen, 0);
}

TEST_F(MainMenuTest, ThePromptGlyphsFollowTheDeviceInUse) {
    start({}, true);
    SpriteObject* confirm = nullptr;
    InstanceList& glyphs = instance_lists[type_InputGlyph];
    for (uint32_t i = 1; i < glyphs.current_count && confirm == nullptr; ++i) {
        auto* g = static_cast<SpriteObject*>(glyphs.current[i].instance);
        if (g->values->numbers[0] == 101) confirm = g;
    }
    ASSERT_NE(confirm, nullptr) << "the start row's confirm glyph";
    key("Q");
    EXPECT_EQ(s().InputType, 1);
    EXPECT_TRUE(confirm->is_animation_playing(RuntimeString("k32"))) << "the bound confirm key";
    pad(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(s().InputType, 0);
    EXPECT_TRUE(confirm->is_animation_playing(RuntimeString("g0"))) << "the bound jump button";
    f.SwapAB = 1;
    tick();
    EXPECT_TRUE(confirm->is_animation_playing(RuntimeString("g1"))) << "confirm and back swapped";
    EXPECT_EQ(confirm->y, 297) << "the start row's glyph on the pc";
}

TEST_F(MainMenuTest, ConfirmGlidesDownToTheSlotsAndBackGlidesUpAgain) {
    start();
    reach_start_screen();
    key("Return");
    EXPECT_EQ(s().MenuScreen, 1);
    EXPECT_FALSE(shown(layer_Start)) << "the start prompt goes with the confirm";
    double before = f.scroll_y;
    tick();
    EXPECT_GT(f.scroll_y, before);
    EXPECT_LT(f.scroll_y - before, 0.1 * (540 - before)) << "a glide, not a cut";
    until([&] { return f.scroll_y >= 539; }, 200, "the view at y 540");
    EXPECT_EQ(f.scroll_x, 320);

    // With the window closed, back returns to the title.
    key("Escape");
    EXPECT_EQ(s().MenuScreen, 0);
    until([&] { return f.scroll_y <= 181; }, 200, "the view back on the title");
    key("Return");
    EXPECT_EQ(s().MenuScreen, 1) << "the start prompt stays shown after the first visit";
}

TEST_F(MainMenuTest, TheSlotCursorStepsWrapsAndGlidesByKeysAndPad) {
    start({}, true);
    reach_slot_screen();
    EXPECT_EQ(cursor().values->numbers[0], 0);
    key("S");
    EXPECT_EQ(cursor().values->numbers[0], 1);
    ticks(40);
    EXPECT_NEAR(cursor().y, 530, 1) << "the bar glides to the second slot";
    EXPECT_NEAR(window().y, cursor().y - 4, 1e-9) << "the window rides with the bar";
    key("W");
    key("W");
    EXPECT_EQ(cursor().values->numbers[0], 3) << "up from the first row wraps to the options row";
    ticks(40);
    EXPECT_NEAR(cursor().y, 683, 1);
    EXPECT_TRUE(static_cast<SpriteObject&>(cursor()).is_animation_playing(text_Alt2));
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(cursor().values->numbers[0], 0) << "down from the options row wraps to the first";
    ticks(40);
    EXPECT_TRUE(static_cast<SpriteObject&>(cursor()).is_animation_playing(text_Alt));

    // An open window holds the cursor.
    open_window();
    key("S");
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(cursor().values->numbers[0], 0);
}

TEST_F(MainMenuTest, ANewGameOnAnEmptySlotSavesTheProfileAndItsPromptStartsTheFirstLevel) {
    start();
    reach_slot_screen();
    open_window();
    EXPECT_FALSE(settings().has_key(text_Slot1Save));
    key("Space");  // the bound confirm key
    EXPECT_EQ(s().MenuScreen, 2);
    EXPECT_EQ(s().Health, 4);
    EXPECT_EQ(settings().get(text_Slot1Save)->number(), 1);
    EXPECT_EQ(settings().get(text_CurrentSlot)->number(), 1);
    EXPECT_NE(stored(2).find("\"Slot1Save\":1"), std::string::npos) << stored(2);
    EXPECT_EQ(f.requested_frame, -1);

    key("Return");
    EXPECT_TRUE(shown(layer_InputConfirm)) << "the first confirm asks";
    key("Escape");
    EXPECT_FALSE(shown(layer_InputConfirm)) << "back answers no";
    EXPECT_EQ(s().MenuScreen, 2);
    key("Return");
    ASSERT_TRUE(shown(layer_InputConfirm));
    ticks(4 * 64 + 2);
    EXPECT_FALSE(shown(layer_InputConfirm)) << "the prompt hides itself after four seconds";
    key("Return");
    key("Return");
    EXPECT_EQ(f.frame_index, frame_1_1);
}

TEST_F(MainMenuTest, TheOpeningSceneGlidesToTheShoreThenShowsTheSlidesBetweenFades) {
    start();
    reach_slot_screen();
    open_window();
    key("Space");
    ASSERT_EQ(s().MenuScreen, 2);
    FrameObject& hero = first(type_QuimboActor);
    EXPECT_EQ(hero.values->numbers[0], 0);
    ticks(3 * 64);
    EXPECT_GT(f.scroll_y, 800) << "the view glides down to the shore";
    ticks(7 * 64);
    EXPECT_EQ(hero.values->numbers[0], 0) << "the wave rolls for eleven seconds";
    until([&] { return hero.values->numbers[0] == 1; }, 6 * 64, "the slides' start");
    until([&] { return shown(layer_Slide1); }, 2 * 64, "slide 1");
    EXPECT_FALSE(shown(layer_Slide0));
    EXPECT_EQ(f.layer(f.get_layer_index(layer_Black, 0)).opacity, 1.0f) << "swapped under full black";
    until([&] { return hero.values->numbers[0] == 3; }, 6 * 64, "slide 1 faded in");
    until([&] { return shown(layer_Slide2); }, 6 * 64, "slide 2");
    EXPECT_FALSE(shown(layer_Slide1));
    until([&] { return hero.values->numbers[0] == 6; }, 6 * 64, "slide 2 faded in");
    EXPECT_EQ(f.requested_frame, -1) << "the scene waits for the player";
    key("Return");
    key("Return");
    EXPECT_EQ(f.frame_index, frame_1_1);
}

// The breaking waves' frame events, reached through the Wave frame-change dispatcher (headless
// sprites have no images, so their frames never change by themselves here).
TEST_F(MainMenuTest, TheBigWaveWashesTheHeroUpAndThrowsFoamAndDroplets) {
    start();
    SpriteObject* big = nullptr;
    InstanceList& waves = instance_lists[type_Wave];
    for (uint32_t i = 1; i < waves.current_count; ++i) {
        auto* w = static_cast<SpriteObject*>(waves.current[i].instance);
        if (w->is_animation_playing(text_Default)) big = w;
    }
    ASSERT_NE(big, nullptr);
    FrameObject& hero = first(type_QuimboActor);
    struct Case {
        int frame;
        uint32_t droplets, foam;
    };
    const Case cases[] = {{4, 0, 0}, {5, 0, 2}, {6, 1, 2}, {9, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        f.commit_instances();
        uint32_t droplets = instance_lists[type_Droplet].current_count;
        uint32_t debris = instance_lists[type_Debris].current_count;
        big->frame = static_cast<uint16_t>(c.frame);
        on_frame_changed_Wave(&f, big);
        f.commit_instances();
        EXPECT_EQ(instance_lists[type_Droplet].current_count - droplets, c.droplets);
        EXPECT_EQ(instance_lists[type_Debris].current_count - debris, c.foam);
        if (c.frame == 4) {
            EXPECT_TRUE(hero.flags & flag_visible) << "frame 4 shows the hero on the sand";
            EXPECT_TRUE(static_cast<SpriteObject&>(hero).is_animation_playing(text_washup));
        }
    }
}

// The hero's landing after the bridge, through its platform's landing dispatcher.
TEST_F(MainMenuTest, TheHerosLandingSinksHimAndStartsTheFirstLevelAfterTheCurtain) {
    start();
    FrameObject& hero = first(type_QuimboActor);
    hero.flags |= flag_visible;
    on_landed_QuimboActor(f, hero);
    tick();
    EXPECT_TRUE(hero.flags & flag_visible) << "a landing in another state does nothing";
    hero.values->numbers[1] = 3;
    on_landed_QuimboActor(f, hero);
    EXPECT_TRUE(static_cast<SpriteObject&>(hero).is_animation_playing(text_LandHands));
    ticks(32 + 2);
    EXPECT_FALSE(hero.flags & flag_visible) << "half a second later he is gone";
    ticks(20);
    EXPECT_EQ(hero.values->numbers[1], 4);
    until([&] { return first(type_Curtain).values->numbers[0] == 2; }, 4 * 64, "the curtain closing");
    EXPECT_EQ(f.requested_frame, -1);
    until([&] { return f.frame_index == frame_1_1; }, 80, "the first level");
}

TEST_F(MainMenuTest, TheBridgeSwaysUnderTheWalkingHeroAndHeStumblesAtItsEnd) {
    start();
    FrameObject& hero = first(type_QuimboActor);
    FrameObject& deck = first(type_MainMenuPlatform);
    hero.values->numbers[1] = 1;  // walking
    hero.set_position(1400, hero.y);
    tick();
    EXPECT_GT(hero.values->numbers[2], 0) << "the sway grows under him";
    auto* wave = dynamic_cast<WaveBehaviour*>(deck.behaviours[1]);
    ASSERT_NE(wave, nullptr);
    EXPECT_NEAR(wave->get_magnitude(), hero.values->numbers[2], 1e-6);
    hero.set_position(1580, hero.y);
    tick();
    EXPECT_EQ(hero.values->numbers[1], 2) << "past the end of the bridge he stumbles";
    EXPECT_TRUE(static_cast<SpriteObject&>(hero).is_animation_playing(text_Stumble));
    EXPECT_TRUE(static_cast<SpriteObject&>(first(type_Mint)).is_animation_playing(text_SwordThreat))
        << "the rival threatens";
}

TEST_F(MainMenuTest, TheBackdropKeepsMovingBehindTheTitle) {
    start();
    ticks(2);
    uint32_t specks = instance_lists[type_MenuStreak].current_count;
    FrameObject& backdrop = first(type_MenuBackdrop);
    double x = backdrop.x;
    tick();
    EXPECT_NEAR(backdrop.x, x - 1080.0 / 64, 1e-6) << "the strip scrolls left at 1080 px/s";
    ticks(40);
    EXPECT_GE(backdrop.x, -360) << "and jumps back before it runs out";
    EXPECT_GT(instance_lists[type_MenuStreak].current_count, specks) << "specks stream past";
}

TEST_F(MainMenuTest, AStartedSlotShowsItsSummaryAndContinuesOnTheWorldMap) {
    start({{"ProfileData", profile_with_slot1}, {"Slot1", slot1_save}});
    tick();
    tick();
    EXPECT_EQ(label_text(type_UIText, text_Time1), "|1:02:05");
    EXPECT_EQ(label_text(type_UIText, text_Gold1), "0001234");
    EXPECT_EQ(label_text(type_UIText, text_SkullCoins1), "007");
    EXPECT_EQ(label_text(type_UIText, text_Completion1), "100~");
    EXPECT_EQ(label_text(type_UIText, text_Time2), "|-----") << "no play time";
    EXPECT_EQ(label_text(type_UIText, text_Time3), "|10:00:00");
    EXPECT_EQ(label_text(type_UIText, text_Completion3), "30~");

    reach_slot_screen();
    open_window();
    key("Return");
    EXPECT_EQ(s().MenuScreen, 1) << "a started slot is loaded, not restarted";
    EXPECT_EQ(s().GameTime, 3725);
    EXPECT_EQ(s().Health, 3);
    EXPECT_EQ(first(type_Curtain).values->numbers[0], 2) << "the curtain closes";
    until([&] { return f.frame_index == frame_World_Map; }, 80, "the World Map");
}

TEST_F(MainMenuTest, SlotTextsRideOnTheirSlotFrames) {
    start();
    tick();
    auto labelled = [&](int32_t type, const RuntimeString& label) -> FrameObject& {
        InstanceList& list = instance_lists[type];
        for (uint32_t i = 1; i < list.current_count; ++i) {
            FrameObject* o = list.current[i].instance;
            if (string_equals(o->values->texts[0], label)) return *o;
        }
        ADD_FAILURE() << "no " << label.view();
        return *list.current[1].instance;
    };
    auto frame_playing = [&](const RuntimeString& animation) -> FrameObject& {
        InstanceList& list = instance_lists[type_SaveSlotFrame];
        for (uint32_t i = 1; i < list.current_count; ++i) {
            auto* o = static_cast<SpriteObject*>(list.current[i].instance);
            if (o->is_animation_playing(animation)) return *o;
        }
        ADD_FAILURE() << "no slot frame " << animation.view();
        return *list.current[1].instance;
    };
    FrameObject& gold2 = labelled(type_UIText, text_Gold2);
    FrameObject& name2 = labelled(type_MenuText, text_Filename2);
    FrameObject& slot2 = frame_playing(text_Frame2);
    const double gold_x = gold2.x, name_y = name2.y;
    slot2.set_position(slot2.x + 10, slot2.y - 6);
    tick();
    EXPECT_NEAR(gold2.x, gold_x + 10, 0.05);
    EXPECT_NEAR(name2.y, name_y - 6, 0.05);
}

TEST_F(MainMenuTest, TheGrappleKeyAsksAndConfirmErasesTheSlot) {
    start({{"ProfileData", profile_with_slot1}, {"Slot1", slot1_save}});
    reach_slot_screen();
    key("J");
    EXPECT_FALSE(shown(layer_InputConfirm)) << "nothing to erase while the window is closed";
    open_window();
    key("J");
    ASSERT_TRUE(shown(layer_InputConfirm));
    uint32_t puffs = instance_lists[type_DustPuff].current_count;
    key("Space");
    EXPECT_FALSE(shown(layer_InputConfirm));
    EXPECT_FALSE(settings().has_key(text_Slot1Save));
    EXPECT_EQ(settings().get(text_Slot1Gold)->number(), 0);
    EXPECT_EQ(stored(1), "(missing)") << "the slot's save is removed";
    EXPECT_EQ(stored(2).find("Slot1Save"), std::string::npos);
    EXPECT_EQ(label_text(type_UIText, text_Time1), "| ----");
    EXPECT_EQ(label_text(type_UIText, text_Gold1), "0000000");
    EXPECT_EQ(label_text(type_UIText, text_Completion1), "0~");
    EXPECT_TRUE(window().is_animation_playing(text_Close3));
    EXPECT_GE(instance_lists[type_DustPuff].current_count, puffs + 17) << "a burst of dust";
    EXPECT_EQ(s().MenuScreen, 1);
}

TEST_F(MainMenuTest, EscapeOnTheTitleAsksAndConfirmQuits) {
    start();
    reach_start_screen();
    key("Escape");
    EXPECT_TRUE(shown(layer_InputConfirm));
    key("L");  // the bound cancel key
    EXPECT_FALSE(shown(layer_InputConfirm)) << "back closes the quit prompt";
    EXPECT_FALSE(f.quit);
    key("Escape");
    key("Return");
    EXPECT_EQ(s().MenuScreen, 0) << "confirming the prompt does not start the menu";
    ticks(2);
    EXPECT_TRUE(f.quit);
}

TEST_F(MainMenuTest, TheOptionsEntryOpensTheOptionsWhereKeysChangeSettings) {
    start();
    reach_slot_screen();
    key("W");  // the options row
    ticks(30);
    key("Return");
    tick();
    ASSERT_TRUE(shown(layer_OptionsBase));
    EXPECT_FALSE(shown(layer_Menus));
    FrameObject& menu = first(type_MenuWindow);
    for (int i = 0; i < 4; ++i) key("S");
    EXPECT_EQ(menu.values->numbers[0], 4) << "the effects volume row";
    key("A");
    EXPECT_EQ(settings().get(text_OptVolSFX)->number(), 2.5) << "left lowers the volume";
    key("D");
    key("D");
    EXPECT_EQ(settings().get(text_OptVolSFX)->number(), 0) << "never louder than 0 dB";
    key("W");
    key("A");
    EXPECT_EQ(settings().get(text_OptDisplay)->number(), 0);

    key("L");  // the bound cancel key
    tick();
    EXPECT_FALSE(shown(layer_OptionsBase));
    EXPECT_TRUE(shown(layer_Menus));
    EXPECT_EQ(cursor().values->numbers[0], 3);
    EXPECT_EQ(menu.values->numbers[0], 0);
    EXPECT_NE(stored(2).find("\"OptDisplay\":0"), std::string::npos) << "the options are saved";
}

// The options window opened from the save-slot screen (the options row, then confirm).
struct OptionsTest : MainMenuTest {
    FrameObject* menu = nullptr;
    void open_options(bool with_pad = false) {
        start({}, with_pad);
        reach_slot_screen();
        key("W");
        ticks(30);
        key("Return");
        tick();
        ASSERT_TRUE(shown(layer_OptionsBase));
        menu = &first(type_MenuWindow);
    }
    double row() { return menu->values->numbers[0]; }
    double page() { return menu->values->numbers[1]; }
    // Rows 1-4 are the first column, 5-8 the second (left and right switch columns).
    void to_controls_row(int target) {
        key("D");  // right on the tab row opens the controls page
        ASSERT_EQ(page(), 1);
        for (int i = 0; i < (target > 4 && target < 9 ? target - 4 : target); ++i) key("S");
        if (target > 4 && target < 9) key("D");
        ASSERT_EQ(row(), target);
    }
    SpriteObject& glyph(double role) {
        InstanceList& list = instance_lists[type_InputGlyph];
        for (uint32_t i = 1; i < list.current_count; ++i) {
            FrameObject* o = list.current[i].instance;
            if (o->values->numbers[0] == role) return *static_cast<SpriteObject*>(o);
        }
        ADD_FAILURE() << "no glyph " << role;
        return *static_cast<SpriteObject*>(list.current[1].instance);
    }
    void hold_pad(SDL_GameControllerButton b, int n) {
        headless::Input in;
        in.device = headless::Input::pad;
        in.code = b;
        runner->give_next_tick(in, true);
        ticks(n);
        runner->give_next_tick(in, false);
        tick();
    }
};

TEST_F(OptionsTest, RowsWrapWithTheListScrollAndValuesStayInTheirRanges) {
    open_options();
    EXPECT_TRUE(shown(layer_Options));
    EXPECT_FALSE(shown(layer_Controls));
    key("W");
    EXPECT_EQ(row(), 10) << "up from the tab row wraps to the credits row";
    EXPECT_EQ(menu->values->numbers[6], -192) << "and scrolls the list to its end";
    ticks(60);
    EXPECT_NEAR(menu->values->numbers[5], -192, 1) << "the list glides there";
    key("S");
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(menu->values->numbers[6], 0);

    key("S");  // language
    key("A");
    EXPECT_EQ(settings().get(text_OptLanguage)->number(), 13) << "left from english wraps to the last";
    key("D");
    EXPECT_EQ(settings().get(text_OptLanguage)->number(), 0);
    for (int i = 0; i < 5; ++i) key("S");  // screen shake
    ASSERT_EQ(row(), 6);
    key("D");
    EXPECT_EQ(settings().get(text_OptScreenshake)->number(), 1) << "stops at its end";
    key("A");
    EXPECT_NEAR(settings().get(text_OptScreenshake)->number(), 0.9, 1e-9);

    // The knobs show the values: full effects volume at the right end of the sound bar.
    InstanceList& bars = instance_lists[type_OptionsBar];
    for (uint32_t i = 1; i < bars.current_count; ++i) {
        FrameObject* o = bars.current[i].instance;
        if (o->values->numbers[0] == 4) EXPECT_EQ(o->x, o->values->numbers[1] + 100);
        if (o->values->numbers[0] == 6) EXPECT_NEAR(o->x, o->values->numbers[1] + 90, 1e-9);
    }
}

TEST_F(OptionsTest, TheLabelsShowTheValuesAsTheyChange) {
    open_options();
    EXPECT_EQ(label_text(type_MenuText, text_OptionTab), "-Options-");
    EXPECT_EQ(label_text(type_MenuText, text_Displaymode), "Fullscreen");
    EXPECT_EQ(label_text(type_MenuText, text_GameSpeed), "1x");
    for (int i = 0; i < 3; ++i) key("S");
    key("A");
    tick();
    EXPECT_EQ(label_text(type_MenuText, text_Displaymode), "Windowed") << "at once";
    for (int i = 0; i < 5; ++i) key("S");
    ASSERT_EQ(row(), 8);
    key("A");
    tick();
    EXPECT_EQ(label_text(type_MenuText, text_GameSpeed), "0.95x");
    settings().set_int(text_OptLanguage, 7);
    tick();
    EXPECT_EQ(label_text(type_MenuText, text_GameSpeed), "x0.95") << "the factor leads in turkish";
}

TEST_F(OptionsTest, TheShouldersAndRightOnTheTabRowSwitchPages) {
    open_options(true);
    pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown(layer_Controls));
    EXPECT_FALSE(shown(layer_Options));
    EXPECT_EQ(glyph(501).is_animation_playing(RuntimeString("g12")), true) << "bindings drawn";
    EXPECT_EQ(glyph(605).is_animation_playing(RuntimeString("k32")), true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(row(), 1);
    pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(row(), 0) << "a page switch selects the tab row";
    key("D");
    EXPECT_EQ(page(), 1);
    key("A");
    EXPECT_EQ(page(), 0) << "left on the controls tab row goes back";
}

TEST_F(OptionsTest, AKeyBindingTakesTheNextKeyAndSwapsWithTheControlThatHadIt) {
    open_options();
    to_controls_row(1);  // up
    key("Return");
    tick();
    ASSERT_EQ(menu->values->numbers[4], 1) << "the row waits for a key";
    key("F5");
    ticks(3);
    EXPECT_EQ(menu->values->numbers[4], 1) << "reserved keys are not bound";
    key("S");
    ticks(3);
    EXPECT_EQ(settings().get(text_KbUp)->number(), 83);
    EXPECT_EQ(settings().get(text_KbDown)->number(), 87) << "down took up's old key";
    EXPECT_EQ(menu->values->numbers[4], 0);
    EXPECT_EQ(row(), 1) << "the key that was bound did not also move the cursor";

    key("W");  // now bound to down
    EXPECT_EQ(row(), 2);
    key("D");
    EXPECT_EQ(row(), 6) << "right moves to the second column";
    key("S");  // now bound to up
    ASSERT_EQ(row(), 5);
    key("Return");
    tick();
    key("Z");
    ticks(3);
    EXPECT_EQ(settings().get(text_KbJump)->number(), 90);
    EXPECT_EQ(settings().get(text_KbConfirm)->number(), 90) << "jump also confirms";
    EXPECT_TRUE(glyph(605).is_animation_playing(RuntimeString("k90")));
}

TEST_F(OptionsTest, APadBindingTakesTheHeldButtonAndSwaps) {
    open_options(true);
    to_controls_row(5);  // jump: button 0; grapple holds 2
    pad(SDL_CONTROLLER_BUTTON_START);  // confirms the row
    tick();
    ASSERT_EQ(menu->values->numbers[4], 1);
    EXPECT_TRUE(glyph(505).is_animation_playing(text_Empty)) << "the row shows it waits";
    pad(SDL_CONTROLLER_BUTTON_START);
    ticks(2);
    EXPECT_EQ(menu->values->numbers[4], 1) << "start does not start a capture";
    hold_pad(SDL_CONTROLLER_BUTTON_X, 3);
    ticks(3);
    EXPECT_EQ(settings().get(text_GpJump)->number(), 2);
    EXPECT_EQ(settings().get(text_GpGrapple)->number(), 0);
    EXPECT_EQ(menu->values->numbers[4], 0);
    EXPECT_TRUE(glyph(505).is_animation_playing(RuntimeString("g2")));
}

TEST_F(OptionsTest, TheResetRowAsksThenRestoresEveryBinding) {
    open_options();
    to_controls_row(4);
    key("S");
    ASSERT_EQ(row(), 9) << "down from the last row of the first column goes to the reset row";
    settings().set_int(text_KbUp, 73);
    settings().set_int(text_GpCancel, 3);
    uint32_t puffs = instance_lists[type_DustPuff].current_count;
    key("Return");
    tick();
    ASSERT_TRUE(shown(layer_InputConfirm));
    key("Return");
    ticks(3);
    EXPECT_FALSE(shown(layer_InputConfirm));
    EXPECT_EQ(settings().get(text_KbUp)->number(), 87);
    EXPECT_EQ(settings().get(text_GpCancel)->number(), 1);
    EXPECT_EQ(menu->values->numbers[4], 0);
    EXPECT_GE(instance_lists[type_DustPuff].current_count, puffs + 27) << "three puffs a row";
}

TEST_F(MainMenuTest, TheSameInputsGiveTheSameTicks) {
    std::vector<uint64_t> runs[2];
    for (auto& hashes : runs) {
        start();
        for (int i = 0; i < 420; ++i) {
            if (i == 400) key("Return");
            tick();
            hashes.push_back(headless::state_hash(f));
        }
        runner.reset();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
