// The sixteen sticker-book pages "Sb1" to "Sb16" (frames 39 to 54): each page's own layers below
// the sticker-book frame (stickerbook_frame.cpp), its header values and its scene, placed layer by
// layer before the frame's block. "Sb1" adds "Previs" above the frame with 93 sticker previews,
// each paired with a `Sticker` at its position; "Sb4" places its airship panel after the block
// and pairs it with the hull. Float-authored values are the single-precision value written out.
// The 131 throne-room crowd members of "Sb16" have no given single positions: they stand at
// positions chosen evenly within their rows' clusters and ranges, configurations in the listed
// order; every other position is the page's own.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/stickerbook_frame.h"
#include "outsrc/layouts/stickerbook_layouts.h"
#include "outsrc/objects/object_types.h"

class FrameObject;

// The creators the pages call.
FrameObject* create_Airship_11(double x, double y);
FrameObject* create_AirshipHull_1(double x, double y);
FrameObject* create_AirshipHull_3(double x, double y);
FrameObject* create_AirshipPanel_1(double x, double y);
FrameObject* create_AirshipSection_3(double x, double y);
FrameObject* create_AmbientCritter_1(double x, double y);
FrameObject* create_AmbientCritter_2(double x, double y);
FrameObject* create_BgLandmark_1(double x, double y);
FrameObject* create_BgLandmark_2(double x, double y);
FrameObject* create_BgLandmark_3(double x, double y);
FrameObject* create_BgLandmark_4(double x, double y);
FrameObject* create_BgLandmark_22(double x, double y);
FrameObject* create_Bird_7(double x, double y);
FrameObject* create_Boss1Tiles_2(double x, double y);
FrameObject* create_Boss1TilesB_2(double x, double y);
FrameObject* create_Breakable_2(double x, double y);
FrameObject* create_Breakable_7(double x, double y);
FrameObject* create_Breakable_9(double x, double y);
FrameObject* create_Breakable_24(double x, double y);
FrameObject* create_Breakable_25(double x, double y);
FrameObject* create_Breakable_31(double x, double y);
FrameObject* create_Breakable_44(double x, double y);
FrameObject* create_Breakable_49(double x, double y);
FrameObject* create_Breakable_70(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_106(double x, double y);
FrameObject* create_Breakable_144(double x, double y);
FrameObject* create_Breakable_156(double x, double y);
FrameObject* create_Breakable_178(double x, double y);
FrameObject* create_Breakable_190(double x, double y);
FrameObject* create_Breakable_233(double x, double y);
FrameObject* create_Breakable_250(double x, double y);
FrameObject* create_Breakable_252(double x, double y);
FrameObject* create_Breakable_254(double x, double y);
FrameObject* create_Breakable_255(double x, double y);
FrameObject* create_Breakable_271(double x, double y);
FrameObject* create_Breakable_274(double x, double y);
FrameObject* create_Breakable_277(double x, double y);
FrameObject* create_Breakable_280(double x, double y);
FrameObject* create_Breakable_282(double x, double y);
FrameObject* create_Breakable_288(double x, double y);
FrameObject* create_Breakable_300(double x, double y);
FrameObject* create_Breakable_312(double x, double y);
FrameObject* create_Breakable_318(double x, double y);
FrameObject* create_Breakable_337(double x, double y);
FrameObject* create_Breakable_338(double x, double y);
FrameObject* create_Breakable_341(double x, double y);
FrameObject* create_Breakable_343(double x, double y);
FrameObject* create_Breakable_344(double x, double y);
FrameObject* create_Breakable_351(double x, double y);
FrameObject* create_Breakable_358(double x, double y);
FrameObject* create_Breakable_362(double x, double y);
FrameObject* create_Breakable_369(double x, double y);
FrameObject* create_Breakable_378(double x, double y);
FrameObject* create_Breakable_381(double x, double y);
FrameObject* create_Breakable_424(double x, double y);
FrameObject* create_Breakable_438(double x, double y);
FrameObject* create_Breakable_446(double x, double y);
FrameObject* create_Breakable_449(double x, double y);
FrameObject* create_Breakable_453(double x, double y);
FrameObject* create_Breakable_476(double x, double y);
FrameObject* create_Breakable_478(double x, double y);
FrameObject* create_Breakable_496(double x, double y);
FrameObject* create_Breakable_501(double x, double y);
FrameObject* create_Breakable_504(double x, double y);
FrameObject* create_Breakable_520(double x, double y);
FrameObject* create_Breakable_535(double x, double y);
FrameObject* create_Breakable_545(double x, double y);
FrameObject* create_Breakable_551(double x, double y);
FrameObject* create_Breakable_569(double x, double y);
FrameObject* create_Breakable_593(double x, double y);
FrameObject* create_Breakable_610(double x, double y);
FrameObject* create_Breakable_622(double x, double y);
FrameObject* create_Breakable_633(double x, double y);
FrameObject* create_Breakable_648(double x, double y);
FrameObject* create_Breakable_650(double x, double y);
FrameObject* create_BreakableHouse_32(double x, double y);
FrameObject* create_BreakableHouse_38(double x, double y);
FrameObject* create_BreakableHouse_39(double x, double y);
FrameObject* create_BreakableHouse_46(double x, double y);
FrameObject* create_BreakableHouse_51(double x, double y);
FrameObject* create_BreakableHouse_53(double x, double y);
FrameObject* create_BreakableHouse_56(double x, double y);
FrameObject* create_BreakableHouse_71(double x, double y);
FrameObject* create_BreakableHouse_79(double x, double y);
FrameObject* create_BuildingPart_1(double x, double y);
FrameObject* create_BuildingPart_26(double x, double y);
FrameObject* create_Chain_2(double x, double y);
FrameObject* create_Chain_4(double x, double y);
FrameObject* create_Chain_36(double x, double y);
FrameObject* create_Chain_37(double x, double y);
FrameObject* create_Chain_56(double x, double y);
FrameObject* create_Chain_97(double x, double y);
FrameObject* create_Chain_126(double x, double y);
FrameObject* create_CommonPanel_4(double x, double y);
FrameObject* create_CommonPanel_6(double x, double y);
FrameObject* create_CommonTilemap_2(double x, double y);
FrameObject* create_CommonTilemap_3(double x, double y);
FrameObject* create_CommonTilemap_4(double x, double y);
FrameObject* create_CommonTilemap_5(double x, double y);
FrameObject* create_CommonTilemap_6(double x, double y);
FrameObject* create_CommonTilesB_1(double x, double y);
FrameObject* create_CommonTilesB_2(double x, double y);
FrameObject* create_CommonTilesD_1(double x, double y);
FrameObject* create_CyclopsFace_2(double x, double y);
FrameObject* create_CyclopsHead_1(double x, double y);
FrameObject* create_CyclopsPart_3(double x, double y);
FrameObject* create_CyclopsPart_6(double x, double y);
FrameObject* create_DirtW2_1(double x, double y);
FrameObject* create_DirtW2_2(double x, double y);
FrameObject* create_DirtW2_3(double x, double y);
FrameObject* create_DirtW3_1(double x, double y);
FrameObject* create_DirtW3_2(double x, double y);
FrameObject* create_DirtW3_3(double x, double y);
FrameObject* create_DriftBgA_4(double x, double y);
FrameObject* create_DriftBgA_5(double x, double y);
FrameObject* create_DriftBgA_6(double x, double y);
FrameObject* create_DriftBgA_7(double x, double y);
FrameObject* create_DriftBgB_4(double x, double y);
FrameObject* create_DriftBgB_5(double x, double y);
FrameObject* create_DriftBgB_6(double x, double y);
FrameObject* create_DriftBgB_7(double x, double y);
FrameObject* create_DriftBgB_8(double x, double y);
FrameObject* create_DriftBgC_1(double x, double y);
FrameObject* create_DriftBgC_2(double x, double y);
FrameObject* create_EffectSpawner_25(double x, double y);
FrameObject* create_FadeCover_4(double x, double y);
FrameObject* create_FadeCover_5(double x, double y);
FrameObject* create_FallingChandelier_4(double x, double y);
FrameObject* create_FallingChandelier_5(double x, double y);
FrameObject* create_FissureWall_8(double x, double y);
FrameObject* create_FissureWall_11(double x, double y);
FrameObject* create_FissureWall_12(double x, double y);
FrameObject* create_FissureWall_20(double x, double y);
FrameObject* create_FissureWall_23(double x, double y);
FrameObject* create_FissureWall_26(double x, double y);
FrameObject* create_GroundFill_1(double x, double y);
FrameObject* create_GroundFill_2(double x, double y);
FrameObject* create_GroundFill_24(double x, double y);
FrameObject* create_GroundFill_79(double x, double y);
FrameObject* create_GroundFill_84(double x, double y);
FrameObject* create_GroundFill_85(double x, double y);
FrameObject* create_GroundFill_95(double x, double y);
FrameObject* create_GroundFill_96(double x, double y);
FrameObject* create_GroundFill_102(double x, double y);
FrameObject* create_GroundFill_108(double x, double y);
FrameObject* create_GroundFill_121(double x, double y);
FrameObject* create_GroundFill_147(double x, double y);
FrameObject* create_GroundFill_151(double x, double y);
FrameObject* create_GroundFill_192(double x, double y);
FrameObject* create_GroundW1_2(double x, double y);
FrameObject* create_GroundW1_3(double x, double y);
FrameObject* create_GroundW1_4(double x, double y);
FrameObject* create_GroundW1_5(double x, double y);
FrameObject* create_GroundW1_6(double x, double y);
FrameObject* create_GroundW2_1(double x, double y);
FrameObject* create_GroundW2_2(double x, double y);
FrameObject* create_GroundW2_3(double x, double y);
FrameObject* create_GroundW3_1(double x, double y);
FrameObject* create_GroundW3_2(double x, double y);
FrameObject* create_GroundW3_3(double x, double y);
FrameObject* create_GroundW4_1(double x, double y);
FrameObject* create_GroundW4_2(double x, double y);
FrameObject* create_GroundW4_3(double x, double y);
FrameObject* create_JellyBlock_6(double x, double y);
FrameObject* create_JumpThruPlatform_1(double x, double y);
FrameObject* create_JumpThruPlatform_2(double x, double y);
FrameObject* create_JumpThruPlatform_4(double x, double y);
FrameObject* create_JumpThruPlatform_7(double x, double y);
FrameObject* create_JumpThruPlatform_11(double x, double y);
FrameObject* create_JumpThruPlatform_12(double x, double y);
FrameObject* create_JumpThruPlatform_13(double x, double y);
FrameObject* create_JumpThruPlatform_15(double x, double y);
FrameObject* create_JumpThruPlatform_45(double x, double y);
FrameObject* create_JumpThruPlatform_58(double x, double y);
FrameObject* create_JumpThruPlatform_61(double x, double y);
FrameObject* create_JumpThruPlatform_64(double x, double y);
FrameObject* create_JumpThruPlatform_72(double x, double y);
FrameObject* create_Lava_14(double x, double y);
FrameObject* create_Lava_15(double x, double y);
FrameObject* create_Lava_21(double x, double y);
FrameObject* create_Lava_23(double x, double y);
FrameObject* create_Lava_28(double x, double y);
FrameObject* create_Lava_29(double x, double y);
FrameObject* create_Lava_35(double x, double y);
FrameObject* create_Lava_36(double x, double y);
FrameObject* create_Lava_40(double x, double y);
FrameObject* create_Lava_41(double x, double y);
FrameObject* create_Lava_55(double x, double y);
FrameObject* create_Lava_65(double x, double y);
FrameObject* create_Lava_69(double x, double y);
FrameObject* create_Lava_75(double x, double y);
FrameObject* create_Lava_95(double x, double y);
FrameObject* create_Lava_100(double x, double y);
FrameObject* create_LavaBand_16(double x, double y);
FrameObject* create_LavaBand_19(double x, double y);
FrameObject* create_LavaEmbers_12(double x, double y);
FrameObject* create_LavaSpray_26(double x, double y);
FrameObject* create_LavaSpray_31(double x, double y);
FrameObject* create_LavaSurface_2(double x, double y);
FrameObject* create_LavaSurface_3(double x, double y);
FrameObject* create_LavaSurface_7(double x, double y);
FrameObject* create_LightGlow_1(double x, double y);
FrameObject* create_LightGlow_2(double x, double y);
FrameObject* create_LightGlow_5(double x, double y);
FrameObject* create_LightGlow_8(double x, double y);
FrameObject* create_LightGlow_9(double x, double y);
FrameObject* create_LightGlow_10(double x, double y);
FrameObject* create_LightGlow_16(double x, double y);
FrameObject* create_LightGlow_18(double x, double y);
FrameObject* create_LightGlow_20(double x, double y);
FrameObject* create_LightGlow_30(double x, double y);
FrameObject* create_LightGlow_31(double x, double y);
FrameObject* create_LightGlow_33(double x, double y);
FrameObject* create_LightGlow_35(double x, double y);
FrameObject* create_LightGlow_36(double x, double y);
FrameObject* create_LightGlow_37(double x, double y);
FrameObject* create_LightGlow_39(double x, double y);
FrameObject* create_LightGlow_40(double x, double y);
FrameObject* create_LightGlow_41(double x, double y);
FrameObject* create_LightGlow_42(double x, double y);
FrameObject* create_LightGlow_60(double x, double y);
FrameObject* create_LightGlow_63(double x, double y);
FrameObject* create_NarvogCrowd_9(double x, double y);
FrameObject* create_NarvogCrowd_10(double x, double y);
FrameObject* create_NarvogCrowd_11(double x, double y);
FrameObject* create_NarvogCrowd_12(double x, double y);
FrameObject* create_NarvogCrowd_13(double x, double y);
FrameObject* create_NarvogCrowd_14(double x, double y);
FrameObject* create_NarvogCrowd_15(double x, double y);
FrameObject* create_NarvogCrowd_16(double x, double y);
FrameObject* create_NarvogCrowd_17(double x, double y);
FrameObject* create_NarvogCrowd_18(double x, double y);
FrameObject* create_NarvogCrowd_20(double x, double y);
FrameObject* create_NarvogCrowd_21(double x, double y);
FrameObject* create_NarvogCrowd_22(double x, double y);
FrameObject* create_NarvogCrowd_23(double x, double y);
FrameObject* create_NarvogCrowd_24(double x, double y);
FrameObject* create_NarvogCrowd_25(double x, double y);
FrameObject* create_NarvogCrowd_26(double x, double y);
FrameObject* create_NarvogCrowd_27(double x, double y);
FrameObject* create_NarvogCrowd_28(double x, double y);
FrameObject* create_NarvogCrowd_29(double x, double y);
FrameObject* create_NarvogCrowd_30(double x, double y);
FrameObject* create_NarvogCrowd_31(double x, double y);
FrameObject* create_NarvogCrowd_32(double x, double y);
FrameObject* create_NarvogCrowd_33(double x, double y);
FrameObject* create_NeonSign_1(double x, double y);
FrameObject* create_NeonSign_4(double x, double y);
FrameObject* create_NeonSign_10(double x, double y);
FrameObject* create_NeonSign_11(double x, double y);
FrameObject* create_NeonSign_12(double x, double y);
FrameObject* create_NeonSign_13(double x, double y);
FrameObject* create_Nest_1(double x, double y);
FrameObject* create_PalaceBackdrop_14(double x, double y);
FrameObject* create_PalaceBackdrop_15(double x, double y);
FrameObject* create_PalaceBackdrop_16(double x, double y);
FrameObject* create_PalaceProp_23(double x, double y);
FrameObject* create_PalaceProp_24(double x, double y);
FrameObject* create_ParallaxBgW1A_4(double x, double y);
FrameObject* create_ParallaxBgW1A_12(double x, double y);
FrameObject* create_ParallaxBgW1B_8(double x, double y);
FrameObject* create_ParallaxBgW1B_11(double x, double y);
FrameObject* create_ParallaxBgW1B_14(double x, double y);
FrameObject* create_ParallaxBgW2A_2(double x, double y);
FrameObject* create_ParallaxBgW2B_1(double x, double y);
FrameObject* create_ParallaxBgW2C_1(double x, double y);
FrameObject* create_ParallaxBgW2C_2(double x, double y);
FrameObject* create_ParallaxBgW2C_3(double x, double y);
FrameObject* create_ParallaxBgW4A_4(double x, double y);
FrameObject* create_ParallaxBgW4B_1(double x, double y);
FrameObject* create_ParallaxBgW4B_3(double x, double y);
FrameObject* create_ParallaxBgW4C_1(double x, double y);
FrameObject* create_ParallaxBgW4C_2(double x, double y);
FrameObject* create_ParallaxBgW4C_3(double x, double y);
FrameObject* create_ParallaxWindow_4(double x, double y);
FrameObject* create_ParallaxWindow_5(double x, double y);
FrameObject* create_ParallaxWindow_7(double x, double y);
FrameObject* create_ParallaxWindow_15(double x, double y);
FrameObject* create_Raft_1(double x, double y);
FrameObject* create_Rain_3(double x, double y);
FrameObject* create_Rain_4(double x, double y);
FrameObject* create_Rain_5(double x, double y);
FrameObject* create_Rain_7(double x, double y);
FrameObject* create_Rain_9(double x, double y);
FrameObject* create_Rain_11(double x, double y);
FrameObject* create_Rain_13(double x, double y);
FrameObject* create_Rain_14(double x, double y);
FrameObject* create_Rain_18(double x, double y);
FrameObject* create_Rain_19(double x, double y);
FrameObject* create_Rain_34(double x, double y);
FrameObject* create_Rain_41(double x, double y);
FrameObject* create_Rain_42(double x, double y);
FrameObject* create_Rain_46(double x, double y);
FrameObject* create_Rain_57(double x, double y);
FrameObject* create_Rain_65(double x, double y);
FrameObject* create_Rain_68(double x, double y);
FrameObject* create_Rain_72(double x, double y);
FrameObject* create_Rain_73(double x, double y);
FrameObject* create_Sb10Panel_1(double x, double y);
FrameObject* create_Sb12Decor_1(double x, double y);
FrameObject* create_Sb12Tiles_1(double x, double y);
FrameObject* create_Sb13Tiles_1(double x, double y);
FrameObject* create_Sb13Tiles_3(double x, double y);
FrameObject* create_Sb6Tiles_1(double x, double y);
FrameObject* create_Sb6TilesB_1(double x, double y);
FrameObject* create_Sb6TilesB_2(double x, double y);
FrameObject* create_Sb6TilesC_1(double x, double y);
FrameObject* create_Sb6TilesC_5(double x, double y);
FrameObject* create_Sb9Panel_1(double x, double y);
FrameObject* create_Sb9Tiles_1(double x, double y);
FrameObject* create_Sb9TilesB_1(double x, double y);
FrameObject* create_Scenery_5(double x, double y);
FrameObject* create_Scenery_9(double x, double y);
FrameObject* create_Scenery_10(double x, double y);
FrameObject* create_Scenery_16(double x, double y);
FrameObject* create_Scenery_26(double x, double y);
FrameObject* create_Scenery_34(double x, double y);
FrameObject* create_Scenery_43(double x, double y);
FrameObject* create_Scenery_49(double x, double y);
FrameObject* create_Scenery_51(double x, double y);
FrameObject* create_Scenery_57(double x, double y);
FrameObject* create_Scenery_68(double x, double y);
FrameObject* create_Scenery_69(double x, double y);
FrameObject* create_Scenery_71(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_79(double x, double y);
FrameObject* create_Scenery_83(double x, double y);
FrameObject* create_Scenery_85(double x, double y);
FrameObject* create_Scenery_97(double x, double y);
FrameObject* create_Scenery_107(double x, double y);
FrameObject* create_Scenery_109(double x, double y);
FrameObject* create_Scenery_123(double x, double y);
FrameObject* create_Scenery_126(double x, double y);
FrameObject* create_Scenery_128(double x, double y);
FrameObject* create_Scenery_134(double x, double y);
FrameObject* create_Scenery_147(double x, double y);
FrameObject* create_Scenery_152(double x, double y);
FrameObject* create_Scenery_153(double x, double y);
FrameObject* create_Scenery_155(double x, double y);
FrameObject* create_Scenery_156(double x, double y);
FrameObject* create_Scenery_157(double x, double y);
FrameObject* create_Scenery_159(double x, double y);
FrameObject* create_Scenery_162(double x, double y);
FrameObject* create_Scenery_163(double x, double y);
FrameObject* create_Scenery_165(double x, double y);
FrameObject* create_Scenery_166(double x, double y);
FrameObject* create_Scenery_171(double x, double y);
FrameObject* create_Scenery_174(double x, double y);
FrameObject* create_Scenery_177(double x, double y);
FrameObject* create_Scenery_180(double x, double y);
FrameObject* create_Scenery_184(double x, double y);
FrameObject* create_Scenery_191(double x, double y);
FrameObject* create_Scenery_195(double x, double y);
FrameObject* create_Scenery_205(double x, double y);
FrameObject* create_Scenery_206(double x, double y);
FrameObject* create_Scenery_207(double x, double y);
FrameObject* create_Scenery_209(double x, double y);
FrameObject* create_Scenery_219(double x, double y);
FrameObject* create_Scenery_230(double x, double y);
FrameObject* create_Scenery_237(double x, double y);
FrameObject* create_Scenery_238(double x, double y);
FrameObject* create_Scenery_239(double x, double y);
FrameObject* create_Scenery_248(double x, double y);
FrameObject* create_Scenery_252(double x, double y);
FrameObject* create_Scenery_256(double x, double y);
FrameObject* create_Scenery_260(double x, double y);
FrameObject* create_Scenery_269(double x, double y);
FrameObject* create_Scenery_276(double x, double y);
FrameObject* create_Scenery_279(double x, double y);
FrameObject* create_Scenery_285(double x, double y);
FrameObject* create_Scenery_300(double x, double y);
FrameObject* create_Scenery_303(double x, double y);
FrameObject* create_Scenery_305(double x, double y);
FrameObject* create_Scenery_307(double x, double y);
FrameObject* create_Scenery_310(double x, double y);
FrameObject* create_Scenery_311(double x, double y);
FrameObject* create_SceneryProp_1(double x, double y);
FrameObject* create_SceneryProp_7(double x, double y);
FrameObject* create_SceneryProp_17(double x, double y);
FrameObject* create_SceneryProp_23(double x, double y);
FrameObject* create_SceneryProp_26(double x, double y);
FrameObject* create_SceneryProp_74(double x, double y);
FrameObject* create_SceneryProp_85(double x, double y);
FrameObject* create_SceneryProp_97(double x, double y);
FrameObject* create_SceneryProp_103(double x, double y);
FrameObject* create_SceneryProp_112(double x, double y);
FrameObject* create_SceneryProp_115(double x, double y);
FrameObject* create_SceneryProp_124(double x, double y);
FrameObject* create_SceneryProp_130(double x, double y);
FrameObject* create_SceneryProp_136(double x, double y);
FrameObject* create_SceneryProp_139(double x, double y);
FrameObject* create_SceneryProp_143(double x, double y);
FrameObject* create_SceneryProp_150(double x, double y);
FrameObject* create_SceneryProp_159(double x, double y);
FrameObject* create_SceneryProp_171(double x, double y);
FrameObject* create_SceneryProp_172(double x, double y);
FrameObject* create_SceneryProp_178(double x, double y);
FrameObject* create_SceneryProp_193(double x, double y);
FrameObject* create_SceneryProp_209(double x, double y);
FrameObject* create_SceneryProp_212(double x, double y);
FrameObject* create_SceneryProp_213(double x, double y);
FrameObject* create_SceneryProp_249(double x, double y);
FrameObject* create_SceneryProp_263(double x, double y);
FrameObject* create_SceneryProp_266(double x, double y);
FrameObject* create_SceneryProp_271(double x, double y);
FrameObject* create_SceneryProp_277(double x, double y);
FrameObject* create_SceneryProp_293(double x, double y);
FrameObject* create_SceneryProp_307(double x, double y);
FrameObject* create_SceneryProp_310(double x, double y);
FrameObject* create_SceneryProp_317(double x, double y);
FrameObject* create_SceneryProp_329(double x, double y);
FrameObject* create_SceneryProp_334(double x, double y);
FrameObject* create_SceneryProp_335(double x, double y);
FrameObject* create_SceneryProp_341(double x, double y);
FrameObject* create_SceneryProp_347(double x, double y);
FrameObject* create_SceneryProp_360(double x, double y);
FrameObject* create_SceneryProp_361(double x, double y);
FrameObject* create_SceneryProp_368(double x, double y);
FrameObject* create_SceneryProp_376(double x, double y);
FrameObject* create_SceneryProp_399(double x, double y);
FrameObject* create_SceneryProp_433(double x, double y);
FrameObject* create_SceneryProp_460(double x, double y);
FrameObject* create_SceneryProp_471(double x, double y);
FrameObject* create_SceneryProp_472(double x, double y);
FrameObject* create_SceneryProp_474(double x, double y);
FrameObject* create_SceneryProp_478(double x, double y);
FrameObject* create_SceneryProp_480(double x, double y);
FrameObject* create_SceneryProp_484(double x, double y);
FrameObject* create_SceneryProp_488(double x, double y);
FrameObject* create_SceneryProp_490(double x, double y);
FrameObject* create_SceneryProp_492(double x, double y);
FrameObject* create_SceneryProp_493(double x, double y);
FrameObject* create_SceneryProp_501(double x, double y);
FrameObject* create_SceneryProp_503(double x, double y);
FrameObject* create_ScreenFill_6(double x, double y);
FrameObject* create_ScreenFill_7(double x, double y);
FrameObject* create_ScreenMask_3(double x, double y);
FrameObject* create_ScreenMask_5(double x, double y);
FrameObject* create_Shade_1(double x, double y);
FrameObject* create_Shade_2(double x, double y);
FrameObject* create_Shade_9(double x, double y);
FrameObject* create_Shade_10(double x, double y);
FrameObject* create_Shade_17(double x, double y);
FrameObject* create_Shade_36(double x, double y);
FrameObject* create_Shade_45(double x, double y);
FrameObject* create_Shade_51(double x, double y);
FrameObject* create_ShopTiles_3(double x, double y);
FrameObject* create_ShopTiles_5(double x, double y);
FrameObject* create_Stage12Panel_1(double x, double y);
FrameObject* create_Stage12Panel_4(double x, double y);
FrameObject* create_Stage12PanelB_3(double x, double y);
FrameObject* create_Stage12PanelC_7(double x, double y);
FrameObject* create_Stage12Tiles_16(double x, double y);
FrameObject* create_Stage12Tiles_17(double x, double y);
FrameObject* create_Stage12Tiles_18(double x, double y);
FrameObject* create_Stage12Tiles_19(double x, double y);
FrameObject* create_Stage12Tiles_20(double x, double y);
FrameObject* create_Stage14OldDecor_3(double x, double y);
FrameObject* create_Stage1AParticles_1(double x, double y);
FrameObject* create_Stage22Tiles_4(double x, double y);
FrameObject* create_Stage22Tiles_5(double x, double y);
FrameObject* create_Stage22Tiles_6(double x, double y);
FrameObject* create_Stage22TilesB_2(double x, double y);
FrameObject* create_Stage23Panel_1(double x, double y);
FrameObject* create_Stage23PanelB_2(double x, double y);
FrameObject* create_Stage32Tilemap_2(double x, double y);
FrameObject* create_Stage32Tilemap_3(double x, double y);
FrameObject* create_Stage33Tiles_2(double x, double y);
FrameObject* create_Stage33Tiles_3(double x, double y);
FrameObject* create_Stage34Decor_1(double x, double y);
FrameObject* create_Stage34Decor_2(double x, double y);
FrameObject* create_Stage34DecorB_1(double x, double y);
FrameObject* create_Stage34DecorC_2(double x, double y);
FrameObject* create_Stage34Particles_1(double x, double y);
FrameObject* create_Stage41TilesB_6(double x, double y);
FrameObject* create_Stage41TilesB_7(double x, double y);
FrameObject* create_Stage42DecorB_1(double x, double y);
FrameObject* create_Stage42DecorB_4(double x, double y);
FrameObject* create_Stage42Particles_1(double x, double y);
FrameObject* create_Stage42Particles_3(double x, double y);
FrameObject* create_Stage42Particles_4(double x, double y);
FrameObject* create_Stage42Particles_6(double x, double y);
FrameObject* create_Stage42Particles_7(double x, double y);
FrameObject* create_Stage42TilesB_5(double x, double y);
FrameObject* create_Stage42TilesB_11(double x, double y);
FrameObject* create_Stage43Panel_1(double x, double y);
FrameObject* create_Stage43Panel_10(double x, double y);
FrameObject* create_Stage43Panel_47(double x, double y);
FrameObject* create_Stage43Panel_49(double x, double y);
FrameObject* create_Stage43Panel_50(double x, double y);
FrameObject* create_Stage43Panel_59(double x, double y);
FrameObject* create_Stage44Decor_35(double x, double y);
FrameObject* create_Stage44DecorB_4(double x, double y);
FrameObject* create_Stage44DecorB_6(double x, double y);
FrameObject* create_Stage44DecorD_2(double x, double y);
FrameObject* create_Stage44DecorD_3(double x, double y);
FrameObject* create_Stage44DecorD_4(double x, double y);
FrameObject* create_Stage44DecorD_5(double x, double y);
FrameObject* create_Stage44Panel_1(double x, double y);
FrameObject* create_Stage44PanelB_1(double x, double y);
FrameObject* create_Stage44PanelB_2(double x, double y);
FrameObject* create_Stage44Tiles_3(double x, double y);
FrameObject* create_Stage44TilesC_13(double x, double y);
FrameObject* create_Stage44TilesD_2(double x, double y);
FrameObject* create_Stage4AParticles_1(double x, double y);
FrameObject* create_Stage4AParticles_5(double x, double y);
FrameObject* create_Sticker_1(double x, double y);
FrameObject* create_StickerImage_37(double x, double y);
FrameObject* create_StickerImage_38(double x, double y);
FrameObject* create_StickerImage_39(double x, double y);
FrameObject* create_StickerImage_40(double x, double y);
FrameObject* create_StickerImage_41(double x, double y);
FrameObject* create_StickerImage_42(double x, double y);
FrameObject* create_StickerImage_43(double x, double y);
FrameObject* create_StickerImage_45(double x, double y);
FrameObject* create_StickerImage_50(double x, double y);
FrameObject* create_StickerImage_51(double x, double y);
FrameObject* create_StickerImage_52(double x, double y);
FrameObject* create_StickerImage_53(double x, double y);
FrameObject* create_StickerImage_55(double x, double y);
FrameObject* create_StickerImage_59(double x, double y);
FrameObject* create_StickerImage_60(double x, double y);
FrameObject* create_StickerImage_62(double x, double y);
FrameObject* create_StickerImage_63(double x, double y);
FrameObject* create_StickerImage_65(double x, double y);
FrameObject* create_StickerImage_67(double x, double y);
FrameObject* create_StickerImage_68(double x, double y);
FrameObject* create_StickerImage_70(double x, double y);
FrameObject* create_StickerImage_71(double x, double y);
FrameObject* create_StickerImage_72(double x, double y);
FrameObject* create_StickerImage_74(double x, double y);
FrameObject* create_StickerImage_75(double x, double y);
FrameObject* create_StickerImage_77(double x, double y);
FrameObject* create_StickerImage_82(double x, double y);
FrameObject* create_StickerImage_87(double x, double y);
FrameObject* create_StickerImage_89(double x, double y);
FrameObject* create_StickerImage_91(double x, double y);
FrameObject* create_StickerImage_92(double x, double y);
FrameObject* create_StickerImage_93(double x, double y);
FrameObject* create_StickerImage_95(double x, double y);
FrameObject* create_StickerImage_97(double x, double y);
FrameObject* create_StickerImage_98(double x, double y);
FrameObject* create_StickerImage_99(double x, double y);
FrameObject* create_StickerImage_100(double x, double y);
FrameObject* create_StickerImage_101(double x, double y);
FrameObject* create_StickerImage_102(double x, double y);
FrameObject* create_StickerImage_103(double x, double y);
FrameObject* create_StickerImage_104(double x, double y);
FrameObject* create_StickerImage_106(double x, double y);
FrameObject* create_StickerImage_107(double x, double y);
FrameObject* create_StickerImage_109(double x, double y);
FrameObject* create_StickerImage_110(double x, double y);
FrameObject* create_StickerImage_111(double x, double y);
FrameObject* create_StickerImage_112(double x, double y);
FrameObject* create_StickerImage_113(double x, double y);
FrameObject* create_StickerImage_115(double x, double y);
FrameObject* create_StickerImage_116(double x, double y);
FrameObject* create_StickerImage_118(double x, double y);
FrameObject* create_StickerImage_119(double x, double y);
FrameObject* create_StickerImage_120(double x, double y);
FrameObject* create_StickerImage_121(double x, double y);
FrameObject* create_StickerImage_122(double x, double y);
FrameObject* create_StickerImage_123(double x, double y);
FrameObject* create_StickerImage_125(double x, double y);
FrameObject* create_StickerImage_127(double x, double y);
FrameObject* create_StickerImage_128(double x, double y);
FrameObject* create_StickerImage_130(double x, double y);
FrameObject* create_StickerImage_132(double x, double y);
FrameObject* create_StickerImage_133(double x, double y);
FrameObject* create_StickerImage_135(double x, double y);
FrameObject* create_StickerImage_136(double x, double y);
FrameObject* create_StickerImage_137(double x, double y);
FrameObject* create_StickerImage_138(double x, double y);
FrameObject* create_StickerImage_140(double x, double y);
FrameObject* create_StickerImage_141(double x, double y);
FrameObject* create_StickerImage_144(double x, double y);
FrameObject* create_StickerImage_145(double x, double y);
FrameObject* create_StickerImage_146(double x, double y);
FrameObject* create_StickerImage_148(double x, double y);
FrameObject* create_StickerImage_150(double x, double y);
FrameObject* create_StickerImage_151(double x, double y);
FrameObject* create_StickerImage_152(double x, double y);
FrameObject* create_StickerImage_153(double x, double y);
FrameObject* create_StickerImage_154(double x, double y);
FrameObject* create_StickerImage_155(double x, double y);
FrameObject* create_StickerImage_156(double x, double y);
FrameObject* create_StickerImage_157(double x, double y);
FrameObject* create_StickerImage_158(double x, double y);
FrameObject* create_StickerImage_159(double x, double y);
FrameObject* create_StickerImage_160(double x, double y);
FrameObject* create_StickerImage_161(double x, double y);
FrameObject* create_StickerImage_162(double x, double y);
FrameObject* create_StickerImage_163(double x, double y);
FrameObject* create_StickerImage_164(double x, double y);
FrameObject* create_StickerImage_165(double x, double y);
FrameObject* create_StickerImage_166(double x, double y);
FrameObject* create_StickerImage_167(double x, double y);
FrameObject* create_StickerImage_168(double x, double y);
FrameObject* create_StickerImage_170(double x, double y);
FrameObject* create_StickerImage_171(double x, double y);
FrameObject* create_StickerbookBg_1(double x, double y);
FrameObject* create_StickerbookBg_2(double x, double y);
FrameObject* create_TallHouse_34(double x, double y);
FrameObject* create_TallHouse_43(double x, double y);
FrameObject* create_Tent_5(double x, double y);
FrameObject* create_Tent_9(double x, double y);
FrameObject* create_Tent_10(double x, double y);
FrameObject* create_Tent_12(double x, double y);
FrameObject* create_TerrainW4_2(double x, double y);
FrameObject* create_TerrainW4_3(double x, double y);
FrameObject* create_TerrainW4_4(double x, double y);
FrameObject* create_TerrainW4_5(double x, double y);
FrameObject* create_TerrainW4_6(double x, double y);
FrameObject* create_ThemeDecor_10(double x, double y);
FrameObject* create_ThemeDecor_19(double x, double y);
FrameObject* create_ThemeDecor_21(double x, double y);
FrameObject* create_ThemeDecor_25(double x, double y);
FrameObject* create_ThemeDecor_35(double x, double y);
FrameObject* create_ThemeDecor_44(double x, double y);
FrameObject* create_ThemeDecor_45(double x, double y);
FrameObject* create_ThemeDecor_53(double x, double y);
FrameObject* create_ThemeDecor_56(double x, double y);
FrameObject* create_ThemeDecor_59(double x, double y);
FrameObject* create_ThemeDecor_82(double x, double y);
FrameObject* create_ThemeDecor_101(double x, double y);
FrameObject* create_ThemeDecor_135(double x, double y);
FrameObject* create_ThemeDecor_138(double x, double y);
FrameObject* create_ThemeDecor_140(double x, double y);
FrameObject* create_ThemeDecor_152(double x, double y);
FrameObject* create_ThemeDecor_154(double x, double y);
FrameObject* create_ThemeDecor_159(double x, double y);
FrameObject* create_ThemeDecor_160(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_ThemeDecor_177(double x, double y);
FrameObject* create_ThemeDecor_178(double x, double y);
FrameObject* create_ThemeDecor_180(double x, double y);
FrameObject* create_ThemeDecor_182(double x, double y);
FrameObject* create_ThemeDecor_184(double x, double y);
FrameObject* create_ThemeDecor_187(double x, double y);
FrameObject* create_ThemeDecor_189(double x, double y);
FrameObject* create_ThemeDecor_209(double x, double y);
FrameObject* create_ThemeDecor_210(double x, double y);
FrameObject* create_ThemeDecor_211(double x, double y);
FrameObject* create_ThemeDecor_215(double x, double y);
FrameObject* create_ThemeDecor_216(double x, double y);
FrameObject* create_ThemeDecor_235(double x, double y);
FrameObject* create_ThemeDecor_240(double x, double y);
FrameObject* create_ThemeDecor_241(double x, double y);
FrameObject* create_ThemeDecor_243(double x, double y);
FrameObject* create_ThemeDecor_245(double x, double y);
FrameObject* create_ThemeDecor_246(double x, double y);
FrameObject* create_ThemeDecor_250(double x, double y);
FrameObject* create_ThemeDecor_274(double x, double y);
FrameObject* create_ThemeDecor_283(double x, double y);
FrameObject* create_ThemeDecor_286(double x, double y);
FrameObject* create_ThemeDecor_289(double x, double y);
FrameObject* create_ThemeDecor_290(double x, double y);
FrameObject* create_ThemeDecor_298(double x, double y);
FrameObject* create_ThemeDecor_305(double x, double y);
FrameObject* create_ThemeDecor_306(double x, double y);
FrameObject* create_ThemeDecor_323(double x, double y);
FrameObject* create_ThemeDecor_325(double x, double y);
FrameObject* create_ThemeDecor_326(double x, double y);
FrameObject* create_ThemeDecor_334(double x, double y);
FrameObject* create_ThemeDecor_336(double x, double y);
FrameObject* create_ThemeDecor_374(double x, double y);
FrameObject* create_ThemeDecor_399(double x, double y);
FrameObject* create_ThemeDecor_402(double x, double y);
FrameObject* create_ThemeDecor_403(double x, double y);
FrameObject* create_ThemeDecor_404(double x, double y);
FrameObject* create_ThemeDecor_405(double x, double y);
FrameObject* create_ThemeDecor_414(double x, double y);
FrameObject* create_ThemeDecor_417(double x, double y);
FrameObject* create_ThemeDecor_418(double x, double y);
FrameObject* create_ThemeDecor_427(double x, double y);
FrameObject* create_ThemeDecor_428(double x, double y);
FrameObject* create_ThemeDecor_429(double x, double y);
FrameObject* create_ThemeDecor_432(double x, double y);
FrameObject* create_ThemeDecor_433(double x, double y);
FrameObject* create_ThemeDecor_443(double x, double y);
FrameObject* create_ThemeDecor_479(double x, double y);
FrameObject* create_ThemeDecor_488(double x, double y);
FrameObject* create_ThemeDecor_490(double x, double y);
FrameObject* create_ThemeDecor_491(double x, double y);
FrameObject* create_ThemeDecor_493(double x, double y);
FrameObject* create_ThemeDecor_496(double x, double y);
FrameObject* create_ThemeDecor_497(double x, double y);
FrameObject* create_ThemeDecor_498(double x, double y);
FrameObject* create_Townsfolk_4(double x, double y);
FrameObject* create_Townsfolk_13(double x, double y);
FrameObject* create_WallDecal_8(double x, double y);
FrameObject* create_WallDecal_37(double x, double y);
FrameObject* create_WallDecal_38(double x, double y);
FrameObject* create_WallDecal_47(double x, double y);
FrameObject* create_WallDecal_48(double x, double y);
FrameObject* create_WallDecal_74(double x, double y);
FrameObject* create_WallDecal_79(double x, double y);
FrameObject* create_WallDecal_91(double x, double y);
FrameObject* create_WallDecal_96(double x, double y);
FrameObject* create_WallDecal_120(double x, double y);
FrameObject* create_WallDecal_130(double x, double y);
FrameObject* create_WallDecal_131(double x, double y);
FrameObject* create_WallDecal_152(double x, double y);
FrameObject* create_WallDecal_153(double x, double y);
FrameObject* create_WallDecal_158(double x, double y);
FrameObject* create_WallDecal_162(double x, double y);
FrameObject* create_WallDecal_163(double x, double y);
FrameObject* create_WallDecal_164(double x, double y);
FrameObject* create_WallDecal_179(double x, double y);
FrameObject* create_WallDecal_184(double x, double y);
FrameObject* create_WallDecal_185(double x, double y);
FrameObject* create_WallDecal_206(double x, double y);
FrameObject* create_WallDecal_211(double x, double y);
FrameObject* create_WallDecal_215(double x, double y);
FrameObject* create_WallDecal_216(double x, double y);
FrameObject* create_WallDecal_218(double x, double y);
FrameObject* create_WallDecal_221(double x, double y);
FrameObject* create_WallDecal_226(double x, double y);
FrameObject* create_Water_6(double x, double y);
FrameObject* create_Water_7(double x, double y);
FrameObject* create_WaterBody_12(double x, double y);
FrameObject* create_WaterBody_13(double x, double y);
FrameObject* create_WaterBody_14(double x, double y);
FrameObject* create_WaterBody_15(double x, double y);
FrameObject* create_WaterSurface_1(double x, double y);
FrameObject* create_Wave_6(double x, double y);
FrameObject* create_Wave_9(double x, double y);
FrameObject* create_WeatherParticles_8(double x, double y);
FrameObject* create_WeatherParticles_18(double x, double y);

namespace {

const LayoutEffectParam warp_params[] = {{0, 0, 80}, {0, 1, 50}, {0, 2, 0.6},
                                         {0, 3, 0.4}, {0, 4, 1},  {0, 5, 1}};
const LayoutEffectParam waterbg_params[] = {{0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3},
                                            {0, 3, 2},   {0, 4, 4},   {0, 5, 7},
                                            {0, 6, 180}, {0, 7, 400}, {0, 8, 0.3}};
// An HSL adjustment (position 0) before the water distortion (position 1).
const LayoutEffectParam hsl_water_params[] = {
    {0, 0, 0.9}, {0, 1, 0.7}, {0, 2, 0.8}, {1, 0, 0.1}, {1, 1, 0.3}, {1, 2, 0.3},
    {1, 3, 2},   {1, 4, 4},   {1, 5, 7},   {1, 6, 180}, {1, 7, 400}, {1, 8, 0.3}};

const LayoutContainer* const sb1_containers[] = {&container_sticker};
// "Sb4": the airship hull and its panel, destroyed together.
const LayoutContainer* const sb4_containers[] = {&container_airship_hull};

// ---- "Sb1" (frame 39): a world-1 place; "Previs" above the frame ----

const LayoutLayer sb1_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 129, .background_g = 185, .background_b = 194},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb1_sky_run[] = {
    {create_Rain_72, 764, 163},
    {create_Rain_34, 141, 49},
    {create_ParallaxBgW1B_14, 28, 177},
    {create_ScreenMask_5, 0, 0},
    {create_Stage12Panel_4, -60, 192},
    {create_Stage12Panel_1, -208, 157},
};
const LayoutPlacement sb1_bg2_run[] = {
    {create_Scenery_10, 12, 120},
    {create_Scenery_9, 149, 226},
    {create_Scenery_307, 533, 234},
    {create_Scenery_237, 596, 196},
    {create_ThemeDecor_325, 25, 365},
    {create_ThemeDecor_101, 6, 384},
    {create_GroundFill_96, 88, 218},
    {create_GroundFill_1, 0, 262},
    {create_GroundFill_108, 124, 130},
    {create_WallDecal_38, 111, 242},
    {create_ThemeDecor_180, 129, 286},
    {create_ThemeDecor_184, 115, 342},
    {create_ThemeDecor_182, 512, 257},
    {create_ThemeDecor_417, 186, 260},
    {create_Scenery_205, 547, 220},
    {create_Scenery_68, 629, 193},
    {create_Scenery_237, 538, 233},
    {create_Scenery_205, 576, 209},
    {create_Scenery_205, 623, 193},
    {create_Scenery_107, 565, 216},
    {create_Scenery_205, 603, 196},
    {create_Scenery_107, 143, 222},
    {create_Scenery_205, 125, 227},
    {create_Scenery_207, 159, 244},
    {create_Scenery_68, 96, 98},
    {create_Scenery_207, 96, 101},
    {create_Scenery_205, 82, 93},
    {create_Scenery_107, 26, 96},
};
const LayoutPlacement sb1_bg_run[] = {
    {create_GroundW1_4, -32, -32},
    {create_CommonTilemap_2, -32, -32},
    {create_ScreenFill_7, -16, -16},
    {create_WallDecal_163, 80, 103},
    {create_WallDecal_179, 7, 106},
    {create_WallDecal_185, 573, 216},
    {create_WallDecal_153, 621, 198},
    {create_WallDecal_130, 143, 228},
};
const LayoutRun sb1_runs[] = {
    {0, sb1_sky_run, std::size(sb1_sky_run)},
    {1, sb1_bg2_run, std::size(sb1_bg2_run)},
    {2, sb1_bg_run, std::size(sb1_bg_run)},
};

const LayoutLayer sb1_top_layers[] = {{.id = 93, .name = "Previs"}};

// "Previs": the previews (the quoted word is the sticker shown), within 15 by 11 units of
// the catalogue slot holding the same sticker; then one sticker at each preview, in the same order.
const LayoutPlacement sb1_previs_run[] = {
    {create_StickerImage_62, 729, 90},
    {create_StickerImage_59, 804, 102},
    {create_StickerImage_53, 881, 91},
    {create_StickerImage_112, 743, 180},
    {create_StickerImage_120, 829, 182},
    {create_StickerImage_60, 1193, 178},
    {create_StickerImage_87, 1008, 174},
    {create_StickerImage_101, 729, 262},
    {create_StickerImage_72, 2391, 158},
    {create_StickerImage_40, 971, 273},
    {create_StickerImage_38, 1052, 263},
    {create_StickerImage_37, 1130, 281},
    {create_StickerImage_39, 1212, 261},
    {create_StickerImage_161, 1392, 275},
    {create_StickerImage_116, 1495, 272},
    {create_StickerImage_133, 1606, 274},
    {create_StickerImage_121, 1713, 277},
    {create_StickerImage_55, 2032, 80},
    {create_StickerImage_43, 2242, 81},
    {create_StickerImage_153, 2034, 272},
    {create_StickerImage_71, 2131, 274},
    {create_StickerImage_45, 2243, 272},
    {create_StickerImage_70, 2668, 84},
    {create_StickerImage_103, 2774, 85},
    {create_StickerImage_98, 2880, 82},
    {create_StickerImage_65, 2676, 179},
    {create_StickerImage_99, 2772, 178},
    {create_StickerImage_154, 2874, 177},
    {create_StickerImage_152, 2986, 175},
    {create_StickerImage_158, 2664, 268},
    {create_StickerImage_125, 2987, 274},
    {create_StickerImage_97, 2195, 177},
    {create_StickerImage_50, 1707, 177},
    {create_StickerImage_41, 1816, 272},
    {create_StickerImage_67, 92, 86},
    {create_StickerImage_118, 919, 178},
    {create_StickerImage_127, 1102, 179},
    {create_StickerImage_93, 3291, 78},
    {create_StickerImage_51, 3367, 139},
    {create_StickerImage_102, 1390, 75},
    {create_StickerImage_137, 1510, 77},
    {create_StickerImage_74, 1602, 80},
    {create_StickerImage_138, 1389, 175},
    {create_StickerImage_104, 1501, 173},
    {create_StickerImage_130, 1603, 171},
    {create_StickerImage_106, 891, 259},
    {create_StickerImage_107, 1813, 174},
    {create_StickerImage_91, 3371, 65},
    {create_StickerImage_150, 2138, 81},
    {create_StickerImage_132, 2002, 178},
    {create_StickerImage_77, 2100, 176},
    {create_StickerImage_89, 2293, 161},
    {create_StickerImage_95, 3445, 69},
    {create_StickerImage_100, 2483, 180},
    {create_StickerImage_144, 2348, 271},
    {create_StickerImage_155, 2463, 271},
    {create_StickerImage_68, 2884, 275},
    {create_StickerImage_109, 2777, 272},
    {create_StickerImage_82, 3633, 164},
    {create_StickerImage_135, 3292, 278},
    {create_StickerImage_63, 3097, 268},
    {create_StickerImage_140, 3371, 299},
    {create_StickerImage_123, 3535, 280},
    {create_StickerImage_146, 5618, 211},
    {create_StickerImage_75, 5181, 228},
    {create_StickerImage_128, 3708, 172},
    {create_StickerImage_119, 3553, 173},
    {create_StickerImage_136, 3451, 280},
    {create_StickerImage_145, 3279, 174},
    {create_StickerImage_115, 806, 268},
    {create_StickerImage_167, 3971, 160},
    {create_StickerImage_122, 3967, 79},
    {create_StickerImage_164, 4142, 186},
    {create_StickerImage_165, 4335, 274},
    {create_StickerImage_170, 4338, 168},
    {create_StickerImage_159, 3977, 276},
    {create_StickerImage_110, 4608, 268},
    {create_StickerImage_113, 4904, 169},
    {create_StickerImage_92, 4704, 264},
    {create_StickerImage_171, 4701, 110},
    {create_StickerImage_162, 5012, 210},
    {create_StickerImage_151, 5276, 89},
    {create_StickerImage_168, 4840, 262},
    {create_StickerImage_163, 5272, 230},
    {create_StickerImage_166, 5413, 173},
    {create_StickerImage_148, 5533, 252},
    {create_StickerImage_141, 5704, 230},
    {create_StickerImage_157, 3632, 277},
    {create_StickerImage_160, 3743, 276},
    {create_StickerImage_42, 3369, 216},
    {create_StickerImage_52, 3089, 173},
    {create_StickerImage_156, 3462, 175},
    {create_StickerImage_111, 961, 101},
    {create_Sticker_1, 729, 90},
    {create_Sticker_1, 804, 102},
    {create_Sticker_1, 881, 91},
    {create_Sticker_1, 743, 180},
    {create_Sticker_1, 829, 182},
    {create_Sticker_1, 1193, 178},
    {create_Sticker_1, 1008, 174},
    {create_Sticker_1, 729, 262},
    {create_Sticker_1, 2391, 158},
    {create_Sticker_1, 971, 273},
    {create_Sticker_1, 1052, 263},
    {create_Sticker_1, 1130, 281},
    {create_Sticker_1, 1212, 261},
    {create_Sticker_1, 1392, 275},
    {create_Sticker_1, 1495, 272},
    {create_Sticker_1, 1606, 274},
    {create_Sticker_1, 1713, 277},
    {create_Sticker_1, 2032, 80},
    {create_Sticker_1, 2242, 81},
    {create_Sticker_1, 2034, 272},
    {create_Sticker_1, 2131, 274},
    {create_Sticker_1, 2243, 272},
    {create_Sticker_1, 2668, 84},
    {create_Sticker_1, 2774, 85},
    {create_Sticker_1, 2880, 82},
    {create_Sticker_1, 2676, 179},
    {create_Sticker_1, 2772, 178},
    {create_Sticker_1, 2874, 177},
    {create_Sticker_1, 2986, 175},
    {create_Sticker_1, 2664, 268},
    {create_Sticker_1, 2987, 274},
    {create_Sticker_1, 2195, 177},
    {create_Sticker_1, 1707, 177},
    {create_Sticker_1, 1816, 272},
    {create_Sticker_1, 92, 86},
    {create_Sticker_1, 919, 178},
    {create_Sticker_1, 1102, 179},
    {create_Sticker_1, 3291, 78},
    {create_Sticker_1, 3367, 139},
    {create_Sticker_1, 1390, 75},
    {create_Sticker_1, 1510, 77},
    {create_Sticker_1, 1602, 80},
    {create_Sticker_1, 1389, 175},
    {create_Sticker_1, 1501, 173},
    {create_Sticker_1, 1603, 171},
    {create_Sticker_1, 891, 259},
    {create_Sticker_1, 1813, 174},
    {create_Sticker_1, 3371, 65},
    {create_Sticker_1, 2138, 81},
    {create_Sticker_1, 2002, 178},
    {create_Sticker_1, 2100, 176},
    {create_Sticker_1, 2293, 161},
    {create_Sticker_1, 3445, 69},
    {create_Sticker_1, 2483, 180},
    {create_Sticker_1, 2348, 271},
    {create_Sticker_1, 2463, 271},
    {create_Sticker_1, 2884, 275},
    {create_Sticker_1, 2777, 272},
    {create_Sticker_1, 3633, 164},
    {create_Sticker_1, 3292, 278},
    {create_Sticker_1, 3097, 268},
    {create_Sticker_1, 3371, 299},
    {create_Sticker_1, 3535, 280},
    {create_Sticker_1, 5618, 211},
    {create_Sticker_1, 5181, 228},
    {create_Sticker_1, 3708, 172},
    {create_Sticker_1, 3553, 173},
    {create_Sticker_1, 3451, 280},
    {create_Sticker_1, 3279, 174},
    {create_Sticker_1, 806, 268},
    {create_Sticker_1, 3971, 160},
    {create_Sticker_1, 3967, 79},
    {create_Sticker_1, 4142, 186},
    {create_Sticker_1, 4335, 274},
    {create_Sticker_1, 4338, 168},
    {create_Sticker_1, 3977, 276},
    {create_Sticker_1, 4608, 268},
    {create_Sticker_1, 4904, 169},
    {create_Sticker_1, 4704, 264},
    {create_Sticker_1, 4701, 110},
    {create_Sticker_1, 5012, 210},
    {create_Sticker_1, 5276, 89},
    {create_Sticker_1, 4840, 262},
    {create_Sticker_1, 5272, 230},
    {create_Sticker_1, 5413, 173},
    {create_Sticker_1, 5533, 252},
    {create_Sticker_1, 5704, 230},
    {create_Sticker_1, 3632, 277},
    {create_Sticker_1, 3743, 276},
    {create_Sticker_1, 3369, 216},
    {create_Sticker_1, 3089, 173},
    {create_Sticker_1, 3462, 175},
    {create_Sticker_1, 961, 101},
};
static_assert(std::size(sb1_previs_run) == 186);
const LayoutRun sb1_after_runs[] = {{13, sb1_previs_run, std::size(sb1_previs_run)}};

// ---- "Sb2" (frame 40): a darker world-1 place ----

const LayoutLayer sb2_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 89, .background_g = 104, .background_b = 114},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb2_sky_run[] = {
    {create_Rain_3, 50, 89},
    {create_SceneryProp_7, 289, -47},
    {create_Rain_41, 492, 46},
    {create_Boss1TilesB_2, -32, 167},
    {create_Stage14OldDecor_3, 315, 31},
    {create_Scenery_147, 250, 149},
    {create_SceneryProp_143, 269, 253},
    {create_Boss1Tiles_2, -145, 181},
    {create_Scenery_162, 277, 136},
    {create_ThemeDecor_283, 56, 339},
    {create_ThemeDecor_274, 208, 39},
    {create_ThemeDecor_154, 56, 177},
    {create_GroundFill_147, 2, 178},
};
const LayoutPlacement sb2_bg2_run[] = {
    {create_Scenery_109, 514, 260},
    {create_Scenery_206, 129, 192},
    {create_ThemeDecor_138, 233, 26},
    {create_ThemeDecor_140, 82, 254},
    {create_ThemeDecor_135, 56, 67},
    {create_GroundFill_147, 38, 113},
    {create_WallDecal_218, 29, 157},
    {create_Scenery_191, 550, 29},
    {create_ThemeDecor_374, 627, 189},
    {create_ThemeDecor_323, 655, 266},
    {create_GroundFill_79, 627, 191},
    {create_GroundFill_85, 580, 227},
    {create_WallDecal_8, 584, 347},
    {create_ThemeDecor_325, 173, 296},
    {create_GroundFill_102, 230, 217},
    {create_GroundFill_85, 201, 243},
    {create_GroundFill_84, 256, 299},
    {create_WallDecal_221, 180, 261},
    {create_SceneryProp_360, 513, 263},
    {create_SceneryProp_85, -1, 96},
    {create_SceneryProp_97, 240, 66},
    {create_GroundFill_151, 77, 213},
    {create_SceneryProp_112, 86, 226},
    {create_Scenery_285, 267, 61},
    {create_Scenery_26, 249, 37},
    {create_Scenery_285, 227, 52},
    {create_Scenery_43, 247, 64},
    {create_Scenery_269, 261, 63},
    {create_Scenery_269, 254, 56},
    {create_Scenery_269, 235, 65},
    {create_Scenery_43, 272, 51},
    {create_Scenery_285, 160, 45},
    {create_Scenery_26, 153, 34},
    {create_Scenery_269, 148, 57},
    {create_Scenery_71, 257, 131},
    {create_Scenery_109, 233, 128},
    {create_Scenery_206, 243, 126},
    {create_Scenery_239, 193, 159},
    {create_Scenery_219, 257, 133},
    {create_Scenery_206, 169, 175},
    {create_Scenery_109, 179, 169},
    {create_Scenery_239, 134, 192},
    {create_Scenery_109, 55, 222},
    {create_Scenery_239, 509, 260},
    {create_Scenery_71, 624, 257},
    {create_Scenery_206, 604, 258},
    {create_Scenery_109, 589, 261},
    {create_Scenery_71, 215, 259},
    {create_Scenery_206, 204, 258},
    {create_Scenery_109, 244, 258},
};
const LayoutPlacement sb2_bg_run[] = {
    {create_GroundW1_3, -32, -32},
    {create_CommonTilemap_5, -32, -32},
    {create_ScreenFill_7, -16, -16},
    {create_WallDecal_162, 241, 137},
    {create_WallDecal_152, 47, 228},
    {create_WallDecal_184, 166, 181},
};
const LayoutRun sb2_runs[] = {
    {0, sb2_sky_run, std::size(sb2_sky_run)},
    {1, sb2_bg2_run, std::size(sb2_bg2_run)},
    {2, sb2_bg_run, std::size(sb2_bg_run)},
};

// ---- "Sb3" (frame 41): a bright world-1 place ----

const LayoutLayer sb3_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 119, .background_g = 180, .background_b = 190},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb3_sky_run[] = {
    {create_FadeCover_4, -30, -30},
    {create_ThemeDecor_402, 142, 360},
    {create_ScreenMask_3, 0, 0},
    {create_ParallaxBgW1A_12, 1023, 384},
    {create_ParallaxBgW1A_4, -49, -83},
    {create_ThemeDecor_59, -1, 108},
    {create_ThemeDecor_403, 507, 231},
    {create_ThemeDecor_403, 522, -41},
};
const LayoutPlacement sb3_bg2_run[] = {
    {create_Breakable_233, 199, 129},
    {create_Scenery_97, 122, 152},
    {create_JumpThruPlatform_45, 460, 64},
    {create_ThemeDecor_286, 594, 338},
    {create_ThemeDecor_334, 570, 62},
    {create_ThemeDecor_325, 287, 351},
    {create_GroundFill_2, 316, 349},
    {create_Scenery_195, 331, 290},
    {create_ThemeDecor_184, -1, 94},
    {create_ThemeDecor_418, 112, 320},
    {create_WallDecal_218, 460, 189},
    {create_Scenery_165, 226, 132},
    {create_JumpThruPlatform_2, 322, 193},
    {create_Breakable_545, 438, 68},
    {create_JumpThruPlatform_58, 472, 64},
    {create_JumpThruPlatform_11, 199, 130},
    {create_Scenery_230, 482, 53},
    {create_Scenery_209, 191, 132},
    {create_Scenery_57, 191, 130},
    {create_Scenery_51, 294, -133},
    {create_Scenery_195, 151, 136},
    {create_Scenery_195, 262, 275},
    {create_Scenery_85, 481, 55},
    {create_Scenery_195, 304, -136},
    {create_Scenery_209, 332, 290},
    {create_Scenery_85, 386, 169},
    {create_Scenery_195, 392, 162},
    {create_Scenery_57, 369, 293},
    {create_Scenery_195, 503, 191},
    {create_Scenery_209, 158, 226},
    {create_Scenery_209, 30, 95},
    {create_Breakable_178, 183, 128},
    {create_SceneryProp_112, 284, 385},
    {create_SceneryProp_112, 233, 278},
    {create_SceneryProp_368, 461, 203},
    {create_Breakable_7, 351, 180},
    {create_Breakable_501, 374, 184},
    {create_Breakable_351, 361, 188},
    {create_Breakable_250, 117, 147},
    {create_Scenery_195, 105, 152},
    {create_Scenery_209, 106, 153},
    {create_Breakable_424, 467, 62},
    {create_GroundFill_2, 118, 287},
    {create_GroundFill_24, -21, 84},
    {create_WallDecal_218, 69, 378},
};
const LayoutPlacement sb3_bg_run[] = {
    {create_GroundW1_6, -32, -32},
    {create_CommonTilemap_3, -32, -32},
    {create_ScreenFill_7, -16, -16},
    {create_WallDecal_164, 176, 138},
    {create_WallDecal_131, 504, 196},
    {create_WallDecal_79, 354, 299},
    {create_WallDecal_158, 497, 49},
};
const LayoutRun sb3_runs[] = {
    {0, sb3_sky_run, std::size(sb3_sky_run)},
    {1, sb3_bg2_run, std::size(sb3_bg2_run)},
    {2, sb3_bg_run, std::size(sb3_bg_run)},
};

// ---- "Sb4" (frame 42): an airship; its panel after the block ----

const LayoutLayer sb4_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 119, .background_g = 180, .background_b = 190},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb4_sky_run[] = {
    {create_Rain_34, 498, 313},
    {create_Rain_73, 196, 306},
    {create_ScreenMask_5, 0, 0},
};
const LayoutPlacement sb4_bg2_run[] = {
    {create_AirshipSection_3, 276, 206},
    {create_ThemeDecor_184, 542, 273},
    {create_ThemeDecor_414, 521, 257},
    {create_GroundFill_2, 563, 160},
    {create_WallDecal_218, 477, 258},
    {create_GroundFill_84, 524, 187},
    {create_Scenery_166, 629, 222},
    {create_JumpThruPlatform_4, 402, 227},
    {create_JumpThruPlatform_45, 540, 186},
    {create_JumpThruPlatform_12, 591, 219},
    {create_Scenery_230, 448, 230},
    {create_Scenery_209, 541, 167},
    {create_Scenery_57, 541, 165},
    {create_Scenery_51, 514, 167},
    {create_Scenery_195, 474, 226},
    {create_Scenery_209, 492, 230},
    {create_Scenery_85, 447, 232},
    {create_Scenery_195, 524, 164},
    {create_Scenery_209, 574, 264},
    {create_Scenery_97, 569, 255},
    {create_Scenery_195, 550, 257},
    {create_Breakable_25, 610, 204},
    {create_Breakable_106, 595, 212},
};
const LayoutPlacement sb4_bg_run[] = {
    {create_GroundW1_5, -32, -32},
    {create_CommonTilemap_4, -32, -32},
    {create_ScreenFill_7, -16, -16},
    {create_Airship_11, 175, 102},
    {create_AirshipHull_3, 175, 102},
    {create_WallDecal_226, 519, 297},
    {create_WallDecal_91, 463, 233},
    {create_WallDecal_74, 515, 248},
    {create_WallDecal_131, 562, 259},
    {create_Stage1AParticles_1, 653, 169},
};
const LayoutRun sb4_runs[] = {
    {0, sb4_sky_run, std::size(sb4_sky_run)},
    {1, sb4_bg2_run, std::size(sb4_bg2_run)},
    {2, sb4_bg_run, std::size(sb4_bg_run)},
};

// Made after the whole block: the front-most instance of "BG".
const LayoutPlacement sb4_panel_run[] = {{create_AirshipPanel_1, 175, 102}};
const LayoutRun sb4_after_runs[] = {{2, sb4_panel_run, 1}};

// ---- "Sb5" (frame 43): a lava pool ----

const LayoutLayer sb5_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153,
     .effect_key = 128, .effect_chain = 8, .effect_params = warp_params,
     .effect_param_count = static_cast<int32_t>(std::size(warp_params))},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 56, .name = "Lava"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb5_sky_run[] = {
    {create_FadeCover_5, -32, -32},
    {create_Stage22TilesB_2, -419, -182},
    {create_ParallaxBgW2A_2, -423, -159},
    {create_LightGlow_60, 224, 317},
    {create_LightGlow_60, 486, 264},
    {create_LightGlow_60, 323, 237},
    {create_LightGlow_60, 15, 191},
    {create_LightGlow_60, 623, 195},
};
const LayoutPlacement sb5_bg2_run[] = {
    {create_ThemeDecor_298, 144, 350},
    {create_ParallaxBgW2C_3, -460, -179},
    {create_ParallaxBgW2C_1, -460, -171},
    {create_ParallaxBgW2C_2, -460, -214},
    {create_SceneryProp_488, 206, 354},
    {create_ThemeDecor_289, 667, 240},
    {create_Chain_126, 556, 57},
    {create_Chain_56, 431, 12},
    {create_Chain_2, 443, 30},
    {create_Scenery_76, 606, 193},
    {create_Scenery_128, 617, 192},
    {create_Scenery_248, 612, 197},
    {create_Scenery_177, 640, 194},
    {create_Scenery_128, 632, 196},
    {create_Scenery_177, 151, 137},
    {create_Scenery_128, 127, 150},
    {create_Scenery_128, 156, 133},
    {create_Scenery_76, 122, 154},
    {create_Scenery_177, 110, 155},
    {create_Scenery_248, 102, 156},
    {create_SceneryProp_480, 568, 66},
    {create_Breakable_362, 387, 254},
    {create_SceneryProp_480, 357, 406},
    {create_Scenery_177, 27, 183},
    {create_Scenery_128, 30, 187},
    {create_Scenery_76, 2, 182},
    {create_Scenery_128, 8, 189},
    {create_Scenery_177, 15, 186},
    {create_Scenery_177, 56, 170},
    {create_Scenery_76, 143, 146},
    {create_Breakable_255, 20, 179},
    {create_ThemeDecor_178, 588, 205},
    {create_ThemeDecor_241, 29, 293},
    {create_ThemeDecor_152, 279, 340},
    {create_ThemeDecor_298, 327, 341},
    {create_Scenery_177, 206, 145},
    {create_Scenery_128, 200, 140},
    {create_Scenery_128, 194, 141},
    {create_Scenery_177, 191, 135},
    {create_Scenery_76, 209, 148},
    {create_Scenery_128, 182, 137},
};
const LayoutPlacement sb5_lava_run[] = {
    {create_LavaBand_19, 64, 320},
    {create_LavaSpray_26, 320, 289},
    {create_LavaSurface_2, 576, 317},
    {create_LavaSurface_2, 64, 317},
    {create_LavaSurface_2, 320, 317},
    {create_Lava_75, 446, 291},
    {create_Lava_55, 533, 290},
    {create_Lava_69, 259, 290},
    {create_Lava_41, 347, 290},
    {create_Lava_95, 142, 290},
    {create_LavaEmbers_12, 320, 298},
};
const LayoutPlacement sb5_bg_run[] = {
    {create_DirtW2_3, -32, -32},
    {create_GroundW2_1, -32, -32},
    {create_ScreenFill_7, -16, -16},
};
const LayoutPlacement sb5_overlay_run[] = {
    {create_LightGlow_60, 446, 299},
    {create_LightGlow_60, 557, 287},
    {create_LightGlow_60, 500, 357},
    {create_LightGlow_60, 328, 303},
    {create_LightGlow_60, 279, 345},
    {create_LightGlow_60, 80, 281},
    {create_LightGlow_60, 164, 346},
    {create_LightGlow_60, 177, 226},
};
const LayoutRun sb5_runs[] = {
    {0, sb5_sky_run, std::size(sb5_sky_run)},
    {1, sb5_bg2_run, std::size(sb5_bg2_run)},
    {2, sb5_lava_run, std::size(sb5_lava_run)},
    {3, sb5_bg_run, std::size(sb5_bg_run)},
    {5, sb5_overlay_run, std::size(sb5_overlay_run)},
};

// ---- "Sb6" (frame 44): a world-2 camp ----

const LayoutLayer sb6_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153,
     .effect_key = 128, .effect_chain = 8, .effect_params = warp_params,
     .effect_param_count = static_cast<int32_t>(std::size(warp_params))},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb6_sky_run[] = {
    {create_ScreenMask_5, 0, 0},
    {create_Sb6TilesC_5, -64, -110},
    {create_Sb6TilesC_1, -73, 507},
    {create_Sb6TilesB_1, -678, 140},
    {create_ParallaxBgW2B_1, 52, 44},
    {create_LightGlow_60, 142, 254},
    {create_LightGlow_60, 306, 211},
    {create_LightGlow_60, 268, 96},
    {create_LavaSpray_31, 265, 88},
    {create_Sb6TilesB_2, -769, 151},
    {create_Sb6Tiles_1, -398, 118},
    {create_LightGlow_60, 230, 260},
    {create_LightGlow_60, 418, 264},
    {create_LightGlow_60, 649, 283},
    {create_Stage22Tiles_4, -611, 193},
    {create_Stage22Tiles_6, -611, 186},
    {create_Stage22Tiles_5, -611, 206},
};
const LayoutPlacement sb6_bg2_run[] = {
    {create_ThemeDecor_290, 520, 489},
    {create_ThemeDecor_306, 18, 43},
    {create_SceneryProp_23, 679, 33},
    {create_SceneryProp_23, 593, 66},
    {create_SceneryProp_501, 13, 113},
    {create_ThemeDecor_298, 451, 257},
    {create_ThemeDecor_178, 620, 57},
    {create_SceneryProp_488, 28, 238},
    {create_ThemeDecor_289, 667, -122},
    {create_Chain_97, 597, 57},
    {create_Chain_56, 431, -350},
    {create_Scenery_76, 606, -169},
    {create_Scenery_128, 617, -170},
    {create_Scenery_248, 612, -165},
    {create_Scenery_177, 640, -168},
    {create_Scenery_128, 632, -166},
    {create_Scenery_177, 22, 41},
    {create_Scenery_128, -2, 54},
    {create_Scenery_128, 27, 37},
    {create_Scenery_76, -7, 58},
    {create_Scenery_177, 52, 35},
    {create_Scenery_248, 44, 36},
    {create_SceneryProp_480, 715, -183},
    {create_Breakable_362, 557, 30},
    {create_SceneryProp_484, 424, 433},
    {create_Scenery_177, 213, 257},
    {create_Scenery_128, 216, 261},
    {create_Scenery_76, 68, 197},
    {create_Scenery_177, 202, 259},
    {create_Scenery_177, 59, 179},
    {create_Scenery_76, 14, 50},
    {create_Breakable_255, 204, 253},
    {create_ThemeDecor_240, 539, 262},
    {create_Scenery_79, 505, 147},
    {create_Scenery_252, 498, 149},
    {create_Tent_10, 462, 227},
    {create_Scenery_180, 490, 147},
    {create_Scenery_79, 477, 151},
    {create_SceneryProp_26, 484, 146},
    {create_Breakable_381, 420, 220},
    {create_Breakable_496, 441, 219},
    {create_Breakable_633, 387, 214},
    {create_JumpThruPlatform_7, 354, 227},
    {create_JumpThruPlatform_61, 570, 34},
    {create_Scenery_177, 628, 26},
    {create_Scenery_128, 605, 38},
    {create_Scenery_128, 599, 40},
    {create_Scenery_177, 596, 33},
    {create_Scenery_76, 617, 32},
    {create_Scenery_128, 587, 35},
    {create_Chain_4, 583, 77},
    {create_Breakable_24, 501, 210},
    {create_Breakable_648, 481, 219},
    {create_Scenery_128, 634, 22},
    {create_Scenery_128, 51, 181},
    {create_Scenery_177, 157, 225},
    {create_Scenery_76, 162, 230},
    {create_Scenery_128, 147, 227},
    {create_SceneryProp_460, 362, 235},
    {create_Scenery_128, 196, 264},
    {create_ThemeDecor_161, 122, 540},
};
const LayoutPlacement sb6_bg_run[] = {
    {create_DirtW2_2, -32, -32},
    {create_GroundW2_3, -32, -32},
    {create_ScreenFill_7, -16, -16},
};
const LayoutRun sb6_runs[] = {
    {0, sb6_sky_run, std::size(sb6_sky_run)},
    {1, sb6_bg2_run, std::size(sb6_bg2_run)},
    {2, sb6_bg_run, std::size(sb6_bg_run)},
};

// ---- "Sb7" (frame 45): a waterside ----

const LayoutLayer sb7_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 129, .background_g = 185, .background_b = 194},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 53, .name = "Water",
     .effect_key = 224, .effect_chain = 14, .effect_params = waterbg_params,
     .effect_param_count = static_cast<int32_t>(std::size(waterbg_params))},
};

const LayoutPlacement sb7_sky_run[] = {
    {create_ParallaxBgW1B_11, -128, 168},
    {create_Rain_34, -91, 102},
    {create_ParallaxBgW1B_8, 436, 182},
    {create_ScreenMask_5, 0, 0},
    {create_Stage33Tiles_2, -32, 208},
};
const LayoutPlacement sb7_bg2_run[] = {
    {create_ThemeDecor_209, 654, 355},
    {create_Scenery_260, 273, 318},
    {create_Wave_9, 795, 240},
    {create_Wave_6, 139, 240},
    {create_Scenery_311, 107, 253},
    {create_ThemeDecor_336, 714, 408},
    {create_ThemeDecor_336, 468, 379},
    {create_ThemeDecor_245, 428, 347},
    {create_JumpThruPlatform_72, 271, 225},
    {create_Scenery_260, 495, 375},
    {create_Scenery_16, 471, 329},
    {create_Stage12Tiles_19, -106, 247},
    {create_Stage12Tiles_20, -137, 257},
    {create_Stage12Tiles_17, -79, 276},
    {create_Scenery_49, 369, 345},
    {create_Scenery_49, 425, 347},
    {create_Scenery_49, 483, 338},
    {create_Scenery_260, 315, 310},
    {create_Scenery_305, 305, 307},
    {create_Scenery_107, 111, 206},
    {create_Breakable_144, 86, 209},
    {create_Scenery_205, 96, 211},
    {create_Scenery_207, 127, 228},
    {create_Raft_1, 448, 240},
    {create_Scenery_260, 434, 329},
    {create_AmbientCritter_2, 560, 312},
    {create_AmbientCritter_2, 335, 281},
    {create_AmbientCritter_2, 418, 265},
    {create_Breakable_520, 306, 244},
    {create_Scenery_303, 402, 341},
    {create_Scenery_310, 78, 211},
    {create_Scenery_5, 186, 243},
    {create_Scenery_107, 130, 198},
    {create_Scenery_205, 64, 211},
    {create_Scenery_237, 157, 199},
    {create_Scenery_107, 171, 203},
    {create_Scenery_69, 144, 194},
    {create_Scenery_238, 143, 193},
    {create_Breakable_318, 69, 205},
    {create_Breakable_318, 323, 219},
    {create_Bird_7, 187, 77},
    {create_Breakable_312, 255, 244},
    {create_AmbientCritter_2, 505, 321},
    {create_AmbientCritter_2, 566, 262},
    {create_AmbientCritter_2, 467, 304},
    {create_Scenery_49, 509, 365},
    {create_Scenery_260, 536, 381},
    {create_Scenery_260, 545, 388},
    {create_Scenery_49, 576, 388},
    {create_ThemeDecor_215, 489, 339},
    {create_Scenery_279, 337, 312},
    {create_Scenery_276, 336, 311},
    {create_Scenery_34, 383, 336},
    {create_ThemeDecor_216, 483, 340},
    {create_Scenery_34, 347, 330},
    {create_Scenery_49, 300, 328},
    {create_ThemeDecor_211, 532, 360},
    {create_ThemeDecor_210, 530, 364},
    {create_ThemeDecor_215, 626, 374},
    {create_ThemeDecor_210, 506, 370},
};
const LayoutPlacement sb7_bg_run[] = {
    {create_GroundW1_2, -64, -48},
    {create_CommonTilemap_6, -64, -48},
    {create_ScreenFill_7, -80, -32},
    {create_WallDecal_130, 82, 214},
    {create_Breakable_535, 144, 199},
};
const LayoutPlacement sb7_water_run[] = {
    {create_CommonPanel_4, -64, 272},
    {create_Water_6, -64, 240},
    {create_WaterBody_14, -192, 240},
    {create_WaterBody_15, -160, 240},
    {create_WaterSurface_1, -64, 240},
};
const LayoutRun sb7_runs[] = {
    {0, sb7_sky_run, std::size(sb7_sky_run)},
    {1, sb7_bg2_run, std::size(sb7_bg2_run)},
    {2, sb7_bg_run, std::size(sb7_bg_run)},
    {4, sb7_water_run, std::size(sb7_water_run)},
};

// ---- "Sb8" (frame 46): a world-2 lava ledge ----

const LayoutLayer sb8_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153,
     .effect_key = 128, .effect_chain = 8, .effect_params = warp_params,
     .effect_param_count = static_cast<int32_t>(std::size(warp_params))},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 56, .name = "Lava"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb8_sky_run[] = {
    {create_FadeCover_5, -32, -32},
    {create_Stage22TilesB_2, -419, -182},
    {create_ParallaxBgW2A_2, -423, -159},
    {create_LightGlow_60, 224, 317},
    {create_LightGlow_60, 486, 264},
    {create_LightGlow_60, 323, 237},
    {create_LightGlow_60, 15, 191},
    {create_LightGlow_60, 623, 195},
};
const LayoutPlacement sb8_bg2_run[] = {
    {create_ParallaxBgW2C_3, -460, -179},
    {create_ParallaxBgW2C_1, -460, -171},
    {create_ParallaxBgW2C_2, -460, -214},
    {create_SceneryProp_490, 495, -2},
    {create_ThemeDecor_289, 667, 240},
    {create_Chain_126, 230, 8},
    {create_Chain_56, 83, 27},
    {create_Chain_2, 54, 36},
    {create_SceneryProp_478, 138, 10},
    {create_ThemeDecor_152, 282, 354},
    {create_Stage23Panel_1, 77, 176},
    {create_ThemeDecor_187, 95, 201},
    {create_ThemeDecor_404, 96, 179},
    {create_ThemeDecor_405, 504, 177},
    {create_Breakable_2, 195, 171},
    {create_Breakable_449, 214, 174},
    {create_Breakable_438, 569, 176},
    {create_Breakable_156, 583, 174},
    {create_Breakable_252, 228, 175},
    {create_Breakable_358, 588, 175},
    {create_ThemeDecor_235, 463, 178},
    {create_Stage23PanelB_2, 35, 178},
    {create_Scenery_76, 606, 193},
    {create_Scenery_128, 617, 192},
    {create_Scenery_248, 612, 197},
    {create_Scenery_177, 640, 194},
    {create_Scenery_128, 632, 196},
    {create_Breakable_650, 435, 170},
    {create_ThemeDecor_45, 477, 327},
    {create_ThemeDecor_160, -34, 220},
    {create_ThemeDecor_189, -35, 209},
    {create_Nest_1, 180, 14},
    {create_Scenery_184, 560, 18},
    {create_SceneryProp_472, 640, 29},
    {create_Breakable_49, 543, 13},
    {create_Breakable_593, 594, 27},
    {create_Scenery_134, 524, 4},
    {create_Scenery_256, 517, 1},
    {create_Scenery_256, 533, 9},
    {create_Scenery_83, 568, 23},
    {create_Scenery_134, 556, 20},
    {create_Scenery_256, 620, 32},
    {create_Scenery_76, 10, 257},
    {create_Scenery_128, 47, 300},
    {create_Scenery_248, 16, 261},
    {create_Scenery_177, 6, 259},
    {create_Scenery_128, 51, 305},
    {create_Scenery_177, 58, 304},
    {create_Scenery_128, 63, 312},
    {create_Scenery_76, 37, 294},
    {create_Scenery_177, 96, 309},
    {create_Scenery_248, 88, 312},
};
const LayoutPlacement sb8_lava_run[] = {
    {create_LavaBand_19, 64, 355},
    {create_LavaSpray_26, 320, 324},
    {create_LavaSurface_2, 576, 352},
    {create_LavaSurface_2, 64, 352},
    {create_LavaSurface_2, 320, 352},
    {create_Lava_75, 446, 326},
    {create_Lava_69, 259, 325},
    {create_Lava_41, 347, 325},
    {create_LavaEmbers_12, 320, 333},
    {create_ThemeDecor_44, 477, 327},
};
const LayoutPlacement sb8_bg_run[] = {
    {create_DirtW2_1, -32, -32},
    {create_GroundW2_2, -32, -32},
    {create_ScreenFill_7, -16, -16},
};
const LayoutPlacement sb8_overlay_run[] = {
    {create_LightGlow_60, 435, 280},
    {create_LightGlow_60, 463, 351},
    {create_LightGlow_60, 328, 303},
    {create_LightGlow_60, 265, 354},
    {create_LightGlow_60, 164, 346},
    {create_LightGlow_60, 205, 251},
};
const LayoutRun sb8_runs[] = {
    {0, sb8_sky_run, std::size(sb8_sky_run)},
    {1, sb8_bg2_run, std::size(sb8_bg2_run)},
    {2, sb8_lava_run, std::size(sb8_lava_run)},
    {3, sb8_bg_run, std::size(sb8_bg_run)},
    {5, sb8_overlay_run, std::size(sb8_overlay_run)},
};

// ---- "Sb9" (frame 47): a world-3 camp ----

const LayoutLayer sb9_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb9_sky_run[] = {
    {create_Rain_57, 204, 155},
    {create_Rain_57, 684, 91},
    {create_CommonTilesD_1, -352, 20},
    {create_Rain_57, 415, 237},
    {create_Rain_57, 44, 239},
    {create_CommonTilesB_1, -245, 111},
    {create_DriftBgA_4, -1300, -1260},
    {create_Sb9TilesB_1, -184, 179},
    {create_DriftBgA_5, -1447, -1239},
    {create_Sb9Tiles_1, -120, 195},
    {create_DriftBgA_6, -1313, -1365},
    {create_Sb9Panel_1, -122, 252},
    {create_DriftBgA_7, -1340, -1316},
};
const LayoutPlacement sb9_bg2_run[] = {
    {create_Scenery_153, 594, 219},
    {create_SceneryProp_130, 592, 218},
    {create_Scenery_300, 591, 124},
    {create_SceneryProp_341, 379, 288},
    {create_Scenery_153, 437, 238},
    {create_Scenery_171, 335, 279},
    {create_Scenery_157, 328, 284},
    {create_Scenery_157, 436, 241},
    {create_Scenery_153, 376, 266},
    {create_Scenery_123, 373, 266},
    {create_Breakable_478, 456, 239},
    {create_Scenery_157, 588, 217},
    {create_Scenery_171, 590, 218},
    {create_EffectSpawner_25, 49, 148},
    {create_SceneryProp_193, 51, 167},
    {create_SceneryProp_212, 52, 184},
    {create_Tent_12, 76, 345},
    {create_ThemeDecor_56, 211, 338},
    {create_GroundFill_192, 207, 321},
    {create_GroundFill_121, 225, 221},
    {create_Scenery_153, 225, 284},
    {create_Scenery_157, 225, 289},
    {create_Tent_5, 25, 344},
    {create_SceneryProp_172, 113, 280},
    {create_Breakable_190, 96, 274},
    {create_SceneryProp_212, 55, 221},
    {create_SceneryProp_213, 53, 209},
    {create_ThemeDecor_326, 22, 357},
    {create_SceneryProp_277, 58, 281},
    {create_LightGlow_5, 57, 270},
    {create_SceneryProp_209, 57, 236},
    {create_Breakable_300, 75, 278},
    {create_Breakable_610, 1, 254},
    {create_Breakable_453, 16, 262},
    {create_Breakable_288, 5, 275},
    {create_Breakable_9, 144, 270},
    {create_Breakable_318, 17, 249},
    {create_ThemeDecor_53, 136, 311},
};
const LayoutPlacement sb9_bg_run[] = {
    {create_DirtW3_3, -16, -10},
    {create_Stage32Tilemap_3, -16, -10},
    {create_GroundW3_2, -16, -10},
    {create_DriftBgB_6, -1130, -1292},
    {create_ScreenFill_6, -16, -16},
};
const LayoutPlacement sb9_overlay_run[] = {
    {create_DriftBgB_7, -1201, -1292},
    {create_DriftBgB_8, -1221, -1337},
};
const LayoutRun sb9_runs[] = {
    {0, sb9_sky_run, std::size(sb9_sky_run)},
    {1, sb9_bg2_run, std::size(sb9_bg2_run)},
    {2, sb9_bg_run, std::size(sb9_bg_run)},
    {4, sb9_overlay_run, std::size(sb9_overlay_run)},
};

// ---- "Sb10" (frame 48): a world-3 pool ----

const LayoutLayer sb10_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 155},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 53, .name = "Water",
     .effect_key = 224, .effect_chain = 14, .effect_params = waterbg_params,
     .effect_param_count = static_cast<int32_t>(std::size(waterbg_params))},
};

const LayoutPlacement sb10_sky_run[] = {
    {create_ScreenMask_5, 0, 0},
    {create_CommonTilesD_1, -310, 2},
    {create_DriftBgA_4, -1268, -1288},
    {create_CommonTilesB_1, -183, 33},
    {create_DriftBgA_5, -1415, -1267},
    {create_Sb10Panel_1, -16, 146},
    {create_DriftBgA_6, -1281, -1393},
    {create_DriftBgA_7, -1308, -1344},
    {create_Stage33Tiles_3, -32, 144},
};
const LayoutPlacement sb10_bg2_run[] = {
    {create_ThemeDecor_399, 592, 116},
    {create_ThemeDecor_82, 546, 157},
    {create_ThemeDecor_443, 23, 291},
    {create_Tent_9, 633, 163},
    {create_ThemeDecor_429, 525, 195},
    {create_Stage12Tiles_19, -106, 183},
    {create_Stage12Tiles_20, -137, 193},
    {create_Stage12Tiles_17, -79, 212},
    {create_AmbientCritter_2, 795, 128},
    {create_Stage44Tiles_3, -34, 113.999977112},
    {create_JumpThruPlatform_64, 49, 75},
    {create_SceneryProp_488, 74, 222},
    {create_ThemeDecor_35, 467, 281},
    {create_ThemeDecor_35, 208, 298},
    {create_Townsfolk_4, 617, 149},
    {create_ThemeDecor_432, 596, 150},
    {create_ThemeDecor_427, 627, 162},
    {create_ThemeDecor_428, 641, 193},
};
const LayoutPlacement sb10_bg_run[] = {
    {create_DirtW3_2, -16, -9},
    {create_Stage32Tilemap_2, -16, -9},
    {create_GroundW3_1, -16, -9},
    {create_ScreenFill_6, -16, -15},
    {create_DriftBgB_5, -1230, -1291},
    {create_DriftBgB_4, -1206, -1256},
    {create_Townsfolk_13, 562, 152},
};
const LayoutPlacement sb10_water_run[] = {
    {create_CommonPanel_6, -64, 208},
    {create_CommonPanel_6, -64, 243},
    {create_Water_7, -64, 176},
    {create_WaterBody_14, -192, 176},
    {create_WaterBody_15, -160, 176},
    {create_WaterSurface_1, -64, 176},
    {create_CommonPanel_6, -64, 275},
};
const LayoutRun sb10_runs[] = {
    {0, sb10_sky_run, std::size(sb10_sky_run)},
    {1, sb10_bg2_run, std::size(sb10_bg2_run)},
    {2, sb10_bg_run, std::size(sb10_bg_run)},
    {4, sb10_water_run, std::size(sb10_water_run)},
};

// ---- "Sb11" (frame 49): the cyclops of a glacier ----

const LayoutLayer sb11_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 155},
    {.id = 83, .name = "BG2", .own_texture = true},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
};

const LayoutPlacement sb11_sky_run[] = {
    {create_ScreenMask_5, 0, 0},
    {create_CommonTilesD_1, -310, 2},
    {create_DriftBgA_4, -1268, -1288},
    {create_CommonTilesB_2, -183, 33},
    {create_DriftBgA_5, -1415, -1267},
    {create_DriftBgA_6, -1281, -1393},
    {create_DriftBgA_7, -1308, -1344},
};
const LayoutPlacement sb11_bg2_run[] = {
    {create_ThemeDecor_246, 26, 241},
    {create_ThemeDecor_53, 542, 251},
    {create_ThemeDecor_250, 611, 252},
    {create_ThemeDecor_243, 51, 228},
    {create_GroundFill_95, 54, 248},
    {create_GroundFill_95, 510, 238},
    {create_WallDecal_37, 92, 250},
    {create_Shade_2, 465, 241},
    {create_Shade_36, 72, 252},
    {create_Shade_1, 557, 273},
    {create_Shade_9, 181, 244},
    {create_Stage34Decor_2, 320, 373},
    {create_SceneryProp_263, 272, 198},
    {create_SceneryProp_433, 253, 61},
    {create_CyclopsPart_6, 194, 191},
    {create_CyclopsPart_3, 445, 191},
    {create_Stage34Decor_1, 320, 373},
    {create_Stage34DecorB_1, 320, 142},
    {create_WeatherParticles_8, 318, 199},
    {create_Stage34Particles_1, 319, 146},
    {create_SceneryProp_171, 376, 225},
    {create_Scenery_157, 17, 231},
    {create_Scenery_153, 19, 234},
    {create_Scenery_171, 65, 243},
    {create_Scenery_157, 96, 245},
    {create_Scenery_153, 68, 241},
    {create_CyclopsHead_1, 320, 373},
    {create_Scenery_157, 509, 242},
    {create_Scenery_153, 511, 245},
    {create_Scenery_171, 602, 212},
    {create_Scenery_123, 576, 243},
    {create_Scenery_157, 598, 212},
    {create_Stage34DecorC_2, 300, 160},
    {create_CyclopsFace_2, 317, 237},
    {create_Scenery_153, 159, 246},
    {create_Scenery_123, 155, 243},
    {create_Scenery_157, 457, 242},
    {create_Shade_10, 497, 274},
    {create_Shade_51, 131, 278},
    {create_Shade_45, 104, 298},
    {create_Shade_17, 532, 294},
};
const LayoutPlacement sb11_bg_run[] = {
    {create_DirtW3_1, -16, -9},
    {create_GroundW3_3, -32, -16},
    {create_ScreenFill_6, -16, -15},
    {create_DriftBgB_5, -1230, -1291},
    {create_DriftBgB_4, -1206, -1256},
};
const LayoutRun sb11_runs[] = {
    {0, sb11_sky_run, std::size(sb11_sky_run)},
    {1, sb11_bg2_run, std::size(sb11_bg2_run)},
    {2, sb11_bg_run, std::size(sb11_bg_run)},
};

// ---- "Sb12" (frame 50): a rainy world-4 water edge ----

const LayoutLayer sb12_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 83, .name = "BG2"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 53, .name = "Water",
     .effect_key = 240, .effect_chain = 15, .effect_params = hsl_water_params,
     .effect_param_count = static_cast<int32_t>(std::size(hsl_water_params))},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb12_sky_run[] = {
    {create_ScreenMask_5, 0, 0},
    {create_Rain_65, 951, 152},
    {create_Rain_13, 813, 101},
    {create_BgLandmark_1, 49, 347},
    {create_Rain_14, 140, 85},
    {create_Rain_46, 96, 83},
    {create_BgLandmark_22, 253, 295},
    {create_Rain_65, -98, 48},
    {create_Rain_65, 525, 134},
    {create_Rain_18, 287, 270},
    {create_Rain_11, 245, 38},
    {create_Rain_13, 477, 101},
    {create_Rain_13, -62, 39},
    {create_Rain_68, 288, 24},
    {create_Rain_4, 529, 62},
    {create_ShopTiles_5, -194, 158},
    {create_Rain_42, 1057, 86},
    {create_Rain_14, 1058, 6},
    {create_Rain_4, 805, 14},
    {create_Rain_19, 185, 217},
    {create_Rain_9, -157, 148},
    {create_ParallaxBgW4B_3, -307, 129},
    {create_Sb13Tiles_3, -307, 129},
};
const LayoutPlacement sb12_bg2_run[] = {
    {create_Scenery_155, 256, 243},
    {create_Scenery_126, 242, 241},
    {create_Stage41TilesB_7, -70, 165},
    {create_Stage41TilesB_6, -195, -223},
    {create_Stage41TilesB_6, 440, -223},
    {create_Scenery_126, 519, 251},
    {create_ThemeDecor_491, 723, 422},
    {create_DriftBgC_2, -250, -599},
    {create_Stage12PanelC_7, -15, 252},
    {create_Stage12Tiles_16, -18, 272},
    {create_Scenery_159, 481, 249},
    {create_Scenery_155, 483, 245},
    {create_Scenery_174, 489, 250},
    {create_Scenery_155, 495, 249},
    {create_Scenery_159, 254, 246},
    {create_Stage12PanelB_3, -3, 243},
    {create_Stage12Tiles_18, -42, 275},
    {create_AmbientCritter_2, 610, 323},
    {create_AmbientCritter_1, 572, 300},
    {create_AmbientCritter_2, 495, 310},
    {create_ThemeDecor_10, -48, 188},
    {create_ThemeDecor_491, 56, 371},
    {create_Sb12Tiles_1, -316, -361},
    {create_Breakable_369, 411, 325},
    {create_SceneryProp_307, 595, 345},
    {create_SceneryProp_329, 564, 343},
    {create_SceneryProp_136, 524, 348},
    {create_SceneryProp_139, 630, 348},
    {create_JumpThruPlatform_13, 218, 242},
    {create_AmbientCritter_2, 611, 324},
    {create_AmbientCritter_1, 573, 301},
    {create_AmbientCritter_2, 496, 311},
    {create_Scenery_155, 142, 242},
    {create_Scenery_159, 140, 245},
    {create_Scenery_159, 166, 243},
    {create_Scenery_126, 171, 242},
    {create_Scenery_159, 94, 241},
    {create_Scenery_155, 97, 244},
    {create_Scenery_174, 106, 243},
    {create_Scenery_159, 92, 249},
    {create_Scenery_155, 55, 245},
    {create_Scenery_159, 54, 242},
    {create_Scenery_155, 173, 249},
    {create_Scenery_159, 3, 241},
    {create_Scenery_155, 4, 248},
    {create_Scenery_159, 188, 252},
    {create_Scenery_155, 189, 255},
    {create_Scenery_155, 27, 248},
    {create_SceneryProp_334, 470, 337},
    {create_SceneryProp_159, 583, 359},
    {create_BgLandmark_3, 514, 359},
    {create_Breakable_476, 575, 167},
    {create_BgLandmark_4, 525, 364},
    {create_Breakable_44, 567, 81},
    {create_SceneryProp_334, 432, 345},
    {create_SceneryProp_310, 602, 364},
    {create_BgLandmark_2, 528, 363},
    {create_SceneryProp_334, 626, 371},
    {create_JumpThruPlatform_1, 525, 168},
    {create_Breakable_593, 479, 76},
    {create_JumpThruPlatform_1, 522, 76},
    {create_Breakable_446, 459, 166},
    {create_WallDecal_96, 468, 170},
    {create_WallDecal_120, 573, 79},
    {create_SceneryProp_266, 453, 333},
    {create_SceneryProp_310, 541, 335},
    {create_SceneryProp_178, 529, 340},
    {create_SceneryProp_310, 565, 349},
    {create_SceneryProp_310, 392, 334},
    {create_SceneryProp_159, 495, 347},
    {create_Sb12Decor_1, 571, 344},
    {create_Breakable_254, 215, 238},
};
const LayoutPlacement sb12_bg_run[] = {
    {create_GroundW4_3, -16, -16},
    {create_TerrainW4_3, -16, -16},
    {create_ScreenFill_6, -16, -15},
};
const LayoutPlacement sb12_water_run[] = {
    {create_CommonPanel_6, -64, 331},
    {create_Water_7, -64, 264},
    {create_WaterBody_12, -192, 264},
    {create_WaterBody_13, -160, 264},
    {create_WaterSurface_1, -64, 264},
};
const LayoutPlacement sb12_overlay_run[] = {
    {create_DriftBgC_1, -317, -427},
};
const LayoutRun sb12_runs[] = {
    {0, sb12_sky_run, std::size(sb12_sky_run)},
    {1, sb12_bg2_run, std::size(sb12_bg2_run)},
    {2, sb12_bg_run, std::size(sb12_bg_run)},
    {4, sb12_water_run, std::size(sb12_water_run)},
    {5, sb12_overlay_run, std::size(sb12_overlay_run)},
};

// ---- "Sb13" (frame 51): a rainy world-4 town ----

const LayoutLayer sb13_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 66, .name = "DistColor", .opacity = 0.4f, .has_background = true,
     .background_r = 32, .background_g = 63, .background_b = 52},
    {.id = 94, .name = "BG3", .own_texture = true},
    {.id = 83, .name = "BG2"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 53, .name = "Water",
     .effect_key = 240, .effect_chain = 15, .effect_params = hsl_water_params,
     .effect_param_count = static_cast<int32_t>(std::size(hsl_water_params))},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb13_sky_run[] = {
    {create_Rain_4, 361, 82},
    {create_ScreenMask_5, 0, 0},
    {create_Rain_65, -45, 108},
    {create_Rain_13, 701, 119},
    {create_Rain_14, 140, 85},
    {create_Rain_65, -98, 48},
    {create_Rain_65, 525, 134},
    {create_Rain_11, 245, 38},
    {create_Rain_13, 477, 101},
    {create_Rain_13, -62, 39},
    {create_Rain_68, 288, 24},
    {create_Rain_4, 529, 62},
    {create_ShopTiles_3, -195, 196},
    {create_Rain_4, 805, 14},
    {create_Stage42DecorB_1, 297, 252},
    {create_Stage42DecorB_4, 201, 251},
    {create_Stage42DecorB_4, 326, 252},
    {create_ParallaxBgW4B_1, -307, 170},
    {create_Sb13Tiles_1, -307, 170},
    {create_Stage42TilesB_11, 148, 133},
    {create_ParallaxBgW4A_4, -99, 188},
};
const LayoutPlacement sb13_bg3_run[] = {
    {create_TallHouse_43, 552, 146},
    {create_FissureWall_12, 550, 65},
    {create_FissureWall_11, 550, 65},
};
const LayoutPlacement sb13_bg2_run[] = {
    {create_DriftBgC_2, -250, -599},
    {create_Stage43Panel_47, 356, 139},
    {create_FissureWall_26, 460, 216},
    {create_SceneryProp_492, -92, 88},
    {create_SceneryProp_361, 46, 289},
    {create_Scenery_191, 30, 67},
    {create_SceneryProp_474, 210, 88},
    {create_NeonSign_10, 58, 147},
    {create_LightGlow_18, 65, 196},
    {create_LightGlow_9, 59, 145},
    {create_LightGlow_10, 60, 150},
    {create_Stage44DecorB_6, 266, 268},
    {create_Stage43Panel_1, 482, 149},
    {create_Stage12PanelC_7, -15, 282},
    {create_Stage12Tiles_16, -18, 302},
    {create_Stage12PanelB_3, -3, 273},
    {create_Sb12Tiles_1, -316, -361},
    {create_Stage12Tiles_18, -42, 307},
    {create_Stage43Panel_50, 487, 114},
    {create_Scenery_126, 50, 276},
    {create_Scenery_159, 74, 289},
    {create_Scenery_155, 75, 292},
    {create_Scenery_159, 41, 281},
    {create_Scenery_155, -1, 273},
    {create_Scenery_155, 13, 274},
    {create_Stage43Panel_49, 243, -66},
    {create_NeonSign_11, 249, 114},
    {create_Stage42Particles_1, 236, 132},
    {create_BreakableHouse_39, 584, 207},
    {create_Breakable_31, 565, 105},
    {create_Breakable_378, 542, 105},
    {create_JumpThruPlatform_15, 652, 112},
    {create_Scenery_156, 424, 271},
    {create_Scenery_152, 426, 274},
    {create_BuildingPart_26, 405, 290},
    {create_Scenery_155, 671, 274},
    {create_Scenery_159, 238, 278},
    {create_Scenery_174, 243, 273},
    {create_FissureWall_20, 586, 185},
    {create_BuildingPart_26, 206, 321},
    {create_NeonSign_4, 479, 163},
    {create_LightGlow_1, 480, 161},
    {create_LightGlow_2, 481, 166},
    {create_Stage42Particles_3, 466, 216},
    {create_SceneryProp_209, 294, -180},
    {create_SceneryProp_193, 292, -196},
    {create_SceneryProp_209, 296, -164},
    {create_Breakable_569, 507, 101},
    {create_SceneryProp_347, 494, -20},
    {create_BreakableHouse_51, 339, 199},
    {create_BuildingPart_1, 523, 14},
    {create_BreakableHouse_53, 346, 91},
    {create_BreakableHouse_79, 368, -99},
    {create_BreakableHouse_71, 545, 144},
    {create_BreakableHouse_56, 445, 97},
    {create_BreakableHouse_32, 433, -24},
    {create_FissureWall_8, 344, 104},
    {create_Scenery_174, 384, 277},
    {create_FissureWall_23, 424, 69},
    {create_FissureWall_8, 284, -1},
    {create_Scenery_174, 5, 276},
};
const LayoutPlacement sb13_bg_run[] = {
    {create_GroundW4_2, -16, 16},
    {create_TerrainW4_2, -16, 16},
    {create_ScreenFill_6, -16, -15},
};
const LayoutPlacement sb13_water_run[] = {
    {create_CommonPanel_6, -64, 363},
    {create_Water_7, -64, 296},
    {create_WaterBody_12, -192, 296},
    {create_WaterBody_13, -160, 296},
    {create_WaterSurface_1, -64, 296},
};
const LayoutPlacement sb13_overlay_run[] = {
    {create_DriftBgC_1, -317, -427},
    {create_LightGlow_42, 80, 283},
    {create_LightGlow_31, 238, 114},
    {create_LightGlow_33, 241, 153},
    {create_LightGlow_37, 456, 231},
    {create_LightGlow_36, 424, 69},
    {create_Stage42Particles_4, 70, 237},
};
const LayoutRun sb13_runs[] = {
    {0, sb13_sky_run, std::size(sb13_sky_run)},
    {2, sb13_bg3_run, std::size(sb13_bg3_run)},
    {3, sb13_bg2_run, std::size(sb13_bg2_run)},
    {4, sb13_bg_run, std::size(sb13_bg_run)},
    {6, sb13_water_run, std::size(sb13_water_run)},
    {7, sb13_overlay_run, std::size(sb13_overlay_run)},
};

// ---- "Sb14" (frame 52): two rows of lava and a jelly block ----

const LayoutLayer sb14_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 83, .name = "BG2"},
    {.id = 56, .name = "Lava"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 74, .name = "Jelly", .effect_key = 1},
    {.id = 54, .name = "Overlay"},
};

const LayoutPlacement sb14_sky_run[] = {
    {create_Rain_4, 361, 82},
    {create_ScreenMask_5, 0, 0},
    {create_Rain_65, -45, 108},
    {create_Rain_13, 701, 119},
    {create_Rain_14, 140, 85},
    {create_Rain_65, -98, 48},
    {create_Rain_65, 525, 134},
    {create_Rain_11, 245, 38},
    {create_Rain_13, 477, 101},
    {create_Rain_13, -62, 39},
    {create_Rain_68, 288, 24},
    {create_Rain_4, 529, 62},
    {create_ShopTiles_3, -194, 180},
    {create_Rain_4, 805, 14},
    {create_ParallaxBgW4B_1, -307, 151},
    {create_Sb13Tiles_1, -307, 151},
};
const LayoutPlacement sb14_bg2_run[] = {
    {create_DriftBgC_2, -250, -599},
    {create_Scenery_155, 141, 241},
    {create_Scenery_159, 139, 244},
    {create_Scenery_159, 165, 242},
    {create_Scenery_126, 170, 241},
    {create_Scenery_159, 93, 240},
    {create_Scenery_155, 96, 243},
    {create_Scenery_174, 105, 242},
    {create_Scenery_159, 91, 248},
    {create_Scenery_155, 172, 248},
    {create_Scenery_159, 187, 251},
    {create_Scenery_155, 188, 254},
    {create_Sb12Tiles_1, -316, -361},
    {create_ThemeDecor_21, 187.254394531, 104.488800049},
    {create_ThemeDecor_493, 215.219512939, 333.854217529},
    {create_ThemeDecor_21, 548.219482422, 49.8542175293},
    {create_ThemeDecor_493, 570.831176758, 436.383636475},
    {create_ThemeDecor_496, 280.512329102, 376.318267822},
    {create_ThemeDecor_498, 163.183959961, 71.2320098877},
    {create_ThemeDecor_19, 249.278808594, 352.192871094},
    {create_ThemeDecor_490, 596.183898926, 268.231994629},
    {create_ThemeDecor_479, 529.599121094, -38.8238525391},
    {create_ThemeDecor_488, 100.633102417, 262.212127686},
    {create_Scenery_163, 289, 28},
    {create_ThemeDecor_497, 98.7579498291, 53.0774383545},
    {create_ThemeDecor_488, 687, 234},
    {create_ThemeDecor_25, 580, 93},
    {create_ThemeDecor_177, 672.959472656, 65.2966766357},
    {create_Scenery_174, 638, 208},
    {create_ThemeDecor_159, -21.2971801758, 257.346008301},
    {create_ThemeDecor_305, -11.2971801758, 139.345993042},
    {create_Scenery_155, 575, 174},
    {create_Scenery_159, 573, 170},
    {create_Scenery_159, 627, 198},
    {create_Scenery_126, 633, 204},
    {create_Scenery_159, 527, 144},
    {create_Scenery_155, 530, 147},
    {create_Scenery_174, 506, 161},
    {create_Scenery_159, 525, 152},
    {create_Scenery_155, 137, 245},
    {create_Scenery_159, 136, 242},
    {create_Scenery_155, 638, 202},
    {create_Scenery_159, 34, 245},
    {create_Scenery_155, 36, 241},
    {create_Scenery_174, 42, 246},
    {create_Scenery_155, 48, 245},
    {create_Scenery_159, 5, 243},
    {create_Scenery_155, 6, 246},
    {create_Scenery_155, 84, 245},
    {create_Scenery_159, 108, 241},
    {create_Scenery_155, 101, 247},
    {create_ThemeDecor_488, 580, -96},
    {create_SceneryProp_471, 417, 60},
    {create_Breakable_78, 411, 63},
    {create_Breakable_551, 361, 57},
    {create_Breakable_70, 303, 37},
    {create_ThemeDecor_433, 164, 310},
};
const LayoutPlacement sb14_lava_run[] = {
    {create_LavaBand_16, 180, 311},
    {create_LavaSurface_3, 292, 298},
    {create_LavaSurface_3, 548, 298},
    {create_Lava_65, 316, 274},
    {create_Lava_100, 451, 274},
    {create_Stage4AParticles_1, 379, 275},
    {create_Lava_35, 379, 270},
    {create_Lava_21, 482.195770264, 269.654418945},
    {create_Lava_14, 341.195770264, 269.654418945},
    {create_Lava_36, 236, 270},
    {create_Lava_28, 343.846099854, 269.654418945},
    {create_Lava_15, 277.531890869, 269.654388428},
    {create_Lava_28, 526, 269},
    {create_LavaSurface_7, 189, -16},
    {create_LavaSurface_7, 445, -16},
    {create_Lava_23, 328, 10},
    {create_Lava_40, 170, 11},
    {create_Lava_29, 278, 11},
    {create_Lava_29, 411, 10},
    {create_Stage4AParticles_5, 324, 7},
};
const LayoutPlacement sb14_bg_run[] = {
    {create_GroundW4_1, -16, -16},
    {create_TerrainW4_5, -16, -16},
    {create_ScreenFill_6, -16, -15},
};
const LayoutPlacement sb14_jelly_run[] = {
    {create_JellyBlock_6, 192, 109},
};
const LayoutPlacement sb14_overlay_run[] = {
    {create_DriftBgC_1, -317, -427},
    {create_LightGlow_63, 535.72442627, 275.996643066},
    {create_LightGlow_63, 441.674743652, 300.239318848},
    {create_LightGlow_63, 340.323486328, 283.006713867},
    {create_LightGlow_63, 240.140579224, 284.759094238},
    {create_LightGlow_63, 458, 0},
    {create_LightGlow_63, 365, -16},
    {create_LightGlow_63, 178, 4},
    {create_LightGlow_63, 262, -26},
};
const LayoutRun sb14_runs[] = {
    {0, sb14_sky_run, std::size(sb14_sky_run)},
    {1, sb14_bg2_run, std::size(sb14_bg2_run)},
    {2, sb14_lava_run, std::size(sb14_lava_run)},
    {3, sb14_bg_run, std::size(sb14_bg_run)},
    {5, sb14_jelly_run, std::size(sb14_jelly_run)},
    {6, sb14_overlay_run, std::size(sb14_overlay_run)},
};

// ---- "Sb15" (frame 53): a purple world-4 town ----

const LayoutLayer sb15_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 53, .background_g = 40, .background_b = 79},
    {.id = 68, .name = "DistColor2", .opacity = 0.2f, .has_background = true,
     .background_r = 51, .background_g = 0, .background_b = 51, .effect_key = 1},
    {.id = 95, .name = "BG4"},
    {.id = 66, .name = "DistColor", .opacity = 0.3f, .has_background = true,
     .background_r = 51, .background_g = 0, .background_b = 102, .effect_key = 1},
    {.id = 94, .name = "BG3"},
    {.id = 83, .name = "BG2"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
    {.id = 73, .name = "Color", .opacity = 0.3f, .has_background = true,
     .background_r = 51, .background_g = 0, .background_b = 51, .effect_key = 1},
};

const LayoutPlacement sb15_sky_run[] = {
    {create_Rain_4, 361, 82},
    {create_ScreenMask_5, 0, 0},
    {create_Rain_65, -45, 108},
    {create_Rain_13, 701, 119},
    {create_Rain_14, 140, 85},
    {create_Rain_65, -98, 48},
    {create_Rain_65, 525, 134},
    {create_Rain_11, 245, 38},
    {create_Rain_13, 477, 101},
    {create_Rain_13, -62, 39},
    {create_Rain_68, 288, 24},
    {create_Rain_4, 529, 62},
    {create_Rain_4, 805, 14},
    {create_Stage44TilesD_2, -246, -139},
    {create_Rain_7, 687, 182},
    {create_Rain_7, -45, 242},
};
const LayoutPlacement sb15_bg4_run[] = {
    {create_Stage42TilesB_5, -192, 98},
};
const LayoutPlacement sb15_bg3_run[] = {
    {create_Rain_5, 60, 273},
    {create_Rain_5, 492, 207},
    {create_ParallaxWindow_5, 157, 263},
    {create_LightGlow_8, 158, 229},
    {create_LightGlow_8, 157, 276},
    {create_ParallaxWindow_4, 622, 239},
    {create_LightGlow_8, 608, 201},
    {create_LightGlow_8, 639, 245},
    {create_ParallaxWindow_7, 19, 253},
    {create_ParallaxWindow_15, 546, 292},
    {create_Stage43Panel_59, 204, -96},
    {create_TallHouse_34, 285, 179},
    {create_TallHouse_34, 374, 190},
    {create_WallDecal_48, 317, 237},
    {create_WallDecal_211, 363, 261},
    {create_WallDecal_215, 290, 267},
    {create_WallDecal_206, 384, 215},
    {create_WallDecal_47, 380, 212},
    {create_WallDecal_211, 340, 206},
    {create_WallDecal_216, 318, 179},
    {create_SceneryProp_271, 360, 233},
    {create_SceneryProp_249, 299, 230},
    {create_SceneryProp_293, 277, 230},
    {create_SceneryProp_474, -42, 145},
    {create_SceneryProp_115, 120, 347},
    {create_NeonSign_10, 275, 143},
    {create_LightGlow_9, 276, 141},
    {create_LightGlow_10, 277, 146},
    {create_LightGlow_16, 292, 212},
    {create_SceneryProp_493, 248, 70},
    {create_NeonSign_4, 105, 158},
    {create_LightGlow_1, 106, 156},
    {create_LightGlow_2, 106, 161},
    {create_LightGlow_20, 92, 227},
    {create_NeonSign_4, 400, 123},
    {create_LightGlow_1, 401, 121},
    {create_LightGlow_2, 400, 125},
    {create_LightGlow_20, 387, 192},
    {create_SceneryProp_1, 680, -3},
    {create_SceneryProp_474, 344, 101},
    {create_NeonSign_1, 438, 142},
    {create_SceneryProp_488, 370, 187},
    {create_LightGlow_40, 445, 155},
    {create_LightGlow_39, 438, 104},
    {create_Stage44TilesC_13, 529, -104},
    {create_SceneryProp_503, 761, -22},
    {create_SceneryProp_503, 525, 8},
    {create_Stage43Panel_10, 159, 49},
    {create_Stage43Panel_10, 464, 49},
    {create_Stage44TilesC_13, 624, -104},
};
const LayoutPlacement sb15_bg2_run[] = {
    {create_DriftBgC_2, -250, -599},
    {create_Sb12Tiles_1, -316, -361},
    {create_NeonSign_12, 495, 96},
    {create_NeonSign_13, 190, 103},
    {create_Breakable_622, 516, 258},
    {create_Breakable_504, 532, 267},
    {create_Stage44DecorB_4, 432, 295},
    {create_BreakableHouse_46, 431, 239},
    {create_BreakableHouse_38, 207, 240},
};
const LayoutPlacement sb15_bg_run[] = {
    {create_TerrainW4_6, -16, -16},
    {create_ScreenFill_6, -16, -15},
};
const LayoutPlacement sb15_overlay_run[] = {
    {create_DriftBgC_1, -301, -423},
    {create_Stage42Particles_4, -101.445846558, -99.2212371826},
    {create_LightGlow_40, 189, 105},
    {create_LightGlow_30, 471, 103},
    {create_LightGlow_35, 514, 109},
    {create_LightGlow_41, 213, 242},
};
const LayoutRun sb15_runs[] = {
    {0, sb15_sky_run, std::size(sb15_sky_run)},
    {2, sb15_bg4_run, std::size(sb15_bg4_run)},
    {4, sb15_bg3_run, std::size(sb15_bg3_run)},
    {5, sb15_bg2_run, std::size(sb15_bg2_run)},
    {6, sb15_bg_run, std::size(sb15_bg_run)},
    {8, sb15_overlay_run, std::size(sb15_overlay_run)},
};

// ---- "Sb16" (frame 54): the palace throne room ----

const LayoutLayer sb16_layers[] = {
    {.id = 41, .name = "Sky", .has_background = true,
     .background_r = 32, .background_g = 24, .background_b = 48},
    {.id = 95, .name = "BG4"},
    {.id = 96, .name = "Bg5"},
    {.id = 94, .name = "BG3"},
    {.id = 83, .name = "BG2"},
    {.id = 5, .name = "BG", .own_texture = true},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
    {.id = 73, .name = "Color", .opacity = 0.3f, .has_background = true,
     .background_r = 51, .background_g = 0, .background_b = 51, .effect_key = 1},
};

const LayoutPlacement sb16_bg4_run[] = {
    {create_Stage44PanelB_2, -127, 224},
    // the first crowd row: 67 in seven clusters, positions chosen within them
    {create_NarvogCrowd_20, 223, 218},
    {create_NarvogCrowd_20, 230, 222},
    {create_NarvogCrowd_20, 236, 226},
    {create_NarvogCrowd_23, 243, 221},
    {create_NarvogCrowd_23, 249, 225},
    {create_NarvogCrowd_23, 256, 220},
    {create_NarvogCrowd_23, 262, 224},
    {create_NarvogCrowd_23, 269, 219},
    {create_NarvogCrowd_23, 275, 223},
    {create_NarvogCrowd_23, 282, 218},
    {create_NarvogCrowd_23, 288, 222},
    {create_NarvogCrowd_23, 295, 226},
    {create_NarvogCrowd_23, 304, 221},
    {create_NarvogCrowd_23, 311, 225},
    {create_NarvogCrowd_22, 318, 220},
    {create_NarvogCrowd_22, 324, 224},
    {create_NarvogCrowd_22, 331, 219},
    {create_NarvogCrowd_22, 338, 223},
    {create_NarvogCrowd_22, 344, 218},
    {create_NarvogCrowd_22, 351, 222},
    {create_NarvogCrowd_22, 358, 226},
    {create_NarvogCrowd_22, 365, 221},
    {create_NarvogCrowd_22, 372, 225},
    {create_NarvogCrowd_22, 378, 220},
    {create_NarvogCrowd_17, 385, 224},
    {create_NarvogCrowd_17, 39, 219},
    {create_NarvogCrowd_17, 46, 223},
    {create_NarvogCrowd_17, 53, 218},
    {create_NarvogCrowd_17, 60, 222},
    {create_NarvogCrowd_17, 66, 226},
    {create_NarvogCrowd_17, 73, 221},
    {create_NarvogCrowd_17, 80, 225},
    {create_NarvogCrowd_17, 87, 220},
    {create_NarvogCrowd_17, 94, 224},
    {create_NarvogCrowd_17, 101, 219},
    {create_NarvogCrowd_17, 108, 223},
    {create_NarvogCrowd_17, 114, 218},
    {create_NarvogCrowd_17, 121, 222},
    {create_NarvogCrowd_17, 128, 226},
    {create_NarvogCrowd_17, 135, 221},
    {create_NarvogCrowd_16, 392, 225},
    {create_NarvogCrowd_16, 401, 220},
    {create_NarvogCrowd_16, 410, 224},
    {create_NarvogCrowd_16, 514, 219},
    {create_NarvogCrowd_16, 521, 223},
    {create_NarvogCrowd_16, 527, 218},
    {create_NarvogCrowd_16, 534, 222},
    {create_NarvogCrowd_16, 541, 226},
    {create_NarvogCrowd_16, 548, 221},
    {create_NarvogCrowd_16, 554, 225},
    {create_NarvogCrowd_16, 561, 220},
    {create_NarvogCrowd_16, 568, 224},
    {create_NarvogCrowd_16, 575, 219},
    {create_NarvogCrowd_16, 582, 223},
    {create_NarvogCrowd_16, 589, 218},
    {create_NarvogCrowd_16, 596, 222},
    {create_NarvogCrowd_21, 602, 226},
    {create_NarvogCrowd_21, 609, 221},
    {create_NarvogCrowd_21, 616, 225},
    {create_NarvogCrowd_21, 623, 220},
    {create_NarvogCrowd_21, 630, 224},
    {create_NarvogCrowd_21, 637, 219},
    {create_NarvogCrowd_21, -6, 223},
    {create_NarvogCrowd_21, 2, 218},
    {create_NarvogCrowd_21, 10, 222},
    {create_NarvogCrowd_18, 17, 226},
    {create_NarvogCrowd_18, 25, 221},
    {create_ParallaxBgW4C_1, -76, -58},
};
const LayoutPlacement sb16_bg5_run[] = {
    {create_Stage44PanelB_1, -121, 238},
    // the second crowd row: 33, 17 or 18 apart, positions chosen within it
    {create_NarvogCrowd_28, -31, 226},
    {create_NarvogCrowd_28, -13, 230},
    {create_NarvogCrowd_28, 4, 234},
    {create_NarvogCrowd_28, 22, 229},
    {create_NarvogCrowd_28, 40, 233},
    {create_NarvogCrowd_28, 57, 228},
    {create_NarvogCrowd_28, 75, 232},
    {create_NarvogCrowd_28, 93, 227},
    {create_NarvogCrowd_28, 111, 231},
    {create_NarvogCrowd_28, 128, 226},
    {create_NarvogCrowd_32, 146, 230},
    {create_NarvogCrowd_32, 214, 234},
    {create_NarvogCrowd_32, 231, 229},
    {create_NarvogCrowd_10, 248, 233},
    {create_NarvogCrowd_10, 265, 228},
    {create_NarvogCrowd_10, 282, 232},
    {create_NarvogCrowd_10, 299, 227},
    {create_NarvogCrowd_10, 316, 231},
    {create_NarvogCrowd_10, 333, 226},
    {create_NarvogCrowd_10, 350, 230},
    {create_NarvogCrowd_10, 367, 234},
    {create_NarvogCrowd_10, 384, 229},
    {create_NarvogCrowd_31, 401, 233},
    {create_NarvogCrowd_31, 418, 228},
    {create_NarvogCrowd_31, 513, 232},
    {create_NarvogCrowd_31, 530, 227},
    {create_NarvogCrowd_31, 547, 231},
    {create_NarvogCrowd_31, 564, 226},
    {create_NarvogCrowd_12, 581, 230},
    {create_NarvogCrowd_12, 599, 234},
    {create_NarvogCrowd_12, 616, 229},
    {create_NarvogCrowd_12, 633, 233},
    {create_NarvogCrowd_12, 650, 228},
    {create_Stage44DecorD_2, -75, 51},
    {create_Stage44DecorD_3, 243, 5},
    {create_Stage44DecorD_5, 442, 10},
    {create_Stage44DecorD_4, 509, 45},
    {create_Stage42Particles_6, 304, 197},
    {create_Stage42Particles_7, 304, 231},
    {create_ParallaxBgW4C_3, -146, -43},
};
const LayoutPlacement sb16_bg3_run[] = {
    {create_SceneryProp_317, 26, 251},
    {create_SceneryProp_150, 561, 258},
    // the third crowd row: 31, positions chosen within it
    {create_NarvogCrowd_33, -47, 238},
    {create_NarvogCrowd_33, -23, 243},
    {create_NarvogCrowd_33, 2, 248},
    {create_NarvogCrowd_33, 27, 253},
    {create_NarvogCrowd_29, 51, 258},
    {create_NarvogCrowd_29, 75, 241},
    {create_NarvogCrowd_29, 100, 246},
    {create_NarvogCrowd_29, 125, 251},
    {create_NarvogCrowd_29, 149, 256},
    {create_NarvogCrowd_15, 173, 239},
    {create_NarvogCrowd_15, 198, 244},
    {create_NarvogCrowd_15, 223, 249},
    {create_NarvogCrowd_15, 247, 254},
    {create_NarvogCrowd_11, 271, 259},
    {create_NarvogCrowd_11, 296, 242},
    {create_NarvogCrowd_11, 321, 247},
    {create_NarvogCrowd_11, 345, 252},
    {create_NarvogCrowd_13, 369, 257},
    {create_NarvogCrowd_25, 394, 240},
    {create_NarvogCrowd_25, 419, 245},
    {create_NarvogCrowd_14, 443, 250},
    {create_NarvogCrowd_14, 467, 255},
    {create_NarvogCrowd_24, 492, 238},
    {create_NarvogCrowd_9, 517, 243},
    {create_NarvogCrowd_9, 541, 248},
    {create_NarvogCrowd_9, 565, 253},
    {create_NarvogCrowd_9, 590, 258},
    {create_NarvogCrowd_26, 615, 241},
    {create_NarvogCrowd_26, 639, 246},
    {create_NarvogCrowd_30, 663, 251},
    {create_NarvogCrowd_27, 688, 256},
    {create_WeatherParticles_18, 309, 184},
    {create_ParallaxBgW4C_2, -125, 12},
    {create_SceneryProp_376, 643, 275},
    {create_SceneryProp_335, 100, 271},
    {create_SceneryProp_124, 332, 271},
    {create_SceneryProp_17, 54, 100},
    {create_SceneryProp_74, 589, 283},
    {create_SceneryProp_335, 295, 311},
    {create_SceneryProp_376, 341, 280},
    {create_SceneryProp_103, 105, 307},
    {create_SceneryProp_103, 546, 326},
    {create_SceneryProp_74, 114, 277},
    {create_SceneryProp_74, 14, 275},
    {create_SceneryProp_74, 276, 273},
    {create_SceneryProp_399, 349, 281},
    {create_SceneryProp_74, 495, 279},
    {create_SceneryProp_124, 533, 297},
    {create_Stage44Panel_1, -109, 277},
    {create_ParallaxBgW4C_2, -151, 13},
};
const LayoutPlacement sb16_bg2_run[] = {
    {create_PalaceBackdrop_16, 75, 170},
    {create_PalaceBackdrop_16, 318, 170},
    {create_PalaceBackdrop_16, 564, 170},
    {create_PalaceBackdrop_15, 581, 164},
    {create_PalaceBackdrop_15, 319, 164},
    {create_PalaceBackdrop_15, 58, 164},
    {create_PalaceBackdrop_14, 596, 158},
    {create_PalaceBackdrop_14, 318, 158},
    {create_PalaceBackdrop_14, 43, 158},
    {create_PalaceProp_24, 457, 114},
    {create_PalaceProp_23, 181, 114},
    {create_Stage44Decor_35, -26, 90},
    {create_Chain_36, 33, 10},
    {create_FallingChandelier_5, 32, 61},
    {create_Breakable_277, 10, 91},
    {create_Breakable_344, -4, 91},
    {create_Breakable_282, 17, 91},
    {create_Breakable_280, 53, 91},
    {create_Breakable_274, 49, 93},
    {create_Breakable_337, 68, 93},
    {create_Breakable_338, 38, 91},
    {create_Chain_37, 321, 10},
    {create_FallingChandelier_4, 320, 61},
    {create_Chain_36, 609, 10},
    {create_FallingChandelier_5, 608, 61},
    {create_Breakable_274, 605, 93},
    {create_Breakable_341, 590, 91},
    {create_Breakable_282, 610, 91},
    {create_Breakable_280, 569, 91},
    {create_Breakable_274, 575, 93},
    {create_Breakable_337, 643, 93},
    {create_Breakable_271, 629, 91},
    {create_Breakable_277, 279, 92},
    {create_Breakable_341, 304, 91},
    {create_Breakable_282, 287, 91},
    {create_Breakable_280, 359, 91},
    {create_Breakable_274, 355, 93},
    {create_Breakable_337, 313, 93},
    {create_Breakable_343, 339, 91},
};
const LayoutPlacement sb16_bg_run[] = {
    {create_TerrainW4_4, -16, -36},
    {create_ScreenFill_6, -16, -15},
};
const LayoutRun sb16_runs[] = {
    {1, sb16_bg4_run, std::size(sb16_bg4_run)},
    {2, sb16_bg5_run, std::size(sb16_bg5_run)},
    {3, sb16_bg3_run, std::size(sb16_bg3_run)},
    {4, sb16_bg2_run, std::size(sb16_bg2_run)},
    {5, sb16_bg_run, std::size(sb16_bg_run)},
};

const StickerbookPage pages[stickerbook_page_count] = {
    {.frame_index = 39, .width = 5760, .left = -208, .top = -263, .bottom = 432,
     .own_layers = sb1_layers, .own_layer_count = static_cast<int32_t>(std::size(sb1_layers)),
     .top_layers = sb1_top_layers, .top_layer_count = 1,
     .scene_runs = sb1_runs, .scene_run_count = static_cast<int32_t>(std::size(sb1_runs)),
     .background = create_StickerbookBg_2,
     .after_runs = sb1_after_runs, .after_run_count = 1,
     .containers = sb1_containers, .container_count = 1},
    {.frame_index = 40, .width = 640, .left = -145, .top = -217, .bottom = 654,
     .own_layers = sb2_layers, .own_layer_count = static_cast<int32_t>(std::size(sb2_layers)),
     .scene_runs = sb2_runs, .scene_run_count = static_cast<int32_t>(std::size(sb2_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 41, .width = 640, .left = -49, .top = -181, .bottom = 856,
     .own_layers = sb3_layers, .own_layer_count = static_cast<int32_t>(std::size(sb3_layers)),
     .scene_runs = sb3_runs, .scene_run_count = static_cast<int32_t>(std::size(sb3_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 42, .width = 640, .left = -105, .top = -32, .bottom = 432,
     .own_layers = sb4_layers, .own_layer_count = static_cast<int32_t>(std::size(sb4_layers)),
     .scene_runs = sb4_runs, .scene_run_count = static_cast<int32_t>(std::size(sb4_runs)),
     .background = create_StickerbookBg_2,
     .after_runs = sb4_after_runs, .after_run_count = 1,
     .containers = sb4_containers, .container_count = 1},
    {.frame_index = 43, .width = 640, .left = -460, .top = -214, .bottom = 485,
     .own_layers = sb5_layers, .own_layer_count = static_cast<int32_t>(std::size(sb5_layers)),
     .scene_runs = sb5_runs, .scene_run_count = static_cast<int32_t>(std::size(sb5_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 44, .width = 640, .left = -769, .top = -378, .bottom = 1283,
     .own_layers = sb6_layers, .own_layer_count = static_cast<int32_t>(std::size(sb6_layers)),
     .scene_runs = sb6_runs, .scene_run_count = static_cast<int32_t>(std::size(sb6_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 45, .width = 640, .left = -336, .top = -48, .bottom = 665,
     .own_layers = sb7_layers, .own_layer_count = static_cast<int32_t>(std::size(sb7_layers)),
     .scene_runs = sb7_runs, .scene_run_count = static_cast<int32_t>(std::size(sb7_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 46, .width = 640, .left = -460, .top = -214, .bottom = 482,
     .own_layers = sb8_layers, .own_layer_count = static_cast<int32_t>(std::size(sb8_layers)),
     .scene_runs = sb8_runs, .scene_run_count = static_cast<int32_t>(std::size(sb8_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 47, .width = 640, .left = -1447, .top = -1365, .bottom = 1889,
     .own_layers = sb9_layers, .own_layer_count = static_cast<int32_t>(std::size(sb9_layers)),
     .scene_runs = sb9_runs, .scene_run_count = static_cast<int32_t>(std::size(sb9_runs)),
     .background = create_StickerbookBg_2},
    {.frame_index = 48, .width = 640, .left = -1415, .top = -1393, .bottom = 1861,
     .own_layers = sb10_layers, .own_layer_count = static_cast<int32_t>(std::size(sb10_layers)),
     .scene_runs = sb10_runs, .scene_run_count = static_cast<int32_t>(std::size(sb10_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 49, .width = 640, .left = -1415, .top = -1393, .bottom = 1861,
     .own_layers = sb11_layers, .own_layer_count = static_cast<int32_t>(std::size(sb11_layers)),
     .scene_runs = sb11_runs, .scene_run_count = static_cast<int32_t>(std::size(sb11_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 50, .width = 640, .left = -399, .top = -599, .bottom = 939,
     .own_layers = sb12_layers, .own_layer_count = static_cast<int32_t>(std::size(sb12_layers)),
     .scene_runs = sb12_runs, .scene_run_count = static_cast<int32_t>(std::size(sb12_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 51, .width = 640, .left = -399, .top = -599, .bottom = 939,
     .own_layers = sb13_layers, .own_layer_count = static_cast<int32_t>(std::size(sb13_layers)),
     .scene_runs = sb13_runs, .scene_run_count = static_cast<int32_t>(std::size(sb13_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 52, .width = 640, .left = -399, .top = -599, .bottom = 939,
     .own_layers = sb14_layers, .own_layer_count = static_cast<int32_t>(std::size(sb14_layers)),
     .scene_runs = sb14_runs, .scene_run_count = static_cast<int32_t>(std::size(sb14_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 53, .width = 640, .left = -399, .top = -599, .bottom = 939,
     .own_layers = sb15_layers, .own_layer_count = static_cast<int32_t>(std::size(sb15_layers)),
     .scene_runs = sb15_runs, .scene_run_count = static_cast<int32_t>(std::size(sb15_runs)),
     .background = create_StickerbookBg_1},
    {.frame_index = 54, .width = 640, .left = -718, .top = -58, .bottom = 392,
     .own_layers = sb16_layers, .own_layer_count = static_cast<int32_t>(std::size(sb16_layers)),
     .scene_runs = sb16_runs, .scene_run_count = static_cast<int32_t>(std::size(sb16_runs)),
     .background = create_StickerbookBg_1},
};

}  // namespace

const LayoutDesc& stickerbook_layout(int32_t page) {
    static StickerbookLayout built[stickerbook_page_count];
    static const bool assembled = [] {
        for (int32_t i = 0; i < stickerbook_page_count; ++i) {
            assemble_stickerbook_page(pages[i], built[i]);
        }
        return true;
    }();
    (void)assembled;
    return built[page - 1].desc;
}

void layout_init_Sb1(Frames& f) { build_layout(f, stickerbook_layout(1)); }
void layout_init_Sb2(Frames& f) { build_layout(f, stickerbook_layout(2)); }
void layout_init_Sb3(Frames& f) { build_layout(f, stickerbook_layout(3)); }
void layout_init_Sb4(Frames& f) { build_layout(f, stickerbook_layout(4)); }
void layout_init_Sb5(Frames& f) { build_layout(f, stickerbook_layout(5)); }
void layout_init_Sb6(Frames& f) { build_layout(f, stickerbook_layout(6)); }
void layout_init_Sb7(Frames& f) { build_layout(f, stickerbook_layout(7)); }
void layout_init_Sb8(Frames& f) { build_layout(f, stickerbook_layout(8)); }
void layout_init_Sb9(Frames& f) { build_layout(f, stickerbook_layout(9)); }
void layout_init_Sb10(Frames& f) { build_layout(f, stickerbook_layout(10)); }
void layout_init_Sb11(Frames& f) { build_layout(f, stickerbook_layout(11)); }
void layout_init_Sb12(Frames& f) { build_layout(f, stickerbook_layout(12)); }
void layout_init_Sb13(Frames& f) { build_layout(f, stickerbook_layout(13)); }
void layout_init_Sb14(Frames& f) { build_layout(f, stickerbook_layout(14)); }
void layout_init_Sb15(Frames& f) { build_layout(f, stickerbook_layout(15)); }
void layout_init_Sb16(Frames& f) { build_layout(f, stickerbook_layout(16)); }
