// The small types of object types 2 to 66: grapple pieces, prompts, turrets, rafts, bullets,
// explosions, chandeliers, panels, emitters, shatter blocks, the last breakables and the progress
// dictionary.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <vector>

#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/breakable_configs_661_668.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "services/dictionary/dictionary_object.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;
uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

class Props : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {
            &GrappleHook_type_info,     &ConfirmPrompt_type_info,
            &ShopIndicator_type_info,   &Boss2ArenaProp_type_info,
            &NaroGrabZone_type_info,    &CyclopsBackdrop_type_info,
            &Turret_type_info,          &Raft_type_info,
            &Balloon_type_info,         &Bullet_type_info,
            &NarMobileBody_type_info,   &Explosion_type_info,
            &Narcrow_type_info,         &Bone_type_info,
            &Cannon_type_info,          &FallingChandelier_type_info,
            &Stage33Post_type_info,     &Boss4TranslucentPart_type_info,
            &Boss4PartGlow_type_info,   &StickerbookMap_type_info,
            &TestStageDecorB_type_info, &GrappleLatch_type_info,
            &SwayAttachment_type_info,  &Engine_type_info,
            &WorldMapDecorB_type_info,  &Boss4Anchor_type_info,
            &Boss4Marker_type_info,     &TreasureChest_type_info,
            &ShatterBlock_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 11u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    template <typename T = SpriteObject>
    T& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<T*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// One row per single-configuration sprite: what the creator must give, and how many values it
// takes from the shared generator.
TEST_F(Props, SpritesStartAsTheirRowsAndDrawTheirWaves) {
    const struct {
        const char* name;
        FrameObject* (*create)(double, double);
        int32_t type;
        const char* animation;
        uint16_t frame;
        float width, height, opacity, angle;
        bool visible, collisions;
        uint64_t effect_bits;
        int draws;
    } cases[] = {
        {"hook", create_GrappleHook_1, type_GrappleHook, "Default", 0, 64, 16, 1, 0, false, true, 0,
         3},
        {"prompt", create_ConfirmPrompt_1, type_ConfirmPrompt, "Idle", 0, 233, 95, 1, 0, true, true,
         0, 0},
        {"indicator", create_ShopIndicator_1, type_ShopIndicator, "Default", 0, 250, 90, 1, 0, true,
         true, 0, 3},
        {"arena", create_Boss2ArenaProp_1, type_Boss2ArenaProp, "Default", 6, 190, 78, 1, 0, true,
         true, 0, 0},
        {"grab", create_NaroGrabZone_1, type_NaroGrabZone, "Default", 0, 50, 34, 0.4f, 0, false,
         true, 0, 0},
        {"cyclops", create_CyclopsBackdrop_1, type_CyclopsBackdrop, "Default", 0, 512, 512, 1, 0,
         true, true, 0, 9},
        {"turret 1", create_Turret_1, type_Turret, "Idle", 0, 60, -42, 1, 180, true, true, 0, 3},
        {"turret 3", create_Turret_3, type_Turret, "Idle", 0, 60, 42, 1, 0, true, true, 0, 3},
        {"raft", create_Raft_1, type_Raft, "Raft", 4, 92, 25, 1, 0, true, true, 0, 3},
        {"balloon", create_Balloon_1, type_Balloon, "Default", 0, 43, 77, 1, 0, true, true, 9, 0},
        {"bullet", create_Bullet_1, type_Bullet, "Bullet", 0, 24, 24, 1, 0, true, true, 0, 0},
        {"mobile", create_NarMobileBody_1, type_NarMobileBody, "Idle", 0, -95, 53, 1, 0, true, true,
         0, 0},
        {"explosion", create_Explosion_1, type_Explosion, "Default", 0, 124, 124, 1, 0, true, false,
         0, 0},
        {"crow", create_Narcrow_1, type_Narcrow, "Default2", 0, -39, 88, 1, 0, true, false, 0, 3},
        {"bone", create_Bone_1, type_Bone, "Default", 0, 28, 19, 1, 0, true, true, 0, 0},
        {"cannon", create_Cannon_1, type_Cannon, "Default", 0, 30, 20, 1, 0, true, true, 0, 0},
        {"chandelier", create_FallingChandelier_1, type_FallingChandelier, "Default", 0, -96, 96, 1,
         0, true, true, 0x20, 3},
        {"bobbing", create_Stage33Post_1, type_Stage33Post, "Default", 1, 84, 160, 1, 270, true,
         true, 0, 3},
        {"translucent", create_Boss4TranslucentPart_1, type_Boss4TranslucentPart, "Default", 0, 30,
         78, 0.62f, 90, true, true, 0x20, 0},
        {"glow", create_Boss4PartGlow_9, type_Boss4PartGlow, "Default", 2, 250, 250, 0.6f, 0, true,
         true, 0, 0},
        {"map", create_StickerbookMap_4, type_StickerbookMap, "Default", 0, 13, 13, 1, 0, false,
         true, 0, 0},
        {"still", create_TestStageDecorB_1, type_TestStageDecorB, "Default", 0, 64, 64, 1, 0, true,
         false, 0, 0},
        {"latch", create_GrappleLatch_1, type_GrappleLatch, "Default", 0, 18, 18, 1, 0, false, true,
         0, 0},
        {"sway", create_SwayAttachment_1, type_SwayAttachment, "Default", 0, 11, 30, 1, 0, true,
         true, 0, 3},
        {"engine", create_Engine_1, type_Engine, "Engine", 0, -118, 49, 1, 0, true, false, 0, 0},
        {"map decor", create_WorldMapDecorB_1, type_WorldMapDecorB, "Default", 0, 250, 90, 1, 0,
         true, true, 0, 0},
        {"anchor", create_Boss4Anchor_1, type_Boss4Anchor, "Default", 0, 48, 78, 0.75f, 90, true,
         true, 0x20, 0},
        {"marker", create_Boss4Marker_1, type_Boss4Marker, "Default", 0, 16, 16, 0.4f, 0, false,
         true, 0, 0},
        {"chest", create_TreasureChest_1, type_TreasureChest, "Default", 0, 34, 34, 1, 0, true,
         true, 1, 3},
        {"shatter 1", create_ShatterBlock_1, type_ShatterBlock, "Default", 0, -102, 102, 1, 0, true,
         true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        for (int i = 0; i < c.draws; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, c.type);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions);
        EXPECT_EQ(s.effect_bits, c.effect_bits);
    }
}

TEST_F(Props, BehavioursOfTheMovingProps) {
    SpriteObject& turret = make(create_Turret_2);
    EXPECT_EQ(turret.values->numbers[2], 2.0);
    EXPECT_EQ(turret.values->numbers[3], 1.0);
    auto* sight = dynamic_cast<LineOfSightBehaviour*>(turret.behaviours[1]);
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->obstacle_mode, 1);
    EXPECT_EQ(sight->range, 1000.0f);
    EXPECT_EQ(sight->cone, 30.0f);
    EXPECT_EQ(dynamic_cast<WaveBehaviour*>(turret.behaviours[0])->enabled, 0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(turret.behaviours[2]), nullptr);

    SpriteObject& raft = make(create_Raft_1);
    EXPECT_NE(raft.flags & flag_jump_thru, 0u);
    EXPECT_NE(raft.flags & flag_obstacle, 0u);
    EXPECT_EQ(raft.values->numbers[1], 9999.0);
    EXPECT_EQ(dynamic_cast<WaveBehaviour*>(raft.behaviours[1])->period, 1.1f);

    SpriteObject& bullet = make(create_Bullet_1);
    auto* flight = dynamic_cast<BulletBehaviour*>(bullet.behaviours[0]);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->speed, 300.0f);
    EXPECT_EQ(flight->acceleration, -400.0f);
    EXPECT_EQ(flight->set_angle, 1);
    EXPECT_EQ(flight->enabled, 1);
    EXPECT_NE(bullet.on_frame_changed, nullptr);
    EXPECT_EQ(Bullet_type_info.animations[4].frames[2].duration, 4.0f);

    SpriteObject& chandelier = make(create_FallingChandelier_2);
    EXPECT_STREQ(chandelier.animation->name, "Default2");
    EXPECT_EQ(chandelier.effect_params->get(0x20000, 0), 1.0);
    auto* fall = dynamic_cast<PlatformBehaviour*>(chandelier.behaviours[2]);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->enabled, 0);
    EXPECT_EQ(fall->jump_strength, 0.0f);

    // A third of the way into its cycle; the first bobbing platform's wave is off.
    SpriteObject& bob = make(create_Stage33Post_2);
    auto* bobbing = dynamic_cast<WaveBehaviour*>(bob.behaviours[1]);
    ASSERT_NE(bobbing, nullptr);
    EXPECT_FLOAT_EQ(bobbing->phase, static_cast<float>(two_pi / 6.0));
    EXPECT_EQ(bobbing->magnitude, 3.0f);
    EXPECT_EQ(dynamic_cast<WaveBehaviour*>(make(create_Stage33Post_1).behaviours[1])->enabled, 0);

    SpriteObject& mobile = make(create_NarMobileBody_4);
    EXPECT_EQ(mobile.values->numbers[4], 101.0);
    EXPECT_EQ(std::string(mobile.values->texts[0].data(), mobile.values->texts[0].length()),
              "Idle");

    SpriteObject& block = make(create_ShatterBlock_3);
    EXPECT_NE(block.flags & flag_solid, 0u);
    EXPECT_EQ(dynamic_cast<PlatformBehaviour*>(block.behaviours[1])->enabled, 1);
    ASSERT_NE(block.destroy_hooks, nullptr);
    EXPECT_EQ(block.destroy_hooks->next, nullptr);
}

TEST_F(Props, EmittersPanelsAndStrips) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type;
        float width, height, opacity, angle, rate;
        uint64_t effect_bits;
        int32_t params;
    } emitters[] = {
        {create_Boss4EraserParticles_1, type_Boss4EraserParticles, 478, 228, 1, -90, 80, 8, 0},
        {create_Stage22Particles_3, type_Stage22Particles, 781, 932, 1, 0, 7, 1, 0},
        {create_MechaDrillParticles_1, type_MechaDrillParticles, 228, 258, 1, 180, 420, 1, 0},
        {create_StreakParticles_1, type_StreakParticles, 428, 828, 0.7f, 180, 20, 0, 0},
        {create_DrillParticles_1, type_DrillParticles, 244, 244, 1, 0, 100, 0x60, 6},
        {create_Stage42Particles_6, type_Stage42Particles, 782, 222, 1, 0, 5, 1, 0}};
    for (const auto& c : emitters) {
        SCOPED_TRACE(c.type);
        auto& p = make<Particles>(c.create, 10.7, -3.2);
        EXPECT_EQ(p.type_id, c.type);
        EXPECT_EQ(p.x, 10.0);
        EXPECT_EQ(p.y, -3.0);
        EXPECT_EQ(p.get_width(), c.width);
        EXPECT_EQ(p.get_height(), c.height);
        EXPECT_EQ(p.opacity, c.opacity);
        EXPECT_EQ(p.get_angle(), c.angle);
        EXPECT_EQ(p.rate, c.rate);
        EXPECT_EQ(p.effect_bits, c.effect_bits);
        EXPECT_EQ(p.effect_params->used_count(), c.params);
    }
    auto& drill = *static_cast<Particles*>(made[4]);
    EXPECT_EQ(drill.effect_params->chain_id, 6);
    EXPECT_EQ(drill.effect_params->get(0x50000, 0), 100.0);
    EXPECT_EQ(make<Particles>(create_Stage42Particles_1).opacity, 0.5f);

    auto& panel = make<NinePatch>(create_Stage3APanel_1, 100.9, 50.9);
    EXPECT_EQ(panel.x, 100.0);
    EXPECT_EQ(panel.get_width(), 105.0f);
    EXPECT_EQ(panel.left_margin, 125);
    EXPECT_EQ(panel.opacity, 0.3f);
    auto& frame = make<NinePatch>(create_ShopKeyFrame_1, 320, 180);
    EXPECT_EQ(frame.collision.hotspot_x, 0.5f);
    EXPECT_EQ(frame.centre_fill, 1);
    EXPECT_EQ(make<NinePatch>(create_ShopTextPanel_1).get_width(), 64.0f);

    auto& chain = make<TiledBackground>(create_GrappleChain_1, 5.5, 6);
    EXPECT_EQ(chain.x, 5.5);
    EXPECT_EQ(chain.flags & flag_visible, 0u);
    EXPECT_EQ(chain.collision.hotspot_y, 0.5f);
    auto& line = make<TiledBackground>(create_GrappleLine_1);
    EXPECT_EQ(line.get_angle(), 180.0f);
    EXPECT_EQ(make<TiledBackground>(create_TestStageTiles_1).effect_bits, 0x10u);
    EXPECT_EQ(make<TiledBackground>(create_Sb13Tiles_4).get_height(), 131.0f);
    EXPECT_EQ(make<TiledBackground>(create_Boss4TilesC_1).get_width(), 1215.0f);
}

// The pulsing strips draw three values each and start half a period apart.
TEST_F(Props, PulsingStripsCarryAnOpacityWave) {
    const struct {
        FrameObject* (*create)(double, double);
        float angle, phase;
    } cases[] = {{create_Sb6TilesC_1, -90, static_cast<float>(two_pi / 2)},
                 {create_Sb6TilesC_8, 0, 0}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        auto& t = make<TiledBackground>(c.create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(t.get_angle(), c.angle);
        auto* wave = dynamic_cast<WaveBehaviour*>(t.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::opacity);
        EXPECT_EQ(wave->magnitude, 100.0f);
        EXPECT_FLOAT_EQ(wave->phase, c.phase);
    }
}

TEST_F(Props, LastBreakablesAreHiddenFurniture) {
    for (uint32_t a = 0; a < breakable_animation_count; ++a) {
        const AnimationEntry& e = breakable_animations[a];
        for (uint32_t f = 0; f < e.frame_count; ++f)
            images.add(e.frames[f].image_id, 20, 10, 10, 5);
    }
    const struct {
        FrameObject* (*create)(double, double);
        float width, angle;
        const char* puff;
    } cases[] = {{create_Breakable_661, 105, 90, "Stone"},
                 {create_Breakable_665, 144, 270, "Dirt"},
                 {create_Breakable_668, 150, 0, "Dirt"}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, type_Breakable);
        EXPECT_STREQ(s.animation->name, "WoodFrntr");
        EXPECT_EQ(s.frame, 8);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.opacity, 0.5f);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        EXPECT_EQ(std::string(s.values->texts[0].data(), s.values->texts[0].length()), c.puff);
    }
}

TEST(SaveDictionary, IsTruncatedKeptAndEmpty) {
    FrameObject* o = create_SaveDictionary_1(2.9, -1.7);
    auto* d = dynamic_cast<DictionaryObject*>(o);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_type_id(), type_SaveDictionary);
    EXPECT_EQ(d->x, 2.0);
    EXPECT_EQ(d->y, -1.0);
    EXPECT_NE(d->flags & flag_global, 0u);
    EXPECT_TRUE(d->is_empty());
    d->release();
    // A released slot is the next one any dictionary type takes.
    FrameObject* next = create_SaveDictionary_1(0, 0);
    EXPECT_EQ(next, o);
    next->release();
}

TEST(PartNames, ReachTheirTypes) {
    EXPECT_EQ(object_type_id_of("SwingingChandelier"), type_FallingChandelier);
    EXPECT_EQ(object_type_id_of("BobbingPlatform"), type_Stage33Post);
}

}  // namespace
