// The player character, the camera focus and the HUD pieces as their creators build them.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

class PlayerHud : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&QuimboPlayer_type_info, &CameraFocus_type_info,
                                         &Boss4DecorB_type_info, &QuimboHudIcon_type_info,
                                         &HudPanel_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 77u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(PlayerHud, EveryTypeHasItsNumberOfConfigurations) {
    EXPECT_EQ(QuimboPlayer_config_count, 4u);
    EXPECT_EQ(CameraFocus_config_count, 1u);
    EXPECT_EQ(Boss4DecorB_config_count, 1u);
    EXPECT_EQ(QuimboHudIcon_config_count, 1u);
    EXPECT_EQ(HudPanel_config_count, 2u);
}

// The four players differ only in their state value, look, size and whether they move.
TEST_F(PlayerHud, PlayersShareTheirValuesAndBehaviours) {
    const struct {
        FrameObject* (*create)(double, double);
        double state;
        const char* animation;
        float width;
        bool moves;
    } cases[] = {{create_QuimboPlayer_1, 6, "Idle", 28, true},
                 {create_QuimboPlayer_2, 111, "Idle", 28, true},
                 {create_QuimboPlayer_3, 111, "Outro1", 60, false},
                 {create_QuimboPlayer_4, 111, "Gesture", 392.0f / 3.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        SpriteObject& p = make(c.create, 3.5, -2.25);
        EXPECT_EQ(p.type_id, type_QuimboPlayer);
        EXPECT_EQ(p.x, 3.5);
        EXPECT_EQ(p.families[0], family_QuimboForms);
        EXPECT_EQ(p.families[1], 0);
        EXPECT_STREQ(p.animation->name, c.animation);
        EXPECT_EQ(p.scale_x, c.width / 20.0f);
        EXPECT_EQ(p.animation_count, 32u);
        EXPECT_EQ(p.animation_flags & animation_stopped, 0);
        EXPECT_NE(p.on_frame_changed, nullptr);
        EXPECT_EQ(p.destroy_hooks, nullptr);
        // Every value but the state.
        const double values[35] = {1, c.state, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 400, 0, 0,   0, 0,
                                   1, 1,       0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,   0, 0.4, 0};
        for (int i = 0; i < 35; ++i) EXPECT_EQ(p.values->numbers[i], values[i]) << "value " << i;
        EXPECT_EQ(std::string(p.values->texts[0].data(), p.values->texts[0].length()), "Dirt1");
        // Four colour replacements and the tint: chain 5 with 31 parameters.
        EXPECT_EQ(p.effect_bits, 0x50u);
        EXPECT_EQ(p.effect_params->chain_id, 5);
        EXPECT_EQ(p.effect_params->used_count(), 31);
        EXPECT_EQ(p.effect_params->get(0x30000, -1), 30.0);
        EXPECT_EQ(p.effect_params->get(0x20002, -1), 53.0);
        EXPECT_EQ(p.effect_params->get(0x60003, -1), 0.01);
        EXPECT_EQ(p.effect_params->get(0x4, -1), 1.0);
        EXPECT_EQ(p.effect_params->get(0x10004, -1), 0.0);
        EXPECT_EQ(p.effect_params->get(0x20004, -1), 0.0);
        EXPECT_EQ(p.effect_params->get(0x30004, -1), -1.0);

        auto* platform = dynamic_cast<PlatformBehaviour*>(p.behaviours[0]);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->max_speed, 150.0f);
        EXPECT_EQ(platform->acceleration, 800.0f);
        EXPECT_EQ(platform->deceleration, 500.0f);
        EXPECT_EQ(platform->jump_strength, 400.0f);
        EXPECT_EQ(platform->gravity, 1000.0f);
        EXPECT_EQ(platform->max_fall_speed, 800.0f);
        EXPECT_EQ(platform->double_jump_allowed, 0);
        EXPECT_EQ(platform->enabled, c.moves ? 1 : 0);
        EXPECT_EQ(platform->down_y, 1.0f);
        EXPECT_NE(platform->on_jump, nullptr);
        EXPECT_NE(platform->on_landed, nullptr);
        auto* step = dynamic_cast<StepMovementBehaviour*>(p.behaviours[1]);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->enabled, 1);
        EXPECT_EQ(step->step_size, 5);
        EXPECT_EQ(step->on_step, nullptr);
        auto* sight = dynamic_cast<LineOfSightBehaviour*>(p.behaviours[2]);
        ASSERT_NE(sight, nullptr);
        EXPECT_EQ(sight->obstacle_mode, 0);
        EXPECT_EQ(sight->range, 10000.0f);
        EXPECT_EQ(sight->cone, 360.0f);
        EXPECT_EQ(sight->obstacle_type_ids[0], -1);
        EXPECT_EQ(sight->obstacle_family_ids[4], -1);
        EXPECT_EQ(p.behaviours[3], nullptr);
    }
    EXPECT_EQ(random_seed, 77u);  // no draw
}

// Animations the table gives with uneven frames: "Stand" loops back to frame 19, "Outro2" holds
// its seventh frame twelve steps, "Outro3" is one frame that stays put.
TEST_F(PlayerHud, PlayerAnimationTableKeepsItsUnevenRows) {
    const AnimationEntry* a = QuimboPlayer_type_info.animations;
    EXPECT_STREQ(a[23].name, "Stand");
    EXPECT_EQ(a[23].repeat_to, 19);
    EXPECT_EQ(a[23].frame_count, 23u);
    EXPECT_EQ(a[23].frames[3].image_id, 9256);
    EXPECT_EQ(a[23].frames[22].image_id, 9275);
    EXPECT_STREQ(a[24].name, "Shock1");
    EXPECT_EQ(a[24].frames[7].image_id, 9281);
    EXPECT_EQ(a[24].frames[8].duration, 4.0f);
    EXPECT_EQ(a[25].repeat_count, 8);
    EXPECT_EQ(a[25].frames[0].image_point_count, 1);  // "hair" only
    EXPECT_STREQ(a[29].name, "Threaten2");
    EXPECT_EQ(a[29].frames[1].image_id, 9361);
    EXPECT_EQ(a[29].frames[24].image_id, 9369);
    EXPECT_EQ(a[30].frames[6].duration, 12.0f);
    EXPECT_EQ(a[30].frames[20].duration, 0.8f);
    EXPECT_EQ(a[30].frames[22].image_id, 9388);
    EXPECT_EQ(a[31].frame_count, 1u);
    EXPECT_EQ(a[31].frames[0].image_point_count, 2);
    EXPECT_EQ(a[17].frames[17].duration, 2.0f);
    EXPECT_EQ(a[16].frames[0].image_point_count, 3);
}

TEST_F(PlayerHud, CameraFocusIsAHiddenScrollTarget) {
    SpriteObject& c = make(create_CameraFocus_1, 100, 50);
    EXPECT_EQ(c.type_id, type_CameraFocus);
    EXPECT_EQ(c.flags & flag_visible, 0u);
    EXPECT_EQ(c.opacity, 1.0f);
    EXPECT_EQ(c.scale_x, 12.0f / 20.0f);
    EXPECT_EQ(c.families[0], family_InvisibleHelpers);
    auto* scroll = dynamic_cast<ScrollToBehaviour*>(c.behaviours[0]);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->enabled, 1);
    EXPECT_EQ(scroll->shake_time_left, 0.0f);
    EXPECT_EQ(scroll->shake_mode, 0);
    EXPECT_EQ(c.behaviours[1], nullptr);

    // It counts in the view's average on the next pass, without shake.
    scroll_accumulator = ScrollAccumulator{};
    scroll->update(&c);
    EXPECT_EQ(scroll_accumulator.count, 1u);
    EXPECT_EQ(scroll_accumulator.sum_x, 100.0);
    EXPECT_EQ(scroll_accumulator.shake_x, 0.0f);
    scroll_accumulator = ScrollAccumulator{};
}

TEST_F(PlayerHud, HudPiecesStartAsGiven) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type;
        const char* animation;
        float width, height;
        bool visible;
        uint64_t effect_bits;
        int32_t chain, params;
    } cases[] = {{create_HudPanel_1, type_HudPanel, "Bottom", 379, 84, false, 0, 0, 0},
                 {create_HudPanel_2, type_HudPanel, "Top", 401, 94, false, 0, 0, 0},
                 {create_QuimboHudIcon_1, type_QuimboHudIcon, "Default", 38, 38, true, 0x40, 4, 14},
                 {create_Boss4DecorB_1, type_Boss4DecorB, "Default", 58, 20, true, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, c.type);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(s.effect_bits, c.effect_bits);
        EXPECT_EQ(s.effect_params->chain_id, c.chain);
        EXPECT_EQ(s.effect_params->used_count(), c.params);
    }
    // The icon's destination colours equal its sources until a palette is applied.
    SpriteObject& icon = make(create_QuimboHudIcon_1);
    for (int pos = 0; pos < 2; ++pos)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(icon.effect_params->get((p << 16) | pos),
                      icon.effect_params->get(((p + 3) << 16) | pos));
    // Other names of the icon build it too.
    SpriteObject& alias = make(create_PlayerHudIcon_1);
    EXPECT_EQ(alias.type_id, type_QuimboHudIcon);

    // The flash fades out over 0.3 s from the start and then destroys itself.
    SpriteObject& flash = make(create_Boss4DecorB_1);
    auto* fade = dynamic_cast<FadeBehaviour*>(flash.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_out, 0.3f);
    EXPECT_EQ(fade->fade_in, 0.0f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    EXPECT_EQ(fade->target_opacity, 100.0f);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A player whose construction fails after its values and effects are set gives its sprite slot
// back, so the next creation takes the same slot.
TEST(PlayerFailure, AFailedPlayerGivesBackItsSlot) {
    FrameObject* probe = create_stub_instance(type_QuimboPlayer, 0, 0);
    probe->release();
    set_sprite_image_lookup(&failing_image_lookup);
    EXPECT_THROW(create_QuimboPlayer_2(0, 0), std::bad_alloc);
    set_sprite_image_lookup(nullptr);

    TestImages images;
    for (uint16_t id = 9108; id <= 9111; ++id) images.add(id, 28, 28, 14, 14);
    FrameObject* next = create_QuimboPlayer_2(0, 0);
    EXPECT_EQ(next, probe);
    EXPECT_NE(next->behaviours[0], nullptr);
    next->release();
}

}  // namespace
