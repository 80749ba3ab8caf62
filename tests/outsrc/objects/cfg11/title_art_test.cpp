// TitleArt: each configuration's piece, frame, size, visibility and numbers, and the twelve
// random numbers its four waves draw, in slot order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }

class TitleArtBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image of the table, 20 x 10 with the origin in the middle.
        for (uint32_t a = 0; a < TitleArt_type_info.animation_count; ++a) {
            const AnimationEntry& e = TitleArt_type_info.animations[a];
            for (uint32_t f = 0; f < e.frame_count; ++f) {
                images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 0x5EED1234u;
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

struct Expected {
    int k;
    FrameObject* (*create)(double, double);
    const char* shown;  // the animation the piece starts on
    uint16_t frame;
    int image;
    float width, height, opacity, angle;
    bool visible, collisions;
    uint64_t effect_bits;
    bool stopped;
    double number_1, number_2;
    bool waves_on[4];  // x, y, angle, value
};

const Expected cases[] = {
    // "Default" is no animation of the table: the skull part at the asked frame, hidden.
    {1, create_TitleArt_1, "SkullParts", 2, 3221, 14, 21, 1, 0, false, true, 0, true, 291, 209,
     {true, true, true, true}},
    {2, create_TitleArt_2, "Text", 2, 3230, 42.262913f, 45.784824f, 1, 0, true, true, 0, true,
     231, 81, {true, true, true, true}},
    // Turned back into [0, 360).
    {5, create_TitleArt_5, "SkullParts", 1, 3220, 87.8893f, 46.581326f, 1, 360.0f - 7.5226f,
     true, false, 0, true, 289, 217, {true, true, true, true}},
    {6, create_TitleArt_6, "SkullParts", 1, 3220, 87.8893f, 46.581326f, 1, 0, true, false, 0,
     true, 289, 217, {true, true, true, true}},
    // One frame: frame 6 is clamped to 0.
    {7, create_TitleArt_7, "Demo", 0, 3314, 99.97301f, 62.53105f, 1, 0, false, true, 0, true,
     329, 324, {true, true, true, true}},
    {9, create_TitleArt_9, "SkullParts", 0, 3219, 106.880974f, 112.180855f, 1, 44.6368f, true,
     false, 0, true, 277, 201, {true, true, true, true}},
    {21, create_TitleArt_21, "TunnelMask2", 6, 3273, 250, 250, 1, 0, true, true, 0, false, 0, 0,
     {true, true, true, true}},
    {22, create_TitleArt_22, "Drill", 0, 3236, 278.25348f, 128.03075f, 1, 0, true, true, 0,
     false, 0, 0, {true, true, true, true}},
    // Additive glows.
    {24, create_TitleArt_24, "Bloom", 1, 3312, 500, 500, 0.2f, 0, true, true, 1, true, 0, 0,
     {true, true, true, true}},
    {25, create_TitleArt_25, "Bloom", 0, 3311, 500, 500, 0.3f, 0, true, true, 1, true, 0, 0,
     {true, true, true, true}},
    {26, create_TitleArt_26, "TunnelMaskEnd", 0, 3278, 512, 250, 1, 0, true, false, 0, false, 0,
     0, {true, true, true, true}},
    {28, create_TitleArt_28, "TunnelMaskEnd3", 1, 3301, 512, 250, 1, 0, true, true, 0, false, 0,
     0, {true, true, true, true}},
    // Names compare without case.
    {29, create_TitleArt_29, "Flagmask", 0, 3313, 640, 148, 1, 0, true, true, 0, false, 0, 0,
     {false, false, false, true}},
    {30, create_TitleArt_30, "Flagmask", 0, 3313, 716, 79, 1, 0, true, false, 0, false, 0, 0,
     {false, true, false, false}},
    {31, create_TitleArt_31, "Flagmask", 0, 3313, 716, 360, 1, 0, true, true, 0, false, 0, 0,
     {false, true, false, false}},
};

TEST_F(TitleArtBuild, EachConfigurationStartsAsItsPiece) {
    for (const Expected& c : cases) {
        const uint32_t seed = random_seed;
        SpriteObject& s = make(c.create, 320, 180);
        uint32_t after = seed;
        for (int i = 0; i < 12; ++i) after = lcg(after);
        EXPECT_EQ(random_seed, after) << c.k << ": four waves, three draws each";
        EXPECT_EQ(s.type_id, type_TitleArt) << c.k;
        EXPECT_EQ(s.x, 320.0) << c.k;
        EXPECT_EQ(s.families, nullptr) << c.k;
        ASSERT_NE(s.animation, nullptr) << c.k;
        EXPECT_STREQ(s.animation->name, c.shown) << c.k;
        EXPECT_EQ(s.frame, c.frame) << c.k;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.k;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.k;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.k;
        EXPECT_EQ(s.opacity, c.opacity) << c.k;
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle) << c.k;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.k;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.k;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << c.k;
        ASSERT_NE(s.effect_params, nullptr) << c.k;
        EXPECT_EQ(s.effect_params->chain_id, 0) << c.k;
        EXPECT_EQ(s.effect_params->used_count(), 0) << c.k;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.k;
        EXPECT_EQ(s.on_frame_changed, nullptr) << c.k;
        EXPECT_EQ(s.values->numbers[0], 0.0) << c.k;
        EXPECT_EQ(s.values->numbers[1], c.number_1) << c.k;
        EXPECT_EQ(s.values->numbers[2], c.number_2) << c.k;
        EXPECT_EQ(s.values->numbers[3], 0.0) << c.k;
        EXPECT_EQ(s.values->texts[0].size(), 0u) << c.k;
        const uint8_t moves[4] = {WaveBehaviour::horizontal, WaveBehaviour::vertical,
                                  WaveBehaviour::angle, WaveBehaviour::value_only};
        for (int slot = 0; slot < 4; ++slot) {
            auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[slot]);
            ASSERT_NE(wave, nullptr) << c.k << " slot " << slot;
            EXPECT_EQ(wave->movement, moves[slot]) << c.k << " slot " << slot;
            EXPECT_EQ(wave->waveform, WaveBehaviour::sine) << c.k << " slot " << slot;
            EXPECT_EQ(wave->enabled != 0, c.waves_on[slot]) << c.k << " slot " << slot;
            EXPECT_GT(wave->period, 0.0f) << c.k << " slot " << slot;
        }
        EXPECT_EQ(s.behaviours[4], nullptr) << c.k;
    }
}

TEST_F(TitleArtBuild, EveryCreatorBuildsItsOwnRow) {
    // The frame a row asks for, clamped to the animation it lands on.
    for (uint32_t k = 1; k <= TitleArt_config_count; ++k) {
        const SpriteConfig& r = TitleArt_configs[k - 1];
        EXPECT_EQ(r.number_count, 3) << k;
        EXPECT_EQ(r.behaviour_count, 4) << k;
        EXPECT_EQ(r.numbers[0], 0.0) << k;
    }
    const BuiltCreatorEntry* first = nullptr;
    uint32_t count = 0;
    for (uint32_t i = 0; i < sprite_config_creator_count; ++i) {
        if (sprite_config_creators[i].type_id != type_TitleArt) continue;
        if (first == nullptr) first = &sprite_config_creators[i];
        ++count;
    }
    EXPECT_EQ(count, 31u);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name, "create_TitleArt_1");
    SpriteObject& s = make(create_TitleArt_15);
    EXPECT_EQ(s.values->numbers[1], 330.0);
    EXPECT_EQ(s.current_frame_record()->image_id, 3234);  // "Text" frame 6
    // The constructor entry builds the same piece in a slot the caller took.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_TitleArt_15(slot, 5, 6);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(built->current_frame_record()->image_id, 3234);
    EXPECT_EQ(built->scale_x, s.scale_x);
}

TEST_F(TitleArtBuild, WavesDrawPeriodPhaseAndMagnitudeInSlotOrder) {
    // Configuration 1: x P 0.1+0.1 O 0+0.4 M 1+1; y P 0.1+0.1 O 0+0.2 M 0.5+0.5;
    // angle P 0.1+1 O 0+1.1 M 1+1; value P 0.5+0.5 O 0 M 10+10.
    struct WaveRef {
        double p, pr, o, orr, m, mr;
    };
    const WaveRef refs[4] = {{0.1, 0.1, 0, 0.4, 1, 1},
                             {0.1, 0.1, 0, 0.2, 0.5, 0.5},
                             {0.1, 1, 0, 1.1, 1, 1},
                             {0.5, 0.5, 0, 0, 10, 10}};
    uint32_t seed = random_seed;
    SpriteObject& s = make(create_TitleArt_1);
    for (int slot = 0; slot < 4; ++slot) {
        const WaveRef& w = refs[slot];
        seed = lcg(seed);
        const float period = static_cast<float>(
            static_cast<double>(draw_of(seed) * static_cast<float>(w.pr)) + w.p);
        seed = lcg(seed);
        const double phase =
            w.o / period * two_pi +
            static_cast<double>(draw_of(seed)) * w.orr / period * two_pi;
        seed = lcg(seed);
        const float magnitude = static_cast<float>(
            static_cast<double>(draw_of(seed) * static_cast<float>(w.mr)) + w.m);
        auto* wave = static_cast<WaveBehaviour*>(s.behaviours[slot]);
        EXPECT_EQ(wave->period, period) << slot;
        EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(phase)) << slot;
        EXPECT_EQ(wave->magnitude, magnitude) << slot;
    }

    // Configuration 2, x: no random ranges, so period 0.2, phase 0.1 / 0.2 of a turn and a
    // swing of exactly 1.1.
    SpriteObject& text = make(create_TitleArt_2);
    auto* x_wave = static_cast<WaveBehaviour*>(text.behaviours[0]);
    EXPECT_EQ(x_wave->period, 0.2f);
    EXPECT_FLOAT_EQ(x_wave->phase, static_cast<float>(two_pi / 2.0));
    EXPECT_EQ(x_wave->magnitude, 1.1f);

    // Configuration 30: the y wave's swing lies between 1 and 2.
    SpriteObject& flag = make(create_TitleArt_30);
    auto* y_wave = static_cast<WaveBehaviour*>(flag.behaviours[1]);
    EXPECT_GE(y_wave->magnitude, 1.0f);
    EXPECT_LT(y_wave->magnitude, 2.0f);
}

TEST_F(TitleArtBuild, LoopingMasksRunOnAndStillPiecesStay) {
    // 32 frames a second from frame 6 of 11: five frames later it is back at frame 0.
    SpriteObject& mask = make(create_TitleArt_21);
    const double saved_dt = the_manager.dt;
    the_manager.dt = 1.0 / 32.0;
    for (int tick = 0; tick < 5; ++tick) mask.update_animation();
    EXPECT_EQ(mask.frame, 0);
    EXPECT_EQ(mask.current_frame_record()->image_id, 3267);

    SpriteObject& skull = make(create_TitleArt_1);
    for (int tick = 0; tick < 5; ++tick) skull.update_animation();
    EXPECT_EQ(skull.frame, 2);
    the_manager.dt = saved_dt;

    // The drill's frames carry the point the events spawn sparks from.
    SpriteObject& drill = make(create_TitleArt_22);
    const AnimationFrame* frame = drill.current_frame_record();
    ASSERT_EQ(frame->image_point_count, 1);
    EXPECT_EQ(frame->image_point_ids[0], 17);
    EXPECT_EQ(frame->polygon_floats, 10);
}

}  // namespace
