// Tiled backdrops and the health-bar strip: CommonTiles (object type 351, the boss bar's fill,
// hidden until a boss sheet shows it), Sb9Tiles (341), Stage44TilesB (343), Stage43Tiles (344),
// Boss2Tiles (350), ShopTiles (364) and Stage1ATiles (366), each from its top-left corner; and the
// Sb9Panel nine-patch (353, an 80-pixel top band over a tiled body). Rows of kind_configs.h.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

// type, image, width, height, angle, opacity, blend-and-effect word, visible
#define TILE(type, image, w, h, turn, alpha, blend, shown)                          \
    {                                                                               \
        .type_id = type, .image_id = image, .width = w, .height = h, .angle = turn, \
        .visible = shown, .opacity = alpha, .effect_bits = blend                    \
    }
const TiledBackgroundConfig CommonTiles_rows[] = {
    TILE(type_CommonTiles, 2874, 300, 8, 0, 1, 0, false),  // 1
};
const TiledBackgroundConfig Sb9Tiles_rows[] = {
    TILE(type_Sb9Tiles, 5340, 795, 167, 0, 1, 0, true),    // 1
    TILE(type_Sb9Tiles, 5340, 15268, 256, 0, 1, 0, true),  // 2
};
const TiledBackgroundConfig Stage44TilesB_rows[] = {
    TILE(type_Stage44TilesB, 5635, 180, 256, 0, 1, 0, true),    // 1
    TILE(type_Stage44TilesB, 5635, 241, 332, 0, 1, 0, true),    // 2
    TILE(type_Stage44TilesB, 5635, 534, 256, 0, 1, 0, true),    // 3
    TILE(type_Stage44TilesB, 5635, 997, 472, 0, 1, 0, true),    // 4
    TILE(type_Stage44TilesB, 5635, 1618, 1646, 0, 1, 0, true),  // 5
};
const TiledBackgroundConfig Stage43Tiles_rows[] = {
    TILE(type_Stage43Tiles, 5530, 511, 529, 0, 1, 0, true),   // 1
    TILE(type_Stage43Tiles, 5530, 605, 529, 0, 1, 0, true),   // 2
    TILE(type_Stage43Tiles, 5530, 1880, 529, 0, 1, 0, true),  // 3
    TILE(type_Stage43Tiles, 5530, 3362, 529, 0, 1, 0, true),  // 4
};
const TiledBackgroundConfig Boss2Tiles_rows[] = {
    TILE(type_Boss2Tiles, 5317, 32, 348, 0, 1, 0, true),    // 1
    TILE(type_Boss2Tiles, 5317, 32, 415, -90, 1, 0, true),  // 2
};
const NinePatchConfig Sb9Panel_rows[] = {
    {.type_id = type_Sb9Panel,
     .image_id = 5270,
     .left_margin = 0,
     .right_margin = 0,
     .top_margin = 80,
     .bottom_margin = 0,
     .width = 905,
     .height = 123},  // 1
    {.type_id = type_Sb9Panel,
     .image_id = 5270,
     .left_margin = 0,
     .right_margin = 0,
     .top_margin = 80,
     .bottom_margin = 0,
     .width = 1028,
     .height = 678},  // 2
    {.type_id = type_Sb9Panel,
     .image_id = 5270,
     .left_margin = 0,
     .right_margin = 0,
     .top_margin = 80,
     .bottom_margin = 0,
     .width = 1127,
     .height = 515},  // 3
    {.type_id = type_Sb9Panel,
     .image_id = 5270,
     .left_margin = 0,
     .right_margin = 0,
     .top_margin = 80,
     .bottom_margin = 0,
     .width = 7156,
     .height = 515},  // 4
    {.type_id = type_Sb9Panel,
     .image_id = 5270,
     .left_margin = 0,
     .right_margin = 0,
     .top_margin = 80,
     .bottom_margin = 0,
     .width = 17335,
     .height = 1200},  // 5
};
// ShopTiles: image 5376, 239 high. Stage1ATiles: image 2113, 16 wide.
const TiledBackgroundConfig ShopTiles_rows[] = {
    TILE(type_ShopTiles, 5376, 399, 239, 0, 1, 0, true),   // 1
    TILE(type_ShopTiles, 5376, 1096, 239, 0, 1, 0, true),  // 2
    TILE(type_ShopTiles, 5376, 1102, 239, 0, 1, 0, true),  // 3
    TILE(type_ShopTiles, 5376, 1889, 239, 0, 1, 0, true),  // 4
    TILE(type_ShopTiles, 5376, 3738, 239, 0, 1, 0, true),  // 5
};
const TiledBackgroundConfig Stage1ATiles_rows[] = {
    TILE(type_Stage1ATiles, 2113, 16, 193, 0, 1, 0, true),    // 1
    TILE(type_Stage1ATiles, 2113, 16, 207, 0, 1, 0, true),    // 2
    TILE(type_Stage1ATiles, 2113, 16, 216, 0, 1, 0, true),    // 3
    TILE(type_Stage1ATiles, 2113, 16, 271, 0, 1, 0, true),    // 4
    TILE(type_Stage1ATiles, 2113, 16, 278, 0, 1, 0, true),    // 5
    TILE(type_Stage1ATiles, 2113, 16, 306, -90, 1, 0, true),  // 6
    TILE(type_Stage1ATiles, 2113, 16, 306, 0, 1, 0, true),    // 7
    TILE(type_Stage1ATiles, 2113, 16, 324, -90, 1, 0, true),  // 8
    TILE(type_Stage1ATiles, 2113, 16, 468, 0, 1, 0, true),    // 9
};

}  // namespace

FrameObject* create_CommonTiles_1(double x, double y) {
    return create_tiled_background_config(CommonTiles_rows[0], x, y);
}
FrameObject* create_Sb9Tiles_1(double x, double y) {
    return create_tiled_background_config(Sb9Tiles_rows[0], x, y);
}
FrameObject* create_Sb9Tiles_2(double x, double y) {
    return create_tiled_background_config(Sb9Tiles_rows[1], x, y);
}
FrameObject* create_Stage44TilesB_1(double x, double y) {
    return create_tiled_background_config(Stage44TilesB_rows[0], x, y);
}
FrameObject* create_Stage44TilesB_2(double x, double y) {
    return create_tiled_background_config(Stage44TilesB_rows[1], x, y);
}
FrameObject* create_Stage44TilesB_3(double x, double y) {
    return create_tiled_background_config(Stage44TilesB_rows[2], x, y);
}
FrameObject* create_Stage44TilesB_4(double x, double y) {
    return create_tiled_background_config(Stage44TilesB_rows[3], x, y);
}
FrameObject* create_Stage44TilesB_5(double x, double y) {
    return create_tiled_background_config(Stage44TilesB_rows[4], x, y);
}
FrameObject* create_Stage43Tiles_1(double x, double y) {
    return create_tiled_background_config(Stage43Tiles_rows[0], x, y);
}
FrameObject* create_Stage43Tiles_2(double x, double y) {
    return create_tiled_background_config(Stage43Tiles_rows[1], x, y);
}
FrameObject* create_Stage43Tiles_3(double x, double y) {
    return create_tiled_background_config(Stage43Tiles_rows[2], x, y);
}
FrameObject* create_Stage43Tiles_4(double x, double y) {
    return create_tiled_background_config(Stage43Tiles_rows[3], x, y);
}
FrameObject* create_Boss2Tiles_1(double x, double y) {
    return create_tiled_background_config(Boss2Tiles_rows[0], x, y);
}
FrameObject* create_Boss2Tiles_2(double x, double y) {
    return create_tiled_background_config(Boss2Tiles_rows[1], x, y);
}
FrameObject* create_Sb9Panel_1(double x, double y) {
    return create_nine_patch_config(Sb9Panel_rows[0], x, y);
}
FrameObject* create_Sb9Panel_2(double x, double y) {
    return create_nine_patch_config(Sb9Panel_rows[1], x, y);
}
FrameObject* create_Sb9Panel_3(double x, double y) {
    return create_nine_patch_config(Sb9Panel_rows[2], x, y);
}
FrameObject* create_Sb9Panel_4(double x, double y) {
    return create_nine_patch_config(Sb9Panel_rows[3], x, y);
}
FrameObject* create_Sb9Panel_5(double x, double y) {
    return create_nine_patch_config(Sb9Panel_rows[4], x, y);
}
FrameObject* create_ShopTiles_1(double x, double y) {
    return create_tiled_background_config(ShopTiles_rows[0], x, y);
}
FrameObject* create_ShopTiles_2(double x, double y) {
    return create_tiled_background_config(ShopTiles_rows[1], x, y);
}
FrameObject* create_ShopTiles_3(double x, double y) {
    return create_tiled_background_config(ShopTiles_rows[2], x, y);
}
FrameObject* create_ShopTiles_4(double x, double y) {
    return create_tiled_background_config(ShopTiles_rows[3], x, y);
}
FrameObject* create_ShopTiles_5(double x, double y) {
    return create_tiled_background_config(ShopTiles_rows[4], x, y);
}
FrameObject* create_Stage1ATiles_1(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[0], x, y);
}
FrameObject* create_Stage1ATiles_2(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[1], x, y);
}
FrameObject* create_Stage1ATiles_3(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[2], x, y);
}
FrameObject* create_Stage1ATiles_4(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[3], x, y);
}
FrameObject* create_Stage1ATiles_5(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[4], x, y);
}
FrameObject* create_Stage1ATiles_6(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[5], x, y);
}
FrameObject* create_Stage1ATiles_7(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[6], x, y);
}
FrameObject* create_Stage1ATiles_8(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[7], x, y);
}
FrameObject* create_Stage1ATiles_9(double x, double y) {
    return create_tiled_background_config(Stage1ATiles_rows[8], x, y);
}
