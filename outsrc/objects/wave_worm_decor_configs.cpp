// Wave (object type 537), the water-surface strips; WormBoss (object type 541), the second
// boss's hidden motion marker; MainMenuDecor (object type 542), a picture of the main menu.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/wave_sounds.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

// ---- Wave: 205 x 64; every animation ends on image 9889 -------------------------------------

const AnimationFrame wave_default_frames[] = {
    RECT_FRAME(9878), RECT_FRAME(9879), RECT_FRAME(9880), RECT_FRAME(9881),
    RECT_FRAME(9882), RECT_FRAME(9883), RECT_FRAME(9884), RECT_FRAME(9885),
    RECT_FRAME(9886), RECT_FRAME(9887), RECT_FRAME(9888), RECT_FRAME(9889),
};
const AnimationFrame wave_small_frames[] = {
    RECT_FRAME(9890), RECT_FRAME(9891), RECT_FRAME(9892), RECT_FRAME(9893), RECT_FRAME(9894),
    RECT_FRAME(9895), RECT_FRAME(9896), RECT_FRAME(9897), RECT_FRAME(9898), RECT_FRAME(9899),
    RECT_FRAME(9900), RECT_FRAME(9901), RECT_FRAME(9902), RECT_FRAME(9889),
};
// The calm image held for two long frames (a second each at 8 frames per second) per cycle.
const AnimationFrame wave_small_loop_frames[] = {
    RECT_FRAME(9903), RECT_FRAME(9904), RECT_FRAME(9905), RECT_FRAME(9906), RECT_FRAME(9907),
    RECT_FRAME(9908), RECT_FRAME(9909), RECT_FRAME(9910), RECT_FRAME(9911), RECT_FRAME(9912),
    RECT_FRAME(9913), RECT_FRAME(9914), RECT_FRAME(9915),
    {9889, 8, 0, 8.0f, nullptr, sprite_rect_polygon},
    {9889, 8, 0, 8.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry wave_animations[] = {
    {"Default", 0, 12.0f, 1, 0, 12, wave_default_frames},
    {"Small", 0, 8.0f, 1, 0, 14, wave_small_frames},
    {"SmallLoop", 0, 8.0f, -1, 0, 15, wave_small_loop_frames},
};

// ---- WormBoss: invisible; the 2-Boss sheet moves it and reads its two waves -----------------

// "imagepoint 1" to "imagepoint 7" (image_point_index_of_name).
const int32_t worm_points[] = {17, 18, 19, 20, 28, 29, 30};
// A narrow upright strip about the origin.
const float worm_poly[] = {-0.1f, -0.5f, 0.1f, -0.5f, 0.1f, 0.5f, -0.1f, 0.5f};
const AnimationFrame worm_frames[] = {{5785, 8, 7, 1.0f, worm_points, worm_poly}};
const AnimationEntry worm_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, worm_frames}};
const int32_t worm_families[] = {family_InvisibleHelpers, 0};
const double worm_numbers[] = {0.0, 0.0};  // number 0: the eased x
// Off until the sheet starts them; they move nothing (value only). The first starts 0.6 of a
// cycle on (3 s of its 5 s).
const WaveSettings worm_wave_long = {.enabled = 0, .movement = 7, .period = 5.0f,
                                     .period_offset = 3.0, .magnitude = 132.0f};
const WaveSettings worm_wave_short = {.enabled = 0, .movement = 7, .period = 2.5f,
                                      .magnitude = 30.0f};
const BehaviourSlot worm_slots[] = {{SlotKind::wave, &worm_wave_long},
                                    {SlotKind::wave, &worm_wave_short}};

// ---- MainMenuDecor ---------------------------------------------------------------------------

const AnimationFrame menu_decor_frames[] = {RECT_FRAME(3189)};
const AnimationEntry menu_decor_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, menu_decor_frames}};

}  // namespace

#undef RECT_FRAME

const SpriteTypeInfo Wave_type_info = {type_Wave, 3, wave_animations};
// The start frame is clamped to the animation's last frame: 4 asks for 14 and shows 11.
#define WAVE(name, start_frame, w)                                                          \
    {.type = &Wave_type_info, .animation = &name, .frame = start_frame, .width = w,        \
     .height = 64, .on_frame_changed = on_frame_changed_Wave}
const SpriteConfig Wave_configs[Wave_config_count] = {
    WAVE(text_SmallLoop, 11, -205),  // 1: 3-3
    WAVE(text_SmallLoop, 4, -205),   // 2: 3-3
    WAVE(text_SmallLoop, 11, 205),   // 3: 2-A
    WAVE(text_Default, 14, 205),     // 4: Main Menu
    WAVE(text_SmallLoop, 8, 205),    // 5: 2-A x8
    WAVE(text_SmallLoop, 6, 205),    // 6: Sb7
    WAVE(text_Small, 3, 205),        // 7: Main Menu
    WAVE(text_SmallLoop, 1, 205),    // 8: 2-A
    WAVE(text_SmallLoop, 0, 205),    // 9: 2-A, Sb7
};
#undef WAVE

const SpriteTypeInfo WormBoss_type_info = {type_WormBoss, 1, worm_animations, worm_families};
const SpriteConfig WormBoss_configs[WormBoss_config_count] = {
    {.type = &WormBoss_type_info, .animation = &text_Default, .width = 112, .height = 200,
     .opacity = 0.5f, .angle = 90, .visible = false, .number_count = 2, .numbers = worm_numbers,
     .behaviour_count = 2, .behaviours = worm_slots},
};

const SpriteTypeInfo MainMenuDecor_type_info = {type_MainMenuDecor, 1, menu_decor_animations};
const SpriteConfig MainMenuDecor_configs[MainMenuDecor_config_count] = {
    {.type = &MainMenuDecor_type_info, .animation = &text_Default, .width = 60, .height = 60},
};
