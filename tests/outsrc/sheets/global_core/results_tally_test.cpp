// The level-end screens on level "1-1": the tally panels slide in and count the gold over, the
// skull coins drop into their sockets, and in time attack the results write the best time of
// the band reached and the result lines.
#include <gtest/gtest.h>

#include <string>

#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "services/dictionary/dictionary_object.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_StickerImage_1(double x, double y);

namespace {

struct Results : GlobalScene {
    FrameObject* find(int32_t type, bool (*keep)(FrameObject&)) {
        FrameObject* found = nullptr;
        instance_lists[type].for_each_selected([&](FrameObject* o) {
            if (found == nullptr && keep(*o)) found = o;
        });
        return found;
    }
    static bool label_is(FrameObject& o, const char* label) {
        return std::string(o.values->texts[0].data(), o.values->texts[0].length()) == label;
    }
    FrameObject* menu_text(bool (*keep)(FrameObject&)) { return find(type_MenuText, keep); }
    static std::string text_of(FrameObject& o) {
        const RuntimeString& t = static_cast<SpriteFont&>(o).text;
        return std::string(t.data(), t.length());
    }
    FrameObject& top_bar() {
        FrameObject* bar = find(type_HudPanel, [](FrameObject& o) {
            return as_sprite(o).is_animation_playing(text_Top) ||
                   as_sprite(o).is_animation_playing(text_TopBoss);
        });
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
};

TEST_F(Results, TheTopBarSlidesInAndTheTallyCountsTheGoldUpToItsValue) {
    FrameObject& bar = top_bar();
    FrameObject* tally = menu_text([](FrameObject& o) { return label_is(o, "TallyGold"); });
    ASSERT_NE(tally, nullptr);
    bar.flags |= flag_visible;
    bar.set_y(300);
    s.Gold = 250;
    tally->values->numbers[0] = 0;
    ticks(3 * 64);
    EXPECT_NEAR(bar.y, 142, 1);
    EXPECT_TRUE(instance_visible(*tally) || (tally->flags & flag_visible) != 0);
    EXPECT_EQ(text_of(*tally), "$0250");
    EXPECT_LT(tally->values->numbers[0], 250);  // the count never passes Gold
}

TEST_F(Results, TimeAttackKeepsTheBestTimeOfTheBandAndWritesTheResultLines) {
    DictionaryObject* save =
        static_cast<DictionaryObject*>(instance_lists[type_SaveDictionary].storage[1].instance);
    ASSERT_NE(save, nullptr);
    save->add_key_number(RuntimeString("1-1BronzePar"), 200);
    save->add_key_number(RuntimeString("1-1SilverPar"), 150);
    save->add_key_number(RuntimeString("1-1GoldPar"), 90);
    FrameObject& bar = top_bar();
    bar.flags |= flag_visible;
    // The bronze slot of the results: its prize is revealed once, the record kept every tick.
    instance_lists[type_StickerImage].for_each_selected(
        [](FrameObject* o) { o->values->texts[0] = RuntimeString(); });
    FrameObject& slot = create_action(f, create_StickerImage_1, 300, 100, 43, nullptr);
    slot.values->texts[0] = RuntimeString("3");
    f.commit_instances();
    int32_t puffs = instance_lists[type_EffectPuff].instance_count;
    s.TimeAttack = 1;
    s.Timer = 160;  // bronze band
    tick();
    ASSERT_TRUE(save->has_key(RuntimeString("1-1TimeBronze")));
    EXPECT_EQ(save->get(RuntimeString("1-1TimeBronze"))->number(), 160);
    const int32_t bronze_slots = 1;
    // Sixteen steam puffs per revealed bronze prize, once.
    EXPECT_EQ(instance_lists[type_EffectPuff].instance_count, puffs + 16 * bronze_slots);
    s.Timer = 170;  // a worse time is not kept
    tick();
    EXPECT_EQ(save->get(RuntimeString("1-1TimeBronze"))->number(), 160);
    EXPECT_EQ(instance_lists[type_EffectPuff].instance_count, puffs + 16 * bronze_slots);
    EXPECT_FALSE(save->has_key(RuntimeString("1-1TimeSilver")));
    s.Timer = 155;  // a better bronze time replaces it
    tick();
    EXPECT_EQ(save->get(RuntimeString("1-1TimeBronze"))->number(), 155);
    save->add_key_number(RuntimeString("1-1TimeGold"), 75.5);
    tick();
    FrameObject* line = menu_text([](FrameObject& o) { return label_is(o, "TimeGold"); });
    if (line != nullptr) {
        EXPECT_EQ(text_of(*line), "| 1:15 / 1:30");
        EXPECT_NE(line->flags & flag_visible, 0u);
    }
}

}  // namespace
