// Layout "4-Shop" (frame 35): the shop of world 4 inside a street. The shop's counter
// machinery, sticker boards, purchase panel and item spots as in the world 3 shop, partly moved;
// breakable houses along the ground on "Stage", a bar with its keeper and patrons on "StageBG",
// shelves of bottles and neon signs on the parallax layers, wooden posts, a water strip on its
// own "Water" layer, and the level overlay set on layers 16 to 22. Item spots stand on "Stage"
// and, for the rack, on "StageBG". The tail: `SpeedTimerEnd` at `QuimboBox2` and
// `GrappleChain` at `GrappleChainEnd` on "Stage", the panel's sticker partner on "Shop", then the
// set's three sticker partners on "UI".
// The start kit's grapple marker (object type 60, a latch) is placed through
// `create_ObjectType60_1`: the name "GrappleMarker" belongs to type 82, the chain end that
// pairs with `GrappleChain`.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_Breakable_29(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_64(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_113(double x, double y);
FrameObject* create_Breakable_184(double x, double y);
FrameObject* create_Breakable_189(double x, double y);
FrameObject* create_Breakable_197(double x, double y);
FrameObject* create_Breakable_264(double x, double y);
FrameObject* create_Breakable_272(double x, double y);
FrameObject* create_Breakable_292(double x, double y);
FrameObject* create_Breakable_293(double x, double y);
FrameObject* create_Breakable_294(double x, double y);
FrameObject* create_Breakable_301(double x, double y);
FrameObject* create_Breakable_320(double x, double y);
FrameObject* create_Breakable_321(double x, double y);
FrameObject* create_Breakable_379(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_Breakable_488(double x, double y);
FrameObject* create_BreakableHouse_27(double x, double y);
FrameObject* create_BreakableHouse_28(double x, double y);
FrameObject* create_BreakableHouse_30(double x, double y);
FrameObject* create_BreakableHouse_42(double x, double y);
FrameObject* create_BreakableHouse_70(double x, double y);
FrameObject* create_BuildingPart_7(double x, double y);
FrameObject* create_BuildingPart_18(double x, double y);
FrameObject* create_BuildingPart_25(double x, double y);
FrameObject* create_BuildingPart_29(double x, double y);
FrameObject* create_BuildingPart_34(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_1196(double x, double y);
FrameObject* create_Checkpoint_1(double x, double y);
FrameObject* create_CheckpointPost_3(double x, double y);
FrameObject* create_CheckpointPost_5(double x, double y);
FrameObject* create_CheckpointTrigger_9(double x, double y);
FrameObject* create_CommonPanel_9(double x, double y);
FrameObject* create_CommonPanel_11(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_DirtW3_8(double x, double y);
FrameObject* create_FissureWall_11(double x, double y);
FrameObject* create_FissureWall_12(double x, double y);
FrameObject* create_FissureWall_15(double x, double y);
FrameObject* create_FissureWall_16(double x, double y);
FrameObject* create_GrappleChain2_1(double x, double y);
FrameObject* create_GrappleChainEnd_1(double x, double y);
FrameObject* create_GrappleMarker2_1(double x, double y);
FrameObject* create_GroundFill_80(double x, double y);
FrameObject* create_InputGlyph_54(double x, double y);
FrameObject* create_JumpThruPlatform_18(double x, double y);
FrameObject* create_JumpThruPlatform_35(double x, double y);
FrameObject* create_LargeZone_2(double x, double y);
FrameObject* create_LightGlow_1(double x, double y);
FrameObject* create_LightGlow_2(double x, double y);
FrameObject* create_LightGlow_9(double x, double y);
FrameObject* create_LightGlow_10(double x, double y);
FrameObject* create_LightGlow_16(double x, double y);
FrameObject* create_LightGlow_21(double x, double y);
FrameObject* create_LightGlow_22(double x, double y);
FrameObject* create_MenuText_3(double x, double y);
FrameObject* create_MenuText_46(double x, double y);
FrameObject* create_MenuText_56(double x, double y);
FrameObject* create_MenuText_57(double x, double y);
FrameObject* create_MenuText_73(double x, double y);
FrameObject* create_NeonSign_2(double x, double y);
FrameObject* create_NeonSign_4(double x, double y);
FrameObject* create_NeonSign_10(double x, double y);
FrameObject* create_NpcCharacter_1(double x, double y);
FrameObject* create_NpcCharacter_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ParallaxBgW4B_2(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_Sb13Tiles_2(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_82(double x, double y);
FrameObject* create_Scenery_126(double x, double y);
FrameObject* create_Scenery_133(double x, double y);
FrameObject* create_Scenery_155(double x, double y);
FrameObject* create_Scenery_159(double x, double y);
FrameObject* create_Scenery_174(double x, double y);
FrameObject* create_Scenery_181(double x, double y);
FrameObject* create_Scenery_183(double x, double y);
FrameObject* create_Scenery_253(double x, double y);
FrameObject* create_Scenery_255(double x, double y);
FrameObject* create_SceneryProp_153(double x, double y);
FrameObject* create_SceneryProp_187(double x, double y);
FrameObject* create_SceneryProp_246(double x, double y);
FrameObject* create_SceneryProp_248(double x, double y);
FrameObject* create_SceneryProp_273(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_SceneryProp_286(double x, double y);
FrameObject* create_SceneryProp_287(double x, double y);
FrameObject* create_SceneryProp_288(double x, double y);
FrameObject* create_SceneryProp_292(double x, double y);
FrameObject* create_SceneryProp_313(double x, double y);
FrameObject* create_SceneryProp_325(double x, double y);
FrameObject* create_SceneryProp_327(double x, double y);
FrameObject* create_SceneryProp_356(double x, double y);
FrameObject* create_SceneryProp_379(double x, double y);
FrameObject* create_SceneryProp_388(double x, double y);
FrameObject* create_SceneryProp_397(double x, double y);
FrameObject* create_SceneryProp_398(double x, double y);
FrameObject* create_SceneryProp_400(double x, double y);
FrameObject* create_SceneryProp_468(double x, double y);
FrameObject* create_ScreenFill_2(double x, double y);
FrameObject* create_ShopBoxSmall_1(double x, double y);
FrameObject* create_ShopBoxWide_1(double x, double y);
FrameObject* create_ShopDisplay_1(double x, double y);
FrameObject* create_ShopDisplay_2(double x, double y);
FrameObject* create_ShopDisplay_3(double x, double y);
FrameObject* create_ShopDisplay_4(double x, double y);
FrameObject* create_ShopDisplay_5(double x, double y);
FrameObject* create_ShopDisplay_6(double x, double y);
FrameObject* create_ShopDisplay_7(double x, double y);
FrameObject* create_ShopDisplay_8(double x, double y);
FrameObject* create_ShopDisplay_9(double x, double y);
FrameObject* create_ShopDisplay_10(double x, double y);
FrameObject* create_ShopDisplay_11(double x, double y);
FrameObject* create_ShopDisplay_12(double x, double y);
FrameObject* create_ShopDisplay_13(double x, double y);
FrameObject* create_ShopDisplay_14(double x, double y);
FrameObject* create_ShopDisplay_15(double x, double y);
FrameObject* create_ShopDisplay_16(double x, double y);
FrameObject* create_ShopDisplay_17(double x, double y);
FrameObject* create_ShopDisplay_18(double x, double y);
FrameObject* create_ShopDisplay_19(double x, double y);
FrameObject* create_ShopDisplay_20(double x, double y);
FrameObject* create_ShopDisplay_21(double x, double y);
FrameObject* create_ShopElevator_1(double x, double y);
FrameObject* create_ShopInfoPanel_1(double x, double y);
FrameObject* create_ShopItem_4(double x, double y);
FrameObject* create_ShopItem_5(double x, double y);
FrameObject* create_ShopItem_12(double x, double y);
FrameObject* create_ShopItem_13(double x, double y);
FrameObject* create_ShopItem_14(double x, double y);
FrameObject* create_ShopItem_15(double x, double y);
FrameObject* create_ShopItem_21(double x, double y);
FrameObject* create_ShopItem_22(double x, double y);
FrameObject* create_ShopItem_25(double x, double y);
FrameObject* create_ShopItem_26(double x, double y);
FrameObject* create_ShopItem_27(double x, double y);
FrameObject* create_ShopItem_28(double x, double y);
FrameObject* create_ShopItem_29(double x, double y);
FrameObject* create_ShopItem_43(double x, double y);
FrameObject* create_ShopItem_44(double x, double y);
FrameObject* create_ShopItemIcon_1(double x, double y);
FrameObject* create_ShopItemSpot_8(double x, double y);
FrameObject* create_ShopItemSpot_9(double x, double y);
FrameObject* create_ShopItemSpot_10(double x, double y);
FrameObject* create_ShopItemSpot_11(double x, double y);
FrameObject* create_ShopItemSpot_13(double x, double y);
FrameObject* create_ShopItemSpot_21(double x, double y);
FrameObject* create_ShopItemSpot_23(double x, double y);
FrameObject* create_ShopItemSpot_24(double x, double y);
FrameObject* create_ShopItemSpot_25(double x, double y);
FrameObject* create_ShopItemSpot_26(double x, double y);
FrameObject* create_ShopItemSpot_29(double x, double y);
FrameObject* create_ShopItemSpot_30(double x, double y);
FrameObject* create_ShopItemSpot_31(double x, double y);
FrameObject* create_ShopItemSpot_32(double x, double y);
FrameObject* create_ShopItemSpot_33(double x, double y);
FrameObject* create_ShopPrize_1(double x, double y);
FrameObject* create_ShopTiles_2(double x, double y);
FrameObject* create_ShopTiles_4(double x, double y);
FrameObject* create_ShopWinch_1(double x, double y);
FrameObject* create_ShopWinch_2(double x, double y);
FrameObject* create_ShopWinder_1(double x, double y);
FrameObject* create_ShopWinder_2(double x, double y);
FrameObject* create_Solid_1(double x, double y);
FrameObject* create_Solid_50(double x, double y);
FrameObject* create_Stage12PanelB_5(double x, double y);
FrameObject* create_Stage12PanelC_13(double x, double y);
FrameObject* create_Stage12Tiles_21(double x, double y);
FrameObject* create_Stage12Tiles_22(double x, double y);
FrameObject* create_Stage41TilesB_1(double x, double y);
FrameObject* create_Stage41TilesB_2(double x, double y);
FrameObject* create_Stage41TilesB_3(double x, double y);
FrameObject* create_Stage41TilesB_10(double x, double y);
FrameObject* create_Stage42DecorB_1(double x, double y);
FrameObject* create_Stage42DecorB_4(double x, double y);
FrameObject* create_Stage42Particles_4(double x, double y);
FrameObject* create_Stage43Panel_2(double x, double y);
FrameObject* create_Stage43Panel_19(double x, double y);
FrameObject* create_Stage43Panel_30(double x, double y);
FrameObject* create_Stage43Panel_44(double x, double y);
FrameObject* create_Stage43Panel_45(double x, double y);
FrameObject* create_Stage43Panel_71(double x, double y);
FrameObject* create_StickerImage_84(double x, double y);
FrameObject* create_TallHouse_1(double x, double y);
FrameObject* create_TallHouse_3(double x, double y);
FrameObject* create_TallHouse_19(double x, double y);
FrameObject* create_TallHouse_20(double x, double y);
FrameObject* create_TallHouse_21(double x, double y);
FrameObject* create_TallHouse_34(double x, double y);
FrameObject* create_TallHouse_36(double x, double y);
FrameObject* create_TallHouse_37(double x, double y);
FrameObject* create_TallHouse_38(double x, double y);
FrameObject* create_TerrainW4_11(double x, double y);
FrameObject* create_ThemeDecor_10(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_ThemeDecor_289(double x, double y);
FrameObject* create_Townsfolk_2(double x, double y);
FrameObject* create_Townsfolk_6(double x, double y);
FrameObject* create_Townsfolk_14(double x, double y);
FrameObject* create_Townsfolk_24(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_Water_10(double x, double y);
FrameObject* create_WaterBody_18(double x, double y);
FrameObject* create_WaterBody_19(double x, double y);
FrameObject* create_WeatherParticles_5(double x, double y);
FrameObject* create_WinchSwitch_1(double x, double y);
FrameObject* create_WoodenPost_2(double x, double y);
FrameObject* create_WoodenPost_18(double x, double y);
FrameObject* create_WoodenPost_19(double x, double y);
FrameObject* create_WoodenPost_20(double x, double y);
FrameObject* create_WoodenPost_21(double x, double y);

namespace {

// "Water": a colour adjustment (position 0) followed by a water distortion (position 1).
const LayoutEffectParam water_params[] = {
    {0, 0, 0.9}, {0, 1, 0.7}, {0, 2, 0.7},
    {1, 0, 0.1}, {1, 1, 0.3}, {1, 2, 0.3}, {1, 3, 2}, {1, 4, 4}, {1, 5, 7}, {1, 6, 180},
    {1, 7, 400}, {1, 8, 0.3},
};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.649999976158, .parallax_y = 0.649999976158},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 77, .name = "PX21", .parallax_x = 0.870000004768, .parallax_y = 0.870000004768},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 240, .effect_chain = 15,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
    {.id = 57, .name = "Shop"},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 23);

// Layer 1 "PX7".
const LayoutPlacement px7_run[] = {
    {create_ShopTiles_4, -496, 236},
    {create_ShopTiles_2, -603, 241},
    {create_Stage42DecorB_1, 719, 295},
    {create_Stage42DecorB_4, 623, 294},
    {create_Stage42DecorB_4, 748, 295},
};
static_assert(std::size(px7_run) == 5);

// Layer 2 "PX6".
const LayoutPlacement px6_run[] = {
    {create_ParallaxBgW4B_2, -467, 304},
    {create_Sb13Tiles_2, -467, 274},
};
static_assert(std::size(px6_run) == 2);

// Layer 3 "PX5".
const LayoutPlacement px5_run[] = {
    {create_Stage41TilesB_10, -314, 638},
    {create_Stage41TilesB_1, 819, 823},
};
static_assert(std::size(px5_run) == 2);

// Layer 4 "PX4".
const LayoutPlacement px4_run[] = {
    {create_Stage41TilesB_2, 906, 1093},
    {create_Stage41TilesB_3, 75, 1043},
    {create_Stage41TilesB_3, 590, 1043},
    {create_Stage12PanelC_13, -46, 1298},
};
static_assert(std::size(px4_run) == 4);

// Layer 5 "PX3".
const LayoutPlacement px3_run[] = {
    {create_Stage43Panel_44, 927, 1163},
    {create_Stage43Panel_45, 710, 1163},
    {create_TallHouse_38, 804, 1297},
    {create_TallHouse_36, 805, 1410},
    {create_TallHouse_38, 1024, 1297},
    {create_TallHouse_36, 1023, 1390},
    {create_FissureWall_12, 837, 1226},
    {create_FissureWall_15, 804, 1225},
    {create_FissureWall_15, 771, 1228},
    {create_FissureWall_12, 1057, 1226},
    {create_FissureWall_15, 1024, 1225},
    {create_FissureWall_15, 991, 1228},
    {create_FissureWall_11, 837, 1226},
    {create_FissureWall_16, 804, 1225},
    {create_FissureWall_16, 771, 1228},
    {create_FissureWall_11, 1057, 1226},
    {create_FissureWall_16, 1024, 1225},
    {create_FissureWall_16, 991, 1228},
    {create_ThemeDecor_161, -234, 849},
    {create_Stage12Tiles_21, 374, 1368},
    {create_ThemeDecor_10, 190, 1259},
};
static_assert(std::size(px3_run) == 21);

// Layer 6 "PX21".
const LayoutPlacement px21_run[] = {
    {create_Breakable_321, 1069, 1271},
    {create_Breakable_294, 1060, 1271},
    {create_Breakable_294, 1042, 1271},
    {create_Breakable_321, 1003, 1271},
    {create_JumpThruPlatform_18, 1016, 1276},
    {create_JumpThruPlatform_18, 1064, 1276},
    {create_Breakable_321, 1078, 1270},
    {create_Breakable_321, 1052, 1270},
    {create_Breakable_294, 1035, 1270},
    {create_Breakable_321, 1014, 1270},
    {create_Breakable_321, 1074, 1289},
    {create_Breakable_294, 1065, 1288},
    {create_Breakable_294, 1045, 1289},
    {create_Breakable_321, 1021, 1289},
    {create_JumpThruPlatform_35, 1016, 1294},
    {create_JumpThruPlatform_35, 1064, 1294},
    {create_Breakable_321, 1033, 1288},
    {create_Breakable_321, 1004, 1288},
    {create_Breakable_294, 997, 1288},
    {create_Breakable_321, 1014, 1288},
    {create_NeonSign_4, 1042, 1215},
    {create_LightGlow_21, 1031, 1266},
    {create_LightGlow_1, 1043, 1213},
    {create_LightGlow_2, 1042, 1218},
    {create_NeonSign_10, 810, 1214},
    {create_LightGlow_16, 819, 1265},
    {create_LightGlow_9, 811, 1212},
    {create_LightGlow_10, 810, 1217},
    {create_ShopItem_28, 1015, 1277},
    {create_ShopItem_29, 1067, 1277},
};
static_assert(std::size(px21_run) == 30);

// Layer 7 "PX2".
const LayoutPlacement px2_run[] = {
    {create_Stage12PanelB_5, 399, 1472},
    {create_SceneryProp_356, 546, 1454},
    {create_SceneryProp_397, 859, 1461},
    {create_SceneryProp_379, 858, 1461},
    {create_Scenery_253, 895, 1386},
    {create_Scenery_181, 839, 1380},
    {create_ShopItem_15, 833, 1378},
    {create_SceneryProp_356, 528, 1457},
    {create_SceneryProp_327, 530, 1441},
    {create_WoodenPost_21, 1360, 1553},
    {create_WoodenPost_20, 1237, 1554},
    {create_WoodenPost_21, 929, 1584},
    {create_WoodenPost_20, 664, 1584},
    {create_WoodenPost_21, 503, 1583},
    {create_WoodenPost_21, 1091, 1578},
    {create_WoodenPost_2, 1300, 1552},
    {create_WoodenPost_20, 1173, 1546},
    {create_WoodenPost_20, 985, 1584},
    {create_WoodenPost_20, 799, 1576},
    {create_WoodenPost_20, 571, 1587},
    {create_Stage42Particles_4, 855, 1349},
    {create_Stage42Particles_4, 1097, 1349},
    {create_ShopItem_25, 855, 1373},
    {create_ShopItem_27, 881, 1388},
    {create_ShopItem_26, 817, 1368},
    {create_WoodenPost_21, 1506, 1553},
    {create_WoodenPost_2, 1430, 1553},
};
static_assert(std::size(px2_run) == 27);

// Layer 8 "PX1".
const LayoutPlacement px1_run[] = {
    {create_Stage43Panel_30, 920, 1302},
    {create_Stage43Panel_2, 1168, 1302},
    {create_Stage43Panel_19, 707, 1302},
    {create_TallHouse_1, 867, 1331},
    {create_ThemeDecor_289, -65, 876},
    {create_Stage12Tiles_22, 403, 1520},
    {create_TallHouse_1, 1114, 1331},
    {create_TallHouse_20, 708, 1296},
    {create_TallHouse_21, 1249, 1295},
    {create_TallHouse_19, 1242, 1398},
    {create_Stage43Panel_71, 751, 1295},
    {create_TallHouse_34, 985, 1391},
    {create_NeonSign_2, 983, 1338},
    {create_LightGlow_1, 984, 1336},
    {create_LightGlow_2, 983, 1342},
    {create_SceneryProp_187, 1017, 1447},
    {create_SceneryProp_388, 1310, 1474},
    {create_SceneryProp_388, 1391, 1473},
    {create_GroundFill_80, 1309, 1425},
    {create_GroundFill_80, 1299, 1430},
    {create_SceneryProp_388, 1469, 1478},
};
static_assert(std::size(px1_run) == 21);

// Layer 9 "StageBG".
const LayoutPlacement stage_bg_run[] = {
    {create_Townsfolk_24, 1149, 1471},
    {create_Breakable_301, 1117, 1480},
    {create_Breakable_293, 1168, 1478},
    {create_SceneryProp_398, 1148, 1505},
    {create_TallHouse_37, 1276, 1486},
    {create_SceneryProp_313, 1330, 1499},
    {create_BreakableHouse_28, 1334, 1448},
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_WarpPoint_1, 676, 1460},
    {create_CheckpointTrigger_9, -61, 1384},
    {create_CheckpointPost_3, -61, 1395},
    {create_SceneryProp_283, -52, 1429},
    {create_CheckpointPost_5, -61, 1395},
    {create_Checkpoint_1, -61, 1404},
    {create_ShopWinder_1, 988, 1537},
    {create_ShopElevator_1, 950, 1539},
    {create_SceneryProp_288, 1183, 1482},
    {create_NpcCharacter_1, 886, 1525},
    {create_SceneryProp_400, 878, 1541},
    {create_Scenery_155, 427, 1507},
    {create_TallHouse_3, 704, 1522},
    {create_SceneryProp_153, 653, 1532},
    {create_BreakableHouse_27, 648, 1468},
    {create_FissureWall_12, 705, 1482},
    {create_ShopWinch_1, 774, 1537},
    {create_WinchSwitch_1, 736, 1539},
    {create_ShopDisplay_2, 801, 1452},
    {create_ShopDisplay_6, 799, 1436},
    {create_ShopDisplay_3, 778, 1468},
    {create_ShopDisplay_19, 761, 1473},
    {create_ShopDisplay_14, 780, 1419},
    {create_ShopDisplay_12, 745, 1427},
    {create_ShopDisplay_17, 786, 1437},
    {create_ShopDisplay_13, 767, 1434},
    {create_ShopDisplay_2, 755, 1438},
    {create_ShopDisplay_18, 737, 1441},
    {create_ShopDisplay_8, 758, 1453},
    {create_ShopDisplay_17, 776, 1454},
    {create_ShopDisplay_7, 792, 1462},
    {create_ShopDisplay_1, 745, 1460},
    {create_ShopWinch_2, 774, 1537},
    {create_SceneryProp_286, 760, 1505},
    {create_ShopDisplay_21, 1004, 1475},
    {create_ShopDisplay_15, 997, 1458},
    {create_ShopDisplay_20, 977, 1454},
    {create_ShopDisplay_16, 985, 1472},
    {create_ShopDisplay_5, 1022, 1467},
    {create_ShopDisplay_9, 970, 1475},
    {create_ShopDisplay_11, 964, 1460},
    {create_ShopDisplay_10, 1014, 1453},
    {create_ShopDisplay_4, 991, 1442},
    {create_ShopWinder_2, 988, 1537},
    {create_SceneryProp_287, 974, 1505},
    {create_Scenery_155, 367, 1510},
    {create_Scenery_174, 356, 1507},
    {create_BuildingPart_29, 829, 1350},
    {create_Breakable_272, 851, 1514},
    {create_Breakable_29, 895, 1112},
    {create_Breakable_197, 916, 1158},
    {create_Breakable_184, 933, 1158},
    {create_Breakable_320, 1107, 1477},
    {create_Breakable_113, 881, 1121},
    {create_BuildingPart_18, 751, 1368},
    {create_FissureWall_11, 705, 1482},
    {create_BuildingPart_34, 708, 1424},
    {create_Solid_1, 1088, 1506},
    {create_BuildingPart_25, 1059, 1554},
    {create_LightGlow_22, 1007, 1440},
    {create_Scenery_255, 1089, 1387},
    {create_Scenery_183, 1058, 1377},
    {create_Scenery_183, 1111, 1390},
    {create_Scenery_82, 1119, 1389},
    {create_Scenery_255, 1124, 1392},
    {create_Scenery_133, 1145, 1392},
    {create_Scenery_255, 1182, 1385},
    {create_Scenery_183, 1167, 1387},
    {create_Scenery_183, 1198, 1383},
    {create_Scenery_82, 1206, 1382},
    {create_Scenery_255, 1211, 1377},
    {create_Scenery_133, 1225, 1373},
    {create_SceneryProp_468, 1134, 1387},
    {create_BuildingPart_7, 1290, 1401},
    {create_FissureWall_12, 1272, 1450},
    {create_FissureWall_11, 1272, 1450},
    {create_WeatherParticles_5, 997, 1463},
    {create_SceneryProp_292, 1237, 1451},
    {create_SceneryProp_273, 1234, 1436},
    {create_Breakable_379, 1234, 1500},
    {create_NpcCharacter_2, 1241, 1503},
    {create_CommonPanel_9, 416, 1572},
    {create_BreakableHouse_42, 488, 1559},
    {create_WoodenPost_18, 1343, 1635},
    {create_WoodenPost_19, 1456, 1633},
    {create_WoodenPost_19, 1205, 1635},
    {create_WoodenPost_18, 1082, 1666},
    {create_WoodenPost_19, 930, 1666},
    {create_WoodenPost_18, 774, 1666},
    {create_WoodenPost_19, 632, 1666},
    {create_WoodenPost_18, 509, 1666},
    {create_CommonPanel_9, 410, 1578},
    {create_Townsfolk_6, 1209, 1497},
    {create_Breakable_189, 1321, 1498},
    {create_SceneryProp_248, 1298, 1464},
    {create_Breakable_292, 1307, 1488},
    {create_Townsfolk_2, 1319, 1504},
    {create_Breakable_264, 1277, 1501},
    {create_Townsfolk_14, 1281, 1504},
    {create_Breakable_64, 1299, 1498},
    {create_Breakable_488, 1253, 1499},
    {create_Solid_50, 1627, 1248},
    {create_SceneryProp_325, 1216, 1510},
    {create_SceneryProp_246, 1628, 1518},
    {create_Scenery_159, 325, 1507},
    {create_Scenery_174, 335, 1512},
    {create_Scenery_159, 411, 1510},
    {create_Scenery_126, 416, 1507},
    {create_Scenery_155, 388, 1506},
    {create_Scenery_159, 384, 1508},
    {create_Scenery_155, 325, 1514},
    {create_BuildingPart_29, 952, 1351},
    {create_BuildingPart_29, 1074, 1350},
    {create_BuildingPart_29, 1195, 1351},
    {create_SceneryProp_398, 1428, 1510},
    {create_ShopItem_21, 1385, 1474},
    {create_ShopItem_43, 1414, 1473},
    {create_ShopItem_22, 1440, 1474},
    {create_ShopItem_44, 1469, 1473},
    {create_SceneryProp_398, 1534, 1508},
    {create_ShopItem_12, 1508, 1472},
    {create_ShopItem_4, 1532, 1471},
    {create_ShopItem_13, 1566, 1472},
    {create_ShopItem_5, 1591, 1471},
    {create_SceneryProp_398, 1576, 1508},
    {create_ShopItemSpot_8, 1413, 1497},
    {create_ShopItemSpot_21, 1383, 1497},
    {create_ShopItemSpot_9, 1473, 1497},
    {create_ShopItemSpot_26, 1443, 1497},
    {create_ShopItemSpot_10, 1533, 1497},
    {create_ShopItemSpot_23, 1503, 1497},
    {create_ShopItemSpot_11, 1593, 1497},
    {create_ShopItemSpot_24, 1563, 1497},
    {create_WoodenPost_19, 1600, 1633},
    {create_ShopItem_14, 1186, 1458},
};
static_assert(std::size(stage_bg_run) == 146);

// Layer 11 "Earth".
const LayoutPlacement earth_run[] = {
    {create_DirtW3_8, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_CommonParticlesB_1, 256, 1338},
    {create_CommonParticles_1, 384, 1338},
};
static_assert(std::size(earth_run) == 4);

// Layer 12 "Stage".
const LayoutPlacement stage_run[] = {
    {create_TerrainW4_11, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_BreakableHouse_70, 1025, 1570},
    {create_BreakableHouse_70, 869, 1570},
    {create_BreakableHouse_30, 952, 1556},
    {create_BreakableHouse_70, 713, 1570},
    {create_BreakableHouse_30, 796, 1556},
    {create_BreakableHouse_70, 557, 1570},
    {create_BreakableHouse_30, 640, 1556},
    {create_BreakableHouse_70, 1389, 1538},
    {create_BreakableHouse_70, 1324, 1538},
    {create_BreakableHouse_30, 1407, 1524},
    {create_BreakableHouse_42, 1135, 1559},
    {create_BreakableHouse_70, 1168, 1538},
    {create_BreakableHouse_30, 1251, 1524},
    {create_BreakableHouse_70, 1553, 1538},
    {create_BreakableHouse_30, 1472, 1524},
    {create_QuimboBox2_1, 614, 1530},
    {create_QuimboBox_1, 614, 1530},
    {create_GrappleMarker2_1, 606, 1439},
    {create_ObjectType60_1, 606, 1447},
    {create_GrappleChain2_1, 653, 1447},
    {create_GrappleChainEnd_1, 628, 1470},
    {create_QuimboDrill_1, 614, 1530, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 607, 1529},
    {create_CameraFocus_1, 636, 1501},
    {create_LargeZone_2, 811, 1521},
    {create_ShopItemSpot_13, 863, 1527},
    {create_ShopItemSpot_29, 893, 1527},
    {create_ShopItemSpot_30, 833, 1527},
    {create_ShopItemSpot_31, 923, 1527},
    {create_ShopItemSpot_32, 1117, 1495},
    {create_ShopItemSpot_33, 1177, 1495},
    {create_ShopItemSpot_25, 1147, 1495},
};
static_assert(std::size(stage_run) == 34);

// Layer 13 "Water".
const LayoutPlacement water_run[] = {
    {create_Water_10, -44, 1568},
    {create_WaterBody_18, 3, 1567},
    {create_WaterBody_19, -1, 1567},
    {create_CommonPanel_11, 0, 1614},
};
static_assert(std::size(water_run) == 4);

// Layer 14 "Shop".
const LayoutPlacement shop_run[] = {
    {create_ShopInfoPanel_1, 984, 1386},
    {create_StickerImage_84, 984, 1394},
    {create_MenuText_56, 866, 1373},
    {create_MenuText_73, 983, 1416},
    {create_MenuText_57, 866, 1356},
    {create_ShopItemIcon_1, 865, 1403},
    {create_ShopBoxSmall_1, 777, 1395.5},
    {create_ShopBoxWide_1, 803, 1380},
    {create_ShopPrize_1, 865, 1403},
    {create_MenuText_46, 866, 1393},
    {create_MenuText_3, 876, 1430},
    {create_InputGlyph_54, 822, 1430, on_created_InputGlyph},
};
static_assert(std::size(shop_run) == 12);

// Layer 15 "Overlay".
const LayoutPlacement overlay_run[] = {
    {create_CameraZone_1196, 901.5, 1408},
};
static_assert(std::size(overlay_run) == 1);

}  // namespace

void layout_init_4_Shop(Frames& f) {
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, px3_run, std::size(px3_run)},
        {6, px21_run, std::size(px21_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, water_run, std::size(water_run)},
        {14, shop_run, std::size(shop_run)},
        {15, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 16),
        level_overlay_run(OverlayLayer::UI, 17),
        level_overlay_run(OverlayLayer::Pause, 18),
        level_overlay_run(OverlayLayer::OptionsBase, 19),
        level_overlay_run(OverlayLayer::Options, 20),
        level_overlay_run(OverlayLayer::Controls, 21),
        level_overlay_run(OverlayLayer::InputConfirm, 22),
    };
    static const LayoutContainer* const containers[] = {
        &container_player, &container_grapple, &container_sticker,
    };
    static const LayoutDesc desc = {
        .frame_index = 35,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -199,
        .right = 13000,
        .bottom = 3008,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_ShopES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
