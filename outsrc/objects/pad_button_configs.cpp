// PadButton (object type 316): pictures of a controller's buttons, sticks and direction pad for
// the input display, which sets frame 1 while the matching button is held. Configurations 1-16
// start hidden; 17 is the big controller picture. Row k - 1 is configuration k: animation,
// width, height, visibility.
// Frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Image points "imagepoint 1" and "imagepoint 2".
const int32_t pad_points[] = {17, 18};
const float pad_octagon[] = {-0.25f, -0.5f, 0.25f,  -0.5f, 0.5f,  -0.25f, 0.5f,  0.25f,
                             0.25f,  0.5f,  -0.25f, 0.5f,  -0.5f, 0.25f,  -0.5f, -0.25f};

const AnimationFrame pad_frames_0[] = {
    {2887, 8, 2, 1.0f, pad_points, sprite_rect_polygon},
};
const AnimationFrame pad_frames_1[] = {
    {2888, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2889, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_2[] = {
    {2890, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2891, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_3[] = {
    {2892, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2893, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_4[] = {
    {2894, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2895, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_5[] = {
    {2896, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2897, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_6[] = {
    {2898, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2899, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_7[] = {
    {2900, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2901, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_8[] = {
    {2902, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2903, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_9[] = {
    {2904, 8, 2, 1.0f, pad_points, sprite_rect_polygon},
    {2905, 8, 2, 1.0f, pad_points, sprite_rect_polygon},
};
const AnimationFrame pad_frames_10[] = {
    {2906, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2907, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_11[] = {
    {2908, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2909, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_12[] = {
    {2910, 8, 2, 1.0f, pad_points, sprite_rect_polygon},
    {2911, 8, 2, 1.0f, pad_points, sprite_rect_polygon},
};
const AnimationFrame pad_frames_13[] = {
    {2912, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2913, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2914, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2915, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2916, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2917, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2918, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2919, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2920, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_14[] = {
    {2921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2922, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_15[] = {
    {2921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {2922, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pad_frames_16[] = {
    {2923, 16, 2, 1.0f, pad_points, pad_octagon},
    {2924, 16, 2, 1.0f, pad_points, pad_octagon},
};
const AnimationEntry pad_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, pad_frames_0},
    {"ButtonA", 0, 0.0f, 1, 0, 2, pad_frames_1},
    {"ButtonB", 0, 5.0f, 1, 0, 2, pad_frames_2},
    {"ButtonX", 0, 5.0f, 1, 0, 2, pad_frames_3},
    {"ButtonY", 0, 5.0f, 1, 0, 2, pad_frames_4},
    {"ButtonStart", 0, 5.0f, 1, 0, 2, pad_frames_5},
    {"ButtonSelect", 0, 5.0f, 1, 0, 2, pad_frames_6},
    {"ButtonL1", 0, 5.0f, 1, 0, 2, pad_frames_7},
    {"ButtonL2", 0, 5.0f, 1, 0, 2, pad_frames_8},
    {"ButtonL3", 0, 5.0f, 1, 0, 2, pad_frames_9},
    {"ButtonR1", 0, 5.0f, 1, 0, 2, pad_frames_10},
    {"ButtonR2", 0, 5.0f, 1, 0, 2, pad_frames_11},
    {"ButtonR3", 0, 5.0f, 1, 0, 2, pad_frames_12},
    {"Dpad", 0, 5.0f, 1, 0, 9, pad_frames_13},
    {"LAnalog", 0, 5.0f, 1, 0, 2, pad_frames_14},
    {"RAnalog", 0, 5.0f, 1, 0, 2, pad_frames_15},
    {"Big", 0, 0.0f, 1, 0, 2, pad_frames_16},
};

}  // namespace

const SpriteTypeInfo PadButton_type_info = {type_PadButton, 17, pad_animations};
#define PAD(anim, w, h, shown) \
    { .type = &PadButton_type_info, .animation = &anim, .width = w, .height = h, .visible = shown }
const SpriteConfig PadButton_configs[PadButton_config_count] = {
    PAD(text_ButtonStart, 5, 4, false),   // 1
    PAD(text_ButtonSelect, 5, 4, false),  // 2
    PAD(text_ButtonB, 6, 6, false),       // 3
    PAD(text_ButtonA, 6, 6, false),       // 4
    PAD(text_ButtonY, 6, 6, false),       // 5
    PAD(text_ButtonX, 6, 6, false),       // 6
    PAD(text_ButtonR2, 7, 5, false),      // 7
    PAD(text_ButtonL2, 7, 5, false),      // 8
    PAD(text_LAnalog, 8, 8, false),       // 9
    PAD(text_RAnalog, 8, 8, false),       // 10
    PAD(text_Dpad, 10, 10, false),        // 11
    PAD(text_ButtonR1, 13, 6, false),     // 12
    PAD(text_ButtonL1, 13, 6, false),     // 13
    PAD(text_ButtonR3, 14, 14, false),    // 14
    PAD(text_ButtonL3, 14, 14, false),    // 15
    PAD(text_Default, 74, 53, false),     // 16
    PAD(text_Big, 500, 300, true),        // 17
};
#undef PAD
