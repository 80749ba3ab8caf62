// Nine-patch panels (CommonPanel 355, Sb10Panel 358, Stage12Panel 385, Stage42Panel 389) and
// the world-3 backdrop CommonTilesB (382), each a row of kind_configs.h read by its builder.
// Panels start at their position truncated toward zero; the backdrop keeps it.
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

// A translucent band over a stretched body: image 9971, margins 0, 0, 127, 0; width, height,
// opacity.
#define PANEL(w, h, alpha)                                                                  \
    {                                                                                       \
        .type_id = type_CommonPanel, .image_id = 9971, .left_margin = 0, .right_margin = 0, \
        .top_margin = 127, .bottom_margin = 0, .width = w, .height = h, .edge_mode = 0,     \
        .fill_mode = 1, .opacity = alpha                                                    \
    }
const NinePatchConfig CommonPanel_rows[] = {
    PANEL(487, 197, 0.2f),     // 1
    PANEL(507, 197, 0.2f),     // 2
    PANEL(625, 197, 0.2f),     // 3
    PANEL(768, 128, 0.5f),     // 4
    PANEL(768, 160, 0.5f),     // 5
    PANEL(768, 172, 0.5f),     // 6
    PANEL(768, 416, 0.9f),     // 7
    PANEL(796, 197, 0.2f),     // 8
    PANEL(1386, 270, 0.5f),    // 9
    PANEL(1708, 197, 0.2f),    // 10
    PANEL(1810, 234, 0.5f),    // 11
    PANEL(2144, 153, 0.3f),    // 12
    PANEL(2144, 153, 0.8f),    // 13
    PANEL(2144, 800, 0.2f),    // 14
    PANEL(2144, 1056, 0.2f),   // 15
    PANEL(2193, 349, 0.4f),    // 16
    PANEL(7053, 197, 0.2f),    // 17
    PANEL(7971, 349, 0.4f),    // 18
    PANEL(12992, 370, 0.5f),   // 19
    PANEL(12992, 1167, 0.5f),  // 20
    PANEL(12992, 1429, 0.5f),  // 21
    PANEL(12992, 2142, 0.5f),  // 22
    PANEL(13186, 234, 0.5f),   // 23
    PANEL(17151, 320, 0.5f),   // 24
};
#undef PANEL

// The same over image 5522: image 5522, margins 0, 0, 80, 0; width, height, opacity.
#define PANEL(w, h, alpha)                                                                \
    {                                                                                     \
        .type_id = type_Sb10Panel, .image_id = 5522, .left_margin = 0, .right_margin = 0, \
        .top_margin = 80, .bottom_margin = 0, .width = w, .height = h, .edge_mode = 0,    \
        .fill_mode = 1, .opacity = alpha                                                  \
    }
const NinePatchConfig Sb10Panel_rows[] = {
    PANEL(672, 166, 1),    // 1
    PANEL(11000, 500, 1),  // 2
};
#undef PANEL

// Ground panels, all tiled: image 4307, margins 0, 0, 110, 0; width, height, opacity.
#define PANEL(w, h, alpha)                                                                   \
    {                                                                                        \
        .type_id = type_Stage12Panel, .image_id = 4307, .left_margin = 0, .right_margin = 0, \
        .top_margin = 110, .bottom_margin = 0, .width = w, .height = h, .edge_mode = 0,      \
        .fill_mode = 0, .opacity = alpha                                                     \
    }
const NinePatchConfig Stage12Panel_rows[] = {
    PANEL(379, 156, 1),        // 1
    PANEL(595, 182, 1),        // 2
    PANEL(652, 181, 1),        // 3
    PANEL(716, 156, 1),        // 4
    PANEL(732.5293f, 253, 1),  // 5
    PANEL(898, 110, 1),        // 6
    PANEL(1164, 252, 1),       // 7
    PANEL(1792, 253, 1),       // 8
};
#undef PANEL

// Water-side panels with a 2-pixel bottom band: image 5377, margins 0, 0, 252, 2; width, height,
// opacity.
#define PANEL(w, h, alpha)                                                                   \
    {                                                                                        \
        .type_id = type_Stage42Panel, .image_id = 5377, .left_margin = 0, .right_margin = 0, \
        .top_margin = 252, .bottom_margin = 2, .width = w, .height = h, .edge_mode = 0,      \
        .fill_mode = 0, .opacity = alpha                                                     \
    }
const NinePatchConfig Stage42Panel_rows[] = {
    PANEL(512, 274, 1),    // 1
    PANEL(896, 270, 1),    // 2
    PANEL(1056, 284, 1),   // 3
    PANEL(1344, 270, 1),   // 4
    PANEL(1627, 1455, 1),  // 5
    PANEL(3712, 420, 1),   // 6
};
#undef PANEL

// The world-3 backdrop: image 5265 over a rectangle from its top-left corner.
const TiledBackgroundConfig CommonTilesB_rows[] = {
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 976, .height = 251},   // 1
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 976, .height = 328},   // 2
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 1024, .height = 502},  // 3
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 2213, .height = 502},  // 4
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 2523, .height = 502},  // 5
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 2900, .height = 502},  // 6
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 3311, .height = 502},  // 7
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 4180, .height = 502},  // 8
    {.type_id = type_CommonTilesB, .image_id = 5265, .width = 5678, .height = 502},  // 9
};

}  // namespace

FrameObject* create_CommonPanel_1(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[0], x, y);
}
FrameObject* create_CommonPanel_2(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[1], x, y);
}
FrameObject* create_CommonPanel_3(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[2], x, y);
}
FrameObject* create_CommonPanel_4(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[3], x, y);
}
FrameObject* create_CommonPanel_5(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[4], x, y);
}
FrameObject* create_CommonPanel_6(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[5], x, y);
}
FrameObject* create_CommonPanel_7(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[6], x, y);
}
FrameObject* create_CommonPanel_8(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[7], x, y);
}
FrameObject* create_CommonPanel_9(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[8], x, y);
}
FrameObject* create_CommonPanel_10(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[9], x, y);
}
FrameObject* create_CommonPanel_11(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[10], x, y);
}
FrameObject* create_CommonPanel_12(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[11], x, y);
}
FrameObject* create_CommonPanel_13(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[12], x, y);
}
FrameObject* create_CommonPanel_14(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[13], x, y);
}
FrameObject* create_CommonPanel_15(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[14], x, y);
}
FrameObject* create_CommonPanel_16(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[15], x, y);
}
FrameObject* create_CommonPanel_17(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[16], x, y);
}
FrameObject* create_CommonPanel_18(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[17], x, y);
}
FrameObject* create_CommonPanel_19(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[18], x, y);
}
FrameObject* create_CommonPanel_20(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[19], x, y);
}
FrameObject* create_CommonPanel_21(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[20], x, y);
}
FrameObject* create_CommonPanel_22(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[21], x, y);
}
FrameObject* create_CommonPanel_23(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[22], x, y);
}
FrameObject* create_CommonPanel_24(double x, double y) {
    return create_nine_patch_config(CommonPanel_rows[23], x, y);
}
FrameObject* create_Sb10Panel_1(double x, double y) {
    return create_nine_patch_config(Sb10Panel_rows[0], x, y);
}
FrameObject* create_Sb10Panel_2(double x, double y) {
    return create_nine_patch_config(Sb10Panel_rows[1], x, y);
}
FrameObject* create_Stage12Panel_1(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[0], x, y);
}
FrameObject* create_Stage12Panel_2(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[1], x, y);
}
FrameObject* create_Stage12Panel_3(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[2], x, y);
}
FrameObject* create_Stage12Panel_4(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[3], x, y);
}
FrameObject* create_Stage12Panel_5(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[4], x, y);
}
FrameObject* create_Stage12Panel_6(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[5], x, y);
}
FrameObject* create_Stage12Panel_7(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[6], x, y);
}
FrameObject* create_Stage12Panel_8(double x, double y) {
    return create_nine_patch_config(Stage12Panel_rows[7], x, y);
}
FrameObject* create_Stage42Panel_1(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[0], x, y);
}
FrameObject* create_Stage42Panel_2(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[1], x, y);
}
FrameObject* create_Stage42Panel_3(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[2], x, y);
}
FrameObject* create_Stage42Panel_4(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[3], x, y);
}
FrameObject* create_Stage42Panel_5(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[4], x, y);
}
FrameObject* create_Stage42Panel_6(double x, double y) {
    return create_nine_patch_config(Stage42Panel_rows[5], x, y);
}
FrameObject* create_CommonTilesB_1(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[0], x, y);
}
FrameObject* create_CommonTilesB_2(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[1], x, y);
}
FrameObject* create_CommonTilesB_3(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[2], x, y);
}
FrameObject* create_CommonTilesB_4(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[3], x, y);
}
FrameObject* create_CommonTilesB_5(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[4], x, y);
}
FrameObject* create_CommonTilesB_6(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[5], x, y);
}
FrameObject* create_CommonTilesB_7(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[6], x, y);
}
FrameObject* create_CommonTilesB_8(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[7], x, y);
}
FrameObject* create_CommonTilesB_9(double x, double y) {
    return create_tiled_background_config(CommonTilesB_rows[8], x, y);
}
