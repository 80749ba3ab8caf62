// Layout "1-Shop" (frame 13): the shop of world 1, a small room in the top-left corner of a
// 5000 x 2336 layout, under the level overlay set on layers 13 to 19. Rows are placements in
// order: creator, x, y (layout units) and the On created trigger of the type when it has one.
// The goods, machines, player start, info panel and camera zone are exact; positions of the
// scenery, props, fills, decals and sticker displays were chosen within each layer's ranges for
// their type.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the layout calls.
FrameObject* create_ScreenMask_4(double x, double y);
FrameObject* create_Rain_37(double x, double y);
FrameObject* create_Rain_38(double x, double y);
FrameObject* create_Rain_77(double x, double y);
FrameObject* create_ParallaxBgW1B_17(double x, double y);
FrameObject* create_Scenery_12(double x, double y);
FrameObject* create_Scenery_309(double x, double y);
FrameObject* create_Scenery_11(double x, double y);
FrameObject* create_Scenery_308(double x, double y);
FrameObject* create_ThemeDecor_336(double x, double y);
FrameObject* create_GroundFill_101(double x, double y);
FrameObject* create_ThemeDecor_256(double x, double y);
FrameObject* create_ThemeDecor_262(double x, double y);
FrameObject* create_ThemeDecor_268(double x, double y);
FrameObject* create_ThemeDecor_274(double x, double y);
FrameObject* create_ThemeDecor_283(double x, double y);
FrameObject* create_ThemeDecor_292(double x, double y);
FrameObject* create_ThemeDecor_300(double x, double y);
FrameObject* create_GroundFill_1(double x, double y);
FrameObject* create_GroundFill_16(double x, double y);
FrameObject* create_Tent_15(double x, double y);
FrameObject* create_Scenery_20(double x, double y);
FrameObject* create_Scenery_81(double x, double y);
FrameObject* create_Scenery_132(double x, double y);
FrameObject* create_Scenery_181(double x, double y);
FrameObject* create_Scenery_182(double x, double y);
FrameObject* create_Scenery_188(double x, double y);
FrameObject* create_Scenery_253(double x, double y);
FrameObject* create_Scenery_254(double x, double y);
FrameObject* create_SceneryProp_18(double x, double y);
FrameObject* create_SceneryProp_19(double x, double y);
FrameObject* create_SceneryProp_326(double x, double y);
FrameObject* create_SceneryProp_358(double x, double y);
FrameObject* create_SceneryProp_379(double x, double y);
FrameObject* create_SceneryProp_397(double x, double y);
FrameObject* create_ShopItem_16(double x, double y);
FrameObject* create_ShopItem_30(double x, double y);
FrameObject* create_ShopItem_31(double x, double y);
FrameObject* create_ShopItem_32(double x, double y);
FrameObject* create_ThemeDecor_184(double x, double y);
FrameObject* create_ThemeDecor_135(double x, double y);
FrameObject* create_ThemeDecor_332(double x, double y);
FrameObject* create_ThemeDecor_334(double x, double y);
FrameObject* create_ThemeDecor_339(double x, double y);
FrameObject* create_ThemeDecor_350(double x, double y);
FrameObject* create_ThemeDecor_367(double x, double y);
FrameObject* create_SceneryProp_110(double x, double y);
FrameObject* create_GroundFill_55(double x, double y);
FrameObject* create_GroundFill_57(double x, double y);
FrameObject* create_GroundFill_65(double x, double y);
FrameObject* create_GroundFill_71(double x, double y);
FrameObject* create_GroundFill_120(double x, double y);
FrameObject* create_GroundFill_170(double x, double y);
FrameObject* create_GroundFill_192(double x, double y);
FrameObject* create_GroundFill_206(double x, double y);
FrameObject* create_WallDecal_18(double x, double y);
FrameObject* create_WallDecal_21(double x, double y);
FrameObject* create_ShopWinder_1(double x, double y);
FrameObject* create_ShopElevator_1(double x, double y);
FrameObject* create_SceneryProp_286(double x, double y);
FrameObject* create_SceneryProp_287(double x, double y);
FrameObject* create_SceneryProp_288(double x, double y);
FrameObject* create_SceneryProp_398(double x, double y);
FrameObject* create_SceneryProp_400(double x, double y);
FrameObject* create_NpcCharacter_1(double x, double y);
FrameObject* create_Breakable_190(double x, double y);
FrameObject* create_Breakable_286(double x, double y);
FrameObject* create_Breakable_392(double x, double y);
FrameObject* create_Breakable_496(double x, double y);
FrameObject* create_ShopWinch_1(double x, double y);
FrameObject* create_Scenery_68(double x, double y);
FrameObject* create_Scenery_84(double x, double y);
FrameObject* create_Scenery_107(double x, double y);
FrameObject* create_Scenery_205(double x, double y);
FrameObject* create_Scenery_207(double x, double y);
FrameObject* create_Scenery_237(double x, double y);
FrameObject* create_ObjectType325_1(double x, double y);
FrameObject* create_WinchSwitch_1(double x, double y);
FrameObject* create_ShopWinch_2(double x, double y);
FrameObject* create_ShopWinder_2(double x, double y);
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
FrameObject* create_WeatherParticles_1(double x, double y);
FrameObject* create_ShopItem_7(double x, double y);
FrameObject* create_ShopItem_39(double x, double y);
FrameObject* create_ShopItem_11(double x, double y);
FrameObject* create_ShopItem_6(double x, double y);
FrameObject* create_ShopItemSpot_14(double x, double y);
FrameObject* create_ShopItemSpot_1(double x, double y);
FrameObject* create_ShopItemSpot_22(double x, double y);
FrameObject* create_ShopItemSpot_12(double x, double y);
FrameObject* create_GroundW1_8(double x, double y);
FrameObject* create_OverlayFill_11(double x, double y);
FrameObject* create_CommonTilemap_7(double x, double y);
FrameObject* create_OverlayFill_8(double x, double y);
FrameObject* create_GroundFill_6(double x, double y);
FrameObject* create_GroundFill_11(double x, double y);
FrameObject* create_GroundFill_201(double x, double y);
FrameObject* create_GroundFill_212(double x, double y);
FrameObject* create_WallDecal_79(double x, double y);
FrameObject* create_WallDecal_99(double x, double y);
FrameObject* create_WallDecal_104(double x, double y);
FrameObject* create_WallDecal_131(double x, double y);
FrameObject* create_WallDecal_154(double x, double y);
FrameObject* create_WallDecal_158(double x, double y);
FrameObject* create_WallDecal_180(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_ObjectType124_2(double x, double y);
FrameObject* create_ShopItemSpot_13(double x, double y);
FrameObject* create_ShopItemSpot_34(double x, double y);
FrameObject* create_ShopItemSpot_35(double x, double y);
FrameObject* create_ShopItemSpot_36(double x, double y);
FrameObject* create_ObjectType10_1(double x, double y);
FrameObject* create_StickerImage_84(double x, double y);
FrameObject* create_MenuText_56(double x, double y);
FrameObject* create_MenuText_73(double x, double y);
FrameObject* create_MenuText_58(double x, double y);
FrameObject* create_ShopItemIcon_1(double x, double y);
FrameObject* create_ObjectType13_1(double x, double y);
FrameObject* create_ObjectType48_1(double x, double y);
FrameObject* create_ShopPrize_1(double x, double y);
FrameObject* create_MenuText_46(double x, double y);
FrameObject* create_MenuText_2(double x, double y);
FrameObject* create_InputGlyph_54(double x, double y);
FrameObject* create_CameraZone_1068(double x, double y);
FrameObject* create_Solid_72(double x, double y);
FrameObject* create_Solid_172(double x, double y);

namespace {

// Layer 8 "Smoke" is set up but receives no instance.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 109, .background_g = 167, .background_b = 175},  // 0
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},  // 1
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842},  // 2
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},  // 3
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079,
     .own_texture = true},  // 4
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},  // 5
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},  // 6
    {.id = 9, .name = "StageBG"},  // 7
    {.id = 52, .name = "Smoke", .opacity = 0.75f},  // 8
    {.id = 10, .name = "Earth", .own_texture = true},  // 9
    {.id = 11, .name = "Stage", .own_texture = true},  // 10
    {.id = 57, .name = "Shop"},  // 11
    {.id = 54, .name = "Overlay"},  // 12
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},  // 13
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},  // 14
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 15
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 16
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},  // 17
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},  // 18
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 19
};
static_assert(std::size(layers) == 20);

const LayoutPlacement sky[] = {
    {create_ScreenMask_4, 0, 0},
    {create_Rain_37, 304.801, 77.0613},
    {create_Rain_38, 310.801, 128.061},
    {create_Rain_77, 316.801, 102.0613},
};

const LayoutPlacement px6[] = {
    {create_ParallaxBgW1B_17, -89.4067, 250.692},
};

const LayoutPlacement px5[] = {
    {create_Scenery_12, 184, 356},
    {create_Scenery_12, 250, 470},
    {create_Scenery_12, 315, 437},
    {create_Scenery_12, 380, 405},
    {create_Scenery_309, 446, 372},
    {create_Scenery_309, 512, 486},
    {create_Scenery_309, 577, 454},
    {create_Scenery_309, 642, 421},
    {create_Scenery_309, 708, 388},
};

const LayoutPlacement px4[] = {
    {create_Scenery_11, 150, 384},
    {create_Scenery_11, 328, 462},
    {create_Scenery_11, 506, 410},
    {create_Scenery_308, 684, 488},
    {create_Scenery_308, 862, 436},
    {create_ThemeDecor_336, 718.579, 493.023},
    {create_GroundFill_101, 494.567, 441.769},
};

const LayoutPlacement px3[] = {
    {create_ThemeDecor_256, 157, 156.005},
    {create_ThemeDecor_262, 269, 377.005},
    {create_ThemeDecor_268, 380, 314.005},
    {create_ThemeDecor_274, 491, 251.005},
    {create_ThemeDecor_283, 603, 188.005},
    {create_ThemeDecor_292, 715, 408.282},
    {create_ThemeDecor_300, 826, 345.005},
    {create_ThemeDecor_300, 937, 282.005},
    {create_ThemeDecor_300, 1049, 219.005},
    {create_GroundFill_1, 468.544, 195.114},
    {create_GroundFill_16, 1071, 380},
};

const LayoutPlacement px2[] = {
    {create_Tent_15, 762, 476},
    {create_Scenery_20, 812, 277},
    {create_Scenery_81, 824, 337},
    {create_Scenery_81, 836, 397},
    {create_Scenery_132, 848, 320},
    {create_Scenery_132, 860, 380},
    {create_Scenery_132, 872, 303},
    {create_Scenery_181, 884, 363},
    {create_Scenery_182, 896, 286},
    {create_Scenery_182, 907, 346},
    {create_Scenery_182, 919, 406},
    {create_Scenery_182, 931, 329},
    {create_Scenery_188, 943, 389},
    {create_Scenery_253, 955, 311},
    {create_Scenery_254, 967, 372},
    {create_Scenery_254, 979, 294},
    {create_Scenery_254, 991, 354},
    {create_SceneryProp_18, 467, 307},
    {create_SceneryProp_19, 562, 476},
    {create_SceneryProp_326, 657, 442},
    {create_SceneryProp_358, 752, 408},
    {create_SceneryProp_379, 847, 375},
    {create_SceneryProp_397, 942, 341},
    {create_ShopItem_16, 781, 387},
    {create_ShopItem_30, 807, 392},
    {create_ShopItem_31, 836, 388},
    {create_ShopItem_32, 860, 401},
    {create_ThemeDecor_184, 884, 510},
};

const LayoutPlacement px1[] = {
    {create_ThemeDecor_135, 186, 233.824},
    {create_ThemeDecor_332, 333, 406.824},
    {create_ThemeDecor_334, 480, 337.824},
    {create_ThemeDecor_336, 627, 268.824},
    {create_ThemeDecor_339, 774, 441},
    {create_ThemeDecor_350, 921, 371.824},
    {create_ThemeDecor_367, 1068, 302.824},
    {create_SceneryProp_110, 1050, 432},
    {create_GroundFill_55, -23, 189},
    {create_GroundFill_57, 100, 405},
    {create_GroundFill_65, 222, 313},
    {create_GroundFill_71, 345, 220},
    {create_GroundFill_120, 467, 436},
    {create_GroundFill_120, 590, 343},
    {create_GroundFill_170, 712, 251},
    {create_GroundFill_192, 835, 467},
    {create_GroundFill_192, 957, 374},
    {create_GroundFill_206, 1080, 282},
    {create_WallDecal_18, 1033, 393},
    {create_WallDecal_21, 1054, 440},
};

const LayoutPlacement stage_bg[] = {
    {create_ShopWinder_1, 954, 481},
    {create_ShopElevator_1, 916, 483},
    {create_SceneryProp_286, 726, 449},
    {create_SceneryProp_287, 813, 476},
    {create_SceneryProp_288, 900, 458},
    {create_SceneryProp_398, 986, 485},
    {create_SceneryProp_400, 1073, 467},
    {create_NpcCharacter_1, 852, 469},
    {create_Breakable_190, 647, 395},
    {create_Breakable_286, 796, 480},
    {create_Breakable_392, 946, 452},
    {create_Breakable_496, 1095, 423},
    {create_ShopWinch_1, 740, 481},
    {create_Scenery_68, 476, 102},
    {create_Scenery_68, 501, 206},
    {create_Scenery_68, 526, 309},
    {create_Scenery_68, 551, 413},
    {create_Scenery_84, 575, 117},
    {create_Scenery_84, 600, 220},
    {create_Scenery_84, 625, 324},
    {create_Scenery_107, 650, 428},
    {create_Scenery_107, 675, 132},
    {create_Scenery_107, 700, 235},
    {create_Scenery_107, 724, 339},
    {create_Scenery_107, 749, 443},
    {create_Scenery_107, 774, 146},
    {create_Scenery_205, 799, 250},
    {create_Scenery_205, 824, 354},
    {create_Scenery_205, 849, 457},
    {create_Scenery_205, 874, 161},
    {create_Scenery_205, 898, 265},
    {create_Scenery_205, 923, 369},
    {create_Scenery_205, 948, 472},
    {create_Scenery_205, 973, 176},
    {create_Scenery_205, 998, 280},
    {create_Scenery_205, 1023, 383},
    {create_Scenery_205, 1047, 487},
    {create_Scenery_207, 1072, 191},
    {create_Scenery_207, 1097, 294},
    {create_Scenery_237, 1122, 398},
    {create_ObjectType325_1, -116, -8},
    {create_WinchSwitch_1, 702, 483},
    {create_ShopWinch_2, 740, 481},
    {create_ShopWinder_2, 954, 481},
    {create_ShopDisplay_1, 703, 363},
    {create_ShopDisplay_2, 708, 385},
    {create_ShopDisplay_2, 713, 406},
    {create_ShopDisplay_3, 718, 367},
    {create_ShopDisplay_4, 723, 389},
    {create_ShopDisplay_5, 728, 410},
    {create_ShopDisplay_6, 733, 372},
    {create_ShopDisplay_7, 737, 393},
    {create_ShopDisplay_8, 742, 415},
    {create_ShopDisplay_9, 747, 376},
    {create_ShopDisplay_10, 752, 397},
    {create_ShopDisplay_11, 757, 419},
    {create_ShopDisplay_12, 762, 380},
    {create_ShopDisplay_13, 767, 402},
    {create_ShopDisplay_14, 930, 363},
    {create_ShopDisplay_15, 937, 412},
    {create_ShopDisplay_16, 944, 398},
    {create_ShopDisplay_17, 952, 384},
    {create_ShopDisplay_17, 959, 370},
    {create_ShopDisplay_18, 966, 419},
    {create_ShopDisplay_19, 974, 405},
    {create_ShopDisplay_20, 981, 391},
    {create_ShopDisplay_21, 988, 377},
    {create_WeatherParticles_1, 743, 347},
    {create_ShopItem_7, 1033, 448},
    {create_ShopItem_39, 1056, 447},
    {create_ShopItem_11, 1085, 448},
    {create_ShopItem_6, 1111, 447},
    {create_ShopItemSpot_14, 1022, 470},
    {create_ShopItemSpot_1, 1052, 470},
    {create_ShopItemSpot_22, 1082, 470},
    {create_ShopItemSpot_12, 1112, 470},
};

const LayoutPlacement earth[] = {
    {create_GroundW1_8, 0, 0},
    {create_OverlayFill_11, 0, 0},
};

const LayoutPlacement stage[] = {
    {create_CommonTilemap_7, 0, 0},
    {create_OverlayFill_8, 0, 0},
    {create_GroundFill_1, 8, 191},
    {create_GroundFill_1, 111, 453},
    {create_GroundFill_6, 214, 266},
    {create_GroundFill_11, 317, 528},
    {create_GroundFill_192, 420, 341},
    {create_GroundFill_192, 523, 603},
    {create_GroundFill_201, 626, 416},
    {create_GroundFill_201, 729, 228},
    {create_GroundFill_206, 832, 491},
    {create_GroundFill_206, 935, 303},
    {create_GroundFill_206, 1038, 566},
    {create_GroundFill_212, 1141, 378},
    {create_WallDecal_79, 494, 400},
    {create_WallDecal_79, 581, 490},
    {create_WallDecal_99, 669, 477},
    {create_WallDecal_104, 756, 464},
    {create_WallDecal_131, 843, 451},
    {create_WallDecal_154, 930, 439},
    {create_WallDecal_158, 1018, 426},
    {create_WallDecal_180, 1105, 413},
    {create_QuimboDrill_1, 614, 474, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 607, 473},
    {create_ObjectType60_1, -116, -8},
    {create_ObjectType28_1, -69, -8},
    {create_ObjectType82_1, -94, 15},
    {create_CameraFocus_1, 636, 445},
    {create_ObjectType124_2, 777, 465},
    {create_ShopItemSpot_13, 797, 471},
    {create_ShopItemSpot_34, 827, 471},
    {create_ShopItemSpot_35, 857, 471},
    {create_ShopItemSpot_36, 887, 471},
};

const LayoutPlacement shop[] = {
    {create_ObjectType10_1, 950, 330},
    {create_StickerImage_84, 950, 338},
    {create_MenuText_56, 832, 317},
    {create_MenuText_73, 949, 360},
    {create_MenuText_58, 832, 300},
    {create_ShopItemIcon_1, 831, 363},
    {create_ObjectType13_1, 759, 367},
    {create_ObjectType48_1, 785, 340},
    {create_ShopPrize_1, 831, 363},
    {create_MenuText_46, 832, 353},
    {create_MenuText_2, 801, 390},
    {create_InputGlyph_54, 788, 390, on_created_InputGlyph},
};

const LayoutPlacement overlay[] = {
    {create_CameraZone_1068, 800, 336},
    {create_Solid_72, 352, 128},
    {create_Solid_172, 512, 256},
};

// Groups in the order they are completed: the player's five, the grapple pair, then the sticker
// pairs (the shop's preview first, then the three slots of the overlay set).
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                              &container_sticker};

}  // namespace

void layout_init_1_Shop(Frames& f) {
    static const LayoutRun runs[] = {
        {0, sky, std::size(sky)},
        {1, px6, std::size(px6)},
        {2, px5, std::size(px5)},
        {3, px4, std::size(px4)},
        {4, px3, std::size(px3)},
        {5, px2, std::size(px2)},
        {6, px1, std::size(px1)},
        {7, stage_bg, std::size(stage_bg)},
        {9, earth, std::size(earth)},
        {10, stage, std::size(stage)},
        {11, shop, std::size(shop)},
        {12, overlay, std::size(overlay)},
        level_overlay_run(OverlayLayer::Mask, 13),
        level_overlay_run(OverlayLayer::UI, 14),
        level_overlay_run(OverlayLayer::Pause, 15),
        level_overlay_run(OverlayLayer::OptionsBase, 16),
        level_overlay_run(OverlayLayer::Options, 17),
        level_overlay_run(OverlayLayer::Controls, 18),
        level_overlay_run(OverlayLayer::InputConfirm, 19),
    };
    static const LayoutDesc desc = {
        .frame_index = 13,
        .width = 5000,
        .height = 2336,
        .left = -641,
        .top = -199,
        .right = 5000,
        .bottom = 2336,
        .unbounded_scrolling = false,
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
