// Camera zones from configuration 45 on: the rows hold the values the levels rely on, the table
// as a whole keeps the counts and orderings the camera tuning was made with, and a creator
// builds an invisible zone with an unpinned pin and a value-only wave, drawing two or three
// random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "outsrc/objects/camera_zones.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr double open_low = -999999999, open_high = 999999999;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

enum class Wave { still, sway_3s, sway_06s, off_06s, sway_6s };
Wave wave_of(const SpriteConfig& row) {
    if (row.behaviours == camera_zone_sway_3s) return Wave::sway_3s;
    if (row.behaviours == camera_zone_sway_06s) return Wave::sway_06s;
    if (row.behaviours == camera_zone_off_06s) return Wave::off_06s;
    if (row.behaviours == camera_zone_sway_6s) return Wave::sway_6s;
    EXPECT_EQ(row.behaviours, camera_zone_still);
    return Wave::still;
}

std::vector<const SpriteConfig*> rows_in(uint32_t first, uint32_t last) {
    std::vector<const SpriteConfig*> rows;
    for (uint32_t k = first; k <= last; ++k) rows.push_back(camera_zone_config(k));
    return rows;
}

// ---- The rows -----------------------------------------------------------------------------

struct QuotedRow {
    uint32_t k;
    double values[11];
    float width, height, angle;
    Wave wave;
};

// First and last rows of each range, the tagged and fully open ones, the turned ones, each wave
// set-up, the inverted pairs, the six-nines left limits and the fractional sizes.
const QuotedRow quoted_rows[] = {
    {45, {0, 0, 1, 2, 2, 416, 999999999, 2512, 2512, 106, 0}, 16, 160, 0, Wave::still},
    {77, {0, 0, 1.1, 2, 2, 6224, 999999999, 1312, 1632, 0, 64}, 25, 40, 0, Wave::still},
    {81, {2600, 1630, 1, 0, 0, -999999999, 999999999, -999999999, 999999999, 0, 0}, 30, 88, 0, Wave::still},
    {82, {10700, 80, 1, 0, 0, -999999999, 10700, 80, 160, 0, 0}, 30, 320, 0, Wave::still},
    {83, {0, 0, 1, 0, 0, -999999999, 999999999, -999999999, 999999999, 0, 0}, 32, 32, 0, Wave::still},
    {94, {0, 0, 1.3, 2, 2, 416, 999999999, 1280, 1280, 16, 0}, 32, 192, 0, Wave::still},
    {105, {0, 0, 1, 2, 2, 10176, 10496, 1248, 1696, -32, 0}, 46, 71, -65, Wave::sway_3s},
    {167, {0, 0, 1.1, 2, 2, 10304, 10304, 544, 544, 0, 64}, 89, 97, 45, Wave::still},
    {255, {0, 0, 1.2, 2, 2, 7136, 9760, 928, 926, 32, 0}, 128, 160, 0, Wave::still},
    {262, {0, 0, 1, 2, 2, -999999, 6943, 2048, 2384, 0, 0}, 128, 224, 0, Wave::still},
    {384, {0, 0, 1.2, 2, 2, 600, 576, 704, 999999999, 32, 64}, 192, 128, 0, Wave::still},
    {386, {0, 0, 1.25, 2, 2, 6504, 999999999, 1572, 1572, 32, 0}, 192, 128, 0, Wave::off_06s},
    {393, {0, 0, 1.25, 2, 2, 6504, 999999999, 1572, 1572, 32, 0}, 192, 192, 0, Wave::sway_06s},
    {444, {0, 0, 1, 2, 2, 1504, 1504, 12320, 12624, 0, 0}, 224, 64, 0, Wave::still},
    {445, {0, 0, 1, 2, 0, 2080, 2048, -999999999, 2806, 0, 0}, 224, 96, 0, Wave::still},
    {451, {0, 0, 1, 2, 2, 6944, 999999999, 1532, 1632, 32, 0}, 224, 128, 0, Wave::sway_3s},
    {470, {10158, 0, 1.1, 0, 2, -999999999, 10158, 734, 734, 0, 0}, 224, 192, 0, Wave::still},
    {513, {0, 0, 1, 2, 2, 416, 999999999, 1216, 1632, 32, 0}, 226, 226, 45, Wave::sway_3s},
    {514, {0, 0, 1.1, 2, 2, 6224, 6224, 1136, 1632, 0, 64}, 234, 102, -40, Wave::still},
    {516, {0, 2020, 0.9, 0, 0, -999999999, 999999999, -999999999, 999999999, 0, 0}, 236, 322, 0, Wave::still},
    {555, {0, 0, 0.8, 2, 2, 416, 16640, 1344, 1520, 32, 0}, 256, 288, 0, Wave::sway_6s},
    {560, {0, 0, 1.1, 2, 2, -999999, 6304, 2720, 2720, -64, 0}, 256, 288, 0, Wave::still},
    {624, {10700, 80, 1, 0, 0, -999999999, 10700, 80, 160, 0, 0}, 288, 320, 0, Wave::still},
    {656, {0, 0, 1.1, 2, 2, 416, 1248, 1600, 1568, 32, 0}, 320, 128, 0, Wave::still},
    {674, {0, 0, 1.25, 2, 2, 416, 14784, 1280, 1668, 32, -32}, 320, 288, 0, Wave::sway_06s},
    {810, {0, 0, 0.9, 2, 2, 14965, 999999999, 432, 432, 256, 0}, 415, 160, 15, Wave::still},
    {842, {0, 0, 1, 2, 2, 14965, 15284, 432, 768, -128, -64}, 447, 117, 15, Wave::still},
    {844, {0, 0, 1, 2, 2, 416, 1696, 2432, 2464, 32, 0}, 448, 124, 0, Wave::still},
    {845, {0, 0, 1.1, 2, 2, 1504, 1504, -999999999, 9302, 0, -64}, 448, 128, 0, Wave::still},
    {872, {0, 0, 1, 2, 2, 416, 999999999, 1532, 1632, 32, 0}, 448, 768, 0, Wave::sway_3s},
    {874, {0, 0, 0.7, 0, 0, -999999999, 999999999, -999999999, 999999999, 0, 0}, 463, 455, 0, Wave::still},
    {915, {832, 12832, 1.2, 2, 2, 832, 999999999, 12832, 12832, 32, 0}, 511.8763427734375f, 320, 0, Wave::still},
    {943, {0, 0, 1, 2, 2, 11130, 11066, 896, 1056, 32, -60}, 544, 76, 0, Wave::still},
    {970, {0, 0, 1, 2, 2, 7680, 15284, 960, 960, 64, 0}, 549, 160, 15, Wave::still},
    {1029, {320, 180, 1, 2, 2, 320, 320, 180, 180, 0, 0}, 640, 360, 0, Wave::still},
    {1061, {0, 0, 0.7, 0, 0, -999999999, 999999999, -999999999, 999999999, 0, 0}, 677, 431.7271728515625f, 0, Wave::still},
    {1220, {0, 0, 0.8, 2, 2, 416, 999999999, 1344, 1520, 32, 0}, 3072, 928, 0, Wave::sway_6s},
    {1222, {0, 0, 1, 2, 2, 360, 999999999, 1124, 1124, 64, 0}, 4448, 416, 0, Wave::still},
    {1223, {0, 0, 1, 2, 2, 5184, 999999999, 960, 1568, 32, 64}, 608, 384, 0, Wave::still},
};

TEST(CameraZoneRows, QuotedRowsHoldTheirValues) {
    for (const QuotedRow& q : quoted_rows) {
        SCOPED_TRACE("configuration " + std::to_string(q.k));
        const SpriteConfig* row = camera_zone_config(q.k);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->number_count, 11);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(row->numbers[i], q.values[i]) << "value " << i;
        EXPECT_EQ(row->width, q.width);
        EXPECT_EQ(row->height, q.height);
        EXPECT_EQ(row->angle, q.angle);
        EXPECT_EQ(wave_of(*row), q.wave);
    }
}

TEST(CameraZoneRows, EveryRowIsAnInvisibleZoneWithTwoBehaviours) {
    EXPECT_EQ(camera_zone_config(camera_zone_rows_first - 1), nullptr);
    EXPECT_EQ(camera_zone_config(camera_zone_rows_last + 1), nullptr);
    for (uint32_t k = camera_zone_rows_first; k <= camera_zone_rows_last; ++k) {
        const SpriteConfig& row = *camera_zone_config(k);
        SCOPED_TRACE("configuration " + std::to_string(k));
        EXPECT_EQ(row.type, &CameraZone_type_info);
        EXPECT_FALSE(row.visible);
        EXPECT_EQ(row.opacity, 0.25f);
        EXPECT_EQ(row.number_count, 11);
        EXPECT_EQ(row.behaviour_count, 2);
        EXPECT_EQ(row.effect_bits, 0u);
        // Open limits use the sentinel of their own side only.
        EXPECT_NE(row.numbers[5], open_high);
        EXPECT_NE(row.numbers[7], open_high);
        EXPECT_NE(row.numbers[6], open_low);
        EXPECT_NE(row.numbers[8], open_low);
        for (int i : {0, 1, 2, 3, 4, 9, 10}) {
            EXPECT_NE(std::fabs(row.numbers[i]), open_high) << "value " << i;
        }
    }
}

// Counts over rows 45 to 444 that the camera tuning of the levels was made with; a slip in any
// row shows up here.
TEST(CameraZoneRows, Rows45To444KeepTheirCountsAndOrder) {
    const std::vector<const SpriteConfig*> rows = rows_in(45, 444);
    auto count = [&](int column, double value) {
        int n = 0;
        for (const SpriteConfig* r : rows) n += r->numbers[column] == value;
        return n;
    };
    const std::map<double, int> zooms = {{1, 178}, {1.1, 98}, {1.2, 93}, {0.9, 14}, {1.3, 8},
                                         {0.8, 3}, {1.25, 3}, {0.7, 2},  {0.25, 1}};
    for (const auto& [zoom, n] : zooms) EXPECT_EQ(count(2, zoom), n) << "zoom " << zoom;
    EXPECT_EQ(count(0, 0), 383);
    EXPECT_EQ(count(1, 0), 386);
    EXPECT_EQ(count(3, 2), 386);
    EXPECT_EQ(count(4, 2), 385);
    EXPECT_EQ(count(5, open_low), 41);
    EXPECT_EQ(count(5, -999999), 3);
    EXPECT_EQ(count(6, open_high), 200);
    EXPECT_EQ(count(7, open_low), 35);
    EXPECT_EQ(count(8, open_high), 14);
    EXPECT_EQ(count(9, 0), 156);
    EXPECT_EQ(count(9, 32), 114);
    EXPECT_EQ(count(9, 64), 50);
    EXPECT_EQ(count(10, 0), 314);
    EXPECT_EQ(count(10, -64), 35);

    int locked_x = 0, locked_y = 0, inverted_x = 0, inverted_y = 0, turned = 0;
    std::map<Wave, int> waves;
    for (const SpriteConfig* r : rows) {
        locked_x += r->numbers[5] == r->numbers[6];
        locked_y += r->numbers[7] == r->numbers[8];
        inverted_x += r->numbers[5] > r->numbers[6];
        inverted_y += r->numbers[7] > r->numbers[8];
        turned += r->angle != 0;
        ++waves[wave_of(*r)];
        EXPECT_GE(r->width, 16);
        EXPECT_LE(r->width, 224);
        EXPECT_GE(r->height, 24);
        EXPECT_LE(r->height, 992);
    }
    EXPECT_EQ(locked_x, 58);
    EXPECT_EQ(locked_y, 135);
    EXPECT_EQ(inverted_x, 1);
    EXPECT_EQ(inverted_y, 1);
    EXPECT_EQ(turned, 14);
    EXPECT_EQ(waves[Wave::still], 371);
    EXPECT_EQ(waves[Wave::sway_3s], 26);
    EXPECT_EQ(waves[Wave::off_06s], 1);
    EXPECT_EQ(waves[Wave::sway_06s], 2);

    // Numbered by width, then height.
    for (size_t i = 1; i < rows.size(); ++i) {
        const SpriteConfig& a = *rows[i - 1];
        const SpriteConfig& b = *rows[i];
        EXPECT_TRUE(a.width < b.width || (a.width == b.width && a.height <= b.height))
            << "configuration " << 45 + i;
    }
}

TEST(CameraZoneRows, EveryRowHasItsCreatorAndNoStandIn) {
    EXPECT_EQ(camera_zone_creator_count, camera_zone_rows_last - camera_zone_rows_first + 1);
    for (uint32_t i = 0; i < camera_zone_creator_count; ++i) {
        EXPECT_EQ(camera_zone_creators[i].name,
                  "create_CameraZone_" + std::to_string(camera_zone_rows_first + i));
        EXPECT_EQ(camera_zone_creators[i].type_id, type_CameraZone);
    }
    for (uint32_t s = 0; s < stub_creator_count; ++s) {
        const std::string name = stub_creators[s].name;
        if (name.rfind("create_CameraZone_", 0) != 0) continue;
        const int k = std::stoi(name.substr(18));
        EXPECT_FALSE(k >= int(camera_zone_rows_first) && k <= int(camera_zone_rows_last)) << name;
    }
}

// ---- Built zones --------------------------------------------------------------------------

class CameraZoneBuild : public ::testing::Test {
protected:
    void SetUp() override {
        images.add(5666, 32, 32, 16, 16);
        saved_seed = random_seed;
        random_seed = 20261218u;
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

TEST_F(CameraZoneBuild, AZoneIsAnInvisibleStoppedBoxWithItsValues) {
    SpriteObject& z = make(create_CameraZone_82, 10712, 304);
    EXPECT_EQ(z.get_type_id(), type_CameraZone);
    EXPECT_EQ(z.x, 10712);
    EXPECT_EQ(z.y, 304);
    EXPECT_EQ(z.flags & flag_visible, 0u);
    EXPECT_EQ(z.opacity, 0.25f);
    EXPECT_EQ(z.get_width(), 30);
    EXPECT_EQ(z.get_height(), 320);
    ASSERT_NE(z.animation, nullptr);
    EXPECT_STREQ(z.animation->name, "Default");
    EXPECT_EQ(z.frame, 0);
    EXPECT_NE(z.animation_flags & animation_stopped, 0);
    ASSERT_NE(z.image, nullptr);
    EXPECT_EQ(z.image->id, 5666);
    EXPECT_EQ(z.on_frame_changed, nullptr);
    ASSERT_NE(z.families, nullptr);
    EXPECT_EQ(z.families[0], family_InvisibleHelpers);
    EXPECT_EQ(z.families[1], 0);
    ASSERT_NE(z.effect_params, nullptr);
    EXPECT_EQ(z.effect_params->chain_id, 0);
    EXPECT_EQ(z.effect_params->used_count(), 0);
    const double values[11] = {10700, 80, 1, 0, 0, -999999999, 10700, 80, 160, 0, 0};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(z.values->numbers[i], values[i]) << i;
    EXPECT_EQ(z.values->numbers[11], 0);

    auto* pin = dynamic_cast<PinBehaviour*>(z.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->owner, &z);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(pin->target_serial, -1);
    EXPECT_EQ(pin->image_point_id, -1);
    EXPECT_EQ(pin->image_point_index, -1);
    ASSERT_NE(dynamic_cast<WaveBehaviour*>(z.behaviours[1]), nullptr);
    for (int s = 2; s < 5; ++s) EXPECT_EQ(z.behaviours[s], nullptr);
}

// The collision shape is the whole box, turned with the zone: a point in a corner of the
// bounding rectangle is outside a zone turned by 45 degrees.
TEST_F(CameraZoneBuild, ATurnedZoneHoldsOnlyItsTurnedBox) {
    SpriteObject& z = make(create_CameraZone_167, 0, 0);  // 89 x 97, turned 45 degrees
    EXPECT_EQ(z.get_angle(), 45.0f);
    const CollisionPolygon shape = shape_points(&z);
    ASSERT_EQ(shape.count, 4u);
    EXPECT_TRUE(point_in_polygon(shape, 0, 0));
    EXPECT_TRUE(point_in_polygon(shape, 0, 60));   // along the turned diagonal
    EXPECT_FALSE(point_in_polygon(shape, 40, 40));  // a corner of the unturned box
}

struct WaveCase {
    FrameObject* (*create)(double, double);
    uint8_t enabled;
    float period, phase, magnitude;
    int draws;
};

// The draws happen whatever the settings, and the stored wave never depends on their values.
TEST_F(CameraZoneBuild, WaveSetUpsStoreTheirSettingsAndDrawInOrder) {
    const WaveCase cases[] = {
        {create_CameraZone_45, 0, 0.0f, 0.0f, 0.0f, 2},
        {create_CameraZone_105, 1, 3.0f, 2.0943951606750488f, 3.0f, 3},
        {create_CameraZone_386, 0, 0.6000000238418579f, 0.0f, 0.0f, 3},
        {create_CameraZone_393, 1, 0.6000000238418579f, 0.0f, 1.0f, 3},
    };
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 20261218u}) {
        for (const WaveCase& c : cases) {
            random_seed = seed;
            uint32_t expected = seed;
            for (int i = 0; i < c.draws; ++i) expected = lcg(expected);
            SpriteObject& z = make(c.create);
            EXPECT_EQ(random_seed, expected) << c.draws << " draws from seed " << seed;
            auto& wave = *static_cast<WaveBehaviour*>(z.behaviours[1]);
            EXPECT_EQ(wave.enabled, c.enabled);
            EXPECT_EQ(wave.waveform, 0);
            EXPECT_EQ(wave.movement, WaveBehaviour::value_only);
            EXPECT_EQ(wave.period, c.period);
            EXPECT_EQ(wave.phase, c.phase);
            EXPECT_EQ(wave.magnitude, c.magnitude);
        }
    }
    // The 3-second sway starts at three times the sine of a third of a cycle.
    SpriteObject& z = make(create_CameraZone_105);
    EXPECT_NEAR(static_cast<WaveBehaviour*>(z.behaviours[1])->get_value(), 2.598076, 1e-5);
}

TEST_F(CameraZoneBuild, AZoneInARecycledSlotMatchesAFreshOne) {
    SpriteObject& fresh = make(create_CameraZone_384, 5, 6);
    const uint32_t serial = fresh.get_serial();
    FrameObject* used = made.back();
    made.pop_back();
    used->values->numbers[4] = 77;
    static_cast<WaveBehaviour*>(fresh.behaviours[1])->phase = 1.5f;
    used->release();
    SpriteObject& again = make(create_CameraZone_384, 5, 6);
    EXPECT_EQ(static_cast<FrameObject*>(&again), used);
    EXPECT_EQ(again.get_serial(), serial + 1);
    EXPECT_EQ(again.values->numbers[4], 2);
    EXPECT_EQ(again.values->numbers[5], 600);
    EXPECT_EQ(again.values->numbers[6], 576);
    EXPECT_EQ(static_cast<WaveBehaviour*>(again.behaviours[1])->phase, 0.0f);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A zone that fails part way through its construction gives its sprite slot back, so the
// next creation takes the same slot.
TEST(CameraZoneFailure, AFailedConstructionGivesItsSlotBack) {
    FrameObject* probe = create_stub_instance(type_CameraZone, 0, 0);
    probe->release();
    const uint32_t seed = random_seed;
    set_sprite_image_lookup(&failing_image_lookup);
    EXPECT_THROW(create_CameraZone_200(0, 0), std::bad_alloc);
    set_sprite_image_lookup(nullptr);
    EXPECT_EQ(random_seed, seed);  // it failed before its wave drew

    TestImages images;
    images.add(5666, 32, 32, 16, 16);
    FrameObject* next = create_CameraZone_200(0, 0);
    EXPECT_EQ(next, probe);
    next->release();
}

}  // namespace
