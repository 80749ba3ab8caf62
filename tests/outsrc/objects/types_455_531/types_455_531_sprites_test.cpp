// Sprite types of object types 455 to 531 built from rows: WarpPoint's room markers, the test
// stage's camera focus, the flag socket, the jelly blobs, the world map's page icons and cursor,
// the debris chunks, two final-boss pieces, the steam vents and the falling blocks against the
// rows they are placed with, each type's look and behaviours, the random draws per creation from a
// fixed seed, and a failed construction that gives its slot back.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/types_455_531.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

using Creator = FrameObject* (*)(double x, double y);

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

// Every frame image of these types as a 20 x 10 test image, so that sizes read back.
class Types455To531Build : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&WarpPoint_type_info, &TestStageCamera_type_info, &FlagSocket_type_info,
                                        &JellyBlob_type_info, &PageIcon_type_info, &MapCursor_type_info,
                                        &Debris_type_info, &Boss4PartL_type_info, &Boss4PartM_type_info,
                                        &SteamVent_type_info, &FallingBlock_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(Creator create, double x, double y) {
        FrameObject* o = create(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(Types455To531Build, MarkersCarryTheirRoomAndRoleAndStayHidden) {
    static_assert(WarpPoint_config_count == 52);
    const struct {
        Creator create;
        double room;
        const char* role;
    } cases[] = {
        {create_WarpPoint_1, 0, "Start"},       {create_WarpPoint_2, 1, ""},
        {create_WarpPoint_6, 4, "Checkpoint"},  {create_WarpPoint_14, 8, ""},
        {create_WarpPoint_16, 9, ""},           {create_WarpPoint_24, 13, "End"},
        {create_WarpPoint_45, 22, ""},          {create_WarpPoint_52, 28, "End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        random_seed = 17;
        SpriteObject& s = make(c.create, 100.5, -40.25);
        EXPECT_EQ(random_seed, 17u);  // a marker draws nothing
        EXPECT_EQ(s.type_id, type_WarpPoint);
        EXPECT_EQ(s.x, 100.5);
        EXPECT_EQ(s.y, -40.25);
        EXPECT_EQ(s.values->numbers[0], c.room);
        EXPECT_EQ(str(s.values->texts[0]), c.role);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], family_InvisibleHelpers);
        EXPECT_EQ(s.families[1], 0);
        EXPECT_EQ(s.get_width(), 16.0f);
        EXPECT_EQ(s.get_height(), 16.0f);
        ASSERT_NE(s.animation, nullptr);
        // One frame, one animation: stopped at once; frame 2 of rows 14 and 16 is clamped to 0.
        EXPECT_EQ(s.frame, 0);
        EXPECT_EQ(s.current_frame_record()->image_id, 5668);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.effect_bits, 0u);
        for (Behaviour* b : s.behaviours) EXPECT_EQ(b, nullptr);
    }
    // Every role is one of the four, and only configuration 1 starts a level.
    int starts = 0;
    for (const SpriteConfig& row : WarpPoint_configs) {
        if (row.text_0 != nullptr && str(*row.text_0) == "Start") {
            ++starts;
            EXPECT_EQ(row.numbers[0], 0.0);
        }
    }
    EXPECT_EQ(starts, 1);
}

TEST_F(Types455To531Build, TestStageCameraIsAHiddenFocusTheViewFollows) {
    random_seed = 3;
    SpriteObject& s = make(create_TestStageCamera_1, 7, 9);
    EXPECT_EQ(random_seed, 3u);
    EXPECT_EQ(s.type_id, type_TestStageCamera);
    EXPECT_EQ(s.flags & flag_visible, 0u);
    EXPECT_EQ(s.families[0], family_InvisibleHelpers);
    EXPECT_EQ(s.get_width(), 12.0f);
    EXPECT_EQ(s.current_frame_record()->image_id, 5662);
    auto* follow = dynamic_cast<ScrollToBehaviour*>(s.behaviours[0]);
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->enabled, 1);
    EXPECT_EQ(s.behaviours[1], nullptr);
    // Built in a slot given to it, the same way.
    void* slot = sprite_pool().take();
    SpriteObject* again = construct_TestStageCamera_1(slot, 1, 2);
    made.push_back(again);
    EXPECT_EQ(static_cast<void*>(again), slot);
    EXPECT_NE(dynamic_cast<ScrollToBehaviour*>(again->behaviours[0]), nullptr);
}

TEST_F(Types455To531Build, FlagSocketStartsOnStopThoughItsRowNamesDefault) {
    SpriteObject& s = make(create_FlagSocket_1, 0, 0);
    EXPECT_EQ(s.type_id, type_FlagSocket);
    EXPECT_EQ(s.families, nullptr);
    EXPECT_NE(s.flags & flag_visible, 0u);
    ASSERT_NE(s.animation, nullptr);
    EXPECT_STREQ(s.animation->name, "Stop");
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.current_frame_record()->image_id, 2148);
    EXPECT_EQ(s.current_frame_record()->image_point_count, 2);
    EXPECT_EQ(s.animation_flags & animation_stopped, 0);  // three animations: it keeps running
    EXPECT_EQ(s.get_width(), 26.0f);
    EXPECT_EQ(s.get_height(), 24.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.values->numbers[i], 0.0);
    for (Behaviour* b : s.behaviours) EXPECT_EQ(b, nullptr);
}

// The shared generator, stepped as the runtime steps it.
float draw(uint32_t& seed) {
    seed = seed * 214013u + 2531011u;
    return static_cast<float>((seed >> 16) & 0x7FFF) / 32768.0f;
}

TEST_F(Types455To531Build, JellyBlobsBobOutOfStepAndWaitToBeReleased) {
    static_assert(JellyBlob_config_count == 23);
    const struct {
        Creator create;
        const char* animation;
        int frame;
        float height, opacity;
        uint64_t effect;
        bool visible;
        double pull;
        float period, phase_range, magnitude;
    } cases[] = {
        {create_JellyBlob_1, "Default", 0, 23, 1, 0, true, 8, 1, 1, 2},
        {create_JellyBlob_5, "Default", 3, 23, 1, 0, true, 8, 1, 1, 2},  // frame 4 clamped
        {create_JellyBlob_6, "Default", 3, 23, 1, 0, true, 16, 2, 0, 32},
        {create_JellyBlob_11, "Default", 3, 23, 1, 0, true, 64, 1, 1, 2},
        {create_JellyBlob_15, "Jelly", 3, 23, 1, 0, true, 64, 1, 1, 2},
        {create_JellyBlob_16, "Default", 0, 23, 1, 0, false, 64, 1, 1, 2},
        {create_JellyBlob_23, "Slime", 3, 32, 0.8f, 1, true, 64, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        uint32_t seed = 2024;
        random_seed = seed;
        SpriteObject& s = make(c.create, 0, 0);
        // Three draws per creation: period, phase, magnitude.
        const float r1 = draw(seed), r2 = draw(seed), r3 = draw(seed);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, type_JellyBlob);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.get_width(), 32.0f);
        EXPECT_EQ(s.get_height(), c.height);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.effect_bits, c.effect);
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible);
        EXPECT_EQ(s.values->numbers[0], c.pull);
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);
        auto* bob = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->enabled, 1);
        EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
        EXPECT_EQ(bob->period, c.period + r1 * 0.0f);
        EXPECT_NEAR(bob->phase, r2 * c.phase_range / c.period * 2 * M_PI, 1e-5);
        EXPECT_EQ(bob->magnitude, c.magnitude + r3 * 0.0f);
        auto* flight = dynamic_cast<BulletBehaviour*>(s.behaviours[1]);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->enabled, 0);
        EXPECT_EQ(flight->speed, 300.0f);
        EXPECT_EQ(flight->gravity, -800.0f);
        auto* fade = dynamic_cast<FadeBehaviour*>(s.behaviours[2]);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->fade_out, 0.6f);
        EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end);  // not active until released
    }
    // Two blobs of one configuration in a row bob out of step; configuration 6 always starts at 0.
    random_seed = 77;
    SpriteObject& a = make(create_JellyBlob_7, 0, 0);
    SpriteObject& b = make(create_JellyBlob_7, 0, 0);
    EXPECT_NE(static_cast<WaveBehaviour*>(a.behaviours[0])->phase,
              static_cast<WaveBehaviour*>(b.behaviours[0])->phase);
    EXPECT_EQ(static_cast<WaveBehaviour*>(make(create_JellyBlob_6, 0, 0).behaviours[0])->phase, 0.0f);
}

TEST_F(Types455To531Build, PageIconsSitOnTheGridAndShowTheirPage) {
    static_assert(PageIcon_config_count == 16 && MapCursor_config_count == 1);
    const struct {
        Creator create;
        const char* animation;
        int column, row;
        int image;
    } cases[] = {
        {create_PageIcon_1, "SB1", 0, 0, 3741},  // page 1 starts on its frame 1
        {create_PageIcon_2, "SB5", 0, 1, 3742},
        {create_PageIcon_5, "SB2", 1, 0, 3742},
        {create_PageIcon_16, "SB16", 3, 3, 3742},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        SpriteObject& s = make(c.create, 0, 0);
        EXPECT_EQ(s.type_id, type_PageIcon);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.values->numbers[0], c.column);
        EXPECT_EQ(s.values->numbers[1], c.row);
        EXPECT_EQ(s.current_frame_record()->image_id, c.image);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);  // speed 0
        EXPECT_EQ(s.get_width(), 92.0f);
        EXPECT_EQ(s.get_height(), 58.0f);
    }
    // Page n is configuration 4 x column + row + 1; pages 2 to 16 show image 3741 + n on frame 1
    // (page 1 has images of its own).
    for (uint32_t k = 1; k <= PageIcon_config_count; ++k) {
        const SpriteConfig& row = PageIcon_configs[k - 1];
        const int n = 4 * static_cast<int>(row.numbers[1]) + static_cast<int>(row.numbers[0]) + 1;
        EXPECT_EQ(str(*row.animation), "SB" + std::to_string(n)) << k;
        EXPECT_EQ(k, 4 * static_cast<uint32_t>(row.numbers[0]) + static_cast<uint32_t>(row.numbers[1]) + 1);
        if (n > 1) {
            EXPECT_EQ(PageIcon_type_info.animations[n - 1].frames[1].image_id, 3741 + n) << k;
        }
    }
    // The cursor runs: one animation, but three frames at speed 10.
    SpriteObject& cursor = make(create_MapCursor_1, 860, 471);
    EXPECT_EQ(cursor.type_id, type_MapCursor);
    EXPECT_EQ(cursor.animation_flags & animation_stopped, 0);
    EXPECT_EQ(cursor.get_width(), 304.0f);
    EXPECT_EQ(cursor.values->numbers[0], 0.0);
}

TEST_F(Types455To531Build, DebrisFliesAtItsAngleAndFadesAway) {
    static_assert(Debris_config_count == 7);
    const struct {
        Creator create;
        int frame;
        float width, height, angle;
        double keep;
        float speed;
    } cases[] = {
        {create_Debris_1, 2, 6, 6, 56.6559f, 1, 10},
        {create_Debris_3, 0, 7, 6, -78.6562f, 1, 10},
        {create_Debris_4, 0, 7, 6, 0, 0, 200},
        {create_Debris_7, 1, 8, 7, 111.5331f, 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        random_seed = 12;
        SpriteObject& s = make(c.create, 0, 0);
        EXPECT_EQ(random_seed, 12u);  // the creation trigger draws, not the creator
        EXPECT_EQ(s.type_id, type_Debris);
        EXPECT_EQ(s.families[0], family_Actors);
        EXPECT_STREQ(s.animation->name, "Dirt");  // "Default" names none
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);  // speed 0
        EXPECT_EQ(s.get_width(), c.width);
        EXPECT_EQ(s.get_height(), c.height);
        EXPECT_EQ(s.values->numbers[0], 650.0);
        EXPECT_EQ(s.values->numbers[1], c.keep);
        auto* flight = dynamic_cast<BulletBehaviour*>(s.behaviours[0]);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->enabled, 1);
        EXPECT_EQ(flight->speed, c.speed);
        EXPECT_EQ(flight->gravity, 700.0f);
        EXPECT_NEAR(flight->get_angle_of_motion(), c.angle, 1e-3);
        auto* fade = dynamic_cast<FadeBehaviour*>(s.behaviours[1]);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->wait, 3.5f);
        EXPECT_EQ(fade->fade_out, 0.5f);
        EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    }
    // Six animations run; every other one shows a still frame.
    int running = 0;
    for (uint32_t a = 0; a < Debris_type_info.animation_count; ++a) running += Debris_type_info.animations[a].speed > 0;
    EXPECT_EQ(running, 6);
    // The final boss's pieces carry the tint at full strength.
    for (Creator create : {create_Boss4PartL_1, create_Boss4PartM_1}) {
        SpriteObject& s = make(create, 0, 0);
        EXPECT_EQ(s.families[0], family_NaroPartsAll);
        EXPECT_EQ(s.effect_bits, 0x20u);
        ASSERT_NE(s.effect_params, nullptr);
        EXPECT_EQ(s.current_frame_record()->image_point_count, 1);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
    }
    EXPECT_EQ(make(create_Boss4PartM_1, 0, 0).get_angle(), 180.0f);
}

TEST_F(Types455To531Build, SteamVentsWaitAboveTheirDepthAndBlocksStandSolid) {
    static_assert(SteamVent_config_count == 17 && FallingBlock_config_count == 11);
    const struct {
        Creator create;
        double values[4];
    } vents[] = {
        {create_SteamVent_1, {1, 0, 0, 1248}},
        {create_SteamVent_7, {8, 0, 0, 1248}},
        {create_SteamVent_17, {18, 0, 0, 1220}},
    };
    for (const auto& c : vents) {
        SpriteObject& s = make(c.create, 0, -34);
        EXPECT_EQ(s.type_id, type_SteamVent);
        EXPECT_EQ(s.families, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.values->numbers[i], c.values[i]) << i;
        EXPECT_STREQ(s.animation->name, "Default");
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);  // it runs for ever
        EXPECT_EQ(s.get_width(), 64.0f);
        EXPECT_EQ(s.get_height(), 256.0f);
        EXPECT_EQ(s.behaviours[0], nullptr);
    }
    // No vent is numbered 7.
    for (const SpriteConfig& row : SteamVent_configs) EXPECT_NE(row.numbers[0], 7.0);

    const struct {
        Creator create;
        const char* animation;
        int frame;
        float width, height;
        double sound;
        int image;
    } blocks[] = {
        {create_FallingBlock_1, "Default", 1, -190, 227, 0, 9917},
        {create_FallingBlock_6, "Foundation1", 4, 104, 192, 0, 9922},
        {create_FallingBlock_7, "Foundation1", 1, 132, 19, 1, 9919},
        {create_FallingBlock_10, "Default", 1, 190, 227, 0, 9917},  // "Defailt" names none
        {create_FallingBlock_11, "Default", 1, 190, 227, 0, 9917},
    };
    for (const auto& c : blocks) {
        SCOPED_TRACE(c.image);
        random_seed = 8;
        SpriteObject& s = make(c.create, 0, 0);
        EXPECT_EQ(random_seed, 8u);
        EXPECT_EQ(s.type_id, type_FallingBlock);
        EXPECT_EQ(s.families[0], family_SolidStructures);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, c.image);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);  // still pictures
        EXPECT_EQ(s.get_width(), c.width);
        EXPECT_EQ(s.get_height(), c.height);
        EXPECT_EQ(s.values->numbers[1], c.sound);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s.behaviours[0]), nullptr);
        EXPECT_NE(s.flags & flag_solid, 0u);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[1]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->target_serial, -1);
    }
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

TEST(Types455To531Failure, AFailedConstructionGivesBackItsSlot) {
    for (Creator create : {create_WarpPoint_1, create_WarpPoint_16, create_WarpPoint_52, create_TestStageCamera_1,
                           create_FlagSocket_1, create_JellyBlob_7, create_JellyBlob_23, create_PageIcon_1,
                           create_MapCursor_1, create_Debris_1, create_Debris_4, create_Boss4PartL_1,
                           create_SteamVent_1, create_FallingBlock_10}) {
        FrameObject* probe = create_WarpPoint_2(0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_image_lookup);
        EXPECT_THROW(create(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        FrameObject* next = create(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
