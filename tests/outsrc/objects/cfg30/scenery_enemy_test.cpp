// Effect spawners, structures and props, the cyclops and the walking enemies.
#include <cmath>

#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/objects/effect_params.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

class SceneryEnemy : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        use({&EffectSpawner_type_info, &AirshipHull_type_info, &JellyBlock_type_info, &FlipPanel_type_info,
             &PalaceRack_type_info, &ShopWinch_type_info, &NaroPartB_type_info, &Stage44DecorD_type_info,
             &LockonDrillZone_type_info, &MenuStreak_type_info, &CyclopsEye_type_info,
             &CyclopsMouth_type_info, &WaitingNarling_type_info, &PanicNarling_type_info,
             &NarlingThrower_type_info, &PalaceCook_type_info, &MaskStrip_type_info,
             &ParallaxWindow_type_info, &PivotArm_type_info, &NarPlane_type_info, &DriveMarker_type_info,
             &Lookout_type_info, &DefeatFx_type_info, &NarMobile_type_info, &MechaSwitch_type_info,
             &DirtTruck_type_info, &BossBullet_type_info, &AirshipPart_type_info,
             &NaroPartC_type_info, &NaroPartE_type_info, &WheelSocket_type_info, &DirtChunk_type_info,
             &WaterSurface_type_info, &Boss4Flier_type_info, &Boss4Swirl_type_info,
             &BoatHalf_type_info, &Droplet_type_info, &ShopSticker_type_info, &CyclopsHead_type_info,
             &SlimeBubble2_type_info, &Stage33Decor_type_info, &Stage34Hatch_type_info,
             &BreakableDropBlock_type_info, &CreditsDecorC_type_info, &MenuCursor_type_info,
             &WormMarker_type_info, &Naro_type_info, &GrabHand_type_info, &KnifeCook_type_info,
             &Boss1BruteB_type_info});
    }
};

bool near_angle(float a, float b) { return std::fabs(std::remainder(double(a) - b, 360.0)) < 1e-4; }

TEST_F(SceneryEnemy, SpawnersAreReadyAndNameTheirEffect) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* effect;
        double pause, extra, spread;
        float angle;
    } cases[] = {{create_EffectSpawner_1, "Bubble", 3, 0.7, 0, 0},   {create_EffectSpawner_9, "Bubble", 5, 5, 0, 0},
                 {create_EffectSpawner_10, "Foam", 0.1, 0, 0.25, 90}, {create_EffectSpawner_23, "Foam", 3, 0, 0.6, 90},
                 {create_EffectSpawner_24, "Smoke", 0.15, 0, 0, 90},  {create_EffectSpawner_25, "Smoke", 0.2, 0, 0, 90}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_FALSE(s.flags & flag_visible);
        EXPECT_TRUE(s.has_family(family_InvisibleHelpers));
        EXPECT_EQ(s.values->numbers[0], 1.0) << "emits on its first tick";
        EXPECT_EQ(s.values->texts[0].view(), c.effect);
        EXPECT_EQ(s.values->numbers[1], c.pause);
        EXPECT_EQ(s.values->numbers[2], c.extra);
        EXPECT_EQ(s.values->numbers[3], c.spread);
        EXPECT_TRUE(near_angle(s.get_angle(), c.angle));
    }
}

TEST_F(SceneryEnemy, StructuresAndProps) {
    SpriteObject& hull = make(create_AirshipHull_2);
    EXPECT_EQ(hull.frame, 1);
    EXPECT_EQ(hull.scale_x, -15.0f);
    EXPECT_TRUE(hull.flags & flag_solid);
    EXPECT_EQ(hull.animation->ping_pong, 1);
    EXPECT_EQ(make(create_AirshipHull_5).values->numbers[0], 1.0);

    SpriteObject& jelly = make(create_JellyBlock_8);
    EXPECT_EQ(jelly.frame, 3) << "speed 0 keeps the start frame";
    EXPECT_TRUE(jelly.animation_flags & animation_stopped);
    EXPECT_TRUE(near_angle(jelly.get_angle(), 180));
    EXPECT_EQ(jelly.effect_params->chain_id, 8);
    EXPECT_EQ(jelly.effect_params->get((1 << 16) | 0), 50.0);
    EXPECT_EQ(jelly.effect_params->get((5 << 16) | 0), 0.5);
    EXPECT_TRUE(jelly.has_family(family_Breakables));

    SpriteObject& flip = make(create_FlipPanel_1);
    EXPECT_FALSE(flip.flags & flag_visible);
    EXPECT_STREQ(flip.animation->name, "FlipPanel");
    auto* fade = dynamic_cast<FadeBehaviour*>(flip.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_out, 0.1f);
    EXPECT_TRUE(fade->flags & FadeBehaviour::destroy_at_end);

    SpriteObject& rack = make(create_PalaceRack_1);
    EXPECT_EQ(rack.scale_y, -2.3f) << "flipped";
    EXPECT_TRUE(near_angle(rack.get_angle(), 180));
    EXPECT_EQ(rack.values->numbers[0], 2.0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(rack.behaviours[0]), nullptr);

    SpriteObject& back = make(create_ShopWinch_1);
    EXPECT_FALSE(back.are_collisions_enabled());
    EXPECT_STREQ(back.animation->name, "Back");
    EXPECT_NE(back.on_frame_changed, nullptr);
    SpriteObject& front = make(create_ShopWinch_2);
    EXPECT_TRUE(front.are_collisions_enabled());
    EXPECT_STREQ(front.animation->name, "FrontWind");
    EXPECT_EQ(front.frame, 10);
    EXPECT_EQ(front.values->numbers[0], 1.0);

    SpriteObject& part = make(create_NaroPartB_1);
    EXPECT_EQ(part.opacity, 0.6f);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_TRUE(part.has_family(family_NaroParts));

    SpriteObject& zone = make(create_LockonDrillZone_6);
    EXPECT_FALSE(zone.flags & flag_visible);
    EXPECT_TRUE(zone.are_collisions_enabled());
    EXPECT_EQ(zone.scale_x, 416.0f / 20.0f);
    EXPECT_EQ(zone.scale_y, 224.0f / 10.0f);
}

TEST_F(SceneryEnemy, TheDecorationShiversAboutItsAngle) {
    uint32_t seed = random_seed;
    SpriteObject& d = make(create_Stage44DecorD_4);
    EXPECT_EQ(random_seed, advance(seed, 3));
    EXPECT_TRUE(near_angle(d.get_angle(), -15));
    EXPECT_EQ(d.opacity, 0.5f);
    EXPECT_EQ(d.effect_bits, 1u) << "additive";
    auto* wave = dynamic_cast<WaveBehaviour*>(d.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->movement, WaveBehaviour::angle);
    EXPECT_EQ(wave->period, 0.2f);
    EXPECT_EQ(wave->magnitude, 0.3f);
    EXPECT_EQ(wave->phase, 0.0f);
}

TEST_F(SceneryEnemy, TheStreakFliesAndFades) {
    uint32_t seed = random_seed;
    SpriteObject& s = make(create_MenuStreak_1);
    EXPECT_EQ(random_seed, seed);
    auto* bullet = dynamic_cast<BulletBehaviour*>(s.behaviours[0]);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->speed, 800.0f);
    EXPECT_EQ(bullet->enabled, 1);
    EXPECT_EQ(bullet->set_angle, 0);
    auto* fade = dynamic_cast<FadeBehaviour*>(s.behaviours[1]);
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->fade_in + fade->wait + fade->fade_out, 0.91f);
    EXPECT_TRUE(fade->flags & FadeBehaviour::active);
}

TEST_F(SceneryEnemy, TheCyclopsEyesAndMouth) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        float width;
        double value_0;
    } cases[] = {{create_CyclopsEye_1, "Idle", 0, -512, 1},
                 {create_CyclopsEye_3, "Open", 1, 512, 0},  // "IdleBack" is not in the table
                 {create_CyclopsEye_4, "Idle", 0, 512, 2}};
    for (const auto& c : cases) {
        SpriteObject& e = make(c.create);
        EXPECT_STREQ(e.animation->name, c.shown);
        EXPECT_EQ(e.frame, c.frame);
        EXPECT_EQ(e.scale_x, c.width / 20.0f);
        EXPECT_EQ(e.values->numbers[0], c.value_0);
        EXPECT_EQ(e.values->numbers[1], 0.0);
        EXPECT_TRUE(e.flags & flag_solid) << "solid from its creation";
    }
    EXPECT_EQ(CyclopsEye_type_info.animations[2].ping_pong, 1);
    SpriteObject& m = make(create_CyclopsMouth_1);
    EXPECT_STREQ(m.animation->name, "OtoSmile");
    EXPECT_EQ(m.frame, 2);
    EXPECT_EQ(m.scale_x, 81.43526f / 20.0f);
    const AnimationEntry& grin = CyclopsMouth_type_info.animations[4];
    EXPECT_EQ(grin.repeat_to, 3);
    EXPECT_EQ(grin.frames[5].image_id, 5639);
    EXPECT_EQ(grin.frames[6].duration, 3.0f);
}

TEST_F(SceneryEnemy, EnemiesWalkWithTheirOwnMovers) {
    uint32_t seed = random_seed;
    SpriteObject& w = make(create_WaitingNarling_1);
    EXPECT_EQ(w.scale_x, -2.0f) << "mirrored";
    EXPECT_STREQ(w.animation->name, "Wait");
    EXPECT_EQ(w.values->texts[0].view(), "Wait");
    EXPECT_EQ(w.values->numbers[0], 3.0);
    EXPECT_EQ(w.effect_params->chain_id, 2);
    EXPECT_TRUE(w.has_family(family_Family546));
    auto* walk = dynamic_cast<PlatformBehaviour*>(w.behaviours[0]);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->max_speed, 200.0f);
    EXPECT_EQ(walk->deceleration, 1500.0f);
    EXPECT_EQ(walk->enabled, 1);
    auto* sight = dynamic_cast<LineOfSightBehaviour*>(w.behaviours[1]);
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->range, 10000.0f);
    EXPECT_EQ(sight->cone, 360.0f);
    EXPECT_EQ(make(create_WaitingNarling_9).values->texts[0].view(), "Wait7");

    SpriteObject& p3 = make(create_PanicNarling_3);
    EXPECT_STREQ(p3.animation->name, "Idle");
    EXPECT_EQ(p3.frame, 2);
    auto* panic_walk = dynamic_cast<PlatformBehaviour*>(p3.behaviours[0]);
    ASSERT_NE(panic_walk, nullptr);
    EXPECT_EQ(panic_walk->enabled, 1);
    EXPECT_NE(panic_walk->on_landed, nullptr);
    SpriteObject& p14 = make(create_PanicNarling_14);
    EXPECT_EQ(p14.type_id, type_PanicNarling);
    EXPECT_STREQ(p14.animation->name, "Run");
    EXPECT_EQ(static_cast<PlatformBehaviour*>(p14.behaviours[0])->enabled, 0);
    EXPECT_EQ(make(create_PanicNarling_8).values->numbers[1], 13.0);

    SpriteObject& t = make(create_NarlingThrower_1);
    EXPECT_FALSE(t.flags & flag_visible);
    EXPECT_STREQ(t.animation->name, "Throw0");
    EXPECT_EQ(t.values->texts[0].view(), "0");
    auto* throw_ = dynamic_cast<BulletBehaviour*>(t.behaviours[0]);
    ASSERT_NE(throw_, nullptr);
    EXPECT_EQ(throw_->enabled, 1);
    EXPECT_EQ(throw_->gravity, 900.0f);

    const struct {
        FrameObject* (*create)(double, double);
        uint16_t frame;
        float width, gravity;
        double value_2;
    } cooks[] = {{create_PalaceCook_1, 0, -24, 1500, 0}, {create_PalaceCook_6, 3, -24, 1500, 1},
                 {create_PalaceCook_7, 0, 24, 1000, 0},  {create_PalaceCook_9, 3, 24, 1500, 0}};
    for (const auto& c : cooks) {
        SpriteObject& k = make(c.create);
        EXPECT_STREQ(k.animation->name, "Idle");
        EXPECT_EQ(k.frame, c.frame) << "clamped to the last frame of Idle";
        EXPECT_EQ(k.scale_x, c.width / 20.0f);
        EXPECT_EQ(k.values->numbers[2], c.value_2);
        auto* mover = dynamic_cast<PlatformBehaviour*>(k.behaviours[0]);
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->gravity, c.gravity);
        EXPECT_NE(k.on_frame_changed, nullptr);
    }
    EXPECT_EQ(random_seed, seed) << "no enemy here draws";
}

TEST_F(SceneryEnemy, MaskStripsShimmerAndSomeCutOut) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        float width, height, angle, opacity;
        uint64_t bits;
        bool sways;
        uint8_t movement;
    } cases[] = {
        {create_MaskStrip_1, "Sm", 3, 23, -240, -90, 1, 0, true, WaveBehaviour::horizontal},
        {create_MaskStrip_3, "Sm", 1, 24, -364, -90.0001f, 1, 0, true, WaveBehaviour::horizontal},
        {create_MaskStrip_39, "Default", 2, 103, 364, 90, 1, 8, true, WaveBehaviour::horizontal},
        {create_MaskStrip_53, "Default", 0, 0, 0, 0, 1, 0, false, WaveBehaviour::vertical},
        {create_MaskStrip_59, "Default", 0, 0, 0, 180, 1, 0, false, WaveBehaviour::vertical},
    };
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& m = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 3));
        EXPECT_STREQ(m.animation->name, c.shown);
        EXPECT_EQ(m.effect_bits, c.bits);
        EXPECT_TRUE(near_angle(m.get_angle(), c.angle)) << m.get_angle();
        if (c.width != 0) {
            EXPECT_EQ(m.frame, c.frame);
            EXPECT_EQ(m.scale_x, c.width / 20.0f);
            EXPECT_EQ(m.scale_y, c.height / 10.0f);
        }
        auto* wave = dynamic_cast<WaveBehaviour*>(m.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, c.sways ? 1 : 0);
        EXPECT_EQ(wave->movement, c.movement);
        EXPECT_EQ(wave->period, 1.0f);
        EXPECT_EQ(wave->magnitude, 1.0f);
    }
    EXPECT_EQ(MaskStrip_configs[2].angle, -90.0001f) << "not rounded to -90";
    EXPECT_EQ(make(create_MaskStrip_48).opacity, 0.9f);
    EXPECT_EQ(make(create_MaskStrip_46).opacity, 0.5f);
}

TEST_F(SceneryEnemy, WindowsKeepTheirPicture) {
    SpriteObject& one = make(create_ParallaxWindow_1);
    EXPECT_STREQ(one.animation->name, "LitDark");
    EXPECT_EQ(one.current_frame_record()->image_id, 5661);
    EXPECT_LT(one.scale_x, 0.0f) << "mirrored";
    EXPECT_TRUE(one.animation_flags & animation_stopped);
    SpriteObject& nine = make(create_ParallaxWindow_9);
    EXPECT_EQ(nine.current_frame_record()->image_id, 5658);
}

TEST_F(SceneryEnemy, PivotArmsTurnSwingAndSlide) {
    const struct {
        FrameObject* (*create)(double, double);
        double link;
        float length, angle, spin;
        bool swings, slides;
        float swing_period, swing_phase, slide_phase;
    } cases[] = {
        {create_PivotArm_1, 3, 32, 90, 120, false, false, 3, 0, 0},
        {create_PivotArm_2, 0, 40, 0, 160, false, false, 5.5f, 0, 0},  // 5.5 s, not 5
        {create_PivotArm_27, 0, 0, 0, 0, false, false, 0, 0, 0},
        {create_PivotArm_40, 0, 0, 0, 0, true, true, 8, 4.5f, 4},  // offsets 4.5 and 4
        {create_PivotArm_43, 0, 0, 0, 0, true, true, 8, 7, 7},
    };
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& a = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 6)) << "three draws per wave";
        EXPECT_FALSE(a.flags & flag_visible);
        EXPECT_EQ(a.opacity, 0.4f);
        EXPECT_TRUE(a.has_family(family_InvisibleHelpers));
        auto* spin = dynamic_cast<RotateBehaviour*>(a.behaviours[0]);
        auto* swing = dynamic_cast<WaveBehaviour*>(a.behaviours[1]);
        auto* slide = dynamic_cast<WaveBehaviour*>(a.behaviours[2]);
        ASSERT_NE(spin, nullptr);
        ASSERT_NE(swing, nullptr);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(spin->enabled, 1);
        EXPECT_EQ(slide->movement, WaveBehaviour::horizontal);
        EXPECT_EQ(slide->enabled, c.slides ? 1 : 0);
        if (c.length != 0) {
            EXPECT_EQ(a.values->numbers[0], c.link);
            EXPECT_EQ(a.scale_x, c.length / 20.0f);
            EXPECT_TRUE(near_angle(a.get_angle(), c.angle));
            EXPECT_EQ(spin->speed, c.spin);
        }
        if (c.swing_period != 0) {
            EXPECT_EQ(swing->period, c.swing_period);
            EXPECT_EQ(swing->enabled, c.swings ? 1 : 0);
            EXPECT_NEAR(swing->phase, 2 * 3.141592653589793 * c.swing_phase / c.swing_period, 1e-5);
            if (c.slides) EXPECT_NEAR(slide->phase, 2 * 3.141592653589793 * c.slide_phase / slide->period, 1e-5);
        }
    }
    // Configurations 1 to 27 keep a switched-off sawtooth slide of 50 pixels over 4 s.
    SpriteObject& first = make(create_PivotArm_5);
    auto* off = static_cast<WaveBehaviour*>(first.behaviours[2]);
    EXPECT_EQ(off->waveform, WaveBehaviour::sawtooth);
    EXPECT_EQ(off->magnitude, 50.0f);
    EXPECT_EQ(off->enabled, 0);
}

TEST_F(SceneryEnemy, PlanesWaitForTheirArmAndFireInTurn) {
    const struct {
        FrameObject* (*create)(double, double);
        float height, angle;
        double counter, period, v5;
    } cases[] = {{create_NarPlane_1, -80, 180, 0, 30, 0},
                 {create_NarPlane_6, -80, 180, 7, 8, 6},
                 {create_NarPlane_8, 80, 0, 100, 30, 1},
                 {create_NarPlane_12, 80, 0, 100, 30, 5}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& p = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(p.scale_x, 115.0f / 20.0f);
        EXPECT_EQ(p.scale_y, c.height / 10.0f);
        EXPECT_TRUE(near_angle(p.get_angle(), c.angle));
        EXPECT_EQ(p.values->numbers[0], 3.0) << "hit points";
        EXPECT_EQ(p.values->numbers[1], c.counter);
        EXPECT_EQ(p.values->numbers[2], c.period);
        EXPECT_EQ(p.values->numbers[5], c.v5);
        EXPECT_EQ(p.effect_params->chain_id, 2);
        EXPECT_EQ(p.effect_params->get((0 << 16) | 0), 1.0);
        EXPECT_TRUE(p.has_family(family_Enemies));
        auto* pin = dynamic_cast<PinBehaviour*>(p.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        auto* sight = dynamic_cast<LineOfSightBehaviour*>(p.behaviours[1]);
        ASSERT_NE(sight, nullptr);
        EXPECT_EQ(sight->cone, 90.0f);
        EXPECT_EQ(sight->range, 10000.0f);
    }
    // Image point ids follow the runtime's name table: "imagepoint 5" to "imagepoint 7" are 28-30.
    EXPECT_EQ(NarPlane_type_info.animations[0].frames[0].image_point_ids[6], 30);
}

TEST_F(SceneryEnemy, DriveMarkersAreHiddenCornersThatKeepTheirRole) {
    const struct {
        FrameObject* (*create)(double, double);
        uint16_t role;
        float width, height;
    } cases[] = {{create_DriveMarker_1, 1, 56, 96}, {create_DriveMarker_20, 4, 416, 128}, {create_DriveMarker_21, 2, 1151, 96}};
    for (const auto& c : cases) {
        SpriteObject& m = make(c.create, 10, 20);
        EXPECT_FALSE(m.flags & flag_visible);
        EXPECT_TRUE(m.are_collisions_enabled());
        EXPECT_EQ(m.frame, c.role);
        EXPECT_TRUE(m.animation_flags & animation_stopped);
        EXPECT_EQ(m.opacity, 0.2f);
        EXPECT_EQ(m.scale_x, c.width / 20.0f);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(m.behaviours[0]), nullptr);
    }
}

TEST_F(SceneryEnemy, LookoutsSwayInStepButAnimateOutOfStep) {
    const struct {
        FrameObject* (*create)(double, double);
        uint16_t frame;
        float width;
    } cases[] = {{create_Lookout_1, 0, -40}, {create_Lookout_2, 5, -40}, {create_Lookout_3, 2, 40}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& l = make(c.create);
        EXPECT_EQ(random_seed, advance(seed, 3));
        EXPECT_STREQ(l.animation->name, "Idle");
        EXPECT_EQ(l.frame, c.frame);
        EXPECT_EQ(l.scale_x, c.width / 20.0f);
        auto* sway = dynamic_cast<WaveBehaviour*>(l.behaviours[0]);
        ASSERT_NE(sway, nullptr);
        EXPECT_EQ(sway->phase, 0.0f);
        EXPECT_EQ(sway->magnitude, 12.0f);
    }
    // "Idle" frames other than 0 and 4 lack "imagepoint 2"; "Look" swings back.
    EXPECT_EQ(Lookout_type_info.animations[0].frames[1].image_point_count, 2);
    EXPECT_EQ(Lookout_type_info.animations[0].frames[4].image_point_count, 3);
    EXPECT_EQ(Lookout_type_info.animations[1].ping_pong, 1);
    SpriteObject& fx = make(create_DefeatFx_1);
    EXPECT_STREQ(fx.animation->name, "Default");
    EXPECT_EQ(DefeatFx_type_info.animations[1].frames[4].duration, 0.1f);
}

TEST_F(SceneryEnemy, MachinesCarryTheirCallbacksAndHooks) {
    SpriteObject& mobile = make(create_NarMobile_1);
    EXPECT_FALSE(mobile.flags & flag_visible);
    EXPECT_EQ(mobile.opacity, 0.1f);
    auto* drive = dynamic_cast<PlatformBehaviour*>(mobile.behaviours[0]);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->max_speed, 450.0f);
    EXPECT_EQ(drive->deceleration, 200.0f);
    EXPECT_NE(drive->on_jump, nullptr);
    EXPECT_NE(drive->on_landed, nullptr);

    SpriteObject& a = make(create_MechaSwitch_1);
    SpriteObject& b = make(create_MechaSwitch_1);
    EXPECT_STREQ(a.animation->name, "Stop");
    EXPECT_EQ(a.values->numbers[0], 1.0);
    EXPECT_TRUE(a.has_family(family_Grappleables));
    ASSERT_NE(a.destroy_hooks, nullptr);
    EXPECT_EQ(a.destroy_hooks, b.destroy_hooks) << "one node for the type";
    EXPECT_EQ(a.destroy_hooks->next, nullptr);

    SpriteObject& box = make(create_DirtTruck_1);
    EXPECT_FALSE(box.flags & flag_visible);
    EXPECT_FALSE(box.flags & flag_solid) << "its solid starts disabled";
    EXPECT_TRUE(box.flags & flag_obstacle);
    EXPECT_EQ(box.values->texts[0].view(), "Dirt");
    SpriteObject& bed = make(create_DirtTruck_3);
    EXPECT_STREQ(bed.animation->name, "TruckFill");
    EXPECT_EQ(bed.current_frame_record()->image_id, 7344);
    EXPECT_TRUE(bed.flags & flag_solid);
    EXPECT_EQ(bed.values->texts[0].view(), "Dirt4");
    EXPECT_NE(dynamic_cast<PinBehaviour*>(bed.behaviours[1]), nullptr);
}

TEST_F(SceneryEnemy, BossBulletsFlyAndAirshipCargoStaysOutOfTheWay) {
    SpriteObject& b = make(create_BossBullet_1);
    EXPECT_STREQ(b.animation->name, "Bullet");
    EXPECT_EQ(b.values->numbers[0], 1.0) << "eases toward value 2";
    EXPECT_EQ(b.values->numbers[2], 0.0);
    auto* flight = dynamic_cast<BulletBehaviour*>(b.behaviours[0]);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->speed, 400.0f);
    EXPECT_EQ(flight->enabled, 1);
    EXPECT_EQ(flight->set_angle, 1);
    EXPECT_EQ(BossBullet_type_info.animations[1].repeat_count, 6);
    EXPECT_EQ(BossBullet_type_info.animations[1].repeat_to, 2);
    EXPECT_EQ(BossBullet_type_info.animations[2].frames[0].image_id, 301);

    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t frame;
        bool collisions;
    } parts[] = {{create_AirshipPart_1, "Cargo2", 1, false}, {create_AirshipPart_2, "Cargo2", 7, false},
                 {create_AirshipPart_4, "Cargo", 3, false},  {create_AirshipPart_8, "Cargo2", 4, true}};
    for (const auto& c : parts) {
        SpriteObject& p = make(c.create);
        EXPECT_STREQ(p.animation->name, c.shown);
        EXPECT_EQ(p.frame, c.frame);
        EXPECT_EQ(p.are_collisions_enabled(), c.collisions);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(p.behaviours[0]), nullptr);
    }
    EXPECT_EQ(AirshipPart_type_info.animations[4].ping_pong, 1) << "the hammock swings";
}

TEST_F(SceneryEnemy, SegmentsSocketsChunksAndGlints) {
    SpriteObject& c = make(create_NaroPartC_1);
    SpriteObject& d = make(create_NaroPartD_1);
    EXPECT_EQ(c.type_id, type_NaroPartC);
    EXPECT_EQ(d.type_id, type_NaroPartD) << "alike but for the type";
    EXPECT_EQ(c.current_frame_record()->image_id, d.current_frame_record()->image_id);
    EXPECT_EQ(c.opacity, 0.58f);
    EXPECT_TRUE(near_angle(c.get_angle(), 90));
    EXPECT_EQ(c.effect_params->chain_id, 2);
    EXPECT_EQ(make(create_NaroPartE_1).opacity, 0.95f);

    SpriteObject& s1 = make(create_WheelSocket_1);
    SpriteObject& s3 = make(create_WheelSocket_3);
    EXPECT_STREQ(s3.animation->name, "Stop") << "names Default";
    EXPECT_FALSE(s3.animation_flags & animation_stopped) << "four animations at speed 32";
    EXPECT_EQ(s1.scale_x, -26.0f / 20.0f);
    EXPECT_EQ(s1.values->numbers[5], 90.0);
    EXPECT_EQ(s3.values->numbers[5], 0.0);
    EXPECT_EQ(s1.values->numbers[6], 16.0);
    EXPECT_EQ(s1.values->numbers[11], 60.0);
    EXPECT_EQ(s1.values->numbers[2], 1920.0);
    EXPECT_EQ(WheelSocket_type_info.animations[3].frames[6].image_id, 2084);

    uint32_t seed = random_seed;
    SpriteObject& chunk = make(create_DirtChunk_1);
    EXPECT_EQ(random_seed, seed);
    EXPECT_FALSE(chunk.flags & flag_visible);
    EXPECT_STREQ(chunk.animation->name, "Dirt");
    EXPECT_EQ(chunk.effect_bits, 9u);
    auto* fade = dynamic_cast<FadeBehaviour*>(chunk.behaviours[0]);
    ASSERT_NE(fade, nullptr) << "slot 0 is the fade the On created trigger rewrites";
    EXPECT_EQ(fade->wait, 1.0f);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(chunk.behaviours[1]), nullptr);

    SpriteObject& glint = make(create_WaterSurface_1);
    EXPECT_EQ(random_seed, advance(seed, 3));
    EXPECT_STREQ(glint.animation->name, "Water");
    EXPECT_EQ(glint.effect_bits, 1u);
    auto* drift = dynamic_cast<WaveBehaviour*>(glint.behaviours[0]);
    ASSERT_NE(drift, nullptr);
    EXPECT_EQ(drift->magnitude, 30.0f);
    auto* life = dynamic_cast<FadeBehaviour*>(glint.behaviours[1]);
    ASSERT_NE(life, nullptr);
    EXPECT_FLOAT_EQ(life->fade_in + life->wait + life->fade_out, 0.7f);
}

TEST_F(SceneryEnemy, FinalBossFliersAndSwirls) {
    uint32_t seed = random_seed;
    SpriteObject& a = make(create_Boss4Flier_4);
    EXPECT_EQ(random_seed, advance(seed, 9)) << "three draws per wave";
    EXPECT_STREQ(a.animation->name, "Spin");
    auto* sway = static_cast<WaveBehaviour*>(a.behaviours[0]);
    auto* bob = static_cast<WaveBehaviour*>(a.behaviours[1]);
    auto* flicker = dynamic_cast<WaveBehaviour*>(a.behaviours[2]);
    ASSERT_NE(flicker, nullptr);
    EXPECT_NEAR(sway->phase, 2 * 3.141592653589793 * 5 / 16, 1e-5);
    EXPECT_NEAR(bob->phase, 2 * 3.141592653589793 * 5 / 8, 1e-5);
    EXPECT_EQ(flicker->movement, WaveBehaviour::value_only);
    SpriteObject& b = make(create_Boss4Flier_4);
    EXPECT_EQ(static_cast<WaveBehaviour*>(b.behaviours[0])->phase, sway->phase);

    SpriteObject& s12 = make(create_Boss4Swirl_12);
    EXPECT_EQ(s12.frame, 7);
    EXPECT_EQ(s12.scale_x, 455.6095f / 20.0f);
    EXPECT_EQ(s12.opacity, 0.7f);
    EXPECT_TRUE(near_angle(s12.get_angle(), 180));
    EXPECT_EQ(static_cast<RotateBehaviour*>(s12.behaviours[0])->speed, 60.0f);
    EXPECT_EQ(s12.values->numbers[0], 1434.0);
    SpriteObject& s1 = make(create_Boss4Swirl_1);
    EXPECT_EQ(static_cast<RotateBehaviour*>(s1.behaviours[0])->speed, -60.0f);
    EXPECT_EQ(s1.animation->ping_pong, 1);
}

TEST_F(SceneryEnemy, EventEffectsAndScenery) {
    uint32_t seed = random_seed;
    SpriteObject& half = make(create_BoatHalf_1);
    EXPECT_EQ(random_seed, advance(seed, 3));
    EXPECT_STREQ(half.animation->name, "Front");
    EXPECT_EQ(static_cast<WaveBehaviour*>(half.behaviours[0])->movement, WaveBehaviour::value_only);

    const struct {
        FrameObject* (*create)(double, double);
        uint64_t bits;
        float life;  // seconds from creation to destruction
    } drops[] = {{create_Droplet_1, 0, 1}, {create_Droplet_2, 1, 4.2f}};
    for (const auto& c : drops) {
        SpriteObject& d = make(c.create);
        EXPECT_STREQ(d.animation->name, "A");
        EXPECT_EQ(d.effect_bits, c.bits);
        auto* rise = dynamic_cast<BulletBehaviour*>(d.behaviours[0]);
        ASSERT_NE(rise, nullptr);
        EXPECT_EQ(rise->gravity, -50.0f);
        EXPECT_EQ(rise->set_angle, 0);
        auto* fade = dynamic_cast<FadeBehaviour*>(d.behaviours[1]);
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->fade_in + fade->wait + fade->fade_out, c.life);
    }
    SpriteObject& sticker = make(create_ShopSticker_1);
    EXPECT_STREQ(sticker.animation->name, "Sticker1");
    EXPECT_EQ(ShopSticker_type_info.animations[1].ping_pong, 1);

    SpriteObject& wait = make(create_CyclopsHead_2);
    EXPECT_STREQ(wait.animation->name, "HeadWait");
    EXPECT_NE(wait.on_frame_changed, nullptr);
    EXPECT_STREQ(make(create_CyclopsHead_1).animation->name, "Head");

    SpriteObject& bubble = make(create_SlimeBubble2_1);
    EXPECT_FALSE(bubble.are_collisions_enabled());
    EXPECT_TRUE(near_angle(bubble.get_angle(), 180));
    EXPECT_TRUE(bubble.has_family(family_Breakables));

    SpriteObject& decor = make(create_Stage33Decor_1);
    EXPECT_EQ(decor.current_frame_record()->image_id, 5337);
    EXPECT_LT(decor.scale_x, 0.0f);
    EXPECT_TRUE(near_angle(decor.get_angle(), 90));
    EXPECT_EQ(make(create_Stage33Decor_2).current_frame_record()->image_id, 5339);
}

TEST_F(SceneryEnemy, PropsCursorAndMarker) {
    SpriteObject& hatch = make(create_Stage34Hatch_1);
    EXPECT_STREQ(hatch.animation->name, "Idle");
    EXPECT_EQ(hatch.animation->ping_pong, 1);
    EXPECT_EQ(Stage34Hatch_type_info.animations[2].frames[0].image_id, 5617);

    SpriteObject& block = make(create_BreakableDropBlock_1);
    EXPECT_TRUE(block.flags & flag_solid);
    auto* fall = dynamic_cast<PlatformBehaviour*>(block.behaviours[1]);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->gravity, 1500.0f);
    EXPECT_EQ(fall->jump_strength, 0.0f);
    EXPECT_NE(fall->on_landed, nullptr);
    EXPECT_TRUE(block.has_family(family_Breakables));

    SpriteObject& dev = make(create_MenuCursor_1);
    EXPECT_STREQ(dev.animation->name, "Dev");
    SpriteObject& cursor = make(create_MenuCursor_2);
    EXPECT_STREQ(cursor.animation->name, "Default");
    EXPECT_EQ(cursor.scale_x, 18.0f / 20.0f);
    EXPECT_EQ(cursor.scale_y, 1.7f);

    SpriteObject& marker = make(create_WormMarker_1);
    EXPECT_FALSE(marker.flags & flag_visible);
    EXPECT_TRUE(marker.are_collisions_enabled());
    EXPECT_EQ(marker.opacity, 0.5f);
    EXPECT_TRUE(near_angle(marker.get_angle(), 90));
    EXPECT_EQ(make(create_CreditsDecorC_1).scale_x, 77.5f / 20.0f);
}

TEST_F(SceneryEnemy, TheFinalBossItsHandKnifeCooksAndTheBrute) {
    SpriteObject& boss = make(create_Naro_1);
    EXPECT_STREQ(boss.animation->name, "IntroIdle") << "its quoted name matches nothing";
    EXPECT_EQ(boss.values->texts[0].view(), "Idle");
    EXPECT_EQ(boss.values->numbers[6], 20.0);
    EXPECT_EQ(boss.effect_params->chain_id, 2);
    EXPECT_NE(boss.on_frame_changed, nullptr);
    const AnimationEntry& rush = Naro_type_info.animations[13];
    EXPECT_STREQ(rush.name, "GrabRush");
    EXPECT_EQ(rush.frames[0].duration, 0.5f);
    EXPECT_EQ(rush.frames[30].duration, 3.0f);
    EXPECT_EQ(rush.frames[0].image_point_count, 7);
    EXPECT_EQ(Naro_type_info.animations[6].frames[11].duration, 0.0f) << "Turn skips frame 11";
    EXPECT_EQ(Naro_type_info.animations[12].frames[2].image_id, 6686);

    SpriteObject& hand = make(create_GrabHand_1);
    EXPECT_STREQ(hand.animation->name, "Idle");
    EXPECT_EQ(hand.frame, 10);
    EXPECT_TRUE(hand.has_family(family_NaroParts));

    const struct {
        FrameObject* (*create)(double, double);
        float width, gravity;
        bool walks, collides;
        double value_1;
    } cooks[] = {{create_KnifeCook_1, -24, 1500, true, true, 0},
                 {create_KnifeCook_2, -24, 1500, false, false, 11},
                 {create_KnifeCook_3, 24, 1000, true, true, 0},
                 {create_KnifeCook_5, 24, 1500, false, false, 11}};
    for (const auto& c : cooks) {
        SpriteObject& k = make(c.create);
        EXPECT_EQ(k.type_id, type_KnifeCook);
        EXPECT_STREQ(k.animation->name, "Idle");
        EXPECT_EQ(k.scale_x, c.width / 20.0f);
        EXPECT_EQ(k.are_collisions_enabled(), c.collides);
        EXPECT_EQ(k.values->numbers[1], c.value_1);
        auto* walk = dynamic_cast<PlatformBehaviour*>(k.behaviours[0]);
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->enabled, c.walks ? 1 : 0);
        EXPECT_EQ(walk->gravity, c.gravity);
    }
    SpriteObject& brute = make(create_Boss1BruteB_1);
    EXPECT_STREQ(brute.animation->name, "Idle");
    EXPECT_EQ(Boss1BruteB_type_info.animations[6].repeat_count, 3) << "Stunned plays three times";
    EXPECT_EQ(Boss1BruteB_type_info.animations[5].frames[0].image_point_count, 2);
}

}  // namespace
