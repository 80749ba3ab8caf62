// PalaceBackdrop (object type 66): still backdrop pieces of the palace levels, one frame of one of
// three image sets each. Rows 1 to 4 are the pieces of 4-3 and 4-4 placed first; 5 to 18 follow.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

#define FRAME(id, polygon) {id, 8, 0, 1.0f, nullptr, polygon}

const float palace_frame_3_polygon[] = {-0.50612247f, -0.48809522f, 0.49387753f, -0.48809522f,
                                        0.49387753f, 0.5119048f, -0.50612247f, 0.5119048f};
const float half_polygon_0[] = {-0.07194245f, -0.5f, 0.92805755f, -0.5f,
                                0.92805755f, 0.5f, -0.07194245f, 0.5f};
// Frames 1 and 5: the upper half of the image.
const float half_polygon_1[] = {-0.50318474f, 0.0f, -0.50318474f, -1.0f,
                                0.49681526f, -1.0f, 0.49681526f, 0.0f};
const float half_polygon_2[] = {-0.07857143f, -0.5f, 0.92142856f, -0.5f,
                                0.92142856f, 0.5f, -0.07857143f, 0.5f};
const float half_polygon_3[] = {-0.09154929f, -0.5f, 0.9084507f, -0.5f,
                                0.9084507f, 0.5f, -0.09154929f, 0.5f};
const float half_polygon_4[] = {1.0660378f, 0.58035713f, 0.06603774f, 0.58035713f,
                                0.06603774f, -0.41964287f, 1.0660378f, -0.41964287f};

const AnimationFrame backdrop_default_frames[] = {
    FRAME(10083, sprite_rect_polygon), FRAME(10084, sprite_rect_polygon),
    FRAME(10085, sprite_rect_polygon)};
const AnimationFrame backdrop_palace_frames[] = {
    FRAME(10086, sprite_rect_polygon), FRAME(10087, sprite_rect_polygon),
    FRAME(10088, sprite_rect_polygon), FRAME(10089, palace_frame_3_polygon)};
const AnimationFrame backdrop_half_frames[] = {
    FRAME(10090, half_polygon_0), FRAME(10091, half_polygon_1), FRAME(10092, half_polygon_2),
    FRAME(10093, half_polygon_3), FRAME(10094, half_polygon_4), FRAME(10095, half_polygon_1)};
#undef FRAME

// Speed 0: the start frame chooses the picture.
const AnimationEntry backdrop_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, backdrop_default_frames},
    {"Palace", 0, 0.0f, 1, 0, 4, backdrop_palace_frames},
    {"PalaceHalf", 0, 0.0f, 1, 0, 6, backdrop_half_frames},
};

}  // namespace

const SpriteTypeInfo PalaceBackdrop_type_info = {type_PalaceBackdrop, 3, backdrop_animations};

#define BACKDROP(name, start_frame, w, h, turn)                                               \
    {.type = &PalaceBackdrop_type_info, .animation = &name, .frame = start_frame, .width = w, \
     .height = h, .angle = turn}
const SpriteConfig PalaceBackdrop_configs[PalaceBackdrop_config_count] = {
    BACKDROP(text_Default, 1, -256, 256, 0),    // 1: 4-3
    BACKDROP(text_PalaceHalf, 1, -157, 63, -90),  // 2: 4-4
    BACKDROP(text_PalaceHalf, 1, -157, 63, 0),    // 3: 4-4
    BACKDROP(text_PalaceHalf, 0, -139, 258, 0),   // 4: 4-4
    BACKDROP(text_PalaceHalf, 4, -106, 224, 0),   // 5
    BACKDROP(text_PalaceHalf, 0, 139, 258, 0),    // 6
    BACKDROP(text_PalaceHalf, 5, 157, -42, 90),   // 7: flipped, then turned
    BACKDROP(text_PalaceHalf, 5, 157, 42, 90),    // 8
    BACKDROP(text_PalaceHalf, 1, 157, 63, 90),    // 9
    BACKDROP(text_Palace, 3, 245, 252, 0),        // 10
    BACKDROP(text_Default, 0, 256, 256, 0),       // 11
    BACKDROP(text_Default, 1, 256, 256, 0),       // 12
    BACKDROP(text_Default, 2, 256, 256, 0),       // 13
    BACKDROP(text_Palace, 0, 256, 256, 0),        // 14
    BACKDROP(text_Palace, 1, 256, 256, 0),        // 15
    BACKDROP(text_Palace, 2, 256, 256, 0),        // 16
    BACKDROP(text_Default, 0, 256, 256, 180),     // 17
    BACKDROP(text_Palace, 2, 256, 256, 180),      // 18
};
#undef BACKDROP
