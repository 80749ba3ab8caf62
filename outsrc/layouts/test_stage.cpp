// "Test Stage": a level-like layout of 6000 x 1600 where one or a few of many mechanisms,
// vehicles, hazards and enemies of all four worlds stand side by side, with the layer stack of
// a level and the level overlay set on its seven top layers. Its only sheet is "Global".
//
// Rows per layer in placement order; the layer's types come in the order of their first
// appearance. Positions and configurations not fixed by the layout's telling rows and container
// groups were chosen within the layout's ranges (types spread over their x and y ranges, the
// given number of configurations taken in turn). Fixed: the tile maps, the player group, the
// vehicles, the camera zones, the 98 cart rail segments (one chain, configuration 32 twice),
// the configurations that single-layer types are listed with, every container member, the 73
// pieces left of the origin, and the order that the 88 On created triggers follow (the fifth
// "Earth" Collectible after the DirtChunk, the second Narling after the two Droplets).
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/misc_layouts.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_AirCannon_1(double x, double y);
FrameObject* create_Airship_3(double x, double y);
FrameObject* create_Airship_8(double x, double y);
FrameObject* create_Airship_12(double x, double y);
FrameObject* create_AirshipAttachment_1(double x, double y);
FrameObject* create_AirshipHull_1(double x, double y);
FrameObject* create_AirshipHull_3(double x, double y);
FrameObject* create_AirshipPanel_1(double x, double y);
FrameObject* create_AirshipSail_1(double x, double y);
FrameObject* create_AxisCannon_15(double x, double y);
FrameObject* create_AxisCannon_21(double x, double y);
FrameObject* create_AxisCannon_38(double x, double y);
FrameObject* create_AxisCannon_47(double x, double y);
FrameObject* create_AxisCannon_48(double x, double y);
FrameObject* create_Balloon_1(double x, double y);
FrameObject* create_Beetle_12(double x, double y);
FrameObject* create_Beetle_15(double x, double y);
FrameObject* create_Beetle_30(double x, double y);
FrameObject* create_Beetle_44(double x, double y);
FrameObject* create_Beetle_52(double x, double y);
FrameObject* create_Beetle_53(double x, double y);
FrameObject* create_Beetle_54(double x, double y);
FrameObject* create_Beetle_55(double x, double y);
FrameObject* create_Beetle_60(double x, double y);
FrameObject* create_Beetle_62(double x, double y);
FrameObject* create_Beetle_64(double x, double y);
FrameObject* create_Beetle_65(double x, double y);
FrameObject* create_Beetle_74(double x, double y);
FrameObject* create_BgSprite477_4(double x, double y);
FrameObject* create_Bird_4(double x, double y);
FrameObject* create_BoatHalf_1(double x, double y);
FrameObject* create_Bomb_2(double x, double y);
FrameObject* create_Bomb_3(double x, double y);
FrameObject* create_Bomb_4(double x, double y);
FrameObject* create_Bone_1(double x, double y);
FrameObject* create_BossBullet_1(double x, double y);
FrameObject* create_BracketPlatform_1(double x, double y);
FrameObject* create_BracketPlatform_2(double x, double y);
FrameObject* create_BracketPlatform_3(double x, double y);
FrameObject* create_BracketPlatform_4(double x, double y);
FrameObject* create_BracketPlatform_5(double x, double y);
FrameObject* create_BracketPlatform_6(double x, double y);
FrameObject* create_BracketTile_1(double x, double y);
FrameObject* create_BracketTile_2(double x, double y);
FrameObject* create_BracketTile_3(double x, double y);
FrameObject* create_BracketTile_4(double x, double y);
FrameObject* create_BracketTile_5(double x, double y);
FrameObject* create_BracketTile_6(double x, double y);
FrameObject* create_BracketTile_7(double x, double y);
FrameObject* create_BracketTile_8(double x, double y);
FrameObject* create_BracketTile_9(double x, double y);
FrameObject* create_BracketTile_10(double x, double y);
FrameObject* create_Bramble_1(double x, double y);
FrameObject* create_Bramble_2(double x, double y);
FrameObject* create_Bramble_3(double x, double y);
FrameObject* create_Bramble_4(double x, double y);
FrameObject* create_Bramble_5(double x, double y);
FrameObject* create_Bramble_6(double x, double y);
FrameObject* create_Bramble_7(double x, double y);
FrameObject* create_Bramble_8(double x, double y);
FrameObject* create_Bramble_9(double x, double y);
FrameObject* create_Bramble_10(double x, double y);
FrameObject* create_Bramble_12(double x, double y);
FrameObject* create_Bramble_13(double x, double y);
FrameObject* create_Bramble_14(double x, double y);
FrameObject* create_Bramble_15(double x, double y);
FrameObject* create_Bramble_16(double x, double y);
FrameObject* create_Bramble_17(double x, double y);
FrameObject* create_Bramble_18(double x, double y);
FrameObject* create_Bramble_19(double x, double y);
FrameObject* create_Bramble_20(double x, double y);
FrameObject* create_Bramble_21(double x, double y);
FrameObject* create_Breakable_1(double x, double y);
FrameObject* create_Breakable_2(double x, double y);
FrameObject* create_Breakable_3(double x, double y);
FrameObject* create_Breakable_4(double x, double y);
FrameObject* create_Breakable_5(double x, double y);
FrameObject* create_Breakable_6(double x, double y);
FrameObject* create_Breakable_7(double x, double y);
FrameObject* create_Breakable_8(double x, double y);
FrameObject* create_Breakable_9(double x, double y);
FrameObject* create_Breakable_10(double x, double y);
FrameObject* create_Breakable_11(double x, double y);
FrameObject* create_Breakable_12(double x, double y);
FrameObject* create_Breakable_13(double x, double y);
FrameObject* create_Breakable_14(double x, double y);
FrameObject* create_Breakable_15(double x, double y);
FrameObject* create_Breakable_16(double x, double y);
FrameObject* create_Breakable_17(double x, double y);
FrameObject* create_Breakable_18(double x, double y);
FrameObject* create_Breakable_19(double x, double y);
FrameObject* create_Breakable_20(double x, double y);
FrameObject* create_Breakable_21(double x, double y);
FrameObject* create_Breakable_22(double x, double y);
FrameObject* create_Breakable_23(double x, double y);
FrameObject* create_Breakable_24(double x, double y);
FrameObject* create_Breakable_25(double x, double y);
FrameObject* create_Breakable_26(double x, double y);
FrameObject* create_Breakable_27(double x, double y);
FrameObject* create_Breakable_28(double x, double y);
FrameObject* create_Breakable_29(double x, double y);
FrameObject* create_Breakable_30(double x, double y);
FrameObject* create_Breakable_31(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_33(double x, double y);
FrameObject* create_Breakable3A_1(double x, double y);
FrameObject* create_BreakableWall_70(double x, double y);
FrameObject* create_Bullet_1(double x, double y);
FrameObject* create_Burrower_1(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_83(double x, double y);
FrameObject* create_CameraZone_190(double x, double y);
FrameObject* create_CameraZone_211(double x, double y);
FrameObject* create_CameraZone_293(double x, double y);
FrameObject* create_CameraZone_294(double x, double y);
FrameObject* create_CameraZone_572(double x, double y);
FrameObject* create_CameraZone_651(double x, double y);
FrameObject* create_CameraZone_652(double x, double y);
FrameObject* create_CameraZone_703(double x, double y);
FrameObject* create_CameraZone_837(double x, double y);
FrameObject* create_CameraZone_874(double x, double y);
FrameObject* create_CameraZone_909(double x, double y);
FrameObject* create_CameraZone_910(double x, double y);
FrameObject* create_CameraZone_984(double x, double y);
FrameObject* create_CameraZone_1043(double x, double y);
FrameObject* create_CameraZone_1054(double x, double y);
FrameObject* create_CameraZone_1061(double x, double y);
FrameObject* create_CameraZone_1083(double x, double y);
FrameObject* create_CameraZone_1090(double x, double y);
FrameObject* create_CameraZone_1127(double x, double y);
FrameObject* create_CameraZone_1158(double x, double y);
FrameObject* create_CameraZone_1188(double x, double y);
FrameObject* create_CameraZone_1189(double x, double y);
FrameObject* create_Cannon_1(double x, double y);
FrameObject* create_CarriedProp_1(double x, double y);
FrameObject* create_Cart_1(double x, double y);
FrameObject* create_CartRailSegment_1(double x, double y);
FrameObject* create_CartRailSegment_2(double x, double y);
FrameObject* create_CartRailSegment_3(double x, double y);
FrameObject* create_CartRailSegment_4(double x, double y);
FrameObject* create_CartRailSegment_5(double x, double y);
FrameObject* create_CartRailSegment_6(double x, double y);
FrameObject* create_CartRailSegment_7(double x, double y);
FrameObject* create_CartRailSegment_8(double x, double y);
FrameObject* create_CartRailSegment_9(double x, double y);
FrameObject* create_CartRailSegment_10(double x, double y);
FrameObject* create_CartRailSegment_11(double x, double y);
FrameObject* create_CartRailSegment_12(double x, double y);
FrameObject* create_CartRailSegment_13(double x, double y);
FrameObject* create_CartRailSegment_14(double x, double y);
FrameObject* create_CartRailSegment_15(double x, double y);
FrameObject* create_CartRailSegment_16(double x, double y);
FrameObject* create_CartRailSegment_17(double x, double y);
FrameObject* create_CartRailSegment_18(double x, double y);
FrameObject* create_CartRailSegment_19(double x, double y);
FrameObject* create_CartRailSegment_20(double x, double y);
FrameObject* create_CartRailSegment_21(double x, double y);
FrameObject* create_CartRailSegment_22(double x, double y);
FrameObject* create_CartRailSegment_23(double x, double y);
FrameObject* create_CartRailSegment_24(double x, double y);
FrameObject* create_CartRailSegment_25(double x, double y);
FrameObject* create_CartRailSegment_26(double x, double y);
FrameObject* create_CartRailSegment_27(double x, double y);
FrameObject* create_CartRailSegment_28(double x, double y);
FrameObject* create_CartRailSegment_29(double x, double y);
FrameObject* create_CartRailSegment_30(double x, double y);
FrameObject* create_CartRailSegment_31(double x, double y);
FrameObject* create_CartRailSegment_32(double x, double y);
FrameObject* create_CartRailSegment_33(double x, double y);
FrameObject* create_CartRailSegment_34(double x, double y);
FrameObject* create_CartRailSegment_35(double x, double y);
FrameObject* create_CartRailSegment_36(double x, double y);
FrameObject* create_CartRailSegment_37(double x, double y);
FrameObject* create_CartRailSegment_38(double x, double y);
FrameObject* create_CartRailSegment_39(double x, double y);
FrameObject* create_CartRailSegment_40(double x, double y);
FrameObject* create_CartRailSegment_41(double x, double y);
FrameObject* create_CartRailSegment_42(double x, double y);
FrameObject* create_CartRailSegment_43(double x, double y);
FrameObject* create_CartRailSegment_44(double x, double y);
FrameObject* create_CartRailSegment_45(double x, double y);
FrameObject* create_CartRailSegment_46(double x, double y);
FrameObject* create_CartRailSegment_47(double x, double y);
FrameObject* create_CartRailSegment_48(double x, double y);
FrameObject* create_CartRailSegment_49(double x, double y);
FrameObject* create_CartRailSegment_50(double x, double y);
FrameObject* create_CartRailSegment_51(double x, double y);
FrameObject* create_CartRailSegment_52(double x, double y);
FrameObject* create_CartRailSegment_53(double x, double y);
FrameObject* create_CartRailSegment_54(double x, double y);
FrameObject* create_CartRailSegment_55(double x, double y);
FrameObject* create_CartRailSegment_56(double x, double y);
FrameObject* create_CartRailSegment_57(double x, double y);
FrameObject* create_CartRailSegment_58(double x, double y);
FrameObject* create_CartRailSegment_59(double x, double y);
FrameObject* create_CartRailSegment_60(double x, double y);
FrameObject* create_CartRailSegment_61(double x, double y);
FrameObject* create_CartRailSegment_62(double x, double y);
FrameObject* create_CartRailSegment_63(double x, double y);
FrameObject* create_CartRailSegment_64(double x, double y);
FrameObject* create_CartRailSegment_65(double x, double y);
FrameObject* create_CartRailSegment_66(double x, double y);
FrameObject* create_CartRailSegment_67(double x, double y);
FrameObject* create_CartRailSegment_68(double x, double y);
FrameObject* create_CartRailSegment_69(double x, double y);
FrameObject* create_CartRailSegment_70(double x, double y);
FrameObject* create_CartRailSegment_71(double x, double y);
FrameObject* create_CartRailSegment_72(double x, double y);
FrameObject* create_CartRailSegment_73(double x, double y);
FrameObject* create_CartRailSegment_74(double x, double y);
FrameObject* create_CartRailSegment_75(double x, double y);
FrameObject* create_CartRailSegment_76(double x, double y);
FrameObject* create_CartRailSegment_77(double x, double y);
FrameObject* create_CartRailSegment_78(double x, double y);
FrameObject* create_CartRailSegment_79(double x, double y);
FrameObject* create_CartRailSegment_80(double x, double y);
FrameObject* create_CartRailSegment_81(double x, double y);
FrameObject* create_CartRailSegment_82(double x, double y);
FrameObject* create_CartRailSegment_83(double x, double y);
FrameObject* create_CartRailSegment_84(double x, double y);
FrameObject* create_CartRailSegment_85(double x, double y);
FrameObject* create_CartRailSegment_86(double x, double y);
FrameObject* create_CartRailSegment_87(double x, double y);
FrameObject* create_CartRailSegment_88(double x, double y);
FrameObject* create_CartRailSegment_89(double x, double y);
FrameObject* create_CartRailSegment_90(double x, double y);
FrameObject* create_CartRailSegment_91(double x, double y);
FrameObject* create_CartRailSegment_92(double x, double y);
FrameObject* create_CartRailSegment_93(double x, double y);
FrameObject* create_CartRailSegment_94(double x, double y);
FrameObject* create_CartRailSegment_95(double x, double y);
FrameObject* create_CartRailSegment_96(double x, double y);
FrameObject* create_CartRailSegment_97(double x, double y);
FrameObject* create_CartSocket_1(double x, double y);
FrameObject* create_CartSwitch_1(double x, double y);
FrameObject* create_CarvablePumpkin_1(double x, double y);
FrameObject* create_CarvablePumpkin_2(double x, double y);
FrameObject* create_Chain_2(double x, double y);
FrameObject* create_Chain_3(double x, double y);
FrameObject* create_Chain_4(double x, double y);
FrameObject* create_CheckpointParticles_1(double x, double y);
FrameObject* create_ChefKnife_1(double x, double y);
FrameObject* create_CollapseProp_6(double x, double y);
FrameObject* create_CollapseProp_8(double x, double y);
FrameObject* create_Collectible_1(double x, double y);
FrameObject* create_Collectible_2(double x, double y);
FrameObject* create_Collectible_3(double x, double y);
FrameObject* create_Collectible_4(double x, double y);
FrameObject* create_Collectible_5(double x, double y);
FrameObject* create_Collectible_6(double x, double y);
FrameObject* create_CommonDecor_2(double x, double y);
FrameObject* create_CommonDecor_3(double x, double y);
FrameObject* create_CommonDecor_4(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_CommonTilemap_10(double x, double y);
FrameObject* create_CommonTilesB_1(double x, double y);
FrameObject* create_CommonTilesD_2(double x, double y);
FrameObject* create_ContactMine_1(double x, double y);
FrameObject* create_ContactMine_5(double x, double y);
FrameObject* create_ContactMine_7(double x, double y);
FrameObject* create_ControlIcon_1(double x, double y);
FrameObject* create_CopterParticles_1(double x, double y);
FrameObject* create_CopterSoldier_1(double x, double y);
FrameObject* create_CopterSoldier_9(double x, double y);
FrameObject* create_CopterSoldier_31(double x, double y);
FrameObject* create_CopterSoldier_32(double x, double y);
FrameObject* create_CopterSoldier_47(double x, double y);
FrameObject* create_CopterSoldier_63(double x, double y);
FrameObject* create_CrawlPath_2(double x, double y);
FrameObject* create_CrawlPath_3(double x, double y);
FrameObject* create_CrawlPath_15(double x, double y);
FrameObject* create_CrawlPath_16(double x, double y);
FrameObject* create_CrawlPath_17(double x, double y);
FrameObject* create_CrawlPath_18(double x, double y);
FrameObject* create_CrushZone_13(double x, double y);
FrameObject* create_CyclopsEye_1(double x, double y);
FrameObject* create_CyclopsEye_3(double x, double y);
FrameObject* create_Debris_1(double x, double y);
FrameObject* create_DefeatFx_1(double x, double y);
FrameObject* create_DirtChunk_1(double x, double y);
FrameObject* create_DirtTruck_1(double x, double y);
FrameObject* create_DirtW2_5(double x, double y);
FrameObject* create_DirtW3_5(double x, double y);
FrameObject* create_DriftBgW3_1(double x, double y);
FrameObject* create_DriftBgW3_2(double x, double y);
FrameObject* create_DriftBgW3_3(double x, double y);
FrameObject* create_DriftOverlay_1(double x, double y);
FrameObject* create_DriftOverlay_2(double x, double y);
FrameObject* create_DrillFlash_1(double x, double y);
FrameObject* create_DrillParticles_1(double x, double y);
FrameObject* create_DrillRocket_1(double x, double y);
FrameObject* create_DrillRocketGlow_1(double x, double y);
FrameObject* create_DropThrough_1(double x, double y);
FrameObject* create_Droplet_1(double x, double y);
FrameObject* create_Droplet_2(double x, double y);
FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_DustShard_1(double x, double y);
FrameObject* create_EarthBlock_1(double x, double y);
FrameObject* create_EarthBlock_2(double x, double y);
FrameObject* create_EarthBlock_3(double x, double y);
FrameObject* create_EarthBlock_4(double x, double y);
FrameObject* create_EarthBlock_5(double x, double y);
FrameObject* create_EarthBlock_6(double x, double y);
FrameObject* create_EarthBlock_7(double x, double y);
FrameObject* create_EffectPuff_1(double x, double y);
FrameObject* create_EffectSpawner_24(double x, double y);
FrameObject* create_Elevator_1(double x, double y);
FrameObject* create_Explosion_1(double x, double y);
FrameObject* create_ExplosionFlash_1(double x, double y);
FrameObject* create_FadeCover_9(double x, double y);
FrameObject* create_FallingBlock_8(double x, double y);
FrameObject* create_FlipPanel_1(double x, double y);
FrameObject* create_Gib_1(double x, double y);
FrameObject* create_GrappleAnchor_1(double x, double y);
FrameObject* create_GrappleAnchor2_1(double x, double y);
FrameObject* create_GrappleArc_1(double x, double y);
FrameObject* create_GrappleChain_1(double x, double y);
FrameObject* create_GrappleHook_1(double x, double y);
FrameObject* create_GrappleHookFollower_1(double x, double y);
FrameObject* create_GrapplePoint_1(double x, double y);
FrameObject* create_GrapplePoint_2(double x, double y);
FrameObject* create_GroundFill_1(double x, double y);
FrameObject* create_GroundFill_2(double x, double y);
FrameObject* create_GroundFill_3(double x, double y);
FrameObject* create_GroundFill_4(double x, double y);
FrameObject* create_GroundFill_5(double x, double y);
FrameObject* create_GroundFill_6(double x, double y);
FrameObject* create_GroundFill_7(double x, double y);
FrameObject* create_GroundFill_8(double x, double y);
FrameObject* create_GroundFill_9(double x, double y);
FrameObject* create_GroundFill_10(double x, double y);
FrameObject* create_GroundFill_11(double x, double y);
FrameObject* create_GroundFill_12(double x, double y);
FrameObject* create_GroundFill_13(double x, double y);
FrameObject* create_GroundFill_14(double x, double y);
FrameObject* create_GroundFill_15(double x, double y);
FrameObject* create_GroundFill_16(double x, double y);
FrameObject* create_GroundFill_17(double x, double y);
FrameObject* create_GroundFill_18(double x, double y);
FrameObject* create_GroundFill_19(double x, double y);
FrameObject* create_GroundFill_20(double x, double y);
FrameObject* create_GroundFill_21(double x, double y);
FrameObject* create_GroundFill_22(double x, double y);
FrameObject* create_GroundFill_23(double x, double y);
FrameObject* create_GroundFill_24(double x, double y);
FrameObject* create_GroundFill_25(double x, double y);
FrameObject* create_GroundFill_26(double x, double y);
FrameObject* create_GroundFill_27(double x, double y);
FrameObject* create_GroundFill_28(double x, double y);
FrameObject* create_GroundFill_29(double x, double y);
FrameObject* create_GroundFill_30(double x, double y);
FrameObject* create_GroundFill_31(double x, double y);
FrameObject* create_GroundFill_32(double x, double y);
FrameObject* create_GroundFill_33(double x, double y);
FrameObject* create_GroundFill_34(double x, double y);
FrameObject* create_GroundFill_35(double x, double y);
FrameObject* create_GroundFill_36(double x, double y);
FrameObject* create_GroundFill_37(double x, double y);
FrameObject* create_GroundFill_38(double x, double y);
FrameObject* create_GroundFill_39(double x, double y);
FrameObject* create_GroundFill_40(double x, double y);
FrameObject* create_GroundFill_41(double x, double y);
FrameObject* create_GroundW1_9(double x, double y);
FrameObject* create_GroundW2_7(double x, double y);
FrameObject* create_GroundW3_5(double x, double y);
FrameObject* create_HealthHeart_1(double x, double y);
FrameObject* create_HeatBlock_19(double x, double y);
FrameObject* create_HeatBlock_20(double x, double y);
FrameObject* create_HeatBlock_21(double x, double y);
FrameObject* create_HoverCopter_1(double x, double y);
FrameObject* create_IceBlock_1(double x, double y);
FrameObject* create_IceBlock_2(double x, double y);
FrameObject* create_IceBlock_3(double x, double y);
FrameObject* create_IceBlock_4(double x, double y);
FrameObject* create_InputGlyph_1(double x, double y);
FrameObject* create_InputGlyph_2(double x, double y);
FrameObject* create_InputGlyph_3(double x, double y);
FrameObject* create_InputGlyph_4(double x, double y);
FrameObject* create_InputGlyph_5(double x, double y);
FrameObject* create_InputGlyph_6(double x, double y);
FrameObject* create_InputGlyph_7(double x, double y);
FrameObject* create_InputGlyph_8(double x, double y);
FrameObject* create_InputGlyph_9(double x, double y);
FrameObject* create_InputGlyph_10(double x, double y);
FrameObject* create_InputGlyph_11(double x, double y);
FrameObject* create_InputGlyph_12(double x, double y);
FrameObject* create_InputGlyph_13(double x, double y);
FrameObject* create_InputGlyph_14(double x, double y);
FrameObject* create_IntervalMarker_2(double x, double y);
FrameObject* create_IntervalMarker_3(double x, double y);
FrameObject* create_IntervalMarker_8(double x, double y);
FrameObject* create_JellyBlock_3(double x, double y);
FrameObject* create_JumpThruPlatform_1(double x, double y);
FrameObject* create_JumpThruPlatform_2(double x, double y);
FrameObject* create_JumpThruPlatform_3(double x, double y);
FrameObject* create_JumpThruPlatform_4(double x, double y);
FrameObject* create_JumpThruPlatform_5(double x, double y);
FrameObject* create_Key_1(double x, double y);
FrameObject* create_KeyLock_1(double x, double y);
FrameObject* create_KnifeCook_1(double x, double y);
FrameObject* create_Lava_1(double x, double y);
FrameObject* create_Lava_2(double x, double y);
FrameObject* create_Lava_3(double x, double y);
FrameObject* create_Lava_4(double x, double y);
FrameObject* create_Lava_5(double x, double y);
FrameObject* create_Lava_6(double x, double y);
FrameObject* create_LavaBody_1(double x, double y);
FrameObject* create_LavaBody_30(double x, double y);
FrameObject* create_LavaEmbers_1(double x, double y);
FrameObject* create_LavaSpray_1(double x, double y);
FrameObject* create_LavaSpray_2(double x, double y);
FrameObject* create_Lift_1(double x, double y);
FrameObject* create_LightGlow_1(double x, double y);
FrameObject* create_LightGlow_2(double x, double y);
FrameObject* create_LightGlow_3(double x, double y);
FrameObject* create_LightGlow_4(double x, double y);
FrameObject* create_LightGlow_5(double x, double y);
FrameObject* create_LockonDrill_1(double x, double y);
FrameObject* create_Mandragora_1(double x, double y);
FrameObject* create_MashPrompt_1(double x, double y);
FrameObject* create_MechaDrillParticles_1(double x, double y);
FrameObject* create_MechaJumpBlast_1(double x, double y);
FrameObject* create_MechaJumpThru_1(double x, double y);
FrameObject* create_MechaParticles_1(double x, double y);
FrameObject* create_MechaSocket_1(double x, double y);
FrameObject* create_MechaSuit_1(double x, double y);
FrameObject* create_MechaSwitch_1(double x, double y);
FrameObject* create_MenuText_93(double x, double y);
FrameObject* create_MenuText_124(double x, double y);
FrameObject* create_Mint_4(double x, double y);
FrameObject* create_Mint_5(double x, double y);
FrameObject* create_Mint_6(double x, double y);
FrameObject* create_Mint_8(double x, double y);
FrameObject* create_Mint_9(double x, double y);
FrameObject* create_Mortar_1(double x, double y);
FrameObject* create_MovingGrapplePoint_1(double x, double y);
FrameObject* create_NarCannon_1(double x, double y);
FrameObject* create_NarCook_1(double x, double y);
FrameObject* create_NarMobile_1(double x, double y);
FrameObject* create_NarMobileBody_1(double x, double y);
FrameObject* create_NarMobileBody_2(double x, double y);
FrameObject* create_NarPlane_1(double x, double y);
FrameObject* create_NarPlane_7(double x, double y);
FrameObject* create_Narling_11(double x, double y);
FrameObject* create_Narling_15(double x, double y);
FrameObject* create_NarlingThrower_1(double x, double y);
FrameObject* create_NaroSkull_1(double x, double y);
FrameObject* create_NaroSkullPartner_1(double x, double y);
FrameObject* create_Nest_1(double x, double y);
FrameObject* create_NumberText_1(double x, double y);
FrameObject* create_ObjectType115_1(double x, double y);
FrameObject* create_ObjectType115_2(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType536_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_PalaceCook_1(double x, double y);
FrameObject* create_PalaceCook_7(double x, double y);
FrameObject* create_PalaceRack_2(double x, double y);
FrameObject* create_PanicNarling_1(double x, double y);
FrameObject* create_PathSegment_1(double x, double y);
FrameObject* create_PathSegment_4(double x, double y);
FrameObject* create_PathSegment_5(double x, double y);
FrameObject* create_PathSegment_6(double x, double y);
FrameObject* create_PathSegment_7(double x, double y);
FrameObject* create_PathSegment_8(double x, double y);
FrameObject* create_PathSegment_9(double x, double y);
FrameObject* create_PathSegment_10(double x, double y);
FrameObject* create_PathSegment_11(double x, double y);
FrameObject* create_PathSegment_13(double x, double y);
FrameObject* create_PathSegment_14(double x, double y);
FrameObject* create_PathSegment_19(double x, double y);
FrameObject* create_PathSegment_20(double x, double y);
FrameObject* create_PatrolZone_1(double x, double y);
FrameObject* create_PatrolZone_2(double x, double y);
FrameObject* create_PatrolZone_3(double x, double y);
FrameObject* create_PatrolZone_4(double x, double y);
FrameObject* create_PickupValue_1(double x, double y);
FrameObject* create_PinnedGrappleAnchor_3(double x, double y);
FrameObject* create_PinnedGrapplePoint_2(double x, double y);
FrameObject* create_PipeEnemy_1(double x, double y);
FrameObject* create_PipeEnemy_4(double x, double y);
FrameObject* create_PipeEnemySight_1(double x, double y);
FrameObject* create_PlayerSprayParticles_1(double x, double y);
FrameObject* create_Pumpkin_1(double x, double y);
FrameObject* create_Pumpkin_2(double x, double y);
FrameObject* create_Pumpkin_3(double x, double y);
FrameObject* create_Pumpkin_4(double x, double y);
FrameObject* create_Pumpkin_5(double x, double y);
FrameObject* create_Pumpkin_6(double x, double y);
FrameObject* create_Pumpkin_7(double x, double y);
FrameObject* create_Pumpkin_8(double x, double y);
FrameObject* create_Pumpkin_9(double x, double y);
FrameObject* create_Pumpkin_10(double x, double y);
FrameObject* create_Pumpkin_11(double x, double y);
FrameObject* create_Pumpkin_12(double x, double y);
FrameObject* create_Pumpkin_13(double x, double y);
FrameObject* create_Pumpkin_14(double x, double y);
FrameObject* create_Pumpkin_15(double x, double y);
FrameObject* create_Pumpkin_16(double x, double y);
FrameObject* create_Pyro_1(double x, double y);
FrameObject* create_Pyro_2(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_3(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_RocketLauncher_1(double x, double y);
FrameObject* create_Sb9Panel_1(double x, double y);
FrameObject* create_Scenery_1(double x, double y);
FrameObject* create_Scenery_2(double x, double y);
FrameObject* create_Scenery_3(double x, double y);
FrameObject* create_Scenery_4(double x, double y);
FrameObject* create_Scenery_5(double x, double y);
FrameObject* create_Scenery_6(double x, double y);
FrameObject* create_Scenery_7(double x, double y);
FrameObject* create_Scenery_8(double x, double y);
FrameObject* create_Scenery_9(double x, double y);
FrameObject* create_Scenery_10(double x, double y);
FrameObject* create_Scenery_11(double x, double y);
FrameObject* create_Scenery_12(double x, double y);
FrameObject* create_Scenery_13(double x, double y);
FrameObject* create_Scenery_14(double x, double y);
FrameObject* create_Scenery_15(double x, double y);
FrameObject* create_Scenery_16(double x, double y);
FrameObject* create_Scenery_17(double x, double y);
FrameObject* create_SceneryProp_1(double x, double y);
FrameObject* create_SceneryProp_2(double x, double y);
FrameObject* create_SceneryProp_3(double x, double y);
FrameObject* create_SceneryProp_4(double x, double y);
FrameObject* create_SceneryProp_5(double x, double y);
FrameObject* create_SceneryProp_6(double x, double y);
FrameObject* create_SceneryProp_7(double x, double y);
FrameObject* create_SceneryProp_8(double x, double y);
FrameObject* create_SceneryProp_9(double x, double y);
FrameObject* create_SceneryProp_10(double x, double y);
FrameObject* create_SceneryProp_11(double x, double y);
FrameObject* create_SceneryProp_12(double x, double y);
FrameObject* create_SceneryProp_13(double x, double y);
FrameObject* create_SecretStone_1(double x, double y);
FrameObject* create_SecretWall_10(double x, double y);
FrameObject* create_ShatterBlock_1(double x, double y);
FrameObject* create_ShopSticker_1(double x, double y);
FrameObject* create_SlimeBubble_1(double x, double y);
FrameObject* create_SlimeBubble2_1(double x, double y);
FrameObject* create_Solid_1(double x, double y);
FrameObject* create_Solid_2(double x, double y);
FrameObject* create_Solid_3(double x, double y);
FrameObject* create_SoupPot_4(double x, double y);
FrameObject* create_SoupPot_6(double x, double y);
FrameObject* create_SparkEffect_1(double x, double y);
FrameObject* create_SpeedTimerEnd_1(double x, double y);
FrameObject* create_Splash_1(double x, double y);
FrameObject* create_Stage14OldBlock_1(double x, double y);
FrameObject* create_Stage1ABreakable_1(double x, double y);
FrameObject* create_Stage1ABreakable_2(double x, double y);
FrameObject* create_Stage21Decor_1(double x, double y);
FrameObject* create_Stage21Decor_2(double x, double y);
FrameObject* create_Stage21Decor_3(double x, double y);
FrameObject* create_Stage21Decor_4(double x, double y);
FrameObject* create_Stage24Spinner_6(double x, double y);
FrameObject* create_Stage24Tiles_1(double x, double y);
FrameObject* create_Stage24Tiles_2(double x, double y);
FrameObject* create_Stage32Decor_1(double x, double y);
FrameObject* create_Stage32DecorB_1(double x, double y);
FrameObject* create_Stage34Hatch_1(double x, double y);
FrameObject* create_Sticker_1(double x, double y);
FrameObject* create_StickerImage_83(double x, double y);
FrameObject* create_SwingGate_1(double x, double y);
FrameObject* create_SwingGate_2(double x, double y);
FrameObject* create_SwitchBlock_1(double x, double y);
FrameObject* create_Tent_1(double x, double y);
FrameObject* create_Tent_2(double x, double y);
FrameObject* create_TestStageCamera_1(double x, double y);
FrameObject* create_TestStageDecor_1(double x, double y);
FrameObject* create_TestStageDecor_3(double x, double y);
FrameObject* create_TestStageDecor_6(double x, double y);
FrameObject* create_TestStageDecor_7(double x, double y);
FrameObject* create_TestStageDecor_8(double x, double y);
FrameObject* create_TestStageDecor_9(double x, double y);
FrameObject* create_TestStageDecor_10(double x, double y);
FrameObject* create_TestStageDecor_11(double x, double y);
FrameObject* create_TestStageDecor_14(double x, double y);
FrameObject* create_TestStageDecor_15(double x, double y);
FrameObject* create_TestStageDecor_16(double x, double y);
FrameObject* create_TestStageDecorB_1(double x, double y);
FrameObject* create_TestStageDecorC_1(double x, double y);
FrameObject* create_TestStageTiles_1(double x, double y);
FrameObject* create_ThemeDecor_1(double x, double y);
FrameObject* create_ThemeDecor_2(double x, double y);
FrameObject* create_ThemeDecor_3(double x, double y);
FrameObject* create_ThemeDecor_4(double x, double y);
FrameObject* create_ThemeDecor_5(double x, double y);
FrameObject* create_ThemeDecor_6(double x, double y);
FrameObject* create_ThemeDecor_7(double x, double y);
FrameObject* create_ThemeDecor_8(double x, double y);
FrameObject* create_ThemeDecor_9(double x, double y);
FrameObject* create_ThemeDecor_10(double x, double y);
FrameObject* create_ThemeDecor_11(double x, double y);
FrameObject* create_ThemeDecor_12(double x, double y);
FrameObject* create_ThemeDecor_13(double x, double y);
FrameObject* create_ThemeDecor_14(double x, double y);
FrameObject* create_ThemeDecor_15(double x, double y);
FrameObject* create_ThemeDecor_16(double x, double y);
FrameObject* create_ThemeDecor_17(double x, double y);
FrameObject* create_ThemeDecor_18(double x, double y);
FrameObject* create_ThrownKnife_1(double x, double y);
FrameObject* create_TreasureChest_1(double x, double y);
FrameObject* create_UIText_24(double x, double y);
FrameObject* create_UIText_26(double x, double y);
FrameObject* create_WaitingNarling_1(double x, double y);
FrameObject* create_WallDecal_1(double x, double y);
FrameObject* create_WallDecal_2(double x, double y);
FrameObject* create_WallDecal_3(double x, double y);
FrameObject* create_WallDecal_4(double x, double y);
FrameObject* create_WallDecal_5(double x, double y);
FrameObject* create_WallDecal_6(double x, double y);
FrameObject* create_WallDecal_7(double x, double y);
FrameObject* create_WallDecal_8(double x, double y);
FrameObject* create_WallDecal_9(double x, double y);
FrameObject* create_WallDecal_10(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_Water_1(double x, double y);
FrameObject* create_Water_2(double x, double y);
FrameObject* create_WaterBody_1(double x, double y);
FrameObject* create_WheelPlatform_1(double x, double y);
FrameObject* create_WheelSocket_1(double x, double y);
FrameObject* create_WheelSocket_3(double x, double y);
FrameObject* create_WoodenPost_1(double x, double y);
FrameObject* create_WoodenPost_2(double x, double y);
FrameObject* create_ZoomZone_1(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 41,
     .name = "Sky",
     .parallax_x = 0,
     .parallax_y = 0,
     .has_background = true,
     .background_r = 120,
     .background_g = 141,
     .background_b = 165},
    {.id = 55, .name = "PX7", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51,
     .name = "PX1",
     .parallax_x = 0.980000019073,
     .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke"},
    {.id = 56, .name = "Lava", .own_texture = true},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 74, .name = "Jelly", .opacity = 0.7f, .effect_key = 1},
    {.id = 53, .name = "Water"},
    {.id = 54, .name = "Overlay"},
    {.id = 42,
     .name = "Mask",
     .parallax_x = 0,
     .parallax_y = 0,
     .opacity = 0.4f,
     .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "Optionsbase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};

const LayoutPlacement sky_run[] = {
    {create_CommonTilesD_2, -230, 41},
};

const LayoutPlacement px7_run[] = {
    {create_CommonTilesB_1, 393, 47},
};

const LayoutPlacement px6_run[] = {
    {create_FadeCover_9, -652, -242},
    {create_DriftBgW3_1, 1747, -1125},
    {create_Sb9Panel_1, 1948, 114},
};

const LayoutPlacement px5_run[] = {
    {create_DriftBgW3_2, 3755, -899},
};

const LayoutPlacement px4_run[] = {
    {create_SceneryProp_1, 707, 536},
    {create_DriftBgW3_3, 4141, -934},
};

const LayoutPlacement px3_run[] = {
    {create_SceneryProp_2, 432, 524},
    {create_SceneryProp_3, 1084, 671},
    {create_ThemeDecor_1, 240, 459},
    {create_ThemeDecor_2, 543, 499},
    {create_ThemeDecor_3, 846, 538},
    {create_ThemeDecor_4, 1149, 578},
    {create_ThemeDecor_5, 1452, 617},
    {create_ThemeDecor_6, 482, 657},
    {create_ThemeDecor_7, 785, 696},
    {create_ThemeDecor_8, 1088, 736},
    {create_ThemeDecor_1, 1391, 775},
    {create_ThemeDecor_2, 422, 815},
    {create_ThemeDecor_3, 725, 854},
    {create_ThemeDecor_4, 1028, 894},
    {create_ThemeDecor_5, 1331, 934},
    {create_ThemeDecor_6, 361, 973},
    {create_ThemeDecor_7, 664, 1013},
    {create_ThemeDecor_8, 967, 1052},
    {create_ThemeDecor_1, 1270, 1092},
    {create_ThemeDecor_2, 301, 1131},
    {create_ThemeDecor_3, 604, 1171},
    {create_ThemeDecor_4, 907, 1210},
    {create_ThemeDecor_5, 1210, 1250},
    {create_CommonDecor_2, 425, 1280},
};

const LayoutPlacement px2_run[] = {
    {create_EffectSpawner_24, 5402, -97},
    {create_SceneryProp_4, 5404, -78},
    {create_SceneryProp_5, 5407, -52},
    {create_SceneryProp_6, 5405, -27},
    {create_SceneryProp_7, 5408, -2},
    {create_SceneryProp_8, 5406, 24},
    {create_Tent_1, 5377, 83},
    {create_Tent_2, 5428, 84},
    {create_Bramble_1, 792, 792},
    {create_Bramble_2, 866, 802},
    {create_Bramble_3, 941, 811},
    {create_LightGlow_1, 5407, 13},
    {create_LavaSpray_1, 5409, 13},
};

const LayoutPlacement px1_run[] = {
    {create_ThemeDecor_9, 4212, 1063},
    {create_ThemeDecor_10, 4594, 1096},
    {create_ThemeDecor_11, 4442, 1128},
    {create_ThemeDecor_12, 4288, 1160},
    {create_ThemeDecor_13, 4671, 1193},
    {create_ThemeDecor_9, 4518, 1226},
    {create_ThemeDecor_10, 4365, 1258},
    {create_GroundFill_1, 4178, 954},
    {create_GroundFill_2, 4718, 988},
    {create_GroundFill_3, 4610, 1022},
    {create_GroundFill_4, 4502, 1057},
    {create_GroundFill_5, 4394, 1091},
    {create_GroundFill_6, 4286, 1125},
};

const LayoutPlacement stage_bg_run[] = {
    {create_Breakable_1, 1199, -68},
    {create_Breakable_2, 2034, -36},
    {create_Breakable_3, 2870, -3},
    {create_Breakable_4, 3705, 29},
    {create_Breakable_5, 4540, 61},
    {create_Breakable_6, 5376, 93},
    {create_Breakable_7, 1533, 126},
    {create_Breakable_8, 2369, 158},
    {create_Breakable_9, 3204, 190},
    {create_Breakable_10, 4039, 222},
    {create_Breakable_11, 4875, 255},
    {create_Breakable_12, 5710, 287},
    {create_Breakable_13, 1867, 319},
    {create_Breakable_14, 2703, 351},
    {create_Breakable_15, 3538, 384},
    {create_Breakable_16, 4373, 416},
    {create_Breakable_17, 5209, 448},
    {create_Breakable_18, 1366, 480},
    {create_Breakable_19, 2201, 513},
    {create_Breakable_20, 3037, 545},
    {create_Breakable_21, 3872, 577},
    {create_Breakable_22, 4708, 609},
    {create_Breakable_23, 5543, 642},
    {create_Breakable_1, 1700, 674},
    {create_Breakable_2, 2536, 706},
    {create_Breakable_3, 3371, 738},
    {create_Breakable_4, 4206, 771},
    {create_Breakable_5, 5042, 803},
    {create_Scenery_1, 427, 13},
    {create_Scenery_2, 947, 201},
    {create_Scenery_3, 1467, 389},
    {create_Scenery_4, 1987, 576},
    {create_Scenery_5, 2506, 764},
    {create_Scenery_6, 3026, 952},
    {create_Scenery_7, 3546, 1140},
    {create_Scenery_8, 4066, 55},
    {create_Scenery_9, 4586, 243},
    {create_Scenery_10, 576, 430},
    {create_Scenery_11, 1095, 618},
    {create_Scenery_12, 1615, 806},
    {create_Scenery_13, 2135, 994},
    {create_Scenery_14, 2655, 1182},
    {create_Scenery_1, 3175, 96},
    {create_Scenery_2, 3695, 284},
    {create_Scenery_3, 4215, 472},
    {create_Scenery_4, 4734, 660},
    {create_Scenery_5, 724, 848},
    {create_Scenery_6, 1244, 1035},
    {create_Scenery_7, 1764, 1223},
    {create_Scenery_8, 2284, 138},
    {create_Scenery_9, 2804, 326},
    {create_Scenery_10, 3323, 514},
    {create_Scenery_11, 3843, 702},
    {create_Scenery_12, 4363, 889},
    {create_Scenery_13, 4883, 1077},
    {create_Scenery_14, 873, 1265},
    {create_Scenery_1, 1392, 180},
    {create_Scenery_2, 1912, 368},
    {create_Scenery_3, 2432, 556},
    {create_Scenery_4, 2952, 743},
    {create_Scenery_5, 3472, 931},
    {create_Scenery_6, 3992, 1119},
    {create_Scenery_7, 4512, 34},
    {create_Scenery_8, 501, 222},
    {create_Scenery_9, 1021, 409},
    {create_Scenery_10, 1541, 597},
    {create_Scenery_11, 2061, 785},
    {create_Scenery_12, 2581, 973},
    {create_Scenery_13, 3101, 1161},
    {create_Scenery_14, 3620, 76},
    {create_Scenery_1, 4140, 263},
    {create_Scenery_2, 4660, 451},
    {create_Scenery_3, 650, 639},
    {create_Scenery_4, 1170, 827},
    {create_Scenery_5, 1690, 1015},
    {create_Scenery_6, 2209, 1202},
    {create_Scenery_7, 2729, 117},
    {create_Scenery_8, 3249, 305},
    {create_Scenery_9, 3769, 493},
    {create_Scenery_10, 4289, 681},
    {create_Scenery_11, 4809, 869},
    {create_Scenery_12, 798, 1056},
    {create_Scenery_13, 1318, 1244},
    {create_Scenery_14, 1838, 159},
    {create_Scenery_1, 2358, 347},
    {create_Scenery_2, 2878, 535},
    {create_Scenery_3, 3398, 722},
    {create_Scenery_4, 3918, 910},
    {create_Scenery_5, 4437, 1098},
    {create_Bramble_4, 3795, 413},
    {create_Bramble_5, 4140, 836},
    {create_Bramble_6, 4484, 1259},
    {create_Bramble_7, 3893, 789},
    {create_Bramble_8, 4238, 1212},
    {create_Bramble_9, 4583, 742},
    {create_Bramble_10, 3992, 1165},
    {create_Bramble_12, 4336, 695},
    {create_Bramble_13, 4681, 1118},
    {create_Bramble_4, 4090, 648},
    {create_Bramble_5, 4435, 1071},
    {create_Bramble_6, 3844, 601},
    {create_Bramble_7, 4189, 1024},
    {create_Bramble_8, 4533, 554},
    {create_Bramble_9, 3943, 977},
    {create_Bramble_10, 4287, 507},
    {create_Bramble_12, 4632, 930},
    {create_Bramble_13, 4041, 460},
    {create_Bramble_4, 4386, 883},
    {create_SceneryProp_9, 2534, 15},
    {create_SceneryProp_10, 4936, 174},
    {create_SceneryProp_11, 3334, 332},
    {create_SceneryProp_12, 5736, 490},
    {create_SceneryProp_13, 4135, 649},
    {create_ThemeDecor_14, 1995, 349},
    {create_ThemeDecor_15, 2226, 457},
    {create_ThemeDecor_16, 2072, 565},
    {create_ThemeDecor_17, 2303, 673},
    {create_ThemeDecor_18, 2149, 781},
    {create_GrapplePoint_1, 2323, 355},
    {create_GrapplePoint_1, 2577, 467},
    {create_Stage24Tiles_1, 388, 73},
    {create_Stage24Tiles_2, 1049, 192},
    {create_Stage24Tiles_1, 1710, 311},
    {create_SoupPot_6, 2532, 680},
    {create_GrappleHookFollower_1, -207, 200},
    {create_EarthBlock_1, 704, 905},
    {create_EarthBlock_1, 754, 917},
    {create_EarthBlock_1, 734, 929},
    {create_EarthBlock_1, 714, 941},
    {create_EarthBlock_1, 764, 953},
    {create_EarthBlock_1, 744, 965},
    {create_EarthBlock_1, 724, 977},
    {create_ContactMine_1, 1220, 2},
    {create_Bomb_2, 3700, 255},
    {create_Bomb_3, 2873, 507},
    {create_Bomb_4, 2047, 760},
    {create_Water_1, 2486, 749},
    {create_Bullet_1, -140.074813843, -42.4602050781},
    {create_Chain_2, 3599, 646},
    {create_Chain_3, 3650, 650},
    {create_Chain_4, 3700, 655},
    {create_JumpThruPlatform_1, 1772, -113},
    {create_JumpThruPlatform_2, 2380, -66},
    {create_JumpThruPlatform_3, 2987, -20},
    {create_JumpThruPlatform_1, 3595, 27},
    {create_JumpThruPlatform_2, 4202, 73},
    {create_JumpThruPlatform_3, 4810, 120},
    {create_JumpThruPlatform_1, 2293, 166},
    {create_JumpThruPlatform_2, 2900, 213},
    {create_JumpThruPlatform_3, 3508, 260},
    {create_JumpThruPlatform_1, 4116, 306},
    {create_JumpThruPlatform_2, 4723, 353},
    {create_JumpThruPlatform_3, 2206, 399},
    {create_JumpThruPlatform_1, 2814, 446},
    {create_JumpThruPlatform_2, 3421, 492},
    {create_JumpThruPlatform_3, 4029, 539},
    {create_JumpThruPlatform_1, 4636, 586},
    {create_JumpThruPlatform_2, 2119, 632},
    {create_JumpThruPlatform_3, 2727, 679},
    {create_JumpThruPlatform_1, 3334, 725},
    {create_JumpThruPlatform_2, 3942, 772},
    {create_JumpThruPlatform_3, 4550, 818},
    {create_JumpThruPlatform_1, 2032, 865},
    {create_JumpThruPlatform_2, 2640, 912},
    {create_JumpThruPlatform_3, 3248, 958},
    {create_JumpThruPlatform_1, 3855, 1005},
    {create_JumpThruPlatform_2, 4463, 1051},
    {create_JumpThruPlatform_3, 1946, 1098},
    {create_JumpThruPlatform_1, 2553, 1144},
    {create_JumpThruPlatform_2, 3161, 1191},
    {create_JumpThruPlatform_3, 3768, 1238},
    {create_JumpThruPlatform_1, 4376, 1284},
    {create_JumpThruPlatform_2, 1859, 1331},
    {create_JumpThruPlatform_3, 2466, 1377},
    {create_JumpThruPlatform_1, 3074, 1424},
    {create_JumpThruPlatform_2, 3682, 1470},
    {create_JumpThruPlatform_3, 4289, 1517},
    {create_CheckpointParticles_1, -94, -114},
    {create_BracketTile_1, 1738, -430},
    {create_BracketTile_2, 2073, -182},
    {create_BracketTile_3, 1930, -210},
    {create_BracketTile_4, 1786, -237},
    {create_BracketTile_5, 2121, -265},
    {create_BracketTile_6, 1977, -292},
    {create_BracketTile_7, 1834, -320},
    {create_BracketTile_8, 2169, -347},
    {create_BracketTile_9, 2025, -375},
    {create_BracketTile_10, 1882, -402},
    {create_Stage21Decor_1, 1740, -238},
    {create_Stage21Decor_2, 2034, -220},
    {create_Stage21Decor_3, 1936, -202},
    {create_Stage21Decor_4, 1838, -184},
    {create_BracketPlatform_1, 1738, -430},
    {create_BracketPlatform_2, 2067, -380},
    {create_BracketPlatform_3, 2001, -331},
    {create_BracketPlatform_4, 1935, -281},
    {create_BracketPlatform_5, 1870, -232},
    {create_BracketPlatform_6, 1804, -182},
    {create_WarpPoint_1, 3989, -51},
    {create_DriftOverlay_1, 4934, -739},
    {create_Collectible_1, 5919, 221, on_created_Collectible},
    {create_AirshipAttachment_1, 2739, -259},
    {create_MovingGrapplePoint_1, 2213, 103},
    {create_MechaDrillParticles_1, 5251, -63},
};

const LayoutPlacement lava_run[] = {
    {create_LavaBody_1, -20, -191},
    {create_LavaBody_30, 2124, 877},
    {create_ObjectType536_2, 2220, 884},
    {create_ObjectType536_2, 2988, 884},
    {create_ObjectType536_2, 2732, 884},
    {create_ObjectType536_2, 2476, 884},
    {create_Lava_1, 2205, 855},
    {create_Lava_2, 2777, 856},
    {create_Lava_3, 2548, 857},
    {create_Lava_4, 2319, 858},
    {create_Lava_5, 2891, 858},
    {create_Lava_6, 2662, 859},
    {create_Lava_1, 2434, 860},
    {create_LavaSpray_2, 2519, 861},
    {create_LavaEmbers_1, 2516, 869},
};

const LayoutPlacement earth_run[] = {
    {create_IceBlock_1, 5281, -32},
    {create_IceBlock_2, 5477, 55},
    {create_IceBlock_3, 5673, 142},
    {create_IceBlock_4, 5869, 228},
    {create_IceBlock_1, 6065, 36},
    {create_IceBlock_2, 5449, 122},
    {create_IceBlock_3, 5645, 209},
    {create_IceBlock_4, 5841, 16},
    {create_IceBlock_1, 6037, 103},
    {create_IceBlock_2, 5421, 190},
    {create_IceBlock_3, 5617, -3},
    {create_IceBlock_4, 5813, 84},
    {create_IceBlock_1, 6009, 170},
    {create_IceBlock_2, 5393, -22},
    {create_IceBlock_3, 5589, 64},
    {create_IceBlock_4, 5785, 151},
    {create_IceBlock_1, 5981, 238},
    {create_IceBlock_2, 5365, 45},
    {create_IceBlock_3, 5561, 132},
    {create_IceBlock_4, 5757, 219},
    {create_IceBlock_1, 5953, 26},
    {create_IceBlock_2, 5337, 113},
    {create_IceBlock_3, 5533, 199},
    {create_IceBlock_4, 5729, 7},
    {create_IceBlock_1, 5925, 93},
    {create_IceBlock_2, 5309, 180},
    {create_IceBlock_3, 5505, -13},
    {create_IceBlock_4, 5701, 74},
    {create_IceBlock_1, 5897, 161},
    {create_Bramble_14, 1318, 20},
    {create_DirtTruck_1, -75, -60},
    {create_GroundW1_9, 12, 13},
    {create_DirtW2_5, 12, 13},
    {create_ObjectType115_1, 0, 0},
    {create_DirtW3_5, 12, 13},
    {create_TestStageTiles_1, 4847, 14},
    {create_CommonParticles_1, 5180, 125},
    {create_EarthBlock_2, -101, -60},
    {create_EarthBlock_3, 837, 396},
    {create_EarthBlock_4, 1774, 851},
    {create_EarthBlock_5, 33, 294},
    {create_EarthBlock_6, 971, 750},
    {create_EarthBlock_7, 1908, 193},
    {create_EarthBlock_2, 167, 649},
    {create_EarthBlock_3, 1105, 92},
    {create_EarthBlock_4, 2042, 548},
    {create_EarthBlock_5, 301, -9},
    {create_EarthBlock_6, 1238, 446},
    {create_EarthBlock_7, 2176, 902},
    {create_EarthBlock_2, 435, 345},
    {create_EarthBlock_3, 1372, 801},
    {create_EarthBlock_4, 2310, 244},
    {create_EarthBlock_5, 569, 699},
    {create_EarthBlock_6, 1506, 143},
    {create_EarthBlock_7, 2444, 598},
    {create_EarthBlock_2, 703, 41},
    {create_EarthBlock_3, 1640, 497},
    {create_ContactMine_5, 1119, 47},
    {create_CollapseProp_6, 1363, 89},
    {create_ContactMine_7, 1282, 130},
    {create_ContactMine_5, 1200, 172},
    {create_DrillParticles_1, 283, 11},
    {create_Collectible_2, 1089, -14, on_created_Collectible},
    {create_Collectible_3, 1189, 26, on_created_Collectible},
    {create_Collectible_4, 1122, 67, on_created_Collectible},
    {create_Collectible_2, 1222, 108, on_created_Collectible},
    {create_DirtChunk_1, -63.5207519531, 7.70445632935, on_created_DirtChunk},
    {create_Collectible_3, 1156, 148, on_created_Collectible},
    {create_Stage24Spinner_6, 466, 64},
    {create_Breakable3A_1, -54, 88},
    {create_CommonParticlesB_1, -119, 86},
    {create_Nest_1, 1906, -433},
    {create_Stage1ABreakable_2, 2569, -236, on_created_to_layer_10},
    {create_WoodenPost_1, 3340, -5},
    {create_WoodenPost_2, 3404, -5},
    {create_Stage14OldBlock_1, 684, 1133},
};

const LayoutPlacement stage_run[] = {
    {create_CommonTilemap_10, 12, 13},
    {create_GroundW2_7, 12, 13},
    {create_GroundW3_5, 12, 13},
    {create_Solid_1, 305, -298},
    {create_Solid_2, 1416, 223},
    {create_Solid_3, 2526, 744},
    {create_CommonDecor_3, -75, -91},
    {create_CommonDecor_4, 156, -44},
    {create_ObjectType115_2, 0, 0},
    {create_ShatterBlock_1, 5884, 605},
    {create_AxisCannon_15, 987, -392},
    {create_AxisCannon_21, 4463, -146},
    {create_AxisCannon_38, 2146, 100},
    {create_AxisCannon_47, 5622, 345},
    {create_AxisCannon_48, 3304, 591},
    {create_MechaSwitch_1, 5261, -82},
    {create_Explosion_1, -107, -182, on_created_Explosion},
    {create_ExplosionFlash_1, -232, -178},
    {create_GroundFill_7, 376, -77},
    {create_GroundFill_8, 960, 150},
    {create_GroundFill_9, 1545, 376},
    {create_GroundFill_10, 2129, 603},
    {create_GroundFill_11, 2713, 830},
    {create_GroundFill_12, 3298, 1056},
    {create_GroundFill_13, 3882, 1283},
    {create_GroundFill_14, 4467, 124},
    {create_GroundFill_15, 459, 351},
    {create_GroundFill_16, 1044, 578},
    {create_GroundFill_17, 1628, 804},
    {create_GroundFill_18, 2213, 1031},
    {create_GroundFill_19, 2797, 1258},
    {create_GroundFill_20, 3381, 99},
    {create_GroundFill_21, 3966, 326},
    {create_GroundFill_22, 4550, 553},
    {create_GroundFill_23, 543, 779},
    {create_GroundFill_24, 1127, 1006},
    {create_GroundFill_25, 1712, 1233},
    {create_GroundFill_26, 2296, 74},
    {create_GroundFill_27, 2880, 301},
    {create_GroundFill_28, 3465, 527},
    {create_GroundFill_29, 4049, 754},
    {create_GroundFill_30, 4634, 981},
    {create_GroundFill_31, 626, 1207},
    {create_GroundFill_32, 1211, 49},
    {create_GroundFill_33, 1795, 276},
    {create_GroundFill_34, 2380, 502},
    {create_GroundFill_35, 2964, 729},
    {create_GroundFill_36, 3548, 956},
    {create_GroundFill_37, 4133, 1182},
    {create_GroundFill_38, 4717, 24},
    {create_GroundFill_39, 710, 250},
    {create_GroundFill_40, 1294, 477},
    {create_GroundFill_41, 1879, 704},
    {create_GroundFill_7, 2463, 930},
    {create_GroundFill_8, 3047, 1157},
    {create_GroundFill_9, 3632, -1},
    {create_GroundFill_10, 4216, 225},
    {create_GroundFill_11, 4801, 452},
    {create_GroundFill_12, 793, 679},
    {create_GroundFill_13, 1378, 905},
    {create_GroundFill_14, 1962, 1132},
    {create_GroundFill_15, 2547, -27},
    {create_GroundFill_16, 3131, 200},
    {create_GroundFill_17, 3715, 427},
    {create_GroundFill_18, 4300, 653},
    {create_GroundFill_19, 4884, 880},
    {create_GroundFill_20, 877, 1107},
    {create_GroundFill_21, 1461, -52},
    {create_GroundFill_22, 2046, 175},
    {create_GroundFill_23, 2630, 402},
    {create_GroundFill_24, 3214, 628},
    {create_GroundFill_25, 3799, 855},
    {create_GroundFill_26, 4383, 1082},
    {create_Breakable_24, -287, -65},
    {create_Breakable_25, 3748, 56},
    {create_Breakable_26, 866, 176},
    {create_Breakable_27, 4900, 297},
    {create_Breakable_28, 2018, 418},
    {create_Breakable_29, 6053, 539},
    {create_Breakable_30, 3171, 659},
    {create_Breakable_31, 289, 780},
    {create_Breakable_32, 4324, 901},
    {create_Breakable_33, 1442, 1022},
    {create_Breakable_24, 5477, 1142},
    {create_Breakable_25, 2595, 1263},
    {create_Bramble_15, 824, 795},
    {create_Bramble_16, 874, 814},
    {create_Bramble_17, 924, 834},
    {create_Elevator_1, 1633, 798},
    {create_Lift_1, 1623, 805},
    {create_Lift_1, 1718, 805},
    {create_Collectible_5, 875, 51, on_created_Collectible},
    {create_Collectible_6, 1438, 105, on_created_Collectible},
    {create_Collectible_5, 2000, 159, on_created_Collectible},
    {create_Collectible_6, 1357, 212, on_created_Collectible},
    {create_Collectible_5, 1920, 266, on_created_Collectible},
    {create_Collectible_6, 1277, 320, on_created_Collectible},
    {create_Collectible_5, 1839, 374, on_created_Collectible},
    {create_Collectible_6, 1196, 428, on_created_Collectible},
    {create_Collectible_5, 1759, 481, on_created_Collectible},
    {create_Collectible_6, 1116, 535, on_created_Collectible},
    {create_Collectible_5, 1679, 589, on_created_Collectible},
    {create_Collectible_6, 1036, 643, on_created_Collectible},
    {create_Collectible_5, 1598, 696, on_created_Collectible},
    {create_Collectible_6, 955, 750, on_created_Collectible},
    {create_Collectible_5, 1518, 804, on_created_Collectible},
    {create_WheelSocket_3, 547, 1168},
    {create_TestStageCamera_1, -38, -19},
    {create_GrapplePoint_2, 555, 442},
    {create_GrapplePoint_2, 612, 579},
    {create_GrapplePoint_2, 670, 716},
    {create_DrillParticles_1, 226, 16},
    {create_HeatBlock_19, 1335, 14},
    {create_HeatBlock_20, 1556, 350},
    {create_HeatBlock_21, 1778, 686},
    {create_PinnedGrapplePoint_2, 2704, -140},
    {create_PinnedGrappleAnchor_3, 3260, -108},
    {create_BgSprite477_4, 2889, -76},
    {create_PinnedGrapplePoint_2, 3445, -44},
    {create_PinnedGrappleAnchor_3, 3074, -12},
    {create_FallingBlock_8, 3372, -105},
    {create_WallDecal_1, 386, 22},
    {create_WallDecal_2, 2006, 583},
    {create_WallDecal_3, 3627, 1144},
    {create_WallDecal_4, 617, 458},
    {create_WallDecal_5, 2238, 1019},
    {create_WallDecal_6, 3858, 334},
    {create_WallDecal_7, 849, 894},
    {create_WallDecal_8, 2469, 209},
    {create_WallDecal_9, 4090, 770},
    {create_WallDecal_10, 1080, 84},
    {create_WallDecal_1, 2701, 645},
    {create_WallDecal_2, 4321, 1206},
    {create_WallDecal_3, 1312, 521},
    {create_WallDecal_4, 2932, 1081},
    {create_WallDecal_5, 4553, 396},
    {create_WallDecal_6, 1543, 957},
    {create_WallDecal_7, 3164, 271},
    {create_WallDecal_8, 4784, 832},
    {create_WallDecal_9, 1775, 147},
    {create_WallDecal_10, 3395, 707},
    {create_Scenery_15, 388, 90},
    {create_Scenery_16, 554, 177},
    {create_Scenery_17, 721, 264},
    {create_SparkEffect_1, -55.2667388916, -21.7004528046, on_created_SparkEffect},
    {create_Debris_1, -65.2667388916, -30.7004528046, on_created_Debris},
    {create_AirshipHull_3, 694, -889},
    {create_AirshipHull_3, 2348, -368},
    {create_Cart_1, 2156, 183},
    {create_CartSwitch_1, 2156, 183},
    {create_CartSocket_1, 2136, 193},
    {create_DropThrough_1, 2112, 177},
    {create_TestStageDecor_1, 2090, 99},
    {create_TestStageDecor_1, 3169, 519},
    {create_TestStageDecor_3, 4249, 938},
    {create_TestStageDecor_6, 5328, 286},
    {create_TestStageDecor_6, 2861, 705},
    {create_TestStageDecor_6, 3940, 1125},
    {create_TestStageDecor_6, 5019, 472},
    {create_TestStageDecor_6, 2553, 892},
    {create_TestStageDecor_6, 3632, 239},
    {create_TestStageDecor_7, 4711, 659},
    {create_TestStageDecor_7, 2244, 1078},
    {create_TestStageDecor_8, 3323, 425},
    {create_TestStageDecor_9, 4403, 845},
    {create_TestStageDecor_10, 5482, 192},
    {create_TestStageDecor_11, 3015, 612},
    {create_TestStageDecor_14, 4094, 1032},
    {create_TestStageDecor_14, 5174, 379},
    {create_TestStageDecor_14, 2707, 799},
    {create_TestStageDecor_14, 3786, 146},
    {create_TestStageDecor_15, 4865, 565},
    {create_TestStageDecor_15, 2398, 985},
    {create_TestStageDecor_15, 3478, 332},
    {create_TestStageDecor_16, 4557, 752},
    {create_CartRailSegment_1, 5224, 543},
    {create_CartRailSegment_2, 5269, 565},
    {create_CartRailSegment_3, 5307, 598},
    {create_CartRailSegment_4, 5332, 642},
    {create_CartRailSegment_5, 5343, 691},
    {create_CartRailSegment_6, 5330, 739},
    {create_CartRailSegment_7, 5303, 781},
    {create_CartRailSegment_8, 5265, 813},
    {create_CartRailSegment_9, 2326, 173},
    {create_CartRailSegment_10, 4261, 611},
    {create_CartRailSegment_11, 4220, 640},
    {create_CartRailSegment_12, 2284, 200},
    {create_CartRailSegment_13, 2366, 143},
    {create_CartRailSegment_14, 4175, 662},
    {create_CartRailSegment_15, 4301, 581},
    {create_CartRailSegment_16, 2238, 219},
    {create_CartRailSegment_17, 5218, 831},
    {create_CartRailSegment_18, 2409, 118},
    {create_CartRailSegment_19, 4347, 561},
    {create_CartRailSegment_20, 4127, 675},
    {create_CartRailSegment_21, 2189, 227},
    {create_CartRailSegment_22, 5168, 834},
    {create_CartRailSegment_23, 2456, 102},
    {create_CartRailSegment_24, 2089, 227},
    {create_CartRailSegment_25, 2139, 227},
    {create_CartRailSegment_26, 2506, 99},
    {create_CartRailSegment_27, 3157, 324},
    {create_CartRailSegment_28, 4077, 675},
    {create_CartRailSegment_29, 4395, 547},
    {create_CartRailSegment_30, 4445, 547},
    {create_CartRailSegment_31, 4495, 547},
    {create_CartRailSegment_32, 5499, 1125},
    {create_CartRailSegment_32, 5549, 1125},
    {create_CartRailSegment_33, 3207, 324},
    {create_CartRailSegment_34, 5118, 830},
    {create_CartRailSegment_35, 4545, 547},
    {create_CartRailSegment_36, 5449, 1119},
    {create_CartRailSegment_37, 2823, 223},
    {create_CartRailSegment_38, 3107, 317},
    {create_CartRailSegment_39, 3491, 414},
    {create_CartRailSegment_40, 2556, 99},
    {create_CartRailSegment_41, 5166, 1024},
    {create_CartRailSegment_42, 3808, 549},
    {create_CartRailSegment_43, 3759, 538},
    {create_CartRailSegment_44, 4886, 742},
    {create_CartRailSegment_45, 3540, 423},
    {create_CartRailSegment_46, 5215, 1033},
    {create_CartRailSegment_47, 2873, 230},
    {create_CartRailSegment_48, 3257, 327},
    {create_CartRailSegment_49, 4029, 660},
    {create_CartRailSegment_50, 2775, 208},
    {create_CartRailSegment_51, 5401, 1104},
    {create_CartRailSegment_52, 3060, 301},
    {create_CartRailSegment_53, 3444, 398},
    {create_CartRailSegment_54, 4839, 725},
    {create_CartRailSegment_55, 3351, 360},
    {create_CartRailSegment_56, 2967, 263},
    {create_CartRailSegment_57, 2605, 108},
    {create_CartRailSegment_58, 4980, 774},
    {create_CartRailSegment_59, 3857, 559},
    {create_CartRailSegment_60, 5072, 811},
    {create_CartRailSegment_61, 4934, 755},
    {create_CartRailSegment_62, 2921, 244},
    {create_CartRailSegment_63, 3305, 341},
    {create_CartRailSegment_64, 5263, 1047},
    {create_CartRailSegment_65, 5309, 1066},
    {create_CartRailSegment_66, 5355, 1085},
    {create_CartRailSegment_67, 5026, 792},
    {create_CartRailSegment_68, 3713, 519},
    {create_CartRailSegment_69, 3398, 378},
    {create_CartRailSegment_70, 3014, 281},
    {create_CartRailSegment_71, 5120, 1004},
    {create_CartRailSegment_72, 4794, 703},
    {create_CartRailSegment_73, 3588, 437},
    {create_CartRailSegment_74, 2731, 184},
    {create_CartRailSegment_75, 3985, 636},
    {create_CartRailSegment_76, 4595, 551},
    {create_CartRailSegment_77, 4638, 577},
    {create_CartRailSegment_78, 2651, 126},
    {create_CartRailSegment_79, 3903, 578},
    {create_CartRailSegment_80, 4753, 674},
    {create_CartRailSegment_81, 3944, 607},
    {create_CartRailSegment_82, 3672, 490},
    {create_CartRailSegment_83, 2692, 154},
    {create_CartRailSegment_84, 3632, 460},
    {create_CartRailSegment_85, 5082, 971},
    {create_CartRailSegment_86, 4680, 605},
    {create_CartRailSegment_87, 4717, 639},
    {create_CartRailSegment_88, 5056, 928},
    {create_CartRailSegment_89, 5045, 879},
    {create_CartRailSegment_90, 5045, 679},
    {create_CartRailSegment_91, 5045, 729},
    {create_CartRailSegment_92, 5045, 779},
    {create_CartRailSegment_93, 5045, 829},
    {create_CartRailSegment_94, 5061, 632},
    {create_CartRailSegment_95, 5088, 590},
    {create_CartRailSegment_96, 5128, 560},
    {create_CartRailSegment_97, 5174, 541},
    {create_NarCannon_1, -178, -56.9552001953},
    {create_SwingGate_1, 1820, 483},
    {create_SwingGate_2, 3708, 632},
    {create_SwingGate_1, 3079, 782},
    {create_SwingGate_2, 2449, 931},
    {create_Pyro_1, 1946, 859},
    {create_Pyro_2, 2201, 1532},
    {create_Mandragora_1, 828, 1160, on_created_Mandragora},
    {create_Bird_4, 3056, 14},
    {create_DrillRocket_1, 1421, -12, on_created_DrillRocket},
    {create_CopterSoldier_9, 4524, -87},
    {create_CopterSoldier_31, 4746, -90},
    {create_CopterSoldier_32, 3645, 842},
    {create_CopterSoldier_47, 4655, -90},
    {create_CopterSoldier_63, 2444, 1426},
    {create_CopterSoldier_9, 2572, 1426},
    {create_CopterParticles_1, 4525, -108},
    {create_BreakableWall_70, -100, -15},
    {create_SecretStone_1, -99, 36},
    {create_KeyLock_1, -177, -14.9990253448},
    {create_GrappleAnchor2_1, 3209, -23},
    {create_PathSegment_1, 1166, 15},
    {create_CrawlPath_2, 1566, 79},
    {create_CrawlPath_3, 1965, 143},
    {create_PathSegment_4, 2364, 207},
    {create_PathSegment_5, 2764, 271},
    {create_PathSegment_6, 1486, 334},
    {create_PathSegment_7, 1885, 398},
    {create_PathSegment_8, 2285, 462},
    {create_PathSegment_9, 2684, 526},
    {create_PathSegment_10, 1406, 590},
    {create_PathSegment_11, 1805, 654},
    {create_PathSegment_13, 2205, 718},
    {create_PathSegment_14, 2604, 782},
    {create_CrawlPath_15, 1326, 846},
    {create_CrawlPath_16, 1725, 910},
    {create_CrawlPath_17, 2125, 974},
    {create_CrawlPath_18, 2524, 1037},
    {create_PathSegment_19, 1246, 1101},
    {create_PathSegment_20, 1645, 1165},
    {create_PathSegment_1, 2045, 1229},
    {create_CrawlPath_2, 2444, 1293},
    {create_PatrolZone_1, 1533, -13},
    {create_PatrolZone_2, 2324, 1138},
    {create_PatrolZone_3, 1646, 626},
    {create_PatrolZone_4, 2437, 115},
    {create_PatrolZone_1, 1759, 1265},
    {create_PatrolZone_2, 2550, 754},
    {create_PatrolZone_3, 1872, 243},
    {create_PatrolZone_4, 2663, 1393},
    {create_PatrolZone_1, 1985, 882},
    {create_PatrolZone_2, 2776, 370},
    {create_PatrolZone_3, 2098, 1521},
    {create_PatrolZone_4, 2889, 1010},
    {create_PatrolZone_1, 2211, 498},
    {create_HealthHeart_1, -219, -33},
    {create_BossBullet_1, -140.283950806, -70.0109176636},
    {create_NarPlane_1, 3517, -396},
    {create_NarPlane_7, 5630, -239},
    {create_DefeatFx_1, -203, 99, on_created_random_turn},
    {create_HoverCopter_1, 4403, -102},
    {create_CollapseProp_8, 4403, -92},
    {create_SecretWall_10, 2044, 141},
    {create_Bone_1, 2068, -498},
    {create_AirCannon_1, 2738, -333},
    {create_Airship_3, 2348, -438},
    {create_Airship_8, 2543, -386},
    {create_Airship_12, 2738, -333},
    {create_AirshipPanel_1, 2440, -276},
    {create_QuimboBox2_1, -108, 204},
    {create_QuimboBox_1, -108, 204},
    {create_CameraFocus_1, 3988, -75},
    {create_GrappleHook_1, -214, 188},
    {create_AirshipSail_1, 2574, -354, on_created_select_Airship},
    {create_NarMobileBody_2, 4955, 7},
    {create_IntervalMarker_2, 1900, 13},
    {create_IntervalMarker_3, 2364, 722},
    {create_IntervalMarker_8, 2828, 1431},
    {create_Balloon_1, 2668, -336},
    {create_WheelPlatform_1, 684, 1133},
    {create_SwitchBlock_1, 684, 1133},
    {create_MechaSuit_1, 5268, -68},
    {create_MechaParticles_1, 5292, -73},
    {create_MechaJumpThru_1, 5261, -82},
    {create_MechaSocket_1, 5308, -92},
    {create_Narling_11, 1788, 1250, on_created_Narling},
    {create_Mortar_1, 3206, 15},
    {create_Beetle_12, 1188, 15},
    {create_Beetle_15, 2696, 734},
    {create_Beetle_30, 4204, 95},
    {create_Beetle_44, 2050, 814},
    {create_Beetle_52, 3558, 175},
    {create_Beetle_53, 1403, 894},
    {create_Beetle_54, 2912, 255},
    {create_Beetle_55, 4420, 974},
    {create_Beetle_60, 2265, 334},
    {create_Beetle_62, 3773, 1053},
    {create_Beetle_64, 1619, 414},
    {create_Beetle_65, 3127, 1133},
    {create_Beetle_74, 4635, 494},
    {create_Beetle_12, 2481, 1213},
    {create_Beetle_15, 3989, 574},
    {create_Beetle_30, 1834, 1293},
    {create_Beetle_44, 3342, 654},
    {create_LightGlow_2, 2278, 847},
    {create_Burrower_1, 5945, -25},
    {create_Mint_4, 3904, -89},
    {create_Mint_5, 4052, -85},
    {create_Mint_6, 3953, -81},
    {create_Mint_8, 4101, -77},
    {create_Mint_9, 4002, -73},
    {create_TestStageDecorC_1, 3803, -125},
    {create_KnifeCook_1, 2828, 1549},
    {create_ChefKnife_1, 2828, 1544, on_created_ChefKnife},
    {create_PanicNarling_1, 1868, 1549},
    {create_Gib_1, -256, 36},
    {create_DustPuff_1, -284, 5, on_created_DustPuff},
    {create_TreasureChest_1, -254, 3},
    {create_EffectPuff_1, -226, 45, on_created_EffectPuff},
    {create_CarvablePumpkin_1, 3682, 14},
    {create_CarvablePumpkin_2, 3682, 14},
    {create_Pumpkin_1, 3632, -43},
    {create_Pumpkin_2, 3652, -42},
    {create_Pumpkin_3, 3672, -41},
    {create_Pumpkin_4, 3691, -40},
    {create_Pumpkin_5, 3711, -39},
    {create_Pumpkin_6, 3731, -37},
    {create_Pumpkin_7, 3649, -36},
    {create_Pumpkin_8, 3669, -35},
    {create_Pumpkin_9, 3689, -34},
    {create_Pumpkin_10, 3708, -33},
    {create_Pumpkin_11, 3728, -32},
    {create_Pumpkin_12, 3646, -31},
    {create_Pumpkin_13, 3666, -30},
    {create_Pumpkin_14, 3686, -29},
    {create_Pumpkin_15, 3706, -27},
    {create_Pumpkin_16, 3725, -26},
    {create_Pumpkin_1, 3643, -25},
    {create_Pumpkin_2, 3663, -24},
    {create_Pumpkin_3, 3683, -23},
    {create_Pumpkin_4, 3703, -22},
    {create_Pumpkin_5, 3723, -21},
    {create_Pumpkin_6, 3640, -20},
    {create_Pumpkin_7, 3660, -18},
    {create_Pumpkin_8, 3680, -17},
    {create_Pumpkin_9, 3700, -16},
    {create_Pumpkin_10, 3720, -15},
    {create_Pumpkin_11, 3638, -14},
    {create_Pumpkin_12, 3657, -13},
    {create_Pumpkin_13, 3677, -12},
    {create_Pumpkin_14, 3697, -11},
    {create_Pumpkin_15, 3717, -10},
    {create_Pumpkin_16, 3635, -8},
    {create_Pumpkin_1, 3655, -7},
    {create_Pumpkin_2, 3674, -6},
    {create_Pumpkin_3, 3694, -5},
    {create_Pumpkin_4, 3714, -4},
    {create_Droplet_1, -307, 22, on_created_Droplet},
    {create_Droplet_2, -226, 68, on_created_Droplet},
    {create_Narling_15, 2227, 1250, on_created_Narling},
    {create_Water_2, -314, 55},
    {create_WaterBody_1, -314, 55},
    {create_Splash_1, -298, 57},
    {create_PalaceCook_7, 2820, 1473},
    {create_CarriedProp_1, 2820, 1477},
    {create_Key_1, 4749, 5},
    {create_RocketLauncher_1, 2328, 5},
    {create_RocketLauncher_1, 4801, 1214},
    {create_LockonDrill_1, 2025, 5},
    {create_LockonDrill_1, 4783, 1212},
    {create_GrappleArc_1, -178, 79},
    {create_ObjectType60_1, -207, 206},
    {create_ObjectType28_1, -160, 206},
    {create_PlayerSprayParticles_1, 267, 1},
    {create_QuimboPlayer_2, 3989, -37},
    {create_QuimboDrill_3, -136, 204, on_created_QuimboDrill},
    {create_MashPrompt_1, -232, 3},
    {create_TestStageDecorB_1, 29, 29},
    {create_GrappleChain_1, -179, 57},
    {create_ObjectType82_1, -185, 229},
    {create_GrappleAnchor_1, 3553, -212},
    {create_ShopSticker_1, -193, 28},
    {create_SpeedTimerEnd_1, 5119, -37},
    {create_StickerImage_83, -144, 230},
    {create_NarMobile_1, 4955, 7},
    {create_Stage32DecorB_1, 4936, 0},
    {create_Stage32Decor_1, 4982, 4},
    {create_NarlingThrower_1, 66, -45},
    {create_PipeEnemy_4, 1845, 1475},
    {create_PipeEnemySight_1, 1842, 1476},
    {create_WaitingNarling_1, 3436, 1505},
    {create_NaroSkull_1, -300, 108},
    {create_NaroSkullPartner_1, -297, 107},
    {create_JumpThruPlatform_4, 2327, -244},
    {create_JumpThruPlatform_5, 2390, -244},
    {create_BoatHalf_1, 181, -35},
    {create_DrillFlash_1, -269, 35},
    {create_MenuText_124, -492.377502441, 351},
    {create_MenuText_93, 44, 973},
    {create_Stage34Hatch_1, 448, 1348, on_created_to_layer_9},
    {create_CyclopsEye_3, 147, 1341},
    {create_UIText_26, -492.377563477, 1125},
    {create_UIText_24, 44, 1037},
    {create_Sticker_1, -143, 259},
    {create_MechaJumpBlast_1, 5268, -71},
    {create_PalaceRack_2, 26, 181},
    {create_Cannon_1, -136, 204},
};

const LayoutPlacement jelly_run[] = {
    {create_SlimeBubble2_1, 2309, -21},
    {create_JellyBlock_3, 2251, -19},
    {create_JellyBlock_3, 2381, 237},
    {create_SlimeBubble_1, 2309, -21},
};

const LayoutPlacement overlay_run[] = {
    {create_CameraZone_652, 2501, 737.5},
    {create_CameraZone_703, 1945.5, 849},
    {create_CameraZone_83, -96, -21},
    {create_ZoomZone_1, -96, 13},
    {create_CameraZone_651, 1352, 549.5},
    {create_CameraZone_1054, 2236, 25},
    {create_CameraZone_1061, 703.5, 40.1364135742},
    {create_CameraZone_837, 3768.5, 465},
    {create_CameraZone_293, 4043, 388},
    {create_CameraZone_294, 1966, 91},
    {create_CameraZone_874, 3626.5, 880.5},
    {create_CameraZone_984, 1228, 1235},
    {create_CameraZone_1090, 4555, 940},
    {create_CameraZone_1043, 4604, 1155},
    {create_CameraZone_909, 5756, 621.5},
    {create_CameraZone_910, 5756, 814},
    {create_CameraZone_572, 5804, 1197},
    {create_CameraZone_1127, 5772, 1549},
    {create_CameraZone_1189, 2348, 1229},
    {create_CameraZone_1188, 2348, 1469},
    {create_CameraZone_211, 1628, 1341},
    {create_SoupPot_4, 2532, 680},
    {create_NarCook_1, 2486, 735},
    {create_ThrownKnife_1, 2486, 730},
    {create_LightGlow_3, 2172, -17},
    {create_LightGlow_4, 2441, 60},
    {create_LightGlow_5, 2710, 136},
    {create_LightGlow_3, 2226, 213},
    {create_LightGlow_4, 2495, 289},
    {create_LightGlow_5, 2764, 366},
    {create_LightGlow_3, 2280, 443},
    {create_LightGlow_4, 2549, 519},
    {create_LightGlow_5, 2818, 596},
    {create_LightGlow_3, 2334, 673},
    {create_LightGlow_4, 2603, 749},
    {create_LightGlow_5, 2872, 826},
    {create_LightGlow_3, 2387, 902},
    {create_LightGlow_4, 2657, 979},
    {create_PickupValue_1, -96, -98},
    {create_Bramble_18, 3847, 510},
    {create_Bramble_19, 3952, 526},
    {create_Bramble_20, 3917, 542},
    {create_Bramble_21, 3882, 558},
    {create_DustShard_1, -137, -16},
    {create_DrillRocketGlow_1, 1417, -12},
    {create_CameraZone_1083, 6332, 93},
    {create_CameraZone_190, 5916, 205},
    {create_CameraZone_1158, 5420, -291},
    {create_NumberText_1, -208, 157},
    {create_DriftOverlay_2, 4994, -696},
    {create_FlipPanel_1, 3516, 931},
    {create_ControlIcon_1, -137, -78},
    {create_InputGlyph_1, -257, -98, on_created_InputGlyph},
    {create_CameraZone_1158, 6508, -451},
    {create_InputGlyph_2, -175, -65, on_created_InputGlyph},
    {create_InputGlyph_3, -92, -32, on_created_InputGlyph},
    {create_InputGlyph_4, -241, 1, on_created_InputGlyph},
    {create_InputGlyph_5, -158, 34, on_created_InputGlyph},
    {create_InputGlyph_6, -76, 67, on_created_InputGlyph},
    {create_InputGlyph_7, -224, 100, on_created_InputGlyph},
    {create_InputGlyph_8, -142, 132, on_created_InputGlyph},
    {create_InputGlyph_9, -59, 165, on_created_InputGlyph},
    {create_InputGlyph_10, -208, 198, on_created_InputGlyph},
    {create_InputGlyph_11, -125, 231, on_created_InputGlyph},
    {create_InputGlyph_12, -43, 264, on_created_InputGlyph},
    {create_InputGlyph_13, -191, 297, on_created_InputGlyph},
    {create_InputGlyph_14, -109, 330, on_created_InputGlyph},
    {create_CrushZone_13, 3372, -23},
};

// A container over its members, in child-slot order.
template <size_t N>
constexpr LayoutContainer container_of(const ContainerMember (&members)[N]) {
    return {members, static_cast<int32_t>(N)};
}

// Containers in the order their groups are completed and linked. The tail creates, in this
// order: the Elevator of the second lift, the CopterParticles of five soldiers, the
// AirshipPanel of the second hull and the Stickers of the overlay set's three sticker pictures.
const ContainerMember members_AirshipSail[] = {
    {type_AirshipSail, create_AirshipSail_1, on_created_select_Airship},
    {type_Stage1ABreakable, create_Stage1ABreakable_1, on_created_to_layer_10},
};
const ContainerMember members_Cart[] = {
    {type_Cart, create_Cart_1},
    {type_DropThrough, create_DropThrough_1},
    {type_CartSocket, create_CartSocket_1},
    {type_CartSwitch, create_CartSwitch_1},
};
const ContainerMember members_DrillRocketGlow[] = {
    {type_DrillRocketGlow, create_DrillRocketGlow_1},
    {type_DrillRocket, create_DrillRocket_1, on_created_DrillRocket},
};
const ContainerMember members_NaroSkull[] = {
    {type_NaroSkull, create_NaroSkull_1},
    {type_NaroSkullPartner, create_NaroSkullPartner_1},
};
const LayoutContainer with_AirshipSail = container_of(members_AirshipSail);
const LayoutContainer with_Cart = container_of(members_Cart);
const LayoutContainer with_DrillRocketGlow = container_of(members_DrillRocketGlow);
const LayoutContainer with_NaroSkull = container_of(members_NaroSkull);
const LayoutContainer* const containers[] = {
    &with_AirshipSail,
    &container_lift,
    &container_wheel_gate,
    &with_Cart,
    &with_DrillRocketGlow,
    &container_copter_soldier,
    &container_airship_hull,
    &container_mortar,
    &container_player,
    &container_nar_mobile,
    &container_knife_cook,
    &container_palace_cook,
    &container_grapple,
    &container_sticker,
    &container_pipe_enemy,
    &with_NaroSkull,
    &container_cyclops_eye,
    &container_nar_cook,
};

}  // namespace

const LayoutDesc& layout_desc_Test_Stage() {
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, px3_run, std::size(px3_run)},
        {6, px2_run, std::size(px2_run)},
        {7, px1_run, std::size(px1_run)},
        {8, stage_bg_run, std::size(stage_bg_run)},
        {10, lava_run, std::size(lava_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, jelly_run, std::size(jelly_run)},
        {15, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 16),
        level_overlay_run(OverlayLayer::UI, 17),
        level_overlay_run(OverlayLayer::Pause, 18),
        level_overlay_run(OverlayLayer::OptionsBase, 19),
        level_overlay_run(OverlayLayer::Options, 20),
        level_overlay_run(OverlayLayer::Controls, 21),
        level_overlay_run(OverlayLayer::InputConfirm, 22),
    };
    static const LayoutDesc layout = {
        .frame_index = 38,
        .width = 6000,
        .height = 1600,
        .left = -652,
        .top = -1125,
        .right = 7052,
        .bottom = 1899,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return layout;
}

void layout_init_Test_Stage(Frames& f) { build_layout(f, layout_desc_Test_Stage()); }
