// The Global sheet's start-of-layout block in "1-1" and "2-A": HUD and menu pieces pinned to
// what carries them, the curtains, menu text spacing by language, the time-attack clean-up, the
// player's dirt material, the save of the current slot and the developer position restore.
#include <string>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/global_core.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/objects/instance_list.h"
#include "services/dictionary/dictionary_object.h"

namespace {

// The start-of-layout events of the Global sheet run, in their order, right after the layout
// has started (the dispatcher's table does not hold them yet).
struct LayoutStartTest : GlobalLevelTest {
    void SetUp() override {
        GlobalLevelTest::SetUp();
        run_layout_start();
    }
    void enter_and_start(int32_t frame) {
        enter(frame);
        run_layout_start();
    }
    void run_layout_start() {
        // No save slot in use: the save would leave the process-wide storage with a write that
        // only the main loop's storage hook completes, and it is not tested here.
        set_setting("CurrentSlot", 0);
        start_of_layout_Global_restore_event(f);
        start_of_layout_Global_level_reset(f);
        start_of_layout_Global_main(f);
        f.commit_instances();
        the_manager.set_time_scale(1.0f);
    }
};

FrameObject* pin_target(FrameObject& o, int32_t nth) {
    int32_t seen = 0;
    for (Behaviour* b : o.behaviours) {
        if (auto* pin = dynamic_cast<PinBehaviour*>(b)) {
            if (seen++ == nth) return pin->is_pinned() ? pin->target : nullptr;
        }
    }
    return nullptr;
}

FrameObject* labelled(const RuntimeString& label) {
    InstanceList& texts = instance_lists[type_MenuText];
    for (uint32_t i = 1; i < texts.current_count; ++i) {
        if (string_equals(texts.current[i].instance->values->texts[0], label)) {
            return texts.current[i].instance;
        }
    }
    return nullptr;
}

TEST_F(LayoutStartTest, MenuPiecesFollowTheFramesAndPanelsTheyBelongTo) {
    FrameObject* question = labelled(text_SubConfirm);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(pin_target(*question, 0), &first(type_MenuFrame));
    InstanceList& glyphs = instance_lists[type_InputGlyph];
    int32_t dialog_glyphs = 0;
    for (uint32_t i = 1; i < glyphs.current_count; ++i) {
        FrameObject* g = glyphs.current[i].instance;
        double role = g->values->numbers[0];
        if (role == 101 || role == 102) {
            ++dialog_glyphs;
            EXPECT_EQ(pin_target(*g, 0), &first(type_MenuFrame)) << "glyph " << role;
        }
    }
    EXPECT_GT(dialog_glyphs, 0);
    // The skull sockets ride the bottom HUD bar.
    InstanceList& sockets = instance_lists[type_SkullCoinSocket];
    for (uint32_t i = 1; i < sockets.current_count; ++i) {
        FrameObject* bar = pin_target(*sockets.current[i].instance, 0);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(static_cast<SpriteObject*>(bar)->is_animation_playing(text_Bottom));
    }
}

TEST_F(LayoutStartTest, TheCurtainsAreReadyAfterAFifthOfASecond) {
    InstanceList& curtains = instance_lists[type_Curtain];
    ASSERT_EQ(curtains.current_count, 3u);
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        auto* c = static_cast<SpriteObject*>(curtains.current[i].instance);
        EXPECT_EQ(c->x, c->frame == 0 ? 0 : 640);
        EXPECT_EQ(c->y, 0);
    }
    ticks(12);  // 0.1875 s
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        EXPECT_NE(curtains.current[i].instance->values->numbers[0], 1);
    }
    ticks(2);
    for (uint32_t i = 1; i < curtains.current_count; ++i) {
        EXPECT_EQ(curtains.current[i].instance->values->numbers[0], 1);
    }
}

TEST_F(LayoutStartTest, MenuTextSpacingFollowsTheLanguage) {
    struct Case {
        double language;
        int32_t spacing;
    };
    for (const Case& c : {Case{9, -2}, Case{12, 0}, Case{0, -4}, Case{20, -4}}) {
        set_setting("OptLanguage", c.language);
        enter_and_start(frame_1_1);
        EXPECT_EQ(static_cast<SpriteFont&>(first(type_MenuText)).character_spacing, c.spacing)
            << "language " << c.language;
    }
}

TEST_F(LayoutStartTest, TimeAttackRemovesTheCheckpointsAndShowsTheTimer) {
    ASSERT_GT(count(type_CheckpointTrigger), 0);
    s.TimeAttack = 1;
    enter_and_start(frame_1_1);
    EXPECT_EQ(count(type_CheckpointTrigger), 0);
    EXPECT_EQ(count(type_CheckpointPost), 0);
    EXPECT_EQ(count(type_Checkpoint), 0);
    EXPECT_TRUE(labelled(text_Timer)->flags & flag_visible);
}

// (The save of the slot in use goes to the storage, whose file a test must not write: the
// dictionary's play time is what is checked here.)
TEST_F(LayoutStartTest, ThePlayerDigsTheDirtOfItsWorldAndThePlayTimeIsStored) {
    FrameObject& player = first(type_QuimboPlayer);
    EXPECT_EQ(std::string(player.values->texts[player_value::GroundMaterialText].view()), "Dirt");

    auto& saves = static_cast<DictionaryObject&>(first(type_SaveDictionary));
    saves.add_key_int(text_TimeTotal, 0);
    s.GameTime = 125.5;
    enter_and_start(19);  // "2-A": no dirt of its own
    EXPECT_EQ(std::string(first(type_QuimboPlayer).values->texts[player_value::GroundMaterialText].view()),
              "Dirt1");
    EXPECT_EQ(value_to_number(*static_cast<DictionaryObject&>(first(type_SaveDictionary)).get(text_TimeTotal)),
              125.5);
}

TEST_F(LayoutStartTest, ADevelopmentBuildPutsThePlayerBackWhereTheToolsRememberedIt) {
    f.BuildType = text_Debug;
    s.DevPosX = 700;
    s.DevPosY = 500;
    s.DevCamX = 100;
    enter_and_start(frame_1_1);
    FrameObject& player = first(type_QuimboPlayer);
    EXPECT_EQ(player.x, 700);
    EXPECT_EQ(player.y, 500);
    EXPECT_EQ(player.values->numbers[player_value::State], 0);
    EXPECT_EQ(s.DevPosX, 0);
    EXPECT_EQ(s.DevCamX, 0);

    f.BuildType = text_Release;
    s.DevPosX = 900;
    enter_and_start(frame_1_1);
    EXPECT_NE(first(type_QuimboPlayer).x, 900);
    EXPECT_EQ(s.DevPosX, 900) << "a release build keeps the position unused";
}

}  // namespace
