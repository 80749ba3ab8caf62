// The layouts that place object types 391 to 455 build them from their configurations: entered
// through the frame switch, each layout holds as many theme decorations as it places, every one
// with its type's animation table, none a stand-in, and as many ground fills; the levels with
// patrol zones hold built ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

struct LayoutDecor {
    const char* name;
    int32_t frame;
    int theme_decor;  // instances placed
    bool patrol_zones;  // places some of patrol zones 1 to 48
    int ground_fills;   // instances placed
};

const LayoutDecor layouts[] = {
    {"Main Menu", 1, 7, false, 2}, {"Empty W2", 5, 2, false, 0}, {"Empty W3", 6, 2, false, 0},
    {"Empty W4", 7, 3, false, 0}, {"1-1", 8, 280, true, 90}, {"1-2", 9, 273, false, 159},
    {"1-3", 10, 391, true, 130}, {"1-A", 11, 204, true, 63}, {"1-Boss", 12, 36, false, 19},
    {"1-Shop", 13, 18, false, 25}, {"2-1", 14, 212, true, 2}, {"2-2", 15, 272, true, 0},
    {"2-3", 16, 200, true, 0}, {"2-4", 17, 199, true, 0}, {"2-4Planes", 18, 94, true, 0},
    {"2-A", 19, 122, true, 24}, {"2-Boss", 20, 14, false, 0}, {"2-Shop", 21, 28, false, 0},
    {"3-1", 22, 149, false, 72}, {"3-2", 23, 413, true, 114}, {"3-3", 24, 53, true, 2},
    {"3-4", 25, 285, true, 77}, {"3-A", 26, 578, false, 92}, {"3-Boss", 27, 2, true, 0},
    {"3-Shop", 28, 2, false, 0}, {"4-1", 29, 122, true, 0}, {"4-2", 30, 21, true, 0},
    {"4-3", 31, 2, true, 0}, {"4-4", 32, 2, true, 0}, {"4-A", 33, 203, false, 6},
    {"4-Boss", 34, 2, false, 0}, {"4-Shop", 35, 3, false, 2}, {"1-4Old", 36, 189, true, 270},
    {"Test Stage", 38, 33, true, 61}, {"Sb1", 39, 6, false, 3}, {"Sb2", 40, 9, false, 8},
    {"Sb3", 41, 9, false, 3}, {"Sb4", 42, 2, false, 2}, {"Sb5", 43, 6, false, 0},
    {"Sb6", 44, 7, false, 0}, {"Sb7", 45, 10, false, 0}, {"Sb8", 46, 10, false, 0},
    {"Sb9", 47, 3, false, 2}, {"Sb10", 48, 9, false, 0}, {"Sb11", 49, 4, false, 2},
    {"Sb12", 50, 3, false, 0}, {"Sb14", 52, 18, false, 0},
};

struct LayoutScene : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override { the_manager.frames = &f; }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
    }
};

struct LayoutsShowTypes : LayoutScene, ::testing::WithParamInterface<LayoutDecor> {};

TEST_P(LayoutsShowTypes, EveryPlacedDecorationIsBuiltFromItsConfiguration) {
    const LayoutDecor& c = GetParam();
    enter(c.frame);
    int decor = 0, zones = 0, fills = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            auto* s = dynamic_cast<SpriteObject*>(o);
            if (o->type_id == type_PatrolZone && s != nullptr && s->animation != nullptr) ++zones;
            if (o->type_id == type_GroundFill) {
                ++fills;
                EXPECT_TRUE(s != nullptr && s->animation_count == 6) << c.name << ": a stand-in fill";
            }
            if (o->type_id != type_ThemeDecor) continue;
            ++decor;
            ASSERT_NE(s, nullptr) << c.name;
            EXPECT_EQ(s->animation_count, 11u) << c.name << ": a stand-in at " << o->x << ", " << o->y;
            ASSERT_NE(s->animation, nullptr) << c.name;
            EXPECT_NE(s->behaviours[0], nullptr) << c.name << ": no pin at " << o->x << ", " << o->y;
        }
    }
    EXPECT_EQ(decor, c.theme_decor) << c.name;
    EXPECT_EQ(fills, c.ground_fills) << c.name;
    EXPECT_EQ(zones > 0, c.patrol_zones) << c.name << " holds " << zones << " built patrol zones";
}

// The other types built here, with layouts that place them.
struct LayoutTypes {
    const char* name;
    int32_t frame;
    std::vector<int32_t> types;  // each placed at least once
};
const LayoutTypes placed[] = {
    {"Main Menu", 1, {type_MainMenuPlatform, type_MainMenuTilesB, type_QuimboActor, type_MainMenuTiles}},
    {"World Map", 2, {type_WorldMapScenery}},
    {"1-1", 8, {type_Checkpoint, type_Elevator, type_MenuFrame, type_AxisCannon, type_NpcCharacter}},
    {"1-A", 11, {type_AxisCannon, type_Stage1ABreakable}},
    {"4-3", 31, {type_Stage43Attachment}},
    {"2-1", 14, {type_Stage21Decor, type_MenuFrame}},
    {"2-Boss", 20, {type_Boss2TilesB, type_WormMask}},
    {"4-2", 30, {type_BuildingPart}},
    {"4-1", 29, {type_Stage41Tiles}},
    {"4-Boss", 34, {type_Boss4Breakable, type_QuimboActor, type_CarriedProp, type_Boss4PartK, type_Boss4TilesB}},
    {"3-Boss", 27, {type_Boss3TilesB}},
    {"1-Shop", 13, {type_ShopElevator}},
    {"2-3", 16, {type_Key, type_Pumpkin}},
    {"3-4", 25, {type_Stage34DecorB}},
    {"Sb1", 39, {type_StickerbookBg}},
    {"Sb10", 48, {type_StickerbookBg}},
    {"Test Stage", 38, {type_Elevator, type_Splash, type_CartRailSegment}},
};
const int32_t built_types[] = {type_ParallaxMask, type_Boss4Breakable, type_Stage21Decor, type_Checkpoint,
                               type_Elevator, type_MenuFrame, type_MainMenuPlatform, type_MainMenuTilesB,
                               type_Splash, type_StickerbookBg, type_Boss2TilesB, type_QuimboActor,
                               type_Stage41Tiles, type_WorldMapScenery, type_CartRailSegment,
                               type_AxisCannon, type_BuildingPart, type_WormMask, type_MainMenuTiles,
                               type_CarriedProp, type_Key, type_ShopElevator, type_Boss4PartK,
                               type_Pumpkin, type_Stage34DecorB, type_NpcCharacter, type_Mandragora,
                               type_CyclopsFace, type_Stage43Attachment, type_Boss4PartJ, type_NarCannon,
                               type_Stage1ABreakable, type_Boss4TilesB, type_Boss3TilesB};

// A configuration's look: what a stand-in (an inert base instance) never has.
bool built(FrameObject* o) {
    if (auto* s = dynamic_cast<SpriteObject*>(o)) return s->animations != nullptr && s->animation != nullptr;
    if (auto* t = dynamic_cast<TiledBackground*>(o)) return t->width > 0.0f && t->height > 0.0f;
    return false;
}

struct LayoutsPlaceTypes : LayoutScene, ::testing::WithParamInterface<int> {};

TEST_P(LayoutsPlaceTypes, EveryPlacedInstanceOfTheOtherTypesIsBuilt) {
    const LayoutTypes& c = placed[GetParam()];
    enter(c.frame);
    std::map<int32_t, int> seen;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            if (std::find(std::begin(built_types), std::end(built_types), o->type_id) == std::end(built_types))
                continue;
            ++seen[o->type_id];
            EXPECT_TRUE(built(o)) << c.name << ": an instance of type " << o->type_id << " at " << o->x
                                  << ", " << o->y << " is a stand-in";
        }
    }
    for (int32_t type : c.types) EXPECT_GT(seen[type], 0) << c.name << " places no type " << type;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutsPlaceTypes, ::testing::Range(0, static_cast<int>(std::size(placed))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string n;
                             for (const char* p = placed[info.param].name; *p != 0; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutsShowTypes, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<LayoutDecor>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p != 0; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

}  // namespace
