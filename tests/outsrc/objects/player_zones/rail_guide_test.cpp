// Overlay fills, bracket rail pieces, slope guides and the small pieces of object types 118-122.
#include <gtest/gtest.h>

#include <vector>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

class RailGuides : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&SlopeGuide_type_info, &WormDrill2_type_info,
                                         &Stage44DecorC_type_info, &RocketLauncherZone_type_info,
                                         &NaroPart122_type_info};
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 99u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        EXPECT_EQ(random_seed, 99u);  // nothing here draws
        random_seed = saved_seed;
    }
    template <typename T = SpriteObject>
    T& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<T*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

TEST_F(RailGuides, EveryTypeHasItsNumberOfConfigurations) {
    EXPECT_EQ(SlopeGuide_config_count, 129u);
    EXPECT_EQ(RocketLauncherZone_config_count, 6u);
    uint32_t bracket = 0, overlay = 0, panel = 0;
    for (uint32_t i = 0; i < types_66_115_kind_creator_count; ++i) {
        const int32_t t = types_66_115_kind_creators[i].type_id;
        bracket += t == type_BracketTile;
        overlay += t == type_OverlayFill;
        panel += t == type_Stage44PanelB;
    }
    EXPECT_EQ(bracket, 62u);
    EXPECT_EQ(overlay, 13u);
    EXPECT_EQ(panel, 2u);
}

// Rail pieces run from their left end along their angle, kept as given (not rounded to the
// quarter turns); the nearly-zero angle still turns the box, the exact zero does not.
TEST_F(RailGuides, BracketTilesAreRailNodes) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, angle;
        double node, next;
        bool rotated;
    } cases[] = {{create_BracketTile_1, 20, -135, 7, 8, true},
                 {create_BracketTile_4, 38, -89.999985f, 5, 6, true},
                 {create_BracketTile_25, 64, 0, 0, 1, false},
                 {create_BracketTile_29, 64, 2.7330088e-05f, 23, 24, true},
                 {create_BracketTile_53, 218, 89.999985f, 3, 0, true},
                 {create_BracketTile_62, 562, -179.99998f, 6, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        auto& t = make<TiledBackground>(c.create, 10.5, 20.25);
        EXPECT_EQ(t.type_id, type_BracketTile);
        EXPECT_EQ(t.x, 10.5);
        EXPECT_EQ(t.get_width(), c.width);
        EXPECT_EQ(t.get_height(), 6.0f);
        EXPECT_EQ(t.collision.hotspot_x, 0.0f);
        EXPECT_EQ(t.collision.hotspot_y, 0.5f);
        EXPECT_EQ(t.get_angle(), c.angle);
        EXPECT_EQ((t.flags & flag_box_collision) != 0, c.rotated);
        EXPECT_EQ(t.values->numbers[0], c.node);
        EXPECT_EQ(t.values->numbers[1], c.next);
        EXPECT_EQ(t.image, render::get_image(2231));
    }
}

TEST_F(RailGuides, OverlayFillsDrawThroughTheOverlay) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, opacity;
        uint64_t effect_bits;
    } cases[] = {{create_OverlayFill_1, 10, 10, 1, 0x10},
                 {create_OverlayFill_5, 640, 9135, 0.2f, 0x11},
                 {create_OverlayFill_10, 1760, 384, 1, 0x19},
                 {create_OverlayFill_13, 7432, 2528, 1, 0x10}};
    for (const auto& c : cases) {
        auto& t = make<TiledBackground>(c.create);
        EXPECT_EQ(t.type_id, type_OverlayFill);
        EXPECT_EQ(t.get_width(), c.width);
        EXPECT_EQ(t.get_height(), c.height);
        EXPECT_EQ(t.opacity, c.opacity);
        EXPECT_EQ(t.effect_bits, c.effect_bits);
        EXPECT_EQ(t.effect_params->chain_id, 1);
        EXPECT_EQ(t.effect_params->used_count(), 0);
    }
    auto& panel = make<NinePatch>(create_Stage44PanelB_2, 3.9, -1.5);
    EXPECT_EQ(panel.x, 3.0);
    EXPECT_EQ(panel.y, -1.0);
    EXPECT_EQ(panel.get_width(), 876.0f);
    EXPECT_EQ(panel.left_margin, 16);
    EXPECT_EQ(panel.bottom_margin, 16);
}

// The line the table repeats stays one configuration; the world-3 cave guides carry their
// cyclops depth in number 0.
TEST_F(RailGuides, SlopeGuidesAreHiddenTurnedBoxes) {
    const struct {
        FrameObject* (*create)(double, double);
        float width, height, angle, opacity;
        double number;
    } cases[] = {{create_SlopeGuide_1, 9, 60, 19.4953f, 0.3f, 0},
                 {create_SlopeGuide_3, 11, 65, 360 - 34.4815f, 0.3f, 0},
                 {create_SlopeGuide_51, 32, 65, 0, 0.3f, 0},
                 {create_SlopeGuide_106, 230, 64, 45, 0.3f, 0},
                 {create_SlopeGuide_107, 256, 4.1140757f, 0, 0.3f, 35},
                 {create_SlopeGuide_116, 256, 30.114075f, 0, 0.3f, 0},
                 {create_SlopeGuide_117, 256, 64, 0, 0.3f, 0},
                 {create_SlopeGuide_120, 347, 64, 25, 0.3f, 0},
                 {create_SlopeGuide_128, 2144, 64, 0, 0.3f, 0},
                 {create_SlopeGuide_129, 7424, 64, 0, 0.1f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_SlopeGuide);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, c.height / 10.0f);
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle);
        EXPECT_EQ(s.opacity, c.opacity);
        EXPECT_EQ(s.values->numbers[0], c.number);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        EXPECT_TRUE(s.are_collisions_enabled());
        EXPECT_EQ(s.behaviours[0], nullptr);
    }
}

TEST_F(RailGuides, SmallPiecesStartAsGiven) {
    SpriteObject& drill = make(create_WormDrill2_1);
    EXPECT_EQ(drill.frame, 3);
    EXPECT_EQ(drill.get_angle(), 90.0f);
    EXPECT_EQ(drill.families[0], family_Hazards);
    EXPECT_EQ(drill.values->numbers[1], 5.0);
    EXPECT_EQ(drill.current_frame_record()->polygon_floats, 6);

    SpriteObject& zone = make(create_RocketLauncherZone_6);
    EXPECT_EQ(zone.scale_x, 1087.0f / 20.0f);
    EXPECT_EQ(zone.opacity, 0.2f);
    EXPECT_EQ(zone.flags & flag_visible, 0u);
    EXPECT_EQ(zone.current_frame_record()->polygon[4], 1.0f);  // frame 0 spans from its corner
    EXPECT_NE(dynamic_cast<PinBehaviour*>(zone.behaviours[0]), nullptr);

    SpriteObject& part = make(create_NaroPart122_1);
    EXPECT_EQ(part.effect_bits, 0x20u);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->get(0x20000, 0), 1.0);
    EXPECT_EQ(part.opacity, 0.58f);

    SpriteObject& decor = make(create_Stage44DecorC_1);
    EXPECT_EQ(decor.scale_y, 176.0f / 10.0f);
}

}  // namespace
