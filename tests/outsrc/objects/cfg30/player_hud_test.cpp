// The camera, the health meter, the player's box, the ice overlay and the player's drill.
#include <new>

#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/objects/effect_params.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

class PlayerHud : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        use({&Camera_type_info, &HealthMeter_type_info, &QuimboBox2_type_info, &IceOverlay_type_info,
             &QuimboDrill_type_info});
    }
};

TEST_F(PlayerHud, TheCameraFollowsTheViewWithAWaveThatMovesNothing) {
    uint32_t seed = random_seed;
    SpriteObject& c = make(create_Camera_1, 100, 50);
    EXPECT_EQ(random_seed, advance(seed, 3)) << "three draws although every range is 0";
    EXPECT_EQ(c.type_id, type_Camera);
    EXPECT_FALSE(c.flags & flag_visible);
    EXPECT_TRUE(c.are_collisions_enabled());
    EXPECT_TRUE(c.has_family(family_InvisibleHelpers));
    EXPECT_EQ(c.scale_x, 12.0f / 20.0f);
    EXPECT_EQ(c.scale_y, 12.0f / 10.0f);
    auto* scroll = dynamic_cast<ScrollToBehaviour*>(c.behaviours[0]);
    ASSERT_NE(scroll, nullptr) << "the scroll-to comes first";
    EXPECT_EQ(scroll->enabled, 1);
    EXPECT_EQ(scroll->shake_time_left, 0.0f);
    auto* wave = dynamic_cast<WaveBehaviour*>(c.behaviours[1]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->movement, WaveBehaviour::value_only);
    EXPECT_EQ(wave->period, 8.0f);
    EXPECT_EQ(wave->phase, 0.0f);
    EXPECT_EQ(wave->magnitude, 5.0f);
    EXPECT_EQ(wave->get_value(), 0.0f);
    EXPECT_EQ(c.x, 100.0);
    EXPECT_EQ(c.y, 50.0);
}

TEST_F(PlayerHud, TheHealthMeterStartsOnItsFirstPipWhateverItNames) {
    SpriteObject& m = make(create_HealthMeter_1);
    EXPECT_STREQ(m.animation->name, "hp0");
    EXPECT_EQ(m.frame, 0) << "frame 6 clamped to the one frame of hp0";
    EXPECT_EQ(m.values->numbers[0], 1.0);
    EXPECT_EQ(m.values->numbers[1], 0.0);
    EXPECT_EQ(m.families, nullptr);
    // "hp1" loops and holds its sixth frame ten times as long; "hp3" steps back down.
    const AnimationEntry& hp1 = HealthMeter_type_info.animations[1];
    EXPECT_EQ(hp1.repeat_count, -1);
    EXPECT_EQ(hp1.frames[5].duration, 10.0f);
    const AnimationEntry& hp3 = HealthMeter_type_info.animations[3];
    EXPECT_EQ(hp3.frames[4].image_id, 2559);
    EXPECT_EQ(hp3.frames[5].image_id, 2558);
    EXPECT_EQ(HealthMeter_type_info.animations[8].frames[5].image_id, 2590);
}

TEST_F(PlayerHud, TheBoxIsHiddenAndTheOverlayCoversTheView) {
    SpriteObject& box = make(create_QuimboBox2_1);
    EXPECT_FALSE(box.flags & flag_visible);
    EXPECT_TRUE(box.are_collisions_enabled());
    EXPECT_TRUE(box.has_family(family_InvisibleHelpers));
    EXPECT_TRUE(box.has_family(family_QuimboForms));
    EXPECT_EQ(box.current_frame_record()->polygon_floats, 10);
    SpriteObject& ice = make(create_IceOverlay_1);
    EXPECT_TRUE(ice.flags & flag_visible);
    EXPECT_EQ(ice.opacity, 1.0f);
    EXPECT_EQ(ice.scale_x, 640.0f / 20.0f);
    EXPECT_EQ(ice.scale_y, 360.0f / 10.0f);
}

TEST_F(PlayerHud, TheDrillStartsStillWithItsTint) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        float width;
    } cases[] = {{create_QuimboDrill_1, "Idle", 28}, {create_QuimboDrill_2, "Pointer1", 28},
                 {create_QuimboDrill_3, "Drill", 30}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& d = make(c.create);
        EXPECT_EQ(random_seed, seed) << c.shown << ": no draws";
        EXPECT_STREQ(d.animation->name, c.shown);
        EXPECT_EQ(d.frame, 0);
        EXPECT_EQ(d.scale_x, c.width / 20.0f);
        EXPECT_EQ(d.scale_y, 2.0f);
        EXPECT_TRUE(d.has_family(family_QuimboForms));
        EXPECT_EQ(d.effect_bits, 0x90u);
        EXPECT_EQ(d.effect_params->chain_id, 9);
        EXPECT_EQ(d.effect_params->get((0 << 16) | 0), 1.0);
        EXPECT_EQ(d.effect_params->get((0 << 16) | 1), 1.0);
        EXPECT_EQ(d.effect_params->get((1 << 16) | 1), 0.4);
        EXPECT_EQ(d.effect_params->get((2 << 16) | 1), 0.4);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(d.values->numbers[i], 0.0);
        auto* bullet = dynamic_cast<BulletBehaviour*>(d.behaviours[0]);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->speed, 250.0f);
        EXPECT_EQ(bullet->enabled, 0) << "off until an event starts it";
        EXPECT_EQ(bullet->set_angle, 1);
        EXPECT_EQ(bullet->bounce_off_solids, 0);
        auto* step = dynamic_cast<StepMovementBehaviour*>(d.behaviours[1]);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->enabled, 1);
        EXPECT_EQ(step->step_size, 5);
        EXPECT_EQ(step->dx, 0.0f);
        EXPECT_EQ(step->dy, 0.0f);
    }
    // "Idle" and "Pointer1" slow down from 1 to 12 frame times, then three quick frames.
    const AnimationEntry& idle = QuimboDrill_type_info.animations[0];
    EXPECT_EQ(idle.frames[11].duration, 12.0f);
    EXPECT_EQ(idle.frames[14].duration, 1.0f);
    EXPECT_EQ(idle.frames[14].image_id, 9072);
    // "DrillSm" and "DrillSwim" show one set of images with different shapes.
    EXPECT_EQ(QuimboDrill_type_info.animations[2].frames[0].image_id,
              QuimboDrill_type_info.animations[3].frames[0].image_id);
    EXPECT_EQ(QuimboDrill_type_info.animations[2].frames[0].polygon_floats, 6);
    EXPECT_EQ(QuimboDrill_type_info.animations[3].frames[0].polygon_floats, 10);
}

// Each type of the range: its registry id and its number of configurations.
TEST(Types209To304, EveryTypeHasItsConfigurations) {
    const struct {
        const SpriteTypeInfo* type;
        int32_t id;
        uint32_t count, expected;
    } cases[] = {
        {&IceOverlay_type_info, 210, IceOverlay_config_count, 1},
        {&HealthMeter_type_info, 216, HealthMeter_config_count, 1},
        {&Camera_type_info, 218, Camera_config_count, 1},
        {&QuimboBox2_type_info, 236, QuimboBox2_config_count, 1},
        {&UiIcon_type_info, 247, UiIcon_config_count, 47},
        {&MainMenuDecorB_type_info, 258, MainMenuDecorB_config_count, 1},
        {&CheckpointTrigger_type_info, 259, CheckpointTrigger_config_count, 25},
        {&TurretZone_type_info, 261, TurretZone_config_count, 5},
        {&SaveSlotFrame_type_info, 263, SaveSlotFrame_config_count, 4},
        {&QuimboDrill_type_info, 269, QuimboDrill_config_count, 3},
        {&CheckpointPost_type_info, 288, CheckpointPost_config_count, 5},
        {&WinchSwitch_type_info, 291, WinchSwitch_config_count, 1},
        {&Lift_type_info, 298, Lift_config_count, 8},
        {&ReturnPointMarker_type_info, 274, ReturnPointMarker_config_count, 1},
        {&AirshipPanel_type_info, 277, AirshipPanel_config_count, 1},
        {&PageSelectCursor_type_info, 279, PageSelectCursor_config_count, 1},
        {&BreakableWall_type_info, 287, BreakableWall_config_count, 87},
        {&EffectSpawner_type_info, 215, EffectSpawner_config_count, 25},
        {&AirshipHull_type_info, 219, AirshipHull_config_count, 5},
        {&JellyBlock_type_info, 222, JellyBlock_config_count, 8},
        {&FlipPanel_type_info, 226, FlipPanel_config_count, 1},
        {&PalaceRack_type_info, 217, PalaceRack_config_count, 3},
        {&ShopWinch_type_info, 232, ShopWinch_config_count, 2},
        {&NaroPartB_type_info, 233, NaroPartB_config_count, 1},
        {&Stage44DecorD_type_info, 211, Stage44DecorD_config_count, 5},
        {&LockonDrillZone_type_info, 223, LockonDrillZone_config_count, 6},
        {&MenuStreak_type_info, 228, MenuStreak_config_count, 1},
        {&CyclopsEye_type_info, 213, CyclopsEye_config_count, 4},
        {&CyclopsMouth_type_info, 214, CyclopsMouth_config_count, 1},
        {&WaitingNarling_type_info, 234, WaitingNarling_config_count, 9},
        {&PanicNarling_type_info, 237, PanicNarling_config_count, 14},
        {&NarlingThrower_type_info, 238, NarlingThrower_config_count, 1},
        {&PalaceCook_type_info, 227, PalaceCook_config_count, 9},
        {&Breakable3A_type_info, 220, Breakable3A_config_count, 213},
        {&StickerSlot_type_info, 239, StickerSlot_config_count, 123},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type->type_id, c.id);
        EXPECT_EQ(c.count, c.expected) << "type " << c.id;
    }
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A creator that fails part way gives its sprite slot back, so the next creation reuses it.
TEST(Types209To304, AFailedConstructionGivesBackItsSlot) {
    FrameObject* (*const creators[])(double, double) = {create_Camera_1, create_QuimboDrill_1,
                                                         create_Lift_2, create_UiIcon_47};
    for (auto* create : creators) {
        FrameObject* probe = create_stub_instance(type_Camera, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_image_lookup);
        EXPECT_THROW(create(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        FrameObject* next = create_stub_instance(type_Camera, 0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
