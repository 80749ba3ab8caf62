// Object types 67 to 72: the carrier's waves, the hidden alarm zone, the wardrobe grid, the two
// nine-patches and the dust emitters, each against its configuration.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

constexpr double pi = 3.141592653589793;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

class Types67To72 : public ::testing::Test {
protected:
    void SetUp() override {
        images.add(9998, 340, 144, 170, 72, {});
        images.add(4036, 12, 6, 6, 3);
        images.add(3767, 42, 38, 21, 19);
        saved_seed = random_seed;
        random_seed = 4242u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    template <typename T>
    T& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<T*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(Types67To72, CarrierBobsFromThreeQuartersOfItsPeriod) {
    SpriteObject& a = make<SpriteObject>(create_Boss3Carrier_1, 100, 50);
    uint32_t six = 4242u;
    for (int i = 0; i < 6; ++i) six = lcg(six);
    EXPECT_EQ(random_seed, six) << "two waves, three draws each, though every range is 0";
    EXPECT_EQ(a.type_id, type_Boss3Carrier);
    EXPECT_EQ(a.scale_x, 1.0f);
    EXPECT_EQ(a.scale_y, 1.0f);
    EXPECT_EQ(a.values->numbers[0], 1.0);
    EXPECT_EQ(a.values->numbers[1], 0.0);
    EXPECT_EQ(a.families, nullptr);
    const AnimationFrame* frame = a.current_frame_record();
    ASSERT_EQ(frame->image_point_count, 4);
    EXPECT_EQ(frame->image_point_ids[3], 20);  // "imagepoint 4", where the rival crouches
    auto* bob = static_cast<WaveBehaviour*>(a.behaviours[0]);
    auto* value = static_cast<WaveBehaviour*>(a.behaviours[1]);
    EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
    EXPECT_EQ(bob->period, 0.2f);
    EXPECT_FLOAT_EQ(bob->phase, static_cast<float>(1.5 * pi));
    EXPECT_EQ(bob->magnitude, 1.0f);
    EXPECT_EQ(value->movement, WaveBehaviour::value_only);
    EXPECT_EQ(value->period, 10.0f);
    EXPECT_EQ(value->phase, 0.0f);
    EXPECT_EQ(value->magnitude, 0.1f);
    EXPECT_EQ(a.behaviours[2], nullptr);

    // A second carrier: the same waves, the generator six draws further on.
    SpriteObject& b = make<SpriteObject>(create_Boss3Prop_1);
    for (int i = 0; i < 6; ++i) six = lcg(six);
    EXPECT_EQ(random_seed, six);
    EXPECT_EQ(b.type_id, type_Boss3Carrier);
    EXPECT_EQ(static_cast<WaveBehaviour*>(b.behaviours[0])->phase, bob->phase);

    void* slot = sprite_pool().take();
    SpriteObject* c = construct_Boss3Carrier_1(slot, 1, 2);
    made.push_back(c);
    EXPECT_EQ(static_cast<void*>(c), slot);
    EXPECT_NE(c->behaviours[1], nullptr);
}

TEST_F(Types67To72, AlarmZoneIsHiddenButStillCollides) {
    SpriteObject& z = make<SpriteObject>(create_ObjectType69_1, 10, 20);
    EXPECT_EQ(z.type_id, type_Boss1AlarmZone);
    EXPECT_EQ(random_seed, 4242u);
    EXPECT_EQ(z.flags & flag_visible, 0u);
    EXPECT_TRUE(z.are_collisions_enabled());
    EXPECT_EQ(z.opacity, 0.1f);
    EXPECT_EQ(z.scale_x, 10.0f);
    EXPECT_EQ(z.scale_y, 11.0f);
    ASSERT_NE(z.families, nullptr);
    EXPECT_EQ(z.families[0], family_InvisibleHelpers);
    EXPECT_EQ(z.families[1], 0);
    EXPECT_EQ(z.values->numbers[0], 0.0);
    // One frame and one animation: nothing to play.
    EXPECT_NE(z.animation_flags & animation_stopped, 0);
    EXPECT_EQ(z.behaviours[0], nullptr);
}

TEST_F(Types67To72, WardrobeGridHoldsEveryItemOnce) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, angle;
        double column, row;
        const char* item;
    } cases[] = {
        {create_WardrobeSlot_1, -42, 38, 0, 6, 2, "Cloak07"},
        {create_WardrobeSlot_2, -42, 38, 180, 3, 3, "Cloak08"},
        {create_WardrobeSlot_4, 42, -38, 0, 0, 3, "Hair13"},
        {create_WardrobeSlot_13, 42, -38, 180, 5, 2, "Cloak06"},
        {create_WardrobeSlot_14, 42, 38, 0, 0, 0, "Hair00"},
        {create_WardrobeSlot_27, 42, 38, 180, 6, 3, "Cloak11"},
    };
    for (const auto& c : cases) {
        SpriteObject& s = make<SpriteObject>(c.create);
        EXPECT_EQ(s.type_id, type_WardrobeSlot) << c.item;
        EXPECT_EQ(s.scale_x, c.width / 42.0f) << c.item;
        EXPECT_EQ(s.scale_y, c.height / 38.0f) << c.item;
        EXPECT_EQ(s.get_angle(), c.angle) << c.item;
        EXPECT_EQ(s.values->numbers[0], c.column) << c.item;
        EXPECT_EQ(s.values->numbers[1], c.row) << c.item;
        EXPECT_EQ(str(s.values->texts[0]), c.item);
        EXPECT_EQ(s.values->texts[1].size(), 0u) << c.item;
        EXPECT_EQ(s.current_frame_record()->image_id, 3767) << c.item;
    }
    // 27 of the 28 cells, column 3 row 0 empty; hair in columns 0-3, cloaks in 3-6.
    std::set<std::pair<int, int>> cells;
    std::set<std::string> items;
    for (uint32_t k = 1; k <= WardrobeSlot_config_count; ++k) {
        const SpriteConfig& r = WardrobeSlot_configs[k - 1];
        const int column = static_cast<int>(r.numbers[0]);
        const int row = static_cast<int>(r.numbers[1]);
        EXPECT_TRUE(cells.insert({column, row}).second) << k;
        const std::string item = str(*r.text_0);
        EXPECT_TRUE(items.insert(item).second) << k;
        if (item.rfind("Hair", 0) == 0) {
            EXPECT_LE(column, 3) << k;
        } else {
            EXPECT_EQ(item.rfind("Cloak", 0), 0u) << k;
            EXPECT_GE(column, 3) << k;
        }
    }
    EXPECT_EQ(cells.size(), 27u);
    EXPECT_EQ(cells.count({3, 0}), 0u);
    EXPECT_EQ(items.size(), 27u);  // Hair00-13, Cloak00-12
}

TEST_F(Types67To72, NinePatchesTruncateTheirPositionAndKeepTheirSlices) {
    NinePatch& bar = make<NinePatch>(create_BossHealthBar_1, 10.9, -3.7);
    EXPECT_EQ(bar.type_id, type_BossHealthBar);
    EXPECT_EQ(bar.x, 10.0);
    EXPECT_EQ(bar.y, -3.0);
    EXPECT_EQ(bar.image, render::get_image(2873));
    EXPECT_EQ(bar.left_margin, 10);
    EXPECT_EQ(bar.right_margin, 10);
    EXPECT_EQ(bar.top_margin, 19);
    EXPECT_EQ(bar.bottom_margin, 0);
    EXPECT_EQ(bar.edge_fill, 0);
    EXPECT_EQ(bar.centre_fill, 0);
    EXPECT_EQ(bar.get_width(), 314.0f);
    EXPECT_EQ(bar.get_height(), 19.0f);
    EXPECT_EQ(bar.flags & flag_visible, 0u);
    EXPECT_EQ(bar.opacity, 1.0f);
    EXPECT_EQ(bar.get_angle(), 0.0f);
    EXPECT_EQ(bar.flags & flag_box_collision, 0u);
    // The middle of the top edge: x - 157 .. x + 157, y .. y + 19.
    EXPECT_FLOAT_EQ(bar.collision.left, 10.0f - 157.0f);
    EXPECT_FLOAT_EQ(bar.collision.right, 10.0f + 157.0f);
    EXPECT_FLOAT_EQ(bar.collision.top, -3.0f);
    EXPECT_FLOAT_EQ(bar.collision.bottom, 16.0f);
    ASSERT_NE(bar.effect_params, nullptr);
    EXPECT_EQ(bar.effect_params->chain_id, 0);

    NinePatch& panel = make<NinePatch>(create_Stage44Panel_1, 200, 100);
    EXPECT_EQ(panel.type_id, type_Stage44Panel);
    EXPECT_NE(panel.flags & flag_visible, 0u);
    EXPECT_EQ(panel.image, render::get_image(5634));
    EXPECT_EQ(panel.left_margin + panel.right_margin, 32);
    EXPECT_EQ(panel.top_margin + panel.bottom_margin, 32);
    EXPECT_FLOAT_EQ(panel.collision.left, 200.0f);
    EXPECT_FLOAT_EQ(panel.collision.top, 100.0f);
    EXPECT_FLOAT_EQ(panel.collision.right, 1044.0f);
    EXPECT_FLOAT_EQ(panel.collision.bottom, 197.0f);
    EXPECT_EQ(random_seed, 4242u);
}

TEST_F(Types67To72, DustEmittersSprayAtTheirRateAndAngle) {
    const struct {
        FrameObject* (*create)(double, double);
        float rate, x_randomiser, emit_angle;
    } cases[] = {
        {create_Stage4AParticles_1, 20, 96, -90},  {create_Stage4AParticles_2, 20, 130, -90},
        {create_Stage4AParticles_3, 45, 400, -90}, {create_Stage4AParticles_4, 70, 670, -90},
        {create_Stage4AParticles_5, 20, 96, 90},   {create_Stage4AParticles_6, 45, 400, 90},
    };
    for (const auto& c : cases) {
        Particles& p = make<Particles>(c.create, 10.9, -3.7);
        EXPECT_EQ(p.type_id, type_Stage4AParticles);
        EXPECT_EQ(p.x, 10.0);
        EXPECT_EQ(p.y, -3.0);
        EXPECT_EQ(p.rate, c.rate);
        EXPECT_EQ(p.x_randomiser, c.x_randomiser);
        EXPECT_EQ(p.get_angle(), c.emit_angle);
        EXPECT_EQ(p.get_width(), 116.0f + c.x_randomiser);
        EXPECT_EQ(p.get_height(), 119.0f);
        EXPECT_EQ(p.burst, 0);
        EXPECT_EQ(p.spraying, 1);
        EXPECT_EQ(p.spray_cone, 120.0f);
        EXPECT_EQ(p.initial_speed, 12.0f);
        EXPECT_EQ(p.initial_size, 3.0f);
        EXPECT_EQ(p.initial_opacity, 1.0f);
        EXPECT_EQ(p.y_randomiser, 3.0f);
        EXPECT_EQ(p.angle_randomiser, 1718.8734f);
        EXPECT_EQ(p.speed_wander, 10.0f);
        EXPECT_EQ(p.opacity_wander, 20.0f);
        EXPECT_EQ(p.destroy_mode, 0u);
        EXPECT_EQ(p.timeout, 6.0f);
        EXPECT_EQ(p.image, render::get_image(10105));
        EXPECT_EQ(p.opacity, 1.0f);
        EXPECT_EQ(p.particle_count(), 0);
        EXPECT_EQ(p.values->numbers[0], 0.0);
        EXPECT_EQ(p.effect_params->chain_id, 0);
    }
    EXPECT_EQ(random_seed, 4242u);
}

TEST(Types66To115Creators, NonSpriteCreatorsAreListedUnderTheirTypes) {
    ASSERT_GT(types_66_115_kind_creator_count, 0u);
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i) {
        const BuiltCreatorEntry& e = types_66_115_kind_creators[i];
        const std::string name = e.name;
        const std::string type = name.substr(7, name.find_last_of('_') - 7);
        EXPECT_EQ(e.type_id, object_type_id_of(type.c_str())) << name;
        for (uint32_t s = 0; s < stub_creator_count; ++s) {
            EXPECT_STRNE(stub_creators[s].name, e.name);
        }
    }
}

}  // namespace
