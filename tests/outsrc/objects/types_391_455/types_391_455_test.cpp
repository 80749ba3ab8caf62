// Object types 391 to 455 built from rows: each creator gives its type, look, size and behaviours,
// its table holds every configuration, and a failed construction gives its slot back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/types_391_455.h"
#include "outsrc/objects/alias_creators.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "services/dictionary/dictionary_object.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

using Creator = FrameObject* (*)(double, double);

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
uint32_t steps(uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) seed = lcg(seed);
    return seed;
}
// The draw that follows state `seed`, as the game makes it.
double draw_after(uint32_t seed) { return ((lcg(seed) >> 16) & 0x7FFF) / 32768.0; }

class Types391To455 : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SpriteTypeInfo* t : {&ThemeDecor_type_info, &PatrolZone_type_info, &ParallaxMask_type_info,
                                         &Boss4Breakable_type_info, &Stage21Decor_type_info, &Checkpoint_type_info,
                                         &Elevator_type_info, &MenuFrame_type_info, &MainMenuPlatform_type_info,
                                         &Splash_type_info, &QuimboActor_type_info,
                                         types_391_455_row_sets[0].type, &GroundFill_type_info,
                                         &WorldMapScenery_type_info, &CartRailSegment_type_info,
                                         &AxisCannon_type_info, &BuildingPart_type_info, &WormMask_type_info,
                                         &CarriedProp_type_info, &Key_type_info, &ShopElevator_type_info,
                                         &Boss4PartK_type_info, &Pumpkin_type_info, &Stage34DecorB_type_info,
                                         &NpcCharacter_type_info, &Mandragora_type_info, &CyclopsFace_type_info,
                                         &Stage43Attachment_type_info, &Boss4PartJ_type_info, &NarCannon_type_info,
                                         &Stage1ABreakable_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
        saved_seed = random_seed;
        random_seed = 99u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(Creator creator, double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    FrameObject* make_any(Creator creator, double x, double y) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return o;
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// What a creator shows at once; sizes are against the 20 x 10 test images.
struct Look {
    const char* what;
    Creator create;
    int32_t type;
    const char* shown;
    uint16_t frame;
    int image;
    float width, height, opacity, angle;
    bool visible, collisions, stopped;
    int draws;  // steps of the shared random state
};

const Look looks[] = {
    // Theme decorations: the first and last rows, the ones whose name or frame the table lacks,
    // the faint ones, the barely turned one and the negative zero angle.
    {"ThemeDecor_1", create_ThemeDecor_1, 394, "Stump", 10, 4393, -439, 334, 1, 0, true, true, true, 0},
    {"ThemeDecor_2 last stump frame", create_ThemeDecor_2, 394, "Stump", 11, 4394, -439, 334, 1, 0, true, true, true, 0},
    {"ThemeDecor_8 half faded", create_ThemeDecor_8, 394, "Stump", 8, 4391, -439, 352, 0.5f, 0, true, true, true, 0},
    {"ThemeDecor_43", create_ThemeDecor_43, 394, "Glacier", 16, 4379, -175, 65, 0.8f, 0, true, false, true, 0},
    {"ThemeDecor_49 table top", create_ThemeDecor_49, 394, "Table", 10, 4409, -140, 89, 1, 0, true, true, true, 0},
    {"ThemeDecor_50 Default is Cave", create_ThemeDecor_50, 394, "Cave", 11, 4355, -124, 54, 1, -90, true, false, true, 0},
    {"ThemeDecor_51 frame 12 held", create_ThemeDecor_51, 394, "Cave", 11, 4355, -124, 54, 1, -90, true, false, true, 0},
    {"ThemeDecor_141 flipped", create_ThemeDecor_141, 394, nullptr, 0, -1, 0, 0, 0, 0, true, false, true, 0},
    {"ThemeDecor_200 barely turned", create_ThemeDecor_200, 394, "Glacier", 9, 4372, -51, 181, 1, 0.0001f, true, false, true, 0},
    {"ThemeDecor_354 minus zero", create_ThemeDecor_354, 394, "Glacier", 0, 4363, 93, 259, 1, 0, true, false, true, 0},
    {"ThemeDecor_463 frame 11 held", create_ThemeDecor_463, 394, "MoleHouse1", 3, 4398, 221, 153, 1, 0, true, false, true, 0},
    {"ThemeDecor_499", create_ThemeDecor_499, 394, "Glacier", 3, 4366, 82, -54, 1, 0, true, false, true, 0},
    // Patrol zones: invisible but colliding, stopped on the frame that is their kind.
    {"PatrolZone_1 mirrored", create_PatrolZone_1, 455, "Default", 3, 165, -1056, 28, 0.5f, 0, false, true, true, 0},
    {"PatrolZone_2 opaque", create_PatrolZone_2, 455, "Default", 0, 162, 6, 14, 1, 0, false, true, true, 0},
    {"PatrolZone_5", create_PatrolZone_5, 455, "Default", 1, 163, 6, 28, 0.5f, -45, false, true, true, 0},
    {"PatrolZone_38 tilted", create_PatrolZone_38, 455, "Default", 3, 165, 45, 213, 0.5f, -36.9925f, false, true, true, 0},
    {"PatrolZone_48", create_PatrolZone_48, 455, "Default", 3, 165, 70, 164, 0.5f, 0, false, true, true, 0},
    // Masks are stopped though their speed is 5; the arrows play from their stored frame.
    {"ParallaxMask_1", create_ParallaxMask_1, 439, "Default", 0, 4308, 1408, 864, 0.25f, 0, true, true, true, 0},
    {"ParallaxAnchor_2", create_ParallaxAnchor_2, 439, "Default", 0, 4308, 1600, 756, 0.1f, 0, true, true, true, 0},
    {"Boss4Breakable_1", create_Boss4Breakable_1, 440, "Default", 0, 7222, -140, 140, 1, -90, true, true, true, 0},
    {"Boss4Breakable_9 flipped", create_Boss4Breakable_9, 440, "Default", 1, 7223, 115, -112, 1, 180, true, true, true, 0},
    {"Boss4Breakable_17", create_Boss4Breakable_17, 440, "Default", 0, 7222, 140, 140, 1, 90, true, true, true, 0},
    {"Stage21Decor_1", create_Stage21Decor_1, 441, "Forward", 0, 2220, -14, 14, 1, 0, true, true, false, 0},
    {"Stage21Decor_7 back", create_Stage21Decor_7, 441, "Back", 6, 2224, 14, 14, 1, 0, true, true, false, 0},
    {"Stage21Decor_9", create_Stage21Decor_9, 441, "Forward", 6, 2226, 14, 14, 1, 0, true, true, false, 0},
    // The light names "Default" and gets "Med"; it is clear until the events light it.
    {"Checkpoint_1", create_Checkpoint_1, 442, "Med", 0, 7772, 64, 64, 0, 0, true, true, true, 3},
    // Respawn zones: invisible, faint, stopped; 145 alone is turned.
    {"RespawnZone_24", create_RespawnZone_24, 391, "Default", 0, 5682, 64, 64, 0.2f, 0, false, true, true, 0},
    {"RespawnZone_145 turned", create_RespawnZone_145, 391, "Default", 0, 5682, 231, 96, 0.2f, -40, false, true, true, 0},
    {"RespawnZone_156", create_RespawnZone_156, 391, "Default", 0, 5682, 1216, 192, 0.2f, 0, false, true, true, 0},
    // Ground fills: still tints with collisions off; "White" and "white" show "Default".
    {"GroundFill_1", create_GroundFill_1, 393, "Black", 4, 4327, -258, 125, 0.1f, -90, true, false, true, 0},
    {"GroundFill_12 White", create_GroundFill_12, 393, "Default", 4, 4322, -258, 125, 0.1f, 180, true, false, true, 0},
    {"GroundFill_74 earth", create_GroundFill_74, 393, "Earth", 0, 4338, 32, 32, 1, -90, true, false, true, 0},
    {"GroundFill_215", create_GroundFill_215, 393, "Black", 4, 4327, 258, 125, 0.2f, 180, true, false, true, 0},
    // World-map scenery: three draws each; "Default" gives "World1", names match without case.
    {"WorldMapScenery_1", create_WorldMapScenery_1, 438, "Boss2", 0, 3563, -132, 82, 1, 0, true, true, false, 3},
    {"WorldMapScenery_5 any case", create_WorldMapScenery_5, 438, "IceFall", 2, 3590, -120, 120, 1, 0, true, true, false, 3},
    {"WorldMapScenery_10 held", create_WorldMapScenery_10, 438, "GhostLava", 5, 3639, -67, 41, 1, 0, true, true, false, 3},
    {"WorldMapScenery_13 Default", create_WorldMapScenery_13, 438, "World1", 1, 3460, -41, 126, 1, 0, true, true, true, 3},
    {"WorldMapScenery_58 spotlight", create_WorldMapScenery_58, 438, "Spotlight", 0, 3646, 20, 90, 1, -10, true, true, false, 3},
    {"WorldMapScenery_103 hidden", create_WorldMapScenery_103, 438, "Cyclops0", 0, 3499, 48, 82, 1, 0, false, true, false, 3},
    {"WorldMapScenery_131", create_WorldMapScenery_131, 438, "Cloud4a", 2, 3630, 128, 90, 1, 0, true, true, false, 3},
    // Cart rail markers: invisible, stopped, 50 long.
    {"CartRailSegment_1", create_CartRailSegment_1, 446, "Default", 0, 2179, 50, 6, 0.5f, -177.6959f, false, true, true, 0},
    {"CartRailSegment_97", create_CartRailSegment_97, 446, "Default", 0, 2179, 50, 6, 0.5f, 157.4577f, false, true, true, 0},
    // Cannons: "Default" gives "Off" and its one frame, which plays on; three draws each.
    {"AxisCannon_1 flipped", create_AxisCannon_1, 433, "Off", 0, 2092, 93, -72, 1, -90, true, true, false, 3},
    {"AxisCannon_45", create_AxisCannon_45, 433, "Off", 0, 2092, 93, 72, 1, 0, true, true, false, 3},
    {"AxisCannon_57", create_AxisCannon_57, 433, "Off", 0, 2092, 93, 72, 1, 90, true, true, false, 3},
    // Building parts: still, solid; 7 has collisions off; the worm mask takes "OpenMask".
    {"BuildingPart_1", create_BuildingPart_1, 443, "Roof", 0, 10045, -142, 104, 1, 0, true, true, true, 0},
    {"BuildingPart_7 no collisions", create_BuildingPart_7, 443, "Roof", 6, 10051, -96, 99, 1, 0, true, false, true, 0},
    {"BuildingPart_11 faint", create_BuildingPart_11, 443, "Detail", 2, 10042, -76, 76, 0.4f, 0, true, false, true, 0},
    {"BuildingPart_38", create_BuildingPart_38, 443, "Foundation1", 0, 9918, 168, 19, 1, 0, true, true, true, 0},
    {"WormMask_1", create_WormMask_1, 444, "OpenMask", 0, 5335, 75, 128, 1, 0, true, true, true, 0},
    // Carried props stay on their frame; the socket loops on "Stop"; part K is held on frame 8.
    {"CarriedProp_1 Default is Pick", create_CarriedProp_1, 434, "Pick", 0, 1324, 37, 27, 1, 0, true, true, true, 0},
    {"CarriedProp_2 flipped", create_CarriedProp_2, 434, "Sign", 0, 1330, 57, -45, 1, -90, true, true, true, 0},
    {"Key_1", create_Key_1, 435, "Default", 0, 9709, 38, 25, 1, 0, true, true, false, 0},
    {"ShopElevator_1", create_ShopElevator_1, 436, "Stop", 0, 2050, 26, 24, 1, 0, true, true, false, 0},
    {"Boss4PartK_1", create_Boss4PartK_1, 437, "Default", 8, 7098, 109, 49, 1, 70, true, true, true, 0},
    // Pumpkins: still and solid; the drifter draws three times per wave.
    {"Pumpkin_1", create_Pumpkin_1, 419, "Default", 1, 4976, -28, 28, 1, -90, true, true, true, 0},
    {"Pumpkin_6 flipped", create_Pumpkin_6, 419, "Default", 2, 4977, 28, -28, 1, -90, true, true, true, 0},
    {"Pumpkin_16", create_Pumpkin_16, 419, "Default", 2, 4977, 28, 28, 1, 180, true, true, true, 0},
    {"Stage34DecorB_1", create_Stage34DecorB_1, 418, "Default", 0, 5370, 20, 17, 1, 0, true, true, true, 9},
    // Characters and creatures: names match without case; frames past the end are held.
    {"NpcCharacter_1", create_NpcCharacter_1, 426, "Shopkeeper", 0, 7723, -35, 46, 1, 0, true, true, false, 0},
    {"NpcCharacter_6", create_NpcCharacter_6, 426, "Parsnip", 0, 7644, 62, 112, 1, 0, true, true, false, 0},
    {"Mandragora_1 Default is Idle", create_Mandragora_1, 423, "Idle", 0, 1171, 39, 40, 1, 0, true, true, false, 0},
    {"Mandragora_2 any case", create_Mandragora_2, 423, "Run", 0, 1175, 78, 80, 1, 0, true, true, false, 0},
    {"CyclopsFace_1 held", create_CyclopsFace_1, 427, "Frown", 0, 5344, 127, 69, 1, 0, true, true, true, 0},
    {"CyclopsFace_2 any case", create_CyclopsFace_2, 427, "SmileToGrin", 3, 5356, 180, 80, 1, 0, true, true, false, 0},
    {"TrolleyWheels_1", create_TrolleyWheels_1, 428, "Default", 6, 2530, 64, 24, 1, 0, true, true, false, 0},
    {"Boss4PartJ_1", create_Boss4PartJ_1, 421, "Default", 0, 6980, 94, 80, 0.9f, 90, true, true, true, 0},
    {"NarCannon_1", create_NarCannon_1, 430, "Default", 0, 291, 40, 40, 1, -90, true, true, false, 0},
    {"AirshipCargo_1", create_AirshipCargo_1, 432, "Default", 1, 8856, -128, 128, 1, 0, true, true, true, 0},
    // The lift loops on the one frame of "Stop"; the menu frame's frame 11 is held to "Open2"'s last and plays on.
    {"Elevator_1", create_Elevator_1, 429, "Stop", 0, 2050, 26, 24, 1, 0, true, true, false, 0},
    {"MenuFrame_1", create_MenuFrame_1, 447, "Open2", 8, 3185, 253, 95, 1, 0, true, true, false, 0},
    {"MainMenuPlatform_1", create_MainMenuPlatform_1, 448, "Collision", 0, 5294, 293, 53, 1, 0, true, true, true, 3},
    {"Splash_1", create_Splash_1, 450, "Default", 0, 8137, 30, 41, 1, 0, true, true, false, 0},
    {"QuimboActor_1", create_QuimboActor_1, 453, "Idle", 0, 1880, 28, 28, 1, 0, false, true, false, 0},
    {"QuimboActor_2 any case", create_QuimboActor_2, 453, "washup", 0, 1791, 64, 48, 1, 0, false, true, false, 0},
};

TEST_F(Types391To455, EachConfigurationStartsAsItsRowSays) {
    for (const Look& c : looks) {
        uint32_t before = random_seed;
        SpriteObject& s = make(c.create, 30, 40);
        EXPECT_EQ(random_seed, steps(before, c.draws)) << c.what;
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_EQ(s.x, 30.0) << c.what;
        EXPECT_EQ(s.y, 40.0) << c.what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.what;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.what;
        ASSERT_NE(s.effect_params, nullptr) << c.what;
        if (c.shown == nullptr) continue;  // checked on its own below
        EXPECT_STREQ(s.animation->name, c.shown) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.what;
        EXPECT_EQ(s.opacity, c.opacity) << c.what;
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle < 0 ? c.angle + 360 : c.angle) << c.what;
    }
}

TEST_F(Types391To455, ThemeDecorationsAreStillPinnablePictures) {
    // Every one: an unpinned pin in slot 0 and nothing after it, stopped on its frame.
    for (Creator create : {create_ThemeDecor_1, create_ThemeDecor_141, create_ThemeDecor_499}) {
        SpriteObject& s = make(create);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->destroy_with_target, 0);
        EXPECT_EQ(s.behaviours[1], nullptr);
        EXPECT_EQ(s.families, nullptr);
    }
    // Rows 141 to 143 are mirrored and flipped.
    SpriteObject& flipped = make(create_ThemeDecor_141);
    EXPECT_LT(flipped.scale_x, 0.0f);
    EXPECT_LT(flipped.scale_y, 0.0f);
    // "Cave" and "Default" with the same frame and sizes build the same picture.
    SpriteObject& cave = make(create_ThemeDecor_100);
    SpriteObject& by_default = make(create_ThemeDecor_102);
    EXPECT_EQ(cave.animation, by_default.animation);
    EXPECT_EQ(cave.frame, by_default.frame);
    EXPECT_EQ(cave.scale_x, by_default.scale_x);
    EXPECT_EQ(cave.are_collisions_enabled(), by_default.are_collisions_enabled());
    // The negative zero angle leaves the box unturned; 0.0001 degrees turns it.
    EXPECT_EQ(make(create_ThemeDecor_354).get_angle(), 0.0f);
    EXPECT_GT(make(create_ThemeDecor_200).get_angle(), 0.0f);
}

TEST_F(Types391To455, PatrolZonesCarryTheirNumbersFamilyAndPin) {
    const struct {
        Creator create;
        double number_0, number_1;
    } cases[] = {{create_PatrolZone_1, 0, 2}, {create_PatrolZone_29, 1, 1}, {create_PatrolZone_30, 0, 0}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        ASSERT_NE(s.values, nullptr);
        EXPECT_EQ(s.values->numbers[0], c.number_0);
        EXPECT_EQ(s.values->numbers[1], c.number_1);
        EXPECT_EQ(s.values->numbers[2], 0.0);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], family_InvisibleHelpers);
        EXPECT_EQ(s.families[1], 0);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(s.behaviours[1], nullptr);
    }
    // A zone keeps the kind its frame gives: it never advances by itself.
    EXPECT_EQ(make(create_PatrolZone_10).frame, 2);
}

TEST_F(Types391To455, MasksPiecesAndCheckpointLightsCarryTheirValues) {
    // The mask names the layer the events move it to.
    SpriteObject& mask = make(create_ParallaxMask_2);
    EXPECT_EQ(std::string(mask.values->texts[0].c_str()), "PX6");
    EXPECT_EQ(mask.behaviours[0], nullptr);
    // Final-boss pieces: solid, breakable, the piece's place in number 0.
    const std::pair<Creator, double> pieces[] = {
        {create_Boss4Breakable_2, 4.0}, {create_Boss4Breakable_15, 9.0}, {create_Boss4Breakable_16, 0.0}};
    for (const auto& [create, piece] : pieces) {
        SpriteObject& s = make(create);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s.behaviours[0]), nullptr);
        EXPECT_EQ(s.values->numbers[0], piece);
        EXPECT_EQ(s.values->numbers[1] + s.values->numbers[2] + s.values->numbers[3], 0.0);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], family_Breakables);
    }
    // The checkpoint light: additive, its wave drawn from the shared state in order.
    const uint32_t s0 = random_seed;
    SpriteObject& light = make(create_Checkpoint_1);
    EXPECT_EQ(light.effect_bits, 1u);
    auto* wave = dynamic_cast<WaveBehaviour*>(light.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->movement, 7);
    const double period = 4.0 + draw_after(s0) * 2.0;
    EXPECT_FLOAT_EQ(wave->period, static_cast<float>(period));
    EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(4.0 * draw_after(steps(s0, 1)) / period * 2 * 3.141592653589793));
    EXPECT_FLOAT_EQ(wave->magnitude, static_cast<float>(6.0 + 6.0 * draw_after(steps(s0, 2))));
    // Its separate construction builds the same light in a slot the caller gives.
    void* slot = sprite_pool().take();
    const uint32_t s1 = random_seed;
    SpriteObject* built = construct_Checkpoint_1(slot, 5, 6);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(random_seed, steps(s1, 3));
    EXPECT_EQ(built->opacity, 0.0f);
    EXPECT_NE(dynamic_cast<WaveBehaviour*>(built->behaviours[0]), nullptr);
}

TEST_F(Types391To455, SceneActorsLiftsAndMenuFramesCarryTheirValues) {
    SpriteObject& lift = make(create_Elevator_1);
    EXPECT_EQ(lift.values->numbers[3], 0.3);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(lift.behaviours[0]), nullptr);
    // The menu frame loops over frames 6 to 8 of "Open2".
    SpriteObject& menu = make(create_MenuFrame_1);
    EXPECT_EQ(menu.animation->repeat_to, 6);
    EXPECT_TRUE(menu.values->texts[0].empty());
    // The ledge: solid, a bob of a tenth of a pixel a second, a rotate at rest; built in a slot
    // given to it, the same way.
    void* slot = sprite_pool().take();
    const uint32_t s0 = random_seed;
    SpriteObject* ledge = construct_MainMenuPlatform_1(slot, 3, 4);
    made.push_back(ledge);
    EXPECT_EQ(static_cast<void*>(ledge), slot);
    EXPECT_EQ(random_seed, steps(s0, 3));
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(ledge->behaviours[0]), nullptr);
    auto* bob = dynamic_cast<WaveBehaviour*>(ledge->behaviours[1]);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->movement, 1);
    EXPECT_EQ(bob->period, 1.0f);
    EXPECT_EQ(bob->phase, 0.0f);
    EXPECT_EQ(bob->magnitude, 0.1f);
    EXPECT_NE(dynamic_cast<RotateBehaviour*>(ledge->behaviours[2]), nullptr);
    // The actor: recoloured by chain 7, its platform mover off, its scenes' callbacks stored.
    SpriteObject& actor = make(create_QuimboActor_2);
    EXPECT_EQ(actor.effect_bits, 112u);
    EXPECT_EQ(actor.effect_params->chain_id, 7);
    EXPECT_EQ(actor.effect_params->used_count(), 28);
    EXPECT_EQ(actor.effect_params->get((6 << 16) | 3), 0.01);
    EXPECT_EQ(actor.values->numbers[3], 1.0);
    EXPECT_EQ(actor.families[0], family_QuimboForms);
    EXPECT_NE(actor.on_frame_changed, nullptr);
    auto* mover = dynamic_cast<PlatformBehaviour*>(actor.behaviours[0]);
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->enabled, 0);
    EXPECT_EQ(mover->max_speed, 120.0f);
    EXPECT_EQ(mover->jump_strength, 650.0f);
    EXPECT_EQ(mover->on_jump, nullptr);
    EXPECT_NE(mover->on_landed, nullptr);
}

TEST_F(Types391To455, TiledBandsAndTheProgressDictionary) {
    // Turned by -90: the angle is kept as given and the box is the turned band.
    auto* turned = static_cast<TiledBackground*>(make_any(create_Boss2TilesB_1, 100, 200));
    EXPECT_EQ(turned->get_angle(), -90.0f);
    EXPECT_FLOAT_EQ(turned->collision.right - turned->collision.left, 415.0f);
    EXPECT_FLOAT_EQ(turned->collision.bottom - turned->collision.top, 32.0f);
    auto* upright = static_cast<TiledBackground*>(make_any(create_Boss2TilesB_2, 0, 0));
    EXPECT_FLOAT_EQ(upright->collision.bottom - upright->collision.top, 523.0f);
    // The final-boss bands ripple additively through chain 8 and wait hidden.
    auto* band = static_cast<TiledBackground*>(make_any(create_Boss4TilesB_1, 0, 0));
    EXPECT_EQ(band->effect_bits, 129u);
    EXPECT_EQ(band->effect_params->chain_id, 8);
    EXPECT_EQ(band->effect_params->used_count(), 6);
    EXPECT_EQ(band->effect_params->get(0x50000), 3.0);
    EXPECT_EQ(band->flags & flag_visible, 0u);
    EXPECT_EQ(band->values->numbers[0], 220.0);
    auto* floor = static_cast<TiledBackground*>(make_any(create_Boss3TilesB_1, 0, 0));
    EXPECT_FLOAT_EQ(floor->collision.right - floor->collision.left, 7424.0f);
    // The sticker-book wash is additive and faint.
    auto* wash = static_cast<TiledBackground*>(make_any(create_StickerbookBg_1, 0, 0));
    EXPECT_EQ(wash->effect_bits, 1u);
    EXPECT_EQ(wash->opacity, 0.05f);
    // The swaying strip draws three times for its wave: period 0.5, one pixel either side.
    const uint32_t s0 = random_seed;
    auto* strip = static_cast<TiledBackground*>(make_any(create_Stage41Tiles_1, 10, 20));
    EXPECT_EQ(random_seed, steps(s0, 3));
    auto* sway = dynamic_cast<WaveBehaviour*>(strip->behaviours[0]);
    ASSERT_NE(sway, nullptr);
    EXPECT_EQ(sway->period, 0.5f);
    EXPECT_EQ(sway->magnitude, 1.0f);
    EXPECT_EQ(sway->movement, 0);
    EXPECT_EQ(strip->opacity, 0.5f);
    // The progress dictionary: whole coordinates, kept across layouts, number 0 = 1.
    auto* progress = dynamic_cast<DictionaryObject*>(make_any(create_GameProgress_1, 2.9, -1.7));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->type_id, type_GameProgress);
    EXPECT_EQ(progress->x, 2.0);
    EXPECT_EQ(progress->y, -1.0);
    EXPECT_NE(progress->flags & flag_global, 0u);
    EXPECT_EQ(progress->values->numbers[0], 1.0);
    EXPECT_EQ(progress->values->numbers[1], 0.0);
    EXPECT_NE(make_any(create_GameProgress_1, 0, 0), progress);
}

TEST_F(Types391To455, RespawnZonesHoldTheirPointsAndFamily) {
    const struct {
        Creator create;
        double x, y, number_3;
    } cases[] = {{create_RespawnZone_37, 1280, 1558, 1}, {create_RespawnZone_38, 1856, 1558, 1},
                 {create_RespawnZone_59, 10316, 694, 0}, {create_RespawnZone_128, 8784, 678, 0}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        EXPECT_EQ(s.values->numbers[1], c.x);
        EXPECT_EQ(s.values->numbers[2], c.y);
        EXPECT_EQ(s.values->numbers[3], c.number_3);
        EXPECT_EQ(s.families[0], family_InvisibleHelpers);
        EXPECT_EQ(s.behaviours[0], nullptr);
    }
}

// Over rows 24 to 156 the two shared respawn points: 81 and 57 over all 156 rows, of which rows
// 1 to 23 hold 19 and 1; only rows 37 and 38 set number 3.
TEST(Types391To455Tables, RespawnZoneRowsShareTheirPoints) {
    ASSERT_EQ(types_391_455_range_creator_count, 133u);
    int west = 0, east = 0;
    for (uint32_t i = 0; i < respawn_zone_24_156_count; ++i) {
        const SpriteConfig& row = respawn_zone_configs_24_156[i];
        west += row.numbers[1] == 7264 && row.numbers[2] == 742;
        east += row.numbers[1] == 18960 && row.numbers[2] == 1894;
        EXPECT_EQ(row.numbers[3] != 0, i + 24 == 37 || i + 24 == 38) << i + 24;
        EXPECT_EQ(row.angle != 0, i + 24 == 145) << i + 24;
        EXPECT_GT(row.width, 0.0f);
        EXPECT_GT(row.height, 0.0f);
    }
    EXPECT_EQ(west, 81 - 19);
    EXPECT_EQ(east, 57 - 1);
}

TEST_F(Types391To455, GroundFillsTintSourceAtop) {
    // Every fill blends source-atop; the names the table lacks give "Default" at the row's frame.
    for (Creator create : {create_GroundFill_1, create_GroundFill_12, create_GroundFill_213, create_GroundFill_215}) {
        SpriteObject& s = make(create);
        EXPECT_EQ(s.effect_bits, 9u);
        EXPECT_EQ(s.effect_params->chain_id, 0);
        EXPECT_EQ(s.behaviours[0], nullptr);
        EXPECT_EQ(s.families, nullptr);
    }
    const SpriteObject& upper = make(create_GroundFill_12);
    const SpriteObject& lower = make(create_GroundFill_213);
    EXPECT_STREQ(upper.animation->name, "Default");
    EXPECT_STREQ(lower.animation->name, "Default");
    // 200 (-0) and 201 (0) give the same instance.
    SpriteObject& minus_zero = make(create_GroundFill_200);
    SpriteObject& zero = make(create_GroundFill_201);
    EXPECT_EQ(minus_zero.get_angle(), zero.get_angle());
    EXPECT_EQ(minus_zero.scale_x, zero.scale_x);
    EXPECT_EQ(minus_zero.frame, zero.frame);
}

// What the fills' table adds up to.
TEST(Types391To455Tables, GroundFillRowsAddUpToTheirSpread) {
    ASSERT_EQ(GroundFill_config_count, 215u);
    std::map<std::string, int> names;
    int mirrored = 0, flipped = 0, opaque = 0;
    for (uint32_t k = 1; k <= 215; ++k) {
        const SpriteConfig& row = GroundFill_configs[k - 1];
        names[std::string(row.animation->data(), row.animation->length())]++;
        mirrored += row.width < 0;
        flipped += row.height < 0;
        EXPECT_FALSE(row.width < 0 && row.height < 0) << k;
        if (row.opacity == 1.0f) {
            ++opaque;
            EXPECT_TRUE(k >= 74 && k <= 77) << k;
        }
        // The frame fixes the absolute size.
        const float sizes[5][2] = {{124, 124}, {83, 126}, {58, 126}, {256, 124}, {258, 125}};
        const bool earth = row.width == 32 && row.height == 32;
        if (!earth) {
            EXPECT_EQ(std::fabs(row.width), sizes[row.frame][0]) << k;
            EXPECT_EQ(std::fabs(row.height), sizes[row.frame][1]) << k;
        }
        EXPECT_FALSE(row.collisions) << k;
        EXPECT_EQ(row.effect_bits, 9u) << k;
    }
    EXPECT_EQ(names, (std::map<std::string, int>{{"Black", 160}, {"White", 30}, {"Green", 12}, {"Default", 7},
                                                 {"white", 2}, {"Earth", 2}, {"Earth2", 2}}));
    EXPECT_EQ(mirrored, 73);
    EXPECT_EQ(flipped, 47);
    EXPECT_EQ(opaque, 4);
    EXPECT_TRUE(std::signbit(GroundFill_configs[199].angle));
    EXPECT_FALSE(std::signbit(GroundFill_configs[200].angle));
}

TEST_F(Types391To455, WorldMapSceneryWavesAndNumbers) {
    // Only the spotlights' waves run; the second starts 2.2 s into its 4 s period.
    const struct {
        Creator create;
        bool enabled;
        uint8_t movement;
        float magnitude, phase;
        double number_0;
    } cases[] = {{create_WorldMapScenery_2, false, 7, 50, 0, 0},
                 {create_WorldMapScenery_58, true, 5, 18, 0, 0},
                 {create_WorldMapScenery_59, true, 5, 18, 3.455752f, 0},
                 {create_WorldMapScenery_121, false, 7, 50, 0, 1}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[1]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled != 0, c.enabled);
        EXPECT_EQ(wave->movement, c.movement);
        EXPECT_EQ(wave->period, 4.0f);
        EXPECT_EQ(wave->magnitude, c.magnitude);
        EXPECT_FLOAT_EQ(wave->phase, c.phase);
        EXPECT_EQ(s.values->numbers[0], c.number_0);
        EXPECT_EQ(s.families[0], family_WorldMapObjects);
        EXPECT_NE(s.on_frame_changed, nullptr);
    }
    // Built in a slot given to it, the same way.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_WorldMapScenery_69(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(built->type_id, type_WorldMapScenery);
}

// The rail markers hold every index from 0 to 96 once, but 96, which two rows carry.
TEST(Types391To455Tables, CartRailIndexesFormOneChain) {
    std::map<double, int> indexes;
    for (const SpriteConfig& row : CartRailSegment_configs) {
        ASSERT_EQ(row.number_count, 1);
        indexes[row.numbers[0]]++;
        EXPECT_EQ(row.width, 50.0f);
    }
    EXPECT_EQ(indexes.size(), 97u);
    EXPECT_EQ(indexes.begin()->first, 0.0);
    EXPECT_EQ(indexes.rbegin()->first, 96.0);
    EXPECT_EQ(CartRailSegment_configs[31].numbers[0], 96.0);
    EXPECT_EQ(CartRailSegment_configs[31].angle, 0.0f);
}

TEST_F(Types391To455, CannonsHoldTheirAimAxisAndWave) {
    const struct {
        Creator create;
        double speed_bonus, ready, aim;
        const char* axis;
        bool wave_on;
        float period, magnitude, phase;
    } cases[] = {{create_AxisCannon_1, 350, 1, -90, "X", false, 4, 64, 0},
                 {create_AxisCannon_20, 650, 1, -5, "Y", true, 3.5f, 80, 0},
                 {create_AxisCannon_32, 560, 1, 20, "Y", false, 2, 32, static_cast<float>(1.0 / 2 * 2 * 3.141592653589793)},
                 {create_AxisCannon_46, 750, 0, -44, "X", false, 4, 64, 0},
                 {create_AxisCannon_50, 130, 1, 315, "X", true, 5, 90, static_cast<float>(2.4 / 5 * 2 * 3.141592653589793)}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.speed_bonus);
        EXPECT_EQ(s.values->numbers[3], 2.0);
        EXPECT_EQ(s.values->numbers[4], c.ready);
        EXPECT_EQ(s.values->numbers[5], c.aim);
        EXPECT_EQ(std::string(s.values->texts[0].c_str()), c.axis);
        EXPECT_NE(s.on_frame_changed, nullptr);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[1]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled != 0, c.wave_on);
        EXPECT_EQ(wave->movement, 7);
        EXPECT_EQ(wave->period, c.period);
        EXPECT_EQ(wave->magnitude, c.magnitude);
        EXPECT_FLOAT_EQ(wave->phase, c.phase);
    }
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_AxisCannon_12(slot, 1, 2);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_EQ(built->values->numbers[5], 212.0);
}

TEST_F(Types391To455, BuildingPartsAreSolidAndPinnable) {
    for (Creator create : {create_BuildingPart_3, create_BuildingPart_29, create_BuildingPart_30}) {
        SpriteObject& s = make(create);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s.behaviours[0]), nullptr);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[1]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(s.families[0], family_SolidStructures);
    }
    EXPECT_FLOAT_EQ(make(create_BuildingPart_3).get_angle(), 270.0f);
    EXPECT_NE(make(create_BuildingPart_29).are_collisions_enabled(), make(create_BuildingPart_30).are_collisions_enabled());
    // The menu strip spans its rectangle from its position, unturned.
    auto* strip = static_cast<TiledBackground*>(make_any(create_MainMenuTiles_1, 10, 20));
    EXPECT_FLOAT_EQ(strip->collision.left, 10.0f);
    EXPECT_FLOAT_EQ(strip->collision.top, 20.0f);
    EXPECT_FLOAT_EQ(strip->collision.right, 1090.0f);
    EXPECT_FLOAT_EQ(strip->collision.bottom, 380.0f);
    EXPECT_EQ(strip->get_angle(), 0.0f);
}

TEST_F(Types391To455, KeysSignsAndTheColouredBossPart) {
    // Signs are told apart by number 1.
    EXPECT_EQ(make(create_CarriedProp_5).values->numbers[1], 1.0);
    EXPECT_EQ(make(create_CarriedProp_4).values->numbers[1], 4.0);
    EXPECT_EQ(make(create_CarriedProp_1).families[0], family_Actors);
    // The key falls under an enabled platform mover that reports its landings.
    void* slot = sprite_pool().take();
    SpriteObject* key = construct_Key_1(slot, 1, 2);
    made.push_back(key);
    EXPECT_EQ(static_cast<void*>(key), slot);
    auto* mover = dynamic_cast<PlatformBehaviour*>(key->behaviours[0]);
    ASSERT_NE(mover, nullptr);
    EXPECT_NE(mover->enabled, 0);
    EXPECT_EQ(mover->max_speed, 330.0f);
    EXPECT_EQ(mover->gravity, 1000.0f);
    EXPECT_NE(mover->on_landed, nullptr);
    EXPECT_EQ(mover->on_jump, nullptr);
    EXPECT_EQ(key->families[0], family_DrillAttachables);
    // Part K: chain 2 in both the effect word and its parameters, three factors of 1.
    SpriteObject& part = make(create_Boss4PartK_1);
    EXPECT_EQ(part.effect_bits, 32u);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->used_count(), 3);
    EXPECT_EQ(part.effect_params->get(0x20000), 1.0);
    EXPECT_EQ(part.families[0], family_NaroPartsAll);
    EXPECT_EQ(part.families[1], family_NaroParts);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(make(create_ShopElevator_1).behaviours[0]), nullptr);
    // Pumpkins are solid breakables.
    SpriteObject& pumpkin = make(create_Pumpkin_9);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(pumpkin.behaviours[0]), nullptr);
    EXPECT_EQ(pumpkin.families[0], family_Breakables);
    // The drifter's second wave starts half its 6 s period on.
    SpriteObject& drifter = make(create_Stage34DecorB_1);
    auto* drift_y = dynamic_cast<WaveBehaviour*>(drifter.behaviours[1]);
    ASSERT_NE(drift_y, nullptr);
    EXPECT_EQ(drift_y->movement, 1);
    EXPECT_FLOAT_EQ(drift_y->phase, static_cast<float>(3.141592653589793));
    EXPECT_EQ(static_cast<WaveBehaviour*>(drifter.behaviours[2])->movement, 5);
}

TEST_F(Types391To455, CharactersCreaturesAndTheCannonball) {
    SpriteObject& mole = make(create_NpcCharacter_2);
    EXPECT_EQ(mole.values->numbers[0], 1.0);
    EXPECT_NE(mole.on_frame_changed, nullptr);
    EXPECT_EQ(mole.families[0], family_Actors);
    SpriteObject& creature = make(create_Mandragora_1);
    EXPECT_EQ(creature.values->numbers[1], 250.0);
    auto* mover = dynamic_cast<PlatformBehaviour*>(creature.behaviours[0]);
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->max_speed, 100.0f);
    EXPECT_EQ(mover->max_fall_speed, 800.0f);
    SpriteObject& ball = make(create_NarCannon_1);
    EXPECT_NE(dynamic_cast<BulletBehaviour*>(ball.behaviours[0]), nullptr);
    EXPECT_NE(dynamic_cast<RotateBehaviour*>(ball.behaviours[1]), nullptr);
    SpriteObject& part = make(create_Boss4PartJ_1);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->used_count(), 3);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(make(create_Stage1ABreakable_3).behaviours[0]), nullptr);
    EXPECT_EQ(make(create_Stage43Attachment_2).values->numbers[0], 2.0);
}

// The spread the decorations' tables add up to, over configurations 51 to 499.
TEST(Types391To455Tables, ThemeDecorRowsAddUpToTheirSpread) {
    ASSERT_EQ(ThemeDecor_config_count, 499u);
    std::map<std::string, int> by_animation;
    int collisions_off = 0, mirrored = 0, flipped = 0;
    std::map<float, int> angles, opacities;
    for (uint32_t k = 51; k <= 499; ++k) {
        const SpriteConfig& row = ThemeDecor_configs[k - 1];
        EXPECT_EQ(row.type, &ThemeDecor_type_info) << k;
        by_animation[std::string(row.animation->data(), row.animation->length())]++;
        collisions_off += !row.collisions;
        mirrored += row.width < 0;
        flipped += row.height < 0;
        angles[row.angle]++;
        opacities[row.opacity]++;
        EXPECT_TRUE(row.visible) << k;
        ASSERT_EQ(row.behaviour_count, 1) << k;
        EXPECT_EQ(row.behaviours[0].kind, SlotKind::pin) << k;
    }
    const std::map<std::string, int> expected = {
        {"Glacier", 173}, {"Default", 105}, {"Volcano", 40}, {"Stump", 37}, {"Cave", 32}, {"Swamp", 26},
        {"Table", 15},    {"Reef", 10},     {"Lattice", 4},  {"MoleHouse1", 4}, {"Trees", 3}};
    EXPECT_EQ(by_animation, expected);
    EXPECT_EQ(collisions_off, 361);
    EXPECT_EQ(mirrored, 162);
    EXPECT_EQ(flipped, 62);
    // -0 and 0 count as one key; -180 and 180 stay apart.
    EXPECT_EQ(angles[0.0f], 139 + 2);
    EXPECT_EQ(angles[180.0f], 114);
    EXPECT_EQ(angles[90.0f], 96);
    EXPECT_EQ(angles[-90.0f], 89);
    EXPECT_EQ(angles[-180.0f], 7);
    EXPECT_EQ(angles[0.0001f], 2);
    EXPECT_EQ(opacities[1.0f], 370);
    EXPECT_EQ(opacities[0.9f], 23);
    EXPECT_EQ(opacities[0.8f], 18);
    EXPECT_EQ(std::signbit(ThemeDecor_configs[353].angle), true);
    EXPECT_EQ(std::signbit(ThemeDecor_configs[479].angle), true);
    // The first 50 are all mirrored, and only stumps and tables collide.
    for (uint32_t k = 1; k <= 50; ++k) {
        const SpriteConfig& row = ThemeDecor_configs[k - 1];
        EXPECT_LT(row.width, 0.0f) << k;
        const std::string name(row.animation->data(), row.animation->length());
        EXPECT_EQ(row.collisions, name == "Stump" || name == "Table") << k;
    }
}

TEST(Types391To455Tables, EveryRowHasItsCreatorAndNoStandIn) {
    std::map<int32_t, uint32_t> creators;
    for (uint32_t i = 0; i < sprite_config_creator_count; ++i) creators[sprite_config_creators[i].type_id]++;
    EXPECT_EQ(creators[type_ThemeDecor], ThemeDecor_config_count);
    EXPECT_EQ(creators[type_PatrolZone], 48u);  // 49 to 79 are the next range
    EXPECT_EQ(creators[type_ParallaxMask], 2u);
    EXPECT_EQ(creators[type_Boss4Breakable], 17u);
    EXPECT_EQ(creators[type_Stage21Decor], 9u);
    EXPECT_EQ(creators[type_Checkpoint], 1u);
    for (int32_t type : {type_Elevator, type_MenuFrame, type_MainMenuPlatform, type_Splash}) EXPECT_EQ(creators[type], 1u);
    EXPECT_EQ(creators[type_QuimboActor], 2u);
    EXPECT_EQ(creators[type_GroundFill], GroundFill_config_count);
    EXPECT_EQ(creators[type_WorldMapScenery], 131u);
    EXPECT_EQ(creators[type_CartRailSegment], 97u);
    EXPECT_EQ(creators[type_AxisCannon], 57u);
    EXPECT_EQ(creators[type_BuildingPart], 38u);
    EXPECT_EQ(creators[type_WormMask], 1u);
    EXPECT_EQ(creators[type_CarriedProp], 5u);
    for (int32_t type : {type_Key, type_ShopElevator, type_Boss4PartK}) EXPECT_EQ(creators[type], 1u);
    EXPECT_EQ(creators[type_Pumpkin], 16u);
    EXPECT_EQ(creators[type_Stage34DecorB], 1u);
    EXPECT_EQ(creators[type_NpcCharacter], 6u);
    EXPECT_EQ(creators[type_Stage1ABreakable], 3u);
    // Frame 4 is a kind no zone of these rows starts as.
    for (const SpriteConfig& row : PatrolZone_configs) EXPECT_LT(row.frame, 4);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A construction that fails part way (at the first image lookup) gives back its sprite slot, so
// the next creation reuses it.
TEST(Types391To455Failure, AFailedConstructionGivesBackItsSlot) {
    for (Creator create : {create_ThemeDecor_1, create_ThemeDecor_463, create_PatrolZone_1, create_Boss4Breakable_9,
                           create_Checkpoint_1, create_MenuFrame_1, create_QuimboActor_2, create_RespawnZone_145}) {
        FrameObject* probe = create_stub_instance(type_ThemeDecor, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_image_lookup);
        EXPECT_THROW(create(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        TestImages images;
        for (uint16_t id : {4393, 4398, 165, 7223, 7772, 3185, 1791, 5682}) images.add(id, 20, 10, 10, 5);
        FrameObject* next = create(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
