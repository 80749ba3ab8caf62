// The boss and shop layouts "1-Boss", "1-Shop" and "2-Shop", entered through the frame switch:
// frame settings, layers, what each layer holds per object type and where, the exact rows, the
// tail that completes the container groups, the links and the On created triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

struct LayerRow {
    int32_t id;
    const char* name;
    double parallax_x, parallax_y;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t background;  // 0xRRGGBB, or -1 for none
    uint64_t effect_key;
    int32_t chain;
};

// Instances of one object type on one layer: how many, and the x and y ranges they span.
struct TypeSpan {
    int32_t layer;
    int32_t type;
    int32_t count;
    double x0, x1, y0, y1;
};

// One instance at an exact position on a layer.
struct Exact {
    int32_t layer;
    int32_t type;
    double x, y;
};

// The instance of `type` at `rank` on `layer`, counted from the back (0 = placed first).
struct Ranked {
    int32_t layer;
    int32_t rank;
    int32_t type;
};

struct LayoutCase {
    const char* name;
    int32_t frame;
    int32_t width, height, left, top, right, bottom;
    bool unbounded;
    int32_t sheet;
    size_t instances;  // all placements, the overlay set and the tail included
    size_t triggers;   // On created triggers
    std::vector<LayerRow> layers;
    std::vector<TypeSpan> spans;  // every layer below the overlay set, tail included
    std::vector<Exact> exact;     // in placement order within each layer
    std::vector<Exact> tail;      // the layout's own tail, in order (the overlay's stickers apart)
    std::vector<int32_t> empty_layers;
    std::vector<Ranked> ranked;  // instances whose rank on their layer is fixed
};

constexpr int32_t none = -1;
constexpr double f32_0_1 = 0.10000000149;
constexpr double f32_0_2 = 0.20000000298;
constexpr double f32_0_4 = 0.40000000596;
constexpr double f32_0_6 = 0.600000023842;
constexpr double f32_0_72 = 0.72000002861;
constexpr double f32_0_85 = 0.850000023842;
constexpr double f32_0_94 = 0.939999997616;
constexpr double f32_0_95 = 0.949999988079;
constexpr double f32_0_96 = 0.959999978542;
constexpr double f32_0_97 = 0.97000002861;
constexpr double f32_0_98 = 0.980000019073;
constexpr double f32_0_99 = 0.990000009537;

// The seven layers of the level overlay set, as every level-like layout has them.
std::vector<LayerRow> with_overlay_layers(std::vector<LayerRow> rows) {
    const LayerRow overlay[] = {
        {42, "Mask", 0, 0, true, 0.4f, false, none, 16, 1},
        {43, "UI", 0, 0, true, 1.0f, false, none, 0, 0},
        {44, "Pause", 0, 0, false, 1.0f, false, none, 0, 0},
        {26, "OptionsBase", 0, 0, false, 1.0f, false, none, 0, 0},
        {27, "Options", 0, 0, true, 1.0f, true, none, 0, 0},
        {28, "Controls", 0, 0, true, 1.0f, false, none, 0, 0},
        {29, "InputConfirm", 0, 0, false, 1.0f, false, none, 0, 0},
    };
    rows.insert(rows.end(), std::begin(overlay), std::end(overlay));
    return rows;
}

std::vector<LayerRow> shop_layers(double sky_parallax, int32_t sky_colour) {
    return with_overlay_layers({
        {41, "Sky", sky_parallax, sky_parallax, true, 1.0f, false, sky_colour, 0, 0},
        {46, "PX6", f32_0_4, f32_0_4, true, 1.0f, false, none, 0, 0},
        {47, "PX5", f32_0_6, f32_0_6, true, 1.0f, false, none, 0, 0},
        {48, "PX4", f32_0_85, f32_0_85, true, 1.0f, false, none, 0, 0},
        {49, "PX3", f32_0_94, f32_0_95, true, 1.0f, true, none, 0, 0},
        {50, "PX2", f32_0_96, f32_0_97, true, 1.0f, false, none, 0, 0},
        {51, "PX1", f32_0_98, f32_0_99, true, 1.0f, true, none, 0, 0},
        {9, "StageBG", 1, 1, true, 1.0f, false, none, 0, 0},
        {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0},
        {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0},
        {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0},
        {57, "Shop", 1, 1, true, 1.0f, false, none, 0, 0},
        {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0},
    });
}

const LayoutCase boss1 = {
    "1-Boss", 12, 13000, 3008, -641, -369, 13001, 3008, true, sheet_1_BossES, 534, 45,
    with_overlay_layers({
        {41, "Sky", 0, 0, true, 1.0f, false, 0x59'68'72, 0, 0},
        {45, "SkyMask", 0, 0, true, 1.0f, false, none, 0, 0},
        {55, "PX7", f32_0_2, f32_0_2, true, 1.0f, false, none, 0, 0},
        {46, "PX6", f32_0_4, f32_0_4, true, 1.0f, false, none, 0, 0},
        {47, "PX5", f32_0_6, f32_0_6, true, 1.0f, true, none, 0, 0},
        {48, "PX4", f32_0_72, f32_0_72, true, 1.0f, false, none, 0, 0},
        {49, "PX3", f32_0_85, f32_0_85, true, 1.0f, true, none, 0, 0},
        {50, "PX2", f32_0_94, f32_0_95, true, 1.0f, true, none, 0, 0},
        {51, "PX1", f32_0_96, f32_0_97, true, 1.0f, true, none, 0, 0},
        {9, "StageBG", 1, 1, true, 1.0f, false, none, 0, 0},
        {52, "Smoke", 1, 1, true, 0.75f, false, none, 0, 0},
        {10, "Earth", 1, 1, true, 1.0f, true, none, 0, 0},
        {11, "Stage", 1, 1, true, 1.0f, true, none, 0, 0},
        {54, "Overlay", 1, 1, true, 1.0f, false, none, 0, 0},
    }),
    {
        {0, type_Rain, 18, 276, 318, -20, 382},
        {0, type_Boss1Decor, 1, 413, 413, 102, 102},
        {0, type_LightGlow, 2, 413, 413, 102, 102},
        {1, type_ScreenMask, 1, 0, 0, 0, 0},
        {2, type_Stage14OldDecor, 2, 264, 627, 231, 245},
        {2, type_Boss1TilesB, 1, 108, 108, 329, 329},
        {3, type_Stage14OldDecor, 1, 615, 615, 286, 286},
        {3, type_Boss1Tiles, 1, 183, 183, 550, 550},
        {4, type_BgWalker, 10, 776, 1025, 321, 513},
        {4, type_ThemeDecor, 5, 699, 1141, 215, 587},
        {4, type_Stage44Decor, 1, 638, 638, 329, 329},
        {4, type_LightGlow, 1, 833, 833, 451, 451},
        {4, type_ObjectType495, 24, 763, 1037, 298, 537},
        {5, type_BgWalker, 11, 866, 1198, 350, 603},
        {5, type_ThemeDecor, 7, 667, 1295, 298, 927},
        {5, type_Scenery, 12, 408, 1182, 519, 978},
        {5, type_Stage44Decor, 1, 781, 781, 337, 337},
        {5, type_SceneryProp, 1, 840, 840, 280, 280},
        {5, type_ObjectType495, 29, 845, 1206, 331, 623.973999023},
        {6, type_SceneryProp, 9, 454, 1119, 325, 1066},
        {6, type_Stage44Decor, 1, 901, 901, 485, 485},
        {6, type_ThemeDecor, 12, 377, 1385, 371, 1112},
        {6, type_GroundFill, 7, 849, 1373, 396, 1064},
        {6, type_Scenery, 2, 494, 782, 1029, 1052},
        {7, type_SceneryProp, 5, 769, 1232, 429, 1095},
        {7, type_ThemeDecor, 8, 427, 1147, 847, 1187},
        {7, type_GroundFill, 6, 494, 966, 867, 1157},
        {7, type_WallDecal, 3, 791, 1010, 961, 1163},
        {7, type_Scenery, 4, 601, 848, 1082, 1183},
        {8, type_SceneryProp, 5, 473, 848, 882, 1139},
        {8, type_ThemeDecor, 4, 1008, 1228, 410, 754},
        {8, type_GroundFill, 2, 1093, 1344, 413, 737},
        {8, type_Scenery, 1, 743, 743, 1163, 1163},
        {9, type_Breakable, 11, 690, 1432, 723, 1177},
        {9, type_Scenery, 20, 478, 1504, 551, 1189},
        {9, type_ObjectType325, 1, -116, -116, -8, -8},
        {9, type_ObjectType300, 1, 1374, 1374, 608, 608},
        {9, type_WeatherParticles, 2, 834, 1296, 592, 1068},
        {9, type_BossGun, 1, 1161, 1161, 241, 241},
        {9, type_CheckpointTrigger, 1, 1200, 1200, 688, 688},
        {9, type_WarpPoint, 2, 640, 1200, 704, 1114},
        {11, type_GroundW1, 1, 0, 0, 0, 0},
        {11, type_ObjectType115, 1, 0, 0, 0, 0},
        {11, type_Breakable, 8, 1066, 1533, 434, 1009},
        {11, type_ObjectType327, 1, 1040, 1040, 768, 768},
        {11, type_Collectible, 9, 1077, 1199, 759, 1104},
        {11, type_WallDecal, 3, 1219, 1372, 464, 466},
        {12, type_Door, 1, 1016, 1016, 768, 768},
        {12, type_CommonTilemap, 1, 1, 1, 0, 0},
        {12, type_WallDecal, 2, 1121, 1473, 735, 735},
        {12, type_ObjectType115, 1, 0, 0, 0, 0},
        {12, type_GroundFill, 4, 977, 1538, 587, 937},
        {12, type_Boss1Brute, 1, 1374, 1374, 608, 608},
        {12, type_Rider, 1, 1373, 1373, 638, 638},
        {12, type_ObjectType495, 1, 1216, 1216, 608, 608},
        {12, type_QuimboBox2, 1, -53, -53, 18, 18},
        {12, type_QuimboBox, 1, -53, -53, 18, 18},
        {12, type_QuimboDrill, 1, -53, -53, 18, 18},
        {12, type_QuimboPlayer, 1, 578, 578, 960, 960},
        {12, type_ObjectType60, 1, -116, -116, -8, -8},
        {12, type_ObjectType28, 1, -69, -69, -8, -8},
        {12, type_ObjectType82, 1, -94, -94, 15, 15},
        {12, type_Camera, 1, -48, -48, -13, -13},
        {12, type_Breakable, 1, 1310, 1310, 734, 734},
        {12, type_FlagSocket, 1, 1674.94506836, 1674.94506836, -210.597488403, -210.597488403},
        {12, type_Flag, 1, 1674.94506836, 1674.94506836, -210.597488403, -210.597488403},
        {12, type_GoalFlag, 1, 1670.94506836, 1670.94506836, -262.597473145, -262.597473145},
        {12, type_Solid, 1, 1183, 1183, 736, 736},
        {12, type_CameraFocus, 1, -53, -53, 18, 18},
        {12, type_SpeedTimerEnd, 1, -53, -53, 18, 18},
        {12, type_GrappleChain, 1, -94, -94, 15, 15},
        {13, type_CameraZone, 6, 736, 1296, 288, 1120},
        {13, type_ObjectType69, 1, 1376, 1376, 608, 608},
        {13, type_ObjectType124, 1, 1200, 1200, 688, 688},
    },
    {
        {0, type_Boss1Decor, 413, 102},
        {0, type_LightGlow, 413, 102},
        {0, type_LightGlow, 413, 102},
        {1, type_ScreenMask, 0, 0},
        {2, type_Boss1TilesB, 108, 329},
        {3, type_Stage14OldDecor, 615, 286},
        {3, type_Boss1Tiles, 183, 550},
        {4, type_Stage44Decor, 638, 329},
        {4, type_LightGlow, 833, 451},
        {5, type_Stage44Decor, 781, 337},
        {5, type_SceneryProp, 840, 280},
        {6, type_Stage44Decor, 901, 485},
        {8, type_Scenery, 743, 1163},
        {9, type_ObjectType325, -116, -8},
        {9, type_ObjectType300, 1374, 608},
        {9, type_BossGun, 1161, 241},
        {9, type_CheckpointTrigger, 1200, 688},
        {9, type_WarpPoint, 640, 1114},
        {9, type_WarpPoint, 1200, 704},
        {11, type_GroundW1, 0, 0},
        {11, type_ObjectType115, 0, 0},
        {11, type_ObjectType327, 1040, 768},
        {12, type_Door, 1016, 768},
        {12, type_CommonTilemap, 1, 0},
        {12, type_ObjectType115, 0, 0},
        {12, type_Boss1Brute, 1374, 608},
        {12, type_Rider, 1373, 638},
        {12, type_ObjectType495, 1216, 608},
        {12, type_QuimboBox2, -53, 18},
        {12, type_QuimboBox, -53, 18},
        {12, type_QuimboDrill, -53, 18},
        {12, type_QuimboPlayer, 578, 960},
        {12, type_ObjectType60, -116, -8},
        {12, type_ObjectType28, -69, -8},
        {12, type_ObjectType82, -94, 15},
        {12, type_Camera, -48, -13},
        {12, type_Breakable, 1310, 734},
        {12, type_FlagSocket, 1674.94506836, -210.597488403},
        {12, type_Flag, 1674.94506836, -210.597488403},
        {12, type_GoalFlag, 1670.94506836, -262.597473145},
        {12, type_Solid, 1183, 736},
        {13, type_CameraZone, 1296, 576},
        {13, type_CameraZone, 1121, 288},
        {13, type_ObjectType69, 1376, 608},
        {13, type_ObjectType124, 1200, 688},
        {13, type_CameraZone, 736, 1072},
        {13, type_CameraZone, 1136, 976},
        {13, type_CameraZone, 1136, 832},
        {13, type_CameraZone, 1088, 1120},
    },
    {
        {12, type_CameraFocus, -53, 18},
        {12, type_SpeedTimerEnd, -53, 18},
        {12, type_GrappleChain, -94, 15},
    },
    {10},
    {
        {11, 0, type_GroundW1},
        {11, 1, type_ObjectType115},
        {12, 0, type_Door},
        {12, 1, type_CommonTilemap},
        {12, 4, type_ObjectType115},
        {12, 24, type_Solid},  // last of the main run, before the tail
        {13, 2, type_ObjectType69},
        {13, 3, type_ObjectType124},
    },
};

const LayoutCase shop1 = {
    "1-Shop", 13, 5000, 2336, -641, -199, 5000, 2336, false, sheet_ShopES, 449, 37,
    shop_layers(0, 0x6D'A7'AF),
    {
        {0, type_ScreenMask, 1, 0, 0, 0, 0},
        {0, type_Rain, 3, 304.801, 316.801, 77.0613, 128.061},
        {1, type_ParallaxBgW1B, 1, -89.4067, -89.4067, 250.692, 250.692},
        {2, type_Scenery, 9, 184, 708, 356, 486},
        {3, type_Scenery, 5, 150, 862, 384, 488},
        {3, type_ThemeDecor, 1, 718.579, 718.579, 493.023, 493.023},
        {3, type_GroundFill, 1, 494.567, 494.567, 441.769, 441.769},
        {4, type_ThemeDecor, 9, 157, 1049, 156.005, 408.282},
        {4, type_GroundFill, 2, 468.544, 1071, 195.114, 380},
        {5, type_Tent, 1, 762, 762, 476, 476},
        {5, type_Scenery, 16, 812, 991, 277, 406},
        {5, type_SceneryProp, 6, 467, 942, 307, 476},
        {5, type_ShopItem, 4, 781, 860, 387, 401},
        {5, type_ThemeDecor, 1, 884, 884, 510, 510},
        {6, type_ThemeDecor, 7, 186, 1068, 233.824, 441},
        {6, type_SceneryProp, 1, 1050, 1050, 432, 432},
        {6, type_GroundFill, 10, -23, 1080, 189, 467},
        {6, type_WallDecal, 2, 1033, 1054, 393, 440},
        {7, type_ShopWinder, 2, 954, 954, 481, 481},
        {7, type_ShopElevator, 1, 916, 916, 483, 483},
        {7, type_SceneryProp, 5, 726, 1073, 449, 485},
        {7, type_NpcCharacter, 1, 852, 852, 469, 469},
        {7, type_Breakable, 4, 647, 1095, 395, 480},
        {7, type_ShopWinch, 2, 740, 740, 481, 481},
        {7, type_Scenery, 27, 476, 1122, 102, 487},
        {7, type_ObjectType325, 1, -116, -116, -8, -8},
        {7, type_WinchSwitch, 1, 702, 702, 483, 483},
        {7, type_ShopDisplay, 23, 703, 988, 363, 419},
        {7, type_WeatherParticles, 1, 743, 743, 347, 347},
        {7, type_ShopItem, 4, 1033, 1111, 447, 448},
        {7, type_ShopItemSpot, 4, 1022, 1112, 470, 470},
        {9, type_GroundW1, 1, 0, 0, 0, 0},
        {9, type_ObjectType115, 1, 0, 0, 0, 0},
        {10, type_CommonTilemap, 1, 0, 0, 0, 0},
        {10, type_ObjectType115, 1, 0, 0, 0, 0},
        {10, type_GroundFill, 12, 8, 1141, 191, 603},
        {10, type_WallDecal, 8, 494, 1105, 400, 490},
        {10, type_QuimboDrill, 1, 614, 614, 474, 474},
        {10, type_QuimboPlayer, 1, 607, 607, 473, 473},
        {10, type_ObjectType60, 1, -116, -116, -8, -8},
        {10, type_ObjectType28, 1, -69, -69, -8, -8},
        {10, type_ObjectType82, 1, -94, -94, 15, 15},
        {10, type_CameraFocus, 1, 636, 636, 445, 445},
        {10, type_ObjectType124, 1, 777, 777, 465, 465},
        {10, type_ShopItemSpot, 4, 797, 887, 471, 471},
        {10, type_SpeedTimerEnd, 1, 607, 607, 473, 473},
        {10, type_QuimboBox, 1, 607, 607, 473, 473},
        {10, type_QuimboBox2, 1, 607, 607, 473, 473},
        {10, type_GrappleChain, 1, -94, -94, 15, 15},
        {11, type_ObjectType10, 1, 950, 950, 330, 330},
        {11, type_StickerImage, 1, 950, 950, 338, 338},
        {11, type_MenuText, 5, 801, 949, 300, 390},
        {11, type_ShopItemIcon, 1, 831, 831, 363, 363},
        {11, type_ObjectType13, 1, 759, 759, 367, 367},
        {11, type_ObjectType48, 1, 785, 785, 340, 340},
        {11, type_ShopPrize, 1, 831, 831, 363, 363},
        {11, type_InputGlyph, 1, 788, 788, 390, 390},
        {11, type_Sticker, 1, 950, 950, 338, 338},
        {12, type_CameraZone, 1, 800, 800, 336, 336},
        {12, type_Solid, 2, 352, 512, 128, 256},
    },
    {
        {0, type_ScreenMask, 0, 0},
        {1, type_ParallaxBgW1B, -89.4067, 250.692},
        {3, type_ThemeDecor, 718.579, 493.023},
        {3, type_GroundFill, 494.567, 441.769},
        {5, type_Tent, 762, 476},
        {5, type_ShopItem, 781, 387},
        {5, type_ShopItem, 807, 392},
        {5, type_ShopItem, 836, 388},
        {5, type_ShopItem, 860, 401},
        {5, type_ThemeDecor, 884, 510},
        {6, type_SceneryProp, 1050, 432},
        {7, type_ShopWinder, 954, 481},
        {7, type_ShopElevator, 916, 483},
        {7, type_NpcCharacter, 852, 469},
        {7, type_ShopWinch, 740, 481},
        {7, type_ObjectType325, -116, -8},
        {7, type_WinchSwitch, 702, 483},
        {7, type_ShopWinch, 740, 481},
        {7, type_ShopWinder, 954, 481},
        {7, type_WeatherParticles, 743, 347},
        {7, type_ShopItem, 1033, 448},
        {7, type_ShopItem, 1056, 447},
        {7, type_ShopItem, 1085, 448},
        {7, type_ShopItem, 1111, 447},
        {7, type_ShopItemSpot, 1022, 470},
        {7, type_ShopItemSpot, 1052, 470},
        {7, type_ShopItemSpot, 1082, 470},
        {7, type_ShopItemSpot, 1112, 470},
        {9, type_GroundW1, 0, 0},
        {9, type_OverlayFill, 0, 0},
        {10, type_CommonTilemap, 0, 0},
        {10, type_OverlayFill, 0, 0},
        {10, type_QuimboDrill, 614, 474},
        {10, type_QuimboPlayer, 607, 473},
        {10, type_ObjectType60, -116, -8},
        {10, type_ObjectType28, -69, -8},
        {10, type_ObjectType82, -94, 15},
        {10, type_CameraFocus, 636, 445},
        {10, type_ObjectType124, 777, 465},
        {10, type_ShopItemSpot, 797, 471},
        {10, type_ShopItemSpot, 827, 471},
        {10, type_ShopItemSpot, 857, 471},
        {10, type_ShopItemSpot, 887, 471},
        {11, type_ObjectType10, 950, 330},
        {11, type_StickerImage, 950, 338},
        {11, type_MenuText, 832, 317},
        {11, type_MenuText, 949, 360},
        {11, type_MenuText, 832, 300},
        {11, type_ShopItemIcon, 831, 363},
        {11, type_ObjectType13, 759, 367},
        {11, type_ObjectType48, 785, 340},
        {11, type_ShopPrize, 831, 363},
        {11, type_MenuText, 832, 353},
        {11, type_MenuText, 801, 390},
        {11, type_InputGlyph, 788, 390},
        {12, type_CameraZone, 800, 336},
    },
    {
        {10, type_SpeedTimerEnd, 607, 473},
        {10, type_QuimboBox, 607, 473},
        {10, type_QuimboBox2, 607, 473},
        {10, type_GrappleChain, -94, 15},
        {11, type_Sticker, 950, 338},
    },
    {8},
    {
        {9, 0, type_GroundW1},
        {10, 0, type_CommonTilemap},
        {11, 0, type_ObjectType10},
        {13, 0, type_ScreenMask},
    },
};

const LayoutCase shop2 = {
    "2-Shop", 21, 1408, 672, -641, -199, 5000, 2506, false, sheet_ShopES, 432, 37,
    shop_layers(f32_0_1, 0x66'66'99),
    {
        {0, type_Sb6TilesC, 2, -72, -63, -12, 606},
        {0, type_ScreenMask, 1, 0, 0, 0, 0},
        {0, type_Rain, 3, 312, 322, 28, 57},
        {3, type_ThemeDecor, 2, 484, 536, 443, 472},
        {3, type_SceneryProp, 1, 474, 474, 152, 152},
        {4, type_ThemeDecor, 16, 145, 1051, 199, 634},
        {4, type_SceneryProp, 2, 542, 786, 134, 330},
        {5, type_Tent, 1, 762, 762, 476, 476},
        {5, type_SceneryProp, 8, 581, 942, 307, 501},
        {5, type_LavaSpray, 1, 816, 816, 480, 480},
        {5, type_Scenery, 16, 812, 949, 277, 404},
        {5, type_ShopItem, 5, 786, 895, 382, 406},
        {5, type_ThemeDecor, 2, 1062, 1196, 278, 554},
        {6, type_ThemeDecor, 8, 754, 1333, 219, 481},
        {6, type_SceneryProp, 4, 469, 1120, 129, 513},
        {7, type_SceneryProp, 5, 728, 1097, 449, 485},
        {7, type_Breakable, 5, 854.474, 1160, 449, 482},
        {7, type_ShopItem, 4, 1054, 1135, 446, 447},
        {7, type_ShopWinder, 2, 993, 993, 481, 481},
        {7, type_ShopElevator, 1, 955, 955, 483, 483},
        {7, type_NpcCharacter, 1, 870, 870, 469, 469},
        {7, type_ShopWinch, 2, 742, 742, 481, 481},
        {7, type_WinchSwitch, 1, 704, 704, 483, 483},
        {7, type_ShopDisplay, 23, 705, 1027, 363, 419},
        {7, type_ObjectType325, 1, -116, -116, -8, -8},
        {7, type_WeatherParticles, 1, 847, 847, 347, 347},
        {7, type_Scenery, 27, 484, 1180, 391, 487},
        {9, type_GroundW1, 1, 0, 0, 0, 0},
        {9, type_ObjectType115, 1, 0, 0, 0, 0},
        {10, type_GroundW2, 1, 0, 0, 0, 0},
        {10, type_ObjectType115, 1, 0, 0, 0, 0},
        {10, type_QuimboDrill, 1, 598, 598, 475, 475},
        {10, type_QuimboPlayer, 1, 591, 591, 474, 474},
        {10, type_ObjectType60, 1, -116, -116, -8, -8},
        {10, type_ObjectType28, 1, -69, -69, -8, -8},
        {10, type_ObjectType82, 1, -94, -94, 15, 15},
        {10, type_Camera, 1, 620, 620, 445, 445},
        {10, type_CameraFocus, 1, 636, 636, 445, 445},
        {10, type_ObjectType124, 1, 779, 779, 465, 465},
        {10, type_ShopItemSpot, 9, 796, 1138, 470, 470},
        {10, type_SpeedTimerEnd, 1, 591, 591, 474, 474},
        {10, type_QuimboBox, 1, 591, 591, 474, 474},
        {10, type_QuimboBox2, 1, 591, 591, 474, 474},
        {10, type_GrappleChain, 1, -94, -94, 15, 15},
        {11, type_ObjectType10, 1, 984, 984, 330, 330},
        {11, type_StickerImage, 1, 984, 984, 338, 338},
        {11, type_MenuText, 5, 835, 983, 300, 390},
        {11, type_ShopItemIcon, 1, 866, 866, 363, 363},
        {11, type_ObjectType13, 1, 790, 790, 371, 371},
        {11, type_ObjectType48, 1, 816, 816, 343, 343},
        {11, type_ShopPrize, 1, 865, 865, 363, 363},
        {11, type_InputGlyph, 1, 822, 822, 390, 390},
        {11, type_Sticker, 1, 984, 984, 338, 338},
        {12, type_CameraZone, 1, 832, 832, 336, 336},
        {12, type_Solid, 2, 384, 512, 128, 352},
        {12, type_Stage22Particles, 1, 774, 774, 380, 380},
        {12, type_LightGlow, 7, 204, 1227, 448, 650},
    },
    {
        {0, type_Sb6TilesC, -72, 606},
        {0, type_Sb6TilesC, -63, -12},
        {0, type_ScreenMask, 0, 0},
        {3, type_SceneryProp, 474, 152},
        {5, type_Tent, 762, 476},
        {5, type_LavaSpray, 816, 480},
        {5, type_ShopItem, 835, 392},
        {5, type_ShopItem, 786, 387},
        {5, type_ShopItem, 860, 395},
        {5, type_ShopItem, 816, 382},
        {5, type_ShopItem, 895, 406},
        {7, type_ShopItem, 1054, 447},
        {7, type_ShopItem, 1084, 447},
        {7, type_ShopItem, 1110, 446},
        {7, type_ShopItem, 1135, 446},
        {7, type_ShopWinder, 993, 481},
        {7, type_ShopElevator, 955, 483},
        {7, type_NpcCharacter, 870, 469},
        {7, type_ShopWinch, 742, 481},
        {7, type_WinchSwitch, 704, 483},
        {7, type_ShopWinch, 742, 481},
        {7, type_ShopWinder, 993, 481},
        {7, type_ObjectType325, -116, -8},
        {7, type_WeatherParticles, 847, 347},
        {9, type_GroundW1, 0, 0},
        {9, type_OverlayFill, 0, 0},
        {10, type_GroundW2, 0, 0},
        {10, type_OverlayFill, 0, 0},
        {10, type_QuimboDrill, 598, 475},
        {10, type_QuimboPlayer, 591, 474},
        {10, type_ObjectType60, -116, -8},
        {10, type_ObjectType28, -69, -8},
        {10, type_ObjectType82, -94, 15},
        {10, type_Camera, 620, 445},
        {10, type_CameraFocus, 636, 445},
        {10, type_ObjectType124, 779, 465},
        {10, type_ShopItemSpot, 856, 470},
        {10, type_ShopItemSpot, 796, 470},
        {10, type_ShopItemSpot, 886, 470},
        {10, type_ShopItemSpot, 826, 470},
        {10, type_ShopItemSpot, 916, 470},
        {10, type_ShopItemSpot, 1048, 470},
        {10, type_ShopItemSpot, 1078, 470},
        {10, type_ShopItemSpot, 1108, 470},
        {10, type_ShopItemSpot, 1138, 470},
        {11, type_ObjectType10, 984, 330},
        {11, type_StickerImage, 984, 338},
        {11, type_MenuText, 866, 317},
        {11, type_MenuText, 983, 360},
        {11, type_MenuText, 866, 300},
        {11, type_ShopItemIcon, 866, 363},
        {11, type_ObjectType13, 790, 371},
        {11, type_ObjectType48, 816, 343},
        {11, type_ShopPrize, 865, 363},
        {11, type_MenuText, 866, 353},
        {11, type_MenuText, 835, 390},
        {11, type_InputGlyph, 822, 390},
        {12, type_CameraZone, 832, 336},
        {12, type_Stage22Particles, 774, 380},
    },
    {
        {10, type_SpeedTimerEnd, 591, 474},
        {10, type_QuimboBox, 591, 474},
        {10, type_QuimboBox2, 591, 474},
        {10, type_GrappleChain, -94, 15},
        {11, type_Sticker, 984, 338},
    },
    {1, 2, 8},
    {
        {0, 0, type_Sb6TilesC},
        {9, 0, type_GroundW1},
        {10, 0, type_GroundW2},
        {11, 0, type_ObjectType10},
        {13, 0, type_ScreenMask},
    },
};

const LayoutCase* const cases[] = {&boss1, &shop1, &shop2};

// The layout's own instances on a layer, from the back (placed first) to the front. The
// instances kept between frames (the six dictionaries the layout start puts on layer 0) are
// not the layout's.
std::vector<FrameObject*> on_layer(Layer& l) {
    std::vector<FrameObject*> out;
    for (FrameObject* o = l.back(); o != nullptr && !l.is_ring_end(o); o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

// Every instance of the layout in placement order: layers in index order, back to front.
std::vector<FrameObject*> in_placement_order(Frames& f) {
    std::vector<FrameObject*> out;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (FrameObject* o : on_layer(f.layer(i))) out.push_back(o);
    }
    return out;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-3; }

bool at(const FrameObject* o, const Exact& e) {
    return o->get_type_id() == e.type && near(o->x, e.x) && near(o->y, e.y);
}

constexpr OverlayLayer overlay_layers[] = {
    OverlayLayer::Mask,        OverlayLayer::UI,       OverlayLayer::Pause,
    OverlayLayer::OptionsBase, OverlayLayer::Options,  OverlayLayer::Controls,
    OverlayLayer::InputConfirm,
};

struct BossShopLayouts : ::testing::TestWithParam<const LayoutCase*> {
    Frames& f = make_scene(0);
    Manager saved_manager = the_manager;
    const LayoutCase& c = *GetParam();

    void SetUp() override { enter(); }
    void TearDown() override {
        the_manager.set_frame(0);
        the_manager = saved_manager;
        make_scene(0);
    }
    // What a carried-out frame switch does: end the old layout, set the new frame, run its
    // initialiser, then commit what its events created.
    void enter() {
        ASSERT_TRUE(the_manager.set_frame(c.frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
    }
    int32_t first_overlay_layer() const { return static_cast<int32_t>(c.layers.size()) - 7; }
    // The overlay set's own run on layer `i` of this layout (empty until the set is built).
    size_t overlay_run_count(int32_t i) const {
        return level_overlay_run(overlay_layers[i - first_overlay_layer()], i).count;
    }
};

TEST_P(BossShopLayouts, FrameSettingsAndLayersAreTheLayouts) {
    EXPECT_EQ(f.frame_index, c.frame);
    EXPECT_EQ(text(f.current_frame->name), c.name);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(std::tie(f.grid_left, f.grid_top, f.grid_right, f.grid_bottom),
              std::tie(c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(f.unbounded_scrolling, c.unbounded);
    EXPECT_EQ(f.layout_effect_bits, 0u);
    ASSERT_NE(f.layout_effect_params, nullptr);
    EXPECT_EQ(f.layout_effect_params->chain_id, 0);

    ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c.layers.size()));
    int32_t mapped = 0;
    for (int32_t id = 0; id < layer_id_count; ++id) mapped += f.layer_remap[id] != -1;
    EXPECT_EQ(mapped, f.layer_count());
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        const LayerRow& r = c.layers[static_cast<size_t>(i)];
        Layer& l = f.layer(i);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(text(l.name), r.name);
        EXPECT_EQ(f.layer_remap[r.id], i);
        EXPECT_EQ(layer_id_of_name(r.name), r.id);
        EXPECT_EQ(l.index, i);
        EXPECT_EQ(l.parallax_x, r.parallax_x);
        EXPECT_EQ(l.parallax_y, r.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, r.visible);
        EXPECT_EQ(l.opacity, r.opacity);
        EXPECT_EQ(l.force_own_texture != 0, r.own_texture);
        EXPECT_EQ(std::tie(l.red, l.green, l.blue), std::make_tuple(1.0f, 1.0f, 1.0f));
        if (r.background == none) {
            EXPECT_EQ(l.background_alpha, 0);
        } else {
            EXPECT_EQ(l.background_alpha, 255);
            EXPECT_EQ(l.background_red, (r.background >> 16) & 0xFF);
            EXPECT_EQ(l.background_green, (r.background >> 8) & 0xFF);
            EXPECT_EQ(l.background_blue, r.background & 0xFF);
        }
        EXPECT_EQ(l.effect_key, r.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, r.chain);
        EXPECT_EQ(l.effect_params->used_count(), 0);
        // Instances on a layer hidden at start exist but are not on a visible layer.
        for (FrameObject* o : on_layer(l)) {
            EXPECT_EQ((o->flags & flag_on_visible_layer) != 0, r.visible) << o->get_type_id();
        }
    }
}

TEST_P(BossShopLayouts, EachLayerHoldsItsTypesWithinTheirRanges) {
    const int32_t overlay_from = first_overlay_layer();
    for (int32_t i = 0; i < overlay_from; ++i) {
        SCOPED_TRACE(text(f.layer(i).name));
        std::vector<FrameObject*> here = on_layer(f.layer(i));
        int32_t expected = 0;
        for (const TypeSpan& s : c.spans) {
            if (s.layer != i) continue;
            SCOPED_TRACE(object_type_info(s.type) ? object_type_info(s.type)->name : "?");
            expected += s.count;
            int32_t n = 0;
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (FrameObject* o : here) {
                if (o->get_type_id() != s.type) continue;
                ++n;
                x0 = std::min(x0, o->x), x1 = std::max(x1, o->x);
                y0 = std::min(y0, o->y), y1 = std::max(y1, o->y);
            }
            EXPECT_EQ(n, s.count);
            EXPECT_TRUE(near(x0, s.x0) && near(x1, s.x1)) << x0 << " to " << x1;
            EXPECT_TRUE(near(y0, s.y0) && near(y1, s.y1)) << y0 << " to " << y1;
        }
        EXPECT_EQ(static_cast<int32_t>(here.size()), expected);
        // Types first appear on the layer in the order the spans list them.
        std::vector<int32_t> first_seen;
        for (FrameObject* o : here) {
            int32_t t = o->get_type_id();
            if (std::find(first_seen.begin(), first_seen.end(), t) == first_seen.end()) {
                first_seen.push_back(t);
            }
        }
        std::vector<int32_t> listed;
        for (const TypeSpan& s : c.spans) {
            if (s.layer == i) listed.push_back(s.type);
        }
        EXPECT_EQ(first_seen, listed);
    }
    for (int32_t i : c.empty_layers) EXPECT_TRUE(on_layer(f.layer(i)).empty()) << i;

    // The overlay set's layers hold its runs; the stickers that pair with its sticker images
    // come on top of "UI".
    int32_t images = 0;
    for (int32_t i = overlay_from; i < f.layer_count(); ++i) {
        for (FrameObject* o : on_layer(f.layer(i))) images += o->get_type_id() == type_StickerImage;
        size_t tail = i == overlay_from + 1 ? static_cast<size_t>(images) : 0;
        EXPECT_EQ(on_layer(f.layer(i)).size(), overlay_run_count(i) + tail)
            << text(f.layer(i).name);
    }
    EXPECT_EQ(images, 3);
    EXPECT_EQ(in_placement_order(f).size(), c.instances);
}

TEST_P(BossShopLayouts, ExactRowsArePlacedInTheirOrder) {
    // Each exact row is found on its layer after the one before it on the same layer.
    std::vector<size_t> next(static_cast<size_t>(f.layer_count()), 0);
    for (const Exact& e : c.exact) {
        std::vector<FrameObject*> here = on_layer(f.layer(e.layer));
        size_t& from = next[static_cast<size_t>(e.layer)];
        size_t k = from;
        while (k < here.size() && !at(here[k], e)) ++k;
        EXPECT_LT(k, here.size()) << "type " << e.type << " at (" << e.x << ", " << e.y
                                  << ") on layer " << e.layer;
        if (k < here.size()) from = k + 1;
    }
    for (const Ranked& r : c.ranked) {
        std::vector<FrameObject*> here = on_layer(f.layer(r.layer));
        ASSERT_LT(static_cast<size_t>(r.rank), here.size());
        EXPECT_EQ(here[static_cast<size_t>(r.rank)]->get_type_id(), r.type)
            << "rank " << r.rank << " on layer " << r.layer;
    }
    // Every placement lies inside the instance bounds.
    for (FrameObject* o : in_placement_order(f)) {
        EXPECT_TRUE(o->x >= c.left && o->x <= c.right && o->y >= c.top && o->y <= c.bottom)
            << o->get_type_id() << " at (" << o->x << ", " << o->y << ")";
    }
}

TEST_P(BossShopLayouts, TheTailCompletesAndLinksEveryContainerGroup) {
    // The layout's own tail is front-most on its layers, in tail order.
    std::vector<std::vector<FrameObject*>> layers;
    for (int32_t i = 0; i < f.layer_count(); ++i) layers.push_back(on_layer(f.layer(i)));
    std::vector<size_t> from_front(layers.size(), 0);
    for (auto it = c.tail.rbegin(); it != c.tail.rend(); ++it) {
        const std::vector<FrameObject*>& here = layers[static_cast<size_t>(it->layer)];
        size_t& k = from_front[static_cast<size_t>(it->layer)];
        ASSERT_LT(k, here.size());
        EXPECT_TRUE(at(here[here.size() - 1 - k], *it)) << "tail row of type " << it->type;
        ++k;
    }

    // Groups pair the n-th instance of each member type in placement order; every member
    // holds the whole group in member order.
    const std::vector<std::vector<int32_t>> containers = {
        {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox, type_QuimboBox2},
        {type_GrappleChain, type_ObjectType82},
        {type_StickerImage, type_Sticker},
    };
    std::vector<FrameObject*> all = in_placement_order(f);
    int32_t stores = 0;
    for (const std::vector<int32_t>& members : containers) {
        std::vector<std::vector<FrameObject*>> by_type(members.size());
        for (FrameObject* o : all) {
            for (size_t m = 0; m < members.size(); ++m) {
                if (o->get_type_id() == members[m]) by_type[m].push_back(o);
            }
        }
        for (size_t m = 1; m < members.size(); ++m) {
            ASSERT_EQ(by_type[m].size(), by_type[0].size()) << "member type " << members[m];
        }
        for (size_t g = 0; g < by_type[0].size(); ++g) {
            for (size_t m = 0; m < members.size(); ++m) {
                FrameObject* member = by_type[m][g];
                for (size_t s = 0; s < members.size(); ++s) {
                    EXPECT_EQ(member->children[s], by_type[s][g])
                        << "group " << g << " of type " << members[0] << ", member " << m
                        << ", slot " << s;
                    ++stores;
                }
            }
            // A completed member stands where the group's first placed member stands.
            if (members[0] == type_StickerImage) {
                EXPECT_EQ(by_type[1][g]->layer, by_type[0][g]->layer);
                EXPECT_TRUE(near(by_type[1][g]->x, by_type[0][g]->x) &&
                            near(by_type[1][g]->y, by_type[0][g]->y));
            }
        }
    }
    // The player group (25 stores) and the grapple pair (4), then 4 per sticker pair.
    int32_t pairs = 0;
    for (FrameObject* o : all) pairs += o->get_type_id() == type_StickerImage;
    EXPECT_EQ(stores, 25 + 4 + 4 * pairs);
}

TEST_P(BossShopLayouts, OnCreatedTriggersRunLastInPlacementOrder) {
    // The trigger slot keeps the last instance a trigger ran for: the last placement (tail
    // included) of a type with an On created trigger.
    std::vector<FrameObject*> triggered;
    for (FrameObject* o : in_placement_order(f)) {
        int32_t t = o->get_type_id();
        if (t == type_Collectible || t == type_QuimboDrill || t == type_InputGlyph) {
            triggered.push_back(o);
        }
    }
    size_t overlay_glyphs = 0;
    for (int32_t i = first_overlay_layer(); i < f.layer_count(); ++i) {
        for (FrameObject* o : on_layer(f.layer(i))) {
            overlay_glyphs += o->get_type_id() == type_InputGlyph;
        }
    }
    // 1-Boss: nine coins and the gem, then the drill; the shops: the drill, then the buy glyph.
    const size_t own = c.frame == 12 ? 10 : 2;
    EXPECT_EQ(overlay_glyphs, 35u);
    ASSERT_EQ(triggered.size(), own + overlay_glyphs);
    EXPECT_EQ(triggered.size(), c.triggers);
    EXPECT_EQ(frame_state(f).trigger_instance, triggered.back());
    EXPECT_EQ(f.event_depth, 0);

    GeneratedFrameState& s = frame_state(f);
    EXPECT_TRUE(s.is_sheet_included(static_cast<SheetId>(c.sheet)));
    EXPECT_TRUE(s.is_sheet_included(sheet_Global));
}

TEST_P(BossShopLayouts, ReenteringBuildsTheSameLayoutAgain) {
    auto snapshot = [&] {
        std::vector<std::tuple<int32_t, int32_t, double, double>> out;
        for (FrameObject* o : in_placement_order(f)) {
            out.emplace_back(o->layer->index, o->get_type_id(), o->x, o->y);
        }
        return out;
    };
    auto first = snapshot();
    uint32_t count = f.count_instances();
    enter();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(f.count_instances(), count);
}

// 2-Shop's sticker displays lie in 1-Shop's two piles, the winch's 14 moved 2 units right and
// the winder's 9 moved 39, each at the same height and in the same order.
TEST(ShopLayouts, SecondShopDisplaysAreTheFirstShopsPilesMovedRight) {
    Frames& f = make_scene(0);
    Manager saved = the_manager;
    auto displays = [&](int32_t frame) {
        EXPECT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        std::vector<std::pair<double, double>> out;
        for (FrameObject* o : on_layer(f.layer(7))) {
            if (o->get_type_id() == type_ShopDisplay) out.emplace_back(o->x, o->y);
        }
        return out;
    };
    const auto first = displays(13);
    const auto second = displays(21);
    ASSERT_EQ(first.size(), 23u);
    ASSERT_EQ(second.size(), 23u);
    for (size_t i = 0; i < first.size(); ++i) {
        const double shift = i < 14 ? 2.0 : 39.0;
        EXPECT_EQ(second[i].first, first[i].first + shift) << i;
        EXPECT_EQ(second[i].second, first[i].second) << i;
    }
    the_manager.set_frame(0);
    the_manager = saved;
    make_scene(0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BossShopLayouts, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<const LayoutCase*>& p) {
                             std::string n = p.param->name;
                             for (char& ch : n) {
                                 if (ch == '-') ch = '_';
                             }
                             return n;
                         });

}  // namespace
