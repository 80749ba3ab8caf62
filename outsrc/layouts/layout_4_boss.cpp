// Layout "4-Boss" (frame 34): the throne room of the final boss fight. The boss at its throne
// on "Stage" with the rival beside it, four cooks with their carried props above the throne, a
// band of breakable props on "Earth", the boss's parts and hands assembled in a column below
// the throne on "StageBG", crowds on the two foreground layers (which scroll faster vertically),
// and the level overlay set on layers 18 to 24 ("UI" below "Mask"). The tail completes each
// carried prop with its cook, then the player group (`SpeedTimerEnd` at `QuimboBox2`), the
// grapple pair (`GrappleChain` at `GrappleChainEnd`) and the three sticker partners on "UI".
// Float-authored values are the single-precision value written out with 12 significant digits.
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
FrameObject* create_AnchoredZone_37(double x, double y);
FrameObject* create_AnchoredZone_38(double x, double y);
FrameObject* create_Boss4Breakable_1(double x, double y);
FrameObject* create_Boss4Breakable_2(double x, double y);
FrameObject* create_Boss4Breakable_3(double x, double y);
FrameObject* create_Boss4Breakable_4(double x, double y);
FrameObject* create_Boss4Breakable_5(double x, double y);
FrameObject* create_Boss4Breakable_6(double x, double y);
FrameObject* create_Boss4Breakable_7(double x, double y);
FrameObject* create_Boss4Breakable_8(double x, double y);
FrameObject* create_Boss4Breakable_9(double x, double y);
FrameObject* create_Boss4Breakable_10(double x, double y);
FrameObject* create_Boss4Breakable_11(double x, double y);
FrameObject* create_Boss4Breakable_12(double x, double y);
FrameObject* create_Boss4Breakable_13(double x, double y);
FrameObject* create_Boss4Breakable_14(double x, double y);
FrameObject* create_Boss4Breakable_15(double x, double y);
FrameObject* create_Boss4Breakable_16(double x, double y);
FrameObject* create_Boss4Breakable_17(double x, double y);
FrameObject* create_Boss4Decor_1(double x, double y);
FrameObject* create_Boss4DecorB_1(double x, double y);
FrameObject* create_Boss4DecorC_1(double x, double y);
FrameObject* create_Boss4DecorC_2(double x, double y);
FrameObject* create_Boss4DecorC_3(double x, double y);
FrameObject* create_Boss4DecorC_4(double x, double y);
FrameObject* create_Boss4DecorC_5(double x, double y);
FrameObject* create_Boss4DecorC_6(double x, double y);
FrameObject* create_Boss4DecorC_7(double x, double y);
FrameObject* create_Boss4DecorC_8(double x, double y);
FrameObject* create_Boss4DecorC_9(double x, double y);
FrameObject* create_Boss4DecorC_10(double x, double y);
FrameObject* create_Boss4DecorC_11(double x, double y);
FrameObject* create_Boss4DecorC_12(double x, double y);
FrameObject* create_Boss4DecorC_13(double x, double y);
FrameObject* create_Boss4DecorC_14(double x, double y);
FrameObject* create_Boss4DecorC_15(double x, double y);
FrameObject* create_Boss4DecorC_16(double x, double y);
FrameObject* create_Boss4DecorC_17(double x, double y);
FrameObject* create_Boss4DecorC_18(double x, double y);
FrameObject* create_Boss4DecorC_19(double x, double y);
FrameObject* create_Boss4DecorD_1(double x, double y);
FrameObject* create_Boss4DecorD_2(double x, double y);
FrameObject* create_Boss4DecorD_3(double x, double y);
FrameObject* create_Boss4DecorD_4(double x, double y);
FrameObject* create_Boss4DecorD_5(double x, double y);
FrameObject* create_Boss4DecorD_6(double x, double y);
FrameObject* create_Boss4DecorD_7(double x, double y);
FrameObject* create_Boss4DecorD_8(double x, double y);
FrameObject* create_Boss4DecorD_9(double x, double y);
FrameObject* create_Boss4DecorD_10(double x, double y);
FrameObject* create_Boss4DecorD_11(double x, double y);
FrameObject* create_Boss4DecorD_12(double x, double y);
FrameObject* create_Boss4DecorD_13(double x, double y);
FrameObject* create_Boss4DecorE_1(double x, double y);
FrameObject* create_Boss4DecorE_2(double x, double y);
FrameObject* create_Boss4DecorE_3(double x, double y);
FrameObject* create_Boss4DecorE_4(double x, double y);
FrameObject* create_Boss4DecorE_5(double x, double y);
FrameObject* create_Boss4DecorE_6(double x, double y);
FrameObject* create_Boss4DecorE_7(double x, double y);
FrameObject* create_Boss4DecorE_8(double x, double y);
FrameObject* create_Boss4DecorE_9(double x, double y);
FrameObject* create_Boss4DecorF_1(double x, double y);
FrameObject* create_Boss4DecorF_3(double x, double y);
FrameObject* create_Boss4DecorG_1(double x, double y);
FrameObject* create_Boss4DecorG_2(double x, double y);
FrameObject* create_Boss4DecorG_3(double x, double y);
FrameObject* create_Boss4DecorG_4(double x, double y);
FrameObject* create_Boss4DecorG_5(double x, double y);
FrameObject* create_Boss4DecorG_6(double x, double y);
FrameObject* create_Boss4DecorG_7(double x, double y);
FrameObject* create_Boss4DecorG_8(double x, double y);
FrameObject* create_Boss4DecorG_9(double x, double y);
FrameObject* create_Boss4DecorG_10(double x, double y);
FrameObject* create_Boss4DecorG_11(double x, double y);
FrameObject* create_Boss4DecorG_12(double x, double y);
FrameObject* create_Boss4DecorH_1(double x, double y);
FrameObject* create_Boss4DecorI_1(double x, double y);
FrameObject* create_Boss4DecorI_2(double x, double y);
FrameObject* create_Boss4Flash_1(double x, double y);
FrameObject* create_Boss4Ghost_1(double x, double y);
FrameObject* create_Boss4Marker_1(double x, double y);
FrameObject* create_Boss4Overlay_1(double x, double y);
FrameObject* create_Boss4Part_1(double x, double y);
FrameObject* create_Boss4PartB_1(double x, double y);
FrameObject* create_Boss4PartC_1(double x, double y);
FrameObject* create_Boss4PartD_1(double x, double y);
FrameObject* create_Boss4PartE_1(double x, double y);
FrameObject* create_Boss4PartF_1(double x, double y);
FrameObject* create_Boss4PartG_1(double x, double y);
FrameObject* create_Boss4PartH_1(double x, double y);
FrameObject* create_Boss4PartI_1(double x, double y);
FrameObject* create_Boss4PartJ_1(double x, double y);
FrameObject* create_Boss4PartK_1(double x, double y);
FrameObject* create_Boss4PartL_1(double x, double y);
FrameObject* create_Boss4PartM_1(double x, double y);
FrameObject* create_Boss4Particles_1(double x, double y);
FrameObject* create_Boss4Particles_2(double x, double y);
FrameObject* create_Boss4Particles_3(double x, double y);
FrameObject* create_Boss4Particles_4(double x, double y);
FrameObject* create_Boss4Particles_5(double x, double y);
FrameObject* create_Boss4Particles_6(double x, double y);
FrameObject* create_Boss4Particles_7(double x, double y);
FrameObject* create_Boss4Particles_8(double x, double y);
FrameObject* create_Boss4Particles_9(double x, double y);
FrameObject* create_Boss4ParticlesB_1(double x, double y);
FrameObject* create_Boss4ParticlesC_1(double x, double y);
FrameObject* create_Boss4ParticlesD_1(double x, double y);
FrameObject* create_Boss4Spinner_1(double x, double y);
FrameObject* create_Boss4Spinner_2(double x, double y);
FrameObject* create_Boss4Spinner_3(double x, double y);
FrameObject* create_Boss4Spinner_4(double x, double y);
FrameObject* create_Boss4Spinner_5(double x, double y);
FrameObject* create_Boss4Spinner_6(double x, double y);
FrameObject* create_Boss4Tiles_1(double x, double y);
FrameObject* create_Boss4TilesB_1(double x, double y);
FrameObject* create_Boss4TilesB_2(double x, double y);
FrameObject* create_Boss4TilesB_3(double x, double y);
FrameObject* create_Boss4TilesC_1(double x, double y);
FrameObject* create_Boss4TilesD_1(double x, double y);
FrameObject* create_Boss4TilesD_2(double x, double y);
FrameObject* create_BossHand_1(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_270(double x, double y);
FrameObject* create_Breakable_273(double x, double y);
FrameObject* create_Breakable_279(double x, double y);
FrameObject* create_Breakable_281(double x, double y);
FrameObject* create_Breakable_283(double x, double y);
FrameObject* create_Breakable_336(double x, double y);
FrameObject* create_Breakable_340(double x, double y);
FrameObject* create_Breakable_346(double x, double y);
FrameObject* create_Breakable_347(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_178(double x, double y);
FrameObject* create_CameraZone_1112(double x, double y);
FrameObject* create_CarriedProp_1(double x, double y);
FrameObject* create_CarriedProp_2(double x, double y);
FrameObject* create_CarriedProp_3(double x, double y);
FrameObject* create_CarriedProp_4(double x, double y);
FrameObject* create_CarriedProp_5(double x, double y);
FrameObject* create_Chain_49(double x, double y);
FrameObject* create_Chain_50(double x, double y);
FrameObject* create_Checkpoint_1(double x, double y);
FrameObject* create_CheckpointPost_3(double x, double y);
FrameObject* create_CheckpointPost_5(double x, double y);
FrameObject* create_CheckpointTrigger_9(double x, double y);
FrameObject* create_Collectible_15(double x, double y);
FrameObject* create_Collectible_16(double x, double y);
FrameObject* create_Collectible_17(double x, double y);
FrameObject* create_Collectible_19(double x, double y);
FrameObject* create_Collectible_20(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_DriftBgC_13(double x, double y);
FrameObject* create_FallingChandelier_2(double x, double y);
FrameObject* create_FallingChandelier_3(double x, double y);
FrameObject* create_FissureWall_17(double x, double y);
FrameObject* create_FissureWall_18(double x, double y);
FrameObject* create_Flag_1(double x, double y);
FrameObject* create_FlagSocket_1(double x, double y);
FrameObject* create_GoalFlag_1(double x, double y);
FrameObject* create_GrabHand_1(double x, double y);
FrameObject* create_GrappleChain2_1(double x, double y);
FrameObject* create_GrappleChainEnd_1(double x, double y);
FrameObject* create_GrappleMarker2_1(double x, double y);
FrameObject* create_GrappleMoverAnchor_8(double x, double y);
FrameObject* create_HandAnchorA_1(double x, double y);
FrameObject* create_HandAnchorB_1(double x, double y);
FrameObject* create_Mint_7(double x, double y);
FrameObject* create_MintDrill_1(double x, double y);
FrameObject* create_MintDrill_2(double x, double y);
FrameObject* create_Naro_1(double x, double y);
FrameObject* create_NaroCore_1(double x, double y);
FrameObject* create_NaroMarkerA_1(double x, double y);
FrameObject* create_NaroMarkerB_1(double x, double y);
FrameObject* create_NaroMarkerC_1(double x, double y);
FrameObject* create_NaroPartA_1(double x, double y);
FrameObject* create_NaroPartB_1(double x, double y);
FrameObject* create_NaroPartC_1(double x, double y);
FrameObject* create_NaroPartD_1(double x, double y);
FrameObject* create_NaroPartE_1(double x, double y);
FrameObject* create_NaroPartF_1(double x, double y);
FrameObject* create_NaroPartG_1(double x, double y);
FrameObject* create_NaroPartH_1(double x, double y);
FrameObject* create_NaroPartI_1(double x, double y);
FrameObject* create_NaroPartJ_1(double x, double y);
FrameObject* create_NaroPartK_1(double x, double y);
FrameObject* create_NaroPartL_1(double x, double y);
FrameObject* create_NaroPartM_1(double x, double y);
FrameObject* create_NaroSpell_1(double x, double y);
FrameObject* create_NarvogCrowd_1(double x, double y);
FrameObject* create_NarvogCrowd_2(double x, double y);
FrameObject* create_NarvogCrowd_3(double x, double y);
FrameObject* create_NarvogCrowd_4(double x, double y);
FrameObject* create_NarvogCrowd_5(double x, double y);
FrameObject* create_NarvogCrowd_6(double x, double y);
FrameObject* create_NarvogCrowd_7(double x, double y);
FrameObject* create_NarvogCrowd_8(double x, double y);
FrameObject* create_NarvogCrowd_34(double x, double y);
FrameObject* create_NarvogCrowd_35(double x, double y);
FrameObject* create_NarvogCrowd_36(double x, double y);
FrameObject* create_NarvogCrowd_37(double x, double y);
FrameObject* create_NarvogCrowd_38(double x, double y);
FrameObject* create_NarvogCrowd_39(double x, double y);
FrameObject* create_NarvogCrowd_40(double x, double y);
FrameObject* create_NarvogCrowd_41(double x, double y);
FrameObject* create_NarvogCrowd_42(double x, double y);
FrameObject* create_NarvogCrowd_43(double x, double y);
FrameObject* create_NarvogCrowd_44(double x, double y);
FrameObject* create_NarvogCrowd_45(double x, double y);
FrameObject* create_NarvogCrowd_46(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_PalaceCook_1(double x, double y);
FrameObject* create_PalaceProp_5(double x, double y);
FrameObject* create_PalaceProp_6(double x, double y);
FrameObject* create_PalaceProp_9(double x, double y);
FrameObject* create_PalaceProp_10(double x, double y);
FrameObject* create_PalaceProp_15(double x, double y);
FrameObject* create_PalaceProp_16(double x, double y);
FrameObject* create_PalaceProp_17(double x, double y);
FrameObject* create_PalaceProp_18(double x, double y);
FrameObject* create_PalaceProp_19(double x, double y);
FrameObject* create_PalaceProp_20(double x, double y);
FrameObject* create_PalaceProp_21(double x, double y);
FrameObject* create_QuimboActor_1(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_1(double x, double y);
FrameObject* create_Rain_2(double x, double y);
FrameObject* create_Rain_10(double x, double y);
FrameObject* create_Rain_12(double x, double y);
FrameObject* create_Rain_64(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_155(double x, double y);
FrameObject* create_Scenery_159(double x, double y);
FrameObject* create_Scenery_174(double x, double y);
FrameObject* create_SceneryProp_125(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_SceneryProp_336(double x, double y);
FrameObject* create_ScreenFill_2(double x, double y);
FrameObject* create_Solid_77(double x, double y);
FrameObject* create_Stage43Panel_41(double x, double y);
FrameObject* create_Stage44Decor_37(double x, double y);
FrameObject* create_Stage44Decor_39(double x, double y);
FrameObject* create_Stage44Decor_40(double x, double y);
FrameObject* create_StickerProp_1(double x, double y);
FrameObject* create_StickerProp_2(double x, double y);
FrameObject* create_StickerProp_3(double x, double y);
FrameObject* create_StickerProp_4(double x, double y);
FrameObject* create_StickerProp_5(double x, double y);
FrameObject* create_StickerProp_6(double x, double y);
FrameObject* create_StickerProp_7(double x, double y);
FrameObject* create_StickerProp_8(double x, double y);
FrameObject* create_TallZone_61(double x, double y);
FrameObject* create_TerrainW4_7(double x, double y);
FrameObject* create_TerrainW4_8(double x, double y);
FrameObject* create_ThemeDecor_159(double x, double y);
FrameObject* create_ThemeDecor_287(double x, double y);
FrameObject* create_Throne_1(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WeatherParticles_6(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 53, .background_g = 40, .background_b = 79},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149,
     .own_texture = true},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 60, .name = "PX52", .parallax_x = 0.5, .parallax_y = 0.5, .own_texture = true},
    {.id = 67, .name = "PX51", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842,
     .own_texture = true},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.899999976158, .parallax_y = 0.899999976158,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 58, .name = "StageBG2", .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 75, .name = "FG1", .parallax_y = 1.39999997616},
    {.id = 76, .name = "FG2", .parallax_y = 1.79999995232},
    {.id = 54, .name = "Overlay"},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 17, .name = "Black", .visible = false, .opacity = 0.0f, .has_background = true,
     .background_r = 2, .background_g = 20, .background_b = 21},
};
static_assert(std::size(layers) == 26);

// Layer 1 "PX7".
const LayoutPlacement px7_run[] = {
    {create_Rain_2, 348, -8},
    {create_Rain_64, 583, 120},
    {create_Rain_10, 237, 98},
    {create_Rain_12, 470, 34},
    {create_Rain_12, 150, 39},
    {create_Rain_2, 522, -5},
    {create_DriftBgC_13, -1136, -866},
    {create_DriftBgC_13, -2133, -1323},
};
static_assert(std::size(px7_run) == 8);

// Layer 2 "PX6".
const LayoutPlacement px6_run[] = {
    {create_Boss4Tiles_1, -324, -230},
    {create_FissureWall_18, 447, 201},
    {create_FissureWall_17, 447, 201},
};
static_assert(std::size(px6_run) == 3);

// Layer 3 "PX5".
const LayoutPlacement px5_run[] = {
    {create_Boss4DecorG_2, 1669, 727},
    {create_Boss4DecorG_3, 202, 1043},
    {create_Boss4DecorG_1, 1430, 1393},
    {create_Boss4DecorG_4, 455, 1215},
};
static_assert(std::size(px5_run) == 4);

// Layer 4 "PX52".
const LayoutPlacement px52_run[] = {
    {create_Boss4TilesD_2, 374, 1446},
    {create_Stage44Decor_37, 511, 1554},
};
static_assert(std::size(px52_run) == 2);

// Layer 5 "PX51".
const LayoutPlacement px51_run[] = {
    {create_Boss4TilesD_2, 416, 1722},
    {create_Stage44Decor_37, 553, 1802},
};
static_assert(std::size(px51_run) == 2);

// Layer 6 "PX4".
const LayoutPlacement px4_run[] = {
    {create_Boss4TilesB_2, 767, 440},
    {create_Boss4DecorG_6, 2518, 1491},
    {create_Boss4DecorG_7, 94, 977},
    {create_Boss4DecorG_5, 1307, 2312},
    {create_Boss4DecorG_8, 636, 1817},
    {create_Boss4DecorG_9, 1748, 1790},
    {create_Boss4TilesD_1, 806, 2244},
};
static_assert(std::size(px4_run) == 7);

// Layer 7 "PX3".
const LayoutPlacement px3_run[] = {
    {create_ThemeDecor_159, -234, 849},
    {create_PalaceProp_10, 1252, 1331},
    {create_PalaceProp_6, 1252, 1337},
    {create_PalaceProp_19, 1509, 1331},
    {create_PalaceProp_21, 1509, 1337},
    {create_Boss4TilesB_1, 1864, 2144},
    {create_Throne_1, 1381, 1400},
    {create_Boss4TilesC_1, 767, 2403},
};
static_assert(std::size(px3_run) == 8);

// Layer 8 "PX2".
const LayoutPlacement px2_run[] = {
    {create_Boss4TilesB_3, 842, 665},
    {create_StickerProp_1, 1538, 1454},
};
static_assert(std::size(px2_run) == 2);

// Layer 9 "PX1".
const LayoutPlacement px1_run[] = {
    {create_PalaceProp_15, 1773, 1449},
    {create_ThemeDecor_287, -65, 876},
    {create_Stage43Panel_41, -254, -62},
    {create_PalaceProp_18, 1773, 1443},
    {create_PalaceProp_20, 1773, 1449},
    {create_PalaceProp_9, 1259, 1443},
    {create_PalaceProp_5, 1259, 1449},
    {create_Boss4DecorF_3, 1241, 1323},
    {create_Boss4DecorF_1, 1792, 1323},
    {create_Boss4DecorC_9, 1412, 1327},
    {create_Boss4DecorC_2, 1397, 1331},
    {create_Boss4DecorC_11, 1372, 1336},
    {create_Boss4DecorC_12, 1365, 1338},
    {create_Boss4DecorC_4, 1337, 1341},
    {create_Boss4DecorC_15, 1323, 1340},
    {create_Boss4DecorC_16, 1296, 1338},
    {create_Boss4DecorC_6, 1281, 1336},
    {create_Boss4DecorC_19, 1267, 1332},
    {create_Boss4DecorC_8, 1242, 1325},
    {create_Boss4DecorC_1, 1618, 1325},
    {create_Boss4DecorC_10, 1643, 1332},
    {create_Boss4DecorC_3, 1657, 1336},
    {create_Boss4DecorC_13, 1672, 1338},
    {create_Boss4DecorC_14, 1699, 1340},
    {create_Boss4DecorC_5, 1713, 1341},
    {create_Boss4DecorC_17, 1741, 1338},
    {create_Boss4DecorC_18, 1748, 1336},
    {create_Boss4DecorC_7, 1773, 1331},
    {create_Boss4ParticlesC_1, 1519.04003906, 2752.39990234},
};
static_assert(std::size(px1_run) == 29);

// Layer 11 "StageBG2".
const LayoutPlacement stage_bg2_run[] = {
    {create_Boss4DecorD_13, 1569, 1930},
    {create_Boss4DecorD_12, 1723, 1954},
    {create_Boss4DecorD_11, 1759, 2040},
    {create_Boss4DecorD_6, 1789, 2103},
    {create_Boss4DecorD_3, 1828, 2165},
    {create_Boss4DecorD_2, 1864, 2236},
    {create_Boss4DecorD_9, 1473, 1979},
    {create_Boss4DecorD_10, 1654, 1967},
    {create_Boss4DecorD_4, 1473, 2019},
    {create_Boss4DecorD_5, 1654, 2007},
    {create_Boss4DecorD_8, 1662, 2033},
    {create_Boss4DecorD_7, 1461, 2033},
    {create_Boss4DecorD_1, 1880, 2320},
    {create_Boss4ParticlesB_1, 1804, 2218},
};
static_assert(std::size(stage_bg2_run) == 14);

// Layer 12 "StageBG".
const LayoutPlacement stage_bg_run[] = {
    {create_NaroPartI_1, 1569, 2223},
    {create_NaroPartC_1, 1569, 2201},
    {create_Boss4PartG_1, 1569, 2179},
    {create_NaroPartD_1, 1569, 2157},
    {create_Boss4DecorE_5, 1238, 851},
    {create_Boss4PartH_1, 1569, 2135},
    {create_NaroPartB_1, 1569, 2113},
    {create_NaroPartG_1, 1569, 2092},
    {create_NaroPartL_1, 1569, 2070},
    {create_Boss4PartB_1, 1569, 2048},
    {create_Boss4PartD_1, 1569, 2026},
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_WarpPoint_1, 1448, 1570},
    {create_CheckpointTrigger_9, -61, 1384},
    {create_CheckpointPost_3, -61, 1395},
    {create_SceneryProp_283, -52, 1429},
    {create_CheckpointPost_5, -61, 1395},
    {create_Checkpoint_1, -61, 1404},
    {create_Collectible_15, 212, 1461, on_created_Collectible},
    {create_Collectible_16, 244, 1461, on_created_Collectible},
    {create_Collectible_17, 276, 1461, on_created_Collectible},
    {create_Collectible_19, 308, 1461, on_created_Collectible},
    {create_Collectible_20, 340, 1461, on_created_Collectible},
    {create_Scenery_159, -66, 1489},
    {create_Scenery_155, -64, 1485},
    {create_Scenery_174, -58, 1490},
    {create_Scenery_155, -52, 1489},
    {create_Scenery_159, -86, 1492},
    {create_Scenery_155, -85, 1495},
    {create_FlagSocket_1, 349, 226},
    {create_Flag_1, 349, 226},
    {create_GoalFlag_1, 345, 174},
    {create_Boss4PartI_1, 1569, 2006},
    {create_NaroPartF_1, 1568, 1983},
    {create_Boss4PartE_1, 1568, 1959},
    {create_NaroPartH_1, 1568, 1938},
    {create_NaroPartM_1, 1568, 1926},
    {create_NaroPartE_1, 1568, 1921},
    {create_Boss4PartK_1, 1633, 1939},
    {create_NaroPartJ_1, 1506, 1939},
    {create_Boss4PartM_1, 1558, 1922},
    {create_Boss4PartF_1, 1578, 1922},
    {create_Boss4PartC_1, 1568, 1918},
    {create_Boss4PartJ_1, 1568, 1915},
    {create_Boss4PartL_1, 1568, 1912},
    {create_NaroCore_1, 1569, 1925},
    {create_Boss4Part_1, 1569, 1910},
    {create_GrabHand_1, 1667, 2043},
    {create_HandAnchorA_1, 1664, 2047},
    {create_BossHand_1, 1466, 2043},
    {create_HandAnchorB_1, 1475, 2047},
    {create_Boss4DecorE_6, 1299, 969},
    {create_Boss4DecorE_1, 1374, 885},
    {create_Boss4DecorE_7, 1546, 1011},
    {create_Boss4DecorE_8, 1715, 885},
    {create_Boss4DecorE_2, 1809, 978},
    {create_Boss4DecorE_3, 1891, 856},
    {create_Boss4DecorE_9, 1421, 1063},
    {create_Boss4DecorE_4, 1654, 1063},
    {create_Boss4Particles_1, 1236, 864},
    {create_Boss4Particles_2, 1295, 983},
    {create_Boss4Particles_3, 1373, 912},
    {create_Boss4Particles_4, 1546, 1029},
    {create_Boss4Particles_5, 1712, 902},
    {create_Boss4Particles_6, 1808, 991},
    {create_Boss4Particles_7, 1895, 875},
    {create_Boss4Particles_8, 1422, 1080},
    {create_Boss4Particles_9, 1657, 1086},
    {create_Boss4DecorI_2, 1463, 1515},
    {create_Throne_1, 1568, 1603},
    {create_Boss4DecorI_1, 1570, 1526},
    {create_NaroPartA_1, 1569, 2245},
    {create_NaroPartK_1, 1569, 2267},
    {create_Boss4DecorG_10, 869, 1448},
    {create_Boss4DecorG_12, 2228, 1760},
    {create_Boss4DecorG_11, 2398, 1486},
    {create_MintDrill_2, 1394, 1607},
    {create_MintDrill_1, 1363, 1606},
    {create_CarriedProp_2, 1381, 1151},
    {create_CarriedProp_5, 1318, 1149},
    {create_CarriedProp_3, 1433, 1151},
    {create_CarriedProp_4, 1486, 1146},
    {create_StickerProp_7, 1317, 1112},
    {create_StickerProp_8, 1382, 1116},
    {create_StickerProp_4, 1382, 1103},
    {create_StickerProp_5, 1445, 1109},
    {create_StickerProp_6, 1422, 1109},
    {create_StickerProp_3, 1434, 1114},
    {create_StickerProp_2, 1488, 1109},
    {create_Breakable_346, 1306, 1504},
    {create_SceneryProp_125, 1296, 1600},
    {create_Breakable_347, 1279, 1508},
    {create_Breakable_283, 1296, 1526},
    {create_Breakable_346, 1855, 1506},
    {create_SceneryProp_336, 1840, 1600},
    {create_Breakable_347, 1830, 1504},
    {create_Breakable_283, 1843, 1528},
    {create_Chain_50, 1761, 2581},
    {create_FallingChandelier_3, 1760, 2642},
    {create_Breakable_273, 1757, 2701},
    {create_Breakable_340, 1742, 2699},
    {create_Breakable_281, 1762, 2699},
    {create_Breakable_279, 1721, 2699},
    {create_Breakable_273, 1727, 2701},
    {create_Breakable_336, 1795, 2701},
    {create_Breakable_270, 1781, 2699},
    {create_Chain_49, 1376, 2581},
    {create_FallingChandelier_2, 1375, 2642},
    {create_Breakable_273, 1412, 2701},
    {create_Breakable_340, 1397, 2699},
    {create_Breakable_281, 1417, 2699},
    {create_Breakable_279, 1369, 2699},
    {create_Breakable_273, 1384, 2700},
    {create_Breakable_336, 1349, 2701},
    {create_Breakable_270, 1335, 2699},
    {create_WeatherParticles_6, 1568, 2790},
    {create_WeatherParticles_6, 1568, 1577},
    {create_Boss4Spinner_2, 1478, 1372},
    {create_Boss4Spinner_1, 1561, 1347},
    {create_Boss4Spinner_6, 1653, 1394},
    {create_Boss4Spinner_4, 1751, 1363},
    {create_Boss4Spinner_5, 1809, 1379},
    {create_Boss4Spinner_3, 1344, 1392},
    {create_GrappleMoverAnchor_8, 1813, 1708},
    {create_PalaceProp_16, 1816, 1734},
    {create_GrappleMoverAnchor_8, 1353, 1722},
    {create_PalaceProp_17, 1352, 1736},
};
static_assert(std::size(stage_bg_run) == 130);

// Layer 13 "Earth".
const LayoutPlacement earth_run[] = {
    {create_Boss4Breakable_16, 1341, 1666},
    {create_Boss4Breakable_16, 1819, 1661},
    {create_ScreenFill_2, 0, 0},
    {create_CommonParticlesB_1, 256, 1338},
    {create_CommonParticles_1, 384, 1338},
    {create_Boss4Breakable_16, 1618, 1660},
    {create_Boss4Breakable_1, 1713, 1660},
    {create_Boss4Breakable_1, 1526, 1659},
    {create_Boss4Breakable_17, 1418, 1661},
    {create_Boss4Breakable_10, 1378, 1644},
    {create_Boss4Breakable_12, 1474, 1640},
    {create_Boss4Breakable_2, 1569, 1642},
    {create_Boss4Breakable_3, 1663, 1642},
    {create_Boss4Breakable_13, 1758, 1639},
    {create_Boss4Breakable_9, 1440, 1685},
    {create_Boss4Breakable_15, 1718, 1685},
    {create_Boss4Breakable_6, 1429, 1642},
    {create_Boss4Breakable_8, 1484, 1663},
    {create_Boss4Breakable_7, 1531, 1648},
    {create_Boss4Breakable_6, 1573, 1670},
    {create_Boss4Breakable_8, 1612, 1647},
    {create_Boss4Breakable_6, 1663, 1679},
    {create_Boss4Breakable_6, 1714, 1651},
    {create_Boss4Breakable_11, 1296, 1649},
    {create_Boss4Breakable_14, 1839, 1647},
    {create_Boss4Breakable_4, 1808, 1649},
    {create_Boss4Breakable_7, 1350, 1657},
    {create_Boss4Breakable_6, 1666, 1639},
    {create_Boss4Breakable_7, 1768, 1645},
    {create_Boss4Breakable_8, 1848, 1645},
    {create_Boss4Breakable_5, 1299, 1662},
    {create_Boss4Breakable_7, 1394, 1646},
    {create_Boss4Breakable_8, 1474, 1638},
    {create_Boss4Breakable_6, 1575, 1641},
};
static_assert(std::size(earth_run) == 34);

// Layer 14 "Stage".
const LayoutPlacement stage_run[] = {
    {create_TerrainW4_7, 0, 0},
    {create_TerrainW4_8, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_Mint_7, 1379, 1600},
    {create_Naro_1, 1577, 1602},
    {create_NaroMarkerA_1, 1515, 1326},
    {create_NaroMarkerC_1, 1587, 1320},
    {create_NaroMarkerB_1, 1551, 1307},
    {create_NaroSpell_1, 1017, 1290},
    {create_Boss4Flash_1, 933, 1294},
    {create_QuimboBox2_1, 1046, 1655},
    {create_QuimboBox_1, 1046, 1655},
    {create_QuimboPlayer_1, 1039, 1655},
    {create_QuimboDrill_1, 1046, 1655, on_created_QuimboDrill},
    {create_GrappleMarker2_1, 1008, 1555},
    {create_ObjectType60_1, 1008, 1563},
    {create_GrappleChain2_1, 1055, 1563},
    {create_GrappleChainEnd_1, 1030, 1586},
    {create_CameraFocus_1, 1406, 1551},
    {create_Boss4DecorB_1, 955, 1339},
    {create_Boss4Ghost_1, 924, 1164},
    {create_Boss4ParticlesD_1, 1568, 1864},
    {create_Boss4DecorH_1, 862, 1187},
    {create_Boss4Marker_1, 841, 1171},
    {create_QuimboActor_1, 1034, 1590},
};
static_assert(std::size(stage_run) == 25);

// Layer 15 "FG1".
const LayoutPlacement fg1_run[] = {
    {create_Boss4Decor_1, 1559, 4343},
    {create_NarvogCrowd_34, 1487, 3990},
    {create_NarvogCrowd_8, 1661.55004883, 3988.27001953},
    {create_NarvogCrowd_6, 1209, 3998},
    {create_NarvogCrowd_39, 1920, 3997},
    {create_NarvogCrowd_35, 1432, 3995},
    {create_NarvogCrowd_36, 1471, 4001},
    {create_NarvogCrowd_38, 1632.31005859, 4003.08007812},
    {create_NarvogCrowd_39, 1879, 4002},
    {create_NarvogCrowd_6, 1327, 4006},
    {create_NarvogCrowd_7, 1699.31005859, 4005.08007812},
    {create_NarvogCrowd_37, 1789.56005859, 4006.12011719},
    {create_NarvogCrowd_6, 1292, 4007},
    {create_NarvogCrowd_39, 1736, 4010},
    {create_NarvogCrowd_39, 1841, 4009},
    {create_NarvogCrowd_6, 1243, 4011},
    {create_NarvogCrowd_6, 1404, 4011},
    {create_NarvogCrowd_40, 1369, 4015},
    {create_NarvogCrowd_40, 1444, 4015},
    {create_NarvogCrowd_40, 1329, 4020},
    {create_NarvogCrowd_5, 1676, 4014},
    {create_NarvogCrowd_5, 1777, 4016},
    {create_NarvogCrowd_5, 1870, 4017},
};
static_assert(std::size(fg1_run) == 23);

// Layer 16 "FG2".
const LayoutPlacement fg2_run[] = {
    {create_NarvogCrowd_41, 1667.93994141, 5071.20019531},
    {create_NarvogCrowd_4, 1710, 5086},
    {create_NarvogCrowd_42, 1883, 5087},
    {create_NarvogCrowd_42, 1940, 5083},
    {create_NarvogCrowd_3, 1432, 5084},
    {create_NarvogCrowd_3, 1492, 5091},
    {create_NarvogCrowd_43, 1337, 5086},
    {create_NarvogCrowd_3, 1275, 5083},
    {create_NarvogCrowd_3, 1222, 5086},
    {create_NarvogCrowd_42, 1834, 5090},
    {create_NarvogCrowd_4, 1762, 5093},
    {create_NarvogCrowd_4, 1607, 5094},
    {create_NarvogCrowd_44, 1452, 5108},
    {create_NarvogCrowd_45, 1649.82995605, 5109.81005859},
    {create_NarvogCrowd_44, 1379, 5113},
    {create_NarvogCrowd_44, 1299, 5115},
    {create_NarvogCrowd_2, 1708, 5118},
    {create_NarvogCrowd_2, 1809, 5121},
    {create_NarvogCrowd_45, 1756, 5128},
    {create_NarvogCrowd_46, 1511, 5147},
    {create_NarvogCrowd_46, 1667, 5147},
    {create_NarvogCrowd_1, 1610, 5155},
    {create_NarvogCrowd_1, 1416, 5155},
    {create_NarvogCrowd_1, 1746, 5163},
};
static_assert(std::size(fg2_run) == 24);

// Layer 17 "Overlay".
const LayoutPlacement overlay_run[] = {
    {create_CameraZone_1112, 1568, 2064},
    {create_TallZone_61, 1568, 1792},
    {create_Solid_77, 1152, 1216},
    {create_Boss4Overlay_1, 877, 1516},
    {create_AnchoredZone_37, 1280, 1552},
    {create_AnchoredZone_38, 1856, 1552},
    {create_CameraZone_178, 1040, 1648},
    {create_Stage44Decor_39, 2080, 2944},
    {create_Stage44Decor_39, 2080, 2957},
    {create_Stage44Decor_40, 1056, 3072},
    {create_Stage44Decor_40, 1056, 3085},
};
static_assert(std::size(overlay_run) == 11);


}  // namespace

void layout_init_4_Boss(Frames& f) {
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px52_run, std::size(px52_run)},
        {5, px51_run, std::size(px51_run)},
        {6, px4_run, std::size(px4_run)},
        {7, px3_run, std::size(px3_run)},
        {8, px2_run, std::size(px2_run)},
        {9, px1_run, std::size(px1_run)},
        {11, stage_bg2_run, std::size(stage_bg2_run)},
        {12, stage_bg_run, std::size(stage_bg_run)},
        {13, earth_run, std::size(earth_run)},
        {14, stage_run, std::size(stage_run)},
        {15, fg1_run, std::size(fg1_run)},
        {16, fg2_run, std::size(fg2_run)},
        {17, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 18),
        level_overlay_run(OverlayLayer::Mask, 19),
        level_overlay_run(OverlayLayer::Pause, 20),
        level_overlay_run(OverlayLayer::OptionsBase, 21),
        level_overlay_run(OverlayLayer::Options, 22),
        level_overlay_run(OverlayLayer::Controls, 23),
        level_overlay_run(OverlayLayer::InputConfirm, 24),
    };
    static const LayoutContainer* const containers[] = {
        &container_palace_cook, &container_player, &container_grapple, &container_sticker,
    };
    static const LayoutDesc desc = {
        .frame_index = 34,
        .width = 13000,
        .height = 3008,
        .left = -2133,
        .top = -1323,
        .right = 13000,
        .bottom = 5165,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_4_BossES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
