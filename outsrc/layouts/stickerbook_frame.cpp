// The sticker-book page frame: the nine layers every page ends with (from "Filter_ChrmA" at the
// page's index T to "Tools" at T + 8) and the block of placements every page makes on them, in
// the same order at the same positions: the screen overlays, the control prompts on "Tools2",
// the catalogue on "Catalog" (nine spreads of 640 by 360 from x = 0 to 5760: 9 tabs, 123 sticker
// slots, 17 labels, the record-player icon and the page marker) and the page and text objects on
// "Tools". Block position 3 is the page's own background (`StickerbookBg`) on "Filter_Noise".
// The 13 input glyphs run their On created trigger after all of the page's placements.
#include "outsrc/layouts/stickerbook_frame.h"

#include <iterator>

#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

// The creators the block calls.
FrameObject* create_CatalogPageMarker_1(double x, double y);
FrameObject* create_CommonTilesC_2(double x, double y);
FrameObject* create_ControlIcon_1(double x, double y);
FrameObject* create_ControlIcon_2(double x, double y);
FrameObject* create_ControlIcon_3(double x, double y);
FrameObject* create_ControlIcon_5(double x, double y);
FrameObject* create_ControlIcon_6(double x, double y);
FrameObject* create_ControlIcon_7(double x, double y);
FrameObject* create_ControlIcon_8(double x, double y);
FrameObject* create_ControlIcon_9(double x, double y);
FrameObject* create_ControlIcon_13(double x, double y);
FrameObject* create_ControlIcon_14(double x, double y);
FrameObject* create_ControlIcon_26(double x, double y);
FrameObject* create_InputGlyph_5(double x, double y);
FrameObject* create_InputGlyph_8(double x, double y);
FrameObject* create_InputGlyph_9(double x, double y);
FrameObject* create_InputGlyph_10(double x, double y);
FrameObject* create_InputGlyph_11(double x, double y);
FrameObject* create_InputGlyph_12(double x, double y);
FrameObject* create_InputGlyph_13(double x, double y);
FrameObject* create_InputGlyph_14(double x, double y);
FrameObject* create_InputGlyph_16(double x, double y);
FrameObject* create_InputGlyph_68(double x, double y);
FrameObject* create_InputGlyph_69(double x, double y);
FrameObject* create_InputGlyph_70(double x, double y);
FrameObject* create_InputGlyph_72(double x, double y);
FrameObject* create_MenuText_37(double x, double y);
FrameObject* create_MenuText_38(double x, double y);
FrameObject* create_MenuText_39(double x, double y);
FrameObject* create_MenuText_40(double x, double y);
FrameObject* create_MenuText_41(double x, double y);
FrameObject* create_MenuText_42(double x, double y);
FrameObject* create_MenuText_43(double x, double y);
FrameObject* create_MenuText_44(double x, double y);
FrameObject* create_MenuText_78(double x, double y);
FrameObject* create_MenuText_79(double x, double y);
FrameObject* create_MenuText_80(double x, double y);
FrameObject* create_MenuText_81(double x, double y);
FrameObject* create_MenuText_82(double x, double y);
FrameObject* create_MenuText_83(double x, double y);
FrameObject* create_MenuText_84(double x, double y);
FrameObject* create_MenuText_91(double x, double y);
FrameObject* create_MenuText_92(double x, double y);
FrameObject* create_StickerPageDecor_1(double x, double y);
FrameObject* create_StickerSlot_1(double x, double y);
FrameObject* create_StickerSlot_2(double x, double y);
FrameObject* create_StickerSlot_3(double x, double y);
FrameObject* create_StickerSlot_4(double x, double y);
FrameObject* create_StickerSlot_5(double x, double y);
FrameObject* create_StickerSlot_6(double x, double y);
FrameObject* create_StickerSlot_7(double x, double y);
FrameObject* create_StickerSlot_8(double x, double y);
FrameObject* create_StickerSlot_9(double x, double y);
FrameObject* create_StickerSlot_10(double x, double y);
FrameObject* create_StickerSlot_11(double x, double y);
FrameObject* create_StickerSlot_12(double x, double y);
FrameObject* create_StickerSlot_13(double x, double y);
FrameObject* create_StickerSlot_14(double x, double y);
FrameObject* create_StickerSlot_15(double x, double y);
FrameObject* create_StickerSlot_16(double x, double y);
FrameObject* create_StickerSlot_17(double x, double y);
FrameObject* create_StickerSlot_18(double x, double y);
FrameObject* create_StickerSlot_19(double x, double y);
FrameObject* create_StickerSlot_20(double x, double y);
FrameObject* create_StickerSlot_21(double x, double y);
FrameObject* create_StickerSlot_22(double x, double y);
FrameObject* create_StickerSlot_23(double x, double y);
FrameObject* create_StickerSlot_24(double x, double y);
FrameObject* create_StickerSlot_25(double x, double y);
FrameObject* create_StickerSlot_26(double x, double y);
FrameObject* create_StickerSlot_27(double x, double y);
FrameObject* create_StickerSlot_28(double x, double y);
FrameObject* create_StickerSlot_29(double x, double y);
FrameObject* create_StickerSlot_30(double x, double y);
FrameObject* create_StickerSlot_31(double x, double y);
FrameObject* create_StickerSlot_32(double x, double y);
FrameObject* create_StickerSlot_33(double x, double y);
FrameObject* create_StickerSlot_34(double x, double y);
FrameObject* create_StickerSlot_35(double x, double y);
FrameObject* create_StickerSlot_36(double x, double y);
FrameObject* create_StickerSlot_37(double x, double y);
FrameObject* create_StickerSlot_38(double x, double y);
FrameObject* create_StickerSlot_39(double x, double y);
FrameObject* create_StickerSlot_40(double x, double y);
FrameObject* create_StickerSlot_41(double x, double y);
FrameObject* create_StickerSlot_42(double x, double y);
FrameObject* create_StickerSlot_43(double x, double y);
FrameObject* create_StickerSlot_44(double x, double y);
FrameObject* create_StickerSlot_45(double x, double y);
FrameObject* create_StickerSlot_46(double x, double y);
FrameObject* create_StickerSlot_47(double x, double y);
FrameObject* create_StickerSlot_48(double x, double y);
FrameObject* create_StickerSlot_49(double x, double y);
FrameObject* create_StickerSlot_50(double x, double y);
FrameObject* create_StickerSlot_51(double x, double y);
FrameObject* create_StickerSlot_52(double x, double y);
FrameObject* create_StickerSlot_53(double x, double y);
FrameObject* create_StickerSlot_54(double x, double y);
FrameObject* create_StickerSlot_55(double x, double y);
FrameObject* create_StickerSlot_56(double x, double y);
FrameObject* create_StickerSlot_57(double x, double y);
FrameObject* create_StickerSlot_58(double x, double y);
FrameObject* create_StickerSlot_59(double x, double y);
FrameObject* create_StickerSlot_60(double x, double y);
FrameObject* create_StickerSlot_61(double x, double y);
FrameObject* create_StickerSlot_62(double x, double y);
FrameObject* create_StickerSlot_63(double x, double y);
FrameObject* create_StickerSlot_64(double x, double y);
FrameObject* create_StickerSlot_65(double x, double y);
FrameObject* create_StickerSlot_66(double x, double y);
FrameObject* create_StickerSlot_67(double x, double y);
FrameObject* create_StickerSlot_68(double x, double y);
FrameObject* create_StickerSlot_69(double x, double y);
FrameObject* create_StickerSlot_70(double x, double y);
FrameObject* create_StickerSlot_71(double x, double y);
FrameObject* create_StickerSlot_72(double x, double y);
FrameObject* create_StickerSlot_73(double x, double y);
FrameObject* create_StickerSlot_74(double x, double y);
FrameObject* create_StickerSlot_75(double x, double y);
FrameObject* create_StickerSlot_76(double x, double y);
FrameObject* create_StickerSlot_77(double x, double y);
FrameObject* create_StickerSlot_78(double x, double y);
FrameObject* create_StickerSlot_79(double x, double y);
FrameObject* create_StickerSlot_80(double x, double y);
FrameObject* create_StickerSlot_81(double x, double y);
FrameObject* create_StickerSlot_82(double x, double y);
FrameObject* create_StickerSlot_83(double x, double y);
FrameObject* create_StickerSlot_84(double x, double y);
FrameObject* create_StickerSlot_85(double x, double y);
FrameObject* create_StickerSlot_86(double x, double y);
FrameObject* create_StickerSlot_87(double x, double y);
FrameObject* create_StickerSlot_88(double x, double y);
FrameObject* create_StickerSlot_89(double x, double y);
FrameObject* create_StickerSlot_90(double x, double y);
FrameObject* create_StickerSlot_91(double x, double y);
FrameObject* create_StickerSlot_92(double x, double y);
FrameObject* create_StickerSlot_93(double x, double y);
FrameObject* create_StickerSlot_94(double x, double y);
FrameObject* create_StickerSlot_95(double x, double y);
FrameObject* create_StickerSlot_96(double x, double y);
FrameObject* create_StickerSlot_97(double x, double y);
FrameObject* create_StickerSlot_98(double x, double y);
FrameObject* create_StickerSlot_99(double x, double y);
FrameObject* create_StickerSlot_100(double x, double y);
FrameObject* create_StickerSlot_101(double x, double y);
FrameObject* create_StickerSlot_102(double x, double y);
FrameObject* create_StickerSlot_103(double x, double y);
FrameObject* create_StickerSlot_104(double x, double y);
FrameObject* create_StickerSlot_105(double x, double y);
FrameObject* create_StickerSlot_106(double x, double y);
FrameObject* create_StickerSlot_107(double x, double y);
FrameObject* create_StickerSlot_108(double x, double y);
FrameObject* create_StickerSlot_109(double x, double y);
FrameObject* create_StickerSlot_110(double x, double y);
FrameObject* create_StickerSlot_111(double x, double y);
FrameObject* create_StickerSlot_112(double x, double y);
FrameObject* create_StickerSlot_113(double x, double y);
FrameObject* create_StickerSlot_114(double x, double y);
FrameObject* create_StickerSlot_115(double x, double y);
FrameObject* create_StickerSlot_116(double x, double y);
FrameObject* create_StickerSlot_117(double x, double y);
FrameObject* create_StickerSlot_118(double x, double y);
FrameObject* create_StickerSlot_119(double x, double y);
FrameObject* create_StickerSlot_120(double x, double y);
FrameObject* create_StickerSlot_121(double x, double y);
FrameObject* create_StickerSlot_122(double x, double y);
FrameObject* create_StickerSlot_123(double x, double y);
FrameObject* create_StickerbookMap_1(double x, double y);
FrameObject* create_StickerbookMap_2(double x, double y);
FrameObject* create_StickerbookMap_3(double x, double y);
FrameObject* create_StickerbookMap_4(double x, double y);
FrameObject* create_StickerbookPage_1(double x, double y);
FrameObject* create_StickerbookTab_2(double x, double y);
FrameObject* create_StickerbookTab_3(double x, double y);
FrameObject* create_StickerbookTab_4(double x, double y);
FrameObject* create_StickerbookTab_5(double x, double y);
FrameObject* create_StickerbookTab_6(double x, double y);
FrameObject* create_StickerbookTab_7(double x, double y);
FrameObject* create_StickerbookTab_8(double x, double y);
FrameObject* create_StickerbookTab_9(double x, double y);
FrameObject* create_StickerbookTab_10(double x, double y);
FrameObject* create_StickerbookText_1(double x, double y);
FrameObject* create_UiIcon_40(double x, double y);

namespace {

// (position, index, value): parameter `index` of the effect at `position` in the chain.
const LayoutEffectParam chromatic_params[] = {
    {0, 0, 0}, {1, 0, 2}, {1, 1, 0}, {1, 2, -2}, {1, 3, 0},
    {1, 4, 2}, {1, 5, 0}, {1, 6, -2}, {1, 7, 0}, {1, 8, 1},
};
const LayoutEffectParam hsl_params[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0.9}};

// Indices T to T + 8 of every page, all hidden at the start except "Tools2" and "Tools".
const LayoutLayer frame_layers[] = {
    {.id = 84, .name = "Filter_ChrmA", .visible = false, .own_texture = true,
     .has_background = true, .background_r = 255, .background_g = 255, .background_b = 255,
     .effect_key = 256, .effect_chain = 16, .effect_params = chromatic_params,
     .effect_param_count = static_cast<int32_t>(std::size(chromatic_params))},
    {.id = 85, .name = "Filter_Scanlines", .visible = false},
    {.id = 86, .name = "Filter_Vignette", .visible = false},
    {.id = 87, .name = "Filter_Noise", .visible = false},
    {.id = 88, .name = "Filter_HSL", .visible = false, .has_background = true,
     .background_r = 255, .background_g = 255, .background_b = 255, .effect_key = 272,
     .effect_chain = 17, .effect_params = hsl_params,
     .effect_param_count = static_cast<int32_t>(std::size(hsl_params))},
    {.id = 89, .name = "Filter_Color", .visible = false, .has_background = true,
     .background_r = 72, .background_g = 43, .background_b = 0, .effect_key = 1},
    {.id = 90, .name = "Tools2"},
    {.id = 91, .name = "Catalog", .visible = false},
    {.id = 92, .name = "Tools"},
};
static_assert(std::size(frame_layers) == stickerbook_frame_layer_count);

// Offsets of the block's layers from T.
enum FrameLayer : int32_t {
    filter_scanlines = 1,
    filter_vignette = 2,
    filter_noise = 3,
    tools2 = 6,
    catalog = 7,
    tools = 8,
};
// "Filter_Scanlines": the scanline tile.
const LayoutPlacement scanlines_run[] = {
    {create_CommonTilesC_2, -1, -1},
};
static_assert(std::size(scanlines_run) == 1);

// "Filter_Vignette": the vignette picture.
const LayoutPlacement vignette_run[] = {
    {create_StickerPageDecor_1, 0, 0},
};
static_assert(std::size(vignette_run) == 1);

// "Tools2": each input glyph after (so in front of) the icon of its action; the four map
// sprites in a cross around (38, 322). The quoted word is the icon's or glyph's animation.
const LayoutPlacement tools2_run[] = {
    {create_ControlIcon_13, 501, 340},  // "Rotate"
    {create_ControlIcon_8, 574, 340},  // "Mirror"
    {create_ControlIcon_14, 423, 340},  // "Delete"
    {create_InputGlyph_12, 574, 340, on_created_InputGlyph},  // "g1"
    {create_InputGlyph_10, 423, 340, on_created_InputGlyph},  // "g2"
    {create_InputGlyph_11, 501, 340, on_created_InputGlyph},  // "RAnalog"
    {create_ControlIcon_9, 575, 45},  // "Hide"
    {create_InputGlyph_13, 574, 45, on_created_InputGlyph},  // "g3"
    {create_ControlIcon_3, 25, 46},  // "BGM"
    {create_InputGlyph_72, 25, 46, on_created_InputGlyph},  // "g6"
    {create_ControlIcon_1, 38, 322},  // "Effects"
    {create_InputGlyph_14, 37, 322, on_created_InputGlyph},  // "DPad"
    {create_StickerbookMap_1, 38, 303},
    {create_StickerbookMap_2, 39, 342},
    {create_StickerbookMap_4, 58, 322},
    {create_StickerbookMap_3, 19, 323},
    {create_InputGlyph_16, 544, 340, on_created_InputGlyph},  // "RAnalog"
};
static_assert(std::size(tools2_run) == 17);

// "Catalog": the tabs of spreads 1 to 8, then spread 0's; the 123 slots (the quoted word is
// the sticker a slot holds), the record player, the spread labels and the page marker.
const LayoutPlacement catalog_run[] = {
    {create_StickerbookTab_3, 960, 180},
    {create_StickerbookTab_4, 1600, 180},
    {create_StickerbookTab_5, 2240, 180},
    {create_StickerbookTab_6, 2880, 180},
    {create_StickerbookTab_7, 3520, 180},
    {create_StickerbookTab_8, 4160, 180},
    {create_StickerbookTab_9, 4800, 180},
    {create_StickerbookTab_10, 5440, 180},
    {create_StickerbookTab_2, 320, 180},
    {create_StickerSlot_68, 729, 90},  // "Sticker1"
    {create_StickerSlot_105, 805, 100},  // "Sticker2"
    {create_StickerSlot_44, 881, 90},  // "Sticker3"
    {create_StickerSlot_22, 743, 179},  // "Sticker4"
    {create_StickerSlot_81, 831, 179},  // "Sticker5"
    {create_StickerSlot_113, 919, 179},  // "Sticker6"
    {create_StickerSlot_29, 1192, 176},  // "Sticker7"
    {create_StickerSlot_59, 1007, 176},  // "Sticker8"
    {create_StickerSlot_101, 729, 262},  // "Sticker10"
    {create_StickerSlot_82, 971, 272},  // "Sticker59"
    {create_StickerSlot_26, 1051, 262},  // "Sticker60"
    {create_StickerSlot_52, 1131, 282},  // "Sticker61"
    {create_StickerSlot_83, 1211, 262},  // "Sticker62"
    {create_StickerSlot_70, 1389, 80},  // "Sticker14"
    {create_StickerSlot_103, 1495, 80},  // "Sticker15"
    {create_StickerSlot_40, 1601, 80},  // "Sticker16"
    {create_StickerSlot_17, 1389, 176},  // "Sticker17"
    {create_StickerSlot_71, 1495, 176},  // "Sticker18"
    {create_StickerSlot_104, 1601, 176},  // "Sticker19"
    {create_StickerSlot_18, 888, 261},  // "Sticker20"
    {create_StickerSlot_41, 1813, 176},  // "Sticker21"
    {create_StickerSlot_67, 1389, 272},  // "Sticker22"
    {create_StickerSlot_72, 1495, 272},  // "Sticker23"
    {create_StickerSlot_19, 1601, 272},  // "Sticker24"
    {create_StickerSlot_42, 1707, 272},  // "Sticker25"
    {create_StickerSlot_69, 1813, 272},  // "Sticker101"
    {create_StickerSlot_74, 2029, 80},  // "Sticker27"
    {create_StickerSlot_106, 2135, 80},  // "Sticker28"
    {create_StickerSlot_43, 2241, 80},  // "Sticker29"
    {create_StickerSlot_20, 2003, 176},  // "Sticker30"
    {create_StickerSlot_75, 2099, 176},  // "Sticker31"
    {create_StickerSlot_107, 2291, 156},  // "Sticker32"
    {create_StickerSlot_15, 2387, 156},  // "Sticker11"
    {create_StickerSlot_45, 2483, 176},  // "Sticker34"
    {create_StickerSlot_109, 2029, 272},  // "Sticker35"
    {create_StickerSlot_76, 2135, 272},  // "Sticker36"
    {create_StickerSlot_21, 2241, 272},  // "Sticker37"
    {create_StickerSlot_11, 2347, 272},  // "Sticker38"
    {create_StickerSlot_77, 2463, 272},  // "Sticker39"
    {create_StickerSlot_78, 2669, 80},  // "Sticker40"
    {create_StickerSlot_110, 2775, 80},  // "Sticker41"
    {create_StickerSlot_46, 2881, 80},  // "Sticker42"
    {create_StickerSlot_23, 2675, 176},  // "Sticker43"
    {create_StickerSlot_79, 2771, 176},  // "Sticker44"
    {create_StickerSlot_100, 2877, 176},  // "Sticker45"
    {create_StickerSlot_37, 2983, 176},  // "Sticker46"
    {create_StickerSlot_61, 3367, 216},  // "Sticker87"
    {create_StickerSlot_111, 2669, 272},  // "Sticker48"
    {create_StickerSlot_80, 2775, 272},  // "Sticker49"
    {create_StickerSlot_27, 3556, 173},  // "Sticker64"
    {create_StickerSlot_48, 2987, 272},  // "Sticker51"
    {create_StickerSlot_88, 3089, 176},  // "Sticker88"
    {create_StickerSlot_73, 3369, 65},  // "Sticker26"
    {create_StickerSlot_108, 3445, 70},  // "Sticker33"
    {create_StickerSlot_50, 3094, 273},  // "Sticker53"
    {create_StickerSlot_28, 3279, 176},  // "Sticker66"
    {create_StickerSlot_86, 806, 270},  // "Sticker67"
    {create_StickerSlot_114, 3462, 176},  // "Sticker89"
    {create_StickerSlot_30, 1099, 176},  // "Sticker9"
    {create_StickerSlot_47, 3633, 166},  // "Sticker50"
    {create_StickerSlot_112, 3369, 297},  // "Sticker54"
    {create_StickerSlot_85, 3450, 282},  // "Sticker65"
    {create_StickerSlot_25, 3531, 276},  // "Sticker55"
    {create_StickerSlot_60, 3627, 272},  // "Sticker85"
    {create_StickerSlot_87, 3733, 272},  // "Sticker86"
    {create_StickerSlot_24, 2881, 272},  // "Sticker47"
    {create_StickerSlot_39, 3293, 80},  // "Sticker12"
    {create_StickerSlot_49, 3293, 272},  // "Sticker52"
    {create_StickerSlot_51, 2195, 176},  // "Sticker58"
    {create_StickerSlot_5, 3973, 161},  // "Sticker68"
    {create_StickerSlot_122, 4142, 183},  // "Sticker70"
    {create_StickerSlot_6, 4339, 169},  // "Sticker72"
    {create_StickerSlot_54, 4336, 274},  // "Sticker71"
    {create_StickerSlot_53, 3969, 72},  // "Sticker69"
    {create_StickerSlot_55, 3979, 277},  // "Sticker73"
    {create_StickerSlot_121, 4703, 121},  // "Sticker77"
    {create_StickerSlot_57, 4906, 170},  // "Sticker75"
    {create_StickerSlot_10, 5274, 234},  // "Sticker81"
    {create_StickerSlot_123, 5413, 174},  // "Sticker82"
    {create_StickerSlot_58, 5274, 92},  // "Sticker79"
    {create_StickerSlot_56, 4608, 262},  // "Sticker74"
    {create_StickerSlot_12, 4703, 262},  // "Sticker76"
    {create_StickerSlot_2, 5181, 229},  // "Sticker57"
    {create_StickerSlot_4, 5533, 253},  // "Sticker83"
    {create_StickerSlot_3, 5704, 231},  // "Sticker84"
    {create_StickerSlot_8, 5618, 212},  // "Sticker56"
    {create_StickerSlot_7, 4843, 262},  // "Sticker80"
    {create_StickerSlot_9, 5012, 211},  // "Sticker78"
    {create_StickerSlot_32, 46, 156},  // "StickerBGM004"
    {create_StickerSlot_90, 112, 156},  // "StickerBGM005"
    {create_StickerSlot_99, 246, 156},  // "StickerBGM007"
    {create_StickerSlot_63, 314, 156},  // "StickerBGM008"
    {create_StickerSlot_89, 93, 86},  // "StickerBGM000"
    {create_StickerSlot_115, 169, 86},  // "StickerBGM001"
    {create_StickerSlot_31, 245, 86},  // "StickerBGM002"
    {create_StickerSlot_62, 321, 86},  // "StickerBGM003"
    {create_StickerSlot_91, 379, 156},  // "StickerBGM009"
    {create_StickerSlot_116, 446, 156},  // "StickerBGM010"
    {create_UiIcon_40, 488, 56},  // "RecordPlayer"
    {create_StickerSlot_102, 3367, 139},  // "Sticker13"
    {create_StickerSlot_84, 3704, 172},  // "Sticker63"
    {create_MenuText_92, 1129, 84},  // "Name1"
    {create_MenuText_37, 1129, 51},  // "Series1"
    {create_MenuText_78, 1769, 83},  // "Name2"
    {create_MenuText_38, 1769, 51},  // "Series2"
    {create_MenuText_79, 2409, 83},  // "Name3"
    {create_MenuText_39, 2409, 51},  // "Series3"
    {create_MenuText_80, 3049, 83},  // "Name4"
    {create_MenuText_40, 3049, 51},  // "Series4"
    {create_MenuText_81, 3689, 83},  // "Name5"
    {create_MenuText_41, 3689, 51},  // "Series5"
    {create_MenuText_82, 4329, 83},  // "Name6"
    {create_MenuText_42, 4329, 51},  // "Series6"
    {create_MenuText_83, 4969, 83},  // "Name7"
    {create_MenuText_43, 4969, 51},  // "Series7"
    {create_MenuText_84, 5609, 83},  // "Name8"
    {create_MenuText_44, 5609, 51},  // "Series8"
    {create_MenuText_91, 489, 84},  // "Name0"
    {create_StickerSlot_16, 958, 104},  // "Sticker110"
    {create_StickerSlot_38, 1707, 176},  // "Sticker100"
    {create_CatalogPageMarker_1, 320, 37},
    {create_StickerSlot_34, 579, 156},  // "StickerBGM012"
    {create_StickerSlot_93, 133, 226},  // "StickerBGM014"
    {create_StickerSlot_117, 199, 226},  // "StickerBGM015"
    {create_StickerSlot_35, 265, 226},  // "StickerBGM016"
    {create_StickerSlot_64, 331, 226},  // "StickerBGM017"
    {create_StickerSlot_94, 397, 226},  // "StickerBGM018"
    {create_StickerSlot_1, 513, 156},  // "StickerBGM011"
    {create_StickerSlot_36, 463, 226},  // "StickerBGM019"
    {create_StickerSlot_96, 593, 226},  // "StickerBGM021"
    {create_StickerSlot_118, 52, 296},  // "StickerBGM022"
    {create_StickerSlot_65, 119, 296},  // "StickerBGM023"
    {create_StickerSlot_13, 185, 296},  // "StickerBGM024"
    {create_StickerSlot_97, 384, 296},  // "StickerBGM027"
    {create_StickerSlot_119, 450, 296},  // "StickerBGM028"
    {create_StickerSlot_98, 516, 296},  // "StickerBGM029"
    {create_StickerSlot_66, 252, 295},  // "StickerBGM025"
    {create_StickerSlot_14, 318, 295},  // "StickerBGM026"
    {create_StickerSlot_33, 180, 156},  // "StickerBGM006"
    {create_StickerSlot_92, 68, 226},  // "StickerBGM013"
    {create_StickerSlot_95, 528, 226},  // "StickerBGM020"
    {create_StickerSlot_120, 584, 296},  // "StickerBGM030"
};
static_assert(std::size(catalog_run) == 151);

// "Tools": the sticker-book text, the remaining prompts and, last, the page object.
const LayoutPlacement tools_run[] = {
    {create_StickerbookText_1, 126, 174},
    {create_ControlIcon_2, 574, 20},  // "Catalog"
    {create_ControlIcon_5, 25, 19},  // "Back"
    {create_ControlIcon_7, 351, 340},  // "Place"
    {create_InputGlyph_5, 25, 19, on_created_InputGlyph},  // "select"
    {create_InputGlyph_9, 350, 340, on_created_InputGlyph},  // "g0"
    {create_ControlIcon_6, 279, 340},  // "Move"
    {create_InputGlyph_8, 278, 340, on_created_InputGlyph},  // "LAnalog"
    {create_InputGlyph_70, 574, 20, on_created_InputGlyph},  // "g7"
    {create_ControlIcon_26, 283, 20},  // "Filter"
    {create_InputGlyph_69, 283, 20, on_created_InputGlyph},  // "g4"
    {create_InputGlyph_68, 316, 20, on_created_InputGlyph},  // "g5"
    {create_StickerbookPage_1, 320, 180},
};
static_assert(std::size(tools_run) == 13);

}  // namespace

void assemble_stickerbook_page(const StickerbookPage& page, StickerbookLayout& out) {
    const int32_t t = page.own_layer_count;
    out.layers.assign(page.own_layers, page.own_layers + page.own_layer_count);
    out.layers.insert(out.layers.end(), std::begin(frame_layers), std::end(frame_layers));
    out.layers.insert(out.layers.end(), page.top_layers, page.top_layers + page.top_layer_count);

    out.background = {page.background, -32, -32};
    out.runs.assign(page.scene_runs, page.scene_runs + page.scene_run_count);
    const LayoutRun block[] = {
        {t + filter_scanlines, scanlines_run, std::size(scanlines_run)},
        {t + filter_vignette, vignette_run, std::size(vignette_run)},
        {t + filter_noise, &out.background, 1},
        {t + tools2, tools2_run, std::size(tools2_run)},
        {t + catalog, catalog_run, std::size(catalog_run)},
        {t + tools, tools_run, std::size(tools_run)},
    };
    out.runs.insert(out.runs.end(), std::begin(block), std::end(block));
    out.runs.insert(out.runs.end(), page.after_runs, page.after_runs + page.after_run_count);

    out.desc = LayoutDesc{
        .frame_index = page.frame_index,
        .width = page.width,
        .height = 360,
        .left = page.left,
        .top = page.top,
        .right = stickerbook_extent_right,
        .bottom = page.bottom,
        .unbounded_scrolling = false,
        .layers = out.layers.data(),
        .layer_count = static_cast<int32_t>(out.layers.size()),
        .include_sheet = sheet_StickerbookES_include,
        .runs = out.runs.data(),
        .run_count = static_cast<int32_t>(out.runs.size()),
        .containers = page.containers,
        .container_count = page.container_count,
    };
}
