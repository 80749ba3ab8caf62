// The row-built configurations of object types 304 to 391 (sprites, panels, tiled strips and
// emitters): the telling rows build what their configurations say, the counts hold, the waves
// draw in order from the shared random state, the flag lifts the goal flag, and a failed
// construction gives its slot back.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/flag_events.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "platform/images/image_bank.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;

using Creator = FrameObject* (*)(double, double);

const SpriteTypeInfo* const built_types[] = {
#define SPRITE_CONFIG_TYPE(t, n) &t##_type_info,
#include "outsrc/objects/types_304_391_sprite_types.inc"
#undef SPRITE_CONFIG_TYPE
};

class Types304To391 : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image of the types, 20 x 10 with the origin in the middle and "imagepoint 1" at
        // the middle of the top edge.
        for (const SpriteTypeInfo* t : built_types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f)
                    images.add(e.frames[f].image_id, 20, 10, 10, 5, {{10, 0}, {10, 10}});
            }
        }
        saved_seed = random_seed;
        random_seed = 0x5EED1234u;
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
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// ---- Counts ---------------------------------------------------------------------------------

TEST(Types304To391Tables, CountsOfConfigurationsAndTheirSettings) {
    EXPECT_EQ(Door_config_count, 12u);
    EXPECT_EQ(Flag_config_count, 1u);
    EXPECT_EQ(RespawnZone_config_count, 23u);
    EXPECT_EQ(WallDecal_config_count, 258u);
    EXPECT_EQ(SceneryProp_config_count, 503u);
    EXPECT_EQ(PadButton_config_count, 17u);
    EXPECT_EQ(TallHouse_config_count, 49u);
    EXPECT_EQ(Shade_config_count, 54u);
    EXPECT_EQ(ShopItemSpot_config_count, 41u);
    EXPECT_EQ(BracketPlatform_config_count, 39u);
    EXPECT_EQ(BgLandmark_config_count, 23u);
    EXPECT_EQ(Tent_config_count, 16u);
    EXPECT_EQ(DoorOverlay_config_count, 4u);
    EXPECT_EQ(WorldMapDecor_config_count, 2u);
    EXPECT_EQ(NeonSign_config_count, 13u);
    EXPECT_EQ(Nest_config_count, 5u);
    EXPECT_EQ(Chandelier_config_count, 1u);
    EXPECT_EQ(SpawnPipe_config_count, 1u);
    EXPECT_EQ(StickerbookTab_config_count, 16u);
    EXPECT_EQ(ZoomZone_config_count, 5u);
    EXPECT_EQ(CopterSoldier_config_count, 64u);
    EXPECT_EQ(NarvogNpc_config_count, 40u);
    EXPECT_EQ(MapLock_config_count, 4u);
    EXPECT_EQ(FissureWall_config_count, 28u);
    EXPECT_EQ(WoodenPost_config_count, 26u);
    // Tall houses: every one carries an unpinned pin; all but 47 are pin anchors; eight never
    // collide; five cut out (blend mode 8).
    int anchors = 0, still = 0, cutting = 0;
    for (uint32_t k = 1; k <= 49; ++k) {
        const SpriteConfig& r = TallHouse_configs[k - 1];
        ASSERT_EQ(r.behaviour_count, 1) << "TallHouse " << k;
        EXPECT_EQ(r.behaviours[0].kind, SlotKind::pin) << k;
        anchors += r.number_count == 1 && r.numbers[0] == 1.0;
        still += !r.collisions;
        cutting += r.effect_bits == 8;
    }
    EXPECT_EQ(anchors, 48);
    EXPECT_EQ(still, 8);
    EXPECT_EQ(cutting, 5);
    EXPECT_EQ(SceneryProp_type_info.animation_count, 26u);
    EXPECT_EQ(WallDecal_type_info.animation_count, 12u);

    // Wall decals 1-199: 13 collide, 28 name "Default"; 200-258 never collide.
    int colliding = 0, unnamed = 0, additive = 0;
    for (uint32_t k = 1; k <= 258; ++k) {
        const SpriteConfig& r = WallDecal_configs[k - 1];
        if (r.collisions) {
            EXPECT_LE(k, 199u) << "WallDecal " << k;
            ++colliding;
        }
        if (k <= 199 && std::string(r.animation->data(), r.animation->size()) == "Default")
            ++unnamed;
        if (k <= 199 && r.effect_bits == 1) ++additive;
        EXPECT_EQ(r.behaviour_count, 0) << "WallDecal " << k;
    }
    EXPECT_EQ(colliding, 13);
    EXPECT_EQ(unnamed, 28);
    EXPECT_EQ(additive, 8);
    // Widths never fall as k rises over 1-199.
    for (uint32_t k = 2; k <= 199; ++k)
        EXPECT_LE(WallDecal_configs[k - 2].width, WallDecal_configs[k - 1].width) << k;

    // Scenery props 263-503: 205 with collisions off, 36 on; all have the three behaviours.
    int off = 0;
    for (uint32_t k = 263; k <= 503; ++k) off += SceneryProp_configs[k - 1].collisions ? 0 : 1;
    EXPECT_EQ(off, 205);
    for (uint32_t k = 1; k <= 503; ++k) {
        const SpriteConfig& r = SceneryProp_configs[k - 1];
        ASSERT_EQ(r.behaviour_count, 3) << "SceneryProp " << k;
        EXPECT_EQ(r.behaviours[0].kind, SlotKind::wave) << k;
        EXPECT_EQ(r.behaviours[1].kind, SlotKind::rotate) << k;
        EXPECT_EQ(r.behaviours[2].kind, SlotKind::pin) << k;
        EXPECT_EQ(r.effect_bits, k == 8 ? 9u : 0u) << k;
    }
}

// ---- Telling rows ---------------------------------------------------------------------------

struct Row {
    const char* what;
    Creator create;
    int32_t type;
    const char* animation;  // the entry shown
    uint16_t frame;         // after clamping
    int image;
    float width, height, opacity, angle;
    bool visible, collisions;
    uint64_t effect_bits;
};

TEST_F(Types304To391, TellingRowsBuildWhatTheirConfigurationsSay) {
    const Row rows[] = {
        // Doors: the first keeps its preset frame 2; negative heights flip; the last is stone.
        {"Door 1", create_Door_1, type_Door, "Default", 2, 8976, 150, 52, 1, 270, true, true, 0},
        {"Door 2", create_Door_2, type_Door, "Default", 0, 8974, 162, -19, 1, 0, true, true, 0},
        {"Door 11", create_Door_11, type_Door, "Metal", 0, 8977, 162, 20, 1, 45, true, true, 0},
        {"Door 12", create_Door_12, type_Door, "Stone", 0, 8978, 165, -68, 1, 0, true, true, 0},
        // Pad buttons 1-16 start hidden; "ButtonA" stands still, "ButtonB" plays once.
        {"Pad 1", create_PadButton_1, type_PadButton, "ButtonStart", 0, 2896, 5, 4, 1, 0, false,
         true, 0},
        {"Pad 4", create_PadButton_4, type_PadButton, "ButtonA", 0, 2888, 6, 6, 1, 0, false, true,
         0},
        {"Pad 16", create_PadButton_16, type_PadButton, "Default", 0, 2887, 74, 53, 1, 0, false,
         true, 0},
        {"Pad 17", create_PadButton_17, type_PadButton, "Big", 0, 2923, 500, 300, 1, 0, true, true,
         0},
        // Tall houses: "Roofback" folds to "RoofBack"; blend 8 cuts out; some never collide.
        {"House 1", create_TallHouse_1, type_TallHouse, "Default", 9, 10010, -182, 63, 1, 0, true,
         true, 0},
        {"House 9", create_TallHouse_9, type_TallHouse, "RoofBack", 6, 10020, -104, 245, 1, 0, true,
         true, 0},
        {"House 19", create_TallHouse_19, type_TallHouse, "Default", 0, 10001, 56.4375f, 64.8125f,
         1, 180, true, true, 8},
        {"House 23", create_TallHouse_23, type_TallHouse, "Default", 6, 10007, 87, 187, 0.1f, 0,
         true, false, 0},
        {"House 49", create_TallHouse_49, type_TallHouse, "Default", 10, 10011, 182, 182, 1, 0,
         true, true, 0},
        // Shades: 150 wide, flipped by a negative height.
        {"Shade 1", create_Shade_1, type_Shade, "Default", 2, 9789, 150, -28, 1, 199.8239f, true,
         true, 0},
        {"Shade 19", create_Shade_19, type_Shade, "Darker", 3, 9798, 150, -28, 1, 180, true, true,
         0},
        {"Shade 54", create_Shade_54, type_Shade, "Default", 1, 9788, 150, 28, 1, 90, true, true,
         0},
        // Shop item spots: hidden 4 x 4 markers.
        {"Spot 13", create_ShopItemSpot_13, type_ShopItemSpot, "Default", 0, 10206, 4, 4, 1, 0,
         false, true, 0},
        // Brackets: "Default" loops one frame at 12, so it is not stopped.
        {"Bracket 1", create_BracketPlatform_1, type_BracketPlatform, "Bracket", 0, 2219, 22, 16, 1,
         0, true, true, 0},
        {"Bracket 39", create_BracketPlatform_39, type_BracketPlatform, "Default", 0, 2206, 58, 18,
         1, 0, true, true, 0},
        // Landmarks: "Default" names no entry and shows "Ruins"; 20 never collides; 21 erases.
        {"Landmark 1", create_BgLandmark_1, type_BgLandmark, "Mountain", 0, 4442, -256, 256, 1, 0,
         true, true, 0},
        {"Landmark 7", create_BgLandmark_7, type_BgLandmark, "Ruins", 1, 4430, -89, 334, 1, 0, true,
         true, 0},
        {"Landmark 20", create_BgLandmark_20, type_BgLandmark, "DivingBell", 0, 4443, 162, 161, 1,
         0, true, false, 0},
        {"Landmark 21", create_BgLandmark_21, type_BgLandmark, "DivingBell", 1, 4444, 192, 160, 1,
         0, true, true, 8},
        {"Landmark 23", create_BgLandmark_23, type_BgLandmark, "Headstone", 0, 4438, 680, 519, 1, 0,
         true, true, 0},
        {"Tent 1", create_Tent_1, type_Tent, "W2Tent", 0, 4926, -219, 208, 1, 0, true, true, 0},
        {"Tent 16", create_Tent_16, type_Tent, "W2", 0, 4919, 446, 313, 1, 0, true, true, 0},
        {"Overlay 1", create_DoorOverlay_1, type_DoorOverlay, "Flip", 0, 8982, 71, 30, 1, 0, true,
         true, 9},
        {"Overlay 4", create_DoorOverlay_4, type_DoorOverlay, "Default", 0, 8979, 172, 34, 1, 180,
         true, true, 9},
        {"Map decor 2", create_WorldMapDecor_2, type_WorldMapDecor, "Default", 1, 3730, 320, 46, 1,
         0, true, true, 0},
        // Neon signs start lit on frame 0; the unlit lamp shares its image.
        {"Neon 1", create_NeonSign_1, type_NeonSign, "Neon1", 0, 5557, -64, 128, 1, 0, true, true,
         0},
        {"Neon 3", create_NeonSign_3, type_NeonSign, "DefaultOff", 0, 4643, -31, 30, 1, 0, true,
         true, 0},
        {"Neon 13", create_NeonSign_13, type_NeonSign, "Neon3", 0, 5560, 78, 80, 1, 0, true, true,
         0},
        // Nests show "Steak" frame 1; the pipe's one-frame loop keeps running.
        {"Nest 1", create_Nest_1, type_Nest, "Steak", 1, 9553, -63, 138, 1, 0, true, true, 0},
        {"Nest 5", create_Nest_5, type_Nest, "Steak", 1, 9553, 63, 138, 1, 0, true, true, 0},
        {"Chandelier", create_Chandelier_1, type_Chandelier, "Default", 0, 10193, 194, 380, 1, 0,
         true, true, 0},
        {"Spawn pipe", create_SpawnPipe_1, type_SpawnPipe, "Default", 0, 10195, 320, 32, 1, 0, true,
         true, 0},
        // Sticker-book panels: 1 adds at half opacity; the menu panels never overlap.
        {"Tab 1", create_StickerbookTab_1, type_StickerbookTab, "Stickerbook", 0, 3676, 640, 360,
         0.5f, 0, true, true, 1},
        {"Tab 14", create_StickerbookTab_14, type_StickerbookTab, "Default", 3, 3673, 640, 360, 1,
         0, true, true, 0},
        {"Tab 16", create_StickerbookTab_16, type_StickerbookTab, "SBMenu", 0, 3674, 640, 360, 1, 0,
         true, false, 0},
        // Small types: hidden zones, the dust puff that plays at once, boss parts on chain 2, the
        // ship that cuts itself out.
        {"Zoom 4", create_ZoomZone_4, type_ZoomZone, "Default", 0, 5667, 790, 1016, 0.25f, 0, false,
         true, 0},
        {"Dust puff", create_DustPuff_1, type_DustPuff, "Default", 0, 7929, 13, 14, 1, 0, true,
         true, 0},
        {"Part E", create_Boss4PartE_1, type_Boss4PartE, "Default", 0, 6985, 81, 90, 0.8f, 90, true,
         true, 32},
        {"Ship", create_ShipSink_1, type_ShipSink, "Default", 0, 10185, 489, 90, 1, 0, true, true,
         8},
        {"Fire zone", create_WormFireZone_1, type_WormFireZone, "Default", 0, 5793, 64, 168, 0.5f,
         0, false, false, 0},
        // Single props: the boss pieces on chain 2, the additive blast, the padlocks.
        {"Part G", create_Boss4PartG_1, type_Boss4PartG, "Default", 0, 7229, 30, 78, 0.58f, 90,
         true, true, 0x20},
        {"Air cannon", create_AirCannon_1, type_AirCannon, "Default", 0, 9925, 101, 50, 1, 0, true,
         true, 0},
        {"Spawner", create_RocketSpawner_1, type_RocketSpawner, "Default", 0, 2523, 66, 66, 1, 0,
         true, true, 0},
        {"Blast", create_MechaJumpBlast_1, type_MechaJumpBlast, "Default", 0, 2540, 180, 180, 1, 0,
         true, true, 1},
        {"Lock 4", create_MapLock_4, type_MapLock, "Default", 0, 3710, 23, 31, 1, 0, true, true, 0},
        // Posts: "Default" names no entry and shows "PostS"; planks 5-7 are flipped.
        {"Post 1", create_WoodenPost_1, type_WoodenPost, "PostS", 0, 9690, -23, 36, 1, 0, true,
         true, 0},
        {"Post 5", create_WoodenPost_5, type_WoodenPost, "Plank", 2, 9708, 20, -61, 1, 0, true,
         true, 0},
        {"Post 13", create_WoodenPost_13, type_WoodenPost, "PostS", 1, 9691, 22, 37, 1, 0, true,
         true, 0},
        {"Post 21", create_WoodenPost_21, type_WoodenPost, "PostL", 4, 9703, 23, 188, 1, 0, true,
         true, 0},
        {"Heart", create_HealthHeart_1, type_HealthHeart, "Default", 0, 9476, 20, 39, 1, 0, true,
         true, 0},
        // Grapple: "Default" names no arc entry, so the throw plays; points keep their frame.
        {"Arc", create_GrappleArc_1, type_GrappleArc, "Throw", 0, 9397, 43, 40, 1, 0, true, true,
         0},
        {"Anchor", create_GrappleAnchor_1, type_GrappleAnchor, "Default", 0, 531, 16, 16, 1, 0,
         false, true, 0},
        {"Point 5", create_GrapplePoint_5, type_GrapplePoint, "Default", 1, 8731, 19, -18, 1, 270,
         true, true, 0},
        {"Follower", create_GrappleHookFollower_1, type_GrappleHookFollower, "Default", 0, 9056, 18,
         18, 1, 0, false, true, 0},
        // Boss parts B-D on chain 2; worm markers turned at creation; the node backing's frame 7.
        {"Part C", create_Boss4PartC_1, type_Boss4PartC, "Default", 0, 6981, 112, 98, 1, 90, true,
         true, 0x20},
        {"Part D", create_Boss4PartD_1, type_Boss4PartD, "Default", 0, 6987, 30, 78, 0.69f, 90,
         true, true, 0x20},
        {"Worm joint", create_WormJoint_1, type_WormJoint, "Default", 0, 5782, 8, 8, 0.5f, 90,
         false, true, 0},
        {"Attack marker", create_WormAttackMarker_1, type_WormAttackMarker, "Default", 0, 5777, 70,
         24, 1, 200, true, false, 0},
        {"Node backing", create_LevelNodeBacking_1, type_LevelNodeBacking, "Default", 7, 3708, 12,
         12, 1, 0, true, true, 0},
        {"Flag 1", create_Flag_1, type_Flag, "Stop", 0, 2114, 45, 160, 1, 0, true, true, 0},
        // Respawn zones: invisible but colliding, at opacity 0.2.
        {"Zone 1", create_RespawnZone_1, type_RespawnZone, "Default", 0, 5682, 28, 96, 0.2f, 0,
         false, true, 0},
        {"Zone 23", create_RespawnZone_23, type_RespawnZone, "Default", 0, 5682, 62, 416, 0.2f, 0,
         false, true, 0},
        {"Zone 5 as AnchoredZone", create_AnchoredZone_5, type_RespawnZone, "Default", 0, 5682, 32,
         128, 0.2f, 0, false, true, 0},
        // Wall decals: the preset frame survives; "Default" shows "Moss"; faint graffiti adds.
        {"Decal 1", create_WallDecal_1, type_WallDecal, "Cracks", 2, 4551, -202, 55, 1, 270, true,
         false, 9},
        {"Decal 43", create_WallDecal_43, type_WallDecal, "Graffiti", 5, 4604, -108, 53, 0.02f, 0,
         true, false, 1},
        {"Decal 73", create_WallDecal_73, type_WallDecal, "Moss", 3, 4532, -67, 41, 1, 0, true,
         false, 0},
        {"Decal 74", create_WallDecal_74, type_WallDecal, "Moss", 3, 4532, -67, 41, 1, 0, true,
         true, 0},
        {"Decal 125", create_WallDecal_125, type_WallDecal, "Snow", 7, 4597, -22, 18, 1, 0, true,
         false, 9},
        {"Decal 132", create_WallDecal_132, type_WallDecal, "Cracks", 3, 4552, 23, -80, 1, 270,
         true, false, 9},
        {"Decal 216", create_WallDecal_216, type_WallDecal, "Graffiti", 9, 4608, 108, 180, 0.4f, 0,
         true, false, 1},
        {"Decal 258", create_WallDecal_258, type_WallDecal, "Cracks", 2, 4551, 202, 55, 1, 180,
         true, false, 9},
        // Scenery props: first and last, the source-atop one, clamped frames, a case-folded name
        // and an upside-down pipe.
        {"Prop 1", create_SceneryProp_1, type_SceneryProp, "Tline", 3, 4746, -455, 148, 1, 0, true,
         false, 0},
        {"Prop 8", create_SceneryProp_8, type_SceneryProp, "BG", 3, 4641, -402, 205, 1, 0, true,
         false, 9},
        {"Prop 11", create_SceneryProp_11, type_SceneryProp, "Tline", 1, 4744, -340, 94, 1, 0, true,
         true, 0},
        {"Prop 34", create_SceneryProp_34, type_SceneryProp, "Cobwebs", 2, 4735, -128, 70, 0.4f,
         270, true, false, 0},
        {"Prop 41", create_SceneryProp_41, type_SceneryProp, "Rubble", 3, 4769, -128, 128, 1, 270,
         true, false, 0},
        {"Prop 278", create_SceneryProp_278, type_SceneryProp, "StovePipe", 2, 4683, 20, -20, 1,
         270, true, false, 0},
        {"Prop 423", create_SceneryProp_423, type_SceneryProp, "TrollyWreck", 0, 4770, 0, 0, 0, 0,
         true, false, 0},
        {"Prop 441", create_SceneryProp_441, type_SceneryProp, "Rubble", 3, 4769, 0, 0, 0, 0, true,
         false, 0},
        {"Prop 503", create_SceneryProp_503, type_SceneryProp, "Tline", 3, 4746, 455, 148, 1, 0,
         true, false, 0},
    };
    for (const Row& c : rows) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_STREQ(s.animation->name, c.animation) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        if (c.width != 0) {  // 0: the size is not what the row tells
            EXPECT_EQ(s.get_width(), c.width) << c.what;
            EXPECT_EQ(s.get_height(), c.height) << c.what;
            EXPECT_EQ(s.opacity, c.opacity) << c.what;
            EXPECT_NEAR(s.get_angle(), c.angle, 1e-3) << c.what;  // kept in [0, 360)
        }
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.what;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << c.what;
        ASSERT_NE(s.effect_params, nullptr) << c.what;
        EXPECT_EQ(s.effect_params->chain_id, int(c.effect_bits >> 4)) << c.what;
        // Animations of speed 0 stand still, as does a type's only one-frame picture.
        const bool still =
            s.animation->speed == 0.0f || (s.animation_count == 1 && s.animation->frame_count == 1);
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, still) << c.what;
    }
}

TEST_F(Types304To391, DoorsAreSolidAndCarryTheirLockNumbers) {
    const struct {
        Creator create;
        double values[8];
    } doors[] = {
        {create_Door_1, {0, 0, 647, 0, 647, 0, 113, 180}},
        {create_Door_4, {0, 0, 0, 0, 820, 0, 1, 180}},
        {create_Door_8, {0, 0, 2560, 0, 2707, 0, 114, 180}},
        {create_Door_11, {0, 6743, 1380, 6673, 1310, 0, 113, 180}},
        {create_Door_12, {0, 1016, 0, 1067, 0, 0, 111, 180}},
    };
    for (const auto& d : doors) {
        SpriteObject& door = make(d.create);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(door.values->numbers[i], d.values[i]) << i;
        EXPECT_EQ(door.values->numbers[8], 0.0);
        ASSERT_NE(door.families, nullptr);
        EXPECT_EQ(door.families[0], family_SolidStructures);
        EXPECT_EQ(door.families[1], 0);
        auto* solid = dynamic_cast<SolidBehaviour*>(door.behaviours[0]);
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(door.behaviours[1], nullptr);
    }
    // The image points of the door's frames are "imagepoint 1" and "imagepoint 2".
    const AnimationEntry& stone = Door_type_info.animations[2];
    ASSERT_EQ(stone.frames[0].image_point_count, 2);
    EXPECT_EQ(stone.frames[0].image_point_ids[0], 17);
    EXPECT_EQ(Door_type_info.animations[0].frames[0].image_point_count, 0);
}

TEST_F(Types304To391, ShadesHoldTheirTargetAngleAndHouseTheirAnchorMark) {
    SpriteObject& shade = make(create_Shade_1);
    EXPECT_EQ(shade.values->numbers[0], 0.0);    // AnyTouch
    EXPECT_EQ(shade.values->numbers[1], 0.0);    // SwingState
    EXPECT_EQ(shade.values->numbers[2], 195.0);  // TargetAngle
    EXPECT_EQ(shade.behaviours[0], nullptr);
    // The outline follows the frame, not the shade.
    EXPECT_EQ(Shade_type_info.animations[0].frames[2].polygon,
              Shade_type_info.animations[2].frames[2].polygon);
    EXPECT_EQ(Shade_type_info.animations[0].frames[2].polygon[3], -1.4901161e-07f);

    SpriteObject& house = make(create_TallHouse_46);
    EXPECT_EQ(house.values->numbers[0], 1.0);
    auto* pin = dynamic_cast<PinBehaviour*>(house.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(make(create_TallHouse_47).values->numbers[0], 0.0);
    // Only "RoofBack" frame 11 carries "imagepoint 1".
    EXPECT_EQ(TallHouse_type_info.animations[1].frames[11].image_point_count, 1);
    EXPECT_EQ(TallHouse_type_info.animations[1].frames[11].image_point_ids[0], 17);
}

TEST_F(Types304To391, ShopSpotsNameTheirItemAndBracketsRideTheirPath) {
    const struct {
        Creator create;
        const char* item;
    } spots[] = {{create_ShopItemSpot_1, "Cloak01"},
                 {create_ShopItemSpot_13, "GoldKey"},
                 {create_ShopItemSpot_27, "StkrPage10"},
                 {create_ShopItemSpot_41, "StkrPage9"}};
    for (const auto& c : spots) {
        SpriteObject& spot = make(c.create);
        EXPECT_EQ(std::string(spot.values->texts[0].data(), spot.values->texts[0].size()), c.item);
        EXPECT_EQ(spot.values->texts[1].size(), 0u);
        ASSERT_NE(spot.families, nullptr);
        EXPECT_EQ(spot.families[0], family_InvisibleHelpers);
    }

    // Brackets: a jump-through in slot 0, a disabled x wave in slot 1 that still draws three
    // times; numbers NextTile and TravelSpeed.
    const uint32_t s3 = lcg(lcg(lcg(random_seed)));
    SpriteObject& b = make(create_BracketPlatform_4);
    EXPECT_EQ(random_seed, s3);
    ASSERT_NE(dynamic_cast<JumpThruBehaviour*>(b.behaviours[0]), nullptr);
    auto* wave = dynamic_cast<WaveBehaviour*>(b.behaviours[1]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->enabled, 0);
    EXPECT_EQ(wave->movement, 0);
    EXPECT_EQ(wave->period, 4.0f);
    EXPECT_EQ(wave->magnitude, 50.0f);
    EXPECT_EQ(b.values->numbers[1], 1.0);
    EXPECT_EQ(b.values->numbers[3], 60.0);
    EXPECT_EQ(b.families[0], family_Platforms);
    EXPECT_EQ(b.families[1], family_Actors);
    // Its own construction entry builds the same configuration in a given slot.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_BracketPlatform_7(slot, 5, 6);
    made.push_back(built);
    EXPECT_EQ(built->values->numbers[3], 60.0);
    EXPECT_EQ(built->x, 5.0);
}

TEST_F(Types304To391, NestsAreSolidPinnedAndWaveWithThreeDraws) {
    // Nest 1 sways its angle 2 degrees over 3 s from phase 0; 2-5 only compute a value whose
    // phase is the second draw.
    uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
    SpriteObject& one = make(create_Nest_1);
    EXPECT_EQ(random_seed, s3);
    ASSERT_NE(dynamic_cast<SolidBehaviour*>(one.behaviours[0]), nullptr);
    ASSERT_NE(dynamic_cast<PinBehaviour*>(one.behaviours[1]), nullptr);
    auto* w1 = dynamic_cast<WaveBehaviour*>(one.behaviours[2]);
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1->movement, 5);
    EXPECT_EQ(w1->period, 3.0f);
    EXPECT_EQ(w1->phase, 0.0f);
    EXPECT_EQ(w1->magnitude, 2.0f);
    EXPECT_EQ(one.families[0], family_Breakables);

    s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
    SpriteObject& two = make(create_Nest_2);
    EXPECT_EQ(random_seed, s3);
    auto* w2 = dynamic_cast<WaveBehaviour*>(two.behaviours[2]);
    EXPECT_EQ(w2->movement, 7);
    EXPECT_EQ(w2->phase, static_cast<float>(static_cast<double>(draw_of(s2)) * 2.0 / 2.0 * 2 * pi));

    // The chandelier and the pipe are solid structures and draw nothing.
    const uint32_t before = random_seed;
    SpriteObject& chandelier = make(create_Chandelier_1);
    SpriteObject& pipe = make(create_SpawnPipe_1);
    EXPECT_EQ(random_seed, before);
    EXPECT_EQ(chandelier.values->numbers[0], 1.0);
    for (SpriteObject* s : {&chandelier, &pipe}) {
        EXPECT_EQ(s->families[0], family_SolidStructures);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s->behaviours[0]), nullptr);
        EXPECT_EQ(s->behaviours[1], nullptr);
    }
    // Door overlays carry an unpinned pin; neon signs their flicker chance.
    auto* pin = dynamic_cast<PinBehaviour*>(make(create_DoorOverlay_2).behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(make(create_NeonSign_4).values->numbers[1], 5.0);
    EXPECT_EQ(make(create_NeonSign_2).values->numbers[1], 0.0);
}

TEST_F(Types304To391, PanelsSwayWhereEnabledAndSmallTypesCarryTheirValues) {
    // Every panel draws three times; only 1 and 11-14 sway.
    for (Creator c : {create_StickerbookTab_1, create_StickerbookTab_2, create_StickerbookTab_15}) {
        const uint32_t s3 = lcg(lcg(lcg(random_seed)));
        SpriteObject& tab = make(c);
        EXPECT_EQ(random_seed, s3);
        auto* w = dynamic_cast<WaveBehaviour*>(tab.behaviours[0]);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->enabled, c == create_StickerbookTab_1 ? 1 : 0);
        EXPECT_EQ(w->period, 2.0f);
        EXPECT_EQ(w->magnitude, 0.6f);
    }
    SpriteObject& zone = make(create_ZoomZone_5);
    EXPECT_EQ(zone.values->numbers[0], 0.5);
    EXPECT_EQ(zone.families[0], family_InvisibleHelpers);
    SpriteObject& puff = make(create_DustPuff_1);
    EXPECT_EQ(std::string(puff.values->texts[0].data(), puff.values->texts[0].size()), "Teal");
    EXPECT_EQ(make(create_Boss4PartB_1).effect_params->used_count(), 3);
    SpriteObject& part = make(create_Boss4PartF_1);
    ASSERT_NE(part.effect_params, nullptr);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->used_count(), 3);
    EXPECT_EQ(part.families[0], family_NaroPartsAll);
    EXPECT_EQ(part.families[1], family_NaroParts);
}

TEST_F(Types304To391, CopterSoldiersDrawNineTimesAndKeepTheirRole) {
    const uint32_t before = random_seed;
    uint32_t seeds[10] = {before};
    for (int i = 1; i < 10; ++i) seeds[i] = lcg(seeds[i - 1]);
    SpriteObject& thrower = make(create_CopterSoldier_64);
    EXPECT_EQ(random_seed, seeds[9]);
    // "Default" names no entry: "Idle" at the stored frame, playing.
    EXPECT_STREQ(thrower.animation->name, "Idle");
    EXPECT_EQ(thrower.frame, 3);
    EXPECT_EQ(thrower.animation_flags & animation_stopped, 0);
    EXPECT_NE(thrower.on_frame_changed, nullptr);
    EXPECT_EQ(thrower.values->numbers[5], -30.0);
    EXPECT_EQ(std::string(thrower.values->texts[0].data(), thrower.values->texts[0].size()),
              "Dirt4");
    EXPECT_EQ(thrower.families[0], family_Enemies);
    const int moves[] = {0, -1, 5};  // x; y or value only; angle
    for (int slot = 0; slot < 3; ++slot) {
        auto* w = dynamic_cast<WaveBehaviour*>(thrower.behaviours[slot]);
        ASSERT_NE(w, nullptr) << slot;
        if (moves[slot] >= 0) EXPECT_EQ(w->movement, moves[slot]) << slot;
    }
    // The throw's frame 10 carries a third image point, where the rocket starts.
    const AnimationEntry& thr = CopterSoldier_type_info.animations[1];
    EXPECT_EQ(thr.frames[10].image_point_count, 3);
    EXPECT_EQ(thr.frames[9].image_point_count, 2);
    EXPECT_EQ(thr.frames[8].duration, 2.0f);
}

TEST_F(Types304To391, NarvogFiguresDrawSixTimesAndClampTheirFrame) {
    uint32_t seed = random_seed;
    for (int i = 0; i < 6; ++i) seed = lcg(seed);
    SpriteObject& last = make(create_NarvogNpc_40);
    EXPECT_EQ(random_seed, seed);
    EXPECT_STREQ(last.animation->name, "Group2");
    EXPECT_EQ(last.frame, 3);  // stored 4, "Group2" has 4 frames
    EXPECT_EQ(last.values->numbers[0], 2.0);
    EXPECT_EQ(last.values->numbers[1], -20.0);
    EXPECT_EQ(last.values->numbers[2], 10.0);
    EXPECT_EQ(last.values->numbers[3], 1.0);
    EXPECT_EQ(last.families[0], family_Actors);
    auto* swing = dynamic_cast<WaveBehaviour*>(last.behaviours[0]);
    auto* bob = dynamic_cast<WaveBehaviour*>(last.behaviours[1]);
    auto* spin = dynamic_cast<RotateBehaviour*>(last.behaviours[2]);
    ASSERT_TRUE(swing != nullptr && bob != nullptr && spin != nullptr);
    EXPECT_EQ(swing->movement, 5);
    EXPECT_EQ(swing->magnitude, 20.0f);
    EXPECT_EQ(bob->movement, 7);
    EXPECT_EQ(bob->period, 1.0f);
    EXPECT_EQ(bob->magnitude, 6.0f);
    EXPECT_EQ(spin->speed, 0.0f);
    // A biting figure spins instead of swinging.
    SpriteObject& biter = make(create_NarvogNpc_12);
    EXPECT_EQ(dynamic_cast<WaveBehaviour*>(biter.behaviours[0])->enabled, 0);
    EXPECT_EQ(dynamic_cast<RotateBehaviour*>(biter.behaviours[2])->speed, 260.0f);
}

TEST_F(Types304To391, LocksNameTheirLevelAndFissuresWaitToFade) {
    SpriteObject& lock = make(create_MapLock_3);
    EXPECT_EQ(lock.values->numbers[1], 3.0);
    EXPECT_EQ(std::string(lock.values->texts[0].data(), lock.values->texts[0].size()), "3-A");
    EXPECT_NE(lock.on_frame_changed, nullptr);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(lock.behaviours[0]), nullptr);
    const AnimationEntry& unlock = MapLock_type_info.animations[1];
    EXPECT_EQ(unlock.frames[0].duration, 10.0f);
    EXPECT_EQ(unlock.frames[5].duration, 3.0f);
    EXPECT_EQ(unlock.frames[18].image_id, 304);

    SpriteObject& blast = make(create_MechaJumpBlast_1);
    auto* fade = dynamic_cast<FadeBehaviour*>(blast.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->wait, 0.5f);
    EXPECT_NE(fade->flags & FadeBehaviour::active, 0);

    // Fissure 13 stores frame 2 on the one-frame "Setup": it shows frame 0 and turns into crack 1.
    SpriteObject& marker = make(create_FissureWall_13);
    EXPECT_STREQ(marker.animation->name, "Setup");
    EXPECT_EQ(marker.frame, 0);
    EXPECT_EQ(marker.values->numbers[0], 1.0);
    EXPECT_EQ(marker.effect_bits, 8u);
    ASSERT_NE(dynamic_cast<PinBehaviour*>(marker.behaviours[0]), nullptr);
    auto* wait = dynamic_cast<FadeBehaviour*>(marker.behaviours[1]);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->fade_out, 0.1f);
    EXPECT_EQ(wait->flags & FadeBehaviour::active, 0);
    EXPECT_NE(wait->flags & FadeBehaviour::destroy_at_end, 0);
    EXPECT_FALSE(make(create_FissureWall_27).are_collisions_enabled());
    // "Fissure2" keeps its off-centre rectangle.
    EXPECT_EQ(FissureWall_type_info.animations[4].frames[0].polygon[0], -0.8f);
}

TEST_F(Types304To391, PostsDropTheirLootAndRaiseTheirHookOnce) {
    SpriteObject& post = make(create_WoodenPost_1);
    const double loot[] = {5, 2, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(post.values->numbers[i], loot[i]) << i;
    EXPECT_EQ(make(create_WoodenPost_26).values->numbers[5], 1.0);
    EXPECT_EQ(post.families[0], family_Breakables);
    EXPECT_EQ(post.families[1], 546);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(post.behaviours[0]), nullptr);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(post.behaviours[1]), nullptr);
    // Every post carries the one shared hook node.
    ASSERT_NE(post.destroy_hooks, nullptr);
    EXPECT_EQ(post.destroy_hooks, make(create_WoodenPost_2).destroy_hooks);
    EXPECT_EQ(post.destroy_hooks->next, nullptr);

    // Anchors and points share the Grappleables hook node and mark themselves with number 0.
    SpriteObject& ring = make(create_GrapplePoint_3);
    ASSERT_NE(ring.destroy_hooks, nullptr);
    EXPECT_EQ(ring.destroy_hooks, make(create_GrappleAnchor_1).destroy_hooks);
    EXPECT_NE(ring.destroy_hooks, post.destroy_hooks);
    EXPECT_EQ(ring.values->numbers[0], 1.0);
    EXPECT_EQ(ring.families[1], family_Grappleables);

    // The heart rocks by 10 degrees once a second and draws three times.
    const uint32_t s3 = lcg(lcg(lcg(random_seed)));
    SpriteObject& heart = make(create_HealthHeart_1);
    EXPECT_EQ(random_seed, s3);
    auto* rock = dynamic_cast<WaveBehaviour*>(heart.behaviours[0]);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->movement, 5);
    EXPECT_EQ(rock->period, 1.0f);
    EXPECT_EQ(rock->magnitude, 10.0f);
    EXPECT_EQ(heart.animation_flags & animation_stopped, 0);
    EXPECT_NE(heart.on_frame_changed, nullptr);
}

TEST_F(Types304To391, RespawnZonesHoldTheirRespawnPoint) {
    SpriteObject& z = make(create_RespawnZone_15);
    EXPECT_EQ(z.values->numbers[0], 0.0);
    EXPECT_EQ(z.values->numbers[1], 9920.0);
    EXPECT_EQ(z.values->numbers[2], 672.0);
    EXPECT_EQ(z.values->numbers[3], 0.0);
    ASSERT_NE(z.families, nullptr);
    EXPECT_EQ(z.families[0], family_InvisibleHelpers);
    EXPECT_EQ(z.behaviours[0], nullptr);
    SpriteObject& z9 = make(create_RespawnZone_9);
    EXPECT_EQ(z9.values->numbers[1], 18960.0);
    EXPECT_EQ(z9.values->numbers[2], 1894.0);
}

// ---- Panels and backdrops ------------------------------------------------------------------

TEST_F(Types304To391, PanelsTruncateTheirPositionAndBackdropsKeepIt) {
    const struct {
        const char* what;
        Creator create;
        int32_t type;
        uint16_t image;
        int32_t top, bottom;
        uint8_t fill;
        float width, height, opacity;
    } panels[] = {
        {"CommonPanel 1", create_CommonPanel_1, type_CommonPanel, 9971, 127, 0, 1, 487, 197, 0.2f},
        {"CommonPanel 24", create_CommonPanel_24, type_CommonPanel, 9971, 127, 0, 1, 17151, 320,
         0.5f},
        {"Sb10Panel 2", create_Sb10Panel_2, type_Sb10Panel, 5522, 80, 0, 1, 11000, 500, 1},
        {"Stage12Panel 1", create_Stage12Panel_1, type_Stage12Panel, 4307, 110, 0, 0, 379, 156, 1},
        // The stored width keeps its fraction; the draw truncates it.
        {"Stage12Panel 5", create_Stage12Panel_5, type_Stage12Panel, 4307, 110, 0, 0, 732.5293f,
         253, 1},
        {"Stage42Panel 1", create_Stage42Panel_1, type_Stage42Panel, 5377, 252, 2, 0, 512, 274, 1},
        {"Sb9Panel 5", create_Sb9Panel_5, type_Sb9Panel, 5270, 80, 0, 0, 17335, 1200, 1},
    };
    for (const auto& c : panels) {
        FrameObject* o = c.create(-12.9, 40.9);
        made.push_back(o);
        auto& p = static_cast<NinePatch&>(*o);
        EXPECT_EQ(p.type_id, c.type) << c.what;
        EXPECT_EQ(p.x, -12.0) << c.what;
        EXPECT_EQ(p.y, 40.0) << c.what;
        EXPECT_EQ(p.image, render::get_image(c.image)) << c.what;
        EXPECT_EQ(p.left_margin, 0) << c.what;
        EXPECT_EQ(p.right_margin, 0) << c.what;
        EXPECT_EQ(p.top_margin, c.top) << c.what;
        EXPECT_EQ(p.bottom_margin, c.bottom) << c.what;
        EXPECT_EQ(p.edge_fill, 0) << c.what;
        EXPECT_EQ(p.centre_fill, c.fill) << c.what;
        EXPECT_EQ(p.get_width(), c.width) << c.what;
        EXPECT_EQ(p.get_height(), c.height) << c.what;
        EXPECT_EQ(p.opacity, c.opacity) << c.what;
        EXPECT_NE(p.flags & flag_visible, 0u) << c.what;
        EXPECT_FLOAT_EQ(p.collision.left, -12.0f) << c.what;
        EXPECT_FLOAT_EQ(p.collision.top, 40.0f) << c.what;
    }
    FrameObject* o = create_CommonTilesB_9(-12.9, 40.9);
    made.push_back(o);
    auto& t = static_cast<TiledBackground&>(*o);
    EXPECT_EQ(t.type_id, type_CommonTilesB);
    EXPECT_EQ(t.x, -12.9);
    EXPECT_EQ(t.get_width(), 5678.0f);
    EXPECT_EQ(t.get_height(), 502.0f);
    EXPECT_EQ(t.image, render::get_image(5265));
    EXPECT_EQ(random_seed, 0x5EED1234u);

    // Strips turn about their top-left corner; the boss bar's strip starts hidden.
    const struct {
        const char* what;
        Creator create;
        int32_t type;
        uint16_t image;
        float width, height, angle, opacity;
        uint64_t effect_bits;
        bool visible;
    } strips[] = {
        {"Boss3Tiles 1", create_Boss3Tiles_1, type_Boss3Tiles, 5371, 0, 0, 0, 0.2f, 9, true},
        {"Stage44Tiles 19", create_Stage44Tiles_19, type_Stage44Tiles, 5319, 33, 393, -90, 1, 0,
         true},
        {"ScreenOverlay 1", create_ScreenOverlay_1, type_ScreenOverlay, 2875, 300, 8, 0, 1, 0,
         false},
        {"CommonTiles 1", create_CommonTiles_1, type_CommonTiles, 2874, 300, 8, 0, 1, 0, false},
        {"Boss2Tiles 2", create_Boss2Tiles_2, type_Boss2Tiles, 5317, 32, 415, -90, 1, 0, true},
        {"Sb9Tiles 2", create_Sb9Tiles_2, type_Sb9Tiles, 5340, 15268, 256, 0, 1, 0, true},
        {"ShopTiles 1", create_ShopTiles_1, type_ShopTiles, 5376, 0, 0, 0, 1, 0, true},
        {"Stage1ATiles 1", create_Stage1ATiles_1, type_Stage1ATiles, 2113, 0, 0, 0, 1, 0, true},
    };
    for (const auto& c : strips) {
        FrameObject* o = c.create(10.5, 20.5);
        made.push_back(o);
        auto& strip = static_cast<TiledBackground&>(*o);
        EXPECT_EQ(strip.type_id, c.type) << c.what;
        EXPECT_EQ(strip.x, 10.5) << c.what;
        EXPECT_EQ(strip.image, render::get_image(c.image)) << c.what;
        if (c.width != 0) {
            EXPECT_EQ(strip.get_width(), c.width) << c.what;
            EXPECT_EQ(strip.get_height(), c.height) << c.what;
        }
        EXPECT_NEAR(strip.get_angle(), c.angle, 1e-3) << c.what;
        EXPECT_EQ(strip.opacity, c.opacity) << c.what;
        EXPECT_EQ(strip.effect_bits, c.effect_bits) << c.what;
        EXPECT_EQ((strip.flags & flag_visible) != 0, c.visible) << c.what;
    }
}

TEST_F(Types304To391, LavaSpraysStartTruncatedAndOneFollowsTheView) {
    FrameObject* o = create_LavaSpray_4(100.7, -20.7);
    made.push_back(o);
    auto& lava = static_cast<Particles&>(*o);
    EXPECT_EQ(lava.type_id, type_LavaSpray);
    EXPECT_EQ(lava.x, 100.0);
    EXPECT_EQ(lava.y, -20.0);
    EXPECT_EQ(lava.rate, 30.0f);
    EXPECT_EQ(lava.spray_cone, 120.0f);
    EXPECT_EQ(lava.x_randomiser, 850.0f);
    EXPECT_EQ(lava.angle_randomiser, 1718.8734f);
    EXPECT_EQ(lava.opacity_wander, 20.0f);
    // The stored size has the spawn area and a margin of 100 added.
    EXPECT_FLOAT_EQ(lava.get_width(), 11.313708f + 100 + 850);
    EXPECT_FLOAT_EQ(lava.get_height(), 11.313708f + 100 + 3);
    EXPECT_EQ(lava.values->numbers[0], 0.0);

    FrameObject* follow = create_LavaSpray_25(0, 0);
    made.push_back(follow);
    EXPECT_EQ(follow->values->numbers[0], 1.0);
    EXPECT_EQ(follow->values->numbers[1], 9150.0);
    EXPECT_EQ(follow->values->numbers[2], 11360.0);

    FrameObject* motes = create_CommonParticles_1(0, 0);
    made.push_back(motes);
    auto& p = static_cast<Particles&>(*motes);
    EXPECT_EQ(p.type_id, type_CommonParticles);
    EXPECT_EQ(p.initial_opacity, 0.0f);
    EXPECT_EQ(p.opacity_wander, 25.0f);
    EXPECT_EQ(p.effect_bits, 9u);
    EXPECT_EQ(random_seed, 0x5EED1234u);  // emitters draw only when they spawn
}

// ---- Random draws ---------------------------------------------------------------------------

TEST_F(Types304To391, OnlySceneryPropsDrawAndEachDrawsInOrder) {
    // Doors, the flag, zones and decals leave the random state alone.
    const uint32_t before = random_seed;
    for (Creator c : {create_Door_1, create_Flag_1, create_RespawnZone_4, create_WallDecal_38,
                      create_WallDecal_200})
        make(c);
    EXPECT_EQ(random_seed, before);

    // Prop 5: period 4 + 2r, offset random 4, magnitude 1 + r.
    {
        const uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& p = make(create_SceneryProp_5);
        EXPECT_EQ(random_seed, s3);
        auto* w = dynamic_cast<WaveBehaviour*>(p.behaviours[0]);
        ASSERT_NE(w, nullptr);
        const float period = static_cast<float>(static_cast<double>(draw_of(s1) * 2.0f) + 4.0);
        EXPECT_EQ(w->period, period);
        EXPECT_GE(w->period, 4.0f);
        EXPECT_LT(w->period, 6.0f);
        EXPECT_EQ(w->phase,
                  static_cast<float>(static_cast<double>(draw_of(s2)) * 4.0 / period * 2 * pi));
        EXPECT_EQ(w->magnitude, static_cast<float>(static_cast<double>(draw_of(s3)) + 1.0));
        EXPECT_EQ(w->enabled, 1);
        EXPECT_EQ(w->movement, 1);
    }
    // Prop 8: a disabled wave still draws three times.
    {
        const uint32_t s3 = lcg(lcg(lcg(random_seed)));
        SpriteObject& p = make(create_SceneryProp_8);
        EXPECT_EQ(random_seed, s3);
        EXPECT_EQ(dynamic_cast<WaveBehaviour*>(p.behaviours[0])->enabled, 0);
    }
    // Prop 197: period 0, so no phase draw: two draws and phase 0.
    {
        const uint32_t s2 = lcg(lcg(random_seed));
        SpriteObject& p = make(create_SceneryProp_197);
        EXPECT_EQ(random_seed, s2);
        auto* w = dynamic_cast<WaveBehaviour*>(p.behaviours[0]);
        EXPECT_EQ(w->period, 0.0f);
        EXPECT_EQ(w->phase, 0.0f);
        EXPECT_EQ(p.values->numbers[0], 1.0);
        EXPECT_TRUE(p.are_collisions_enabled());
    }
    // Prop 462 turns at 50 degrees per second; the others stand until an event turns them.
    {
        SpriteObject& p = make(create_SceneryProp_462);
        auto* r = dynamic_cast<RotateBehaviour*>(p.behaviours[1]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->speed, 50.0f);
        EXPECT_EQ(r->enabled, 1);
        auto* pin = dynamic_cast<PinBehaviour*>(p.behaviours[2]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(dynamic_cast<RotateBehaviour*>(make(create_SceneryProp_1).behaviours[1])->speed,
                  0.0f);
    }
}

// ---- The flag lifts the goal flag -----------------------------------------------------------

TEST_F(Types304To391, FlagFrameChangesLiftTheGoalFlagWhileASocketIsActive) {
    Frames& f = make_scene(1);
    frame_state(f).included_sheets = 1u << sheet_Global;
    SpriteObject& flag = make(create_Flag_1, 100, 500);
    ASSERT_EQ(flag.on_frame_changed, &frame_callback_Flag);
    // 160 high over a 10-pixel image: "imagepoint 1" (top middle) is 80 above the flag.
    ASSERT_EQ(flag.get_image_point_y(17), 420.0);
    FrameObject* socket = create_stub_instance(type_FlagSocket, 0, 0);
    f.add_instance(socket, &f.layer(0));
    FrameObject* goal = create_GoalFlag_1(100, 480);
    f.add_instance(goal, &f.layer(0));

    const struct {
        const char* what;
        uint32_t sheets;
        double socket_on;
        double start_y, end_y;
    } cases[] = {
        {"inactive socket", 1u << sheet_Global, 0, 480, 480},
        {"Global not included", 0, 1, 480, 480},
        {"rises 2", 1u << sheet_Global, 1, 480, 478},
        {"stops at the top point", 1u << sheet_Global, 1, 421, 420},
        {"never below the flag", 1u << sheet_Global, 1, 530, 500},
    };
    for (const auto& c : cases) {
        frame_state(f).included_sheets = c.sheets;
        socket->values->numbers[1] = c.socket_on;
        goal->set_y(c.start_y);
        frame_callback_Flag(&f, &flag);
        EXPECT_EQ(goal->y, c.end_y) << c.what;
    }
    make_scene(0);
}

// ---- Failure --------------------------------------------------------------------------------

render::Image* failing_lookup(uint32_t) { throw std::bad_alloc(); }

// A prop whose construction fails part way gives back its sprite slot; the next creation takes
// the same slot and builds in full.
TEST(Types304To391Failure, AFailedConstructionGivesItsSlotBack) {
    for (Creator c :
         {create_SceneryProp_1, create_Door_1, create_WallDecal_1, create_RespawnZone_1}) {
        FrameObject* probe = create_stub_instance(type_SceneryProp, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_lookup);
        EXPECT_THROW(c(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);

        TestImages images;
        images.add(4746, 20, 10, 10, 5);
        images.add(8976, 20, 10, 10, 5);
        images.add(4551, 20, 10, 10, 5);
        images.add(5682, 20, 10, 10, 5);
        FrameObject* next = c(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
