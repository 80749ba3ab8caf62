// "Title Cards" played headless: the layout entered through the frame switch, then fixed ticks
// of 1/64 s (exact in binary, so wait times land on known ticks) with keys injected into the
// manager's key table. Checks the warning screen, the confirm inputs, the card order over time
// and the change to "Main Menu".
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/state_snapshot.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/language_refresh.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/support/test_scene.h"
#include "services/ajax/ajax.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"
#include "tools/language_file/language_file.h"

namespace {

constexpr double dt = 1.0 / 64.0;
constexpr int32_t ticks_per_second = 64;

// Layer indices of "Title Cards" (its layer ids are its indices).
constexpr int32_t qelmut = layer_Qelmut;
constexpr int32_t layer_0 = layer_Layer_0;
constexpr int32_t kv8 = layer_KV8;
constexpr int32_t hastrune = layer_Hastrune;
constexpr int32_t warning = layer_SeizureWarning;

struct TitleCardsTest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    static void SetUpTestSuite() {
        // The storage never reads or writes the player's preference folder here.
        static char program[] = "test";
        static char flag[] = "--resetls";
        static char* argv[] = {program, flag, nullptr};
        keep_command_line(2, argv);
    }

    void SetUp() override {
        the_manager.frames = &f;
        the_manager.restart_count = 7;  // the next layout start is a run's first
        the_manager.dt = dt;
        the_manager.keys = InputTable{};
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
        ASSERT_TRUE(the_manager.set_frame(0));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 0);
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
        if (pad_ != nullptr) platform_shutdown();
    }

    void tick() {
        if (pad_ != nullptr) {
            pump_events();
            Gamepad::update();
        }
        f.update(dt);
        the_manager.keys.age();
    }
    // A virtual game controller as pad 1 (the platform layer started for it).
    void attach_pad(const char* name) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform_init();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.vendor_id = 0x1111;
        desc.product_id = 0x2222;
        desc.name = name;
        int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (pad_ == nullptr) pad_ = SDL_JoystickOpen(index);
        ASSERT_NE(pad_, nullptr);
        SDL_JoystickSetVirtualAxis(pad_, 4, -32768);  // triggers at rest
        SDL_JoystickSetVirtualAxis(pad_, 5, -32768);
    }
    // One tick with an SDL controller button going down in it, then let go.
    void tick_pushing(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad_, button, 1);
        tick();
        SDL_JoystickSetVirtualButton(pad_, button, 0);
        tick();
    }
    SDL_Joystick* pad_ = nullptr;
    void ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) tick();
    }
    // One tick with `key` going down in it, then the key let go.
    void tick_pressing(int32_t key) {
        the_manager.add_key(key, true);
        tick();
        the_manager.add_key(key, false);
        the_manager.keys.age();
    }

    bool shown(int32_t layer) { return f.layer(layer).visible != 0; }
    // The visible layers, back to front, as their indices.
    std::string visible_layers() {
        std::string out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            if (shown(i)) out += std::to_string(i);
        }
        return out;
    }
    SpriteObject& confirm_glyph() {
        InstanceList& glyphs = instance_lists[type_InputGlyph];
        for (uint32_t i = 1; i < glyphs.current_count; ++i) {
            FrameObject* o = glyphs.current[i].instance;
            if (o->values->numbers[0] == 101) return *static_cast<SpriteObject*>(o);
        }
        ADD_FAILURE() << "no confirm prompt";
        return null_sprite_object();
    }
    FrameObject& first(int32_t type) {
        InstanceList& list = instance_lists[type];
        EXPECT_GE(list.current_count, 2u);
        return *list.current[1].instance;
    }
    DictionaryObject& settings() {
        DictionaryObject* d = settings_dictionary();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Lets the prompt appear, then confirms with Return: the tick of the confirm.
    void confirm_after_prompt() {
        ticks(ticks_per_second);
        ASSERT_TRUE(confirm_glyph().flags & flag_visible);
        tick_pressing(SDLK_RETURN);
        ASSERT_FALSE(shown(warning));
    }
};

TEST_F(TitleCardsTest, TheLayoutStartsOnTheWarningAloneAndShowsThePromptAfterOneSecond) {
    EXPECT_EQ(s.included_sheets & sheet_bits_mask,
              (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_TitleCardsES));
    EXPECT_EQ(visible_layers(), "4");
    EXPECT_FLOAT_EQ(static_cast<SpriteObject&>(first(type_QelmutLogo)).scale_x, 0.3f);

    ticks(ticks_per_second - 1);
    EXPECT_FALSE(confirm_glyph().flags & flag_visible) << "still hidden just before 1 s";
    tick();
    EXPECT_TRUE(confirm_glyph().flags & flag_visible) << "shown on the tick of 1 s";
    EXPECT_EQ(visible_layers(), "4");
}

TEST_F(TitleCardsTest, ConfirmingBeforeThePromptShowsDoesNothing) {
    ticks(10);
    tick_pressing(SDLK_RETURN);
    ticks(ticks_per_second * 5);
    EXPECT_EQ(visible_layers(), "4");
    EXPECT_EQ(f.requested_frame, -1);
}

// Every keyboard input that confirms, once the prompt is up.
struct KeyCase {
    const char* name;
    int32_t kb_confirm;  // the "KbConfirm" binding (a Windows virtual-key code), 0: none
    int32_t key;         // the SDL key that goes down
    bool confirms;
};
const KeyCase key_cases[] = {
    {"Return", 0, SDLK_RETURN, true},
    {"the bound key", 0x5A, SDLK_z, true},
    {"the bound key as Return", 13, SDLK_RETURN, true},
    {"an unbound key", 0x5A, SDLK_x, false},
    {"a key with no binding set", 0, SDLK_z, false},
};

TEST_F(TitleCardsTest, ReturnAndTheBoundConfirmKeyDismissTheWarning) {
    for (const KeyCase& c : key_cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // the layout entered afresh for each case
        if (c.kb_confirm != 0) {
            settings().add_key_int(text_KbConfirm, c.kb_confirm);
        } else {
            settings().erase(text_KbConfirm);
        }
        ticks(ticks_per_second);
        tick_pressing(c.key);
        EXPECT_EQ(shown(warning), !c.confirms);
        EXPECT_EQ(shown(hastrune), c.confirms);
        if (c.confirms) {
            EXPECT_EQ(f.layer(hastrune).opacity, 1.0f);
        }
        EXPECT_EQ(s.InputType, 1) << "any key switches the prompts to the keyboard";
    }
}

TEST_F(TitleCardsTest, TheLayoutStartFillsTheMissingSettingsAndKeepsThePresentOnes) {
    DictionaryObject& d = settings();
    EXPECT_EQ(d.size(), 46u);
    EXPECT_EQ(d.get(text_KbConfirm)->number(), 32) << "Space";
    EXPECT_EQ(d.get(text_GpJump)->number(), 0);
    EXPECT_EQ(d.get(text_GpCancel)->number(), 1);
    ASSERT_TRUE(d.get(text_Slot2Name)->is_text());
    EXPECT_EQ(d.get(text_Slot2Name)->text().view(), "New Game");

    d.add_key_int(text_KbJump, 88);
    d.erase(text_GpDrill);
    ASSERT_TRUE(the_manager.set_frame(0));  // the Title Cards again, same run
    f.current_frame->on_start(f);
    EXPECT_EQ(settings().get(text_KbJump)->number(), 88);
    EXPECT_EQ(settings().get(text_GpDrill)->number(), 7);
    EXPECT_EQ(settings().size(), 46u);

    ticks(ticks_per_second);
    tick_pressing(SDLK_SPACE);
    EXPECT_EQ(visible_layers(), "3") << "the default confirm key";
}

// Pad 1's confirm inputs once the prompt is up: Start always, the jump binding unless A and B
// are swapped, the cancel binding only then.
struct PadCase {
    const char* name;
    double swap_ab;
    SDL_GameControllerButton button;
    bool confirms;
};
const PadCase pad_cases[] = {
    {"Start", 0, SDL_CONTROLLER_BUTTON_START, true},
    {"Start, swapped", 1, SDL_CONTROLLER_BUTTON_START, true},
    {"the jump button", 0, SDL_CONTROLLER_BUTTON_A, true},
    {"the jump button, swapped", 1, SDL_CONTROLLER_BUTTON_A, false},
    {"the cancel button, swapped", 1, SDL_CONTROLLER_BUTTON_B, true},
    {"the cancel button", 0, SDL_CONTROLLER_BUTTON_B, false},
    {"another button", 0, SDL_CONTROLLER_BUTTON_Y, false},
};

TEST_F(TitleCardsTest, StartAndTheConfirmBindingOfPadOneDismissTheWarning) {
    attach_pad("PS4 Controller");
    tick();
    EXPECT_EQ(s.ButtonType, 2) << "a PlayStation pad connected";
    tick();
    EXPECT_EQ(confirm_glyph().frame, 2) << "the prompt draws the pad family's picture";
    for (const PadCase& c : pad_cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        f.SwapAB = c.swap_ab;
        ticks(ticks_per_second);
        tick_pushing(c.button);
        EXPECT_EQ(visible_layers(), c.confirms ? "3" : "4");
        EXPECT_EQ(s.InputType, 0) << "a pad press switches the prompts to the pad";
    }
}

TEST_F(TitleCardsTest, ShoulderAndBackOpenTheDeveloperMenuInADebugBuildOnly) {
    attach_pad("Test Pad");
    tick();
    EXPECT_EQ(s.ButtonType, 0);
    f.BuildType = text_Release;
    SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_BACK, 1);
    ticks(3);
    EXPECT_EQ(f.frame_index, 0);
    f.BuildType = text_Debug;
    tick();
    EXPECT_EQ(f.requested_frame, 37) << "requested by the sheet's events";
    tick();
    EXPECT_EQ(f.frame_index, 37) << "and made by the next tick's frame switch";
}

TEST_F(TitleCardsTest, TheCardsFollowEachOtherAndEndInTheMainMenu) {
    confirm_after_prompt();
    // Times from the tick of the confirm, in ticks of 1/64 s, and the visible layers then.
    struct Step {
        int32_t tick;
        const char* layers;
    };
    const Step steps[] = {
        {4 * 64 - 1, "3"},  // the publisher's card
        {5 * 64 - 1, "3"},
        {5 * 64, "2"},       // the runtime maker's card at 5 s
        {9 * 64 - 1, "2"},
        {9 * 64, "01"},      // the studio card with the scanlines at 9 s
        {16 * 64, "01"},
    };
    int32_t at = 0;
    for (const Step& step : steps) {
        ticks(step.tick - at);
        at = step.tick;
        EXPECT_EQ(visible_layers(), step.layers) << "tick " << step.tick;
    }

    // 16.6 s (0.4 s, 3 s and 0.2 s waits after 13 s, each rounded up to whole ticks): the
    // change to "Main Menu" is requested by a wait, and the same tick's frame switch makes it.
    const int32_t request_tick = 13 * 64 + 26 + 3 * 64 + 13;
    ticks(request_tick - 1 - at);
    EXPECT_EQ(f.frame_index, 0);
    tick();
    EXPECT_EQ(f.frame_index, 1);
    EXPECT_EQ(s.included_sheets & sheet_bits_mask,
              (1u << sheet_DataSetup) | (1u << sheet_MainMenuES));
}

// The sounds each card asks for, in order (no sound bank here: each request is logged as a name
// the bank lacks).
std::vector<std::string> sounds_asked(const std::string& log) {
    std::vector<std::string> names;
    const std::string mark = "Invalid name: ";
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        size_t start = at + mark.size();
        names.push_back(log.substr(start, log.find('\n', start) - start));
    }
    return names;
}

TEST_F(TitleCardsTest, TheCardsPlayTheirSoundsAtTheirTimesAndTheMutedJingleIsLeftOut) {
    using Names = std::vector<std::string>;
    for (double mute : {0.0, 100.0}) {
        SCOPED_TRACE(mute);
        SetUp();
        s.MuteSFX = mute;
        confirm_after_prompt();
        LogCapture log;
        ticks(4 * 64 - 1);
        EXPECT_EQ(sounds_asked(log.text()), Names{});
        tick();  // 4 s
        EXPECT_EQ(sounds_asked(log.text()), mute == 0 ? Names{"narling2"} : Names{});
        LogCapture studio;
        ticks(5 * 64);  // 9 s
        EXPECT_EQ(sounds_asked(studio.text()), (Names{"wobbix_shoptheme", "qelmut", "glitch0"}));
        LogCapture end;
        ticks(4 * 64 + 26 + 3 * 64);  // 16.4 s
        EXPECT_EQ(sounds_asked(end.text()), (Names{"glitch2", "glitch1"}));
    }
}

TEST_F(TitleCardsTest, TheStudioLogoFadesInGlitchesAndSavesTheSettingsOnce) {
    confirm_after_prompt();
    ticks(9 * 64);
    FrameObject& logo = first(type_QelmutLogo);
    FrameObject& mask = first(type_ScreenMask);
    EXPECT_EQ(logo.opacity, 0.0f) << "reset on the card's first tick";
    EXPECT_EQ(mask.opacity, 0.0f);
    ticks(2 * 64);  // 11 s: 15 % and 3 % per second
    EXPECT_NEAR(logo.opacity, 0.30, 0.005);
    EXPECT_NEAR(mask.opacity, 0.06, 0.005);
    FrameObject& tiles = first(type_CommonTilesC);
    EXPECT_TRUE(tiles.y == 0.0 || tiles.y == 0.5);
    EXPECT_GE(tiles.opacity, 0.01f);
    EXPECT_LE(tiles.opacity, 0.05f);

    ticks(2 * 64);  // 13 s: the glitch, the settings saved into "ProfileData"
    EXPECT_NEAR(logo.opacity, 0.2 + 0.15 * dt, 1e-6) << "20 %, then the tick's fade step";
    EXPECT_TRUE(local_storage().is_write_pending());
    ticks(26);  // 13.4 s
    EXPECT_EQ(logo.opacity, 1.0f);
    EXPECT_EQ(mask.opacity, 0.7f);
}

TEST_F(TitleCardsTest, ConfirmingAgainDuringTheCardsChangesNothing) {
    confirm_after_prompt();
    ticks(2 * 64);
    tick_pressing(SDLK_RETURN);
    EXPECT_EQ(visible_layers(), "3");
    ticks(3 * 64);
    tick_pressing(SDLK_RETURN);
    EXPECT_EQ(visible_layers(), "2") << "the cards keep their own pace";
}

TEST_F(TitleCardsTest, WithoutAConfirmTheWarningGivesWayAfterFortySeconds) {
    ticks(40 * 64 - 1);
    EXPECT_EQ(visible_layers(), "4");
    tick();
    EXPECT_EQ(visible_layers(), "3");
    EXPECT_EQ(f.layer(hastrune).opacity, 1.0f);
    ticks(5 * 64);
    EXPECT_EQ(visible_layers(), "2");
}

TEST_F(TitleCardsTest, ThePromptShowsTheBoundKeyOrButton) {
    settings().add_key_int(text_KbConfirm, 13);
    settings().add_key_int(text_GpJump, 1);
    settings().add_key_int(text_GpCancel, 0);
    tick();
    EXPECT_TRUE(confirm_glyph().is_animation_playing(RuntimeString("g1"))) << "pad: jump button";
    f.SwapAB = 1;
    tick();
    EXPECT_TRUE(confirm_glyph().is_animation_playing(RuntimeString("g0"))) << "swapped: cancel";
    tick_pressing(SDLK_a);
    EXPECT_TRUE(confirm_glyph().is_animation_playing(RuntimeString("k13"))) << "keyboard";

    // The handheld build always shows the cancel binding's button, in its own drawing.
    f.Platform = text_nx;
    settings().add_key_int(text_GpCancel, 3);
    tick();
    tick();
    EXPECT_TRUE(confirm_glyph().is_animation_playing(RuntimeString("g3")));
    EXPECT_EQ(confirm_glyph().frame, 1);
}

// The prompt's drawing family follows the exact name of the pad that connects.
TEST_F(TitleCardsTest, APadThatConnectsChoosesThePromptFamilyByItsExactName) {
    struct Case {
        const char* name;
        double family;
    };
    const Case cases[] = {
        {"Nintendo Switch Pro Controller", 1}, {"Nintendo Switch Joy-Con (LR)", 1},
        {"PS5 Controller", 2},                 {"ps4 controller", 0},
        {"PS4 Controller ", 0},                {"Generic Pad", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s.ButtonType = 7;
        attach_pad(c.name);
        tick();
        EXPECT_EQ(s.ButtonType, c.family);
        SDL_JoystickDetachVirtual(0);
        tick();
        EXPECT_EQ(s.ButtonType, 0) << "a pad went away";
        platform_shutdown();
        pad_ = nullptr;
    }
}

TEST_F(TitleCardsTest, F2OpensTheDeveloperMenuOnlyInADebugBuild) {
    f.BuildType = text_Release;
    tick_pressing(SDLK_F2);
    EXPECT_EQ(f.frame_index, 0);
    f.BuildType = text_Debug;
    tick_pressing(SDLK_F2);
    EXPECT_EQ(f.frame_index, 37) << "requested by the tick-begin block, switched the same tick";
}

TEST_F(TitleCardsTest, IncludingAgainInTheSameLayoutStartResetsNothing) {
    ticks(3);
    TitleCardsEventState& state = title_cards_state();
    state.once_sequence_start = 5;
    sheet_TitleCardsES_include(f);
    sheet_DataSetup_include(f);
    sheet_Base_include(f);
    EXPECT_EQ(state.once_sequence_start, 5);
    EXPECT_EQ(s.run_guard[sheet_TitleCardsES], 2) << "the last tick's count, not -1";
}

TEST_F(TitleCardsTest, ASavedProfileSetsTheMutesTheResolutionAndTheLanguage) {
    the_manager.window_created = true;  // no window to switch: the display stays windowed
    the_manager.fullscreen = false;
    DictionaryObject& d = settings();
    d.add_key_int(text_OptDisplay, 0);
    d.add_key_int(text_OptVolBGM, 25);
    d.add_key_string(text_OptVolSFX, RuntimeString(" 25 "));  // a text holding one number
    d.add_key_int(text_OptResMode, 1);
    d.add_key_int(text_OptLanguage, 9);
    LogCapture log;
    TitleCardsES_apply_profile(f);
    EXPECT_EQ(s.MuteBGM, 100);
    EXPECT_EQ(s.MuteSFX, 100);
    EXPECT_NE(log.text().find("Set canvas size not implemented: 1280 720"), std::string::npos);
    EXPECT_EQ(static_cast<SpriteObject&>(first(type_LanguageScreen)).frame, 9);

    d.add_key_string(text_OptVolBGM, RuntimeString("loud"));  // no number: no mute row holds
    d.add_key_int(text_OptVolSFX, 3);
    d.add_key_int(text_OptResMode, 4);
    d.add_key_int(text_OptLanguage, 14);
    LogCapture quiet;
    TitleCardsES_apply_profile(f);
    EXPECT_EQ(s.MuteBGM, 100);
    EXPECT_EQ(s.MuteSFX, 0);
    EXPECT_EQ(quiet.text().find("Set canvas size"), std::string::npos);
    EXPECT_EQ(static_cast<SpriteObject&>(first(type_LanguageScreen)).frame, 9);
}

// A language file as the AJAX extension delivers it at the start of a tick.
void deliver_language_file(const char* json) {
    ajax().post_result(ajax_tag_language, json, false);
    ajax().complete_requests();
}

const char* const language_file =
    R"({"c2dictionary":true,"data":{"Autosave1":"Do not switch off","Autosave2":"while saving",)"
    R"("Start":"Comenzar","Adventure":"Aventura","NewGame":7}})";

TEST_F(TitleCardsTest, AnArrivingLanguageFileRewritesTheAutosaveNotice) {
    struct Case {
        int32_t language;
        int32_t spacing;
    };
    for (Case c : {Case{0, -4}, Case{9, -2}, Case{12, 0}, Case{7, -4}}) {
        SCOPED_TRACE(c.language);
        settings().add_key_int(text_OptLanguage, c.language);
        deliver_language_file(language_file);
        auto& notice = static_cast<SpriteFont&>(first(type_UIText));
        EXPECT_EQ(notice.text.view(), "Do not switch off\nwhile saving");
        EXPECT_EQ(notice.character_spacing, c.spacing);
    }
    deliver_language_file("not a dictionary");
    EXPECT_EQ(static_cast<SpriteFont&>(first(type_UIText)).text.view(), "0\n0");
}

TEST_F(TitleCardsTest, InTheMainMenuTheFileFillsTheTextDictionary) {
    ASSERT_TRUE(the_manager.set_frame(1));
    f.current_frame->on_start(f);
    f.commit_instances();
    deliver_language_file(language_file);
    DictionaryObject* texts = nullptr;
    InstanceList& list = instance_lists[type_TextDictionary];
    ASSERT_GE(list.instance_count, 2);
    texts = static_cast<DictionaryObject*>(list.storage[1].instance);
    EXPECT_EQ(texts->get(RuntimeString("Start"))->text().view(), "Comenzar");
}

// A game folder holding the English language file as the build writes it; the working
// directory while the object lives, as the game folder is for the game.
class GameFolderWithEnglishFile {
public:
    GameFolderWithEnglishFile() {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "language-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::ofstream(path_ / "english.txt", std::ios::binary) << english_language_file();
        fs::current_path(path_);
    }
    ~GameFolderWithEnglishFile() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_, path_;
};

std::string dictionary_text(int32_t type, const char* key) {
    InstanceList& list = instance_lists[type];
    if (list.instance_count < 2) return "(no dictionary)";
    const Value* v = static_cast<DictionaryObject*>(list.storage[1].instance)->get(RuntimeString(key));
    return v->is_text() ? std::string(v->text().view()) : "(number)";
}

TEST_F(TitleCardsTest, AMissingLanguageFileKeepsTheEnglishTextsAndTheGameFolderFileLoads) {
    GameFolderWithEnglishFile folder;
    const std::string english_notice =
        "This game uses an autosave feature.\nDo not close the game while this icon is visible.";
    // No file for the system's language: the failed read is logged, the notice and the texts
    // stay the English defaults.
    {
        LogCapture log;
        f.SystemLanguage = text_german;
        ASSERT_TRUE(the_manager.set_frame(0));
        f.current_frame->on_start(f);
        ajax().complete_requests();
        EXPECT_NE(log.text().find("Could not load file ./german.txt"), std::string::npos);
    }
    EXPECT_EQ(static_cast<SpriteObject&>(first(type_LanguageScreen)).frame, 6) << "German chosen";
    EXPECT_EQ(dictionary_text(type_TextDictionary, "Start"), "Start");
    EXPECT_EQ(dictionary_text(type_TextDictionary, "CurrentLanguage"), "English");
    EXPECT_EQ(static_cast<SpriteFont&>(first(type_UIText)).text.view(), english_notice);

    // English: the file the build puts in the game folder is read and fills the dictionary.
    {
        LogCapture log;
        f.SystemLanguage = text_english;
        ASSERT_TRUE(the_manager.set_frame(0));
        f.current_frame->on_start(f);
        InstanceList& list = instance_lists[type_TextDictionary];
        ASSERT_GE(list.instance_count, 2);
        auto* texts = static_cast<DictionaryObject*>(list.storage[1].instance);
        texts->clear();  // so every text below comes from the file
        ajax().complete_requests();
        EXPECT_NE(log.text().find("AJAX: Request file: 2 english.txt"), std::string::npos);
        EXPECT_EQ(log.text().find("Could not load file"), std::string::npos) << log.text();
        EXPECT_EQ(texts->size(), 197u);
    }
    EXPECT_EQ(dictionary_text(type_TextDictionary, "Start"), "Start");
    EXPECT_EQ(dictionary_text(type_TextDictionary, "Sticker110"), "Junk 4");
    EXPECT_EQ(static_cast<SpriteFont&>(first(type_UIText)).text.view(), english_notice);
}

std::vector<bool> fullscreen_requests;

TEST_F(TitleCardsTest, EnteringAgainAppliesTheStoredOptionsBeforeTheDefaultsAreFilled) {
    EXPECT_EQ(s.MuteBGM, 0) << "the first layout found Settings empty";
    PlatformSeams saved_seams = platform_seams;
    platform_seams.request_fullscreen = [](bool on) { fullscreen_requests.push_back(on); };
    fullscreen_requests.clear();
    the_manager.window_created = true;
    the_manager.fullscreen = false;
    DictionaryObject& d = settings();
    d.add_key_int(text_OptVolBGM, 25);
    d.add_key_int(text_OptVolSFX, 30);  // beyond the range: the sound mute stays as it was
    d.add_key_string(text_OptScreenshake, RuntimeString("0.5x"));
    s.MuteSFX = 100;

    ASSERT_TRUE(the_manager.set_frame(0));
    f.current_frame->on_start(f);
    EXPECT_EQ(s.MuteBGM, 100);
    EXPECT_EQ(s.MuteSFX, 100);
    EXPECT_EQ(s.Screenshake, 0.5) << "the leading number of a text";
    EXPECT_EQ(fullscreen_requests, std::vector<bool>{true}) << "the default display mode";
    platform_seams = saved_seams;
}

TEST_F(TitleCardsTest, F11TogglesTheDisplayModeAndStoresIt) {
    PlatformSeams saved_seams = platform_seams;
    platform_seams.request_fullscreen = [](bool on) { fullscreen_requests.push_back(on); };
    fullscreen_requests.clear();
    the_manager.window_created = true;
    the_manager.fullscreen = false;
    ASSERT_FALSE(is_fullscreen_mode());
    settings().add_key_int(text_OptDisplay, 0);
    // The key's block schedules the toggle 0.001 s later: the same tick's waits run it.
    tick_pressing(SDLK_F11);
    EXPECT_EQ(settings().get(text_OptDisplay)->number(), 1);
    EXPECT_EQ(fullscreen_requests, std::vector<bool>{true});
    platform_seams = saved_seams;
}

int body_runs = 0;
void counting_body(Frames&) { ++body_runs; }

TEST_F(TitleCardsTest, AHandlerWrapperRunsItsBodyOncePerTickAndAnswersASnapshotRequest) {
    body_runs = 0;
    s.run_guard[sheet_2_AES] = -1;
    saved_state().counts.clear();
    run_sheet_once(f, sheet_2_AES, counting_body);
    s.snapshot_requested = 1;
    run_sheet_once(f, sheet_2_AES, counting_body);
    EXPECT_EQ(body_runs, 1);
    EXPECT_EQ(s.snapshot_requested, 1) << "a wrapper that returns early leaves the request";
    tick();
    EXPECT_EQ(s.snapshot_requested, 0) << "answered by the Title Cards wrapper";
    EXPECT_EQ(saved_state().counts.size(), snapshot_type_count) << "the snapshot was taken";
    run_sheet_once(f, sheet_2_AES, counting_body);
    EXPECT_EQ(body_runs, 2);
}

}  // namespace
