// The waving tiled backgrounds Stage12Tiles, Stage22Tiles and Water: the quoted rows build what
// their configurations say, each wave draws three times in slot order, and every configuration
// has its creator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;
using Creator = FrameObject* (*)(double, double);

class WavingTiles : public ::testing::Test {
protected:
    void SetUp() override {
        saved_seed = random_seed;
        random_seed = 777u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    TiledBackground& make(Creator c, double x = 100, double y = 200) {
        made.push_back(c(x, y));
        return *static_cast<TiledBackground*>(made.back());
    }
    WaveBehaviour& wave(TiledBackground& t, int slot) {
        auto* w = dynamic_cast<WaveBehaviour*>(t.behaviours[slot]);
        EXPECT_NE(w, nullptr) << "slot " << slot;
        return *w;
    }
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST(WavingTileTables, EveryConfigurationHasItsCreator) {
    int stage12 = 0, stage22 = 0, water = 0;
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i) {
        const std::string name = types_66_115_kind_creators[i].name;
        const int32_t type = types_66_115_kind_creators[i].type_id;
        stage12 += name.rfind("create_Stage12Tiles_", 0) == 0 && type == type_Stage12Tiles;
        stage22 += name.rfind("create_Stage22Tiles_", 0) == 0 && type == type_Stage22Tiles;
        water += name.rfind("create_Water_", 0) == 0 && type == type_Water;
    }
    EXPECT_EQ(stage12, 32);
    EXPECT_EQ(stage22, 9);
    EXPECT_EQ(water, 16);
}

TEST_F(WavingTiles, Stage12BandsPulseAndDriftWithNineDraws) {
    const struct {
        Creator create;
        float width, height, angle;
        double pulse_offset, pulse_range, x_offset, x_range, y_range;
    } rows[] = {
        {create_Stage12Tiles_1, 47, 435, -90, 0, 1.5, 0, 8, 8},
        {create_Stage12Tiles_3, 90, 425, 90, 4.5, 0, 0, 8, 8},
        {create_Stage12Tiles_18, 716, 122, 0, 4, 0, 0, 6, 4},
        {create_Stage12Tiles_29, 11997, 1391, 0, 0, 1.5, 3.5, 8, 2},
        {create_Stage12Tiles_32, 12992, 322, 0, 0, 0, 0, 8, 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        uint32_t s[10];
        s[0] = random_seed;
        for (int i = 1; i < 10; ++i) s[i] = lcg(s[i - 1]);
        TiledBackground& t = make(r.create);
        EXPECT_EQ(random_seed, s[9]);
        EXPECT_EQ(t.get_type_id(), type_Stage12Tiles);
        EXPECT_EQ(t.width, r.width);
        EXPECT_EQ(t.height, r.height);
        EXPECT_EQ(t.get_angle(), r.angle);
        WaveBehaviour& pulse = wave(t, 0);
        WaveBehaviour& x = wave(t, 1);
        WaveBehaviour& y = wave(t, 2);
        EXPECT_EQ(pulse.movement, WaveBehaviour::opacity);
        EXPECT_EQ(pulse.period, 6.0f);
        EXPECT_EQ(pulse.magnitude, 100.0f);
        EXPECT_FLOAT_EQ(pulse.phase, float((r.pulse_offset + double(draw_of(s[2])) * r.pulse_range) / 6 * 2 * pi));
        EXPECT_EQ(x.movement, WaveBehaviour::horizontal);
        EXPECT_FLOAT_EQ(x.phase, float((r.x_offset + double(draw_of(s[5])) * r.x_range) / 8 * 2 * pi));
        EXPECT_EQ(x.magnitude, 4.0f);
        EXPECT_EQ(y.movement, WaveBehaviour::vertical);
        EXPECT_FLOAT_EQ(y.phase, float(double(draw_of(s[8])) * r.y_range / 8 * 2 * pi));
        EXPECT_EQ(t.behaviours[3], nullptr);
    }
}

TEST_F(WavingTiles, Stage22BandsSlideAndBobWithSixDraws) {
    const struct {
        Creator create;
        float width, height, angle, opacity;
        float x_period, x_offset, y_period, y_offset, y_magnitude;
    } rows[] = {
        {create_Stage22Tiles_1, 1529, 165, 180, 0.3f, 210, 90, 10, 6, 3},
        {create_Stage22Tiles_2, 1529, 280, 0, 0.3f, 240, 75, 12, 3, 4},
        {create_Stage22Tiles_6, 1838, 280, 0, 1, 160, 0, 10, 0, 3},
        {create_Stage22Tiles_9, 8028, 280, 0, 1, 160, 0, 10, 0, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        uint32_t seed = random_seed;
        for (int i = 0; i < 6; ++i) seed = lcg(seed);
        TiledBackground& t = make(r.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(t.get_type_id(), type_Stage22Tiles);
        EXPECT_EQ(t.width, r.width);
        EXPECT_EQ(t.get_angle(), r.angle);
        EXPECT_EQ(t.opacity, r.opacity);
        WaveBehaviour& x = wave(t, 0);
        WaveBehaviour& y = wave(t, 1);
        EXPECT_EQ(x.waveform, WaveBehaviour::reverse_sawtooth);
        EXPECT_EQ(x.movement, WaveBehaviour::horizontal);
        EXPECT_EQ(x.period, r.x_period);
        EXPECT_EQ(x.magnitude, 280.0f);
        EXPECT_FLOAT_EQ(x.phase, float(double(r.x_offset) / r.x_period * 2 * pi));
        EXPECT_EQ(y.waveform, WaveBehaviour::sine);
        EXPECT_EQ(y.movement, WaveBehaviour::vertical);
        EXPECT_EQ(y.period, r.y_period);
        EXPECT_EQ(y.magnitude, r.y_magnitude);
        EXPECT_FLOAT_EQ(y.phase, float(double(r.y_offset) / r.y_period * 2 * pi));
    }
}

TEST_F(WavingTiles, WaterRisesAndFallsAndCarriesItsLink) {
    const struct {
        Creator create;
        float width, height;
        double link;
        float value_magnitude, rise_period, rise_offset, rise_magnitude, rise_range;
    } rows[] = {
        {create_Water_1, 32, 32, 0, 8, 4, 0, 2, 2},
        {create_Water_4, 483, 86, 5, 4, 3, 0, 3, 0},
        {create_Water_5, 704, 225, 1, 4, 3, 1, 3, 0},
        {create_Water_16, 17150, 1455, 1, 4, 3, 1, 3, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        uint32_t s[7];
        s[0] = random_seed;
        for (int i = 1; i < 7; ++i) s[i] = lcg(s[i - 1]);
        TiledBackground& t = make(r.create);
        EXPECT_EQ(random_seed, s[6]);
        EXPECT_EQ(t.get_type_id(), type_Water);
        EXPECT_EQ(t.width, r.width);
        EXPECT_EQ(t.height, r.height);
        EXPECT_EQ(t.values->numbers[0], r.link);
        EXPECT_NEAR(t.collision.left, 100, 0.01);
        EXPECT_NEAR(t.collision.top, 200, 0.01);
        WaveBehaviour& value = wave(t, 0);
        WaveBehaviour& rise = wave(t, 1);
        EXPECT_EQ(value.movement, WaveBehaviour::value_only);
        EXPECT_EQ(value.period, 2.0f);
        EXPECT_FLOAT_EQ(value.phase, float(double(draw_of(s[2]) * 2.0f) / 2 * 2 * pi));
        EXPECT_EQ(value.magnitude, r.value_magnitude + draw_of(s[3]) * 3.0f);
        EXPECT_EQ(rise.movement, WaveBehaviour::vertical);
        EXPECT_EQ(rise.period, r.rise_period);
        EXPECT_FLOAT_EQ(rise.phase, float(double(r.rise_offset) / r.rise_period * 2 * pi));
        EXPECT_EQ(rise.magnitude, r.rise_magnitude + draw_of(s[6]) * r.rise_range);
    }
}

}  // namespace
