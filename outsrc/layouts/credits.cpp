// "Credits": the rolling credits, one column 640 wide and 9600 tall. The view follows the
// Camera, which the Credits sheet moves down the column; the layout fixes only the geometry.
// The credit texts carry their keys as instance strings; the blocks of names are placeholders
// that the sheet's start-of-layout events fill. Each of the 71 sticker pictures on "BG" gets
// its Sticker from the container step, at the picture's position.
//
// The positions of the stickers, backing plates, portraits and title artwork, and the heights of
// the thirteen language headings between the fixed first and last, were chosen within the
// layout's ranges; all other rows are exact.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/misc_layouts.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_Camera_1(double x, double y);
FrameObject* create_CreditsDecor_1(double x, double y);
FrameObject* create_CreditsDecorB_1(double x, double y);
FrameObject* create_CreditsDecorC_1(double x, double y);
FrameObject* create_CreditsPortrait_2(double x, double y);
FrameObject* create_CreditsPortrait_3(double x, double y);
FrameObject* create_CreditsPortrait_5(double x, double y);
FrameObject* create_CreditsPortrait_6(double x, double y);
FrameObject* create_CreditsPortrait_9(double x, double y);
FrameObject* create_CreditsPortrait_10(double x, double y);
FrameObject* create_CreditsPortrait_13(double x, double y);
FrameObject* create_CreditsPortrait_14(double x, double y);
FrameObject* create_CreditsPortrait_15(double x, double y);
FrameObject* create_CreditsPortrait_18(double x, double y);
FrameObject* create_CreditsPortrait_20(double x, double y);
FrameObject* create_CreditsPortrait_21(double x, double y);
FrameObject* create_CreditsPortrait_24(double x, double y);
FrameObject* create_CreditsPortrait_25(double x, double y);
FrameObject* create_CreditsPortrait_26(double x, double y);
FrameObject* create_CreditsPortrait_28(double x, double y);
FrameObject* create_CreditsPortrait_29(double x, double y);
FrameObject* create_CreditsPortrait_30(double x, double y);
FrameObject* create_CreditsPortrait_32(double x, double y);
FrameObject* create_CreditsPortrait_33(double x, double y);
FrameObject* create_CreditsPortrait_35(double x, double y);
FrameObject* create_CreditsPortrait_37(double x, double y);
FrameObject* create_CreditsPortrait_39(double x, double y);
FrameObject* create_CreditsPortrait_40(double x, double y);
FrameObject* create_CreditsPortrait_41(double x, double y);
FrameObject* create_CreditsPortrait_43(double x, double y);
FrameObject* create_CreditsPortrait_44(double x, double y);
FrameObject* create_CreditsPortrait_45(double x, double y);
FrameObject* create_CreditsPortrait_46(double x, double y);
FrameObject* create_CreditsPortrait_47(double x, double y);
FrameObject* create_CreditsPortrait_48(double x, double y);
FrameObject* create_CreditsPortrait_49(double x, double y);
FrameObject* create_CreditsPortrait_51(double x, double y);
FrameObject* create_CreditsPortrait_52(double x, double y);
FrameObject* create_CreditsPortrait_53(double x, double y);
FrameObject* create_CreditsPortrait_54(double x, double y);
FrameObject* create_Curtain_1(double x, double y);
FrameObject* create_Curtain_2(double x, double y);
FrameObject* create_MaskStrip_1(double x, double y);
FrameObject* create_MaskStrip_2(double x, double y);
FrameObject* create_MaskStrip_3(double x, double y);
FrameObject* create_MaskStrip_4(double x, double y);
FrameObject* create_MaskStrip_5(double x, double y);
FrameObject* create_MaskStrip_6(double x, double y);
FrameObject* create_MaskStrip_7(double x, double y);
FrameObject* create_MaskStrip_8(double x, double y);
FrameObject* create_MaskStrip_9(double x, double y);
FrameObject* create_MaskStrip_10(double x, double y);
FrameObject* create_MaskStrip_11(double x, double y);
FrameObject* create_MaskStrip_12(double x, double y);
FrameObject* create_MaskStrip_13(double x, double y);
FrameObject* create_MaskStrip_14(double x, double y);
FrameObject* create_MaskStrip_15(double x, double y);
FrameObject* create_MaskStrip_16(double x, double y);
FrameObject* create_MaskStrip_17(double x, double y);
FrameObject* create_MaskStrip_18(double x, double y);
FrameObject* create_MaskStrip_19(double x, double y);
FrameObject* create_MaskStrip_20(double x, double y);
FrameObject* create_MaskStrip_21(double x, double y);
FrameObject* create_MaskStrip_22(double x, double y);
FrameObject* create_MaskStrip_23(double x, double y);
FrameObject* create_MaskStrip_24(double x, double y);
FrameObject* create_MaskStrip_25(double x, double y);
FrameObject* create_MaskStrip_26(double x, double y);
FrameObject* create_MaskStrip_27(double x, double y);
FrameObject* create_MaskStrip_28(double x, double y);
FrameObject* create_MaskStrip_29(double x, double y);
FrameObject* create_MaskStrip_30(double x, double y);
FrameObject* create_MaskStrip_31(double x, double y);
FrameObject* create_MaskStrip_32(double x, double y);
FrameObject* create_MaskStrip_33(double x, double y);
FrameObject* create_MaskStrip_34(double x, double y);
FrameObject* create_MaskStrip_35(double x, double y);
FrameObject* create_MaskStrip_36(double x, double y);
FrameObject* create_MaskStrip_37(double x, double y);
FrameObject* create_MaskStrip_38(double x, double y);
FrameObject* create_MaskStrip_39(double x, double y);
FrameObject* create_MaskStrip_40(double x, double y);
FrameObject* create_MaskStrip_41(double x, double y);
FrameObject* create_MaskStrip_49(double x, double y);
FrameObject* create_MaskStrip_52(double x, double y);
FrameObject* create_MenuText_61(double x, double y);
FrameObject* create_MenuText_62(double x, double y);
FrameObject* create_MenuText_89(double x, double y);
FrameObject* create_MenuText_90(double x, double y);
FrameObject* create_MenuText_95(double x, double y);
FrameObject* create_MenuText_96(double x, double y);
FrameObject* create_MenuText_97(double x, double y);
FrameObject* create_MenuText_98(double x, double y);
FrameObject* create_MenuText_99(double x, double y);
FrameObject* create_MenuText_100(double x, double y);
FrameObject* create_MenuText_101(double x, double y);
FrameObject* create_MenuText_102(double x, double y);
FrameObject* create_MenuText_103(double x, double y);
FrameObject* create_MenuText_104(double x, double y);
FrameObject* create_MenuText_105(double x, double y);
FrameObject* create_MenuText_106(double x, double y);
FrameObject* create_MenuText_107(double x, double y);
FrameObject* create_MenuText_108(double x, double y);
FrameObject* create_MenuText_109(double x, double y);
FrameObject* create_MenuText_110(double x, double y);
FrameObject* create_MenuText_111(double x, double y);
FrameObject* create_MenuText_112(double x, double y);
FrameObject* create_MenuText_113(double x, double y);
FrameObject* create_MenuText_114(double x, double y);
FrameObject* create_MenuText_115(double x, double y);
FrameObject* create_MenuText_116(double x, double y);
FrameObject* create_MenuText_117(double x, double y);
FrameObject* create_MenuText_118(double x, double y);
FrameObject* create_MenuText_119(double x, double y);
FrameObject* create_MenuText_122(double x, double y);
FrameObject* create_MenuText_123(double x, double y);
FrameObject* create_MenuText_125(double x, double y);
FrameObject* create_MenuText_126(double x, double y);
FrameObject* create_MenuText_127(double x, double y);
FrameObject* create_MenuText_128(double x, double y);
FrameObject* create_MenuText_129(double x, double y);
FrameObject* create_MenuText_130(double x, double y);
FrameObject* create_MenuText_131(double x, double y);
FrameObject* create_MenuText_132(double x, double y);
FrameObject* create_MenuText_133(double x, double y);
FrameObject* create_MenuText_134(double x, double y);
FrameObject* create_MenuText_135(double x, double y);
FrameObject* create_MenuText_136(double x, double y);
FrameObject* create_MenuText_137(double x, double y);
FrameObject* create_MenuText_138(double x, double y);
FrameObject* create_MenuText_139(double x, double y);
FrameObject* create_MenuText_140(double x, double y);
FrameObject* create_MenuText_141(double x, double y);
FrameObject* create_MenuText_142(double x, double y);
FrameObject* create_MenuText_143(double x, double y);
FrameObject* create_MenuText_144(double x, double y);
FrameObject* create_MenuText_145(double x, double y);
FrameObject* create_MenuText_146(double x, double y);
FrameObject* create_MenuText_147(double x, double y);
FrameObject* create_MenuText_148(double x, double y);
FrameObject* create_MenuText_149(double x, double y);
FrameObject* create_MenuText_150(double x, double y);
FrameObject* create_MenuText_151(double x, double y);
FrameObject* create_MenuText_152(double x, double y);
FrameObject* create_MenuText_153(double x, double y);
FrameObject* create_MenuText_154(double x, double y);
FrameObject* create_MenuText_155(double x, double y);
FrameObject* create_MenuText_156(double x, double y);
FrameObject* create_MenuText_157(double x, double y);
FrameObject* create_MenuText_158(double x, double y);
FrameObject* create_MenuText_159(double x, double y);
FrameObject* create_MenuText_160(double x, double y);
FrameObject* create_MenuText_161(double x, double y);
FrameObject* create_MenuText_162(double x, double y);
FrameObject* create_MenuText_163(double x, double y);
FrameObject* create_MenuText_164(double x, double y);
FrameObject* create_MenuText_165(double x, double y);
FrameObject* create_MenuText_166(double x, double y);
FrameObject* create_MenuText_167(double x, double y);
FrameObject* create_ObjectType115_5(double x, double y);
FrameObject* create_QelmutLogo_1(double x, double y);
FrameObject* create_StickerImage_1(double x, double y);
FrameObject* create_StickerImage_2(double x, double y);
FrameObject* create_StickerImage_3(double x, double y);
FrameObject* create_StickerImage_4(double x, double y);
FrameObject* create_StickerImage_5(double x, double y);
FrameObject* create_StickerImage_6(double x, double y);
FrameObject* create_StickerImage_7(double x, double y);
FrameObject* create_StickerImage_8(double x, double y);
FrameObject* create_StickerImage_9(double x, double y);
FrameObject* create_StickerImage_10(double x, double y);
FrameObject* create_StickerImage_11(double x, double y);
FrameObject* create_StickerImage_12(double x, double y);
FrameObject* create_StickerImage_13(double x, double y);
FrameObject* create_StickerImage_14(double x, double y);
FrameObject* create_StickerImage_15(double x, double y);
FrameObject* create_StickerImage_16(double x, double y);
FrameObject* create_StickerImage_17(double x, double y);
FrameObject* create_StickerImage_18(double x, double y);
FrameObject* create_StickerImage_19(double x, double y);
FrameObject* create_StickerImage_20(double x, double y);
FrameObject* create_StickerImage_21(double x, double y);
FrameObject* create_StickerImage_22(double x, double y);
FrameObject* create_StickerImage_23(double x, double y);
FrameObject* create_StickerImage_24(double x, double y);
FrameObject* create_StickerImage_25(double x, double y);
FrameObject* create_StickerImage_26(double x, double y);
FrameObject* create_StickerImage_27(double x, double y);
FrameObject* create_StickerImage_28(double x, double y);
FrameObject* create_StickerImage_29(double x, double y);
FrameObject* create_StickerImage_30(double x, double y);
FrameObject* create_StickerImage_31(double x, double y);
FrameObject* create_StickerImage_32(double x, double y);
FrameObject* create_StickerImage_33(double x, double y);
FrameObject* create_StickerImage_34(double x, double y);
FrameObject* create_StickerImage_35(double x, double y);
FrameObject* create_StickerImage_36(double x, double y);
FrameObject* create_StickerImage_44(double x, double y);
FrameObject* create_StickerImage_46(double x, double y);
FrameObject* create_StickerImage_47(double x, double y);
FrameObject* create_StickerImage_48(double x, double y);
FrameObject* create_StickerImage_49(double x, double y);
FrameObject* create_StickerImage_54(double x, double y);
FrameObject* create_StickerImage_56(double x, double y);
FrameObject* create_StickerImage_57(double x, double y);
FrameObject* create_StickerImage_58(double x, double y);
FrameObject* create_StickerImage_61(double x, double y);
FrameObject* create_StickerImage_64(double x, double y);
FrameObject* create_StickerImage_66(double x, double y);
FrameObject* create_StickerImage_69(double x, double y);
FrameObject* create_StickerImage_73(double x, double y);
FrameObject* create_StickerImage_76(double x, double y);
FrameObject* create_StickerImage_88(double x, double y);
FrameObject* create_StickerImage_90(double x, double y);
FrameObject* create_StickerImage_94(double x, double y);
FrameObject* create_StickerImage_96(double x, double y);
FrameObject* create_StickerImage_105(double x, double y);
FrameObject* create_StickerImage_108(double x, double y);
FrameObject* create_StickerImage_114(double x, double y);
FrameObject* create_StickerImage_117(double x, double y);
FrameObject* create_StickerImage_124(double x, double y);
FrameObject* create_StickerImage_126(double x, double y);
FrameObject* create_StickerImage_129(double x, double y);
FrameObject* create_StickerImage_131(double x, double y);
FrameObject* create_StickerImage_134(double x, double y);
FrameObject* create_StickerImage_139(double x, double y);
FrameObject* create_StickerImage_142(double x, double y);
FrameObject* create_StickerImage_143(double x, double y);
FrameObject* create_StickerImage_147(double x, double y);
FrameObject* create_StickerImage_149(double x, double y);
FrameObject* create_StickerImage_169(double x, double y);
FrameObject* create_TitleArt_1(double x, double y);
FrameObject* create_TitleArt_2(double x, double y);
FrameObject* create_TitleArt_3(double x, double y);
FrameObject* create_TitleArt_4(double x, double y);
FrameObject* create_TitleArt_6(double x, double y);
FrameObject* create_TitleArt_8(double x, double y);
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
FrameObject* create_TitleArt_22(double x, double y);
FrameObject* create_TitleArt_23(double x, double y);
FrameObject* create_TitleCardsDecor_1(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 5,
     .name = "BG",
     .parallax_y = 0.5,
     .has_background = true,
     .background_r = 2,
     .background_g = 20,
     .background_b = 21},
    {.id = 97, .name = "Backing", .own_texture = true},
    {.id = 21, .name = "Floaties"},
    {.id = 98, .name = "Credits"},
    {.id = 31, .name = "Curtain"},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};

// Main run, layer by layer. "BG": the column's tiled background, then the sticker pictures
// down both edges (configuration 17 twice). "Credits": logo, title artwork, decorations,
// camera, then the 74 credit texts from the top of the column down.
const LayoutPlacement bg_run[] = {
    {create_ObjectType115_5, 0, -87},
    {create_StickerImage_1, 15, 462},
    {create_StickerImage_2, 705, 523},
    {create_StickerImage_3, 89, 583},
    {create_StickerImage_4, 700, 644},
    {create_StickerImage_5, 57, 704},
    {create_StickerImage_6, 626, 765},
    {create_StickerImage_7, 25, 825},
    {create_StickerImage_8, 658, 886},
    {create_StickerImage_9, 99, 946},
    {create_StickerImage_10, 690, 1007},
    {create_StickerImage_11, 67, 1067},
    {create_StickerImage_12, 616, 1128},
    {create_StickerImage_13, 35, 1189},
    {create_StickerImage_14, 648, 1249},
    {create_StickerImage_15, 109, 1310},
    {create_StickerImage_16, 680, 1370},
    {create_StickerImage_17, 77, 1431},
    {create_StickerImage_17, 606, 1491},
    {create_StickerImage_18, 45, 1552},
    {create_StickerImage_19, 638, 1612},
    {create_StickerImage_20, 119, 1673},
    {create_StickerImage_21, 670, 1733},
    {create_StickerImage_22, 87, 1794},
    {create_StickerImage_23, 702, 1854},
    {create_StickerImage_24, 55, 1915},
    {create_StickerImage_25, 628, 1976},
    {create_StickerImage_26, 23, 2036},
    {create_StickerImage_27, 660, 2097},
    {create_StickerImage_28, 97, 2157},
    {create_StickerImage_29, 692, 2218},
    {create_StickerImage_30, 65, 2278},
    {create_StickerImage_31, 618, 2339},
    {create_StickerImage_32, 33, 2399},
    {create_StickerImage_33, 650, 2460},
    {create_StickerImage_34, 107, 2520},
    {create_StickerImage_35, 682, 2581},
    {create_StickerImage_36, 75, 2642},
    {create_StickerImage_44, 608, 2702},
    {create_StickerImage_46, 43, 2763},
    {create_StickerImage_47, 640, 2823},
    {create_StickerImage_48, 117, 2884},
    {create_StickerImage_49, 672, 2944},
    {create_StickerImage_54, 85, 3005},
    {create_StickerImage_56, 704, 3065},
    {create_StickerImage_57, 53, 3126},
    {create_StickerImage_58, 630, 3186},
    {create_StickerImage_61, 21, 3247},
    {create_StickerImage_64, 662, 3308},
    {create_StickerImage_66, 95, 3368},
    {create_StickerImage_69, 694, 3429},
    {create_StickerImage_73, 63, 3489},
    {create_StickerImage_76, 620, 3550},
    {create_StickerImage_88, 31, 3610},
    {create_StickerImage_90, 652, 3671},
    {create_StickerImage_94, 105, 3731},
    {create_StickerImage_96, 684, 3792},
    {create_StickerImage_105, 73, 3852},
    {create_StickerImage_108, 610, 3913},
    {create_StickerImage_114, 41, 3973},
    {create_StickerImage_117, 642, 4034},
    {create_StickerImage_124, 115, 4095},
    {create_StickerImage_126, 674, 4155},
    {create_StickerImage_129, 83, 4216},
    {create_StickerImage_131, 600, 4276},
    {create_StickerImage_134, 51, 4337},
    {create_StickerImage_139, 632, 4397},
    {create_StickerImage_142, 19, 4458},
    {create_StickerImage_143, 664, 4518},
    {create_StickerImage_147, 93, 4579},
    {create_StickerImage_149, 696, 4639},
    {create_StickerImage_169, 61, 4700},
};

const LayoutPlacement backing_run[] = {
    {create_MaskStrip_1, 138, -79},
    {create_MaskStrip_1, 499, 3354},
    {create_MaskStrip_2, 320, 6786},
    {create_MaskStrip_2, 229, 1427},
    {create_MaskStrip_2, 410, 4859},
    {create_MaskStrip_3, 138, 8292},
    {create_MaskStrip_4, 499, 2932},
    {create_MaskStrip_4, 320, 6365},
    {create_MaskStrip_4, 229, 1005},
    {create_MaskStrip_4, 410, 4438},
    {create_MaskStrip_4, 138, 7870},
    {create_MaskStrip_4, 499, 2510},
    {create_MaskStrip_4, 320, 5943},
    {create_MaskStrip_4, 229, 583},
    {create_MaskStrip_4, 410, 4016},
    {create_MaskStrip_4, 138, 7449},
    {create_MaskStrip_4, 499, 2089},
    {create_MaskStrip_4, 320, 5522},
    {create_MaskStrip_4, 229, 162},
    {create_MaskStrip_4, 410, 3594},
    {create_MaskStrip_5, 138, 7027},
    {create_MaskStrip_6, 499, 1667},
    {create_MaskStrip_6, 320, 5100},
    {create_MaskStrip_6, 229, 8533},
    {create_MaskStrip_6, 410, 3173},
    {create_MaskStrip_6, 138, 6605},
    {create_MaskStrip_6, 499, 1246},
    {create_MaskStrip_6, 320, 4678},
    {create_MaskStrip_6, 229, 8111},
    {create_MaskStrip_6, 410, 2751},
    {create_MaskStrip_6, 138, 6184},
    {create_MaskStrip_6, 499, 824},
    {create_MaskStrip_6, 320, 4257},
    {create_MaskStrip_6, 229, 7689},
    {create_MaskStrip_6, 410, 2330},
    {create_MaskStrip_7, 138, 5762},
    {create_MaskStrip_7, 499, 403},
    {create_MaskStrip_8, 320, 3835},
    {create_MaskStrip_9, 229, 7268},
    {create_MaskStrip_10, 410, 1908},
    {create_MaskStrip_10, 138, 5341},
    {create_MaskStrip_11, 499, -19},
    {create_MaskStrip_12, 320, 3414},
    {create_MaskStrip_13, 229, 6846},
    {create_MaskStrip_14, 410, 1487},
    {create_MaskStrip_14, 138, 4919},
    {create_MaskStrip_14, 499, 8352},
    {create_MaskStrip_15, 320, 2992},
    {create_MaskStrip_16, 229, 6425},
    {create_MaskStrip_17, 410, 1065},
    {create_MaskStrip_17, 138, 4498},
    {create_MaskStrip_18, 499, 7930},
    {create_MaskStrip_19, 320, 2571},
    {create_MaskStrip_19, 229, 6003},
    {create_MaskStrip_20, 410, 644},
    {create_MaskStrip_21, 138, 4076},
    {create_MaskStrip_21, 499, 7509},
    {create_MaskStrip_22, 320, 2149},
    {create_MaskStrip_23, 229, 5582},
    {create_MaskStrip_24, 410, 222},
    {create_MaskStrip_25, 138, 3655},
    {create_MaskStrip_26, 499, 7087},
    {create_MaskStrip_26, 320, 1728},
    {create_MaskStrip_27, 229, 5160},
    {create_MaskStrip_27, 410, 8593},
    {create_MaskStrip_28, 138, 3233},
    {create_MaskStrip_28, 499, 6666},
    {create_MaskStrip_28, 320, 1306},
    {create_MaskStrip_29, 229, 4739},
    {create_MaskStrip_30, 410, 8171},
    {create_MaskStrip_30, 138, 2812},
    {create_MaskStrip_30, 499, 6244},
    {create_MaskStrip_31, 320, 885},
    {create_MaskStrip_32, 229, 4317},
    {create_MaskStrip_33, 410, 7750},
    {create_MaskStrip_33, 138, 2390},
    {create_MaskStrip_33, 499, 5823},
    {create_MaskStrip_33, 320, 463},
    {create_MaskStrip_33, 229, 3896},
    {create_MaskStrip_33, 410, 7328},
    {create_MaskStrip_33, 138, 1969},
    {create_MaskStrip_33, 499, 5401},
    {create_MaskStrip_34, 320, 41},
    {create_MaskStrip_34, 229, 3474},
    {create_MaskStrip_35, 410, 6907},
    {create_MaskStrip_35, 138, 1547},
    {create_MaskStrip_35, 499, 4980},
    {create_MaskStrip_35, 320, 8412},
    {create_MaskStrip_35, 229, 3052},
    {create_MaskStrip_35, 410, 6485},
    {create_MaskStrip_35, 138, 1125},
    {create_MaskStrip_35, 499, 4558},
    {create_MaskStrip_35, 320, 7991},
    {create_MaskStrip_35, 229, 2631},
    {create_MaskStrip_35, 410, 6064},
    {create_MaskStrip_35, 138, 704},
    {create_MaskStrip_35, 499, 4136},
    {create_MaskStrip_35, 320, 7569},
    {create_MaskStrip_35, 229, 2209},
    {create_MaskStrip_35, 410, 5642},
    {create_MaskStrip_36, 138, 282},
    {create_MaskStrip_36, 499, 3715},
    {create_MaskStrip_36, 320, 7147},
    {create_MaskStrip_36, 229, 1788},
    {create_MaskStrip_37, 410, 5220},
    {create_MaskStrip_37, 138, 8653},
    {create_MaskStrip_37, 499, 3293},
    {create_MaskStrip_37, 320, 6726},
    {create_MaskStrip_37, 229, 1366},
    {create_MaskStrip_37, 410, 4799},
    {create_MaskStrip_37, 138, 8231},
    {create_MaskStrip_37, 499, 2872},
    {create_MaskStrip_37, 320, 6304},
    {create_MaskStrip_37, 229, 945},
    {create_MaskStrip_37, 410, 4377},
    {create_MaskStrip_37, 138, 7810},
    {create_MaskStrip_38, 499, 2450},
    {create_MaskStrip_38, 320, 5883},
    {create_MaskStrip_39, 229, 523},
    {create_MaskStrip_39, 410, 3956},
    {create_MaskStrip_40, 138, 7388},
    {create_MaskStrip_40, 499, 2029},
    {create_MaskStrip_41, 320, 5461},
    {create_MaskStrip_41, 229, 102},
    {create_MaskStrip_41, 410, 3534},
    {create_MaskStrip_41, 138, 6967},
    {create_MaskStrip_49, 499, 1607},
    {create_MaskStrip_49, 320, 5040},
    {create_MaskStrip_49, 229, 8472},
    {create_MaskStrip_49, 410, 3113},
    {create_MaskStrip_49, 138, 6545},
    {create_MaskStrip_49, 499, 1186},
    {create_MaskStrip_49, 320, 4618},
    {create_MaskStrip_49, 229, 8051},
    {create_MaskStrip_49, 410, 2691},
    {create_MaskStrip_49, 138, 6124},
    {create_MaskStrip_49, 499, 764},
    {create_MaskStrip_49, 320, 4197},
    {create_MaskStrip_52, 229, 7629},
    {create_MaskStrip_52, 410, 2270},
    {create_MaskStrip_52, 138, 5702},
    {create_MaskStrip_52, 499, 343},
    {create_MaskStrip_52, 320, 3775},
    {create_MaskStrip_52, 229, 7208},
    {create_MaskStrip_52, 410, 1848},
    {create_MaskStrip_52, 138, 5281},
};

const LayoutPlacement floaties_run[] = {
    {create_CreditsPortrait_2, 316, 57},
    {create_CreditsPortrait_2, 321, 2955},
    {create_CreditsPortrait_3, 320, 5853},
    {create_CreditsPortrait_5, 319, 8751},
    {create_CreditsPortrait_6, 318, 2891},
    {create_CreditsPortrait_6, 317, 5789},
    {create_CreditsPortrait_6, 316, 8687},
    {create_CreditsPortrait_6, 321, 2826},
    {create_CreditsPortrait_6, 320, 5724},
    {create_CreditsPortrait_6, 319, 8622},
    {create_CreditsPortrait_6, 318, 2762},
    {create_CreditsPortrait_9, 317, 5660},
    {create_CreditsPortrait_9, 316, 8558},
    {create_CreditsPortrait_9, 321, 2697},
    {create_CreditsPortrait_9, 320, 5595},
    {create_CreditsPortrait_9, 319, 8493},
    {create_CreditsPortrait_9, 318, 2633},
    {create_CreditsPortrait_9, 317, 5531},
    {create_CreditsPortrait_9, 316, 8429},
    {create_CreditsPortrait_9, 321, 2569},
    {create_CreditsPortrait_9, 320, 5467},
    {create_CreditsPortrait_9, 319, 8365},
    {create_CreditsPortrait_9, 318, 2504},
    {create_CreditsPortrait_9, 317, 5402},
    {create_CreditsPortrait_9, 316, 8300},
    {create_CreditsPortrait_9, 321, 2440},
    {create_CreditsPortrait_10, 320, 5338},
    {create_CreditsPortrait_10, 319, 8236},
    {create_CreditsPortrait_10, 318, 2375},
    {create_CreditsPortrait_10, 317, 5273},
    {create_CreditsPortrait_10, 316, 8171},
    {create_CreditsPortrait_10, 321, 2311},
    {create_CreditsPortrait_13, 320, 5209},
    {create_CreditsPortrait_14, 319, 8107},
    {create_CreditsPortrait_14, 318, 2247},
    {create_CreditsPortrait_14, 317, 5145},
    {create_CreditsPortrait_14, 316, 8043},
    {create_CreditsPortrait_14, 321, 2182},
    {create_CreditsPortrait_14, 320, 5080},
    {create_CreditsPortrait_14, 319, 7978},
    {create_CreditsPortrait_14, 318, 2118},
    {create_CreditsPortrait_14, 317, 5016},
    {create_CreditsPortrait_14, 316, 7914},
    {create_CreditsPortrait_14, 321, 2053},
    {create_CreditsPortrait_14, 320, 4951},
    {create_CreditsPortrait_14, 319, 7849},
    {create_CreditsPortrait_15, 318, 1989},
    {create_CreditsPortrait_15, 317, 4887},
    {create_CreditsPortrait_18, 316, 7785},
    {create_CreditsPortrait_18, 321, 1925},
    {create_CreditsPortrait_18, 320, 4823},
    {create_CreditsPortrait_18, 319, 7721},
    {create_CreditsPortrait_18, 318, 1860},
    {create_CreditsPortrait_18, 317, 4758},
    {create_CreditsPortrait_18, 316, 7656},
    {create_CreditsPortrait_18, 321, 1796},
    {create_CreditsPortrait_18, 320, 4694},
    {create_CreditsPortrait_18, 319, 7592},
    {create_CreditsPortrait_18, 318, 1731},
    {create_CreditsPortrait_18, 317, 4629},
    {create_CreditsPortrait_18, 316, 7527},
    {create_CreditsPortrait_18, 321, 1667},
    {create_CreditsPortrait_18, 320, 4565},
    {create_CreditsPortrait_18, 319, 7463},
    {create_CreditsPortrait_18, 318, 1603},
    {create_CreditsPortrait_18, 317, 4501},
    {create_CreditsPortrait_18, 316, 7399},
    {create_CreditsPortrait_18, 321, 1538},
    {create_CreditsPortrait_18, 320, 4436},
    {create_CreditsPortrait_20, 319, 7334},
    {create_CreditsPortrait_21, 318, 1474},
    {create_CreditsPortrait_21, 317, 4372},
    {create_CreditsPortrait_21, 316, 7270},
    {create_CreditsPortrait_21, 321, 1409},
    {create_CreditsPortrait_21, 320, 4307},
    {create_CreditsPortrait_21, 319, 7205},
    {create_CreditsPortrait_24, 318, 1345},
    {create_CreditsPortrait_24, 317, 4243},
    {create_CreditsPortrait_24, 316, 7141},
    {create_CreditsPortrait_24, 321, 1281},
    {create_CreditsPortrait_24, 320, 4179},
    {create_CreditsPortrait_24, 319, 7077},
    {create_CreditsPortrait_24, 318, 1216},
    {create_CreditsPortrait_24, 317, 4114},
    {create_CreditsPortrait_24, 316, 7012},
    {create_CreditsPortrait_24, 321, 1152},
    {create_CreditsPortrait_24, 320, 4050},
    {create_CreditsPortrait_24, 319, 6948},
    {create_CreditsPortrait_24, 318, 1087},
    {create_CreditsPortrait_24, 317, 3985},
    {create_CreditsPortrait_24, 316, 6883},
    {create_CreditsPortrait_24, 321, 1023},
    {create_CreditsPortrait_24, 320, 3921},
    {create_CreditsPortrait_24, 319, 6819},
    {create_CreditsPortrait_24, 318, 959},
    {create_CreditsPortrait_24, 317, 3857},
    {create_CreditsPortrait_24, 316, 6755},
    {create_CreditsPortrait_24, 321, 894},
    {create_CreditsPortrait_24, 320, 3792},
    {create_CreditsPortrait_24, 319, 6690},
    {create_CreditsPortrait_24, 318, 830},
    {create_CreditsPortrait_24, 317, 3728},
    {create_CreditsPortrait_24, 316, 6626},
    {create_CreditsPortrait_25, 321, 765},
    {create_CreditsPortrait_26, 320, 3663},
    {create_CreditsPortrait_28, 319, 6561},
    {create_CreditsPortrait_29, 318, 701},
    {create_CreditsPortrait_29, 317, 3599},
    {create_CreditsPortrait_30, 316, 6497},
    {create_CreditsPortrait_30, 321, 637},
    {create_CreditsPortrait_32, 320, 3535},
    {create_CreditsPortrait_33, 319, 6433},
    {create_CreditsPortrait_33, 318, 572},
    {create_CreditsPortrait_33, 317, 3470},
    {create_CreditsPortrait_33, 316, 6368},
    {create_CreditsPortrait_33, 321, 508},
    {create_CreditsPortrait_35, 320, 3406},
    {create_CreditsPortrait_37, 319, 6304},
    {create_CreditsPortrait_37, 318, 443},
    {create_CreditsPortrait_39, 317, 3341},
    {create_CreditsPortrait_40, 316, 6239},
    {create_CreditsPortrait_41, 321, 379},
    {create_CreditsPortrait_43, 320, 3277},
    {create_CreditsPortrait_44, 319, 6175},
    {create_CreditsPortrait_44, 318, 315},
    {create_CreditsPortrait_44, 317, 3213},
    {create_CreditsPortrait_44, 316, 6111},
    {create_CreditsPortrait_45, 321, 250},
    {create_CreditsPortrait_46, 320, 3148},
    {create_CreditsPortrait_47, 319, 6046},
    {create_CreditsPortrait_48, 318, 186},
    {create_CreditsPortrait_49, 317, 3084},
    {create_CreditsPortrait_51, 316, 5982},
    {create_CreditsPortrait_52, 321, 121},
    {create_CreditsPortrait_53, 320, 3019},
    {create_CreditsPortrait_54, 319, 5917},
};

const LayoutPlacement credits_run[] = {
    {create_QelmutLogo_1, 320, 454},
    {create_TitleArt_1, 197, 78},
    {create_TitleArt_2, 240, 163},
    {create_TitleArt_3, 283, 248},
    {create_TitleArt_4, 327, 114},
    {create_TitleArt_6, 214, 199},
    {create_TitleArt_8, 258, 284},
    {create_TitleArt_10, 301, 151},
    {create_TitleArt_11, 344, 236},
    {create_TitleArt_12, 232, 102},
    {create_TitleArt_13, 275, 187},
    {create_TitleArt_14, 318, 272},
    {create_TitleArt_15, 206, 139},
    {create_TitleArt_16, 249, 223},
    {create_TitleArt_17, 292, 90},
    {create_TitleArt_18, 335, 175},
    {create_TitleArt_19, 223, 260},
    {create_TitleArt_22, 266, 126},
    {create_TitleArt_23, 309, 211},
    {create_TitleCardsDecor_1, 321, 835},
    {create_Camera_1, 281, 165},
    {create_CreditsDecorB_1, 321, 674},
    {create_MenuText_61, 320, 372},
    {create_MenuText_62, 320, 506},
    {create_MenuText_125, 320, 536},
    {create_MenuText_126, 320, 610},
    {create_MenuText_127, 320, 725},
    {create_MenuText_129, 320, 792},
    {create_MenuText_128, 320, 865},
    {create_MenuText_167, 320, 895},
    {create_MenuText_130, 320, 1025},
    {create_MenuText_131, 320, 1155},
    {create_MenuText_160, 320, 1186},
    {create_MenuText_90, 181, 1204},
    {create_MenuText_89, 460, 1204},
    {create_MenuText_161, 320, 1923},
    {create_MenuText_132, 320, 1974},
    {create_MenuText_101, 320, 2011},
    {create_MenuText_133, 320, 2097},
    {create_MenuText_116, 320, 2134},
    {create_MenuText_134, 320, 2328},
    {create_MenuText_96, 320, 2365},
    {create_MenuText_135, 320, 2433},
    {create_MenuText_102, 320, 2470},
    {create_MenuText_136, 320, 2574},
    {create_MenuText_97, 320, 2611},
    {create_MenuText_137, 320, 2679},
    {create_MenuText_98, 320, 2716},
    {create_MenuText_162, 320, 2831},
    {create_MenuText_138, 320, 2882},
    {create_MenuText_103, 320, 2919},
    {create_MenuText_139, 320, 3005},
    {create_MenuText_104, 320, 3042},
    {create_MenuText_140, 320, 3125},
    {create_MenuText_105, 320, 3162},
    {create_MenuText_141, 320, 3244},
    {create_MenuText_114, 320, 3281},
    {create_MenuText_142, 320, 3364},
    {create_MenuText_106, 320, 3401},
    {create_MenuText_143, 320, 3484},
    {create_MenuText_107, 320, 3521},
    {create_MenuText_144, 320, 3603},
    {create_MenuText_108, 320, 3640},
    {create_MenuText_145, 320, 3723},
    {create_MenuText_109, 320, 3760},
    {create_MenuText_146, 320, 3843},
    {create_MenuText_99, 320, 3880},
    {create_MenuText_147, 320, 3962},
    {create_MenuText_95, 320, 3999},
    {create_MenuText_148, 320, 4082},
    {create_MenuText_110, 320, 4119},
    {create_MenuText_149, 320, 4202},
    {create_MenuText_111, 320, 4239},
    {create_MenuText_150, 320, 4321},
    {create_MenuText_112, 320, 4358},
    {create_MenuText_151, 320, 4441},
    {create_MenuText_113, 320, 4478},
    {create_MenuText_152, 320, 4564},
    {create_MenuText_115, 320, 4601},
    {create_MenuText_153, 320, 4776},
    {create_MenuText_100, 320, 4813},
    {create_MenuText_163, 320, 4925},
    {create_MenuText_154, 320, 4977},
    {create_MenuText_117, 320, 5014},
    {create_MenuText_155, 320, 5369},
    {create_MenuText_122, 320, 5406},
    {create_MenuText_156, 320, 6139},
    {create_MenuText_123, 320, 6177},
    {create_MenuText_164, 320, 6991},
    {create_MenuText_165, 320, 7080},
    {create_MenuText_166, 320, 7163},
    {create_MenuText_157, 320, 7190},
    {create_MenuText_119, 320, 7227},
    {create_MenuText_158, 320, 8100},
    {create_MenuText_118, 320, 8137},
    {create_MenuText_159, 320, 8640},
    {create_CreditsDecor_1, 320, 1105},
    {create_CreditsDecorC_1, 320, 8593},
};

const LayoutPlacement curtain_run[] = {
    {create_Curtain_2, 1281, 0},
    {create_Curtain_1, -640, 0},
};
const LayoutContainer* const containers[] = {&container_sticker};

}  // namespace

const LayoutDesc& layout_desc_Credits() {
    static const LayoutRun runs[] = {
        {0, bg_run, std::size(bg_run)},
        {1, backing_run, std::size(backing_run)},
        {2, floaties_run, std::size(floaties_run)},
        {3, credits_run, std::size(credits_run)},
        {4, curtain_run, std::size(curtain_run)},
        level_overlay_run(OverlayLayer::InputConfirm, 5),
    };
    static const LayoutDesc layout = {
        .frame_index = 56,
        .width = 640,
        .height = 9600,
        .left = -641,
        .top = -260,
        .right = 1850,
        .bottom = 9600,
        .unbounded_scrolling = false,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_CreditsES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = 1,
    };
    return layout;
}

void layout_init_Credits(Frames& f) { build_layout(f, layout_desc_Credits()); }
