// Particle emitters: emission timing, bursts and their self-destruction, the cap, the order of
// the random draws, deaths by shrinking, stopping and timeout, and the faded draw.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/particles/particles.h"

namespace {

using render_test::Pixel;

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = &make_scene(1);
        the_manager.dt = 1.0 / 60.0;
        random_seed = 12345;
    }
    // A new emitter on layer 0 of the scene.
    Particles* emitter(int32_t x = 100, int32_t y = 50) {
        Particles* p = new (particles_pool().take()) Particles(x, y, 1);
        f->add_instance(p, &f->layer(0));
        return p;
    }
    Frames* f = nullptr;
};

TEST_F(ParticlesTest, ContinuousEmitterCarriesFractionsToTheNinthTick) {
    Particles* p = emitter();
    p->rate = 7.0f;
    p->initial_size = 5.0f;
    p->timeout = 100.0f;
    for (int tick = 1; tick <= 8; ++tick) {
        p->update();
        EXPECT_EQ(p->particle_count(), 0) << tick;
    }
    p->update();  // 9 x 7 / 60 = 1.05
    EXPECT_EQ(p->particle_count(), 1);
    p->set_spraying(false);
    for (int tick = 0; tick < 60; ++tick) p->update();
    EXPECT_EQ(p->particle_count(), 1);
}

TEST_F(ParticlesTest, BurstEmitsOnceRoundedUpAndDestroysItselfWhenEmpty) {
    Particles* p = emitter();
    p->burst = 1;
    p->rate = 2.5f;
    p->initial_size = 5.0f;
    p->destroy_mode = 1;
    p->timeout = 0.05f;  // three ticks
    p->update();
    EXPECT_EQ(p->particle_count(), 3);
    p->update();
    EXPECT_EQ(p->particle_count(), 3);
    EXPECT_EQ(p->flags & flag_destroyed, 0u);
    p->update();
    p->update();
    EXPECT_EQ(p->particle_count(), 0);
    EXPECT_NE(p->flags & flag_destroyed, 0u);
}

TEST_F(ParticlesTest, HugeBurstCreatesAtMostTheCap) {
    Particles* p = emitter();
    p->burst = 1;
    p->rate = 1e12f;
    p->initial_size = 5.0f;
    p->timeout = 10.0f;
    p->update();
    EXPECT_EQ(p->particle_count(), Particles::max_particles);
    Particles* q = emitter();
    q->rate = 1e12f;  // continuous, same cap per tick
    q->initial_size = 5.0f;
    q->timeout = 10.0f;
    q->update();
    EXPECT_EQ(q->particle_count(), Particles::max_particles);
}

TEST_F(ParticlesTest, FullEmitterReplacesItsOldestParticle) {
    Particles* p = emitter();
    p->initial_size = 5.0f;
    p->timeout = 100.0f;
    for (int i = 0; i < Particles::max_particles; ++i) p->create_particle().age = 1.0f;
    p->particles[7].age = 3.0f;
    p->particles[9].age = 3.0f;  // equal: the first found is taken
    Particle& made = p->create_particle();
    EXPECT_EQ(&made, &p->particles[7]);
    EXPECT_EQ(made.age, 0.0f);
    EXPECT_EQ(p->particle_count(), Particles::max_particles);
}

TEST_F(ParticlesTest, NewParticleDrawsItsRandomNumbersInOrder) {
    Particles* p = emitter(100, 50);
    p->x_randomiser = 10.0f;
    p->y_randomiser = 20.0f;
    p->initial_speed = 30.0f;
    p->speed_randomiser = 4.0f;
    p->emit_angle = 90.0f;
    p->spray_cone = 40.0f;
    p->initial_size = 8.0f;
    p->size_randomiser = 2.0f;
    p->grow_rate = -1.0f;
    p->grow_randomiser = 0.5f;
    p->initial_opacity = 0.75f;
    uint32_t seed = 777;
    random_seed = seed;
    auto rnd = [&seed] {
        seed = seed * 214013u + 2531011u;
        return static_cast<float>(((seed >> 16) & 0x7FFF) / 32768.0);
    };
    auto spread = [&](float base, float r) { return base + rnd() * r - r / 2.0f; };
    const Particle& got = p->create_particle();
    EXPECT_EQ(got.x, spread(100.0f, 10.0f));
    EXPECT_EQ(got.y, spread(50.0f, 20.0f));
    EXPECT_EQ(got.speed, spread(30.0f, 4.0f));
    EXPECT_EQ(got.angle, spread(90.0f, 40.0f));
    EXPECT_EQ(got.size, spread(8.0f, 2.0f));
    EXPECT_EQ(got.grow_rate, spread(-1.0f, 0.5f));
    EXPECT_EQ(got.opacity, 0.75f);
    EXPECT_EQ(random_seed, seed);
}

TEST_F(ParticlesTest, ParticlesDieByShrinkingStoppingOrTimeout) {
    the_manager.dt = 0.125;
    const struct {
        const char* what;
        uint32_t mode;
        float speed, acceleration, grow, timeout;
        int dies_in_tick;
    } cases[] = {
        {"stops: speed 5 - 8/s", 2, 5.0f, -8.0f, 0.0f, 100.0f, 5},
        {"shrinks: size 3 - 8/s, exactly 1 lives", 1, 0.0f, 0.0f, -8.0f, 100.0f, 3},
        {"times out at 0.5 s", 1, 0.0f, 0.0f, 0.0f, 0.5f, 4},
    };
    for (const auto& c : cases) {
        Particles* p = emitter();
        p->set_spraying(false);
        p->destroy_mode = c.mode;
        p->initial_speed = c.speed;
        p->acceleration = c.acceleration;
        p->initial_size = 3.0f;
        p->grow_rate = c.grow;
        p->timeout = c.timeout;
        p->create_particle();
        int tick = 0;
        while (p->particle_count() > 0 && tick < 100) {
            ++tick;
            p->update();
        }
        EXPECT_EQ(tick, c.dies_in_tick) << c.what;
    }
}

TEST_F(ParticlesTest, MovingParticleSetsTheBoundingBox) {
    Particles* p = emitter(100, 50);
    p->set_spraying(false);
    p->initial_speed = 60.0f;  // one pixel per tick to the right
    p->initial_size = 4.0f;
    p->timeout = 100.0f;
    p->gravity = 60.0f;
    p->create_particle();
    p->update();
    EXPECT_FLOAT_EQ(p->collision.left, 99.0f);
    EXPECT_FLOAT_EQ(p->collision.right, 103.0f);
    EXPECT_FLOAT_EQ(p->collision.top, 48.0f);  // gravity acts from the next tick
    p->update();
    EXPECT_FLOAT_EQ(p->collision.left, 100.0f);
    EXPECT_FLOAT_EQ(p->collision.top, 48.0f + 1.0f / 60.0f);
}

TEST(ParticlesSize, PadGrowsBySpawnAreaAndMargin) {
    Particles p(0, 0, 1);
    p.set_size(32, 32);
    p.set_x_randomiser(650);
    p.set_y_randomiser(800);
    p.pad_size();
    EXPECT_EQ(p.get_width(), 782.0f);
    EXPECT_EQ(p.get_height(), 932.0f);
}

class ParticlesDrawTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

TEST_F(ParticlesDrawTest, FadingParticleIsDrawnWithItsAgeAlpha) {
    auto image = draw_test::make_image(2, 2, std::vector<uint32_t>(4, 0xFFFFFFFF));
    Layer view;
    view.view_right = 8;
    view.view_bottom = 8;
    Particles p(0, 0, 1);
    p.layer = &view;
    p.image = image.get();
    p.destroy_mode = 0;
    p.timeout = 2.0f;
    const struct {
        double x;
        float age;
        uint8_t alpha;
    } cases[] = {
        {4, 1.5f, 63},  // 1 - 1.5 / 2 = 0.25
        {4, 0.0f, 255},
        {4, 2.5f, 0},   // past the timeout: clamped
    };
    for (const auto& c : cases) {
        p.particles.clear();
        Particle& q = p.create_particle();
        q.x = c.x;
        q.y = 4;
        q.size = 4.0f;
        q.opacity = 1.0f;
        q.age = c.age;
        render::RenderTarget target;
        begin_target(target, 8, 8, 0);
        p.draw();
        std::vector<Pixel> px = render_test::read_target(target);
        target.pop();
        EXPECT_EQ(px[4 * 8 + 4].a, c.alpha) << c.age;
        EXPECT_EQ(px[1 * 8 + 1].a, 0) << "outside the 4-pixel quad";
    }
    p.layer = nullptr;
}

}  // namespace
