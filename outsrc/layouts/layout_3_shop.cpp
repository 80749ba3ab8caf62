// Layout "3-Shop" (frame 28): the shop of world 3, near the left end of a large layout. The
// player's start spot, the counter machinery (winch with its switch, two winders, an elevator)
// with the shopkeeper, two boards of sticker displays, the goods on a back shelf and a rack with
// an invisible item spot on "Stage" under each (its tag names the item), the purchase panel on
// "Shop", and the level overlay set on layers 16 to 22. The tail: `SpeedTimerEnd` at
// `QuimboBox2` and `GrappleChain` at `GrappleChainEnd` on "Stage", the panel's sticker partner
// on "Shop", then the set's three sticker partners on "UI".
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
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_272(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_1166(double x, double y);
FrameObject* create_Checkpoint_1(double x, double y);
FrameObject* create_CheckpointPost_3(double x, double y);
FrameObject* create_CheckpointPost_5(double x, double y);
FrameObject* create_CheckpointTrigger_9(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_CommonTilesB_3(double x, double y);
FrameObject* create_CommonTilesD_2(double x, double y);
FrameObject* create_ConvoyCargo_7(double x, double y);
FrameObject* create_ConvoyWheel_10(double x, double y);
FrameObject* create_ConvoyWheel_18(double x, double y);
FrameObject* create_ConvoyWheel_19(double x, double y);
FrameObject* create_ConvoyWheel_25(double x, double y);
FrameObject* create_DirtW3_8(double x, double y);
FrameObject* create_DriftBgA_13(double x, double y);
FrameObject* create_DriftBgA_14(double x, double y);
FrameObject* create_DriftBgA_20(double x, double y);
FrameObject* create_DriftBgA_21(double x, double y);
FrameObject* create_DriftBgA_22(double x, double y);
FrameObject* create_DriftBgB_13(double x, double y);
FrameObject* create_DriftBgB_14(double x, double y);
FrameObject* create_GrappleChain2_1(double x, double y);
FrameObject* create_GrappleChainEnd_1(double x, double y);
FrameObject* create_GrappleMarker2_1(double x, double y);
FrameObject* create_GroundW3_8(double x, double y);
FrameObject* create_InputGlyph_54(double x, double y);
FrameObject* create_LargeZone_2(double x, double y);
FrameObject* create_MenuText_4(double x, double y);
FrameObject* create_MenuText_46(double x, double y);
FrameObject* create_MenuText_56(double x, double y);
FrameObject* create_MenuText_57(double x, double y);
FrameObject* create_MenuText_73(double x, double y);
FrameObject* create_NpcCharacter_1(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_Sb9Panel_3(double x, double y);
FrameObject* create_Sb9Tiles_2(double x, double y);
FrameObject* create_Sb9TilesB_2(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_123(double x, double y);
FrameObject* create_Scenery_153(double x, double y);
FrameObject* create_Scenery_157(double x, double y);
FrameObject* create_Scenery_171(double x, double y);
FrameObject* create_Scenery_181(double x, double y);
FrameObject* create_Scenery_253(double x, double y);
FrameObject* create_SceneryProp_258(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_SceneryProp_286(double x, double y);
FrameObject* create_SceneryProp_287(double x, double y);
FrameObject* create_SceneryProp_288(double x, double y);
FrameObject* create_SceneryProp_326(double x, double y);
FrameObject* create_SceneryProp_379(double x, double y);
FrameObject* create_SceneryProp_397(double x, double y);
FrameObject* create_SceneryProp_398(double x, double y);
FrameObject* create_SceneryProp_400(double x, double y);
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
FrameObject* create_ShopItem_2(double x, double y);
FrameObject* create_ShopItem_3(double x, double y);
FrameObject* create_ShopItem_9(double x, double y);
FrameObject* create_ShopItem_10(double x, double y);
FrameObject* create_ShopItem_15(double x, double y);
FrameObject* create_ShopItem_19(double x, double y);
FrameObject* create_ShopItem_20(double x, double y);
FrameObject* create_ShopItem_23(double x, double y);
FrameObject* create_ShopItem_24(double x, double y);
FrameObject* create_ShopItem_37(double x, double y);
FrameObject* create_ShopItem_41(double x, double y);
FrameObject* create_ShopItem_42(double x, double y);
FrameObject* create_ShopItemIcon_1(double x, double y);
FrameObject* create_ShopItemSpot_4(double x, double y);
FrameObject* create_ShopItemSpot_5(double x, double y);
FrameObject* create_ShopItemSpot_6(double x, double y);
FrameObject* create_ShopItemSpot_7(double x, double y);
FrameObject* create_ShopItemSpot_13(double x, double y);
FrameObject* create_ShopItemSpot_17(double x, double y);
FrameObject* create_ShopItemSpot_18(double x, double y);
FrameObject* create_ShopItemSpot_19(double x, double y);
FrameObject* create_ShopItemSpot_20(double x, double y);
FrameObject* create_ShopItemSpot_27(double x, double y);
FrameObject* create_ShopItemSpot_28(double x, double y);
FrameObject* create_ShopItemSpot_41(double x, double y);
FrameObject* create_ShopPrize_1(double x, double y);
FrameObject* create_ShopWinch_1(double x, double y);
FrameObject* create_ShopWinch_2(double x, double y);
FrameObject* create_ShopWinder_1(double x, double y);
FrameObject* create_ShopWinder_2(double x, double y);
FrameObject* create_StickerImage_84(double x, double y);
FrameObject* create_Tent_1(double x, double y);
FrameObject* create_Tent_14(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_ThemeDecor_289(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WeatherParticles_4(double x, double y);
FrameObject* create_WinchSwitch_1(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 59, .name = "PX53", .parallax_x = 0.15000000596, .parallax_y = 0.15000000596},
    {.id = 60, .name = "PX52", .parallax_x = 0.25, .parallax_y = 0.25},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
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
    {create_CommonTilesD_2, -229.260375977, 135.329650879},
};
static_assert(std::size(px7_run) == 1);

// Layer 2 "PX6".
const LayoutPlacement px6_run[] = {
    {create_CommonTilesB_3, -153.666931152, 246.128417969},
};
static_assert(std::size(px6_run) == 1);

// Layer 3 "PX53".
const LayoutPlacement px53_run[] = {
    {create_Sb9TilesB_2, -1338, 384},
};
static_assert(std::size(px53_run) == 1);

// Layer 4 "PX52".
const LayoutPlacement px52_run[] = {
    {create_Sb9Tiles_2, -1400, 517},
    {create_DriftBgA_20, -1534, -727},
};
static_assert(std::size(px52_run) == 2);

// Layer 5 "PX5".
const LayoutPlacement px5_run[] = {
    {create_Sb9Panel_3, -166, 819},
    {create_DriftBgA_21, -1709, -1040},
};
static_assert(std::size(px5_run) == 2);

// Layer 6 "PX4".
const LayoutPlacement px4_run[] = {
    {create_DriftBgA_22, -340, 290},
    {create_Tent_14, 765, 1336},
    {create_Tent_1, 836, 1336},
    {create_ConvoyWheel_25, 788, 1245},
    {create_ConvoyWheel_19, 942, 1245},
    {create_ConvoyCargo_7, 772, 1247},
    {create_SceneryProp_326, 604, 1258},
};
static_assert(std::size(px4_run) == 7);

// Layer 7 "PX3".
const LayoutPlacement px3_run[] = {
    {create_ThemeDecor_161, -234, 849},
    {create_ConvoyWheel_18, 816, 1307},
    {create_ConvoyWheel_10, 970, 1307},
    {create_DriftBgA_13, -60, -100},
};
static_assert(std::size(px3_run) == 4);

// Layer 8 "PX2".
const LayoutPlacement px2_run[] = {
    {create_DriftBgA_14, -40, -100},
    {create_SceneryProp_397, 859, 1461},
    {create_Scenery_253, 817, 1380},
    {create_Scenery_181, 810, 1377},
    {create_SceneryProp_258, 841, 1384},
    {create_SceneryProp_379, 858, 1461},
    {create_Scenery_253, 880, 1388},
    {create_Scenery_181, 849, 1382},
    {create_ShopItem_15, 803, 1379},
    {create_ShopItem_24, 863, 1383},
    {create_ShopItem_23, 890, 1379},
    {create_ShopItem_37, 836, 1377},
};
static_assert(std::size(px2_run) == 12);

// Layer 9 "PX1".
const LayoutPlacement px1_run[] = {
    {create_ThemeDecor_289, -65, 876},
};
static_assert(std::size(px1_run) == 1);

// Layer 10 "StageBG".
const LayoutPlacement stage_bg_run[] = {
    {create_DriftBgB_13, 0, -120},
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
    {create_ShopWinder_1, 998, 1537},
    {create_ShopElevator_1, 960, 1539},
    {create_SceneryProp_288, 851, 1517},
    {create_NpcCharacter_1, 886, 1525},
    {create_SceneryProp_400, 878, 1541},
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
    {create_ShopDisplay_21, 1014, 1475},
    {create_ShopDisplay_15, 1007, 1458},
    {create_ShopDisplay_20, 987, 1454},
    {create_ShopDisplay_16, 995, 1472},
    {create_ShopDisplay_5, 1032, 1467},
    {create_ShopDisplay_9, 980, 1475},
    {create_ShopDisplay_11, 974, 1460},
    {create_ShopDisplay_10, 1024, 1453},
    {create_ShopDisplay_4, 1001, 1442},
    {create_ShopWinder_2, 998, 1537},
    {create_SceneryProp_287, 984, 1505},
    {create_WeatherParticles_4, 847, 1403},
    {create_Scenery_153, 581, 1542},
    {create_Scenery_153, 574, 1539},
    {create_Scenery_157, 643, 1539},
    {create_Scenery_153, 635, 1542},
    {create_Scenery_157, 619, 1539},
    {create_Scenery_153, 782, 1539},
    {create_Scenery_123, 775, 1541},
    {create_Scenery_157, 706, 1544},
    {create_Scenery_171, 699, 1539},
    {create_Scenery_153, 706, 1537},
    {create_Scenery_153, 831, 1542},
    {create_Scenery_153, 1035, 1541},
    {create_Breakable_272, 871, 1514},
    {create_SceneryProp_398, 1105, 1542},
    {create_ShopItem_19, 1062, 1506},
    {create_ShopItem_41, 1088, 1506},
    {create_ShopItem_20, 1112, 1506},
    {create_ShopItem_42, 1143, 1505},
    {create_SceneryProp_398, 1207, 1540},
    {create_ShopItem_9, 1181, 1504},
    {create_ShopItem_2, 1205, 1503},
    {create_ShopItem_10, 1239, 1504},
    {create_ShopItem_3, 1264, 1503},
    {create_SceneryProp_398, 1249, 1540},
};
static_assert(std::size(stage_bg_run) == 70);

// Layer 12 "Earth".
const LayoutPlacement earth_run[] = {
    {create_DirtW3_8, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_CommonParticlesB_1, 256, 1338},
    {create_CommonParticles_1, 384, 1338},
};
static_assert(std::size(earth_run) == 4);

// Layer 13 "Stage".
const LayoutPlacement stage_run[] = {
    {create_GroundW3_8, 0, 0},
    {create_ScreenFill_2, 0, 0},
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
    {create_ShopItemSpot_13, 835, 1527},
    {create_ShopItemSpot_27, 925, 1527},
    {create_ShopItemSpot_28, 895, 1527},
    {create_ShopItemSpot_41, 865, 1527},
    {create_ShopItemSpot_4, 1086, 1529},
    {create_ShopItemSpot_17, 1056, 1529},
    {create_ShopItemSpot_5, 1146, 1529},
    {create_ShopItemSpot_18, 1116, 1529},
    {create_ShopItemSpot_6, 1206, 1529},
    {create_ShopItemSpot_19, 1176, 1529},
    {create_ShopItemSpot_7, 1266, 1529},
    {create_ShopItemSpot_20, 1236, 1529},
};
static_assert(std::size(stage_run) == 24);

// Layer 14 "Shop".
const LayoutPlacement shop_run[] = {
    {create_ShopInfoPanel_1, 994, 1386},
    {create_StickerImage_84, 994, 1394},
    {create_MenuText_56, 876, 1373},
    {create_MenuText_73, 993, 1416},
    {create_ShopItemIcon_1, 866, 1419},
    {create_ShopBoxSmall_1, 782, 1420},
    {create_ShopBoxWide_1, 808, 1393},
    {create_MenuText_57, 876, 1356},
    {create_ShopPrize_1, 865, 1419},
    {create_MenuText_46, 866, 1409},
    {create_MenuText_4, 835, 1446},
    {create_InputGlyph_54, 822, 1446, on_created_InputGlyph},
};
static_assert(std::size(shop_run) == 12);

// Layer 15 "Overlay".
const LayoutPlacement overlay_run[] = {
    {create_DriftBgB_14, -20, -120},
    {create_CameraZone_1166, 736, 1408},
};
static_assert(std::size(overlay_run) == 2);

}  // namespace

void layout_init_3_Shop(Frames& f) {
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px53_run, std::size(px53_run)},
        {4, px52_run, std::size(px52_run)},
        {5, px5_run, std::size(px5_run)},
        {6, px4_run, std::size(px4_run)},
        {7, px3_run, std::size(px3_run)},
        {8, px2_run, std::size(px2_run)},
        {9, px1_run, std::size(px1_run)},
        {10, stage_bg_run, std::size(stage_bg_run)},
        {12, earth_run, std::size(earth_run)},
        {13, stage_run, std::size(stage_run)},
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
        .frame_index = 28,
        .width = 13000,
        .height = 3008,
        .left = -1709,
        .top = -1040,
        .right = 24949,
        .bottom = 3418,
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
