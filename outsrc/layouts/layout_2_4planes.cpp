// Layout "2-4Planes" (frame 18): a world-2 level of lava, cooks and soup pots that ends in a
// line of six biplanes swinging on arms. Placements not given exactly were chosen within the
// layout's per-layer ranges, with each type's configurations in order. A configuration the game
// already creates under another name of its type is created under that name.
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
FrameObject* create_Airship_12(double x, double y);
FrameObject* create_AirshipHull_1(double x, double y);
FrameObject* create_AirshipHull_5(double x, double y);
FrameObject* create_AirshipPanel_1(double x, double y);
FrameObject* create_Beetle_17(double x, double y);
FrameObject* create_Beetle_20(double x, double y);
FrameObject* create_Beetle_21(double x, double y);
FrameObject* create_Beetle_55(double x, double y);
FrameObject* create_Beetle_56(double x, double y);
FrameObject* create_Beetle_57(double x, double y);
FrameObject* create_Beetle_58(double x, double y);
FrameObject* create_Beetle_66(double x, double y);
FrameObject* create_Breakable_2(double x, double y);
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_37(double x, double y);
FrameObject* create_Breakable_40(double x, double y);
FrameObject* create_Breakable_44(double x, double y);
FrameObject* create_Breakable_49(double x, double y);
FrameObject* create_Breakable_70(double x, double y);
FrameObject* create_Breakable_73(double x, double y);
FrameObject* create_Breakable_76(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_80(double x, double y);
FrameObject* create_Breakable_92(double x, double y);
FrameObject* create_Breakable_156(double x, double y);
FrameObject* create_Breakable_164(double x, double y);
FrameObject* create_Breakable_207(double x, double y);
FrameObject* create_Breakable_222(double x, double y);
FrameObject* create_Breakable_252(double x, double y);
FrameObject* create_Breakable_358(double x, double y);
FrameObject* create_Breakable_380(double x, double y);
FrameObject* create_Breakable_405(double x, double y);
FrameObject* create_Breakable_438(double x, double y);
FrameObject* create_Breakable_441(double x, double y);
FrameObject* create_Breakable_449(double x, double y);
FrameObject* create_Breakable_551(double x, double y);
FrameObject* create_Breakable_552(double x, double y);
FrameObject* create_Breakable_553(double x, double y);
FrameObject* create_Breakable_559(double x, double y);
FrameObject* create_Breakable_561(double x, double y);
FrameObject* create_Breakable_566(double x, double y);
FrameObject* create_Breakable_574(double x, double y);
FrameObject* create_Breakable_580(double x, double y);
FrameObject* create_Breakable_589(double x, double y);
FrameObject* create_Breakable_593(double x, double y);
FrameObject* create_Breakable_650(double x, double y);
FrameObject* create_BreakableWall_54(double x, double y);
FrameObject* create_BreakableWall_61(double x, double y);
FrameObject* create_BreakableWall_75(double x, double y);
FrameObject* create_BreakableWall_83(double x, double y);
FrameObject* create_CameraZone_172(double x, double y);
FrameObject* create_CameraZone_176(double x, double y);
FrameObject* create_CameraZone_209(double x, double y);
FrameObject* create_CameraZone_223(double x, double y);
FrameObject* create_CameraZone_226(double x, double y);
FrameObject* create_CameraZone_308(double x, double y);
FrameObject* create_CameraZone_310(double x, double y);
FrameObject* create_CameraZone_450(double x, double y);
FrameObject* create_CameraZone_579(double x, double y);
FrameObject* create_CameraZone_589(double x, double y);
FrameObject* create_CameraZone_611(double x, double y);
FrameObject* create_CameraZone_692(double x, double y);
FrameObject* create_CameraZone_738(double x, double y);
FrameObject* create_CameraZone_740(double x, double y);
FrameObject* create_CameraZone_844(double x, double y);
FrameObject* create_CameraZone_850(double x, double y);
FrameObject* create_CameraZone_851(double x, double y);
FrameObject* create_CameraZone_882(double x, double y);
FrameObject* create_CameraZone_902(double x, double y);
FrameObject* create_CameraZone_994(double x, double y);
FrameObject* create_CameraZone_1094(double x, double y);
FrameObject* create_CameraZone_1104(double x, double y);
FrameObject* create_CameraZone_1141(double x, double y);
FrameObject* create_CameraZone_1145(double x, double y);
FrameObject* create_CameraZone_1155(double x, double y);
FrameObject* create_CameraZone_1172(double x, double y);
FrameObject* create_CameraZone_1210(double x, double y);
FrameObject* create_Chain_10(double x, double y);
FrameObject* create_Chain_30(double x, double y);
FrameObject* create_Chain_44(double x, double y);
FrameObject* create_Chain_68(double x, double y);
FrameObject* create_Chain_72(double x, double y);
FrameObject* create_Chain_103(double x, double y);
FrameObject* create_Chain_109(double x, double y);
FrameObject* create_Chain_122(double x, double y);
FrameObject* create_Chain_124(double x, double y);
FrameObject* create_Chain_150(double x, double y);
FrameObject* create_Chain_162(double x, double y);
FrameObject* create_Chain_167(double x, double y);
FrameObject* create_Chain_170(double x, double y);
FrameObject* create_Chain_179(double x, double y);
FrameObject* create_Chain_180(double x, double y);
FrameObject* create_Chain_182(double x, double y);
FrameObject* create_Chain_193(double x, double y);
FrameObject* create_Chain_197(double x, double y);
FrameObject* create_Chain_203(double x, double y);
FrameObject* create_Chain_205(double x, double y);
FrameObject* create_Checkpoint_1(double x, double y);
FrameObject* create_CheckpointPost_3(double x, double y);
FrameObject* create_CheckpointPost_5(double x, double y);
FrameObject* create_CheckpointTrigger_11(double x, double y);
FrameObject* create_ChefKnife_1(double x, double y);
FrameObject* create_CollapseProp_6(double x, double y);
FrameObject* create_CollapseProp_20(double x, double y);
FrameObject* create_CollapseProp_24(double x, double y);
FrameObject* create_CollapseProp_30(double x, double y);
FrameObject* create_Collectible_15(double x, double y);
FrameObject* create_Collectible_16(double x, double y);
FrameObject* create_Collectible_31(double x, double y);
FrameObject* create_Collectible_45(double x, double y);
FrameObject* create_Collectible_90(double x, double y);
FrameObject* create_Collectible_100(double x, double y);
FrameObject* create_Collectible_106(double x, double y);
FrameObject* create_Collectible_113(double x, double y);
FrameObject* create_CommonDecor_27(double x, double y);
FrameObject* create_CommonParticlesB_1(double x, double y);
FrameObject* create_ContactMine_14(double x, double y);
FrameObject* create_CrawlPath_2(double x, double y);
FrameObject* create_CrawlPath_3(double x, double y);
FrameObject* create_CrawlPath_36(double x, double y);
FrameObject* create_CrawlPath_38(double x, double y);
FrameObject* create_CrawlPath_63(double x, double y);
FrameObject* create_CrawlPath_91(double x, double y);
FrameObject* create_CrawlPath_92(double x, double y);
FrameObject* create_CrawlPath_122(double x, double y);
FrameObject* create_CrawlPath_152(double x, double y);
FrameObject* create_DirtW2_8(double x, double y);
FrameObject* create_Door_7(double x, double y);
FrameObject* create_Door_8(double x, double y);
FrameObject* create_EventZone_7(double x, double y);
FrameObject* create_FadeCover_11(double x, double y);
FrameObject* create_GroundW2_9(double x, double y);
FrameObject* create_IntervalMarker_9(double x, double y);
FrameObject* create_IntervalMarker_10(double x, double y);
FrameObject* create_IntervalMarker_27(double x, double y);
FrameObject* create_IntervalMarker_35(double x, double y);
FrameObject* create_JellyBlob_7(double x, double y);
FrameObject* create_JellyBlob_8(double x, double y);
FrameObject* create_JellyBlob_10(double x, double y);
FrameObject* create_JumpThruPlatform_8(double x, double y);
FrameObject* create_JumpThruPlatform_33(double x, double y);
FrameObject* create_JumpThruPlatform_49(double x, double y);
FrameObject* create_JumpThruPlatform_64(double x, double y);
FrameObject* create_JumpThruPlatform_67(double x, double y);
FrameObject* create_JumpThruPlatform_68(double x, double y);
FrameObject* create_Key_1(double x, double y);
FrameObject* create_KeyLock_1(double x, double y);
FrameObject* create_KillZone_17(double x, double y);
FrameObject* create_KillZone_21(double x, double y);
FrameObject* create_KillZone_28(double x, double y);
FrameObject* create_KillZone_46(double x, double y);
FrameObject* create_KillZone_53(double x, double y);
FrameObject* create_KillZone_65(double x, double y);
FrameObject* create_KillZone_95(double x, double y);
FrameObject* create_KnifeCook_1(double x, double y);
FrameObject* create_KnifeCook_2(double x, double y);
FrameObject* create_KnifeCook_4(double x, double y);
FrameObject* create_KnifeCook_5(double x, double y);
FrameObject* create_Lava_5(double x, double y);
FrameObject* create_Lava_37(double x, double y);
FrameObject* create_Lava_56(double x, double y);
FrameObject* create_Lava_70(double x, double y);
FrameObject* create_Lava_76(double x, double y);
FrameObject* create_Lava_92(double x, double y);
FrameObject* create_Lava_96(double x, double y);
FrameObject* create_LavaBody_18(double x, double y);
FrameObject* create_LavaBody_25(double x, double y);
FrameObject* create_LavaEmbers_12(double x, double y);
FrameObject* create_LavaSpray_17(double x, double y);
FrameObject* create_LightGlow_60(double x, double y);
FrameObject* create_LockonDrill_1(double x, double y);
FrameObject* create_NarCook_1(double x, double y);
FrameObject* create_NarCook_2(double x, double y);
FrameObject* create_NarCook_3(double x, double y);
FrameObject* create_NarCook_4(double x, double y);
FrameObject* create_NarPlane_2(double x, double y);
FrameObject* create_NarPlane_8(double x, double y);
FrameObject* create_NarPlane_9(double x, double y);
FrameObject* create_NarPlane_10(double x, double y);
FrameObject* create_NarPlane_11(double x, double y);
FrameObject* create_NarPlane_12(double x, double y);
FrameObject* create_Nest_2(double x, double y);
FrameObject* create_Nest_4(double x, double y);
FrameObject* create_ObjectType115_2(double x, double y);
FrameObject* create_ObjectType265_28(double x, double y);
FrameObject* create_ObjectType265_29(double x, double y);
FrameObject* create_ObjectType265_30(double x, double y);
FrameObject* create_ObjectType265_31(double x, double y);
FrameObject* create_ObjectType265_32(double x, double y);
FrameObject* create_ObjectType265_33(double x, double y);
FrameObject* create_ObjectType28_1(double x, double y);
FrameObject* create_ObjectType325_1(double x, double y);
FrameObject* create_ObjectType536_2(double x, double y);
FrameObject* create_ObjectType60_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_ParallaxBgW2A_5(double x, double y);
FrameObject* create_ParallaxBgW2C_10(double x, double y);
FrameObject* create_ParallaxBgW2C_11(double x, double y);
FrameObject* create_ParallaxBgW2C_12(double x, double y);
FrameObject* create_ParallaxBgW2C_13(double x, double y);
FrameObject* create_PatrolZone_8(double x, double y);
FrameObject* create_QuimboDrill_1(double x, double y);
FrameObject* create_QuimboPlayer_2(double x, double y);
FrameObject* create_Rain_80(double x, double y);
FrameObject* create_Rain_81(double x, double y);
FrameObject* create_Rain_82(double x, double y);
FrameObject* create_Rain_83(double x, double y);
FrameObject* create_Sb6TilesC_2(double x, double y);
FrameObject* create_Sb6TilesC_6(double x, double y);
FrameObject* create_Scenery_69(double x, double y);
FrameObject* create_Scenery_74(double x, double y);
FrameObject* create_Scenery_75(double x, double y);
FrameObject* create_Scenery_76(double x, double y);
FrameObject* create_Scenery_127(double x, double y);
FrameObject* create_Scenery_128(double x, double y);
FrameObject* create_Scenery_176(double x, double y);
FrameObject* create_Scenery_177(double x, double y);
FrameObject* create_Scenery_238(double x, double y);
FrameObject* create_Scenery_248(double x, double y);
FrameObject* create_Scenery_249(double x, double y);
FrameObject* create_SceneryProp_6(double x, double y);
FrameObject* create_SceneryProp_8(double x, double y);
FrameObject* create_SceneryProp_252(double x, double y);
FrameObject* create_SceneryProp_253(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_SceneryProp_328(double x, double y);
FrameObject* create_SceneryProp_471(double x, double y);
FrameObject* create_SceneryProp_472(double x, double y);
FrameObject* create_SceneryProp_479(double x, double y);
FrameObject* create_SceneryProp_482(double x, double y);
FrameObject* create_SceneryProp_487(double x, double y);
FrameObject* create_SceneryProp_501(double x, double y);
FrameObject* create_SecretTreasure_1(double x, double y);
FrameObject* create_SecretTreasure_4(double x, double y);
FrameObject* create_SecretTreasure_5(double x, double y);
FrameObject* create_SecretTreasure_6(double x, double y);
FrameObject* create_SecretTreasure_7(double x, double y);
FrameObject* create_SecretTreasure_8(double x, double y);
FrameObject* create_SecretTreasure_9(double x, double y);
FrameObject* create_SecretWall_8(double x, double y);
FrameObject* create_Solid_135(double x, double y);
FrameObject* create_Solid_161(double x, double y);
FrameObject* create_Solid_174(double x, double y);
FrameObject* create_SoupPot_1(double x, double y);
FrameObject* create_SoupPot_2(double x, double y);
FrameObject* create_SoupPot_3(double x, double y);
FrameObject* create_SoupPot_4(double x, double y);
FrameObject* create_SoupPot_5(double x, double y);
FrameObject* create_SoupPot_6(double x, double y);
FrameObject* create_SoupPot_7(double x, double y);
FrameObject* create_Stage22TilesB_4(double x, double y);
FrameObject* create_Stage23Panel_1(double x, double y);
FrameObject* create_Stage23PanelB_1(double x, double y);
FrameObject* create_Stage23PanelB_2(double x, double y);
FrameObject* create_Stage23Tiles_1(double x, double y);
FrameObject* create_Stage23Tiles_2(double x, double y);
FrameObject* create_ThemeDecor_46(double x, double y);
FrameObject* create_ThemeDecor_48(double x, double y);
FrameObject* create_ThemeDecor_58(double x, double y);
FrameObject* create_ThemeDecor_62(double x, double y);
FrameObject* create_ThemeDecor_151(double x, double y);
FrameObject* create_ThemeDecor_152(double x, double y);
FrameObject* create_ThemeDecor_160(double x, double y);
FrameObject* create_ThemeDecor_161(double x, double y);
FrameObject* create_ThemeDecor_168(double x, double y);
FrameObject* create_ThemeDecor_178(double x, double y);
FrameObject* create_ThemeDecor_189(double x, double y);
FrameObject* create_ThemeDecor_191(double x, double y);
FrameObject* create_ThemeDecor_205(double x, double y);
FrameObject* create_ThemeDecor_207(double x, double y);
FrameObject* create_ThemeDecor_218(double x, double y);
FrameObject* create_ThemeDecor_219(double x, double y);
FrameObject* create_ThemeDecor_221(double x, double y);
FrameObject* create_ThemeDecor_222(double x, double y);
FrameObject* create_ThemeDecor_224(double x, double y);
FrameObject* create_ThemeDecor_235(double x, double y);
FrameObject* create_ThemeDecor_236(double x, double y);
FrameObject* create_ThemeDecor_237(double x, double y);
FrameObject* create_ThemeDecor_238(double x, double y);
FrameObject* create_ThemeDecor_239(double x, double y);
FrameObject* create_ThemeDecor_240(double x, double y);
FrameObject* create_ThemeDecor_241(double x, double y);
FrameObject* create_ThemeDecor_265(double x, double y);
FrameObject* create_ThemeDecor_266(double x, double y);
FrameObject* create_ThemeDecor_271(double x, double y);
FrameObject* create_ThemeDecor_279(double x, double y);
FrameObject* create_ThemeDecor_289(double x, double y);
FrameObject* create_ThemeDecor_297(double x, double y);
FrameObject* create_ThemeDecor_298(double x, double y);
FrameObject* create_ThemeDecor_306(double x, double y);
FrameObject* create_ThemeDecor_384(double x, double y);
FrameObject* create_ThemeDecor_385(double x, double y);
FrameObject* create_ThemeDecor_404(double x, double y);
FrameObject* create_ThemeDecor_405(double x, double y);
FrameObject* create_ThemeDecor_421(double x, double y);
FrameObject* create_ThemeDecor_422(double x, double y);
FrameObject* create_ThemeDecor_425(double x, double y);
FrameObject* create_ThrownKnife_1(double x, double y);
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
FrameObject* create_WarpPoint_23(double x, double y);
FrameObject* create_Water_2(double x, double y);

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
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596,
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px6_warp, .effect_param_count = 6},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},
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
};

const LayoutPlacement sky_run[] = {
    {create_Sb6TilesC_2, -10, -63},
    {create_Sb6TilesC_6, -1, 554},
    {create_FadeCover_11, -439, 467},
};

const LayoutPlacement px7_run[] = {
    {create_Stage22TilesB_4, -276, 613},
};

const LayoutPlacement px6_run[] = {
    {create_CommonDecor_27, -227, 1534},
    {create_ParallaxBgW2A_5, -227, 753},
    {create_LightGlow_60, 179, 1163},
    {create_LightGlow_60, 400, 1154},
    {create_LightGlow_60, 622, 1179},
    {create_LightGlow_60, 843, 1170},
    {create_LightGlow_60, 1064, 1168},
    {create_LightGlow_60, 1286, 1143},
    {create_LightGlow_60, 1507, 1152},
    {create_LightGlow_60, 1728, 1190},
    {create_LightGlow_60, 1950, 1156},
    {create_LightGlow_60, 2171, 1166},
    {create_LightGlow_60, 2392, 1197},
    {create_LightGlow_60, 2614, 1161},
    {create_LightGlow_60, 2835, 1174},
    {create_LightGlow_60, 3056, 1159},
    {create_LightGlow_60, 3278, 1188},
    {create_LightGlow_60, 3499, 1195},
    {create_LightGlow_60, 3720, 1184},
    {create_LightGlow_60, 3942, 1150},
    {create_LightGlow_60, 4163, 1177},
    {create_LightGlow_60, 4384, 1145},
    {create_LightGlow_60, 4606, 1148},
    {create_LightGlow_60, 4827, 1186},
    {create_LightGlow_60, 5048, 1181},
    {create_LightGlow_60, 5270, 1172},
    {create_LightGlow_60, 5491, 1192},
};

const LayoutPlacement px5_run[] = {
    {create_Rain_80, 333, 538},
    {create_Rain_81, 335, 531},
    {create_Rain_82, 338, 523},
    {create_Rain_83, 340, 516},
    {create_ParallaxBgW2C_10, -358, 658},
    {create_ParallaxBgW2C_11, -358, 743},
    {create_ParallaxBgW2C_12, -358, 489},
    {create_ParallaxBgW2C_13, -358, 574},
};

const LayoutPlacement px4_run[] = {
    {create_ThemeDecor_152, 456, 2328},
    {create_ThemeDecor_152, 780, 2290},
    {create_ThemeDecor_237, 1104, 2309},
    {create_ThemeDecor_240, 1428, 2215},
    {create_ThemeDecor_266, 1751, 2234},
    {create_ThemeDecor_297, 2075, 2253},
    {create_ThemeDecor_297, 2399, 2272},
    {create_Scenery_75, 308, 2243},
    {create_Scenery_75, 320, 2248},
    {create_Scenery_127, 332, 2251},
    {create_Scenery_127, 344, 2240},
    {create_Scenery_127, 356, 2238},
    {create_Scenery_176, 368, 2246},
    {create_Scenery_176, 380, 2235},
    {create_LightGlow_60, 321, 2218},
    {create_LightGlow_60, 1640, 2176},
    {create_LightGlow_60, 2960, 2261},
};

const LayoutPlacement px3_run[] = {
    {create_ThemeDecor_46, -234, 1750},
    {create_ThemeDecor_160, 218, 1299},
    {create_ThemeDecor_161, 670, 2088},
    {create_ThemeDecor_178, 1122, 1862},
    {create_ThemeDecor_178, 1573, 1412},
    {create_ThemeDecor_239, 2025, 962},
    {create_ThemeDecor_265, 2477, 1975},
    {create_ThemeDecor_289, 2929, 1187},
    {create_ThemeDecor_297, 3381, 849},
    {create_ThemeDecor_297, 3833, 2200},
    {create_ThemeDecor_298, 4285, 2313},
    {create_ThemeDecor_384, 4737, 2425},
    {create_ThemeDecor_405, 5188, 1074},
    {create_ThemeDecor_422, 5640, 2538},
    {create_ThemeDecor_422, 6092, 1637},
    {create_ThemeDecor_425, 6544, 1525},
    {create_SceneryProp_487, 192, 2292},
    {create_SceneryProp_501, 2315, 2610},
    {create_Stage23Panel_1, 6179, 2287},
};

const LayoutPlacement px2_run[] = {
    {create_ThemeDecor_48, 422, 2073},
    {create_ThemeDecor_151, 556, 2431},
    {create_ThemeDecor_160, 690, 2444},
    {create_ThemeDecor_160, 824, 2596},
    {create_ThemeDecor_160, 958, 2403},
    {create_ThemeDecor_160, 1092, 2623},
    {create_ThemeDecor_160, 1226, 2348},
    {create_ThemeDecor_160, 1360, 2128},
    {create_ThemeDecor_160, 1494, 2458},
    {create_ThemeDecor_160, 1629, 2210},
    {create_ThemeDecor_168, 1763, 2018},
    {create_ThemeDecor_178, 1897, 2320},
    {create_ThemeDecor_178, 2031, 2183},
    {create_ThemeDecor_178, 2165, 2265},
    {create_ThemeDecor_178, 2299, 2500},
    {create_ThemeDecor_178, 2433, 2582},
    {create_ThemeDecor_189, 2567, 2541},
    {create_ThemeDecor_189, 2701, 2417},
    {create_ThemeDecor_191, 2835, 2362},
    {create_ThemeDecor_207, 2969, 2568},
    {create_ThemeDecor_219, 3103, 2100},
    {create_ThemeDecor_222, 3237, 2637},
    {create_ThemeDecor_236, 3371, 2527},
    {create_ThemeDecor_236, 3505, 2197},
    {create_ThemeDecor_237, 3640, 2279},
    {create_ThemeDecor_239, 3774, 2334},
    {create_ThemeDecor_239, 3908, 2293},
    {create_ThemeDecor_239, 4042, 2376},
    {create_ThemeDecor_240, 4176, 2169},
    {create_ThemeDecor_240, 4310, 2238},
    {create_ThemeDecor_240, 4444, 2045},
    {create_ThemeDecor_241, 4578, 2114},
    {create_ThemeDecor_289, 4712, 2031},
    {create_ThemeDecor_289, 4846, 2307},
    {create_ThemeDecor_289, 4980, 2389},
    {create_ThemeDecor_289, 5114, 2555},
    {create_ThemeDecor_289, 5248, 2086},
    {create_ThemeDecor_289, 5382, 2252},
    {create_ThemeDecor_306, 5516, 2224},
    {create_ThemeDecor_306, 5650, 2059},
    {create_ThemeDecor_306, 5784, 2610},
    {create_ThemeDecor_306, 5919, 2155},
    {create_ThemeDecor_306, 6053, 2472},
    {create_ThemeDecor_306, 6187, 2651},
    {create_ThemeDecor_306, 6321, 2141},
    {create_ThemeDecor_306, 6455, 2486},
    {create_ThemeDecor_306, 6589, 2004},
    {create_ThemeDecor_385, 6723, 2513},
    {create_ThemeDecor_421, 6857, 1990},
    {create_SceneryProp_6, -94, 1876},
    {create_SceneryProp_6, 224, 2409},
    {create_SceneryProp_6, 543, 1077},
    {create_SceneryProp_8, 862, 810},
    {create_SceneryProp_8, 1180, 2675},
    {create_SceneryProp_479, 1498, 1343},
    {create_SceneryProp_479, 1817, 2142},
    {create_SceneryProp_501, 2136, 544},
    {create_SceneryProp_501, 2454, 1610},
    {create_Stage23Tiles_1, 6293, 2332},
};

const LayoutPlacement px1_run[] = {
    {create_ThemeDecor_48, -65, 2279},
    {create_ThemeDecor_58, 636, 2455},
    {create_ThemeDecor_205, 1338, 2630},
    {create_ThemeDecor_218, 2039, 2104},
    {create_ThemeDecor_221, 2740, 1928},
    {create_ThemeDecor_235, 3442, 1051},
    {create_ThemeDecor_271, 4143, 1227},
    {create_ThemeDecor_289, 4844, 1402},
    {create_ThemeDecor_297, 5545, 1753},
    {create_ThemeDecor_306, 6247, 1578},
    {create_ThemeDecor_404, 6948, 876},
    {create_Stage23Tiles_2, 6414, 2376},
};

const LayoutPlacement stage_bg_run[] = {
    {create_Solid_161, 6033, 1813},
    {create_Solid_174, 6528, 2402},
    {create_ThemeDecor_62, 5595, 2305},
    {create_ThemeDecor_160, 5831, 2367},
    {create_ThemeDecor_207, 6067, 2428},
    {create_ThemeDecor_207, 6303, 2244},
    {create_ThemeDecor_222, 6539, 2182},
    {create_ThemeDecor_224, 6775, 1875},
    {create_ThemeDecor_238, 7011, 1937},
    {create_ThemeDecor_279, 7247, 1998},
    {create_ThemeDecor_289, 7483, 2121},
    {create_ThemeDecor_289, 7719, 2060},
    {create_ThemeDecor_306, 7955, 1814},
    {create_SceneryProp_252, 1297, 2299},
    {create_SceneryProp_252, 1603, 2508},
    {create_SceneryProp_252, 1909, 2448},
    {create_SceneryProp_252, 2215, 2598},
    {create_SceneryProp_252, 2521, 2119},
    {create_SceneryProp_253, 2826, 2418},
    {create_SceneryProp_283, 3132, 2329},
    {create_SceneryProp_328, 3438, 2568},
    {create_SceneryProp_328, 3744, 2628},
    {create_SceneryProp_328, 4050, 2658},
    {create_SceneryProp_328, 4356, 2179},
    {create_SceneryProp_328, 4662, 2359},
    {create_SceneryProp_471, 4968, 2388},
    {create_SceneryProp_471, 5274, 2538},
    {create_SceneryProp_472, 5579, 2269},
    {create_SceneryProp_479, 5885, 2478},
    {create_SceneryProp_482, 6191, 2149},
    {create_SceneryProp_487, 6497, 2209},
    {create_SceneryProp_487, 6803, 2239},
    {create_Chain_10, 1106, 2397},
    {create_Chain_30, 1401, 2347},
    {create_Chain_44, 1696, 2479},
    {create_Chain_68, 1991, 2430},
    {create_Chain_72, 2286, 2446},
    {create_Chain_103, 2581, 2380},
    {create_Chain_109, 2875, 2215},
    {create_Chain_122, 3170, 2512},
    {create_Chain_124, 3465, 2281},
    {create_Chain_150, 3760, 2364},
    {create_Chain_162, 4055, 2496},
    {create_Chain_167, 4350, 2199},
    {create_Chain_170, 4645, 2182},
    {create_Chain_179, 4940, 2529},
    {create_Chain_180, 5235, 2248},
    {create_Chain_180, 5530, 2265},
    {create_Chain_182, 5824, 2232},
    {create_Chain_193, 6119, 2413},
    {create_Chain_197, 6414, 2314},
    {create_Chain_197, 6709, 2463},
    {create_Chain_203, 7004, 2331},
    {create_Chain_205, 7299, 2298},
    {create_Scenery_74, -9, 1481},
    {create_Scenery_74, 56, 962},
    {create_Scenery_76, 120, 2410},
    {create_Scenery_76, 185, 2316},
    {create_Scenery_76, 250, 1875},
    {create_Scenery_76, 315, 1544},
    {create_Scenery_76, 379, 1970},
    {create_Scenery_76, 444, 2237},
    {create_Scenery_76, 509, 2064},
    {create_Scenery_76, 574, 2127},
    {create_Scenery_76, 638, 1214},
    {create_Scenery_76, 703, 2348},
    {create_Scenery_128, 768, 1702},
    {create_Scenery_128, 833, 1623},
    {create_Scenery_128, 897, 1402},
    {create_Scenery_128, 962, 1056},
    {create_Scenery_128, 1027, 2489},
    {create_Scenery_128, 1091, 1985},
    {create_Scenery_128, 1156, 2300},
    {create_Scenery_128, 1221, 1528},
    {create_Scenery_128, 1286, 1686},
    {create_Scenery_128, 1350, 2363},
    {create_Scenery_128, 1415, 2080},
    {create_Scenery_128, 1480, 1355},
    {create_Scenery_128, 1545, 1796},
    {create_Scenery_128, 1609, 1024},
    {create_Scenery_128, 1674, 2584},
    {create_Scenery_128, 1739, 2426},
    {create_Scenery_128, 1803, 1040},
    {create_Scenery_128, 1868, 1229},
    {create_Scenery_128, 1933, 1276},
    {create_Scenery_128, 1998, 2568},
    {create_Scenery_128, 2062, 1308},
    {create_Scenery_128, 2127, 1749},
    {create_Scenery_128, 2192, 1497},
    {create_Scenery_128, 2257, 1954},
    {create_Scenery_128, 2321, 2253},
    {create_Scenery_128, 2386, 1371},
    {create_Scenery_128, 2451, 2174},
    {create_Scenery_128, 2516, 1844},
    {create_Scenery_128, 2580, 1922},
    {create_Scenery_128, 2645, 2190},
    {create_Scenery_128, 2710, 1245},
    {create_Scenery_128, 2774, 1182},
    {create_Scenery_128, 2839, 2332},
    {create_Scenery_128, 2904, 1733},
    {create_Scenery_128, 2969, 2552},
    {create_Scenery_128, 3033, 1938},
    {create_Scenery_128, 3098, 1103},
    {create_Scenery_128, 3163, 2395},
    {create_Scenery_128, 3228, 1072},
    {create_Scenery_177, 3292, 1198},
    {create_Scenery_177, 3357, 1434},
    {create_Scenery_177, 3422, 2032},
    {create_Scenery_177, 3486, 2442},
    {create_Scenery_177, 3551, 993},
    {create_Scenery_177, 3616, 2001},
    {create_Scenery_177, 3681, 930},
    {create_Scenery_177, 3745, 946},
    {create_Scenery_177, 3810, 2474},
    {create_Scenery_177, 3875, 1906},
    {create_Scenery_177, 3940, 1166},
    {create_Scenery_177, 4004, 1859},
    {create_Scenery_177, 4069, 1450},
    {create_Scenery_177, 4134, 2017},
    {create_Scenery_177, 4199, 1135},
    {create_Scenery_177, 4263, 2600},
    {create_Scenery_177, 4328, 1718},
    {create_Scenery_177, 4393, 1654},
    {create_Scenery_177, 4457, 2111},
    {create_Scenery_177, 4522, 1340},
    {create_Scenery_177, 4587, 1292},
    {create_Scenery_177, 4652, 1592},
    {create_Scenery_177, 4716, 1576},
    {create_Scenery_177, 4781, 1387},
    {create_Scenery_177, 4846, 1560},
    {create_Scenery_177, 4911, 2158},
    {create_Scenery_177, 4975, 1119},
    {create_Scenery_177, 5040, 1639},
    {create_Scenery_177, 5105, 1324},
    {create_Scenery_177, 5170, 1009},
    {create_Scenery_177, 5234, 1150},
    {create_Scenery_177, 5299, 1891},
    {create_Scenery_177, 5364, 2206},
    {create_Scenery_177, 5428, 1513},
    {create_Scenery_177, 5493, 2096},
    {create_Scenery_177, 5558, 1670},
    {create_Scenery_177, 5623, 2536},
    {create_Scenery_177, 5687, 1607},
    {create_Scenery_177, 5752, 1418},
    {create_Scenery_177, 5817, 1780},
    {create_Scenery_177, 5882, 2615},
    {create_Scenery_177, 5946, 977},
    {create_Scenery_177, 6011, 2631},
    {create_Scenery_177, 6076, 1812},
    {create_Scenery_248, 6140, 2143},
    {create_Scenery_248, 6205, 2505},
    {create_Scenery_248, 6270, 2048},
    {create_Scenery_248, 6335, 1088},
    {create_Scenery_248, 6399, 1828},
    {create_Scenery_248, 6464, 2284},
    {create_Scenery_248, 6529, 2222},
    {create_Scenery_248, 6594, 1261},
    {create_Scenery_248, 6658, 1466},
    {create_Scenery_248, 6723, 1765},
    {create_Scenery_248, 6788, 2269},
    {create_Scenery_248, 6853, 2379},
    {create_Scenery_249, 6917, 2458},
    {create_Scenery_249, 6982, 2521},
    {create_Breakable_2, -50, 2214},
    {create_Breakable_2, 84, 2038},
    {create_Breakable_2, 219, 2361},
    {create_Breakable_2, 353, 2420},
    {create_Breakable_2, 488, 2450},
    {create_Breakable_2, 622, 1744},
    {create_Breakable_32, 757, 1920},
    {create_Breakable_37, 891, 890},
    {create_Breakable_37, 1025, 2185},
    {create_Breakable_40, 1160, 1508},
    {create_Breakable_44, 1294, 1949},
    {create_Breakable_49, 1429, 1155},
    {create_Breakable_49, 1563, 1567},
    {create_Breakable_49, 1698, 1891},
    {create_Breakable_70, 1832, 1243},
    {create_Breakable_73, 1966, 2126},
    {create_Breakable_73, 2101, 1067},
    {create_Breakable_76, 2235, 1332},
    {create_Breakable_78, 2370, 1361},
    {create_Breakable_78, 2504, 2626},
    {create_Breakable_80, 2639, 1832},
    {create_Breakable_156, 2773, 1714},
    {create_Breakable_164, 2908, 2332},
    {create_Breakable_207, 3042, 1038},
    {create_Breakable_207, 3176, 949},
    {create_Breakable_207, 3311, 2096},
    {create_Breakable_207, 3445, 2567},
    {create_Breakable_207, 3580, 1979},
    {create_Breakable_207, 3714, 1685},
    {create_Breakable_222, 3849, 1008},
    {create_Breakable_252, 3983, 1479},
    {create_Breakable_358, 4117, 1126},
    {create_Breakable_380, 4252, 2391},
    {create_Breakable_405, 4386, 1861},
    {create_Breakable_405, 4521, 1420},
    {create_Breakable_405, 4655, 1185},
    {create_Breakable_438, 4790, 1302},
    {create_Breakable_441, 4924, 1214},
    {create_Breakable_441, 5058, 1802},
    {create_Breakable_449, 5193, 1449},
    {create_Breakable_551, 5327, 861},
    {create_Breakable_551, 5462, 2479},
    {create_Breakable_552, 5596, 1096},
    {create_Breakable_553, 5731, 2155},
    {create_Breakable_559, 5865, 1390},
    {create_Breakable_561, 6000, 1655},
    {create_Breakable_566, 6134, 2302},
    {create_Breakable_566, 6268, 1626},
    {create_Breakable_566, 6403, 2067},
    {create_Breakable_574, 6537, 2538},
    {create_Breakable_580, 6672, 1596},
    {create_Breakable_580, 6806, 920},
    {create_Breakable_589, 6941, 1273},
    {create_Breakable_593, 7075, 1538},
    {create_Breakable_593, 7209, 2597},
    {create_Breakable_593, 7344, 2508},
    {create_Breakable_593, 7478, 2273},
    {create_Breakable_650, 7613, 2244},
    {create_Breakable_650, 7747, 979},
    {create_Breakable_650, 7882, 1773},
    {create_Breakable_650, 8016, 2008},
    {create_WarpPoint_1, 384, 2528},
    {create_WarpPoint_2, 600, 2212},
    {create_WarpPoint_3, 1264, 2253},
    {create_WarpPoint_4, 1927, 2129},
    {create_WarpPoint_5, 2591, 2335},
    {create_WarpPoint_7, 3255, 2418},
    {create_WarpPoint_9, 3918, 2459},
    {create_WarpPoint_11, 4582, 2376},
    {create_WarpPoint_13, 5245, 2171},
    {create_WarpPoint_15, 5909, 2047},
    {create_WarpPoint_17, 6573, 2294},
    {create_WarpPoint_19, 7236, 2500},
    {create_WarpPoint_21, 7900, 2088},
    {create_Door_7, 3616, 2589},
    {create_Door_8, 3840, 2589},
    {create_CollapseProp_6, 1524, 2368},
    {create_CollapseProp_6, 1915, 2532},
    {create_CollapseProp_6, 2306, 2477},
    {create_ContactMine_14, 2698, 2559},
    {create_CollapseProp_20, 3089, 2423},
    {create_CollapseProp_24, 3480, 2505},
    {create_CollapseProp_24, 3871, 2450},
    {create_CollapseProp_24, 4263, 2614},
    {create_CollapseProp_24, 4654, 2587},
    {create_CollapseProp_30, 5045, 2395},
    {create_JumpThruPlatform_8, 1154, 2269},
    {create_JumpThruPlatform_33, 1476, 2570},
    {create_JumpThruPlatform_33, 1799, 2325},
    {create_JumpThruPlatform_33, 2121, 2287},
    {create_JumpThruPlatform_33, 2444, 2118},
    {create_JumpThruPlatform_33, 2766, 2551},
    {create_JumpThruPlatform_33, 3089, 2363},
    {create_JumpThruPlatform_33, 3411, 2438},
    {create_JumpThruPlatform_33, 3734, 2608},
    {create_JumpThruPlatform_33, 4056, 2495},
    {create_JumpThruPlatform_33, 4379, 2344},
    {create_JumpThruPlatform_33, 4701, 2514},
    {create_JumpThruPlatform_49, 5024, 2589},
    {create_JumpThruPlatform_49, 5346, 2080},
    {create_JumpThruPlatform_49, 5668, 2099},
    {create_JumpThruPlatform_49, 5991, 2155},
    {create_JumpThruPlatform_49, 6313, 2419},
    {create_JumpThruPlatform_49, 6636, 2231},
    {create_JumpThruPlatform_49, 6958, 2306},
    {create_JumpThruPlatform_64, 7281, 2250},
    {create_JumpThruPlatform_64, 7603, 2137},
    {create_JumpThruPlatform_64, 7926, 2174},
    {create_JumpThruPlatform_64, 8248, 2193},
    {create_JumpThruPlatform_64, 8571, 2476},
    {create_JumpThruPlatform_64, 8893, 2457},
    {create_JumpThruPlatform_64, 9216, 2533},
    {create_JumpThruPlatform_64, 9538, 2212},
    {create_JumpThruPlatform_67, 9861, 2382},
    {create_JumpThruPlatform_68, 10183, 2401},
    {create_Collectible_15, 1065, 2374, on_created_Collectible},
    {create_Collectible_16, 1415, 2402, on_created_Collectible},
    {create_Collectible_100, 1766, 2416, on_created_Collectible},
    {create_Collectible_106, 2116, 2556, on_created_Collectible},
    {create_Collectible_113, 2467, 2430, on_created_Collectible},
    {create_Collectible_113, 2817, 2458, on_created_Collectible},
    {create_Collectible_113, 3168, 2472, on_created_Collectible},
    {create_Collectible_113, 3518, 2514, on_created_Collectible},
    {create_Collectible_113, 3868, 2500, on_created_Collectible},
    {create_Collectible_113, 4219, 2444, on_created_Collectible},
    {create_Collectible_113, 4569, 2542, on_created_Collectible},
    {create_Collectible_113, 4920, 2388, on_created_Collectible},
    {create_Collectible_113, 5270, 2486, on_created_Collectible},
    {create_Collectible_113, 5621, 2528, on_created_Collectible},
    {create_Collectible_113, 5971, 2360, on_created_Collectible},
    {create_JellyBlob_7, 1065, 2454},
    {create_JellyBlob_7, 1310, 2372},
    {create_JellyBlob_7, 1554, 2470},
    {create_JellyBlob_8, 1799, 2519},
    {create_JellyBlob_8, 2044, 2536},
    {create_JellyBlob_8, 2288, 2421},
    {create_JellyBlob_8, 2533, 2503},
    {create_JellyBlob_10, 2778, 2405},
    {create_JellyBlob_10, 3022, 2438},
    {create_JellyBlob_10, 3267, 2389},
    {create_JellyBlob_10, 3512, 2356},
    {create_JellyBlob_10, 3756, 2487},
    {create_JellyBlob_10, 4001, 2552},
    {create_SoupPot_5, 2765, 2318},
    {create_SoupPot_5, 3774, 2459},
    {create_SoupPot_6, 4783, 2390},
    {create_SoupPot_6, 5792, 2352},
    {create_SoupPot_7, 6801, 2424},
    {create_LightGlow_60, 2168, 2623},
    {create_LightGlow_60, 2564, 2591},
    {create_LightGlow_60, 2960, 2655},
    {create_KeyLock_1, 3862, 2539},
    {create_Door_8, 4128, 2589},
    {create_KnifeCook_2, 3881, 2586},
    {create_KnifeCook_5, 4099, 2596},
    {create_EventZone_7, 4000, 2568.5},
    {create_CheckpointTrigger_11, 4374, 2468},
    {create_CheckpointPost_3, 4374, 2529},
    {create_CheckpointPost_5, 4374, 2529},
    {create_Checkpoint_1, 4374, 2537},
    {create_WarpPoint_23, 8171, 2082},
    {create_Stage23PanelB_1, 6030, 1810},
    {create_Stage23PanelB_2, 6527, 2399},
};

const LayoutPlacement lava_run[] = {
    {create_ObjectType536_2, 891, 2633},
    {create_ObjectType536_2, 1623, 2646},
    {create_ObjectType536_2, 2355, 2637},
    {create_ObjectType536_2, 3087, 2624},
    {create_ObjectType536_2, 3820, 2651},
    {create_ObjectType536_2, 4552, 2642},
    {create_ObjectType536_2, 5284, 2619},
    {create_ObjectType536_2, 6016, 2628},
    {create_LavaBody_18, 768, 2683},
    {create_LavaBody_25, 3072, 2667},
    {create_LavaBody_25, 5376, 2651},
    {create_Lava_5, 857, 2611},
    {create_Lava_5, 1184, 2608},
    {create_Lava_37, 1512, 2600},
    {create_Lava_37, 1839, 2615},
    {create_Lava_37, 2166, 2604},
    {create_Lava_56, 2494, 2623},
    {create_Lava_56, 2821, 2617},
    {create_Lava_56, 3148, 2619},
    {create_Lava_70, 3476, 2621},
    {create_Lava_76, 3803, 2602},
    {create_Lava_76, 4130, 2598},
    {create_Lava_76, 4457, 2625},
    {create_Lava_92, 4785, 2596},
    {create_Lava_92, 5112, 2592},
    {create_Lava_96, 5439, 2613},
    {create_Lava_96, 5767, 2594},
    {create_Lava_96, 6094, 2606},
    {create_LavaEmbers_12, 1057, 2606},
    {create_LavaEmbers_12, 3412, 2622},
    {create_LavaEmbers_12, 5766, 2638},
    {create_LavaSpray_17, 1060, 2630},
    {create_LavaSpray_17, 3414, 2614},
    {create_LavaSpray_17, 5769, 2598},
};

const LayoutPlacement earth_run[] = {
    {create_DirtW2_8, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_CommonParticlesB_1, 256, 768},
    {create_Collectible_31, 708, 2515, on_created_Collectible},
    {create_Collectible_31, 1035, 2602, on_created_Collectible},
    {create_Collectible_31, 1362, 2429, on_created_Collectible},
    {create_Collectible_31, 1689, 2667, on_created_Collectible},
    {create_Collectible_31, 2016, 2537, on_created_Collectible},
    {create_Collectible_31, 2342, 2624, on_created_Collectible},
    {create_Collectible_31, 2669, 2559, on_created_Collectible},
    {create_Collectible_45, 2996, 2451, on_created_Collectible},
    {create_Collectible_45, 3323, 2580, on_created_Collectible},
    {create_Collectible_45, 3650, 2494, on_created_Collectible},
    {create_Collectible_90, 3977, 2645, on_created_Collectible},
    {create_Collectible_90, 4304, 2407, on_created_Collectible},
    {create_Collectible_90, 4631, 2386, on_created_Collectible},
    {create_Collectible_90, 4957, 2472, on_created_Collectible},
    {create_Collectible_90, 5284, 2299, on_created_Collectible},
    {create_Collectible_90, 5611, 2342, on_created_Collectible},
    {create_Collectible_90, 5938, 2364, on_created_Collectible},
    {create_Collectible_90, 6265, 2321, on_created_Collectible},
    {create_Nest_2, 6542, 2112},
    {create_Nest_4, 6683, 2241},
};

const LayoutPlacement stage_run[] = {
    {create_GroundW2_9, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_BreakableWall_54, 6220, 2384},
    {create_BreakableWall_54, 6226, 2359},
    {create_BreakableWall_54, 6232, 2433},
    {create_BreakableWall_61, 6238, 2458},
    {create_BreakableWall_75, 6243, 2400},
    {create_BreakableWall_75, 6249, 2417},
    {create_BreakableWall_75, 6255, 2409},
    {create_BreakableWall_75, 6261, 2351},
    {create_BreakableWall_75, 6267, 2367},
    {create_BreakableWall_75, 6273, 2442},
    {create_BreakableWall_75, 6278, 2425},
    {create_BreakableWall_75, 6284, 2376},
    {create_BreakableWall_75, 6290, 2392},
    {create_BreakableWall_83, 6296, 2450},
    {create_SecretWall_8, 1536, 2640},
    {create_Water_2, 2719, 2394},
    {create_Water_2, 3792, 2534},
    {create_Water_2, 4865, 2466},
    {create_Water_2, 5938, 2428},
    {create_Solid_135, 2759, 2389},
    {create_Solid_135, 3772, 2529},
    {create_Solid_135, 4784, 2461},
    {create_Solid_135, 5797, 2423},
    {create_Solid_135, 6810, 2495},
    {create_Breakable_92, 544, 2561},
    {create_Breakable_92, 600, 2558},
    {create_Breakable_650, 656, 2554},
    {create_Scenery_69, 605, 2555},
    {create_Scenery_69, 622, 2556},
    {create_Scenery_238, 638, 2555},
    {create_Scenery_238, 655, 2556},
    {create_IntervalMarker_9, 2768, 2493},
    {create_IntervalMarker_10, 3788, 2538},
    {create_IntervalMarker_27, 4807, 2583},
    {create_IntervalMarker_35, 5826.5, 2448},
    {create_CrawlPath_2, 4608, 2594},
    {create_CrawlPath_3, 4652, 2574},
    {create_CrawlPath_36, 4696, 2474},
    {create_CrawlPath_38, 4739, 2454},
    {create_CrawlPath_63, 4783, 2514},
    {create_CrawlPath_91, 4827, 2554},
    {create_CrawlPath_92, 4870, 2534},
    {create_CrawlPath_122, 4914, 2434},
    {create_CrawlPath_152, 4958, 2494},
    {create_Beetle_17, 4640, 2514},
    {create_Beetle_20, 4680, 2574},
    {create_Beetle_21, 4720, 2434},
    {create_Beetle_55, 4760, 2554},
    {create_Beetle_55, 4800, 2534},
    {create_Beetle_56, 4840, 2474},
    {create_Beetle_57, 4880, 2494},
    {create_Beetle_58, 4920, 2454},
    {create_Beetle_66, 4960, 2594},
    {create_KnifeCook_1, 1419, 2591},
    {create_KnifeCook_1, 2380, 2402},
    {create_KnifeCook_1, 3340, 2478},
    {create_KnifeCook_1, 4301, 2553},
    {create_KnifeCook_4, 5262, 2440},
    {create_KnifeCook_4, 6222, 2515},
    {create_KnifeCook_4, 7183, 2364},
    {create_PatrolZone_8, 2919, 2342},
    {create_PatrolZone_8, 3768, 2567},
    {create_PatrolZone_8, 4616, 2522},
    {create_PatrolZone_8, 5465, 2432},
    {create_PatrolZone_8, 6313, 2477},
    {create_PatrolZone_8, 7162, 2387},
    {create_Airship_12, 7963, 2025},
    {create_NarPlane_8, 8852, 2106},
    {create_ObjectType265_28, 8852, 1727},
    {create_NarPlane_9, 8968, 2116},
    {create_ObjectType265_29, 8968, 1737},
    {create_NarPlane_11, 9507, 2116},
    {create_ObjectType265_30, 9507, 1737},
    {create_NarPlane_10, 9243, 2156},
    {create_ObjectType265_32, 9243, 1718},
    {create_NarPlane_12, 9571, 2163},
    {create_ObjectType265_31, 9571, 1728},
    {create_SecretTreasure_1, 9045, 1422},
    {create_SecretTreasure_4, 8960, 2112},
    {create_SecretTreasure_4, 8968, 2108},
    {create_SecretTreasure_5, 8976, 2112},
    {create_SecretTreasure_5, 9243, 2150},
    {create_SecretTreasure_6, 9499, 2112},
    {create_SecretTreasure_6, 9507, 2108},
    {create_SecretTreasure_7, 9515, 2112},
    {create_SecretTreasure_7, 9080, 1428},
    {create_SecretTreasure_8, 9118, 1432},
    {create_SecretTreasure_9, 10803, 2215},
    {create_Key_1, 3996, 2536},
    {create_LockonDrill_1, 1512, 2417},
    {create_LockonDrill_1, 10059, 2166},
    {create_QuimboDrill_1, 347, 2518, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 340, 2518},
    {create_ObjectType325_1, 321, 2419},
    {create_ObjectType60_1, 321, 2427},
    {create_ObjectType28_1, 368, 2427},
    {create_ObjectType82_1, 343, 2450},
    {create_AirshipHull_5, 7963, 2025},
    {create_NarPlane_2, 10809, 2216},
    {create_ObjectType265_33, 10809, 1778},
};

const LayoutPlacement overlay_run[] = {
    {create_CameraZone_1155, 5792, 2480},
    {create_CameraZone_1141, 2496, 2480},
    {create_NarCook_2, 2719, 2399},
    {create_ThrownKnife_1, 2719, 2394},
    {create_NarCook_2, 3790, 2530},
    {create_ThrownKnife_1, 3790, 2525},
    {create_NarCook_3, 4862, 2461},
    {create_ThrownKnife_1, 4862, 2456},
    {create_NarCook_4, 5933, 2423},
    {create_ThrownKnife_1, 5933, 2418},
    {create_CameraZone_902, 752, 2480},
    {create_CameraZone_738, 336, 2432},
    {create_CameraZone_740, 1264, 2480},
    {create_CameraZone_209, 1040, 2480},
    {create_CameraZone_850, 1664, 2478},
    {create_CameraZone_844, 1664, 2302},
    {create_CameraZone_589, 1584, 2625},
    {create_CameraZone_223, 1950, 2480},
    {create_LightGlow_60, 823, 2596},
    {create_LightGlow_60, 1075, 2666},
    {create_LightGlow_60, 1327, 2653},
    {create_LightGlow_60, 1579, 2571},
    {create_LightGlow_60, 1831, 2603},
    {create_LightGlow_60, 2083, 2647},
    {create_LightGlow_60, 2335, 2679},
    {create_LightGlow_60, 2587, 2685},
    {create_LightGlow_60, 2839, 2672},
    {create_LightGlow_60, 3091, 2641},
    {create_LightGlow_60, 3343, 2704},
    {create_LightGlow_60, 3594, 2577},
    {create_LightGlow_60, 3846, 2590},
    {create_LightGlow_60, 4098, 2698},
    {create_LightGlow_60, 4350, 2660},
    {create_LightGlow_60, 4602, 2622},
    {create_LightGlow_60, 4854, 2628},
    {create_LightGlow_60, 5106, 2584},
    {create_LightGlow_60, 5358, 2634},
    {create_LightGlow_60, 5610, 2615},
    {create_LightGlow_60, 5862, 2609},
    {create_LightGlow_60, 6114, 2691},
    {create_CameraZone_1172, 3568, 2480},
    {create_CameraZone_692, 4320, 2480},
    {create_CameraZone_1094, 4864, 2480},
    {create_CameraZone_1104, 6752, 2568},
    {create_CameraZone_882, 6928, 2328},
    {create_CameraZone_579, 7296, 2480},
    {create_CameraZone_310, 6608, 2376},
    {create_CameraZone_611, 6544, 2208},
    {create_KillZone_17, 1024, 2736},
    {create_KillZone_21, 2400, 2736},
    {create_KillZone_28, 3776, 2736},
    {create_KillZone_46, 5152, 2736},
    {create_KillZone_53, 6528, 2736},
    {create_KillZone_65, 7963, 2280},
    {create_KillZone_95, 9488, 2280},
    {create_CameraZone_176, 6480, 2376},
    {create_CameraZone_851, 6688, 1952},
    {create_CameraZone_226, 6752, 2096},
    {create_CameraZone_308, 6992, 2208},
    {create_CameraZone_450, 6800, 2176},
    {create_SoupPot_1, 2765, 2318},
    {create_SoupPot_2, 3774, 2459},
    {create_SoupPot_3, 4783, 2390},
    {create_SoupPot_4, 5792, 2352},
    {create_SoupPot_4, 6801, 2424},
    {create_CameraZone_172, 6864, 2096},
    {create_CameraZone_994, 7200, 2000},
    {create_CameraZone_1145, 7984, 2048},
    {create_CameraZone_1210, 9472, 2048},
};

// Groups in the placement order of their first member: every cook comes before the player,
// the knife throwers of "Overlay" after the airship and the sticker images of "UI" last.



const LayoutContainer* const containers[] = {&container_knife_cook,    &container_player,
                                             &container_grapple, &container_airship_hull,
                                             &container_nar_cook, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_4Planes() {
    // Layer 9 "Smoke" holds nothing; layers 14 to 16 hold the overlay set's runs.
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
        {13, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
    };
    static const LayoutDesc desc = {.frame_index = 18,
                                    .width = 13000,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -63,
                                    .right = 13000,
                                    .bottom = 3008,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_Global_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_2_4Planes(Frames& f) { build_layout(f, layout_desc_2_4Planes()); }
