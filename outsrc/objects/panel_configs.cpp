// The shop's key frame and text panel, the test stage's tiles, the last boss's tile strip, the
// grapple line and the translucent panels of 3-A and 3-2 (object types 12, 13, 25, 28, 48 and 58):
// one nine-patch or tiled-background row per configuration.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

const NinePatchConfig ShopKeyFrame_rows[] = {
    {.type_id = type_ShopKeyFrame,
     .image_id = 3218,
     .left_margin = 9,
     .right_margin = 9,
     .top_margin = 9,
     .bottom_margin = 9,
     .width = 110,
     .height = 20,
     .hotspot_x = 0.5f,
     .hotspot_y = 0.5f,
     .fill_mode = 1},
};
const NinePatchConfig ShopTextPanel_rows[] = {
    {.type_id = type_ShopTextPanel,
     .image_id = 3218,
     .left_margin = 9,
     .right_margin = 9,
     .top_margin = 9,
     .bottom_margin = 9,
     .width = 64,
     .height = 20,
     .hotspot_x = 0.5f,
     .hotspot_y = 0.5f,
     .fill_mode = 1},
};
const TiledBackgroundConfig TestStageTiles_rows[] = {
    {.type_id = type_TestStageTiles,
     .image_id = 9801,
     .width = 893,
     .height = 319,
     .effect_bits = 0x10},  // 1
};
const TiledBackgroundConfig Boss4TilesC_rows[] = {
    {.type_id = type_Boss4TilesC, .image_id = 5644, .width = 1215, .height = 256},  // 1
};
const TiledBackgroundConfig GrappleLine_rows[] = {
    {.type_id = type_GrappleLine,
     .image_id = 9057,
     .width = 24,
     .height = 4,
     .hotspot_y = 0.5f,
     .angle = 180,
     .visible = false},
};
const NinePatchConfig Stage3APanel_rows[] = {
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 105,
     .height = 704,
     .opacity = 0.3f},  // 1
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 152,
     .height = 263,
     .opacity = 0.7f},  // 2
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 152,
     .height = 620,
     .opacity = 0.6f},  // 3
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 165,
     .height = 557,
     .opacity = 0.7f},  // 4
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 168,
     .height = 586,
     .opacity = 0.7f},  // 5
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 175,
     .height = 609,
     .opacity = 0.7f},  // 6
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 199,
     .height = 557,
     .opacity = 0.7f},  // 7
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 200,
     .height = 557,
     .opacity = 0.7f},  // 8
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 200,
     .height = 609,
     .opacity = 0.7f},  // 9
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 202,
     .height = 609,
     .opacity = 0.7f},  // 10
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 206,
     .height = 1510,
     .opacity = 0.7f},  // 11
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 209,
     .height = 358,
     .opacity = 0.7f},  // 12
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 211,
     .height = 1050,
     .opacity = 0.7f},  // 13
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 218,
     .height = 550,
     .opacity = 0.7f},  // 14
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 243,
     .height = 709,
     .opacity = 0.5f},  // 15
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 249,
     .height = 557,
     .opacity = 0.7f},  // 16
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 249,
     .height = 620,
     .opacity = 0.5f},  // 17
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 249,
     .height = 704,
     .opacity = 0.5f},  // 18
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 298,
     .height = 981,
     .opacity = 0.1f},  // 19
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 323,
     .height = 855,
     .opacity = 0.2f},  // 20
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 349,
     .height = 631,
     .opacity = 0.7f},  // 21
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 370,
     .height = 624,
     .opacity = 0.3f},  // 22
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 379,
     .height = 704,
     .opacity = 0.5f},  // 23
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 381,
     .height = 557,
     .opacity = 0.7f},  // 24
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 389,
     .height = 1193,
     .opacity = 0.4f},  // 25
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 389,
     .height = 1428,
     .opacity = 0.4f},  // 26
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 389,
     .height = 1641,
     .opacity = 0.4f},  // 27
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 396,
     .height = 671,
     .opacity = 0.7f},  // 28
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 425,
     .height = 704,
     .opacity = 0.5f},  // 29
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 442,
     .height = 709,
     .opacity = 0.5f},  // 30
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 474,
     .height = 520,
     .opacity = 0.5f},  // 31
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 483,
     .height = 620,
     .opacity = 0.5f},  // 32
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 484,
     .height = 1391,
     .opacity = 0.7f},  // 33
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 484,
     .height = 1510,
     .opacity = 0.7f},  // 34
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 484,
     .height = 1991,
     .opacity = 0.7f},  // 35
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 511,
     .height = 620,
     .opacity = 0.5f},  // 36
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 548,
     .height = 620,
     .opacity = 0.5f},  // 37
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 557,
     .height = 1534,
     .opacity = 0.8f},  // 38
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 597,
     .height = 631,
     .opacity = 0.7f},  // 39
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 619,
     .height = 1094,
     .opacity = 0.7f},  // 40
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 620,
     .height = 631,
     .opacity = 0.7f},  // 41
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 653,
     .height = 701,
     .opacity = 0.7f},  // 42
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 662,
     .height = 477,
     .opacity = 0.5f},  // 43
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 676,
     .height = 704,
     .opacity = 0.5f},  // 44
    {.type_id = type_Stage3APanel,
     .image_id = 5529,
     .left_margin = 125,
     .right_margin = 125,
     .top_margin = 0,
     .bottom_margin = 0,
     .width = 723,
     .height = 1067,
     .opacity = 0.7f},  // 45
};

}  // namespace

FrameObject* create_ShopKeyFrame_1(double x, double y) {
    return create_nine_patch_config(ShopKeyFrame_rows[0], x, y);
}
FrameObject* create_ShopTextPanel_1(double x, double y) {
    return create_nine_patch_config(ShopTextPanel_rows[0], x, y);
}
FrameObject* create_Boss4TilesC_1(double x, double y) {
    return create_tiled_background_config(Boss4TilesC_rows[0], x, y);
}
FrameObject* create_GrappleLine_1(double x, double y) {
    return create_tiled_background_config(GrappleLine_rows[0], x, y);
}
FrameObject* create_TestStageTiles_1(double x, double y) {
    return create_tiled_background_config(TestStageTiles_rows[0], x, y);
}
#define STAGE3A_PANEL_CREATOR(k)                                         \
    FrameObject* create_Stage3APanel_##k(double x, double y) {           \
        return create_nine_patch_config(Stage3APanel_rows[(k)-1], x, y); \
    }
STAGE3A_PANEL_CREATOR(1)
STAGE3A_PANEL_CREATOR(2)
STAGE3A_PANEL_CREATOR(3)
STAGE3A_PANEL_CREATOR(4)
STAGE3A_PANEL_CREATOR(5)
STAGE3A_PANEL_CREATOR(6)
STAGE3A_PANEL_CREATOR(7)
STAGE3A_PANEL_CREATOR(8)
STAGE3A_PANEL_CREATOR(9)
STAGE3A_PANEL_CREATOR(10)
STAGE3A_PANEL_CREATOR(11)
STAGE3A_PANEL_CREATOR(12)
STAGE3A_PANEL_CREATOR(13)
STAGE3A_PANEL_CREATOR(14)
STAGE3A_PANEL_CREATOR(15)
STAGE3A_PANEL_CREATOR(16)
STAGE3A_PANEL_CREATOR(17)
STAGE3A_PANEL_CREATOR(18)
STAGE3A_PANEL_CREATOR(19)
STAGE3A_PANEL_CREATOR(20)
STAGE3A_PANEL_CREATOR(21)
STAGE3A_PANEL_CREATOR(22)
STAGE3A_PANEL_CREATOR(23)
STAGE3A_PANEL_CREATOR(24)
STAGE3A_PANEL_CREATOR(25)
STAGE3A_PANEL_CREATOR(26)
STAGE3A_PANEL_CREATOR(27)
STAGE3A_PANEL_CREATOR(28)
STAGE3A_PANEL_CREATOR(29)
STAGE3A_PANEL_CREATOR(30)
STAGE3A_PANEL_CREATOR(31)
STAGE3A_PANEL_CREATOR(32)
STAGE3A_PANEL_CREATOR(33)
STAGE3A_PANEL_CREATOR(34)
STAGE3A_PANEL_CREATOR(35)
STAGE3A_PANEL_CREATOR(36)
STAGE3A_PANEL_CREATOR(37)
STAGE3A_PANEL_CREATOR(38)
STAGE3A_PANEL_CREATOR(39)
STAGE3A_PANEL_CREATOR(40)
STAGE3A_PANEL_CREATOR(41)
STAGE3A_PANEL_CREATOR(42)
STAGE3A_PANEL_CREATOR(43)
STAGE3A_PANEL_CREATOR(44)
STAGE3A_PANEL_CREATOR(45)
#undef STAGE3A_PANEL_CREATOR
