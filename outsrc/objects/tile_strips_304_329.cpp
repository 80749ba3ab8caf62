// Tiled strips: Boss3Tiles (object type 305, translucent panels of 3-Boss), Stage44Tiles (306) and
// Stage24Tiles (331), upright or lying strips turned about their top-left corner, Boss4Tiles (314,
// the final arena's backdrop) and ScreenOverlay (329, the boss bar's strip, hidden until the boss
// sheets show it). Rows of kind_configs.h; each keeps its
// position, which is the top-left corner.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

// type, image, width, height, angle, opacity, blend-and-effect word, visible
#define TILE(type, image, w, h, turn, alpha, blend, shown)                          \
    {                                                                               \
        .type_id = type, .image_id = image, .width = w, .height = h, .angle = turn, \
        .visible = shown, .opacity = alpha, .effect_bits = blend                    \
    }
const TiledBackgroundConfig Boss3Tiles_rows[] = {
    TILE(type_Boss3Tiles, 5371, 455, 338, 0, 0.2f, 9, true),   // 1
    TILE(type_Boss3Tiles, 5371, 7046, 448, 0, 0.4f, 0, true),  // 2
};
// Width 32 (33 in 19), opacity 1.
const TiledBackgroundConfig Stage44Tiles_rows[] = {
    TILE(type_Stage44Tiles, 5319, 32, 127, -90, 1, 0, true),  // 1
    TILE(type_Stage44Tiles, 5319, 32, 130, -90, 1, 0, true),  // 2
    TILE(type_Stage44Tiles, 5319, 32, 137, -90, 1, 0, true),  // 3
    TILE(type_Stage44Tiles, 5319, 32, 194, -90, 1, 0, true),  // 4
    TILE(type_Stage44Tiles, 5319, 32, 224, 0, 1, 0, true),    // 5
    TILE(type_Stage44Tiles, 5319, 32, 262, 0, 1, 0, true),    // 6
    TILE(type_Stage44Tiles, 5319, 32, 272, 0, 1, 0, true),    // 7
    TILE(type_Stage44Tiles, 5319, 32, 288, 0, 1, 0, true),    // 8
    TILE(type_Stage44Tiles, 5319, 32, 330, 0, 1, 0, true),    // 9
    TILE(type_Stage44Tiles, 5319, 32, 354, 0, 1, 0, true),    // 10
    TILE(type_Stage44Tiles, 5319, 32, 412, 0, 1, 0, true),    // 11
    TILE(type_Stage44Tiles, 5319, 32, 412, 90, 1, 0, true),   // 12
    TILE(type_Stage44Tiles, 5319, 32, 416, 0, 1, 0, true),    // 13
    TILE(type_Stage44Tiles, 5319, 32, 512, 0, 1, 0, true),    // 14
    TILE(type_Stage44Tiles, 5319, 32, 520, -90, 1, 0, true),  // 15
    TILE(type_Stage44Tiles, 5319, 32, 527, -90, 1, 0, true),  // 16
    TILE(type_Stage44Tiles, 5319, 32, 576, 0, 1, 0, true),    // 17
    TILE(type_Stage44Tiles, 5319, 32, 610, 0, 1, 0, true),    // 18
    TILE(type_Stage44Tiles, 5319, 33, 393, -90, 1, 0, true),  // 19
};
// Width 16.
const TiledBackgroundConfig Stage24Tiles_rows[] = {
    TILE(type_Stage24Tiles, 2056, 16, 193, 0, 1, 0, true),    // 1
    TILE(type_Stage24Tiles, 2056, 16, 245, 90, 1, 0, true),   // 2
    TILE(type_Stage24Tiles, 2056, 16, 260, 90, 1, 0, true),   // 3
    TILE(type_Stage24Tiles, 2056, 16, 296, 90, 1, 0, true),   // 4
    TILE(type_Stage24Tiles, 2056, 16, 312, 0, 1, 0, true),    // 5
    TILE(type_Stage24Tiles, 2056, 16, 503, 0, 1, 0, true),    // 6
    TILE(type_Stage24Tiles, 2056, 16, 522, -90, 1, 0, true),  // 7
    TILE(type_Stage24Tiles, 2056, 16, 672, 0, 1, 0, true),    // 8
    TILE(type_Stage24Tiles, 2056, 16, 864, 0, 1, 0, true),    // 9
    TILE(type_Stage24Tiles, 2056, 16, 1344, 0, 1, 0, true),   // 10
};
const TiledBackgroundConfig Boss4Tiles_rows[] = {
    {.type_id = type_Boss4Tiles, .image_id = 7313, .width = 1536, .height = 966},
};
const TiledBackgroundConfig ScreenOverlay_rows[] = {
    {.type_id = type_ScreenOverlay, .image_id = 2875, .width = 300, .height = 8, .visible = false},
};

}  // namespace

FrameObject* create_Boss3Tiles_1(double x, double y) {
    return create_tiled_background_config(Boss3Tiles_rows[0], x, y);
}
FrameObject* create_Boss3Tiles_2(double x, double y) {
    return create_tiled_background_config(Boss3Tiles_rows[1], x, y);
}
FrameObject* create_Stage44Tiles_1(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[0], x, y);
}
FrameObject* create_Stage44Tiles_2(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[1], x, y);
}
FrameObject* create_Stage44Tiles_3(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[2], x, y);
}
FrameObject* create_Stage44Tiles_4(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[3], x, y);
}
FrameObject* create_Stage44Tiles_5(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[4], x, y);
}
FrameObject* create_Stage44Tiles_6(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[5], x, y);
}
FrameObject* create_Stage44Tiles_7(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[6], x, y);
}
FrameObject* create_Stage44Tiles_8(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[7], x, y);
}
FrameObject* create_Stage44Tiles_9(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[8], x, y);
}
FrameObject* create_Stage44Tiles_10(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[9], x, y);
}
FrameObject* create_Stage44Tiles_11(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[10], x, y);
}
FrameObject* create_Stage44Tiles_12(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[11], x, y);
}
FrameObject* create_Stage44Tiles_13(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[12], x, y);
}
FrameObject* create_Stage44Tiles_14(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[13], x, y);
}
FrameObject* create_Stage44Tiles_15(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[14], x, y);
}
FrameObject* create_Stage44Tiles_16(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[15], x, y);
}
FrameObject* create_Stage44Tiles_17(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[16], x, y);
}
FrameObject* create_Stage44Tiles_18(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[17], x, y);
}
FrameObject* create_Stage44Tiles_19(double x, double y) {
    return create_tiled_background_config(Stage44Tiles_rows[18], x, y);
}
FrameObject* create_Stage24Tiles_1(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[0], x, y);
}
FrameObject* create_Stage24Tiles_2(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[1], x, y);
}
FrameObject* create_Stage24Tiles_3(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[2], x, y);
}
FrameObject* create_Stage24Tiles_4(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[3], x, y);
}
FrameObject* create_Stage24Tiles_5(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[4], x, y);
}
FrameObject* create_Stage24Tiles_6(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[5], x, y);
}
FrameObject* create_Stage24Tiles_7(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[6], x, y);
}
FrameObject* create_Stage24Tiles_8(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[7], x, y);
}
FrameObject* create_Stage24Tiles_9(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[8], x, y);
}
FrameObject* create_Stage24Tiles_10(double x, double y) {
    return create_tiled_background_config(Stage24Tiles_rows[9], x, y);
}
FrameObject* create_Boss4Tiles_1(double x, double y) {
    return create_tiled_background_config(Boss4Tiles_rows[0], x, y);
}
FrameObject* create_ScreenOverlay_1(double x, double y) {
    return create_tiled_background_config(ScreenOverlay_rows[0], x, y);
}
