#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "tests/runtime/behaviours/behaviour_scene.h"
#include "runtime/manager/manager.h"

namespace {

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

const AnimationEntry& entry(const char* name) {
    for (const AnimationEntry& a : breakable_animations) {
        if (std::string(a.name) == name) return a;
    }
    ADD_FAILURE() << "no animation " << name;
    return breakable_animations[0];
}

// ---- The tables ---------------------------------------------------------------------------

TEST(BreakableTable, AnimationTableHasItsEntriesFramesAndPolygons) {
    uint32_t frames = 0;
    std::set<std::string> folded;
    for (const AnimationEntry& a : breakable_animations) {
        std::string n = a.name;
        for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(folded.insert(n).second) << "names equal without case: " << a.name;
        for (uint32_t f = 0; f < a.frame_count; ++f) {
            const AnimationFrame& fr = a.frames[f];
            EXPECT_EQ(fr.duration, 1.0f) << a.name << " frame " << f;
            EXPECT_TRUE(fr.polygon_floats == 6 || fr.polygon_floats == 8 ||
                        fr.polygon_floats == 10 || fr.polygon_floats == 16)
                << a.name << " frame " << f;
            EXPECT_EQ(fr.image_point_ids == nullptr, fr.image_point_count == 0) << a.name;
        }
        frames += a.frame_count;
    }
    EXPECT_EQ(frames, 120u);
    // The "X" variants keep the frame count of the animation they extend.
    for (const char* base : {"Skull", "WoodFrntr", "Pots", "OreBarrel"}) {
        EXPECT_EQ(entry(base).frame_count, entry((std::string(base) + "X").c_str()).frame_count);
    }
    EXPECT_EQ(entry("SkullX").frames[7].image_id, 9611);
    EXPECT_EQ(entry("WoodFrntr").frames[10].image_point_count, 2);
    EXPECT_EQ(entry("WoodFrntrX").frames[10].image_point_count, 0);
    EXPECT_EQ(entry("Crate").ping_pong, 1);
    EXPECT_EQ(entry("ArmorPod").repeat_count, -1);
    EXPECT_EQ(entry("ArmorPod").frames[0].polygon_floats, 16);
    EXPECT_EQ(entry("Medal").frames[0].polygon_floats, 6);
    EXPECT_EQ(entry("Medal").frames[2].image_id, 9687);
}

// What the rows of this range hold beyond what the shared range tests check (their settings,
// animations, debris and counts): every width is negative and never decreases, the alterable
// numbers stay within their stated bounds, and the quoted rows.
TEST(BreakableTable, RowsKeepTheirStatedBoundsAndQuotedValues) {
    float last_width = -1000.0f;
    for (uint32_t k = 1; k <= breakable_config_count; ++k) {
        const BreakableConfig& r = breakable_configs[k - 1];
        SCOPED_TRACE("configuration " + std::to_string(k));
        EXPECT_LT(r.width, 0.0f);
        EXPECT_GE(r.width, last_width);
        last_width = r.width;
        EXPECT_TRUE(r.numbers[0] == 0 || r.numbers[0] == 1 || r.numbers[0] == 2);
        EXPECT_TRUE(r.numbers[2] >= 0 && r.numbers[2] <= 16);
        EXPECT_TRUE(r.numbers[3] >= 0 && r.numbers[3] <= 2);
        EXPECT_TRUE(r.numbers[4] >= 0 && r.numbers[4] <= 2);
        EXPECT_TRUE(r.numbers[5] >= 0 && r.numbers[5] <= 1);
        EXPECT_TRUE(r.numbers[6] == 0 || r.numbers[6] == 1 || r.numbers[6] == 666);
    }

    const BreakableConfig& one = breakable_configs[0];
    EXPECT_EQ(std::vector<double>(one.numbers, one.numbers + 7),
              (std::vector<double>{0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(str(*one.debris_puff), "Dirt");
    EXPECT_EQ(str(*one.animation), "ParsnipBundle");
    EXPECT_EQ(one.frame, 2);
    EXPECT_EQ(one.width, -42.0f);
    EXPECT_EQ(one.height, 29.0f);
    for (uint32_t k : {155u, 156u}) {
        EXPECT_EQ(str(*breakable_configs[k - 1].animation), "Pumpkin");
        EXPECT_EQ(breakable_configs[k - 1].frame, 3);
    }
}

// ---- Built instances ----------------------------------------------------------------------

class BreakableBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image the table names, 32 x 32 with the origin in the middle and two points.
        for (const AnimationEntry& a : breakable_animations) {
            for (uint32_t f = 0; f < a.frame_count; ++f) {
                images.add(a.frames[f].image_id, 32, 32, 16, 16, {{4, 4}, {28, 28}});
            }
        }
        saved_seed = random_seed;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 100, double y = 50) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    SpriteObject& make_k(uint32_t k) {
        FrameObject* o = create_breakable(k, 0, 0);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(BreakableBuild, ConfigurationOneHasEveryInitialProperty) {
    random_seed = 12345;
    uint32_t s1 = lcg(12345), s2 = lcg(s1), s3 = lcg(s2);
    SpriteObject& b = make(create_Breakable_1, 100, 50);

    EXPECT_EQ(b.get_type_id(), type_Breakable);
    EXPECT_EQ(b.families, nullptr);
    EXPECT_EQ(b.x, 100.0);
    EXPECT_EQ(b.y, 50.0);
    EXPECT_EQ(b.values->numbers[2], 3.0);
    for (int i = 0; i < alterable_number_count; ++i) {
        if (i != 2) EXPECT_EQ(b.values->numbers[i], 0.0) << "number " << i;
    }
    EXPECT_EQ(str(b.values->texts[0]), "Dirt");
    EXPECT_EQ(str(b.values->texts[1]), "");
    EXPECT_EQ(b.effect_bits, 0u);
    ASSERT_NE(b.effect_params, nullptr);
    EXPECT_EQ(b.effect_params->chain_id, 0);

    // "ParsnipBundle" has 3 frames and speed 0: frame 2 kept, animation stopped.
    EXPECT_EQ(b.animations, breakable_animations);
    EXPECT_EQ(b.animation_count, 22u);
    EXPECT_STREQ(b.animation->name, "ParsnipBundle");
    EXPECT_EQ(b.frame, 2);
    EXPECT_NE(b.animation_flags & animation_stopped, 0);
    EXPECT_TRUE(b.is_mirrored());
    EXPECT_FLOAT_EQ(b.get_width(), -42.0f);  // mirrored: the width keeps its sign
    EXPECT_FLOAT_EQ(b.get_height(), 29.0f);
    EXPECT_EQ(b.opacity, 1.0f);
    EXPECT_EQ(b.get_angle(), 0.0f);
    EXPECT_EQ(b.on_frame_changed, nullptr);

    EXPECT_NE(b.flags & flag_visible, 0u);
    EXPECT_TRUE(b.are_collisions_enabled());
    EXPECT_EQ(b.flags & flag_solid, 0u);
    EXPECT_NE(b.flags & flag_obstacle, 0u);

    ASSERT_NE(b.destroy_hooks, nullptr);
    EXPECT_EQ(b.destroy_hooks->callback, &on_destroyed_hook_Breakable);
    EXPECT_EQ(b.destroy_hooks->data, nullptr);
    EXPECT_EQ(b.destroy_hooks->next, nullptr);

    auto* step = dynamic_cast<StepMovementBehaviour*>(b.behaviours[0]);
    auto* wave = dynamic_cast<WaveBehaviour*>(b.behaviours[1]);
    auto* pin = dynamic_cast<PinBehaviour*>(b.behaviours[2]);
    auto* solid = dynamic_cast<SolidBehaviour*>(b.behaviours[3]);
    auto* platform = dynamic_cast<PlatformBehaviour*>(b.behaviours[4]);
    ASSERT_TRUE(step && wave && pin && solid && platform);
    EXPECT_EQ(step->enabled, 1);
    EXPECT_EQ(step->step_size, 5);
    EXPECT_EQ(step->stepping, 0);
    EXPECT_EQ(step->dx, 0.0f);
    EXPECT_EQ(step->dy, 0.0f);

    EXPECT_EQ(wave->enabled, 0);
    EXPECT_EQ(wave->movement, wave_moves_angle);
    EXPECT_EQ(wave->period, 4.0f);  // r1 is drawn and multiplied by 0
    EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(2.0 * M_PI * draw_of(s2)));
    EXPECT_EQ(wave->magnitude, 2.0f + draw_of(s3));
    EXPECT_EQ(random_seed, s3);

    EXPECT_EQ(pin->owner, &b);
    EXPECT_FALSE(pin->is_pinned());
    EXPECT_EQ(pin->target_serial, -1);
    EXPECT_EQ(pin->mode, PinBehaviour::position_and_angle);
    EXPECT_EQ(pin->destroy_with_target, 0);

    EXPECT_EQ(platform->enabled, 0);
    EXPECT_EQ(platform->max_speed, 330.0f);
    EXPECT_EQ(platform->acceleration, 1500.0f);
    EXPECT_EQ(platform->deceleration, 1500.0f);
    EXPECT_EQ(platform->jump_strength, 650.0f);
    EXPECT_EQ(platform->gravity, 1500.0f);
    EXPECT_EQ(platform->max_fall_speed, 1000.0f);
    EXPECT_EQ(platform->down_y, 1.0f);
}

TEST_F(BreakableBuild, InstancesShareTheHookNodeAndReleaseTheirBehaviours) {
    SpriteObject& a = make_k(7);
    SpriteObject& b = make_k(7);
    SpriteObject& c = make_k(8);
    EXPECT_EQ(a.destroy_hooks, b.destroy_hooks);
    EXPECT_EQ(a.destroy_hooks, c.destroy_hooks);
    EXPECT_EQ(a.destroy_hooks->next, nullptr);

    // Released behaviours go back to their pools and are the next ones taken.
    Behaviour* wave = a.behaviours[1];
    made.erase(made.begin());
    a.release();
    SpriteObject& d = make_k(1);
    EXPECT_EQ(d.behaviours[1], wave);
    EXPECT_EQ(static_cast<FrameObject*>(&d), static_cast<FrameObject*>(&a));  // same sprite slot
    EXPECT_EQ(d.destroy_hooks->next, nullptr);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A construction that fails part way (here the image lookup of the first frame) gives back
// everything it took: the alterable values and effect blocks, and the sprite slot itself.
TEST(BreakableFailure, AFailedConstructionGivesBackItsSlotAndBlocks) {
    // Learn which slot and blocks the next construction takes, then free them again.
    FrameObject* probe = create_stub_instance(type_Breakable, 0, 0);
    AlterableValues* values = probe->values;
    probe->effect_params = alloc_effect_params();
    EffectParams* effects = probe->effect_params;
    uint32_t serial = probe->get_serial();
    probe->release();

    set_sprite_image_lookup(&failing_image_lookup);
    EXPECT_THROW(create_Breakable_1(0, 0), std::bad_alloc);
    set_sprite_image_lookup(nullptr);

    EXPECT_EQ(instance_serial(probe), serial + 2);  // one life for the probe, one for the failure
    TestImages images;
    for (uint32_t f = 0; f < breakable_animations[3].frame_count; ++f) {
        images.add(breakable_animations[3].frames[f].image_id, 32, 32, 16, 16);
    }
    FrameObject* next = create_Breakable_1(0, 0);
    EXPECT_EQ(next, probe);
    EXPECT_EQ(next->values, values);
    EXPECT_EQ(next->effect_params, effects);
    EXPECT_EQ(next->destroy_hooks->next, nullptr);
    next->release();
}

}  // namespace

// ---- In a scene -----------------------------------------------------------------------------

// A fresh Breakable blocks nothing until its solid behaviour is enabled: a falling one (a
// platform-enabled configuration) drops through a resting one, and lands on it once it is solid.
class BreakableScene : public BreakableBuild {
protected:
    void SetUp() override {
        BreakableBuild::SetUp();
        f = &make_behaviour_scene();
    }
    void TearDown() override {
        make_scene(0);  // the layout ends: it releases the instances it holds
        made.clear();
        BreakableBuild::TearDown();
    }
    SpriteObject& place(uint32_t k, double x, double y) {
        SpriteObject& b = make_k(k);
        b.set_position(x, y);
        f->add_instance(&b, &f->layer(0));
        return b;
    }
    void run(SpriteObject& b, int ticks) {
        auto* platform = static_cast<PlatformBehaviour*>(b.behaviours[4]);
        for (int i = 0; i < ticks; ++i) platform->update(&b);
    }
    Frames* f = nullptr;
};

TEST_F(BreakableScene, FallsThroughAFreshBreakableAndLandsOnASolidOne) {
    SpriteObject& resting = place(1, 200, 300);  // platform disabled
    SpriteObject& falling = place(21, 200, 200);  // platform enabled: gravity 100, max fall 30
    run(resting, 60);
    EXPECT_EQ(resting.y, 300.0);  // a disabled platform never falls by itself

    run(falling, 600);  // 10 s at up to 30 px/s: well past the resting one
    EXPECT_GT(falling.y, 400.0);

    falling.set_position(200, 200);
    SolidBehaviour::set_enabled(resting.behaviours[3], &resting, true);
    run(falling, 600);
    EXPECT_LT(falling.y, 300.0);  // stands on top of the resting one
    EXPECT_GT(falling.y, 250.0);
}
