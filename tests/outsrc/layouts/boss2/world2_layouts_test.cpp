// The "2-4Planes" and "2-Boss" layouts entered through the frame switch: frame settings, layers
// with their effects, instances per layer and type, the telling placements in order, the tail and
// the container links, and the On created triggers.
#include "outsrc/layouts/world2_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/frames/frame.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

struct TellingRow {
    int32_t layer;
    int32_t type;
    double x, y;
};

struct WarpParams {
    double freq_x, freq_y, amp_x, amp_y, speed_x, speed_y;
};

struct LayerExpect {
    const char* name;
    int32_t id;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t background;  // 0xRRGGBB filled at alpha 255, -1 for none
    uint64_t effect_key;
    int32_t chain;
    const WarpParams* warp;  // the six parameters of chain 8, else null
};

constexpr WarpParams near_warp = {80, 50, 0.6, 0.4, 1, 1};
constexpr WarpParams far_warp = {120, 90, 0.7, 0.4, 3, 3};
constexpr int32_t sky_blue = 0x666699;

// Every layer in index order; the interface layers from 14 on hold the level overlay set.
const LayerExpect planes_layers[] = {
    {"Sky", 41, 0.25, 0.25, true, 1.0f, false, sky_blue, 0, 0, nullptr},
    {"PX7", 55, 0.34999999404, 0.34999999404, true, 1.0f, false, -1, 128, 8, &near_warp},
    {"PX6", 46, 0.40000000596, 0.40000000596, true, 1.0f, false, -1, 128, 8, &far_warp},
    {"PX5", 47, 0.449999988079, 0.449999988079, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX4", 48, 0.850000023842, 0.850000023842, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX3", 49, 0.939999997616, 0.949999988079, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX2", 50, 0.959999978542, 0.97000002861, true, 1.0f, true, -1, 0, 0, nullptr},
    {"PX1", 51, 0.980000019073, 0.990000009537, true, 1.0f, true, -1, 0, 0, nullptr},
    {"StageBG", 9, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Smoke", 52, 1, 1, true, 0.75f, false, -1, 0, 0, nullptr},
    {"Lava", 56, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Earth", 10, 1, 1, true, 1.0f, true, -1, 0, 0, nullptr},
    {"Stage", 11, 1, 1, true, 1.0f, true, -1, 0, 0, nullptr},
    {"Overlay", 54, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Mask", 42, 0, 0, true, 0.4f, false, -1, 16, 1, nullptr},
    {"UI", 43, 0, 0, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Pause", 44, 0, 0, false, 1.0f, false, -1, 0, 0, nullptr},
};

const LayerExpect boss_layers[] = {
    {"Sky", 41, 0.25, 0.25, true, 1.0f, false, sky_blue, 0, 0, nullptr},
    {"PX7", 55, 0.34999999404, 0.34999999404, true, 1.0f, false, -1, 128, 8, &near_warp},
    {"PX6", 46, 0.40000000596, 0.300000011921, true, 1.0f, false, -1, 128, 8, &far_warp},
    {"PX5", 47, 0.449999988079, 0.449999988079, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX4", 48, 0.850000023842, 0.850000023842, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX3", 49, 0.800000011921, 0.800000011921, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX2", 50, 0.959999978542, 0.97000002861, true, 1.0f, false, -1, 0, 0, nullptr},
    {"PX1", 51, 0.980000019073, 0.990000009537, true, 1.0f, true, -1, 0, 0, nullptr},
    {"StageBG", 9, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Smoke", 52, 1, 1, true, 0.75f, false, -1, 0, 0, nullptr},
    {"Lava", 56, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Earth", 10, 1, 1, true, 1.0f, true, -1, 0, 0, nullptr},
    {"Stage", 11, 1, 1, true, 1.0f, true, -1, 0, 0, nullptr},
    {"Overlay", 54, 1, 1, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Mask", 42, 0, 0, true, 0.4f, false, -1, 16, 1, nullptr},
    {"UI", 43, 0, 0, true, 1.0f, false, -1, 0, 0, nullptr},
    {"Pause", 44, 0, 0, false, 1.0f, false, -1, 0, 0, nullptr},
    {"OptionsBase", 26, 0, 0, false, 1.0f, false, -1, 0, 0, nullptr},
    {"Options", 27, 0, 0, true, 1.0f, true, -1, 0, 0, nullptr},
    {"Controls", 28, 0, 0, true, 1.0f, false, -1, 0, 0, nullptr},
    {"InputConfirm", 29, 0, 0, false, 1.0f, false, -1, 0, 0, nullptr},
};

// Instances per layer and type on layers 0 to 13, the tail included.
const TypeCount planes_counts[] = {
    {0, type_Sb6TilesC, 2},
    {0, type_FadeCover, 1},
    {1, type_Stage22TilesB, 1},
    {2, type_CommonDecor, 1},
    {2, type_ParallaxBgW2A, 1},
    {2, type_LightGlow, 25},
    {3, type_Rain, 4},
    {3, type_ParallaxBgW2C, 4},
    {4, type_ThemeDecor, 7},
    {4, type_Scenery, 7},
    {4, type_LightGlow, 3},
    {5, type_ThemeDecor, 16},
    {5, type_SceneryProp, 2},
    {5, type_Stage23Panel, 1},
    {6, type_ThemeDecor, 49},
    {6, type_SceneryProp, 9},
    {6, type_Stage23Tiles, 1},
    {7, type_ThemeDecor, 11},
    {7, type_Stage23Tiles, 1},
    {8, type_Solid, 2},
    {8, type_ThemeDecor, 11},
    {8, type_SceneryProp, 19},
    {8, type_Chain, 22},
    {8, type_Scenery, 109},
    {8, type_Breakable, 61},
    {8, type_WarpPoint, 14},
    {8, type_Door, 3},
    {8, type_CollapseProp, 10},
    {8, type_JumpThruPlatform, 29},
    {8, type_Collectible, 15},
    {8, type_JellyBlob, 13},
    {8, type_SoupPot, 5},
    {8, type_LightGlow, 3},
    {8, type_KeyLock, 1},
    {8, type_KnifeCook, 2},
    {8, type_ObjectType124, 1},
    {8, type_CheckpointTrigger, 1},
    {8, type_CheckpointPost, 2},
    {8, type_Checkpoint, 1},
    {8, type_Stage23PanelB, 2},
    {8, type_ChefKnife, 2},
    {10, type_ObjectType536, 8},
    {10, type_ObjectType529, 3},
    {10, type_Lava, 17},
    {10, type_LavaEmbers, 3},
    {10, type_LavaSpray, 3},
    {11, type_DirtW2, 1},
    {11, type_ObjectType115, 1},
    {11, type_CommonParticlesB, 1},
    {11, type_Collectible, 18},
    {11, type_Nest, 2},
    {12, type_GroundW2, 1},
    {12, type_ObjectType115, 1},
    {12, type_BreakableWall, 14},
    {12, type_SecretWall, 1},
    {12, type_Water, 4},
    {12, type_Solid, 5},
    {12, type_Breakable, 3},
    {12, type_Scenery, 4},
    {12, type_IntervalMarker, 4},
    {12, type_ObjectType495, 9},
    {12, type_Beetle, 9},
    {12, type_KnifeCook, 7},
    {12, type_PatrolZone, 6},
    {12, type_Airship, 1},
    {12, type_NarPlane, 6},
    {12, type_ObjectType265, 6},
    {12, type_SecretTreasure, 11},
    {12, type_Key, 1},
    {12, type_LockonDrill, 2},
    {12, type_QuimboDrill, 1},
    {12, type_QuimboPlayer, 1},
    {12, type_ObjectType325, 1},
    {12, type_ObjectType60, 1},
    {12, type_ObjectType28, 1},
    {12, type_ObjectType82, 1},
    {12, type_AirshipHull, 1},
    {12, type_ChefKnife, 7},
    {12, type_CameraFocus, 1},
    {12, type_SpeedTimerEnd, 1},
    {12, type_QuimboBox, 1},
    {12, type_QuimboBox2, 1},
    {12, type_GrappleChain, 1},
    {12, type_AirshipPanel, 1},
    {13, type_CameraZone, 27},
    {13, type_NarCook, 4},
    {13, type_ThrownKnife, 4},
    {13, type_LightGlow, 22},
    {13, type_KillZone, 7},
    {13, type_SoupPot, 5},
};
// Telling placements per layer, in placement order (other instances may lie between them).
const TellingRow planes_telling[] = {
    {8, type_WarpPoint, 384, 2528},           // WarpPoint 1, start marker, instance text "Start"
    {8, type_Door, 3616, 2589},               // Door 7, metal door
    {8, type_Door, 3840, 2589},               // Door 8, metal door
    {8, type_KeyLock, 3862, 2539},            // KeyLock 1, the key's lock
    {8, type_Door, 4128, 2589},               // Door 8, metal door
    {8, type_CheckpointTrigger, 4374, 2468},  // CheckpointTrigger 11, checkpoint
    {8, type_CheckpointPost, 4374, 2529},     // CheckpointPost 3, checkpoint post, animation "Back"
    {8, type_CheckpointPost, 4374, 2529},  // CheckpointPost 5, checkpoint post, animation "Default"
    {8, type_Checkpoint, 4374, 2537},      // Checkpoint 1, checkpoint lamp
    {8, type_WarpPoint, 8171, 2082},       // WarpPoint 23, marker, instance text "Checkpoint"
    {11, type_DirtW2, 0, 0},               // DirtW2 8, first instance of "Earth"
    {12, type_GroundW2, 0, 0},             // GroundW2 9, first instance of "Stage"
    {12, type_Airship, 7963, 2025},        // Airship 12, the airship, animation "Airship"
    {12, type_NarPlane, 8852, 2106},       // NarPlane 8, first plane (sixth instance value 1)
    {12, type_ObjectType265, 8852, 1727},  // ObjectType265 28, its arm, 379 long
    {12, type_NarPlane, 8968, 2116},       // NarPlane 9, second plane (2)
    {12, type_ObjectType265, 8968, 1737},  // ObjectType265 29, its arm, 379 long
    {12, type_NarPlane, 9507, 2116},       // NarPlane 11, fourth plane in x order (4)
    {12, type_ObjectType265, 9507, 1737},  // ObjectType265 30, its arm, 379 long
    {12, type_NarPlane, 9243, 2156},       // NarPlane 10, third plane in x order (3)
    {12, type_ObjectType265, 9243, 1718},  // ObjectType265 32, its arm, 438 long
    {12, type_NarPlane, 9571, 2163},       // NarPlane 12, fifth plane (5)
    {12, type_ObjectType265, 9571, 1728},  // ObjectType265 31, its arm, 435 long
    {12, type_Key, 3996, 2536},            // Key 1, the key
    {12, type_QuimboDrill, 347, 2518},     // QuimboDrill 1, the player's drill
    {12, type_QuimboPlayer, 340, 2518},    // QuimboPlayer 2, player start
    {12, type_ObjectType325, 321, 2419},   // ObjectType325 1, grapple part
    {12, type_ObjectType60, 321, 2427},    // ObjectType60 1, grapple part
    {12, type_ObjectType28, 368, 2427},    // ObjectType28 1, grapple part
    {12, type_ObjectType82, 343, 2450},    // ObjectType82 1, grapple group
    {12, type_AirshipHull, 7963, 2025},    // AirshipHull 5, airship group
    {12, type_NarPlane, 10809,
     2216},  // NarPlane 2, sixth plane (6), mirrored vertically and turned 180 degrees
    {12, type_ObjectType265, 10809, 1778},  // ObjectType265 33, its arm, 438 long
    {12, type_CameraFocus, 340, 2518},      // CameraFocus 1, tail, player group
    {12, type_SpeedTimerEnd, 340, 2518},    // SpeedTimerEnd 1, tail, player group
    {12, type_QuimboBox, 340, 2518},        // QuimboBox 1, tail, player group
    {12, type_QuimboBox2, 340, 2518},       // QuimboBox2 1, tail, player group
    {12, type_GrappleChain, 343, 2450},     // GrappleChain 1, tail, grapple group
    {12, type_AirshipPanel, 7963, 2025},    // AirshipPanel 1, tail, airship group
};

const TypeCount boss_counts[] = {
    {0, type_FadeCover, 1},
    {1, type_Stage22TilesB, 1},
    {2, type_CommonDecor, 1},
    {2, type_ParallaxBgW2A, 1},
    {2, type_TownBuilding, 2},
    {2, type_AirshipPart, 4},
    {2, type_Townsfolk, 4},
    {2, type_Mint, 1},
    {2, type_ObjectType107, 1},
    {2, type_LightGlow, 12},
    {3, type_ParallaxBgW2C, 4},
    {5, type_Chain, 2},
    {5, type_ThemeDecor, 1},
    {5, type_TownBuilding, 2},
    {5, type_LightGlow, 2},
    {5, type_Boss2TilesB, 1},
    {6, type_SceneryProp, 9},
    {6, type_Boss2TilesB, 2},
    {6, type_ThemeDecor, 3},
    {7, type_ThemeDecor, 5},
    {7, type_Tent, 1},
    {7, type_SceneryProp, 4},
    {8, type_Boss2ArenaProp, 9},
    {8, type_TownBuilding, 2},
    {8, type_SceneryProp, 6},
    {8, type_WormBody, 4},
    {8, type_ObjectType105, 1},
    {8, type_ObjectType483, 1},
    {8, type_WormAttackMarker, 1},
    {8, type_ObjectType132, 1},
    {8, type_ObjectType97, 1},
    {8, type_ObjectType192, 1},
    {8, type_WormDrill2, 1},
    {8, type_WormDrill, 1},
    {8, type_WormHead, 1},
    {8, type_Boss2Particles, 1},
    {8, type_LightGlow, 5},
    {8, type_JumpThruPlatform, 8},
    {8, type_Scenery, 25},
    {8, type_Breakable, 10},
    {8, type_ThemeDecor, 5},
    {8, type_ObjectType107, 1},
    {8, type_Boss2Tiles, 2},
    {8, type_Boss2Decor, 1},
    {8, type_WarpPoint, 4},
    {10, type_ObjectType529, 1},
    {10, type_ObjectType536, 8},
    {10, type_Lava, 17},
    {10, type_LavaEmbers, 1},
    {10, type_LavaSpray, 1},
    {11, type_DirtW2, 1},
    {11, type_EarthBlock, 30},
    {11, type_ObjectType125, 2},
    {11, type_ObjectType115, 1},
    {11, type_CommonParticlesB, 1},
    {12, type_GroundW2, 1},
    {12, type_ObjectType115, 1},
    {12, type_FlagSocket, 1},
    {12, type_Flag, 1},
    {12, type_GoalFlag, 1},
    {12, type_Chain, 4},
    {12, type_TownBuilding, 4},
    {12, type_QuimboBox2, 1},
    {12, type_QuimboBox, 1},
    {12, type_QuimboDrill, 1},
    {12, type_QuimboPlayer, 1},
    {12, type_Camera, 1},
    {12, type_CameraFocus, 1},
    {12, type_ObjectType325, 1},
    {12, type_ObjectType60, 1},
    {12, type_ObjectType28, 1},
    {12, type_ObjectType82, 1},
    {12, type_ObjectType107, 1},
    {12, type_WormMask, 1},
    {12, type_SpeedTimerEnd, 1},
    {12, type_GrappleChain, 1},
    {13, type_CameraZone, 5},
    {13, type_LightGlow, 16},
    {13, type_ObjectType87, 2},
    {13, type_Solid, 13},
    {13, type_ObjectType303, 1},
    {13, type_ObjectType340, 1},
    {13, type_WormBoss, 1},
    {13, type_ObjectType469, 2},
    {13, type_WormWeakpoint, 1},
    {13, type_ObjectType371, 1},
    {13, type_MenuText, 1},
};
const TellingRow boss_telling[] = {
    {8, type_WormBody, 992, 879},          // WormBody 3, number 4
    {8, type_WormBody, 992, 789},          // WormBody 1, number 3
    {8, type_WormBody, 992, 701},          // WormBody 2, number 2
    {8, type_ObjectType105, 1151, 643},    // ObjectType105 1, right arm
    {8, type_ObjectType483, 833, 644},     // ObjectType483 1, left arm
    {8, type_WormAttackMarker, 906, 682},  // WormAttackMarker 1, left arm
    {8, type_ObjectType132, 1078, 680},    // ObjectType132 1, right arm
    {8, type_WormBody, 992, 701},          // WormBody 4, number 1, "Body2"
    {8, type_ObjectType97, 856, 741},      // ObjectType97 1, left arm
    {8, type_ObjectType192, 1128, 740},    // ObjectType192 1, right arm
    {8, type_WormDrill2, 894, 755},        // WormDrill2 1, left drill
    {8, type_WormDrill, 1089, 755},        // WormDrill 1, right drill
    {8, type_WormHead, 992, 749},          // WormHead 1, the worm
    {8, type_Boss2Particles, 993, 878},    // Boss2Particles 1
    {8, type_ObjectType107, 988, 980},     // ObjectType107 7, visible, 748 x 207
    {10, type_ObjectType529, 416, 971},    // ObjectType529 37, first instance of "Lava"
    {10, type_LavaEmbers, 1184, 976},      // LavaEmbers 18
    {10, type_LavaSpray, 1184, 968},       // LavaSpray 24
    {11, type_DirtW2, 0, 0},               // DirtW2 4, first instance of "Earth"
    {11, type_ObjectType125, 1090, 795},   // ObjectType125 2, follows the right drill
    {11, type_ObjectType125, 894, 795},    // ObjectType125 1, follows the left drill
    {11, type_ObjectType115, 0, 0},    // ObjectType115 2, again as the second instance of "Stage"
    {12, type_GroundW2, 0, 0},         // GroundW2 6, first instance of "Stage"
    {12, type_FlagSocket, 1716, 320},  // FlagSocket 1
    {12, type_Flag, 1716, 320},
    {12, type_GoalFlag, 1712, 268},   // GoalFlag 1
    {12, type_QuimboBox2, 244, 405},  // QuimboBox2 1
    {12, type_QuimboBox, 244, 405},
    {12, type_QuimboDrill, 244, 405},
    {12, type_QuimboPlayer, 237, 405},   // QuimboPlayer 2
    {12, type_Camera, 249, 374},         // Camera 1, followed by the view
    {12, type_CameraFocus, 263, 374},    // CameraFocus 1, main run, not tail
    {12, type_ObjectType325, 234, 316},  // ObjectType325 1, grapple part
    {12, type_ObjectType60, 234, 324},   // ObjectType60 1, grapple part
    {12, type_ObjectType28, 281, 324},   // ObjectType28 1, grapple part
    {12, type_ObjectType82, 256, 347},   // ObjectType82 1, grapple group
    {12, type_ObjectType107, 988, 980},  // ObjectType107 6, hidden, 748 x 58
    {12, type_WormMask, -197, 415},      // WormMask 1, last of the main run on "Stage"
    {13, type_ObjectType87, 902, 770},   // ObjectType87 1
    {13, type_ObjectType87, 1082, 770},
    {13, type_ObjectType303, 902, 622},  // ObjectType303 1
    {13, type_ObjectType340, 1082, 622},
    {13, type_WormBoss, 992, 749},       // WormBoss 1
    {13, type_ObjectType469, 893, 764},  // ObjectType469 1
    {13, type_ObjectType469, 1091, 764},
    {13, type_WormWeakpoint, 992, 774.25},  // WormWeakpoint 1
    {13, type_ObjectType371, 992, 774},     // ObjectType371 1
    {13, type_MenuText, -69, 252},          // MenuText 31, last instance of "Overlay"
    {12, type_SpeedTimerEnd, 244, 405},     // SpeedTimerEnd 1, tail
    {12, type_GrappleChain, 256, 347},      // GrappleChain 1, tail
};

// Camera zones on "Overlay", in placement order.
const std::pair<double, double> planes_zones[] = {
    {5792, 2480}, {2496, 2480}, {752, 2480},  {336, 2432},  {1264, 2480}, {1040, 2480},
    {1664, 2478}, {1664, 2302}, {1584, 2625}, {1950, 2480}, {3568, 2480}, {4320, 2480},
    {4864, 2480}, {6752, 2568}, {6928, 2328}, {7296, 2480}, {6608, 2376}, {6544, 2208},
    {6480, 2376}, {6688, 1952}, {6752, 2096}, {6992, 2208}, {6800, 2176}, {6864, 2096},
    {7200, 2000}, {7984, 2048}, {9472, 2048}};
const std::pair<double, double> boss_zones[] = {
    {400, 864}, {1008, 784}, {336, 680}, {384, 504}, {176, 504}};

// Container member types in child-slot order, in the order their groups are linked.
struct ContainerExpect {
    std::vector<int32_t> members;
};
const std::vector<ContainerExpect> planes_containers = {
    {{type_KnifeCook, type_ChefKnife}},
    {{type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox, type_QuimboBox2}},
    {{type_GrappleChain, type_ObjectType82}},
    {{type_AirshipHull, type_AirshipPanel}},
    {{type_NarCook, type_ThrownKnife}},
    {{type_StickerImage, type_Sticker}},
};
const std::vector<ContainerExpect> boss_containers = {
    {{type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox, type_QuimboBox2}},
    {{type_GrappleChain, type_ObjectType82}},
    {{type_StickerImage, type_Sticker}},
};

// A run of one On created trigger over consecutive placements.
struct TriggerRun {
    LayoutTrigger trigger;
    int32_t count;
};

struct LayoutCase {
    const char* name;
    int32_t frame;
    int32_t width, height, left, top, right, bottom;
    int32_t grid_columns, grid_rows;  // broadphase cells of 256 x 256 per layer
    uint32_t sheets;                  // the included-sheet set after the layout start
    const LayerExpect* layers;
    int32_t layer_count;
    const TypeCount* counts;
    size_t count_rows;
    const TellingRow* telling;
    size_t telling_rows;
    const std::pair<double, double>* zones;
    size_t zone_count;
    const std::vector<ContainerExpect>* containers;
    // Placements of layers 0 to 13 in the main run; the tail's own members on those layers.
    int32_t own_placements, own_tail;
    // The overlay set's glyphs on this layout's interface layers.
    int32_t glyphs;
    // Every instance of the layout, the tail included.
    int32_t total;
    // The main run's triggers on layers 0 to 13, then the overlay glyphs, then the tail's.
    std::vector<TriggerRun> own_triggers;
    TriggerRun tail_trigger;
    const LayoutDesc& (*desc)();
};

const LayoutCase cases[] = {
    {.name = "2-4Planes", .frame = 18, .width = 13000, .height = 3008,
     .left = -641, .top = -63, .right = 13000, .bottom = 3008, .grid_columns = 54, .grid_rows = 12,
     .sheets = (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global),
     .layers = planes_layers, .layer_count = std::size(planes_layers),
     .counts = planes_counts, .count_rows = std::size(planes_counts),
     .telling = planes_telling, .telling_rows = std::size(planes_telling),
     .zones = planes_zones, .zone_count = std::size(planes_zones),
     .containers = &planes_containers, .own_placements = 700, .own_tail = 15, .glyphs = 5,
     .total = 843, .own_triggers = {{on_created_Collectible, 33}, {on_created_QuimboDrill, 1}},
     .tail_trigger = {on_created_ChefKnife, 9}, .desc = layout_desc_2_4Planes},
    {.name = "2-Boss", .frame = 20, .width = 2880, .height = 1088,
     .left = -641, .top = -199, .right = 2880, .bottom = 1170, .grid_columns = 14, .grid_rows = 6,
     .sheets = (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) |
               (1u << sheet_2_BossES),
     .layers = boss_layers, .layer_count = std::size(boss_layers),
     .counts = boss_counts, .count_rows = std::size(boss_counts),
     .telling = boss_telling, .telling_rows = std::size(boss_telling),
     .zones = boss_zones, .zone_count = std::size(boss_zones),
     .containers = &boss_containers, .own_placements = 288, .own_tail = 2, .glyphs = 35,
     .total = 528, .own_triggers = {{on_created_QuimboDrill, 1}},
     .tail_trigger = {nullptr, 0}, .desc = layout_desc_2_Boss},
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

constexpr OverlayLayer overlay_order[] = {OverlayLayer::Mask,        OverlayLayer::UI,
                                          OverlayLayer::Pause,       OverlayLayer::OptionsBase,
                                          OverlayLayer::Options,     OverlayLayer::Controls,
                                          OverlayLayer::InputConfirm};
// Placements of each overlay run once the set is built.
constexpr size_t overlay_run_sizes[] = {1, 95, 29, 7, 50, 46, 7};
constexpr int32_t first_overlay_layer = 14;

using Points = std::vector<std::pair<double, double>>;

int32_t count_of(const std::vector<FrameObject*>& objects, int32_t type) {
    return static_cast<int32_t>(std::count_if(objects.begin(), objects.end(),
                                              [&](FrameObject* o) { return o->type_id == type; }));
}

struct World2LayoutTest : ::testing::TestWithParam<LayoutCase> {
    Frames& f = make_scene(0);
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    // Enters the layout as the frame switch does, without the tick's events (which move the
    // player's companions and the particles that follow the view): the layout as placed.
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame);
    }
    // Every instance on the layouts's layers, in layer order and placement order.
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
};

TEST_P(World2LayoutTest, FrameSettingsAndLayersAreTheLayoutsOwn) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    EXPECT_EQ(text(f.current_frame->name), c.name);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.grid_left, c.left);
    EXPECT_EQ(f.grid_top, c.top);
    EXPECT_EQ(f.grid_right, c.right);
    EXPECT_EQ(f.grid_bottom, c.bottom);
    EXPECT_TRUE(f.unbounded_scrolling);
    EXPECT_EQ(frame_state(f).included_sheets & sheet_bits_mask, c.sheets);
    EXPECT_EQ(f.layout_effect_bits, 0u);
    ASSERT_NE(f.layout_effect_params, nullptr);
    EXPECT_EQ(f.layout_effect_params->chain_id, 0);

    ASSERT_EQ(f.layer_count(), c.layer_count);
    int32_t mapped = 0;
    for (int32_t id = 0; id < layer_id_count; ++id) mapped += f.layer_remap[id] != -1;
    EXPECT_EQ(mapped, c.layer_count);
    for (int32_t i = 0; i < c.layer_count; ++i) {
        const LayerExpect& e = c.layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        EXPECT_EQ(l.index, i);
        EXPECT_EQ(l.grid.columns(), c.grid_columns);
        EXPECT_EQ(l.grid.rows(), c.grid_rows);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        EXPECT_EQ(l.red, 1.0f);
        if (e.background >= 0) {
            EXPECT_EQ(l.background_red, (e.background >> 16) & 0xFF);
            EXPECT_EQ(l.background_green, (e.background >> 8) & 0xFF);
            EXPECT_EQ(l.background_blue, e.background & 0xFF);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        if (e.warp == nullptr) {
            EXPECT_EQ(l.effect_params->used_count(), 0);
            continue;
        }
        // Parameter index p of the effect at chain position 0 is keyed p << 16.
        const double expected[] = {e.warp->freq_x, e.warp->freq_y,  e.warp->amp_x,
                                   e.warp->amp_y,  e.warp->speed_x, e.warp->speed_y};
        EXPECT_EQ(l.effect_params->used_count(), 6);
        for (int32_t p = 0; p < 6; ++p) {
            EXPECT_EQ(l.effect_params->get(p << 16, -1.0), expected[p]) << "parameter " << p;
        }
    }
}

TEST_P(World2LayoutTest, EachLayerHoldsItsTypesInTheirNumbers) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    std::vector<int32_t> listed(first_overlay_layer, 0);
    for (size_t r = 0; r < c.count_rows; ++r) {
        const TypeCount& row = c.counts[r];
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(row.layer));
        EXPECT_EQ(count_of(on_layer, row.type), row.count)
            << "layer " << row.layer << ", type " << row.type;
        listed[row.layer] += row.count;
    }
    // No type beyond the listed ones: each layer's total is the sum of its rows.
    int32_t own = 0;
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        EXPECT_EQ(static_cast<int32_t>(in_z_order(f.layer(i)).size()), listed[i]) << "layer " << i;
        own += listed[i];
    }
    EXPECT_EQ(own, c.own_placements + c.own_tail);
    EXPECT_EQ(static_cast<int32_t>(all_in_order().size()), c.total);

    // The interface layers hold the overlay set's runs; "UI" adds one sticker per sticker image.
    const int32_t overlay_layers = c.layer_count - first_overlay_layer;
    for (int32_t j = 0; j < overlay_layers; ++j) {
        const int32_t index = first_overlay_layer + j;
        const LayoutRun run = level_overlay_run(overlay_order[j], index);
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(index));
        const int32_t stickers = count_of(on_layer, type_StickerImage);
        EXPECT_EQ(count_of(on_layer, type_Sticker), stickers);
        EXPECT_EQ(on_layer.size(), run.count + static_cast<size_t>(stickers)) << "layer " << index;
        EXPECT_EQ(run.count, overlay_run_sizes[j]) << "layer " << index;
        EXPECT_EQ(stickers, overlay_order[j] == OverlayLayer::UI ? 3 : 0);
    }
}

TEST_P(World2LayoutTest, TypesFirstAppearOnEachLayerInTheListedOrder) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    for (int32_t layer = 0; layer < first_overlay_layer; ++layer) {
        std::vector<int32_t> listed, seen;
        for (size_t r = 0; r < c.count_rows; ++r) {
            if (c.counts[r].layer == layer) listed.push_back(c.counts[r].type);
        }
        for (FrameObject* o : in_z_order(f.layer(layer))) {
            if (std::find(seen.begin(), seen.end(), o->type_id) == seen.end()) {
                seen.push_back(o->type_id);
            }
        }
        EXPECT_EQ(seen, listed) << "layer " << layer;
    }
}

TEST_P(World2LayoutTest, TellingPlacementsComeInOrderAtTheirPositions) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    // Each layer's telling rows are a subsequence of its instances in placement order.
    for (int32_t layer = 0; layer < first_overlay_layer; ++layer) {
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(layer));
        size_t at = 0;
        for (size_t r = 0; r < c.telling_rows; ++r) {
            const TellingRow& p = c.telling[r];
            if (p.layer != layer) continue;
            while (at < on_layer.size() && !(on_layer[at]->type_id == p.type &&
                                             on_layer[at]->x == p.x && on_layer[at]->y == p.y)) {
                ++at;
            }
            EXPECT_LT(at, on_layer.size()) << "row " << r << ": type " << p.type << " at (" << p.x
                                           << ", " << p.y << ") missing or out of order";
            if (at < on_layer.size()) ++at;
        }
    }
    std::vector<FrameObject*> overlay = in_z_order(f.layer(13));
    Points zones;
    for (FrameObject* o : overlay) {
        if (o->type_id == type_CameraZone) zones.emplace_back(o->x, o->y);
    }
    const Points expected_zones(c.zones, c.zones + c.zone_count);
    EXPECT_EQ(zones, expected_zones);

    // Every placement lies within the instance bounds.
    for (FrameObject* o : all_in_order()) {
        EXPECT_GE(o->x, c.left);
        EXPECT_LE(o->x, c.right);
        EXPECT_GE(o->y, c.top);
        EXPECT_LE(o->y, c.bottom);
    }
}

TEST_P(World2LayoutTest, ContainerGroupsAreCompletedInTheTailAndLinkedInSlotOrder) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    const std::vector<FrameObject*> all = all_in_order();
    for (const ContainerExpect& container : *c.containers) {
        const size_t n = container.members.size();
        std::vector<std::vector<FrameObject*>> of_type(n);
        for (FrameObject* o : all) {
            for (size_t m = 0; m < n; ++m) {
                if (o->type_id == container.members[m]) of_type[m].push_back(o);
            }
        }
        // Every group is complete: one instance of each member type per group.
        for (size_t m = 1; m < n; ++m) {
            EXPECT_EQ(of_type[m].size(), of_type[0].size()) << "member " << container.members[m];
        }
        for (size_t g = 0; g < of_type[0].size(); ++g) {
            for (size_t m = 0; m < n; ++m) {
                if (g >= of_type[m].size()) continue;
                FrameObject* member = of_type[m][g];
                for (size_t slot = 0; slot < n; ++slot) {
                    EXPECT_EQ(member->children[slot],
                              g < of_type[slot].size() ? of_type[slot][g] : nullptr)
                        << "container of " << container.members[0] << ", group " << g << ", member "
                        << m << ", slot " << slot;
                }
                for (size_t slot = n; slot < frame_object_slots; ++slot) {
                    EXPECT_EQ(member->children[slot], nullptr);
                }
            }
        }
    }
}

TEST_P(World2LayoutTest, TheTailComesLastOnItsLayersAtItsGroupsFirstMember) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    ASSERT_GE(stage.size(), 2u);
    if (c.frame == 18) {
        // Seven knives for the cooks of "Stage", then the player group, grapple and airship.
        ASSERT_GE(stage.size(), 13u);
        std::vector<FrameObject*> cooks;
        for (FrameObject* o : stage) {
            if (o->type_id == type_KnifeCook) cooks.push_back(o);
        }
        ASSERT_EQ(cooks.size(), 7u);
        const FrameObject* const* tail = &stage[stage.size() - 13];
        for (int32_t i = 0; i < 7; ++i) {
            EXPECT_EQ(tail[i]->type_id, type_ChefKnife);
            EXPECT_EQ(tail[i]->x, cooks[i]->x);
            EXPECT_EQ(tail[i]->y, cooks[i]->y);
        }
        const int32_t rest[] = {type_CameraFocus, type_SpeedTimerEnd, type_QuimboBox,
                                type_QuimboBox2,  type_GrappleChain,  type_AirshipPanel};
        const double rest_x[] = {340, 340, 340, 340, 343, 7963};
        const double rest_y[] = {2518, 2518, 2518, 2518, 2450, 2025};
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(tail[7 + i]->type_id, rest[i]);
            EXPECT_EQ(tail[7 + i]->x, rest_x[i]);
            EXPECT_EQ(tail[7 + i]->y, rest_y[i]);
        }
        // The two cooks of "StageBG" get their knives there, after everything else on it.
        std::vector<FrameObject*> back = in_z_order(f.layer(8));
        ASSERT_GE(back.size(), 4u);
        EXPECT_EQ(back[back.size() - 2]->type_id, type_ChefKnife);
        EXPECT_EQ(back[back.size() - 2]->x, 3881);
        EXPECT_EQ(back.back()->type_id, type_ChefKnife);
        EXPECT_EQ(back.back()->x, 4099);
        EXPECT_EQ(back.back()->y, 2596);
    } else {
        EXPECT_EQ(stage[stage.size() - 3]->type_id, type_WormMask);
        EXPECT_EQ(stage[stage.size() - 2]->type_id, type_SpeedTimerEnd);
        EXPECT_EQ(stage[stage.size() - 2]->x, 244);
        EXPECT_EQ(stage[stage.size() - 2]->y, 405);
        EXPECT_EQ(stage.back()->type_id, type_GrappleChain);
        EXPECT_EQ(stage.back()->x, 256);
        EXPECT_EQ(stage.back()->y, 347);
    }
    // The stickers come last on "UI", each at its image's position, in the images' order.
    std::vector<FrameObject*> ui = in_z_order(f.layer(15));
    std::vector<FrameObject*> images, stickers;
    for (FrameObject* o : ui) {
        (o->type_id == type_StickerImage ? images : stickers).push_back(o);
    }
    stickers.erase(std::remove_if(stickers.begin(), stickers.end(),
                                  [](FrameObject* o) { return o->type_id != type_Sticker; }),
                   stickers.end());
    ASSERT_EQ(stickers.size(), images.size());
    for (size_t i = 0; i < stickers.size(); ++i) {
        EXPECT_EQ(ui[ui.size() - stickers.size() + i], stickers[i]);
        EXPECT_EQ(stickers[i]->x, images[i]->x);
        EXPECT_EQ(stickers[i]->y, images[i]->y);
    }
}

TEST_P(World2LayoutTest, OnCreatedTriggersFollowPlacementOrder) {
    const LayoutCase& c = GetParam();
    // The trigger of every main-run placement, in placement order, as runs of one trigger.
    const LayoutDesc& d = c.desc();
    std::vector<TriggerRun> seen;
    for (int32_t r = 0; r < d.run_count; ++r) {
        for (size_t k = 0; k < d.runs[r].count; ++k) {
            LayoutTrigger t = d.runs[r].placements[k].on_created;
            if (t == nullptr) continue;
            if (seen.empty() || seen.back().trigger != t) seen.push_back({t, 0});
            ++seen.back().count;
        }
    }
    std::vector<TriggerRun> expected = c.own_triggers;
    expected.push_back({on_created_InputGlyph, c.glyphs});
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].trigger, expected[i].trigger) << i;
        EXPECT_EQ(seen[i].count, expected[i].count) << i;
    }
    // The tail's trigger belongs to its container member; no other member has one.
    int32_t members_with_trigger = 0;
    for (int32_t k = 0; k < d.container_count; ++k) {
        const LayoutContainer& container = *d.containers[k];
        for (int32_t m = 0; m < container.member_count; ++m) {
            if (container.members[m].on_created == nullptr) continue;
            ++members_with_trigger;
            EXPECT_EQ(container.members[m].on_created, c.tail_trigger.trigger);
        }
    }
    EXPECT_EQ(members_with_trigger, c.tail_trigger.trigger != nullptr ? 1 : 0);

    // The slot keeps the instance of the last trigger: the last tail knife, else the last glyph
    // of the overlay set.
    enter(c.frame);
    const FrameObject* last = frame_state(f).trigger_instance;
    ASSERT_NE(last, nullptr);
    if (c.tail_trigger.trigger != nullptr) {
        std::vector<FrameObject*> stage = in_z_order(f.layer(12));
        std::vector<FrameObject*> knives;
        for (FrameObject* o : stage) {
            if (o->type_id == type_ChefKnife) knives.push_back(o);
        }
        ASSERT_FALSE(knives.empty());
        EXPECT_EQ(last, knives.back());
    } else {
        EXPECT_EQ(last->type_id, type_InputGlyph);
        EXPECT_EQ(last->layer, &f.layer(c.layer_count - 1));
    }
}

TEST_P(World2LayoutTest, ReenteringRebuildsTheSameLayout) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    auto snapshot = [&] {
        std::vector<std::tuple<int32_t, int32_t, double, double>> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            for (FrameObject* o : in_z_order(f.layer(i)))
                out.emplace_back(i, o->type_id, o->x, o->y);
        }
        return out;
    };
    const auto first = snapshot();
    enter(c.frame);
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(f.layer(9).instance_count, 0);  // "Smoke" is set up and stays empty
}

INSTANTIATE_TEST_SUITE_P(Layouts, World2LayoutTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.frame == 18 ? std::string("Planes")
                                                           : std::string("Boss");
                         });

// 2-4Planes: every plane hangs exactly one arm length below an arm at its x; each thrower's knife
// is placed right after it, five units higher.
TEST(World2Layouts, PlanesHangBelowTheirArmsAndKnivesFollowTheirThrowers) {
    Frames& f = make_scene(0);
    f.requested_frame = 18;
    f.update(1.0 / 60.0);
    std::vector<FrameObject*> stage = in_z_order(f.layer(12));
    std::vector<FrameObject*> planes, arms;
    for (FrameObject* o : stage) {
        if (o->type_id == type_NarPlane) planes.push_back(o);
        if (o->type_id == type_ObjectType265) arms.push_back(o);
    }
    ASSERT_EQ(planes.size(), 6u);
    ASSERT_EQ(arms.size(), 6u);
    for (size_t i = 0; i < planes.size(); ++i) {
        EXPECT_EQ(arms[i]->x, planes[i]->x);
        const double length = planes[i]->y - arms[i]->y;
        EXPECT_TRUE(length == 379 || length == 435 || length == 438) << length;
    }
    std::vector<FrameObject*> overlay = in_z_order(f.layer(13));
    int32_t throwers = 0;
    for (size_t i = 0; i < overlay.size(); ++i) {
        if (overlay[i]->type_id != type_NarCook) continue;
        ++throwers;
        ASSERT_LT(i + 1, overlay.size());
        EXPECT_EQ(overlay[i + 1]->type_id, type_ThrownKnife);
        EXPECT_EQ(overlay[i + 1]->x, overlay[i]->x);
        EXPECT_EQ(overlay[i + 1]->y, overlay[i]->y - 5);
    }
    EXPECT_EQ(throwers, 4);
    f.set_frame(0);
    make_scene(0);
}

// 2-Boss: the order of "Overlay" around the zones, which the worm's sheet relies on finding.
TEST(World2Layouts, BossOverlayOpensWithTwoZonesAndPutsTheThirdAfterTheWorm) {
    Frames& f = make_scene(0);
    f.requested_frame = 20;
    f.update(1.0 / 60.0);
    std::vector<FrameObject*> overlay = in_z_order(f.layer(13));
    ASSERT_EQ(overlay.size(), 44u);
    EXPECT_EQ(overlay[0]->type_id, type_CameraZone);
    EXPECT_EQ(overlay[1]->type_id, type_CameraZone);
    auto boss = std::find_if(overlay.begin(), overlay.end(),
                             [](FrameObject* o) { return o->type_id == type_WormBoss; });
    ASSERT_LT(boss + 4, overlay.end());
    EXPECT_EQ(boss[1]->type_id, type_CameraZone);
    EXPECT_EQ(boss[2]->type_id, type_Solid);
    EXPECT_EQ(boss[3]->type_id, type_CameraZone);
    EXPECT_EQ(boss[4]->type_id, type_CameraZone);
    EXPECT_EQ(overlay.back()->type_id, type_MenuText);
    // The first instance of "Lava", "Earth" and "Stage".
    EXPECT_EQ(in_z_order(f.layer(10)).front()->type_id, type_ObjectType529);
    EXPECT_EQ(in_z_order(f.layer(11)).front()->type_id, type_DirtW2);
    EXPECT_EQ(in_z_order(f.layer(12)).front()->type_id, type_GroundW2);
    f.set_frame(0);
    make_scene(0);
}

}  // namespace
