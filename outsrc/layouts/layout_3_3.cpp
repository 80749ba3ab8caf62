// Layout "3-3" (frame 24): an ordinary level of world 3, 13440 x 3488, from the player start at
// the left end (x 710) to the goal flag at the right end (x 13294). A water surface at y 1632
// with posts and chains on it, an underwater cavern between x 7500 and 9300 with fish, patrol
// strips, bubble emitters and a landmark at its floor, collectibles each under a jelly blob,
// skull coins, Narling spawners, mortars, two checkpoints, camera zones and chains of anchored
// zones on "Overlay", and the level overlay set on "Mask" and layers 17 to 22.
// The tail: a `GrappleAnchor2` at each mortar on "StageBG", `SpeedTimerEnd` at `QuimboBox2` and
// `GrappleChain` at `GrappleChainEnd` on "Stage", then the set's three sticker partners on "UI".
// Positions not given on "PX3", "StageBG", "Earth" and "Overlay" were chosen within the layout's
// ranges for those layers, keeping the given rows, counts, configurations and their order.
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
FrameObject* create_AnchoredZone_24(double x, double y);
FrameObject* create_AnchoredZone_27(double x, double y);
FrameObject* create_AnchoredZone_28(double x, double y);
FrameObject* create_AnchoredZone_51(double x, double y);
FrameObject* create_AnchoredZone_52(double x, double y);
FrameObject* create_AnchoredZone_78(double x, double y);
FrameObject* create_AnchoredZone_79(double x, double y);
FrameObject* create_AnchoredZone_89(double x, double y);
FrameObject* create_AnchoredZone_93(double x, double y);
FrameObject* create_AnchoredZone_98(double x, double y);
FrameObject* create_AnchoredZone_103(double x, double y);
FrameObject* create_AnchoredZone_109(double x, double y);
FrameObject* create_AnchoredZone_111(double x, double y);
FrameObject* create_AnchoredZone_133(double x, double y);
FrameObject* create_AnchoredZone_150(double x, double y);
FrameObject* create_BgLandmark_20(double x, double y);
FrameObject* create_BgLandmark_21(double x, double y);
FrameObject* create_Breakable_14(double x, double y);
FrameObject* create_Breakable_20(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_67(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_104(double x, double y);
FrameObject* create_Breakable_147(double x, double y);
FrameObject* create_Breakable_152(double x, double y);
FrameObject* create_Breakable_161(double x, double y);
FrameObject* create_Breakable_165(double x, double y);
FrameObject* create_Breakable_166(double x, double y);
FrameObject* create_Breakable_196(double x, double y);
FrameObject* create_Breakable_206(double x, double y);
FrameObject* create_Breakable_247(double x, double y);
FrameObject* create_Breakable_285(double x, double y);
FrameObject* create_Breakable_287(double x, double y);
FrameObject* create_Breakable_299(double x, double y);
FrameObject* create_Breakable_308(double x, double y);
FrameObject* create_Breakable_317(double x, double y);
FrameObject* create_Breakable_327(double x, double y);
FrameObject* create_Breakable_348(double x, double y);
FrameObject* create_Breakable_374(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_Breakable_398(double x, double y);
FrameObject* create_Breakable_431(double x, double y);
FrameObject* create_Breakable_498(double x, double y);
FrameObject* create_Breakable_541(double x, double y);
FrameObject* create_Breakable_546(double x, double y);
FrameObject* create_Breakable_547(double x, double y);
FrameObject* create_Breakable_615(double x, double y);
FrameObject* create_Breakable_618(double x, double y);
FrameObject* create_Breakable_629(double x, double y);
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_CameraZone_99(double x, double y);
FrameObject* create_CameraZone_105(double x, double y);
FrameObject* create_CameraZone_106(double x, double y);
FrameObject* create_CameraZone_107(double x, double y);
FrameObject* create_CameraZone_119(double x, double y);
FrameObject* create_CameraZone_124(double x, double y);
FrameObject* create_CameraZone_152(double x, double y);
FrameObject* create_CameraZone_155(double x, double y);
FrameObject* create_CameraZone_156(double x, double y);
FrameObject* create_CameraZone_159(double x, double y);
FrameObject* create_CameraZone_160(double x, double y);
FrameObject* create_CameraZone_171(double x, double y);
FrameObject* create_CameraZone_202(double x, double y);
FrameObject* create_CameraZone_240(double x, double y);
FrameObject* create_CameraZone_264(double x, double y);
FrameObject* create_CameraZone_275(double x, double y);
FrameObject* create_CameraZone_290(double x, double y);
FrameObject* create_CameraZone_291(double x, double y);
FrameObject* create_CameraZone_292(double x, double y);
FrameObject* create_CameraZone_368(double x, double y);
FrameObject* create_CameraZone_378(double x, double y);
FrameObject* create_CameraZone_381(double x, double y);
FrameObject* create_CameraZone_398(double x, double y);
FrameObject* create_CameraZone_403(double x, double y);
FrameObject* create_CameraZone_429(double x, double y);
FrameObject* create_CameraZone_434(double x, double y);
FrameObject* create_CameraZone_435(double x, double y);
FrameObject* create_CameraZone_451(double x, double y);
FrameObject* create_CameraZone_463(double x, double y);
FrameObject* create_CameraZone_464(double x, double y);
FrameObject* create_CameraZone_505(double x, double y);
FrameObject* create_CameraZone_508(double x, double y);
FrameObject* create_CameraZone_510(double x, double y);
FrameObject* create_CameraZone_511(double x, double y);
FrameObject* create_CameraZone_513(double x, double y);
FrameObject* create_CameraZone_520(double x, double y);
FrameObject* create_CameraZone_526(double x, double y);
FrameObject* create_CameraZone_646(double x, double y);
FrameObject* create_CameraZone_669(double x, double y);
FrameObject* create_CameraZone_670(double x, double y);
FrameObject* create_CameraZone_671(double x, double y);
FrameObject* create_CameraZone_710(double x, double y);
FrameObject* create_CameraZone_717(double x, double y);
FrameObject* create_CameraZone_733(double x, double y);
FrameObject* create_CameraZone_735(double x, double y);
FrameObject* create_CameraZone_743(double x, double y);
FrameObject* create_CameraZone_751(double x, double y);
FrameObject* create_CameraZone_805(double x, double y);
FrameObject* create_CameraZone_824(double x, double y);
FrameObject* create_CameraZone_829(double x, double y);
FrameObject* create_CameraZone_830(double x, double y);
FrameObject* create_CameraZone_872(double x, double y);
FrameObject* create_CameraZone_873(double x, double y);
FrameObject* create_CameraZone_893(double x, double y);
FrameObject* create_CameraZone_903(double x, double y);
FrameObject* create_CameraZone_906(double x, double y);
FrameObject* create_CameraZone_908(double x, double y);
FrameObject* create_CameraZone_918(double x, double y);
FrameObject* create_CameraZone_947(double x, double y);
FrameObject* create_CameraZone_962(double x, double y);
FrameObject* create_CameraZone_963(double x, double y);
FrameObject* create_CameraZone_967(double x, double y);
FrameObject* create_CameraZone_1005(double x, double y);
FrameObject* create_CameraZone_1019(double x, double y);
FrameObject* create_CameraZone_1103(double x, double y);
FrameObject* create_CameraZone_1110(double x, double y);
FrameObject* create_CameraZone_1111(double x, double y);
FrameObject* create_CameraZone_1138(double x, double y);
FrameObject* create_CameraZone_1175(double x, double y);
FrameObject* create_CameraZone_1176(double x, double y);
FrameObject* create_CameraZone_1201(double x, double y);
FrameObject* create_Chain_6(double x, double y);
FrameObject* create_Chain_140(double x, double y);
FrameObject* create_Chain_153(double x, double y);
FrameObject* create_Chain_160(double x, double y);
FrameObject* create_Chain_187(double x, double y);
FrameObject* create_Chain_188(double x, double y);
FrameObject* create_Chain_207(double x, double y);
FrameObject* create_Checkpoint_1(double x, double y);
FrameObject* create_CheckpointPost_3(double x, double y);
FrameObject* create_CheckpointPost_5(double x, double y);
FrameObject* create_CheckpointTrigger_14(double x, double y);
FrameObject* create_CheckpointTrigger_18(double x, double y);
FrameObject* create_Collectible_15(double x, double y);
FrameObject* create_Collectible_16(double x, double y);
FrameObject* create_Collectible_17(double x, double y);
FrameObject* create_Collectible_19(double x, double y);
FrameObject* create_Collectible_20(double x, double y);
FrameObject* create_Collectible_24(double x, double y);
FrameObject* create_Collectible_32(double x, double y);
FrameObject* create_Collectible_41(double x, double y);
FrameObject* create_Collectible_46(double x, double y);
FrameObject* create_Collectible_52(double x, double y);
FrameObject* create_Collectible_56(double x, double y);
FrameObject* create_Collectible_61(double x, double y);
FrameObject* create_Collectible_91(double x, double y);
FrameObject* create_Collectible_100(double x, double y);
FrameObject* create_Collectible_103(double x, double y);
FrameObject* create_Collectible_106(double x, double y);
FrameObject* create_Collectible_113(double x, double y);
FrameObject* create_Collectible_114(double x, double y);
FrameObject* create_CollectibleZone_17(double x, double y);
FrameObject* create_CollectibleZone_21(double x, double y);
FrameObject* create_CommonPanel_20(double x, double y);
FrameObject* create_CommonPanel_21(double x, double y);
FrameObject* create_CommonPanel_22(double x, double y);
FrameObject* create_CommonPanel_23(double x, double y);
FrameObject* create_CommonParticles_1(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_CommonTilesB_5(double x, double y);
FrameObject* create_CommonTilesD_4(double x, double y);
FrameObject* create_DirtW3_9(double x, double y);
FrameObject* create_Door_11(double x, double y);
FrameObject* create_DriftBgA_15(double x, double y);
FrameObject* create_DriftBgA_16(double x, double y);
FrameObject* create_DriftBgB_15(double x, double y);
FrameObject* create_DriftBgB_16(double x, double y);
FrameObject* create_EffectSpawner_6(double x, double y);
FrameObject* create_Fish_1(double x, double y);
FrameObject* create_Fish_2(double x, double y);
FrameObject* create_Fish_3(double x, double y);
FrameObject* create_Fish_6(double x, double y);
FrameObject* create_Fish_7(double x, double y);
FrameObject* create_Fish_8(double x, double y);
FrameObject* create_Flag_1(double x, double y);
FrameObject* create_FlagSocket_1(double x, double y);
FrameObject* create_GoalFlag_1(double x, double y);
FrameObject* create_GrappleAnchor2_1(double x, double y);
FrameObject* create_GrappleChain2_1(double x, double y);
FrameObject* create_GrappleChainEnd_1(double x, double y);
FrameObject* create_GrappleMarker2_1(double x, double y);
FrameObject* create_GroundFill_112(double x, double y);
FrameObject* create_GroundFill_198(double x, double y);
FrameObject* create_IceOverlay_1(double x, double y);
FrameObject* create_IntervalMarker_32(double x, double y);
FrameObject* create_IntervalMarker_34(double x, double y);
FrameObject* create_IntervalMarker_36(double x, double y);
FrameObject* create_IntervalMarker_38(double x, double y);
FrameObject* create_IntervalMarker_39(double x, double y);
FrameObject* create_JellyBlob_7(double x, double y);
FrameObject* create_JellyBlob_8(double x, double y);
FrameObject* create_JellyBlob_9(double x, double y);
FrameObject* create_JellyBlob_12(double x, double y);
FrameObject* create_JellyBlob_13(double x, double y);
FrameObject* create_JellyBlob_14(double x, double y);
FrameObject* create_JellyBlob_15(double x, double y);
FrameObject* create_JumpThruPlatform_8(double x, double y);
FrameObject* create_JumpThruPlatform_27(double x, double y);
FrameObject* create_JumpThruPlatform_42(double x, double y);
FrameObject* create_JumpThruPlatform_43(double x, double y);
FrameObject* create_JumpThruPlatform_63(double x, double y);
FrameObject* create_JumpThruPlatform_64(double x, double y);
FrameObject* create_JumpThruPlatform_68(double x, double y);
FrameObject* create_KeyLock_4(double x, double y);
FrameObject* create_LargeZone_25(double x, double y);
FrameObject* create_LightGlow_64(double x, double y);
FrameObject* create_Mortar_1(double x, double y);
FrameObject* create_Mortar_3(double x, double y);
FrameObject* create_Mortar_4(double x, double y);
FrameObject* create_Mortar_6(double x, double y);
FrameObject* create_NarlingSpawner_1(double x, double y);
FrameObject* create_NarlingSpawner_5(double x, double y);
FrameObject* create_NarlingSpawner_6(double x, double y);
FrameObject* create_NarlingSpawnerPartA_1(double x, double y);
FrameObject* create_NarlingSpawnerPartB_1(double x, double y);
FrameObject* create_NarlingSpawnerPartC_1(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_PanicNarling_1(double x, double y);
FrameObject* create_PanicNarling_10(double x, double y);
FrameObject* create_PatrolZone_38(double x, double y);
FrameObject* create_PatrolZone_42(double x, double y);
FrameObject* create_PatrolZone_50(double x, double y);
FrameObject* create_PatrolZone_51(double x, double y);
FrameObject* create_PatrolZone_52(double x, double y);
FrameObject* create_PatrolZone_54(double x, double y);
FrameObject* create_PatrolZone_55(double x, double y);
FrameObject* create_PatrolZone_57(double x, double y);
FrameObject* create_PatrolZone_58(double x, double y);
FrameObject* create_PatrolZone_60(double x, double y);
FrameObject* create_PatrolZone_61(double x, double y);
FrameObject* create_PatrolZone_62(double x, double y);
FrameObject* create_PatrolZone_63(double x, double y);
FrameObject* create_PatrolZone_64(double x, double y);
FrameObject* create_PatrolZone_66(double x, double y);
FrameObject* create_PatrolZone_67(double x, double y);
FrameObject* create_PatrolZone_68(double x, double y);
FrameObject* create_PatrolZone_71(double x, double y);
FrameObject* create_PatrolZone_72(double x, double y);
FrameObject* create_PatrolZone_73(double x, double y);
FrameObject* create_PatrolZone_76(double x, double y);
FrameObject* create_PatrolZone_77(double x, double y);
FrameObject* create_PatrolZone_78(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_Sb10Panel_2(double x, double y);
FrameObject* create_Scenery_44(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_185(double x, double y);
FrameObject* create_Scenery_270(double x, double y);
FrameObject* create_Scenery_292(double x, double y);
FrameObject* create_SceneryProp_58(double x, double y);
FrameObject* create_SceneryProp_63(double x, double y);
FrameObject* create_SceneryProp_64(double x, double y);
FrameObject* create_SceneryProp_66(double x, double y);
FrameObject* create_SceneryProp_67(double x, double y);
FrameObject* create_SceneryProp_70(double x, double y);
FrameObject* create_SceneryProp_71(double x, double y);
FrameObject* create_SceneryProp_130(double x, double y);
FrameObject* create_SceneryProp_174(double x, double y);
FrameObject* create_SceneryProp_175(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_SceneryProp_405(double x, double y);
FrameObject* create_SceneryProp_406(double x, double y);
FrameObject* create_SceneryProp_410(double x, double y);
FrameObject* create_SceneryProp_411(double x, double y);
FrameObject* create_SceneryProp_414(double x, double y);
FrameObject* create_SceneryProp_418(double x, double y);
FrameObject* create_SceneryProp_420(double x, double y);
FrameObject* create_SceneryProp_477(double x, double y);
FrameObject* create_SceneryProp_480(double x, double y);
FrameObject* create_SceneryProp_481(double x, double y);
FrameObject* create_SceneryProp_488(double x, double y);
FrameObject* create_SceneryProp_489(double x, double y);
FrameObject* create_ScreenFill_2(double x, double y);
FrameObject* create_SinkProp_4(double x, double y);
FrameObject* create_SinkProp_5(double x, double y);
FrameObject* create_Solid_9(double x, double y);
FrameObject* create_Solid_18(double x, double y);
FrameObject* create_Solid_20(double x, double y);
FrameObject* create_Solid_24(double x, double y);
FrameObject* create_Solid_25(double x, double y);
FrameObject* create_Solid_26(double x, double y);
FrameObject* create_Solid_28(double x, double y);
FrameObject* create_Solid_29(double x, double y);
FrameObject* create_Solid_30(double x, double y);
FrameObject* create_Solid_32(double x, double y);
FrameObject* create_Solid_40(double x, double y);
FrameObject* create_Solid_43(double x, double y);
FrameObject* create_Solid_54(double x, double y);
FrameObject* create_Solid_79(double x, double y);
FrameObject* create_Solid_84(double x, double y);
FrameObject* create_Solid_93(double x, double y);
FrameObject* create_Solid_123(double x, double y);
FrameObject* create_Solid_129(double x, double y);
FrameObject* create_Solid_134(double x, double y);
FrameObject* create_Solid_160(double x, double y);
FrameObject* create_Solid_165(double x, double y);
FrameObject* create_Stage32Tilemap_5(double x, double y);
FrameObject* create_Stage33Decor_1(double x, double y);
FrameObject* create_Stage33Decor_2(double x, double y);
FrameObject* create_Stage33Decor_3(double x, double y);
FrameObject* create_Stage33Decor_4(double x, double y);
FrameObject* create_Stage33Decor_5(double x, double y);
FrameObject* create_Stage33Panel_1(double x, double y);
FrameObject* create_Stage33Post_1(double x, double y);
FrameObject* create_Stage33Post_2(double x, double y);
FrameObject* create_Stage33Post_3(double x, double y);
FrameObject* create_Stage33Tiles_4(double x, double y);
FrameObject* create_Stage33Tiles_6(double x, double y);
FrameObject* create_Stage44Tiles_15(double x, double y);
FrameObject* create_Stage44Tiles_16(double x, double y);
FrameObject* create_Stage44Tiles_19(double x, double y);
FrameObject* create_Stage44TilesC_11(double x, double y);
FrameObject* create_TallZone_1(double x, double y);
FrameObject* create_TallZone_2(double x, double y);
FrameObject* create_TallZone_5(double x, double y);
FrameObject* create_TallZone_6(double x, double y);
FrameObject* create_TallZone_24(double x, double y);
FrameObject* create_TallZone_55(double x, double y);
FrameObject* create_TallZone_71(double x, double y);
FrameObject* create_TallZone_83(double x, double y);
FrameObject* create_TallZone_86(double x, double y);
FrameObject* create_TallZone_92(double x, double y);
FrameObject* create_TallZone_101(double x, double y);
FrameObject* create_Tent_6(double x, double y);
FrameObject* create_Tent_13(double x, double y);
FrameObject* create_ThemeDecor_31(double x, double y);
FrameObject* create_ThemeDecor_35(double x, double y);
FrameObject* create_ThemeDecor_37(double x, double y);
FrameObject* create_ThemeDecor_41(double x, double y);
FrameObject* create_ThemeDecor_65(double x, double y);
FrameObject* create_ThemeDecor_70(double x, double y);
FrameObject* create_ThemeDecor_75(double x, double y);
FrameObject* create_ThemeDecor_83(double x, double y);
FrameObject* create_ThemeDecor_84(double x, double y);
FrameObject* create_ThemeDecor_114(double x, double y);
FrameObject* create_ThemeDecor_123(double x, double y);
FrameObject* create_ThemeDecor_231(double x, double y);
FrameObject* create_ThemeDecor_316(double x, double y);
FrameObject* create_ThemeDecor_321(double x, double y);
FrameObject* create_ThemeDecor_327(double x, double y);
FrameObject* create_ThemeDecor_330(double x, double y);
FrameObject* create_ThemeDecor_353(double x, double y);
FrameObject* create_ThemeDecor_362(double x, double y);
FrameObject* create_ThemeDecor_370(double x, double y);
FrameObject* create_ThemeDecor_378(double x, double y);
FrameObject* create_ThemeDecor_400(double x, double y);
FrameObject* create_ThemeDecor_401(double x, double y);
FrameObject* create_ThemeDecor_437(double x, double y);
FrameObject* create_ThemeDecor_443(double x, double y);
FrameObject* create_WallDecal_100(double x, double y);
FrameObject* create_WallDecal_125(double x, double y);
FrameObject* create_WallDecal_126(double x, double y);
FrameObject* create_WarpPoint_1(double x, double y);
FrameObject* create_WarpPoint_2(double x, double y);
FrameObject* create_WarpPoint_3(double x, double y);
FrameObject* create_WarpPoint_4(double x, double y);
FrameObject* create_WarpPoint_5(double x, double y);
FrameObject* create_WarpPoint_7(double x, double y);
FrameObject* create_WarpPoint_9(double x, double y);
FrameObject* create_WarpPoint_11(double x, double y);
FrameObject* create_WarpPoint_13(double x, double y);
FrameObject* create_WarpPoint_15(double x, double y);
FrameObject* create_WarpPoint_17(double x, double y);
FrameObject* create_WarpPoint_19(double x, double y);
FrameObject* create_WarpPoint_21(double x, double y);
FrameObject* create_WarpPoint_22(double x, double y);
FrameObject* create_WarpPoint_25(double x, double y);
FrameObject* create_WarpPoint_28(double x, double y);
FrameObject* create_WarpPoint_31(double x, double y);
FrameObject* create_WarpPoint_33(double x, double y);
FrameObject* create_WarpPoint_36(double x, double y);
FrameObject* create_WarpPoint_40(double x, double y);
FrameObject* create_Water_15(double x, double y);
FrameObject* create_WaterBody_2(double x, double y);
FrameObject* create_WaterBody_3(double x, double y);
FrameObject* create_WaterBody_26(double x, double y);
FrameObject* create_WaterBody_27(double x, double y);
FrameObject* create_WaterSurface_1(double x, double y);
FrameObject* create_WaterTiles_4(double x, double y);
FrameObject* create_Wave_1(double x, double y);
FrameObject* create_Wave_2(double x, double y);
FrameObject* create_ZoneAnchor_1(double x, double y);

namespace {

// "Water": one distortion effect at position 0, parameters 0 to 8.
const LayoutEffectParam water_params[] = {
    {0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3}, {0, 3, 2}, {0, 4, 4},
    {0, 5, 7},   {0, 6, 180}, {0, 7, 400}, {0, 8, 0.3},
};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.40000000596},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.649999976158},
    {.id = 47, .name = "PX5", .parallax_x = 0.15000000596, .parallax_y = 0.850000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 61, .name = "OceanBG"},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 224, .effect_chain = 14,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
    {.id = 54, .name = "Overlay", .own_texture = true},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 62, .name = "Ice", .parallax_x = 0, .parallax_y = 0},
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
    {create_CommonTilesD_4, -229, 648},
};
static_assert(std::size(px7_run) == 1);

// Layer 2 "PX6".
const LayoutPlacement px6_run[] = {
    {create_CommonTilesB_5, -154, 1017},
};
static_assert(std::size(px6_run) == 1);

// Layer 3 "PX5".
const LayoutPlacement px5_run[] = {
    {create_Sb10Panel_2, -777.450012207, 1396.90002441},
    {create_Stage33Tiles_6, 12409, 1660},
    {create_Stage33Tiles_4, -779, 1391},
    {create_CommonPanel_23, -317, 1411},
};
static_assert(std::size(px5_run) == 4);

// Layer 4 "PX4".
const LayoutPlacement px4_run[] = {
    {create_DriftBgA_15, -60, -100},
    {create_ThemeDecor_378, 5442, 1121},
    {create_ThemeDecor_362, 5455, 1295},
    {create_ThemeDecor_123, 5267, 1057},
    {create_ThemeDecor_378, 5385, 889},
};
static_assert(std::size(px4_run) == 5);

// Layer 5 "OceanBG".
const LayoutPlacement ocean_bg_run[] = {
    {create_Stage33Panel_1, 0, 1634},
};
static_assert(std::size(ocean_bg_run) == 1);

// Layer 6 "PX3".
const LayoutPlacement px3_run[] = {
    {create_DriftBgA_16, -40, -100},
    {create_ThemeDecor_35, -40, 1149},
    {create_ThemeDecor_35, 211, 1208},
    {create_ThemeDecor_35, 463, 1123},
    {create_ThemeDecor_35, 715, 1040},
    {create_ThemeDecor_35, 967, 1324},
    {create_ThemeDecor_35, 1219, 1484},
    {create_ThemeDecor_35, 1471, 1190},
    {create_ThemeDecor_35, 1722, 1171},
    {create_ThemeDecor_35, 1974, 1196},
    {create_ThemeDecor_35, 2226, 1173},
    {create_ThemeDecor_35, 2478, 1060},
    {create_ThemeDecor_35, 2730, 1287},
    {create_ThemeDecor_35, 2982, 1228},
    {create_ThemeDecor_370, 3233, 1151},
    {create_ThemeDecor_370, 3485, 1416},
    {create_ThemeDecor_353, 3737, 1516},
    {create_ThemeDecor_123, 3989, 1077},
    {create_ThemeDecor_378, 4241, 1095},
    {create_ThemeDecor_378, 4493, 1533},
    {create_ThemeDecor_321, 4745, 1257},
    {create_ThemeDecor_316, 4996, 1051},
    {create_ThemeDecor_330, 5248, 1254},
    {create_ThemeDecor_114, 5500, 1535},
    {create_ThemeDecor_327, 5752, 1163},
    {create_ThemeDecor_231, 6004, 1052},
    {create_ThemeDecor_443, 6256, 1535},
    {create_ThemeDecor_443, 6507, 1375},
    {create_ThemeDecor_443, 6759, 1355},
    {create_ThemeDecor_443, 7011, 1512},
    {create_ThemeDecor_443, 7263, 1426},
    {create_ThemeDecor_443, 7515, 1184},
    {create_ThemeDecor_443, 7767, 1288},
    {create_ThemeDecor_443, 8019, 1371},
    {create_ThemeDecor_443, 8270, 1377},
    {create_ThemeDecor_443, 8522, 1451},
    {create_ThemeDecor_443, 8774, 1167},
    {create_ThemeDecor_37, 9026, 1292},
    {create_ThemeDecor_31, 9278, 1148},
    {create_ThemeDecor_70, 9530, 1417},
    {create_ThemeDecor_41, 9781, 1086},
    {create_Stage33Decor_4, 10033, 1369},
    {create_Stage33Decor_3, 10285, 1159},
    {create_Stage33Decor_5, 10537, 1163},
    {create_SceneryProp_58, 10789, 1150},
    {create_SceneryProp_63, 11041, 1227},
    {create_Scenery_292, 11293, 1105},
};
static_assert(std::size(px3_run) == 47);

// Layer 7 "PX2".
const LayoutPlacement px2_run[] = {
    {create_SceneryProp_420, 6381, 1539},
    {create_SceneryProp_406, 6318, 1500},
    {create_SceneryProp_420, 6130, 1532},
    {create_SceneryProp_406, 6003, 1468},
    {create_SceneryProp_406, 6102, 1270},
    {create_SceneryProp_411, 6392, 1296},
    {create_SceneryProp_411, 6472, 1529},
    {create_SceneryProp_64, 6392, 1360},
    {create_Scenery_185, 4980, 1482},
    {create_SceneryProp_410, 6233, 1285},
    {create_SceneryProp_414, 6267, 1295},
    {create_SceneryProp_63, 6102, 1333},
    {create_SceneryProp_58, 6372, 1347},
    {create_SceneryProp_58, 6484, 1514},
    {create_SceneryProp_63, 6008, 1493},
    {create_SceneryProp_63, 6291, 1507},
    {create_SceneryProp_58, 6190, 1529},
    {create_SceneryProp_67, 6093, 1508},
    {create_SceneryProp_71, 6367, 1527},
    {create_SceneryProp_405, 6466, 1384},
    {create_ThemeDecor_83, 12264, 1216},
    {create_ThemeDecor_84, 12607, 1144},
    {create_ThemeDecor_75, 11972, 1250},
    {create_ThemeDecor_37, 12147, 1299},
    {create_Stage33Decor_1, 12661, 1286},
    {create_ThemeDecor_400, 12444, 1254},
    {create_Stage33Decor_2, 3105, 1866},
};
static_assert(std::size(px2_run) == 27);

// Layer 8 "PX1".
const LayoutPlacement px1_run[] = {
    {create_Stage33Decor_5, 4991, 1473},
    {create_GroundFill_198, 4937, 1371},
    {create_GroundFill_112, 5021, 1437},
    {create_Tent_6, 11583, 1308},
    {create_Tent_13, 11634, 1308},
    {create_Stage44TilesC_11, 11400, 1339},
    {create_SceneryProp_489, 11734, 1450},
    {create_SceneryProp_481, 11428, 1452},
    {create_ThemeDecor_401, 12891, 1214},
    {create_ThemeDecor_437, 12889, 1286},
    {create_ThemeDecor_400, 3389, 1478},
    {create_ThemeDecor_65, 3440, 1551},
};
static_assert(std::size(px1_run) == 12);

// Layer 9 "StageBG".
const LayoutPlacement stage_bg_run[] = {
    {create_DriftBgB_16, -50, -120},
    {create_JumpThruPlatform_42, 2210, 1430},
    {create_JumpThruPlatform_42, 3020, 1430},
    {create_JumpThruPlatform_64, 954, 1527},
    {create_JumpThruPlatform_64, 1050, 1527},
    {create_JumpThruPlatform_64, 1146, 1527},
    {create_JumpThruPlatform_64, 1242, 1527},
    {create_JumpThruPlatform_64, 1338, 1527},
    {create_JumpThruPlatform_64, 1037, 1614},
    {create_JumpThruPlatform_64, 1133, 1614},
    {create_JumpThruPlatform_64, 9956, 1282},
    {create_JumpThruPlatform_64, 10052, 1282},
    {create_JumpThruPlatform_64, 10148, 1282},
    {create_JumpThruPlatform_64, 10244, 1282},
    {create_JumpThruPlatform_64, 10340, 1282},
    {create_JumpThruPlatform_64, 11907, 1346},
    {create_JumpThruPlatform_64, 12003, 1346},
    {create_JumpThruPlatform_64, 12099, 1346},
    {create_JumpThruPlatform_64, 12195, 1346},
    {create_JumpThruPlatform_43, 4410, 1402},
    {create_JumpThruPlatform_27, 5480, 1380},
    {create_JumpThruPlatform_27, 5640, 1380},
    {create_JumpThruPlatform_27, 5800, 1380},
    {create_JumpThruPlatform_8, 7330, 1460},
    {create_JumpThruPlatform_63, 10880, 1402},
    {create_JumpThruPlatform_68, 12600, 1300},
    {create_JumpThruPlatform_64, 6800, 1500},
    {create_Chain_153, 2720, 1693},
    {create_Chain_140, 3650, 1693},
    {create_Chain_160, 4560, 1693},
    {create_Chain_160, 6010, 1693},
    {create_Chain_188, 1890, 1240},
    {create_Chain_207, 11010, 1180},
    {create_Chain_187, 12760, 1150},
    {create_SceneryProp_66, 640, 1330},
    {create_SceneryProp_70, 1460, 1362},
    {create_SceneryProp_418, 2240, 1400},
    {create_Stage44Tiles_15, 5000, 1260},
    {create_Stage44Tiles_16, 9900, 1180},
    {create_Stage44Tiles_19, 11380, 1220},
    {create_Wave_1, 1187, 1620},
    {create_Wave_2, 6600, 1620},
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_Breakable_374, 377, 1338},
    {create_Breakable_152, 389, 1338},
    {create_Breakable_615, 401, 1338},
    {create_Breakable_498, 413, 1338},
    {create_Breakable_498, 425, 1338},
    {create_Breakable_104, 437, 1338},
    {create_Breakable_247, 180, 1337},
    {create_Breakable_348, 236, 1345},
    {create_Breakable_147, 512, 1339},
    {create_Breakable_327, 560, 1343},
    {create_Breakable_327, 604, 1338},
    {create_Breakable_317, 820, 1333},
    {create_Breakable_308, 868, 1358},
    {create_Breakable_287, 1402, 1349},
    {create_Breakable_299, 1450, 1332},
    {create_Breakable_206, 1516, 1333},
    {create_Breakable_285, 1562, 1331},
    {create_Breakable_165, 1608, 1348},
    {create_Breakable_165, 5071, 1380},
    {create_Breakable_398, 5216, 1380},
    {create_Breakable_398, 9933, 1193},
    {create_Breakable_398, 10115, 1302},
    {create_Breakable_398, 10297, 1166},
    {create_Breakable_398, 10479, 1219},
    {create_Breakable_398, 10661, 1181},
    {create_Breakable_20, 10843, 1343},
    {create_Breakable_629, 11025, 1286},
    {create_Breakable_629, 11207, 1233},
    {create_Breakable_629, 11389, 1205},
    {create_Breakable_547, 11572, 1278},
    {create_Breakable_547, 11754, 1303},
    {create_Breakable_547, 11936, 1323},
    {create_Breakable_547, 12118, 1319},
    {create_Breakable_67, 12300, 1166},
    {create_Breakable_196, 12482, 1283},
    {create_Breakable_166, 12664, 1244},
    {create_Breakable_14, 12846, 1231},
    {create_Breakable_618, 13028, 1350},
    {create_Breakable_546, 13211, 1132},
    {create_Breakable_431, 8131, 1590},
    {create_Breakable_431, 8225, 1588},
    {create_Breakable_161, 8319, 1590},
    {create_WarpPoint_1, 720, 1460},
    {create_WarpPoint_2, 1373, 1389},
    {create_WarpPoint_3, 2027, 1339},
    {create_WarpPoint_4, 2681, 1373},
    {create_WarpPoint_5, 3334, 1152},
    {create_WarpPoint_7, 3988, 1166},
    {create_WarpPoint_9, 4642, 1426},
    {create_WarpPoint_11, 5295, 1211},
    {create_WarpPoint_13, 5949, 1307},
    {create_WarpPoint_15, 6603, 1427},
    {create_WarpPoint_17, 7256, 1217},
    {create_WarpPoint_19, 7910, 1426},
    {create_WarpPoint_21, 8564, 1440},
    {create_WarpPoint_22, 9217, 1378},
    {create_WarpPoint_25, 9871, 1157},
    {create_WarpPoint_28, 10525, 1214},
    {create_WarpPoint_31, 11178, 1333},
    {create_WarpPoint_33, 11832, 1258},
    {create_WarpPoint_36, 12486, 1382},
    {create_WarpPoint_40, 13140, 1152},
    {create_CheckpointTrigger_18, 6929, 1384},
    {create_CheckpointPost_3, 6929, 1395},
    {create_SceneryProp_283, 6938, 1429},
    {create_CheckpointPost_5, 6929, 1395},
    {create_Checkpoint_1, 6929, 1404},
    {create_CheckpointTrigger_14, 9520, 1384},
    {create_CheckpointPost_3, 9520, 1395},
    {create_SceneryProp_283, 9529, 1429},
    {create_CheckpointPost_5, 9520, 1395},
    {create_Checkpoint_1, 9520, 1404},
    {create_SceneryProp_130, 1700, 1393},
    {create_SceneryProp_488, 2289, 1315},
    {create_SceneryProp_488, 2878, 1271},
    {create_SceneryProp_488, 3468, 1279},
    {create_SceneryProp_488, 4057, 1443},
    {create_SceneryProp_488, 4647, 1429},
    {create_SceneryProp_488, 5236, 1193},
    {create_SceneryProp_488, 5826, 1334},
    {create_SceneryProp_488, 6415, 1449},
    {create_SceneryProp_477, 7005, 1398},
    {create_SceneryProp_477, 7594, 1217},
    {create_SceneryProp_175, 8184, 1410},
    {create_SceneryProp_174, 8773, 1207},
    {create_SceneryProp_67, 9363, 1252},
    {create_SceneryProp_67, 9952, 1460},
    {create_SceneryProp_410, 10542, 1351},
    {create_SceneryProp_63, 11131, 1423},
    {create_SceneryProp_405, 11721, 1406},
    {create_SceneryProp_405, 12310, 1314},
    {create_SceneryProp_480, 12900, 1228},
    {create_PatrolZone_60, 7616, 1632},
    {create_PatrolZone_60, 7672, 1958},
    {create_PatrolZone_38, 7728, 2284},
    {create_PatrolZone_42, 7785, 2610},
    {create_PatrolZone_50, 7841, 1818},
    {create_PatrolZone_51, 7897, 2144},
    {create_PatrolZone_52, 7954, 2470},
    {create_PatrolZone_54, 8010, 1678},
    {create_PatrolZone_55, 8066, 2004},
    {create_PatrolZone_57, 8123, 2331},
    {create_PatrolZone_58, 8179, 2657},
    {create_PatrolZone_61, 8235, 1865},
    {create_PatrolZone_62, 8292, 2191},
    {create_PatrolZone_63, 8348, 2517},
    {create_PatrolZone_64, 8404, 1725},
    {create_PatrolZone_66, 8461, 2051},
    {create_PatrolZone_67, 8517, 2377},
    {create_PatrolZone_68, 8573, 2704},
    {create_PatrolZone_71, 8630, 1911},
    {create_PatrolZone_72, 8686, 2237},
    {create_PatrolZone_73, 8742, 2564},
    {create_PatrolZone_76, 8799, 1771},
    {create_PatrolZone_77, 8855, 2098},
    {create_PatrolZone_78, 8912, 2424},
    {create_Stage33Post_2, 2720, 1631},
    {create_Stage33Post_2, 3650, 1631},
    {create_Stage33Post_2, 4560, 1631},
    {create_Stage33Post_3, 6010, 1631},
    {create_Stage33Post_1, 12980, 1210},
    {create_BgLandmark_20, 8256, 3120},
    {create_JumpThruPlatform_64, 8256, 3186},
    {create_NarlingSpawnerPartB_1, 6614, 1263},
    {create_NarlingSpawnerPartA_1, 6627, 1265},
    {create_NarlingSpawnerPartC_1, 6641, 1259},
    {create_NarlingSpawner_6, 6625, 1180},
    {create_NarlingSpawnerPartB_1, 6513, 1263},
    {create_NarlingSpawnerPartA_1, 6526, 1265},
    {create_NarlingSpawnerPartC_1, 6540, 1259},
    {create_NarlingSpawner_5, 6524, 1180},
    {create_NarlingSpawnerPartB_1, 6715, 1263},
    {create_NarlingSpawnerPartA_1, 6728, 1265},
    {create_NarlingSpawnerPartC_1, 6742, 1259},
    {create_NarlingSpawner_5, 6726, 1180},
    {create_Mortar_4, 11858, 1345},
    {create_Mortar_3, 11200, 1569},
    {create_Mortar_6, 9984, 1090},
    {create_SinkProp_5, 8200, 1690},
    {create_Collectible_15, 3180, 1250, on_created_Collectible},
    {create_Collectible_16, 6150, 1180, on_created_Collectible},
    {create_Collectible_17, 8330, 3100, on_created_Collectible},
    {create_Collectible_20, 10420, 2010, on_created_Collectible},
    {create_Collectible_19, 12280, 1080, on_created_Collectible},
    {create_Door_11, 10990, 1552},
    {create_KeyLock_4, 10960, 1552},
    {create_WallDecal_100, 2050, 1420},
    {create_WallDecal_125, 7760, 1720},
    {create_WallDecal_126, 10700, 1500},
    {create_EffectSpawner_6, 7623, 2128},
    {create_EffectSpawner_6, 7727, 2392},
    {create_EffectSpawner_6, 7831, 2656},
    {create_EffectSpawner_6, 7936, 2920},
    {create_EffectSpawner_6, 8040, 2194},
    {create_EffectSpawner_6, 8144, 2458},
    {create_EffectSpawner_6, 8249, 2722},
    {create_EffectSpawner_6, 8353, 2986},
    {create_EffectSpawner_6, 8457, 2260},
    {create_EffectSpawner_6, 8562, 2524},
    {create_EffectSpawner_6, 8666, 2788},
    {create_EffectSpawner_6, 8770, 3053},
    {create_EffectSpawner_6, 8875, 2326},
    {create_EffectSpawner_6, 8979, 2590},
    {create_EffectSpawner_6, 9084, 2854},
    {create_Collectible_114, 1513, 1652, on_created_Collectible},
    {create_JellyBlob_12, 1513, 1653},
    {create_Collectible_114, 1771, 1876, on_created_Collectible},
    {create_JellyBlob_12, 1771, 1877},
    {create_Collectible_114, 1942, 1914, on_created_Collectible},
    {create_JellyBlob_12, 1942, 1915},
    {create_Collectible_114, 2114, 1726, on_created_Collectible},
    {create_JellyBlob_12, 2114, 1727},
    {create_Collectible_114, 2285, 2389, on_created_Collectible},
    {create_JellyBlob_12, 2285, 2390},
    {create_Collectible_114, 2457, 2489, on_created_Collectible},
    {create_JellyBlob_12, 2457, 2490},
    {create_Collectible_114, 2628, 2546, on_created_Collectible},
    {create_JellyBlob_12, 2628, 2547},
    {create_Collectible_114, 2800, 2016, on_created_Collectible},
    {create_JellyBlob_12, 2800, 2017},
    {create_Collectible_114, 2971, 1932, on_created_Collectible},
    {create_JellyBlob_12, 2971, 1933},
    {create_Collectible_114, 3142, 2043, on_created_Collectible},
    {create_JellyBlob_12, 3142, 2044},
    {create_Collectible_114, 3314, 2477, on_created_Collectible},
    {create_JellyBlob_12, 3314, 2478},
    {create_Collectible_114, 3485, 2030, on_created_Collectible},
    {create_JellyBlob_12, 3485, 2031},
    {create_Collectible_114, 3657, 2391, on_created_Collectible},
    {create_JellyBlob_12, 3657, 2392},
    {create_Collectible_114, 3828, 2110, on_created_Collectible},
    {create_JellyBlob_12, 3828, 2111},
    {create_Collectible_114, 4000, 2427, on_created_Collectible},
    {create_JellyBlob_12, 4000, 2428},
    {create_Collectible_114, 4171, 1988, on_created_Collectible},
    {create_JellyBlob_12, 4171, 1989},
    {create_Collectible_114, 4342, 2695, on_created_Collectible},
    {create_JellyBlob_14, 4342, 2696},
    {create_Collectible_114, 4514, 2292, on_created_Collectible},
    {create_JellyBlob_14, 4514, 2293},
    {create_Collectible_114, 4685, 2345, on_created_Collectible},
    {create_JellyBlob_14, 4685, 2346},
    {create_Collectible_114, 4857, 2459, on_created_Collectible},
    {create_JellyBlob_14, 4857, 2460},
    {create_Collectible_114, 5028, 2418, on_created_Collectible},
    {create_JellyBlob_14, 5028, 2419},
    {create_Collectible_114, 5200, 2739, on_created_Collectible},
    {create_JellyBlob_14, 5200, 2740},
    {create_Collectible_114, 5371, 1781, on_created_Collectible},
    {create_JellyBlob_14, 5371, 1782},
    {create_Collectible_114, 5542, 2272, on_created_Collectible},
    {create_JellyBlob_14, 5542, 2273},
    {create_Collectible_114, 5714, 2703, on_created_Collectible},
    {create_JellyBlob_14, 5714, 2704},
    {create_Collectible_114, 5885, 1760, on_created_Collectible},
    {create_JellyBlob_14, 5885, 1761},
    {create_Collectible_114, 6057, 1694, on_created_Collectible},
    {create_JellyBlob_14, 6057, 1695},
    {create_Collectible_114, 6228, 1665, on_created_Collectible},
    {create_JellyBlob_14, 6228, 1666},
    {create_Collectible_114, 6400, 2589, on_created_Collectible},
    {create_JellyBlob_14, 6400, 2590},
    {create_Collectible_114, 6571, 1974, on_created_Collectible},
    {create_JellyBlob_13, 6571, 1975},
    {create_Collectible_114, 6742, 2350, on_created_Collectible},
    {create_JellyBlob_13, 6742, 2351},
    {create_Collectible_114, 6914, 2765, on_created_Collectible},
    {create_JellyBlob_13, 6914, 2766},
    {create_Collectible_114, 7085, 2107, on_created_Collectible},
    {create_JellyBlob_13, 7085, 2108},
    {create_Collectible_114, 7257, 2368, on_created_Collectible},
    {create_JellyBlob_13, 7257, 2369},
    {create_Collectible_114, 7428, 2179, on_created_Collectible},
    {create_JellyBlob_13, 7428, 2180},
    {create_Collectible_114, 7600, 2762, on_created_Collectible},
    {create_JellyBlob_13, 7600, 2763},
    {create_Collectible_114, 7771, 2584, on_created_Collectible},
    {create_JellyBlob_13, 7771, 2585},
    {create_Collectible_114, 7942, 2404, on_created_Collectible},
    {create_JellyBlob_13, 7942, 2405},
    {create_Collectible_114, 8114, 2449, on_created_Collectible},
    {create_JellyBlob_13, 8114, 2450},
    {create_Collectible_114, 8285, 2040, on_created_Collectible},
    {create_JellyBlob_13, 8285, 2041},
    {create_Collectible_114, 8457, 2235, on_created_Collectible},
    {create_JellyBlob_13, 8457, 2236},
    {create_Collectible_114, 8628, 1856, on_created_Collectible},
    {create_JellyBlob_13, 8628, 1857},
    {create_Collectible_114, 8800, 2332, on_created_Collectible},
    {create_JellyBlob_13, 8800, 2333},
    {create_Collectible_114, 8971, 2289, on_created_Collectible},
    {create_JellyBlob_13, 8971, 2290},
    {create_Collectible_114, 9142, 2048, on_created_Collectible},
    {create_JellyBlob_13, 9142, 2049},
    {create_Collectible_114, 9314, 1916, on_created_Collectible},
    {create_JellyBlob_13, 9314, 1917},
    {create_Collectible_114, 9485, 1687, on_created_Collectible},
    {create_JellyBlob_13, 9485, 1688},
    {create_Collectible_114, 9657, 2351, on_created_Collectible},
    {create_JellyBlob_15, 9657, 2352},
    {create_Collectible_114, 9828, 1747, on_created_Collectible},
    {create_JellyBlob_15, 9828, 1748},
    {create_Collectible_114, 10000, 2135, on_created_Collectible},
    {create_JellyBlob_15, 10000, 2136},
    {create_Collectible_114, 10171, 2233, on_created_Collectible},
    {create_JellyBlob_15, 10171, 2234},
    {create_Collectible_114, 10342, 2296, on_created_Collectible},
    {create_JellyBlob_15, 10342, 2297},
    {create_Collectible_114, 10514, 2000, on_created_Collectible},
    {create_JellyBlob_15, 10514, 2001},
    {create_Collectible_114, 10685, 2118, on_created_Collectible},
    {create_JellyBlob_15, 10685, 2119},
    {create_Collectible_114, 10857, 2402, on_created_Collectible},
    {create_JellyBlob_15, 10857, 2403},
    {create_Collectible_114, 11028, 2427, on_created_Collectible},
    {create_JellyBlob_15, 11028, 2428},
    {create_Collectible_114, 11200, 2766, on_created_Collectible},
    {create_JellyBlob_15, 11200, 2767},
    {create_Collectible_113, 1424, 1495, on_created_Collectible},
    {create_JellyBlob_9, 1424, 1491},
    {create_Collectible_113, 1686, 1208, on_created_Collectible},
    {create_JellyBlob_9, 1686, 1203},
    {create_Collectible_113, 1872, 1140, on_created_Collectible},
    {create_JellyBlob_9, 1872, 1136},
    {create_Collectible_113, 2058, 1460, on_created_Collectible},
    {create_JellyBlob_9, 2058, 1455},
    {create_Collectible_113, 2244, 1302, on_created_Collectible},
    {create_JellyBlob_9, 2244, 1298},
    {create_Collectible_113, 2431, 1492, on_created_Collectible},
    {create_JellyBlob_9, 2431, 1487},
    {create_Collectible_113, 2617, 1549, on_created_Collectible},
    {create_JellyBlob_9, 2617, 1545},
    {create_Collectible_113, 2803, 1385, on_created_Collectible},
    {create_JellyBlob_9, 2803, 1380},
    {create_Collectible_113, 2989, 1387, on_created_Collectible},
    {create_JellyBlob_9, 2989, 1383},
    {create_Collectible_113, 3175, 1163, on_created_Collectible},
    {create_JellyBlob_9, 3175, 1158},
    {create_Collectible_113, 3362, 1445, on_created_Collectible},
    {create_JellyBlob_9, 3362, 1441},
    {create_Collectible_113, 3548, 1594, on_created_Collectible},
    {create_JellyBlob_9, 3548, 1589},
    {create_Collectible_113, 3734, 1457, on_created_Collectible},
    {create_JellyBlob_9, 3734, 1453},
    {create_Collectible_113, 3920, 1373, on_created_Collectible},
    {create_JellyBlob_9, 3920, 1368},
    {create_Collectible_113, 4106, 1473, on_created_Collectible},
    {create_JellyBlob_9, 4106, 1469},
    {create_Collectible_113, 4293, 1421, on_created_Collectible},
    {create_JellyBlob_9, 4293, 1416},
    {create_Collectible_113, 4479, 1446, on_created_Collectible},
    {create_JellyBlob_9, 4479, 1442},
    {create_Collectible_113, 4665, 1177, on_created_Collectible},
    {create_JellyBlob_9, 4665, 1172},
    {create_Collectible_113, 4851, 1479, on_created_Collectible},
    {create_JellyBlob_9, 4851, 1475},
    {create_Collectible_113, 5037, 1322, on_created_Collectible},
    {create_JellyBlob_9, 5037, 1317},
    {create_Collectible_113, 5224, 1242, on_created_Collectible},
    {create_JellyBlob_8, 5224, 1238},
    {create_Collectible_113, 5410, 1310, on_created_Collectible},
    {create_JellyBlob_8, 5410, 1305},
    {create_Collectible_113, 5596, 1294, on_created_Collectible},
    {create_JellyBlob_8, 5596, 1290},
    {create_Collectible_113, 5782, 1150, on_created_Collectible},
    {create_JellyBlob_8, 5782, 1145},
    {create_Collectible_113, 5968, 1239, on_created_Collectible},
    {create_JellyBlob_8, 5968, 1235},
    {create_Collectible_113, 6155, 1377, on_created_Collectible},
    {create_JellyBlob_8, 6155, 1372},
    {create_Collectible_113, 6341, 1452, on_created_Collectible},
    {create_JellyBlob_8, 6341, 1448},
    {create_Collectible_113, 6527, 1154, on_created_Collectible},
    {create_JellyBlob_8, 6527, 1149},
    {create_Collectible_113, 6713, 1462, on_created_Collectible},
    {create_JellyBlob_8, 6713, 1458},
    {create_Collectible_113, 6900, 1316, on_created_Collectible},
    {create_JellyBlob_8, 6900, 1311},
    {create_Collectible_113, 7086, 1333, on_created_Collectible},
    {create_JellyBlob_8, 7086, 1329},
    {create_Collectible_113, 7272, 1446, on_created_Collectible},
    {create_JellyBlob_8, 7272, 1441},
    {create_Collectible_113, 7458, 1341, on_created_Collectible},
    {create_JellyBlob_8, 7458, 1337},
    {create_Collectible_113, 7644, 1488, on_created_Collectible},
    {create_JellyBlob_8, 7644, 1483},
    {create_Collectible_113, 7831, 1449, on_created_Collectible},
    {create_JellyBlob_8, 7831, 1445},
    {create_Collectible_113, 8017, 1234, on_created_Collectible},
    {create_JellyBlob_8, 8017, 1229},
    {create_Collectible_113, 8203, 1352, on_created_Collectible},
    {create_JellyBlob_8, 8203, 1348},
    {create_Collectible_113, 8389, 1604, on_created_Collectible},
    {create_JellyBlob_8, 8389, 1599},
    {create_Collectible_113, 8575, 1163, on_created_Collectible},
    {create_JellyBlob_8, 8575, 1159},
    {create_Collectible_113, 8762, 1344, on_created_Collectible},
    {create_JellyBlob_7, 8762, 1339},
    {create_Collectible_113, 8948, 1222, on_created_Collectible},
    {create_JellyBlob_7, 8948, 1218},
    {create_Collectible_113, 9134, 1160, on_created_Collectible},
    {create_JellyBlob_7, 9134, 1155},
    {create_Collectible_113, 9320, 1617, on_created_Collectible},
    {create_JellyBlob_7, 9320, 1613},
    {create_Collectible_113, 9506, 1389, on_created_Collectible},
    {create_JellyBlob_7, 9506, 1384},
    {create_Collectible_113, 9693, 1254, on_created_Collectible},
    {create_JellyBlob_7, 9693, 1250},
    {create_Collectible_113, 9879, 1341, on_created_Collectible},
    {create_JellyBlob_7, 9879, 1336},
    {create_Collectible_113, 10065, 1526, on_created_Collectible},
    {create_JellyBlob_7, 10065, 1522},
    {create_Collectible_113, 10251, 1237, on_created_Collectible},
    {create_JellyBlob_7, 10251, 1232},
    {create_Collectible_113, 10437, 1425, on_created_Collectible},
    {create_JellyBlob_7, 10437, 1421},
    {create_Collectible_113, 10624, 1438, on_created_Collectible},
    {create_JellyBlob_7, 10624, 1433},
    {create_Collectible_113, 10810, 1493, on_created_Collectible},
    {create_JellyBlob_7, 10810, 1489},
    {create_Collectible_103, 2401, 1592, on_created_Collectible},
    {create_JellyBlob_9, 2401, 1588},
    {create_Collectible_103, 11182, 1355, on_created_Collectible},
    {create_JellyBlob_7, 11182, 1351},
    {create_Collectible_103, 11368, 1492, on_created_Collectible},
    {create_JellyBlob_7, 11368, 1487},
    {create_Collectible_103, 11555, 1512, on_created_Collectible},
    {create_JellyBlob_7, 11555, 1508},
    {create_Collectible_103, 11741, 1304, on_created_Collectible},
    {create_JellyBlob_7, 11741, 1299},
    {create_Collectible_103, 11927, 1271, on_created_Collectible},
    {create_JellyBlob_7, 11927, 1267},
    {create_Collectible_100, 12390, 1126, on_created_Collectible},
    {create_JellyBlob_9, 12390, 1122},
    {create_Collectible_106, 12454, 1142, on_created_Collectible},
    {create_JellyBlob_8, 12454, 1137},
};
static_assert(std::size(stage_bg_run) == 442);

// Layer 11 "Earth".
const LayoutPlacement earth_run[] = {
    {create_DirtW3_9, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_CommonParticlesB_1, 663, 1338},
    {create_CommonParticles_1, 791, 1338},
    {create_Collectible_91, 1180, 1620, on_created_Collectible},
    {create_Collectible_32, 1225, 1632, on_created_Collectible},
    {create_Collectible_91, 1270, 1644, on_created_Collectible},
    {create_Collectible_32, 1315, 1656, on_created_Collectible},
    {create_Collectible_91, 1360, 1668, on_created_Collectible},
    {create_Collectible_32, 1405, 1680, on_created_Collectible},
    {create_Collectible_91, 1450, 1692, on_created_Collectible},
    {create_Collectible_32, 1495, 1704, on_created_Collectible},
    {create_Collectible_91, 1540, 1716, on_created_Collectible},
    {create_Collectible_32, 1585, 1728, on_created_Collectible},
    {create_Collectible_91, 1630, 1740, on_created_Collectible},
    {create_Collectible_32, 1675, 1752, on_created_Collectible},
    {create_Collectible_56, 1740, 1780, on_created_Collectible},
    {create_Collectible_32, 2100, 1700, on_created_Collectible},
    {create_Collectible_91, 2144, 1720, on_created_Collectible},
    {create_Collectible_32, 2188, 1740, on_created_Collectible},
    {create_Collectible_91, 2232, 1760, on_created_Collectible},
    {create_Collectible_32, 2276, 1780, on_created_Collectible},
    {create_Collectible_91, 2320, 1800, on_created_Collectible},
    {create_Collectible_32, 2364, 1820, on_created_Collectible},
    {create_Collectible_91, 2408, 1840, on_created_Collectible},
    {create_Collectible_32, 2452, 1860, on_created_Collectible},
    {create_Collectible_91, 2496, 1880, on_created_Collectible},
    {create_Collectible_32, 2540, 1900, on_created_Collectible},
    {create_Collectible_91, 2584, 1920, on_created_Collectible},
    {create_Collectible_46, 2628, 1940, on_created_Collectible},
    {create_Collectible_91, 2900, 1650, on_created_Collectible},
    {create_Collectible_32, 2946, 1680, on_created_Collectible},
    {create_Collectible_91, 2992, 1710, on_created_Collectible},
    {create_Collectible_32, 3038, 1740, on_created_Collectible},
    {create_Collectible_91, 3084, 1770, on_created_Collectible},
    {create_Collectible_32, 3130, 1800, on_created_Collectible},
    {create_Collectible_91, 3176, 1830, on_created_Collectible},
    {create_Collectible_32, 3222, 1860, on_created_Collectible},
    {create_Collectible_91, 3268, 1890, on_created_Collectible},
    {create_Collectible_32, 3314, 1920, on_created_Collectible},
    {create_Collectible_91, 3360, 1950, on_created_Collectible},
    {create_Collectible_32, 3406, 1980, on_created_Collectible},
    {create_Collectible_91, 3452, 2010, on_created_Collectible},
    {create_Collectible_32, 3498, 2040, on_created_Collectible},
    {create_Collectible_46, 3544, 2070, on_created_Collectible},
    {create_Collectible_32, 3700, 1640, on_created_Collectible},
    {create_Collectible_91, 3742, 1658, on_created_Collectible},
    {create_Collectible_32, 3784, 1676, on_created_Collectible},
    {create_Collectible_91, 3826, 1694, on_created_Collectible},
    {create_Collectible_32, 3868, 1712, on_created_Collectible},
    {create_Collectible_91, 3910, 1730, on_created_Collectible},
    {create_Collectible_32, 3952, 1748, on_created_Collectible},
    {create_Collectible_91, 3994, 1766, on_created_Collectible},
    {create_Collectible_32, 4036, 1784, on_created_Collectible},
    {create_Collectible_91, 4078, 1802, on_created_Collectible},
    {create_Collectible_32, 4120, 1820, on_created_Collectible},
    {create_Collectible_91, 4162, 1838, on_created_Collectible},
    {create_Collectible_46, 4204, 1856, on_created_Collectible},
    {create_Collectible_91, 4500, 1660, on_created_Collectible},
    {create_Collectible_32, 4545, 1675, on_created_Collectible},
    {create_Collectible_91, 4590, 1690, on_created_Collectible},
    {create_Collectible_32, 4635, 1705, on_created_Collectible},
    {create_Collectible_91, 4680, 1720, on_created_Collectible},
    {create_Collectible_32, 4725, 1735, on_created_Collectible},
    {create_Collectible_91, 4770, 1750, on_created_Collectible},
    {create_Collectible_32, 4815, 1765, on_created_Collectible},
    {create_Collectible_91, 4860, 1780, on_created_Collectible},
    {create_Collectible_32, 4905, 1795, on_created_Collectible},
    {create_Collectible_91, 5693, 1638, on_created_Collectible},
    {create_Collectible_32, 5724, 1674, on_created_Collectible},
    {create_Collectible_91, 5732, 1719, on_created_Collectible},
    {create_Collectible_32, 5706, 1757, on_created_Collectible},
    {create_Collectible_91, 5656, 1762, on_created_Collectible},
    {create_Collectible_32, 5608, 1740, on_created_Collectible},
    {create_Collectible_91, 5576, 1703, on_created_Collectible},
    {create_Collectible_32, 5595, 1660, on_created_Collectible},
    {create_Collectible_91, 5639, 1634, on_created_Collectible},
    {create_Collectible_61, 5689, 1709, on_created_Collectible},
    {create_Collectible_61, 5633, 1697, on_created_Collectible},
    {create_Collectible_61, 5670, 1678, on_created_Collectible},
    {create_Collectible_24, 6380, 1960, on_created_Collectible},
    {create_Collectible_32, 7000, 1700, on_created_Collectible},
    {create_Collectible_91, 7040, 1740, on_created_Collectible},
    {create_Collectible_32, 7080, 1780, on_created_Collectible},
    {create_Collectible_91, 7120, 1820, on_created_Collectible},
    {create_Collectible_32, 7160, 1860, on_created_Collectible},
    {create_Collectible_91, 7200, 1900, on_created_Collectible},
    {create_Collectible_32, 7240, 1940, on_created_Collectible},
    {create_Collectible_91, 7280, 1980, on_created_Collectible},
    {create_Collectible_32, 7320, 2020, on_created_Collectible},
    {create_Collectible_91, 7360, 2060, on_created_Collectible},
    {create_Collectible_46, 7400, 2100, on_created_Collectible},
    {create_Collectible_52, 8031, 3135, on_created_Collectible},
    {create_Collectible_41, 8620, 2900, on_created_Collectible},
    {create_Collectible_41, 9160, 2400, on_created_Collectible},
    {create_Collectible_91, 9600, 1720, on_created_Collectible},
    {create_Collectible_32, 9648, 1730, on_created_Collectible},
    {create_Collectible_91, 9696, 1740, on_created_Collectible},
    {create_Collectible_32, 9744, 1750, on_created_Collectible},
    {create_Collectible_91, 9792, 1760, on_created_Collectible},
    {create_Collectible_32, 9840, 1770, on_created_Collectible},
    {create_Collectible_91, 9888, 1780, on_created_Collectible},
    {create_Collectible_32, 9936, 1790, on_created_Collectible},
    {create_Collectible_91, 9984, 1800, on_created_Collectible},
    {create_Collectible_32, 10032, 1810, on_created_Collectible},
    {create_Collectible_46, 10080, 1820, on_created_Collectible},
    {create_Collectible_56, 10240, 2020, on_created_Collectible},
    {create_Collectible_32, 10500, 1700, on_created_Collectible},
    {create_Collectible_91, 10545, 1725, on_created_Collectible},
    {create_Collectible_32, 10590, 1750, on_created_Collectible},
    {create_Collectible_91, 10635, 1775, on_created_Collectible},
    {create_Collectible_32, 10680, 1800, on_created_Collectible},
    {create_Collectible_91, 10725, 1825, on_created_Collectible},
    {create_Collectible_32, 10770, 1850, on_created_Collectible},
    {create_Collectible_91, 10815, 1875, on_created_Collectible},
    {create_Collectible_32, 10860, 1900, on_created_Collectible},
    {create_Collectible_91, 10905, 1925, on_created_Collectible},
    {create_Collectible_32, 10950, 1950, on_created_Collectible},
    {create_Collectible_91, 10995, 1975, on_created_Collectible},
    {create_Collectible_46, 11040, 2000, on_created_Collectible},
    {create_Collectible_91, 11300, 1600, on_created_Collectible},
    {create_Collectible_32, 11344, 1580, on_created_Collectible},
    {create_Collectible_91, 11388, 1560, on_created_Collectible},
    {create_Collectible_32, 11432, 1540, on_created_Collectible},
    {create_Collectible_91, 11476, 1520, on_created_Collectible},
    {create_Collectible_32, 11520, 1500, on_created_Collectible},
    {create_Collectible_91, 11564, 1480, on_created_Collectible},
    {create_Collectible_32, 11608, 1460, on_created_Collectible},
    {create_Collectible_46, 11652, 1440, on_created_Collectible},
    {create_Collectible_56, 12300, 1250, on_created_Collectible},
    {create_Collectible_32, 11900, 1400, on_created_Collectible},
    {create_Collectible_91, 11948, 1385, on_created_Collectible},
    {create_Collectible_32, 11996, 1370, on_created_Collectible},
    {create_Collectible_91, 12044, 1355, on_created_Collectible},
    {create_Collectible_32, 12092, 1340, on_created_Collectible},
    {create_Collectible_91, 12140, 1325, on_created_Collectible},
    {create_Collectible_32, 12188, 1310, on_created_Collectible},
    {create_Collectible_91, 12236, 1295, on_created_Collectible},
    {create_Collectible_32, 12284, 1280, on_created_Collectible},
    {create_Collectible_91, 12332, 1265, on_created_Collectible},
    {create_Collectible_32, 12380, 1250, on_created_Collectible},
    {create_Collectible_91, 12428, 1235, on_created_Collectible},
    {create_Collectible_46, 12476, 1220, on_created_Collectible},
    {create_Collectible_91, 12000, 1550, on_created_Collectible},
    {create_Collectible_32, 12048, 1555, on_created_Collectible},
    {create_Collectible_91, 12096, 1560, on_created_Collectible},
    {create_Collectible_32, 12144, 1565, on_created_Collectible},
    {create_Collectible_91, 12192, 1570, on_created_Collectible},
    {create_Collectible_32, 12240, 1575, on_created_Collectible},
    {create_Collectible_91, 12288, 1580, on_created_Collectible},
    {create_Collectible_32, 12336, 1585, on_created_Collectible},
    {create_Collectible_91, 12384, 1590, on_created_Collectible},
    {create_Collectible_32, 12432, 1595, on_created_Collectible},
    {create_Collectible_46, 12480, 1600, on_created_Collectible},
    {create_Collectible_56, 12485, 1179, on_created_Collectible},
    {create_Collectible_91, 3000, 2400, on_created_Collectible},
    {create_Collectible_32, 3045, 2420, on_created_Collectible},
    {create_Collectible_91, 3090, 2440, on_created_Collectible},
    {create_Collectible_32, 3135, 2460, on_created_Collectible},
    {create_Collectible_91, 3180, 2480, on_created_Collectible},
    {create_Collectible_32, 3225, 2500, on_created_Collectible},
    {create_Collectible_91, 3270, 2520, on_created_Collectible},
    {create_Collectible_32, 3315, 2540, on_created_Collectible},
    {create_Collectible_46, 3360, 2560, on_created_Collectible},
    {create_Collectible_32, 600, 1700, on_created_Collectible},
    {create_Collectible_91, 645, 1690, on_created_Collectible},
    {create_Collectible_32, 690, 1680, on_created_Collectible},
    {create_Collectible_91, 735, 1670, on_created_Collectible},
    {create_Collectible_32, 780, 1660, on_created_Collectible},
    {create_Collectible_91, 825, 1650, on_created_Collectible},
    {create_Collectible_32, 870, 1640, on_created_Collectible},
    {create_Collectible_91, 915, 1630, on_created_Collectible},
    {create_Collectible_32, 960, 1620, on_created_Collectible},
    {create_Collectible_46, 1005, 1610, on_created_Collectible},
    {create_Collectible_32, 4300, 2200, on_created_Collectible},
    {create_Collectible_91, 4346, 2222, on_created_Collectible},
    {create_Collectible_32, 4392, 2244, on_created_Collectible},
    {create_Collectible_91, 4438, 2266, on_created_Collectible},
    {create_Collectible_32, 4484, 2288, on_created_Collectible},
    {create_Collectible_91, 4530, 2310, on_created_Collectible},
    {create_Collectible_32, 4576, 2332, on_created_Collectible},
    {create_Collectible_91, 4622, 2354, on_created_Collectible},
    {create_Collectible_32, 4668, 2376, on_created_Collectible},
    {create_Collectible_91, 4714, 2398, on_created_Collectible},
    {create_Collectible_32, 4760, 2420, on_created_Collectible},
    {create_Collectible_46, 543, 1551, on_created_Collectible},
};
static_assert(std::size(earth_run) == 186);

// Layer 12 "Stage".
const LayoutPlacement stage_run[] = {
    {create_Stage32Tilemap_5, 0, 0},
    {create_ScreenFill_2, 0, 0},
    {create_Scenery_44, 10225, 1470},
    {create_Scenery_270, 10224, 1469},
    {create_Breakable_541, 10224, 1474},
    {create_Fish_6, 8028, 1748},
    {create_Fish_1, 8241, 1807},
    {create_Fish_1, 8735, 1860},
    {create_Fish_6, 8488, 1976},
    {create_Fish_2, 8628, 2109},
    {create_Fish_7, 8061, 2195},
    {create_Fish_7, 8553, 2275},
    {create_Fish_3, 8400, 2348},
    {create_Fish_3, 8171, 2447},
    {create_Fish_8, 8315, 2532},
    {create_Fish_2, 8218, 2039},
    {create_Fish_6, 7898, 1919},
    {create_Fish_3, 8451, 2636},
    {create_FlagSocket_1, 13298, 1219},
    {create_Flag_1, 13298, 1219},
    {create_GoalFlag_1, 13294, 1167},
    {create_PanicNarling_1, 12080, 1346},
    {create_PanicNarling_10, 12152, 1346},
    {create_PanicNarling_1, 8240, 1596},
    {create_QuimboBox2_1, 717, 1353},
    {create_QuimboBox_1, 717, 1353},
    {create_QuimboDrill_1, 717, 1353, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 710, 1353},
    {create_CameraFocus_1, 736, 1322},
    {create_GrappleMarker2_1, 709, 1262},
    {create_ObjectType60_1, 709, 1270},
    {create_GrappleChain2_1, 756, 1270},
    {create_GrappleChainEnd_1, 731, 1293},
    {create_SinkProp_4, 8263, 1679},
    {create_Solid_165, 8049, 1600},
    {create_Solid_93, 8386, 1586},
    {create_Solid_40, 8367, 1600},
    {create_Solid_20, 8049, 1592},
    {create_Solid_18, 8427, 1586},
    {create_Solid_129, 8435, 1600},
    {create_Solid_160, 8099, 1614},
    {create_Solid_9, 8049, 1614},
    {create_Solid_84, 8086, 1636},
    {create_Solid_29, 8099, 1700},
    {create_Solid_26, 8086, 1614},
    {create_Chain_6, 8256, 1596},
    {create_Solid_25, 8185, 3087},
    {create_Solid_30, 8185, 3087},
    {create_Solid_25, 8316, 3087},
    {create_Solid_134, 8196, 3073},
    {create_Solid_24, 8316, 3073},
    {create_Solid_43, 8301, 3059},
    {create_Solid_123, 8211, 3059},
    {create_Solid_32, 8196, 3073},
    {create_Solid_28, 8211, 3059},
    {create_Solid_79, 8266, 3046},
    {create_Solid_54, 8246, 3046},
};
static_assert(std::size(stage_run) == 57);

// Layer 13 "Water".
const LayoutPlacement water_run[] = {
    {create_CommonPanel_22, 0, 1664},
    {create_Water_15, 0, 1632},
    {create_WaterBody_27, -22, 1631},
    {create_WaterBody_26, -15, 1631},
    {create_WaterSurface_1, 1187, 1632},
    {create_WaterTiles_4, 0, 0},
    {create_BgLandmark_21, 8256, 3120},
    {create_WaterBody_2, 8191, 3189},
    {create_WaterBody_3, 8198, 3189},
};
static_assert(std::size(water_run) == 9);

// Layer 14 "Overlay".
const LayoutPlacement overlay_run[] = {
    {create_CommonPanel_21, 0, 2345},
    {create_CommonPanel_20, 0, 2607},
    {create_DriftBgB_15, -20, -120},
    {create_CameraZone_1201, 2256, 1632},
    {create_CameraZone_733, 688, 1392},
    {create_CameraZone_710, 1040, 1760},
    {create_CameraZone_735, 1040, 1472},
    {create_CameraZone_505, 1328, 1568},
    {create_CameraZone_505, 1328, 1568},
    {create_TallZone_86, 2112, 1864},
    {create_TallZone_101, 5840, 1864},
    {create_TallZone_83, 3600, 2000},
    {create_TallZone_1, 2864, 1928},
    {create_CameraZone_751, 4880, 1536},
    {create_CameraZone_872, 4480, 1600},
    {create_CameraZone_873, 5984, 1296},
    {create_CameraZone_1175, 3664, 1632},
    {create_TallZone_1, 4336, 1928},
    {create_CameraZone_963, 7728, 2400},
    {create_CameraZone_1019, 9200, 1296},
    {create_CameraZone_1005, 7232, 1296},
    {create_CameraZone_435, 7616, 1232},
    {create_CameraZone_378, 7616, 1792},
    {create_CameraZone_908, 8240, 2592},
    {create_CameraZone_1111, 8896, 2592},
    {create_CameraZone_1176, 8304, 1296},
    {create_TallZone_6, 9296, 2704},
    {create_CameraZone_947, 7728, 2000},
    {create_TallZone_5, 7472, 2736},
    {create_IntervalMarker_38, 8048, 2160},
    {create_IntervalMarker_36, 8064, 2512},
    {create_IntervalMarker_39, 8304, 1888},
    {create_IntervalMarker_34, 8640, 2464},
    {create_IntervalMarker_32, 8624, 2160},
    {create_CameraZone_463, 6320, 1760},
    {create_CameraZone_292, 6272, 1200},
    {create_CameraZone_291, 6400, 1088},
    {create_CameraZone_99, 5072, 1568},
    {create_CameraZone_155, 5120, 1600},
    {create_CameraZone_830, 5360, 1632},
    {create_CameraZone_429, 5664, 1632},
    {create_CameraZone_152, 5120, 1152},
    {create_CameraZone_829, 5360, 1184},
    {create_CameraZone_1103, 4672, 1088},
    {create_CameraZone_398, 5716.02050781, 1395.97924805},
    {create_CameraZone_513, 5567.97851562, 1247.97924805},
    {create_CameraZone_646, 6608, 1232},
    {create_CameraZone_275, 6816, 1584},
    {create_CameraZone_202, 6416, 1568},
    {create_CameraZone_451, 6832, 1792},
    {create_CameraZone_434, 6848, 1088},
    {create_CameraZone_520, 9631.5, 1616},
    {create_CameraZone_510, 9616, 1136},
    {create_CameraZone_893, 9744, 1856},
    {create_CameraZone_526, 9888, 1632},
    {create_CameraZone_464, 9840, 1472},
    {create_CameraZone_508, 9840, 1056},
    {create_CameraZone_1138, 12896, 1072},
    {create_CameraZone_824, 12208, 1046},
    {create_CameraZone_743, 11824, 1120},
    {create_CameraZone_1110, 11584, 1632},
    {create_CameraZone_962, 12272, 1632},
    {create_CameraZone_918, 12256, 1302},
    {create_TallZone_92, 8384, 3344},
    {create_LightGlow_64, 8183, 3187},
    {create_LightGlow_64, 8168, 3135},
    {create_LightGlow_64, 8183, 3093},
    {create_LightGlow_64, 8215, 3059},
    {create_LightGlow_64, 8256, 3050},
    {create_LightGlow_64, 8298, 3058},
    {create_LightGlow_64, 8330, 3093},
    {create_LightGlow_64, 8341, 3136},
    {create_LightGlow_64, 8327, 3184},
    {create_LightGlow_64, 8258, 3107},
    {create_LightGlow_64, 8258, 3176},
    {create_CameraZone_906, 10192, 1008},
    {create_CameraZone_511, 10672, 1136},
    {create_CameraZone_290, 10496, 1072},
    {create_CameraZone_264, 10592, 1648},
    {create_CameraZone_403, 10432, 1568},
    {create_CameraZone_171, 10384, 1424},
    {create_CameraZone_717, 10160, 1472},
    {create_CameraZone_670, 10176, 1744},
    {create_CameraZone_669, 10496, 2048},
    {create_CameraZone_671, 10176, 2032},
    {create_CameraZone_381, 10432, 1856},
    {create_CameraZone_124, 10496, 1744},
    {create_CameraZone_119, 10432, 1728},
    {create_CameraZone_107, 10384.3632812, 1711.63598633},
    {create_CameraZone_160, 10343.8691406, 1752.13183594},
    {create_CameraZone_105, 10442.390625, 1753.98510742},
    {create_CameraZone_106, 10415.296875, 1792.40771484},
    {create_CameraZone_240, 10592, 1856},
    {create_CameraZone_156, 10688, 1920},
    {create_CameraZone_159, 10752, 1872},
    {create_CameraZone_805, 10976, 1520},
    {create_TallZone_55, 11536, 1888},
    {create_TallZone_24, 12304, 1888},
    {create_TallZone_71, 10592, 2176},
    {create_TallZone_2, 11184, 2064},
    {create_CollectibleZone_21, 1968, 1648},
    {create_CollectibleZone_17, 5648, 1696},
    {create_LargeZone_25, 6624, 1555},
    {create_AnchoredZone_51, 12344, 1824},
    {create_ZoneAnchor_1, 12344, 1792},
    {create_AnchoredZone_89, 11776, 1824},
    {create_ZoneAnchor_1, 11774, 1792},
    {create_AnchoredZone_89, 11648, 1824},
    {create_ZoneAnchor_1, 11649, 1792},
    {create_AnchoredZone_89, 11520, 1824},
    {create_ZoneAnchor_1, 11524, 1792},
    {create_AnchoredZone_89, 11392, 1824},
    {create_ZoneAnchor_1, 11388, 1792},
    {create_AnchoredZone_89, 11264, 1824},
    {create_ZoneAnchor_1, 11263, 1792},
    {create_AnchoredZone_24, 11168, 1792},
    {create_ZoneAnchor_1, 11170, 1760},
    {create_AnchoredZone_133, 11136, 1856},
    {create_ZoneAnchor_1, 11141, 1824},
    {create_AnchoredZone_133, 11136, 1968},
    {create_ZoneAnchor_1, 11133, 1936},
    {create_AnchoredZone_24, 11136, 2080},
    {create_ZoneAnchor_1, 11136, 2048},
    {create_AnchoredZone_27, 11040, 2112},
    {create_ZoneAnchor_1, 11043, 2080},
    {create_AnchoredZone_27, 10912, 2112},
    {create_ZoneAnchor_1, 10907, 2080},
    {create_AnchoredZone_27, 10784, 2112},
    {create_ZoneAnchor_1, 10782, 2080},
    {create_AnchoredZone_27, 10656, 2112},
    {create_ZoneAnchor_1, 10657, 2080},
    {create_AnchoredZone_27, 10528, 2112},
    {create_ZoneAnchor_1, 10532, 2080},
    {create_AnchoredZone_27, 10400, 2112},
    {create_ZoneAnchor_1, 10396, 2080},
    {create_AnchoredZone_27, 10272, 2112},
    {create_ZoneAnchor_1, 10271, 2080},
    {create_AnchoredZone_27, 10144, 2112},
    {create_ZoneAnchor_1, 10146, 2080},
    {create_AnchoredZone_51, 9248, 2176},
    {create_ZoneAnchor_1, 9253, 2144},
    {create_AnchoredZone_27, 7680, 3296},
    {create_ZoneAnchor_1, 7677, 3264},
    {create_AnchoredZone_27, 7808, 3296},
    {create_ZoneAnchor_1, 7808, 3264},
    {create_AnchoredZone_27, 7936, 3296},
    {create_ZoneAnchor_1, 7939, 3264},
    {create_AnchoredZone_27, 8064, 3296},
    {create_ZoneAnchor_1, 8059, 3264},
    {create_AnchoredZone_27, 8192, 3296},
    {create_ZoneAnchor_1, 8190, 3264},
    {create_AnchoredZone_27, 8320, 3296},
    {create_ZoneAnchor_1, 8321, 3264},
    {create_AnchoredZone_27, 8448, 3296},
    {create_ZoneAnchor_1, 8452, 3264},
    {create_AnchoredZone_27, 8576, 3296},
    {create_ZoneAnchor_1, 8572, 3264},
    {create_AnchoredZone_27, 8704, 3296},
    {create_ZoneAnchor_1, 8703, 3264},
    {create_AnchoredZone_27, 8832, 3296},
    {create_ZoneAnchor_1, 8834, 3264},
    {create_AnchoredZone_79, 8960, 3296},
    {create_ZoneAnchor_1, 8965, 3264},
    {create_AnchoredZone_93, 9088, 3296},
    {create_ZoneAnchor_1, 9085, 3264},
    {create_AnchoredZone_98, 9248, 2304},
    {create_ZoneAnchor_1, 9216, 2304},
    {create_AnchoredZone_150, 9248, 2432},
    {create_ZoneAnchor_1, 9216, 2432},
    {create_AnchoredZone_89, 9248, 2560},
    {create_ZoneAnchor_1, 9216, 2560},
    {create_AnchoredZone_89, 9248, 2688},
    {create_ZoneAnchor_1, 9216, 2688},
    {create_AnchoredZone_89, 9248, 2816},
    {create_ZoneAnchor_1, 9216, 2816},
    {create_AnchoredZone_89, 9248, 2944},
    {create_ZoneAnchor_1, 9216, 2944},
    {create_AnchoredZone_89, 9248, 3072},
    {create_ZoneAnchor_1, 9216, 3072},
    {create_AnchoredZone_52, 7520, 2368},
    {create_ZoneAnchor_1, 7552, 2368},
    {create_AnchoredZone_109, 7520, 2496},
    {create_ZoneAnchor_1, 7552, 2496},
    {create_AnchoredZone_28, 7520, 2624},
    {create_ZoneAnchor_1, 7552, 2624},
    {create_AnchoredZone_89, 7520, 2752},
    {create_ZoneAnchor_1, 7552, 2752},
    {create_AnchoredZone_89, 7520, 2880},
    {create_ZoneAnchor_1, 7552, 2880},
    {create_AnchoredZone_89, 7520, 3008},
    {create_ZoneAnchor_1, 7552, 3008},
    {create_AnchoredZone_89, 7520, 3136},
    {create_ZoneAnchor_1, 7552, 3136},
    {create_AnchoredZone_89, 7264, 1952},
    {create_ZoneAnchor_1, 7262, 1920},
    {create_AnchoredZone_89, 7136, 1952},
    {create_ZoneAnchor_1, 7137, 1920},
    {create_AnchoredZone_89, 7008, 1952},
    {create_ZoneAnchor_1, 7012, 1920},
    {create_AnchoredZone_89, 6880, 1952},
    {create_ZoneAnchor_1, 6876, 1920},
    {create_AnchoredZone_89, 6752, 1952},
    {create_ZoneAnchor_1, 6751, 1920},
    {create_AnchoredZone_89, 6624, 1952},
    {create_ZoneAnchor_1, 6626, 1920},
    {create_AnchoredZone_89, 6496, 1952},
    {create_ZoneAnchor_1, 6501, 1920},
    {create_AnchoredZone_89, 6368, 1952},
    {create_ZoneAnchor_1, 6365, 1920},
    {create_AnchoredZone_89, 6240, 1952},
    {create_ZoneAnchor_1, 6240, 1920},
    {create_AnchoredZone_89, 6112, 1952},
    {create_ZoneAnchor_1, 6115, 1920},
    {create_AnchoredZone_89, 5984, 1952},
    {create_ZoneAnchor_1, 5979, 1920},
    {create_AnchoredZone_89, 5856, 1952},
    {create_ZoneAnchor_1, 5854, 1920},
    {create_AnchoredZone_89, 5728, 1952},
    {create_ZoneAnchor_1, 5729, 1920},
    {create_AnchoredZone_89, 5600, 1952},
    {create_ZoneAnchor_1, 5604, 1920},
    {create_AnchoredZone_89, 5472, 1952},
    {create_ZoneAnchor_1, 5468, 1920},
    {create_AnchoredZone_89, 5344, 1952},
    {create_ZoneAnchor_1, 5343, 1920},
    {create_AnchoredZone_103, 5664, 1704},
    {create_ZoneAnchor_1, 5664, 1558},
    {create_AnchoredZone_78, 5216, 1808},
    {create_ZoneAnchor_1, 5221, 1776},
    {create_AnchoredZone_78, 5104, 1808},
    {create_ZoneAnchor_1, 5101, 1776},
    {create_AnchoredZone_78, 4992, 1808},
    {create_ZoneAnchor_1, 4992, 1776},
    {create_AnchoredZone_78, 4880, 1808},
    {create_ZoneAnchor_1, 4883, 1776},
    {create_AnchoredZone_78, 4768, 1808},
    {create_ZoneAnchor_1, 4763, 1776},
    {create_AnchoredZone_78, 4656, 1808},
    {create_ZoneAnchor_1, 4654, 1776},
    {create_AnchoredZone_78, 4544, 1808},
    {create_ZoneAnchor_1, 4545, 1776},
    {create_AnchoredZone_78, 4432, 1808},
    {create_ZoneAnchor_1, 4436, 1776},
    {create_AnchoredZone_78, 4320, 1808},
    {create_ZoneAnchor_1, 4316, 1776},
    {create_AnchoredZone_78, 4208, 1808},
    {create_ZoneAnchor_1, 4207, 1776},
    {create_AnchoredZone_78, 4096, 1808},
    {create_ZoneAnchor_1, 4098, 1776},
    {create_AnchoredZone_78, 3984, 1808},
    {create_ZoneAnchor_1, 3989, 1776},
    {create_AnchoredZone_78, 3872, 1808},
    {create_ZoneAnchor_1, 3869, 1776},
    {create_AnchoredZone_78, 3760, 1808},
    {create_ZoneAnchor_1, 3760, 1776},
    {create_AnchoredZone_78, 3648, 1808},
    {create_ZoneAnchor_1, 3651, 1776},
    {create_AnchoredZone_78, 3536, 1808},
    {create_ZoneAnchor_1, 3531, 1776},
    {create_AnchoredZone_78, 3424, 1808},
    {create_ZoneAnchor_1, 3422, 1776},
    {create_AnchoredZone_78, 3312, 1808},
    {create_ZoneAnchor_1, 3313, 1776},
    {create_AnchoredZone_78, 3200, 1808},
    {create_ZoneAnchor_1, 3204, 1776},
    {create_AnchoredZone_78, 3088, 1808},
    {create_ZoneAnchor_1, 3084, 1776},
    {create_AnchoredZone_78, 2976, 1808},
    {create_ZoneAnchor_1, 2975, 1776},
    {create_AnchoredZone_78, 2864, 1808},
    {create_ZoneAnchor_1, 2866, 1776},
    {create_AnchoredZone_111, 1992, 1688},
    {create_ZoneAnchor_1, 1956, 1526},
    {create_AnchoredZone_89, 1824, 1808},
    {create_ZoneAnchor_1, 1821, 1776},
    {create_AnchoredZone_89, 1696, 1808},
    {create_ZoneAnchor_1, 1696, 1776},
    {create_AnchoredZone_89, 1568, 1808},
    {create_ZoneAnchor_1, 1571, 1776},
    {create_AnchoredZone_89, 1440, 1808},
    {create_ZoneAnchor_1, 1450, 1776},
    {create_CameraZone_368, 414, 1312},
    {create_CameraZone_967, 7728, 2992},
    {create_CameraZone_903, 11408, 1120},
};
static_assert(std::size(overlay_run) == 284);

// Layer 16 "Ice".
const LayoutPlacement ice_run[] = {
    {create_IceOverlay_1, 320, 182},
};
static_assert(std::size(ice_run) == 1);

// A Narling spawner and its three hanging parts (all placed), linked in spawner order.
const ContainerMember spawner_members[] = {
    {type_NarlingSpawner, create_NarlingSpawner_1},
    {type_NarlingSpawnerPartA, create_NarlingSpawnerPartA_1},
    {type_NarlingSpawnerPartC, create_NarlingSpawnerPartC_1},
    {type_NarlingSpawnerPartB, create_NarlingSpawnerPartB_1},
};
const LayoutContainer spawner = {spawner_members, static_cast<int32_t>(std::size(spawner_members))};


}  // namespace

void layout_init_3_3(Frames& f) {
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, ocean_bg_run, std::size(ocean_bg_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, water_run, std::size(water_run)},
        {14, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 15),
        {16, ice_run, std::size(ice_run)},
        level_overlay_run(OverlayLayer::UI, 17),
        level_overlay_run(OverlayLayer::Pause, 18),
        level_overlay_run(OverlayLayer::OptionsBase, 19),
        level_overlay_run(OverlayLayer::Options, 20),
        level_overlay_run(OverlayLayer::Controls, 21),
        level_overlay_run(OverlayLayer::InputConfirm, 22),
    };
    static const LayoutContainer* const containers[] = {
        &spawner, &container_mortar, &container_player, &container_grapple, &container_sticker,
    };
    static const LayoutDesc desc = {
        .frame_index = 24,
        .width = 13440,
        .height = 3488,
        .left = -779,
        .top = -199,
        .right = 25597,
        .bottom = 3806,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_3_3ES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
