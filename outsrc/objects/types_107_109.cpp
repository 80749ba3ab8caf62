// Sprite configurations of object types 107 to 109: the floating props of 4-2, 2-Boss and 3-3,
// the four pause-menu buttons and a credits decoration. One frame row: image id, polygon floats,
// image-point count, relative duration, image-point ids, collision polygon (fractions of the
// image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const int32_t one_image_point[] = {17};       // "imagepoint 1"
const int32_t two_image_points[] = {17, 18};  // and "imagepoint 2"

// ---- FloatingProp: a wide prop whose bobbing wave starts switched off ---------------------------

// The deck sits above the hotspot: the box of the first "Default" frame serves every frame of
// "Default"; the other animations keep the image's own box.
const float floating_deck_polygon[] = {-0.5f, -1.724138f,  0.5f,  -1.724138f,
                                       0.5f,  -0.7241379f, -0.5f, -0.7241379f};
const AnimationFrame floating_default_frames[] = {
    {9468, 8, 2, 1.0f, two_image_points, floating_deck_polygon},
    {9469, 8, 2, 1.0f, two_image_points, floating_deck_polygon},
};
const AnimationFrame floating_sink_frames[] = {{9470, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame floating_med_frames[] = {
    {9471, 8, 2, 1.0f, two_image_points, sprite_rect_polygon},
    {9472, 8, 2, 1.0f, two_image_points, sprite_rect_polygon},
    {9473, 8, 2, 1.0f, two_image_points, sprite_rect_polygon},
};
const AnimationFrame floating_small_frames[] = {
    {9474, 8, 1, 1.0f, one_image_point, sprite_rect_polygon},
    {9475, 8, 1, 1.0f, one_image_point, sprite_rect_polygon},
};
const AnimationEntry floating_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, floating_default_frames},
    {"Sink", 0, 0.0f, 1, 0, 1, floating_sink_frames},
    {"Med", 0, 6.0f, -1, 0, 3, floating_med_frames},
    {"Small", 0, 0.0f, -1, 0, 2, floating_small_frames},
};
// Up and down by 6 every 4 s once an event enables it; it still draws its three numbers.
const WaveSettings floating_bob = {
    .enabled = 0, .movement = WaveBehaviour::vertical, .period = 4, .magnitude = 6};
const BehaviourSlot floating_slots[] = {{SlotKind::wave, &floating_bob}};

// ---- PauseMenuButton: one button per index, its animation named after the index
// ------------------

const float button_polygon[] = {-0.315f, -0.5f, 0.31f, -0.5f, 0.31f, 0.5f, -0.315f, 0.5f};
const AnimationFrame button_default0_frames[] = {
    {2926, 8, 1, 0.5f, one_image_point, button_polygon},
    {2927, 8, 1, 0.5f, one_image_point, button_polygon},
    {2928, 8, 1, 1.0f, one_image_point, button_polygon},
    {2929, 8, 1, 1.0f, one_image_point, button_polygon},
    {2930, 8, 1, 1.0f, one_image_point, button_polygon},
    {2931, 8, 1, 1.0f, one_image_point, button_polygon},
    {2932, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_selected0_frames[] = {
    {2933, 8, 1, 0.5f, one_image_point, button_polygon},
    {2934, 8, 1, 0.5f, one_image_point, button_polygon},
    {2935, 8, 1, 0.5f, one_image_point, button_polygon},
    {2936, 8, 1, 1.0f, one_image_point, button_polygon},
    {2937, 8, 1, 1.0f, one_image_point, button_polygon},
    {2938, 8, 1, 1.0f, one_image_point, button_polygon},
    {2939, 8, 1, 1.0f, one_image_point, button_polygon},
    {2940, 8, 1, 1.0f, one_image_point, button_polygon},
    {2941, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_default1_frames[] = {
    {2942, 8, 1, 0.5f, one_image_point, button_polygon},
    {2943, 8, 1, 0.5f, one_image_point, button_polygon},
    {2944, 8, 1, 0.5f, one_image_point, button_polygon},
    {2945, 8, 1, 1.0f, one_image_point, button_polygon},
    {2946, 8, 1, 0.5f, one_image_point, button_polygon},
    {2947, 8, 1, 1.0f, one_image_point, button_polygon},
    {2948, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_selected1_frames[] = {
    {2949, 8, 1, 0.5f, one_image_point, button_polygon},
    {2950, 8, 1, 0.5f, one_image_point, button_polygon},
    {2951, 8, 1, 0.5f, one_image_point, button_polygon},
    {2952, 8, 1, 0.5f, one_image_point, button_polygon},
    {2953, 8, 1, 1.0f, one_image_point, button_polygon},
    {2954, 8, 1, 0.5f, one_image_point, button_polygon},
    {2955, 8, 1, 1.0f, one_image_point, button_polygon},
    {2956, 8, 1, 1.0f, one_image_point, button_polygon},
    {2957, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_default2_frames[] = {
    {2958, 8, 1, 0.5f, one_image_point, button_polygon},
    {2959, 8, 1, 0.5f, one_image_point, button_polygon},
    {2960, 8, 1, 0.5f, one_image_point, button_polygon},
    {2961, 8, 1, 1.0f, one_image_point, button_polygon},
    {2962, 8, 1, 1.0f, one_image_point, button_polygon},
    {2963, 8, 1, 1.0f, one_image_point, button_polygon},
    {2964, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_selected2_frames[] = {
    {2965, 8, 1, 0.5f, one_image_point, button_polygon},
    {2966, 8, 1, 0.5f, one_image_point, button_polygon},
    {2967, 8, 1, 0.5f, one_image_point, button_polygon},
    {2968, 8, 1, 0.5f, one_image_point, button_polygon},
    {2969, 8, 1, 1.0f, one_image_point, button_polygon},
    {2970, 8, 1, 0.5f, one_image_point, button_polygon},
    {2971, 8, 1, 1.0f, one_image_point, button_polygon},
    {2972, 8, 1, 1.0f, one_image_point, button_polygon},
    {2973, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_default3_frames[] = {
    {2974, 8, 1, 0.5f, one_image_point, button_polygon},
    {2975, 8, 1, 0.5f, one_image_point, button_polygon},
    {2976, 8, 1, 1.0f, one_image_point, button_polygon},
    {2977, 8, 1, 1.0f, one_image_point, button_polygon},
    {2978, 8, 1, 1.0f, one_image_point, button_polygon},
    {2979, 8, 1, 1.0f, one_image_point, button_polygon},
    {2980, 8, 1, 1.0f, one_image_point, button_polygon},
};
const AnimationFrame button_selected3_frames[] = {
    {2981, 8, 1, 0.5f, one_image_point, button_polygon},
    {2982, 8, 1, 0.5f, one_image_point, button_polygon},
    {2983, 8, 1, 0.5f, one_image_point, button_polygon},
    {2984, 8, 1, 1.0f, one_image_point, button_polygon},
    {2985, 8, 1, 1.0f, one_image_point, button_polygon},
    {2986, 8, 1, 1.0f, one_image_point, button_polygon},
    {2987, 8, 1, 1.0f, one_image_point, button_polygon},
    {2988, 8, 1, 1.0f, one_image_point, button_polygon},
    {2989, 8, 1, 1.0f, one_image_point, button_polygon},
};
// The opening frames play once, then each loops from its repeat-to frame.
const AnimationEntry button_animations[] = {
    {"Default0", 0, 10.0f, -1, 4, 7, button_default0_frames},
    {"Selected0", 0, 10.0f, -1, 6, 9, button_selected0_frames},
    {"Default1", 0, 10.0f, -1, 4, 7, button_default1_frames},
    {"Selected1", 0, 10.0f, -1, 6, 9, button_selected1_frames},
    {"Default2", 0, 10.0f, -1, 4, 7, button_default2_frames},
    {"Selected2", 0, 10.0f, -1, 6, 9, button_selected2_frames},
    {"Default3", 0, 10.0f, -1, 4, 7, button_default3_frames},
    {"Selected3", 0, 10.0f, -1, 6, 9, button_selected3_frames},
};
const double button_index[4][1] = {{0}, {1}, {2}, {3}};

const AnimationFrame credits_decor_b_frames[] = {{3458, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry credits_decor_b_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, credits_decor_b_frames}};

}  // namespace

const SpriteTypeInfo FloatingProp_type_info = {type_FloatingProp, 4, floating_animations};
#define FLOATING(w, h, name, start_frame, ...)                                                     \
    {                                                                                              \
        .type = &FloatingProp_type_info, .animation = &name, .frame = start_frame, .width = w,     \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .behaviour_count = 1, .behaviours = floating_slots \
    }
const SpriteConfig FloatingProp_configs[FloatingProp_config_count] = {
    FLOATING(-748, 58, text_Default, 0, .collisions = false),  // 1
    FLOATING(-748, 207, text_Default, 1),                      // 2
    FLOATING(278, 60, text_Med, 0, .collisions = false),       // 3
    FLOATING(396, 60, text_Small, 1),                          // 4
    FLOATING(396, 157, text_Small, 0, .collisions = false),    // 5
    FLOATING(748, 58, text_Default, 0, .collisions = false),   // 6
    FLOATING(748, 207, text_Default, 1),                       // 7
};
#undef FLOATING

const SpriteTypeInfo PauseMenuButton_type_info = {type_PauseMenuButton, 8, button_animations};
#define BUTTON(index, name)                                                                 \
    {                                                                                       \
        .type = &PauseMenuButton_type_info, .animation = &name, .width = 200, .height = 28, \
        .number_count = 1, .numbers = button_index[index]                                   \
    }
const SpriteConfig PauseMenuButton_configs[PauseMenuButton_config_count] = {
    BUTTON(0, text_Default0),
    BUTTON(1, text_Default1),
    BUTTON(2, text_Default2),
    BUTTON(3, text_Default3),
};
#undef BUTTON

const SpriteTypeInfo CreditsDecorB_type_info = {type_CreditsDecorB, 1, credits_decor_b_animations};
const SpriteConfig CreditsDecorB_configs[CreditsDecorB_config_count] = {
    {.type = &CreditsDecorB_type_info,
     .animation = &text_Default,
     .width = 76.42571f,
     .height = 76.42571f},
};
