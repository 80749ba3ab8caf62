// Object types 93 to 98: the swaying spawner piece, the pump water pieces, the player's spray, the
// mecha jump-thru, the drill follower and the world-4 decoration.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

class Types93To98 : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&SpawnerSwayA_type_info, &PumpElevator_type_info,
                                         &MechaJumpThru_type_info,
                                         &WormDrill2Follower_type_info, &Stage44DecorB_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 5u;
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

TEST_F(Types93To98, SwayPieceStartsAnywhereInItsCycle) {
    uint32_t seed = random_seed;
    SpriteObject& s = make(create_SpawnerSwayPart1_1);
    seed = lcg(seed);
    const float r2 = draw_of(seed = lcg(seed));
    seed = lcg(seed);
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(s.type_id, type_SpawnerSwayA);
    EXPECT_EQ(s.families[0], 554);
    EXPECT_EQ(s.scale_x, 11.0f / 20.0f);
    EXPECT_EQ(s.animation->ping_pong, 1);
    EXPECT_EQ(s.current_frame_record()->polygon_floats, 6);
    auto* wave = static_cast<WaveBehaviour*>(s.behaviours[0]);
    EXPECT_EQ(wave->movement, WaveBehaviour::angle);
    EXPECT_EQ(wave->period, 2.0f);
    EXPECT_EQ(wave->magnitude, 3.0f);
    EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(static_cast<double>(r2) * 2.0 / 2.0 * two_pi));

    void* slot = sprite_pool().take();
    SpriteObject* built = construct_SpawnerSwayA_1(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
}

TEST_F(Types93To98, PumpPiecesKeepTheirLinkAndStartFrame) {
    const struct {
        FrameObject* (*create)(double, double);
        double link;
        uint16_t frame;
    } cases[] = {{create_PumpElevator_1, 0, 0},  {create_PumpElevator_3, 0, 3},
                 {create_PumpElevator_8, 2, 1},  {create_PumpElevator_12, 3, 2},
                 {create_PumpElevator_16, 4, 3}, {create_PumpSprinkler_13, 3, 3}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_PumpElevator);
        EXPECT_EQ(s.values->numbers[0], c.link);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, 2316 + c.frame);
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);  // runs at 30 a second
        EXPECT_NE(s.on_frame_changed, nullptr);
        EXPECT_EQ(s.current_frame_record()->image_point_count, 1);
    }
    EXPECT_EQ(random_seed, 5u);
}

TEST_F(Types93To98, MechaJumpThruIsHiddenButCarries) {
    SpriteObject& s = make(create_MechaPlatform_1);
    EXPECT_EQ(s.type_id, type_MechaJumpThru);
    EXPECT_EQ(s.flags & flag_visible, 0u);
    EXPECT_NE(dynamic_cast<JumpThruBehaviour*>(s.behaviours[0]), nullptr);
    EXPECT_NE(s.flags & flag_jump_thru, 0u);
    EXPECT_NE(s.flags & flag_obstacle, 0u);
    EXPECT_EQ(s.flags & flag_solid, 0u);
    EXPECT_EQ(s.families[0], family_Platforms);
    EXPECT_EQ(s.families[1], family_InvisibleHelpers);
    EXPECT_EQ(s.families[2], 0);
    EXPECT_EQ(s.values->numbers[0], 0.0);
    EXPECT_EQ(s.scale_x, 1.5f);
    EXPECT_EQ(s.scale_y, 0.7f);
}

TEST_F(Types93To98, FollowerAndDecorations) {
    SpriteObject& f = make(create_ObjectType97_1);
    EXPECT_EQ(f.type_id, type_WormDrill2Follower);
    EXPECT_EQ(f.get_angle(), 270.0f);
    EXPECT_FALSE(f.are_collisions_enabled());
    EXPECT_NE(f.flags & flag_visible, 0u);

    const struct {
        FrameObject* (*create)(double, double);
        float width, height, opacity, angle;
        uint16_t frame;
    } cases[] = {{create_Stage44DecorB_1, -133, 160, 1, 0, 2},
                 {create_Stage44DecorB_2, -129, 95, 0.6f, 0, 1},
                 {create_Stage44DecorB_5, 129, 95, 1, 180, 1},
                 {create_Stage44DecorB_7, 133, 160, 1, 90, 2}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_Stage44DecorB);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_point_count, 9);
        EXPECT_EQ(s.current_frame_record()->image_point_ids[4], 28);  // "imagepoint 5"
    }
}

TEST_F(Types93To98, PlayerSprayIsAdditiveAndSpraysUpwards) {
    Particles& p = make<Particles>(create_HairParticles_1, 10.9, -3.7);
    EXPECT_EQ(p.type_id, type_PlayerSprayParticles);
    EXPECT_EQ(p.x, 10.0);
    EXPECT_EQ(p.y, -3.0);
    EXPECT_EQ(p.effect_bits, 1u);
    EXPECT_EQ(p.effect_params->chain_id, 0);
    EXPECT_EQ(p.get_width(), 236.0f);
    EXPECT_EQ(p.get_height(), 236.0f);
    EXPECT_EQ(p.get_angle(), -90.0f);
    EXPECT_EQ(p.acceleration, -30.0f);
    EXPECT_EQ(p.gravity, -50.0f);
    EXPECT_EQ(p.speed_wander, 600.0f);
    EXPECT_EQ(p.timeout, 0.8f);
    EXPECT_EQ(p.image, render::get_image(10243));
}

}  // namespace
