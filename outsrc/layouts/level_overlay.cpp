// The level overlay set: the seven runs that every level-like layout places on its top layers.
// A row is one placement (creator, x, y in screen pixels of the 640 x 360 view, since all seven
// layers have parallax 0, and the On created trigger of the type). Row order is placement order:
// it decides which of several instances at one position is drawn on top and the order in which
// the glyph triggers run. The three stickers that pair with the UI run's sticker images are not
// rows here: the layout's container step creates them in its tail.
#include "outsrc/layouts/level_overlay.h"

#include <iterator>

#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"

namespace {

// Full-screen mask.
const LayoutPlacement mask_run[] = {
    {create_ScreenMask_9, 0, 0},
};
static_assert(std::size(mask_run) == 1);

// Heads-up display, developer read-outs, results medals, sticker slots, transition covers.
const LayoutPlacement ui_run[] = {
    {create_DimOverlay_1, 641, -1},
    {create_MenuText_77, 615, 24},
    {create_UiIcon_6, 627, 32},
    {create_HudPanel_1, 321, 212},
    {create_HudPanel_2, 320, 142},
    {create_HealthMeter_1, 24, 22},
    {create_SkullCoinSocket_3, 240, 285},
    {create_SkullCoinSocket_6, 280, 283},
    {create_SkullCoinSocket_9, 320, 285},
    {create_SkullCoinSocket_11, 360, 287},
    {create_SkullCoinSocket_13, 400, 285},
    {create_ObjectType140_1, 46, 36},
    {create_MenuText_16, 314, 83},
    {create_MenuText_30, 337, 19},
    {create_ObjectType34_1, 24, 22},
    {create_ChargeMeter_1, 72, 34},
    {create_UiIcon_14, 626, 13},
    {create_ControlIcon_33, 769, 361},
    {create_ControlIcon_32, 765, 337},
    {create_ControlIcon_31, 761, 313},
    {create_MenuText_51, 689, 344},
    {create_MenuText_50, 685, 320},
    {create_MenuText_49, 681, 296},
    {create_InputGlyph_56, 673, 344, on_created_InputGlyph},
    {create_InputGlyph_55, 669, 320, on_created_InputGlyph},
    {create_InputGlyph_74, 666, 297, on_created_InputGlyph},
    {create_MenuText_94, 314, 54},
    {create_UiIcon_13, 605, 15},
    {create_UiIcon_12, 584, 13},
    {create_UiIcon_11, 563, 15},
    {create_UiIcon_10, 542, 13},
    {create_BossHealthBar_1, 320, -22},
    {create_ScreenOverlay_1, 170, -17},
    {create_CommonTiles_1, 170, -17},
    {create_MenuText_76, 615, 6},
    {create_UiIcon_15, 627, 14},
    {create_PadButton_16, 600, 256},
    {create_PadButton_4, 600, 256},
    {create_PadButton_3, 600, 256},
    {create_PadButton_6, 600, 256},
    {create_PadButton_5, 600, 256},
    {create_PadButton_1, 600, 256},
    {create_PadButton_2, 600, 256},
    {create_PadButton_11, 600, 257},
    {create_PadButton_13, 600, 256},
    {create_PadButton_8, 600, 256},
    {create_PadButton_15, 600, 256},
    {create_PadButton_12, 600, 256},
    {create_PadButton_7, 600, 256},
    {create_PadButton_14, 600, 256},
    {create_PadButton_9, 582, 249},
    {create_PadButton_10, 609, 262},
    {create_DebugText_53, 10, 62},
    {create_DebugText_54, 10, 72},
    {create_DebugText_52, 10, 82},
    {create_DebugText_62, 10, 92},
    {create_DebugText_55, 10, 102},
    {create_DebugText_59, 10, 112},
    {create_DebugText_57, 10, 122},
    {create_DebugText_78, 10, 142},
    {create_DebugText_79, 10, 152},
    {create_DebugText_75, 10, 162},
    {create_DebugText_76, 10, 172},
    {create_DebugText_77, 10, 182},
    {create_DebugText_74, 10, 192},
    {create_DebugText_73, 10, 202},
    {create_DebugText_80, 10, 212},
    {create_DebugText_70, 10, 142},
    {create_DebugText_71, 10, 152},
    {create_DebugText_68, 10, 162},
    {create_DebugText_67, 10, 172},
    {create_DebugText_69, 10, 182},
    {create_DebugText_66, 10, 192},
    {create_DebugText_72, 10, 202},
    {create_DebugText_65, 10, 212},
    {create_DebugText_56, 10, 330},
    {create_DebugText_58, 10, 342},
    {create_DebugText_84, 10, 352},
    {create_DebugText_3, 320, 137},
    {create_DebugText_1, 320, 145},
    {create_DebugText_4, 320, 153},
    {create_DebugText_2, 320, 161},
    {create_DebugText_64, 395, 114},
    {create_DebugText_63, 395, 270},
    {create_UiIcon_43, 182, 157},
    {create_UiIcon_42, 288, 147},
    {create_UiIcon_41, 404, 152},
    {create_UiIcon_33, 266, 15},
    {create_StickerImage_79, 459, 151},
    {create_StickerImage_86, 343, 146},
    {create_StickerImage_81, 236, 156},
    {create_Curtain_2, 1280, 0},
    {create_Curtain_1, -640, 0},
    {create_ObjectType470_2, 320, 338},
    {create_MenuText_32, 83, 61},
};
static_assert(std::size(ui_run) == 95);

// Pause menu.
const LayoutPlacement pause_run[] = {
    {create_PauseMenuButtonBack_1, 80, 139},
    {create_PauseMenuButtonBack_2, 80, 169},
    {create_PauseMenuButtonBack_3, 80, 199},
    {create_PauseMenuButtonBack_4, 80, 229},
    {create_MenuFrame_1, 100, 229},
    {create_UiIcon_45, 215, 33},
    {create_UiIcon_44, 425, 33},
    {create_UiIcon_46, 320, 33},
    {create_UiIcon_47, 320, 331},
    {create_UiIcon_38, 50, 310},
    {create_SkullCoinSocket_1, 240, 333},
    {create_SkullCoinSocket_4, 280, 332},
    {create_SkullCoinSocket_7, 320, 333},
    {create_SkullCoinSocket_14, 360, 334},
    {create_SkullCoinSocket_12, 400, 332},
    {create_MenuText_121, 320, 40},
    {create_PauseMenuButton_1, 80, 139},
    {create_PauseMenuButton_2, 80, 169},
    {create_PauseMenuButton_4, 80, 229},
    {create_MenuText_55, 300, 203.5},
    {create_InputGlyph_17, 251, 239, on_created_InputGlyph},
    {create_InputGlyph_20, 321, 239, on_created_InputGlyph},
    {create_UiIcon_25, 280, 238},
    {create_UiIcon_26, 350, 238},
    {create_MenuText_85, 178, 139},
    {create_MenuText_88, 178, 169},
    {create_MenuText_86, 178, 229},
    {create_PauseMenuButton_3, 80, 199},
    {create_MenuText_87, 178, 199},
};
static_assert(std::size(pause_run) == 29);

// Options screen: tabs, window and backdrop.
const LayoutPlacement options_base_run[] = {
    {create_OptionsTab_1, 415, 53},
    {create_MenuText_47, 316, 44},
    {create_FadeCover_2, -20, -20},
    {create_OptionsTab_2, 225, 53},
    {create_MenuWindow_1, 320, 180},
    {create_MenuText_48, 125, 44},
    {create_OptionsBackdrop_1, -16, -16},
};
static_assert(std::size(options_base_run) == 7);

// Options screen: ten option rows and the prompt line.
const LayoutPlacement options_run[] = {
    {create_MenuText_70, 387, 360},
    {create_MenuText_1, 430, 376},
    {create_UiIcon_22, 257, 439},
    {create_UiIcon_21, 257, 401},
    {create_OptionsBar_10, 331, 369},
    {create_OptionsBar_5, 281, 369},
    {create_MenuText_74, 395, 398},
    {create_MenuText_75, 405, 414},
    {create_MenuText_67, 385, 132},
    {create_MenuText_68, 385, 208},
    {create_MenuText_69, 388, 284},
    {create_MenuText_54, 390, 148},
    {create_OptionsBar_6, 332, 217},
    {create_OptionsBar_1, 282, 217},
    {create_OptionsBar_8, 332, 293},
    {create_OptionsBar_3, 282, 293},
    {create_MenuText_64, 385, 170},
    {create_MenuText_53, 390, 186},
    {create_UiIcon_17, 254, 211},
    {create_UiIcon_34, 257, 287},
    {create_UiIcon_27, 254, 135},
    {create_UiIcon_28, 254, 173},
    {create_MenuText_66, 385, 246},
    {create_OptionsBar_7, 332, 255},
    {create_OptionsBar_2, 282, 255},
    {create_UiIcon_18, 254, 249},
    {create_MenuText_65, 385, 94},
    {create_MenuText_52, 391, 110},
    {create_UiIcon_16, 254, 97},
    {create_MenuText_71, 387, 322},
    {create_UiIcon_19, 257, 325},
    {create_OptionsBar_9, 331, 331},
    {create_OptionsBar_4, 281, 331},
    {create_MenuText_63, 388, 448},
    {create_UiIcon_20, 257, 363},
    {create_ObjectType272_46, 321, -18},
    {create_ObjectType272_42, 331, -24},
    {create_ObjectType301_2, 136, 52},
    {create_ObjectType272_48, 321, 372},
    {create_ObjectType272_58, 321, 381},
    {create_ControlIcon_25, 395, 324},
    {create_ControlIcon_22, 297, 325},
    {create_InputGlyph_26, 179, 314, on_created_InputGlyph},
    {create_InputGlyph_27, 202, 313, on_created_InputGlyph},
    {create_InputGlyph_28, 277, 313, on_created_InputGlyph},
    {create_InputGlyph_29, 300, 312, on_created_InputGlyph},
    {create_ControlIcon_10, 452, 310},
    {create_InputGlyph_31, 452, 310, on_created_InputGlyph},
    {create_ControlIcon_17, 380, 311},
    {create_InputGlyph_30, 380, 311, on_created_InputGlyph},
};
static_assert(std::size(options_run) == 50);

// Controls (binding) screen.
const LayoutPlacement controls_run[] = {
    {create_ControlBindingRow_3, 225, 183},
    {create_ControlBindingRow_2, 225, 139},
    {create_ControlBindingRow_6, 415, 139},
    {create_ControlBindingRow_1, 225, 95},
    {create_ControlBindingRow_5, 415, 95},
    {create_ControlBindingRow_7, 415, 183},
    {create_ControlBindingRow_4, 225, 227},
    {create_ControlBindingRow_8, 415, 227},
    {create_MenuText_26, 196.5, 101},
    {create_InputGlyph_35, 268, 94, on_created_InputGlyph},
    {create_MenuText_21, 387, 93},
    {create_InputGlyph_39, 458, 94, on_created_InputGlyph},
    {create_InputGlyph_48, 488, 94, on_created_InputGlyph},
    {create_InputGlyph_44, 298, 94, on_created_InputGlyph},
    {create_MenuText_23, 196.5, 145},
    {create_InputGlyph_36, 268, 138, on_created_InputGlyph},
    {create_MenuText_18, 387, 145},
    {create_InputGlyph_73, 458, 138, on_created_InputGlyph},
    {create_InputGlyph_49, 488, 138, on_created_InputGlyph},
    {create_InputGlyph_45, 298, 138, on_created_InputGlyph},
    {create_MenuText_24, 196.5, 189},
    {create_InputGlyph_37, 268, 182, on_created_InputGlyph},
    {create_MenuText_19, 387, 180},
    {create_InputGlyph_41, 458, 182, on_created_InputGlyph},
    {create_InputGlyph_50, 488, 182, on_created_InputGlyph},
    {create_InputGlyph_46, 298, 182, on_created_InputGlyph},
    {create_MenuText_25, 196.5, 233},
    {create_InputGlyph_38, 268, 226, on_created_InputGlyph},
    {create_MenuText_17, 387, 233},
    {create_InputGlyph_42, 458, 226, on_created_InputGlyph},
    {create_InputGlyph_51, 488, 226, on_created_InputGlyph},
    {create_InputGlyph_47, 298, 226, on_created_InputGlyph},
    {create_ControlBindingRow_9, 320, 271},
    {create_MenuText_45, 320, 272.5},
    {create_ControlIcon_18, 380, 311},
    {create_InputGlyph_43, 380, 311, on_created_InputGlyph},
    {create_ControlIcon_24, 376, 325},
    {create_ControlIcon_23, 282, 326},
    {create_InputGlyph_26, 164, 315, on_created_InputGlyph},
    {create_InputGlyph_27, 187, 314, on_created_InputGlyph},
    {create_InputGlyph_28, 258, 314, on_created_InputGlyph},
    {create_InputGlyph_29, 281, 313, on_created_InputGlyph},
    {create_ControlIcon_11, 452, 310},
    {create_InputGlyph_32, 452, 310, on_created_InputGlyph},
    {create_MenuText_22, 387, 113},
    {create_MenuText_20, 387, 199},
};
static_assert(std::size(controls_run) == 46);

// Confirmation prompt, above the top edge until shown.
const LayoutPlacement input_confirm_run[] = {
    {create_FadeCover_7, -10, -10},
    {create_ConfirmPrompt_1, 320, -45},
    {create_MenuText_72, 320, -75.5},
    {create_InputGlyph_24, 267, -36, on_created_InputGlyph},
    {create_InputGlyph_25, 342, -36, on_created_InputGlyph},
    {create_UiIcon_23, 300, -37},
    {create_UiIcon_24, 374, -37},
};
static_assert(std::size(input_confirm_run) == 7);

}  // namespace

LayoutRun level_overlay_run(OverlayLayer which, int32_t layer) {
    switch (which) {
        case OverlayLayer::Mask: return {layer, mask_run, std::size(mask_run)};
        case OverlayLayer::UI: return {layer, ui_run, std::size(ui_run)};
        case OverlayLayer::Pause: return {layer, pause_run, std::size(pause_run)};
        case OverlayLayer::OptionsBase:
            return {layer, options_base_run, std::size(options_base_run)};
        case OverlayLayer::Options: return {layer, options_run, std::size(options_run)};
        case OverlayLayer::Controls: return {layer, controls_run, std::size(controls_run)};
        case OverlayLayer::InputConfirm:
            return {layer, input_confirm_run, std::size(input_confirm_run)};
    }
    return {layer, nullptr, 0};
}
