// The heads-up display of "1-1" (health pips and badge, the gold count-up, the skull-coin slots,
// the time-attack medal) and its checkpoints (claimed once on touch, the burst at every post,
// the snapshot request and the save icon for a second).
#include <string>

#include "global_fixture.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/objects/instance_list.h"
#include "services/dictionary/dictionary_object.h"

namespace {

using HudTest = GlobalLevelTest;

FrameObject* labelled(const RuntimeString& label) {
    InstanceList& texts = instance_lists[type_MenuText];
    for (uint32_t i = 1; i < texts.current_count; ++i) {
        if (string_equals(texts.current[i].instance->values->texts[0], label)) {
            return texts.current[i].instance;
        }
    }
    return nullptr;
}

std::string text_of(FrameObject* t) { return std::string(static_cast<SpriteFont*>(t)->text.view()); }

TEST_F(HudTest, HealthPipsFollowHealthAndTheBadgeHidesAtZero) {
    ASSERT_GT(count(type_HealthMeter), 0);
    s.Health = 4;
    Global_hud(f);
    RuntimeString four;
    concat_number(four, text_hp, 4);
    EXPECT_TRUE(as_sprite(first(type_HealthMeter)).is_animation_playing(four));
    s.Health = 0;
    Global_hud(f);
    InstanceList& badges = instance_lists[type_HealthBadge];
    for (uint32_t i = 1; i < badges.current_count; ++i) {
        EXPECT_FALSE(badges.current[i].instance->flags & flag_visible);
    }
    s.Health = 3;
    Global_hud(f);
    for (uint32_t i = 1; i < badges.current_count; ++i) {
        EXPECT_TRUE(badges.current[i].instance->flags & flag_visible);
    }
}

TEST_F(HudTest, CollectedGoldCountsUpElevenThenOneAtATime) {
    FrameObject* gold = labelled(text_Gold);
    ASSERT_NE(gold, nullptr);
    FrameObject& player = first(type_QuimboPlayer);
    player.values->numbers[player_value::State] = 0;
    gold->values->numbers[0] = 100;
    gold->values->numbers[1] = 0;
    player.values->numbers[14] = 40;
    // The display runs once per tick, from the body's every-tick event.
    auto hud_tick = [&] { tick(); };
    hud_tick();  // the first step comes at once
    EXPECT_EQ(player.values->numbers[14], 29);
    EXPECT_EQ(gold->values->numbers[0], 111);
    EXPECT_EQ(text_of(gold), "40+0100") << "the pending gold, then the amount shown";
    for (int32_t i = 0; i < 64 * 2; ++i) hud_tick();
    EXPECT_EQ(player.values->numbers[14], 0);
    s.Gold = 12345;
    hud_tick();
    hud_tick();
    EXPECT_EQ(text_of(gold), "12345");
}

TEST_F(HudTest, TheTimeAttackMedalFollowsTheParTimes) {
    s.TimeAttack = 1;
    auto& saves = static_cast<DictionaryObject&>(first(type_SaveDictionary));
    RuntimeString key;
    for (auto [suffix, par] : {std::pair{"BronzePar", 130}, {"SilverPar", 110}, {"GoldPar", 95}}) {
        key.assign(std::string_view("1-1"));
        key.append(std::string_view(suffix));
        saves.add_key_int(key, par);
    }
    FrameObject* medal = nullptr;
    InstanceList& icons = instance_lists[type_UiIcon];
    for (uint32_t i = 1; i < icons.current_count && medal == nullptr; ++i) {
        if (icons.current[i].instance->values->numbers[0] == 900) medal = icons.current[i].instance;
    }
    if (medal == nullptr) GTEST_SKIP() << "1-1 places no medal icon";
    s.Timer = 100;
    Global_hud(f);
    EXPECT_TRUE(as_sprite(*medal).is_animation_playing(text_TimeSilverAlt));
    EXPECT_TRUE(medal->flags & flag_visible);
    s.Timer = 95;
    Global_hud(f);
    EXPECT_TRUE(as_sprite(*medal).is_animation_playing(text_TimeSilverAlt)) << "exactly gold par keeps it";
    s.Timer = 131;
    Global_hud(f);
    EXPECT_FALSE(medal->flags & flag_visible);
}

TEST_F(HudTest, TouchingACheckpointClaimsItOnceWithABurstAtEveryPost) {
    ASSERT_GT(count(type_CheckpointTrigger), 0);
    FrameObject& trigger = first(type_CheckpointTrigger);
    FrameObject& player = first(type_QuimboPlayer);
    int32_t posts = count(type_CheckpointPost);
    int32_t bursts = count(type_CheckpointParticles);
    player.last_solid_contact = &trigger;  // a touch
    Global_checkpoints(f);
    EXPECT_EQ(trigger.values->numbers[0], 1);
    EXPECT_EQ(count(type_CheckpointParticles), bursts + posts);
    EXPECT_EQ(s.snapshot_requested, 1);
    EXPECT_TRUE(first(type_SaveIndicator).flags & flag_visible);
    s.snapshot_requested = 0;
    player.last_solid_contact = nullptr;
    Global_checkpoints(f);
    player.last_solid_contact = &trigger;
    Global_checkpoints(f);
    EXPECT_EQ(count(type_CheckpointParticles), bursts + posts) << "a claimed checkpoint bursts once";
    EXPECT_EQ(s.snapshot_requested, 0);
}

}  // namespace
