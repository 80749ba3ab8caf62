// Object types 74 to 80: stickers, decor strips, the Pyro enemy, the explosion flash, the cannon
// bracket and the worm's drill, each against its configuration.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class Types74To80 : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image the types name, 20 x 10 with the origin in the middle.
        const SpriteTypeInfo* types[] = {&Boss4Sticker_type_info, &Stage32Decor_type_info,
                                         &Stage14OldDecor_type_info, &ExplosionFlash_type_info,
                                         &CannonBracket_type_info, &WormDrill_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        for (uint16_t id = 328; id <= 373; ++id) images.add(id, 20, 10, 10, 5);
        saved_seed = random_seed;
        random_seed = 99u;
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

enum class Slot0 { none, pin, platform, fade };

struct Expected {
    const char* what;
    FrameObject* (*create)(double, double);
    int32_t type;
    const char* shown;
    uint16_t frame;
    int image;
    float width, height, opacity, angle;
    bool visible, collisions;
    uint64_t effect_bits;
    bool stopped;
    Slot0 slot0;
};

const Expected cases[] = {
    {"Boss4Sticker_1", create_Boss4Sticker_1, 74, "Default", 0, 6454, -60, 40, 1, 0, true, true,
     0, true, Slot0::pin},
    {"StickerProp_2", create_StickerProp_2, 74, "Sticker75", 0, 5965, -34.857f, 24.787f, 1,
     13.393f, true, true, 0, true, Slot0::pin},
    {"Boss4Sticker_5 flipped", create_Boss4Sticker_5, 74, "Sticker71", 0, 5957, 21.909f,
     -12.461f, 1, 80, true, true, 0, true, Slot0::pin},
    {"Boss4Sticker_7", create_Boss4Sticker_7, 74, "Sticker23", 0, 5858, 33.613f, 18.207f, 1,
     350, true, true, 0, true, Slot0::pin},
    {"Stage32Decor_1", create_Stage32Decor_1, 75, "Default", 0, 1366, 16, 16, 0.5f, 0, false,
     true, 0, true, Slot0::none},
    {"Stage14OldDecor_1", create_Stage14OldDecor_1, 76, "Default", 1, 5269, -64, 640, 1, 0,
     true, false, 0, true, Slot0::none},
    {"Stage14OldDecor_3", create_Stage14OldDecor_3, 76, "Default", 0, 5268, 32, 640, 1, 0, true,
     false, 0, true, Slot0::none},
    {"Pyro_1", create_Pyro_1, 77, "Idle", 0, 328, -40, 40, 1, 0, true, true, 0, false,
     Slot0::platform},
    {"Pyro_2", create_Pyro_2, 77, "Idle", 2, 330, -40, 40, 1, 0, true, true, 0, false,
     Slot0::platform},
    {"Pyro_6", create_Pyro_6, 77, "Run", 2, 337, 80, 80, 1, 0, true, true, 0, false,
     Slot0::platform},
    {"ExplosionBlast_1", create_ExplosionBlast_1, 78, "Default", 0, 8888, 240, 240, 1, 0, true,
     true, 1, false, Slot0::fade},
    {"CannonBracket_1", create_CannonBracket_1, 79, "Default", 0, 2370, 39, 67, 1, 270, true,
     true, 0, true, Slot0::pin},
    {"CannonBracket_2", create_CannonBracket_2, 79, "Default", 0, 2370, 39, 67, 1, 0, true, true,
     0, true, Slot0::pin},
    {"WormDrill_1", create_WormDrill_1, 80, "Drill", 0, 5768, 109, 71, 1, 90, true, true, 0,
     false, Slot0::none},
};

TEST_F(Types74To80, EachConfigurationStartsAsGiven) {
    for (const Expected& c : cases) {
        SpriteObject& s = make(c.create, 30, 40);
        EXPECT_EQ(random_seed, 99u) << c.what << ": nothing here draws";
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_EQ(s.x, 30.0) << c.what;
        EXPECT_STREQ(s.animation->name, c.shown) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.what;
        EXPECT_EQ(s.opacity, c.opacity) << c.what;
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle) << c.what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.what;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << c.what;
        EXPECT_EQ(s.effect_params->chain_id, 0) << c.what;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.what;
        Behaviour* b = s.behaviours[0];
        switch (c.slot0) {
            case Slot0::none: EXPECT_EQ(b, nullptr) << c.what; break;
            case Slot0::pin: {
                auto* pin = dynamic_cast<PinBehaviour*>(b);
                ASSERT_NE(pin, nullptr) << c.what;
                EXPECT_EQ(pin->target, nullptr) << c.what;
                EXPECT_EQ(pin->destroy_with_target, 0) << c.what;
                break;
            }
            case Slot0::platform: EXPECT_NE(dynamic_cast<PlatformBehaviour*>(b), nullptr); break;
            case Slot0::fade: EXPECT_NE(dynamic_cast<FadeBehaviour*>(b), nullptr); break;
        }
        EXPECT_EQ(s.behaviours[1], nullptr) << c.what;
    }
}

TEST_F(Types74To80, PyroWalksOnItsPlatformAndCallsItsTriggers) {
    const struct {
        FrameObject* (*create)(double, double);
        double number_0;
        float gravity;
        bool enabled;
    } cases[] = {{create_Pyro_1, 0, 1500, true}, {create_Pyro_3, 1, 1500, true},
                 {create_Pyro_4, 0, 1000, true}, {create_Pyro_5, 0, 1500, true},
                 {create_Pyro_6, 1, 1500, false}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.number_0);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], family_Enemies);
        EXPECT_EQ(s.families[1], 554);
        EXPECT_EQ(s.families[2], 0);
        EXPECT_NE(s.on_frame_changed, nullptr);
        // "imagepoint 1" and "imagepoint 2" on every frame.
        EXPECT_EQ(s.current_frame_record()->image_point_count, 2);
        auto* p = static_cast<PlatformBehaviour*>(s.behaviours[0]);
        EXPECT_EQ(p->max_speed, 60.0f);
        EXPECT_EQ(p->acceleration, 1000.0f);
        EXPECT_EQ(p->deceleration, 1000.0f);
        EXPECT_EQ(p->jump_strength, 650.0f);
        EXPECT_EQ(p->gravity, c.gravity);
        EXPECT_EQ(p->max_fall_speed, 1000.0f);
        EXPECT_EQ(p->double_jump_allowed, 0);
        EXPECT_EQ(p->enabled != 0, c.enabled);
        EXPECT_EQ(p->jump_sustain, 0.0f);
        EXPECT_EQ(p->on_jump, nullptr);
        EXPECT_NE(p->on_landed, nullptr);
        EXPECT_EQ(p->down_y, 1.0f);
        EXPECT_EQ(p->first_step, 1);
    }
    // "Fire" lingers on frames 1, 2 and 24; "Fall" on frame 2.
    SpriteObject& s = make(create_Pyro_5);
    const AnimationEntry* fire = s.animations + 2;
    ASSERT_STREQ(fire->name, "Fire");
    EXPECT_EQ(fire->frame_count, 25u);
    EXPECT_EQ(fire->repeat_count, 1);
    for (uint32_t f = 0; f < 25; ++f) {
        EXPECT_EQ(fire->frames[f].duration, f == 1 || f == 2 || f == 24 ? 2.0f : 1.0f) << f;
        EXPECT_EQ(fire->frames[f].image_id, 343 + f) << f;
    }
    EXPECT_EQ(s.animations[3].frames[2].duration, 2.0f);
    EXPECT_EQ(s.animations[4].frames[1].image_id, 346);
}

TEST_F(Types74To80, ExplosionFlashHoldsThenFadesAndGoes) {
    SpriteObject& s = make(create_ExplosionFlash_1);
    auto* fade = static_cast<FadeBehaviour*>(s.behaviours[0]);
    EXPECT_EQ(fade->fade_in, 0.0f);
    EXPECT_EQ(fade->wait, 0.2f);
    EXPECT_EQ(fade->fade_out, 0.6f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    EXPECT_EQ(fade->target_opacity, 100.0f);
    EXPECT_EQ(fade->elapsed, 0.0f);
    // An event that lowers the opacity before the first tick does not change where it fades from.
    s.opacity = 0.5f;
    EXPECT_EQ(fade->target_opacity, 100.0f);

    void* slot = sprite_pool().take();
    SpriteObject* built = construct_ExplosionFlash_1(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_NE(dynamic_cast<FadeBehaviour*>(built->behaviours[0]), nullptr);
    EXPECT_EQ(built->effect_bits, 1u);
}

TEST_F(Types74To80, BracketStandsStillAndTheDrillTurns) {
    SpriteObject& bracket = make(create_CannonBracket_1);
    EXPECT_EQ(bracket.values->numbers[0], 0.0);
    EXPECT_EQ(bracket.values->numbers[1], 0.0);
    EXPECT_EQ(bracket.animation->frame_count, 12u);
    EXPECT_EQ(bracket.animation->frames[9].image_id, 2373);
    EXPECT_EQ(bracket.animation->frames[11].image_id, 2371);
    const double saved_dt = the_manager.dt;
    the_manager.dt = 0.5;
    bracket.update_animation();
    EXPECT_EQ(bracket.frame, 0);

    SpriteObject& drill = make(create_WormDrill_1);
    ASSERT_NE(drill.families, nullptr);
    EXPECT_EQ(drill.families[0], 558);
    EXPECT_EQ(drill.families[1], 0);
    EXPECT_EQ(drill.values->numbers[0], 1.0);
    EXPECT_EQ(drill.values->numbers[1], 5.0);
    EXPECT_EQ(drill.values->numbers[2], 0.0);
    EXPECT_EQ(drill.current_frame_record()->polygon_floats, 6);
    // Sixteen frames a second, looping.
    the_manager.dt = 1.0 / 16.0;
    for (int tick = 0; tick < 9; ++tick) drill.update_animation();
    EXPECT_EQ(drill.frame, 1);
    the_manager.dt = saved_dt;
}

}  // namespace
