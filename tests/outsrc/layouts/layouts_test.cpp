// Built layouts entered through the frame switch: frame settings, every layer's settings, the
// placements of each layer in draw order, and what the layout start adds on a run's first
// layout. One row per layout; a layout with many instances lists its telling rows only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

namespace {

constexpr int32_t no_background = -1;

struct LayerRow {
    int32_t id;
    const char* name;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t background;  // 0xRRGGBB with alpha 255, or no_background
    uint64_t effect_key;
    int32_t chain;
    std::vector<std::pair<int32_t, double>> params;  // (position | index << 16, value)
    double parallax_x = 1.0, parallax_y = 1.0, scale_rate = 1.0;
};

struct PlacementRow {
    int32_t layer;
    int32_t type;
    double x, y;
};

struct LayoutCase {
    const char* name;
    int32_t frame;
    int32_t width, height;
    int32_t left, top, right, bottom;
    int32_t grid_columns, grid_rows;
    bool unbounded;
    uint32_t sheets;  // the included-sheet set after the layout start
    std::vector<LayerRow> layers;
    // Every placement in placement order when `all_placements`, else telling rows only (each
    // must be found on its layer, in this order).
    bool all_placements;
    std::vector<PlacementRow> placements;
    // The instance the On created triggers ran for last (type), or -1 when none runs.
    int32_t last_triggered_type;
};

const LayoutCase layout_cases[] = {
    {"Title Cards", 0, 640, 360, -264, -29, 904, 361, 5, 2, false,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_TitleCardsES),
     {
         {0, "Qelmut", false, 1.0f, true, 0x000A0A, 0, 0, {}},
         // The sheet's start of layout leaves the warning the only visible layer.
         {1, "Layer 0", false, 0.6f, true, no_background, 208, 13, {{0, 1.0}}},
         {2, "KV8", false, 1.0f, false, 0x000000, 0, 0, {}},
         {3, "Hastrune", false, 1.0f, false, 0x000000, 0, 0, {}},
         {4, "SeizureWarning", true, 1.0f, false, 0x000000, 0, 0, {}},
     },
     true,
     {
         {0, type_QelmutLogo, 320, 165},
         {0, type_ScreenMask, 0, 0},
         {0, type_ObjectType470, 320, 324},
         {0, type_CommonTilesC, -1, -1},
         {1, type_UIText, 320, 268},  // placed at 268.454833984; bitmap-font texts sit on whole units
         {1, type_Solid, 46, 225},
         {2, type_TitleCardsDecor, 320, 180},
         {3, type_CreditsDecor, 320, 170},
         {3, type_Narling, 483, 271},
         {4, type_LanguageScreen, 320, 180},
         {4, type_InputGlyph, 320, 334},
     },
     type_InputGlyph},
    {"Main Menu", 1, 1760, 1080, -640, -241, 1850, 1401, 10, 7, true,
     (1u << sheet_DataSetup) | (1u << sheet_MainMenuES),
     {
         {5, "BG", true, 1.0f, false, 0x45340B, 0, 0, {}},
         {6, "SceneBG", true, 1.0f, false, no_background, 0, 0, {}, 0.5, 1.0},
         {7, "ScenePX2", true, 1.0f, false, no_background, 0, 0, {}, 0.649999976158, 1.0},
         {8, "ScenePX1", true, 1.0f, true, no_background, 0, 0, {}, 0.800000011921, 1.0},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {12, "Slide2", false, 1.0f, false, no_background, 0, 0, {}},
         {13, "Slide1", false, 1.0f, false, no_background, 0, 0, {}},
         {14, "Slide0", true, 1.0f, false, no_background, 0, 0, {}},
         {15, "SceneWater", true, 1.0f, false, no_background, 224, 14,
          {{0, 0.1}, {0 | 1 << 16, 0.3}, {0 | 2 << 16, 0.3}, {0 | 3 << 16, 2}, {0 | 4 << 16, 4},
           {0 | 5 << 16, 7}, {0 | 6 << 16, 180}, {0 | 7 << 16, 400}, {0 | 8 << 16, 0.3}}},
         {16, "SceneMask", true, 0.0f, false, no_background, 16, 1, {}, 0.0, 0.0},
         {17, "Black", true, 0.0f, false, 0x0E1D1E, 0, 0, {}},
         {18, "Title", true, 1.0f, false, no_background, 0, 0, {}},
         {19, "Title2", true, 1.0f, false, no_background, 0, 0, {}},
         {20, "Mask1", true, 1.0f, false, no_background, 16, 1, {}, 0.0, 0.0},
         {21, "Floaties", true, 1.0f, false, no_background, 0, 0, {}},
         {22, "PXMask1", true, 1.0f, false, no_background, 0, 0, {}, 1.0, 1.20000004768},
         {23, "PXMask2", true, 1.0f, false, no_background, 0, 0, {}, 1.0, 1.39999997616},
         {24, "Menus", true, 1.0f, false, no_background, 0, 0, {}},
         {25, "Start", false, 1.0f, false, no_background, 0, 0, {}},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0.0, 0.0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0.0, 0.0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0.0, 0.0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0.0, 0.0},
         {30, "QR", false, 1.0f, false, no_background, 0, 0, {}},
         {31, "Curtain", true, 1.0f, false, no_background, 0, 0, {}, 0.0, 0.0},
         {32, "SaveNotif", true, 1.0f, false, no_background, 0, 0, {}, 0.0, 0.0},
     },
     false,
     {
         {0, type_MainMenuTiles, -190, 50},
         {0, type_MenuBackdrop, 0, 0},
         {0, type_MenuBackdrop, 0, -34},
         {5, type_GroundW1, 0, 696},
         {6, type_CommonTilemap, 0, 696},
         {6, type_QuimboActor, 392, 975},
         {6, type_Camera, 320, 180},
         {7, type_Mint, 488, 974},
         {10, type_WaterTiles, 42, 703},
         {10, type_Water, -32, 992},
         {10, type_WaterSurface, 116, 992},
         {11, type_ScreenMask, 0, 0},
         {15, type_ScreenMask, 640, 0},
         {15, type_ScreenMask, 0, 0},
         {19, type_MainMenuWindow, 391, 440},
         {19, type_SaveSlotFrame, 320, 444},
         {19, type_SaveSlotFrame, 320, 530},
         {19, type_SaveSlotFrame, 320, 616},
         {19, type_SaveSlotFrame, 316, 683},
         {20, type_ControlIcon, 640, 313},
         {20, type_ControlIcon, 618, 341},
         {20, type_MenuText, 586, 305},
         {20, type_InputGlyph, 519, 297},
         {20, type_MenuText, 566, 335},
         {20, type_InputGlyph, 499, 325},
         {21, type_OptionsTab, 415, 53},
         {21, type_FadeCover, -20, -20},
         {21, type_OptionsTab, 225, 53},
         {21, type_MenuWindow, 320, 180},
         {21, type_OptionsBackdrop, -16, -16},
         {24, type_FadeCover, -10, -10},
         {24, type_ConfirmPrompt, 320, -45},
         {24, type_MenuText, 320, -75.5},
         {24, type_InputGlyph, 267, -36},
         {24, type_InputGlyph, 342, -36},
         {25, type_MainMenuDecor, 50, -211},
         {26, type_Curtain, 1280, 0},
         {26, type_Curtain, -639, 0},
         {26, type_ObjectType357, 320, 540},
         {27, type_ObjectType470, 604, 324},
     },
     type_InputGlyph},
    {"World Map", 2, 6000, 360, -640, -121, 6000, 1170, 26, 6, false,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_World_MapES),
     {
         {33, "Base", true, 1.0f, false, 0x273334, 0, 0, {}},
         {34, "Objects", true, 1.0f, true, no_background, 0, 0, {}},
         {35, "PXMask", true, 1.0f, false, no_background, 0, 0, {}, 1.20000004768},
         {23, "PXMask2", true, 1.0f, false, no_background, 0, 0, {}, 1.39999997616},
         {36, "SBPageSelect", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {37, "Cosmetics", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {38, "MapUI", true, 1.0f, false, no_background, 0, 0, {}, 0},
         {39, "PlayType", false, 1.0f, false, no_background, 0, 0, {}, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {31, "Curtain", true, 1.0f, false, no_background, 0, 0, {}, 0},
         {40, "MapUI2", true, 1.0f, false, no_background, 0, 0, {}, 0},
     },
     false,
     {
         {0, type_StickerbookTab, 320, 185},
         {0, type_WorldMapScenery, 1820, 183},
         {0, type_ShopMarker, 6, 559},
         {1, type_WorldMapFollower, 90, 233},
         {1, type_LevelNodeBacking, 90, 225},
         {1, type_MapLock, 931, 236},
         {1, type_LevelNode, 1146, 187},
         {1, type_WorldMapPlayer, 91, 222},
         {4, type_PageSelectCursor, 268, 149},
         {5, type_QuimboPlayer, 321, 103},
         {5, type_MapButtonPrompt, 266, 152},
         {6, type_MapCursor, 860, 471},
         {6, type_WorldMapDecor, -432, 36},
         {6, type_ObjectType470, 320, 338},
         {7, type_QuimboDrill, 207, 146},
         {8, type_MenuText, 320, -75.5},
         {9, type_Curtain, 1281, 0},
         {9, type_MapClearMarker, 13, -99},
         {10, type_MenuText, 83, 61},
     },
     type_MapClearMarker},
    {"1-1", 8, 13000, 3008, -641, -308, 13000, 3198, 54, 14, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_1_1ES),
     {
         {41, "Sky", true, 1.0f, false, 0x6DA7AF, 0, 0, {}, 0, 0},
         {45, "SkyMask", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.600000023842, 0.600000023842},
         {48, "PX4", true, 1.0f, true, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {49, "PX3", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.949999988079},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.959999978542, 0.97000002861},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.980000019073, 0.990000009537},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 1.0f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {53, "Water", true, 1.0f, false, no_background, 0xE0, 14,
          {{0, 0.1}, {1 << 16, 0.3}, {2 << 16, 0.3}, {3 << 16, 2}, {4 << 16, 4}, {5 << 16, 7},
           {6 << 16, 180}, {7 << 16, 400}, {8 << 16, 0.3}}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {0, type_Rain, 303, 87},
         {3, type_FadeCover, -457, -84},
         {4, type_CyclopsWalker, 3348, 621},
         {4, type_Stage12Panel, 3373, 511},
         {9, type_WeatherParticles, 5384, 2760},
         {9, type_GrappleHookBack, -116, -8},
         {9, type_NarlingSpawner, 9632, 584},
         {9, type_Breakable, 2254, 2079},
         {11, type_GroundW1, 0, 0},
         {12, type_QuimboDrill, 597, 2665},
         {12, type_QuimboPlayer, 590, 2665},
         {12, type_EventZone, 4271, 2640},
         {12, type_Elevator, 6224, 2327},
         {12, type_GrappleChain, 604, 2574},
         {14, type_CameraZone, 880, 2768},
         {14, type_Solid, 3648, 3008},
         {15, type_ScreenMask, 0, 0},
         {16, type_Sticker, 236, 156},
         {21, type_UiIcon, 374, -37},
     },
     type_InputGlyph},
    {"1-A", 11, 17984, 1856, -641, -199, 17984, 2062, 73, 9, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global),
     {
         {41, "Sky", true, 1.0f, false, 0x75B2BD, 0, 0, {}, 0, 0},
         {45, "SkyMask", true, 1.0f, false, no_background, 0, 0, {}},
         {46, "PX6", false, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.600000023842, 0.600000023842},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {49, "PX3", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.949999988079},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.97000002861},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.980000019073, 0.990000009537},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {0, type_Rain, 307, 310},
         {1, type_ScreenMask, 0, 0},
         {4, type_SceneryProp, 5982, 500},
         {6, type_Tent, 11911, 962},
         {8, type_JumpThruPlatform, 6694, 1736},
         {8, type_GrappleGripBack, -116, -8},
         {8, type_Checkpoint, 7903, 970},
         {10, type_GroundW1, 0, 0},
         {10, type_AirshipCargo, 15479, 467},
         {11, type_CommonTilemap, 0, 0},
         {11, type_QuimboPlayer, 177, 754},
         {11, type_CopterParticles, 4579, 1663},
         {11, type_AirshipPanel, 13262, 898},
         {12, type_CameraZone, 4032, 688},
         {12, type_Solid, 256, 1120},
         {13, type_ScreenMask, 0, 0},
         {14, type_Sticker, 236, 156},
         {19, type_UiIcon, 374, -37},
     },
     type_InputGlyph},
    {"1-4Old", 36, 7432, 2528, -641, -590, 7521, 2550, 32, 13, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_1_4ES),
     {
         {41, "Sky", true, 1.0f, false, 0x596872, 0, 0, {}, 0, 0},
         {45, "SkyMask", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.300000011921, 0.300000011921},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.600000023842, 0.600000023842},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.949999988079},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.97000002861},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.980000019073, 0.990000009537},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {53, "Water", true, 1.0f, false, no_background, 0xE0, 14,
          {{0, 0.1}, {1 << 16, 0.3}, {2 << 16, 0.3}, {3 << 16, 3}, {4 << 16, 4}, {5 << 16, 7},
           {6 << 16, 180}, {7 << 16, 400}, {8 << 16, 0.3}}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {78, "Silhouette", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {0, type_Rain, 669, 283},
         {1, type_ScreenMask, 640, 360},
         {6, type_DriftTiles, -139, -75},
         {7, type_ThemeDecor, 2535, 521},
         {8, type_ThemeDecor, 5334, 1156},
         {12, type_Breakable, 2367, 2210},
         {12, type_CommonTilemap, 0, 0},
         {12, type_GrappleTarget, 393.412902832, 1710.97277832},
         {12, type_QuimboPlayer, 428, 1674},
         {12, type_WheelPlatform, 1919, 1754},
         {16, type_ScreenMask, 0, 0},
         {17, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"1-3", 10, 3000, 12992, -641, -199, 3000, 12992, 15, 52, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_1_3ES),
     {
         {41, "Sky", true, 1.0f, false, 0x596872, 0, 0, {}, 0, 0},
         {45, "SkyMask", true, 1.0f, false, no_background, 0, 0, {}},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.600000023842, 0.600000023842},
         {48, "PX4", true, 1.0f, true, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {49, "PX3", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.949999988079},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.97000002861},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.980000019073, 0.990000009537},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {0, type_Rain, 307.333312988, 59},
         {1, type_ScreenMask, 0, 0},
         {3, type_RainTiles, -16, 1129},
         {8, type_Collectible, 1205, 11309},
         {8, type_WarpPoint, 1504, 3842},
         {10, type_GroundW1, 0, 0},
         {10, type_Breakable, 1529.25280762, 6003.35400391},
         {11, type_CommonTilemap, 0, 0},
         {11, type_QuimboDrill, 684, 12696},
         {11, type_QuimboPlayer, 677, 12696},
         {11, type_CopterParticles, 1589, 9587},
         {11, type_Elevator, 1488, 7704},
         {11, type_CopterParticles, 1307, 7904},
         {11, type_GrappleChain, 643, 12696},
         {12, type_CameraZone, 831.938171387, 12800},
         {13, type_ScreenMask, 0, 0},
         {14, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"3-1", 22, 8000, 9984, -3418, -3694, 8386, 10080, 47, 54, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global),
     {
         {41, "Sky", true, 1.0f, false, 0x789199, 0, 0, {}, 0.0299999993294, 0.0299999993294},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.15000000596, 0.15000000596},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.300000011921, 0.300000011921},
         {49, "PX3", true, 1.0f, true, no_background, 0, 0, {}, 0.75, 0.75},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {0, type_Rain, 291, 267},
         {1, type_CommonTilesD, -229.260375977, 385.329650879},
         {3, type_RainSheet, -3418, -3694},
         {7, type_Tent, 2808, 7422},
         {8, type_StageRainSheet, -120, -120},
         {8, type_Collectible, 3286, 7478},
         {8, type_Breakable, 7537, 7359.72607422},
         {8, type_WarpPoint, 336, 9812},
         {8, type_JumpThruPlatform, 5515, -1561},
         {8, type_WarpPoint, 7320, 938},
         {10, type_DirtW3, 0, 0},
         {10, type_Collectible, 4288, 7635},
         {11, type_GroundW3, 0, 0},
         {11, type_AxisCannon, 537, 9653},
         {11, type_QuimboPlayer, 300, 9690},
         {11, type_SpeedTimerEnd, 307, 9690},
         {11, type_GrappleChain, 321, 9630},
         {12, type_PitZone, 6121.82617188, 2613.03344727},
         {12, type_CameraZone, 560, 8352},
         {13, type_ScreenMask, 0, 0},
         {14, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"4-1", 29, 13024, 3008, -1098, -421, 13692, 3102, 58, 14, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_4_1ES),
     {
         {41, "Sky", true, 1.0f, false, 0x8bb99a, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {61, "OceanBG", true, 1.0f, false, no_background, 0, 0, {}},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {53, "Water", true, 1.0f, false, no_background, 0xf0, 15,
          {{0, 0.9}, {0 | 1 << 16, 0.7}, {0 | 2 << 16, 0.8}, {1, 0.1}, {1 | 1 << 16, 0.3},
           {1 | 2 << 16, 0.3}, {1 | 3 << 16, 2}, {1 | 4 << 16, 4}, {1 | 5 << 16, 7},
           {1 | 6 << 16, 180}, {1 | 7 << 16, 400}, {1 | 8 << 16, 0.3}}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_Rain, 1005, 203},
         {1, type_ShopTiles, -140, 229},
         {5, type_Stage42Panel, 7936, 1554},
         {6, type_RainSheet, -1098, -421},
         {7, type_RainSheet, -95, 375},
         {8, type_SceneryProp, 10071, 1375},
         {9, type_Collectible, 2700, 1288},
         {9, type_Chain, 5618, 1655},
         {9, type_ContactMine, 5618, 1655},
         {9, type_Collectible, 1150, 1573},
         {9, type_JellyBlob, 1151, 1573},
         {9, type_RespawnZone, 9, -36},
         {11, type_GroundW4, 0, 0},
         {12, type_TerrainW4, 0, 0},
         {12, type_SinkingShip, 8900, 1547},
         {12, type_QuimboPlayer, 404, 1353},
         {12, type_PitLurker, 7983, 3009},
         {12, type_PipeEnemyCompanion, 2715, 1396},
         {12, type_GrappleChain, 425, 1293},
         {15, type_Sticker, 236, 156},
         {16, type_ScreenMask, 0, 0},
     },
     type_InputGlyph},
    {"4-2", 30, 18976, 3008, -641, -199, 18976, 3008, 77, 13, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_4_2ES),
     {
         {41, "Sky", true, 1.0f, false, 0x7C9484, 0, 0, {}, 0, 0},
         {64, "PX8", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.070000000298, 0.449999988079},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.5},
         {65, "PX54", true, 1.0f, false, no_background, 0, 0, {}, 0.25, 0.600000023842},
         {59, "PX53", true, 1.0f, false, no_background, 0, 0, {}, 0.300000011921, 0.649999976158},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.75},
         {66, "distcolor", true, 0.4f, false, 0x203F34, 0, 0, {}},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.800000011921},
         {67, "PX51", true, 1.0f, false, no_background, 0, 0, {}, 0.699999988079, 0.699999988079},
         {61, "OceanBG", true, 1.0f, false, no_background, 0, 0, {}},
         {68, "distcolor2", true, 0.1f, false, 0x66CCCC, 0, 0, {}},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, false, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {53, "Water", true, 1.0f, false, no_background, 0xF0, 15,
          {{0, 0.9}, {0 | 1 << 16, 0.7}, {0 | 2 << 16, 0.8}, {1, 0.1}, {1 | 1 << 16, 0.3},
           {1 | 2 << 16, 0.3}, {1 | 3 << 16, 2}, {1 | 4 << 16, 4}, {1 | 5 << 16, 7},
           {1 | 6 << 16, 180}, {1 | 7 << 16, 400}, {1 | 8 << 16, 0.3}}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_Rain, -22, 173},
         {3, type_ParallaxBgW4B, -336, 845},
         {10, type_Stage42Panel, 0, 1554},
         {10, type_Stage42Panel, 9792, 1554},
         {13, type_SceneryProp, 15471, 1067},
         {14, type_Chain, 6883, 1225},
         {16, type_FlagSocket, 18319, 1089},
         {18, type_GroundW4, 0, 0},
         {18, type_Collectible, 6642, 1362},
         {19, type_TerrainW4, 0, 0},
         {19, type_PipeEnemy, 12704, 1228},
         {19, type_QuimboPlayer, 775, 1353},
         {19, type_PipeEnemyAim, 12704, 1228},
         {19, type_SpeedTimerEnd, 782, 1353},
         {19, type_GrappleChain, 796, 1293},
         {20, type_Water, 1, 1553},
         {21, type_CameraZone, 5344, 1573},
         {23, type_ScreenMask, 0, 0},
         {22, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"3-2", 23, 35965, 3008, -641, -199, 36004, 3028, 144, 13, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global),
     {
         {41, "Sky", true, 1.0f, false, 0x789199, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {59, "PX53", true, 1.0f, false, no_background, 0, 0, {}, 0.15000000596, 0.15000000596},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.25, 0.25},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_CommonTilesD, -463.260253906, 135.329650879},
         {6, type_DriftTilesB, -60, -100},
         {7, type_Stage3APanel, 19906, 839},
         {9, type_LightGlow, 9647, 1476},
         {10, type_SlopeGuide, 24584, 896},
         {10, type_DriftTiles, 0, -120},
         {10, type_WarpPoint, 720, 1460},
         {10, type_SolidSensor, 16212, 1946},
         {12, type_DirtW3, 5120, 0},
         {12, type_ContactMine, 30892, 983},
         {13, type_Stage32Tilemap, 5120, 0},
         {13, type_QuimboPlayer, 710, 1333},
         {13, type_NarMobile, 2073, 1519},
         {13, type_SpeedTimerEnd, 717, 1333},
         {13, type_Stage32Decor, 5297, 1519},
         {14, type_DriftTiles, -20, -120},
         {14, type_CameraZone, 33904, 960},
         {15, type_ScreenMask, 0, 0},
         {16, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"4-A", 33, 13000, 3008, -1403, -478, 13182, 3921, 57, 18, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global),
     {
         {41, "Sky", true, 1.0f, false, 0x8BB99A, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {66, "distcolor", true, 0.5f, false, 0x94B9B7, 0, 0, {}},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {56, "Lava", true, 1.0f, true, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {74, "Jelly", true, 0.7f, false, no_background, 1, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {1, "Layer 0", true, 1.0f, false, no_background, 0, 0, {}},
     },
     false,
     {
         {1, type_Rain, 992, 187},
         {2, type_Sb13Tiles, 13, 265},
         {6, type_DriftSheet, -1403, -478},
         {8, type_SceneryProp, 2480, 1020},
         {9, type_ThemeDecor, 3689, 1549},
         {9, type_WarpPoint, 368, 1460},
         {9, type_Collectible, 2654, 1251},
         {9, type_FlagSocket, 12348, 1090},
         {9, type_Scenery, 6294, 1277},
         {11, type_LavaBody, 11872, 1216},
         {11, type_Lava, 11970, 1173},
         {12, type_GroundW4, 0, 0},
         {12, type_Collectible, 8656, 1216},
         {13, type_TerrainW4, 0, 0},
         {13, type_QuimboDrill, 371, 1321},
         {13, type_QuimboPlayer, 364, 1321},
         {13, type_SpeedTimerEnd, 371, 1321},
         {13, type_GrappleChain, 321, 1293},
         {14, type_SlimeBubble, 2560, 1294},
         {15, type_CameraZone, 10204.9902344, 417.330993652},
         {15, type_Solid, 10350, 544},
         {16, type_Sticker, 236, 156},
         {17, type_ScreenMask, 0, 0},
     },
     type_InputGlyph},
    {"4-3", 31, 17024, 3008, -1098, -421, 17024, 3008, 71, 14, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_4_3ES),
     {
         {41, "Sky", true, 1.0f, false, 0x8BB99A, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {59, "PX53", true, 1.0f, false, no_background, 0, 0, {}, 0.300000011921, 0.300000011921},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {66, "distcolor", true, 0.4f, false, 0x203F34, 0, 0, {}},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {67, "PX51", true, 1.0f, false, no_background, 0, 0, {}, 0.600000023842, 0.5},
         {68, "distcolor2", true, 0.2f, false, 0x3B5449, 0, 0, {}},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.75, 0.75},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, false, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_Rain, 1076, 196},
         {7, type_ParallaxWindow, 10130, 658},
         {9, type_SceneryProp, 11517.1210938, 1047.14770508},
         {10, type_RainSheet, -1098, -421},
         {11, type_RainSheet, -95, -69},
         {11, type_TallHouse, 4290, 1182.5},
         {12, type_ThemeDecor, -65, 876},
         {13, type_WarpPoint, 656, 980},
         {13, type_Collectible, 2896, 1426},
         {13, type_GoalFlag, 16568, 973},
         {15, type_GroundW4, 0, 0},
         {16, type_TerrainW4, 0, 0},
         {16, type_PipeEnemy, 15456, 1302},
         {16, type_QuimboPlayer, 596, 873},
         {16, type_PipeEnemyGun, 15456, 1302},
         {16, type_SpeedTimerEnd, 603, 873},
         {16, type_GrappleChain, 617, 813},
         {17, type_CameraZone, 608, 864},
         {19, type_ScreenMask, 0, 0},
         {18, type_Sticker, 236, 156},
     },
     type_InputGlyph},
    {"4-4", 32, 13824, 3008, -1098, -429, 13824, 3921, 59, 17, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_4_4ES),
     {
         {41, "Sky", true, 1.0f, false, 0x35284F, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {69, "PX60", true, 1.0f, false, no_background, 0, 0, {}, 0.300000011921, 0.20000000298},
         {70, "DistColor3", true, 0.2f, false, 0x250025, 1, 0, {}},
         {71, "PX61", true, 1.0f, false, no_background, 0, 0, {}, 0.34999999404, 0.25},
         {72, "PX62", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.379999995232},
         {68, "DistColor2", true, 0.2f, false, 0x330033, 1, 0, {}},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {66, "DistColor", true, 0.3f, false, 0x330066, 1, 0, {}},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.5, 0.5},
         {59, "PX53", true, 1.0f, true, no_background, 0, 0, {}, 0.550000011921, 0.550000011921},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.649999976158, 0.649999976158},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, false, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {53, "Water", true, 1.0f, false, no_background, 0xF0, 15,
          {{0x0, 0.9}, {0x10000, 0.7}, {0x20000, 0.8}, {0x1, 0.1}, {0x10001, 0.3},
           {0x20001, 0.3}, {0x30001, 2}, {0x40001, 4}, {0x50001, 7}, {0x60001, 180},
           {0x70001, 400}, {0x80001, 0.3}}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {73, "Color", true, 0.3f, false, 0x330033, 1, 0, {}},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_Rain, 1009, 183},
         {3, type_Stage44TilesD, -129, 412},
         {3, type_Stage44TilesD, -129, 412},
         {8, type_Stage12PanelC, 4632, -429},
         {8, type_NarvogCrowd, 5475.79003906, 244.014877319},
         {8, type_ParallaxBgW4C, 5135, -36},
         {10, type_NarvogCrowd, 6498, 254},
         {19, type_QuimboPlayer, 300, 1678},
         {19, type_CopterParticles, 1271, 2303},
         {19, type_PipeEnemySight, 5962, 2096},
         {19, type_SpeedTimerEnd, 307, 1678},
         {19, type_GrappleChain, 321, 1618},
         {23, type_Sticker, 236, 156},
         {24, type_ScreenMask, 0, 0},
     },
     type_InputGlyph},
    {"3-4", 25, 15872, 3008, -641, -199, 16571, 3028, 68, 13, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_3_4ES),
     {
         {41, "Sky", true, 1.0f, false, 0x789199, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.40000000596, 0.40000000596},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.449999988079, 0.449999988079},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, false, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, false, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, false, no_background, 0, 0, {}},
         {58, "StageBG2", false, 1.0f, false, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, false, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, false, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_CommonTilesD, -229.260375977, 135.329650879},
         {3, type_CyclopsWalker, -50, 1323},
         {5, type_DriftingBackdrop, -60, -100},
         {9, type_DriftingOverlay, 0, -120},
         {9, type_Collectible, 10769, 1266},
         {9, type_Mortar, 6000, 1186},
         {9, type_Mortar, 5152, 1186},
         {9, type_GrappleAnchor2, 6000, 1186},
         {9, type_GrappleAnchor2, 5152, 1186},
         {12, type_DirtW3, 0, 0},
         {13, type_GroundW3, 0, 0},
         {13, type_QuimboPlayer, 481, 2423},
         {13, type_Solid, 9375.99902344, 1186},
         {13, type_CyclopsEye, 15171, 1217},
         {13, type_SpeedTimerEnd, 488, 2423},
         {13, type_GrappleChain, 502, 2363},
         {14, type_DriftingOverlay, -20, -120},
         {15, type_ScreenMask, 0, 0},
         {16, type_Sticker, 236, 156},
     },
     type_CyclopsEyeBack},
    {"3-A", 26, 14592, 3136, -641, -199, 15475, 3306, 63, 14, true,
     (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global) | (1u << sheet_3_AES),
     {
         {41, "Sky", true, 1.0f, false, 0x789199, 0, 0, {}, 0, 0},
         {55, "PX7", true, 1.0f, false, no_background, 0, 0, {}, 0.0500000007451, 0.0500000007451},
         {46, "PX6", true, 1.0f, false, no_background, 0, 0, {}, 0.10000000149, 0.10000000149},
         {59, "PX53", true, 1.0f, false, no_background, 0, 0, {}, 0.20000000298, 0.20000000298},
         {60, "PX52", true, 1.0f, false, no_background, 0, 0, {}, 0.5, 0.5},
         {47, "PX5", true, 1.0f, false, no_background, 0, 0, {}, 0.649999976158, 0.649999976158},
         {48, "PX4", true, 1.0f, false, no_background, 0, 0, {}, 0.800000011921, 0.800000011921},
         {49, "PX3", true, 1.0f, false, no_background, 0, 0, {}, 0.850000023842, 0.850000023842},
         {50, "PX2", true, 1.0f, true, no_background, 0, 0, {}, 0.939999997616, 0.939999997616},
         {51, "PX1", true, 1.0f, true, no_background, 0, 0, {}, 0.959999978542, 0.959999978542},
         {9, "StageBG", true, 1.0f, true, no_background, 0, 0, {}},
         {52, "Smoke", true, 0.75f, false, no_background, 0, 0, {}},
         {10, "Earth", true, 1.0f, true, no_background, 0, 0, {}},
         {11, "Stage", true, 1.0f, true, no_background, 0, 0, {}},
         {54, "Overlay", true, 1.0f, false, no_background, 0, 0, {}},
         {42, "Mask", true, 0.4f, false, no_background, 0x10, 1, {}, 0, 0},
         {43, "UI", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {44, "Pause", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {26, "OptionsBase", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {27, "Options", true, 1.0f, true, no_background, 0, 0, {}, 0, 0},
         {28, "Controls", true, 1.0f, false, no_background, 0, 0, {}, 0, 0},
         {29, "InputConfirm", false, 1.0f, false, no_background, 0, 0, {}, 0, 0},
     },
     false,
     {
         {1, type_CommonTilesD, -229.260375977, 135.329650879},
         {3, type_ParallaxBgW3A, -161, -10},
         {6, type_Stage3APanel, 7632, 1873},
         {6, type_WaterParallaxFar, -60, -100},
         {9, type_ThemeDecor, -65, 876},
         {9, type_WaterParallaxNear, -169, -144},
         {9, type_Stage44Decor, 12652, 812.000244141},
         {10, type_Collectible, 3599, 1680},
         {12, type_Breakable3A, 3448, 2363},
         {13, type_GroundW3, 0, 0},
         {13, type_OriginTile, 0, 0},
         {13, type_Collectible, 8351, 2650},
         {13, type_JellyBlob, 8351, 2646},
         {13, type_QuimboDrill, 307, 2798},
         {13, type_QuimboPlayer, 300, 2798},
         {13, type_SpeedTimerEnd, 307, 2798},
         {13, type_GrappleChain, 321, 2738},
         {14, type_WaterParallaxNear, -20, -120},
         {15, type_ScreenMask, 0, 0},
         {16, type_Sticker, 236, 156},
     },
     type_InputGlyph},
};

// The dictionaries the first layout of a run makes, in creation order (all kept between frames).
constexpr int32_t dictionary_types[] = {320, 497, 458, 113, 420, 56};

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
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](FrameObject* o) { return (o->flags & flag_global) != 0; }),
              out.end());
    return out;
}

// What a layout's start-of-layout events change before the checks see it: the Main Menu hides
// its two option pages and closes its curtain (both halves moved onto the screen).
struct StartedChange {
    const char* layout;
    const char* layer;
};
const StartedChange started_changes[] = {
    {"Main Menu", "Options"},
    {"Main Menu", "Controls"},
    {"Main Menu", "Curtain"},
};
bool changed_at_start(const LayoutCase& c, const std::string& layer) {
    return std::any_of(std::begin(started_changes), std::end(started_changes), [&](const StartedChange& s) {
        return frame_index_of_name(s.layout) == c.frame && layer == s.layer;
    });
}

struct BuiltLayoutTest : ::testing::TestWithParam<LayoutCase> {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        // The next layout start is the first of a run.
        the_manager.frames = &f;
        the_manager.restart_count = 7;
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    // Enters the layout as a tick's frame switch does (the manager ends the current layout and
    // resets the state, the frame starts, pending instances are committed), and stops there:
    // the checks see the layout as built, before its sheet's first tick changes anything.
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame);
    }
};

TEST_P(BuiltLayoutTest, FrameSettingsAndLayersAreTheLayoutsOwn) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.grid_left, c.left);
    EXPECT_EQ(f.grid_top, c.top);
    EXPECT_EQ(f.grid_right, c.right);
    EXPECT_EQ(f.grid_bottom, c.bottom);
    EXPECT_EQ(f.unbounded_scrolling, c.unbounded);
    EXPECT_EQ(f.layout_effect_bits, 0u);
    ASSERT_NE(f.layout_effect_params, nullptr);
    EXPECT_EQ(f.layout_effect_params->chain_id, 0);
    EXPECT_EQ(s.included_sheets & sheet_bits_mask, c.sheets);

    ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c.layers.size()));
    std::vector<int32_t> remap(layer_id_count, -1);
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const LayerRow& e = c.layers[i];
        const Layer& l = f.layer(static_cast<int32_t>(i));
        SCOPED_TRACE(e.name);
        remap[static_cast<size_t>(e.id)] = static_cast<int32_t>(i);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(l.name), e.id);
        if (!changed_at_start(c, e.name)) EXPECT_EQ(l.visible, e.visible ? 1 : 0);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture, e.own_texture ? 1 : 0);
        if (e.background == no_background) {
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
        EXPECT_EQ(l.effect_params->used_count(), static_cast<int32_t>(e.params.size()));
        for (const auto& [key, value] : e.params) EXPECT_EQ(l.effect_params->get(key, -1), value);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, e.scale_rate);
        EXPECT_EQ(l.grid.columns(), c.grid_columns);
        EXPECT_EQ(l.grid.rows(), c.grid_rows);
    }
    for (int32_t id = 0; id < layer_id_count; ++id) {
        EXPECT_EQ(f.layer_remap[id], remap[static_cast<size_t>(id)]) << "layer id " << id;
    }
}

TEST_P(BuiltLayoutTest, PlacementsStandOnTheirLayersInPlacementOrder) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    for (size_t i = 0; i < c.layers.size(); ++i) {
        SCOPED_TRACE(c.layers[i].name);
        if (changed_at_start(c, c.layers[i].name)) continue;
        const std::vector<FrameObject*> got = placed_on(f.layer(static_cast<int32_t>(i)));
        std::vector<PlacementRow> want;
        for (const PlacementRow& p : c.placements) {
            if (p.layer == static_cast<int32_t>(i)) want.push_back(p);
        }
        if (c.all_placements) ASSERT_EQ(got.size(), want.size());
        size_t from = 0;
        for (const PlacementRow& p : want) {
            auto hit = std::find_if(got.begin() + static_cast<std::ptrdiff_t>(from), got.end(),
                                    [&](FrameObject* o) {
                                        return o->type_id == p.type && o->x == stands_at(o, p.x) &&
                                               o->y == stands_at(o, p.y);
                                    });
            ASSERT_NE(hit, got.end()) << "type " << p.type << " at " << p.x << ", " << p.y;
            if (c.all_placements) {
                EXPECT_EQ(static_cast<size_t>(hit - got.begin()), from) << "type " << p.type;
            }
            from = static_cast<size_t>(hit - got.begin()) + 1;
        }
    }
    if (c.last_triggered_type >= 0) {
        ASSERT_NE(s.trigger_instance, nullptr);
        EXPECT_EQ(s.trigger_instance->type_id, c.last_triggered_type);
    }
}

TEST_P(BuiltLayoutTest, TheFirstLayoutOfARunPutsTheDictionariesBehindEverythingOnLayerZero) {
    const LayoutCase& c = GetParam();
    enter(c.frame);
    const std::vector<FrameObject*> first = back_to_front(f.layer(0));
    ASSERT_GE(first.size(), std::size(dictionary_types));
    for (size_t i = 0; i < std::size(dictionary_types); ++i) {
        EXPECT_EQ(first[i]->type_id, dictionary_types[i]) << i;
        EXPECT_NE(first[i]->flags & flag_global, 0u);
    }

    // Entering again within the run: the same dictionaries come back as kept instances, still
    // behind the layout's own instances, and nothing else carries over.
    enter(c.frame);
    const std::vector<FrameObject*> again = back_to_front(f.layer(0));
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < std::size(dictionary_types); ++i) EXPECT_EQ(again[i], first[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BuiltLayoutTest, ::testing::ValuesIn(layout_cases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(),
                                             [](char ch) { return !std::isalnum(
                                                               static_cast<unsigned char>(ch)); },
                                             '_');
                             return name;
                         });

}  // namespace
