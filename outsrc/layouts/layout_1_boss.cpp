// Layout "1-Boss" (frame 12): the arena of the first boss in the top-left corner of a 13000 x 3008
// layout, under the level overlay set on layers 14 to 20. Rows are placements in order: creator,
// x, y (layout units) and the On created trigger of the type when it has one. Positions of the
// scenery, props, walkers and path lines not pinned by the level's design were chosen within
// each layer's ranges for their type; the boss, player, grapple, door, checkpoint, warp, flag
// and camera-zone rows are exact.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the layout calls.
FrameObject* create_Rain_20(double x, double y);
FrameObject* create_Rain_21(double x, double y);
FrameObject* create_Rain_22(double x, double y);
FrameObject* create_Rain_23(double x, double y);
FrameObject* create_Rain_29(double x, double y);
FrameObject* create_Rain_30(double x, double y);
FrameObject* create_Rain_31(double x, double y);
FrameObject* create_Rain_50(double x, double y);
FrameObject* create_Rain_51(double x, double y);
FrameObject* create_Rain_52(double x, double y);
FrameObject* create_Rain_53(double x, double y);
FrameObject* create_Rain_56(double x, double y);
FrameObject* create_Rain_58(double x, double y);
FrameObject* create_Rain_60(double x, double y);
FrameObject* create_Rain_61(double x, double y);
FrameObject* create_Rain_62(double x, double y);
FrameObject* create_Rain_63(double x, double y);
FrameObject* create_Boss1Decor_1(double x, double y);
FrameObject* create_LightGlow_65(double x, double y);
FrameObject* create_LightGlow_54(double x, double y);
FrameObject* create_ScreenMask_6(double x, double y);
FrameObject* create_Stage14OldDecor_2(double x, double y);
FrameObject* create_Stage14OldDecor_3(double x, double y);
FrameObject* create_Boss1TilesB_1(double x, double y);
FrameObject* create_Stage14OldDecor_4(double x, double y);
FrameObject* create_Boss1Tiles_1(double x, double y);
FrameObject* create_BgWalker_1(double x, double y);
FrameObject* create_BgWalker_2(double x, double y);
FrameObject* create_BgWalker_3(double x, double y);
FrameObject* create_BgWalker_4(double x, double y);
FrameObject* create_BgWalker_5(double x, double y);
FrameObject* create_BgWalker_6(double x, double y);
FrameObject* create_BgWalker_7(double x, double y);
FrameObject* create_BgWalker_8(double x, double y);
FrameObject* create_BgWalker_9(double x, double y);
FrameObject* create_ThemeDecor_473(double x, double y);
FrameObject* create_ThemeDecor_480(double x, double y);
FrameObject* create_ThemeDecor_495(double x, double y);
FrameObject* create_ThemeDecor_498(double x, double y);
FrameObject* create_Stage44Decor_21(double x, double y);
FrameObject* create_LightGlow_47(double x, double y);
FrameObject* create_PathSegment_1(double x, double y);
FrameObject* create_PathSegment_5(double x, double y);
FrameObject* create_PathSegment_6(double x, double y);
FrameObject* create_PathSegment_11(double x, double y);
FrameObject* create_PathSegment_13(double x, double y);
FrameObject* create_PathSegment_19(double x, double y);
FrameObject* create_PathSegment_20(double x, double y);
FrameObject* create_PathSegment_21(double x, double y);
FrameObject* create_PathSegment_22(double x, double y);
FrameObject* create_PathSegment_25(double x, double y);
FrameObject* create_PathSegment_28(double x, double y);
FrameObject* create_PathSegment_41(double x, double y);
FrameObject* create_PathSegment_44(double x, double y);
FrameObject* create_PathSegment_46(double x, double y);
FrameObject* create_PathSegment_50(double x, double y);
FrameObject* create_PathSegment_51(double x, double y);
FrameObject* create_PathSegment_53(double x, double y);
FrameObject* create_PathSegment_68(double x, double y);
FrameObject* create_PathSegment_76(double x, double y);
FrameObject* create_PathSegment_83(double x, double y);
FrameObject* create_PathSegment_100(double x, double y);
FrameObject* create_PathSegment_111(double x, double y);
FrameObject* create_PathSegment_132(double x, double y);
FrameObject* create_PathSegment_134(double x, double y);
FrameObject* create_BgWalker_10(double x, double y);
FrameObject* create_BgWalker_11(double x, double y);
FrameObject* create_BgWalker_12(double x, double y);
FrameObject* create_BgWalker_13(double x, double y);
FrameObject* create_BgWalker_14(double x, double y);
FrameObject* create_BgWalker_15(double x, double y);
FrameObject* create_BgWalker_16(double x, double y);
FrameObject* create_BgWalker_17(double x, double y);
FrameObject* create_BgWalker_18(double x, double y);
FrameObject* create_BgWalker_19(double x, double y);
FrameObject* create_ThemeDecor_6(double x, double y);
FrameObject* create_ThemeDecor_12(double x, double y);
FrameObject* create_ThemeDecor_13(double x, double y);
FrameObject* create_ThemeDecor_18(double x, double y);
FrameObject* create_ThemeDecor_22(double x, double y);
FrameObject* create_ThemeDecor_476(double x, double y);
FrameObject* create_ThemeDecor_485(double x, double y);
FrameObject* create_Scenery_12(double x, double y);
FrameObject* create_Scenery_121(double x, double y);
FrameObject* create_Scenery_145(double x, double y);
FrameObject* create_Scenery_146(double x, double y);
FrameObject* create_Scenery_160(double x, double y);
FrameObject* create_Scenery_161(double x, double y);
FrameObject* create_Scenery_169(double x, double y);
FrameObject* create_Scenery_309(double x, double y);
FrameObject* create_SceneryProp_497(double x, double y);
FrameObject* create_PathSegment_4(double x, double y);
FrameObject* create_PathSegment_7(double x, double y);
FrameObject* create_PathSegment_8(double x, double y);
FrameObject* create_PathSegment_9(double x, double y);
FrameObject* create_PathSegment_10(double x, double y);
FrameObject* create_PathSegment_14(double x, double y);
FrameObject* create_PathSegment_23(double x, double y);
FrameObject* create_PathSegment_24(double x, double y);
FrameObject* create_PathSegment_26(double x, double y);
FrameObject* create_PathSegment_29(double x, double y);
FrameObject* create_PathSegment_30(double x, double y);
FrameObject* create_PathSegment_31(double x, double y);
FrameObject* create_PathSegment_34(double x, double y);
FrameObject* create_PathSegment_37(double x, double y);
FrameObject* create_PathSegment_45(double x, double y);
FrameObject* create_PathSegment_48(double x, double y);
FrameObject* create_PathSegment_49(double x, double y);
FrameObject* create_PathSegment_52(double x, double y);
FrameObject* create_PathSegment_66(double x, double y);
FrameObject* create_PathSegment_71(double x, double y);
FrameObject* create_PathSegment_74(double x, double y);
FrameObject* create_PathSegment_86(double x, double y);
FrameObject* create_PathSegment_98(double x, double y);
FrameObject* create_PathSegment_109(double x, double y);
FrameObject* create_PathSegment_110(double x, double y);
FrameObject* create_PathSegment_118(double x, double y);
FrameObject* create_PathSegment_121(double x, double y);
FrameObject* create_PathSegment_123(double x, double y);
FrameObject* create_PathSegment_124(double x, double y);
FrameObject* create_SceneryProp_62(double x, double y);
FrameObject* create_SceneryProp_404(double x, double y);
FrameObject* create_SceneryProp_413(double x, double y);
FrameObject* create_SceneryProp_419(double x, double y);
FrameObject* create_SceneryProp_496(double x, double y);
FrameObject* create_Stage44Decor_20(double x, double y);
FrameObject* create_ThemeDecor_147(double x, double y);
FrameObject* create_ThemeDecor_155(double x, double y);
FrameObject* create_ThemeDecor_164(double x, double y);
FrameObject* create_ThemeDecor_173(double x, double y);
FrameObject* create_ThemeDecor_275(double x, double y);
FrameObject* create_ThemeDecor_284(double x, double y);
FrameObject* create_ThemeDecor_301(double x, double y);
FrameObject* create_GroundFill_1(double x, double y);
FrameObject* create_GroundFill_6(double x, double y);
FrameObject* create_GroundFill_192(double x, double y);
FrameObject* create_GroundFill_212(double x, double y);
FrameObject* create_Scenery_11(double x, double y);
FrameObject* create_SceneryProp_3(double x, double y);
FrameObject* create_SceneryProp_61(double x, double y);
FrameObject* create_SceneryProp_405(double x, double y);
FrameObject* create_ThemeDecor_101(double x, double y);
FrameObject* create_ThemeDecor_135(double x, double y);
FrameObject* create_ThemeDecor_249(double x, double y);
FrameObject* create_ThemeDecor_323(double x, double y);
FrameObject* create_ThemeDecor_325(double x, double y);
FrameObject* create_ThemeDecor_350(double x, double y);
FrameObject* create_ThemeDecor_359(double x, double y);
FrameObject* create_GroundFill_8(double x, double y);
FrameObject* create_GroundFill_56(double x, double y);
FrameObject* create_GroundFill_175(double x, double y);
FrameObject* create_GroundFill_195(double x, double y);
FrameObject* create_GroundFill_207(double x, double y);
FrameObject* create_WallDecal_4(double x, double y);
FrameObject* create_WallDecal_38(double x, double y);
FrameObject* create_WallDecal_41(double x, double y);
FrameObject* create_Scenery_107(double x, double y);
FrameObject* create_Scenery_205(double x, double y);
FrameObject* create_Scenery_308(double x, double y);
FrameObject* create_SceneryProp_56(double x, double y);
FrameObject* create_SceneryProp_65(double x, double y);
FrameObject* create_SceneryProp_408(double x, double y);
FrameObject* create_SceneryProp_409(double x, double y);
FrameObject* create_SceneryProp_417(double x, double y);
FrameObject* create_ThemeDecor_102(double x, double y);
FrameObject* create_ThemeDecor_111(double x, double y);
FrameObject* create_ThemeDecor_136(double x, double y);
FrameObject* create_ThemeDecor_337(double x, double y);
FrameObject* create_GroundFill_190(double x, double y);
FrameObject* create_Breakable_101(double x, double y);
FrameObject* create_Breakable_248(double x, double y);
FrameObject* create_Breakable_351(double x, double y);
FrameObject* create_Breakable_370(double x, double y);
FrameObject* create_Breakable_375(double x, double y);
FrameObject* create_Breakable_496(double x, double y);
FrameObject* create_Breakable_568(double x, double y);
FrameObject* create_Breakable_573(double x, double y);
FrameObject* create_Breakable_610(double x, double y);
FrameObject* create_Breakable_647(double x, double y);
FrameObject* create_Scenery_84(double x, double y);
FrameObject* create_Scenery_207(double x, double y);
FrameObject* create_Scenery_237(double x, double y);
FrameObject* create_Scenery_246(double x, double y);
FrameObject* create_ObjectType325_1(double x, double y);
FrameObject* create_ObjectType300_1(double x, double y);
FrameObject* create_WeatherParticles_12(double x, double y);
FrameObject* create_WeatherParticles_22(double x, double y);
FrameObject* create_BossGun_1(double x, double y);
FrameObject* create_CheckpointTrigger_1(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WarpPoint_2(double x, double y);
FrameObject* create_GroundW1_15(double x, double y);
FrameObject* create_ObjectType115_1(double x, double y);
FrameObject* create_Breakable_122(double x, double y);
FrameObject* create_Breakable_125(double x, double y);
FrameObject* create_Breakable_528(double x, double y);
FrameObject* create_Breakable_531(double x, double y);
FrameObject* create_Breakable_533(double x, double y);
FrameObject* create_ObjectType327_2(double x, double y);
FrameObject* create_Collectible_29(double x, double y);
FrameObject* create_Collectible_43(double x, double y);
FrameObject* create_Collectible_88(double x, double y);
FrameObject* create_WallDecal_65(double x, double y);
FrameObject* create_WallDecal_195(double x, double y);
FrameObject* create_WallDecal_241(double x, double y);
FrameObject* create_Door_12(double x, double y);
FrameObject* create_CommonTilemap_13(double x, double y);
FrameObject* create_WallDecal_127(double x, double y);
FrameObject* create_GroundFill_123(double x, double y);
FrameObject* create_GroundFill_127(double x, double y);
FrameObject* create_GroundFill_133(double x, double y);
FrameObject* create_GroundFill_156(double x, double y);
FrameObject* create_Boss1Brute_1(double x, double y);
FrameObject* create_Rider_1(double x, double y);
FrameObject* create_ObjectType495_142(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_Camera_1(double x, double y);
FrameObject* create_FlagSocket_1(double x, double y);
FrameObject* create_Flag_1(double x, double y);
FrameObject* create_GoalFlag_1(double x, double y);
FrameObject* create_Solid_10(double x, double y);
FrameObject* create_CameraZone_1014(double x, double y);
FrameObject* create_CameraZone_120(double x, double y);
FrameObject* create_ObjectType69_1(double x, double y);
FrameObject* create_ObjectType124_9(double x, double y);
FrameObject* create_CameraZone_988(double x, double y);
FrameObject* create_CameraZone_462(double x, double y);
FrameObject* create_CameraZone_454(double x, double y);
FrameObject* create_CameraZone_247(double x, double y);

namespace {

// Layer 10 "Smoke" is set up but receives no instance.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 89, .background_g = 104, .background_b = 114},  // 0
    {.id = 45, .name = "SkyMask", .parallax_x = 0, .parallax_y = 0},  // 1
    {.id = 55, .name = "PX7", .parallax_x = 0.20000000298, .parallax_y = 0.20000000298},  // 2
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},  // 3
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842,
     .own_texture = true},  // 4
    {.id = 48, .name = "PX4", .parallax_x = 0.72000002861, .parallax_y = 0.72000002861},  // 5
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842,
     .own_texture = true},  // 6
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079,
     .own_texture = true},  // 7
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},  // 8
    {.id = 9, .name = "StageBG"},  // 9
    {.id = 52, .name = "Smoke", .opacity = 0.75f},  // 10
    {.id = 10, .name = "Earth", .own_texture = true},  // 11
    {.id = 11, .name = "Stage", .own_texture = true},  // 12
    {.id = 54, .name = "Overlay"},  // 13
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},  // 14
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},  // 15
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 16
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 17
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},  // 18
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},  // 19
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 20
};
static_assert(std::size(layers) == 21);

const LayoutPlacement sky[] = {
    {create_Rain_20, 276, -20},
    {create_Rain_21, 278, 146},
    {create_Rain_22, 281, 311},
    {create_Rain_23, 283, 51},
    {create_Rain_29, 286, 216},
    {create_Rain_29, 288, 382},
    {create_Rain_30, 291, 122},
    {create_Rain_31, 293, 287},
    {create_Rain_50, 296, 27},
    {create_Rain_51, 298, 193},
    {create_Rain_52, 301, 358},
    {create_Rain_53, 303, 98},
    {create_Rain_56, 306, 264},
    {create_Rain_58, 308, 4},
    {create_Rain_60, 311, 169},
    {create_Rain_61, 313, 335},
    {create_Rain_62, 316, 75},
    {create_Rain_63, 318, 240},
    {create_Boss1Decor_1, 413, 102},
    {create_LightGlow_65, 413, 102},
    {create_LightGlow_54, 413, 102},
};

const LayoutPlacement sky_mask[] = {
    {create_ScreenMask_6, 0, 0},
};

const LayoutPlacement px7[] = {
    {create_Stage14OldDecor_2, 264, 231},
    {create_Stage14OldDecor_3, 627, 245},
    {create_Boss1TilesB_1, 108, 329},
};

const LayoutPlacement px6[] = {
    {create_Stage14OldDecor_4, 615, 286},
    {create_Boss1Tiles_1, 183, 550},
};

const LayoutPlacement px5[] = {
    {create_BgWalker_1, 776, 321},
    {create_BgWalker_2, 804, 470},
    {create_BgWalker_3, 831, 406},
    {create_BgWalker_4, 859, 342},
    {create_BgWalker_5, 887, 492},
    {create_BgWalker_6, 914, 428},
    {create_BgWalker_7, 942, 364},
    {create_BgWalker_8, 970, 513},
    {create_BgWalker_8, 997, 449},
    {create_BgWalker_9, 1025, 385},
    {create_ThemeDecor_473, 699, 215},
    {create_ThemeDecor_480, 809, 494},
    {create_ThemeDecor_480, 920, 308},
    {create_ThemeDecor_495, 1031, 587},
    {create_ThemeDecor_498, 1141, 401},
    {create_Stage44Decor_21, 638, 329},
    {create_LightGlow_47, 833, 451},
    {create_PathSegment_1, 763, 298},
    {create_PathSegment_5, 775, 371},
    {create_PathSegment_6, 787, 443},
    {create_PathSegment_11, 799, 516},
    {create_PathSegment_13, 811, 340},
    {create_PathSegment_19, 823, 412},
    {create_PathSegment_20, 834, 485},
    {create_PathSegment_21, 846, 308},
    {create_PathSegment_22, 858, 381},
    {create_PathSegment_25, 870, 454},
    {create_PathSegment_28, 882, 527},
    {create_PathSegment_41, 894, 350},
    {create_PathSegment_44, 906, 423},
    {create_PathSegment_46, 918, 495},
    {create_PathSegment_50, 930, 319},
    {create_PathSegment_51, 942, 392},
    {create_PathSegment_53, 954, 464},
    {create_PathSegment_68, 966, 537},
    {create_PathSegment_76, 977, 360},
    {create_PathSegment_83, 989, 433},
    {create_PathSegment_100, 1001, 506},
    {create_PathSegment_111, 1013, 329},
    {create_PathSegment_132, 1025, 402},
    {create_PathSegment_134, 1037, 475},
};

const LayoutPlacement px4[] = {
    {create_BgWalker_10, 866, 350},
    {create_BgWalker_11, 899, 527},
    {create_BgWalker_12, 932, 426},
    {create_BgWalker_13, 966, 603},
    {create_BgWalker_14, 999, 502},
    {create_BgWalker_14, 1032, 401},
    {create_BgWalker_15, 1065, 578},
    {create_BgWalker_16, 1098, 476},
    {create_BgWalker_17, 1132, 375},
    {create_BgWalker_18, 1165, 552},
    {create_BgWalker_19, 1198, 451},
    {create_ThemeDecor_6, 667, 298},
    {create_ThemeDecor_12, 772, 822},
    {create_ThemeDecor_13, 876, 612},
    {create_ThemeDecor_18, 981, 403},
    {create_ThemeDecor_22, 1086, 927},
    {create_ThemeDecor_476, 1190, 717},
    {create_ThemeDecor_485, 1295, 508},
    {create_Scenery_12, 408, 519},
    {create_Scenery_12, 478, 811},
    {create_Scenery_121, 549, 602},
    {create_Scenery_145, 619, 895},
    {create_Scenery_146, 689, 686},
    {create_Scenery_146, 760, 978},
    {create_Scenery_146, 830, 769},
    {create_Scenery_160, 901, 561},
    {create_Scenery_160, 971, 853},
    {create_Scenery_161, 1041, 644},
    {create_Scenery_169, 1112, 936},
    {create_Scenery_309, 1182, 728},
    {create_Stage44Decor_21, 781, 337},
    {create_SceneryProp_497, 840, 280},
    {create_PathSegment_4, 845, 331},
    {create_PathSegment_7, 858, 404},
    {create_PathSegment_8, 871, 477},
    {create_PathSegment_9, 884, 551},
    {create_PathSegment_10, 897, 623.973999023},
    {create_PathSegment_14, 909, 394},
    {create_PathSegment_23, 922, 467},
    {create_PathSegment_24, 935, 540},
    {create_PathSegment_26, 948, 614},
    {create_PathSegment_29, 961, 383},
    {create_PathSegment_30, 974, 457},
    {create_PathSegment_31, 987, 530},
    {create_PathSegment_34, 1000, 603},
    {create_PathSegment_37, 1013, 373},
    {create_PathSegment_45, 1025, 446},
    {create_PathSegment_48, 1038, 519},
    {create_PathSegment_49, 1051, 593},
    {create_PathSegment_52, 1064, 362},
    {create_PathSegment_66, 1077, 436},
    {create_PathSegment_71, 1090, 509},
    {create_PathSegment_74, 1103, 582},
    {create_PathSegment_86, 1116, 352},
    {create_PathSegment_98, 1129, 425},
    {create_PathSegment_109, 1142, 498},
    {create_PathSegment_110, 1154, 572},
    {create_PathSegment_118, 1167, 341},
    {create_PathSegment_121, 1180, 415},
    {create_PathSegment_123, 1193, 488},
    {create_PathSegment_124, 1206, 561},
};

const LayoutPlacement px3[] = {
    {create_SceneryProp_62, 454, 325},
    {create_SceneryProp_62, 537, 973},
    {create_SceneryProp_404, 620, 788},
    {create_SceneryProp_404, 703, 603},
    {create_SceneryProp_413, 786, 418},
    {create_SceneryProp_419, 870, 1066},
    {create_SceneryProp_419, 953, 881},
    {create_SceneryProp_419, 1036, 695},
    {create_SceneryProp_496, 1119, 510},
    {create_Stage44Decor_20, 901, 485},
    {create_ThemeDecor_147, 377, 371},
    {create_ThemeDecor_155, 469, 843},
    {create_ThemeDecor_155, 560, 506},
    {create_ThemeDecor_155, 652, 977},
    {create_ThemeDecor_164, 744, 640},
    {create_ThemeDecor_173, 835, 1112},
    {create_ThemeDecor_173, 927, 775},
    {create_ThemeDecor_275, 1018, 438},
    {create_ThemeDecor_284, 1110, 910},
    {create_ThemeDecor_284, 1202, 573},
    {create_ThemeDecor_301, 1293, 1045},
    {create_ThemeDecor_301, 1385, 708},
    {create_GroundFill_1, 849, 396},
    {create_GroundFill_6, 936, 953},
    {create_GroundFill_6, 1024, 730},
    {create_GroundFill_6, 1111, 507},
    {create_GroundFill_192, 1198, 1064},
    {create_GroundFill_192, 1286, 841},
    {create_GroundFill_212, 1373, 619},
    {create_Scenery_11, 494, 1029},
    {create_Scenery_309, 782, 1052},
};

const LayoutPlacement px2[] = {
    {create_SceneryProp_3, 769, 429},
    {create_SceneryProp_61, 885, 929},
    {create_SceneryProp_61, 1001, 595},
    {create_SceneryProp_61, 1116, 1095},
    {create_SceneryProp_405, 1232, 762},
    {create_ThemeDecor_101, 427, 847},
    {create_ThemeDecor_135, 530, 1187},
    {create_ThemeDecor_249, 633, 1138},
    {create_ThemeDecor_323, 736, 1090},
    {create_ThemeDecor_325, 838, 1041},
    {create_ThemeDecor_350, 941, 993},
    {create_ThemeDecor_359, 1044, 944},
    {create_ThemeDecor_359, 1147, 896},
    {create_GroundFill_8, 494, 867},
    {create_GroundFill_56, 588, 1157},
    {create_GroundFill_175, 683, 1099},
    {create_GroundFill_195, 777, 1041},
    {create_GroundFill_207, 872, 983},
    {create_GroundFill_207, 966, 925},
    {create_WallDecal_4, 791, 961},
    {create_WallDecal_38, 901, 1163},
    {create_WallDecal_41, 1010, 1062},
    {create_Scenery_107, 601, 1082},
    {create_Scenery_205, 683, 1183},
    {create_Scenery_308, 766, 1149},
    {create_Scenery_308, 848, 1116},
};

const LayoutPlacement px1[] = {
    {create_SceneryProp_56, 473, 882},
    {create_SceneryProp_65, 567, 1075},
    {create_SceneryProp_408, 661, 946},
    {create_SceneryProp_409, 754, 1139},
    {create_SceneryProp_417, 848, 1010},
    {create_ThemeDecor_102, 1008, 410},
    {create_ThemeDecor_111, 1081, 754},
    {create_ThemeDecor_136, 1155, 639},
    {create_ThemeDecor_337, 1228, 525},
    {create_GroundFill_190, 1093, 413},
    {create_GroundFill_190, 1344, 737},
    {create_Scenery_308, 743, 1163},
};

const LayoutPlacement stage_bg[] = {
    {create_Breakable_101, 690, 723},
    {create_Breakable_248, 764, 1041},
    {create_Breakable_351, 838, 859},
    {create_Breakable_351, 913, 1177},
    {create_Breakable_370, 987, 995},
    {create_Breakable_375, 1061, 814},
    {create_Breakable_496, 1135, 1132},
    {create_Breakable_568, 1209, 950},
    {create_Breakable_573, 1284, 768},
    {create_Breakable_610, 1358, 1086},
    {create_Breakable_647, 1432, 905},
    {create_Scenery_84, 478, 551},
    {create_Scenery_107, 532, 786},
    {create_Scenery_107, 586, 1021},
    {create_Scenery_107, 640, 585},
    {create_Scenery_107, 694, 820},
    {create_Scenery_107, 748, 1055},
    {create_Scenery_107, 802, 618},
    {create_Scenery_205, 856, 853},
    {create_Scenery_205, 910, 1088},
    {create_Scenery_205, 964, 652},
    {create_Scenery_205, 1018, 887},
    {create_Scenery_205, 1072, 1122},
    {create_Scenery_207, 1126, 685},
    {create_Scenery_207, 1180, 920},
    {create_Scenery_207, 1234, 1155},
    {create_Scenery_237, 1288, 719},
    {create_Scenery_237, 1342, 954},
    {create_Scenery_237, 1396, 1189},
    {create_Scenery_246, 1450, 752},
    {create_Scenery_246, 1504, 988},
    {create_ObjectType325_1, -116, -8},
    {create_ObjectType300_1, 1374, 608},
    {create_WeatherParticles_12, 834, 592},
    {create_WeatherParticles_22, 1296, 1068},
    {create_BossGun_1, 1161, 241},
    {create_CheckpointTrigger_1, 1200, 688},
    {create_WarpPoint_1, 640, 1114},
    {create_WarpPoint_2, 1200, 704},
};

const LayoutPlacement earth[] = {
    {create_GroundW1_15, 0, 0},
    {create_ObjectType115_1, 0, 0},
    {create_Breakable_122, 1066, 434},
    {create_Breakable_122, 1133, 1009},
    {create_Breakable_125, 1199, 927},
    {create_Breakable_125, 1266, 845},
    {create_Breakable_528, 1333, 763},
    {create_Breakable_528, 1400, 680},
    {create_Breakable_531, 1466, 598},
    {create_Breakable_533, 1533, 516},
    {create_ObjectType327_2, 1040, 768},
    {create_Collectible_29, 1077, 759, on_created_Collectible},
    {create_Collectible_29, 1092, 1061, on_created_Collectible},
    {create_Collectible_29, 1107, 975, on_created_Collectible},
    {create_Collectible_29, 1123, 888, on_created_Collectible},
    {create_Collectible_43, 1138, 802, on_created_Collectible},
    {create_Collectible_88, 1153, 1104, on_created_Collectible},
    {create_Collectible_88, 1169, 1018, on_created_Collectible},
    {create_Collectible_88, 1184, 931, on_created_Collectible},
    {create_Collectible_88, 1199, 845, on_created_Collectible},
    {create_WallDecal_65, 1219, 464},
    {create_WallDecal_195, 1295, 466},
    {create_WallDecal_241, 1372, 465},
};

const LayoutPlacement stage[] = {
    {create_Door_12, 1016, 768},
    {create_CommonTilemap_13, 1, 0},
    {create_WallDecal_127, 1121, 735},
    {create_WallDecal_127, 1473, 735},
    {create_ObjectType115_1, 0, 0},
    {create_GroundFill_123, 977, 587},
    {create_GroundFill_127, 1164, 937},
    {create_GroundFill_133, 1351, 820},
    {create_GroundFill_156, 1538, 704},
    {create_Boss1Brute_1, 1374, 608},
    {create_Rider_1, 1373, 638},
    {create_ObjectType495_142, 1216, 608},
    {create_QuimboBox2_1, -53, 18},
    {create_QuimboBox_1, -53, 18},
    {create_QuimboDrill_1, -53, 18, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 578, 960},
    {create_ObjectType60_1, -116, -8},
    {create_ObjectType28_1, -69, -8},
    {create_ObjectType82_1, -94, 15},
    {create_Camera_1, -48, -13},
    {create_Breakable_351, 1310, 734},
    {create_FlagSocket_1, 1674.94506836, -210.597488403},
    {create_Flag_1, 1674.94506836, -210.597488403},
    {create_GoalFlag_1, 1670.94506836, -262.597473145},
    {create_Solid_10, 1183, 736},
};

const LayoutPlacement overlay[] = {
    {create_CameraZone_1014, 1296, 576},
    {create_CameraZone_120, 1121, 288},
    {create_ObjectType69_1, 1376, 608},
    {create_ObjectType124_9, 1200, 688},
    {create_CameraZone_988, 736, 1072},
    {create_CameraZone_462, 1136, 976},
    {create_CameraZone_454, 1136, 832},
    {create_CameraZone_247, 1088, 1120},
};

// Groups in the order they are completed: the player's five, the grapple pair, then the three
// sticker slots of the overlay set.
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                              &container_sticker};

}  // namespace

void layout_init_1_Boss(Frames& f) {
    static const LayoutRun runs[] = {
        {0, sky, std::size(sky)},
        {1, sky_mask, std::size(sky_mask)},
        {2, px7, std::size(px7)},
        {3, px6, std::size(px6)},
        {4, px5, std::size(px5)},
        {5, px4, std::size(px4)},
        {6, px3, std::size(px3)},
        {7, px2, std::size(px2)},
        {8, px1, std::size(px1)},
        {9, stage_bg, std::size(stage_bg)},
        {11, earth, std::size(earth)},
        {12, stage, std::size(stage)},
        {13, overlay, std::size(overlay)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {
        .frame_index = 12,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -369,
        .right = 13001,
        .bottom = 3008,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_1_BossES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
