// Interval markers, vent overlays and enemy spawn points: invisible clocks, faded overlays and
// the numbers the spawn events read.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

class Markers : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t :
             {&IntervalMarker_type_info, &SteamCloud_type_info, &EnemyEmergeSpawner_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 3u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        EXPECT_EQ(random_seed, 3u);  // none of these draws
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double)) {
        made.push_back(creator(0, 0));
        return *static_cast<SpriteObject*>(made.back());
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(Markers, IntervalMarkersAreHiddenClocks) {
    EXPECT_EQ(IntervalMarker_config_count, 39u);
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        float width, height, opacity, angle;
        double fish_target;
    } cases[] = {{create_IntervalMarker_1, "2s", 1, 64, 64, 0.2f, 0, 0},
                 {create_IntervalMarker_5, "3s", 0, 96, 64, 0.1f, 180, 0},
                 {create_IntervalMarker_26, "6sFast", 0, 352, 96, 0.1f, 0, 0},
                 {create_IntervalMarker_34, "3s", 4, 512, 448, 0.2f, 0, 5},
                 {create_IntervalMarker_39, "3s", 2, 1184, 512, 0.2f, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_IntervalMarker);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.values->numbers[0], c.fish_target);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);  // the clock runs
        EXPECT_EQ(s.families[0], family_InvisibleHelpers);
        auto* turn = dynamic_cast<RotateBehaviour*>(s.behaviours[0]);
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->speed, 0.0f);
        EXPECT_EQ(turn->enabled, 1);
    }
    const AnimationEntry& fast = IntervalMarker_type_info.animations[4];
    EXPECT_EQ(fast.frames[3].image_id, 1200);
    EXPECT_EQ(fast.frames[11].image_id, 1198);
    EXPECT_EQ(IntervalMarker_type_info.animations[3].speed, 0.5f);
}

TEST_F(Markers, VentOverlaysAndSpawnPointsCarryTheirNumbers) {
    EXPECT_EQ(SteamCloud_config_count, 33u);
    EXPECT_EQ(EnemyEmergeSpawner_config_count, 35u);
    SpriteObject& first = make(create_SteamCloud_1);
    EXPECT_STREQ(first.animation->name, "Lrg");
    EXPECT_EQ(first.frame, 1);
    EXPECT_EQ(first.current_frame_record()->image_id, 9969);
    EXPECT_NE(first.animation_flags & animation_stopped, 0);
    SpriteObject& last = make(create_SteamCloud_33);
    EXPECT_EQ(last.frame, 0);
    EXPECT_EQ(last.values->numbers[0], 18.0);
    EXPECT_EQ(make(create_SteamCloud_7).values->numbers[0], 8.0);  // no overlay carries 7

    const struct {
        FrameObject* (*create)(double, double);
        double mode, slots[3];
        float height, angle;
    } cases[] = {{create_EnemyEmergeSpawner_1, 2, {0, 2, 0}, -80, 0},
                 {create_EnemyEmergeSpawner_9, 1, {0, 1, 0}, -80, 90},
                 {create_EnemyEmergeSpawner_20, 1, {0, 1, 0}, 80, 90},
                 {create_EnemyEmergeSpawner_35, 2, {3, 1, 2}, 80, 180}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.mode);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.values->numbers[1 + i], c.slots[i]);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.get_angle(), c.angle);
    }
    EXPECT_EQ(object_type_id_of("VentOverlay"), type_SteamCloud);
    EXPECT_EQ(object_type_id_of("EnemySpawnPoint"), type_EnemyEmergeSpawner);
}

}  // namespace
