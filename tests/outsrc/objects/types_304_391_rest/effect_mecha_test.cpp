// The effect sprites DustShard, Gib, PickupValue and EffectPuff and the MechaSuit: their
// animation tables hold the quoted entries, each creator builds what its configuration says,
// the waves draw three times in order (the others draw nothing), and a failed construction gives
// its slot back.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/triggers_304_391.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;

using Creator = FrameObject* (*)(double, double);

const SpriteTypeInfo* const types[] = {&EffectPuff_type_info, &Gib_type_info, &PickupValue_type_info,
                                       &DustShard_type_info, &MechaSuit_type_info};

std::string name_of(const SpriteObject& s) { return s.animation != nullptr ? std::string(s.animation->name) : std::string(); }

class EffectsAndMecha : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : types)
            for (uint32_t a = 0; a < t->animation_count; ++a)
                for (uint32_t f = 0; f < t->animations[a].frame_count; ++f)
                    images.add(t->animations[a].frames[f].image_id, 20, 10, 10, 5);
        saved_seed = random_seed;
        random_seed = 0x5EED1234u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(Creator creator, double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// ---- Tables ---------------------------------------------------------------------------------

struct Quoted {
    const SpriteTypeInfo* type;
    uint32_t entry;
    const char* name;
    float speed;
    int32_t repeat;
    int32_t repeat_to;
    uint8_t ping_pong;
    std::vector<uint16_t> images;
    std::vector<float> durations;  // empty: all 1
};

TEST(EffectAndMechaTables, QuotedEntriesAndCounts) {
    EXPECT_EQ(EffectPuff_type_info.animation_count, 18u);
    EXPECT_EQ(Gib_type_info.animation_count, 52u);
    EXPECT_EQ(PickupValue_type_info.animation_count, 6u);
    EXPECT_EQ(DustShard_type_info.animation_count, 3u);
    EXPECT_EQ(MechaSuit_type_info.animation_count, 14u);
    for (uint32_t n : {EffectPuff_config_count, Gib_config_count, PickupValue_config_count,
                       DustShard_config_count, MechaSuit_config_count})
        EXPECT_EQ(n, 1u);

    const Quoted quoted[] = {
        {&EffectPuff_type_info, 0, "Dirt", 16, 1, 0, 0, {8270, 8271, 8272, 8273, 8274}, {1, 4, 3, 2, 1}},
        {&EffectPuff_type_info, 6, "Poison", 12, 1, 0, 0,
         {8382, 8383, 8384, 8385, 8386, 8387, 8388, 8389, 8387, 8390}, {}},
        {&EffectPuff_type_info, 7, "Steam", 8, 1, 0, 0, {8399, 8400, 8401, 8402, 8403, 8404, 8405, 8406, 8407, 8408, 8409},
         {1, 1, 1, 1, 1, 2, 3, 4, 3, 2, 1}},
        {&EffectPuff_type_info, 10, "Ghost", 24, 1, 0, 0, {8462, 8463, 8464, 8465, 8466}, {1, 1, 4, 3, 2}},
        {&EffectPuff_type_info, 11, "BigStone", 10, 1, 0, 0, {}, {}},
        {&EffectPuff_type_info, 17, "NaroBig", 10, 1, 0, 0, {}, {}},
        {&Gib_type_info, 0, "Beetle0", 10, -1, 0, 0, {7801}, {}},
        {&Gib_type_info, 5, "Narvog", 1, 1, 0, 0, {7806, 7807}, {2, 1}},
        {&Gib_type_info, 8, "Player", 16, 1, 0, 0, {7818, 7819, 7820, 7821, 7819, 7820, 7821}, {}},
        {&Gib_type_info, 11, "Mandragora", 20, -1, 0, 0, {3374, 3375, 3376, 3377, 3378, 3379}, {}},
        {&Gib_type_info, 12, "BigParsnip", 0, 1, 0, 0, {7828, 7829, 3370, 7830, 7831, 7832}, {}},
        {&Gib_type_info, 37, "QuimboIntro", 8, -1, 2, 0, {7886, 7887, 7888, 7889, 7890}, {}},
        {&Gib_type_info, 51, "Coin", 12, -1, 0, 0, {3346, 3347, 3348, 3349, 3350, 3351, 3352}, {}},
        {&PickupValue_type_info, 0, "Checkpoint", 5, 1, 0, 0, {2638}, {}},
        {&PickupValue_type_info, 3, "Pickup5", 8, -1, 0, 1, {2643, 2644, 2645}, {}},
        {&PickupValue_type_info, 5, "Pickup20", 8, -1, 0, 1, {2649, 2650, 2651}, {}},
        {&DustShard_type_info, 2, "Green", 0, 1, 0, 0, {8901, 8902, 8903}, {}},
        {&MechaSuit_type_info, 0, "Idle", 16, -1, 0, 0, {2380, 2381}, {}},
        {&MechaSuit_type_info, 3, "RunToIdle", 16, 1, 0, 0, {}, {1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1}},
        {&MechaSuit_type_info, 4, "Turn", 16, 1, 0, 0,
         {2427, 2428, 2429, 2430, 2431, 2432, 2431, 2430, 2429, 2428, 2427}, {}},
        {&MechaSuit_type_info, 6, "CrouchIdle", 16, -1, 0, 1, {2439, 2440, 2441}, {}},
        {&MechaSuit_type_info, 7, "Stand", 24, 1, 0, 0, {2438, 2437, 2436, 2435, 2434, 2433}, {}},
        {&MechaSuit_type_info, 10, "Land", 16, 1, 0, 0, {}, {0.5f, 0.5f, 0.5f, 1, 2, 3, 2, 1, 1}},
        {&MechaSuit_type_info, 13, "Cannon", 16, 1, 0, 0, {}, {}},
    };
    for (const Quoted& q : quoted) {
        const AnimationEntry& e = q.type->animations[q.entry];
        SCOPED_TRACE(q.name);
        EXPECT_STREQ(e.name, q.name);
        EXPECT_EQ(e.speed, q.speed);
        EXPECT_EQ(e.repeat_count, q.repeat);
        EXPECT_EQ(e.repeat_to, q.repeat_to);
        EXPECT_EQ(e.ping_pong, q.ping_pong);
        for (size_t i = 0; i < q.images.size(); ++i) EXPECT_EQ(e.frames[i].image_id, q.images[i]) << i;
        for (size_t i = 0; i < q.durations.size(); ++i) EXPECT_EQ(e.frames[i].duration, q.durations[i]) << i;
    }
    // Frame counts of whole tables, and the last images the quoted rows end on.
    const uint32_t puff_frames[] = {20, 20, 20, 20, 20, 16, 19, 26, 20, 20, 21, 22, 20, 11, 20, 21, 10, 23};
    for (uint32_t a = 0; a < 18; ++a) {
        const AnimationEntry& e = EffectPuff_type_info.animations[a];
        EXPECT_EQ(e.frame_count, puff_frames[a]) << e.name;
        for (uint32_t f = 0; f < e.frame_count; ++f) EXPECT_EQ(e.frames[f].polygon_floats, 6) << e.name;
        if (a != 5 && a != 6) {
            EXPECT_EQ(e.frames[e.frame_count - 1].image_id, 8289) << e.name;
        }
    }
    EXPECT_EQ(EffectPuff_type_info.animations[6].frames[18].image_id, 8381);  // "Poison" ends on 8381
    const uint32_t mecha_frames[] = {16, 4, 16, 11, 11, 6, 3, 6, 10, 5, 9, 11, 7, 14};
    for (uint32_t a = 0; a < 14; ++a) {
        const AnimationEntry& e = MechaSuit_type_info.animations[a];
        EXPECT_EQ(e.frame_count, mecha_frames[a]) << e.name;
        for (uint32_t f = 0; f < e.frame_count; ++f) EXPECT_EQ(e.frames[f].polygon_floats, 12) << e.name;
    }
    uint32_t gib_frames = 0;
    for (uint32_t a = 0; a < 52; ++a) gib_frames += Gib_type_info.animations[a].frame_count;
    EXPECT_EQ(gib_frames, 168u);  // the frame column of the table summed
}

TEST(EffectAndMechaTables, ImagePointsFollowTheRuntimeNames) {
    auto ids = [](const AnimationFrame& f) {
        std::vector<int32_t> v(f.image_point_ids, f.image_point_ids + f.image_point_count);
        return v;
    };
    auto point = [](const char* n) { return image_point_index_of_name(n); };
    const AnimationEntry* m = MechaSuit_type_info.animations;
    EXPECT_EQ(ids(m[0].frames[0]), (std::vector<int32_t>{point("socket"), point("eye1"), point("mouth"), point("camera")}));
    EXPECT_EQ(ids(m[8].frames[9]), (std::vector<int32_t>{point("socket"), point("eye1"), point("mouth"), point("foot"),
                                                         point("foot2"), point("socket2"), point("camera")}));
    EXPECT_EQ(ids(m[11].frames[3]), (std::vector<int32_t>{point("socket"), point("eye1"), point("mouth"),
                                                          point("camera"), point("socket2")}));
    EXPECT_EQ(ids(m[2].frames[0]), (std::vector<int32_t>{point("socket"), point("socket2"), point("eye1"),
                                                         point("mouth"), point("foot"), point("camera")}));
    const AnimationEntry& narvog = Gib_type_info.animations[5];
    for (uint32_t f = 0; f < 2; ++f)
        EXPECT_EQ(ids(narvog.frames[f]), (std::vector<int32_t>{point("head"), point("spine1"), point("spine2"),
                                                               point("spine3"), point("arm2"), point("leg1"),
                                                               point("leg2")}));
    EXPECT_EQ(Gib_type_info.animations[6].frames[0].image_point_count, 0);
}

// ---- Creation -------------------------------------------------------------------------------

TEST_F(EffectsAndMecha, PuffsStartOnDirtSpinDriftAndDrawThreeTimes) {
    const uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
    SpriteObject& p = make(create_EffectPuff_1, 40, 60);
    EXPECT_EQ(random_seed, s3);
    EXPECT_EQ(p.type_id, type_EffectPuff);
    EXPECT_EQ(name_of(p), "Dirt");
    EXPECT_EQ(p.frame, 0);
    EXPECT_EQ(p.width, 21);
    EXPECT_EQ(p.height, 18);
    EXPECT_EQ(p.values->numbers[0], 0.0);
    EXPECT_TRUE(p.are_collisions_enabled());
    EXPECT_NE(p.on_frame_changed, nullptr);
    auto* spin = dynamic_cast<RotateBehaviour*>(p.behaviours[0]);
    auto* drift = dynamic_cast<BulletBehaviour*>(p.behaviours[1]);
    auto* wave = dynamic_cast<WaveBehaviour*>(p.behaviours[2]);
    ASSERT_TRUE(spin && drift && wave);
    EXPECT_EQ(spin->speed, 180.0f);
    EXPECT_EQ(spin->enabled, 1);
    EXPECT_EQ(drift->speed, 30.0f);
    EXPECT_EQ(drift->acceleration, -10.0f);
    EXPECT_EQ(drift->bounce_off_solids, 1);
    EXPECT_EQ(drift->set_angle, 0);
    EXPECT_EQ(drift->enabled, 1);
    EXPECT_EQ(drift->angle, 0.0f);  // to the right
    EXPECT_EQ(wave->movement, 7);
    const float period = static_cast<float>(static_cast<double>(draw_of(s1) * 0.5f) + 0.1);
    EXPECT_EQ(wave->period, period);
    EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(double(draw_of(s2)) * 0.6 / period * 2 * pi));
    EXPECT_EQ(wave->magnitude, draw_of(s3) * 3.0f);
    EXPECT_GE(wave->period, 0.1f);
    EXPECT_LT(wave->period, 0.6f);
}

TEST_F(EffectsAndMecha, GibsAreActorsThrownRightSpinningAndDrawThreeTimes) {
    const uint32_t s3 = lcg(lcg(lcg(random_seed)));
    SpriteObject& g = make(create_Gib_1);
    EXPECT_EQ(random_seed, s3);
    EXPECT_EQ(g.type_id, type_Gib);
    EXPECT_EQ(name_of(g), "Beetle0");
    EXPECT_EQ(g.width, 28);
    EXPECT_EQ(g.height, 25);
    EXPECT_EQ(g.families[0], family_Actors);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.values->numbers[i], 0.0) << i;
    EXPECT_EQ(g.values->numbers[4], 700.0);
    auto* flight = dynamic_cast<BulletBehaviour*>(g.behaviours[0]);
    auto* spin = dynamic_cast<RotateBehaviour*>(g.behaviours[1]);
    auto* wave = dynamic_cast<WaveBehaviour*>(g.behaviours[2]);
    ASSERT_TRUE(flight && spin && wave);
    EXPECT_EQ(flight->speed, 200.0f);
    EXPECT_EQ(flight->gravity, 700.0f);
    EXPECT_EQ(flight->enabled, 1);
    EXPECT_EQ(flight->bounce_off_solids, 0);
    EXPECT_EQ(spin->speed, 180.0f);
    EXPECT_EQ(wave->movement, 7);
    EXPECT_EQ(wave->period, 4.0f);
    EXPECT_EQ(wave->phase, 0.0f);
    EXPECT_EQ(wave->magnitude, 20.0f);
    EXPECT_EQ(g.behaviours[3], nullptr);
    // An event picks a bone: the still "NarBones" shows its first image until a frame is set.
    g.set_animation(text("NarBones"), 1);
    EXPECT_EQ(g.current_frame_record()->image_id, 7808);
}

TEST_F(EffectsAndMecha, LabelsShardsAndTheSuitDrawNothing) {
    const uint32_t before = random_seed;
    SpriteObject& label = make(create_PickupValue_1);
    SpriteObject& shard = make(create_DustShard_1);
    SpriteObject& suit = make(create_MechaSuit_1);
    EXPECT_EQ(random_seed, before);

    // The label's fade waits for an event: fully opaque on "Checkpoint".
    EXPECT_EQ(name_of(label), "Checkpoint");
    EXPECT_EQ(label.width, 69);
    EXPECT_EQ(label.height, 14);
    auto* fade = dynamic_cast<FadeBehaviour*>(label.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_in, 0.1f);
    EXPECT_EQ(fade->wait, 1.9f);
    EXPECT_EQ(fade->fade_out, 0.5f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end);
    EXPECT_EQ(label.opacity, 1.0f);

    // The shard: additive, "Teal" frame 0, drifting and fading from creation.
    EXPECT_EQ(name_of(shard), "Teal");
    EXPECT_EQ(shard.effect_bits, 1u);
    EXPECT_EQ(shard.width, 26);
    auto* drift = dynamic_cast<BulletBehaviour*>(shard.behaviours[0]);
    auto* shard_fade = dynamic_cast<FadeBehaviour*>(shard.behaviours[1]);
    ASSERT_TRUE(drift && shard_fade);
    EXPECT_EQ(drift->speed, 1.0f);
    EXPECT_EQ(drift->acceleration, 120.0f);
    EXPECT_EQ(drift->enabled, 1);
    EXPECT_EQ(shard_fade->fade_in, 0.1f);
    EXPECT_EQ(shard_fade->fade_out, 0.25f);
    EXPECT_EQ(shard_fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    SpriteObject& spark = make(create_ColorSpark_1);
    EXPECT_EQ(spark.type_id, type_DustShard);
    EXPECT_EQ(spark.width, 26);

    // The suit: "Idle", its numbers and texts, a platform mover with the landing dispatcher.
    EXPECT_EQ(suit.type_id, type_MechaSuit);
    EXPECT_EQ(name_of(suit), "Idle");
    EXPECT_EQ(suit.width, 196);
    EXPECT_EQ(suit.height, 196);
    EXPECT_EQ(suit.values->numbers[0], 0.0);
    EXPECT_EQ(suit.values->numbers[1], 1.0);
    EXPECT_EQ(std::string(suit.values->texts[0].data(), suit.values->texts[0].size()), "Idle");
    EXPECT_EQ(std::string(suit.values->texts[1].data(), suit.values->texts[1].size()), "Stone");
    EXPECT_NE(suit.on_frame_changed, nullptr);
    auto* platform = dynamic_cast<PlatformBehaviour*>(suit.behaviours[0]);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->max_speed, 200.0f);
    EXPECT_EQ(platform->acceleration, 2000.0f);
    EXPECT_EQ(platform->deceleration, 300.0f);
    EXPECT_EQ(platform->jump_strength, 800.0f);
    EXPECT_EQ(platform->gravity, 1500.0f);
    EXPECT_EQ(platform->max_fall_speed, 1000.0f);
    EXPECT_EQ(platform->double_jump_allowed, 0);
    EXPECT_EQ(platform->enabled, 1);
    EXPECT_EQ(platform->on_jump, nullptr);
    EXPECT_NE(platform->on_landed, nullptr);
    EXPECT_EQ(suit.behaviours[1], nullptr);
}

TEST_F(EffectsAndMecha, ConstructorsBuildInTheGivenSlot) {
    const struct {
        SpriteObject* (*construct)(void*, double, double);
        int32_t type;
    } cases[] = {{construct_EffectPuff_1, type_EffectPuff},
                 {construct_Gib_1, type_Gib},
                 {construct_PickupValue_1, type_PickupValue},
                 {construct_MechaSuit_1, type_MechaSuit}};
    for (const auto& c : cases) {
        void* slot = sprite_pool().take();
        SpriteObject* s = c.construct(slot, 12, 34);
        made.push_back(s);
        EXPECT_EQ(static_cast<void*>(s), slot);
        EXPECT_EQ(s->type_id, c.type);
        EXPECT_EQ(s->x, 12.0);
        EXPECT_EQ(s->y, 34.0);
    }
}

// ---- Failure --------------------------------------------------------------------------------

render::Image* failing_lookup(uint32_t) { throw std::bad_alloc(); }

TEST(EffectAndMechaFailure, AFailedConstructionGivesItsSlotBack) {
    for (Creator c : {create_EffectPuff_1, create_Gib_1, create_PickupValue_1, create_DustShard_1,
                      create_MechaSuit_1}) {
        FrameObject* probe = create_stub_instance(type_Gib, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_lookup);
        EXPECT_THROW(c(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);

        TestImages images;
        for (uint16_t id : {8270, 7801, 2638, 8895, 2380}) images.add(id, 20, 10, 10, 5);
        FrameObject* next = c(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace

namespace {

class TreasuresWindersRockets : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&SecretTreasure_type_info, &ShopWinder_type_info, &DrillRocket_type_info})
            for (uint32_t a = 0; a < t->animation_count; ++a)
                for (uint32_t f = 0; f < t->animations[a].frame_count; ++f)
                    images.add(t->animations[a].frames[f].image_id, 20, 10, 10, 5, {{10, 0}, {10, 10}});
        saved_seed = random_seed;
        random_seed = 0xC0FFEEu;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(Creator creator) {
        made.push_back(creator(0, 0));
        return *static_cast<SpriteObject*>(made.back());
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(TreasuresWindersRockets, TreasuresSwingAboutTheirAngleAndHoldTheirCoin) {
    EXPECT_EQ(SecretTreasure_config_count, 9u);
    const struct {
        Creator create;
        const char* shown;
        uint16_t frame;
        float width, height, angle;
        double coin;
        double offset;  // seconds
    } rows[] = {
        {create_SecretTreasure_1, "SkullCoin", 0, -28, 59, -25, 3, 0},
        {create_SecretTreasure_2, "SkullCoin", 0, -28, 59, -25, 5, 0},
        {create_SecretTreasure_4, "Misc", 1, 20, 51, 0, 0, 0},
        {create_SecretTreasure_6, "Misc", 1, 20, 51, 30, 0, 0.2},
        {create_SecretTreasure_8, "SkullCoin", 0, 28, 59, 30, 1, 0},
        {create_SecretTreasure_9, "HeartRoot", 0, 30, 50, 30, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        const uint32_t s2 = lcg(lcg(random_seed)), s3 = lcg(s2);
        SpriteObject& t = make(r.create);
        EXPECT_EQ(random_seed, s3);
        EXPECT_EQ(name_of(t), r.shown);
        EXPECT_EQ(t.frame, r.frame);
        EXPECT_EQ(t.width, r.width);
        EXPECT_EQ(t.height, r.height);
        EXPECT_EQ(t.values->numbers[0], r.coin);
        auto* pin = dynamic_cast<PinBehaviour*>(t.behaviours[0]);
        auto* wave = dynamic_cast<WaveBehaviour*>(t.behaviours[1]);
        ASSERT_TRUE(pin && wave);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(wave->movement, WaveBehaviour::angle);
        EXPECT_EQ(wave->period, 1.0f);
        EXPECT_EQ(wave->magnitude, 4.0f);
        EXPECT_FLOAT_EQ(wave->phase, float(r.offset * 2 * pi + double(draw_of(s2)) * 4 * 2 * pi));
    }
    // "Misc" is still: the treasure stops on the frame it was given.
    EXPECT_TRUE(make(create_SecretTreasure_5).animation_flags & animation_stopped);
}

TEST_F(TreasuresWindersRockets, WindersShowTheirSideAndRocketsFlyAlongTheirAngle) {
    const uint32_t before = random_seed;
    SpriteObject& back = make(create_ShopWinder_1);
    SpriteObject& front = make(create_ShopWinder_2);
    EXPECT_EQ(random_seed, before);
    EXPECT_EQ(name_of(back), "Back");
    EXPECT_EQ(name_of(front), "FrontWind");
    EXPECT_EQ(back.values->numbers[0], 0.0);
    EXPECT_EQ(front.values->numbers[0], 1.0);
    EXPECT_EQ(front.width, 89);
    EXPECT_EQ(front.height, 113);
    EXPECT_NE(front.on_frame_changed, nullptr);
    const AnimationEntry& unwind = ShopWinder_type_info.animations[1];
    ASSERT_EQ(unwind.frame_count, 12u);
    EXPECT_EQ(unwind.frames[0].image_id, 2511);
    EXPECT_EQ(unwind.frames[1].image_id, 2511);
    EXPECT_EQ(unwind.frames[10].image_id, 2500);
    EXPECT_EQ(unwind.frames[11].image_id, 2511);

    const uint32_t s3 = lcg(lcg(lcg(random_seed)));
    SpriteObject& rocket = make(create_DrillRocket_1);
    EXPECT_EQ(random_seed, s3);
    EXPECT_EQ(name_of(rocket), "Startup");
    EXPECT_EQ(rocket.families[0], family_Actors);
    EXPECT_EQ(rocket.effect_bits, 0xb0u);
    EXPECT_EQ(rocket.width, 31);
    EXPECT_EQ(std::string(rocket.values->texts[0].data(), rocket.values->texts[0].size()), "Dirt");
    auto* flight = dynamic_cast<BulletBehaviour*>(rocket.behaviours[0]);
    auto* wave = dynamic_cast<WaveBehaviour*>(rocket.behaviours[1]);
    ASSERT_TRUE(flight && wave);
    EXPECT_EQ(flight->speed, 160.0f);
    EXPECT_EQ(flight->set_angle, 1);
    EXPECT_EQ(flight->enabled, 1);
    EXPECT_EQ(wave->movement, WaveBehaviour::value_only);
    EXPECT_EQ(wave->period, 0.5f);
    EXPECT_EQ(wave->magnitude, 6.0f);
    // "Destroy" lasts 2, 2, 1, 1 and shows no image point.
    const AnimationEntry& destroy = DrillRocket_type_info.animations[2];
    EXPECT_STREQ(destroy.name, "Destroy");
    EXPECT_EQ(destroy.frames[0].duration, 2.0f);
    EXPECT_EQ(destroy.frames[2].duration, 1.0f);
    for (uint32_t f = 0; f < destroy.frame_count; ++f) EXPECT_EQ(destroy.frames[f].image_point_count, 0);
    EXPECT_EQ(DrillRocket_type_info.animations[1].frames[4].image_id, 378);
}

TEST(TreasureWinderRocketFailure, AFailedConstructionGivesItsSlotBack) {
    for (Creator c : {create_SecretTreasure_1, create_ShopWinder_1, create_DrillRocket_1}) {
        FrameObject* probe = create_stub_instance(type_Gib, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_lookup);
        EXPECT_THROW(c(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        TestImages images;
        for (uint16_t id : {9544, 2520, 374}) images.add(id, 20, 10, 10, 5);
        FrameObject* next = c(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
