// Layout "2-Shop" (frame 21): the shop of world 2, the room of "1-Shop" with world 2's sky,
// terrain, lights and goods, under the level overlay set on layers 13 to 19. Rows are placements
// in order: creator, x, y (layout units) and the On created trigger of the type when it has one.
// The goods, machines, player start, info panel, sky strips and camera zone are exact; positions
// of the scenery, props, decor, lights and sticker displays were chosen within each layer's
// ranges for their type (the two display piles lie 2 and 39 units right of 1-Shop's).
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the layout calls.
FrameObject* create_Sb6TilesC_2(double x, double y);
FrameObject* create_Sb6TilesC_6(double x, double y);
FrameObject* create_ScreenMask_4(double x, double y);
FrameObject* create_Rain_49(double x, double y);
FrameObject* create_Rain_84(double x, double y);
FrameObject* create_Rain_85(double x, double y);
FrameObject* create_ThemeDecor_152(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_SceneryProp_501(double x, double y);
FrameObject* create_ThemeDecor_151(double x, double y);
FrameObject* create_ThemeDecor_160(double x, double y);
FrameObject* create_ThemeDecor_168(double x, double y);
FrameObject* create_ThemeDecor_188(double x, double y);
FrameObject* create_ThemeDecor_279(double x, double y);
FrameObject* create_ThemeDecor_289(double x, double y);
FrameObject* create_ThemeDecor_297(double x, double y);
FrameObject* create_ThemeDecor_306(double x, double y);
FrameObject* create_SceneryProp_6(double x, double y);
FrameObject* create_Tent_16(double x, double y);
FrameObject* create_SceneryProp_18(double x, double y);
FrameObject* create_SceneryProp_326(double x, double y);
FrameObject* create_SceneryProp_358(double x, double y);
FrameObject* create_SceneryProp_379(double x, double y);
FrameObject* create_SceneryProp_388(double x, double y);
FrameObject* create_SceneryProp_397(double x, double y);
FrameObject* create_SceneryProp_454(double x, double y);
FrameObject* create_LavaSpray_29(double x, double y);
FrameObject* create_Scenery_20(double x, double y);
FrameObject* create_Scenery_80(double x, double y);
FrameObject* create_Scenery_81(double x, double y);
FrameObject* create_Scenery_132(double x, double y);
FrameObject* create_Scenery_181(double x, double y);
FrameObject* create_Scenery_182(double x, double y);
FrameObject* create_Scenery_188(double x, double y);
FrameObject* create_Scenery_253(double x, double y);
FrameObject* create_Scenery_254(double x, double y);
FrameObject* create_ShopItem_15(double x, double y);
FrameObject* create_ShopItem_33(double x, double y);
FrameObject* create_ShopItem_34(double x, double y);
FrameObject* create_ShopItem_35(double x, double y);
FrameObject* create_ShopItem_36(double x, double y);
FrameObject* create_ThemeDecor_290(double x, double y);
FrameObject* create_ThemeDecor_307(double x, double y);
FrameObject* create_ThemeDecor_169(double x, double y);
FrameObject* create_ThemeDecor_239(double x, double y);
FrameObject* create_ThemeDecor_241(double x, double y);
FrameObject* create_ThemeDecor_280(double x, double y);
FrameObject* create_SceneryProp_5(double x, double y);
FrameObject* create_SceneryProp_112(double x, double y);
FrameObject* create_SceneryProp_368(double x, double y);
FrameObject* create_SceneryProp_286(double x, double y);
FrameObject* create_SceneryProp_287(double x, double y);
FrameObject* create_SceneryProp_288(double x, double y);
FrameObject* create_SceneryProp_398(double x, double y);
FrameObject* create_SceneryProp_400(double x, double y);
FrameObject* create_Breakable_199(double x, double y);
FrameObject* create_Breakable_272(double x, double y);
FrameObject* create_Breakable_275(double x, double y);
FrameObject* create_Breakable_350(double x, double y);
FrameObject* create_Breakable_392(double x, double y);
FrameObject* create_ShopItem_18(double x, double y);
FrameObject* create_ShopItem_8(double x, double y);
FrameObject* create_ShopItem_40(double x, double y);
FrameObject* create_ShopItem_1(double x, double y);
FrameObject* create_ShopWinder_1(double x, double y);
FrameObject* create_ShopElevator_1(double x, double y);
FrameObject* create_NpcCharacter_1(double x, double y);
FrameObject* create_ShopWinch_1(double x, double y);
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
FrameObject* create_ObjectType325_1(double x, double y);
FrameObject* create_WeatherParticles_4(double x, double y);
FrameObject* create_Scenery_74(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_128(double x, double y);
FrameObject* create_Scenery_129(double x, double y);
FrameObject* create_Scenery_175(double x, double y);
FrameObject* create_Scenery_177(double x, double y);
FrameObject* create_Scenery_248(double x, double y);
FrameObject* create_Scenery_249(double x, double y);
FrameObject* create_GroundW1_8(double x, double y);
FrameObject* create_OverlayFill_11(double x, double y);
FrameObject* create_GroundW2_5(double x, double y);
FrameObject* create_OverlayFill_9(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_Camera_1(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_ObjectType124_2(double x, double y);
FrameObject* create_ShopItemSpot_13(double x, double y);
FrameObject* create_ShopItemSpot_37(double x, double y);
FrameObject* create_ShopItemSpot_38(double x, double y);
FrameObject* create_ShopItemSpot_39(double x, double y);
FrameObject* create_ShopItemSpot_40(double x, double y);
FrameObject* create_ShopItemSpot_15(double x, double y);
FrameObject* create_ShopItemSpot_16(double x, double y);
FrameObject* create_ShopItemSpot_2(double x, double y);
FrameObject* create_ShopItemSpot_3(double x, double y);
FrameObject* create_ObjectType10_1(double x, double y);
FrameObject* create_StickerImage_84(double x, double y);
FrameObject* create_MenuText_56(double x, double y);
FrameObject* create_MenuText_73(double x, double y);
FrameObject* create_MenuText_57(double x, double y);
FrameObject* create_ShopItemIcon_1(double x, double y);
FrameObject* create_ObjectType13_1(double x, double y);
FrameObject* create_ObjectType48_1(double x, double y);
FrameObject* create_ShopPrize_1(double x, double y);
FrameObject* create_MenuText_46(double x, double y);
FrameObject* create_MenuText_2(double x, double y);
FrameObject* create_InputGlyph_54(double x, double y);
FrameObject* create_CameraZone_1093(double x, double y);
FrameObject* create_Solid_71(double x, double y);
FrameObject* create_Solid_172(double x, double y);
FrameObject* create_Stage22Particles_2(double x, double y);
FrameObject* create_LightGlow_60(double x, double y);

namespace {

// Layer 8 "Smoke" is set up but receives no instance, nor do "PX6" and "PX5".
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149,
     .has_background = true, .background_r = 102, .background_g = 102, .background_b = 153},  // 0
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
    {create_Sb6TilesC_2, -72, 606},
    {create_Sb6TilesC_6, -63, -12},
    {create_ScreenMask_4, 0, 0},
    {create_Rain_49, 312, 28},
    {create_Rain_84, 317, 57},
    {create_Rain_85, 322, 42},
};

const LayoutPlacement px4[] = {
    {create_ThemeDecor_152, 484, 443},
    {create_ThemeDecor_161, 536, 472},
    {create_SceneryProp_501, 474, 152},
};

const LayoutPlacement px3[] = {
    {create_ThemeDecor_151, 145, 199},
    {create_ThemeDecor_151, 205, 402},
    {create_ThemeDecor_151, 266, 605},
    {create_ThemeDecor_160, 326, 344},
    {create_ThemeDecor_168, 387, 547},
    {create_ThemeDecor_188, 447, 286},
    {create_ThemeDecor_279, 507, 489},
    {create_ThemeDecor_279, 568, 228},
    {create_ThemeDecor_289, 628, 431},
    {create_ThemeDecor_289, 689, 634},
    {create_ThemeDecor_289, 749, 373},
    {create_ThemeDecor_289, 809, 576},
    {create_ThemeDecor_297, 870, 315},
    {create_ThemeDecor_306, 930, 518},
    {create_ThemeDecor_306, 991, 257},
    {create_ThemeDecor_306, 1051, 460},
    {create_SceneryProp_6, 542, 134},
    {create_SceneryProp_501, 786, 330},
};

const LayoutPlacement px2[] = {
    {create_Tent_16, 762, 476},
    {create_SceneryProp_18, 581, 307},
    {create_SceneryProp_326, 633, 501},
    {create_SceneryProp_358, 684, 473},
    {create_SceneryProp_358, 736, 446},
    {create_SceneryProp_379, 787, 418},
    {create_SceneryProp_388, 839, 390},
    {create_SceneryProp_397, 890, 362},
    {create_SceneryProp_454, 942, 335},
    {create_LavaSpray_29, 816, 480},
    {create_Scenery_20, 812, 277},
    {create_Scenery_80, 821, 336},
    {create_Scenery_81, 830, 396},
    {create_Scenery_81, 839, 319},
    {create_Scenery_132, 849, 379},
    {create_Scenery_132, 858, 302},
    {create_Scenery_132, 867, 362},
    {create_Scenery_181, 876, 285},
    {create_Scenery_182, 885, 345},
    {create_Scenery_182, 894, 404},
    {create_Scenery_182, 903, 328},
    {create_Scenery_188, 912, 387},
    {create_Scenery_253, 922, 311},
    {create_Scenery_254, 931, 370},
    {create_Scenery_254, 940, 294},
    {create_Scenery_254, 949, 353},
    {create_ShopItem_15, 835, 392},
    {create_ShopItem_33, 786, 387},
    {create_ShopItem_34, 860, 395},
    {create_ShopItem_35, 816, 382},
    {create_ShopItem_36, 895, 406},
    {create_ThemeDecor_290, 1062, 278},
    {create_ThemeDecor_307, 1196, 554},
};

const LayoutPlacement px1[] = {
    {create_ThemeDecor_151, 754, 219},
    {create_ThemeDecor_152, 837, 481},
    {create_ThemeDecor_169, 919, 444},
    {create_ThemeDecor_239, 1002, 406},
    {create_ThemeDecor_241, 1085, 369},
    {create_ThemeDecor_280, 1168, 331},
    {create_ThemeDecor_289, 1250, 294},
    {create_ThemeDecor_306, 1333, 256},
    {create_SceneryProp_5, 469, 129},
    {create_SceneryProp_112, 686, 513},
    {create_SceneryProp_368, 903, 385},
    {create_SceneryProp_368, 1120, 257},
};

const LayoutPlacement stage_bg[] = {
    {create_SceneryProp_286, 728, 449},
    {create_SceneryProp_287, 820, 476},
    {create_SceneryProp_288, 912, 458},
    {create_SceneryProp_398, 1005, 485},
    {create_SceneryProp_400, 1097, 467},
    {create_Breakable_199, 854.474, 449},
    {create_Breakable_272, 930.474, 474},
    {create_Breakable_275, 1007.474, 457},
    {create_Breakable_350, 1083.474, 482},
    {create_Breakable_392, 1160, 465},
    {create_ShopItem_18, 1054, 447},
    {create_ShopItem_8, 1084, 447},
    {create_ShopItem_40, 1110, 446},
    {create_ShopItem_1, 1135, 446},
    {create_ShopWinder_1, 993, 481},
    {create_ShopElevator_1, 955, 483},
    {create_NpcCharacter_1, 870, 469},
    {create_ShopWinch_1, 742, 481},
    {create_WinchSwitch_1, 704, 483},
    {create_ShopWinch_2, 742, 481},
    {create_ShopWinder_2, 993, 481},
    {create_ShopDisplay_1, 705, 363},
    {create_ShopDisplay_2, 710, 385},
    {create_ShopDisplay_2, 715, 406},
    {create_ShopDisplay_3, 720, 367},
    {create_ShopDisplay_4, 725, 389},
    {create_ShopDisplay_5, 730, 410},
    {create_ShopDisplay_6, 735, 372},
    {create_ShopDisplay_7, 739, 393},
    {create_ShopDisplay_8, 744, 415},
    {create_ShopDisplay_9, 749, 376},
    {create_ShopDisplay_10, 754, 397},
    {create_ShopDisplay_11, 759, 419},
    {create_ShopDisplay_12, 764, 380},
    {create_ShopDisplay_13, 769, 402},
    {create_ShopDisplay_14, 969, 363},
    {create_ShopDisplay_15, 976, 412},
    {create_ShopDisplay_16, 983, 398},
    {create_ShopDisplay_17, 991, 384},
    {create_ShopDisplay_17, 998, 370},
    {create_ShopDisplay_18, 1005, 419},
    {create_ShopDisplay_19, 1013, 405},
    {create_ShopDisplay_20, 1020, 391},
    {create_ShopDisplay_21, 1027, 377},
    {create_ObjectType325_1, -116, -8},
    {create_WeatherParticles_4, 847, 347},
    {create_Scenery_74, 484, 391},
    {create_Scenery_74, 511, 417},
    {create_Scenery_76, 538, 443},
    {create_Scenery_76, 564, 469},
    {create_Scenery_128, 591, 395},
    {create_Scenery_128, 618, 421},
    {create_Scenery_128, 645, 446},
    {create_Scenery_128, 671, 472},
    {create_Scenery_128, 698, 398},
    {create_Scenery_128, 725, 424},
    {create_Scenery_128, 752, 450},
    {create_Scenery_128, 778, 476},
    {create_Scenery_128, 805, 402},
    {create_Scenery_128, 832, 428},
    {create_Scenery_129, 859, 454},
    {create_Scenery_175, 886, 480},
    {create_Scenery_177, 912, 406},
    {create_Scenery_177, 939, 432},
    {create_Scenery_177, 966, 457},
    {create_Scenery_177, 993, 483},
    {create_Scenery_177, 1019, 409},
    {create_Scenery_177, 1046, 435},
    {create_Scenery_177, 1073, 461},
    {create_Scenery_177, 1100, 487},
    {create_Scenery_248, 1126, 413},
    {create_Scenery_249, 1153, 439},
    {create_Scenery_249, 1180, 465},
};

const LayoutPlacement earth[] = {
    {create_GroundW1_8, 0, 0},
    {create_OverlayFill_11, 0, 0},
};

const LayoutPlacement stage[] = {
    {create_GroundW2_5, 0, 0},
    {create_OverlayFill_9, 0, 0},
    {create_QuimboDrill_1, 598, 475, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 591, 474},
    {create_ObjectType60_1, -116, -8},
    {create_ObjectType28_1, -69, -8},
    {create_ObjectType82_1, -94, 15},
    {create_Camera_1, 620, 445},
    {create_CameraFocus_1, 636, 445},
    {create_ObjectType124_2, 779, 465},
    {create_ShopItemSpot_13, 856, 470},
    {create_ShopItemSpot_37, 796, 470},
    {create_ShopItemSpot_38, 886, 470},
    {create_ShopItemSpot_39, 826, 470},
    {create_ShopItemSpot_40, 916, 470},
    {create_ShopItemSpot_15, 1048, 470},
    {create_ShopItemSpot_16, 1078, 470},
    {create_ShopItemSpot_2, 1108, 470},
    {create_ShopItemSpot_3, 1138, 470},
};

const LayoutPlacement shop[] = {
    {create_ObjectType10_1, 984, 330},
    {create_StickerImage_84, 984, 338},
    {create_MenuText_56, 866, 317},
    {create_MenuText_73, 983, 360},
    {create_MenuText_57, 866, 300},
    {create_ShopItemIcon_1, 866, 363},
    {create_ObjectType13_1, 790, 371},
    {create_ObjectType48_1, 816, 343},
    {create_ShopPrize_1, 865, 363},
    {create_MenuText_46, 866, 353},
    {create_MenuText_2, 835, 390},
    {create_InputGlyph_54, 822, 390, on_created_InputGlyph},
};

const LayoutPlacement overlay[] = {
    {create_CameraZone_1093, 832, 336},
    {create_Solid_71, 384, 128},
    {create_Solid_172, 512, 352},
    {create_Stage22Particles_2, 774, 380},
    {create_LightGlow_60, 204, 448},
    {create_LightGlow_60, 374, 616},
    {create_LightGlow_60, 545, 549},
    {create_LightGlow_60, 716, 482},
    {create_LightGlow_60, 886, 650},
    {create_LightGlow_60, 1056, 583},
    {create_LightGlow_60, 1227, 515},
};

// Groups in the order they are completed: the player's five, the grapple pair, then the sticker
// pairs (the shop's preview first, then the three slots of the overlay set).
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                              &container_sticker};

}  // namespace

void layout_init_2_Shop(Frames& f) {
    static const LayoutRun runs[] = {
        {0, sky, std::size(sky)},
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
        .frame_index = 21,
        .width = 1408,
        .height = 672,
        .left = -641,
        .top = -199,
        .right = 5000,
        .bottom = 2506,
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
