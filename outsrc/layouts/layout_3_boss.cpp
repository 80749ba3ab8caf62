// Layout "3-Boss" (frame 27): the convoy arena of the third boss fight. Ten cargo cars on wheel
// pairs along y 1490 with jump-through platforms above them, three drivable vehicles, townsfolk,
// breakable cargo and a turret; a second small scene (a car, glows and a closed rail loop) in the
// top-left corner; the level overlay set on layers 16 to 22. The tail completes each vehicle body
// with its vehicle and two decor pieces, then the player group (`SpeedTimerEnd` at `QuimboBox2`),
// the grapple pair (`GrappleChain` at `GrappleChainEnd`) and the three sticker partners on "UI".
// Float-authored values are the single-precision value written out with 12 significant digits.
// Positions not given on "StageBG" (two crates) were chosen within the layout's ranges, and the
// interleaving of that layer's clusters is this file's own.
// The start kit's grapple marker (object type 60, a latch) is placed through
// `create_ObjectType60_1`: the name "GrappleMarker" belongs to type 82, the chain end that
// pairs with `GrappleChain`.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_AnchoredZone_5(double x, double y);
FrameObject* create_AnchoredZone_6(double x, double y);
FrameObject* create_AnchoredZone_7(double x, double y);
FrameObject* create_Boss3Prop_1(double x, double y);
FrameObject* create_Boss3Tiles_1(double x, double y);
FrameObject* create_Boss3Tiles_2(double x, double y);
FrameObject* create_Boss3TilesB_1(double x, double y);
FrameObject* create_Breakable_17(double x, double y);
FrameObject* create_Breakable_101(double x, double y);
FrameObject* create_Breakable_138(double x, double y);
FrameObject* create_Breakable_140(double x, double y);
FrameObject* create_Breakable_458(double x, double y);
FrameObject* create_Breakable_496(double x, double y);
FrameObject* create_Breakable_500(double x, double y);
FrameObject* create_Breakable_504(double x, double y);
FrameObject* create_Breakable_612(double x, double y);
FrameObject* create_Breakable_613(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_236(double x, double y);
FrameObject* create_CameraZone_867(double x, double y);
FrameObject* create_CameraZone_931(double x, double y);
FrameObject* create_CameraZone_1030(double x, double y);
FrameObject* create_CameraZone_1031(double x, double y);
FrameObject* create_CameraZone_1139(double x, double y);
FrameObject* create_CameraZone_1154(double x, double y);
FrameObject* create_CameraZone_1162(double x, double y);
FrameObject* create_CameraZone_1198(double x, double y);
FrameObject* create_CheckpointTrigger_2(double x, double y);
FrameObject* create_Collectible_32(double x, double y);
FrameObject* create_Collectible_46(double x, double y);
FrameObject* create_Collectible_91(double x, double y);
FrameObject* create_CommonPanel_5(double x, double y);
FrameObject* create_CommonPanel_7(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_CommonTilesB_8(double x, double y);
FrameObject* create_CommonTilesD_7(double x, double y);
FrameObject* create_ConvoyCargo_1(double x, double y);
FrameObject* create_ConvoyCargo_2(double x, double y);
FrameObject* create_ConvoyCargo_3(double x, double y);
FrameObject* create_ConvoyCargo_5(double x, double y);
FrameObject* create_ConvoyCargo_6(double x, double y);
FrameObject* create_ConvoyCargo_8(double x, double y);
FrameObject* create_ConvoyCargo_9(double x, double y);
FrameObject* create_ConvoyCargo_10(double x, double y);
FrameObject* create_ConvoyCargo_11(double x, double y);
FrameObject* create_ConvoyCargo_12(double x, double y);
FrameObject* create_ConvoyCargo_13(double x, double y);
FrameObject* create_ConvoyCrate_2(double x, double y);
FrameObject* create_ConvoyCrate_11(double x, double y);
FrameObject* create_ConvoyCrate_12(double x, double y);
FrameObject* create_ConvoyCrate_14(double x, double y);
FrameObject* create_ConvoyCrate_17(double x, double y);
FrameObject* create_ConvoyCrate_18(double x, double y);
FrameObject* create_ConvoyCrate_19(double x, double y);
FrameObject* create_ConvoyCrate_21(double x, double y);
FrameObject* create_ConvoyCrate_23(double x, double y);
FrameObject* create_ConvoyWheel_1(double x, double y);
FrameObject* create_ConvoyWheel_2(double x, double y);
FrameObject* create_ConvoyWheel_3(double x, double y);
FrameObject* create_ConvoyWheel_4(double x, double y);
FrameObject* create_ConvoyWheel_7(double x, double y);
FrameObject* create_ConvoyWheel_8(double x, double y);
FrameObject* create_ConvoyWheel_9(double x, double y);
FrameObject* create_ConvoyWheel_12(double x, double y);
FrameObject* create_ConvoyWheel_13(double x, double y);
FrameObject* create_ConvoyWheel_14(double x, double y);
FrameObject* create_ConvoyWheel_15(double x, double y);
FrameObject* create_ConvoyWheel_16(double x, double y);
FrameObject* create_ConvoyWheel_17(double x, double y);
FrameObject* create_ConvoyWheel_19(double x, double y);
FrameObject* create_ConvoyWheel_20(double x, double y);
FrameObject* create_ConvoyWheel_21(double x, double y);
FrameObject* create_ConvoyWheel_22(double x, double y);
FrameObject* create_ConvoyWheel_23(double x, double y);
FrameObject* create_ConvoyWheel_26(double x, double y);
FrameObject* create_ConvoyWheel_27(double x, double y);
FrameObject* create_ConvoyWheel_28(double x, double y);
FrameObject* create_ConvoyWheel_29(double x, double y);
FrameObject* create_ConvoyWheel_30(double x, double y);
FrameObject* create_ConvoyWheel_31(double x, double y);
FrameObject* create_DirtTruck_3(double x, double y);
FrameObject* create_DirtW3_7(double x, double y);
FrameObject* create_DriftBgA_11(double x, double y);
FrameObject* create_DriftBgA_12(double x, double y);
FrameObject* create_DriftBgB_3(double x, double y);
FrameObject* create_DriftBgB_11(double x, double y);
FrameObject* create_DriftBgB_12(double x, double y);
FrameObject* create_Flag_1(double x, double y);
FrameObject* create_FlagSocket_1(double x, double y);
FrameObject* create_GoalFlag_1(double x, double y);
FrameObject* create_GrappleChain2_1(double x, double y);
FrameObject* create_GrappleChainEnd_1(double x, double y);
FrameObject* create_GrappleMarker2_1(double x, double y);
FrameObject* create_GrappleMoverAnchor_10(double x, double y);
FrameObject* create_GroundW3_7(double x, double y);
FrameObject* create_JumpThruPlatform_26(double x, double y);
FrameObject* create_JumpThruPlatform_30(double x, double y);
FrameObject* create_JumpThruPlatform_39(double x, double y);
FrameObject* create_JumpThruPlatform_41(double x, double y);
FrameObject* create_JumpThruPlatform_56(double x, double y);
FrameObject* create_LavaSpray_5(double x, double y);
FrameObject* create_LavaSpray_6(double x, double y);
FrameObject* create_LavaSpray_15(double x, double y);
FrameObject* create_LavaSpray_28(double x, double y);
FrameObject* create_LightGlow_60(double x, double y);
FrameObject* create_LightGlow_62(double x, double y);
FrameObject* create_MenuText_31(double x, double y);
FrameObject* create_Mint_2(double x, double y);
FrameObject* create_NarMobile_1(double x, double y);
FrameObject* create_NarMobileBody_1(double x, double y);
FrameObject* create_NarMobileBody_3(double x, double y);
FrameObject* create_NarMobileBody_4(double x, double y);
FrameObject* create_NarMobileBody_5(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_PanicNarling_1(double x, double y);
FrameObject* create_PatrolZone_20(double x, double y);
FrameObject* create_PatrolZone_21(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_RailSegment_69(double x, double y);
FrameObject* create_RailSegment_70(double x, double y);
FrameObject* create_RailSegment_87(double x, double y);
FrameObject* create_RailSegment_88(double x, double y);
FrameObject* create_RailSegment_95(double x, double y);
FrameObject* create_RailSegment_96(double x, double y);
FrameObject* create_RailSegment_114(double x, double y);
FrameObject* create_RailSegment_115(double x, double y);
FrameObject* create_RailSegment_116(double x, double y);
FrameObject* create_RailSegment_117(double x, double y);
FrameObject* create_RailSegment_131(double x, double y);
FrameObject* create_RailSegment_137(double x, double y);
FrameObject* create_RailSegment_138(double x, double y);
FrameObject* create_RailSegment_150(double x, double y);
FrameObject* create_Sb9Panel_4(double x, double y);
FrameObject* create_Sb9Tiles_2(double x, double y);
FrameObject* create_Sb9TilesB_2(double x, double y);
FrameObject* create_Scenery_291(double x, double y);
FrameObject* create_Scenery_293(double x, double y);
FrameObject* create_SceneryProp_13(double x, double y);
FrameObject* create_SceneryProp_14(double x, double y);
FrameObject* create_SceneryProp_16(double x, double y);
FrameObject* create_SceneryProp_151(double x, double y);
FrameObject* create_SceneryProp_314(double x, double y);
FrameObject* create_SceneryProp_315(double x, double y);
FrameObject* create_SceneryProp_316(double x, double y);
FrameObject* create_SceneryProp_484(double x, double y);
FrameObject* create_SceneryProp_485(double x, double y);
FrameObject* create_SceneryProp_486(double x, double y);
FrameObject* create_SceneryProp_488(double x, double y);
FrameObject* create_ScreenFill_2(double x, double y);
FrameObject* create_Solid_15(double x, double y);
FrameObject* create_Solid_35(double x, double y);
FrameObject* create_Solid_59(double x, double y);
FrameObject* create_Solid_60(double x, double y);
FrameObject* create_Solid_80(double x, double y);
FrameObject* create_Solid_81(double x, double y);
FrameObject* create_Solid_82(double x, double y);
FrameObject* create_Solid_85(double x, double y);
FrameObject* create_Solid_103(double x, double y);
FrameObject* create_Solid_106(double x, double y);
FrameObject* create_Solid_107(double x, double y);
FrameObject* create_Solid_108(double x, double y);
FrameObject* create_Solid_113(double x, double y);
FrameObject* create_Solid_115(double x, double y);
FrameObject* create_Solid_126(double x, double y);
FrameObject* create_Solid_128(double x, double y);
FrameObject* create_Solid_130(double x, double y);
FrameObject* create_Solid_132(double x, double y);
FrameObject* create_Solid_137(double x, double y);
FrameObject* create_Solid_138(double x, double y);
FrameObject* create_Solid_140(double x, double y);
FrameObject* create_Solid_145(double x, double y);
FrameObject* create_Solid_146(double x, double y);
FrameObject* create_Solid_147(double x, double y);
FrameObject* create_Solid_151(double x, double y);
FrameObject* create_Solid_158(double x, double y);
FrameObject* create_Solid_164(double x, double y);
FrameObject* create_Solid_202(double x, double y);
FrameObject* create_Stage32Decor_1(double x, double y);
FrameObject* create_Stage32DecorB_1(double x, double y);
FrameObject* create_SwayStrip_27(double x, double y);
FrameObject* create_TallZone_3(double x, double y);
FrameObject* create_TallZone_111(double x, double y);
FrameObject* create_ThemeDecor_104(double x, double y);
FrameObject* create_ThemeDecor_360(double x, double y);
FrameObject* create_ThinStripe_129(double x, double y);
FrameObject* create_Townsfolk_17(double x, double y);
FrameObject* create_Townsfolk_20(double x, double y);
FrameObject* create_Townsfolk_22(double x, double y);
FrameObject* create_Turret_1(double x, double y);
FrameObject* create_TurretZone_2(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WarpPoint_2(double x, double y);
FrameObject* create_WarpPoint_3(double x, double y);
FrameObject* create_WarpPoint_4(double x, double y);
FrameObject* create_WarpPoint_5(double x, double y);
FrameObject* create_WarpPoint_7(double x, double y);
FrameObject* create_WarpPoint_9(double x, double y);
FrameObject* create_WarpPoint_11(double x, double y);
FrameObject* create_WarpPoint_13(double x, double y);
FrameObject* create_ZoneAnchor_1(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 63, .name = "ArenaBack"},
    {.id = 59, .name = "PX53", .parallax_x = 0.15000000596, .parallax_y = 0.15000000596},
    {.id = 60, .name = "PX52", .parallax_x = 0.25, .parallax_y = 0.25},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 17, .name = "Black", .visible = false, .has_background = true, .background_r = 14,
     .background_g = 29, .background_b = 30},
};
static_assert(std::size(layers) == 24);

// Layer 1 "PX7".
const LayoutPlacement px7_run[] = {
    {create_CommonTilesD_7, -534, 135},
};
static_assert(std::size(px7_run) == 1);

// Layer 2 "PX6".
const LayoutPlacement px6_run[] = {
    {create_CommonTilesB_8, -589, 246},
};
static_assert(std::size(px6_run) == 1);

// Layer 3 "ArenaBack".
const LayoutPlacement arena_back_run[] = {
    {create_CommonPanel_7, 0, -64},
};
static_assert(std::size(arena_back_run) == 1);

// Layer 4 "PX53".
const LayoutPlacement px53_run[] = {
    {create_Sb9TilesB_2, -643, 389},
    {create_DriftBgA_11, -769, -702},
};
static_assert(std::size(px53_run) == 2);

// Layer 5 "PX52".
const LayoutPlacement px52_run[] = {
    {create_Sb9Tiles_2, -1526, 528},
    {create_DriftBgA_11, -813, -785},
};
static_assert(std::size(px52_run) == 2);

// Layer 6 "PX5".
const LayoutPlacement px5_run[] = {
    {create_ConvoyCargo_2, 150, 260},
    {create_SceneryProp_314, 1613.83996582, 850.539978027},
    {create_SceneryProp_316, 2837.84008789, 861.539978027},
    {create_Scenery_291, 2839.32006836, 792.130004883},
    {create_SceneryProp_151, 3279.84008789, 871.539978027},
    {create_Scenery_293, 3278.32006836, 802.130004883},
    {create_SceneryProp_316, 780.840026855, 866.539978027},
    {create_Scenery_291, 782.320007324, 797.130004883},
    {create_SceneryProp_151, 1571.83996582, 876.539978027},
    {create_Scenery_291, 1570.31994629, 807.130004883},
    {create_SceneryProp_315, 1956.83996582, 856.539978027},
    {create_Scenery_291, 1958.31994629, 787.130004883},
    {create_Sb9Panel_4, -166, 832},
    {create_DriftBgA_11, -1017, -638},
    {create_Boss3Tiles_2, -29, 486},
};
static_assert(std::size(px5_run) == 15);

// Layer 7 "PX4".
const LayoutPlacement px4_run[] = {
    {create_ConvoyCargo_3, 473, 135},
    {create_ConvoyCrate_17, 528, 260},
    {create_ConvoyCrate_18, 183, 261},
    {create_DriftBgA_11, -60, -400},
};
static_assert(std::size(px4_run) == 4);

// Layer 8 "PX3".
const LayoutPlacement px3_run[] = {
    {create_ThemeDecor_104, -234, 849},
    {create_LightGlow_60, 410, 205},
    {create_LavaSpray_6, 422, 206},
    {create_ConvoyCargo_11, 282, 220},
    {create_ConvoyCrate_14, 336, 86},
    {create_ConvoyCrate_19, 336, 86},
    {create_ConvoyCargo_1, 282, 220},
    {create_ConvoyWheel_1, 421, 257},
    {create_ConvoyWheel_31, 271, 228},
    {create_DriftBgA_12, 12916, 1650},
    {create_LightGlow_62, 199, 257},
    {create_LightGlow_62, 454, 288},
};
static_assert(std::size(px3_run) == 12);

// Layer 9 "PX2".
const LayoutPlacement px2_run[] = {
    {create_ConvoyWheel_2, 543, 280},
    {create_LightGlow_62, 579, 262},
};
static_assert(std::size(px2_run) == 2);

// Layer 10 "PX1".
const LayoutPlacement px1_run[] = {
    {create_ThemeDecor_360, -65, 876},
    {create_DriftBgB_3, -109, 1650},
};
static_assert(std::size(px1_run) == 2);

// Layer 11 "StageBG".
const LayoutPlacement stage_bg_run[] = {
    {create_SceneryProp_486, 664, 116},
    {create_SceneryProp_485, 626, 53},
    {create_SceneryProp_14, 158, 47},
    {create_SceneryProp_13, 112, 112},
    {create_ConvoyCrate_23, 99, 207},
    {create_ConvoyWheel_19, 110, 218},
    {create_ConvoyWheel_27, 168, 60},
    {create_ConvoyCargo_10, 101, 215},
    {create_ConvoyWheel_13, 171, 88},
    {create_ConvoyCargo_12, 620, 171},
    {create_SceneryProp_484, 590, 241},
    {create_DriftBgB_11, 0, -360},
    {create_ConvoyWheel_26, 640, 182},
    {create_LightGlow_62, 635, 161},
    {create_LavaSpray_5, 643, 214},
    {create_ConvoyCrate_21, 2708, 1382},
    {create_ConvoyCrate_11, 3958, 1396},
    {create_ConvoyWheel_30, 1431, 1488},
    {create_ConvoyWheel_22, 1585, 1488},
    {create_ConvoyWheel_8, 1423, 1489},
    {create_ConvoyWheel_15, 1577, 1489},
    {create_ConvoyWheel_29, 439, 1490},
    {create_ConvoyWheel_21, 593, 1490},
    {create_ConvoyWheel_29, 946, 1490},
    {create_ConvoyWheel_21, 1100, 1490},
    {create_ConvoyWheel_29, 1840, 1490},
    {create_ConvoyWheel_21, 1994, 1490},
    {create_ConvoyWheel_29, 2611, 1490},
    {create_ConvoyWheel_21, 2765, 1490},
    {create_ConvoyWheel_29, 5124, 1490},
    {create_ConvoyWheel_21, 5278, 1490},
    {create_ConvoyWheel_29, 5666, 1490},
    {create_ConvoyWheel_21, 5820, 1490},
    {create_ConvoyWheel_29, 4648, 1490},
    {create_ConvoyWheel_21, 4802, 1490},
    {create_ConvoyWheel_4, 2241, 1490},
    {create_ConvoyWheel_3, 2395, 1490},
    {create_ConvoyWheel_4, 3908, 1490},
    {create_ConvoyWheel_3, 4062, 1490},
    {create_ConvoyWheel_4, 4278, 1490},
    {create_ConvoyWheel_3, 4432, 1490},
    {create_Townsfolk_20, 1607, 1411},
    {create_Townsfolk_22, 5842, 1411},
    {create_Townsfolk_17, 5299, 1411},
    {create_Townsfolk_17, 4824, 1411},
    {create_Townsfolk_17, 2786, 1411},
    {create_Townsfolk_17, 2015, 1411},
    {create_Townsfolk_17, 1121, 1411},
    {create_Townsfolk_17, 614, 1411},
    {create_Boss3Prop_1, 1423, 1559},
    {create_Boss3Tiles_1, 1285, 1263},
    {create_JumpThruPlatform_39, 2394, 1387},
    {create_JumpThruPlatform_39, 2274, 1387},
    {create_JumpThruPlatform_39, 2546, 1387},
    {create_JumpThruPlatform_39, 4202, 1387},
    {create_JumpThruPlatform_39, 4054, 1387},
    {create_JumpThruPlatform_39, 3900, 1387},
    {create_JumpThruPlatform_30, 2707, 1387},
    {create_JumpThruPlatform_41, 4497, 1355},
    {create_JumpThruPlatform_26, 4564, 1387},
    {create_GrappleMoverAnchor_10, 836, 1379},
    {create_GrappleMoverAnchor_10, 1730, 1429},
    {create_GrappleMoverAnchor_10, 3798, 1429},
    {create_GrappleMoverAnchor_10, 5014, 1429},
    {create_GrappleMoverAnchor_10, 5556, 1379},
    {create_WarpPoint_1, 532, 1328},
    {create_WarpPoint_2, 990, 1332},
    {create_WarpPoint_3, 1884, 1332},
    {create_WarpPoint_4, 2278, 1332},
    {create_WarpPoint_7, 3901, 1332},
    {create_WarpPoint_9, 4808, 1332},
    {create_WarpPoint_5, 2775, 1332},
    {create_WarpPoint_11, 5168, 1332},
    {create_WarpPoint_13, 5645, 1328},
    {create_ThinStripe_129, 3712, 1536},
    {create_Breakable_613, 2257, 1404},
    {create_Breakable_140, 2272, 1413},
    {create_Breakable_458, 2346, 1412},
    {create_Breakable_500, 2222, 1413},
    {create_Breakable_504, 2467, 1412},
    {create_Breakable_612, 2374, 1403},
    {create_Breakable_17, 2412, 1404},
    {create_Breakable_101, 2398, 1413},
    {create_Breakable_138, 4475, 1413},
    {create_Breakable_500, 4411, 1413},
    {create_Breakable_504, 4492, 1412},
    {create_Breakable_612, 4344, 1403},
    {create_Breakable_17, 4379, 1405},
    {create_Breakable_101, 4365, 1413},
    {create_Breakable_138, 3942, 1413},
    {create_Breakable_17, 4019, 1406},
    {create_Breakable_496, 4004, 1415},
    {create_Breakable_612, 4100, 1403},
    {create_Breakable_101, 4121, 1413},
    {create_PatrolZone_20, 2142, 1391},
    {create_PatrolZone_21, 2463, 1391},
    {create_LightGlow_62, 132, 155},
    {create_LavaSpray_28, 124, 212},
    {create_SceneryProp_488, 143, 200},
    {create_ConvoyCrate_12, 129, 198},
    {create_SceneryProp_16, 131, 327},
    {create_ConvoyCrate_2, 686, 199},
    {create_LavaSpray_15, 384, 263},
    {create_CheckpointTrigger_2, 4, 4},
};
static_assert(std::size(stage_bg_run) == 104);

// Layer 13 "Earth".
const LayoutPlacement earth_run[] = {
    {create_DirtW3_7, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_DirtTruck_3, 1835, 1381},
    {create_CommonParticlesB_1, 200, 1224},
    {create_CommonParticles_1, 328, 1224},
    {create_DirtTruck_3, 5119, 1381},
    {create_Collectible_91, 1766, 1402, on_created_Collectible},
    {create_Collectible_46, 1889, 1376, on_created_Collectible},
    {create_Collectible_32, 1834, 1397, on_created_Collectible},
    {create_Collectible_91, 5050, 1402, on_created_Collectible},
    {create_Collectible_46, 5173, 1376, on_created_Collectible},
    {create_Collectible_32, 5118, 1397, on_created_Collectible},
};
static_assert(std::size(earth_run) == 12);

// Layer 14 "Stage".
const LayoutPlacement stage_run[] = {
    {create_GroundW3_7, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_FlagSocket_1, 254, 864},
    {create_Flag_1, 254, 864},
    {create_GoalFlag_1, 250, 812},
    {create_Solid_202, 0, 1537},
    {create_Solid_59, 1930, 1370},
    {create_Solid_147, 1741, 1419},
    {create_Solid_146, 367, 1370},
    {create_Solid_60, 339, 1370},
    {create_Solid_151, 356, 1356},
    {create_Solid_132, 399, 1352},
    {create_Solid_35, 339, 1370},
    {create_Solid_15, 364, 1356},
    {create_Solid_85, 513, 1352},
    {create_Solid_80, 1276, 1507},
    {create_Solid_106, 1243, 1521},
    {create_Solid_164, 2142, 1419},
    {create_Solid_59, 2701, 1370},
    {create_Solid_147, 2512, 1419},
    {create_Solid_81, 2940, 1507},
    {create_Solid_107, 2907, 1521},
    {create_Solid_82, 3327, 1507},
    {create_Solid_108, 3294, 1521},
    {create_Solid_138, 4586, 1323},
    {create_Solid_164, 4179, 1419},
    {create_Solid_128, 4228, 1362},
    {create_Solid_164, 3809, 1419},
    {create_Solid_59, 4738, 1370},
    {create_Solid_147, 4549, 1419},
    {create_Solid_130, 2724, 1416},
    {create_Solid_130, 1953, 1416},
    {create_Solid_130, 1059, 1416},
    {create_Solid_130, 4761, 1416},
    {create_Solid_130, 552, 1416},
    {create_Solid_59, 5214, 1370},
    {create_Solid_147, 5025, 1419},
    {create_Solid_130, 5237, 1416},
    {create_Solid_126, 552, 1432},
    {create_Solid_146, 874, 1370},
    {create_Solid_60, 846, 1370},
    {create_Solid_126, 1059, 1432},
    {create_Solid_145, 1768, 1441},
    {create_Solid_126, 1953, 1432},
    {create_Solid_145, 2539, 1441},
    {create_Solid_126, 2724, 1432},
    {create_Solid_158, 2169, 1441},
    {create_Solid_145, 4576, 1441},
    {create_Solid_126, 4761, 1432},
    {create_Solid_158, 4206, 1441},
    {create_Solid_158, 3838, 1441},
    {create_Solid_145, 5052, 1441},
    {create_Solid_126, 5237, 1432},
    {create_Solid_151, 863, 1356},
    {create_Solid_132, 906, 1352},
    {create_Solid_35, 846, 1370},
    {create_Solid_15, 871, 1356},
    {create_Solid_85, 1020, 1352},
    {create_Solid_103, 5859, 1260},
    {create_Solid_137, 5648, 1370},
    {create_Solid_115, 5566, 1370},
    {create_Solid_151, 5583, 1356},
    {create_Solid_132, 5626, 1352},
    {create_Solid_113, 5779, 1370},
    {create_Solid_35, 5566, 1370},
    {create_Solid_15, 5591, 1356},
    {create_Solid_85, 5740, 1352},
    {create_ConvoyCargo_9, 5658, 1490},
    {create_ConvoyWheel_14, 5812, 1490},
    {create_Boss3TilesB_1, 0, 1536},
    {create_ConvoyCargo_5, 1832, 1490},
    {create_ConvoyWheel_20, 1832, 1490},
    {create_ConvoyWheel_12, 1986, 1490},
    {create_ConvoyCargo_8, 938, 1490},
    {create_ConvoyWheel_7, 938, 1490},
    {create_ConvoyWheel_14, 1092, 1490},
    {create_JumpThruPlatform_56, 1098, 1372},
    {create_JumpThruPlatform_56, 1992, 1372},
    {create_ConvoyCargo_8, 431, 1490},
    {create_ConvoyWheel_14, 585, 1490},
    {create_JumpThruPlatform_56, 591, 1372},
    {create_ConvoyWheel_7, 431, 1490},
    {create_NarMobileBody_3, 1280, 1529},
    {create_ConvoyCargo_13, 2233, 1490},
    {create_ConvoyWheel_28, 2233, 1490},
    {create_ConvoyWheel_23, 2387, 1490},
    {create_ConvoyCargo_6, 2603, 1490},
    {create_ConvoyWheel_20, 2603, 1490},
    {create_ConvoyWheel_12, 2757, 1490},
    {create_JumpThruPlatform_56, 2763, 1372},
    {create_NarMobileBody_4, 2944, 1529},
    {create_NarMobileBody_5, 3331, 1529},
    {create_PanicNarling_1, 2404, 1386},
    {create_PanicNarling_1, 2317, 1417},
    {create_Turret_1, 2660, 1416},
    {create_ConvoyCargo_13, 3900, 1490},
    {create_ConvoyCargo_13, 4270, 1490},
    {create_ConvoyWheel_28, 4270, 1490},
    {create_ConvoyWheel_23, 4424, 1490},
    {create_ConvoyCargo_6, 4640, 1490},
    {create_ConvoyWheel_20, 3900, 1490},
    {create_ConvoyWheel_16, 4054, 1490},
    {create_ConvoyWheel_20, 4640, 1490},
    {create_ConvoyWheel_12, 4794, 1490},
    {create_ConvoyCargo_5, 5116, 1490},
    {create_ConvoyWheel_17, 5116, 1490},
    {create_ConvoyWheel_9, 5270, 1490},
    {create_JumpThruPlatform_56, 4800, 1372},
    {create_JumpThruPlatform_56, 5276, 1372},
    {create_ConvoyWheel_7, 5658, 1490},
    {create_RailSegment_150, 224, 258},
    {create_RailSegment_88, 159, 225},
    {create_RailSegment_70, 192, 248},
    {create_RailSegment_87, 576, 248},
    {create_RailSegment_69, 543.049987793, 258.299987793},
    {create_RailSegment_137, 609, 226},
    {create_RailSegment_138, 159, 94},
    {create_RailSegment_95, 191.710006714, 62.2900009155},
    {create_RailSegment_96, 609, 95},
    {create_RailSegment_116, 256, 32},
    {create_RailSegment_115, 576, 62},
    {create_RailSegment_114, 512, 31},
    {create_RailSegment_117, 327, 19},
    {create_RailSegment_131, 442, 19},
    {create_Mint_2, 870, 1356},
    {create_QuimboBox2_1, 511, 1200},
    {create_QuimboBox_1, 511, 1200},
    {create_QuimboDrill_1, 511, 1200, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 504, 1200},
    {create_CameraFocus_1, 326, 72},
    {create_GrappleMarker2_1, 299, 12},
    {create_ObjectType60_1, 299, 20},
    {create_GrappleChain2_1, 346, 20},
    {create_GrappleChainEnd_1, 321, 43},
};
static_assert(std::size(stage_run) == 134);

// Layer 15 "Overlay".
const LayoutPlacement overlay_run[] = {
    {create_CameraZone_1198, 5664, 1360},
    {create_CameraZone_931, 1472, 1360},
    {create_DriftBgB_12, -20, -350},
    {create_CameraZone_1154, 4352, 1360},
    {create_CameraZone_1030, 384, 192},
    {create_CameraZone_236, 224, 832},
    {create_TallZone_3, 112, 1360},
    {create_CameraZone_867, 992, 1360},
    {create_CameraZone_1031, 448, 1360},
    {create_CameraZone_1162, 2288, 1360},
    {create_CameraZone_1139, 3328, 1360},
    {create_TurretZone_2, 2404, 1394},
    {create_SwayStrip_27, 5812, 1490},
    {create_TallZone_111, 3280, 1552},
    {create_AnchoredZone_5, 355, 1306},
    {create_ZoneAnchor_1, 371, 1314},
    {create_AnchoredZone_5, 648, 1352},
    {create_ZoneAnchor_1, 632, 1380},
    {create_AnchoredZone_5, 862, 1306},
    {create_ZoneAnchor_1, 878, 1314},
    {create_AnchoredZone_5, 1155, 1352},
    {create_ZoneAnchor_1, 1139, 1380},
    {create_AnchoredZone_6, 1757, 1336},
    {create_ZoneAnchor_1, 1773, 1324},
    {create_AnchoredZone_5, 2049, 1352},
    {create_ZoneAnchor_1, 2033, 1380},
    {create_AnchoredZone_5, 2820, 1352},
    {create_ZoneAnchor_1, 2804, 1380},
    {create_AnchoredZone_5, 2528, 1355},
    {create_ZoneAnchor_1, 2544, 1341},
    {create_AnchoredZone_5, 2463, 1355},
    {create_ZoneAnchor_1, 2447, 1373},
    {create_AnchoredZone_5, 2158, 1355},
    {create_ZoneAnchor_1, 2174, 1373},
    {create_AnchoredZone_5, 4857, 1352},
    {create_ZoneAnchor_1, 4841, 1380},
    {create_AnchoredZone_5, 4565, 1355},
    {create_ZoneAnchor_1, 4565, 1341},
    {create_AnchoredZone_5, 4500, 1355},
    {create_ZoneAnchor_1, 4484, 1383},
    {create_AnchoredZone_5, 4195, 1355},
    {create_ZoneAnchor_1, 4201, 1353},
    {create_AnchoredZone_5, 4130, 1355},
    {create_ZoneAnchor_1, 4114, 1373},
    {create_AnchoredZone_5, 3825, 1355},
    {create_ZoneAnchor_1, 3841, 1373},
    {create_AnchoredZone_6, 5041, 1336},
    {create_ZoneAnchor_1, 5057, 1324},
    {create_AnchoredZone_5, 5333, 1352},
    {create_ZoneAnchor_1, 5317, 1380},
    {create_AnchoredZone_5, 5582, 1306},
    {create_ZoneAnchor_1, 5598, 1314},
    {create_AnchoredZone_7, 5870, 1284},
    {create_ZoneAnchor_1, 5859, 1380},
    {create_Solid_140, 610, 0},
    {create_Solid_140, 0, 0},
    {create_LightGlow_60, 56, 218},
    {create_LightGlow_60, 706, 246},
    {create_CommonPanel_5, 0, 256},
    {create_MenuText_31, 160, 744},
};
static_assert(std::size(overlay_run) == 60);

}  // namespace

void layout_init_3_Boss(Frames& f) {
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, arena_back_run, std::size(arena_back_run)},
        {4, px53_run, std::size(px53_run)},
        {5, px52_run, std::size(px52_run)},
        {6, px5_run, std::size(px5_run)},
        {7, px4_run, std::size(px4_run)},
        {8, px3_run, std::size(px3_run)},
        {9, px2_run, std::size(px2_run)},
        {10, px1_run, std::size(px1_run)},
        {11, stage_bg_run, std::size(stage_bg_run)},
        {13, earth_run, std::size(earth_run)},
        {14, stage_run, std::size(stage_run)},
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
        &container_nar_mobile, &container_player, &container_grapple, &container_sticker,
    };
    static const LayoutDesc desc = {
        .frame_index = 27,
        .width = 13000,
        .height = 1664,
        .left = -1526,
        .top = -785,
        .right = 25916,
        .bottom = 14650,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_3_BossES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
