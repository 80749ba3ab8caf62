// Layout "2-Boss" (frame 20): the worm's arena, a bed of earth blocks above a lava floor, with a
// hidden background scene and the whole level overlay set. Placements not given exactly were
// chosen within the layout's per-layer ranges, with each type's configurations in order. A
// configuration the game already creates under another name of its type is created under that name.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/world2_layouts.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

// Every creator the file calls.
FrameObject* create_AirshipPart_1(double x, double y);
FrameObject* create_AirshipPart_2(double x, double y);
FrameObject* create_AirshipPart_3(double x, double y);
FrameObject* create_AirshipPart_4(double x, double y);
FrameObject* create_Boss2ArenaProp_1(double x, double y);
FrameObject* create_Boss2Decor_1(double x, double y);
FrameObject* create_Boss2Particles_1(double x, double y);
FrameObject* create_Boss2Tiles_1(double x, double y);
FrameObject* create_Boss2Tiles_2(double x, double y);
FrameObject* create_Boss2TilesB_1(double x, double y);
FrameObject* create_Boss2TilesB_2(double x, double y);
FrameObject* create_Breakable_24(double x, double y);
FrameObject* create_Breakable_26(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_95(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_Breakable_496(double x, double y);
FrameObject* create_Breakable_543(double x, double y);
FrameObject* create_Breakable_544(double x, double y);
FrameObject* create_Breakable_624(double x, double y);
FrameObject* create_Camera_1(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_400(double x, double y);
FrameObject* create_CameraZone_473(double x, double y);
FrameObject* create_CameraZone_592(double x, double y);
FrameObject* create_CameraZone_890(double x, double y);
FrameObject* create_CameraZone_1082(double x, double y);
FrameObject* create_CargoContainer_26(double x, double y);
FrameObject* create_Chain_61(double x, double y);
FrameObject* create_Chain_157(double x, double y);
FrameObject* create_Chain_164(double x, double y);
FrameObject* create_Chain_177(double x, double y);
FrameObject* create_Chain_185(double x, double y);
FrameObject* create_Chain_195(double x, double y);
FrameObject* create_CommonDecor_26(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_DirtW2_4(double x, double y);
FrameObject* create_EarthBlock_9(double x, double y);
FrameObject* create_EarthBlock_34(double x, double y);
FrameObject* create_EarthBlock_35(double x, double y);
FrameObject* create_EarthBlock_61(double x, double y);
FrameObject* create_FadeCover_8(double x, double y);
FrameObject* create_Flag_1(double x, double y);
FrameObject* create_FlagSocket_1(double x, double y);
FrameObject* create_FloatingProp_3(double x, double y);
FrameObject* create_GoalFlag_1(double x, double y);
FrameObject* create_GroundW2_6(double x, double y);
FrameObject* create_JumpThruPlatform_8(double x, double y);
FrameObject* create_JumpThruPlatform_43(double x, double y);
FrameObject* create_JumpThruPlatform_64(double x, double y);
FrameObject* create_JumpThruPlatform_68(double x, double y);
FrameObject* create_Lava_33(double x, double y);
FrameObject* create_Lava_41(double x, double y);
FrameObject* create_Lava_50(double x, double y);
FrameObject* create_Lava_55(double x, double y);
FrameObject* create_Lava_64(double x, double y);
FrameObject* create_Lava_69(double x, double y);
FrameObject* create_Lava_75(double x, double y);
FrameObject* create_Lava_86(double x, double y);
FrameObject* create_Lava_91(double x, double y);
FrameObject* create_Lava_95(double x, double y);
FrameObject* create_LavaEmbers_18(double x, double y);
FrameObject* create_LavaSpray_24(double x, double y);
FrameObject* create_LightGlow_59(double x, double y);
FrameObject* create_LightGlow_60(double x, double y);
FrameObject* create_MenuText_31(double x, double y);
FrameObject* create_Mint_3(double x, double y);
FrameObject* create_ObjectType105_1(double x, double y);
FrameObject* create_ObjectType107_6(double x, double y);
FrameObject* create_ObjectType107_7(double x, double y);
FrameObject* create_ObjectType115_2(double x, double y);
FrameObject* create_ObjectType125_1(double x, double y);
FrameObject* create_ObjectType125_2(double x, double y);
FrameObject* create_ObjectType132_1(double x, double y);
FrameObject* create_ObjectType192_1(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType303_1(double x, double y);
FrameObject* create_ObjectType325_1(double x, double y);
FrameObject* create_ObjectType340_1(double x, double y);
FrameObject* create_ObjectType371_1(double x, double y);
FrameObject* create_ObjectType469_1(double x, double y);
FrameObject* create_ObjectType469_2(double x, double y);
FrameObject* create_ObjectType483_1(double x, double y);
FrameObject* create_ObjectType529_37(double x, double y);
FrameObject* create_ObjectType536_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_ObjectType87_1(double x, double y);
FrameObject* create_ObjectType87_2(double x, double y);
FrameObject* create_ObjectType97_1(double x, double y);
FrameObject* create_ParallaxBgW2A_3(double x, double y);
FrameObject* create_ParallaxBgW2C_4(double x, double y);
FrameObject* create_ParallaxBgW2C_5(double x, double y);
FrameObject* create_ParallaxBgW2C_6(double x, double y);
FrameObject* create_ParallaxBgW2C_7(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_Scenery_74(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_128(double x, double y);
FrameObject* create_Scenery_177(double x, double y);
FrameObject* create_Scenery_248(double x, double y);
FrameObject* create_Scenery_249(double x, double y);
FrameObject* create_SceneryProp_6(double x, double y);
FrameObject* create_SceneryProp_228(double x, double y);
FrameObject* create_SceneryProp_244(double x, double y);
FrameObject* create_SceneryProp_294(double x, double y);
FrameObject* create_SceneryProp_302(double x, double y);
FrameObject* create_SceneryProp_303(double x, double y);
FrameObject* create_SceneryProp_306(double x, double y);
FrameObject* create_SceneryProp_488(double x, double y);
FrameObject* create_Solid_12(double x, double y);
FrameObject* create_Solid_21(double x, double y);
FrameObject* create_Solid_47(double x, double y);
FrameObject* create_Solid_48(double x, double y);
FrameObject* create_Solid_49(double x, double y);
FrameObject* create_Solid_65(double x, double y);
FrameObject* create_Solid_73(double x, double y);
FrameObject* create_Solid_139(double x, double y);
FrameObject* create_Solid_142(double x, double y);
FrameObject* create_Solid_143(double x, double y);
FrameObject* create_Solid_153(double x, double y);
FrameObject* create_Solid_169(double x, double y);
FrameObject* create_Solid_171(double x, double y);
FrameObject* create_Stage22TilesB_3(double x, double y);
FrameObject* create_Tent_1(double x, double y);
FrameObject* create_ThemeDecor_47(double x, double y);
FrameObject* create_ThemeDecor_61(double x, double y);
FrameObject* create_ThemeDecor_160(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_ThemeDecor_189(double x, double y);
FrameObject* create_ThemeDecor_237(double x, double y);
FrameObject* create_ThemeDecor_265(double x, double y);
FrameObject* create_ThemeDecor_272(double x, double y);
FrameObject* create_ThemeDecor_306(double x, double y);
FrameObject* create_ThemeDecor_307(double x, double y);
FrameObject* create_ThemeDecor_421(double x, double y);
FrameObject* create_TownBuilding_1(double x, double y);
FrameObject* create_TownBuilding_8(double x, double y);
FrameObject* create_TownBuilding_13(double x, double y);
FrameObject* create_TownBuilding_15(double x, double y);
FrameObject* create_TownBuilding_27(double x, double y);
FrameObject* create_TownBuilding_28(double x, double y);
FrameObject* create_TownBuilding_29(double x, double y);
FrameObject* create_TownBuilding_30(double x, double y);
FrameObject* create_TownBuilding_31(double x, double y);
FrameObject* create_Townsfolk_5(double x, double y);
FrameObject* create_Townsfolk_10(double x, double y);
FrameObject* create_Townsfolk_11(double x, double y);
FrameObject* create_Townsfolk_12(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WarpPoint_2(double x, double y);
FrameObject* create_WarpPoint_3(double x, double y);
FrameObject* create_WarpPoint_4(double x, double y);
FrameObject* create_WormAttackMarker_1(double x, double y);
FrameObject* create_WormBody_1(double x, double y);
FrameObject* create_WormBody_2(double x, double y);
FrameObject* create_WormBody_3(double x, double y);
FrameObject* create_WormBody_4(double x, double y);
FrameObject* create_WormBoss_1(double x, double y);
FrameObject* create_WormDrill_1(double x, double y);
FrameObject* create_WormDrill2_1(double x, double y);
FrameObject* create_WormHead_1(double x, double y);
FrameObject* create_WormMask_1(double x, double y);
FrameObject* create_WormWeakpoint_1(double x, double y);

namespace {

// The "warp" effect at chain position 0: freqX, freqY, ampX, ampY, speedX, speedY.
constexpr LayoutEffectParam px7_warp[] = {{0, 0, 80}, {0, 1, 50}, {0, 2, 0.6},
                                          {0, 3, 0.4}, {0, 4, 1},  {0, 5, 1}};
constexpr LayoutEffectParam px6_warp[] = {{0, 0, 120}, {0, 1, 90}, {0, 2, 0.7},
                                          {0, 3, 0.4}, {0, 4, 3},  {0, 5, 3}};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.25, .parallax_y = 0.25, .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.34999999404, .parallax_y = 0.34999999404,
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px7_warp, .effect_param_count = 6},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.300000011921,
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px6_warp, .effect_param_count = 6},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava"},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};

const LayoutPlacement sky_run[] = {
    {create_FadeCover_8, -439, -3},
};

const LayoutPlacement px7_run[] = {
    {create_Stage22TilesB_3, -276, 67},
};

const LayoutPlacement px6_run[] = {
    {create_CommonDecor_26, -227, 830},
    {create_ParallaxBgW2A_3, -346, 47},
    {create_TownBuilding_13, 343, 420},
    {create_TownBuilding_15, 401, 422},
    {create_AirshipPart_1, 230, 454},
    {create_AirshipPart_2, 276, 453},
    {create_AirshipPart_3, 321, 453},
    {create_AirshipPart_4, 367, 454},
    {create_Townsfolk_5, 193, 443},
    {create_Townsfolk_10, 278, 450},
    {create_Townsfolk_11, 362, 446},
    {create_Townsfolk_12, 447, 453},
    {create_Mint_3, 274, 435},
    {create_FloatingProp_3, 321, 491},
    {create_LightGlow_59, 179, 501},
    {create_LightGlow_60, 291, 466},
    {create_LightGlow_60, 404, 491},
    {create_LightGlow_60, 516, 498},
    {create_LightGlow_60, 628, 479},
    {create_LightGlow_60, 740, 495},
    {create_LightGlow_60, 853, 488},
    {create_LightGlow_60, 965, 482},
    {create_LightGlow_60, 1077, 469},
    {create_LightGlow_60, 1189, 472},
    {create_LightGlow_60, 1302, 485},
    {create_LightGlow_60, 1414, 476},
};

const LayoutPlacement px5_run[] = {
    {create_ParallaxBgW2C_4, -358, -86},
    {create_ParallaxBgW2C_5, -358, -2},
    {create_ParallaxBgW2C_6, -358, -171},
    {create_ParallaxBgW2C_7, -358, 83},
};

const LayoutPlacement px3_run[] = {
    {create_Chain_185, 654, 335},
    {create_Chain_195, 1081, 344},
    {create_ThemeDecor_161, -234, 849},
    {create_TownBuilding_1, 664, 655},
    {create_TownBuilding_31, 1073, 705},
    {create_LightGlow_60, 668, 800},
    {create_LightGlow_60, 1082, 814},
    {create_Boss2TilesB_2, 154, 236},
};

const LayoutPlacement px2_run[] = {
    {create_SceneryProp_6, -94, 640},
    {create_SceneryProp_228, -21, 558},
    {create_SceneryProp_228, 52, 695},
    {create_SceneryProp_244, 126, 722},
    {create_SceneryProp_244, 199, 668},
    {create_SceneryProp_294, 272, 585},
    {create_SceneryProp_294, 346, 750},
    {create_SceneryProp_302, 419, 612},
    {create_SceneryProp_302, 492, 530},
    {create_Boss2TilesB_1, 443, 439},
    {create_Boss2TilesB_2, 475, 471},
    {create_ThemeDecor_265, 112, 466},
    {create_ThemeDecor_272, 338, 974},
    {create_ThemeDecor_307, 563, 720},
};

const LayoutPlacement px1_run[] = {
    {create_ThemeDecor_160, 76, 643},
    {create_ThemeDecor_189, 158, 515},
    {create_ThemeDecor_237, 240, 387},
    {create_ThemeDecor_265, 321, 899},
    {create_ThemeDecor_306, 403, 771},
    {create_Tent_1, 93, 613},
    {create_SceneryProp_228, 488, 686},
    {create_SceneryProp_228, 489, 760},
    {create_SceneryProp_244, 490, 613},
    {create_SceneryProp_244, 491, 539},
};

const LayoutPlacement stage_bg_run[] = {
    {create_Boss2ArenaProp_1, 882, 863},
    {create_Boss2ArenaProp_1, 906, 854},
    {create_Boss2ArenaProp_1, 931, 907},
    {create_Boss2ArenaProp_1, 955, 890},
    {create_Boss2ArenaProp_1, 980, 872},
    {create_Boss2ArenaProp_1, 1004, 916},
    {create_Boss2ArenaProp_1, 1028, 881},
    {create_Boss2ArenaProp_1, 1053, 925},
    {create_Boss2ArenaProp_1, 1077, 898},
    {create_CargoContainer_26, 266, 707},
    {create_TownBuilding_27, 239, 835},
    {create_SceneryProp_303, 361, 543},
    {create_SceneryProp_303, 388, 849},
    {create_SceneryProp_306, 414, 620},
    {create_SceneryProp_306, 441, 926},
    {create_SceneryProp_488, 467, 696},
    {create_SceneryProp_488, 494, 773},
    {create_WormBody_3, 992, 879},
    {create_WormBody_1, 992, 789},
    {create_WormBody_2, 992, 701},
    {create_ObjectType105_1, 1151, 643},
    {create_ObjectType483_1, 833, 644},
    {create_WormAttackMarker_1, 906, 682},
    {create_ObjectType132_1, 1078, 680},
    {create_WormBody_4, 992, 701},
    {create_ObjectType97_1, 856, 741},
    {create_ObjectType192_1, 1128, 740},
    {create_WormDrill2_1, 894, 755},
    {create_WormDrill_1, 1089, 755},
    {create_WormHead_1, 992, 749},
    {create_Boss2Particles_1, 993, 878},
    {create_LightGlow_60, 331, 880},
    {create_LightGlow_60, 520, 900},
    {create_LightGlow_60, 708, 940},
    {create_LightGlow_60, 897, 920},
    {create_LightGlow_60, 1086, 960},
    {create_JumpThruPlatform_8, 336, 883},
    {create_JumpThruPlatform_43, 457, 649},
    {create_JumpThruPlatform_43, 578, 844},
    {create_JumpThruPlatform_43, 699, 610},
    {create_JumpThruPlatform_43, 820, 727},
    {create_JumpThruPlatform_64, 941, 688},
    {create_JumpThruPlatform_68, 1062, 805},
    {create_JumpThruPlatform_68, 1183, 766},
    {create_Scenery_74, -9, 665},
    {create_Scenery_76, 11, 651},
    {create_Scenery_76, 31, 856},
    {create_Scenery_76, 52, 842},
    {create_Scenery_76, 72, 739},
    {create_Scenery_128, 92, 754},
    {create_Scenery_128, 112, 886},
    {create_Scenery_128, 132, 798},
    {create_Scenery_128, 153, 915},
    {create_Scenery_128, 173, 827},
    {create_Scenery_128, 193, 724},
    {create_Scenery_128, 213, 812},
    {create_Scenery_128, 234, 930},
    {create_Scenery_128, 254, 901},
    {create_Scenery_177, 274, 871},
    {create_Scenery_177, 294, 606},
    {create_Scenery_177, 314, 695},
    {create_Scenery_177, 335, 592},
    {create_Scenery_177, 355, 636},
    {create_Scenery_177, 375, 621},
    {create_Scenery_177, 395, 680},
    {create_Scenery_177, 415, 783},
    {create_Scenery_248, 436, 709},
    {create_Scenery_248, 456, 768},
    {create_Scenery_249, 476, 577},
    {create_Breakable_24, -50, 925},
    {create_Breakable_26, -18, 773},
    {create_Breakable_32, 14, 620},
    {create_Breakable_78, 46, 671},
    {create_Breakable_95, 78, 722},
    {create_Breakable_380, 109, 823},
    {create_Breakable_496, 141, 468},
    {create_Breakable_543, 173, 519},
    {create_Breakable_544, 205, 874},
    {create_Breakable_624, 237, 570},
    {create_ThemeDecor_47, 138, 914},
    {create_ThemeDecor_61, 388, 889},
    {create_ThemeDecor_160, 639, 863},
    {create_ThemeDecor_421, 890, 966},
    {create_ThemeDecor_421, 1140, 940},
    {create_ObjectType107_7, 988, 980},
    {create_Boss2Tiles_1, 448, 448},
    {create_Boss2Tiles_2, 480, 480},
    {create_Boss2Decor_1, 0, 224},
    {create_WarpPoint_1, 320, 544},
    {create_WarpPoint_2, 544, 704},
    {create_WarpPoint_3, 768, 864},
    {create_WarpPoint_4, 992, 704},
};

const LayoutPlacement lava_run[] = {
    {create_ObjectType529_37, 416, 971},
    {create_ObjectType536_2, 544, 989},
    {create_ObjectType536_2, 727, 898},
    {create_ObjectType536_2, 910, 989},
    {create_ObjectType536_2, 1093, 898},
    {create_ObjectType536_2, 1275, 989},
    {create_ObjectType536_2, 1458, 898},
    {create_ObjectType536_2, 1641, 989},
    {create_ObjectType536_2, 1824, 898},
    {create_Lava_33, 510, 962},
    {create_Lava_41, 597, 963},
    {create_Lava_41, 685, 962},
    {create_Lava_50, 772, 963},
    {create_Lava_55, 860, 962},
    {create_Lava_55, 947, 963},
    {create_Lava_64, 1034, 962},
    {create_Lava_69, 1122, 963},
    {create_Lava_69, 1209, 962},
    {create_Lava_69, 1296, 963},
    {create_Lava_75, 1384, 962},
    {create_Lava_75, 1471, 963},
    {create_Lava_86, 1558, 962},
    {create_Lava_91, 1646, 963},
    {create_Lava_95, 1733, 962},
    {create_Lava_95, 1821, 963},
    {create_Lava_95, 1908, 962},
    {create_LavaEmbers_18, 1184, 976},
    {create_LavaSpray_24, 1184, 968},
};

const LayoutPlacement earth_run[] = {
    {create_DirtW2_4, 0, 0},
    {create_EarthBlock_9, 782, 866},
    {create_EarthBlock_9, 852, 866},
    {create_EarthBlock_9, 922, 866},
    {create_EarthBlock_9, 992, 866},
    {create_EarthBlock_9, 1062, 866},
    {create_EarthBlock_9, 1132, 866},
    {create_EarthBlock_9, 1202, 866},
    {create_EarthBlock_34, 782, 884},
    {create_EarthBlock_34, 842, 884},
    {create_EarthBlock_34, 902, 884},
    {create_EarthBlock_34, 962, 884},
    {create_EarthBlock_34, 1022, 884},
    {create_EarthBlock_34, 1082, 884},
    {create_EarthBlock_34, 1142, 884},
    {create_EarthBlock_34, 1202, 884},
    {create_EarthBlock_35, 782, 902},
    {create_EarthBlock_35, 842, 902},
    {create_EarthBlock_35, 902, 902},
    {create_EarthBlock_35, 962, 902},
    {create_EarthBlock_35, 1022, 902},
    {create_EarthBlock_35, 1082, 902},
    {create_EarthBlock_35, 1142, 902},
    {create_EarthBlock_35, 1202, 902},
    {create_EarthBlock_61, 782, 920},
    {create_EarthBlock_61, 852, 920},
    {create_EarthBlock_61, 922, 920},
    {create_EarthBlock_61, 992, 920},
    {create_EarthBlock_61, 1062, 920},
    {create_EarthBlock_61, 1132, 920},
    {create_EarthBlock_61, 1202, 920},
    {create_ObjectType125_2, 1090, 795},
    {create_ObjectType125_1, 894, 795},
    {create_ObjectType115_2, 0, 0},
    {create_CommonParticlesB_1, 256, 768},
};

const LayoutPlacement stage_run[] = {
    {create_GroundW2_6, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_FlagSocket_1, 1716, 320},
    {create_Flag_1, 1716, 320},
    {create_GoalFlag_1, 1712, 268},
    {create_Chain_61, 666, 316},
    {create_TownBuilding_8, 667, 566},
    {create_Chain_157, 878, 480},
    {create_TownBuilding_28, 875, 741},
    {create_Chain_164, 1090, 372},
    {create_TownBuilding_29, 1084, 622},
    {create_Chain_177, 1302, 428},
    {create_TownBuilding_30, 1292, 684},
    {create_QuimboBox2_1, 244, 405},
    {create_QuimboBox_1, 244, 405},
    {create_QuimboDrill_1, 244, 405, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 237, 405},
    {create_Camera_1, 249, 374},
    {create_CameraFocus_1, 263, 374},
    {create_ObjectType325_1, 234, 316},
    {create_ObjectType60_1, 234, 324},
    {create_ObjectType28_1, 281, 324},
    {create_ObjectType82_1, 256, 347},
    {create_ObjectType107_6, 988, 980},
    {create_WormMask_1, -197, 415},
};

const LayoutPlacement overlay_run[] = {
    {create_CameraZone_890, 400, 864},
    {create_CameraZone_1082, 1008, 784},
    {create_LightGlow_60, 449, 977},
    {create_LightGlow_60, 531, 984},
    {create_LightGlow_60, 614, 962},
    {create_LightGlow_60, 696, 1002},
    {create_LightGlow_60, 778, 987},
    {create_LightGlow_60, 861, 974},
    {create_LightGlow_60, 943, 965},
    {create_LightGlow_60, 1025, 971},
    {create_LightGlow_60, 1108, 968},
    {create_LightGlow_60, 1190, 996},
    {create_LightGlow_60, 1272, 980},
    {create_LightGlow_60, 1355, 999},
    {create_LightGlow_60, 1437, 993},
    {create_LightGlow_60, 1519, 959},
    {create_LightGlow_60, 1602, 990},
    {create_LightGlow_60, 1684, 1005},
    {create_ObjectType87_1, 902, 770},
    {create_ObjectType87_2, 1082, 770},
    {create_Solid_12, 412, 566},
    {create_Solid_21, 479, 488},
    {create_Solid_47, 546, 804},
    {create_Solid_48, 613, 646},
    {create_Solid_49, 680, 685},
    {create_Solid_65, 747, 527},
    {create_Solid_73, 814, 922},
    {create_Solid_139, 881, 882},
    {create_Solid_142, 948, 448},
    {create_Solid_143, 1015, 606},
    {create_Solid_153, 1082, 724},
    {create_Solid_169, 1149, 764},
    {create_ObjectType303_1, 902, 622},
    {create_ObjectType340_1, 1082, 622},
    {create_WormBoss_1, 992, 749},
    {create_CameraZone_592, 336, 680},
    {create_Solid_171, 1216, 843},
    {create_CameraZone_400, 384, 504},
    {create_CameraZone_473, 176, 504},
    {create_ObjectType469_1, 893, 764},
    {create_ObjectType469_2, 1091, 764},
    {create_WormWeakpoint_1, 992, 774.25},
    {create_ObjectType371_1, 992, 774},
    {create_MenuText_31, -69, 252},
};



const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_Boss() {
    // Layers 4 "PX4" and 9 "Smoke" hold nothing; layers 14 to 20 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {5, px3_run, std::size(px3_run)},
        {6, px2_run, std::size(px2_run)},
        {7, px1_run, std::size(px1_run)},
        {8, stage_bg_run, std::size(stage_bg_run)},
        {10, lava_run, std::size(lava_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {.frame_index = 20,
                                    .width = 2880,
                                    .height = 1088,
                                    .left = -641,
                                    .top = -199,
                                    .right = 2880,
                                    .bottom = 1170,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_2_BossES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_2_Boss(Frames& f) { build_layout(f, layout_desc_2_Boss()); }
