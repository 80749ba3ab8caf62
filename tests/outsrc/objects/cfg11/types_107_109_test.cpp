// Object types 107 to 109: the floating props with their idle wave, the pause-menu buttons and
// the credits decoration.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

class Types107To109 : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&FloatingProp_type_info, &PauseMenuButton_type_info,
                                         &CreditsDecorB_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 17u;
        saved_dt = the_manager.dt;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
        the_manager.dt = saved_dt;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
    double saved_dt = 0.0;
};

TEST_F(Types107To109, FloatingPropsWaitForAnEventToBob) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height;
        const char* shown;
        uint16_t frame;
        bool collisions;
    } cases[] = {{create_FloatingDeck_1, -748, 58, "Default", 0, false},
                 {create_FloatingProp_2, -748, 207, "Default", 1, true},
                 {create_FloatingProp_3, 278, 60, "Med", 0, false},
                 {create_SinkProp_4, 396, 60, "Small", 1, true},
                 {create_FloatingProp_5, 396, 157, "Small", 0, false},
                 {create_ObjectType107_7, 748, 207, "Default", 1, true}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& s = make(c.create, 40, 50);
        for (int i = 0; i < 3; ++i) seed = lcg(seed);
        EXPECT_EQ(random_seed, seed) << c.shown << ": three draws though it starts off";
        EXPECT_EQ(s.type_id, type_FloatingProp);
        EXPECT_STREQ(s.animation->name, c.shown);
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, 0);
        EXPECT_EQ(wave->waveform, 0);
        EXPECT_EQ(wave->movement, WaveBehaviour::vertical);
        EXPECT_EQ(wave->period, 4.0f);
        EXPECT_EQ(wave->magnitude, 6.0f);
        the_manager.dt = 0.5;
        wave->update(&s);
        EXPECT_EQ(s.y, 50.0) << "a disabled wave moves nothing";
    }
}

TEST_F(Types107To109, PauseButtonsCarryTheirIndexAndPlayTheirOpeningOnce) {
    FrameObject* (*const creators[])(double, double) = {
        create_PauseMenuButton_1, create_PauseMenuButton_2, create_PauseMenuButton_3,
        create_PauseMenuButton_4};
    const char* names[] = {"Default0", "Default1", "Default2", "Default3"};
    for (int i = 0; i < 4; ++i) {
        SpriteObject& b = make(creators[i]);
        EXPECT_EQ(b.type_id, type_PauseMenuButton);
        EXPECT_STREQ(b.animation->name, names[i]);
        EXPECT_EQ(b.values->numbers[0], static_cast<double>(i));
        EXPECT_EQ(b.scale_x, 10.0f);
        EXPECT_EQ(b.scale_y, 2.8f);
        EXPECT_EQ(b.current_frame_record()->image_point_count, 1);
    }
    // "Default2": three half-length frames, then 1, 1, 1, 1, looping over frames 4 to 6.
    SpriteObject& b = make(create_PauseMenuButton_3);
    the_manager.dt = 0.05;  // half a frame at 10 a second
    std::vector<int> seen;
    for (int tick = 0; tick < 22; ++tick) {
        b.update_animation();
        seen.push_back(b.frame);
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 3);
    for (int f : seen) EXPECT_LE(f, 6);
    EXPECT_GE(seen.back(), 4);
    int back_to_four = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        if (seen[i - 1] == 6 && seen[i] == 4) ++back_to_four;
        EXPECT_FALSE(seen[i - 1] == 6 && seen[i] < 4) << i;
    }
    EXPECT_GE(back_to_four, 1);

    SpriteObject& decor = make(create_CreditsDecorB_1);
    EXPECT_EQ(decor.type_id, type_CreditsDecorB);
    EXPECT_EQ(decor.scale_x, 76.42571f / 20.0f);
    EXPECT_EQ(decor.scale_y, 76.42571f / 10.0f);
}

}  // namespace
