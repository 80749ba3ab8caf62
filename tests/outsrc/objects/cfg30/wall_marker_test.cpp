// Breakable walls, the return-point marker, the page cursor and the airship panel.
#include <cmath>

#include "outsrc/objects/alias_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "tests/outsrc/objects/cfg30/fixture.h"

namespace {

class WallMarker : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        use({&BreakableWall_type_info, &ReturnPointMarker_type_info, &PageSelectCursor_type_info,
             &AirshipPanel_type_info, &Breakable3A_type_info});
    }
};

TEST_F(WallMarker, WallsStartWholeSolidAndStill) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        uint16_t image;
        float width, angle;
        double value_0;
    } cases[] = {
        {create_BreakableWall_1, "W5", 9003, -40, -90, 0},
        {create_BreakableWall_3, "W1", 8983, -40, -90, 0},   // "Default"
        {create_BreakableWall_7, "W3b", 9001, -40, -90, 0},  // "W3B"
        {create_BreakableWall_12, "W3", 8998, -40, -90, 1},
        {create_BreakableWall_15, "W1", 8983, -40, 0, 0},    // "Alt"
        {create_BreakableWall_51, "W3b", 9001, -40, 180, 1},
        {create_BreakableWall_52, "W1", 8983, 40, -90, 0},
        {create_BreakableWall_56, "W3b", 9001, 40, -90, 0},
        {create_BreakableWall_67, "W3b", 9001, 40, 0, 1},
        {create_BreakableWall_80, "W1", 8983, 40, 180, 0},
        {create_BreakableWall_87, "W5c", 9007, 40, 180, 0},
    };
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& w = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(w.type_id, type_BreakableWall);
        EXPECT_STREQ(w.animation->name, c.shown);
        EXPECT_EQ(w.frame, 0);
        EXPECT_EQ(w.current_frame_record()->image_id, c.image) << c.shown;
        EXPECT_TRUE(w.animation_flags & animation_stopped) << "every look is still";
        EXPECT_EQ(w.scale_x, c.width / 20.0f);
        EXPECT_EQ(w.scale_y, 4.0f);
        EXPECT_NEAR(std::remainder(w.get_angle() - c.angle, 360.0), 0.0, 1e-4) << c.shown;
        EXPECT_EQ(w.values->numbers[0], c.value_0);
        EXPECT_TRUE(w.has_family(family_Family546));
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(w.behaviours[0]), nullptr);
        EXPECT_TRUE(w.flags & flag_solid) << "blocks at once";
        EXPECT_TRUE(w.flags & flag_obstacle);
    }
    // Only 12, 13, 26, 27, 38, 50, 51 and 67 resist explosions.
    uint32_t resisting = 0;
    for (const SpriteConfig& row : BreakableWall_configs) resisting += row.numbers[0] == 1.0 ? 1 : 0;
    EXPECT_EQ(resisting, 8u);
    // "W2c" cracks into the images of "W2".
    const AnimationEntry* a = BreakableWall_type_info.animations;
    EXPECT_EQ(a[5].frames[1].image_id, a[3].frames[1].image_id);
}

TEST_F(WallMarker, MarkerCursorAndPanel) {
    SpriteObject& m = make(create_ReturnPointMarker_1);
    EXPECT_FALSE(m.flags & flag_visible);
    EXPECT_TRUE(m.are_collisions_enabled()) << "the return zones overlap-test hidden markers";
    EXPECT_EQ(m.opacity, 0.5f);
    EXPECT_TRUE(m.has_family(family_InvisibleHelpers));
    // Its other names build the same marker.
    SpriteObject& r = make(create_RespawnPoint_1);
    EXPECT_EQ(r.type_id, type_ReturnPointMarker);
    EXPECT_EQ(r.scale_x, m.scale_x);

    SpriteObject& c = make(create_PageSelectCursor_1);
    EXPECT_EQ(c.values->numbers[0], 1.0) << "second column";
    EXPECT_EQ(c.values->numbers[1], 1.0) << "second row";
    EXPECT_TRUE(c.flags & flag_visible);

    SpriteObject& p = make(create_AirshipPanel_1);
    EXPECT_NEAR(std::remainder(p.get_angle() + 90.0, 360.0), 0.0, 1e-4);
    EXPECT_EQ(p.scale_x, 84.0f / 20.0f);
    EXPECT_EQ(p.families, nullptr);
}

TEST_F(WallMarker, EarthBlocksFallAndSpin) {
    const struct {
        FrameObject* (*create)(double, double);
        uint16_t frame;
        float width, height, angle, spin;
        double speed, back_to, limit;
    } cases[] = {{create_Breakable3A_1, 1, -70, 66, -164.0603f, -20, 100, 650, 3010},
                 {create_Breakable3A_147, 0, 87, 77, -90, -20, 100, 650, 3010},
                 {create_Breakable3A_148, 3, 87, 77, -90, -20, 100, 650, 3010},
                 {create_Breakable3A_181, 0, 87, 77, 0, 180, 0, 1000, 3200},
                 {create_Breakable3A_213, 0, 87, 77, 180, -20, 120, 1000, 3200}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        SpriteObject& b = make(c.create);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(b.frame, c.frame);
        EXPECT_TRUE(b.animation_flags & animation_stopped);
        EXPECT_EQ(b.scale_x, c.width / 20.0f);
        EXPECT_EQ(b.scale_y, c.height / 10.0f);
        EXPECT_NEAR(std::remainder(b.get_angle() - c.angle, 360.0), 0.0, 1e-3);
        EXPECT_EQ(b.values->numbers[0], 90.0) << "falls straight down";
        EXPECT_EQ(b.values->numbers[1], c.speed);
        EXPECT_EQ(b.values->numbers[2], c.back_to);
        EXPECT_EQ(b.values->numbers[3], c.limit);
        EXPECT_TRUE(b.has_family(family_Breakables));
        auto* spin = dynamic_cast<RotateBehaviour*>(b.behaviours[0]);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->speed, c.spin);
        EXPECT_EQ(spin->acceleration, 0.0f);
        EXPECT_EQ(spin->enabled, 1);
    }
    // The Part's own name for the type finds it.
    EXPECT_EQ(object_type_id_of("FallingEarthBlock"), type_Breakable3A);
}

}  // namespace
