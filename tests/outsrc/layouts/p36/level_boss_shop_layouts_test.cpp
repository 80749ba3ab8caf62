// Layouts "3-3", "3-Boss", "3-Shop", "4-Boss" and "4-Shop" entered through the frame switch:
// frame settings and layers, the number of instances on every layer, telling rows in draw order,
// the tail each layout's containers add in front of their layers, the container links, and the
// On created triggers. One row of `cases` per layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

class FrameObject;
// The level overlay set's rows under the names these layouts' descriptions give them.
FrameObject* create_HudBadge_1(double x, double y);
FrameObject* create_ObjectType140_1(double x, double y);
FrameObject* create_HealthMeterOverlay_1(double x, double y);
FrameObject* create_ObjectType34_1(double x, double y);
FrameObject* create_SaveIcon_2(double x, double y);
FrameObject* create_ObjectType470_2(double x, double y);
FrameObject* create_DevModeIcon_2(double x, double y);
FrameObject* create_ObjectType301_2(double x, double y);
FrameObject* create_ShadeStrip_42(double x, double y);
FrameObject* create_ObjectType272_42(double x, double y);
FrameObject* create_ShadeStrip_46(double x, double y);
FrameObject* create_ObjectType272_46(double x, double y);
FrameObject* create_ShadeStrip_48(double x, double y);
FrameObject* create_ObjectType272_48(double x, double y);
FrameObject* create_ShadeStrip_58(double x, double y);
FrameObject* create_ObjectType272_58(double x, double y);

namespace {

constexpr int32_t none = -1;

struct LayerRow {
    int32_t id;
    const char* name;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t background;  // 0xRRGGBB filled, or none
    uint64_t effect_key;
    int32_t chain;
    int32_t count;  // instances the layout puts on the layer, its tail included
};

// An instance found on `layer`, searching in draw order from just after the previous row's hit
// on the same layer; `index` pins its draw position when not `none`.
struct Row {
    int32_t layer;
    int32_t index;
    int32_t type;
    double x, y;
};

// The container group of the `nth` instance of `type` on `layer`: the member types in child
// slot order and, when given, each member's position relative to that instance (a completed
// member stands where the group's first placed member stands).
struct Group {
    int32_t layer;
    int32_t type;
    int32_t nth;
    std::vector<int32_t> members;
    std::vector<std::pair<double, double>> offsets = {};
};

const std::vector<std::pair<double, double>> at_one_spot2 = {{0, 0}, {0, 0}};
const std::vector<std::pair<double, double>> at_one_spot4 = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};

struct Case {
    const char* name;
    int32_t frame;
    int32_t width, height;
    int32_t left, top, right, bottom;
    int32_t grid_columns, grid_rows;
    uint32_t sheets;
    std::vector<LayerRow> layers;
    // Effect parameters of one layer (position | index << 16, value), in any order.
    int32_t params_layer;
    std::vector<std::pair<int32_t, double>> params;
    std::vector<Row> rows;
    // The frontmost instances of a layer, back to front, each the last ones of its layer.
    std::vector<Row> tail;
    std::vector<Group> groups;
    int32_t collectibles, drills, glyphs;  // instances the On created triggers run for
    std::vector<std::pair<int32_t, int32_t>> totals;  // (type, instances over all layers)
};

constexpr uint32_t global_sheets =
    (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global);

// The level overlay set's seven layers, from "Mask" (opacity 0.4, effect 16 on chain 1) to
// "InputConfirm"; `mask_above_ui` swaps the first two.
std::vector<LayerRow> overlay_layers(bool mask_above_ui) {
    const LayerRow mask = {42, "Mask", 0, 0, true, 0.4f, false, none, 16, 1, 1};
    const LayerRow ui = {43, "UI", 0, 0, true, 1.0f, false, none, 0, 0, 98};
    std::vector<LayerRow> rows;
    if (mask_above_ui) {
        rows = {ui, mask};
    } else {
        rows = {mask, ui};
    }
    const std::vector<LayerRow> rest = {
        {44, "Pause", 0, 0, false, 1.0f, false, none, 0, 0, 29},
        {26, "OptionsBase", 0, 0, false, 1.0f, false, none, 0, 0, 7},
        {27, "Options", 0, 0, true, 1.0f, true, none, 0, 0, 50},
        {28, "Controls", 0, 0, true, 1.0f, false, none, 0, 0, 46},
        {29, "InputConfirm", 0, 0, false, 1.0f, false, none, 0, 0, 7},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

std::vector<LayerRow> join(std::vector<LayerRow> a, const std::vector<LayerRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three stickers that pair with the set's sticker images, last on "UI".
std::vector<Row> stickers(int32_t ui) {
    return {{ui, none, type_Sticker, 459, 151},
            {ui, none, type_Sticker, 343, 146},
            {ui, none, type_Sticker, 236, 156}};
}

std::vector<Row> concat(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<int32_t> player = {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd,
                                     type_QuimboBox, type_QuimboBox2};
const std::vector<int32_t> grapple = {type_GrappleChain, type_GrappleChainEnd};
const std::vector<int32_t> sticker_pair = {type_StickerImage, type_Sticker};

// Parallax rates as the single-precision values they were authored as.
constexpr double p05 = 0.0500000007451, p1 = 0.10000000149, p15 = 0.15000000596;
constexpr double p45 = 0.449999988079, p8 = 0.800000011921, p85 = 0.850000023842;
constexpr double p94 = 0.939999997616, p96 = 0.959999978542;

const Case cases[] = {
    {"3-3", 24, 13440, 3488, -779, -199, 25597, 3806, 104, 16,
     global_sheets | (1u << sheet_3_3ES),
     join(
         {
             {41, "Sky", 0, 0, true, 1.0f, false, 0x789199, 0, 0, 0},
             {55, "PX7", p05, 0.40000000596, true, 1.0f, false, none, 0, 0, 1},
             {46, "PX6", p1, 0.649999976158, true, 1.0f, false, none, 0, 0, 1},
             {47, "PX5", p15, p85, true, 1.0f, false, none, 0, 0, 4},
             {48, "PX4", p8, p8, true, 1.0f, false, none, 0, 0, 5},
             {61, "OceanBG", 1, 1, true, 1.0f, false, none, 0, 0, 1},
             {49, "PX3", p85, p85, true, 1.0f, false, none, 0, 0, 47},
             {50, "PX2", p94, p94, true, 1.0f, false, none, 0, 0, 27},
             {51, "PX1", p96, p96, true, 1.0f, true, none, 0, 0, 12},
             {9, "StageBG", 1, 1, true, 1.0f, false, none, 0, 0, 445},
             {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0, 0},
             {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0, 186},
             {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0, 59},
             {53, "Water", 1, 1, true, 1.0f, false, none, 224, 14, 9},
             {54, "Overlay", 1, 1, true, 1.0f, true, none, 0, 0, 284},
             {42, "Mask", 0, 0, true, 0.4f, false, none, 16, 1, 1},
             {62, "Ice", 0, 0, true, 1.0f, false, none, 0, 0, 1},
         },
         [] {
             std::vector<LayerRow> set = overlay_layers(false);
             set.erase(set.begin());  // "Mask" stands below "Ice" here
             return set;
         }()),
     13,
     {{0, 0.1}, {1 << 16, 0.3}, {2 << 16, 0.3}, {3 << 16, 2}, {4 << 16, 4}, {5 << 16, 7},
      {6 << 16, 180}, {7 << 16, 400}, {8 << 16, 0.3}},
     {
         // A nine-patch starts at its position truncated toward zero.
         {3, 0, type_Sb10Panel, -777, 1396},
         {5, 0, type_Stage33Panel, 0, 1634},
         {9, 0, type_DriftBgB, -50, -120},
         {9, none, type_WarpPoint, 720, 1460},
         {9, none, type_WarpPoint, 13140, 1152},
         {9, none, type_BgLandmark, 8256, 3120},
         {9, none, type_JumpThruPlatform, 8256, 3186},
         // The first collectible and jelly blob pair, the blob in front of its coin.
         {9, none, type_Collectible, 1513, 1652},
         {9, none, type_JellyBlob, 1513, 1653},
         {9, none, type_Collectible, 12454, 1142},
         {9, 441, type_JellyBlob, 12454, 1137},
         {11, 0, type_DirtW3, 0, 0},
         {11, 1, type_ScreenFill, 0, 0},
         {11, none, type_Collectible, 5693, 1638},
         {11, none, type_Collectible, 5639, 1634},
         {11, none, type_Collectible, 5689, 1709},
         {11, none, type_Collectible, 8031, 3135},
         {11, 185, type_Collectible, 543, 1551},
         {12, 0, type_Stage32Tilemap, 0, 0},
         {12, 1, type_ScreenFill, 0, 0},
         {12, none, type_GoalFlag, 13294, 1167},
         {12, none, type_QuimboPlayer, 710, 1353},
         {12, 56, type_Solid, 8246, 3046},
         {13, 1, type_Water, 0, 1632},
         {14, 0, type_CommonPanel, 0, 2345},
         // Two camera zones on one spot.
         {14, 7, type_CameraZone, 1328, 1568},
         {14, 8, type_CameraZone, 1328, 1568},
         {14, none, type_AnchoredZone, 12344, 1824},
         {14, none, type_ZoneAnchor, 12344, 1792},
         {14, none, type_AnchoredZone, 1440, 1808},
         {14, none, type_ZoneAnchor, 1450, 1776},
         {14, 283, type_CameraZone, 11408, 1120},
         {15, 0, type_ScreenMask, 0, 0},
         {16, 0, type_IceOverlay, 320, 182},
     },
     concat(
         {
             {9, none, type_GrappleAnchor2, 11858, 1345},
             {9, none, type_GrappleAnchor2, 11200, 1569},
             {9, none, type_GrappleAnchor2, 9984, 1090},
             {12, none, type_SpeedTimerEnd, 717, 1353},
             {12, none, type_GrappleChain, 731, 1293},
         },
         stickers(17)),
     {
         // Parts hang below the spawner: A 2 right and 85 down, C 16 and 79, B -11 and 83.
         {9, type_NarlingSpawner, 0,
          {type_NarlingSpawner, type_NarlingSpawnerPartA, type_NarlingSpawnerPartC,
           type_NarlingSpawnerPartB},
          {{0, 0}, {2, 85}, {16, 79}, {-11, 83}}},
         {9, type_NarlingSpawner, 2,
          {type_NarlingSpawner, type_NarlingSpawnerPartA, type_NarlingSpawnerPartC,
           type_NarlingSpawnerPartB}},
         {9, type_Mortar, 0, {type_GrappleAnchor2, type_Mortar}, at_one_spot2},
         {9, type_Mortar, 2, {type_GrappleAnchor2, type_Mortar}, at_one_spot2},
         {12, type_QuimboPlayer, 0, player},
         {12, type_GrappleChainEnd, 0, grapple, at_one_spot2},
         {17, type_StickerImage, 2, sticker_pair, at_one_spot2},
     },
     303, 1, 35,
     {{type_JellyBlob, 116}, {type_CameraZone, 72}, {type_AnchoredZone, 89}, {type_ZoneAnchor, 89},
      {type_Fish, 13}, {type_GrappleAnchor2, 3}, {type_Mortar, 3}, {type_WarpPoint, 20},
      {type_Sticker, 3}}},

    {"3-Boss", 27, 13000, 1664, -1526, -785, 25916, 14650, 108, 61,
     global_sheets | (1u << sheet_3_BossES),
     join(join(
              {
                  {41, "Sky", 0, 0, true, 1.0f, false, 0x789199, 0, 0, 0},
                  {55, "PX7", p05, p05, true, 1.0f, false, none, 0, 0, 1},
                  {46, "PX6", p1, p1, true, 1.0f, false, none, 0, 0, 1},
                  {63, "ArenaBack", 1, 1, true, 1.0f, false, none, 0, 0, 1},
                  {59, "PX53", p15, p15, true, 1.0f, false, none, 0, 0, 2},
                  {60, "PX52", 0.25, 0.25, true, 1.0f, false, none, 0, 0, 2},
                  {47, "PX5", p45, p45, true, 1.0f, false, none, 0, 0, 15},
                  {48, "PX4", p8, p8, true, 1.0f, false, none, 0, 0, 4},
                  {49, "PX3", p85, p85, true, 1.0f, false, none, 0, 0, 12},
                  {50, "PX2", p94, p94, true, 1.0f, false, none, 0, 0, 2},
                  {51, "PX1", p96, p96, true, 1.0f, true, none, 0, 0, 2},
                  {9, "StageBG", 1, 1, true, 1.0f, true, none, 0, 0, 104},
                  {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0, 0},
                  {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0, 12},
                  {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0, 145},
                  {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0, 60},
              },
              overlay_layers(false)),
          {{17, "Black", 1, 1, false, 1.0f, false, 0x0E1D1E, 0, 0, 0}}),
     none,
     {},
     {
         {6, 1, type_SceneryProp, 1613.83996582, 850.539978027},
         {11, 0, type_SceneryProp, 664, 116},
         {11, none, type_Boss3Prop, 1423, 1559},
         {11, 103, type_CheckpointTrigger, 4, 4},
         {13, 1, type_ScreenFill, 0, 0},
         {13, 11, type_Collectible, 5118, 1397},
         {14, 0, type_GroundW3, 0, 0},
         {14, 1, type_ScreenFill, 0, 0},
         {14, none, type_RailSegment, 543.049987793, 258.299987793},
         {14, none, type_Mint, 870, 1356},
         {14, 133, type_GrappleChainEnd, 321, 43},
         {15, 0, type_CameraZone, 5664, 1360},
         {15, 2, type_DriftBgB, -20, -350},
         {15, 6, type_TallZone, 112, 1360},
         {15, 59, type_MenuText, 160, 744},
     },
     concat(
         {
             {14, none, type_NarMobile, 1280, 1529},
             {14, none, type_Stage32DecorB, 1280, 1529},
             {14, none, type_Stage32Decor, 1280, 1529},
             {14, none, type_NarMobile, 2944, 1529},
             {14, none, type_Stage32DecorB, 2944, 1529},
             {14, none, type_Stage32Decor, 2944, 1529},
             {14, none, type_NarMobile, 3331, 1529},
             {14, none, type_Stage32DecorB, 3331, 1529},
             {14, none, type_Stage32Decor, 3331, 1529},
             {14, none, type_SpeedTimerEnd, 511, 1200},
             {14, none, type_GrappleChain, 321, 43},
         },
         stickers(17)),
     {
         {14, type_NarMobileBody, 0,
          {type_NarMobile, type_Stage32DecorB, type_Stage32Decor, type_NarMobileBody},
          at_one_spot4},
         {14, type_NarMobileBody, 2,
          {type_NarMobile, type_Stage32DecorB, type_Stage32Decor, type_NarMobileBody},
          at_one_spot4},
         {14, type_QuimboBox2, 0, player},
         {14, type_GrappleChainEnd, 0, grapple, at_one_spot2},
         {17, type_StickerImage, 0, sticker_pair, at_one_spot2},
     },
     6, 1, 35,
     {{type_NarMobile, 3}, {type_NarMobileBody, 3}, {type_RailSegment, 14}, {type_ConvoyCargo, 16},
      {type_Townsfolk, 8}, {type_Sticker, 3}}},

    {"3-Shop", 28, 13000, 3008, -1709, -1040, 24949, 3418, 105, 18,
     global_sheets | (1u << sheet_ShopES),
     join(
         {
             {41, "Sky", 0, 0, true, 1.0f, false, 0x789199, 0, 0, 0},
             {55, "PX7", p05, p05, true, 1.0f, false, none, 0, 0, 1},
             {46, "PX6", p1, p1, true, 1.0f, false, none, 0, 0, 1},
             {59, "PX53", p15, p15, true, 1.0f, false, none, 0, 0, 1},
             {60, "PX52", 0.25, 0.25, true, 1.0f, false, none, 0, 0, 2},
             {47, "PX5", p45, p45, true, 1.0f, false, none, 0, 0, 2},
             {48, "PX4", p8, p8, true, 1.0f, false, none, 0, 0, 7},
             {49, "PX3", p85, p85, true, 1.0f, false, none, 0, 0, 4},
             {50, "PX2", p94, p94, true, 1.0f, false, none, 0, 0, 12},
             {51, "PX1", p96, p96, true, 1.0f, true, none, 0, 0, 1},
             {9, "StageBG", 1, 1, true, 1.0f, false, none, 0, 0, 70},
             {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0, 0},
             {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0, 4},
             {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0, 26},
             {57, "Shop", 1, 1, true, 1.0f, false, none, 0, 0, 13},
             {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0, 2},
         },
         overlay_layers(false)),
     none,
     {},
     {
         {1, 0, type_CommonTilesD, -229.260375977, 135.329650879},
         {8, 8, type_ShopItem, 803, 1379},
         {10, 0, type_DriftBgB, 0, -120},
         {10, none, type_ShopWinch, 774, 1537},
         {10, none, type_ShopWinch, 774, 1537},
         {10, 69, type_SceneryProp, 1249, 1540},
         {12, 1, type_ScreenFill, 0, 0},
         {13, 0, type_GroundW3, 0, 0},
         {13, 1, type_ScreenFill, 0, 0},
         {13, 10, type_CameraFocus, 636, 1501},
         {13, 12, type_ShopItemSpot, 835, 1527},
         {13, 23, type_ShopItemSpot, 1236, 1529},
         {14, 0, type_ShopInfoPanel, 994, 1386},
         {14, 11, type_InputGlyph, 822, 1446},
         {15, 1, type_CameraZone, 736, 1408},
     },
     concat(
         {
             {13, none, type_SpeedTimerEnd, 614, 1530},
             {13, none, type_GrappleChain, 628, 1470},
             {14, none, type_Sticker, 994, 1394},
         },
         stickers(17)),
     {
         {13, type_QuimboPlayer, 0, player},
         {13, type_GrappleChainEnd, 0, grapple, at_one_spot2},
         {14, type_StickerImage, 0, sticker_pair, at_one_spot2},
         {17, type_StickerImage, 0, sticker_pair, at_one_spot2},
     },
     0, 1, 36,
     {{type_ShopItemSpot, 12}, {type_ShopDisplay, 23}, {type_Sticker, 4}}},

    {"4-Boss", 34, 13000, 3008, -2133, -1323, 13000, 5165, 60, 26,
     global_sheets | (1u << sheet_4_BossES),
     join(join(
              {
                  {41, "Sky", 0, 0, true, 1.0f, false, 0x35284F, 0, 0, 0},
                  {55, "PX7", p05, p05, true, 1.0f, false, none, 0, 0, 8},
                  {46, "PX6", p1, p1, true, 1.0f, true, none, 0, 0, 3},
                  {47, "PX5", p45, p45, true, 1.0f, false, none, 0, 0, 4},
                  {60, "PX52", 0.5, 0.5, true, 1.0f, true, none, 0, 0, 2},
                  {67, "PX51", 0.600000023842, 0.600000023842, true, 1.0f, true, none, 0, 0, 2},
                  {48, "PX4", p8, p8, true, 1.0f, false, none, 0, 0, 7},
                  {49, "PX3", p85, p85, true, 1.0f, false, none, 0, 0, 8},
                  {50, "PX2", 0.899999976158, 0.899999976158, true, 1.0f, true, none, 0, 0, 2},
                  {51, "PX1", p96, p96, true, 1.0f, false, none, 0, 0, 29},
                  {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0, 0},
                  {58, "StageBG2", 1, 1, true, 1.0f, true, none, 0, 0, 14},
                  {9, "StageBG", 1, 1, true, 1.0f, true, none, 0, 0, 134},
                  {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0, 34},
                  {11, "Stage", 1, 1, true, 1.0f, false, none, 0, 0, 27},
                  {75, "FG1", 1, 1.39999997616, true, 1.0f, false, none, 0, 0, 23},
                  {76, "FG2", 1, 1.79999995232, true, 1.0f, false, none, 0, 0, 24},
                  {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0, 11},
              },
              overlay_layers(true)),
          {{17, "Black", 1, 1, false, 0.0f, false, 0x021415, 0, 0, 0}}),
     none,
     {},
     {
         {1, 0, type_Rain, 348, -8},
         // Placed at (1519.04, 2752.4); an emitter keeps its position in whole pixels.
         {9, 28, type_Boss4ParticlesC, 1519, 2752},
         {12, 0, type_NaroPartI, 1569, 2223},
         {12, none, type_Collectible, 212, 1461},
         {12, none, type_Collectible, 340, 1461},
         {12, none, type_Throne, 1568, 1603},
         {12, none, type_CarriedProp, 1381, 1151},
         {12, 129, type_PalaceProp, 1352, 1736},
         {13, 2, type_ScreenFill, 0, 0},
         {13, 33, type_Boss4Breakable, 1575, 1641},
         {14, 2, type_ScreenFill, 0, 0},
         {14, 3, type_Mint, 1379, 1600},
         {14, 12, type_QuimboPlayer, 1039, 1655},
         {14, 24, type_QuimboActor, 1034, 1590},
         {15, 0, type_Boss4Decor, 1559, 4343},
         {16, 0, type_NarvogCrowd, 1667.93994141, 5071.20019531},
         {17, 10, type_Stage44Decor, 1056, 3085},
         {19, 0, type_ScreenMask, 0, 0},
     },
     concat(
         {
             {12, none, type_PalaceCook, 1381, 1151},
             {12, none, type_PalaceCook, 1318, 1149},
             {12, none, type_PalaceCook, 1433, 1151},
             {12, none, type_PalaceCook, 1486, 1146},
             {14, none, type_SpeedTimerEnd, 1046, 1655},
             {14, none, type_GrappleChain, 1030, 1586},
         },
         stickers(18)),
     {
         {12, type_CarriedProp, 0, {type_PalaceCook, type_CarriedProp}, at_one_spot2},
         {12, type_CarriedProp, 3, {type_PalaceCook, type_CarriedProp}, at_one_spot2},
         {14, type_QuimboPlayer, 0, player},
         {14, type_GrappleChainEnd, 0, grapple, at_one_spot2},
         {18, type_StickerImage, 1, sticker_pair, at_one_spot2},
     },
     5, 1, 35,
     {{type_PalaceCook, 4}, {type_CarriedProp, 4}, {type_NarvogCrowd, 46},
      {type_Boss4Breakable, 31}, {type_Sticker, 3}}},

    {"4-Shop", 35, 13000, 3008, -641, -199, 13000, 3008, 54, 13,
     global_sheets | (1u << sheet_ShopES),
     join(
         {
             {41, "Sky", 0, 0, true, 1.0f, false, 0x8BB99A, 0, 0, 0},
             {55, "PX7", p05, p05, true, 1.0f, false, none, 0, 0, 5},
             {46, "PX6", p1, p1, true, 1.0f, false, none, 0, 0, 2},
             {47, "PX5", 0.649999976158, 0.649999976158, true, 1.0f, false, none, 0, 0, 2},
             {48, "PX4", p8, p8, true, 1.0f, false, none, 0, 0, 4},
             {49, "PX3", p85, p85, true, 1.0f, false, none, 0, 0, 21},
             {77, "PX21", 0.870000004768, 0.870000004768, true, 1.0f, false, none, 0, 0, 30},
             {50, "PX2", p94, p94, true, 1.0f, false, none, 0, 0, 27},
             {51, "PX1", p96, p96, true, 1.0f, false, none, 0, 0, 21},
             {9, "StageBG", 1, 1, true, 1.0f, false, none, 0, 0, 146},
             {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0, 0},
             {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0, 4},
             {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0, 36},
             {53, "Water", 1, 1, true, 1.0f, false, none, 240, 15, 4},
             {57, "Shop", 1, 1, true, 1.0f, false, none, 0, 0, 13},
             {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0, 1},
         },
         overlay_layers(false)),
     13,
     {{0, 0.9}, {1 << 16, 0.7}, {2 << 16, 0.7}, {1, 0.1}, {1 | 1 << 16, 0.3},
      {1 | 2 << 16, 0.3}, {1 | 3 << 16, 2}, {1 | 4 << 16, 4}, {1 | 5 << 16, 7},
      {1 | 6 << 16, 180}, {1 | 7 << 16, 400}, {1 | 8 << 16, 0.3}},
     {
         {6, 28, type_ShopItem, 1015, 1277},
         {6, 29, type_ShopItem, 1067, 1277},
         {9, 0, type_Townsfolk, 1149, 1471},
         // The rack's item spots stand on "StageBG" in this shop.
         {9, none, type_ShopItemSpot, 1413, 1497},
         {9, none, type_ShopItemSpot, 1563, 1497},
         {9, 145, type_ShopItem, 1186, 1458},
         {11, 1, type_ScreenFill, 0, 0},
         {12, 0, type_TerrainW4, 0, 0},
         {12, 1, type_ScreenFill, 0, 0},
         {12, 33, type_ShopItemSpot, 1147, 1495},
         {13, 0, type_Water, -44, 1568},
         {14, 0, type_ShopInfoPanel, 984, 1386},
         {14, 4, type_MenuText, 866, 1356},
         {14, 10, type_MenuText, 876, 1430},
         {15, 0, type_CameraZone, 901.5, 1408},
     },
     concat(
         {
             {12, none, type_SpeedTimerEnd, 614, 1530},
             {12, none, type_GrappleChain, 628, 1470},
             {14, none, type_Sticker, 984, 1394},
         },
         stickers(17)),
     {
         {12, type_QuimboPlayer, 0, player},
         {12, type_GrappleChainEnd, 0, grapple, at_one_spot2},
         {14, type_StickerImage, 0, sticker_pair, at_one_spot2},
         {17, type_StickerImage, 2, sticker_pair, at_one_spot2},
     },
     0, 1, 36,
     {{type_ShopItemSpot, 15}, {type_ShopDisplay, 23}, {type_Sticker, 4}}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<FrameObject*> back_to_front(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        out.push_back(o);
    }
    return out;
}

// The layout's own instances of a layer in draw order: everything not kept between frames.
std::vector<FrameObject*> placed_on(const Layer& layer) {
    std::vector<FrameObject*> out = back_to_front(layer);
    std::erase_if(out, [](FrameObject* o) { return (o->flags & flag_global) != 0; });
    return out;
}

struct LevelBossShopLayoutTest : ::testing::TestWithParam<Case> {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        the_manager.frames = &f;
        the_manager.restart_count = 7;
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    // Enters the layout as a tick's frame switch does and stops before the sheet's first tick.
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame);
    }
    const Case& c() const { return GetParam(); }

    FrameObject* nth_of(int32_t layer, int32_t type, int32_t nth) {
        for (FrameObject* o : placed_on(f.layer(layer))) {
            if (o->type_id == type && nth-- == 0) return o;
        }
        return nullptr;
    }
};

TEST_P(LevelBossShopLayoutTest, FrameSettingsAndLayers) {
    enter(c().frame);
    EXPECT_EQ(f.width, c().width);
    EXPECT_EQ(f.height, c().height);
    EXPECT_EQ(f.grid_left, c().left);
    EXPECT_EQ(f.grid_top, c().top);
    EXPECT_EQ(f.grid_right, c().right);
    EXPECT_EQ(f.grid_bottom, c().bottom);
    EXPECT_TRUE(f.unbounded_scrolling);
    EXPECT_EQ(f.layout_effect_bits, 0u);
    ASSERT_NE(f.layout_effect_params, nullptr);
    EXPECT_EQ(f.layout_effect_params->chain_id, 0);
    EXPECT_EQ(s.included_sheets & sheet_bits_mask, c().sheets);

    ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c().layers.size()));
    std::vector<int32_t> remap(layer_id_count, -1);
    for (size_t i = 0; i < c().layers.size(); ++i) {
        const LayerRow& e = c().layers[i];
        const Layer& l = f.layer(static_cast<int32_t>(i));
        SCOPED_TRACE(e.name);
        remap[static_cast<size_t>(e.id)] = static_cast<int32_t>(i);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(l.name), e.id);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible, e.visible ? 1 : 0);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture, e.own_texture ? 1 : 0);
        if (e.background == none) {
            EXPECT_EQ(l.background_alpha, 0);
        } else {
            EXPECT_EQ(l.background_red, (e.background >> 16) & 0xFF);
            EXPECT_EQ(l.background_green, (e.background >> 8) & 0xFF);
            EXPECT_EQ(l.background_blue, e.background & 0xFF);
            EXPECT_EQ(l.background_alpha, 255);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        const bool with_params = static_cast<int32_t>(i) == c().params_layer;
        EXPECT_EQ(l.effect_params->used_count(),
                  with_params ? static_cast<int32_t>(c().params.size()) : 0);
        if (with_params) {
            for (const auto& [key, value] : c().params) {
                EXPECT_EQ(l.effect_params->get(key, -1), value) << "key " << key;
            }
        }
        EXPECT_EQ(l.grid.columns(), c().grid_columns);
        EXPECT_EQ(l.grid.rows(), c().grid_rows);
    }
    for (int32_t id = 0; id < layer_id_count; ++id) {
        EXPECT_EQ(f.layer_remap[id], remap[static_cast<size_t>(id)]) << "layer id " << id;
    }
}

TEST_P(LevelBossShopLayoutTest, EveryLayerHoldsItsCountAgainOnASecondEntry) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
        enter(c().frame);
        for (size_t i = 0; i < c().layers.size(); ++i) {
            EXPECT_EQ(placed_on(f.layer(static_cast<int32_t>(i))).size(),
                      static_cast<size_t>(c().layers[i].count))
                << c().layers[i].name;
        }
    }
}

TEST_P(LevelBossShopLayoutTest, TellingRowsStandInDrawOrder) {
    enter(c().frame);
    std::vector<size_t> from(c().layers.size(), 0);
    for (const Row& r : c().rows) {
        SCOPED_TRACE(testing::Message() << c().layers[static_cast<size_t>(r.layer)].name << " type "
                                        << r.type << " at " << r.x << ", " << r.y);
        const std::vector<FrameObject*> got = placed_on(f.layer(r.layer));
        size_t& start = from[static_cast<size_t>(r.layer)];
        auto hit = std::find_if(got.begin() + static_cast<std::ptrdiff_t>(start), got.end(),
                                [&](FrameObject* o) {
                                    return o->type_id == r.type && o->x == r.x && o->y == r.y;
                                });
        ASSERT_NE(hit, got.end());
        const auto at = static_cast<size_t>(hit - got.begin());
        if (r.index != none) EXPECT_EQ(at, static_cast<size_t>(r.index));
        start = at + 1;
    }
}

TEST_P(LevelBossShopLayoutTest, ContainerCompletionsStandInFrontOfTheirLayers) {
    enter(c().frame);
    // Group the tail by layer: each layer's last rows are its frontmost instances, in order.
    for (size_t layer = 0; layer < c().layers.size(); ++layer) {
        std::vector<Row> want;
        for (const Row& r : c().tail) {
            if (r.layer == static_cast<int32_t>(layer)) want.push_back(r);
        }
        if (want.empty()) continue;
        SCOPED_TRACE(c().layers[layer].name);
        const std::vector<FrameObject*> got = placed_on(f.layer(static_cast<int32_t>(layer)));
        ASSERT_GE(got.size(), want.size());
        const size_t first = got.size() - want.size();
        for (size_t k = 0; k < want.size(); ++k) {
            const FrameObject* o = got[first + k];
            EXPECT_EQ(o->type_id, want[k].type) << k;
            EXPECT_EQ(o->x, stands_at(o, want[k].x)) << k;
            EXPECT_EQ(o->y, stands_at(o, want[k].y)) << k;
        }
    }
}

TEST_P(LevelBossShopLayoutTest, ContainerMembersHoldTheWholeGroupInMemberOrder) {
    enter(c().frame);
    for (const Group& g : c().groups) {
        SCOPED_TRACE(testing::Message() << c().layers[static_cast<size_t>(g.layer)].name
                                        << " type " << g.type << " #" << g.nth);
        FrameObject* o = nth_of(g.layer, g.type, g.nth);
        ASSERT_NE(o, nullptr);
        const auto n = static_cast<int32_t>(g.members.size());
        bool self_found = false;
        for (int32_t slot = 0; slot < frame_object_slots; ++slot) {
            FrameObject* member = o->children[slot];
            if (slot >= n) {
                EXPECT_EQ(member, nullptr) << "slot " << slot;
                continue;
            }
            ASSERT_NE(member, nullptr) << "slot " << slot;
            EXPECT_EQ(member->type_id, g.members[static_cast<size_t>(slot)]) << "slot " << slot;
            if (!g.offsets.empty()) {
                const auto& [dx, dy] = g.offsets[static_cast<size_t>(slot)];
                EXPECT_EQ(member->x, o->x + dx) << "slot " << slot;
                EXPECT_EQ(member->y, o->y + dy) << "slot " << slot;
                EXPECT_EQ(member->layer, o->layer) << "slot " << slot;
            }
            self_found = self_found || member == o;
            // Every member holds the same group.
            for (int32_t k = 0; k < frame_object_slots; ++k) {
                EXPECT_EQ(member->children[k], o->children[k]) << slot << ", " << k;
            }
        }
        EXPECT_TRUE(self_found);
    }
    // The grapple marker and the drill stand beside the player group, in no container.
    for (int32_t type : {static_cast<int32_t>(type_GrappleLatch),
                         static_cast<int32_t>(type_QuimboDrill)}) {
        int32_t found = 0;
        for (size_t i = 0; i < c().layers.size(); ++i) {
            for (FrameObject* o : placed_on(f.layer(static_cast<int32_t>(i)))) {
                if (o->type_id != type) continue;
                ++found;
                for (FrameObject* child : o->children) EXPECT_EQ(child, nullptr);
            }
        }
        EXPECT_EQ(found, 1) << "type " << type;
    }
}

TEST_P(LevelBossShopLayoutTest, CreatedTriggersRunForTheirInstancesAfterTheWholeLayout) {
    enter(c().frame);
    int32_t collectibles = 0, drills = 0, glyphs = 0;
    for (size_t i = 0; i < c().layers.size(); ++i) {
        for (FrameObject* o : placed_on(f.layer(static_cast<int32_t>(i)))) {
            collectibles += o->type_id == type_Collectible;
            drills += o->type_id == type_QuimboDrill;
            glyphs += o->type_id == type_InputGlyph;
        }
    }
    EXPECT_EQ(collectibles, c().collectibles);
    for (const auto& [type, count] : c().totals) {
        int32_t n = 0;
        for (size_t i = 0; i < c().layers.size(); ++i) {
            for (FrameObject* o : placed_on(f.layer(static_cast<int32_t>(i)))) {
                n += o->type_id == type;
            }
        }
        EXPECT_EQ(n, count) << "type " << type;
    }
    EXPECT_EQ(drills, c().drills);
    EXPECT_EQ(glyphs, c().glyphs);
    // The last trigger ran for the last glyph placed: the confirmation prompt's second glyph,
    // after every placement and every container completion.
    const int32_t confirm = static_cast<int32_t>(c().layers.size()) -
                            (c().layers.back().id == 17 ? 2 : 1);
    ASSERT_EQ(text(f.layer(confirm).name), "InputConfirm");
    const std::vector<FrameObject*> prompt = placed_on(f.layer(confirm));
    ASSERT_EQ(prompt.size(), 7u);
    EXPECT_EQ(s.trigger_instance, prompt[4]);
    EXPECT_EQ(prompt[4]->type_id, type_InputGlyph);
    EXPECT_EQ(prompt[4]->x, 342.0);
    EXPECT_EQ(f.event_depth, 0);
}

// These layouts place the shared level overlay set; the names their descriptions use for seven
// of its rows are other names of the same configurations.
TEST(InLevelSetNames, NameTheSameTypesAsTheSharedSet) {
    make_scene(1);
    using Creator = FrameObject* (*)(double, double);
    const std::pair<Creator, Creator> same[] = {
        {create_HudBadge_1, create_ObjectType140_1},
        {create_HealthMeterOverlay_1, create_ObjectType34_1},
        {create_SaveIcon_2, create_ObjectType470_2},
        {create_DevModeIcon_2, create_ObjectType301_2},
        {create_ShadeStrip_42, create_ObjectType272_42},
        {create_ShadeStrip_46, create_ObjectType272_46},
        {create_ShadeStrip_48, create_ObjectType272_48},
        {create_ShadeStrip_58, create_ObjectType272_58},
    };
    for (const auto& [named, shared] : same) {
        FrameObject* a = named(0, 0);
        FrameObject* b = shared(0, 0);
        EXPECT_EQ(a->get_type_id(), b->get_type_id());
        a->release();
        b->release();
    }
    make_scene(0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LevelBossShopLayoutTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(),
                                             [](char ch) {
                                                 return !std::isalnum(
                                                     static_cast<unsigned char>(ch));
                                             },
                                             '_');
                             return "L" + name;
                         });

}  // namespace
