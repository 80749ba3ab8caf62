// Sprite configurations with behaviours a row describes: Bird (pinned), Stage24Spinner (turning,
// pinned), DrillFlash (fading out), MainMenuFloater and Throne (a wave the events read). One frame
// row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
// A frame shown `d` times as long as the others.
#define LONG_FRAME(id, d) {id, 8, 0, d, nullptr, sprite_rect_polygon}

namespace {

const BehaviourSlot pin_only[] = {{SlotKind::pin}};

// ---- Bird: three variants of three idle animations and a take-off --------------------------

#define BIRD_FRAMES(v, a, b)                                                                      \
    const AnimationFrame bird_idle0##v[] = {RECT_FRAME(a), LONG_FRAME(a + 1, 4.0f),               \
                                            RECT_FRAME(a + 2)};                                   \
    const AnimationFrame bird_idle1##v[] = {RECT_FRAME(a), RECT_FRAME(a + 3), RECT_FRAME(a + 4), \
                                            RECT_FRAME(a + 5)};                                   \
    const AnimationFrame bird_idle2##v[] = {                                                      \
        RECT_FRAME(b),     RECT_FRAME(b + 1),           RECT_FRAME(b + 2), LONG_FRAME(b + 3, 2.0f), \
        RECT_FRAME(b + 4), LONG_FRAME(b + 5, 3.0f),     RECT_FRAME(b + 6), RECT_FRAME(b + 5)};    \
    const AnimationFrame bird_fly##v[] = {                                                        \
        RECT_FRAME(b + 7),  RECT_FRAME(b + 8),  RECT_FRAME(b + 9),  RECT_FRAME(b + 10),           \
        RECT_FRAME(b + 11), RECT_FRAME(b + 12), RECT_FRAME(b + 13), RECT_FRAME(b + 14)};
BIRD_FRAMES(a, 8910, 8916)
BIRD_FRAMES(b, 8931, 8937)
BIRD_FRAMES(c, 8952, 8958)
#undef BIRD_FRAMES

const AnimationEntry bird_animations[] = {
    {"Idle0A", 0, 16.0f, 1, 0, 3, bird_idle0a}, {"Idle1A", 1, 16.0f, 1, 0, 4, bird_idle1a},
    {"Idle2A", 1, 16.0f, 1, 0, 8, bird_idle2a}, {"FlyA", 0, 24.0f, -1, 0, 8, bird_flya},
    {"Idle0B", 0, 16.0f, 1, 0, 3, bird_idle0b}, {"Idle1B", 1, 16.0f, 1, 0, 4, bird_idle1b},
    {"Idle2B", 1, 16.0f, 1, 0, 8, bird_idle2b}, {"FlyB", 0, 24.0f, -1, 0, 8, bird_flyb},
    {"Idle0C", 0, 16.0f, 1, 0, 3, bird_idle0c}, {"Idle1C", 1, 16.0f, 1, 0, 4, bird_idle1c},
    {"Idle2C", 1, 16.0f, 1, 0, 8, bird_idle2c}, {"FlyC", 0, 24.0f, -1, 0, 8, bird_flyc},
};

const double zero[] = {0.0};

// ---- Stage24Spinner: a wheel that turns on its own --------------------------------------------

const AnimationFrame spinner_default_frames[] = {
    RECT_FRAME(8841), RECT_FRAME(8842), RECT_FRAME(8843), RECT_FRAME(8844), RECT_FRAME(8845),
    RECT_FRAME(8846), RECT_FRAME(8847), RECT_FRAME(8848), RECT_FRAME(8849),
};
const AnimationFrame spinner_still_frames[] = {RECT_FRAME(8850), RECT_FRAME(8851)};
const AnimationEntry spinner_animations[] = {
    {"Default", 0, 16.0f, -1, 0, 9, spinner_default_frames},
    {"Still", 0, 0.0f, 1, 0, 2, spinner_still_frames},
};
const int32_t scenery_shakers[] = {family_Actors, 0};  // family 554
const double spinner_number_0[] = {0.0};
const double spinner_number_1[] = {1.0};

#define SPINNER_SLOTS(name, degrees_per_second)                                      \
    const RotateSettings name##_turn = {.speed = degrees_per_second};                \
    const BehaviourSlot name[] = {{SlotKind::rotate, &name##_turn}, {SlotKind::pin}};
SPINNER_SLOTS(spin_back_fast, -300.0f)
SPINNER_SLOTS(spin_back, -200.0f)
SPINNER_SLOTS(spin_on, 200.0f)
#undef SPINNER_SLOTS

// ---- DrillFlash: a flash at the player's drill that fades out and goes ---------------------

const AnimationFrame drill_flash_frames[] = {RECT_FRAME(10204), RECT_FRAME(10205)};
const AnimationEntry drill_flash_animations[] = {
    {"Idle", 0, 30.0f, -1, 0, 2, drill_flash_frames},
};
const int32_t quimbo_forms[] = {family_QuimboForms, 0};
const double nine_zeros[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
// Full opacity for 0.1 s, then down to 0 over 0.2 s, then destroyed.
const FadeSettings drill_flash_fade = {.fade_in = 0.0f, .wait = 0.1f, .fade_out = 0.2f,
                                       .destroy_at_end = true, .active = true};
const BehaviourSlot drill_flash_slots[] = {{SlotKind::fade, &drill_flash_fade}};

// ---- MainMenuFloater: menu captions bobbing on a wave the events read ----------------------

const AnimationFrame floater_default_frames[] = {RECT_FRAME(5285), RECT_FRAME(5286),
                                                 RECT_FRAME(5287)};
const AnimationFrame floater_back_frames[] = {RECT_FRAME(5288), RECT_FRAME(5289),
                                              RECT_FRAME(5287)};
const AnimationEntry floater_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, floater_default_frames},
    {"Back", 0, 0.0f, 1, 0, 3, floater_back_frames},
};

#define FLOATER_SLOTS(name, offset, offset_random)                                            \
    const WaveSettings name##_wave = {.period = 1.0f, .period_offset = offset,                \
                                      .period_offset_random = offset_random, .magnitude = 1.0f}; \
    const BehaviourSlot name[] = {{SlotKind::wave, &name##_wave}};
FLOATER_SLOTS(floater_1, 0.0, 0.1)
FLOATER_SLOTS(floater_2, 0.25, 0.0)
FLOATER_SLOTS(floater_3, 0.3, 0.0)
FLOATER_SLOTS(floater_4, 0.6, 0.0)
FLOATER_SLOTS(floater_5, 0.75, 0.0)
FLOATER_SLOTS(floater_6, 0.8, 0.0)
#undef FLOATER_SLOTS

// ---- Throne: the final boss's seat ---------------------------------------------------------

const AnimationFrame throne_frames[] = {RECT_FRAME(7328)};
const AnimationFrame throne_old_frames[] = {RECT_FRAME(7329)};
const AnimationEntry throne_animations[] = {
    {"Throne", 0, 0.0f, 1, 0, 1, throne_frames},
    {"old", 0, 0.0f, 1, 0, 1, throne_old_frames},
};
const double throne_numbers[] = {100.0, 0.1, 0.1};
const WaveSettings throne_wave = {.period = 2.0f, .magnitude = 10.0f};
const BehaviourSlot throne_slots[] = {{SlotKind::wave, &throne_wave}};

}  // namespace

#undef RECT_FRAME
#undef LONG_FRAME

const SpriteTypeInfo Bird_type_info = {type_Bird, 12, bird_animations};
// The text names the variant; the events make the nearest bird fly with "Fly" and it.
#define BIRD(name, start_frame, w, variant)                                                     \
    {.type = &Bird_type_info, .animation = &name, .frame = start_frame, .width = w,            \
     .height = 17, .number_count = 1, .numbers = zero, .text_0 = &variant,                     \
     .behaviour_count = 1, .behaviours = pin_only}
const SpriteConfig Bird_configs[Bird_config_count] = {
    BIRD(text_Default, 1, -17, text_A),  // 1
    BIRD(text_Idle0B, 1, -17, text_B),   // 2
    BIRD(text_Idle1B, 0, -17, text_B),   // 3
    BIRD(text_Default, 0, 17, text_A),   // 4
    BIRD(text_Default, 1, 17, text_A),   // 5
    BIRD(text_Idle1, 2, 17, text_A),     // 6: no such entry, so the last frame of "Idle0A"
    BIRD(text_Idle0B, 1, 17, text_B),    // 7
    BIRD(text_Idle1B, 0, 17, text_B),    // 8
};
#undef BIRD

const SpriteTypeInfo Stage24Spinner_type_info = {type_Stage24Spinner, 2, spinner_animations,
                                                 scenery_shakers};
#define SPINNER(turn, n0, slots)                                                                \
    {.type = &Stage24Spinner_type_info, .animation = &text_Default, .width = 120, .height = 120, \
     .angle = turn, .number_count = 1, .numbers = n0, .behaviour_count = 2, .behaviours = slots}
const SpriteConfig Stage24Spinner_configs[Stage24Spinner_config_count] = {
    SPINNER(-130, spinner_number_0, spin_on),         // 1
    SPINNER(-90, spinner_number_1, spin_back),        // 2
    SPINNER(-90, spinner_number_1, spin_on),          // 3
    SPINNER(0, spinner_number_0, spin_back_fast),     // 4
    SPINNER(0, spinner_number_0, spin_back),          // 5
    SPINNER(0, spinner_number_0, spin_on),            // 6
    SPINNER(0, spinner_number_1, spin_back),          // 7
    SPINNER(0, spinner_number_1, spin_on),            // 8
    SPINNER(55, spinner_number_0, spin_back),         // 9
    SPINNER(90, spinner_number_0, spin_back),         // 10
    SPINNER(90, spinner_number_1, spin_back),         // 11
    SPINNER(180, spinner_number_0, spin_back_fast),   // 12
    SPINNER(180, spinner_number_0, spin_on),          // 13
};
#undef SPINNER

const SpriteTypeInfo DrillFlash_type_info = {type_DrillFlash, 1, drill_flash_animations,
                                             quimbo_forms};
const SpriteConfig DrillFlash_configs[DrillFlash_config_count] = {
    // Additive blending, no effect chain.
    {.type = &DrillFlash_type_info, .animation = &text_Default, .width = 32, .height = 26,
     .effect_bits = 1, .number_count = 9, .numbers = nine_zeros, .behaviour_count = 1,
     .behaviours = drill_flash_slots},
};

const SpriteTypeInfo MainMenuFloater_type_info = {type_MainMenuFloater, 2, floater_animations};
#define FLOATER(name, start_frame, slots)                                                       \
    {.type = &MainMenuFloater_type_info, .animation = &name, .frame = start_frame, .width = 293, \
     .height = 52, .collisions = false, .behaviour_count = 1, .behaviours = slots}
const SpriteConfig MainMenuFloater_configs[MainMenuFloater_config_count] = {
    FLOATER(text_Back, 1, floater_1),     FLOATER(text_Back, 2, floater_2),
    FLOATER(text_Back, 0, floater_3),     FLOATER(text_Default, 1, floater_4),
    FLOATER(text_Default, 2, floater_5),  FLOATER(text_Default, 0, floater_6),
};
#undef FLOATER

const SpriteTypeInfo Throne_type_info = {type_Throne, 2, throne_animations};
const SpriteConfig Throne_configs[Throne_config_count] = {
    {.type = &Throne_type_info, .animation = &text_Default, .width = 117, .height = 220,
     .number_count = 3, .numbers = throne_numbers, .behaviour_count = 1,
     .behaviours = throne_slots},
};
