// "Main Menu" (frame 1): the game world seen through parallax layers, the title artwork, the
// overlay masks, the portrait column and the menu screens. The layers that scroll with the
// scene carry the main window, the start prompt and the QR panel; the options, controls,
// confirmation, curtain and save-notice layers are fixed on the screen (parallax 0).
// Placement rows: creator, x, y (layout units) and the On created trigger of the type, in
// placement order (the comment is the row's number among all 383). Rows not pinned down by the
// layout's authored data have positions chosen within the ranges of their type on their layer.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the layout calls.
FrameObject* create_AirshipPart_5(double x, double y);
FrameObject* create_AirshipPart_6(double x, double y);
FrameObject* create_AirshipPart_7(double x, double y);
FrameObject* create_AirshipPart_8(double x, double y);
FrameObject* create_Breakable_333(double x, double y);
FrameObject* create_Breakable_377(double x, double y);
FrameObject* create_Breakable_633(double x, double y);
FrameObject* create_Camera_1(double x, double y);
FrameObject* create_CheckpointPost_4(double x, double y);
FrameObject* create_Collectible_1(double x, double y);
FrameObject* create_Collectible_2(double x, double y);
FrameObject* create_Collectible_3(double x, double y);
FrameObject* create_Collectible_4(double x, double y);
FrameObject* create_Collectible_5(double x, double y);
FrameObject* create_Collectible_6(double x, double y);
FrameObject* create_Collectible_30(double x, double y);
FrameObject* create_Collectible_44(double x, double y);
FrameObject* create_Collectible_89(double x, double y);
FrameObject* create_Collectible_98(double x, double y);
FrameObject* create_Collectible_101(double x, double y);
FrameObject* create_Collectible_103(double x, double y);
FrameObject* create_Collectible_107(double x, double y);
FrameObject* create_Collectible_115(double x, double y);
FrameObject* create_CommonTilemap_8(double x, double y);
FrameObject* create_ConfirmPrompt_1(double x, double y);
FrameObject* create_ControlBindingRow_1(double x, double y);
FrameObject* create_ControlBindingRow_2(double x, double y);
FrameObject* create_ControlBindingRow_3(double x, double y);
FrameObject* create_ControlBindingRow_4(double x, double y);
FrameObject* create_ControlBindingRow_5(double x, double y);
FrameObject* create_ControlBindingRow_6(double x, double y);
FrameObject* create_ControlBindingRow_7(double x, double y);
FrameObject* create_ControlBindingRow_8(double x, double y);
FrameObject* create_ControlBindingRow_9(double x, double y);
FrameObject* create_ControlIcon_10(double x, double y);
FrameObject* create_ControlIcon_11(double x, double y);
FrameObject* create_ControlIcon_12(double x, double y);
FrameObject* create_ControlIcon_17(double x, double y);
FrameObject* create_ControlIcon_18(double x, double y);
FrameObject* create_ControlIcon_19(double x, double y);
FrameObject* create_ControlIcon_22(double x, double y);
FrameObject* create_ControlIcon_23(double x, double y);
FrameObject* create_ControlIcon_24(double x, double y);
FrameObject* create_ControlIcon_25(double x, double y);
FrameObject* create_ControlIcon_28(double x, double y);
FrameObject* create_ControlIcon_29(double x, double y);
FrameObject* create_CreditsPortrait_1(double x, double y);
FrameObject* create_CreditsPortrait_7(double x, double y);
FrameObject* create_CreditsPortrait_8(double x, double y);
FrameObject* create_CreditsPortrait_11(double x, double y);
FrameObject* create_CreditsPortrait_12(double x, double y);
FrameObject* create_CreditsPortrait_17(double x, double y);
FrameObject* create_CreditsPortrait_19(double x, double y);
FrameObject* create_CreditsPortrait_22(double x, double y);
FrameObject* create_CreditsPortrait_23(double x, double y);
FrameObject* create_CreditsPortrait_27(double x, double y);
FrameObject* create_CreditsPortrait_34(double x, double y);
FrameObject* create_CreditsPortrait_36(double x, double y);
FrameObject* create_CreditsPortrait_42(double x, double y);
FrameObject* create_CreditsPortrait_50(double x, double y);
FrameObject* create_Curtain_1(double x, double y);
FrameObject* create_Curtain_2(double x, double y);
FrameObject* create_EventZone_24(double x, double y);
FrameObject* create_FadeCover_2(double x, double y);
FrameObject* create_FadeCover_7(double x, double y);
FrameObject* create_GroundFill_2(double x, double y);
FrameObject* create_GroundFill_207(double x, double y);
FrameObject* create_GroundW1_1(double x, double y);
FrameObject* create_InputGlyph_17(double x, double y);
FrameObject* create_InputGlyph_19(double x, double y);
FrameObject* create_InputGlyph_21(double x, double y);
FrameObject* create_InputGlyph_22(double x, double y);
FrameObject* create_InputGlyph_23(double x, double y);
FrameObject* create_InputGlyph_24(double x, double y);
FrameObject* create_InputGlyph_25(double x, double y);
FrameObject* create_InputGlyph_26(double x, double y);
FrameObject* create_InputGlyph_27(double x, double y);
FrameObject* create_InputGlyph_28(double x, double y);
FrameObject* create_InputGlyph_29(double x, double y);
FrameObject* create_InputGlyph_30(double x, double y);
FrameObject* create_InputGlyph_31(double x, double y);
FrameObject* create_InputGlyph_32(double x, double y);
FrameObject* create_InputGlyph_35(double x, double y);
FrameObject* create_InputGlyph_36(double x, double y);
FrameObject* create_InputGlyph_37(double x, double y);
FrameObject* create_InputGlyph_38(double x, double y);
FrameObject* create_InputGlyph_39(double x, double y);
FrameObject* create_InputGlyph_41(double x, double y);
FrameObject* create_InputGlyph_42(double x, double y);
FrameObject* create_InputGlyph_43(double x, double y);
FrameObject* create_InputGlyph_44(double x, double y);
FrameObject* create_InputGlyph_45(double x, double y);
FrameObject* create_InputGlyph_46(double x, double y);
FrameObject* create_InputGlyph_47(double x, double y);
FrameObject* create_InputGlyph_48(double x, double y);
FrameObject* create_InputGlyph_49(double x, double y);
FrameObject* create_InputGlyph_50(double x, double y);
FrameObject* create_InputGlyph_51(double x, double y);
FrameObject* create_InputGlyph_52(double x, double y);
FrameObject* create_InputGlyph_53(double x, double y);
FrameObject* create_InputGlyph_73(double x, double y);
FrameObject* create_JumpThruPlatform_12(double x, double y);
FrameObject* create_JumpThruPlatform_34(double x, double y);
FrameObject* create_JumpThruPlatform_62(double x, double y);
FrameObject* create_MainMenuDecor_1(double x, double y);
FrameObject* create_MainMenuDecorB_1(double x, double y);
FrameObject* create_MainMenuFloater_1(double x, double y);
FrameObject* create_MainMenuFloater_2(double x, double y);
FrameObject* create_MainMenuFloater_3(double x, double y);
FrameObject* create_MainMenuFloater_4(double x, double y);
FrameObject* create_MainMenuFloater_5(double x, double y);
FrameObject* create_MainMenuFloater_6(double x, double y);
FrameObject* create_MainMenuHighlight_1(double x, double y);
FrameObject* create_MainMenuPlatform_1(double x, double y);
FrameObject* create_MainMenuTiles_1(double x, double y);
FrameObject* create_MainMenuTilesB_1(double x, double y);
FrameObject* create_MainMenuWindow_1(double x, double y);
FrameObject* create_MaskStrip_34(double x, double y);
FrameObject* create_MaskStrip_37(double x, double y);
FrameObject* create_MaskStrip_42(double x, double y);
FrameObject* create_MaskStrip_43(double x, double y);
FrameObject* create_MaskStrip_44(double x, double y);
FrameObject* create_MaskStrip_45(double x, double y);
FrameObject* create_MaskStrip_46(double x, double y);
FrameObject* create_MaskStrip_47(double x, double y);
FrameObject* create_MaskStrip_48(double x, double y);
FrameObject* create_MaskStrip_55(double x, double y);
FrameObject* create_MaskStrip_56(double x, double y);
FrameObject* create_MaskStrip_58(double x, double y);
FrameObject* create_MenuBackdrop_1(double x, double y);
FrameObject* create_MenuBackdrop_2(double x, double y);
FrameObject* create_MenuCursor_2(double x, double y);
FrameObject* create_MenuScrollStrip_1(double x, double y);
FrameObject* create_MenuStreak_1(double x, double y);
FrameObject* create_MenuText_1(double x, double y);
FrameObject* create_MenuText_5(double x, double y);
FrameObject* create_MenuText_6(double x, double y);
FrameObject* create_MenuText_17(double x, double y);
FrameObject* create_MenuText_18(double x, double y);
FrameObject* create_MenuText_19(double x, double y);
FrameObject* create_MenuText_20(double x, double y);
FrameObject* create_MenuText_21(double x, double y);
FrameObject* create_MenuText_22(double x, double y);
FrameObject* create_MenuText_23(double x, double y);
FrameObject* create_MenuText_24(double x, double y);
FrameObject* create_MenuText_25(double x, double y);
FrameObject* create_MenuText_26(double x, double y);
FrameObject* create_MenuText_27(double x, double y);
FrameObject* create_MenuText_28(double x, double y);
FrameObject* create_MenuText_29(double x, double y);
FrameObject* create_MenuText_33(double x, double y);
FrameObject* create_MenuText_34(double x, double y);
FrameObject* create_MenuText_35(double x, double y);
FrameObject* create_MenuText_36(double x, double y);
FrameObject* create_MenuText_45(double x, double y);
FrameObject* create_MenuText_47(double x, double y);
FrameObject* create_MenuText_48(double x, double y);
FrameObject* create_MenuText_52(double x, double y);
FrameObject* create_MenuText_53(double x, double y);
FrameObject* create_MenuText_54(double x, double y);
FrameObject* create_MenuText_63(double x, double y);
FrameObject* create_MenuText_64(double x, double y);
FrameObject* create_MenuText_65(double x, double y);
FrameObject* create_MenuText_66(double x, double y);
FrameObject* create_MenuText_67(double x, double y);
FrameObject* create_MenuText_68(double x, double y);
FrameObject* create_MenuText_69(double x, double y);
FrameObject* create_MenuText_70(double x, double y);
FrameObject* create_MenuText_71(double x, double y);
FrameObject* create_MenuText_72(double x, double y);
FrameObject* create_MenuText_74(double x, double y);
FrameObject* create_MenuText_75(double x, double y);
FrameObject* create_MenuText_120(double x, double y);
FrameObject* create_MenuWindow_1(double x, double y);
FrameObject* create_Mint_1(double x, double y);
FrameObject* create_OptionsBackdrop_1(double x, double y);
FrameObject* create_OptionsBar_1(double x, double y);
FrameObject* create_OptionsBar_2(double x, double y);
FrameObject* create_OptionsBar_3(double x, double y);
FrameObject* create_OptionsBar_4(double x, double y);
FrameObject* create_OptionsBar_5(double x, double y);
FrameObject* create_OptionsBar_6(double x, double y);
FrameObject* create_OptionsBar_7(double x, double y);
FrameObject* create_OptionsBar_8(double x, double y);
FrameObject* create_OptionsBar_9(double x, double y);
FrameObject* create_OptionsBar_10(double x, double y);
FrameObject* create_OptionsTab_1(double x, double y);
FrameObject* create_OptionsTab_2(double x, double y);
FrameObject* create_OverlayFill_4(double x, double y);
FrameObject* create_OverlayFill_10(double x, double y);
FrameObject* create_ParallaxBgW1B_4(double x, double y);
FrameObject* create_ParallaxBgW1B_13(double x, double y);
FrameObject* create_QuimboActor_2(double x, double y);
FrameObject* create_Rain_32(double x, double y);
FrameObject* create_Rain_33(double x, double y);
FrameObject* create_Rain_34(double x, double y);
FrameObject* create_Rain_71(double x, double y);
FrameObject* create_SaveIndicator_2(double x, double y);
FrameObject* create_SaveSlotFrame_1(double x, double y);
FrameObject* create_SaveSlotFrame_2(double x, double y);
FrameObject* create_SaveSlotFrame_3(double x, double y);
FrameObject* create_SaveSlotFrame_4(double x, double y);
FrameObject* create_Scenery_11(double x, double y);
FrameObject* create_Scenery_12(double x, double y);
FrameObject* create_Scenery_46(double x, double y);
FrameObject* create_Scenery_49(double x, double y);
FrameObject* create_Scenery_84(double x, double y);
FrameObject* create_Scenery_93(double x, double y);
FrameObject* create_Scenery_107(double x, double y);
FrameObject* create_Scenery_187(double x, double y);
FrameObject* create_Scenery_204(double x, double y);
FrameObject* create_Scenery_205(double x, double y);
FrameObject* create_Scenery_207(double x, double y);
FrameObject* create_Scenery_237(double x, double y);
FrameObject* create_Scenery_257(double x, double y);
FrameObject* create_Scenery_258(double x, double y);
FrameObject* create_Scenery_260(double x, double y);
FrameObject* create_Scenery_295(double x, double y);
FrameObject* create_Scenery_296(double x, double y);
FrameObject* create_Scenery_308(double x, double y);
FrameObject* create_SceneryProp_200(double x, double y);
FrameObject* create_SceneryProp_201(double x, double y);
FrameObject* create_SceneryProp_233(double x, double y);
FrameObject* create_SceneryProp_234(double x, double y);
FrameObject* create_SceneryProp_242(double x, double y);
FrameObject* create_SceneryProp_267(double x, double y);
FrameObject* create_SceneryProp_274(double x, double y);
FrameObject* create_SceneryProp_283(double x, double y);
FrameObject* create_ScreenMask_1(double x, double y);
FrameObject* create_ScreenMask_2(double x, double y);
FrameObject* create_ScreenMask_4(double x, double y);
FrameObject* create_ScreenMask_7(double x, double y);
FrameObject* create_ScreenMask_9(double x, double y);
FrameObject* create_Solid_162(double x, double y);
FrameObject* create_Stage12Panel_2(double x, double y);
FrameObject* create_Stage14OldDecor_2(double x, double y);
FrameObject* create_Stage33Tiles_1(double x, double y);
FrameObject* create_Stage44Decor_38(double x, double y);
FrameObject* create_Tent_2(double x, double y);
FrameObject* create_Tent_11(double x, double y);
FrameObject* create_ThemeDecor_133(double x, double y);
FrameObject* create_ThemeDecor_135(double x, double y);
FrameObject* create_ThemeDecor_323(double x, double y);
FrameObject* create_ThemeDecor_334(double x, double y);
FrameObject* create_ThemeDecor_359(double x, double y);
FrameObject* create_TitleArt_1(double x, double y);
FrameObject* create_TitleArt_2(double x, double y);
FrameObject* create_TitleArt_3(double x, double y);
FrameObject* create_TitleArt_4(double x, double y);
FrameObject* create_TitleArt_5(double x, double y);
FrameObject* create_TitleArt_7(double x, double y);
FrameObject* create_TitleArt_9(double x, double y);
FrameObject* create_TitleArt_10(double x, double y);
FrameObject* create_TitleArt_11(double x, double y);
FrameObject* create_TitleArt_12(double x, double y);
FrameObject* create_TitleArt_13(double x, double y);
FrameObject* create_TitleArt_14(double x, double y);
FrameObject* create_TitleArt_15(double x, double y);
FrameObject* create_TitleArt_16(double x, double y);
FrameObject* create_TitleArt_17(double x, double y);
FrameObject* create_TitleArt_18(double x, double y);
FrameObject* create_TitleArt_19(double x, double y);
FrameObject* create_TitleArt_20(double x, double y);
FrameObject* create_TitleArt_21(double x, double y);
FrameObject* create_TitleArt_22(double x, double y);
FrameObject* create_TitleArt_23(double x, double y);
FrameObject* create_TitleArt_24(double x, double y);
FrameObject* create_TitleArt_25(double x, double y);
FrameObject* create_TitleArt_26(double x, double y);
FrameObject* create_TitleArt_27(double x, double y);
FrameObject* create_TitleArt_28(double x, double y);
FrameObject* create_TitleArt_29(double x, double y);
FrameObject* create_TitleArt_30(double x, double y);
FrameObject* create_TitleArt_31(double x, double y);
FrameObject* create_Townsfolk_1(double x, double y);
FrameObject* create_Townsfolk_3(double x, double y);
FrameObject* create_Townsfolk_16(double x, double y);
FrameObject* create_Townsfolk_18(double x, double y);
FrameObject* create_Townsfolk_25(double x, double y);
FrameObject* create_UIText_3(double x, double y);
FrameObject* create_UIText_4(double x, double y);
FrameObject* create_UIText_5(double x, double y);
FrameObject* create_UIText_6(double x, double y);
FrameObject* create_UIText_7(double x, double y);
FrameObject* create_UIText_8(double x, double y);
FrameObject* create_UIText_9(double x, double y);
FrameObject* create_UIText_11(double x, double y);
FrameObject* create_UIText_12(double x, double y);
FrameObject* create_UIText_13(double x, double y);
FrameObject* create_UIText_14(double x, double y);
FrameObject* create_UIText_15(double x, double y);
FrameObject* create_UIText_16(double x, double y);
FrameObject* create_UiIcon_3(double x, double y);
FrameObject* create_UiIcon_4(double x, double y);
FrameObject* create_UiIcon_5(double x, double y);
FrameObject* create_UiIcon_7(double x, double y);
FrameObject* create_UiIcon_8(double x, double y);
FrameObject* create_UiIcon_9(double x, double y);
FrameObject* create_UiIcon_16(double x, double y);
FrameObject* create_UiIcon_17(double x, double y);
FrameObject* create_UiIcon_18(double x, double y);
FrameObject* create_UiIcon_19(double x, double y);
FrameObject* create_UiIcon_20(double x, double y);
FrameObject* create_UiIcon_21(double x, double y);
FrameObject* create_UiIcon_22(double x, double y);
FrameObject* create_UiIcon_23(double x, double y);
FrameObject* create_UiIcon_24(double x, double y);
FrameObject* create_UiIcon_27(double x, double y);
FrameObject* create_UiIcon_28(double x, double y);
FrameObject* create_UiIcon_34(double x, double y);
FrameObject* create_UiIcon_39(double x, double y);
FrameObject* create_WallDecal_4(double x, double y);
FrameObject* create_WallDecal_7(double x, double y);
FrameObject* create_WallDecal_38(double x, double y);
FrameObject* create_WallDecal_41(double x, double y);
FrameObject* create_WallDecal_256(double x, double y);
FrameObject* create_Water_8(double x, double y);
FrameObject* create_WaterBody_10(double x, double y);
FrameObject* create_WaterBody_11(double x, double y);
FrameObject* create_WaterSurface_1(double x, double y);
FrameObject* create_WaterTiles_2(double x, double y);
FrameObject* create_Wave_4(double x, double y);
FrameObject* create_Wave_7(double x, double y);
FrameObject* create_WeatherParticles_2(double x, double y);
FrameObject* create_ZoomZone_2(double x, double y);

namespace {

// SceneWater: the "waterbg" effect at chain position 0.
const LayoutEffectParam scenewater_effect[] = {
    {0, 0, 0.1},
    {0, 1, 0.3},
    {0, 2, 0.3},
    {0, 3, 2},
    {0, 4, 4},
    {0, 5, 7},
    {0, 6, 180},
    {0, 7, 400},
    {0, 8, 0.3},
};

const LayoutLayer layers[] = {
    // 0
    {.id = 5, .name = "BG", .has_background = true, .background_r = 69, .background_g = 52,
     .background_b = 11},
    {.id = 6, .name = "SceneBG", .parallax_x = 0.5},  // 1
    {.id = 7, .name = "ScenePX2", .parallax_x = 0.649999976158},  // 2
    {.id = 8, .name = "ScenePX1", .parallax_x = 0.800000011921, .own_texture = true},  // 3
    {.id = 9, .name = "StageBG"},  // 4
    {.id = 10, .name = "Earth", .own_texture = true},  // 5
    {.id = 11, .name = "Stage", .own_texture = true},  // 6
    {.id = 12, .name = "Slide2", .visible = false},  // 7
    {.id = 13, .name = "Slide1", .visible = false},  // 8
    {.id = 14, .name = "Slide0"},  // 9
    // 10
    {.id = 15, .name = "SceneWater", .effect_key = 224, .effect_chain = 14,
     .effect_params = scenewater_effect,
     .effect_param_count = static_cast<int32_t>(std::size(scenewater_effect))},
    // 11
    {.id = 16, .name = "SceneMask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.0f,
     .effect_key = 16, .effect_chain = 1},
    // 12
    {.id = 17, .name = "Black", .opacity = 0.0f, .has_background = true, .background_r = 14,
     .background_g = 29, .background_b = 30},
    {.id = 18, .name = "Title"},  // 13
    {.id = 19, .name = "Title2"},  // 14
    // 15
    {.id = 20, .name = "Mask1", .parallax_x = 0, .parallax_y = 0, .effect_key = 16,
     .effect_chain = 1},
    {.id = 21, .name = "Floaties"},  // 16
    {.id = 22, .name = "PXMask1", .parallax_y = 1.20000004768},  // 17
    {.id = 23, .name = "PXMask2", .parallax_y = 1.39999997616},  // 18
    {.id = 24, .name = "Menus"},  // 19
    {.id = 25, .name = "Start", .visible = false},  // 20
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 21
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},  // 22
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},  // 23
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},  // 24
    {.id = 30, .name = "QR", .visible = false},  // 25
    {.id = 31, .name = "Curtain", .parallax_x = 0, .parallax_y = 0},  // 26
    {.id = 32, .name = "SaveNotif", .parallax_x = 0, .parallax_y = 0},  // 27
};
static_assert(std::size(layers) == 28);

// 0 "BG"
const LayoutPlacement bg_run[] = {
    {create_MainMenuTiles_1, -190, 50},  // 1: tiled backdrop 1080 x 360
    {create_TitleArt_21, -11, 141},  // 2
    {create_TitleArt_27, 245, 171},  // 3
    {create_TitleArt_28, 501, 201},  // 4
    {create_MenuStreak_1, 640, 140},  // 5
    {create_MenuStreak_1, 727, 270},  // 6
    {create_MenuBackdrop_2, 0, 0},  // 7: backdrop strip 1080 x 360
    {create_MenuBackdrop_1, 0, -34},  // 8: backdrop strip 1080 x 40
};

// 1 "SceneBG"
const LayoutPlacement scene_bg_run[] = {
    {create_MainMenuTilesB_1, 0, 424},  // 9
    {create_ParallaxBgW1B_4, 426, 908},  // 10
    {create_ParallaxBgW1B_13, 572, 934},  // 11
    {create_ScreenMask_2, 0, 720},  // 12
    {create_ScreenMask_4, 320, 720},  // 13
    {create_ScreenMask_4, 640, 720},  // 14
    {create_Stage33Tiles_1, -32, 949},  // 15
    {create_Rain_32, 44, 773},  // 16
    {create_Rain_33, 415, 801},  // 17
    {create_Rain_34, 786, 830},  // 18
    {create_Rain_71, 1157, 858},  // 19
    {create_Stage14OldDecor_2, 1060, 778},  // 20
};

// 2 "ScenePX2"
const LayoutPlacement scene_px2_run[] = {
    {create_Stage12Panel_2, 733, 900},  // 21
};

// 3 "ScenePX1"
const LayoutPlacement scene_px1_run[] = {
    {create_ThemeDecor_133, 827, 888},  // 22
    {create_ThemeDecor_135, 929, 956},  // 23
    {create_ThemeDecor_323, 1031, 1025},  // 24
    {create_ThemeDecor_323, 1132, 1093},  // 25
    {create_ThemeDecor_334, 1234, 1161},  // 26
    {create_ThemeDecor_359, 1336, 1230},  // 27
    {create_ThemeDecor_359, 1438, 1298},  // 28
    {create_GroundFill_2, 1100, 1017},  // 29
    {create_GroundFill_207, 1394, 1048},  // 30
    {create_WallDecal_4, 1239, 1027},  // 31
    {create_WallDecal_38, 1423, 1053},  // 32
    {create_Scenery_12, 1008, 943},  // 33
};

// 4 "StageBG"
const LayoutPlacement stage_bg_run[] = {
    {create_Scenery_11, 29, 879},  // 34
    {create_Scenery_12, 71, 885},  // 35
    {create_Scenery_46, 113, 891},  // 36
    {create_Scenery_46, 155, 897},  // 37
    {create_Scenery_49, 197, 903},  // 38
    {create_Scenery_49, 239, 909},  // 39
    {create_Scenery_49, 281, 915},  // 40
    {create_Scenery_49, 323, 921},  // 41
    {create_Scenery_49, 365, 927},  // 42
    {create_Scenery_84, 407, 933},  // 43
    {create_Scenery_93, 449, 939},  // 44
    {create_Scenery_107, 491, 945},  // 45
    {create_Scenery_107, 533, 951},  // 46
    {create_Scenery_107, 575, 957},  // 47
    {create_Scenery_107, 617, 963},  // 48
    {create_Scenery_107, 659, 969},  // 49
    {create_Scenery_187, 701, 975},  // 50
    {create_Scenery_204, 743, 981},  // 51
    {create_Scenery_205, 785, 987},  // 52
    {create_Scenery_205, 827, 993},  // 53
    {create_Scenery_205, 869, 999},  // 54
    {create_Scenery_205, 910, 1005},  // 55
    {create_Scenery_205, 952, 1011},  // 56
    {create_Scenery_205, 994, 1017},  // 57
    {create_Scenery_205, 1036, 1023},  // 58
    {create_Scenery_207, 1078, 1029},  // 59
    {create_Scenery_237, 1120, 1035},  // 60
    {create_Scenery_237, 1162, 1041},  // 61
    {create_Scenery_237, 1204, 1047},  // 62
    {create_Scenery_237, 1246, 1053},  // 63
    {create_Scenery_257, 1288, 1059},  // 64
    {create_Scenery_257, 1330, 1065},  // 65
    {create_Scenery_258, 1372, 1071},  // 66
    {create_Scenery_260, 1414, 1077},  // 67
    {create_Scenery_260, 1456, 1083},  // 68
    {create_Scenery_260, 1498, 1089},  // 69
    {create_Scenery_260, 1540, 1095},  // 70
    {create_Scenery_260, 1582, 1101},  // 71
    {create_Scenery_296, 1624, 1107},  // 72
    {create_Scenery_308, 1666, 1113},  // 73
    {create_Scenery_308, 1708, 1119},  // 74
    {create_Scenery_308, 1750, 1125},  // 75
    {create_SceneryProp_200, 1099, 881},  // 76
    {create_SceneryProp_201, 1190, 888},  // 77
    {create_SceneryProp_233, 1282, 894},  // 78
    {create_SceneryProp_234, 1374, 901},  // 79
    {create_SceneryProp_242, 1465, 908},  // 80
    {create_SceneryProp_274, 1556, 914},  // 81
    {create_SceneryProp_283, 1648, 921},  // 82
    {create_Tent_2, 1109, 1040},  // 83
    {create_Tent_11, 1162, 1040},  // 84
    {create_Wave_4, 392, 994},  // 85
    {create_Wave_7, 409, 994},  // 86
    {create_MainMenuDecorB_1, 131, 1078},  // 87
    {create_TitleArt_29, 320, 362},  // 88
    {create_MainMenuFloater_1, 1344, 883},  // 89
    {create_MainMenuFloater_2, 1344, 883},  // 90
    {create_MainMenuFloater_3, 1344, 883},  // 91
    {create_MainMenuPlatform_1, 1344, 883},  // 92
    {create_WeatherParticles_2, 1438, 977},  // 93
    {create_JumpThruPlatform_12, 1344, 935},  // 94
    {create_JumpThruPlatform_34, 1503, 949},  // 95
    {create_JumpThruPlatform_62, 1662, 963},  // 96
    {create_Breakable_333, 1130, 918},  // 97
    {create_Breakable_377, 1243, 932},  // 98
    {create_Breakable_633, 1356, 946},  // 99
    {create_CheckpointPost_4, 1185, 909},  // 100
    {create_Solid_162, 1312, 987},  // 101
};

// 5 "Earth"
const LayoutPlacement earth_run[] = {
    {create_GroundW1_1, 0, 696},  // 102: terrain tile map 640 x 384, solid
    {create_OverlayFill_4, 0, 696},  // 103
};

// 6 "Stage"
const LayoutPlacement stage_run[] = {
    {create_CommonTilemap_8, 0, 696},  // 104: terrain tile map 1760 x 384, solid
    {create_OverlayFill_10, 0, 696},  // 105
    {create_WallDecal_7, 897, 993},  // 106
    {create_WallDecal_41, 979, 1036},  // 107
    {create_WallDecal_256, 1061, 1078},  // 108
    {create_WallDecal_256, 1143, 1121},  // 109
    {create_QuimboActor_2, 392, 975},  // 110: the main character of the scene, animation "Washup"
    {create_Camera_1, 320, 180},  // 111: the object the view follows
    {create_Scenery_295, 1647, 878},  // 112
    {create_MainMenuFloater_4, 1344, 883},  // 113
    {create_MainMenuFloater_5, 1344, 883},  // 114
    {create_MainMenuFloater_6, 1344, 883},  // 115
    {create_SceneryProp_267, 1609, 1002},  // 116
};

// 7 "Slide2"
const LayoutPlacement slide2_run[] = {
    {create_Townsfolk_1, 430, 955},  // 117
    {create_Mint_1, 488, 974},  // 118: the rival character, animation "SwordIdle"
    {create_Townsfolk_25, 585, 987},  // 119
};

// 8 "Slide1"
const LayoutPlacement slide1_run[] = {
    {create_AirshipPart_5, 471, 980},  // 120
    {create_AirshipPart_7, 471, 980},  // 121
    {create_Collectible_1, 343, 953, on_created_Collectible},  // 122
    {create_Collectible_1, 362, 958, on_created_Collectible},  // 123
    {create_Collectible_1, 381, 962, on_created_Collectible},  // 124
    {create_Collectible_2, 400, 966, on_created_Collectible},  // 125
    {create_Collectible_3, 419, 971, on_created_Collectible},  // 126
    {create_Collectible_4, 438, 976, on_created_Collectible},  // 127
    {create_Collectible_5, 456, 980, on_created_Collectible},  // 128
    {create_Collectible_5, 475, 984, on_created_Collectible},  // 129
    {create_Collectible_89, 494, 989, on_created_Collectible},  // 130
    {create_Collectible_101, 513, 994, on_created_Collectible},  // 131
    {create_Collectible_103, 532, 998, on_created_Collectible},  // 132
    {create_Collectible_107, 551, 1002, on_created_Collectible},  // 133
    {create_Collectible_115, 570, 1007, on_created_Collectible},  // 134
    {create_Townsfolk_3, 428, 954},  // 135
    {create_Townsfolk_16, 518, 972},  // 136
    {create_Townsfolk_18, 609, 989},  // 137
};

// 9 "Slide0"
const LayoutPlacement slide0_run[] = {
    {create_Collectible_1, 343, 953, on_created_Collectible},  // 138
    {create_Collectible_3, 360, 957, on_created_Collectible},  // 139
    {create_Collectible_5, 378, 961, on_created_Collectible},  // 140
    {create_Collectible_5, 395, 965, on_created_Collectible},  // 141
    {create_Collectible_6, 413, 970, on_created_Collectible},  // 142
    {create_Collectible_6, 430, 974, on_created_Collectible},  // 143
    {create_Collectible_30, 448, 978, on_created_Collectible},  // 144
    {create_Collectible_44, 465, 982, on_created_Collectible},  // 145
    {create_Collectible_89, 483, 986, on_created_Collectible},  // 146
    {create_Collectible_98, 500, 990, on_created_Collectible},  // 147
    {create_Collectible_98, 518, 995, on_created_Collectible},  // 148
    {create_Collectible_103, 535, 999, on_created_Collectible},  // 149
    {create_Collectible_107, 553, 1003, on_created_Collectible},  // 150
    {create_Collectible_115, 570, 1007, on_created_Collectible},  // 151
    {create_AirshipPart_6, 473, 983},  // 152
    {create_AirshipPart_8, 473, 983},  // 153
};

// 10 "SceneWater"
const LayoutPlacement scene_water_run[] = {
    {create_Stage44Decor_38, 934, 1056},  // 154
    {create_WaterTiles_2, 42, 703},  // 155: water tile map
    {create_Water_8, -32, 992},  // 156: water body 966 x 225
    {create_WaterTiles_2, 64, 703},  // 157
    {create_WaterBody_10, -58, 991},  // 158
    {create_WaterSurface_1, 116, 992},  // 159: water surface
    {create_WaterBody_11, -54, 991},  // 160
};

// 11 "SceneMask"
const LayoutPlacement scene_mask_run[] = {
    {create_ScreenMask_9, 0, 0},  // 161: full-screen mask
};

// 13 "Title"
const LayoutPlacement title_run[] = {
    {create_TitleArt_5, -273.31262207, 22.5},  // 162
    {create_TitleArt_9, -199, 61},  // 163
    {create_TitleArt_20, -125, 99},  // 164
    {create_TitleArt_22, -51, 137},  // 165
    {create_TitleArt_25, 23, 175},  // 166
    {create_TitleArt_26, 98, 213},  // 167
    {create_TitleArt_30, 172, 251},  // 168
    {create_TitleArt_30, 246, 289},  // 169
    {create_TitleArt_31, 320, 327},  // 170
    {create_EventZone_24, -190, 82},  // 171
};

// 14 "Title2"
const LayoutPlacement title2_run[] = {
    {create_TitleArt_1, 122, 105},  // 172
    {create_TitleArt_2, 135, 115},  // 173
    {create_TitleArt_3, 148, 126},  // 174
    {create_TitleArt_4, 160, 136},  // 175
    {create_TitleArt_7, 173, 146},  // 176
    {create_TitleArt_10, 186, 157},  // 177
    {create_TitleArt_11, 198, 167},  // 178
    {create_TitleArt_12, 211, 178},  // 179
    {create_TitleArt_13, 224, 188},  // 180
    {create_TitleArt_14, 237, 198},  // 181
    {create_TitleArt_15, 250, 209},  // 182
    {create_TitleArt_16, 262, 219},  // 183
    {create_TitleArt_17, 275, 230},  // 184
    {create_TitleArt_18, 288, 240},  // 185
    {create_TitleArt_19, 300, 250},  // 186
    {create_TitleArt_23, 313, 261},  // 187
    {create_TitleArt_24, 326, 271},  // 188
};

// 15 "Mask1"
const LayoutPlacement mask1_run[] = {
    {create_ScreenMask_1, 640, 0},  // 189: full-screen mask, mirrored, opacity 0.3
    {create_MenuScrollStrip_1, -0.00000148699996316, -69.9829788208},  // 190
    {create_ScreenMask_7, 0, 0},  // 191: full-screen mask, opacity 0.4
};

// 16 "Floaties"
const LayoutPlacement floaties_run[] = {
    {create_CreditsPortrait_1, 320, 490},  // 192
    {create_CreditsPortrait_7, 320, 496},  // 193
    {create_CreditsPortrait_8, 320, 503},  // 194
    {create_CreditsPortrait_11, 320, 509},  // 195
    {create_CreditsPortrait_12, 320, 516},  // 196
    {create_CreditsPortrait_17, 320, 522},  // 197
    {create_CreditsPortrait_19, 320, 528},  // 198
    {create_CreditsPortrait_22, 320, 535},  // 199
    {create_CreditsPortrait_23, 320, 541},  // 200
    {create_CreditsPortrait_27, 320, 547},  // 201
    {create_CreditsPortrait_34, 320, 554},  // 202
    {create_CreditsPortrait_36, 320, 560},  // 203
    {create_CreditsPortrait_42, 320, 567},  // 204
    {create_CreditsPortrait_50, 320, 573},  // 205
};

// 17 "PXMask1"
const LayoutPlacement pxmask1_run[] = {
    {create_MaskStrip_55, 142, 461},  // 206
    {create_MaskStrip_55, 262, 558},  // 207
    {create_MaskStrip_56, 382, 655},  // 208
    {create_MaskStrip_56, 502, 752},  // 209
};

// 18 "PXMask2"
const LayoutPlacement pxmask2_run[] = {
    {create_MaskStrip_34, 141, 461},  // 210
    {create_MaskStrip_34, 174, 500},  // 211
    {create_MaskStrip_37, 207, 540},  // 212
    {create_MaskStrip_37, 240, 579},  // 213
    {create_MaskStrip_43, 273, 619},  // 214
    {create_MaskStrip_43, 306, 658},  // 215
    {create_MaskStrip_44, 338, 698},  // 216
    {create_MaskStrip_44, 371, 737},  // 217
    {create_MaskStrip_45, 404, 777},  // 218
    {create_MaskStrip_45, 437, 816},  // 219
    {create_MaskStrip_47, 470, 856},  // 220
    {create_MaskStrip_47, 503, 895},  // 221
};

// 19 "Menus"
const LayoutPlacement menus_run[] = {
    {create_MainMenuWindow_1, 391, 440},  // 222: main menu window, animation "Open3"
    {create_MainMenuHighlight_1, 163, 444},  // 223
    {create_SaveSlotFrame_3, 320, 444},  // 224: save slot frame, animation "Frame1"
    {create_SaveSlotFrame_4, 320, 530},  // 225: save slot frame, animation "Frame2"
    {create_SaveSlotFrame_2, 320, 616},  // 226: save slot frame, animation "Frame3"
    {create_UIText_3, 218, 424},  // 227
    {create_UIText_4, 233, 440},  // 228
    {create_UIText_5, 248, 457},  // 229
    {create_UIText_6, 262, 473},  // 230
    {create_UIText_7, 277, 490},  // 231
    {create_UIText_8, 292, 506},  // 232
    {create_UIText_9, 307, 522},  // 233
    {create_UIText_11, 322, 539},  // 234
    {create_UIText_12, 337, 555},  // 235
    {create_UIText_13, 352, 572},  // 236
    {create_UIText_14, 366, 588},  // 237
    {create_UIText_15, 381, 605},  // 238
    {create_UIText_16, 396, 621},  // 239
    {create_UiIcon_3, 210, 457},  // 240
    {create_UiIcon_4, 236, 492},  // 241
    {create_UiIcon_5, 261, 526},  // 242
    {create_UiIcon_7, 287, 561},  // 243
    {create_UiIcon_8, 312, 595},  // 244
    {create_UiIcon_9, 338, 630},  // 245
    {create_MenuText_27, 191, 419},  // 246
    {create_MenuText_28, 256, 462},  // 247
    {create_MenuText_29, 321, 504},  // 248
    {create_MenuText_33, 386, 547},  // 249
    {create_MenuText_34, 452, 590},  // 250
    {create_MenuText_35, 517, 632},  // 251
    {create_MenuText_36, 582, 675},  // 252
    {create_InputGlyph_21, 501, 411, on_created_InputGlyph},  // 253
    {create_SaveSlotFrame_1, 316, 683},  // 254: options entry frame, animation "Option"
    {create_InputGlyph_22, 520, 482, on_created_InputGlyph},  // 255
    {create_InputGlyph_23, 539, 554, on_created_InputGlyph},  // 256
    {create_InputGlyph_52, 558, 626, on_created_InputGlyph},  // 257
    {create_InputGlyph_53, 577, 697, on_created_InputGlyph},  // 258
    {create_ControlIcon_12, 501, 697},  // 259
    {create_ControlIcon_19, 577, 697},  // 260
};

// 20 "Start"
const LayoutPlacement start_run[] = {
    {create_ControlIcon_28, 640, 313},  // 261: prompt backing 119 x 24
    {create_ControlIcon_29, 618, 341},  // 262: prompt backing 138 x 24
    {create_MenuText_6, 586, 305},  // 263: text "Start"
    {create_InputGlyph_17, 519, 297, on_created_InputGlyph},  // 264: button glyph
    {create_MenuText_5, 566, 335},  // 265: text "Exit"
    // 266: button glyph, animation "Select"
    {create_InputGlyph_19, 499, 325, on_created_InputGlyph},  // 266
};

// 21 "OptionsBase"
const LayoutPlacement options_base_run[] = {
    {create_OptionsTab_1, 415, 53},  // 267: options tab
    {create_MenuText_47, 125, 44},  // 268
    {create_FadeCover_2, -20, -20},  // 269: dimming cover 680 x 400, opacity 0.7
    {create_OptionsTab_2, 225, 53},  // 270: options tab
    {create_MenuWindow_1, 320, 180},  // 271: options window, animation "IdleLarge"
    {create_MenuText_48, 316, 44},  // 272
    {create_OptionsBackdrop_1, -16, -16},  // 273: 8 x 8 sprite
};

// 22 "Options"
const LayoutPlacement options_run[] = {
    {create_MenuText_1, 385, 94},  // 274
    {create_MenuText_52, 388, 119},  // 275
    {create_MenuText_53, 391, 145},  // 276
    {create_MenuText_54, 395, 170},  // 277
    {create_MenuText_63, 398, 195},  // 278
    {create_MenuText_64, 401, 220},  // 279
    {create_MenuText_65, 404, 246},  // 280
    {create_MenuText_66, 408, 271},  // 281
    {create_MenuText_67, 411, 296},  // 282
    {create_MenuText_68, 414, 322},  // 283
    {create_MenuText_69, 417, 347},  // 284
    {create_MenuText_70, 420, 372},  // 285
    {create_MenuText_71, 424, 397},  // 286
    {create_MenuText_74, 427, 423},  // 287
    {create_MenuText_75, 430, 448},  // 288
    {create_UiIcon_16, 254, 97},  // 289
    {create_UiIcon_17, 254, 135},  // 290
    {create_UiIcon_18, 255, 173},  // 291
    {create_UiIcon_19, 255, 211},  // 292
    {create_UiIcon_20, 255, 249},  // 293
    {create_UiIcon_21, 256, 287},  // 294
    {create_UiIcon_22, 256, 325},  // 295
    {create_UiIcon_27, 256, 363},  // 296
    {create_UiIcon_28, 257, 401},  // 297
    {create_UiIcon_34, 257, 439},  // 298
    {create_OptionsBar_1, 281, 217},  // 299
    {create_OptionsBar_2, 287, 234},  // 300
    {create_OptionsBar_3, 292, 251},  // 301
    {create_OptionsBar_4, 298, 268},  // 302
    {create_OptionsBar_5, 304, 285},  // 303
    {create_OptionsBar_6, 309, 301},  // 304
    {create_OptionsBar_7, 315, 318},  // 305
    {create_OptionsBar_8, 321, 335},  // 306
    {create_OptionsBar_9, 326, 352},  // 307
    {create_OptionsBar_10, 332, 369},  // 308
    {create_MaskStrip_42, 321, -24},  // 309
    {create_MaskStrip_46, 324, 111},  // 310
    {create_MaskStrip_48, 328, 246},  // 311
    {create_MaskStrip_58, 331, 381},  // 312
    {create_MenuCursor_2, 136, 52},  // 313
    {create_ControlIcon_10, 297, 310},  // 314
    {create_ControlIcon_17, 349, 315},  // 315
    {create_ControlIcon_22, 400, 320},  // 316
    {create_ControlIcon_25, 452, 325},  // 317
    {create_InputGlyph_26, 179, 310, on_created_InputGlyph},  // 318
    {create_InputGlyph_27, 234, 311, on_created_InputGlyph},  // 319
    {create_InputGlyph_28, 288, 312, on_created_InputGlyph},  // 320
    {create_InputGlyph_29, 343, 312, on_created_InputGlyph},  // 321
    {create_InputGlyph_30, 397, 313, on_created_InputGlyph},  // 322
    {create_InputGlyph_31, 452, 314, on_created_InputGlyph},  // 323
};

// 23 "Controls"
const LayoutPlacement controls_run[] = {
    {create_ControlBindingRow_1, 225, 95},  // 324
    {create_ControlBindingRow_2, 249, 117},  // 325
    {create_ControlBindingRow_3, 272, 139},  // 326
    {create_ControlBindingRow_4, 296, 161},  // 327
    {create_ControlBindingRow_5, 320, 183},  // 328
    {create_ControlBindingRow_6, 344, 205},  // 329
    {create_ControlBindingRow_7, 368, 227},  // 330
    {create_ControlBindingRow_8, 391, 249},  // 331
    {create_ControlBindingRow_9, 415, 271},  // 332
    {create_MenuText_17, 196.5, 93},  // 333
    {create_MenuText_18, 216, 111},  // 334
    {create_MenuText_19, 235, 129},  // 335
    {create_MenuText_20, 254, 147},  // 336
    {create_MenuText_21, 273, 165},  // 337
    {create_MenuText_22, 292, 183},  // 338
    {create_MenuText_23, 311, 201},  // 339
    {create_MenuText_24, 330, 219},  // 340
    {create_MenuText_25, 349, 237},  // 341
    {create_MenuText_26, 368, 255},  // 342
    {create_MenuText_45, 387, 272.5},  // 343
    {create_InputGlyph_26, 164, 94, on_created_InputGlyph},  // 344
    {create_InputGlyph_27, 179, 105, on_created_InputGlyph},  // 345
    {create_InputGlyph_28, 195, 115, on_created_InputGlyph},  // 346
    {create_InputGlyph_29, 210, 126, on_created_InputGlyph},  // 347
    {create_InputGlyph_32, 226, 136, on_created_InputGlyph},  // 348
    {create_InputGlyph_35, 241, 147, on_created_InputGlyph},  // 349
    {create_InputGlyph_36, 257, 157, on_created_InputGlyph},  // 350
    {create_InputGlyph_37, 272, 168, on_created_InputGlyph},  // 351
    {create_InputGlyph_38, 287, 178, on_created_InputGlyph},  // 352
    {create_InputGlyph_39, 303, 189, on_created_InputGlyph},  // 353
    {create_InputGlyph_41, 318, 199, on_created_InputGlyph},  // 354
    {create_InputGlyph_42, 334, 210, on_created_InputGlyph},  // 355
    {create_InputGlyph_43, 349, 220, on_created_InputGlyph},  // 356
    {create_InputGlyph_44, 365, 231, on_created_InputGlyph},  // 357
    {create_InputGlyph_45, 380, 241, on_created_InputGlyph},  // 358
    {create_InputGlyph_46, 395, 252, on_created_InputGlyph},  // 359
    {create_InputGlyph_47, 411, 262, on_created_InputGlyph},  // 360
    {create_InputGlyph_48, 426, 273, on_created_InputGlyph},  // 361
    {create_InputGlyph_49, 442, 283, on_created_InputGlyph},  // 362
    {create_InputGlyph_50, 457, 294, on_created_InputGlyph},  // 363
    {create_InputGlyph_51, 473, 304, on_created_InputGlyph},  // 364
    {create_InputGlyph_73, 488, 315, on_created_InputGlyph},  // 365
    {create_ControlIcon_11, 282, 310},  // 366
    {create_ControlIcon_18, 339, 315},  // 367
    {create_ControlIcon_23, 395, 321},  // 368
    {create_ControlIcon_24, 452, 326},  // 369
};

// 24 "InputConfirm"
const LayoutPlacement input_confirm_run[] = {
    {create_FadeCover_7, -10, -10},  // 370: dimming cover 1860 x 1180, opacity 0.7
    {create_ConfirmPrompt_1, 320, -45},  // 371: confirmation prompt, animation "Idle"
    {create_MenuText_72, 320, -75.5},  // 372: text "Delete Profile?"
    {create_InputGlyph_24, 267, -36, on_created_InputGlyph},  // 373: button glyph
    {create_InputGlyph_25, 342, -36, on_created_InputGlyph},  // 374: button glyph, animation "g1"
    {create_UiIcon_23, 300, -37},  // 375
    {create_UiIcon_24, 374, -37},  // 376
};

// 25 "QR"
const LayoutPlacement qr_run[] = {
    {create_MainMenuDecor_1, 50, -211},  // 377: 60 x 60 sprite
    {create_MenuText_120, 206, -159},  // 378
    {create_UiIcon_39, 168, -182},  // 379
};

// 26 "Curtain"
const LayoutPlacement curtain_run[] = {
    {create_Curtain_2, 1280, 0},  // 380: curtain 640 x 360
    {create_Curtain_1, -639, 0},  // 381: curtain 640 x 360
    {create_ZoomZone_2, 320, 540},  // 382: full-screen sprite, opacity 0.1
};

// 27 "SaveNotif"
const LayoutPlacement save_notif_run[] = {
    {create_SaveIndicator_2, 604, 324},  // 383: save notice icon 32 x 32
};

const LayoutRun runs[] = {  // layer index, rows
    {0, bg_run, std::size(bg_run)},
    {1, scene_bg_run, std::size(scene_bg_run)},
    {2, scene_px2_run, std::size(scene_px2_run)},
    {3, scene_px1_run, std::size(scene_px1_run)},
    {4, stage_bg_run, std::size(stage_bg_run)},
    {5, earth_run, std::size(earth_run)},
    {6, stage_run, std::size(stage_run)},
    {7, slide2_run, std::size(slide2_run)},
    {8, slide1_run, std::size(slide1_run)},
    {9, slide0_run, std::size(slide0_run)},
    {10, scene_water_run, std::size(scene_water_run)},
    {11, scene_mask_run, std::size(scene_mask_run)},
    {13, title_run, std::size(title_run)},
    {14, title2_run, std::size(title2_run)},
    {15, mask1_run, std::size(mask1_run)},
    {16, floaties_run, std::size(floaties_run)},
    {17, pxmask1_run, std::size(pxmask1_run)},
    {18, pxmask2_run, std::size(pxmask2_run)},
    {19, menus_run, std::size(menus_run)},
    {20, start_run, std::size(start_run)},
    {21, options_base_run, std::size(options_base_run)},
    {22, options_run, std::size(options_run)},
    {23, controls_run, std::size(controls_run)},
    {24, input_confirm_run, std::size(input_confirm_run)},
    {25, qr_run, std::size(qr_run)},
    {26, curtain_run, std::size(curtain_run)},
    {27, save_notif_run, std::size(save_notif_run)},
};

const LayoutDesc main_menu = {
    .frame_index = 1,
    .width = 1760,
    .height = 1080,
    .left = -640,
    .top = -241,
    .right = 1850,
    .bottom = 1401,
    .unbounded_scrolling = true,
    .layers = layers,
    .layer_count = static_cast<int32_t>(std::size(layers)),
    .include_sheet = sheet_MainMenuES_include,
    .runs = runs,
    .run_count = static_cast<int32_t>(std::size(runs)),
};

}  // namespace

void layout_init_Main_Menu(Frames& f) { build_layout(f, main_menu); }
