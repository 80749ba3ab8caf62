// Object types 149 to 207 built from rows: each creator gives its type, look, size, values and
// behaviours, and draws from the shared random state exactly as often as its waves need.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/scenery.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/triggers_149_207.h"
#include "outsrc/objects/types_149_207.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr double two_pi = 2.0 * 3.141592653589793;
using Creator = FrameObject* (*)(double, double);

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
uint32_t steps(uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) seed = lcg(seed);
    return seed;
}
// The draw that follows state `seed`, as the game makes it.
float draw_after(uint32_t seed) { return static_cast<float>(((lcg(seed) >> 16) & 0x7FFF) / 32768.0); }

class Types149To207 : public ::testing::Test {
protected:
    void SetUp() override {
        const SpriteTypeInfo* types[] = {&Scenery_type_info,    &Lava_type_info,
                                         &SecretWall_type_info, &CameraZone_type_info,
                                         &OptionsBar_type_info, &QuimboBox_type_info,
                                         &MenuWindow_type_info, &WorldMapPlayer_type_info,
                                         &DimZone_type_info,    &CrushZone_type_info,
                                         &IceBlock_type_info,   &CarvablePumpkin_type_info,
                                         &SurfaceStrip_type_info, &LightGlow_type_info,
                                         &StickerImage_type_info, &Townsfolk_type_info,
                                         &TownBuilding_type_info, &NarlingSpawner_type_info,
                                         &Bramble_type_info, &BreakableHouse_type_info,
                                         &BoatDeck_type_info, &ControlBindingRow_type_info,
                                         &NaroGlow_type_info, &MapClearMarker_type_info,
                                         &DimOverlay_type_info, &SinkingDeck_type_info};
        for (const SpriteTypeInfo* t : types) {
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
    FrameObject* make_raw(Creator creator) {
        FrameObject* o = creator(0, 0);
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
    int image;  // -1: not checked
    float width, height, opacity, angle;
    bool visible, collisions, stopped;
    int draws;  // steps of the shared random state
};

const Look looks[] = {
    // Scenery: the first row of each range, the odd ones the type lists, the last of each range.
    {"Scenery_1", create_Scenery_1, 149, "Trees", 2, 4830, -122, 184, 1, 0, true, false, true, 3},
    {"Scenery_5 collides", create_Scenery_5, 149, "Trees", 2, 4830, -122, 184, 1, 0, true, true, true, 3},
    {"Scenery_9 wave off", create_Scenery_9, 149, "Trees", 0, 4828, -98, 203, 1, 0, true, false, true, 3},
    {"Scenery_13 no random range", create_Scenery_13, 149, "Mine", 3, 4835, -43, 188, 1, 0, true, false, true, 3},
    {"Scenery_14 mirrored and turned", create_Scenery_14, 149, "Reef", 0, 4869, -37, 39, 1, -90, true, false, true, 3},
    {"Scenery_19", create_Scenery_19, 149, "WallDeco", 5, 4885, -27, 25, 1, 0, true, true, true, 3},
    {"Scenery_21 faint", create_Scenery_21, 149, "Dusty", 2, 4823, -13, 53, 0.5f, 0, true, false, true, 3},
    {"Scenery_36 upside down", create_Scenery_36, 149, "Reef", 1, 4870, -12, 12, 1, 180, true, true, true, 3},
    {"Scenery_44", create_Scenery_44, 149, "Default", 9, 4811, -11, 17, 1, 0, true, true, true, 3},
    {"Scenery_45", create_Scenery_45, 149, "Default", 15, 4817, -11, 17, 1, 0, true, true, true, 3},
    {"Scenery_46 faint", create_Scenery_46, 149, "Default", 10, 4812, -10, 53, 0.6f, 0, true, false, true, 3},
    {"Scenery_119 tilted", create_Scenery_119, 149, "Mine", 2, 4834, -8, 177, 1, -1, true, false, true, 3},
    {"Scenery_136", create_Scenery_136, 149, "SwingRope", 2, 4862, -7, 66, 1, 0, true, false, true, 3},
    {"Scenery_291 odd size", create_Scenery_291, 149, "Streamer", 0, 4874, 17.711718f, 41.554413f, 1, 0, true, true, false, 3},
    {"Scenery_292", create_Scenery_292, 149, "Boat", 0, 4825, 18, 24, 0.5f, 0, true, true, true, 3},
    {"Scenery_297 plays", create_Scenery_297, 149, "GHook", 0, 4845, 22, 80, 1, 0, true, true, false, 3},
    {"Scenery_301 upside down", create_Scenery_301, 149, "Reef", 0, 4869, 37, -39, 1, 90, true, false, true, 3},
    {"Scenery_315", create_Scenery_315, 149, "Trees", 2, 4830, 122, 184, 1, 0, true, false, true, 3},
    // Lava: never draws, never starts stopped; frames past the end are held to the last.
    {"Lava_1", create_Lava_1, 178, "Default", 15, 8770, -42, 53, 1, 90, true, true, false, 0},
    {"Lava_12", create_Lava_12, 178, "Ghost", 26, 304, 2, 2, 1, -90, true, true, false, 0},
    {"Lava_17 last frame", create_Lava_17, 178, "Default", 21, 8774, 4, 4, 1, 0, true, true, false, 0},
    {"Lava_19", create_Lava_19, 178, "Witchfire", 0, 8830, 5, 5, 1, -90, true, true, false, 0},
    {"Lava_23 flipped", create_Lava_23, 178, "Ghost", 0, 8786, 9, -6, 1, 90, true, true, false, 0},
    {"Lava_61 held", create_Lava_61, 178, "Splash", 10, 8785, 19, 66, 1, -90, true, true, false, 0},
    {"Lava_63 held", create_Lava_63, 178, "Splash", 10, 8785, 19, 66, 1, -90, true, true, false, 0},
    {"Lava_100", create_Lava_100, 178, "Ghost", 20, 8806, 52, -36, 1, -90, true, true, false, 0},
    {"Lava_106", create_Lava_106, 178, "Ghost", 18, 8804, 67, 32, 1, -90, true, true, false, 0},
    // Secret walls: "Default" is not theirs, so the first animation ("W14") shows.
    {"SecretWall_1", create_SecretWall_1, 202, "W14", 0, 9729, -38, 64, 1, 0, true, true, false, 0},
    {"SecretWall_5", create_SecretWall_5, 202, "W14", 0, 9729, 38, -64, 1, -90, true, true, false, 0},
    {"SecretWall_9", create_SecretWall_9, 202, "W44", 0, 9773, 38, 64, 1, -90, true, true, false, 0},
    {"SecretWall_13", create_SecretWall_13, 202, "W34", 0, 9759, 38, 64, 1, 0, true, true, false, 0},
    // Camera zones: invisible, collide, one still frame; the wave's period 0 skips a draw.
    {"CameraZone_1", create_CameraZone_1, 207, "Default", 0, 5666, 2, 320, 0.25f, 0, false, true, true, 2},
    {"CameraZone_44", create_CameraZone_44, 207, "Default", 0, 5666, 16, 160, 0.25f, 0, false, true, true, 2},
    // Options screen pieces.
    {"OptionsBar_1 knob", create_OptionsBar_1, 155, "Default", 0, 3023, 12, 16, 1, 0, true, true, false, 0},
    {"OptionsBar_8 bar", create_OptionsBar_8, 155, "bar", 1, 3025, 116, 10, 1, 0, true, false, false, 0},
    {"OptionsBar_10 bar", create_OptionsBar_10, 155, "bar", 0, 3024, 116, 10, 1, 0, true, false, false, 0},
    {"MenuWindow_1", create_MenuWindow_1, 161, "IdleLarge", 0, 3020, 395, 240, 1, 0, true, true, false, 0},
    {"QuimboBox_1", create_QuimboBox_1, 157, "Default", 0, 9106, 24, 9, 1, 0, false, true, true, 0},
    {"WorldMapPlayer_1", create_WorldMapPlayer_1, 159, "Idle", 0, 3677, 28, 28, 1, 0, true, true, false, 0},
    // Zones: never drawn, but they collide.
    {"DimZone_1", create_DimZone_1, 167, "Default", 0, 5671, 96, 256, 0.2f, 0, false, true, true, 0},
    {"DimZone_38", create_DimZone_38, 167, "Default", 0, 5671, 9814, 1152, 0.2f, 0, false, true, true, 0},
    {"AmbientZone_22", create_AmbientZone_22, 167, "Default", 0, 5671, 800, 416, 0.2f, 0, false, true, true, 0},
    {"CrushZone_9 turned", create_CrushZone_9, 171, "Default", 0, 10056, 88, 25, 0.4f, -12.8796f, false, true, true, 0},
    {"CrushZone_13 shown", create_CrushZone_13, 171, "Default", 0, 10056, 140, 16, 0.4f, 0, true, true, true, 0},
    // Ice blocks: "Default" is not theirs, so they start on "Default0".
    {"IceBlock_1", create_IceBlock_1, 165, "Default0", 0, 9803, 40, 40, 1, -90, true, true, false, 0},
    {"IceBlock_5 lower half", create_IceBlock_5, 165, "Default1", 0, 9815, 40, 40, 1, 0, true, true, false, 0},
    {"CarvablePumpkin_2", create_CarvablePumpkin_2, 160, "Default", 1, 4971, 152, 130, 1, 0, true, true, true, 0},
    // Surface strips loop from their starting frame.
    {"SurfaceStrip_1", create_SurfaceStrip_1, 177, "Big", 3, 4896, -128, 8, 1, -25.8985f, true, true, false, 0},
    {"SurfaceStrip_17 faint", create_SurfaceStrip_17, 177, "Default", 0, 4888, -32, 8, 0.6f, 0, true, true, false, 0},
    {"ShimmerStrip_88", create_ShimmerStrip_88, 177, "Default", 3, 4891, 32, 8, 0.5f, 90, true, true, false, 0},
    {"SurfaceStrip_108", create_SurfaceStrip_108, 177, "Big", 3, 4896, 128, 8, 1, 90, true, true, false, 0},
    // Light glows: still pictures; every one draws three times for its wave.
    {"LightGlow_1", create_LightGlow_1, 199, "Lamp", 0, 7787, -97, 98, 0.06f, 0, true, true, true, 3},
    {"LightGlow_18 held", create_LightGlow_18, 199, "Lamp", 2, 7789, 128, 207, 0.5f, -5, true, true, true, 3},
    {"LightGlow_25 any case", create_LightGlow_25, 199, "Lrg", 0, 7775, 170, 170, 0.3f, 0, true, true, true, 3},
    {"LightGlow_60", create_LightGlow_60, 199, "Lrg", 0, 7775, 256, 256, 0.5f, 0, true, false, true, 3},
    // Stickers: frame 1 of their picture, or "Unknown"'s one frame.
    {"StickerImage_1", create_StickerImage_1, 184, "Sticker72", 1, -1, -238, 69, 0.5f, -100, false, true, true, 0},
    {"StickerImage_47 any case", create_StickerImage_47, 184, "heartroot", 1, -1, 24, 43, 0.5f, -14.3681f, false, true, true, 0},
    {"StickerImage_78", create_StickerImage_78, 184, "Unknown", 0, 5813, 32, 32, 1, -6.8585f, true, true, true, 0},
    {"StickerImage_83 not in the table", create_StickerImage_83, 184, "Unknown", 0, 5813, 32, 32, 1, 0, true, true, true, 0},
    {"StickerImage_171", create_StickerImage_171, 184, "Sticker77", 1, -1, 342, 174, 0.3f, 0, false, true, true, 0},
    // Townsfolk: names in another case still find their animation.
    {"Townsfolk_1", create_Townsfolk_1, 182, "Stick1", 0, 5194, -60, 40, 1, 0, true, true, false, 0},
    {"Townsfolk_4 frozen", create_Townsfolk_4, 182, "Frozen", 1, 5236, -26, 34, 1, 0, true, false, true, 0},
    {"Townsfolk_6 flipped", create_Townsfolk_6, 182, "Sleep", 0, 1624, 18, -41, 1, -90, true, true, false, 0},
    {"Townsfolk_8", create_Townsfolk_8, 182, "Sleep", 5, 1629, 19, 41, 1, 0, true, true, false, 0},
    {"Townsfolk_23", create_Townsfolk_23, 182, "LedgeHang", 0, 5144, 40, 42, 1, 0, true, true, false, 0},
    {"Townsfolk_24", create_Townsfolk_24, 182, "BarKeeperRag", 0, 5243, 64, 64, 1, 0, true, true, false, 0},
    // Town buildings and spawners: still pictures; a spawner's wave draws three times.
    {"TownBuilding_7", create_TownBuilding_7, 188, "Default", 4, 5325, -158, 132, 1, 0, true, true, true, 0},
    {"TownBuilding_14", create_TownBuilding_14, 188, "Mint", 1, 5332, 61, 132, 1, -5, true, false, true, 0},
    {"TownBuilding_20", create_TownBuilding_20, 188, "Default", 0, 5321, 138.51436f, 115.720856f, 1, -49.3001f, true, false, true, 0},
    {"NarlingSpawner_1", create_NarlingSpawner_1, 187, "Default", 0, 147, -62, 110, 1, 0, true, true, true, 3},
    {"NarlingSpawner_10", create_NarlingSpawner_10, 187, "Default", 0, 147, 62, 110, 1, 0, true, true, true, 3},
    // Brambles: two waves, six draws.
    {"Bramble_3", create_Bramble_3, 193, "Default", 1, 7793, -92, 85, 1, -90, true, true, true, 6},
    {"Bramble_19", create_Bramble_19, 193, "Default", 3, 7795, -71, 92, 1, 0, true, false, true, 6},
    {"Bramble_49", create_Bramble_49, 193, "Default", 0, 7792, 92, 85, 1, 180, true, true, true, 6},
    // Houses: "Dressed" frame 20 is image 10172; decks ask for "Default" and show "Idle".
    {"BreakableHouse_1", create_BreakableHouse_1, 205, "Dressed", 20, 10172, -262, 71, 1, 0, true, true, true, 0},
    {"BreakableHouse_19", create_BreakableHouse_19, 205, "Default", 18, 10124, -115, 44, 1, 180, true, true, true, 0},
    {"BreakableHouse_29", create_BreakableHouse_29, 205, "Default", 11, 10117, 38, 38, 0.3f, 0, true, false, true, 0},
    {"BreakableHouse_79", create_BreakableHouse_79, 205, "Big", 0, 10137, 282, 269, 1, 0, true, true, true, 0},
    {"BoatDeck_4", create_BoatDeck_4, 206, "Idle", 1, 327, -76, 54, 1, 0, false, true, true, 0},
    // Small types.
    {"ControlBindingRow_4", create_ControlBindingRow_4, 180, "Default", 3, 3177, 178, 44, 1, 0, true, true, false, 0},
    {"ControlBindingRow_9", create_ControlBindingRow_9, 180, "Default", 0, 3176, 178, 44, 1, 0, true, true, false, 0},
    {"NaroGlow_1", create_NaroGlow_1, 181, "Default", 0, 6978, 64, 64, 1, 0, true, true, true, 0},
    {"MapClearMarker_1", create_MapClearMarker_1, 183, "Default", 0, 3759, 14, 30, 1, 0, true, true, false, 0},
    {"DimOverlay_1", create_DimOverlay_1, 185, "Default", 0, 4799, 640, 360, 0.3f, 0, true, true, true, 0},
    {"SinkingDeck_1 flipped", create_SinkingDeck_1, 186, "Default", 0, 10190, 340, -18, 1, -90, true, true, true, 0},
    {"LightGlow_65", create_LightGlow_65, 199, "Lrg", 2, 7777, 256, 256, 1, 0, true, false, true, 3},
};

TEST_F(Types149To207, EachConfigurationStartsAsItsRowSays) {
    for (const Look& c : looks) {
        uint32_t before = random_seed;
        SpriteObject& s = make(c.create, 30, 40);
        EXPECT_EQ(random_seed, steps(before, c.draws)) << c.what;
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_EQ(s.x, 30.0) << c.what;
        EXPECT_EQ(s.y, 40.0) << c.what;
        EXPECT_STREQ(s.animation->name, c.shown) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
        if (c.image >= 0) EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.what;
        EXPECT_EQ(s.opacity, c.opacity) << c.what;
        EXPECT_FLOAT_EQ(s.get_angle(), c.angle < 0 ? c.angle + 360 : c.angle) << c.what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.what;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.what;
        ASSERT_NE(s.effect_params, nullptr) << c.what;
    }
}

TEST_F(Types149To207, TablesHoldEveryConfiguration) {
    // Every row-built type with the number of configurations it has.
    const struct {
        int32_t type;
        uint32_t count;
    } counts[] = {{type_Scenery, 315},      {type_Lava, 106},          {type_SecretWall, 13},
                  {type_CameraZone, 44},    {type_OptionsBar, 10},     {type_QuimboBox, 1},
                  {type_MenuWindow, 1},     {type_WorldMapPlayer, 1},  {type_DimZone, 38},
                  {type_CrushZone, 16},     {type_IceBlock, 8},        {type_CarvablePumpkin, 3},
                  {type_SurfaceStrip, 108}, {type_LightGlow, 65},      {type_StickerImage, 171},
                  {type_TownBuilding, 31},  {type_NarlingSpawner, 10}, {type_Bramble, 49},
                  {type_BreakableHouse, 79}, {type_BoatDeck, 8},       {type_ControlBindingRow, 9},
                  {type_NaroGlow, 1},       {type_MapClearMarker, 1},  {type_DimOverlay, 1},
                  {type_SinkingDeck, 2},    {type_AirshipAttachment, 3}, {type_SwitchZone, 2},
                  {type_NaroPart153, 1},    {type_NaroVanishFx, 1},    {type_BossHand, 1},
                  {type_MintDrill, 2},      {type_Stage43Floater, 9},  {type_CyclopsWalker, 2},
                  {type_Stage14OldBlock, 1}, {type_StickerbookPage, 1}, {type_SecretStone, 1},
                  {type_Stage42DecorB, 5},  {type_NaroPart173, 1},     {type_DrillRocketGlow, 1},
                  {type_WormHead, 1},       {type_WormBody, 4},        {type_LockonDrill, 1},
                  {type_Townsfolk, 25}};
    // A type may come in more than one range of rows (Scenery has two): the ranges add up.
    std::map<int32_t, uint32_t> rows_of;
    for (uint32_t i = 0; i < types_149_207_row_set_count; ++i) {
        const SpriteRowSet& set = types_149_207_row_sets[i];
        rows_of[set.type->type_id] += set.count;
        for (uint32_t k = 0; k < set.count; ++k) EXPECT_EQ(set.rows[k].type, set.type) << k;
    }
    ASSERT_EQ(rows_of.size(), std::size(counts));
    for (const auto& c : counts) {
        ASSERT_TRUE(rows_of.count(c.type)) << "type " << c.type;
        EXPECT_EQ(rows_of[c.type], c.count) << "type " << c.type;
    }
    // The other kinds: 24 emitters and one, 87 panels, 22 overlays, one strip, 10 bands.
    std::map<int32_t, int> kinds;
    for (uint32_t i = 0; i < types_149_207_kind_creator_count; ++i) ++kinds[types_149_207_kind_creators[i].type_id];
    EXPECT_EQ(kinds[type_WeatherParticles], 24);
    EXPECT_EQ(kinds[type_Boss4RisingParticles], 1);
    EXPECT_EQ(kinds[type_Stage43Panel], 87);
    EXPECT_EQ(kinds[type_DriftOverlay], 22);
    EXPECT_EQ(kinds[type_MenuScrollStrip], 1);
    EXPECT_EQ(kinds[type_Stage42Tiles], 10);
    EXPECT_EQ(scenery_configs_1_44_count, 44u);
    EXPECT_EQ(scenery_configs_45_315_count, 271u);
    EXPECT_EQ(scenery_creator_count, 315u);
    EXPECT_EQ(Lava_config_count, 106u);
    EXPECT_EQ(SecretWall_config_count, 13u);
    EXPECT_EQ(CameraZone_config_count, 44u);
    EXPECT_EQ(OptionsBar_config_count, 10u);
    EXPECT_EQ(Scenery_type_info.animation_count, 17u);
    EXPECT_EQ(Lava_type_info.animation_count, 6u);
    EXPECT_EQ(SecretWall_type_info.animation_count, 16u);

    // What the Scenery rows hold in sum: collisions off in 28 + 27 + 42 + 33, the wave off in
    // eight, a random period in six; every row mirrors below 142 and none from 238 on; the rows
    // run in ascending width, then height, then angle.
    int collisions_off = 0;
    std::vector<uint32_t> wave_off, random_period;
    std::map<std::string, int> uses;
    uint32_t frames_used = 0;
    for (uint32_t k = 1; k <= 315; ++k) {
        const SpriteConfig& row = scenery_config(k);
        if (!row.collisions) ++collisions_off;
        ASSERT_EQ(row.behaviour_count, 2) << k;
        EXPECT_EQ(row.behaviours[0].kind, SlotKind::wave) << k;
        EXPECT_EQ(row.behaviours[1].kind, SlotKind::pin) << k;
        const auto& w = *static_cast<const WaveSettings*>(row.behaviours[0].settings);
        EXPECT_EQ(w.movement, 5) << k;
        EXPECT_EQ(w.waveform, 0) << k;
        EXPECT_NE(w.period, 0.0) << k;
        if (!w.enabled) wave_off.push_back(k);
        if (w.period_random != 0) random_period.push_back(k);
        if (k <= 141) {
            EXPECT_LT(row.width, 0) << k;
        }
        if (k >= 238) {
            EXPECT_GT(row.width, 0) << k;
        }
        ASSERT_EQ(row.number_count, 2) << k;
        EXPECT_EQ(row.numbers[1], 0.0) << k;
        ++uses[row.animation->c_str()];
        if (k > 1) {
            const SpriteConfig& before = scenery_config(k - 1);
            EXPECT_LE(std::tuple(before.width, before.height, before.angle),
                      std::tuple(row.width, row.height, row.angle)) << k;
        }
        // Every starting frame lies inside its animation.
        for (uint32_t a = 0; a < 17; ++a) {
            if (std::strcmp(Scenery_type_info.animations[a].name, row.animation->c_str()) == 0) {
                EXPECT_LT(row.frame, Scenery_type_info.animations[a].frame_count) << k;
                ++frames_used;
            }
        }
    }
    EXPECT_EQ(frames_used, 315u);  // every row names an animation of the table, in its case
    EXPECT_EQ(collisions_off, 130);
    EXPECT_EQ(wave_off, (std::vector<uint32_t>{9, 10, 291, 293, 298, 299, 300, 307}));
    EXPECT_EQ(random_period, (std::vector<uint32_t>{23, 31, 37, 262, 282, 289}));
    EXPECT_EQ(uses, (std::map<std::string, int>{
                        {"Default", 165}, {"Dusty", 41}, {"Mine", 31}, {"Reef", 24}, {"Trees", 21},
                        {"DefDark", 7}, {"Phoneline", 7}, {"small", 6}, {"Streamer", 5},
                        {"WallDeco", 3}, {"SwingRope", 2}, {"Skulls", 1}, {"Boat", 1}, {"GHook", 1}}));
    EXPECT_THROW(scenery_config(0), std::out_of_range);
    EXPECT_THROW(scenery_config(316), std::out_of_range);
    EXPECT_EQ(scenery_config(31).numbers[0], 5.0);
    EXPECT_EQ(scenery_config(30).numbers[0], 3.0);
    EXPECT_EQ(scenery_config(77).numbers[0], 1.5);
    EXPECT_EQ(scenery_config(289).numbers[0], 5.0);
    EXPECT_EQ(scenery_config(45).numbers[0], 3.0);

    // Lava: number 0 is 1 in 42 of 22 to 106, and in every Witchfire row.
    int lava_ones = 0;
    for (uint32_t k = 22; k <= 106; ++k) lava_ones += Lava_configs[k - 1].numbers[0] == 1.0;
    EXPECT_EQ(lava_ones, 42);
}

// The wave of a Scenery: period, then the phase term (only with a period), then the magnitude,
// from the shared state in that order, with the constants of its row.
TEST_F(Types149To207, SceneryWavesDrawPeriodPhaseAndMagnitude) {
    struct Case {
        Creator create;
        double period, period_random, offset, offset_random, magnitude, magnitude_random;
        bool enabled;
    };
    const Case cases[] = {
        {create_Scenery_1, 8, 0, 0, 0, 2, 0.5, true},
        {create_Scenery_3, 8, 0, 1.5, 0, 2, 0.5, true},
        {create_Scenery_8, 8, 0, 3, 0, 2, 0.5, true},
        {create_Scenery_10, 8, 0, 0, 8, 0.5, 0.5, false},  // drawn all the same
        {create_Scenery_13, 6, 0, 2, 0, 3, 0, true},      // no random range, still three draws
        {create_Scenery_23, 1, 1, 0, 1, 6, 6, true},
        {create_Scenery_44, 2, 0, 0, 2, 3, 3, true},
        {create_Scenery_45, 2, 0, 0, 2, 3, 3, true},
        {create_Scenery_262, 1, 1, 0, 1, 6, 6, true},     // the phase divides by the drawn period
        {create_Scenery_295, 1, 0, 0.25, 0, 1, 0, true},  // a fixed offset, no random part
        {create_Scenery_307, 8, 0, 0, 8, 0.5, 0.5, false},
        {create_Scenery_314, 8, 0, 2, 0, 2, 0.5, true},  // a quarter cycle in
        {create_Scenery_315, 8, 0, 3.5, 0, 2, 0.5, true},
    };
    for (const Case& c : cases) {
        const uint32_t s0 = random_seed;
        SpriteObject& s = make(c.create);
        EXPECT_EQ(random_seed, steps(s0, 3));
        const float r1 = draw_after(s0), r2 = draw_after(steps(s0, 1)), r3 = draw_after(steps(s0, 2));
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        const float period = static_cast<float>(c.period + r1 * c.period_random);
        EXPECT_EQ(wave->period, period);
        EXPECT_FLOAT_EQ(wave->phase, static_cast<float>(two_pi * c.offset / period +
                                                        two_pi * (r2 * c.offset_random) / period));
        EXPECT_FLOAT_EQ(wave->magnitude, static_cast<float>(c.magnitude + r3 * c.magnitude_random));
        EXPECT_EQ(wave->enabled != 0, c.enabled);
        EXPECT_EQ(wave->movement, 5);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[1]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->destroy_with_target, 0);
        EXPECT_EQ(s.behaviours[2], nullptr);
    }
    // Fixed offsets of period 8 start where they say, whatever the draws: 1.5 s, 3 s, a quarter cycle.
    random_seed = 5;
    EXPECT_EQ(static_cast<WaveBehaviour*>(make(create_Scenery_3).behaviours[0])->phase, 1.1780972f);
    EXPECT_EQ(static_cast<WaveBehaviour*>(make(create_Scenery_8).behaviours[0])->phase, 2.3561945f);
    EXPECT_FLOAT_EQ(static_cast<WaveBehaviour*>(make(create_Scenery_314).behaviours[0])->phase,
                    static_cast<float>(two_pi / 4));
}

TEST_F(Types149To207, LavaCarriesItsFrameTriggerAndAnUnpinnedPin) {
    SpriteObject& lava = make(create_Lava_13);
    EXPECT_EQ(lava.on_frame_changed, &on_animation_frame_Lava);
    EXPECT_EQ(lava.values->numbers[0], 1.0);
    EXPECT_EQ(make(create_Lava_12).values->numbers[0], 0.0);
    auto* pin = dynamic_cast<PinBehaviour*>(lava.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(lava.behaviours[1], nullptr);
    EXPECT_EQ(lava.families, nullptr);
    // The last frames of "Default" are the loop's pause: ten times as long.
    const AnimationEntry& surface = Lava_type_info.animations[0];
    EXPECT_EQ(surface.frames[21].duration, 10.0f);
    EXPECT_EQ(surface.frames[5].duration, 2.0f);
    EXPECT_EQ(surface.frames[6].duration, 1.5f);
    EXPECT_EQ(Lava_type_info.animations[3].frame_count, 25u);
}

TEST_F(Types149To207, SecretWallsAreSolidAndShareTheirDestroyHook) {
    SpriteObject& first = make(create_SecretWall_1);
    SpriteObject& second = make(create_SecretWall_10);
    for (SpriteObject* s : {&first, &second}) {
        ASSERT_NE(s->destroy_hooks, nullptr);
        EXPECT_EQ(s->destroy_hooks->callback, &on_destroyed_hook_SecretWall);
        EXPECT_EQ(s->destroy_hooks->data, nullptr);
        EXPECT_EQ(s->destroy_hooks->next, nullptr);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s->behaviours[0]), nullptr);
        EXPECT_NE(s->flags & flag_solid, 0u);
        EXPECT_EQ(s->current_frame_record()->image_point_count, 3);
    }
    EXPECT_EQ(first.destroy_hooks, second.destroy_hooks);
    // Strength 3 on the full-strength picture; the world digit in number 2.
    EXPECT_EQ(second.values->numbers[0], 3.0);
    EXPECT_EQ(second.values->numbers[1], 0.0);
    EXPECT_EQ(second.values->numbers[2], 1.0);
    EXPECT_EQ(make(create_SecretWall_9).values->numbers[2], 4.0);
    // The box narrows with the strength: right edge 14/38 at 4, 7/38 at 1.
    EXPECT_FLOAT_EQ(SecretWall_type_info.animations[0].frames[0].polygon[2], 14.0f / 38);
    EXPECT_FLOAT_EQ(SecretWall_type_info.animations[3].frames[0].polygon[2], 7.0f / 38);
    EXPECT_FLOAT_EQ(SecretWall_type_info.animations[0].frames[0].polygon[0], -22.0f / 38);
}

TEST_F(Types149To207, CameraZonesHoldTheirLimitsAndAQuietWave) {
    struct Case {
        Creator create;
        double zoom, left, right, top, bottom, x_offset;
    };
    const Case cases[] = {
        {create_CameraZone_1, 1.3, 416, 999999999, 1248, 1248, 0},
        {create_CameraZone_17, 1.2, 6736, 999999999, 2528, 2528, -64},
        {create_CameraZone_25, 1.2, 304, 999999999, 864, 875, 200},
        {create_CameraZone_40, 1, 6528, 12080, 864, 1780, 98},
        {create_CameraZone_44, 1, 416, 999999999, 2512, 2512, 98},
    };
    for (const Case& c : cases) {
        SpriteObject& z = make(c.create);
        const double* v = z.values->numbers;
        EXPECT_EQ(v[0], 0);
        EXPECT_EQ(v[1], 0);
        EXPECT_EQ(v[2], c.zoom);
        EXPECT_EQ(v[3], 2);
        EXPECT_EQ(v[4], 2);
        EXPECT_EQ(v[5], c.left);
        EXPECT_EQ(v[6], c.right);
        EXPECT_EQ(v[7], c.top);
        EXPECT_EQ(v[8], c.bottom);
        EXPECT_EQ(v[9], c.x_offset);
        EXPECT_EQ(v[10], 0);
        ASSERT_NE(z.families, nullptr);
        EXPECT_EQ(z.families[0], 550);
        EXPECT_EQ(z.families[1], 0);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(z.behaviours[0]), nullptr);
        auto* wave = dynamic_cast<WaveBehaviour*>(z.behaviours[1]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, 0);
        EXPECT_EQ(wave->movement, 7);
        EXPECT_EQ(wave->period, 0.0f);
        EXPECT_EQ(wave->phase, 0.0f);
        EXPECT_EQ(wave->magnitude, 0.0f);
        EXPECT_EQ(wave->get_value(), 0.0f);
    }
    // Two creations of one configuration are two zones with behaviours of their own.
    SpriteObject& a = make(create_CameraZone_3);
    SpriteObject& b = make(create_CameraZone_3);
    EXPECT_NE(a.behaviours[1], b.behaviours[1]);
}

TEST_F(Types149To207, OptionsKnobsAndBarsCarryTheirRows) {
    const struct {
        Creator create;
        double row, base_x;
    } cases[] = {{create_OptionsBar_1, 4, 282}, {create_OptionsBar_5, 8, 282},
                 {create_OptionsBar_6, 40, 0},  {create_OptionsBar_10, 80, 0}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.row);
        EXPECT_EQ(s.values->numbers[1], c.base_x);
        EXPECT_EQ(s.values->numbers[2], 100.0);
        EXPECT_EQ(s.behaviours[0], nullptr);
        EXPECT_EQ(s.families, nullptr);
    }
}

TEST_F(Types149To207, MenuWindowTakesAnEmptyTimerAndTheMarkerItsEffects) {
    SpriteObject& window = make(create_MenuWindow_1);
    auto* timer = dynamic_cast<TimerBehaviour*>(window.behaviours[0]);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->count, 0u);
    EXPECT_EQ(timer->capacity, 8u);
    EXPECT_EQ(timer->timers, timer->inline_timers);
    EXPECT_EQ(window.behaviours[1], nullptr);
    EXPECT_TRUE(window.values->texts[0].empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window.values->numbers[i], 0.0);

    // Built in a slot given to it, the same way.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_MenuWindow_1(slot, 320, 180);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
    EXPECT_NE(dynamic_cast<TimerBehaviour*>(built->behaviours[0]), nullptr);

    SpriteObject& marker = make(create_WorldMapPlayer_1);
    EXPECT_EQ(marker.effect_bits, 0x70u);
    EXPECT_EQ(marker.effect_params->chain_id, 7);
    EXPECT_EQ(marker.effect_params->used_count(), 28);
    EXPECT_EQ(marker.effect_params->get(0x00000), 8.0);
    EXPECT_EQ(marker.effect_params->get(0x60000), 0.01);
    EXPECT_EQ(marker.effect_params->get(0x10003), 114.0);
    const double numbers[] = {0, 1, 0, 0, 0, -30, -30, -30, -30, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(marker.values->numbers[i], numbers[i]) << i;
    ASSERT_NE(marker.families, nullptr);
    EXPECT_EQ(marker.families[0], 547);

    SpriteObject& box = make(create_QuimboBox_1);
    ASSERT_NE(box.families, nullptr);
    EXPECT_EQ(box.families[0], 550);
    EXPECT_EQ(box.families[1], 559);
    EXPECT_EQ(box.families[2], 0);
}

TEST_F(Types149To207, IceAndPumpkinsAreSolidBreakables) {
    for (Creator c : {create_IceBlock_3, create_IceBlock_8, create_CarvablePumpkin_1, create_CarvablePumpkin_3}) {
        SpriteObject& s = make(c);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], 543);
        EXPECT_EQ(s.families[1], 0);
        EXPECT_NE(dynamic_cast<SolidBehaviour*>(s.behaviours[0]), nullptr);
        EXPECT_NE(s.flags & flag_solid, 0u);
        EXPECT_EQ(s.behaviours[1], nullptr);
    }
    SpriteObject& ice = make(create_IceBlock_6);
    EXPECT_EQ(ice.on_frame_changed, &on_animation_frame_IceBlock);
    EXPECT_EQ(ice.values->numbers[0], 0.0);
    // "Break0" ends on the shared shard picture, with the whole hexagon.
    const AnimationEntry& break0 = IceBlock_type_info.animations[1];
    EXPECT_STREQ(break0.name, "Break0");
    EXPECT_EQ(break0.frames[2].image_id, 7494);
    EXPECT_EQ(break0.frames[1].polygon[0], -0.22f);
    EXPECT_EQ(IceBlock_type_info.animations[2].frames[9].image_id, 9803);

    SpriteObject& coin = make(create_CarvablePumpkin_3);
    EXPECT_EQ(coin.on_frame_changed, nullptr);
    EXPECT_EQ(coin.values->numbers[5], 4.0);
    EXPECT_EQ(make(create_CarvablePumpkin_2).values->numbers[5], 0.0);
    EXPECT_EQ(coin.current_frame_record()->image_point_count, 1);
}

TEST_F(Types149To207, ZonesCarryTheirNumbersAndPins) {
    SpriteObject& dim = make(create_DimZone_13);
    EXPECT_EQ(dim.values->numbers[2], 16.0);
    EXPECT_EQ(make(create_DimZone_12).values->numbers[2], 20.0);
    ASSERT_NE(dim.families, nullptr);
    EXPECT_EQ(dim.families[0], 550);
    EXPECT_EQ(dim.behaviours[0], nullptr);

    SpriteObject& crush = make(create_CrushZone_8);
    EXPECT_EQ(crush.values->numbers[0], 1.0);
    EXPECT_EQ(make(create_TerrainProbe_15).values->numbers[0], 0.0);
    auto* pin = dynamic_cast<PinBehaviour*>(crush.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(crush.families[0], 550);

    SpriteObject& strip = make(create_WaterRipple_97);
    EXPECT_EQ(strip.type_id, type_SurfaceStrip);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(strip.behaviours[0]), nullptr);
    EXPECT_EQ(strip.behaviours[1], nullptr);
}

TEST_F(Types149To207, LightGlowsBlendAndWaitToFade) {
    const struct {
        Creator create;
        uint64_t blend;
        double brightness, house;
        bool wave_on;
        uint8_t movement;
    } cases[] = {{create_LightGlow_1, 1, 6, 0, true, 5},     {create_LightGlow_8, 1, 30, 0, false, 7},
                 {create_LightGlow_41, 1, 40, 10, false, 7}, {create_LightGlow_47, 9, 60, 0, true, 7},
                 {create_LightGlow_64, 8, 60, 0, true, 7},   {create_LightGlow_14, 1, 50, 0, true, 7}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.effect_bits, c.blend);
        EXPECT_EQ(s.effect_params->chain_id, 0);
        EXPECT_EQ(s.values->numbers[2], c.brightness);
        EXPECT_EQ(s.values->numbers[3], c.house);
        auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled != 0, c.wave_on);
        EXPECT_EQ(wave->movement, c.movement);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[1]), nullptr);
        auto* fade = dynamic_cast<FadeBehaviour*>(s.behaviours[2]);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->fade_in, 0.2f);
        EXPECT_EQ(fade->wait, 0.5f);
        EXPECT_EQ(fade->fade_out, 0.5f);
        EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end);  // not running yet
    }
    // The lamps of the second set start three tenths of a cycle on; the value-only waves take
    // their period from 4 to 6 and their magnitude from 10 to 20.
    auto& lamp = *static_cast<WaveBehaviour*>(make(create_LightGlow_2).behaviours[0]);
    EXPECT_EQ(lamp.phase, 1.8849555f);
    EXPECT_EQ(lamp.period, 0.1f);
    EXPECT_EQ(lamp.magnitude, 0.5f);
    const uint32_t s0 = random_seed;
    auto& glow = *static_cast<WaveBehaviour*>(make(create_LightGlow_60).behaviours[0]);
    EXPECT_EQ(glow.period, static_cast<float>(4.0 + draw_after(s0) * 2.0f));
    EXPECT_FLOAT_EQ(glow.magnitude, 10.0f + draw_after(steps(s0, 2)) * 10.0f);
}

TEST_F(Types149To207, StickerPicturesFollowTheirSequence) {
    const AnimationEntry* table = StickerImage_type_info.animations;
    auto find = [&](const char* name) -> const AnimationEntry& {
        for (uint32_t a = 0; a < StickerImage_type_info.animation_count; ++a)
            if (std::strcmp(table[a].name, name) == 0) return table[a];
        ADD_FAILURE() << name;
        return table[0];
    };
    EXPECT_STREQ(table[0].name, "Unknown");
    EXPECT_EQ(table[0].frame_count, 1u);
    EXPECT_EQ(table[0].frames[0].image_id, 5813);
    EXPECT_EQ(table[1].frames[0].image_id, 5814);
    const struct {
        const char* name;
        int first, second;
    } pairs[] = {{"Sticker62", 3361, 5940},     {"Sticker101", 3391, 5997},
                 {"StickerBGM000", 6028, 6029}, {"StickerBGM005", 6028, 6029},
                 {"StickerBGM009", 6028, 6029}, {"StickerBGM014", 6052, 6053},
                 {"StickerBGM017", 6052, 6053}, {"StickerBGM020", 6052, 6053},
                 {"StickerBGM030", 6080, 6081}};
    for (const auto& p : pairs) {
        const AnimationEntry& e = find(p.name);
        ASSERT_EQ(e.frame_count, 2u) << p.name;
        EXPECT_EQ(e.frames[0].image_id, p.first) << p.name;
        EXPECT_EQ(e.frames[1].image_id, p.second) << p.name;
        EXPECT_EQ(e.speed, 0.0f) << p.name;
    }
    // The rows: 70 credits pictures at half opacity, the first 36 mirrored; "3" in 95 rows.
    int credits = 0, threes = 0, visible = 0;
    for (uint32_t k = 1; k <= StickerImage_config_count; ++k) {
        const SpriteConfig& row = StickerImage_configs[k - 1];
        if (row.opacity == 0.5f) {
            ++credits;
            EXPECT_EQ(row.text_0, nullptr) << k;
        }
        EXPECT_EQ(row.width < 0, k <= 36) << k;
        if (row.text_0 != nullptr && *row.text_0 == RuntimeString("3")) ++threes;
        visible += row.visible;
        EXPECT_EQ(row.frame, 1) << k;
    }
    EXPECT_EQ(credits, 70);
    EXPECT_EQ(threes, 95);
    EXPECT_EQ(visible, 4);
    SpriteObject& prize = make(create_StickerImage_86);
    EXPECT_EQ(std::string(prize.values->texts[0].c_str()), "2");
    EXPECT_EQ(prize.values->numbers[3], 1.0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(prize.behaviours[0]), nullptr);
    auto* rotate = dynamic_cast<RotateBehaviour*>(prize.behaviours[1]);
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->speed, 0.0f);
    EXPECT_EQ(rotate->enabled, 1);
}

TEST_F(Types149To207, TownsfolkStandStillUntilAnEventMovesThem) {
    const struct {
        Creator create;
        double value0;
        bool step_on;
        uint8_t step_size;
        float max_speed, acceleration;
        bool platform_on;
    } cases[] = {{create_Townsfolk_1, 0, false, 5, 120, 1000, false},
                 {create_Townsfolk_2, 0, false, 5, 80, 400, false},
                 {create_Townsfolk_9, 1, false, 5, 120, 1000, false},
                 {create_Townsfolk_22, 2, false, 5, 120, 1000, false},
                 {create_Townsfolk_23, 0, true, 40, 120, 1000, false},
                 {create_Townsfolk_25, 0, false, 5, 80, 400, true}};
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.values->numbers[0], c.value0);
        EXPECT_EQ(s.on_frame_changed, &on_frame_change_Townsfolk);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], 554);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
        auto* step = dynamic_cast<StepMovementBehaviour*>(s.behaviours[1]);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->enabled != 0, c.step_on);
        EXPECT_EQ(step->step_size, c.step_size);
        auto* platform = dynamic_cast<PlatformBehaviour*>(s.behaviours[2]);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->max_speed, c.max_speed);
        EXPECT_EQ(platform->acceleration, c.acceleration);
        EXPECT_EQ(platform->deceleration, 1000.0f);
        EXPECT_EQ(platform->jump_strength, 300.0f);
        EXPECT_EQ(platform->gravity, 1000.0f);
        EXPECT_EQ(platform->enabled != 0, c.platform_on);
        EXPECT_EQ(platform->on_landed, nullptr);
    }
    // "IdlePanicAlt1" runs out and back: 16 frames ending on 5167.
    const AnimationEntry& panic = Townsfolk_type_info.animations[11];
    ASSERT_EQ(panic.frame_count, 16u);
    EXPECT_EQ(panic.frames[7].image_id, 5171);
    EXPECT_EQ(panic.frames[15].image_id, 5167);
    EXPECT_EQ(Townsfolk_type_info.animations[2].frames[5].duration, 3.0f);
    EXPECT_EQ(Townsfolk_type_info.animations[17].frames[4].image_point_count, 1);

    void* slot = sprite_pool().take();
    SpriteObject* built = construct_Townsfolk_25(slot, 5, 6);
    made.push_back(built);
    EXPECT_EQ(static_cast<void*>(built), slot);
}

TEST_F(Types149To207, SolidPiecesAndTheirHooks) {
    SpriteObject& house = make(create_BreakableHouse_54);
    SpriteObject& twin = make(create_BreakableHouse_54);
    ASSERT_NE(house.destroy_hooks, nullptr);
    EXPECT_EQ(house.destroy_hooks, twin.destroy_hooks);
    EXPECT_EQ(house.destroy_hooks->callback, &on_destroyed_hook_BreakableHouse);
    EXPECT_EQ(house.destroy_hooks->next, nullptr);
    EXPECT_EQ(house.values->numbers[0], 1.0);
    EXPECT_EQ(house.families[0], 544);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(house.behaviours[0]), nullptr);
    EXPECT_EQ(make(create_BreakableHouse_2).values->numbers[2], 1.0);
    EXPECT_EQ(make(create_BreakableHouse_33).effect_bits, 9u);
    // "Dressed" borrows two pictures of "Default".
    const AnimationEntry& dressed = BreakableHouse_type_info.animations[5];
    EXPECT_EQ(dressed.frames[17].image_id, 10114);
    EXPECT_EQ(dressed.frames[21].image_id, 10128);
    EXPECT_EQ(dressed.frames[28].image_id, 10179);

    SpriteObject& deck = make(create_BoatDeck_7);
    EXPECT_EQ(deck.values->numbers[3], 1.0);
    EXPECT_EQ(deck.families[0], 544);
    EXPECT_EQ(deck.families[1], 546);
    EXPECT_EQ(deck.destroy_hooks, nullptr);
    EXPECT_NE(deck.flags & flag_solid, 0u);

    SpriteObject& sinking = make(create_SinkingDeck_2);
    EXPECT_EQ(sinking.values->numbers[0], 1.0);
    EXPECT_EQ(sinking.values->numbers[2], 30.0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(sinking.behaviours[0]), nullptr);
    EXPECT_NE(dynamic_cast<SolidBehaviour*>(sinking.behaviours[1]), nullptr);

    SpriteObject& building = make(create_TownBuilding_8);
    EXPECT_EQ(building.values->numbers[0], 4.0);
    EXPECT_EQ(building.values->numbers[1], 2.0);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(building.behaviours[0]), nullptr);
    EXPECT_EQ(make(create_ControlBindingRow_6).values->numbers[0], 6.0);
    EXPECT_EQ(make(create_DimOverlay_1).values->numbers[0], 20.0);
    EXPECT_EQ(make(create_NaroGlow_1).effect_bits, 1u);
}

TEST_F(Types149To207, BramblesAndSpawnersDrawTheirWavesInSlotOrder) {
    uint32_t s0 = random_seed;
    SpriteObject& bramble = make(create_Bramble_14);
    auto* bob = dynamic_cast<WaveBehaviour*>(bramble.behaviours[0]);
    auto* shake = dynamic_cast<WaveBehaviour*>(bramble.behaviours[1]);
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(bob->movement, 1);
    EXPECT_EQ(bob->period, 2.0f);
    EXPECT_FLOAT_EQ(bob->phase, static_cast<float>(two_pi * (draw_after(steps(s0, 1)) * 2.0f) / 2.0));
    EXPECT_FLOAT_EQ(bob->magnitude, 0.25f + draw_after(steps(s0, 2)) * 0.25f);
    EXPECT_EQ(shake->movement, 5);
    EXPECT_EQ(shake->period, 0.1f);
    EXPECT_EQ(shake->magnitude, 1.0f);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(bramble.behaviours[2]), nullptr);

    s0 = random_seed;
    SpriteObject& spawner = make(create_NarlingSpawner_6);
    EXPECT_EQ(random_seed, steps(s0, 3));
    auto* rock = dynamic_cast<WaveBehaviour*>(spawner.behaviours[0]);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->period, 4.0f + draw_after(s0) * 2.0f);
    EXPECT_EQ(rock->magnitude, 1.0f + draw_after(steps(s0, 2)));
    const double values[] = {0, 1, 0, 0, 0, 0, 3, 112, 1, 18};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spawner.values->numbers[i], values[i]) << i;
    EXPECT_EQ(spawner.effect_bits, 0x20u);
    EXPECT_EQ(spawner.effect_params->chain_id, 2);
    EXPECT_EQ(spawner.effect_params->get(0x10000), 1.0);
    EXPECT_EQ(spawner.effect_params->used_count(), 3);
}

TEST_F(Types149To207, WeatherEmittersStandOnWholePixelsAndPadTheirBox) {
    const struct {
        Creator create;
        float width, height, rate, emit_angle, opacity;
    } cases[] = {{create_WeatherParticles_1, 828, 628, 3, -90, 0.5f},
                 {create_WeatherParticles_2, 528, 428, 1, -26.86818f, 1},
                 {create_WeatherParticles_24, 238, 528, 1, 90, 1},
                 {create_Boss4RisingParticles_1, 1028, 228, 180, -90, 1}};
    for (const auto& c : cases) {
        FrameObject* o = c.create(812.9, -40.6);
        made.push_back(o);
        auto* p = dynamic_cast<Particles*>(o);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->x, 812.0);
        EXPECT_EQ(p->y, -40.0);
        EXPECT_EQ(p->width, c.width);
        EXPECT_EQ(p->height, c.height);
        EXPECT_EQ(p->rate, c.rate);
        EXPECT_EQ(p->emit_angle, c.emit_angle);
        EXPECT_EQ(p->opacity, c.opacity);
        EXPECT_EQ(p->effect_bits, 1u);
        EXPECT_EQ(p->particle_count(), 0);
    }
    EXPECT_EQ(random_seed, 99u);  // emitters draw only once they spray
    FrameObject* follower = create_WeatherParticles_23(0, 0);
    made.push_back(follower);
    const double values[] = {0, 1, 0, -100};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(follower->values->numbers[i], values[i]) << i;
    auto* plain = static_cast<Particles*>(make_raw(create_WeatherParticles_3));
    EXPECT_EQ(plain->initial_opacity, 0.0f);
    EXPECT_EQ(plain->timeout, 8.0f);
    EXPECT_EQ(plain->speed_randomiser, 40.0f);
    EXPECT_EQ(plain->values->numbers[1], 0.0);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A construction that fails part way (at the first image lookup) gives back its sprite slot, so
// the next creation of any of these types reuses it.
TEST(Types149To207Failure, AFailedConstructionGivesBackItsSlot) {
    for (Creator create : {create_Scenery_128, create_Lava_2, create_SecretWall_2, create_CameraZone_7,
                           create_Townsfolk_16, create_BreakableHouse_43, create_LightGlow_60}) {
        FrameObject* probe = create_stub_instance(type_Scenery, 0, 0);
        probe->release();
        set_sprite_image_lookup(&failing_image_lookup);
        EXPECT_THROW(create(0, 0), std::bad_alloc);
        set_sprite_image_lookup(nullptr);
        TestImages images;
        for (uint16_t id : {4802, 4812, 8755, 9729, 9759, 5666, 1601, 10124, 7775}) images.add(id, 20, 10, 10, 5);
        FrameObject* next = create(0, 0);
        EXPECT_EQ(next, probe);
        next->release();
    }
}

}  // namespace
