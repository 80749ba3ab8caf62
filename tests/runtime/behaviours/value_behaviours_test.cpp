#include <gtest/gtest.h>

#include <cmath>

#include "runtime/behaviours/value_behaviours.h"
#include "tests/runtime/behaviours/behaviour_scene.h"

namespace {

class Values : public ::testing::Test {
protected:
    void SetUp() override { f = &make_behaviour_scene(); }

    WaveBehaviour* add_wave(Block* o, uint8_t form, uint8_t movement, float magnitude) {
        auto* w = attach_behaviour<WaveBehaviour>(o);
        w->enabled = 1;
        w->waveform = form;
        w->movement = movement;
        w->period = 1.0f;
        w->magnitude = magnitude;
        w->init(o);
        return w;
    }
    Frames* f = nullptr;
};

TEST_F(Values, SineWaveReachesItsMagnitudeAtAQuarterAndReturnsAtHalfAPeriod) {
    Block* o = add_block(*f, 100, 50, 4, 4);
    WaveBehaviour* w = add_wave(o, WaveBehaviour::sine, WaveBehaviour::horizontal, 10);
    for (int i = 0; i < 15; ++i) w->update(o);
    EXPECT_NEAR(o->x, 110.0, 1e-3);
    for (int i = 0; i < 15; ++i) w->update(o);
    EXPECT_NEAR(o->x, 100.0, 1e-3);
    for (int i = 0; i < 15; ++i) w->update(o);
    EXPECT_NEAR(o->x, 90.0, 1e-3);
    // Events moving the instance meanwhile are kept: only differences are applied.
    o->set_x(o->x + 50);
    for (int i = 0; i < 15; ++i) w->update(o);
    EXPECT_NEAR(o->x, 150.0, 1e-3);
    EXPECT_EQ(o->y, 50.0);
}

TEST(WaveSine, PolynomialStaysCloseToTheSineAcrossTheTurn) {
    for (int i = 0; i <= 64; ++i) {
        double x = i * 6.283185307179586 / 64;
        EXPECT_NEAR(wave_sine(x), std::sin(x), 2e-5) << x;
    }
    EXPECT_EQ(wave_sine(0.0), 0.0f);
}

struct FormCase {
    uint8_t form;
    double phase;
    float expected;
};

TEST(WaveForms, EachWaveformAtItsKeyPhases) {
    const double pi = 3.141592653589793;
    const FormCase cases[] = {
        {WaveBehaviour::triangle, 0, 0},          {WaveBehaviour::triangle, pi / 2, 1},
        {WaveBehaviour::triangle, pi, 0},         {WaveBehaviour::triangle, 3 * pi / 2, -1},
        {WaveBehaviour::sawtooth, 0, -1},         {WaveBehaviour::sawtooth, pi, 0},
        {WaveBehaviour::reverse_sawtooth, 0, 1},  {WaveBehaviour::reverse_sawtooth, pi, 0},
        {WaveBehaviour::square, 0.1, -1},         {WaveBehaviour::square, pi - 1e-6, -1},
        {WaveBehaviour::square, pi, 1},           {WaveBehaviour::square, 6.0, 1},
        {WaveBehaviour::sine, pi / 2, 1},         {99, pi / 2, 1},  // unknown forms are sine
    };
    WaveBehaviour w;
    for (const FormCase& c : cases) {
        w.waveform = c.form;
        EXPECT_NEAR(w.waveform_value(c.phase), c.expected, 1e-5)
            << "form " << int(c.form) << " phase " << c.phase;
    }
}

TEST_F(Values, OpacityWaveSwingsAroundItsInitialValueClamped) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    WaveBehaviour* w = add_wave(o, WaveBehaviour::square, WaveBehaviour::opacity, 50);
    EXPECT_EQ(w->initial_value, 100.0f);
    w->update(o);
    EXPECT_FLOAT_EQ(o->opacity, 0.5f);
    for (int i = 0; i < 30; ++i) w->update(o);
    EXPECT_FLOAT_EQ(o->opacity, 1.0f);  // 1.5 clamped
}

TEST_F(Values, SizeWaveKeepsTheAspectRatio) {
    Block* o = add_block(*f, 0, 0, 40, 20);
    WaveBehaviour* w = add_wave(o, WaveBehaviour::sine, WaveBehaviour::size, 10);
    EXPECT_EQ(w->size_ratio, 0.5f);
    w->set_cycle_position(o, 0.25f);
    EXPECT_NEAR(o->width, 50.0f, 1e-3);
    EXPECT_NEAR(o->height, 25.0f, 1e-3);
    EXPECT_NEAR(w->get_cycle_position(), 0.25f, 1e-6);
}

TEST_F(Values, FadeWaitsFadesOutAndDestroysAtTheEnd) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* fade = attach_behaviour<FadeBehaviour>(o);
    fade->fade_in = 0.0f;
    fade->wait = 0.2f;
    fade->fade_out = 0.6f;
    fade->flags = FadeBehaviour::active | FadeBehaviour::destroy_at_end;
    fade->restart(o);
    int wait_finished_at = -1, fade_out_finished_at = -1, wait_bits = 0;
    for (int i = 1; i <= 60 && fade_out_finished_at < 0; ++i) {
        fade->update(o);
        if (fade->flags & FadeBehaviour::wait_finished) {
            ++wait_bits;
            wait_finished_at = i;
        }
        if (fade->flags & FadeBehaviour::fade_out_finished) fade_out_finished_at = i;
        if (i == 30) {
            EXPECT_NEAR(o->opacity, 1.0f - (0.5f - 0.2f) / 0.6f, 1e-3);
        }
        EXPECT_EQ((o->flags & flag_destroyed) != 0, fade_out_finished_at == i) << "tick " << i;
    }
    EXPECT_EQ(wait_bits, 1);
    EXPECT_NEAR(wait_finished_at, 12, 1);
    EXPECT_NEAR(fade_out_finished_at, 48, 1);
    EXPECT_EQ(o->opacity, 0.0f);
    EXPECT_FALSE(fade->flags & FadeBehaviour::active);
    EXPECT_EQ(fade->flags & FadeBehaviour::fade_in_finished, 0);  // skipped at the first step
    fade->update(o);
    EXPECT_EQ(fade->flags & 0x7, 0);  // finished bits last one step
}

TEST_F(Values, FadeInRisesToTheTargetOpacity) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    o->opacity = 0.8f;
    auto* fade = attach_behaviour<FadeBehaviour>(o);
    fade->fade_in = 0.5f;
    fade->wait = 1.0f;
    fade->restart(o);
    fade->start(o);
    for (int i = 0; i < 15; ++i) fade->update(o);
    EXPECT_NEAR(o->opacity, 0.4f, 1e-3);
    for (int i = 0; i < 15; ++i) fade->update(o);
    EXPECT_NEAR(o->opacity, 0.8f, 1e-3);
    EXPECT_EQ(o->flags & flag_destroyed, 0u);
}

class Timers : public Values {
protected:
    // One tick: main pass, then what the event sheet would see, then the late pass.
    bool tick(TimerBehaviour* t, Block* o, int32_t tag) {
        t->update(o);
        bool fired = t->on_timer(tag);
        t->post_update(o);
        return fired;
    }
};

TEST_F(Timers, OneShotFiresOnceAndIsGoneAfterTheLatePass) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* t = attach_behaviour<TimerBehaviour>(o);
    t->start_timer(1.0f, 0, 7);
    std::vector<int> fired_at;
    for (int i = 1; i <= 200; ++i) {
        if (tick(t, o, 7)) fired_at.push_back(i);
    }
    ASSERT_EQ(fired_at.size(), 1u);
    EXPECT_NEAR(fired_at[0], 61, 1);
    EXPECT_EQ(t->count, 0u);
    EXPECT_FALSE(t->on_timer(7));
}

TEST_F(Timers, RegularTimerCarriesItsOvershootIntoTheNextPeriod) {
    the_manager.dt = 0.3;
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* t = attach_behaviour<TimerBehaviour>(o);
    t->start_timer(1.0f, 1, 3);
    std::vector<int> fired_at;
    for (int i = 1; i <= 9; ++i) {
        if (tick(t, o, 3)) fired_at.push_back(i);
        if (i == 7) {
            EXPECT_NEAR(t->timers[0].remaining, 0.9f, 1e-5);
        }
    }
    // Fires at 1.2 s (0.2 over, so the next period ends at 2.0 s + 0.1) and at 2.1 s.
    EXPECT_EQ(fired_at, (std::vector<int>{4, 7}));
    EXPECT_EQ(t->count, 1u);
}

TEST_F(Timers, RestartingARunningTagResetsItInPlaceAndNinthTimerGrows) {
    Block* o = add_block(*f, 0, 0, 4, 4);
    auto* t = attach_behaviour<TimerBehaviour>(o);
    for (int tag = 0; tag < 8; ++tag) t->start_timer(1.0f + tag, 0, tag);
    EXPECT_EQ(t->timers, t->inline_timers);
    tick(t, o, 0);
    t->start_timer(5.0f, 1, 3);
    EXPECT_EQ(t->count, 8u);
    EXPECT_EQ(t->timers[3].remaining, 5.0f);
    EXPECT_EQ(t->timers[3].flags, timer_regular);
    t->start_timer(std::nanf(""), 0, 8);  // NaN counts as 0
    EXPECT_EQ(t->capacity, 14u);
    EXPECT_NE(t->timers, t->inline_timers);
    EXPECT_EQ(t->timers[8].remaining, 0.0f);
    for (int tag = 0; tag < 8; ++tag) EXPECT_EQ(t->timers[tag].tag, tag);
    for (int tag = 9; tag < 15; ++tag) t->start_timer(1.0f, 0, tag);
    EXPECT_EQ(t->capacity, 24u);  // (14 x 8 + 8) / 5
    EXPECT_EQ(t->count, 15u);
    for (int tag = 0; tag < 15; ++tag) EXPECT_NE(t->find(tag), nullptr) << tag;
}

}  // namespace
